// The annual income-tax declaration over a real database: the model from the worksheet's tables and the firm
// record, and the GELIR binding's document of the period's version it fills, validated against the fixture schema
// and read back by the binding; a version the binding lacks writes nothing.
#include "BildirimTestleri.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "beyanlar/vergi/YGVBeyan.h"
#include "tests/declarations/VergiYili.h"
#include "tests/ledger/DogrudanFis.h"

#include <QBuffer>
#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace YGVBeyan;

namespace {

// These tests fill database tables for one firm, run the annual income-tax code over them, and
// check the result at two levels: the fields of the TYGVBeyannamesi model, and the XML that
// GelirXmlOlustur writes. Most of them insert a firm first, then its worksheet rows, and then
// build the model or the document, because both are given only a firm code, a year and a flag and
// take the rest from the tables. Small helpers turn the written bytes into text, pick out one
// element, or flatten a document so that two can be compared. The later tests cover the return
// value, the error list and the output folder, which must be looked at in the order of the calls
// that change them.
Currency tl(qint64 n)
{
    return Currency::Tamsayi(n);
}

// A decimal text in one form: "0.00", "0" and ".0" alike, "0.25" and ".25" alike; other texts as they are.
QString sayiBicimi(const QString &metin)
{
    // All parts of the pattern are optional, so it also matches empty text. The separate isEmpty
    // test below keeps such text from turning into "0".
    static const QRegularExpression sayi(u"^(-?)(\\d*)(?:\\.(\\d*))?$"_s);
    const QRegularExpressionMatch m = sayi.match(metin);
    if (!m.hasMatch() || metin.isEmpty())
        return metin;
    // Example: "007.50" splits into "007" and "50", loses its leading and trailing zeros, and
    // comes back as "7.5". Digit-only codes are shortened in the same way, so "012024" becomes
    // "12024"; that does no harm as long as both sides of a comparison pass through here.
    QString tam = m.captured(2), kesir = m.captured(3);
    // Stops at one digit, so "00" keeps a "0" and does not become empty.
    while (tam.size() > 1 && tam.startsWith(u'0'))
        tam.remove(0, 1);
    // Covers ".25", where nothing stands before the point.
    if (tam.isEmpty())
        tam = u"0"_s;
    while (kesir.endsWith(u'0'))
        kesir.chop(1);
    // The point is written only when a fraction is left, so "5.00" gives "5". The sign is kept as
    // it was.
    return m.captured(1) + tam + (kesir.isEmpty() ? QString() : u"."_s + kesir);
}

// The leaf elements of a document as "name=text", in document order, numbers in one form.
QStringList yapraklar(const QString &xml)
{
    // Only element text reaches the list. Attributes and elements without text are not in it, so
    // two documents that differ only there compare as equal.
    QStringList l;
    QXmlStreamReader r(xml);
    QString ad;
    QString metin;
    // True from a start tag until the next end tag. When a parent closes after its child the flag
    // is already false, so the parent adds no entry and the child's name and text are not listed
    // twice.
    bool yaprak = false;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement:
            ad = r.name().toString();
            metin.clear();
            yaprak = true;
            break;
        case QXmlStreamReader::Characters:
            // Drops the indentation between elements. Text is appended because the reader may
            // deliver one element's text in several pieces.
            if (!r.isWhitespace())
                metin += r.text();
            break;
        case QXmlStreamReader::EndElement:
            if (yaprak && !metin.isEmpty())
                l << ad + u'=' + sayiBicimi(metin);
            yaprak = false;
            break;
        default:
            break;
        }
    }
    return l;
}

