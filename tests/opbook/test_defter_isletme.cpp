// The operating book's reading screens in the program as main() starts it, over one firm year written through
// the posting service: the subsidiary ledger, the goods analysis, the book summary, the trial balance and the book
// opened from their commands, their operations and messages, the print and the working period they follow. What
// their engines give is tested without the program (test_motor_isletme.cpp).
#include "components/rapor/RaporModeli.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "database/Firma.h"
#include "firms/firma/Araclar.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/ekran/IslMizan.h"
#include "opbook/ekran/IslMuavin.h"
#include "opbook/ekran/IsletmeDefteri.h"
#include "opbook/ekran/IsletmeHesapOzetiEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/opbook/IsletmeYili.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

class IsletmeDefteri : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"I1"_s, 2024, u"İşletme Ticaret"_s, dIsletme))
            IsletmeYiliniYaz([](const QString &sql) { calistir(sql); });
    }

    void SetUp() override { FirmaylaBasla(u"I1"_s, 2024); }
};

// The summary screen reached through its command computes the current firm's summary through its operation.
TEST_F(IsletmeDefteri, TheSummaryScreenShowsTheTwentyFourValues)
{
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 12, 31));
    e->cbTip->setCurrentIndex(int(hotTicari));
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdListe->rowCount(), int(ioAlanSayisi));
    EXPECT_EQ(e->mdListe->item(ioKar, 0)->text(), u"KAR"_s);
    EXPECT_EQ(e->mdListe->item(ioKar, 1)->text(), u"1.385,00"_s);
    EXPECT_EQ(e->mdListe->item(ioGiderler, 1)->text(), u"550,00"_s);
    EXPECT_EQ(e->mdListe->item(ioZarar, 1)->text(), QString());
}

// The summary screen refuses a reversed range with its message and shows nothing.
TEST_F(IsletmeDefteri, TheSummaryScreenRefusesAReversedRange)
{
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 6, 1), QDate(2024, 5, 31));
    EXPECT_FALSE(e->OzetHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), 0);
}

// The goods analysis screen computes the analysis of the code and range in its fields and refuses a reversed one.
TEST_F(IsletmeDefteri, TheGoodsAnalysisScreenShowsTheCostByTheMargin)
{
    auto *e = komut<TIsletme_HesapAnalizi>("actIsletme_HesapAnalizi");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 11, 30));
    e->edHesapKodu->setText(u"153"_s);
    ASSERT_TRUE(e->AnalizHazirla());
    EXPECT_EQ(e->mdListe->item(maSatilanMalMaliyeti, 1)->text(), u"900,00"_s);
    EXPECT_EQ(e->mdListe->item(maBrutKar, 1)->text(), u"225,00"_s);
    aralik(e->aTarihAraligi, QDate(2024, 12, 1), QDate(2024, 1, 1));
    EXPECT_FALSE(e->AnalizHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
}

struct TBeklenenMuavin
{
    const char *Hesap, *Tarih, *Evrak, *Tutar, *KDV, *Stopaj, *Toplam, *Bakiye;
};

// The subsidiary ledger's command opens the screen the trial balance reaches; Hazırla lists into its grid, Yazdır
// prints what it shows, bad filters keep the rows shown.
TEST_F(IsletmeDefteri, TheSubsidiaryLedgerListsPrintsAndRefusesBadFilters)
{
    auto *e = komut<tIslMuavin>("actIsletme_MuavinDefter");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(IsletmeMuavinFormu(), e);
    EXPECT_EQ(e->grListe->model(), e->mdListe);
    aralik(e->aTarihAraligi, QDate(2024, 2, 1), QDate(2024, 12, 31));
    e->aHesapKodu1->setText(u"153 01"_s);
    e->aHesapKodu2->setText(u"153 01"_s);
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(e->mdListe->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_EQ(e->mdListe->Metin(0, tIslMuavin::sEvrakNo), u"DEVİR"_s);
    EXPECT_EQ(e->mdListe->Metin(1, tIslMuavin::sBakiye), u"1.400,00"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // the ledger prints what it shows
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_GE(Rapor::AktifRaporAl()->Hazir().Sayfalar.size(), 1u) << mesajlar().toStdString();
    QStringList basilan;
    for (const auto &sayfa : Rapor::AktifRaporAl()->Hazir().Sayfalar)
        for (const auto &n : sayfa.Nesneler)
            basilan << n.Metin;
    EXPECT_TRUE(basilan.contains(u"1.400,00"_s)) << basilan.join(u" | "_s).toStdString();
    EXPECT_TRUE(basilan.contains(u"A-2"_s)) << basilan.join(u" | "_s).toStdString();
    if (Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat)
        Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat();
    Rapor::AktifRaporAl()->Clear();

    // bad filters keep the rows shown
    program->mesajlar.clear();
    aralik(e->aTarihAraligi, QDate(2024, 5, 1), QDate(2024, 4, 1));
    EXPECT_FALSE(e->Liste());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), 2);
}

