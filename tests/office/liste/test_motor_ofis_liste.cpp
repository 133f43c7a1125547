// The office's lists over every client's accruals and the handover records on the real schema: what each client
// owes in a month with its notification text, the deposit, paid-on-behalf and receivable lists with the payment
// operation's checks, and the handover records' defaults, tabs, save rules, identity query and print values.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "office/liste/OfisListeleri.h"
#include "office/liste/TeslimTutanaklari.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(double tutar)
{
    return Currency::Ondalikli(tutar);
}

// Main codes 1 "MUHASEBE" (income), 2 "KDV", 3 "SGK"; clients A1 (a person), A2 (a company) and B1 of 2024.
class OfisListeTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("A1", 2024);
        const struct
        {
            int ref;
            const char *ad;
            int gelir;
        } kodlar[] = {{1, "MUHASEBE", 1}, {2, "KDV", 0}, {3, "SGK", 0}};
        for (const auto &k : kodlar)
            Calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES "
                     "(%1, 0, '%2', %3)"_s.arg(k.ref)
                         .arg(QString::fromUtf8(k.ad))
                         .arg(k.gelir));
        Calistir(u"INSERT INTO PEL_OFS_ODEME_KODLARI (REF_NO, UST_REF_NO, ODEME_ADI, GELIR_TURUDUR) VALUES "
                 "(21, 2, 'KDV ALT', 0)"_s);
        const struct
        {
            const char *kod, *liste, *adi, *soyadi, *unvani, *cep;
        } firmalar[] = {{"A1", "Alfa", "Ayşe Nur", "Kaya", "", "5321112233"},
                        {"A2", "Beta", "", "", "Beta Yapı Sanayi Ticaret Ltd", "5334445566"},
                        {"B1", "Ceta", "Can", "Er", "", ""}};
        for (const auto &f : firmalar) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2024, '%1', '%2')"_s.arg(
                QString::fromUtf8(f.kod), QString::fromUtf8(f.liste)));
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, UNVANI, CEP_TELEFONU1, "
                     "E_POSTA, VERGI_DAIRESI, VERGI_KIMLIK_NO, TIC_ODA_ADI) VALUES (2024, '%1', '%2', '%3', '%4', "
                     "'%5', '%1@ornek.com', 'VD %1', '12345%1', 'ODA %1')"_s.arg(QString::fromUtf8(f.kod),
                                                                              QString::fromUtf8(f.adi),
                                                                              QString::fromUtf8(f.soyadi),
                                                                              QString::fromUtf8(f.unvani),
                                                                              QString::fromUtf8(f.cep)));
        }
        b = GecerliCalismaBaglami();
        b.FirmaKodu = u"A1"_s;
        b.Yil = 2024;
    }

    // A head row with its balances as the totals procedure keeps them.
    void tahakkuk(int ref, const char *firma, int anaKod, const char *tarih, const char *vade, double tutar,
                  double tahsil = 0, double odenen = 0, double odenenKendi = 0, int detay = 0)
    {
        const double kalan = std::max(tutar - (tahsil + odenenKendi), 0.0);
        const double emanet = std::max(tahsil - odenen, 0.0);
        const double adina = std::max(odenen - tahsil, 0.0);
        Calistir(u"INSERT INTO PEL_OFS_TAHAKKUK (FIRMA_KODU, REF_NO, DETAY, ODEME_KODU_REF_NO, ODEME_ANA_REF_NO, TARIH, "
                 "TAHAKKUK_BELGE_NO, VADE, TAHAKKUK_TUTARI, TAHSIL_EDILEN, ODENEN_KENDI, ODENEN, TAHSIL_EDILECEK, "
                 "EMANET_ALINAN, ADINA_YATAN) VALUES ('%1', %2, %3, %4, %4, '%5', 'T%2', '%6', %7, %8, %9, %10, "
                 "%11, %12, %13)"_s.arg(QString::fromLatin1(firma))
                     .arg(ref)
                     .arg(detay)
                     .arg(anaKod)
                     .arg(QString::fromLatin1(tarih), QString::fromLatin1(vade))
                     .arg(tutar)
                     .arg(tahsil)
                     .arg(odenenKendi)
                     .arg(odenen)
                     .arg(kalan)
                     .arg(emanet)
                     .arg(adina));
    }

    TCalismaBaglami b;
};

