#pragma once

#include "common/Currency.h"
#include "database/Firma.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <memory>

class TVeritabani;

// The posting service: every module writes its vouchers into the firm's books through one TEntegrasyon, which
// holds one voucher. The general ledger keeps headers in PEL_MUH_FIS_LISTESI and lines in PEL_MUH_FIS, the
// single-entry book in PEL_ISL_FIS_LISTESI and PEL_ISL_FIS (expense side FIS_TURU 0, income side 1). A voucher
// is found again by its integration number (ENTEGRE_KODU) and the code of the module that posted it
// (OZEL_FIS_KODU).

enum TEntegrasyonFisTipi { eftTanimsiz, eftMahsup, eftTahsil, eftTediye, eftAcilis, eftKapanis, eftGider, eftGelir };
// Whether the ledger voucher carries the e-ledger document kind; automatic: as the firm's record says.
enum TEntegrasyonEDefterDurumu { eddOtomatik, eddTabi, eddTabiDegil };

// One voucher line. Ledger lines use Borc and Alacak; single-entry lines Net, KDV, Stopaj and Kredili.
struct TEntegrasyonFisMaddesi
{
    QDate Tarih; // the document date of the line; empty: the voucher's
    QString HesapKodu;
    QString HesapTanimi;
    QString EvrakNo;
    QString VergiNo;
    QString Aciklama;
    QString UrunKodu;
    QString DovizKodu;
    QString ToplamMetni;
    Currency Borc, Alacak;
    Currency Net, KDV, Stopaj, Kredili;
    double Miktar = 0;
    double DovizMiktar = 0;

    Currency Toplam() const { return Net + KDV - Stopaj; }
};

class TEntegrasyonFisMaddeleri
{
public:
    // An empty line at the end, for the caller to fill.
    TEntegrasyonFisMaddesi &Add();
    TEntegrasyonFisMaddesi &GetItem(int i) { return fSatirlar[i]; }
    const TEntegrasyonFisMaddesi &GetItem(int i) const { return fSatirlar.at(i); }
    int Count() const { return int(fSatirlar.size()); }
    // The first line of the account; -1 when none.
    int IndexOf(const QString &hesapKodu) const;
    void Clear() { fSatirlar.clear(); }

    // Ledger line, debit before credit.
    TEntegrasyonFisMaddesi &SatirEkle(const QString &hesapKodu, const QString &hesapAdi, const QDate &tarih,
                                      const QString &evrakNo, const QString &vergiNo, const QString &aciklama,
                                      Currency borc, Currency alacak, double miktar = 0,
                                      const QString &urunKodu = QString(), double dovizMiktar = 0,
                                      const QString &dovizKodu = QString());
    // Ledger line without date, document, tax number and description.
    TEntegrasyonFisMaddesi &SatirEkle(const QString &hesapKodu, const QString &hesapAdi, Currency borc, Currency alacak,
                                      double miktar = 0, const QString &urunKodu = QString(), double dovizMiktar = 0,
                                      const QString &dovizKodu = QString());
    // Ledger line in the currency-first order the declaration modules use: credit comes before debit here.
    TEntegrasyonFisMaddesi &SatirEkle(const QString &hesapKodu, const QString &hesapAdi, const QString &dovizKodu,
                                      double dovizMiktar, const QString &urunKodu, double miktar, Currency alacak,
                                      Currency borc, const QString &aciklama = QString(),
                                      const QString &vergiNo = QString(), const QString &evrakNo = QString(),
                                      const QDate &tarih = QDate());
    // Single-entry line in the currency-first order the rent and declaration callers use.
    TEntegrasyonFisMaddesi &SatirEkle(const QString &hesapKodu, const QString &hesapAdi, const QString &dovizKodu,
                                      double dovizMiktar, Currency stopaj, const QString &urunKodu, double miktar,
                                      Currency kredili, Currency kdv, Currency net, const QString &aciklama = QString(),
                                      const QString &vergiNo = QString(), const QString &evrakNo = QString(),
                                      const QDate &tarih = QDate());
    // Single-entry line.
    TEntegrasyonFisMaddesi &SatirEkle(const QString &hesapKodu, const QString &hesapAdi, Currency net, Currency kdv,
                                      const QString &toplamMetni, Currency kredili, Currency stopaj,
                                      const QString &aciklama = QString(), const QString &vergiNo = QString(),
                                      const QString &evrakNo = QString(), const QDate &tarih = QDate());

private:
    QList<TEntegrasyonFisMaddesi> fSatirlar;
};

