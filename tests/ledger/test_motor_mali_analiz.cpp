// The financial analysis over the real schema, without the program and without widgets: the balance sheet's reverse
// balances moved to the other side, the vertical and horizontal analysis, the ratios and the funds-flow statement
// over hand-computed firms.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/MaliAnalizMotoru.h"
#include "ledger/MaliTablolar.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TSatir = TDogrudanSatir;

Currency tl(qint64 d)
{
    return Currency::Tamsayi(d);
}

class MaliAnalizMotoru : public TamVeritabaniTesti
{
protected:
    int fFisNo = 1000;

    // The firm with its main accounts and the detail accounts named, in 2024.
    void firma(const QString &kod, std::initializer_list<const char *> hesaplar)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                 "'%1 Ltd', 1)"_s.arg(kod));
        for (const char *a : hesaplar) {
            const QString h = QString::fromLatin1(a);
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                     "VALUES (2024, '%1', '%2', 'Hesap %2', %3)"_s.arg(kod, h)
                         .arg(h.size() > 3 ? 1 : 0));
        }
    }

    void fis(const QString &firma, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
    {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, firma, tarih, ++fFisNo, tip, satirlar);
    }

    static std::unique_ptr<TMuhasebeHesapPlani> bilanco(const QString &f)
    {
        return BilancoHesapPlaniHazirla(f, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
    }
    static std::unique_ptr<TMuhasebeHesapPlani> gelir(const QString &f, bool karsilastirmali)
    {
        return GelirTablosuHesapPlaniHazirla(f, 2024, karsilastirmali, QDate(2024, 1, 1), QDate(2024, 12, 31));
    }

    // AN1. Opening (the previous sheet): cash 10,000, goods 5,000, machinery 20,000 = 35,000; suppliers 5,000,
    // long-term loan 5,000, capital 25,000. The year sells 10,000 (3,000 on account) at a cost of 5,000, buys goods
    // of 5,000 on account, a machine of 10,000 for cash and borrows 5,000 more long-term.
    // By hand at the year's end: cash 12,000, customers 3,000, goods 5,000 (current assets 20,000), machinery
    // 30,000, total 50,000; suppliers 10,000, loan 10,000, capital 25,000, profit 5,000, total 50,000.
    void oranFirmasi()
    {
        const QString f = u"AN1"_s;
        firma(f, {"100", "100 01", "120", "120 01", "153", "153 01", "253", "253 01", "320", "320 01", "400", "400 01",
                  "500", "500 01", "600", "600 01", "620", "620 01"});
        fis(f, "2024-01-01", 3,
            {{"100 01", 10000, 0},
             {"153 01", 5000, 0},
             {"253 01", 20000, 0},
             {"320 01", 0, 5000},
             {"400 01", 0, 5000},
             {"500 01", 0, 25000}});
        fis(f, "2024-02-01", 0, {{"120 01", 3000, 0}, {"100 01", 7000, 0}, {"600 01", 0, 10000}});
        fis(f, "2024-02-02", 0, {{"620 01", 5000, 0}, {"153 01", 0, 5000}});
        fis(f, "2024-03-01", 0, {{"153 01", 5000, 0}, {"320 01", 0, 5000}});
        fis(f, "2024-04-01", 0, {{"253 01", 10000, 0}, {"100 01", 0, 10000}});
        fis(f, "2024-05-01", 0, {{"100 01", 5000, 0}, {"400 01", 0, 5000}});
    }
};

QString tersMetni(const QList<TTersBakiyeHesabi> &l)
{
    QStringList s;
    for (const TTersBakiyeHesabi &h : l)
        s << u"%1 %2>%3 %4"_s.arg(h.Kod, h.Satir, h.HedefSatir).arg(h.Tutar.Ham() / Currency::Olcek);
    return s.join(u" | "_s);
}

} // namespace

