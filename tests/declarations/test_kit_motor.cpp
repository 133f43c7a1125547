// The authority's e-declaration kit taken into a data folder: a kit made from the authority's published files goes
// into a fresh folder and into one holding older files (kept in the backup), and every kind of kit that must be
// refused is refused naming its file, the data folder left byte for byte as it was.
#include "declarations/BeyanKiti.h"
#include "tests/support/KlasorDurumu.h"
#include "tests/support/PaylasilanDosya.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <zip.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

struct TGirdi
{
    QString Ad;
    QByteArray Veri;
    bool Baglanti = false;
};
using TKit = QList<TGirdi>;

const char *const kYetkiliDosyalar[] = {"EBYN.xsd", "MUHSGK_21.xsd", "MUHSGK_21_Kodlar.xml", "MUHSGK2_12.xsd",
                                        "MUHSGK2_12_Kodlar.xml"};

QByteArray oku(const QString &yol)
{
    return DosyaBaytlari(yol);
}

void yaz(const QString &yol, const QByteArray &veri)
{
    ASSERT_TRUE(DosyaYaz(yol, veri)) << yol.toStdString();
}

QByteArray liste(const QByteArray &kayitlar)
{
    return "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\r\n<beyannameler>\r\n" + kayitlar + "</beyannameler>\r\n";
}

const QByteArray kListe = liste("<beyanname><kod>KDV1</kod><versiyon>27</versiyon><yayimTarihi>01.01.2018"
                                "</yayimTarihi></beyanname>\r\n<beyanname><kod>MUHSGK</kod><versiyon>21</versiyon>"
                                "<yayimTarihi>02.10.2026</yayimTarihi></beyanname>\r\n");

// The authority's files as its kit lays them out, with the valid-declarations list and a file the kit carries
// beside them.
TKit yetkiliKit()
{
    TKit kit;
    for (const char *ad : kYetkiliDosyalar) {
        const QString a = QString::fromLatin1(ad);
        kit << TGirdi{(a.endsWith(u".xsd"_s) ? u"eBeyanname/XSD/"_s : u"eBeyanname/kodlar/"_s) + a,
                      oku(PaylasilanDosya(u"authority/"_s + a))};
    }
    kit << TGirdi{u"eBeyanname/gecerliBeyannameler.xml"_s, kListe} << TGirdi{u"eBeyanname/OKUBENI.txt"_s, "kit"};
    return kit;
}

// A small kit of the test's own: one schema, one code list.
const QByteArray kKucukSema = "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                              "<xs:element name=\"beyanname\" type=\"xs:string\"/></xs:schema>\n";
TKit kucukKit()
{
    return {{u"KDV1_30.xsd"_s, kKucukSema}, {u"KDV1_30_Kodlar.xml"_s, "<kodlar><liste><kod>1</kod></liste></kodlar>"}};
}

