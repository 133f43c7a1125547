// The engine behind the readers below it, each through its real reader on a real embedded database: the office
// accrual's premiums of the month before, the withholding and premium-service return's employee lines and the
// withholding return's worker counts.

#include "beyanlar/muhsgk/BeyanMuhSGK.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesi.h"
#include "database/FbVeritabani.h"
#include "payroll/PersonelBordro.h"
#include "payroll/ekran/BordroServisi.h"
#include "records/kayitlar/BuroTahakkuklari.h"
#include "records/kayitlar/Servisler.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString F = u"M1"_s;
const QDate Mart(2019, 3, 1);

class BordroServisi : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        fOncekiKayitlar = KayitlarServisleri();
        fOncekiBordro = BordroServisleri();
        FirmaSec("M1", 2019, QDate(2019, 1, 1), QDate(2019, 12, 31));
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2019, 'M1', 'Deneme Ticaret', 1)");
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, "
                 "TIC_SIC_NO, TICARET_SICIL_MEMURLUGU, FAALIYET_KODU, ADRES_NO, KIRA_VAR, SSK_SIC_UNITE_YENI, "
                 "SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, SSK_SIC_IL, SSK_SIC_ILCE, SSK_SIC_ARACI) VALUES (2019, 'M1', "
                 "'DENEME', 'TİCARET', '0001', '4.1234.01.01.1234567.034.12', '55', 7, '4711', '1111111111', 1, "
                 "'1', '2', '1234567', '034', '12', '')");
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        TamDonem(F, Mart);
        Calisan(F, Mart, 1, u"Ayşe Nur Demir"_s, "4000");
        Calisan(F, Mart, 2, u"Veli Can"_s, "3000");
        // bound as the program binds them, on this test's database
        const auto baglam = [this] {
            TCalismaBaglami b;
            b.FirmaKodu = F;
            b.Yil = 2019;
            b.Veritabani = Baglanti();
            return b;
        };
        KayitlarServisleri().AylikPrimToplamlariKancasi = [baglam](const QString &f, qint32 yil, const QDate &d) {
            return Bordro::AylikPrimToplamlariniOku(baglam().Firmasi(f, yil), d);
        };
        BordroServisleri().BordroDonemleri = [baglam](const TBordroSecimi &s) {
            return Bordro::BeyanBordroDonemleri(baglam(), s);
        };
        BordroServisleri().BordroToplamlari = [baglam](const TBordroSecimi &s, int tur, const QDate &bas,
                                                       const QDate &bit) {
            return Bordro::BeyanBordroToplamlari(baglam(), s, tur, bas, bit);
        };
    }
    void TearDown() override
    {
        KayitlarServisleri() = fOncekiKayitlar;
        BordroServisleri() = fOncekiBordro;
        TBordroVeritabani::TearDown();
    }
    // The engine read as the returns read it.
    std::unique_ptr<Bordro::TPersonelBordro> Motor()
    {
        TCalismaBaglami b;
        b.FirmaKodu = F;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        auto m = std::make_unique<Bordro::TPersonelBordro>(b);
        m->TumunuOku = true;
        m->BelgeMahiyeti = -1;
        EXPECT_TRUE(m->Oku());
        return m;
    }

private:
    TKayitlarServisleri fOncekiKayitlar;
    TBordroServisleri fOncekiBordro;
};

TEST_F(BordroServisi, TheAccrualOfAprilTakesMarchsPremiumDocuments)
{
    const auto m = Motor();
    const TAylikPrimBelgeleriToplamlari beklenen = m->Donem.FindID(Mart)->AylikPrimBelgesi.Toplamlar();
    ASSERT_GT(beklenen.Prim, Currency());
    const ::TBordroPrimToplamlari t = BuroTahakkuk::BordroToplamlariniHesapla(F, 2019, 4);
    EXPECT_TRUE(t.PrimVar);
    EXPECT_EQ(t.Prim, beklenen.Prim);
    EXPECT_EQ(t.Issizlik, beklenen.Issizlik);
    // 7000 of wages: 14 + 20 per cent of the fixture's premiums, 1 + 2 of unemployment
    EXPECT_EQ(t.Toplam, TL("2590.00"));

    // a month without its period before it: no premiums, no error
    ::TBordroPrimToplamlari yok;
    EXPECT_NO_THROW(yok = BuroTahakkuk::BordroToplamlariniHesapla(F, 2019, 6));
    EXPECT_FALSE(yok.PrimVar);
    EXPECT_EQ(yok.Toplam, Currency());
}

TEST_F(BordroServisi, TheReturnListsBothEmployeesWithTheirPayslips)
{
    TBeyan_MuhSGK b;
    b.Hazirla(F, Mart, QDate(2019, 3, 31));
    ASSERT_EQ(b.fSGKBildirimleri.size(), 2);
    QStringList adlar;
    for (const auto &l : b.fSGKBildirimleri)
        adlar << l.fAdi + u' ' + l.fSoyadi + u' ' + l.fHakEdilenUcret.OndalikMetni(2);
    adlar.sort();
    EXPECT_EQ(adlar, (QStringList{u"Ayşe Nur Demir 4000.00"_s, u"Veli Can 3000.00"_s}));
    // the worker lines of the tax notification count and sum the engine's payslips
    const auto m = Motor();
    const Bordro::TDonemBilgisi *d = m->Donem.FindID(Mart);
    ASSERT_TRUE(d);
    Currency matrah, beklenen;
    int kisi = 0;
    for (const auto &c : b.fVergiBildirimi.CalisanBilgileri) {
        matrah += c.GelirVergisiMatrahi;
        kisi += c.Toplam;
    }
    for (int i = 0; i < d->Personel.Count(); ++i)
        beklenen += Bordro::ReeldenTutar(d->Personel.Items(i).Bordro.GVMatrahi);
    EXPECT_EQ(kisi, 2);
    EXPECT_EQ(matrah, beklenen);
    EXPECT_GT(matrah, Currency());
}

TEST_F(BordroServisi, TheWithholdingReturnCountsTheEnginesWorkers)
{
    const TMuhtasarBeyanDonemi donem = MuhtasarBeyanDonemi(false, 2, 2019);
    const TMuhtasarIsyerleri i = MuhtasarIsyerleriniHazirla(F, 2019, donem);
    EXPECT_TRUE(i.Hatalar.isEmpty()) << i.Hatalar.join(u"; "_s).toStdString();
    const auto m = Motor();
    TBordroSecimi s;
    s.FirmaKodu = F;
    s.Yil = 2019;
    s.TumSubeler = true;
    const TBordroDonemi *d = nullptr;
    const QList<TBordroDonemi> donemler = Bordro::BeyanBordroDonemleri(TCalismaBaglami{F, 2019, {}, -1, Baglanti()}, s);
    for (const TBordroDonemi &x : donemler)
        if (x.Tarih == Mart)
            d = &x;
    ASSERT_TRUE(d);
    TCalisanSayilari beklenen;
    const int kadinErkek = CalisanSayilariniSay(*d, beklenen);
    EXPECT_EQ(kadinErkek, m->Donem.FindID(Mart)->Personel.Count());
    EXPECT_EQ(kadinErkek, 2);
    ASSERT_FALSE(i.Calisanlar.isEmpty());
    EXPECT_EQ(i.Calisanlar[0].Sayilar.Sayilar, beklenen.Sayilar);
}

} // namespace
