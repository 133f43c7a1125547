#pragma once

// The operating book's voucher: the expense (FIS_TURU 0) or income (1) header of PEL_ISL_FIS_LISTESI and its
// lines in PEL_ISL_FIS (joined by year, firm, kind and voucher number), read, checked and written in one
// transaction; and the voucher screen that edits it.

#include "common/Currency.h"
#include "framework/PelorinForm.h"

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

struct TIslFisSatiri
{
    QString HesapKodu;
    QString Aciklama;
    QDate BelgeTarihi;
    QString EvrakNo;
    QString VergiNo;
    Currency Net, KDV, Stopaj, Kredili;

    Currency Toplam() const { return Net + KDV - Stopaj; }
};

struct TIslFis
{
    // 0 for a voucher not stored yet.
    qint32 ID = 0;
    Currency FisNo;
    qint32 SiraNo = 0;
    QDate Tarih;
    // 0 expense, 1 income.
    int FisTuru = 0;
    QString Aciklama;
    QList<TIslFisSatiri> Satirlar;

    Currency Net() const;
    Currency KDV() const;
    Currency Stopaj() const;
    Currency Kredili() const;
    Currency Toplam() const;
};

// The voucher of that record id (or, for an id of 0, of that number and kind) of the firm and year with its lines
// in their entry order; false when there is none. Database errors reach the caller.
bool IsletmeFisiniOku(TIslFis &fis, qint32 id, Currency fisNo, int fisTuru, const QString &firmaKodu, qint32 yil);

// What refuses the voucher before anything is written: date, lines, accounts (known, not a group, of the voucher's
// side), negative amounts, a withholding above the net or an on-credit part above the line's total, and the user's
// highest voucher amount. The period lock is asked separately (it tells the user itself).
QStringList IsletmeFisiHatalari(const TIslFis &fis, const QString &firmaKodu, qint32 yil);

// Writes the voucher in one transaction: a stored one keeps its numbers and kind and loses its old lines, a new one
// takes the next number of its kind inside the same transaction. On any fault nothing is written, the voucher keeps
// what it had and the fault is raised.
void IsletmeFisiniYaz(TIslFis &fis, const QString &firmaKodu, qint32 yil);

// Removes the voucher of that record id with its lines in one transaction; false when there was none.
bool IsletmeFisiniSil(qint32 id, const QString &firmaKodu, qint32 yil);

// The repair of the withholdings of the income lines posted by the self-employment receipts: every income line of
// the firm and year with an integration number and no withholding takes the withholding of its withholding record
// (0 when there is none). One statement in one transaction; the answer is the number of lines changed.
int IsletmeStopajlariniOnar(const QString &firmaKodu, qint32 yil);

// The columns of the line grid.
enum TIslFisSutunu : int {
    ifsHesapKodu,
    ifsHesapAdi,
    ifsAciklama,
    ifsBelgeTarihi,
    ifsEvrakNo,
    ifsVergiNo,
    ifsNet,
    ifsKDV,
    ifsStopaj,
    ifsKredili,
    ifsToplam,
    ifsSutunSayisi
};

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
    bool EkrandakiFis(TIslFis &fis, QStringList &hatalar) const;
    const TIslFis &AcikFis() const { return fFis; }
    static QString KurtarmaDosyasi();
    // Offers the recovered voucher when a recovery file exists; a damaged one is reported and set aside.
    void KurtarmaDosyasiniDenetle();

private:
    void YeniFisYukle(int tur);
    void satirlariDoldur(const TIslFis &fis);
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

    TIslFis fFis;
    TIslFis fBekleyen;
    bool fBekliyor = false;
    bool fYukleniyor = false;
    bool fKaydedildi = false;
    QLineEdit *fSatirOzeti = nullptr;
};

// The open voucher lists reload when shown next (now when shown).
void IsletmeFisListeleriniYenile();

// Registers the operating book's chart, voucher list and voucher screen by name with the navigator.
void IsletmeFisEkranlariniKaydet();
