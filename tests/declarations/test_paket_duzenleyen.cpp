// The declarations' preparer over a real database: read from the accountant firm the firm record names or from the
// record's own accountant section, the same in the writers' firm snapshot and in the current firm the screens
// show; a firm whose accountant section alone is filled passes the package check and its files carry the preparer.
#include "beyanlar/paket/BeyannamePaketi.h"
#include "beyanlar/paket/VadesiGelenBeyanlar.h"
#include "database/Firma.h"
#include "firms/firma/FirmaBilgileri.h"
#include "firms/firma/FirmaYukle.h"
#include "tests/declarations/VergiYili.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace fsb = FirmaSubeBilgileri;

class DuzenleyenTesti : public VergiYili
{
protected:
    void SetUp() override
    {
        VergiYili::SetUp();
        FirmaSec(u"S1"_s, 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
    }
    // The accountant section as the firm record's screen saves it.
    static QVariantMap smmmBolumu()
    {
        return {{u"SMMM_ADI_SOYADI"_s, u"Zeynep Nur Kaya"_s}, {u"SMMM_VERGI_KIMLIK_NO"_s, u"1112223334"_s},
                {u"SMMM_TC_KIMLIK_NO"_s, u"22233344455"_s},   {u"SMMM_EPOSTA"_s, u"zeynep@defter.tr"_s},
                {u"SMMM_TELEFON"_s, u"03124445566"_s},        {u"SMMM_ODA_SIC_NO"_s, u"ODA-77"_s}};
    }
    static QVariantMap ile(QVariantMap a, const QVariantMap &b)
    {
        for (auto i = b.begin(); i != b.end(); ++i)
            a.insert(i.key(), i.value());
        return a;
    }
};

TEST_F(DuzenleyenTesti, TheAccountantFirmsRowOrTheFirmsOwnSectionEverywhereTheFirmIsRead)
{
    // an accountant firm whose row gives no name
    satirEkle(u"PEL_FIRMA_BILGILERI"_s, u"M2"_s, {{u"VERGI_KIMLIK_NO"_s, u"5556667778"_s}});
    const QVariant yok;
    struct Durum
    {
        const char *Ne;
        QVariantMap Ek;
        QString Kod, Adi, VergiNo, TCKimlikNo, Alan, OdaNo;
        fsb::TFBMuhasebeci::TKaynak Kaynak;
    } const durumlar[] = {
        {"the section alone", ile(smmmBolumu(), {{u"MUHASEBECI_FIRMA_KODU"_s, yok}}), u""_s, u"Zeynep Nur Kaya"_s,
         u"1112223334"_s, u"22233344455"_s, u"312"_s, u"ODA-77"_s, fsb::TFBMuhasebeci::kySMMMBolumu},
        {"the named accountant firm before the section", smmmBolumu(), u"M1"_s, u"Veli Mali"_s, u"9876543210"_s, u""_s,
         u"216"_s, u""_s, fsb::TFBMuhasebeci::kyMuhasebeciFirma},
        {"a named firm without a name gives way to the section",
         ile(smmmBolumu(), {{u"MUHASEBECI_FIRMA_KODU"_s, u"M2"_s}}), u"M2"_s, u"Zeynep Nur Kaya"_s, u"1112223334"_s,
         u"22233344455"_s, u"312"_s, u"ODA-77"_s, fsb::TFBMuhasebeci::kySMMMBolumu},
        {"a named firm without a row and no section",
         {{u"MUHASEBECI_FIRMA_KODU"_s, u"M9"_s}},
         u"M9"_s,
         u""_s,
         u""_s,
         u""_s,
         u""_s,
         u""_s,
         fsb::TFBMuhasebeci::kyYok},
    };
    int n = 0;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Ne);
        const QString kod = u"S%1"_s.arg(++n);
        firma(kod, false, TDefter::Isletme, d.Ek);
        const fsb::TFBMuhasebeci m = DuzenleyenBilgileriniOku(kod, 2024);
        EXPECT_EQ(m.FirmaKodu.trimmed(), d.Kod);
        EXPECT_EQ(m.AdiSoyadi.trimmed(), d.Adi);
        EXPECT_EQ(m.VergiNo, d.VergiNo);
        EXPECT_EQ(m.TCKimlikNo, d.TCKimlikNo);
        EXPECT_EQ(m.TelefonNo.Alan, d.Alan);
        EXPECT_EQ(m.OdaNo, d.OdaNo);
        EXPECT_EQ(m.Kaynak, d.Kaynak);

