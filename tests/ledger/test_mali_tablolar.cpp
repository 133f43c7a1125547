// The balance sheet and the income statement over a firm year of opening, sales, purchases, expenses and a closing
// voucher, in the program as main() starts it: values against hand-computed figures, the previous year from the
// opening voucher, the previous year's postings or the typed previous-period rows, and the two screens.
#include "common/Cevirmeler_Sayi.h"
#include "common/Sifreleme.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/DBYardimci.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "firms/YeniYil.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/BilancoKapanisi.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "shell/Data.h"
#include "shell/HataPenceresi.h"
#include "shell/Merkez.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

Currency tl(qint64 d)
{
    return Currency::Tamsayi(d);
}
QString tutar(qint64 d)
{
    return SayiyiBicimleYaz(u"#,##0.00"_s, double(d));
}

void calistir(const QString &sql)
{
    TSorgu s(&Data->dbData, Data->taUpdate());
    s.SetSQL(sql);
    s.ExecQuery();
    Data->taUpdate()->CommitRetaining();
}

struct TSatir
{
    const char *Kod;
    qint64 Borc, Alacak;
};
// A line with amounts in kuruş, written as SQL numbers ("1000.255").
struct TKurusluSatir
{
    const char *Kod, *Borc, *Alacak;
};

// One voucher's header and lines (kind 0 journal, 3 opening, 4 closing); a closing voucher's header carries the
// special code 8. Numbers from 1001 on, clear of those the posting service draws.
void fisYaz(const QString &firma, int yil, int sira, const char *tarih, int tip,
            const QList<std::array<QString, 3>> &satirlar)
{
    const int no = 1000 + sira;
    for (const auto &[kod, borc, alacak] : satirlar)
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, BORC, "
                 "ALACAK) VALUES (%1, '%2', '%3', %4, %4, %5, '%6', %7, %8)"_s.arg(yil)
                     .arg(firma, QString::fromLatin1(tarih))
                     .arg(no)
                     .arg(tip)
                     .arg(kod, borc, alacak));
    calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, OZEL_FIS_KODU) "
             "VALUES (%1, '%2', '%3', %4, %4, %5, %6)"_s.arg(yil)
                 .arg(firma, QString::fromLatin1(tarih))
                 .arg(no)
                 .arg(tip)
                 .arg(tip == 4 ? 8 : 0));
}

void fis(const QString &firma, int yil, int sira, const char *tarih, int tip, std::initializer_list<TSatir> satirlar)
{
    QList<std::array<QString, 3>> s;
    for (const TSatir &x : satirlar)
        s.append({QString::fromUtf8(x.Kod), QString::number(x.Borc), QString::number(x.Alacak)});
    fisYaz(firma, yil, sira, tarih, tip, s);
}

void kurusluFis(const QString &firma, int yil, int sira, const char *tarih, int tip,
                std::initializer_list<TKurusluSatir> satirlar)
{
    QList<std::array<QString, 3>> s;
    for (const TKurusluSatir &x : satirlar)
        s.append({QString::fromUtf8(x.Kod), QString::fromLatin1(x.Borc), QString::fromLatin1(x.Alacak)});
    fisYaz(firma, yil, sira, tarih, tip, s);
}

void hesaplar(const QString &firma, int yil, std::initializer_list<const char *> anaHesaplar)
{
    for (const char *a : anaHesaplar) {
        const QString kod = QString::fromLatin1(a);
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(%1, '%2', '%3', 'Hesap %3', 0)"_s.arg(yil)
                     .arg(firma, kod));
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(%1, '%2', '%3 01', 'Hesap %3 01', 1)"_s.arg(yil)
                     .arg(firma, kod));
    }
}

