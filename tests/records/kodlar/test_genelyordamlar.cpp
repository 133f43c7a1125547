#include "common/Cevirmeler_Tarih.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/Servisler.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(GenelYordamlar, OneLineAddress)
{
    struct Durum
    {
        QString mahalle, cadde, kapi, daire, posta, ilce, il;
        QString beklenen;
    } durumlar[] = {
        {"Yeni Mahallesi", "Atatürk Cd", "12", "3", "06000", "Çankaya", "Ankara",
         "Yeni MH. Atatürk Cd. No:12/3 06000 Çankaya/Ankara"},
        {"Yeni", "Atatürk Bulvarı", "", "", "", "", "", "Yeni MAH. Atatürk Bulvarı"},
        {"Kale mah.", "Gül s 4", "", "7", "", "", "Sinop", "Kale M. Gül S. 4 No:7 Sinop"},
        {"Mahalle", "Okul sk no", "5", "", "", "Merkez", "", "Mahalle MH. Okul SK. no No:5 Merkez"},
        {"", "  Deniz Cd  ", "", "", "", "", "", "Deniz Cd."},
        {"", "", "", "", "34000", "", "", "34000"},
    };
    for (const Durum &d : durumlar) {
        QString adres = "eski";
        AdresKisaltmalariniDuzenle(d.mahalle, d.cadde, d.kapi, adres, d.posta, "TÜRKİYE", d.il, d.ilce, d.daire);
        EXPECT_EQ(adres, d.beklenen) << d.beklenen.toStdString();
    }
}

TEST(GenelYordamlar, SmallCodeTables)
{
    EXPECT_EQ(MuhasebeFisTuruAdi(3), "Açılış");
    EXPECT_EQ(MuhasebeFisTuruAdi(5), "Tanımsız");
    EXPECT_EQ(IsletmeFisTuruAdi(1), "Gelir");
    EXPECT_EQ(IsletmeFisTuruAdi(-1), "Tanımsız");

    struct Odeme
    {
        QStringList kodlar;
        QString beklenen;
    } odemeler[] = {
        {{"100", "100.01", "102"}, "NAKİT,NAKİT,BANKA"},
        {{"600 01", "101 01", "320", "321 05"}, "ÇEK,SENET"},
        {{"108", "127", "300", "309", "121", "103"}, "KREDİ,KREDİ,KREDİ,KREDİ,SENET,ÇEK"},
        {{}, ""},
    };
    for (const Odeme &o : odemeler)
        EXPECT_EQ(OdemeSekilleriniBul(o.kodlar), o.beklenen) << o.kodlar.join(' ').toStdString();

    struct Doviz
    {
        int numara;
        QString kod;
    } dovizler[] = {{0, "TL"}, {1, "USD"}, {4, "EUR"}, {19, "PKR"}, {20, "TL"}, {25, "TL"}, {-1, "TL"}};
    for (const Doviz &d : dovizler)
        EXPECT_EQ(DovizKoduAdi(d.numara), d.kod) << d.numara;
    EXPECT_EQ(DovizNumarasiBul("USD"), 1);
    EXPECT_EQ(DovizNumarasiBul("PKR"), 19);
    EXPECT_EQ(DovizNumarasiBul("usd"), 0);
    EXPECT_EQ(DovizNumarasiBul("XYZ"), 0);

    const TResimliKomboOgeleri sayili = DovizOgeleri(true, false);
    ASSERT_EQ(sayili.Ogeler.size(), 21);
    EXPECT_EQ(sayili.Ogeler.at(0), (TResimliKomboOgesi{-1, "Tanımsız", -1}));
    EXPECT_EQ(sayili.Ogeler.at(5), (TResimliKomboOgesi{4, "EUR", 4}));
    const TResimliKomboOgeleri kodlu = DovizOgeleri(false, true);
    ASSERT_EQ(kodlu.Ogeler.size(), 20);
    EXPECT_EQ(kodlu.Ogeler.at(1), (TResimliKomboOgesi{QString("USD"), "USD", 1}));

    const TResimliKomboOgeleri aylar = DonemOgeleri(false);
    ASSERT_EQ(aylar.Ogeler.size(), 12);
    EXPECT_EQ(aylar.Ogeler.at(1), (TResimliKomboOgesi{2, "ŞUBAT", -1}));
    const TResimliKomboOgeleri ceyrekler = DonemOgeleri(true);
    ASSERT_EQ(ceyrekler.Ogeler.size(), 4);
    EXPECT_EQ(ceyrekler.Ogeler.at(3), (TResimliKomboOgesi{10, "EKİM-ARALIK", -1}));

    EXPECT_EQ(SifirsaBirTutar(Currency()), Currency::Tamsayi(1));
    EXPECT_EQ(SifirsaBirTutar(Currency::Ondalikli(-2.5)), Currency::Ondalikli(-2.5));
}

