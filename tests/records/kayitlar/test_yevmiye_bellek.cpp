/*
 * Checks the text helpers and in-memory lists behind journal entries, cheques and wages, with no
 * database involved. Most tests walk a table of cases, filling a record or list and comparing what
 * the helper or the totals make of it. Output variables start with odd values, so a case shows
 * whether a field was written, reset or left alone. The lists own their items and hand out
 * pointers to them, and copies must stay independent of their source. The one piece of shared
 * state is Firma.Yil, which the cheque test changes and puts back.
 */
#include "records/kayitlar/Cek.h"
#include "records/kayitlar/Ucret.h"
#include "records/kayitlar/Yevmiye.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Expected and stored amounts pass through the same conversion, so they can be compared exactly.
Currency tl(double d)
{
    return Currency::Ondalikli(d);
}
} // namespace

TEST(GelismisAciklamaTesti, TakenApartAndJoined)
{
    struct Durum
    {
        const char *ad;
        QString metin;
        QDate tarih;
        QString evrakNo, aciklama;
    };
    // A date piece without a number keeps the old number, here "önceki". A period such as 03/2019
    // is no date: it becomes the number and also stays in front of the text. A day past the
    // month's end is pulled back, 31.02.2019 to 28 February.
    const QList<Durum> durumlar = {
        {"date, number, text", u"05.03.2019*A-123*Kira bedeli"_s, QDate(2019, 3, 5), u"A-123"_s, u"Kira bedeli"_s},
        {"number and text", u"F-9 * Kırtasiye"_s, SifirTarih(), u"F-9"_s, u"Kırtasiye"_s},
        {"period and text", u"03/2019*K"_s, SifirTarih(), u"03/2019"_s, u"03/2019 * K"_s},
        {"date and text", u"01/02/2019*Avans"_s, QDate(2019, 2, 1), u"önceki"_s, u"Avans"_s},
        {"text alone keeps the number", u"Sadece metin"_s, SifirTarih(), u"önceki"_s, u"Sadece metin"_s},
        {"day pulled into the month", u"31.02.2019*7*X"_s, QDate(2019, 2, 28), u"7"_s, u"X"_s},
        {"empty date piece dropped", u"*12*T"_s, SifirTarih(), u"12"_s, u"T"_s},
        {"fourth piece ignored", u"05.03.2019*1*a*b"_s, QDate(2019, 3, 5), u"1"_s, u"a"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // The old date and text never survive: the date falls back to SifirTarih() when the text
        // has none. The old number does survive when no new one is given.
        TGelismisAciklama a{QDate(2000, 1, 1), u"önceki"_s, u"eski"_s};
        GelismisAciklamaAyristir(d.metin, a);
        EXPECT_EQ(a.Tarih, d.tarih);
        EXPECT_EQ(a.EvrakNo, d.evrakNo);
        EXPECT_EQ(a.Aciklama, d.aciklama);
    }

    QString s;
    // The zero date leaves the first piece empty but keeps its star; the parser reads this very
    // form back as number 12 and text T.
    GelismisAciklamaOlustur(u"12"_s, u"T"_s, s, SifirTarih());
    EXPECT_EQ(s, u"*12*T"_s);
    s.clear();
    GelismisAciklamaOlustur(u"12"_s, u"T"_s, s, QDate(2019, 3, 5));
    EXPECT_EQ(s, u"05/03/2019*12*T"_s);
    // An already extended text of the same date is not doubled.
    s.clear();
    GelismisAciklamaOlustur(u"12"_s, u"05/03/2019*12*T"_s, s, QDate(2019, 3, 5));
    EXPECT_EQ(s, u"05/03/2019*12*T"_s);
}

TEST(GelismisAciklamaTesti, DateAndPeriodTexts)
{
    struct Durum
    {
        QString metin;
        bool tarih, donem;
    };
    // A date needs two separators and a period one slash between month and year. A trailing
    // separator, a letter or a missing separator makes the text neither.
    const QList<Durum> durumlar = {
        {u"01.02.19"_s, true, false},   {u"01/02/2019"_s, true, false},   {u"02/2019"_s, false, true},
        {u"0102/2019"_s, false, false}, {u"01.02.2019."_s, false, false}, {u"A1/02/2019"_s, false, false},
        {u"15.03"_s, false, false},     {QString(), false, false},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(TarihMetniMi(d.metin), d.tarih) << d.metin.toStdString();
        EXPECT_EQ(DonemMetniMi(d.metin), d.donem) << d.metin.toStdString();
    }
}

TEST(YevmiyeMaddesiTesti, NetTotalPicksTheSideOfTheVatLine)
{
    struct Satir
    {
        const char *hesap;
        double borc, alacak, miktar;
        const char *tc = "";
    };
    struct Durum
    {
        // The name also steers the test: its first words decide below whether the quantity is
        // compared, so renaming the first two rows would drop that check.
        const char *ad;
        QList<Satir> satirlar;
        double net, miktar;
    };
    // Where both a purchase (153) and a sale (600) occur, a lone 391 line picks the 1200 of the
    // sale and a lone 191 line the 1000 of the purchase. The VAT itself and accounts such as 320
    // or 100 never enter the net total.
    const QList<Durum> durumlar = {
        {"both sides, 391 only: the sale", {{"153", 1000, 0, 5}, {"600", 0, 1200, 3}, {"391", 0, 216, 0}}, 1200, 3},
        {"both sides, 191 only: the purchase", {{"153", 1000, 0, 5}, {"600", 0, 1200, 3}, {"191", 180, 0, 0}}, 1000, 5},
        {"both sides, no VAT line: the larger", {{"153", 1000, 0, 5}, {"600", 0, 1200, 3}}, 1200, 5},
        {"both sides, both VAT lines, tie: the purchase",
         {{"153", 1000, 0, 5}, {"600", 0, 1000, 3}, {"191", 1, 0, 0}, {"391", 0, 1, 0}},
         1000,
         5},
        {"purchase alone", {{"153", 1000, 0, 4}, {"191", 180, 0, 0}, {"320", 0, 1180, 0}}, 1000, 4},
        {"sale alone", {{"120", 1180, 0, 0}, {"600", 0, 1000, 2}, {"391", 0, 180, 0}}, 1000, 2},
        {"neither", {{"100", 50, 0, 0}, {"102", 0, 50, 0}}, 0, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TYevmiyeMaddesi m;
        for (const Satir &s : d.satirlar) {
            // The list owns the new line; the pointer is used to fill it in place.
            TYevmiyeKaydi *k = m.YevmiyeKayitlari().Add();
            k->HesapKodu = QString::fromLatin1(s.hesap);
            k->Borc = tl(s.borc);
            k->Alacak = tl(s.alacak);
            k->Miktar = s.miktar;
            k->TCKimlik = QString::fromLatin1(s.tc);
        }
        EXPECT_EQ(m.NetToplam(), tl(d.net));
        // The miktar choice differs from the amount choice only where the quantities do.
        if (QByteArray(d.ad).startsWith("both sides, 391") || QByteArray(d.ad).startsWith("both sides, 191")) {
            EXPECT_EQ(m.MiktarToplam(), d.miktar);
        }
    }

    TYevmiyeMaddesi m;
    for (const Satir &s : {Satir{"153", 1000.10, 0, 1}, Satir{"191", 180.02, 0, 0}, Satir{"320", 0, 1180.12, 0},
                           Satir{"391 01", 0, 7, 0}}) {
        TYevmiyeKaydi *k = m.YevmiyeKayitlari().Add();
        k->HesapKodu = QString::fromLatin1(s.hesap);
        k->Borc = tl(s.borc);
        k->Alacak = tl(s.alacak);
    }
    // The sides are summed separately and need not balance: 1000.10 + 180.02 against 1180.12 + 7.
    EXPECT_EQ(m.BorcToplam(), tl(1180.12));
    EXPECT_EQ(m.AlacakToplam(), tl(1187.12));
    EXPECT_EQ(m.IndirilecekKDVToplam(), tl(180.02));
    // The sub-account "391 01" counts as 391.
    EXPECT_EQ(m.HesaplananKDVToplam(), tl(7));
    EXPECT_EQ(m.FisTuru, ftrMahsup);
    EXPECT_EQ(m.Isl_FisTuru, ftrGider);
}

TEST(KoleksiyonTesti, OwnedItemsByIndex)
{
    TYevmiyeKayitlari l;
    l.Add()->HesapKodu = u"100"_s;
    l.Add()->HesapKodu = u"102"_s;
    // A fresh record starts with zero amounts and the zero date, not with an invalid QDate.
    TYevmiyeKaydi k;
    EXPECT_EQ(k.Borc, Currency());
    EXPECT_EQ(k.Miktar, 0);
    EXPECT_EQ(k.Vade, SifirTarih());
    k.HesapKodu = u"120"_s;
    l.SetItems(0, k);
    EXPECT_EQ(l.Items(0)->HesapKodu, u"120"_s);
    // Removing closes the gap, so 102 moves from index 1 to index 0 and index 1 is then out of
    // range.
    EXPECT_TRUE(l.Remove(0));
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Items(0)->HesapKodu, u"102"_s);
    EXPECT_THROW(l.Items(1), TListeIndeksHatasi);
    EXPECT_THROW(l.Remove(-1), TListeIndeksHatasi);

    TYevmiyeMaddesi a;
    a.BelgeNo = u"F1"_s;
    a.YevmiyeKayitlari().Add()->HesapKodu = u"600"_s;
    TYevmiyeMaddesi b;
    // Assign copies the lines too: the later change of a to 601 must not reach b.
    b.Assign(a);
    a.YevmiyeKayitlari().Items(0)->HesapKodu = u"601"_s;
    EXPECT_EQ(b.BelgeNo, u"F1"_s);
    EXPECT_EQ(b.YevmiyeKayitlari().Items(0)->HesapKodu, u"600"_s);
}

TEST(CekTesti, DescriptionTakenApart)
{
    struct Durum
    {
        const char *ad;
        QString metin;
        QString cekNo, aciklama;
        QDate vade;
    };
    // The date and the number are cut out of the description. Unlike the journal text above, an
    // impossible day is not pulled into the month: 31.02.2019 gives no date, yet is still removed
    // from the text.
    const QList<Durum> durumlar = {
        {"number and date", u"Çek no 123456 vade 15.03.19"_s, u"123456"_s, u"Çek no vade"_s, QDate(2019, 3, 15)},
        {"one separator is no date", u"Çek 77 vade 15.03"_s, u"77"_s, u"Çek vade 15.03"_s, SifirTarih()},
        {"year 0: the working year", u"Çek-88 (01.04.00)"_s, u"88"_s, u"Çek"_s, QDate(2021, 4, 1)},
        {"later number wins", u"1 2+3"_s, u"3"_s, QString(), SifirTarih()},
        {"impossible date", u"C 31.02.2019"_s, QString(), u"C"_s, SifirTarih()},
        {"month 0: no date", u"C 01.00.2019"_s, QString(), u"C"_s, SifirTarih()},
    };
    // Year 00 is replaced by this shared working year, so it is set for the cases and restored
    // after them; a failed EXPECT does not leave the function, so the restore is still reached.
    const int yil = Firma.Yil;
    Firma.Yil = 2021;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TCekAciklamasi c{QString(), QString(), QDate(2000, 1, 1)};
        CekAciklamasiAyristir(d.metin, c);
        EXPECT_EQ(c.CekNo, d.cekNo);
        EXPECT_EQ(c.Aciklama, d.aciklama);
        EXPECT_EQ(c.Vade, d.vade);
    }
    Firma.Yil = yil;

    // A kind without a name leaves the string as it was, so the caller's earlier text stays.
    QString m = u"değişmez"_s;
    CekHareketTuruAdi(chTanimsiz, m);
    EXPECT_EQ(m, u"değişmez"_s);
    CekHareketTuruAdi(10, m);
    EXPECT_EQ(m, u"değişmez"_s);
    CekHareketTuruAdi(chAlinanCekIade, m);
    EXPECT_EQ(m, u"A.Ç. İade"_s);
    // The extra bit 0x80 does not hinder the lookup of the name.
    CekHareketTuruAdi(0x80 | chVerilenCekKasaOdeme, m);
    EXPECT_EQ(m, u"V.Ç. Kasa Ödeme"_s);
}