// A customer's advance (a credit on 120), a supplier paid in advance (a debit on 320) and an overdraft on one bank
// account stand on the other side of the sheet, each in the line the uniform chart gives it, account by account:
// the other customer, supplier and bank stay. Both totals grow alike; the statement names the moved accounts. The
// previous year's overdraft in the opening voucher moves as well.
TEST_F(MaliAnalizMotoru, ReverseBalancesStandOnTheOtherSideOfTheSheet)
{
    const QString f = u"TB1"_s;
    firma(f, {"100", "100 01", "102", "102 01", "102 02", "120", "120 01", "120 02", "153", "153 01", "320", "320 01",
              "320 02", "500", "500 01", "600", "600 01"});
    fis(f, "2024-01-01", 3, {{"102 01", 5000, 0}, {"100 01", 300, 0}, {"102 02", 0, 300}, {"500 01", 0, 5000}});
    fis(f, "2024-02-01", 0, {{"120 01", 6000, 0}, {"600 01", 0, 6000}});
    fis(f, "2024-02-02", 0, {{"102 01", 1000, 0}, {"120 02", 0, 1000}});
    fis(f, "2024-02-03", 0, {{"320 01", 800, 0}, {"102 01", 0, 800}});
    fis(f, "2024-02-04", 0, {{"153 01", 2000, 0}, {"320 02", 0, 2000}});
    fis(f, "2024-02-05", 0, {{"100 01", 1500, 0}, {"102 02", 0, 1500}});

    const auto plan = bilanco(f);
    // by hand: cash 1,800 + bank 5,200 = 7,000; customer 6,000; goods 2,000 + the supplier's advance 800
    const struct
    {
        const char *Satir;
        qint64 Cari, Onceki;
    } satirlar[] = {
        {"10", 7000, 5300},  {"12", 6000, 0},    {"15", 2800, 0},     {"1", 15800, 5300},
        {"2B", 15800, 5300}, {"30", 1800, 300},  {"32", 2000, 0},     {"34", 1000, 0},
        {"3", 4800, 300},    {"5", 11000, 5000}, {"5B", 15800, 5300},
    };
    for (const auto &s : satirlar) {
        EXPECT_EQ(TabloDegeriBul(plan.get(), QString::fromLatin1(s.Satir)), tl(s.Cari)) << s.Satir;
        EXPECT_EQ(OncekiYilTabloDegeriBul(plan.get(), QString::fromLatin1(s.Satir)), tl(s.Onceki)) << s.Satir;
    }
    EXPECT_EQ(BilancoFarki(plan.get()), Currency());
    EXPECT_EQ(BilancoFarki(plan.get(), true), Currency());
    const auto tersler = TersBakiyeliHesaplar(plan.get());
    EXPECT_EQ(tersMetni(tersler), u"102 02 10>30 1800 | 120 02 12>34 1000 | 320 01 32>15 800"_s);
    ASSERT_EQ(tersler.size(), 3);
    EXPECT_EQ(tersler.at(1).Ad, u"Hesap 120 02"_s);

    // the income statement moves nothing and names nothing; no chart names nothing
    EXPECT_TRUE(TersBakiyeliHesaplar(gelir(f, false).get()).isEmpty());
    EXPECT_TRUE(TersBakiyeliHesaplar(nullptr).isEmpty());

    // a clean year moves nothing
    oranFirmasi();
    EXPECT_TRUE(TersBakiyeliHesaplar(bilanco(u"AN1"_s).get()).isEmpty());
}

// The exact ratio and its text: rounded half away from zero, the share in percent, "—" for a zero denominator
// (never an infinite value), and ratios far beyond the money type still written out.
TEST_F(MaliAnalizMotoru, RatiosAreExactAndAZeroDenominatorShowsADash)
{
    const struct
    {
        Currency Pay, Payda;
        bool Yuzde;
        const char *Metin;
    } durumlar[] = {
        {tl(20000), tl(10000), false, "2,00"},
        {tl(2), tl(3), false, "0,67"},
        {tl(1), tl(3), true, "33,33"},
        {tl(1), tl(8), false, "0,13"},   // 0.125 rounds up
        {-tl(1), tl(8), false, "-0,13"}, // and away from zero below it
        {tl(1), -tl(400), false, "0,00"},
        {tl(5000), tl(0), false, "—"},
        {tl(0), tl(0), true, "—"},
        {tl(12345678), tl(1), false, "12.345.678,00"},
        {Currency::HamDegerden(std::numeric_limits<qint64>::max()), Currency::HamDegerden(1), true,
         "922.337.203.685.477.580.700,00"},
    };
    for (const auto &d : durumlar) {
        const TOran o{d.Pay, d.Payda};
        EXPECT_EQ(o.Metin(d.Yuzde), QString::fromUtf8(d.Metin)) << d.Metin;
        EXPECT_EQ(o.Tanimli(), d.Payda != Currency()) << d.Metin;
    }
    EXPECT_EQ((TOran{tl(15000), tl(10000)}.Yuvarlanmis(2)), 150);
    EXPECT_EQ((TOran{tl(1), tl(0)}.Yuvarlanmis(2)), 0);
}

