#include "common/Bilgiler.h"
#include "database/VeritabaniMesaj.h"
#include "firms/firma/BilgilerDosya.h"
#include "firms/firma/Servisler.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDir>
#include <QFile>

namespace {

class BilgilerDosyaTesti : public FirmaTesti
{
protected:
    void SetUp() override
    {
        FirmaTesti::SetUp();
        // The copy's warnings go through the firm library's hook; a message of the database layer would be
        // recorded as well.
        FirmaServisleri().UyariKancasi = [this](const QString &metin, const QString &baslik) {
            Mesajlar << baslik + " | " + metin;
        };
        VeritabaniServisleri().VeritabaniMesajKancasi = [this](const TVtMesaj &m) {
            Mesajlar << m.Baslik + " | " + m.Metin;
            return 0;
        };
    }
    void TearDown() override
    {
        VeritabaniServisleri().VeritabaniMesajKancasi = nullptr;
        FirmaServisleri().UyariKancasi = nullptr;
        FirmaTesti::TearDown();
    }
    QString Dosya(int yil, const QString &firma, const QString &ad) const
    {
        return FirmaKlasoru(yil, firma) + "/" + ad;
    }
    QStringList Mesajlar;
};

TEST_F(BilgilerDosyaTesti, RecordFileRowsCopyToAnotherFirmAndYear)
{
    Calistir(
        "INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, HISSE_ORANI) VALUES (2024, 'F1', 'Ali', 'Kaya', 60)");
    Calistir(
        "INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, HISSE_ORANI) VALUES (2024, 'F1', 'Ayşe', 'Ak', 40)");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI) VALUES (2023, 'F1', 'Eski', 'Yıl')");
    Calistir("INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI) VALUES (2024, 'F3', 'Başka', 'Firma')");

    // The excluded field in lower case is still left out.
    ASSERT_TRUE(VDBKopyala(Dosya(2024, "F1", "Ortaklar.Vvd"), Dosya(2025, "F2", "Ortaklar.vvd"), {"soyadi"}));
    const auto satirlar =
        Satirlar("SELECT YIL, FIRMA_KODU, ADI, SOYADI, HISSE_ORANI, ID FROM PEL_ORTAKLAR WHERE FIRMA_KODU = 'F2' "
                 "ORDER BY ADI");
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0][0].toInt(), 2025);
    EXPECT_EQ(satirlar[0][1].toString(), "F2");
    EXPECT_EQ(satirlar[0][2].toString(), "Ali");
    EXPECT_TRUE(satirlar[0][3].isNull());
    EXPECT_DOUBLE_EQ(satirlar[0][4].toDouble(), 60);
    EXPECT_EQ(satirlar[1][2].toString(), "Ayşe");
    const auto kaynakIdleri = Satirlar("SELECT ID FROM PEL_ORTAKLAR WHERE FIRMA_KODU = 'F1' AND YIL = 2024");
    for (const auto &k : kaynakIdleri)
        for (const auto &s : satirlar) {
            EXPECT_NE(k[0], s[5]);
        }
    EXPECT_TRUE(Mesajlar.isEmpty());

    struct Durum
    {
        QString kaynak, hedef, mesaj;
    } const durumlar[] = {
        {Dosya(2024, "F1", "Bilinmeyen.Vvd"), Dosya(2025, "F2", "Ortaklar.Vvd"),
         "DİKKAT ! | Bilgiler.VDBKopyala: Tablo Adı Bulunamadı"},
        {Dosya(2024, "F1", "Ortaklar.Vvd"), Klasor() + "/Ortaklar.Vvd",
         "DİKKAT ! | Bilgiler.VDBKopyala: Tablo Bilgisi Eksik"},
    };
    for (const Durum &d : durumlar) {
        Mesajlar.clear();
        EXPECT_FALSE(VDBKopyala(d.kaynak, d.hedef, {}));
        EXPECT_EQ(Mesajlar, QStringList({d.mesaj}));
    }
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_ORTAKLAR").toInt(), 6);
}

TEST_F(BilgilerDosyaTesti, FileListsLeaveOutDotNames)
{
    QDir(Klasor()).mkpath("liste/alt.klasor");
    for (const char *ad : {"liste/A.TXT", "liste/b.txt", "liste/.gizli.txt", "liste/c.dat"}) {
        QFile f(Klasor() + "/" + ad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(DosyaListesiAl(Klasor() + "/liste/*.txt"), QStringList({"A.TXT", "b.txt"}));
    EXPECT_EQ(DosyaListesiAl(Klasor() + "/liste/*"), QStringList({"A.TXT", "alt.klasor", "b.txt", "c.dat"}));
    EXPECT_TRUE(DosyaListesiAl(Klasor() + "/liste/.*").isEmpty());
    EXPECT_TRUE(DosyaListesiAl(Klasor() + "/yok/*").isEmpty());
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
}

} // namespace
