/*
 * Drives the ribbon and the backstage menu through tab headers, buttons, a key event and calls by
 * name, and checks the resulting state and signals. Each test builds its own widgets, so nothing
 * carries over between tests. A tab change passes a permission callback that answers through a
 * bool reference; the tests compare what was asked, what became active and how often signals
 * fired. Header positions follow the order in which a fixture adds its tabs.
 */
#include "components/ribbon/Backstage.h"
#include "components/ribbon/Ribbon.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// A ribbon with three plain tabs and one tab of a context.
struct RibbonKurulumu
{
    TRibbon ribbon;
    RibbonKurulumu()
    {
        ribbon.BaglamEkle(QStringLiteral("ctxMuhasebe"), QStringLiteral("MUHASEBE"), QColor(0, 128, 0));
        // The order of these calls fixes the header indexes used below: 0 tabMenu, 1 tabAraclar, 2
        // tabSikKullanilanlar, 3 tabMuhasebe. A tab inserted in between would shift them.
        ribbon.SekmeEkle(QStringLiteral("tabMenu"), QStringLiteral("MENÜ"));
        ribbon.SekmeEkle(QStringLiteral("tabAraclar"), QStringLiteral("ARAÇLAR"));
        ribbon.SekmeEkle(QStringLiteral("tabSikKullanilanlar"), QStringLiteral("SIK KULLANILANLAR"));
        ribbon.SekmeEkle(QStringLiteral("tabMuhasebe"), QStringLiteral("FİŞLER"), QStringLiteral("ctxMuhasebe"));
    }
};

} // namespace

TEST(Ribbon, SekmelerSiraylaVeIlkiAktif)
{
    RibbonKurulumu k;
    EXPECT_EQ(k.ribbon.Sekmeler(), (QStringList{"tabMenu", "tabAraclar", "tabSikKullanilanlar", "tabMuhasebe"}));
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabMenu"));
    EXPECT_EQ(k.ribbon.SekmeBasligi(QStringLiteral("tabAraclar")), QStringLiteral("ARAÇLAR"));
    EXPECT_FALSE(k.ribbon.SekmeBaglamaAit(QStringLiteral("tabMenu")));
    EXPECT_TRUE(k.ribbon.SekmeBaglamaAit(QStringLiteral("tabMuhasebe")));
    EXPECT_FALSE(k.ribbon.SekmeBaglamaAit(QStringLiteral("yok")));
    // The context's colour marks the header of its tab, and stays when its caption is cleared.
    k.ribbon.BaglamBasligiAta(QStringLiteral("ctxMuhasebe"), QString());
    EXPECT_EQ(k.ribbon.SekmeCubugu()->tabTextColor(3), QColor(0, 128, 0));
    EXPECT_TRUE(k.ribbon.BaglamBasligi(QStringLiteral("ctxMuhasebe")).isEmpty());
}

TEST(Ribbon, SekmeSecimiDegisimOlayinaSorulur)
{
    RibbonKurulumu k;
    QStringList sorulan;
    bool izinVer = false;
    // Both locals are captured by reference, so setting izinVer later changes the answer without
    // installing a new callback.
    k.ribbon.SekmeDegisiyorAta([&](const QString &yeni, bool &izin) {
        sorulan << yeni;
        izin = izinVer;
    });
    QSignalSpy degisti(&k.ribbon, &TRibbon::AktifSekmeDegisti);

    k.ribbon.SekmeSec(QStringLiteral("tabAraclar"));
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabMenu"));
    // A click on a refused header puts the header back on the active tab.
    k.ribbon.SekmeCubugu()->setCurrentIndex(2);
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabMenu"));
    EXPECT_EQ(k.ribbon.SekmeCubugu()->currentIndex(), 0);
    EXPECT_EQ(degisti.count(), 0);

    izinVer = true;
    // Index 2 can be picked again only because the refusal moved the header back to 0: QTabBar
    // signals nothing for the index it already has.
    k.ribbon.SekmeCubugu()->setCurrentIndex(2);
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabSikKullanilanlar"));
    k.ribbon.SekmeSec(QStringLiteral("tabAraclar"));
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabAraclar"));
    // Four attempts, four questions: two refused, two allowed. Moving a refused header back asks
    // nothing, or tabMenu would stand in this list too.
    EXPECT_EQ(sorulan, (QStringList{"tabAraclar", "tabSikKullanilanlar", "tabSikKullanilanlar", "tabAraclar"}));
    EXPECT_EQ(degisti.count(), 2);

    // An unknown name, the active tab itself or a hidden tab ask nothing and change nothing.
    sorulan.clear();
    k.ribbon.SekmeGorunurAta(QStringLiteral("tabMenu"), false);
    for (const char *ad : {"yok", "tabAraclar", "tabMenu"})
        k.ribbon.SekmeSec(QString::fromUtf8(ad));
    EXPECT_TRUE(sorulan.isEmpty());
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabAraclar"));
}

