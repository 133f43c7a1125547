// The packets of the text path and the batch's choice of due firms over a real database: the user code and the
// name of a packet, the writer of each kind, one packet holding the declarations of many firms read back with
// libzip, the due rules of every kind and the firms of the year in Turkish order.
#include "authority/GibOturumu.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/Paket.h"
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/paket/VadesiGelenBeyanlar.h"
#include "tests/declarations/VergiYili.h"

#include <QDir>
#include <QFile>

#include <zip.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct TZipGirdisi
{
    QString Ad;
    quint16 Yontem = 0;
};

QList<TZipGirdisi> zipGirdileri(const QString &yol)
{
    QList<TZipGirdisi> sonuc;
    int hata = 0;
    zip_t *z = zip_open(QFile::encodeName(yol).constData(), ZIP_RDONLY, &hata);
    if (!z)
        return sonuc;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, zip_uint64_t(i), 0, &st) == 0)
            sonuc << TZipGirdisi{QString::fromUtf8(st.name), st.comp_method};
    }
    zip_discard(z);
    return sonuc;
}

class PaketTesti : public VergiYili
{
protected:
    void SetUp() override
    {
        VergiYili::SetUp();
        fEskiKullanici = AktifKullanici.KullaniciKodu;
        AktifKullanici.KullaniciKodu = u"ALI"_s;
        PaketSaatiAta([] { return QDateTime(QDate(2019, 2, 15), QTime(14, 32, 7)); });
        // the year's Form Ba/Bs limit, and the user a member of a group, who sees the firms without a group
        satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"FORM_B_LIMITI"_s, 5000}});
        Calistir(u"INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_GRUP_ADI, KULLANICI_KODU) VALUES ('Büro', 'ALI')"_s);
    }
    void TearDown() override
    {
        PaketSaatiAta({});
        AktifKullanici.KullaniciKodu = fEskiKullanici;
        VergiYili::TearDown();
    }
    // One stored line of a firm's Form Ba (0) or Bs (1) of the month, above the limit.
    void formB(const QString &kod, int ay, int beyan)
    {
        satirEkle(u"PEL_BYN_FORMB"_s, kod,
                  {{u"DONEM"_s, ay},
                   {u"BEYAN_KODU"_s, beyan},
                   {u"ALAN_KODU"_s, 0},
                   {u"FIRMA_ADI"_s, u"Alfa Gıda"_s},
                   {u"ULKE_KODU"_s, 52},
                   {u"TC_KIMLIK_VERGI"_s, u"2234567890"_s},
                   {u"BELGE_ADEDI"_s, 3},
                   {u"TUTAR"_s, 12000}});
    }
    QString paketler() const { return QDir(fProgram.path()).filePath(u"PAKETLER"_s); }
    QString fEskiKullanici;
};

TEST_F(PaketTesti, TheUserCodeKeepsLatinLettersAndDigits)
{
    const struct
    {
        QString Kod, Beklenen;
    } durumlar[] = {
        {u"Ayşe.K"_s, u"Ayse_K"_s},
        {u"  İlker Çağ 2 "_s, u"Ilker_Cag_2"_s},
        // every character replaced: underscores, not the stored code
        {u"..//"_s, u"____"_s},
        {u""_s, u""_s},
    };
    for (const auto &d : durumlar) {
        AktifKullanici.KullaniciKodu = d.Kod;
        EXPECT_EQ(PaketKullaniciKodu(), d.Beklenen) << d.Kod.toStdString();
    }
}

TEST_F(PaketTesti, ThePacketNameCarriesTheTimeTheUserAndTheKindsWord)
{
    EXPECT_EQ(PaketAdiOlustur(1), QDir(paketler()).filePath(u"20190215__1432___07_ALI_Muhtasar.zip"_s));
    const QStringList kelimeler{u"KDV"_s,      u"Muhtasar"_s, u"Gecici"_s, u"YGV"_s,
                                u"Kurumlar"_s, u"FormBa"_s,   u"FormBs"_s, u"EBeyanname"_s};
    for (int tur = 0; tur < kelimeler.size(); ++tur)
        EXPECT_TRUE(PaketAdiOlustur(tur).endsWith(u"_ALI_"_s + kelimeler.at(tur) + u".zip"_s)) << tur;
    EXPECT_TRUE(PaketAdiOlustur(-1).endsWith(u"_ALI_EBeyanname.zip"_s));
}

TEST_F(PaketTesti, AKindWithoutAWriterWritesNothing)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    BeyannameHataListesi() << u"eski"_s;
    EXPECT_FALSE(BeyannameXmlOlustur(7, u"B1"_s, 3, 2024));
    EXPECT_TRUE(BeyannameHataListesi().isEmpty());
    EXPECT_TRUE(QDir(xmlBeyan()).entryList({u"*.xml"_s}).isEmpty());
    // the folders are there all the same
    EXPECT_TRUE(QFileInfo(paketler()).isDir());
    EXPECT_TRUE(BeyannamePaketiHazirla(7, 3, u"B1"_s, false).isEmpty());
    EXPECT_TRUE(QDir(paketler()).entryList(QDir::Files).isEmpty());
}

