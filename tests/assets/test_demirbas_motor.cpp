// The fixed-asset engines on a real DATA.FDB: the period run and its year-end records (read back by the
// ledger-declaration carry-over), the quarter's deletion, the card's checks and code proposal, the groups, the list
// by status, the code change and the two books.
#include "assets/AmortismanHesabi.h"
#include "assets/SabitKiymetGruplari.h"
#include "assets/SabitKiymetKarti.h"
#include "assets/SabitKiymetListesi.h"
#include "assets/AmortismanDefteri.h"
#include "database/FbVeritabani.h"
#include "opbook/DefterBeyanDevirFisi.h"
#include "records/kayitlar/Demirbaslar.h"
#include "tests/assets/DemirbasYili.h"
#include "tests/support/TestVeritabani.h"

using namespace Qt::StringLiterals;
using namespace demirbas_yili;

namespace {

class DemirbasMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmalariYaz([this](const QString &s) { Calistir(s); });
    }

    TCalismaBaglami baglam(const QString &firma = u"M1"_s, int yil = 2024)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = yil;
        b.Veritabani = Baglanti();
        return b;
    }

    void Demirbas(const QString &firma, const QString &kod, const char *alis, const char *tutar, double oran, int omur,
                  bool kist = false, int satisTuru = 0, const char *cikis = nullptr, bool ayrilmasin = false,
                  const QString &grup = QString())
    {
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, "
                 "ALIS_TUTARI_NET, AMORTISMAN_ORANI, AMORTISMAN_FAYDALI_OMUR, AMORTISMAN_YONTEMI, "
                 "KIST_DONEM_UYGULAMASI, SATIS_TURU, SATIS_HURDA_TARIHI, AMORTISMAN_AYRILMASIN, DEMIRBAS_GRUBU, "
                 "MIKTAR, AMORTISMAN_GID_HESAP_KODU, B_AMORTISMAN_HESAP_KODU) VALUES ('%1', '%2', 'AD %2', '%3', %4, "
                 "%5, %6, 0, %7, %8, %9, %10, '%11', 1, '770 01', '257 01')"_s.arg(firma, kod, QString::fromLatin1(alis),
                                                                               QString::fromLatin1(tutar))
                     .arg(oran)
                     .arg(omur)
                     .arg(kist ? 1 : 0)
                     .arg(satisTuru)
                     .arg(cikis ? u"'%1'"_s.arg(QString::fromLatin1(cikis)) : u"NULL"_s)
                     .arg(ayrilmasin ? 1 : 0)
                     .arg(grup));
    }
    void Kayit(const QString &firma, const QString &kod, const char *tarih, const char *deger, const char *birikmis)
    {
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, YENI_DEMIRBAS_DEGERI, "
                 "YENI_B_AMORTISMAN_TUTARI, YENI_D_BAS_Y_DEGER_FONU, OZEL_KOD) VALUES ('%1', '%2', '%3', %4, %5, 7, "
                 "1)"_s.arg(firma, kod, QString::fromLatin1(tarih), QString::fromLatin1(deger),
                            QString::fromLatin1(birikmis)));
    }
    // A column of the year-end record.
    Currency kayitAlani(const QString &kod, const char *alan, const char *tarih = "2024-12-31")
    {
        return Tek(u"SELECT %1 FROM PEL_SABIT_KIYMET_AMORTIS WHERE DEMIRBAS_KODU='%2' AND TARIH='%3'"_s.arg(
                       QString::fromLatin1(alan), kod, QString::fromLatin1(tarih)),
                   true)
            .value<Currency>();
    }
    int kayitSayisi(const QString &kod)
    {
        return Tek(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET_AMORTIS WHERE DEMIRBAS_KODU='%1'"_s.arg(kod), true).toInt();
    }
};

