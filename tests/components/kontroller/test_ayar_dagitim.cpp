/*
 * Checks how settings reach the controls: one menu button through SetAyar, and a whole window
 * through AyarlariAta, which also goes into nested widgets and returns how many controls it
 * served. A control keeps the pointer but takes its colours at the moment of the call, so a later
 * change shows only after the settings are given again. Controls that already have other settings
 * are passed over.
 */
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/AyarDagitimi.h"
#include "components/kontroller/MenuDugmesi.h"
#include "components/kontroller/TipliEdit.h"
#include "framework/KucukKontroller.h"

#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// TRenk holds red in the lowest byte, then green, then blue: 0x00FFFF becomes QColor(255, 255, 0),
// a yellow.
QColor renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// Settings whose section buttons are teal with a bold Verdana in maroon.
void bolumDugmeleri(TAyarBileseni &a)
{
    a.BolumDugmeleri_Renk = 0x808000;
    TYaziTipi yazi;
    yazi.Ad = QStringLiteral("Verdana");
    yazi.Boyut = 11;
    yazi.Renk = 0x000080;
    yazi.Stil = 1;
    a.setYaziTipi(ayBolumDugmeleri_YaziTipi, &yazi);
    a.Nesne_ZeminRengi = 0x00FFFF;
    a.Nesne_AktifZeminRengi = 0x008000;
}

} // namespace

TEST(MenuDugmeAyari, BolumDugmesiRenginiVeYaziTipiniAlir)
{
    TAyarBileseni a;
    bolumDugmeleri(a);
    TMenuDugme d;
    d.SetMetin(QStringLiteral("&Tamam"));
    EXPECT_EQ(d.Ayar(), nullptr);
    EXPECT_EQ(d.Renk(), QColor(192, 192, 192));
    d.SetAyar(&a);
    EXPECT_EQ(d.Ayar(), &a);
    EXPECT_EQ(d.Renk(), QColor(0, 128, 128));
    EXPECT_EQ(d.YaziTipi().family(), QStringLiteral("Verdana"));
    EXPECT_EQ(d.YaziTipi().pointSize(), 11);
    EXPECT_TRUE(d.YaziTipi().bold());
    EXPECT_EQ(d.YaziRengi(), QColor(128, 0, 0));
    // The caption is written in the font's colour on the face colour.
    d.resize(80, 30);
    const QImage resim = d.grab().toImage();
    EXPECT_EQ(resim.pixelColor(40, 2), QColor(0, 128, 128));
    // Smoothed glyph edges mix the two colours, so the search is for one pixel lying fully inside
    // a stroke.
    bool yaziVar = false;
    for (int y = 0; y < resim.height() && !yaziVar; ++y)
        for (int x = 0; x < resim.width() && !yaziVar; ++x)
            yaziVar = resim.pixelColor(x, y) == QColor(128, 0, 0);
    EXPECT_TRUE(yaziVar);

    // Later changes reach it only when the settings are given again; null keeps them.
    a.BolumDugmeleri_Renk = 0xC0C0C0;
    EXPECT_EQ(d.Renk(), QColor(0, 128, 128));
    d.SetAyar(nullptr);
    EXPECT_EQ(d.Ayar(), &a);
    d.SetAyar(&a);
    EXPECT_EQ(d.Renk(), QColor(192, 192, 192));
    // The framework's plain settings carry no section-button colours: kept, nothing taken.
    TAyar duz;
    d.SetAyar(&duz);
    EXPECT_EQ(d.Ayar(), &duz);
    EXPECT_EQ(d.Renk(), QColor(192, 192, 192));
}

TEST(AyarDagitimi, EkranKontrolleriAyarlariAlirKendiAyariOlanKorur)
{
    // Declared before the window, so the settings outlive the controls that point to them.
    TAyarBileseni ana, ozel;
    bolumDugmeleri(ana);
    ozel.Nesne_ZeminRengi = 0xEEEEEE;
    QWidget ekran;
    auto *yerlesim = new QVBoxLayout(&ekran);
    auto *alan = new TAkilliAlan;
    auto *kendiAyarli = new TAkilliAlan;
    auto *edit = new TEditN;
    auto *dugme = new TMenuDugme;
    auto *etiket = new TAltmetin;
    auto *ic = new QWidget;
    // Sits one level deeper, inside a plain widget that takes no settings itself.
    auto *icAlan = new TAkilliAlan(ic);
    for (QWidget *w : std::initializer_list<QWidget *>{alan, kendiAyarli, edit, dugme, etiket, ic})
        yerlesim->addWidget(w);
    kendiAyarli->setAyar(&ozel);

    // Five are served: alan, edit, dugme, etiket and icAlan. The field with its own settings is
    // skipped, and the plain widget does not count.
    EXPECT_EQ(AyarlariAta(&ekran, &ana), 5);
    for (TAkilliAlan *a : {alan, icAlan}) {
        EXPECT_EQ(a->Ayar(), &ana);
        EXPECT_EQ(a->palette().color(QPalette::Base), renge(0x00FFFF));
    }
    EXPECT_EQ(kendiAyarli->Ayar(), &ozel);
    EXPECT_EQ(kendiAyarli->palette().color(QPalette::Base), renge(0xEEEEEE));
    EXPECT_EQ(edit->Ayar(), &ana);
    EXPECT_EQ(edit->ColorOnNotFocus, 0x00FFFFu);
    EXPECT_EQ(dugme->Renk(), QColor(0, 128, 128));
    EXPECT_EQ(etiket->Ayar(), &ana);

    // Given again after the settings changed, the controls follow; nothing for no window or no settings.
    ana.Nesne_ZeminRengi = 0xFFFFFF;
    // Five again: controls already holding these same settings are refreshed, not treated as
    // having their own.
    EXPECT_EQ(AyarlariAta(&ekran, &ana), 5);
    EXPECT_EQ(alan->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(AyarlariAta(nullptr, &ana), 0);
    EXPECT_EQ(AyarlariAta(&ekran, nullptr), 0);
}
