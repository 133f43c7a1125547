// The previous version's data import requested on the login form of the program as main() starts it: asked under
// "BÜYÜK TEHLİKE !", the database re-created and the fixture folder's records in it after the login; without the
// library nothing is deleted.

#include "firms/EskiVersiyonAktarim.h"
#include "shell/GenelAyarlar.h"
#include "tests/reader/VdbOrnekleri.h"
#include "tests/support/GirisliProgram.h"

#include <QDir>
#include <QFile>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace vdb;

namespace {

// Started, on the login form, with the working location "Test" whose previous-version folder holds a firm list.
struct TAktarimProgrami
{
    // Members are destroyed in reverse order, so the folders declared first outlive the program
    // that works in them.
    QTemporaryDir ayarlar, veri, eski;
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar, detaylar;
    // Found among the program's child objects and not owned here; it stays null when no login form
    // came up, so each test asserts it before use.
    TSplash *giris = nullptr;

    // eskiDosyalar writes further files into the previous-version folder
    explicit TAktarimProgrami(const QString &kutuphane, const std::function<void(const QString &)> &eskiDosyalar = {})
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
        {
            // the administrator's default password of the installation, which the request logs in with
            QSettings kurulum(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s);
            // The enclosing block ends here so that the settings object writes its value to disk
            // before the program starts and reads it. The modal answer below types the same
            // password.
            kurulum.setValue(u"Veritabani/VarsayilanYoneticiParolasi"_s, u"Eski-Aktarim-1"_s);
        }
        YerelAyarlarDosyasiAta(ayarlar.filePath(u"YerelAyarlar.Ini"_s));
        TGenelAyarBilgileri b;
        b.Klasorler = {{u"Test"_s, veri.path(), eski.path(), true}};
        GenelAyarlariYaz(b);
        VdbKutuphaneYoluAta(kutuphane);
        // The record has no year column: the year comes from the file name, so "2019List.Vvd"
        // gives the imported firm YIL 2019.
        vdb_ornek::EskiDosya(QFile::encodeName(eski.filePath(u"2019List.Vvd"_s)).toStdString(),
                             {{"LISTE_ADI", 0, 50}, {"FIRMA_KODU", 0, 8}},
                             {{TDeger::Metin(Utf8den1254("Eski Şirket")), TDeger::Metin("007")}});
        // The default argument is an empty function, and calling an empty std::function throws.
        if (eskiDosyalar)
            eskiDosyalar(eski.path());
        // Records each message and its detail box, if it has one. Yes goes to the question
        // containing "SİLİNEREK" (the re-creation of the database), while other messages get OK.
        // It captures this, so the destructor has to remove it.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            if (f.MesajKutusu)
                detaylar << f.MesajKutusu->toPlainText();
            return f.Metin->text().contains(u"SİLİNEREK"_s) ? dgEvet : dgTamam;
        });
        // Fills the administrator password form with the same password in both boxes and rejects
        // other dialogs, so no modal loop waits for a user.
        ModalYanitlayiciAta([](QDialog &d) {
            if (auto *soru = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
                soru->edParola->setText(u"Eski-Aktarim-1"_s);
                soru->edParolaTekrar->setText(u"Eski-Aktarim-1"_s);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        // Settings, library path and both answerers are in place by now, because starting the
        // program may already read or need them.
        UygulamayiHazirla();
        merkez.reset(ProgramiBaslat());
        giris = merkez->findChild<TSplash *>();
        if (giris) {
            // Adds the location, selects it by the index returned and prepares its database, so
            // DATA.FDB exists before a test asks for the import.
            giris->cKonumlar->setCurrentIndex(giris->KonumEkle(u"Test"_s, veri.path(), 0));
            giris->VeritabaniniHazirla();
        }
    }
    // The program goes first, while its messages can still be answered. The rest is process-wide
    // state: left set, it would reach the next test, which has to start logged out.
    ~TAktarimProgrami()
    {
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        VdbKutuphaneYoluAta(QString());
        YerelAyarlarDosyasiAta(QString());
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
    }
};

TEST(EskiAktarimProgrami, TheLoginRequestReCreatesTheDatabaseAndImports)
{
    TOzelEv ev;
    TAktarimProgrami p(VDB_KUTUPHANE);
    ASSERT_NE(p.giris, nullptr);
    p.giris->aPelorin3VerileriniAktarClick();
    // No event loop runs here, so objects queued with deleteLater are deleted by this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(GirisTamamlandi) << int(p.giris ? p.giris->GirisSonucu : -1) << " "
                                 << p.mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(p.mesajlar.join(u"|"_s).contains(u"1 dosyadan 1 kayıt aktarıldı."_s))
        << p.mesajlar.join(u" | "_s).toStdString();
    const auto satirlar = ProgramdanSatirlar(u"SELECT LISTE_ADI, FIRMA_KODU, YIL FROM GNL_FIRMA_LISTESI"_s);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0][0].toString(), u"Eski Şirket"_s);
    EXPECT_EQ(satirlar[0][1].toString(), u"007"_s);
    EXPECT_EQ(satirlar[0][2].toInt(), 2019);
    // the database before the import was copied beside it
    EXPECT_EQ(QDir(p.veri.path()).entryList({u"DATA.FDB.*.yedek"_s}, QDir::Files).size(), 1);
}

