/*
 * Checks that fields can be reached by the number that opens their description in the schema. The
 * first test asks the schema directly; the others go through VeriKoy and VeriAl on an open table,
 * or VeriKoy on an insert builder. The expectations rest on the schema's own numbers and sizes,
 * such as number 1 and 81 characters for LISTE_ADI. Values put into a table are posted and
 * committed before SQL reads confirm them.
 */
#include "common/Cevirmeler.h"
#include "common/Currency.h"
#include "database/AlanNumaralari.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace Qt::StringLiterals;

class AlanNumaralariTesti : public TamVeritabaniTesti
{
protected:
    // One firm-list row, opened on its table and left in browse state.
    void satirAc(VOZTablo &t)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, LISTE_ADI, FIRMA_KODU) VALUES (2020, 'Liste', '001')"_s);
        // An ASSERT here ends only this helper, not the calling test, and needs the void return
        // type.
        ASSERT_TRUE(t.Open(u"GNL_FIRMA_LISTESI"_s));
        t.FetchAll();
        ASSERT_EQ(t.KayitSayisi(), 1);
    }
};

TEST_F(AlanNumaralariTesti, NumberLookUp)
{
    // A small table of its own for the description forms that carry no number.
    TFirebirdTableCreator *tablo = Tasarim().Tablolar.Add();
    tablo->TableName = u"PEL_NUMARA_DENEME"_s;
    // Neither this form nor the next counts as a number: "04 - " has two digits and "005- " lacks
    // the space before the dash, so 4 and 5 are not found below.
    tablo->FieldDefs.Add(u"IKI_HANE"_s, fbtString, 10, false, 0, false, {}, u"04 - IKI_HANE"_s);
    tablo->FieldDefs.Add(u"BITISIK"_s, fbtString, 10, false, 0, false, {}, u"005- BITISIK"_s);
    // Both this field and the next carry 007; the search for 7 gives the one defined first.
    tablo->FieldDefs.Add(u"ILK"_s, fbtInteger, 0, false, 0, false, {}, u"007 - ILK"_s);
    tablo->FieldDefs.Add(u"IKINCI"_s, fbtString, 5, false, 0, false, {}, u"007 - IKINCI"_s);

    struct Durum
    {
        QString tablo;
        int no;
        QString alan;
        TFirebirdFieldType tip;
        int boyut;
    };
    // A miss, be it the table or the number, is an empty field name with the defaults fbtString
    // and size 0.
    const QList<Durum> durumlar = {
        {u"GNL_FIRMA_LISTESI"_s, 2, u"FIRMA_KODU"_s, fbtString, 8},
        {u"GNL_FIRMA_LISTESI"_s, 1, u"LISTE_ADI"_s, fbtString, 81},
        // GIZLI (12) is defined after the fields 13 to 16.
        {u"GNL_FIRMA_LISTESI"_s, 12, u"GIZLI"_s, fbtBoolean, 0},
        {u"GNL_FIRMA_LISTESI"_s, 99, QString(), fbtString, 0},
        {u"YOK_BOYLE_TABLO"_s, 1, QString(), fbtString, 0},
        {u"PEL_NUMARA_DENEME"_s, 4, QString(), fbtString, 0},
        {u"PEL_NUMARA_DENEME"_s, 5, QString(), fbtString, 0},
        {u"PEL_NUMARA_DENEME"_s, 7, u"ILK"_s, fbtInteger, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.tablo + u" "_s + QString::number(d.no)).toStdString());
        const TFirebirdFieldInfo b = AlanNoBilgisi(&Tasarim(), d.tablo, d.no);
        EXPECT_EQ(b.FieldName, d.alan);
        EXPECT_EQ(b.DataType, d.tip);
        EXPECT_EQ(b.Size, d.boyut);
    }

    EXPECT_EQ(AlanTipiBul(&Tasarim(), u"gnl_firma_listesi"_s, u"gizli"_s), fbtBoolean);
    // An unknown name also gives fbtString, so the type alone cannot tell a miss from a text
    // field; the pointer from AlanTanimiBul can, being null.
    EXPECT_EQ(AlanTipiBul(&Tasarim(), u"GNL_FIRMA_LISTESI"_s, u"YOK"_s), fbtString);
    ASSERT_NE(AlanTanimiBul(&Tasarim(), u"GNL_FIRMA_LISTESI"_s, u"calisma_yili"_s), nullptr);
    EXPECT_EQ(AlanTanimiBul(&Tasarim(), u"GNL_FIRMA_LISTESI"_s, u"YOK"_s), nullptr);
}

