/*
 * Exercises the code that fills a firm or year with default rows: one fixture covers the built-in
 * document kinds, the other covers rows read from XML files. The document-kind test seeds firms
 * with different gaps, calls the filler and compares whole code lists. The XML tests mostly write
 * a small file into the test folder, hand its path to the importer and read the table back over a
 * second connection, so a row that was never committed counts as missing. An import is judged by
 * its return value, its exception and the rows it leaves behind.
 */
#include "common/Cevirmeler_Dosya.h"
#include "common/xml/XmlBelge.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "shell/VarsayilanKayitlar.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>

class VarsayilanKayitTesti : public TamVeritabaniTesti
{
protected:
    // Joins a firm's 2024 rows into one string such as "1:1,2:0,3:0", ordered by code in the inner
    // query. A NULL VAT kind reads as 0 here, so the result cannot tell the two apart.
    QString Kodlar(const QString &firma)
    {
        return Tek(QStringLiteral("SELECT LIST(BELGE_KODU || ':' || COALESCE(KDV_BELGE_TURU, 0), ',') FROM (SELECT "
                                  "BELGE_KODU, KDV_BELGE_TURU FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = '%1' "
                                  "AND YIL = 2024 ORDER BY BELGE_KODU)")
                       .arg(firma))
            .toString();
    }
};

TEST_F(VarsayilanKayitTesti, EachMissingSetIsAddedWholeAndTheVatRepairOnlyWhereASetWasMissing)
{
    QStringList hepsi, temel, elektronik;
    // The VAT kind of code k stands at kdv[k - 1]: code 6 gives "6:6" and code 20 gives "20:5".
    // Among codes 1 to 21 only 1, 6 and 20 have a kind other than 0, which the repair checks below
    // rely on.
    const int kdv[] = {1, 0, 0, 0, 0, 6, 0, 0, 0, 0, 0,  0,  0,  0,  0,  0,  0,
                       0, 0, 5, 0, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Codes 1 to 21 form the basic set and 22 to 34 the electronic one; hepsi holds both in code
    // order, for the firm that starts with nothing.
    for (int k = 1; k <= 34; ++k) {
        const QString s = QStringLiteral("%1:%2").arg(k).arg(kdv[k - 1]);
        hepsi << s;
        (k < 22 ? temel : elektronik) << s;
    }
    // A: only the basic set, its VAT kinds lost; B: both sets, VAT kinds lost; C: none.
    for (int k = 1; k <= 34; ++k) {
        if (k < 22)
            Calistir(QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_TURU, "
                                    "KDV_BELGE_TURU) VALUES ('A', 2024, %1, %1, 0)")
                         .arg(k));
        Calistir(QStringLiteral("INSERT INTO PEL_MUH_BELGE_TURLERI (FIRMA_KODU, YIL, BELGE_KODU, BELGE_TURU, "
                                "KDV_BELGE_TURU) VALUES ('B', 2024, %1, %1, 0)")
                     .arg(k));
    }
    // The slip carries kind 21 with a free text. The call for A must leave it at 21, because A
    // already has the basic set.
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, BELGE_TURU, BELGE_TURU_DIGER_ACIKLAMA) VALUES ('A', 2024, 21, "
             "'Serbest')");

    // B has to come before A: the call for A also repairs rows of other firms, so in the reverse
    // order the count of 0 below would not hold.
    BelgeTurleriniOlustur(*Baglanti(), "B", 2024, 164);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE KDV_BELGE_TURU <> 0").toInt(), 0)
        << "nothing was missing: no repair either";

    // A lacks codes 22 to 34. They arrive with their own VAT kinds, and the repair restores 1, 6
    // and 20 among the rows that were already there. In B the same call changes only three rows,
    // so its electronic codes, which also had lost their kinds, are not repaired.
    BelgeTurleriniOlustur(*Baglanti(), "A", 2024, 164);
    QStringList a;
    for (int k = 1; k <= 21; ++k)
        a << QStringLiteral("%1:%2").arg(k).arg(k == 1 || k == 6 || k == 20 ? kdv[k - 1] : 0);
    EXPECT_EQ(Kodlar("A"), (a + elektronik).join(',')) << "no free-text kinds when the basic set was there";
    EXPECT_EQ(Tek("SELECT BELGE_TURU FROM PEL_MUH_FIS").toInt(), 21);
    // The repair of mode 164 covers every firm and year.
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'B' AND KDV_BELGE_TURU <> 0").toInt(),
              3);

    BelgeTurleriniOlustur(*Baglanti(), "C", 2024, -1);
    EXPECT_EQ(Kodlar("C"), hepsi.join(','));
    // A "-" stands for NULL: code 9 has only a DBS_GELIR_BELGE_TURU, 2, and code 24 only a
    // DBS_GIDER_BELGE_TURU, 18.
    EXPECT_EQ(Tek("SELECT LIST(BELGE_ADI || '/' || COALESCE(DBS_GIDER_BELGE_TURU, '-') || '/' || "
                  "COALESCE(DBS_GELIR_BELGE_TURU, '-'), ',') FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'C' AND "
                  "BELGE_KODU IN (1, 9, 24)")
                  .toString(),
              "Fatura/1/1,Z.Raporu/-/2,E-Bilet/18/-");
}

