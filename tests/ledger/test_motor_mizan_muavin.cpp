// The ledger's trial balance and subsidiary ledger over the real schema, without the program and without widgets:
// the rows their engines give for a small firm year of opening, sales, collection, expense, payment and closing
// vouchers, the texts their lists show, and the shared chart they leave alone.
#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ParaBicimi.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/ListeModeli.h"
#include "ledger/MizanSatirlari.h"
#include "ledger/MuavinSatirlari.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/support/TestVeritabani.h"

#include <QFont>
#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

class MizanMuavinMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MuhasebeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        FirmaSec(u"M1"_s, 2024);
        // the shared chart lives as long as the process: none is left from another test's database
        MuhasebeHesapPlaniniBosalt();
    }

    void TearDown() override
    {
        MuhasebeHesapPlaniniBosalt();
        TamVeritabaniTesti::TearDown();
    }

    static void muavinListele(TMuavinModeli &model, const QString &kod1, const QString &kod2, const QDate &bas,
                              const QDate &bit)
    {
        std::vector<TMuavinSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), kod1, kod2, bas, bit, satirlar, &hata))
            << hata.toStdString();
        model.SatirlariAta(std::move(satirlar), 2024);
    }
};

struct TBeklenenSatir
{
    const char *Hesap, *Tarih, *BelgeNo, *Borc, *Alacak, *Bakiye, *Tip;
};

// Hand-computed ledgers: the balance before the start date first, then every posting with its running balance,
// which starts again with every account of the range.
TEST_F(MizanMuavinMotoru, TheSubsidiaryLedgerCarriesTheBalanceAndRunsItThroughThePostings)
{
    struct TDurum
    {
        const char *ad, *kod1, *kod2;
        QDate bas, bit;
        std::vector<TBeklenenSatir> satirlar;
    };
    const TDurum durumlar[] = {
        {"cash in March",
         "100 01",
         "100 01",
         QDate(2024, 3, 1),
         QDate(2024, 3, 31),
         {{"100 01", "01.03.2024", "DEVİR", "1.000,00", "", "1.000,00", "B"},
          {"100 01", "05.03.2024", "", "500,00", "", "1.500,00", "B"},
          {"100 01", "25.03.2024", "", "", "100,25", "1.399,75", "B"}}},
        {"a main account takes its sub-accounts, each with its own balance",
         "120",
         "120",
         QDate(2024, 3, 1),
         QDate(2024, 4, 30),
         {{"120 01", "01.03.2024", "DEVİR", "1.180,00", "", "1.180,00", "B"},
          {"120 01", "05.03.2024", "", "", "500,00", "680,00", "B"},
          {"120 02", "02.04.2024", "", "300,00", "", "300,00", "B"}}},
        {"a credit balance over the year, nothing carried",
         "320 01",
         "320 01",
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {{"320 01", "20.03.2024", "", "", "250,50", "250,50", "A"},
          {"320 01", "25.03.2024", "", "100,25", "", "150,25", "A"}}},
        {"a carried balance that a posting brings to zero",
         "770 01",
         "770 01",
         QDate(2024, 12, 1),
         QDate(2024, 12, 31),
         {{"770 01", "01.12.2024", "DEVİR", "250,50", "", "250,50", "B"},
          {"770 01", "31.12.2024", "", "", "250,50", "", " "}}},
    };
    TMuavinModeli model;
    using S = TMuavinModeli;
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        muavinListele(model, QString::fromUtf8(d.kod1), QString::fromUtf8(d.kod2), d.bas, d.bit);
        ASSERT_EQ(model.rowCount(), int(d.satirlar.size()));
        for (int r = 0; r < int(d.satirlar.size()); ++r) {
            const TBeklenenSatir &b = d.satirlar[size_t(r)];
            EXPECT_EQ(model.Metin(r, S::sHesapKodu), QString::fromUtf8(b.Hesap)) << r;
            EXPECT_EQ(model.Metin(r, S::sHesapAdi), u"HESAP "_s + QString::fromUtf8(b.Hesap)) << r;
            EXPECT_EQ(model.Metin(r, S::sTarih), QString::fromUtf8(b.Tarih)) << r;
            EXPECT_EQ(model.Metin(r, S::sBelgeNo), QString::fromUtf8(b.BelgeNo)) << r;
            EXPECT_EQ(model.Metin(r, S::sBorc), QString::fromUtf8(b.Borc)) << r;
            EXPECT_EQ(model.Metin(r, S::sAlacak), QString::fromUtf8(b.Alacak)) << r;
            EXPECT_EQ(model.Metin(r, S::sBakiye), QString::fromUtf8(b.Bakiye)) << r;
            EXPECT_EQ(model.Metin(r, S::sBakiyeTipi), QString::fromUtf8(b.Tip)) << r;
            const TMuavinSatiri &s = model.Satirlar()[size_t(r)];
            EXPECT_EQ(s.Devir, QString::fromUtf8(b.BelgeNo) == u"DEVİR"_s) << r;
            if (s.Devir) {
                EXPECT_EQ(model.Metin(r, S::sAciklama), u"NAKLİ YEKÜN"_s);
                EXPECT_EQ(model.Metin(r, S::sFisNo), QString());
            } else {
                // the voucher number of the fixture is also the journal number
                EXPECT_EQ(model.Metin(r, S::sFisNo), model.Metin(r, S::sYevmiyeNo));
                EXPECT_EQ(model.Metin(r, S::sAciklama), u"FİŞ "_s + model.Metin(r, S::sFisNo));
            }
        }
    }
}

