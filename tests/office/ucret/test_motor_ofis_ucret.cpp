// The office fees on the real schema through the real posting service: payment codes and their definitions, the
// default files, accruals with their vouchers in the accountant firm's books, collections and payments with their
// vouchers and the balances the database's procedure keeps, template and bulk accruals, the transactions list.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "office/ucret/OfisUcret.h"
#include "office/ucret/Servisler.h"
#include "shell/VarsayilanKayitlar.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

Currency TL(qint64 lira)
{
    return Currency::Tamsayi(lira);
}

QString tl(const QVariant &v)
{
    return QString::number(v.value<Currency>().Ondalik(), 'f', 2);
}

// The accountant M1 keeps the ledger; L1 (ledger) and I1 (single-entry book) are its clients; the current firm is L1.
class OfisUcretTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec("L1", 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
        const struct
        {
            const char *kod, *ad, *muhasebeci;
            bool muhasebe;
        } firmalar[] = {{"M1", "Büro", "", true}, {"L1", "Defter Ltd", "M1", true}, {"I1", "İşletme", "M1", false}};
        for (const auto &f : firmalar) {
            Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                     "VALUES (2024, '%1', '%2', %3, %4)"_s.arg(QString::fromUtf8(f.kod), QString::fromUtf8(f.ad))
                         .arg(f.muhasebe ? 1 : 0)
                         .arg(f.muhasebe ? 0 : 1));
            Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, MUHASEBECI_FIRMA_KODU, "
                     "BURO_ENTEGRE_NO) VALUES (2024, '%1', '%2', '%3', 0)"_s.arg(QString::fromUtf8(f.kod),
                                                                                 QString::fromUtf8(f.ad),
                                                                                 QString::fromUtf8(f.muhasebeci)));
        }
        for (const char *kod : {"100", "100 01", "100.01", "102", "102 01", "600", "600.01", "600.02"})
            hesap("M1", kod);
        for (const char *kod : {"360", "360.01", "360.02", "100", "100.01", "336", "336.01"})
            hesap("L1", kod);
        b = GecerliCalismaBaglami();
        b.FirmaKodu = u"L1"_s;
        b.Yil = 2024;
        // Muhasebe (income) 1 > Aylık 2, Ek 3; Vergiler (tax) 4 > KDV 5, Muhtasar 6
        muhasebe = kod(u"Muhasebe Ücreti"_s, 0, true);
        aylik = kod(u"Aylık Ücret"_s, muhasebe.RefNo, false, u"600.01"_s);
        ek = kod(u"Ek Ücret"_s, muhasebe.RefNo, false, u"600.02"_s);
        vergi = kod(u"Vergiler"_s, 0, false);
        kdv = kod(u"KDV"_s, vergi.RefNo, false, u"360.01"_s);
        muhtasar = kod(u"Muhtasar"_s, vergi.RefNo, false, u"360.02"_s);
    }

    void hesap(const char *firma, const char *kod)
    {
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, '%1', '%2', "
                 "'HESAP %2')"_s.arg(QString::fromLatin1(firma), QString::fromLatin1(kod)));
    }

    TOdemeKodu kod(const QString &ad, qint32 ust, bool gelir, const QString &entegre = QString())
    {
        TOdemeKoduKaydi k;
        k.Kod.OdemeAdi = ad;
        k.Kod.UstRefNo = ust;
        k.Kod.GelirTurudur = gelir;
        k.Genel.EntegreKodu = entegre;
        const TOfisSonuc s = OdemeKoduKaydet(b, k);
        EXPECT_TRUE(s.Basarili) << s.Hata.toStdString();
        return k.Kod;
    }

    TTahakkuk tahakkuk(const QString &musteri, const TOdemeKodu &ana, const QDate &tarih, QList<qint64> tutarlar)
    {
        TTahakkuk t;
        t.FirmaKodu = musteri;
        t.AnaKodRefNo = ana.RefNo;
        t.Tarih = tarih;
        t.Satirlar = TahakkukSatirlariniHazirla(b, ana.RefNo, musteri);
        for (int i = 0; i < t.Satirlar.size() && i < tutarlar.size(); ++i)
            t.Satirlar[i].Tutar = TL(tutarlar[i]);
        return t;
    }

    // The ledger lines of a firm's vouchers of a special code as "code debit credit", by code.
    QStringList Satirlari(const char *firma, int ozelKod)
    {
        QStringList l;
        for (const auto &r : Satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN "
                                      "PEL_MUH_FIS_LISTESI L ON L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND "
                                      "L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='%1' AND L.OZEL_FIS_KODU=%2 ORDER BY "
                                      "F.HESAP_KODU, F.BORC"_s.arg(QString::fromLatin1(firma))
                                          .arg(ozelKod),
                                      true))
            l << u"%1 %2 %3"_s.arg(r[0].toString(), tl(r[1]), tl(r[2]));
        return l;
    }
    int Say(const QString &sql) { return Tek(sql, true).toInt(); }

    TCalismaBaglami b;
    TOdemeKodu muhasebe, aylik, ek, vergi, kdv, muhtasar;
};

