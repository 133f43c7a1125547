#include "shell/SunucuAraclari.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestSunucu.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

QFileInfoList yedekler(const QString &klasor, const QString &desen)
{
    return QDir(klasor).entryInfoList({desen}, QDir::Files);
}

// The program before the login: the login form with its tool pages, on a data folder of its own.
struct TGirisFormu
{
    // A home of its own: Qt's test mode puts the data folder, the backups among it, under the home by the binary's
    // name, which another run of these tests on the machine would share.
    QTemporaryDir ev;
    QByteArray eskiEv = qgetenv("HOME");
    QTemporaryDir ayarlar;
    QTemporaryDir veri;
    std::unique_ptr<TMerkez> merkez;
    TSplash *giris = nullptr;
    QStringList mesajlar;
    std::function<TMesajDugmesi(const QString &baslik)> cevap;
    std::function<int(QDialog &)> modal;

    TGirisFormu()
    {
        qputenv("HOME", ev.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.windowTitle() + u'|' + f.Metin->text();
            return cevap ? cevap(f.windowTitle()) : dgTamam;
        });
        ModalYanitlayiciAta([this](QDialog &d) {
            if (auto *soru = qobject_cast<TYoneticiParolasiFormu *>(&d)) {
                soru->edParola->setText("Giris-Parola-1");
                soru->edParolaTekrar->setText("Giris-Parola-1");
                return int(QDialog::Accepted);
            }
            return modal ? modal(d) : int(QDialog::Rejected);
        });
        UygulamayiHazirla();
        merkez.reset(ProgramiBaslat());
        giris = merkez->findChild<TSplash *>();
        if (giris)
            giris->cKonumlar->setCurrentIndex(giris->KonumEkle("Test", veri.path(), 0));
    }
    ~TGirisFormu()
    {
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
        qputenv("HOME", eskiEv);
    }
    QWidget *sayfa(const char *ad) const { return giris->cxPageControl1->findChild<QWidget *>(ad); }
    template <typename T> T *bul(const char *ad) const { return giris->cxPageControl1->findChild<T *>(ad); }
};

} // namespace

