#include "components/izgara/Izgara.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QByteArray Oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Yaz(const QString &yol, const QByteArray &veri)
{
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(veri);
}

} // namespace

TEST(IzgaraOtomatikKayit, KontrolKaydi136Bayt)
{
    TOtomatikKayitFormati k;
    k.KayitDurumu = true;
    k.FirmaYili = 2024;
    k.FirmaKodu = "ABC";
    k.FisTipi = -2;
    k.Tarih = "15.03.2024";
    k.FisNo = 12345;
    k.Aciklama = "Açılış";
    k.KasaKodu = "K1";

    QByteArray beklenen(136, '\0');
    beklenen[0] = 1;
    beklenen[2] = char(0xE8); // 2024 little-endian
    beklenen[3] = 0x07;
    beklenen.replace(4, 4,
                     QByteArray("\x03"
                                "ABC"));
    beklenen[25] = char(0xFE);
    beklenen.replace(26, 11,
                     QByteArray("\x0A"
                                "15.03.2024"));
    // 12345 = 0x3039 as an 80-bit extended: mantissa C0E4000000000000, exponent 16383 + 13 = 400C.
    beklenen.replace(40, 10, QByteArray("\x00\x00\x00\x00\x00\x00\xE4\xC0\x0C\x40", 10));
    beklenen.replace(50, 7,
                     QByteArray("\x06"
                                "A\xE7\xFDl\xFD\xFE")); // Windows-1254
    beklenen.replace(101, 3,
                     QByteArray("\x02"
                                "K1"));
    EXPECT_EQ(k.Baytlar(), beklenen);

    const TOtomatikKayitFormati okunan = TOtomatikKayitFormati::Oku(beklenen);
    EXPECT_TRUE(okunan.KayitDurumu);
    EXPECT_EQ(okunan.FirmaYili, 2024);
    EXPECT_EQ(okunan.FirmaKodu, "ABC");
    EXPECT_EQ(okunan.FisTipi, -2);
    EXPECT_EQ(okunan.Tarih, "15.03.2024");
    EXPECT_EQ(okunan.FisNo, 12345.0);
    EXPECT_EQ(okunan.Aciklama, "Açılış");
    EXPECT_EQ(okunan.KasaKodu, "K1");

    for (double d : {0.0, -1.5, 0.1, 1e300, 4.9e-324}) {
        k.FisNo = d;
        EXPECT_EQ(TOtomatikKayitFormati::Oku(k.Baytlar()).FisNo, d) << d;
    }
    // Texts longer than their room are cut, never spill into the next field.
    k.Tarih = QString(20, u'9');
    k.Aciklama = QString(60, u'x');
    const QByteArray uzun = k.Baytlar();
    EXPECT_EQ(uzun.size(), 136);
    EXPECT_EQ(quint8(uzun[26]), 13);
    EXPECT_EQ(TOtomatikKayitFormati::Oku(uzun).FisNo, 4.9e-324);
    EXPECT_EQ(TOtomatikKayitFormati::Oku(uzun).Aciklama, QString(50, u'x'));
}

TEST(IzgaraOtomatikKayit, KlasorVeKontrolDosyasiAdi)
{
    QTemporaryDir klasor;
    TVelnaXGridModeli g;
    ASSERT_TRUE(g.setOtomatikKayitDosyasi(klasor.filePath("yeni/alt/Fis.txt")));
    EXPECT_TRUE(QFileInfo(klasor.filePath("yeni/alt")).isDir());
    EXPECT_EQ(g.fOtomatikKayitKontrolDosyasi, klasor.filePath("yeni/alt/Fis~"));
    g.setOtomatikKayitDosyasi("Fis.txt");
    EXPECT_EQ(g.fOtomatikKayitKontrolDosyasi, "Fis~");
    // Without a control file nothing is unsaved.
    g.setOtomatikKayitDosyasi(klasor.filePath("Fis.txt"));
    EXPECT_TRUE(g.OtomatikKayit_Kontrol().KayitDurumu);
}