// ---- Codes ----

TEST_F(OfisUcretTesti, KodlarVeTanimlar)
{
    // two saves leave one general definition; a stray second one goes at the next save
    TOdemeKoduKaydi k;
    k.Kod = aylik;
    k.Genel.EntegreKodu = u"600.01"_s;
    k.Genel.Sabit[0] = TL(1000);
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    const QString genel =
        u"SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=%1 AND FIRMA_KODU IS NULL"_s.arg(aylik.RefNo);
    EXPECT_EQ(Say(genel), 1);
    Calistir(u"INSERT INTO PEL_OFS_ODEME_TANIMLAR (KOD_REF_NO, YIL) VALUES (%1, 2024)"_s.arg(aylik.RefNo));
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    EXPECT_EQ(Say(genel), 1);
    EXPECT_EQ(OdemeTanimiOku(b, aylik.RefNo)->Sabit[0], TL(1000));

    // a client definition with something is kept; emptied, or with only a due day, it goes
    const QString musteri =
        u"SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=%1 AND FIRMA_KODU='I1'"_s.arg(aylik.RefNo);
    k.MusteriKodu = u"I1"_s;
    k.Musteri.Sabit[2] = TL(500);
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    EXPECT_EQ(Say(musteri), 1);
    k.Musteri = TOdemeTanimi();
    k.Musteri.VadeGunu = 20;
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    EXPECT_EQ(Say(musteri), 0);

    // January typed fills the empty months and leaves March
    TOdemeTanimi t;
    t.Sabit[2] = TL(500);
    t.Sabit[0] = TL(1000);
    OcakDegeriniYay(t);
    EXPECT_EQ(t.Sabit[1], TL(1000));
    EXPECT_EQ(t.Sabit[2], TL(500));
    EXPECT_EQ(t.Sabit[11], TL(1000));

    // a sub-code takes its main code's income flag, and no code goes under a sub-code
    EXPECT_TRUE(OdemeKodlariniOku(b)[1].GelirTurudur);
    TOdemeKoduKaydi alt;
    alt.Kod.OdemeAdi = u"Alt"_s;
    alt.Kod.UstRefNo = aylik.RefNo;
    EXPECT_FALSE(OdemeKoduKaydet(b, alt).Basarili);

    // a main code with sub-codes is not deleted; a sub-code used by an accrual neither; an unused one goes with its
    // definitions
    TOfisSonuc s = OdemeKoduSil(b, muhasebe.ID);
    EXPECT_FALSE(s.Basarili);
    EXPECT_EQ(s.Hata, u"Muhasebe Ücreti ödeme türünün alt detayı vardır. Öncelikle detayları siliniz."_s);
    TTahakkuk a = tahakkuk(u"I1"_s, vergi, QDate(2024, 3, 1), {100});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, a).Basarili);
    EXPECT_EQ(OdemeKoduSil(b, kdv.ID).Hata, u"\"KDV\" Kodu kayıtlarda kullanılmıştır. Silme işlemi yapılamaz."_s);
    EXPECT_TRUE(OdemeKoduSil(b, aylik.ID).Basarili) << OdemeKoduSil(b, aylik.ID).Hata.toStdString();
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE KOD_REF_NO=%1"_s.arg(aylik.RefNo)), 0);
}