// The hand-computed firm AN1: current ratio 2.00, acid-test 1.50, debt ratio 0.40 and the rest of the table, the
// previous column from the opening sheet; the previous year has no sales, so the ratios over sales show a dash.
TEST_F(MaliAnalizMotoru, TheRatiosOfTheFixtureFirm)
{
    oranFirmasi();
    const auto b = bilanco(u"AN1"_s);
    const auto g = gelir(u"AN1"_s, true);
    const auto oranlar = OranAnalizi(b.get(), g.get());
    QHash<QString, TOranSatiri> adlar;
    for (const TOranSatiri &o : oranlar)
        adlar.insert(o.Adi, o);
    const struct
    {
        const char *Adi;
        TOranGrubu Grup;
        const char *Cari, *Onceki;
    } beklenen[] = {
        // 20,000 / 10,000 and 15,000 / 5,000
        {"Cari Oran", ogLikidite, "2,00", "3,00"},
        // (20,000 - 5,000) / 10,000 and (15,000 - 5,000) / 5,000
        {"Asit-Test Oranı", ogLikidite, "1,50", "2,00"},
        {"Nakit Oranı", ogLikidite, "1,20", "2,00"},
        // 20,000 / 50,000 and 10,000 / 35,000
        {"Kaldıraç (Borç) Oranı", ogMaliYapi, "0,40", "0,29"},
        {"Özkaynak Oranı", ogMaliYapi, "0,60", "0,71"},
        {"Özkaynaklar / Yabancı Kaynaklar", ogMaliYapi, "1,50", "2,50"},
        {"Duran Varlıklar / Özkaynaklar", ogMaliYapi, "1,00", "0,80"},
        {"Kısa Vadeli Yabancı Kaynaklar / Yabancı Kaynaklar", ogMaliYapi, "0,50", "0,50"},
        // 10,000 / 3,000; no customers before
        {"Alacak Devir Hızı", ogFaaliyet, "3,33", "—"},
        {"Stok Devir Hızı", ogFaaliyet, "1,00", "0,00"},
        {"Aktif Devir Hızı", ogFaaliyet, "0,20", "0,00"},
        {"Özkaynak Devir Hızı", ogFaaliyet, "0,33", "0,00"},
        {"Net İşletme Sermayesi Devir Hızı", ogFaaliyet, "1,00", "0,00"},
        {"Brüt Kâr Marjı (%)", ogKarlilik, "50,00", "—"},
        {"Faaliyet Kâr Marjı (%)", ogKarlilik, "50,00", "—"},
        {"Net Kâr Marjı (%)", ogKarlilik, "50,00", "—"},
        // 5,000 / 30,000 and 5,000 / 50,000
        {"Özkaynak Kârlılığı (%)", ogKarlilik, "16,67", "0,00"},
        {"Aktif Kârlılığı (%)", ogKarlilik, "10,00", "0,00"},
    };
    EXPECT_EQ(oranlar.size(), qsizetype(std::size(beklenen)));
    for (const auto &o : beklenen) {
        const QString ad = QString::fromUtf8(o.Adi);
        ASSERT_TRUE(adlar.contains(ad)) << o.Adi;
        const TOranSatiri &s = adlar.value(ad);
        EXPECT_EQ(s.Grup, o.Grup) << o.Adi;
        EXPECT_EQ(s.Cari.Metin(s.Yuzde), QString::fromUtf8(o.Cari)) << o.Adi;
        EXPECT_EQ(s.Onceki.Metin(s.Yuzde), QString::fromUtf8(o.Onceki)) << o.Adi;
        EXPECT_FALSE(s.Formul.isEmpty()) << o.Adi;
    }
    EXPECT_EQ(adlar.value(u"Asit-Test Oranı"_s).Formul,
              u"(Dönen Varlıklar - Stoklar) / Kısa Vadeli Yabancı Kaynaklar"_s);

    // without statements every ratio is a dash
    for (const TOranSatiri &s : OranAnalizi(nullptr, nullptr)) {
        EXPECT_EQ(s.Cari.Metin(s.Yuzde), u"—"_s) << s.Adi.toStdString();
    }
}

