// Report designs: the name check every path goes through, variants and "-Yatay", the default design and the
// print settings per design, the design menu's file commands.

#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "test_onizleme_ortak.h"

#include <QComboBox>
#include <QSpinBox>
#include <QToolButton>

#include <set>

using namespace Qt::StringLiterals;
using namespace Rapor;
using namespace onizleme_test;

namespace {

// Gives the expected path in cleaned form, because the tests compare paths as strings and a
// doubled separator or a dot segment would make equal paths differ.
QString kullaniciKlasorunde(const QString &ad)
{
    return QDir::cleanPath(KullaniciTasarimKlasoru() + u'/' + ad);
}

TEST(TasarimAdlari, HostileNamesAreRefusedEverywhere)
{
    // The folders must be set before the first call of VaryantYolu: the accepted paths at the end
    // are compared with paths under the user's folder.
    OnizlemeOrtami ortam;
    TRaporAdi mizan;
    // A report is asked for with the extension .fr3 and its design is looked up as .prx.
    // "Muhasebe/Mizan.fr3" splits into the subfolder "Muhasebe" and the base "Mizan", and Goreli()
    // joins them again with the design's extension.
    ASSERT_TRUE(RaporAdiCoz(u"Muhasebe/Mizan.fr3"_s, mizan));
    EXPECT_EQ(mizan.AltKlasor, u"Muhasebe"_s);
    EXPECT_EQ(mizan.Taban, u"Mizan"_s);
    EXPECT_EQ(mizan.Goreli(), u"Muhasebe/Mizan.prx"_s);

    // The names differ in what is wrong with them: separators of both kinds, control characters,
    // blank text, a drive prefix. "Benim..prx" is the subtle one: once its extension is taken off,
    // a name ending in a dot remains. QChar(0) is joined in separately so that the text goes on
    // after the null character.
    const std::vector<QString> kotuTasarimAdlari{
        u"../Benim"_s, u".."_s,        u"a/b"_s,      u"a\\b"_s,       u"x"_s + QChar(0) + u"y"_s,
        u"x\ny"_s,     u"\t"_s,        u""_s,         u"   "_s,        u"/etc/passwd"_s,
        u"C:deneme"_s, u"..\\..\\x"_s, u"x\u0085y"_s, u"Benim..prx"_s,
    };
    // Both strings are new for each name. A message left from the name before would let the check
    // on hata pass without a message for this one.
    for (const QString &ad : kotuTasarimAdlari) {
        QString yol, hata;
        EXPECT_FALSE(VaryantYolu(mizan, ad, yol, &hata)) << ad.toStdString();
        EXPECT_TRUE(yol.isEmpty());
        EXPECT_FALSE(hata.isEmpty());
    }
    // The message names the problem in Turkish.
    QString hata, yol;
    VaryantYolu(mizan, u"../x"_s, yol, &hata);
    EXPECT_TRUE(hata.contains(u"geçerli bir tasarım adı değildir"_s)) << hata.toStdString();

    // Unlike a design name, a report name may hold a subfolder, so "/" alone is no reason to
    // refuse it. "Muhasebe/../../Mizan.fr3" goes one folder down and two up, which ends outside;
    // the last one has an empty segment.
    const std::vector<QString> kotuRaporAdlari{u"../Mizan.fr3"_s, u"/tmp/Mizan.fr3"_s, u"Muhasebe/../../Mizan.fr3"_s,
                                               u"Muhasebe\\Mizan.fr3"_s, u"Muhasebe//Mizan.fr3"_s};
    for (const QString &ad : kotuRaporAdlari) {
        TRaporAdi r;
        EXPECT_FALSE(RaporAdiCoz(ad, r)) << ad.toStdString();
        EXPECT_TRUE(r.Bos());
    }

    struct Iyi
    {
        const char *ad;
        const char *dosya;
    };
    // A variant's file is the report's base, "-" and the design name, in the report's own
    // subfolder. Outer blanks are trimmed (" Yatay " gives Mizan-Yatay.prx), inner ones stay
    // ("Şube 2"), and a typed extension is not doubled.
    for (const Iyi &i : std::vector<Iyi>{{"Benim", "Muhasebe/Mizan-Benim.prx"},
                                         {"Şube 2", "Muhasebe/Mizan-Şube 2.prx"},
                                         {"Benim.prx", "Muhasebe/Mizan-Benim.prx"},
                                         {" Yatay ", "Muhasebe/Mizan-Yatay.prx"}}) {
        QString y;
        ASSERT_TRUE(VaryantYolu(mizan, QString::fromUtf8(i.ad), y)) << i.ad;
        EXPECT_EQ(y, kullaniciKlasorunde(QString::fromUtf8(i.dosya)));
    }
}

TEST(TasarimAdlari, ThePathCheckKeepsEveryPathInsideItsFolder)
{
    QTemporaryDir d;
    QString yol;
    // The temporary folder is still empty, so a path need not exist to be accepted. The third
    // argument decides whether subfolders are allowed: the same path is refused with false.
    EXPECT_TRUE(TasarimYolu(d.path(), u"a/b/c.prx"_s, true, yol));
    EXPECT_EQ(yol, QDir::cleanPath(d.path() + u"/a/b/c.prx"_s));
    EXPECT_FALSE(TasarimYolu(d.path(), u"a/b/c.prx"_s, false, yol));
    // This path would stay inside the folder, yet it is refused: a dot segment is turned down as
    // such and not resolved first.
    EXPECT_FALSE(TasarimYolu(d.path(), u"a/./c.prx"_s, true, yol));
    EXPECT_FALSE(TasarimYolu(d.path(), u"a/../../c.prx"_s, true, yol));

    // A link inside the folder that leads out of it.
    QTemporaryDir disari;
    QDir(d.path()).mkdir(u"ic"_s);
    ASSERT_TRUE(QFile::link(disari.path(), d.path() + u"/ic/bag"_s));
    EXPECT_FALSE(TasarimYolu(d.path(), u"ic/bag/Mizan.prx"_s, true, yol));
    // The folder "yeni" does not exist, neither behind the link nor in "ic", so its own location
    // cannot be looked up. The link in the part of the path that does exist has to decide, as the
    // accepted path on the next line shows.
    EXPECT_FALSE(TasarimYolu(d.path(), u"ic/bag/yeni/Mizan.prx"_s, true, yol));
    EXPECT_TRUE(TasarimYolu(d.path(), u"ic/yeni/Mizan.prx"_s, true, yol));
}

// Prints the list design into a preview that sits in a bare widget. A test starts with the
// standard Liste.prx alone, adds the variants it needs and calls yazdir(), after which Onizleme
// and AktifRaporAl() show the result.
class TasarimOnizlemesi : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Sekme = new QWidget;
        Onizleme = OnizlemeAlaniAta(Sekme);
        Ortam.StandartaKopyala(u"onizleme_liste.prx"_s, u"Liste.prx"_s);
    }
    void TearDown() override
    {
        // The preview area is taken back before its widget is deleted, so that the report code
        // does not keep a preview that is gone.
        OnizlemeAlaniAta(nullptr);
        delete Sekme;
    }

    // Prints three rows, "Kişi 1" to "Kişi 3", with the firm and the user "ali". The binding is
    // handed over as a callback because choosing another design later needs it again; it reaches
    // Kisiler through the fixture, which therefore has to outlive the preview's use of it.
    bool yazdir(TRaporPaylasimTuru tur = rptProgram, const QString &firma = {}, const QString &dosya = u"Liste.fr3"_s)
    {
        KisileriDoldur(Kisiler, 3);
        return RaporuYazdir([this] { AktifRaporAl()->DataSetBagla(&Kisiler, u"MasterData1"_s); }, tur, dosya, {},
                            nullptr, nullptr, firma, u"ali"_s);
    }

    QStringList aciklamalar() const
    {
        QStringList l;
        for (int i = 0; i < Onizleme->aTasarim->count(); ++i)
            l << Onizleme->aTasarim->itemText(i);
        return l;
    }

    // Declared first, so the folders and the recorded message box exist before the other members
    // and are taken down after them.
    OnizlemeOrtami Ortam;
    QWidget *Sekme = nullptr;
    TBaskiOnIzleme *Onizleme = nullptr;
    TListeVeriSeti Kisiler{u"Kisiler"_s, {u"AD"_s}};
};