// The server, system and backup pages of the login form: the embedded engine counts as running, the port is
// read from the configured file and changed there, the tools of a server unit stay hidden without one.
TEST(SunucuGirisSayfalari, TheServerAndSystemPagesTellTheirValuesAndChangeThePort)
{
    TGirisFormu p;
    ASSERT_NE(p.giris, nullptr);
    ASSERT_TRUE(p.giris->VeritabaniniHazirla()) << p.mesajlar.join('\n').toStdString();
    QTabWidget *sekmeler = p.giris->cxPageControl1;
    QStringList basliklar;
    for (int i = 0; i < sekmeler->count(); ++i)
        basliklar << sekmeler->tabText(i);
    EXPECT_EQ(basliklar, QStringList({"&Oturum Aç", "&Sunucu", "Sist&em", "&Yedekleme"}));
    EXPECT_EQ(sekmeler->currentWidget(), p.giris->tabOturumAc);

    const QString conf = p.ayarlar.filePath("firebird.conf");
    {
        QFile f(conf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#RemoteServicePort = 3050\n");
    }
    QSettings(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4")
        .setValue("Sunucu Araçları/Yapılandırma Dosyası", conf);

    sekmeler->setCurrentWidget(p.sayfa("tabSunucu"));
    EXPECT_TRUE(p.bul<QLabel>("lblSunucu")->text().startsWith("Firebird "))
        << p.bul<QLabel>("lblSunucu")->text().toStdString();
    EXPECT_TRUE(p.bul<QLabel>("lblSunucu")->text().contains("Gömülü"));
    EXPECT_EQ(p.bul<QLabel>("lblPort")->text(), "3050");
    EXPECT_FALSE(p.bul<QLabel>("lblBilgAdi")->text().isEmpty());
    EXPECT_TRUE(p.bul<QPushButton>("btnSunucuBaslat")->isHidden());
    EXPECT_TRUE(p.bul<QPushButton>("btnSunucuDurdur")->isHidden());
    EXPECT_TRUE(p.bul<QLabel>("lblDisIp")->isHidden());
    // with the address page set, the outer address is asked for
    TTestSunucu yanki;
    ASSERT_TRUE(yanki.Baslat());
    yanki.Ekle("GET", "/ip.php", TTestYaniti::Metin(200, "198.51.100.7\n"));
    QSettings(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4")
        .setValue("Sunucu Araçları/Dış IP Adresi", yanki.Adres("/ip.php"));
    sekmeler->setCurrentWidget(p.giris->tabOturumAc);
    sekmeler->setCurrentWidget(p.sayfa("tabSunucu"));
    EXPECT_FALSE(p.bul<QLabel>("lblDisIp")->isHidden());
    EXPECT_EQ(p.bul<QLabel>("lblDisIp")->text(), "198.51.100.7");

    const struct
    {
        const char *yazilan;
        const char *mesaj;
        const char *port;
    } durumlar[] = {
        {"abc", "DİKKAT !|Girdiğiniz port değeri geçerli bir sayı değil.", "3050"},
        {"0", "DİKKAT !|Girdiğiniz port değeri 0'dan yüksek olmalı.", "3050"},
        {"3056", nullptr, "3056"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yazilan);
        p.mesajlar.clear();
        p.modal = [&](QDialog &dlg) {
            auto *soru = qobject_cast<QInputDialog *>(&dlg);
            if (!soru || dlg.objectName() != "PortSorusu")
                return int(QDialog::Rejected);
            EXPECT_EQ(soru->labelText(), "Firebird Uzak Erişim Portunu Tanımlayın");
            soru->setTextValue(d.yazilan);
            return int(QDialog::Accepted);
        };
        p.bul<QPushButton>("btnPortDegistir")->click();
        EXPECT_EQ(p.mesajlar, d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList());
        EXPECT_EQ(p.bul<QLabel>("lblPort")->text(), d.port);
        EXPECT_EQ(RemoteServicePortOku(conf), QString(d.port).toInt());
    }

    sekmeler->setCurrentWidget(p.sayfa("tabSistem"));
    EXPECT_TRUE(p.bul<QLabel>("lblHafiza")->text().startsWith("Toplam "))
        << p.bul<QLabel>("lblHafiza")->text().toStdString();
    EXPECT_TRUE(p.bul<QLabel>("lblIslemci")->text().endsWith("Çekirdek]"));
    EXPECT_TRUE(p.bul<QLabel>("lblIsletimSistemi")->text().endsWith("bit)"));
}

// The backup page backs the whole database up into the backup folder and restores it over the database after the
// question; a "Hayır" leaves it, and the replaced file stays beside the database.
TEST(SunucuGirisSayfalari, TheBackupPageBacksUpAndRestoresTheWholeDatabase)
{
    TGirisFormu p;
    ASSERT_NE(p.giris, nullptr);
    ASSERT_TRUE(p.giris->VeritabaniniHazirla()) << p.mesajlar.join('\n').toStdString();
    ProgramdaCalistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID) VALUES ('YD', 2024, 5)");
    Data->taUpdate()->Commit();
    QTabWidget *sekmeler = p.giris->cxPageControl1;
    sekmeler->setCurrentWidget(p.sayfa("tabYedekleme"));
    const QString klasor = YedekKlasoru;
    ASSERT_FALSE(klasor.isEmpty());
    EXPECT_EQ(p.bul<QLabel>("lblYedekKlasoru")->text(), klasor);
    const auto oncekiler = yedekler(klasor, "Kordivan_Pelorin_Yedek_*.FBK");

    p.bul<QPushButton>("btnYedekBaslat")->click();
    EXPECT_EQ(p.mesajlar, QStringList());
    EXPECT_FALSE(p.giris->Yedekleniyor);
    EXPECT_TRUE(sekmeler->tabBar()->isEnabled());
    QFileInfoList yeni = yedekler(klasor, "Kordivan_Pelorin_Yedek_*.FBK");
    for (const QFileInfo &f : oncekiler)
        yeni.removeAll(f);
    ASSERT_EQ(yeni.size(), 1);
    const QString yedek = yeni.constFirst().absoluteFilePath();
    const QString kayitlar = p.bul<QPlainTextEdit>("mYedekDurumu")->toPlainText();
    EXPECT_TRUE(kayitlar.contains("PEL_PERSONEL_LISTESI tablosuna veriler yazılıyor")) << kayitlar.toStdString();
    // a second backup, whether or not within the same minute, goes beside the first
    p.bul<QPushButton>("btnYedekBaslat")->click();
    QFileInfoList ikisi = yedekler(klasor, "Kordivan_Pelorin_Yedek_*.FBK");
    for (const QFileInfo &f : oncekiler)
        ikisi.removeAll(f);
    EXPECT_EQ(ikisi.size(), 2);
    EXPECT_TRUE(QFileInfo::exists(yedek));

    ProgramdaCalistir("DELETE FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'YD'");
    Data->taUpdate()->Commit();
    p.bul<QComboBox>("cYapilacakIslem")->setCurrentIndex(1);
    p.mesajlar.clear();
    p.bul<QPushButton>("btnGeriYukle")->click();
    EXPECT_EQ(p.mesajlar, QStringList{"GERİ YÜKLEME|Yüklenecek Yedek Dosyayı Seçiniz..."});

    p.bul<QLineEdit>("edYedekDosya_NM")->setText(yedek);
    p.mesajlar.clear();
    p.cevap = [](const QString &) { return dgHayir; };
    p.bul<QPushButton>("btnGeriYukle")->click();
    ASSERT_EQ(p.mesajlar.size(), 1);
    EXPECT_TRUE(p.mesajlar.constFirst().startsWith("ONAY|"));
    EXPECT_TRUE(p.mesajlar.constFirst().endsWith(" Veritabanı dosyası silinip yerine yedek dosyanız yüklenecektir. Bu "
                                                 "işlemin geri dönüşü yoktur. Onaylıyor musunuz?"));
    ASSERT_TRUE(Data->dbData.Connected());

    // a backup changed since it was taken is refused before the question; one without its digest is asked about
    const QString degismis = klasor + "/degismis.FBK", ozetsiz = klasor + "/ozetsiz.FBK";
    ASSERT_TRUE(QFile::copy(yedek, degismis) && QFile::copy(yedek + ".sha256", degismis + ".sha256"));
    ASSERT_TRUE(QFile::copy(yedek, ozetsiz));
    {
        QFile f(degismis);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite) && f.seek(f.size() - 40));
        const char c = f.peek(1).at(0);
        f.write(QByteArray(1, char(c ^ 0x01)));
    }
    p.cevap = [](const QString &) { return dgHayir; };
    struct TDurum
    {
        QString dosya;
        QString mesaj;
    };
    for (const TDurum &d :
         {TDurum{degismis, "GERİ YÜKLEME|Yedek dosyası alındığından beri değişmiş ya da bozulmuş: yanındaki özeti "
                           "tutmuyor. Geri yükleme yapılmadı."},
          TDurum{ozetsiz,
                 "DİKKAT !|Seçilen yedeğin yanında özet dosyası (.sha256) yok: programın eski bir sürümüyle ya "
                 "da başka bir yolla alınmış olabilir. Yedeğin alındığından beri bozulmadığı "
                 "denetlenemiyor. Yine de geri yüklemek istiyor musunuz?"}}) {
        p.bul<QLineEdit>("edYedekDosya_NM")->setText(d.dosya);
        p.mesajlar.clear();
        p.bul<QPushButton>("btnGeriYukle")->click();
        EXPECT_EQ(p.mesajlar, QStringList{d.mesaj});
        EXPECT_TRUE(Data->dbData.Connected());
    }
    for (const QString &f : {degismis, degismis + ".sha256", ozetsiz})
        QFile::remove(f);
    p.bul<QLineEdit>("edYedekDosya_NM")->setText(yedek);

    // the closing notice is left unanswered: the test's program stays
    p.mesajlar.clear();
    p.cevap = [](const QString &baslik) { return baslik == "ONAY" ? dgEvet : dgTanimsiz; };
    p.bul<QPushButton>("btnGeriYukle")->click();
    EXPECT_EQ(p.mesajlar.size(), 2);
    // the notice names where the replaced database was kept
    const QFileInfoList eskiler = yedekler(p.veri.path(), "DATA_GeriYuklemeOncesi_*.FDB");
    ASSERT_EQ(eskiler.size(), 1);
    EXPECT_TRUE(p.mesajlar.value(1).endsWith(
        "|Yedekten geri yükleme işlemi tamamlanmıştır. Program kapanacaktır. Yeniden çalıştırınız.\nYerine yüklenen "
        "eski veritabanınız şu dosyada saklanmıştır: " +
        QDir::toNativeSeparators(eskiler.constFirst().absoluteFilePath())))
        << p.mesajlar.value(1).toStdString();
    // the restore's own lines, lower-cased where no phrase of the backup matches
    const QString geriYukleme = p.bul<QPlainTextEdit>("mGeriYuklemeDurumu")->toPlainText();
    EXPECT_TRUE(geriYukleme.contains("restoring data for table pel_personel_listesi")) << geriYukleme.toStdString();
    ASSERT_TRUE(Data->VeriTabaninaBaglan(p.veri.path()));
    EXPECT_EQ(ProgramdanSatirlar("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU = 'YD'")
                  .value(0)
                  .value(0)
                  .toInt(),
              1);
    QFile::remove(yedek);
}
