#pragma once

#include "ledger/IhracatListeleri.h"
#include "ledger/ekran/ListeEkrani.h"

#include <QDialog>
#include <QStringList>

#include <memory>
#include <vector>

// The export and import screens: the files with their lines, the lines' stock movements and the export VAT
// refund lists, each over the period of the working context, printable through the print preview. Read-only.

class QAction;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;
namespace Ui {
class TIhracatEkrani;
class TIhracatIthalatDosya_Detay;
class TIhracatIthalatDosya_SecimListesi;
} // namespace Ui

// One export or import file: its kind, number, invoice, declaration and export-registration data.
class TIhracatIthalatDosya_Detay : public QDialog
{
    Q_OBJECT
public:
    explicit TIhracatIthalatDosya_Detay(QWidget *parent = nullptr);
    ~TIhracatIthalatDosya_Detay() override;

    // Shows the file of the id (-1: a new one) modally; true when the user saved it.
    bool Ac(int Id);
    // Checks and saves; true and the dialog accepted when saved, else the message shown and the dialog open.
    bool Onayla();

    QComboBox *cbDosyaTuru = nullptr, *cbBeyanTuru = nullptr;
    QLineEdit *edDosyaNo = nullptr, *edAcilanDosyaNo = nullptr, *edBeyanTescilNo = nullptr, *edFaturaBedeli = nullptr,
              *edDovizCinsi = nullptr, *edDovizKuru = nullptr;
    QDateEdit *deCikisTarihi = nullptr;

private:
    std::unique_ptr<Ui::TIhracatIthalatDosya_Detay> ui;
    void goster(const TIhracatDosyasi &d);
    bool oku(TIhracatDosyasi &d, QString &hata) const;

    int fId = 0;
};

// The single file dialog, created on first use.
TIhracatIthalatDosya_Detay *IhracatIthalatDosyaDetayFormu();

class TvxTarihAraligi;
class TIhracatDosyaSecimModeli;

// The pick list of the active files of the firm over an exit-date range: the user picks one file by its number.
class TIhracatIthalatDosya_SecimListesi : public QDialog
{
    Q_OBJECT
public:
    explicit TIhracatIthalatDosya_SecimListesi(QWidget *parent = nullptr);
    ~TIhracatIthalatDosya_SecimListesi() override;

    // Lists the files of the range, shows the list modally; true when a file was picked, its number then in
    // SecilenDosyaNo (empty otherwise). The caller's text is not a criterion.
    bool Execute(const QString &Aranan);
    // Lists the files of the range again.
    void Guncelle();
    // The selected file is the choice; nothing is chosen without one.
    void Tamam();

    QString SecilenDosyaNo;
    TvxTarihAraligi *aCikisTarihi = nullptr;
    QTableView *grListe = nullptr;
    TIhracatDosyaSecimModeli *mdListe = nullptr;

protected:
    bool eventFilter(QObject *nesne, QEvent *olay) override;

private:
    void sec(int satir);
    std::unique_ptr<Ui::TIhracatIthalatDosya_SecimListesi> ui;
};

// The single pick list, created on first use.
TIhracatIthalatDosya_SecimListesi *IhracatIthalatDosyaSecimFormunuAl();

class TIhracatEkrani : public TListeEkrani
{
    Q_OBJECT
public:
    ~TIhracatEkrani() override;

    TvxTarihAraligi *aDonem = nullptr;
    QLineEdit *aDosyaNo = nullptr;
    QTabWidget *sekmeler = nullptr;
    // the grids of the tabs, the first one's detail below it
    QTableView *gvListe1 = nullptr, *gvListe2 = nullptr, *gvListe3 = nullptr, *gvDetay = nullptr;
    // "Yazdır (Vergi Dairesi)" where the list has a tax office's layout
    QAction *actVergiDairesi = nullptr;

    // Prepares the list; false with a message (the old rows kept) for no firm or a reversed range.
    virtual bool Listele() = 0;
    // Prints the grid of the open tab through the print preview; VergiDairesi: under the tax office's layout.
    void Yazdir(bool VergiDairesi = false);

protected:
    TIhracatEkrani(const QString &Ad, const QString &Baslik, const QString &RaporDosyasi, const QString &RaporAdi,
                   QWidget *parent);

