#include "common/Sifreleme.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SifrelemeTesti : public ::testing::Test
{
protected:
    void SetUp() override { SifrelemeAnahtarDosyasiAta(fKlasor.path() + "/ayar/Pelorin.anahtar"); }
    void TearDown() override { SifrelemeAnahtarDosyasiAta(QString()); }
    QString Yol(const QString &ad) const { return fKlasor.path() + "/" + ad; }
    QTemporaryDir fKlasor;
};

TEST_F(SifrelemeTesti, SecretsRoundTripAndOlderPlainValuesReadAsTheyAre)
{
    for (const QString &metin : {QString("parola"), QString("Şifre ğüİı 123"), QString(" "), QString(300, 'x')}) {
        const QString saklanan = GizliMetinSifrele(metin);
        EXPECT_TRUE(SifreliMetinMi(saklanan));
        if (metin.size() > 3) {
            EXPECT_FALSE(saklanan.contains(metin));
        }
        QString cozulen;
        EXPECT_TRUE(GizliMetinCoz(saklanan, cozulen));
        EXPECT_EQ(cozulen, metin);
        // A fresh nonce every time.
        EXPECT_NE(GizliMetinSifrele(metin), saklanan);
    }
    EXPECT_EQ(GizliMetinSifrele(QString()), QString());
    EXPECT_EQ(GizliMetinCoz("eski düz parola"), "eski düz parola");
    EXPECT_EQ(GizliMetinCoz(QString()), QString());

    // The key file exists now, for the owner alone.
    const QFileInfo anahtar(SifrelemeAnahtarDosyasi());
    ASSERT_TRUE(anahtar.exists());
    EXPECT_EQ(anahtar.size(), 32);
    EXPECT_EQ(anahtar.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
}

TEST_F(SifrelemeTesti, DamagedValuesAndForeignKeysDoNotOpen)
{
    const QString saklanan = GizliMetinSifrele("gizli");
    QString kurcalanmis = saklanan;
    const qsizetype orta = kurcalanmis.size() / 2;
    kurcalanmis[orta] = kurcalanmis[orta] == 'A' ? 'B' : 'A';
    const QString durumlar[] = {kurcalanmis, "ENC1:", "ENC1:!!!", "ENC1:" + saklanan.mid(5, 20),
                                saklanan.left(saklanan.size() - 4)};
    for (const QString &d : durumlar) {
        QString metin = "eski";
        EXPECT_FALSE(GizliMetinCoz(d, metin)) << d.toStdString();
        EXPECT_TRUE(metin.isEmpty());
    }

    // Another machine's key: its values do not open here until its key is imported.
    ASSERT_TRUE(SifrelemeAnahtariniDisaAktar(Yol("disari.anahtar")));
    EXPECT_EQ(QFileInfo(Yol("disari.anahtar")).size(), 32);
    SifrelemeAnahtarDosyasiAta(Yol("baska/Pelorin.anahtar"));
    EXPECT_EQ(GizliMetinCoz(saklanan), QString());
    const QString baskasi = GizliMetinSifrele("yerel");
    ASSERT_TRUE(SifrelemeAnahtariniIceAktar(Yol("disari.anahtar")));
    EXPECT_EQ(GizliMetinCoz(saklanan), "gizli");
    EXPECT_EQ(GizliMetinCoz(baskasi), QString());

    // A file of another size is no key.
    QFile kisa(Yol("kisa.anahtar"));
    ASSERT_TRUE(kisa.open(QIODevice::WriteOnly));
    kisa.write("123");
    kisa.close();
    EXPECT_FALSE(SifrelemeAnahtariniIceAktar(Yol("kisa.anahtar")));
    EXPECT_EQ(GizliMetinCoz(saklanan), "gizli");
    SifrelemeAnahtarDosyasiAta(Yol("kisa.anahtar"));
    EXPECT_THROW(GizliMetinSifrele("x"), std::runtime_error);
    EXPECT_FALSE(GizliMetinCoz(saklanan, kurcalanmis));
}

// Another machine's key taken on a disk that cannot hold it: refused, and this machine's key stays whole, so what it
// sealed still opens, also once the key is read from its file again.
TEST_F(SifrelemeTesti, AnImportTheDiskCannotTakeKeepsTheKeyInPlace)
{
    const QString yerel = GizliMetinSifrele("yerel");
    SifrelemeAnahtarDosyasiAta(Yol("baska/Pelorin.anahtar"));
    const QString baska = GizliMetinSifrele("başka");
    ASSERT_TRUE(SifrelemeAnahtariniDisaAktar(Yol("baska.anahtar")));
    SifrelemeAnahtarDosyasiAta(Yol("ayar/Pelorin.anahtar"));
    {
        const TDosyaBoyuSiniri sinir(16);
        EXPECT_FALSE(SifrelemeAnahtariniIceAktar(Yol("baska.anahtar")));
    }
    EXPECT_EQ(GizliMetinCoz(yerel), "yerel");
    SifrelemeAnahtarDosyasiAta(QString());
    SifrelemeAnahtarDosyasiAta(Yol("ayar/Pelorin.anahtar"));
    EXPECT_EQ(QFileInfo(SifrelemeAnahtarDosyasi()).size(), 32);
    EXPECT_EQ(GizliMetinCoz(yerel), "yerel");
    EXPECT_EQ(GizliMetinCoz(baska), QString());
}

// Before a key is imported: the values it would leave unreadable are counted with the file's key, this machine's
// key untouched; plain values need no key, and a file that holds no key says so.
TEST_F(SifrelemeTesti, AKeyFileIsToldHowManyStoredValuesItDoesNotOpen)
{
    const QStringList buradaki = {GizliMetinSifrele("bir"), GizliMetinSifrele("iki"), "düz değer", QString()};
    ASSERT_TRUE(SifrelemeAnahtariniDisaAktar(Yol("ayni.anahtar")));
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("ayni.anahtar"), buradaki), 0);

    SifrelemeAnahtarDosyasiAta(Yol("baska/Pelorin.anahtar"));
    const QString baskasi = GizliMetinSifrele("başka");
    ASSERT_TRUE(SifrelemeAnahtariniDisaAktar(Yol("baska.anahtar")));
    SifrelemeAnahtarDosyasiAta(fKlasor.path() + "/ayar/Pelorin.anahtar");
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("baska.anahtar"), buradaki), 2);
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("baska.anahtar"), buradaki + QStringList{baskasi}), 2);
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("ayni.anahtar"), buradaki + QStringList{baskasi, "ENC1:!!"}), 2);
    EXPECT_EQ(GizliMetinCoz(buradaki.first()), "bir") << "this machine's key stays";

    QFile kisa(Yol("kisa.anahtar"));
    ASSERT_TRUE(kisa.open(QIODevice::WriteOnly));
    kisa.write(QByteArray(31, 'k'));
    kisa.close();
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("kisa.anahtar"), buradaki), -1);
    EXPECT_EQ(SifrelemeAnahtariylaAcilmayanlar(Yol("yok.anahtar"), {}), -1);
}

} // namespace
