#include "records/kayitlar/TicariFirmalar.h"
#include "records/kayitlar/Ucret.h"
#include "records/kayitlar/Urunler.h"
#include "records/kayitlar/Yevmiye.h"
#include "tests/records/kayitlar/YevmiyeKayitTesti.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST_F(KayitOkumaTesti, LedgerLinesMakeEntriesByDescription)
{
    defter("MODUL_MUHASEBE");
    muhFis(u"2021-03-05"_s, 1, u"153"_s, u"05.03.2021*F-1*Mal alışı"_s, 1000, 0, u"1234567890"_s);
    muhFis(u"2021-03-05"_s, 1, u"191"_s, u"05.03.2021*F-1*Mal alışı"_s, 180, 0, QString(), u"K-9"_s, u"2021-06-30"_s);
    muhFis(u"2021-03-05"_s, 1, u"320"_s, u"05.03.2021*F-1*Mal alışı"_s, 0, 1180, QString(), u"K-10"_s, u"2021-07-31"_s);
    // A description without a document number keeps the previous entry's number.
    muhFis(u"2021-03-20"_s, 2, u"770"_s, u"Kira"_s, 500, 0, QString(), QString(), u"1899-12-30"_s, 2);
    muhFis(u"2021-04-02"_s, 3, u"100"_s, u"Tahsilat"_s, 50, 0);
    muhFis(u"2021-12-31"_s, 9, u"690"_s, u"Kapanış"_s, 1, 0, QString(), QString(), u"1899-12-30"_s, 4);
    muhFis(u"2020-03-05"_s, 1, u"100"_s, u"Geçen yıl"_s, 7, 0, QString(), QString(), u"1899-12-30"_s, 0, 2020);

    TYevmiyeMaddeleri l;
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QDate(2021, 1, 1), QDate(2021, 12, 31), 0, 0));
    ASSERT_EQ(l.Count(), 4);
    const TYevmiyeMaddesi *m = l.Items(0);
    EXPECT_EQ(m->FisTarihi, QDate(2021, 3, 5));
    EXPECT_EQ(m->BelgeTarihi, QDate(2021, 3, 5));
    EXPECT_EQ(m->BelgeNo, u"F-1"_s);
    EXPECT_EQ(m->Aciklama, u"Mal alışı"_s);
    EXPECT_EQ(m->KambiyoNo, u"K-9"_s);
    EXPECT_EQ(m->Vade, QDate(2021, 6, 30));
    ASSERT_EQ(m->YevmiyeKayitlari().Count(), 3);
    EXPECT_EQ(m->YevmiyeKayitlari().Items(0)->TCKimlik, u"1234567890"_s);
    EXPECT_EQ(m->YevmiyeKayitlari().Items(0)->UrunKodu, u"U1"_s);
    EXPECT_EQ(m->YevmiyeKayitlari().Items(0)->Miktar, 2);
    EXPECT_EQ(m->IndirilecekKDVToplam(), Currency::Tamsayi(180));
    EXPECT_EQ(m->NetToplam(), Currency::Tamsayi(1000));
    EXPECT_EQ(l.Items(1)->BelgeNo, u"F-1"_s);
    EXPECT_EQ(l.Items(1)->BelgeTarihi, SifirTarih());
    EXPECT_EQ(l.Items(1)->FisTuru, ftrTediye);
    EXPECT_EQ(l.Items(2)->FisTarihi, QDate(2021, 4, 2));
    EXPECT_EQ(l.Items(3)->FisTuru, ftrKapanis);

    struct Durum
    {
        const char *ad;
        QDate ba, bi;
        double baMadde, biMadde;
        int adet;
    };
    const QList<Durum> durumlar = {
        {"number bounds", QDate(2021, 1, 1), QDate(2021, 12, 31), 2, 3, 2},
        {"no upper number", QDate(2021, 1, 1), QDate(2021, 12, 31), 3, 0, 2},
        {"date bounds inside a month", QDate(2021, 3, 6), QDate(2021, 4, 30), 0, 0, 2},
        {"empty end date: to December", QDate(2021, 4, 1), SifirTarih(), 0, 0, 2},
        {"empty start: December alone", SifirTarih(), QDate(2021, 12, 31), 0, 0, 1},
        {"empty start, earlier end: nothing", SifirTarih(), QDate(2021, 11, 30), 0, 0, 0},
        {"start month after end month", QDate(2021, 5, 1), QDate(2021, 4, 30), 0, 0, 0},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ASSERT_TRUE(l.Hazirla(2021, u"001"_s, d.ba, d.bi, d.baMadde, d.biMadde));
        EXPECT_EQ(l.Count(), d.adet);
    }
    EXPECT_FALSE(l.Hazirla(2021, u"001"_s, QDate(), QDate(2021, 12, 31), 0, 0));
    EXPECT_EQ(l.Count(), 0);
    // Another year's folder does not see this year's lines.
    ASSERT_TRUE(l.Hazirla(2020, u"001"_s, QDate(2021, 1, 1), QDate(2021, 12, 31), 0, 0));
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(KayitOkumaTesti, OperatingBookEntriesAndFirmWithoutBook)
{
    TYevmiyeMaddeleri l;
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QDate(2021, 1, 1), QDate(2021, 12, 31), 0, 0));
    EXPECT_EQ(l.Count(), 0);

    defter("MODUL_ISLETME");
    const QList<QStringList> satirlar = {
        {u"2021-02-01"_s, u"1"_s, u"1"_s, u"A-1"_s, u"Satış"_s, u"1000"_s, u"200"_s, u"1200"_s, u"300"_s},
        {u"2021-02-01"_s, u"1"_s, u"1"_s, u"A-1"_s, u"Satış"_s, u"10"_s, u"2"_s, u"12"_s, u"0"_s},
        {u"2021-02-03"_s, u"2"_s, u"0"_s, u"A-2"_s, u"Satış"_s, u"5"_s, u"1"_s, u"6"_s, u"0"_s},
    };
    for (const QStringList &s : satirlar)
        Calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, EVRAK_NO, ACIKLAMA, TUTAR, KDV, "
                 u"BRUT, KREDILI, HESAP_KODU, VERGI_TC_NO, MIKTAR) VALUES (2021, '001', '%1', %2, %3, '%4', '%5', %6, "
                 u"%7, %8, %9, '600', '11111111111', 1)"_s.arg(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8]));
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QDate(2021, 1, 1), SifirTarih(), 0, 0));
    ASSERT_EQ(l.Count(), 2);
    const TYevmiyeMaddesi *m = l.Items(0);
    EXPECT_EQ(m->BelgeNo, u"A-1"_s);
    EXPECT_EQ(m->BelgeTarihi, QDate(2021, 2, 1));
    EXPECT_EQ(m->Isl_FisTuru, ftrGelir);
    EXPECT_EQ(m->Isl_TutarToplam(), Currency::Tamsayi(1010));
    EXPECT_EQ(m->Isl_KDVToplam(), Currency::Tamsayi(202));
    EXPECT_EQ(m->Isl_BrutToplam(), Currency::Tamsayi(1212));
    EXPECT_EQ(m->Isl_KrediliToplam(), Currency::Tamsayi(300));
    EXPECT_EQ(m->YevmiyeKayitlari().Items(0)->TCKimlik, u"11111111111"_s);
    EXPECT_EQ(l.Items(1)->Isl_FisTuru, ftrGider);
}

