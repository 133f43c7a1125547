// The check of the book class to be certified, without the program: the thresholds table by year from the shipped
// file and the user's, the limits a year's figures pass, and the firms of a year on the real schema.
#include "common/ProgramKlasorleri.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/DefterSinifi.h"
#include "tests/opbook/IsletmeYili.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace isletme_yili;

namespace {

// Limits of the tests' own making (not those of any year's communiqué).
const TGecisHaddi kHaddi{2024, tl(1900000), tl(2600000), tl(1000000), tl(1900000)};

void yaz(const QString &yol, const QByteArray &icerik)
{
    QDir().mkpath(QFileInfo(yol).absolutePath());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// A program folder and a settings folder of the test's own.
class GecisHadleriDosyalari : public ::testing::Test
{
protected:
    QTemporaryDir program, ayarlar;
    QString eskiProgram = ProgramVeriKlasoru();
    QByteArray eskiAyar = qgetenv("XDG_CONFIG_HOME");
    bool eskiTestKipi = QStandardPaths::isTestModeEnabled();

    void SetUp() override
    {
        ProgramVeriKlasoruAta(program.path());
        qputenv("XDG_CONFIG_HOME", ayarlar.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(false);
    }
    void TearDown() override
    {
        ProgramVeriKlasoruAta(eskiProgram);
        qputenv("XDG_CONFIG_HOME", eskiAyar);
        QStandardPaths::setTestModeEnabled(eskiTestKipi);
    }
};

} // namespace

TEST(GecisHadleri, ALimitIsPassedOnlyAboveItAndTheMixedLimitOnlyWithBothKindsOfBusiness)
{
    const struct
    {
        double Alis, Satis, Hasilat;
        int Asilan;
    } durumlar[] = {
        {1900000, 0, 0, 0},           // equal to the purchase limit
        {1900000.01, 0, 0, gnAlis},   // a kuruş above it
        {0, 2600001, 0, gnSatis},     // sales alone, above their limit
        {0, 2000000, 0, 0},           // sales alone above the mixed limit: not mixed business
        {0, 0, 1000001, gnHasilat},   // income alone
        {0, 400000, 300000, 0},       // 5 x 300.000 + 400.000 = 1.900.000, equal
        {0, 500000, 300000, gnKarma}, // 2.000.000 above the mixed limit
        {2000000, 2700000, 1100000, gnAlis | gnSatis | gnHasilat | gnKarma},
    };
    for (const auto &d : durumlar) {
        TDefterSinifiSatiri s;
        s.Alis = tl(d.Alis);
        s.Satis = tl(d.Satis);
        s.Hasilat = tl(d.Hasilat);
        GecisHadleriniUygula(kHaddi, s);
        EXPECT_EQ(s.Asilan, d.Asilan) << d.Alis << " " << d.Satis << " " << d.Hasilat;
        EXPECT_EQ(s.BilancoEsasi(), d.Asilan != 0);
    }
    TDefterSinifiSatiri s;
    s.Asilan = gnAlis | gnKarma;
    EXPECT_EQ(DefterSinifiMetni(s), u"Bilanço Esası (Alış, Karma)"_s);
    EXPECT_EQ(DefterSinifiMetni(TDefterSinifiSatiri{}), u"İşletme Esası"_s);
}

// The user's years replace the shipped year and extend the table; saving writes only what differs from the
// shipped table, so a later shipped year is not hidden by a stale copy.
TEST_F(GecisHadleriDosyalari, TheUsersYearsReplaceAndExtendTheShippedOnes)
{
    yaz(ProgramGecisHadleriDosyasi(), "# not\n2023\t100\t200\t50\t100\n2024\t150\t250\t60\t150\n");
    yaz(KullaniciGecisHadleriDosyasi(), "2024\t160.5\t260\t70\t160\n");
    QList<TGecisHaddi> h;
    QString hata;
    ASSERT_TRUE(GecisHadleriniOku(h, &hata)) << hata.toStdString();
    ASSERT_EQ(h.size(), 2);
    EXPECT_EQ(h[0], (TGecisHaddi{2023, tl(100), tl(200), tl(50), tl(100)}));
    EXPECT_EQ(h[1], (TGecisHaddi{2024, tl(160.5), tl(260), tl(70), tl(160)}));

    h << TGecisHaddi{2025, tl(300), tl(400), tl(90), tl(300)};
    ASSERT_TRUE(GecisHadleriniKaydet(h, &hata)) << hata.toStdString();
    QList<TGecisHaddi> kullanici;
    ASSERT_TRUE(GecisHadleriDosyasiniOku(KullaniciGecisHadleriDosyasi(), kullanici, &hata));
    ASSERT_EQ(kullanici.size(), 2); // 2023 is the shipped one
    EXPECT_EQ(kullanici[0].Yil, 2024);
    EXPECT_EQ(kullanici[1].Yil, 2025);
    QList<TGecisHaddi> tekrar;
    ASSERT_TRUE(GecisHadleriniOku(tekrar, &hata));
    EXPECT_EQ(tekrar, h);
    EXPECT_EQ(YilinGecisHaddi(tekrar, 2025)->Hasilat, tl(90));
    EXPECT_EQ(YilinGecisHaddi(tekrar, 2026), nullptr);

    // the same year twice is refused and the file kept
    QList<TGecisHaddi> cift = h;
    cift << TGecisHaddi{2025, tl(1), tl(1), tl(1), tl(1)};
    EXPECT_FALSE(GecisHadleriniKaydet(cift, &hata));
    EXPECT_EQ(hata, u"2025 yılı birden fazla satırda tanımlanmış."_s);
    ASSERT_TRUE(GecisHadleriniOku(tekrar, &hata));
    EXPECT_EQ(tekrar, h);
}

TEST_F(GecisHadleriDosyalari, ABrokenLineNamesItsFileAndLineAndGivesNoTable)
{
    const char *const bozuklar[] = {"2024\t100\t200\t50\n", "yirmi\t100\t200\t50\t100\n",
                                    "2024\t1.000,5\t200\t50\t100\n", "2024\t-100\t200\t50\t100\n",
                                    "2024\t100\t200\t50\t0.12345\n"};
    for (const char *b : bozuklar) {
        yaz(KullaniciGecisHadleriDosyasi(), QByteArray("2023\t1\t2\t3\t4\n") + b);
        QList<TGecisHaddi> h;
        QString hata;
        EXPECT_FALSE(GecisHadleriniOku(h, &hata)) << b;
        EXPECT_TRUE(h.isEmpty());
        EXPECT_TRUE(hata.contains(u"2. satırı okunamadı"_s)) << hata.toStdString();
    }
    QFile::remove(KullaniciGecisHadleriDosyasi());
    QList<TGecisHaddi> h;
    EXPECT_TRUE(GecisHadleriniOku(h, nullptr));
    EXPECT_TRUE(h.isEmpty());
}

namespace {

class DefterSinifiKontrol : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"D1"_s, 2024);
        const struct
        {
            const char *Firma;
            int Muhasebe, Isletme;
        } firmalar[] = {{"D1", 0, 1}, {"D2", 0, 1}, {"D3", 1, 0}};
        for (const auto &f : firmalar)
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                     "VALUES (2024, '%1', 'FİRMA %1', %2, %3)"_s.arg(QString::fromLatin1(f.Firma))
                         .arg(f.Muhasebe)
                         .arg(f.Isletme));
        for (const char *firma : {"D1", "D2"})
            for (const auto &[kod, grup] : {std::pair{"153", ihgMALGRUBU},
                                            {"153 01", ihgAlis},
                                            {"153 02", ihgSatis},
                                            {"153 04", ihgAlisIade},
                                            {"2", ihgGELIRGRUBU},
                                            {"2 01", ihgGelir}})
                Calistir(
                    u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                    "VALUES (2024, '%1', '%2', 'HESAP', %3)"_s.arg(QString::fromLatin1(firma), QString::fromLatin1(kod))
                        .arg(int(grup)));
        // D1 buys 2.000.000 and sends 200.000 back (net 1.800.000, under the limit) and sells 300.000 beside
        // 350.000 of fees: 5 x 350.000 + 300.000 passes the mixed limit. D2 only earns 1.200.000 of fees.
        const TFis d1[] = {{eftGider, QDate(2024, 2, 1), {{"153 01", 2000000, 0, 0, 0, 0, "A"}}},
                           {eftGelir, QDate(2024, 3, 1), {{"153 04", 200000, 0, 0, 0, 0, "I"}}},
                           {eftGelir, QDate(2024, 4, 1), {{"153 02", 300000, 0, 0, 0, 0, "S"}}},
                           {eftGelir, QDate(2024, 5, 1), {{"2 01", 350000, 0, 0, 0, 0, "M"}}}};
        IsletmeFisleriniYaz(u"D1"_s, 2024, d1);
        const TFis d2[] = {{eftGelir, QDate(2024, 6, 1), {{"2 01", 1200000, 0, 0, 0, 0, "M"}}}};
        IsletmeFisleriniYaz(u"D2"_s, 2024, d2);
        IsletmeHesapPlaniniBosalt();
    }
};

} // namespace

