#include "common/ParolaOzeti.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "framework/MesajKutusu.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "shell/Form_KullaniciGruplari.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_Yetkiler.h"
#include "shell/Servisler.h"
#include "shell/Yetkiler.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

template <typename T = TvxTextEdit> T *ogesi(QObject &form, const char *ad)
{
    T *w = form.findChild<T *>(QString::fromLatin1(ad));
    EXPECT_NE(w, nullptr) << ad;
    return w;
}

struct KullaniciEditorleri
{
    explicit KullaniciEditorleri(QObject &d)
        : edKullaniciKodu(ogesi(d, "edKullaniciKodu")), edAdiSoyadi(ogesi(d, "edAdiSoyadi")),
          edParola(ogesi<QLineEdit>(d, "edParola")), cbYetkiGrubu(ogesi<TvxImageComboBox>(d, "cbYetkiGrubu"))
    {
    }
    TvxTextEdit *edKullaniciKodu, *edAdiSoyadi;
    QLineEdit *edParola;
    TvxImageComboBox *cbYetkiGrubu;
};

struct GrupEditorleri
{
    explicit GrupEditorleri(QObject &d) : edGrupAdi(ogesi(d, "edGrupAdi")), edAciklama(ogesi(d, "edAciklama")) {}
    TvxTextEdit *edGrupAdi, *edAciklama;
};

class KullaniciEkranlariTesti : public TamVeritabaniTesti
{
protected:
    QStringList mesajlar;
    TMesajDugmesi cevap = dgTamam;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return cevap;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        TamVeritabaniTesti::TearDown();
    }
    QVariant kullaniciAlani(const QString &kod, const QString &alan)
    {
        return Tek(QStringLiteral("SELECT %1 FROM YON_KULLANICILAR WHERE KULLANICI_KODU = '%2'").arg(alan, kod), true);
    }
};

} // namespace

