// The annual survey file built from the screen's answers: an empty screen, a filled one against the test schema
// and a golden file, the answers that stop the build, and the preparation of the answers from the firm record.
#include "declarations/TuikAnketi.h"
#include "declarations/TuikCevaplari.h"
#include "declarations/TuikXml.h"

#include "common/ProgramKlasorleri.h"
#include "common/xml/VelnaXML.h"
#include "common/xml/XmlBelge.h"
#include "database/Firma.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The macro must expand to a string literal, since QStringLiteral needs one at compile time. The
// folder holds the test schema and the golden file.
const QString kVeri = QStringLiteral(PELORIN_TEST_VERI) + u"/tuik"_s;

TTuikOrtami ortam()
{
    // The build writes this name into cevaplayici_bilgi/kaynak_muhasebe_yazilimi, where the
    // empty-screen test looks for it.
    return {u"KORDIVAN"_s};
}

// The text of the element at the path in the built file; null when it is absent.
QVariant eleman(const QByteArray &xml, const QString &yol)
{
    TXmlBelge b;
    b.LoadFromBytes(xml);
    TXmlDugum d = b.DocumentElement();
    // Goes down one tag at a time and gives up at the first one missing. The caller can then tell
    // an absent element, a null variant, from an empty one, which gives an empty text.
    for (const QString &parca : yol.split(u'/')) {
        d = d.FindNode(parca);
        if (!d)
            return {};
    }
    return d.Text();
}

// Writes a cell by the record's key instead of its position. It returns void because ASSERT_GE
// needs that; a failed assertion leaves only this helper, and the calling test goes on.
void cevapYaz(TTuikCevaplari &c, const QString &izgara, const QString &anahtar, const QString &sutun,
              const QString &deger)
{
    TTuikIzgarasi &iz = c.Izgaralar[izgara];
    // Key and position can differ: the third tax record sits at index 2 but has the key "4". A
    // negative result means the key is unknown and must not reach HucreYaz.
    const int k = iz.Anahtar(anahtar);
    ASSERT_GE(k, 0) << izgara.toStdString() << " " << anahtar.toStdString();
    iz.HucreYaz(k, sutun, deger);
}

