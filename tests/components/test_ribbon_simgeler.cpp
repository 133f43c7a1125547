#include "components/ribbon/Simgeler.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Opaque pixels of the icon drawn at that edge; 0 for a blank one.
int BoyaliNokta(const QIcon &simge, int kenar)
{
    const QImage resim = simge.pixmap(QSize(kenar, kenar), 1.0).toImage();
    int adet = 0;
    for (int y = 0; y < resim.height(); ++y)
        for (int x = 0; x < resim.width(); ++x)
            adet += qAlpha(resim.pixel(x, y)) > 0;
    return adet;
}

// The theme look-up state of the process, put back after each test.
class SimgeTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eskiYollar = QIcon::themeSearchPaths();
        eskiTema = QIcon::themeName();
    }
    void TearDown() override
    {
        QIcon::setThemeSearchPaths(eskiYollar);
        QIcon::setThemeName(eskiTema);
    }
    QStringList eskiYollar;
    QString eskiTema;
};

const QString kTemaKlasoru = QStringLiteral("/usr/share/icons");

bool TemaKurulu()
{
    return QFileInfo::exists(kTemaKlasoru + QLatin1Char('/') + QLatin1String(kSimgeTemasi) + "/index.theme");
}

} // namespace

// Without any theme every name of the table still draws, from the built-in copies: the small design for small
// sizes and the large one from 23 px on.
TEST_F(SimgeTesti, EveryNameOfTheTableDrawsFromTheBuiltInCopiesWithoutATheme)
{
    QIcon::setThemeSearchPaths({});
    const QStringList adlar = TablodakiSimgeler();
    ASSERT_FALSE(adlar.isEmpty());
    EXPECT_TRUE(adlar.contains(QStringLiteral("view-form"))) << "the generic glyph is one of them";
    for (const QString &ad : adlar) {
        SCOPED_TRACE(ad.toStdString());
        const QString kucuk = ":/simgeler/16/" + ad + ".svg", buyuk = ":/simgeler/32/" + ad + ".svg";
        ASSERT_TRUE(QFile::exists(kucuk));
        ASSERT_TRUE(QFile::exists(buyuk));
        const QIcon simge = TemaSimgesi(ad);
        ASSERT_FALSE(simge.isNull());
        for (int kenar : {14, 16, 32})
            EXPECT_GT(BoyaliNokta(simge, kenar), 0) << kenar;
        EXPECT_EQ(simge.pixmap(QSize(16, 16), 1.0).toImage(), QIcon(kucuk).pixmap(QSize(16, 16), 1.0).toImage());
        EXPECT_EQ(simge.pixmap(QSize(32, 32), 1.0).toImage(), QIcon(buyuk).pixmap(QSize(32, 32), 1.0).toImage());
    }
    EXPECT_TRUE(TemaSimgesi(QStringLiteral("no-such-icon")).isNull());
    EXPECT_TRUE(TemaSimgesi(QString()).isNull());
}

// The installed theme knows every name, and the program takes its glyphs from it: a desktop theme of another
// family gives way, a variant of Breeze stays.
TEST_F(SimgeTesti, TheInstalledThemeHoldsEveryNameAndIsTheOneUsed)
{
    if (!TemaKurulu())
        GTEST_SKIP() << "the Breeze icon theme is not installed";
    QIcon::setThemeSearchPaths({kTemaKlasoru});
    QIcon::setThemeName(QStringLiteral("hicolor"));
    EXPECT_GT(BoyaliNokta(TemaSimgesi(QStringLiteral("document-save")), 16), 0);
    EXPECT_EQ(QIcon::themeName(), QString::fromLatin1(kSimgeTemasi));
    for (const QString &ad : TablodakiSimgeler())
        EXPECT_TRUE(QIcon::hasThemeIcon(ad)) << ad.toStdString();

    QIcon::setThemeName(QStringLiteral("breeze-dark"));
    TemaSimgesi(QStringLiteral("document-save"));
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze-dark"));
}

TEST(Simgeler, NamesFindTheirGlyphExactlyThenByFragment)
{
    struct Durum
    {
        const char *ad;
        const char *beklenen;
    };
    const Durum durumlar[] = {
        {"actIslemler_Kaydet", "document-save"},
        {"actIslemler_Sil", "edit-delete"},
        {"ritabBakim", "tools"},
        {"biCikis", "application-exit"},
        // an exact entry beats the fragments its name holds ("Firma")
        {"actBuro_FirmaSil", "edit-delete"},
        // the words after the category prefix decide, case aside ("Fislistesi" holds "liste")
        {"actMuhasebe_Fislistesi", "view-list-details"},
        {"actMuhasebe_FisGirisEkrani", "document-edit"},
        // the first fragment in the table's order: a list of computed VAT is a list, not a calculation
        {"actIsletme_HesaplananKDVListesi", "view-list-details"},
        {"actGIB_GelirVergisiHesaplama", "accessories-calculator"},
        // only when the command's own words tell nothing does the prefix
        {"ActBeyanname_KDV2", "taxes-finances"},
        {"actIhracatYuklenilenKDV", "document-export"},
        {"aBilinmeyen", nullptr},
        {"", nullptr},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(SimgeAdi(QString::fromLatin1(d.ad)), d.beklenen ? QString::fromLatin1(d.beklenen) : QString());
    }
    EXPECT_EQ(SimgeAdi(QStringLiteral("aBilinmeyen"), QStringLiteral("view-form")), QStringLiteral("view-form"));
    EXPECT_TRUE(Simge(QStringLiteral("aBilinmeyen")).isNull());
}

// An action's own picture is kept; one without gets the table's glyph or the generic one.
TEST_F(SimgeTesti, CompletingAnActionKeepsItsOwnIcon)
{
    QIcon::setThemeSearchPaths({});
    QPixmap kirmizi(8, 8);
    kirmizi.fill(Qt::red);
    QAction kendi, tablodaki, bilinmeyen;
    kendi.setObjectName(QStringLiteral("actIslemler_Kaydet"));
    kendi.setIcon(QIcon(kirmizi));
    tablodaki.setObjectName(QStringLiteral("actIslemler_Kaydet"));
    bilinmeyen.setObjectName(QStringLiteral("aOzelIslem"));
    for (QAction *a : {&kendi, &tablodaki, &bilinmeyen, static_cast<QAction *>(nullptr)})
        SimgeyiTamamla(a);
    EXPECT_EQ(kendi.icon().pixmap(QSize(8, 8), 1.0).toImage().pixelColor(4, 4), QColor(Qt::red));
    EXPECT_EQ(tablodaki.icon().pixmap(QSize(16, 16), 1.0).toImage(),
              TemaSimgesi(QStringLiteral("document-save")).pixmap(QSize(16, 16), 1.0).toImage());
    EXPECT_EQ(bilinmeyen.icon().pixmap(QSize(16, 16), 1.0).toImage(),
              TemaSimgesi(QStringLiteral("view-form")).pixmap(QSize(16, 16), 1.0).toImage());
}
