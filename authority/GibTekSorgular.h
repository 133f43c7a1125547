#pragma once

// The work screens of the internet tax office's single questions about the current firm: the list page (one
// command, one read-only list) and the item page (collections and accruals with the lines of every item), each
// read from its page's row of GibSorguListeleri.h, the previous-year provisional tax, and the five screens laid out
// like the POS screen that have no command of the tax office yet.
// Every question runs in a session of its own that is logged out however the run ends. Nothing is stored.

#include "authority/GibSorguListeleri.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QTableView;
class TOzelIslem;
class TVelnaForm;
class TvxDateEdit;
class TvxFilterLookup;
class TvxTarihAraligi;
namespace Ui {
class TGibListeSorgusu;
class TGibKalemSorgusu;
class TGibPosDuzeni;
class TGib_OncekiYilGeciciVergiSorgulama;
} // namespace Ui
namespace Rapor {
class TBellekVeriSeti;
}
class TGibListeModeli;

// The columns of a read-only list over an in-memory table whose fields are the columns, in their order: the
// captions and cell texts the grid's model (TGibListeModeli) shows, the hidden columns and the footer's sums.
class TGibSutunDuzeni
{
public:
    explicit TGibSutunDuzeni(const QList<TGibSutunu> &Sutunlar = {}) : fSutunlar(Sutunlar) {}

    const QList<TGibSutunu> &Sutunlar() const { return fSutunlar; }
    // The column of a field; -1 when none.
    int Sutun(const QString &Alan) const;
    // The text of a cell; never null, so that an empty cell stays empty.
    static QString Metin(const TGibSutunu &Sutun, const QVariant &Deger);
    // The exact sum of a money column.
    static Currency Toplam(const TBellekTablosu &Tablo, int Sutun);
    // "N Adet" and the sums of the summed columns.
    QString AltBilgi(const TBellekTablosu &Tablo, const QString &AdetMetni) const;
    // The grid's model over the table, set on the view with the hidden columns hidden.
    TGibListeModeli *GrideBagla(QTableView *Grid, TBellekTablosu *Tablo) const;

private:
    QList<TGibSutunu> fSutunlar;
};

// The page that sends one command and lists its answer, as its row of GibListeTanimlari() describes it; each class
// below is one row.
class TGibListeSorgusu : public QWidget
{
    Q_OBJECT
public:
    TGibListeSorgusu(TGibListeTuru Tur, QWidget *parent);
    ~TGibListeSorgusu() override;

    TGibListeTuru Tur() const { return fTur; }
    TVelnaForm *VelnaForm1 = nullptr;
    TBellekTablosu *memListe = nullptr;
    TGibSutunDuzeni Sutunlar;
    TGibListeModeli *Model = nullptr;
    QTableView *cxGrid1 = nullptr;
    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *aVergiNo = nullptr;
    TvxDateEdit *aSorgubaslangic = nullptr;
    TvxDateEdit *aSorgubitis = nullptr;
    QLabel *lblAltBilgi = nullptr;
    // The declarations screen's opening of a filed declaration.
    TOzelIslem *Islem_BeyannameyiAc = nullptr;
    QAction *actBeyannameAc = nullptr;

    // The rows the last query added; -1 before one ran.
    int SonEklenen() const { return fSonEklenen; }

    // The text the grid shows in a row (from 0) under a field.
    QString Hucre(int Kayit, const QString &Alan) const;

    void Sorgula();
    void Yazdir();
    void BeyannameyiAc();

private:
    void raporuHazirla();
    void altBilgiyiYaz();

    TGibListeTuru fTur;
    std::unique_ptr<Ui::TGibListeSorgusu> ui;
    Rapor::TBellekVeriSeti *frxListe = nullptr;
    int fSonEklenen = -1;
};

class TGib_OncekiAyVerilmeyenBeyannameler : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_OncekiAyVerilmeyenBeyannameler(QWidget *parent = nullptr);
};

class TGib_SubeBilgileriSorgulama : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_SubeBilgileriSorgulama(QWidget *parent = nullptr);
};

class TGib_MukellefBeyannamelerSorgusu : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_MukellefBeyannamelerSorgusu(QWidget *parent = nullptr);
};

class TGib_GumrukCikisBeyannameSorgulama : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_GumrukCikisBeyannameSorgulama(QWidget *parent = nullptr);
};

class TGib_EkstreDokumu : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_EkstreDokumu(QWidget *parent = nullptr);
};

class TGib_IslenmeyenOdemeler : public TGibListeSorgusu
{
    Q_OBJECT
public:
    explicit TGib_IslenmeyenOdemeler(QWidget *parent = nullptr);
};