// Adds the 2024 run of the declaration to the base fixture. Tests set up rows first and then call
// yaz or baytlar, and each call produces a new document from the tables as they stand at that
// moment.
class GelirTesti : public VergiYili
{
protected:
    // The file's bytes written into a stream; the entry's result in sonuc.
    QByteArray baytlar(const QString &kod, bool *sonuc = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        // Given a stream, the entry writes there; given a null pointer it writes a file into the
        // declaration folder, as the tests further down show. The false asks for real output and
        // not just a check.
        const bool r = GelirXmlOlustur(kod, 2024, false, &b);
        if (sonuc)
            *sonuc = r;
        return b.data();
    }
    QString yaz(const QString &kod, bool *sonuc = nullptr)
    {
        QStringDecoder iso("ISO-8859-9");
        // The decoded result is converted to QString within the return statement, while the
        // decoder and the temporary bytes it reads still exist.
        return iso.decode(baytlar(kod, sonuc));
    }
    // Returns the text of the first element of that name. It looks for the bare tag, so an element
    // with attributes or a self-closing one counts as absent. The "(yok)" result keeps an absent
    // element apart from one that is present but empty.
    static QString oge(const QString &xml, const QString &ad)
    {
        const qsizetype i = xml.indexOf(u"<"_s + ad + u">"_s);
        if (i < 0)
            return u"(yok)"_s;
        // Skips the name and its two angle brackets. For "<ay>12</ay>" the tag is at 0, the text
        // starts at 2 + 2 = 4, the closing tag is at 6, and mid(4, 2) gives "12".
        const qsizetype bas = i + ad.size() + 2;
        return xml.mid(bas, xml.indexOf(u"</"_s + ad + u">"_s, bas) - bas);
    }
};

// The raw value counts ten-thousandths, so 12345000 is 1234.5. The text is rounded to two places
// and loses its trailing zeros: 49 is 0.0049 and rounds to nothing, 50 is 0.005 and becomes
// "0.01", and 99950 is 9.995 and carries over to "10". An amount that rounds to zero gives empty
// text, not "0".
TEST(GelirDegerleri, TheAmountText)
{
    const QList<std::pair<Currency, QString>> durumlar = {
        {Currency::HamDegerden(12345000), u"1234.5"_s},
        {Currency::HamDegerden(2500), u"0.25"_s},
        {tl(100), u"100"_s},
        {Currency(), u""_s},
        {Currency::HamDegerden(49), u""_s},
        {Currency::HamDegerden(50), u"0.01"_s},
        {Currency::HamDegerden(-12345), u"-1.23"_s},
        {Currency::HamDegerden(99950), u"10"_s},
    };
    for (const auto &[tutar, metin] : durumlar)
        EXPECT_EQ(TutarMetni(tutar), metin) << tutar.Ham();
}

// Institution numbers 1 to 4 map to the codes 102, 101, 103 and 104, so the order is not the
// numeric one. The numbers on either side, 0 and 5, give no row, and neither does a registry
// number made of blanks.
TEST_F(GelirTesti, TheFirmRecordsInstitutionsAndChamber)
{
    struct Durum
    {
        int Kurum;
        QString Sicil, Beklenen;
    };
    const QList<Durum> durumlar = {
        {2, u"S-1"_s, u"101"_s}, {1, u"S-1"_s, u"102"_s}, {3, u"S-1"_s, u"103"_s}, {4, u"S-1"_s, u"104"_s},
        {0, u"S-1"_s, u""_s},    {5, u"S-1"_s, u""_s},    {2, u"  "_s, u""_s},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        // Each case gets its own firm code, K1 to K7, so no case reads the record of another.
        const QString kod = u"K%1"_s.arg(++n);
        firma(kod, false, TDefter::Isletme,
              {{u"ISVEREN_BAG_OLDUGU_KURUM"_s, d.Kurum},
               {u"ISVEREN_SICIL_NO"_s, d.Sicil},
               // the column holds 35
               {u"ESNAF_ODA_ADI"_s, QString(35, u'Ç')},
               {u"ESNAF_ODA_SIC_NO"_s, u"77"_s}});
        const TYGVBeyannamesi b(kod, 2024, false);
        if (d.Beklenen.isEmpty()) {
            EXPECT_EQ(b.SosyalGuvenlikKurumlari.Count(), 0) << n;
        } else {
            // An ASSERT and not an EXPECT, since Items(0) on the next line needs a row to exist.
            ASSERT_EQ(b.SosyalGuvenlikKurumlari.Count(), 1) << n;
            EXPECT_EQ(b.SosyalGuvenlikKurumlari.Items(0)->KurumAdi, d.Beklenen) << n;
            EXPECT_EQ(b.SosyalGuvenlikKurumlari.Items(0)->KurumNo, d.Sicil) << n;
        }
        // The chamber row is expected in every case, also where the institution is left out. Its
        // name is cut from the stored 35 characters to 30.
        ASSERT_EQ(b.MeslekiTesekkuller.Count(), 1);
        EXPECT_EQ(b.MeslekiTesekkuller.Items(0)->KurumAdi, QString(30, u'Ç'));
    }
}