TEST_F(TasarimOnizlemesi, ListsTheStandardDesignFirstThenTheVariants)
{
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    Ortam.StandartaKopyala(u"onizleme_liste.prx"_s, u"Liste-Yatay.prx"_s);
    // Not variants of this report, and a hidden file.
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Listeler-Baska.prx"_s);
    // The file before this one begins with the letters "Liste" but has no "-" right after them;
    // this one begins with a dot.
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u".Liste-Gizli.prx"_s);
    ASSERT_TRUE(yazdir());
    const QStringList l = aciklamalar();
    ASSERT_EQ(l.size(), 3) << l.join(u',').toStdString();
    EXPECT_EQ(l.first(), u"Orjinal Tasarım"_s);
    // The two variants come from different folders, and the comparison as a set leaves their order
    // open. Only the first place is fixed, for the standard design.
    EXPECT_EQ((std::set<QString>{l[1], l[2]}), (std::set<QString>{u"Benim"_s, u"Yatay"_s}));
    // The item's data is the full cleaned path, the form in which TasarimSec is given a design.
    EXPECT_EQ(Onizleme->aTasarim->itemData(0).toString(), QDir::cleanPath(Ortam.Standart + u"/Liste.prx"_s));
    EXPECT_TRUE(Onizleme->btnTasarim->isEnabled());
    EXPECT_EQ(Onizleme->aTasarim->currentIndex(), 0);
}

