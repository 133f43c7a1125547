// Declaration packets: the names built from stored texts, and what a packet holds when read back with libzip.
#include "declarations/Paket.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <zip.h>

#include <map>

using namespace Qt::StringLiterals;

namespace {

struct TGirdi
{
    QByteArray Icerik;
    bool Klasor = false;
    bool Deflate = false;
};

// The entries of a zip in their order, with their contents.
std::vector<std::pair<QString, TGirdi>> zipOku(const QString &yol)
{
    std::vector<std::pair<QString, TGirdi>> sonuc;
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!z) {
        ADD_FAILURE() << "zip not opened: " << yol.toStdString();
        return sonuc;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        TGirdi g;
        const QString ad = QString::fromUtf8(st.name);
        g.Klasor = ad.endsWith(u'/');
        g.Deflate = st.comp_method == ZIP_CM_DEFLATE;
        if (!g.Klasor) {
            g.Icerik.resize(qsizetype(st.size));
            zip_file_t *f = zip_fopen_index(z, zip_uint64_t(i), 0);
            EXPECT_EQ(zip_fread(f, g.Icerik.data(), st.size), zip_int64_t(st.size));
            zip_fclose(f);
        }
        sonuc.emplace_back(ad, g);
    }
    zip_close(z);
    return sonuc;
}

// The deflate option bits (1 and 2) of each entry's central-directory flags: 0 for the normal levels 3 to 7,
// 2 for the maximum that libzip uses when no level is set.
std::map<QString, int> deflateSecenekleri(const QByteArray &zip)
{
    auto u16 = [&](qsizetype i) { return int(uchar(zip[i])) | int(uchar(zip[i + 1])) << 8; };
    auto u32 = [&](qsizetype i) { return qsizetype(u16(i)) | qsizetype(u16(i + 2)) << 16; };
    std::map<QString, int> sonuc;
    const qsizetype son = zip.lastIndexOf("PK\x05\x06");
    if (son < 0)
        return sonuc;
    qsizetype i = u32(son + 16);
    for (int n = u16(son + 10); n > 0 && i + 46 <= zip.size(); --n) {
        if (zip.mid(i, 4) != "PK\x01\x02")
            break;
        const int adUzunlugu = u16(i + 28);
        sonuc[QString::fromUtf8(zip.mid(i + 46, adUzunlugu))] = (u16(i + 8) >> 1) & 3;
        i += 46 + adUzunlugu + u16(i + 30) + u16(i + 32);
    }
    return sonuc;
}

QStringList adlar(const std::vector<std::pair<QString, TGirdi>> &girdiler)
{
    QStringList a;
    for (const auto &g : girdiler)
        a << g.first;
    return a;
}

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void yaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A declaration long enough to be deflated, with a Turkish letter in ISO-8859-9.
const QByteArray kXml = QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>\n<beyanname kodVer=\"GGECICI\">") +
                        QByteArray(200, ' ') +
                        "<soyadi>\xDE"
                        "EN</soyadi></beyanname>\n";