// The fixture firm MT1: 2023 sold 8,000 with 5,000 expenses (profit 3,000); 2024 opens with cash 10,000, goods
// 5,000, capital 12,000 and last year's profit 3,000, sells 10,000 (+18% VAT), takes back 1,000, buys 4,000, costs
// 6,000 of goods, spends 1,500, collects 5,000 into the bank and closes the income accounts at year end.
// By hand, closing left out: 60 = 10,000, 61 = 1,000, 61A = 9,000, 62 = 6,000, 63 = 1,500, 69 = 1,500;
// cash 8,500 + bank 5,000, customers 5,620, goods 3,000, input VAT 720 = 22,840 assets; suppliers 4,720, output
// VAT 1,620, capital 12,000, period result 3,000 + 1,500 = 22,840.
void fixtureKur()
{
    const QString f = u"MT1"_s;
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MT1', "
             "'Tablo Ltd', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'MT1', 'Tablo Ltd.')"_s);
    hesaplar(f, 2023, {"100", "600", "632"});
    fis(f, 2023, 1, "2023-03-01", 0, {{"100 01", 8000, 0}, {"600 01", 0, 8000}});
    fis(f, 2023, 2, "2023-04-01", 0, {{"632 01", 5000, 0}, {"100 01", 0, 5000}});
    // the previous year's closing voucher is left out of its statement too
    fis(f, 2023, 3, "2023-12-31", 4, {{"600 01", 8000, 0}, {"632 01", 0, 5000}, {"100 01", 0, 3000}});

    hesaplar(f, 2024,
             {"100", "102", "120", "153", "191", "320", "391", "500", "590", "600", "610", "621", "632", "690"});
    fis(f, 2024, 1, "2024-01-01", 3,
        {{"100 01", 10000, 0}, {"153 01", 5000, 0}, {"500 01", 0, 12000}, {"590 01", 0, 3000}});
    fis(f, 2024, 2, "2024-02-10", 0, {{"120 01", 11800, 0}, {"600 01", 0, 10000}, {"391 01", 0, 1800}});
    fis(f, 2024, 3, "2024-02-20", 0, {{"610 01", 1000, 0}, {"391 01", 180, 0}, {"120 01", 0, 1180}});
    fis(f, 2024, 4, "2024-03-05", 0, {{"153 01", 4000, 0}, {"191 01", 720, 0}, {"320 01", 0, 4720}});
    fis(f, 2024, 5, "2024-04-15", 0, {{"632 01", 1500, 0}, {"100 01", 0, 1500}});
    fis(f, 2024, 6, "2024-05-01", 0, {{"102 01", 5000, 0}, {"120 01", 0, 5000}});
    fis(f, 2024, 7, "2024-06-30", 0, {{"621 01", 6000, 0}, {"153 01", 0, 6000}});
    fis(f, 2024, 8, "2024-12-31", 4,
        {{"600 01", 10000, 0}, {"610 01", 0, 1000}, {"621 01", 0, 6000}, {"632 01", 0, 1500}, {"690 01", 0, 1500}});

    // MT2: a cost posted to class 7 and never reflected: the sheet is 100 short on the assets side
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MT2', "
             "'Fark Ltd', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'MT2', 'Fark Ltd.')"_s);
    hesaplar(u"MT2"_s, 2024, {"100", "500", "710"});
    fis(u"MT2"_s, 2024, 1, "2024-01-01", 3, {{"100 01", 1000, 0}, {"500 01", 0, 1000}});
    fis(u"MT2"_s, 2024, 2, "2024-02-01", 0, {{"710 01", 100, 0}, {"100 01", 0, 100}});

    // MT3: sells 5,000 and spends 2,000, to be closed; MT4's chart has no 690 to close into
    for (const char *firma : {"MT3", "MT4"}) {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                 "'Kapanış Ltd', 1)"_s.arg(QString::fromLatin1(firma)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, '%1', 'Kapanış Ltd.')"_s.arg(
            QString::fromLatin1(firma)));
        fis(QString::fromLatin1(firma), 2024, 1, "2024-03-01", 0, {{"100 01", 5000, 0}, {"600 01", 0, 5000}});
        fis(QString::fromLatin1(firma), 2024, 2, "2024-04-01", 0, {{"632 01", 2000, 0}, {"100 01", 0, 2000}});
    }
    hesaplar(u"MT3"_s, 2024, {"100", "500", "600", "632", "690"});
    hesaplar(u"MT4"_s, 2024, {"100", "500", "600", "632"});

    // MT5 across the new lira: 2004 sells 1.234,5 old lira, 2005 sells 1.000,255 with 1.234,5 typed as the
    // previous period's sales
    for (const int yil : {2004, 2005}) {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (%1, 'MT5', "
                 "'Lira Ltd', 1)"_s.arg(yil));
        calistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (%1, 'MT5', 'Lira Ltd.')"_s.arg(yil));
        hesaplar(u"MT5"_s, yil, {"100", "600"});
    }
    kurusluFis(u"MT5"_s, 2004, 1, "2004-03-01", 0, {{"100 01", "1234.5", "0"}, {"600 01", "0", "1234.5"}});
    kurusluFis(u"MT5"_s, 2005, 1, "2005-03-01", 0, {{"100 01", "1000.255", "0"}, {"600 01", "0", "1000.255"}});
    calistir(u"INSERT INTO PEL_GELIR_TAB_ONC_DONEM (YIL, FIRMA_KODU, ERISIM_NO, ONCEKI_DONEM) VALUES (2005, 'MT5', "
             "1, 1234.5)"_s);

    // MT7: sells 10,000 and spends 3,000 on 770, never reflected to 632 through 771
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MT7', "
             "'Maliyet Ltd', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'MT7', 'Maliyet Ltd.')"_s);
    hesaplar(u"MT7"_s, 2024, {"100", "500", "600", "770"});
    fis(u"MT7"_s, 2024, 1, "2024-01-01", 3, {{"100 01", 10000, 0}, {"500 01", 0, 10000}});
    fis(u"MT7"_s, 2024, 2, "2024-02-01", 0, {{"100 01", 10000, 0}, {"600 01", 0, 10000}});
    fis(u"MT7"_s, 2024, 3, "2024-03-01", 0, {{"770 01", 3000, 0}, {"100 01", 0, 3000}});

    // MT8 to be closed and carried: opens with 20,000 cash, sells 10,000 on credit, costs 6,000 bought on credit;
    // 4,000 profit, 1,000 of it tax
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MT8', "
             "'Devir Ltd', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'MT8', 'Devir Ltd.')"_s);
    hesaplar(u"MT8"_s, 2024, {"100", "120", "320", "370", "500", "570", "590", "600", "632", "690", "691", "692"});
    fis(u"MT8"_s, 2024, 1, "2024-01-01", 3, {{"100 01", 20000, 0}, {"500 01", 0, 20000}});
    fis(u"MT8"_s, 2024, 2, "2024-02-01", 0, {{"120 01", 10000, 0}, {"600 01", 0, 10000}});
    fis(u"MT8"_s, 2024, 3, "2024-03-01", 0, {{"632 01", 6000, 0}, {"320 01", 0, 6000}});

    // MT6: typed previous-period sales and discounts of 600 trillion each, whose net sales no amount can hold
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MT6', "
             "'Taşma Ltd', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'MT6', 'Taşma Ltd.')"_s);
    hesaplar(u"MT6"_s, 2024, {"100", "600"});
    for (const int erisim : {1, 2})
        calistir(u"INSERT INTO PEL_GELIR_TAB_ONC_DONEM (YIL, FIRMA_KODU, ERISIM_NO, ONCEKI_DONEM) VALUES (2024, "
                 "'MT6', %1, %2)"_s.arg(erisim)
                     .arg(erisim == 1 ? u"600000000000000"_s : u"-600000000000000"_s));
}

