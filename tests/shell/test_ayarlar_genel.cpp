#include "records/kodlar/KodluListeDosyalari.h"
#include "components/ribbon/Ribbon.h"
#include "shell/GenelAyarlar.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

QString dosyaMetni(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void dosyaYaz(const QString &yol, const QByteArray &icerik)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// The session settings of the earlier version in a folder of the test's own.
struct TOturumAyarlari
{
    QTemporaryDir klasor;
    TOturumAyarlari() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path()); }
    void yaz(const QString &anahtar, const QString &deger)
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, u"KORDIVAN"_s, u"Ver.4"_s)
            .setValue(u"Oturum Ayarları/"_s + anahtar, deger);
    }
};

} // namespace

// The definitions, the default and the document folders go to the file under their Turkish names in UTF-8 and come
// back in file order; the file's other sections stay.
TEST(GenelAyarlarDosyasi, TheDefinitionsAreWrittenAndReadBackInOrder)
{
    TOturumAyarlari oturum;
    QTemporaryDir d;
    const QString dosya = d.filePath(u"YerelAyarlar.Ini"_s);
    dosyaYaz(dosya, "[Başka Bölüm]\nAnahtar=Değer\n");
    TGenelAyarBilgileri b;
    b.Klasorler = {{u"Şube Ağı"_s, u"10.0.0.7:/veri/DATA"_s, u"/eski/v3"_s, false},
                   {u"Yerel Klasör"_s, u"/home/ofis/Veri"_s, QString(), true},
                   {u"Ana Sunucu"_s, u"MUHASEBE-SRV:/srv/veri"_s, QString(), false}};
    b.KisiselBelgeler = u"/home/ofis/Belgelerim"_s;
    b.OrtakBelgeler = u"/srv/Ortak Belgeler"_s;
    ASSERT_TRUE(GenelAyarlariYaz(b, dosya));

    const QString metin = dosyaMetni(dosya);
    EXPECT_TRUE(metin.contains(u"[Çalışma Klasörleri]\nŞube Ağı=10.0.0.7:/veri/DATA|/eski/v3\n"
                               "Yerel Klasör=/home/ofis/Veri|\nAna Sunucu=MUHASEBE-SRV:/srv/veri|\n"_s))
        << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"[Varsayılanlar]\nVeri Klasörü=Yerel Klasör\n"_s));
    EXPECT_TRUE(metin.contains(u"[Sistem Klasörleri]\nYerel Belgelerim Klasörü=/home/ofis/Belgelerim\n"
                               "Ortak Belgelerim Klasörü=/srv/Ortak Belgeler"_s));
    EXPECT_TRUE(metin.contains(u"[Başka Bölüm]\nAnahtar=Değer"_s));

    const TGenelAyarBilgileri okunan = GenelAyarlariOku(dosya);
    EXPECT_EQ(okunan.Klasorler, b.Klasorler);
    EXPECT_EQ(okunan.KisiselBelgeler, b.KisiselBelgeler);
    EXPECT_EQ(okunan.OrtakBelgeler, b.OrtakBelgeler);
}

// How stored values read back: without "|" the whole value is the database folder; either part may be empty.
TEST(GenelAyarlarDosyasi, StoredValuesSplitAtTheFirstBar)
{
    struct Durum
    {
        const char *Deger, *Klasor, *Klasor3x;
    };
    for (const Durum &c :
         {Durum{"/veri", "/veri", ""}, Durum{" /veri | /eski ", "/veri", "/eski"}, Durum{"|/eski", "", "/eski"},
          Durum{"|", "", ""}, Durum{"", "", ""}, Durum{"SRV:/a|b|c", "SRV:/a", "b|c"}}) {
        QString k, k3;
        CalismaKlasoruDegeriniAyir(QString::fromUtf8(c.Deger), k, k3);
        EXPECT_EQ(k, QString::fromUtf8(c.Klasor)) << c.Deger;
        EXPECT_EQ(k3, QString::fromUtf8(c.Klasor3x)) << c.Deger;
    }
}