TEST(VeriPaket, BeyanDosyaAdi)
{
    struct Durum
    {
        int vd;
        const char *no;
        const char *kod;
        int surum;
        const char *beklenen;
    };
    const Durum durumlar[] = {
        {34, "1234567890", "GGECICI", 15, "000034_1234567890_GGECICI_15_01012019_31032019.xml"},
        // Spaces of the stored number go, so do separators and path characters of any typed text.
        {34250, " 12 345 678 90 ", "GGECICI", 3, "034250_1234567890_GGECICI_3_01012019_31032019.xml"},
        {1, "123/../456", "GGE CICI.x", 15, "000001_123456_GGECICIx_15_01012019_31032019.xml"},
        {1, "ÇĞ12345678901", "KGECICI_1-a", 22, "000001_12345678901_KGECICI_1-a_22_01012019_31032019.xml"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TBeyanPaketi::BeyanDosyaAdi(d.vd, QString::fromUtf8(d.no), QString::fromUtf8(d.kod), d.surum,
                                              QDate(2019, 1, 1), QDate(2019, 3, 31)),
                  QString::fromLatin1(d.beklenen));
}

TEST(VeriPaket, AdlarTemizlenir)
{
    EXPECT_EQ(TBeyanPaketi::GuvenliDosyaAdi(u"../../etc/paket 1.zip"_s), u"etcpaket1.zip"_s);
    EXPECT_EQ(TBeyanPaketi::GuvenliDosyaAdi(u"GGECICI_123_001_1032019.zip"_s), u"GGECICI_123_001_1032019.zip"_s);
    EXPECT_EQ(TBeyanPaketi::GuvenliDosyaAdi(u"bilgi"_s), u"bilgi"_s);
    EXPECT_EQ(TBeyanPaketi::GuvenliDosyaAdi(u"/.zip"_s), QString());
    EXPECT_EQ(TBeyanPaketi::AdBileseni(u"A-z_09 \\/:*?\"<>|şİ"_s), u"A-z_09"_s);

    // Texts that leave nothing give a message instead of a name.
    struct Durum
    {
        int vd;
        const char *no;
        const char *kod;
        const char *mesaj;
    };
    const Durum hatalar[] = {
        {34, "  ", "GGECICI", "Vergi / TC kimlik numarası boş olamaz."},
        {34, "1234567890", "../", "Beyanname kodu boş olamaz."},
        {-1, "1234567890", "GGECICI", "Vergi dairesi kodu geçersiz: -1"},
    };
    for (const Durum &d : hatalar) {
        try {
            TBeyanPaketi::BeyanDosyaAdi(d.vd, QString::fromUtf8(d.no), QString::fromUtf8(d.kod), 15, QDate(2019, 1, 1),
                                        QDate(2019, 3, 31));
            ADD_FAILURE() << "no error for " << d.no << " " << d.kod;
        } catch (const TPaketHatasi &e) {
            EXPECT_EQ(e.Mesaj, QString::fromUtf8(d.mesaj));
        }
    }
}

class PaketTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(program.isValid());
        paket.ProgramKlasoru = program.path();
        paket.Xml = kXml;
    }
    QString yol(const QString &goreli) const { return QDir(program.path()).filePath(goreli); }

    QTemporaryDir program;
    TBeyanPaketi paket;
};

TEST_F(PaketTesti, YalnizKendiDosyalariniTasir)
{
    // Another client's declaration and annex left in the working folder from an earlier send.
    yaz(yol(u"XMLBeyan/000099_9999999999_GGECICI_14_01102018_31122018.xml"_s), "<eski/>");
    yaz(yol(u"XMLBeyan/beyanname-inf/eski.txt"_s), "eski");
    yaz(yol(u"PAKETLER/GGECICI_1234567890_032019.zip"_s), "older packet of the same name");
    paket.BilgiAdi = u"bilgi.txt"_s;
    paket.Bilgi = "GGECICI;15;2019/1";

    const QString sonuc = paket.Paketle(u"GGECICI_1234567890_032019.zip"_s, 34, u"1234567890"_s, u"GGECICI"_s, 15,
                                        QDate(2019, 1, 1), QDate(2019, 3, 31));

    const QString xmlAdi = u"000034_1234567890_GGECICI_15_01012019_31032019.xml"_s;
    EXPECT_EQ(QFileInfo(sonuc).canonicalFilePath(),
              QFileInfo(yol(u"PAKETLER/GGECICI_1234567890_032019.zip"_s)).canonicalFilePath());
    const auto girdiler = zipOku(sonuc);
    EXPECT_EQ(adlar(girdiler), (QStringList{xmlAdi, u"beyanname-inf/"_s, u"beyanname-inf/bilgi.txt"_s}));
    ASSERT_EQ(girdiler.size(), 3u);
    EXPECT_EQ(girdiler[0].second.Icerik, kXml);
    EXPECT_TRUE(girdiler[0].second.Deflate);
    EXPECT_TRUE(girdiler[1].second.Klasor);
    EXPECT_EQ(girdiler[2].second.Icerik, QByteArray("GGECICI;15;2019/1"));
    const auto secenekler = deflateSecenekleri(oku(sonuc));
    ASSERT_EQ(secenekler.size(), 3u);
    EXPECT_EQ(secenekler.at(xmlAdi), 0);
    EXPECT_EQ(secenekler.at(u"beyanname-inf/bilgi.txt"_s), 0);
    // The declaration stays in the working folder as well, beside what was there; nothing of the stale files
    // is touched.
    EXPECT_EQ(oku(yol(u"XMLBeyan/"_s + xmlAdi)), kXml);
    EXPECT_EQ(oku(yol(u"XMLBeyan/000099_9999999999_GGECICI_14_01102018_31122018.xml"_s)), QByteArray("<eski/>"));
}

