#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/IletiAktarimi.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>
#include <ibase.h>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

void calistir(TVeritabani *v, const QString &sql)
{
    v->Calistir(sql, v->DefaultUpdateTransaction());
    v->DefaultUpdateTransaction()->CommitRetaining();
}

} // namespace

TEST(ParametreCozumu, NamesBecomePositionsOutsideQuotesAndComments)
{
    struct Durum
    {
        QString sql, metin;
        QStringList adlar;
    };
    const QList<Durum> durumlar = {
        {"SELECT * FROM T WHERE A=:A AND B=:b", "SELECT * FROM T WHERE A=? AND B=?", {"A", "B"}},
        {"UPDATE T SET X=:X WHERE X=:X", "UPDATE T SET X=? WHERE X=?", {"X", "X"}},
        {"SELECT ':A', \"C:D\" FROM T -- :E\nWHERE F=:F /* :G */",
         "SELECT ':A', \"C:D\" FROM T -- :E\nWHERE F=? /* :G */",
         {"F"}},
        {"SELECT 'it''s :X' FROM T WHERE Y = :Y_1", "SELECT 'it''s :X' FROM T WHERE Y = ?", {"Y_1"}},
        {"SELECT a: FROM T", "SELECT a: FROM T", {}},
    };
    for (const Durum &d : durumlar) {
        const TParametreCozumu c = ParametreleriCozumle(d.sql);
        EXPECT_EQ(c.Metin, d.metin) << d.sql.toStdString();
        EXPECT_EQ(c.Adlar, d.adlar) << d.sql.toStdString();
    }
    EXPECT_TRUE(ParametresizKomutMu("  /* x */ create procedure P as begin end"));
    EXPECT_TRUE(ParametresizKomutMu("RECREATE VIEW V AS SELECT 1 FROM RDB$DATABASE"));
    EXPECT_FALSE(ParametresizKomutMu("select :a from rdb$database"));
}

// A whole number for a money column becomes the amount, or the column's value error where the money type cannot
// hold it; it never wraps round into some other amount.
TEST(AlanTipineCevir, AWholeNumberForAMoneyColumnFitsOrIsRefused)
{
    TAlanBilgisi tutar;
    tutar.Ad = u"TUTAR"_s;
    tutar.Tip = SQL_INT64;
    tutar.Olcek = -4;
    const qint64 enBuyuk = std::numeric_limits<qint64>::max() / Currency::Olcek;
    struct Durum
    {
        QVariant deger;
        std::optional<qint64> ham; // none: refused
    };
    const Durum durumlar[] = {
        {QVariant(42), 420000},
        {QVariant(qlonglong(enBuyuk)), enBuyuk * Currency::Olcek},
        {QVariant(qlonglong(-enBuyuk)), -enBuyuk * Currency::Olcek},
        {QVariant(qlonglong(enBuyuk + 1)), std::nullopt},
        {QVariant(qlonglong(-enBuyuk - 1)), std::nullopt},
        {QVariant(qulonglong(std::numeric_limits<quint64>::max())), std::nullopt},
        {QVariant(1e300), std::nullopt},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.deger.toString().toStdString());
        if (d.ham)
            EXPECT_EQ(AlanTipineCevir(tutar, d.deger).value<Currency>(), Currency::HamDegerden(*d.ham));
        else
            EXPECT_THROW(AlanTipineCevir(tutar, d.deger), TVeritabaniHatasi);
    }
}

class FbVeritabani : public VeritabaniTesti
{
};

