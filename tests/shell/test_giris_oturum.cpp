#include "common/BicimAyarlari.h"
#include "common/MD5.h"
#include "common/ParolaOzeti.h"
#include "common/ProgramKlasorleri.h"
#include "components/ribbon/Ribbon.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniMesaj.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/VeriBaglantisi.h"
#include "framework/vxEditorler.h"
#include "records/referans/memData.h"
#include "shell/AnaSayfa.h"
#include "shell/Data.h"
#include "shell/Form_Giris.h"
#include "shell/Form_Kullanicilar.h"
#include "shell/Form_KullaniciveYetkiler.h"
#include "shell/Kancalar.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/Yetkiler.h"
#include "shell/konsol/VeriYonetici_Sanal.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The settings and the standard folders of these tests stay in folders of their own.
class GirisOrtami : public ::testing::Environment
{
public:
    void SetUp() override
    {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarlar.path());
    }
    QTemporaryDir ayarlar;
};
GirisOrtami *ortam = static_cast<GirisOrtami *>(::testing::AddGlobalTestEnvironment(new GirisOrtami));

const QString kYonetici = QStringLiteral("yönetici");

// The rights tree as lines: level, name, caption and editor type of every item, in order.
QStringList katalogSatirlari(const Yetki::TYetkiListesi &liste, int seviye = 0)
{
    QStringList satirlar;
    for (int i = 0; i < liste.Count(); ++i) {
        const Yetki::TYetkiOgesi *o = liste.Items(i);
        satirlar
            << QStringLiteral("%1 %2 | %3 | %4").arg(seviye).arg(o->YetkiAdi(), o->Aciklama()).arg(int(o->YetkiTipi()));
        satirlar << katalogSatirlari(o->AltOgeler(), seviye + 1);
    }
    return satirlar;
}

// A data folder as the program leaves it on first start: the whole schema and the default records, the
// administrator still without a password. Made once, copied per test.
QString sablonVeritabani()
{
    static QTemporaryDir klasor;
    static bool yapildi = false;
    if (!yapildi) {
        yapildi = true;
        TData data;
        if (!data.VeriTabaninaBaglan(klasor.path()))
            return QString();
    }
    return klasor.path() + "/DATA.FDB";
}

struct YoneticiCevabi
{
    bool kabul;
    QString parola, tekrar;
};

class GirisTesti : public ::testing::Test
{
protected:
    QTemporaryDir veri;
    std::unique_ptr<TData> data;
    QStringList basliklar, metinler;
    // answers of the administrator's password question, in order; none left: cancelled
    QList<YoneticiCevabi> yoneticiCevaplari;
    int soruSayisi = 0;

    void SetUp() override
    {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ortam->ayarlar.path());
        QSettings(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4").clear();
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            basliklar << f.windowTitle();
            metinler << f.Metin->text();
            return dgTamam;
        });
        ModalYanitlayiciAta([this](QDialog &d) {
            auto *form = qobject_cast<TYoneticiParolasiFormu *>(&d);
            if (!form)
                return int(QDialog::Rejected);
            ++soruSayisi;
            if (yoneticiCevaplari.isEmpty())
                return int(QDialog::Rejected);
            const YoneticiCevabi c = yoneticiCevaplari.takeFirst();
            form->edParola->setText(c.parola);
            form->edParolaTekrar->setText(c.tekrar);
            return int(c.kabul ? QDialog::Accepted : QDialog::Rejected);
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        OturumAcik = false;
        GirisTamamlandi = false;
        AcilisTamamlandi = false;
        AktifKullanici.Temizle();
        SonCalisilan = TSonCalisilanBilgisi();
        Yetki::GlobalYetkiler.reset();
        Yetki::KullanilabilirModuller = 0;
        data.reset();
    }

    // The test's data folder holding a copy of the first-start database.
    void hazirVeritabani()
    {
        const QString sablon = sablonVeritabani();
        ASSERT_FALSE(sablon.isEmpty()) << "the first-start database could not be made";
        ASSERT_TRUE(QFile::copy(sablon, veri.path() + "/DATA.FDB"));
        QFile::setPermissions(veri.path() + "/DATA.FDB", QFile::ReadOwner | QFile::WriteOwner);
        data = std::make_unique<TData>();
        ASSERT_TRUE(data->VeriTabaninaBaglan(veri.path()));
    }
    void calistir(const QString &sql)
    {
        TSorgu s(&data->dbData, data->taUpdate());
        s.SetSQL(sql);
        s.ExecQuery();
        data->taUpdate()->CommitRetaining();
    }
    QVariant tek(const QString &sql)
    {
        TSorgu s(&data->dbData, data->taReadOnly());
        s.SetSQL(sql);
        s.ExecQuery();
        return s.Eof() ? QVariant() : s.Value(0);
    }
    void kullaniciEkle(const QString &kod, const QString &parolaOzeti, const QString &grup = QString())
    {
        calistir(QStringLiteral("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI, PAROLA, YEKI_GRUBU) "
                                "VALUES ('%1', 'Ad %1', '%2', '%3')")
                     .arg(kod, parolaOzeti, grup));
    }
    void yetkiEkle(const QString &grup, const QString &kod, const QString &deger)
    {
        calistir(QStringLiteral("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER) VALUES "
                                "('%1', '%2', '%3')")
                     .arg(grup, kod, deger));
    }
    // A login form on the test's data folder.
    QPointer<TSplash> girisFormu()
    {
        QPointer<TSplash> f = new TSplash();
        f->cKonumlar->setCurrentIndex(f->KonumEkle("Deneme", veri.path(), 0));
        return f;
    }
    void sil(QPointer<TSplash> &f)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete f.data();
    }
    // One press of "Giriş" on a fresh login form; the captions shown stay in basliklar.
    TSplash::TGirisSonucu girisDene(const QString &kullanici, const QString &parola)
    {
        basliklar.clear();
        metinler.clear();
        QPointer<TSplash> f = girisFormu();
        f->Edit1->setText(kullanici);
        f->Edit2_NM->setText(parola);
        f->btnGirisClick();
        const TSplash::TGirisSonucu sonuc = f ? f->GirisSonucu : TSplash::gsBasarili;
        sil(f);
        OturumAcik = false;
        return sonuc;
    }
};

// The user dialog as the users screen opens it: a new record (null key) or the user of the key.
void KullaniciDetayiniAc(TKullaniciDetay_Sanal &d, const QVariant &anahtar)
{
    if (anahtar.isNull()) {
        ASSERT_TRUE(d.Veri->Yeni());
    } else {
        d.Veri->AnahtarDegeri = anahtar;
        ASSERT_TRUE(d.Veri->Ac());
    }
    d.EkraniHazirla();
}

} // namespace

