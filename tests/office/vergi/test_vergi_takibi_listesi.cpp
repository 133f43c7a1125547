// The all-firms list and the automatic accruals from the stored returns, over several firms of the year.
#include "database/FirmaListesi.h"
#include "database/SorguCalistir.h"
#include "office/vergi/VergiKayitlari.h"
#include "office/vergi/VergiTakibiListesi.h"
#include "tests/office/vergi/VergiTesti.h"

#include <QScopeGuard>

using namespace vergitakip;

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

class VergiTakibiTesti : public OfisVergiTesti
{
protected:
    int CalismaYili() const override { return 2019; }
    void Tanim(const QString &kod, int baglanti, int listeDonemi = 0, const TBagliVergi &bagli = {})
    {
        TVergiTanimi t;
        t.Kod = kod;
        t.VergiAdi = "VERGİ " + kod;
        t.OtomatikBaglanti = baglanti;
        t.ListeDonemi = listeDonemi;
        t.Bagli[0] = bagli;
        ASSERT_TRUE(VergiTanimiKaydet(Baglam(), t, true).Tamam());
    }
    int Hazirla(int ay) { return BeyannameleriEntegreEt(Baglam(), ay, Klasor()); }
    QList<TVergiKaydi> Kayitlar(const QString &firma) { return VergiKayitlariOku(Baglam(firma)); }
};
using VergiTakibiFirmalari = VergiTakibiTesti;

TEST(VergiTakibiAnahtarlari, KeysPeriodsAndListMonths)
{
    EXPECT_EQ(OtomatikTahakkukAnahtari(1, 2019, 3), Currency::Tamsayi(5455012019031LL));
    EXPECT_EQ(OtomatikTahakkukAnahtari(6, 2024, 12), Currency::Tamsayi(5455062024126LL));
    struct Durum
    {
        int baglanti, ay;
        QDate donem;
    } const donemler[] = {{1, 3, QDate(2019, 3, 31)}, {2, 4, QDate(2019, 4, 30)},  {5, 1, QDate(2018, 12, 31)},
                          {6, 3, QDate(2019, 2, 28)}, {3, 2, QDate(2018, 12, 31)}, {4, 1, QDate(2018, 11, 30)},
                          {3, 5, QDate(2019, 3, 31)}};
    for (const Durum &d : donemler)
        EXPECT_EQ(OtomatikTahakkukDonemi(d.baglanti, 2019, d.ay), d.donem) << d.baglanti << " " << d.ay;
    EXPECT_EQ(ListeAyiBasi(2019, 3, 1), QDate(2019, 2, 1));
    EXPECT_EQ(ListeAyiBasi(2019, 2, 4), QDate(2018, 10, 1));
    // no list period counts as none: never a thirteenth month
    EXPECT_EQ(ListeAyiBasi(2019, 12, -1), QDate(2019, 12, 1));
    EXPECT_EQ(VergiTakibiSutunAdi("0015-ş"), "SUTUN_0015_S");
}

TEST(VergiTakibiAnahtarlari, WhichAccrualsAreLeftOut)
{
    TTakipFirmasi sahis;
    sahis.Muhasebe = true;
    TTakipFirmasi sirket = sahis;
    sirket.Sirket = true;
    TTakipFirmasi ucAylik = sahis;
    ucAylik.KdvUcAylik = ucAylik.MuhtasarUcAylik = true;
    TTakipFirmasi bordro;
    bordro.Personel = true;
    for (int ay = 1; ay <= 12; ++ay) {
        EXPECT_EQ(OtomatikTahakkukAtlanir(1, ay, sahis), ay != 3 && ay != 7) << ay;
        EXPECT_TRUE(OtomatikTahakkukAtlanir(1, ay, sirket)) << ay;
        EXPECT_EQ(OtomatikTahakkukAtlanir(2, ay, sirket), ay != 4) << ay;
        EXPECT_TRUE(OtomatikTahakkukAtlanir(2, ay, sahis)) << ay;
        EXPECT_EQ(OtomatikTahakkukAtlanir(3, ay, sahis), ay % 3 != 2) << ay;
        EXPECT_EQ(OtomatikTahakkukAtlanir(4, ay, sirket), ay % 3 != 2) << ay;
        EXPECT_FALSE(OtomatikTahakkukAtlanir(5, ay, sahis)) << ay;
        EXPECT_EQ(OtomatikTahakkukAtlanir(5, ay, ucAylik), ay % 3 != 1) << ay;
        EXPECT_EQ(OtomatikTahakkukAtlanir(6, ay, ucAylik), ay % 3 != 1) << ay;
        for (int n = 0; n <= 7; ++n)
            EXPECT_TRUE(OtomatikTahakkukAtlanir(n, ay, bordro) || n == 0 || n == 7 ? true : false);
    }
}

