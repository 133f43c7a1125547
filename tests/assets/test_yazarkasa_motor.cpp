// The cash registers' engine on the real schema: registers and slip codes, the month's Z-report lines with their
// checks and amounts, the cumulative counters and the posting of a month through the real posting service into a
// ledger firm and a single-entry firm.

#include "assets/YazarKasa.h"
#include "assets/YazarKasaEntegrasyon.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "tests/support/TestVeritabani.h"
#include "vat/KDVBeyanYeni.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::HamDegerden(lira * 10000 + kurus * 100);
}

class YazarKasaTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"M1"_s, 2023, QDate(2023, 2, 1), QDate(2023, 2, 28));
        for (const char *f : {"M1", "I1"})
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2023, '%1', 0)"_s.arg(
                QLatin1String(f)));
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2023, 'M1', "
                 u"'Defterli', 1)"_s);
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2023, 'I1', "
                 u"'İşletmeli', 1)"_s);
        for (const char *kod : {"100", "100.01", "108", "108.01", "600", "600.01", "391", "391.01"})
            Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2023, 'M1', "
                     u"'%1', 'HESAP %1')"_s.arg(QLatin1String(kod)));
        Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_TURU) VALUES (2023, 'I1', "
                 u"'SATIS01', %1)"_s.arg(int(ihgGelir)));
        M = GecerliCalismaBaglami().Firmasi(u"M1"_s, 2023);
        I = GecerliCalismaBaglami().Firmasi(u"I1"_s, 2023);
        ASSERT_EQ(YazarKasaTanimiKaydet(M, {u"K1"_s, u"Kasa bir"_s, {}, {}, {}}, true), yksKaydedildi);
        ASSERT_EQ(YazarKasaKoduKaydet(M, u"K1"_s, Kod(u"GIDA"_s, 10, u"391.01"_s), true), yksKaydedildi);
        ASSERT_EQ(YazarKasaKoduKaydet(M, u"K1"_s, Kod(u"GENEL"_s, 20, u"391.01"_s), true), yksKaydedildi);
    }

    static TYazarKasaKodu Kod(const QString &kod, double oran, const QString &kdvHesabi,
                              const QString &satis = u"600.01"_s)
    {
        TYazarKasaKodu k;
        k.Kod = kod;
        k.Aciklama = kod + u" satışları"_s;
        k.KDVOrani = oran;
        k.NetEntegreKodu = satis;
        k.KDVEntegreKodu = kdvHesabi;
        k.KasaEntegreKodu = u"100.01"_s;
        k.KrediEntegreKodu = u"108.01"_s;
        return k;
    }

    static TYazFisSatiri Satir(const QDate &tarih, qint32 z, const QString &kod, Currency toplam, Currency kdv,
                               Currency kredi = {})
    {
        TYazFisSatiri s;
        s.Tarih = tarih;
        s.ZNo = z;
        s.Kod = kod;
        s.Toplam = toplam;
        s.KDV = kdv;
        s.Kredi = kredi;
        return s;
    }

    // The vouchers of special code 10 of a book: date, description, document number, integration number.
    QList<QVector<QVariant>> Fisler(bool muhasebe, const QString &firma)
    {
        return Satirlar(muhasebe ? u"SELECT TARIH, ACIKLAMA, BELGE_NO, ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE "
                                   u"OZEL_FIS_KODU=10 AND FIRMA_KODU='%1' ORDER BY TARIH"_s.arg(firma)
                                 // the single-entry book keeps description and document on its lines, one per
                                 // voucher here
                                 : u"SELECT L.TARIH, MIN(F.ACIKLAMA), MIN(F.EVRAK_NO), L.ENTEGRE_KODU FROM "
                                   u"PEL_ISL_FIS_LISTESI L JOIN PEL_ISL_FIS F ON F.FIRMA_KODU=L.FIRMA_KODU AND "
                                   u"F.YIL=L.YIL AND F.FIS_TURU=L.FIS_TURU AND F.FIS_NO=L.FIS_NO WHERE "
                                   u"L.OZEL_FIS_KODU=10 AND L.FIRMA_KODU='%1' GROUP BY L.TARIH, L.ENTEGRE_KODU "
                                   u"ORDER BY L.TARIH"_s.arg(firma),
                        true);
    }

    TCalismaBaglami M, I;
};

