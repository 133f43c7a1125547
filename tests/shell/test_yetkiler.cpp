/*
 * Checks the rights tree: how it is built from the navigator's form links, how values are
 * inherited, how group rows are loaded from the database, and how the result decides modules and
 * commands. The tree lives in the global GlobalYetkiler, so the fixtures create it, add the
 * catalogue from a small navigator, and drop it again after each test. A screen right is text of
 * five digits for access, new, change, delete and print, where 0 is no, 1 is yes and 2 asks the
 * parent. Other rights hold an amount or a yes/no value and follow rules of their own.
 */
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Kancalar.h"
#include "shell/Yetkiler.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Yetki;

namespace {

// Writes the five values in the digit order of the stored text, so results can be compared with
// strings such as "10101".
QString ekranMetni(const TEkranYetkiDegerleri &d)
{
    QString s;
    for (TEkranYetkisiDegeri v : {d.Erisim, d.Yeni, d.Duzenle, d.Sil, d.Yazdir})
        s += QString::number(int(v));
    return s;
}

// A navigator with a few screens of the accounting and payroll modules, and one of a module without a right.
struct Gezgin
{
    // Parent of the actions, which it deletes. It is declared before the project and is therefore
    // destroyed after it, so the actions outlive the project that uses them.
    QObject aksiyonlar;
    std::unique_ptr<TVelnaProje> proje = std::make_unique<TVelnaProje>();

    Gezgin()
    {
        proje->setActionList(&aksiyonlar);
        // In a caption a single & marks the shortcut letter and && is a literal ampersand, so the
        // catalogue is expected to show "Fiş & Makbuz".
        baglanti("MuhFis", 43, "actMuhasebe_Fis", "&Fiş && Makbuz");
        baglanti("MuhMizan", 43, "actMuhasebe_Mizan", "&Mizan");
        baglanti("PerBordro", 49, "actPersonel_Bordro", "Bordro");
        baglanti("Baska", 99, "actBaska", "Başka");
    }
    void baglanti(const QString &form, int modul, const QString &aksiyon, const QString &baslik)
    {
        auto *a = new QAction(baslik, &aksiyonlar);
        // The object name is what ties things together: the form link refers to the action by it,
        // and aksiyon() finds the action by it.
        a->setObjectName(aksiyon);
        TVelnaFormBaglantisi *b = proje->Formlar.Add();
        b->FormAdi = form;
        b->ModulID = modul;
        b->AksiyonAdi = aksiyon;
    }
    QAction *aksiyon(const QString &ad) { return aksiyonlar.findChild<QAction *>(ad); }
};

class YetkiTesti : public ::testing::Test
{
protected:
    Gezgin gezgin;
    // Dereferences the global tree, so it must not be called once a test has reset GlobalYetkiler.
    Yetki::TYetkiler &y() { return *GlobalYetkiler; }

    void SetUp() override
    {
        // Starts from an empty state, creates the tree and only then adds the screens, since the
        // catalogue is written into the existing tree.
        GlobalYetkiler.reset();
        YetkileriOlustur();
        YetkiKatalogunuOlustur(gezgin.proje.get(), *GlobalYetkiler);
    }
    void TearDown() override
    {
        GlobalYetkiler.reset();
        // The command hook is global too; left in place it would go on judging commands of later
        // tests after this tree is gone.
        FrameworkServisleri().KomutYetkisiVarMi = nullptr;
        MesajYanitlayiciAta(nullptr);
    }
    // Sets a value as if it had been assigned to the user's group. The ASSERT leaves only this
    // helper, so after an unknown name the calling test continues.
    void ata(const QString &ad, const QVariant &deger)
    {
        TYetkiOgesi *o = y().YetkiBul(ad);
        ASSERT_NE(o, nullptr) << ad.toStdString();
        o->setDeger(deger);
    }
};

} // namespace

