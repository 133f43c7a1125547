/*
 * Follows the settings component from its start values, through the theme file that fills it, to
 * the edit control that reads it. One helper finds the theme file kept beside this source, the
 * other writes small files into a temporary folder to try single rules. The number, font and key
 * functions are tested alone first, and the theme file test then sees their results joined in one
 * component. Each test builds its own components, so none depends on another having run.
 */
#include "components/kontroller/Ayar.h"
#include "components/kontroller/TipliEdit.h"
#include "tests/support/TestKaynagi.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// __FILE__ has to be written here: it expands to the path of the file it stands in, and the data
// folder is looked up from that.
QString temaDosyasi()
{
    return QDir(TestKaynakKlasoru(__FILE__)).filePath(u"veri/tema.ini"_s);
}

// Opening with WriteOnly truncates, so a second call on the same folder replaces the earlier
// content. The file closes when f goes out of scope, which puts the bytes on disk before the
// caller loads the returned path.
QString yaz(const QTemporaryDir &klasor, const QByteArray &icerik)
{
    const QString yol = klasor.filePath(u"tema.ini"_s);
    QFile f(yol);
    f.open(QIODevice::WriteOnly);
    f.write(icerik);
    return yol;
}

} // namespace

TEST(AyarBileseni, YeniBilesenVarsayilanlari)
{
    TAyarBileseni a;
    EXPECT_EQ(a.Nesne_ZeminRengi, 0xFF000005u);
    EXPECT_EQ(a.Nesne_AktifZeminRengi, 0xFF000005u);
    EXPECT_EQ(a.Nesne_GecisTusu, QChar(0));
    EXPECT_EQ(a.Form_Cerceve, 2);
    EXPECT_EQ(a.Form_Dolgu, dgSaga);
    EXPECT_EQ(a.Form_ZeminRengi, 0xC0C0C0u);
    EXPECT_EQ(a.Form_BaslikBoyu, 20);
    EXPECT_EQ(a.Form_DugmeTipi, dtKare);
    EXPECT_EQ(a.BaslikPanel_Cerceve3D, c3Yok);
    EXPECT_EQ(a.Menu_BaslikDugmeRengiAktif, 0x0000FFu);
    EXPECT_EQ(a.BolumDugmeleri_Renk, 0xC0C0C0u);
    // The second caption colours are the first ones lightened by 64, the system colour value taken as it stands.
    EXPECT_EQ(a.Form_AktifRenk1, 0xFF000002u);
    // Each of the three low bytes gains 0x40 and the top byte is dropped: 0xFF000002 gives 0x40,
    // 0x40, 0x42.
    EXPECT_EQ(a.Form_AktifRenk2, 0x404042u);
    EXPECT_EQ(a.Form_InAktifRenk2, 0x404043u);
    EXPECT_EQ(a.Tuslar().Count, 0);
    EXPECT_FALSE(a.Nesne_Font.has_value());
}

TEST(AyarBileseni, TusMetinleri)
{
    // Prefixes come out as Shift, Ctrl, Alt, however the flags were combined. Code 19 is Num with
    // Ctrl held but Pause without it, and the Shift key itself (16) leaves just its prefix.
    struct TDurum
    {
        quint16 Tus;
        Qt::KeyboardModifiers Nitelik;
        QString Beklenen;
    } durumlar[] = {
        {'S', Qt::ControlModifier | Qt::ShiftModifier, u"Shift+Ctrl+S"_s},
        {19, Qt::ControlModifier, u"Ctrl+Num"_s},
        {19, Qt::NoModifier, u"Pause"_s},
        {16, Qt::ShiftModifier, u"Shift+"_s},
        {113, Qt::NoModifier, u"F2"_s},
        {116, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, u"Shift+Ctrl+Alt+F5"_s},
        {45, Qt::AltModifier, u"Alt+Ins"_s},
        {32, Qt::NoModifier, u"Boşluk"_s},
        {38, Qt::NoModifier, u"Yukarı"_s},
        {40, Qt::NoModifier, u"Aşağı"_s},
        {99, Qt::NoModifier, u"3"_s},
        {110, Qt::NoModifier, u","_s},
        {186, Qt::NoModifier, u"Ğ"_s},
        {219, Qt::NoModifier, u"İ"_s},
        {222, Qt::NoModifier, u"Ş"_s},
        {192, Qt::NoModifier, u"+"_s},
        {187, Qt::NoModifier, u"/"_s},
        {135, Qt::NoModifier, u"F24"_s},
    };
    for (const TDurum &d : durumlar)
        EXPECT_EQ(TAyarBileseni::TusStr(d.Tus, d.Nitelik), d.Beklenen) << d.Tus;
}