const TBildirimSatiri *satiri(const TBildirimListesi &l, const QString &kod)
{
    for (const TBildirimSatiri &s : l.Satirlar)
        if (s.FirmaKodu == kod)
            return &s;
    return nullptr;
}

TEST_F(OfisListeTesti, BildirimListesiSutunlarYuvarlamaVeMetin)
{
    tahakkuk(1, "A1", 1, "2024-01-05", "2024-01-31", 100.25);       // a fee of another month: its own column
    tahakkuk(2, "A2", 2, "2024-03-01", "2024-03-26", 500);          // tax of the month
    tahakkuk(3, "A2", 2, "2024-04-01", "2024-04-26", 200);          // tax of a later month: overdue
    tahakkuk(4, "A2", 2, "2024-01-01", "2024-01-26", 50.10, 0.10);  // an earlier one partly collected
    tahakkuk(5, "A2", 1, "2024-03-01", "2024-03-31", 300, 300);     // fully collected: not listed
    tahakkuk(6, "A2", 2, "2024-03-01", "2024-03-26", 999, 0, 0, 0, 1); // a detail row: never counted
    tahakkuk(7, "ZZ", 2, "2024-03-01", "2024-03-26", 10);           // a client missing from the year: no details

    const TBildirimListesi l = OdemeBildirimListesi(b, 2024, 3, true);
    EXPECT_EQ(l.OdemeAdlari, (QStringList{u"MUHASEBE"_s, u"KDV"_s, u"SGK"_s}));
    ASSERT_EQ(l.Satirlar.size(), 3);
    EXPECT_EQ(l.Satirlar.at(0).FirmaKodu, u"A1"_s); // by firm code

    const TBildirimSatiri *a1 = satiri(l, u"A1"_s);
    ASSERT_TRUE(a1);
    EXPECT_EQ(a1->Odemeler, (QList<Currency>{TL(101), TL(0), TL(0)}));
    EXPECT_EQ(a1->Toplam, TL(101));
    EXPECT_EQ(a1->Unvan, u"Ayşe Nur Kaya"_s);
    EXPECT_EQ(a1->CepTelefonu, u"5321112233"_s);
    EXPECT_EQ(a1->EPosta, u"A1@ornek.com"_s);
    // A fee-only client: two amount parts, each a blank, the name, a blank, the amount and a hyphen.
    EXPECT_EQ(a1->Metin, u"Sayın Ayşe Nur Kaya Mart 2024 Hesabınız:  MUHASEBE 101,00- TOPLAM 101,00- TL'dir. "
                         "Bilginize."_s);

    const TBildirimSatiri *a2 = satiri(l, u"A2"_s);
    ASSERT_TRUE(a2);
    EXPECT_EQ(a2->Odemeler, (QList<Currency>{TL(0), TL(500), TL(0)}));
    EXPECT_EQ(a2->VadesiGecmis, TL(250)); // 200 later + 50 earlier, each step raised to the lira
    EXPECT_EQ(a2->Toplam, TL(750));
    // A company without first and last name shows the first three words of its title.
    EXPECT_EQ(a2->Unvan, u"Beta Yapı Sanayi"_s);
    EXPECT_TRUE(a2->Metin.contains(u" KDV 500,00- VADESİ GEÇMİŞ 250,00- TOPLAM 750,00-"_s)) << a2->Metin.toStdString();

    // Footer sums; a column no client owes sums to 0 (the screen hides it).
    EXPECT_EQ(l.Toplamlar, (QList<Currency>{TL(101), TL(510), TL(0), TL(250), TL(861)}));

    // Without rounding the sums stay exact.
    const TBildirimListesi kesin = OdemeBildirimListesi(b, 2024, 3, false);
    EXPECT_EQ(satiri(kesin, u"A1"_s)->Odemeler.at(0), TL(100.25));
    EXPECT_EQ(satiri(kesin, u"A1"_s)->Toplam, TL(100.25));
    EXPECT_EQ(satiri(kesin, u"A2"_s)->VadesiGecmis, TL(250));
    EXPECT_TRUE(satiri(kesin, u"A1"_s)->Metin.contains(u"MUHASEBE 100,25-"_s));

    // Another chosen month moves the month's tax under the overdue sum; the fee stays in its column.
    const TBildirimListesi nisan = OdemeBildirimListesi(b, 2024, 4, false);
    EXPECT_EQ(satiri(nisan, u"A2"_s)->Odemeler.at(1), TL(200));
    EXPECT_EQ(satiri(nisan, u"A2"_s)->VadesiGecmis, TL(550));
    EXPECT_EQ(satiri(nisan, u"A1"_s)->Odemeler.at(0), TL(100.25));
    EXPECT_TRUE(satiri(nisan, u"A1"_s)->Metin.startsWith(u"Sayın Ayşe Nur Kaya Nisan 2024 Hesabınız: "_s));
}

