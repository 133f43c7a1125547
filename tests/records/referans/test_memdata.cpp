#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ProgramKlasorleri.h"
#include "database/ReferansSorgulari.h"
#include "database/Servisler.h"
#include "framework/bellek/vxMemData.h"
#include "records/kodlar/DilimliVergi.h"
#include "records/kodlar/GenelYordamlar.h"
#include "records/kodlar/KodTablosu.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/Servisler.h"
#include "records/referans/memData.h"
#include "tests/records/referans/ReferansKancalari.h"

#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The test's own code and list files, with the program's shipped code tables beside them.
QString veriKlasoru()
{
    static const QString klasor = [] {
        static QTemporaryDir gecici;
        ProgramVeriKlasoruAta(QString());
        KlasorKopyala(QDir(ProgramVeriKlasoru()).filePath(u"kodlar"_s), QDir(gecici.path()).filePath(u"kodlar"_s));
        KlasorKopyala(TestKaynakKlasoru(__FILE__) + u"/veri"_s, gecici.path());
        return gecici.path();
    }();
    return klasor;
}

QStringList sutun(TvxMemData *t, const QString &alan)
{
    QStringList s;
    const int i = t->FieldIndex(alan);
    for (int r = 0; r < t->RecordCount(); ++r)
        s << t->Kayit(r).at(i).toString();
    return s;
}

QVariant deger(TvxMemData *t, int satir, const QString &alan)
{
    return t->Kayit(satir).at(t->FieldIndex(alan));
}

// The module over the test's own code and list files.
class MemDataTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgramVeriKlasoruAta(veriKlasoru());
        m = std::make_unique<TmemData>();
        ReferansKancalariniBagla(*m);
    }
    void TearDown() override
    {
        ReferansKancalariniKaldir();
        m.reset();
        ProgramVeriKlasoruAta(QString());
        ReferansServisleri().DurumBildirOlayi = nullptr;
    }
    TvxMemData *doldur(TvxMemData *t)
    {
        t->Doldur(false);
        return t;
    }
    std::unique_ptr<TmemData> m;
};

TEST_F(MemDataTesti, DistrictsProvincesCountriesAndTaxOffices)
{
    // A district row without "-" adds no district; codes lose their leading zeros.
    TvxMemData *ilceler = doldur(m->memIlceler);
    EXPECT_EQ(sutun(ilceler, u"kod"_s), (QStringList{u"101"_s, u"102"_s, u"601"_s}));
    EXPECT_EQ(sutun(ilceler, u"ilceadi"_s), (QStringList{u"SEYHAN"_s, u"ÇUKUROVA"_s, u"ÇANKAYA"_s}));
    EXPECT_EQ(sutun(ilceler, u"ilceil"_s),
              (QStringList{u"SEYHAN - ADANA"_s, u"ÇUKUROVA - ADANA"_s, u"ÇANKAYA - ANKARA"_s}));

    // Each province once, in name order, without the empty record asked for first.
    EXPECT_EQ(sutun(doldur(m->memIller), u"iladi"_s), (QStringList{u"ADANA"_s, u"ANKARA"_s, u"İSTANBUL"_s}));

    // Every FORMBA file; "052" is kept as "52".
    TvxMemData *ulkeler = doldur(m->memUlkeKodlariFormBA);
    EXPECT_EQ(sutun(ulkeler, u"kod"_s), (QStringList{u"52"_s, u"4"_s, u"400"_s}));
    EXPECT_EQ(m->VeriKaynagi(u"dsoUlkeler"_s), ulkeler);

    // The automated offices, then the others added and deduplicated on the code; kept sorted by name.
    TvxMemData *vd = doldur(m->memVergiDaireleri);
    EXPECT_EQ(sutun(vd, u"vdad"_s),
              (QStringList{u"19 MAYIS MAL"_s, u"19 MAYIS VERGİ"_s, u"BOĞAZİÇİ KUR."_s, u"ÇANKAYA"_s, u"KADIKÖY"_s}));

    // The database layer's lookups read the module through its hooks; without them they find nothing.
    TIlceBilgisi ilce;
    IlceBilgisiKoddan(101, ilce);
    EXPECT_EQ(ilce.Ilce, u"SEYHAN"_s);
    EXPECT_EQ(ilce.Il, u"ADANA"_s);
    EXPECT_EQ(UlkeAdi(52), u"TÜRKİYE"_s);
    EXPECT_EQ(VergiDairesiAdi(6257), u"ÇANKAYA"_s);
    qint32 kod = 0;
    QString resmi;
    ASSERT_TRUE(VeritabaniServisleri().VergiDairesiAdindanBul);
    EXPECT_TRUE(VeritabaniServisleri().VergiDairesiAdindanBul(u"19 Mayıs V.D."_s, kod, resmi));
    EXPECT_EQ(kod, 55290);
    ReferansKancalariniKaldir();
    m.reset();
    EXPECT_EQ(UlkeAdi(52), QString());
    EXPECT_FALSE(VeritabaniServisleri().VergiDairesiAdindanBul);
}

