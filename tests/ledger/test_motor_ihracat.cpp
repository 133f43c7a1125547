// The export and import lists over the real schema, without the program and without widgets: the files of the
// period with their matched lines, the lines not yet matched, the stock movements by file, the export sales, the
// export-registered sales, the VAT borne in detail and in the tax office's layout and the customs exit
// declarations, each from the hand-computed firm year of IhracatYili.h.
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/DonemDenetimi.h"
#include "ledger/IhracatListeleri.h"
#include "tests/ledger/IhracatYili.h"
#include "tests/rates/KurSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kMart1(2024, 3, 1), kMart31(2024, 3, 31);

class IhracatMotoru : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ihracat_yili::IhracatYiliniYaz([this](const QString &sql) { Calistir(sql); });
        FirmaSec(u"E1"_s, 2024);
    }

    // The listed rows as the grid writes them, the columns named, joined by " | ".
    template <class TModel> static QStringList tablo(const TModel &m, const QStringList &basliklar)
    {
        QStringList l;
        for (int r = 0; r < m.rowCount(); ++r) {
            QStringList hucreler;
            for (const QString &b : basliklar) {
                const int c = BaslikSutunu(m, b);
                EXPECT_GE(c, 0) << b.toStdString();
                hucreler << (c >= 0 ? m.Metin(r, c) : QString());
            }
            l << hucreler.join(u" | "_s);
        }
        return l;
    }
    static std::string yaz(const QStringList &l) { return l.join(u"\n"_s).toStdString(); }
};

TEST(IhracatHesaplari, TextsAndFixedPointArithmetic)
{
    const struct
    {
        const char *hesap;
        qint64 borc;
        const char *tur;
    } turler[] = {{"600 01", 0, "Satış"}, {"611 01", 0, "Satış İade/İndirim"}, {"153 01", 1, "Mal Alış"},
                  {"770 01", 0, "Gider"}, {"153 01", 0, "Alış İade/İndirim"},  {"320 01", 5, "Diğer"}};
    for (const auto &t : turler)
        EXPECT_EQ(SatirIslemTuru(QString::fromLatin1(t.hesap), Currency::Tamsayi(t.borc)), QString::fromUtf8(t.tur))
            << t.hesap;
    EXPECT_EQ(DosyaTuruAdi(6), u"İhracat İhraçKayitli"_s);
    EXPECT_EQ(DosyaTuruAdi(8), QString());
    EXPECT_EQ(DosyaTuruBuyukAdi(0), u"BİLİNMİYOR"_s);
    // 123.45 at 18 %: 22.221 exactly, 22.22 rounded; 1,800 of VAT at 18 % stands on 10,000; a rate of 0 has none
    EXPECT_EQ(OranTutari(Currency::Ondalikli(123.45), 18, false), Currency::Ondalikli(22.221));
    EXPECT_EQ(OranTutari(Currency::Ondalikli(123.45), 18, true), Currency::Ondalikli(22.22));
    EXPECT_EQ(OranMatrahi(Currency::Tamsayi(1800), 18), Currency::Tamsayi(10000));
    EXPECT_EQ(OranMatrahi(Currency::Tamsayi(1800), 0), Currency());
    EXPECT_EQ(TutarCarp(Currency::Ondalikli(200.5), Currency::Ondalikli(35.1234)), Currency::Ondalikli(7042.2417));
}

