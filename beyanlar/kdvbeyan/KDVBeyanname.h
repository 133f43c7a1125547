#pragma once
// The VAT return worksheet, a paper-like image of the return "1015 A" over the VAT year model: the period's
// figures in framed boxes, the few figures the books cannot give typed in and saved into the worksheet's record,
// and the period's VAT return no. 1 written into the register on save.

#include "beyanlar/calisma/CalismaBaskisi.h"
#include "framework/PelorinForm.h"
#include "vat/KDVBeyan.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <memory>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class TCerceveBaslik;
class TSutunluIzgara;
class TVelnaForm;
namespace Ui {
class TKDVBeyanname;
}

class TKDVBeyanname : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TKDVBeyanname(QWidget *parent = nullptr);
    ~TKDVBeyanname() override;

    TVelnaForm *VelnaForm1 = nullptr;
    Ui::TKDVBeyanname *ui = nullptr;
    std::unique_ptr<kdvbeyan::TKDVBeyannamesi> KDVBeyannamesi;
    bool KDVHazirlandi = false;
    std::array<QLineEdit *, 5> Tablo7Kdv{}, Tablo8Kdv{};
    std::array<QLineEdit *, 2> Tablo10YuklenenKdv{};
    QCheckBox *aIadeIstemiyorum = nullptr;
    // The partial-withholding list over its grid.
    TSutunluIzgara *KismiTevkifat = nullptr;

    // The box of a key; null for a key without one.
    TCerceveBaslik *Kutu(const QString &anahtar) const { return fKutular.value(anahtar); }
    // The caption beside a box.
    QLabel *Etiket(const QString &anahtar) const { return fEtiketler.value(anahtar); }
    // The export rows' rates of the period (its dated rates).
    const QList<int> &Tablo10Oranlari() const { return fTablo10Oranlari; }
    bool UcAylik() const;

    void Yeni();
    void Temizle();
    void donemChange();
    void donemtipiChange();
    // Saves the worksheet's record, then the period's XML into the register, then prepares again; false when
    // refused or failed.
    bool Kaydet();
    // The worksheet as its paper form prints it: the head boxes and every table with the boxes' numbers.
    TCalismaBaskisi Baskisi() const;

private:
    void sayfalariKur();
    TCerceveBaslik *kutuEkle(QGridLayout *g, const QString &anahtar, int satir, int sutun, int en = 1);
    void etiketEkle(QGridLayout *g, const QString &anahtar, const QString &yazi, int satir, int sutun, int en = 1);
    void kutuYaz(const QString &anahtar, const QString &metin);
    void tutarYaz(const QString &anahtar, Currency tutar);
    void basligiDoldur();
    void tablo10Kur();
    void firmaDegisti();

    QHash<QString, TCerceveBaslik *> fKutular;
    QHash<QString, QLabel *> fEtiketler;
    QList<int> fTablo10Oranlari;
    QGridLayout *fTablo10 = nullptr;
    QList<QWidget *> fTablo10Parcalari;
};

// "ÖNCEKİ YILDAN DEVREDEN K.D.V.": the firm's VAT carried over from the previous year.
class TOYilKDV_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TOYilKDV_Sanal(QWidget *parent = nullptr);
    QLineEdit *alan002 = nullptr;
    // Writes the typed amount; false with a message when it is no amount or the write failed.
    bool Kaydet();
};

// "K.D.V. BEY.HESAP KODU TANIMLARI": the two credit-card slip accounts.
class TKDVHesapKodlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TKDVHesapKodlari_Sanal(QWidget *parent = nullptr);
    QLineEdit *Kredili1 = nullptr;
    QLineEdit *Kredili2 = nullptr;
    bool Execute();
    bool Kaydet();
};

// Registers the worksheet's screen with the navigator.
void KDVBeyannameEkraniniKaydet();
