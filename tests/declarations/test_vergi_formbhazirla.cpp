// The Form Ba/Bs worksheet without its screen over a real database: the notifications gathered from voucher lines
// against the year's limit, the number rules, the problem documents, the saved rows with their register rows, and
// a save that fails on its last write leaving everything as it was.
#include "database/FbVeritabani.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/vergi/FormBHazirla.h"
#include "tests/declarations/VergiYili.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Creates firm F1 with a balance-sheet ledger and gives the tests helpers that write straight into
// the tables FormBHazirla reads. The limit is left out of the set-up, so that a test can also run
// without one.
class FormBHazirlaTesti : public VergiYili
{
protected:
    void SetUp() override
    {
        VergiYili::SetUp();
        firma(u"F1"_s, true, TDefter::Bilanco);
        FirmaSec(u"F1"_s, 2024);
    }
    void limit(int tutar)
    {
        satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"FORM_B_LIMITI"_s, tutar}});
    }
    // The default country 52 is the one used for the domestic counterparties; Gamma is given 4 and
    // is treated as foreign.
    void cari(const QString &no, const QString &unvan, int ulke = 52)
    {
        satirEkle(u"PEL_CARILER"_s, u"F1"_s,
                  {{u"VERGI_TC_NO"_s, no},
                   {u"UNVANI"_s, unvan},
                   {u"VERGI_DAIRESI"_s, u"Kadıköy"_s},
                   {u"IS_ULKE_KODU"_s, ulke},
                   {u"TELEFON1"_s, u"2161112233"_s}});
    }
    // An invoice of the counterparty: its goods line and the balancing line.
    void fatura(const QString &tc, const QString &tarih, const QString &no, double tutar, bool alis)
    {
        // The description packs date, document number and text between asterisks: 2024-02-29 with
        // A-1 gives "29.02.2024*A-1*Fatura". FormBHareketleri is later expected to return only
        // "Fatura" as the description.
        const QString aciklama = u"%1*%2*Fatura"_s.arg(QDate::fromString(tarih, Qt::ISODate).toString(u"dd.MM.yyyy"_s), no);
        const auto satir = [&](const char *hesap, double borc, double alacak) {
            // The number is raised in the FIS_NO entry and read again for YEVMIYE_NO; a braced
            // list is evaluated from left to right, so both get the same value. Each line
            // therefore has a number of its own, even within one invoice.
            satirEkle(u"PEL_MUH_FIS"_s, u"F1"_s,
                      {{u"TARIH"_s, tarih},
                       {u"FIS_NO"_s, ++fFisNo},
                       {u"YEVMIYE_NO"_s, fFisNo},
                       {u"HESAP_KODU"_s, QString::fromLatin1(hesap)},
                       {u"ACIKLAMA"_s, aciklama},
                       {u"BORC"_s, borc},
                       {u"ALACAK"_s, alacak},
                       {u"VERGI_TC_NO"_s, tc},
                       {u"FIS_TIPI"_s, 0},
                       {u"BELGE_TURU"_s, 1}});
        };
        // A purchase debits 153 and credits 320, a sale debits 120 and credits 600. Both lines
        // carry the amount and the counterparty's number, yet the invoice must count once.
        if (alis) {
            satir("153", tutar, 0);
            satir("320", 0, tutar);
        } else {
            satir("120", tutar, 0);
            satir("600", 0, tutar);
        }
    }
    int fFisNo = 0;
};

