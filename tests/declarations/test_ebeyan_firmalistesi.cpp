#include "EBeyanTesti.h"

#include "beyanlar/ebeyan/Araclar_FirmaListesi.h"

#include <functional>

using namespace firmalistesi;

namespace {

class FirmaListesiTesti : public EBeyanTesti
{
protected:
    // The list of one year for ALI with obligations for the control month; firm code empty: every firm.
    void hazirla(TFirmaListesi &l, int yil, int ay, const QString &firma = {}, bool subeler = false)
    {
        TFirmaListesiSecenekleri &s = l.Secenekler();
        s.Yil = yil;
        s.KullaniciKodu = u"ALI"_s;
        s.Alanlar.Mukellefiyetler = true;
        s.Subeler = subeler;
        s.FirmaKodu = firma;
        s.BeyanKontrolAyiAta(qint16(ay));
        l.Hazirla();
    }
    static QString donem(const TBazMukellefiyet &m)
    {
        return m.Donem.Baslangic.toString(u"dd.MM.yyyy"_s) + u'-' +
               m.Donem.Bitis.toString(u"dd.MM.yyyy hh:mm:ss.zzz"_s);
    }
};

using TSecici = std::function<const TBazMukellefiyet &(const firmalistesi::TFirmaMukellefiyetBilgisi &)>;

// Which declaration is due in a control month and for which period, one firm per case.
TEST_F(FirmaListesiTesti, ObligationsByControlMonth)
{
    struct Durum
    {
        const char *ad;
        TTestFirmasi firma;
        int ay;
        TSecici tur;
        bool beyanVar;
        QString donem; // when due
    };
    const auto gecici = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.Gecici;
    };
    const auto kdv = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & { return m.KDV; };
    const auto gelir = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.Gelir;
    };
    const auto gmsi = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.GMSI;
    };
    const auto kurumlar = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.Kurumlar;
    };
    const auto muh = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.Muhtasar;
    };
    const auto muhsgk = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.MUHSGK;
    };
    const auto otv1 = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.OTV1;
    };
    const auto formba = [](const firmalistesi::TFirmaMukellefiyetBilgisi &m) -> const TBazMukellefiyet & {
        return m.FormBA;
    };

    TTestFirmasi ucAylik{u"F2"_s, u"Üç Aylık"_s};
    ucAylik.KdvUcAylik = 1;
    TTestFirmasi gmsiFirmasi{u"F4"_s, u"Kira"_s};
    gmsiFirmasi.Mukellefiyetler = 1u << bmGMSI;
    TTestFirmasi kapanan{u"F6"_s, u"Kapanan"_s};
    kapanan.IsiTerk = QDate(2024, 2, 15);
    TTestFirmasi muhsgkFirmasi{u"F8"_s, u"Muhsgk"_s};
    muhsgkFirmasi.MuhsgkBaslangic = QDate(2024, 4, 1);
    TTestFirmasi muhtasarsiz{u"F10"_s, u"Muhtasarsız"_s};
    muhtasarsiz.Mukellefiyetler = 1u << bmMuhtasar;
    TTestFirmasi yeni{u"F11"_s, u"Yeni"_s};
    yeni.IseBaslama = QDate(2024, 4, 10);
    TTestFirmasi otvli{u"F12"_s, u"Ötv"_s};
    otvli.Mukellefiyetler = (1u << bmOTV1) | (1u << bmFormBa);

    const Durum durumlar[] = {
        {"provisional tax in May: the first quarter",
         {u"F1"_s, u"Geçici"_s},
         5,
         gecici,
         true,
         u"01.01.2024-31.03.2024 23:59:59.999"_s},
        {"provisional tax not in June", {u"F1"_s, u"Geçici"_s}, 6, gecici, false, {}},
        {"quarterly VAT in January: the last quarter", ucAylik, 1, kdv, true, u"01.10.2023-31.12.2023 23:59:59.999"_s},
        {"quarterly VAT not in February", ucAylik, 2, kdv, false, {}},
        {"monthly VAT in January: December",
         {u"F3"_s, u"Aylık"_s},
         1,
         kdv,
         true,
         u"01.12.2023-31.12.2023 23:59:59.999"_s},
        {"income tax in March: the year before",
         {u"F3"_s, u"Aylık"_s},
         3,
         gelir,
         true,
         u"01.01.2023-31.12.2023 23:59:59.999"_s},
        {"rental income in March", gmsiFirmasi, 3, gmsi, true, u"01.01.2023-31.12.2023 23:59:59.999"_s},
        {"no rental income without its bit", {u"F3"_s, u"Aylık"_s}, 3, gmsi, false, {}},
        {"corporate tax in April", {u"F5"_s, u"Şirket"_s}, 4, kurumlar, true, u"01.01.2023-31.12.2023 23:59:59.999"_s},
        {"business ended 15 February: February's VAT due", kapanan, 3, kdv, true,
         u"01.02.2024-29.02.2024 23:59:59.999"_s},
        {"business ended 15 February: March's VAT not", kapanan, 4, kdv, false, {}},
        {"combined return from 1 April: withholding in April", muhsgkFirmasi, 4, muh, true,
         u"01.03.2024-31.03.2024 23:59:59.999"_s},
        {"combined return from 1 April: not yet in April", muhsgkFirmasi, 4, muhsgk, false, {}},
        {"combined return from 1 April: no withholding in May", muhsgkFirmasi, 5, muh, false, {}},
        {"combined return from 1 April: combined in May", muhsgkFirmasi, 5, muhsgk, true,
         u"01.04.2024-30.04.2024 23:59:59.999"_s},
        {"firm with bit 1 files no withholding", muhtasarsiz, 5, muh, false, {}},
        {"business started 10 April: no March VAT", yeni, 4, kdv, false, {}},
        {"business started 10 April: April VAT in May", yeni, 5, kdv, true, u"01.04.2024-30.04.2024 23:59:59.999"_s},
        {"excise opted in", otvli, 5, otv1, true, u"01.04.2024-30.04.2024 23:59:59.999"_s},
        {"Form Ba exempted", otvli, 5, formba, false, {}},
    };
    QStringList eklenenler;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (!eklenenler.contains(d.firma.Kod)) {
            FirmaEkle(d.firma);
            eklenenler << d.firma.Kod;
        }
        TFirmaListesi l;
        hazirla(l, 2024, d.ay, d.firma.Kod);
        ASSERT_EQ(l.Count(), 1);
        const TBazMukellefiyet &m = d.tur(l.Items(0)->Mukellefiyet());
        EXPECT_EQ(m.BeyanVar, d.beyanVar);
        if (d.beyanVar) {
            EXPECT_EQ(donem(m), d.donem);
        }
    }
}