// March's files by kind and the latest exit first, another firm's and April's left out; each with the lines of a
// product carrying its number, the VAT borne from the account's VAT account.
TEST_F(IhracatMotoru, TheFilesOfThePeriodComeWithTheirMatchedLines)
{
    TIhracatDosyaListesi liste;
    QString hata;
    ASSERT_TRUE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste, &hata)) << hata.toStdString();
    TIhracatDosyaModeli dosyalar;
    dosyalar.SatirlariAta(liste.Dosyalar, 2024);
    EXPECT_EQ(tablo(dosyalar, {u"Dosya Türü"_s, u"Dosya No"_s, u"Gümrük Çıkış Tarihi"_s, u"Döviz Kuru"_s,
                               u"Döviz Değeri"_s, u"TL Değeri"_s, u"Net KG"_s}),
              (QStringList{u"İhracat İmalat | D-004 | 25.03.2024 | 33,0000 | 500,00 | 16.500,00 | 950,0000"_s,
                           u"İhracat İmalat | D-001 | 08.03.2024 | 32,5000 | 1.000,00 | 32.500,00 | 950,0000"_s,
                           u"İhracat Normal | D-002 | 20.03.2024 | 35,1234 | 200,50 | 7.042,24 | 950,0000"_s}));
    ASSERT_EQ(liste.Dosyalar.size(), 3u);
    EXPECT_EQ(liste.Dosyalar[2].TlDegeri(), Currency::Ondalikli(7042.2417));

    TIhracatSatirModeli satirlar(TIhracatSatirModeli::tDosyaSatirlari);
    satirlar.SatirlariAta(liste.Dosyalar[1].Satirlar, 2024);
    const QStringList sutunlar = {u"Belge No"_s,     u"Firma Unvanı"_s, u"Stok / Ürün Adı"_s, u"Çıkan Miktar"_s,
                                  u"Giren Miktar"_s, u"Çıkan Tutar"_s,  u"Giren Tutar"_s,     u"Yüklenilen KDV"_s,
                                  u"Birim"_s,        u"İşlem Türü"_s};
    // by in-quantity: the sale (none), then 100 and 500 bought; the freight bill and the 799 line have no product
    EXPECT_EQ(tablo(satirlar, sutunlar),
              (QStringList{u"A101 | Alıcı GmbH | Pamuklu Kumaş | 950 |  | 32.500,00 |  |  | KG | Satış"_s,
                           u"TD5 | Tedarikçi A.Ş. | Pamuklu Kumaş |  | 100 |  | 2.000,00 | 360,00 | KG | Mal Alış"_s,
                           u"TD5 | Tedarikçi A.Ş. | İplik |  | 500 |  | 10.000,00 | 1.800,00 | KG | Mal Alış"_s}))
        << yaz(tablo(satirlar, sutunlar));
    EXPECT_TRUE(liste.Dosyalar[0].Satirlar.empty());
    satirlar.SatirlariAta(liste.Dosyalar[2].Satirlar, 2024);
    EXPECT_EQ(tablo(satirlar, {u"Belge No"_s, u"Belge Tarihi"_s}),
              (QStringList{u"E9 | 22.03.2024"_s, u"B202 | 21.03.2024"_s}));
}

// Unmatched: product lines without a number up to the period's end, however early (a missing number before an
// empty one); a number no file has, and lines after the period, are in neither list. Matched and flat: only
// lines with an in-quantity.
TEST_F(IhracatMotoru, UnmatchedAndMatchedLinesFollowTheNumberAndTheInQuantity)
{
    TIhracatDosyaListesi liste;
    ASSERT_TRUE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste));
    TIhracatSatirModeli eslesmeyen(TIhracatSatirModeli::tEslesmeyenler), eslesen(TIhracatSatirModeli::tEslesenler);
    eslesmeyen.SatirlariAta(liste.Eslesmeyenler, 2024);
    eslesen.SatirlariAta(liste.Eslesenler, 2024);
    EXPECT_EQ(tablo(eslesmeyen, {u"BELGE NO"_s, u"BELGE TARİHİ"_s, u"MİKTAR"_s, u"TUTAR"_s, u"KDV"_s}),
              (QStringList{u"TD1 | 15.01.2024 | 20 | 400,00 | 72,00"_s, u"TD8 | 19.03.2024 | 5 | 1.000,00 | "_s}));
    EXPECT_EQ(tablo(eslesen, {u"Belge No"_s, u"Miktar"_s, u"TUTAR"_s, u"Eşleşen Dosya No"_s}),
              (QStringList{u"TD5 | 100 | 2.000,00 | D-001"_s, u"TD5 | 500 | 10.000,00 | D-001"_s}));

    // a reversed range is refused, the rows left
    QString hata;
    EXPECT_FALSE(IhracatDosyaListesiHazirla(kMart31, kMart1, liste, &hata));
    EXPECT_FALSE(hata.isEmpty());
    EXPECT_EQ(liste.Eslesenler.size(), 2u);
}