// "Önceki Yıl Geçici Vergi Sorgulama": one answer into a text, no list.
class TGib_OncekiYilGeciciVergiSorgulama : public QWidget
{
    Q_OBJECT
public:
    explicit TGib_OncekiYilGeciciVergiSorgulama(QWidget *parent = nullptr);
    ~TGib_OncekiYilGeciciVergiSorgulama() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxFilterLookup *aMukellef = nullptr;
    QLineEdit *aVergiNo = nullptr;
    QLineEdit *aSonuc = nullptr;
    // The accountant's clients of the working year.
    TBellekTablosu *vbMukellefler = nullptr;

    void Sorgula();
    void Yazdir();
    // Reads the clients again (at creation and on a year change).
    void MukellefleriOku();
    // The picker's state and value from the firm (at creation and on a firm change).
    void MukellefiAyarla();

private:
    std::unique_ptr<Ui::TGib_OncekiYilGeciciVergiSorgulama> ui;
};

// The layout of the POS screen under other titles. No command of the tax office is known for them: Sorgula and
// Hazirla say so and write nothing.
class TGibPosDuzeniEkrani : public QWidget
{
    Q_OBJECT
public:
    TGibPosDuzeniEkrani(const QString &Baslik, QWidget *parent);
    ~TGibPosDuzeniEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aDonem = nullptr;
    QTableView *cxGrid1 = nullptr;
    TBellekTablosu *vbGibPos = nullptr;

private:
    std::unique_ptr<Ui::TGibPosDuzeni> ui;
};

class TGib_ResenTerkSorgulama : public TGibPosDuzeniEkrani
{
    Q_OBJECT
public:
    explicit TGib_ResenTerkSorgulama(QWidget *parent = nullptr);
};

class TGib_VergiNumarasiSorgulama : public TGibPosDuzeniEkrani
{
    Q_OBJECT
public:
    explicit TGib_VergiNumarasiSorgulama(QWidget *parent = nullptr);
};

class TGib_GecikmeZammiHesapla : public TGibPosDuzeniEkrani
{
    Q_OBJECT
public:
    explicit TGib_GecikmeZammiHesapla(QWidget *parent = nullptr);
};

class TGib_GelirVergisiHesapla : public TGibPosDuzeniEkrani
{
    Q_OBJECT
public:
    explicit TGib_GelirVergisiHesapla(QWidget *parent = nullptr);
};

class TGib_YapilandirilmisVergiBorcuSorgulama : public TGibPosDuzeniEkrani
{
    Q_OBJECT
public:
    explicit TGib_YapilandirilmisVergiBorcuSorgulama(QWidget *parent = nullptr);
};

// What Sorgula and Hazirla of those five screens say.
extern const QString GibKomutuTanimliDegilMesaji;

// Collections or accruals: the items of the period, then the lines of every item into the detail list, as the
// page's row of GibKalemTanimlari() describes it.
class TGibKalemSorgusu : public QWidget
{
    Q_OBJECT
public:
    TGibKalemSorgusu(TGibKalemTuru Tur, QWidget *parent);
    ~TGibKalemSorgusu() override;

    TGibKalemTuru Tur() const { return fTur; }
    TVelnaForm *VelnaForm1 = nullptr;
    TvxTarihAraligi *aDonem = nullptr;
    QTableView *cxGrid1 = nullptr;
    QLabel *lblAltBilgi = nullptr;
    TBellekTablosu *memListe = nullptr;
    TBellekTablosu *memDetay = nullptr;
    TGibSutunDuzeni Sutunlar;
    TGibListeModeli *Model = nullptr;
    TOzelIslem *Islem_DetayliYazdir = nullptr;
    QAction *actDetayliYazdir = nullptr;

    QString Hucre(int Kayit, const QString &Alan) const;

    void Sorgula();
    void Yazdir(bool Detayli);

private:
    void altBilgiyiYaz();

    TGibKalemTuru fTur;
    std::unique_ptr<Ui::TGibKalemSorgusu> ui;
    Rapor::TBellekVeriSeti *frxListe = nullptr;
    Rapor::TBellekVeriSeti *frxDetay = nullptr;
};

class TGib_TahsilatlarSorgusu : public TGibKalemSorgusu
{
    Q_OBJECT
public:
    explicit TGib_TahsilatlarSorgusu(QWidget *parent = nullptr);
};

class TGib_TahakkuklarSorgusu : public TGibKalemSorgusu
{
    Q_OBJECT
public:
    explicit TGib_TahakkuklarSorgusu(QWidget *parent = nullptr);
};

// Registers every screen above by its class name.
void GibTekSorguEkranlariniKaydet();
