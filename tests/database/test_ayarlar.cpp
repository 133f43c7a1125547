/*
 * Checks how settings are looked up: rows written into YON_AYARLAR are read back through AyarOku
 * and FirmaAyariOku, and where no usable row exists the built-in value of VarsayilanAyarDegeri
 * must come out instead. The fixture makes F1/2019 the current firm and year and ali the current
 * user, so a read that names neither depends on that shared state. Stored values come back as text
 * and defaults in their own type, which lets a test tell which of the two answered.
 */
#include "database/Ayarlar.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "tests/support/TestVeritabani.h"

namespace {

class AyarlarTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("F1", 2019);
        AktifKullanici.KullaniciKodu = "ali";
    }
    void Ayar(int tur, const QString &kullanici, const QString &firma, int yil, const QString &kod,
              const QString &deger)
    {
        // A null QString becomes the SQL word NULL and an empty one becomes '', so {} and "" write
        // different rows. The texts are pasted in as they are and must hold no apostrophe.
        auto metin = [](const QString &s) { return s.isNull() ? QString("NULL") : "'" + s + "'"; };
        Calistir(QString("INSERT INTO YON_AYARLAR (AYAR_TURU, KULLANICI_KODU, FIRMA_KODU, YIL, AYAR_KODU, AYAR_DEGERI) "
                         "VALUES (%1, %2, %3, %4, '%5', %6)")
                     .arg(tur)
                     .arg(metin(kullanici), metin(firma))
                     .arg(yil)
                     .arg(kod, metin(deger)));
    }
};

TEST(VarsayilanAyarlar, Arama)
{
    EXPECT_EQ(VarsayilanAyarDegeri("AYRRAPORDOVIZCINSI"), QVariant("USD"));
    EXPECT_EQ(VarsayilanAyarDegeri("ayrTema"), QVariant(0));
    EXPECT_EQ(VarsayilanAyarDegeri("ayrAcilistaSonFirma"), QVariant(true));
    EXPECT_EQ(VarsayilanAyarDegeri("ayrBolgeselParaSimgesi"), QVariant(QString()));
    EXPECT_FALSE(VarsayilanAyarDegeri("ayrBolgeselParaSimgesi").isNull()); // an empty text, not "no value"
    EXPECT_TRUE(VarsayilanAyarDegeri("ayrDefterKilitTarihi").isNull());
    EXPECT_TRUE(VarsayilanAyarDegeri("ayrBolgeselDil").isNull());
    // Adding or removing a default has to change this count as well.
    EXPECT_EQ(VarsayilanAyarlar.size(), 42);
    EXPECT_EQ(VarsayilanAyarlar.last().Kod, "vgKisiselRenkDuzeni");
}