    void hazirla() override { Listele(); }
    // The tab's caption and list; the first tab's list is the screen's own. Shows the tab bar from two on.
    void sekme(int Sira, const QString &Baslik, TListeModeli *Model, int Uzayan);
    // The tax office's print, its report file the list's with " VD".
    void vergiDairesiYazdirEkle();
    QDate baslangic() const;
    QDate bitis() const;
    // Opens the voucher of the line on the voucher screen.
    static void fisiAc(Currency FisNo, int SatirId);
    bool listeHatasi(bool tamam, const QString &hata);

    std::unique_ptr<Ui::TIhracatEkrani> ui;
    std::vector<TListeModeli *> fModeller;

private:
    QString fRaporDosyasi, fRaporAdi;
};

// The export and import files exiting in the period, each with its matched lines; the lines not yet matched and
// the matched ones.
class TIhracat_IthalatDosyaListesi : public TIhracatEkrani
{
    Q_OBJECT
public:
    explicit TIhracat_IthalatDosyaListesi(QWidget *parent = nullptr);
    bool Listele() override;

    TIhracatDosyaModeli *mdDosyalar = nullptr;
    TIhracatSatirModeli *mdDosyaSatirlari = nullptr, *mdEslesmeyenler = nullptr, *mdEslesenler = nullptr;
    // "Hareketler": the stock movements of the focused file
    QAction *actHareketler = nullptr;

    // The focused file; null without one.
    const TIhracatDosyasi *OdaktakiDosya() const;
    // Add, edit and delete (after the question "SİLME"), each preparing the list again when something changed.
    void Ekle();
    void Duzenle();
    void Sil();

protected:
    void ciftTiklandi() override { Duzenle(); }

private:
    void satirlariGoster();
};

// The product lines of the period with their files, narrowed to one file by its number.
class TIhracatIthalat_StokHareketleri : public TIhracatEkrani
{
    Q_OBJECT
public:
    explicit TIhracatIthalat_StokHareketleri(QWidget *parent = nullptr);
    bool Listele() override;
    // Narrows to the file of the number and prepares.
    Q_INVOKABLE void Ac(const QString &DosyaNo);

    TIhracatSatirModeli *mdHareketler = nullptr;
    // the file number's ellipsis: the pick list of the active files
    QAction *actDosyaSec = nullptr;

protected:
    void ciftTiklandi() override;
};

// Export sales invoices, or sales invoices with export registration.
class TIhracatFaturaEkrani : public TIhracatEkrani
{
    Q_OBJECT
public:
    bool Listele() override;
    TIhracatFaturaModeli *mdFaturalar = nullptr;

protected:
    TIhracatFaturaEkrani(bool IhracKayitli, const QString &Ad, const QString &Baslik, const QString &RaporDosyasi,
                         const QString &RaporAdi, QWidget *parent);
    void ciftTiklandi() override;

private:
    bool fIhracKayitli = false;
};

class TIhracat_SatisFaturalariListesi : public TIhracatFaturaEkrani
{
    Q_OBJECT
public:
    explicit TIhracat_SatisFaturalariListesi(QWidget *parent = nullptr);
};

class TIhracat_IhracKayitliFaturalarListesi : public TIhracatFaturaEkrani
{
    Q_OBJECT
public:
    explicit TIhracat_IhracKayitliFaturalarListesi(QWidget *parent = nullptr);
};

// The VAT borne on the exports of the period: the detail list and the tax office's layout.
class TIhracat_YuklenilenKDVListesi : public TIhracatEkrani
{
    Q_OBJECT
public:
    explicit TIhracat_YuklenilenKDVListesi(QWidget *parent = nullptr);
    bool Listele() override;

    TYuklenilenKdvModeli *mdDetay = nullptr;
    TYuklenilenKdvBelgeModeli *mdBelgeler = nullptr;

protected:
    void ciftTiklandi() override;
};

// The customs exit declarations of the period with their value in lira and the central bank's rate.
class TIhracatGumrukCikisBeyannameListesi : public TIhracatEkrani
{
    Q_OBJECT
public:
    explicit TIhracatGumrukCikisBeyannameListesi(QWidget *parent = nullptr);
    bool Listele() override;

    TGumrukCikisModeli *mdBeyannameler = nullptr;
};

// The deductible VAT of the exports: the screen stands, what it lists is not settled yet; its grid stays empty.
class TIhracat_IndirilecekKDVListesi : public TIhracatEkrani
{
    Q_OBJECT
public:
    explicit TIhracat_IndirilecekKDVListesi(QWidget *parent = nullptr);
    bool Listele() override { return true; }

    TIhracatSatirModeli *mdListe = nullptr;
};

// Registers the screens by name with the navigator.
void IhracatEkranlariniKaydet();