TEST_F(KullaniciEkranlariTesti, UserDialogStoresThePasswordDigestAndGuardsItsChange)
{
    Calistir("INSERT INTO YON_YETKI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('MUHASEBE', 'Defter')");

    // new users: the reserved code and a missing password are refused, a proper one stores the digest
    {
        TKullaniciDetay_Sanal d;
        d.Veri->setVeriTasarimi(&Tasarim());
        KullaniciEditorleri e(d);
        auto *ui = &e;
        const struct
        {
            const char *kod, *parola;
            bool kaydedilir;
        } yeniler[] = {{"YÖNETİCİ", "x", false}, {"ali", "", false}, {"ali", "gizli", true}};
        for (const auto &y : yeniler) {
            mesajlar.clear();
            ASSERT_TRUE(d.Veri->Yeni());
            d.EkraniHazirla();
            EXPECT_FALSE(ui->edKullaniciKodu->isReadOnly());
            EXPECT_EQ(ui->cbYetkiGrubu->count(), 2);
            ui->edKullaniciKodu->setText(QString::fromUtf8(y.kod));
            ui->edAdiSoyadi->setText("Ali Veli");
            ui->edParola->setText(QString::fromUtf8(y.parola));
            ui->cbYetkiGrubu->setEditValue("MUHASEBE");
            EXPECT_EQ(d.Tamam(), y.kaydedilir) << y.kod << mesajlar.join('|').toStdString();
            EXPECT_EQ(mesajlar.size(), y.kaydedilir ? 0 : 1) << y.kod;
        }
        EXPECT_EQ(d.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_KULLANICILAR WHERE KULLANICI_KODU <> 'yönetici'", true).toInt(), 1);
    const QString ozet = kullaniciAlani("ali", "PAROLA").toString();
    EXPECT_TRUE(ParolaDogrula("gizli", ozet)) << ozet.toStdString();
    EXPECT_FALSE(EskiParolaOzetiMi(ozet));
    EXPECT_EQ(kullaniciAlani("ali", "YEKI_GRUBU"), QVariant("MUHASEBE"));

    // an existing user: only a real change of the password asks, and "no" leaves the record as it was
    const struct
    {
        QString yazilan;
        TMesajDugmesi cevap;
        bool soruldu, kaydedilir;
        // the stored value stays as it was, or is a new one of this password
        bool ayni;
        QString parola;
    } durumlar[] = {
        {"", dgHayir, false, true, true, "gizli"},      {ozet, dgHayir, false, true, true, "gizli"},
        {"gizli", dgHayir, false, true, true, "gizli"}, {"yeni", dgHayir, true, false, true, "gizli"},
        {"yeni", dgEvet, true, true, false, "yeni"},
    };
    int sira = 0;
    for (const auto &c : durumlar) {
        TKullaniciDetay_Sanal d;
        d.Veri->setVeriTasarimi(&Tasarim());
        KullaniciEditorleri e(d);
        auto *ui = &e;
        d.Veri->AnahtarDegeri = "ali";
        ASSERT_TRUE(d.Veri->Ac());
        d.EkraniHazirla();
        EXPECT_TRUE(ui->edKullaniciKodu->isReadOnly());
        EXPECT_TRUE(ui->edParola->text().isEmpty()) << "the stored digest is never shown";
        EXPECT_EQ(ui->cbYetkiGrubu->EditValue(), QVariant("MUHASEBE"));
        const QString ad = QString("Ali Veli %1").arg(++sira);
        ui->edAdiSoyadi->setText(ad);
        ui->edParola->setText(c.yazilan);
        mesajlar.clear();
        cevap = c.cevap;
        EXPECT_EQ(d.Tamam(), c.kaydedilir) << c.yazilan.toStdString();
        EXPECT_EQ(mesajlar.size(), c.soruldu ? 1 : 0) << c.yazilan.toStdString();
        EXPECT_EQ(d.result(), c.kaydedilir ? QDialog::Accepted : QDialog::Rejected);
        const QString kalan = kullaniciAlani("ali", "PAROLA").toString();
        EXPECT_EQ(kalan == ozet, c.ayni) << c.yazilan.toStdString();
        EXPECT_TRUE(ParolaDogrula(c.parola, kalan)) << c.yazilan.toStdString();
        if (c.kaydedilir)
            EXPECT_EQ(kullaniciAlani("ali", "ADI_SOYADI"), QVariant(ad));
        else
            EXPECT_NE(kullaniciAlani("ali", "ADI_SOYADI"), QVariant(ad));
    }
}

TEST_F(KullaniciEkranlariTesti, RightsGroupDialogRewritesEveryRightOfTheGroup)
{
    Yetki::TYetkiler katalog;
    Yetki::YetkiKatalogunuOlustur(nullptr, katalog);
    int satirSayisi = 0;
    std::function<void(const Yetki::TYetkiListesi &)> say = [&](const Yetki::TYetkiListesi &l) {
        for (int i = 0; i < l.Count(); ++i) {
            ++satirSayisi;
            say(l.Items(i)->AltOgeler());
        }
    };
    say(katalog.YetkiListesi());

    {
        TYetkiGrubuDetay_Sanal d(nullptr, &katalog);
        d.Veri->setVeriTasarimi(&Tasarim());
        GrupEditorleri e(d);
        auto *ui = &e;
        ASSERT_TRUE(d.Veri->Yeni());
        d.EkraniHazirla();
        EXPECT_EQ(d.Deger("Muh"), QVariant("11111")) << "rows start with the catalogue defaults";
        EXPECT_TRUE(d.Satir("Program_Genel_Yetkisi")->isExpanded());
        EXPECT_FALSE(d.Satir("Muh")->isExpanded());

        ui->edGrupAdi->setText("Yönetici Yetkisi");
        ui->edAciklama->setText("Tam");
        EXPECT_FALSE(d.Tamam());
        EXPECT_EQ(mesajlar.size(), 1);

        ui->edGrupAdi->setText("MUHASEBE");
        d.setDeger("Muh", "10000");
        d.setDeger("Parola_Gib", "0");
        d.setDeger("Muh_EnYuksekFisTutari", "2500");
        ASSERT_TRUE(d.Tamam()) << mesajlar.join('|').toStdString();
    }
    EXPECT_EQ(Tek("SELECT ACIKLAMA FROM YON_YETKI_GRUPLARI WHERE GRUP_ADI = 'MUHASEBE'", true), QVariant("Tam"));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = 'MUHASEBE'", true).toInt(),
              satirSayisi);
    const auto deger = [&](const char *kod) {
        return Tek(QStringLiteral("SELECT DEGER FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = 'MUHASEBE' AND "
                                  "YETKI_KODU = '%1'")
                       .arg(QString::fromUtf8(kod)),
                   true);
    };
    EXPECT_EQ(deger("Muh"), QVariant("10000"));
    EXPECT_EQ(deger("Parola_Gib"), QVariant("0"));
    EXPECT_EQ(deger("Parola_EBildirge"), QVariant("1")) << "the heading's yes ticks the inheriting check box";
    EXPECT_TRUE(deger("Muh_FisYetkileri").isNull());
    EXPECT_EQ(Tek("SELECT UST_YETKI_KODU FROM YON_YETKI_DETAYLARI WHERE YETKI_KODU = 'Muh_EnYuksekFisTutari'", true),
              QVariant("Muh_FisYetkileri"));

    // the login reads what the dialog wrote
    katalog.GrupDegerleriniYukle("MUHASEBE");
    EXPECT_FALSE(katalog.YetkiVar("Parola_Gib"));
    EXPECT_TRUE(katalog.YetkiVar("Parola_EBildirge"));
    EXPECT_EQ(katalog.YetkiTutari("Muh_EnYuksekFisTutari"), 2500.0);
    EXPECT_EQ(katalog.YetkiBul("Muh")->EkranYetkiDegerleri(true).Erisim, Yetki::eydVar);

    // reopened: stored values fill the rows, a right the catalogue lost is dropped at the next save
    Calistir("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER) VALUES "
             "('MUHASEBE', 'Eski_Yetki', '11111')");
    {
        TYetkiGrubuDetay_Sanal d(nullptr, &katalog);
        d.Veri->setVeriTasarimi(&Tasarim());
        d.Veri->AnahtarDegeri = "MUHASEBE";
        ASSERT_TRUE(d.Veri->Ac());
        d.EkraniHazirla();
        EXPECT_TRUE(GrupEditorleri(d).edGrupAdi->isReadOnly());
        EXPECT_EQ(d.Deger("Muh"), QVariant("10000"));
        EXPECT_EQ(d.Deger("Parola_Gib"), QVariant("0"));
        EXPECT_EQ(d.Deger("Muh_EnYuksekFisTutari"), QVariant("2500"));
        EXPECT_EQ(d.Satir("Eski_Yetki"), nullptr);
        d.setDeger("Sab", "00000");
        ASSERT_TRUE(d.Tamam()) << mesajlar.join('|').toStdString();
    }
    EXPECT_TRUE(deger("Eski_Yetki").isNull());
    EXPECT_EQ(deger("Sab"), QVariant("00000"));
    EXPECT_EQ(deger("Muh"), QVariant("10000"));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_YETKI_DETAYLARI", true).toInt(), satirSayisi);
}

TEST_F(KullaniciEkranlariTesti, UserGroupDialogRewritesItsMembers)
{
    const QString eskiKod = AktifKullanici.KullaniciKodu;
    AktifKullanici.KullaniciKodu = "veli";
    int yenilenen = 0;
    KabukServisleri().AktifKullaniciGruplariniYenile = [&] { ++yenilenen; };
    const auto uyeler = [&] {
        QStringList s;
        for (const auto &r : Satirlar("SELECT KULLANICI_KODU FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = "
                                      "'SERVIS'",
                                      true))
            s << r.value(0).toString();
        s.sort();
        return s;
    };
    Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('BASKA', 'ali')");
    {
        TKullaniciGruplariDetay_Sanal d;
        d.Veri->setVeriTasarimi(&Tasarim());
        GrupEditorleri e(d);
        ASSERT_TRUE(d.Veri->Yeni());
        d.EkraniHazirla();
        e.edGrupAdi->setText("SERVIS");
        e.edAciklama->setText("Servis ekibi");
        for (const char *kod : {"ali", "  ", "VELİ"})
            d.UyeEkle(QString::fromUtf8(kod));
        ASSERT_TRUE(d.Tamam()) << mesajlar.join('|').toStdString();
    }
    EXPECT_EQ(uyeler(), (QStringList{"VELİ", "ali"})) << "a blank member is not stored";
    EXPECT_EQ(yenilenen, 1) << "the logged-in user is a member (Turkish upper case)";
    {
        TKullaniciGruplariDetay_Sanal d;
        d.Veri->setVeriTasarimi(&Tasarim());
        d.Veri->AnahtarDegeri = "SERVIS";
        ASSERT_TRUE(d.Veri->Ac());
        d.EkraniHazirla();
        QStringList yuklenen = d.Uyeler();
        yuklenen.sort();
        EXPECT_EQ(yuklenen, (QStringList{"VELİ", "ali"}));
        while (d.Uyeler().size() > 0)
            d.UyeCikart();
        d.UyeEkle("ali");
        ASSERT_TRUE(d.Tamam()) << mesajlar.join('|').toStdString();
    }
    EXPECT_EQ(uyeler(), QStringList{"ali"});
    EXPECT_EQ(yenilenen, 1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = 'BASKA'", true).toInt(), 1);
    KabukServisleri().AktifKullaniciGruplariniYenile = nullptr;
    AktifKullanici.KullaniciKodu = eskiKod;
}

TEST_F(KullaniciEkranlariTesti, DeletesOfUsedRecordsAreRefused)
{
    Calistir(
        "INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, YEKI_GRUBU) VALUES ('ali', 'Ali', 'KULLANILAN')");
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, KULLANICI_GRUBU) VALUES (2024, 'F1', 'Firma', "
             "'ATANMIS')");
    for (const char *g : {"KULLANILAN", "BOS"})
        Calistir(QStringLiteral("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER) VALUES "
                                "('%1', 'Muh', '10000')")
                     .arg(g));
    for (const char *g : {"ATANMIS", "SERBEST"})
        Calistir(QStringLiteral("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES "
                                "('%1', 'ali')")
                     .arg(g));

    const struct
    {
        std::function<bool(const QString &)> silinebilir;
        const char *ad;
        TMesajDugmesi cevap;
        bool sonuc;
        QStringList mesajlar;
        const char *kalanSayimi; // the dependent rows left
        int kalan;
    } durumlar[] = {
        {KullaniciSilinebilir, "Yönetici", dgEvet, false, {"\"Yönetici\" kullanıcısını silemezsiniz."}, nullptr, 0},
        {KullaniciSilinebilir,
         "ali",
         dgHayir,
         false,
         {"\"ali\" kullanıcısını silinecektir, onaylıyor musunuz ?"},
         nullptr,
         0},
        {KullaniciSilinebilir,
         "ali",
         dgEvet,
         true,
         {"\"ali\" kullanıcısını silinecektir, onaylıyor musunuz ?"},
         nullptr,
         0},
        {YetkiGrubuSilinebilir,
         "KULLANILAN",
         dgEvet,
         false,
         {"\"KULLANILAN\" yetki tanımı silinecektir, onaylıyor musunuz ?",
          "\"KULLANILAN\" yetki tanımı, bazı kullanıcılara atanmıştır. Silmek için öncelikle atamaları iptal ediniz."},
         "SELECT COUNT(*) FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = 'KULLANILAN'",
         1},
        {YetkiGrubuSilinebilir,
         "BOS",
         dgHayir,
         false,
         {"\"BOS\" yetki tanımı silinecektir, onaylıyor musunuz ?"},
         "SELECT COUNT(*) FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = 'BOS'",
         1},
        {YetkiGrubuSilinebilir,
         "BOS",
         dgEvet,
         true,
         {"\"BOS\" yetki tanımı silinecektir, onaylıyor musunuz ?"},
         "SELECT COUNT(*) FROM YON_YETKI_DETAYLARI WHERE YETKI_GRUP_KODU = 'BOS'",
         0},
        {KullaniciGrubuSilinebilir,
         "ATANMIS",
         dgEvet,
         false,
         {"\"ATANMIS\" kullanıcı grubu silinecektir, onaylıyor musunuz ?",
          "\"ATANMIS\" isimli kullanıcı grubu, bazı firmalara atanmıştır. Silmek için öncelikle atamaları iptal "
          "ediniz."},
         "SELECT COUNT(*) FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = 'ATANMIS'",
         1},
        {KullaniciGrubuSilinebilir,
         "SERBEST",
         dgEvet,
         true,
         {"\"SERBEST\" kullanıcı grubu silinecektir, onaylıyor musunuz ?"},
         "SELECT COUNT(*) FROM YON_KULLANICI_DETAYLARI WHERE KULLANICI_GRUP_ADI = 'SERBEST'",
         0},
    };
    for (const auto &d : durumlar) {
        mesajlar.clear();
        cevap = d.cevap;
        EXPECT_EQ(d.silinebilir(QString::fromUtf8(d.ad)), d.sonuc) << d.ad;
        EXPECT_EQ(mesajlar, d.mesajlar) << d.ad;
        TSorguCalistir(dtQuery).CommitRetaining(); // as the list's delete does after its handler
        if (d.kalanSayimi) {
            EXPECT_EQ(Tek(QString::fromUtf8(d.kalanSayimi)).toInt(), d.kalan) << d.ad;
        }
    }
}