// Every answer of the screen filled with a value of its own, so that a value in a wrong element shows.
TTuikCevaplari doluCevaplar()
{
    // The empty answers already hold the fixed records of the grids, which is why the code below
    // can write cells by index without adding records first.
    TTuikCevaplari c = TuikBosCevaplar(2024);
    auto &a = c.Alanlar;
    a[u"aReferans_yil"_s] = u"2024"_s;
    a[u"aKurum_key"_s] = u"K-778"_s;
    a[u"aYasal_unvan"_s] = u"ÖRNEK GIDA TİCARET A.Ş."_s;
    a[u"aTabela_unvan"_s] = u"Örnek & Ortakları"_s;
    // The spaces must be gone in the file, and the number is beyond 32 bits; the golden test
    // expects 3000000001.
    a[u"aAdres"_s] = u" 3000000001 "_s;
    a[u"aAdres_seviye"_s] = u"3"_s;
    a[u"aTelefon_birim"_s] = u"3122223344"_s;
    a[u"aFaks_birim"_s] = u"3122223345"_s;
    a[u"aEposta_birim"_s] = u"bilgi@ornek.com.tr"_s;
    // Code 8 goes together with the free text on the next line. On an empty screen the
    // hukuki_durum_diger element is absent altogether.
    a[u"aHukuki_durum"_s] = u"8"_s;
    a[u"aHukuki_durum_diger"_s] = u"DERNEK"_s;
    // Dates are held as year-month-day text. The day.month.year form is refused by the build, as
    // the test of wrong answers shows.
    a[u"aTarih_ozel_hesap_baslangic"_s] = u"2024-07-01"_s;
    a[u"aTarih_ozel_hesap_bitis"_s] = u"2025-06-30"_s;
    a[u"aNace2_kod"_s] = u"4711"_s;
    a[u"aIkfa_aciklama"_s] = u"Market"_s;
    a[u"aistihdam_saat_haftalik"_s] = u"45"_s;
    a[u"asgk_tavan_ucret"_s] = u"2"_s;
    a[u"asgk_tesvik"_s] = u"1"_s;
    a[u"aprime_esas_gun"_s] = u"3650"_s;
    a[u"asabit_kiymet_satis"_s] = u"125000"_s;
    a[u"asermaye_pay_ozel"_s] = u"60"_s;
    a[u"asermaye_pay_kamu"_s] = u"0"_s;
    a[u"asermaye_pay_yabanci"_s] = u"40"_s;
    a[u"ayabanci_ortak_ulke1"_s] = u"276"_s;
    a[u"ayabanci_ortak_ulke_pay1"_s] = u"30"_s;
    a[u"ayabanci_ortak_ulke2"_s] = u"250"_s;
    a[u"ayabanci_ortak_ulke_pay2"_s] = u"10"_s;
    a[u"akurumsal_ortak_girisim_ad"_s] = u"Beispiel GmbH"_s;
    a[u"akurumsal_ortak_ulke_ad"_s] = u"276"_s;
    a[u"ayurtdisi_sube"_s] = u"2"_s;
    a[u"avergi_sekil"_s] = u"1"_s;
    a[u"avergikimlik_no"_s] = u"1234567890"_s;
    a[u"atckimlik_no_isletmeci"_s] = QString();
    a[u"avergidaire_kod"_s] = u"6257"_s;
    a[u"amdisi_adres_varmi"_s] = u"1"_s;
    a[u"abirim_sayisi"_s] = u"2"_s;
    a[u"aad_soyad_cevapveren"_s] = u"Ayşe Yılmaz"_s;
    a[u"atelefon_cevapveren"_s] = u"3124445566"_s;
    a[u"atarih_cevapveren"_s] = u"2025-03-15"_s;
    a[u"aunvan_cevapveren"_s] = u"Serbest Muhasebeci Mali Müşavir"_s;
    a[u"aeposta_cevapveren"_s] = u"ayse@smmm.com.tr"_s;
    a[u"aaciklama"_s] = u"Deneme"_s;

    // A mark is the text true or false. The one true record gives faal_perakende its 1, while an
    // unmarked activity such as faal_imalat is written as 2.
    c.Izgaralar[u"grFaaliyetler"_s].HucreYaz(5, u"grFaaliyetlerIsaret"_s, u"true"_s);
    c.Izgaralar[u"grFaaliyetler"_s].HucreYaz(1, u"grFaaliyetlerIsaret"_s, u"false"_s);
    // each answer column its own numbers: record i of a column gets taban + i
    const struct
    {
        const char *izgara, *sutun;
        int taban;
    } sutunlar[] = {
        {"grCalisanlar", "grCalisanlarUcretli", 100},
        {"grCalisanlar", "grCalisanlarUcretsizler", 200},
        {"grArgeKismiCalisan", "grArgeKismiCalisanSayi", 300},
        {"grPersonelGiderleri", "grPersonelGiderleriTutar", 4000},
        {"grGiderler", "grGiderlerTutar", 5000},
        {"grGelirler", "grGelirlerTUTAR", 6000},
        {"grStoklar", "grStoklarYilBasi", 7000},
        {"grStoklar", "grStoklarYilSonu", 7100},
        {"grIthalatIhracat", "grIthalatIhracatMaldegeri", 8000},
        {"grIthalatIhracat", "grIthalatIhracatHizmetDegeri", 8100},
        {"grArgeGiderleri", "grArgeGiderleriTutar", 9000},
        {"grVergiler", "grVergilerTutar", 9100},
        {"grKarZarar", "grKarZararTutar", 9200},
        {"grYillaraYayginInsaat", "grYillaraYayginInsaatDonemBasi", 9300},
        {"grYillaraYayginInsaat", "grYillaraYayginInsaatDonemSonu", 9400},
    };
    // The bases lie at least 100 apart, so columns with fewer than 100 records cannot share a
    // number. Record 2 of grVergiler gets 9100 + 2 = 9102, which must turn up in vergi_dolayli; a
    // swapped mapping would show another number.
    for (const auto &s : sutunlar) {
        TTuikIzgarasi &iz = c.Izgaralar[QString::fromLatin1(s.izgara)];
        for (int i = 0; i < iz.Kayitlar.size(); ++i)
            iz.HucreYaz(i, QString::fromLatin1(s.sutun), QString::number(s.taban + i));
    }
    // an amount beyond 32 bits in a 64-bit element
    cevapYaz(c, u"grGelirler"_s, u"20"_s, u"grGelirlerTUTAR"_s, u"3000000000"_s);

    TTuikIzgarasi &y = c.Izgaralar[u"grYatirimlar"_s];
    // Two items with different amounts, 10000 and 50 against 20000 and 100, so that swapped or
    // repeated items show in the golden file.
    for (int i = 1; i <= 2; ++i) {
        const int k = y.KayitEkle();
        y.HucreYaz(k, u"grYatirimlarKodu"_s, QString::number(i));
        y.HucreYaz(k, u"grYatirimlarSatinAlis"_s, QString::number(10000 * i));
        // An empty cell, so the built file also covers an investment with an unanswered amount.
        y.HucreYaz(k, u"grYatirimlarFinansalKiralama"_s, QString());
        y.HucreYaz(k, u"grYatirimlarKendiPersoneli"_s, QString::number(50 * i));
    }
    TTuikIzgarasi &yb = c.Izgaralar[u"grYerelBirimler"_s];
    const int k = yb.KayitEkle();
    // The shares are decimals and may be typed with a comma or a point: both "12,5" and "0.1" get
    // through the build. One share is left empty.
    const std::pair<const char *, const char *> birim[] = {
        {"grYerelBirimlersira_no", "1"},
        {"grYerelBirimlerilkayitno", "06"},
        {"grYerelBirimlersgk_sicil_no", "4711.01"},
        {"grYerelBirimlervergidaire_kod_yerel", "Çankaya"},
        {"grYerelBirimlerikfa_yerel_aciklama", "Şube"},
        {"grYerelBirimlernace2_kod_yerel", "4711"},
        {"grYerelBirimlercalisan_sayi_ortalama", "4"},
        {"grYerelBirimlerodeme_birim_pay", "12,5"},
        {"grYerelBirimlerciro_birim_pay", "0.1"},
        {"grYerelBirimleryatirim_birim_pay", ""},
        {"grYerelBirimlerNiteligi", "2"},
    };
    for (const auto &[sutun, deger] : birim)
        yb.HucreYaz(k, QString::fromLatin1(sutun), QString::fromUtf8(deger));
    // The trial balance goes into its grid through the function that takes account rows. In the
    // first row the third amount is the difference of the first two, 1500 - 500 = 1000; the second
    // row has movement on one side only and carries kuruş, 1234.56.
    TuikMizaniniYaz(
        {{u"100"_s, u"KASA"_s, Currency::Tamsayi(1500), Currency::Tamsayi(500), Currency::Tamsayi(1000), Currency()},
         {u"600"_s, u"YURT İÇİ SATIŞLAR"_s, Currency(), Currency::Ondalikli(1234.56), Currency(),
          Currency::Ondalikli(1234.56)}},
        c);
    return c;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. When the file does
// not open, the failure names the path and the caller compares against empty bytes.
QByteArray dosya(const QString &yol)
{
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << yol.toStdString();
    return f.readAll();
}

} // namespace

