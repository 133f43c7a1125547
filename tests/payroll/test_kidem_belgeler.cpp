// The records of the release deed and the wage statement built from persons in memory: the education,
// nationality and insurance-code marks, and the statement's slots of overtime, other payments and deductions.

#include "payroll/HesapPusulasi.h"
#include "payroll/Ibraname.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "tests/payroll/BordroOrnekleri.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

// A text is matched as a whole: "lise" marks the high school, while "lise mezunu" falls to the
// "other" mark.
TEST(IbranameIsaretleri, EducationTexts)
{
    struct Durum
    {
        const char16_t *Metin;
        const char *Isaret;
    };
    const Durum durumlar[] = {
        {u"lise", "Personel_Okul_Lise"},
        {u"LISE", "Personel_Okul_Lise"},
        {u"lise mezunu", "Personel_Okul_Diger"},
        {u"ilköğretim", "Personel_Okul_IlkOgretim"},
        {u"ilk okul", "Personel_Okul_IlkOgretim"},
        {u"ortaokul", "Personel_Okul_IlkOgretim"},
        {u"yüksek okul", "Personel_Okul_OnLisans"},
        {u"ön lisans", "Personel_Okul_OnLisans"},
        {u"lisans", "Personel_Okul_Lisans"},
        {u"üniversite", "Personel_Okul_Lisans"},
        {u"okur yazar", "Personel_Okul_OkurYazar"},
        {u"", "Personel_Okul_Diger"},
    };
    for (const Durum &d : durumlar) {
        const QVariantMap v = OgrenimIsaretleri(QString::fromUtf16(d.Metin));
        SCOPED_TRACE(QString::fromUtf16(d.Metin).toStdString());
        // Counts the crosses, since the expected one could be set together with a second one.
        int isaretli = 0;
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            if (it.key().startsWith(u"Personel_Okul_"_s) && it.value().toString() == u"X"_s)
                ++isaretli;
        EXPECT_EQ(isaretli, 1);
        EXPECT_EQ(v[QString::fromLatin1(d.Isaret)].toString(), u"X"_s);
    }
    // The text itself is printed, in Turkish upper case, when no known school matched. For a known
    // one this variable stays empty.
    EXPECT_EQ(OgrenimIsaretleri(u"lise mezunu"_s)[u"Personel_OgrenimDurumuDiger"_s].toString(), u"LİSE MEZUNU"_s);
    EXPECT_EQ(OgrenimIsaretleri(u"lise"_s)[u"Personel_OgrenimDurumuDiger"_s].toString(), QString());
}

TEST(IbranameIsaretleri, NationalityAndInsuranceCode)
{
    // Case and dots do not matter, but a space does: "T C" below is not taken as Turkish, and
    // neither is an empty text.
    for (const QString &tc : {u"TC"_s, u"T.C."_s, u"Türk"_s, u"türkiye"_s, u"TR."_s})
        EXPECT_TRUE(TurkUyruguMu(tc)) << tc.toStdString();
    for (const QString &diger : {u"Alman"_s, u"T C"_s, u""_s})
        EXPECT_FALSE(TurkUyruguMu(diger)) << diger.toStdString();

    // The insurance code is not the person type itself: type 2 gives 8 and type 19 gives 14. A
    // type without a code, such as 3, gives an empty optional and not 0.
    const std::pair<int, const char *> kodlar[] = {{1, "0"}, {2, "8"}, {7, "7"}, {19, "14"}, {25, "16"}, {28, "17"}};
    for (const auto &[tur, kod] : kodlar)
        EXPECT_EQ(SigortalilikKodu(tur), std::optional<int>(QByteArray(kod).toInt())) << tur;
    EXPECT_FALSE(SigortalilikKodu(3));

    TIbraname ib;
    // The person number is what makes the person count as found; the deed further down has none
    // and prints no person variables.
    ib.Per->PersonelId = 4;
    ib.Per->PersonelTuru = 3;
    // the engine reads the nationality in Turkish upper case
    ib.Per->Uyrugu = u"TÜRK"_s;
    QVariantMap v = ib.RaporDegiskenleri();
    // Type 3 has no insurance code, so the variable is left out altogether.
    EXPECT_FALSE(v.contains(u"Personel_SigortalilikKodu"_s));
    EXPECT_EQ(v[u"Personel_Uyrugu_TC"_s].toString(), u"X"_s);
    EXPECT_EQ(v[u"Personel_Uyrugu_Diger"_s].toString(), QString());
    // without the month before its five variables are empty texts
    EXPECT_EQ(v[u"Personel_OncekiDonemYil"_s].toString(), QString());
    // Asking a QVariantMap for a missing key gives a null value, so this tells an empty text that
    // was set from a variable that was not.
    EXPECT_FALSE(v[u"Personel_OncekiDonemGunSayisi"_s].isNull());
    ib.Per->PersonelTuru = 2;
    ib.Per->Uyrugu = u"ALMAN"_s;
    // The map is a snapshot; after the person is changed it has to be built again.
    v = ib.RaporDegiskenleri();
    EXPECT_EQ(v[u"Personel_SigortalilikKodu"_s].toString(), u"8"_s);
    EXPECT_EQ(v[u"Personel_Uyrugu_Diger"_s].toString(), u"ALMAN"_s);

    // a person not found prints no person variables
    TIbraname bos;
    EXPECT_FALSE(bos.RaporDegiskenleri().contains(u"Personel_AdiSoyadi"_s));
    // The payment rows do not depend on the person: all eight are there in an empty deed, with the
    // severance pay last.
    EXPECT_EQ(bos.Satirlar.size(), 8);
    EXPECT_EQ(bos.Satirlar[7].OdemeTuru, u"KIDEM TAZMİNATI"_s);
}

