#pragma once

// What the voucher screens of both books share: the header fields, the line grid over its value model and
// delegate, the totals row, the numbers, the save, new and delete operations with their activity-log rows, the
// crash-recovery file, the context changes and opening a stored voucher. A screen gives its layout (its .ui file),
// its columns and header fields, and its book.

#include "framework/PelorinForm.h"
#include "ledger/Entegrasyon.h"
#include "ledger/FisSatirModeli.h"

#include <QDate>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class TFisHucreDelegesi;
class TvxDateEdit;
class TVelnaForm;

// A book's chart as its voucher screen reads it.
struct TFisHesapPlani
{
    // An account's name; empty when the chart has no such account.
    std::function<QString(const QString &kod)> HesapAdi;
    // Every account to pick from, as code and name.
    std::function<QList<std::pair<QString, QString>>()> Hesaplar;
    // The sub-account of a formula code, opened in the chart when missing; hata says why it could not be.
    std::function<QString(const QString &kod, const QString &vergiNo, const QString &unvan, const QDate &tarih,
                          QString &hata)>
        HesapSihirbazi;
    // The VAT rate of an account, a percentage; 0 for none.
    std::function<double(const QString &kod)> KDVOrani;
    // The VAT account an account posts its VAT to; empty for none. A book whose lines carry their VAT in a column of
    // their own leaves it unset.
    std::function<QString(const QString &kod)> KDVHesabi;
};

// The chart that plan() gives, with its account wizard TSihirbaz: both books' charts and wizards have the same
// members.
template <class TSihirbaz, class TPlan> TFisHesapPlani FisHesapPlaniBagla(TPlan &(*plan)())
{
    TFisHesapPlani p;
    p.HesapAdi = [plan](const QString &kod) {
        const auto *h = plan().HesapBul(kod);
        return h ? h->fHesapAdi : QString();
    };
    p.Hesaplar = [plan] {
        QList<std::pair<QString, QString>> liste;
        const TPlan &hesaplar = plan();
        for (int i = 0; i < hesaplar.Count(); ++i)
            liste.append({hesaplar.GetItem(i)->fHesapKodu, hesaplar.GetItem(i)->fHesapAdi});
        return liste;
    };
    p.HesapSihirbazi = [plan](const QString &kod, const QString &vergiNo, const QString &unvan, const QDate &tarih,
                              QString &hata) {
        TSihirbaz sihirbaz(plan());
        const QString turetilen = sihirbaz.HesapKodu(kod, QString(), vergiNo, unvan, tarih);
        hata = sihirbaz.HataMesaji;
        return turetilen;
    };
    p.KDVOrani = [plan](const QString &kod) {
        const auto *h = plan().HesapBul(kod);
        return h ? double(h->fKDVOrani) : 0.0;
    };
    return p;
}

class TFisEkraniTemeli : public TPelorinForm
{
    Q_OBJECT
public:
    ~TFisEkraniTemeli() override;

    TVelnaForm *VelnaForm1 = nullptr;
    TvxDateEdit *edTarih = nullptr;
    QComboBox *cbFisTuru = nullptr;
    QLineEdit *edAciklama = nullptr;
    QLabel *lblFisNo = nullptr;
    QTableView *grFis = nullptr;
    TFisSatirModeli *Satirlar = nullptr;
    TFisHucreDelegesi *Delege = nullptr;

    // Empties the screen for a new voucher and drops its recovery file.
    void YeniFis();
    // The voucher as the screen holds it: the header from its fields, the lines as the model's values.
    TEntegrasyon EkrandakiFis() const;
    const TEntegrasyon &AcikFis() const { return fFis; }
    // Writes the recovery file now when the voucher changed since the file was last written. The screen writes it
    // a short while after the last change, and at once when it is hidden, goes away, turns to another firm or
    // voucher, or the program closes. A write that fails (a full disk) is told, once until one succeeds again.
    void KurtarmaDosyasiniYaz();
    bool KurtarmaBekliyor() const { return fKurtarmaBekliyor; }
    // Offers the recovered voucher when a recovery file exists; a damaged one is reported and set aside.
    void KurtarmaDosyasiniDenetle();
    // Lines set by the program (a quick-voucher template's), after the last line that holds something, each
    // account's name from the chart.
    void SatirlariEkle(const QList<TEntegrasyonFisMaddesi> &maddeler);

protected:
    struct TToplamEtiketi
    {
        QLabel *Etiket;
        TFisToplami Toplam;
    };