TEST(TuikXml, AnEmptyScreenBuildsZerosEmptyTextsAndListsWithoutItems)
{
    const TTuikCevaplari bos = TuikBosCevaplar(2024);
    const QByteArray xml = TuikAnketiOlustur(bos, ortam());
    // The answers are const and the build must keep nothing from one call to the next, so a second
    // call has to give identical bytes.
    EXPECT_EQ(TuikAnketiOlustur(bos, ortam()), xml) << "building twice gives the same bytes";

    for (const auto &[yol, tur] : TuikEtiketleri()) {
        // Elements below a list exist only inside items, and an empty screen has no items, so
        // their paths are skipped. The list's own path has no slash and is still checked.
        // Attributes are skipped because eleman looks up elements only.
        const bool listede = yol.contains(u'/') && TuikDegerTuru(yol.section(u'/', 0, 0)) == TTuikDegerTuru::Liste;
        if (yol.startsWith(u'@') || listede)
            continue;
        const QVariant d = eleman(xml, yol);
        const std::string ad = yol.toStdString();
        // In Qt 6 a variant holding a null QString is itself not null, so this default means
        // present and empty. The bare QVariant in the chain below means absent.
        QVariant beklenen = QString();
        // Must come before the test for integer types: an unmarked activity is written as 2, not
        // as the 0 that other unanswered numbers get.
        if (yol.startsWith(u"faaliyetler/"_s))
            beklenen = u"2"_s;
        else if (yol == u"iletisim_huk_dur/hukuki_durum_diger"_s)
            beklenen = QVariant();
        else if (yol == u"cevaplayici_bilgi/kaynak_muhasebe_yazilimi"_s)
            beklenen = u"KORDIVAN"_s;
        else if (tur == TTuikDegerTuru::Int32 || tur == TTuikDegerTuru::Int64)
            beklenen = u"0"_s;
        else if (tur == TTuikDegerTuru::Blok)
            continue;
        // texts, dates and the lists are written, and empty
        EXPECT_EQ(d.isNull(), beklenen.isNull()) << ad;
        // A null variant also converts to an empty text, so this line alone could not tell a
        // missing element from an empty one; the null check before it does.
        EXPECT_EQ(d.toString(), beklenen.toString()) << ad;
    }
    const QString metin = QString::fromUtf8(xml);
    EXPECT_TRUE(metin.contains(u"<tarih_ozel_hesap_baslangic/>"_s)) << "an empty date is an empty element";
    EXPECT_TRUE(metin.contains(u"<kesin_mizan/>"_s));
    EXPECT_FALSE(metin.contains(u"1899"_s));
    // The validation returns an empty text when the document is accepted and a message otherwise,
    // so a failure prints the reason.
    EXPECT_EQ(XsdIleDogrula(metin, kVeri + u"/tuik_evt_yshi.xsd"_s), QString());
}

