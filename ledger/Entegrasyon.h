#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/Firma.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

class TTransaction;
class TVeritabani;

// The posting service: the one writer of both books' vouchers. The general ledger keeps headers in
// PEL_MUH_FIS_LISTESI and lines in PEL_MUH_FIS, the single-entry book in PEL_ISL_FIS_LISTESI and PEL_ISL_FIS
// (expense side FIS_TURU 0, income side 1). The voucher screens, the voucher lists and every module write, change
// and delete vouchers through TEntegrasyon and the functions below; nothing else touches those four tables but the
// data migrations and bulk repairs that rewrite columns of many rows at once (listed at the end of this file).
//
// What holds for every voucher in the books:
// - A ledger voucher balances: its debit total equals its credit total, and neither is 0. A single-entry voucher
//   has a positive total (net + VAT - withholding), every line on an account of the voucher's side (no group
//   account), a withholding not above its net and an on-credit part not above its total. No amount is negative;
//   every amount is stored rounded by the year's money rule (ParaYuvarla). Every account is in the firm's chart of
//   that year; a ledger account has no sub-accounts (a detail account).
// - A voucher is dated inside its year and after the firm's lock date (ayrDefterKilitTarihi); a stored voucher moved
//   out of a locked period is refused as well. Its total is within the user's highest voucher amount.
// - A save is whole or nothing: it validates everything first, then writes every part in one transaction and
//   commits once. On any fault the stored vouchers and the counters are exactly as they were.
// - Voucher and journal numbers (ledger) or voucher and sequence numbers (single-entry, per side) are taken from the
//   firm's counter row inside that same write transaction, which holds the row's lock until the commit: two
//   workstations take turns and never get one number, and a save that rolls back leaves no gap. A counter held by
//   another workstation is waited for (NumaraAlmaAzamiBekleme) and the whole write tried again. A voucher replaced
//   under its record id (KayitID) keeps its stored numbers and loses its old lines in the same transaction.
// - Integration numbers (ENTEGRE_KODU) tie a module's voucher to its source: 0 draws the firm's next number
//   (BuroEntegreNumarasiAl, its own short transaction, only once the voucher passed its checks); posting again
//   under a number and special code (OzelFisKodu) replaces the voucher posted earlier, keeping its numbers.
// - A module that keeps rows of its own with its voucher (a withholding record, an asset card, a payslip) hands
//   their writes to the save (ModulYazimi): they run inside the voucher's write transaction, after its parts and
//   before the commit, so a save is whole or nothing with the module's rows included. A fault there rolls back the
//   voucher too; a retry on a held counter runs them again, so they must be repeatable.
// - The ledger's split modes (ayrMuhasebeFisBolme: 0 off, 1 ten-day, 2 weekly, 3 daily, 4 per document) cut a
//   voucher into one voucher per period, none crossing a month; each part balances on its own.
// - Once a write committed, TFisBildirici (ledger/FisBildirici.h) is told each book, firm and year it changed, once
//   per commit; a refused or rolled-back write tells nothing. The bulk functions below that commit on their own
//   tell too; those that work inside a caller's transaction leave it to the caller.

enum TEntegrasyonFisTipi { eftTanimsiz, eftMahsup, eftTahsil, eftTediye, eftAcilis, eftKapanis, eftGider, eftGelir };
// Whether the ledger voucher carries the e-ledger document kind; automatic: as the firm's record says.
enum TEntegrasyonEDefterDurumu { eddOtomatik, eddTabi, eddTabiDegil };
// Who posts: a module, by integration number (its lines take the header's description, document and tax number
// where they have none), or a book's own voucher screen, whose lines are stored as typed and which draws no
// integration number.
enum TEntegrasyonKaynagi { ekModul, ekFisEkrani };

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
    // The customs exit and entry declaration numbers of a ledger line.
    QString GcbTescilNo;
    QString GgbTescilNo;
    Currency Borc, Alacak;
    Currency Net, KDV, Stopaj, Kredili;
    double Miktar = 0;
    double DovizMiktar = 0;
    // Further columns of a ledger line, written when given; empty or 0 leaves the column empty. The rate is the
    // column's double, not an amount.
    QString BelgeAciklama;
    double DovizKuru = 0;
    QDate VadeTarihi;
    Currency KontrolNo;
    qint32 IslemID = 0;
    qint32 HesapErisimNo = 0;
    // Read only for an import (TEntegrasyon::AktarimKaydi), which stores them as given: the line's own date
    // (empty: the voucher's), its document kind, e-ledger kind and name, and payment text (ledger).
    QDate SatirTarihi;
    std::optional<qint16> BelgeTuru, EDefterBelgeTuru;
    QString EDefterAciklama;
    QString OdemeSekli;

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
    const QList<TEntegrasyonFisMaddesi> &Satirlar() const { return fSatirlar; }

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