TEST_F(FbVeritabani, EveryValueKindRoundTrips)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE DEGERLER (ID INTEGER NOT NULL PRIMARY KEY, "
                "AD VARCHAR(40) CHARACTER SET WIN1254 COLLATE PXW_TURK, KISA SMALLINT, SAYI INTEGER, BUYUK BIGINT, "
                "TUTAR DECIMAL(18,4), ORAN DECIMAL(18,9), ONDALIK DOUBLE PRECISION, TARIH DATE, SAAT TIME, "
                "ZAMAN TIMESTAMP, NOTLAR BLOB SUB_TYPE TEXT CHARACTER SET WIN1254, RESIM BLOB SUB_TYPE 0, "
                "KIMLIK CHAR(16) CHARACTER SET OCTETS, KOD CHAR(10) CHARACTER SET WIN1254)");

    const QString turkce = QStringLiteral("Çiğdem Işık Şükrü Öğüt İİıı");
    const QByteArray resim("\x89PNG\r\n\x1a\n\0\x01\xff", 11);
    const QUuid kimlik = QUuid::createUuid();
    const QDateTime zaman(QDate(2026, 12, 27), QTime(13, 45, 12, 340));

    TSorgu ekle(v, v->DefaultUpdateTransaction());
    ekle.SetSQL("INSERT INTO DEGERLER VALUES (:ID, :AD, :KISA, :SAYI, :BUYUK, :TUTAR, :ORAN, :ONDALIK, :TARIH, "
                ":SAAT, :ZAMAN, :NOTLAR, :RESIM, :KIMLIK, :KOD)");
    ekle.ParamByName("ID").SetValue(1);
    ekle.ParamByName("AD").SetValue(turkce);
    ekle.ParamByName("KISA").SetValue(-32768);
    ekle.ParamByName("SAYI").SetValue(2147483647);
    ekle.ParamByName(":BUYUK").SetValue(qlonglong(9007199254740993LL)); // not representable as double
    ekle.ParamByName("TUTAR").SetValue(QVariant::fromValue(Currency::HamDegerden(1234567890123456789LL)));
    ekle.ParamByName("ORAN").SetValue(0.123456789);
    ekle.ParamByName("ONDALIK").SetValue(1.0 / 3.0);
    ekle.ParamByName("TARIH").SetValue(QDate(1899, 12, 30));
    ekle.ParamByName("SAAT").SetValue(QTime(23, 59, 58, 120));
    ekle.ParamByName("ZAMAN").SetValue(zaman);
    ekle.ParamByName("NOTLAR").SetValue(turkce.repeated(5000)); // more than one blob segment
    ekle.ParamByName("RESIM").SetValue(resim);
    ekle.ParamByName("KIMLIK").SetValue(kimlik);
    ekle.ParamByName("KOD").SetValue(QStringLiteral("ŞİŞ"));
    ekle.ExecQuery();
    EXPECT_EQ(ekle.RowsAffected(), 1);

    // A row of nulls: every kind reads back as null.
    TSorgu bos(v, v->DefaultUpdateTransaction());
    bos.SetSQL("INSERT INTO DEGERLER (ID, AD, BUYUK, TUTAR, TARIH, NOTLAR, KIMLIK) "
               "VALUES (2, :AD, :BUYUK, :TUTAR, :TARIH, :NOTLAR, :KIMLIK)");
    for (TParametre &p : bos.Params())
        p.Clear();
    bos.ExecQuery();
    v->DefaultUpdateTransaction()->CommitRetaining();

    TSorgu oku(v, v->DefaultTransaction());
    oku.SetSQL("SELECT * FROM DEGERLER ORDER BY ID");
    oku.ExecQuery();
    ASSERT_FALSE(oku.Eof());
    EXPECT_EQ(oku.FieldByName("AD").toString(), turkce);
    EXPECT_EQ(oku.FieldByName("KISA").toInt(), -32768);
    EXPECT_EQ(oku.FieldByName("SAYI").toInt(), 2147483647);
    EXPECT_EQ(oku.FieldByName("BUYUK").toLongLong(), 9007199254740993LL);
    EXPECT_EQ(oku.FieldByName("TUTAR").value<Currency>().Ham(), 1234567890123456789LL);
    EXPECT_DOUBLE_EQ(oku.FieldByName("ORAN").toDouble(), 0.123456789);
    EXPECT_DOUBLE_EQ(oku.FieldByName("ONDALIK").toDouble(), 1.0 / 3.0);
    EXPECT_EQ(oku.FieldByName("TARIH").toDate(), QDate(1899, 12, 30));
    EXPECT_EQ(oku.FieldByName("SAAT").toTime(), QTime(23, 59, 58, 120));
    EXPECT_EQ(oku.FieldByName("ZAMAN").toDateTime(), zaman);
    EXPECT_EQ(oku.FieldByName("NOTLAR").toString(), turkce.repeated(5000));
    EXPECT_EQ(oku.FieldByName("RESIM").toByteArray(), resim);
    EXPECT_EQ(oku.FieldByName("KIMLIK").toUuid(), kimlik);
    EXPECT_EQ(oku.FieldByName("KOD").toString(), QStringLiteral("ŞİŞ")); // CHAR padding trimmed
    ASSERT_TRUE(oku.Next());
    for (const char *alan : {"AD", "BUYUK", "TUTAR", "TARIH", "NOTLAR", "KIMLIK", "RESIM"})
        EXPECT_TRUE(oku.FieldByName(alan).isNull()) << alan;
    EXPECT_FALSE(oku.Next());
    EXPECT_TRUE(oku.Eof());
}

TEST_F(FbVeritabani, NameUsedTwiceBindsBothAndReturningGivesTheRow)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A INTEGER, B INTEGER)");
    TSorgu s(v, v->DefaultUpdateTransaction());
    s.SetSQL("INSERT INTO T (ID, A, B) VALUES (:ID, :X, :X * 2) RETURNING ID, B");
    EXPECT_EQ(s.ParamCount(), 2);
    s.ParamByName("id").SetValue(7);
    s.ParamByName("x").SetValue(21);
    s.ExecQuery();
    EXPECT_EQ(s.FieldByName("ID").toInt(), 7);
    EXPECT_EQ(s.FieldByName("B").toInt(), 42);
}

// One prepared statement run row after row: each row's values may be of other kinds, longer, or null than the
// last row's, and a row the server refuses leaves the next one unharmed.
TEST_F(FbVeritabani, ARepeatedStatementSendsEachRowAsItsValuesAre)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE TEKRAR (ID INTEGER NOT NULL PRIMARY KEY, TUTAR DECIMAL(18,4), "
                "AD VARCHAR(40) CHARACTER SET WIN1254, BUYUK BIGINT, TARIH DATE)");
    struct Satir
    {
        QVariant tutar, ad, buyuk, tarih;
        QVariant tutarOkunan, adOkunan, buyukOkunan;
    };
    const QString uzun = QStringLiteral("Çok uzun bir satır adı: ĞÜŞİÖÇ ğüşıöç 12");
    const QList<Satir> satirlar = {
        {QVariant::fromValue(Currency::HamDegerden(125000)), QStringLiteral("kısa"), 5, QDate(2019, 1, 2),
         QVariant::fromValue(Currency::HamDegerden(125000)), QStringLiteral("kısa"), qlonglong(5)},
        {qlonglong(7), uzun, QVariant(), QStringLiteral("2019-03-04"), QVariant::fromValue(Currency::Tamsayi(7)), uzun,
         QVariant()},
        {QVariant(), QVariant(), qlonglong(9007199254740993LL), QVariant(), QVariant(), QVariant(),
         qlonglong(9007199254740993LL)},
        {1.25, QString(), QStringLiteral("42"), QDate(2020, 2, 29), QVariant::fromValue(Currency::HamDegerden(12500)),
         QString(), qlonglong(42)},
        {QVariant::fromValue(Currency::HamDegerden(-1)), QStringLiteral("x"), 1, QDate(2021, 5, 6),
         QVariant::fromValue(Currency::HamDegerden(-1)), QStringLiteral("x"), qlonglong(1)},
    };
    TSorgu ekle(v, v->DefaultUpdateTransaction());
    ekle.SetSQL("INSERT INTO TEKRAR (ID, TUTAR, AD, BUYUK, TARIH) VALUES (:ID, :TUTAR, :AD, :BUYUK, :TARIH)");
    for (int i = 0; i < satirlar.size(); ++i) {
        const Satir &s = satirlar.at(i);
        ekle.ParamByName("ID").SetValue(i + 1);
        ekle.ParamByName("TUTAR").SetValue(s.tutar);
        ekle.ParamByName("AD").SetValue(s.ad);
        ekle.ParamByName("BUYUK").SetValue(s.buyuk);
        ekle.ParamByName("TARIH").SetValue(s.tarih);
        ekle.ExecQuery();
        EXPECT_EQ(ekle.RowsAffected(), 1) << i;
        if (i == 1) {
            // longer than the column: refused, and the statement still works for the rows after it
            ekle.ParamByName("ID").SetValue(100);
            ekle.ParamByName("AD").SetValue(uzun + uzun);
            EXPECT_THROW(ekle.ExecQuery(), TVeritabaniHatasi);
        }
    }
    TSorgu oku(v, v->DefaultUpdateTransaction());
    oku.SetSQL("SELECT ID, TUTAR, AD, BUYUK, TARIH FROM TEKRAR ORDER BY ID");
    oku.ExecQuery();
    int n = 0;
    for (; !oku.Eof(); oku.Next(), ++n) {
        ASSERT_LT(n, satirlar.size());
        const Satir &s = satirlar.at(n);
        EXPECT_EQ(oku.Value(0).toInt(), n + 1);
        EXPECT_EQ(oku.Value(1), s.tutarOkunan) << n;
        EXPECT_EQ(oku.Value(2), s.adOkunan) << n;
        EXPECT_EQ(oku.Value(3), s.buyukOkunan) << n;
        EXPECT_EQ(oku.Value(4).isNull(), s.tarih.isNull()) << n;
    }
    EXPECT_EQ(n, satirlar.size());

    // the count of changed rows belongs to the last execution
    TSorgu degistir(v, v->DefaultUpdateTransaction());
    degistir.SetSQL("UPDATE TEKRAR SET AD = :AD WHERE ID <= :SON");
    degistir.ParamByName("AD").SetValue(QStringLiteral("yeni"));
    degistir.ParamByName("SON").SetValue(3);
    degistir.ExecQuery();
    degistir.ParamByName("SON").SetValue(0);
    degistir.ExecQuery();
    EXPECT_EQ(degistir.RowsAffected(), 0);
    degistir.ParamByName("SON").SetValue(2);
    degistir.ExecQuery();
    EXPECT_EQ(degistir.RowsAffected(), 2);
}

