/*
 * Drives the navigator against the fake main window: opening screens, going back, ribbon tabs,
 * operation buttons, lookups and notices. The fixture registers the screen classes, wires a new
 * window to a new navigator and offers helpers that add links and modules. Most tests walk a
 * table, and where its rows are steps each one starts from the state the previous one left, so
 * reordering rows changes what they mean. Screens are looked up by object name, the class name
 * without its leading T, and Olusturulan counts their creations by the full class name.
 */
#include "TestAnaPencere.h"

#include "common/Bilgiler.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"

#include <QApplication>
#include <QLabel>
#include <QMap>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// Screens of the tests: each carries a controller, except TEkranSade.
class TEkranTemel : public QWidget
{
    Q_OBJECT
public:
    // The controller is a child of the screen, so it is destroyed with it and vf needs no delete.
    explicit TEkranTemel(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this)) {}
    TVelnaForm *vf;
};

// This and the other empty classes exist for their own meta-object and class name, which
// registration, lookup and the creation counter work with.
class TEkranA : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

// Derives from TEkranA so that tests can tell an exact class match from one that includes
// descendants.
class TEkranAAlt : public TEkranA
{
    Q_OBJECT
public:
    using TEkranA::TEkranA;
};

class TEkranB : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

class TEkranC : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

class TEkranD : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

// Only the name sets it apart from the other screens, so the different treatment expected of it
// when going back can come from nothing else here.
class TMenu_Ana : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

// No test adds a form link for this class, so it can be reached only through its class or name.
class TEkranLinksiz : public TEkranTemel
{
    Q_OBJECT
public:
    using TEkranTemel::TEkranTemel;
};

// Its creation fails.
class TEkranHatali : public QWidget
{
    Q_OBJECT
public:
    // The factory raises its counter before calling new, so an attempt that ends here is counted
    // as well.
    explicit TEkranHatali(QWidget *sahip = nullptr) : QWidget(sahip) { throw std::runtime_error("olusturulamadi"); }
};

// Has no TVelnaForm, which covers the paths where a screen comes without a controller.
class TEkranSade : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// A screen that uses New, Save (hidden from the bar), Delete and Close, has two special operations with actions
// and one without, and a control for the special panel.
class TEkranIslemli : public TEkranTemel
{
    Q_OBJECT
public:
    explicit TEkranIslemli(QWidget *sahip = nullptr) : TEkranTemel(sahip)
    {
        // A command counts as used once OnGerceklestir is set, so an empty function is enough.
        auto bos = [] {};
        vf->Islemler()->Yeni->OnGerceklestir = bos;
        vf->Islemler()->Kayit->OnGerceklestir = bos;
        // Save stays a used command and keeps its place in the navigation bar; it is only left out
        // of the set passed to OnIslemDugmeleri.
        vf->Islemler()->Kayit->AksiyonGizle = true;
        vf->Islemler()->Sil->OnGerceklestir = bos;
        vf->Islemler()->Kapat->OnGerceklestir = bos;
        aRapor = new QAction(QStringLiteral("Rapor"), this);
        aRapor->setObjectName(QStringLiteral("aRapor"));
        // The category names the navigation group, so aRapor goes under Raporlar; aAktar has none
        // and joins the ordinary operations.
        aRapor->setProperty(AksiyonKategorisi, QStringLiteral("Raporlar"));
        aAktar = new QAction(QStringLiteral("Aktar"), this);
        aAktar->setObjectName(QStringLiteral("aAktar"));
        (new TOzelIslem(this))->Aksiyon = aRapor;
        (new TOzelIslem(this))->Aksiyon = aAktar;
        // Without an action it must leave no trace in the navigation bar, neither a link nor a
        // separator.
        new TOzelIslem(this);
        panel = new QLabel(QStringLiteral("toplam"), this);
        // The label begins as a child of the screen, and that is the parent the fake panel has to
        // give it back to.
        vf->setOzelPanel(panel);
    }
    QAction *aRapor;
    QAction *aAktar;
    QLabel *panel;
};

