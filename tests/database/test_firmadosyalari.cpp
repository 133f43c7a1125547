#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/FirmaDosyalari.h"
#include "tests/support/TestVeritabani.h"

#include <QBuffer>

namespace {

class FirmaDosyalariTesti : public TamVeritabaniTesti
{
protected:
    bool Kaydet(const QString &ad, const QByteArray &veri, const QString &klasor = {}, const QString &aciklama = {},
                int yil = 2019, const QString &firma = "F1", const QString &kullanici = {})
    {
        QBuffer b;
        b.setData(veri);
        b.open(QIODevice::ReadWrite);
        return FirmaDosyasiKaydet(ad, &b, klasor, aciklama, yil, firma, kullanici);
    }
    // The bytes read, or a null array when nothing was found.
    QByteArray Oku(const QString &ad, const QString &klasor = {}, int yil = 2019, const QString &firma = "F1",
                   const QString &kullanici = {})
    {
        QBuffer b;
        b.setData("eski içerik");
        b.open(QIODevice::ReadWrite);
        if (!FirmaDosyasiOku(ad, &b, klasor, yil, firma, kullanici))
            return b.data().isEmpty() ? QByteArray() : QByteArray("HATA: akış boşaltılmadı");
        return b.data();
    }
    int Satir() { return Tek("SELECT COUNT(*) FROM GNL_FIRMA_DOSYALARI", true).toInt(); }
};

TEST_F(FirmaDosyalariTesti, KaydetVeOku)
{
    ASSERT_TRUE(Kaydet("Ayarlar.Ini", "[A]\r\nx=1", "Ekranlar\\", "ilk"));
    EXPECT_EQ(Tek("SELECT DOSYA_ADI || '|' || KLASOR FROM GNL_FIRMA_DOSYALARI", true).toString(),
              "ayarlar.ini|ekranlar");

    struct Durum
    {
        QString Ad, Klasor;
        int Yil;
        QString Firma;
        QByteArray Beklenen;
    };
    const QList<Durum> durumlar = {
        {"AYARLAR.INI", "", 2019, "F1", "[A]\r\nx=1"}, // capitals, and no folder finds it under any folder
        {"ayarlar.ini", "EKRANLAR", 2019, "F1", "[A]\r\nx=1"},
        {"ayarlar.ini", "ekranlar\\", 2019, "F1", "[A]\r\nx=1"},
        {"ayarlar.ini", "baska", 2019, "F1", {}},
        {"ayarlar.ini", "", 2020, "F1", {}},
        {"ayarlar.ini", "", 2019, "F2", {}},
        {"ayarlar.ini", "", -1, "", "[A]\r\nx=1"}, // no firm, no year condition
        {"yok.ini", "", 2019, "F1", {}},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(Oku(d.Ad, d.Klasor, d.Yil, d.Firma), d.Beklenen)
            << d.Ad.toStdString() << " " << d.Klasor.toStdString() << " " << d.Yil;

    // A second save edits the row in place; an empty description keeps the first one.
    ASSERT_TRUE(Kaydet("AYARLAR.ini", "yeni", "ekranlar"));
    EXPECT_EQ(Satir(), 1);
    EXPECT_EQ(Oku("ayarlar.ini"), "yeni");
    EXPECT_EQ(FirmaDosyasiAciklamasi("Ayarlar.Ini", "Ekranlar", 2019, "F1", ""), "ilk");

    EXPECT_FALSE(FirmaDosyasiKaydet("x", nullptr, {}, {}, 2019, "F1", {}));
    EXPECT_FALSE(FirmaDosyasiOku("x", nullptr, {}, 2019, "F1", {}));
}

TEST_F(FirmaDosyalariTesti, KullaniciVeUzunAd)
{
    ASSERT_TRUE(Kaydet("MuhFisKopya", "ali'nin", {}, {}, 0, "", "ali"));
    ASSERT_TRUE(Kaydet("MuhFisKopya", "veli'nin", {}, {}, 0, "", "veli"));
    EXPECT_EQ(Satir(), 2);
    EXPECT_EQ(Oku("muhfiskopya", {}, 0, "", "veli"), "veli'nin");
    EXPECT_EQ(Oku("muhfiskopya", {}, 0, "", "ali"), "ali'nin");

    const QString uzun = QString(120, 'a');
    ASSERT_TRUE(Kaydet(uzun, "uzun"));
    EXPECT_EQ(Tek("SELECT CHAR_LENGTH(DOSYA_ADI) FROM GNL_FIRMA_DOSYALARI WHERE YIL=2019", true).toInt(), 100);
    EXPECT_EQ(Oku(uzun), "uzun"); // searched cut as it was stored
    EXPECT_EQ(Oku(uzun.left(100)), "uzun");
    ASSERT_TRUE(Kaydet(uzun + "b", "ikinci")); // the same 100 characters: the same file
    EXPECT_EQ(Satir(), 3);
    EXPECT_EQ(Oku(uzun), "ikinci");
}

TEST_F(FirmaDosyalariTesti, AciklamaKlasorVeKullaniciyiKarsilastirir)
{
    ASSERT_TRUE(Kaydet("a.ini", "1", {}, "klasörsüz"));
    ASSERT_TRUE(Kaydet("b.ini", "2", "Dir", "klasörlü"));
    struct Durum
    {
        QString Ad, Klasor, Kullanici, Beklenen;
    };
    const QList<Durum> durumlar = {
        {"A.INI", "", "", "klasörsüz"}, // stored without a folder (NULL): found with the empty folder
        {"a.ini", "dir", "", ""},           {"b.ini", "", "", ""},
        {"b.ini", "DIR\\", "", "klasörlü"}, {"b.ini", "dir", "ali", ""},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(FirmaDosyasiAciklamasi(d.Ad, d.Klasor, 2019, "F1", d.Kullanici), d.Beklenen) << d.Ad.toStdString();
}

TEST_F(FirmaDosyalariTesti, IniDosyasi)
{
    {
        TFDBIni ini("Ayarlar.Ini", "", "F1", 2019);
        EXPECT_FALSE(ini.SectionExists("Fis"));
        ini.WriteString("Fis", "Bolme", "1");
        ini.WriteBool("Fis", "Sirala", true);
        ini.WriteInteger("Defter", "Satir", 42);
        ini.WriteDate("Defter", "Tarih", QDate(2019, 3, 31));
    }
    EXPECT_EQ(Satir(), 1);
    {
        TFDBIni ini("AYARLAR.INI", "", "F1", 2019);
        EXPECT_EQ(ini.ReadString("fis", "bolme", "x"), "1");
        EXPECT_TRUE(ini.ReadBool("Fis", "Sirala", false));
        EXPECT_EQ(ini.ReadInteger("Defter", "Satir", 0), 42);
        EXPECT_EQ(ini.ReadDate("Defter", "Tarih", QDate()), QDate(2019, 3, 31));
        EXPECT_EQ(ini.ReadInteger("Defter", "Yok", -5), -5);
        ini.EraseSection("Fis"); // deleting alone does not save
        EXPECT_FALSE(ini.KayitEdilecek());
    }
    // Read-only use and deleting wrote nothing: the section is still there.
    const QString metin = QString::fromUtf8(Tek("SELECT DOSYA FROM GNL_FIRMA_DOSYALARI", true).toByteArray());
    EXPECT_TRUE(metin.contains("[Fis]")) << metin.toStdString();
    EXPECT_TRUE(metin.contains("Satir=42"));

    // A missing file leaves the INI empty, and nothing is stored when nothing is written.
    {
        TFDBIni ini("MUHASEBE.INI", "", "", 0);
        EXPECT_TRUE(ini.Sections().isEmpty());
    }
    EXPECT_EQ(Satir(), 1);
}

TEST_F(FirmaDosyalariTesti, GridDuzeni)
{
    EXPECT_FALSE(GridAyarlariniKaydet({}, "grid", "", 2019, "F1"));
    EXPECT_TRUE(GridAyarlariniKaydet([](QIODevice &d) { return d.write("duzen") == 5; }, "Grid", "", 2019, "F1"));
    QByteArray okunan;
    EXPECT_TRUE(GridAyarlariniYukle(
        [&](QIODevice &d) {
            okunan = d.readAll();
            return true;
        },
        "GRID", "", 2019, "F1"));
    EXPECT_EQ(okunan, "duzen");
    EXPECT_FALSE(GridAyarlariniYukle([](QIODevice &) { return true; }, "yok", "", 2019, "F1"));
    EXPECT_FALSE(GridAyarlariniKaydet([](QIODevice &) { return false; }, "Grid2", "", 2019, "F1"));
    EXPECT_EQ(Satir(), 1);
}

TEST_F(FirmaDosyalariTesti, GuidIleBelge)
{
    const QUuid g1 = QUuid::createUuid(), g2 = QUuid::createUuid();
    auto ekle = [&](const QUuid &g, const QString &ad, const QVariant &uzanti, const QByteArray &veri) {
        TSorgu s(Baglanti(), Baglanti()->DefaultUpdateTransaction());
        s.SetSQL("INSERT INTO GNL_DOSYALAR (DOSYA_GUID, TIP, DOSYA_TURU, DOSYA_ADI, DOSYA_UZANTISI, DOSYA) "
                 "VALUES (:G, 2, 'Beyanname', :A, :U, :D)");
        s.ParamByName("G").SetValue(g);
        s.ParamByName("A").SetValue(ad);
        s.ParamByName("U").SetValue(uzanti);
        s.ParamByName("D").SetValue(veri);
        s.ExecQuery();
        Baglanti()->DefaultUpdateTransaction()->Commit();
    };
    ekle(g1, "kdv.tmp", "pdf", "%PDF");
    ekle(g2, "tahakkuk.pdf", QVariant(), "xyz");

    struct Durum
    {
        QString Tur;
        quint8 Tip;
        QUuid Guid;
        bool Beklenen;
        QString Ad;
        QByteArray Veri;
    };
    const QList<Durum> durumlar = {
        {"Beyanname", 2, g1, true, "kdv.pdf", "%PDF"},
        {"Beyanname", 2, g2, true, "tahakkuk", "xyz"}, // no stored extension: the name without one
        {"Beyanname", 1, g1, false, "", ""},
        {"Tahakkuk", 2, g1, false, "", ""},
        {"Beyanname", 2, QUuid(), false, "", ""},
    };
    for (const auto &d : durumlar) {
        QBuffer b;
        b.open(QIODevice::ReadWrite);
        QString ad;
        EXPECT_EQ(DosyaGuidIleOku(d.Tur, d.Tip, d.Guid, ad, &b), d.Beklenen) << d.Tur.toStdString();
        EXPECT_EQ(ad, d.Ad);
        EXPECT_EQ(b.data(), d.Veri);
    }
}

} // namespace
