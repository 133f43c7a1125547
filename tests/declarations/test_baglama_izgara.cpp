// Lists of a declaration shown in grids, through the binder: the grid's records are what is written, reading fills
// the grid, clearing empties it, the columns follow the version, the record check runs over the cells, and the
// elements' facets limit the cells' editors. Both grids: a table view over the grid model, and the editable grid.
#include "components/izgara/Izgara.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "framework/GridBaglantisi.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A grid view over the grid model with one column per member name (the view's name in front, any case).
struct TTabloIzgarasi
{
    QTableView gorunum;
    TGridGorunumu model;

    TTabloIzgarasi(const QString &ad, std::initializer_list<std::pair<const char *, const char *>> kolonlar)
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

const QString kDefterler = u"ozel/vergiBildirimi/tutulanDefterTurleri"_s;

// A small declaration made by hand: a list of rows with a ten-character number, an amount and a date.
std::unique_ptr<TVelnaXML> satirliBelge()
{
    auto kok = std::make_unique<TXmlOge>();
    auto liste = std::make_unique<TXmlOgeler>([] {
        auto satir = std::make_unique<TXmlOge>();
        auto *vkn = static_cast<TXmlOge *>(satir->UyeEkle(u"vkn"_s, std::make_unique<TXmlOge>()));
        vkn->OzellikleriAta({}, {}, u"10"_s, {}, {}, {}, {}, {}, {}, {}, {}, {});
        auto *tutar =
            static_cast<TXmlOge *>(satir->UyeEkle(u"tutar"_s, std::make_unique<TXmlOge>(TDegerCinsi::Ondalik)));
        tutar->OzellikleriAta({}, {}, {}, {}, {}, u"2"_s, {}, {}, {}, u"0"_s, {}, {});
        auto *tarih = static_cast<TXmlOge *>(satir->UyeEkle(u"tarih"_s, std::make_unique<TXmlOge>(TDegerCinsi::Tarih)));
        tarih->OzellikleriAta({}, {}, {}, {}, {}, {}, {}, {}, {}, u"0"_s, {}, {});
        return satir;
    });
    liste->OgeTagName = u"satir"_s;
    kok->UyeEkle(u"satirlar"_s, std::move(liste));
    return std::make_unique<TVelnaXML>(std::move(kok), u"beyanname"_s, u"EBYN"_s);
}

// The editable grid with the list's three members in columns 1 to 3 and room for four rows.
struct TDuzenliIzgara
{
    TVelnaXGrid izgara;

    TDuzenliIzgara()
    {
        izgara.setColCount(4);
        izgara.setRowCount(5);
        izgara.setXGridOzellikleri(izgara.XGridOzellikleri() | xoDuzenlenebilir);
        const char *uyeler[] = {"VKN", "tutar", "Tarih"};
        for (int s = 1; s <= 3; ++s) {
            izgara.Sutun(s).TagStr = QString::fromLatin1(uyeler[s - 1]);
            izgara.setBaslik(s, QString::fromLatin1(uyeler[s - 1]));
        }
        izgara.resize(400, 200);
        izgara.show();
    }
};

} // namespace

TEST(ListeIzgarasi, KayitlarYazilirSurumunUyeleriyle)
{
    auto b = belge(15);
    TBeyanBaglayici baglayici(*b);
    TTabloIzgarasi izgara(
        u"tvDefter"_s, {{"ORTAKVKN", "Ortak VKN"}, {"unvan", "Unvan"}, {"defterTuru", "Defter"}, {"payOrani", "Pay"}});
    TXmlOgeler *liste = b->beyanname()->Liste(kDefterler);
    baglayici.Bagla(liste, &izgara.gorunum);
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
    baglayici.GorunurlukAyarla();
    EXPECT_TRUE(izgara.gorunum.isColumnHidden(izgara.Sutun("ORTAKVKN")));
    EXPECT_FALSE(izgara.gorunum.isColumnHidden(izgara.Sutun("unvan")));
    b->SetXSDSemasi(u"GGECICI_15"_s);
    baglayici.GorunurlukAyarla();
    EXPECT_FALSE(izgara.gorunum.isColumnHidden(izgara.Sutun("ORTAKVKN")));
}