// Each group of rows pairs values that must survive with values that must not, so a filter that is
// too loose or too strict both change a count or a total.
TEST_F(GelirTesti, RowsTheWorksheetHoldsAndThoseItDropsOrKeeps)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    satirEkle(u"PEL_BYN_GELIR_EK1"_s, u"P1"_s,
              {{u"TABLO_VIII_53_9"_s, u"Götürü"_s}, {u"TABLO_VIII_57_7"_s, 250}, {u"TABLO_II_10_5"_s, 900}});
    // The two negative exemptions part ways: -10 for education is dropped, -20 for the free zone
    // is kept. Of the two losses, 500 has year 0 and goes, 600 has 2022 and stays. The housing
    // expenses 40 and 60 must not reach the document, where the expense stays at the 250 inserted
    // above.
    satirEkle(u"PEL_BYN_GELIR_EK2"_s, u"P1"_s,
              {{u"D_ISTISNALAR_EGITIM"_s, -10},
               {u"D_ISTISNALAR_SER_BOLGE"_s, -20},
               {u"D_ISTISNALAR_BOS_TUTAR2"_s, 30},
               {u"TABLO_X_74_1"_s, 0},
               {u"TABLO_X_74_2"_s, 500},
               {u"TABLO_X_75_1"_s, 2022},
               {u"TABLO_X_75_2"_s, 600},
               {u"G_MENKUL_MESKEN_AIT_GIDER"_s, 40},
               {u"G_MENKUL_MESKE_DISI_GIDER"_s, 60}});
    // This zero decides whether the withholding rows are read at all; the row for 5 inserted below
    // is there to prove that it is ignored.
    satirEkle(u"PEL_BYN_GELIR"_s, u"P1"_s, {{u"KES_YOLUYLA_OD_VERGI"_s, 0}});
    // The three amounts differ, so a rent added to the wrong total shows up. The lower-case
    // "mesken" must still be recognised as housing.
    for (const auto &[tur, gsi] :
         QList<std::pair<QString, int>>{{u"İşyeri"_s, 1000}, {u"Arsa"_s, 300}, {u"mesken"_s, 200}})
        satirEkle(u"PEL_BYN_GELIR_GMSI"_s, u"P1"_s,
                  {{u"TUR"_s, tur}, {u"GAYRI_SAFI_IRAT"_s, gsi}, {u"IL_ILCE"_s, u"İSTANBUL-KADIKÖY"_s}});
    satirEkle(u"PEL_BYN_GELIR_KESINTILER"_s, u"P1"_s, {{u"ADI_SOYADI"_s, u"Banka"_s}, {u"VERGI_TUTARI"_s, 5}});

    const TYGVBeyannamesi b(u"P1"_s, 2024, false);
    // 301 only when above 0, the others when not 0
    ASSERT_EQ(b.DigerIstisnaIndirimleri.Count(), 2);
    EXPECT_EQ(b.DigerIstisnaIndirimleri.Items(0)->Turu, u"302"_s);
    EXPECT_EQ(b.DigerIstisnaIndirimleri.Items(0)->Tutari, tl(-20));
    EXPECT_EQ(b.DigerIstisnaIndirimleri.Items(1)->Turu, u"305"_s);
    // a loss without its year is not taken
    ASSERT_EQ(b.GecmisYilZararlari.Count(), 1);
    EXPECT_EQ(b.GecmisYilZararlari.Items(0)->Kod, u"2022"_s);
    const TYGV_GayrimenkulSermayeIratlari &gm = b.GayrimenkulSermayeIratlari;
    ASSERT_EQ(gm.Count(), 3);
    EXPECT_EQ(gm.Items(0)->Turu, u"2"_s);
    // Only the part after the dash of "İSTANBUL-KADIKÖY" is kept.
    EXPECT_EQ(gm.Items(0)->IlIlce, u"KADIKÖY"_s);
    EXPECT_EQ(gm.Items(2)->Turu, u"1"_s);
    EXPECT_EQ(gm.ToplamIsyeri, tl(1000));
    EXPECT_EQ(gm.ToplamDiger, tl(300));
    EXPECT_EQ(gm.ToplamMesken, tl(200));
    EXPECT_EQ(gm.SafiIratTespitSekli, u"2"_s);
    EXPECT_EQ(gm.Giderler, tl(250));
    // no tax withheld in the computation: the withholding rows are not read
    EXPECT_EQ(b.KesintiListesi.Count(), 0);
    // the firm's own business line, share 100
    ASSERT_EQ(b.TicariKazanclar.Count(), 1);
    EXPECT_EQ(b.TicariKazanclar.Items(0)->PayOrani, tl(100));
    EXPECT_EQ(b.TicariKazanclar.Items(0)->Unvani, u"Ayşe Yılmaz"_s);
    EXPECT_EQ(b.TicariKazanclar.Items(0)->VerilenEk, u"801"_s);

    // The document does not use the model b; the entry gets the firm code and reads the tables
    // again.
    const QString xml = yaz(u"P1"_s);
    EXPECT_EQ(oge(xml, u"safiIratTespitSekli"_s), u"2"_s);
    EXPECT_FALSE(xml.contains(u"meskeneAitGiderler"_s));
    EXPECT_FALSE(xml.contains(u"meskenDisindakiGiderler"_s));
    EXPECT_EQ(oge(xml, u"gmsiGider"_s), u"250"_s);
    // six levels of three spaces
    EXPECT_TRUE(xml.contains(u"<gecmisYilZarari>\r\n"_s + QString(18, u' ') + u"<yil>2022</yil>"_s));
    EXPECT_FALSE(xml.contains(u"kesintiYoluylaOdenenVergiler"_s));
    EXPECT_TRUE(xml.contains(u"<isletmeHesapOzeti>"_s));
}

