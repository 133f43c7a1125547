#include "components/kontroller/GridYardimcilari.h"

#include "framework/DegerYordamlari.h"
#include "tests/components/kontroller/GridTestOrnegi.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

TEST(GridYardimcilari, NullHucrelerBosMetinVeSifirOkunur)
{
    TOrnekGrid g({{QVariant(), QVariant(), tl(0), QVariant()}, {u"a"_s, 0, tl(12.5), true}});
    EXPECT_EQ(Grid_HucreDegeri(g.ad, 0), QVariant(QString()));
    EXPECT_EQ(Grid_HucreTamsayi(g.sayi, 0), 0);
    EXPECT_FALSE(Grid_HucreMantiksal(g.secim, 0));
    EXPECT_EQ(Grid_HucreMetni(g.tutar, 0), QString()); // an amount of 0 shows nothing
    EXPECT_EQ(Grid_HucreMetni(g.sayi, 1), u"0"_s);     // an integer 0 does
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 1), Currency::Ondalikli(12.5));
    EXPECT_TRUE(Grid_HucreMantiksal(g.secim, 1));
    // no column: null value, empty text
    EXPECT_FALSE(Grid_HucreDegeri(TGridKolonu{&g.view, 9}, 0).isValid());
    EXPECT_EQ(Grid_HucreMetni(GridKolonu(&g.view, u"yok"_s), 0), QString());
    // -1 reads the focused record
    GridKaydaOdaklan(&g.view, 1);
    EXPECT_EQ(Grid_HucreMetni(g.ad), u"a"_s);
    EXPECT_EQ(Grid_OdakliHucreDegeri(g.ad), QVariant(u"a"_s));
}

TEST(GridYardimcilari, YazmaTureGoreCevirirNullKoruVeKolonGoster)
{
    TOrnekGrid g({{u"x"_s, 5, tl(1), false}});
    Grid_HucreDegeriYaz(g.sayi, 0, QVariant(), false, false);
    EXPECT_EQ(g.model.Deger(0, 1), QVariant(0));
    Grid_HucreDegeriYaz(g.sayi, 0, QVariant(), false, true);
    EXPECT_TRUE(g.model.Deger(0, 1).isNull());
    Grid_HucreDegeriYaz(g.sayi, 0, u"12"_s);
    EXPECT_EQ(g.model.Deger(0, 1), QVariant(12));

    g.view.setColumnHidden(2, true);
    Grid_HucreTutarYaz(g.tutar, 0, true, Currency(), true);
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 0), Currency::Ondalikli(1)); // skip-zero leaves it
    EXPECT_TRUE(g.view.isColumnHidden(2));
    Grid_HucreTutarYaz(g.tutar, 0, false, Currency(), true);
    EXPECT_TRUE(g.view.isColumnHidden(2)); // 0 does not show the column
    Grid_HucreTutarYaz(g.tutar, 0, false, Currency::Ondalikli(7.25), true);
    EXPECT_FALSE(g.view.isColumnHidden(2));
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 0), Currency::Ondalikli(7.25));
}

TEST(GridYardimcilari, BosSatirlariSilSifirTutanSatiriKorur)
{
    TOrnekGrid g({{QVariant(), QVariant(), tl(0), QVariant()},
                  {QVariant(), 0, QVariant(), QVariant()},
                  {u"  "_s, QVariant(), QVariant(), QVariant()}});
    EXPECT_TRUE(Grid_BosSatirlariSil(&g.view));
    ASSERT_EQ(Grid_KayitSayisi(&g.view), 2);
    EXPECT_EQ(g.model.Deger(0, 1), QVariant(0));
    EXPECT_EQ(g.model.Deger(1, 0), QVariant(u"  "_s)); // blanks are text
}