TEST_F(TasarimOnizlemesi, DefaultDesignAndLandscapeVariant)
{
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    TRaporAdi liste;
    ASSERT_TRUE(RaporAdiCoz(u"Liste.fr3"_s, liste));

    struct Durum
    {
        const char *varsayilan;
        const char *yuklenen; // file name the report loaded
        bool yatay;
    };
    // For "Yatay" the report gives Liste-Yatay.prx as its file name although no such file exists
    // yet. The lower-case spelling turns the page too, and the file name keeps it as typed.
    const std::vector<Durum> durumlar{
        {"", "Liste.prx", false},
        {"Benim", "Liste-Benim.prx", false},
        {"Orjinal Tasarım", "Liste.prx", false},
        // No file of its own: the standard design turned to landscape.
        {"Yatay", "Liste-Yatay.prx", true},
        {"yatay", "Liste-yatay.prx", true},
        // A stored name the check refuses falls back to the standard design.
        {"../../Kotu", "Liste.prx", false},
    };
    for (const Durum &d : durumlar) {
        // Has to come before printing, which reads the stored default. The empty prefix is the one
        // that goes with rptProgram.
        VarsayilanTasarimYaz(liste, {}, QString::fromUtf8(d.varsayilan));
        ASSERT_TRUE(yazdir()) << d.varsayilan;
        const TfrxcxReport &r = *AktifRaporAl();
        EXPECT_EQ(QFileInfo(r.FileName()).fileName(), QString::fromUtf8(d.yuklenen)) << d.varsayilan;
        ASSERT_FALSE(r.Hazir().Bos());
        const THazirSayfa &s = r.Hazir().Sayfalar[0];
        EXPECT_EQ(s.Yatay, d.yatay) << d.varsayilan;
        // The width is checked besides the flag: a page of 210 must really become 297 wide, not
        // just be marked as landscape.
        EXPECT_DOUBLE_EQ(s.Genislik, d.yatay ? 297 : 210) << d.varsayilan;
        EXPECT_TRUE(SayfaMetinleri(s).contains(u"Kişi 3"_s));
    }

    // A "-Yatay" file of its own is printed in landscape as well.
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Yatay.prx"_s);
    // This file is a copy of the same upright fixture, so the landscape page comes from the name
    // and not from the file's content.
    VarsayilanTasarimYaz(liste, {}, u"Yatay"_s);
    ASSERT_TRUE(yazdir());
    EXPECT_EQ(AktifRaporAl()->FileName(), kullaniciKlasorunde(u"Liste-Yatay.prx"_s));
    EXPECT_TRUE(AktifRaporAl()->Hazir().Sayfalar[0].Yatay);

    // The default is kept per firm with rptFirma.
    VarsayilanTasarimYaz(liste, AnahtarOnEki(rptFirma, u"001"_s, {}), u"Benim"_s);
    ASSERT_TRUE(yazdir(rptFirma, u"001"_s));
    EXPECT_EQ(QFileInfo(AktifRaporAl()->FileName()).fileName(), u"Liste-Benim.prx"_s);
    // Firm 002 has no default stored. It gets the standard design and not "Yatay", which is still
    // stored under the empty prefix: a firm does not fall back to the common default.
    ASSERT_TRUE(yazdir(rptFirma, u"002"_s));
    EXPECT_EQ(QFileInfo(AktifRaporAl()->FileName()).fileName(), u"Liste.prx"_s);
}