namespace {

// Rows of every kind the data set keeps: what row i holds, nulls spread over the columns (every column of every
// seventh row).
constexpr const char *kHerTur =
    "CREATE TABLE HER_TUR (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40) CHARACTER SET WIN1254 COLLATE PXW_TURK, "
    "KOD CHAR(10) CHARACTER SET WIN1254, KISA SMALLINT, BUYUK BIGINT, TUTAR DECIMAL(18,4), KUCUK_TUTAR NUMERIC(9,4), "
    "ORAN DECIMAL(18,9), YUZDE NUMERIC(4,2), ONDALIK DOUBLE PRECISION, KAYAN FLOAT, TARIH DATE, SAAT TIME, "
    "ZAMAN TIMESTAMP, EVET BOOLEAN, KIMLIK CHAR(16) CHARACTER SET OCTETS, HAM VARCHAR(8) CHARACTER SET OCTETS, "
    "NOTLAR BLOB SUB_TYPE TEXT CHARACTER SET WIN1254, RESIM BLOB SUB_TYPE 0, UZUN VARCHAR(400) CHARACTER SET UTF8)";

QVector<QVariant> herTurSatiri(int i)
{
    static const QList<QDate> uclar = {QDate(1, 1, 1),      QDate(9999, 12, 31), QDate(1899, 12, 30),
                                       QDate(1858, 11, 17), QDate(1582, 10, 15), QDate(2000, 2, 29),
                                       QDate(1900, 3, 1)};
    const QDate tarih = i < uclar.size() ? uclar.at(i) : QDate(1, 1, 1).addDays(qint64(i) * 1217 % 3652059);
    const QTime saat = QTime::fromMSecsSinceStartOfDay(int((qint64(i) * 7919333) % 86400000));
    QVector<QVariant> s = {
        i,
        i % 11 == 5 ? QString(u""_s) : u"Çağrı Işık Şükrü Öğüt İı %1"_s.arg(i),
        i % 11 == 6 ? QString(u""_s) : u"ŞİŞ%1"_s.arg(i % 1000),
        int(qint16((i * 37) % 65536 - 32768)),
        qlonglong(9007199254740993LL + i),
        QVariant::fromValue(
            Currency::HamDegerden(i == 1 ? 1234567890123456789LL : qint64(i) * 1234567891LL - 5000000000000LL)),
        QVariant::fromValue(Currency::HamDegerden(qint64(i) * 7919 % 2000000000 - 1000000000)),
        i / 8.0 - 100,
        (i % 100) / 4.0,
        1.0 / (i + 3),
        double(float(i) + 0.25f),
        tarih,
        saat,
        QDateTime(tarih.year() < 1900 ? QDate(2026, 12, 27) : tarih, saat),
        i % 2 == 0,
        QUuid(uint(i), 2, 3, 4, 5, 6, 7, 8, 9, 10, 11),
        QByteArray("\0\xff", 2) + QByteArray::number(i % 100000),
        i % 500 == 1 ? u"Uzun not ğüşiöç "_s.repeated(3000) : u"Not %1"_s.arg(i),
        QByteArray("\x89PNG\r\n\x1a\n\0", 9) + QByteArray::number(i),
        i % 3 == 0 ? u"ğ"_s.repeated(150 + i % 50) : u"kısa %1"_s.arg(i),
    };
    for (int c = 1; c < s.size(); ++c)
        if (i % 7 == 3 || (i + c) % 13 == 0)
            s[c] = QVariant();
    return s;
}

// The same kind and the same value (null only equals null).
bool ayniDeger(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.metaType() == b.metaType() && a == b;
}

// The first differences between the rows the data set holds and the expected ones, for the failure message.
QStringList farklar(const TVeriKumesi &k, const QList<QVector<QVariant>> &beklenen)
{
    QStringList f;
    if (k.RecordCount() != beklenen.size())
        f << u"%1 rows instead of %2"_s.arg(k.RecordCount()).arg(beklenen.size());
    for (int r = 0; r < qMin(k.RecordCount(), int(beklenen.size())) && f.size() < 10; ++r) {
        const QVector<QVariant> satir = k.Satir(r);
        for (int c = 0; c < beklenen.at(r).size(); ++c)
            if (!ayniDeger(k.SatirDegeri(r, c), beklenen.at(r).at(c)) ||
                !ayniDeger(satir.value(c), beklenen.at(r).at(c)))
                f << u"row %1 %2: %3 instead of %4"_s.arg(r).arg(k.Alanlar().at(c).Ad, k.SatirDegeri(r, c).toString(),
                                                                 beklenen.at(r).at(c).toString());
    }
    return f;
}

} // namespace

