#include "common/Cevirmeler_Dosya.h"
#include "common/Servisler.h"
#include "shell/SurumKontrol.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/TestSunucu.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

QStringList ozet(const QList<TSonDegisiklikBilgisi> &liste)
{
    QStringList l;
    for (const TSonDegisiklikBilgisi &b : liste)
        l << b.fVersiyon + u'|' + b.fVersiyonTarihi.toString(u"dd.MM.yyyy"_s) + u'|' + b.fSatirlar.join(u'#');
    return l;
}

const QString kBaglantiYok =
    u"İnternet bağlantısı kurulamıyor. Lütfen internet bağlantınızı kontrol edip, antivirüs yazılımı ve güvenlik "
    "duvarlarınızın bu uygulamayı kısıtlamadığına emin olunuz."_s;

} // namespace

TEST(SurumKontrolu, VersionNumbersCompareByTheirParts)
{
    // 004 019 00000 00009
    EXPECT_EQ(VersiyonSayisi(4, 19, 0, 9), 40190000000009LL);
    EXPECT_LT(VersiyonSayisi(4, 19, 0, 99999), VersiyonSayisi(4, 19, 1, 0));
    EXPECT_EQ(VersiyonMetniSayisi(u"4.19.12"_s), VersiyonSayisi(4, 19, 0, 12));
    EXPECT_EQ(VersiyonMetniSayisi(u"4..20"_s), VersiyonSayisi(4, 20, 0, 0));
    EXPECT_EQ(VersiyonMetniSayisi(QString()), 0);
    EXPECT_GT(VersiyonMetniSayisi(u"4.20.1"_s), VersiyonMetniSayisi(u"4.19.99"_s));
    QDate t;
    EXPECT_TRUE(VersiyonTarihiCevir(u"05.03.2024"_s, t));
    EXPECT_EQ(t, QDate(2024, 3, 5));
    EXPECT_TRUE(VersiyonTarihiCevir(u"2024"_s, t));
    EXPECT_TRUE(t.isNull());
    EXPECT_FALSE(VersiyonTarihiCevir(u"31.02.2024"_s, t));
}

// The page's markers: entries newest first down to the running version, the date in the first parentheses after
// the number, the change lines of each entry's own stretch.
TEST(SurumKontrolu, ThePageIsReadDownToTheRunningVersion)
{
    struct Durum
    {
        const char *Ad;
        const char *Sayfa;
        QStringList Beklenen;
    };
    const qint64 calisan = VersiyonSayisi(4, 19, 0, 9);
    const Durum durumlar[] = {
        {"newest first, stopping below the running one",
         "<h2>Versiyon.4.20.1 (05.03.2024)</h2><satir>Yeni\r\nsatır</satir><satir>İkinci</satir>"
         "<h2>VERSIYON.4.19.12 (01.02.2024)</h2><satir>Düzeltme</satir>"
         "<h2>versiyon.4.19.9 (10.01.2024)</h2>"
         "<h2>versiyon.4.19.8 (01.01.2024)</h2><satir>Eski</satir>",
         {"4.20.1|05.03.2024|Yeni satır#İkinci", "4.19.12|01.02.2024|Düzeltme", "4.19.9|10.01.2024|"}},
        {"only the running one", "versiyon.4.19.9 (10.01.2024)<satir>Bu</satir>", {"4.19.9|10.01.2024|Bu"}},
        {"an older one only", "versiyon.4.19.8 (10.01.2024)<satir>Eski</satir>", {}},
        {"the Turkish dotted capital is no marker", "VERSİYON.4.20.1 (05.03.2024)", {}},
        {"the date further on the page",
         "versiyon.4.20.1 <b>yeni</b> ... (07.04.2024) <satir>a</satir>",
         {"4.20.1|07.04.2024|a"}},
        {"no parentheses anywhere: no date, lines still count", "versiyon.4.20.1 <satir>a</satir>", {"4.20.1||a"}},
        {"a line without a closing tag adds nothing",
         "versiyon.4.20.1 (05.03.2024) <satir>yarım",
         {"4.20.1|05.03.2024|"}},
        {"an impossible date ends the list at its entry",
         "versiyon.4.20.2 (31.02.2024)<satir>x</satir> versiyon.4.20.1 (01.03.2024)",
         {"4.20.2||"}},
    };
    for (const Durum &c : durumlar)
        EXPECT_EQ(ozet(GuncellemeSayfasiniAyristir(QString::fromUtf8(c.Sayfa), calisan)), c.Beklenen) << c.Ad;
}