TEST(AyarBileseni, QtTuslariSanalKodlara)
{
    EXPECT_EQ(SanalTusKodu(Qt::Key_Insert), 45);
    EXPECT_EQ(SanalTusKodu(Qt::Key_F5), 116);
    EXPECT_EQ(SanalTusKodu(Qt::Key_S), 'S');
    // The keypad flag separates two keys that share one Qt code: 96 + 7 = 103 on the keypad, the
    // character '7' (55) on the main row.
    EXPECT_EQ(SanalTusKodu(Qt::Key_7, Qt::KeypadModifier), 103);
    EXPECT_EQ(SanalTusKodu(Qt::Key_7), '7');
    EXPECT_EQ(SanalTusKodu(Qt::Key_Escape), 27);
    // 0x015E is the letter Ş, and 222 is the code that TusStr writes as Ş.
    EXPECT_EQ(SanalTusKodu(0x015E), 222);
    EXPECT_EQ(TAyarBileseni::TusStr(SanalTusKodu(Qt::Key_Delete), Qt::AltModifier), u"Alt+Del"_s);
}

TEST(AyarBileseni, SayiVeYaziTipiMetni)
{
    EXPECT_EQ(SayiyaCevir(QString()), 0);
    EXPECT_EQ(SayiyaCevir(u"-16777208"_s), -16777208);
    // Parentheses negate whatever they enclose, so a minus sign inside them cancels out.
    EXPECT_EQ(SayiyaCevir(u"(12)"_s), -12);
    EXPECT_EQ(SayiyaCevir(u"(-12)"_s), 12);
    EXPECT_EQ(SayiyaCevir(u"9.5"_s), 9.5);
    EXPECT_EQ(SayiyaCevir(u"abc"_s), 0);
    // The text converts as a whole or not at all: no leading 1.2 is salvaged.
    EXPECT_EQ(SayiyaCevir(u"1.2.3"_s), 0);

    TYaziTipi y;
    // The five parts are name, character set, size, colour and style, in this order.
    YaziTipiOku(u"Tahoma,162,9,-16777208,1"_s, y);
    EXPECT_EQ(y.Ad, u"Tahoma"_s);
    EXPECT_EQ(y.KarakterSeti, 162);
    EXPECT_EQ(y.Boyut, 9);
    // The negative number is kept as its unsigned 32-bit pattern: 2^32 - 16777208 = 0xFF000008.
    EXPECT_EQ(y.Renk, 0xFF000008u);
    EXPECT_EQ(y.Stil, 1);
    EXPECT_TRUE(y.Font().bold());

    TYaziTipi z;
    z.Ad = u"Arial"_s;
    // With fewer than five parts nothing is taken, not even the name: Arial stays, and so does the
    // start size of 8.
    YaziTipiOku(u"Tahoma,162,9"_s, z);
    EXPECT_EQ(z.Ad, u"Arial"_s);
    EXPECT_EQ(z.Boyut, 8);
    // Halves round to the even neighbour; a part that does not convert counts 0.
    YaziTipiOku(u"Verdana,x,10.5,255,6"_s, z);
    EXPECT_EQ(z.KarakterSeti, 0);
    EXPECT_EQ(z.Boyut, 10);
    // Style is a sum of bits: 1 is bold, and 6 = 2 + 4 is italic with underline.
    EXPECT_TRUE(z.Font().italic());
    EXPECT_TRUE(z.Font().underline());
}