TEST(CekTesti, MovementsGroupedIntoCheques)
{
    TCekHareketListesi l;
    auto ekle = [&](const char *no, double borc, double alacak, QDate vade) {
        TCekHareketBilgisi *h = l.Add();
        h->CekNo = QString::fromLatin1(no);
        h->Borc = tl(borc);
        h->Alacak = tl(alacak);
        h->Vade = vade;
        // The kind follows from the side: a debit is a cheque received, otherwise its collection
        // by the bank.
        h->HareketTuru = borc > 0 ? chAlinanCek : chAlinanCekBankaTahsil;
    };
    ekle("100", 500, 0, SifirTarih());
    ekle("", 10, 0, SifirTarih());
    ekle("200", 300, 0, QDate(2021, 6, 1));
    ekle("100", 0, 500, QDate(2021, 5, 1));
    ekle("", 0, 4, QDate(2021, 7, 1));
    ekle("200", 0, 100, QDate(2022, 1, 1));
    l.CekleriHazirla();
    l.CekleriHazirla(); // rebuilt, not added to
    const TCekBilgileri &c = l.Cekler();
    ASSERT_EQ(c.Count(), 3);
    EXPECT_EQ(c.Items(0)->CekNo, u"100"_s);
    // The first movement of cheque 100 has no due date, so the later one supplies it.
    EXPECT_EQ(c.Items(0)->Vade, QDate(2021, 5, 1));
    EXPECT_EQ(c.Items(0)->Borc, c.Items(0)->Alacak);
    ASSERT_EQ(c.Items(0)->Hareketler().Count(), 2);
    EXPECT_EQ(c.Items(0)->Hareketler().Items(1)->HareketTuru, chAlinanCekBankaTahsil);
    // Movements without a number share one cheque, and the cheques keep the order in which their
    // numbers first appear.
    EXPECT_EQ(c.Items(1)->CekNo, QString());
    EXPECT_EQ(c.Items(1)->Borc, tl(10));
    EXPECT_EQ(c.Items(1)->Alacak, tl(4));
    // A due date once found stays: the 2022 date of the second movement does not replace it.
    EXPECT_EQ(c.Items(2)->Vade, QDate(2021, 6, 1));
    EXPECT_EQ(c.Items(2)->Borc - c.Items(2)->Alacak, tl(200)); // still open
    // The cheque holds copies.
    l.Items(0)->Borc = tl(1);
    EXPECT_EQ(c.Items(0)->Hareketler().Items(0)->Borc, tl(500));
}