TEST_F(MemDataTesti, TaxOfficeLookups)
{
    struct Durum
    {
        QString ad;
        QString aranan;
        qint32 kod;
    };
    const QList<Durum> durumlar = {
        {u"Kadıköy Vergi Dairesi"_s, u"KADIKÖY "_s, 34255},
        {u"Boğaziçi Kurumlar V.D."_s, u"BOĞAZİÇİ KUR."_s, 34230},
        {u"19 Mayıs Mal Müd."_s, u"19 MAYIS MAL"_s, 55251},
        {u"19 Mayıs V.D."_s, u"19 MAYIS VERGİ"_s, 55290},
        {u"çankaya vd"_s, u"ÇANKAYA "_s, 6257},
        // A mark at the very start is part of the name.
        {u"V.D. Kadıköy"_s, u"V.D. KADIKÖY"_s, 0},
        {u"Büyük Mükellefler V.D."_s, u"BÜYÜK MÜKELLEFLER"_s, 0},
        {u"9 Eylül"_s, u"9 EYLÜL"_s, 0},
        {u"Alemdağ"_s, u"ALEMDAĞ"_s, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad.toStdString());
        EXPECT_EQ(VergiDairesiAramaMetni(d.ad), d.aranan);
        const TVergiDairesiBilgisi b = VergiDairesiAdiylaBul(d.ad);
        EXPECT_EQ(b.Bulundu, d.kod != 0);
        EXPECT_EQ(b.VergiDairesi_Kodu, d.kod);
    }
    const TVergiDairesiBilgisi b = VergiDairesiBul(34255);
    EXPECT_TRUE(b.Bulundu);
    EXPECT_EQ(b.VergiDairesi_Adi, u"KADIKÖY"_s);
    EXPECT_EQ(b.VergiDairesi_Ili, u"İSTANBUL"_s);
    EXPECT_FALSE(VergiDairesiBul(1).Bulundu);
    EXPECT_EQ(VergiDairesiBul(1).VergiDairesi_Adi, QString());
}

TEST_F(MemDataTesti, DeclarationVersionPublishedBeforeTheDate)
{
    struct Durum
    {
        QString kod;
        QDate tarih;
        int versiyon;
    };
    for (const Durum &d : QList<Durum>{{u"KDV1"_s, QDate(2019, 1, 1), 0},
                                       {u"KDV1"_s, QDate(2019, 1, 2), 11},
                                       {u"KDV1"_s, QDate(2019, 7, 1), 11},
                                       {u"KDV1"_s, QDate(2019, 7, 2), 12},
                                       {u"KDV1"_s, QDate(2021, 1, 1), 13},
                                       {u"KDV1X"_s, QDate(2019, 1, 1), 99},
                                       {u"kdv1"_s, QDate(2021, 1, 1), 0},
                                       {u"MUHSGK"_s, QDate(2019, 3, 2), 20}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(d.kod, d.tarih.toString()).toStdString());
        EXPECT_EQ(BeyannameVersiyonuBul(d.kod, d.tarih), d.versiyon);
    }
    m.reset();
    EXPECT_EQ(BeyannameVersiyonuBul(u"KDV1"_s, QDate(2021, 1, 1)), 0);
    EXPECT_FALSE(TCVergiNoBul(u"1"_s, false));
}

