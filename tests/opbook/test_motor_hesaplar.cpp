// The operating book's account statements and the ledger-declaration reference lists over the real schema, without
// the program and without widgets: an account's edit, its postings and its delete on the fixture year of I1
// (IsletmeYili.h), beside the same codes of another firm and year that must stay as they are.
#include "database/DBYardimci.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/DefterBeyanKodlari.h"
#include "opbook/IsletmeHesaplari.h"
#include "tests/opbook/IsletmeYili.h"
#include "tests/support/TestVeritabani.h"

using namespace Qt::StringLiterals;
using namespace isletme_yili;

namespace {

class IsletmeHesaplari : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        FirmaSec(u"I1"_s, 2024);
        IsletmeYiliniYaz([this](const QString &sql) { Calistir(sql); });
        // the same code in another firm and in another year of I1
        for (const auto &[firma, yil] : {std::pair{"I2", 2024}, {"I1", 2023}})
            Calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                     "VALUES (%1, '%2', '153 01', 'BAŞKA', %3)"_s.arg(yil)
                         .arg(QString::fromLatin1(firma))
                         .arg(int(ihgAlis)));
    }

    int hesapSayisi(const QString &firma, int yil, const QString &kod)
    {
        return Tek(u"SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='%1' AND YIL=%2 AND HESAP_KODU='%3'"_s
                       .arg(firma)
                       .arg(yil)
                       .arg(kod))
            .toInt();
    }
};

TEST_F(IsletmeHesaplari, AnEditStoresEveryValueOnTheFirmYearsAccountOnly)
{
    TIsletmeHesapKodu h;
    h.fHesapKodu = u"153 01"_s;
    h.fHesapAdi = QString(80, u'Ş');
    h.fHesapGrubu = ihgMiktarliMalAlisIade;
    h.fKDVOrani = 18;
    h.fGiderTuru = 2;
    h.fOrtalamaKarHaddiOrani = 12.5;
    h.fDonemBasiMevcudu = Currency::Ondalikli(1234.5678);
    h.fDonemBasiMiktari = Currency::Ondalikli(7.25);
    h.fDonemSonuMevcudu = Currency::Ondalikli(99.01);
    h.fDonemSonuMiktari = Currency::Ondalikli(3);
    IsletmeHesabiGuncelle(u"I1"_s, 2024, h);

    const auto satir =
        Satirlar(u"SELECT HESAP_ADI, HESAP_TURU, KDV, GIDER_TURU, ORTALAMA_KAR_HADDI, DONEM_BASI_MEVCUDU, "
                 "DONEM_BASI_MIKTARI, DONEM_SONU_MEVCUDU, DONEM_SONU_MIKTARI FROM PEL_ISL_HESAP_PLANI "
                 "WHERE FIRMA_KODU='I1' AND YIL=2024 AND HESAP_KODU='153 01'"_s,
                 true);
    ASSERT_EQ(satir.size(), 1);
    const auto &s = satir.first();
    // the name is cut to its column
    EXPECT_EQ(s[0].toString().trimmed(), QString(75, u'Ş'));
    EXPECT_EQ(s[1].toInt(), int(ihgMiktarliMalAlisIade));
    EXPECT_DOUBLE_EQ(s[2].toDouble(), 18);
    EXPECT_EQ(s[3].toInt(), 2);
    EXPECT_DOUBLE_EQ(s[4].toDouble(), 12.5);
    EXPECT_EQ(DegeriParayaCevir(s[5]), Currency::Ondalikli(1234.5678));
    EXPECT_EQ(DegeriParayaCevir(s[6]), Currency::Ondalikli(7.25));
    EXPECT_EQ(DegeriParayaCevir(s[7]), Currency::Ondalikli(99.01));
    EXPECT_EQ(DegeriParayaCevir(s[8]), Currency::Ondalikli(3));

    EXPECT_EQ(
        Tek(u"SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE HESAP_ADI='BAŞKA' AND HESAP_TURU=%1"_s.arg(int(ihgAlis)))
            .toInt(),
        2);
}

TEST_F(IsletmeHesaplari, AnAccountWithPostingsIsNotDeletedAndOneWithoutIs)
{
    const struct
    {
        const char *Kod;
        int Hareket;
        QString Cevap;
        bool Kalir;
    } durumlar[] = {
        {"153 01", 2, u"153 01 kodlu hesap fişlerde kullanıldığından silinemez."_s, true},
        {"1530", 1, u"1530 kodlu hesap fişlerde kullanıldığından silinemez."_s, true},
        // a group account carries no lines; the code is taken trimmed
        {"153", 0, QString(), false},
        {"2", 0, QString(), false},
    };
    for (const auto &d : durumlar) {
        const QString kod = QString::fromLatin1(d.Kod);
        SCOPED_TRACE(d.Kod);
        EXPECT_EQ(IsletmeHesapHareketSayisi(u"I1"_s, 2024, kod), d.Hareket);
        EXPECT_EQ(IsletmeHesabiSil(u"I1"_s, 2024, u"  "_s + kod + u" "_s), d.Cevap);
        EXPECT_EQ(hesapSayisi(u"I1"_s, 2024, kod), d.Kalir ? 1 : 0);
    }
    EXPECT_EQ(IsletmeHesabiSil(u"I1"_s, 2024, u" "_s), u"Silinecek hesabı seçiniz."_s);
    // the postings of I1 2024 do not count for the same code elsewhere, which is deleted there
    EXPECT_EQ(IsletmeHesapHareketSayisi(u"I2"_s, 2024, u"153 01"_s), 0);
    EXPECT_EQ(IsletmeHesabiSil(u"I2"_s, 2024, u"153 01"_s), QString());
    EXPECT_EQ(hesapSayisi(u"I2"_s, 2024, u"153 01"_s), 0);
    EXPECT_EQ(hesapSayisi(u"I1"_s, 2023, u"153 01"_s), 1);
}

TEST_F(IsletmeHesaplari, TheReferenceListsAreTheSharedRowsAndTheFirmsOfAKind)
{
    // shared rows have no firm or a blank one
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES (NULL, 'birim', 'KG')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('', 'birim', 'ADET')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('I1', 'arac', 'A1')"_s);
    Calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, KOD) VALUES ('I2', 'birim', 'LT')"_s);
    const struct
    {
        const char *Firma, *Tur;
        QStringList Beklenen;
    } durumlar[] = {
        {"I1", "", {u"arac/A1"_s, u"birim/ADET"_s, u"birim/KG"_s}},
        {" I1 ", "birim", {u"birim/ADET"_s, u"birim/KG"_s}},
        {"I2", "", {u"birim/ADET"_s, u"birim/KG"_s, u"birim/LT"_s}},
        {"I3", "arac", {}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(std::string(d.Firma) + "/" + d.Tur);
        std::vector<TDBSKodSatiri> satirlar;
        QString hata;
        ASSERT_TRUE(DBSKodlariniOku(QString::fromLatin1(d.Firma), QString::fromLatin1(d.Tur), satirlar, hata))
            << hata.toStdString();
        QStringList okunan;
        for (size_t i = 0; i < satirlar.size(); ++i) {
            EXPECT_EQ(satirlar[i].SiraNo, int(i) + 1);
            okunan << satirlar[i].Alanlar.value(u"VARLIK_TURU"_s).toString().trimmed() + u'/' +
                          satirlar[i].Alanlar.value(u"KOD"_s).toString().trimmed();
        }
        EXPECT_EQ(okunan, d.Beklenen);
    }
}

} // namespace