TEST_F(YazarKasaTesti, KasaTanimlariKodVeSilme)
{
    EXPECT_EQ(YazarKasaKoduDuzelt(u"A.1/2"_s), u"A 1_2"_s);
    ASSERT_EQ(YazarKasaTanimiKaydet(M, {u"A.1/2"_s, u"Şube kasası"_s, u"Marka"_s, {}, u"S-9"_s}, true), yksKaydedildi);
    EXPECT_TRUE(YazarKasaTanimiBul(M, u"A 1_2"_s).has_value());
    EXPECT_EQ(YazarKasaTanimiKaydet(M, {u"K1"_s, u"Başka"_s, {}, {}, {}}, true), yksKodKullanilmis);
    EXPECT_EQ(YazarKasaTanimiKaydet(M, {u"  "_s, u"Başka"_s, {}, {}, {}}, true), yksKodBos);
    EXPECT_EQ(YazarKasaTanimiKaydet(M, {u"K9"_s, u" "_s, {}, {}, {}}, true), yksAciklamaBos);
    // a change of a stored register keeps one row
    ASSERT_EQ(YazarKasaTanimiKaydet(M, {u"K1"_s, u"Ana kasa"_s, {}, u"M2"_s, {}}, false), yksKaydedildi);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_YAZARKASA_TANIMLARI WHERE YAZAR_KASA_KODU='K1'"_s, true).toInt(), 1);
    // only this firm and year, by description
    Calistir(u"INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU, YAZAR_KASA_KODU, ACIKLAMA) VALUES (2022, 'M1', "
             u"'ESKI', 'Eski')"_s);
    Calistir(u"INSERT INTO PEL_YAZARKASA_TANIMLARI (YIL, FIRMA_KODU, YAZAR_KASA_KODU, ACIKLAMA) VALUES (2023, 'X', "
             u"'X1', 'Başkası')"_s);
    QStringList kodlar;
    for (const auto &t : YazarKasaTanimlari(M))
        kodlar << t.Kod;
    EXPECT_EQ(kodlar, QStringList({u"K1"_s, u"A 1_2"_s}));

    // a slip of another year does not hold the register, one of this year does
    Calistir(u"INSERT INTO PEL_YAZARKASA_FIS (YIL, FIRMA_KODU, YAZAR_KASA_KODU, TARIH, KOD) VALUES (2022, 'M1', "
             u"'A 1_2', '2022-05-01', 'GIDA')"_s);
    EXPECT_TRUE(YazarKasaTanimiSil(M, u"A 1_2"_s));
    Calistir(u"INSERT INTO PEL_YAZARKASA_FIS (YIL, FIRMA_KODU, YAZAR_KASA_KODU, TARIH, KOD) VALUES (2023, 'M1', "
             u"'K1', '2023-02-01', 'GIDA')"_s);
    EXPECT_FALSE(YazarKasaTanimiSil(M, u"K1"_s));
    EXPECT_TRUE(YazarKasaTanimiBul(M, u"K1"_s).has_value());
}

TEST_F(YazarKasaTesti, FisKodlari)
{
    EXPECT_EQ(YazarKasaKoduKaydet(M, u"K1"_s, Kod(u"GIDA"_s, 1, {}), true), yksKodKullanilmis);
    // the same code under another register is a code of its own
    EXPECT_EQ(YazarKasaKoduKaydet(M, u"K2"_s, Kod(u"GIDA"_s, 1, {}), true), yksKaydedildi);
    EXPECT_EQ(YazarKasaKoduKaydet(M, QString(), Kod(u"X"_s, 1, {}), true), yksKodBos);
    ASSERT_EQ(YazarKasaKoduKaydet(M, u"K1"_s, Kod(u"GIDA"_s, 1, u"391.01"_s), false), yksKaydedildi);
    const auto kodlar = YazarKasaKodlari(M, u"K1"_s, true);
    ASSERT_EQ(kodlar.size(), 2);
    EXPECT_EQ(kodlar[0].Kod, u"GENEL"_s);
    EXPECT_EQ(kodlar[1].KDVOrani, 1);
    const TYazarKasaKodTanimi t = KodBilgisiAl(kodlar, u" gıda"_s);
    EXPECT_EQ(t.Kod, u"GIDA"_s);
    EXPECT_EQ(t.EntegreKodu, u"600.01"_s);
    EXPECT_TRUE(KodBilgisiAl(kodlar, u"YOK"_s).Kod.isEmpty());

    // a used code stays
    ASSERT_TRUE(YazFisleriniKaydet(M, u"K1"_s, 2, {Satir(QDate(2023, 2, 3), 1, u"GIDA"_s, TL(10), TL(0))}, nullptr));
    EXPECT_TRUE(YazarKasaKoduKullanildiMi(M, u"K1"_s, u"GIDA"_s));
    EXPECT_FALSE(YazarKasaKoduSil(M, u"K1"_s, u"GIDA"_s));
    EXPECT_TRUE(YazarKasaKoduSil(M, u"K1"_s, u"GENEL"_s));
    EXPECT_EQ(YazarKasaKodlari(M, u"K1"_s).size(), 1);
}

