// Base forms (default commands and notices, focus memory, shown notice, change detection), scaled forms and the
// screen-scale helpers.
#include "framework/Islem.h"
#include "framework/PelorinForm.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Checks the scaling helpers against worked numbers, then drives base forms inside a work area and
// watches their visibility notices, focus memory, change detection and appearance pass. The code
// under test reads process-wide state: the scale factor, the pixel density, the work area pointer
// and the service hooks. Each fixture therefore resets in TearDown what its tests set, so that no
// value leaks into the next test.
class OlcekTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        EkranOlcekKatsayisi = 1.0;
        ProgramPikselYogunlugu = 96;
    }
};

TEST_F(OlcekTest, EkranOlcegiVeYazilar)
{
    struct Satir
    {
        double katsayi;
        int girdi;
        int olcekli;
    };
    // Fractions are dropped towards zero: 9 * 1.25 = 11.25 gives 11, 7 * 1.5 = 10.5 gives 10, and
    // -9 gives -11 where rounding down would give -12.
    const Satir satirlar[] = {{1.25, 9, 11}, {1.25, 0, 0}, {1.25, -9, -11}, {1.5, 7, 10}, {0.8, 9, 7}, {1.0, 13, 13}};
    for (const Satir &s : satirlar) {
        EkranOlcekKatsayisi = s.katsayi;
        EXPECT_EQ(EkranOlcegiUygula(s.girdi), s.olcekli) << s.katsayi << " " << s.girdi;
    }

    EkranOlcekKatsayisi = 1.25;
    QFont nokta;
    nokta.setPointSize(9);
    FontOlcekle(nokta);
    EXPECT_EQ(nokta.pointSize(), 11);
    // Undoing is not exact, because both directions lose the fraction: 9 * 1.25 = 11.25 became 11,
    // and 11 / 1.25 = 8.8 becomes 8, not the 9 it started from.
    FontOlceginiGeriAl(nokta);
    EXPECT_EQ(nokta.pointSize(), 8);
    QFont piksel;
    piksel.setPixelSize(13);
    FontOlcekle(piksel);
    EXPECT_EQ(piksel.pixelSize(), 16);

    // 120 against the usual 96 is a ratio of 1.25, equal to the screen factor still set from
    // above, so the 16 pixel glyph grows to 20.
    ProgramPikselYogunlugu = 120;
    QImage glif(16, 16, QImage::Format_ARGB32);
    glif.fill(Qt::red);
    GlifOlcekle(glif);
    EXPECT_EQ(glif.size(), QSize(20, 20));
}

TEST_F(OlcekTest, ResimListesiniOlcekle)
{
    // The margin of 2 applies only when the list grows. At 1.5 the side is 16 * 1.5 = 24 and
    // pixels 2 to 21 are drawn, 20 in all; at 0.8 the side is 12.8 cut to 12 and is filled edge to
    // edge, as it is at 1.0. Both range ends are inclusive.
    struct Satir
    {
        double katsayi;
        int kenar;
        int boy;
        int doluBaslangic;
        int doluBitis;
    };
    // Opaque source images; the scaled ones are transparent outside the drawn area.
    const Satir satirlar[] = {{1.5, 2, 24, 2, 21}, {0.8, 2, 12, 0, 11}, {1.0, 2, 16, 0, 15}};
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.katsayi);
        EkranOlcekKatsayisi = s.katsayi;
        TResimListesi liste;
        for (QColor renk : {QColor(Qt::blue), QColor(Qt::green)}) {
            QImage resim(16, 16, QImage::Format_ARGB32);
            resim.fill(renk);
            liste.Resimler.append(resim);
        }
        ResimListesiniOlcekle(liste, true, 2);
        EXPECT_EQ(liste.Genislik, s.boy);
        EXPECT_EQ(liste.Yukseklik, s.boy);
        ASSERT_EQ(liste.Resimler.size(), 2);
        for (const QImage &resim : std::as_const(liste.Resimler)) {
            ASSERT_EQ(resim.size(), QSize(s.boy, s.boy));
            // Walking the diagonal tests the horizontal and vertical margins in one loop. A partly
            // transparent pixel counts as not drawn.
            for (int xy = 0; xy < s.boy; ++xy) {
                const bool dolu = xy >= s.doluBaslangic && xy <= s.doluBitis;
                EXPECT_EQ(qAlpha(resim.pixel(xy, xy)) == 255, dolu) << xy;
            }
        }
        // The second image must still be the green one: scaling keeps the order of the list and
        // does not mix neighbouring images.
        EXPECT_EQ(QColor(liste.Resimler[1].pixel(s.boy / 2, s.boy / 2)), QColor(Qt::green));
    }
}