TEST_F(VergiTakibiTesti, MarchGivesTheFirstHalfOfLastYearsIncomeTaxToNonCompaniesOnly)
{
    FirmaEkle("F1", "ISLETME");
    FirmaEkle("K1", "MUHASEBE", true);
    FirmaEkle("P1", "PERSONEL");
    Calistir("INSERT INTO PEL_BYN_GELIR (YIL, FIRMA_KODU, OD_GEREKEN_GELIR_VER, DV_YGVB_TUTAR, DV_TOPLAM) VALUES "
             "(2018, 'F1', 1000, 20, 50)");
    Tanim("0001", 1, 0, {"1048", "Damga", TL(0), 2});
    ASSERT_EQ(Hazirla(3), 1);
    const QList<TVergiKaydi> f1 = Kayitlar("F1");
    ASSERT_EQ(f1.size(), 1);
    EXPECT_EQ(f1[0].EntegreKodu, Currency::Tamsayi(5455012019031LL));
    EXPECT_EQ(f1[0].Donemi, QDate(2019, 3, 31));
    EXPECT_EQ(f1[0].Satirlar[0].Tahakkuk, TL(500));
    // the stamp tax of the return beside the law-5035 one
    EXPECT_EQ(f1[0].Satirlar[1].VergiKodu, "1048");
    EXPECT_EQ(f1[0].Satirlar[1].Tahakkuk, TL(30));
    EXPECT_EQ(f1[0].Satirlar[kToplamSatiri].Bakiye, TL(530));
    EXPECT_TRUE(Kayitlar("K1").isEmpty());
    EXPECT_TRUE(Kayitlar("P1").isEmpty());

    // prepared again with a payment recorded: one entry, its payment kept
    TVergiKaydi r = f1[0];
    r.Satirlar[0].Odenen = TL(200);
    r.Satirlar[0].OdemeTarihi = QDate(2019, 3, 28);
    ASSERT_TRUE(VergiKaydiKaydet(Baglam(), r).Kaydedildi);
    Calistir("UPDATE PEL_BYN_GELIR SET OD_GEREKEN_GELIR_VER = 1200");
    ASSERT_EQ(Hazirla(3), 1);
    const QList<TVergiKaydi> ikinci = Kayitlar("F1");
    ASSERT_EQ(ikinci.size(), 1);
    EXPECT_EQ(ikinci[0].Satirlar[0].Tahakkuk, TL(600));
    EXPECT_EQ(ikinci[0].Satirlar[0].Odenen, TL(200));
    EXPECT_EQ(ikinci[0].Satirlar[0].OdemeTarihi, QDate(2019, 3, 28));
    EXPECT_EQ(ikinci[0].Satirlar[0].Bakiye, TL(400));

    // April: no income tax, nothing new
    EXPECT_EQ(Hazirla(4), 0);
    EXPECT_EQ(Kayitlar("F1").size(), 1);
}

TEST_F(VergiTakibiTesti, AQuarterlyVatFilerIsAccruedOnlyInTheQuarterMonths)
{
    FirmaEkle("Q1", "MUHASEBE", false, 1);
    Tanim("0015", 5);
    for (int ay = 1; ay <= 12; ++ay)
        Hazirla(ay);
    QList<int> aylar;
    for (const TVergiKaydi &r : Kayitlar("Q1"))
        aylar << int(r.EntegreKodu.Ham() / Currency::Olcek / 10 % 100);
    EXPECT_EQ(aylar, (QList<int>{1, 4, 7, 10}));
    EXPECT_EQ(Kayitlar("Q1").first().Donemi, QDate(2018, 12, 31));
}