TEST_F(YazarKasaTesti, SatirTutarlariVeKrediDagitimi)
{
    const TYazarKasaKodTanimi on8{u"A"_s, {}, 18, {}}, sifir{u"B"_s, {}, 0, {}}, yok{};
    EXPECT_EQ(YazFisToplamdanAyir(TL(118), on8, 2023).Net, TL(100));
    EXPECT_EQ(YazFisToplamdanAyir(TL(118), on8, 2023).KDV, TL(18));
    EXPECT_EQ(YazFisToplamdanAyir(TL(118), sifir, 2023).Net, TL(118));
    EXPECT_EQ(YazFisToplamdanAyir(TL(118), sifir, 2023).KDV, TL(0));
    EXPECT_EQ(YazFisToplamdanAyir(TL(118), yok, 2023).Net, TL(118));
    // 100 / 1.08 = 92.592..: the net rounded, the VAT the rest
    EXPECT_EQ(YazFisToplamdanAyir(TL(100), {u"A"_s, {}, 8, {}}, 2023).Net, TL(92, 59));
    EXPECT_EQ(YazFisToplamdanAyir(TL(100), {u"A"_s, {}, 8, {}}, 2023).KDV, TL(7, 41));

    QList<TYazFisSatiri> s{
        Satir(QDate(2023, 2, 1), 12, u"A"_s, TL(100), {}), Satir(QDate(2023, 2, 1), 13, u"A"_s, TL(60), {}),
        Satir(QDate(2023, 2, 1), 12, u"A"_s, TL(40), {}), Satir(QDate(2023, 2, 1), 12, u"A"_s, TL(30), {})};
    YazFisKredisiniDagit(s, 12, TL(150));
    EXPECT_EQ(s[0].Kredi, TL(80));
    EXPECT_EQ(s[1].Kredi, TL(0));
    EXPECT_EQ(s[2].Kredi, TL(40));
    EXPECT_EQ(s[3].Kredi, TL(30));
    YazFisKredisiniDagit(s, 12, TL(50));
    EXPECT_EQ(s[0].Kredi, TL(0));
    EXPECT_EQ(s[2].Kredi, TL(20));
    EXPECT_EQ(s[3].Kredi, TL(30));
}

