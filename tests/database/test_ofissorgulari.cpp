#include "database/FbVeritabani.h"
#include "database/FirmaListesi.h"
#include "database/OfisSorgulari.h"
#include "tests/support/TestVeritabani.h"

namespace {

class OfisSorgulariTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2020, QDate(2020, 1, 1), QDate(2020, 1, 31));
    }
    void Tanim(int ref, const QString &firma, int yil, const QString &baglanti, const QString &entegre,
               const QString &vade, const QString &sabit03)
    {
        Calistir(
            QString("INSERT INTO PEL_OFS_ODEME_TANIMLAR (KOD_REF_NO, FIRMA_KODU, YIL, BAGLANTI_KODU, ENTEGRE_KODU, "
                    "VADE_GUNU, SABIT_01, SABIT_03) VALUES (%1, %2, %3, %4, %5, %6, 10, %7)")
                .arg(ref)
                .arg(firma)
                .arg(yil)
                .arg(baglanti, entegre, vade, sabit03));
    }
};

TEST_F(OfisSorgulariTesti, PaymentCodesTakeTheFirmValueWhereItIsSet)
{
    Calistir(
        "INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES (1, 0, 'Ücret', 1)");
    Calistir(
        "INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES (2, 1, 'Alt', 0)");
    Calistir(
        "INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES (3, 0, 'Başka', 0)");
    Tanim(1, "'F1'", 2020, "0", "''", "1", "0");
    Tanim(1, "''", 2020, "7", "'E7'", "15", "500");
    Tanim(1, "'F2'", 2020, "9", "'X'", "20", "900");
    Tanim(2, "'F1'", 2020, "4", "'E4'", "5", "250");
    Tanim(2, "NULL", 2020, "8", "'G'", "20", "600");
    TFirmaTahakkukSablonu s;
    s.SatirSayisi = 9;
    OfisOdemeKodlariSorgusu(1, "F1", 2020, s);
    ASSERT_EQ(s.SatirSayisi, 2);
    ASSERT_EQ(s.Satir.size(), 2);
    std::sort(s.Satir.begin(), s.Satir.end(), [](const auto &a, const auto &b) { return a.Ref_No < b.Ref_No; });
    const TFirmaTahakkukSablonSatiri &a = s.Satir[0], &b = s.Satir[1];
    EXPECT_EQ(a.OdemeAdi, "Ücret");
    EXPECT_TRUE(a.GelirTurudur);
    EXPECT_EQ(a.BaglantiKodu, 7);
    EXPECT_EQ(a.EntegreKodu, "E7");
    EXPECT_EQ(a.Vade_Gunu, 15);
    EXPECT_EQ(a.SabitDeger[0], Currency::Tamsayi(10));
    EXPECT_EQ(a.SabitDeger[2], Currency::Tamsayi(500));
    EXPECT_EQ(b.BaglantiKodu, 4);
    EXPECT_EQ(b.EntegreKodu, "E4");
    EXPECT_EQ(b.Vade_Gunu, 5);
    EXPECT_EQ(b.SabitDeger[2], Currency::Tamsayi(250));
    EXPECT_FALSE(b.GelirTurudur);

    // no definition at all: due day 1, amounts 0
    OfisOdemeKodlariSorgusu(3, "F1", 2020, s);
    ASSERT_EQ(s.SatirSayisi, 1);
    EXPECT_EQ(s.Satir[0].Vade_Gunu, 1);
    EXPECT_EQ(s.Satir[0].SabitDeger[2], Currency());
}

TEST_F(OfisSorgulariTesti, AccrualIsRecomputedAndCommitted)
{
    Calistir("INSERT INTO PEL_OFS_TAHAKKUK (REF_NO, DETAY, TAHAKKUK_TUTARI) VALUES (5, 0, 1000)");
    Calistir("INSERT INTO PEL_OFS_ISLEMLER (TAHAKKUK_REF_NO, BASLIK, ISLEM_KODU, ALACAK) VALUES (5, 1, 11, 300)");
    TahakkukGuncelle(5);
    const auto r = Satirlar("SELECT TAHSIL_EDILEN, TAHSIL_EDILECEK FROM PEL_OFS_TAHAKKUK WHERE REF_NO=5", true);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].value<Currency>(), Currency::Tamsayi(300));
    EXPECT_EQ(r[0][1].value<Currency>(), Currency::Tamsayi(700));
}

