// The two backup screens as the user reaches them: the main window's commands open them through the navigator,
// and their command runs the backup and the restore of the working firm's year, with the questions and notices
// of the message box.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/Form_FirmaYedek.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class FirmaYedekEkraniTesti : public TamVeritabaniTesti
{
protected:
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar;
    TMesajDugmesi cevap = dgEvet;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return cevap;
        });
        FirmaYedekSiniflariniKaydet();
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'K1', "
                 u"'Kuzey Işık Ltd.', 1)"_s);
        Calistir(u"INSERT INTO GNL_TANIMLAR (YIL, FIRMA_KODU, KOD, DEGER_METIN) VALUES (2024, 'K1', 'A', 'Çiğdem')"_s);
        merkez = std::make_unique<TMerkez>();
        firmaSec(u"K1"_s);
        GirisTamamlandi = true;
    }
    void TearDown() override
    {
        GirisTamamlandi = false;
        for (QWidget *form : UygulamaFormlari())
            if (!form->parentWidget())
                delete form;
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        Firma.Temizle();
        Firma.GercekKod.clear();
        Firma.Yil = 0;
        TamVeritabaniTesti::TearDown();
    }

    static void firmaSec(const QString &kod)
    {
        Firma.GercekKod = kod;
        Firma.Yil = 2024;
    }

    // The screen a command of the main window brings up.
    template <typename T> T *komutlaAc(const char *aksiyon)
    {
        QAction *a = merkez->Aksiyon(QString::fromLatin1(aksiyon));
        EXPECT_NE(a, nullptr) << aksiyon;
        if (!a)
            return nullptr;
        EXPECT_TRUE(a->isEnabled()) << aksiyon << " " << a->toolTip().toStdString();
        a->trigger();
        EXPECT_NE(GlobalVelnaProje, nullptr);
        return GlobalVelnaProje ? qobject_cast<T *>(GlobalVelnaProje->AktifForm.data()) : nullptr;
    }
};

} // namespace

TEST_F(FirmaYedekEkraniTesti, TheCommandsOpenTheScreensThatBackUpAndRestoreTheWorkingYear)
{
    TFirmaYedekle *y = komutlaAc<TFirmaYedekle>("actFirmaYedekle");
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->FirmaKodu(), u"K1"_s);
    EXPECT_EQ(y->Yil(), 2024);
    // the offered file: code and year in the backup folder
    EXPECT_EQ(QFileInfo(QDir::fromNativeSeparators(y->Dosya())).fileName(), u"K1_2024.FYD"_s);
    const QString dosya = Klasor() + u"/yedek.FYD"_s;
    y->DosyaAta(dosya);
    y->actCalistir->trigger();
    ASSERT_TRUE(y->SonSonuc().Tamam) << y->SonSonuc().Hata.toStdString();
    ASSERT_TRUE(QFileInfo::exists(dosya));
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar.last(),
              u"K1 firmasının 2024 yılı yedeklendi: 2 kayıt.\n%1"_s.arg(QDir::toNativeSeparators(dosya)));
    // an existing file is replaced only when the user says so
    mesajlar.clear();
    cevap = dgHayir;
    y->actCalistir->trigger();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().endsWith(u"dosyası var. Üzerine yazılsın mı?"_s));

    Calistir(u"DELETE FROM GNL_TANIMLAR"_s);
    TFirmaGeriYukle *g = komutlaAc<TFirmaGeriYukle>("actFirmaGeriYukle");
    ASSERT_NE(g, nullptr);
    // a missing file is refused without the question
    mesajlar.clear();
    g->DosyaAta(Klasor() + u"/yok.FYD"_s);
    g->actCalistir->trigger();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_TRUE(mesajlar.first().startsWith(u"Yedek dosyası bulunamadı"_s)) << mesajlar.first().toStdString();
    g->DosyaAta(dosya);
    g->YedekBilgisiniGoster();
    EXPECT_TRUE(g->Bilgi().startsWith(u"Yedekteki firma: K1, yıl: 2024\n"_s)) << g->Bilgi().toStdString();
    EXPECT_TRUE(g->Bilgi().endsWith(u"Kayıt sayısı: 2"_s)) << g->Bilgi().toStdString();

    // "no" to the question restores nothing; "yes" brings the year back
    mesajlar.clear();
    g->actCalistir->trigger();
    ASSERT_EQ(mesajlar.size(), 1);
    EXPECT_EQ(mesajlar.first(), u"K1 firmasının 2024 yılına ait bütün kayıtlar silinip yedektekilerle "
                                u"değiştirilecek. Onaylıyor musunuz?"_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_TANIMLAR"_s, true).toInt(), 0);
    cevap = dgEvet;
    mesajlar.clear();
    g->actCalistir->trigger();
    ASSERT_TRUE(g->SonSonuc().Tamam) << g->SonSonuc().Hata.toStdString();
    EXPECT_EQ(mesajlar.last(), u"K1 firmasının 2024 yılı yedekten geri yüklendi: 2 kayıt."_s);
    EXPECT_EQ(Tek(u"SELECT DEGER_METIN FROM GNL_TANIMLAR WHERE FIRMA_KODU = 'K1'"_s, true), QVariant(u"Çiğdem"_s));

    // a backup of another firm is refused with its reason
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, 'K2', 'Güney')"_s);
    firmaSec(u"K2"_s);
    TFirmaGeriYukle baska;
    EXPECT_EQ(baska.FirmaKodu(), u"K2"_s);
    baska.DosyaAta(dosya);
    mesajlar.clear();
    baska.actCalistir->trigger();
    EXPECT_FALSE(baska.SonSonuc().Tamam);
    ASSERT_EQ(mesajlar.size(), 2);
    EXPECT_TRUE(mesajlar.last().startsWith(u"Bu yedek K1 firmasının 2024 yılına ait; K2 firmasının 2024 yılına "
                                           u"geri yüklenemez."_s))
        << mesajlar.last().toStdString();
}
