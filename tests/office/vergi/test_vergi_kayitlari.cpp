// A firm's tax entries: their arithmetic, their save under the firm's reference numbers, the payment list, the
// details, and their posting through the posting service into the general ledger (special code 35), replaced by a
// second post and removed with the entry.
#include "office/vergi/VergiKayitlari.h"
#include "tests/office/vergi/VergiTesti.h"

using namespace vergitakip;

namespace {

Currency TL(qint64 n)
{
    return Currency::Tamsayi(n);
}

class VergiKayitlariTesti : public OfisVergiTesti
{
protected:
    void SetUp() override
    {
        OfisVergiTesti::SetUp();
        FirmaEkle("F1", "MUHASEBE");
        TVergiTanimi t;
        t.Kod = "0003";
        t.VergiAdi = "GELİR STOPAJI";
        t.SabitTutar = TL(100);
        t.Bagli[0] = {"1048", "Damga", TL(0), -1};
        t.Bagli[1] = {"1047", "Damga 5035", TL(2), -1};
        ASSERT_TRUE(VergiTanimiKaydet(Baglam(), t, true).Tamam());
        ASSERT_TRUE(VergiKoduKaydet(Baglam(), {}, "1048", "Damga Vergisi").Tamam());
        fTanim = *VergiTanimiOku(Baglam(), "0003");
    }
    void HesapPlani()
    {
        for (const char *kod : {"360.01", "360.02", "360.03", "689.01", "100.01", "136.01", "900.01", "901.01"})
            Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES "
                             "(2024, 'F1', '%1', 'HESAP %1')")
                         .arg(kod));
        TVergiEntegreKodlari k;
        k.EntegreKodu = {"360.01", "360.02", "360.03", "",       "",       "",      "",
                         "",       "100.01", "689.01", "900.01", "901.01", "136.01"};
        VergiEntegreKodlariniKaydet("0003", k, 2024, "F1");
    }
    // The firm's ledger lines of special code 35: account, debit, credit.
    QList<QVector<QVariant>> Satirlar()
    {
        return OfisVergiTesti::Satirlar(
            "SELECT F.HESAP_KODU, F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON L.YIL = F.YIL AND "
            "L.FIRMA_KODU = F.FIRMA_KODU AND L.FIS_NO = F.FIS_NO WHERE L.OZEL_FIS_KODU = 35 ORDER BY F.BORC DESC, "
            "F.ALACAK, F.HESAP_KODU");
    }
    TVergiTanimi fTanim;
};

TEST_F(VergiKayitlariTesti, AnEntryComputesItsBalancesAndIsPaidInFull)
{
    TVergiKaydi r = YeniVergiKaydi(fTanim);
    // the main tax and the two bound taxes only
    EXPECT_EQ(r.Satirlar[0].VergiKodu, "0003");
    EXPECT_EQ(r.Satirlar[1].VergiKodu, "1048");
    EXPECT_EQ(r.Satirlar[2].VergiKodu, "1047");
    for (int k = 3; k < kToplamSatiri; ++k)
        EXPECT_TRUE(r.Satirlar[size_t(k)].VergiKodu.isEmpty()) << k;
    EXPECT_EQ(r.Satirlar[2].Tahakkuk, TL(2));

    r.Satirlar[0].GecikmeZammi = TL(5);
    r.Satirlar[0].Odenen = TL(60);
    r.Hesapla();
    EXPECT_EQ(r.Satirlar[0].Bakiye, TL(45));
    EXPECT_EQ(r.Satirlar[kToplamSatiri].Bakiye, TL(47));
    EXPECT_EQ(r.Satirlar[kToplamSatiri].Tahakkuk, TL(102));

    r.Satirlar[0].OdemeTarihi = QDate(2024, 3, 15);
    r.TamamiOdendi();
    EXPECT_EQ(r.Satirlar[0].Odenen, TL(105));
    EXPECT_EQ(r.Satirlar[0].Bakiye, TL(0));
    EXPECT_EQ(r.Satirlar[1].OdemeTarihi, QDate(2024, 3, 15));
    EXPECT_EQ(r.Satirlar[2].OdemeTarihi, QDate(2024, 3, 15));
    EXPECT_FALSE(r.Satirlar[3].OdemeTarihi.isValid());
    EXPECT_EQ(r.Satirlar[kToplamSatiri].Odenen, TL(107));
    EXPECT_EQ(r.Satirlar[kToplamSatiri].Bakiye, TL(0));
}