// The legal deductions are the total less the others: 1200 - 200 = 1000, leaving 5000 - 1000 =
// 4000. Then 4000 - 200 + 150 = 3950, the net wage given.
TEST(IbranameIsaretleri, EarnedWageRowOfThePayslip)
{
    TUcretBordrosu b;
    b.ToplamUcret = 5000;
    b.KesintilerToplami = 1200;
    b.DigerKesintiler = 200;
    b.OzelGiderInd = 150;
    b.NetUcret = 3950;
    auto h = TIbraname::HakEdilmisUcret(b);
    EXPECT_EQ(Kurus(*h[1]), u"1000.00");
    EXPECT_EQ(Kurus(*h[2]), u"4000.00");
    EXPECT_EQ(Kurus(*h[3]), u"200.00");
    EXPECT_EQ(Kurus(*h[4]), u"150.00");
    EXPECT_EQ(Kurus(*h[5]), u"3950.00");
    // nothing other than the legal deductions and no allowance: both cells empty
    b.DigerKesintiler = b.OzelGiderInd = 0;
    h = TIbraname::HakEdilmisUcret(b);
    EXPECT_FALSE(h[3]);
    EXPECT_FALSE(h[4]);
    // With no other deductions the whole 1200 counts as legal.
    EXPECT_EQ(Kurus(*h[1]), u"1200.00");
}

// Builds persons in memory and turns each into one statement record, so the slots can be checked
// without a database.
class HesapPusulasiKaydi : public ::testing::Test
{
protected:
    HesapPusulasiKaydi() : Ornek(2019)
    {
        // Twenty items outside the overtime range, more than the ten slots for other payments can
        // take.
        for (qint32 id = 10; id < 30; ++id) {
            TUcretTanimi &t = Ornek.Tanimlar.Add();
            t.UcretId = id;
            t.UcretAdi = u"Ödeme %1"_s.arg(id);
        }
        // Items 3 to 5 are the overtime items. They are already in the sample's definitions, so
        // they are renamed there and not added twice.
        for (int i = 0; i < Ornek.Tanimlar.Count(); ++i)
            if (Ornek.Tanimlar.Items(i).UcretId >= 3 && Ornek.Tanimlar.Items(i).UcretId <= 5)
                Ornek.Tanimlar.Items(i).UcretAdi = u"Mesai %1"_s.arg(Ornek.Tanimlar.Items(i).UcretId);
    }
    // Each call adds a person with the next number to Donem and returns a reference into it. A
    // test may hold one person while adding another, so that reference has to stay valid.
    TPersonelBilgisi &Kisi(const char *brut = "3000")
    {
        return TOrnekBordro::Personel(Donem, Ornek.Tanimlar, ++Id, brut);
    }
    void Satir(TPersonelBilgisi &p, qint32 id, Reel tutar, Reel saat = 0)
    {
        TUcretBilgisi &u = p.Ucret.Add();
        u.UcretId = id;
        u.ToplamUcret = tutar;
        // The unit price follows from the total: 50 over 2 hours gives 25. Without hours it is 0,
        // which avoids a division by zero.
        u.BirimUcret = saat ? tutar / saat : 0;
        u.GunSayisi = saat;
        // Ties the line to its definition, where the name printed in the slot is kept; the item
        // must be defined in Ornek before this.
        u.TanimBagla(Ornek.Tanimlar.FindID(id));
    }
    QVariantMap Kayit(const TPersonelBilgisi &p)
    {
        // The 3 is the month, which the record prints as "Mart 2019".
        return THesapPusulasi::Kayit(p, Isveren, 3, 2019, 2019);
    }
    static QString Tutar(const QVariant &v) { return v.value<Currency>().OndalikMetni(2); }