TEST_F(DemirbasMotoru, PeriodRunBuildsTheYearEndRecordQuarterByQuarter)
{
    Demirbas(u"M1"_s, u"A1"_s, "2024-05-15", "12000", 20, 5, true);
    Demirbas(u"M1"_s, u"A2"_s, "2024-01-10", "500", 20, 5, false, 0, nullptr, true); // no depreciation
    Demirbas(u"M1"_s, u"A3"_s, "2022-01-10", "1000", 20, 5);
    Kayit(u"M1"_s, u"A3"_s, "2023-12-31", "600", "400");
    Demirbas(u"M1"_s, u"A4"_s, "2022-01-10", "1000", 20, 5); // its 2023 record is missing
    Demirbas(u"M1"_s, u"A5"_s, "2025-01-10", "1000", 20, 5); // bought after the year

    QStringList uyarilar;
    for (int q = 1; q <= 4; ++q) {
        const TAmortismanCalismasi s =
            DonemAmortismanlariniAyir(baglam(), q, [&](const QString &m) { uyarilar << m; });
        ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
        EXPECT_EQ(s.Yazilan, 3);
    }
    EXPECT_EQ(uyarilar.count(u"[A4] Kodlu demirbaşa ait önceki dönem bilgileri bulunamadı."_s), 4);
    EXPECT_EQ(uyarilar.size(), 4);

    EXPECT_EQ(kayitSayisi(u"A2"_s), 0);
    EXPECT_EQ(kayitSayisi(u"A5"_s), 0);
    EXPECT_EQ(kayitSayisi(u"A1"_s), 1);
    EXPECT_EQ(kayitAlani(u"A1"_s, "DONEM_AMORTISMANI"), tl("1600.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_OCAK_MART"), Currency());
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_NISAN_HAZIRAN"), tl("400.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_TEMMUZ_EYLUL"), tl("600.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_EKIM_ARALIK"), tl("600.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "YENI_DEMIRBAS_DEGERI"), tl("10400.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "OZEL_KOD"), Currency::Tamsayi(1));

    // opened from the previous record: its closing values and funds
    EXPECT_EQ(kayitAlani(u"A3"_s, "ENVANTER_DEGERI"), tl("600.00"));
    EXPECT_EQ(kayitAlani(u"A3"_s, "BIRIKMIS_AMORTISMAN"), tl("400.00"));
    EXPECT_EQ(kayitAlani(u"A3"_s, "DONEM_AMORTISMANI"), tl("200.00"));
    EXPECT_EQ(kayitAlani(u"A3"_s, "YENI_B_AMORTISMAN_TUTARI"), tl("600.00"));
    EXPECT_EQ(kayitAlani(u"A3"_s, "YENI_D_BAS_Y_DEGER_FONU"), Currency::Tamsayi(7));
    EXPECT_EQ(kayitAlani(u"A3"_s, "YENI_Y_DEGERLEME_ARTISI"), Currency::Tamsayi(7));
    // without it: from the cost
    EXPECT_EQ(kayitAlani(u"A4"_s, "ENVANTER_DEGERI"), tl("1000.00"));
    EXPECT_EQ(kayitAlani(u"A4"_s, "BIRIKMIS_AMORTISMAN"), Currency());

    // "Sil" zeroes its quarter only; computing it again brings it back
    ASSERT_TRUE(DonemAmortismanlariniSil(baglam(), 3).Basarili);
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_TEMMUZ_EYLUL"), Currency());
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_NISAN_HAZIRAN"), tl("400.00"));
    EXPECT_EQ(kayitAlani(u"A1"_s, "DONEM_AMORTISMANI"), tl("1600.00"));
    ASSERT_TRUE(DonemAmortismanlariniAyir(baglam(), 3).Basarili);
    EXPECT_EQ(kayitAlani(u"A1"_s, "BA_TEMMUZ_EYLUL"), tl("600.00"));
}

TEST_F(DemirbasMotoru, OldLiraCostIsDepreciatedInTheNewLira)
{
    Demirbas(u"M1"_s, u"E1"_s, "2003-06-01", "5000000000", 20, 6);
    // the records from 2005 on are in the new lira
    Kayit(u"M1"_s, u"E1"_s, "2007-12-31", "1000", "4000");
    const TAmortismanCalismasi s = DonemAmortismanlariniAyir(baglam(u"M1"_s, 2008), 4);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    // the last year: the cost in new lira less what is accumulated, a kuruş kept
    EXPECT_EQ(kayitAlani(u"E1"_s, "DONEM_AMORTISMANI", "2008-12-31"), tl("999.99"));
}

