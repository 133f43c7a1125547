#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "records/kodlar/SgkKodlari.h"
#include "records/kodlar/TicariKodlar.h"
#include "records/kodlar/VergiTurleri.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// A lookup that leaves its text alone for an unknown code: "?" stays when nothing is assigned.
using TArama = std::function<void(int, QString &)>;

QString ara(const TArama &f, int kod)
{
    QString metin = "?";
    f(kod, metin);
    return metin;
}

TEST(KodTablolari, LookupsGiveTheTextOrLeaveTheCallersText)
{
    const TArama kisa = [](int k, QString &m) { SgkBelgeTuruAdi(k, 1, m); };
    const TArama uzun = [](int k, QString &m) { SgkBelgeTuruAdi(k, 0, m); };
    const TArama gecersizForm = [](int k, QString &m) { SgkBelgeTuruAdi(k, 2, m); };
    const TArama ticari = [](int k, QString &m) { TicariIslemTuruAdi(quint8(k), m); };
    struct Durum
    {
        const char *ad;
        TArama arama;
        int kod;
        QString beklenen;
    } durumlar[] = {
        {"belge kısa", kisa, 1, "Tüm Sig.Kolları/Yabancı Uyr."},
        {"belge uzun", uzun, 92,
         "90 Gün Fiili Hizmet Süresi Zammına Tabi Olanlardan İtibari Hizmet Süresine Tabi "
         "Olarak Çalışanlar"},
        {"belge çift boşluk", kisa, 20, "Almanya'ya Götürülen  Türk İşçiler"},
        {"belge boş kod", kisa, 3, "?"},
        {"belge geçersiz biçim", gecersizForm, 1, "?"},
        {"kanun", SgkKanunNoAdi, 5510, "SOSYAL SİGORTALAR VE GENEL SAĞLIK SİG.KANUNU"},
        {"kanun ortak metin", SgkKanunNoAdi, 66486, "10 ve Üzeri Sig.Çal.Teşvik"},
        {"kanun yok", SgkKanunNoAdi, 1, "?"},
        {"eksik gün", EksikGunNedeniAdi, 24, "Yarım çalışma ödeneği ve diğer nedenler"},
        {"eksik gün yok", EksikGunNedeniAdi, 14, "?"},
        {"çıkış parantezsiz", IstenCikisNedeniAdi, 30,
         "Vize süresinin bitimi (İş akdinin askıya alınması halinde "
         "kullanılır"},
        {"çıkış yok", IstenCikisNedeniAdi, 35, "?"},
        {"fesih", FesihNedeniAdi, 25, "Diğer Nedenler"},
        {"görev", SgkGorevKoduAdi, 3, "Güvenlik görevlileri"},
        {"görev yok", SgkGorevKoduAdi, 0, "?"},
        {"iş kolu 0", IsKoluAdi, 0, "GENEL İŞLER"},
        {"iş kolu 28", IsKoluAdi, 28, "GENEL İŞLER"},
        {"iş kolu", IsKoluAdi, 19, "DEMİR YOLU TAŞIMACIĞI"},
        {"ticari", ticari, 14, "Satışdan İade"},
        {"ticari mod 128", ticari, 128, "Alacak Dekontu"},
        {"ticari 255 = 127", ticari, 255, "?"},
        {"ticari tekrar", ticari, 84, "Fiyat Farkı Ft."},
        {"ticari yok", ticari, 94, "?"},
        {"müşteri işlem", MusteriIslemTuruAdi, -1, "Tüm İşlemler"},
        {"müşteri işlem yok", MusteriIslemTuruAdi, 5, "?"},
        {"müşteri hesap", MusteriHesapTuruAdi, 10, "Bağ-Kur Primleri"},
        {"beyan sıfatı", BeyannameSifatiMetni, 4, "diger"},
        {"beyan sıfatı yok", BeyannameSifatiMetni, 5, "?"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(ara(d.arama, d.kod), d.beklenen) << d.ad;
}

TEST(KodTablolari, FillersGiveTheEntriesInTheirOrder)
{
    QStringList l{"eski"};
    SgkBelgeTurleriniDoldur(l, 1);
    ASSERT_EQ(l.size(), 32);
    EXPECT_EQ(l.first(), "00 - Hiçbir sigorta koluna tabi değil");
    EXPECT_TRUE(l.at(29).startsWith("90 - ") && l.at(30).startsWith("91 - ") && l.at(31).startsWith("92 - "));
    EXPECT_EQ(l.at(6), "07 - Çırak/Stajyer/Mes.Eğ.Gören Öğrenci");

    SgkKanunNolariniDoldur(l);
    ASSERT_EQ(l.size(), 27);
    EXPECT_EQ(l.at(0), "00000 - Sigortalı Herhangi Bir Kanuna Tabi Değilse");
    EXPECT_EQ(l.at(1), "05510 - SOSYAL SİGORTALAR VE GENEL SAĞLIK SİG.KANUNU");
    EXPECT_EQ(l.at(17), "00687 - İşveren Teşviği");
    EXPECT_EQ(l.last(), "55225 - Kültür Yatırımları Teşvik");

    EksikGunNedenleriniDoldur(l);
    EXPECT_EQ(l.size(), 23);
    EXPECT_FALSE(l.join('|').contains("02 - ") || l.join('|').contains("14 - "));

    FesihNedenleriniDoldur(l);
    EXPECT_EQ(l.size(), 26);
    EXPECT_EQ(l.last(), "25 - Diğer Nedenler");

    SgkGorevKodlariniDoldur(l);
    EXPECT_EQ(l, QStringList({"01 - İşveren Vekili", "05 - İşçi", "06 - 657 SK (4/b) kapsamında çalışanlar",
                              "07 - 657 SK (4/c) kapsamında çalışanlar", "08 - Çıraklar ve Stajyer Öğrenciler",
                              "04 - Diğerleri"}));

    IsKollariniDoldur(l);
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.first(), "01 - TARIM VE ORMANCILIK, AVCILIK VE BALIKCILIK");
    EXPECT_EQ(l.last(), "28 - GENEL İŞLER");
}

TEST(KodTablolari, ExitReasonsOfferSixAndSevenOnlyUpTo2014)
{
    const int eskiYil = Firma.Yil;
    QStringList l;
    for (const auto &[yil, adet] : {std::pair{2014, 39}, std::pair{2015, 37}}) {
        Firma.Yil = yil;
        IstenCikisNedenleriniDoldur(l);
        EXPECT_EQ(l.size(), adet) << yil;
        EXPECT_EQ(l.join('|').contains("06 - İş sözleşmesinin haklı nedenlerle işçi"), yil <= 2014);
        EXPECT_EQ(l.last(), "40 - 696 KHK ile kamu işçiliğine geçilememesi sebebiyle çıkış");
    }
    Firma.Yil = eskiYil;
}

TEST(KodTablolari, BranchOfActivityCodeFromText)
{
    struct Durum
    {
        QString metin;
        int kod;
    } durumlar[] = {
        {"  genel işler ", 28},
        {"GENEL İŞLER", 28},
        {"metal", 13},
        {"ticaret,büro,eğitim ve güzel sanatlar", 17},
        {"", 0},
        {"METALLER", 0},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(IsKoluKoduBul(d.metin), d.kod) << d.metin.toStdString();
}

TEST(KodTablolari, TaxKindTextsByPaddedKey)
{
    struct Durum
    {
        QString kod;
        QString beklenen;
    } durumlar[] = {
        {"1", "YILLIK GELİR VERGİSİ"},
        {"0001", "YILLIK GELİR VERGİSİ"},
        {"15", "GERÇEK USULDE KATMA DEĞER VERGİSİ"},
        {"19400", "6736 SAYILI KANUNUN 6/1-D MADDESİNE GÖRE VERİLECEK ÖTV BEYANNAMESİ (STOK)"},
        {"9227", "YEMİNLİ MALİ MÜŞAVİRLİK RUHSAT HARCI"},
        {"13", "0013"},
        {"", "0000"},
        {"9999", "9999"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(VergiTuruAdi(d.kod), d.beklenen) << d.kod.toStdString();
}

TEST(KodTablolari, MissingTableFileLeavesTextsAlone)
{
    const QString eski = ProgramVeriKlasoru();
    QTemporaryDir bos;
    ProgramVeriKlasoruAta(bos.path());
    EXPECT_EQ(ara(FesihNedeniAdi, 1), "?");
    EXPECT_EQ(VergiTuruAdi("1"), "0001");
    QStringList l{"x"};
    FesihNedenleriniDoldur(l);
    EXPECT_TRUE(l.isEmpty());
    ProgramVeriKlasoruAta(eski);
    EXPECT_EQ(ara(FesihNedeniAdi, 1), "Toplu Çıkarma (4857/17)");
}

TEST(KodListeleri, OfficeKindsUnitsAndCountries)
{
    TKodluListe l;
    MusteriHesapTurleriniDoldur(l, true);
    ASSERT_EQ(l.Count(), 12);
    EXPECT_EQ(l.at(0), (TKodluListe::Oge{"Tüm Hesaplar", -1}));
    EXPECT_EQ(l.at(1), (TKodluListe::Oge{"Muhasebe Ücreti", 0}));
    EXPECT_EQ(l.at(2), (TKodluListe::Oge{"K.D.V.", 4}));
    EXPECT_EQ(l.at(11), (TKodluListe::Oge{"Diğer Ücretler", 3}));
    MusteriHesapTurleriniDoldur(l, false);
    EXPECT_EQ(l.Count(), 11);

    MusteriIslemTurleriniDoldur(l, true);
    EXPECT_EQ(l.Metinler(), QStringList({"Tüm İşlemler", "Nakit", "Fatura", "Çek", "Senet", "Dekont"}));
    MusteriIslemTuruEkle(-2, l);
    MusteriHesapTuruEkle(-5, l);
    EXPECT_EQ(l.at(6), (TKodluListe::Oge{"--", -2}));
    EXPECT_EQ(l.at(7), (TKodluListe::Oge{"--", -5}));

    BirimleriDoldur(l);
    EXPECT_EQ(l.Metinler(), QStringList({"gr", "kg", "adet", "ml", "lt", "cm", "m"}));
    EXPECT_EQ(l.Kod(0), 5);

    TKodluListe ulkeler;
    ulkeler.Add("önceki", 999);
    UlkeListesiniDoldur(ulkeler);
    ASSERT_EQ(ulkeler.Count(), 233); // not cleared
    EXPECT_EQ(ulkeler.at(1), (TKodluListe::Oge{"ABD VIRJIN ADALARI", 457}));
    EXPECT_EQ(ulkeler.at(232), (TKodluListe::Oge{"ZIMBABVE", 382}));
    qsizetype uzun = 0;
    for (const auto &o : ulkeler.Ogeler())
        uzun = std::max(uzun, o.Metin.size());
    EXPECT_EQ(uzun, 21); // "KUZEY MARİANA ADALARI"
}

TEST(KodListeleri, CodeListLookups)
{
    TKodluListe ulkeler;
    UlkeListesiniDoldur(ulkeler);
    TKodluListe l;
    EXPECT_EQ(ListeyeKodluEkle(l, 7, "yedi"), 0);
    EXPECT_EQ(ListeyeKodluEkle(l, 65535, "eksi bir"), 1);
    l.Add("büyük", 65536 + 7); // the same low 16 bits as 7, after it

    struct Durum
    {
        const char *ad;
        const TKodluListe &liste;
        std::function<void(const TKodluListe &, qint32, QString &)> arama;
        qint32 kod;
        QString beklenen;
    } durumlar[] = {
        {"ülke 0 evin ülkesi", ulkeler, UlkeKoduMetni, 0, "TÜRKİYE"},
        {"ülke kodu", ulkeler, UlkeKoduMetni, 4, "ALMANYA"},
        {"ülke yok", ulkeler, UlkeKoduMetni, 12345, ""},
        {"liste 0 yok", ulkeler, ListeKoduMetni, 0, ""},
        {"liste kodu", ulkeler, ListeKoduMetni, 52, "TÜRKİYE"},
        {"düşük 16 bit", l, ListeKoduMetni, 65536 + 7, "yedi"},
        {"-1 = 65535", l, ListeKoduMetni, -1, "eksi bir"},
        {"tam kod", l, UlkeKoduMetni, 65536 + 7, "büyük"},
    };
    for (const Durum &d : durumlar) {
        QString metin = "?";
        d.arama(d.liste, d.kod, metin);
        EXPECT_EQ(metin, d.beklenen) << d.ad;
    }
    EXPECT_EQ(ListeKoduIndeksi(l, 7), 0);
    EXPECT_EQ(ListeKoduIndeksi(l, 8), -1);
    EXPECT_EQ(ListeKodunuAl(l, 1), 65535);
    EXPECT_EQ(ListeKodunuAl(l, -1), -1);
    EXPECT_EQ(ListeKodunuAl(l, 3), -1);
}

TEST(Meslekler, LineSplitAndLookupInTheResourceFile)
{
    struct Durum
    {
        QString satir;
        TMeslek beklenen;
    } durumlar[] = {
        {"1234.01 muhasebeci", {"1234.01", "MUHASEBECİ"}},
        {" 12 iki", {"", "12 İKİ"}}, // the first blank is at the start: the code is empty
        {"9 ", {"", ""}},            // a blank only as the last character
        {"BOSLUKSUZ", {"", ""}},
        {"5 a", {"5", "A"}},
        // the shipped layout: the first tab wins over blanks on either side of it
        {"  9111.01\ttemizlikçi", {"9111.01", "TEMİZLİKÇİ"}},
        {"2411.02\tmali müşavir", {"2411.02", "MALİ MÜŞAVİR"}},
        {"\tadsız", {"", "ADSIZ"}},
        {"7\t", {"", ""}}, // a tab only as the last character
    };
    for (const Durum &d : durumlar) {
        TMeslek m{"x", "y"};
        MeslekSatiriAyir(d.satir, m);
        EXPECT_EQ(m, d.beklenen) << d.satir.toStdString();
    }

    QTemporaryDir klasor;
    ProgramVeriKlasoruAta(klasor.path());
    QString ad = "değişmedi";
    EXPECT_THROW(MeslekAdiBul("1", ad), TDosyaHatasi);
    QDir(klasor.path()).mkdir("Kaynaklar");
    QFile f(klasor.path() + "/Kaynaklar/cbMeslek.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BOSLUKSUZ\r\n7 ilk adı\r\n7 ikinci adı\r\n8 şoför\r\n9111.01\ttemizlik işçisi\r\n");
    f.close();
    struct Arama
    {
        QString kod;
        QString beklenen;
    } aramalar[] = {
        {"7", "İLK ADI"}, {"8", "ŞOFÖR"}, {"9111.01", "TEMİZLİK İŞÇİSİ"}, {"9", "değişmedi"}, {"", "değişmedi"}};
    for (const Arama &a : aramalar) {
        QString sonuc = "değişmedi";
        MeslekAdiBul(a.kod, sonuc);
        EXPECT_EQ(sonuc, a.beklenen) << a.kod.toStdString();
    }
    ProgramVeriKlasoruAta(QString());
}

} // namespace