TEST_F(VergiKayitlariTesti, ASavedEntryReadsBackAndKeepsItsKey)
{
    TVergiKaydi r = YeniVergiKaydi(fTanim);
    const TVergiKayitSonucu bos = VergiKaydiKaydet(Baglam(), r);
    EXPECT_FALSE(bos.Kaydedildi);
    EXPECT_EQ(bos.Mesaj, "Lütfen \"DÖNEMİ\" bölümünü doldurunuz.");
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI").toInt(), 0);

    r.Donemi = QDate(2024, 2, 29);
    r.OdemeYeri = "Banka";
    r.Durum = vdTelefon | vdTahsilEdildi;
    r.Satirlar[0].Odenen = TL(40);
    r.Satirlar[0].OdemeTarihi = QDate(2024, 3, 26);
    ASSERT_TRUE(VergiKaydiKaydet(Baglam(), r).Kaydedildi);
    // the firm's reference number, far below the 13-digit keys of the automatic accruals
    EXPECT_GT(r.EntegreKodu, Currency());
    EXPECT_LT(r.EntegreKodu, TL(1000000));

    std::optional<TVergiKaydi> o = VergiKaydiOku(Baglam(), r.EntegreKodu, 2024);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->Donemi, r.Donemi);
    EXPECT_EQ(o->OdemeYeri, "Banka");
    EXPECT_EQ(o->Durum, r.Durum);
    for (int k = 0; k < kVergiSatirSayisi; ++k) {
        EXPECT_EQ(o->Satirlar[size_t(k)].VergiKodu, r.Satirlar[size_t(k)].VergiKodu) << k;
        EXPECT_EQ(o->Satirlar[size_t(k)].Tahakkuk, r.Satirlar[size_t(k)].Tahakkuk) << k;
        EXPECT_EQ(o->Satirlar[size_t(k)].Bakiye, r.Satirlar[size_t(k)].Bakiye) << k;
        EXPECT_EQ(o->Satirlar[size_t(k)].OdemeTarihi, r.Satirlar[size_t(k)].OdemeTarihi) << k;
    }
    EXPECT_EQ(o->Satirlar[kToplamSatiri].Bakiye, TL(62));
    EXPECT_FALSE(VergiKaydiOku(Baglam(), r.EntegreKodu, 2023));

    // saved again it replaces its row
    o->Satirlar[0].Odenen = TL(100);
    ASSERT_TRUE(VergiKaydiKaydet(Baglam(), *o).Kaydedildi);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI").toInt(), 1);
    EXPECT_EQ(Tek("SELECT BAKIYE_08 FROM PEL_VERGI_KAYITLARI").value<Currency>(), TL(2));

    // a second new entry takes the next number
    TVergiKaydi ikinci = YeniVergiKaydi(fTanim);
    ikinci.Donemi = QDate(2024, 3, 31);
    ASSERT_TRUE(VergiKaydiKaydet(Baglam(), ikinci).Kaydedildi);
    EXPECT_NE(ikinci.EntegreKodu, r.EntegreKodu);
}