TEST_F(AlanNumaralariTesti, TableWritesAndReadsByNumber)
{
    VOZTablo t;
    satirAc(t);
    ASSERT_EQ(t.State(), dsBrowse);

    // 060 characters into the 81-character list name: all of it; into the 8-character firm code: 8.
    const QString uzun = QString(60, u'x');
    // VeriKoy itself takes the table from browse to edit state; the test makes no Edit call.
    VeriKoy(t, u"FIRMA_KODU"_s, 2, uzun);
    EXPECT_EQ(t.State(), dsEdit);
    VeriKoy(t, QString(), 7, true);  // MODUL_MUHASEBE, stored as integers
    VeriKoy(t, QString(), 8, false); // MODUL_ISLETME
    VeriKoy(t, QString(), 6, u"2021"_s);
    VeriKoy(t, QString(), 99, u"yok"_s); // no field: nothing
    t.Post();
    t.CommitRetaining();

    const auto satir =
        Satirlar(u"SELECT FIRMA_KODU, MODUL_MUHASEBE, MODUL_ISLETME, CALISMA_YILI FROM GNL_FIRMA_LISTESI"_s);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toString(), QString(8, u'x'));
    EXPECT_EQ(satir[0][1].toInt(), 1);
    EXPECT_EQ(satir[0][2].toInt(), 0);
    EXPECT_EQ(satir[0][3].toInt(), 2021);

    EXPECT_EQ(VeriAl(t, QString(), 2).toString(), QString(8, u'x'));
    EXPECT_EQ(VeriAl(t, QString(), 7).toBool(), true);
    EXPECT_EQ(VeriAl(t, QString(), 8).toBool(), false);
    EXPECT_EQ(VeriAl(t, QString(), 6).toInt(), 2021);
    // An unknown positive number reads as null and, above, writes nothing; numbers below 1 raise
    // an error instead, as NumberBelowOneIsRefused shows.
    EXPECT_TRUE(VeriAl(t, QString(), 99).isNull());
}

TEST_F(AlanNumaralariTesti, DatesMoneyAndFloatsByNumber)
{
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH) VALUES (2020, '001', '2020-01-05')"_s);
    VOZTablo t;
    ASSERT_TRUE(t.Open(u"PEL_MUH_FIS"_s));
    t.FetchAll();
    ASSERT_EQ(t.KayitSayisi(), 1);

    struct Durum
    {
        const char *ad;
        QVariant deger;
        QDate beklenen;
        QString okunan;
    };
    // Date text is expected with 10 characters, day first: "1.1.2020" has 8 and ends as the zero
    // date, 1899-12-30, just like empty text and null.
    const QList<Durum> durumlar = {
        {"date text", u"31.12.2020"_s, QDate(2020, 12, 31), TarihiKisaMetneCevir(QDate(2020, 12, 31))},
        {"empty text", u""_s, QDate(1899, 12, 30), QString()},
        {"null", QVariant(), QDate(1899, 12, 30), QString()},
        {"text of another length", u"1.1.2020"_s, QDate(1899, 12, 30), QString()},
        {"a date value", QDate(2021, 3, 4), QDate(2021, 3, 4), TarihiKisaMetneCevir(QDate(2021, 3, 4))},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        VeriKoy(t, u"TARIH"_s, 1, d.deger);
        t.Post();
        t.CommitRetaining();
        EXPECT_EQ(Tek(u"SELECT TARIH FROM PEL_MUH_FIS"_s).toDate(), d.beklenen);
        // The zero date reads back as empty text, so a reader does not see 30.12.1899.
        EXPECT_EQ(VeriAl(t, u"TARIH"_s, 1).toString(), d.okunan);
    }

    VeriKoy(t, QString(), 11, 2.75);     // MIKTAR, a float column
    // The comma is the decimal sign here: "12,5" becomes the money value 12.5.
    VeriKoy(t, QString(), 5, u"12,5"_s); // BORC, money
    t.Post();
    t.CommitRetaining();
    EXPECT_DOUBLE_EQ(Tek(u"SELECT MIKTAR FROM PEL_MUH_FIS"_s).toDouble(), 2.75);
    EXPECT_DOUBLE_EQ(VeriAl(t, QString(), 11).toDouble(), 2.75);
    EXPECT_EQ(VeriAl(t, QString(), 5).value<Currency>(), Currency::Ondalikli(12.5));
}