// The stock movements of the year by date, each with its file or "Eşleşme Yok"; the VAT at the VAT account's rate
// on the amount, none without a VAT account; weights on sales only; a file number narrows to its lines.
TEST_F(IhracatMotoru, TheStockMovementsShowEachLineWithItsFile)
{
    std::vector<TIhracatSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(IhracatStokHareketleriHazirla(QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), satirlar, &hata))
        << hata.toStdString();
    TIhracatSatirModeli model(TIhracatSatirModeli::tStokHareketleri);
    model.SatirlariAta(satirlar, 2024);
    const QStringList sutunlar = {
        u"Belge No"_s,   u"Beyanname Tescil No"_s,   u"Dosya Türü"_s, u"İşlem Yönü"_s, u"KDV Hariç Tutar (TL)"_s,
        u"KDV Tutarı"_s, u"Beyan Net Miktar (KG)"_s, u"Ölçü"_s};
    EXPECT_EQ(tablo(model, sutunlar),
              (QStringList{u"TD1 |  | Eşleşme Yok | Yüklenilen | 400,00 | 72,00 |  | KG"_s,
                           u"TD5 | 24340100EX000001 | İhracat | Yüklenilen | 10.000,00 | 1.800,00 |  | KG"_s,
                           u"A101 | 24340100EX000001 | İhracat | Satış | 32.500,00 | 5.850,00 | 950,0000 | KG"_s,
                           u"TD5 | 24340100EX000001 | İhracat | Yüklenilen | 2.000,00 | 360,00 |  | KG"_s,
                           u"C303 | 24340100EX000003 | İhraç Kayıtlı | Satış | 5.000,00 | 900,00 | 950,0000 | KG"_s,
                           u"TD7 |  | Eşleşme Yok | Yüklenilen | 700,00 | 126,00 |  | KG"_s,
                           u"TD8 |  | Eşleşme Yok | Yüklenilen | 1.000,00 |  |  | KG"_s,
                           u"B202 | 24340100EX000002 | Eşleşme Yok | Satış | 7.042,24 | 1.267,60 | 950,0000 | KG"_s,
                           u"E9 | 24340100EX000002 | Eşleşme Yok | Satış | 300,00 | 54,00 | 950,0000 | KG"_s,
                           u"TD9 |  | Eşleşme Yok | Yüklenilen | 600,00 | 108,00 |  | KG"_s}))
        << yaz(tablo(model, sutunlar));

    ASSERT_TRUE(IhracatStokHareketleriHazirla(QDate(2024, 1, 1), QDate(2024, 12, 31), u" D-001 "_s, satirlar));
    model.SatirlariAta(satirlar, 2024);
    EXPECT_EQ(tablo(model, {u"Belge No"_s, u"Künye"_s}),
              (QStringList{u"TD5 | 08.03.2024 Beyan No: 24340100EX000001 Fatura No: A101"_s,
                           u"A101 | 08.03.2024 Beyan No: 24340100EX000001 Fatura No: A101"_s,
                           u"TD5 | 08.03.2024 Beyan No: 24340100EX000001 Fatura No: A101"_s}));
}

// Export sales: the lines on 301/302 accounts of the files exiting in March, the home sale of the same file left
// out. Export-registered: the 701 lines of the files invoiced in March, whichever month they exit.
TEST_F(IhracatMotoru, TheSalesListsTakeTheirAccountsAndTheirDates)
{
    std::vector<TIhracatFaturaSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(IhracatFaturalariHazirla(false, kMart1, kMart31, satirlar, &hata)) << hata.toStdString();
    TIhracatFaturaModeli satis(false);
    satis.SatirlariAta(satirlar, 2024);
    EXPECT_EQ(tablo(satis, {u"Gümrük Çıkış Beyannamesi / ETGB Tescil Numarası"_s, u"İhracat Edilen Malın Cinsi"_s,
                            u"İhraç Edilen Malın Miktarı"_s, u"İhraç Edilen Malın Ölçü Birimi Kodu"_s,
                            u"Satış Faturasının Tarihi"_s, u"Satış Faturasının Serisi"_s, u"Satış Faturasının No'su"_s,
                            u"Alıcının Adı Soyadı / Unvanı"_s, u"GÇB ETGB"_s, u"TUTAR (TL)"_s}),
              (QStringList{
                  u"24340100EX000001 | 5208.11 | 950 | KGM | 05.03.2024 | A | 101 | Alıcı GmbH | GÇB | 32.500,00"_s,
                  u"24340100EX000002 | 5208.11 | 40 | KGM | 21.03.2024 | B | 202 | Alıcı GmbH | ETGB | 7.042,24"_s}));

    ASSERT_TRUE(IhracatFaturalariHazirla(true, kMart1, kMart31, satirlar, &hata)) << hata.toStdString();
    TIhracatFaturaModeli kayitli(true);
    kayitli.SatirlariAta(satirlar, 2024);
    EXPECT_EQ(
        tablo(kayitli, {u"Satış Faturasının No'su"_s, u"Alıcının Vergi Tc Kimlik No"_s, u"Malın KDV Hariç Tutarı"_s,
                        u"Malın KDV'si"_s, u"GÇB/ETGB Tescil No"_s, u"İhracatçı Firmanın Fatura Tarihi"_s}),
        QStringList{u"303 | 4444444444 | 5.000,00 | 900,00 | 24340100EX000003 | 16.03.2024"_s});
    // April holds the exit of the export-registered file, not its invoice
    ASSERT_TRUE(IhracatFaturalariHazirla(true, QDate(2024, 4, 1), QDate(2024, 4, 30), satirlar));
    EXPECT_TRUE(satirlar.empty());
}