TEST_F(YetkiTesti, CatalogueHoldsTheModuleScreensAndIsFoundByAsciiFoldedName)
{
    const TYetkiListesi &ust = y().YetkiListesi();
    ASSERT_EQ(ust.Count(), 1);
    const TYetkiOgesi *genel = ust.Items(0);
    EXPECT_EQ(genel->YetkiAdi(), "Program_Genel_Yetkisi");
    EXPECT_EQ(genel->UstYetki(), nullptr);

    const TYetkiOgesi *muh = y().YetkiBul("Muh");
    ASSERT_NE(muh, nullptr);
    QStringList altlar, basliklar;
    // Collects names and captions in tree order: the screens follow the order of the links, and
    // the heading for the voucher rights comes after them.
    for (int i = 0; i < muh->AltOgeler().Count(); ++i) {
        altlar << muh->AltOgeler().Items(i)->YetkiAdi();
        basliklar << muh->AltOgeler().Items(i)->Aciklama();
    }
    EXPECT_EQ(altlar, (QStringList{"actMuhasebe_Fis", "actMuhasebe_Mizan", "Muh_FisYetkileri"}));
    EXPECT_EQ(basliklar, (QStringList{"Fiş & Makbuz", "Mizan", "Fiş Yetkileri"}));
    const TYetkiOgesi *fis = y().YetkiBul("actMuhasebe_Fis");
    EXPECT_EQ(fis->UstYetki(), muh);
    EXPECT_EQ(fis->UstYetkiAdi(), "Muh");
    EXPECT_EQ(fis->DefaultDeger(), QVariant("11111"));
    EXPECT_EQ(y().UstYetkiAdi("Muh_EnYuksekFisTutari"), "Muh_FisYetkileri");
    EXPECT_EQ(y().UstYetkiAdi("Program_Genel_Yetkisi"), "");
    // An unknown name gives the same empty text as the root, so this call alone cannot tell the
    // two apart.
    EXPECT_EQ(y().UstYetkiAdi("Yok"), "");
    EXPECT_EQ(y().YetkiBul("actPersonel_Bordro")->UstYetkiAdi(), "Per");
    EXPECT_EQ(y().YetkiBul("actBaska"), nullptr) << "a module without a right gets no screens";
    EXPECT_EQ(y().YetkiBul("Rap")->AltOgeler().Count(), 0);

    const struct
    {
        // Only ASCII letters are folded. "güv" finds "Güv" because just the G differs, while "GÜV"
        // fails because Ü and ü count as different letters.
        const char *aranan;
        const char *bulunan; // null: not found
    } durumlar[] = {
        {"muh", "Muh"},
        {"MUH", "Muh"},
        {"Güv", "Güv"},
        {"güv", "Güv"},
        {"GÜV", nullptr},
        {"parola_gib", "Parola_Gib"},
        {"ACTMUHASEBE_MIZAN", "actMuhasebe_Mizan"},
        {"", nullptr},
    };
    for (const auto &d : durumlar) {
        const TYetkiOgesi *o = y().YetkiBul(QString::fromUtf8(d.aranan));
        if (!d.bulunan)
            EXPECT_EQ(o, nullptr) << d.aranan;
        else
            EXPECT_EQ(o ? o->YetkiAdi() : QString(), QString::fromUtf8(d.bulunan)) << d.aranan;
    }
    // The free functions have to cope with a missing tree, so from here on only they are called
    // and not y().
    GlobalYetkiler.reset();
    EXPECT_EQ(YetkiOgesiBul("Muh"), nullptr);
    EXPECT_TRUE(ModulYetkisiVar("Muh")) << "without a tree nothing is forbidden";
}