TEST(ListeIzgarasi, OkumaIzgarayiDoldururTemizlemeBosaltir)
{
    auto kaynak = belge(15);
    TXmlOgeler *l = kaynak->beyanname()->Liste(kDefterler);
    for (const char *unvan : {"BİR", "İKİ", "ÜÇ"}) {
        TXmlOge *o = l->Add();
        o->Oge(u"unvan"_s)->SetDeger(QString::fromUtf8(unvan));
        o->Oge(u"payOrani"_s)->SetDeger(12.5);
    }
    const QString metin = kaynak->KaydetKod();

    auto b = belge(15);
    TBeyanBaglayici baglayici(*b);
    TTabloIzgarasi izgara(u"tvDefter"_s, {{"unvan", "Unvan"}, {"PAYORANI", "Pay"}});
    izgara.Satir({{"unvan", u"ÖNCEKİ"_s}});
    TXmlOgeler *liste = b->beyanname()->Liste(kDefterler);
    baglayici.Bagla(liste, &izgara.gorunum);
    // the grid shows the list from the binding on
    EXPECT_EQ(izgara.model.KayitSayisi(), 0);
    // opened twice: neither the list nor the grid doubles
    for (int kez = 0; kez < 2; ++kez) {
        ASSERT_TRUE(b->AcKod(metin));
        ASSERT_EQ(izgara.model.KayitSayisi(), 3);
        EXPECT_EQ(liste->Count(), 3);
    }
    EXPECT_EQ(izgara.model.Deger(2, izgara.Sutun("unvan")).toString(), u"ÜÇ"_s);
    // a column without a kind takes the tree's exact value: a rate of five digits as its decimal text
    EXPECT_EQ(izgara.model.Deger(0, izgara.Sutun("PAYORANI")), QVariant(u"12.5"_s));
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
    TBeyanBaglayici baglayici(*b);
    QString gosterilen;
    b->HataMesajiGosterici = [&](const QString &, const QString &mesaj) { gosterilen = mesaj; };
    TTabloIzgarasi izgara(u"tvOzet"_s, {{"unvani", "Unvanı"}, {"kar", "Kâr"}});
    TXmlOgeler *liste = b->beyanname()->Liste(u"ozel/ekler/isletmeHesapOzetleri"_s);
    baglayici.Bagla(liste, &izgara.gorunum);
    baglayici.KontrolleriAyarla();
    EXPECT_EQ(izgara.model.Sutun(izgara.Sutun("kar")).DegerTipi, u"Currency"_s);
    EXPECT_EQ(izgara.model.Sutun(izgara.Sutun("unvani")).DegerTipi, u"String"_s);

    izgara.Satir({{"unvani", u"AB"_s}, {"kar", QVariant::fromValue(Currency::Tamsayi(10))}});
    izgara.Satir({}); // a wholly empty row is not checked
    izgara.Satir({{"unvani", u"A"_s}, {"kar", QVariant::fromValue(Currency::Tamsayi(5))}});
    bool onay = true;
    b->KayitKontrol(onay, true);
    EXPECT_FALSE(onay);
    EXPECT_EQ(gosterilen, u"\"Unvanı\" alanı en az 2 karakter olmalıdır."_s);
    EXPECT_EQ(GridOdakKaydi(&izgara.gorunum), 2);
    EXPECT_EQ(izgara.gorunum.currentIndex().column(), izgara.Sutun("unvani"));

    izgara.model.setDeger(2, izgara.Sutun("unvani"), u"AC"_s);
    QString mesaj;
    EXPECT_TRUE(baglayici.BagliAlanlariDenetle(mesaj)) << mesaj.toStdString();
    // the cells pass; the check goes on to the values nothing is bound to, and the list is not among them
    onay = true;
    b->KayitKontrol(onay, true);
    EXPECT_FALSE(onay);
    EXPECT_TRUE(gosterilen.startsWith(u"\"genel/"_s)) << gosterilen.toStdString();
    EXPECT_FALSE(gosterilen.contains(u"isletmeHesapOzetleri"_s));
}

