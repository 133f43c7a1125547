/*
 * Tests writing an open table to an XML file and loading such a file back. XMLDosyayaAktar walks
 * the rows of a VOZTablo and writes them as ISO-8859-9 in one of four layouts; XMLDosyadanYukle
 * finds the table by the root element, inserts the records and moves the key generator. The tests
 * compare bytes on disk, the rows after a round trip, what remains after an export that fails, and
 * the files a load has to refuse without touching the table.
 */
#include "common/Cevirmeler_Dosya.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "database/SorguXML.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "tests/support/DosyaBoyuSiniri.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace Qt::StringLiterals;

// Two rows with different edge cases: the first has Turkish letters and fractions, the second a
// NULL date, an empty text, a zero amount and a large number with three decimals.
class SorguXMLTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        Calistir(u"INSERT INTO PEL_MUH_FIS (ID, YIL, FIRMA_KODU, TARIH, ACIKLAMA, BORC, MIKTAR) "
                 u"VALUES (1, 2020, '001', '2020-03-10', 'Kasa ödemesi ş', 12.3456, 2.5)"_s);
        Calistir(u"INSERT INTO PEL_MUH_FIS (ID, YIL, FIRMA_KODU, TARIH, ACIKLAMA, BORC, MIKTAR) "
                 u"VALUES (2, 2020, '001', NULL, '', 0, 1234567.125)"_s);
    }
    QString yol(const QString &ad) const { return Klasor() + u'/' + ad; }
    // A file that cannot be opened reads as empty, so a comparison with real content fails.
    QByteArray oku(const QString &ad) const
    {
        QFile f(yol(ad));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this function, not
    // the test that called it.
    void yaz(const QString &ad, const QByteArray &icerik) const
    {
        QFile f(yol(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
};

TEST_F(SorguXMLTesti, ExportLayouts)
{
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s, {u"ID"_s, u"ACIKLAMA"_s, u"BORC"_s, u"MIKTAR"_s, u"TARIH"_s}));
    t.IlaveSQL() << u"ORDER BY ID"_s;
    struct Durum
    {
        int duzen;
        // No value means all columns, an empty list means none. The names are matched without
        // regard to case.
        std::optional<QStringList> gorunen;
        QList<QByteArray> var;
        QList<QByteArray> yok;
    };
    // Layouts 0 and 1 write a field as an element, 2 and 3 as an attribute; 1 and 3 replace names
    // with numbered tags and list the names under alanlar. The number is the column's place in the
    // open table, so BORC shown alone is still a3. NULL and empty text are left out, while a zero
    // is written. The split literal keeps the letters after \xf6 from being read as more hex
    // digits.
    const QList<Durum> durumlar = {
        {0,
         std::nullopt,
         {"<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>", "<PEL_MUH_FIS>", "<kayitlar>", "<ID>1</ID>",
          "<ACIKLAMA>Kasa \xf6"
          "demesi \xfe</ACIKLAMA>",
          "<BORC>12.3456</BORC>", "<MIKTAR>2.5</MIKTAR>", "<TARIH>2020-03-10</TARIH>", "<BORC>0</BORC>",
          "<MIKTAR>1234567.125</MIKTAR>"},
         {"<alanlar>", "<ACIKLAMA></ACIKLAMA>", "<ACIKLAMA/>", "<TARIH/>"}},
        {1,
         QStringList{u"id"_s, u"Aciklama"_s},
         {"<alanlar>", "<a1>ID</a1>", "<a2>ACIKLAMA</a2>", "<a1>1</a1>", "<a2>Kasa", "<a1>2</a1>"},
         {"BORC", "<a3>", "<a2/>"}},
        {2, std::nullopt, {"<kayit ID=\"1\" ACIKLAMA=\"Kasa", "BORC=\"0\""}, {"<alanlar>", "<ID>"}},
        {3, QStringList{u"BORC"_s}, {"<a3>BORC</a3>", "<kayit a3=\"12.3456\"/>", "<kayit a3=\"0\"/>"}, {"a1"}},
        // A grid with no visible column writes empty records.
        {0, QStringList{}, {"<kayit/>"}, {"<ID>"}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.duzen);
        XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"cikti.xml"_s), d.gorunen, d.duzen);
        const QByteArray icerik = oku(u"cikti.xml"_s);
        for (const QByteArray &s : d.var)
            EXPECT_TRUE(icerik.contains(s)) << s.constData() << "\n" << icerik.constData();
        for (const QByteArray &s : d.yok)
            EXPECT_FALSE(icerik.contains(s)) << s.constData();
        // The export leaves the table on the last of its two rows.
        EXPECT_EQ(t.RecNo(), 2);
    }
    // A null table is accepted, but no file is made for it.
    XMLDosyayaAktar(nullptr, u"X"_s, yol(u"yok.xml"_s));
    EXPECT_FALSE(QFile::exists(yol(u"yok.xml"_s)));
}