// A voucher as a save left it in its book.
struct TKaydedilenFis
{
    qint32 KayitID = 0;
    Currency FisNo;
    // The journal number (ledger) or the sequence number of the side (single-entry).
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    int SatirSayisi = 0;
    // The integration number the voucher carries (0 for a voucher screen's own).
    Currency EntegreNo;
};

// A module's own writes of a save, given the vouchers as they are being written (numbers, record ids and the
// integration number known). Run on the save's transaction; a false result or an exception refuses the save.
using TModulYazimi = std::function<bool(TVeritabani &, TTransaction &, const QList<TKaydedilenFis> &)>;

class TEntegrasyon
{
public:
    // The firm, year, database and user the voucher is posted for; an incomplete context is refused on every step.
    explicit TEntegrasyon(const TCalismaBaglami &baglam) : fBaglam(baglam) { Yeni(); }
    ~TEntegrasyon();

    const TCalismaBaglami &Baglami() const { return fBaglam; }
    // Takes the statements and firm settings kaynak prepared and read (and shares what either adds from now on):
    // posting objects saved together in turn, on one database, prepare each statement once between them.
    void OnbellegiPaylas(TEntegrasyon &kaynak);
    // Another firm or year of the same user and database (a batch of vouchers read into one object in turn).
    void SetBaglami(const TCalismaBaglami &baglam);

    // edtOtomatik: the book the firm keeps.
    TEntegrasyonDefterTipi DefterTipi = edtOtomatik;
    TEntegrasyonEDefterDurumu EDefterDurumu = eddOtomatik;
    TEntegrasyonFisTipi FisTipi = eftTanimsiz;
    TEntegrasyonKaynagi Kaynak = ekModul;
    bool HataUyarisi = true;
    bool HesaplariBirlestir = false;
    // 0: a new number is drawn on save (ekModul); the number used is here afterwards.
    Currency EntegreNo;
    qint16 OzelFisKodu = 0;
    // Keep the voucher posted earlier under EntegreNo instead of replacing it.
    bool EskiEntegreyiSilme = false;
    // The stored voucher (its record id in the book's header table) this one replaces, keeping its numbers and
    // its integration number; 0: a new voucher.
    qint32 KayitID = 0;
    // The ledger's split mode (see above); -1 takes the firm's setting of the voucher's year.
    int BolmeAyari = 0;
    // A voucher carried over from other books (an import): the save keeps the numbers given by SetNumaralar (a
    // journal or sequence number 0 is stored empty) and EntegreNo as given, drawing neither. Refused when the
    // voucher number is below 1 or already in the book (and side), when the voucher would be split, and for a
    // voucher replacing a stored one.
    bool VerilenNumaralar = false;
    // An import's voucher as the other books stored it: the creator, the last editor and their times below where
    // given (else the user and now), the ledger header's e-ledger kind as EDefterBelgeTuru, and each line's own
    // date, document kind, document and tax number, payment text and e-ledger kind, none taken from the header.
    bool AktarimKaydi = false;
    QString Olusturan, Duzenleyen;
    QDateTime OlusturmaZamani, DuzenlemeZamani;
    std::optional<qint16> EDefterBelgeTuru;
    // Ledger header columns written when given; empty or 0 leaves them empty (a replaced voucher keeps its own).
    QString KasaKodu;
    Currency TicariEntegreKodu;
    QDate VadeTarihi;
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
    // Told the lines written so far while the save writes.
    std::function<void(int yazilan, int toplam)> Ilerleme;
    // The module's own rows of this save (see above); for FisSil and KayitliFisiSil, their removal with the
    // voucher (given the voucher removed, none when FisSil found nothing to remove).
    TModulYazimi ModulYazimi;