TEST_F(PaketTesti, BilgisizPaketVeKlasorlerYoksaAcilir)
{
    const QString sonuc = paket.Paketle(u"paket.zip"_s, u"beyan.xml"_s);
    EXPECT_TRUE(QFileInfo(yol(u"XMLBeyan"_s)).isDir());
    const auto girdiler = zipOku(sonuc);
    EXPECT_EQ(adlar(girdiler), QStringList{u"beyan.xml"_s});
    // A second packet of the same name replaces the first.
    paket.Xml = "<ikinci/>";
    paket.Paketle(u"paket.zip"_s, u"beyan.xml"_s);
    const auto ikinci = zipOku(sonuc);
    ASSERT_EQ(ikinci.size(), 1u);
    EXPECT_EQ(ikinci[0].second.Icerik, QByteArray("<ikinci/>"));
}

TEST_F(PaketTesti, KotuAdlarKlasorDisinaCikmaz)
{
    paket.BilgiAdi = u"../../bilgi dosyası.txt"_s;
    paket.Bilgi = "b";
    const QString sonuc = paket.Paketle(u"../../dış paket.zip"_s, u"../x/beyan 1.xml"_s);
    EXPECT_EQ(QFileInfo(sonuc).fileName(), u"dpaket.zip"_s);
    EXPECT_EQ(QFileInfo(sonuc).dir().dirName(), u"PAKETLER"_s);
    EXPECT_EQ(adlar(zipOku(sonuc)),
              (QStringList{u"xbeyan1.xml"_s, u"beyanname-inf/"_s, u"beyanname-inf/bilgidosyas.txt"_s}));
    EXPECT_TRUE(QFileInfo::exists(yol(u"XMLBeyan/xbeyan1.xml"_s)));
}

TEST_F(PaketTesti, HatalarMesajlaDoner)
{
    struct Durum
    {
        QString paketAdi, xmlAdi, mesaj;
    };
    const Durum durumlar[] = {
        {u"/.zip"_s, u"beyan.xml"_s, u"Paket adı geçersiz: \"/.zip\""_s},
        {u"paket.zip"_s, u"...xml"_s, u"Beyanname dosyasının adı geçersiz: \"...xml\""_s},
    };
    for (const Durum &d : durumlar) {
        try {
            paket.Paketle(d.paketAdi, d.xmlAdi);
            ADD_FAILURE() << "no error for " << d.paketAdi.toStdString();
        } catch (const TPaketHatasi &e) {
            EXPECT_EQ(e.Mesaj, d.mesaj);
        }
    }
    // A packet folder that cannot be made: a file stands in its place. The message names the folder.
    yaz(yol(u"PAKETLER"_s), "not a folder");
    try {
        paket.Paketle(u"paket.zip"_s, u"beyan.xml"_s);
        ADD_FAILURE() << "no error for a file in the packet folder's place";
    } catch (const TPaketHatasi &e) {
        EXPECT_TRUE(e.Mesaj.startsWith(u"Klasör oluşturulamadı: "_s)) << e.Mesaj.toStdString();
    }
    EXPECT_EQ(oku(yol(u"PAKETLER"_s)), QByteArray("not a folder"));
}

} // namespace

// A declaration the disk cannot take whole is an error before anything is packed; the declaration an earlier send
// left in the working folder and its packet stay as they were.
TEST_F(PaketTesti, ADeclarationTheDiskCannotTakeIsAnErrorAndTheEarlierFilesStay)
{
    const QString sonuc = paket.Paketle(u"paket.zip"_s, u"beyan.xml"_s);
    const QByteArray oncekiPaket = oku(sonuc);
    ASSERT_FALSE(oncekiPaket.isEmpty());
    // smaller than a write buffer: a buffered writer would count it all written and cut the file at its close
    paket.Xml = kXml + QByteArray(10000, ' ');
    try {
        const TDosyaBoyuSiniri sinir(4096);
        paket.Paketle(u"paket.zip"_s, u"beyan.xml"_s);
        ADD_FAILURE() << "no error";
    } catch (const TPaketHatasi &e) {
        EXPECT_EQ(e.Mesaj, u"Dosya yazılamadı: %1"_s.arg(QDir::toNativeSeparators(yol(u"XMLBeyan/beyan.xml"_s))));
        EXPECT_FALSE(e.Ayrinti.isEmpty());
    }
    EXPECT_EQ(oku(yol(u"XMLBeyan/beyan.xml"_s)), kXml);
    EXPECT_EQ(QDir(yol(u"XMLBeyan"_s)).entryList(QDir::Files | QDir::Hidden), QStringList{u"beyan.xml"_s});
    EXPECT_EQ(oku(sonuc), oncekiPaket);
}