TEST(EskiAktarimProgrami, TheEndMessageListsTheVouchersTheBooksRefused)
{
    TOzelEv ev;
    // firm 007's voucher 3 does not balance: its header and its one line
    TAktarimProgrami p(VDB_KUTUPHANE, [](const QString &eski) {
        QDir().mkpath(eski + u"/2019/007"_s);
        const auto yol = [&](const char *ad) {
            return QFile::encodeName(eski + u"/2019/007/"_s + QLatin1String(ad)).toStdString();
        };
        vdb_ornek::EskiDosya(yol("HesPlani.Vvd"), {{"HESAP_KODU", 0, 20}, {"HESAP_ADI", 0, 73}},
                             {{TDeger::Metin("100"), TDeger::Metin("Kasa")}});
        // Para takes ten-thousandths: 30000 is voucher number 3, and the 50000 below is a debit of
        // 5 with no credit against it.
        vdb_ornek::EskiDosya(yol("FisList.Vvd"), {{"TARIH", 1, 10}, {"FIS_NO", 3, 0}},
                             {{TDeger::Metin("08.05.2019"), TDeger::Para(30000)}});
        vdb_ornek::EskiDosya(
            yol("05.vvd"),
            {{"TARIH", 1, 10}, {"FIS_NO", 3, 0}, {"HESAP_KODU", 0, 20}, {"ACIKLAMA", 0, 62}, {"BORC", 3, 0}},
            {{TDeger::Metin("08.05.2019"), TDeger::Para(30000), TDeger::Metin("100"), TDeger::Metin("tek taraf"),
              TDeger::Para(50000)}});
    });
    ASSERT_NE(p.giris, nullptr);
    p.giris->aPelorin3VerileriniAktarClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(GirisTamamlandi) << p.mesajlar.join(u" | "_s).toStdString();
    const QString mesaj = p.mesajlar.join(u"|"_s);
    // The four files are the firm list, the chart, the voucher list and the voucher lines; the two
    // records are the firm and account 100. The refused voucher's header and line are not counted.
    EXPECT_TRUE(mesaj.contains(u"4 dosyadan 2 kayıt aktarıldı."_s)) << mesaj.toStdString();
    EXPECT_TRUE(mesaj.contains(u"1 fiş defterin denetiminden geçmediği için aktarılmadı."_s)) << mesaj.toStdString();
    const QString detay = p.detaylar.join(u"|"_s);
    EXPECT_TRUE(detay.contains(u"\"2019/007/FisList.Vvd\" 1. kayıt, 3 numaralı 08.05.2019 tarihli fiş aktarılmadı: "_s))
        << detay.toStdString();
    EXPECT_TRUE(ProgramdanSatirlar(u"SELECT ID FROM PEL_MUH_FIS"_s).isEmpty());
}

TEST(EskiAktarimProgrami, WithoutTheLibraryNothingIsDeleted)
{
    TOzelEv ev;
    TAktarimProgrami p(u"/yok/libVDBOkuyucu.so"_s);
    ASSERT_NE(p.giris, nullptr);
    const QString veritabani = p.veri.filePath(u"DATA.FDB"_s);
    // Without an existing file the size and time comparisons below would compare nothing with
    // nothing.
    ASSERT_TRUE(QFile::exists(veritabani));
    const auto once = QFileInfo(veritabani).lastModified();
    const qint64 boy = QFileInfo(veritabani).size();
    p.giris->aPelorin3VerileriniAktarClick();
    EXPECT_FALSE(GirisTamamlandi);
    // The request does not stay pending after the failure.
    EXPECT_FALSE(p.giris->fPelorin3VerileriniAktar);
    EXPECT_TRUE(p.mesajlar.join(u"|"_s).contains(u"Veri aktarım kütüphanesi yüklenemedi"_s))
        << p.mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(QFileInfo(veritabani).size(), boy);
    EXPECT_EQ(QFileInfo(veritabani).lastModified(), once);
    // No backup copy either: the import stopped before it touched the data folder.
    EXPECT_TRUE(QDir(p.veri.path()).entryList({u"DATA.FDB.*.yedek"_s}, QDir::Files).isEmpty());
}

} // namespace