TEST(GridYardimcilari, AramaTurleriTurkceKucukHarfVeSayiNormallestirme)
{
    TOrnekGrid g({{u"Ankara"_s, 1250}, {u"İstanbul Avrupa"_s, 3}, {u"izmir"_s, 4}});
    struct
    {
        QString metin;
        int tur;
        bool bulundu;
        int kayit;
    } const durumlar[] = {
        {u"ist"_s, 1, true, 1},
        {u"ANKARA"_s, 2, true, 0},
        {u"RUPA"_s, 3, true, 1},
        {u"kara"_s, 0, true, 0},
        {u"yok izm"_s, 4, true, 2},
        {u"avrupa istanbul"_s, 5, true, 1},
        {u"avrupa ankara"_s, 5, false, 0},
        {u"1.250,00"_s, 2, true, 0},
        {u"İZMİR"_s, 2, true, 2},
    };
    for (const auto &d : durumlar) {
        const TGridAramaSonucu s = Grid_KolonlardaDegerAra(&g.view, {}, d.metin, 0, false, d.tur, false);
        EXPECT_EQ(s.Bulundu, d.bulundu) << d.metin.toStdString();
        if (d.bulundu) {
            EXPECT_EQ(s.Kayit, d.kayit) << d.metin.toStdString();
        }
    }
    // from row 2 without wrap nothing above is found; with wrap it is
    EXPECT_FALSE(Grid_KolonlardaDegerAra(&g.view, {g.ad}, u"ank"_s, 2, false, 1, false).Bulundu);
    const TGridAramaSonucu s = Grid_KolonlardaDegerAra(&g.view, {g.sayi, g.ad}, u"ank"_s, 2, true, 1, true);
    EXPECT_TRUE(s.Bulundu);
    EXPECT_EQ(s.Kayit, 0);
    EXPECT_EQ(s.Sutun, 0);
    EXPECT_EQ(GridOdakKaydi(&g.view), 0);
    EXPECT_EQ(g.view.currentIndex().column(), 0); // the last column of the list
    EXPECT_EQ(GridAramaMetniniNormallestir(u"1250"_s), u"1250"_s);
}

TEST(GridYardimcilari, KaydaVeSatiraGit)
{
    TOrnekGrid g({{u"a"_s}, {u"b"_s}, {u"c"_s}});
    Grid_KaydaGit(&g.view, 5, false);
    EXPECT_EQ(Grid_KayitSayisi(&g.view), 6);
    EXPECT_EQ(GridOdakKaydi(&g.view), 5);

    TOrnekGrid on;
    for (int i = 0; i < 10; ++i)
        on.model.KayitEkle();
    Grid_SatiraGit(&on.view, 99, false);
    EXPECT_EQ(GridOdakKaydi(&on.view), 9);
    EXPECT_EQ(GridSeciliKayitlar(&on.view), QList<int>{9});
    Grid_SatiraGit(&on.view, -4, false);
    EXPECT_EQ(GridOdakKaydi(&on.view), 0);
}

TEST(GridYardimcilari, TekrarlananSatirSonrakiniBildirir)
{
    TOrnekGrid g({{u"a"_s, 1}, {u"b"_s, 2}, {u"c"_s, 3}, {u"d"_s, 4}, {u"e"_s, 5}, {u"c"_s, 3}});
    TMesajKaydi kayit;
    bool gecerli = true;
    EXPECT_EQ(Grid_TekrarlananSatirKontrolu({g.ad, g.sayi}, gecerli, true, true), 5);
    EXPECT_FALSE(gecerli);
    EXPECT_EQ(GridOdakKaydi(&g.view), 5);
    ASSERT_EQ(kayit.metinler.size(), 1);
    EXPECT_EQ(kayit.metinler.first(), u"gv tablosunda aynı Adı, Sayı bilgisi birden fazla satıra girilemez."_s);
    EXPECT_EQ(kayit.basliklar.first(), u"DİKKAT !"_s);
    gecerli = true;
    EXPECT_EQ(Grid_TekrarlananSatirKontrolu({g.sayi, g.ad}, gecerli, false, false), 5);
    g.model.setDeger(5, 1, 9);
    gecerli = true;
    EXPECT_EQ(Grid_TekrarlananSatirKontrolu({g.ad, g.sayi}, gecerli, false, false), -1);
    EXPECT_TRUE(gecerli);
}