TEST(TuikXml, AFilledScreenBuildsTheGoldenFileTheSchemaAccepts)
{
    const QByteArray xml = TuikAnketiOlustur(doluCevaplar(), ortam());
    EXPECT_EQ(XsdIleDogrula(QString::fromUtf8(xml), kVeri + u"/tuik_evt_yshi.xsd"_s), QString());
    // Compares the complete text, so a change in element order or layout fails as well as a wrong
    // value. A deliberate change of the output needs the golden file changed with it.
    EXPECT_EQ(QString::fromUtf8(xml), QString::fromUtf8(dosya(kVeri + u"/dolu_anket.xml"_s)));

    // The expected numbers lead back to the column bases. stok_ys_toplam is 7100 + 5, the sixth
    // record of the year-end column; istihdam_ucretsiz_erkek is 200 + 15 from the unpaid column;
    // maliyet_db is 9300 + 1 and hakedis_ds 9400 + 0, so two records of one grid end up in
    // different blocks.
    const struct
    {
        const char *yol, *beklenen;
    } ornekler[] = {
        // the tax grid's third record is keyed "4"
        {"vergiler/vergi_odenen", "9100"},
        {"vergiler/vergi_dolayli", "9102"},
        {"stoklar/yilbasi_stoklari/stok_yb_madde", "7000"},
        {"stoklar/yilsonu_stoklari/stok_ys_madde", "7100"},
        {"stoklar/yilsonu_stoklari/stok_ys_mamul", "7102"},
        {"stoklar/yilsonu_stoklari/stok_ys_toplam", "7105"},
        {"gelirler/gelir_toplam", "3000000000"},
        {"iletisim_huk_dur/adres", "3000000001"},
        // "17" is shown, only 17.a and 17.b are written
        {"gelirler/gelir_diger_fatura", "6017"},
        {"gelirler/gelir_diger", "6018"},
        {"personel_bilgileri/ucretsiz_calisan/istihdam_ucretsiz_erkek", "215"},
        {"uretimde_calisan_disardan_saglanan_istihdam/istihdam_disdestek", "119"},
        {"yillara_yaygin_insaat_bilgileri/yillara_yaygin_insaat_maliyetleri/maliyet_db", "9301"},
        {"yillara_yaygin_insaat_bilgileri/yillara_yaygin_insaat_hakedisleri/hakedis_ds", "9400"},
        {"faaliyetler/faal_perakende", "1"},
        {"faaliyetler/faal_imalat", "2"},
        {"iletisim_huk_dur/hukuki_durum_diger", "DERNEK"},
        {"vergi_no/vergidaire_kod", "6257"},
    };
    // The path is streamed into the failure message, since the values alone would not say which
    // mapping is wrong.
    for (const auto &o : ornekler)
        EXPECT_EQ(eleman(xml, QString::fromLatin1(o.yol)).toString(), QString::fromLatin1(o.beklenen)) << o.yol;
}

