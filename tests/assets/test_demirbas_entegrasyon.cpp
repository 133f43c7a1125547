// The card's vouchers and the quarterly depreciation voucher through the real posting service: what each voucher
// holds, re-saves that post nothing or replace under the same number, one voucher for one invoice, a refused voucher
// that leaves everything as it was, the two single-entry sale vouchers.
#include "assets/AmortismanEntegrasyonu.h"
#include "assets/AmortismanHesabi.h"
#include "assets/SabitKiymetKarti.h"
#include "assets/SabitKiymetListesi.h"
#include "database/FbVeritabani.h"
#include "tests/assets/DemirbasYili.h"
#include "tests/support/TestVeritabani.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace demirbas_yili;

namespace {

class DemirbasEntegrasyonu : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmalariYaz([this](const QString &s) { Calistir(s); });
    }

    TCalismaBaglami baglam(const QString &firma = u"M1"_s)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = 2024;
        b.Veritabani = Baglanti();
        return b;
    }

    // A new card saved; the save's outcome.
    TKartKaydi kaydet(TSabitKiymet &k, const QString &firma = u"M1"_s)
    {
        TKartAcilisi a;
        return SabitKiymetKaydet(baglam(firma), k, a, {}, false, false, false);
    }
    // The card read back, changed and saved as the dialog saves it.
    TKartKaydi degistir(const QString &kod, const std::function<void(TSabitKiymet &)> &f,
                        const QString &firma = u"M1"_s, bool yeniden = false)
    {
        TSabitKiymet k;
        EXPECT_TRUE(SabitKiymetOku(baglam(firma), kod, k));
        TKartAcilisi a = KartAcilisi(k);
        f(k);
        return SabitKiymetKaydet(baglam(firma), k, a, {}, yeniden, yeniden, false);
    }

    // The ledger voucher's lines of the special code, "account debit credit" sorted.
    QStringList satirlar(int ozel)
    {
        QStringList l;
        for (const auto &s : Satirlar(u"SELECT F.HESAP_KODU, F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN "
                                      "PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                                      "L.FIS_NO=F.FIS_NO WHERE L.OZEL_FIS_KODU=%1"_s.arg(ozel),
                                      true))
            l << u"%1 %2 %3"_s.arg(s[0].toString().trimmed(), ParaMetni(s[1].value<Currency>(), 2024),
                                   ParaMetni(s[2].value<Currency>(), 2024));
        std::sort(l.begin(), l.end());
        return l;
    }
    int fisSayisi(int ozel, const char *tablo = "PEL_MUH_FIS_LISTESI")
    {
        return Tek(u"SELECT COUNT(*) FROM %1 WHERE OZEL_FIS_KODU=%2"_s.arg(QString::fromLatin1(tablo)).arg(ozel),
                   true)
            .toInt();
    }
    Currency satirNumarasi(const QString &kod, const char *alan = "ALIS_ENTEGRE_KODU")
    {
        return Tek(u"SELECT %1 FROM PEL_SABIT_KIYMET WHERE DEMIRBAS_KODU='%2'"_s.arg(QString::fromLatin1(alan), kod),
                   true)
            .value<Currency>();
    }
    // An asset of 2022 with its 2023 closing, depreciated through August 2024 (quarters 1 to 3 of 2024).
    void eskiDemirbas(const QString &firma, const QString &kod, TSabitKiymet k)
    {
        k.DemirbasKodu = kod;
        k.AlisTarihi = QDate(2022, 1, 10);
        k.SatisTuru = 1;
        k.SatisTarihi = QDate(2024, 8, 20);
        k.SatisBelgeNo = u"S-9"_s;
        k.SatisVergiNo = u"9876543210"_s;
        k.SatisAciklamasi = u"Alıcı Ltd"_s;
        k.SatisTutari = tl("700.00");
        k.SatisKDV = tl("140.00");
        if (firma == u"M1")
            k.TahsilHesaplari[0] = u"100 01"_s;
        k.TahsilTutarlari[0] = tl("840.00");
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, ALIS_TARIHI, ALIS_TUTARI_NET, "
                 "AMORTISMAN_ORANI, AMORTISMAN_FAYDALI_OMUR, SATIS_TURU) VALUES ('%1', '%2', '2022-01-10', 1000, 20, "
                 "5, 0)"_s.arg(firma, kod));
        Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, YENI_DEMIRBAS_DEGERI, "
                 "YENI_B_AMORTISMAN_TUTARI) VALUES ('%1', '%2', '2023-12-31', 600, 400)"_s.arg(firma, kod));
        // the stored card with its exit date, so the quarters stop with the sale
        TKartAcilisi a;
        a.Yeni = false;
        a.SatisTuru = k.SatisTuru;
        a.AlisTutari = k.AlisTutari;
        a.AlisKDV = k.AlisKDV;
        a.AlisTarihi = k.AlisTarihi;
        a.SatisTutari = k.SatisTutari;
        a.SatisKDV = k.SatisKDV;
        a.SatisTarihi = k.SatisTarihi;
        EXPECT_TRUE(SabitKiymetKaydet(baglam(firma), k, a, {}, false, false, false).Kaydedildi);
        for (int q = 1; q <= 3; ++q)
            EXPECT_TRUE(DonemAmortismanlariniAyir(baglam(firma), q).Basarili);
    }
};