namespace {

// Lives outside the fixture because the registered factories capture nothing and stay registered
// after a test ends; SetUp empties it.
QMap<QString, int> Olusturulan;

// Registers a factory for T under its meta-object. The factory counts first and then creates the
// screen with the owner it is given.
template <typename T> void Kaydet()
{
    FormSinifiKaydet(T::staticMetaObject, [](QWidget *sahip) -> QWidget * {
        ++Olusturulan[QString::fromLatin1(T::staticMetaObject.className())];
        return new T(sahip);
    });
}

// SetUp runs before every test, but the registrations last for the whole process, so the flag lets
// them happen once.
void SiniflariKaydet()
{
    static bool kayitli = false;
    if (kayitli)
        return;
    kayitli = true;
    Kaydet<TEkranA>();
    Kaydet<TEkranAAlt>();
    Kaydet<TEkranB>();
    Kaydet<TEkranC>();
    Kaydet<TEkranD>();
    Kaydet<TMenu_Ana>();
    Kaydet<TEkranLinksiz>();
    Kaydet<TEkranSade>();
    Kaydet<TEkranIslemli>();
    Kaydet<TEkranHatali>();
}

QString Ad(const QObject *nesne)
{
    return nesne ? nesne->objectName() : QString();
}

QStringList Adlar(const QList<QWidget *> &liste)
{
    QStringList adlar;
    for (const QWidget *w : liste)
        adlar << w->objectName();
    return adlar;
}

// Looks through the application's form list, wherever a screen stands, unlike GorunenEkranlar,
// which sees only direct children of the work area. The ribbon test needs this because it has no
// work area.
QStringList GorunenFormlar()
{
    QList<QWidget *> sonuc;
    for (QWidget *f : UygulamaFormlari())
        if (f->isVisible())
            sonuc << f;
    return Adlar(sonuc);
}

class NavigatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SiniflariKaydet();
        Olusturulan.clear();
        ana = std::make_unique<TTestAnaPencere>();
        // Screens inside the window report themselves visible only if the window is shown as well.
        ana->show();
        proje = std::make_unique<TVelnaProje>();
        proje->CalismaAlani = ana->calismaAlani;
        proje->setActionList(ana->aksiyonlar);
        proje->setRibbon(&ana->ribbon);
        proje->NavBar = &ana->navBar;
        proje->OzelPanel = &ana->ozelPanel;
    }

    // The order matters: the screens go first, then the navigator, and the window last. The
    // navigator points to the fakes inside the window and takes its handler off the ribbon when
    // destroyed, so the ribbon must still exist then.
    void TearDown() override
    {
        for (QWidget *form : UygulamaFormlari())
            delete form;
        proje.reset();
        ana.reset();
    }

    // The link stays in the navigator's list; the returned pointer lets a test set further fields.
    TVelnaFormBaglantisi *Baglanti(const QString &formAdi, int modulID, const QString &aksiyonAdi = {})
    {
        TVelnaFormBaglantisi *b = proje->Formlar.Add();
        b->FormAdi = formAdi;
        b->ModulID = modulID;
        b->AksiyonAdi = aksiyonAdi;
        return b;
    }

    TVelnaModul *Modul(int id, const QString &sekme, const QString &varsayilan)
    {
        TVelnaModul *m = proje->Moduller.Add();
        m->ModulID = id;
        m->SekmeAdi = sekme;
        m->DefaultFormAdi = varsayilan;
        return m;
    }

    std::unique_ptr<TTestAnaPencere> ana;
    std::unique_ptr<TVelnaProje> proje;
};