TEST_F(AyarlarTesti, SatirlarVeVarsayilanlar)
{
    Ayar(0, {}, {}, 0, "ayrTema", "3");
    Ayar(1, "ALİ", {}, 0, "AYRKIMLIKNOOTOMATIKSORGULA", "0"); // other letter cases than asked
    Ayar(1, "veli", {}, 0, "ayrTemaStil", "9");
    Ayar(2, {}, "F1", 2019, "ayrDefterKilitTarihi", "31.03.2019");
    Ayar(2, {}, "F2", 2019, "ayrMuhasebeFisBolme", "7");
    Ayar(2, {}, "F1", 2018, "ayrMuhasebeFisBolme", "8");
    Ayar(2, {}, "F1", 2019, "ayrMuhasebeFisStokAlani", {});            // NULL value
    Ayar(2, {}, "F1", 2019, "ayrRaporDovizCinsi", "");                 // empty text
    Ayar(1, "yönetici", {}, 0, "ayrKisiselIslemAnimasyonBoyutu", "2"); // stored as asked, "i" in both

    struct Durum
    {
        quint8 Tur;
        const char *Kod;
        const char *Kullanici;
        QVariant Beklenen;
    };
    // An empty user stands for the current one: ayrKimlikNoOtomatikSorgula without a user finds
    // the row of ALİ and gives "0", while veli has no such row and gets the default true. ALİ
    // matches ali only under Turkish case rules, where İ is the capital of i.
    const QList<Durum> durumlar = {
        {0, "ayrTema", "", QVariant("3")},
        {1, "ayrTema", "", QVariant(0)}, // no kind-1 row: the default, with its own type
        {1, "ayrKimlikNoOtomatikSorgula", "", QVariant("0")},
        {1, "ayrKimlikNoOtomatikSorgula", "veli", QVariant(true)},
        {1, "ayrTemaStil", "VELİ", QVariant("9")},
        {1, "ayrTemaStil", "", QVariant(0)},
        {2, "ayrDefterKilitTarihi", "", QVariant("31.03.2019")},
        {2, "ayrMuhasebeFisBolme", "", QVariant(1)}, // rows of other firms and years never count
        {2, "ayrMuhasebeFisStokAlani", "", QVariant(true)},
        {2, "ayrRaporDovizCinsi", "", QVariant(QString(""))},
        {0, "ayrBolgeselDil", "", QVariant()},
        {1, "ayrKisiselIslemAnimasyonBoyutu", "yönetici", QVariant("2")},
        {1, "ayrKisiselIslemAnimasyonBoyutu", "YÖNETİCİ", QVariant("2")},
    };
    for (const auto &d : durumlar) {
        const QVariant v = AyarOku(d.Tur, d.Kod, d.Kullanici);
        EXPECT_EQ(v, d.Beklenen) << int(d.Tur) << " " << d.Kod << " " << d.Kullanici;
        // Equality alone would accept a null text where an empty one is expected, so the null
        // state is compared too.
        EXPECT_EQ(v.isNull(), d.Beklenen.isNull()) << d.Kod;
    }
}

// A firm setting of a firm and year named by the caller, whichever firm is current: its own row, else the default.
TEST_F(AyarlarTesti, BaskaFirmaVeYilinAyari)
{
    Ayar(2, {}, "F2", 2019, "ayrMuhasebeFisBolme", "7");
    Ayar(2, {}, "F1", 2018, "AYRMUHASEBEFISBOLME", "8");
    Ayar(2, {}, "F1", 2019, "ayrRaporDovizCinsi", {}); // NULL value
    struct Durum
    {
        const char *Firma;
        int Yil;
        const char *Kod;
        QVariant Beklenen;
    };
    // F1/2019 stays current during the loop, so the 7 of F2/2019 and the 8 of F1/2018 can come
    // only from the arguments. The NULL stored for ayrRaporDovizCinsi counts as no setting and
    // gives USD.
    const QList<Durum> durumlar = {
        {"F2", 2019, "ayrMuhasebeFisBolme", QVariant("7")}, {"F1", 2018, "ayrMuhasebeFisBolme", QVariant("8")},
        {"F1", 2019, "ayrMuhasebeFisBolme", QVariant(1)}, // the current firm has no row: the default
        {"F2", 2018, "ayrMuhasebeFisBolme", QVariant(1)},   {"F1", 2019, "ayrRaporDovizCinsi", QVariant("USD")},
        {"F2", 2019, "ayrDefterKilitTarihi", QVariant()},
    };
    for (const auto &d : durumlar) {
        const QVariant v = FirmaAyariOku(d.Firma, d.Yil, d.Kod);
        EXPECT_EQ(v, d.Beklenen) << d.Firma << " " << d.Yil << " " << d.Kod;
        EXPECT_EQ(v.isNull(), d.Beklenen.isNull()) << d.Firma << " " << d.Yil << " " << d.Kod;
    }
    // the current firm's reader is the same one
    EXPECT_EQ(AyarOku(atFirma, "ayrMuhasebeFisBolme"), QVariant(1));
    // Switching the firm turns the answer of the same call from the default 1 into 7, so a value
    // read for the earlier firm must not be reused.
    FirmaSec("F2", 2019);
    EXPECT_EQ(AyarOku(atFirma, "ayrMuhasebeFisBolme"), QVariant("7"));
}

} // namespace
