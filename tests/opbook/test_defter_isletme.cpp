// The operating book's reading screens in the program as main() starts it, over one firm year written through
// the posting service: the subsidiary ledger, the goods analysis, the book summary, the trial balance and the book
// printed to PDF.
#include "common/firma/Araclar.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/IslMizan.h"
#include "opbook/IslMuavin.h"
#include "opbook/IsletmeDefteri.h"
#include "opbook/IsletmeHesapOzeti.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency tl(double d)
{
    return Currency::Ondalikli(d);
}

struct THesap
{
    const char *Kod, *Ad;
    TIslHesapGrubu Grup;
    int GiderTuru;
    double KarHaddi, DonemBasi, DonemBasiMiktar, DonemSonu, DonemSonuMiktar;
};

// 153 carries the goods' margin and stock; 1530 is a purchase account of its own that 153 must not take in.
const THesap kHesaplar[] = {
    {"1", "GİDERLER", ihgGIDERGRUBU, 0, 0, 0, 0, 0, 0},
    {"1 01", "KİRA", ihgGider, 0, 0, 0, 0, 0, 0},
    {"1 02", "AMORTİSMAN", ihgGider, 1, 0, 0, 0, 0, 0},
    {"1 03", "KKEG", ihgGider, 2, 0, 0, 0, 0, 0},
    {"153", "TİCARİ MALLAR", ihgMALGRUBU, 0, 25, 500, 5, 800, 10},
    {"153 01", "MAL ALIŞ", ihgAlis, 0, 0, 0, 0, 0, 0},
    {"153 02", "MAL SATIŞ", ihgSatis, 0, 25, 0, 0, 0, 0},
    {"153 03", "SATIŞTAN İADE", ihgSatisIade, 0, 25, 0, 0, 0, 0},
    {"153 04", "ALIŞTAN İADE", ihgAlisIade, 0, 0, 0, 0, 0, 0},
    {"1530", "DİĞER ALIŞ", ihgAlis, 0, 0, 0, 0, 0, 0},
    {"2", "GELİRLER", ihgGELIRGRUBU, 0, 0, 0, 0, 0, 0},
    {"2 01", "SERBEST MESLEK", ihgGelir, 0, 0, 0, 0, 0, 0},
};

struct TSatir
{
    const char *Hesap;
    double Net, KDV, Stopaj, Kredili, Miktar;
    const char *Evrak;
};

struct TFis
{
    TEntegrasyonFisTipi Tip;
    QDate Tarih;
    std::vector<TSatir> Satirlar;
};

const TFis kFisler[] = {
    {eftGider,
     QDate(2024, 1, 15),
     {{"153 01", 1000, 200, 0, 300, 10, "A-1"}, {"1 01", 500, 100, 100, 0, 0, "K-1"}, {"1 03", 50, 0, 0, 0, 0, "C-1"}}},
    {eftGelir, QDate(2024, 2, 20), {{"153 02", 1250, 250, 0, 0, 6, "S-1"}, {"2 01", 2000, 400, 400, 0, 0, "M-1"}}},
    {eftGider,
     QDate(2024, 3, 10),
     {{"153 01", 400, 80, 0, 0, 4, "A-2"}, {"1 02", 120, 0, 0, 0, 0, "D-1"}, {"1530", 70, 0, 0, 0, 0, "A-3"}}},
    {eftGider, QDate(2024, 4, 10), {{"153 03", 125, 25, 0, 0, 1, "I-1"}}},
    {eftGelir, QDate(2024, 6, 5), {{"153 04", 100, 0, 0, 0, 1, "I-2"}}},
};