TEST_F(DemirbasMotoru, CarryOverSlipReadsTheEngineRecords)
{
    FirmalariYaz([this](const QString &s) { Calistir(s); }, 2023);
    Demirbas(u"I1"_s, u"K1"_s, "2022-02-01", "10000", 20, 5);
    Kayit(u"I1"_s, u"K1"_s, "2022-12-31", "8000", "2000");
    Demirbas(u"I1"_s, u"K2"_s, "2023-04-01", "3000", 25, 4, true);
    Demirbas(u"I1"_s, u"S1"_s, "2022-02-01", "4000", 25, 4, false, 1, "2023-05-10");
    for (int q = 1; q <= 4; ++q)
        ASSERT_TRUE(DonemAmortismanlariniAyir(baglam(u"I1"_s, 2023), q).Basarili);

    std::vector<TDBSDevirSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(DBSDevirFisiKaynagi(Baglanti(), u"I1"_s, 2024, satirlar, hata)) << hata.toStdString();
    ASSERT_EQ(satirlar.size(), 2u);
    EXPECT_EQ(satirlar[0].DemirbasKodu, u"K1"_s);
    EXPECT_EQ(satirlar[0].BirikmisAmortisman, tl("4000.00"));
    EXPECT_EQ(satirlar[1].DemirbasKodu, u"K2"_s);
    EXPECT_EQ(satirlar[1].BirikmisAmortisman, tl("562.50"));
    // the engine's own reader agrees for the next year's opening
    TDemirbaslar d;
    d.Oku(baglam(u"I1"_s, 2024));
    ASSERT_NE(d.DemirbasBul(u"K2"_s), nullptr);
    EXPECT_EQ(d.DemirbasBul(u"K2"_s)->DonemBul(QDate(2023, 12, 31))->YeniBirikmisAmortisman, tl("562.50"));
}

TEST_F(DemirbasMotoru, CodeProposal)
{
    const struct
    {
        const char *once, *sonra;
    } durumlar[] = {{"DEM-0012A", "DEM-0013A"}, {"KOD", "KOD0001"}, {"", "0001"}, {"9999", "0000"},
                    {"DEM-0099", "DEM-0100"},   {"A9B", "A0B"}};
    for (const auto &d : durumlar)
        EXPECT_EQ(KodArtir(QString::fromLatin1(d.once)), QString::fromLatin1(d.sonra)) << d.once;

    Demirbas(u"M1"_s, u"DEM-0099"_s, "2024-01-10", "100", 20, 5, false, 0, nullptr, false, u"253 01"_s);
    Demirbas(u"M1"_s, u"DEM-0012"_s, "2024-01-10", "100", 20, 5, false, 0, nullptr, false, u"253 01"_s);
    Demirbas(u"M1"_s, u"ZZZ-0001"_s, "2024-01-10", "100", 20, 5, false, 0, nullptr, false, u"254"_s);
    EXPECT_EQ(YeniKodOner(baglam(), u" 253 01 "_s), u"DEM-0100"_s);
    EXPECT_EQ(YeniKodOner(baglam(), u"255"_s), u"0001"_s);
    EXPECT_EQ(SabitKiymetKoduDuzelt(u"A/B.C*"_s), u"A_B C_"_s);

    // the depreciable-asset list gives the life and the rate; the firm's own entry first
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (VARLIK_TURU, MADDE, KOD, FAYDALI_OMUR, ORAN, ACIKLAMA) VALUES "
             "('iktisadi_kiymet', '1.1.1', '1', 50, 2, 'Beton bina')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, MADDE, KOD, FAYDALI_OMUR, ORAN, ACIKLAMA) "
             "VALUES ('M1', 'iktisadi_kiymet', '1.1.1', '1', 40, 2.5, 'Firmanın binası')"_s);
    TIktisadiKiymet k;
    ASSERT_TRUE(IktisadiKiymetBul(baglam(), u"1.1.1"_s, k));
    EXPECT_EQ(k.FaydaliOmur, 40);
    EXPECT_EQ(k.Oran, 2.5);
    ASSERT_TRUE(IktisadiKiymetBul(baglam(u"I1"_s), u"1.1.1"_s, k));
    EXPECT_EQ(k.Aciklama, u"Beton bina"_s);
    EXPECT_FALSE(IktisadiKiymetBul(baglam(), u"9.9"_s, k));
}