TEST_F(PaketTesti, OnePacketHoldsTheDeclarationsOfEveryFirmAndTheAnnexes)
{
    for (const QString &kod : {u"B1"_s, u"B2"_s, u"B3"_s}) {
        firma(kod, true, TDefter::Bilanco, {{u"VERGI_KIMLIK_NO"_s, u"123456789"_s + kod.right(1)}});
        formB(kod, 3, 0);
    }
    ASSERT_TRUE(XmlBeyanKlasorunuBosalt(fProgram.path()));
    for (const QString &kod : {u"B1"_s, u"B2"_s, u"B3"_s})
        EXPECT_TRUE(BeyannameXmlOlustur(mbtFormBa, kod, 3, 2024)) << BeyannameHataListesi().join(u'\n').toStdString();
    EXPECT_EQ(QDir(xmlBeyan()).entryList({u"*.xml"_s}).size(), 3);
    // what else lies in the folder stays out; an annex goes in
    QFile(QDir(xmlBeyan()).filePath(u"not.txt"_s)).open(QIODevice::WriteOnly);
    QDir(xmlBeyan()).mkpath(u"beyanname-inf"_s);
    {
        QFile ek(QDir(xmlBeyan()).filePath(u"beyanname-inf/ek.pdf"_s));
        ASSERT_TRUE(ek.open(QIODevice::WriteOnly));
        ek.write("%PDF");
    }
    const QString paket = BeyannamePaketle(mbtFormBa, false);
    EXPECT_EQ(QFileInfo(paket).fileName(), u"20190215__1432___07_ALI_FormBa.zip"_s);
    const QList<TZipGirdisi> girdiler = zipGirdileri(paket);
    QStringList adlar;
    for (const TZipGirdisi &g : girdiler) {
        adlar << g.Ad;
        if (!g.Ad.endsWith(u'/')) {
            EXPECT_EQ(g.Yontem, ZIP_CM_DEFLATE) << g.Ad.toStdString();
        }
    }
    ASSERT_EQ(adlar.size(), 5) << adlar.join(u", "_s).toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(adlar.at(i).endsWith(u".xml"_s) && !adlar.at(i).contains(u'/')) << adlar.at(i).toStdString();
    EXPECT_EQ(adlar.at(3), u"beyanname-inf/"_s);
    EXPECT_EQ(adlar.at(4), u"beyanname-inf/ek.pdf"_s);

    // a second packet of the same second replaces the first
    QFile::remove(QDir(xmlBeyan()).filePath(u"beyanname-inf/ek.pdf"_s));
    EXPECT_EQ(BeyannamePaketle(mbtFormBa, false), paket);
    EXPECT_EQ(zipGirdileri(paket).size(), 4);
    EXPECT_EQ(QDir(paketler()).entryList(QDir::Files).size(), 1);
}

TEST_F(PaketTesti, TheOneFirmPipelineEmptiesTheFolderAndPacksOnlyWhatItWrote)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    formB(u"B1"_s, 4, 1);
    Firma.Yil = 2024;
    QDir().mkpath(xmlBeyan());
    QFile(QDir(xmlBeyan()).filePath(u"eski.xml"_s)).open(QIODevice::WriteOnly);
    const QString paket = BeyannamePaketiHazirla(mbtFormBs, 4, u"B1"_s, false);
    ASSERT_FALSE(paket.isEmpty()) << BeyannameHataListesi().join(u'\n').toStdString();
    QStringList adlar;
    for (const TZipGirdisi &g : zipGirdileri(paket))
        adlar << g.Ad;
    ASSERT_EQ(adlar.size(), 2) << adlar.join(u", "_s).toStdString();
    EXPECT_TRUE(adlar.at(0).contains(u"FORMBS"_s)) << adlar.at(0).toStdString();
    EXPECT_EQ(adlar.at(1), u"beyanname-inf/"_s);

    // a firm the writer refuses: no packet, its messages kept
    Firma.Yil = 2024;
    const QString yok = BeyannamePaketiHazirla(mbtFormBs, 4, u"YOK"_s, false);
    EXPECT_TRUE(yok.isEmpty());
    EXPECT_TRUE(QDir(xmlBeyan()).entryList({u"*.xml"_s}).isEmpty());
}

TEST_F(PaketTesti, AFolderThatCannotBeMadeIsAnErrorNotARefusal)
{
    firma(u"B1"_s, true, TDefter::Bilanco);
    formB(u"B1"_s, 4, 1);
    QFile yer(paketler());
    ASSERT_TRUE(yer.open(QIODevice::WriteOnly));
    yer.close();
    EXPECT_THROW(BeyannameXmlOlustur(mbtFormBs, u"B1"_s, 4, 2024), TPaketHatasi);
    EXPECT_THROW(BeyannamePaketle(mbtFormBs, false), TPaketHatasi);
}