TEST(AyarBileseni, TemaDosyasiOkunur)
{
    TAyarBileseni a;
    ASSERT_TRUE(a.DosyadanAl(temaDosyasi()));
    EXPECT_EQ(a.TemaAdi, u"Gece Mavisi"_s);
    EXPECT_TRUE(a.Ses);
    EXPECT_TRUE(a.Muhasebe_FisteTekSutunAciklama);
    EXPECT_EQ(a.Pen_zeminResmi, u"resimler\\zemin.bmp"_s);
    EXPECT_EQ(a.Form_ZeminRengi, 8388608u);
    EXPECT_EQ(a.Form_Cerceve, 3);
    EXPECT_EQ(a.Form_Dolgu, dgDikeyDisari);
    EXPECT_EQ(a.Form_AktifRenk1, 128u);
    EXPECT_EQ(a.Form_AktifRenk2, 0x808080u);
    EXPECT_EQ(a.Form_BaslikBoyu, 22);
    EXPECT_EQ(a.Form_BaslikCerceve, 1);
    EXPECT_EQ(a.Form_MetinAktif, 65535u);
    // The inactive caption text takes the caption font's colour.
    EXPECT_EQ(a.Form_MetinInAktif, 0xFF000008u);
    EXPECT_EQ(a.YaziTipi(ayForm_YaziTipi).Ad, u"Tahoma"_s);
    EXPECT_EQ(a.Form_MetinTipi, mtGolgeli);
    EXPECT_EQ(a.Form_DugmeTipi, dtCember);
    EXPECT_FALSE(a.Form_CizgiliBaslik) << "only Evet as written";
    EXPECT_EQ(a.Nesne_ZeminRengi, 12648447u);
    EXPECT_EQ(a.Nesne_AktifZeminRengi, 0x00FFFFu);
    EXPECT_EQ(a.YaziTipi(ayNesne_AktifFont).Ad, u"Verdana"_s);
    EXPECT_EQ(a.YaziTipi(ayListe_BaslikFontu).Ad, u"Tahoma"_s) << "a font text of three parts is ignored";
    EXPECT_EQ(a.Liste_BaslikRengi, 32768u);
    EXPECT_EQ(a.BaslikPanel_DolguTipi, dgSaga);
    EXPECT_EQ(a.BaslikPanel_Cerceve3D, c3Girinti);
    EXPECT_EQ(a.BaslikPanel_MetinStili, msKabarik);
    EXPECT_EQ(a.BaslikPanel_Dolgu1, 0xFFFFFFu);
    EXPECT_FALSE(a.Menu_PanelKalinYaziTipi) << "E alone is not Evet";
    EXPECT_EQ(a.Menu_BaslikDolguTipi, dgYok) << "enumeration words compare exactly";
    EXPECT_EQ(a.Menu_ZeminRengi, 0xC0C0C0u);
    EXPECT_EQ(a.OzelRenk_TahsilFisi, 16711935u);
    EXPECT_EQ(a.OzelRenk_TediyeFisi, 0x800080u);
    EXPECT_EQ(a.Nesne_GecisTusu, QChar(u'\r'));

    // The framework's controls read the inherited values.
    const TAyar &taban = a;
    // In the base class this name is a plain colour number, while the component keeps a whole font
    // under ayNesne_AktifFont.
    EXPECT_EQ(taban.Nesne_AktifFont, 255u);
    ASSERT_TRUE(taban.Nesne_Font.has_value());

    EXPECT_EQ(a.Tuslar().Count, 33);
    EXPECT_EQ(a.BasilanTus(45, Qt::AltModifier), tuEkle);
    // Modifiers are part of the match: key 13 means edit with Alt and next field without it.
    EXPECT_EQ(a.BasilanTus(13, Qt::AltModifier), tuDuzenle);
    EXPECT_EQ(a.BasilanTus(27, Qt::NoModifier), tuKapat);
    EXPECT_EQ(a.BasilanTus(113, Qt::NoModifier), tuYok);
    EXPECT_EQ(a.BasilanTus(13, Qt::NoModifier), tuSonrakiAlan);
    EXPECT_EQ(a.BasilanTus(37, Qt::ControlModifier), tuOncekiFirma);
    // BasilanTus gives one action, BasilanTuslar a mask with one bit for each match. Here actions
    // 19 and 27 share Shift+Ctrl+S.
    EXPECT_EQ(a.BasilanTuslar('S', Qt::ShiftModifier | Qt::ControlModifier), (1u << 19) | (1u << 27));
    // Entry 28 is alt+ins in lower case: never a match, so Alt+Ins stays the add key alone.
    EXPECT_EQ(a.BasilanTuslar(45, Qt::AltModifier), 0u) << "tuEkle is above the mask's range";
    EXPECT_EQ(a.Tuslar().TusStr[27], u"alt+ins"_s);
}

TEST(AyarBileseni, SesAnahtariKurallari)
{
    QTemporaryDir klasor;
    // An absent key leaves the sound on, but a key that is present and empty turns it off.
    struct TDurum
    {
        QByteArray Icerik;
        bool Ses;
    } durumlar[] = {
        {"[Genel]\nSes=evet\n", true},
        {"[Genel]\nSes=\n", false},
        {"[Genel]\nSes=Hay\xc4\xb1r\n", false},
        {"[Diger]\nX=1\n", true},
    };
    for (const TDurum &d : durumlar) {
        // A fresh component for each case, so no value is carried over from the case before.
        TAyarBileseni a;
        ASSERT_TRUE(a.DosyadanAl(yaz(klasor, d.Icerik)));
        EXPECT_EQ(a.Ses, d.Ses) << d.Icerik.constData();
    }
}