// February 2024 with a limit of 5000. The invoices sit just below, on and above the limit, on the
// last day of the month and just after it, and under numbers of several forms.
TEST_F(FormBHazirlaTesti, PreparingListsTheCounterpartiesReachingTheLimit)
{
    limit(5000);
    cari(u"1234567890"_s, u"Alfa Ltd"_s);
    cari(u"2234567890"_s, u"Beta Ltd"_s);
    cari(u"DE-991"_s, u"Gamma GmbH"_s, 4);
    cari(u"12345678"_s, u"Kısa No"_s);
    cari(u"1-ABC"_s, u"Yerli Bir"_s);
    // This is the last day of a leap February. A-1 and A-2 reach the limit only together: 3000.50
    // + 2000.49 = 5000.99.
    fatura(u"1234567890"_s, u"2024-02-29"_s, u"A-1"_s, 3000.5, true);
    fatura(u"1234567890"_s, u"2024-02-10"_s, u"A-2"_s, 2000.49, true);
    fatura(u"1234567890"_s, u"2024-03-01"_s, u"A-3"_s, 9000, true); // March
    // One below the limit, so Beta must not be listed.
    fatura(u"2234567890"_s, u"2024-02-05"_s, u"B-1"_s, 4999, true);
    fatura(u"DE-991"_s, u"2024-02-06"_s, u"G-1"_s, 6000, true);
    fatura(u"DE-991"_s, u"2024-02-07"_s, u"G-2"_s, 7000, false);
    fatura(u"12345678"_s, u"2024-02-08"_s, u"K-1"_s, 8000, true);
    // Exactly on the limit, which is enough to be listed.
    fatura(u"1-ABC"_s, u"2024-02-09"_s, u"Y-1"_s, 5000, true);
    fatura(u"1-ABC"_s, u"2024-02-09"_s, u"Y-2"_s, 5500, false);
    // documents without a counterparty number: one on the limit, one above it
    fatura(QString(), u"2024-02-11"_s, u"P-1"_s, 5000, true);
    // For these documents the limit has to be passed: P-1 with 5000 is reported as not exceeding
    // it, P-2 with 5000.01 as exceeding it.
    fatura(QString(), u"2024-02-12"_s, u"P-2"_s, 5000.01, false);

    // a reconciliation kept from an earlier run comes back by number
    TFormBSatiri eski;
    eski.VergiNo = u"11111111111"_s;
    eski.IlgiliKisi = u"Hans"_s;
    eski.Yontem = u"E-Posta"_s;
    TFormBHazirligi h;
    QString hata;
    // The kept row has a number but no name, so it can only be matched by the number.
    ASSERT_TRUE(FormBHazirla(u"F1"_s, 2024, 2, {eski}, {}, h, hata)) << hata.toStdString();

    struct Beklenen
    {
        const char *ad, *no;
        int adet;
        int tutar;
    };
    const auto karsilastir = [](const QList<TFormBSatiri> &satirlar, const QList<Beklenen> &beklenen) {
        // The fatal check leaves only the lambda, but it keeps the loop from reading past the
        // shorter list.
        ASSERT_EQ(satirlar.size(), beklenen.size());
        for (int i = 0; i < satirlar.size(); ++i) {
            SCOPED_TRACE(beklenen[i].ad);
            EXPECT_EQ(satirlar[i].FirmaAdi, QString::fromUtf8(beklenen[i].ad));
            EXPECT_EQ(satirlar[i].VergiNo, QString::fromLatin1(beklenen[i].no));
            EXPECT_EQ(satirlar[i].BelgeAdedi, beklenen[i].adet);
            EXPECT_EQ(satirlar[i].Tutar, Currency::Tamsayi(beklenen[i].tutar));
        }
    };
    // Sorted copies are compared, so the test does not depend on the order in which the rows are
    // prepared.
    QList<TFormBSatiri> alislar = h.Alislar, satislar = h.Satislar;
    const auto adaGore = [](const TFormBSatiri &a, const TFormBSatiri &b) { return a.FirmaAdi < b.FirmaAdi; };
    std::sort(alislar.begin(), alislar.end(), adaGore);
    std::sort(satislar.begin(), satislar.end(), adaGore);
    // 5,000.99 shown as 5000; a foreign counterparty and a "1-" number as the placeholder, 8 characters emptied
    karsilastir(alislar, {{"Alfa Ltd", "1234567890", 2, 5000},
                          {"Gamma GmbH", "11111111111", 1, 6000},
                          {"Kısa No", "", 1, 8000},
                          {"Yerli Bir", "11111111111", 1, 5000}});
    // The foreign placeholder differs between purchases and sales, while the "1-" number becomes
    // the same placeholder in both.
    karsilastir(satislar, {{"Gamma GmbH", "22222222222", 1, 7000}, {"Yerli Bir", "11111111111", 1, 5500}});
    // The total adds the amounts as shown: 5000 + 6000 + 8000 + 5000 = 24000, without Alfa's 0.99.
    EXPECT_EQ(h.AlisToplami, Currency::Tamsayi(24000));
    EXPECT_EQ(h.SatisToplami, Currency::Tamsayi(12500));
    // Gamma and Yerli Bir share the placeholder 11111111111, so both receive the kept contact.
    for (const TFormBSatiri &s : alislar)
        EXPECT_EQ(s.IlgiliKisi, s.VergiNo == u"11111111111"_s ? u"Hans"_s : QString()) << s.FirmaAdi.toStdString();
    EXPECT_EQ(alislar[0].VergiDairesi, u"Kadıköy"_s);
    EXPECT_EQ(alislar[0].Telefon, u"2161112233"_s);

    // the documents of one counterparty for the reconciliation page: the month's only, none for a placeholder
    const QList<TFormBHareketi> hareketler = FormBHareketleri(u"F1"_s, 2024, 2, u"1234567890"_s);
    // Alfa has three purchases, but the one in March lies outside the period.
    ASSERT_EQ(hareketler.size(), 2);
    Currency toplam;
    for (const TFormBHareketi &x : hareketler) {
        EXPECT_EQ(x.BelgeTuru, u"BA"_s);
        EXPECT_EQ(x.Aciklama, u"Fatura"_s);
        toplam += x.Tutar;
    }
    // The single documents keep their decimals, unlike the row's 5000.
    EXPECT_EQ(toplam, Currency::Ondalikli(5000.99));
    EXPECT_TRUE(FormBHareketleri(u"F1"_s, 2024, 2, u"11111111111"_s).isEmpty());
    // Period 0 gives no documents, although this number has invoices in 2024.
    EXPECT_TRUE(FormBHareketleri(u"F1"_s, 2024, 0, u"1234567890"_s).isEmpty());

    // Both documents without a number are reported, whether or not they exceed the limit.
    ASSERT_EQ(h.Problemler.size(), 2);
    for (const TFormBProblemi &p : h.Problemler) {
        SCOPED_TRACE(p.BelgeNo.toStdString());
        EXPECT_EQ(p.LimitiAsiyor, p.BelgeNo == u"P-2"_s);
        EXPECT_EQ(p.BeyanTuru, p.BelgeNo == u"P-2"_s ? u"BS"_s : u"BA"_s);
    }
}

