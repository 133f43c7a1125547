#include "common/Cevirmeler_Tarih.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KayitGunlugu.h"
#include "database/KullaniciBilgisi.h"
#include "tests/support/TestVeritabani.h"

#include <QDateTime>

namespace {

class KayitGunluguTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2019);
        AktifKullanici.KullaniciKodu = "ali";
    }
};

TEST_F(KayitGunluguTesti, BosAlanlarGecerliDegerlerleDolar)
{
    struct Durum
    {
        int Yil;
        QString Firma, Kullanici;
        int BeklenenYil;
        QString BeklenenFirma, BeklenenKullanici;
    };
    const QList<Durum> durumlar = {
        {0, "", "", 2019, "F1", "ali"},
        {2017, "F9", "veli", 2017, "F9", "veli"}, // another firm's record keeps its own firm code
        {-3, "F9", "", 2019, "F9", "ali"},
    };
    for (const auto &d : durumlar) {
        Calistir("DELETE FROM YON_KAYIT_GUNLUGU");
        TKayitGunluguBilgisi k;
        k.Yil = d.Yil;
        k.FirmaKodu = d.Firma;
        k.KullaniciKodu = d.Kullanici;
        k.Operasyon = kgiSilme;
        k.IslemTarihi = QDate(2019, 5, 6);
        k.IslemTutari = Currency::Ondalikli(12.5);
        k.ReferansNo = 77;
        k.Referans_IslemTuru = 3;
        const QDateTime once = QDateTime::currentDateTime();
        KayitGunlugunuYaz(k);
        const QDateTime sonra = QDateTime::currentDateTime();
        EXPECT_EQ(k.Yil, d.BeklenenYil); // written back into the caller's record
        EXPECT_EQ(k.FirmaKodu, d.BeklenenFirma);
        EXPECT_EQ(k.KullaniciKodu, d.BeklenenKullanici);
        const auto r = Satirlar("SELECT YIL, FIRMA_KODU, KULLANICI_KODU, OPERASYON, ISLEM_TARIHI, ISLEM_TUTARI, "
                                "BAG_REF_NO, BAG_REF_NO_ISLEM_TURU, ZAMAN FROM YON_KAYIT_GUNLUGU",
                                true);
        ASSERT_EQ(r.size(), 1);
        EXPECT_EQ(r[0][0].toInt(), d.BeklenenYil);
        EXPECT_EQ(r[0][1].toString(), d.BeklenenFirma);
        EXPECT_EQ(r[0][2].toString(), d.BeklenenKullanici);
        EXPECT_EQ(r[0][3].toInt(), 3);
        EXPECT_EQ(r[0][4].toDate(), QDate(2019, 5, 6));
        EXPECT_EQ(r[0][5].value<Currency>(), Currency::Ondalikli(12.5));
        EXPECT_EQ(r[0][6].toInt(), 77);
        EXPECT_EQ(r[0][7].toInt(), 3);
        // the moment of writing
        EXPECT_LE(once, r[0][8].toDateTime());
        EXPECT_LE(r[0][8].toDateTime(), sonra);
    }
}

TEST_F(KayitGunluguTesti, MetinlerSutunBoyundaKesilir)
{
    TKayitGunluguBilgisi k;
    k.Aciklama = QString(100, QChar(u'ş'));
    k.IslemTuru = QString(30, 'T');
    k.IslemKod = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"; // 30 characters into a column of 25
    k.KullaniciKodu = QString(30, 'K');
    KayitGunlugunuYaz(k);
    const auto r = Satirlar("SELECT ACIKLAMA, ISLEM_TURU, ISLEM_KOD, KULLANICI_KODU FROM YON_KAYIT_GUNLUGU", true);
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), k.Aciklama);
    EXPECT_EQ(r[0][1].toString(), QString(25, 'T'));
    EXPECT_EQ(r[0][2].toString(), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    EXPECT_EQ(r[0][3].toString(), QString(25, 'K'));
}

TEST_F(KayitGunluguTesti, DonemKilidi)
{
    Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) "
             "VALUES (2, 'F1', 2019, 'ayrDefterKilitTarihi', '31.03.2019')");
    struct Durum
    {
        QString Firma;
        QDate Kayit, Kilit;
        bool Beklenen;
    };
    const QList<Durum> durumlar = {
        {"F1", QDate(2019, 3, 31), QDate(), false}, // on the lock date itself: refused
        {"F1", QDate(2019, 3, 1), QDate(), false},
        {"F1", QDate(2019, 4, 1), QDate(), true},
        {"F2", QDate(2019, 1, 1), QDate(), true},            // no lock row for this firm
        {"F2", QDate(2019, 1, 1), QDate(2019, 1, 1), false}, // a lock date given by the caller
        {"F1", QDate(2019, 3, 1), SifirTarih(), false},      // the empty date reads the setting
    };
    MesajKaydedici kayit;
    for (const auto &d : durumlar) {
        Firma.GercekKod = d.Firma;
        EXPECT_EQ(DonemKilidiKontrol(false, d.Kayit, d.Kilit), d.Beklenen)
            << d.Firma.toStdString() << " " << d.Kayit.toString().toStdString();
    }
    EXPECT_TRUE(kayit.Mesajlar.isEmpty()); // Uyar false: nothing shown

    // The lock date of a firm and year named by the caller, whichever firm is current; none is the invalid date.
    Firma.GercekKod = "F2";
    Calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) "
             "VALUES (2, 'F3', 2019, 'ayrDefterKilitTarihi', '')");
    EXPECT_EQ(DonemKilitTarihi("F1", 2019), QDate(2019, 3, 31));
    const std::pair<const char *, int> kilitsizler[] = {{"F1", 2020}, {"F2", 2019}, {"F3", 2019}};
    for (const auto &[firma, yil] : kilitsizler)
        EXPECT_FALSE(DonemKilitTarihi(firma, yil).isValid()) << firma << " " << yil;

    Firma.GercekKod = "F1";
    EXPECT_FALSE(DonemKilidiKontrol(true, QDate(2019, 2, 1)));
    ASSERT_EQ(kayit.Mesajlar.size(), 1);
    EXPECT_EQ(kayit.Mesajlar[0].Baslik, "DİKKAT !");
    EXPECT_EQ(kayit.Mesajlar[0].Metin,
              "Dönem kilitlendiği için " + TarihiKisaMetneCevir(QDate(2019, 3, 31)) +
                  " tarihi ve öncesine kayıt yapamazsınız.\rKilit tarihini uygulama menüsü, seçenekler bölümünden "
                  "düzenleyebilirsiniz.");
    EXPECT_TRUE(DonemKilidiKontrol(true, QDate(2019, 6, 1)));
    EXPECT_EQ(kayit.Mesajlar.size(), 1);
}

} // namespace