TEST(UcretTesti, WithholdingRatioAndWageKinds)
{
    struct Durum
    {
        QString oran;
        double bir, iki;
    };
    // The second value is the ratio in percent and the first the rest: 2/10 gives 20 and 80.
    // Without a slash or with a zero divisor both become 1; a missing numerator counts as 0.
    const QList<Durum> durumlar = {
        {u"2/10"_s, 80, 20}, {u"5/10"_s, 50, 50}, {u"9/10"_s, 10, 90}, {QString(), 1, 1},
        {u"3"_s, 1, 1},      {u"3/0"_s, 1, 1},    {u"/10"_s, 100, 0},
    };
    for (const Durum &d : durumlar) {
        // The start value of -5 shows that both outputs are written even for an unusable ratio.
        double a = -5, b = -5;
        TevkifatOraniAyir(d.oran, a, b);
        EXPECT_DOUBLE_EQ(a, d.bir) << d.oran.toStdString();
        EXPECT_DOUBLE_EQ(b, d.iki) << d.oran.toStdString();
    }

    TUcretListesi_Hafiza l;
    EXPECT_EQ(l.Add()->UcretID, -1);
    l.Items(0)->UcretID = 7;
    // Find returns the list's own item, not a copy, and null when no ID matches.
    EXPECT_EQ(l.Find(7), l.Items(0));
    EXPECT_EQ(l.Find(8), nullptr);

    TYazarKasaDonemi d;
    EXPECT_EQ(d.IlkZNo, 999999999);
    // The list exists as soon as the period does, with its columns set and no rows.
    EXPECT_EQ(d.Liste->Sutun(), 11);
    EXPECT_EQ(d.Liste->Satir(), 0);
}
