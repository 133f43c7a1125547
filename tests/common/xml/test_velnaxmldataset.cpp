/*
 * Reads records out of an XML document through data sets bound to it. A data set is given a
 * document and a path, is opened, and then serves the child elements of the element it finds as
 * records and their children as typed fields. The tests follow that route from path lookup through
 * reading and cursor moves. The document in turn keeps a list of its data sets and closes, reopens
 * or unbinds them as its own state changes.
 */
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "common/xml/VelnaXmlDataSet.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace VelnaXmlDataSet;

namespace {

// A standard chart file as the chart screens read it.
const QString kHesapPlani = uR"(<?xml version="1.0" encoding="UTF-8"?>
<PEL_ISL_HESAP_PLANI>
  <kayitlar>
    <kayit><HESAP_KODU>100</HESAP_KODU><HESAP_ADI>Kasa Şubesi</HESAP_ADI><KDV>2.5</KDV><AKTIF>true</AKTIF>
      <TARIH>2024-03-05</TARIH><ZAMAN>2024-03-05T10:20:30.5</ZAMAN><SAAT>08:09:10</SAAT><TUTAR>1234.56785</TUTAR></kayit>
    <!-- a comment is no record -->
    <kayit><HESAP_KODU>101</HESAP_KODU><HESAP_ADI>Banka</HESAP_ADI><KDV>3.5</KDV><AKTIF>1</AKTIF></kayit>
    <kayit><HESAP_KODU>102</HESAP_KODU><KDV>-2.5</KDV><AKTIF>True</AKTIF></kayit>
  </kayitlar>
  <bos/>
  <a><b><c><kayit><X>1</X></kayit></c></b></a>
</PEL_ISL_HESAP_PLANI>
)"_s;

// Parses the sample chart on construction. Data sets keep a pointer to the member, so the instance
// has to outlive their use of it.
struct Belge
{
    TVelnaXMLDocument belge;
    Belge() { belge.LoadFromXML(kHesapPlani); }
};

TEST(VelnaXMLDataSet, TabloYoluCozulurBulunamayanKapaliKalir)
{
    Belge b;
    struct Durum
    {
        QString yol;
        bool acik;
        int kayit;
    };
    // A path is split at backslashes, and its parts are trimmed and dropped when empty, so
    // leading, doubled or trailing backslashes change nothing. Once a backslash is present a slash
    // separates too: a/b\c walks a, b, c and finds one record. The root alone gives 3, as its
    // child elements kayitlar, bos and a count whatever their names.
    const std::vector<Durum> durumlar = {
        {u"PEL_ISL_HESAP_PLANI\\kayitlar"_s, true, 3},
        {u" PEL_ISL_HESAP_PLANI \\ kayitlar \\"_s, true, 3},
        {u"\\PEL_ISL_HESAP_PLANI\\\\kayitlar"_s, true, 3},
        {u"PEL_ISL_HESAP_PLANI\\a/b\\c"_s, true, 1},
        {u"PEL_ISL_HESAP_PLANI"_s, true, 3},
        {u"PEL_ISL_HESAP_PLANI\\bos"_s, true, 0},
        // Without a backslash a slash is part of the one name.
        {u"PEL_ISL_HESAP_PLANI/kayitlar"_s, false, 0},
        {u"PEL_ISL_HESAP_PLANI\\yok\\kayitlar"_s, false, 0},
        {u"kayitlar"_s, false, 0},
        {u""_s, false, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.yol.toStdString());
        TVelnaXMLDataSet veri;
        veri.SetXMLDocument(&b.belge);
        veri.SetXMLTabloDugumu(d.yol);
        veri.Open();
        EXPECT_EQ(veri.Active(), d.acik);
        EXPECT_EQ(veri.RecordCount(), d.kayit);
        // Open but empty is a state of its own: there is no current record, so the position is -1,
        // both ends are reported at once, and asking for the current record raises.
        if (d.acik && d.kayit == 0) {
            EXPECT_EQ(veri.Konum(), -1);
            EXPECT_TRUE(veri.Eof());
            EXPECT_TRUE(veri.Bof());
            EXPECT_THROW(veri.GetRecord(gmCurrent, true), EVelnaXmlDatasetError);
        }
    }
    // No document: opening is ignored.
    TVelnaXMLDataSet belgesiz;
    belgesiz.SetXMLTabloDugumu(u"PEL_ISL_HESAP_PLANI\\kayitlar"_s);
    belgesiz.Open();
    EXPECT_FALSE(belgesiz.Active());
    EXPECT_EQ(belgesiz.RecordCount(), 0);
    try {
        belgesiz.GetRecord(gmNext, true);
        FAIL();
    } catch (const EVelnaXmlDatasetError &h) {
        EXPECT_EQ(h.Metin(), u"GetRecord: Geçersiz kayıt"_s);
    }
    // With false as the second argument the same failure comes back as grError in place of an
    // exception.
    EXPECT_EQ(belgesiz.GetRecord(gmNext, false), grError);
}

