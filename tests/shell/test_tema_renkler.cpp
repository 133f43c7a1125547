// The themes' colours: the skin, scheme and accent of each theme number, the derived colours of the accent, the
// strong and title colours, the formulas of the title panel and the grid bands, the application palette's roles,
// and the personal-palette theme read from the shipped palette file; a damaged file gives the default theme.
#include "common/ProgramKlasorleri.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/Ayar.h"
#include "database/Ayarlar.h"
#include "shell/Tema.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMap>
#include <QPalette>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString metin(TRenk r)
{
    return RenkMetni(r);
}

QString rolRengi(const QPalette &p, QPalette::ColorRole rol, QPalette::ColorGroup g = QPalette::Active)
{
    return p.color(g, rol).name().toUpper();
}

// The shipped file read line by line here, apart from the program's reader: palette name -> colour name -> text.
QMap<QString, QMap<QString, QString>> dosyadakiPaletler()
{
    QMap<QString, QMap<QString, QString>> paletler;
    QFile f(RenkPaletiDosyasi());
    if (!f.open(QIODevice::ReadOnly))
        return paletler;
    QString palet;
    for (const QString &satir : QString::fromUtf8(f.readAll()).split(u'\n')) {
        const QString s = satir.trimmed();
        if (s.startsWith(u'['))
            palet = s.mid(1, s.size() - 2);
        else if (s.contains(u'=') && !s.startsWith(u';'))
            paletler[palet][s.section(u'=', 0, 0).trimmed()] = s.section(u'=', 1).trimmed().toUpper();
    }
    return paletler;
}

} // namespace

// Each theme number: its skin, ribbon scheme and accent, the accent and selection-text colours, the strong colour
// and the title colour, as the theme table gives them.
TEST(TemaRenkleri, EachThemeNumberGivesItsSkinAccentAndColours)
{
    const struct
    {
        int tema;
        const char *kaplama, *sema;
        TTemaVurgusu vurgu;
        const char *zemin, *secimYazisi, *guclu;
    } durumlar[] = {
        {0, "Office2013White", "Colorful", tvMavi, "#2B579A", "#FFFFFF", "#2B579A"},
        {1, "Office2013White", "Colorful", tvTuruncu, "#D24726", "#FFFFFF", "#D24726"},
        {2, "Office2013White", "Colorful", tvYesil, "#207245", "#FFFFFF", "#207245"},
        {3, "Office2013White", "Colorful", tvSari, "#EAA53E", "#000000", "#EAA53E"},
        {4, "Office2013White", "Colorful", tvMor, "#80387B", "#FFFFFF", "#80387B"},
        {5, "Office2013LightGray", "Colorful", tvMavi, "#2B579A", "#FFFFFF", "#254C86"},
        {6, "Office2013LightGray", "Colorful", tvTuruncu, "#D24726", "#FFFFFF", "#BC4022"},
        {7, "Office2013LightGray", "Colorful", tvYesil, "#207245", "#FFFFFF", "#1A5E39"},
        {8, "Office2013LightGray", "Colorful", tvSari, "#EAA53E", "#000000", "#E79A27"},
        {9, "Office2013LightGray", "Colorful", tvMor, "#80387B", "#FFFFFF", "#6E306A"},
        {10, "Office2013DarkGray", "Colorful", tvMavi, "#2B579A", "#FFFFFF", "#333333"},
        {11, "Office2013DarkGray", "Colorful", tvTuruncu, "#D24726", "#FFFFFF", "#333333"},
        {12, "Office2013DarkGray", "Colorful", tvYesil, "#207245", "#FFFFFF", "#333333"},
        {13, "Office2013DarkGray", "Colorful", tvSari, "#EAA53E", "#000000", "#333333"},
        {14, "Office2013DarkGray", "Colorful", tvMor, "#80387B", "#FFFFFF", "#333333"},
        // outside the table: the white skin with the "White" scheme, orange, a blue strong colour
        {16, "Office2013White", "White", tvTuruncu, "#D24726", "#FFFFFF", "#0000FF"},
        {-1, "Office2013White", "White", tvTuruncu, "#D24726", "#FFFFFF", "#0000FF"},
        {99, "Office2013White", "White", tvTuruncu, "#D24726", "#FFFFFF", "#0000FF"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tema);
        const TTemaRenkleri r = TemaRenkleriniHesapla(d.tema);
        EXPECT_EQ(r.Tanim.Kaplama, QLatin1String(d.kaplama));
        EXPECT_EQ(r.Tanim.RenkSemasi, QLatin1String(d.sema));
        EXPECT_EQ(r.Tanim.Vurgu, d.vurgu);
        EXPECT_FALSE(r.BezierTema);
        EXPECT_EQ(metin(r.ZeminRengi), QLatin1String(d.zemin));
        EXPECT_EQ(metin(r.YaziRengi), u"#FFFFFF"_s);
        EXPECT_EQ(metin(r.SecimYaziRengi), QLatin1String(d.secimYazisi));
        EXPECT_EQ(metin(r.GridSecimYaziRengi), QLatin1String(d.secimYazisi));
        EXPECT_EQ(metin(r.GucluRenk), QLatin1String(d.guclu));
        EXPECT_EQ(metin(r.BaslikRengi), QLatin1String(d.guclu));
        EXPECT_EQ(metin(r.BaslikPaneliYaziRengi), QLatin1String(d.guclu));
        EXPECT_EQ(metin(r.BaglamEtiketiRengi), QLatin1String(d.zemin));
        EXPECT_EQ(metin(r.ZorunluAlanRengi), u"#FF0000"_s);
        EXPECT_TRUE(r.KisayolRenkli);
    }
    const TTemaTanimi bezier = TemaTanimi(15);
    EXPECT_EQ(bezier.Kaplama, u"TheBezier"_s);
    EXPECT_EQ(bezier.RenkSemasi, u"TheBezier"_s);
    EXPECT_EQ(bezier.Vurgu, tvMor);
}

