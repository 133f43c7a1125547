// The year-end closing and the next year's opening over the real schema, without the program: a hand-computed
// year of 100,000 profit before a 25,000 tax, its three closing vouchers, the opening made from them, and what is
// refused with nothing written.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/BilancoKapanisiMotoru.h"
#include "ledger/Entegrasyon.h"
#include "ledger/HesapTransferiMotoru.h"
#include "ledger/KayitHesaplari.h"
#include "ledger/MaliTablolar.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStandardPaths>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TSatir = TDogrudanSatir;

Currency tl(qint64 n)
{
    return Currency::Tamsayi(n);
}

class BilancoKapanisiMotoru : public TamVeritabaniTesti
{
protected:
    int fFisNo = 1000;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        // the backups go to a folder of the tests
        QStandardPaths::setTestModeEnabled(true);
        FirmaSec(u"K1"_s, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
    }

    // The firm's year with its main accounts and their "01" detail accounts.
    void yil(const QString &kod, int yil, const QList<const char *> &anaHesaplar, const char *modul = "MODUL_MUHASEBE")
    {
        Calistir(
            u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %3) VALUES (%1, '%2', '%2 Ltd', 1)"_s.arg(yil)
                .arg(kod, QString::fromLatin1(modul)));
        Calistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (%1, '%2', 0)"_s.arg(yil).arg(
                kod));
        for (const char *a : anaHesaplar) {
            const QString ana = QString::fromLatin1(a);
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(%1, '%2', '%3', 'Hesap %3', 0)"_s.arg(yil)
                         .arg(kod, ana));
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(%1, '%2', '%3 01', 'Hesap %3 01', 1)"_s.arg(yil)
                         .arg(kod, ana));
        }
    }

    void fis(const QString &firma, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
    {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, firma, tarih, ++fFisNo, tip, satirlar);
    }

    // K1 opens with 50,000 cash against capital, sells 300,000 on credit, buys 250,000 of goods on credit, sells
    // 200,000 of them and collects 180,000: 100,000 profit. Its 2025 is carried with the balance-sheet chart.
    void kapanacakFirma(const QString &kod = u"K1"_s)
    {
        yil(kod, 2024, {"100", "120", "153", "320", "370", "500", "590", "600", "620", "690", "691", "692"});
        yil(kod, 2025, {"100", "120", "153", "320", "370", "500", "570", "580", "590"});
        fis(kod, "2024-01-01", 3, {{"100 01", 50000, 0}, {"500 01", 0, 50000}});
        fis(kod, "2024-02-01", 0, {{"120 01", 300000, 0}, {"600 01", 0, 300000}});
        fis(kod, "2024-03-01", 0, {{"153 01", 250000, 0}, {"320 01", 0, 250000}});
        fis(kod, "2024-06-30", 0, {{"620 01", 200000, 0}, {"153 01", 0, 200000}});
        fis(kod, "2024-09-01", 0, {{"100 01", 180000, 0}, {"120 01", 0, 180000}});
    }

    // Every code of the statement with a value: "code value", in chart order.
    static QStringList tablo(const std::unique_ptr<TMuhasebeHesapPlani> &plan)
    {
        QStringList s;
        for (int i = 0; i < plan->Count(); ++i)
            if (const TMuhasebeHesapKodu *h = plan->GetItem(i); h->TabloDegeri != Currency())
                s << u"%1 %2"_s.arg(h->fHesapKodu).arg(h->TabloDegeri.Ondalik());
        return s;
    }
    // The codes whose values differ between two such lists: "code before>after", in code order.
    static QStringList degisenler(const QStringList &once, const QStringList &sonra)
    {
        const auto degerler = [](const QStringList &l) {
            QMap<QString, QString> m;
            for (const QString &s : l)
                m.insert(s.section(u' ', 0, -2), s.section(u' ', -1));
            return m;
        };
        const QMap<QString, QString> o = degerler(once), s = degerler(sonra);
        QStringList kodlar = o.keys() + s.keys();
        kodlar.removeDuplicates();
        kodlar.sort();
        QStringList d;
        for (const QString &k : std::as_const(kodlar))
            if (o.value(k, u"0"_s) != s.value(k, u"0"_s))
                d << u"%1 %2>%3"_s.arg(k, o.value(k, u"0"_s), s.value(k, u"0"_s));
        return d;
    }
    QStringList bilanco() { return tablo(BilancoHesapPlaniHazirla(u"K1"_s, 2024, QDate(), QDate())); }
    QStringList gelirTablosu() { return tablo(GelirTablosuHesapPlaniHazirla(u"K1"_s, 2024, false, QDate(), QDate())); }

    // The lines of the firm and year's vouchers under the special code: "account debit credit kind".
    QStringList satirlar(const QString &firma, int yil, int ozelKod)
    {
        QStringList s;
        for (const auto &r : Satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK, F.FIS_TIPI FROM PEL_MUH_FIS F "
                                      "JOIN PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                                      "L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='%1' AND F.YIL=%2 AND L.OZEL_FIS_KODU=%3 "
                                      "ORDER BY 1, 2, 3"_s.arg(firma)
                                          .arg(yil)
                                          .arg(ozelKod),
                                      true))
            s << u"%1 %2 %3 %4"_s.arg(r[0].toString())
                     .arg(r[1].value<Currency>().Ondalik())
                     .arg(r[2].value<Currency>().Ondalik())
                     .arg(r[3].toInt());
        return s;
    }

    int say(const QString &sql) { return Tek(sql, true).toInt(); }
    int fisSayisi(const QString &firma, int yil)
    {
        return say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='%1' AND YIL=%2"_s.arg(firma).arg(yil));
    }
    int yedekSayisi() { return int(QDir(FirmaYedekKlasoruYolu()).entryList({u"*.FYD"_s}, QDir::Files).size()); }
    static QString FirmaYedekKlasoruYolu()
    {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(u"Yedekler"_s);
    }
};