TEST_F(YetkiTesti, ScreenRightsInheritFromAncestorsAndChildrenOpenAccess)
{
    struct Durum
    {
        const char *ad;
        QList<QPair<const char *, QVariant>> degerler;
        // The right's own text after reading, without its parents. Missing or unreadable digits
        // become 0, so "2" reads as "20000" and "x1" as "01000".
        const char *kendi;
        // The text after inheritance. In the case with "10201" at the top, both levels below hold
        // only 2 and take over its digits. The 2 in the middle has no parent left to ask and
        // counts as yes, which gives "10101".
        const char *etkin;
    };
    const Durum durumlar[] = {
        {"Muh", {}, "11111", "11111"},
        // one character: access from the parent, the rest missing = no
        {"actMuhasebe_Fis", {{"actMuhasebe_Fis", "2"}, {"Muh", "01111"}}, "20000", "00000"},
        {"actMuhasebe_Fis", {{"actMuhasebe_Fis", "2"}}, "20000", "10000"},
        {"actMuhasebe_Fis", {{"actMuhasebe_Fis", QVariant()}}, "00000", "00000"},
        {"actMuhasebe_Fis",
         {{"actMuhasebe_Fis", "22222"}, {"Muh", "22222"}, {"Program_Genel_Yetkisi", "10201"}},
         "22222",
         "10101"},
        {"Program_Genel_Yetkisi", {{"Program_Genel_Yetkisi", "22222"}}, "22222", "11111"},
        // the module rights below open the access their defaults allow
        {"Program_Genel_Yetkisi", {{"Program_Genel_Yetkisi", "x1"}}, "01000", "11000"},
        // a grandchild with access opens the top right through a child without it
        {"Program_Genel_Yetkisi",
         {{"Program_Genel_Yetkisi", "01111"}, {"Muh", "00000"}, {"actMuhasebe_Mizan", "10000"}},
         "01111",
         "11111"},
        // a child that takes its access from the parent does not open it
        {"Muh", {{"Muh", "01111"}, {"actMuhasebe_Fis", "21111"}, {"actMuhasebe_Mizan", "00000"}}, "01111", "01111"},
        // children of other types are not asked
        {"Muh",
         {{"Muh", "00000"},
          {"Muh_FisYetkileri", "10000"},
          {"actMuhasebe_Fis", "00000"},
          {"actMuhasebe_Mizan", "00000"}},
         "00000",
         "00000"},
    };
    for (const Durum &d : durumlar) {
        // Back to the catalogue's defaults, so that a case states only the values in which it
        // differs from them.
        y().DegerleriSifirla();
        for (const auto &[ad, deger] : d.degerler)
            ata(ad, deger);
        const TYetkiOgesi *o = y().YetkiBul(d.ad);
        EXPECT_EQ(ekranMetni(o->EkranYetkiDegerleri(false)), d.kendi) << d.ad;
        EXPECT_EQ(ekranMetni(o->EkranYetkiDegerleri(true)), d.etkin) << d.ad;
    }
    y().DegerleriSifirla();
    // Per has no access, and its only screen takes access from Per, so it cannot open the module.
    // Muh keeps its defaults and stays usable.
    ata("Per", "01111");
    ata("actPersonel_Bordro", "22222");
    EXPECT_TRUE(ModulYetkisiVar("Muh"));
    EXPECT_FALSE(ModulYetkisiVar("Per"));
    EXPECT_TRUE(ModulYetkisiVar("Dov")) << "a module without a right is usable";
}

TEST_F(YetkiTesti, ValueRightsNeverTakeScreenRightText)
{
    struct Durum
    {
        QList<QPair<const char *, QVariant>> degerler;
        const char *ad;
        QVariant deger;              // YetkiDegeri
        // An empty optional means there is no limit, which is different from 0.0, an amount of
        // zero.
        std::optional<double> tutar; // YetkiTutari
        bool evet;                   // YetkiVar
    };
    // An unset amount asks its heading: with "750" on Muh_FisYetkileri the limit is 750. If the
    // heading is unset too, the search ends there instead of going on to Muh, whose digits would
    // read as an amount of 11111. In the yes/no column "2500" and "750" are not a yes, while "1",
    // "True" and true are.
    const Durum durumlar[] = {
        // unset amount: no limit, not the accounting screen's "11111"
        {{}, "Muh_EnYuksekFisTutari", QVariant(), std::nullopt, false},
        {{{"Muh", "10000"}}, "Muh_EnYuksekFisTutari", QVariant(), std::nullopt, false},
        {{{"Muh_EnYuksekFisTutari", "2500"}}, "Muh_EnYuksekFisTutari", "2500", 2500.0, false},
        {{{"Muh_EnYuksekFisTutari", ""}}, "Muh_EnYuksekFisTutari", "", std::nullopt, false},
        {{{"Muh_FisYetkileri", "750"}}, "Muh_EnYuksekFisTutari", "750", 750.0, false},
        {{}, "Bilinmeyen_Yetki", QVariant(), std::nullopt, false},
        // screen rights still take their parents' text
        {{{"actMuhasebe_Fis", QVariant()}}, "actMuhasebe_Fis", "11111", std::nullopt, false},
        {{}, "Donem_Kilitleme", true, 1.0, true},
        {{{"Donem_Kilitleme", "0"}}, "Donem_Kilitleme", "0", 0.0, false},
        // password rights: "1" is yes, the catalogue's "22222" asks the heading
        {{}, "Parola_Gib", "22222", 22222.0, true},
        {{{"Parola_Gib", "1"}, {"Parolalar", false}}, "Parola_Gib", "1", 1.0, true},
        {{{"Parola_Gib", "0"}}, "Parola_Gib", "0", 0.0, false},
        {{{"Parola_Gib", false}}, "Parola_Gib", false, 0.0, false},
        {{{"Parola_Gib", "True"}, {"Parolalar", "0"}}, "Parola_Gib", "True", std::nullopt, true},
        {{{"Parolalar", "0"}}, "Parola_ENoter", "22222", 22222.0, false},
        {{{"Parolalar", QVariant()}}, "Parola_ENoter", "22222", 22222.0, false},
    };
    for (const Durum &d : durumlar) {
        y().DegerleriSifirla();
        for (const auto &[ad, deger] : d.degerler)
            ata(ad, deger);
        const QString ad = QString::fromUtf8(d.ad);
        EXPECT_EQ(y().YetkiDegeri(ad), d.deger) << d.ad;
        // The amount is compared where one is expected or where the value is null or empty. The
        // two other cases, "11111" from a screen right and "True", are left out of the amount
        // check.
        if (d.tutar || d.deger.isNull() || d.deger == QVariant("")) {
            EXPECT_EQ(y().YetkiTutari(ad), d.tutar) << d.ad;
        }
        EXPECT_EQ(y().YetkiVar(ad), d.evet) << d.ad;
    }
}

class YetkiVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    Gezgin gezgin;

    void SetUp() override
    {
        // The base opens the database first. The rights tree itself is built without any group
        // values, so a test decides which rows to load.
        TamVeritabaniTesti::SetUp();
        GlobalYetkiler.reset();
        YetkileriOlustur();
        YetkiKatalogunuOlustur(gezgin.proje.get(), *GlobalYetkiler);
    }
    void TearDown() override
    {
        GlobalYetkiler.reset();
        // The set of usable modules is global and would otherwise carry over to tests that never
        // compute it.
        KullanilabilirModuller = 0;
        TamVeritabaniTesti::TearDown();
    }
    // Stores one value of a rights group. A null QString becomes SQL NULL, while an empty one
    // would be stored as empty text.
    void satir(const QString &grup, const QString &kod, const QString &deger)
    {
        Calistir(QStringLiteral("INSERT INTO YON_YETKI_DETAYLARI (YETKI_GRUP_KODU, YETKI_KODU, DEGER) VALUES "
                                "('%1', '%2', %3)")
                     .arg(grup, kod, deger.isNull() ? QStringLiteral("NULL") : "'" + deger + "'"));
    }
};

TEST_F(YetkiVeritabaniTesti, GroupValuesLoadAndDecideModulesAndCommands)
{
    // The code is in small letters on purpose: loading has to find the right "Muh" by the same
    // folded name as YetkiBul.
    satir("MUHASEBECI", "muh", "10000");
    satir("MUHASEBECI", "actMuhasebe_Mizan", "00000");
    satir("MUHASEBECI", "Per", "00000");
    satir("MUHASEBECI", "actPersonel_Bordro", "22222");
    satir("MUHASEBECI", "Isl", "00000");
    satir("MUHASEBECI", "Parola_Gib", "0");
    satir("MUHASEBECI", "Muh_FisYetkileri", QString());
    satir("MUHASEBECI", "Muh_EnYuksekFisTutari", "2500");
    // A code that is not in the catalogue must be passed over without adding a right to the tree.
    satir("MUHASEBECI", "Kaldirilmis_Yetki", "11111");
    // A row of another group for the same right. If it were loaded too, Muh could end up as
    // "00000" instead of the "10000" expected below.
    satir("BASKA", "Muh", "00000");

    Yetki::TYetkiler &y = *GlobalYetkiler;
    y.GrupDegerleriniYukle("MUHASEBECI");
    EXPECT_EQ(y.YetkiBul("Muh")->Deger(), QVariant("10000"));
    EXPECT_FALSE(y.YetkiVar("Parola_Gib"));
    EXPECT_TRUE(y.YetkiVar("Parola_EBildirge"));
    EXPECT_EQ(y.YetkiTutari("Muh_EnYuksekFisTutari"), 2500.0);
    EXPECT_EQ(y.YetkiBul("Kaldirilmis_Yetki"), nullptr);
    // The group has no row for this screen, so its default "11111" stands; Muh's "10000" is not
    // consulted, because no digit asks the parent.
    EXPECT_EQ(ekranMetni(y.YetkiBul("actMuhasebe_Fis")->EkranYetkiDegerleri(true)), "11111");

    // no firm: rights alone decide, the modules without a right stay
    KullanilabilirModulleriBelirle(gezgin.proje.get());
    for (int m : {42, 43, 48, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59}) {
        EXPECT_TRUE(ModulKullanilabilir(m)) << m;
    }
    // Includes 64 and -1, which lie outside the 0 to 63 range listed further down; the query has
    // to answer no for them.
    for (int m : {27, 49, 0, 63, 64, -1}) {
        EXPECT_FALSE(ModulKullanilabilir(m)) << m;
    }
    EXPECT_TRUE(gezgin.aksiyon("actMuhasebe_Fis")->isVisible());
    EXPECT_FALSE(gezgin.aksiyon("actMuhasebe_Mizan")->isVisible());
    EXPECT_FALSE(gezgin.aksiyon("actPersonel_Bordro")->isVisible()) << "its module right forbids access";
    EXPECT_TRUE(gezgin.aksiyon("actBaska")->isVisible()) << "a command without a right is shown";

    // a selected firm drops the modules it does not use
    const QString eskiKod = Firma.GercekKod;
    // Firma is global. Its code and modules are put back right after the calculation and before
    // the results are checked.
    const TFBModuller eskiModuller = Firma.Moduller;
    Firma.GercekKod = "F1";
    Firma.Moduller = TFBModuller();
    Firma.Moduller.Muhasebe = true;
    Firma.Moduller.Dovizli = true;
    KullanilabilirModulleriBelirle(gezgin.proje.get());
    Firma.GercekKod = eskiKod;
    Firma.Moduller = eskiModuller;
    QList<int> kalan;
    for (int m = 0; m < 64; ++m)
        if (ModulKullanilabilir(m))
            kalan << m;
    // Two flags are set and three modules remain, so flags and module numbers do not correspond
    // one to one.
    EXPECT_EQ(kalan, (QList<int>{42, 43, 55}));

    // an empty group name assigns nothing (what having no group means is decided per user, below)
    y.DegerleriSifirla();
    y.GrupDegerleriniYukle("");
    EXPECT_FALSE(y.YetkiBul("Muh")->DegerAtandi());
    // A group name without rows also leaves the defaults in force, so full access is expected
    // here.
    y.GrupDegerleriniYukle("YOK_BOYLE_GRUP");
    EXPECT_EQ(ekranMetni(y.YetkiBul("Muh")->EkranYetkiDegerleri(true)), "11111");
}