// The averaged colours, worked out by hand: the title panel's background from the accent raised by 128 and
// three times the content colour; the odd band from the strong colour and ten times the even band; the
// selection and inactive-selection colours; the short-cut hints from the accent and the content colour.
TEST(TemaRenkleri, TheAveragedColoursFollowTheirFormulas)
{
    const TTemaRenkleri beyaz = TemaRenkleriniHesapla(0);
    const TRenk e0 = beyaz.Kaplama.IcerikCiftRengi;
    ASSERT_EQ(metin(e0), u"#FFFFFF"_s);
    ASSERT_EQ(metin(beyaz.Kaplama.IcerikRengi), u"#FFFFFF"_s);
    // #2B579A raised by 128 is #ABD7FF (blue capped); with three whites: (171+765)/4, (215+765)/4, 255
    EXPECT_EQ(metin(beyaz.BaslikPaneliZeminRengi), u"#EAF5FF"_s);
    // (43+2550)/11 = 235.7, (87+2550)/11 = 239.7, (154+2550)/11 = 245.8
    EXPECT_EQ(metin(beyaz.GridTekRengi), u"#ECF0F6"_s);
    // (43+255)/2, (87+255)/2, (154+255)/2 = 204.5 -> even neighbour 204
    EXPECT_EQ(metin(beyaz.GridSecimRengi), u"#95ABCC"_s);
    // (236+3*255+43)/5, (240+765+87)/5, (246+765+154)/5
    EXPECT_EQ(metin(beyaz.GridPasifRengi), u"#D1DAE9"_s);
    EXPECT_EQ(metin(beyaz.KisayolRengi), u"#95ABCC"_s);

    // the dark grey skin with the green accent: the odd band is #333333 with ten times the even band
    const TTemaRenkleri koyu = TemaRenkleriniHesapla(12);
    const TRenk e = koyu.Kaplama.IcerikCiftRengi;
    const int er = int(e & 0xFF);
    const int tek = int(std::lround((0x33 + 10.0 * er) / 11.0));
    EXPECT_EQ(int(koyu.GridTekRengi & 0xFF), tek);
    EXPECT_EQ(koyu.GridCiftRengi, e);

    // the panel's raised accent is capped at 255 in every channel: the yellow accent's red stays 255
    const TTemaRenkleri sari = TemaRenkleriniHesapla(3);
    EXPECT_EQ(int(sari.BaslikPaneliZeminRengi & 0xFF), 255);
}