// The VAT borne: lines below 799 of the files exiting in March by document date; a seller without a title shows
// the document's text and "1111111111"; a document after the declaration date is "Tarih Büyük". The tax office's
// layout sums the two lines of one purchase document, names joined in line order and quantities in reverse.
TEST_F(IhracatMotoru, TheVatBorneListsItsLinesAndSumsEachPurchaseDocument)
{
    TYuklenilenKdvListesi liste;
    QString hata;
    ASSERT_TRUE(YuklenilenKdvListesiHazirla(kMart1, kMart31, liste, &hata)) << hata.toStdString();
    TYuklenilenKdvModeli detay;
    detay.SatirlariAta(liste.Detay, 2024);
    const QStringList sutunlar = {u"Durum"_s,
                                  u"Dosya Türü"_s,
                                  u"Açıklama"_s,
                                  u"Satış Fatura No"_s,
                                  u"Alış Ft. Seri"_s,
                                  u"Alış Ft. No"_s,
                                  u"Satıcının Unvanı"_s,
                                  u"Satıcı Vergi Tc No"_s,
                                  u"Mal Hizmet Miktarı"_s,
                                  u"KDV Hariç Tutar"_s,
                                  u"Yüklenilen KDV"_s,
                                  u"Yüklenim Türü"_s,
                                  u"İndirim Dönemi"_s,
                                  u"Yüklenim Dönemi"_s,
                                  u"İade Türü"_s};
    EXPECT_EQ(
        tablo(detay, sutunlar),
        (QStringList{
            u"Normal | İHRACAT-İMALAT | 24340100EX000001 Kumaş 1.000,00 USD | A101 | TD | 5 | Tedarikçi A.Ş. | "
            "2222222222 | 500 KG | 10.000,00 | 1.800,00 | Doğrudan | 202403 | 202403 | Mal İhracatı"_s,
            u"Normal | İHRACAT-İMALAT | 24340100EX000001 Kumaş 1.000,00 USD | A101 | TD | 5 | Tedarikçi A.Ş. | "
            "2222222222 | 100 KG | 2.000,00 | 360,00 | Doğrudan | 202403 | 202403 | Mal İhracatı"_s,
            u"Normal | İHRACAT-İMALAT | 24340100EX000001 Kumaş 1.000,00 USD | A101 | A | 101 | Alıcı GmbH | "
            "1111111111 | 950 KG |  |  | Genel Gider | 202403 | 202403 | Mal İhracatı"_s,
            u"Tarih Büyük | İHRACAT-İMALAT | 24340100EX000001 Kumaş 1.000,00 USD | A101 | N | 77 | Nakliye Faturası | "
            "1111111111 |  | 250,00 | 45,00 | Genel Gider | 202403 | 202403 | Mal İhracatı"_s,
            u"Tarih Büyük | İHRACAT-NORMAL | 24340100EX000002  200,50 EUR | B202 | B | 202 | Alıcı GmbH | "
            "1111111111 | 40 KG |  |  | Genel Gider | 202403 | 202403 | Mal İhracatı"_s,
            u"Tarih Büyük | İHRACAT-NORMAL | 24340100EX000002  200,50 EUR | B202 | E | 9 | Alıcı GmbH | "
            "1111111111 | 10 KG |  |  | Genel Gider | 202403 | 202403 | Mal İhracatı"_s}))
        << yaz(tablo(detay, sutunlar));

    TYuklenilenKdvBelgeModeli belgeler;
    belgeler.SatirlariAta(liste.Belgeler, 2024);
    EXPECT_EQ(tablo(belgeler, {u"Fatura Tarihi"_s, u"Fatura Seri"_s, u"Fatura Sıra"_s, u"Firma Unvanı"_s,
                               u"Stok / Ürün Adı"_s, u"Miktar"_s, u"KDV Hariç Tutar"_s, u"Yüklenilen KDV Tutarı"_s,
                               u"Yüklenim Türü"_s, u"Belgenin Yüklenilen Dönemi"_s}),
              (QStringList{u"02.03.2024 | TD | 5 | Tedarikçi A.Ş. | İplik Pamuklu Kumaş | 100 KG 500 KG | 12.000,00 | "
                           "2.160,00 | 1 | 202403"_s,
                           u"10.03.2024 | N | 77 | Nakliye Faturası |  |  | 250,00 | 45,00 | 2 | 202403"_s}));
}

