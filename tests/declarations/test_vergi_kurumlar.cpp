// The annual corporate-tax declaration over a real database: the model from the worksheet, the workplaces and the
// partners, and its text, a document of the binding's version of the year, with the ledger's statements and their
// footnotes; read back by the binding, and refused for a year whose version the binding data lacks.
#include "beyanlar/vergi/KVBeyan.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "database/FbVeritabani.h"
#include "declarations/XmlBelgesi.h"
#include "ledger/DipNot.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "records/referans/memData.h"
#include "tests/declarations/VergiYili.h"
#include "tests/ledger/DogrudanFis.h"

#include <QBuffer>
#include <QDir>
#include <QMap>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace KVBeyan;

namespace {

// Expected amounts are built from integers, so no floating-point rounding enters the comparisons.
Currency tl(qint64 n)
{
    return Currency::Tamsayi(n);
}

class KurumlarTesti : public VergiYili
{
protected:
    // Runs the writer into memory and returns the text decoded from ISO 8859-9, so that Turkish
    // letters compare correctly. Without sonuc the writer's result is dropped; a test that must
    // tell a refusal or a faulty draft from a clean text has to pass it.
    QString yaz(const QString &kod, int yil = 2024, bool *sonuc = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        const bool r = KurumlarXmlOlustur(kod, yil, false, &b);
        if (sonuc)
            *sonuc = r;
        return Iso88599Metni(b.data());
    }
    // A ledger company of 2024 whose balance sheet holds cash 1,000 against capital.
    void defterliSirket(const QString &kod)
    {
        // The company and its accounts are stored before the voucher that posts to them. The
        // accounts are written for 2024, so callers must ask for the declaration of that year.
        firma(kod, true, TDefter::Bilanco);
        for (const char *h : {"100", "100 01", "500", "500 01"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                     "VALUES (2024, '%1', '%2', 'Hesap', 0)"_s.arg(kod, QString::fromLatin1(h)));
        // One balanced voucher of type 3 on the first day of the year: 1,000 debit on 100 01
        // against 1,000 credit on 500 01. No income or expense account is touched.
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, kod, "2024-01-01", 1, 3,
                       {{"100 01", 1000, 0}, {"500 01", 0, 1000}});
    }
};

TEST_F(KurumlarTesti, PriorYearLossesTakeTheirYearAndKind)
{
    // The two column families count their years differently. For 2019, YIL_ZARARI_1 is five years
    // back, 2014, with kind 2, while YIL_DIGER_ZARARLAR_EK2_4 is one year back, 2018, with kind 1.
    // A formula for one family must not be reused for the other.
    satirEkle(u"PEL_BYN_KURUMLAR"_s, u"S1"_s, {{u"YIL_ZARARI_1"_s, 300}, {u"YIL_DIGER_ZARARLAR_EK2_4"_s, 40}}, 2019);
    const TKVBeyannamesi b(u"S1"_s, 2019);
    ASSERT_EQ(b.GecmisYilZararlari.Count(), 2);
    EXPECT_EQ(b.GecmisYilZararlari.Items(0)->Yil, 2014);
    EXPECT_EQ(b.GecmisYilZararlari.Items(0)->Tip, 2);
    EXPECT_EQ(b.GecmisYilZararlari.Items(0)->Zarar, tl(300));
    EXPECT_EQ(b.GecmisYilZararlari.Items(1)->Yil, 2018);
    EXPECT_EQ(b.GecmisYilZararlari.Items(1)->Tip, 1);
    EXPECT_EQ(b.GecmisYilZararlari.Items(1)->Zarar, tl(40));
    // nothing else coded was stored
    EXPECT_EQ(b.Ilaveler.Count() + b.ZararOlsaDahiIndirilecekler.Count() + b.KazancVarsaIndirilecekler.Count() +
                  b.MahsupedilecekVergiler.Count(),
              0);
}

TEST_F(KurumlarTesti, WorkplacesOfTheYearByKind)
{
    struct Sube
    {
        int Tur;
        // An empty QVariant stands for a date that was not entered; such a workplace counts as
        // open on that side.
        QVariant Acilis, Kapanis;
    };
    // Both limits are inclusive: a workplace opened on 2024-12-31 and one closed on 2024-01-01
    // count for 2024. With the undated one, kind 1 reaches three.
    const QList<Sube> subeler = {
        {1, QVariant(), QVariant()},
        {1, u"2024-12-31"_s, QVariant()},
        {1, u"2020-01-01"_s, u"2024-01-01"_s},
        {0, QVariant(), QVariant()},
        // opened the next year, closed the year before, kind 6: not counted
        {0, u"2025-01-01"_s, QVariant()},
        {2, QVariant(), u"2023-12-31"_s},
        {6, QVariant(), QVariant()},
    };
    // Braced initializers are evaluated left to right, so SUBE_KODU raises n and SUBE_ADI reads
    // the same number after it. Swapping the two entries would pair a code with the previous
    // number's name.
    int n = 0;
    for (const Sube &s : subeler)
        satirEkle(u"PEL_SUBELER"_s, u"S1"_s,
                  {{u"SUBE_KODU"_s, u"B%1"_s.arg(++n)},
                   {u"SUBE_ADI"_s, u"Şube %1"_s.arg(n)},
                   {u"ISYERI_TURU"_s, s.Tur},
                   {u"ACILIS_TARIHI"_s, s.Acilis},
                   {u"KAPANIS_TARIHI"_s, s.Kapanis}});
    const TKVBeyannamesi b(u"S1"_s, 2024);
    ASSERT_EQ(b.KurumaBagliIsyerleri.Count(), 2);
    // Kind 0 becomes 101 and kind 1 becomes 104. The 101 group comes first although its row was
    // stored after those of kind 1, so the groups do not follow the order of insertion.
    EXPECT_EQ(b.KurumaBagliIsyerleri.Items(0)->IsyeriTuru, 101);
    EXPECT_EQ(b.KurumaBagliIsyerleri.Items(0)->IsyeriSayisi, 1);
    EXPECT_EQ(b.KurumaBagliIsyerleri.Items(1)->IsyeriTuru, 104);
    EXPECT_EQ(b.KurumaBagliIsyerleri.Items(1)->IsyeriSayisi, 3);
}

TEST_F(KurumlarTesti, PartnersAtTheYearsEnd)
{
    // The leaving date is compared with the last day of the year: someone who left on 2024-12-30
    // is out, while 2024-12-31 still counts as a partner, as does a missing date.
    const QList<std::pair<QString, QVariant>> ortaklar = {
        {u"Ayrılan"_s, u"2024-12-30"_s}, {u"Kalan"_s, u"2024-12-31"_s}, {u"Süren"_s, QVariant()}};
    for (const auto &[ad, terk] : ortaklar)
        satirEkle(u"PEL_ORTAKLAR"_s, u"S1"_s,
                  {{u"ADI"_s, ad},
                   {u"SOYADI"_s, u"Ortak"_s},
                   {u"ORTAKLIK_TERK_TARIHI"_s, terk},
                   {u"ORTAK_TURU_ORTAK"_s, true},
                   {u"HISSE_ORANI"_s, 12.5},
                   {u"IKAMETGAH_ADRESI1"_s, u" Cad. "_s},
                   {u"IKAMETGAH_ADRESI3"_s, u"No 5"_s},
                   {u"EV_TELEFONU"_s, u"02125556677"_s},
                   {u"CEP_TELEFONU"_s, u"05321112233"_s}});
    const TKVBeyannamesi b(u"S1"_s, 2024);
    ASSERT_EQ(b.Ortaklar.Count(), 2);
    EXPECT_EQ(b.Ortaklar.Items(0)->Adi, u"Kalan"_s);
    EXPECT_EQ(b.Ortaklar.Items(1)->Adi, u"Süren"_s);
    const TKV_Ortak *o = b.Ortaklar.Items(0);
    EXPECT_EQ(o->Ortak, 1);
    EXPECT_EQ(o->GenelMudur, 0);
    // The address lines are trimmed and joined with single spaces, and the second line, which was
    // not given, leaves no gap: " Cad. " and "No 5" become "Cad. No 5".
    EXPECT_EQ(o->Adresi, u"Cad. No 5"_s);
    // a blank work phone: the home phone
    EXPECT_EQ(o->IrtibatTelNo, u"2125556677"_s);
    EXPECT_EQ(TutarMetni(o->HisseOrani), u"12.5"_s);
}

TEST_F(KurumlarTesti, ProfitAndNonDeductibleExpensesByYear)
{
    struct Durum
    {
        int Yil;
        int Toplam;
        // The codes expected in the rows of the main block, in document order; an empty list means
        // that no such row is written.
        QStringList Kodlar;
        bool DigerBlogu;
    };
    // In 2016 code 13 is a row like the others; in 2017 it moves to the separate block, as does
    // its explanation. That block is written even when the total is 0. Code 14 carries the stored
    // KKEG_TOPLAM, here 100, and not the sum of the single amounts, which is 60.
    const QList<Durum> durumlar = {
        {2016, 100, {u"5"_s, u"6"_s, u"13"_s, u"14"_s}, false},
        {2017, 100, {u"5"_s, u"14"_s}, true},
        // no total: no block, whatever the single amounts
        {2017, 0, {}, true},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        // Two cases share the year 2017, so each gets a company of its own, S1 to S3; one company
        // would mix their worksheet rows.
        const QString kod = u"S%1"_s.arg(++n);
        firma(kod, true, TDefter::Bilanco, {}, d.Yil);
        satirEkle(u"PEL_BYN_KURUMLAR"_s, kod,
                  {{u"KKEG_5510"_s, 10},
                   {u"KKEG_6111"_s, 20},
                   {u"KKEG_DIGER"_s, 30},
                   {u"KKEG_DIGER_ACIKLAMA"_s, u"Ceza"_s},
                   {u"KKEG_TOPLAM"_s, d.Toplam}},
                  d.Yil);
        const QString xml = yaz(kod, d.Yil);
        // no profit and no loss: a single zero profit first
        EXPECT_TRUE(xml.contains(u"<kazancVeIlaveler>\r\n         <ticariBilancoKar>0</ticariBilancoKar>\r\n"_s))
            << n << xml.toStdString();
        EXPECT_FALSE(xml.contains(u"ticariBilancoZarar"_s)) << n;
        QStringList kodlar;
        // Each search starts one character past the last hit, or the same row would be found
        // again. The closing bracket in the tag keeps the rows of the separate block from
        // matching.
        for (qsizetype i = xml.indexOf(u"<kanunenKabulEdilmeyenGiderlerSatiri>"_s); i >= 0;
             i = xml.indexOf(u"<kanunenKabulEdilmeyenGiderlerSatiri>"_s, i + 1)) {
            // The 5 is the length of "<kod>", so k stands on the first character of the code and
            // the text runs up to its closing tag.
            const qsizetype k = xml.indexOf(u"<kod>"_s, i) + 5;
            kodlar << xml.mid(k, xml.indexOf(u"</kod>"_s, k) - k);
        }
        EXPECT_EQ(kodlar, d.Kodlar) << n;
        EXPECT_EQ(xml.contains(u"<kanunenKabulEdilmeyenGiderlerDiger>"_s), d.DigerBlogu) << n;
        if (d.DigerBlogu) {
            EXPECT_TRUE(xml.contains(u"<diger>13</diger>"_s));
            EXPECT_TRUE(xml.contains(u"<digerAciklama>Ceza</digerAciklama>"_s));
        }
    }
}

TEST_F(KurumlarTesti, TheCodeSwapAndTheFootnoteRows)
{
    // The swap is its own inverse, 1018 and 1019 changing places; another code such as 1017 and an
    // empty one pass through unchanged.
    const QList<std::pair<QString, QString>> kodlar = {
        {u"1018"_s, u"1019"_s}, {u"1019"_s, u"1018"_s}, {u"1017"_s, u"1017"_s}, {u""_s, u""_s}};
    for (const auto &[giren, cikan] : kodlar)
        EXPECT_EQ(BilancoBeyanKoduCevir(giren), cikan);

    TDipNotlar n;
    // Must come before the lookups: Bul's result is used below without a check, so 4026 and 4003
    // have to be in the list by then.
    n.Hazirla();
    n.Bul(u"4026"_s)->Deger1 = u"12"_s;
    n.Bul(u"4003"_s)->Deger2 = u"5"_s;
    n.Ekle(u"402"_s, 0, QString(), u"Alacak"_s, u"USD"_s, false);
    // 9001 lies outside every range asked for below, so a row of it in a result would mean that
    // the range filter has failed.
    n.Ekle(u"9001"_s, 0, QString(), u"Kendi"_s, u"x"_s, false);
    // Puts the range first and lets the fixed text default to empty. It reads n by reference, so
    // every call sees the notes as they stand.
    const auto satirlar = [&n](int en, int buyuk, const QString &sabit = {}) {
        return DipnotSatirlari(n, sabit, en, buyuk);
    };
    // The range goes by the numeric code. The prepared text is followed by a line break and
    // tab-separated columns: Deger2 stands after three tabs, and Deger1, in the next check, after
    // two. Just the note that was given a value comes back.
    EXPECT_EQ(satirlar(4000, 4007),
              QStringList{u"2. b)Yönetim Kurulu Başkan ve üyeleri ile genel müdür, genel koordinatör, genel müdür "
                          u"yardımcıları ve genel sekreter gibi üst yöneticilere cari dönem sonundaki avans veya "
                          u"borcun bakiyesi\r\n\t\t\t5\t\t\t"_s});
    EXPECT_EQ(satirlar(4012, 5000),
              QStringList{u"20. Cari dönemdeki ortalama toplam personel sayısı\r\n\t\t12\t\t\t\t"_s});
    // Both ends of the range are inclusive, so 402 to 402 finds the added note. Its own texts fill
    // the first columns, with no line break between them.
    EXPECT_EQ(satirlar(402, 402), QStringList{u"Alacak\tUSD\t\t\t\t"_s});
    // A fixed text is returned as a row of its own even when no note falls into the range.
    EXPECT_EQ(satirlar(0, 0, u"metin"_s), QStringList{u"metin"_s});
    EXPECT_TRUE(satirlar(7000, 8000).isEmpty());
}

TEST_F(KurumlarTesti, TheBalanceSheetsFootnotesFollowTheFixedTexts)
{
    defterliSirket(u"S1"_s);
    TDipNotlar n;
    // Company, year and file name tell Yukle and Kaydet which notes are meant, so they are set
    // before either call.
    n.FirmaKodu = u"S1"_s;
    n.Yil = 2024;
    n.XMLDosyaAdi = BilancoDipNotDosyaAdi(2024);
    ASSERT_TRUE(n.Yukle());
    n.Bul(u"4026"_s)->Deger1 = u"12"_s;
    // The notes must be saved before the declaration is written: the writer gets just the company
    // and the year, so the value reaches it through the stored file and not through n.
    ASSERT_TRUE(n.Kaydet());

    bool sonuc = false;
    const QString xml = yaz(u"S1"_s, 2024, &sonuc);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::Yazildi) << BeyannameHataListesi().join(u" | "_s).toStdString();
    EXPECT_TRUE(xml.contains(u"kodVer=\"KURUMLAR_20\""_s));
    // The texts are searched from the start of the footnote block, so a match earlier in the
    // document cannot count. A missing text gives -1, which fails the comparisons below just as a
    // wrong order does.
    const qsizetype dipnot = xml.indexOf(u"<tdhpPasifDipnot>"_s);
    ASSERT_GE(dipnot, 0) << xml.toStdString();
    const qsizetype sabit = xml.indexOf(u"16. Sermayesinin %10 ve daha fazlasına sahip olunan"_s, dipnot);
    const qsizetype deger = xml.indexOf(u"20. Cari dönemdeki ortalama toplam personel sayısı"_s, dipnot);
    ASSERT_GT(sabit, dipnot);
    EXPECT_GT(deger, sabit);
    EXPECT_EQ(xml.count(u"<tdhpPasifDipnotSatiri>"_s), 13);
    // no income statement values: no income-statement annex
    EXPECT_FALSE(xml.contains(u"tdhpGelirTablosu"_s));
    // The block is written once, even though the company has no income statement.
    EXPECT_EQ(xml.count(u"<maliBilgiler>"_s), 1);
    EXPECT_TRUE(xml.contains(u"<kismiBolunme>2</kismiBolunme>"_s));
}