// Whose rights reach the tree: the built-in administrator has every right whatever its group says, a user
// without a rights group none (no module, no command, no yes/no right), anyone else the group's values.
TEST_F(YetkiVeritabaniTesti, TheUserDecidesWhatAnEmptyRightsGroupMeans)
{
    // Only the payroll right and its screen are closed. The rest of the group stays at the
    // defaults, which is why the expectations for MUHASEBECI differ only in personel.
    satir("MUHASEBECI", "Per", "00000");
    satir("MUHASEBECI", "actPersonel_Bordro", "00000");
    Yetki::TYetkiler &y = *GlobalYetkiler;
    const struct
    {
        const char *kod, *grup;
        bool yetkiliModul, muhasebe, personel, parola, donemKilidi;
    } durumlar[] = {
        {"yönetici", "", true, true, true, true, true},
        {"YÖNETİCİ", "MUHASEBECI", true, true, true, true, true},
        {"ali", "", false, false, false, false, false},
        {"ali", "  ", false, false, false, false, false},
        {"ali", "MUHASEBECI", true, true, false, true, true},
        // "I" folds to "ı": not the administrator
        {"YONETICI", "", false, false, false, false, false},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.kod) + "/" + d.grup);
        // The tree is not reset between the cases, so loading a user has to replace everything the
        // previous one left: no rights after the administrator, then the group's rights after a
        // user with none. The modules are worked out afterwards because they read the tree.
        KullaniciYetkileriniYukle(y, QString::fromUtf8(d.kod), QString::fromUtf8(d.grup));
        KullanilabilirModulleriBelirle(gezgin.proje.get());
        EXPECT_EQ(YetkiliModulVar(), d.yetkiliModul);
        EXPECT_EQ(ModulKullanilabilir(43), d.muhasebe);
        EXPECT_EQ(ModulKullanilabilir(49), d.personel);
        EXPECT_EQ(gezgin.aksiyon("actMuhasebe_Fis")->isVisible(), d.muhasebe);
        EXPECT_EQ(y.YetkiVar("Parola_Gib"), d.parola);
        EXPECT_EQ(y.YetkiVar("Donem_Kilitleme"), d.donemKilidi);
        EXPECT_EQ(ekranMetni(y.YetkiBul("Program_Genel_Yetkisi")->EkranYetkiDegerleri(true)),
                  d.muhasebe ? "11111" : "00000");
    }
}

