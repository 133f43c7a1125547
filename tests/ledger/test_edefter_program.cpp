// The e-ledger screen in the program: the command opens it with the firm's integrator, Hazırla lists the
// period's vouchers with their journal entries, "Entegratöre Gönder" stores the text on a local FTP server under
// its name, Kayıt writes the same text to a file, and a firm without an integrator or a missing server is told.
#include "common/ag/Servisler.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "ledger/ekran/EDefterHazirlaEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/FtpTestSunucusu.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class EDefterEkrani : public TFirmaEkraniTesti
{
protected:
    static void ayar(const char *kod, const QString &deger)
    {
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"E1"_s, 2019, u"Deniz Gıda"_s, dMuhasebe))
            return;
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, E_DEFTER_ENTEGRATOR, E_DEFTER_SUBE_NO) "
                 "VALUES (2019, 'E1', 2, 7)"_s);
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ADI) VALUES ('E1', 2019, "
                 "'100 01', 'MERKEZ KASA')"_s);
        for (const char *f : {"'2019-01-05', 1, 1, 'Satış', 'Ayşe'", "'2019-01-20', 2, 2, 'Mahsup', ''",
                              "'2019-02-03', 3, 3, 'Şubat', ''"})
            calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (FIRMA_KODU, YIL, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
                     "SON_DUZENLEYEN) VALUES ('E1', 2019, %1)"_s.arg(QString::fromUtf8(f)));
        for (const char *s : {"'2019-01-05', 1, '600 01', 0, 1500.25", "'2019-01-05', 1, '100 01', 1500.25, 0",
                              "'2019-01-20', 2, '100 01', 40, 0", "'2019-02-03', 3, '100 01', 9, 0"})
            calistir(u"INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK) VALUES "
                     "('E1', 2019, %1)"_s.arg(QString::fromUtf8(s)));
    }
    void SetUp() override
    {
        FirmaylaBasla(u"E1"_s, 2019);
        if (HasFatalFailure())
            return;
        oncekiSir = AgServisleri().KurulumSirriOku;
        AgServisleri().KurulumSirriOku = [](const QString &anahtar) {
            return anahtar == u"EDefter/ayrEDefterFtpParola" ? u"Gizli-Parola-1"_s : QString();
        };
        calistir(u"UPDATE PEL_FIRMA_BILGILERI SET E_DEFTER_ENTEGRATOR = 2 WHERE FIRMA_KODU = 'E1'"_s);
    }
    void TearDown() override
    {
        AgServisleri().KurulumSirriOku = oncekiSir;
        ayar(kEDefterFtpSunucusuAyari, QString());
        TFirmaEkraniTesti::TearDown();
    }

    TMuhasebe_EDefterHazirla *ocak()
    {
        auto *e = komut<TMuhasebe_EDefterHazirla>("actMuhasebe_EDefterHazirla");
        if (!e)
            return nullptr;
        aralik(e->Donem, QDate(2019, 1, 1), QDate(2019, 1, 31));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        return e;
    }

    std::function<QString(const QString &)> oncekiSir;
};

} // namespace