TEST_F(PaketTesti, AWriterRefusingWithoutAWordNamesTheFirmRecord)
{
    // no firm record for the code: the run of the row must not come back blank
    const TBeyanCalismaSonucu k = BeyannameKontrolEt(mbtFormBa, u"YOK"_s, 3, 2024);
    EXPECT_FALSE(k.Basarili);
    EXPECT_FALSE(k.Mesajlar.isEmpty());
    const TBeyanCalismaSonucu y = BeyannameDosyasiYaz(7, u"YOK"_s, 3, 2024);
    EXPECT_FALSE(y.Basarili);
    EXPECT_EQ(y.Mesajlar, QStringList(u"Firma bilgileri yüklenemedi."_s));
}

TEST(VadesiGelenBeyan, TheDueRulesOfEveryKind)
{
    const TBeyanYukumlulugu aylik;
    TBeyanYukumlulugu ucAylikKdv;
    ucAylikKdv.KDVUcAylik = true;
    TBeyanYukumlulugu ucAylikMuhtasar;
    ucAylikMuhtasar.MuhtasarAylik = false;
    TBeyanYukumlulugu formBaYok;
    formBaYok.Mukellefiyetler = 32;
    const struct
    {
        int Tur;
        int Ay;
        TBeyanYukumlulugu Y;
        bool Beklenen;
    } durumlar[] = {
        {mbtKDV, 4, aylik, true},
        {mbtKDV, 3, ucAylikKdv, true},
        {mbtKDV, 4, ucAylikKdv, false},
        {mbtMuhtasar, 9, ucAylikMuhtasar, true},
        {mbtMuhtasar, 8, ucAylikMuhtasar, false},
        {mbtMuhtasar, 8, aylik, true},
        {mbtGecici, 6, aylik, true},
        {mbtGecici, 5, aylik, false},
        {mbtGelir, 12, aylik, true},
        {mbtGelir, 11, aylik, false},
        {mbtKurumlar, 12, aylik, true},
        {mbtKurumlar, 3, aylik, false},
        {mbtFormBa, 5, aylik, true},
        {mbtFormBa, 5, formBaYok, false},
        {mbtFormBs, 5, formBaYok, true},
        {mbtKDV, 3, formBaYok, true},
        {7, 12, aylik, false},
        {mbtKDV, 13, aylik, false},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(BeyanVadesiGeldiMi(d.Tur, d.Ay, d.Y), d.Beklenen) << d.Tur << " " << d.Ay;
    TBeyanYukumlulugu hepsi;
    hepsi.Mukellefiyetler = 127;
    for (int tur = 0; tur < 7; ++tur)
        EXPECT_FALSE(BeyanVadesiGeldiMi(tur, 12, hepsi)) << tur;
}

TEST_F(PaketTesti, TheDueFirmsOfTheYearInTurkishOrder)
{
    firma(u"Z1"_s, true, TDefter::Bilanco);
    firma(u"C2"_s, true, TDefter::Isletme, {{u"BEYANNAME_MUKELLEFIYETLER"_s, 32}});
    firma(u"S3"_s, false, TDefter::SMeslek, {{u"KDV_BEYANNAMESI"_s, 1}});
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET LISTE_ADI = 'Çınar' WHERE FIRMA_KODU = 'C2'"_s);
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET LISTE_ADI = 'Şahin' WHERE FIRMA_KODU = 'S3'"_s);
    Calistir(u"UPDATE GNL_FIRMA_LISTESI SET LISTE_ADI = 'Dere' WHERE FIRMA_KODU = 'Z1'"_s);
    // a simple-method book only, and a firm without a record (filing monthly, owing everything)
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_BASIT_USUL) VALUES (2024, 'BU', "
             "'Basit', 1)"_s);
    Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'K0', "
             "'Cem', 1)"_s);
    const auto kodlar = [](int tur, int ay) {
        QStringList s;
        for (const TVadesiGelenFirma &f : VadesiGelenFirmalar(tur, ay, 2024))
            s << f.FirmaKodu;
        return s;
    };
    EXPECT_EQ(kodlar(mbtFormBa, 4), (QStringList{u"K0"_s, u"Z1"_s, u"S3"_s}));
    EXPECT_EQ(kodlar(mbtFormBs, 4), (QStringList{u"K0"_s, u"C2"_s, u"Z1"_s, u"S3"_s}));
    EXPECT_EQ(kodlar(mbtKDV, 4), (QStringList{u"K0"_s, u"C2"_s, u"Z1"_s}));
    EXPECT_EQ(kodlar(mbtKDV, 3), (QStringList{u"K0"_s, u"C2"_s, u"Z1"_s, u"S3"_s}));
    EXPECT_TRUE(kodlar(mbtGelir, 11).isEmpty());
    int sayi = 0;
    VadesiGelenFirmalar(mbtGelir, 12, 2024, [&sayi](int sira, int toplam) {
        EXPECT_EQ(sira, sayi + 1);
        sayi = sira;
        EXPECT_EQ(toplam, 5);
    });
    EXPECT_EQ(sayi, 5);
}

} // namespace