TEST_F(KayitOkumaTesti, JournalNumberGaps)
{
    struct Durum
    {
        QList<int> numaralar;
        bool atlama;
    };
    const QList<Durum> durumlar = {
        {{}, false}, {{5}, false}, {{1, 2, 3}, false}, {{1, 2, 2, 3}, true}, {{1, 3}, true},
    };
    for (const Durum &d : durumlar) {
        Calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI"_s);
        int gun = 1;
        for (int n : d.numaralar)
            Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO) VALUES (2021, "
                     u"'001', '2021-01-%1', %2, %2)"_s.arg(gun++, 2, 10, QChar(u'0'))
                         .arg(n));
        // Another firm's and another year's numbers do not count.
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO) VALUES (2021, '002', "
                 u"'2021-01-01', 1, 40)"_s);
        Calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO) VALUES (2020, '001', "
                 u"'2020-01-01', 1, 90)"_s);
        EXPECT_EQ(YevmiyeNoAtlamasiVar(), d.atlama) << d.numaralar.size();
    }
}

TEST_F(KayitOkumaTesti, WageKindsAndLatestPayrollPeriod)
{
    Calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SONRAKI_DONEME_DEVIR) VALUES (2, 'Prim', 1)"_s);
    Calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SONRAKI_DONEME_DEVIR) VALUES (1, 'Asgari', 0)"_s);
    std::unique_ptr<TUcretListesi_Hafiza> l = UcretListesiniOku();
    ASSERT_EQ(l->Count(), 2);
    EXPECT_EQ(l->Items(0)->UcretAdi, u"Asgari"_s);
    ASSERT_NE(l->Find(2), nullptr);
    EXPECT_TRUE(l->Find(2)->SonrakiDonemeDevir);
    EXPECT_FALSE(l->Find(1)->SonrakiDonemeDevir);
    EXPECT_EQ(l->Find(3), nullptr);

    EXPECT_EQ(SonPersonelDonemi(), SifirTarih());
    for (const char *d : {"2021-03-01", "2021-11-01", "2021-05-01", "2022-01-01"})
        Calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('%1')"_s.arg(QString::fromLatin1(d)));
    EXPECT_EQ(SonPersonelDonemi(), QDate(2021, 11, 1));
    EXPECT_EQ(SonPersonelDonemi(2022), QDate(2022, 1, 1));
    EXPECT_EQ(SonPersonelDonemi(2019), SifirTarih());
}