// A VAT account without a rate has no base to divide back to: the VAT borne and the amount without VAT are both
// its debit, and the line says why; a VAT account with its rate gives the base.
TEST_F(IhracatMotoru, AVatAccountWithoutARateKeepsItsDebitAndIsFlagged)
{
    Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES "
             "(2024, 'E1', '193 01', 'KDV ORANSIZ', 1, 0)"_s);
    for (const char *hesap : {"193 01", "191 01"})
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                 "BELGE_TARIHI, BELGE_NO, GCB_TESCIL_NO, FIS_TIPI) VALUES (2024, 'E1', 20, 20, '2024-03-04', '%1', "
                 "90, 0, '2024-03-04', 'K1', 'D-001', 1)"_s.arg(QString::fromLatin1(hesap)));
    TYuklenilenKdvListesi liste;
    QString hata;
    ASSERT_TRUE(YuklenilenKdvListesiHazirla(kMart1, kMart31, liste, &hata)) << hata.toStdString();
    const struct
    {
        const char *hesap;
        qint64 haric;
        bool oranYok;
        const char *durum;
    } beklenen[] = {{"193 01", 90, true, "KDV Oranı Yok"}, {"191 01", 500, false, "Normal"}};
    for (const auto &b : beklenen) {
        const auto it = std::find_if(liste.Detay.begin(), liste.Detay.end(), [&](const TYuklenilenKdvSatiri &y) {
            return y.HesapKodu == QString::fromLatin1(b.hesap);
        });
        ASSERT_NE(it, liste.Detay.end()) << b.hesap;
        EXPECT_EQ(it->KdvHaric, Currency::Tamsayi(b.haric)) << b.hesap;
        EXPECT_EQ(it->Kdv, Currency::Tamsayi(90)) << b.hesap;
        EXPECT_EQ(it->OranYok, b.oranYok) << b.hesap;
        EXPECT_EQ(it->Durum, QString::fromUtf8(b.durum)) << b.hesap;
    }
}

// One customs row per registration number: D-001 and D-004 summed, the greatest rate and the latest exit; the
// central bank's buying rate of the exit date beside; April's and the export-registered file out.
TEST_F(IhracatMotoru, TheCustomsListSumsTheFilesOfOneDeclaration)
{
    std::vector<TGumrukCikisSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(GumrukCikisListesiHazirla(kMart1, kMart31, satirlar, &hata)) << hata.toStdString();
    TGumrukCikisModeli model;
    model.SatirlariAta(satirlar, 2024);
    EXPECT_EQ(tablo(model, {u"BEYAN TESCİL NO"_s, u"DÖVİZ CİNSİ"_s, u"FATURA TUTARI (DÖVİZ)"_s, u"GÇB / ETGB"_s,
                            u"ÇIKIŞ TARİHİ"_s, u"DÖVİZ KURU"_s, u"FATURA TUTARI (TL)"_s, u"TCMB DOVİZ ALIŞ KURU"_s}),
              (QStringList{u"24340100EX000001 | USD | 1.500,00 | GÇB | 25.03.2024 | 33,0000 | 49.000,00 | 32,1000"_s,
                           u"24340100EX000002 | EUR | 200,50 | ETGB | 20.03.2024 | 35,1234 | 7.042,24 | 34,9000"_s}));
}