// Each step changes the active screen, the previous one, or neither. Going back swaps the two:
// with B active and A before it, A becomes active and B the previous one. Opening ekranb in lower
// case finds EkranB, and since the menu screen was active then, the previous screen stays A.
TEST_F(NavigatorTest, EkranlarArasindaGecisVeGeriDonus)
{
    enum TTur { Ac, Geri, GizliAc, Veto };
    struct TAdim
    {
        TTur tur;
        QString ad;
        bool sonuc;
        QString aktif;
        QString onceki;
    };
    const std::vector<TAdim> adimlar = {
        {Ac, "EkranA", true, "EkranA", ""},
        {Ac, "EkranB", true, "EkranB", "EkranA"},
        {Geri, "", true, "EkranA", "EkranB"},
        // a menu screen is never remembered as the previous one
        {Ac, "Menu_Ana", true, "Menu_Ana", "EkranA"},
        {Ac, "ekranb", true, "EkranB", "EkranA"},
        {Geri, "", true, "EkranA", "EkranB"},
        // hidden: created and prepared, nothing else changes
        {GizliAc, "EkranC", true, "EkranA", "EkranB"},
        {Ac, "Yok", false, "EkranA", "EkranB"},
        {Veto, "EkranB", false, "EkranA", "EkranB"},
        {Ac, "EkranC", true, "EkranC", "EkranA"},
    };

    QStringList sorulanlar;
    bool veto = false;
    // The name is recorded before the answer, so a refused opening still counts as asked.
    proje->OnFormAc = [&](const QString &FormAdi, TVelnaFormBaglantisi *, bool &Onay) {
        sorulanlar << FormAdi;
        Onay = !veto;
    };
    QStringList acilanlar;
    proje->OnFormAcildi = [&](QWidget *form) { acilanlar << form->objectName(); };

    for (const TAdim &adim : adimlar) {
        SCOPED_TRACE((QString::number(int(adim.tur)) + " " + adim.ad).toStdString());
        sorulanlar.clear();
        acilanlar.clear();
        veto = adim.tur == Veto;
        // The fakes count from the start of the test, so each step compares against a reading
        // taken just before it.
        const int navBarOnce = ana->navBar.guncellemeSayisi;
        const int panelOnce = ana->ozelPanel.bosaltmaSayisi;
        bool sonuc = true;
        switch (adim.tur) {
        case Ac:
        case Veto:
            sonuc = proje->FormAc(adim.ad, nullptr, false, nullptr, false);
            break;
        case Geri:
            proje->OncekiEkranaDon();
            break;
        case GizliAc:
            sonuc = proje->FormAc(adim.ad, nullptr, false, nullptr, true);
            break;
        }
        EXPECT_EQ(sonuc, adim.sonuc);
        EXPECT_EQ(Ad(proje->AktifForm), adim.aktif);
        EXPECT_EQ(Ad(proje->OncekiForm()), adim.onceki);
        EXPECT_FALSE(proje->FormAciliyor);
        // one screen stands in the work area: the active one, with its controller
        EXPECT_EQ(Adlar(ana->GorunenEkranlar()), QStringList{adim.aktif});
        // Has to hold before the next line follows the pointer.
        ASSERT_TRUE(proje->AktifVelnaForm);
        EXPECT_EQ(proje->AktifVelnaForm->Form(), proje->AktifForm.data());
        if (adim.tur == GizliAc) {
            // A hidden opening asks nobody, reports nothing and leaves bar and panel alone; the
            // screen merely exists afterwards, found by name in the form list.
            EXPECT_TRUE(sorulanlar.isEmpty());
            EXPECT_TRUE(acilanlar.isEmpty());
            EXPECT_EQ(ana->navBar.guncellemeSayisi, navBarOnce);
            EXPECT_EQ(ana->ozelPanel.bosaltmaSayisi, panelOnce);
            QWidget *gizli = nullptr;
            for (QWidget *f : UygulamaFormlari())
                if (f->objectName() == adim.ad)
                    gizli = f;
            ASSERT_TRUE(gizli);
            EXPECT_FALSE(gizli->isVisible());
        } else {
            // every visible call empties the special panel and asks the main window first
            EXPECT_EQ(ana->ozelPanel.bosaltmaSayisi, panelOnce + 1);
            // The condition groups as (sonuc or Veto) ? 1 : 0. A refused opening was asked once,
            // but the unknown name Yok gives 0, because the question is not put for a screen that
            // cannot be created.
            EXPECT_EQ(sorulanlar.size(), adim.sonuc || adim.tur == Veto ? 1 : 0);
            EXPECT_EQ(acilanlar, adim.sonuc ? QStringList{adim.aktif} : QStringList{});
        }
    }
    // screens are created once and only shown again later
    EXPECT_EQ(Olusturulan, (QMap<QString, int>{{"TEkranA", 1}, {"TEkranB", 1}, {"TMenu_Ana", 1}, {"TEkranC", 1}}));
}

