#include "components/ribbon/Backstage.h"
#include "components/ribbon/Ribbon.h"
#include "framework/Islem.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "shell/AnaSayfa.h"
#include "shell/Merkez.h"
#include "shell/Merkez_Tuslar.h"
#include "shell/Proje.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// Screens of the tests: a line edit to type into, a controller whose Save and Delete count their runs. Each
// screen is a class of its own (the navigator finds an open screen by its class and descendants).
class TKomutEkraniTemel : public QWidget
{
    Q_OBJECT
public:
    explicit TKomutEkraniTemel(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this))
    {
        alan = new QLineEdit(this);
        alan->setObjectName(QStringLiteral("alan"));
        bul = new QLineEdit(this);
        bul->setObjectName(QStringLiteral("aBul_GY"));
        auto *yerlesim = new QVBoxLayout(this);
        yerlesim->addWidget(alan);
        yerlesim->addWidget(bul);
        vf->Islemler()->Kayit->OnGerceklestir = [this] {
            ++kayit;
            if (kayitIcinde)
                kayitIcinde();
        };
        vf->Islemler()->Sil->OnGerceklestir = [this] { ++sil; };
        vf->Islemler()->Yeni->OnGerceklestir = [this] { ++yeni; };
        vf->EkranDegisiklikKontrolu = true;
        vf->FormOlustur();
    }
    TVelnaForm *vf;
    QLineEdit *alan;
    QLineEdit *bul;
    int kayit = 0, sil = 0, yeni = 0;
    std::function<void()> kayitIcinde;
};

class TKomutEkrani : public TKomutEkraniTemel
{
    Q_OBJECT
public:
    using TKomutEkraniTemel::TKomutEkraniTemel;
};

class TKomutEkrani2 : public TKomutEkraniTemel
{
    Q_OBJECT
public:
    using TKomutEkraniTemel::TKomutEkraniTemel;
};

// A report screen: nothing to save.
class TKomutRaporu : public TKomutEkraniTemel
{
    Q_OBJECT
public:
    explicit TKomutRaporu(QWidget *sahip = nullptr) : TKomutEkraniTemel(sahip)
    {
        vf->Islemler()->Kayit->OnGerceklestir = nullptr;
    }
};