class TEntegrasyon
{
public:
    TEntegrasyon() { Yeni(); }

    // Empty firm code: the current firm; a year below 1: the working year; edtOtomatik: the book the firm keeps.
    QString FirmaKodu;
    qint32 Yil = 0;
    TEntegrasyonDefterTipi DefterTipi = edtOtomatik;
    TEntegrasyonEDefterDurumu EDefterDurumu = eddOtomatik;
    TEntegrasyonFisTipi FisTipi = eftTanimsiz;
    bool HataUyarisi = true;
    bool HesaplariBirlestir = false;
    // 0: a new number is drawn on save; the number used is here afterwards.
    Currency EntegreNo;
    qint16 OzelFisKodu = 0;
    // Keep the voucher posted earlier under EntegreNo instead of replacing it.
    bool EskiEntegreyiSilme = false;
    QDate FisTarihi;
    QString FisAciklamasi;
    QString BelgeAdi;
    QString BelgeNo;
    QDate BelgeTarihi;
    QString TCVergiNo;
    // The payment accounts give the voucher's payment text when no payment kind is set.
    QStringList OdemeHesaplari;
    // Accounts the save checks beside those of the lines.
    QStringList HesapKoduListesi;
    QString SabitKiymetKodu;
    TEntegrasyonFisMaddeleri FisMaddeleri;

    TFisBelgeTuru BelgeTuru() const { return fBelgeTuru; }
    void SetBelgeTuru(TFisBelgeTuru tur);
    qint16 BelgeTuruDegeri() const { return fBelgeTuruDegeri; }
    void SetBelgeTuruDegeri(qint16 deger) { fBelgeTuruDegeri = deger; }
    const QString &OdemeSekli() const { return fOdemeSekli; }
    // A payment kind replaces the list of payment accounts.
    void SetOdemeSekli(const QString &s);

    void Yeni();
    void TarihDegistir(int gun, int ay, int yil) { FisTarihi = QDate(yil, ay, gun); }
    // Ledger lines: the larger of the debit and the credit side; single-entry lines: the sum of their totals.
    Currency FisToplami() const;

    // Validates the whole voucher, then in one transaction removes the voucher posted earlier under EntegreNo and
    // OzelFisKodu and writes this one. On any fault nothing changes and HataMesaji tells why.
    bool Kaydet();
    // Removes the voucher posted under EntegreNo and OzelFisKodu; true when there is none. Refuses when more
    // than one voucher holds the number.
    bool FisSil();
    QString HataMesaji() const { return fHatalar.join(QLatin1Char('\n')); }
    const QStringList &Hatalar() const { return fHatalar; }
    // Number and journal number of the voucher written last.
    Currency FisNo() const { return fFisNo; }

private:
    struct Baglam;
    // Statements prepared once per posting object and database: a batch of vouchers pays the preparation once.
    // A posting object does not outlive its database.
    struct SorguOnbellegi;
    bool baglamHazirla(Baglam &b);
    void hatalariGoster();

    TFisBelgeTuru fBelgeTuru = btYok;
    qint16 fBelgeTuruDegeri = 0;
    QString fOdemeSekli;
    QStringList fHatalar;
    Currency fFisNo;
    std::shared_ptr<SorguOnbellegi> fOnbellek;
};

// The next integration number of a firm and year: the counter BURO_ENTEGRE_NO of the firm's PEL_FIRMA_BILGILERI
// row raised on a short transaction of its own, plus (year - 1000) x 10^10. -1 when no number could be taken
// (among them: the firm has no row for that year). Without a database the default schema component's.
Currency BuroEntegreNumarasiAl(const QString &firmaKodu, qint32 yil);
Currency BuroEntegreNumarasiAl(TVeritabani *veritabani, const QString &firmaKodu, qint32 yil);

// Removes the voucher posted under the integration number and special code through a posting object.
bool EntegrasyonFisiniSil(const QString &firmaKodu, qint32 yil, qint16 ozelFisKodu, TEntegrasyonFisTipi fisTipi,
                          TEntegrasyonDefterTipi defterTipi, Currency entegreNo);

// The current firm and year's setting how the ledger voucher screens split vouchers (0 off, 1 ten-day, 2 weekly, 3
// daily, 4 per document).
int MuhasebeFisBolmeAyari();