// Rows kept in memory give back every value of every kind as it was read, through the row, the cell and the
// current-row accessors alike; editing a row in the middle, inserting and deleting leave the others as they were.
TEST_F(FbVeritabani, KeptRowsGiveBackEveryValueAndSurviveEdits)
{
    constexpr int n = 3000;
    TVeritabani *v = Baglanti();
    calistir(v, kHerTur);
    QList<QVector<QVariant>> beklenen;
    {
        TSorgu ekle(v, v->DefaultUpdateTransaction());
        ekle.SetSQL("INSERT INTO HER_TUR VALUES (:ID, :AD, :KOD, :KISA, :BUYUK, :TUTAR, :KUCUK_TUTAR, :ORAN, :YUZDE, "
                    ":ONDALIK, :KAYAN, :TARIH, :SAAT, :ZAMAN, :EVET, :KIMLIK, :HAM, :NOTLAR, :RESIM, :UZUN)");
        for (int i = 0; i < n; ++i) {
            const QVector<QVariant> s = herTurSatiri(i);
            for (int p = 0; p < s.size(); ++p)
                ekle.Params()[p].SetValue(s.at(p));
            ekle.ExecQuery();
            beklenen << s;
        }
        v->DefaultUpdateTransaction()->CommitRetaining();
    }

    TVeriKumesi k(v);
    k.SetTransaction(v->DefaultTransaction());
    k.SelectSQL << "SELECT * FROM HER_TUR ORDER BY ID";
    k.UpdateTableName = "HER_TUR";
    k.KeyFields = "ID";
    k.Open();
    k.FetchAll();
    EXPECT_EQ(farklar(k, beklenen), QStringList());
    // the current row reads the same, and the forward-only walk (the query's own row) gives the same values
    int yanlis = 0;
    for (k.SetRecNo(n / 2); !k.Eof(); k.Next())
        for (int c = 0; c < k.FieldCount(); ++c)
            yanlis += !ayniDeger(k.Value(c), beklenen.at(k.RecNo() - 1).at(c));
    EXPECT_EQ(yanlis, 0);
    {
        TVeriKumesi tek(v);
        tek.SetTransaction(v->DefaultTransaction());
        tek.TekYonlu = true;
        tek.SelectSQL = k.SelectSQL;
        tek.Open();
        int r = 0;
        for (yanlis = 0; !tek.Eof(); tek.Next(), ++r)
            for (int c = 0; c < tek.FieldCount(); ++c)
                yanlis += !ayniDeger(tek.Value(c), beklenen.at(r).at(c));
        EXPECT_EQ(r, n);
        EXPECT_EQ(yanlis, 0);
    }

    // a row in the middle changed: nulls become values and values nulls
    ASSERT_TRUE(k.SetRecNo(1501));
    const int orta = k.RecNo() - 1;
    k.Edit();
    const QVector<QVariant> eski = k.Satir(orta);
    const QDateTime zaman(QDate(2026, 12, 28), QTime(3, 4, 5, 600));
    const QList<std::pair<const char *, QVariant>> degisen = {
        {"AD", u"Değişti: Ilık ılgın İğde"_s},
        {"TUTAR", QVariant::fromValue(Currency::HamDegerden(-987654321))},
        {"TARIH", QDate(2027, 1, 1)},
        {"ZAMAN", zaman},
        {"KIMLIK", QUuid(7u, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7)},
        {"NOTLAR", QVariant()},
        {"UZUN", eski.at(k.FieldIndex("UZUN")).isNull() ? QVariant(u"artık dolu"_s) : QVariant()},
        {"KAYAN", 2.5},
    };
    for (const auto &[ad, deger] : degisen)
        k.SetFieldValue(ad, deger);
    EXPECT_TRUE(ayniDeger(k.FieldByName("ZAMAN"), zaman));
    k.Post();
    for (const auto &[ad, deger] : degisen)
        beklenen[orta][k.FieldIndex(ad)] = deger;
    EXPECT_EQ(farklar(k, beklenen), QStringList());

    // a row inserted before the thousandth, another row deleted
    ASSERT_TRUE(k.SetRecNo(1000));
    k.Insert();
    QVector<QVariant> yeni = herTurSatiri(n + 100);
    for (int c = 0; c < yeni.size(); ++c)
        k.SetValue(c, yeni.at(c));
    k.Post();
    beklenen.insert(999, yeni);
    ASSERT_TRUE(k.SetRecNo(2001));
    k.Delete();
    beklenen.removeAt(2000);
    EXPECT_EQ(farklar(k, beklenen), QStringList());
    // the edited row is what the table holds now; an edit cancelled leaves it so
    k.Edit();
    k.SetFieldValue("AD", u"vazgeçildi"_s);
    EXPECT_EQ(k.FieldByName("AD"), QVariant(u"vazgeçildi"_s));
    k.Cancel();
    EXPECT_EQ(farklar(k, beklenen), QStringList());
    v->DefaultUpdateTransaction()->CommitRetaining();
    TVeriKumesi yeniden(v);
    yeniden.SetTransaction(v->DefaultUpdateTransaction());
    yeniden.SelectSQL = k.SelectSQL;
    yeniden.Open();
    yeniden.FetchAll();
    QList<QVector<QVariant>> tabloda = beklenen; // in the order of the key
    std::stable_sort(tabloda.begin(), tabloda.end(), [](const QVector<QVariant> &a, const QVector<QVariant> &b) {
        return a.at(0).toInt() < b.at(0).toInt();
    });
    EXPECT_EQ(farklar(yeniden, tabloda), QStringList());

    // a value of another kind than the column reads (a UTC time) is kept as it was set when nothing reads the row
    // back after the post
    TVeriKumesi elle(v);
    elle.SetTransaction(v->DefaultTransaction());
    elle.SelectSQL << "SELECT ID, ZAMAN FROM HER_TUR ORDER BY ID";
    elle.UpdateSQL << "UPDATE HER_TUR SET ZAMAN = :ZAMAN WHERE ID = :OLD_ID";
    elle.Open();
    ASSERT_TRUE(elle.SetRecNo(2));
    elle.Edit();
    const QDateTime utc(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC);
    elle.SetFieldValue("ZAMAN", utc);
    elle.Post();
    EXPECT_EQ(elle.FieldByName("ZAMAN").toDateTime().timeSpec(), Qt::UTC);
    EXPECT_EQ(elle.FieldByName("ZAMAN").toDateTime(), utc);
    elle.Next();
    elle.Prior();
    EXPECT_EQ(elle.Satir(1).value(1).toDateTime().timeSpec(), Qt::UTC);
}

