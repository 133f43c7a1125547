#include "records/kayitlar/FormBaBs.h"
#include "tests/records/kayitlar/YevmiyeKayitTesti.h"

#include <gtest/gtest.h>

namespace {

class FormBTesti : public KayitOkumaTesti
{
protected:
    void cari(const QString &vergiNo, const QString &unvan, int ulke = 0, int sirket = 0)
    {
        Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, VERGI_DAIRESI, IS_ULKE_KODU, SIRKET, "
                 u"TELEFON1, FAKS, AGIRLIKLI_MAL_HIZMET) VALUES (2021, '001', '%1', '%2', 'Kadıköy', %3, %4, "
                 u"'2161112233', '2161112234', 'Kırtasiye')"_s.arg(vergiNo, unvan)
                     .arg(ulke)
                     .arg(sirket));
    }
    struct Satir
    {
        const char *tarih;
        int fisNo;
        const char *hesap;
        const char *aciklama;
        double borc, alacak;
        const char *tc;
        double miktar = 0;
        int fisTipi = 0;
    };
    void satirlar(const QList<Satir> &liste)
    {
        for (const Satir &s : liste)
            Calistir(
                u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, BORC, "
                u"ALACAK, VERGI_TC_NO, FIS_TIPI, MIKTAR, BELGE_TURU) VALUES (2021, '001', '%1', %2, %2, '%3', "
                u"'%4', %5, %6, '%7', %8, %9, 1)"_s.arg(QString::fromLatin1(s.tarih))
                    .arg(s.fisNo)
                    .arg(QString::fromLatin1(s.hesap), QString::fromUtf8(s.aciklama))
                    .arg(s.borc)
                    .arg(s.alacak)
                    .arg(QString::fromLatin1(s.tc))
                    .arg(s.fisTipi)
                    .arg(s.miktar));
    }
    static Currency tl(double d) { return Currency::Ondalikli(d); }
};

} // namespace

TEST_F(FormBTesti, PurchaseInvoiceGivesOneDocument)
{
    cari(u"1111111111"_s, u"Alfa Ltd"_s, 0, 2);
    const char *f = "05.03.2021*F-100*Mal alışı";
    satirlar({{"2021-03-05", 1, "153", f, 1000, 0, "1111111111", 5},
              {"2021-03-05", 1, "191", f, 180, 0, "1111111111", 2},
              {"2021-03-05", 1, "320", f, 0, 1180, "1111111111"}});
    TFormBListesi l;
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QString(), {}, QDate(2021, 3, 1), QDate(2021, 3, 31), QString(), QString()));
    ASSERT_EQ(l.Count(), 1);
    const TFormBBilgisi *b = l.Items(0);
    EXPECT_EQ(b->AdiSoyadi, u"Alfa Ltd"_s);
    EXPECT_EQ(b->UlkeKodu, 52);
    EXPECT_EQ(b->UlkeAdi, u"TÜRKİYE"_s);
    EXPECT_TRUE(b->KamuKurumu);
    EXPECT_EQ(b->VergiDairesi, u"Kadıköy"_s);
    EXPECT_EQ(b->Telefon, u"2161112233"_s);
    EXPECT_EQ(b->Faks, u"2161112234"_s);
    EXPECT_EQ(b->MalHizmetNiteligi, u"Kırtasiye"_s);
    ASSERT_EQ(b->EvrakListesi().Count(), 1);
    const TFormBEvrakBilgisi *e = b->EvrakListesi().Items(0);
    EXPECT_EQ(e->EvrakNo, u"F-100"_s);
    EXPECT_EQ(e->EvrakTarihi, QDate(2021, 3, 5));
    EXPECT_EQ(e->FisTarihi, QDate(2021, 3, 5));
    EXPECT_EQ(e->IslemTuru, tfbibAlis);
    EXPECT_EQ(e->Tutar, tl(1000));
    EXPECT_EQ(e->KDV, tl(180));
    EXPECT_EQ(e->Toplam(), tl(1180));
    EXPECT_EQ(e->OdemeSekli, OdemeBiti(tfoAcik));
    EXPECT_EQ(FaturaOdemeSekliMetni(e->OdemeSekli), u"Açık"_s);
    // The quantity of the last purchase line, in the order the lines were written.
    EXPECT_EQ(e->Miktar, tl(2));
    EXPECT_EQ(e->Aciklama, u"Mal alışı"_s);
    EXPECT_EQ(e->TCVergiNo, u"1111111111"_s);
    EXPECT_EQ(e->BelgeTuru, 1);
    EXPECT_EQ(l.ToplamAlislar, 1000);
    EXPECT_EQ(l.ToplamSatislar, 0);
    EXPECT_EQ(b->EvrakListesi().AlisAdet(true), 1);
    EXPECT_EQ(b->EvrakListesi().SatisAdet(false), 0);
    EXPECT_EQ(b->EvrakListesi().AlisToplam(), tl(1180));
    EXPECT_EQ(l.TCVergiOlmayanKayitlar().Count(), 0);
    EXPECT_EQ(l.Find(u"1111111111"_s), 0);
    EXPECT_EQ(l.FirmaAdiBul(u"Alfa Ltd"_s), 0);
    EXPECT_EQ(l.FirmaAdiBul(u"Yok"_s), -1);
    EXPECT_EQ(l.Find(QString()), -1); // the placeholder is gone
}

