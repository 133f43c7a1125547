#pragma once
// The declaration screens laid out like their paper forms but not yet bound beyond the general page: each names
// its binding, code and kind, offers the monthly and quarterly periods under the VAT return's due date, and keeps
// the body a loaded declaration brought in. Their pages are the forms Desen<code>.ui.

#include "declarations/ekran/BazBeyanname.h"

#include <QList>
#include <QString>

class QTabWidget;

struct TDesenTanimi
{
    QString Sinif; // the class name without "T"
    QString BeyanSinifi;
    QString BeyanKodu;
    TBeyannameTuru BeyanTuru = btKDV1;
    QString FormBasligi;
    QString FormNo;
    QString Baslik;
    QString Aciklama;
};

// The thirteen screens' descriptions; the one of a class name (without "T"), null when none.
const QList<TDesenTanimi> &DesenTanimlari();
const TDesenTanimi *DesenTanimi(const QString &sinif);

class TDesenBeyanname : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TDesenBeyanname(const QString &sinif, QWidget *parent = nullptr);

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override;
    void EkranaBagla() override;
    void DonemDegisti() override;
    void BeyannameyiHesapla() override;
    // The page control of the screen's form (declarations/desen/Desen<code>.ui), whose pages follow the general one.
    virtual QTabWidget *Sayfalar() = 0;

private:
    const TDesenTanimi &fDesen;
};

#define PELORIN_DESEN_EKRANI(ad)                                                                                       \
public:                                                                                                                \
    explicit T##ad(QWidget *parent = nullptr) : TDesenBeyanname(QStringLiteral(#ad), parent)                           \
    {                                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
protected:                                                                                                             \
    QTabWidget *Sayfalar() override;

class TBeyanname_DAMGA : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_DAMGA)
};
class TBeyanname_FORM_BA : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_FORM_BA)
};
class TBeyanname_FORM_BS : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_FORM_BS)
};
class TBeyanname_GELIR : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_GELIR)
};
class TBeyanname_GMSI : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_GMSI)
};
class TBeyanname_KGECICI : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_KGECICI)
};
class TBeyanname_KURUMLAR : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_KURUMLAR)
};
class TBeyanname_OTV1 : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV1)
};
class TBeyanname_OTV2B : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV2B)
};
class TBeyanname_OTV3A : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV3A)
};
class TBeyanname_OTV3B : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV3B)
};
class TBeyanname_OTV3C : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV3C)
};
class TBeyanname_OTV4 : public TDesenBeyanname
{
    Q_OBJECT
    PELORIN_DESEN_EKRANI(Beyanname_OTV4)
};

// The two working screens that hold only their controller.
class TBeyanname_Hazirla : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBeyanname_Hazirla(QWidget *parent = nullptr);
};
class TBeyanname_Mukellef_Bildirimi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TBeyanname_Mukellef_Bildirimi(QWidget *parent = nullptr);
};

void DesenBeyanEkranlariniKaydet();