namespace {

// Whole numbers on both sides of the byte lengths a kept number takes, and the ends of each width.
QList<qint64> sinirSayilari()
{
    QList<qint64> l = {0, 1, -1, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min() + 1};
    for (int bit = 6; bit < 63; bit += 7)
        l << (qint64(1) << bit) - 1 << (qint64(1) << bit) << -(qint64(1) << bit) << -(qint64(1) << bit) - 1;
    l << 32767 << -32768 << std::numeric_limits<qint32>::max() << std::numeric_limits<qint32>::min();
    return l;
}

// Every row of the statement fetched into the set, editable in the table by its ID.
void tumunuAc(TVeriKumesi &k, TVeritabani *v, const QString &sql, const QString &tablo)
{
    k.SetTransaction(v->DefaultTransaction());
    k.SelectSQL = QStringList{sql};
    k.UpdateTableName = tablo;
    k.KeyFields = u"ID"_s;
    k.Open();
    k.FetchAll();
}

} // namespace

// A money text beyond the money type is the column's value error, on either side, not a wrapped amount stored.
TEST_F(FbVeritabani, AMoneyTextBeyondTheMoneyTypeIsRefused)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE SINIR (ID INTEGER NOT NULL PRIMARY KEY, TUTAR DECIMAL(18,4))");
    calistir(v, "INSERT INTO SINIR (ID, TUTAR) VALUES (1, 0)");
    TVeriKumesi k(v);
    tumunuAc(k, v, u"SELECT ID, TUTAR FROM SINIR"_s, u"SINIR"_s);
    k.Edit();
    k.SetFieldValue("TUTAR", u"922337203685477,5807"_s);
    for (const char *metin : {"922337203685477,5808", "-922337203685477,5808"}) {
        SCOPED_TRACE(metin);
        try {
            k.SetFieldValue("TUTAR", QString::fromLatin1(metin));
            ADD_FAILURE() << "taken";
        } catch (const TVeritabaniHatasi &h) {
            EXPECT_TRUE(h.Mesaj().contains(u"alanına yazılamaz"_s)) << h.Mesaj().toStdString();
        }
    }
    k.Post();
    TSorgu oku(v, v->DefaultUpdateTransaction());
    oku.SetSQL("SELECT TUTAR FROM SINIR");
    oku.ExecQuery();
    ASSERT_FALSE(oku.Eof());
    EXPECT_EQ(oku.Value(0), QVariant::fromValue(Currency::HamDegerden(std::numeric_limits<qint64>::max())));
}

// Numbers, money and dates are kept in as few bytes as they need: every length and end of range reads back as it
// was, whether the row came from the server or was posted by the program, with nulls between them.
TEST_F(FbVeritabani, KeptNumbersAndDatesReadBackAtEveryLength)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE SINIR (ID INTEGER NOT NULL PRIMARY KEY, K SMALLINT, I INTEGER, B BIGINT, "
                "P DECIMAL(18,4), N NUMERIC(9,2), D DATE, S VARCHAR(10))");
    const QList<qint64> sayilar = sinirSayilari();
    QList<qint64> kisa, tam, gun;
    for (const qint64 x : sayilar) {
        if (x == qint16(x))
            kisa << x;
        if (x == qint32(x))
            tam << x;
        // the days QDate and the server both hold: 1.1.1 to 31.12.9999 from 17.11.1858
        if (x >= -678575 && x <= 2973483)
            gun << x;
    }
    const QDate sifirGun(1858, 11, 17);
    const int n = int(sayilar.size()) * 2;
    QList<QVector<QVariant>> beklenen;
    {
        TSorgu ekle(v, v->DefaultUpdateTransaction());
        ekle.SetSQL("INSERT INTO SINIR VALUES (:ID, :K, :I, :B, :P, :N, :D, :S)");
        for (int i = 0; i < n; ++i) {
            QVector<QVariant> s = {i,
                                   int(kisa.at(i % kisa.size())),
                                   int(tam.at((i + 3) % tam.size())),
                                   qlonglong(sayilar.at(i % sayilar.size())),
                                   QVariant::fromValue(Currency::HamDegerden(sayilar.at((i + 7) % sayilar.size()))),
                                   double(tam.at(i % tam.size())) / 100,
                                   sifirGun.addDays(gun.at(i % gun.size())),
                                   u"s%1"_s.arg(i)};
            for (int c = 1; c < s.size(); ++c)
                if ((i + c) % 9 == 0)
                    s[c] = QVariant();
            for (int p = 0; p < s.size(); ++p)
                ekle.Params()[p].SetValue(s.at(p));
            ekle.ExecQuery();
            beklenen << s;
        }
        v->DefaultUpdateTransaction()->CommitRetaining();
    }
    TVeriKumesi k(v);
    tumunuAc(k, v, u"SELECT * FROM SINIR ORDER BY ID"_s, u"SINIR"_s);
    EXPECT_EQ(farklar(k, beklenen), QStringList());

    // each row posted again by the program with its numbers moved one row on, so every value is packed from the
    // program's side too, next to the others' nulls
    for (int r = 0; r < n; ++r) {
        ASSERT_TRUE(k.SetRecNo(r + 1));
        k.Edit();
        const QVector<QVariant> sonraki = beklenen.at((r + 1) % n);
        for (int c = 1; c < 7; ++c) {
            k.SetValue(c, sonraki.at(c));
            beklenen[r][c] = sonraki.at(c);
        }
        k.Post();
    }
    EXPECT_EQ(farklar(k, beklenen), QStringList());
}

