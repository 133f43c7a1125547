// The shipped bindings in the engine: the units load with the counts their tables give, and a fully filled
// provisional income-tax declaration of every version is read, written, validated and written again unchanged.
#include "DoluBelge.h"

#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// The bytes as a file, so the document reads them in their own encoding.
QString dosyaYaz(const QTemporaryDir &klasor, const QString &ad, const QByteArray &baytlar)
{
    const QString yol = klasor.filePath(ad);
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(baytlar);
    return yol;
}
} // namespace

TEST(GeciciVergiBaglamasi, BirimlerTablolarinSayilariylaYuklenir)
{
    const auto ebyn = TBildirimKatalogu::Genel().Yukle(u"EBYN"_s);
    ASSERT_TRUE(ebyn);
    EXPECT_EQ(ebyn->BasitTipSayisi(), 49);
    EXPECT_EQ(ebyn->KarmasikTipSayisi(), 5);
    EXPECT_EQ(ebyn->KayitSayisi(), 32);
    const auto gg = TBildirimKatalogu::Genel().Yukle(u"GGECICI_1"_s);
    ASSERT_TRUE(gg);
    EXPECT_EQ(gg->SurumSayisi(), 15);
    EXPECT_EQ(gg->BasitTipSayisi(), 2);
    EXPECT_EQ(gg->KarmasikTipSayisi(), 22);
    EXPECT_EQ(gg->ListeTipiSayisi(), 14);
    // the document's root element is the 159th registration
    EXPECT_EQ(gg->KayitSayisi() + 1, 159);
}

TEST(GeciciVergiBaglamasi, DoluBelgeHerSurumdeGecerliVeAyniYazilir)
{
    const TDoluBelge dolu;
    ASSERT_TRUE(dolu.Hazir());
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    for (int surum = 1; surum <= 15; ++surum) {
        SCOPED_TRACE(surum);
        const QString sema = u"GGECICI_%1"_s.arg(surum);
        auto belge = TVelnaXML::Olustur(u"GGECICI_1"_s);
        belge->SetXSDSemasi(sema);
        ASSERT_TRUE(belge->AcDosya(dosyaYaz(klasor, sema + u"_dolu.xml"_s, dolu.Yaz("GGECICI_1", surum))));
        const QByteArray ilk = belge->KaydetBaytlar();
        EXPECT_TRUE(belge->SemaKontrol(QStringLiteral(PELORIN_TEST_VERI "/xsd")).isEmpty())
            << belge->SemaDurumuMetni().toStdString();
        EXPECT_EQ(belge->SemaDurumu(), TSemaDurumu::Gecerli);

        auto ikinci = TVelnaXML::Olustur(u"GGECICI_1"_s);
        ikinci->SetXSDSemasi(sema);
        ASSERT_TRUE(ikinci->AcDosya(dosyaYaz(klasor, sema + u"_motor.xml"_s, ilk)));
        EXPECT_EQ(ikinci->KaydetBaytlar(), ilk);
    }
}
