#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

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