const QStringList kGelirKapanisi = {u"600 01 300000 0 4"_s, u"620 01 0 200000 4"_s, u"690 01 0 100000 4"_s};
const QStringList kDonemSonucu = {u"370 01 0 25000 4"_s, u"590 01 0 75000 4"_s, u"690 01 100000 0 4"_s,
                                  u"691 01 0 25000 4"_s, u"691 01 25000 0 4"_s, u"692 01 0 75000 4"_s,
                                  u"692 01 75000 0 4"_s};
const QStringList kBilancoKapanisi = {u"100 01 0 230000 4"_s, u"120 01 0 120000 4"_s, u"153 01 0 50000 4"_s,
                                      u"320 01 250000 0 4"_s, u"370 01 25000 0 4"_s,  u"500 01 50000 0 4"_s,
                                      u"590 01 75000 0 4"_s};
const QStringList kAcilis = {u"100 01 230000 0 3"_s, u"120 01 120000 0 3"_s, u"153 01 50000 0 3"_s,
                             u"320 01 0 250000 3"_s, u"370 01 0 25000 3"_s,  u"500 01 0 50000 3"_s,
                             u"570 01 0 75000 3"_s};

} // namespace

// 100,000 profit before tax: the income accounts close into 690, the 25,000 tax goes to 691 against 370, 75,000
// through 692 to 590, and every balance-sheet account closes to zero, after a backup of the year. Made again, each
// voucher replaces its own. The opening of 2025 is the balance-sheet closing reversed with 590 carried into 570;
// made again it replaces itself too.
TEST_F(BilancoKapanisiMotoru, TheHandComputedYearClosesToZeroAndOpensTheNextYearReversed)
{
    kapanacakFirma();
    const QStringList bilancoOnce = bilanco(), gelirTablosuOnce = gelirTablosu();
    ASSERT_FALSE(bilancoOnce.isEmpty());
    ASSERT_FALSE(gelirTablosuOnce.isEmpty());
    const int yedekler = yedekSayisi();
    QString hata, yedek;
    ASSERT_TRUE(BilancoKapanisiYap(u"K1"_s, 2024, QDate(), tl(25000), hata, &yedek)) << hata.toStdString();
    // the closed year's statements show the closing's tax and result where they stand: the tax in 691 and the net
    // result on the income statement, in 370 and 590 on the balance sheet, which still balances; the balance-sheet
    // accounts' closing stays out, and nothing else moves
    EXPECT_EQ(degisenler(gelirTablosuOnce, gelirTablosu()),
              (QStringList{u"68B 0>25000"_s, u"69 100000>75000"_s, u"691 0>25000"_s, u"691 01 0>25000"_s}));
    EXPECT_EQ(degisenler(bilancoOnce, bilanco()),
              (QStringList{u"3 250000>275000"_s, u"37 0>25000"_s, u"370 0>25000"_s, u"370 01 0>25000"_s,
                           u"5 150000>125000"_s, u"59 100000>75000"_s, u"590 0>75000"_s, u"590 01 0>75000"_s}));
    EXPECT_EQ(BilancoFarki(BilancoHesapPlaniHazirla(u"K1"_s, 2024, QDate(), QDate()).get()), Currency());
    EXPECT_TRUE(QFile::exists(yedek)) << yedek.toStdString();
    EXPECT_EQ(yedekSayisi(), yedekler + 1);
    EXPECT_EQ(satirlar(u"K1"_s, 2024, 8), kGelirKapanisi);
    EXPECT_EQ(satirlar(u"K1"_s, 2024, kDonemSonucuOzelKodu), kDonemSonucu);
    EXPECT_EQ(satirlar(u"K1"_s, 2024, kBilancoKapanisOzelKodu), kBilancoKapanisi);
    EXPECT_EQ(say(u"SELECT COUNT(DISTINCT TARIH) FROM PEL_MUH_FIS WHERE FIRMA_KODU='K1' AND FIS_TIPI=4"_s), 1);

    // with every voucher counted, no account of the balance sheet or the income statement is left with a balance
    // (the inventory book leaves the balance-sheet closing out: the result stands in 590, the tax in 370)
    const auto bakiyeliHesaplar = [&](bool bilancoKapanisiHaric = false) {
        TMuhasebeHesapPlani plan;
        plan.fSecenekler.fFirmaKodu = u"K1"_s;
        plan.fSecenekler.fYil = 2024;
        plan.fSecenekler.GosterilmeyecekFisTipleri.BilancoKapanisFisi = bilancoKapanisiHaric;
        plan.Hazirla(mhaHesapAdi | mhaBakiyeler);
        QStringList s;
        for (int i = 0; i < plan.Count(); ++i)
            if (const TMuhasebeHesapKodu *h = plan.GetItem(i); h->Muavin() && h->fBorc != h->fAlacak)
                s << u"%1 %2"_s.arg(h->fHesapKodu).arg((h->fBorc - h->fAlacak).Ondalik());
        return s;
    };
    EXPECT_EQ(bakiyeliHesaplar(), QStringList());
    EXPECT_EQ(bakiyeliHesaplar(true),
              (QStringList{u"100 01 230000"_s, u"120 01 120000"_s, u"153 01 50000"_s, u"320 01 -250000"_s,
                           u"370 01 -25000"_s, u"500 01 -50000"_s, u"590 01 -75000"_s}));

    const int fisler = fisSayisi(u"K1"_s, 2024);
    ASSERT_TRUE(BilancoKapanisiYap(u"K1"_s, 2024, QDate(2024, 12, 31), tl(25000), hata)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(u"K1"_s, 2024), fisler);
    EXPECT_EQ(satirlar(u"K1"_s, 2024, kDonemSonucuOzelKodu), kDonemSonucu);
    EXPECT_EQ(satirlar(u"K1"_s, 2024, kBilancoKapanisOzelKodu), kBilancoKapanisi);
    EXPECT_EQ(bakiyeliHesaplar(), QStringList());

    EXPECT_TRUE(YeniYilAcilisiYapilabilir(u"K1"_s, 2024));
    ASSERT_TRUE(YeniYilAcilisiniYap(u"K1"_s, 2024, hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"K1"_s, 2025, kAcilisOzelKodu), kAcilis);
    // 2025's balance sheet takes its previous-year figures from the opening
    const auto yeni = BilancoHesapPlaniHazirla(u"K1"_s, 2025, QDate(), QDate());
    EXPECT_EQ(BilancoFarki(yeni.get(), true), Currency());
    EXPECT_EQ(OncekiYilTabloDegeriBul(yeni.get(), u"100"_s), tl(230000));
    EXPECT_EQ(OncekiYilTabloDegeriBul(yeni.get(), u"570"_s), tl(75000));
    // and its income statement the closed year's tax and net result
    const auto yeniGelir = GelirTablosuHesapPlaniHazirla(u"K1"_s, 2025, true, QDate(), QDate());
    EXPECT_EQ(OncekiYilTabloDegeriBul(yeniGelir.get(), u"68B"_s), tl(25000));
    EXPECT_EQ(OncekiYilTabloDegeriBul(yeniGelir.get(), u"69"_s), tl(75000));
    EXPECT_EQ(say(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='K1' AND YIL=2025 AND TARIH<>'2025-01-01'"_s), 0);
    ASSERT_TRUE(YeniYilAcilisiniYap(u"K1"_s, 2024, hata)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(u"K1"_s, 2025), 1);
    EXPECT_EQ(satirlar(u"K1"_s, 2025, kAcilisOzelKodu), kAcilis);
}

// A loss without tax: 690 closes through 692 into 591, and the opening carries 591 into 580.
TEST_F(BilancoKapanisiMotoru, ALossGoesTo591AndOpensOn580)
{
    yil(u"K2"_s, 2024, {"100", "500", "591", "600", "632", "690", "692"});
    yil(u"K2"_s, 2025, {"100", "500", "580"});
    fis(u"K2"_s, "2024-01-01", 3, {{"100 01", 10000, 0}, {"500 01", 0, 10000}});
    fis(u"K2"_s, "2024-02-01", 0, {{"100 01", 1000, 0}, {"600 01", 0, 1000}});
    fis(u"K2"_s, "2024-03-01", 0, {{"632 01", 4000, 0}, {"100 01", 0, 4000}});
    QString hata;
    ASSERT_TRUE(BilancoKapanisiYap(u"K2"_s, 2024, QDate(), Currency(), hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"K2"_s, 2024, kDonemSonucuOzelKodu),
              (QStringList{u"591 01 3000 0 4"_s, u"690 01 0 3000 4"_s, u"692 01 0 3000 4"_s, u"692 01 3000 0 4"_s}));
    EXPECT_EQ(satirlar(u"K2"_s, 2024, kBilancoKapanisOzelKodu),
              (QStringList{u"100 01 0 7000 4"_s, u"500 01 10000 0 4"_s, u"591 01 0 3000 4"_s}));
    // the closed year's balance sheet shows the loss in 591
    const auto kapali = BilancoHesapPlaniHazirla(u"K2"_s, 2024, QDate(), QDate());
    EXPECT_EQ(TabloDegeriBul(kapali.get(), u"59"_s), tl(-3000));
    EXPECT_EQ(BilancoFarki(kapali.get()), Currency());
    ASSERT_TRUE(YeniYilAcilisiniYap(u"K2"_s, 2024, hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"K2"_s, 2025, kAcilisOzelKodu),
              (QStringList{u"100 01 7000 0 3"_s, u"500 01 0 10000 3"_s, u"580 01 3000 0 3"_s}));
}

// A tax accrued during the year and the one typed at the closing: the closed year's income statement takes both as
// its tax, the balance sheet both in 370 and the result after them in 590, and it balances.
TEST_F(BilancoKapanisiMotoru, TheClosedYearsStatementsTakeTheAccruedAndTheTypedTax)
{
    yil(u"K3"_s, 2024, {"100", "370", "500", "590", "600", "690", "691", "692"});
    fis(u"K3"_s, "2024-01-01", 3, {{"100 01", 5000, 0}, {"500 01", 0, 5000}});
    fis(u"K3"_s, "2024-02-01", 0, {{"100 01", 10000, 0}, {"600 01", 0, 10000}});
    fis(u"K3"_s, "2024-09-30", 0, {{"691 01", 1000, 0}, {"370 01", 0, 1000}});
    QString hata;
    ASSERT_TRUE(BilancoKapanisiYap(u"K3"_s, 2024, QDate(), tl(1500), hata)) << hata.toStdString();
    const auto gelir = GelirTablosuHesapPlaniHazirla(u"K3"_s, 2024, false, QDate(), QDate());
    const auto bilanco = BilancoHesapPlaniHazirla(u"K3"_s, 2024, QDate(), QDate());
    const QList<std::tuple<const TMuhasebeHesapPlani *, const char *, qint64>> degerler = {
        {gelir.get(), "68A", 10000},  {gelir.get(), "68B", 2500},  {gelir.get(), "69", 7500},
        {bilanco.get(), "370", 2500}, {bilanco.get(), "59", 7500}, {bilanco.get(), "2B", 15000},
    };
    for (const auto &[plan, kod, tutar] : degerler)
        EXPECT_EQ(TabloDegeriBul(plan, QString::fromLatin1(kod)), tl(tutar)) << kod;
    EXPECT_EQ(BilancoFarki(bilanco.get()), Currency());
}

// A cost reflected through 7/A: 770 and 771 close against each other with the period result, so that no cost account
// is left open in the closed year, and the opening carries none of them.
TEST_F(BilancoKapanisiMotoru, ReflectedCostAccountsCloseAgainstEachOther)
{
    yil(u"KC"_s, 2024, {"100", "500", "590", "600", "632", "690", "692", "770", "771"});
    yil(u"KC"_s, 2025, {"100", "500", "570"});
    fis(u"KC"_s, "2024-01-01", 3, {{"100 01", 10000, 0}, {"500 01", 0, 10000}});
    fis(u"KC"_s, "2024-02-01", 0, {{"100 01", 5000, 0}, {"600 01", 0, 5000}});
    fis(u"KC"_s, "2024-03-01", 0, {{"770 01", 1000, 0}, {"100 01", 0, 1000}});
    fis(u"KC"_s, "2024-12-31", 0, {{"632 01", 1000, 0}, {"771 01", 0, 1000}});
    QString hata;
    ASSERT_TRUE(BilancoKapanisiYap(u"KC"_s, 2024, QDate(), Currency(), hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"KC"_s, 2024, kDonemSonucuOzelKodu),
              (QStringList{u"590 01 0 4000 4"_s, u"690 01 4000 0 4"_s, u"692 01 0 4000 4"_s, u"692 01 4000 0 4"_s,
                           u"770 01 0 1000 4"_s, u"771 01 1000 0 4"_s}));
    EXPECT_EQ(satirlar(u"KC"_s, 2024, kBilancoKapanisOzelKodu),
              (QStringList{u"100 01 0 14000 4"_s, u"500 01 10000 0 4"_s, u"590 01 4000 0 4"_s}));
    ASSERT_TRUE(YeniYilAcilisiniYap(u"KC"_s, 2024, hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"KC"_s, 2025, kAcilisOzelKodu),
              (QStringList{u"100 01 14000 0 3"_s, u"500 01 0 10000 3"_s, u"570 01 0 4000 3"_s}));
}

// Each refusal names its reason and leaves the books and the backup folder as they were.
TEST_F(BilancoKapanisiMotoru, ARefusedClosingWritesNothing)
{
    kapanacakFirma();
    // K3: a voucher whose sides differ
    kapanacakFirma(u"K3"_s);
    fis(u"K3"_s, "2024-10-01", 0, {{"100 01", 500, 0}, {"600 01", 0, 400}});
    // K4: a cost never reflected into the income statement
    yil(u"K4"_s, 2024, {"100", "500", "590", "600", "690", "692", "770"});
    fis(u"K4"_s, "2024-02-01", 0, {{"100 01", 1000, 0}, {"600 01", 0, 1000}});
    fis(u"K4"_s, "2024-03-01", 0, {{"770 01", 300, 0}, {"100 01", 0, 300}});
    // K5: no 692 to carry the result through
    yil(u"K5"_s, 2024, {"100", "500", "590", "600", "690"});
    fis(u"K5"_s, "2024-02-01", 0, {{"100 01", 1000, 0}, {"600 01", 0, 1000}});
    // K9: none of the result's accounts, all named at once
    yil(u"K9"_s, 2024, {"100", "500", "600"});
    fis(u"K9"_s, "2024-02-01", 0, {{"100 01", 1000, 0}, {"600 01", 0, 1000}});
    // K6 keeps the operating-account book
    yil(u"K6"_s, 2024, {}, "MODUL_ISLETME");

    const struct
    {
        const char *Firma;
        QDate Tarih;
        qint64 Vergi;
        QString Hata;
    } durumlar[] = {
        {"K3", QDate(), 0,
         u"Borç ve alacak toplamları denk olmayan fişler var (Fiş No: 1011); bilanço kapanışı "
         "yapılamaz."_s},
        {"K4", QDate(), 0,
         u"Bilanço hesaplarının bakiyeleri denk değil (300,00 TL fark): yansıtılmamış maliyet "
         "hesaplarında veya nazım hesaplarda kapanmamış bakiye var."_s},
        {"K5", QDate(), 0, u"692 hesabı hesap planında yok. Bilanço kapanışı yapılamaz."_s},
        {"K9", QDate(), 100, u"690, 692, 590, 691, 370 hesapları hesap planında yok. Bilanço kapanışı yapılamaz."_s},
        {"K6", QDate(), 0, u"İşletme defteri tutan firmada bilanço kapanışı yapılmaz."_s},
        {"K1", QDate(2025, 1, 1), 0, u"Kapanış fişinin tarihi çalışma yılı (2024) içinde olmalıdır."_s},
        {"K1", QDate(), -1, u"Dönem kârı vergisi sıfırdan küçük olamaz."_s},
        {"", QDate(), 0, u"Firma ve yıl seçilmeden kapanış fişi oluşturulamaz."_s},
    };
    const int yedekler = yedekSayisi();
    for (const auto &d : durumlar) {
        const QString firma = QString::fromLatin1(d.Firma);
        const int fisler = fisSayisi(firma, 2024);
        QString hata;
        EXPECT_FALSE(BilancoKapanisiYap(firma, 2024, d.Tarih, tl(d.Vergi), hata)) << d.Firma;
        EXPECT_EQ(hata, d.Hata) << d.Firma;
        EXPECT_EQ(fisSayisi(firma, 2024), fisler) << d.Firma;
    }
    EXPECT_EQ(yedekSayisi(), yedekler);

    // without a backup nothing is written: the backup folder is a file here
    const QString klasor = FirmaYedekKlasoruYolu();
    ASSERT_TRUE(QDir(klasor).removeRecursively());
    QFile engel(klasor);
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    QString hata;
    EXPECT_FALSE(BilancoKapanisiYap(u"K1"_s, 2024, QDate(), tl(25000), hata));
    EXPECT_TRUE(hata.startsWith(u"Firma yılının yedeği alınamadı; hiçbir fiş yazılmadı"_s)) << hata.toStdString();
    EXPECT_EQ(fisSayisi(u"K1"_s, 2024), 5);
    QFile::remove(klasor);
}

// The opening wants the next year and the closing it is made from; an operating-book firm's counted closing stock
// becomes the next year's opening stock.
TEST_F(BilancoKapanisiMotoru, TheOpeningWantsTheNextYearAndItsClosingAndCarriesTheCountedStock)
{
    kapanacakFirma();
    yil(u"K7"_s, 2024, {"100", "500"});
    QString hata;
    EXPECT_FALSE(YeniYilAcilisiYapilabilir(u"K1"_s, 2024));
    EXPECT_FALSE(YeniYilAcilisiniYap(u"K1"_s, 2024, hata));
    EXPECT_EQ(hata, u"2024 yılının bilanço kapanış fişi yok; önce bilanço kapanışı yapılmalıdır."_s);
    EXPECT_FALSE(YeniYilAcilisiniYap(u"K7"_s, 2024, hata));
    EXPECT_EQ(hata, u"K7 kodlu firmanın 2025 yılı yok; önce yeni yıla devir yapılmalıdır."_s);
    EXPECT_EQ(fisSayisi(u"K1"_s, 2025), 0);

    // K8's goods: counted 7,500 for 30 units at the end of 2024; the stationery account was not counted
    for (const int y : {2024, 2025}) {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (%1, 'K8', 'K8', "
                 "1)"_s.arg(y));
        for (const char *h : {"MAL", "KIRTASIYE"})
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (%1, 'K8', "
                     "'%2', 0)"_s.arg(y)
                         .arg(QString::fromLatin1(h)));
    }
    Calistir(u"UPDATE PEL_ISL_HESAP_PLANI SET DONEM_BASI_MEVCUDU=100, DONEM_BASI_MIKTARI=1 WHERE FIRMA_KODU='K8'"_s);
    EXPECT_FALSE(YeniYilAcilisiYapilabilir(u"K8"_s, 2024));
    Calistir(u"UPDATE PEL_ISL_HESAP_PLANI SET DONEM_SONU_MEVCUDU=7500, DONEM_SONU_MIKTARI=30 WHERE FIRMA_KODU='K8' "
             "AND YIL=2024 AND HESAP_KODU='MAL'"_s);
    EXPECT_TRUE(YeniYilAcilisiYapilabilir(u"K8"_s, 2024));
    ASSERT_TRUE(YeniYilAcilisiniYap(u"K8"_s, 2024, hata)) << hata.toStdString();
    QStringList stok;
    for (const auto &r : Satirlar(u"SELECT TRIM(HESAP_KODU), COALESCE(DONEM_BASI_MEVCUDU,0), "
                                  "COALESCE(DONEM_BASI_MIKTARI,0) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='K8' AND "
                                  "YIL=2025 ORDER BY 1"_s,
                                  true))
        stok << u"%1 %2 %3"_s.arg(r[0].toString())
                    .arg(r[1].value<Currency>().Ondalik())
                    .arg(r[2].value<Currency>().Ondalik());
    EXPECT_EQ(stok, (QStringList{u"KIRTASIYE 0 0"_s, u"MAL 7500 30"_s}));
}

// A chart of the uniform chart's main accounts only, posted on them (as a firm started from the shipped chart is):
// the year closes and the next opens on the main accounts themselves, as it does on their sub-accounts. A main
// account missing from the next year is named before the opening, and opened it takes the result.
TEST_F(BilancoKapanisiMotoru, AChartOfMainAccountsClosesAndOpensOnTheMainAccounts)
{
    const auto anaHesaplar = [&](int y, const QList<const char *> &kodlar) {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (%1, 'KA', 'KA', "
                 "1)"_s.arg(y));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (%1, 'KA', 0)"_s.arg(y));
        for (const char *k : kodlar)
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(%1, 'KA', '%2', 'Hesap %2', 0)"_s.arg(y)
                         .arg(QString::fromLatin1(k)));
    };
    anaHesaplar(2024, {"100", "120", "153", "320", "370", "500", "590", "600", "620", "690", "691", "692"});
    anaHesaplar(2025, {"100", "120", "153", "320", "370", "500", "580", "590"});
    fis(u"KA"_s, "2024-01-01", 3, {{"100", 50000, 0}, {"500", 0, 50000}});
    fis(u"KA"_s, "2024-02-01", 0, {{"120", 300000, 0}, {"600", 0, 300000}});
    fis(u"KA"_s, "2024-03-01", 0, {{"153", 250000, 0}, {"320", 0, 250000}});
    fis(u"KA"_s, "2024-06-30", 0, {{"620", 200000, 0}, {"153", 0, 200000}});
    fis(u"KA"_s, "2024-09-01", 0, {{"100", 180000, 0}, {"120", 0, 180000}});
    const auto anaKodlu = [](const QStringList &l) {
        QStringList s;
        for (const QString &x : l)
            s << QString(x).replace(u" 01 "_s, u" "_s);
        return s;
    };
    QString hata;
    ASSERT_TRUE(BilancoKapanisiYap(u"KA"_s, 2024, QDate(), tl(25000), hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"KA"_s, 2024, 8), anaKodlu(kGelirKapanisi));
    EXPECT_EQ(satirlar(u"KA"_s, 2024, kDonemSonucuOzelKodu), anaKodlu(kDonemSonucu));
    EXPECT_EQ(satirlar(u"KA"_s, 2024, kBilancoKapanisOzelKodu), anaKodlu(kBilancoKapanisi));

    EXPECT_EQ(YeniYilAcilisiEksikHesaplari(u"KA"_s, 2024), QStringList{u"570"_s});
    EXPECT_FALSE(YeniYilAcilisiniYap(u"KA"_s, 2024, hata));
    EXPECT_EQ(hata, u"570 hesabı hesap planında yok. 2025 yılının açılış fişi yapılamaz."_s);
    EXPECT_EQ(fisSayisi(u"KA"_s, 2025), 0);
    ASSERT_EQ(AnaHesaplariAc(u"KA"_s, 2025, {u"570"_s}), QString());
    EXPECT_EQ(YeniYilAcilisiEksikHesaplari(u"KA"_s, 2024), QStringList());
    ASSERT_TRUE(YeniYilAcilisiniYap(u"KA"_s, 2024, hata)) << hata.toStdString();
    EXPECT_EQ(satirlar(u"KA"_s, 2025, kAcilisOzelKodu), anaKodlu(kAcilis));
}

// A sub-account opened under a main account that holds postings would leave them beside its own: it is refused,
// or opened with the main account's lines moved to it.
TEST_F(BilancoKapanisiMotoru, ASubAccountUnderAPostedMainAccountTakesItsLinesOrIsRefused)
{
    Calistir(
        u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'KB', 'KB', 1)"_s);
    Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'KB', 0)"_s);
    for (const char *k : {"100", "500"})
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'KB', '%1', 'Hesap %1', 0)"_s.arg(QString::fromLatin1(k)));
    fis(u"KB"_s, "2024-01-01", 3, {{"100", 700, 0}, {"500", 0, 700}});
    const auto satirSayisi = [&](const char *kod) {
        return say(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='KB' AND HESAP_KODU='%1'"_s.arg(
            QString::fromLatin1(kod)));
    };
    TMuhasebeHesapKodu alt;
    alt.fHesapKodu = u"100 01"_s;
    alt.fHesapAdi = u"Merkez Kasa"_s;
    alt.fHesapTuru = HesapTuru(hptMuavin);
    EXPECT_EQ(HareketliUstHesap(u"KB"_s, 2024, alt.fHesapKodu), u"100"_s);
    EXPECT_FALSE(alt.Kaydet(u"KB"_s, 2024));
    EXPECT_EQ(alt.HataMesaji, u"100 hesabında kayıtlı hareketler var; altına hesap açılmadan önce bu hareketler yeni "
                              "hesaba aktarılmalıdır."_s);
    EXPECT_FALSE(MuhasebeHesabiTanimli(u"KB"_s, 2024, alt.fHesapKodu));
    // 500 has no sub-account to take its line: nothing is refused there
    EXPECT_EQ(HareketliUstHesap(u"KB"_s, 2024, u"500"_s), QString());

    const THesapTransferiSonucu s = AltHesapAcHareketleriTasi(u"KB"_s, 2024, alt);
    ASSERT_TRUE(s.Tamam) << s.Hata.toStdString();
    EXPECT_EQ(satirSayisi("100"), 0);
    EXPECT_EQ(satirSayisi("100 01"), 1);
    EXPECT_EQ(HareketliUstHesap(u"KB"_s, 2024, u"100 02"_s), QString());
}