// No limit row is written here, so the preparation returns false with the message for that year.
TEST_F(FormBHazirlaTesti, WithoutTheYearsLimitNothingIsPrepared)
{
    TFormBHazirligi h;
    QString hata;
    EXPECT_FALSE(FormBHazirla(u"F1"_s, 2024, 2, {}, {}, h, hata));
    EXPECT_EQ(hata, FormBLimitiYokMesaji(2024));
}

TEST(FormBDonemleri, PeriodsDatesAndTheLimitCheck)
{
    // Each case holds year, month, expected period and last day. 2100 is no leap year, as it
    // divides by 100 but not by 400. The cases of 2000 and 2007 expect period 0, the whole year,
    // and that of 2008 its own month.
    const struct
    {
        int yil, ay, donem, son;
    } durumlar[] = {{2024, 2, 2, 29}, {2023, 2, 2, 28}, {2100, 2, 2, 28}, {2000, 2, 0, 31}, {2007, 5, 0, 31},
                    {2008, 12, 12, 31}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.yil * 100 + d.ay);
        EXPECT_EQ(FormBDonemi(d.yil, d.ay), d.donem);
        QDate bas, bit;
        // The dates are worked out from the period, not from the month: May 2007 becomes period 0
        // and runs from 1 January to 31 December.
        FormBTarihleri(d.yil, FormBDonemi(d.yil, d.ay), bas, bit);
        EXPECT_EQ(bas, QDate(d.yil, d.donem == 0 ? 1 : d.ay, 1));
        EXPECT_EQ(bit, QDate(d.yil, d.donem == 0 ? 12 : d.ay, d.son));
    }
    QList<TFormBSatiri> satirlar(3);
    satirlar[0].Tutar = Currency::Tamsayi(5000);
    satirlar[1].Tutar = Currency::Tamsayi(4999);
    satirlar[2].Tutar = Currency::Tamsayi(100);
    // The result is the index of the first row below the limit: row 1 with 4999, although row 2
    // with 100 is below it too.
    EXPECT_EQ(FormBLimitiAsmayanSatir(satirlar, Currency::Tamsayi(5000)), 1);
    // With a zero limit no row is below it, and -1 says so.
    EXPECT_EQ(FormBLimitiAsmayanSatir(satirlar, Currency()), -1);
    // A row equal to the limit is not below it.
    EXPECT_EQ(FormBLimitiAsmayanSatir(satirlar, Currency::Tamsayi(100)), -1);
}