// The vertical analysis: the account lines of each side sum to exactly 100 % of its total, the subtotals too; the
// horizontal analysis gives the change against the previous value's size, a dash where there was none.
TEST_F(MaliAnalizMotoru, VerticalAnalysisSumsToAHundredPercentOnEachSide)
{
    oranFirmasi();
    const auto b = bilanco(u"AN1"_s);
    const auto satirlar = BilancoAnalizi(b.get());
    ASSERT_EQ(satirlar.size(), BilancoSatirlari().size());
    for (const bool onceki : {false, true}) {
        Currency aktif, pasif, aktifGruplari, pasifGruplari;
        for (const TAnalizSatiri &s : satirlar) {
            const TOran &p = onceki ? s.OncekiPay : s.CariPay;
            const bool toplam = s.Kod == u"2B" || s.Kod == u"5B";
            if (toplam) {
                EXPECT_EQ(p.Metin(true), u"100,00"_s) << s.Kod.toStdString();
                continue;
            }
            Currency &hesap = s.Taraf == thtAktif ? aktif : pasif;
            Currency &grup = s.Taraf == thtAktif ? aktifGruplari : pasifGruplari;
            (s.AraToplam ? grup : hesap) += p.Pay;
            EXPECT_EQ(p.Payda, onceki ? (s.Taraf == thtAktif ? tl(35000) : tl(35000)) : tl(50000))
                << s.Kod.toStdString();
        }
        const Currency toplam = onceki ? tl(35000) : tl(50000);
        EXPECT_EQ(aktif, toplam) << onceki;
        EXPECT_EQ(pasif, toplam) << onceki;
        EXPECT_EQ(aktifGruplari, toplam) << onceki;
        EXPECT_EQ(pasifGruplari, toplam) << onceki;
    }
    QHash<QString, TAnalizSatiri> kodlar;
    for (const TAnalizSatiri &s : satirlar)
        kodlar.insert(s.Kod, s);
    const struct
    {
        const char *Kod;
        const char *CariPay, *OncekiPay;
        qint64 Degisim;
        const char *DegisimOrani;
    } beklenen[] = {
        {"10", "24,00", "28,57", 2000, "20,00"},  {"12", "6,00", "0,00", 3000, "—"},
        {"25", "60,00", "57,14", 10000, "50,00"}, {"32", "20,00", "14,29", 5000, "100,00"},
        {"59", "10,00", "0,00", 5000, "—"},       {"11", "0,00", "0,00", 0, "—"},
    };
    for (const auto &e : beklenen) {
        const TAnalizSatiri s = kodlar.value(QString::fromLatin1(e.Kod));
        EXPECT_EQ(s.CariPay.Metin(true), QString::fromUtf8(e.CariPay)) << e.Kod;
        EXPECT_EQ(s.OncekiPay.Metin(true), QString::fromUtf8(e.OncekiPay)) << e.Kod;
        EXPECT_EQ(s.Degisim, tl(e.Degisim)) << e.Kod;
        EXPECT_EQ(s.DegisimOrani.Metin(true), QString::fromUtf8(e.DegisimOrani)) << e.Kod;
    }

    // the income statement against net sales: 60 and 61A at 100 %, the cost at half; no previous sales
    const auto g = GelirTablosuAnalizi(gelir(u"AN1"_s, true).get());
    QHash<QString, TAnalizSatiri> gkodlar;
    for (const TAnalizSatiri &s : g)
        gkodlar.insert(s.Kod, s);
    for (const auto &[kod, pay] :
         {std::pair{"60", "100,00"}, {"61A", "100,00"}, {"62", "50,00"}, {"69", "50,00"}, {"63", "0,00"}}) {
        EXPECT_EQ(gkodlar.value(QString::fromLatin1(kod)).CariPay.Metin(true), QString::fromUtf8(pay)) << kod;
        EXPECT_EQ(gkodlar.value(QString::fromLatin1(kod)).OncekiPay.Metin(true), u"—"_s) << kod;
    }
    EXPECT_TRUE(BilancoAnalizi(nullptr).isEmpty());
}