// A branch's bit 1 means it files withholding itself; its other kinds stay not obligated.
TEST_F(FirmaListesiTesti, BranchFilesWithholdingByItsBit)
{
    TTestFirmasi f{u"F1"_s, u"Merkez"_s};
    f.Mukellefiyetler = 1u << bmMuhtasar;
    FirmaEkle(f);
    SubeEkle(u"F1"_s, 2024, u"S1"_s, 1, 2);
    SubeEkle(u"F1"_s, 2024, u"S2"_s, 2, 0);
    TFirmaListesi l;
    hazirla(l, 2024, 5, {}, true);
    ASSERT_EQ(l.Count(), 1);
    const TFirmaListesiKaydi &firma = *l.Items(0);
    EXPECT_FALSE(firma.Mukellefiyet().Muhtasar.Mukellef);
    EXPECT_FALSE(firma.Mukellefiyet().Muhtasar.BeyanVar);
    EXPECT_TRUE(firma.Mukellefiyet().KDV.BeyanVar);
    ASSERT_EQ(firma.Sube().Count(), 2);
    const TSubeListesiKaydi &s1 = *firma.Sube().Items(0);
    EXPECT_EQ(s1.SubeKodu, u"S1"_s);
    EXPECT_EQ(s1.MaliBilgiler().GibSubeNo, 1);
    EXPECT_TRUE(s1.Mukellefiyet().Muhtasar.BeyanVar);
    EXPECT_FALSE(s1.Mukellefiyet().KDV.Mukellef);
    EXPECT_FALSE(firma.Sube().Items(1)->Mukellefiyet().Muhtasar.Mukellef);
    EXPECT_EQ(l.Ozet().SubesiOlanFirmaSayisi, 1);
    EXPECT_EQ(l.Ozet().SubesiOlmayanFirmaSayisi, 0);
}

// Names sort case-insensitively in Turkish letter order; Bul looks for the Turkish capitals.
TEST_F(FirmaListesiTesti, TurkishOrderAndLookup)
{
    const char *adlar[][2] = {{"abc", "Zeytin"}, {"K2", "çam"},  {"K3", "Cam"},
                              {"K4", "Dam"},     {"i1", "İnci"}, {"K6", "ılık"}};
    for (const auto &a : adlar)
        FirmaEkle({QString::fromUtf8(a[0]), QString::fromUtf8(a[1])});
    TFirmaListesi l;
    hazirla(l, 2024, 5);
    QStringList sira;
    for (int i = 0; i < l.Count(); ++i)
        sira << l.Items(i)->FirmaAdi;
    EXPECT_EQ(sira, QStringList({u"Cam"_s, u"çam"_s, u"Dam"_s, u"ılık"_s, u"İnci"_s, u"Zeytin"_s}));
    ASSERT_NE(l.Bul(u"abc"_s), nullptr);
    EXPECT_EQ(l.Bul(u"abc"_s)->FirmaKodu, u"ABC"_s);
    EXPECT_EQ(l.Bul(u"i1"_s)->FirmaKodu, u"İ1"_s);
    EXPECT_EQ(l.Bul(u"I1"_s), nullptr);
    EXPECT_EQ(l.Ozet().SubesiOlmayanFirmaSayisi, 6);
}

