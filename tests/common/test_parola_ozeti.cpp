#include "common/MD5.h"
#include "common/ParolaOzeti.h"

#include <QStringList>

#include <gtest/gtest.h>

// A new password is stored salted with its parameters: the same password twice gives two values, each opening
// with that password alone.
TEST(ParolaOzeti, ANewPasswordIsStoredSaltedAndOpensWithItselfOnly)
{
    const QString bir = ParolaOzetiOlustur(QStringLiteral("Gizli ğüşİı 1"));
    const QString iki = ParolaOzetiOlustur(QStringLiteral("Gizli ğüşİı 1"));
    EXPECT_NE(bir, iki);
    for (const QString &s : {bir, iki}) {
        const QStringList p = s.split(u'$');
        ASSERT_EQ(p.size(), 4) << s.toStdString();
        EXPECT_EQ(p.at(0), QStringLiteral("PBKDF2-SHA256"));
        EXPECT_EQ(p.at(1), QStringLiteral("600000"));
        EXPECT_EQ(QByteArray::fromBase64(p.at(2).toLatin1()).size(), 16);
        EXPECT_EQ(QByteArray::fromBase64(p.at(3).toLatin1()).size(), 32);
        // the user table's column holds 100 characters
        EXPECT_LE(s.size(), 100);
        EXPECT_FALSE(EskiParolaOzetiMi(s));
        EXPECT_TRUE(ParolaDogrula(QStringLiteral("Gizli ğüşİı 1"), s));
    }
    for (const char *yanlis : {"gizli ğüşİı 1", "Gizli ğüşİı 1 ", "Gizli ğüşii 1", ""})
        EXPECT_FALSE(ParolaDogrula(QString::fromUtf8(yanlis), bir)) << yanlis;
    // the empty password too is stored salted, and opens only with the empty text
    const QString bos = ParolaOzetiOlustur(QString());
    EXPECT_TRUE(ParolaDogrula(QString(), bos));
    EXPECT_FALSE(ParolaDogrula(QStringLiteral(" "), bos));
}

// The iteration count and salt are read from the value, not assumed: a value made with other parameters opens.
// PBKDF2-HMAC-SHA256("password", "salt", 1 iteration) is a published test vector.
TEST(ParolaOzeti, TheParametersComeFromTheStoredValue)
{
    const QString bilinen =
        QStringLiteral("PBKDF2-SHA256$1$") + QString::fromLatin1(QByteArray("salt").toBase64()) + u'$' +
        QString::fromLatin1(QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805"
                                                "987cb70be17b")
                                .toBase64());
    EXPECT_TRUE(ParolaDogrula(QStringLiteral("password"), bilinen));
    EXPECT_FALSE(ParolaDogrula(QStringLiteral("Password"), bilinen));
}

// An older database's unsalted MD5 digest still opens with its password, exactly as stored (lower-case), and is
// marked for rewriting; damaged or empty values open with nothing.
TEST(ParolaOzeti, OlderDigestsOpenAndDamagedValuesNever)
{
    const QString md5 = MetninMD5Ozeti(QStringLiteral("eski parola"));
    EXPECT_TRUE(EskiParolaOzetiMi(md5));
    EXPECT_TRUE(ParolaDogrula(QStringLiteral("eski parola"), md5));
    EXPECT_FALSE(ParolaDogrula(QStringLiteral("Eski parola"), md5));
    EXPECT_FALSE(ParolaDogrula(QStringLiteral("eski parola"), md5.toUpper()));

    const QString dogru = ParolaOzetiOlustur(QStringLiteral("p"));
    const QStringList p = dogru.split(u'$');
    const auto degistir = [](QString s) {
        s[0] = s[0] == u'A' ? u'B' : u'A';
        return s;
    };
    const struct
    {
        const char *neden;
        QString saklanan;
    } bozuklar[] = {
        {"empty", QString()},
        {"prefix alone", QStringLiteral("PBKDF2-SHA256$")},
        {"a part missing", QStringList{p[0], p[1], p[2]}.join(u'$')},
        {"a part too many", dogru + QStringLiteral("$x")},
        {"no count", QStringList{p[0], QString(), p[2], p[3]}.join(u'$')},
        {"zero count", QStringList{p[0], QStringLiteral("0"), p[2], p[3]}.join(u'$')},
        {"negative count", QStringList{p[0], QStringLiteral("-5"), p[2], p[3]}.join(u'$')},
        {"other count", QStringList{p[0], QStringLiteral("599999"), p[2], p[3]}.join(u'$')},
        {"no salt", QStringList{p[0], p[1], QString(), p[3]}.join(u'$')},
        {"salt not base64", QStringList{p[0], p[1], QStringLiteral("!!"), p[3]}.join(u'$')},
        {"short digest", QStringList{p[0], p[1], p[2], p[3].left(20)}.join(u'$')},
        {"digest changed", QStringList{p[0], p[1], p[2], degistir(p[3])}.join(u'$')},
        {"the password itself", QStringLiteral("p")},
    };
    for (const auto &b : bozuklar)
        EXPECT_FALSE(ParolaDogrula(QStringLiteral("p"), b.saklanan)) << b.neden;
    EXPECT_TRUE(ParolaDogrula(QStringLiteral("p"), dogru));
}
