#include "components/kontroller/GridIcerik.h"
#include "components/kontroller/Kod1254.h"

#include "common/Cevirmeler_Tarih.h"
#include "framework/DegerYordamlari.h"
#include "framework/arayuz/Servisler.h"
#include "tests/components/kontroller/GridTestOrnegi.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A second view of columns named in another case, one column fewer.
struct TIkiKolonluGrid
{
    TGridGorunumu model;
    QTableView view;
    TIkiKolonluGrid()
    {
        view.setObjectName(u"gv"_s);
        for (const auto &[ad, tip] : {std::pair{u"GVSAYI"_s, u"Integer"_s}, {u"gvadi"_s, u"String"_s}}) {
            TGridSutunu s;
            s.Ad = ad;
            s.DegerTipi = tip;
            model.SutunEkle(s);
        }
        GridGorunumunuBagla(&view, &model);
    }
};

QByteArray kaydet(QAbstractItemView *v, const QStringList *ek = nullptr)
{
    QBuffer b;
    b.open(QIODevice::ReadWrite);
    b.write("eski içerik, daha uzun olan bir metin");
    EXPECT_TRUE(Grid_DuzeniKaydet(v, &b, ek));
    EXPECT_EQ(b.pos(), 0);
    return b.data();
}

bool yukle(QAbstractItemView *v, const QByteArray &veri, QStringList *ek = nullptr)
{
    QBuffer b;
    b.setData(veri);
    b.open(QIODevice::ReadOnly);
    return Grid_DuzeniYukle(v, &b, ek);
}