TEST(TuikXml, AnAnswerItsElementCannotTakeStopsTheBuildNamingWhereItWasTyped)
{
    // An empty grid name means a single field of the screen, named by the key column. A grid name
    // without a key means the grid's first record. The last member lists the pieces the message
    // must contain: the screen section, the row or field, and the answer as typed or the reason.
    const struct
    {
        const char *izgara, *anahtar, *sutun, *deger;
        QStringList mesajda;
    } durumlar[] = {
        {"grGiderler", "3", "grGiderlerTutar", "12,5", {u"\"Giderler\""_s, u"3 numaralı"_s, u"\"12,5\""_s}},
        {"grGelirler", "17.a", "grGelirlerTUTAR", "bin", {u"\"Gelirler\""_s, u"17.a numaralı"_s, u"\"bin\""_s}},
        {"grCalisanlar",
         "1",
         "grCalisanlarUcretli",
         "3000000000",
         {u"\"Çalışanlar\""_s, u"1 numaralı"_s, u"çok büyük"_s}},
        {"", "aAdres", "", "12A", {u"\"Firma\""_s, u"\"Adres No\""_s, u"\"12A\""_s}},
        {"", "asermaye_pay_ozel", "", "60.5", {u"\"Sermaye\""_s, u"\"60.5\""_s}},
        {"", "aTarih_ozel_hesap_bitis", "", "31.12.2024", {u"\"31.12.2024\""_s, u"tarih değil"_s}},
        {"grMizan", "", "grMizanHesapKodu", "12X", {u"\"Mizan\""_s, u"1. satır"_s, u"\"12X\""_s}},
        {"grYerelBirimler", "", "grYerelBirimlerciro_birim_pay", "%5", {u"\"Yerel Birimler\""_s, u"\"%5\""_s}},
    };
    for (const auto &d : durumlar) {
        // Starts from a complete set of answers for each case, so the build has one wrong answer
        // to stop at and the message can only be about that one. The same text may be valid
        // elsewhere: "12,5" is refused as an expense but accepted as a local unit's share, and
        // 3000000000 is too big for an employee count but not for an income.
        TTuikCevaplari c = doluCevaplar();
        const QString izgara = QString::fromLatin1(d.izgara);
        if (izgara.isEmpty())
            c.Alanlar[QString::fromLatin1(d.anahtar)] = QString::fromLatin1(d.deger);
        else if (*d.anahtar)
            cevapYaz(c, izgara, QString::fromLatin1(d.anahtar), QString::fromLatin1(d.sutun),
                     QString::fromLatin1(d.deger));
        else
            c.Izgaralar[izgara].HucreYaz(0, QString::fromLatin1(d.sutun), QString::fromLatin1(d.deger));
        // The exception is caught by hand because its text is examined; the failure line is
        // reached only if the build returns normally.
        try {
            TuikAnketiOlustur(c, ortam());
            ADD_FAILURE() << d.deger << " was built";
        } catch (const TTuikHatasi &h) {
            for (const QString &parca : d.mesajda)
                EXPECT_TRUE(h.Metin().contains(parca)) << h.Metin().toStdString() << " lacks " << parca.toStdString();
            // Whatever the cause, the message must also tell the user that the survey was not
            // created.
            EXPECT_TRUE(h.Metin().contains(u"oluşturulmadı"_s)) << h.Metin().toStdString();
        }
    }
}