// A file saved, read back, renumbered and deleted; each refusal leaves the stored files and the lines as they were:
// a missing kind, number or exit date, a number another file has.
TEST_F(IhracatMotoru, AFileIsSavedAndRefusedAsItsLinesRequire)
{
    TIhracatDosyasi d;
    d.DosyaTuru = 7;
    d.DosyaNo = u" D-005 "_s;
    d.BeyanTuru = u"GÇB"_s;
    d.IslemTuru = u"301"_s;
    d.CikisTarihi = QDate(2024, 3, 28);
    d.FaturaTarihi = QDate(2024, 3, 27);
    d.FaturaSeri = u"F"_s;
    d.FaturaNo = u"55"_s;
    d.DovizCinsi = u"USD"_s;
    d.DovizKuru = Currency::Ondalikli(32.75);
    d.DovizDegeri = Currency::Ondalikli(100.5);
    QString hata;
    ASSERT_TRUE(IhracatDosyasiKaydet(d, &hata)) << hata.toStdString();
    ASSERT_GT(d.Id, 0);
    TIhracatDosyasi okunan;
    ASSERT_TRUE(IhracatDosyasiOku(d.Id, okunan, &hata)) << hata.toStdString();
    EXPECT_EQ(okunan.DosyaNo, u"D-005"_s);
    EXPECT_EQ(okunan.FaturaNo, u"55"_s);
    EXPECT_EQ(okunan.TlDegeri(), Currency::Ondalikli(3291.375));
    EXPECT_FALSE(DonemSiniriVar(okunan.BeyanTarihi));

    const auto kayitSayisi = [] {
        TIhracatDosyaListesi l;
        EXPECT_TRUE(IhracatDosyaListesiHazirla(QDate(2024, 1, 1), QDate(2024, 12, 31), l));
        return l.Dosyalar.size();
    };
    ASSERT_EQ(kayitSayisi(), 5u);
    TIhracatDosyaListesi liste;
    ASSERT_TRUE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste));
    const int d001 = liste.Dosyalar[1].Id;
    const struct
    {
        const char *neden;
        std::function<void(TIhracatDosyasi &)> degistir;
        const char *mesaj;
    } retler[] = {
        {"no kind", [](TIhracatDosyasi &x) { x.DosyaTuru = 0; }, "Dosya Türü boş olamaz."},
        {"no number", [](TIhracatDosyasi &x) { x.DosyaNo = u"  "_s; }, "Dosya No boş olamaz."},
        {"no exit date", [](TIhracatDosyasi &x) { x.CikisTarihi = QDate(); }, "Gümrük Çıkış Tarihi boş olamaz."},
        {"a number in use", [](TIhracatDosyasi &x) { x.DosyaNo = u"D-002"_s; }, "D-002 numaralı dosya zaten kayıtlı."},
        {"another file's number for a file its lines carry",
         [d001](TIhracatDosyasi &x) {
             x.Id = d001;
             x.DosyaNo = u"D-002"_s;
         },
         "D-002 numaralı dosya zaten kayıtlı."},
    };
    for (const auto &r : retler) {
        TIhracatDosyasi x = okunan;
        r.degistir(x);
        hata.clear();
        EXPECT_FALSE(IhracatDosyasiKaydet(x, &hata)) << r.neden;
        EXPECT_EQ(hata, QString::fromUtf8(r.mesaj)) << r.neden;
    }
    EXPECT_EQ(kayitSayisi(), 5u);
    ASSERT_TRUE(IhracatDosyasiOku(d001, okunan));
    EXPECT_EQ(okunan.DosyaNo, u"D-001"_s);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='E1' AND GCB_TESCIL_NO='D-001'"_s).toInt(), 5);

    // a file no line carries takes a new number; deleted, it is gone and the lines keep theirs
    TIhracatDosyasi yeni = d;
    yeni.DosyaNo = u"D-006"_s;
    ASSERT_TRUE(IhracatDosyasiKaydet(yeni, &hata)) << hata.toStdString();
    EXPECT_EQ(yeni.Id, d.Id);
    ASSERT_TRUE(IhracatDosyasiOku(d.Id, okunan));
    EXPECT_EQ(okunan.DosyaNo, u"D-006"_s);
    ASSERT_TRUE(IhracatDosyasiSil(d001, &hata)) << hata.toStdString();
    EXPECT_FALSE(IhracatDosyasiOku(d001, okunan, &hata));
    EXPECT_EQ(hata, u"Dosya bulunamadı; başka bir kullanıcı silmiş olabilir."_s);
    ASSERT_TRUE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste));
    QStringList numaralar;
    for (const TIhracatDosyasi &x : liste.Dosyalar)
        numaralar << x.DosyaNo;
    EXPECT_EQ(numaralar, (QStringList{u"D-004"_s, u"D-006"_s, u"D-002"_s}));
    std::vector<TIhracatSatiri> satirlar;
    ASSERT_TRUE(IhracatStokHareketleriHazirla(QDate(2024, 1, 1), QDate(2024, 12, 31), QString(), satirlar));
    EXPECT_EQ(std::count_if(satirlar.begin(), satirlar.end(),
                            [](const TIhracatSatiri &s) { return s.GcbTescilNo == u"D-001"_s; }),
              3);
}

