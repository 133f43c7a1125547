#include "components/ribbon/Backstage.h"
#include "components/ribbon/NavBar.h"
#include "components/ribbon/Ribbon.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QWidgetAction>
#include <gtest/gtest.h>

#include <memory>

// A screen offering every operation command and a special operation of its own that the glyph table does not
// know.
class TSimgeEkrani : public QWidget
{
    Q_OBJECT
public:
    explicit TSimgeEkrani(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this))
    {
        for (int k = 0; k < KomutSayisi; ++k)
            vf->Islemler()->Islem(TKullanilanKomut(k))->OnGerceklestir = [] {};
        aOzel = new QAction(QStringLiteral("Özel İşlem"), this);
        aOzel->setObjectName(QStringLiteral("aSimgeEkrani_Ozel"));
        (new TOzelIslem(this))->Aksiyon = aOzel;
    }
    TVelnaForm *vf;
    QAction *aOzel;
};

namespace {

// The icon draws something at the size it is shown in.
bool Cizilir(const QIcon &simge, int kenar = 16)
{
    if (simge.isNull())
        return false;
    const QImage resim = simge.pixmap(QSize(kenar, kenar), 1.0).toImage();
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            if (qAlpha(resim.pixel(x, y)) > 0)
                return true;
    return false;
}

QString Adi(const QToolButton *d)
{
    const QString ad = d->defaultAction() ? d->defaultAction()->objectName() : d->objectName();
    return ad.isEmpty() ? d->text() : ad;
}

// The real main window with the icon theme out of reach: every glyph must come from the built-in copies.
class MerkezSimgeTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eskiYollar = QIcon::themeSearchPaths();
        QIcon::setThemeSearchPaths({});
        FormSinifiKaydet(TSimgeEkrani::staticMetaObject, [](QWidget *sahip) { return new TSimgeEkrani(sahip); });
        m = std::make_unique<TMerkez>();
        m->CalismaEkraniniOlustur(); // the working window's glyphs
    }
    void TearDown() override
    {
        m.reset();
        QIcon::setThemeSearchPaths(eskiYollar);
    }
    std::unique_ptr<TMerkez> m;
    QStringList eskiYollar;
};

} // namespace

TEST_F(MerkezSimgeTesti, RibbonButtonsMenusAndBackstageEntriesHaveGlyphs)
{
    // Every button of the ribbon's groups (visible or not: rights and the firm decide that later), the module
    // drop-downs, the header row, and what the toolbars show.
    int dugmeler = 0;
    for (const QString &sekme : m->dxRibbon1->Sekmeler())
        for (const QString &grup : m->dxRibbon1->Gruplar(sekme))
            for (QToolButton *d : m->dxRibbon1->Grup(grup)->Dugmeler()) {
                ++dugmeler;
                const int kenar = d->iconSize().width();
                EXPECT_TRUE(Cizilir(d->icon(), kenar)) << Adi(d).toStdString() << " at " << kenar;
            }
    EXPECT_GE(dugmeler, 25);
    for (QToolButton *d : {m->dxRibbon1->UygulamaDugmesi(), m->dxRibbon1->YardimDugmesi()})
        EXPECT_TRUE(Cizilir(d->icon())) << Adi(d).toStdString();
    for (QToolBar *bar : {m->dxRibbon1->HizliErisimAracCubugu(), m->dxRibbon1->SekmeAlaniAracCubugu()})
        for (QAction *a : bar->actions()) {
            if (!a->isVisible())
                continue;
            auto *d = qobject_cast<QToolButton *>(bar->widgetForAction(a));
            ASSERT_NE(d, nullptr) << a->objectName().toStdString();
            EXPECT_TRUE(Cizilir(d->icon())) << Adi(d).toStdString();
            EXPECT_NE(d->toolButtonStyle(), Qt::ToolButtonTextOnly) << Adi(d).toStdString();
        }

    int menuKomutlari = 0;
    for (const char *ad :
         {"btnModul_Firma", "btnModul_Muhasebe", "btnModul_Isletme", "btnModul_YazarKasa", "btnModul_Beyanname",
          "btnModul_Personel", "btnModul_SabitKiymet", "btnModul_OfisYonetimi"}) {
        TRibbonModulDugmesi *modul = m->dxRibbon1->ModulDugmesi(QString::fromLatin1(ad));
        ASSERT_NE(modul, nullptr) << ad;
        EXPECT_TRUE(Cizilir(modul->icon(), 32)) << ad;
        ASSERT_FALSE(modul->Menu()->actions().isEmpty()) << ad;
        for (QAction *a : modul->Menu()->actions()) {
            ++menuKomutlari;
            EXPECT_TRUE(Cizilir(a->icon())) << ad << " " << a->objectName().toStdString();
        }
    }
    EXPECT_GE(menuKomutlari, 150);

    // Backstage: each tab, the exit button and the way back.
    for (const QString &sekme : m->UygulamaMenusu->Sekmeler()) {
        QToolButton *d = m->UygulamaMenusu->SekmeDugmesi(sekme);
        EXPECT_TRUE(Cizilir(d->icon())) << sekme.toStdString();
        EXPECT_EQ(d->toolButtonStyle(), Qt::ToolButtonTextBesideIcon) << sekme.toStdString();
    }
    EXPECT_EQ(m->UygulamaMenusu->Sekmeler().size(), 5);
    EXPECT_TRUE(Cizilir(m->UygulamaMenusu->Dugme(QStringLiteral("biCikis"))->icon()));
    EXPECT_TRUE(Cizilir(m->UygulamaMenusu->findChild<QToolButton *>(QStringLiteral("BackstageGeri"))->icon()));

    // The task button's picture is the glyph, not an empty square.
    EXPECT_TRUE(Cizilir(m->btnGorevler->icon(), 32));
}

// The operation buttons of the active screen: every command's link in the navigation bar and the special
// operation the table does not know (the generic glyph).
TEST_F(MerkezSimgeTesti, OperationButtonsOfTheActiveScreenHaveGlyphs)
{
    TVelnaProje *p = m->Proje->VelnaProje1;
    ASSERT_TRUE(p->FormAc(QStringLiteral("SimgeEkrani"), nullptr, false, nullptr, false));
    auto *ekran = qobject_cast<TSimgeEkrani *>(p->AktifForm.data());
    ASSERT_NE(ekran, nullptr);

    QList<QAction *> baglantilar;
    for (int g = 0; g < m->dxNavBar1->GrupSayisi(); ++g)
        for (TNavBarBaglantisi *b : m->dxNavBar1->BaglantiKontrolleri(g))
            if (!b->Ayirici()) {
                baglantilar << b->Aksiyon();
                EXPECT_TRUE(Cizilir(b->Aksiyon()->icon(), m->dxNavBar1->ResimBoyutu()))
                    << b->Aksiyon()->objectName().toStdString();
            }
    EXPECT_TRUE(baglantilar.contains(ekran->aOzel));
    for (int k = 0; k < KomutSayisi; ++k)
        if (QAction *a = p->IslemAksiyonlari.Aksiyon(TKullanilanKomut(k))) {
            EXPECT_TRUE(baglantilar.contains(a)) << a->objectName().toStdString();
            EXPECT_TRUE(Cizilir(a->icon())) << a->objectName().toStdString();
        }

    // The caption strip's buttons show their command's glyph beside their text.
    EXPECT_TRUE(Cizilir(m->btnPencereKapat->icon()));
    EXPECT_EQ(m->btnPencereKapat->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
}

#include "test_merkez_simgeler.moc"