TEST_F(YazarKasaTesti, KayitDenetimleriSirasiyla)
{
    const auto kodlar = YazarKasaKodlari(M, u"K1"_s);
    const TYazFisSatiri iyi = Satir(QDate(2023, 2, 5), 7, u"GIDA"_s, TL(10), TL(1), TL(2));
    const struct
    {
        TYazFisSatiri satir;
        TYazFisAlani alan;
        const char16_t *mesaj;
    } durumlar[] = {
        {Satir(QDate(), 7, u"GIDA"_s, TL(10), {}), yfaTarih, u"Eksik tarih tesbit edildi."},
        {Satir(QDate(2022, 2, 5), 0, {}, TL(1), {}, TL(5)), yfaTarih, u"Çalışılan yıl dışında tarih verilmiş."},
        {Satir(QDate(2023, 3, 5), 0, {}, TL(1), {}, TL(5)), yfaTarih, u"Çalışılan ay dışında tarih verilmiş."},
        {Satir(QDate(2023, 2, 5), 0, {}, TL(1), {}, TL(5)), yfaKredi,
         u"Brüt tutardan büyük bir kredi tutarı tespit edildi."},
        {Satir(QDate(2023, 2, 5), 0, {}, TL(1), {}), yfaZNo, u"Eksik Z Numarası tesbit edildi."},
        {Satir(QDate(2023, 2, 5), 7, u" "_s, TL(1), {}), yfaKod, u"Eksik kod tesbit edildi."},
        {Satir(QDate(2023, 2, 5), 7, u"YOK"_s, TL(1), {}), yfaKod, u"Geçersiz kod tesbit edildi."},
    };
    for (const auto &d : durumlar) {
        const QString mesaj = QString::fromUtf16(d.mesaj);
        SCOPED_TRACE(mesaj.toStdString());
        const TYazFisHatasi h = YazFisSatirlariniDenetle({iyi, TYazFisSatiri(), d.satir, iyi}, 2023, 2, kodlar);
        EXPECT_EQ(h.Satir, 2);
        EXPECT_EQ(h.Alan, d.alan);
        EXPECT_EQ(h.Mesaj, mesaj);
    }
    EXPECT_FALSE(YazFisSatirlariniDenetle({iyi, TYazFisSatiri()}, 2023, 2, kodlar).Var());
    // a register without codes refuses every line
    EXPECT_EQ(YazFisSatirlariniDenetle({iyi}, 2023, 2, {}).Mesaj, u"Geçersiz kod tesbit edildi."_s);
}

TEST_F(YazarKasaTesti, AyinSatirlariTekIslemdeYenilenir)
{
    const QList<TYazFisSatiri> satirlar{Satir(QDate(2023, 2, 9), 11, u"GENEL"_s, TL(120), TL(20), TL(50)),
                                        Satir(QDate(2023, 2, 3), 10, u"GIDA"_s, TL(110), TL(10))};
    ASSERT_TRUE(YazFisleriniKaydet(M, u"K1"_s, 2, satirlar, nullptr));
    // another month and another register stay
    Calistir(u"INSERT INTO PEL_YAZARKASA_FIS (YIL, FIRMA_KODU, YAZAR_KASA_KODU, TARIH, KOD) VALUES (2023, 'M1', 'K1', "
             u"'2023-03-01', 'GIDA')"_s);
    Calistir(u"INSERT INTO PEL_YAZARKASA_FIS (YIL, FIRMA_KODU, YAZAR_KASA_KODU, TARIH, KOD) VALUES (2023, 'M1', 'K2', "
             u"'2023-02-01', 'GIDA')"_s);
    const auto okunan = YazFisleriniOku(M, u"K1"_s, 2);
    ASSERT_EQ(okunan.size(), 2);
    EXPECT_EQ(okunan[0].ZNo, 10);
    EXPECT_EQ(okunan[1].Kredi, TL(50));
    EXPECT_EQ(okunan[1].Tutar(), TL(100));
    EXPECT_EQ(Tek(u"SELECT Z_NO FROM PEL_YAZARKASA_FIS WHERE KOD='GENEL'"_s, true).toString(), u"11"_s);

    // a failing insert keeps the month's earlier rows
    Calistir(u"CREATE EXCEPTION E_YAZ_TEST 'bozuk'"_s);
    Calistir(u"CREATE TRIGGER TG_YAZ_BOZUK FOR PEL_YAZARKASA_FIS BEFORE INSERT AS BEGIN IF (NEW.KOD = 'GENEL') THEN "
             u"EXCEPTION E_YAZ_TEST; END"_s);
    TYazFisHatasi h;
    EXPECT_FALSE(YazFisleriniKaydet(M, u"K1"_s, 2, {satirlar[1], satirlar[0]}, &h));
    EXPECT_TRUE(h.Mesaj.startsWith(u"Yazar kasa fişleri kaydedilemedi."_s)) << h.Mesaj.toStdString();
    EXPECT_EQ(YazFisleriniOku(M, u"K1"_s, 2).size(), 2);
    Calistir(u"DROP TRIGGER TG_YAZ_BOZUK"_s);

    // a refused line writes nothing
    EXPECT_FALSE(YazFisleriniKaydet(M, u"K1"_s, 2, {Satir(QDate(2023, 3, 9), 1, u"GIDA"_s, TL(1), {})}, &h));
    EXPECT_EQ(h.Mesaj, u"Çalışılan ay dışında tarih verilmiş."_s);
    EXPECT_EQ(YazFisleriniOku(M, u"K1"_s, 2).size(), 2);

    // an empty grid empties the month only
    ASSERT_TRUE(YazFisleriniKaydet(M, u"K1"_s, 2, {TYazFisSatiri()}, nullptr));
    EXPECT_TRUE(YazFisleriniOku(M, u"K1"_s, 2).isEmpty());
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_YAZARKASA_FIS"_s, true).toInt(), 2);
}