TEST_F(EDefterEkrani, PrepareListsThePeriodAndSendStoresTheText)
{
    TMuhasebe_EDefterHazirla *e = ocak();
    ASSERT_NE(e, nullptr) << "the command opens the screen";
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"E-DEFTER HAZIRLA"_s);
    EXPECT_EQ(e->lblEntegratorAdi->text(), u"UYUMSOFT"_s);
    ASSERT_EQ(e->grFisListesi->model()->rowCount(), 2) << "January only";
    EXPECT_EQ(e->grFisListesi->model()->index(0, 0).data().toString(), u"Ayşe"_s);
    ASSERT_EQ(e->grFisIcerigi->model()->rowCount(), 2) << "the first voucher's journal entry";
    EXPECT_EQ(e->grFisIcerigi->model()->index(0, 0).data().toString(), u"100 01"_s) << "debit first";

    TFtpSunucusu ftp;
    ASSERT_TRUE(ftp.Baslat(false)) << QString::fromUtf8(ftp.Surec.readAllStandardError()).toStdString();
    ayar(kEDefterFtpSunucusuAyari, u"127.0.0.1:"_s + QString::number(ftp.Port));
    ayar(kEDefterFtpKullaniciAyari, u"entegre"_s);
    ayar(kEDefterDuzFtpAyari, u"1"_s);
    const QString ad = u"EDefter_E1_2019_01_01_2019_01_31.xml"_s;
    // plain FTP only after the warning: a no sends nothing, a yes sends it
    for (const TMesajDugmesi cevap : {dgHayir, dgEvet}) {
        SCOPED_TRACE(cevap == dgEvet ? "yes" : "no");
        QStringList sorular;
        program->mesajlar.clear();
        program->MesajCevabi = [&](const QString &metin) {
            sorular << metin;
            return metin.contains(u"Düz FTP ile gönderilsin mi?"_s) ? cevap : dgTamam;
        };
        e->actEntegratoreGonder->trigger();
        program->MesajCevabi = nullptr;
        ASSERT_FALSE(sorular.isEmpty());
        EXPECT_TRUE(sorular.first().contains(u"şifreli bağlantıyı (TLS) desteklemiyor"_s)) << mesajlar().toStdString();
        EXPECT_EQ(mesajlar().contains(ad + u" entegratöre gönderildi."_s), cevap == dgEvet) << mesajlar().toStdString();
        EXPECT_EQ(QFile::exists(ftp.Ev() + u'/' + ad), cevap == dgEvet);
    }
    QByteArray metin;
    ASSERT_TRUE(e->EDefterMetniYaz(metin));
    EXPECT_TRUE(metin.startsWith("DI;2019-01-01;2019-01-31\r\n"));
    EXPECT_TRUE(metin.contains("EH;Ayşe;2019-01-05;1;Satış;1;;;;\r\n")) << metin.toStdString();
    EXPECT_EQ(metin.count("\r\nED;"), 3) << metin.toStdString();
    QFile gelen(ftp.Ev() + u'/' + ad);
    ASSERT_TRUE(gelen.open(QIODevice::ReadOnly)) << "stored under its name in the login folder";
    EXPECT_EQ(gelen.readAll(), metin);

    // Kayıt asks for the file under the upload's name and writes the same text
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"edefter"_s);
    QString onerilen;
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<QFileDialog *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->setOption(QFileDialog::DontUseNativeDialog);
        onerilen = f->selectedFiles().value(0);
        f->selectFile(dosya);
        return int(QDialog::Accepted);
    };
    e->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_TRUE(onerilen.endsWith(ad)) << onerilen.toStdString();
    QFile kayit(dosya + u".xml"_s);
    ASSERT_TRUE(kayit.open(QIODevice::ReadOnly)) << "the default suffix is added";
    EXPECT_EQ(kayit.readAll(), metin);

    // a double click on a voucher opens it on the voucher screen
    Q_EMIT e->grFisListesi->doubleClicked(e->grFisListesi->model()->index(0, 2));
    ASSERT_NE(GlobalVelnaProje->AktifForm.data(), nullptr);
    EXPECT_EQ(GlobalVelnaProje->AktifForm->objectName(), u"Muhasebe_Fis"_s);
    e->close();
}

// Bad input stops the upload with its message and stores nothing.
TEST_F(EDefterEkrani, MissingIntegratorOrServerIsTold)
{
    TMuhasebe_EDefterHazirla *e = ocak();
    ASSERT_NE(e, nullptr);
    TFtpSunucusu ftp;
    ASSERT_TRUE(ftp.Baslat(false));
    const struct
    {
        const char *ad;
        int entegrator;
        bool sunucu;
        const char *mesaj;
    } durumlar[] = {
        {"no integrator", 0, true, "Firma Bilgilerinden Entegratör Seçiniz !"},
        {"no server", 2, false, "Entegratörün FTP sunucusu ayarlarda tanımlı değil."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        calistir(
            u"UPDATE PEL_FIRMA_BILGILERI SET E_DEFTER_ENTEGRATOR = %1 WHERE FIRMA_KODU = 'E1'"_s.arg(d.entegrator));
        ayar(kEDefterFtpSunucusuAyari, d.sunucu ? u"127.0.0.1:"_s + QString::number(ftp.Port) : QString());
        ayar(kEDefterFtpKullaniciAyari, u"entegre"_s);
        ayar(kEDefterDuzFtpAyari, u"1"_s);
        program->mesajlar.clear();
        e->actEntegratoreGonder->trigger();
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_TRUE(QDir(ftp.Ev()).isEmpty());
    }
    EXPECT_EQ(e->lblEntegratorAdi->text(), u"UYUMSOFT"_s);
    // its help video has no address either
    program->mesajlar.clear();
    e->findChild<QAction *>(u"actYardimVideosu"_s)->trigger();
    EXPECT_EQ(program->mesajlar, QStringList{u"Yardım videosunun internet adresi tanımlı değildir. Adresi genel "
                                             u"ayarlardan tanımlayınız."_s});
    e->close();
}