// Adds what the save tests need: rows made by hand, so that FormBHazirla is not involved, and two
// readers that return the saved tables for comparison.
class FormBKayitTesti : public FormBHazirlaTesti
{
protected:
    static TFormBSatiri satir(const QString &ad, const QString &no, int tutar)
    {
        TFormBSatiri s;
        s.FirmaAdi = ad;
        s.VergiNo = no;
        s.BelgeAdedi = 2;
        s.Tutar = Currency::Tamsayi(tutar);
        return s;
    }
    // Ordering by ID gives the rows in the order they were written. The query has no period
    // filter, so rows of other months appear as well.
    QList<QVector<QVariant>> kayitlar()
    {
        return Satirlar(u"SELECT DONEM, BEYAN_KODU, ALAN_KODU, FIRMA_ADI, TUTAR, MUTABAKAT_YAPILAN_KISI FROM "
                        "PEL_BYN_FORMB ORDER BY ID"_s,
                        true);
    }
    // Ordering by type puts the Form Ba row, type 5, before the Form Bs row, type 6.
    QList<QVector<QVariant>> beyanlar()
    {
        return Satirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA FROM PEL_BYN_BEYANNAMELER "
                        "ORDER BY BEYAN_TIPI"_s,
                        true);
    }
};

TEST_F(FormBKayitTesti, ASaveReplacesThePeriodsRowsAndBothRegisterRows)
{
    limit(5000);
    // A row of March, written first and so the first in kayitlar(). Saving February must leave it
    // alone.
    satirEkle(u"PEL_BYN_FORMB"_s, u"F1"_s, {{u"DONEM"_s, 3}, {u"BEYAN_KODU"_s, 0}, {u"ALAN_KODU"_s, 0},
                                            {u"FIRMA_ADI"_s, u"Başka Ay"_s}, {u"TUTAR"_s, 9000}});
    TFormBSatiri a = satir(u"A & B Ltd"_s, u"1234567890"_s, 6000);
    a.IlgiliKisi = u"Ayşe"_s;
    a.MutabakatTarihi = QDate(2024, 3, 5);
    // A row with amount 0 is dropped by the save.
    const TFormBSatiri sifir = satir(u"Silinen"_s, u"2234567890"_s, 0);
    const TFormBSatiri s = satir(u"Yurt Dışı"_s, u"22222222222"_s, 7000);
    // The second round finds the rows of the first one, so the same counts prove that the save
    // replaces them and does not add to them.
    for (int kez = 0; kez < 2; ++kez) {
        SCOPED_TRACE(kez);
        const TFormBKayitSonucu r = FormBKaydet(u"F1"_s, 2024, 2, {a, sifir}, {s}, QString());
        ASSERT_TRUE(r.Kaydedildi) << r.Hata.toStdString();
        const auto k = kayitlar();
        // The March row, the Form Ba header, A & B Ltd, the Form Bs header and Yurt Dışı make
        // five.
        ASSERT_EQ(k.size(), 5);
        EXPECT_EQ(k[1][2].toInt(), 1); // Form Ba header
        EXPECT_EQ(k[2][3].toString(), u"A & B Ltd"_s);
        EXPECT_EQ(k[2][5].toString(), u"Ayşe"_s);
        EXPECT_EQ(k[3][1].toInt(), 1);
        EXPECT_EQ(k[3][2].toInt(), 1); // Form Bs header
        EXPECT_EQ(k[4][3].toString(), u"Yurt Dışı"_s);
        const auto b = beyanlar();
        ASSERT_EQ(b.size(), 2);
        EXPECT_EQ(b[0][0].toInt(), 5);
        EXPECT_EQ(b[1][0].toInt(), 6);
        for (const auto &y : b) {
            EXPECT_EQ(y[1].toInt(), 0);
            EXPECT_EQ(y[2].toInt(), 2);
        }
        // The ampersand in the name has to be escaped in the XML, though the table keeps it as
        // typed.
        EXPECT_TRUE(b[0][3].toString().contains(u"<unvan>A &amp; B Ltd</unvan>"_s)) << b[0][3].toString().toStdString();
        // The placeholder has eleven digits in the row but ten in the XML.
        EXPECT_TRUE(b[1][3].toString().contains(u"<vkno>2222222222</vkno>"_s));
    }
    // the saved rows read back, the zero one gone
    const QList<TFormBSatiri> geri = FormBKayitliSatirlari(u"F1"_s, 2024, 2, fbtAlislar);
    // Only the counterparty's row comes back; the header row stored beside it is not returned.
    ASSERT_EQ(geri.size(), 1);
    EXPECT_EQ(geri[0].FirmaAdi, u"A & B Ltd"_s);
    EXPECT_EQ(geri[0].MutabakatTarihi, QDate(2024, 3, 5));
    EXPECT_EQ(geri[0].Tutar, Currency::Tamsayi(6000));
    EXPECT_EQ(FormBKayitliSatirlari(u"F1"_s, 2024, 2, fbtSatislar).size(), 1);
    EXPECT_EQ(FormBKayitliSatirlari(u"F1"_s, 2024, 3, fbtAlislar).size(), 1);
}

