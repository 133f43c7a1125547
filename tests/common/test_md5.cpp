#include "common/MD5.h"

#include <QCryptographicHash>
#include <QString>

#include <gtest/gtest.h>

namespace {

QString StandartMD5(const QByteArray &baytlar)
{
    return QString::fromLatin1(QCryptographicHash::hash(baytlar, QCryptographicHash::Md5).toHex());
}

} // namespace

// Texts below U+0100 are digested as their ISO-8859-1 bytes, so any standard MD5 must agree, across the block
// borders where the padding moves to a second block.
TEST(MD5, Latin1TextsMatchStandardDigest)
{
    EXPECT_EQ(MetninMD5Ozeti(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    EXPECT_EQ(MetninMD5Ozeti(QStringLiteral("abc")), QStringLiteral("900150983cd24fb0d6963f7d28e17f72"));
    EXPECT_EQ(MetninMD5Ozeti(QStringLiteral("The quick brown fox jumps over the lazy dog")),
              QStringLiteral("9e107d9d372bb6826bd81d3542a419d6"));

    const QString ornekler[] = {
        QStringLiteral("parola: çöü âé"), // ç ö ü â é are below U+0100
        QString(55, u'a'),                // one block
        QString(56, u'b'),                // padding needs a second block
        QString(63, u'c'),
        QString(64, u'd'),
        QString(119, u'é'),
        QString(120, u'e'),
    };
    for (const QString &metin : ornekler) {
        SCOPED_TRACE(metin.size());
        EXPECT_EQ(MetninMD5Ozeti(metin), StandartMD5(metin.toLatin1()));
    }
}

// ğ Ğ ı İ ş Ş spill their high byte (1) into the next byte, except at positions 3, 7, 11 ..., and the last
// character's spill lands in the 0x80 padding byte. Stored password digests depend on this exact rule.
TEST(MD5, TurkishLettersFollowTheStoredByteRule)
{
    struct Ornek
    {
        QString metin;
        const char *ozet;
    };
    const Ornek ornekler[] = {
        {QStringLiteral("ş"), "b974a4d9e14a36eaffb4cc3a9a979457"},        // spill into the padding byte
        {QStringLiteral("abcş"), "88360b97140f7ad5c1654fe2ce4325d5"},     // position 3: spill dropped
        {QStringLiteral("Şifre123"), "7936937baa44cc6d0ea74cc20c589bf6"}, // spill into "i"
        {QStringLiteral("ığİ"), "caa1b0faf5d0480b94372ba54211e349"},
        {QStringLiteral("parolaş"), "83c3116255edd6b7e5529f5884246dcc"},
        {QString(57, u'Ğ'), "f4a8eed82a269db1cdefd14baeea3383"}, // two blocks
    };
    for (const Ornek &o : ornekler) {
        SCOPED_TRACE(o.metin.toStdString());
        const QString ozet = MetninMD5Ozeti(o.metin);
        EXPECT_EQ(ozet, QString::fromLatin1(o.ozet));
        EXPECT_NE(ozet, StandartMD5(o.metin.toUtf8()));
    }

    // Nor is it the Windows-1254 byte of ş (0xFE).
    EXPECT_NE(MetninMD5Ozeti(QStringLiteral("ş")), StandartMD5(QByteArray("\xfe")));

    // With the spill dropped at position 3 the message is a plain byte string: "abc" and the low byte of ş.
    EXPECT_EQ(MetninMD5Ozeti(QStringLiteral("abcş")), StandartMD5(QByteArray("abc\x5f")));
    // A spill into a following character is OR-ed, so "ş" then "a" (0x61 | 0x01) equals "_a".
    EXPECT_EQ(MetninMD5Ozeti(QStringLiteral("şaa")), StandartMD5(QByteArray("\x5f\x61\x61")));
    EXPECT_EQ(MetninMD5Ozeti(QStringLiteral("şba")), StandartMD5(QByteArray("\x5f\x63\x61")));
}