// First start in an empty folder: the database is created with its default records, and the administrator,
// who has no password yet, is asked for one until two equal, non-empty entries are given.
TEST_F(GirisTesti, FirstStartCreatesTheDatabaseAndAsksForTheAdministratorPassword)
{
    data = std::make_unique<TData>();
    QPointer<TSplash> f = girisFormu();
    yoneticiCevaplari = {{true, "abc", "abd"}, {true, "", ""}, {true, "Gizli 1", "Gizli 1"}};
    ASSERT_TRUE(f->VeritabaniniHazirla());
    EXPECT_TRUE(QFile::exists(veri.path() + "/DATA.FDB"));
    EXPECT_EQ(soruSayisi, 3);
    EXPECT_EQ(metinler, (QStringList{"Girdiğiniz parolalar birbirini tutmuyor.", "Parola boş olamaz."}));
    ASSERT_TRUE(Data && Data->dbData.Connected());
    {
        TSorgu s(&Data->dbData, Data->taReadOnly());
        s.SetSQL("SELECT PAROLA, ADI_SOYADI FROM YON_KULLANICILAR WHERE KULLANICI_KODU = :K");
        s.ParamByName("K").SetValue(kYonetici);
        s.ExecQuery();
        ASSERT_FALSE(s.Eof());
        EXPECT_TRUE(ParolaDogrula("Gizli 1", s.Value(0).toString())) << s.Value(0).toString().toStdString();
        EXPECT_FALSE(EskiParolaOzetiMi(s.Value(0).toString()));
        EXPECT_EQ(s.Value(1).toString(), "Yönetici");
        s.Close();
        s.SetSQL("SELECT COUNT(*) FROM YON_KULLANICI_GRUPLARI WHERE GRUP_ADI = 'Yöneticiler'");
        s.ExecQuery();
        EXPECT_EQ(s.Value(0).toInt(), 1);
        s.Close();
        s.SetSQL("SELECT COUNT(*) FROM YON_REF_NO");
        s.ExecQuery();
        EXPECT_EQ(s.Value(0).toInt(), 1);
    }
    // asked no more once a password is set
    EXPECT_TRUE(f->VeritabaniniHazirla());
    EXPECT_EQ(soruSayisi, 3);

    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setText("Gizli 1");
    f->btnGirisClick();
    EXPECT_EQ(f ? f->GirisSonucu : TSplash::gsBasarili, TSplash::gsBasarili);
    EXPECT_TRUE(OturumAcik);
    EXPECT_EQ(AktifKullanici.KullaniciKodu, kYonetici);
    EXPECT_EQ(AktifKullanici.VeriTabani, veri.path() + "/DATA.FDB");
    EXPECT_TRUE(basliklar.filter("OTURUM").isEmpty()) << basliklar.join(", ").toStdString();
    sil(f);
}

// Cancelling the question leaves the administrator locked: no typed password opens the account, and no password
// is built into the program.
TEST_F(GirisTesti, ACancelledPasswordQuestionKeepsTheAdministratorLocked)
{
    hazirVeritabani();
    QPointer<TSplash> f = girisFormu();
    f->Edit1->setText(kYonetici);
    for (const QString &parola : {QString(), QStringLiteral("yönetici"), QStringLiteral("admin")}) {
        basliklar.clear();
        f->setEnabled(true);
        f->Edit2_NM->setText(parola);
        f->btnGirisClick();
        EXPECT_EQ(f->GirisSonucu, TSplash::gsGecersizKullanici) << parola.toStdString();
        EXPECT_EQ(basliklar, QStringList{"OTURUM AÇILAMADI"});
        EXPECT_FALSE(OturumAcik);
    }
    EXPECT_EQ(soruSayisi, 3);
    EXPECT_TRUE(tek("SELECT PAROLA FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'yönetici'").toString().isEmpty());
    sil(f);
}

// What a press of "Giriş" leads to: the user field trimmed, the password compared as typed with its exact
// lower-case digest, and a user whose rights leave no module refused.
TEST_F(GirisTesti, TheUserCheckDecidesTheLogin)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    // a group without rows of its own: every right at its default
    kullaniciEkle("5", MetninMD5Ozeti("beş "), "TAM");
    kullaniciEkle("Ali", MetninMD5Ozeti("p"), "TAM");
    kullaniciEkle("buyuk", MetninMD5Ozeti("p").toUpper(), "TAM");
    kullaniciEkle("kisitli", MetninMD5Ozeti("p"), "KISITLI");
    kullaniciEkle("muhasebe", MetninMD5Ozeti("p"), "MUHASEBE");
    kullaniciEkle("grupsuz", MetninMD5Ozeti("p"));
    // the add-on modules without a right of their own stay usable, yet alone they let nobody in
    for (const char *modul : {"Bur", "Muh", "Isl", "Yaz", "Sab", "Per", "Ofs", "Bey", "Rap", "Mik", "Ihr", "Mta"})
        yetkiEkle("KISITLI", modul, "00000");
    yetkiEkle("MUHASEBE", "Per", "00000");

    struct Durum
    {
        const char *kullanici, *parola;
        TSplash::TGirisSonucu sonuc;
        const char *baslik;
    };
    const Durum durumlar[] = {
        {"yönetici", "gizli", TSplash::gsBasarili, nullptr},
        {"  yönetici ", "gizli", TSplash::gsBasarili, nullptr},
        {" 5 ", "beş ", TSplash::gsBasarili, nullptr},
        {"muhasebe", "p", TSplash::gsBasarili, nullptr},
        // the user code in any letter case, Turkish folding: "İ" is "i", "I" is "ı"
        {"Yönetici", "gizli", TSplash::gsBasarili, nullptr},
        {"YÖNETİCİ", "gizli", TSplash::gsBasarili, nullptr},
        {"ali", "p", TSplash::gsBasarili, nullptr},
        {"ALİ", "p", TSplash::gsBasarili, nullptr},
        {"ALI", "p", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"MUHASEBE", "P", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"yönetici", "Gizli", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"yönetici", "gizli ", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"5", "beş", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"buyuk", "p", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"yok", "p", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"", "", TSplash::gsGecersizKullanici, "OTURUM AÇILAMADI"},
        {"kisitli", "p", TSplash::gsYetkisiz, "YETKİSİZ KULLANICI"},
        // no rights group: no right at all
        {"grupsuz", "p", TSplash::gsYetkisiz, "YETKİSİZ KULLANICI"},
    };
    for (const Durum &d : durumlar) {
        const std::string ad = std::string(d.kullanici) + "/" + d.parola;
        basliklar.clear();
        metinler.clear();
        QPointer<TSplash> f = girisFormu();
        f->Edit1->setText(QString::fromUtf8(d.kullanici));
        f->Edit2_NM->setText(QString::fromUtf8(d.parola));
        f->btnGirisClick();
        ASSERT_TRUE(f) << ad;
        EXPECT_EQ(f->GirisSonucu, d.sonuc) << ad;
        EXPECT_EQ(OturumAcik, d.sonuc == TSplash::gsBasarili) << ad;
        EXPECT_EQ(basliklar, d.baslik ? QStringList{QString::fromUtf8(d.baslik)} : QStringList()) << ad;
        if (d.sonuc == TSplash::gsYetkisiz) {
            EXPECT_EQ(metinler, QStringList{"Üzgünüm, bu programı kullanmak üzere yetkilendirilmemişsiniz."});
        }
        if (d.sonuc == TSplash::gsGecersizKullanici) {
            EXPECT_EQ(metinler, QStringList{"Üzgünüm, kullanıcı kodunuz veya parolanız geçersiz olduğundan giriş "
                                            "izni veremiyorum."});
        }
        if (d.sonuc == TSplash::gsBasarili) {
            // the user's rights group is in the rights tree
            ASSERT_TRUE(Yetki::GlobalYetkiler);
            const Yetki::TYetkiOgesi *per = Yetki::GlobalYetkiler->YetkiBul("Per");
            ASSERT_NE(per, nullptr);
            EXPECT_EQ(per->DegerAtandi(), QString::fromUtf8(d.kullanici) == "muhasebe") << ad;
            EXPECT_EQ(Yetki::ModulKullanilabilir(49), QString::fromUtf8(d.kullanici) != "muhasebe") << ad;
            // the logged-in user is the stored one, whatever was typed
            EXPECT_TRUE(QStringList({"yönetici", "5", "muhasebe", "Ali"}).contains(AktifKullanici.KullaniciKodu))
                << ad << " " << AktifKullanici.KullaniciKodu.toStdString();
        }
        sil(f);
        OturumAcik = false;
    }
}

