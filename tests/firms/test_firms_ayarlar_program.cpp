// The settings screen in the real program: the main window as main() starts it, a first start in a fresh data
// folder and the administrator's login; the screen opens in the backstage page "Seçenekler" and modally from its
// ribbon command, and what it saves reaches the settings table and the window.
#include "common/Cevirmeler_Sayi.h"
#include "components/ribbon/Backstage.h"
#include "database/Ayarlar.h"
#include "database/FbSorgu.h"
#include "database/KullaniciBilgisi.h"
#include "firms/Ayarlar.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kParola = u"Ayar-Parola-1"_s;

struct TProgram : TGirisliProgram
{
    TProgram() : TGirisliProgram(kParola) {}
};
TProgram *program = nullptr;

class AyarlarProgrami : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { program = new TProgram; }

    static void TearDownTestSuite()
    {
        delete program;
        program = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(GirisTamamlandi) << program->mesajlar.join(u" | "_s).toStdString();
        program->mesajlar.clear();
        program->ModalCevabi = nullptr;
    }

    TMerkez &m() { return *program->merkez; }
    static QVariant saklanan(int tur, const QString &kod)
    {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        s.SetSQL(
            u"SELECT AYAR_DEGERI, KULLANICI_KODU FROM YON_AYARLAR WHERE AYAR_TURU = %1 AND AYAR_KODU = '%2'"_s.arg(tur)
                .arg(kod));
        s.ExecQuery();
        return s.Eof() ? QVariant() : s.Value(0);
    }
};

} // namespace

// Entering the backstage page "Seçenekler" shows the screen inside it without a frame; its save writes the
// logged-in user's rows.
TEST_F(AyarlarProgrami, TheScreenFillsTheBackstageOptionsPage)
{
    QWidget *sayfa = m().ritabSecenekler;
    ASSERT_NE(sayfa, nullptr);
    m().UygulamaMenusuAc(sayfa);
    ASSERT_TRUE(m().UygulamaMenusuAcik());
    auto *ekran = sayfa->findChild<TAyarlar_Sanal *>();
    ASSERT_NE(ekran, nullptr);
    EXPECT_EQ(ekran, AyarlarFormunuAl());
    EXPECT_FALSE(ekran->isWindow());
    EXPECT_TRUE(ekran->isVisible());
    EXPECT_EQ(ekran->AktifSekme(), ayKisisel);
    EXPECT_TRUE(ekran->SekmeGorunur(ayOrtakParolalar));
    EXPECT_FALSE(ekran->SekmeGorunur(ayFirma)) << "no firm is selected";
    for (QLabel *e : sayfa->findChildren<QLabel *>())
        EXPECT_NE(e->text(), u"Bu bölüm henüz hazır değil."_s);

    auto *otomatik = qobject_cast<QCheckBox *>(ekran->AyarEditoru(u"ayrOtomatikHazirla"_s));
    ASSERT_NE(otomatik, nullptr);
    otomatik->setChecked(true);
    ekran->findChild<QPushButton *>(u"btnKaydet"_s)->click();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(saklanan(atKullanici, u"ayrOtomatikHazirla"_s), QVariant(u"True"_s));
    EXPECT_TRUE(VariantMantiksalaCevir(AyarOku(atKullanici, u"ayrOtomatikHazirla"_s)));
    EXPECT_TRUE(ekran->isVisible()) << "saving inside the page leaves it open";

    m().UygulamaMenusu->Kapat();
    EXPECT_FALSE(m().UygulamaMenusuAcik());
}

// The ribbon command opens the same screen as a modal dialog; a general setting it saves reaches the window.
TEST_F(AyarlarProgrami, TheRibbonCommandOpensTheModalDialog)
{
    QAction *komut = m().Proje->MenuAksiyonu(u"actAnaSayfa_Ayarlar"_s);
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    EXPECT_NE(komut->toolTip(), u"Bu bölüm henüz hazır değil."_s);
    ASSERT_TRUE(KimlikNoOtomatikSorgula) << "the built-in default";

    TAyarlar_Sanal *acilan = nullptr;
    bool pencereydi = false;
    program->ModalCevabi = [&](QDialog &d) {
        acilan = qobject_cast<TAyarlar_Sanal *>(&d);
        if (!acilan)
            return int(QDialog::Rejected);
        pencereydi = acilan->isWindow();
        auto *sorgula = qobject_cast<QCheckBox *>(acilan->AyarEditoru(u"ayrKimlikNoOtomatikSorgula"_s));
        auto *harf = qobject_cast<QComboBox *>(acilan->AyarEditoru(u"ayrKlavyeHarfTipi"_s));
        if (!sorgula || !harf)
            return int(QDialog::Rejected);
        sorgula->setChecked(false);
        harf->setCurrentIndex(2);
        acilan->findChild<QPushButton *>(u"btnKaydet"_s)->click();
        return acilan->result();
    };
    m().AksiyonTetiklendi(komut);
    ASSERT_NE(acilan, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(acilan, AyarlarFormunuAl());
    EXPECT_TRUE(pencereydi);
    EXPECT_EQ(acilan->result(), int(QDialog::Accepted));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(saklanan(atGenel, u"ayrKimlikNoOtomatikSorgula"_s), QVariant(u"False"_s));
    EXPECT_FALSE(KimlikNoOtomatikSorgula);
    EXPECT_EQ(m().KlavyeHarfTipi, 2);

    // back in the backstage page afterwards
    m().UygulamaMenusuAc(m().ritabSecenekler);
    EXPECT_EQ(AyarlarFormunuAl()->parentWidget(), m().ritabSecenekler);
    EXPECT_FALSE(AyarlarFormunuAl()->isWindow());
    m().UygulamaMenusu->Kapat();
}
