#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class TIslem;
class TVeritabani;

// The conversions of stored data, each keyed to the data version that introduced it. They run in table order
// right after the structure was brought up to date; every step can run again on data it already converted
// without changing it further, since the data version is recorded only after the whole run went through.
struct TVeriSurumuAdimi
{
    int Surum;
    bool HerZaman; // runs on a freshly created file too
    const char *Adi;
    // A step that has to remove rows names each one in kaldirilanlar (in Turkish, for the user).
    void (*Calistir)(TVeritabani &vt, QStringList &kaldirilanlar);
};

const QList<TVeriSurumuAdimi> &VeriSurumuAdimlari();

// Plain steps run when 0 <= P < V; the others when P < V or P <= 0 (P: the data version before the upgrade,
// -1 for a file created just now, 0 for one re-created for an import).
bool VeriSurumuAdimiCalismali(int oncekiSurum, int surum, bool herZaman);

// Runs the due steps against the open connection and answers the rows they removed (a repeated current account,
// a firm record without a name), which the copy taken before the upgrade still holds. Errors reach the caller and
// end the run.
QStringList VeriSurumuAdimlariniCalistir(TVeritabani &vt, int oncekiSurum);

// The status line of the login form and its busy indicator are KabukServisleri()'s, set by the login.

// ---- Repairs the main window also runs on demand ----
// With an operation they report to it (progress and text) and stop between firms or 500-row batches when it is
// cancelled; rows already converted stay converted. Without one they write the login form's status line. Each
// can run again without changing anything further.

// Rebuilds the year-independent counters of GNL_NUMARALAR (its year-0 rows) from the highest ids in use, for one
// firm or, with an empty code, for all; the office reference and the clearing of year rows always cover the whole
// table. Without an operation, splashAcik false keeps the login form quiet.
void SonNumaralariDuzelt(TVeritabani &vt, const QString &firmaKodu, TIslem *islem = nullptr, bool splashAcik = true);
// Splits the old one-field description of ledger voucher lines ("date*number*text") into the document date, number
// and text, fills the e-ledger kind of the line's document kind and moves the quantity to its side. With a firm
// code and a year above 0 only that firm and year, else every firm and year keeping the ledger. A part the
// description does not give leaves the stored column as it is.
void FisAciklamalariniAyir(TVeritabani &vt, TIslem *islem = nullptr, const QString &firmaKodu = QString(), int yil = 0,
                           const QString &firmaAdi = QString());
// Takes the cheque or note number, due date and description out of the description of the lines on the cheque,
// note and bank accounts (101, 103, 121, 321) of every firm and year keeping the ledger.
void CekSenetBilgisiAyir(TVeritabani &vt, TIslem *islem = nullptr);
// Gives every account code one identifier shared by the charts of all firms and years and points the voucher lines
// at it. Charts and lines that already agree are left as they are, so their identifiers stay.
void HesapKoduGUIDOlustur(TVeritabani &vt, TIslem *islem = nullptr);
// Deletes the repeated payroll rows of the seven personnel tables, keeping of each group with the same key the row
// stored last.
void CiftPersonelDuzelt_173(TVeritabani &vt, TIslem *islem = nullptr);

// ---- Current accounts ----

// Adds a current account with that tax or identity number to the firm and year unless one has it: names, title from
// the names, tax office, first phone and the business address parsed from the two address lines. True also when
// the account existed; false only when the database refused (nothing is then added).
bool CariEkle(TVeritabani &vt, const QString &vergiTCNo, const QString &firmaKodu, int yil, const QString &adres2,
              const QString &adres1, const QString &telefon, qint32 vergiDairesiKodu, const QString &vergiDairesi,
              const QString &soyadi, const QString &adi);
// Adds the firm kaynakFirmaKodu, as its firm record of the year in the data folder tells it, as a current account of
// the firm hedefFirmaKodu for the year. Nothing for a blank code, a year up to 1900, or a source firm without a
// record or without a tax or identity number; the answer says whether the account exists afterwards.
bool FirmayiMuhasebeciCarisineEkle(TVeritabani &vt, const QString &hedefFirmaKodu, int yil,
                                   const QString &kaynakFirmaKodu);

// ---- Tax-office columns ----

// The columns of one tax office in a table: its name, and optionally its numeric code and its city.
struct TVDDuzeltmeBilgi
{
    QString VergiDairesi;
    QString VergiDairesiKodu;
    QString VergiDairesiIl;
};
// Every row of the table (all firms and years): an office name found among the tax offices becomes the office's
// own name with its code and city; every name ends in Turkish capitals. Column names must be plain identifiers.
void TabloVergiDairesiAlanlariniDonustur(TVeritabani &vt, const QString &tablo, const QList<TVDDuzeltmeBilgi> &alanlar);

// A depreciation code in its canonical form: parts split at blanks and dots, read as whole numbers, joined
// with "." and ending with "." unless it is one of the codes that never had one.
QString AmortismanKoduCevir(const QString &kod);