TEST_F(MemDataTesti, TaxCodeTables)
{
    // Filled at creation.
    TvxMemData *dilimler = m->memUcretDisiGelirVergisi;
    ASSERT_EQ(dilimler->RecordCount(), 5);
    EXPECT_EQ(sutun(dilimler, u"yil"_s), (QStringList{u"2019"_s, u"2019"_s, u"2019"_s, u"2019"_s, u"2020"_s}));
    EXPECT_EQ(deger(dilimler, 0, u"ust"_s).value<Currency>(), Currency::Tamsayi(18000));
    EXPECT_EQ(deger(dilimler, 3, u"ust"_s).value<Currency>(), Currency());
    EXPECT_DOUBLE_EQ(deger(dilimler, 2, u"oran"_s).toDouble(), 27);
    EXPECT_DOUBLE_EQ(deger(dilimler, 4, u"oran"_s).toDouble(), 15.5);

    TvxMemData *damga = doldur(m->memdamgaVergisiBilgileri);
    EXPECT_EQ(sutun(damga, u"kod"_s), (QStringList{u"GELIR"_s, u"KURUMLAR"_s}));
    EXPECT_EQ(deger(damga, 1, u"degeri"_s).value<Currency>(), Currency::Ondalikli(1234.5));

    TvxMemData *gecici = doldur(m->memkurumGeciciVergiOranlari);
    ASSERT_EQ(gecici->RecordCount(), 1);
    EXPECT_EQ(deger(gecici, 0, u"bitisAyi"_s).toInt(), 6);
    EXPECT_DOUBLE_EQ(deger(gecici, 0, u"degeri3"_s).toDouble(), 23);
    EXPECT_DOUBLE_EQ(deger(gecici, 0, u"degeri1YI"_s).toDouble(), 0);

    // One record per year and key, written flat or grouped by year.
    TvxMemData *limitler = doldur(m->membFormuAltLimitleri);
    EXPECT_EQ(sutun(limitler, u"yil"_s), (QStringList{u"2019"_s, u"2020"_s, u"2021"_s}));
    EXPECT_EQ(deger(limitler, 1, u"degeri"_s).value<Currency>(), Currency::Tamsayi(5000));

    // The tax calculations read these tables through the module's hooks.
    EXPECT_EQ(UcretDisiGelirVergisiHesapla(2019, false, Currency::Tamsayi(50000)), Currency::Tamsayi(9800));
    EXPECT_EQ(BeyannameDamgaVergileriAl(2019).Tutar(u"GELIR"_s), Currency::Ondalikli(52.4));
    ReferansKancalariniKaldir();
    m.reset();
    EXPECT_EQ(UcretDisiGelirVergisiHesapla(2019, false, Currency::Tamsayi(50000)), Currency());
    m = std::make_unique<TmemData>();
    ReferansKancalariniBagla(*m);

    // A value that is no amount fails the fill and leaves nothing behind.
    EXPECT_THROW(m->memvergidenIstisnaEdilenTutarBilgileri->Doldur(false), VariantDonusumHatasi);
    EXPECT_EQ(m->memvergidenIstisnaEdilenTutarBilgileri->RecordCount(), 0);
}