TEST_F(GelirTesti, WithholdingsAndTheirNumbers)
{
    firma(u"P1"_s, false, TDefter::SMeslek);
    // A withholding total other than zero, so the rows below are read, in contrast to the test
    // above.
    satirEkle(u"PEL_BYN_GELIR"_s, u"P1"_s, {{u"KES_YOLUYLA_OD_VERGI"_s, 15}});
    struct Satir
    {
        QString No;
        // Held as QVariant so that a row can store a null date.
        QVariant Bas, Bit;
    };
    // The length of the number picks the element: ten digits go to vkno, eleven to tcKimlikNo. The
    // second number holds a space that must be removed first, which leaves 11122233344. The third
    // row has no start date.
    for (const Satir &s : QList<Satir>{{u"1234567890"_s, u"2024-01-01"_s, u"2024-03-31"_s},
                                       {u"1112223 3344"_s, u"2024-04-01"_s, u"2024-06-30"_s},
                                       {u"98765432109"_s, QVariant(), u"2024-06-30"_s}})
        satirEkle(u"PEL_BYN_GELIR_KESINTILER"_s, u"P1"_s,
                  {{u"ADI_SOYADI"_s, u"Kesen"_s},
                   {u"VERGI_TC_KIMLIK_NO"_s, s.No},
                   {u"DONEMI_BASLANGIC"_s, s.Bas},
                   {u"DONEMI_BITIS"_s, s.Bit},
                   {u"ODENEN_TUTAR"_s, 100},
                   {u"VERGI_TUTARI"_s, 5}});
    const TYGVBeyannamesi b(u"P1"_s, 2024, false);
    // The row without a start date still counts as a withholding and its 5 is in the total, 3 x 5
    // = 15. It only goes without a vergiDonemi element, which is why two of those are expected
    // below.
    EXPECT_EQ(b.KesintiListesi.Count(), 3);
    EXPECT_EQ(b.KesintiListesi.ToplamVergi, tl(15));
    // a self-employed firm without line 10 has no own commercial row
    EXPECT_EQ(b.TicariKazanclar.Count(), 0);
    const QString xml = yaz(u"P1"_s);
    EXPECT_TRUE(xml.contains(u"<vkno>1234567890</vkno>"_s));
    EXPECT_TRUE(xml.contains(u"<tcKimlikNo>11122233344</tcKimlikNo>"_s));
    EXPECT_TRUE(xml.contains(u"<tcKimlikNo>98765432109</tcKimlikNo>"_s));
    EXPECT_EQ(xml.count(u"<vergiDonemi>"_s), 2);
    // The period is month and year of the start followed by month and year of the end: 01 2024 03
    // 2024.
    EXPECT_TRUE(xml.contains(u"<vergiDonemi>012024032024</vergiDonemi>"_s));
    EXPECT_TRUE(xml.contains(u"<vergiDonemi>042024062024</vergiDonemi>"_s));
    EXPECT_EQ(oge(xml, u"isletmeHesabi"_s), u"2"_s);
}