TEST_F(OfisUcretTesti, VarsayilanTanimlarSayaciIlerletir)
{
    OfisUcretServisleri().KaynakDosyasiKancasi = [](const QString &ad) {
        return QStringLiteral(PELORIN_KAYNAK "/data/Kaynaklar/") + ad;
    };
    OfisUcretServisleri().XmlKayitlariniAktarKancasi = [](TVeritabani &vt, TTransaction &t, const QString &dosya,
                                                          const QString &firma, int yil) {
        return XmlKayitlariniAktar(vt, t, dosya, firma, yil, false);
    };
    // refused while codes exist
    EXPECT_EQ(VarsayilanOdemeTanimlariniYukle(b).Hata,
              u"Varsayılan tanımlar için hiçbir tanım yapılmamış olması gerekmektedir."_s);
    Calistir(u"DELETE FROM PEL_OFS_ODEME_TANIMLAR"_s);
    Calistir(u"DELETE FROM PEL_OFS_ODEME_KODLARI"_s);
    Calistir(u"UPDATE GNL_NUMARALAR SET REF_NO_GENEL=0 WHERE YIL=0 AND COALESCE(FIRMA_KODU,'')=''"_s);
    const TOfisSonuc s = VarsayilanOdemeTanimlariniYukle(b);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI"_s), 5);
    EXPECT_EQ(Tek(u"SELECT ODEME_ADI FROM PEL_OFS_ODEME_KODLARI WHERE REF_NO=1"_s, true).toString(),
              u"Muhasebe Ücreti"_s);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ODEME_TANIMLAR WHERE YIL=2024 AND FIRMA_KODU IS NULL"_s), 3);
    // the next code does not reuse a REF_NO of the files
    const TOdemeKodu yeni = kod(u"Yeni"_s, 0, true);
    EXPECT_EQ(yeni.RefNo, 6);
    OfisUcretServisleri() = TOfisUcretServisleri();
}

// ---- Accruals ----

TEST_F(OfisUcretTesti, TahakkukVeFisi)
{
    TTahakkuk a = tahakkuk(u"I1"_s, muhasebe, QDate(2024, 3, 1), {1000, 500});
    a.Satirlar[0].Vade = QDate(2024, 3, 15);
    a.Satirlar[1].Vade = QDate(2024, 3, 10);
    TOfisSonuc s = TahakkukKaydet(b, u"M1"_s, a);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_TRUE(s.Hata.isEmpty()) << s.Hata.toStdString();
    // "120 I1" was opened with its parent; one voucher debiting it and crediting both income accounts
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='M1' AND HESAP_KODU IN ('120', "
                  "'120 I1')"_s),
              2);
    EXPECT_EQ(Satirlari("M1", kOzelKodTahakkuk),
              (QStringList{u"120 I1 1500.00 0.00"_s, u"600.01 0.00 1000.00"_s, u"600.02 0.00 500.00"_s}));
    const auto satirlar = Satirlar(u"SELECT COALESCE(DETAY,0), TAHAKKUK_TUTARI, VADE, ENTEGRE_NO FROM "
                                   "PEL_OFS_TAHAKKUK WHERE REF_NO=%1 ORDER BY DETAY NULLS FIRST, ID"_s.arg(a.RefNo),
                                   true);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(tl(satirlar[0][1]), u"1500.00"_s);
    EXPECT_EQ(satirlar[0][2].toDate(), QDate(2024, 3, 10));
    EXPECT_GT(a.EntegreNo, Currency());
    for (const auto &r : satirlar)
        EXPECT_EQ(r[3].value<Currency>(), a.EntegreNo);

    // a re-save replaces the voucher under the same number; a 0 line is stored, not posted; no due date: the date
    const Currency no = a.EntegreNo;
    a.Satirlar[0].Tutar = TL(800);
    a.Satirlar[1].Tutar = TL(0);
    a.Satirlar[1].Vade = QDate();
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, a).Basarili);
    EXPECT_EQ(a.EntegreNo, no);
    EXPECT_EQ(Satirlari("M1", kOzelKodTahakkuk), (QStringList{u"120 I1 800.00 0.00"_s, u"600.01 0.00 800.00"_s}));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1 AND DETAY=1"_s.arg(a.RefNo)), 2);
    EXPECT_EQ(Tek(u"SELECT VADE FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1 AND DETAY=1 AND TAHAKKUK_TUTARI=0"_s.arg(
                      a.RefNo),
                  true)
                  .toDate(),
              QDate(2024, 3, 1));
    // all lines 0: the earlier voucher goes
    a.Satirlar[0].Tutar = TL(0);
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, a).Basarili);
    EXPECT_TRUE(Satirlari("M1", kOzelKodTahakkuk).isEmpty());

    // one of another year is stored unposted, its balances computed
    TTahakkuk eski = tahakkuk(u"I1"_s, muhasebe, QDate(2023, 12, 1), {300});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, eski).Basarili);
    EXPECT_EQ(eski.EntegreNo, Currency());
    EXPECT_EQ(tl(Tek(u"SELECT TAHSIL_EDILECEK FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1 AND DETAY IS NULL"_s.arg(
                         eski.RefNo),
                     true)),
              u"300.00"_s);

    // the reopened accrual shows its lines; a tax accrual is not posted
    const auto okunan = TahakkukOku(b, a.RefNo);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->Satirlar.size(), 2);
    TTahakkuk v = tahakkuk(u"I1"_s, vergi, QDate(2024, 3, 1), {500});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, v).Basarili);
    EXPECT_EQ(v.EntegreNo, Currency());

    // an accrual with transactions is not deleted; one without goes with its voucher
    EXPECT_TRUE(TahakkukSil(b, u"M1"_s, a.RefNo).Basarili);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1"_s.arg(a.RefNo)), 0);
}