TEST(Ribbon, GizlenenAktifSekmeIlkGorunureDevreder)
{
    RibbonKurulumu k;
    k.ribbon.SekmeSec(QStringLiteral("tabSikKullanilanlar"));
    // With tabMenu hidden first, the handover from the active tab has to pass over index 0 and
    // lands on tabAraclar.
    k.ribbon.SekmeGorunurAta(QStringLiteral("tabMenu"), false);
    k.ribbon.SekmeGorunurAta(QStringLiteral("tabSikKullanilanlar"), false);
    EXPECT_EQ(k.ribbon.AktifSekme(), QStringLiteral("tabAraclar"));
    EXPECT_FALSE(k.ribbon.SekmeGorunur(QStringLiteral("tabMenu")));
    EXPECT_FALSE(k.ribbon.SekmeCubugu()->isTabVisible(0));
    // Hidden tabs keep their place in the bar, so the first visible one is index 1, not 0.
    EXPECT_EQ(k.ribbon.SekmeCubugu()->currentIndex(), 1);
}

TEST(Ribbon, GuncellemeSirasindaBasliklarBeklenir)
{
    RibbonKurulumu k;
    // Updates nest: two begins need two ends. After the first end one level is still open and the
    // header stays; the second end applies the change.
    k.ribbon.GuncellemeBaslat();
    k.ribbon.GuncellemeBaslat();
    k.ribbon.SekmeGorunurAta(QStringLiteral("tabAraclar"), false);
    EXPECT_FALSE(k.ribbon.SekmeGorunur(QStringLiteral("tabAraclar")));
    EXPECT_TRUE(k.ribbon.SekmeCubugu()->isTabVisible(1));
    k.ribbon.GuncellemeBitir();
    EXPECT_TRUE(k.ribbon.SekmeCubugu()->isTabVisible(1));
    k.ribbon.GuncellemeBitir();
    EXPECT_FALSE(k.ribbon.SekmeCubugu()->isTabVisible(1));
    // An extra end does no harm.
    k.ribbon.GuncellemeBitir();
    // Outside an update the header must follow at once, which also proves that the surplus end
    // left no imbalance behind.
    k.ribbon.SekmeGorunurAta(QStringLiteral("tabAraclar"), true);
    EXPECT_TRUE(k.ribbon.SekmeCubugu()->isTabVisible(1));
}