TEST_F(YazarKasaTesti, KumulatifToplamlar)
{
    // no row reads as zeros; a save creates it
    EXPECT_EQ(YazarKasaKumulatifiniOku(M, u"K1"_s).Brut[0], Currency());
    TYazarKasaKumulatifDegerleri d;
    d.Brut[0] = TL(1250);
    d.KDV[0] = TL(125);
    d.Brut[1] = TL(2000);
    d.KDV[1] = TL(200);
    YazarKasaKumulatifiniKaydet(M, u"K1"_s, d);
    YazarKasaKumulatifiniKaydet(M, u"K1"_s, d);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_YAZARKASA_KUMULATIF"_s, true).toInt(), 1);
    EXPECT_EQ(YazarKasaKumulatifiniOku(M, u"K1"_s).KDV[1], TL(200));

    EXPECT_EQ(YazarKasaAyKumulatifi(M, u"K1"_s, 2).Brut, TL(750));
    EXPECT_EQ(YazarKasaAyKumulatifi(M, u"K1"_s, 1).Brut, TL(1250));
    TYazarKasaKumulatifDegerleri once;
    once.Brut[11] = TL(1000);
    once.KDV[11] = TL(100);
    YazarKasaKumulatifiniKaydet(M.Firmasi(u"M1"_s, 2022), u"K1"_s, once);
    EXPECT_EQ(YazarKasaAyKumulatifi(M, u"K1"_s, 1).Brut, TL(250));
    EXPECT_EQ(YazarKasaAyKumulatifi(M, u"K1"_s, 1).KDV, TL(25));

    const TYazarKasaKumulatifi k{TL(250), TL(25)};
    const struct
    {
        Currency t, v;
        const char16_t *mesaj;
        bool farkli;
    } durumlar[] = {
        {TL(250), TL(25), u"Tüm toplamlar, kümülatif toplamlar ile aynı.", false},
        {TL(251), TL(26), u"\"TOPLAM\" ve \"KDV\" kümülatif toplamdan farklı.", true},
        {TL(251), TL(25), u"\"TOPLAM\", kümülatif toplamdan farklı.", true},
        {TL(250), TL(24), u"\"KDV\", kümülatif toplamdan farklı.", true},
        // a difference below the money precision is none
        {TL(250) + Currency::HamDegerden(30), TL(25), u"Tüm toplamlar, kümülatif toplamlar ile aynı.", false},
    };
    for (const auto &c : durumlar) {
        const auto r = YazarKasaKumulatifleKarsilastir(c.t, c.v, k, 2023);
        EXPECT_EQ(r.Mesaj, QString::fromUtf16(c.mesaj));
        EXPECT_EQ(r.Farkli, c.farkli);
    }
}