namespace {

// The address book runs its commands by their own handlers: a stand-in of its class name, kept to this test so that
// it is not a second definition of the program's screen.
class TAnaSayfa_AdresDefteriFrm : public TKomutEkraniTemel
{
    Q_OBJECT
public:
    using TKomutEkraniTemel::TKomutEkraniTemel;
};

template <typename T> void Kaydet()
{
    FormSinifiKaydet(T::staticMetaObject, [](QWidget *sahip) -> QWidget * { return new T(sahip); });
}

class KomutTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        static bool kayitli = false;
        if (!kayitli) {
            kayitli = true;
            Kaydet<TKomutEkrani>();
            Kaydet<TKomutEkrani2>();
            Kaydet<TKomutRaporu>();
            Kaydet<TAnaSayfa_AdresDefteriFrm>();
        }
        eskiYetki = FrameworkServisleri().KomutYetkisiVarMi;
        FrameworkServisleri().KomutYetkisiVarMi = nullptr;
        merkez = std::make_unique<TMerkez>();
        // No login screen: the tests stand for a logged-in session, with the working window built.
        merkez->OturumOnaylandi = true;
        merkez->CalismaEkraniniOlustur();
        g = merkez->Proje->VelnaProje1;
        eskiFormAc = g->OnFormAc;
        eskiIslemDugmeleri = g->OnIslemDugmeleri;
        g->OnFormAc = [this](const QString &, TVelnaFormBaglantisi *, bool &onay) { onay = !acmaReddedilir; };
        g->OnIslemDugmeleri = nullptr;
        // Module numbers the program does not use.
        Baglanti(QStringLiteral("KomutEkrani"), QStringLiteral("actTest_Komut"), 9001);
        Baglanti(QStringLiteral("KomutEkrani2"), QStringLiteral("actTest_Komut2"), 9002);
        Baglanti(QStringLiteral("KomutRaporu"), QString(), 9001);
        Baglanti(QStringLiteral("AnaSayfa_AdresDefteriFrm"), QString(), 0);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            if (cevaplar.empty())
                return dgEvet;
            const TMesajDugmesi c = cevaplar.front();
            cevaplar.pop_front();
            return c;
        });
        GirisTamamlandi = true;
        FirmaSecimSuruyor = false;
    }

    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        GirisTamamlandi = false;
        FirmaSecimSuruyor = false;
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TKomutEkraniTemel *>(form))
                delete form;
        if (g) {
            g->OnFormAc = eskiFormAc;
            g->OnIslemDugmeleri = eskiIslemDugmeleri;
        }
        merkez.reset();
        FrameworkServisleri().KomutYetkisiVarMi = eskiYetki;
    }

    void Baglanti(const QString &form, const QString &aksiyon, int modul)
    {
        TVelnaFormBaglantisi *b = g->Formlar.Add();
        b->FormAdi = form;
        b->AksiyonAdi = aksiyon;
        b->ModulID = modul;
    }

    template <typename T = TKomutEkraniTemel> T *Ac(const QString &ad)
    {
        const bool red = acmaReddedilir;
        acmaReddedilir = false;
        EXPECT_TRUE(g->FormAc(ad, nullptr, false, nullptr, false)) << ad.toStdString();
        acmaReddedilir = red;
        return qobject_cast<T *>(g->AktifForm.data());
    }

    QAction *Aksiyon(const char *ad) { return merkez->Aksiyon(QString::fromLatin1(ad)); }

    QString AktifEkran() const { return g->AktifForm ? g->AktifForm->objectName() : QString(); }

    std::unique_ptr<TMerkez> merkez;
    TVelnaProje *g = nullptr;
    TVelnaProje::TFormAcOlayi eskiFormAc;
    TVelnaProje::TIslemDugmeleriOlayi eskiIslemDugmeleri;
    std::function<bool(TVelnaForm *, TKullanilanKomut)> eskiYetki;
    bool acmaReddedilir = false;
    QStringList mesajlar;
    std::deque<TMesajDugmesi> cevaplar;
};

} // namespace

TEST_F(KomutTesti, ActionHookDecidesBetweenSwallowingTheLinkedScreenAndTheOwnHandler)
{
    struct Durum
    {
        const char *ad;
        bool adli;
        bool giris;
        bool adresDefteri;
        bool gorunur;
        bool aktif;
        bool baglantili;
        bool reddedilir;
        bool isleyiciCalisir;
        bool ekranAcilir;
    };
    const Durum durumlar[] = {
        {"unnamed before login", false, false, false, true, true, true, false, true, false},
        {"unnamed after login", false, true, false, true, true, true, false, true, false},
        {"named before login is swallowed", true, false, false, true, true, true, false, false, false},
        {"named without a link runs its handler", true, true, false, true, true, false, false, true, false},
        {"named with a link opens the screen", true, true, false, true, true, true, false, false, true},
        {"refused link runs its handler", true, true, false, true, true, true, true, true, false},
        {"hidden is swallowed", true, true, false, false, true, true, false, false, false},
        {"disabled is swallowed", true, true, false, true, false, true, false, false, false},
        {"address book: hidden runs its handler", true, true, true, false, true, true, false, true, false},
        {"address book: disabled runs its handler", true, true, true, true, false, true, false, true, false},
        // a linked command leaves the book for its screen
        {"address book: linked opens the screen", true, true, true, true, true, true, false, false, true},
        {"address book: refused link runs its handler", true, true, true, true, true, true, true, true, false},
        {"address book before login is swallowed", true, false, true, true, true, true, false, false, false},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Ac(d.adresDefteri ? QStringLiteral("AnaSayfa_AdresDefteriFrm") : QStringLiteral("KomutEkrani2"));
        const QString onceki = AktifEkran();
        auto *a = new QAction(merkez->ActionList1);
        if (d.adli)
            a->setObjectName(d.baglantili ? QStringLiteral("actTest_Komut") : QStringLiteral("actTest_Baglantisiz"));
        a->setVisible(d.gorunur);
        a->setEnabled(d.aktif);
        int calisti = 0;
        merkez->AksiyonIsleyicisiAta(a, [&calisti] { ++calisti; });
        GirisTamamlandi = d.giris;
        acmaReddedilir = d.reddedilir;

        merkez->AksiyonTetiklendi(a);

        EXPECT_EQ(calisti, d.isleyiciCalisir ? 1 : 0);
        EXPECT_EQ(AktifEkran(), d.ekranAcilir ? QStringLiteral("KomutEkrani") : onceki);
        acmaReddedilir = false;
        GirisTamamlandi = true;
        delete a;
    }
}