TEST_F(VergiTakibiTesti, TheListShowsEachTaxInItsListMonthWithTheFee)
{
    FirmaEkle("F1", "MUHASEBE");
    FirmaEkle("F2", "ISLETME");
    FirmaEkle("P1", "PERSONEL");
    FirmaEkle("Y1", "YAZARKASA");
    Tanim("0015", 0, 1);
    Tanim("0003", 0, 0);
    Tanim("9999", 0, 0);
    const auto kayit = [&](const QString &firma, const QString &kod, const QDate &d, qint64 tahakkuk) {
        TVergiKaydi r;
        r.VergiKodu = kod;
        r.Donemi = d;
        r.Satirlar[0].Tahakkuk = TL(tahakkuk);
        ASSERT_TRUE(VergiKaydiKaydet(Baglam(firma), r).Kaydedildi);
    };
    kayit("F1", "0015", QDate(2019, 2, 28), 100);
    kayit("F1", "0015", QDate(2019, 3, 31), 1000); // not February: out of this list
    kayit("F1", "0003", QDate(2019, 3, 31), 40);
    kayit("F1", "0003", QDate(2019, 3, 15), 2);
    kayit("F2", "0003", QDate(2019, 3, 31), 7);
    Calistir("INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES (2019, 'F1', "
             "'2019-01-10', 300, 0)");
    Calistir("INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES (2019, 'F1', "
             "'2019-03-31', 50, 0)");
    Calistir("INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES (2019, 'F1', "
             "'2019-04-01', 9000, 0)");
    Calistir("INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES (2019, 'F1', "
             "'2019-02-01', 8000, 1)");

    int adim = 0;
    const TVergiTakipListesi l = VergiTakibiListesiHazirla(Baglam(), 3, [&](const QString &, int, int) {
        ++adim;
        return true;
    });
    EXPECT_EQ(adim, 4);
    ASSERT_EQ(l.Satirlar.size(), 3); // the cash-register-only firm is not listed
    EXPECT_EQ(l.Tanimlar.size(), 3);
    const TVergiTakipSatiri &f1 = l.Satirlar[0];
    EXPECT_EQ(f1.FirmaKodu, "F1");
    EXPECT_EQ(f1.FirmaAdi, "ADI F1 SOYADI");
    EXPECT_EQ(f1.VergiNo, "123 456 7890");
    EXPECT_EQ(f1.Vergiler.value("0015"), TL(100));
    EXPECT_EQ(f1.Vergiler.value("0003"), TL(42));
    EXPECT_EQ(f1.VergiToplami, TL(142));
    EXPECT_EQ(f1.MuhasebeUcreti, TL(350));
    EXPECT_EQ(f1.Toplam, TL(492));
    EXPECT_EQ(l.Satirlar[1].FirmaKodu, "F2");
    EXPECT_EQ(l.Satirlar[1].Toplam, TL(7));
    EXPECT_EQ(l.Satirlar[2].FirmaKodu, "P1");
    EXPECT_EQ(l.Satirlar[2].VergiToplami, Currency());
    // a column no row fills is not shown
    EXPECT_EQ(l.DoluSutunlar(), (QList<QString>{"0003", "0015"}));

    // stopped after the first firm
    const TVergiTakipListesi kisa =
        VergiTakibiListesiHazirla(Baglam(), 3, [](const QString &, int konum, int) { return konum < 2; });
    EXPECT_EQ(kisa.Satirlar.size(), 1);
}

// List months apart (March and January): the month between and each code's entries of the other month stay out.
TEST_F(VergiTakibiTesti, ListMonthsApartTakeOnlyTheirOwnEntries)
{
    FirmaEkle("F1", "MUHASEBE");
    Tanim("0001", 0, 0);
    Tanim("0002", 0, 2);
    struct Kayit
    {
        const char *kod;
        QDate donem;
        qint64 tahakkuk;
    } const kayitlar[] = {
        {"0001", QDate(2019, 3, 31), 10},   {"0001", QDate(2019, 2, 28), 100}, {"0001", QDate(2019, 1, 31), 200},
        {"0002", QDate(2019, 1, 15), 5},    {"0002", QDate(2019, 1, 31), 1},   {"0002", QDate(2019, 2, 28), 300},
        {"0002", QDate(2019, 3, 31), 1000}, {"0002", QDate(2018, 12, 31), 400}};
    for (const Kayit &k : kayitlar) {
        TVergiKaydi r;
        r.VergiKodu = k.kod;
        r.Donemi = k.donem;
        r.Satirlar[0].Tahakkuk = TL(k.tahakkuk);
        ASSERT_TRUE(VergiKaydiKaydet(Baglam("F1"), r).Kaydedildi);
    }
    // read beside the firms on a second attachment, and on the context's own when none can be made
    TCalismaBaglami b = Baglam();
    const QString dosya = b.Veritabani->DatabaseName;
    for (const QString &ikinci : {dosya, Klasor() + "/YOK.FDB"}) {
        b.Veritabani->DatabaseName = ikinci;
        const auto geri = qScopeGuard([&] { b.Veritabani->DatabaseName = dosya; });
        const TVergiTakipListesi l = VergiTakibiListesiHazirla(b, 3);
        ASSERT_EQ(l.Satirlar.size(), 1) << qPrintable(ikinci);
        EXPECT_EQ(l.Satirlar[0].Vergiler.value("0001"), TL(10)) << qPrintable(ikinci);
        EXPECT_EQ(l.Satirlar[0].Vergiler.value("0002"), TL(6)) << qPrintable(ikinci);
        EXPECT_EQ(l.Satirlar[0].VergiToplami, TL(16)) << qPrintable(ikinci);
    }
}