// Both calls fail although they pass a name, since a table needs the number. The builder is
// looser: BuilderParameters passes 0 with the name GIZLI and succeeds.
TEST_F(AlanNumaralariTesti, NumberBelowOneIsRefused)
{
    VOZTablo t;
    satirAc(t);
    try {
        VeriAl(t, u"LISTE_ADI"_s, 0);
        FAIL() << "no error";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), u"VeriAl komutunda \"LISTE_ADI\" isimli alan için alan numarası tanımlanmalıdır."_s);
    }
    try {
        VeriKoy(t, u"ADI"_s, -1, u"x"_s);
        FAIL() << "no error";
    } catch (const TVeritabaniHatasi &h) {
        EXPECT_EQ(h.Mesaj(), u"VeriKoy komutunda \"ADI\" isimli alan için alan numarası tanımlanmalıdır."_s);
    }
    // The data set was put into edit state before the refusal.
    EXPECT_EQ(t.State(), dsEdit);
}

TEST_F(AlanNumaralariTesti, BuilderParameters)
{
    VOZInsert ins(u"GNL_FIRMA_LISTESI"_s, u"001"_s, 2020);
    ASSERT_TRUE(ins.Insert());
    VeriKoy(ins, QString(), 99, u"yok"_s);
    // The firm code and year match the constructor's arguments and are left out; every other
    // parameter still being null shows that number 99 wrote nowhere.
    for (const TParametre &p : ins.Query()->Params()) {
        if (p.Ad() != u"FIRMA_KODU"_s && p.Ad() != u"YIL"_s) {
            EXPECT_TRUE(p.Value().isNull()) << p.Ad().toStdString();
        }
    }

    VeriKoy(ins, QString(), 1, QString(90, u'a'));
    VeriKoy(ins, QString(), 7, true);
    // The 90 characters are cut to the 81 of the column.
    EXPECT_EQ(ins.FieldByName(u"LISTE_ADI"_s).Value().toString(), QString(81, u'a'));
    EXPECT_EQ(ins.FieldByName(u"MODUL_MUHASEBE"_s).Value().toInt(), 1);
    // By name only, the schema gives the kind.
    VeriKoy(ins, u"GIZLI"_s, 0, true);
    EXPECT_EQ(ins.FieldByName(u"GIZLI"_s).Value().toInt(), 1);
    ASSERT_TRUE(ins.Execute());
    // The read below asks for a connection of its own, which sees committed data only, so the
    // commit has to come first.
    ins.CommitRetaining();
    EXPECT_EQ(Tek(u"SELECT MODUL_MUHASEBE FROM GNL_FIRMA_LISTESI"_s, true).toInt(), 1);

    // Flags stored as characters.
    Tasarim().BooleanTipi = btString;
    // This builder is not executed; only its parameter values are compared, "T" and "F" in place
    // of 1 and 0.
    VOZInsert ins2(u"GNL_FIRMA_LISTESI"_s, u"001"_s, 2020);
    ASSERT_TRUE(ins2.Insert());
    VeriKoy(ins2, QString(), 7, true);
    VeriKoy(ins2, QString(), 8, false);
    EXPECT_EQ(ins2.FieldByName(u"MODUL_MUHASEBE"_s).Value().toString(), u"T"_s);
    EXPECT_EQ(ins2.FieldByName(u"MODUL_ISLETME"_s).Value().toString(), u"F"_s);
    Tasarim().BooleanTipi = btInteger;

    // Dates of the builder: empty gives the zero date, a 10-character text the date.
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU) VALUES (2020, '001')"_s);
    VOZInsert fis(u"PEL_MUH_FIS"_s, u"001"_s, 2020);
    ASSERT_TRUE(fis.Insert());
    VeriKoy(fis, QString(), 1, u"31.12.2020"_s);
    // A null written to a date field becomes the zero date, whereas a parameter that was not
    // touched stays null.
    VeriKoy(fis, QString(), 21, QVariant());
    EXPECT_EQ(fis.FieldByName(u"TARIH"_s).Value().toDate(), QDate(2020, 12, 31));
    EXPECT_EQ(fis.FieldByName(u"BELGE_TARIHI"_s).Value().toDate(), QDate(1899, 12, 30));
}