TEST_F(DemirbasEntegrasyonu, PurchaseVoucherAndItsRepost)
{
    TSabitKiymet k = MuhasebeKarti(u"A1"_s);
    const TKartKaydi s = kaydet(k);
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    EXPECT_TRUE(s.AlisEntegre);
    EXPECT_EQ(satirlar(17), (QStringList{u"100 01 0,00 1.180,00"_s, u"191 01 180,00 0,00"_s,
                                         u"253 01 1.000,00 0,00"_s}));
    const auto baslik = Satirlar(u"SELECT ENTEGRE_KODU, SABIT_KIYMET_KODU, FIS_NO, ACIKLAMA FROM "
                                 "PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=17"_s,
                                 true);
    ASSERT_EQ(baslik.size(), 1);
    EXPECT_EQ(baslik[0][1].toString().trimmed(), u"A1"_s);
    EXPECT_EQ(baslik[0][3].toString().trimmed(), u"SABİT KIYMET ALIŞI - Satıcı AŞ"_s);
    const Currency no = baslik[0][0].value<Currency>();
    EXPECT_NE(no, Currency());
    EXPECT_EQ(satirNumarasi(u"A1"_s), no);
    EXPECT_EQ(k.AlisEntegreKodu, no);

    // unchanged: nothing posted
    TKartKaydi t = degistir(u"A1"_s, [](TSabitKiymet &) {});
    ASSERT_TRUE(t.Kaydedildi);
    EXPECT_FALSE(t.AlisEntegre);
    // the VAT changed: posted again under the same number, keeping the voucher's number
    t = degistir(u"A1"_s, [](TSabitKiymet &c) {
        c.AlisKDV = tl("200.00");
        c.OdemeTutarlari[0] = tl("1200.00");
    });
    ASSERT_TRUE(t.Kaydedildi) << t.Hata.toStdString();
    EXPECT_TRUE(t.AlisEntegre);
    EXPECT_EQ(fisSayisi(17), 1);
    EXPECT_EQ(satirlar(17), (QStringList{u"100 01 0,00 1.200,00"_s, u"191 01 200,00 0,00"_s,
                                         u"253 01 1.000,00 0,00"_s}));
    EXPECT_EQ(Tek(u"SELECT ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=17"_s, true).value<Currency>(),
              no);
    EXPECT_EQ(Tek(u"SELECT FIS_NO FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=17"_s, true), baslik[0][2]);

    // a voucher refused for an account not in the chart leaves the card and the earlier voucher as they were
    t = degistir(u"A1"_s, [](TSabitKiymet &c) {
        c.HesapKodu = u"999 99"_s;
        c.AlisTutari = tl("1100.00");
        c.OdemeTutarlari[0] = tl("1300.00");
    });
    EXPECT_FALSE(t.Kaydedildi);
    EXPECT_FALSE(t.Hata.isEmpty());
    EXPECT_EQ(Tek(u"SELECT HESAP_KODU FROM PEL_SABIT_KIYMET WHERE DEMIRBAS_KODU='A1'"_s, true).toString().trimmed(),
              u"253 01"_s);
    EXPECT_EQ(satirlar(17).size(), 3);
    EXPECT_EQ(satirNumarasi(u"A1"_s), no);
}