TEST_F(KayitOkumaTesti, PartnersAndProducts)
{
    Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, VERGI_DAIRESI, IS_ULKE_KODU, "
             u"AGIRLIKLI_MAL_HIZMET) VALUES (2021, '001', '1111111111', 'Beta', 'Kadıköy', 0, 'Kırtasiye')"_s);
    Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, IS_ULKE_KODU) VALUES (2021, '001', "
             u"'2222222222', 'Alfa', 4)"_s);
    Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2021, '002', '3', 'Başka')"_s);
    TTicaretYapilanFirmalar f;
    f.Hazirla(FirmaKlasoru());
    ASSERT_EQ(f.Count(), 4); // once from each of the two files
    EXPECT_EQ(f.Items(0)->FirmaAdi, u"Alfa"_s);
    EXPECT_EQ(f.Items(0)->UlkeKodu, 4);
    EXPECT_EQ(f.Items(2)->FirmaAdi, u"Alfa"_s);
    const TTicaretYapilanFirmaBilgisi *b = f.Bul(u"1111111111"_s);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, f.Items(1)); // the seller file's entry
    EXPECT_EQ(b->UlkeKodu, 52);
    EXPECT_EQ(b->VergiDairesi, u"Kadıköy"_s);
    EXPECT_EQ(b->MalHizmet, u"Kırtasiye"_s);
    EXPECT_TRUE(b->MalBrimi.isEmpty());
    EXPECT_EQ(f.Bul(u"111111111"_s), nullptr);
    // Reading stores nothing.
    EXPECT_EQ(Tek(u"SELECT IS_ULKE_KODU FROM PEL_CARILER WHERE UNVANI = 'Beta'"_s, true).toInt(), 0);

    for (const QStringList &s : {QStringList{u"U2"_s, u"Un"_s, u"1"_s}, QStringList{u"U1"_s, u"Şeker"_s, u"4"_s},
                                 QStringList{u"U3"_s, u"Süt"_s, u"3"_s}})
        Calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, BIRIM) VALUES (2021, '001', "
                 u"'%1', '%2', %3)"_s.arg(s[0], s[1], s[2]));
    TUrunListesi u;
    u.Hazirla(FirmaKlasoru());
    ASSERT_EQ(u.Count(), 3);
    ASSERT_NE(u.Bul(u"U2"_s), nullptr);
    EXPECT_EQ(u.Bul(u"U2"_s)->MalBrimi, u"kg"_s);
    EXPECT_EQ(u.Bul(u"U3"_s)->MalBrimi, u"lt"_s);
    EXPECT_EQ(u.Bul(u"U1"_s)->UrunAdi, u"Şeker"_s);
    EXPECT_TRUE(u.Bul(u"U1"_s)->MalBrimi.isEmpty());
    EXPECT_EQ(u.Bul(u"u1"_s), nullptr);
}