TEST_F(KomutTesti, TriggeringAnActionGoesThroughTheHook)
{
    auto *a = new QAction(merkez->ActionList1);
    a->setObjectName(QStringLiteral("actTest_Baglantisiz"));
    int calisti = 0;
    merkez->AksiyonIsleyicisiAta(a, [&calisti] { ++calisti; });
    GirisTamamlandi = false;
    a->trigger();
    EXPECT_EQ(calisti, 0);
    GirisTamamlandi = true;
    a->trigger();
    EXPECT_EQ(calisti, 1);
    // The menu actions of the window are bound the same way.
    Ac(QStringLiteral("KomutEkrani"));
    GirisTamamlandi = false;
    Aksiyon("actIslemler_Kapat")->trigger();
    EXPECT_EQ(AktifEkran(), QStringLiteral("KomutEkrani"));
}

TEST_F(KomutTesti, GenericOperationsRunTheActiveControllersCommandOnlyWhenAllowed)
{
    struct Durum
    {
        const char *aksiyon;
        bool gorunur;
        bool aktif;
        bool firmaSecimi;
        int TKomutEkraniTemel::*sayac;
        int beklenen;
    };
    const Durum durumlar[] = {
        {"actIslemler_Sil", true, true, false, &TKomutEkraniTemel::sil, 1},
        {"actIslemler_Sil", true, false, false, &TKomutEkraniTemel::sil, 0},
        {"actIslemler_Sil", false, true, false, &TKomutEkraniTemel::sil, 0},
        {"actIslemler_Sil", true, true, true, &TKomutEkraniTemel::sil, 0},
        {"actIslemler_Kaydet", true, true, false, &TKomutEkraniTemel::kayit, 1},
        {"actIslemler_Yeni", true, true, false, &TKomutEkraniTemel::yeni, 1},
        {"actIslemler_Yeni", true, false, false, &TKomutEkraniTemel::yeni, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.aksiyon) + (d.aktif ? "" : " disabled") + (d.gorunur ? "" : " hidden") +
                     (d.firmaSecimi ? " during a firm change" : ""));
        TKomutEkraniTemel *ekran = Ac(QStringLiteral("KomutEkrani"));
        ASSERT_NE(ekran, nullptr);
        ekran->*d.sayac = 0;
        QAction *a = Aksiyon(d.aksiyon);
        a->setVisible(d.gorunur);
        a->setEnabled(d.aktif);
        FirmaSecimSuruyor = d.firmaSecimi;
        merkez->AksiyonTetiklendi(a);
        FirmaSecimSuruyor = false;
        EXPECT_EQ(ekran->*d.sayac, d.beklenen);
        a->setVisible(true);
        a->setEnabled(true);
    }
}