TEST_F(GelirTesti, AnEmptyDeclarationStillHasItsRequiredBlocks)
{
    // No worksheet rows are inserted, so the result rests on the firm record and on the defaults.
    firma(u"P1"_s, false, TDefter::SMeslek);
    bool sonuc = false;
    const QString xml = yaz(u"P1"_s, &sonuc);
    EXPECT_TRUE(sonuc);
    // Looked at besides the plain result, since a document can also be written with faults, which
    // is a different outcome. The error list is printed if this fails.
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::Yazildi) << BeyannameHataListesi().join(u" | "_s).toStdString();
    EXPECT_TRUE(xml.contains(u"kodVer=\"GELIR_16\""_s));
    EXPECT_EQ(oge(xml, u"tip"_s), u"yillik"_s);
    EXPECT_FALSE(xml.contains(u"<ay>"_s));
    // the required amounts as the engine writes a zero
    EXPECT_EQ(oge(xml, u"kar"_s), u"0"_s);
    EXPECT_EQ(oge(xml, u"zarar"_s), u"0"_s);
    EXPECT_EQ(oge(xml, u"matrah"_s), u"0"_s);
    EXPECT_EQ(oge(xml, u"yalnizZiraiKazanc"_s), u"0"_s);
    EXPECT_TRUE(xml.contains(u"<gelirBildirimi>"_s));
    EXPECT_TRUE(xml.contains(u"<vergiBildirimi>"_s));
    // the schema's optional annexes with nothing in them are left out
    EXPECT_FALSE(xml.contains(u"<ekler"_s)) << xml.toStdString();
    // the schema's required block, empty: the text path left it out and the file failed its schema
    EXPECT_TRUE(xml.contains(u"   <kazancDetay/>\r\n"_s)) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"<ymm>"_s));
}

// A ledger firm's performance block takes its net sales, cost of sales and operating expenses from the income
// statement of the year, and carries no operating-book fields.
TEST_F(GelirTesti, TheLedgerFirmsPerformanceFromItsIncomeStatement)
{
    firma(u"B1"_s, false, TDefter::Bilanco);
    // Each main account is inserted together with a detail account such as "600 01"; the vouchers
    // below post to the detail accounts only.
    for (const char *h : {"100", "100 01", "600", "600 01", "621", "621 01", "632", "632 01"})
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                 "VALUES (2024, 'B1', '%1', 'Hesap', 0)"_s.arg(QString::fromLatin1(h)));
    // Hands the fixture's own SQL runner to the voucher helper, with the firm code fixed, so each
    // call below needs only a date, a number and its lines.
    const auto fis = [this](const char *tarih, int no, std::initializer_list<TDogrudanSatir> satirlar) {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, u"B1"_s, tarih, no, 0, satirlar);
    };
    // Lines are account, debit, credit, and each voucher balances. The credit of 10000 on 600
    // becomes net sales, the 4000 on 621 the cost of sales, and the 500 on 632 the operating
    // expense.
    fis("2024-02-01", 1, {{"100 01", 10000, 0}, {"600 01", 0, 10000}});
    fis("2024-02-02", 2, {{"621 01", 4000, 0}, {"100 01", 0, 4000}});
    fis("2024-03-01", 3, {{"632 01", 500, 0}, {"100 01", 0, 500}});
    // Financing expense and total assets come from the worksheet, not from the vouchers.
    satirEkle(u"PEL_BYN_GELIR"_s, u"B1"_s,
              {{u"PERFORMANS_FINANSMAN_GID"_s, 30}, {u"MALI_BILGI_AKTIF_TOPLAMI"_s, 5500}});
    const QString xml = yaz(u"B1"_s);
    EXPECT_EQ(oge(xml, u"netSatis"_s), u"10000"_s);
    EXPECT_EQ(oge(xml, u"satisMaliyeti"_s), u"4000"_s);
    EXPECT_EQ(oge(xml, u"faaliyetGideri"_s), u"500"_s);
    EXPECT_EQ(oge(xml, u"finansmanGideri"_s), u"30"_s);
    EXPECT_EQ(oge(xml, u"aktifToplami"_s), u"5500"_s);
    EXPECT_FALSE(xml.contains(u"isletmeHesabi"_s));
    EXPECT_FALSE(xml.contains(u"isletmeHesapOzeti"_s));
    // the firm's own business line as a ledger's annex
    EXPECT_EQ(oge(xml, u"verilenEk"_s), u"802"_s);
}

