// The firm record, branch and partner screens in the program as main() starts it: their ribbon commands open
// them in the work area, and the program's own binding adds the firm to its accountant's current accounts when
// the record is saved through the main window's "Kaydet".
#include "common/Sifreleme.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "firms/FirmaBilgileri.h"
#include "firms/Ortaklar.h"
#include "firms/Subeler.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "shell/Baslangic.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class KayitProgrami : public TGirisliProgramTesti
{
};

} // namespace

TEST_F(KayitProgrami, TheCommandsOpenTheScreensAndASaveAddsTheAccountantsAccount)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'F1', "
             "'Deniz Gıda', 1)"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'M1', "
             "'Mali Müşavirlik', 1)"_s);
    m().FirmaSec(u"F1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"F1"_s);

    QAction *firmaBilgileri = aksiyon("actBuro_FirmaBilgileri");
    ASSERT_NE(firmaBilgileri, nullptr);
    m().AksiyonTetiklendi(firmaBilgileri);
    auto *ekran = qobject_cast<TBuro_FirmaBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(ekran->windowTitle(), u"Firma Bilgileri"_s);
    vxEditoru(ekran->Editor(u"UNVANI"_s))->setEditValue(u"Deniz Gıda Ltd. Şti."_s);
    vxEditoru(ekran->Editor(u"VERGI_KIMLIK_NO"_s))->setEditValue(u"1234567890"_s);
    vxEditoru(ekran->Editor(u"VERGI_DAIRESI"_s))->setEditValue(u"KADIKÖY"_s);
    vxEditoru(ekran->Editor(u"MUHASEBECI_FIRMA_KODU"_s))->setEditValue(u"M1"_s);
    vxEditoru(ekran->Editor(u"MALIYE_PAROLA"_s))->setEditValue(u"Parola-9"_s);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Firma bilgileri kaydedildi."_s});
    const auto firma = satirlar(u"SELECT UNVANI, MALIYE_PAROLA FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'F1' "
                                "AND YIL = 2024"_s);
    ASSERT_EQ(firma.size(), 1);
    EXPECT_TRUE(firma[0][1].toString().startsWith(u"ENC1:"_s));
    const auto cari = satirlar(u"SELECT FIRMA_KODU, YIL, VERGI_TC_NO, UNVANI FROM PEL_CARILER"_s);
    ASSERT_EQ(cari.size(), 1);
    EXPECT_EQ(cari[0][0].toString(), u"M1"_s);
    EXPECT_EQ(cari[0][1].toInt(), 2024);
    EXPECT_EQ(cari[0][2].toString(), u"1234567890"_s);
    EXPECT_EQ(cari[0][3].toString(), u"Deniz Gıda Ltd. Şti."_s);
    const auto gunluk = satirlar(u"SELECT COUNT(*) FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Firma Bilgileri'"_s);
    EXPECT_EQ(gunluk[0][0].toInt(), 1);

    m().AksiyonTetiklendi(aksiyon("actBuro_Subeler"));
    EXPECT_TRUE(qobject_cast<TBuro_Subeler *>(GlobalVelnaProje->AktifForm.data()))
        << program->mesajlar.join(u" | "_s).toStdString();
    m().AksiyonTetiklendi(aksiyon("actBuro_Ortaklar"));
    EXPECT_TRUE(qobject_cast<TBuro_Ortaklar *>(GlobalVelnaProje->AktifForm.data()))
        << program->mesajlar.join(u" | "_s).toStdString();
}

// The firm record's "Kaydet" of the main window asks before a tax number whose check digit fails is stored: "Hayır"
// stores nothing, "Evet" stores it.
TEST_F(KayitProgrami, AWrongCheckDigitOfTheTaxNumberIsAskedAboutBeforeTheSave)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'F2', "
             "'Kıyı Gıda', 1)"_s);
    m().FirmaSec(u"F2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"F2"_s);
    m().AksiyonTetiklendi(aksiyon("actBuro_FirmaBilgileri"));
    auto *ekran = qobject_cast<TBuro_FirmaBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    vxEditoru(ekran->Editor(u"UNVANI"_s))->setEditValue(u"Kıyı Gıda Ltd. Şti."_s);
    vxEditoru(ekran->Editor(u"VERGI_KIMLIK_NO"_s))->setEditValue(u"3230512385"_s);
    const QStringList soru{
        u"Firma / Vergi Kimlik No : 3230512385\n\nVergi numarasının kontrol hanesi tutmuyor. Yine de kaydedilsin mi?"_s};
    const auto kayitli = [] {
        return satirlar(u"SELECT TRIM(VERGI_KIMLIK_NO) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'F2'"_s);
    };

    program->MesajCevabi = [](const QString &) { return dgHayir; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(program->mesajlar, soru);
    EXPECT_TRUE(kayitli().isEmpty());

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(program->mesajlar, soru + QStringList{u"Firma bilgileri kaydedildi."_s});
    ASSERT_EQ(kayitli().size(), 1);
    EXPECT_EQ(kayitli()[0][0].toString(), u"3230512385"_s);
}

// Closing the program with changes typed on the firm record and not saved asks first; no keeps the program open on
// the screen with its changes, and once saved the program closes without that question.
TEST_F(KayitProgrami, ClosingTheProgramWithUnsavedFirmDataAsksFirst)
{
    m().AksiyonTetiklendi(aksiyon("actBuro_FirmaBilgileri"));
    auto *ekran = qobject_cast<TBuro_FirmaBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << program->mesajlar.join(u" | "_s).toStdString();
    vxEditoru(ekran->Editor(u"UNVANI"_s))->setEditValue(u"Kaydedilmemiş Ltd. Şti."_s);
    const QString soru =
        u"\"Firma Bilgileri\" Ekrandaki bilgiler kayıt edilmemiş, devam etmek istediğinize emin misiniz ?"_s;
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    EXPECT_FALSE(m().FormCloseQuery());
    EXPECT_TRUE(program->mesajlar.contains(soru)) << program->mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), ekran);
    EXPECT_EQ(vxEditoru(ekran->Editor(u"UNVANI"_s))->EditValue().toString(), u"Kaydedilmemiş Ltd. Şti."_s);

    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    m().FormCloseQuery();
    EXPECT_FALSE(program->mesajlar.contains(soru)) << program->mesajlar.join(u" | "_s).toStdString();
}
