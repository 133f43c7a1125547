// A grid or tree list printed without a design, alone and through the report's control printout.

#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/TabloYazici.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

QString veri(const QString &ad)
{
    return QDir(QStringLiteral(PELORIN_TEST_VERI)).filePath(ad);
}

// A grid of n rows: code, name, amount.
std::unique_ptr<QStandardItemModel> izgara(int n)
{
    auto m = std::make_unique<QStandardItemModel>(n, 3);
    m->setHorizontalHeaderLabels({u"Kod"_s, u"Açıklama"_s, u"Tutar"_s});
    for (int r = 0; r < n; ++r) {
        m->setItem(r, 0, new QStandardItem(u"K%1"_s.arg(r + 1)));
        m->setItem(r, 1, new QStandardItem(u"Satır %1"_s.arg(r + 1)));
        auto *t = new QStandardItem;
        t->setData((r + 1) * 10.5, Qt::EditRole);
        m->setItem(r, 2, t);
    }
    return m;
}

const THazirNesne *bul(const THazirSayfa &s, const QString &metin)
{
    for (const THazirNesne &n : s.Nesneler)
        if (n.Tur == TNesneTuru::Metin && n.Metin == metin)
            return &n;
    return nullptr;
}

int say(const THazirSayfa &s, const QString &metin)
{
    int k = 0;
    for (const THazirNesne &n : s.Nesneler)
        k += n.Tur == TNesneTuru::Metin && n.Metin == metin;
    return k;
}

// Every row code K1..Kn appears exactly once over the pages, in order.
void satirlarSirayla(const THazirRapor &h, int n)
{
    int beklenen = 1;
    for (const THazirSayfa &s : h.Sayfalar)
        for (const THazirNesne &o : s.Nesneler)
            if (o.Metin.startsWith(u'K') && o.Metin != u"Kod"_s) {
                ASSERT_EQ(o.Metin, u"K%1"_s.arg(beklenen));
                ++beklenen;
            }
    EXPECT_EQ(beklenen, n + 1);
}

} // namespace

TEST(MotorTablo, TwoHundredRowsHaveTheHeaderOnEveryPage)
{
    const auto m = izgara(200);
    TTabloSecenekleri s;
    s.Baslik = u"Cari Hesap Listesi"_s;
    THazirRapor h;
    TabloYazdir(*m, s, h);
    ASSERT_GE(h.Sayfalar.size(), 3u);
    EXPECT_EQ(h.Baslik, s.Baslik);
    const int toplam = int(h.Sayfalar.size());
    for (int p = 0; p < toplam; ++p) {
        SCOPED_TRACE(p + 1);
        const THazirSayfa &sayfa = h.Sayfalar[size_t(p)];
        EXPECT_EQ(sayfa.Genislik, 210);
        EXPECT_EQ(sayfa.Yukseklik, 297);
        EXPECT_EQ(say(sayfa, u"Kod"_s), 1);
        EXPECT_EQ(say(sayfa, u"Açıklama"_s), 1);
        EXPECT_EQ(say(sayfa, u"Cari Hesap Listesi"_s), p == 0 ? 1 : 0);
        EXPECT_NE(bul(sayfa, u"Sayfa %1 / %2"_s.arg(p + 1).arg(toplam)), nullptr);
        // Everything inside the margins.
        for (const THazirNesne &n : sayfa.Nesneler) {
            EXPECT_GE(n.Alan.left(), 10 - 1e-9);
            EXPECT_LE(n.Alan.right(), 200 + 1e-9);
            EXPECT_GE(n.Alan.top(), 10 - 1e-9);
            EXPECT_LE(n.Alan.bottom(), 287 + 1e-9);
        }
    }
    satirlarSirayla(h, 200);
    // Numbers are right-aligned and shown with the decimal comma.
    const THazirNesne *t = bul(h.Sayfalar[0], u"10,5"_s);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Yatay, TYatayHizalama::Sag);
    EXPECT_EQ(bul(h.Sayfalar[0], u"K1"_s)->Yatay, TYatayHizalama::Sol);
}