TEST(OfisListeYuvarlama, TamLirayaYukari)
{
    const struct
    {
        double tutar, beklenen;
    } durumlar[] = {{100.25, 101}, {100, 100}, {0.0001, 1}, {0, 0}, {-2.5, -2}};
    for (const auto &d : durumlar)
        EXPECT_EQ(TamLirayaYukari(TL(d.tutar)), TL(d.beklenen)) << d.tutar;
}

TEST_F(OfisListeTesti, EmanetAdinaYatanVeAlacakListeleri)
{
    tahakkuk(10, "A1", 2, "2024-02-01", "2024-02-26", 500, 500, 200); // collected 500, paid 200: 300 held
    tahakkuk(11, "A2", 3, "2024-01-01", "2024-01-26", 400, 100, 400); // paid 300 beyond what was collected
    tahakkuk(12, "A2", 1, "2024-03-01", "2024-03-31", 1000, 250);     // fee, 750 to collect
    tahakkuk(13, "A1", 1, "2024-02-01", "2024-02-29", 600);           // fee, all to collect
    tahakkuk(14, "A1", 1, "2024-01-01", "2024-01-31", 600, 600);      // fee, collected
    tahakkuk(15, "A1", 1, "2024-01-01", "2024-01-31", 900, 900, 100); // income never counts as a deposit
    tahakkuk(16, "B1", 1, "2023-12-01", "2023-12-31", 50);            // a fee of the previous year still owed

    const auto refler = [](const QList<TOfisListeSatiri> &l) {
        QList<qint32> r;
        for (const auto &s : l)
            r << s.RefNo;
        return r;
    };
    const QList<TOfisListeSatiri> emanet = OfisListesi(b, TOfisListeTuru::Emanetler);
    EXPECT_EQ(refler(emanet), QList<qint32>{10});
    ASSERT_EQ(emanet.size(), 1);
    EXPECT_EQ(emanet.at(0).Emanet, TL(300));
    EXPECT_EQ(emanet.at(0).Donem, u"2024-2"_s);
    EXPECT_EQ(emanet.at(0).FirmaAdi, u"Alfa"_s);
    EXPECT_EQ(emanet.at(0).OdemeAdi, u"KDV"_s);

    EXPECT_EQ(refler(OfisListesi(b, TOfisListeTuru::AdinaYatanlar)), QList<qint32>{11});
    // By date, oldest first.
    EXPECT_EQ(refler(OfisListesi(b, TOfisListeTuru::MuhasebeAlacaklari)), (QList<qint32>{16, 13, 12}));
    // A chosen main code limits the list; 0 takes all.
    EXPECT_TRUE(OfisListesi(b, TOfisListeTuru::Emanetler, 3).isEmpty());
    EXPECT_EQ(refler(OfisListesi(b, TOfisListeTuru::AdinaYatanlar, 3)), QList<qint32>{11});

    // The summary: one row per client by firm code.
    const QList<TOfisListeSatiri> ozet = MuhasebeAlacaklariOzeti(b);
    ASSERT_EQ(ozet.size(), 3);
    EXPECT_EQ(ozet.at(0).FirmaKodu, u"A1"_s);
    EXPECT_EQ(ozet.at(0).TahsilEdilecek, TL(600));
    EXPECT_EQ(ozet.at(1).FirmaKodu, u"A2"_s);
    EXPECT_EQ(ozet.at(1).TahakkukTutari, TL(1000));
    EXPECT_EQ(ozet.at(1).TahsilEdilen, TL(250));
    EXPECT_EQ(ozet.at(1).TahsilEdilecek, TL(750));
    EXPECT_EQ(ozet.at(2).FirmaKodu, u"B1"_s);

    // The lookup: main codes only, the receivables' lookup the income ones.
    QStringList adlar;
    for (const TOdemeKodu &k : AnaOdemeKodlari(b, false))
        adlar << k.OdemeAdi;
    EXPECT_EQ(adlar, (QStringList{u"MUHASEBE"_s, u"KDV"_s, u"SGK"_s}));
    ASSERT_EQ(AnaOdemeKodlari(b, true).size(), 1);
    EXPECT_EQ(AnaOdemeKodlari(b, true).at(0).RefNo, 1);
}