QString pdfMetni(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

class IsletmeDefteri : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2024, 'I1', 'İşletme Ticaret', 0, 1)"_s);
        for (const THesap &h : kHesaplar)
            calistir(
                u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, GIDER_TURU, "
                "ORTALAMA_KAR_HADDI, DONEM_BASI_MEVCUDU, DONEM_BASI_MIKTARI, DONEM_SONU_MEVCUDU, "
                "DONEM_SONU_MIKTARI) VALUES (2024, 'I1', '%1', '%2', %3, %4, %5, %6, %7, %8, %9)"_s
                    .arg(QString::fromUtf8(h.Kod), QString::fromUtf8(h.Ad))
                    .arg(int(h.Grup))
                    .arg(h.GiderTuru)
                    .arg(h.KarHaddi)
                    .arg(h.DonemBasi)
                    .arg(h.DonemBasiMiktar)
                    .arg(h.DonemSonu)
                    .arg(h.DonemSonuMiktar));
        int no = 0;
        for (const TFis &f : kFisler) {
            TEntegrasyon e;
            e.FirmaKodu = u"I1"_s;
            e.Yil = 2024;
            e.DefterTipi = edtIsletme;
            e.FisTipi = f.Tip;
            e.EntegreNo = Currency::Tamsayi(++no);
            e.OzelFisKodu = 4;
            e.HataUyarisi = false;
            e.FisTarihi = f.Tarih;
            e.FisAciklamasi = u"FİŞ %1"_s.arg(no);
            for (const TSatir &s : f.Satirlar)
                e.FisMaddeleri
                    .SatirEkle(QString::fromLatin1(s.Hesap), QString(), tl(s.Net), tl(s.KDV), QString(), tl(s.Kredili),
                               tl(s.Stopaj), u"SATIR %1"_s.arg(QString::fromLatin1(s.Evrak)), QString(),
                               QString::fromLatin1(s.Evrak), f.Tarih)
                    .Miktar = s.Miktar;
            ASSERT_TRUE(e.Kaydet()) << e.HataMesaji().toStdString();
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"I1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"I1"_s);
        program->mesajlar.clear();
    }

    template <class T> static T *komut(const char *ad)
    {
        QAction *a = program->Komut(QString::fromLatin1(ad));
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static void aralik(TvxTarihAraligi *a, const QDate &bas, const QDate &bit)
    {
        a->setDonem(tadOzelTarih);
        a->setBaslangic(bas.startOfDay());
        a->setBitis(bit.startOfDay());
    }
};

