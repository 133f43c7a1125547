// The transfer-template screen in the program as main() starts it: a first start in a fresh data folder, the
// administrator's login, a firm that keeps the operating book, and the ribbon command that opens the screen.
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "firms/AktarimSablon_Detay.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/Yetkiler.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kYonetici = u"yönetici"_s;
const QString kParola = u"Aktarim-Parola-1"_s;

TEST(AktarimProgrami, TheExcelImportCommandOpensTheTemplateScreen)
{
    QTemporaryDir ayarlar, veri;
    QStringList mesajlar;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    MesajYanitlayiciAta([&mesajlar](TMesajFormu_Sanal &f) {
        mesajlar << f.Metin->text();
        return dgTamam;
    });
    ModalYanitlayiciAta([](QDialog &d) {
        if (auto *parola = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
            parola->edParola->setText(kParola);
            parola->edParolaTekrar->setText(kParola);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    });

    UygulamayiHazirla();
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    TSplash *giris = merkez->findChild<TSplash *>();
    ASSERT_NE(giris, nullptr);
    giris->cKonumlar->setCurrentIndex(giris->KonumEkle(u"Aktarım"_s, veri.path(), 0));
    ASSERT_TRUE(giris->VeritabaniniHazirla());
    giris->Edit1->setText(kYonetici);
    giris->Edit2_NM->setText(kParola);
    giris->btnGirisClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(GirisTamamlandi) << mesajlar.join(u" | "_s).toStdString();

    {
        TSorgu s(&Data->dbData, Data->taUpdate());
        s.SetSQL(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, UNVANI, CALISMA_YILI, MODUL_ISLETME) "
                 u"VALUES (2024, 'A1', 'Aktarım Ltd.', 'Aktarım Ltd.', 2024, 1)"_s);
        s.ExecQuery();
        Data->taUpdate()->CommitRetaining();
    }
    Yetki::KullanilabilirModulleriBelirle();
    merkez->FirmaSec(u"A1"_s, 2024);

    QAction *komut = merkez->Aksiyon(u"actIsletme_ExcelVeriAktar"_s);
    if (!komut && merkez->Proje)
        komut = merkez->Proje->MenuAksiyonu(u"actIsletme_ExcelVeriAktar"_s);
    ASSERT_NE(komut, nullptr);
    EXPECT_EQ(komut->text(), u"Excel'den Veri Aktar"_s);
    EXPECT_TRUE(komut->isEnabled()) << komut->toolTip().toStdString();
    merkez->AksiyonTetiklendi(komut);
    auto *ekran = qobject_cast<TGenel_AktarimSablon_Detay *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->SablonSayisi(), 0);

    merkez.reset();
    MesajYanitlayiciAta(nullptr);
    ModalYanitlayiciAta(nullptr);
    OturumAcik = false;
    GirisTamamlandi = false;
    AcilisTamamlandi = false;
}

} // namespace