TEST_F(FormBKayitTesti, ASaveFailingOnItsLastWriteChangesNothing)
{
    limit(5000);
    // This first save gives the tables a state that the failing save could damage.
    ASSERT_TRUE(FormBKaydet(u"F1"_s, 2024, 2, {satir(u"Eski"_s, u"1234567890"_s, 6000)}, {}, QString()).Kaydedildi);
    const auto onceKayit = kayitlar();
    const auto onceBeyan = beyanlar();
    // the register refuses the Form Bs row: the period's rows and the Form Ba row were already written
    Calistir(u"CREATE EXCEPTION E_DENEME 'kayit reddedildi'"_s);
    // The trigger refuses only type 6 and covers both insert and update, whichever way the
    // register row is written. It is created after the first save so that it cannot disturb that
    // one.
    Calistir(u"CREATE TRIGGER T_DENEME FOR PEL_BYN_BEYANNAMELER BEFORE UPDATE OR INSERT AS BEGIN "
             "IF (NEW.BEYAN_TIPI = 6) THEN EXCEPTION E_DENEME; END"_s);
    // Other counterparties and amounts than before, so that any write left behind would show in
    // the comparison.
    const TFormBKayitSonucu r = FormBKaydet(u"F1"_s, 2024, 2, {satir(u"Yeni"_s, u"2234567890"_s, 8000)},
                                            {satir(u"Satış"_s, u"3234567890"_s, 9000)}, QString());
    EXPECT_FALSE(r.Kaydedildi);
    EXPECT_TRUE(r.Hata.startsWith(u"Form Ba/Bs kaydedilemedi"_s)) << r.Hata.toStdString();
    // Both tables are compared whole with their earlier content, so the writes made before the
    // refusal must have been undone too.
    EXPECT_EQ(kayitlar(), onceKayit);
    EXPECT_EQ(beyanlar(), onceBeyan);
}

} // namespace