// A member's facets limit its column's cell editor as they limit a bound field.
TEST(ListeIzgarasi, TabloHucresiOzellikleriUygular)
{
    auto b = satirliBelge();
    TBeyanBaglayici baglayici(*b);
    TTabloIzgarasi izgara(u"tvSatir"_s, {{"vkn", "VKN"}, {"tutar", "Tutar"}});
    baglayici.Bagla(b->beyanname()->Liste(u"satirlar"_s), &izgara.gorunum);
    baglayici.KontrolleriAyarla();
    baglayici.KontrolleriAyarla(); // a second set-up changes nothing
    izgara.Satir({});
    izgara.gorunum.resize(400, 200);
    izgara.gorunum.show();
    const QModelIndex hucre = izgara.model.index(0, izgara.Sutun("vkn"));
    izgara.gorunum.setCurrentIndex(hucre);
    izgara.gorunum.edit(hucre);
    auto *editor = qobject_cast<QLineEdit *>(izgara.gorunum.indexWidget(hucre));
    if (!editor)
        editor = izgara.gorunum.findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "12345678901");
    EXPECT_EQ(editor->text(), u"1234567890"_s);
    EXPECT_EQ(editor->maxLength(), 10);
}

// The editable grid: rows typed in the member columns are written, read back into the grid, and its smart field
// edits each column within the member's facets.
TEST(ListeIzgarasi, DuzenlenebilirIzgaraYazarVeOkur)
{
    auto b = satirliBelge();
    TBeyanBaglayici baglayici(*b);
    TDuzenliIzgara g;
    TXmlOgeler *liste = b->beyanname()->Liste(u"satirlar"_s);
    baglayici.Bagla(liste, &g.izgara);
    baglayici.KontrolleriAyarla();

    // the vkn column refuses the eleventh character, the amount column is the field of amounts
    g.izgara.HucreyeGit(1, 1);
    g.izgara.DuzenlemeyeBasla();
    ASSERT_TRUE(g.izgara.Editor()->isVisible());
    QTest::keyClicks(g.izgara.Editor(), "12345678901");
    EXPECT_EQ(g.izgara.Editor()->text(), u"1234567890"_s);
    g.izgara.EditorGizle();
    EXPECT_EQ(g.izgara.Cells(1, 1), u"1234567890"_s);
    g.izgara.HucreyeGit(2, 1);
    g.izgara.DuzenlemeyeBasla();
    EXPECT_EQ(g.izgara.Editor()->AlanTipi(), atPara);
    EXPECT_EQ(g.izgara.Editor()->Ondalik(), 2);
    EXPECT_EQ(g.izgara.Editor()->maxLength(), 32767);
    g.izgara.EditorGizle();

    g.izgara.setCells(2, 1, u"1 234,565"_s);
    g.izgara.setCells(3, 1, u"31.01.2024"_s);
    // a blank row between filled ones is no item
    g.izgara.setCells(1, 3, u"2222222222"_s);
    g.izgara.setCells(2, 3, u"1000,125"_s);
    const QString xml = b->KaydetKod();
    ASSERT_EQ(liste->Count(), 2);
    EXPECT_TRUE(xml.contains(u"<satir>\r\n         <vkn>1234567890</vkn>\r\n         <tutar>1234.57</tutar>\r\n"
                             u"         <tarih>31012024</tarih>\r\n      </satir>"_s))
        << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<vkn>2222222222</vkn>\r\n         <tutar>1000.13</tutar>"_s)) << xml.toStdString();

    // read into a fresh grid: the rows in order, amounts with the type's digits, dates as the short date
    auto okunan = satirliBelge();
    TBeyanBaglayici okuyucu(*okunan);
    TDuzenliIzgara h;
    h.izgara.setCells(1, 4, u"ESKİ"_s);
    okuyucu.Bagla(okunan->beyanname()->Liste(u"satirlar"_s), &h.izgara);
    okunan->AcKod(xml);
    EXPECT_EQ(h.izgara.Cells(1, 1), u"1234567890"_s);
    EXPECT_EQ(h.izgara.Cells(2, 1), u"1 234,57"_s);
    EXPECT_EQ(h.izgara.Cells(3, 1), u"31.01.2024"_s);
    EXPECT_EQ(h.izgara.Cells(1, 2), u"2222222222"_s);
    EXPECT_EQ(h.izgara.Cells(2, 2), u"1 000,13"_s);
    EXPECT_EQ(h.izgara.Cells(1, 4), u""_s);
    EXPECT_EQ(okunan->KaydetKod(), xml);

    // the cells are checked with the facets; the failing one gets the focus with its editor open
    h.izgara.setCells(1, 2, u"22"_s);
    QString mesaj;
    EXPECT_FALSE(okuyucu.BagliAlanlariDenetle(mesaj));
    EXPECT_EQ(mesaj, u"\"VKN\" alanı 10 karakter olmalıdır."_s);
    EXPECT_EQ(h.izgara.Row(), 2);
    EXPECT_EQ(h.izgara.Col(), 1);
    EXPECT_TRUE(h.izgara.EditorGorunur);

    okunan->Yeni();
    EXPECT_EQ(h.izgara.Cells(1, 1), u""_s);
    EXPECT_EQ(okunan->beyanname()->Liste(u"satirlar"_s)->Count(), 0);
}