const QDate kBas(2024, 1, 1), kBit(2024, 12, 31);

class MaliTablolar : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            fixtureKur();
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        program->mesajlar.clear();
        program->MesajCevabi = nullptr;
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = program->Komut(QString::fromLatin1(komut));
        if (!a)
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

bool satirVar(const QList<TMaliTabloSatiri> &yerlesim, const QString &kod)
{
    return std::any_of(yerlesim.begin(), yerlesim.end(), [&](const TMaliTabloSatiri &s) { return s.Kod == kod; });
}

} // namespace

// Every code the declarations read is a line; access numbers are unique; subtotals only name lines of their file;
// every line has a side of its statement.
TEST_F(MaliTablolar, TheLayoutsHoldEveryCodeTheDeclarationsRead)
{
    for (const char *k : {"69", "60", "61A", "62", "63", "65", "66"}) {
        EXPECT_TRUE(satirVar(GelirTablosuSatirlari(), QString::fromLatin1(k))) << k;
    }
    for (const char *k : {"2B", "5B", "50", "25", "24", "15", "12", "13", "3", "22", "23", "4", "59"}) {
        EXPECT_TRUE(satirVar(BilancoSatirlari(), QString::fromLatin1(k))) << k;
    }
    for (const auto *yerlesim : {&BilancoSatirlari(), &GelirTablosuSatirlari()}) {
        QSet<int> erisim;
        QSet<QString> anaHesaplar;
        for (const TMaliTabloSatiri &s : *yerlesim) {
            EXPECT_GT(s.ErisimNo, 0) << s.Kod.toStdString();
            EXPECT_FALSE(erisim.contains(s.ErisimNo)) << s.Kod.toStdString();
            erisim.insert(s.ErisimNo);
            EXPECT_NE(s.Taraf, thtTanimsiz) << s.Kod.toStdString();
            EXPECT_FALSE(s.Baslik.isEmpty()) << s.Kod.toStdString();
            for (const TMaliTabloTerimi &t : s.Terimler) {
                if (s.AraToplam)
                    EXPECT_TRUE(satirVar(*yerlesim, t.Kod)) << s.Kod.toStdString() << " " << t.Kod.toStdString();
                else if (!t.Onek) {
                    // a main account belongs to one line only
                    EXPECT_EQ(t.Kod.size(), 3) << s.Kod.toStdString();
                    EXPECT_FALSE(anaHesaplar.contains(t.Kod)) << t.Kod.toStdString();
                    anaHesaplar.insert(t.Kod);
                }
            }
        }
    }
}

TEST_F(MaliTablolar, TheIncomeStatementEqualsTheHandComputedFiguresWithThePreviousYear)
{
    const auto plan = GelirTablosuHesapPlaniHazirla(u"MT1"_s, 2024, true, kBas, kBit);
    const struct
    {
        const char *Kod;
        qint64 Cari, Onceki;
    } beklenen[] = {{"60", 10000, 8000},     {"61", 1000, 0},     {"61A", 9000, 8000},
                    {"62", 6000, 0},         {"62A", 3000, 8000}, {"63", 1500, 5000},
                    {"63A", 1500, 3000},     {"65", 0, 0},        {"66", 0, 0},
                    {"68A", 1500, 3000},     {"69", 1500, 3000},  {"600", 10000, 8000},
                    {"600 01", 10000, 8000}, {"632", 1500, 5000}};
    for (const auto &b : beklenen) {
        const QString kod = QString::fromLatin1(b.Kod);
        EXPECT_EQ(TabloDegeriBul(plan.get(), kod), tl(b.Cari)) << b.Kod;
        EXPECT_EQ(OncekiYilTabloDegeriBul(plan.get(), kod), tl(b.Onceki)) << b.Kod;
    }
    const TMuhasebeHesapKodu *h600 = plan->HesapBul(u"600"_s);
    ASSERT_NE(h600, nullptr);
    EXPECT_EQ(h600->TabloKodu, htkGelirTab);
    EXPECT_EQ(h600->fTabloHesapTuru, thtAlacak);
    EXPECT_TRUE(h600->TabloHesabiAltDegerIceriyor);
    EXPECT_TRUE(h600->TabloHesabiAltDegerIceriyor_OncekiYil);
    EXPECT_EQ(plan->HesapBul(u"62"_s)->fTabloHesapTuru, thtBorc);
    EXPECT_TRUE(plan->HesapBul(u"62"_s)->TabloHesabiAltDegerIceriyor);
    EXPECT_FALSE(plan->HesapBul(u"62"_s)->TabloHesabiAltDegerIceriyor_OncekiYil);
    // a balance-sheet account is no line of the income statement
    EXPECT_EQ(plan->HesapBul(u"100"_s)->TabloKodu, htkHesapPlani);
    EXPECT_TRUE(TabloDegeriVar(plan.get()));
    EXPECT_TRUE(OncekiYilTabloDegeriVar(plan.get()));

    // without the comparison no previous values; a reversed range reads the same as the right one
    const auto tek = GelirTablosuHesapPlaniHazirla(u"MT1"_s, 2024, false, kBit, kBas);
    EXPECT_EQ(TabloDegeriBul(tek.get(), u"69"_s), tl(1500));
    EXPECT_FALSE(OncekiYilTabloDegeriVar(tek.get()));

    // February only: the sale and its return
    const auto subat = GelirTablosuHesapPlaniHazirla(u"MT1"_s, 2024, true, QDate(2024, 2, 1), QDate(2024, 2, 29));
    EXPECT_EQ(TabloDegeriBul(subat.get(), u"61A"_s), tl(9000));
    EXPECT_EQ(TabloDegeriBul(subat.get(), u"62"_s), tl(0));
    EXPECT_EQ(TabloDegeriBul(subat.get(), u"69"_s), tl(9000));
    EXPECT_EQ(OncekiYilTabloDegeriBul(subat.get(), u"60"_s), tl(0));
}