TEST(IzgaraOtomatikKayit, YazilanHucreGunlugeEklenir)
{
    QTemporaryDir klasor;
    const QString gunluk = klasor.filePath("Fis.txt");
    TVelnaXGrid g;
    g.resize(400, 200);
    g.show();
    g.setXGridOzellikleri(g.XGridOzellikleri() | xoDuzenlenebilir);
    g.setCells(2, 3, "var olan");
    ASSERT_TRUE(g.setOtomatikKayitDosyasi(gunluk));
    ASSERT_TRUE(g.OtomatikKayit_Basla());
    EXPECT_EQ(Oku(g.fOtomatikKayitKontrolDosyasi).size(), 136);
    EXPECT_EQ(Oku(g.fOtomatikKayitKontrolDosyasi)[0], 1);

    QTest::keyClick(&g, Qt::Key_Return);
    QTest::keyClicks(g.Editor(), "abc");
    QTest::keyClick(g.Editor(), Qt::Key_Return);

    const QStringList satirlar = QString::fromLatin1(Oku(gunluk)).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(satirlar.size(), 17); // 4 x 4 data cells, then the typed one
    EXPECT_EQ(satirlar[0], "1\t1\t");
    EXPECT_EQ(satirlar[9], "2\t3\tvar olan");
    EXPECT_EQ(satirlar[16], "1\t1\tabc");
    EXPECT_EQ(Oku(g.fOtomatikKayitKontrolDosyasi)[0], 0);

    // A reload takes the latest text of each cell.
    TVelnaXGridModeli yeni;
    yeni.setOtomatikKayitDosyasi(gunluk);
    ASSERT_TRUE(yeni.OtomatikKayit_Yukle());
    EXPECT_EQ(yeni.Cells(1, 1), "abc");
    EXPECT_EQ(yeni.Cells(2, 3), "var olan");
    EXPECT_FALSE(yeni.OtomatikKayit_Kontrol().KayitDurumu);
}

TEST(IzgaraOtomatikKayit, SonrakiSatirlarKazanirVeMetinlerBozulmaz)
{
    QTemporaryDir klasor;
    const QString gunluk = klasor.filePath("g.txt");
    Yaz(gunluk, "1\t1\teski\r\n2\t7\tuzak\r\n1\t1\tyeni\r\nsatırsız\r\n3\t2\r\n");
    TVelnaXGridModeli g;
    g.setOtomatikKayitDosyasi(gunluk);
    ASSERT_TRUE(g.OtomatikKayit_Yukle());
    EXPECT_EQ(g.Cells(1, 1), "yeni");
    EXPECT_EQ(g.RowCount(), 8); // grown to include row 7
    EXPECT_EQ(g.Cells(2, 7), "uzak");
    EXPECT_EQ(g.Cells(3, 2), "");

    // TABs, line breaks and backslashes survive the journal.
    g.setCells(1, 1, "a\tb\r\nc\\d");
    QFile::remove(gunluk);
    ASSERT_TRUE(g.OtomatikKayitHucreYaz(1, 1)); // a missing journal is created
    TVelnaXGridModeli okunan;
    okunan.setOtomatikKayitDosyasi(gunluk);
    ASSERT_TRUE(okunan.OtomatikKayit_Yukle());
    EXPECT_EQ(okunan.Cells(1, 1), "a\tb\r\nc\\d");
}

TEST(IzgaraOtomatikKayit, YazilamayanKlasorBildirilir)
{
    QTemporaryDir klasor;
    Yaz(klasor.filePath("dosya"), "bir dosya, klasör değil");
    TVelnaXGridModeli g;
    EXPECT_FALSE(g.setOtomatikKayitDosyasi(klasor.filePath("dosya/Fis.txt")));
    EXPECT_TRUE(g.SonOtomatikKayitHatasi().startsWith("Otomatik kayıt klasörü oluşturulamadı"));
    EXPECT_FALSE(g.OtomatikKayit_Basla());
    EXPECT_TRUE(g.SonOtomatikKayitHatasi().startsWith("Otomatik kayıt dosyası yazılamadı"));
    EXPECT_FALSE(g.OtomatikKayitHucreYaz(1, 1));
    EXPECT_FALSE(g.OtomatikKayit_KontrolDosyasiKayit(false));
}

// A control record the disk cannot take whole leaves the one before it whole: a cut record would say the journal was
// saved, or not, by halves.
TEST(IzgaraOtomatikKayit, KontrolKaydiYazilamazsaOncekiBozulmaz)
{
    QTemporaryDir klasor;
    TVelnaXGridModeli g;
    ASSERT_TRUE(g.setOtomatikKayitDosyasi(klasor.filePath("Fis.txt")));
    ASSERT_TRUE(g.OtomatikKayit_KontrolDosyasiKayit(true));
    const QByteArray onceki = Oku(g.fOtomatikKayitKontrolDosyasi);
    ASSERT_EQ(onceki.size(), 136);
    {
        TDosyaBoyuSiniri sinir(50);
        EXPECT_FALSE(g.OtomatikKayit_KontrolDosyasiKayit(false));
    }
    EXPECT_TRUE(g.SonOtomatikKayitHatasi().startsWith("Otomatik kayıt kontrol dosyası yazılamadı"));
    EXPECT_EQ(Oku(g.fOtomatikKayitKontrolDosyasi), onceki);
    EXPECT_TRUE(g.OtomatikKayit_Kontrol().KayitDurumu);
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Fis~"});
}