TEST(GenelYordamlar, PeriodDatesOfTheWorkingYear)
{
    const int eskiYil = Firma.Yil;
    Firma.Yil = 2024;
    struct Durum
    {
        int tur, donem;
        QDate bas, bit;
    } durumlar[] = {
        {0, 1, {2024, 2, 1}, {2024, 2, 29}}, {0, 11, {2024, 12, 1}, {2024, 12, 31}},
        {1, 2, {2024, 7, 1}, {2024, 9, 30}}, {1, 0, {2024, 1, 1}, {2024, 3, 31}},
        {1, 4, SifirTarih(), SifirTarih()},  {0, 12, SifirTarih(), SifirTarih()},
        {2, 0, SifirTarih(), SifirTarih()},  {-1, 0, SifirTarih(), SifirTarih()},
    };
    for (const Durum &d : durumlar) {
        QDate bas, bit;
        DonemTarihleriAl(d.tur, d.donem, bas, bit);
        EXPECT_EQ(bas, d.bas) << d.tur << "/" << d.donem;
        EXPECT_EQ(bit, d.bit) << d.tur << "/" << d.donem;
    }
    Firma.Yil = eskiYil;
}

TEST(GenelYordamlar, StampTaxesOfAYear)
{
    KodlarServisleri().DamgaVergisiKancasi = {};
    EXPECT_EQ(BeyannameDamgaVergileriAl(2024).Tutar("GELIR"), Currency());
    KodlarServisleri().DamgaVergisiKancasi = [] {
        return QList<TDamgaVergisiSatiri>{{2023, "GELIR", Currency::Ondalikli(100)},
                                          {2024, "GELIR", Currency::Ondalikli(250.5)},
                                          {2024, "KURUMLAR_EK_IHO", Currency::Ondalikli(9)},
                                          {2024, "BILINMEYEN", Currency::Ondalikli(1)}};
    };
    const TBeyannameDamgaVergileri d = BeyannameDamgaVergileriAl(2024);
    EXPECT_EQ(d.Tutar("GELIR"), Currency::Ondalikli(250.5));
    EXPECT_EQ(d.Tutarlar.back(), Currency::Ondalikli(9));
    EXPECT_EQ(d.Tutar("GMSI"), Currency());
    EXPECT_EQ(d.Tutar("BILINMEYEN"), Currency());
    KodlarServisleri().DamgaVergisiKancasi = {};
}

TEST(GenelYordamlar, IntegrationKey)
{
    const QDate t(2024, 3, 5);
    const QString k = EntegreKoduOlustur(42, "Kira", "600 01", t);
    EXPECT_EQ(k.size(), 32);
    // the key text: number, date, description right-aligned in 20, account code
    const QByteArray metin = "0000000042"
                             "05032024"
                             "                Kira"
                             "600 01";
    EXPECT_EQ(k, QString::fromLatin1(QCryptographicHash::hash(metin, QCryptographicHash::Md5).toHex()));
    struct Ayni
    {
        QString aciklama, hesap;
    } ayni[] = {{"  Kira ", "600 01X"}, {"Kira", "600 01x"}, {"Kira", "600 01-"}, {"Kira", "600 01-X"}};
    for (const Ayni &a : ayni)
        EXPECT_EQ(EntegreKoduOlustur(42, a.aciklama, a.hesap, t), k) << a.hesap.toStdString();
    EXPECT_NE(EntegreKoduOlustur(43, "Kira", "600 01", t), k);
    EXPECT_NE(EntegreKoduOlustur(42, "Kira", "600 01", t.addDays(1)), k);
    // a long description keeps its last 20 characters; Turkish letters go in as Windows-1254 bytes
    const QString uzun = "Önceki dönem ödenen şirket kirası";
    QStringEncoder ansi("windows-1254");
    const QByteArray uzunMetin = "0000000042"
                                 "05032024" +
                                 QByteArray(ansi(uzun.right(20))) + "600 01";
    EXPECT_EQ(EntegreKoduOlustur(42, uzun, "600 01", t),
              QString::fromLatin1(QCryptographicHash::hash(uzunMetin, QCryptographicHash::Md5).toHex()));
}

