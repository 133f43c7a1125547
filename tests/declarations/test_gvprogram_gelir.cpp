// The annual income-tax worksheet opened by its command in the program as main() starts it: the computation on the
// screen over the year's tariff, the withholding list that must match line 41, the save over the return, its
// appendix rows and both lists with the register row after them (the GELIR binding's document of the year's version,
// which the binding reads back), a reload, a write that fails midway leaving everything as it was, and the province
// and district pick list from its reference file.
#include "database/Firma.h"
#include "declarations/XmlBelgesi.h"
#include "beyanlar/gelir/GelirVergisiBeyannamesi.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "components/izgara/SutunluIzgara.h"
#include "shell/Merkez.h"
#include "tests/declarations/CalismaProgramTesti.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace {

class GelirVergisiEkrani : public TCalismaProgramTesti<TGelirVergisiBeyannamesi>
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        FirmaListesineEkle("GV1", "Gv Ali");
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI, "
                          "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, SIRKET) VALUES (2024, 'GV1', 'Ali Veli', 'Ali', "
                          "'Veli', 'Kadıköy', 34250, '1234567890', 0)"_s);
        // the tariff of 2024: four limits and five rates
        ProgramdaCalistir(u"INSERT INTO PEL_BYN_GELIR_ORANLAR (YIL, GV_DILIMI_1, GV_ORANI_1, GV_DILIMI_2, GV_ORANI_2, "
                          "GV_DILIMI_3, GV_ORANI_3, GV_DILIMI_4, GV_ORANI_4, GV_ORANI_5, DV_1) VALUES (2024, 110000, "
                          "15, 230000, 20, 870000, 27, 3000000, 35, 40, 654.1)"_s);
        // GV2 keeps the ledger: an expense of 5.000,00 paid in cash, the year's only voucher
        FirmaListesineEkle("GV2", "Gv Ayse");
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, FAALIYET_KODU, "
                          "SIRKET) VALUES (2024, 'GV2', 'Ayşe Kaya', 'Ayşe', 'Kaya', '471101', 0)"_s);
        HesaplarEkle("GV2", {"100", "100 01", "632", "632 01"});
        FisEkle("GV2", "2024-03-01", 1, "632 01", "100 01", 5000);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        kaynaklar = std::make_unique<QTemporaryDir>();
        eskiKaynaklar = KaynaklarKlasoru();
        KaynaklarKlasoruAta(kaynaklar->path());
        TablolariBosalt({"PEL_BYN_GELIR", "PEL_BYN_GELIR_EK1", "PEL_BYN_GELIR_EK2", "PEL_BYN_GELIR_GMSI",
                         "PEL_BYN_GELIR_KESINTILER", "PEL_BYN_BEYANNAMELER"});
        m().FirmaSec(u"GV1"_s, 2024);
    }
    void TearDown() override
    {
        TCalismaProgramTesti::TearDown();
        KaynaklarKlasoruAta(eskiKaynaklar);
        kaynaklar.reset();
    }
    std::unique_ptr<QTemporaryDir> kaynaklar;
    QString eskiKaynaklar;

    void ilIlceDosyasi()
    {
        QFile f(kaynaklar->filePath(u"il_ilceler.txt"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(u"İSTANBUL / KADIKÖY\nANKARA / ÇANKAYA\nADANA / SEYHAN\n"_s.toUtf8());
    }
    TGelirVergisiBeyannamesi *ac() { return KomutlaAc("actMuhasebe_YillikGelirVergisiBeyannamesi"); }
    static QString kutu(TGelirVergisiBeyannamesi *f, const char *k) { return f->Kutu(QString::fromLatin1(k))->text(); }
    static void hucre(TSutunluIzgara *t, int r, int c, const QString &metin) { t->Yaz(r, c, metin); }
    static QString tekDeger(const QString &sql) { return ProgramdanSatirlar(sql).value(0).value(0).toString(); }
    static int sayi(const QString &sql) { return ProgramdanSatirlar(sql).value(0).value(0).toInt(); }
    static QString tutar(const QString &sql)
    {
        const QVariant v = ProgramdanSatirlar(sql).value(0).value(0);
        return QString::number(v.value<Currency>().Ondalik(), 'f', 2);
    }
};

} // namespace