// The application palette carries the theme: window and text from the skin, the accent as highlight, the
// selection text, the odd grid band as alternate base, the grid's inactive selection in the inactive group.
TEST(TemaRenkleri, TheApplicationPaletteCarriesTheTheme)
{
    for (int tema : {0, 3, 7, 12, 16}) {
        SCOPED_TRACE(tema);
        const TTemaRenkleri r = TemaRenkleriniHesapla(tema);
        const QPalette p = TemaUygulamaPaleti(r);
        EXPECT_EQ(rolRengi(p, QPalette::Window), metin(r.Kaplama.IcerikRengi));
        EXPECT_EQ(rolRengi(p, QPalette::WindowText), metin(r.Kaplama.IcerikYaziRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Base), metin(r.Kaplama.EditorZeminRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Text), metin(r.Kaplama.EditorYaziRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Button), metin(r.Kaplama.DugmeRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Highlight), metin(r.ZeminRengi));
        EXPECT_EQ(rolRengi(p, QPalette::HighlightedText), metin(r.SecimYaziRengi));
        EXPECT_EQ(rolRengi(p, QPalette::AlternateBase), metin(r.GridTekRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Highlight, QPalette::Inactive), metin(r.GridPasifRengi));
        EXPECT_EQ(rolRengi(p, QPalette::Text, QPalette::Disabled), metin(r.Kaplama.PasifYaziRengi));
    }
    // the three Office skins differ in their content colour
    EXPECT_NE(TemaRenkleriniHesapla(0).Kaplama.IcerikRengi, TemaRenkleriniHesapla(5).Kaplama.IcerikRengi);
    EXPECT_NE(TemaRenkleriniHesapla(5).Kaplama.IcerikRengi, TemaRenkleriniHesapla(10).Kaplama.IcerikRengi);
}

// The quick-help recolouring list: black help text shows in the editor text colour, blue and red keep theirs,
// purple shows green.
TEST(TemaRenkleri, TheQuickHelpRecolouringList)
{
    const TTemaRenkleri r = TemaRenkleriniHesapla(0);
    const TRenk yazi = r.Kaplama.EditorYaziRengi;
    const QString siyah = u"0,0,0;%1,%2,%3"_s.arg(yazi & 0xFF).arg((yazi >> 8) & 0xFF).arg((yazi >> 16) & 0xFF);
    EXPECT_EQ(r.HizliYardimRenkleri,
              QStringList({siyah, u"0,0,255;0,0,255"_s, u"255,0,0;255,0,0"_s, u"128,0,128;0,128,0"_s}));
    EXPECT_EQ(r.HizliYardimZeminRengi, r.Kaplama.YerlesimIcerikRengi);
}