TEST_F(OfisUcretTesti, MuhasebeciYokkenSatirlarKalirFisReddedilir)
{
    TTahakkuk a = tahakkuk(u"I1"_s, muhasebe, QDate(2024, 3, 1), {1000});
    const TOfisSonuc s = TahakkukKaydet(b, QString(), a);
    EXPECT_TRUE(s.Basarili);
    EXPECT_EQ(s.Hata, MuhasebeciYokMesaji());
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1"_s.arg(a.RefNo)), 3);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"_s), 0);
}

TEST_F(OfisUcretTesti, FisReddedilinceHicbirSeyYazilmaz)
{
    // an income account missing from the accountant's chart refuses the voucher and the rows with it
    TOdemeKoduKaydi k;
    k.Kod = aylik;
    k.Genel.EntegreKodu = u"649.99"_s;
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    TTahakkuk a = tahakkuk(u"I1"_s, muhasebe, QDate(2024, 3, 1), {1000});
    const TOfisSonuc s = TahakkukKaydet(b, u"M1"_s, a);
    EXPECT_FALSE(s.Basarili);
    EXPECT_FALSE(s.Hata.isEmpty());
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK"_s), 0);
}

// ---- Transactions ----

TEST_F(OfisUcretTesti, TahsilatVeOdemeler)
{
    TTahakkuk gelir = tahakkuk(u"L1"_s, muhasebe, QDate(2024, 3, 1), {1000});
    TTahakkuk vergiT = tahakkuk(u"L1"_s, vergi, QDate(2024, 3, 1), {500});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, gelir).Basarili);
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, vergiT).Basarili);

    TMusteriIslemi t = YeniMusteriIslemi(b, ikOfis_MusteridenTahsilat, u"L1"_s, -1, 2024);
    ASSERT_EQ(t.Tahsilatlar.size(), 2);
    t.Tarih = QDate(2024, 3, 20);
    t.HesapKodu = u"100 01"_s;
    // an empty collection account or amount is refused with its message, and nothing is written
    EXPECT_EQ(MusteriIslemiKaydet(b, u"M1"_s, t).Hata, u"Tahsilat tutarı boş olamaz."_s);
    t.HesapKodu.clear();
    EXPECT_EQ(MusteriIslemiKaydet(b, u"M1"_s, t).Hata, u"Tahsilat hesabı boş olamaz."_s);
    t.HesapKodu = u"100 01"_s;
    for (TTahsilatSatiri &s : t.Tahsilatlar)
        s.TahsilEdilen = s.Gelir ? TL(1000) : TL(300);
    TMusteriIslemi eksi = t;
    eksi.Tahsilatlar[0].TahsilEdilen = TL(-2000);
    EXPECT_EQ(MusteriIslemiKaydet(b, u"M1"_s, eksi).Hata, u"Tahsilat tutarı boş olamaz."_s);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER"_s), 0);

    TOfisSonuc s = MusteriIslemiKaydet(b, u"M1"_s, t);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=%1 AND BASLIK=1"_s.arg(t.IslemID)), 2);
    EXPECT_EQ(tl(Tek(u"SELECT BORC FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=%1 AND BASLIK=0"_s.arg(t.IslemID), true)),
              u"1300.00"_s);
    EXPECT_EQ(Satirlari("M1", kOzelKodTahsilat),
              (QStringList{u"100 01 1300.00 0.00"_s, u"120 L1 0.00 1000.00"_s, u"336 L1 0.00 300.00"_s}));
    EXPECT_EQ(Tek(u"SELECT BELGE_TIPI FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=31"_s, true).toInt(), int(btMakbuz));
    const QString bakiye = u"SELECT TAHSIL_EDILECEK, EMANET_ALINAN, ADINA_YATAN, ODENEN FROM PEL_OFS_TAHAKKUK WHERE "
                           "REF_NO=%1 AND DETAY IS NULL"_s;
    EXPECT_EQ(tl(Tek(bakiye.arg(gelir.RefNo), true)), u"0.00"_s);
    auto v = Satirlar(bakiye.arg(vergiT.RefNo), true).first();
    EXPECT_EQ(tl(v[0]), u"200.00"_s);
    EXPECT_EQ(tl(v[1]), u"300.00"_s);

    // an edit replaces its voucher; a bank account gives "Dekont"
    const Currency no = t.EntegreNoMuhasebeci;
    t.HesapKodu = u"102 01"_s;
    ASSERT_TRUE(MusteriIslemiKaydet(b, u"M1"_s, t).Basarili);
    EXPECT_EQ(t.EntegreNoMuhasebeci, no);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=31"_s), 1);
    EXPECT_EQ(Tek(u"SELECT BELGE_TIPI FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=31"_s, true).toInt(), int(btDekont));

    // "Kalanlar" keeps the tax accrual whose collected money is held; the collected fee is "Ödenenler"
    QList<qint32> kalanlar, odenenler;
    for (const TTahakkuk &x : TahakkukListesi(b, u"L1"_s, 1))
        kalanlar << x.RefNo;
    for (const TTahakkuk &x : TahakkukListesi(b, u"L1"_s, 2))
        odenenler << x.RefNo;
    EXPECT_EQ(kalanlar, QList<qint32>{vergiT.RefNo});
    EXPECT_EQ(odenenler, QList<qint32>{gelir.RefNo});

    // kind 12 of 500 against the tax accrual: both books, the balances
    TMusteriIslemi o = YeniMusteriIslemi(b, ikOfis_MusteriOdemesi, u"L1"_s, vergiT.RefNo, 2024);
    ASSERT_EQ(o.Satirlar.size(), 2);
    o.Tarih = QDate(2024, 3, 25);
    o.HesapKodu = u"100.01"_s;
    o.MusteriOdemeHesabi = u"100.01"_s;
    o.Satirlar[1].Tutar = TL(0);
    s = MusteriIslemiKaydet(b, u"M1"_s, o);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    v = Satirlar(bakiye.arg(vergiT.RefNo), true).first();
    EXPECT_EQ(tl(v[0]), u"200.00"_s);
    EXPECT_EQ(tl(v[1]), u"0.00"_s);
    EXPECT_EQ(tl(v[2]), u"200.00"_s);
    EXPECT_EQ(tl(v[3]), u"500.00"_s);
    EXPECT_EQ(Satirlari("M1", kOzelKodOdeme), (QStringList{u"100.01 0.00 500.00"_s, u"336 L1 500.00 0.00"_s}));
    EXPECT_EQ(Satirlari("L1", kOzelKodOdeme), (QStringList{u"100.01 0.00 500.00"_s, u"360.01 500.00 0.00"_s}));
    EXPECT_GT(o.EntegreNoFirma, Currency());

    // unticked: the accountant's voucher only, the client's kept as it was
    TMusteriIslemi o2 = YeniMusteriIslemi(b, ikOfis_MusteriOdemesi, u"L1"_s, vergiT.RefNo, 2024);
    o2.Tarih = QDate(2024, 3, 26);
    o2.HesapKodu = u"100.01"_s;
    o2.MusteriDefterineIsle = false;
    o2.Satirlar[0].Tutar = TL(100);
    ASSERT_TRUE(MusteriIslemiKaydet(b, u"M1"_s, o2).Basarili);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='L1' AND OZEL_FIS_KODU=30"_s), 1);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND OZEL_FIS_KODU=30"_s), 2);
    ASSERT_TRUE(MusteriIslemiSil(b, u"M1"_s, o2).Basarili);

    // re-opened, the paid line shows its amount
    const auto okunan = MusteriIslemiOku(b, o.IslemID, ikOfis_MusteriOdemesi, u"L1"_s, vergiT.RefNo, 2024);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->Satirlar[0].Tutar, TL(500));
    EXPECT_EQ(okunan->Satirlar[1].Tutar, TL(0));

    // kind 14 leaves the balances
    TMusteriIslemi y = YeniMusteriIslemi(b, ikOfis_OdemeYapmadi, u"L1"_s, vergiT.RefNo, 2024);
    y.Tarih = QDate(2024, 3, 27);
    y.HesapKodu = u"336.01"_s;
    ASSERT_TRUE(MusteriIslemiKaydet(b, u"M1"_s, y).Basarili);
    v = Satirlar(bakiye.arg(vergiT.RefNo), true).first();
    EXPECT_EQ(tl(v[0]), u"200.00"_s);
    EXPECT_EQ(Satirlari("L1", kOzelKodOdemeYapmadi),
              (QStringList{u"336.01 0.00 500.00"_s, u"360.01 500.00 0.00"_s}));

    // the list: one row per transaction, the collection with its two description lines
    const QList<TOfisIslemSatiri> liste = OfisIslemleriListesi(b, u"L1"_s, QDate(), QDate());
    ASSERT_EQ(liste.size(), 3);
    const TOfisIslemSatiri &tahsilat = liste.last();
    EXPECT_EQ(tahsilat.IslemTuru, int(ikOfis_MusteridenTahsilat));
    EXPECT_EQ(tahsilat.Tutar, TL(1300));
    EXPECT_EQ(tahsilat.Aciklama.count(u'\r'), 1);
    EXPECT_EQ(liste[1].Tutar, TL(500));

    // an accrual with transactions is not deleted
    EXPECT_EQ(TahakkukSil(b, u"M1"_s, vergiT.RefNo).Hata,
              u"Silmeye çalıştığınız tahakkuk kaydı işlem görmüştür. lütfen öncelikle işlemlerini siliniz."_s);

    // deleting the collection recomputes and removes its voucher
    const auto tahsilatOku = MusteriIslemiOku(b, t.IslemID, ikOfis_MusteridenTahsilat, u"L1"_s, -1, 2024);
    ASSERT_TRUE(tahsilatOku);
    ASSERT_TRUE(MusteriIslemiSil(b, u"M1"_s, *tahsilatOku).Basarili);
    EXPECT_TRUE(Satirlari("M1", kOzelKodTahsilat).isEmpty());
    EXPECT_EQ(tl(Tek(bakiye.arg(gelir.RefNo), true)), u"1000.00"_s);
    // the payment's deletion takes the client voucher of kind 14 too when deleted
    ASSERT_TRUE(MusteriIslemiSil(b, u"M1"_s, y).Basarili);
    EXPECT_TRUE(Satirlari("L1", kOzelKodOdemeYapmadi).isEmpty());
}