TEST_F(GelirVergisiEkrani, ComputesSavesWithTheListsAndTheRegisterAndReloads)
{
    ilIlceDosyasi();
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"YILLIK GELİR VERGİSİ BEYANNAMESİ"_s);
    EXPECT_EQ(f->IlIlceListesi(), (QStringList{u"ADANA / SEYHAN"_s, u"ANKARA / ÇANKAYA"_s, u"İSTANBUL / KADIKÖY"_s}));
    EXPECT_EQ(f->OncekiYilVergiDairesi(), u"Kadıköy - 1234567890"_s);
    // every stored field has its box on the screen
    for (const TGelirAlani &a : GelirAlanlari())
        EXPECT_NE(f->Kutu(a.Anahtar), nullptr) << a.Anahtar.toStdString();

    // other income of 300.000,00 taxed by the year's brackets; withheld tax 1.250,00 in the partnership line
    yaz(f, "E54N", u"300.000,00"_s);
    yaz(f, "E10V", u"1.250,00"_s);
    yaz(f, "42", u"1.000,00"_s);
    EXPECT_EQ(kutu(f, "23"), u"300.000,00"_s);
    EXPECT_EQ(kutu(f, "38"), u"300.000,00"_s);
    EXPECT_EQ(kutu(f, "39"), u"59.400,00"_s);
    EXPECT_EQ(kutu(f, "41"), u"1.250,00"_s);
    EXPECT_EQ(kutu(f, "43"), u"2.250,00"_s);
    EXPECT_EQ(kutu(f, "44"), u"57.150,00"_s);
    // a stamp-duty count times the year's amount
    yaz(f, "S66", u"1"_s);
    EXPECT_EQ(kutu(f, "48"), u"654,10"_s);

    // the list totals 1.200,00: refused, nothing written
    hucre(f->KesintiListesi, 0, 1, u"Banka A.Ş."_s);
    hucre(f->KesintiListesi, 0, 3, u"MS"_s);
    hucre(f->KesintiListesi, 0, 7, u"1.200,00"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_EQ(mesajlar(), u"Beyannamede bildirilen Kesinti tutarı ile Kesinti Listesindeki vergi tutarları toplamı "
                          "aynı olmalıdır."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_KESINTILER"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 0);

    // balanced: one real-estate row beside the empty one, the trailing empty rows not stored
    hucre(f->KesintiListesi, 0, 7, u"1.250,00"_s);
    hucre(f->GMenkuller, 0, 1, u"Mesken"_s);
    hucre(f->GMenkuller, 0, 3, u"ANKARA / ÇANKAYA"_s);
    hucre(f->GMenkuller, 0, 7, u"12.000,00"_s);
    EXPECT_EQ(kutu(f, "E43B"), u"12.000,00"_s);
    f->EditN310->setCurrentText(u"Götürü"_s);
    EXPECT_EQ(kutu(f, "E48"), u"1.800,00"_s);
    EXPECT_EQ(kutu(f, "21K"), u"10.200,00"_s);
    program->mesajlar.clear();
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR WHERE FIRMA_KODU='GV1' AND YIL=2024"_s), 1);
    EXPECT_EQ(tutar(u"SELECT KES_YOLUYLA_OD_VERGI FROM PEL_BYN_GELIR"_s), u"1250.00"_s);
    EXPECT_EQ(tutar(u"SELECT GECICI_VERGILER FROM PEL_BYN_GELIR"_s), u"1000.00"_s);
    EXPECT_EQ(tutar(u"SELECT HES_GELIR_VERGISI FROM PEL_BYN_GELIR"_s), u"62154.00"_s);
    EXPECT_EQ(tutar(u"SELECT DV_TOPLAM FROM PEL_BYN_GELIR"_s), u"654.10"_s);
    EXPECT_EQ(tutar(u"SELECT TABLO_II_10_7 FROM PEL_BYN_GELIR_EK1"_s), u"1250.00"_s);
    EXPECT_EQ(tekDeger(u"SELECT TRIM(TABLO_VIII_53_9) FROM PEL_BYN_GELIR_EK1"_s), u"Götürü"_s);
    EXPECT_EQ(tutar(u"SELECT TABLO_X_64_5 FROM PEL_BYN_GELIR_EK2"_s), u"300000.00"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_GMSI"_s), 1);
    EXPECT_EQ(tekDeger(u"SELECT TRIM(IL_ILCE) FROM PEL_BYN_GELIR_GMSI"_s), u"ANKARA / ÇANKAYA"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_KESINTILER"_s), 1);
    EXPECT_EQ(tekDeger(u"SELECT TRIM(VERGI_TURU) FROM PEL_BYN_GELIR_KESINTILER"_s), u"MS"_s);
    // the register row of the annual return: kind 7, yearly, period 12
    const QList<QVector<QVariant>> kayit =
        ProgramdanSatirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI FROM PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].toInt(), int(btGELIR));
    EXPECT_EQ(kayit[0][1].toInt(), int(bdtYillik));
    EXPECT_EQ(kayit[0][2].toInt(), 12);
    // the stored text is the binding's version 16, and the binding reads the worksheet's amounts from it
    const QString xml = tekDeger(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s);
    ASSERT_TRUE(xml.contains(u"kodVer=\"GELIR_16\""_s)) << xml.toStdString();
    auto belge = TVelnaXML::Olustur(u"GELIR_1"_s);
    belge->SetXSDSemasi(u"GELIR_16"_s);
    ASSERT_TRUE(belge->AcKod(xml));
    const TXmlOge *k = belge->beyanname();
    EXPECT_EQ(k->Oge(u"ozel/vergiBildirimi/hesaplanan"_s)->Deger().value<Currency>(), Currency::Tamsayi(62154));
    EXPECT_EQ(k->Oge(u"ozel/vergiBildirimi/kesintiYoluylaOdenen"_s)->Deger().value<Currency>(),
              Currency::Tamsayi(1250));
    EXPECT_EQ(k->Oge(u"ozel/vergiBildirimi/damgaVergisi"_s)->Deger().value<Currency>(), Currency::HamDegerden(6541000));
    const TXmlOgeler *kesintiler = k->Liste(u"ozel/ekler/kesintiYoluylaOdenenVergiler"_s);
    ASSERT_EQ(kesintiler->Count(), 1);
    EXPECT_EQ(kesintiler->GetItem(0)->Oge(u"vergiTuru"_s)->Deger().toString(), u"MS"_s);

    // a reload shows what was stored
    yaz(f, "E54N", QString());
    f->Yukle();
    EXPECT_EQ(kutu(f, "E54N"), u"300.000,00"_s);
    EXPECT_EQ(kutu(f, "39"), u"62.154,00"_s);
    EXPECT_EQ(f->EditN310->currentText(), u"Götürü"_s);
    EXPECT_EQ(f->GMenkuller->Hucre(0, 7), u"12.000,00"_s);
    EXPECT_EQ(f->KesintiListesi->Hucre(0, 7), u"1.250,00"_s);
    // saved twice: still one row each
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_GMSI"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 1);
}

TEST_F(GelirVergisiEkrani, AWriteFailingMidwayLeavesRowsListsAndRegisterAsTheyWere)
{
    ilIlceDosyasi();
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    yaz(f, "E54N", u"10.000,00"_s);
    hucre(f->GMenkuller, 0, 1, u"İşyeri"_s);
    hucre(f->GMenkuller, 0, 7, u"5.000,00"_s);
    ASSERT_TRUE(f->Kaydet()) << mesajlar().toStdString();
    const QString xml = tekDeger(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s);

    // the withholding list is the last write: it fails after the rows and the real-estate list went in
    ProgramdaCalistir(u"CREATE EXCEPTION GV_TEST_HATASI 'deneme'"_s);
    ProgramdaCalistir(u"CREATE TRIGGER GV_TEST_TETIK FOR PEL_BYN_GELIR_KESINTILER BEFORE INSERT AS BEGIN "
                      "EXCEPTION GV_TEST_HATASI; END"_s);
    yaz(f, "E54N", u"20.000,00"_s);
    hucre(f->GMenkuller, 0, 7, u"7.000,00"_s);
    hucre(f->GMenkuller, 1, 1, u"Hak"_s);
    hucre(f->KesintiListesi, 0, 1, u"Kiracı"_s);
    yaz(f, "E54V", u"100,00"_s);
    hucre(f->KesintiListesi, 0, 7, u"100,00"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(f->Kaydet());
    EXPECT_TRUE(mesajlar().startsWith(u"Kayıt Yapılamadı :"_s)) << mesajlar().toStdString();
    ProgramdaCalistir(u"DROP TRIGGER GV_TEST_TETIK"_s);
    ProgramdaCalistir(u"DROP EXCEPTION GV_TEST_HATASI"_s);

    EXPECT_EQ(tutar(u"SELECT TABLO_X_64_5 FROM PEL_BYN_GELIR_EK2"_s), u"10000.00"_s);
    EXPECT_EQ(tutar(u"SELECT KES_YOLUYLA_OD_VERGI FROM PEL_BYN_GELIR"_s), u"0.00"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_GMSI"_s), 1);
    EXPECT_EQ(tutar(u"SELECT GAYRI_SAFI_IRAT FROM PEL_BYN_GELIR_GMSI"_s), u"5000.00"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_KESINTILER"_s), 0);
    EXPECT_EQ(tekDeger(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s), xml);
}

TEST_F(GelirVergisiEkrani, AMissingDistrictFileIsNamedAndLeavesTheColumnWithoutAList)
{
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(f->IlIlceListesi().isEmpty());
    EXPECT_TRUE(mesajlar().contains(u"il_ilceler.txt"_s)) << mesajlar().toStdString();
}

TEST_F(GelirVergisiEkrani, PreparedFromTheLedgerAPeriodLossGoesToTheLossBox)
{
    ilIlceDosyasi();
    m().FirmaSec(u"GV2"_s, 2024);
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->DefterTuru(), 0);
    yaz(f, "E10K", u"700,00"_s);
    program->mesajlar.clear();
    f->Yeni();
    // no accountant firm code: said, and the preparation goes on
    EXPECT_TRUE(mesajlar().startsWith(u"Muhasebeci firma kodu tanımlanmamış"_s)) << mesajlar().toStdString();
    EXPECT_EQ(kutu(f, "E10Z"), u"5.000,00"_s);
    EXPECT_EQ(kutu(f, "E10K"), u"700,00"_s);
    EXPECT_EQ(kutu(f, "E10U"), u"Ayşe Kaya"_s);
    EXPECT_EQ(kutu(f, "E10F"), u"471101"_s);
    EXPECT_EQ(kutu(f, "E10P"), u"100,00"_s);
    EXPECT_EQ(kutu(f, "17Z"), u"5.000,00"_s);
    EXPECT_EQ(kutu(f, "P51"), u"5.000,00"_s);
    // nothing is saved by the preparation
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR"_s), 0);
}

// The real-estate list's editors keep months and shares in range with the screen's own messages, and the
// withholding list's identity column takes thirteen characters.
TEST_F(GelirVergisiEkrani, ListEditorsRefuseOutOfRangeValuesWithTheirMessages)
{
    ilIlceDosyasi();
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const QString aylar = u"Girdiğiniz değer 1'den küçük 12'den büyük olamaz."_s;
    const QString pay = u"Girdiğiniz Değer 1'den küçük 100'den büyük olamaz."_s;
    const struct
    {
        int sutun;
        const char *metin;
        QString mesaj;  // empty: taken
        const char *hucre;
    } durumlar[] = {
        {5, "13", aylar, ""}, {5, "0", aylar, ""}, {5, "12", {}, "12"},
        {6, "0", pay, ""},    {6, "101", pay, ""}, {6, "100", {}, "100"},
        {4, "12,5", {}, "12,50"},
    };
    TSutunluIzgara *t = f->GMenkuller;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.metin);
        t->HucreYaz(0, d.sutun, QString());
        ASSERT_TRUE(t->Duzenle(0, d.sutun));
        EXPECT_EQ(t->Editor()->maxLength(), d.sutun == 6 ? 3 : d.sutun == 5 ? 2 : 32767);
        EXPECT_EQ(t->EditorTuru(), d.sutun == 4 ? TSutunTuru::Tutar : TSutunTuru::Sayi);
        program->mesajlar.clear();
        hucre(t, 0, d.sutun, QString::fromLatin1(d.metin));
        EXPECT_EQ(mesajlar(), d.mesaj);
        EXPECT_EQ(t->Hucre(0, d.sutun), QString::fromLatin1(d.hucre));
    }
    // the withholding list: the tax number's width, the kinds as a pick list, the periods as dates
    TSutunluIzgara *k = f->KesintiListesi;
    const struct
    {
        int sutun;
        TSutunTuru tur;
        int uzunluk;
    } editorler[] = {{1, TSutunTuru::Metin, 75},
                     {2, TSutunTuru::Metin, 13},
                     {3, TSutunTuru::Liste, 6},
                     {4, TSutunTuru::Tarih, 10},
                     {7, TSutunTuru::Tutar, 32767}};
    for (const auto &e : editorler) {
        ASSERT_TRUE(k->Duzenle(0, e.sutun)) << e.sutun;
        EXPECT_EQ(k->EditorTuru(), e.tur) << e.sutun;
        EXPECT_EQ(k->Editor()->maxLength(), e.uzunluk) << e.sutun;
    }
    program->mesajlar.clear();
    hucre(f->KesintiListesi, 0, 4, u"31.02.2024"_s);
    EXPECT_EQ(mesajlar(), u"Geçerli bir tarih giriniz."_s);
    EXPECT_EQ(f->KesintiListesi->Hucre(0, 4), QString());
    hucre(f->KesintiListesi, 0, 4, u"01.03.2024"_s);
    EXPECT_EQ(f->KesintiListesi->Hucre(0, 4), u"01.03.2024"_s);
    program->mesajlar.clear();
    hucre(f->KesintiListesi, 0, 7, u"on lira"_s);
    EXPECT_EQ(mesajlar(), u"Geçerli bir tutar giriniz."_s);
    EXPECT_EQ(f->KesintiListesi->Hucre(0, 7), QString());
    // a filled row brings the next empty one, numbered
    EXPECT_EQ(f->KesintiListesi->SatirSayisi(), 2);
    EXPECT_EQ(k->Hucre(1, 0), u"2"_s);
}

// The rate page's own button stores the year's brackets; the worksheet taxes by what the page shows.
TEST_F(GelirVergisiEkrani, TheRatePageSavesTheYearsBrackets)
{
    ilIlceDosyasi();
    TGelirVergisiBeyannamesi *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->OranKutusu(u"L1"_s)->text(), u"110.000,00"_s);
    EXPECT_EQ(f->OranKutusu(u"R5"_s)->text(), u"40"_s);
    f->OranKutusu(u"R1"_s)->setText(u"10"_s);
    f->findChild<QPushButton *>(u"SpeedButton1"_s)->click();
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT GV_ORANI_1 FROM PEL_BYN_GELIR_ORANLAR WHERE YIL=2024"_s).value(0).value(0)
                  .toDouble(),
              10.0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_GELIR_ORANLAR WHERE YIL=2024"_s), 1);
    yaz(f, "E54N", u"100.000,00"_s);
    EXPECT_EQ(kutu(f, "39"), u"10.000,00"_s);
    // back to the fixture's tariff for the other tests
    f->OranKutusu(u"R1"_s)->setText(u"15"_s);
    f->findChild<QPushButton *>(u"SpeedButton1"_s)->click();
}