TEST(TuikXml, TheSchemaIsTheDataFoldersAndTheFileNameTheFirmsListName)
{
    QTemporaryDir veri;
    // Points the program's data folder at an empty temporary one. The schema path must follow it,
    // and as no XSD file is there, validation returns its not-found text instead of throwing.
    ProgramVeriKlasoruAta(veri.path());
    EXPECT_EQ(TuikSemaDosyasi(), QDir(veri.path()).filePath(u"XSD/tuik_evt_yshi.xsd"_s));
    EXPECT_EQ(XsdIleDogrula(QString::fromUtf8(TuikAnketiOlustur(TuikBosCevaplar(2024), ortam())), TuikSemaDosyasi()),
              u"XSD bulunamadı"_s);
    // The data folder setting outlives the test, while the temporary folder is deleted when veri
    // goes out of scope, so the setting is put back first.
    ProgramVeriKlasoruAta(QString());
    // The firm's title is used as it stands, with its Turkish letters, spaces and dots, followed
    // by a space and the fixed ending.
    EXPECT_EQ(TuikDosyaAdi(u"ÖRNEK A.Ş."_s), u"ÖRNEK A.Ş. Tuik_Anketi.xml"_s);
}

TEST(TuikHazirlik, LegalFormsAccountantsAndActivitySections)
{
    // The match is on the exact text: "ANONİM" gives 6 but "anonim" falls to 8. Code 8 is also the
    // result for an empty or unlisted form, and the free text is filled only for some of them,
    // such as DERNEK.
    const struct
    {
        const char *yapi;
        int kod;
        const char *diger;
    } yapilar[] = {
        {"DERNEK", 8, "DERNEK"},     {"APARTMAN YÖNETİMİ", 8, ""},    {"anonim", 8, ""},
        {"ANONİM", 6, ""},           {"GERÇEK KİŞİ", 1, ""},          {"İŞ ORTAKLIĞI", 2, ""},
        {"ESHAMLI KOMANDİT", 4, ""}, {"SPOR KLUBÜ", 8, "SPOR KLUBÜ"}, {"", 8, ""},
    };
    for (const auto &y : yapilar) {
        const THukukiYapisi h = HukukiYapiBul(QString::fromUtf8(y.yapi));
        EXPECT_EQ(h.Kod, y.kod) << y.yapi;
        EXPECT_EQ(h.Diger_Adi, QString::fromUtf8(y.diger)) << y.yapi;
    }
    EXPECT_EQ(MuhasebeciUnvaniBul(1), u"Serbest Muhasebeci Mali Müşavir"_s);
    // Types outside the known ones, on either side of the range, give an empty title instead of an
    // error.
    EXPECT_EQ(MuhasebeciUnvaniBul(3), QString());
    EXPECT_EQ(MuhasebeciUnvaniBul(-1), QString());

    // the firm's activity code: the section, the row it marks (none for A) and the code's first four characters
    const struct
    {
        const char *kod, *bolum, *isaretli, *nace;
    } faaliyetler[] = {
        {"4711", "G47", "perakende", "4711"},
        {"29", "C", "imalat", "29"},
        {"01", "A", nullptr, "01"},
        {"", "S", "digerhizmet", ""},
        {"471101", "G47", "perakende", "4711"},
        {"84", "O", nullptr, "84"},
        {"45", "G45", "motor", "45"},
        {"99", "S", "digerhizmet", "99"},
    };
    for (const auto &f : faaliyetler) {
        EXPECT_EQ(NaceBolumuBul(QString::fromLatin1(f.kod)), QString::fromLatin1(f.bolum)) << f.kod;
        TFirma firma;
        firma.Yil = 2024;
        firma.Faaliyet.Kodu = QString::fromLatin1(f.kod);
        TTuikCevaplari c = TuikBosCevaplar(2024);
        // a mark set by hand stays
        c.Izgaralar[u"grFaaliyetler"_s].HucreYaz(0, u"grFaaliyetlerIsaret"_s, u"true"_s);
        // Runs after the mark on row 0, so the result shows whether preparing adds its mark or
        // clears the existing ones.
        TuikFirmadanHazirla(firma, QDate(2025, 3, 15), c);
        const TTuikIzgarasi &iz = c.Izgaralar[u"grFaaliyetler"_s];
        QStringList isaretli;
        for (int i = 0; i < iz.Kayitlar.size(); ++i)
            if (iz.Hucre(i, u"grFaaliyetlerIsaret"_s) == u"true"_s)
                isaretli << iz.Hucre(i, u"grFaaliyetlerKISAADI"_s);
        // Row 0 is maden, marked by hand above. It comes first because the loop collects the marks
        // in record order.
        QStringList beklenen{u"maden"_s};
        // Without the null test fromLatin1 would give an empty string, and the expected list would
        // get an entry too many.
        if (f.isaretli)
            beklenen << QString::fromLatin1(f.isaretli);
        EXPECT_EQ(isaretli, beklenen) << f.kod;
        // A longer code is cut to four characters, 471101 to 4711, while a shorter one such as 29
        // stays as it is.
        EXPECT_EQ(c.Alan(u"aNace2_kod"_s), QString::fromLatin1(f.nace)) << f.kod;
    }
}

