#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// How the settings remember a data folder: as the last working location, or only in the list of folders.
enum class THatirlama { CalismaKonumu, KlasorListesi };

// The login form on data folders that the session settings remember, with the message box answered by the test
// and the first administrator's password question cancelled.
class GirisKlasoruTesti : public ::testing::Test
{
protected:
    QTemporaryDir ayarKlasoru, kok;
    std::unique_ptr<TData> data;
    QPointer<TSplash> form;
    QStringList basliklar, metinler;
    TMesajDugmesi cevap = dgHayir;

    // a share's folder while the share is not mounted
    QString eksikKlasor() const { return kok.path() + "/ofis-paylasimi/Pelorin/Veri"; }

    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            basliklar << f.windowTitle();
            metinler << f.Metin->text();
            return cevap;
        });
        ModalYanitlayiciAta([](QDialog &) { return int(QDialog::Rejected); });
        data = std::make_unique<TData>();
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete form.data();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        data.reset();
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
    }

    void hatirla(const QString &klasor, THatirlama nasil)
    {
        QSettings a(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
        a.clear();
        a.beginGroup("Oturum Bilgisi");
        a.setValue("Veri Klasörleri", QStringList{klasor});
        if (nasil == THatirlama::CalismaKonumu)
            a.setValue("Çalışma Konumu", klasor + "/");
    }
    // A login form as the program opens it, on the remembered folder.
    void formAc(const QString &klasor)
    {
        form = new TSplash();
        form->cKonumlar->setCurrentIndex(form->cKonumlar->findData(klasor));
        ASSERT_EQ(form->SeciliKlasor(), klasor + "/");
    }
};

} // namespace

// The share is not mounted: the form names the folder it cannot reach and asks; "Hayır" leaves nothing behind,
// neither when the database is made ready nor when the login is pressed, and the form stays usable for another
// location.
TEST_F(GirisKlasoruTesti, AMissingRememberedFolderIsNotCreatedWhenRefused)
{
    for (THatirlama nasil : {THatirlama::CalismaKonumu, THatirlama::KlasorListesi}) {
        SCOPED_TRACE(int(nasil));
        basliklar.clear();
        metinler.clear();
        hatirla(eksikKlasor(), nasil);
        formAc(eksikKlasor());

        EXPECT_FALSE(form->VeritabaniniHazirla());
        ASSERT_EQ(metinler.size(), 1);
        EXPECT_EQ(basliklar.first(), "VERİ KLASÖRÜNE ULAŞILAMIYOR");
        EXPECT_TRUE(metinler.first().startsWith("Veri klasörüne ulaşılamıyor:\n" + eksikKlasor() + "/\n"))
            << metinler.first().toStdString();
        EXPECT_TRUE(metinler.first().endsWith("Bu klasörde yeni, boş bir veritabanı oluşturulsun mu?"));
        EXPECT_TRUE(form->isEnabled());

        form->Edit1->setText("yönetici");
        form->Edit2_NM->setText("x");
        form->btnGirisClick();
        EXPECT_EQ(form->GirisSonucu, TSplash::gsKlasorYok);
        EXPECT_EQ(metinler.size(), 2);
        EXPECT_TRUE(form->isEnabled());
        EXPECT_FALSE(OturumAcik);

        EXPECT_FALSE(QFileInfo::exists(kok.path() + "/ofis-paylasimi"));
        EXPECT_FALSE(data->dbData.Connected());
        delete form.data();
    }
}

// "Evet": the folder and a new database are made there, and from then on the folder is simply opened.
TEST_F(GirisKlasoruTesti, AMissingRememberedFolderIsCreatedWhenConfirmed)
{
    hatirla(eksikKlasor(), THatirlama::CalismaKonumu);
    formAc(eksikKlasor());
    cevap = dgEvet;
    ASSERT_TRUE(form->VeritabaniniHazirla());
    EXPECT_EQ(metinler.size(), 1);
    EXPECT_TRUE(QFile::exists(eksikKlasor() + "/DATA.FDB"));
    EXPECT_TRUE(data->dbData.Connected());
    EXPECT_EQ(data->dbData.DatabaseName, eksikKlasor() + "/DATA.FDB");

    EXPECT_TRUE(form->VeritabaniniHazirla());
    EXPECT_EQ(metinler.size(), 1);
}

// First start, nothing remembered yet: the default folder is made with its database without a question.
TEST_F(GirisKlasoruTesti, TheFirstStartsDefaultFolderNeedsNoQuestion)
{
    const QString varsayilan = VarsayilanVeriKlasoru();
    ASSERT_TRUE(varsayilan.contains(".qttest")) << "the default folder must be Qt's test location";
    QDir(varsayilan).removeRecursively();
    form = new TSplash();
    ASSERT_EQ(form->SeciliKlasor(), varsayilan + "/");
    EXPECT_TRUE(form->VeritabaniniHazirla());
    EXPECT_TRUE(metinler.isEmpty()) << metinler.join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(varsayilan + "/DATA.FDB"));
    data.reset();
    QDir(varsayilan).removeRecursively();
}