// Gives the tests a 640 x 480 widget as the work area for base forms. Forms created without a
// parent become its children and are deleted with it when the fixture goes, which is after
// TearDown has cleared the global pointer and the hooks.
class TemelFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alan = std::make_unique<QWidget>();
        alan->resize(640, 480);
        TemelFormCalismaAlani = alan.get();
    }
    void TearDown() override
    {
        TemelFormCalismaAlani = nullptr;
        FrameworkServisleri().TemelFormGorunurlukOlayi = nullptr;
        FrameworkServisleri().VarsayilanGridStili = nullptr;
    }
    std::unique_ptr<QWidget> alan;
};

TEST_F(TemelFormTest, CalismaAlaniniDoldururVeVarsayilanGovdeler)
{
    auto *form = new TPelorinForm;
    EXPECT_EQ(form->parentWidget(), alan.get());
    EXPECT_EQ(form->geometry(), alan->rect());
    EXPECT_TRUE(UygulamaFormlari().contains(form));
    alan->show();
    // Qt shows a child along with its parent unless the child was hidden explicitly, so a new base
    // form has to hide itself until it is asked for.
    EXPECT_FALSE(form->isVisible());
    alan->resize(800, 500);
    EXPECT_EQ(form->size(), QSize(800, 500));

    // Default bodies: a command runs only the perform handler, a notice the controller's event.
    auto *kontrol = new TVelnaForm(form);
    QStringList sira;
    TIslem *kayit = kontrol->Islemler()->Kayit;
    // The start and finish handlers are set to prove that they stay silent: form->Kayit() goes
    // straight to the perform handler. Sil has no handler and adds nothing to the log.
    kayit->OnBasla = [&](bool &) { sira << QStringLiteral("basla"); };
    kayit->OnGerceklestir = [&] { sira << QStringLiteral("gerceklestir"); };
    kayit->OnSonlandir = [&] { sira << QStringLiteral("sonlandir"); };
    kontrol->Olaylar()->OnDonemDegisti = [&] { sira << QStringLiteral("donem"); };
    form->Kayit();
    form->DonemDegisti();
    form->Sil();
    EXPECT_EQ(sira, (QStringList{"gerceklestir", "donem"}));
    EXPECT_FALSE(kayit->DevamEdiyor());

    // Asking also sets the mark: the first call answers false and claims the preparation, later
    // calls answer true until HazirlamaBitti releases it. The last check claims it again.
    EXPECT_FALSE(form->Hazirlaniyor());
    EXPECT_TRUE(form->Hazirlaniyor());
    form->HazirlamaBitti();
    EXPECT_FALSE(form->Hazirlaniyor());

    form->setDefaultRaporSablonu(QStringLiteral("Mizan.xml"));
    EXPECT_EQ(form->RaporSablonu, QStringLiteral("Mizan.xml"));
    delete form;
    EXPECT_FALSE(UygulamaFormlari().contains(form));
}

TEST_F(TemelFormTest, GosterilmeBildirimiVeOdakHafizasi)
{
    QList<QPair<TPelorinForm *, bool>> bildirimler;
    // The handler writes to a local list. TearDown clears the hook before the work area deletes
    // its forms, so no late notice reaches a list that is gone.
    FrameworkServisleri().TemelFormGorunurlukOlayi = [&](TPelorinForm *f, bool g) { bildirimler.append({f, g}); };
    alan->show();
    alan->activateWindow();
    // Qt gives keyboard focus only within an active window, so the focus checks below would mean
    // nothing without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(alan.get()));

    auto *birinci = new TPelorinForm;
    auto *yerlesim = new QVBoxLayout(birinci);
    auto *a = new QLineEdit(birinci);
    auto *b = new QLineEdit(birinci);
    yerlesim->addWidget(a);
    yerlesim->addWidget(b);
    auto *ikinci = new TPelorinForm;

    birinci->show();
    EXPECT_EQ(GosterilenTemelForm(), birinci);
    b->setFocus();
    EXPECT_EQ(birinci->SonAktifKontrol, b);
    // Copies the current SonAktifKontrol. Moving the focus to a afterwards changes the running
    // value but not the copy, which is why b gets the focus back later.
    birinci->AktifKontroluHatirla();
    EXPECT_EQ(birinci->HatirlananAktifKontrol, b);
    a->setFocus();
    EXPECT_EQ(birinci->SonAktifKontrol, a);

    birinci->hide();
    EXPECT_EQ(GosterilenTemelForm(), nullptr);
    ikinci->show();
    // On the shown form this repeats its shown notice; on the hidden one it sends nothing. That
    // accounts for the two equal entries for ikinci in the expected list.
    ikinci->KomutlariUygula();
    birinci->KomutlariUygula();
    ikinci->hide();
    // Shown again: the remembered control takes the focus.
    birinci->show();
    EXPECT_EQ(QApplication::focusWidget(), b);

    const QList<QPair<TPelorinForm *, bool>> beklenen = {{birinci, true}, {birinci, false}, {ikinci, true},
                                                         {ikinci, true},  {ikinci, false},  {birinci, true}};
    EXPECT_EQ(bildirimler, beklenen);
}