TEST_F(NavigatorTest, IslemCubuguNavBarVeOzelPanel)
{
    // the main window's operation actions, in the order of its action list; Delete is left unwired
    QAction *aKapat = ana->AksiyonEkle("aKapat");
    QAction *aKayit = ana->AksiyonEkle("aKayit");
    QAction *aYeni = ana->AksiyonEkle("aYeni");
    QAction *aEkran = ana->AksiyonEkle("aEkranIslemli");
    // setChecked has no effect on an action that is not checkable, so the tick tested below
    // depends on this.
    aEkran->setCheckable(true);
    proje->IslemAksiyonlari.Kapat = aKapat;
    proje->IslemAksiyonlari.Kayit = aKayit;
    proje->IslemAksiyonlari.AksiyonAta(kkYeni, aYeni);
    // the link's action is ticked when the link has a module
    Modul(5, "", "");
    Baglanti("EkranIslemli", 5, "aEkranIslemli");

    QList<TKullanilanKomutlar> dugmeler;
    // Each call is kept as its own entry, so the test can tell "called with an empty set" from
    // "not called".
    proje->OnIslemDugmeleri = [&](const TKullanilanKomutlar &k) { dugmeler << k; };

    ASSERT_TRUE(proje->FormAc("EkranIslemli", nullptr, false, nullptr, false));
    auto *ekran = qobject_cast<TEkranIslemli *>(proje->AktifForm.data());
    ASSERT_TRUE(ekran);
    EXPECT_TRUE(aEkran->isChecked());
    // the bar gets the visible commands; the navigation bar every used one
    ASSERT_EQ(dugmeler.size(), 1);
    // Save is missing here because its AksiyonGizle is set.
    EXPECT_EQ(dugmeler[0], Komutlar({kkYeni, kkSil, kkKapat}));

    EXPECT_EQ(ana->navBar.acikGuncelleme, 0);
    // Stops the test if a group is missing, since the lines below index both.
    ASSERT_EQ(ana->navBar.gruplar.size(), 2);
    // A reference into the fake's list, to be used only before the next FormAc rebuilds the
    // groups.
    const auto &islemler = ana->navBar.gruplar[0];
    EXPECT_EQ(islemler.Adi, "Islemler");
    EXPECT_EQ(islemler.Baslik, "İşlemler");
    // added in command order (New, Save, Delete, Close, then the special one without category), then ordered by
    // the index in each action's list; the unwired Delete stays a separator in its place
    const QList<QAction *> beklenen = {aKapat, aKayit, nullptr, ekran->aAktar, aYeni};
    // The links were added as aYeni, aKayit, null, aKapat, aAktar. Ordering brings aKapat and
    // aKayit to the front, as they were created first in the action list, and puts aAktar before
    // aYeni, while the null entry keeps the third place.
    EXPECT_EQ(islemler.baglantilar, beklenen);
    EXPECT_EQ(ana->navBar.gruplar[1].Adi, "Raporlar");
    EXPECT_EQ(ana->navBar.gruplar[1].baglantilar, QList<QAction *>{ekran->aRapor});

    EXPECT_TRUE(ana->ozelPanel.gorunur);
    EXPECT_EQ(ana->ozelPanel.kontrol, ekran->panel);
    EXPECT_EQ(ekran->panel->parentWidget(), &ana->ozelPanel.kap);
    // The panel's container is never shown, so isVisible would be false; isVisibleTo asks only
    // about the steps up to the container.
    EXPECT_TRUE(ekran->panel->isVisibleTo(&ana->ozelPanel.kap));

    // a screen without a special panel or commands: the panel gives the control back to its screen
    ASSERT_TRUE(proje->FormAc("EkranA", nullptr, false, nullptr, false));
    EXPECT_FALSE(ana->ozelPanel.gorunur);
    EXPECT_EQ(ekran->panel->parentWidget(), ekran);
    // The label comes back hidden, so it does not turn up inside its own screen.
    EXPECT_FALSE(ekran->panel->isVisibleTo(ekran));
    EXPECT_TRUE(ana->navBar.gruplar.isEmpty());
    // The main window is told about the empty set too; otherwise it would keep the buttons of the
    // last screen.
    EXPECT_EQ(dugmeler.last(), TKullanilanKomutlar());

    // a screen without a controller: no controller is active and the bar shows no commands
    dugmeler.clear();
    ASSERT_TRUE(proje->FormAc("EkranSade", nullptr, false, nullptr, false));
    EXPECT_FALSE(proje->AktifVelnaForm);
    EXPECT_EQ(dugmeler, QList<TKullanilanKomutlar>{TKullanilanKomutlar()});

    // IslemDugmeleriniGuncelle: the given controller, else the active one, else nothing
    dugmeler.clear();
    // With neither an argument nor an active controller the callback is not called at all, unlike
    // the empty set sent when a screen opens.
    proje->IslemDugmeleriniGuncelle();
    EXPECT_TRUE(dugmeler.isEmpty());
    // The screen is no longer the active one but still exists, so its controller can be passed
    // explicitly.
    proje->IslemDugmeleriniGuncelle(ekran->vf);
    EXPECT_EQ(dugmeler, QList<TKullanilanKomutlar>{Komutlar({kkYeni, kkSil, kkKapat})});
}