// ---- Default rows from XML ----

namespace {

// A default-row file in the form the program ships; the rows are given as the XML between <kayitlar> tags.
QByteArray varsayilanDosyasi(const QByteArray &tablo, const QByteArray &kayitlar)
{
    // The root element bears the table name, which is how the importer learns where the rows go.
    // Nothing is converted here, so letters outside ASCII must be passed in as ISO-8859-9 bytes to
    // match the declaration.
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<" + tablo + "><kayitlar>" + kayitlar + "</kayitlar></" +
           tablo + ">\n";
}

} // namespace

class XmlKayitTesti : public TamVeritabaniTesti
{
protected:
    // Writes the bytes into the test folder and returns the full path. An existing file of that
    // name is truncated, so a name can be used again. The QFile closes as the function returns, so
    // the content is written out before the importer opens it. The check is an EXPECT because a
    // gtest ASSERT can only stand in a function returning void.
    QString Yaz(const QString &ad, const QByteArray &icerik)
    {
        const QString yol = Klasor() + '/' + ad;
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
        return yol;
    }
    // The job definitions as "KONU_ID/ACIKLAMA/OZET_RAPORDA_GOSTER" lines, through a connection of its own, so
    // only committed rows show.
    QString IsTanimlari()
    {
        // NULL shows as "-", so a row without fields reads "-/-/-" and differs from one that holds
        // 0. An empty table gives an empty string.
        QStringList s;
        for (const auto &r : Satirlar("SELECT KONU_ID, ACIKLAMA, OZET_RAPORDA_GOSTER FROM PEL_OFS_ISTAKIP_TANIMLAR "
                                      "ORDER BY ID",
                                      true))
            s << QStringLiteral("%1/%2/%3")
                     .arg(r.value(0).isNull() ? "-" : r.value(0).toString(),
                          r.value(1).isNull() ? "-" : r.value(1).toString(),
                          r.value(2).isNull() ? "-" : r.value(2).toString());
        return s.join(',');
    }
};