TEST_F(OfisUcretTesti, UcTahakkukluTahsilatListedeTekSatir)
{
    for (const auto &[kod, tutar] : {std::pair{muhasebe, 100}, std::pair{muhasebe, 200}, std::pair{vergi, 300}}) {
        TTahakkuk a = tahakkuk(u"I1"_s, kod, QDate(2024, 2, 1), {tutar});
        ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, a).Basarili);
    }
    TMusteriIslemi t = YeniMusteriIslemi(b, ikOfis_MusteridenTahsilat, u"I1"_s, -1, 2024);
    ASSERT_EQ(t.Tahsilatlar.size(), 3);
    t.Tarih = QDate(2024, 2, 20);
    t.HesapKodu = u"100.01"_s;
    for (TTahsilatSatiri &s : t.Tahsilatlar)
        s.TahsilEdilen = s.Tahakkuk;
    const TOfisSonuc s = MusteriIslemiKaydet(b, u"M1"_s, t);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    const QList<TOfisIslemSatiri> liste = OfisIslemleriListesi(b, QString(), QDate(2024, 2, 1), QDate(2024, 2, 29));
    ASSERT_EQ(liste.size(), 1);
    EXPECT_EQ(liste[0].Tutar, TL(600));
    EXPECT_EQ(liste[0].Aciklama.split(u'\r').size(), 3);
    EXPECT_EQ(liste[0].Musteri, u"İşletme"_s);
    // a cash account gives a receipt
    EXPECT_EQ(Tek(u"SELECT BELGE_TIPI FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=31"_s, true).toInt(), int(btMakbuz));
}