TEST_F(NavigatorTest, RibbonSekmeleriModullerVeModalEkran)
{
    // ribbon mode: no work area, the screens stand in the main form
    proje->CalismaAlani = nullptr;
    ASSERT_EQ(proje->PencereSistemi(), ppsRibbon);
    ana->ribbon.sekmeler = {{"sekmeMuhasebe"}, {"sekmeBordro"}, {"sekmeDemirbas"}, {"sekmeBaglam", false, true}};
    // the handler the ribbon had before keeps being called, first
    QStringList oncekiler;
    // The navigator is taken off first, because setting olay directly while it is attached would
    // overwrite its handler. Attaching it again makes it find the test's handler as the previous
    // one and chain to it.
    proje->setRibbon(nullptr);
    ana->ribbon.olay = [&](const QString &s, bool &) { oncekiler << s; };
    proje->setRibbon(&ana->ribbon);

    // The tab name is in capitals on purpose: modules and ribbon tabs are matched without regard
    // to case.
    Modul(1, "SEKMEMUHASEBE", "EkranA");
    Modul(2, "sekmeBordro", "EkranB");
    Modul(3, "sekmeDemirbas", "EkranD");
    Baglanti("EkranA", 1);
    Baglanti("EkranB", 2, "aEkranB");
    // EkranA and EkranC share module 1, which lets the steps tell the module's default screen from
    // its last one.
    Baglanti("EkranC", 1);
    Baglanti("EkranD", 3);
    QAction *aEkranB = ana->AksiyonEkle("aEkranB");
    // SetUp handed the list over while it was still empty, so it is handed over again now that it
    // holds the action the Aksiyon step triggers.
    proje->setActionList(ana->aksiyonlar);

    enum TTur { Sekme, Ac, ModalAc, ModalKapat, Aksiyon };
    struct TAdim
    {
        TTur tur;
        QString ad;
        QString gorunen;
        QString aktif;
        QString sekme;
        bool modal;
        bool olusturuluyor = false;
    };
    // Opening a screen also selects its module's tab, and selecting a tab opens the module's
    // screen. While the ribbon-modal screen is open, EkranA is the visible one but AktifForm stays
    // EkranC. During construction the tab does change to sekmeDemirbas, yet EkranB stays; when the
    // tab is chosen again later, the default EkranD opens.
    const std::vector<TAdim> adimlar = {
        // first time: the module's default screen
        {Sekme, "sekmeBordro", "EkranB", "EkranB", "sekmeBordro", false},
        {Ac, "EkranC", "EkranC", "EkranC", "sekmeMuhasebe", false},
        {Sekme, "sekmeBordro", "EkranB", "EkranB", "sekmeBordro", false},
        // then the module's last screen, not its default
        {Sekme, "sekmeMuhasebe", "EkranC", "EkranC", "sekmeMuhasebe", false},
        {ModalAc, "EkranA", "EkranA", "EkranC", "sekmeMuhasebe", true},
        // refused while the ribbon-modal screen is open
        {Sekme, "sekmeBordro", "EkranA", "EkranC", "sekmeMuhasebe", true},
        {ModalKapat, "", "EkranC", "EkranC", "sekmeMuhasebe", false},
        {Aksiyon, "", "EkranB", "EkranB", "sekmeBordro", false},
        // no default screen while the main window is still being built
        {Sekme, "sekmeDemirbas", "EkranB", "EkranB", "sekmeDemirbas", false, true},
        {Sekme, "sekmeBordro", "EkranB", "EkranB", "sekmeBordro", false},
        {Sekme, "sekmeDemirbas", "EkranD", "EkranD", "sekmeDemirbas", false},
    };
    for (const TAdim &adim : adimlar) {
        SCOPED_TRACE((QString::number(int(adim.tur)) + " " + adim.ad).toStdString());
        // Set before the step, because the tab handler reads it during SekmeSec.
        ana->ribbon.olusturuluyor = adim.olusturuluyor;
        oncekiler.clear();
        switch (adim.tur) {
        case Sekme:
            ana->ribbon.SekmeSec(adim.ad);
            break;
        case Ac:
            proje->FormAc(adim.ad, nullptr, false, nullptr, false);
            break;
        case ModalAc:
            proje->Ribbon_ModalFormAc(adim.ad);
            break;
        case ModalKapat:
            proje->Ribbon_ModalFormKapat();
            break;
        case Aksiyon:
            aEkranB->trigger();
            break;
        }
        EXPECT_EQ(GorunenFormlar(), QStringList{adim.gorunen});
        EXPECT_EQ(Ad(proje->AktifForm), adim.aktif);
        EXPECT_EQ(ana->ribbon.AktifSekme(), adim.sekme);
        EXPECT_EQ(proje->Ribbon_ModalFormAcik, adim.modal);
        // The expected name follows the ribbon's spelling, not the capitals given to the module.
        EXPECT_EQ(proje->Ribbon_ModalFormSekmesi, adim.modal ? "sekmeMuhasebe" : "");
        if (adim.tur == Sekme) {
            // The earlier handler hears of a refused tab change as well. value(0) gives an empty
            // string for an empty list, so a missing call fails the check instead of indexing out
            // of range.
            EXPECT_EQ(oncekiler.value(0), adim.ad);
        }
        // Closing hides the tab although AktifSekme still names it; the fake does not tie
        // selection to visibility.
        if (adim.tur == ModalKapat) {
            EXPECT_FALSE(ana->ribbon.SekmeGorunur("sekmeMuhasebe"));
        }
    }
    // EkranA was opened only as a modal screen, and that is not remembered as the module's last
    // one.
    EXPECT_EQ(proje->Moduller.Bul(1)->SonFormAdi, "EkranC");
    EXPECT_EQ(proje->Moduller.SekmeyleBul("SekmeBordro"), proje->Moduller.Bul(2));
    EXPECT_EQ(proje->Moduller.SekmeyleBul(""), nullptr);

    // module tabs: all hidden but the exceptions; shown again except the context tab
    proje->ModulSekmeleriVisible(false, {"sekmeBordro"});
    // Zero shows that each started ribbon update was ended, including the ones from the steps
    // above.
    EXPECT_EQ(ana->ribbon.acikGuncelleme, 0);
    QStringList gorunur;
    for (const auto &s : ana->ribbon.sekmeler)
        if (s.Gorunur)
            gorunur << s.Adi;
    EXPECT_EQ(gorunur, QStringList{"sekmeBordro"});
    // This also brings back sekmeMuhasebe, which closing the modal screen had hidden; sekmeBaglam
    // stays out because it belongs to a context.
    proje->ModulSekmeleriVisible(true);
    gorunur.clear();
    for (const auto &s : ana->ribbon.sekmeler)
        if (s.Gorunur)
            gorunur << s.Adi;
    EXPECT_EQ(gorunur, (QStringList{"sekmeMuhasebe", "sekmeBordro", "sekmeDemirbas"}));

    // a destroyed navigator leaves the ribbon with its previous handler only
    proje.reset();
    oncekiler.clear();
    // The tab change must reach the old handler exactly once and no longer touch the destroyed
    // navigator.
    ana->ribbon.SekmeSec("sekmeBordro");
    EXPECT_EQ(oncekiler, QStringList{"sekmeBordro"});
}