TEST_F(KurumlarTesti, CheckOnlyAndIdentityFaults)
{
    firma(u"S1"_s, true, TDefter::Bilanco);
    firma(u"S2"_s, true, TDefter::Bilanco, {{u"KIMLIK_TC_KIMLIK_NO"_s, u"12345678901"_s}});
    // With the third argument true the writer goes through its checks and reports success but
    // leaves the folder empty. The same call with false then writes the file, so the difference
    // lies in that flag.
    EXPECT_TRUE(KurumlarXmlOlustur(u"S1"_s, 2024, true, nullptr));
    EXPECT_TRUE(QDir(xmlBeyan()).entryList(QDir::Files).isEmpty());
    ASSERT_TRUE(KurumlarXmlOlustur(u"S1"_s, 2024, false, nullptr));
    // The name joins 034250, the tax number, the version and the period. The annual return is
    // filed under period 12, so its dates run from 1 to 31 December and not over the whole year.
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files),
              QStringList{u"034250_1234567890_KURUMLAR_20_01122024-31122024.xml"_s});
    // the empty annex block is left out
    QFile f(xmlBeyan() + u"034250_1234567890_KURUMLAR_20_01122024-31122024.xml"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.readAll().contains("<ekler"));

    // The same fault has two outcomes. Into the folder the writer refuses and leaves its one
    // message in the list; into a stream it still gives a text, which YazimSonucu reports as
    // written with errors.
    EXPECT_FALSE(KurumlarXmlOlustur(u"S2"_s, 2024, false, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"Şirket'e T.C. Kimlik Numarası Bilgisi Girilmiş."_s});
    bool sonuc = false;
    EXPECT_FALSE(yaz(u"S2"_s, 2024, &sonuc).isEmpty());
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::HatalarlaYazildi);
}

