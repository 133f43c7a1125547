// The monthly premium and service document and the withholding and premium-service return read one payroll: for
// a fixture month on a real embedded database both list the same insured with the same days and premium bases.

#include "beyanlar/muhsgk/BeyanMuhSGK.h"
#include "database/FbVeritabani.h"
#include "payroll/PersonelBordro.h"
#include "payroll/SgkBelgeVerileri.h"
#include "payroll/ekran/BordroServisi.h"
#include "records/kayitlar/Servisler.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString F = u"H1"_s;
const QDate Mart(2019, 3, 1);

class SgkBelgeVeBeyan : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        fOncekiBordro = BordroServisleri();
        FirmaSec("H1", 2019, QDate(2019, 1, 1), QDate(2019, 12, 31));
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2019, 'H1', 'Hizmet Ticaret', 1)");
        Calistir("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SSK_SIC_UNITE_YENI, "
                 "SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, SSK_SIC_IL) VALUES (2019, 'H1', 'HİZMET', 'TİCARET', '1', '2', "
                 "'1234567', '034')");
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        TamDonem(F, Mart);
        Calisan(F, Mart, 1, u"Ayşe Nur Demir"_s, "4000");
        Calisan(F, Mart, 2, u"Veli Can"_s, "3000",
                Satir(QString(), 0, QDate(2019, 3, 4), QDate(2019, 3, 20), 0, u"ISTEN_CIKIS_SEBEBI=4"_s));
        Calisan(
            F, Mart, 3, u"Deniz Kaya"_s, "3500",
            Satir(QString(), 0, QDate(2018, 5, 2), QDate(), 0, u"UCRETSIZ_IZIN_GUN_SAYISI=5, EKSIK_GUN_SEBEBI=21"_s));
        BordroServisleri().BordroDonemleri = [this](const TBordroSecimi &s) {
            return Bordro::BeyanBordroDonemleri(TCalismaBaglami{F, 2019, {}, -1, Baglanti()}, s);
        };
        BordroServisleri().BordroToplamlari = [this](const TBordroSecimi &s, int tur, const QDate &bas,
                                                     const QDate &bit) {
            return Bordro::BeyanBordroToplamlari(TCalismaBaglami{F, 2019, {}, -1, Baglanti()}, s, tur, bas, bit);
        };
    }
    void TearDown() override
    {
        BordroServisleri() = fOncekiBordro;
        TBordroVeritabani::TearDown();
    }

private:
    TBordroServisleri fOncekiBordro;
};

TEST_F(SgkBelgeVeBeyan, TheDocumentAndTheReturnListTheSameInsured)
{
    // the document as its screen prints it: the head office, nature "Asıl"
    TCalismaBaglami b{F, 2019, {}, -1, Baglanti()};
    Bordro::TPersonelBordro m(b);
    m.FirmaKodu = F;
    m.Yil = 2019;
    m.SubeKodu = u"MERKEZ"_s;
    ASSERT_TRUE(m.Oku());
    Bordro::TDonemBilgisi *d = m.Donem.FindID(Mart);
    ASSERT_TRUE(d);
    ASSERT_EQ(d->AylikPrimBelgesi.Count(), 1);
    Bordro::TSgkFirmaBilgisi firma;
    firma.Yil = 2019;
    firma.Ay = 3;
    const Bordro::TAylikHizmetBaskisi baski =
        Bordro::AylikHizmetBaskisi(d->AylikPrimBelgesi.Items(0), 0, TSSKBilgileri(), firma);
    QStringList belge;
    for (int r = 0; r < baski.IlkSayfa.Sayi(); ++r)
        if (!baski.IlkSayfa.BosMu(r))
            belge << u"%1 %2 %3 %4"_s.arg(baski.IlkSayfa.Deger(r, u"TCKimlik"_s).toString())
                         .arg(baski.IlkSayfa.Deger(r, u"PrimGunu"_s).toInt())
                         .arg(baski.IlkSayfa.Deger(r, u"PrimTutari"_s).value<Currency>().OndalikMetni(2))
                         .arg(baski.IlkSayfa.Deger(r, u"CikisGun"_s).toInt());

    TBeyan_MuhSGK beyan;
    beyan.Hazirla(F, Mart, QDate(2019, 3, 31));
    QStringList satirlar;
    for (const auto &l : beyan.fSGKBildirimleri)
        satirlar << u"%1 %2 %3 %4"_s.arg(l.fTCKimlikNo)
                        .arg(l.fPrimOdemeGunu)
                        .arg((l.fHakEdilenUcret + l.fPrimIkramiye).OndalikMetni(2))
                        .arg(l.fIstenCikisGun);
    belge.sort();
    satirlar.sort();
    ASSERT_EQ(belge.size(), 3);
    EXPECT_EQ(belge, satirlar);
    // the document's totals count what both list
    EXPECT_EQ(Bordro::DegiskenBul(baski.Degiskenler, u"ToplamSigortali_Sayisi"_s).toInt(), 3);
}

} // namespace