TEST_F(DemirbasEntegrasyonu, OneInvoiceOneVoucherAndOtherYearsNone)
{
    TSabitKiymet a = MuhasebeKarti(u"A1"_s), b = MuhasebeKarti(u"A2"_s);
    b.HesapKodu = u"253 02"_s;
    b.AlisTutari = tl("500.00");
    b.AlisKDV = tl("90.00");
    b.OdemeTutarlari[0] = tl("590.00");
    ASSERT_TRUE(kaydet(a).Kaydedildi);
    ASSERT_TRUE(kaydet(b).Kaydedildi);
    EXPECT_EQ(fisSayisi(17), 1);
    EXPECT_EQ(satirlar(17).size(), 6);
    EXPECT_EQ(satirNumarasi(u"A1"_s), satirNumarasi(u"A2"_s));

    // a blank document number: a voucher of its own
    TSabitKiymet c = MuhasebeKarti(u"A3"_s);
    c.BelgeNo.clear();
    ASSERT_TRUE(kaydet(c).Kaydedildi);
    EXPECT_EQ(fisSayisi(17), 2);
    EXPECT_NE(satirNumarasi(u"A3"_s), satirNumarasi(u"A1"_s));

    // bought in another year: saved, never posted
    TSabitKiymet d = MuhasebeKarti(u"A4"_s);
    d.AlisTarihi = QDate(2023, 6, 1);
    const TKartKaydi s = kaydet(d);
    ASSERT_TRUE(s.Kaydedildi);
    EXPECT_FALSE(s.AlisEntegre);
    EXPECT_EQ(fisSayisi(17), 2);
    EXPECT_EQ(satirNumarasi(u"A4"_s), Currency());
}

TEST_F(DemirbasEntegrasyonu, SaleVoucherFromTheYearsRecord)
{
    TSabitKiymet k = MuhasebeKarti(QString());
    // a sale due before the year's depreciation was computed posts nothing and saves nothing
    TSabitKiymet yok = k;
    yok.DemirbasKodu = u"Y1"_s;
    yok.AlisTarihi = QDate(2022, 1, 10);
    yok.SatisTuru = 1;
    yok.SatisTarihi = QDate(2024, 8, 20);
    yok.SatisTutari = tl("700.00");
    yok.TahsilHesaplari[0] = u"100 01"_s;
    yok.TahsilTutarlari[0] = tl("700.00");
    const TKartKaydi r = kaydet(yok);
    EXPECT_FALSE(r.Kaydedildi);
    EXPECT_EQ(r.HataBasligi, u"SATIŞ YAPILAMADI"_s);
    EXPECT_EQ(r.Hata, SatisYapilamadiMesaji());
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE DEMIRBAS_KODU='Y1'"_s, true).toInt(), 0);

    eskiDemirbas(u"M1"_s, u"S1"_s, k);
    const TKartKaydi s = degistir(u"S1"_s, [](TSabitKiymet &) {}, u"M1"_s, true);
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    EXPECT_TRUE(s.SatisEntegre);
    // accumulated: 400.00 opening + 50.00 + 50.00 (the third quarter holds nothing: sold in August)
    EXPECT_EQ(satirlar(19), (QStringList{u"100 01 840,00 0,00"_s, u"253 01 0,00 1.000,00"_s,
                                         u"257 01 500,00 0,00"_s, u"391 01 0,00 140,00"_s, u"679 01 0,00 700,00"_s,
                                         u"689 01 500,00 0,00"_s}));
    EXPECT_EQ(satirNumarasi(u"S1"_s, "SATIS_ENTEGRE_KODU"),
              Tek(u"SELECT ENTEGRE_KODU FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=19"_s, true).value<Currency>());
}