TEST_F(NavigatorTest, FormBulVeGenelNavigator)
{
    Baglanti("EkranC", 0);
    int sorulan = 0;
    // Leaves Onay alone, and EkranA opens all the same, so the answer starts out as yes.
    proje->OnFormAc = [&](const QString &, TVelnaFormBaglantisi *, bool &) { ++sorulan; };
    ASSERT_EQ(GlobalVelnaProje, proje.get());
    ASSERT_TRUE(ProjeFormAc("EkranA", nullptr, false, false, nullptr));
    // Opening EkranA was counted, so the count restarts before the lookups, which must not ask.
    sorulan = 0;

    struct TDurum
    {
        const QMetaObject *sinif;
        bool olustur;
        QString beklenen;
    };
    // Without olustur a missing screen gives null and nothing is created. A null class gives null
    // even when creation is asked for.
    const std::vector<TDurum> durumlar = {
        {&TEkranLinksiz::staticMetaObject, false, ""},
        {&TEkranLinksiz::staticMetaObject, true, "EkranLinksiz"},
        // already there: found, not created again
        {&TEkranLinksiz::staticMetaObject, true, "EkranLinksiz"},
        // through its link
        {&TEkranC::staticMetaObject, false, ""},
        {&TEkranC::staticMetaObject, true, "EkranC"},
        // a descendant counts for a class without a link
        {&TEkranA::staticMetaObject, false, "EkranA"},
        {nullptr, true, ""},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.sinif ? d.sinif->className() : "null");
        QWidget *form = ProjeFormBul(d.sinif, d.olustur);
        EXPECT_EQ(Ad(form), d.beklenen);
        // EkranA is the open screen and therefore visible; the others are created by the lookup
        // and must stay hidden.
        if (form && d.sinif != &TEkranA::staticMetaObject) {
            EXPECT_FALSE(form->isVisible());
        }
        EXPECT_EQ(Ad(proje->AktifForm), "EkranA");
    }
    EXPECT_EQ(sorulan, 0);
    EXPECT_EQ(Olusturulan.value("TEkranLinksiz"), 1);
    EXPECT_EQ(Olusturulan.value("TEkranC"), 1);
    // After creation the link itself knows its screen, and the lookup by class returns the same
    // object.
    EXPECT_EQ(proje->Formlar.Bul(&TEkranC::staticMetaObject)->Form(), ProjeFormBul(&TEkranC::staticMetaObject, false));

    // The screen was created hidden by the lookups above, so this only has to show it and make it
    // active.
    ProjeFormSinifiAc(&TEkranLinksiz::staticMetaObject, false);
    EXPECT_EQ(Ad(proje->AktifForm), "EkranLinksiz");

    // a failing creation reaches the caller, and neither the hourglass nor the opening flag stays on
    EXPECT_THROW(proje->FormAc("EkranHatali", nullptr, false, nullptr, false), std::runtime_error);
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_FALSE(proje->FormAciliyor);

    // only the first navigator is the global one, and only while it lives
    auto ikinci = std::make_unique<TVelnaProje>();
    EXPECT_EQ(GlobalVelnaProje, proje.get());
    proje.reset();
    // The second navigator is still alive here but does not move up; the global pointer becomes
    // null.
    EXPECT_EQ(GlobalVelnaProje, nullptr);
    // Without a global navigator the free functions return null or false, even for a registered
    // class with creation allowed.
    EXPECT_EQ(ProjeFormBul(&TEkranA::staticMetaObject, true), nullptr);
    EXPECT_FALSE(ProjeFormAc("EkranA", nullptr, false, false, nullptr));
    ikinci.reset();
    // With no global navigator left, the next one created takes the place.
    proje = std::make_unique<TVelnaProje>();
    EXPECT_EQ(GlobalVelnaProje, proje.get());
}