// A long result read forward-only is written holding one row at a time, with the same bytes as when every row is
// kept; the file is written as it grows, so every chunk boundary must leave the text as one whole document would.
TEST_F(SorguXMLTesti, ALongResultReadForwardOnlyGivesTheSameFile)
{
    constexpr int n = 10000;
    Calistir(u"DELETE FROM PEL_MUH_FIS"_s);
    Calistir(u"EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= 10000) DO BEGIN "
             "INSERT INTO PEL_MUH_FIS (ID, YIL, FIRMA_KODU, ACIKLAMA, BORC) VALUES (:I, 2020, '001', "
             "IIF(MOD(:I, 3) = 0, NULL, 'Satır ' || :I), :I * 0.25); I = I + 1; END END"_s);
    // The expected document is built by hand. In each third row ACIKLAMA is NULL and its attribute
    // is missing, and \xfd is the dotless i of ISO-8859-9.
    QByteArray beklenen = "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<PEL_MUH_FIS>\n  <kayitlar>\n";
    for (int i = 1; i <= n; ++i) {
        beklenen += "    <kayit ID=\"" + QByteArray::number(i) + '"';
        if (i % 3)
            beklenen += " ACIKLAMA=\"Sat\xfdr " + QByteArray::number(i) + '"';
        // The amount is written in the shortest form that reads back the same: 0.25 for row 1, 1
        // for row 4.
        beklenen += " BORC=\"" + QString::number(i * 0.25, 'g', QLocale::FloatingPointShortest).toLatin1() + "\"/>\n";
    }
    beklenen += "  </kayitlar>\n</PEL_MUH_FIS>\n";

    for (const bool tekYonlu : {false, true}) {
        SCOPED_TRACE(tekYonlu);
        VOZTablo t;
        t.TekYonlu = tekYonlu;
        t.IlaveSQL() << u"ORDER BY ID"_s;
        ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s, {u"ID"_s, u"ACIKLAMA"_s, u"BORC"_s})) << t.HataMesaji.toStdString();
        XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"uzun.xml"_s), std::nullopt, 2);
        // Compared through EXPECT_TRUE, so a difference does not print two documents of 10000
        // rows.
        EXPECT_TRUE(oku(u"uzun.xml"_s) == beklenen);
        EXPECT_EQ(t.OkunanKayitSayisi(), n);
        // RecordCount tells the rows held in memory and OkunanKayitSayisi the rows read: 1 and
        // 10000 when reading forward only, 10000 for both otherwise.
        EXPECT_EQ(t.RecordCount(), tekYonlu ? 1 : n);
        EXPECT_EQ(t.FieldByName(u"ID"_s).toInt(), n); // left on the last row
    }

    // Rows a forward-only set has read past are gone: the export is refused and the earlier file stays.
    VOZTablo t;
    t.TekYonlu = true;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s, {u"ID"_s}));
    // One step is enough: the first row is no longer held, so a full export from here is
    // impossible.
    t.Next();
    EXPECT_THROW(XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"uzun.xml"_s)), TVeritabaniHatasi);
    EXPECT_TRUE(oku(u"uzun.xml"_s) == beklenen);
}

TEST_F(SorguXMLTesti, ExportedRowsLoadBackAndMoveTheGenerator)
{
    {
        // The inner block closes the table before its rows are deleted.
        VOZTablo t;
        ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
        XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"yedek.xml"_s));
    }
    const auto once =
        Satirlar(u"SELECT ID, YIL, FIRMA_KODU, TARIH, ACIKLAMA, BORC, MIKTAR FROM PEL_MUH_FIS ORDER BY ID"_s);
    Calistir(u"DELETE FROM PEL_MUH_FIS"_s);

    int isleyiciCagrisi = 0;
    QString hata;
    EXPECT_TRUE(XMLDosyadanYukle(
        yol(u"yedek.xml"_s), [&](VOZInsert &) { ++isleyiciCagrisi; }, &hata))
        << hata.toStdString();
    // The handler runs once for each record loaded.
    EXPECT_EQ(isleyiciCagrisi, 2);
    auto sonra =
        Satirlar(u"SELECT ID, YIL, FIRMA_KODU, TARIH, ACIKLAMA, BORC, MIKTAR FROM PEL_MUH_FIS ORDER BY ID"_s, true);
    // The empty text was left out, so it comes back as Null.
    ASSERT_EQ(sonra.size(), 2);
    EXPECT_TRUE(sonra[1][4].isNull());
    // Puts the one known difference back so that the remaining values can be compared as a whole.
    sonra[1][4] = once[1][4];
    EXPECT_EQ(sonra, once);

    // A new row takes a key past the imported ones.
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU) VALUES (2020, '002')"_s);
    // The insert names no ID, so the generator supplies it; had the load not moved the generator
    // past 2, the new key could meet an imported one.
    EXPECT_GT(Tek(u"SELECT ID FROM PEL_MUH_FIS WHERE FIRMA_KODU = '002'"_s).toInt(), 2);
}

