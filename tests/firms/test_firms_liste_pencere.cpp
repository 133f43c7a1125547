// The firm list's commands as the user meets them: the program started as main() starts it, the administrator
// logged in, the ribbon's commands triggered in the real main window.
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "firms/FirmaListesi.h"
#include "firms/FirmaModulleri.h"
#include "firms/YeniFirma.h"
#include "firms/YeniYil.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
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
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kParola = u"Liste-Parola-1"_s;

struct TProgram : TGirisliProgram
{
    TMesajDugmesi cevap = dgEvet;
    TProgram() : TGirisliProgram(kParola)
    {
        MesajCevabi = [this](const QString &) { return cevap; };
    }
};
TProgram *program = nullptr;

class FirmaKomutlari : public ::testing::Test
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
        program->cevap = dgEvet;
    }

    TMerkez &m() { return *program->merkez; }
    void tetikle(const char *ad)
    {
        QAction *a = m().Aksiyon(QString::fromLatin1(ad));
        if (!a && m().Proje)
            a = m().Proje->MenuAksiyonu(QString::fromLatin1(ad));
        ASSERT_NE(a, nullptr) << ad;
        m().AksiyonTetiklendi(a);
    }
    template <typename T> T *aktifEkran() { return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data()); }
    static int sayi(const QString &sql)
    {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        s.SetSQL(sql);
        s.ExecQuery();
        Data->taReadOnly()->CommitRetaining();
        return s.Eof() ? -1 : s.Value(0).toInt();
    }
};

} // namespace

TEST_F(FirmaKomutlari, ANewFirmIsMadePickedAndShownThenCarriedIntoTheNextYear)
{
    // with no firm yet the firm module's commands are hidden: the first one is made from the empty picker
    EXPECT_FALSE(m().Aksiyon(u"actModul_FirmaYonetimi"_s)->isVisible());
    program->ModalCevabi = [](QDialog &d) {
        return qobject_cast<TFirmaListesi_Sanal *>(&d) ? TFirmaListesi_Sanal::YeniFirmaSonucu : int(QDialog::Rejected);
    };
    tetikle("actModul_FirmaListesi");
    program->ModalCevabi = nullptr;
    EXPECT_TRUE(Firma.GercekKod.isEmpty());
    auto *yeni = aktifEkran<TBuro_YeniFirma>();
    ASSERT_NE(yeni, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    const int yil = yeni->edYil->value();
    ASSERT_GE(yil, 1900);

    // a firm without a name is refused through the main window's "Kaydet" and nothing is written
    yeni->edFirmaKodu->setText(u"pnc1"_s);
    tetikle("actIslemler_Kaydet");
    EXPECT_TRUE(program->mesajlar.contains(u"Firma adı boş bırakılamaz."_s))
        << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PNC1'"_s), 0);

    program->mesajlar.clear();
    yeni->edFirmaAdi->setText(u"Pencere Ticaret"_s);
    tetikle("actIslemler_Kaydet");
    EXPECT_EQ(program->mesajlar, QStringList{u"PNC1 kodlu firma %1 yılı için oluşturuldu."_s.arg(yil)});
    program->mesajlar.clear();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil)), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil)), 1);
    EXPECT_TRUE(yeni->edFirmaKodu->text().isEmpty()) << "the screen is ready for the next firm";

    // the picker lists it; the firm taken becomes the working one, named in the context bar
    QStringList gorulenler;
    program->ModalCevabi = [&](QDialog &d) {
        auto *liste = qobject_cast<TFirmaListesi_Sanal *>(&d);
        if (!liste)
            return int(QDialog::Rejected);
        return liste->FirmayaGit(u"PNC1"_s) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    tetikle("actModul_FirmaListesi");
    EXPECT_EQ(Firma.GercekKod, u"PNC1"_s);
    EXPECT_EQ(int(Firma.Yil), yil);
    ASSERT_NE(m().lblFirmaBilgisi, nullptr);
    EXPECT_EQ(m().lblFirmaBilgisi->text(), u"PNC1 - PENCERE TİCARET"_s);

    // its modules, through its command
    tetikle("actBuro_CalisilacakModulleriBelirle");
    auto *moduller = aktifEkran<TBuro_CalisilacakModulleriBelirle>();
    ASSERT_NE(moduller, nullptr);
    EXPECT_TRUE(moduller->Moduller.value(u"MODUL_MUHASEBE"_s)->isChecked());
    // a module ticked shows its command and tab on the save, without picking the firm again; one cleared hides it
    const char *const komutlar[] = {"actModul_Personel", "actModul_Beyannameler"};
    for (const char *komut : komutlar)
        EXPECT_FALSE(m().Aksiyon(QString::fromLatin1(komut))->isVisible()) << komut;
    moduller->Moduller.value(u"MODUL_PERSONEL"_s)->setChecked(true);
    moduller->Moduller.value(u"MODUL_BEYANNAMELER"_s)->setChecked(true);
    tetikle("actIslemler_Kaydet");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(sayi(u"SELECT MODUL_PERSONEL FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil)),
              1);
    EXPECT_TRUE(Firma.Moduller.Personel);
    for (const char *komut : komutlar)
        EXPECT_TRUE(m().Aksiyon(QString::fromLatin1(komut))->isVisible()) << komut;
    moduller->Moduller.value(u"MODUL_BEYANNAMELER"_s)->setChecked(false);
    tetikle("actIslemler_Kaydet");
    EXPECT_FALSE(m().Aksiyon(u"actModul_Beyannameler"_s)->isVisible());
    EXPECT_TRUE(m().Aksiyon(u"actModul_Personel"_s)->isVisible());

    // and its next year
    tetikle("actBuro_YeniYilaDevir");
    auto *devir = aktifEkran<TBuro_YeniYilaDevir>();
    ASSERT_NE(devir, nullptr);
    ASSERT_TRUE(devir->btnDevret->isEnabled());
    // "Hayır" to the question carries nothing
    program->cevap = dgHayir;
    devir->btnDevret->click();
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil + 1)),
              0);
    program->mesajlar.clear();
    program->cevap = dgEvet;
    devir->btnDevret->click();
    EXPECT_EQ(program->mesajlar.size(), 2) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil + 1)), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'PNC1' AND YIL = %1"_s.arg(yil + 1)),
              1);
    // once more: refused with its reason
    program->mesajlar.clear();
    devir->btnDevret->click();
    EXPECT_EQ(program->mesajlar.value(1),
              u"PNC1 kodlu firmanın %1 yılı zaten var; yeni yıla devir yapılmadı."_s.arg(yil + 1));
}