TEST(Ribbon, GruplarDugmelerVeGizleme)
{
    RibbonKurulumu k;
    QAction kaydet(QStringLiteral("Kaydet"));
    int calisti = 0;
    QObject::connect(&kaydet, &QAction::triggered, [&] { ++calisti; });

    TRibbonGrubu *genel = k.ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpGenel"), "Genel");
    TRibbonGrubu *moduller = k.ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpModuller"), "Modüller");
    ASSERT_TRUE(genel && moduller);
    EXPECT_EQ(k.ribbon.GrupEkle(QStringLiteral("yok"), QStringLiteral("grpX"), "X"), nullptr);
    // A repeated name returns the existing group and adds none, hence two names in the list that
    // follows.
    EXPECT_EQ(k.ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpGenel"), "Genel"), genel);
    EXPECT_EQ(k.ribbon.Gruplar(QStringLiteral("tabMenu")), (QStringList{"grpGenel", "grpModuller"}));

    QToolButton *buyuk = genel->DugmeEkle(&kaydet, true);
    QToolButton *kucuk = genel->DugmeEkle(&kaydet, false);
    EXPECT_EQ(buyuk->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    EXPECT_EQ(kucuk->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    // Two buttons share this action; the look-up gives the one added first, here the large one.
    EXPECT_EQ(genel->Dugme(&kaydet), buyuk);
    buyuk->click();
    EXPECT_EQ(calisti, 1);
    // A disabled action disables its buttons.
    kaydet.setEnabled(false);
    EXPECT_FALSE(kucuk->isEnabled());

    k.ribbon.GruplarGorunurAta(false);
    EXPECT_FALSE(k.ribbon.GrupGorunur(QStringLiteral("grpGenel")));
    EXPECT_FALSE(k.ribbon.GrupGorunur(QStringLiteral("grpModuller")));
    k.ribbon.GrupGorunurAta(QStringLiteral("grpModuller"), true);
    EXPECT_TRUE(k.ribbon.GrupGorunur(QStringLiteral("grpModuller")));
    EXPECT_FALSE(k.ribbon.GrupGorunur(QStringLiteral("yok")));

    k.ribbon.SekmeBasliklariGorunurAta(false);
    EXPECT_FALSE(k.ribbon.SekmeBasliklariGorunur());
    // isHidden reads the bar's own flag. The ribbon is not shown in this test, so isVisible would
    // be false in either case.
    EXPECT_TRUE(k.ribbon.SekmeCubugu()->isHidden());
}

TEST(Ribbon, ModulDugmesiMenusunuBeklemedenAcar)
{
    RibbonKurulumu k;
    k.ribbon.resize(800, 150);
    k.ribbon.show();
    QAction modul(QStringLiteral("MUHASEBE"));
    QAction fis(QStringLiteral("Fişler"));
    TRibbonGrubu *g = k.ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grpModuller"), "Modüller");
    TRibbonModulDugmesi *dugme = g->ModulDugmesiEkle(QStringLiteral("btnModul_Muhasebe"), &modul);
    // A module button may be made without an action; its menu stays empty here, so it serves as
    // the second case of a menu that must not open.
    TRibbonModulDugmesi *bos = g->ModulDugmesiEkle(QStringLiteral("btnModul_Isletme"), nullptr);
    EXPECT_EQ(k.ribbon.ModulDugmesi(QStringLiteral("btnModul_Muhasebe")), dugme);
    EXPECT_EQ(k.ribbon.ModulDugmesi(QStringLiteral("btnModul_Yok")), nullptr);
    EXPECT_EQ(dugme->text(), QStringLiteral("MUHASEBE"));
    modul.setVisible(false);
    EXPECT_TRUE(dugme->isHidden());
    modul.setVisible(true);

    QSignalSpy acildi(dugme, &TRibbonModulDugmesi::MenuAcildi);
    // An empty menu is not dropped down.
    dugme->MenuyuAc();
    bos->MenuyuAc();
    EXPECT_EQ(acildi.count(), 0);
    dugme->Menu()->addAction(&fis);
    dugme->MenuyuAc();
    // These checks run while the menu is open: MenuyuAc returns at once instead of waiting for the
    // menu to close, as QMenu::exec would.
    EXPECT_EQ(acildi.count(), 1);
    EXPECT_TRUE(dugme->MenuAcik());
    // Closes the popup before the local actions and the ribbon go out of scope.
    dugme->menu()->hide();
}

TEST(Ribbon, UygulamaVeYardimDugmeleriSinyalVerir)
{
    TRibbon ribbon;
    QSignalSpy uygulama(&ribbon, &TRibbon::UygulamaDugmesiTiklandi);
    QSignalSpy yardim(&ribbon, &TRibbon::YardimDugmesiTiklandi);
    ribbon.UygulamaDugmesi()->click();
    ribbon.YardimDugmesi()->click();
    ribbon.YardimDugmesi()->click();
    EXPECT_EQ(uygulama.count(), 1);
    EXPECT_EQ(yardim.count(), 2);
    EXPECT_TRUE(ribbon.AktifSekme().isEmpty());
    EXPECT_EQ(ribbon.HizliErisimAracCubugu()->objectName(), QStringLiteral("barHizliErisimAracCubugu"));
    EXPECT_EQ(ribbon.SekmeAlaniAracCubugu()->objectName(), QStringLiteral("barKullaniciHesabi"));
}

// ---- Backstage ----

namespace {
// A backstage menu with three pages and one plain button. The page pointers are kept so that tests
// can compare the active page and the callback's argument by identity.
struct BackstageKurulumu
{
    TBackstage menu;
    QWidget *hesap = new QWidget;
    QWidget *yazdir = new QWidget;
    QWidget *secenekler = new QWidget;
    BackstageKurulumu()
    {
        menu.SekmeEkle(QStringLiteral("ritabHesap"), QStringLiteral("Hesap"), hesap);
        menu.SekmeEkle(QStringLiteral("ritabYazdir"), QStringLiteral("Yazdır / Gönder"), yazdir);
        menu.SekmeEkle(QStringLiteral("ritabSecenekler"), QStringLiteral("Seçenekler"), secenekler);
        menu.DugmeEkle(QStringLiteral("biCikis"), QStringLiteral("Çıkış"));
    }
};
} // namespace

TEST(Backstage, SekmeDegisimiSorulurVeTiklamaBildirilir)
{
    BackstageKurulumu k;
    EXPECT_EQ(k.menu.AktifSekme(), QStringLiteral("ritabHesap"));
    EXPECT_EQ(k.menu.SekmeAdi(k.yazdir), QStringLiteral("ritabYazdir"));
    QList<QWidget *> sorulan;
    bool izinVer = false;
    // Unlike the ribbon's setter, this callback is a member assigned directly, and it receives the
    // page widget rather than the tab's name.
    k.menu.SekmeDegisiyor = [&](QWidget *yeni, bool &izin) {
        sorulan << yeni;
        izin = izinVer;
    };
    QSignalSpy tiklandi(&k.menu, &TBackstage::SekmeTiklandi);

    k.menu.SekmeDugmesi(QStringLiteral("ritabSecenekler"))->click();
    EXPECT_EQ(k.menu.AktifSayfa(), k.hesap);
    // A checkable Qt button checks itself when clicked, so a refused change has to clear that mark
    // again.
    EXPECT_FALSE(k.menu.SekmeDugmesi(QStringLiteral("ritabSecenekler"))->isChecked());
    izinVer = true;
    k.menu.SekmeDugmesi(QStringLiteral("ritabSecenekler"))->click();
    EXPECT_EQ(k.menu.AktifSayfa(), k.secenekler);
    EXPECT_TRUE(k.menu.SekmeDugmesi(QStringLiteral("ritabSecenekler"))->isChecked());
    // A click on the active tab is reported without asking.
    k.menu.SekmeDugmesi(QStringLiteral("ritabSecenekler"))->click();
    EXPECT_EQ(sorulan, (QList<QWidget *>{k.secenekler, k.secenekler}));
    // Three clicks, two questions: the refused click, the allowed one and the repeated one are all
    // reported.
    EXPECT_EQ(tiklandi.count(), 3);
}

TEST(Backstage, GizlenenSekmeSecilemezVeAktifseDevreder)
{
    BackstageKurulumu k;
    k.menu.AktifSekmeAta(QStringLiteral("ritabYazdir"));
    int soruldu = 0;
    // Installed after the first selection, so the count covers only what follows: neither the
    // handover nor the two rejected calls may ask.
    k.menu.SekmeDegisiyor = [&](QWidget *, bool &) { ++soruldu; };
    k.menu.SekmeGorunurAta(QStringLiteral("ritabYazdir"), false);
    EXPECT_EQ(k.menu.AktifSekme(), QStringLiteral("ritabHesap"));
    EXPECT_FALSE(k.menu.AktifSekmeAta(QStringLiteral("ritabYazdir")));
    EXPECT_FALSE(k.menu.AktifSekmeAta(QStringLiteral("yok")));
    EXPECT_TRUE(k.menu.SekmeDugmesi(QStringLiteral("ritabYazdir"))->isHidden());
    EXPECT_EQ(soruldu, 0);
}

TEST(Backstage, AcKapatVeDugmeler)
{
    BackstageKurulumu k;
    QSignalSpy acildi(&k.menu, &TBackstage::Acildi);
    QSignalSpy kapandi(&k.menu, &TBackstage::Kapandi);
    QSignalSpy dugme(&k.menu, &TBackstage::DugmeTiklandi);
    // Closing a closed menu and opening an open one are silent, so each signal marks a real change
    // of state.
    k.menu.Kapat();
    EXPECT_EQ(kapandi.count(), 0);
    k.menu.Ac();
    k.menu.Ac();
    EXPECT_TRUE(k.menu.Acik());
    EXPECT_EQ(acildi.count(), 1);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key directly and returns after it is handled, so neither focus nor a
    // running event loop is needed.
    QApplication::sendEvent(&k.menu, &esc);
    EXPECT_FALSE(k.menu.Acik());
    EXPECT_EQ(kapandi.count(), 1);

    ASSERT_NE(k.menu.Dugme(QStringLiteral("biCikis")), nullptr);
    EXPECT_EQ(k.menu.Dugme(QStringLiteral("biCikis"))->text(), QStringLiteral("Çıkış"));
    k.menu.Dugme(QStringLiteral("biCikis"))->click();
    ASSERT_EQ(dugme.count(), 1);
    EXPECT_EQ(dugme.at(0).at(0).toString(), QStringLiteral("biCikis"));
}

// Many groups do not make the ribbon, and the window that holds it, wider than the screen: a narrow ribbon
// scrolls its groups and grows by the scroll bar, so the group captions stay visible.
TEST(Ribbon, DarPencereGruplariKaydirir)
{
    RibbonKurulumu k;
    QList<QAction *> aksiyonlar;
    for (int g = 0; g < 12; ++g) {
        TRibbonGrubu *grup = k.ribbon.GrupEkle(QStringLiteral("tabMenu"), QStringLiteral("grp%1").arg(g),
                                               QStringLiteral("Uzun Bir Grup Başlığı %1").arg(g));
        for (int d = 0; d < 3; ++d) {
            // The ribbon is the parent, so the actions are freed even when an ASSERT leaves the
            // test before qDeleteAll.
            aksiyonlar << new QAction(QStringLiteral("Oldukça uzun bir komut adı %1-%2").arg(g).arg(d), &k.ribbon);
            grup->DugmeEkle(aksiyonlar.last(), false);
        }
    }
    QWidget *sayfa = k.ribbon.SekmeSayfasi(QStringLiteral("tabMenu"));
    ASSERT_NE(sayfa, nullptr);
    const int genislik = sayfa->sizeHint().width();
    // The page has to want far more than the 800 px checked next; otherwise a small minimum width
    // would say nothing about scrolling.
    ASSERT_GT(genislik, 1500);
    EXPECT_LT(k.ribbon.minimumSizeHint().width(), 800);

    k.ribbon.resize(600, k.ribbon.sizeHint().height());
    k.ribbon.show();
    QApplication::processEvents();
    const int dar = k.ribbon.sizeHint().height();
    // 100 px more than the groups ask for leaves nothing to scroll, so the height hint must drop.
    k.ribbon.resize(genislik + 100, dar);
    QApplication::processEvents();
    EXPECT_GT(dar, k.ribbon.sizeHint().height()) << "the scroll bar's room goes with the scroll bar";
    qDeleteAll(aksiyonlar);
}