// Without the section the earlier version's session settings give the rows; every row deleted and saved removes
// the section, so the next reading falls back to them again, or gives no row without them.
TEST(GenelAyarlarDosyasi, WithoutTheSectionTheSessionSettingsGiveTheRows)
{
    TOturumAyarlari oturum;
    QTemporaryDir d;
    const QString dosya = d.filePath(u"YerelAyarlar.Ini"_s);
    EXPECT_TRUE(GenelAyarlariOku(dosya).Klasorler.isEmpty());

    oturum.yaz(u"Yerel Yol"_s, u" /eski/yerel "_s);
    oturum.yaz(u"Ağ Yolu"_s, u"/mnt/ag"_s);
    oturum.yaz(u"Ortak Belgelerim Klasörü"_s, u"/ortak"_s);
    TGenelAyarBilgileri b = GenelAyarlariOku(dosya);
    EXPECT_EQ(b.Klasorler, (QList<TVeriKlasoruTanimi>{{u"Yerel Klasör"_s, QString(), u"/eski/yerel"_s, true},
                                                      {u"Ağ Klasör"_s, QString(), u"/mnt/ag"_s, false}}));
    EXPECT_EQ(b.OrtakBelgeler, u"/ortak"_s);

    b.Klasorler.clear();
    ASSERT_TRUE(GenelAyarlariYaz(b, dosya));
    EXPECT_FALSE(dosyaMetni(dosya).contains(u"Çalışma Klasörleri"_s));
    EXPECT_EQ(GenelAyarlariOku(dosya).Klasorler.size(), 2);
}

// A definition of each kind: what the dialog's fields build reads back as that kind, and what cannot be used is
// refused with its message.
TEST(VeriKlasoruTanimi, EachKindIsCheckedAndReadsBackAsItself)
{
    struct Durum
    {
        const char *Ad;
        int Tur;
        const char *Bilgisayar;
        QStringList Ip;
        const char *Yol;
        const char *Hata; // empty: accepted
    };
    const QStringList ip{u"10"_s, u"0"_s, u"0"_s, u"7"_s};
    const Durum durumlar[] = {
        {"Yerel", 0, "", {}, "/home/ofis/Veri", ""},
        {"Sunucu IP", 1, "", ip, "D:\\VERI", ""},
        {"Sunucu IP", 1, "", {"255", "255", "0", "1"}, "/veri", ""},
        {"Sunucu Adı", 2, "MUHASEBE-SRV", {}, "/srv/veri", ""},
        {"Kötü IP",
         1,
         "",
         {"10", "0", "0", "256"},
         "/veri",
         "IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."},
        {"Kötü IP",
         1,
         "",
         {"10", "a", "0", "1"},
         "/veri",
         "IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."},
        {"Kötü IP",
         1,
         "",
         {"10", "", "0", "1"},
         "/veri",
         "IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."},
        {"Kötü IP",
         1,
         "",
         {"10", "-1", "0", "1"},
         "/veri",
         "IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."},
        {"", 0, "", {}, "/veri", "Veri klasörü kısa adı boş bırakılamaz."},
        {"a=b", 0, "", {}, "/veri", "Veri klasörü kısa adı \"=\" içeremez, \"[\" veya \";\" ile başlayamaz."},
        {"Boş", 0, "", {}, "  ", "Veri klasörü boş bırakılamaz."},
        {"Adsız", 2, "", {}, "/veri", "Bilgisayar adı boş bırakılamaz."},
        {"Boşluklu",
         2,
         "ANA SUNUCU",
         {},
         "/veri",
         "Bilgisayar adı yalnızca harf, rakam, \".\", \"-\" ve \"_\" içerebilir."},
        {"Yerel ama",
         0,
         "",
         {},
         "sunucu:/veri",
         "Yerel veri klasörünün yolu \":\" içeremez; sunucudaki bir klasör için uzak bağlantıyı seçiniz."},
    };
    for (const Durum &c : durumlar) {
        SCOPED_TRACE(std::string(c.Ad) + " " + c.Yol);
        const QString bilgisayar = QString::fromUtf8(c.Bilgisayar), yol = QString::fromUtf8(c.Yol);
        EXPECT_EQ(VeriKlasoruTanimiHatasi(QString::fromUtf8(c.Ad), c.Tur, bilgisayar, c.Ip, yol),
                  QString::fromUtf8(c.Hata));
        if (*c.Hata)
            continue;
        TKlasorOzellikleri o;
        VeriKlasoruTanimiAyristir(VeriKlasoruBirlestir(c.Tur, bilgisayar, c.Ip, yol), o);
        EXPECT_EQ(o.BaglantiTuru, c.Tur);
        EXPECT_EQ(o.Yol, yol);
        EXPECT_EQ(o.BilgisayarAdi, bilgisayar);
        EXPECT_EQ(o.Ip, c.Ip.join(u'.'));
    }
}

