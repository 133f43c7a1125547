// The transfer-template screen in the program as main() starts it: a first start in a fresh data folder, the
// administrator's login, a firm that keeps the operating book, the ribbon command that opens the screen and the
// main window's import command.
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
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kParola = u"Aktarim-Parola-1"_s;

TEST(AktarimProgrami, TheExcelImportCommandOpensTheTemplateScreenWhoseImportRuns)
{
    TGirisliProgram program(kParola);
    QString secilecekDosya;
    program.ModalCevabi = [&secilecekDosya](QDialog &d) {
        if (auto *dosya = qobject_cast<QFileDialog *>(&d); dosya && !secilecekDosya.isEmpty()) {
            dosya->selectFile(secilecekDosya);
            return int(QDialog::Accepted);
        }
        return int(QDialog::Rejected);
    };
    QStringList &mesajlar = program.mesajlar;
    const QTemporaryDir &veri = program.veri;
    TMerkez *merkez = program.merkez.get();
    ASSERT_TRUE(GirisTamamlandi) << mesajlar.join(u" | "_s).toStdString();

    const auto calistir = [](const QString &sql) {
        TSorgu s(&Data->dbData, Data->taUpdate());
        s.SetSQL(sql);
        s.ExecQuery();
        Data->taUpdate()->CommitRetaining();
    };
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, UNVANI, CALISMA_YILI, MODUL_ISLETME) "
             u"VALUES (2024, 'A1', 'Aktarım Ltd.', 'Aktarım Ltd.', 2024, 1)"_s);
    calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             u"ONDALIK_AYRAK, E01D, E02D) VALUES ('CARI', 1, 'Cariler', 2, 2, ',', 'A', 'B')"_s);
    Yetki::KullanilabilirModulleriBelirle();
    merkez->FirmaSec(u"A1"_s, 2024);

    QAction *komut = program.Komut(u"actIsletme_ExcelVeriAktar"_s);
    ASSERT_NE(komut, nullptr);
    EXPECT_EQ(komut->text(), u"Excel'den Veri Aktar"_s);
    EXPECT_TRUE(komut->isEnabled()) << komut->toolTip().toStdString();
    merkez->AksiyonTetiklendi(komut);
    auto *ekran = qobject_cast<TGenel_AktarimSablon_Detay *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar.join(u" | "_s).toStdString();
    ASSERT_EQ(ekran->SablonSayisi(), 1);

    // the main window's "İçe Aktar" runs the screen's import of the chosen file into the chosen firm
    QFile dosya(veri.filePath(u"cariler.csv"_s));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("Vergi No;Ünvan\n1234567890;Öğretmenler Kırtasiye\n");
    dosya.close();
    secilecekDosya = dosya.fileName();
    ASSERT_TRUE(
        ekran->SablonAc(ekran->findChild<QTableWidget *>(u"grSablonlar"_s)->item(0, 0)->data(Qt::UserRole).toInt()));
    QAction *iceAktar = merkez->Aksiyon(u"actIslemler_IceAktar"_s);
    ASSERT_NE(iceAktar, nullptr);
    EXPECT_TRUE(iceAktar->isVisible() && iceAktar->isEnabled());
    mesajlar.clear();
    merkez->AksiyonTetiklendi(iceAktar);
    EXPECT_EQ(mesajlar, QStringList{u"1 kayıt aktarıldı."_s});
    TSorgu s(&Data->dbData, Data->taReadOnly());
    s.SetSQL(u"SELECT FIRMA_KODU, YIL, UNVANI FROM PEL_CARILER"_s);
    s.ExecQuery();
    ASSERT_FALSE(s.Eof());
    EXPECT_EQ(s.Value(0).toString(), u"A1"_s);
    EXPECT_EQ(s.Value(1).toInt(), 2024);
    EXPECT_EQ(s.Value(2).toString(), u"Öğretmenler Kırtasiye"_s);
    s.Close();
}

} // namespace