TEST_F(YetkiTesti, HookRefusesForbiddenCommandsWithANotice)
{
    // The hook finds a form's right through the global project, so this has to be the navigator
    // built by the fixture.
    ASSERT_EQ(GlobalVelnaProje, gezgin.proje.get());
    ata("actMuhasebe_Fis", "12200"); // access, new; change from Muh; no delete, no print
    // Fills in the digits left open above: for "12200" new and change are 2 and become 1 from
    // here, so the effective text is "11100".
    ata("Muh", "11100");
    ata("Program_Genel_Yetkisi", "10000");

    QWidget fisFormu, digerFormu;
    // The object name links a form to its right: "MuhFis" is listed in the navigator. The other
    // name is not, so that form is judged by the top right, "10000".
    fisFormu.setObjectName("MuhFis");
    digerFormu.setObjectName("BaglantisizEkran");
    // The widget becomes the parent and deletes the form object, so neither needs a delete here.
    auto *fis = new TVelnaForm(&fisFormu);
    auto *diger = new TVelnaForm(&digerFormu);
    QStringList calisan, mesajlar;
    for (TVelnaForm *k : {fis, diger})
        for (TKullanilanKomut c : {kkYeni, kkKayit, kkSil, kkYazdir, kkHazirla, kkBul, kkEkle, kkDuzenle})
            k->Islemler()->Islem(c)->OnGerceklestir = [&calisan, k, fis, c] {
                calisan << QString("%1:%2").arg(k == fis ? "fis" : "diger").arg(int(c));
            };
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        mesajlar << f.Metin->text();
        return dgTamam;
    });
    KomutYetkisiKancasiniBagla();

    // kkEkle follows the digit for new, kkKayit passes where new and change are allowed, and
    // kkHazirla and kkBul need access only. That is why the form without a link can still prepare
    // and search but not add, save or delete.
    const struct
    {
        TVelnaForm *form;
        TKullanilanKomut komut;
        bool calisir;
    } durumlar[] = {
        {fis, kkYeni, true},      {fis, kkEkle, true},    {fis, kkKayit, true},    {fis, kkDuzenle, true},
        {fis, kkSil, false},      {fis, kkYazdir, false}, {fis, kkHazirla, true},  {fis, kkBul, true},
        {diger, kkHazirla, true}, {diger, kkYeni, false}, {diger, kkKayit, false}, {diger, kkSil, false},
        {diger, kkBul, true},
    };
    for (const auto &d : durumlar) {
        calisan.clear();
        mesajlar.clear();
        d.form->KomutCalistir(d.komut);
        const QString ad = d.form == fis ? "fis" : "diger";
        // Exactly one of the two must happen: the command runs silently, or it is stopped with a
        // single notice.
        EXPECT_EQ(calisan.size(), d.calisir ? 1 : 0) << ad.toStdString() << " " << int(d.komut);
        EXPECT_EQ(mesajlar.size(), d.calisir ? 0 : 1) << ad.toStdString() << " " << int(d.komut);
    }
    EXPECT_EQ(FormunYetkisi(fis)->YetkiAdi(), "actMuhasebe_Fis");
    EXPECT_EQ(FormunYetkisi(diger)->YetkiAdi(), "Program_Genel_Yetkisi");
}