TEST(TuikHazirlik, TheFirmRecordFillsItsEditorsAndLeavesTheOtherAnswers)
{
    TFirma firma;
    firma.Yil = 2024;
    firma.Genel.AdiSoyadiUnvani = u"ÖRNEK GIDA"_s;
    firma.Genel.HukukiYapisi = u"LİMİTED"_s;
    firma.Genel.VergiDairesi = u"ÇANKAYA"_s;
    firma.Genel.VergiDairesiKodu = 6257;
    firma.Adres.IsAdresi.ADRES_NO = u" 1234567890 "_s;
    // Area code and number are separate in the firm record but one answer on the screen: 312 and
    // 2223344 become 3122223344.
    firma.Iletisim.IsIletisim.Telefon1.Alan = u"312"_s;
    firma.Iletisim.IsIletisim.Telefon1.No = u"2223344"_s;
    firma.Muhasebeci.AdiSoyadi = u"Ayşe Yılmaz"_s;
    firma.Muhasebeci.Tur = 2;
    TTuikCevaplari c = TuikBosCevaplar(2024);
    // An old free text must not survive a change of legal form: LİMİTED gives code 5, which has no
    // such text, so the answer has to be emptied.
    c.Alanlar[u"aHukuki_durum_diger"_s] = u"eski"_s;
    // The capital share is typed on the screen and not taken from the firm record, so it must
    // still be 100 afterwards.
    c.Alanlar[u"asermaye_pay_ozel"_s] = u"100"_s;
    // The date is passed in and becomes the answering date in year-month-day form, so the expected
    // value does not depend on the day the test runs.
    TuikFirmadanHazirla(firma, QDate(2025, 3, 15), c);
    const std::pair<const char *, const char *> beklenen[] = {
        {"aReferans_yil", "2024"},
        {"aYasal_unvan", "ÖRNEK GIDA"},
        {"aAdres", "1234567890"},
        {"aTelefon_birim", "3122223344"},
        {"aHukuki_durum", "5"},
        {"aHukuki_durum_diger", ""},
        {"avergidaire_kod", "6257"},
        {"aunvan_cevapveren", "Yeminli Mali Müşavir"},
        {"atarih_cevapveren", "2025-03-15"},
        {"asermaye_pay_ozel", "100"},
    };
    for (const auto &[alan, deger] : beklenen)
        EXPECT_EQ(c.Alan(QString::fromLatin1(alan)), QString::fromUtf8(deger)) << alan;
}
