#include "records/kodlar/KodluListeDosyalari.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A resources folder of its own for each test.
class KodluListeDosyalariTesti : public ::testing::Test
{
protected:
    void SetUp() override { KaynaklarKlasoruAta(fKlasor.path()); }
    void TearDown() override { KaynaklarKlasoruAta(QString()); }

    void Yaz(const QString &ad, const QByteArray &icerik)
    {
        QFile f(fKlasor.filePath(ad));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }

    QTemporaryDir fKlasor;
};

TEST_F(KodluListeDosyalariTesti, CodedListFileGivesAnEmptyFirstEntryAndSortedLines)
{
    // a header without a tab, a blank line, a line of one piece, a lenient code, an unreadable code, CR LF ends
    Yaz("Ticaret Odası.txt", "KOD ADI\r\n\r\n12\tİstanbul Ticaret Odası\r\n3\t\r\n 7 \t  Ankara Ticaret Odası \r\n"
                             "1.5\tÇorum Ticaret Odası\r\n5\tizmir ticaret odası\r\n");
    TKodluListe liste;
    liste.Add("eski", 99);
    TicaretOdalariniYukle(liste);
    const QList<TKodluListe::Oge> beklenen = {{"", 0},
                                              {"Ankara Ticaret Odası", 7},
                                              {"Çorum Ticaret Odası", 0},
                                              {"İstanbul Ticaret Odası", 12},
                                              {"izmir ticaret odası", 5}};
    EXPECT_EQ(liste.Ogeler(), beklenen);
    EXPECT_EQ(ListedeKodBul(liste, 12), 3);
    EXPECT_EQ(ListedeKodBul(liste, 0), 0);
    EXPECT_EQ(ListedeKodBul(liste, 4), -1);

    TResimliKomboOgeleri ogeler;
    Yaz("Ticaret Sicil Memurluğu.txt", "2\tBeta\n1\tAlfa\n");
    TicaretSicilKolonuDoldur(ogeler);
    EXPECT_TRUE(ogeler.Sirali);
    EXPECT_EQ(ogeler.Ogeler, (QList<TResimliKomboOgesi>{{0, "", -1}, {2, "Beta", -1}, {1, "Alfa", -1}}));

    KodluListeDosyasiYukle(nullptr, fKlasor.filePath("Ticaret Odası.txt"));
    KodluListeKolonaYukle(nullptr, fKlasor.filePath("Ticaret Odası.txt"));
}

TEST_F(KodluListeDosyalariTesti, OlderFilesInWindows1254AreRead)
{
    QStringEncoder ansi("windows-1254");
    Yaz("Esnaf Odası.txt", ansi(QString("1\tŞoförler Odası\n2\tİğneciler Odası\n")));
    TKodluListe liste;
    EsnafOdalariniYukle(liste);
    EXPECT_EQ(liste.Metinler(), QStringList({"", "İğneciler Odası", "Şoförler Odası"}));
}

TEST_F(KodluListeDosyalariTesti, MissingFileRaisesAndKeepsTheList)
{
    TKodluListe liste;
    liste.Add("eski", 1);
    for (const auto &yukle : {SanayiOdalariniYukle, HukukiYapilariYukle, AdresNitelikleriniYukle,
                              ElektrikKurumlariniYukle, DogalGazKurumlariniYukle, TicaretSicilMemurluklariniYukle})
        EXPECT_THROW(yukle(liste), TDosyaHatasi);
    EXPECT_EQ(liste.Count(), 1);
}

TEST_F(KodluListeDosyalariTesti, ProvinceListLoadsOnlyAnExistingFile)
{
    IlIlceListesi() = QStringList{"eski"};
    IlIlceListesiniYukle();
    EXPECT_TRUE(IlIlceListesi().isEmpty());
    Yaz("IlIlceler.Lst", "01 ADANA\n06 ANKARA\n");
    IlIlceListesiniYukle();
    EXPECT_EQ(IlIlceListesi(), QStringList({"01 ADANA", "06 ANKARA"}));
}

TEST(KodluListeler, LegalFormSearch)
{
    const QStringList liste = {"Şahıs", "Limited Şirketi", "Anonim Şirketi", "Kollektif Şirketi", "LİMİTED ORTAKLIK"};
    struct Durum
    {
        QString metin;
        int n;
        qsizetype indeks;
    } durumlar[] = {
        {"ltd.", 0, 1},          {" L.T.D ", 0, 1}, {"aş", 0, 2},        {"A.Ş", 0, 2}, {"limited ortak", 0, 4},
        {"kollektif xyz", 9, 3}, {"şa", 0, 0},      {"komandit", 0, -1}, {"", 0, 0},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(SirketTuruBul(liste, d.metin, d.n), d.indeks) << d.metin.toStdString();
}

TEST(KodluListeler, FamilyRelationsAndDataFolderDefinitions)
{
    struct Yakinlik
    {
        int tur;
        QString metin;
    } yakinliklar[] = {{0, "Anne"}, {1, "Baba"}, {2, "Eş"}, {3, "Çocuk"}, {4, "?"}, {-1, "?"}};
    for (const Yakinlik &y : yakinliklar) {
        QString metin = "?";
        YakinlikAdi(y.tur, metin);
        EXPECT_EQ(metin, y.metin);
    }

    struct Tanim
    {
        QString metin;
        TKlasorOzellikleri beklenen;
    } tanimlar[] = {
        {"192.168.1.10:/srv/pelorin/DATA", {"192.168.1.10", "", "/srv/pelorin/DATA", 1}},
        {"sunucu:/srv/pelorin", {"", "sunucu", "/srv/pelorin", 2}},
        {"sunucu/3050:/srv/veri", {"", "sunucu/3050", "/srv/veri", 2}},
        {"10.0.0:/x", {"", "10.0.0", "/x", 2}}, // two dots: a name
        {"C:\\Pelorin\\Veri", {"", "", "C:\\Pelorin\\Veri", 0}},
        {"/home/veri", {"", "", "/home/veri", 0}},
        {"", {"", "", "", 0}},
    };
    for (const Tanim &t : tanimlar) {
        TKlasorOzellikleri o{"x", "y", "z", 9};
        VeriKlasoruTanimiAyristir(t.metin, o);
        EXPECT_EQ(o, t.beklenen) << t.metin.toStdString();
    }
}

} // namespace
