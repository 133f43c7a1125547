#include "shell/Baslangic.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// The screen-fit rule on the sizes and densities that decide it.
TEST(EkranOlcegi, FitsOnlyA96DpiScreenByItsLimitingSide)
{
    struct Durum
    {
        std::optional<bool> sigdir;
        int genislik, yukseklik, dpi;
        bool beklenenSigdir, olceklendi;
        int orijinal, olcekli;
        double olcek;
    };
    const Durum durumlar[] = {
        // never stored: fitted; 1366 x 768 is limited by its height and stays at 96
        {std::nullopt, 1366, 768, 96, true, true, 96, 96, 1.0},
        // 1280 x 1024 is narrower than the design's aspect: the width limits, forms grow by 1.25
        {std::nullopt, 1280, 1024, 96, true, true, 96, 120, 1.25},
        {std::nullopt, 1920, 1080, 96, true, true, 96, 135, 1.40625},
        // switched off on a screen of the design's size: nothing changes
        {false, 1024, 768, 96, false, false, 96, 96, 1.0},
        {false, 1920, 1080, 96, false, false, 96, 96, 1.0},
        // switched off, but the screen is smaller than the design: fitted anyway (700 / 768 * 96 = 87.5)
        {false, 1000, 700, 96, true, true, 96, 87, 87 / 96.0},
        {false, 800, 1000, 96, true, true, 96, 75, 75 / 96.0},
        // another density: the platform's scaling is left alone
        {true, 1920, 1080, 120, true, false, 120, 96, 1.0},
        {std::nullopt, 1280, 1024, 144, true, false, 144, 96, 1.0},
        // truncated, never rounded up: 1100 / 768 * 96 = 137.5
        {true, 2000, 1100, 96, true, true, 96, 137, 137 / 96.0},
        {true, 1300, 1040, 96, true, true, 96, 121, 121 / 96.0},
    };
    for (const Durum &d : durumlar) {
        const TEkranOlcegiSonucu s = EkranOlcegiHesapla(d.sigdir, d.genislik, d.yukseklik, d.dpi);
        const std::string ad = std::to_string(d.genislik) + "x" + std::to_string(d.yukseklik) + "@" +
                               std::to_string(d.dpi) + (d.sigdir ? (*d.sigdir ? " on" : " off") : " unset");
        EXPECT_EQ(s.Sigdir, d.beklenenSigdir) << ad;
        EXPECT_EQ(s.Olceklendi, d.olceklendi) << ad;
        EXPECT_EQ(s.OrijinalDPI, d.orijinal) << ad;
        EXPECT_EQ(s.OlcekliDPI, d.olcekli) << ad;
        EXPECT_DOUBLE_EQ(s.Olcek, d.olcek) << ad;
    }
}

TEST(EkranOlcegi, TheStoredChoiceIsReadFromTheSessionSettings)
{
    QTemporaryDir klasor;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, klasor.path());
    EXPECT_EQ(EkranaSigdirAyari(), std::nullopt);
    for (bool deger : {false, true}) {
        {
            QSettings a(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
            a.setValue(QStringLiteral("Oturum Ayarları/Ekrana Sığdır"), deger);
        }
        EXPECT_EQ(EkranaSigdirAyari(), std::optional<bool>(deger));
    }
}