// The book summary of the fixture year against hand-computed tables: the fiscal kind leaves the expense the law
// does not accept out, the commercial one takes it in; at 31 December the counted stock closes the year, before
// it the margins estimate the stock (1,250 of sales at 25 % cost 1,000, the return of 125 gives back 100).
TEST_F(IsletmeDefteri, TheBookSummaryOfTheYearEqualsTheHandComputedTable)
{
    struct TDurum
    {
        const char *Ad;
        THesapOzetiTipi Tip;
        QDate Bas, Bit;
        std::array<double, ioAlanSayisi> Beklenen;
    };
    const TDurum durumlar[] = {
        {"year, fiscal", hotMali, QDate(2024, 1, 1), QDate(2024, 12, 31), {500,  1470, 100,  1870, 500,  120,
                                                                           2490, 1435, 3925, 2000, 1250, 125,
                                                                           3125, 800,  3925, 0,    3925, 1070,
                                                                           3250, 1970, 300,  1370, 1125, 400}},
        {"year, commercial", hotTicari, QDate(2024, 1, 1), QDate(2024, 12, 31), {500,  1470, 100,  1870, 550,  120,
                                                                                 2540, 1385, 3925, 2000, 1250, 125,
                                                                                 3125, 800,  3925, 0,    3925, 1070,
                                                                                 3250, 2020, 300,  1370, 1125, 400}},
        {"zero dates are the year", hotMali, QDate(), QDate(), {500,  1470, 100,  1870, 500,  120,  2490, 1435,
                                                                3925, 2000, 1250, 125,  3125, 800,  3925, 0,
                                                                3925, 1070, 3250, 1970, 300,  1370, 1125, 400}},
        {"first half: estimated stock", hotMali, QDate(2024, 1, 1), QDate(2024, 6, 30), {500,  1470, 100,  1870, 500,
                                                                                         120,  2490, 1605, 4095, 2000,
                                                                                         1250, 125,  3125, 970,  4095,
                                                                                         0,    4095, 900,  3250, 1970,
                                                                                         300,  1370, 1125, 400}},
        {"first quarter", hotMali, QDate(2024, 1, 1), QDate(2024, 3, 31), {500,  1470, 0,    1970, 500,  120,
                                                                           2590, 1630, 4220, 2000, 1250, 0,
                                                                           3250, 970,  4220, 0,    4220, 1000,
                                                                           3250, 1970, 300,  1470, 1250, 400}},
        {"January: a loss", hotMali, QDate(2024, 1, 1), QDate(2024, 1, 31), {500,  1000, 0, 1500, 500, 0,    2000, 0,
                                                                             2000, 0,    0, 0,    0,   1500, 1500, 500,
                                                                             2000, 0,    0, 1500, 300, 1000, 0,    0}},
    };
    for (const TDurum &d : durumlar) {
        TIsletmeOzetTutarlari ozet;
        QString hata;
        // the end date comes first
        ASSERT_TRUE(IsletmeHesapOzetiHazirla(u"I1"_s, 2024, d.Tip, ozet, d.Bit, d.Bas, &hata))
            << d.Ad << " " << hata.toStdString();
        for (int i = 0; i < ioAlanSayisi; ++i)
            EXPECT_EQ(ozet[size_t(i)], tl(d.Beklenen[size_t(i)]))
                << d.Ad << ": " << IsletmeOzetAlanAdi(i).toStdString() << " " << ozet[size_t(i)].Ondalik();
        // both sides of the summary balance
        EXPECT_EQ(ozet[ioGiderToplam], ozet[ioGelirToplam]) << d.Ad;
    }

    // the empty firm code and year -1 are the current firm and working year
    TIsletmeOzetTutarlari gecerli, acik;
    ASSERT_TRUE(IsletmeHesapOzetiHazirla(QString(), -1, hotMali, gecerli, QDate(2024, 12, 31), QDate(2024, 1, 1)));
    ASSERT_TRUE(IsletmeHesapOzetiHazirla(u"I1"_s, 2024, hotMali, acik, QDate(2024, 12, 31), QDate(2024, 1, 1)));
    EXPECT_EQ(gecerli, acik);
}

TEST_F(IsletmeDefteri, TheBookSummaryRefusesAReversedRangeAndNoFirm)
{
    const struct
    {
        const char *Ad, *Firma;
        qint32 Yil;
        QDate Bas, Bit;
        const char *Mesaj;
    } durumlar[] = {
        {"reversed", "I1", 2024, QDate(2024, 6, 1), QDate(2024, 5, 31),
         "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"no year", "I1", 0, QDate(), QDate(), "Henüz firma seçilmemiş."},
    };
    for (const auto &d : durumlar) {
        TIsletmeOzetTutarlari ozet;
        ozet.fill(tl(1));
        QString hata;
        EXPECT_FALSE(IsletmeHesapOzetiHazirla(QString::fromLatin1(d.Firma), d.Yil, hotMali, ozet, d.Bit, d.Bas, &hata))
            << d.Ad;
        EXPECT_EQ(hata, QString::fromUtf8(d.Mesaj)) << d.Ad;
        for (const Currency &c : ozet)
            EXPECT_EQ(c, Currency()) << d.Ad;
    }

    // the screen says so and shows nothing
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 6, 1), QDate(2024, 5, 31));
    EXPECT_FALSE(e->OzetHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), 0);
}

// The summary screen reached through its command computes the current firm's summary through its operation.
TEST_F(IsletmeDefteri, TheSummaryScreenShowsTheTwentyFourValues)
{
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 12, 31));
    e->cbTip->setCurrentIndex(int(hotTicari));
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdListe->rowCount(), int(ioAlanSayisi));
    EXPECT_EQ(e->mdListe->item(ioKar, 0)->text(), u"KAR"_s);
    EXPECT_EQ(e->mdListe->item(ioKar, 1)->text(), u"1.385,00"_s);
    EXPECT_EQ(e->mdListe->item(ioGiderler, 1)->text(), u"550,00"_s);
    EXPECT_EQ(e->mdListe->item(ioZarar, 1)->text(), QString());
}