    TOrnekBordro Ornek;
    TDonemBilgisi Donem;
    THesapPusulasiIsvereni Isveren;
    Reel Id = 0;
};

TEST_F(HesapPusulasiKaydi, OvertimeSlotsByItemOrder)
{
    TPersonelBilgisi &uc = Kisi();
    // Added in the order 5, 3, 4, so that slots filled in the order of the lines would fail the
    // checks.
    Satir(uc, 5, 50, 2);
    Satir(uc, 3, 30, 3);
    Satir(uc, 4, 40, 4);
    TPersonelBilgisi &tek = Kisi();
    Satir(tek, 5, 50, 2);

    QVariantMap k = Kayit(uc);
    EXPECT_EQ(k[u"FazlaCalisma1.Aciklama"_s].toString(), u"Mesai 3"_s);
    EXPECT_EQ(k[u"FazlaCalisma2.Aciklama"_s].toString(), u"Mesai 4"_s);
    EXPECT_EQ(k[u"FazlaCalisma3.Aciklama"_s].toString(), u"Mesai 5"_s);
    // 2 + 3 + 4 hours; the amounts below are 50 + 30 + 40 = 120.
    EXPECT_EQ(k[u"FazlaCalisma.ToplamSaat"_s].toDouble(), 9.0);
    EXPECT_EQ(Tutar(k[u"FazlaCalisma.ToplamKazanc"_s]), u"120.00");
    // overtime is not among the other payments
    EXPECT_FALSE(k.contains(u"DigerOdemeler1.Aciklama"_s));

    k = Kayit(tek);
    // Slots are filled without gaps: item 5 on its own takes the first one, not the third.
    EXPECT_EQ(k[u"FazlaCalisma1.Aciklama"_s].toString(), u"Mesai 5"_s);
    EXPECT_EQ(k[u"FazlaCalisma1.Saat"_s].toDouble(), 2.0);
    EXPECT_EQ(Tutar(k[u"FazlaCalisma1.Birim"_s]), u"25.00");
    EXPECT_FALSE(k.contains(u"FazlaCalisma2.Aciklama"_s));
}

TEST_F(HesapPusulasiKaydi, OtherPaymentsPastTheTenthSlotAreSummedAsOther)
{
    TPersonelBilgisi &p = Kisi();
    // Twelve payments, each with its item number as the amount, so a sum shows which items went
    // into it.
    for (qint32 id = 10; id < 22; ++id)
        Satir(p, id, Reel(id));
    const QVariantMap k = Kayit(p);
    EXPECT_EQ(k[u"DigerOdemeler1.Aciklama"_s].toString(), u"Ödeme 10"_s);
    // Nine payments keep a slot of their own, items 10 to 18. The tenth is kept for the rest: 19 +
    // 20 + 21 = 60.
    EXPECT_EQ(k[u"DigerOdemeler9.Aciklama"_s].toString(), u"Ödeme 18"_s);
    EXPECT_EQ(k[u"DigerOdemeler10.Aciklama"_s].toString(), u"Diğer"_s);
    EXPECT_EQ(Tutar(k[u"DigerOdemeler10.Kazanc"_s]), u"60.00");
    EXPECT_FALSE(k.contains(u"DigerOdemeler11.Aciklama"_s));
    // nothing dropped: 10 + 11 + ... + 21
    EXPECT_EQ(Tutar(k[u"DigerOdemeler.Toplam"_s]), u"186.00");
}