// A user saved by the user dialog: the code as the keyboard's letter-case mode made it while it was typed, no
// rights group until the administrator gives one. Without a group the login refuses the user as unauthorised;
// with one the user logs in by the code as typed; the administrator keeps every right.
TEST_F(GirisTesti, ANewUserWithoutARightsGroupIsRefusedUntilGivenOne)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    calistir("INSERT INTO YON_YETKI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('MUHASEBE', 'Defter')");
    const QString grupsuz = "\"Ali\" kullanıcısına bir yetki grubu verilmedi. Kullanıcı, kendisine bir yetki grubu "
                            "verilene kadar programa giriş yapamaz.";
    {
        // the main window's key handling with capital first letters, the setting's default: a code keeps the letters
        // as typed
        TMerkez m;
        m.KlavyeHarfTipi = 1;
        TKullaniciDetay_Sanal d;
        KullaniciDetayiniAc(d, QVariant());
        auto *kod = d.findChild<TvxTextEdit *>("edKullaniciKodu");
        auto *grup = d.findChild<TvxImageComboBox *>("cbYetkiGrubu");
        ASSERT_TRUE(kod && grup);
        EXPECT_EQ(grup->currentText(), "Yetki Grubu Yok");
        EXPECT_TRUE(grup->EditValue().toString().isEmpty());
        d.show();
        d.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        kod->setFocus();
        QTest::keyClicks(kod, "Ali");
        EXPECT_EQ(kod->text(), "Ali");
        kod->clear();
        QTest::keyClicks(kod, "ali");
        EXPECT_EQ(kod->text(), "ali");
        kod->setText("Ali");
        d.findChild<TvxTextEdit *>("edAdiSoyadi")->setText("Ali Veli");
        d.findChild<QLineEdit *>("edParola")->setText("p");
        ASSERT_TRUE(d.Tamam()) << metinler.join('|').toStdString();
        EXPECT_EQ(metinler, QStringList{grupsuz});
        EXPECT_EQ(basliklar, QStringList{"YETKİ GRUBU YOK"});
    }
    EXPECT_EQ(tek("SELECT KULLANICI_KODU FROM YON_KULLANICILAR WHERE ADI_SOYADI = 'Ali Veli'").toString(), "Ali");
    EXPECT_EQ(tek("SELECT COALESCE(YEKI_GRUBU, '') FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'Ali'").toString(), "");

    EXPECT_EQ(girisDene("ali", "p"), TSplash::gsYetkisiz);
    EXPECT_EQ(basliklar, QStringList{"YETKİSİZ KULLANICI"});

    // another user whose code differs from it only in letter case would be the same login
    {
        basliklar.clear();
        metinler.clear();
        TKullaniciDetay_Sanal d;
        KullaniciDetayiniAc(d, QVariant());
        d.findChild<TvxTextEdit *>("edKullaniciKodu")->setText("ALİ");
        d.findChild<TvxTextEdit *>("edAdiSoyadi")->setText("Ali Başka");
        d.findChild<QLineEdit *>("edParola")->setText("q");
        d.findChild<TvxImageComboBox *>("cbYetkiGrubu")->setEditValue("MUHASEBE");
        EXPECT_FALSE(d.Tamam());
        EXPECT_EQ(metinler, QStringList{"\"ALİ\" kullanıcı kodu, kayıtlı \"Ali\" kullanıcı kodundan yalnızca "
                                        "büyük/küçük harfle ayrılıyor. Lütfen başka bir kullanıcı kodu verin."});
    }
    EXPECT_EQ(tek("SELECT COUNT(*) FROM YON_KULLANICILAR WHERE ADI_SOYADI = 'Ali Başka'").toInt(), 0);

    // given a group, the dialog says nothing and the user logs in
    {
        basliklar.clear();
        metinler.clear();
        TKullaniciDetay_Sanal d;
        KullaniciDetayiniAc(d, "Ali");
        auto *grup = d.findChild<TvxImageComboBox *>("cbYetkiGrubu");
        EXPECT_EQ(grup->currentText(), "Yetki Grubu Yok");
        grup->setEditValue("MUHASEBE");
        ASSERT_TRUE(d.Tamam());
        EXPECT_TRUE(metinler.isEmpty()) << metinler.join('|').toStdString();
    }
    EXPECT_EQ(girisDene("ali", "p"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    EXPECT_EQ(AktifKullanici.YetkiGrupKodu, "MUHASEBE");
    // the administrator has no group, and every right
    EXPECT_EQ(girisDene("yönetici", "gizli"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    EXPECT_TRUE(Yetki::YetkiliModulVar());
    {
        TKullaniciDetay_Sanal d;
        KullaniciDetayiniAc(d, kYonetici);
        EXPECT_EQ(d.findChild<TvxImageComboBox *>("cbYetkiGrubu")->currentText(), "Yönetici Yetkisi");
    }
}

// A password the user dialog stores is salted: two users of one password store different values, and each logs
// in with it. A user of an older database, stored as the unsalted MD5 digest, logs in with the same password once
// and is stored salted from then on; a wrong password lets nobody in, in either form, and changes nothing.
TEST_F(GirisTesti, PasswordsAreStoredSaltedAndAnOlderDigestIsReplacedAtTheFirstLogin)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    calistir("INSERT INTO YON_YETKI_GRUPLARI (GRUP_ADI, ACIKLAMA) VALUES ('TAM', 'Tam')");
    const auto parola = [this](const char *kod) {
        return tek(QStringLiteral("SELECT PAROLA FROM YON_KULLANICILAR WHERE KULLANICI_KODU = '%1'")
                       .arg(QString::fromUtf8(kod)))
            .toString();
    };
    for (const char *kod : {"ayse", "fatma"}) {
        TKullaniciDetay_Sanal d;
        KullaniciDetayiniAc(d, QVariant());
        d.findChild<TvxTextEdit *>("edKullaniciKodu")->setText(QString::fromUtf8(kod));
        d.findChild<TvxTextEdit *>("edAdiSoyadi")->setText("Ad");
        d.findChild<QLineEdit *>("edParola")->setText("Ortak Parola");
        d.findChild<TvxImageComboBox *>("cbYetkiGrubu")->setEditValue("TAM");
        ASSERT_TRUE(d.Tamam()) << metinler.join('|').toStdString();
    }
    const QString ayse = parola("ayse"), fatma = parola("fatma");
    EXPECT_TRUE(ayse.startsWith("PBKDF2-SHA256$")) << ayse.toStdString();
    EXPECT_TRUE(fatma.startsWith("PBKDF2-SHA256$")) << fatma.toStdString();
    EXPECT_NE(ayse, fatma);
    for (const char *kod : {"ayse", "fatma"}) {
        EXPECT_EQ(girisDene(kod, "Ortak Parola"), TSplash::gsBasarili) << kod << basliklar.join('|').toStdString();
        EXPECT_EQ(girisDene(kod, "ortak parola"), TSplash::gsGecersizKullanici) << kod;
        EXPECT_EQ(basliklar, QStringList{"OTURUM AÇILAMADI"});
    }
    EXPECT_EQ(parola("ayse"), ayse);
    EXPECT_EQ(parola("fatma"), fatma);

    const QString md5 = MetninMD5Ozeti("eski parola");
    kullaniciEkle("eski", md5, "TAM");
    EXPECT_EQ(girisDene("eski", "Eski parola"), TSplash::gsGecersizKullanici);
    EXPECT_EQ(parola("eski"), md5) << "a wrong password rewrites nothing";
    EXPECT_EQ(girisDene("eski", "eski parola"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    const QString yeni = parola("eski");
    EXPECT_TRUE(yeni.startsWith("PBKDF2-SHA256$")) << yeni.toStdString();
    EXPECT_TRUE(ParolaDogrula("eski parola", yeni));
    EXPECT_EQ(AktifKullanici.Parola, yeni);
    // the same password goes on opening it; the next login writes nothing more
    EXPECT_EQ(girisDene("ESKİ", "eski parola"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    EXPECT_EQ(girisDene("eski", "Eski parola"), TSplash::gsGecersizKullanici);
    EXPECT_EQ(parola("eski"), yeni);

    // a row another workstation holds cannot take the new digest: the right password still lets the user in, the
    // old value stays and a later login rewrites it
    kullaniciEkle("tutulan", md5, "TAM");
    {
        TVeritabani diger;
        diger.DatabaseName = data->dbData.DatabaseName;
        diger.Sifre = data->dbData.Sifre;
        diger.Connect();
        TTransaction t(&diger, {"write", "nowait", "rec_version", "read_committed"});
        TSorgu tut(&diger, &t);
        tut.SetSQL("UPDATE YON_KULLANICILAR SET ADI_SOYADI = ADI_SOYADI WHERE KULLANICI_KODU = 'tutulan'");
        tut.ExecQuery();
        basliklar.clear();
        EXPECT_EQ(girisDene("tutulan", "eski parola"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
        EXPECT_TRUE(basliklar.isEmpty()) << basliklar.join('|').toStdString();
        EXPECT_EQ(parola("tutulan"), md5);
        t.Rollback();
    }
    EXPECT_EQ(girisDene("tutulan", "eski parola"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    EXPECT_TRUE(parola("tutulan").startsWith("PBKDF2-SHA256$")) << parola("tutulan").toStdString();
}

// An upgrade whose migrations removed rows says so once, on the login form: which rows, and the copy that holds
// them. Neither a second preparation nor the login repeats it.
TEST_F(GirisTesti, TheRowsAnUpgradeRemovedAreToldOnceWithTheCopy)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    calistir("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2026, 'F1', '111', 'Bir')");
    calistir("INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI) VALUES (2026, 'F1', '111', "
             "'Ayşe', 'Işık')");
    calistir("UPDATE DBVERSION SET VERSION = 0");
    QStringList ayrintilar;
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &m) {
        basliklar << m.windowTitle();
        metinler << m.Metin->text();
        ayrintilar << m.MesajKutusu->toPlainText();
        return dgTamam;
    });
    QPointer<TSplash> f = girisFormu();
    ASSERT_TRUE(f->VeritabaniniHazirla()) << metinler.join('|').toStdString();
    ASSERT_EQ(basliklar, QStringList{"VERİTABANI GÜNCELLENDİ"});
    const QString yedek = Data->SonYedek();
    ASSERT_FALSE(yedek.isEmpty());
    EXPECT_EQ(metinler.first(), "Veritabanı güncellenirken aşağıdaki 1 kayıt kaldırıldı. Kaldırılan kayıtlar, "
                                "güncelleme öncesinde alınan yedekte durmaktadır:\n" +
                                    QDir::toNativeSeparators(yedek));
    EXPECT_EQ(ayrintilar.first(),
              "Cari hesap \"Ayşe Işık\" (firma F1, 2026 yılı, vergi/T.C. kimlik no 111, kayıt no 2)");
    EXPECT_TRUE(QFileInfo::exists(yedek));

    basliklar.clear();
    EXPECT_TRUE(f->VeritabaniniHazirla());
    sil(f);
    EXPECT_EQ(girisDene("yönetici", "gizli"), TSplash::gsBasarili) << basliklar.join('|').toStdString();
    EXPECT_TRUE(basliklar.isEmpty()) << basliklar.join('|').toStdString();
}

// Another program holds the data folder's database open, and the embedded engine lets one program in: the form
// says so in Turkish, at once and again on "Giriş", and stays usable: another folder opens, and once the other
// program has closed, so does the first one.
TEST_F(GirisTesti, ADatabaseOpenInAnotherProgramLeavesTheFormUsable)
{
    const QString sablon = sablonVeritabani();
    ASSERT_FALSE(sablon.isEmpty());
    QTemporaryDir baska;
    for (const QString &klasor : {veri.path(), baska.path()}) {
        ASSERT_TRUE(QFile::copy(sablon, klasor + "/DATA.FDB"));
        QFile::setPermissions(klasor + "/DATA.FDB", QFile::ReadOwner | QFile::WriteOwner);
    }
    QProcess diger;
    diger.start("isql-fb", {"-q", veri.path() + "/DATA.FDB"});
    ASSERT_TRUE(diger.waitForStarted()) << "isql-fb (firebird3.0-utils) is needed";
    diger.write("SELECT 'hazir' FROM RDB$DATABASE;\n");
    ASSERT_TRUE(diger.waitForReadyRead(60000));

    // the database layer's messages reach the message box, as the program binds them
    CerceveKancalariniBagla();
    data = std::make_unique<TData>();
    QPointer<TSplash> f = girisFormu();
    const int ilk = f->cKonumlar->currentIndex();
    const QString acik = QStringLiteral("başka bir programda açık");
    EXPECT_FALSE(f->VeritabaniniHazirla());
    EXPECT_TRUE(metinler.join('|').contains(acik)) << metinler.join('|').toStdString();
    EXPECT_TRUE(f->isEnabled());

    metinler.clear();
    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setText("x");
    f->btnGirisClick();
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GirisSonucu, TSplash::gsBaskaProgramdaAcik);
    EXPECT_EQ(metinler, QStringList{"Veritabanı başka bir programda açık. O programı kapatıp tekrar deneyiniz."});
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->pnlDugmeler->isHidden());
    EXPECT_FALSE(OturumAcik);

    f->cKonumlar->setCurrentIndex(f->KonumEkle("Başka", baska.path(), 0));
    EXPECT_TRUE(f->VeritabaniniHazirla());
    diger.closeWriteChannel();
    ASSERT_TRUE(diger.waitForFinished(60000));
    f->cKonumlar->setCurrentIndex(ilk);
    EXPECT_TRUE(f->VeritabaniniHazirla());
    sil(f);
    VeritabaniServisleri().VeritabaniMesajKancasi = nullptr;
}

// A folder where no database can be made: the login says so and the form stays disabled.
// The locations carry the style's drive pictures, a disk for a folder and a network drive for a server's.
// The pictures are read size by size as drawings ask for them, and draw as the icon of all three sizes would.
TEST_F(GirisTesti, TheLocationsShowTheirDrivePictures)
{
    QPointer<TSplash> f = girisFormu();
    const int sunucu = f->KonumEkle("Sunucu", QStringLiteral("localhost:/veri"), 1);
    const QIcon yerel = f->cKonumlar->itemIcon(f->cKonumlar->currentIndex());
    const QIcon ag = f->cKonumlar->itemIcon(sunucu);
    ASSERT_FALSE(yerel.isNull());
    ASSERT_FALSE(ag.isNull());
    EXPECT_NE(yerel.pixmap(16).toImage(), ag.pixmap(16).toImage());

    const auto ucBoy = [](const char *ad) {
        QIcon simge;
        for (int boy : {16, 32, 128})
            simge.addFile(
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1-%2.png").arg(QLatin1String(ad)).arg(boy));
        return simge;
    };
    const std::pair<QIcon, QIcon> simgeler[] = {{yerel, ucBoy("harddrive")}, {ag, ucBoy("networkdrive")}};
    // below, between and above the three sizes, and one that is not square
    const QSize boylar[] = {{8, 8}, {16, 16}, {20, 20}, {32, 32}, {48, 48}, {128, 128}, {200, 200}, {64, 24}};
    for (const auto &[simge, beklenen] : simgeler) {
        EXPECT_EQ(simge.availableSizes(), beklenen.availableSizes());
        for (const QSize &boy : boylar) {
            const QString ad = QStringLiteral("%1x%2").arg(boy.width()).arg(boy.height());
            EXPECT_EQ(simge.actualSize(boy), beklenen.actualSize(boy)) << ad.toStdString();
            for (QIcon::Mode kip : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                EXPECT_EQ(simge.pixmap(boy, kip).toImage(), beklenen.pixmap(boy, kip).toImage())
                    << ad.toStdString() << " mode " << int(kip);
            }
            QImage cizilen(boy, QImage::Format_ARGB32_Premultiplied), beklenenCizim = cizilen;
            cizilen.fill(Qt::transparent);
            beklenenCizim.fill(Qt::transparent);
            {
                QPainter p(&cizilen), q(&beklenenCizim);
                simge.paint(&p, cizilen.rect());
                beklenen.paint(&q, beklenenCizim.rect());
            }
            EXPECT_EQ(cizilen, beklenenCizim) << ad.toStdString();
        }
    }
    sil(f);
}

TEST_F(GirisTesti, AFolderWithoutADatabaseLeavesTheFormDisabled)
{
    QFile engel(veri.path() + "/dosya");
    ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
    engel.close();
    data = std::make_unique<TData>();
    QPointer<TSplash> f = new TSplash();
    f->cKonumlar->setCurrentIndex(f->KonumEkle("Olmayan", veri.path() + "/dosya/alt", 0));
    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setText("x");
    f->btnGirisClick();
    EXPECT_EQ(f->GirisSonucu, TSplash::gsBaglantiYok);
    EXPECT_FALSE(f->isEnabled());
    EXPECT_FALSE(OturumAcik);
    ASSERT_FALSE(basliklar.isEmpty());
    EXPECT_EQ(basliklar.last(), "DİKKAT !");
    EXPECT_EQ(metinler.last(), "Veritabanı bağlantısı kurulamıyor !");
    sil(f);
}

// "Beni hatırla": the user number and the box stay in the session settings, the password never does (only the
// desktop's secret store may keep it; without one it is not remembered). The next login form shows the last user
// number either way.
TEST_F(GirisTesti, TheRememberedPasswordNeverReachesTheSettings)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("Çok-Gizli-42"));
    {
        QSettings a(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
        a.setValue(QStringLiteral("Oturum Bilgisi/Parola"), "eski değer");
    }
    for (bool hatirla : {true, false}) {
        QPointer<TSplash> f = girisFormu();
        f->Edit1->setText(kYonetici);
        f->Edit2_NM->setText("Çok-Gizli-42");
        f->cHatirla->setChecked(hatirla);
        f->btnGirisClick();
        EXPECT_EQ(f ? f->GirisSonucu : TSplash::gsBasarili, TSplash::gsBasarili);
        sil(f);
        OturumAcik = false;

        QSettings a(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
        a.sync();
        QFile dosya(a.fileName());
        ASSERT_TRUE(dosya.open(QIODevice::ReadOnly)) << a.fileName().toStdString();
        const QByteArray icerik = dosya.readAll();
        EXPECT_FALSE(icerik.contains("Gizli")) << icerik.toStdString();
        EXPECT_FALSE(QString::fromUtf8(icerik).contains("Çok-Gizli-42"));
        a.beginGroup(QStringLiteral("Oturum Bilgisi"));
        EXPECT_FALSE(a.contains(QStringLiteral("Parola")));
        EXPECT_EQ(a.value(QStringLiteral("Hatırla")).toBool(), hatirla);
        EXPECT_EQ(a.value(QStringLiteral("Kullanıcı No.")).toString(), kYonetici);

        // the next login form shows what was remembered
        QPointer<TSplash> sonraki = new TSplash();
        sonraki->Open();
        EXPECT_EQ(sonraki->cHatirla->isChecked(), hatirla);
        EXPECT_EQ(sonraki->Edit1->text(), kYonetici);
        EXPECT_TRUE(sonraki->Edit2_NM->text().isEmpty());
        sil(sonraki);
    }
}

// The whole way through the main window: login mode with the login form embedded, then the working window with
// the user's rights loaded, the login form gone and the start-up flags set.
TEST_F(GirisTesti, TheRightPasswordTurnsTheLoginWindowIntoTheMainWindow)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    kullaniciEkle("muhasebe", MetninMD5Ozeti("p"), "MUHASEBE");
    yetkiEkle("MUHASEBE", "Muh", "10000");
    yetkiEkle("MUHASEBE", "actAnaSayfa_KullaniciveYetkiYonetimi", "00000");
    calistir("UPDATE YON_KULLANICILAR SET SON_CALISMA_YILI = 2051, SON_CALISILAN_AY = 4 WHERE KULLANICI_KODU = "
             "'muhasebe'");

    AnaSayfaSinifiniKaydet();
    TMerkez m;
    m.show();
    QPointer<TSplash> f = m.findChild<TSplash *>();
    ASSERT_TRUE(f);
    EXPECT_EQ(m.GirisFormu.data(), f.data());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(m.minimumSize(), m.maximumSize()) << "login mode is a fixed-size window";
    EXPECT_EQ(m.size(), QSize(f->width(), f->height()));
    ASSERT_NE(m.dxRibbon1, nullptr);
    EXPECT_FALSE(m.dxRibbon1->isVisible());
    EXPECT_FALSE(m.dxRibbon1->SekmeBasliklariGorunur());
    EXPECT_FALSE(GirisTamamlandi);

    f->cKonumlar->setCurrentIndex(f->KonumEkle("Deneme", veri.path(), 0));
    QCoreApplication::processEvents();
    f->Edit1->setText("muhasebe");
    f->Edit2_NM->setText("p");
    f->btnGirisClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(basliklar.isEmpty()) << basliklar.join(", ").toStdString();
    EXPECT_TRUE(OturumAcik);
    EXPECT_TRUE(m.OturumOnaylandi);
    EXPECT_TRUE(GirisTamamlandi);
    EXPECT_TRUE(AcilisTamamlandi);
    EXPECT_FALSE(f) << "the login form is released";
    EXPECT_EQ(Splash, nullptr);
    ASSERT_TRUE(Yetki::GlobalYetkiler);
    ASSERT_NE(Yetki::GlobalYetkiler->YetkiBul("Muh"), nullptr);
    EXPECT_EQ(Yetki::GlobalYetkiler->YetkiBul("Muh")->Deger(), QVariant("10000"));
    EXPECT_NE(m.minimumSize(), m.maximumSize()) << "the working window is sizeable";
    EXPECT_TRUE(m.dxRibbon1->isVisible());
    EXPECT_TRUE(m.dxRibbon1->SekmeBasliklariGorunur());
    // the home screen is the navigator's active screen
    ASSERT_NE(GlobalVelnaProje, nullptr);
    EXPECT_TRUE(qobject_cast<TAnaSayfa *>(GlobalVelnaProje->AktifForm.data()));
    EXPECT_TRUE(FormAcikMi(TAnaSayfa::staticMetaObject));
    // a last worked year beyond 2050 starts in the current year
    EXPECT_EQ(Firma.Yil, QDate::currentDate().year());
    ASSERT_NE(m.HesapPaneli, nullptr);
    auto *kod = m.HesapPaneli->findChild<QLabel *>("lblHesapKullaniciKodu");
    ASSERT_NE(kod, nullptr);
    EXPECT_EQ(kod->text(), "muhasebe");

    // a screen the rights group forbids: its command is hidden and, run anyway, opens nothing
    KullaniciveYetkilerSinifiniKaydet();
    QAction *yetkiler = GlobalVelnaProje->AksiyonBul("actAnaSayfa_KullaniciveYetkiYonetimi");
    ASSERT_NE(yetkiler, nullptr);
    EXPECT_FALSE(yetkiler->isVisible());
    m.AksiyonTetiklendi(yetkiler);
    EXPECT_TRUE(qobject_cast<TAnaSayfa *>(GlobalVelnaProje->AktifForm.data()));
    EXPECT_FALSE(FormAcikMi(TKullaniciveYetkiler::staticMetaObject));

    // the main window as the user sees it; kept when a path is given (the README's picture)
    m.resize(1280, 800);
    QCoreApplication::processEvents();
    const QImage resim = m.grab().toImage();
    EXPECT_FALSE(resim.isNull());
    if (const QString yol = qEnvironmentVariable("PELORIN_EKRAN_GORUNTUSU"); !yol.isEmpty()) {
        EXPECT_TRUE(resim.save(yol));
    }
    m.hide();
}

// The usual start on an up-to-date database: the login window prepares the folder on the connection the work then
// goes on with, so start and login attach the database exactly once.
TEST_F(GirisTesti, StartAndLoginAttachTheDatabaseOnce)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    data->dbData.Disconnect();

    AnaSayfaSinifiniKaydet();
    // as in a process of its own: no reference lists yet
    delete memData;
    TVeritabani::SayaclariSifirla();
    TMerkez m;
    m.show();
    QPointer<TSplash> f = m.findChild<TSplash *>();
    ASSERT_TRUE(f);
    f->cKonumlar->setCurrentIndex(f->KonumEkle("Deneme", veri.path(), 0));
    QCoreApplication::processEvents();
    ASSERT_TRUE(data->dbData.Connected()) << "the login window prepares the chosen folder";
    // the login mode needs neither the schema nor the working window, the rights catalogue nor the reference lists
    EXPECT_FALSE(data->Tasarim.TablolarYuklendi());
    EXPECT_FALSE(m.CalismaEkraniOlusturuldu());
    EXPECT_TRUE(!Yetki::GlobalYetkiler || Yetki::GlobalYetkiler->YetkiListesi().Count() == 0);
    EXPECT_EQ(memData, nullptr);
    EXPECT_FALSE(m.statusBar()->isVisible());
    // the catalogue as the login window would have built it
    Yetki::TYetkiler oncekiKatalog;
    Yetki::YetkiKatalogunuOlustur(GlobalVelnaProje, oncekiKatalog);
    ASSERT_GT(oncekiKatalog.YetkiListesi().Count(), 0);
    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setText("gizli");
    f->btnGirisClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_TRUE(basliklar.isEmpty()) << basliklar.join(", ").toStdString();
    EXPECT_TRUE(GirisTamamlandi);
    // the login built the rights catalogue, the same as before, and the reference lists the screens read
    ASSERT_TRUE(Yetki::GlobalYetkiler);
    EXPECT_EQ(katalogSatirlari(Yetki::GlobalYetkiler->YetkiListesi()), katalogSatirlari(oncekiKatalog.YetkiListesi()));
    EXPECT_NE(memData, nullptr);
    // the login built the working window: the ribbon with its module menus, the status bar shown again and the
    // commands of what is not ready disabled with their hint
    EXPECT_TRUE(m.CalismaEkraniOlusturuldu());
    EXPECT_TRUE(m.statusBar()->isVisible());
    const QStringList hazirOlmayanlar = m.HazirOlmayanKomutlar();
    EXPECT_FALSE(hazirOlmayanlar.isEmpty());
    for (const QString &ad : hazirOlmayanlar) {
        const QAction *a = m.Proje ? m.Proje->MenuAksiyonu(ad) : nullptr;
        if (!a)
            a = m.Aksiyon(ad);
        ASSERT_NE(a, nullptr) << ad.toStdString();
        EXPECT_FALSE(a->isEnabled()) << ad.toStdString();
        EXPECT_EQ(a->toolTip(), "Bu bölüm henüz hazır değil.") << ad.toStdString();
    }
    TRibbonModulDugmesi *muhasebe = m.dxRibbon1->ModulDugmesi("btnModul_Muhasebe");
    ASSERT_NE(muhasebe, nullptr);
    EXPECT_FALSE(muhasebe->Menu()->isEmpty());
    EXPECT_TRUE(data->dbData.Connected());
    const TVeritabani::TSayaclar sayac = TVeritabani::Sayaclar();
    EXPECT_EQ(sayac.Baglanti, 1);
    RecordProperty("komutlar", int(sayac.Komut));
    m.hide();
}

// The last worked year and month of the user: a year outside 1900-2050 gives the current year and nothing else,
// a month beyond 1-12 is brought inside, and the period is the whole month.
TEST_F(GirisTesti, TheLastWorkedYearAndMonthFollowTheRangeRules)
{
    hazirVeritabani();
    TMerkez m;
    struct Durum
    {
        int yil, ay;
        int beklenenYil, beklenenAy;
        QDate donem1, donem2;
    };
    const int buYil = QDate::currentDate().year();
    const Durum durumlar[] = {
        {1899, 5, buYil, 7, {}, {}},
        {2051, 5, buYil, 7, {}, {}},
        {0, 0, buYil, 7, {}, {}},
        {2020, 0, 2020, 1, {2020, 1, 1}, {2020, 1, 31}},
        {2020, 13, 2020, 12, {2020, 12, 1}, {2020, 12, 31}},
        {2024, 2, 2024, 2, {2024, 2, 1}, {2024, 2, 29}},
        {2050, 6, 2050, 6, {2050, 6, 1}, {2050, 6, 30}},
        // 1900 is a working year, yet no period is set for it
        {1900, 3, 1900, 3, {}, {}},
    };
    for (const Durum &d : durumlar) {
        Firma.Yil = 1;
        Firma.Ay = 7;
        Firma.Donem1 = Firma.Donem2 = QDate();
        AktifKullanici.KullaniciID = 3;
        SonCalisilan.SonCalisilanYil = quint16(d.yil);
        SonCalisilan.SonCalisilanAy = quint16(d.ay);
        m.SonCalisilanDonemiAc();
        EXPECT_EQ(Firma.Yil, d.beklenenYil) << d.yil << "/" << d.ay;
        EXPECT_EQ(AktifCalismaYili, d.beklenenYil) << d.yil << "/" << d.ay;
        EXPECT_EQ(Firma.Ay, d.beklenenAy) << d.yil << "/" << d.ay;
        EXPECT_EQ(Firma.Donem1, d.donem1) << d.yil << "/" << d.ay;
        EXPECT_EQ(Firma.Donem2, d.donem2) << d.yil << "/" << d.ay;
    }
    // nobody logged in: nothing is restored
    AktifKullanici.KullaniciID = -1;
    Firma.Yil = 1;
    m.SonCalisilanDonemiAc();
    EXPECT_EQ(Firma.Yil, 1);
    Firma.Yil = 0;
    Firma.Ay = 0;
    Firma.Donem1 = Firma.Donem2 = QDate();
}

// The user's regional settings replace the program's formats only when the system's are not kept; "g" and "a"
// of the date pattern are day and month, "." the chosen separator, "Boşluk" a blank.
TEST_F(GirisTesti, RegionalSettingsApplyOnlyWhenTheSystemsAreNotKept)
{
    hazirVeritabani();
    AktifKullanici.KullaniciKodu = "veli";
    const TBicimAyarlari eski = BicimAyarlari();
    const auto ayar = [this](const char *kod, const QString &deger) {
        calistir(QStringLiteral("DELETE FROM YON_AYARLAR WHERE AYAR_KODU = '%1'").arg(kod));
        calistir(QStringLiteral("INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, AYAR_KODU, AYAR_DEGERI) "
                                "VALUES (1, 'veli', '%1', '%2')")
                     .arg(kod, deger));
    };
    ayar("ayrBolgeselTarihAyraci", "-");
    ayar("ayrBolgeselTarihBicimi", "gg/aa/yyyy");
    ayar("ayrBolgeselParaBinlikAyraci", "Boşluk");
    ayar("ayrBolgeselParaKusuratAyraci", ".");
    ayar("ayrBolgeselParaKusuratHanesi", "3");
    ayar("ayrBolgeselParaSimgesi", "TL (Simge)");

    BolgeselAyarlariUygula();
    EXPECT_EQ(BicimAyarlari().KisaTarihBicimi, eski.KisaTarihBicimi) << "by default the system's formats stay";
    EXPECT_EQ(BicimAyarlari().OndalikAyraci, eski.OndalikAyraci);

    ayar("ayrBolgeselSistemAyarlari", "0");
    BolgeselAyarlariUygula();
    EXPECT_EQ(BicimAyarlari().TarihAyraci, QChar('-'));
    EXPECT_EQ(BicimAyarlari().KisaTarihBicimi, "dd/mm/yyyy") << "only the dots take the separator";
    EXPECT_EQ(BicimAyarlari().BinlikAyraci, QChar(' '));
    EXPECT_EQ(BicimAyarlari().OndalikAyraci, QChar('.'));
    EXPECT_EQ(BicimAyarlari().ParaOndalikBasamagi, 3);
    EXPECT_EQ(BicimAyarlari().ParaSimgesi, "₺");

    ayar("ayrBolgeselTarihBicimi", "gg.aa.yyyy");
    ayar("ayrBolgeselParaSimgesi", "");
    BolgeselAyarlariUygula();
    EXPECT_EQ(BicimAyarlari().KisaTarihBicimi, "dd-mm-yyyy");
    EXPECT_EQ(BicimAyarlari().ParaSimgesi, "");
    BicimAyarlari() = eski;
}

namespace {

// An animated GIF of two 1 x 1 frames, each shown for the given hundredths of a second.
QByteArray animasyonGif(quint8 salise)
{
    QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int kare = 0; kare < 2; ++kare) {
        gif += QByteArray("\x21\xf9\x04\x00", 4);
        gif += char(salise);
        gif += QByteArray("\x00\x00\x00", 3);
        gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15);
    }
    gif += '\x3b';
    return gif;
}

} // namespace

// The wait animation sets the pace of progress reports and message pumping: its frame delay (the picture reader
// itself shows frames of under 20 ms at 100 ms); 100 ms without an animation. A sound file beside it is kept.
TEST_F(GirisTesti, TheWaitAnimationSetsBothIntervals)
{
    hazirVeritabani();
    QTemporaryDir program;
    ProgramVeriKlasoruAta(program.path());
    const QString klasor = program.path() + "/Animasyon/Islem";
    ASSERT_TRUE(QDir().mkpath(klasor));
    const auto yaz = [&](const QString &ad, const QByteArray &icerik) {
        QFile f(klasor + "/" + ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    };
    yaz("hizli.gif", animasyonGif(2));
    yaz("yavas.gif", animasyonGif(15));
    yaz("yavas.wav", "RIFF");
    AktifKullanici.KullaniciKodu = "veli";
    calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, AYAR_KODU, AYAR_DEGERI) VALUES (1, 'veli', "
             "'ayrKisiselIslemAnimasyonResmi', '')");
    TMerkez m;
    struct Durum
    {
        const char *resim;
        int aralik;
        bool ses;
    };
    const Durum durumlar[] = {
        {"", 100, false},
        {"olmayan.gif", 100, false},
        {" hizli.gif ", 20, false},
        {"yavas.gif", 150, true},
    };
    for (const Durum &d : durumlar) {
        calistir(QStringLiteral("UPDATE YON_AYARLAR SET AYAR_DEGERI = '%1' WHERE AYAR_KODU = "
                                "'ayrKisiselIslemAnimasyonResmi'")
                     .arg(QString::fromUtf8(d.resim)));
        IlerlemeAraligi = MesajIslemeAraligi = 7;
        m.BeklemeAnimasyonuYukle();
        EXPECT_EQ(IlerlemeAraligi, d.aralik) << d.resim;
        EXPECT_EQ(MesajIslemeAraligi, d.aralik) << d.resim;
        EXPECT_EQ(!m.AnimasyonMuzikDosyasi.isEmpty(), d.ses) << d.resim;
    }
    ASSERT_NE(m.BeklemeFormu, nullptr);
    EXPECT_NE(m.BeklemeFormu->movie(), nullptr);
    ProgramVeriKlasoruAta(QString());
    IlerlemeAraligi = MesajIslemeAraligi = 100;
}

// Enter walks location, user and password (where it logs in, below), and from the remember box to the login
// button, which then shows that it has the focus; Esc closes.
TEST_F(GirisTesti, EnterMovesThroughTheFieldsAndEscCloses)
{
    QPointer<TSplash> f = new TSplash();
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QList<std::pair<QWidget *, QWidget *>> adimlar = {
        {f->cKonumlar, f->Edit1}, {f->Edit1, f->Edit2_NM}, {f->cHatirla, f->btnGiris}};
    const QImage odaksiz = f->btnGiris->grab().toImage();
    for (const auto &[nereden, nereye] : adimlar) {
        nereden->setFocus();
        QTest::keyClick(nereden, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), nereye) << nereden->objectName().toStdString();
    }
    EXPECT_NE(f->btnGiris->grab().toImage(), odaksiz) << "the focus on the login button is drawn";
    QTest::keyClick(f->Edit1, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(VeriAktarimiDurdur);
    sil(f);
}

// In the main window's login mode, with the program's own key handling in place: Enter on the password, the last
// field, logs in.
TEST_F(GirisTesti, EnterOnThePasswordLogsIn)
{
    hazirVeritabani();
    ASSERT_TRUE(YoneticiParolasiAta("gizli"));
    AnaSayfaSinifiniKaydet();
    TMerkez m;
    m.show();
    QPointer<TSplash> f = m.findChild<TSplash *>();
    ASSERT_TRUE(f);
    f->cKonumlar->setCurrentIndex(f->KonumEkle("Deneme", veri.path(), 0));
    QCoreApplication::processEvents();
    m.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m));
    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setFocus();
    QTest::keyClicks(f->Edit2_NM, "yanlis");
    QTest::keyClick(f->Edit2_NM, Qt::Key_Return);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->GirisSonucu, TSplash::gsGecersizKullanici);
    EXPECT_EQ(basliklar, QStringList{"OTURUM AÇILAMADI"});
    m.hide();
}