// The pick list: the firm's active files of every year whose exit date lies in the range, its end included, the
// latest exit first; a finished file and another firm's are not offered.
TEST_F(IhracatMotoru, ThePickListOffersTheActiveFilesOfTheRange)
{
    Calistir(u"UPDATE PEL_IRCACATITHALATDOSYA SET DURUMU=1 WHERE FIRMA_KODU='E1' AND DOSYA_NO='D-004'"_s);
    Calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, DOSYA_TURU, CIKIS_TARIHI, DURUMU) "
             "VALUES ('E1', 2023, 'D-2023', 2, '2024-03-15', 0)"_s);
    const struct
    {
        QDate bas, bit;
        QStringList numaralar;
    } durumlar[] = {
        {kMart1, kMart31, {u"D-002"_s, u"D-2023"_s, u"D-001"_s}},
        {QDate(2024, 3, 9), QDate(2024, 3, 20), {u"D-002"_s, u"D-2023"_s}},
        {QDate(2024, 4, 1), QDate(2024, 4, 30), {u"D-003"_s}},
        {QDate(2024, 5, 1), QDate(2024, 5, 31), {}},
    };
    for (const auto &d : durumlar) {
        std::vector<TIhracatDosyasi> dosyalar;
        QString hata;
        ASSERT_TRUE(IhracatDosyaSecimListesiHazirla(d.bas, d.bit, dosyalar, &hata)) << hata.toStdString();
        QStringList numaralar;
        for (const TIhracatDosyasi &x : dosyalar)
            numaralar << x.DosyaNo;
        EXPECT_EQ(numaralar, d.numaralar) << d.bas.toString(Qt::ISODate).toStdString();
    }
    std::vector<TIhracatDosyasi> dosyalar;
    ASSERT_TRUE(IhracatDosyaSecimListesiHazirla(kMart1, kMart31, dosyalar));
    TIhracatDosyaSecimModeli model;
    model.SatirlariAta(dosyalar, 2024);
    EXPECT_EQ(tablo(model, {u"DOSYA NO"_s, u"DOSYA TÜRÜ"_s, u"FATURA SERİ"_s, u"FATURA NO"_s, u"ÇIKIŞ TARİHİ"_s,
                            u"FATURA BEDELİ"_s, u"DÖVİZ CİNSİ"_s}),
              (QStringList{u"D-002 |  | B | 202 | 20.03.2024 | 200,50 | EUR"_s,
                           u"D-2023 | İthalat |  |  | 15.03.2024 |  | "_s,
                           u"D-001 | İhracat | A | 101 | 08.03.2024 | 1.000,00 | USD"_s}));
}

// A renumbered file takes along every line of the firm and year carrying its old number in either column, other
// firms' lines stay; a file kept without a number is known by its registration number; a failing line update
// leaves the file and every line as they were.
TEST_F(IhracatMotoru, ARenumberedFileTakesItsLinesAlongOrNothingChanges)
{
    const auto say = [this](const char *sutun, const char *no, const char *firma = "E1") {
        return Tek(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='%1' AND YIL=2024 AND %2='%3'"_s.arg(
                       QString::fromLatin1(firma), QString::fromLatin1(sutun), QString::fromLatin1(no)))
            .toInt();
    };
    Calistir(u"UPDATE PEL_MUH_FIS SET GGB_TESCIL_NO='D-001' WHERE FIRMA_KODU='E1' AND FIS_NO=9"_s);
    const int d001 = Tek(u"SELECT ID FROM PEL_IRCACATITHALATDOSYA WHERE FIRMA_KODU='E1' AND DOSYA_NO='D-001'"_s).toInt();
    TIhracatDosyasi d;
    QString hata;
    ASSERT_TRUE(IhracatDosyasiOku(d001, d, &hata)) << hata.toStdString();
    ASSERT_EQ(say("GCB_TESCIL_NO", "D-001"), 5);

    // the entry-declaration column refuses the new number: the exit-declaration lines moved before it go back
    Calistir(u"ALTER TABLE PEL_MUH_FIS ADD CONSTRAINT CK_TEST_DOSYA CHECK (GGB_TESCIL_NO IS DISTINCT FROM 'D-HATA')"_s);
    d.DosyaNo = u"D-HATA"_s;
    EXPECT_FALSE(IhracatDosyasiKaydet(d, &hata));
    EXPECT_TRUE(hata.startsWith(u"Dosya kaydedilemedi."_s)) << hata.toStdString();
    EXPECT_EQ(Tek(u"SELECT DOSYA_NO FROM PEL_IRCACATITHALATDOSYA WHERE ID=%1"_s.arg(d001), true).toString(),
              u"D-001"_s);
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-001"), 5);
    EXPECT_EQ(say("GGB_TESCIL_NO", "D-001"), 1);
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-HATA"), 0);

    d.DosyaNo = u" D-100 "_s;
    ASSERT_TRUE(IhracatDosyasiKaydet(d, &hata)) << hata.toStdString();
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-100"), 5);
    EXPECT_EQ(say("GGB_TESCIL_NO", "D-100"), 1);
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-001") + say("GGB_TESCIL_NO", "D-001"), 0);
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-001", "XX"), 1);
    TIhracatDosyaListesi liste;
    ASSERT_TRUE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste, &hata)) << hata.toStdString();
    const auto it = std::find_if(liste.Dosyalar.begin(), liste.Dosyalar.end(),
                                 [](const TIhracatDosyasi &x) { return x.DosyaNo == u"D-100"_s; });
    ASSERT_NE(it, liste.Dosyalar.end());
    EXPECT_EQ(it->Satirlar.size(), 3u);

    Calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, BEYAN_TESCIL_NO, DOSYA_TURU, "
             "CIKIS_TARIHI) VALUES ('E1', 2024, '', 'T-9', 1, '2024-03-30')"_s);
    Calistir(u"UPDATE PEL_MUH_FIS SET GCB_TESCIL_NO='T-9' WHERE FIRMA_KODU='E1' AND FIS_NO=11"_s);
    const int numarasiz = Tek(u"SELECT ID FROM PEL_IRCACATITHALATDOSYA WHERE BEYAN_TESCIL_NO='T-9'"_s).toInt();
    ASSERT_TRUE(IhracatDosyasiOku(numarasiz, d, &hata)) << hata.toStdString();
    d.DosyaNo = u"D-009"_s;
    ASSERT_TRUE(IhracatDosyasiKaydet(d, &hata)) << hata.toStdString();
    EXPECT_EQ(say("GCB_TESCIL_NO", "D-009"), 1);
    EXPECT_EQ(say("GCB_TESCIL_NO", "T-9"), 0);
}