    TFisBelgeTuru BelgeTuru() const { return fBelgeTuru; }
    void SetBelgeTuru(TFisBelgeTuru tur);
    // The ledger header's document kind code (BELGE_TIPI, also each line's BELGE_TURU): a kind of
    // PEL_MUH_BELGE_TURLERI on the voucher screen, TFisBelgeTuru's value for a module.
    qint16 BelgeTuruDegeri() const { return fBelgeTuruDegeri; }
    void SetBelgeTuruDegeri(qint16 deger) { fBelgeTuruDegeri = deger; }
    const QString &OdemeSekli() const { return fOdemeSekli; }
    // A payment kind replaces the list of payment accounts.
    void SetOdemeSekli(const QString &s);

    // Everything but the context back to an empty voucher.
    void Yeni();
    void TarihDegistir(int gun, int ay, int yil) { FisTarihi = QDate(yil, ay, gun); }
    // Ledger lines: the larger of the debit and the credit side; single-entry lines: the sum of their totals.
    Currency FisToplami() const;

    // Checks the whole voucher as the save would, writing nothing: the book, the lines, the accounts, the amounts,
    // every part's balance, the period lock and the user's highest voucher amount. With HataUyarisi the error
    // list is shown. The start step of a voucher screen asks this before its save runs.
    bool Denetle();
    // The save in its steps: begin (the firm, year, book and kind), validate, number and write every part in one
    // transaction (the module's rows with them), commit. On any fault nothing changes and HataMesaji tells why.
    // Afterwards EntegreNo, FisNo and Kaydedilenler tell what was written (the part that kept KayitID first; KayitID
    // itself is left as given). A posting object that has written many lines refreshes the voucher tables' index
    // statistics as it goes (a bulk posting). Saves of one object that follow each other without the event loop
    // running (a batch) write on one transaction committed retaining after each save; it ends when the loop runs
    // again, on a fault and with the object.
    bool Kaydet();
    // Several vouchers saved as one: each checked as Kaydet checks it, then all written in one transaction that
    // commits once. On any fault none is written and the voucher at fault tells why in its HataMesaji.
    static bool BirlikteKaydet(const QList<TEntegrasyon *> &Fisler);
    // The same for vouchers each of which passed Denetle just before and was not changed since (a batch that checks
    // its vouchers one by one first): what Denetle found is written without checking it again. A voucher changed
    // after its Denetle is written as it was checked; one without a passed Denetle is checked here.
    static bool DenetlenenleriKaydet(const QList<TEntegrasyon *> &Fisler);
    // Removes the voucher posted under EntegreNo and OzelFisKodu, with the module's rows (ModulYazimi) in the same
    // transaction; true when there is none (the module's rows are still removed). Refuses when more than one
    // voucher holds the number.
    bool FisSil();
    // Removes the stored voucher of that record id in the book of DefterTipi (edtOtomatik: the firm's) with its
    // lines, in one transaction, refused in a locked period; false with HataMesaji when refused or there is none.
    bool KayitliFisiSil(qint32 kayitID);
    // Reads the stored voucher of that record id (or, for 0, of that number and, in the single-entry book, of the
    // side of FisTipi) into this object: header, KayitID, numbers and lines in their entry order, as the voucher
    // screens edit it. False when there is none; database errors reach the caller.
    bool FisOku(qint32 kayitID, Currency fisNo = Currency());

    QString HataMesaji() const { return fHatalar.join(QLatin1Char('\n')); }
    const QStringList &Hatalar() const { return fHatalar; }
    // Number and journal (or sequence) number of the voucher written or read last.
    Currency FisNo() const { return fFisNo; }
    qint32 YevmiyeNo() const { return fYevmiyeNo; }
    // The numbers a screen shows of a voucher it recovered from its recovery file; a save takes the stored ones
    // (unless VerilenNumaralar).
    void SetNumaralar(Currency fisNo, qint32 yevmiyeNo)
    {
        fFisNo = fisNo;
        fYevmiyeNo = yevmiyeNo;
    }
    const QList<TKaydedilenFis> &Kaydedilenler() const { return fKaydedilenler; }

private:
    struct Baglam;
    struct Parca;
    // Statements prepared once per posting object and database, and the firm settings the checks read (e-ledger,
    // lock date): a batch of vouchers pays for them once. A posting object does not outlive its database.
    struct SorguOnbellegi;
    struct Hazirlik;
    static bool birlikteKaydet(const QList<TEntegrasyon *> &Fisler, bool denetlenenler);
    bool basla(Baglam &b, qint32 kayitID, bool turDenetle = true);
    bool denetle(Baglam &b, QList<Parca> &parcalar);
    void numarala(Baglam &b, TTransaction &t, Parca &p);
    void yaz(Baglam &b, TTransaction &t, Parca &p);
    void hatalariGoster();

