// The statements' engine over the real schema, without the program and without widgets: the cost accounts whose
// balances were never reflected, which neither statement holds; the codes of the declarations' annexes.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/MaliTablolar.h"
#include "tests/ledger/DogrudanFis.h"
#include "tests/support/TestVeritabani.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

using TSatir = TDogrudanSatir;

class MaliTabloMotoru : public TamVeritabaniTesti
{
protected:
    int fFisNo = 1000;

    // The firm with its main accounts and their "01" detail accounts in 2024.
    void firma(const QString &kod, const QList<const char *> &anaHesaplar)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                 "'%1 Ltd', 1)"_s.arg(kod));
        for (const char *a : anaHesaplar) {
            const QString ana = QString::fromLatin1(a);
            for (const QString &h : {ana, ana + u" 01"_s})
                Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                         "VALUES (2024, '%1', '%2', 'Hesap %2', 0)"_s.arg(kod, h));
        }
    }

    void fis(const QString &firma, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
    {
        DogrudanFisYaz([this](const QString &sql) { Calistir(sql); }, firma, tarih, ++fFisNo, tip, satirlar);
    }

    // Opens with cash 10,000 against capital and sells 10,000 for cash.
    void satanFirma(const QString &kod, std::initializer_list<const char *> digerHesaplar)
    {
        firma(kod, QList<const char *>{"100", "500", "600"} + QList<const char *>(digerHesaplar));
        fis(kod, "2024-01-01", 3, {{"100 01", 10000, 0}, {"500 01", 0, 10000}});
        fis(kod, "2024-02-01", 0, {{"100 01", 10000, 0}, {"600 01", 0, 10000}});
    }
};

QString hesapMetni(const TYansitilmamisMaliyetler &m)
{
    QStringList s;
    for (const TYansitilmamisMaliyetHesabi &h : m.Hesaplar)
        s << u"%1 %2 %3"_s.arg(h.Kod, h.Ad).arg(h.Bakiye.Ondalik());
    return s.join(u" | "_s);
}

} // namespace

// 3,000 spent on 770 and never reflected: the income statement shows 10,000 profit and the sheet a difference of
// -3,000; both charts name 770 and the total. A reflected group (770 to 632 through 771) is named by neither; a
// group reflected in part names its accounts with the part still missing as their sum.
TEST_F(MaliTabloMotoru, BothStatementsNameTheCostAccountsNotYetReflected)
{
    satanFirma(u"Y1"_s, {"770"});
    fis(u"Y1"_s, "2024-03-01", 0, {{"770 01", 3000, 0}, {"100 01", 0, 3000}});

    satanFirma(u"Y2"_s, {"632", "770", "771"});
    fis(u"Y2"_s, "2024-03-01", 0, {{"770 01", 3000, 0}, {"100 01", 0, 3000}});
    fis(u"Y2"_s, "2024-03-31", 0, {{"632 01", 3000, 0}, {"771 01", 0, 3000}});

    satanFirma(u"Y3"_s, {"631", "632", "760", "761", "770", "771"});
    fis(u"Y3"_s, "2024-03-01", 0, {{"770 01", 3000, 0}, {"760 01", 1000, 0}, {"100 01", 0, 4000}});
    fis(u"Y3"_s, "2024-03-31", 0, {{"632 01", 3000, 0}, {"771 01", 0, 3000}, {"631 01", 400, 0}, {"761 01", 0, 400}});

    satanFirma(u"Y4"_s, {"632", "790", "794", "798"});
    fis(u"Y4"_s, "2024-03-01", 0, {{"790 01", 700, 0}, {"794 01", 300, 0}, {"100 01", 0, 1000}});

    const struct
    {
        const char *Firma;
        const char *Hesaplar;
        qint64 Toplam;
        qint64 DonemKari;
        qint64 BilancoFarki;
    } durumlar[] = {
        {"Y1", "770 Hesap 770 3000", 3000, 10000, -3000},
        {"Y2", "", 0, 7000, 0},
        {"Y3", "760 Hesap 760 1000 | 761 Hesap 761 -400", 600, 6600, -600},
        // the expense-kind groups of 7/B reflect through 798
        {"Y4", "790 Hesap 790 700 | 794 Hesap 794 300", 1000, 10000, -1000},
    };
    for (const auto &d : durumlar) {
        const QString firma = QString::fromLatin1(d.Firma);
        const auto gelir = GelirTablosuHesapPlaniHazirla(firma, 2024, false, QDate(2024, 1, 1), QDate(2024, 12, 31));
        const auto bilanco = BilancoHesapPlaniHazirla(firma, 2024, QDate(2024, 1, 1), QDate(2024, 12, 31));
        // the figures stay what the postings give
        EXPECT_EQ(TabloDegeriBul(gelir.get(), u"69"_s), Currency::Tamsayi(d.DonemKari)) << d.Firma;
        EXPECT_EQ(BilancoFarki(bilanco.get()), Currency::Tamsayi(d.BilancoFarki)) << d.Firma;
        for (const TMuhasebeHesapPlani *plan : {gelir.get(), bilanco.get()}) {
            const TYansitilmamisMaliyetler m = YansitilmamisMaliyetler(plan);
            EXPECT_EQ(hesapMetni(m), QString::fromLatin1(d.Hesaplar)) << d.Firma;
            EXPECT_EQ(m.Toplam, Currency::Tamsayi(d.Toplam)) << d.Firma;
            EXPECT_EQ(m.Var(), d.Toplam != 0) << d.Firma;
        }
    }
    EXPECT_FALSE(YansitilmamisMaliyetler(nullptr).Var());

    // the statement's range bounds the balances: before the costs, nothing is missing
    const auto subat = GelirTablosuHesapPlaniHazirla(u"Y1"_s, 2024, false, QDate(2024, 1, 1), QDate(2024, 2, 28));
    EXPECT_FALSE(YansitilmamisMaliyetler(subat.get()).Var());
}