TEST_F(MemDataTesti, ListFiles)
{
    TvxMemData *faaliyet = doldur(m->memFaaliyetKodlari);
    EXPECT_EQ(sutun(faaliyet, u"kod"_s), (QStringList{u"A.01.11"_s, u"A.01.12"_s}));
    EXPECT_EQ(sutun(faaliyet, u"ad"_s), (QStringList{u"Tahıl yetiştiriciliği"_s, u"Çeltik"_s}));

    // A file in the Windows Turkish code page.
    TvxMemData *oda = doldur(m->memTicaretOdasi);
    EXPECT_EQ(sutun(oda, u"kod"_s), (QStringList{u"12"_s, u"0"_s}));
    EXPECT_EQ(deger(oda, 0, u"ad"_s).toString(), u"ANKARA TİCARET ODASI"_s);

    TvxMemData *muhtasar = doldur(m->memMuhtasarAlanlari);
    EXPECT_EQ(sutun(muhtasar, u"ALANNO"_s), (QStringList{u"011"_s, u"290"_s, u"292"_s, u"293"_s}));

    TvxMemData *amortisman = doldur(m->memAmortismanOranlari);
    EXPECT_EQ(sutun(amortisman, u"FAYDALI_OMUR"_s), (QStringList{u"5"_s, u"0"_s, u"4"_s}));
    EXPECT_DOUBLE_EQ(deger(amortisman, 1, u"ORAN"_s).toDouble(), 20.5);
    EXPECT_DOUBLE_EQ(deger(amortisman, 2, u"ORAN"_s).toDouble(), 6.67);
    EXPECT_EQ(deger(amortisman, 2, u"ACIKLAMAARA"_s).toString(), u"Demirbaş"_s);

    // Without the withholding list file the fill fails but the fields it leaves out are still there.
    QFile::rename(QDir(KaynaklarKlasoru()).filePath(u"Muhtasar Kodları.txt"_s),
                  QDir(KaynaklarKlasoru()).filePath(u"Muhtasar Kodları.yok"_s));
    m->memMuhtasarAlanlari->KayitlariTemizle();
    EXPECT_THROW(m->memMuhtasarAlanlari->Doldur(true), TDosyaHatasi);
    EXPECT_EQ(sutun(m->memMuhtasarAlanlari, u"ALANNO"_s), (QStringList{u"290"_s, u"292"_s, u"293"_s}));
    QFile::rename(QDir(KaynaklarKlasoru()).filePath(u"Muhtasar Kodları.yok"_s),
                  QDir(KaynaklarKlasoru()).filePath(u"Muhtasar Kodları.txt"_s));

    // A missing list file fails its own fill; the start-up preload goes on with the others.
    EXPECT_THROW(m->memSanayiOdasi->Doldur(false), TDosyaHatasi);
    EXPECT_EQ(m->memSanayiOdasi->RecordCount(), 0);
    ReferansKancalariniKaldir();
    m = std::make_unique<TmemData>();
    ReferansKancalariniBagla(*m);
    QStringList durumlar;
    ReferansServisleri().DurumBildirOlayi = [&](const QString &metin) { durumlar << metin; };
    // the lists that could not be read come back, named, for the user to be told
    const QStringList hatalar = m->TablolariAcilistaYukle();
    EXPECT_EQ(durumlar, QStringList{u"Hızlı Erişim Tabloları Yükleniyor..."_s});
    QStringList beklenen;
    for (const char *ad : {"Ticaret Sicil Memurluğu.txt", "Esnaf Odası.txt", "Sanayi Odası.txt", "Elektrik Kurumu.txt",
                           "Doğal Gaz Kurumu.txt"})
        beklenen << u"\"%1\" dosyası bulunamadı."_s.arg(
            QDir::toNativeSeparators(QDir(KaynaklarKlasoru()).filePath(QString::fromUtf8(ad))));
    EXPECT_EQ(hatalar, beklenen);
    for (TvxMemData *t : {m->memFaaliyetKodlari, m->memIlceler, m->memTicaretOdasi, m->memVergiDaireleri,
                          m->memUlkeKodlariFormBA, m->memCBSektorKodlari})
        EXPECT_GT(t->RecordCount(), 0) << t->objectName().toStdString();
    EXPECT_EQ(deger(m->memCBSektorKodlari, 0, u"kod"_s).toInt(), 28);
}