// The value of a member by its path below the root, rows counted from 1 ("ozel/ekler/x[1]/kod"): a number as its
// exact decimal, anything else as its text; "-" when the path leads to no member.
QString deger(TXmlOge *kok, const QString &yol)
{
    TXmlOge *o = kok;
    for (const QString &parca : yol.split(u'/')) {
        // A part without a bracket names a single member; one with a bracket names a row of a
        // list, and the walk goes on from that row.
        const qsizetype ac = parca.indexOf(u'[');
        if (ac < 0) {
            o = o->Oge(parca);
            continue;
        }
        TXmlOgeler *l = o->Liste(parca.left(ac));
        // The length leaves out the name and both brackets: for "x[12]" ac is 1, and two
        // characters from position 2 give 12. Text that is no number becomes 0 and is caught by
        // the range check.
        const int n = parca.mid(ac + 1, parca.size() - ac - 2).toInt();
        // The check comes before the step to the zero-based GetItem, so asking for a row past the
        // end is a valid way to prove that a list has no further row.
        if (n < 1 || n > l->Count())
            return u"-"_s;
        o = l->GetItem(n - 1);
    }
    return o->VeriTipiNumerik() ? o->OndalikDeger().Metin() : o->Deger().toString();
}

// The worksheet's declaration read back by the binding into its document of the version: every value the worksheet
// gave, the rows of the lists in their order, the members only the version of the worksheet holds among them.
TEST_F(KurumlarTesti, TheBindingReadsTheWorksheetsDeclaration)
{
    firma(u"S1"_s, true, TDefter::Bilanco);
    // Several columns are transformed on the way. "Ali Veli" is split at the space and put in
    // capitals by Turkish rules, giving ALİ and VELİ, and YIL_ZARARI_1 of 2024 becomes a loss of
    // 2019. KKEG_TOPLAM and KKEG_DIGER are both 30 and end in different blocks, under 14 and 13.
    satirEkle(u"PEL_BYN_KURUMLAR"_s, u"S1"_s,
              {{u"YMM_ADI_SOYADI"_s, u"Ali Veli"_s},
               {u"YMM_VERGI_NO"_s, u"1111111111"_s},
               {u"TICARI_BILANCO_KARI"_s, 20000.5},
               {u"K_KABUL_EDILMEYEN_GID"_s, 300},
               {u"MTR_DIGER_INDIRIM_VE_ISTI"_s, 10},
               {u"ZARAR_OLSA_DAHI_DIG_ACIK"_s, u"Özel istisna"_s},
               {u"RISTURNLAR"_s, 40},
               {u"MTR_KVK_GEC_4_5_K_V_MATR"_s, 500},
               {u"MTR_KVK_GEC_4_5_K_V_ORANI"_s, 50},
               {u"KANUN_4325_SAY_KURUM_VER"_s, -12.5},
               {u"HESAPLANAN_VERGI_INDIRIMI"_s, 75.25},
               {u"VERGI_IND_MAH_SONRASI_OD"_s, 10},
               {u"KALAN_VERGI_INDIRIMI"_s, 5},
               {u"YIL_ZARARI_1"_s, 300},
               {u"GECICI_VERGI"_s, 100},
               {u"KKEG_DIGER"_s, 30},
               {u"KKEG_DIGER_ACIKLAMA"_s, u"Ceza"_s},
               {u"KKEG_TOPLAM"_s, 30}});
    satirEkle(
        u"PEL_ORTAKLAR"_s, u"S1"_s,
        {{u"ADI"_s, u"Kalan"_s}, {u"SOYADI"_s, u"Ortak"_s}, {u"ORTAK_TURU_ORTAK"_s, true}, {u"HISSE_ORANI"_s, 12.5}});
    bool sonuc = false;
    const QString xml = yaz(u"S1"_s, 2024, &sonuc);
    ASSERT_TRUE(sonuc) << BeyannameHataListesi().join(u" | "_s).toStdString();

    auto belge = TVelnaXML::Olustur(u"KURUMLAR_1"_s);
    // The version is chosen before the text is opened, so that the members found just in
    // KURUMLAR_20 exist in the document when it is read.
    belge->SetXSDSemasi(u"KURUMLAR_20"_s);
    ASSERT_TRUE(belge->AcKod(xml));
    TXmlOge *kok = belge->beyanname();
    // Paths are plain ASCII and values UTF-8, hence the two conversions in the loop. The rows
    // expected as "-" prove that a list ends there. The member kar stays 0 beside a
    // ticariBilancoKar of 20000.5, so the one is not filled from the other.
    const std::pair<const char *, const char *> degerler[] = {
        {"kodVer", "KURUMLAR_20"},
        {"genel/idari/donem/tip", "yillik"},
        {"genel/idari/donem/yil", "2024"},
        {"genel/mukellef/vergiNo", "1234567890"},
        {"genel/hsv/sifat", "kendisi"},
        {"genel/ymm/vergiNo", "1111111111"},
        {"genel/ymm/soyadi", "VELİ"},
        {"genel/ymm/adi", "ALİ"},
        {"ozel/gecmisYilZararlari[1]/yil", "2019"},
        {"ozel/gecmisYilZararlari[1]/tip", "2"},
        {"ozel/gecmisYilZararlari[1]/zarar", "300"},
        {"ozel/kazancVeIlaveler/ticariBilancoKar", "20000.5"},
        {"ozel/kazancVeIlaveler/ilaveler[1]/turu", "201"},
        {"ozel/kazancVeIlaveler/ilaveler[1]/tutari", "300"},
        {"ozel/kazancVeIlaveler/ilaveler[2]/turu", "-"},
        {"ozel/kazancVeIlaveler/zararOlsaDahiIndirilecek[1]/turu", "350"},
        {"ozel/kazancVeIlaveler/zararOlsaDahiIndirilecek[1]/aciklama", "Özel istisna"},
        {"ozel/kazancVeIlaveler/zararOlsaDahiIndirilecek[1]/tutari", "10"},
        {"ozel/kazancVeIlaveler/kazancVarsaIndirilecek[1]/turu", "401"},
        {"ozel/kazancVeIlaveler/kazancVarsaIndirilecek[1]/tutari", "40"},
        {"ozel/kazancVeIlaveler/kar", "0"},
        {"ozel/vergiBildirimi/kvkGecici4KVMatrah", "500"},
        {"ozel/vergiBildirimi/kvkGecici4KVOran", "50"},
        {"ozel/vergiBildirimi/enflasyonDuzeltmeFark", "-12.5"},
        {"ozel/vergiBildirimi/hesaplananVergiInd", "75.25"},
        {"ozel/vergiBildirimi/mahsupEdilecekVergiler[1]/turu", "503"},
        {"ozel/vergiBildirimi/mahsupEdilecekVergiler[1]/tutari", "100"},
        {"ozel/vergiBildirimi/vergiIndMahsub", "10"},
        {"ozel/vergiBildirimi/kalanVergiInd", "5"},
        {"ozel/kazancinTespitYontemi", "1"},
        {"ozel/bilancoTip", "703"},
        {"ozel/maliBilgiler/kismiBolunme", "2"},
        {"ozel/ekler/kurumOrtaklariYKuruluUyeleri[1]/ortak", "1"},
        {"ozel/ekler/kurumOrtaklariYKuruluUyeleri[1]/unvani", "Ortak"},
        {"ozel/ekler/kurumOrtaklariYKuruluUyeleri[1]/hisseOrani", "12.5"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderler[1]/kod", "14"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderler[1]/tutar", "30"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderlerDiger[1]/diger", "13"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderlerDiger[1]/digerAciklama", "Ceza"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderlerDiger[1]/digerGiderinTutari", "30"},
        {"ozel/ekler/kanunenKabulEdilmeyenGiderlerDiger[2]/diger", "-"},
    };
    for (const auto &[yol, beklenen] : degerler)
        EXPECT_EQ(deger(kok, QString::fromLatin1(yol)), QString::fromUtf8(beklenen)) << yol;
    // the engine's text: three spaces a level, the schema attributes after the version
    EXPECT_TRUE(
        xml.contains(u"<beyanname kodVer=\"KURUMLAR_20\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                     "xsi:noNamespaceSchemaLocation=\"KURUMLAR_20.xsd\">\r\n   <genel>\r\n      <idari>\r\n"_s))
        << xml.toStdString();
}

// A list of the statement annexes as its rows' code -> "previous / current" (an element left out as "-").
QMap<QString, QString> tabloSatirlari(const QString &xml, const QString &satir)
{
    // Keyed by code, so the comparison ignores the order of the rows in the document; a code that
    // came twice would keep its last row.
    QMap<QString, QString> d;
    QXmlStreamReader r(xml);
    QMap<QString, QString> uyeler;
    // atEnd also becomes true on a parse error, so a malformed text ends the loop with the rows
    // read so far and then differs from the expected map.
    while (!r.atEnd()) {
        r.readNext();
        // The members are cleared at the start of each row; otherwise a row without od or cd would
        // inherit the previous row's amount instead of showing "-". This also discards a kod read
        // outside the rows.
        if (r.isStartElement() && r.name() == satir)
            uyeler.clear();
        else if (r.isStartElement() && (r.name() == u"kod" || r.name() == u"od" || r.name() == u"cd"))
            uyeler.insert(r.name().toString(), r.readElementText());
        else if (r.isEndElement() && r.name() == satir)
            d.insert(uyeler.value(u"kod"_s), uyeler.value(u"od"_s, u"-"_s) + u" / "_s + uyeler.value(u"cd"_s, u"-"_s));
    }
    return d;
}

// A company whose chart is the uniform chart's main accounts the program ships, with a year of vouchers: its return
// carries every balance-sheet and income-statement line that holds a value under its annex code, the totals the
// declaration's own arithmetic gives (5009 = 5001 - 5005, 5042 = 5020 + 5021 - 5031 - 5039, ...), and reads back.
TEST_F(KurumlarTesti, AFirmOnTheShippedChartFillsTheStatementAnnexes)
{
    firma(u"S1"_s, true, TDefter::Bilanco);
    {
        TTransaction t(Baglanti(), KisaYazmaParametreleri());
        t.StartTransaction();
        // An empty text means success; anything else is the error, which the assertion prints. The
        // commit and the end of this block come before the vouchers, which need these accounts.
        ASSERT_EQ(YeniFirmaHesapPlaniniYaz(t, u"S1"_s, 2024), QString());
        t.Commit();
    }
    const auto fis = [this](const char *tarih, int no, int tip, std::initializer_list<TDogrudanSatir> satirlar) {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, u"S1"_s, tarih, no, tip, satirlar);
    };
    // The type 3 opening voucher is the source of the "previous" column: 5000 on both sides, and
    // nothing else below has a previous amount.
    fis("2024-01-01", 1, 3, {{"100", 5000, 0}, {"500", 0, 5000}});
    fis("2024-02-01", 2, 1, {{"153", 6000, 0}, {"320", 0, 6000}});
    // The customer owes 12000, of which 10000 is sales and 2000 goes to 391. The return of 1000 in
    // the next voucher brings 120 down to 11000.
    fis("2024-03-01", 3, 1, {{"120", 12000, 0}, {"600", 0, 10000}, {"391", 0, 2000}});
    fis("2024-03-05", 4, 1, {{"610", 1000, 0}, {"120", 0, 1000}});
    fis("2024-03-31", 5, 1, {{"621", 4000, 0}, {"153", 0, 4000}});
    // Cash pays both the 2000 expense and the 700 on 126, so 100 ends at 5000 - 2700 = 2300.
    fis("2024-04-01", 6, 1, {{"632", 2000, 0}, {"126", 700, 0}, {"100", 0, 2700}});
    fis("2024-05-01", 7, 1, {{"102", 500, 0}, {"642", 0, 500}});
    fis("2024-06-01", 8, 1, {{"660", 300, 0}, {"102", 0, 300}});

    bool sonuc = false;
    const QString xml = yaz(u"S1"_s, 2024, &sonuc);
    ASSERT_TRUE(sonuc);
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::Yazildi) << BeyannameHataListesi().join(u" | "_s).toStdString();
    auto belge = TVelnaXML::Olustur(u"KURUMLAR_1"_s);
    belge->SetXSDSemasi(u"KURUMLAR_20"_s);
    ASSERT_TRUE(belge->AcKod(xml));
    EXPECT_EQ(deger(belge->beyanname(), u"ozel/ekler/tdhpAktif[1]/kod"_s), u"1001"_s);

    // Total assets are 2300 + 200 cash and banks, 11000 + 700 receivables and 2000 stocks, the
    // 6000 bought less the 4000 sold: 16200. Group lines and single accounts are rows of the same
    // list.
    const QMap<QString, QString> aktif = {
        {u"1001"_s, u"5000 / 16200"_s}, // current assets
        {u"1002"_s, u"5000 / 2500"_s},  // cash and banks
        {u"1003"_s, u"5000 / 2300"_s},  // 100
        {u"1005"_s, u"- / 200"_s},      // 102
        {u"1014"_s, u"- / 11700"_s},    // trade receivables
        {u"1015"_s, u"- / 11000"_s},    // 120
        {u"1018"_s, u"- / 700"_s},      // 126, whose code the declaration swaps with 124's
        {u"1032"_s, u"- / 2000"_s},     // stocks
        {u"1036"_s, u"- / 2000"_s},     // 153
        {u"1128"_s, u"5000 / 16200"_s}, // total assets
    };
    EXPECT_EQ(tabloSatirlari(xml, u"tdhpAktifSatiri"_s), aktif) << xml.toStdString();
    const QMap<QString, QString> pasif = {
        {u"2001"_s, u"- / 8000"_s},     // short-term liabilities
        {u"2012"_s, u"- / 6000"_s},     // trade payables
        {u"2013"_s, u"- / 6000"_s},     // 320
        {u"2045"_s, u"- / 2000"_s},     // other short-term liabilities
        {u"2046"_s, u"- / 2000"_s},     // 391
        {u"2086"_s, u"5000 / 8200"_s},  // equity
        {u"2087"_s, u"5000 / 5000"_s},  // paid-in capital
        {u"2088"_s, u"5000 / 5000"_s},  // 500
        {u"2107"_s, u"- / 3200"_s},     // the period's result not yet closed
        {u"2110"_s, u"5000 / 16200"_s}, // total liabilities
    };
    EXPECT_EQ(tabloSatirlari(xml, u"tdhpPasifSatiri"_s), pasif);
    // 10000 - 1000 = 9000 net sales, less 4000 cost gives 5000, less 2000 expenses gives 3000,
    // plus 500 and less 300 gives 3200. Nothing is posted to later lines, so 5050 and 5052 repeat
    // that amount.
    const QMap<QString, QString> gelir = {
        {u"5001"_s, u"- / 10000"_s}, {u"5002"_s, u"- / 10000"_s}, {u"5005"_s, u"- / 1000"_s},
        {u"5006"_s, u"- / 1000"_s},  {u"5009"_s, u"- / 9000"_s},  {u"5010"_s, u"- / 4000"_s},
        {u"5012"_s, u"- / 4000"_s},  {u"5015"_s, u"- / 5000"_s},  {u"5016"_s, u"- / 2000"_s},
        {u"5019"_s, u"- / 2000"_s},  {u"5020"_s, u"- / 3000"_s},  {u"5021"_s, u"- / 500"_s},
        {u"5024"_s, u"- / 500"_s},   {u"5039"_s, u"- / 300"_s},   {u"5040"_s, u"- / 300"_s},
        {u"5042"_s, u"- / 3200"_s},  {u"5050"_s, u"- / 3200"_s},  {u"5052"_s, u"- / 3200"_s},
    };
    EXPECT_EQ(tabloSatirlari(xml, u"tdhpGelirTablosuSatiri"_s), gelir);
}