TEST_F(YazarKasaTesti, ParcalarVeFisTarihleri)
{
    const auto gunler = [](int yil, int ay, TYazarKasaGruplama g) {
        QList<int> l;
        for (const auto &p : YazarKasaParcalari(yil, ay, g))
            l << p.SonGun;
        return l;
    };
    EXPECT_EQ(gunler(2023, 2, ygOnGunluk), QList<int>({10, 20, 28}));
    EXPECT_EQ(gunler(2024, 2, ygOnGunluk), QList<int>({10, 20, 29}));
    EXPECT_EQ(gunler(2023, 3, ygOnGunluk), QList<int>({10, 20, 30, 31}));
    EXPECT_EQ(gunler(2023, 4, ygYediGunluk), QList<int>({7, 14, 21, 28, 30}));
    EXPECT_EQ(gunler(2023, 2, ygYediGunluk), QList<int>({7, 14, 21, 28}));
    EXPECT_EQ(YazarKasaParcalari(2023, 4, ygGunluk).size(), 30);

    for (int gun = 21; gun <= 29; ++gun)
        EXPECT_EQ(FisTarihiBul(QDate(2024, 2, gun), ygOnGunluk, 2024, 2), QDate(2024, 2, 29)) << gun;
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 31), ygOnGunluk, 2023, 3), QDate(2023, 3, 31));
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 30), ygOnGunluk, 2023, 3), QDate(2023, 3, 30));
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 11), ygOnGunluk, 2023, 3), QDate(2023, 3, 20));
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 13), ygGunluk, 2023, 3), QDate(2023, 3, 13));
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 30), ygYediGunluk, 2023, 3), QDate(2023, 3, 31));
    EXPECT_EQ(FisTarihiBul(QDate(2023, 3, 8), ygYediGunluk, 2023, 3), QDate(2023, 3, 14));

    bool sabit = false;
    EXPECT_EQ(YazarKasaGruplamasi(true, true, 2018, 2, &sabit), ygGunluk);
    EXPECT_TRUE(sabit);
    EXPECT_EQ(YazarKasaGruplamasi(false, false, 2019, 1, &sabit), ygGunluk);
    EXPECT_TRUE(sabit);
    EXPECT_EQ(YazarKasaGruplamasi(false, false, 2018, 2, &sabit), ygYediGunluk);
    EXPECT_FALSE(sabit);
    EXPECT_EQ(YazarKasaGruplamasi(false, true, 2023, 9, &sabit), ygOnGunluk);
    EXPECT_EQ(YazarKasaGruplamasi(false, true, 2023, 3, &sabit), ygGunluk);
    EXPECT_EQ(YazarKasaFisAciklamasi(5, 5, u"k1"_s), u"5 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(YazarKasaFisAciklamasi(5, 9, u"ki"_s), u"5-9 Y.KASA Z.RAP. (Kİ)"_s);
}

