#include "common/DosyaYazici.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList dosyalar(const QTemporaryDir &klasor)
{
    return QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

constexpr auto kSahibine = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr auto kHerkese = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther | QFileDevice::ReadUser | QFileDevice::WriteUser;

} // namespace

// A write the disk cannot take whole fails, whether the file would fit a write buffer or not, and the file there
// before stays as it was with nothing beside it.
TEST(DosyaYazici, AWriteTheDiskCannotTakeLeavesTheOldFile)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString yol = klasor.filePath(u"firebird.conf"_s);
    const QByteArray eski = "RemoteServicePort = 3050\n";
    struct Durum
    {
        const char *Ad;
        qsizetype Boyut;
        std::optional<rlim_t> Sinir;
        bool Yazilir;
    };
    const Durum durumlar[] = {
        {"within a write buffer", 10000, 4096, false},
        {"past a write buffer", 40000, 4096, false},
        {"nothing fits", 100, 0, false},
        {"room enough", 40000, std::nullopt, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        ASSERT_TRUE(DosyayaYaz(yol, eski));
        const QByteArray yeni(d.Boyut, 'x');
        QString hata = u"önceki"_s;
        bool yazildi = false;
        {
            std::optional<TDosyaBoyuSiniri> sinir;
            if (d.Sinir)
                sinir.emplace(*d.Sinir);
            yazildi = DosyayaYaz(yol, yeni, &hata);
        }
        EXPECT_EQ(yazildi, d.Yazilir);
        EXPECT_EQ(oku(yol), d.Yazilir ? yeni : eski);
        if (d.Yazilir)
            EXPECT_EQ(hata, u"önceki"_s);
        else
            EXPECT_TRUE(hata.startsWith(u"\"%1\" dosyası yazılamadı: "_s.arg(yol))) << hata.toStdString();
        EXPECT_EQ(dosyalar(klasor), QStringList{u"firebird.conf"_s});
    }
}

TEST(DosyaYazici, AFileThatCannotBeOpenedIsReported)
{
    QTemporaryDir klasor;
    ASSERT_TRUE(DosyayaYaz(klasor.filePath(u"dosya"_s), "a"));
    // a folder below a plain file can be made by no one, root included
    const QString yol = klasor.filePath(u"dosya/alt.xml"_s);
    QString hata;
    EXPECT_FALSE(DosyayaYaz(yol, "b", &hata));
    EXPECT_TRUE(hata.startsWith(u"\"%1\" dosyası yazılamadı: "_s.arg(yol))) << hata.toStdString();
    EXPECT_EQ(dosyalar(klasor), QStringList{u"dosya"_s});
}

// Rights asked for are the file's own from the first byte; a file replaced without them keeps those it had.
TEST(DosyaYazici, RightsOfANewAndOfAReplacedFile)
{
    QTemporaryDir klasor;
    const QString gizli = klasor.filePath(u"kurtarma.json"_s);
    ASSERT_TRUE(DosyayaYaz(gizli, "{}", nullptr, kSahibine));
    EXPECT_EQ(QFileInfo(gizli).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), kSahibine);
    ASSERT_TRUE(DosyayaYaz(gizli, "{\"a\":1}"));
    EXPECT_EQ(QFileInfo(gizli).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), kSahibine);

    const QString acik = klasor.filePath(u"ayar.ini"_s);
    ASSERT_TRUE(QFile(acik).open(QIODevice::WriteOnly));
    ASSERT_TRUE(QFile::setPermissions(acik, kHerkese));
    ASSERT_TRUE(DosyayaYaz(acik, "[a]"));
    EXPECT_EQ(QFileInfo(acik).permissions() & ~QFileDevice::ExeUser, kHerkese);
    EXPECT_EQ(oku(acik), QByteArray("[a]"));
}

// Written in pieces: a piece the disk refuses ends the file there, later pieces write nothing, and only a finished
// file replaces the old one.
TEST(DosyaYazici, PiecesAndAnUnfinishedFile)
{
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(u"sorgu.xml"_s);
    const QByteArray eski = "<eski/>";
    ASSERT_TRUE(DosyayaYaz(yol, eski));
    {
        TDosyaYazici y(yol);
        EXPECT_TRUE(y.Yaz("<yeni>"));
        EXPECT_TRUE(y.Yaz("</yeni>"));
        // gone without Bitir
    }
    EXPECT_EQ(oku(yol), eski);
    EXPECT_EQ(dosyalar(klasor), QStringList{u"sorgu.xml"_s});
    {
        TDosyaYazici y(yol);
        TDosyaBoyuSiniri sinir(1000);
        EXPECT_TRUE(y.Yaz(QByteArray(600, 'a')));
        EXPECT_FALSE(y.Yaz(QByteArray(600, 'b')));
        EXPECT_FALSE(y.Basarili());
        const QString hata = y.Hata();
        EXPECT_TRUE(hata.startsWith(u"\"%1\" dosyası yazılamadı: "_s.arg(yol))) << hata.toStdString();
        EXPECT_FALSE(y.Yaz("c"));
        EXPECT_FALSE(y.Bitir());
        EXPECT_EQ(y.Hata(), hata);
    }
    EXPECT_EQ(oku(yol), eski);
    EXPECT_EQ(dosyalar(klasor), QStringList{u"sorgu.xml"_s});
    TDosyaYazici y(yol);
    EXPECT_TRUE(y.Yaz("<yeni>") && y.Yaz("</yeni>") && y.Bitir());
    EXPECT_TRUE(y.Basarili());
    EXPECT_EQ(oku(yol), QByteArray("<yeni></yeni>"));
}