TEST_F(VergiKayitlariTesti, ThePaymentListFiltersByTaxAndYearAndShowsOldLiraInNewLira)
{
    const auto kayit = [&](const QDate &d, Currency tahakkuk, const QString &kod = "0003") {
        TVergiKaydi r = YeniVergiKaydi(fTanim);
        r.VergiKodu = kod;
        r.Donemi = d;
        r.Satirlar[0].Tahakkuk = tahakkuk;
        r.Satirlar[1].Tahakkuk = r.Satirlar[2].Tahakkuk = Currency();
        ASSERT_TRUE(VergiKaydiKaydet(Baglam(), r).Kaydedildi);
    };
    kayit(QDate(2004, 6, 30), TL(1500000000));
    kayit(QDate(2022, 1, 31), TL(10));
    kayit(QDate(2024, 1, 31), TL(20));
    kayit(QDate(2024, 2, 29), TL(30), "0015");
    kayit(QDate(2025, 1, 31), TL(40));

    TCalismaBaglami b2010 = Baglam();
    b2010.Yil = 2010;
    QList<TVergiOdemeSatiri> l = VergiOdemeListesi(b2010, "0003", true);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Tahakkuk, TL(1500));
    EXPECT_EQ(l[0].Bakiye, TL(1500));
    EXPECT_TRUE(VergiOdemeListesi(b2010, "0003", false).isEmpty());

    l = VergiOdemeListesi(Baglam(), "0003", false);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].Tahakkuk, TL(20));
    EXPECT_EQ(l[0].VergiAdi, "GELİR STOPAJI");
    EXPECT_EQ(VergiOdemeListesi(Baglam(), "0003", true).size(), 3);
    // all taxes
    EXPECT_EQ(VergiOdemeListesi(Baglam(), "", false).size(), 2);
}

TEST_F(VergiKayitlariTesti, TheDetailsShowTheMainTaxAndTheBoundLinesWithACode)
{
    TVergiKaydi r = YeniVergiKaydi(fTanim);
    r.Donemi = QDate(2024, 1, 31);
    r.Satirlar[3].VergiKodu = "9999";
    r.Satirlar[3].Tahakkuk = TL(7);
    r.Satirlar[1].Odenen = TL(1);
    ASSERT_TRUE(VergiKaydiKaydet(Baglam(), r).Kaydedildi);
    QDate donem;
    const QList<TTahakkukDetayi> d = TahakkukDetaylari(Baglam(), r.EntegreKodu, "GELİR STOPAJI", &donem);
    ASSERT_EQ(d.size(), 4);
    EXPECT_EQ(donem, QDate(2024, 1, 31));
    EXPECT_EQ(d[0].VergiAdi, "GELİR STOPAJI");
    EXPECT_EQ(d[1].VergiAdi, "Damga Vergisi");
    EXPECT_EQ(d[1].Satir.Bakiye, -TL(1));
    EXPECT_EQ(d[2].VergiAdi, "Tanımsız Vergi");
    EXPECT_EQ(d[3].Kod, "9999");
    EXPECT_EQ(d[3].Satir.Bakiye, TL(7));
    EXPECT_TRUE(TahakkukDetaylari(Baglam(), TL(999), "X").isEmpty());
}

TEST_F(VergiKayitlariTesti, PostingDebitsTheTaxAndInterestAndCreditsThePaymentAndARepostReplacesIt)
{
    HesapPlani();
    TVergiKaydi r = YeniVergiKaydi(fTanim);
    r.Donemi = QDate(2024, 2, 29);
    r.Satirlar[0].GecikmeZammi = TL(5);
    r.Satirlar[0].OdemeTarihi = QDate(2024, 3, 15);
    r.Satirlar[2].Tahakkuk = Currency();
    r.Satirlar[0].Odenen = TL(105);

    const TVergiKayitSonucu s = VergiKaydiEntegreEt(Baglam(), r, false);
    ASSERT_TRUE(s.Kaydedildi) << s.Mesaj.toStdString();
    EXPECT_GT(r.EntegreNo, Currency());
    QList<QVector<QVariant>> l = Satirlar();
    ASSERT_EQ(l.size(), 5);
    const auto satir = [](const QVector<QVariant> &v) {
        return QString("%1 %2 %3")
            .arg(v[0].toString(), v[1].value<Currency>().OndalikMetni(2), v[2].value<Currency>().OndalikMetni(2));
    };
    EXPECT_EQ(satir(l[0]), "360.01 100.00 0.00");
    EXPECT_EQ(satir(l[1]), "689.01 5.00 0.00");
    EXPECT_EQ(satir(l[2]), "900.01 5.00 0.00");
    EXPECT_EQ(satir(l[3]), "901.01 0.00 5.00");
    EXPECT_EQ(satir(l[4]), "100.01 0.00 105.00");
    EXPECT_EQ(Tek("SELECT TARIH FROM PEL_MUH_FIS_LISTESI").toDate(), QDate(2024, 3, 15));
    // the entry and its number landed with the voucher
    EXPECT_EQ(Tek("SELECT ENTEGRE_NO FROM PEL_VERGI_KAYITLARI").value<Currency>(), r.EntegreNo);

    // paid above accrual and interest, posted again: the receivable takes the rest and the voucher is replaced
    r.Satirlar[0].Odenen = TL(110);
    r.Satirlar[1].Tahakkuk = TL(3);
    r.Satirlar[1].Odenen = TL(3);
    r.Satirlar[1].OdemeTarihi = QDate(2024, 3, 20);
    ASSERT_TRUE(VergiKaydiEntegreEt(Baglam(), r, false).Kaydedildi);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI").toInt(), 1);
    EXPECT_EQ(Tek("SELECT TARIH FROM PEL_MUH_FIS_LISTESI").toDate(), QDate(2024, 3, 20));
    EXPECT_EQ(Tek("SELECT BORC FROM PEL_MUH_FIS WHERE HESAP_KODU = '136.01'").value<Currency>(), TL(5));
    EXPECT_EQ(Tek("SELECT BORC FROM PEL_MUH_FIS WHERE HESAP_KODU = '360.02'").value<Currency>(), TL(3));
    EXPECT_EQ(Tek("SELECT ALACAK FROM PEL_MUH_FIS WHERE HESAP_KODU = '100.01'").value<Currency>(), TL(113));
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI").toInt(), 1);

    // deleted, the voucher goes with it
    QString hata;
    ASSERT_TRUE(VergiKaydiSil(Baglam(), r.EntegreKodu, &hata)) << hata.toStdString();
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI").toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI").toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS").toInt(), 0);
}