// The goods analysis of 153: its sub-accounts written with a blank count, 1530 does not; the year's end takes the
// counted closing stock, an earlier end the computed one; an account the chart lacks gives zeros.
TEST_F(IsletmeDefteri, TheGoodsAnalysisGivesTheCostByTheMargin)
{
    struct TDurum
    {
        const char *Ad, *Kod;
        QDate Bas, Bit;
        std::array<double, maAlanSayisi> Beklenen;
    };
    const TDurum durumlar[] = {
        {"153 to 30 November", "153", QDate(2024, 1, 1), QDate(2024, 11, 30), {500,  5,    1400, 14,  280, 100, 1,  0,
                                                                               1250, 6,    250,  125, 1,   25,  13, 5,
                                                                               1300, 1125, 900,  225, 0,   13,  900}},
        {"153 to 31 December: the count",
         "153",
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {500, 5, 1400, 14, 280, 100, 1, 0, 1250, 6, 250, 125, 1, 25, 13, 5, 1300, 1125, 900, 225, 0, 10, 800}},
        {"153 in February: sales only", "153", QDate(2024, 2, 1), QDate(2024, 2, 29), {500,  5,   0,    0,  0,   0,
                                                                                       0,    0,   1250, 6,  250, 0,
                                                                                       0,    0,   0,    6,  0,   1250,
                                                                                       1000, 250, 0,    -1, -500}},
        {"1530 alone", "1530", QDate(), QDate(), {0, 0, 70, 0, 0,  0, 0, 0, 0, 0, 0, 0,
                                                  0, 0, 0,  0, 70, 0, 0, 0, 0, 0, 70}},
        {"missing account", "999", QDate(), QDate(), {}},
        // a sub-account takes its own lines only, with the margin and stock of its first part
        {"153 02 alone", "153 02", QDate(2024, 1, 1), QDate(2024, 11, 30), {500,  5,    0,    0,   0, 0,  0,   0,
                                                                            1250, 6,    250,  0,   0, 0,  0,   6,
                                                                            0,    1250, 1000, 250, 0, -1, -500}},
    };
    for (const TDurum &d : durumlar) {
        TMalHesabiAnalizi a;
        QString hata;
        ASSERT_TRUE(
            IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, QString::fromLatin1(d.Kod), d.Bas, d.Bit, nullptr, a, &hata))
            << d.Ad << hata.toStdString();
        for (int i = 0; i < maAlanSayisi; ++i)
            EXPECT_DOUBLE_EQ(a[size_t(i)], d.Beklenen[size_t(i)]) << d.Ad << ": " << MalAnalizAlanAdi(i).toStdString();
    }

    // a chart the caller prepared is used as it is
    TIsletmeHesapPlani plan;
    plan.Hazirla(ihaTumAlanlar, u"I1"_s, 2024);
    TMalHesabiAnalizi kendi, hazir;
    ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(), QDate(), nullptr, kendi));
    ASSERT_TRUE(IsletmeHesapAnaliziHazirla(u"I1"_s, 2024, u"153"_s, QDate(), QDate(), &plan, hazir));
    EXPECT_EQ(kendi, hazir);
    EXPECT_EQ(plan.Count(), int(std::size(kHesaplar)));

    auto *e = komut<TIsletme_HesapAnalizi>("actIsletme_HesapAnalizi");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 11, 30));
    e->edHesapKodu->setText(u"153"_s);
    ASSERT_TRUE(e->AnalizHazirla());
    EXPECT_EQ(e->mdListe->item(maSatilanMalMaliyeti, 1)->text(), u"900,00"_s);
    EXPECT_EQ(e->mdListe->item(maBrutKar, 1)->text(), u"225,00"_s);
    aralik(e->aTarihAraligi, QDate(2024, 12, 1), QDate(2024, 1, 1));
    EXPECT_FALSE(e->AnalizHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
}

struct TBeklenenMuavin
{
    const char *Hesap, *Tarih, *Evrak, *Tutar, *KDV, *Stopaj, *Toplam, *Bakiye;
};