// Many rows over several blocks: a row at the start grown far past its place (a long text, a blob larger than a
// block's share), rows shrunk to nulls, rows inserted and deleted inside the first block and across the later ones,
// all leave every other row as it was, and the table holds what the set shows.
TEST_F(FbVeritabani, KeptRowsAcrossBlocksSurviveGrowingShrinkingInsertsAndDeletes)
{
    constexpr int n = 60000;
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE COK (ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(8000) CHARACTER SET UTF8, "
                "SAYI BIGINT, TUTAR DECIMAL(18,4), TARIH DATE, NOTLAR BLOB SUB_TYPE TEXT CHARACTER SET UTF8)");
    auto satir = [](int i) {
        QVector<QVariant> s = {i,
                               u"Satır %1 ğüşıöç"_s.arg(i),
                               qlonglong(i) * 1000003 - 20000000000LL,
                               QVariant::fromValue(Currency::HamDegerden(qint64(i % 977) * 125)),
                               QDate(2020, 1, 1).addDays(i % 1500),
                               i % 10 == 0 ? QVariant(u"not %1"_s.arg(i)) : QVariant()};
        if (i % 13 == 4)
            s[1] = QVariant();
        if (i % 17 == 5)
            s[2] = QVariant();
        return s;
    };
    QList<QVector<QVariant>> beklenen;
    {
        TSorgu ekle(v, v->DefaultUpdateTransaction());
        ekle.SetSQL("INSERT INTO COK VALUES (:ID, :AD, :SAYI, :TUTAR, :TARIH, :NOTLAR)");
        for (int i = 0; i < n; ++i) {
            const QVector<QVariant> s = satir(i);
            for (int p = 0; p < s.size(); ++p)
                ekle.Params()[p].SetValue(s.at(p));
            ekle.ExecQuery();
            beklenen << s;
        }
        v->DefaultUpdateTransaction()->CommitRetaining();
    }
    TVeriKumesi k(v);
    tumunuAc(k, v, u"SELECT * FROM COK ORDER BY ID"_s, u"COK"_s);
    ASSERT_GT(k.TutulanBayt(), qint64(2) << 20) << "the rows should fill more than two blocks";
    EXPECT_EQ(farklar(k, beklenen), QStringList());

    struct Degisiklik
    {
        int satir; // from 0, in the set as it stands
        const char *alan;
        QVariant deger;
    };
    const QList<Degisiklik> degisiklikler = {
        {2, "AD", u"uzayan ş"_s.repeated(900)},
        {2, "NOTLAR", u"büyük blob "_s.repeated(30000)},
        {3, "AD", QVariant()},
        {3, "SAYI", QVariant()},
        {3, "TARIH", QVariant()},
        {4, "SAYI", qlonglong(std::numeric_limits<qint64>::min() + 1)},
        {20000, "AD", u"orta"_s},
        {20000, "NOTLAR", u"artık dolu"_s},
        {n - 1, "TUTAR", QVariant::fromValue(Currency::HamDegerden(-1))},
    };
    for (const Degisiklik &d : degisiklikler) {
        ASSERT_TRUE(k.SetRecNo(d.satir + 1));
        k.Edit();
        k.SetFieldValue(d.alan, d.deger);
        k.Post();
        beklenen[d.satir][k.FieldIndex(d.alan)] = d.deger;
    }
    EXPECT_EQ(farklar(k, beklenen), QStringList());
    // the grown row shrinks again
    ASSERT_TRUE(k.SetRecNo(3));
    k.Edit();
    k.SetFieldValue("NOTLAR", QVariant());
    k.Post();
    beklenen[2][5] = QVariant();

    // inserted before rows inside the first block and far on, deleted in the first block and at the end
    for (const int yer : {100, 101, 30000}) {
        ASSERT_TRUE(k.SetRecNo(yer + 1));
        k.Insert();
        const QVector<QVariant> yeni = satir(n + yer);
        for (int c = 0; c < yeni.size(); ++c)
            k.SetValue(c, yeni.at(c));
        k.Post();
        beklenen.insert(yer, yeni);
    }
    for (const int yer : {int(beklenen.size()) - 1, 50, 51, 25000}) {
        ASSERT_TRUE(k.SetRecNo(yer + 1));
        k.Delete();
        beklenen.removeAt(yer);
    }
    EXPECT_EQ(farklar(k, beklenen), QStringList());

    v->DefaultUpdateTransaction()->CommitRetaining();
    TVeriKumesi yeniden(v);
    yeniden.SetTransaction(v->DefaultUpdateTransaction());
    yeniden.SelectSQL = k.SelectSQL;
    yeniden.Open();
    yeniden.FetchAll();
    std::stable_sort(beklenen.begin(), beklenen.end(), [](const QVector<QVariant> &a, const QVector<QVariant> &b) {
        return a.at(0).toInt() < b.at(0).toInt();
    });
    EXPECT_EQ(farklar(yeniden, beklenen), QStringList());
}

TEST_F(FbVeritabani, CommitRetainingKeepsAnOpenResultSet)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY)");
    for (int i = 1; i <= 500; ++i)
        v->Calistir(QString("INSERT INTO T VALUES (%1)").arg(i), v->DefaultUpdateTransaction());
    v->DefaultUpdateTransaction()->CommitRetaining();

    TSorgu oku(v, v->DefaultUpdateTransaction());
    oku.SetSQL("SELECT ID FROM T ORDER BY ID");
    oku.ExecQuery();
    int sayac = 0;
    while (!oku.Eof()) {
        ++sayac;
        EXPECT_EQ(oku.Value(0).toInt(), sayac);
        // a write and a retaining commit in the middle of the fetch
        v->Calistir(QString("UPDATE T SET ID = ID WHERE ID = %1").arg(sayac), v->DefaultUpdateTransaction());
        v->DefaultUpdateTransaction()->CommitRetaining();
        oku.Next();
    }
    EXPECT_EQ(sayac, 500);
}

