/*
 * Builds and runs Firebird SQL for one statement at a time, through the object's own data set, its
 * own query or a data set of the caller. The usual path is a Select, Insert, Update or Delete call
 * that writes the text, then joins, conditions and parameter values, then Open, Execute or
 * Calistir. Just before running, a transaction is chosen from the kind of the text and the
 * transaction type, and the text is tidied and recorded in SonSQLMetni. The run itself happens on
 * the calling thread or on a worker that is waited for while events are processed. The caches for
 * the text compare the current lines with the last ones seen, so lines may be edited freely
 * between runs.
 */
#include "database/SorguCalistir.h"

#include "common/Currency.h"
#include "database/DBYardimci.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Log.h"
#include "database/VeritabaniMesaj.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSet>
#include <chrono>
#include <future>
#include <thread>

// Stands in for the design in every TOzelSorguCalistir built without one, so it has to be set
// before such an object is constructed; the constructor throws when both are null.
TVeriTAsarimi *VarsayilanVeriTasarimi = nullptr;

// Never returns null: a missing design, a missing database and a closed connection all end in the
// same std::runtime_error, so callers can use the result without a check.
TVeritabani *BagliVeritabani()
{
    TVeritabani *vt = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    if (!vt || !vt->Connected())
        throw std::runtime_error("Veritabanı bağlantısı yok.");
    return vt;
}
// While this is above 0, SQLIsParcacigindaCalistir uses a worker even for calls that pass thread =
// false.
int SQLThreadSayaci = 0;
// Milliseconds between two rounds of event processing while a worker runs. 0 processes events on
// every pass with a wait of 1 ms in between; a negative value does so without any wait, which
// keeps the calling thread busy.
int MesajIslemeAraligi = 100;
// Text of the last statement handed to a run, written by metniHazirla before the run starts, so
// after an error it still holds the statement that failed.
QString SonSQLMetni;
QString SonSQLThreadAdi;

// Each call needs a matching ThreadSayaciniAzalt; calls nest, and direct running comes back when
// the count is 0 again.
void ThreadSayaciniArtir()
{
    ++SQLThreadSayaci;
}

void ThreadSayaciniAzalt()
{
    // Clamped at 0, because a negative count left by one surplus call would swallow the next
    // ThreadSayaciniArtir and that section would run without a worker.
    if (--SQLThreadSayaci < 0)
        SQLThreadSayaci = 0;
}

// Blocks until f has finished in both modes, so f may refer to locals of the caller. With a worker
// the calling thread goes on processing events meanwhile, so event handlers can run in the middle
// of this call; they must not touch the data set or query that f is using.
void SQLIsParcacigindaCalistir(const char *onEk, bool thread, const std::function<void()> &f)
{
    if (!thread && SQLThreadSayaci <= 0) {
        f();
        return;
    }
    SonSQLThreadAdi = QString::fromLatin1(onEk) + QString::number(QDateTime::currentMSecsSinceEpoch());
    std::promise<void> soz;
    std::future<void> sonuc = soz.get_future();
    // Capturing soz and f by reference is valid because the thread is joined before this function
    // returns.
    std::thread isci([&soz, &f] {
        try {
            f();
            soz.set_value();
        } catch (...) {
            // An exception that left the thread function would end the program, so it is stored in
            // the promise and raised again by sonuc.get().
            soz.set_exception(std::current_exception());
        }
    });
    // Keep the window alive while the worker runs; events at most every MesajIslemeAraligi ms.
    QElapsedTimer saat;
    saat.start();
    // -1 means no round has happened yet, so the first pass processes events at once instead of
    // waiting a full interval.
    qint64 sonGecis = -1;
    for (;;) {
        const qint64 simdi = saat.elapsed();
        if (MesajIslemeAraligi < 0 || sonGecis < 0 || simdi - sonGecis >= MesajIslemeAraligi) {
            QCoreApplication::processEvents();
            sonGecis = saat.elapsed();
        }
        // Waits only for the rest of the interval. With an interval of 100, a last round at 250
        // and a clock at 280, the wait is 100 - 30 = 70 ms. The lower bound of 1 keeps the loop
        // from spinning when a round of events took longer than the interval. A finished worker
        // ends the wait early.
        const qint64 bekle =
            MesajIslemeAraligi < 0 ? 0 : qMax<qint64>(1, MesajIslemeAraligi - (saat.elapsed() - sonGecis));
        if (sonuc.wait_for(std::chrono::milliseconds(bekle)) == std::future_status::ready)
            break;
    }
    // Joined before get(), because get() may throw and destroying a thread that is still joinable
    // terminates the program.
    isci.join();
    sonuc.get(); // an error of the worker leaves here, on the calling thread
}

// ---------------------------------------------------------------------------------------------------------------