// The settings component takes the skin's editor, header and button colours; the header's second fill is raised
// by 64, the list header by 48 and its font lowered by 48; the window caption font becomes plain.
TEST(TemaRenkleri, TheSettingsComponentTakesTheSkinColours)
{
    TAyarBileseni ayar;
    TYaziTipi kalin = ayar.YaziTipi(ayForm_YaziTipi);
    kalin.Stil = 1;
    ayar.setYaziTipi(ayForm_YaziTipi, &kalin);
    const TTemaRenkleri r = TemaRenkleriniHesapla(10);
    AyarBileseniniTemayaUydur(ayar, r);
    const TKaplamaRenkleri &k = r.Kaplama;
    const auto kaydir = [](TRenk c, int adim) {
        const auto kanal = [&](int s) { return TRenk(std::clamp(int((c >> s) & 0xFF) + adim, 0, 255)) << s; };
        return kanal(0) | kanal(8) | kanal(16);
    };
    EXPECT_EQ(ayar.Nesne_ZeminRengi, k.EditorZeminRengi);
    EXPECT_EQ(ayar.YaziTipi(ayNesne_Font).Renk, k.EditorYaziRengi);
    EXPECT_EQ(ayar.Nesne_AktifZeminRengi, k.EditorOdakZeminRengi);
    EXPECT_EQ(ayar.YaziTipi(ayNesne_AktifFont).Renk, k.EditorOdakYaziRengi);
    EXPECT_EQ(ayar.BaslikPanel_Dolgu1, k.BaslikZeminRengi);
    EXPECT_EQ(ayar.BaslikPanel_Dolgu2, kaydir(k.BaslikZeminRengi, 64));
    EXPECT_EQ(ayar.YaziTipi(ayBaslikPanel_YaziTipi).Renk, k.BaslikYaziRengi);
    EXPECT_EQ(ayar.Form_DugmeRengi, k.DugmeRengi);
    EXPECT_EQ(ayar.Liste_BaslikRengi, kaydir(k.BaslikZeminRengi, 48));
    EXPECT_EQ(ayar.YaziTipi(ayListe_BaslikFontu).Renk, kaydir(k.BaslikYaziRengi, -48));
    EXPECT_EQ(ayar.YaziTipi(ayForm_YaziTipi).Stil, 0);
}

// Re-applying the settings reaches the smart fields inside nested containers of a window; without a settings
// component they keep their own colours.
TEST(TemaRenkleri, ReapplyingTheSettingsReachesTheNestedSmartFields)
{
    QWidget pencere;
    auto *panel = new QFrame(&pencere);
    auto *ic = new QFrame(panel);
    auto *alan = new TAkilliAlan(ic);
    TAyarBileseni ayar;
    AyarBileseniniTemayaUydur(ayar, TemaRenkleriniHesapla(10));
    ASSERT_NE(ayar.Nesne_AktifZeminRengi, alan->ZeminAktif);
    AyarlariUygula(&pencere, &ayar);
    EXPECT_EQ(alan->ZeminInAktif, ayar.Nesne_ZeminRengi);
    EXPECT_EQ(alan->ZeminAktif, ayar.Nesne_AktifZeminRengi);

    alan->ZeminAktif = 0x123456;
    AyarlariUygula(&pencere, nullptr);
    EXPECT_EQ(alan->ZeminAktif, 0x123456u);
}