TEST_F(FbVeritabani, LockConflictBetweenTwoAttachmentsIsATypedError)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, A INTEGER)");
    calistir(v, "INSERT INTO T VALUES (1, 0)");

    auto ikinci = YeniBaglanti();
    v->Calistir("UPDATE T SET A = 1 WHERE ID = 1", v->DefaultUpdateTransaction());
    try {
        TSorgu s(ikinci.get(), ikinci->DefaultUpdateTransaction());
        s.SetSQL("UPDATE T SET A = 2 WHERE ID = :ID");
        s.ParamByName("ID").SetValue(1);
        s.ExecQuery();
        FAIL() << "no lock conflict";
    } catch (const TVeritabaniHatasi &e) {
        EXPECT_TRUE(e.KilitCakismasi()) << e.Mesaj().toStdString();
        EXPECT_NE(e.SQLCode(), 0);
        EXPECT_FALSE(e.GDSKodlari().isEmpty());
    }
}

// The start's attachment opened ahead is taken over by the next Connect of the same file and parameters, and closed
// unused by any other Connect or by OncedenAcilaniKapat: it never stands beside the connections that follow.
TEST_F(FbVeritabani, AnAttachmentOpenedAheadIsTakenOverOnlyWithTheSameParameters)
{
    // a connection of its own counts: the monitoring tables hold a snapshot per transaction
    const auto digerBaglantilar = [&] {
        auto sayan = YeniBaglanti();
        TSorgu s(sayan.get(), sayan->DefaultTransaction());
        s.SetSQL("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0 "
                 "AND MON$ATTACHMENT_ID <> CURRENT_CONNECTION");
        s.ExecQuery();
        return s.Value(0).toInt();
    };
    const auto baglanti = [&](const QString &dosya, bool tetikleyicisiz) {
        auto v = std::make_unique<TVeritabani>();
        v->DatabaseName = dosya;
        v->Sifre = TestSunucuParolasi();
        v->TetikleyicilerKapali = tetikleyicisiz;
        return v;
    };
    TVeritabani::SayaclariSifirla();

    TVeritabani::OncedenBaglan(*baglanti(BaglantiAdi(), false));
    auto ayni = baglanti(BaglantiAdi(), false);
    ayni->Connect();
    EXPECT_EQ(TVeritabani::Sayaclar().Devralinan, 1);
    TSorgu s(ayni.get(), ayni->DefaultTransaction());
    s.SetSQL("SELECT COUNT(*) FROM RDB$DATABASE");
    s.ExecQuery();
    EXPECT_EQ(s.Value(0).toInt(), 1);
    s.Close();
    EXPECT_EQ(digerBaglantilar(), 1);

    TVeritabani::OncedenBaglan(*baglanti(BaglantiAdi(), false));
    auto baska = baglanti(BaglantiAdi(), true);
    baska->Connect();
    EXPECT_EQ(TVeritabani::Sayaclar().Devralinan, 1);
    EXPECT_EQ(digerBaglantilar(), 2);

    TVeritabani::OncedenBaglan(*baglanti(BaglantiAdi(), false));
    TVeritabani::OncedenAcilaniKapat();
    EXPECT_EQ(digerBaglantilar(), 2);

    // a file that is not there: the connection attaches itself and meets the error as it comes
    const QString yok = Klasor() + "/YOK.FDB";
    TVeritabani::OncedenBaglan(*baglanti(yok, false));
    EXPECT_THROW(baglanti(yok, false)->Connect(), TVeritabaniHatasi);
    EXPECT_EQ(TVeritabani::Sayaclar().Devralinan, 1);
    EXPECT_FALSE(QFileInfo::exists(yok));
}

TEST_F(FbVeritabani, BadStatementsGiveClearErrors)
{
    TVeritabani *v = Baglanti();
    TSorgu s(v, v->DefaultTransaction());

    s.SetSQL("SELEC * FROM RDB$DATABASE");
    try {
        s.ExecQuery();
        FAIL();
    } catch (const TVeritabaniHatasi &e) {
        EXPECT_EQ(e.SQLCode(), -104);
        EXPECT_TRUE(e.Mesaj().contains("SELEC")) << e.Mesaj().toStdString();
    }

    s.SetSQL("SELECT 1 FROM RDB$DATABASE WHERE 1 = :BIR");
    try {
        s.ExecQuery();
        FAIL();
    } catch (const TVeritabaniHatasi &e) {
        EXPECT_EQ(e.Mesaj(), QStringLiteral("BIR parametresine değer verilmedi."));
    }
    EXPECT_THROW(s.ParamByName("IKI"), TVeritabaniHatasi);
    s.ParamByName("BIR").SetValue(1);
    s.ExecQuery();
    EXPECT_EQ(s.Value(0).toInt(), 1);
}

TEST_F(FbVeritabani, PsqlBodiesAreSentUnparsed)
{
    TVeritabani *v = Baglanti();
    calistir(v, "CREATE PROCEDURE IKIKAT (X INTEGER) RETURNS (Y INTEGER) AS\nBEGIN\n  Y = :X * 2;\n  SUSPEND;\nEND");
    TSorgu s(v, v->DefaultTransaction());
    s.SetSQL("SELECT Y FROM IKIKAT(:X)");
    s.ParamByName("X").SetValue(21);
    s.ExecQuery();
    EXPECT_EQ(s.FieldByName("Y").toInt(), 42);
}