TEST(VelnaXMLDataSet, AlanlarTurlerineGoreOkunur)
{
    Belge b;
    TVelnaXMLDataSet veri;
    veri.SetXMLDocument(&b.belge);
    veri.SetXMLTabloDugumu(u"PEL_ISL_HESAP_PLANI\\kayitlar"_s);
    // Expected values stand in record order. TUTAR rounds at four decimals: 1234.56785 is
    // 12345678.5 ten-thousandths, and the even neighbour is 12345678. In ZAMAN the digit after the
    // point counts milliseconds, so .5 becomes 5 ms. AKTIF is true for "true" and "1" but not for
    // "True".
    const struct
    {
        const char *ad;
        TXmlAlanTuru tur;
        QVariantList degerler;
    } alanlar[] = {
        {"HESAP_KODU", TXmlAlanTuru::String, {u"100"_s, u"101"_s, u"102"_s}},
        {"HESAP_ADI", TXmlAlanTuru::WideString, {u"Kasa Şubesi"_s, u"Banka"_s, u""_s}},
        // A half goes to the even neighbour.
        {"KDV", TXmlAlanTuru::Integer, {2, 4, -2}},
        {"KDV", TXmlAlanTuru::Smallint, {2, 4, -2}},
        {"KDV", TXmlAlanTuru::Largeint, {qint64(2), qint64(4), qint64(-2)}},
        {"KDV", TXmlAlanTuru::Float, {2.5, 3.5, -2.5}},
        {"AKTIF", TXmlAlanTuru::Boolean, {true, true, false}},
        {"TARIH", TXmlAlanTuru::Date, {QDate(2024, 3, 5), SifirTarih(), SifirTarih()}},
        {"ZAMAN",
         TXmlAlanTuru::DateTime,
         {QDateTime(QDate(2024, 3, 5), QTime(10, 20, 30, 5)), QDateTime(SifirTarih(), QTime(0, 0)),
          QDateTime(SifirTarih(), QTime(0, 0))}},
        {"SAAT", TXmlAlanTuru::Time, {QTime(8, 9, 10), QTime(0, 0), QTime(0, 0)}},
        {"TUTAR",
         TXmlAlanTuru::Currency,
         {QVariant::fromValue(Currency::HamDegerden(12345678)), QVariant::fromValue(Currency()),
          QVariant::fromValue(Currency())}},
        {"HESAP_ADI",
         TXmlAlanTuru::Blob,
         {QByteArray("Kasa \xc5\x9e"
                     "ubesi"),
          QByteArray("Banka"), QByteArray()}},
        // A missing element reads as an empty text.
        {"YOK", TXmlAlanTuru::Integer, {0, 0, 0}},
    };
    // KDV and HESAP_ADI are added more than once with different types, so a name does not identify
    // a row. The checks below pair Fields with alanlar by index and rely on this order.
    for (const auto &a : alanlar)
        veri.AlanEkle(QString::fromLatin1(a.ad), a.tur);
    veri.Open();
    ASSERT_TRUE(veri.Active());
    EXPECT_FALSE(veri.CanModify());

    int kayit = 0;
    for (veri.First(); !veri.Eof(); veri.Next(), ++kayit) {
        // Stops a cursor that does not reach its end before degerler.at is asked for a fourth
        // value.
        ASSERT_LT(kayit, 3);
        EXPECT_EQ(veri.RecNo(), kayit + 1);
        for (int i = 0; i < veri.Fields.size(); ++i) {
            SCOPED_TRACE(std::to_string(kayit) + " " + alanlar[i].ad + " " + std::to_string(int(alanlar[i].tur)));
            QVariant deger;
            EXPECT_TRUE(veri.GetFieldData(veri.Fields.at(i), deger));
            const QVariant &beklenen = alanlar[i].degerler.at(kayit);
            if (beklenen.typeId() == qMetaTypeId<Currency>())
                EXPECT_EQ(deger.value<Currency>().Ham(), beklenen.value<Currency>().Ham());
            else
                EXPECT_EQ(deger, beklenen);
            EXPECT_EQ(veri.AlanDegeri(kayit, veri.Fields.at(i)), deger);
        }
    }
    EXPECT_EQ(kayit, 3);
    // The loop ran past the end, yet the last record stays current, so 102 is read. The lower-case
    // name shows that field lookup ignores case.
    EXPECT_EQ(veri.FieldByName(u"hesap_kodu"_s), QVariant(u"102"_s));
    EXPECT_THROW(veri.FieldByName(u"YOK_ALAN"_s), EVelnaXmlDatasetError);

    // Moving: to the last, back, and to a record by number (out-of-range numbers are ignored).
    veri.Last();
    EXPECT_EQ(veri.RecNo(), 3);
    veri.Prior();
    EXPECT_EQ(veri.FieldByName(u"HESAP_KODU"_s), QVariant(u"101"_s));
    veri.SetRecNo(1);
    EXPECT_EQ(veri.FieldByName(u"HESAP_KODU"_s), QVariant(u"100"_s));
    veri.SetRecNo(9);
    EXPECT_EQ(veri.RecNo(), 1);
    // Stepping back from the first record sets Bof and leaves the record number at 1.
    veri.Prior();
    EXPECT_TRUE(veri.Bof());
    EXPECT_EQ(veri.RecNo(), 1);

    // A number field whose text is no number raises when read.
    TVelnaXMLDataSet bozuk;
    bozuk.SetXMLDocument(&b.belge);
    bozuk.SetXMLTabloDugumu(u"PEL_ISL_HESAP_PLANI\\kayitlar"_s);
    bozuk.AlanEkle(u"HESAP_ADI"_s, TXmlAlanTuru::Integer);
    bozuk.Open();
    EXPECT_THROW(bozuk.FieldByName(u"HESAP_ADI"_s), VariantDonusumHatasi);
}