// The messages of the checks, in order.
QStringList metinler(const QList<TKartMesaji> &l)
{
    QStringList m;
    for (const TKartMesaji &k : l)
        m << k.Metin;
    return m;
}

TEST_F(DemirbasMotoru, CardChecksInTheirOrder)
{
    const TKartAcilisi yeni;
    TSabitKiymet k = MuhasebeKarti(u"A1"_s);
    EXPECT_TRUE(BilgileriKontrolEt(baglam(), k, yeni, 1, false).isEmpty());

    // only the first empty required field speaks; a failing step further on speaks too
    k.DemirbasKodu.clear();
    k.HesapKodu.clear();
    k.AmortismanKodu.clear();
    EXPECT_EQ(metinler(BilgileriKontrolEt(baglam(), k, yeni, 1, false)),
              (QStringList{u"Lütfen \"Sabit Kıymet Kodu\" bölümünü doldurunuz."_s,
                           u"\"ATIK Kodu\" bölümünü doldurmanız gerekmektedir."_s}));
    k = MuhasebeKarti(u"A1"_s);
    k.HesapKodu.clear();
    const QList<TKartMesaji> hesap = BilgileriKontrolEt(baglam(), k, yeni, 1, false);
    ASSERT_EQ(hesap.size(), 1);
    EXPECT_EQ(hesap[0].Metin, u"Lütfen \"Hesap Kodu\" bölümünü doldurunuz."_s);
    EXPECT_EQ(hesap[0].Baslik, u"EKSİK BİLGİ !"_s);
    EXPECT_EQ(hesap[0].Alan, kaHesapKodu);

    const struct
    {
        const char *ad;
        std::function<void(TSabitKiymet &)> degistir;
        int defter;
        QString mesaj;
    } durumlar[] = {
        {"deductible VAT account", [](TSabitKiymet &k) { k.IndKDVHesapKodu.clear(); }, 1,
         u"\"İnd.KDV Hesap Kodu\" bölümünü doldurmanız gerekmektedir."_s},
        {"expense account", [](TSabitKiymet &k) { k.AmortismanGideriHesapKodu.clear(); }, 1,
         u"\"Amortisman Gideri Hesap Kodu\" bölümünü doldurmanız gerekmektedir."_s},
        {"rate", [](TSabitKiymet &k) { k.Oran = 0; }, 1, u"Amortisman Oranını tanımlamanız gerekmektedir."_s},
        {"accumulated account", [](TSabitKiymet &k) { k.BAmortismanHesapKodu.clear(); }, 1,
         u"\"Birikmiş Amortisman Hesap Kodu\" bölümünü doldurmanız gerekmektedir."_s},
        {"payments a kuruş short",
         [](TSabitKiymet &k) {
             k.OdemeTutarlari = {tl("500.00"), tl("679.99"), Currency()};
             k.OdemeHesaplari = {u"100 01"_s, u"102 01"_s, QString()};
         },
         1, u"Ödeme tutarları toplamı fatura toplamını tutmuyor.\nLütfen ödeme tutarlarını dikkatli girin."_s},
        {"payment accounts", [](TSabitKiymet &k) { k.OdemeHesaplari = {}; }, 1,
         u"En az bir adet ödeme yeri tanımlamanız\nve ödeme tutarı girmeniz gerekmektedir."_s},
        {"scrapping date",
         [](TSabitKiymet &k) {
             k.SatisTuru = 2;
             k.SatisTarihi = QDate();
         },
         1,
         u"Sabit kıymetin hurdaya ayrılabilmesi için \"Hurdaya Ayrılma Tarihi\" bölümünü doldurmanız gerekmektedir"_s},
        {"sale date",
         [](TSabitKiymet &k) {
             k.SatisTuru = 1;
             k.SatisTutari = tl("100.00");
         },
         1, u"\"Satış Tarihi\" bölümünü dorlurmanız gerekmektedir."_s},
        {"collections",
         [](TSabitKiymet &k) {
             k.SatisTuru = 1;
             k.SatisTarihi = QDate(2024, 6, 1);
             k.SatisTutari = tl("100.00");
             k.TahsilTutarlari[0] = tl("99.00");
         },
         1, u"Tahsilat tutarları toplamı satış toplamını tutmuyor.\nLütfen tahsil tutarlarını dikkatli girin."_s},
        {"accelerated in the single-entry book", [](TSabitKiymet &k) { k.Yontem = 1; }, 2,
         u"Hızlandırılmış amortisman yalnızca birinci sınıf defterlerde kullanılabilir."_s},
    };
    for (const auto &d : durumlar) {
        TSabitKiymet c = d.defter == 2 ? IsletmeKarti(u"A1"_s) : MuhasebeKarti(u"A1"_s);
        d.degistir(c);
        EXPECT_EQ(metinler(BilgileriKontrolEt(baglam(), c, yeni, d.defter, false)), QStringList{d.mesaj}) << d.ad;
    }

    // 500.00 + 680.00 pay 1,000.00 + 180.00; the single-entry book needs no payment
    k = MuhasebeKarti(u"A1"_s);
    k.OdemeTutarlari = {tl("500.00"), tl("680.00"), Currency()};
    k.OdemeHesaplari = {u"100 01"_s, u"102 01"_s, QString()};
    EXPECT_TRUE(BilgileriKontrolEt(baglam(), k, yeni, 1, false).isEmpty());
    EXPECT_TRUE(BilgileriKontrolEt(baglam(u"I1"_s), IsletmeKarti(u"B1"_s), yeni, 2, false).isEmpty());

    // a new card may not take a code in use
    Demirbas(u"M1"_s, u"A1"_s, "2024-01-10", "100", 20, 5);
    EXPECT_EQ(metinler(BilgileriKontrolEt(baglam(), MuhasebeKarti(u" A1 "_s), yeni, 1, false)),
              QStringList{u"\"A1\" kodu daha önceden kullanılmış.\nLütfen başka bir demirbaş kodu kullanın."_s});
    TKartAcilisi mevcut;
    mevcut.Yeni = false;
    EXPECT_TRUE(BilgileriKontrolEt(baglam(), MuhasebeKarti(u"A1"_s), mevcut, 1, false).isEmpty());
}