TEST_F(VergiKayitlariTesti, APostingThatCannotBeWrittenLeavesTheEntryAndTheBooksAlone)
{
    TVergiKaydi r = YeniVergiKaydi(fTanim);
    r.Donemi = QDate(2024, 2, 29);
    // nothing paid
    TVergiKayitSonucu s = VergiKaydiEntegreEt(Baglam(), r, false);
    EXPECT_FALSE(s.Kaydedildi);
    EXPECT_FALSE(s.Mesaj.isEmpty());
    // paid, but the accounts are not set
    r.Satirlar[0].Odenen = TL(100);
    r.Satirlar[0].OdemeTarihi = QDate(2024, 3, 1);
    s = VergiKaydiEntegreEt(Baglam(), r, false);
    EXPECT_FALSE(s.Kaydedildi);
    EXPECT_TRUE(s.Mesaj.contains("Ödeme Hesabı")) << s.Mesaj.toStdString();
    // accounts set but missing from the chart: the posting service refuses, and the entry is not written either
    TVergiEntegreKodlari k;
    k.EntegreKodu[0] = "360.99";
    k.EntegreKodu[8] = "100.99";
    VergiEntegreKodlariniKaydet("0003", k, 2024, "F1");
    s = VergiKaydiEntegreEt(Baglam(), r, false);
    EXPECT_FALSE(s.Kaydedildi);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_VERGI_KAYITLARI").toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI").toInt(), 0);
}

TEST_F(VergiKayitlariTesti, ThePostingSettingsReachOnlyTheLedgerFirms)
{
    FirmaEkle("F2", "MUHASEBE");
    FirmaEkle("F3", "ISLETME");
    TVergiEntegreKodlari k;
    k.EntegreKodu[0] = "360.01";
    k.EntegreKodu[8] = "100.01";
    int cagri = 0;
    const int n = VergiEntegreKodlariniTumFirmalaraYaz(Baglam(), {{"0003", k}}, [&](int, int) { ++cagri; });
    EXPECT_EQ(n, 2);
    EXPECT_EQ(cagri, 2);
    for (const char *f : {"F1", "F2"}) {
        TVergiEntegreKodlari o;
        VergiEntegreKodlariniOku("0003", 2024, f, o);
        EXPECT_EQ(o.EntegreKodu[8], "100.01") << f;
    }
    TVergiEntegreKodlari o;
    VergiEntegreKodlariniOku("0003", 2024, "F3", o);
    EXPECT_EQ(o.EntegreKodu[8], "");
}

} // namespace