TEST(AyarBileseni, Utf8TemaVeEksikDosya)
{
    QTemporaryDir klasor;
    TAyarBileseni a;
    // The dotless ı is in the key names as well as the value, so the file must be decoded as UTF-8
    // before the keys can match.
    ASSERT_TRUE(a.DosyadanAl(
        yaz(klasor, u"[Kumanda Merkezi]\nPanel Kalın Yazı Tipi=evet\n[TEMA]\nTema Adı=Çınar\n"_s.toUtf8())));
    EXPECT_TRUE(a.Menu_PanelKalinYaziTipi);
    EXPECT_EQ(a.TemaAdi, u"Çınar"_s);

    // 9 differs from the start value 2, so a failed load that reset the fields would show up.
    a.Form_Cerceve = 9;
    EXPECT_FALSE(a.DosyadanAl(klasor.filePath(u"yok.ini"_s)));
    EXPECT_EQ(a.Form_Cerceve, 9);
    EXPECT_EQ(a.TemaAdi, u"Çınar"_s);
}

TEST(AyarBileseni, AssignHerSeyiKopyalarZeminResmiYoluHaric)
{
    TAyarBileseni kaynak;
    ASSERT_TRUE(kaynak.DosyadanAl(temaDosyasi()));
    QImage resim(4, 4, QImage::Format_RGB32);
    resim.fill(Qt::red);
    kaynak.setForm_ZeminResmi(&resim);

    TAyarBileseni hedef;
    hedef.Pen_zeminResmi = u"benim.bmp"_s;
    hedef.Assign(&kaynak);
    EXPECT_EQ(hedef.Liste_BaslikRengi, kaynak.Liste_BaslikRengi);
    EXPECT_EQ(hedef.YaziTipi(ayNesne_AktifFont), kaynak.YaziTipi(ayNesne_AktifFont));
    EXPECT_EQ(hedef.Tuslar().Count, 33);
    EXPECT_EQ(hedef.BasilanTus(45, Qt::AltModifier), tuEkle);
    EXPECT_EQ(hedef.TemaAdi, u"Gece Mavisi"_s);
    EXPECT_EQ(hedef.Form_ZeminResmi().pixel(0, 0), resim.pixel(0, 0));
    EXPECT_EQ(hedef.Pen_zeminResmi, u"benim.bmp"_s);
    EXPECT_EQ(hedef.TAyar::Nesne_AktifFont, 255u);

    // The font is a copy: changing the source's afterwards leaves the target's.
    TYaziTipi baska;
    baska.Ad = u"Courier"_s;
    kaynak.setYaziTipi(ayNesne_AktifFont, &baska);
    EXPECT_EQ(hedef.YaziTipi(ayNesne_AktifFont).Ad, u"Verdana"_s);
    // Null is ignored: the font set just before stays.
    kaynak.setYaziTipi(ayNesne_AktifFont, nullptr);
    EXPECT_EQ(kaynak.YaziTipi(ayNesne_AktifFont).Ad, u"Courier"_s);

    // A plain TAyar is not a source for Assign: even the colour that both classes have is left
    // alone.
    TAyar yabanci;
    yabanci.Nesne_ZeminRengi = 1;
    hedef.Assign(&yabanci);
    EXPECT_EQ(hedef.Nesne_ZeminRengi, kaynak.Nesne_ZeminRengi);
}

TEST(AyarBileseni, TusTablosuEllibirdeDurur)
{
    TAyarBileseni a;
    // The same action may be added again and again; the only limit met here is the 51 places,
    // filled by F0 to F50.
    for (int i = 0; i < TTusTanimi::kEnFazla; ++i)
        ASSERT_TRUE(a.TusEkle(tuYeni, u"F%1"_s.arg(i)));
    EXPECT_FALSE(a.TusEkle(tuSil, u"Ctrl+Del"_s));
    EXPECT_EQ(a.Tuslar().Count, 51);
    EXPECT_EQ(a.Tuslar().TusStr[50], u"F50"_s);
    // The refused entry left no trace: 46 is Del, and Ctrl+Del finds no action.
    EXPECT_EQ(a.BasilanTus(46, Qt::ControlModifier), tuYok);
}

TEST(AyarBileseni, KontrollerBilesendenAlir)
{
    TAyarBileseni a;
    a.Nesne_ZeminRengi = 0x00FFFF;
    a.Nesne_AktifZeminRengi = 0x00FF00;
    TYaziTipi aktif;
    aktif.Renk = 0xFFFFFF;
    a.setYaziTipi(ayNesne_AktifFont, &aktif);
    TEditN alan;
    // The control takes its colours during this call, so the settings must be complete before it.
    // Being declared after them, the control is also destroyed first.
    alan.setAyar(&a);
    EXPECT_EQ(alan.ColorOnNotFocus, 0x00FFFFu);
    EXPECT_EQ(alan.ColorOnFocus, 0x00FF00u);
    EXPECT_EQ(alan.FontColorOnFocus, 0xFFFFFFu);
}