TEST(OfisListeOdemeIslemi, DenetimlerSirasiylaVeAcilacakIslem)
{
    TOfisListeSatiri vergi;
    vergi.RefNo = 40;
    vergi.FirmaKodu = u"A1"_s;
    vergi.Tarih = QDate(2023, 12, 20);
    vergi.TahakkukTutari = TL(500);
    vergi.Odenen = TL(200);
    vergi.OdenenKendi = TL(100);
    TOfisListeSatiri gelir = vergi;
    gelir.Gelir = true;
    TOfisListeSatiri odenmis = vergi;
    odenmis.OdenenKendi = TL(300);
    TOfisListeSatiri bos;

    const struct
    {
        const TOfisListeSatiri *satir;
        QString hata;
    } durumlar[] = {
        {&gelir, u"Ödeme türü gelir olarak seçilmiştir. Bu tahakkuk için sadece tahsilat işlemi yapılabilir."_s},
        {nullptr, u"Öncelikle listeden bir kayıt seçiniz."_s},
        {&bos, u"Öncelikle listeden bir kayıt seçiniz."_s},
        {&odenmis, u"Seçilen tahakkukun tamamı ödenmiştir."_s},
        {&vergi, QString()},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(OdemeIslemiDenetle(d.satir).Hata, d.hata);
    const TOdemeIslemiKarari k = OdemeIslemiDenetle(&vergi);
    EXPECT_EQ(k.TahakkukYili, 2023); // the accrual's year, not the working one
    EXPECT_EQ(k.TahakkukRefNo, 40);
    EXPECT_EQ(k.FirmaKodu, u"A1"_s);
}

// ---- Handover records ----

TEST_F(OfisListeTesti, YeniTutanakBaslangicDegerleri)
{
    const TTeslimTutanagi t = YeniTeslimTutanagi(b, QString(40, u'K'), u"Alfa Danışmanlık Mühendislik Anonim Şirketi"_s,
                                                 QDate(2024, 5, 6));
    EXPECT_EQ(t.ID, 0);
    EXPECT_EQ(t.TeslimTipi, 1);
    EXPECT_EQ(t.Durum, 1);
    EXPECT_EQ(t.Tarih, QDate(2024, 5, 6));
    EXPECT_EQ(t.TeslimEden, QString(30, u'K'));
    EXPECT_EQ(t.TeslimAlan, u"Alfa Danışmanlık Mühendislik A"_s);
    EXPECT_EQ(t.TeslimEdilenler, u"2023 YILI; Defter, Fatura, Belge ve Sair Evraklar"_s);
    EXPECT_FALSE(t.DevirAlanAcik());
    TTeslimTutanagi devir = t;
    devir.TeslimTipi = 2;
    EXPECT_TRUE(devir.DevirAlanAcik());
}

TEST_F(OfisListeTesti, TutanakKaydetSekmelerVeBaskaFirmaninKaydi)
{
    TTeslimTutanagi t = YeniTeslimTutanagi(b, u"Kullanıcı"_s, u"Alfa"_s, QDate(2024, 3, 1));
    t.TeslimNo = u"T-1"_s;
    QString uyari;
    // The firm has no accountant firm: saved all the same, with the notice.
    TOfisSonuc s = TeslimTutanagiKaydet(b, t, &uyari);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_TRUE(uyari.startsWith(u"Muhasebeci firma kodu tanımlanmamış"_s));
    EXPECT_GT(t.ID, 0);
    EXPECT_GT(t.RefNo, 0);
    const qint32 ilkRef = t.RefNo;

    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU = 'M1' WHERE FIRMA_KODU = 'A1'"_s);
    TTeslimTutanagi teslim = YeniTeslimTutanagi(b, u"Kullanıcı"_s, u"Alfa"_s, QDate(2024, 2, 1));
    teslim.TeslimNo = u"T-2"_s;
    teslim.Durum = 2;
    ASSERT_TRUE(TeslimTutanagiKaydet(b, teslim, &uyari).Basarili);
    EXPECT_TRUE(uyari.isEmpty());
    EXPECT_NE(teslim.RefNo, ilkRef);

    const TCalismaBaglami bB = b.Firmasi(u"B1"_s, 2024);
    TTeslimTutanagi diger = YeniTeslimTutanagi(bB, u"Kullanıcı"_s, u"Ceta"_s, QDate(2024, 1, 15));
    diger.TeslimNo = u"B-1"_s;
    ASSERT_TRUE(TeslimTutanagiKaydet(bB, diger).Basarili);
    // Another year's record is never listed.
    Calistir(u"INSERT INTO GNL_TESLIM_TUTANAK (YIL, FIRMA_KODU, TESLIM_NO, TARIH, DURUM) VALUES (2023, 'A1', 'ESKI', "
             "'2023-05-01', 1)"_s);

    const auto numaralar = [this](int sekme) {
        QStringList l;
        for (const TTeslimTutanagi &r : TeslimTutanaklari(b, sekme))
            l << r.TeslimNo;
        return l;
    };
    EXPECT_EQ(numaralar(0), (QStringList{u"T-2"_s, u"T-1"_s})); // by date
    EXPECT_EQ(numaralar(1), QStringList{u"T-1"_s});              // pending only
    EXPECT_EQ(numaralar(2), (QStringList{u"B-1"_s, u"T-2"_s, u"T-1"_s}));

    // B1's record changed while A1 is current keeps its firm and its reference number.
    diger.FirmaKodu = u"A1"_s;
    diger.RefNo = 0;
    diger.TeslimNedeni = u"Sözleşme bitti"_s;
    ASSERT_TRUE(TeslimTutanagiKaydet(b, diger).Basarili);
    const auto okunan = TeslimTutanagiOku(b, diger.ID);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->FirmaKodu, u"B1"_s);
    EXPECT_GT(okunan->RefNo, 0);
    EXPECT_EQ(okunan->TeslimNedeni, u"Sözleşme bitti"_s);
    EXPECT_EQ(numaralar(0), (QStringList{u"T-2"_s, u"T-1"_s}));

    // Without a date nothing is written.
    TTeslimTutanagi tarihsiz = YeniTeslimTutanagi(b, u"K"_s, u"Alfa"_s, QDate());
    s = TeslimTutanagiKaydet(b, tarihsiz);
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Hata, u"Tutanak Tarihi boş olamaz."_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM GNL_TESLIM_TUTANAK"_s).toInt(), 4);

    ASSERT_TRUE(TeslimTutanagiSil(b, t.ID).Basarili);
    EXPECT_EQ(numaralar(0), QStringList{u"T-2"_s});
}

