#pragma once

// The operating book's voucher screen: an expense or income voucher, read, checked and written through the posting
// service.

#include "common/Currency.h"
#include "framework/PelorinForm.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisSatirModeli.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class TVelnaForm;

// The voucher screen: header, line grid with each line's total (net + VAT - withholding) and the voucher's totals,
// the save as one operation and the crash-recovery file of the unsaved voucher.
class TIslFisEkrani : public TPelorinForm
{
    Q_OBJECT
    Q_PROPERTY(int FisTuru READ FisTuru WRITE SetFisTuru)
public:
    explicit TIslFisEkrani(QWidget *sahip = nullptr);
    ~TIslFisEkrani() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QDateEdit *edTarih = nullptr;
    QComboBox *cbFisTuru = nullptr;
    QLineEdit *edAciklama = nullptr;
    QLabel *lblFisNo = nullptr;
    QLabel *lblSiraNo = nullptr;
    QTableView *grFis = nullptr;
    QStandardItemModel *Satirlar = nullptr;
    QLabel *lblNet = nullptr;
    QLabel *lblKDV = nullptr;
    QLabel *lblStopaj = nullptr;
    QLabel *lblKredili = nullptr;
    QLabel *lblToplam = nullptr;

    int FisTuru() const;
    // A new voucher changes kind; with a stored one open the screen turns to a new voucher of that kind.
    void SetFisTuru(int tur);
    // Loads the voucher of that record id (or of that number, FNo four-decimal fixed point, in the screen's kind);
    // false, after telling the user, when there is none.
    Q_INVOKABLE bool Yukle(int ArananID, qint64 FNo);
    // Empties the screen for a new voucher of the current kind and drops its recovery file.
    void YeniFis();
    // The voucher as the screen holds it; false with the reasons when an amount or date cannot be read.
    bool EkrandakiFis(TEntegrasyon &fis, QStringList &hatalar) const;
    const TEntegrasyon &AcikFis() const { return fFis; }
    static QString KurtarmaDosyasi();
    // Offers the recovered voucher when a recovery file exists; a damaged one is reported and set aside.
    void KurtarmaDosyasiniDenetle();

private:
    void YeniFisYukle(int tur);
    void satirlariDoldur(const TEntegrasyon &fis);
    void satirEkle(const QStringList &hucreler);
    void hucreDegisti(int satir, int sutun);
    void satirToplaminiYaz(int satir);
    void toplamlariGuncelle();
    void numaralariGoster();
    void degisiklikOldu();
    void kurtarmaYaz();
    bool kurtarmaYukle(const QByteArray &veri);
    void kaydetBasla(bool &onay);
    void kaydet();
    void sil();

    TEntegrasyon fFis;
    TEntegrasyon fBekleyen;
    bool fBekliyor = false;
    bool fYukleniyor = false;
    bool fKaydedildi = false;
    QLineEdit *fSatirOzeti = nullptr;
};

// The open voucher lists reload when shown next (now when shown).
void IsletmeFisListeleriniYenile();

// Registers the operating book's chart, voucher list and voucher screen by name with the navigator.
void IsletmeFisEkranlariniKaydet();
