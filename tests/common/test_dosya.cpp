/*
 * Checks file and path helpers, the hooks for opening, printing and connection state, and small
 * helpers for switches, keys, units and colours. Files are made by DosyaYaz inside a
 * QTemporaryDir, which removes them when the test ends. Hooks live in the shared OrtakServisler(),
 * so a test that sets one empties it again before it returns. The size limit of SinirliOku is
 * tried twice: on real files, whose size is known beforehand, and on an endless device, where only
 * the bytes taken can tell.
 */
#include "common/Cevirmeler_Dosya.h"
#include "common/Servisler.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// ASSERT_TRUE needs a void function, and on failure it leaves only this helper, not the calling
// test. WriteOnly truncates an existing file, so a name can be reused with new content. The QFile
// destructor closes and flushes, so the full size is visible to the caller.
void DosyaYaz(const QString &ad, const QByteArray &icerik)
{
    QFile f(ad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// Waits for a file that a separately running program creates, looking every 20 ms for at most 10
// seconds. The last look after the loop decides, so a file that appears just at the time limit
// still counts.
bool Bekle(const QString &ad)
{
    QElapsedTimer sure;
    sure.start();
    while (!QFileInfo::exists(ad) && sure.elapsed() < 10000)
        QThread::msleep(20);
    return QFileInfo::exists(ad);
}

} // namespace

TEST(Dosya, PathEndings)
{
    struct Ornek
    {
        const char *yol;
        const char *sonuc;
    };
    // An empty path must stay empty, since a separator added to it would turn it into the root
    // folder. A closing backslash counts as a separator too and gets no slash after it.
    const Ornek ornekler[] = {
        {"", ""},
        {"/tmp", "/tmp/"},
        {"/tmp/", "/tmp/"},
        {"veri/2024", "veri/2024/"},
        {"C:\\Pelorin\\", "C:\\Pelorin\\"},
    };
    for (const Ornek &o : ornekler) {
        EXPECT_EQ(KlasorSonunaBoluEkle(QString::fromUtf8(o.yol)), QString::fromUtf8(o.sonuc)) << o.yol;
        EXPECT_EQ(SonaBoluEkle(QString::fromUtf8(o.yol)), QString::fromUtf8(o.sonuc)) << o.yol;
    }
    // The temporary folder comes with its separator, so a file name can be appended directly.
    const QString gecici = GeciciKlasorYolu();
    EXPECT_TRUE(gecici.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(QFileInfo(gecici).isDir());
}

TEST(Dosya, InvalidFileCharacters)
{
    EXPECT_EQ(GecersizDosyaKarakterleriniDegistir(QStringLiteral("2019/03 Beyan:1"), u'_'),
              QStringLiteral("2019_03 Beyan_1"));
    // Ten forbidden characters give ten replacements: each is replaced on its own and a run is not
    // merged into one.
    EXPECT_EQ(GecersizDosyaKarakterleriniDegistir(QStringLiteral("\"%*/:<>?\\|"), u'-'), QString(10, u'-'));
    EXPECT_EQ(GecersizDosyaKarakterleriniDegistir(QStringLiteral("Şube İşlem (1).xml"), u'_'),
              QStringLiteral("Şube İşlem (1).xml"));
}

TEST(Dosya, ListsAndSizes)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString k = KlasorSonunaBoluEkle(klasor.path());
    // The names cover the cases of the table below: mixed case, an empty file, a leading dot,
    // another ending, and a folder that looks like a file.
    DosyaYaz(k + QStringLiteral("b.TXT"), "12345");
    DosyaYaz(k + QStringLiteral("a.txt"), "");
    DosyaYaz(k + QStringLiteral(".gizli.txt"), "x");
    DosyaYaz(k + QStringLiteral("c.xml"), "<a/>");
    ASSERT_TRUE(QDir(k).mkdir(QStringLiteral("d.txt")));

    struct Ornek
    {
        QString maske;
        QStringList adlar;
    };
    // Results are bare names in sorted order, so the comparison depends on the order too. A
    // missing folder, or a path without a mask after the separator, gives an empty list and not an
    // error.
    const Ornek ornekler[] = {
        // The mask ignores case; folders count as entries; names beginning with "." never.
        {k + QStringLiteral("*.txt"), {QStringLiteral("a.txt"), QStringLiteral("b.TXT"), QStringLiteral("d.txt")}},
        {k + QStringLiteral("*"),
         {QStringLiteral("a.txt"), QStringLiteral("b.TXT"), QStringLiteral("c.xml"), QStringLiteral("d.txt")}},
        {k + QStringLiteral("?.XML"), {QStringLiteral("c.xml")}},
        {k + QStringLiteral("yok/*"), {}},
        {k, {}},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(DosyalariListele(o.maske), o.adlar) << o.maske.toStdString();

    EXPECT_EQ(DosyaBoyutu(k + QStringLiteral("b.TXT")), 5);
    EXPECT_EQ(DosyaBoyutu(k + QStringLiteral("a.txt")), 0);
    // -1 keeps "no such file" apart from an empty file, whose size is 0. A folder and an empty
    // name also give -1.
    EXPECT_EQ(DosyaBoyutu(k + QStringLiteral("yok.txt")), -1);
    EXPECT_EQ(DosyaBoyutu(k + QStringLiteral("d.txt")), -1);
    EXPECT_EQ(DosyaBoyutu(QString()), -1);
}

TEST(Dosya, OpenAndPrintGoThroughHooks)
{
    QStringList acilanlar, yazdirilanlar;
    // The lambdas hold references to the two local lists, so the hooks must be emptied before this
    // test returns; a later call would otherwise write to destroyed objects.
    OrtakServisler().DosyaAcmaKancasi = [&](const QString &ad) {
        acilanlar << ad;
        return ad.startsWith(QLatin1String("https:"));
    };
    OrtakServisler().DosyaYazdirmaKancasi = [&](const QString &ad) {
        yazdirilanlar << ad;
        return true;
    };
    EXPECT_TRUE(DosyaAc(QStringLiteral("https://www.gib.gov.tr")));
    // The hook answers false for anything but an https address, and DosyaAc must pass that answer
    // on.
    EXPECT_FALSE(DosyaAc(QStringLiteral("/yok/belge.pdf")));
    // An empty name is refused before the hook is asked, which is why it is missing from the
    // recorded list below.
    EXPECT_FALSE(DosyaAc(QString()));
    EXPECT_TRUE(DosyaYazdir(QStringLiteral("/tmp/rapor.pdf")));
    EXPECT_FALSE(DosyaYazdir(QString()));
    OrtakServisler().DosyaAcmaKancasi = {};
    OrtakServisler().DosyaYazdirmaKancasi = {};
    EXPECT_EQ(acilanlar, QStringList({QStringLiteral("https://www.gib.gov.tr"), QStringLiteral("/yok/belge.pdf")}));
    EXPECT_EQ(yazdirilanlar, QStringList({QStringLiteral("/tmp/rapor.pdf")}));
}

// With parameters the program is started directly: quotes group words, and ";" is no command separator.
TEST(Dosya, OpenWithParametersStartsTheProgramWithoutAShell)
{
    const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
    if (touch.isEmpty())
        GTEST_SKIP() << "touch not found";
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    // The third argument is the working folder, so touch creates its relative names there. The
    // parameter text must arrive as two arguments: "iki kelime.txt" and "a;b".
    ASSERT_TRUE(DosyaAc(touch, QStringLiteral("\"iki kelime.txt\" a;b"), klasor.path()));
    EXPECT_TRUE(Bekle(klasor.filePath(QStringLiteral("iki kelime.txt"))));
    EXPECT_TRUE(Bekle(klasor.filePath(QStringLiteral("a;b"))));
    // Looked at only after "a;b" exists, so touch has had its arguments by then. A file named "b"
    // would mean the text was split at the semicolon.
    EXPECT_FALSE(QFileInfo::exists(klasor.filePath(QStringLiteral("b"))));
    // A program that cannot be started is reported as false to the caller.
    EXPECT_FALSE(DosyaAc(klasor.filePath(QStringLiteral("yok")), QStringLiteral("x")));
}

TEST(Dosya, DroppedFiles)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("belge.pdf"));
    // The upper-case ending must still be recognised as a shortcut.
    const QString kisayol = klasor.filePath(QStringLiteral("Kısayol.LNK"));
    const QString baslatici = klasor.filePath(QStringLiteral("uygulama.desktop"));
    DosyaYaz(dosya, "x");
    DosyaYaz(kisayol, "x");
    DosyaYaz(baslatici, "x");
    const QList<QUrl> adresler = {
        QUrl::fromLocalFile(dosya),
        QUrl::fromLocalFile(klasor.filePath(QStringLiteral("yok.pdf"))),
        QUrl::fromLocalFile(kisayol),
        QUrl::fromLocalFile(klasor.path()),
        QUrl(QStringLiteral("https://example.com/a.pdf")),
        QUrl::fromLocalFile(baslatici),
    };

    QStringList liste = {QStringLiteral("önceki")};
    // With false, the .LNK and .desktop files are left out. The missing file and the web address
    // are dropped in either mode, while a folder is kept. Results are appended in the order of the
    // drop, after what the list already held.
    BirakilanDosyalariAl(adresler, liste, false);
    EXPECT_EQ(liste, QStringList({QStringLiteral("önceki"), dosya, klasor.path()}));

    liste.clear();
    BirakilanDosyalariAl(adresler, liste, true);
    EXPECT_EQ(liste, QStringList({dosya, kisayol, klasor.path(), baslatici}));
}