// The definition dialog opens a stored definition on its kind and boxes; "Tamam" with a bad address box keeps
// the dialog open with its message, and a corrected one confirms.
TEST(VeriKlasoruTanimi, TheDialogReopensADefinitionAndRefusesABadAddress)
{
    QStringList mesajlar;
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        mesajlar << f.Metin->text();
        return dgTamam;
    });
    TVeriKlasoruTanimi_Sanal d;
    QStringList gorulen;
    ModalYanitlayiciAta([&](QDialog &) {
        gorulen = {QString::number(d.BaglantiTuru()),
                   d.aIp[0]->text(),
                   d.aIp[1]->text(),
                   d.aIp[2]->text(),
                   d.aIp[3]->text(),
                   d.aKlasor->text(),
                   d.aKlasor3x->text()};
        d.aIp[3]->setText(u"256"_s);
        d.btnTamam->click();
        EXPECT_EQ(d.result(), QDialog::Rejected);
        d.aIp[3]->setText(u"8"_s);
        d.btnTamam->click();
        return d.result();
    });
    const TVeriKlasoruResult r = d.Execute(u"Şube"_s, u"10.0.0.7:D:\\VERI"_s, u"/eski"_s);
    ModalYanitlayiciAta(nullptr);
    MesajYanitlayiciAta(nullptr);
    EXPECT_EQ(gorulen, (QStringList{u"1"_s, u"10"_s, u"0"_s, u"0"_s, u"7"_s, u"D:\\VERI"_s, u"/eski"_s}));
    EXPECT_EQ(mesajlar, QStringList{u"IP adresinin her bölümü 0 ile 255 arasında bir sayı olmalıdır."_s});
    ASSERT_TRUE(r.Result);
    EXPECT_EQ(r.KlasorAdi, u"Şube"_s);
    EXPECT_EQ(r.Klasor, u"10.0.0.8:D:\\VERI"_s);
    EXPECT_EQ(r.Klasor3x, u"/eski"_s);

    // a computer name reopens on kind 2, a bare path on kind 0; switching the kind empties the other fields
    ModalYanitlayiciAta([&](QDialog &) {
        gorulen = {QString::number(d.BaglantiTuru()), d.aBilgisayarAdi->text(), d.aKlasor->text()};
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(d.Execute(u"Ad"_s, u"SRV:/veri"_s, QString()).Result);
    EXPECT_EQ(gorulen, (QStringList{u"2"_s, u"SRV"_s, u"/veri"_s}));
    d.rbTur[0]->click();
    EXPECT_TRUE(d.aBilgisayarAdi->text().isEmpty());
    EXPECT_EQ(d.BaglantiTuru(), 0);
    d.Execute(u"Ad"_s, u"/home/veri"_s, QString());
    ModalYanitlayiciAta(nullptr);
    EXPECT_EQ(gorulen, (QStringList{u"0"_s, QString(), u"/home/veri"_s}));
}

namespace {

// The file in a folder of the test's own: the configuration folder of the test mode is every test program's.
class GenelAyarlarKomutu : public TGirisliProgramTesti
{
protected:
    QTemporaryDir klasor;
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        YerelAyarlarDosyasiAta(klasor.filePath(u"YerelAyarlar.Ini"_s));
    }
    void TearDown() override
    {
        YerelAyarlarDosyasiAta(QString());
        TGirisliProgramTesti::TearDown();
    }
};

} // namespace

