// Lists of a declaration shown in grids: the grid's records are what is written, reading fills the grid, clearing
// empties it, the columns follow the version, the record check runs over the cells.
#include "declarations/XmlBelgesi.h"
#include "framework/GridBaglantisi.h"

#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A grid view over the grid model with one column per member name (the view's name in front, any case).
struct TIzgara
{
    QTableView gorunum;
    TGridGorunumu model;

    TIzgara(const QString &ad, std::initializer_list<std::pair<const char *, const char *>> kolonlar)
    {
        gorunum.setObjectName(ad);
        model.Ad = ad;
        for (auto [uye, baslik] : kolonlar) {
            TGridSutunu s;
            s.Ad = ad + QLatin1StringView(uye);
            s.Baslik = QString::fromUtf8(baslik);
            model.SutunEkle(s);
        }
        GridGorunumunuBagla(&gorunum, &model);
    }
    int Sutun(const char *uye) const { return model.SutunBul(model.Ad + QLatin1StringView(uye)); }
    void Satir(std::initializer_list<std::pair<const char *, QVariant>> hucreler)
    {
        const int k = model.KayitEkle();
        for (const auto &[uye, deger] : hucreler)
            model.setDeger(k, Sutun(uye), deger);
    }
};

std::unique_ptr<TVelnaXML> belge(int surum)
{
    auto b = TVelnaXML::Olustur(u"GGECICI_1"_s);
    b->SetXSDSemasi(u"GGECICI_%1"_s.arg(surum));
    return b;
}

} // namespace

TEST(ListeIzgarasi, KayitlarYazilirSurumunUyeleriyle)
{
    auto b = belge(15);
    TIzgara izgara(u"tvDefter"_s,
                   {{"ORTAKVKN", "Ortak VKN"}, {"unvan", "Unvan"}, {"defterTuru", "Defter"}, {"payOrani", "Pay"}});
    TXmlOgeler *liste = b->beyanname()->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s);
    liste->SetControl(&izgara.gorunum);
    // items the list held before are not what the grid shows: the grid's records replace them
    liste->Add()->Oge(u"unvan"_s)->SetDeger(u"ESKİ"_s);
    izgara.Satir(
        {{"ORTAKVKN", u"1111111111"_s}, {"unvan", u"ÖZ ORTAKLIK"_s}, {"defterTuru", u"1"_s}, {"payOrani", 33.333}});
    izgara.Satir({{"unvan", u"İKİNCİ"_s}, {"defterTuru", u"2"_s}, {"payOrani", 66.667}});

    QString xml = b->KaydetKod();
    EXPECT_EQ(liste->Count(), 2);
    EXPECT_FALSE(xml.contains(u"ESKİ"_s));
    EXPECT_TRUE(xml.contains(u"<tutulanDefterTuru>\r\n               <ortakVkn>1111111111</ortakVkn>\r\n"
                             u"               <unvan>ÖZ ORTAKLIK</unvan>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<payOrani>66.667</payOrani>"_s));

    // an earlier version leaves the member out whatever the grid holds, and hides its column
    b->SetXSDSemasi(u"GGECICI_14"_s);
    xml = b->KaydetKod();
    EXPECT_FALSE(xml.contains(u"ortakVkn"_s));
    EXPECT_TRUE(xml.contains(u"<unvan>İKİNCİ</unvan>"_s));
    TVelnaXML::GorunurlukAyarla(liste, u"GGECICI_14"_s);
    EXPECT_TRUE(izgara.gorunum.isColumnHidden(izgara.Sutun("ORTAKVKN")));
    EXPECT_FALSE(izgara.gorunum.isColumnHidden(izgara.Sutun("unvan")));
    TVelnaXML::GorunurlukAyarla(liste, u"GGECICI_15"_s);
    EXPECT_FALSE(izgara.gorunum.isColumnHidden(izgara.Sutun("ORTAKVKN")));
}

TEST(ListeIzgarasi, OkumaIzgarayiDoldururTemizlemeBosaltir)
{
    auto kaynak = belge(15);
    TXmlOgeler *l = kaynak->beyanname()->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s);
    for (const char *unvan : {"BİR", "İKİ", "ÜÇ"}) {
        TXmlOge *o = l->Add();
        o->Oge(u"unvan"_s)->SetDeger(QString::fromUtf8(unvan));
        o->Oge(u"payOrani"_s)->SetDeger(12.5);
    }
    const QString metin = kaynak->KaydetKod();

    auto b = belge(15);
    TIzgara izgara(u"tvDefter"_s, {{"unvan", "Unvan"}, {"PAYORANI", "Pay"}});
    izgara.Satir({{"unvan", u"ÖNCEKİ"_s}});
    TXmlOgeler *liste = b->beyanname()->Liste(u"ozel/vergiBildirimi/tutulanDefterTurleri"_s);
    liste->SetControl(&izgara.gorunum);
    // opened twice: neither the list nor the grid doubles
    for (int kez = 0; kez < 2; ++kez) {
        ASSERT_TRUE(b->AcKod(metin));
        ASSERT_EQ(izgara.model.KayitSayisi(), 3);
        EXPECT_EQ(liste->Count(), 3);
    }
    EXPECT_EQ(izgara.model.Deger(2, izgara.Sutun("unvan")).toString(), u"ÜÇ"_s);
    EXPECT_DOUBLE_EQ(izgara.model.Deger(0, izgara.Sutun("PAYORANI")).toDouble(), 12.5);
    EXPECT_FALSE(izgara.model.Guncelleniyor());
    // what was read is written back unchanged
    EXPECT_EQ(b->KaydetKod(), metin);

    b->Yeni();
    EXPECT_EQ(izgara.model.KayitSayisi(), 0);
    EXPECT_EQ(liste->Count(), 0);
}

TEST(ListeIzgarasi, KayitKontrolHucreleriDenetler)
{
    auto b = belge(15);
    QString gosterilen;
    b->HataMesajiGosterici = [&](const QString &, const QString &mesaj) { gosterilen = mesaj; };
    TIzgara izgara(u"tvOzet"_s, {{"unvani", "Unvanı"}, {"kar", "Kâr"}});
    TXmlOgeler *liste = b->beyanname()->Liste(u"ozel/ekler/isletmeHesapOzetleri"_s);
    liste->SetControl(&izgara.gorunum);
    b->KontrolleriAyarla();
    EXPECT_EQ(izgara.model.Sutun(izgara.Sutun("kar")).DegerTipi, u"Currency"_s);
    EXPECT_EQ(izgara.model.Sutun(izgara.Sutun("unvani")).DegerTipi, u"String"_s);

    izgara.Satir({{"unvani", u"AB"_s}, {"kar", 10.0}});
    izgara.Satir({}); // a wholly empty row is not checked
    izgara.Satir({{"unvani", u"A"_s}, {"kar", 5.0}});
    bool onay = true;
    b->KayitKontrol(onay, true);
    EXPECT_FALSE(onay);
    EXPECT_EQ(gosterilen, u"\"Unvanı\" alanı en az 2 karakter olmalıdır."_s);
    EXPECT_EQ(GridOdakKaydi(&izgara.gorunum), 2);
    EXPECT_EQ(izgara.gorunum.currentIndex().column(), izgara.Sutun("unvani"));

    izgara.model.setDeger(2, izgara.Sutun("unvani"), u"AC"_s);
    onay = true;
    gosterilen.clear();
    b->KayitKontrol(onay, true);
    EXPECT_TRUE(onay) << gosterilen.toStdString();
}