TEST_F(GelirTesti, CheckOnlyAndTheFileAndIdentityFaults)
{
    firma(u"P1"_s, false, TDefter::Isletme);
    // A null phone number is the only difference from P1, so the single message expected below can
    // come from nothing else.
    firma(u"P2"_s, false, TDefter::Isletme, {{u"IS_TELEFONU1"_s, QVariant()}});
    EXPECT_TRUE(GelirXmlOlustur(u"P1"_s, 2024, true, nullptr));
    // Has to stand before the next call, which puts the first file into the folder.
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(GelirXmlOlustur(u"P1"_s, 2024, false, nullptr));
    // Compares the whole listing, so a second or leftover file would fail too. The dates in the
    // name run from 1 to 31 December, though the declaration is for the year.
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files),
              QStringList{u"034250_12345678901_GELIR_16_01122024-31122024.xml"_s});

    EXPECT_FALSE(GelirXmlOlustur(u"P2"_s, 2024, false, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"İrtibat Telefonu Bilgisi Eksik."_s});
    bool sonuc = false;
    // The missing phone number makes the entry report failure, yet the document is still produced.
    // Callers must therefore not read a false result as "nothing was written".
    EXPECT_FALSE(yaz(u"P2"_s, &sonuc).isEmpty());
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::HatalarlaYazildi);
}