// The trial balance's Hazırla lists the range into its grid, with the box also the accounts without a line; a
// reversed range is refused and the rows stay.
TEST_F(IsletmeDefteri, TheTrialBalanceListsAndRefusesAReversedRange)
{
    auto *e = komut<TIsletme_Mizan>("actIsletme_Mizan");
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->grListe->model(), e->mdListe);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    e->cbSifirBakiyeler->setChecked(false);
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdListe->rowCount(), 10);
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_Mizan::sHesapKodu), u"1"_s);
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_Mizan::sTutar), u"670,00"_s);
    e->cbSifirBakiyeler->setChecked(true);
    ASSERT_TRUE(e->Liste());
    EXPECT_EQ(e->mdListe->rowCount(), int(std::size(kHesaplar)));
    aralik(e->aTarihAraligi, QDate(2024, 3, 1), QDate(2024, 2, 1));
    EXPECT_FALSE(e->Liste());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), int(std::size(kHesaplar)));
}

// Both lists of a period follow the working period: a period editor on "up to the working month" moves its end
// with the month the main window selects.
TEST_F(IsletmeDefteri, TheListsOfAPeriodFollowTheWorkingPeriod)
{
    auto *mizan = komut<TIsletme_Mizan>("actIsletme_Mizan");
    auto *muavin = komut<tIslMuavin>("actIsletme_MuavinDefter");
    ASSERT_NE(mizan, nullptr);
    ASSERT_NE(muavin, nullptr);
    const struct
    {
        const char *ad, *komut;
        TvxTarihAraligi *donem;
    } ekranlar[] = {{"trial balance", "actIsletme_Mizan", mizan->aTarihAraligi},
                    {"subsidiary ledger", "actIsletme_MuavinDefter", muavin->aTarihAraligi}};
    for (const auto &e : ekranlar)
        e.donem->setDonem(tadCalisilanAyaKadar);
    for (int ay : {3, 6}) {
        ASSERT_TRUE(m().CalismaDonemiSec(false, ay));
        for (const auto &e : ekranlar) {
            SCOPED_TRACE(std::string(e.ad) + " month " + std::to_string(ay));
            // a screen hears the change when it is shown
            m().AksiyonTetiklendi(aksiyon(e.komut));
            EXPECT_EQ(e.donem->Bitis().date(), QDate(2024, ay, 1).addMonths(1).addDays(-1));
        }
    }
}

// The book's screen takes the working period as its range and names its file after the firm and the first month.
TEST_F(IsletmeDefteri, TheBookScreenTakesTheWorkingPeriod)
{
    ASSERT_TRUE(m().CalismaDonemiSec(false, 3));
    auto *e = komut<TIsletme_IsletmeDefteri>("actIsletme_IsletmeDefteri");
    ASSERT_NE(e, nullptr);
    // what the screen hears of a firm change
    e->FirmaDegisti();
    EXPECT_EQ(e->edBaslangic->Date(), QDate(2024, 3, 1));
    EXPECT_EQ(e->edBitis->Date(), QDate(2024, 3, 31));
    EXPECT_TRUE(e->edDosya_NM->text().endsWith(u"Isletme_I1_2024_03.pdf"_s)) << e->edDosya_NM->text().toStdString();
}

// The book's screen writes the book of its fields to the PDF file it names; a reversed range is refused.
TEST_F(IsletmeDefteri, TheBookScreenWritesItsPdfAndRefusesAReversedRange)
{
    auto *e = komut<TIsletme_IsletmeDefteri>("actIsletme_IsletmeDefteri");
    ASSERT_NE(e, nullptr);
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"isletme.pdf"_s);
    e->edBaslangic->setDate(QDate(2024, 1, 1));
    e->edBitis->setDate(QDate(2024, 12, 31));
    e->cbTip->setCurrentIndex(int(hotTicari));
    e->edDosya_NM->setText(dosya);
    ASSERT_TRUE(e->PdfKaydet()) << mesajlar().toStdString();
    ASSERT_NE(e->Defter(), nullptr);
    EXPECT_EQ(e->Defter()->Sayfalar.size(), 3u);
    const QStringList sayfalar = PdfMetni(dosya).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GE(sayfalar.size(), 3);
    EXPECT_TRUE(sayfalar[0].contains(u"İşletme Defteri - Gider"_s));
    // the commercial summary the box asks for: the expense the law does not accept counts
    EXPECT_TRUE(sayfalar[2].contains(QRegularExpression(u"KAR\\s+1\\.385,00"_s))) << sayfalar[2].toStdString();

    program->mesajlar.clear();
    e->edBaslangic->setDate(QDate(2024, 6, 1));
    e->edBitis->setDate(QDate(2024, 5, 1));
    EXPECT_FALSE(e->DefterHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->Defter(), nullptr);
}

} // namespace