TEST(GenelYordamlar, TextAndFileHelpers)
{
    EXPECT_EQ(GirintiEkle("a b c"), QString(14, ' ') + "a b c");
    EXPECT_EQ(GirintiEkle("abc"), "abc");

    struct Ayir
    {
        QString metin, birinci, ikinci;
    } ayirmalar[] = {{" A : B ", "A", "B"}, {"A:B:C", "A", "B"}, {"A", "A", ""}, {"", "", ""}, {":x", "x", ""}};
    for (const Ayir &a : ayirmalar) {
        QString b = "?", i = "?";
        IkiNoktaIleAyir(a.metin, b, i);
        EXPECT_EQ(b, a.birinci) << a.metin.toStdString();
        EXPECT_EQ(i, a.ikinci) << a.metin.toStdString();
    }

    struct Gecerli
    {
        QString metin;
        bool sonuc;
    } gecerliler[] = {
        {"", true},    {"ÇÖÜĞİŞ AZ 09 @", true}, {"a", false}, {"ı", false}, {"A.B", false}, {"I", true}, {"Â", false},
        {"A-B", false}};
    for (const Gecerli &g : gecerliler)
        EXPECT_EQ(GecerliKarakterlerMi(g.metin), g.sonuc) << g.metin.toStdString();

    QTemporaryDir klasor;
    for (const char *ad : {"a.tmp", "B.TMP", "c.txt"}) {
        QFile f(klasor.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QDir(klasor.path()).mkdir("alt.tmp");
    KlasordekiDosyalariSil(klasor.path(), "*.tmp");
    EXPECT_EQ(QDir(klasor.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name),
              QStringList({"alt.tmp", "c.txt"}));
}

// One folder for each database, firm and year: a database is known by its file wherever it is named from (a link,
// a relative path, the same path again after a restart), and another file is another database even when it is a
// copy holding the same firms and years.
TEST(GenelYordamlar, VoucherRecoveryFolderIsCreatedForTheDatabaseFirmAndYear)
{
    QStandardPaths::setTestModeEnabled(true);
    const QString kod = Firma.GercekKod;
    const int yil = Firma.Yil;
    TVeriTAsarimi *const oncekiTasarim = VarsayilanVeriTasarimi;
    QTemporaryDir veri;
    ASSERT_TRUE(QDir(veri.path()).mkpath("bir") && QDir(veri.path()).mkpath("iki"));
    for (const char *ad : {"bir/DATA.FDB", "iki/DATA.FDB"}) {
        QFile f(veri.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(veri.filePath("bir"), veri.filePath("bag")));
    TVeritabani vt;
    TVeriTAsarimi tasarim;
    tasarim.DefaultDatabase = &vt;
    VarsayilanVeriTasarimi = &tasarim;
    Firma.GercekKod = "F/9";
    Firma.Yil = 2024;
    const auto klasoru = [&vt](const QString &veritabani) {
        vt.DatabaseName = veritabani;
        return FisKurtarmaKlasoru();
    };

    const QString bir = klasoru(veri.filePath("bir/DATA.FDB"));
    EXPECT_TRUE(bir.contains("/FisKurtar/")) << bir.toStdString();
    EXPECT_TRUE(bir.endsWith("/2024/F_9/")) << bir.toStdString();
    EXPECT_TRUE(QDir(bir).exists());
    EXPECT_EQ(klasoru(veri.filePath("bag/DATA.FDB")), bir);
    EXPECT_EQ(klasoru(veri.filePath("iki/../bir/DATA.FDB")), bir);
    const QString iki = klasoru(veri.filePath("iki/DATA.FDB"));
    EXPECT_NE(iki, bir);
    EXPECT_TRUE(iki.endsWith("/2024/F_9/")) << iki.toStdString();
    // a server's database by its address (a name is looked up): another server is another database
    const QString sunucu = klasoru("192.0.2.1/3050:/veri/DATA.FDB");
    EXPECT_NE(sunucu, bir);
    EXPECT_NE(klasoru("192.0.2.2/3050:/veri/DATA.FDB"), sunucu);
    EXPECT_EQ(klasoru("192.0.2.1/3050:/veri/DATA.FDB"), sunucu);
    Firma.Yil = 2025;
    EXPECT_TRUE(klasoru(veri.filePath("bir/DATA.FDB")).endsWith("/2025/F_9/"));

    for (const QString &k : {bir, iki, sunucu})
        QDir(k).removeRecursively();
    VarsayilanVeriTasarimi = oncekiTasarim;
    Firma.GercekKod = kod;
    Firma.Yil = yil;
    QStandardPaths::setTestModeEnabled(false);
}

} // namespace
