// The e-declaration portal assistant inside the program as main() starts it, opened by its command, on the embedded
// browser against the portal's stand-in on 127.0.0.1: login, its failures, the packet-upload form, the
// logout, and the documents of the list page downloaded into the archive folders.
#include "authority/ENoter.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/Firma.h"
#include "beyanlar/portal/EBeyanname.h"
#include "framework/VelnaProje.h"
#include "tests/support/GibPortalSunucusu.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestYakalayicilari.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSslConfiguration>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {


const QString kKullanici = u"kullanici-7"_s;
const QString kParola = u"parola-Ş1"_s;
const QString kSifre = u"a b&ç"_s;

class PortalProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        QSslConfiguration c = QSslConfiguration::defaultConfiguration();
        c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
        QSslConfiguration::setDefaultConfiguration(c);
        ASSERT_TRUE(Portal.TlsIleBaslat());
        calistir(
            u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
            "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kEBeyannameSunucuAdresiAyari), Portal.Adres()));
        ortakParolalar(kKullanici, kParola, kSifre);
        BeyanCalismaKlasoruAta(klasor.path());
        Firma.Muhasebeci.Gib_KullaniciAdi.clear();
        Portal.ListeSatirlari =
            "<table>"
            "<tr class='blag' title='r1'><td></td><td>KDV1</td><td>11111111111</td><td title='Ayşe Kaya'>Ayşe</td>"
            "<td>Kadıköy</td><td>01/2019-03/2019</td><td></td><td>Onaylandı</td>"
            "<td><a href=\"javascript:beyannameGoruntule('B1',true)\">B</a>"
            "<a href=\"javascript:tahakkukGoruntule('B1','T1',false)\">T</a></td></tr>"
            "<tr class='strkg'><td>MUH</td><td>11111111111</td><td>Ayşe Kaya</td><td>Kadıköy</td>"
            "<td>01/2019-03/2019</td><td>Onaylandı</td><td><a href=\"javascript:beyannameGoruntule('B2',false)\">B</a>"
            "</td></tr>"
            "<tr class='blkg'><td></td><td>GELIR</td><td>22222222222</td><td>Ali</td><td>VD</td>"
            "<td>01/2019-12/2019</td><td></td><td>Onaylandı</td>"
            "<td><a href=\"javascript:beyannameGoruntule('HATA500',false)\">B</a></td></tr>"
            "</table>"
            "<div id='Row7' class='blag'><div></div><div>KURUMLAR</div><div>33333333333</div><div>Veli AŞ</div>"
            "<div>VD</div><div>01/2019-12/2019</div><div></div><div>Onaylandı</div>"
            "<div><a href=\"javascript:beyannameGoruntule('KESIK',false)\">B</a></div></div>"
            "<div id='x8' class='blag'><div>YOK</div></div>";
    }

    void TearDown() override
    {
        if (TEBeyanname *e = qobject_cast<TEBeyanname *>(ProjeFormBul(&TEBeyanname::staticMetaObject, false))) {
            e->IndirmeleriDurdur();
            e->close();
            delete e;
        }
        BeyanCalismaKlasoruAta(QString());
        TGirisliProgramTesti::TearDown();
    }

    static void ortakParolalar(const QString &k, const QString &p, const QString &s)
    {
        calistir(u"DELETE FROM GNL_ORTAK_PAROLALAR"_s);
        calistir(u"INSERT INTO GNL_ORTAK_PAROLALAR (EBEYAN_KULLANICI, EBEYAN_PAROLA, EBEYAN_SIFRE) "
                 "VALUES ('%1', '%2', '%3')"_s.arg(k, GizliMetinSifrele(p), GizliMetinSifrele(s)));
    }

    TEBeyanname *ac()
    {
        QAction *a = aksiyon("actAnaSayfa_Ebeyanname");
        EXPECT_TRUE(a && a->isEnabled()) << mesajlar().toStdString();
        if (a)
            m().AksiyonTetiklendi(a);
        TEBeyanname *e = EBeyannameFormu();
        EXPECT_NE(e, nullptr) << program->mesajlar.join(u"|"_s).toStdString();
        if (e && e->Sayfa()->Yukleniyor())
            e->Sayfa()->Bekle();
        return e;
    }

    static QString kolon(QStandardItemModel *m, int r, int k) { return m->item(r, k)->text(); }

    // Until no row of either grid waits or downloads.
    static void indirmelerBitsin(TEBeyanname *e)
    {
        QDeadlineTimer sinir(60000);
        auto bekleyen = [](QStandardItemModel *m) {
            for (int r = 0; r < m->rowCount(); ++r)
                if (kolon(m, r, TEBeyanname::kIndirilmeDurumu) != u"İndirildi"_s &&
                    kolon(m, r, TEBeyanname::kIndirilmeDurumu) != u"Başarısız !"_s)
                    return true;
            return false;
        };
        while ((e->IndirmeSuruyor() || bekleyen(e->BeyannameModeli()) || bekleyen(e->TahakkukModeli())) &&
               !sinir.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    TGibPortalSunucusu Portal;
    QTemporaryDir klasor;
};

} // namespace