TEST_F(HesapPusulasiKaydi, DeductionSlotsUnionDuesFirst)
{
    TPersonelBilgisi &p = Kisi();
    for (int i = 1; i <= 7; ++i) {
        TEkKesinti &e = p.Bordro.EkKesinti.Add();
        e.KesintiAdi = u"Kesinti %1"_s.arg(i);
        // Amounts of 10, 0, 30, 40, 50, 60 and 70: seven deductions, of which six are printed.
        e.Tutari = i == 2 ? 0 : 10 * i;
    }
    QVariantMap k = Kayit(p);
    // no union dues: the first extra deduction takes slot 1; one of 0 is left out
    EXPECT_EQ(k[u"DigerKesintiler1.Aciklama"_s].toString(), u"Kesinti 1"_s);
    EXPECT_EQ(k[u"DigerKesintiler2.Aciklama"_s].toString(), u"Kesinti 3"_s);
    // Six deductions fit the six slots exactly, so the last keeps its own name and nothing is
    // summed as "Diğer".
    EXPECT_EQ(k[u"DigerKesintiler6.Aciklama"_s].toString(), u"Kesinti 7"_s);
    EXPECT_EQ(Tutar(k[u"DigerKesintiler.Toplam"_s]), u"260.00");

    // The dues take slot 1 and push the others on. Now there are seven, so deductions 1, 3, 4 and
    // 5 fill slots 2 to 5 and the last holds 60 + 70 = 130.
    p.Bordro.SendikaKesintisi = 15;
    k = Kayit(p);
    EXPECT_EQ(k[u"DigerKesintiler1.Aciklama"_s].toString(), u"Sendika Kesintisi"_s);
    EXPECT_EQ(k[u"DigerKesintiler2.Aciklama"_s].toString(), u"Kesinti 1"_s);
    EXPECT_EQ(k[u"DigerKesintiler6.Aciklama"_s].toString(), u"Diğer"_s);
    EXPECT_EQ(Tutar(k[u"DigerKesintiler6.Tutar"_s]), u"130.00");
    // The total grows by the dues alone, 260 + 15, so summing the last slot loses nothing.
    EXPECT_EQ(Tutar(k[u"DigerKesintiler.Toplam"_s]), u"275.00");
}

TEST_F(HesapPusulasiKaydi, BaseWageUnitPriceAndTheEmployer)
{
    TPersonelBilgisi &p = Kisi();
    p.Bordro.AsilUcret = 3000;
    p.Bordro.GunSayisi = 0;
    QVariantMap k = Kayit(p);
    EXPECT_EQ(k[u"AsilUcret.Aciklama"_s].toString(), u"Aylık Brüt Ücret"_s);
    // a monthly wage over 0 days: divided by 1
    EXPECT_EQ(Tutar(k[u"AsilUcret.Birim"_s]), u"3000.00");
    p.Bordro.GunSayisi = 30;
    k = Kayit(p);
    // The monthly wage is spread over the days: 3000 / 30.
    EXPECT_EQ(Tutar(k[u"AsilUcret.Birim"_s]), u"100.00");
    EXPECT_EQ(k[u"Rapor.Donem"_s].toString(), u"Mart 2019"_s);
    // no signer: thirty dots
    EXPECT_EQ(k[u"Imza.Isveren"_s].toString(), QString(30, u'.'));
    Isveren.Imzalayan = u"Sahibi"_s;
    // The signer's name also serves as the employer's name in the explanation text.
    EXPECT_EQ(Kayit(p)[u"Aciklama.IsverenAdi"_s].toString(), u"Sahibi"_s);

    // every field the record sets is one of the data set's fields
    QStringList alanlar = THesapPusulasi::MetinAlanlari() + THesapPusulasi::ReelAlanlar() +
                          THesapPusulasi::TamsayiAlanlar() + THesapPusulasi::TutarAlanlari();
    for (const QString &a : k.keys())
        EXPECT_TRUE(alanlar.contains(a)) << a.toStdString();
    alanlar.removeDuplicates();
    // The size stays the same after removing duplicates only if no field name occurs twice, within
    // one type's list or across two of them.
    EXPECT_EQ(alanlar.size(), THesapPusulasi::MetinAlanlari().size() + THesapPusulasi::ReelAlanlar().size() +
                                  THesapPusulasi::TamsayiAlanlar().size() + THesapPusulasi::TutarAlanlari().size());
}

} // namespace