    TCalismaBaglami fBaglam;
    TFisBelgeTuru fBelgeTuru = btYok;
    qint16 fBelgeTuruDegeri = 0;
    QString fOdemeSekli;
    QStringList fHatalar;
    Currency fFisNo;
    qint32 fYevmiyeNo = 0;
    QList<TKaydedilenFis> fKaydedilenler;
    // A copy is the same voucher; it prepares its statements and reads the firm's settings afresh, so what a batch
    // read once is not carried into a save made later from a copy.
    struct TOnbellekTutucu
    {
        std::shared_ptr<SorguOnbellegi> p;
        TOnbellekTutucu() = default;
        TOnbellekTutucu(const TOnbellekTutucu &) {}
        TOnbellekTutucu &operator=(const TOnbellekTutucu &)
        {
            p.reset();
            return *this;
        }
    };
    TOnbellekTutucu fOnbellek;
    // What the last passed Denetle found; a copy has none.
    struct THazirlikTutucu
    {
        std::unique_ptr<Hazirlik> p;
        THazirlikTutucu();
        THazirlikTutucu(const THazirlikTutucu &);
        THazirlikTutucu &operator=(const THazirlikTutucu &);
        ~THazirlikTutucu();
    };
    THazirlikTutucu fHazirlik;
};

// The four tables of the two books, whose index statistics a bulk posting and a restore of the database refresh.
const QStringList &FisTablolari();

// The next integration number of the context's firm and year: the counter BURO_ENTEGRE_NO of the firm's
// PEL_FIRMA_BILGILERI row raised on a short transaction of its own, plus (year - 1000) x 10^10. -1 when no number
// could be taken (among them: an incomplete context, the firm has no row for that year).
Currency BuroEntegreNumarasiAl(const TCalismaBaglami &baglam);
Currency BuroEntegreNumarasiAl(TVeritabani *veritabani, const QString &firmaKodu, qint32 yil);

// Removes the voucher posted under the integration number and special code through a posting object.
bool EntegrasyonFisiniSil(const TCalismaBaglami &baglam, qint16 ozelFisKodu, TEntegrasyonFisTipi fisTipi,
                          TEntegrasyonDefterTipi defterTipi, Currency entegreNo);

// Removes a voucher by its number, lines first, then the header, in one transaction: the ledger's, or the
// single-entry book's of the side (0 expense, 1 income). True when removed or there was none of that number;
// false when the removal failed (the voucher is then whole) or the context is incomplete.
bool MuhasebeFisiniNumarasiylaSil(const TCalismaBaglami &baglam, Currency fisNo);
bool IsletmeFisiniNumarasiylaSil(const TCalismaBaglami &baglam, int fisTuru, Currency fisNo);
// Removes every ledger voucher of the special code dated in [bas, son] with its lines, in one transaction; database
// errors (and an incomplete context) reach the caller and then nothing is removed.
void OzelKodluMuhasebeFisleriniSil(const TCalismaBaglami &baglam, qint16 ozelFisKodu, const QDate &bas,
                                   const QDate &son);
// An operating-book account's code changed: the firm and year's voucher lines of the old code take the new one, in
// one statement of its own transaction; database errors (and an incomplete context) reach the caller and then
// nothing changed.
void IsletmeFisHesapKodunuDegistir(const TCalismaBaglami &baglam, const QString &eskiKod, const QString &yeniKod);
// The document kind of every line of one single-entry voucher of the side (0 expense, 1 income), in one statement of
// its own transaction on the given database; database errors reach the caller and then nothing changed.
void IsletmeFisBelgeTurunuDegistir(TVeritabani *vt, const QString &firmaKodu, qint32 yil, int fisTuru, Currency fisNo,
                                   int belgeTuru);
// The ledger-declaration service's id of single-entry vouchers of the side (0 expense, 1 income); an empty id
// forgets it. One statement per voucher in one transaction of its own; the number of vouchers found. Database
// errors (and an incomplete context) reach the caller and then nothing changed. No figure changes, so no list is
// told.
int IsletmeFisDbsKimliginiDegistir(const TCalismaBaglami &baglam, int fisTuru, const QList<Currency> &fisNolari,
                                   const QString &dbsId);