namespace {

// Amounts typed key by key with the thousands separator, blanks or no groups, and the text the list writes (its
// shortest form).
const std::pair<const char *, const char *> GrupluTutarlar[] = {
    {"1.234,50", "1234.5"},
    {"1234,50", "1234.5"},
    {"1 234,50", "1234.5"},
    {"1.234.567,89", "1234567.89"},
};

} // namespace

// A table view's amount cell keeps a grouped amount typed key by key whole in the written list.
TEST(ListeIzgarasi, TablodaGrupluYazilanTutarTamYazilir)
{
    auto b = satirliBelge();
    TBeyanBaglayici baglayici(*b);
    TTabloIzgarasi izgara(u"tvSatir"_s, {{"vkn", "VKN"}, {"tutar", "Tutar"}});
    baglayici.Bagla(b->beyanname()->Liste(u"satirlar"_s), &izgara.gorunum);
    baglayici.KontrolleriAyarla();
    izgara.Satir({{"vkn", u"1234567890"_s}});
    izgara.gorunum.resize(400, 200);
    izgara.gorunum.show();
    for (const auto &[tuslar, yazilan] : GrupluTutarlar) {
        SCOPED_TRACE(tuslar);
        const QModelIndex hucre = izgara.gorunum.model()->index(0, izgara.Sutun("tutar"));
        izgara.gorunum.setCurrentIndex(hucre);
        izgara.gorunum.edit(hucre);
        // the open editor; a closed one waits for its deletion
        QLineEdit *editor = nullptr;
        for (QLineEdit *e : izgara.gorunum.viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                editor = e;
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, tuslar);
        QTest::keyClick(editor, Qt::Key_Return);
        // the view closes its editor from the event queue
        QApplication::processEvents();
        const QString xml = b->KaydetKod();
        EXPECT_TRUE(xml.contains(u"<tutar>"_s + QLatin1String(yazilan) + u"</tutar>"_s)) << xml.toStdString();
    }
}

// The editable grid's amount column the same.
TEST(ListeIzgarasi, DuzenlenebilirIzgaradaGrupluYazilanTutarTamYazilir)
{
    auto b = satirliBelge();
    TBeyanBaglayici baglayici(*b);
    TDuzenliIzgara g;
    baglayici.Bagla(b->beyanname()->Liste(u"satirlar"_s), &g.izgara);
    baglayici.KontrolleriAyarla();
    g.izgara.setCells(1, 1, u"1234567890"_s);
    for (const auto &[tuslar, yazilan] : GrupluTutarlar) {
        SCOPED_TRACE(tuslar);
        g.izgara.HucreyeGit(2, 1);
        g.izgara.DuzenlemeyeBasla();
        ASSERT_TRUE(g.izgara.Editor()->isVisible());
        g.izgara.Editor()->selectAll();
        QTest::keyClicks(g.izgara.Editor(), tuslar);
        g.izgara.EditorGizle();
        const QString xml = b->KaydetKod();
        EXPECT_TRUE(xml.contains(u"<tutar>"_s + QLatin1String(yazilan) + u"</tutar>"_s)) << xml.toStdString();
    }
}