TEST(GridYardimcilari, BulmaToplamVeKarsilik)
{
    TOrnekGrid g({{u"a"_s, 1, tl(10)}, {u"b"_s, 2, tl(5)}, {u"a"_s, 3, tl(2.5)}});
    EXPECT_EQ(Grid_KolondaDegerBul(g.sayi, 2), 1);
    EXPECT_EQ(Grid_KolondaDegerBul(g.sayi, 7), -1);
    EXPECT_TRUE(Grid_KolondaDegerVarMi(g.ad, u"b"_s));
    EXPECT_EQ(Grid_KosulluToplam(g.ad, u"a"_s, g.tutar), Currency::Ondalikli(12.5));
    EXPECT_EQ(Grid_KarsiligiBul(g.ad, u"b"_s, g.sayi), QVariant(2));
    EXPECT_EQ(Grid_KarsiligiBul(g.ad, u"z"_s, g.sayi), QVariant(0));
    EXPECT_EQ(Grid_IkiKosulluKarsiligiBul(g.ad, g.sayi, u"a"_s, 3, g.tutar), tl(2.5));
    EXPECT_EQ(Grid_KolonIcindeDegerAraRecordIndexBul({g.ad, g.sayi}, {u"a"_s, 3}), 2);
    EXPECT_EQ(Grid_KolonlardaBulYaDaEkle({g.ad, g.sayi}, {u"q"_s, 3}), 3);
    EXPECT_EQ(Grid_KolondaBulYaDaEkle(g.ad, u"b"_s), 1);

    TMesajKaydi kayit;
    EXPECT_EQ(Grid_KolonIcindeDegerAraRecordIndexBul({g.ad, g.sayi}, {u"a"_s}), -1);
    ASSERT_EQ(kayit.metinler.size(), 1);
    EXPECT_TRUE(kayit.metinler.first().contains(u"sutun adedi kadar değer içeriği olmalıdır."_s));
}

TEST(GridYardimcilari, YuruyenBakiyeSecimVeSatirTasima)
{
    TOrnekGrid g({{u"a"_s, 100, QVariant(), true}, {u"b"_s, 30, QVariant(), false}, {u"c"_s, 5, QVariant()}});
    TGridGorunumu &m = g.model;
    const TGridKolonu borc = g.sayi;
    // A - B with B the amount column holding nothing: a running total of the integers
    Grid_YuruyenBakiyeHesapla(borc, GridKolonu(&g.view, u"gvADI"_s), g.tutar);
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 2), Currency::Ondalikli(135));
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 1), Currency::Ondalikli(130));

    EXPECT_EQ(Grid_SeciliSayisi(&g.view, g.secim), 1);
    Grid_TumunuTersSec(&g.view, g.secim);
    EXPECT_EQ(Grid_SeciliSayisi(&g.view, g.secim), 2);
    Grid_TumunuSec(&g.view, g.secim);
    EXPECT_EQ(Grid_SeciliSayisi(&g.view, g.secim), 3);
    g.view.setRowHidden(1, true); // a filtered-out row is not written
    Grid_TumSecimiKaldir(&g.view, g.secim);
    EXPECT_TRUE(Grid_HucreMantiksal(g.secim, 1));
    EXPECT_FALSE(Grid_HucreMantiksal(g.secim, 0));
    g.view.setRowHidden(1, false);

    // the selected last row moves up one
    GridKaydaOdaklan(&g.view, 2);
    Grid_SeciliSatirlariTasi(&g.view, -1);
    EXPECT_EQ(m.Deger(1, 0), QVariant(u"c"_s));
    EXPECT_EQ(m.Deger(2, 0), QVariant(u"b"_s));
    EXPECT_EQ(GridSeciliKayitlar(&g.view), QList<int>{1});
    // the first row cannot move up: nothing changes
    GridKaydaOdaklan(&g.view, 0);
    Grid_SeciliSatirlariTasi(&g.view, -1);
    EXPECT_EQ(m.Deger(0, 0), QVariant(u"a"_s));
}