TEST_F(DemirbasEntegrasyonu, SingleEntryPurchaseAndSale)
{
    TSabitKiymet k = IsletmeKarti(u"B1"_s);
    ASSERT_TRUE(kaydet(k, u"I1"_s).Kaydedildi);
    // the purchase: its VAT on the asset's expense account
    const auto alis = Satirlar(u"SELECT F.HESAP_KODU, F.TUTAR, F.KDV, L.FIS_TURU FROM PEL_ISL_FIS F JOIN "
                               "PEL_ISL_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                               "L.FIS_NO=F.FIS_NO AND L.FIS_TURU=F.FIS_TURU WHERE L.OZEL_FIS_KODU=17"_s,
                               true);
    ASSERT_EQ(alis.size(), 1);
    EXPECT_EQ(alis[0][0].toString().trimmed(), u"GİDER01"_s);
    EXPECT_EQ(alis[0][2].value<Currency>(), tl("180.00"));
    EXPECT_EQ(alis[0][3].toInt(), 0);

    eskiDemirbas(u"I1"_s, u"S2"_s, IsletmeKarti(QString()));
    const TKartKaydi s = degistir(u"S2"_s, [](TSabitKiymet &) {}, u"I1"_s, true);
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    // an income and an expense voucher under one number
    const auto satis = Satirlar(u"SELECT L.FIS_TURU, F.HESAP_KODU, F.TUTAR, F.KDV, L.ENTEGRE_KODU FROM PEL_ISL_FIS F "
                                "JOIN PEL_ISL_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                                "L.FIS_NO=F.FIS_NO AND L.FIS_TURU=F.FIS_TURU WHERE L.OZEL_FIS_KODU=19 ORDER BY "
                                "L.FIS_TURU"_s,
                                true);
    ASSERT_EQ(satis.size(), 2);
    EXPECT_EQ(satis[0][0].toInt(), 0);
    EXPECT_EQ(satis[0][1].toString().trimmed(), u"ZARAR01"_s);
    EXPECT_EQ(satis[0][2].value<Currency>(), tl("500.00"));
    EXPECT_EQ(satis[1][0].toInt(), 1);
    EXPECT_EQ(satis[1][1].toString().trimmed(), u"GELİR01"_s);
    EXPECT_EQ(satis[1][2].value<Currency>(), tl("700.00"));
    EXPECT_EQ(satis[1][3].value<Currency>(), tl("140.00"));
    EXPECT_EQ(satis[0][4], satis[1][4]);
    EXPECT_EQ(satirNumarasi(u"S2"_s, "SATIS_ENTEGRE_KODU"), satis[0][4].value<Currency>());

    // posted again: still two vouchers
    ASSERT_TRUE(degistir(u"S2"_s, [](TSabitKiymet &) {}, u"I1"_s, true).Kaydedildi);
    EXPECT_EQ(fisSayisi(19, "PEL_ISL_FIS_LISTESI"), 2);
}

TEST_F(DemirbasEntegrasyonu, QuarterlyDepreciationVoucher)
{
    for (const auto &[kod, tutar, ayrilmasin] :
         {std::tuple{"D1", "300", 0}, std::tuple{"D2", "200", 0}, std::tuple{"D3", "900", 1}}) {
        for (const char *firma : {"M1", "I1"}) {
            Calistir(u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, "
                     "AMORTISMAN_GID_HESAP_KODU, B_AMORTISMAN_HESAP_KODU, AMORTISMAN_AYRILMASIN) VALUES ('%1', '%2', "
                     "'AD %2', '2023-01-10', '%3', '257 01', %4)"_s.arg(QString::fromLatin1(firma),
                                                                        QString::fromLatin1(kod),
                                                                        QString::fromUtf8(firma[0] == 'M' ? "770 01"
                                                                                                          : "AMORT01"))
                         .arg(ayrilmasin));
            Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, BA_OCAK_MART, "
                     "BA_NISAN_HAZIRAN) VALUES ('%1', '%2', '2024-12-31', %3, %3)"_s.arg(
                         QString::fromLatin1(firma), QString::fromLatin1(kod), QString::fromLatin1(tutar)));
        }
    }
    TAmortismanEntegreSonucu s = AmortismanEntegreEt(baglam(), 1, true, false);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_TRUE(s.FisYazildi);
    EXPECT_EQ(satirlar(24), (QStringList{u"257 01 0,00 500,00"_s, u"770 01 500,00 0,00"_s}));
    EXPECT_EQ(Tek(u"SELECT FIRST 1 ACIKLAMA FROM PEL_MUH_FIS"_s, true).toString().trimmed(),
              u"OCA-MAR DÖNEMİ AMORTİSMAN AYR."_s);
    // the number went to the first record and to no flagged asset's
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET_AMORTIS WHERE FIRMA_KODU='M1' AND BA_ENTEGRE_OCAK_MART<>0"_s,
                  true)
                  .toInt(),
              1);
    EXPECT_EQ(Tek(u"SELECT BA_ENTEGRE_OCAK_MART FROM PEL_SABIT_KIYMET_AMORTIS WHERE FIRMA_KODU='M1' AND "
                  "DEMIRBAS_KODU='D1'"_s,
                  true)
                  .value<Currency>(),
              s.EntegreNo);

    // unticked, posted again: one voucher of four lines
    s = AmortismanEntegreEt(baglam(), 1, false, false);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_EQ(fisSayisi(24), 1);
    EXPECT_EQ(satirlar(24), (QStringList{u"257 01 0,00 200,00"_s, u"257 01 0,00 300,00"_s, u"770 01 200,00 0,00"_s,
                                         u"770 01 300,00 0,00"_s}));
    EXPECT_EQ(Satirlar(u"SELECT DISTINCT ACIKLAMA FROM PEL_MUH_FIS ORDER BY 1"_s, true).size(), 2);
    EXPECT_EQ(Tek(u"SELECT MIN(ACIKLAMA) FROM PEL_MUH_FIS"_s, true).toString().trimmed(), u"AMORTİSMAN: AD D1"_s);

    // the single-entry book: one expense voucher at the quarter's end
    s = AmortismanEntegreEt(baglam(u"I1"_s), 2, true, false);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    const auto isl = Satirlar(u"SELECT L.TARIH, L.FIS_TURU, F.HESAP_KODU, F.TUTAR FROM PEL_ISL_FIS F JOIN "
                              "PEL_ISL_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO "
                              "AND L.FIS_TURU=F.FIS_TURU WHERE L.OZEL_FIS_KODU=24"_s,
                              true);
    ASSERT_EQ(isl.size(), 1);
    EXPECT_EQ(isl[0][0].toDate(), QDate(2024, 6, 30));
    EXPECT_EQ(isl[0][1].toInt(), 0);
    EXPECT_EQ(isl[0][2].toString().trimmed(), u"AMORT01"_s);
    EXPECT_EQ(isl[0][3].value<Currency>(), tl("500.00"));
}