TEST_F(VergiTakibiTesti, WithoutDefinitionsTheRowsCarryOnlyTheFirm)
{
    FirmaEkle("F1", "MUHASEBE");
    Calistir("INSERT INTO PEL_MUHASEBE_UCRET_ISLEM (YIL, FIRMA_KODU, TARIH, BAKIYE, DOVIZ_CINSI) VALUES (2019, 'F1', "
             "'2019-01-10', 300, 0)");
    const TVergiTakipListesi l = VergiTakibiListesiHazirla(Baglam(), 3);
    ASSERT_EQ(l.Satirlar.size(), 1);
    EXPECT_TRUE(l.Satirlar[0].Vergiler.isEmpty());
    EXPECT_EQ(l.Satirlar[0].MuhasebeUcreti, Currency());
    EXPECT_EQ(Hazirla(3), 0);
}

// The list reads its firms by a statement of its own: it must see what the shared firm list lets the user see.
TEST_F(VergiTakibiFirmalari, AreTheFirmsTheSharedFirmListShowsTheUser)
{
    FirmaEkle("F1", "MUHASEBE");
    FirmaEkle("F2", "MUHASEBE");
    FirmaEkle("F3", "ISLETME");
    FirmaEkle("F4", "MUHASEBE");
    FirmaEkle("F5", "MUHASEBE");
    FirmaEkle("F6", "MUHASEBE", false, 0, 1, 2018);
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (2019, 'F7', 'A F7', 1)");
    Calistir("UPDATE GNL_FIRMA_LISTESI SET KULLANICI_GRUBU = 'G1' WHERE FIRMA_KODU = 'F1'");
    Calistir("UPDATE GNL_FIRMA_LISTESI SET KULLANICI_GRUBU = 'G2' WHERE FIRMA_KODU = 'F2'");
    Calistir("UPDATE GNL_FIRMA_LISTESI SET GIZLI = 1 WHERE FIRMA_KODU = 'F4'");
    Calistir("UPDATE GNL_FIRMA_LISTESI SET FIRMA_KAPANDI = 1 WHERE FIRMA_KODU = 'F5'");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('U3', 'G2')");
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('U3', 'G3')");
    const auto kodlar = [this](const QString &kullanici) {
        TCalismaBaglami b = Baglam();
        b.KullaniciKodu = kullanici;
        QStringList l;
        for (const TTakipFirmasi &f : TakipFirmalari(b))
            l << f.FirmaKodu;
        return l;
    };
    const auto paylasilan = [](const QString &kullanici) {
        QStringList l;
        auto r = FirmaListesiSorgusu(2019, 0, kullanici);
        for (r->First(); !r->Eof(); r->Next())
            if (const QString k = r->FieldByName("FIRMA_KODU").toString().trimmed(); !l.contains(k))
                l << k;
        return l;
    };
    struct Durum
    {
        const char *kullanici;
        QStringList firmalar;
    } const durumlar[] = {
        {"U1", {"F7", "F1", "F3"}},       // own group and no group; the hidden and the closed are left out
        {"U3", {"F7", "F2", "F3"}},       // two groups give each firm once
        {"U9", {}},                       // a user without groups sees none
        {"YÖNETİCİ", {}},                 // the administrator too needs a group row
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(kodlar(d.kullanici), d.firmalar) << d.kullanici;
        EXPECT_EQ(kodlar(d.kullanici), paylasilan(d.kullanici)) << d.kullanici;
    }
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('YÖNETİCİ', 'G1')");
    EXPECT_EQ(kodlar("YÖNETİCİ"), QStringList({"F7", "F1", "F3", "F4", "F5"}));
    EXPECT_EQ(kodlar("YÖNETİCİ"), paylasilan("YÖNETİCİ"));

    // a list row without a record of the year keeps its facts empty
    TCalismaBaglami b = Baglam();
    const QList<TTakipFirmasi> l = TakipFirmalari(b);
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0].FirmaKodu, "F7");
    EXPECT_TRUE(l[0].VergiNo.isEmpty());
    EXPECT_TRUE(l[0].Personel);
    EXPECT_EQ(l[1].VergiNo, "123 456 7890");
    EXPECT_EQ(l[1].Adi, "ADI F1");
}

} // namespace