TEST_F(GelirTesti, AFilledDeclarationValidatesAndTheBindingKeepsItsValues)
{
    firma(u"S1"_s, false, TDefter::Bilanco,
          {{u"ISVEREN_BAG_OLDUGU_KURUM"_s, 2},
           {u"ISVEREN_SICIL_NO"_s, u"SG-9"_s},
           {u"ESNAF_ODA_ADI"_s, u"İstanbul Esnaf Odası"_s},
           {u"ESNAF_ODA_SIC_NO"_s, u"77"_s}});
    // The figures agree with each other: 1234.5 less the 100 of premiums is 1134.5, and 170.18
    // less the 0.25 withheld is 169.93. The one withholding row further down carries the same
    // 0.25.
    satirEkle(u"PEL_BYN_GELIR"_s, u"S1"_s,
              {{u"YMM_ADI_SOYADI"_s, u"Mehmet Ali Kara"_s},
               {u"YMM_VERGI_KIMLIK_NO"_s, u"5555555555"_s},
               {u"YMM_E_POSTA"_s, u"ymm@ornek.tr"_s},
               {u"YMM_TELEFON_NO"_s, u"03124445566"_s},
               {u"TICARI_KAZANCLAR_K"_s, u"1234.5"_s},
               {u"TOPLAM_KAR"_s, u"1234.5"_s},
               {u"KAR"_s, u"1234.5"_s},
               {u"SAHIS_SIG_PRIMLERI"_s, 100},
               {u"VER_TABI_GELIR_MATRAH"_s, u"1134.5"_s},
               {u"HES_GELIR_VERGISI"_s, u"170.18"_s},
               {u"KES_YOLUYLA_OD_VERGI"_s, u"0.25"_s},
               {u"OD_GEREKEN_GELIR_VER"_s, u"169.93"_s},
               {u"DV_TOPLAM"_s, 400},
               {u"MALI_BILGI_AKTIF_TOPLAMI"_s, 5000}});
    satirEkle(u"PEL_BYN_GELIR_EK1"_s, u"S1"_s,
              {{u"TABLO_II_10_3"_s, u"461900"_s},
               {u"TABLO_II_10_5"_s, u"1234.5"_s},
               {u"TABLO_VII_44_2"_s, u"İşveren"_s},
               {u"TABLO_VII_44_3"_s, u"12"_s},
               {u"TABLO_VII_44_5"_s, 3000},
               {u"TABLO_VII_44_7"_s, 3000}});
    satirEkle(u"PEL_BYN_GELIR_EK2"_s, u"S1"_s,
              {{u"D_ISTISNALAR_SER_BOLGE"_s, 50}, {u"TABLO_X_75_1"_s, 2022}, {u"TABLO_X_75_2"_s, 600}});
    satirEkle(u"PEL_BYN_GELIR_KESINTILER"_s, u"S1"_s,
              {{u"ADI_SOYADI"_s, u"Banka"_s},
               {u"VERGI_TC_KIMLIK_NO"_s, u"1111111111"_s},
               {u"VERGI_TURU"_s, u"022"_s},
               {u"DONEMI_BASLANGIC"_s, u"2024-01-01"_s},
               {u"DONEMI_BITIS"_s, u"2024-12-31"_s},
               {u"ODENEN_TUTAR"_s, 10},
               {u"VERGI_TUTARI"_s, u"0.25"_s}});
    bool sonuc = false;
    // The raw bytes are kept besides the decoded text, because the binding later opens them as a
    // file in their own encoding.
    const QByteArray dosya = baytlar(u"S1"_s, &sonuc);
    const QString xml = QStringDecoder("ISO-8859-9").decode(dosya);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::Yazildi) << BeyannameHataListesi().join(u" | "_s).toStdString();
    EXPECT_EQ(oge(xml, u"ticariKazancKar"_s), u"1234.5"_s);
    EXPECT_EQ(oge(xml, u"kesintiYoluylaOdenen"_s), u"0.25"_s);
    EXPECT_EQ(oge(xml, u"damgaVergisi"_s), u"400"_s);
    EXPECT_EQ(oge(xml, u"kurumAdi"_s), u"101"_s);
    EXPECT_EQ(oge(xml, u"verilenEk"_s), u"802"_s);
    EXPECT_TRUE(xml.contains(u"<ymm>"_s));
    // The adviser's name is stored as one text; the surname is its last word, in upper case.
    EXPECT_TRUE(xml.contains(u"<soyadi>KARA</soyadi>"_s));

    // the fixture schema the binding's version 16 gives
    QString utf8 = xml;
    // The text is passed on as UTF-8 bytes, so the declared encoding has to change with it;
    // otherwise the parser would read the Turkish letters wrongly.
    utf8.replace(u"encoding=\"ISO-8859-9\""_s, u"encoding=\"UTF-8\""_s);
    // Empty text means that validation found no error; any message appears in the failure output.
    EXPECT_EQ(XmlMetniniDogrula(utf8.toUtf8(), bildirimtesti::veri(u"xsd/GELIR_16.xsd"_s)), QString());

    // read into the binding's document of version 16: the values the worksheet gave, and the same body written again
    QTemporaryDir d;
    // The directory and the copy in it are deleted when d goes out of scope at the end of the
    // test.
    const QString yol = d.filePath(u"GELIR_16.xml"_s);
    {
        // The inner block closes the file, and so flushes it, before the binding opens it by path.
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dosya);
    }
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    ASSERT_NE(belge, nullptr);
    // The document is created under the name GELIR_1 and gets its version here, before the file is
    // opened.
    belge->SetXSDSemasi(u"GELIR_16"_s);
    ASSERT_TRUE(belge->AcDosya(yol));
    const TXmlOge *k = belge->beyanname();
    EXPECT_EQ(k->Oge(u"kodVer"_s)->Deger().toString(), u"GELIR_16"_s);
    // Amounts are in hundredths and the raw value in ten-thousandths, hence the factor 100 below:
    // 123450 x 100 = 12345000, which is 1234.5.
    const struct
    {
        const char *yol;
        qint64 kurus;
    } tutarlar[] = {{"ozel/gelirBildirimi/ticariKazancKar", 123450},  {"ozel/gelirBildirimi/kar", 123450},
                    {"ozel/vergiBildirimi/matrah", 113450},           {"ozel/vergiBildirimi/hesaplanan", 17018},
                    {"ozel/vergiBildirimi/kesintiYoluylaOdenen", 25}, {"ozel/vergiBildirimi/damgaVergisi", 40000},
                    {"ozel/performans/aktifToplami", 500000}};
    for (const auto &t : tutarlar)
        EXPECT_EQ(k->Oge(QString::fromLatin1(t.yol))->Deger().value<Currency>(), Currency::HamDegerden(t.kurus * 100))
            << t.yol;
    const TXmlOgeler *ucretler = k->Liste(u"ozel/kazancDetay/ucretBildirimi/ucretler"_s);
    // Stops the test if the wage row is missing, before GetItem(0) is used.
    ASSERT_EQ(ucretler->Count(), 1);
    EXPECT_EQ(ucretler->GetItem(0)->Oge(u"unvani"_s)->Deger().toString(), u"İşveren"_s);
    EXPECT_EQ(ucretler->GetItem(0)->Oge(u"eldeEdildigiSure"_s)->Deger().toInt(), 12);
    EXPECT_EQ(k->Liste(u"ozel/ekler/kesintiYoluylaOdenenVergiler"_s)->GetItem(0)->Oge(u"vergiDonemi"_s)->Deger(),
              u"012024122024"_s);
    EXPECT_EQ(k->Oge(u"genel/ymm/vergiNo"_s)->Deger().toString(), u"5555555555"_s);
    // written again by the binding: every element with its value, in the same order (an optional fraction below one
    // loses its leading zero there, the screens' own form)
    const QByteArray tekrar = belge->KaydetBaytlar();
    // Both sides go through the same number form, so ".25" and "0.25" compare as equal, while a
    // missing, extra or moved value still fails.
    EXPECT_EQ(yapraklar(QStringDecoder("ISO-8859-9").decode(tekrar)), yapraklar(xml));
}