TEST_F(PortalProgrami, LoginDocumentsAndLogout)
{
    TGunlukYakalayici gunluk;
    gunluk.Baslat();
    TEBeyanname *e = ac();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, EBeyannameFormu()) << "the open instance is handed out";
    e->setFirmayaGore(true);
    EXPECT_TRUE(FirmayaGoreArsivleOku()) << "the one setting is written when it changes";
    e->Baglan();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(Portal.Girisler.size(), 1);
    const QByteArray giris = Portal.Girisler.first();
    EXPECT_EQ(giris, "eyekscommand=ajaxlogin&redirectionpath=context1&username=kullanici-7&password2=parola-%de1"
                     "&password1=a+b%26%e7");
    ASSERT_EQ(Portal.DispatchGirisleri.size(), 1);
    EXPECT_EQ(Portal.DispatchGirisleri.first(), giris + "&TOKEN=abc");
    EXPECT_TRUE(e->TokenVar());
    EXPECT_TRUE(e->OturumAcilmis());
    // the logout shortcut holds no token
    QFile kisayol(klasor.filePath(u"EBynCikis.Url"_s));
    ASSERT_TRUE(kisayol.open(QIODevice::ReadOnly));
    const QByteArray k = kisayol.readAll();
    EXPECT_TRUE(k.startsWith("[InternetShortcut]"));
    EXPECT_FALSE(k.contains("TOKEN")) << k.toStdString();

    // the rows of the list page: three layouts, a DIV row, one element without a row class ignored
    e->IndirmeListesiOlustur();
    ASSERT_EQ(e->Belgeler().size(), 4);
    QStandardItemModel *b = e->BeyannameModeli();
    QStandardItemModel *t = e->TahakkukModeli();
    ASSERT_EQ(b->rowCount(), 4);
    ASSERT_EQ(t->rowCount(), 1);
    const QString kok = EBeyannameKlasorKoku(true);
    EXPECT_EQ(kolon(b, 0, TEBeyanname::kDosyaAdi),
              kok + u"11111111111/Onaylı/2019.02/KDV1_2019.01-2019.03_Byn_11111111111.pdf"_s);
    EXPECT_EQ(kolon(b, 1, TEBeyanname::kDosyaAdi),
              kok + u"11111111111/Onaylı/2019.04/MUH_2019.01-2019.03_Byn_11111111111.pdf"_s);
    EXPECT_EQ(kolon(b, 2, TEBeyanname::kDosyaAdi),
              kok + u"22222222222/Onaylı/2020.03/GELIR_2019.01-2019.12_Byn_22222222222.pdf"_s);
    EXPECT_EQ(kolon(b, 3, TEBeyanname::kDosyaAdi),
              kok + u"33333333333/Onaylı/2020.04/KURUMLAR_2019.01-2019.12_Byn_33333333333.pdf"_s);
    EXPECT_EQ(kolon(t, 0, TEBeyanname::kKod), u"T1"_s);
    // a page built again adds nothing twice
    e->IndirmeListesiOlustur();
    EXPECT_EQ(b->rowCount(), 4);

    // downloads run while a grid tab is shown
    e->findChild<QTabWidget *>(u"Sayfalar"_s)->setCurrentIndex(1);
    indirmelerBitsin(e);
    const QString durumlar[] = {u"İndirildi"_s, u"İndirildi"_s, u"Başarısız !"_s, u"Başarısız !"_s};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(kolon(b, r, TEBeyanname::kIndirilmeDurumu), durumlar[r]);
        EXPECT_EQ(QFile::exists(kolon(b, r, TEBeyanname::kDosyaAdi)), r < 2) << "no partial file";
    }
    EXPECT_EQ(kolon(t, 0, TEBeyanname::kIndirilmeDurumu), u"İndirildi"_s);
    QFile pdf(kolon(b, 0, TEBeyanname::kDosyaAdi));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdf.readAll(), TGibPortalSunucusu::Pdf("B1"));
    ASSERT_FALSE(Portal.BelgeIstekleri.isEmpty());
    EXPECT_TRUE(Portal.BelgeIstekleri.first().startsWith(
        "/dispatch?cmd=IMAJ&subcmd=BEYANNAMEGORUNTULE&TOKEN=abc&beyannameOid=B1&ARSIV=T&inline=true"))
        << Portal.BelgeIstekleri.first().toStdString();
    bool tahakkukIstendi = false;
    for (const QByteArray &i : std::as_const(Portal.BelgeIstekleri))
        tahakkukIstendi |= i == "/dispatch?cmd=IMAJ&subcmd=TAHAKKUKGORUNTULE&TOKEN=abc&beyannameOid=B1&tahakkukOid=T1"
                                "&inline=true";
    EXPECT_TRUE(tahakkukIstendi);
    // printing the marked rows whose file exists, through the print dialog once
    {
        QPdfWriter yazan(kolon(b, 0, TEBeyanname::kDosyaAdi));
        QPainter p(&yazan);
        p.drawText(100, 100, u"KDV1"_s);
        yazan.newPage();
        p.drawText(100, 100, u"KDV1 2"_s);
    }
    b->item(1, TEBeyanname::kYazdir)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(e->YazdirilacakDosyalar(), QStringList{kolon(b, 0, TEBeyanname::kDosyaAdi)});
    const QString cikti = klasor.filePath(u"baski.pdf"_s);
    int diyaloglar = 0;
    program->ModalCevabi = [&](QDialog &d) {
        auto *pd = qobject_cast<QPrintDialog *>(&d);
        if (!pd)
            return int(QDialog::Rejected);
        ++diyaloglar;
        pd->printer()->setOutputFormat(QPrinter::PdfFormat);
        pd->printer()->setOutputFileName(cikti);
        return int(QDialog::Accepted);
    };
    e->Yazdir();
    EXPECT_EQ(diyaloglar, 1);
    QPdfDocument basilan;
    ASSERT_EQ(basilan.load(cikti), QPdfDocument::Error::None);
    EXPECT_EQ(basilan.pageCount(), 2);
    // nothing marked: the dialog for an empty list, nothing printed
    QFile::remove(cikti);
    b->item(0, TEBeyanname::kYazdir)->setCheckState(Qt::Unchecked);
    e->Yazdir();
    EXPECT_EQ(diyaloglar, 2);
    EXPECT_FALSE(QFile::exists(cikti));
    program->ModalCevabi = nullptr;
    e->findChild<QTabWidget *>(u"Sayfalar"_s)->setCurrentIndex(0);

    // logout through the page's own script
    const int cikislar = Portal.Cikislar.size();
    EXPECT_TRUE(e->GuvenliCikis(true));
    QDeadlineTimer sinir(30000);
    while (Portal.Cikislar.size() == cikislar && !sinir.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_EQ(Portal.Cikislar.size(), cikislar + 1);
    EXPECT_TRUE(Portal.Cikislar.last().contains("TOKEN=abc"));

    gunluk.Bitir();
    for (const QString &satir : std::as_const(gunluk.Metinler)) {
        EXPECT_FALSE(satir.contains(u"abc"_s)) << satir.toStdString();
        EXPECT_FALSE(satir.contains(kParola) || satir.contains(u"parola-%de1"_s)) << satir.toStdString();
        EXPECT_FALSE(satir.contains(u"a+b%26"_s) || satir.contains(kSifre)) << satir.toStdString();
    }
}