TEST_F(TemelFormTest, DegisiklikTespiti)
{
    alan->show();
    auto *form = new TPelorinForm;
    auto *yerlesim = new QVBoxLayout(form);
    auto *satir = new QLineEdit(form);
    auto *kutu = new QCheckBox(form);
    auto *liste = new QComboBox(form);
    // Filling an empty combo box selects its first entry, so going back to index 0 restores the
    // starting state.
    liste->addItems({QStringLiteral("Bir"), QStringLiteral("İki")});
    auto *kapali = new QLineEdit(form);
    kapali->setEnabled(false);
    for (QWidget *w : std::initializer_list<QWidget *>{satir, kutu, liste, kapali})
        yerlesim->addWidget(w);
    form->show();
    // Takes the snapshot that every row below is compared with; each row has to undo its change
    // before the next one starts.
    form->setDegistirildi(false);
    EXPECT_FALSE(form->Degistirildi());

    struct Satir
    {
        const char *ad;
        std::function<void()> degistir;
        std::function<void()> geriAl;
        bool degisiklik;
    };
    const Satir satirlar[] = {
        {"metin", [&] { satir->setText(QStringLiteral("x")); }, [&] { satir->clear(); }, true},
        {"isaret", [&] { kutu->setChecked(true); }, [&] { kutu->setChecked(false); }, true},
        {"secili oge", [&] { liste->setCurrentIndex(1); }, [&] { liste->setCurrentIndex(0); }, true},
        {"kapali kontrol sayilmaz", [&] { kapali->setText(QStringLiteral("x")); }, [&] { kapali->clear(); }, false},
    };
    for (const Satir &s : satirlar) {
        SCOPED_TRACE(s.ad);
        s.degistir();
        EXPECT_EQ(form->Degistirildi(), s.degisiklik);
        s.geriAl();
        EXPECT_FALSE(form->Degistirildi());
    }
    // No field differs from the snapshot here, so the answer comes from the flag alone.
    form->setDegistirildi(true);
    EXPECT_TRUE(form->Degistirildi());
}

TEST_F(TemelFormTest, FormGorunumunuHazirla)
{
    QWidget ekran;
    auto *kendiStili = new QTableView(&ekran);
    kendiStili->setStyleSheet(QStringLiteral("QTableView { color: red; }"));
    auto *stilsiz = new QTableView(&ekran);

    // Without the program's styles nothing changes.
    FormGorunumunuHazirla(&ekran);
    EXPECT_TRUE(stilsiz->styleSheet().isEmpty());

    FrameworkServisleri().VarsayilanGridStili = [](QAbstractItemView *) {
        return QStringLiteral("QTableView { color: navy; }");
    };
    FormGorunumunuHazirla(&ekran);
    EXPECT_EQ(kendiStili->styleSheet(), QStringLiteral("QTableView { color: red; }"));
    EXPECT_EQ(stilsiz->styleSheet(), QStringLiteral("QTableView { color: navy; }"));
    // Updates must be on again when the call returns, or the screen would stop repainting.
    EXPECT_TRUE(ekran.updatesEnabled());

    TOlcekliForm olcekli;
    EXPECT_FALSE(olcekli.Olceklendi);
    FormGorunumunuHazirla(&olcekli);
    EXPECT_TRUE(olcekli.Olceklendi);

    TOlcekliFrame cerceve;
    int olusturma = 0;
    cerceve.OnCreate = [&] { ++olusturma; };
    EXPECT_FALSE(cerceve.Olceklendi);
    // A frame is scaled and runs OnCreate from the event loop, not from its constructor. That
    // leaves the owner time to attach the handler after construction, as done above.
    QCoreApplication::processEvents();
    EXPECT_TRUE(cerceve.Olceklendi);
    EXPECT_EQ(olusturma, 1);

    // The base classes are known by name.
    for (const char *ad : {"TPelorinForm", "TPelorinModalForm", "TOlcekliForm", "TOlcekliFrame"})
        EXPECT_NE(FormSinifiBul(QLatin1String(ad)), nullptr) << ad;
}

} // namespace
