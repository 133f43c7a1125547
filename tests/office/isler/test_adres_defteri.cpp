// The address book on a real DATA.FDB: the import of the client firms twice, the telephone slots it fills, the
// blank number stored empty, the print rows and the label sheet's columns.
#include "database/FbVeritabani.h"
#include "office/isler/AdresDefteri.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class AdresDefteri : public TamVeritabaniTesti
{
protected:
    TCalismaBaglami baglam()
    {
        TCalismaBaglami b;
        b.KullaniciKodu = u"ali"_s;
        b.Veritabani = Baglanti();
        return b;
    }

    void firma(const QString &kod, const QString &ad, const QString &telefonlar)
    {
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2026, '%1', '%2')"_s.arg(kod, ad));
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, VERGI_DAIRESI, SIRKET, KIMLIK_TC_KIMLIK_NO, "
                 u"VERGI_KIMLIK_NO, IS_MAHALLE, IS_IL, IS_TELEFONU1, IS_TELEFONU2, CEP_TELEFONU1, CEP_TELEFONU2, "
                 u"EV_TELEFONU1, EV_TELEFONU2, IS_FAKS) VALUES (2026, '%1', 'Kadıköy', 1, '12345678901', "
                 u"'1234567890', 'Moda', 'İstanbul', %2)"_s.arg(kod, telefonlar));
    }
};

TEST_F(AdresDefteri, ASecondImportUpdatesByFirmCodeAndKeepsTheHigherSlots)
{
    firma(u"F1"_s, u"Yedi Telefonlu Ltd"_s,
          u"'2125550001', '2125550002', '5325550003', '5325550004', '2165550005', '2165550006', '2125550007'"_s);
    firma(u"F2"_s, u"Tek Telefonlu"_s, u"NULL, '03124445566', NULL, NULL, NULL, NULL, NULL"_s);
    TAdresDefteri d(baglam());
    EXPECT_EQ(d.FirmalariAktar(2026), 2);
    QList<TAdresKarti> kartlar = d.Kartlar();
    ASSERT_EQ(kartlar.size(), 2);
    const TAdresKarti &yedi = kartlar[1].FirmaKodu == u"F1"_s ? kartlar[1] : kartlar[0];
    const QStringList turler = {u"İş"_s, u"İş"_s, u"Cep"_s, u"Cep"_s, u"Ev"_s, u"Ev"_s, u"Faks"_s, QString()};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(yedi.Telefonlar[i].Tur, turler[i]) << i;
    EXPECT_EQ(yedi.Telefonlar[6].No, u"2125550007"_s);
    EXPECT_TRUE(yedi.Telefonlar[7].No.isEmpty());
    // a company with an identity number filled takes its tax number
    EXPECT_EQ(yedi.VergiTCNo, u"1234567890"_s);
    EXPECT_EQ(yedi.VergiDairesi, u"Kadıköy"_s);

    // the second firm had one number; a slot above it written by hand survives the next import
    TAdresKarti tek = kartlar[0].FirmaKodu == u"F2"_s ? kartlar[0] : kartlar[1];
    EXPECT_EQ(tek.Telefonlar[0].No, u"3124445566"_s);
    tek.Telefonlar[3] = {u"Ev"_s, u"2325551122"_s, QString()};
    d.Kaydet(tek);
    Calistir(u"UPDATE PEL_FIRMA_BILGILERI SET IS_TELEFONU1 = '2125559999' WHERE FIRMA_KODU = 'F2'"_s);
    EXPECT_EQ(d.FirmalariAktar(2026), 2);
    kartlar = d.Kartlar();
    ASSERT_EQ(kartlar.size(), 2);
    const TAdresKarti &sonra = kartlar[0].FirmaKodu == u"F2"_s ? kartlar[0] : kartlar[1];
    EXPECT_EQ(sonra.Telefonlar[0].Tur, u"İş"_s);
    EXPECT_EQ(sonra.Telefonlar[0].No, u"2125559999"_s);
    EXPECT_EQ(sonra.Telefonlar[1].No, u"3124445566"_s);
    EXPECT_EQ(sonra.Telefonlar[3].No, u"2325551122"_s);
}

TEST_F(AdresDefteri, ABlankNumberIsStoredEmptyAndTheMaskIsNotStored)
{
    TAdresDefteri d(baglam());
    TAdresKarti k;
    k.FirmaAdi = u"Ayşe Yılmaz"_s;
    k.Telefonlar[0] = {u"Cep"_s, u"   "_s, QString()};
    k.Telefonlar[1] = {u"İş"_s, u"(212) 555 12 34"_s, QString()};
    d.Kaydet(k);
    EXPECT_EQ(Satirlar(u"SELECT TELEFON_NO1, TELEFON_NO2 FROM GNL_ADRES_DEFTERI"_s, true),
              (QList<QVector<QVariant>>{{QVariant(), u"2125551234"_s}}));
    d.Sil(k.ID);
    EXPECT_TRUE(d.Kartlar().isEmpty());
}

TEST(AdresEtiketleri, PrintRowsAndTheDefaultSheet)
{
    TAdresKarti k;
    k.FirmaAdi = u"Deniz Ticaret"_s;
    k.Telefonlar[0] = {u"İş"_s, u"2125551234"_s, QString()};
    k.Telefonlar[1] = {u"Cep"_s, u"05325550000"_s, QString()};
    k.Telefonlar[2] = {u"İş"_s, u"2125559999"_s, QString()};
    k.Telefonlar[3] = {u"iş"_s, u"2125558888"_s, QString()}; // the kind must match exactly
    const QList<TAdresBaskiSatiri> satirlar = TAdresDefteri::BaskiSatirlari({k}, u"Sn. "_s);
    ASSERT_EQ(satirlar.size(), 1);
    EXPECT_EQ(satirlar[0].AlfabeHarf, u"D"_s);
    EXPECT_EQ(satirlar[0].TelefonIs, u"(212) 555 12 34\r(212) 555 99 99"_s);
    EXPECT_EQ(satirlar[0].TelefonCep, u"(532) 555 00 00"_s);
    EXPECT_TRUE(satirlar[0].EtiketMetni.startsWith(u"Sn. Deniz Ticaret\r\n\r\n"_s));

    TEtiketAyarlari e;
    EXPECT_EQ(e.SutunSayisi(), 3);
    EXPECT_DOUBLE_EQ(e.Genislik, 60);
    const Rapor::THazirRapor r = EtiketRaporu(QList<TAdresBaskiSatiri>(25, satirlar[0]), e);
    // 3 columns of 6 rows a sheet: 18 on the first, 7 on the second, each after the four guide lines
    ASSERT_EQ(r.Sayfalar.size(), 2u);
    EXPECT_EQ(r.Sayfalar[0].Nesneler.size(), 4u + 18u);
    EXPECT_EQ(r.Sayfalar[1].Nesneler.size(), 4u + 7u);
    const Rapor::THazirNesne &ucuncu = r.Sayfalar[0].Nesneler[4 + 2];
    EXPECT_DOUBLE_EQ(ucuncu.Alan.left(), 10 + 2 * 65);
    EXPECT_DOUBLE_EQ(ucuncu.Alan.width(), 60);
    EXPECT_DOUBLE_EQ(r.Sayfalar[0].Nesneler[4 + 3].Alan.top(), 10 + 37.75 + 5);
    e.En = 297;
    EXPECT_EQ(e.SutunSayisi(), 4);
}

} // namespace