TEST_F(PortalProgrami, PortalRefusals)
{
    TEBeyanname *e = ac();
    ASSERT_NE(e, nullptr);

    Portal.GirisCevabi = TGibPortalSunucusu::pgBirdenFazla;
    e->Baglan();
    EXPECT_EQ(program->mesajlar, QStringList{u"Oturumunuz açık durumda. Aynı anda birden fazla oturum açamazsınız."_s});
    EXPECT_FALSE(e->TokenVar());
    ASSERT_EQ(Portal.Cikislar.size(), 1);
    EXPECT_EQ(Portal.Cikislar.first(), "eyekscommand=ajaxlogout&redirectionpath=context1");
    EXPECT_TRUE(Portal.DispatchGirisleri.isEmpty());

    program->mesajlar.clear();
    Portal.GirisCevabi = TGibPortalSunucusu::pgHata;
    e->Baglan(u"/tmp/paket.zip"_s);
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(program->mesajlar.first(), u"ERROR  Kullanıcı adı veya parola hatalı."_s);
    EXPECT_FALSE(program->mesajlar.first().contains(u"FALSE"_s));
    EXPECT_EQ(Portal.Girisler.size(), 2);
    EXPECT_TRUE(Portal.DispatchGirisleri.isEmpty()) << "no second login";
    // the packet is kept and the upload form asked for on the page then shown
    EXPECT_EQ(e->GonderilecekDosyaAdi(), u"/tmp/paket.zip"_s);
}