// The version the valid-declarations list gives for the year is one the binding data lacks: the message
// names it and nothing is written, into a stream or the folder.
TEST_F(GelirTesti, AVersionTheBindingLacksWritesNothing)
{
    firma(u"P1"_s, false, TDefter::SMeslek);
    // Version 17 starts on 01.06.2024, so it is the one chosen for the 2024 declaration.
    surumListesi({{"GELIR", 16, "01.01.2023"}, {"GELIR", 17, "01.06.2024"}});
    const QString mesaj = u"GELIR_17 sürümü programda tanımlı değil."_s;
    // Starts as true, so the false expected below must come from the call.
    bool sonuc = true;
    EXPECT_TRUE(baytlar(u"P1"_s, &sonuc).isEmpty());
    EXPECT_FALSE(sonuc);
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_FALSE(GelirXmlOlustur(u"P1"_s, 2024, false, nullptr));
    // Still exactly one message after the second failing call: the list holds the faults of the
    // latest run and does not grow.
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    // Must be checked before the 2023 run below, which does write a file.
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    // published in the middle of 2024, after 2023's return was due: that year keeps version 16
    firma(u"P1"_s, false, TDefter::SMeslek, {}, 2023);
    // Firm records carry their year in YIL, so the 2023 run gets an M1 row of its own.
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, IS_TELEFONU1) VALUES "
             "(2023, 'M1', 'Veli', 'Mali', '9876543210', '02164443322')"_s);
    // The version list set above still applies; only the year differs, and it leads to version 16,
    // which the binding has.
    ASSERT_TRUE(GelirXmlOlustur(u"P1"_s, 2023, false, nullptr)) << BeyannameHataListesi().join(u" | "_s).toStdString();
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files),
              QStringList{u"034250_12345678901_GELIR_16_01122023-31122023.xml"_s});
}

} // namespace