namespace {

// Words that cannot stand as a bare name in a statement. The lookup is exact and upper case, which
// fits duzenliTanimlayiciMi, since that has already refused lower-case letters. A reserved word
// missing here would be written without quotes and refused by the server, whereas a surplus word
// only costs a pair of quotes around an upper-case name.
const QSet<QString> &sakliSozcukler()
{
    static const QSet<QString> s = {"ADD",
                                    "ADMIN",
                                    "ALL",
                                    "ALTER",
                                    "AND",
                                    "ANY",
                                    "AS",
                                    "AT",
                                    "AVG",
                                    "BEGIN",
                                    "BETWEEN",
                                    "BIGINT",
                                    "BIT_LENGTH",
                                    "BLOB",
                                    "BOOLEAN",
                                    "BOTH",
                                    "BY",
                                    "CASE",
                                    "CAST",
                                    "CHAR",
                                    "CHAR_LENGTH",
                                    "CHARACTER",
                                    "CHARACTER_LENGTH",
                                    "CHECK",
                                    "CLOSE",
                                    "COLLATE",
                                    "COLUMN",
                                    "COMMIT",
                                    "CONNECT",
                                    "CONSTRAINT",
                                    "CORR",
                                    "COUNT",
                                    "COVAR_POP",
                                    "COVAR_SAMP",
                                    "CREATE",
                                    "CROSS",
                                    "CURRENT",
                                    "CURRENT_CONNECTION",
                                    "CURRENT_DATE",
                                    "CURRENT_ROLE",
                                    "CURRENT_TIME",
                                    "CURRENT_TIMESTAMP",
                                    "CURRENT_TRANSACTION",
                                    "CURRENT_USER",
                                    "CURSOR",
                                    "DATE",
                                    "DAY",
                                    "DEC",
                                    "DECIMAL",
                                    "DECLARE",
                                    "DEFAULT",
                                    "DELETE",
                                    "DELETING",
                                    "DETERMINISTIC",
                                    "DISCONNECT",
                                    "DISTINCT",
                                    "DOUBLE",
                                    "DROP",
                                    "ELSE",
                                    "END",
                                    "ESCAPE",
                                    "EXECUTE",
                                    "EXISTS",
                                    "EXTERNAL",
                                    "EXTRACT",
                                    "FALSE",
                                    "FETCH",
                                    "FILTER",
                                    "FLOAT",
                                    "FOR",
                                    "FOREIGN",
                                    "FROM",
                                    "FULL",
                                    "FUNCTION",
                                    "GDSCODE",
                                    "GLOBAL",
                                    "GRANT",
                                    "GROUP",
                                    "HAVING",
                                    "HOUR",
                                    "IN",
                                    "INDEX",
                                    "INNER",
                                    "INSENSITIVE",
                                    "INSERT",
                                    "INSERTING",
                                    "INT",
                                    "INTEGER",
                                    "INTO",
                                    "IS",
                                    "JOIN",
                                    "LEADING",
                                    "LEFT",
                                    "LIKE",
                                    "LONG",
                                    "LOWER",
                                    "MAX",
                                    "MAXIMUM_SEGMENT",
                                    "MERGE",
                                    "MIN",
                                    "MINUTE",
                                    "MONTH",
                                    "NATIONAL",
                                    "NATURAL",
                                    "NCHAR",
                                    "NO",
                                    "NOT",
                                    "NULL",
                                    "NUMERIC",
                                    "OCTET_LENGTH",
                                    "OF",
                                    "OFFSET",
                                    "ON",
                                    "ONLY",
                                    "OPEN",
                                    "OR",
                                    "ORDER",
                                    "OUTER",
                                    "OVER",
                                    "PARAMETER",
                                    "PLAN",
                                    "POSITION",
                                    "POST_EVENT",
                                    "PRECISION",
                                    "PRIMARY",
                                    "PROCEDURE",
                                    "RDB$DB_KEY",
                                    "RDB$RECORD_VERSION",
                                    "REAL",
                                    "RECORD_VERSION",
                                    "RECREATE",
                                    "RECURSIVE",
                                    "REFERENCES",
                                    "RELEASE",
                                    "RETURNING_VALUES",
                                    "RETURNS",
                                    "REVOKE",
                                    "RIGHT",
                                    "ROLLBACK",
                                    "ROW",
                                    "ROW_COUNT",
                                    "ROWS",
                                    "SAVEPOINT",
                                    "SCROLL",
                                    "SECOND",
                                    "SELECT",
                                    "SENSITIVE",
                                    "SET",
                                    "SIMILAR",
                                    "SMALLINT",
                                    "SOME",
                                    "SQLCODE",
                                    "SQLSTATE",
                                    "START",
                                    "STDDEV_POP",
                                    "STDDEV_SAMP",
                                    "SUM",
                                    "TABLE",
                                    "THEN",
                                    "TIME",
                                    "TIMESTAMP",
                                    "TO",
                                    "TRAILING",
                                    "TRIGGER",
                                    "TRIM",
                                    "TRUE",
                                    "UNION",
                                    "UNIQUE",
                                    "UNKNOWN",
                                    "UPDATE",
                                    "UPDATING",
                                    "UPPER",
                                    "USER",
                                    "USING",
                                    "VALUE",
                                    "VALUES",
                                    "VAR_POP",
                                    "VAR_SAMP",
                                    "VARCHAR",
                                    "VARIABLE",
                                    "VARYING",
                                    "VIEW",
                                    "WHEN",
                                    "WHERE",
                                    "WHILE",
                                    "WITH",
                                    "YEAR"};
    return s;
}

// True when the name can be written without quotes and still mean the same. Lower-case letters
// fail on purpose: the server folds an unquoted name to upper case, so Firma would become FIRMA.
// FIS_NO passes; 2024FIS, Firma and ORDER do not, the first for its leading digit and the last as
// a reserved word.
bool duzenliTanimlayiciMi(const QString &ad)
{
    if (ad.isEmpty() || !(ad.at(0) >= 'A' && ad.at(0) <= 'Z'))
        return false;
    for (const QChar c : ad)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#' || c == '%'))
            return false;
    return !sakliSozcukler().contains(ad);
}

// The name as the catalog stores it: upper case for a regular identifier, unchanged inside quotes.
QString katalogAdi(const QString &ad)
{
    const QString a = ad.trimmed();
    // The size check keeps a single quote character from counting as both the opening and the
    // closing one. A doubled quote inside stands for one, so "A""B" is looked up as A"B.
    if (a.size() >= 2 && a.startsWith('"') && a.endsWith('"'))
        return a.mid(1, a.size() - 2).replace("\"\"", "\"");
    return a.toUpper();
}

// Table text of a FROM line: every table written as an identifier; an alias after a blank stays as it is.
QString tabloMetniYaz(const QString &metin, int dialect)
{
    QStringList parcalar;
    for (const QString &p : metin.split(',', Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        // Only the first blank separates name and alias, and everything from it on is copied
        // untouched. FIS F, ORDER becomes FIS F, "ORDER" in dialect 3. The part is trimmed, so a
        // blank is never found at position 0.
        const qsizetype bosluk = t.indexOf(QRegularExpression("\\s"));
        if (bosluk > 0)
            parcalar << TanimlayiciYaz(t.left(bosluk), dialect) + t.mid(bosluk);
        else
            parcalar << TanimlayiciYaz(t, dialect);
    }
    return parcalar.join(", ");
}

// Looks at no more than the first 50 characters, so the cost stays flat for long texts; leading
// blank lines are tolerated as long as the first word still ends within them.
QString ilkAltiBuyuk(const QStringList &sql)
{
    return sql.join('\n').left(50).trimmed().left(6).toUpper();
}

// Decides by the first word alone. UPDATE OR INSERT counts as writing; a text that starts with a
// comment, WITH, MERGE or EXECUTE counts as reading, and with ttVarsayilan it therefore runs in
// the database's default read transaction.
bool yazanKomutMu(const QStringList &sql)
{
    const QString s = ilkAltiBuyuk(sql);
    return s == "INSERT" || s == "UPDATE" || s == "DELETE";
}

} // namespace

// Gives the form of a name that may be put into a statement. Dialect 1 has no quoted identifiers,
// so there the name is only folded to upper case. In dialect 3 a regular name, a star and an
// already quoted name pass unchanged; any other is quoted and from then on matches only with the
// exact same case.
QString TanimlayiciYaz(const QString &ad, int dialect)
{
    if (dialect == 1)
        return ad.trimmed().toUpper();
    const QString a = ad.trimmed();
    if (a.size() >= 2 && a.startsWith('"') && a.endsWith('"'))
        return a;
    if (a == "*" || duzenliTanimlayiciMi(a))
        return a;
    return TirnakliAd(a);
}

// Quotes inside the name are doubled so they cannot end the identifier early: A"B becomes "A""B".
// The name must not be quoted yet; TanimlayiciYaz checks for that before it calls this.
QString TirnakliAd(const QString &ad)
{
    return u'"' + QString(ad).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// Puts the paging words behind the first SELECT. Baslangic counts the rows to leave out and Bitis
// is the row to stop after, so 20 and 30 give FIRST 10 SKIP 20, that is rows 21 to 30. 0 and 30
// give FIRST 30, 20 and 0 give SKIP 20, and 0 and 0 or negative values change nothing.
void SkipUygula(QStringList &sql, const TSQLSkip &skip)
{
    QString metin = sql.join('\n');
    // FIRST/SKIP as words after any blank: the word SELECT often ends its own line
    static const QRegularExpression sayfali("(^|\\s)(FIRST|SKIP)\\s", QRegularExpression::CaseInsensitiveOption);
    // SELECT has to lie wholly within the first 10 characters. A FIRST or SKIP anywhere in the
    // text, even in a subquery, leaves it alone; this also makes repeated runs harmless, because
    // words inserted by the first run are found by the second. A changed range therefore takes
    // effect only after the text was written anew.
    if (!metin.left(10).contains("SELECT", Qt::CaseInsensitive) || sayfali.match(metin).hasMatch())
        return;
    const qint32 b = skip.Baslangic, e = skip.Bitis;
    QString sozcukler;
    if (b == 0 && e >= 1)
        sozcukler = QString::asprintf("FIRST %d ", e);
    else if (b > 0 && e == 0)
        sozcukler = QString::asprintf("SKIP %d ", b);
    else if (b > 0 && e > 0)
        sozcukler = QString::asprintf("FIRST %d SKIP %d ", e - b, b);
    if (sozcukler.isEmpty())
        return;
    // 6 for the word itself and 1 for the blank or line break after it; qMin covers a text that
    // ends right after SELECT.
    const qsizetype yer = metin.indexOf("SELECT", 0, Qt::CaseInsensitive) + 6 + 1;
    metin.insert(qMin(yer, metin.size()), sozcukler);
    // The list is assigned only when something was inserted. An untouched list stays shared with
    // the copies kept by yazanMi and metniHazirla, so their quick comparison still holds.
    sql = metin.split('\n');
}

// Reads the key columns from the system tables in key order, which for a compound key can differ
// from the column order of the table. The list is empty when the table has no primary key or is
// not found. The database must not be null and has to be connected. TRIM is needed because the
// catalog pads its names with blanks.
QStringList BirincilAnahtarAlanlari(TVeritabani *veritabani, const QString &tablo)
{
    TSorgu s(veritabani, veritabani->DefaultTransaction());
    s.SetSQL("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS C "
             "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
             "WHERE C.RDB$RELATION_NAME = :TABLO AND C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
             "ORDER BY S.RDB$FIELD_POSITION");
    s.ParamByName("TABLO").SetValue(katalogAdi(tablo));
    s.ExecQuery();
    QStringList alanlar;
    for (; !s.Eof(); s.Next())
        alanlar << s.Value(0).toString();
    return alanlar;
}

// ---------------------------------------------------------------------------------------------------------------

TOzelSorguCalistir::TOzelSorguCalistir(const QString &tabloAdi, TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet,
                                       TVeriTAsarimi *tasarim, bool serbestSQL)
{
    olustur(tabloAdi, cikisTipi, dataSet, tasarim, serbestSQL);
}

TOzelSorguCalistir::TOzelSorguCalistir(TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet, TVeriTAsarimi *tasarim,
                                       bool serbestSQL)
{
    olustur(QString(), cikisTipi, dataSet, tasarim, serbestSQL);
}

// Shared body of both constructors. A missing design is fatal, whereas a missing database is only
// reported here: the object still comes into being, and transactionlariSec throws when it is first
// run.
void TOzelSorguCalistir::olustur(const QString &tabloAdi, TSorguCikisTipi cikisTipi, TVeriKumesi *dataSet,
                                 TVeriTAsarimi *tasarim, bool serbestSQL)
{
    fTabloAdi = tabloAdi;
    fTasarim = tasarim ? tasarim : VarsayilanVeriTasarimi;
    if (!fTasarim) {
        VeritabaniMesajiGoster("Hata - SorguCalistir : Default veri tasarımı tanımlanmamış.", "HATA",
                               TVtMesajTuru::Hata);
        throw TVeritabaniHatasi("Hata - SorguCalistir : Default veri tasarımı tanımlanmamış.");
    }
    TVeritabani *d = fTasarim->DefaultDatabase;
    if (!d)
        VeritabaniMesajiGoster("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.", "HATA",
                               TVtMesajTuru::Hata);
    // The two private transactions take over the settings of the database's default ones, so
    // choosing ttOkuma or ttOkumaYazma changes which transaction is used but not its isolation or
    // lock behaviour.
    fTransaction_Okuma = std::make_unique<TTransaction>(d, d ? d->DefaultTransaction()->Parametreler() : QStringList());
    fTransaction_OkumaYazma =
        std::make_unique<TTransaction>(d, d ? d->DefaultUpdateTransaction()->Parametreler()
                                            : QStringList{"write", "nowait", "rec_version", "read_committed"});
    // A data set passed in wins over cikisTipi. The reverse does not hold: dtHariciDataSet without
    // a data set is not allowed, since the pointer is used a few lines below.
    fSorguCikisTipi = dataSet ? dtHariciDataSet : cikisTipi;
    switch (fSorguCikisTipi) {
    case dtDataSet:
        fDataSet = std::make_unique<TVeriKumesi>(d);
        fDataSet->UpdateTransaction = d ? d->DefaultUpdateTransaction() : nullptr;
        break;
    case dtQuery:
        fQuery = std::make_unique<TSorgu>(d);
        break;
    case dtHariciDataSet:
        fHariciDataSet = dataSet;
        // A data set that already has a database keeps it, even if it is another one than that of
        // the design.
        if (!fHariciDataSet->Database())
            fHariciDataSet->SetDatabase(d);
        if (fHariciDataSet->Active())
            fHariciDataSet->Close();
        // With serbestSQL the caller's own statement in the data set is kept and can be run or
        // extended as it is.
        if (!serbestSQL)
            fHariciDataSet->SelectSQL.clear();
        break;
    }
}

// Rolls back what is still open in the two private transactions, so changes made in them have to
// be committed before the object goes away. Database errors are only logged, because an exception
// leaving a destructor would end the program.
TOzelSorguCalistir::~TOzelSorguCalistir()
{
    try {
        Close();
        for (TTransaction *t : {fTransaction_Okuma.get(), fTransaction_OkumaYazma.get()})
            if (t && t->Active())
                t->Rollback();
    } catch (const TVeritabaniHatasi &e) {
        qCWarning(lcDatabase) << "sorgu kapatılamadı:" << e.Mesaj();
    }
    // the external data set is the caller's; its transaction may be one of ours
    if (fHariciDataSet && (fHariciDataSet->Transaction() == fTransaction_Okuma.get() ||
                           fHariciDataSet->Transaction() == fTransaction_OkumaYazma.get()))
        fHariciDataSet->SetTransaction(nullptr);
    // Without this the caller's data set would keep a pointer to a transaction that is destroyed
    // together with this object. It also means that the data set has to outlive the object.
    if (fHariciDataSet && (fHariciDataSet->UpdateTransaction == fTransaction_OkumaYazma.get()))
        fHariciDataSet->UpdateTransaction = nullptr;
}

// Null for dtQuery, which is why the methods below test for that type before they use the result.
TVeriKumesi *TOzelSorguCalistir::DataSet() const
{
    return fSorguCikisTipi == dtHariciDataSet ? fHariciDataSet : fDataSet.get();
}

TVeritabani *TOzelSorguCalistir::Veritabani() const
{
    return fTasarim ? fTasarim->DefaultDatabase : nullptr;
}

// Gives the live list, not a copy, so lines can be changed directly. For the data set types it is
// SelectSQL even when the text is an INSERT, UPDATE or DELETE.
QStringList &TOzelSorguCalistir::SQL()
{
    if (fSorguCikisTipi == dtQuery)
        return fQuery->SQL();
    return DataSet()->SelectSQL;
}

void TOzelSorguCalistir::Temizle()
{
    SQL().clear();
}

void TOzelSorguCalistir::Ekle(const QString &metin)
{
    SQL() << metin;
}

void TOzelSorguCalistir::ArayaEkle(int satirNo, const QString &metin)
{
    // Positions out of range are pulled to the nearest end: with 3 lines, 10 appends and -1
    // inserts at the top. Cikart ignores such positions instead.
    SQL().insert(qBound(0, satirNo, int(SQL().size())), metin);
}

void TOzelSorguCalistir::Cikart(int satirNo)
{
    if (satirNo >= 0 && satirNo < SQL().size())
        SQL().removeAt(satirNo);
}

int TOzelSorguCalistir::SatirSayisi()
{
    return int(SQL().size());
}

TBooleanTipi TOzelSorguCalistir::BooleanTipi() const
{
    return fTasarim ? fTasarim->BooleanTipi : btInteger;
}

// --- statement building ------------------------------------------------------------------------------------------

void TOzelSorguCalistir::Select(const QString &tabloAdi, const QStringList &alanlar, bool ciftKayitlariTemizle)
{
    sqlHazirla(tabloAdi, skSelect, alanlar, ciftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(const QString &tabloAdi, bool ciftKayitlariTemizle)
{
    sqlHazirla(tabloAdi, skSelect, {}, ciftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(const QStringList &alanlar, bool ciftKayitlariTemizle)
{
    sqlHazirla(fTabloAdi, skSelect, alanlar, ciftKayitlariTemizle);
}
// The condition on SILINDI goes in behind the finished SELECT, so a WHERE is already present
// afterwards and further conditions join it through KriterEkle.
void TOzelSorguCalistir::Select(bool silinmeyenKayitlar, const QString &tabloAdi, const QStringList &alanlar,
                                bool ciftKayitlariTemizle)
{
    Select(tabloAdi, alanlar, ciftKayitlariTemizle);
    if (silinmeyenKayitlar) {
        // Has to come before ParametreEkle, which skips any parameter whose name does not occur in
        // the text.
        KriterEkle("SILINDI=:SILINDI", sopAND);
        ParametreEkle("SILINDI", ptBoolean, false);
    }
}
void TOzelSorguCalistir::Select(bool silinmeyenKayitlar, const QString &tabloAdi, bool ciftKayitlariTemizle)
{
    Select(silinmeyenKayitlar, tabloAdi, QStringList(), ciftKayitlariTemizle);
}
void TOzelSorguCalistir::Select(bool silinmeyenKayitlar, const QStringList &alanlar, bool ciftKayitlariTemizle)
{
    Select(silinmeyenKayitlar, fTabloAdi, alanlar, ciftKayitlariTemizle);
}
void TOzelSorguCalistir::Insert(const QString &tabloAdi, const QStringList &alanlar)
{
    sqlHazirla(tabloAdi, skInsert, alanlar, false);
}
void TOzelSorguCalistir::Insert(const QString &tabloAdi)
{
    sqlHazirla(tabloAdi, skInsert, {}, false);
}
void TOzelSorguCalistir::Insert(const QStringList &alanlar)
{
    sqlHazirla(fTabloAdi, skInsert, alanlar, false);
}
void TOzelSorguCalistir::Update(const QString &tabloAdi, const QStringList &alanlar)
{
    sqlHazirla(tabloAdi, skUpdate, alanlar, false);
}
void TOzelSorguCalistir::Update(const QString &tabloAdi)
{
    sqlHazirla(tabloAdi, skUpdate, {}, false);
}
void TOzelSorguCalistir::Update(const QStringList &alanlar)
{
    sqlHazirla(fTabloAdi, skUpdate, alanlar, false);
}
void TOzelSorguCalistir::Delete(const QString &tabloAdi)
{
    sqlHazirla(tabloAdi, skDelete, {}, false);
}

// All the Select, Insert, Update and Delete forms end here. It replaces the whole text, so joins
// and conditions of an earlier statement are gone. An empty table name falls back to the one given
// to the constructor; if that is empty too, a message appears but the building goes on.
void TOzelSorguCalistir::sqlHazirla(const QString &tabloAdi, TSqlKind kind, const QStringList &alanlar,
                                    bool ciftKayitlariTemizle)
{
    QString tablo = tabloAdi.isEmpty() ? fTabloAdi : tabloAdi;
    if (tablo.isEmpty())
        VeritabaniMesajiGoster("SorguCalistir: Tablo adı belirtilmedi !");
    QStringList cikti;
    SorguHazirla(tablo, kind, cikti, alanlar, false, false, ciftKayitlariTemizle);
    SQL() = cikti;
    // Only a SELECT in a data set can be edited in place, so only then are the statements for
    // writing changes back prepared.
    if (kind == skSelect && fSorguCikisTipi != dtQuery)
        SQLOlustur();
}

// Writes the statement as a list of lines into sqlCiktisi and leaves SQL() alone. Columns and keys
// are read from the catalog only while the database is connected; without a connection, dialect 3
// is assumed and an INSERT or UPDATE gets just the fields that were passed.
void TOzelSorguCalistir::SorguHazirla(const QString &tabloAdi, TSqlKind sqlKind, QStringList &sqlCiktisi,
                                      const QStringList &alanlar, bool isSP, bool selectIcinOlustur,
                                      bool ciftKayitlariTemizle)
{
    Q_UNUSED(selectIcinOlustur);
    // A new statement has no WHERE yet, and KriterEkle relies on this flag when it adds the first
    // condition.
    fWhr = false;
    TVeritabani *d = Veritabani();
    const int dialect = d && d->Connected() ? d->VeritabaniDialect() : 3;
    // Only the first table counts for columns and keys, without its alias: FIS F, CARI C gives
    // FIS. The full text still goes into the FROM line.
    const QString anaTablo = tabloAdi.split(',').value(0).trimmed().split(QRegularExpression("\\s+")).value(0);
    const QString tablo = TanimlayiciYaz(anaTablo, dialect);

    // columns of the main table (or parameters of a procedure, outputs first) in their order
    QStringList sutunlar;
    // In the catalog, parameter type 1 marks an output and 0 an input, hence the descending order
    // that puts outputs first. The query for tables returns a constant 0 in that place, so this
    // stays false for them.
    bool ciktisiVar = false;
    if (d && d->Connected() && !anaTablo.isEmpty()) {
        TSorgu s(d, d->DefaultTransaction());
        if (isSP)
            s.SetSQL("SELECT TRIM(RDB$PARAMETER_NAME), RDB$PARAMETER_TYPE FROM RDB$PROCEDURE_PARAMETERS "
                     "WHERE RDB$PROCEDURE_NAME = :AD ORDER BY RDB$PARAMETER_TYPE DESC, RDB$PARAMETER_NUMBER");
        else
            s.SetSQL("SELECT TRIM(RF.RDB$FIELD_NAME), 0 FROM RDB$RELATION_FIELDS RF "
                     "WHERE RF.RDB$RELATION_NAME = :AD ORDER BY RF.RDB$FIELD_POSITION");
        s.ParamByName("AD").SetValue(katalogAdi(anaTablo));
        s.ExecQuery();
        for (; !s.Eof(); s.Next()) {
            sutunlar << s.Value(0).toString();
            ciktisiVar = ciktisiVar || s.Value(1).toInt() == 1;
        }
    }
    QStringList anahtarlar;
    if (!isSP && (sqlKind == skUpdate || sqlKind == skDelete) && d && d->Connected() && !anaTablo.isEmpty())
        anahtarlar = BirincilAnahtarAlanlari(d, anaTablo);

    QStringList satirlar;
    // A procedure with outputs can be read like a table, so it gets EXECUTE PROCEDURE only on
    // explicit request; one without outputs has nothing to select and always gets it.
    const bool prosedurCalistir = isSP && (!ciktisiVar || sqlKind == skExecuteProc);
    if (prosedurCalistir)
        satirlar << "EXECUTE PROCEDURE " + tablo;
    else if (sqlKind == skSelect) {
        satirlar << "SELECT";
        if (ciftKayitlariTemizle)
            satirlar << "DISTINCT";
    } else if (sqlKind == skUpdate)
        satirlar << "UPDATE " + tablo + " SET";
    else if (sqlKind == skInsert)
        satirlar << "INSERT INTO " + tablo + " (";
    else if (sqlKind == skDelete)
        satirlar << "DELETE FROM " + tablo;

    QStringList alanSatirlari;
    // Without a field list a SELECT takes the star and the other kinds take every column found in
    // the catalog.
    const QStringList kullanilan = !alanlar.isEmpty() ? alanlar : (sqlKind == skSelect ? QStringList{"*"} : sutunlar);
    if (sqlKind != skDelete || prosedurCalistir) {
        for (const QString &alan : kullanilan) {
            if (sqlKind == skUpdate && !prosedurCalistir) {
                const QString a = TanimlayiciYaz(alan, dialect);
                // The column is written as an identifier, while the parameter takes the catalog
                // form without quotes. The field ORDER gives "ORDER"=:ORDER, with a trailing comma
                // that is cut from the last line later.
                alanSatirlari << "    " + a + "=:" + katalogAdi(alan) + ",";
            } else
                alanSatirlari << "    " + alan + ",";
        }
        // Extra columns are added only next to an explicit field list, not next to a star. They
        // must be registered with OzelAlanEkle before Select, and they stay registered, so a later
        // Select with a field list on the same object carries them again.
        if (sqlKind == skSelect && !alanlar.isEmpty())
            for (const QString &ozel : std::as_const(fOzelAlanlar))
                alanSatirlari << "    " + ozel + ",";
    }
    auto sonVirguluKaldir = [](QStringList &l) {
        if (!l.isEmpty() && l.last().endsWith(','))
            l.last().chop(1);
    };
    // Joins the key columns with AND, one per line: a key of FIS_NO and SIRA gives FIS_NO=:FIS_NO
    // AND, then SIRA=:SIRA. All columns take the place of a missing key.
    auto anahtarKosullari = [&](QStringList &l) {
        const QStringList kosulAlanlari = !anahtarlar.isEmpty() ? anahtarlar : sutunlar;
        for (int i = 0; i < kosulAlanlari.size(); ++i)
            l << "    " + TanimlayiciYaz(kosulAlanlari.at(i), dialect) + "=:" + kosulAlanlari.at(i) +
                     (i + 1 < kosulAlanlari.size() ? " AND " : "");
    };

    if (prosedurCalistir) {
        sonVirguluKaldir(alanSatirlari);
        satirlar << alanSatirlari;
    } else if (sqlKind == skSelect) {
        sonVirguluKaldir(alanSatirlari);
        satirlar << alanSatirlari << "FROM"
                 << "    " + tabloMetniYaz(tabloAdi, dialect) + " ";
    } else if (sqlKind == skUpdate) {
        sonVirguluKaldir(alanSatirlari);
        satirlar << alanSatirlari << "WHERE";
        if (!anahtarlar.isEmpty())
            anahtarKosullari(satirlar);
        else
            anahtarKosullari(satirlar); // without a key every column becomes a condition
    } else if (sqlKind == skInsert) {
        // The comma has to go before the lines are reused for the values, since each value line
        // takes over the ending of its column line: KOD, and ADI become :KOD, and :ADI.
        sonVirguluKaldir(alanSatirlari);
        satirlar << alanSatirlari << ") VALUES (";
        for (const QString &s : std::as_const(alanSatirlari))
            satirlar << "    :" + s.trimmed();
        satirlar << ")";
    } else if (sqlKind == skDelete) {
        satirlar << "WHERE";
        if (!anahtarlar.isEmpty())
            anahtarKosullari(satirlar);
    }
    sqlCiktisi.clear();
    for (QString s : std::as_const(satirlar)) {
        // Drops blank lines, so line numbers in the result need not match the order of the pieces
        // above.
        if (s.trimmed().isEmpty())
            continue;
        sqlCiktisi << s.replace("\"*\"", "*");
    }
}

// Prepares the statements that write edits of a data set back. The object's own data set always
// gets them; the caller's gets them only when fSadeceSelect is off. The key columns found are kept
// and handed in again the next time.
void TOzelSorguCalistir::SQLOlustur()
{
    if (fSorguCikisTipi == dtQuery) {
        VeritabaniMesajiGoster("Query içinde birden fazla sorgu oluşturulamaz.");
        return;
    }
    if (fSorguCikisTipi == dtDataSet || !fSadeceSelect)
        fBirincilAnahtar = DegistirmeSQLleriniOlustur(fTabloAdi, DataSet(), DataSet()->SelectSQL, fBirincilAnahtar);
}

// Appends one LEFT JOIN line at the end of the text, so it belongs after Select and before the
// first condition. With ozelKosul the two field names are ignored. FIS, CARI, CARI_KOD, KOD and
// the new name C give LEFT JOIN CARI AS C  ON C.KOD=FIS.CARI_KOD; without a new name the table's
// own name takes the place of C. Names are written exactly as passed, without added quotes.
void TOzelSorguCalistir::EkleJoin(const QString &anaTablo, const QString &eklenecekTablo, const QString &anaTabloAlani,
                                  const QString &eklenecekTabloAlani, const QString &eklenecekTabloYeniAdi,
                                  const QString &ozelKosul)
{
    const QString &e = eklenecekTablo, &a = eklenecekTabloYeniAdi, &k = ozelKosul;
    QString satir;
    if (!k.isEmpty() && !a.isEmpty())
        satir = "LEFT JOIN " + e + " AS " + a + " ON " + k;
    else if (!k.isEmpty())
        satir = "LEFT JOIN " + e + " ON " + k;
    else if (!a.isEmpty())
        satir = "LEFT JOIN " + e + " AS " + a + "  ON " + a + "." + eklenecekTabloAlani + "=" + anaTablo + "." +
                anaTabloAlani;
    else
        satir = "LEFT JOIN " + e + " ON " + e + "." + eklenecekTabloAlani + "=" + anaTablo + "." + anaTabloAlani;
    Ekle(satir);
}

// fWhr goes along because it records across calls whether the text already has its WHERE;
// SorguHazirla resets it for each new statement.
void TOzelSorguCalistir::KriterEkle(const QString &metin, TSqlOperator oprtr)
{
    WhereKosuluEkle(SQL(), fWhr, metin, oprtr);
}

// The condition lets callers list optional columns in one chain of calls. Has an effect only on a
// Select that follows.
void TOzelSorguCalistir::OzelAlanEkle(const QString &alanAdi, const QString &asAlanAdi, bool kosul)
{
    if (kosul)
        fOzelAlanlar << alanAdi + " AS " + asAlanAdi;
}

// --- parameters ----------------------------------------------------------------------------------------------------

TParametre &TOzelSorguCalistir::ParamByName(const QString &alanAdi)
{
    QString ad = alanAdi;
    // Accepts the name with or without its colon, so :KOD and KOD reach the same parameter.
    if (ad.startsWith(':'))
        ad.remove(0, 1);
    if (fSorguCikisTipi == dtQuery)
        return fQuery->ParamByName(ad);
    return DataSet()->ParamByName(ad);
}

// Sets a value after converting it to the given type. A parameter that the statement does not
// contain is skipped silently, so callers can set values for conditions they may not have added.
// The text must therefore be complete before this is called.
void TOzelSorguCalistir::ParametreEkle(const QString &parametreAdi, TSqlParametreTuru veriTuru, const QVariant &deger)
{
    if (!SQL().join('\n').toLower().contains(":" + parametreAdi.toLower()))
        return;
    TParametre *p = nullptr;
    if (fSorguCikisTipi == dtQuery)
        p = fQuery->ParametreBul(parametreAdi);
    else {
        DataSet()->Params();
        p = DataSet()->Sorgu().ParametreBul(parametreAdi);
    }
    if (!p)
        return; // the name occurs only as the beginning of a longer one
    // Null input does not become NULL for text, numbers and booleans but an empty string, 0 or
    // false; ptVariant passes the value on as it is, and is the way to store NULL in such a
    // column.
    switch (veriTuru) {
    case ptString:
    case ptMemo:
        p->SetValue(deger.isNull() ? QString() : deger.toString());
        break;
    case ptSmallint:
    case ptInteger:
    case ptWord:
    case ptAutoInc:
        p->SetValue(deger.isNull() ? 0 : deger.toInt());
        break;
    case ptBoolean:
        // The same logical value is stored as T or F, or as 1 or 0, depending on how the design
        // says the database keeps its booleans.
        if (BooleanTipi() == btString)
            p->SetValue(MantiksalDegerOku(deger) ? QStringLiteral("T") : QStringLiteral("F"));
        else
            p->SetValue(MantiksalDegerOku(deger) ? 1 : 0);
        break;
    case ptFloat:
    case ptDouble:
        p->SetValue(deger.isNull() ? 0.0 : deger.toDouble());
        break;
    case ptCurrency:
    case ptSmallCurrency:
        // A value that is already Currency is passed on as it is, without a detour through double
        // that could cost exact decimals.
        p->SetValue(QVariant::fromValue(deger.metaType().id() == qMetaTypeId<Currency>()
                                            ? deger.value<Currency>()
                                            : Currency::Ondalikli(deger.isNull() ? 0.0 : deger.toDouble())));
        break;
    case ptDate: {
        QDate t = deger.toDate();
        // An empty or invalid date is stored as 30.12.1899, day zero of the Delphi date type, and
        // not as NULL; queries that look for missing dates have to compare with that day.
        if (deger.isNull() || !t.isValid())
            t = QDate(1899, 12, 30);
        p->SetValue(t);
        break;
    }
    // An empty time or time stamp is stored as NULL: the server refuses the value of an invalid one.
    case ptTime:
        p->SetValue(deger.toTime().isValid() ? QVariant(deger.toTime()) : QVariant());
        break;
    case ptDateTime:
        p->SetValue(deger.toDateTime().isValid() ? QVariant(deger.toDateTime()) : QVariant());
        break;
    case ptVariant:
        p->SetValue(deger);
        break;
    }
}

// Reads a result column by name. For a query it falls back to the parameter of that name when the
// query is not open or has no such column, and gives an invalid QVariant when neither exists.
QVariant TOzelSorguCalistir::Deger(const QString &alanAdi)
{
    if (fSorguCikisTipi == dtQuery) {
        if (fQuery->Open() && fQuery->FieldIndex(alanAdi) >= 0)
            return fQuery->FieldByName(alanAdi);
        TParametre *p = fQuery->ParametreBul(alanAdi);
        return p ? p->Value() : QVariant();
    }
    return DataSet()->FieldByName(alanAdi);
}

// --- transactions --------------------------------------------------------------------------------------------------

void TOzelSorguCalistir::transactionlariSec()
{
    TVeritabani *d = Veritabani();
    if (!d)
        throw TVeritabaniHatasi("Hata - SorguCalistir : Veri Tasarımına Default database tanımlanmamış.");
    TTransaction *R = fTransaction_Okuma.get();
    TTransaction *RW = fTransaction_OkumaYazma.get();
    TTransaction *okuma = d->DefaultTransaction();
    TTransaction *yazma = d->DefaultUpdateTransaction();
    const bool yazan = yazanMi();
    TTransaction *secilen = nullptr;
    switch (fTransactionTipi) {
    // The default type splits by statement: INSERT, UPDATE and DELETE go to the database's update
    // transaction, everything else to its read transaction. Both are shared with the other users
    // of that database object.
    case ttVarsayilan:
        secilen = yazan ? yazma : okuma;
        break;
    case ttOkuma:
        secilen = R;
        break;
    case ttOkumaYazma:
        // The object's own data set reads in the shared read transaction even here; the private
        // one is used by a query, by the caller's data set or by a writing text.
        secilen = (fSorguCikisTipi == dtDataSet && !yazan) ? okuma : RW;
        break;
    }
    switch (fSorguCikisTipi) {
    case dtDataSet:
        fDataSet->SetTransaction(secilen);
        fDataSet->UpdateTransaction = yazma;
        break;
    case dtQuery:
        fQuery->Database = d;
        fQuery->Transaction = secilen;
        break;
    case dtHariciDataSet:
        // A transaction already set on the caller's data set is kept. This also holds for one set
        // here by an earlier run, so changing the transaction type afterwards has no effect on
        // that data set.
        if (!fHariciDataSet->Transaction()) {
            fHariciDataSet->SetTransaction(secilen);
            fHariciDataSet->UpdateTransaction = fTransactionTipi == ttOkumaYazma ? RW : yazma;
        }
        break;
    }
}

// Remembers the answer for the last text. A Qt list shares its data until it is changed, so an
// unedited text is recognised by one pointer comparison and only a real change leads to a new look
// at the first word.
bool TOzelSorguCalistir::yazanMi()
{
    // a list shared with the copy compares at once; equal lines are shared from then on
    const QStringList &sql = SQL();
    // Two empty lists can count as shared too, so an empty text is sent on to be judged afresh.
    if (sql.isSharedWith(fYazanMetin) && !sql.isEmpty())
        return fYazan;
    if (sql.isEmpty() || sql != fYazanMetin)
        fYazan = yazanKomutMu(sql);
    fYazanMetin = sql;
    return fYazan;
}

// Last step before a run, after SkipUygula, so that SonSQLMetni shows the paging words as well.
// Cleaning and joining are repeated only when the text changed since the last run.
void TOzelSorguCalistir::metniHazirla()
{
    QStringList &sql = SQL();
    if (sql.isEmpty() || !(sql.isSharedWith(fHazirMetin) || sql == fHazirMetin)) {
        BosParantezGruplariniTemizle(sql);
        fHazirMetinDuz = sql.join('\n');
    }
    // Copied after the cleaning, so that the next run compares with the cleaned lines; a copy
    // taken before would differ whenever something was removed, and the work would be done again.
    fHazirMetin = sql;
    SonSQLMetni = fHazirMetinDuz;
}

// The transaction that the commit and rollback methods act on. It follows the transaction type
// alone and not the statement, so ttVarsayilan gives the shared update transaction even after a
// SELECT.
TTransaction *TOzelSorguCalistir::commitTransaction() const
{
    TVeritabani *d = Veritabani();
    switch (fTransactionTipi) {
    case ttVarsayilan:
        return d ? d->DefaultUpdateTransaction() : nullptr;
    case ttOkuma:
        return fTransaction_Okuma.get();
    case ttOkumaYazma:
        return fTransaction_OkumaYazma.get();
    }
    return nullptr;
}

// Retaining makes the changes permanent but keeps the transaction going, so open results stay
// readable. With ttVarsayilan it also commits whatever other users of the shared update
// transaction have pending.
void TOzelSorguCalistir::CommitRetaining()
{
    if (TTransaction *t = commitTransaction())
        t->CommitRetaining();
}

void TOzelSorguCalistir::Commit(bool kapat)
{
    // With ttOkuma there is nothing to make permanent, so only the closing remains.
    if (fTransactionTipi != ttOkuma)
        if (TTransaction *t = commitTransaction())
            t->CommitRetaining();
    if (kapat)
        Close();
}

// With ttVarsayilan this undoes all uncommitted work in the shared update transaction, including
// work not done through this object. It also ends that transaction, unlike RollBackRetaining.
void TOzelSorguCalistir::RollBack()
{
    if (TTransaction *t = commitTransaction())
        t->Rollback();
}

void TOzelSorguCalistir::RollBackRetaining()
{
    if (TTransaction *t = commitTransaction())
        t->RollbackRetaining();
}

// --- running -------------------------------------------------------------------------------------------------------

void TOzelSorguCalistir::Open(bool sadeceSQLOlustur, bool thread)
{
    if (fSorguCikisTipi == dtDataSet) {
        VeritabaniMesajiGoster("Dataset üzerinde Open komutu kullanılamaz.");
        return;
    }
    if (fSorguCikisTipi == dtQuery) {
        VeritabaniMesajiGoster("Query üzerinde Open komutu kullanılamaz.");
        return;
    }
    transactionlariSec();
    SkipUygula(SQL(), fSkip);
    if (sadeceSQLOlustur)
        return;
    metniHazirla();
    TVeriKumesi *ds = fHariciDataSet;
    SQLIsParcacigindaCalistir("OpenThr", thread, [ds] { ds->Open(); });
    // Runs after the worker has been joined, so the data set is used by one thread at a time.
    ds->First();
}

// The counterpart of Open for the object's own data set and query. It does not commit: after a
// writing statement, Commit or CommitRetaining has to follow.
void TOzelSorguCalistir::Execute(bool thread)
{
    if (fSorguCikisTipi == dtHariciDataSet) {
        VeritabaniMesajiGoster("Harici DataSet üzerinde Execute komutu çalıştırılamaz.");
        return;
    }
    transactionlariSec();
    if (fSorguCikisTipi == dtDataSet) {
        fDataSet->Close();
        // Paging is applied to data sets only; the text of a query further down is run as written.
        SkipUygula(SQL(), fSkip);
        metniHazirla();
        TVeriKumesi *ds = fDataSet.get();
        SQLIsParcacigindaCalistir("ExOpThr", thread, [ds] { ds->Open(); });
        ds->First();
    } else {
        // The previous result has to be closed before the query is run again.
        fQuery->Close();
        metniHazirla();
        TSorgu *q = fQuery.get();
        SQLIsParcacigindaCalistir("ExecThr", thread, [q] { q->ExecQuery(); });
    }
}

// Runs the statement in the caller's data set on the calling thread, without paging. With commit
// it commits right away, retaining, and therefore before the data set is closed.
void TOzelSorguCalistir::Calistir(bool otomatikKapat, bool commit, bool otoGenerate)
{
    Q_UNUSED(otoGenerate);
    if (fSorguCikisTipi == dtDataSet) {
        VeritabaniMesajiGoster("Dataset üzerinde Çalıştır komutu kullanılamaz.");
        return;
    }
    if (fSorguCikisTipi == dtQuery) {
        VeritabaniMesajiGoster("Query üzerinde Çalıştır komutu kullanılamaz.");
        return;
    }
    transactionlariSec();
    // Matters only for a later SQLOlustur, for example through the next Select, which from then on
    // prepares the writing statements for the caller's data set too.
    fSadeceSelect = false;
    metniHazirla();
    fHariciDataSet->Open();
    fHariciDataSet->First();
    if (commit)
        CommitRetaining();
    if (otomatikKapat)
        fHariciDataSet->Close();
}

// Counts on the server by wrapping the current text as a subquery and taking the wrapping lines
// off again. Every column of the inner SELECT needs a name of its own, as the server demands of a
// derived table. Works with the caller's data set only; for the other types Open shows its message
// and the result is 0.
int TOzelSorguCalistir::KayitSayisiCek()
{
    ArayaEkle(0, "SELECT COUNT(*) AS SAYI FROM (");
    Ekle(")");
    int sayi = 0;
    try {
        Open(false, false);
        if (fSorguCikisTipi == dtHariciDataSet && fHariciDataSet->Active())
            sayi = fHariciDataSet->FieldByName("SAYI").toInt();
    } catch (...) {
        // The wrapping is removed on failure too; otherwise the next run of this object would
        // start from the counting statement.
        Close();
        Cikart(SatirSayisi() - 1);
        Cikart(0);
        throw;
    }
    Close();
    // Close() leaves the caller's data set open, so it is closed here; it has to be opened again
    // to show its rows.
    if (fSorguCikisTipi == dtHariciDataSet)
        fHariciDataSet->Close();
    Cikart(SatirSayisi() - 1);
    Cikart(0);
    return sayi;
}

// Closes only what the object owns. A data set of the caller stays open, here and in the
// destructor.
void TOzelSorguCalistir::Close()
{
    if (fSorguCikisTipi == dtDataSet && fDataSet)
        fDataSet->Close();
    else if (fSorguCikisTipi == dtQuery && fQuery)
        fQuery->Close();
}

// Always throws, so the callers need no return after it and never reach the null DataSet() of a
// query.
void TOzelSorguCalistir::sorguKindiHatasi(const char *islem) const
{
    throw TVeritabaniHatasi(QString::fromUtf8(islem));
}

// Moving through rows needs a data set. Here and in the methods below, a query is answered with an
// exception and not with a message as in Open, because a loop over Next and Eof could not go on
// sensibly.
void TOzelSorguCalistir::First()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde First Methodu Query çıkış tipinde kullanılamaz.");
    DataSet()->First();
}

void TOzelSorguCalistir::Last()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde Last Methodu Query çıkış tipinde kullanılamaz.");
    DataSet()->Last();
}

void TOzelSorguCalistir::Next()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde Next Methodu Query çıkış tipinde kullanılamaz.");
    DataSet()->Next();
}

void TOzelSorguCalistir::Prior()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde Prior Methodu Query çıkış tipinde kullanılamaz.");
    DataSet()->Prior();
}

bool TOzelSorguCalistir::Eof()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde Eof fonksiyonu Query çıkış tipinde kullanılamaz.");
    return DataSet()->Eof();
}

int TOzelSorguCalistir::RecNo()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde RecNo fonksiyonu Query çıkış tipinde kullanılamaz.");
    return DataSet()->RecNo();
}

int TOzelSorguCalistir::RecordCount()
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde RecordCount fonksiyonu Query çıkış tipinde kullanılamaz.");
    return DataSet()->RecordCount();
}

// Reads from the current row of the data set; for a query, Deger is the way to get a column.
QVariant TOzelSorguCalistir::FieldByName(const QString &alanAdi)
{
    if (fSorguCikisTipi == dtQuery)
        sorguKindiHatasi("SorguCalistir bileseninde FieldByName fonksiyonu Query çıkış tipinde kullanılamaz.");
    return DataSet()->FieldByName(alanAdi);
}