TEST_F(TasarimOnizlemesi, ChoosingAVariantLoadsAndPreparesIt)
{
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    ASSERT_TRUE(yazdir());
    ASSERT_TRUE(Onizleme->TasarimSec(kullaniciKlasorunde(u"Liste-Benim.prx"_s)));
    EXPECT_EQ(AktifRaporAl()->FileName(), kullaniciKlasorunde(u"Liste-Benim.prx"_s));
    // The callback bound the data again, the fixed variables are there.
    ASSERT_EQ(Onizleme->fPreview->SayfaSayisi(), 1);
    EXPECT_TRUE(SayfaMetinleri(AktifRaporAl()->Hazir().Sayfalar[0]).contains(u"Kişi 1"_s));
    EXPECT_TRUE(AktifRaporAl()->DegiskenVar(u"FirmaUnvani"_s));
}

TEST_F(TasarimOnizlemesi, PrintSettingsAreKeptPerDesignAndFirm)
{
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    ASSERT_TRUE(yazdir(rptFirma, u"001"_s));
    Onizleme->aKopyaSayisi->setValue(3);
    Onizleme->aHarmanla->setCurrentIndex(1);
    Onizleme->aDuplex->setCurrentIndex(2);
    // The values are stored for the design selected at this moment, so this has to run before
    // TasarimSec moves on to the variant.
    Onizleme->BaskiAyarlariniKaydet();

    ASSERT_TRUE(Onizleme->TasarimSec(kullaniciKlasorunde(u"Liste-Benim.prx"_s)));
    EXPECT_EQ(Onizleme->aKopyaSayisi->value(), 1); // the variant has none of its own
    Onizleme->aKopyaSayisi->setValue(5);
    Onizleme->BaskiAyarlariniKaydet();

    // No default is stored, so this opens the standard design again. Its 3 copies have to come
    // back although the box last held the variant's 5.
    ASSERT_TRUE(yazdir(rptFirma, u"001"_s));
    EXPECT_EQ(Onizleme->aKopyaSayisi->value(), 3);
    EXPECT_EQ(Onizleme->aHarmanla->currentIndex(), 1);
    EXPECT_EQ(Onizleme->aDuplex->currentIndex(), 2);
    EXPECT_EQ(Onizleme->aSayfaAraligi->currentIndex(), 0);
    // The options follow the boxes: index 1 of aHarmanla gives Harmanla false, index 2 of aDuplex
    // gives the short edge.
    const TYazdirmaSecenekleri s = Onizleme->YazdirmaSecenekleri();
    EXPECT_EQ(s.Kopya, 3);
    EXPECT_FALSE(s.Harmanla);
    EXPECT_EQ(s.Duplex, TDuplex::KisaKenar);
    EXPECT_FALSE(s.DiyalogGoster);

    ASSERT_TRUE(Onizleme->TasarimSec(kullaniciKlasorunde(u"Liste-Benim.prx"_s)));
    EXPECT_EQ(Onizleme->aKopyaSayisi->value(), 5);

    // Another firm has the defaults.
    ASSERT_TRUE(yazdir(rptFirma, u"002"_s));
    EXPECT_EQ(Onizleme->aKopyaSayisi->value(), 1);
    EXPECT_EQ(Onizleme->aHarmanla->currentIndex(), 0);
}

