/*
 * Drives the loading, choosing and clearing of a photo with real BMP files and no user at the
 * screen. The fixture answers message boxes with Cevap and records their text in Mesajlar, while
 * the test answers the file dialog with a path it sets, so those two values decide each case. The
 * cases run in order on one label and one folder, and the closing cancel and clear steps start
 * from the photo the last case copied.
 */
#include "firms/Fotograf.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>

namespace {

class FotografTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Mesajlar << form.windowTitle() + " | " + form.Metin->text();
            return Cevap;
        });
    }
    void TearDown() override
    {
        // The answerers capture the fixture and locals of the test body, so they are removed
        // before those can be called after their end.
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        FirmaTesti::TearDown();
    }
    static void ResimYaz(const QString &yol)
    {
        QImage resim(4, 3, QImage::Format_RGB32);
        resim.fill(Qt::red);
        ASSERT_TRUE(resim.save(yol, "BMP"));
    }
    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgTamam;
};

TEST_F(FotografTesti, PhotosComeFromThePhotoFolder)
{
    ASSERT_TRUE(QDir().mkpath(FotografKlasoru()));
    ASSERT_TRUE(QDir().mkpath(Klasor() + "/disarida"));
    ResimYaz(FotografKlasoru() + "/ici.bmp");
    ResimYaz(Klasor() + "/disarida/disi.bmp");
    QLabel resim;
    QString aciklama;

    FotografYukle(&resim, "ici.bmp");
    EXPECT_FALSE(resim.pixmap().isNull());
    FotografYukle(&resim, "yok.bmp");
    EXPECT_TRUE(resim.pixmap().isNull());

    // The dialog answers with the file the test names; Reject stands for cancelling.
    QString secilecek;
    ModalYanitlayiciAta([&](QDialog &form) {
        auto *dlg = qobject_cast<QFileDialog *>(&form);
        if (!dlg || secilecek.isEmpty())
            return int(QDialog::Rejected);
        EXPECT_EQ(dlg->windowTitle(), "Resim Dosyası Seç");
        EXPECT_EQ(QDir(dlg->directory()).absolutePath(), QDir(FotografKlasoru()).absolutePath());
        dlg->selectFile(secilecek);
        return int(QDialog::Accepted);
    });

    struct Durum
    {
        const char *ad;
        QString dosya;
        TMesajDugmesi cevap;
        QString aciklama;
        bool soruldu, kopyalandi;
    } const durumlar[] = {
        {"already in the folder", FotografKlasoru() + "/ici.bmp", dgTamam, "ici.bmp", false, false},
        {"outside, refused", Klasor() + "/disarida/disi.bmp", dgIptal, "", true, false},
        {"outside, copied", Klasor() + "/disarida/disi.bmp", dgTamam, "disi.bmp", true, true},
    };
    // The refused case has to run before the copied one: both look for disi.bmp in the photo
    // folder, and it stays there after the copy.
    for (const Durum &d : durumlar) {
        Mesajlar.clear();
        secilecek = d.dosya;
        Cevap = d.cevap;
        // A stale name goes in first, so the refused case proves the name is emptied and not just
        // left alone.
        aciklama = "eski";
        FotografSec(&resim, aciklama);
        EXPECT_EQ(aciklama, d.aciklama) << d.ad;
        EXPECT_EQ(Mesajlar.size(), d.soruldu ? 1 : 0) << d.ad;
        EXPECT_EQ(QFile::exists(FotografKlasoru() + "/disi.bmp"), d.kopyalandi) << d.ad;
        EXPECT_EQ(resim.pixmap().isNull(), d.aciklama.isEmpty()) << d.ad;
    }
    EXPECT_TRUE(Mesajlar.first().startsWith("UYARI | Seçtiğiniz resim geçerli konumda değil."));

    // An empty path makes the dialog reject; unlike a refused copy, cancelling keeps the earlier
    // name.
    secilecek.clear();
    FotografSec(&resim, aciklama);
    EXPECT_EQ(aciklama, "disi.bmp");
    FotografTemizle(&resim, aciklama);
    EXPECT_TRUE(aciklama.isEmpty());
    EXPECT_TRUE(resim.pixmap().isNull());
}

} // namespace
