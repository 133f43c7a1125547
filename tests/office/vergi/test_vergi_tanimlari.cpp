// The tax codes and definitions: the refusals, the bound-tax link lists by main link and the eighth bound tax that
// is always stored empty.
#include "office/vergi/VergiTanimlari.h"
#include "tests/office/vergi/VergiTesti.h"

using namespace vergitakip;

namespace {

class VergiTanimlariTesti : public OfisVergiTesti
{
};

TEST(VergiTanimlariListeleri, TheBoundLinksFollowTheMainLink)
{
    struct Durum
    {
        int ana;
        int adet;
        bool secilebilir;
    } const durumlar[] = {{-1, 1, false}, {0, 1, false}, {1, 6, true},  {2, 6, true},
                          {3, 1, false},  {4, 1, false}, {5, 1, false}, {6, 5, true}};
    for (const Durum &d : durumlar) {
        EXPECT_EQ(BagliBaglantiListesi(d.ana).size(), d.adet) << d.ana;
        EXPECT_EQ(BagliBaglantiSecilebilir(d.ana), d.secilebilir) << d.ana;
    }
    EXPECT_EQ(BagliBaglantiListesi(6).at(4), "5035 S.K.Damga Vergisi");
    EXPECT_EQ(BagliBaglantiListesi(1).at(4), "Özel İşlem Vergisi");
    EXPECT_EQ(BagliBaglantiListesi(2).at(5), "5035 S.K.Damga Vergisi");
    EXPECT_EQ(AnaBaglantiListesi().size(), 7);
    EXPECT_EQ(VadeListesi().size(), 31);
    EXPECT_EQ(VadeListesi().last(), "Ay Sonu");
    EXPECT_EQ(ListeDonemiListesi().at(2), "Vergi Listesi Dönemi -2 Ay");
}

TEST_F(VergiTanimlariTesti, ADefinitionIsStoredOnceAndItsEighthBoundTaxStaysEmpty)
{
    TVergiTanimi t;
    t.Kod = " 0015 ";
    t.VergiAdi = "KDV";
    t.OtomatikBaglanti = 5;
    t.Vade = 25;
    t.ListeDonemi = 1;
    t.SabitTutar = Currency::Tamsayi(10);
    t.Bagli[0] = {"1048", "Damga", Currency::Tamsayi(3), 2};
    t.Bagli[7] = {"9999", "Gizli", Currency::Tamsayi(9), 1};
    ASSERT_TRUE(VergiTanimiKaydet(Baglam(), t, true).Tamam());

    // a new definition with the code is refused and changes nothing
    TVergiTanimi ikinci = t;
    ikinci.VergiAdi = "BAŞKA";
    const TKayitSonucu s = VergiTanimiKaydet(Baglam(), ikinci, true);
    EXPECT_EQ(s.Mesaj, "Bu kod daha önceden kullanılmış.");
    EXPECT_EQ(s.Baslik, "KAYIT YAPILMADI !");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_TANIMLARI").toInt(), 1);

    // stored by another program with an eighth bound tax, saved here: it reads back empty
    Calistir("UPDATE PEL_VERGI_TANIMLARI SET K8_KOD = 'X', K8_VERGI_ADI = 'X', K8_SABIT_TUTAR = 5, "
             "K8_OTOMATIK_BAGLANTI = 2");
    std::optional<TVergiTanimi> o = VergiTanimiOku(Baglam(), "0015");
    ASSERT_TRUE(o);
    o->VergiAdi = "KATMA DEĞER VERGİSİ";
    ASSERT_TRUE(VergiTanimiKaydet(Baglam(), *o, false).Tamam());
    o = VergiTanimiOku(Baglam(), "0015");
    ASSERT_TRUE(o);
    EXPECT_EQ(o->VergiAdi, "KATMA DEĞER VERGİSİ");
    EXPECT_EQ(o->Bagli[0].Kod, "1048");
    EXPECT_EQ(o->Bagli[0].SabitTutar, Currency::Tamsayi(3));
    EXPECT_EQ(o->Bagli[0].OtomatikBaglanti, 2);
    EXPECT_EQ(o->Bagli[1].OtomatikBaglanti, -1);
    EXPECT_EQ(o->Bagli[7].Kod, "");
    EXPECT_EQ(o->Bagli[7].VergiAdi, "");
    EXPECT_EQ(o->Bagli[7].SabitTutar, Currency());
    EXPECT_EQ(o->Bagli[7].OtomatikBaglanti, -1);
    EXPECT_EQ(o->Vade, 25);
    EXPECT_EQ(o->ListeDonemi, 1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_TANIMLARI").toInt(), 1);

    // without a code nothing is written
    TVergiTanimi bos;
    bos.VergiAdi = "ADSIZ";
    EXPECT_EQ(VergiTanimiKaydet(Baglam(), bos, true).Mesaj, "Vergi kodu tanımlanmamış.");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_TANIMLARI").toInt(), 1);

    VergiTanimiSil(Baglam(), "0015");
    EXPECT_TRUE(VergiTanimlariOku(Baglam()).isEmpty());
}

TEST_F(VergiTanimlariTesti, TaxCodesAreUniqueAndAnUnknownCodeHasNoName)
{
    ASSERT_TRUE(VergiKoduKaydet(Baglam(), {}, "1048", "Damga Vergisi").Tamam());
    EXPECT_EQ(VergiKoduKaydet(Baglam(), {}, "1048", "Başka").Mesaj, "Vergi kodu daha önce kullanılmış.");
    EXPECT_EQ(VergiKoduKaydet(Baglam(), {}, "  ", "Başka").Mesaj, "Vergi Kodu alanı boş bırakılamaz !");
    EXPECT_EQ(VergiKoduAdiBul(Baglam(), " 1048 ").value_or("?"), "Damga Vergisi");
    EXPECT_FALSE(VergiKoduAdiBul(Baglam(), "7777"));
    // an edit of a code another user deleted meanwhile appends it again
    VergiKoduSil(Baglam(), "1048");
    ASSERT_TRUE(VergiKoduKaydet(Baglam(), "1048", "1048", "Damga").Tamam());
    const QList<TVergiKodu> l = VergiKodlariOku(Baglam());
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].VergiAdi, "Damga");
}

} // namespace