    // The controller of the screen under its registered name and log kind.
    TFisEkraniTemeli(const QString &ad, const QString &gunlukCinsi, QWidget *sahip);
    // Binds the widgets of the screen's layout: the grid gets its model over these columns and the delegate, the
    // account cells read the book's chart; the second number (journal or sequence, under its key in the recovery
    // file) and the totals row are shown from the voucher and the model. The items of cbFisTuru hold the book's
    // kinds (TEntegrasyonFisTipi); the recovery file keeps the kind's place in the list.
    void Kur(const QList<TFisSutunTanimi> &sutunlar, const TFisHesapPlani &plan, QLabel *ikinciNo,
             const QString &ikinciNoAnahtari, const QList<TToplamEtiketi> &toplamlar);

    // ---- What each book says ----
    // An empty voucher of the book as the screen edits it.
    virtual TEntegrasyon ekranFisi() const = 0;
    virtual QString kurtarmaDosyasi() const = 0;
    virtual QString kurtarmaSorusu() const = 0;
    // The book's own header fields beside the date, kind and description: shown from a voucher, taken into one,
    // and kept under their keys in the recovery file.
    virtual void baslikGoster(const TEntegrasyon &) {}
    virtual void baslikAl(TEntegrasyon &) const {}
    virtual void kurtarmaBasligiYaz(QJsonObject &) const {}
    virtual void kurtarmaBasligiOku(const QJsonObject &, TEntegrasyon &) const {}
    // Before a voucher is shown (the book's pick lists).
    virtual void hazirla() {}
    // After the voucher's record changed (loaded, saved).
    virtual void durumGoster() {}

    // Turns the screen to another voucher; what waits of the one it leaves goes into the recovery file first.
    void fisGoster(const TEntegrasyon &fis);
    // A new voucher of the book through fisGoster, dated Tarih when it lies in the working year, else at the
    // working period's start.
    void yeniFisYukle(TEntegrasyon bos, const QDate &Tarih = {});
    // Loads the voucher of that record id (or number, FisNo four-decimal fixed point) through fisGoster; false,
    // after telling the user, when there is none.
    bool fisAc(int ArananID, qint64 FisNo);
    // Shows the voucher on the screen, unchanged; what waited of the one before is dropped.
    void doldur(const TEntegrasyon &fis);
    // A header field changed.
    void degisiklikOldu();

    TEntegrasyon fFis{GecerliCalismaBaglami()};
    bool fYukleniyor = false;

    void hideEvent(QHideEvent *olay) override;

private:
    void numaralariGoster();
    void toplamlariGoster();
    void satirOzetiniYaz();
    void hucreDegisti(int satir, int alan);
    void hesapCoz(int satir);
    void kdvDoldur(int satir);
    void kdvSatiriOner(int satir);
    void hucreUyarisi(const QString &metin);
    // A line's tax or identity number whose check digits fail is asked about once for the voucher; on "Hayır" the
    // cursor goes to its cell.
    bool kimlikNoOnaylandi(const QString &no) const;
    bool kimlikNoSor(int satir);
    bool kimlikNolariKaydedilsinMi();
    QString hesapSec(int satir, const QString &kod);
    void kurtarmaPlanla();
    bool kurtarmaYukle(const QByteArray &veri, QString &neden);
    void baglamDegisti();
    void kaydetBasla(bool &onay);
    void kaydet();
    void sil();

    TFisHesapPlani fPlan;
    QLabel *fIkinciNo = nullptr;
    QString fIkinciNoAnahtari;
    QList<TToplamEtiketi> fToplamlar;
    // The VAT lines the screen proposed, by their row, with the amount proposed: one the user has not changed
    // follows its line's amount.
    QHash<int, Currency> fKDVOnerileri;
    // The numbers with failing check digits the user let stand on this voucher.
    QSet<QString> fOnaylananKimlikNolari;
    TEntegrasyon fBekleyen{GecerliCalismaBaglami()};
    bool fBekliyor = false;
    bool fKaydedildi = false;
    // A hidden text standing for the grid in the form's change watch: the model's change mark.
    QLineEdit *fSatirOzeti = nullptr;
    QTimer *fKurtarmaZamanlayici = nullptr;
    bool fKurtarmaBekliyor = false;
    // The last recovery write failed and the user was told: told again only after one succeeded.
    bool fKurtarmaYazilamadi = false;
    // Where and for whom the voucher on the screen is recovered: the firm and year it was opened in.
    QString fKurtarmaDosyasi;
    QString fKurtarmaFirmasi;
    int fKurtarmaYili = 0;
};