// The shipped palette file holds palettes of all 22 names, which the reader takes; the personal-palette theme
// paints with the chosen palette: the accent "Accent Paint", its text "Key Brush", the selection text "Brush", the
// strong colour "Paint High", a red title, the context labels "Blue", the title panel "Brush" on "Paint".
TEST(TemaPaleti, TheShippedFileGivesThePersonalPaletteTheme)
{
    const auto dosyada = dosyadakiPaletler();
    ASSERT_FALSE(dosyada.isEmpty()) << RenkPaletiDosyasi().toStdString();
    VarsayilanAyarlariDoldur();
    ASSERT_TRUE(dosyada.contains(VarsayilanAyarDegeri(u"vgKisiselRenkDuzeni"_s).toString()))
        << "the setting's built-in value names this palette";
    QMap<QString, TTemaPaletiKaydi> paletler;
    QString hata;
    ASSERT_TRUE(RenkPaletleriniOku(RenkPaletiDosyasi(), paletler, hata)) << hata.toStdString();
    EXPECT_EQ(paletler.keys(), dosyada.keys());
    for (auto it = dosyada.cbegin(); it != dosyada.cend(); ++it) {
        ASSERT_EQ(it.value().size(), kTemaPaletiRenkSayisi) << it.key().toStdString();
        for (int i = 0; i < kTemaPaletiRenkSayisi; ++i)
            EXPECT_EQ(metin(paletler[it.key()].Renkler[i]), it.value().value(QLatin1String(kTemaPaletiRenkAdlari[i])))
                << it.key().toStdString() << " " << kTemaPaletiRenkAdlari[i];
    }

    for (const QString &ad : dosyada.keys()) {
        SCOPED_TRACE(ad.toStdString());
        const QMap<QString, QString> &renk = dosyada[ad];
        const TTemaRenkleri r = TemaSeciminiHazirla({0, 15, ad}, RenkPaletiDosyasi(), hata);
        EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
        EXPECT_TRUE(r.BezierTema);
        EXPECT_EQ(TemaPaleti, paletler[ad]);
        EXPECT_EQ(metin(r.ZeminRengi), renk[u"Accent Paint"_s]);
        EXPECT_EQ(metin(r.YaziRengi), renk[u"Key Brush"_s]);
        EXPECT_EQ(metin(r.SecimYaziRengi), renk[u"Brush"_s]);
        EXPECT_EQ(metin(r.GucluRenk), renk[u"Paint High"_s]);
        EXPECT_EQ(metin(r.BaslikRengi), u"#FF0000"_s);
        EXPECT_EQ(metin(r.BaglamEtiketiRengi), renk[u"Blue"_s]);
        EXPECT_EQ(metin(r.BaslikPaneliYaziRengi), renk[u"Brush"_s]);
        EXPECT_EQ(metin(r.BaslikPaneliZeminRengi), renk[u"Paint"_s]);
        EXPECT_EQ(metin(r.ZorunluAlanRengi), renk[u"Red"_s]);
        EXPECT_FALSE(r.KisayolRenkli);
        const QPalette p = TemaUygulamaPaleti(r);
        EXPECT_EQ(rolRengi(p, QPalette::Window), renk[u"Paint"_s]);
        EXPECT_EQ(rolRengi(p, QPalette::WindowText), renk[u"Brush"_s]);
        EXPECT_EQ(rolRengi(p, QPalette::Highlight), renk[u"Accent Paint"_s]);
    }

    // a palette name the file does not know leaves every colour black
    const TTemaRenkleri bilinmeyen = TemaSeciminiHazirla({0, 15, u"Böyle Bir Palet Yok"_s}, RenkPaletiDosyasi(), hata);
    EXPECT_TRUE(hata.isEmpty());
    EXPECT_TRUE(bilinmeyen.BezierTema);
    EXPECT_EQ(TemaPaleti, TTemaPaletiKaydi{});
    EXPECT_EQ(metin(bilinmeyen.ZeminRengi), u"#000000"_s);
    EXPECT_EQ(metin(bilinmeyen.BaglamEtiketiRengi), u"#000000"_s);
    EXPECT_EQ(metin(bilinmeyen.BaslikPaneliZeminRengi), u"#000000"_s);

    // applying the same choice twice gives the same colours; a setting saved under the palette's old name
    // "Default" paints as "Varsayılan" does
    const TTemaRenkleri ilk = TemaSeciminiHazirla({0, 15, u"Varsayılan"_s}, RenkPaletiDosyasi(), hata);
    const TTemaRenkleri ikinci = TemaSeciminiHazirla({0, 15, u"Varsayılan"_s}, RenkPaletiDosyasi(), hata);
    EXPECT_EQ(TemaUygulamaPaleti(ilk), TemaUygulamaPaleti(ikinci));
    EXPECT_EQ(ilk.HizliYardimRenkleri, ikinci.HizliYardimRenkleri);
    const TTemaRenkleri eski = TemaSeciminiHazirla({0, 15, u"Default"_s}, RenkPaletiDosyasi(), hata);
    EXPECT_NE(metin(eski.ZeminRengi), u"#000000"_s);
    EXPECT_EQ(TemaUygulamaPaleti(eski), TemaUygulamaPaleti(ilk));
}