void zipYaz(const QString &yol, const TKit &kit)
{
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
    ASSERT_NE(z, nullptr);
    for (const TGirdi &g : kit) {
        // the source takes no copy: the bytes live in the kit until the archive is closed
        zip_source_t *k = zip_source_buffer(z, g.Veri.constData(), zip_uint64_t(g.Veri.size()), 0);
        const zip_int64_t i = zip_file_add(z, g.Ad.toUtf8().constData(), k, ZIP_FL_ENC_UTF_8);
        ASSERT_GE(i, 0) << g.Ad.toStdString() << zip_strerror(z);
        if (g.Baglanti)
            zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, (0120777u) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

void klasorYaz(const QString &kok, const TKit &kit)
{
    for (const TGirdi &g : kit) {
        const QString yol = QDir(kok).filePath(g.Ad);
        if (g.Baglanti) {
            QDir().mkpath(QFileInfo(yol).path());
            ASSERT_TRUE(QFile::link(QString::fromUtf8(g.Veri), yol));
        } else {
            yaz(yol, g.Veri);
        }
    }
}

QMap<QString, QByteArray> durum(const QString &kok)
{
    return KlasorDurumu(kok);
}

// A data folder that already holds files of an earlier kit and one of the program's own.
void eskiVeri(const QString &veri)
{
    yaz(veri + u"/XSD/MUHSGK_21.xsd"_s, "eski şema");
    yaz(veri + u"/ebyn/gecerliBeyannameler_2025.xml"_s, liste("<beyanname><kod>KDV1</kod><versiyon>26"
                                                              "</versiyon><yayimTarihi>01.01.2017</yayimTarihi>"
                                                              "</beyanname>"));
    yaz(veri + u"/ebyn/GELIRVERGISI_Kodlar.xml"_s, "<kodlar><x/></kodlar>");
}

#define YETKILI_DOSYALAR_GEREKIR()                                                                                     \
    for (const char *ad_ : kYetkiliDosyalar)                                                                           \
    PAYLASILAN_DOSYA_GEREKIR(u"authority/"_s + QString::fromLatin1(ad_))

} // namespace

TEST(BeyanKitiYetkili, TheAuthoritysKitGoesIntoAFreshDataFolder)
{
    YETKILI_DOSYALAR_GEREKIR();
    QTemporaryDir gecici;
    const QString zip = gecici.filePath(u"eBeyanname.zip"_s);
    zipYaz(zip, yetkiliKit());
    const QString veri = gecici.filePath(u"veri"_s);

    const TKitSonucu s = BeyanKitiniAl(zip, veri);
    ASSERT_TRUE(s.Alindi) << s.Hata.toStdString();
    EXPECT_TRUE(s.YedekKlasoru.isEmpty());
    const struct
    {
        const char *klasor, *ad;
        TKitDosyaTuru tur;
        const char *surum;
    } beklenen[] = {
        {"XSD", "EBYN.xsd", TKitDosyaTuru::Sema, ""},
        {"XSD", "MUHSGK2_12.xsd", TKitDosyaTuru::Sema, "12"},
        {"XSD", "MUHSGK_21.xsd", TKitDosyaTuru::Sema, "21"},
        {"ebyn", "gecerliBeyannameler.xml", TKitDosyaTuru::BeyannameListesi, "2 kayıt, son yayım 02.10.2026"},
        {"ebyn", "MUHSGK2_12_Kodlar.xml", TKitDosyaTuru::KodListesi, "12"},
        {"ebyn", "MUHSGK_21_Kodlar.xml", TKitDosyaTuru::KodListesi, "21"},
    };
    ASSERT_EQ(s.Dosyalar.size(), std::size(beklenen));
    for (size_t i = 0; i < std::size(beklenen); ++i) {
        const TKitDosyasi &d = s.Dosyalar.at(qsizetype(i));
        SCOPED_TRACE(beklenen[i].ad);
        EXPECT_EQ(d.Klasor, QString::fromLatin1(beklenen[i].klasor));
        EXPECT_EQ(d.Ad, QString::fromLatin1(beklenen[i].ad));
        EXPECT_EQ(d.Tur, beklenen[i].tur);
        EXPECT_EQ(d.Surum, QString::fromUtf8(beklenen[i].surum));
        EXPECT_FALSE(d.Degisti);
    }
    // byte for byte where the declarations read them, nothing else left behind
    QMap<QString, QByteArray> bekl{{u"XSD"_s, "<klasör>"}, {u"ebyn"_s, "<klasör>"}};
    for (const TGirdi &g : yetkiliKit())
        if (!g.Ad.endsWith(u".txt"_s))
            bekl.insert((g.Ad.endsWith(u".xsd"_s) ? u"XSD/"_s : u"ebyn/"_s) + g.Ad.section(u'/', -1), g.Veri);
    EXPECT_EQ(durum(veri), bekl);
}

TEST(BeyanKitiYetkili, ALaterKitKeepsWhatItReplacesInADatedBackup)
{
    YETKILI_DOSYALAR_GEREKIR();
    QTemporaryDir gecici;
    const QString veri = gecici.filePath(u"veri"_s);
    eskiVeri(veri);
    const QMap<QString, QByteArray> once = durum(veri);
    // the kit as a folder this time
    const QString kit = gecici.filePath(u"kit"_s);
    klasorYaz(kit, yetkiliKit());

    const TKitSonucu s = BeyanKitiniAl(kit, veri);
    ASSERT_TRUE(s.Alindi) << s.Hata.toStdString();
    for (const TKitDosyasi &d : s.Dosyalar)
        EXPECT_EQ(d.Degisti, d.Ad == u"MUHSGK_21.xsd"_s) << d.Ad.toStdString();
    EXPECT_EQ(oku(veri + u"/XSD/MUHSGK_21.xsd"_s), oku(PaylasilanDosya(u"authority/MUHSGK_21.xsd"_s)));
    EXPECT_EQ(oku(veri + u"/ebyn/gecerliBeyannameler.xml"_s), kListe);
    // the kit's list replaces the older lists; the program's own code list stays
    EXPECT_FALSE(QFileInfo::exists(veri + u"/ebyn/gecerliBeyannameler_2025.xml"_s));
    EXPECT_EQ(oku(veri + u"/ebyn/GELIRVERGISI_Kodlar.xml"_s), once.value(u"ebyn/GELIRVERGISI_Kodlar.xml"_s));

    // the backup holds the folders as they were, under the backups' folder
    ASSERT_FALSE(s.YedekKlasoru.isEmpty());
    EXPECT_EQ(QFileInfo(s.YedekKlasoru).path(), BeyanKitiYedekKlasoru(veri));
    EXPECT_EQ(durum(s.YedekKlasoru), once);

    // a second kit the same second gets a backup of its own
    const TKitSonucu s2 = BeyanKitiniAl(kit, veri);
    ASSERT_TRUE(s2.Alindi) << s2.Hata.toStdString();
    EXPECT_NE(s2.YedekKlasoru, s.YedekKlasoru);
    EXPECT_EQ(durum(s.YedekKlasoru), once);
}

TEST(BeyanKitiYetkili, AKitFailingACheckIsRefusedNamingItsFileAndNothingChanges)
{
    YETKILI_DOSYALAR_GEREKIR();
    using TDegistir = std::function<void(TKit &)>;
    auto degistir = [](const char *ad, QByteArray veri) {
        return TDegistir([ad, veri](TKit &k) {
            for (TGirdi &g : k)
                if (g.Ad.endsWith(QLatin1StringView(ad)))
                    g.Veri = veri;
        });
    };
    const struct
    {
        const char *neden;
        TDegistir degistir;
        const char *beklenen;
    } durumlar[] = {
        {"a schema naming a type nobody defines",
         degistir("MUHSGK2_12.xsd", QByteArray(kKucukSema).replace("xs:string", "tanimsiz_type")),
         "\"eBeyanname/XSD/MUHSGK2_12.xsd\" şeması derlenemedi"},
        {"a schema that is no XML", degistir("MUHSGK2_12.xsd", "<xs:schema"),
         "\"eBeyanname/XSD/MUHSGK2_12.xsd\" şeması derlenemedi"},
        {"a schema whose include the kit lacks",
         [](TKit &k) { k.removeIf([](const TGirdi &g) { return g.Ad.endsWith(u"EBYN.xsd"_s); }); },
         "\"eBeyanname/XSD/MUHSGK2_12.xsd\" şeması derlenemedi"},
        {"a code list of another shape", degistir("MUHSGK_21_Kodlar.xml", kListe),
         "\"eBeyanname/kodlar/MUHSGK_21_Kodlar.xml\" bir kod listesi değil: kök öğesi <kodlar> olmalı, "
         "<beyannameler> bulundu."},
        {"a code list that is no XML", degistir("MUHSGK2_12_Kodlar.xml", "<kodlar><a></kodlar>"),
         "\"eBeyanname/kodlar/MUHSGK2_12_Kodlar.xml\" okunamadı"},
        {"a valid-declarations list of another shape", degistir("gecerliBeyannameler.xml", "<kodlar><a/></kodlar>"),
         "bir geçerli beyanname listesi değil: kök öğesi <beyannameler> olmalı, <kodlar> bulundu."},
        {"a valid-declarations entry without a version",
         degistir("gecerliBeyannameler.xml", liste("<beyanname><kod>KDV1</kod><versiyon>27</versiyon><yayimTarihi>"
                                                   "01.01.2018</yayimTarihi></beyanname><beyanname><kod>KDV1</kod>"
                                                   "<versiyon>yeni</versiyon><yayimTarihi>01.01.2019</yayimTarihi>"
                                                   "</beyanname>")),
         "listesinin 2. kaydında <versiyon> geçersiz."},
        {"a valid-declarations entry with no date",
         degistir("gecerliBeyannameler.xml", liste("<beyanname><kod>KDV1</kod><versiyon>27</versiyon>"
                                                   "</beyanname>")),
         "listesinin 1. kaydında <yayimTarihi> geçersiz."},
        {"two files of one name",
         [](TKit &k) {
             k << TGirdi{u"eski/muhsgk_21.xsd"_s, oku(PaylasilanDosya(u"authority/MUHSGK_21.xsd"_s))};
         },
         "Kitte \"muhsgk_21.xsd\" adında iki dosya var: \"eBeyanname/XSD/MUHSGK_21.xsd\" ve \"eski/muhsgk_21.xsd\"."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.neden);
        QTemporaryDir gecici;
        const QString veri = gecici.filePath(u"veri"_s);
        eskiVeri(veri);
        const QMap<QString, QByteArray> once = durum(veri);
        TKit kit = yetkiliKit();
        d.degistir(kit);
        for (bool klasorde : {false, true}) {
            const QString yol = gecici.filePath(klasorde ? u"kit"_s : u"kit.zip"_s);
            klasorde ? klasorYaz(yol, kit) : zipYaz(yol, kit);
            const TKitSonucu s = BeyanKitiniAl(yol, veri);
            EXPECT_FALSE(s.Alindi);
            EXPECT_TRUE(s.Hata.contains(QString::fromUtf8(d.beklenen))) << s.Hata.toStdString();
            EXPECT_TRUE(s.Hata.endsWith(u"Kit alınmadı; veri klasöründe hiçbir dosya değişmedi."_s));
            EXPECT_TRUE(s.Dosyalar.isEmpty());
            EXPECT_EQ(durum(veri), once);
        }
    }
}

// What a zip or folder must never do to the machine it is unpacked on, on a kit of the test's own.
TEST(BeyanKiti, AKitThatWouldLeaveItsFolderOrBurstItsBoundsIsRefused)
{
    const TKitSinirlari dar{100, 64 * 1024, 2 * 1024 * 1024};
    const QByteArray sifirlar(1024 * 1024, '\0');
    const struct
    {
        const char *neden;
        TKit kit;
        bool klasor;
        const char *beklenen;
    } durumlar[] = {
        {"a step up", kucukKit() << TGirdi{u"kit/../../EBYN.xsd"_s, kKucukSema}, false,
         "Kitteki \"kit/../../EBYN.xsd\" girdisi kitin klasörü dışına açılıyor."},
        {"an absolute path", kucukKit() << TGirdi{u"/tmp/EBYN.xsd"_s, kKucukSema}, false,
         "\"/tmp/EBYN.xsd\" girdisi kitin klasörü dışına"},
        {"a drive", kucukKit() << TGirdi{u"C:\\kit\\EBYN.xsd"_s, kKucukSema}, false,
         "\"C:\\kit\\EBYN.xsd\" girdisi kitin klasörü dışına"},
        {"a step up that is no kit file", kucukKit() << TGirdi{u"../okubeni.txt"_s, "x"}, false,
         "\"../okubeni.txt\" girdisi"},
        {"a link in the zip", kucukKit() << TGirdi{u"XSD/EBYN.xsd"_s, "/etc/passwd", true}, false,
         "Kitteki \"XSD/EBYN.xsd\" bir bağlantı; bağlantılar alınmaz."},
        {"a link in the folder", kucukKit() << TGirdi{u"XSD/EBYN.xsd"_s, "/etc/passwd", true}, true,
         "Kitteki \"XSD/EBYN.xsd\" bir bağlantı"},
        {"a kit file past its bound", kucukKit() << TGirdi{u"EBYN.xsd"_s, sifirlar}, false,
         "Kitteki \"EBYN.xsd\" açıldığında 65536 baytı aşıyor."},
        {"a folder's kit file past its bound", kucukKit() << TGirdi{u"EBYN.xsd"_s, sifirlar}, true,
         "Kitteki \"EBYN.xsd\" açıldığında 65536 baytı aşıyor."},
        {"entries together past the bound",
         kucukKit() << TGirdi{u"a.bin"_s, sifirlar} << TGirdi{u"b.bin"_s, sifirlar} << TGirdi{u"c.bin"_s, sifirlar},
         false, "Kit açıldığında 2097152 baytı aşıyor."},
        {"too many entries",
         [] {
             TKit k = kucukKit();
             for (int i = 0; i < 101; ++i)
                 k << TGirdi{u"bos/%1.txt"_s.arg(i), "x"};
             return k;
         }(),
         false, "Kitte 100 girdiden fazlası var."},
        {"nothing of a kit", {{u"okubeni.txt"_s, "x"}}, false, "Seçilen kitte şema (*.xsd), kod listesi"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.neden);
        QTemporaryDir gecici;
        const QString veri = gecici.filePath(u"veri"_s);
        eskiVeri(veri);
        const QMap<QString, QByteArray> once = durum(veri);
        const QString yol = gecici.filePath(d.klasor ? u"kit"_s : u"kit.zip"_s);
        d.klasor ? klasorYaz(yol, d.kit) : zipYaz(yol, d.kit);
        const TKitSonucu s = BeyanKitiniAl(yol, veri, dar);
        EXPECT_FALSE(s.Alindi);
        EXPECT_TRUE(s.Hata.contains(QString::fromUtf8(d.beklenen))) << s.Hata.toStdString();
        EXPECT_EQ(durum(veri), once);
    }

    // a file that is no zip, and the small kit itself within the bounds
    QTemporaryDir gecici;
    const QString veri = gecici.filePath(u"veri"_s);
    yaz(gecici.filePath(u"kit.zip"_s), "PK bu bir zip değil");
    const TKitSonucu bozuk = BeyanKitiniAl(gecici.filePath(u"kit.zip"_s), veri, dar);
    EXPECT_TRUE(bozuk.Hata.contains(u"bir zip dosyası olarak açılamadı."_s)) << bozuk.Hata.toStdString();
    zipYaz(gecici.filePath(u"kucuk.zip"_s), kucukKit());
    const TKitSonucu s = BeyanKitiniAl(gecici.filePath(u"kucuk.zip"_s), veri, dar);
    ASSERT_TRUE(s.Alindi) << s.Hata.toStdString();
    EXPECT_EQ(oku(veri + u"/XSD/KDV1_30.xsd"_s), kKucukSema);
    EXPECT_EQ(s.Dosyalar.value(1).Surum, u"30"_s);
}