TEST_F(DemirbasMotoru, GroupTree)
{
    const auto kaydet = [this](const QString &kod, const QString &ad = u"Grup"_s) {
        TSabitKiymetGrubu g{kod, ad};
        return SabitKiymetGrubuKaydet(baglam(), g, true);
    };
    EXPECT_TRUE(kaydet(u"253"_s, u"Tesis"_s).isEmpty());
    EXPECT_TRUE(kaydet(u"253 01"_s).isEmpty());
    EXPECT_EQ(kaydet(u"254 01"_s), QStringList{u"Üst Grup tanımlanmamış."_s});
    EXPECT_EQ(kaydet(u"253 01"_s), QStringList{u"Bu Grup Kodu zaten mevcut.\nBaşka bir kod kullanmayı deneyin."_s});
    // 253.01 splits into 253 and 01
    EXPECT_EQ(GrupUstKodu(u"253.01"_s), u"253"_s);
    EXPECT_EQ(kaydet(u"253.01.002"_s), QStringList());
    EXPECT_EQ(kaydet(u"253 01 002 1 2 3 4"_s),
              (QStringList{u"Grup Kodu kodu en fazla 6 parametreli olabilir."_s, u"Üst Grup tanımlanmamış."_s}));

    const QList<TSabitKiymetGrubu> l = SabitKiymetGruplari(baglam());
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[2].Kod, u"253 01 002"_s);
    EXPECT_EQ(GrupGirintiliMetni(l[2]), u"              253 01 002 Grup"_s);
    // another year holds none of them
    EXPECT_TRUE(SabitKiymetGruplari(baglam(u"M1"_s, 2025)).isEmpty());

    // only codes without children are chosen
    EXPECT_FALSE(GrupSecilebilirMi(baglam(), u"253"_s));
    EXPECT_FALSE(GrupSecilebilirMi(baglam(), u"253 01"_s));
    EXPECT_TRUE(GrupSecilebilirMi(baglam(), u"253 01 002"_s));

    // an existing group changes its name only
    TSabitKiymetGrubu g{u"253"_s, u"Tesis, Makine"_s};
    EXPECT_TRUE(SabitKiymetGrubuKaydet(baglam(), g, false).isEmpty());
    ASSERT_TRUE(SabitKiymetGrubuOku(baglam(), u"253"_s, g));
    EXPECT_EQ(g.Ad, u"Tesis, Makine"_s);

    // a group with children or used by an asset stays
    EXPECT_EQ(SabitKiymetGrubuSil(baglam(), u"253 01"_s),
              u"\"253 01\" kodunun alt hesabı mevcuttur. Öncelikle alt hesabını silmelisiniz."_s);
    Demirbas(u"M1"_s, u"A1"_s, "2024-01-10", "100", 20, 5, false, 0, nullptr, false, u"253 01 002"_s);
    EXPECT_EQ(SabitKiymetGrubuSil(baglam(), u"253 01 002"_s),
              u"\"253 01 002\" Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz."_s);
    EXPECT_EQ(SabitKiymetGruplari(baglam()).size(), 3);
    Calistir(u"DELETE FROM PEL_SABIT_KIYMET"_s);
    EXPECT_EQ(SabitKiymetGrubuSil(baglam(), u"253 01 002"_s), QString());
    EXPECT_EQ(SabitKiymetGruplari(baglam()).size(), 2);
}