TEST(MotorTablo, ColumnWidthsComeFromTheViewOrFromTheTexts)
{
    const auto m = izgara(5);
    struct Durum
    {
        const char *ad;
        QList<double> genislikler;
        bool yatay;
        std::vector<double> beklenen; // printed width of each column, 0: not printed
    };
    const std::vector<Durum> durumlar = {
        // 190 mm of A4 shared in the view's proportions.
        {"view widths", {100, 200, 100}, false, {47.5, 95, 47.5}},
        {"hidden column", {100, 0, 300}, false, {47.5, 0, 142.5}},
        {"landscape", {1, 1, 1}, true, {277.0 / 3, 277.0 / 3, 277.0 / 3}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TTabloSecenekleri s;
        s.SutunGenislikleri = d.genislikler;
        s.Yatay = d.yatay;
        THazirRapor h;
        TabloYazdir(*m, s, h);
        ASSERT_EQ(h.Sayfalar.size(), 1u);
        EXPECT_EQ(h.Sayfalar[0].Yatay, d.yatay);
        EXPECT_EQ(h.Sayfalar[0].Genislik, d.yatay ? 297 : 210);
        const QStringList basliklar = {u"Kod"_s, u"Açıklama"_s, u"Tutar"_s};
        for (int c = 0; c < 3; ++c) {
            const THazirNesne *b = bul(h.Sayfalar[0], basliklar[c]);
            if (d.beklenen[size_t(c)] == 0) {
                EXPECT_EQ(b, nullptr);
                EXPECT_EQ(bul(h.Sayfalar[0], u"Satır 1"_s), nullptr);
            } else {
                ASSERT_NE(b, nullptr);
                EXPECT_NEAR(b->Alan.width(), d.beklenen[size_t(c)], 1e-9);
            }
        }
    }
    // Without widths the longer texts get the wider columns, and the columns still fill the line.
    THazirRapor h;
    TabloYazdir(*m, {}, h);
    const THazirNesne *kod = bul(h.Sayfalar[0], u"Kod"_s), *aciklama = bul(h.Sayfalar[0], u"Açıklama"_s),
                      *tutar = bul(h.Sayfalar[0], u"Tutar"_s);
    EXPECT_GT(aciklama->Alan.width(), kod->Alan.width());
    EXPECT_NEAR(kod->Alan.width() + aciklama->Alan.width() + tutar->Alan.width(), 190, 1e-9);
}

TEST(MotorTablo, ATreeListPrintsItsRowsDepthFirstAndIndented)
{
    QStandardItemModel m;
    m.setHorizontalHeaderLabels({u"Hesap"_s});
    auto *kasa = new QStandardItem(u"100 KASA"_s);
    auto *tl = new QStandardItem(u"100.01 TL KASA"_s);
    tl->appendRow(new QStandardItem(u"100.01.001 MERKEZ"_s));
    kasa->appendRow(tl);
    m.appendRow(kasa);
    m.appendRow(new QStandardItem(u"102 BANKALAR"_s));
    THazirRapor h;
    TabloYazdir(m, {}, h);
    ASSERT_EQ(h.Sayfalar.size(), 1u);
    QStringList sira;
    for (const THazirNesne &n : h.Sayfalar[0].Nesneler)
        if (n.Metin.startsWith(u'1'))
            sira << n.Metin;
    EXPECT_EQ(sira, (QStringList{u"100 KASA"_s, u"100.01 TL KASA"_s, u"100.01.001 MERKEZ"_s, u"102 BANKALAR"_s}));
    EXPECT_LT(bul(h.Sayfalar[0], u"100 KASA"_s)->Alan.left(), bul(h.Sayfalar[0], u"100.01 TL KASA"_s)->Alan.left());
    EXPECT_LT(bul(h.Sayfalar[0], u"100.01 TL KASA"_s)->Alan.left(),
              bul(h.Sayfalar[0], u"100.01.001 MERKEZ"_s)->Alan.left());
}

TEST(MotorTablo, WithoutADesignTheReportPrintsTheControl)
{
    const auto m = izgara(200);
    TBilesenYazicisi yazici;
    yazici.Model = m.get();
    yazici.Secenekler.Baslik = u"Cari Liste"_s;
    TfrxcxReport rapor;
    rapor.SetComponentPrinter(&yazici);
    ASSERT_TRUE(rapor.PrepareReport());

    // One default page with "MasterData1" bound to the page data set, which is gone again afterwards.
    ASSERT_EQ(rapor.Tasarim().Sayfalar.size(), 1u);
    const TBant *bant = rapor.BantBul(u"MasterData1"_s);
    ASSERT_NE(bant, nullptr);
    EXPECT_EQ(bant->VeriSeti, u"frxCxSayfaDataSet"_s);
    EXPECT_NEAR(bant->Yukseklik, 277 - 0.001, 1e-9);
    EXPECT_EQ(rapor.DataSetBul(u"frxCxSayfaDataSet"_s), nullptr);

    const THazirRapor &h = rapor.Hazir();
    ASSERT_GE(h.Sayfalar.size(), 3u);
    for (size_t p = 0; p < h.Sayfalar.size(); ++p) {
        EXPECT_EQ(say(h.Sayfalar[p], u"Kod"_s), 1) << p;
        EXPECT_EQ(say(h.Sayfalar[p], u"Cari Liste"_s), p == 0 ? 1 : 0) << p;
        EXPECT_EQ(say(h.Sayfalar[p], u"Sayfa %1 / %2"_s.arg(p + 1).arg(h.Sayfalar.size())), 1) << p;
    }
    satirlarSirayla(h, 200);

    // Appending a second control run keeps the first.
    const size_t ilk = h.Sayfalar.size();
    ASSERT_TRUE(rapor.PrepareReport(false));
    EXPECT_EQ(h.Sayfalar.size(), 2 * ilk);

    // Cleared, the report forgets the control too: the next design is laid out without the list in its band.
    rapor.Clear();
    TRaporTasarimi baska = TRaporTasarimi::Bos();
    TBant baslik;
    baslik.Tur = TBantTuru::RaporBasligi;
    baslik.Ad = u"MasterData1"_s;
    TTasarimNesnesi metin;
    metin.Metin = u"Başka rapor"_s;
    baslik.Nesneler.push_back(metin);
    baska.Sayfalar[0].Bantlar.push_back(baslik);
    rapor.TasarimAta(baska, u"Hesap Planı.prx"_s);
    ASSERT_TRUE(rapor.PrepareReport());
    ASSERT_EQ(h.Sayfalar.size(), 1u);
    EXPECT_EQ(say(h.Sayfalar[0], u"Başka rapor"_s), 1);
    EXPECT_EQ(say(h.Sayfalar[0], u"Kod"_s), 0);
    rapor.SetComponentPrinter(&yazici);

    // A printer that is destroyed is forgotten; the report then lays out its design (an empty band).
    {
        TBilesenYazicisi gecici;
        rapor.SetComponentPrinter(&gecici);
    }
    EXPECT_EQ(rapor.ComponentPrinter(), nullptr);
}

TEST(MotorTablo, TheStandardDesignAndItsLandscapeVariantFrameTheControl)
{
    SetTasarimSemasi(veri(u"../../../../data/Raporlar/PelorinRapor.xsd"_s));
    const auto m = izgara(200);
    TBilesenYazicisi yazici;
    yazici.Model = m.get();

    for (const bool yatay : {false, true}) {
        SCOPED_TRACE(yatay);
        // The list design as a standard design of a control: header and footer, an empty MasterData1.
        TRaporTasarimi t = TasarimOku(veri(u"motor_liste.prx"_s));
        t.Sayfalar[0].Yatay = yatay;
        auto &bantlar = t.Sayfalar[0].Bantlar;
        bantlar.erase(std::remove_if(bantlar.begin(), bantlar.end(),
                                     [](const TBant &b) { return b.Tur == TBantTuru::RaporAltligi; }),
                      bantlar.end());
        for (TBant &b : bantlar)
            if (b.Ad == u"MasterData1"_s)
                b.Nesneler.clear();
        TfrxcxReport rapor;
        rapor.TasarimAta(t, yatay ? u"Liste-YATAY.prx"_s : u"Liste.prx"_s);
        rapor.Degisken(u"FirmaUnvani"_s, u"Firma"_s);
        rapor.Degisken(u"Toplam"_s, 0);
        rapor.SetComponentPrinter(&yazici);
        ASSERT_TRUE(rapor.PrepareReport());
        const THazirRapor &h = rapor.Hazir();
        ASSERT_GE(h.Sayfalar.size(), 2u);
        // The design's header and footer on every page around the control's page.
        const int toplam = int(h.Sayfalar.size());
        for (int p = 0; p < toplam; ++p) {
            const THazirSayfa &s = h.Sayfalar[size_t(p)];
            EXPECT_EQ(s.Yatay, yatay);
            EXPECT_EQ(s.Genislik, yatay ? 297 : 210);
            EXPECT_EQ(say(s, u"Firma"_s), 1);
            EXPECT_EQ(say(s, u"Kod"_s), 1);
            EXPECT_EQ(say(s, u"Sayfa %1 / %2"_s.arg(p + 1).arg(toplam)), 1);
            // The control's page lies between the header (ends at 25 mm) and the footer.
            const THazirNesne *kod = bul(s, u"Kod"_s);
            ASSERT_NE(kod, nullptr);
            EXPECT_DOUBLE_EQ(kod->Alan.top(), 25);
            for (const THazirNesne &n : s.Nesneler)
                EXPECT_LE(n.Alan.bottom(), s.Yukseklik - 10 + 1e-9);
        }
        satirlarSirayla(h, 200);
    }
    SetTasarimSemasi({});
}

TEST(MotorTablo, AUserDesignReadsTheGridsRows)
{
    const auto m = izgara(3);
    TBilesenYazicisi yazici;
    yazici.Model = m.get();
    TRaporTasarimi t = TRaporTasarimi::Bos();
    TBant ana;
    ana.Tur = TBantTuru::AnaVeri;
    ana.Ad = u"MasterData1"_s;
    TTasarimNesnesi n;
    n.Metin = u"[cxGrid1TableView1.\"Kod\"]: [cxGrid1TableView1.\"Tutar\"]"_s;
    n.GorunumBicimi = u"%2.2n"_s;
    ana.Nesneler.push_back(n);
    t.Sayfalar[0].Bantlar.push_back(ana);

    TfrxcxReport rapor;
    rapor.TasarimAta(t, u"Cari-Şube.prx"_s);
    ASSERT_TRUE(TfrxcxReport::KullaniciTasarimiMi(rapor.FileName()));
    rapor.GridDataSet().SetUserName(u"cxGrid1TableView1"_s);
    rapor.GridDataSet().SetModel(m.get());
    rapor.DataSetBagla(&rapor.GridDataSet(), u"MasterData1"_s);
    rapor.SetComponentPrinter(&yazici);
    ASSERT_TRUE(rapor.PrepareReport());
    ASSERT_EQ(rapor.Hazir().Sayfalar.size(), 1u);
    QStringList l;
    for (const THazirNesne &o : rapor.Hazir().Sayfalar[0].Nesneler)
        l << o.Metin;
    EXPECT_EQ(l, (QStringList{u"K1: 10,50"_s, u"K2: 21,00"_s, u"K3: 31,50"_s}));
    EXPECT_EQ(rapor.BantBul(u"MasterData1"_s)->Yukseklik, 5);
}

TEST(MotorTablo, UserDesignsAreTheVariantsOtherThanLandscape)
{
    const std::vector<std::pair<QString, bool>> adlar = {
        {u"Mizan.prx"_s, false},           {u"Mizan-Yatay.prx"_s, false},   {u"Alt/Mizan-yatay.fr3"_s, false},
        {u"Mizan - YATAY .prx"_s, false},  {u"Mizan-Şube.prx"_s, true},     {u"Mizan--.prx"_s, false},
        {u"Mizan-Yatay-İki.prx"_s, false}, {u"Mizan-Yataylar.prx"_s, true}, {QString(), false},
    };
    for (const auto &[ad, beklenen] : adlar)
        EXPECT_EQ(TfrxcxReport::KullaniciTasarimiMi(ad), beklenen) << ad.toStdString();
}

TEST(MotorTablo, DataSetsOverModelsAndMemoryTables)
{
    // The cursor: Next past the last row stays there and reports the end.
    const auto m = izgara(2);
    TModelVeriSeti v(u"Izgara"_s);
    v.SetModel(m.get());
    EXPECT_EQ(v.AlanAdlari(), (QStringList{u"Kod"_s, u"Açıklama"_s, u"Tutar"_s}));
    EXPECT_EQ(v.RecordCount(), 2);
    v.First();
    EXPECT_EQ(v.Deger(u"kod"_s), u"K1"_s);
    EXPECT_EQ(v.Deger(u"AÇIKLAMA"_s), u"Satır 1"_s);
    v.Next();
    EXPECT_FALSE(v.Eof());
    EXPECT_EQ(v.Deger(u"Tutar"_s), 21.0);
    v.Next();
    EXPECT_TRUE(v.Eof());
    EXPECT_EQ(v.RecNo(), 1);
    EXPECT_EQ(v.Deger(u"Kod"_s), u"K2"_s);
    EXPECT_TRUE(v.Deger(u"Yok"_s).isNull());
    // Rows removed from the model read as null, never from freed memory.
    m->removeRows(0, 2);
    EXPECT_TRUE(v.Deger(u"Kod"_s).isNull());
    v.First();
    EXPECT_TRUE(v.Eof());

    TBellekTablosu tablo;
    tablo.AlanEkle(u"KOD"_s, ftString, 10);
    tablo.AlanEkle(u"TUTAR"_s, ftFloat);
    TBellekVeriSeti b(&tablo, u"Bellek"_s);
    EXPECT_EQ(b.RecordCount(), 0);
    EXPECT_TRUE(b.Deger(u"KOD"_s).isNull());
    tablo.Open();
    tablo.AppendRecord({u"A"_s, 1.5});
    tablo.AppendRecord({u"B"_s, 2.5});
    tablo.First();
    b.First();
    b.Next();
    EXPECT_EQ(b.Deger(u"kod"_s), u"B"_s);
    EXPECT_EQ(b.Deger(u"TUTAR"_s), 2.5);
    // The table's own cursor stays where it was.
    EXPECT_EQ(tablo.RecNo(), 1);
}

TEST(MotorTablo, PrintPreparesTheControlAndHandsThePagesOn)
{
    const auto m = izgara(10);
    TBilesenYazicisi yazici;
    yazici.Model = m.get();
    TfrxcxReport rapor;
    rapor.SetComponentPrinter(&yazici);
    // Without anyone to print, nothing is reported as printed.
    EXPECT_FALSE(rapor.Print());

    int cagri = 0;
    TYazdirmaSecenekleri alinan;
    size_t sayfa = 0;
    rapor.YazdirmaIslemi = [&](const THazirRapor &h, const TYazdirmaSecenekleri &s) {
        ++cagri;
        alinan = s;
        sayfa = h.Sayfalar.size();
        return true;
    };
    rapor.PrintOptions.Kopya = 3;
    rapor.PrintOptions.Sayfalar = u"1,3,5-12"_s;
    rapor.PrintOptions.Duplex = TDuplex::KisaKenar;
    // Pages of an earlier preparation are not printed twice: Print prepares the control afresh.
    ASSERT_TRUE(rapor.PrepareReport(false));
    ASSERT_TRUE(rapor.PrepareReport(false));
    EXPECT_TRUE(rapor.Print());
    EXPECT_EQ(cagri, 1);
    EXPECT_EQ(sayfa, 1u);
    EXPECT_EQ(alinan.Kopya, 3);
    EXPECT_EQ(alinan.Sayfalar, u"1,3,5-12"_s);
    EXPECT_EQ(alinan.Duplex, TDuplex::KisaKenar);
    rapor.YazdirmaIslemi = [](const THazirRapor &, const TYazdirmaSecenekleri &) { return false; };
    EXPECT_FALSE(rapor.Print());
}

TEST(MotorTablo, AnEmptyGridStillGivesOnePage)
{
    QStandardItemModel bos(0, 2);
    bos.setHorizontalHeaderLabels({u"Kod"_s, u"Ad"_s});
    QStandardItemModel kolonsuz(5, 0);
    for (const QStandardItemModel *m : {&bos, &kolonsuz}) {
        TTabloSecenekleri s;
        s.Baslik = u"Liste"_s;
        THazirRapor h;
        TabloYazdir(*m, s, h);
        ASSERT_EQ(h.Sayfalar.size(), 1u);
        EXPECT_NE(bul(h.Sayfalar[0], u"Liste"_s), nullptr);
        EXPECT_NE(bul(h.Sayfalar[0], u"Sayfa 1 / 1"_s), nullptr);
        EXPECT_EQ(bul(h.Sayfalar[0], u"Kod"_s) != nullptr, m == &bos);
    }
    TModelVeriSeti v;
    v.SetModel(&kolonsuz);
    EXPECT_EQ(v.RecordCount(), 0);
}

TEST(MotorTablo, WithoutADesignTheControlsPaperIsUsed)
{
    const auto m = izgara(100);
    TBilesenYazicisi yazici;
    yazici.Model = m.get();
    yazici.Secenekler.Yatay = true;
    yazici.Secenekler.SolKenar = 20;
    TfrxcxReport rapor;
    rapor.SetComponentPrinter(&yazici);
    ASSERT_TRUE(rapor.PrepareReport());
    for (const THazirSayfa &s : rapor.Hazir().Sayfalar) {
        EXPECT_TRUE(s.Yatay);
        EXPECT_EQ(s.Genislik, 297);
        EXPECT_EQ(s.Yukseklik, 210);
        const THazirNesne *kod = bul(s, u"Kod"_s);
        ASSERT_NE(kod, nullptr);
        EXPECT_DOUBLE_EQ(kod->Alan.left(), 20);
        for (const THazirNesne &n : s.Nesneler)
            EXPECT_LE(n.Alan.bottom(), 200 + 1e-9);
    }
    satirlarSirayla(rapor.Hazir(), 100);
}

// A list whose view gives its amount columns a sliver of the page: every printed cell is at least as wide as its
// text, so that no amount loses a digit; the text column gives up the room. A list that cannot fit its texts at its
// size prints them smaller, still whole.
TEST(MotorTablo, EveryColumnIsAsWideAsItsWidestText)
{
    QStandardItemModel m(3, 4);
    m.setHorizontalHeaderLabels({u"Hesap Kodu"_s, u"Hesap Adı"_s, u"Borç Bakiye"_s, u"Alacak Bakiye"_s});
    const QStringList tutarlar = {u"55.000,00"_s, u"1.234.567,89"_s, u"110.000,00"_s};
    for (int r = 0; r < 3; ++r) {
        m.setItem(r, 0, new QStandardItem(u"600 01 00%1"_s.arg(r)));
        m.setItem(r, 1, new QStandardItem(u"Yurt İçi Satışlar %1"_s.arg(r)));
        for (int c = 2; c < 4; ++c) {
            auto *o = new QStandardItem(tutarlar[(r + c) % 3]);
            o->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m.setItem(r, c, o);
        }
    }
    struct Durum
    {
        const char *ad;
        QList<double> genislikler;
        double boyut;
        bool kucultulur;
    };
    const std::vector<Durum> durumlar = {
        {"amounts a sliver", {60, 2000, 20, 20}, 8, false},
        {"too wide for the line", {1, 1, 1, 1}, 30, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TTabloSecenekleri s;
        s.SutunGenislikleri = d.genislikler;
        s.YaziTipi.Boyut = d.boyut;
        THazirRapor h;
        TabloYazdir(m, s, h);
        ASSERT_EQ(h.Sayfalar.size(), 1u);
        double sag = 0;
        int hucre = 0;
        for (const THazirNesne &n : h.Sayfalar[0].Nesneler) {
            if (n.Tur != TNesneTuru::Metin || n.Metin.isEmpty() || n.Metin.startsWith(u"Sayfa "_s))
                continue;
            ++hucre;
            EXPECT_GE(n.Alan.width() + 1e-6, MetinGenisligi(n.Metin, n.YaziTipi) + 2 * MetinBoslukX)
                << n.Metin.toStdString();
            EXPECT_GE(n.Alan.height() + 1e-6, SatirYuksekligi(n.YaziTipi)) << n.Metin.toStdString();
            EXPECT_EQ(n.YaziTipi.Boyut < d.boyut, d.kucultulur) << n.Metin.toStdString();
            sag = std::max(sag, n.Alan.right());
        }
        EXPECT_EQ(hucre, 16);
        EXPECT_LE(sag, 200 + 1e-6);
    }
}