TEST_F(KomutTesti, CloseCommandGoesBackAndPrintWithTheBackstagePrintTabUsesThePreview)
{
    Ac(QStringLiteral("KomutEkrani"));
    Ac(QStringLiteral("KomutEkrani2"));
    merkez->AksiyonTetiklendi(Aksiyon("actIslemler_Kapat"));
    EXPECT_EQ(AktifEkran(), QStringLiteral("KomutEkrani"));

    if (!merkez->UygulamaMenusu) {
        merkez->UygulamaMenusu = new TBackstage(merkez.get());
        merkez->UygulamaMenusu->SekmeEkle(QStringLiteral("ritabHesap"), QStringLiteral("Hesap"), new QWidget);
        merkez->ritabYazdir = merkez->UygulamaMenusu->SekmeEkle(QStringLiteral("ritabYazdirGonder"),
                                                                QStringLiteral("Yazdır / Gönder"), new QWidget);
        merkez->KomutlariBagla();
    }
    int onizleme = 0;
    merkez->Servisler.OnizlemeYazdirKancasi = [&onizleme] { ++onizleme; };
    auto *ekran = qobject_cast<TKomutEkraniTemel *>(g->AktifForm.data());
    bool yazdirildi = false;
    ekran->vf->Islemler()->Yazdir->OnGerceklestir = [&yazdirildi] { yazdirildi = true; };

    merkez->UygulamaMenusuAc(merkez->ritabYazdir);
    ASSERT_TRUE(merkez->UygulamaMenusuAcik());
    merkez->AksiyonTetiklendi(Aksiyon("actIslemler_Yazdir"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_FALSE(yazdirildi);

    // Closing the menu hides the print tab again; printing goes to the screen.
    merkez->UygulamaMenusu->Kapat();
    EXPECT_FALSE(merkez->UygulamaMenusu->SekmeGorunur(merkez->UygulamaMenusu->SekmeAdi(merkez->ritabYazdir)));
    merkez->AksiyonTetiklendi(Aksiyon("actIslemler_Yazdir"));
    EXPECT_EQ(onizleme, 1);
    EXPECT_TRUE(yazdirildi);
}

TEST_F(KomutTesti, CloseQuestionsComeInOrderAndTheFirstRefusalStops)
{
    const QString islemSorusu = QStringLiteral("Devam eden işleminiz var, gerçekten sonlandırmak istiyor musunuz ?");
    const QString yazdirmaSorusu = QStringLiteral("Tamamlanmamış yazdırma işiniz var. Yinede Çıkmak istiyor musunuz");
    const QString sonSoru = QStringLiteral("Program sonlandırılacaktır. Onaylıyor musunuz ?");
    const QString ekran1 =
        QStringLiteral("\"Birinci\" Ekrandaki bilgiler kayıt edilmemiş, devam etmek istediğinize emin misiniz ?");
    const QString ekran2 =
        QStringLiteral("\"İkinci\" Ekrandaki bilgiler kayıt edilmemiş, devam etmek istediğinize emin misiniz ?");
    struct Durum
    {
        const char *ad;
        bool giris;
        bool yazdirma;
        bool degisiklik;
        std::vector<TMesajDugmesi> cevaplar;
        QStringList beklenenSorular;
        bool kapanir;
        const char *sonEkran;
    };
    const Durum durumlar[] = {
        {"before login nothing is asked", false, true, true, {}, {}, true, "KomutEkrani2"},
        {"only the last question", true, false, false, {dgEvet}, {sonSoru}, true, "KomutEkrani2"},
        {"last question declined", true, false, false, {dgHayir}, {sonSoru}, false, "KomutEkrani2"},
        {"print declined stops", true, true, true, {dgHayir}, {yazdirmaSorusu}, false, "KomutEkrani2"},
        {"all on the first screen skips the second",
         true,
         true,
         true,
         {dgEvet, dgTumu, dgEvet},
         {yazdirmaSorusu, ekran1, sonSoru},
         true,
         "KomutEkrani2"},
        {"no on the second screen opens it",
         true,
         false,
         true,
         {dgEvet, dgHayir},
         {ekran1, ekran2},
         false,
         "KomutEkrani2"},
        {"no on the first screen opens it", true, false, true, {dgHayir}, {ekran1}, false, "KomutEkrani"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TKomutEkraniTemel *birinci = Ac(QStringLiteral("KomutEkrani"));
        birinci->vf->setFormBasligi(QStringLiteral("Birinci"));
        // A report with changes and a screen without change watching are never asked about.
        TKomutEkraniTemel *rapor = Ac(QStringLiteral("KomutRaporu"));
        rapor->alan->setText(QStringLiteral("rapor"));
        TKomutEkraniTemel *ikinci = Ac(QStringLiteral("KomutEkrani2"));
        ikinci->vf->setFormBasligi(QStringLiteral("İkinci"));
        for (TKomutEkraniTemel *e : {birinci, ikinci, rapor})
            e->vf->setDegistirildi(false);
        if (d.degisiklik) {
            birinci->alan->setText(QStringLiteral("yeni"));
            ikinci->alan->setText(QStringLiteral("yeni"));
        }
        GirisTamamlandi = d.giris;
        merkez->Servisler.YazdirmaSuruyorKancasi = [&d] { return d.yazdirma; };
        cevaplar.assign(d.cevaplar.begin(), d.cevaplar.end());
        mesajlar.clear();

        EXPECT_EQ(merkez->FormCloseQuery(), d.kapanir);
        EXPECT_EQ(mesajlar, d.beklenenSorular);
        EXPECT_EQ(AktifEkran(), QString::fromLatin1(d.sonEkran));
        GirisTamamlandi = true;
        birinci->alan->clear();
        ikinci->alan->clear();
    }

    // Change watching off: not asked even with changes.
    TKomutEkraniTemel *birinci = Ac(QStringLiteral("KomutEkrani"));
    birinci->vf->setDegistirildi(false);
    birinci->vf->EkranDegisiklikKontrolu = false;
    birinci->alan->setText(QStringLiteral("yeni"));
    merkez->Servisler.YazdirmaSuruyorKancasi = nullptr;
    mesajlar.clear();
    EXPECT_TRUE(merkez->KaydedilmemisEkranlariSor(nullptr));
    EXPECT_TRUE(mesajlar.isEmpty());
}

TEST_F(KomutTesti, UnsavedScreensOfOneModuleOnlyAreAskedForItsAction)
{
    auto *modul = new QAction(merkez->ActionList1);
    modul->setObjectName(QStringLiteral("actTest_Modul9002"));
    TVelnaModul *m = g->Moduller.Add();
    m->ModulID = 9002;
    m->AksiyonAdi = modul->objectName();
    TKomutEkraniTemel *birinci = Ac(QStringLiteral("KomutEkrani"));
    TKomutEkraniTemel *ikinci = Ac(QStringLiteral("KomutEkrani2"));
    ikinci->vf->setFormBasligi(QStringLiteral("İkinci"));
    birinci->vf->setDegistirildi(false);
    ikinci->vf->setDegistirildi(false);
    birinci->alan->setText(QStringLiteral("x"));
    ikinci->alan->setText(QStringLiteral("x"));
    cevaplar = {dgEvet};
    EXPECT_TRUE(merkez->KaydedilmemisEkranlariSor(modul));
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral(
                            "\"İkinci\" Ekrandaki bilgiler kayıt edilmemiş, devam etmek istediğinize emin misiniz ?")});
}

TEST_F(KomutTesti, ClosingDuringAnOperationAsksFirstAndCancelsIt)
{
    TKomutEkraniTemel *ekran = Ac(QStringLiteral("KomutEkrani"));
    ekran->vf->setDegistirildi(false);
    struct Durum
    {
        TMesajDugmesi cevap;
        QStringList sorular;
        bool kapanir;
        bool devamEder;
    };
    const QString islemSorusu = QStringLiteral("Devam eden işleminiz var, gerçekten sonlandırmak istiyor musunuz ?");
    const QString sonSoru = QStringLiteral("Program sonlandırılacaktır. Onaylıyor musunuz ?");
    const Durum durumlar[] = {
        {dgHayir, {islemSorusu}, false, true},
        {dgEvet, {islemSorusu, sonSoru}, true, false},
    };
    for (const Durum &d : durumlar) {
        bool kapanir = !d.kapanir;
        bool devamEdiyor = !d.devamEder;
        ekran->kayitIcinde = [&] {
            cevaplar = {d.cevap, dgEvet};
            mesajlar.clear();
            kapanir = merkez->FormCloseQuery();
            devamEdiyor = IslemDevamEdiyor();
        };
        ekran->vf->Kayit();
        EXPECT_EQ(mesajlar, d.sorular);
        EXPECT_EQ(kapanir, d.kapanir);
        EXPECT_EQ(devamEdiyor, d.devamEder);
    }
}

TEST_F(KomutTesti, CloseEventAndBackstageRules)
{
    // With the backstage open the first close request only closes it.
    if (!merkez->UygulamaMenusu) {
        merkez->UygulamaMenusu = new TBackstage(merkez.get());
        merkez->UygulamaMenusu->SekmeEkle(QStringLiteral("ritabHesap"), QStringLiteral("Hesap"), new QWidget);
    }
    merkez->show();
    merkez->UygulamaMenusuAc();
    ASSERT_TRUE(merkez->UygulamaMenusuAcik());
    EXPECT_FALSE(merkez->close());
    EXPECT_FALSE(merkez->UygulamaMenusuAcik());
    EXPECT_TRUE(mesajlar.isEmpty());
    cevaplar = {dgHayir};
    EXPECT_FALSE(merkez->close());
    EXPECT_TRUE(merkez->isVisible());
    cevaplar = {dgEvet};
    EXPECT_TRUE(merkez->close());
    EXPECT_EQ(mesajlar.size(), 2);
}

// The backstage's "Çıkış" is there again after a print from the backstage, and ends the program through the
// closing questions: a refusal keeps the window, a yes closes it.
TEST_F(KomutTesti, TheBackstageExitIsShownAfterPrintingAndAsksBeforeClosing)
{
    ASSERT_NE(merkez->UygulamaMenusu, nullptr);
    QToolButton *cikis = merkez->UygulamaMenusu->Dugme(QStringLiteral("biCikis"));
    ASSERT_NE(cikis, nullptr);
    merkez->show();
    merkez->UygulamaMenusuAc(merkez->ritabYazdir);
    EXPECT_FALSE(cikis->isVisibleTo(merkez->UygulamaMenusu)) << "the print tab has its own buttons";
    merkez->UygulamaMenusu->Kapat();
    merkez->UygulamaMenusuAc();
    ASSERT_TRUE(merkez->UygulamaMenusuAcik());
    EXPECT_TRUE(cikis->isVisibleTo(merkez->UygulamaMenusu));

    cevaplar = {dgHayir};
    cikis->click();
    EXPECT_FALSE(merkez->UygulamaMenusuAcik());
    EXPECT_TRUE(merkez->isVisible());
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Program sonlandırılacaktır. Onaylıyor musunuz ?")});
    merkez->UygulamaMenusuAc();
    cevaplar = {dgEvet};
    cikis->click();
    EXPECT_FALSE(merkez->isVisible());
}

TEST_F(KomutTesti, FirmListTakesItsKindFromTheActiveModuleAndAsksAboutUnsavedScreensFirst)
{
    QList<int> gosterilen;
    QStringList secilen;
    merkez->Servisler.FirmaSecimKancasi = [&](int ListeTipi, QString &FirmaKodu) {
        gosterilen << ListeTipi;
        FirmaKodu = QStringLiteral("00012");
        return true;
    };
    merkez->Servisler.FirmaSecKancasi = [&](const QString &FirmaKodu) { secilen << FirmaKodu; };
    auto modulAta = [this](int id) {
        if (id < 0) {
            g->AktifModul = nullptr;
            return;
        }
        TVelnaModul *m = g->Moduller.Bul(id);
        if (!m) {
            m = g->Moduller.Add();
            m->ModulID = id;
        }
        g->AktifModul = m;
    };
    struct Durum
    {
        int modul;
        int tip;
    };
    const Durum durumlar[] = {{27, 3},
                              {43, 2},
                              {48, 4},
                              {49, 5},
                              {50, 6},
                              {51, 1},
                              {52, 7},
                              {9001, 0},
                              {49, 5},
                              // Without an active module the kind stays as it was.
                              {-1, 5}};
    QList<int> beklenen;
    for (const Durum &d : durumlar) {
        modulAta(d.modul);
        merkez->AksiyonTetiklendi(Aksiyon("actModul_FirmaListesi"));
        beklenen << d.tip;
    }
    EXPECT_EQ(gosterilen, beklenen);
    EXPECT_EQ(secilen.size(), beklenen.size());
    EXPECT_TRUE(Aksiyon("actSonrakiFirmayaGec")->isEnabled());

    // An unsaved screen answered "Hayır" and a running firm selection keep the picker closed.
    gosterilen.clear();
    TKomutEkraniTemel *ekran = Ac(QStringLiteral("KomutEkrani"));
    ekran->vf->setDegistirildi(false);
    ekran->alan->setText(QStringLiteral("x"));
    cevaplar = {dgHayir};
    merkez->AksiyonTetiklendi(Aksiyon("actModul_FirmaListesi"));
    EXPECT_EQ(mesajlar.size(), 1);
    ekran->vf->setDegistirildi(false);
    FirmaSecimSuruyor = true;
    merkez->AksiyonTetiklendi(Aksiyon("actModul_FirmaListesi"));
    FirmaSecimSuruyor = false;
    EXPECT_TRUE(gosterilen.isEmpty());
    merkez->Servisler.FirmaSecimKancasi = nullptr;
    merkez->Servisler.FirmaSecKancasi = nullptr;
}

TEST_F(KomutTesti, ClosingAllScreensHidesThemBehindTheHomeScreen)
{
    AnaSayfaSinifiniKaydet();
    TKomutEkraniTemel *birinci = Ac(QStringLiteral("KomutEkrani"));
    TKomutEkraniTemel *ikinci = Ac(QStringLiteral("KomutEkrani2"));
    merkez->TumPencereleriKapat();
    EXPECT_EQ(AktifEkran(), QStringLiteral("AnaSayfa"));
    EXPECT_FALSE(birinci->isVisible());
    EXPECT_FALSE(ikinci->isVisible());
    // Hidden, not freed.
    EXPECT_TRUE(UygulamaFormlari().contains(birinci));
    // With the home screen active nothing happens.
    merkez->TumPencereleriKapat();
    EXPECT_EQ(AktifEkran(), QStringLiteral("AnaSayfa"));
}

TEST_F(KomutTesti, ModuleShortCutDropsTheModuleMenuDown)
{
    TRibbonModulDugmesi *dugme =
        merkez->dxRibbon1 ? merkez->dxRibbon1->ModulDugmesi(QStringLiteral("btnModul_Muhasebe")) : nullptr;
    QAction *modul = Aksiyon("actModul_Muhasebe");
    // The window always has the button and its menu of the navigator's accounting commands.
    ASSERT_NE(dugme, nullptr) << "the window has no accounting module button";
    ASSERT_NE(modul, nullptr);
    ASSERT_FALSE(dugme->Menu()->isEmpty()) << "the accounting module button has no menu";
    modul->setVisible(true);
    modul->setEnabled(true);
    dugme->setVisible(true);
    merkez->show();
    merkez->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(merkez.get()));
    EXPECT_FALSE(dugme->MenuAcik());
    QTest::keyClick(merkez.get(), Qt::Key_M, Qt::ControlModifier);
    EXPECT_TRUE(dugme->MenuAcik());
    dugme->Menu()->hide();
}

#include "test_komut_dagitim.moc"