TEST_F(XmlKayitTesti, FilesAreReadByTheirFormAndOnlyWhatTheSchemaKnowsIsWritten)
{
    const QByteArray tablo = "PEL_OFS_ISTAKIP_TANIMLAR";
    // Sonuc is the importer's return value and Satirlar the text IsTanimlari() must give
    // afterwards. They are separate because a file can count as read and still add no row.
    struct Durum
    {
        const char *Ad;
        QByteArray Icerik;
        bool Sonuc;
        QString Satirlar;
    };
    // The first case also shows that a record's tag does not matter: the child named x yields a
    // row just as kayit does, and its missing fields stay NULL. Without the declaration or the
    // kayitlar element the result is false. In the case with unfitting values, 41 letters are left
    // out while 40 go in, " 7 " is stored as 7 and F as 0.
    const QList<Durum> durumlar{
        // "Geçici Vergi" and "İşçi" in ISO-8859-9 bytes.
        {"iyi",
         varsayilanDosyasi(tablo, "<kayit><KONU_ID>3</KONU_ID><ACIKLAMA>Ge\xE7"
                                  "ici Vergi</ACIKLAMA>"
                                  "<OZET_RAPORDA_GOSTER>1</OZET_RAPORDA_GOSTER></kayit>"
                                  "<x><ACIKLAMA>\xDD\xFE\xE7i &amp; O'Brien</ACIKLAMA></x>"),
         true, "3/Geçici Vergi/1,-/İşçi & O'Brien/-"},
        {"bildirimsiz",
         "<PEL_OFS_ISTAKIP_TANIMLAR><kayitlar><kayit><KONU_ID>1</KONU_ID></kayit></kayitlar>"
         "</PEL_OFS_ISTAKIP_TANIMLAR>",
         false, ""},
        {"kayitlarsiz",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?><PEL_OFS_ISTAKIP_TANIMLAR><kayit/>"
         "</PEL_OFS_ISTAKIP_TANIMLAR>",
         false, ""},
        {"bos kayitlar", varsayilanDosyasi(tablo, ""), true, ""},
        // A name outside the schema never reaches a statement; the file still counts as read.
        {"bilinmeyen tablo", varsayilanDosyasi("PEL_YOK", "<kayit><ACIKLAMA>x</ACIKLAMA></kayit>"), true, ""},
        {"sql adli tablo", varsayilanDosyasi("RDB-DATABASE", "<kayit><ACIKLAMA>x</ACIKLAMA></kayit>"), true, ""},
        // Unknown columns and values the column cannot take are left out; the row goes in without them.
        {"bilinmeyen ve uymayan alanlar",
         varsayilanDosyasi(tablo, "<kayit><YOK>1</YOK><KONU_ID>x5</KONU_ID><ACIKLAMA>" + QByteArray(41, 'a') +
                                      "</ACIKLAMA><OZET_RAPORDA_GOSTER>belki</OZET_RAPORDA_GOSTER></kayit>"
                                      "<kayit><KONU_ID> 7 </KONU_ID><ACIKLAMA>" +
                                      QByteArray(40, 'b') +
                                      "</ACIKLAMA><OZET_RAPORDA_GOSTER>F</OZET_RAPORDA_GOSTER></kayit>"),
         true, "-/-/-,7/" + QString(40, 'b') + "/0"},
        {"alansiz kayit", varsayilanDosyasi(tablo, "<kayit/>"), true, "-/-/-"},
    };
    for (const Durum &d : durumlar) {
        Calistir("DELETE FROM PEL_OFS_ISTAKIP_TANIMLAR");
        // An empty firm, year 0 and false mean that no firm or year is set on the rows and that a
        // filled table is no reason to skip the file.
        EXPECT_EQ(XmlKayitlariniAktar(Yaz("dosya.xml", d.Icerik), QString(), 0, false), d.Sonuc) << d.Ad;
        EXPECT_EQ(IsTanimlari(), d.Satirlar) << d.Ad;
    }
    // A path without a file gives false, not an exception as a damaged file does.
    EXPECT_FALSE(XmlKayitlariniAktar(Klasor() + "/yok.xml", QString(), 0, false));
}

TEST_F(XmlKayitTesti, FileOverTheSizeLimitIsRefusedUnread)
{
    // sparse: refused by its size alone
    const QString yol = Yaz("buyuk.xml", varsayilanDosyasi("PEL_OFS_ISTAKIP_TANIMLAR", "<kayit/>"));
    const int once = Tek("SELECT COUNT(*) FROM PEL_OFS_ISTAKIP_TANIMLAR", true).toInt();
    {
        // One byte above the limit is the smallest size that has to be refused.
        QFile f(yol);
        ASSERT_TRUE(f.resize(kEnBuyukXmlDosyasi + 1));
    }
    // Damaged XML raises the same exception type, so the type alone would prove little; the exact
    // text shows that the size was the reason.
    try {
        XmlKayitlariniAktar(yol, QString(), 0, false);
        ADD_FAILURE() << "read";
    } catch (const TXmlHatasi &h) {
        EXPECT_EQ(h.Metin(), "\"" + yol + "\" dosyası çok büyük: en fazla 256 MB olan dosyalar okunabilir.");
    }
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_OFS_ISTAKIP_TANIMLAR", true).toInt(), once);
}