// An export the disk cannot take whole is an error, and the file an earlier export left stays as it was.
TEST_F(SorguXMLTesti, AnExportCutShortIsAnErrorAndLeavesTheEarlierFile)
{
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"cikti.xml"_s));
    const QByteArray onceki = oku(u"cikti.xml"_s);
    // The limit below works only if the same export needs more than 256 bytes.
    ASSERT_GT(onceki.size(), 256);
    {
        // The limit holds until the end of this block, so the file is read back without it.
        TDosyaBoyuSiniri sinir(256);
        EXPECT_THROW(XMLDosyayaAktar(&t, u"PEL_MUH_FIS"_s, yol(u"cikti.xml"_s)), TVeritabaniHatasi);
    }
    EXPECT_EQ(oku(u"cikti.xml"_s), onceki);
}

TEST_F(SorguXMLTesti, RefusedFilesChangeNothing)
{
    // Starting from an empty table, a count above 0 could only come from a refused file.
    Calistir(u"DELETE FROM PEL_MUH_FIS"_s);
    const QByteArray bas = "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n";
    struct Durum
    {
        const char *ad;
        QByteArray icerik;
    };
    // In the case with the bad second row the first row is valid, so the count of 0 also shows
    // that a load is taken whole or not at all. A root without the XML declaration is refused
    // although its records are fine.
    const QList<Durum> durumlar = {
        {"root only, no declaration", "<PEL_MUH_FIS><kayitlar><kayit><YIL>2020</YIL></kayit></kayitlar></PEL_MUH_FIS>"},
        {"not a user table", bas + "<RDB$RELATIONS><kayitlar><kayit><X>1</X></kayit></kayitlar></RDB$RELATIONS>"},
        {"unknown table", bas + "<YOK_BOYLE><kayitlar><kayit><X>1</X></kayit></kayitlar></YOK_BOYLE>"},
        {"unknown column", bas + "<PEL_MUH_FIS><kayitlar><kayit><YIL>2020</YIL><UYDURMA>1</UYDURMA></kayit>"
                                 "</kayitlar></PEL_MUH_FIS>"},
        {"bad value in the second row", bas + "<PEL_MUH_FIS><kayitlar><kayit><ID>7</ID><YIL>2020</YIL></kayit>"
                                              "<kayit><ID>8</ID><YIL>iki bin</YIL></kayit></kayitlar></PEL_MUH_FIS>"},
        {"entity of a DTD", bas + "<!DOCTYPE PEL_MUH_FIS [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                  "<PEL_MUH_FIS><kayitlar><kayit><ACIKLAMA>&x;</ACIKLAMA></kayit></kayitlar>"
                                  "</PEL_MUH_FIS>"},
        {"not well-formed", bas + "<PEL_MUH_FIS><kayitlar><kayit>"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        yaz(u"girdi.xml"_s, d.icerik);
        EXPECT_FALSE(XMLDosyadanYukle(yol(u"girdi.xml"_s)));
        EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s, true).toInt(), 0);
    }
    EXPECT_FALSE(XMLDosyadanYukle(yol(u"olmayan.xml"_s)));
    // A table element without records is found but loads nothing.
    yaz(u"bos.xml"_s, bas + "<PEL_MUH_FIS><kayitlar/></PEL_MUH_FIS>");
    // Nothing to load is not an error, unlike the missing file above.
    EXPECT_TRUE(XMLDosyadanYukle(yol(u"bos.xml"_s)));
}

TEST_F(SorguXMLTesti, FileOverTheSizeLimitIsRefusedUnread)
{
    Calistir(u"DELETE FROM PEL_MUH_FIS"_s);
    yaz(u"buyuk.xml"_s, "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<PEL_MUH_FIS><kayitlar>");
    {
        // sparse: refused by its size alone
        QFile f(yol(u"buyuk.xml"_s));
        // One byte over the limit, the smallest size that must be refused.
        ASSERT_TRUE(f.resize(kEnBuyukXmlDosyasi + 1));
    }
    QString hata;
    EXPECT_FALSE(XMLDosyadanYukle(yol(u"buyuk.xml"_s), {}, &hata));
    // The message is compared with the one built from the same path and size; the next check pins
    // the limit as the user reads it.
    EXPECT_EQ(hata, DosyaBoyutuHatasi(yol(u"buyuk.xml"_s), kEnBuyukXmlDosyasi + 1));
    EXPECT_TRUE(hata.contains(u"256 MB"_s));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS"_s, true).toInt(), 0);
}