// The subsidiary ledger against a hand-computed table: the amount carried from before the start, then every line
// with the running total.
TEST_F(IsletmeDefteri, TheSubsidiaryLedgerCarriesTheBalanceAndRunsItThroughTheLines)
{
    struct TDurum
    {
        const char *Ad, *Kod1, *Kod2;
        QDate Bas, Bit;
        std::vector<TBeklenenMuavin> Satirlar;
    };
    const TDurum durumlar[] = {
        {"purchases from February",
         "153 01",
         "153 01",
         QDate(2024, 2, 1),
         QDate(2024, 12, 31),
         {{"153 01", "01.02.2024", "DEVİR", "1.000,00", "200,00", "", "1.200,00", "1.000,00"},
          {"153 01", "10.03.2024", "A-2", "400,00", "80,00", "", "480,00", "1.400,00"}}},
        {"the expenses from February",
         "1 01",
         "1 03",
         QDate(2024, 2, 1),
         QDate(2024, 12, 31),
         {{"1 01", "01.02.2024", "DEVİR", "500,00", "100,00", "100,00", "500,00", "500,00"},
          {"1 02", "10.03.2024", "D-1", "120,00", "", "", "120,00", "120,00"},
          {"1 03", "01.02.2024", "DEVİR", "50,00", "", "", "50,00", "50,00"}}},
        {"whole year of the income",
         "2 01",
         "2 01",
         QDate(2024, 1, 1),
         QDate(2024, 12, 31),
         {{"2 01", "20.02.2024", "M-1", "2.000,00", "400,00", "400,00", "2.000,00", "2.000,00"}}},
    };
    auto *e = komut<tIslMuavin>("actIsletme_MuavinDefter");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(IsletmeMuavinFormu(), e);
    for (const TDurum &d : durumlar) {
        aralik(e->aTarihAraligi, d.Bas, d.Bit);
        e->aHesapKodu1->setText(QString::fromLatin1(d.Kod1));
        e->aHesapKodu2->setText(QString::fromLatin1(d.Kod2));
        e->VelnaForm1->Islemler()->Hazirla->Baslat();
        ASSERT_EQ(e->mdListe->rowCount(), int(d.Satirlar.size())) << d.Ad << mesajlar().toStdString();
        for (int r = 0; r < int(d.Satirlar.size()); ++r) {
            const TBeklenenMuavin &b = d.Satirlar[size_t(r)];
            const auto hucre = [&](int c) { return e->mdListe->item(r, c)->text(); };
            EXPECT_EQ(hucre(tIslMuavin::sHesapKodu), QString::fromUtf8(b.Hesap)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sTarih), QString::fromUtf8(b.Tarih)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sEvrakNo), QString::fromUtf8(b.Evrak)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sTutar), QString::fromUtf8(b.Tutar)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sKDV), QString::fromUtf8(b.KDV)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sStopaj), QString::fromUtf8(b.Stopaj)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sToplam), QString::fromUtf8(b.Toplam)) << d.Ad << r;
            EXPECT_EQ(hucre(tIslMuavin::sBakiye), QString::fromUtf8(b.Bakiye)) << d.Ad << r;
        }
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // the ledger prints what it shows
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_GE(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << mesajlar().toStdString();
    if (Rapor::OnizlemeSekmesiniKapat)
        Rapor::OnizlemeSekmesiniKapat();
    Rapor::AktifRaporAl()->Clear();

    // bad filters keep the rows shown
    const int onceki = e->mdListe->rowCount();
    const struct
    {
        const char *Kod1, *Kod2;
        QDate Bas, Bit;
        const char *Mesaj;
    } hatalar[] = {
        {"", "", QDate(2024, 5, 1), QDate(2024, 4, 1), "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {"2", "1", QDate(2024, 1, 1), QDate(2024, 12, 31), "Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."},
    };
    for (const auto &h : hatalar) {
        program->mesajlar.clear();
        aralik(e->aTarihAraligi, h.Bas, h.Bit);
        e->aHesapKodu1->setText(QString::fromLatin1(h.Kod1));
        e->aHesapKodu2->setText(QString::fromLatin1(h.Kod2));
        EXPECT_FALSE(e->Liste());
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(h.Mesaj)});
        EXPECT_EQ(e->mdListe->rowCount(), onceki);
    }
}