TEST_F(FormBTesti, MarkedUnknownMergedAndInventoryDocuments)
{
    cari(u"1111111111"_s, u"Alfa"_s);
    cari(u"2222222222"_s, u"Beta"_s, 4);
    Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_ISLEM_TURU) VALUES "
             u"(2021, '001', '153', 'Ticari Mallar', 1)"_s);
    Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_ISLEM_TURU) VALUES "
             u"(2021, '001', '157', 'Diğer Stoklar', 3)"_s);
    satirlar({
        // A sale whose number ends in X is listed, undecided and without amounts.
        {"2021-04-02", 1, "120", "02.04.2021*S-7X*Satış", 1180, 0, "1111111111"},
        {"2021-04-02", 1, "600", "02.04.2021*S-7X*Satış", 0, 1000, "1111111111", 3},
        {"2021-04-02", 1, "391", "02.04.2021*S-7X*Satış", 0, 180, "1111111111"},
        // One document met twice with another between: one document, counted once.
        {"2021-04-03", 2, "153", "03.04.2021*A-1*Alış", 100, 0, "1111111111"},
        {"2021-04-03", 3, "153", "03.04.2021*A-2*Alış", 40, 0, "1111111111"},
        {"2021-04-03", 4, "153", "03.04.2021*A-1*Alış", 50, 0, "1111111111"},
        {"2021-04-03", 4, "100", "03.04.2021*A-1*Alış", 0, 50, "1111111111"},
        // Inventory credited: a goods account does not sell, a goods-return account does.
        {"2021-04-04", 5, "153", "04.04.2021*I-1*Stok", 0, 300, "2222222222"},
        {"2021-04-04", 6, "157", "04.04.2021*I-2*İade", 0, 70, "2222222222"},
        // A tax number outside the partner file and an empty one.
        {"2021-04-05", 7, "600", "05.04.2021*Z-1*Satış", 0, 90, "9999999999"},
        {"2021-04-05", 8, "600", "05.04.2021*Z-2*Satış", 0, 10, ""},
        // Left out: an opening voucher, a line outside the dates, a number without digits.
        {"2021-04-06", 9, "600", "06.04.2021*A-9*Açılış", 0, 500, "1111111111", 0, 3},
        {"2021-05-06", 10, "600", "06.05.2021*A-10*Mayıs", 0, 500, "1111111111"},
        {"2021-04-07", 11, "600", "07.04.2021*ABC*Harfli", 0, 800, "1111111111"},
    });
    TFormBListesi l;
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, Klasor() + u"/2021/001"_s, {}, QDate(2021, 4, 1), QDate(2021, 4, 30),
                          QString(), QString()));
    ASSERT_EQ(l.Count(), 2);
    const TFormBEvrakListesi &alfa = l.Items(l.Find(u"1111111111"_s))->EvrakListesi();
    ASSERT_EQ(alfa.Count(), 3);
    const TFormBEvrakBilgisi *x = alfa.Items(0);
    EXPECT_EQ(x->EvrakNo, u"S-7X"_s);
    EXPECT_EQ(x->IslemTuru, tfbibBelirsiz);
    EXPECT_EQ(x->Tutar, Currency());
    EXPECT_EQ(x->KDV, Currency());
    EXPECT_EQ(x->Miktar, tl(3)); // a sales line's quantity still counts
    EXPECT_EQ(x->OdemeSekli, OdemeBiti(tfoAcik));
    const TFormBEvrakBilgisi *a1 = alfa.Items(1);
    EXPECT_EQ(a1->EvrakNo, u"A-1"_s);
    EXPECT_EQ(a1->IslemTuru, tfbibAlis);
    EXPECT_EQ(a1->Tutar, tl(150));
    EXPECT_EQ(a1->FisNo, 4);
    EXPECT_EQ(a1->OdemeSekli, OdemeBiti(tfoNakit));
    EXPECT_EQ(alfa.Items(2)->Tutar, tl(40));
    EXPECT_EQ(l.ToplamAlislar, 190);

    const TFormBBilgisi *beta = l.Items(l.Find(u"2222222222"_s));
    EXPECT_EQ(beta->UlkeKodu, 4);
    EXPECT_EQ(beta->UlkeAdi, u"ALMANYA"_s);
    ASSERT_EQ(beta->EvrakListesi().Count(), 2);
    EXPECT_EQ(beta->EvrakListesi().Items(0)->IslemTuru, tfbibBelirsiz);
    EXPECT_EQ(beta->EvrakListesi().Items(1)->IslemTuru, tfbibSatis);
    EXPECT_EQ(beta->EvrakListesi().SatisTutar(), tl(70));

    const TFormBEvrakListesi &yok = l.TCVergiOlmayanKayitlar();
    ASSERT_EQ(yok.Count(), 2);
    EXPECT_EQ(yok.SatisAdet(false), 2);
    EXPECT_EQ(yok.SatisAdet(true), 0);
    EXPECT_EQ(yok.SatisTutar(), tl(100));
    EXPECT_EQ(l.ToplamSatislar, 170);

    // A second call adds to the first; the documents without a counterpart are those of the second call.
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QString(), {}, QDate(2021, 4, 5), QDate(2021, 4, 5), QString(), QString()));
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.TCVergiOlmayanKayitlar().Count(), 2);
    EXPECT_EQ(l.ToplamSatislar, 270);
}

