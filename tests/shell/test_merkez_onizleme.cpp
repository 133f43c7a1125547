#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "components/ribbon/Backstage.h"
#include "shell/Baslangic.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The preview is heavy and most sessions print late or never: the start binds its hooks and names its page, and
// the preview is built there the first time it is asked for, by a caller or by the print tab being shown.
TEST(MerkezOnizleme, ThePreviewIsBuiltWhenFirstAskedFor)
{
    TMerkez m;
    m.OturumOnaylandi = true; // no login form in this window
    OnizlemeKancalariniBagla(m);
    BaskiOnIzlemeyiOlustur();
    EXPECT_TRUE(m.Servisler.OnizlemeYazdirKancasi);
    EXPECT_TRUE(Rapor::OnizlemeServisleri().OnizlemeSekmesiniGoster);
    EXPECT_FALSE(Rapor::BaskiOnIzlemeOlusturuldu());
    EXPECT_EQ(m.ritabYazdir->findChild<Rapor::TBaskiOnIzleme *>(), nullptr);
    Rapor::TBaskiOnIzleme *o = Rapor::BaskiOnIzleme();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(m.ritabYazdir->isAncestorOf(o));
    EXPECT_EQ(Rapor::BaskiOnIzleme(), o);
    EXPECT_EQ(m.ritabYazdir->findChildren<Rapor::TBaskiOnIzleme *>().size(), 1);

    Rapor::OnizlemeAlaniAta(nullptr);
    BaskiOnIzlemeyiOlustur();
    EXPECT_FALSE(Rapor::BaskiOnIzlemeOlusturuldu());
    m.UygulamaMenusu->SekmeGorunurAta(m.UygulamaMenusu->SekmeAdi(m.ritabYazdir), true);
    ASSERT_TRUE(m.UygulamaMenusu->AktifSayfaAta(m.ritabYazdir));
    EXPECT_TRUE(Rapor::BaskiOnIzlemeOlusturuldu());
    EXPECT_NE(m.ritabYazdir->findChild<Rapor::TBaskiOnIzleme *>(), nullptr);
    Rapor::OnizlemeAlaniAta(nullptr);
}

// The program-wide preview lives in the backstage print tab: a print request opens that tab, "Yazdır" then
// prints from the preview and closes the backstage, which hides the tab again.
TEST(MerkezOnizleme, ThePreviewLivesInTheBackstagePrintTab)
{
    TMerkez m;
    m.OturumOnaylandi = true; // no login form in this window
    OnizlemeKancalariniBagla(m);
    BaskiOnIzlemeyiOlustur();
    ASSERT_NE(Rapor::BaskiOnIzleme(), nullptr);
    EXPECT_TRUE(m.ritabYazdir->isAncestorOf(Rapor::BaskiOnIzleme()));
    ASSERT_TRUE(m.Servisler.OnizlemeYazdirKancasi);
    m.resize(1280, 860);
    m.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    EXPECT_FALSE(m.UygulamaMenusuAcik());

    QStandardItemModel model(200, 3);
    model.setHorizontalHeaderLabels({u"Hesap Kodu"_s, u"Hesap Adı"_s, u"Bakiye"_s});
    for (int i = 0; i < 200; ++i) {
        model.setItem(i, 0, new QStandardItem(u"120.%1"_s.arg(i + 1, 3, 10, QChar(u'0'))));
        model.setItem(i, 1, new QStandardItem(u"Alıcı %1"_s.arg(i + 1)));
        model.setItem(i, 2, new QStandardItem(u"%1,00"_s.arg((i + 1) * 125)));
    }
    QTableView tablo;
    tablo.setModel(&model);
    ASSERT_TRUE(Rapor::RaporuYazdir(nullptr, Rapor::rptProgram, {}, u"Hesap Listesi"_s, &tablo));
    EXPECT_TRUE(m.UygulamaMenusuAcik());
    EXPECT_EQ(m.UygulamaMenusu->AktifSayfa(), m.ritabYazdir);
    EXPECT_GT(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u);

    QCoreApplication::processEvents();
    // the picture of the README, when a path is given
    if (const QString yol = qEnvironmentVariable("PELORIN_ONIZLEME_GORUNTUSU"); !yol.isEmpty()) {
        EXPECT_TRUE(m.grab().save(yol));
    }

    // "Yazdır" prints the prepared pages (this machine has no printer: the report's print step stands in for it)
    // and closes the backstage, which hides the print tab again
    int basilanSayfa = 0;
    Rapor::AktifRaporAl()->YazdirmaIslemi = [&](const Rapor::THazirRapor &r, const Rapor::TYazdirmaSecenekleri &) {
        basilanSayfa = int(r.Sayfalar.size());
        return true;
    };
    m.Servisler.OnizlemeYazdirKancasi();
    EXPECT_EQ(basilanSayfa, int(Rapor::AktifRaporAl()->Hazir().Sayfalar.size()));
    EXPECT_FALSE(m.UygulamaMenusuAcik());
    EXPECT_FALSE(m.UygulamaMenusu->SekmeGorunur(m.UygulamaMenusu->SekmeAdi(m.ritabYazdir)));
    Rapor::AktifRaporAl()->YazdirmaIslemi = nullptr;
    Rapor::OnizlemeAlaniAta(nullptr);
}