TEST_F(DemirbasEntegrasyonu, ScrappingAndTheListsDelete)
{
    // a ledger scrapping: accumulated and net value against the cost
    TSabitKiymet k = MuhasebeKarti(QString());
    eskiDemirbas(u"M1"_s, u"H1"_s, k);
    TKartKaydi s = degistir(u"H1"_s, [](TSabitKiymet &c) {
        c.SatisTuru = 2;
        c.SatisTutari = Currency();
        c.SatisKDV = Currency();
        c.TahsilTutarlari = {};
    });
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    EXPECT_TRUE(s.SatisEntegre);
    EXPECT_EQ(satirlar(19), (QStringList{u"253 01 0,00 1.000,00"_s, u"257 01 500,00 0,00"_s,
                                         u"689 01 500,00 0,00"_s}));
    EXPECT_EQ(Tek(u"SELECT ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=19"_s, true).toString().trimmed(),
              u"SABİT KIYMETİN HURDAYA AYRILMASI - Bilgisayar"_s);

    // a single-entry scrapping takes the earlier sale vouchers away and posts none
    eskiDemirbas(u"I1"_s, u"H2"_s, IsletmeKarti(QString()));
    ASSERT_TRUE(degistir(u"H2"_s, [](TSabitKiymet &) {}, u"I1"_s, true).Kaydedildi);
    EXPECT_EQ(fisSayisi(19, "PEL_ISL_FIS_LISTESI"), 2);
    s = degistir(u"H2"_s, [](TSabitKiymet &c) { c.SatisTuru = 2; }, u"I1"_s, true);
    ASSERT_TRUE(s.Kaydedildi) << s.Hata.toStdString();
    EXPECT_EQ(fisSayisi(19, "PEL_ISL_FIS_LISTESI"), 0);
    EXPECT_EQ(Tek(u"SELECT SATIS_TURU FROM PEL_SABIT_KIYMET WHERE DEMIRBAS_KODU='H2'"_s, true).toInt(), 2);

    // the list's delete: the card, its records and its purchase voucher of the year
    TSabitKiymet a = MuhasebeKarti(u"A1"_s);
    ASSERT_TRUE(kaydet(a).Kaydedildi);
    EXPECT_EQ(fisSayisi(17), 1);
    const TSabitKiymetIslemi sil = SabitKiymetSil(baglam(), u"A1"_s);
    ASSERT_TRUE(sil.Basarili) << sil.Mesaj.toStdString();
    EXPECT_EQ(fisSayisi(17), 0);
    EXPECT_FALSE(SabitKiymetVarMi(baglam(), u"A1"_s));
    // the scrapped asset's voucher of the year goes with it, its records too
    ASSERT_TRUE(SabitKiymetSil(baglam(), u"H1"_s).Basarili);
    EXPECT_EQ(fisSayisi(19), 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET_AMORTIS WHERE DEMIRBAS_KODU='H1'"_s, true).toInt(), 0);
}

TEST_F(DemirbasEntegrasyonu, PreviousPeriodRecordWrittenOnce)
{
    TSabitKiymet k = MuhasebeKarti(u"P1"_s);
    k.AlisTarihi = QDate(2022, 5, 1);
    TOncekiDonemBilgisi o;
    o.Kaydet = true;
    o.EnvanterDegeri = tl("700.00");
    o.Birikmis = tl("300.00");
    o.DBasYDArtisi = tl("5.00");
    TKartAcilisi a;
    ASSERT_TRUE(SabitKiymetKaydet(baglam(), k, a, o, false, false, false).Kaydedildi);
    o.Birikmis = tl("350.00");
    ASSERT_TRUE(SabitKiymetKaydet(baglam(), k, a, o, false, false, false).Kaydedildi);
    const auto l = Satirlar(u"SELECT TARIH, ENVANTER_DEGERI, YENI_B_AMORTISMAN_TUTARI, YENI_D_BAS_Y_DEGER_FONU, OZEL_KOD "
                            "FROM PEL_SABIT_KIYMET_AMORTIS WHERE DEMIRBAS_KODU='P1'"_s,
                            true);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0][0].toDate(), QDate(2023, 12, 31));
    EXPECT_EQ(l[0][1].value<Currency>(), tl("700.00"));
    EXPECT_EQ(l[0][2].value<Currency>(), tl("350.00"));
    EXPECT_EQ(l[0][3].value<Currency>(), tl("5.00"));
    EXPECT_EQ(l[0][4].value<Currency>(), Currency::Tamsayi(1));
    // the page reads the record back; the year's computation opens from it
    EXPECT_EQ(OncekiDonemOku(baglam(), k).Birikmis, tl("350.00"));
    ASSERT_TRUE(DonemAmortismanlariniAyir(baglam(), 1).Basarili);
    EXPECT_EQ(Tek(u"SELECT BIRIKMIS_AMORTISMAN FROM PEL_SABIT_KIYMET_AMORTIS WHERE DEMIRBAS_KODU='P1' AND "
                  "TARIH='2024-12-31'"_s,
                  true)
                  .value<Currency>(),
              tl("350.00"));
}