// Every line of both statements has a code of the declarations' annexes, and so has every main account of an
// account line that holds more than one account; no code is given twice, and the uniform chart gives none to an
// account outside the statements. A prepared chart puts the code on the main account and the line, never on a
// sub-account, so that no amount reaches an annex twice.
TEST_F(MaliTabloMotoru, StatementCodesOnceForEachLineAndMainAccount)
{
    QHash<QString, QString> sahibi;
    const auto ekle = [&sahibi](const QString &kod, const QString &kimin) {
        EXPECT_FALSE(kod.isEmpty()) << kimin.toStdString();
        EXPECT_FALSE(sahibi.contains(kod))
            << kod.toStdString() << " " << kimin.toStdString() << " " << sahibi.value(kod).toStdString();
        sahibi.insert(kod, kimin);
    };
    QSet<QString> hesaplar;
    QStringList eksik;
    const struct
    {
        const QList<TMaliTabloSatiri> &Satirlar;
        const char *Onek;
    } tablolar[] = {{BilancoSatirlari(), "B"}, {GelirTablosuSatirlari(), "G"}};
    for (const auto &t : tablolar) {
        ASSERT_FALSE(t.Satirlar.isEmpty());
        for (const TMaliTabloSatiri &s : t.Satirlar) {
            ekle(s.BeyanKodu, QLatin1String(t.Onek) + s.Kod);
            // assets from 1001, liabilities from 2001, the income statement from 5001
            const QChar seri = s.Taraf == thtAktif ? u'1' : s.Taraf == thtPasif ? u'2' : u'5';
            EXPECT_TRUE(s.BeyanKodu.startsWith(seri)) << s.Kod.toStdString();
            if (s.AraToplam)
                continue;
            QStringList adlar;
            for (const TMaliTabloTerimi &m : s.Terimler)
                if (!m.Onek)
                    adlar << m.Kod;
            for (const QString &a : std::as_const(adlar)) {
                hesaplar.insert(a);
                // a line of one account carries the code for it
                if (adlar.size() == 1) {
                    EXPECT_TRUE(TekDuzenBeyanKodu(a).isEmpty()) << a.toStdString();
                } else if (TekDuzenHesapAdi(a).isEmpty()) {
                    eksik << a;
                } else {
                    ekle(TekDuzenBeyanKodu(a), a);
                }
            }
        }
    }
    // the shipped chart has no 524: a firm that opens it finds its balance in line 52 and no row of its own
    EXPECT_EQ(eksik, QStringList{u"524"_s});
    for (const TMuhasebeHesapKodu &h : TekDuzenAnaHesaplari())
        EXPECT_TRUE(h.BeyanKodu.isEmpty() || hesaplar.contains(h.fHesapKodu)) << h.fHesapKodu.toStdString();

    satanFirma(u"K1"_s, {});
    const auto bilanco = BilancoHesapPlaniHazirla(u"K1"_s, 2024, {}, {});
    const auto gelir = GelirTablosuHesapPlaniHazirla(u"K1"_s, 2024, false, {}, {});
    const std::tuple<const TMuhasebeHesapPlani *, const char *, const char *> kodlar[] = {
        {bilanco.get(), "100", "1003"}, {bilanco.get(), "100 01", ""}, {bilanco.get(), "10", "1002"},
        {bilanco.get(), "500", "2088"}, {gelir.get(), "600", "5002"},  {gelir.get(), "600 01", ""},
        {gelir.get(), "69", "5052"},
    };
    for (const auto &[plan, hesap, kod] : kodlar) {
        const TMuhasebeHesapKodu *h = plan->HesapBul(QString::fromLatin1(hesap));
        ASSERT_NE(h, nullptr) << hesap;
        EXPECT_EQ(h->BeyanKodu, QString::fromLatin1(kod)) << hesap;
    }
}