TEST_F(TasarimOnizlemesi, CopyDeleteAndTheStandardDesignStaysUntouched)
{
    ASSERT_TRUE(yazdir());
    ASSERT_TRUE(Onizleme->YeniKopyaOlustur(u"Kopyam"_s));
    const QString kopya = kullaniciKlasorunde(u"Liste-Kopyam.prx"_s);
    EXPECT_TRUE(QFileInfo::exists(kopya));
    EXPECT_EQ(Onizleme->aTasarim->currentText(), u"Kopyam"_s);
    EXPECT_EQ(AktifRaporAl()->FileName(), kopya);
    QFile a(kopya), b(Ortam.Standart + u"/Liste.prx"_s);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // A name typed with the extension is shown without it.
    ASSERT_TRUE(Onizleme->YeniKopyaOlustur(u"İkinci.prx"_s));
    EXPECT_EQ(Onizleme->aTasarim->currentText(), u"İkinci"_s);
    EXPECT_TRUE(QFile::remove(kullaniciKlasorunde(u"Liste-İkinci.prx"_s)));
    // The second copy was removed from the folder directly, so the list is rebuilt to drop it. The
    // first copy is then selected again, because the delete command further down works on the
    // selected design.
    Onizleme->TasarimListesiniHazirla();
    ASSERT_TRUE(Onizleme->TasarimSec(kopya));

    // A hostile copy name writes nothing and says why.
    Ortam.Mesajlar.clear();
    EXPECT_FALSE(Onizleme->YeniKopyaOlustur(u"../../Disari"_s));
    EXPECT_EQ(Ortam.Mesajlar.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Ortam.Klasor.filePath(u"Liste-Disari.prx"_s)));
    EXPECT_FALSE(QFileInfo::exists(Ortam.Kullanici + u"/Liste-Disari.prx"_s));

    // Deleting asks first; "Hayır" keeps the file.
    Ortam.Cevap = dgHayir;
    // The command asks through the message box, which answers with Ortam.Cevap; the answer has to
    // be set before the call.
    Onizleme->TasarimSilKomutu();
    EXPECT_TRUE(QFileInfo::exists(kopya));
    Ortam.Cevap = dgEvet;
    Ortam.Mesajlar.clear();
    Onizleme->TasarimSilKomutu();
    ASSERT_EQ(Ortam.Mesajlar.size(), 1);
    EXPECT_EQ(Ortam.Mesajlar[0],
              u"\"Kopyam\" isimli rapor tasarımının kalıcı olarak silinmesini onaylıyor musunuz ?"_s);
    EXPECT_FALSE(QFileInfo::exists(kopya));
    EXPECT_EQ(Onizleme->aTasarim->currentIndex(), 0);
    EXPECT_EQ(Onizleme->aTasarim->count(), 1);

    Ortam.Mesajlar.clear();
    // The selection is now on the standard design. The answer is still dgEvet, so the file stays
    // because of the refusal and not because of a "no".
    Onizleme->TasarimSilKomutu();
    EXPECT_EQ(Ortam.Mesajlar, QStringList{u"Orjinal tasarımı silemezsiniz."_s});
    EXPECT_TRUE(QFileInfo::exists(Ortam.Standart + u"/Liste.prx"_s));

    // Editing the standard design outside developer mode is refused with "Tamam".
    Ortam.Cevap = dgTamam;
    Ortam.Mesajlar.clear();
    Onizleme->TasarimiDuzenleKomutu();
    ASSERT_EQ(Ortam.Mesajlar.size(), 1);
    EXPECT_TRUE(Ortam.Mesajlar[0].startsWith(u"Orjinal tasarım DEĞİŞTİRİLEMEZ !"_s));
}

TEST_F(TasarimOnizlemesi, StoringTheStandardItemAsDefaultOpensTheStandardDesign)
{
    Ortam.KullaniciyaKopyala(u"onizleme_liste.prx"_s, u"Liste-Benim.prx"_s);
    TRaporAdi liste;
    RaporAdiCoz(u"Liste.fr3"_s, liste);
    ASSERT_TRUE(yazdir());
    ASSERT_TRUE(Onizleme->TasarimSec(kullaniciKlasorunde(u"Liste-Benim.prx"_s)));
    Onizleme->VarsayilanTasarimKomutu();
    EXPECT_EQ(VarsayilanTasarim(liste, {}), u"Benim"_s);
    ASSERT_TRUE(yazdir());
    EXPECT_EQ(Onizleme->aTasarim->currentText(), u"Benim"_s);

    Onizleme->aTasarim->setCurrentIndex(0);
    Onizleme->VarsayilanTasarimKomutu();
    // The standard design is stored under its shown name, not as an empty text; both forms open
    // Liste.prx.
    EXPECT_EQ(VarsayilanTasarim(liste, {}), u"Orjinal Tasarım"_s);
    ASSERT_TRUE(yazdir());
    EXPECT_EQ(Onizleme->aTasarim->currentIndex(), 0);
    EXPECT_EQ(QFileInfo(AktifRaporAl()->FileName()).fileName(), u"Liste.prx"_s);
}

TEST_F(TasarimOnizlemesi, AHostileReportNameIsRefusedAndNothingPrints)
{
    // A first report is printed so that there are pages and a file name to clear. Without it the
    // checks for emptiness at the end would hold from the start.
    ASSERT_TRUE(yazdir());
    ASSERT_FALSE(AktifRaporAl()->Hazir().Bos());
    // A design file outside the folder, which the name would reach.
    Ortam.StandartaKopyala(u"onizleme_liste.prx"_s, u"../Disarida.prx"_s);
    Ortam.Mesajlar.clear();
    // The design file exists where the name points, so the failure comes from the name and not
    // from a file that cannot be found.
    EXPECT_FALSE(yazdir(rptProgram, {}, u"../Disarida.fr3"_s));
    ASSERT_EQ(Ortam.Mesajlar.size(), 1);
    EXPECT_TRUE(AktifRaporAl()->Hazir().Bos());
    EXPECT_TRUE(AktifRaporAl()->FileName().isEmpty());
    EXPECT_EQ(Onizleme->fPreview->SayfaSayisi(), 0);
}

} // namespace