// The first administrator's password: Enter moves from the first field to the second and, there, confirms.
TEST_F(GirisTesti, EnterConfirmsTheFirstPasswordOnItsLastField)
{
    hazirVeritabani();
    TMerkez m; // the program's key handling, as when the question comes up
    QPointer<TSplash> f = girisFormu();
    ModalYanitlayiciAta([this](QDialog &d) {
        auto *form = qobject_cast<TYoneticiParolasiFormu *>(&d);
        if (!form)
            return int(QDialog::Rejected);
        ++soruSayisi;
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return int(QDialog::Rejected);
        form->edParola->setFocus();
        QTest::keyClicks(form->edParola, "Gizli 1");
        QTest::keyClick(form->edParola, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), form->edParolaTekrar);
        EXPECT_EQ(form->result(), int(QDialog::Rejected)) << "the first field only moves on";
        QTest::keyClicks(form->edParolaTekrar, "Gizli 1");
        QTest::keyClick(form->edParolaTekrar, Qt::Key_Return);
        return form->result();
    });
    ASSERT_TRUE(f->VeritabaniniHazirla());
    EXPECT_EQ(soruSayisi, 1);
    EXPECT_TRUE(ParolaDogrula("Gizli 1",
                              tek("SELECT PAROLA FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'yönetici'").toString()));
    sil(f);
}