TEST_F(XmlKayitTesti, FirmAndYearAreSetOnEveryRowAndOnlyIntoEmptySkipsAFilledTable)
{
    // The first record brings its own firm and year and the second has neither, so both replacing
    // and filling in can be seen.
    const QString yol = Yaz("tanimlar.xml", varsayilanDosyasi("PEL_OFS_ODEME_TANIMLAR",
                                                              "<kayit><KOD_REF_NO>1</KOD_REF_NO><YIL>1999</YIL>"
                                                              "<FIRMA_KODU>ZZ</FIRMA_KODU><SABIT_01>1250.5</SABIT_01>"
                                                              "<VADE_GUNU>26</VADE_GUNU></kayit>"
                                                              "<kayit><KOD_REF_NO>2</KOD_REF_NO></kayit>"));
    // Gives each row as firm/year/KOD_REF_NO/SABIT_01/VADE_GUNU. NULL reads as "-" for the firm
    // and 0 for the nullable numbers. SABIT_01 shows four decimals, so 1250.5 in the file reads
    // 1250.5000 and a missing value 0.0000.
    const auto satirlar = [this] {
        QStringList s;
        for (const auto &r : Satirlar("SELECT COALESCE(FIRMA_KODU, '-') || '/' || COALESCE(YIL, 0) || '/' || "
                                      "KOD_REF_NO || '/' || COALESCE(SABIT_01, 0) || '/' || COALESCE(VADE_GUNU, 0) "
                                      "FROM PEL_OFS_ODEME_TANIMLAR ORDER BY ID",
                                      true))
            s << r.value(0).toString();
        return s.join(',');
    };
    // Without a firm or year the file's own values stay.
    EXPECT_TRUE(XmlKayitlariniAktar(yol, QString(), 0, false));
    EXPECT_EQ(satirlar(), "ZZ/1999/1/1250.5000/26,-/0/2/0.0000/0");
    Calistir("DELETE FROM PEL_OFS_ODEME_TANIMLAR");

    // The arguments win over the file: ZZ and 1999 become A and 2024, and the second record gets
    // the same pair.
    EXPECT_TRUE(XmlKayitlariniAktar(yol, "A", 2024, true));
    EXPECT_EQ(satirlar(), "A/2024/1/1250.5000/26,A/2024/2/0.0000/0");
    // The firm and year have rows now: passed over, yet the file was read.
    EXPECT_TRUE(XmlKayitlariniAktar(yol, "A", 2024, true));
    EXPECT_EQ(satirlar(), "A/2024/1/1250.5000/26,A/2024/2/0.0000/0");
    // Another year of the same firm is empty.
    EXPECT_TRUE(XmlKayitlariniAktar(yol, "A", 2025, true));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE YIL = 2025", true).toInt(), 2);
    // A table without firm and year columns is judged as a whole.
    const QString turler =
        Yaz("turler.xml", varsayilanDosyasi("PEL_OFS_ODEME_KODLARI", "<kayit><REF_NO>1</REF_NO><ODEME_ADI>x</ODEME_ADI>"
                                                                     "</kayit>"));
    // The first call adds the one row. The second, for firm B, finds the table filled and adds
    // nothing, yet both return true.
    EXPECT_TRUE(XmlKayitlariniAktar(turler, "A", 2024, true));
    EXPECT_TRUE(XmlKayitlariniAktar(turler, "B", 2024, true));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI", true).toInt(), 1);
}