// The document kind's name of the firm and year and the line's quantity stand in their columns; a code the kinds
// table lacks and the carried balance leave them empty.
TEST_F(MizanMuavinMotoru, TheSubsidiaryLedgerShowsTheDocumentKindAndTheQuantity)
{
    TMuavinModeli model;
    using S = TMuavinModeli;
    EXPECT_EQ(model.headerData(S::sBelgeTuru, Qt::Horizontal).toString(), u"Belge Türü"_s);
    EXPECT_EQ(model.headerData(S::sMiktar, Qt::Horizontal).toString(), u"Miktar"_s);
    muavinListele(model, u"120"_s, u"120"_s, QDate(2024, 2, 1), QDate(2024, 4, 30));
    const struct
    {
        const char *hesap, *tarih, *tur, *miktar;
    } beklenen[] = {
        {"120 01", "10.02.2024", "Fatura", "2,5"},
        {"120 01", "05.03.2024", "Dekont", "12"},
        {"120 02", "02.04.2024", "", ""},
    };
    ASSERT_EQ(model.rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(model.Metin(r, S::sHesapKodu), QString::fromUtf8(beklenen[r].hesap));
        EXPECT_EQ(model.Metin(r, S::sTarih), QString::fromUtf8(beklenen[r].tarih));
        EXPECT_EQ(model.Metin(r, S::sBelgeTuru), QString::fromUtf8(beklenen[r].tur));
        EXPECT_EQ(model.Metin(r, S::sMiktar), QString::fromUtf8(beklenen[r].miktar));
    }

    muavinListele(model, u"120"_s, u"120"_s, QDate(2024, 3, 1), QDate(2024, 3, 31));
    ASSERT_TRUE(model.Satirlar().front().Devir);
    EXPECT_EQ(model.Metin(0, S::sBelgeTuru), QString());
    EXPECT_EQ(model.Metin(0, S::sMiktar), QString());
}

// A line without a text of its own (the voucher screen writes none) shows its voucher's description; a line's own
// text and its document's description go before it, and another firm's voucher of the same number lends nothing.
TEST_F(MizanMuavinMotoru, ALineWithoutATextOfItsOwnShowsItsVouchersDescription)
{
    for (const char *baslik : {"'M1', 'Sermaye konuldu'", "'XX', 'Başka firmanın fişi'"})
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, ACIKLAMA, YIL, FIS_NO, TARIH) VALUES (%1, 2024, 8, "
                 "'2024-05-02')"_s.arg(QString::fromUtf8(baslik)));
    for (const char *satir : {"'100 01', 50000, 0, NULL, NULL", "'500', 0, 40000, 'Ortak payı', NULL",
                              "'500', 0, 10000, '  ', 'Dekont açıklaması'"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK, ACIKLAMA, "
                 "BELGE_ACIKLAMA) VALUES (2024, 'M1', 8, '2024-05-02', %1)"_s.arg(QString::fromUtf8(satir)));
    TMuavinModeli model;
    muavinListele(model, u"100"_s, u"500"_s, QDate(2024, 5, 1), QDate(2024, 5, 31));
    QStringList metinler;
    for (const TMuavinSatiri &s : model.Satirlar())
        if (!s.Devir)
            metinler << s.HesapKodu + u": "_s + s.Aciklama;
    EXPECT_EQ(metinler, (QStringList{u"100 01: Sermaye konuldu"_s, u"500: Ortak payı"_s, u"500: Dekont açıklaması"_s}));
}