TEST_F(PortalProgrami, CredentialsChecked)
{
    TEBeyanname *e = ac();
    ASSERT_NE(e, nullptr);
    const struct
    {
        const char *ad;
        QString k, p, s, mesaj;
    } durumlar[] = {
        {"no user", u" "_s, kParola, kSifre,
         u"E-Beyanname sitesine bağlanmak için, ayarlar bölümünden \"Kullanıcı Adı\" bilgisini girmiş olmanız "
         u"gerekmektedir."_s},
        {"no password", kKullanici, u""_s, kSifre,
         u"E-Beyanname sitesine bağlanmak için, ayarlar bölümünden \"Parola\" bilgisini girmiş olmanız "
         u"gerekmektedir."_s},
        {"no second password", kKullanici, kParola, u""_s,
         u"E-Beyanname sitesine bağlanmak için, ayarlar bölümünden \"Şifre\" bilgisini girmiş olmanız "
         u"gerekmektedir."_s},
        {"outside the code page", kKullanici, u"p\u0101"_s, kSifre,
         u"\"Parola\" bilgisinde e-beyanname sisteminin kabul etmediği bir karakter var. Lütfen ayarlar bölümünden "
         u"düzeltiniz."_s},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        program->mesajlar.clear();
        ortakParolalar(d.k, d.p, d.s);
        e->Baglan();
        EXPECT_EQ(program->mesajlar, QStringList{d.mesaj});
        EXPECT_TRUE(Portal.Girisler.isEmpty()) << "nothing sent";
    }

    // the accountant's credentials are used for the call; the shared ones stay
    ortakParolalar(kKullanici, kParola, kSifre);
    Firma.Muhasebeci.Gib_KullaniciAdi = u"muhasebeci"_s;
    Firma.Muhasebeci.Gib_Parola = u"mp"_s;
    Firma.Muhasebeci.Gib_Sifre = u"ms"_s;
    program->mesajlar.clear();
    e->Baglan(klasor.filePath(u"paket.zip"_s));
    Firma.Muhasebeci.Gib_KullaniciAdi.clear();
    // the portal's packet-upload form is opened on the page of the session
    EXPECT_EQ(e->Sayfa()->OgeMetni(u"paketYukleme"_s), u"Paket Yükleme"_s);
    EXPECT_EQ(e->GonderilecekDosyaAdi(), klasor.filePath(u"paket.zip"_s));
    ASSERT_EQ(Portal.Girisler.size(), 1);
    EXPECT_TRUE(Portal.Girisler.first().contains("&username=muhasebeci&password2=mp&password1=ms"));
    EXPECT_EQ(OrtakParametreler().EBeyanKullanici, kKullanici);
    EXPECT_EQ(OrtakParametreler().EBeyanParola, kParola);
}

TEST_F(PortalProgrami, ArchiveFolderCommandWantsAFirm)
{
    ASSERT_TRUE(Firma.GercekKod.trimmed().isEmpty());
    QAction *a = aksiyon("actArsivKlasorunuAc");
    ASSERT_TRUE(a && a->isEnabled());
    m().AksiyonTetiklendi(a);
    EXPECT_EQ(program->mesajlar, QStringList{u"Arşiv klasörü için öncelikle firma seçiniz."_s});
}
