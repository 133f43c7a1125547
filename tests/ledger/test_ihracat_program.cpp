// The export and import screens in the program as main() starts it: each opened through its ribbon command over
// the export firm year of IhracatYili.h, listed with Hazırla over March, printed with Yazdır to the print preview
// and the preview's pages written to .xlsx; the stock movements opened on one file as the file list does. What the
// rows hold is tested on the engine (test_motor_ihracat.cpp).
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "firms/TabloAktarim.h"
#include "firms/TabloOkuyucular.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/IhracatEkranlari.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/IhracatYili.h"

#include <QAction>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IhracatEkranlari : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"E1"_s, 2024, u"İhracat Tekstil"_s, dMuhasebe)) {
            calistir(u"UPDATE GNL_FIRMA_LISTESI SET MODUL_IHRACAT=1 WHERE FIRMA_KODU='E1' AND YIL=2024"_s);
            ihracat_yili::IhracatYiliniYaz([](const QString &sql) { calistir(sql); });
        }
    }

    void SetUp() override { FirmaylaBasla(u"E1"_s, 2024); }

    // The screen of the command with its period on March, prepared.
    template <class T> T *hazirla(const char *komutAdi)
    {
        auto *e = komut<T>(komutAdi);
        if (!e)
            return nullptr;
        aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        return e;
    }

    // Yazdır: the preview's report names the list and the range; its pages written to .xlsx hold the text.
    void yazdirVeAktar(const QString &beklenenAd, const QString &beklenenMetin)
    {
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        ASSERT_NE(rapor, nullptr);
        EXPECT_EQ(rapor->DegiskenDegeri(u"RaporAdi"_s).toString(), u"'%1'"_s.arg(beklenenAd));
        EXPECT_EQ(rapor->DegiskenDegeri(u"TarihAraligi"_s).toString(), u"'01.03.2024 - 31.03.2024'"_s);
        QTemporaryDir klasor;
        const QString dosya = klasor.filePath(u"liste.xlsx"_s);
        QString hata;
        ASSERT_TRUE(Rapor::DosyayaAktar(rapor->Hazir(), dosya, {}, false, &hata)) << hata.toStdString();
        QStringList hucreler;
        ASSERT_TRUE(XlsxOku(
            dosya,
            [&](int, QList<QVariant> &satir) {
                for (const QVariant &h : satir)
                    hucreler << h.toString();
                return true;
            },
            hata))
            << hata.toStdString();
        EXPECT_TRUE(hucreler.contains(beklenenMetin)) << hucreler.join(u" | "_s).toStdString();
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }
};

// The file list: the three files of March, the focused one's lines below, the unmatched and matched tabs.
TEST_F(IhracatEkranlari, TheFileListShowsTheFilesWithTheirLinesAndPrints)
{
    auto *e = hazirla<TIhracat_IthalatDosyaListesi>("actIhracatIthalatDosyalar");
    ASSERT_NE(e, nullptr) << "the command opens the file list " << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İHRACAT / İTHALAT DOSYA LİSTESİ"_s);
    EXPECT_EQ(e->gvListe1->model(), e->mdDosyalar);
    EXPECT_EQ(e->sekmeler->tabText(1), u"&EŞLEŞMEYENLER"_s);
    ASSERT_EQ(e->mdDosyalar->rowCount(), 3) << mesajlar().toStdString();
    EXPECT_EQ(e->mdDosyalar->Metin(0, TIhracatDosyaModeli::sDosyaNo), u"D-004"_s);
    EXPECT_EQ(e->mdDosyaSatirlari->rowCount(), 0);
    e->gvListe1->setCurrentIndex(e->mdDosyalar->index(1, TIhracatDosyaModeli::sDosyaNo));
    EXPECT_EQ(e->mdDosyaSatirlari->rowCount(), 3);
    EXPECT_EQ(e->mdEslesmeyenler->rowCount(), 2);
    EXPECT_EQ(e->mdEslesenler->rowCount(), 2);
    yazdirVeAktar(u"İHTALAT İHRACAT DOSYALARI LİSTESİ"_s, u"D-001"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The four refund lists, each from its command: its rows for March and its print, with the tax office's command
// where the list has one; the deductible VAT list stands with no rows.
TEST_F(IhracatEkranlari, TheRefundListsListMarchAndPrint)
{
    {
        auto *e = hazirla<TIhracat_SatisFaturalariListesi>("actIhracatSatisFaturalari");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdFaturalar->rowCount(), 2);
        ASSERT_NE(e->actVergiDairesi, nullptr);
        EXPECT_EQ(e->actVergiDairesi->text(), u"Yazdır (Vergi Dairesi)"_s);
        yazdirVeAktar(u"SATIŞ FATURALARI LİSTESİ"_s, u"24340100EX000002"_s);
    }
    {
        auto *e = hazirla<TIhracat_IhracKayitliFaturalarListesi>("actIhracatSatislarIhracKayitli");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdFaturalar->rowCount(), 1);
        yazdirVeAktar(u"İHRAÇ KAYITLI SATIŞ FATURALARI LİSTESİ"_s, u"4444444444"_s);
    }
    {
        auto *e = hazirla<TIhracat_YuklenilenKDVListesi>("actIhracatYuklenilenKDV");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdDetay->rowCount(), 6);
        EXPECT_EQ(e->mdBelgeler->rowCount(), 2);
        EXPECT_EQ(e->sekmeler->tabText(1), u"VD FORMATINDA LİSTE"_s);
        e->sekmeler->setCurrentIndex(1);
        yazdirVeAktar(u"YÜKLENİLEN KDV LİSTESİ"_s, u"İplik Pamuklu Kumaş"_s);
    }
    {
        auto *e = hazirla<TIhracatGumrukCikisBeyannameListesi>("actIhracatGumrukCikisListesi");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->mdBeyannameler->rowCount(), 2);
        yazdirVeAktar(u"GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"_s, u"24340100EX000001"_s);
    }
    {
        auto *e = hazirla<TIhracat_IndirilecekKDVListesi>("actIhracatIndirilecekKDV");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İHRACAT İNDİRİLECEK KDV LİSTESİ"_s);
        EXPECT_EQ(e->mdListe->rowCount(), 0);
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The stock movements: from their command over the working year, and opened on one file as the file list's
// "Hareketler" does; a reversed range is refused with the rows kept.
TEST_F(IhracatEkranlari, TheStockMovementsOpenOnAFile)
{
    auto *e = komut<TIhracatIthalat_StokHareketleri>("actIhracatIthalatStokHareketleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->aDonem->Donem(), tadCalisilanYil);
    EXPECT_TRUE(e->aDosyaNo->isVisibleTo(e));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->mdHareketler->rowCount(), 10) << mesajlar().toStdString();

    m().StokHareketleriniAc(u"D-001"_s);
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), e);
    EXPECT_EQ(e->aDosyaNo->text(), u"D-001"_s);
    EXPECT_EQ(e->mdHareketler->rowCount(), 3);

    aralik(e->aDonem, QDate(2024, 3, 31), QDate(2024, 3, 1));
    EXPECT_FALSE(e->Listele());
    EXPECT_TRUE(mesajlar().contains(u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(e->mdHareketler->rowCount(), 3);
}

} // namespace