// A file whose amount in lira passes the money type stops the list with its message instead of a wrong sum or a
// fault while the grid draws; the rows asked for stay as they were.
TEST_F(IhracatMotoru, AnAmountPastTheMoneyTypeIsReported)
{
    Calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, DOSYA_TURU, CIKIS_TARIHI, DOVIZ_KURU, "
             "FATURA_BEDELI) VALUES ('E1', 2024, 'D-BIG', 1, '2024-03-30', 10000, 900000000000)"_s);
    TIhracatDosyaListesi liste;
    liste.Eslesenler.resize(1);
    QString hata;
    EXPECT_FALSE(IhracatDosyaListesiHazirla(kMart1, kMart31, liste, &hata));
    EXPECT_TRUE(hata.startsWith(u"Dosya listesi hazırlanamadı."_s)) << hata.toStdString();
    EXPECT_EQ(liste.Eslesenler.size(), 1u);
}

// The customs rows take the central bank's buying rate of their exit date from the bank's host (a local
// stand-in) when no rate of that day is stored; a file in "TL" has the rate 1 without asking.
class IhracatKurlari : public KurVeritabaniTesti
{
protected:
    void SetUp() override
    {
        KurVeritabaniTesti::SetUp();
        FirmaSec(u"E2"_s, 2024);
    }
};

TEST_F(IhracatKurlari, ACustomsRowTakesTheRateOfItsExitDate)
{
    // the rate of a day is the bulletin of the day before
    Kurlar.Gun(QDate(2024, 2, 29),
               TTestYaniti::Metin(200,
                                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Tarih_Date Tarih=\"01.03.2024\" "
                                  "Date=\"03/01/2024\" Bulten_No=\"2024/43\"><Currency CrossOrder=\"0\" Kod=\"USD\" "
                                  "CurrencyCode=\"USD\"><Unit>1</Unit><Isim>ABD DOLARI</Isim><CurrencyName>US "
                                  "DOLLAR</CurrencyName><ForexBuying>31.1234</ForexBuying><ForexSelling>31.1795"
                                  "</ForexSelling></Currency></Tarih_Date>",
                                  "text/xml"));
    for (const auto &[no, tescil, doviz] : {std::tuple{"G-1", "TESCIL-USD", "USD"}, std::tuple{"G-2", "TESCIL-TL", "TL"}})
        Calistir(u"INSERT INTO PEL_IRCACATITHALATDOSYA (FIRMA_KODU, YIL, DOSYA_NO, BEYAN_TESCIL_NO, DOSYA_TURU, "
                 "CIKIS_TARIHI, DOVIZ_CINSI, DOVIZ_KURU, FATURA_BEDELI) VALUES ('E2', 2024, '%1', '%2', 1, "
                 "'2024-03-01', '%3', 30, 100)"_s.arg(QString::fromLatin1(no), QString::fromLatin1(tescil),
                                                       QString::fromLatin1(doviz)));
    std::vector<TGumrukCikisSatiri> satirlar;
    QString hata;
    ASSERT_TRUE(GumrukCikisListesiHazirla(kMart1, kMart31, satirlar, &hata)) << hata.toStdString();
    ASSERT_EQ(satirlar.size(), 2u);
    std::map<QString, Currency> kurlar;
    for (const TGumrukCikisSatiri &g : satirlar)
        kurlar[g.DovizCinsi] = g.TcmbKuru;
    EXPECT_EQ(kurlar[u"USD"_s], Currency::Ondalikli(31.1234));
    EXPECT_EQ(kurlar[u"TL"_s], Currency::Tamsayi(1));
    EXPECT_EQ(Kurlar.Istenenler, QStringList{u"29022024"_s});
}

} // namespace