// The period result of the income accounts not closed (the closing voucher is left out) goes to equity; the
// previous year comes from the opening voucher; assets equal liabilities plus equity in both.
TEST_F(MaliTablolar, TheBalanceSheetBalancesWithThePeriodResultInEquity)
{
    const auto plan = BilancoHesapPlaniHazirla(u"MT1"_s, 2024, kBas, kBit);
    const struct
    {
        const char *Kod;
        qint64 Cari, Onceki;
    } beklenen[] = {{"10", 13500, 10000}, {"12", 5620, 0},       {"13", 0, 0},        {"15", 3000, 5000},
                    {"19", 720, 0},       {"1", 22840, 15000},   {"2", 0, 0},         {"22", 0, 0},
                    {"23", 0, 0},         {"24", 0, 0},          {"25", 0, 0},        {"2B", 22840, 15000},
                    {"32", 4720, 0},      {"39", 1620, 0},       {"3", 6340, 0},      {"4", 0, 0},
                    {"50", 12000, 12000}, {"59", 4500, 3000},    {"5", 16500, 15000}, {"5B", 22840, 15000},
                    {"100", 8500, 10000}, {"153 01", 3000, 5000}};
    for (const auto &b : beklenen) {
        const QString kod = QString::fromLatin1(b.Kod);
        EXPECT_EQ(TabloDegeriBul(plan.get(), kod), tl(b.Cari)) << b.Kod;
        EXPECT_EQ(OncekiYilTabloDegeriBul(plan.get(), kod), tl(b.Onceki)) << b.Kod;
    }
    EXPECT_EQ(BilancoFarki(plan.get()), Currency());
    EXPECT_EQ(BilancoFarki(plan.get(), true), Currency());
    EXPECT_EQ(plan->HesapBul(u"320"_s)->fTabloHesapTuru, thtPasif);
    EXPECT_EQ(plan->HesapBul(u"2B"_s)->fTabloHesapTuru, thtAktif);
    EXPECT_EQ(plan->HesapBul(u"120"_s)->TabloKodu, htkBilanco);
    EXPECT_TRUE(plan->HesapBul(u"2"_s)->TabloDegeri == Currency() &&
                !plan->HesapBul(u"2"_s)->TabloHesabiAltDegerIceriyor);

    // null dates: the whole year
    const auto yil = BilancoHesapPlaniHazirla(u"MT1"_s, 2024, QDate(), QDate());
    EXPECT_EQ(TabloDegeriBul(yil.get(), u"2B"_s), tl(22840));
}

// What the declarations read, each from its statement; a code no statement has and a missing chart give 0.
TEST_F(MaliTablolar, TabloDegeriBulGivesTheLineValueOrZero)
{
    const auto gelir = GelirTablosuHesapPlaniHazirla(u"MT1"_s, 2024, true, kBas, kBit);
    const auto bilanco = BilancoHesapPlaniHazirla(u"MT1"_s, 2024, kBas, kBit);
    const struct
    {
        const TMuhasebeHesapPlani *Plan;
        const char *Kod;
        qint64 Deger;
    } durumlar[] = {
        {gelir.get(), "69", 1500},   {gelir.get(), "60", 10000},   {gelir.get(), "61A", 9000},
        {gelir.get(), "62", 6000},   {gelir.get(), "63", 1500},    {gelir.get(), "65", 0},
        {gelir.get(), "66", 0},      {bilanco.get(), "2B", 22840}, {bilanco.get(), "50", 12000},
        {bilanco.get(), "25", 0},    {bilanco.get(), "24", 0},     {bilanco.get(), "15", 3000},
        {bilanco.get(), "12", 5620}, {bilanco.get(), "13", 0},     {bilanco.get(), "3", 6340},
        {bilanco.get(), "22", 0},    {bilanco.get(), "23", 0},     {bilanco.get(), "4", 0},
        {gelir.get(), "2B", 0},      {bilanco.get(), "XYZ", 0},    {bilanco.get(), "", 0},
        {nullptr, "69", 0},          {nullptr, "2B", 0},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(TabloDegeriBul(d.Plan, QString::fromLatin1(d.Kod)), tl(d.Deger)) << d.Kod;
    }
    EXPECT_FALSE(TabloDegeriVar(nullptr));
    EXPECT_FALSE(OncekiYilTabloDegeriVar(nullptr));

    // a firm without postings has no values
    const auto bos = BilancoHesapPlaniHazirla(u"YOK"_s, 2024, kBas, kBit);
    EXPECT_FALSE(TabloDegeriVar(bos.get()));
    EXPECT_EQ(TabloDegeriBul(bos.get(), u"2B"_s), Currency());
}