TEST_F(FbVeritabani, UnusableFilesFailWithAMessageAndStayAsTheyWere)
{
    const QString bos = Klasor() + "/BOS.FDB";
    const QString bozuk = Klasor() + "/BOZUK.FDB";
    QFile(bos).open(QIODevice::WriteOnly);
    {
        QFile f(bozuk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    for (const QString &yol : {Klasor() + "/yok/klasor/DATA.FDB", bos, bozuk}) {
        TVeritabani v;
        v.DatabaseName = yol;
        try {
            v.Connect();
            FAIL() << yol.toStdString();
        } catch (const TVeritabaniHatasi &e) {
            EXPECT_FALSE(e.Mesaj().isEmpty());
            EXPECT_FALSE(v.Connected());
        }
    }
    EXPECT_EQ(QFileInfo(bos).size(), 0);
    EXPECT_EQ(QFileInfo(bozuk).size(), 8192);
}

namespace {

// Every row of a statement, value by value.
QList<QVector<QVariant>> satirlar(TVeritabani *v, const QString &sql)
{
    QList<QVector<QVariant>> l;
    TSorgu s(v, v->DefaultTransaction());
    s.SetSQL(sql);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        l << s.Satir();
    return l;
}

const char *const kAktarimTablosu = "(ID INTEGER NOT NULL PRIMARY KEY, AD VARCHAR(40) CHARACTER SET WIN1254, "
                                    "KOD CHAR(6) CHARACTER SET WIN1254, TUTAR DECIMAL(18,4), BUYUK BIGINT, "
                                    "ONDALIK DOUBLE PRECISION, TARIH DATE, ZAMAN TIMESTAMP)";

// Rows of every kind and some nulls, more of them than a hand-over carries at once.
void aktarilacaklariDoldur(TVeritabani *v, int adet)
{
    calistir(v, u"CREATE TABLE KAYNAK %1"_s.arg(QLatin1StringView(kAktarimTablosu)));
    calistir(v, u"CREATE TABLE HEDEF %1"_s.arg(QLatin1StringView(kAktarimTablosu)));
    calistir(v, uR"(EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= %1) DO BEGIN
    INSERT INTO KAYNAK VALUES (:I, IIF(MOD(:I, 7) = 0, NULL, 'Çiğdem Işık ' || :I), IIF(MOD(:I, 5) = 0, NULL, 'ŞİŞ'),
      :I * 1.0001 - 5000, :I * 1000000007, :I / 3.0e0, DATEADD(:I DAY TO DATE '1899-12-30'),
      IIF(MOD(:I, 11) = 0, NULL, DATEADD(:I * 37 SECOND TO TIMESTAMP '2026-12-31 23:59:59.1234')));
    I = I + 1;
  END
END)"_s.arg(adet));
}

} // namespace

// Rows handed from one attachment to another as the engine's messages arrive as they were, every kind of value and
// null among them; a blob is refused before anything is read, as its id means nothing to the other side.
TEST_F(FbVeritabani, RowsHandedToAnotherAttachmentArriveAsTheyWere)
{
    TVeritabani *v = Baglanti();
    aktarilacaklariDoldur(v, 4321);
    auto ikinci = YeniBaglanti();
    {
        TTransaction okuma(v, {u"read"_s, u"concurrency"_s});
        TTransaction yazma(ikinci.get(), {u"write"_s, u"concurrency"_s});
        EXPECT_EQ(SatirlariIletiyleAktar(okuma, u"SELECT * FROM KAYNAK ORDER BY ID"_s, yazma,
                                         u"INSERT INTO HEDEF VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s),
                  std::optional<qint64>(4321));
        yazma.Commit();
        okuma.Commit();
    }
    const QList<QVector<QVariant>> kaynak = satirlar(v, u"SELECT * FROM KAYNAK ORDER BY ID"_s);
    ASSERT_EQ(kaynak.size(), 4321);
    EXPECT_EQ(satirlar(v, u"SELECT * FROM HEDEF ORDER BY ID"_s), kaynak);

    calistir(v, u"CREATE TABLE NOTLAR (ID INTEGER, METIN BLOB SUB_TYPE TEXT)"_s);
    calistir(v, u"CREATE TABLE NOTLAR2 (ID INTEGER, METIN BLOB SUB_TYPE TEXT)"_s);
    calistir(v, u"INSERT INTO NOTLAR VALUES (1, 'bir')"_s);
    TTransaction okuma(v, {u"read"_s, u"concurrency"_s});
    TTransaction yazma(ikinci.get(), {u"write"_s, u"concurrency"_s});
    EXPECT_EQ(
        SatirlariIletiyleAktar(okuma, u"SELECT ID, METIN FROM NOTLAR"_s, yazma, u"INSERT INTO NOTLAR2 VALUES (?, ?)"_s),
        std::nullopt);
    yazma.Commit();
    EXPECT_TRUE(satirlar(v, u"SELECT * FROM NOTLAR2"_s).isEmpty());
}

// A row the writing side refuses, or one the reading side cannot give, stops both sides midway and reaches the
// caller as the engine's error; the rows written before it go with the writer's rollback.
TEST_F(FbVeritabani, AHandOverStoppedOnEitherSideGivesItsErrorAndKeepsNothing)
{
    TVeritabani *v = Baglanti();
    aktarilacaklariDoldur(v, 5000);
    calistir(v, u"INSERT INTO HEDEF (ID) VALUES (3456)"_s);
    auto ikinci = YeniBaglanti();
    const struct
    {
        QString secim;
        qint64 gds;
    } durumlar[] = {
        {u"SELECT * FROM KAYNAK ORDER BY ID"_s, 335544665}, // unique key
        {u"SELECT ID + 10000, AD, KOD, TUTAR / (ID - 2500), BUYUK, ONDALIK, TARIH, ZAMAN FROM KAYNAK ORDER BY ID"_s,
         335544778}, // division by zero
    };
    for (const auto &d : durumlar) {
        TTransaction okuma(v, {u"read"_s, u"concurrency"_s});
        TTransaction yazma(ikinci.get(), {u"write"_s, u"concurrency"_s});
        try {
            SatirlariIletiyleAktar(okuma, d.secim, yazma, u"INSERT INTO HEDEF VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s);
            ADD_FAILURE() << d.secim.toStdString();
        } catch (const TVeritabaniHatasi &e) {
            EXPECT_TRUE(e.GdsIcerir(d.gds)) << e.Mesaj().toStdString();
        }
        yazma.Rollback();
        okuma.Commit();
        EXPECT_EQ(satirlar(v, u"SELECT ID FROM HEDEF"_s), (QList<QVector<QVariant>>{{QVariant(3456)}}));
    }
}