TEST_F(OfisUcretTesti, KismiOdemeDegismedenKaydedilinceFazlasiniOdemez)
{
    TTahakkuk v = tahakkuk(u"I1"_s, vergi, QDate(2024, 3, 1), {300, 200});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, v).Basarili);
    TMusteriIslemi k = YeniMusteriIslemi(b, ikOfis_KendiOdedi, u"I1"_s, v.RefNo, 2024);
    ASSERT_EQ(k.Satirlar.size(), 2);
    k.Tarih = QDate(2024, 3, 10);
    k.Satirlar[1].Tutar = TL(0);
    ASSERT_TRUE(MusteriIslemiKaydet(b, u"M1"_s, k).Basarili);
    const QString kendi = u"SELECT ODENEN_KENDI FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1 AND DETAY IS NULL"_s.arg(v.RefNo);
    EXPECT_EQ(tl(Tek(kendi, true)), u"300.00"_s);
    auto okunan = MusteriIslemiOku(b, k.IslemID, ikOfis_KendiOdedi, u"I1"_s, v.RefNo, 2024);
    ASSERT_TRUE(okunan);
    EXPECT_EQ(okunan->Satirlar[0].Tutar, TL(300));
    EXPECT_EQ(okunan->Satirlar[1].Tutar, TL(0));
    ASSERT_TRUE(MusteriIslemiKaydet(b, u"M1"_s, *okunan).Basarili);
    EXPECT_EQ(tl(Tek(kendi, true)), u"300.00"_s);
    // no voucher for a single-entry client, and the rows replaced, not doubled
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI"_s), 0);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE ISLEM_ID=%1"_s.arg(k.IslemID)), 3);
}