// Typed previous-period rows take the place of the opening voucher and of last year's postings: a row gives its
// line, a detail line without a row is 0, subtotals add up the lines.
TEST_F(MaliTablolar, TypedPreviousPeriodRowsWin)
{
    const auto erisim = [](const QList<TMaliTabloSatiri> &y, const char *kod) {
        for (const TMaliTabloSatiri &s : y)
            if (s.Kod == QString::fromLatin1(kod))
                return s.ErisimNo;
        return 0;
    };
    calistir(u"INSERT INTO PEL_GELIR_TAB_ONC_DONEM (YIL, FIRMA_KODU, ERISIM_NO, ONCEKI_DONEM) VALUES (2024, 'MT1', "
             "%1, 7777)"_s.arg(erisim(GelirTablosuSatirlari(), "60")));
    calistir(u"INSERT INTO PEL_BILANCO_ONC_DONEM (YIL, FIRMA_KODU, ERISIM_NO, ONCEKI_DONEM) VALUES (2024, 'MT1', "
             "%1, 2500)"_s.arg(erisim(BilancoSatirlari(), "10")));
    calistir(u"INSERT INTO PEL_BILANCO_ONC_DONEM (YIL, FIRMA_KODU, ERISIM_NO, ONCEKI_DONEM) VALUES (2024, 'MT1', "
             "%1, 2500)"_s.arg(erisim(BilancoSatirlari(), "50")));
    const auto gelir = GelirTablosuHesapPlaniHazirla(u"MT1"_s, 2024, true, kBas, kBit);
    const auto bilanco = BilancoHesapPlaniHazirla(u"MT1"_s, 2024, kBas, kBit);
    calistir(u"DELETE FROM PEL_GELIR_TAB_ONC_DONEM WHERE FIRMA_KODU='MT1'"_s);
    calistir(u"DELETE FROM PEL_BILANCO_ONC_DONEM WHERE FIRMA_KODU='MT1'"_s);

    EXPECT_EQ(OncekiYilTabloDegeriBul(gelir.get(), u"60"_s), tl(7777));
    EXPECT_EQ(OncekiYilTabloDegeriBul(gelir.get(), u"63"_s), tl(0));
    EXPECT_EQ(OncekiYilTabloDegeriBul(gelir.get(), u"69"_s), tl(7777));
    EXPECT_EQ(OncekiYilTabloDegeriBul(bilanco.get(), u"15"_s), tl(0));
    EXPECT_EQ(OncekiYilTabloDegeriBul(bilanco.get(), u"2B"_s), tl(2500));
    EXPECT_EQ(OncekiYilTabloDegeriBul(bilanco.get(), u"5B"_s), tl(2500));
    // the current year is untouched
    EXPECT_EQ(TabloDegeriBul(gelir.get(), u"60"_s), tl(10000));
    EXPECT_EQ(TabloDegeriBul(bilanco.get(), u"2B"_s), tl(22840));
}

