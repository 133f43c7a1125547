#pragma once

// The general-ledger voucher list and voucher screen.

#include "framework/PelorinForm.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisSatirModeli.h"

#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class TVelnaForm;

// Opens a stored voucher on the voucher screen (record id, number as four-decimal fixed point); the program binds
// it to the main window's path, so the list opens the voucher the way every module does.
extern std::function<bool(int ArananID, qint64 FisNo)> MuhasebeFisiAcKancasi;

// The vouchers of the working month, newest journal number last; reloaded whenever a voucher was saved or
// deleted. Opening a row opens the voucher screen on it.
class TMuhasebe_FisListesi : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_FisListesi(QWidget *sahip = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    QTableWidget *grListe = nullptr;

    void Hazirla();
    // The record id of the focused row; 0 without one.
    qint32 OdakliFisID() const;
    // Opens the focused voucher; deletes it after asking.
    bool FisiAc();
    bool FisiSil();

    // A voucher was saved or deleted: reloaded now when shown, else when shown next.
    Q_INVOKABLE void yenilenmeli();

protected:
    void showEvent(QShowEvent *olay) override;

private:
    bool fYenilenecek = true;
};

// The voucher screen: header, line grid with running totals, the save in one transaction (split by the firm's
// split mode) and the crash-recovery file of the unsaved voucher.
class TMuhasebe_Fis : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TMuhasebe_Fis(QWidget *sahip = nullptr);
    ~TMuhasebe_Fis() override;

    TVelnaForm *VelnaForm1 = nullptr;
    QDateEdit *edTarih = nullptr;
    QComboBox *cbFisTuru = nullptr;
    QLineEdit *edAciklama = nullptr;
    QComboBox *cbBelgeTipi = nullptr;
    QLabel *lblFisNo = nullptr;
    QLabel *lblYevmiyeNo = nullptr;
    QTableView *grFis = nullptr;
    QStandardItemModel *Satirlar = nullptr;
    QLabel *lblBorcToplami = nullptr;
    QLabel *lblAlacakToplami = nullptr;
    QLabel *lblFark = nullptr;

    // Loads the voucher of that record id (or number, for id 0; FisNo four-decimal fixed point); false, after
    // telling the user, when there is none.
    Q_INVOKABLE bool FisAc(int ArananID, qint64 FisNo);
    // Empties the screen for a new voucher and drops its recovery file.
    void YeniFis();
    // The voucher as the screen holds it; false with the reasons when an amount or date cannot be read.
    bool EkrandakiFis(TEntegrasyon &fis, QStringList &hatalar) const;
    const TEntegrasyon &AcikFis() const { return fFis; }
    Currency BorcToplami() const { return fBorc; }
    Currency AlacakToplami() const { return fAlacak; }
    // The recovery file of the screen's firm and year.
    static QString KurtarmaDosyasi();
    // Offers the recovered voucher when a recovery file exists; a damaged one is reported and set aside.
    void KurtarmaDosyasiniDenetle();

private:
    void YeniFisYukle();
    void satirlariDoldur(const TEntegrasyon &fis);
    void bosSatirEkle();
    void hucreDegisti(int satir, int sutun);
    void toplamlariGuncelle();
    void numaralariGoster();
    void degisiklikOldu();
    void kurtarmaYaz();
    bool kurtarmaYukle(const QByteArray &veri);
    void belgeTurleriniDoldur();
    void hesapSec(int satir);
    void kaydetBasla(bool &onay);
    void kaydet();
    void sil();

    TEntegrasyon fFis;
    TEntegrasyon fBekleyen;
    bool fBekliyor = false;
    Currency fBorc, fAlacak;
    bool fYukleniyor = false;
    bool fKaydedildi = false;
    // A hidden text standing for the grid, so that the form's change watch sees edited lines.
    QLineEdit *fSatirOzeti = nullptr;
    friend class THesapKoduDelegesi;
};

// Registers the screens by name with the navigator.
void FisEkranlariniKaydet();