TEST(GridYardimcilari, UsttekiDegerVeSatirEkle)
{
    TOrnekGrid g({{u"a"_s, 1}, {QVariant(), 7}});
    Grid_UsttekiDegeriKopyala(g.ad, 1, true);
    EXPECT_EQ(g.model.Deger(1, 0), QVariant(u"a"_s));
    Grid_UsttekiDegeriKopyala(g.sayi, 1, true); // not blank: kept
    EXPECT_EQ(g.model.Deger(1, 1), QVariant(7));
    Grid_UsttekiDegeriKopyala(g.sayi, 0, false); // the first record has none above
    EXPECT_EQ(g.model.Deger(0, 1), QVariant(1));

    TOrnekGrid bos;
    bos.view.setColumnHidden(0, true);
    Grid_BossaSatirEkle(&bos.view);
    EXPECT_EQ(Grid_KayitSayisi(&bos.view), 1);
    EXPECT_EQ(bos.view.currentIndex().column(), 1); // the first visible column
    Grid_BossaSatirEkle(&bos.view);
    EXPECT_EQ(Grid_KayitSayisi(&bos.view), 1);
}

TEST(GridYardimcilari, HataliHucreMesaji)
{
    TOrnekGrid g({{u"a"_s}, {u"b"_s}});
    g.view.setWindowTitle(u"Fiş Satırları"_s);
    TMesajKaydi kayit;
    bool ilk = true;
    EXPECT_FALSE(Grid_IlkHatayaOdaklan(false, g.ad, 1, ilk, false));
    EXPECT_TRUE(Grid_IlkHatayaOdaklan(true, g.ad, 1, ilk, false));
    EXPECT_TRUE(Grid_IlkHatayaOdaklan(true, g.sayi, 0, ilk, false)); // only the first error is told
    ASSERT_EQ(kayit.metinler.size(), 1);
    EXPECT_EQ(kayit.metinler.first(), u"Fiş Satırları isimli tablonun 2. satırında Adı alanı geçersizdir."_s);
    EXPECT_EQ(kayit.basliklar.first(), u"TABLODA HATALI SÜTUN !"_s);
}

TEST(GridYardimcilari, SifirGizlemeUstSatirVeBelgeNo)
{
    TOrnekGrid g({{u"A 0009"_s, 5, tl(0)}, {QVariant(), 0, tl(3)}, {u"0"_s}});
    QString metin = u"0,00"_s;
    Grid_KayitSifirsaBosGoster(g.tutar, 0, metin);
    EXPECT_EQ(metin, QString());
    metin = u"5"_s;
    Grid_KayitSifirsaBosGoster(g.sayi, 0, metin);
    EXPECT_EQ(metin, u"5"_s);
    metin = u"0"_s;
    Grid_KayitSifirsaBosGoster(g.sayi, 1, metin);
    EXPECT_EQ(metin, QString());
    metin = u"0"_s;
    Grid_KayitSifirsaBosGoster(g.ad, 2, metin); // a text "0" is a number text too
    EXPECT_EQ(metin, QString());
    metin = u"3. satır"_s;
    Grid_KayitSiraNoMetni(g.ad, 2, metin, true);
    EXPECT_EQ(metin, u"3."_s);

    // + on an empty number continues from the record above
    GridKaydaOdaklan(&g.view, 1);
    int tus = '+';
    Grid_BelgeNoOtomatikArttir(g.ad, tus, 1);
    EXPECT_EQ(tus, 0);
    EXPECT_EQ(g.model.Deger(1, 0), QVariant(u"A 0010"_s));
    Grid_BelgeNoOtomatikArttir(g.ad, tus, -1);
    EXPECT_EQ(g.model.Deger(1, 0), QVariant(u"A 0009"_s));

    // the row above into the focused record; nothing for the first two records
    GridKaydaOdaklan(&g.view, 2);
    Grid_UstSatirDegeriniKopyala(g.tutar, -1);
    EXPECT_EQ(Grid_HucreTutar(g.tutar, 2), Currency::Ondalikli(3));
    GridKaydaOdaklan(&g.view, 1);
    Grid_UstSatirDegeriniKopyala(g.sayi, -1);
    EXPECT_EQ(g.model.Deger(1, 1), QVariant(0));
}