TEST_F(NavigatorTest, BaglantiVeModulArama)
{
    QAction *aMuhasebe = ana->AksiyonEkle("aMuhasebe");
    // An action without a name must match no link or module, which the checks below ask in both
    // lists.
    QAction *aIsimsiz = ana->AksiyonEkle("");
    QAction *aSahipte = new QAction(proje.get());
    aSahipte->setObjectName("aSahipte");
    TVelnaModul *m = proje->Moduller.Add();
    // The new module is already in the list but has no number of its own yet, so the first number
    // is 1; once it is assigned, the next is 2.
    m->ModulID = proje->SiradakiModulID();
    m->ModulAdi = "İşletme";
    m->AksiyonAdi = "aMuhasebe";
    EXPECT_EQ(m->ModulID, 1);
    EXPECT_EQ(proje->SiradakiModulID(), 2);
    TVelnaFormBaglantisi *b = Baglanti("Işık", 1, "aMuhasebe");
    b->FormID = 7;

    EXPECT_EQ(m->Aksiyon(), aMuhasebe);
    // The link names only module 1; its module action is found through that number and the
    // module's AksiyonAdi.
    EXPECT_EQ(b->ModulAksiyonu(), aMuhasebe);
    // aSahipte is a child of the navigator itself, and that is not a place the search looks in.
    EXPECT_EQ(proje->AksiyonBul("aSahipte"), nullptr); // the navigator has no owner here
    struct TArama
    {
        QString ad;
        bool bulunur;
    };
    // names are folded the Turkish way: I and ı belong together, İ and i
    for (const TArama &a : std::vector<TArama>{{"IŞIK", true}, {"ışık", true}, {"işik", false}, {"Isik", false}})
        EXPECT_EQ(proje->Formlar.Bul(a.ad) == b, a.bulunur) << a.ad.toStdString();
    // İşletme folds to işletme and so does İŞLETME. ISLETME folds to ısletme, which differs in its
    // first letter and in the s.
    for (const TArama &a : std::vector<TArama>{{"işletme", true}, {"ISLETME", false}, {"İŞLETME", true}})
        EXPECT_EQ(proje->Moduller.Bul(a.ad) == m, a.bulunur) << a.ad.toStdString();
    EXPECT_EQ(proje->Formlar.Bul(7), b);
    EXPECT_EQ(proje->Formlar.Bul(aMuhasebe), b);
    EXPECT_EQ(proje->Formlar.Bul(aIsimsiz), nullptr);
    EXPECT_EQ(proje->Moduller.Bul(aMuhasebe), m);
    EXPECT_EQ(proje->Moduller.Bul(aIsimsiz), nullptr);
    EXPECT_FALSE(proje->AksiyonCalistir(aIsimsiz));
    // a linked action whose screen class is missing: linked, but nothing opens
    EXPECT_TRUE(proje->AksiyonCalistir(aMuhasebe));
    EXPECT_EQ(proje->AktifForm, nullptr);

    // a module without a navigator searches through the global one; the owner's actions are searched too
    TVelnaProje sahipli(ana.get());
    // The navigator's own list is empty, so both actions must be found elsewhere: aAna is a direct
    // child of the window, aMuhasebe sits one level deeper in its action list.
    sahipli.setActionList(new QObject(&sahipli));
    auto *aAna = new QAction(ana.get());
    aAna->setObjectName("aAna");
    EXPECT_EQ(sahipli.AksiyonBul("aAna"), aAna);
    EXPECT_EQ(sahipli.AksiyonBul("aMuhasebe"), aMuhasebe);
}