// The commands open the two screens on the working year; the balance sheet names a difference that remains;
// a reversed range is refused with a message.
TEST_F(MaliTablolar, TheCommandsShowTheStatements)
{
    m().FirmaSec(u"MT1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT1"_s);
    auto *bilanco = ac<TMuhasebe_Bilanco>("actMuhasebe_Bilanco");
    ASSERT_NE(bilanco, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(bilanco->aBaslangic->Date(), kBas);
    EXPECT_EQ(bilanco->aBitis->Date(), kBit);
    EXPECT_EQ(bilanco->Hucre(u"2B"_s, TMaliTabloEkrani::sCari), tutar(22840));
    EXPECT_EQ(bilanco->Hucre(u"2B"_s, TMaliTabloEkrani::sOnceki), tutar(15000));
    EXPECT_EQ(bilanco->Hucre(u"5B"_s, TMaliTabloEkrani::sCari), tutar(22840));
    EXPECT_EQ(bilanco->Hucre(u"59"_s, TMaliTabloEkrani::sCari), tutar(4500));
    EXPECT_TRUE(bilanco->lblFark->isHidden());

    auto *gelir = ac<TMuhasebe_GelirTablosu>("actMuhasebe_GelirTablosu");
    ASSERT_NE(gelir, nullptr);
    EXPECT_EQ(gelir->Hucre(u"69"_s, TMaliTabloEkrani::sCari), tutar(1500));
    EXPECT_EQ(gelir->Hucre(u"69"_s, TMaliTabloEkrani::sOnceki), tutar(3000));
    EXPECT_EQ(gelir->Hucre(u"61A"_s, TMaliTabloEkrani::sCari), tutar(9000));
    gelir->aBaslangic->setDate(QDate(2024, 6, 1));
    gelir->aBitis->setDate(QDate(2024, 2, 1));
    EXPECT_FALSE(gelir->TabloHazirla());
    EXPECT_TRUE(program->mesajlar.contains(u"Başlangıç tarihi bitiş tarihinden büyük olamaz."_s))
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(gelir->mdSatirlar->rowCount(), 0);
    gelir->aBaslangic->setDate(QDate(2023, 6, 1));
    gelir->aBitis->setDate(QDate(2024, 2, 1));
    EXPECT_FALSE(gelir->TabloHazirla());
    EXPECT_TRUE(program->mesajlar.contains(u"Tarih aralığı çalışma yılı (2024) içinde olmalıdır."_s));
    gelir->aBaslangic->setDate(kBas);
    gelir->aBitis->setDate(kBit);
    gelir->cbKarsilastirmali->setChecked(false);
    EXPECT_TRUE(gelir->TabloHazirla());
    EXPECT_EQ(gelir->Hucre(u"69"_s, TMaliTabloEkrani::sOnceki), QString());
    // Yazdır prints the shown lines through the print preview, the range as the report's period.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_GE(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"RaporTarihi"_s).toString(), u"'01.01.2024 - 31.12.2024'"_s);

    m().FirmaSec(u"MT2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT2"_s);
    bilanco->TabloHazirla();
    EXPECT_FALSE(bilanco->lblFark->isHidden());
    EXPECT_EQ(bilanco->lblFark->text(),
              u"Cari dönemde aktif toplamı ile pasif toplamı arasında %1 TL fark var."_s.arg(tutar(-100)));
}

// While 770 holds 3,000 not reflected, both screens name it and the total above the figures, and the printout
// carries the same lines; a firm without such costs shows none.
TEST_F(MaliTablolar, BothScreensAndTheirPrintNameTheCostsNotYetReflected)
{
    QTemporaryDir klasor;
    m().FirmaSec(u"MT7"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT7"_s);
    const QString baslik = u"Yansıtma kaydı yapılmamış maliyet hesapları (tablodaki rakamlara dahil değildir):"_s;
    const QString toplam = u"Yansıtılmamış maliyet toplamı"_s;
    const struct
    {
        const char *Komut;
        const char *IlkSatir; // the layout's first title
        const char *Kod;
        qint64 Deger;
    } ekranlar[] = {
        {"actMuhasebe_GelirTablosu", "BRÜT SATIŞLAR", "69", 10000},
        {"actMuhasebe_Bilanco", "DÖNEN VARLIKLAR", "2B", 17000},
    };
    for (const auto &d : ekranlar) {
        SCOPED_TRACE(d.Komut);
        auto *e = ac<TMaliTabloEkrani>(d.Komut);
        ASSERT_NE(e, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
        ASSERT_TRUE(e->TabloHazirla()) << program->mesajlar.join(u" | "_s).toStdString();
        ASSERT_GE(e->mdSatirlar->rowCount(), 3);
        const auto hucre = [e](int r, int c) { return e->mdSatirlar->item(r, c)->text(); };
        EXPECT_EQ(hucre(0, TMaliTabloEkrani::sBaslik), baslik);
        EXPECT_EQ(hucre(1, TMaliTabloEkrani::sKod), u"770"_s);
        EXPECT_EQ(hucre(1, TMaliTabloEkrani::sBaslik).trimmed(), u"Hesap 770"_s);
        EXPECT_EQ(hucre(1, TMaliTabloEkrani::sCari), tutar(3000));
        EXPECT_EQ(hucre(2, TMaliTabloEkrani::sBaslik), toplam);
        EXPECT_EQ(hucre(2, TMaliTabloEkrani::sCari), tutar(3000));
        // the figures below stay what the postings give
        EXPECT_EQ(e->Hucre(QString::fromLatin1(d.Kod), TMaliTabloEkrani::sCari), tutar(d.Deger));

        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
        const QString pdf = klasor.filePath(QString::fromLatin1(d.Komut) + u".pdf"_s);
        const QString metin = RaporPdfMetni(Rapor::AktifRaporAl()->Hazir(), pdf, u"-raw"_s).simplified();
        for (const QString &parca : {baslik, u"770 Hesap 770 3.000,00"_s, toplam + u" 3.000,00"_s}) {
            EXPECT_TRUE(metin.contains(parca)) << parca.toStdString() << "\n" << metin.toStdString();
        }
        const qsizetype ilk = metin.indexOf(QString::fromUtf8(d.IlkSatir));
        EXPECT_GE(ilk, 0);
        EXPECT_LT(metin.indexOf(toplam), ilk) << "above the figures";
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }

    m().FirmaSec(u"MT1"_s, 2024);
    auto *gelir = ac<TMuhasebe_GelirTablosu>("actMuhasebe_GelirTablosu");
    ASSERT_NE(gelir, nullptr);
    ASSERT_TRUE(gelir->TabloHazirla());
    EXPECT_EQ(gelir->mdSatirlar->item(0, TMaliTabloEkrani::sKod)->text(), u"60"_s);
}

// The screens write the amounts of the statement's year, the previous period's column too: up to 2004 whole old
// lira, from 2005 on with kuruş, halves away from zero.
TEST_F(MaliTablolar, TheScreensShowTheAmountsOfTheStatementsYear)
{
    m().FirmaSec(u"MT5"_s, 2005);
    ASSERT_EQ(Firma.GercekKod, u"MT5"_s);
    auto *gelir = ac<TMuhasebe_GelirTablosu>("actMuhasebe_GelirTablosu");
    ASSERT_NE(gelir, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    gelir->cbKarsilastirmali->setChecked(true);
    ASSERT_TRUE(gelir->TabloHazirla()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(gelir->Hucre(u"60"_s, TMaliTabloEkrani::sCari), u"1.000,26"_s);
    EXPECT_EQ(gelir->Hucre(u"69"_s, TMaliTabloEkrani::sCari), u"1.000,26"_s);
    EXPECT_EQ(gelir->Hucre(u"60"_s, TMaliTabloEkrani::sOnceki), u"1.234,50"_s);
    EXPECT_EQ(gelir->Hucre(u"61"_s, TMaliTabloEkrani::sCari), QString());

    m().FirmaSec(u"MT5"_s, 2004);
    ASSERT_EQ(int(Firma.Yil), 2004);
    ASSERT_TRUE(gelir->TabloHazirla()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(gelir->Hucre(u"60"_s, TMaliTabloEkrani::sCari), u"1.235"_s);
    EXPECT_EQ(gelir->Hucre(u"69"_s, TMaliTabloEkrani::sCari), u"1.235"_s);
    auto *bilanco = ac<TMuhasebe_Bilanco>("actMuhasebe_Bilanco");
    ASSERT_NE(bilanco, nullptr);
    EXPECT_EQ(bilanco->Hucre(u"2B"_s, TMaliTabloEkrani::sCari), u"1.235"_s);
}

// Amounts no money value can hold stop the statement with the program's error dialog, as any error of an
// operation does; the screen shows no half-made figures.
TEST_F(MaliTablolar, AnAmountBeyondTheMoneyTypeEndsInTheErrorDialog)
{
    m().FirmaSec(u"MT1"_s, 2024);
    auto *gelir = ac<TMuhasebe_GelirTablosu>("actMuhasebe_GelirTablosu");
    ASSERT_NE(gelir, nullptr);
    gelir->cbKarsilastirmali->setChecked(false);
    m().FirmaSec(u"MT6"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT6"_s);
    ASSERT_GT(gelir->mdSatirlar->rowCount(), 0); // without the typed previous period it is a plain statement

    QStringList hatalar;
    program->ModalCevabi = [&](QDialog &d) {
        auto *h = qobject_cast<THataMesaji *>(&d);
        if (!h)
            return int(QDialog::Rejected);
        hatalar << h->Mesaj->text();
        h->Tamam->click();
        return h->result();
    };
    gelir->cbKarsilastirmali->setChecked(true);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    program->ModalCevabi = nullptr;
    EXPECT_EQ(hatalar, QStringList{u"Para değeri 64 bit sınırının dışında."_s})
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(gelir->mdSatirlar->rowCount(), 0);
}

// The closing voucher reverses every income-statement account into 690 as a closing voucher with special code 8,
// which the statements leave out; made again it replaces the earlier one; without a 690 detail account nothing is
// written and the screen says why.
TEST_F(MaliTablolar, TheClosingVoucherClosesTheIncomeAccountsAndTheStatementsLeaveItOut)
{
    const auto satirlar = [](const char *firma) {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        s.SetSQL(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK, F.FIS_TIPI, L.OZEL_FIS_KODU FROM PEL_MUH_FIS F "
                 "JOIN PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO "
                 "WHERE F.FIRMA_KODU='%1' AND F.YIL=2024 AND L.OZEL_FIS_KODU=8 ORDER BY 1"_s.arg(
                     QString::fromLatin1(firma)));
        QStringList sonuc;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            sonuc << u"%1 %2 %3 %4/%5"_s.arg(s.Value(0).toString())
                         .arg(DegeriParayaCevir(s.Value(1)).Ondalik())
                         .arg(DegeriParayaCevir(s.Value(2)).Ondalik())
                         .arg(s.Value(3).toInt())
                         .arg(s.Value(4).toInt());
        return sonuc;
    };
    const QStringList beklenen = {u"600 01 5000 0 4/8"_s, u"632 01 0 2000 4/8"_s, u"690 01 0 3000 4/8"_s};

    m().FirmaSec(u"MT3"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT3"_s);
    auto *ekran = ac<TMuhasebe_GelirHesaplarininKapanisi>("actMuhasebe_GelirHesaplarininKapanisi");
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->aTarih->Date(), kBit);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->KapanisYap()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirlar("MT3"), beklenen);
    ASSERT_TRUE(ekran->KapanisYap()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirlar("MT3"), beklenen);

    // the statements read the balances before the closing
    const auto gelir = GelirTablosuHesapPlaniHazirla(u"MT3"_s, 2024, false, kBas, kBit);
    EXPECT_EQ(TabloDegeriBul(gelir.get(), u"69"_s), tl(3000));
    const auto bilanco = BilancoHesapPlaniHazirla(u"MT3"_s, 2024, kBas, kBit);
    EXPECT_EQ(TabloDegeriBul(bilanco.get(), u"59"_s), tl(3000));
    EXPECT_EQ(BilancoFarki(bilanco.get()), Currency());
    // a plain chart sees the income accounts closed
    TMuhasebeHesapPlani duz;
    duz.fSecenekler.fFirmaKodu = u"MT3"_s;
    duz.fSecenekler.fYil = 2024;
    duz.Hazirla(mhaHesapAdi | mhaBakiyeler);
    ASSERT_NE(duz.HesapBul(u"600"_s), nullptr);
    EXPECT_EQ(duz.HesapBul(u"600"_s)->fBorc, duz.HesapBul(u"600"_s)->fAlacak);

    m().FirmaSec(u"MT4"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT4"_s);
    program->mesajlar.clear();
    // the missing 690 is named before the question; not opened, nothing is written
    program->MesajCevabi = [](const QString &m) { return m.contains(u"açılsın mı"_s) ? dgHayir : dgEvet; };
    EXPECT_FALSE(ekran->KapanisYap());
    EXPECT_TRUE(program->mesajlar.contains(u"2024 yılı: 690 hesabı hesap planında yok.\n\nBu hesaplar tek düzen hesap "
                                           "planındaki adlarıyla açılsın mı ?"_s))
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirlar("MT4").size(), 0);
    EXPECT_FALSE(MuhasebeHesabiTanimli(u"MT4"_s, 2024, u"690"_s));
    // opened with its uniform-chart name, 690 itself takes the result
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->KapanisYap()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirlar("MT4"), (QStringList{u"600 01 5000 0 4/8"_s, u"632 01 0 2000 4/8"_s, u"690 0 3000 4/8"_s}));
    QString hata;
    EXPECT_FALSE(GelirHesaplariniKapat(u"MT3"_s, 2024, QDate(2023, 12, 31), hata));
    EXPECT_EQ(hata, u"Kapanış fişinin tarihi çalışma yılı (2024) içinde olmalıdır."_s);
    program->MesajCevabi = nullptr;
}

// The year-end closing from its command: the result and the balance-sheet accounts closed; the next year's opening
// not offered before the year is carried, then offered by "Yeni Yıla Devir" and made again from the screen, each
// time the closing reversed with 590 carried into 570.
TEST_F(MaliTablolar, TheBalanceSheetClosingThenTheNextYearsOpeningFromTheCarryAndFromTheScreen)
{
    const auto satirlar = [](int yil, int ozelKod) {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        s.SetSQL(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                 "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='MT8' AND "
                 "F.YIL=%1 AND L.OZEL_FIS_KODU=%2 ORDER BY 1, 2"_s.arg(yil)
                     .arg(ozelKod));
        QStringList sonuc;
        for (s.ExecQuery(); !s.Eof(); s.Next())
            sonuc << u"%1 %2 %3"_s.arg(s.Value(0).toString())
                         .arg(DegeriParayaCevir(s.Value(1)).Ondalik())
                         .arg(DegeriParayaCevir(s.Value(2)).Ondalik());
        return sonuc;
    };
    const QStringList kapanis = {u"100 01 0 20000"_s, u"120 01 0 10000"_s, u"320 01 6000 0"_s,
                                 u"370 01 1000 0"_s,  u"500 01 20000 0"_s, u"590 01 3000 0"_s};
    const QStringList acilis = {u"100 01 20000 0"_s, u"120 01 10000 0"_s, u"320 01 0 6000"_s,
                                u"370 01 0 1000"_s,  u"500 01 0 20000"_s, u"570 01 0 3000"_s};

    m().FirmaSec(u"MT8"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"MT8"_s);
    auto *ekran = ac<TMuhasebe_BilancoKapanisi>("actMuhasebe_BilancoKapanisi");
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->aTarih->Date(), kBit);
    EXPECT_FALSE(ekran->btnAcilis->isEnabled());
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ekran->aVergi->setText(u"1.000,00"_s);
    ASSERT_TRUE(ekran->KapanisYap()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->lblSonuc->text(), u"Kapanış fişleri oluşturuldu."_s);
    EXPECT_EQ(satirlar(2024, kBilancoKapanisOzelKodu), kapanis);
    EXPECT_EQ(satirlar(2024, kDonemSonucuOzelKodu).filter(u"590 01"_s), QStringList{u"590 01 0 3000"_s});

    program->mesajlar.clear();
    m().AksiyonTetiklendi(program->Komut(u"actBuro_YeniYilaDevir"_s));
    auto *devir = qobject_cast<TBuro_YeniYilaDevir *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(devir, nullptr);
    devir->btnDevret->click();
    EXPECT_EQ(program->mesajlar.value(2), u"2025 yılının açılışı 2024 yılının kapanışından yapılsın mı?"_s)
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(program->mesajlar.value(3), u"2025 yılının açılışı yapıldı."_s)
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(satirlar(2025, kAcilisOzelKodu), acilis);

    // the year now exists: the screen's own command makes the opening again in place of the first
    m().AksiyonTetiklendi(program->Komut(u"actMuhasebe_BilancoKapanisi"_s));
    ekran = qobject_cast<TMuhasebe_BilancoKapanisi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr);
    ekran->EkraniHazirla();
    ASSERT_TRUE(ekran->btnAcilis->isEnabled());
    ASSERT_TRUE(ekran->AcilisYap()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->lblSonuc->text(), u"Açılış fişi oluşturuldu."_s);
    EXPECT_EQ(satirlar(2025, kAcilisOzelKodu), acilis);
    TSorgu s(&Data->dbData, Data->taReadOnly());
    s.SetSQL(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MT8' AND YIL=2025"_s);
    s.ExecQuery();
    EXPECT_EQ(s.Value(0).toInt(), 1);
    program->MesajCevabi = nullptr;
}