// In the real program "Genel Ayarlar" of the ribbon opens the dialog: a definition added and made the default, a
// name already used refused, "Sil" asked first; "Tamam" writes the file and sets the document folders, "İptal"
// writes nothing.
TEST_F(GenelAyarlarKomutu, TheRibbonCommandEditsAndSavesTheDefinitions)
{
    QAction *komut = aksiyon("actGenelAyarlar");
    ASSERT_NE(komut, nullptr);
    EXPECT_EQ(komut->text(), u"Genel Ayarlar"_s);
    EXPECT_TRUE(komut->isEnabled());
    TRibbonGrubu *grup = m().dxRibbon1->Grup(u"barAnaSayfa"_s);
    ASSERT_NE(grup, nullptr);
    EXPECT_NE(grup->Dugme(komut), nullptr);

    int adim = 0;
    QStringList satirlar;
    // words typed start with a capital while this test runs
    const auto eskiHarfTipi = qScopeGuard([&m = m(), eski = m().KlavyeHarfTipi] { m.KlavyeHarfTipi = eski; });
    m().KlavyeHarfTipi = 1;
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->ModalCevabi = [&](QDialog &d) {
        if (auto *t = qobject_cast<TVeriKlasoruTanimi_Sanal *>(&d)) {
            t->aKlasorAdi->setText(adim == 0 ? u"Ofis Sunucusu"_s : u"ofis sunucusu"_s);
            t->rbTur[1]->click();
            const char *ip[] = {"192", "168", "1", "20"};
            for (int i = 0; i < 4; ++i)
                t->aIp[i]->setText(QString::fromLatin1(ip[i]));
            // typed, a folder keeps its letters whatever the keyboard's capital-letter mode
            t->show();
            QApplication::setActiveWindow(t);
            t->aKlasor->setFocus();
            QTest::keyClicks(t->aKlasor, u"/srv/pelorin"_s);
            EXPECT_EQ(t->aKlasor->text(), u"/srv/pelorin"_s);
            t->btnTamam->click();
            return t->result();
        }
        auto *g = qobject_cast<TGenelAyarlar *>(&d);
        if (!g)
            return int(QDialog::Rejected);
        EXPECT_TRUE(g->lblBos->isVisibleTo(g));
        EXPECT_FALSE(g->btnDuzenle->isEnabled());
        g->btnEkle->click();
        g->btnVarsayilan->click();
        // the same name in another case is refused: the file keys compare without case
        adim = 1;
        g->btnEkle->click();
        for (int i = 0; i < g->Liste->topLevelItemCount(); ++i)
            satirlar << g->Liste->topLevelItem(i)->text(0) + u'/' + g->Liste->topLevelItem(i)->text(1);
        g->aKisiselBelgeler->setText(u"/home/ofis/Belgeler"_s);
        g->btnTamam->click();
        return g->result();
    };
    m().AksiyonTetiklendi(komut);
    EXPECT_EQ(satirlar, QStringList{u"Varsayılan/Ofis Sunucusu"_s});
    EXPECT_TRUE(
        program->mesajlar.contains(u"Bu kısa adla tanımlı başka bir veri klasörü var; farklı bir ad veriniz."_s))
        << mesajlar().toStdString();
    const TGenelAyarBilgileri b = GenelAyarlariOku();
    EXPECT_EQ(b.Klasorler,
              (QList<TVeriKlasoruTanimi>{{u"Ofis Sunucusu"_s, u"192.168.1.20:/srv/pelorin"_s, QString(), true}}));
    EXPECT_EQ(KisiselBelgelerimKlasoru, u"/home/ofis/Belgeler/"_s);

    // "Sil" after its question, then "İptal": the file keeps the row
    program->mesajlar.clear();
    program->ModalCevabi = [&](QDialog &d) {
        auto *g = qobject_cast<TGenelAyarlar *>(&d);
        if (!g)
            return int(QDialog::Rejected);
        EXPECT_EQ(g->Liste->topLevelItemCount(), 1);
        g->btnSil->click();
        EXPECT_EQ(g->Liste->topLevelItemCount(), 0);
        g->btnIptal->click();
        return g->result();
    };
    m().AksiyonTetiklendi(komut);
    EXPECT_EQ(program->mesajlar, QStringList{u"Seçtiğiniz klasör tanımı silinecektir, onaylıyor musunuz ?"_s});
    EXPECT_EQ(GenelAyarlariOku().Klasorler.size(), 1);
}

// The login's working locations are the definitions with a database folder, each with its picture (local or
// server); without a last location the default one is chosen.
TEST(GenelAyarlarGiris, TheLoginListsTheDefinitions)
{
    QTemporaryDir ayarlar, klasor;
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    YerelAyarlarDosyasiAta(klasor.filePath(u"YerelAyarlar.Ini"_s));
    TGenelAyarBilgileri b;
    b.Klasorler = {{u"Eski Sürüm"_s, QString(), u"/eski"_s, false},
                   {u"Ofis"_s, klasor.filePath(u"veri"_s), QString(), true},
                   {u"Sunucu"_s, u"127.0.0.1:/srv/veri"_s, QString(), false}};
    ASSERT_TRUE(GenelAyarlariYaz(b));
    MesajYanitlayiciAta([](TMesajFormu_Sanal &) { return dgTamam; });
    ModalYanitlayiciAta([](QDialog &) { return int(QDialog::Rejected); });
    UygulamayiHazirla();
    std::unique_ptr<TMerkez> merkez(ProgramiBaslat());
    TSplash *giris = merkez->findChild<TSplash *>();
    ASSERT_NE(giris, nullptr);
    QStringList konumlar;
    for (int i = 0; i < giris->cKonumlar->count(); ++i)
        konumlar << giris->cKonumlar->itemText(i) + u'=' + giris->cKonumlar->itemData(i).toString();
    EXPECT_EQ(konumlar, (QStringList{u"Yerel Disk Üzerinde Çalış="_s + VarsayilanVeriKlasoru(),
                                     u"Ofis="_s + klasor.filePath(u"veri"_s), u"Sunucu=127.0.0.1:/srv/veri"_s}));
    EXPECT_EQ(giris->cKonumlar->currentText(), u"Ofis"_s);
    merkez.reset();
    MesajYanitlayiciAta(nullptr);
    ModalYanitlayiciAta(nullptr);
    YerelAyarlarDosyasiAta(QString());
}