// Firms of the year before that the year lacks come with their branches of that year; a firm of both years is
// listed once with the year's branches only. Firms of another user group stay out.
TEST_F(FirmaListesiTesti, PreviousYearFirmsAndUserGroups)
{
    FirmaEkle({u"F1"_s, u"İki Yıllık"_s, 2024});
    FirmaEkle({u"F1"_s, u"İki Yıllık"_s, 2023});
    SubeEkle(u"F1"_s, 2024, u"YENI"_s, 1, 0);
    SubeEkle(u"F1"_s, 2023, u"ESKI"_s, 2, 0);
    FirmaEkle({u"F2"_s, u"Devredilmemiş"_s, 2023});
    SubeEkle(u"F2"_s, 2023, u"S"_s, 1, 0);
    TTestFirmasi baska{u"F3"_s, u"Başka Grup"_s};
    baska.Grup = u"G2"_s;
    FirmaEkle(baska);
    TTestFirmasi kendi{u"F4"_s, u"Kendi Grubu"_s};
    kendi.Grup = u"G1"_s;
    FirmaEkle(kendi);

    TFirmaListesi l;
    l.Secenekler().GecenYildanDevredilmeyenFirmalar = true;
    hazirla(l, 2024, 5, {}, true);
    QStringList firmalar;
    for (int i = 0; i < l.Count(); ++i) {
        QStringList subeler;
        for (int s = 0; s < l.Items(i)->Sube().Count(); ++s)
            subeler << l.Items(i)->Sube().Items(s)->SubeKodu;
        firmalar << l.Items(i)->FirmaKodu + u'[' + subeler.join(u',') + u']';
    }
    EXPECT_EQ(firmalar, QStringList({u"F2[S]"_s, u"F1[YENI]"_s, u"F4[]"_s}));
    EXPECT_EQ(l.Ozet().SubesiOlanFirmaSayisi, 2);
    EXPECT_EQ(l.Ozet().SubesiOlmayanFirmaSayisi, 1);
}

// The branch filter takes a branch open at some time in the month of the check date.
TEST_F(FirmaListesiTesti, BranchDateFilter)
{
    FirmaEkle({u"F1"_s, u"Şubeli"_s});
    SubeEkle(u"F1"_s, 2024, u"KAPALI"_s, 1, 0, {}, QDate(2024, 4, 30));
    SubeEkle(u"F1"_s, 2024, u"AYSONU"_s, 2, 0, {}, QDate(2024, 5, 1));
    SubeEkle(u"F1"_s, 2024, u"SONRA"_s, 3, 0, QDate(2024, 6, 1));
    SubeEkle(u"F1"_s, 2024, u"ACIK"_s, 4, 0, QDate(2024, 5, 31));
    TFirmaListesi l;
    l.Secenekler().SubeKontrolTarihi = QDate(2024, 5, 15);
    hazirla(l, 2024, 5, {}, true);
    ASSERT_EQ(l.Count(), 1);
    QStringList subeler;
    for (int s = 0; s < l.Items(0)->Sube().Count(); ++s)
        subeler << l.Items(0)->Sube().Items(s)->SubeKodu;
    EXPECT_EQ(subeler, QStringList({u"ACIK"_s, u"AYSONU"_s}));
}

// The control date: the first of the month in the year; the current moment otherwise; zero after Temizle.
TEST(FirmaListesiSecenekleri, ControlDate)
{
    TFirmaListesiSecenekleri s;
    EXPECT_EQ(s.BeyanKontrolAyi(), -1);
    EXPECT_EQ(s.KontrolTarihi().date(), QDate(1899, 12, 30));
    s.Yil = 2024;
    s.BeyanKontrolAyiAta(5);
    EXPECT_EQ(s.KontrolTarihi(), QDateTime(QDate(2024, 5, 1), QTime(0, 0)));
    for (qint16 ay : {qint16(0), qint16(13)}) {
        const QDateTime once = QDateTime::currentDateTime();
        s.BeyanKontrolAyiAta(ay);
        EXPECT_GE(s.KontrolTarihi(), once);
        EXPECT_LE(s.KontrolTarihi(), QDateTime::currentDateTime());
    }
    s.Temizle();
    EXPECT_EQ(s.BeyanKontrolAyi(), -1);
    EXPECT_EQ(s.KontrolTarihi().date(), QDate(1899, 12, 30));
    TFirmaListesiAlanSecenekleri a;
    EXPECT_TRUE(a.Moduller && a.MaliTemelBilgiler && a.SGKTemelBilgiler);
    EXPECT_FALSE(a.Mukellefiyetler || a.Parolalar || a.KullaniciBilgisi);
    a.TumAlanlariEkle();
    EXPECT_TRUE(a.Mukellefiyetler && a.Parolalar && a.KullaniciBilgisi && a.MaliDetayBilgiler && a.SGKDetayBilgiler);
}

} // namespace
