// The identity query inside the program as main() starts it: the forms' tools facade reaches the notaries' union
// through the hook bound at start-up, with the office's sealed shared credentials.
#include "authority/ENoter.h"
#include "common/Servisler.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/NoterTestSunucusu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NoterProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Noter.Baslat());
        const QList<QPair<const char *, QString>> ayarlar = {{kENoterSunucuAdresiAyari, Noter.Adres()},
                                                             {kENoterKimlikIsimAlaniAyari, Noter.KimlikIsimAlani},
                                                             {kENoterGibIsimAlaniAyari, Noter.GibIsimAlani},
                                                             {kENoterDefterIsimAlaniAyari, Noter.DefterIsimAlani}};
        for (const auto &[kod, deger] : ayarlar)
            calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                     "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
        calistir(u"DELETE FROM GNL_ORTAK_PAROLALAR"_s);
        calistir(u"INSERT INTO GNL_ORTAK_PAROLALAR (ENOTER_KIMLIK, ENOTER_SIFRE) VALUES ('12345678901', '%1')"_s.arg(
            GizliMetinSifrele(u"program-sifre"_s)));
        // the clients as a start with these settings makes them
        NoterServisleriniKur();
        OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
    }
    void TearDown() override
    {
        OrtakServisler().InternetBaglantisiKancasi = nullptr;
        NoterServisleri() = TNoterServisleri();
        TGirisliProgramTesti::TearDown();
    }
    TNoterTestSunucusu Noter;
};

TEST_F(NoterProgrami, TheFormsIdentityQueryFillsTheRecordFromTheRegister)
{
    TTCKimlikBilgisi b;
    KimlikNoSorgula(u"1234567890"_s, true, b);
    ASSERT_TRUE(b.Basarili) << mesajlar().toStdString();
    EXPECT_EQ(b.Unvani, u"ÖRNEK TİCARET LTD. ŞTİ."_s);
    EXPECT_EQ(b.AdiSoyadiUnvani, u"ÖRNEK TİCARET LTD. ŞTİ."_s);
    EXPECT_EQ(b.VergiDairesiAdi, u"KADIKÖY"_s);
    EXPECT_EQ(b.IsAdresi.Il, u"İSTANBUL"_s);
    EXPECT_EQ(b.IsAdresi.IlKodu, 34);
    EXPECT_EQ(b.IsAdresi.Ulke, 52);
    EXPECT_EQ(b.SirketTuru, stLTD);
    ASSERT_EQ(b.MeslekListesi.size(), 1);
    EXPECT_EQ(b.MeslekListesi[0].MeslekAdi, u"TOPTAN TİCARET"_s);
    EXPECT_EQ(ZarfXPath(Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).value(0).Govde,
                        u"//*[local-name()='Sifre']"_s),
              QStringList{u"program-sifre"_s});

    KimlikNoSorgula(u"12345678901"_s, true, b);
    EXPECT_EQ(b.AdiSoyadiUnvani, u"YILMAZ MÜHENDİSLİK - AYŞE YILMAZ"_s);
    EXPECT_EQ(Noter.Istekler(Noter.GibIsimAlani + u"GercekSahisMukellefMerkezBilgiSorgu"_s).size(), 1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

} // namespace