TEST(Dosya, InternetConnectionHook)
{
    // With no hook set, a connection is assumed.
    EXPECT_TRUE(InternetBaglantisiVarMi());
    OrtakServisler().InternetBaglantisiKancasi = [] { return false; };
    EXPECT_FALSE(InternetBaglantisiVarMi());
    // A query that fails says nothing about the connection, so it counts as connected and the
    // exception must not reach the caller. The explicit bool is needed because a body that only
    // throws would be deduced as void.
    OrtakServisler().InternetBaglantisiKancasi = []() -> bool { throw std::runtime_error("sorgu yok"); };
    EXPECT_TRUE(InternetBaglantisiVarMi());
    OrtakServisler().InternetBaglantisiKancasi = {};
}

TEST(Dosya, CommandLineSwitches)
{
    const QStringList parametreler = {QStringLiteral("-veri=/srv"), QStringLiteral("zipla"), QStringLiteral("İŞLEM"),
                                      QStringLiteral("ziplama")};
    struct Ornek
    {
        const char *metin;
        bool onEk;
        int konum;
    };
    // The result is the position counted from 1, with 0 for not found. With onEk the parameter
    // need only begin with the text: "ZIPLAM" finds "ziplama" at 4, and "-VERI=" finds
    // "-veri=/srv" at 1.
    const Ornek ornekler[] = {
        {"ZIPLA", false, 2},                       // I and i are the same letter in a switch
        {"zıpla", false, 2},  {"işlem", false, 3}, // Turkish folding: İŞLEM -> işlem
        {"ZIPLAM", false, 0}, {"ZIPLAM", true, 4}, {"-VERI=", true, 1}, {"-VERI=", false, 0}, {"yok", false, 0},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(ParametreVarMi(QString::fromUtf8(o.metin), o.onEk, parametreler), o.konum) << o.metin;
    EXPECT_EQ(ParametreVarMi(QStringLiteral("zipla"), false, {}), 0);
    // The program's own name is not a parameter.
    EXPECT_EQ(ParametreVarMi(QCoreApplication::arguments().value(0)), 0);
}

TEST(Dosya, PicturesAndKeys)
{
    struct Resim
    {
        bool bos;
        int genislik;
        bool isNull() const { return bos; }
        int width() const { return genislik; }
    };
    EXPECT_TRUE(ResimVarMi(Resim{false, 16}));
    EXPECT_FALSE(ResimVarMi(Resim{false, 0}));
    EXPECT_FALSE(ResimVarMi(Resim{true, 16}));

    struct Ornek
    {
        int tus;
        bool esc;
        bool enter;
    };
    // Keys may arrive as character codes (27, 13) or as Qt key codes, and both kinds must be
    // recognised.
    const Ornek ornekler[] = {
        {27, true, false},
        {Qt::Key_Escape, true, false},
        {13, false, true},
        {Qt::Key_Return, false, true},
        {Qt::Key_Enter, false, true},
        {'a', false, false},
    };
    for (const Ornek &o : ornekler) {
        int cagri = 0;
        int tus = o.tus;
        // Both functions see the same variable, as in a key handler that calls them in turn. A
        // handled key is set to 0, so for 27 the first call runs the action and the second finds
        // nothing to do: one call in total. An unhandled key such as 'a' keeps its value.
        EXPECT_EQ(EscTusundaCalistir(tus, [&] { ++cagri; }), o.esc);
        EXPECT_EQ(EnterTusundaCalistir(tus, [&] { ++cagri; }), o.enter && !o.esc);
        EXPECT_EQ(cagri, (o.esc || o.enter) ? 1 : 0) << o.tus;
        EXPECT_EQ(tus, (o.esc || o.enter) ? 0 : o.tus) << o.tus;
    }
}

TEST(Dosya, MillimetresAndPixels)
{
    // The first argument is dots per inch. 25.4 mm is one inch, so 96 dpi gives 96 pixels; 10 mm
    // at 300 dpi gives about 118.11, which shows that the result is not rounded.
    EXPECT_DOUBLE_EQ(MmdenPiksele(96, 25.4), 96.0);
    EXPECT_DOUBLE_EQ(MmdenPiksele(300, 10), 10 / 25.4 * 300);
    EXPECT_DOUBLE_EQ(PikseldenMmye(96, 96), 25.4);
    EXPECT_NEAR(PikseldenMmye(600, MmdenPiksele(600, 297)), 297, 1e-9);
}

TEST(Dosya, Colours)
{
    int r, g, b;
    // Red is in the lowest byte, then green, then blue, the reverse of the usual RRGGBB notation.
    // The top byte, 0x80 here, must not leak into any channel.
    RenkBilesenlerineAyir(0x80336699u, r, g, b);
    EXPECT_EQ(r, 0x99);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x33);

    struct Ornek
    {
        TRenk renk;
        int adim;
        bool ters;
        TRenk diger;
        TRenk sonuc;
    };
    // The step is added to each channel and held within 0 to 255: 0x10F005 with -10 gives 0x06,
    // 0xE6 and 0x00. With ters set and renk equal to diger the sign is turned, so 0x80 with -128
    // becomes 128 + 128 = 256, held at 255.
    const Ornek ornekler[] = {
        {0xFFFFFF, 20, false, 0, 0xFFFFFF},       // white cannot get lighter
        {0xFFFFFF, 20, true, 0xFFFFFF, 0xEBEBEB}, // against white it is darkened instead
        {0xFFFFFF, 20, true, 0x000000, 0xFFFFFF}, // reverse rule only for the other colour
        {0x000000, -20, false, 0, 0x000000},        {0x102030, 16, false, 0, 0x203040},
        {0x10F005, -10, false, 0, 0x06E600}, // each channel limited on its own
        {0x808080, -128, true, 0x808080, 0xFFFFFF},
    };
    for (const Ornek &o : ornekler)
        EXPECT_EQ(RenkTonunuDegistir(o.renk, o.adim, o.ters, o.diger), o.sonuc) << std::hex << o.renk;
}