TEST(VelnaXMLDataSet, BelgeEtkinligiVeriKumeleriniAcipKapatir)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"plan.xml"_s);
    {
        // The block closes the file, so its content is written out before LoadFromFile opens it.
        QFile f(dosya);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kHesapPlani.toUtf8());
    }
    // Held by pointer so that the document can be destroyed while the data sets still exist.
    auto belge = std::make_unique<TVelnaXMLDocument>();
    belge->LoadFromFile(dosya);

    TVelnaXMLDataSet a, c;
    a.SetXMLDocument(belge.get());
    a.SetXMLTabloDugumu(u"PEL_ISL_HESAP_PLANI\\kayitlar"_s);
    a.AlanEkle(u"HESAP_KODU"_s);
    c.Assign(a);
    EXPECT_EQ(c.XMLDocument(), belge.get());
    EXPECT_EQ(c.XMLTabloDugumu(), a.XMLTabloDugumu());
    // Setting the document already registered a, and Assign bound c to it; registering a again
    // adds no second entry, so the count stays 2.
    belge->RegisterDataset(&a);
    EXPECT_EQ(belge->Datasets().size(), 2);

    a.Open();
    c.Open();
    // Leaves a on the second record, so that reading 100 after reactivation proves that reopening
    // starts at the first record.
    a.Next();
    QSignalSpy degisim(&a, &TVelnaXMLDataSet::Degisti);
    belge->SetActive(false);
    EXPECT_FALSE(a.Active());
    EXPECT_FALSE(c.Active());
    EXPECT_EQ(a.RecordCount(), 0);
    // The views were held while the data sets closed and told once.
    EXPECT_EQ(degisim.count(), 1);

    belge->SetActive(true);
    EXPECT_TRUE(a.Active());
    EXPECT_TRUE(c.Active());
    EXPECT_EQ(a.RecordCount(), 3);
    EXPECT_EQ(a.FieldByName(u"HESAP_KODU"_s), QVariant(u"100"_s));

    // Reloading closes them while the tree is replaced and opens them on the new one.
    belge->LoadFromXML(u"<PEL_ISL_HESAP_PLANI><kayitlar><k><HESAP_KODU>7</HESAP_KODU></k></kayitlar>"
                       u"</PEL_ISL_HESAP_PLANI>"_s);
    EXPECT_TRUE(a.Active());
    EXPECT_EQ(a.RecordCount(), 1);
    EXPECT_EQ(a.FieldByName(u"HESAP_KODU"_s), QVariant(u"7"_s));

    // Begin and end of an update hold the views of every bound data set.
    belge->BeginUpdate();
    belge->BeginUpdate();
    EXPECT_TRUE(a.ControlsDisabled());
    belge->EndUpdate();
    EXPECT_TRUE(c.ControlsDisabled());
    belge->EndUpdate();
    EXPECT_FALSE(c.ControlsDisabled());

    // A document that goes away leaves its data sets closed and without a document.
    belge.reset();
    EXPECT_FALSE(a.Active());
    EXPECT_EQ(a.XMLDocument(), nullptr);
    EXPECT_EQ(c.XMLDocument(), nullptr);
    a.Open();
    EXPECT_FALSE(a.Active());
}

} // namespace