TEST_F(NavigatorTest, BildirimlerHerEkranaAtlanacakSinifHaric)
{
    // every screen visible, so each notice is delivered at once
    QMap<QString, QStringList> alinan;
    QList<QWidget *> formlar;
    for (const QMetaObject *sinif : {&TEkranA::staticMetaObject, &TEkranAAlt::staticMetaObject,
                                     &TEkranB::staticMetaObject, &TEkranSade::staticMetaObject}) {
        // Created straight from the registry, without the navigator opening it. The name is then
        // set by hand because the handlers record it.
        QWidget *f = FormSinifiOlustur(*sinif);
        ASSERT_TRUE(f);
        f->setObjectName(QString::fromLatin1(sinif->className()));
        // TEkranSade has no controller, so it gets no handler and must not disturb the delivery to
        // the others.
        if (TVelnaForm *vf = FormunVelnaFormu(f)) {
            const QString ad = f->objectName();
            // The name is captured by value, since ad ends with this block while the handler runs
            // later.
            vf->Olaylar()->OnYilDegisti = [&alinan, ad] { alinan["Yil"] << ad; };
            vf->Olaylar()->OnDonemDegisti = [&alinan, ad] { alinan["Donem"] << ad; };
            vf->Olaylar()->OnYazarKasaDegisti = [&alinan, ad] { alinan["YazarKasa"] << ad; };
        }
        f->show();
        formlar << f;
    }
    struct TDurum
    {
        QString bildirim;
        std::function<void()> yayinla;
        QStringList alanlar;
    };
    // The class passed is left out together with its descendants: skipping TEkranA also skips
    // TEkranAAlt and leaves only TEkranB. A null class skips nobody. The names come in the order
    // the screens were created.
    const std::vector<TDurum> durumlar = {
        {"Yil", [&] { proje->YilDegisti(); }, {"TEkranA", "TEkranAAlt", "TEkranB"}},
        {"Donem", [&] { proje->DonemDegisti(); }, {"TEkranA", "TEkranAAlt", "TEkranB"}},
        {"YazarKasa", [&] { proje->YazarKasaDegisti(&TEkranA::staticMetaObject); }, {"TEkranB"}},
        {"YazarKasa", [&] { proje->YazarKasaDegisti(&TEkranB::staticMetaObject); }, {"TEkranA", "TEkranAAlt"}},
        {"YazarKasa", [&] { proje->YazarKasaDegisti(nullptr); }, {"TEkranA", "TEkranAAlt", "TEkranB"}},
    };
    for (const TDurum &d : durumlar) {
        alinan.clear();
        d.yayinla();
        EXPECT_EQ(alinan.value(d.bildirim), d.alanlar) << d.bildirim.toStdString();
        // One key in the map shows that a notice sets off only its own handler and not another
        // kind.
        EXPECT_EQ(alinan.size(), 1);
    }
}

} // namespace

#include "test_velnaproje.moc"