        // the writers' snapshot and the current firm the screens fill from hold the same preparer
        const TFirmaBilgileri f(FirmaKlasoru(2024, kod));
        EXPECT_EQ(f.Muhasebeci.AdiSoyadi, m.AdiSoyadi);
        EXPECT_EQ(f.Muhasebeci.VergiNo, m.VergiNo);
        EXPECT_EQ(f.Muhasebeci.TCKimlikNo, m.TCKimlikNo);
        EXPECT_EQ(f.Muhasebeci.TelefonNo, m.TelefonNo);
        FirmaSec(kod, 2024, QDate(2024, 3, 1), QDate(2024, 3, 31));
        FirmaBilgileriniYukle(FirmaKlasoru(2024, kod));
        EXPECT_EQ(Firma.Muhasebeci.FirmaKodu.trimmed(), d.Kod);
        EXPECT_EQ(Firma.Muhasebeci.AdiSoyadi, m.AdiSoyadi);
        EXPECT_EQ(Firma.Muhasebeci.VergiNo, m.VergiNo);
        EXPECT_EQ(Firma.Muhasebeci.TCKimlikNo, m.TCKimlikNo);
        EXPECT_EQ(Firma.Muhasebeci.ePosta, m.ePosta);
        EXPECT_EQ(Firma.Muhasebeci.OdaNo, m.OdaNo);
        EXPECT_EQ(Firma.Muhasebeci.TelefonNo.No, m.TelefonNo.No);
    }
    EXPECT_EQ(DuzenleyenBilgileriniOku(u"YOK"_s, 2024).Kaynak, fsb::TFBMuhasebeci::kyYok);
}

// The trial's firm: the accountant section filled and saved, no accountant firm named.
TEST_F(DuzenleyenTesti, AFirmWithItsAccountantSectionPassesTheCheckAndItsFilesCarryThePreparer)
{
    firma(u"S1"_s, true, TDefter::Bilanco, ile(smmmBolumu(), {{u"MUHASEBECI_FIRMA_KODU"_s, QVariant()}}));
    satirEkle(u"PEL_BYN_FORMB"_s, u"S1"_s,
              {{u"DONEM"_s, 3},
               {u"BEYAN_KODU"_s, 0},
               {u"ALAN_KODU"_s, 0},
               {u"FIRMA_ADI"_s, u"Alfa Gıda"_s},
               {u"ULKE_KODU"_s, 52},
               {u"TC_KIMLIK_VERGI"_s, u"2234567890"_s},
               {u"BELGE_ADEDI"_s, 3},
               {u"TUTAR"_s, 12000}});
    satirEkle(u"PEL_BYN_GECICI_ORANLAR"_s, QString(), {{u"FORM_B_LIMITI"_s, 5000}});
    for (const int tur : {int(mbtKDV), int(mbtFormBa)}) {
        SCOPED_TRACE(tur);
        const TBeyanCalismaSonucu k = BeyannameKontrolEt(tur, u"S1"_s, 3, 2024);
        EXPECT_TRUE(k.Basarili) << k.Mesajlar.join(u'\n').toStdString();
        EXPECT_FALSE(k.Mesajlar.join(u'\n').contains(u"düzenleyen"_s, Qt::CaseInsensitive));

        ASSERT_TRUE(XmlBeyanKlasorunuBosalt(fProgram.path()));
        const TBeyanCalismaSonucu y = BeyannameDosyasiYaz(tur, u"S1"_s, 3, 2024);
        ASSERT_TRUE(y.Basarili) << y.Mesajlar.join(u'\n').toStdString();
        const QStringList dosyalar = QDir(xmlBeyan()).entryList({u"*.xml"_s});
        ASSERT_EQ(dosyalar.size(), 1);
        QFile f(QDir(xmlBeyan()).filePath(dosyalar.first()));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromLatin1(f.readAll());
        const qsizetype bas = xml.indexOf(u"<duzenleyen>"_s), son = xml.indexOf(u"</duzenleyen>"_s);
        ASSERT_TRUE(bas >= 0 && son > bas) << xml.toStdString();
        const QString blok = xml.mid(bas, son - bas);
        for (const QString &parca :
             {u"<vergiNo>1112223334</vergiNo>"_s, u"<tcKimlikNo>22233344455</tcKimlikNo>"_s, u"<soyadi>KAYA</soyadi>"_s,
              u"<adi>ZEYNEP NUR</adi>"_s, u"<eposta>zeynep@defter.tr</eposta>"_s, u"<alanKodu>312</alanKodu>"_s,
              u"<telNo>4445566</telNo>"_s})
            EXPECT_TRUE(blok.contains(parca)) << parca.toStdString() << "\n" << blok.toStdString();
    }
}

} // namespace