TEST_F(DefterSinifiKontrol, EveryOperatingBookFirmOfTheYearGetsItsNetFiguresAndClass)
{
    QList<TDefterSinifiSatiri> s;
    QString hata;
    ASSERT_TRUE(DefterSinifiKontrolu(2024, kHaddi, s, &hata)) << hata.toStdString();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].FirmaKodu, u"D1"_s);
    EXPECT_EQ(s[0].Unvan, u"FİRMA D1"_s);
    EXPECT_EQ(s[0].Alis, tl(1800000));
    EXPECT_EQ(s[0].Satis, tl(300000));
    EXPECT_EQ(s[0].Hasilat, tl(350000));
    EXPECT_EQ(s[0].Asilan, int(gnKarma));
    EXPECT_EQ(s[1].FirmaKodu, u"D2"_s);
    EXPECT_EQ(s[1].Hasilat, tl(1200000));
    EXPECT_EQ(s[1].Asilan, int(gnHasilat));

    // a year without firms gives an empty list
    ASSERT_TRUE(DefterSinifiKontrolu(2023, kHaddi, s, &hata));
    EXPECT_TRUE(s.isEmpty());
}

// The shipped table: it reads, every line of figures names its source after them, and every year from 2017 to 2026
// has either its line or a note of why it has none.
TEST(GecisHadleri, TheShippedTableNamesTheSourceOfEveryYearsFigures)
{
    const QString yol = ProgramGecisHadleriDosyasi();
    ASSERT_TRUE(QFile::exists(yol)) << yol.toStdString();
    QList<TGecisHaddi> h;
    QString hata;
    ASSERT_TRUE(GecisHadleriDosyasiniOku(yol, h, &hata)) << hata.toStdString();
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList satirlar = QString::fromUtf8(f.readAll()).split(u'\n');
    for (int yil = 2017; yil <= 2026; ++yil) {
        SCOPED_TRACE(yil);
        const QString y = QString::number(yil);
        const bool satirli = std::any_of(satirlar.begin(), satirlar.end(), [&](const QString &s) {
            const QStringList p = s.split(u'\t');
            return p.value(0) == y && p.size() == 6 && !p[5].trimmed().isEmpty();
        });
        const bool notlu = satirlar.contains(QRegularExpression(u"^# "_s + y + u": \\S.*"_s));
        EXPECT_NE(satirli, notlu);
        EXPECT_EQ(YilinGecisHaddi(h, yil) != nullptr, satirli);
    }
}