// The trial balance: every account's totals over the range, a group account the sum of the accounts it begins.
TEST_F(IsletmeDefteri, TheTrialBalanceTotalsTheAccountsAndTheirGroups)
{
    auto *e = komut<TIsletme_Mizan>("actIsletme_Mizan");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const struct
    {
        const char *Kod;
        double Tutar, KDV, Stopaj, Kredili;
    } beklenen[] = {
        {"1", 670, 100, 100, 0},    {"1 01", 500, 100, 100, 0},    {"1 02", 120, 0, 0, 0},      {"1 03", 50, 0, 0, 0},
        {"153", 2650, 530, 0, 300}, {"153 01", 1400, 280, 0, 300}, {"153 02", 1250, 250, 0, 0}, {"1530", 70, 0, 0, 0},
        {"2", 2000, 400, 400, 0},   {"2 01", 2000, 400, 400, 0},
    };
    ASSERT_EQ(e->Satirlar.size(), std::size(beklenen));
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const TIslMizanSatiri &s = e->Satirlar[i];
        EXPECT_EQ(s.HesapKodu, QString::fromLatin1(beklenen[i].Kod)) << i;
        EXPECT_EQ(s.Tutar, tl(beklenen[i].Tutar)) << beklenen[i].Kod;
        EXPECT_EQ(s.KDV, tl(beklenen[i].KDV)) << beklenen[i].Kod;
        EXPECT_EQ(s.Stopaj, tl(beklenen[i].Stopaj)) << beklenen[i].Kod;
        EXPECT_EQ(s.Kredili, tl(beklenen[i].Kredili)) << beklenen[i].Kod;
    }
    EXPECT_EQ(e->mdListe->rowCount(), int(std::size(beklenen)));
    // the accounts without a line in the range come with the box
    e->cbSifirBakiyeler->setChecked(true);
    ASSERT_TRUE(e->Liste());
    EXPECT_EQ(e->Satirlar.size(), std::size(kHesaplar));
    aralik(e->aTarihAraligi, QDate(2024, 3, 1), QDate(2024, 2, 1));
    EXPECT_FALSE(e->Liste());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->Satirlar.size(), std::size(kHesaplar));
}