TEST_F(FormBTesti, CounterpartBounds)
{
    for (const char *no : {"1111111110", "1111111111", "11111111112", "1111111112"})
        cari(QString::fromLatin1(no), QString::fromLatin1(no));
    for (const char *no : {"1111111110", "1111111111", "11111111112", "1111111112"})
        satirlar({{"2021-06-01", 1, "600", "01.06.2021*S-1*Satış", 0, 10, no}});
    struct Durum
    {
        const char *ad;
        QString ba, bi;
        QStringList beklenen;
    };
    const QList<Durum> durumlar = {
        {"ten digits admit the longer numbers beginning with them",
         u"1111111111"_s,
         u"1111111111"_s,
         {u"1111111111"_s, u"11111111112"_s}},
        {"eleven digits are exact", QString(), u"11111111112"_s, {u"1111111110"_s, u"1111111111"_s, u"11111111112"_s}},
        {"open bounds", QString(), QString(), {u"1111111110"_s, u"1111111111"_s, u"11111111112"_s, u"1111111112"_s}},
        {"lower bound only", u"1111111112"_s, QString(), {u"1111111112"_s}},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TFormBListesi l;
        ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QString(), {}, SifirTarih(), SifirTarih(), d.ba, d.bi));
        QStringList bulunan;
        for (int i = 0; i < l.Count(); ++i) {
            bulunan << l.Items(i)->VergiNo;
            EXPECT_EQ(l.Items(i)->EvrakListesi().SatisAdet(false), 1) << l.Items(i)->VergiNo.toStdString();
        }
        bulunan.sort();
        EXPECT_EQ(bulunan, d.beklenen);
        EXPECT_EQ(l.TCVergiOlmayanKayitlar().Count(), 0);
    }
}