namespace {

// One firm keeping the operating book in two years with the same figures: net purchases 1.800.000 and fees
// 900.000, both years.
class IkiYilinHadleri : public TamVeritabaniTesti
{
protected:
    QTemporaryDir klasor;
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"K1"_s, 2024);
        for (const int yil : {2023, 2024}) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                     "VALUES (%1, 'K1', 'FİRMA K1', 0, 1)"_s.arg(yil));
            for (const auto &[kod, grup] : {std::pair{"153", ihgMALGRUBU},
                                            {"153 01", ihgAlis},
                                            {"2", ihgGELIRGRUBU},
                                            {"2 01", ihgGelir}})
                Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                         "VALUES (%1, 'K1', '%2', 'HESAP', %3)"_s.arg(yil)
                             .arg(QString::fromLatin1(kod))
                             .arg(int(grup)));
            const TFis fisler[] = {{eftGider, QDate(yil, 2, 1), {{"153 01", 1800000, 0, 0, 0, 0, "A"}}},
                                   {eftGelir, QDate(yil, 5, 1), {{"2 01", 900000, 0, 0, 0, 0, "M"}}}};
            IsletmeFisleriniYaz(u"K1"_s, yil, fisler);
        }
        IsletmeHesapPlaniniBosalt();
    }
};

} // namespace

// The check reads the year's limits from the table: at 2023's limits the firm stays on the operating book (a
// figure equal to its limit does not pass it); 2024's purchase limit a kuruş lower moves it to the balance sheet.
TEST_F(IkiYilinHadleri, TheCheckClassesAFirmAtTheLimitsItReadsForEachYear)
{
    // limits of the test's own making, in the shipped file's form
    const QString yol = klasor.filePath(u"DefterSinifiHadleri.txt"_s);
    yaz(yol, "# deneme\n"
             "2023\t1800000\t2600000\t900000\t5000000\tdeneme kaynağı\n"
             "2024\t1799999.99\t2600000\t900000.01\t5000000\tdeneme kaynağı\n");
    QList<TGecisHaddi> hadler;
    QString hata;
    ASSERT_TRUE(GecisHadleriDosyasiniOku(yol, hadler, &hata)) << hata.toStdString();
    const struct
    {
        int yil, asilan;
        const char *sinif;
    } durumlar[] = {{2023, 0, "İşletme Esası"}, {2024, int(gnAlis), "Bilanço Esası (Alış)"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yil);
        const TGecisHaddi *h = YilinGecisHaddi(hadler, d.yil);
        ASSERT_NE(h, nullptr);
        QList<TDefterSinifiSatiri> s;
        ASSERT_TRUE(DefterSinifiKontrolu(d.yil, *h, s, &hata)) << hata.toStdString();
        ASSERT_EQ(s.size(), 1);
        EXPECT_EQ(s[0].Alis, tl(1800000));
        EXPECT_EQ(s[0].Hasilat, tl(900000));
        EXPECT_EQ(s[0].Asilan, d.asilan);
        EXPECT_EQ(DefterSinifiMetni(s[0]), QString::fromUtf8(d.sinif));
    }
    // a source column left blank is a broken line
    yaz(yol, "2023\t1\t2\t3\t4\t \n");
    EXPECT_FALSE(GecisHadleriDosyasiniOku(yol, hadler, &hata));
    EXPECT_TRUE(hata.contains(u"1. satırı okunamadı"_s)) << hata.toStdString();
}