TEST_F(OfisSorgulariTesti, DeclarationSummaryAndWithholdingDefinitions)
{
    Calistir("INSERT INTO PEL_BYN_BEYANNAMELER (FIRMA_KODU, YIL, BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, DILIM, "
             "BEYAN_EDILECEK_BILGIM_YOK, THK_TUTAR, ODENECEK, SONRAKI_DONEME_DEVIR) VALUES "
             "('F1', 2020, 1, 4, 3, 2, 1, 100.5, 80, 7)");
    TBeyannameOzeti o;
    for (int dilim : {0, 2}) {
        BeyannameOzetiOku("F1", 2020, 1, 4, 3, dilim, o);
        EXPECT_TRUE(o.BeyanEdilecekBilgimYok) << dilim;
        EXPECT_EQ(o.ThkTutar, Currency::Ondalikli(100.5)) << dilim;
        EXPECT_EQ(o.SonrakiDonemeDevir, Currency::Tamsayi(7)) << dilim;
        EXPECT_EQ(o.Dilim, dilim);
    }
    BeyannameOzetiOku("F1", 2020, 1, 4, 3, 1, o);
    EXPECT_FALSE(o.BeyanEdilecekBilgimYok);
    EXPECT_EQ(o.ThkTutar, Currency());
    EXPECT_EQ(o.BeyanDonemi, 3);

    Calistir("INSERT INTO PEL_MUHTASAR_TANIMLARI (FIRMA_KODU, YIL, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
             "HESAP_KODU_BES, ORAN_STOPAJ) VALUES ('F1', 2020, 12, '', '770 01', '361 01 02 03 04 05 06 07', 20)");
    Calistir("INSERT INTO PEL_MUHTASAR_TANIMLARI (FIRMA_KODU, YIL, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, ORAN_STOPAJ) "
             "VALUES ('F1', 2020, 12, 'S1', '770 02', 15)");
    struct Durum
    {
        QString sube, brut;
        double stopaj;
    } durumlar[] = {{"", "770 01", 20}, {"S1", "770 02", 15}, {"S2", "", 0}};
    for (const Durum &d : durumlar) {
        TMuhtasarTanimlari t;
        MuhtasarTanimlariOku(12, d.sube, -1, QString(), t);
        EXPECT_EQ(t.HesapKodlari.Brut, d.brut) << d.sube.toStdString();
        EXPECT_DOUBLE_EQ(t.Oranlar.Stopaj, d.stopaj) << d.sube.toStdString();
    }
    TMuhtasarTanimlari t;
    MuhtasarTanimlariOku(12, "", 2020, "F1", t);
    EXPECT_EQ(t.HesapKodlari.BES_Kesintisi, "361 01 02 03 04 05 06 07");
}

TEST_F(OfisSorgulariTesti, TransferTemplateByCodeIDAndName)
{
    Calistir("INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             "ONDALIK_AYRAK, OTURUM_KULLANICI, E01D, E50D, E51D, E99D) VALUES ('BANKA', 3, 'Banka''nın dökümü', 2, 4, "
             "'', 'ali', 'A', 'B', 'C', 'D')");
    Calistir("INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, ONDALIK_AYRAK) VALUES "
             "('BANKA', 4, 'Diğer', '.')");
    const qint32 id = Tek("SELECT ID FROM GNL_AKTARIM_SABLONLARI WHERE ISLEM_TURU=3").toInt();
    struct Durum
    {
        QVariant anahtar;
        quint8 tur, islem;
        bool bulundu;
    } durumlar[] = {{"BANKA", 0, 3, true},
                    {id, 1, 3, true},
                    {"Banka'nın dökümü", 2, 3, true},
                    {"BANKA", 0, 5, false},
                    {"Banka", 0, 3, false}};
    for (const Durum &d : durumlar) {
        TSablonKaydi s;
        EXPECT_EQ(AktarimSablonuOku(d.anahtar, d.tur, s, d.islem), d.bulundu) << d.anahtar.toString().toStdString();
        if (!d.bulundu) {
            EXPECT_EQ(s.ID, 0);
            continue;
        }
        EXPECT_EQ(s.ID, id);
        EXPECT_EQ(s.BASLANGIC_SATIR_NO, 4);
        EXPECT_EQ(s.ONDALIK_AYRAC, QChar(u','));
        EXPECT_EQ(s.OTURUM_KULLANICI, "ali");
        EXPECT_EQ(s.SutunDegerleri[0], "A");
        EXPECT_EQ(s.SutunDegerleri[49], "B");
        EXPECT_EQ(s.SutunDegerleri[50], "C");
        EXPECT_EQ(s.SutunDegerleri[98], "D");
        EXPECT_TRUE(s.SutunDegerleri[1].isEmpty());
    }
    TSablonKaydi s;
    ASSERT_TRUE(AktarimSablonuOku("BANKA", 0, s, 4));
    EXPECT_EQ(s.ONDALIK_AYRAC, QChar(u'.'));
    EXPECT_ANY_THROW(AktarimSablonuOku("BANKA", 3, s, 3));
}

} // namespace