TEST(FormBMetinTesti, SuffixAndPaymentTexts)
{
    struct Durum
    {
        QString no;
        bool x;
        QString eksiz;
    };
    const QList<Durum> durumlar = {
        {u"F-1X"_s, true, u"F-1"_s}, {u"F-1-x"_s, true, u"F-1"_s},  {u"F-1"_s, false, u"F-1"_s},
        {u"X"_s, true, QString()},   {QString(), false, QString()},
    };
    for (const Durum &d : durumlar) {
        EXPECT_EQ(XIleBitiyorMu(d.no), d.x) << d.no.toStdString();
        EXPECT_EQ(XEkiniKaldir(d.no), d.eksiz) << d.no.toStdString();
    }
    EXPECT_EQ(FaturaOdemeSekliMetni(0), QString());
    EXPECT_EQ(FaturaOdemeSekliMetni(OdemeBiti(tfoKredili) | OdemeBiti(tfoNakit) | OdemeBiti(tfoCek)),
              u"Nakit,Çek,Kredili"_s);

    TFormBEvrakListesi l;
    TFormBEvrakBilgisi *a = l.Ekle(u"1"_s, QDate(2021, 1, 1));
    EXPECT_EQ(l.Ekle(u"1"_s, QDate(2021, 1, 1)), a);
    EXPECT_NE(l.Ekle(u"1"_s, QDate(2021, 1, 2)), a);
    EXPECT_EQ(l.Count(), 2);
    TFormBBilgisi b;
    EXPECT_EQ(b.UlkeKodu, 52);
    b.SetEvrakListesi(l);
    l.Items(0)->EvrakNo = u"2"_s;
    EXPECT_EQ(b.EvrakListesi().Items(0)->EvrakNo, u"1"_s);
}

TEST_F(FormBTesti, ReturnOnBothSidesIsNettedAtClosing)
{
    cari(u"1111111111"_s, u"Alfa"_s);
    satirlar({{"2021-07-01", 1, "600", "01.07.2021*R-1*Satış ve iade", 0, 1000, "1111111111"},
              {"2021-07-01", 1, "153", "01.07.2021*R-1*Satış ve iade", 200, 0, "1111111111"}});
    TFormBListesi l;
    ASSERT_TRUE(l.Hazirla(2021, u"001"_s, QString(), {}, QDate(2021, 7, 1), QDate(2021, 7, 31), QString(), QString()));
    ASSERT_EQ(l.Count(), 1);
    const TFormBEvrakBilgisi *e = l.Items(0)->EvrakListesi().Items(0);
    EXPECT_EQ(e->TutarSatis, tl(1000));
    EXPECT_EQ(e->TutarAlis, tl(200));
    // The side decided by the last line written (the purchase) keeps its own amount; the other side's is taken off.
    ASSERT_EQ(e->IslemTuru, tfbibAlis);
    EXPECT_EQ(e->Tutar, tl(200));
    EXPECT_EQ(l.ToplamAlislar, 200);
    EXPECT_EQ(l.ToplamSatislar, 0);
}