TEST(Dosya, SizeLimitOfReadFiles)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    constexpr qint64 sinir = 1000;
    struct Ornek
    {
        qint64 boyut;
        bool okunur;
    };
    // The limit is inclusive: 1000 bytes are read, 1001 are refused.
    const Ornek ornekler[] = {{0, true}, {sinir - 1, true}, {sinir, true}, {sinir + 1, false}, {10 * sinir, false}};
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(o.boyut);
        const QString ad = klasor.filePath(QStringLiteral("belge.xml"));
        DosyaYaz(ad, QByteArray(o.boyut, 'x'));
        QFile f(ad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray veri;
        QString hata;
        EXPECT_EQ(SinirliOku(f, ad, veri, hata, sinir), o.okunur);
        if (o.okunur) {
            EXPECT_EQ(veri.size(), o.boyut);
            EXPECT_TRUE(hata.isEmpty());
        } else {
            EXPECT_TRUE(veri.isEmpty());
            EXPECT_EQ(hata,
                      QStringLiteral("\"%1\" dosyası çok büyük: en fazla 1000 bayt olan dosyalar okunabilir.").arg(ad));
            // refused by its size: not a byte was read
            EXPECT_EQ(f.pos(), 0);
        }
    }
    // the readers' limit, as the message names it
    EXPECT_EQ(DosyaBoyutuHatasi(QStringLiteral("a.xml"), kEnBuyukXmlDosyasi + 1),
              QStringLiteral("\"a.xml\" dosyası çok büyük: en fazla 256 MB olan dosyalar okunabilir."));
    // An empty message means the size is acceptable, and a file of exactly the limit is.
    EXPECT_TRUE(DosyaBoyutuHatasi(QStringLiteral("a.xml"), kEnBuyukXmlDosyasi).isEmpty());

    // Never opened, so reading must fail with the "could not be read" message and not with the one
    // about size.
    QFile kapali(klasor.filePath(QStringLiteral("belge.xml")));
    QByteArray veri;
    QString hata;
    EXPECT_FALSE(SinirliOku(kapali, QStringLiteral("belge.xml"), veri, hata, sinir));
    EXPECT_TRUE(hata.startsWith(QStringLiteral("\"belge.xml\" dosyası okunamadı")));
}