void secimYap(QTableView &v, const QList<int> &satirlar)
{
    v.selectionModel()->clearSelection();
    for (int r : satirlar)
        v.selectionModel()->select(v.model()->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

} // namespace

TEST(Kod1254, TurkceHarflerVeAtanmamisBaytlar)
{
    const QString metin = u"ĞÜŞİÖÇ ğüşıöç €™"_s;
    const QByteArray veri = Kod1254Kodla(metin);
    EXPECT_EQ(veri, QByteArray("\xD0\xDC\xDE\xDD\xD6\xC7 \xF0\xFC\xFE\xFD\xF6\xE7 \x80\x99"));
    EXPECT_EQ(Kod1254Coz(veri), metin);
    // 0x8E has no character in the Turkish page (Ž is Windows-1252's): it reads as U+008E and back
    EXPECT_EQ(Kod1254Coz("\x8E\x9E"), QString(QChar(0x8E)) + QChar(0x9E));
    EXPECT_EQ(Kod1254Kodla(QString(QChar(0x8E))), QByteArray("\x8E"));
    bool kayip = false;
    EXPECT_EQ(Kod1254Kodla(u"Žд"_s, &kayip), QByteArray("??"));
    EXPECT_TRUE(kayip);
    for (int b = 0; b < 256; ++b) {
        const QByteArray tek(1, char(b));
        EXPECT_EQ(Kod1254Kodla(Kod1254Coz(tek)), tek) << b;
    }
}

TEST(Kod1254, SatirDegeriKacislari)
{
    struct
    {
        QString metin, kacisli;
        bool kodSayfasi;
    } const durumlar[] = {
        {u"Sıradan metin 1.234,50"_s, u"Sıradan metin 1.234,50"_s, true},
        {u"iki\r\nsatır"_s, u"iki\\r\\nsatır"_s, true},
        {u"C:\\Belgeler\\n"_s, u"C:\\\\Belgeler\\\\n"_s, true},
        {QString(QChar(0x8D)) + u"x"_s + QChar(0x8E), u"\\u008Dx\\u008E"_s, false},
        {u"Москва"_s, u"\\u041C\\u043E\\u0441\\u043A\\u0432\\u0430"_s, true},
        {u"Москва"_s, u"Москва"_s, false},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(SatirDegeriniKacisla(d.metin, d.kodSayfasi), d.kacisli);
        EXPECT_EQ(SatirDegeriniCoz(d.kacisli), d.metin);
    }
    // a backslash written before the escape existed stays as it is
    EXPECT_EQ(SatirDegeriniCoz(u"a\\b\\u12"_s), u"a\\b\\u12"_s);
}

TEST(GridIcerik, IkiKolonIkiKayitSatirSatir)
{
    EXPECT_EQ(GridIcerikMetni({u"gvA"_s, u"gvB"_s}, {{u"1"_s, u"Şeker"_s}, {QString(), u"x"_s}}),
              QByteArray("KORDIVAN cxgi\r\n2\r\ngvA\r\ngvB\r\n2\r\n1\r\n\xDE"
                         "eker\r\n\r\nx\r\n"));
}

TEST(GridIcerik, KaydetVeYukleSatirSonlariyla)
{
    TOrnekGrid g({{u"Birinci\r\nikinci satır\\son"_s, 7, tl(1234.5), true}, {QVariant(), QVariant(), QVariant()}});
    const QStringList ek{u"FIS_NO=12"_s, u"ACIKLAMA=Kasa"_s};
    const QByteArray veri = kaydet(&g.view, &ek);
    EXPECT_TRUE(veri.startsWith("KORDIVAN cxgi\r\n4\r\ngvADI\r\ngvSAYI\r\ngvTUTAR\r\ngvSECIM\r\n2\r\n"
                                "Birinci\\r\\nikinci sat\xFDr\\\\son\r\n7\r\n"));
    EXPECT_TRUE(veri.endsWith("\r\n\r\n\r\n\r\nFIS_NO=12\r\nACIKLAMA=Kasa\r\n"));

    TOrnekGrid hedef({{u"silinecek"_s}});
    QStringList okunanEk{u"eski"_s};
    ASSERT_TRUE(yukle(&hedef.view, veri, &okunanEk));
    ASSERT_EQ(hedef.model.KayitSayisi(), 2);
    EXPECT_EQ(hedef.model.Deger(0, 0), QVariant(u"Birinci\r\nikinci satır\\son"_s));
    EXPECT_EQ(Grid_HucreTamsayi(hedef.sayi, 0), 7);
    EXPECT_EQ(Grid_HucreTutar(hedef.tutar, 0), Currency::Ondalikli(1234.5));
    EXPECT_TRUE(Grid_HucreMantiksal(hedef.secim, 0));
    EXPECT_TRUE(hedef.model.Deger(1, 0).isNull());
    EXPECT_EQ(okunanEk, ek);
}

TEST(GridIcerik, FazlaKolonAtlanirAdlarBuyukKucukHarfsiz)
{
    TOrnekGrid g({{u"a"_s, 1, tl(2), true}, {u"b"_s, 3}});
    TIkiKolonluGrid hedef;
    ASSERT_TRUE(yukle(&hedef.view, kaydet(&g.view)));
    ASSERT_EQ(hedef.model.KayitSayisi(), 2);
    EXPECT_EQ(hedef.model.Deger(0, 0), QVariant(1));
    EXPECT_EQ(hedef.model.Deger(0, 1), QVariant(u"a"_s));
    EXPECT_EQ(hedef.model.Deger(1, 0), QVariant(3));
    EXPECT_EQ(hedef.model.Deger(1, 1), QVariant(u"b"_s));
}

TEST(GridIcerik, BaskaMetinHicbirSeyYuklemez)
{
    TOrnekGrid g({{u"kalır"_s}});
    EXPECT_TRUE(yukle(&g.view, "KORDIVAN cxgi"));
    EXPECT_TRUE(yukle(&g.view, "Baska\r\n1\r\n"));
    EXPECT_EQ(g.model.KayitSayisi(), 1);
    EXPECT_FALSE(Grid_DuzeniYukle(&g.view, nullptr));
    EXPECT_FALSE(Grid_DuzeniKaydet(&g.view, nullptr));
}

TEST(GridPanosu, SatirlarKopyalanirVeSirayiKoruyarakYapistirilir)
{
    const QChar ad(0x8D), son(0x8E);
    TOrnekGrid g({{u"a"_s, 1, tl(0)}, {QVariant(), QVariant(), QVariant()}, {u"iki\nsatır "_s + ad + son, 2}});
    secimYap(g.view, {0, 1, 2});
    Grid_SatirlariKopyala(&g.view);
    const QString pano = QGuiApplication::clipboard()->text();
    EXPECT_EQ(pano, u"Fiş Satır Bilgisi-gv\r\ngvADI"_s + ad + u"a"_s + son + u"gvSAYI"_s + ad + u"1"_s + son +
                        u"\r\n\r\ngvADI"_s + ad + u"iki\\nsatır \\u008D\\u008E"_s + son + u"gvSAYI"_s + ad + u"2"_s +
                        son);
    EXPECT_TRUE(Grid_PanodaFisSatiriVarMi(&g.view));

    TOrnekGrid hedef({{u"ilk"_s}, {u"ikinci"_s}});
    secimYap(hedef.view, {1});
    Grid_SatirlariYapistir(&hedef.view);
    ASSERT_EQ(hedef.model.KayitSayisi(), 4); // the empty row inserts nothing
    EXPECT_EQ(hedef.model.Deger(0, 0), QVariant(u"ilk"_s));
    EXPECT_EQ(hedef.model.Deger(1, 0), QVariant(u"a"_s));
    EXPECT_EQ(hedef.model.Deger(2, 0), QVariant(u"iki\nsatır "_s + ad + son));
    EXPECT_EQ(hedef.model.Deger(2, 1), QVariant(2));
    EXPECT_EQ(hedef.model.Deger(3, 0), QVariant(u"ikinci"_s));

    // with no row selected the rows go to the end
    hedef.view.selectionModel()->clear();
    Grid_SatirlariYapistir(&hedef.view);
    ASSERT_EQ(hedef.model.KayitSayisi(), 6);
    EXPECT_EQ(hedef.model.Deger(4, 0), QVariant(u"a"_s));
}

TEST(GridPanosu, BaskaAdliGorunumeYapistirilmazKesSiler)
{
    TOrnekGrid g({{u"a"_s}, {u"b"_s}, {u"c"_s}});
    secimYap(g.view, {0, 2});
    Grid_SatirlariKes(&g.view);
    ASSERT_EQ(g.model.KayitSayisi(), 1);
    EXPECT_EQ(g.model.Deger(0, 0), QVariant(u"b"_s));

    TOrnekGrid baska;
    baska.view.setObjectName(u"gvBaska"_s);
    EXPECT_FALSE(Grid_PanodaFisSatiriVarMi(&baska.view));
    Grid_SatirlariYapistir(&baska.view);
    EXPECT_EQ(baska.model.KayitSayisi(), 0);
}

TEST(GridKolonlari, BosKolonlarGizlenirDoluOlanlarGosterilir)
{
    TOrnekGrid g({{u"  "_s, 0, tl(0), false}, {QVariant(), QVariant(), QVariant(), QVariant()}});
    EXPECT_TRUE(Grid_KolonBosMu(g.ad));
    EXPECT_TRUE(Grid_KolonBosMu(g.sayi));
    EXPECT_TRUE(Grid_KolonBosMu(g.tutar));
    EXPECT_TRUE(Grid_KolonBosMu(g.secim));
    EXPECT_FALSE(Grid_KolonBosMu(TGridKolonu{}));
    g.model.setDeger(1, 2, tl(3));
    Grid_BosKolonlariGizle(&g.view, {g.ad});
    EXPECT_FALSE(g.view.isColumnHidden(0)); // excluded
    EXPECT_TRUE(g.view.isColumnHidden(1));
    EXPECT_FALSE(g.view.isColumnHidden(2));
    EXPECT_TRUE(g.view.isColumnHidden(3));
    g.model.setDeger(0, 1, 4);
    Grid_BosKolonlariGizle(&g.view);
    EXPECT_FALSE(g.view.isColumnHidden(1));
    EXPECT_TRUE(g.view.isColumnHidden(0));
}

TEST(GridKolonlari, GenislikIcerigeGoreVeSinirli)
{
    TOrnekGrid g({{u"kısa"_s, 1}, {u"çok daha uzun bir hücre metni burada"_s, 2}});
    const QFontMetrics fm(g.view.font());
    Grid_KolonGenisligiHesapla(&g.view, 4, 1000);
    EXPECT_EQ(g.view.columnWidth(0), fm.horizontalAdvance(u"çok daha uzun bir hücre metni burada"_s) + 4 + 8);
    EXPECT_GE(g.view.columnWidth(1), 20 + 4 + 8);
    Grid_KolonGenisligiHesapla(&g.view, 0, 50);
    EXPECT_EQ(g.view.columnWidth(0), 50 + 8);
}

TEST(GridAktarim, DesteklenmeyenUzantiMesajVerirDosyaYazmaz)
{
    TOrnekGrid g({{u"a"_s, 1}});
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(u"liste.pdf"_s);
    QStringList mesajlar;
    BilesenServisleri().GridAktarimMesajKancasi = [&](const QString &m, const QString &b) {
        mesajlar << b + u": "_s + m;
    };
    GridAktarimDosyaSeciciAta([&] { return pdf; });
    EXPECT_EQ(Grid_DisaAktar(&g.view), TGridAktarimSonucu::DesteklenmeyenBicim);
    EXPECT_EQ(mesajlar, QStringList{u"DİKKAT: Belirtiğiniz formatta aktarma yapılamamaktadır."_s});
    EXPECT_FALSE(QFile::exists(pdf));
    const QString txt = klasor.filePath(u"liste.txt"_s);
    GridAktarimDosyaSeciciAta([&] { return txt; });
    EXPECT_EQ(Grid_DisaAktar(&g.view), TGridAktarimSonucu::Aktarildi);
    EXPECT_TRUE(QFile::exists(txt));
    GridAktarimDosyaSeciciAta(nullptr);
    BilesenServisleri().GridAktarimMesajKancasi = nullptr;
}

TEST(GridIcerik, TarihVeTutarMetinleriGeriOkunur)
{
    TGridGorunumu model;
    QTableView view;
    view.setObjectName(u"gvT"_s);
    for (const auto &[ad, tip] : {std::pair{u"gvTTARIH"_s, u"DateTime"_s}, {u"gvTTUTAR"_s, u"Currency"_s}}) {
        TGridSutunu s;
        s.Ad = ad;
        s.DegerTipi = tip;
        model.SutunEkle(s);
    }
    GridGorunumunuBagla(&view, &model);
    const TGridKolonu tarih = GridKolonu(&view, u"gvTTARIH"_s), tutar = GridKolonu(&view, u"gvTTUTAR"_s);
    model.KayitEkle();
    model.KayitEkle();
    Grid_HucreDegeriYaz(tarih, 0, u"29.02.2024"_s);
    Grid_HucreTutarYaz(tutar, 0, false, Currency::Ondalikli(-1234.5));
    Grid_HucreDegeriYaz(tarih, 1, u"yanlış"_s); // no date: null, not a made-up day
    EXPECT_TRUE(model.Deger(1, 0).isNull());
    EXPECT_EQ(Grid_HucreTarih(tarih, 1), SifirTarih());

    const QByteArray veri = kaydet(&view);
    EXPECT_TRUE(veri.contains("\r\n29.02.2024\r\n-1234,5\r\n")) << veri.toStdString();
    model.setKayitSayisi(0);
    ASSERT_TRUE(yukle(&view, veri));
    ASSERT_EQ(model.KayitSayisi(), 2);
    EXPECT_EQ(Grid_HucreTarih(tarih, 0), QDate(2024, 2, 29));
    EXPECT_EQ(Grid_HucreTutar(tutar, 0), Currency::Ondalikli(-1234.5));
    EXPECT_TRUE(model.Deger(1, 0).isNull());
}