TEST_F(DemirbasEntegrasyonu, OldLiraAssetSoldInTheNewLira)
{
    FirmalariYaz([this](const QString &c) { Calistir(c); }, 2008);
    TSabitKiymet k = MuhasebeKarti(u"E1"_s);
    k.AlisTarihi = QDate(2003, 6, 1);
    k.AlisTutari = Currency::Tamsayi(5000000000LL);
    k.AlisKDV = Currency();
    k.SatisTuru = 1;
    k.SatisTarihi = QDate(2008, 3, 1);
    k.SatisBelgeNo = u"S-1"_s;
    k.SatisTutari = tl("700.00");
    k.SatisKDV = tl("126.00");
    k.TahsilHesaplari[0] = u"100 01"_s;
    k.TahsilTutarlari[0] = tl("826.00");
    Calistir(u"INSERT INTO PEL_SABIT_KIYMET_AMORTIS (FIRMA_KODU, DEMIRBAS_KODU, TARIH, BIRIKMIS_AMORTISMAN) VALUES "
             "('M1', 'E1', '2007-12-31', 4000)"_s);
    TCalismaBaglami b = baglam();
    b.Yil = 2008;
    // the card is stored first, as the user had entered it in its year
    TKartAcilisi a;
    a.Yeni = false;
    a.SatisTuru = 1;
    a.AlisTarihi = k.AlisTarihi;
    a.AlisTutari = k.AlisTutari;
    TKartAcilisi ilk = a;
    ilk.SatisTarihi = k.SatisTarihi;
    ilk.SatisTutari = k.SatisTutari;
    ilk.SatisKDV = k.SatisKDV;
    ASSERT_TRUE(SabitKiymetKaydet(b, k, ilk, {}, false, false, false).Kaydedildi);
    const TCikisDegerleri c = CikisDegerleriniHesapla(b, k);
    ASSERT_TRUE(c.KayitVar);
    EXPECT_EQ(c.Maliyet, tl("5000.00"));
    // its life ended in 2007: the record of its last depreciation year holds what it leaves with
    EXPECT_EQ(c.Birikmis, tl("4000.00"));
    EXPECT_EQ(c.NetDeger, tl("1000.00"));
    EXPECT_EQ(c.SatisTutari, tl("700.00"));
    EXPECT_EQ(c.SatisKDV, tl("126.00"));
}

} // namespace