// The names come from the chart as stored when the ledger is prepared: an account another user opened after the
// shared chart was read has its name, a code no chart holds says so and still counts.
TEST_F(MizanMuavinMotoru, TheSubsidiaryLedgerNamesTheAccountsAsTheChartStoresThemNow)
{
    ASSERT_NE(MuhasebeHesapPlani().HesapBul(u"100 01"_s), nullptr);
    Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES (2024, "
             "'M1', '100 02', 'DÖVİZ KASASI', 1)"_s);
    for (const char *kod : {"100 02", "100 09"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
                 "'M1', 8, '2024-05-02', '%1', 40, 0)"_s.arg(QString::fromLatin1(kod)));
    TMuavinModeli model;
    muavinListele(model, u"100 02"_s, u"100 09"_s, QDate(), QDate());
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.Metin(0, TMuavinModeli::sHesapAdi), u"DÖVİZ KASASI"_s);
    EXPECT_EQ(model.Metin(1, TMuavinModeli::sHesapAdi), GecersizHesapAdi(u"100 09"_s));
    EXPECT_EQ(model.Metin(1, TMuavinModeli::sBakiye), u"40,00"_s);
}

// The range's end account takes its sub-accounts whichever separator they are written with, and not a code that
// only begins like it; such a code cannot start a range that ends at the account either.
TEST_F(MizanMuavinMotoru, TheEndAccountTakesItsSubAccountsOfEverySeparatorOnly)
{
    for (const char *kod : {"100.05", "100-06", "1000"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
                 "'M1', 8, '2024-05-02', '%1', 40, 0)"_s.arg(QString::fromLatin1(kod)));
    std::vector<TMuavinSatiri> muavin;
    QString hata;
    ASSERT_TRUE(MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), u"100"_s, u"100"_s, QDate(), QDate(), muavin, &hata))
        << hata.toStdString();
    QSet<QString> kodlar;
    for (const TMuavinSatiri &s : muavin)
        kodlar.insert(s.HesapKodu);
    EXPECT_TRUE(kodlar.contains(u"100.05"_s));
    EXPECT_TRUE(kodlar.contains(u"100-06"_s));
    EXPECT_FALSE(kodlar.contains(u"1000"_s));
    EXPECT_FALSE(
        MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), u"1000"_s, u"100"_s, QDate(), QDate(), muavin, &hata));
    EXPECT_EQ(hata, u"Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."_s);
    EXPECT_TRUE(
        MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), u"100.05"_s, u"100"_s, QDate(), QDate(), muavin, &hata))
        << hata.toStdString();
}

// Bad filters and a missing firm are refused with their message, and the caller's rows stay as they were.
TEST_F(MizanMuavinMotoru, BadFiltersAreRefusedWithTheirMessage)
{
    const struct
    {
        const char *ad;
        bool firma;
        QDate bas, bit;
        const char *kod1, *kod2, *mesaj;
    } durumlar[] = {
        {"reversed dates", true, QDate(2024, 5, 1), QDate(2024, 4, 1), "100", "100",
         "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"reversed codes", true, QDate(2024, 1, 1), QDate(2024, 12, 31), "600", "100",
         "Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."},
        {"no firm", false, QDate(), QDate(), "", "", "Henüz firma seçilmemiş."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        FirmaSec(d.firma ? u"M1"_s : QString(), d.firma ? 2024 : 0);
        std::vector<TMuavinSatiri> muavin(1);
        QString hata;
        EXPECT_FALSE(MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), QString::fromUtf8(d.kod1),
                                             QString::fromUtf8(d.kod2), d.bas, d.bit, muavin, &hata));
        EXPECT_EQ(hata, QString::fromUtf8(d.mesaj));
        EXPECT_EQ(muavin.size(), size_t(1));
        // the trial balance checks the same period and firm (it takes no codes)
        if (QByteArray(d.ad) != "reversed codes") {
            TMizan mizan;
            mizan.Satirlar.resize(1);
            TMizanSecenekleri s;
            s.Baslangic = d.bas;
            s.Bitis = d.bit;
            hata.clear();
            EXPECT_FALSE(MizanHazirla(GecerliCalismaBaglami(), s, mizan, &hata));
            EXPECT_EQ(hata, QString::fromUtf8(d.mesaj));
            EXPECT_EQ(mizan.Satirlar.size(), size_t(1));
        }
    }
}