// A bulk repair of one book's voucher lines inside the caller's transaction: the firm and year's lines on the old
// account code, with both dates given only those dated in [bas, son], take the new code (their account identifier
// follows through the table's trigger); with kasaHesabi the ledger's voucher headers whose cash account is the old
// code follow too. The number of lines changed; database errors reach the caller.
int FisSatirlarininHesabiniDegistir(TVeritabani &vt, TTransaction &t, TEntegrasyonDefterTipi defter,
                                    const QString &firmaKodu, qint32 yil, const QString &eskiKod,
                                    const QString &yeniKod, const QDate &bas = QDate(), const QDate &son = QDate(),
                                    bool kasaHesabi = false);
// The maintenance clean-up of both books: every voucher of the year dated before its first day, inside the
// caller's transaction. The number of rows removed.
int YilOncesiTarihliFisleriSil(TVeritabani &vt, TTransaction &t, int yil);
// The repair of the withholdings of the income lines posted by the self-employment receipts: every income line of
// the firm and year with an integration number and no withholding takes the withholding of its withholding record
// (0 when there is none), and the headers' totals follow. One transaction; the number of lines changed; database
// errors (and an incomplete context) reach the caller. With muhasebeciMusterileri the records are looked for among
// the firms whose accountant is the working firm (its own receipts to its clients), not in the firm itself.
int IsletmeStopajlariniOnar(const TCalismaBaglami &baglam, bool muhasebeciMusterileri = false);

// A voucher of a book's numbered series, by its date and number, and the journal (ledger) or sequence
// (single-entry) number it is to carry.
struct TFisSiraNumarasi
{
    QDate Tarih;
    Currency FisNo;
    qint32 SiraNo = 0;
};
// The renumbering of a series: each voucher, its header and its lines, takes its new number inside the caller's
// transaction; in the single-entry book the vouchers of the side fisTuru (0 expense, 1 income). Database errors
// reach the caller.
void FisSiraNumaralariniYaz(TVeritabani &vt, TTransaction &t, TEntegrasyonDefterTipi defter, const QString &firmaKodu,
                            qint32 yil, int fisTuru, const QList<TFisSiraNumarasi> &numaralar);
// The journal renumbering of the records check: the firm and year's ledger vouchers in date order (then journal
// number, voucher number) take the numbers ilkNo, ilkNo + 1 ... (ilkNo: the certified book's first number, below 1
// taken as 1) from the first voucher whose number is out of place (missing, repeated, skipping one, below the first
// number or out of date order) on; the vouchers before it keep theirs, and every renumbered voucher's lines follow
// its header. One transaction. Refused, changing nothing, when a voucher number is used by two headers (their lines
// could not be told apart) or when the first voucher to change lies in a locked period. False with the message in
// hata when refused or failed; degisen receives the vouchers renumbered.
bool MuhasebeYevmiyeNumaralariniDuzelt(const TCalismaBaglami &baglam, qint32 ilkNo, int *degisen, QString *hata);
// A customs file renumbered: the firm and year's ledger voucher lines carrying the old number as their exit or
// entry declaration number take the new one, inside the caller's transaction. The number of lines changed;
// database errors reach the caller.
int FisDosyaNumaralariniGuncelle(TVeritabani &vt, TTransaction &t, const QString &firmaKodu, qint32 yil,
                                 const QString &eskiNo, const QString &yeniNo);

// The bulk repairs beside the posting service that write the four voucher tables: each rewrites or removes rows of
// many tables at once, the voucher tables among them, most by table names filled in at run time.
// - firms/FirmaKoduIslemleri.cpp: FirmaKoduDegistir, FirmaSil (a firm's code changed, or the firm removed, in every
//   table carrying a firm code)
// - firms/yedek/FirmaYedek.cpp: FirmaYiliniGeriYukle (a firm/year backup restored into every table of the firm's year)
// - shell/Bakim.cpp: YilVerileriniSil, FirmaKoduNoktasiDuzelt, KullaniciKayitlariniBirlestir (the maintenance page)
// - shell/VeriGocleri.cpp: VeriSurumuAdimlariniCalistir, FisAciklamalariniAyir, CekSenetBilgisiAyir,
//   CiftPersonelDuzelt_173, TabloVergiDairesiAlanlariniDonustur (the data migrations by data version)
// - shell/VarsayilanKayitlar.cpp: BelgeTurleriniOlustur (the default document kinds, which the lines' kinds follow)
// The previous version's import posts its vouchers through the posting service like every module.