// The book printed to PDF through its screen: the expense pages carry their totals, the income side follows, the
// summary page closes with the profit; read back with pdftotext.
TEST_F(IsletmeDefteri, TheBookPrintsItsSidesAndItsSummaryToPdf)
{
    auto *e = komut<TIsletme_IsletmeDefteri>("actIsletme_IsletmeDefteri");
    ASSERT_NE(e, nullptr);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"isletme.pdf"_s);
    e->edBaslangic->setDate(QDate(2024, 1, 1));
    e->edBitis->setDate(QDate(2024, 12, 31));
    e->edDosya_NM->setText(dosya);
    ASSERT_TRUE(e->PdfKaydet()) << mesajlar().toStdString();
    ASSERT_NE(e->Defter(), nullptr);
    EXPECT_EQ(e->Defter()->Sayfalar.size(), 3u);
    const QString metin = pdfMetni(dosya);
    ASSERT_FALSE(metin.isEmpty());
    const QStringList sayfalar = metin.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(sayfalar.size(), 3);
    EXPECT_TRUE(sayfalar[0].contains(u"İşletme Defteri - Gider"_s));
    EXPECT_TRUE(sayfalar[0].contains(u"A-1"_s));
    EXPECT_FALSE(sayfalar[0].contains(u"M-1"_s));
    EXPECT_TRUE(sayfalar[0].contains(u"2.265,00"_s)) << sayfalar[0].toStdString();
    EXPECT_TRUE(sayfalar[0].contains(u"405,00"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"İşletme Defteri - Gelir"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"M-1"_s));
    EXPECT_TRUE(sayfalar[1].contains(u"3.350,00"_s)) << sayfalar[1].toStdString();
    EXPECT_TRUE(sayfalar[2].contains(u"İşletme Hesap Özeti"_s));
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"KAR\\s+1\\.435,00"_s))) << sayfalar[2].toStdString();
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"Dönem Sonu Emtia Mevcudu\\s+800,00"_s)));

    // pages break with the totals carried
    TIsletmeDefteriSecenekleri s;
    s.FirmaKodu = u"I1"_s;
    s.Yil = 2024;
    s.SayfaSatirSayisi = 2;
    Rapor::THazirRapor kucuk;
    ASSERT_TRUE(IsletmeDefteriHazirla(s, kucuk));
    // seven expense lines on four pages, three income lines on two, the summary
    EXPECT_EQ(kucuk.Sayfalar.size(), 7u);
    const auto sayfaMetni = [](const Rapor::THazirSayfa &p) {
        QStringList m;
        for (const auto &n : p.Nesneler)
            m << n.Metin;
        return m;
    };
    EXPECT_TRUE(sayfaMetni(kucuk.Sayfalar[1]).contains(u"Önceki Sayfadan Nakli Yekün"_s));
    EXPECT_TRUE(sayfaMetni(kucuk.Sayfalar[0]).contains(u"Nakli Yekün"_s));

    // a reversed range and no firm are refused
    program->mesajlar.clear();
    e->edBaslangic->setDate(QDate(2024, 6, 1));
    e->edBitis->setDate(QDate(2024, 5, 1));
    EXPECT_FALSE(e->DefterHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->Defter(), nullptr);
    s.FirmaKodu.clear();
    QString hata;
    EXPECT_FALSE(IsletmeDefteriHazirla(s, kucuk, &hata));
    EXPECT_EQ(hata, u"Defter için firma ve çalışma yılı seçilmelidir."_s);
}

// With no firm chosen every reading of the current firm says so and gives nothing.
TEST_F(IsletmeDefteri, WithoutAFirmEveryReadingSaysSo)
{
    const QString onceki = Firma.GercekKod;
    Firma.GercekKod.clear();
    const QString beklenen = u"Henüz firma seçilmemiş."_s;
    QString hata;
    std::vector<TIslMuavinSatiri> muavin;
    EXPECT_FALSE(IsletmeMuavinSatirlari(QString(), QString(), QDate(), QDate(), muavin, &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    std::vector<TIslMizanSatiri> mizan;
    EXPECT_FALSE(IsletmeMizanSatirlari(QDate(), QDate(), false, mizan, &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    TIsletmeOzetTutarlari ozet;
    EXPECT_FALSE(IsletmeHesapOzetiHazirla(QString(), 2024, hotMali, ozet, QDate(), QDate(), &hata));
    EXPECT_EQ(hata, beklenen);
    hata.clear();
    TMalHesabiAnalizi analiz;
    EXPECT_FALSE(IsletmeHesapAnaliziHazirla(QString(), 2024, u"153"_s, QDate(), QDate(), nullptr, analiz, &hata));
    EXPECT_EQ(hata, beklenen);
    Firma.GercekKod = onceki;
    EXPECT_TRUE(muavin.empty());
    EXPECT_TRUE(mizan.empty());
}

// The withholdings on the self-employment receipts over the book the posting service wrote: one entry per payer
// of the income lines with withholding, in its month.
TEST_F(IsletmeDefteri, TheWithholdingListGroupsTheReceiptsByPayer)
{
    QList<TSMMKesintisi> liste;
    SMMKesintileriniAl(u"I1"_s, false, liste, QDate(2024, 1, 1), QDate(2024, 12, 31));
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].Adet, 1);
    EXPECT_EQ(liste[0].Tutar, tl(2000));
    EXPECT_EQ(liste[0].Stopaj, tl(400));
    EXPECT_EQ(liste[0].Subat, tl(2000));
    EXPECT_EQ(liste[0].Unvani, u"SATIR M-1"_s);
    SMMKesintileriniAl(u"I1"_s, false, liste, QDate(2024, 3, 1), QDate(2024, 12, 31));
    EXPECT_TRUE(liste.isEmpty());
}

} // namespace