// A database fault while reading is told with what the engine was preparing and the engine's text, and the
// caller's rows stay: the subsidiary ledger reached by a double click runs outside an operation.
TEST_F(MizanMuavinMotoru, ADatabaseFaultIsToldAndTheRowsStay)
{
    // the columns the two queries read are gone
    Calistir(u"ALTER TABLE PEL_MUH_BELGE_TURLERI DROP BELGE_ADI"_s);
    Calistir(u"ALTER TABLE PEL_MUH_FIS_LISTESI DROP OZEL_FIS_KODU"_s);
    std::vector<TMuavinSatiri> muavin(1);
    QString hata;
    EXPECT_FALSE(MuhasebeMuavinSatirlari(GecerliCalismaBaglami(), u"100"_s, u"100"_s, QDate(), QDate(), muavin, &hata));
    EXPECT_TRUE(hata.startsWith(u"Muavin defter hazırlanamadı.\n"_s)) << hata.toStdString();
    EXPECT_TRUE(hata.contains(u"BELGE_ADI"_s)) << hata.toStdString();
    EXPECT_EQ(muavin.size(), size_t(1));

    TMizanSecenekleri s;
    s.KapanisFisleriHaric = true;
    TMizan mizan;
    mizan.Satirlar.resize(1);
    hata.clear();
    EXPECT_FALSE(MizanHazirla(GecerliCalismaBaglami(), s, mizan, &hata));
    EXPECT_TRUE(hata.startsWith(u"Mizan hazırlanamadı.\n"_s)) << hata.toStdString();
    EXPECT_EQ(mizan.Satirlar.size(), size_t(1));
}

// The trial balance and the subsidiary ledger are those of the context's firm and year, whichever firm is current.
TEST_F(MizanMuavinMotoru, TheBooksAreTheContextsFirmsWhicheverFirmIsCurrent)
{
    const TCalismaBaglami m1 = GecerliCalismaBaglami();
    TMizanSecenekleri s;
    TMizan beklenen, mizan;
    std::vector<TMuavinSatiri> beklenenMuavin, muavin;
    QString hata;
    ASSERT_TRUE(MizanHazirla(m1, s, beklenen, &hata)) << hata.toStdString();
    ASSERT_TRUE(MuhasebeMuavinSatirlari(m1, u"100"_s, u"600"_s, QDate(), QDate(), beklenenMuavin, &hata))
        << hata.toStdString();
    ASSERT_FALSE(beklenen.Satirlar.empty());
    ASSERT_FALSE(beklenenMuavin.empty());

    FirmaSec(u"BOS"_s, 2024);
    ASSERT_TRUE(MizanHazirla(m1, s, mizan, &hata)) << hata.toStdString();
    ASSERT_TRUE(MuhasebeMuavinSatirlari(m1, u"100"_s, u"600"_s, QDate(), QDate(), muavin, &hata)) << hata.toStdString();
    const auto satirKodlari = [](const auto &satirlar) {
        QStringList k;
        for (const auto &r : satirlar)
            k << u"%1 %2 %3"_s.arg(r.HesapKodu).arg(r.Borc.Ham()).arg(r.Alacak.Ham());
        return k;
    };
    EXPECT_EQ(satirKodlari(mizan.Satirlar), satirKodlari(beklenen.Satirlar));
    EXPECT_EQ(mizan.Toplam.Borc, beklenen.Toplam.Borc);
    EXPECT_EQ(satirKodlari(muavin), satirKodlari(beklenenMuavin));

    // the current firm's own books are empty; another year of the firm is its own
    ASSERT_TRUE(MizanHazirla(GecerliCalismaBaglami(), s, mizan, &hata)) << hata.toStdString();
    EXPECT_TRUE(mizan.Satirlar.empty());
    ASSERT_TRUE(MizanHazirla(m1.Firmasi(u"M1"_s, 2023), s, mizan, &hata)) << hata.toStdString();
    EXPECT_TRUE(mizan.Satirlar.empty());
    // a context without a firm is refused, the current one not taken instead
    EXPECT_FALSE(MizanHazirla(m1.Firmasi(QString(), 2024), s, mizan, &hata));
    EXPECT_EQ(hata, u"Henüz firma seçilmemiş."_s);
    EXPECT_FALSE(MuhasebeMuavinSatirlari(m1.Firmasi(QString(), 2024), {}, {}, QDate(), QDate(), muavin, &hata));
    EXPECT_EQ(hata, u"Henüz firma seçilmemiş."_s);
}

