#pragma once
// The corporate-tax worksheet of a company's year: the return's four pages, the partner appendix, the withholding
// list, the non-deductible expenses and the additional information. The boxes are keyed as the computation keys
// them (KazancHesabi.h); leaving an amount box recomputes the worksheet. "Kayıt" stores the row in one
// transaction, then the register row.

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "beyanlar/kurumlar/KurumlarVergisiKaydi.h"
#include "framework/PelorinForm.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QLabel;
class QGridLayout;
class QLineEdit;
class TSutunluIzgara;
class TVelnaForm;
namespace Ui {
class TKurumlarVergisi;
}

class TKurumlarVergisi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TKurumlarVergisi(QWidget *parent = nullptr);
    ~TKurumlarVergisi() override;

    TVelnaForm *VelnaForm1 = nullptr;
    // the partner blocks, one row each, and the withholding list (neither is stored)
    QWidget *grOrtaklar = nullptr;
    QWidget *gvKesintiEki = nullptr;
    TSutunluIzgara *Ortaklar = nullptr;
    TSutunluIzgara *KesintiEki = nullptr;
    // the footer sums of the withholding list's gross and tax columns
    QLabel *lblKesintiToplami = nullptr;

    // The box of a key (KazancHesabi.h), the descriptions ("A47", "A66", "A167", "A182"), the address-change
    // markers "VAR" / "YOK", the branch counts "SUBE0" ... "SUBE5" and "SUBET", the head and table 1 ("VD", "VDIL",
    // "VDKODU", "TAM", "DAR", "DBAS_G" ... "DSON_Y", "VKN", "TSN", "UNVAN1", "UNVAN2", "HUKUKI", "FAALIYET",
    // "EPOSTA", "TEL_ALAN" ... "CEP"), table 9 ("Y113" ... "Y118", the telephone "Y116A" / "Y116", the mobile
    // "Y116CA" / "Y116C") and line 125 ("L125M", "L125K", the date "L125G", "L125A", "L125Y"); null for an unknown
    // key.
    QLineEdit *Kutu(const QString &anahtar) const { return fKutular.value(anahtar); }
    // the five markers "M175" ... "M179"
    QCheckBox *Isaret(const QString &anahtar) const { return fIsaretler.value(anahtar); }
    Currency Tutar(const QString &anahtar) const;

    void Yukle();
    void Yeni();
    void TutarlariHesapla();
    // "Hesapla": 5 % of line 82 into the tax deduction, then the recomputation.
    void VergiIndirimiHesapla();
    // Stores the worksheet in one transaction, then its XML into the register; false when it failed.
    bool Kaydet();
    void OranlariAc();
    // The return as its paper form prints it: the head boxes and each page's lines with their numbers, as the
    // pages lay them out.
    TCalismaBaskisi Baskisi() const;

private:
    void kesintiToplaminiYaz();
    QLineEdit *kutuEkle(QGridLayout *izgara, int satir, int sutun, const QString &anahtar, const QString &baslik,
                        bool metin = false);
    void sayfalariKur();
    TKurumlarKutulari kutulariOku() const;
    void kimlikBilgileriniDoldur();
    void firmaDegisti();

    Ui::TKurumlarVergisi *ui = nullptr;
    QHash<QString, QLineEdit *> fKutular;
    QHash<QString, QCheckBox *> fIsaretler;
    bool fHesapta = false;
};

// The year's corporate-tax rate and the four unit stamp-duty amounts, saved by "&Tamam".
class TKVOranlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKVOranlari_Sanal(QWidget *parent = nullptr);
    QLineEdit *Oran = nullptr;
    QLineEdit *Damga[4] = {};
    bool Kaydet();
};

void KurumlarVergisiEkraniniKaydet();