TEST_F(XmlKayitTesti, ADamagedFileOrAFailedRowLeavesNothingOfTheFile)
{
    // This row serves twice: it must survive both failures, and its ID 500 is the key the second
    // file collides with.
    Calistir("INSERT INTO PEL_OFS_ISTAKIP_TANIMLAR (ID, KONU_ID, ACIKLAMA) VALUES (500, 9, 'eski')");
    const QString eski = IsTanimlari();
    // Cut off in the middle, and a second record whose key is taken after a first that went in.
    const QString bozuk =
        Yaz("bozuk.xml",
            varsayilanDosyasi("PEL_OFS_ISTAKIP_TANIMLAR", "<kayit><ACIKLAMA>a</ACIKLAMA></kayit>").chopped(12));
    // The 12 bytes cut off end inside the closing tag of the root, after a complete record.
    // Storing rows while still parsing would leave that record behind, which the comparison with
    // eski would show.
    try {
        XmlKayitlariniAktar(bozuk, QString(), 0, false);
        ADD_FAILURE() << "a damaged file was taken";
    } catch (const TXmlHatasi &h) {
        EXPECT_TRUE(h.Metin().contains("bozuk.xml")) << h.Metin().toStdString();
        EXPECT_GT(h.Satir(), 0);
    }
    EXPECT_EQ(IsTanimlari(), eski);

    const QString cakisan =
        Yaz("cakisan.xml", varsayilanDosyasi("PEL_OFS_ISTAKIP_TANIMLAR", "<kayit><ID>501</ID><ACIKLAMA>yeni</ACIKLAMA>"
                                                                         "</kayit><kayit><ID>500</ID></kayit>"));
    // Row 501 goes in before 500 fails, so an unchanged table means that the file is stored as a
    // unit or not at all.
    EXPECT_THROW(XmlKayitlariniAktar(cakisan, QString(), 0, false), TVeritabaniHatasi);
    EXPECT_EQ(IsTanimlari(), eski);
    // Nothing is left pending either, for a later commit of the same transaction to store.
    if (Baglanti()->DefaultUpdateTransaction()->Active())
        Baglanti()->DefaultUpdateTransaction()->CommitRetaining();
    EXPECT_EQ(IsTanimlari(), eski);
}

TEST_F(XmlKayitTesti, TheShippedFilesLoadWhole)
{
    for (const char *ad : {"Varsayilan_Is_Tanimlari.xml", "UcretTanimlari.xml", "OfisOdemeTurleri.xml",
                           "OfisOdemeTanimlari.xml", "DBSSistemVarliklari.xml"}) {
        // Each file is read twice, once as plain XML to learn what it holds and once through the
        // importer, and the two are compared.
        const QString yol = VarsayilanKaynakDosyasi(ad);
        TXmlBelge belge;
        ASSERT_NO_THROW(belge.LoadFromFile(yol)) << ad;
        EXPECT_EQ(belge.Encoding().toUpper(), "ISO-8859-9") << ad;
        const QString tablo = belge.DocumentElement().NodeName();
        const TFirebirdTableCreator *t = Tasarim().TabloBul(tablo);
        ASSERT_NE(t, nullptr) << ad;
        const QList<TXmlDugum> kayitlar = belge.DocumentElement().FindNode("kayitlar").ChildNodes();
        // With no records the count would match and the field loop would pass without checking
        // anything.
        EXPECT_FALSE(kayitlar.isEmpty()) << ad;

        ASSERT_TRUE(XmlKayitlariniAktar(yol, QString(), 0, false)) << ad;
        // The counts agree only if the table was empty before, since a call with false as its last
        // argument also adds to existing rows.
        EXPECT_EQ(Tek(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tablo), true).toInt(), kayitlar.size()) << ad;
        // Every field of every record is a column of the table, and every text arrives as written.
        for (const TXmlDugum &k : kayitlar)
            for (const TXmlDugum &alan : k.ChildNodes()) {
                // The importer silently leaves out fields the schema does not know, so a
                // misspelled column would not make the import fail. This lookup is what reveals
                // it.
                const TFirebirdFieldDef *def = t->FieldDefs.Bul(alan.NodeName());
                ASSERT_NE(def, nullptr) << ad << " " << alan.NodeName().toStdString();
                // Only string columns are compared as text. Several records may share a value, so
                // one match or more is enough. Apostrophes are doubled to stay inside the SQL
                // literal: a'b becomes a''b.
                if (def->DataType == fbtString) {
                    EXPECT_GE(Tek(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = '%3'")
                                      .arg(tablo, def->Name, alan.Text().replace('\'', "''")),
                                  true)
                                  .toInt(),
                              1)
                        << ad << " " << alan.Text().toStdString();
                }
            }
    }
}