// Every row of every level totals the postings of its detail accounts, and the debits equal the credits.
TEST_F(MizanMuavinMotoru, TheTrialBalanceTotalsEveryLevelFromItsDetailAccounts)
{
    const auto altindaMi = [](const QString &kod, const QString &ust) {
        return kod == ust || (kod.startsWith(ust) && (ust.size() == 3 || kod.at(ust.size()) == u' '));
    };
    const struct
    {
        const char *ad;
        QDate bas, bit;
        bool kapanisHaric;
        const char *toplam;
    } donemler[] = {
        {"the year", QDate(2024, 1, 1), QDate(2024, 12, 31), false, "4810.75"},
        {"the year without the closing voucher", QDate(2024, 1, 1), QDate(2024, 12, 31), true, "3330.75"},
        {"March", QDate(2024, 3, 1), QDate(2024, 3, 31), false, "850.75"},
        {"no bounds are the year", QDate(), QDate(), false, "4810.75"},
    };
    for (const auto &d : donemler) {
        for (TMizanSeviyesi sev : {msKebir, msGrup, msMuavin}) {
            SCOPED_TRACE(std::string(d.ad) + " level " + std::to_string(int(sev)));
            TMizanSecenekleri s;
            s.Baslangic = d.bas;
            s.Bitis = d.bit;
            s.Seviye = sev;
            s.KapanisFisleriHaric = d.kapanisHaric;
            TMizan mizan;
            QString hata;
            ASSERT_TRUE(MizanHazirla(GecerliCalismaBaglami(), s, mizan, &hata)) << hata.toStdString();
            QStringList kodlar;
            for (const TMizanSatiri &r : mizan.Satirlar) {
                EXPECT_LE(int(r.Seviye), int(sev)) << r.HesapKodu.toStdString();
                kodlar << r.HesapKodu;
                Currency borc, alacak;
                for (const TFisSatiri &f : kFisler) {
                    const QDate t = QDate::fromString(QString::fromLatin1(f.Tarih), Qt::ISODate);
                    if ((d.bas.isValid() && t < d.bas) || (d.bit.isValid() && t > d.bit) ||
                        (d.kapanisHaric && f.FisNo == 7) || !altindaMi(QString::fromLatin1(f.Hesap), r.HesapKodu))
                        continue;
                    borc += tl(f.Borc);
                    alacak += tl(f.Alacak);
                }
                EXPECT_EQ(r.Borc, borc) << r.HesapKodu.toStdString();
                EXPECT_EQ(r.Alacak, alacak) << r.HesapKodu.toStdString();
                EXPECT_EQ(r.BorcBakiye - r.AlacakBakiye, borc - alacak) << r.HesapKodu.toStdString();
            }
            EXPECT_EQ(mizan.Toplam.Borc, tl(d.toplam));
            EXPECT_EQ(mizan.Toplam.Alacak, tl(d.toplam));
            EXPECT_EQ(mizan.Toplam.BorcBakiye, mizan.Toplam.AlacakBakiye);
            if (sev == msKebir && !d.kapanisHaric && d.toplam == std::string("4810.75")) {
                EXPECT_EQ(kodlar, QStringList({u"100"_s, u"120"_s, u"320"_s, u"500"_s, u"600"_s, u"770"_s}));
            }
            if (sev == msGrup && !d.kapanisHaric && d.toplam == std::string("4810.75")) {
                EXPECT_EQ(kodlar,
                          QStringList({u"100"_s, u"120"_s, u"320"_s, u"500"_s, u"600"_s, u"600 01"_s, u"770"_s}));
            }
        }
    }
}