TEST(GridYardimcilari, TumBosSatirlariSilIcIceGridlerde)
{
    QWidget ust;
    auto *a = new TOrnekGrid({{QVariant()}, {u"x"_s}});
    auto *b = new TOrnekGrid({{QVariant()}, {QVariant()}});
    std::unique_ptr<TOrnekGrid> sa(a), sb(b);
    QWidget ara(&ust);
    a->view.setParent(&ust);
    b->view.setParent(&ara);
    Grid_TumBosSatirlariSil(&ust);
    EXPECT_EQ(a->model.KayitSayisi(), 1);
    EXPECT_EQ(b->model.KayitSayisi(), 0);
    a->view.setParent(nullptr);
    b->view.setParent(nullptr);
}

TEST(AgacYardimcilari, MutlakIndeksSeviyeVeSecim)
{
    // two roots with children; the second root is folded
    QStandardItemModel m;
    m.setColumnCount(2);
    auto satir = [](const QString &ad, const QVariant &secili) {
        auto *s = new QStandardItem;
        s->setData(secili, Qt::EditRole);
        return QList<QStandardItem *>{new QStandardItem(ad), s};
    };
    QList<QStandardItem *> k1 = satir(u"Kök 1"_s, QVariant()), k2 = satir(u"Kök 2"_s, QVariant());
    k1.first()->appendRow(satir(u"Çocuk 1"_s, true));
    k1.first()->appendRow(satir(u"Çocuk 2"_s, false));
    k2.first()->appendRow(satir(u"Çocuk 3"_s, 0));
    m.appendRow(k1);
    m.appendRow(k2);
    QTreeView agac;
    agac.setModel(&m);
    agac.expand(m.index(0, 0));
    const TAgacKolonu ad{&agac, 0}, secim{&agac, 1};
    EXPECT_EQ(Agac_HucreMetni(ad, 3), u"Kök 2"_s);
    EXPECT_EQ(Agac_HucreMetni(ad, 4), u"Çocuk 3"_s); // folded nodes count
    EXPECT_EQ(Agac_HucreMetni(ad, 9), QString());
    EXPECT_EQ(Agac_SeciliSayisi(secim), 1);
    Agac_TumunuSec(secim, 1);
    EXPECT_EQ(Agac_SeciliSayisi(secim), 3);
    EXPECT_EQ(Agac_SeciliSayisi(secim, 0), 0);
    Agac_TumunuTersSec(secim);
    EXPECT_EQ(Agac_SeciliSayisi(secim), 2); // the roots
    EXPECT_TRUE(Agac_HucreMantiksal(secim, 0));
    EXPECT_FALSE(Agac_HucreMantiksal(secim, 1));
    agac.setCurrentIndex(m.index(1, 0, m.index(0, 0)));
    EXPECT_EQ(Agac_HucreMetni(ad), u"Çocuk 2"_s);
    Agac_HucreDegeriYaz(ad, -1, u"Yeni"_s);
    EXPECT_EQ(Agac_HucreMetni(ad, 2), u"Yeni"_s);
    EXPECT_EQ(Agac_HucreTamsayi(TAgacKolonu{}, 0), 0);
}

TEST(GridYardimcilari, SeciliHucreOdakYokkenCizilir)
{
    TOrnekGrid g({{u"a"_s}, {u"b"_s}});
    GridKaydaOdaklan(&g.view, 1);
    const QModelIndex secili = g.view.model()->index(1, 0), diger = g.view.model()->index(0, 0);
    EXPECT_TRUE(Grid_SeciliHucreCizilsinMi(&g.view, secili));
    EXPECT_FALSE(Grid_SeciliHucreCizilsinMi(&g.view, diger));
}