// AN2. Opening: cash 10,000, machinery 20,000 less 2,000 depreciation; loan 5,000, capital 20,000 and last year's
// profit 3,000. The year sells 8,000 for cash, spends 2,000, depreciates 1,000, pays last year's profit out,
// repays 2,000 of the loan and takes in 4,000 of new capital. By hand: sources profit 5,000 + fixed assets down
// 1,000 + capital up 4,000 = 10,000; uses loan 2,000 + the paid profit 3,000 = 5,000; the net working capital
// grows by 5,000, cash 10,000 to 15,000 with no short-term debt. AN1 borrows what it spends on the machine.
TEST_F(MaliAnalizMotoru, TheFundsFlowExplainsTheChangeOfTheWorkingCapital)
{
    const QString f = u"AN2"_s;
    firma(f, {"100", "100 01", "253", "253 01", "257", "257 01", "400", "400 01", "500", "500 01", "590", "590 01",
              "600", "600 01", "632", "632 01"});
    fis(f, "2024-01-01", 3,
        {{"100 01", 10000, 0},
         {"253 01", 20000, 0},
         {"257 01", 0, 2000},
         {"400 01", 0, 5000},
         {"500 01", 0, 20000},
         {"590 01", 0, 3000}});
    fis(f, "2024-02-01", 0, {{"100 01", 8000, 0}, {"600 01", 0, 8000}});
    fis(f, "2024-02-02", 0, {{"632 01", 2000, 0}, {"100 01", 0, 2000}});
    fis(f, "2024-02-03", 0, {{"632 01", 1000, 0}, {"257 01", 0, 1000}});
    fis(f, "2024-03-01", 0, {{"590 01", 3000, 0}, {"100 01", 0, 3000}});
    fis(f, "2024-04-01", 0, {{"400 01", 2000, 0}, {"100 01", 0, 2000}});
    fis(f, "2024-05-01", 0, {{"100 01", 4000, 0}, {"500 01", 0, 4000}});
    oranFirmasi();

    const struct
    {
        const char *Firma;
        const char *Satirlar;
        qint64 Kaynaklar, Kullanimlar, Degisim;
    } durumlar[] = {
        {"AN2",
         "A. FON KAYNAKLARI= | Dönem Kârı=5000 | Duran Varlık Azalışları=1000 | 25 Maddi Duran Varlıklar=1000 | "
         "Uzun Vadeli Yabancı Kaynak Artışları=0 | Özkaynak Artışları=4000 | 50 Ödenmiş Sermaye=4000 | "
         "FON KAYNAKLARI TOPLAMI=10000 | B. FON KULLANIMLARI= | Dönem Zararı=0 | Duran Varlık Artışları=0 | "
         "Uzun Vadeli Yabancı Kaynak Azalışları=2000 | 40 Mali Borçlar=2000 | "
         "Özkaynak Azalışları (Dağıtılan Kâr Dahil)=3000 | 59 Dönem Net Kârı (Zararı)=3000 | "
         "FON KULLANIMLARI TOPLAMI=5000 | C. NET İŞLETME SERMAYESİNDEKİ ARTIŞ (A - B)=5000 | "
         "Dönen Varlıklardaki Değişim=5000 | Kısa Vadeli Yabancı Kaynaklardaki Değişim=0",
         10000, 5000, 5000},
        // profit 5,000 and the loan 5,000 against the machine 10,000: current assets and short-term debt both grow
        // by 5,000
        {"AN1",
         "A. FON KAYNAKLARI= | Dönem Kârı=5000 | Duran Varlık Azalışları=0 | Uzun Vadeli Yabancı Kaynak Artışları=5000 "
         "| 40 Mali Borçlar=5000 | Özkaynak Artışları=0 | FON KAYNAKLARI TOPLAMI=10000 | B. FON KULLANIMLARI= | "
         "Dönem Zararı=0 | Duran Varlık Artışları=10000 | 25 Maddi Duran Varlıklar=10000 | "
         "Uzun Vadeli Yabancı Kaynak Azalışları=0 | Özkaynak Azalışları (Dağıtılan Kâr Dahil)=0 | "
         "FON KULLANIMLARI TOPLAMI=10000 | C. NET İŞLETME SERMAYESİNDEKİ ARTIŞ (A - B)=0 | "
         "Dönen Varlıklardaki Değişim=5000 | Kısa Vadeli Yabancı Kaynaklardaki Değişim=5000",
         10000, 10000, 0},
    };
    for (const auto &d : durumlar) {
        const QString firma = QString::fromLatin1(d.Firma);
        const TFonAkimTablosu t = FonAkimTablosu(bilanco(firma).get(), gelir(firma, false).get());
        QStringList metin;
        for (const TFonAkimSatiri &s : t.Satirlar)
            metin << (s.Kod.isEmpty() ? s.Baslik : s.Kod + u' ' + s.Baslik) + u'=' +
                         (s.Tur == TFonAkimSatiri::fsBolum ? QString()
                                                           : QString::number(s.Tutar.Ham() / Currency::Olcek));
        EXPECT_EQ(metin.join(u" | "_s), QString::fromUtf8(d.Satirlar)) << d.Firma;
        EXPECT_EQ(t.Kaynaklar, tl(d.Kaynaklar)) << d.Firma;
        EXPECT_EQ(t.Kullanimlar, tl(d.Kullanimlar)) << d.Firma;
        EXPECT_EQ(t.NetIsletmeSermayesiDegisimi, tl(d.Degisim)) << d.Firma;
        EXPECT_TRUE(t.Tutarli()) << d.Firma;
    }
    EXPECT_TRUE(FonAkimTablosu(nullptr, nullptr).Satirlar.isEmpty());
}