TEST(TeslimTutanagiSorgula, KimlikBilgisiAlanlariDoldurur)
{
    TTCKimlikBilgisi kisi;
    kisi.Basarili = true;
    kisi.Adi = u"Mehmet"_s;
    kisi.Soyadi = u"Yıldız"_s;
    kisi.Unvani = u"YILDIZ MÜŞAVİRLİK"_s;
    kisi.VergiDairesiAdi = u"Kadıköy"_s;
    kisi.TCVergiNo = u"1234567890"_s;
    kisi.IsAdresi.Il = u"İSTANBUL"_s;
    TTCKimlikBilgisi unvanli;
    unvanli.Basarili = true;
    unvanli.Unvani = u"  Deniz Mali Müşavirlik Ltd  "_s;
    TTCKimlikBilgisi uzun;
    uzun.Basarili = true;
    uzun.Adi = QString(45, u'A');
    uzun.Soyadi = QString(14, u'B');
    TTCKimlikBilgisi hatali = kisi;
    hatali.Basarili = false;

    const struct
    {
        const TTCKimlikBilgisi *bilgi;
        bool alindi;
        QString ad;
    } durumlar[] = {
        {&kisi, true, u"Mehmet Yıldız"_s},
        {&unvanli, true, u"Deniz Mali Müşavirlik Ltd"_s},
        {&uzun, true, QString(45, u'A') + u' ' + QString(4, u'B')}, // 60 characters cut to 50
        {&hatali, false, u"Önceki Ad"_s},
    };
    for (const auto &d : durumlar) {
        TTeslimTutanagi t;
        t.DaAdiSoyadi = u"Önceki Ad"_s;
        t.DaVergiNo = u"999"_s;
        EXPECT_EQ(KimlikBilgisiniAl(t, *d.bilgi), d.alindi);
        EXPECT_EQ(t.DaAdiSoyadi, d.ad);
        EXPECT_LE(t.DaAdiSoyadi.size(), 50);
        if (!d.alindi) {
            EXPECT_EQ(t.DaVergiNo, u"999"_s);
        }
    }
    TTeslimTutanagi t;
    KimlikBilgisiniAl(t, kisi);
    EXPECT_EQ(t.DaVergiDaire, u"Kadıköy"_s);
    EXPECT_EQ(t.DaVergiNo, u"1234567890"_s);
    EXPECT_TRUE(t.DaAdresi.contains(u"İSTANBUL"_s)) << t.DaAdresi.toStdString();
}