namespace {
// A pipe-like device that never ends and tells no size; it counts what was taken from it.
class SonsuzAkis : public QIODevice
{
public:
    // Counts what was handed out, including bytes QIODevice may read ahead into its own buffer.
    qint64 Verilen = 0;
    bool isSequential() const override { return true; }

protected:
    // Fills every request completely and never signals an end, so a reader without its own limit
    // would go on until memory runs out.
    qint64 readData(char *veri, qint64 en) override
    {
        std::fill_n(veri, en, '<');
        Verilen += en;
        return en;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

TEST(Dosya, SizeLimitOfADeviceWithoutSize)
{
    SonsuzAkis akis;
    ASSERT_TRUE(akis.open(QIODevice::ReadOnly));
    QByteArray veri;
    QString hata;
    // The limit is 102400 bytes. It can only be noticed after data has been taken, and the part
    // already read must then not be handed to the caller.
    EXPECT_FALSE(SinirliOku(akis, QStringLiteral("boru"), veri, hata, 100 * 1024));
    EXPECT_TRUE(veri.isEmpty());
    EXPECT_TRUE(hata.startsWith(QStringLiteral("\"boru\" dosyası çok büyük")));
    // stopped soon after the limit
    EXPECT_LT(akis.Verilen, 1024 * 1024);
}