TEST_F(OfisUcretTesti, IsletmeMusterisiIcinYalnizBuroFisi)
{
    TTahakkuk v = tahakkuk(u"I1"_s, vergi, QDate(2024, 3, 1), {500});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, v).Basarili);
    TMusteriIslemi o = YeniMusteriIslemi(b, ikOfis_MusteriOdemesi, u"I1"_s, v.RefNo, 2024);
    o.Tarih = QDate(2024, 3, 25);
    o.HesapKodu = u"100.01"_s;
    const TOfisSonuc s = MusteriIslemiKaydet(b, u"M1"_s, o);
    ASSERT_TRUE(s.Basarili) << s.Hata.toStdString();
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1'"_s), 1);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI"_s), 0);
}

// ---- Templates and bulk ----

class OfisSablonTesti : public OfisUcretTesti
{
protected:
    void SetUp() override
    {
        OfisUcretTesti::SetUp();
        TOdemeKoduKaydi k;
        k.Kod = aylik;
        k.Genel.EntegreKodu = u"600.01"_s;
        for (auto &a : k.Genel.Sabit)
            a = TL(1000);
        k.Genel.VadeGunu = 31;
        ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
        // a VAT-linked tax line with a fixed amount
        TOdemeKoduKaydi v;
        v.Kod = kdv;
        v.Genel.BaglantiKodu = 7;
        v.Genel.Sabit[1] = TL(50);
        ASSERT_TRUE(OdemeKoduKaydet(b, v).Basarili);
    }
};

TEST_F(OfisSablonTesti, SablonTahakkukuIkiKezCalisirsaYerineKoyar)
{
    TTahakkuk elle = tahakkuk(u"I1"_s, muhasebe, QDate(2024, 2, 1), {70});
    ASSERT_TRUE(TahakkukKaydet(b, u"M1"_s, elle).Basarili);
    QStringList hatalar;
    ASSERT_TRUE(SablondanTahakkukOlustur(b, u"M1"_s, 2024, 2, u"I1"_s, &hatalar));
    const QString otomatik = u"SELECT REF_NO, ENTEGRE_NO, VADE FROM PEL_OFS_TAHAKKUK WHERE ENTEGRELI=1 AND DETAY IS "
                             "NULL AND FIRMA_KODU='I1'"_s;
    auto ilk = Satirlar(otomatik, true);
    // the VAT-linked template gives nothing for a client without VAT
    ASSERT_EQ(ilk.size(), 1);
    EXPECT_EQ(ilk[0][2].toDate(), QDate(2024, 2, 29));
    ASSERT_TRUE(SablondanTahakkukOlustur(b, u"M1"_s, 2024, 2, u"I1"_s, &hatalar));
    auto ikinci = Satirlar(otomatik, true);
    ASSERT_EQ(ikinci.size(), 1);
    EXPECT_EQ(ikinci[0][0], ilk[0][0]);
    EXPECT_EQ(ikinci[0][1].value<Currency>(), ilk[0][1].value<Currency>());
    EXPECT_EQ(Satirlari("M1", kOzelKodTahakkuk),
              (QStringList{u"120 I1 70.00 0.00"_s, u"120 I1 1000.00 0.00"_s, u"600.01 0.00 70.00"_s,
                           u"600.01 0.00 1000.00"_s}));
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE REF_NO=%1"_s.arg(elle.RefNo)), 3);
    EXPECT_FALSE(SablondanTahakkukOlustur(b, u"M1"_s, 2024, 13, u"I1"_s));
    // "Kalanlar" lists what is left; a fully collected one is in "Ödenenler"
    EXPECT_EQ(TahakkukListesi(b, u"I1"_s, 1).size(), 2);
    EXPECT_EQ(TahakkukListesi(b, u"I1"_s, 2).size(), 0);
}