// The last worked screen comes back only when the user asked for it; the database console is opened by its own
// routine (which lets only an administrator in), any other name through the navigator.
TEST_F(GirisTesti, TheLastScreenReopensOnlyWhenTheUserAskedForIt)
{
    hazirVeritabani();
    AnaSayfaSinifiniKaydet();
    VeriYoneticiSinifiniKaydet();
    TMerkez m;
    ASSERT_NE(GlobalVelnaProje, nullptr);
    AktifKullanici.KullaniciID = 1;
    AktifKullanici.KullaniciKodu = kYonetici;
    SonCalisilan.SonCalisilanEkranAdi = "AnaSayfa";
    m.OturumAcilisiTamamlandi_SonEkraniGetir();
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), nullptr) << "the setting is off by default";

    calistir("INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, AYAR_KODU, AYAR_DEGERI) VALUES (1, 'yönetici', "
             "'ayrAcilistaSonEkran', 'True')");
    m.OturumAcilisiTamamlandi_SonEkraniGetir();
    EXPECT_TRUE(qobject_cast<TAnaSayfa *>(GlobalVelnaProje->AktifForm.data()));

    SonCalisilan.SonCalisilanEkranAdi = "VeriYonetici_Sanal";
    m.OturumAcilisiTamamlandi_SonEkraniGetir();
    EXPECT_TRUE(FormAcikMi(TVeriYonetici_Sanal::staticMetaObject));
    // the console works on this test's database: it goes with it
    delete VeriYoneticiFormunuAl();

    SonCalisilan.SonCalisilanEkranAdi = "Olmayan_Ekran";
    EXPECT_NO_THROW(m.OturumAcilisiTamamlandi_SonEkraniGetir());
}

// A database error half way through the login says so and gives the form back.
TEST_F(GirisTesti, ADatabaseErrorDuringTheLoginLeavesTheFormUsable)
{
    hazirVeritabani();
    // a column the user check reads is gone
    calistir("DROP INDEX IDX_KULLANICILAR_PAROLA");
    calistir("ALTER TABLE YON_KULLANICILAR DROP PAROLA");
    QPointer<TSplash> f = girisFormu();
    f->Edit1->setText(kYonetici);
    f->Edit2_NM->setText("x");
    f->btnGirisClick();
    EXPECT_EQ(f->GirisSonucu, TSplash::gsHata);
    EXPECT_FALSE(OturumAcik);
    EXPECT_TRUE(f->isEnabled());
    EXPECT_FALSE(f->pnlDugmeler->isHidden());
    EXPECT_EQ(basliklar, QStringList{"HATA"});
    sil(f);
}