TEST_F(OfisListeTesti, YazdirmaSablonuVeDegiskenleri)
{
    EXPECT_EQ(TeslimRaporSablonu(1), u"Teslim Tutanağı Evrak.prx"_s);
    EXPECT_EQ(TeslimRaporSablonu(2), u"Teslim Tutanağı Devir.prx"_s);
    EXPECT_EQ(TeslimRaporAdi(2), u"Devir Teslim Tutanağı"_s);

    TTeslimTutanagi t = YeniTeslimTutanagi(b.Firmasi(u"B1"_s, 2024), u"K"_s, u"Ceta"_s, QDate(2024, 6, 1));
    t.TeslimTipi = 2;
    t.DaUnvani = 3;
    TFBMuhasebeci m;
    m.AdiSoyadi = u"Ayşe Yılmaz"_s;
    m.TelefonNo.Alan = u"216"_s;
    m.TelefonNo.No = u"5551122"_s;
    QHash<QString, QVariant> d;
    for (const auto &[ad, deger] : TeslimRaporDegiskenleri(b, t, m))
        d.insert(ad, deger);
    // The record's own firm, though A1 is current.
    EXPECT_EQ(d.value(u"FirmaKodu"_s).toString(), u"B1"_s);
    EXPECT_EQ(d.value(u"FirmaninUnvani"_s).toString(), u"Ceta"_s);
    EXPECT_EQ(d.value(u"FirmaVergiDairesi"_s).toString(), u"VD B1"_s);
    EXPECT_EQ(d.value(u"FirmaVergiNumarasi"_s).toString(), u"12345B1"_s);
    EXPECT_EQ(d.value(u"FirmaTicaretOdasi"_s).toString(), u"ODA B1"_s);
    EXPECT_EQ(d.value(u"Muhasebeci_Telefon"_s).toString(), u"216 5551122"_s);
    // Coded columns give their numbers; the record date is a date, the handover date a text, empty when unset.
    EXPECT_EQ(d.value(u"TeslimTipi"_s).toString(), u"2"_s);
    EXPECT_EQ(d.value(u"DevirAlan_Unvani"_s).toString(), u"3"_s);
    EXPECT_EQ(d.value(u"TutanakTarihi"_s).toDate(), QDate(2024, 6, 1));
    EXPECT_EQ(d.value(u"TeslimTarihi"_s).toString(), QString());
    EXPECT_EQ(d.size(), 36);
}

} // namespace