TEST_F(YazarKasaTesti, MuhasebeFirmasinaOnGunlukEntegre)
{
    const QList<TYazFisSatiri> satirlar{
        Satir(QDate(2023, 2, 2), 5, u"GIDA"_s, TL(110), TL(10), TL(30)),
        Satir(QDate(2023, 2, 8), 5, u"GENEL"_s, TL(120), TL(20), TL(120)), // all by card: no cash line
        Satir(QDate(2023, 2, 15), 6, u"GIDA"_s, TL(55), TL(5)),
        Satir(QDate(2023, 2, 28), 9, u"GIDA"_s, TL(22), TL(2)),
        Satir(QDate(2023, 2, 25), 7, u"GIDA"_s, TL(11), TL(1)),
    };
    const auto r = YazarKasaAyiniEntegreEt(M, u"K1"_s, 2, ygOnGunluk, satirlar, true, false);
    ASSERT_TRUE(r.Tamam) << r.Hata.toStdString();
    EXPECT_TRUE(r.Reddedilenler.isEmpty()) << r.Reddedilenler.join(u"\n"_s).toStdString();
    EXPECT_EQ(r.Yazilan, 3);
    const auto fisler = Fisler(true, u"M1"_s);
    ASSERT_EQ(fisler.size(), 3);
    EXPECT_EQ(fisler[0][0].toDate(), QDate(2023, 2, 10));
    EXPECT_EQ(fisler[1][0].toDate(), QDate(2023, 2, 20));
    EXPECT_EQ(fisler[2][0].toDate(), QDate(2023, 2, 28));
    EXPECT_EQ(fisler[0][1].toString(), u"5 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(fisler[0][2].toString(), u"5-5"_s);
    EXPECT_EQ(fisler[2][1].toString(), u"7-9 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(fisler[2][2].toString(), u"7-9"_s);
    EXPECT_EQ(Tek(u"SELECT BELGE_TIPI FROM PEL_MUH_FIS_LISTESI WHERE ENTEGRE_KODU=%1"_s.arg(
                      fisler[0][3].value<Currency>().OndalikMetni(4)),
                  true)
                  .toInt(),
              int(btZRaporu));
    // the first part: cash 80 (GIDA), card 30 + 120, sales 100 + 100, VAT 10 + 20
    const auto satirlarA =
        Satirlar(u"SELECT F.HESAP_KODU, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                 u"L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE L.TARIH='2023-02-10' AND "
                 u"L.OZEL_FIS_KODU=10 GROUP BY F.HESAP_KODU ORDER BY F.HESAP_KODU"_s,
                 true);
    ASSERT_EQ(satirlarA.size(), 4);
    EXPECT_EQ(satirlarA[0][1].value<Currency>(), TL(80));
    EXPECT_EQ(satirlarA[1][1].value<Currency>(), TL(150));
    EXPECT_EQ(satirlarA[2][2].value<Currency>(), TL(30));
    EXPECT_EQ(satirlarA[3][2].value<Currency>(), TL(200));
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE HESAP_KODU='100.01' AND BORC=120"_s, true).toInt(), 0);
    kdvbeyanyeni::TKDVBeyannamesi kdv(M, QDate(2023, 2, 1), QDate(2023, 2, 28), true);
    EXPECT_TRUE(kdv.Sonuc.SatisBelgesiListesi.isEmpty()) << kdv.Sonuc.SatisBelgesiListesi.size();

    QList<Currency> numaralar;
    for (const auto &f : fisler)
        numaralar << f[3].value<Currency>();
    const auto kayitli = YazarKasaEntegreNumaralari(M, u"K1"_s, 2);
    ASSERT_EQ(kayitli.size(), 40);
    EXPECT_EQ(kayitli[0].second, numaralar[0]);
    EXPECT_EQ(kayitli[1].second, numaralar[1]);
    EXPECT_EQ(kayitli[2].second, numaralar[2]);
    EXPECT_EQ(kayitli[3].second, Currency());

    // posting again keeps one voucher per part under the same numbers
    ASSERT_TRUE(YazarKasaAyiniEntegreEt(M, u"K1"_s, 2, ygOnGunluk, satirlar, true, false).Tamam);
    const auto ikinci = Fisler(true, u"M1"_s);
    ASSERT_EQ(ikinci.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(ikinci[i][3].value<Currency>(), numaralar[i]);

    // a new grouping removes the old vouchers and zeroes their columns
    const auto gunluk = YazarKasaAyiniEntegreEt(M, u"K1"_s, 2, ygGunluk, satirlar, true, false);
    ASSERT_TRUE(gunluk.Tamam) << gunluk.Hata.toStdString();
    EXPECT_EQ(gunluk.Yazilan, 5);
    EXPECT_EQ(gunluk.Silinen, 3);
    const auto gunlukFisler = Fisler(true, u"M1"_s);
    ASSERT_EQ(gunlukFisler.size(), 5);
    EXPECT_EQ(gunlukFisler[0][0].toDate(), QDate(2023, 2, 2));
    const auto sonra = YazarKasaEntegreNumaralari(M, u"K1"_s, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sonra[i].second, Currency()) << sonra[i].first.toStdString();
    EXPECT_GT(sonra[4 + 1].second, Currency()); // ENTEGRE_2
    EXPECT_EQ(sonra[4 + 2].second, Currency()); // no line on the 3rd
    for (const auto &no : numaralar)
        EXPECT_EQ(
            Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE ENTEGRE_KODU=%1"_s.arg(no.OndalikMetni(4)), true).toInt(), 0);
}

TEST_F(YazarKasaTesti, KDVHesabiOlmayanKodunParcasiEskiFisiniKorur)
{
    const QList<TYazFisSatiri> satirlar{Satir(QDate(2023, 2, 2), 5, u"GIDA"_s, TL(110), TL(10)),
                                        Satir(QDate(2023, 2, 12), 6, u"GENEL"_s, TL(120), TL(20))};
    ASSERT_TRUE(YazarKasaAyiniEntegreEt(M, u"K1"_s, 2, ygOnGunluk, satirlar, true, false).Tamam);
    const auto once = Fisler(true, u"M1"_s);
    ASSERT_EQ(once.size(), 2);
    // GENEL loses its VAT account: its part does not balance, the other part posts anew
    ASSERT_EQ(YazarKasaKoduKaydet(M, u"K1"_s, Kod(u"GENEL"_s, 20, {}), false), yksKaydedildi);
    QList<TYazFisSatiri> yeni = satirlar;
    yeni[0].Toplam = TL(220);
    yeni[0].KDV = TL(20);
    yeni[1].Toplam = TL(240);
    yeni[1].KDV = TL(40);
    const auto r = YazarKasaAyiniEntegreEt(M, u"K1"_s, 2, ygOnGunluk, yeni, true, false);
    ASSERT_TRUE(r.Tamam) << r.Hata.toStdString();
    EXPECT_EQ(r.Reddedilenler.size(), 1);
    EXPECT_EQ(r.Yazilan, 1);
    const auto sonra = Fisler(true, u"M1"_s);
    ASSERT_EQ(sonra.size(), 2);
    EXPECT_EQ(sonra[1][3].value<Currency>(), once[1][3].value<Currency>());
    EXPECT_EQ(Tek(u"SELECT FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE TARIH='2023-02-20'"_s, true).value<Currency>(),
              TL(120));
    EXPECT_EQ(Tek(u"SELECT FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE TARIH='2023-02-10'"_s, true).value<Currency>(),
              TL(220));
    EXPECT_EQ(YazarKasaEntegreNumaralari(M, u"K1"_s, 2)[1].second, once[1][3].value<Currency>());
}

TEST_F(YazarKasaTesti, IsletmeFirmasinaGelirFisi)
{
    ASSERT_EQ(YazarKasaTanimiKaydet(I, {u"K1"_s, u"Kasa"_s, {}, {}, {}}, true), yksKaydedildi);
    ASSERT_EQ(YazarKasaKoduKaydet(I, u"K1"_s, Kod(u"GIDA"_s, 10, {}, u"SATIS01"_s), true), yksKaydedildi);
    QList<TYazFisSatiri> satirlar;
    for (int z = 5; z <= 9; ++z)
        satirlar << Satir(QDate(2023, 2, z), z, u"GIDA"_s, TL(110), TL(10), z == 9 ? TL(50) : Currency());
    const auto r = YazarKasaAyiniEntegreEt(I, u"K1"_s, 2, ygGunluk, satirlar, false, false);
    ASSERT_TRUE(r.Tamam) << r.Hata.toStdString();
    EXPECT_TRUE(r.Reddedilenler.isEmpty()) << r.Reddedilenler.join(u"\n"_s).toStdString();
    EXPECT_EQ(r.Yazilan, 5);
    const auto fisler = Fisler(false, u"I1"_s);
    ASSERT_EQ(fisler.size(), 5);
    EXPECT_EQ(fisler[4][1].toString(), u"9 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(fisler[4][2].toString(), u"9"_s);
    const auto satir =
        Satirlar(u"SELECT TUTAR, KDV, KREDILI FROM PEL_ISL_FIS WHERE FIRMA_KODU='I1' AND TARIH='2023-02-09'"_s, true);
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].value<Currency>(), TL(100));
    EXPECT_EQ(satir[0][1].value<Currency>(), TL(10));
    EXPECT_EQ(satir[0][2].value<Currency>(), TL(50));

    // seven-day parts in one ten-day voucher for the days 1-10: "5-9" as the range
    const auto on = YazarKasaAyiniEntegreEt(I, u"K1"_s, 2, ygOnGunluk, satirlar, false, false);
    ASSERT_TRUE(on.Tamam);
    const auto onGunluk = Fisler(false, u"I1"_s);
    ASSERT_EQ(onGunluk.size(), 1);
    EXPECT_EQ(onGunluk[0][1].toString(), u"5-9 Y.KASA Z.RAP. (K1)"_s);
    EXPECT_EQ(onGunluk[0][2].toString(), u"9"_s);

    // the VAT period's document count skips the Z-report vouchers, whatever the case of their description
    kdvbeyanyeni::TKDVBeyannamesi kdv(I, QDate(2023, 2, 1), QDate(2023, 2, 28), false);
    EXPECT_TRUE(kdv.Sonuc.SatisBelgesiListesi.isEmpty()) << kdv.Sonuc.SatisBelgesiListesi.size();

    // a line of another month posts nothing
    satirlar << Satir(QDate(2023, 3, 1), 10, u"GIDA"_s, TL(1), {});
    const auto ret = YazarKasaAyiniEntegreEt(I, u"K1"_s, 2, ygOnGunluk, satirlar, false, false);
    EXPECT_FALSE(ret.Tamam);
    EXPECT_EQ(ret.Hata, u"Çalışılan ay dışında tarih verilmiş."_s);
    EXPECT_EQ(Fisler(false, u"I1"_s).size(), 1);
}

} // namespace