// A missing or damaged palette file is told in Turkish, naming the line, and the default theme stands; the palette
// record stays black.
TEST(TemaPaleti, ADamagedPaletteFileGivesTheDefaultThemeWithAMessage)
{
    QString tam = u"[Default]\n"_s;
    for (const char *ad : kTemaPaletiRenkAdlari)
        tam += QLatin1String(ad) + u" = #112233\n"_s;
    const struct
    {
        const char *neden;
        QString icerik;
        const char *beklenen;
    } durumlar[] = {
        {"a colour that is no colour", QString(tam).replace(u"Red = #112233"_s, u"Red = #11223G"_s),
         "satır 21): «Red» rengi #RRGGBB biçiminde değil."},
        {"a short colour", QString(tam).replace(u"Blue = #112233"_s, u"Blue = 112233"_s), "satır 7)"},
        {"a missing colour", QString(tam).remove(u"Yellow = #112233\n"_s), "«Default» paletinde «Yellow» rengi eksik."},
        {"an unknown colour name", tam + u"Purple = #000000\n"_s, "satır 24): «Purple» bir palet rengi değil."},
        {"a colour given twice", tam + u"Gray = #000000\n"_s, "«Gray» rengi «Default» paletinde iki kez verilmiş."},
        {"a colour before any palette", u"Gray = #000000\n"_s + tam, "satır 1): renk bir paletin başlığından önce"},
        {"a line that is no setting", QString(tam).replace(u"Gray = #112233"_s, u"Gray #112233"_s), "satır 13)"},
        {"a palette given twice", tam + tam, "«Default» paleti iki kez tanımlanmış."},
        {"a broken header", u"[Default\n"_s, "satır 1): palet başlığı"},
        {"an empty file", QString(), "hiç palet yok"},
        {"a cut-off file", tam.left(tam.indexOf(u"Green"_s)), "«Default» paletinde «Green» rengi eksik."},
    };
    QTemporaryDir klasor;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.neden);
        const QString yol = klasor.filePath(u"RenkPaletleri.txt"_s);
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(d.icerik.toUtf8());
        f.close();
        TemaPaleti.Renkler.fill(0x123456);
        QString hata;
        const TTemaRenkleri r = TemaSeciminiHazirla({0, 15, u"Default"_s}, yol, hata);
        EXPECT_TRUE(hata.startsWith(u"Renk paleti dosyası"_s)) << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.beklenen))) << hata.toStdString();
        EXPECT_TRUE(hata.endsWith(u"Varsayılan tema kullanılıyor."_s)) << hata.toStdString();
        EXPECT_EQ(r.Tema, 0);
        EXPECT_FALSE(r.BezierTema);
        EXPECT_EQ(metin(r.ZeminRengi), u"#2B579A"_s);
        EXPECT_EQ(TemaPaleti, TTemaPaletiKaydi{});
    }
    // the complete file itself is read
    {
        QFile f(klasor.filePath(u"tam.txt"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tam.toUtf8());
    }
    QString hata;
    const TTemaRenkleri r = TemaSeciminiHazirla({0, 15, u"Default"_s}, klasor.filePath(u"tam.txt"_s), hata);
    EXPECT_TRUE(hata.isEmpty()) << hata.toStdString();
    EXPECT_EQ(metin(r.ZeminRengi), u"#112233"_s);

    const TTemaRenkleri yok = TemaSeciminiHazirla({0, 15, u"Default"_s}, klasor.filePath(u"yok.txt"_s), hata);
    EXPECT_TRUE(hata.startsWith(u"Renk paleti dosyası bulunamadı"_s)) << hata.toStdString();
    EXPECT_EQ(yok.Tema, 0);
    // the other themes never read the file
    const TTemaRenkleri yesil = TemaSeciminiHazirla({0, 2, u"Default"_s}, klasor.filePath(u"yok.txt"_s), hata);
    EXPECT_TRUE(hata.isEmpty());
    EXPECT_EQ(metin(yesil.ZeminRengi), u"#207245"_s);
}