// The list ends in the total row; the main accounts and the total stand bold, the amounts right-aligned, and every
// cell keeps its value beside its text.
TEST_F(MizanMuavinMotoru, TheTrialBalanceListEndsInItsBoldTotal)
{
    TMizanSecenekleri s;
    s.Seviye = msGrup;
    TMizan mizan;
    ASSERT_TRUE(MizanHazirla(GecerliCalismaBaglami(), s, mizan));
    const int n = int(mizan.Satirlar.size());
    TMizanModeli model;
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.ToplamSatiri(), -1);
    model.MizanAta(mizan, 2024);
    ASSERT_EQ(model.rowCount(), n + 1);
    ASSERT_EQ(model.ToplamSatiri(), n);
    using S = TMizanModeli;
    EXPECT_EQ(model.Metin(n, S::sAd), u"TOPLAM"_s);
    EXPECT_EQ(model.Metin(n, S::sBorc), u"4.810,75"_s);
    EXPECT_EQ(model.Metin(n, S::sAlacak), u"4.810,75"_s);
    EXPECT_EQ(model.Deger(n, S::sBorc).value<Currency>(), tl("4810.75"));
    const auto kalin = [&](int r) { return model.index(r, S::sKod).data(Qt::FontRole).value<QFont>().bold(); };
    for (int r = 0; r <= n; ++r) {
        const bool kebir = r < n && model.Satir(r).Seviye == msKebir;
        EXPECT_EQ(kalin(r), kebir || r == n) << r;
        EXPECT_FALSE(model.index(r, S::sKod).data(Qt::TextAlignmentRole).isValid()) << r;
        EXPECT_EQ(model.index(r, S::sAlacakBakiye).data(Qt::TextAlignmentRole).toInt(),
                  int(Qt::AlignRight | Qt::AlignVCenter))
            << r;
    }
    // a group account is not bold
    const auto grup = std::find_if(mizan.Satirlar.begin(), mizan.Satirlar.end(),
                                   [](const TMizanSatiri &r) { return r.HesapKodu == u"600 01"_s; });
    ASSERT_NE(grup, mizan.Satirlar.end());
    EXPECT_FALSE(kalin(int(grup - mizan.Satirlar.begin())));
    model.Temizle();
    EXPECT_EQ(model.rowCount(), 0);
}

// The trial balance prepares a chart of its own: the shared chart keeps what it was prepared with (the whole year),
// even while a shorter period is listed and postings arrive meanwhile.
TEST_F(MizanMuavinMotoru, TheTrialBalanceLeavesTheSharedChartAsItWas)
{
    TMuhasebeHesapPlani &paylasilan = MuhasebeHesapPlani();
    const auto toplamlar = [&paylasilan] {
        QStringList l;
        for (int i = 0; i < paylasilan.Count(); ++i)
            l << u"%1 %2 %3"_s.arg(paylasilan.GetItem(i)->fHesapKodu, ParaMetni(paylasilan.GetItem(i)->fBorc, 2024),
                                   ParaMetni(paylasilan.GetItem(i)->fAlacak, 2024));
        return l;
    };
    const QStringList once = toplamlar();
    ASSERT_TRUE(once.contains(u"600 1.480,00 1.480,00"_s)) << once.join(u" | "_s).toStdString();
    // another user's posting in March after the shared chart was read
    Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, 'M1', "
             "9, '2024-03-15', '600 01 001', 0, 75)"_s);
    TMizanSecenekleri s;
    s.Baslangic = QDate(2024, 3, 1);
    s.Bitis = QDate(2024, 3, 31);
    s.KapanisFisleriHaric = true;
    TMizan mizan;
    ASSERT_TRUE(MizanHazirla(GecerliCalismaBaglami(), s, mizan));
    EXPECT_EQ(mizan.Toplam.Borc, tl("850.75"));
    EXPECT_EQ(mizan.Toplam.Alacak, tl("925.75"));
    EXPECT_EQ(&MuhasebeHesapPlani(), &paylasilan);
    EXPECT_EQ(toplamlar(), once);
    EXPECT_FALSE(paylasilan.Secenekler().fBaslangicTarihi.isValid());
    EXPECT_FALSE(paylasilan.Secenekler().GosterilmeyecekFisTipleri.KapanisFisi);
    EXPECT_EQ(paylasilan.HesapBul(u"770"_s), nullptr) << "the trial balance's own parents stay in its own chart";
}