namespace {

// The running program is 4.0 build 0: pages with newer, the same and older versions on the local test server.
class SurumGuncelleme : public TGirisliProgramTesti
{
protected:
    TTestSunucu sunucu;
    QString fOncekiSunucu;

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(sunucu.Baslat());
        fOncekiSunucu = GuncellemeSunucusu();
        GuncellemeSunucusuAta(sunucu.Adres());
        OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
    }
    void TearDown() override
    {
        GuncellemeSunucusuAta(fOncekiSunucu);
        SonDegisiklikListesi.Clear();
        if (m().Timer_VersiyonBilgisi)
            m().Timer_VersiyonBilgisi->stop();
        TGirisliProgramTesti::TearDown();
    }
    void sayfa(const QByteArray &govde)
    {
        sunucu.Ekle("GET", "/destek/guncellemeler/pelorin4.html", TTestYaniti::Metin(200, govde, "text/html"));
    }
    // The start-up check, waited for to its end.
    void baslangicKontrolu()
    {
        QThread *is = SurumKontroluBaslat(&m());
        ASSERT_NE(is, nullptr);
        QSignalSpy bitti(is, &QThread::finished);
        ASSERT_TRUE(bitti.wait(30000));
        // the list is taken over on this thread
        QCoreApplication::processEvents();
    }
};

} // namespace

