// The authority's kit fetched from its address over TLS from a local stand-in whose certificate the test trusts,
// and every way the fetch may fail, each leaving the data folder as it was.
#include "authority/BeyanKitiIndirme.h"
#include "common/ag/HttpIstemcisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/KlasorDurumu.h"

#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

// A small kit of the test's own as the authority packs it: one schema, its code list and the valid-declarations
// list, in a folder of the zip.
QByteArray kitZipi(const QString &klasor)
{
    const QList<std::pair<const char *, QByteArray>> girdiler = {
        {"eBeyanname/XSD/KDV1_30.xsd", "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/"
                                       "XMLSchema\"><xs:element name=\"beyanname\" type=\"xs:string\"/></xs:schema>\n"},
        {"eBeyanname/kodlar/KDV1_30_Kodlar.xml", "<kodlar><liste><kod>1</kod></liste></kodlar>"},
        {"eBeyanname/gecerliBeyannameler.xml",
         "<?xml version=\"1.0\"?>\n<beyannameler><beyanname><kod>KDV1</kod><versiyon>30</versiyon><yayimTarihi>"
         "01.01.2026</yayimTarihi></beyanname></beyannameler>\n"}};
    const QString yol = klasor + u"/kit.zip"_s;
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    if (!z)
        return {};
    for (const auto &[ad, veri] : girdiler)
        zip_file_add(z, ad, zip_source_buffer(z, veri.constData(), zip_uint64_t(veri.size()), 0), ZIP_FL_ENC_UTF_8);
    if (zip_close(z) != 0)
        return {};
    return DosyaBaytlari(yol);
}

class BeyanKitiIndirme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fEski = QSslConfiguration::defaultConfiguration();
        QSslConfiguration c = fEski;
        c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
        QSslConfiguration::setDefaultConfiguration(c);
        ASSERT_TRUE(
            fSunucu.TlsIleBaslat(TGibTestSunucusu::TestSunucuSertifikasi(), TGibTestSunucusu::TestSunucuAnahtari()));
        fZip = kitZipi(fKlasor.path());
        ASSERT_FALSE(fZip.isEmpty());
        fSunucu.Ekle("GET", "/ebeyanname/kit.zip", TTestYaniti::Metin(200, fZip, "application/zip"));
        fVeri = fKlasor.path() + u"/veri"_s;
        // an earlier kit's list, which a failed fetch must leave in place
        ASSERT_TRUE(DosyaYaz(fVeri + u"/ebyn/gecerliBeyannameler_2025.xml"_s,
                             "<beyannameler><beyanname><kod>KDV1</kod><versiyon>27</versiyon><yayimTarihi>01.01.2018"
                             "</yayimTarihi></beyanname></beyannameler>"));
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(fEski); }

    TKitSonucu indir(const QString &adres, const TKitSinirlari &sinirlar = {})
    {
        THttpIstemcisi istemci;
        istemci.ZamanAsimlari.Toplam = 20000;
        return BeyanKitiniIndir(QUrl(adres), fVeri, istemci, sinirlar);
    }

    QSslConfiguration fEski;
    QTemporaryDir fKlasor;
    TTestSunucu fSunucu;
    QByteArray fZip;
    QString fVeri;
};

} // namespace

TEST_F(BeyanKitiIndirme, TheKitAtItsHttpsAddressIsTakenIntoTheDataFolder)
{
    const TKitSonucu s = indir(fSunucu.Adres(u"/ebeyanname/kit.zip"_s));
    ASSERT_TRUE(s.Alindi) << s.Hata.toStdString();
    EXPECT_TRUE(QFile::exists(fVeri + u"/XSD/KDV1_30.xsd"_s));
    EXPECT_TRUE(QFile::exists(fVeri + u"/ebyn/KDV1_30_Kodlar.xml"_s));
    EXPECT_TRUE(QFile::exists(fVeri + u"/ebyn/gecerliBeyannameler.xml"_s));
    // the new list replaced the earlier one, which went into the backup
    EXPECT_FALSE(QFile::exists(fVeri + u"/ebyn/gecerliBeyannameler_2025.xml"_s));
    EXPECT_FALSE(s.YedekKlasoru.isEmpty());
    ASSERT_EQ(fSunucu.Istekler.size(), 1);
}

// Each failure names its cause, sends nothing it need not, and changes no file of the data folder.
TEST_F(BeyanKitiIndirme, AFetchThatCannotBeTrustedOrDoesNotComeWholeChangesNothing)
{
    TGibTestSunucusu yabanci;
    ASSERT_TRUE(yabanci.GuvenilmeyenTlsIleBaslat());
    fSunucu.Ekle("GET", "/bozuk.zip", TTestYaniti::Metin(200, "<html>bakım</html>", "text/html"));
    fSunucu.Ekle("GET", "/yarim.zip", [this](const TTestIstegi &) {
        TTestYaniti y = TTestYaniti::Metin(200, fZip, "application/zip");
        y.GovdeSiniri = int(fZip.size() / 2);
        return y;
    });
    fSunucu.Ekle("GET", "/buyuk.zip", [](const TTestIstegi &) {
        TTestYaniti y;
        y.UretilenGovde = qint64(4) << 20;
        return y;
    });
    TKitSinirlari kucuk;
    kucuk.ToplamBoy = qint64(1) << 20;
    const QString http = fSunucu.Adres(u"/ebeyanname/kit.zip"_s).replace(u"https://"_s, u"http://"_s);
    const struct
    {
        const char *Ad;
        QString Adres;
        TKitSinirlari Sinirlar;
        QString Neden;
    } durumlar[] = {
        {"no address", QString(), {}, u"internet adresi verilmemiş"_s},
        {"plain http", http, {}, u"https ile başlayan bir internet adresi değil"_s},
        {"not found", fSunucu.Adres(u"/yok.zip"_s), {}, u"Beyanname kiti indirilemedi:"_s},
        {"untrusted certificate", yabanci.Adres(), {}, u"Beyanname kiti indirilemedi:"_s},
        {"a page, not a zip", fSunucu.Adres(u"/bozuk.zip"_s), {}, u"Kit alınmadı"_s},
        {"cut off", fSunucu.Adres(u"/yarim.zip"_s), {}, u"Beyanname kiti indirilemedi:"_s},
        {"past the bound", fSunucu.Adres(u"/buyuk.zip"_s), kucuk, u"Beyanname kiti indirilemedi:"_s},
    };
    const QMap<QString, QByteArray> once = KlasorDurumu(fVeri);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        const int istekler = int(fSunucu.Istekler.size());
        const TKitSonucu s = indir(d.Adres, d.Sinirlar);
        EXPECT_FALSE(s.Alindi);
        EXPECT_TRUE(s.Hata.contains(d.Neden)) << s.Hata.toStdString();
        EXPECT_TRUE(s.Hata.endsWith(u"Kit alınmadı; veri klasöründe hiçbir dosya değişmedi."_s))
            << s.Hata.toStdString();
        EXPECT_EQ(KlasorDurumu(fVeri), once);
        if (d.Adres.isEmpty() || d.Adres.startsWith(u"http:"_s)) {
            EXPECT_EQ(fSunucu.Istekler.size(), istekler) << "nothing is asked of an address refused before";
        }
    }
}