// The lists write every amount through the one money text of the rows' year: grouped, empty for 0, whole lira up
// to 2004; the fixed-point voucher numbers show their decimals only when they have some.
TEST(ListeModeli, AmountsFollowTheYearsMoneyRuleAndNumbersTheirDecimals)
{
    const struct
    {
        int yil;
        const char *tutar, *metin;
    } tutarlar[] = {
        {2024, "1234567.891", "1.234.567,89"},
        {2024, "-1234.5", "-1.234,50"},
        {2024, "0", ""},
        {2024, "0.001", ""},
        {2004, "1234567.5", "1.234.568"},
        {2004, "0.4", ""},
        {2005, "0.005", "0,01"},
    };
    for (const auto &t : tutarlar) {
        SCOPED_TRACE(std::to_string(t.yil) + " " + t.tutar);
        TMizan m;
        TMizanSatiri r;
        r.HesapKodu = u"100"_s;
        r.Borc = tl(t.tutar);
        m.Satirlar.push_back(r);
        TMizanModeli model;
        model.MizanAta(m, t.yil);
        EXPECT_EQ(model.Metin(0, TMizanModeli::sBorc), QString::fromLatin1(t.metin));
        EXPECT_EQ(model.Deger(0, TMizanModeli::sBorc).value<Currency>(), tl(t.tutar));
        EXPECT_EQ(model.Metin(0, TMizanModeli::sKod), u"100"_s);
    }

    const struct
    {
        qint64 ham;
        const char *metin;
    } numaralar[] = {{120000, "12"},
                     {120001, "12.0001"},
                     {-25000, "-2.5000"},
                     {0, "0"},
                     {std::numeric_limits<qint64>::min(), "-922337203685477.5808"}};
    for (const auto &n : numaralar) {
        EXPECT_EQ(NumaraMetni(Currency::HamDegerden(n.ham)), QString::fromLatin1(n.metin)) << n.ham;
    }
}

// The lists write dates through the short date text of the format settings; no date (invalid, or the zero date that
// an emptied field or a null column gives) is an empty cell, and the cell keeps its value beside its text.
TEST(ListeModeli, DatesFollowTheFormatSettingsAndNoDateIsEmpty)
{
    std::vector<TMuavinSatiri> satirlar(3);
    satirlar[0].Tarih = QDate(2024, 3, 5);
    satirlar[1].Tarih = SifirTarih();
    TMuavinModeli model;
    model.SatirlariAta(satirlar, 2024);
    struct TGeriAl
    {
        TBicimAyarlari onceki = BicimAyarlari();
        ~TGeriAl() { BicimAyarlari() = onceki; }
    } geriAl;
    const struct
    {
        const char *bicim;
        char ayrac;
        const char *metin;
    } bicimler[] = {{"dd.mm.yyyy", '.', "05.03.2024"}, {"yyyy/mm/dd", '-', "2024-03-05"}};
    for (const auto &b : bicimler) {
        SCOPED_TRACE(b.bicim);
        BicimAyarlari().KisaTarihBicimi = QString::fromLatin1(b.bicim);
        BicimAyarlari().TarihAyraci = QLatin1Char(b.ayrac);
        EXPECT_EQ(model.Metin(0, TMuavinModeli::sTarih), QString::fromLatin1(b.metin));
        EXPECT_EQ(model.Metin(1, TMuavinModeli::sTarih), QString());
        EXPECT_EQ(model.Metin(2, TMuavinModeli::sTarih), QString());
    }
    EXPECT_EQ(model.Deger(0, TMuavinModeli::sTarih).toDate(), QDate(2024, 3, 5));
}

} // namespace
