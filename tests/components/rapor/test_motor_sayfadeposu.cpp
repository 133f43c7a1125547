// The pages of a long book kept in a file and read back as they are shown: every property of every object comes
// back, a picture of many pages is one, and the store starts again empty under a new title.

#include "components/rapor/SayfaDeposu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace Rapor;

namespace {

THazirSayfa sayfa(int no, const QSharedPointer<const QImage> &logo)
{
    THazirSayfa s;
    s.Genislik = 297;
    s.Yukseklik = 210;
    s.Yatay = true;
    THazirNesne metin;
    metin.Alan = QRectF(10.5, 20.25, 80, 6);
    metin.Metin = u"Sayfa %1 / İşçi ĞÜŞ"_s.arg(no);
    metin.YaziTipi.Ad = u"DejaVu Serif"_s;
    metin.YaziTipi.Boyut = 8.5;
    metin.YaziTipi.Kalin = true;
    metin.YaziTipi.AltiCizili = true;
    metin.YaziTipi.Renk = QColor(10, 20, 30);
    metin.Yatay = TYatayHizalama::Sag;
    metin.Dikey = TDikeyHizalama::Alt;
    metin.Cerceve.Sol = metin.Cerceve.Alt = true;
    metin.Cerceve.Kalinlik = 0.5;
    metin.Cerceve.Renk = Qt::red;
    metin.Zemin = QColor(200, 200, 200);
    metin.KelimeKaydir = false;
    s.Nesneler.push_back(metin);
    THazirNesne cizgi;
    cizgi.Tur = TNesneTuru::Cizgi;
    cizgi.Alan = QRectF(0, 30, 200, 0);
    s.Nesneler.push_back(cizgi);
    THazirNesne resim;
    resim.Tur = TNesneTuru::Resim;
    resim.Resim = logo;
    resim.Orantili = false;
    s.Nesneler.push_back(resim);
    return s;
}

void ayni(const THazirSayfa &a, const THazirSayfa &b)
{
    EXPECT_EQ(a.Genislik, b.Genislik);
    EXPECT_EQ(a.Yukseklik, b.Yukseklik);
    EXPECT_EQ(a.Yatay, b.Yatay);
    ASSERT_EQ(a.Nesneler.size(), b.Nesneler.size());
    for (size_t i = 0; i < a.Nesneler.size(); ++i) {
        const THazirNesne &x = a.Nesneler[i], &y = b.Nesneler[i];
        EXPECT_EQ(x.Tur, y.Tur);
        EXPECT_EQ(x.Alan, y.Alan);
        EXPECT_EQ(x.Metin, y.Metin);
        EXPECT_EQ(x.YaziTipi.Ad, y.YaziTipi.Ad);
        EXPECT_EQ(x.YaziTipi.Boyut, y.YaziTipi.Boyut);
        EXPECT_EQ(x.YaziTipi.Kalin, y.YaziTipi.Kalin);
        EXPECT_EQ(x.YaziTipi.Italik, y.YaziTipi.Italik);
        EXPECT_EQ(x.YaziTipi.AltiCizili, y.YaziTipi.AltiCizili);
        EXPECT_EQ(x.YaziTipi.Renk, y.YaziTipi.Renk);
        EXPECT_EQ(x.Yatay, y.Yatay);
        EXPECT_EQ(x.Dikey, y.Dikey);
        EXPECT_EQ(x.Cerceve.Sol, y.Cerceve.Sol);
        EXPECT_EQ(x.Cerceve.Ust, y.Cerceve.Ust);
        EXPECT_EQ(x.Cerceve.Sag, y.Cerceve.Sag);
        EXPECT_EQ(x.Cerceve.Alt, y.Cerceve.Alt);
        EXPECT_EQ(x.Cerceve.Kalinlik, y.Cerceve.Kalinlik);
        EXPECT_EQ(x.Cerceve.Renk, y.Cerceve.Renk);
        EXPECT_EQ(x.Zemin, y.Zemin);
        EXPECT_EQ(x.KelimeKaydir, y.KelimeKaydir);
        EXPECT_EQ(bool(x.Resim), bool(y.Resim));
        if (x.Resim && y.Resim) {
            EXPECT_EQ(*x.Resim, *y.Resim);
        }
        EXPECT_EQ(x.Orantili, y.Orantili);
    }
}

} // namespace

TEST(SayfaDeposu, EveryPageComesBackAsItWasWrittenInAnyOrder)
{
    QImage resim(4, 3, QImage::Format_RGB32);
    resim.fill(Qt::blue);
    const auto logo = QSharedPointer<const QImage>::create(resim);
    TSayfaDeposu depo;
    depo.Baslat(u"KEBİR DEFTERİ"_s);
    // more pages than are kept read back, so that going back reads the file again
    const int n = 40;
    for (int i = 1; i <= n; ++i)
        ASSERT_TRUE(depo.SayfaEkle(sayfa(i, logo)));
    EXPECT_EQ(depo.SayfaSayisi(), n);
    EXPECT_EQ(depo.Baslik(), u"KEBİR DEFTERİ"_s);
    EXPECT_TRUE(depo.Hata().isEmpty());
    for (int i : {n - 1, 0, 17, 0, n - 1, 5}) {
        SCOPED_TRACE(i);
        const auto s = depo.Sayfa(i);
        ASSERT_NE(s, nullptr);
        ayni(*s, sayfa(i + 1, logo));
    }
    // the picture is kept once for every page that shows it
    EXPECT_EQ(depo.Sayfa(3)->Nesneler[2].Resim.get(), depo.Sayfa(30)->Nesneler[2].Resim.get());
    EXPECT_EQ(depo.Sayfa(-1), nullptr);
    EXPECT_EQ(depo.Sayfa(n), nullptr);

    // a page held stays whole while others are read
    const auto tutulan = depo.Sayfa(2);
    for (int i = 0; i < n; ++i)
        depo.Sayfa(i);
    ayni(*tutulan, sayfa(3, logo));

    depo.Baslat(u"YEVMİYE DEFTERİ"_s);
    EXPECT_EQ(depo.SayfaSayisi(), 0);
    EXPECT_EQ(depo.Sayfa(0), nullptr);
    ASSERT_TRUE(depo.SayfaEkle(sayfa(7, {})));
    ASSERT_EQ(depo.SayfaSayisi(), 1);
    ayni(*depo.Sayfa(0), sayfa(7, {}));
}

TEST(SayfaDeposu, APreparedReportIsReadInPlace)
{
    THazirRapor r;
    r.Sayfalar.push_back(sayfa(1, {}));
    r.Sayfalar.push_back(sayfa(2, {}));
    const TRaporSayfalari k(r);
    ASSERT_EQ(k.SayfaSayisi(), 2);
    EXPECT_EQ(k.Sayfa(1).get(), &r.Sayfalar[1]);
    EXPECT_EQ(k.Sayfa(2), nullptr);
}
