#pragma once

#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "database/Kriterler.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// The plain procedures of the SQL layer: null-safe conversions of values moving between screens, records and
// parameters; lenient text readers; the primary-key lookup and the modify statements of a data set; the small
// database operations screens call directly. Each database operation makes its own query runner on the default
// schema component and frees it.

class TVeritabani;
class TVeriKumesi;
class TOzelSorguCalistir;
class TSorguCalistir;
class VOZInsert;

// ---- Conversions of values: Null gives the empty value of the type ----

// Integers by the strict variant conversion of the shared conversions; floats round half to even. Texts that
// are no number raise VariantDonusumHatasi.
inline qint32 DegeriTamsayiyaCevir(const QVariant &deger)
{
    return DegerdenTamsayi(deger);
}
inline qint64 DegeriBuyukTamsayiyaCevir(const QVariant &deger)
{
    return DegerdenInt64(deger);
}
// Numbers, money and dates (as days from 30.12.1899) as they are, texts read strictly; other texts raise
// VariantDonusumHatasi.
double DegeriReelSayiyaCevir(const QVariant &deger);
// A text that is blank after trimming gives 0 too.
Currency DegeriParayaCevir(const QVariant &deger);
// Null and the day value -700000 give 30.12.1899 00:00; a date-time keeps its time.
QDateTime DegeriTariheCevir(const QVariant &deger);
// Integers, floats and money: not 0; Null and no value: false; anything else by its text, trimmed and in upper
// case, holding "T" or "1" ("Evet" true, "Hayır" false).
bool DegeriMantiksalaCevir(const QVariant &deger);
// The same rule as "T" / "F" and as "E" / "H".
QString DogruYanlisMetnineCevir(const QVariant &deger);
QString EvetHayirMetnineCevir(const QVariant &deger);
// Integers, floats, money: not 0; a text: not empty and not "F" in any case ("Hayır" true); dates: not the zero
// date; Null: false.
bool MantiksalDegerOku(const QVariant &deger);

// ---- Text readers ----

// The lenient integer reading of the shared conversions: digits kept, a separator makes the text 0, "-5" and
// "(5)" give -5, "(-5)" gives 5.
inline qint32 TamsayiyaCevir(const QString &metin)
{
    return MetniTamsayiyaCevir(metin);
}
// Days of the month (Gregorian leap years); 30 for a month outside 1..12.
inline int AyinGunSayisi(int ay, int yil)
{
    return AyGunSayisi(ay, yil);
}
// For a text longer than 9 characters: day from characters 1-2, month from 4-5, year from 7-10, and true;
// otherwise all 0 and false.
bool TarihParcalariniAyir(const QString &metin, int &gun, int &ay, int &yil);
// Blank text: the zero date. Otherwise "dd.mm.yyyy"; when that is no date, the digits alone as ddmmyyyy with the
// day lowered to the month's last ("31.02.2019" and "31022019" give 28.02.2019). Raises TarihDonusumHatasi when
// that is no date either.
QDate TarihMetniniCevir(const QString &metin);
// Upper case for searches (CONTAINING): the Turkish upper-casing of the shared text routines.
QString AramaIcinBuyukHarf(const QString &metin);
// Cuts the text at every character found in ayiricilar and trims each part. With atla, empty parts are dropped;
// without it they are kept, except that the part after the last separator is added only when it is not empty.
// When no part results from a non-empty text, the trimmed text is the only element.
QStringList MetniParcala(const QString &metin, const QString &ayiricilar, bool atla);
// The words of the trimmed text without the last one, joined by single blanks; empty for fewer than two words.
inline QString SonKelimeyiAt(const QString &metin)
{
    return SonParcayiAt(MetniKirp(metin));
}
inline int NoktaSayisi(const QString &metin)
{
    return int(metin.count(u'.'));
}
// The name an expression stands under in a result: the text after its last blank ("SUM(TUTAR) AS TOPLAM" gives
// TOPLAM); for an expression without blanks and with exactly one "." the text after the dot when
// noktadanSonrasi is set ("T.KOD" gives KOD); otherwise the whole expression.
QString AlanAdiniAyir(const QString &ifade, bool noktadanSonrasi);

// ---- Keys and modify statements ----

// The first primary-key column of the table; empty when it has none.
QString BirincilAnahtarBul(TVeritabani *veritabani, const QString &tablo);
// Sets the select text of the data set and writes its insert, update, delete and refresh statements for the key
// field over all columns of the table. An empty key is looked up (BirincilAnahtarBul) and returned; otherwise the
// result is empty. A table whose key cannot be found or whose columns do not hold the key gets no modify
// statements and, unless the select sums (SUM) or the key is the fallback "ID", the message
// "<table> isimli tabloda birincil anahtar hatası. : " and the key.
QString DegistirmeSQLleriniOlustur(const QString &tablo, TVeriKumesi *dataSet, const QStringList &selectSQL,
                                   const QString &anahtar);

// ---- Criteria values into parameters ----