// At start-up a newer version starts the alert timer; its tick shows the newest entry. The same or an older
// version alone alerts nothing.
TEST_F(SurumGuncelleme, TheStartUpCheckAlertsOnlyANewerVersion)
{
    EXPECT_EQ(CalisanVersiyonSayisi(), VersiyonSayisi(4, 0, 0, 0));
    sayfa("versiyon.4.0.1 (05.03.2026)<satir>Yeni rapor</satir><satir>Düzeltmeler</satir>"
          "versiyon.4.0.0 (01.01.2026)<satir>İlk</satir> versiyon.3.9.5 (01.12.2025)");
    baslangicKontrolu();
    EXPECT_EQ(ozet(SonDegisiklikListesi.fOgeler),
              (QStringList{u"4.0.1|05.03.2026|Yeni rapor#Düzeltmeler"_s, u"4.0.0|01.01.2026|İlk"_s}));
    ASSERT_NE(m().Timer_VersiyonBilgisi, nullptr);
    EXPECT_TRUE(m().Timer_VersiyonBilgisi->isActive());
    SurumIkaziniGoster(&m());
    EXPECT_FALSE(m().Timer_VersiyonBilgisi->isActive());
    auto *ikaz = m().findChild<QFrame *>(u"GuncellemeIkazlari"_s);
    ASSERT_NE(ikaz, nullptr);
    EXPECT_EQ(ikaz->findChild<QLabel *>(u"lblIkazBasligi"_s)->text(),
              u"Mali Pelorin Ver.4.0.1 Çıktı ! - (05.03.2026)"_s);
    EXPECT_EQ(ikaz->findChild<QLabel *>(u"lblIkazMetni"_s)->text(), u"Yeni rapor\n\nDüzeltmeler"_s);
    ikaz->hide();
    const QByteArray ajan = sunucu.Istekler.value(0).Baslik("User-Agent");
    EXPECT_TRUE(ajan.startsWith("Mozilla/5.0")) << ajan.toStdString();

    for (const QByteArray &govde : {QByteArray("versiyon.4.0.0 (01.01.2026)<satir>İlk</satir>"),
                                    QByteArray("versiyon.3.9.5 (01.12.2025)<satir>Eski</satir>")}) {
        sunucu.YollariTemizle();
        sayfa(govde);
        baslangicKontrolu();
        EXPECT_LE(SonDegisiklikListesi.Count(), 1) << govde.toStdString();
        EXPECT_FALSE(m().Timer_VersiyonBilgisi->isActive()) << govde.toStdString();
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // without a server address nothing is checked
    GuncellemeSunucusuAta(QString());
    EXPECT_EQ(SurumKontroluBaslat(&m()), nullptr);
    EXPECT_EQ(SonDegisiklikleriAl(), skKapali);
}

// The command reads the page again; a server that does not answer (a closed port) or no connection at all says
// "İNTERNET ERİŞİMİ YOK".
TEST_F(SurumGuncelleme, WithoutAConnectionTheCommandSaysSo)
{
    TTestSunucu kapali;
    ASSERT_TRUE(kapali.Baslat());
    const QString adres = kapali.Adres();
    kapali.Durdur();
    GuncellemeSunucusuAta(adres);
    QAction *komut = aksiyon("actGenel_YazilimGuncelleme");
    ASSERT_NE(komut, nullptr);
    EXPECT_TRUE(komut->isEnabled());
    int diyaloglar = 0;
    program->ModalCevabi = [&](QDialog &) {
        ++diyaloglar;
        return int(QDialog::Rejected);
    };
    m().AksiyonTetiklendi(komut);
    EXPECT_EQ(program->mesajlar, QStringList{kBaglantiYok});
    EXPECT_EQ(diyaloglar, 0);

    program->mesajlar.clear();
    OrtakServisler().InternetBaglantisiKancasi = [] { return false; };
    EXPECT_FALSE(YazilimGuncellemeFormu()->Execute(true));
    EXPECT_EQ(program->mesajlar, QStringList{kBaglantiYok});
}

// "Güncellemeyi Başlat" downloads the newest version's package and checks it against its published SHA-256: a
// wrong digest is refused with its message and the file removed, the right one kept for the package manager.
TEST_F(SurumGuncelleme, TheDownloadedPackageIsKeptOnlyWithItsPublishedDigest)
{
    sayfa("versiyon.4.0.1 (05.03.2026)<satir>Yeni rapor</satir><paket>pelorin_4.0.1_amd64.deb</paket>"
          "versiyon.4.0.0 (01.01.2026)");
    const QByteArray paket = "PAKET-İÇERİĞİ-4.0.1";
    sunucu.Ekle("GET", "/destek/guncellemeler/pelorin_4.0.1_amd64.deb", TTestYaniti::Metin(200, paket));
    const QByteArray dogru = QCryptographicHash::hash(paket, QCryptographicHash::Sha256).toHex();
    QByteArray yayimlanan = QByteArray(64, 'a') + "  pelorin_4.0.1_amd64.deb\n";
    sunucu.Ekle("GET", "/destek/guncellemeler/pelorin_4.0.1_amd64.deb.sha256",
                [&](const TTestIstegi &) { return TTestYaniti::Metin(200, yayimlanan); });

    QStringList liste;
    QString durum, dosya;
    program->ModalCevabi = [&](QDialog &d) {
        auto *g = d.findChild<TYazilimGuncelleme_Sanal *>();
        if (!g)
            return int(QDialog::Rejected);
        liste.clear();
        for (int i = 0; i < g->Liste->topLevelItemCount(); ++i) {
            liste << g->Liste->topLevelItem(i)->text(0);
            for (int j = 0; j < g->Liste->topLevelItem(i)->childCount(); ++j)
                liste << u"  "_s + g->Liste->topLevelItem(i)->child(j)->text(0);
        }
        g->MenuDugme14->click();
        EXPECT_TRUE(g->lyGuncellemeDurumu->isVisibleTo(g));
        durum = g->lblDurum->text();
        dosya = g->IndirilenPaket;
        return int(QDialog::Rejected);
    };
    QAction *komut = aksiyon("actGenel_YazilimGuncelleme");
    ASSERT_NE(komut, nullptr);
    m().AksiyonTetiklendi(komut);
    EXPECT_EQ(liste, (QStringList{u"4.0.1 - (05.03.2026)"_s, u"  Yeni rapor"_s, u"4.0.0 - (01.01.2026)"_s}));
    const QString red = u"İndirilen güncelleme paketi yayımlanan SHA-256 özetiyle uyuşmuyor; dosya silindi. Lütfen "
                        "daha sonra tekrar deneyiniz."_s;
    EXPECT_EQ(durum, red);
    EXPECT_EQ(program->mesajlar, QStringList{red});
    EXPECT_TRUE(dosya.isEmpty());
    const QString yol =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/Guncellemeler/pelorin_4.0.1_amd64.deb"_s;
    EXPECT_FALSE(QFile::exists(yol));

    program->mesajlar.clear();
    yayimlanan = dogru + "  pelorin_4.0.1_amd64.deb\n";
    EXPECT_TRUE(YazilimGuncellemeFormu()->Execute(false));
    EXPECT_EQ(dosya, yol);
    EXPECT_TRUE(durum.startsWith(u"Güncelleme paketi indirildi ve doğrulandı: "_s)) << durum.toStdString();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), paket);
    f.close();
    QFile::remove(yol);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}