TEST_F(OfisSablonTesti, VadeGunuSifirVeBirAyinIlkGunu)
{
    for (const auto &[kod, gun] : {std::pair{aylik, 1}, std::pair{ek, 0}}) {
        TOdemeKoduKaydi k;
        k.Kod = kod;
        k.Genel.EntegreKodu = u"600.01"_s;
        k.Genel.Sabit[2] = TL(10);
        k.Genel.VadeGunu = qint16(gun);
        ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    }
    ASSERT_TRUE(SablondanTahakkukOlustur(b, u"M1"_s, 2024, 3, u"I1"_s));
    const auto vadeler = Satirlar(u"SELECT VADE FROM PEL_OFS_TAHAKKUK WHERE DETAY=1 AND FIRMA_KODU='I1'"_s, true);
    ASSERT_EQ(vadeler.size(), 2);
    for (const auto &v : vadeler)
        EXPECT_EQ(v[0].toDate(), QDate(2024, 3, 1));
}

TEST_F(OfisSablonTesti, TopluTahakkuk)
{
    // the bulk run's clients are the current firm's: M1 as the current firm
    b.FirmaKodu = u"M1"_s;
    QStringList hatalar;
    QStringList gorulen;
    EXPECT_EQ(TopluTahakkukOlustur(b, 2024, 3, &hatalar,
                                   [&](int, int, const QString &m) {
                                       gorulen << m;
                                       return true;
                                   }),
              2);
    EXPECT_EQ(gorulen.size(), 2);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE ENTEGRELI=1 AND DETAY IS NULL"_s), 2);
    EXPECT_EQ(TopluTahakkukOlustur(b, 2024, 3, &hatalar), 2);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE ENTEGRELI=1 AND DETAY IS NULL"_s), 2);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND OZEL_FIS_KODU=34"_s), 2);
    EXPECT_EQ(Tek(u"SELECT FIRST 1 ACIKLAMA FROM PEL_MUH_FIS_LISTESI WHERE OZEL_FIS_KODU=34"_s, true)
                  .toString()
                  .left(17),
              u"MUHASEBE 2024/03 "_s);
    // cancel stops after the current client
    Calistir(u"DELETE FROM PEL_OFS_TAHAKKUK"_s);
    EXPECT_EQ(TopluTahakkukOlustur(b, 2024, 4, &hatalar, [](int, int, const QString &) { return false; }), 1);
    // another year: stored dated in that year, the working year's books refuse it with a message
    hatalar.clear();
    TOdemeKoduKaydi k;
    k.Kod = aylik;
    k.Genel.EntegreKodu = u"600.01"_s;
    k.Genel.Sabit[0] = TL(1000);
    ASSERT_TRUE(OdemeKoduKaydet(b.Firmasi(u"M1"_s, 2025), k).Basarili);
    TopluTahakkukOlustur(b, 2025, 1, &hatalar);
    EXPECT_EQ(Say(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE TARIH='2025-01-01' AND DETAY IS NULL"_s), 2);
    EXPECT_FALSE(hatalar.isEmpty());
}

TEST_F(OfisSablonTesti, BordroBaglantisiBagliDegilkenMesajVerir)
{
    TOdemeKoduKaydi k;
    k.Kod = muhtasar;
    k.Genel.BaglantiKodu = 12;
    ASSERT_TRUE(OdemeKoduKaydet(b, k).Basarili);
    QStringList hatalar;
    EXPECT_TRUE(SablondanTahakkukOlustur(b, u"M1"_s, 2024, 3, u"I1"_s, &hatalar));
    EXPECT_TRUE(hatalar.filter(u"bordro prim toplamları"_s).size() == 1) << hatalar.join(u'\n').toStdString();
}

} // namespace
