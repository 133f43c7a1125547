#include "common/Cevirmeler_Tarih.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/VOZVelnaField.h"
#include "tests/support/TestVeritabani.h"

#include <QLocale>

namespace {

TEST(FirmaTanimlari, BeyannameTuruAramalari)
{
    struct Durum
    {
        QString Metin;
        TBeyannameTuru Beklenen;
    };
    const QList<Durum> durumlar = {
        {"GELIR", btGELIR}, {"Gelir Vergisi", btGELIR},
        {"KDV1", btKDV1},   {"Muhtasar Prim Hizmet", btMUHSGK},
        {"gelir", btGMSI},  {"", btGMSI},
        {"YOK", btGMSI},    {"OTV3C", btOTV3C},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(BeyannameTuruBul(d.Metin), d.Beklenen) << d.Metin.toStdString();

    EXPECT_EQ(BeyannameKodundanAdi("GELIR"), "Gelir Vergisi");
    EXPECT_EQ(BeyannameKodundanAdi("gelir"), "");
    EXPECT_EQ(BeyannameKodundanAdi("GMSI"), "Gayrimenkul Sermaye İratları");
    EXPECT_EQ(BeyannameTuruKodu(btMUHSGK), "MUHSGK");
    EXPECT_EQ(BeyannameKoduSiradan(9), "GMSI");
    EXPECT_EQ(BeyannameKoduSiradan(18), "");
    // Every code finds its own kind back.
    for (int i = 0; i < BeyannameTuruSayisi; ++i)
        EXPECT_EQ(BeyannameTuruBul(BeyannameKoduSiradan(i)), TBeyannameTuru(i));
}

TEST(FirmaTanimlari, BaslikListeleri)
{
    EXPECT_EQ(IslemTuruAdi(IkOfis_KasaGider), "Gider");
    EXPECT_EQ(IslemTuruAdi(ikOfis_OdemeYapmadi), "Ödeme Yapılmadı");
    EXPECT_EQ(IslemTuruAdi(ikOfis_Acilis), "");
    EXPECT_EQ(DosyaKategorisiAdi(0), "Diğer");
    EXPECT_EQ(DosyaKategorisiAdi(9), "Özlük");
    EXPECT_EQ(DosyaKategorisiAdi(10), "");
    EXPECT_EQ(DosyaKategorisiAdi(0x80 | 5), "Personel"); // only the low seven bits count

    QList<TDosyaKategorisiOgesi> l;
    DosyaKategorileriniDoldur(l, true);
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l.first().Baslik, "Tümü");
    EXPECT_EQ(l.first().Deger, -1);
    EXPECT_EQ(l.last().Baslik, "Diğer");
    EXPECT_EQ(l.last().Deger, 0);
    QStringList orta;
    for (int i = 1; i < 10; ++i)
        orta << l[i].Baslik;
    EXPECT_EQ(orta.size(), 9);
    EXPECT_EQ(orta.first(), "Beyan/Bildirim");
    EXPECT_TRUE(orta.contains("Özlük") && orta.contains("Şubeler"));

    QList<TDosyaKategorisiOgesi> bos;
    DosyaKategorileriniDoldur(bos, false);
    EXPECT_EQ(bos.size(), 10);
    EXPECT_EQ(bos.first().Baslik, "Beyan/Bildirim");
}

TEST(FirmaTanimlari, MakroDegerleri)
{
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    struct Durum
    {
        QString Kod, SonEk, TC, Unvan;
        QDate Tarih;
        QString BeklenenKod, BeklenenAd;
        bool Degisti;
    };
    const QDate mart(2019, 3, 15);
    const QList<Durum> durumlar = {
        {"320.001", "ek", "123", "", mart, "320.001", "", false},
        {"@YIL @AY", "", "", "", mart, "2019 03", "2019 Yılı Mart Ayı", true},
        {"320.@TC", "satıcı", "12345678901", "ACME", mart, "320.12345678901", "Satıcı", true},
        {"@Y.@GUN", "", "", "", mart, "19.15", "15 Günü", true},
        {"@YIL", "", "", "", QDate(), "", " Yılı", true},
        {"A@YIL@Y@AY@GUN", "", "", "", SifirTarih(), "A", "", true},
        {"@TC", "", "111", "ali veli ltd", mart, "111", "Ali Veli Ltd", true},
    };
    for (const auto &d : durumlar) {
        TSihirbazHesapKodu s;
        MakroDegerleriniYerlestir(d.Kod, d.SonEk, d.TC, s, d.Unvan, d.Tarih);
        EXPECT_EQ(s.HesapKodu, d.BeklenenKod) << d.Kod.toStdString();
        EXPECT_EQ(s.HesapAdi, d.BeklenenAd) << d.Kod.toStdString();
        EXPECT_EQ(s.Degisti, d.Degisti) << d.Kod.toStdString();
    }
    QLocale::setDefault(QLocale::c());
}

TEST(FirmaTanimlari, TemizleHerAlaniBosaltir)
{
    TFirma f;
    f.Genel.Adi = "Ali";
    f.Muhasebeci.Adresi.Il = "Ankara";
    f.Kod = "2019\\00012";
    f.GercekKod = "00012";
    f.Yil = 2019;
    f.Ay = 3;
    f.PersonelID = 7;
    f.Gizli = true;
    f.SubeTamAdi = "Merkez Şube";
    f.GelirHesapKodu = "600";
    f.FirmaBilgileri[254] = 5;
    f.SubeBilgileri[1] = "x";
    f.Donem1 = QDate(2019, 3, 1);
    f.ArtanKontrolNumaralari.Ajanda = 9;
    f.Temizle();
    EXPECT_TRUE(f.Genel.Adi.isEmpty());
    EXPECT_TRUE(f.Muhasebeci.Adresi.Il.isEmpty());
    EXPECT_TRUE(f.Kod.isEmpty());
    EXPECT_TRUE(f.GercekKod.isEmpty());
    EXPECT_EQ(f.Yil, 0);
    EXPECT_EQ(f.Ay, 0);
    EXPECT_EQ(f.PersonelID, 0);
    EXPECT_FALSE(f.Gizli);
    EXPECT_TRUE(f.FirmaBilgileri[254].isNull());
    EXPECT_TRUE(f.SubeBilgileri[1].isNull());
    EXPECT_EQ(f.Donem1, SifirTarih());
    EXPECT_EQ(f.ArtanKontrolNumaralari.Ajanda, 0);
    // These two survive a firm change.
    EXPECT_EQ(f.SubeTamAdi, "Merkez Şube");
    EXPECT_EQ(f.GelirHesapKodu, "600");
}

class FirmaLogoTesti : public TamVeritabaniTesti
{
protected:
    void LogoYaz(const QString &firma, int yil, const QImage &resim)
    {
        TSorgu s(Baglanti(), Baglanti()->DefaultUpdateTransaction());
        s.SetSQL("INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, FIRMA_LOGO) VALUES (:F, :Y, :L)");
        s.ParamByName("F").SetValue(firma);
        s.ParamByName("Y").SetValue(yil);
        s.ParamByName("L").SetValue(ResimBaytlari(resim));
        s.ExecQuery();
        Baglanti()->DefaultUpdateTransaction()->Commit();
    }
};

TEST_F(FirmaLogoTesti, BirKezOkunurTemizledenSonraYeniden)
{
    QImage kirmizi(4, 3, QImage::Format_RGB32);
    kirmizi.fill(Qt::red);
    LogoYaz("F1", 2019, kirmizi);
    LogoYaz("F1", 2020, QImage(8, 8, QImage::Format_RGB32));
    FirmaSec("F1", 2019);

    TFirma baska; // works on the process-wide Firma whatever object it is called on
    const QImage &logo = baska.Logo();
    EXPECT_EQ(&logo, &Firma.fLogo);
    EXPECT_EQ(logo.size(), QSize(4, 3));

    Calistir("DELETE FROM PEL_FIRMA_BILGILERI");
    EXPECT_EQ(Firma.Logo().size(), QSize(4, 3)); // cached: no second read

    FirmaSec("F1", 2019);
    EXPECT_TRUE(Firma.Logo().isNull()); // read again: no row, no error
    EXPECT_TRUE(Firma.ImzaResmi().isNull());
}

} // namespace