// The valid-declarations list gives each year its version; one the binding data lacks writes nothing, into the
// folder or the stream, and the message names it.
TEST_F(KurumlarTesti, AYearWhoseVersionTheBindingLacksWritesNothing)
{
    firma(u"S1"_s, true, TDefter::Bilanco);
    // The same company exists in both years, so a refusal for 2025 cannot come from a missing
    // company row.
    firma(u"S1"_s, true, TDefter::Bilanco, {}, 2025);
    ASSERT_TRUE(QDir().mkpath(fProgram.filePath(u"ebyn"_s)));
    QFile liste(fProgram.filePath(u"ebyn/gecerliBeyannameler.xml"_s));
    // Opening for writing truncates the file, so these two entries replace whatever list was
    // there.
    ASSERT_TRUE(liste.open(QIODevice::WriteOnly));
    liste.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n"
        "  <beyanname><kod>KURUMLAR</kod><versiyon>20</versiyon><yayimTarihi>01.06.2024</yayimTarihi></beyanname>\n"
        "  <beyanname><kod>KURUMLAR</kod><versiyon>21</versiyon><yayimTarihi>01.06.2025</yayimTarihi></beyanname>\n"
        "</beyannameler>\n");
    // Closing flushes the entries to disk; the writer opens the file by itself and could otherwise
    // read an incomplete list.
    liste.close();
    TmemData referans;

    ASSERT_TRUE(KurumlarXmlOlustur(u"S1"_s, 2024, false, nullptr))
        << BeyannameHataListesi().join(u" | "_s).toStdString();
    // Sets the baseline: 2024 takes version 20 and leaves one file, so the final count of 1 shows
    // that none of the 2025 calls added another.
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files),
              QStringList{u"034250_1234567890_KURUMLAR_20_01122024-31122024.xml"_s});

    const QString mesaj = u"KURUMLAR_21 sürümü programda tanımlı değil."_s;
    EXPECT_FALSE(KurumlarXmlOlustur(u"S1"_s, 2025, false, nullptr));
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    // A check without writing is refused as well, so it cannot report a year as ready when its
    // declaration could not be written.
    EXPECT_FALSE(KurumlarXmlOlustur(u"S1"_s, 2025, true, nullptr));
    // Starts as true, so the false expected below must have been set by the call.
    bool sonuc = true;
    EXPECT_TRUE(yaz(u"S1"_s, 2025, &sonuc).isEmpty());
    EXPECT_FALSE(sonuc);
    // An empty stream counts as not written, unlike a draft with errors, although the error list
    // holds a message in both cases.
    EXPECT_EQ(YazimSonucu(sonuc), TYazimSonucu::Yazilmadi);
    EXPECT_EQ(BeyannameHataListesi(), QStringList{mesaj});
    EXPECT_EQ(QDir(xmlBeyan()).entryList(QDir::Files).size(), 1);
}

} // namespace