TEST_F(MemDataTesti, FixedRowsAreThereWhenAsked)
{
    TvxMemData *birimler = m->memStokBirimleri;
    EXPECT_TRUE(birimler->Active());
    EXPECT_EQ(birimler->RecordCount(), 9);
    EXPECT_EQ(deger(birimler, 0, u"BirimAdi"_s).toString(), u"Adet"_s);
    birimler->Close();
    birimler->Doldur(false);
    EXPECT_EQ(birimler->RecordCount(), 9);
    EXPECT_EQ(sutun(m->memAylar, u"ad"_s).value(1), u"ŞUBAT"_s);
    // The texts of the code tables are read by the field types.
    EXPECT_EQ(deger(m->memKDVOranlari, 2, u"Oran"_s).value<Currency>(), Currency::Tamsayi(18));
    EXPECT_EQ(deger(m->memMuhasebeUcretTurleri, 0, u"No"_s), QVariant(-1));
    EXPECT_EQ(sutun(doldur(m->memAdresNitelikleri), u"AdresNiteligi"_s).value(6), u"İŞ HANI (İŞ MERKEZİ)"_s);
    EXPECT_EQ(sutun(doldur(m->memSirketTurleri), u"SirketTuru"_s).value(5), u"ESHAMLI KOMANDİT ŞİRKET"_s);
    EXPECT_EQ(m->Tablo(u"memIsTakibi_Konulari"_s)->RecordCount(), 19);
    EXPECT_EQ(m->VeriKaynagi(u"dsoIsTakibi_Konulari"_s), m->memIsTakibi_Konulari);
    EXPECT_EQ(m->VeriKaynagi(u"dsoStokBirimleri"_s), nullptr);
}

TEST(MemDataKodDosyasizTesti, MissingTaxCodeFileDoesNotStopTheProgram)
{
    QTemporaryDir bos;
    ProgramVeriKlasoruAta(bos.path());
    {
        TmemData m;
        const TReferansKancaBagi bag(m);
        EXPECT_EQ(m.memUcretDisiGelirVergisi->RecordCount(), 0);
        EXPECT_THROW(m.memUcretDisiGelirVergisi->Doldur(false), TXmlHatasi);
        // The code-file tables stay empty without a message.
        m.memIlceler->Doldur(false);
        EXPECT_EQ(m.memIlceler->RecordCount(), 0);
        EXPECT_FALSE(VergiDairesiAdiylaBul(u"Kadıköy"_s).Bulundu);
    }
    ProgramVeriKlasoruAta(QString());
}

TEST(MemDataProgramVerisiTesti, ShippedTariffs)
{
    TmemData m;
    const TReferansKancaBagi bag(m);
    EXPECT_EQ(m.memUcretDisiGelirVergisi->RecordCount(), 34);
    m.memucretliGelirVergisiBilgileri->Doldur(false);
    EXPECT_EQ(m.memucretliGelirVergisiBilgileri->RecordCount(), 34);
    // 110,000 at 15 %, 120,000 at 20 %, 20,000 at 27 %.
    EXPECT_EQ(UcretDisiGelirVergisiHesapla(2024, false, Currency::Tamsayi(250000)), Currency::Tamsayi(45900));
    EXPECT_EQ(UcretDisiGelirVergisiHesapla(2018, false, Currency::Tamsayi(250000)), Currency());
}

TEST(BelgeTuruTesti, LedgerDocumentKinds)
{
    struct Durum
    {
        int belgeTuru;
        TFisBelgeTuru tur;
        QString aciklama;
        TKDVBelgeTuru kdv;
    };
    for (const Durum &d :
         QList<Durum>{{0, btYok, {}, kbtYok},
                      {1, btFatura, {}, kbtFatura},
                      {6, btDiger, u"Serbest Meslek Makbuzu"_s, kbtSerbestMeslekMakbuzu},
                      {10, btNavlun, {}, kbtYok},
                      {22, btFatura, {}, kbtEFatura},
                      {23, btFatura, {}, kbtEArsivFatura},
                      {34, btDiger, u"Tahsilat Alındı Belgesi"_s, kbtTahsilatAlindiBelgesiKamuKurumlariBelediyeler},
                      {35, btYok, {}, kbtYok},
                      {-1, btYok, {}, kbtYok}}) {
        SCOPED_TRACE(d.belgeTuru);
        const TEDefterBelgeTuru b = EDefterBelgeTuruBul(d.belgeTuru);
        EXPECT_EQ(b.BelgeTuru, int(d.tur));
        EXPECT_EQ(b.BelgeAdi, d.aciklama);
        EXPECT_EQ(b.KDVBelgeTuru, int(d.kdv));
    }
}

} // namespace