// The binding rule of criteria: the i-th name of ParametreAdi (split by KriterDegerListesiniBol, one leading
// colon removed) receives KriterDegeri i. Answers the names the statement has no parameter for (those are
// skipped); an empty list when everything was bound.
QStringList KriterDegerleriniAta(TOzelSorguCalistir &sorgu, const TTabloKriteri &kriter);

// ---- Group-ID lists ----

// "3,2,1": whole numbers only, so the list can go into an IN (...) of a statement as it is.
QString GrupIDleriSQLMetni(const QList<qint32> &grupIDleri);

// ---- Small database operations ----
// An empty firm code means no FIRMA_KODU condition, a year below 0 no YIL condition. Table and field names are
// written as identifiers (quoted when they are not regular ones); values always travel as parameters.

// True when the table has no row for the firm and year. Database errors reach the caller.
bool TabloBosMu(const QString &tablo, const QString &sayilanAlan, const QString &firmaKodu, qint32 yil);
// True when a row exists whose fields equal the values. With no field names, no firm code and the year -1: false
// at once; more names than values or the other way round: the message
// "HATA - DB_KayitVarmi : Alan sayısı kadar değer girmeniz gerekmektedir." and false. Database errors (an
// unknown table or field) reach the caller as TVeritabaniHatasi, so that an error is never read as "no row".
bool DB_KayitVarmi(const QString &tablo, const QStringList &alanlar, const QList<QVariant> &degerler,
                   const QString &firmaKodu, qint32 yil);
// Deletes the rows matching every criterion (whatever its Onay and Oprtr: all are joined with AND). A runner
// passed in is used and left to the caller to commit; otherwise one is made, committed with retention and freed.
// False on any error; its text goes into hata when given.
bool DB_KayitSil(const QString &tablo, const TKriterArray &kriterler, const QString &firmaKodu, qint32 yil,
                 TSorguCalistir *sorgu = nullptr, QString *hata = nullptr);
// True when a sub-code of the code exists: a code of its family by the one rule of account codes
// (common/HesapKodu.h: "100" finds "100 01", "100.01" and "100-01", not "1001"). A year other than -1 adds the YIL
// condition. False on any error; its text goes into hata when given.
bool DB_AltKodVarmi(const QString &kod, const QString &tablo, const QString &kodAlani, const QString &firmaKodu,
                    qint32 yil, QString *hata = nullptr);
// True when the code may be deleted: it has no sub-code and no control table uses it in its control field.
// Otherwise the reason is shown (caption "DİKKAT !") and the answer is false; a check that fails with a database
// error also answers false, with the error's text.
bool DB_KodSilinebilirMi(const QString &kod, const QString &tablo, const QString &kodAlani,
                         const QStringList &kontrolTablolari, const QStringList &kontrolAlanlari,
                         const QString &firmaKodu, qint32 yil);

// ---- Copying fields ----

// Copies the current row's values of every field of the source that is not among the excluded names (exact
// comparison) into the target field of the same name, in an edited or inserted row of the target: texts as
// text cut to the target field's length, money as money, anything else as it is. A target without such a field
// raises TVeritabaniHatasi. True.
bool AlanlariKopyala(const TVeriKumesi &kaynak, TVeriKumesi &hedef, const QStringList &haricAlanlar);
// The same into the parameters of an insert builder after its Insert; texts are not cut.
bool AlanlariInserteKopyala(const TVeriKumesi &kaynak, VOZInsert &hedef, const QStringList &haricAlanlar);

// ---- Formatted statements ----

// One argument of a formatted statement. A value is written as an SQL literal of its type (texts quoted with
// their quotes doubled, numbers with a ".", dates 'yyyy-mm-dd', bytes and GUIDs as X'..', Null as NULL); an
// identifier (SQLTanimlayici) is written as the schema model names it, quoted when it is not a regular one.
class TSQLArgumani
{
public:
    TSQLArgumani(const QVariant &deger) : fDeger(deger) {}
    TSQLArgumani(const QString &deger) : fDeger(deger) {}
    TSQLArgumani(const char *deger) : fDeger(QString::fromUtf8(deger)) {}
    // Numbers, dates, money, bytes, GUIDs.
    template <typename T> TSQLArgumani(const T &deger) : fDeger(QVariant::fromValue(deger)) {}

    static TSQLArgumani Tanimlayici(const QString &ad);
    bool TanimlayiciMi() const { return fTanimlayici; }
    const QVariant &Deger() const { return fDeger; }

private:
    QVariant fDeger;
    bool fTanimlayici = false;
};
inline TSQLArgumani SQLTanimlayici(const QString &ad)
{
    return TSQLArgumani::Tanimlayici(ad);
}

// The statement with each placeholder (%s, %d, %f, %g, %u, %x, optionally with an index "%1:s", a width or a
// precision; "%%" is a percent sign) replaced by the next argument, written as above. Raises TVeritabaniHatasi
// when there are fewer arguments than placeholders.
QString SQLBicimle(const QString &bicim, const QList<TSQLArgumani> &argumanlar);
// Formats and runs one statement on a runner's own read-write transaction and commits it with retention. Quiet:
// any error is swallowed and the answer is false; otherwise errors reach the caller.
bool SQLCalistir(const QString &bicim, const QList<TSQLArgumani> &argumanlar, bool sessiz = false);