TEST_F(DemirbasMotoru, ListByStatusAndOldLira)
{
    Demirbas(u"M1"_s, u"A1"_s, "2008-03-01", "100", 20, 5);
    Demirbas(u"M1"_s, u"E1"_s, "2003-06-01", "5000000000", 20, 5); // life over in 2008
    Demirbas(u"M1"_s, u"S1"_s, "2007-06-01", "300", 20, 5, false, 1, "2008-02-01");
    Demirbas(u"M1"_s, u"H1"_s, "2007-06-01", "300", 20, 5, false, 2, "2008-02-01");
    Demirbas(u"M1"_s, u"Z1"_s, "2008-01-10", "100", 20, 0); // life 0: depreciated in its purchase year
    const auto kodlar = [this](const QSet<int> &d) {
        QStringList l;
        for (const TSabitKiymetSatiri &r : SabitKiymetListesi(baglam(u"M1"_s, 2008), d))
            l << r.Kart.DemirbasKodu;
        return l;
    };
    EXPECT_EQ(kodlar({1, 2}), (QStringList{u"A1"_s, u"Z1"_s, u"E1"_s}));
    EXPECT_EQ(kodlar({3}), QStringList{u"S1"_s});
    EXPECT_EQ(kodlar({4}), QStringList{u"H1"_s});
    const QList<TSabitKiymetSatiri> l = SabitKiymetListesi(baglam(u"M1"_s, 2008), {2});
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Kart.AlisTutari, tl("5000.00"));
    EXPECT_EQ(DurumMetni(SabitKiymetDurumu(0, SabitKiymetSonYili(QDate(2008, 1, 10), 0), 2008)), u"Aktif"_s);
    EXPECT_EQ(DurumMetni(l[0].Durum), u"Faydalı Ömrü Bitmiş"_s);
}

