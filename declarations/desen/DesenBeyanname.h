#pragma once
// The declaration screens laid out like their paper forms: each names its binding, code and kind, offers the
// monthly and quarterly periods under the VAT return's due date, and keeps the body a loaded declaration brought
// in. Their pages are the forms Desen<code>.ui; the income-tax and the corporate provisional-tax screens bind the
// members their text-path writers fill to the fields and grids of those pages.

#include "declarations/ekran/BazBeyanname.h"

#include <QList>
#include <QString>

#include <functional>
#include <span>

class QTabWidget;
class TGridGorunumu;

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

// A column of a bound grid: the list item's member, its header and whether it holds an amount.
struct TDesenKolonu
{
    const char *Uye;
    const char *Baslik;
    bool Para = false;
};
// A bound grid: the list's path and its columns.
struct TDesenIzgarasi
{
    const char *Yol;
    QList<TDesenKolonu> Kolonlar;
};
// The object names of a member's field and of a list's grid on the forms: "a_" or "gr_" and the path below "ozel"
// with '_' for '/' ("ozel/vergiBildirimi/matrah" gives "a_vergiBildirimi_matrah").
QString DesenAlanAdi(const char *yol);
QString DesenIzgaraAdi(const char *yol);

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
    // The fields and grids of the form bound to their members, once its pages are in place; none by default.
    virtual void AlanlariBagla() {}
    // Each member to the field of its name and each list to the grid of its name, the grid given its columns.
    void Bagla(std::span<const char *const> alanlar, std::span<const TDesenIzgarasi> izgaralar);
    // The text a bound field the declaration always writes takes until typed, as the writer fills it (an amount's
    // is 0).
    void Varsayilan(const char *yol, std::function<QString()> metin);

public:
    // A bound grid's model by the grid's name, and the column of an item member; null and -1 when none.
    TGridGorunumu *Model(const QString &gorunum) const;
    int Sutun(const QString &gorunum, const QString &uye) const;

private:
    // The bound fields the declaration always writes take their defaults until typed, as the writers fill them.
    void varsayilanlariDoldur();

    const TDesenTanimi &fDesen;
    struct TVarsayilan
    {
        const char *Yol;
        QWidget *Alan;
        std::function<QString()> Metin;
    };
    QList<TVarsayilan> fVarsayilanlar;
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
    void AlanlariBagla() override;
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
    void AlanlariBagla() override;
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