TEST_F(DemirbasMotoru, CodeChangeMovesCardAndRecords)
{
    Demirbas(u"M1"_s, u"A1"_s, "2024-03-01", "100", 20, 5);
    Demirbas(u"M1"_s, u"A2"_s, "2024-03-01", "100", 20, 5);
    Kayit(u"M1"_s, u"A1"_s, "2023-12-31", "1", "1");
    Kayit(u"M1"_s, u"A1"_s, "2024-12-31", "1", "1");
    TSabitKiymetIslemi s = SabitKiymetKodDegistir(baglam(), u"A1"_s, u"A2"_s);
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Mesaj, u"\"A2\" kodu başka bir sabit kıymette kullanılmıştır. Bu nedenle işleme devam edilemez."_s);
    s = SabitKiymetKodDegistir(baglam(), u"A1"_s, u"  "_s);
    EXPECT_EQ(s.Mesaj, u"Lütfen \"YENİ SABİT KIYMET KODU\" bölümünü doldurunuz."_s);
    s = SabitKiymetKodDegistir(baglam(), u"YOK"_s, u"A9"_s);
    EXPECT_EQ(s.Mesaj,
              u"\"YOK\" kodlu herhangi bir sabit kıymet bulunamamıştır. Bu nedenle işleme devam edilemez."_s);
    s = SabitKiymetKodDegistir(baglam(), u" A1 "_s, u"A3"_s);
    ASSERT_TRUE(s.Basarili) << s.Mesaj.toStdString();
    EXPECT_EQ(s.Mesaj, u"\"A1\" kodu başarıyla \"A3\" olarak değiştirilmiştir."_s);
    EXPECT_EQ(kayitSayisi(u"A3"_s), 2);
    EXPECT_EQ(kayitSayisi(u"A1"_s), 0);
    EXPECT_TRUE(SabitKiymetVarMi(baglam(), u"A3"_s));
    EXPECT_FALSE(SabitKiymetVarMi(baglam(), u"A1"_s));

    ASSERT_TRUE(SabitKiymetSil(baglam(), u"A3"_s).Basarili);
    EXPECT_FALSE(SabitKiymetVarMi(baglam(), u"A3"_s));
    EXPECT_EQ(kayitSayisi(u"A3"_s), 0);
    EXPECT_EQ(SabitKiymetSil(baglam(), u"A3"_s).Mesaj, u"Aradığınız bilgi demirbaş kayıtları içerisinde bulunamadı."_s);
}

TEST_F(DemirbasMotoru, BookAndPeriodicTable)
{
    Demirbas(u"M1"_s, u"T1"_s, "2023-01-10", "1000", 50, 2, false, 0, nullptr, false, u"255"_s);
    Calistir(u"UPDATE PEL_SABIT_KIYMET SET AMORTISMAN_ORANI_2=40 WHERE DEMIRBAS_KODU='T1'"_s);
    Kayit(u"M1"_s, u"T1"_s, "2023-12-31", "500", "500");
    Demirbas(u"M1"_s, u"S1"_s, "2020-01-10", "1000", 20, 5, false, 1, "2023-05-01");
    Demirbas(u"M1"_s, u"S2"_s, "2020-01-10", "1000", 20, 5, false, 1, "2024-05-01");
    Calistir(u"INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI) "
             "VALUES (2023, 'M1', '255', 'Demirbaşlar')"_s);
    for (int q = 1; q <= 4; ++q)
        ASSERT_TRUE(DonemAmortismanlariniAyir(baglam(), q).Basarili);

    const QList<TAmortismanDefteriSatiri> defter = AmortismanDefteri(baglam(), false, true, false);
    ASSERT_EQ(defter.size(), 1);
    EXPECT_EQ(defter[0].Oran, 40); // the second year's rate
    EXPECT_TRUE(defter[0].KayitVar);
    EXPECT_EQ(defter[0].EnvanterDegeri, tl("500.00"));
    EXPECT_EQ(defter[0].CariYil, defter[0].SonBirikmis - defter[0].Birikmis);

    const QList<TDonemselAmortismanSatiri> tablo = DonemselAmortismanTablosu(baglam(), true, false, false, false);
    ASSERT_EQ(tablo.size(), 2); // the asset sold a year before is not listed
    EXPECT_EQ(tablo[0].Kodu, u"T1"_s);
    EXPECT_EQ(tablo[0].Oran, 50);
    // the group is not defined for 2024
    EXPECT_EQ(tablo[0].GrupMetni, u"255 - TANIMSIZ GRUP!!"_s);
    EXPECT_EQ(tablo[1].Kodu, u"S2"_s);
    EXPECT_EQ(tablo[1].CikisSekli, u"Satıldı"_s);
    EXPECT_EQ(tablo[1].Q2, Currency());
    EXPECT_EQ(DonemselAmortismanTablosu(baglam(), true, false, true, false).size(), 3);
}

} // namespace
