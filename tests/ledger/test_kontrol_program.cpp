// The ledger's tools in the program as main() starts it: the records list, the records check and the automatic
// offsetting open from their commands on the working firm, list what the engines give, and write only after the
// user confirmed.
#include "framework/VelnaProje.h"
#include "ledger/Entegrasyon.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/KontrolEkranlari.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/MuhasebeYili.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

// The ledger rows are written once for the whole suite, while the program is started on the firm
// anew for each test. A test that changes a row for its own purpose therefore has to put it back.
class KontrolProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        // The year's rows belong to this firm, so nothing more is written if it could not be
        // saved.
        if (!FirmayiKaydet(u"M1"_s, 2024, u"Muhasebe Firması"_s, dMuhasebe))
            return;
        // The set-up of a suite is static and has no test object, so the lambda captures nothing
        // and calls the static helper.
        MuhasebeYiliniYaz([](const QString &sql) { calistir(sql); });
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'M1', 0)"_s);
        // With the counter at 7, the voucher posted by the offsetting test gets number 8.
        calistir(u"INSERT INTO GNL_NUMARALAR (YIL, FIRMA_KODU, SON_FIS_NO) VALUES (2024, 'M1', 7)"_s);
    }
    void SetUp() override { FirmaylaBasla(u"M1"_s, 2024); }
    void TearDown() override
    {
        // The answer set by a test is dropped before the base class ends the program, so it cannot
        // reply to questions asked after that test.
        program->MesajCevabi = nullptr;
        TFirmaEkraniTesti::TearDown();
    }
};

TEST_F(KontrolProgrami, TheRecordsCommandListsTheLinesOfThePeriod)
{
    auto *e = komut<TMuhasebe_MuhasebeKayitlari>("actMuhasebe_MuhasebeKayitlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"MUHASEBE KAYITLARI"_s);
    aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // The account takes its sub-accounts, so the two March lines of 100 01 remain: 500,00 in debit
    // and 100,25 in credit.
    e->edHesapKodu->setText(u"100"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdKayitlar->rowCount(), 2);
    EXPECT_EQ(e->mdKayitlar->Metin(1, TMuhasebeKayitlariModeli::sAlacak), u"100,25"_s);
    EXPECT_EQ(e->lblToplam->text(), u"Borç Toplamı: 500,00    Alacak Toplamı: 100,25"_s);

    // A reversed period brings one message and empties the two lines listed before, so no old
    // result stays beside the new dates.
    aralik(e->aDonem, QDate(2024, 4, 1), QDate(2024, 3, 1));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(e->mdKayitlar->rowCount(), 0);
}

// A double click on a line of the records list, or on a finding of the check, opens its voucher on the voucher
// screen.
TEST_F(KontrolProgrami, ADoubleClickOpensTheVoucherOfTheLine)
{
    // The row is made current before the signal is emitted, as a real double click would do. The
    // slots run within the emit, so the active form can be read right after it. The cast gives
    // null for any other form, and the empty text then fails the comparison.
    const auto ciftTikla = [](QTableView *g, int satir) {
        const QModelIndex i = g->model()->index(satir, 0);
        g->setCurrentIndex(i);
        Q_EMIT g->doubleClicked(i);
        auto *fis = qobject_cast<TMuhasebe_Fis *>(GlobalVelnaProje->AktifForm.data());
        return fis ? fis->lblFisNo->text() : QString();
    };
    auto *e = komut<TMuhasebe_MuhasebeKayitlari>("actMuhasebe_MuhasebeKayitlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
    // With no account the whole period is listed; the sixth and last line belongs to voucher 5.
    e->edHesapKodu->clear();
    ASSERT_TRUE(e->Listele());
    ASSERT_EQ(e->mdKayitlar->rowCount(), 6);
    EXPECT_EQ(ciftTikla(e->gvKayitlar, 5), u"5"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=3 WHERE FIRMA_KODU='M1' AND FIS_NO=4"_s);
    auto *k = komut<TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt>("actBakim_MuhasebeKayitlariniKontrolEt");
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    ASSERT_TRUE(k->KontrolEt());
    // The number is put back once the check has run. The finding stays in the grid, and its double
    // click must still open voucher 4.
    calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=4 WHERE FIRMA_KODU='M1' AND FIS_NO=4"_s);
    ASSERT_GT(k->mdBulgular->rowCount(), 0);
    EXPECT_EQ(ciftTikla(k->gvBulgular, 0), u"4"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(KontrolProgrami, TheCheckCommandFindsARepeatedJournalNumberAndRenumbersOnlyWhenConfirmed)
{
    calistir(u"UPDATE PEL_MUH_FIS_LISTESI SET YEVMIYE_NO=3 WHERE FIRMA_KODU='M1' AND FIS_NO=4"_s);
    auto *e = komut<TMuhasebe_Bakim_MuhasebeKayitlariniKontrolEt>("actBakim_MuhasebeKayitlariniKontrolEt");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->btnKontrolEt->click();
    // 4 repeats 3 and 4 is missing
    ASSERT_EQ(e->mdBulgular->rowCount(), 2);
    // The repeat comes before the gap because the grid keeps the order of the check's own list.
    EXPECT_EQ(e->mdBulgular->Metin(0, TKayitBulgulariModeli::sSorun), u"Mükerrer yevmiye numarası"_s);
    EXPECT_EQ(e->mdBulgular->Metin(1, TKayitBulgulariModeli::sSorun), u"Atlanmış yevmiye numarası"_s);
    EXPECT_EQ(e->lblSonuc->text(), u"Muhasebe kayıtlarında 2 sorun bulundu."_s);
    ASSERT_TRUE(e->btnYevmiyeDuzelt->isEnabled());

    // With No as the answer, voucher 4 must keep its repeated number 3.
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    e->btnYevmiyeDuzelt->click();
    EXPECT_EQ(sayi(u"SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND FIS_NO=4"_s), 3);

    program->mesajlar.clear();
    // Two messages follow the click, so the reply depends on the text: Yes to the question that
    // asks for confirmation, OK to the report of the result.
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"Onaylıyor"_s) ? dgEvet : dgTamam; };
    e->btnYevmiyeDuzelt->click();
    EXPECT_EQ(sayi(u"SELECT YEVMIYE_NO FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND FIS_NO=4"_s), 4);
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_EQ(program->mesajlar[1], u"1 fişin yevmiye numarası düzeltildi."_s);
    // The grid is empty without another click on the check button, so the screen has brought its
    // findings up to date after the renumbering, and the button goes off with them.
    EXPECT_EQ(e->mdBulgular->rowCount(), 0);
    EXPECT_EQ(e->lblSonuc->text(), u"Muhasebe kayıtlarında sorun bulunamadı."_s);
    EXPECT_FALSE(e->btnYevmiyeDuzelt->isEnabled());
}

TEST_F(KontrolProgrami, TheOffsettingCommandPreviewsAndPostsAfterTheQuestion)
{
    auto *e = komut<TMuhasebe_OtomatikVirman>("actMuhasebe_OtomatikVirman");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"OTOMATİK VİRMAN"_s);
    // The date starts at the last day of the working year, and saving stays off until a preview
    // has succeeded.
    EXPECT_EQ(e->deTarih->date(), QDate(2024, 12, 31));
    EXPECT_FALSE(e->btnKaydet->isEnabled());

    e->edHesapDeseni->setText(u"120"_s);
    e->edHedefHesap->setText(u"999"_s);
    e->deTarih->setDate(QDate(2024, 6, 30));
    e->btnOnizle->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"999 hedef hesap kodu hesap planında bulunamadı."_s});
    EXPECT_FALSE(e->btnKaydet->isEnabled());

    program->mesajlar.clear();
    e->edHedefHesap->setText(u"500"_s);
    // The command does the same as the preview button used above.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdOnizleme->rowCount(), 3);
    // Pattern 120 takes two accounts with debit balances, 680,00 on 120 01 and 300,00 on the
    // other, so the target in the third line is debited with 980,00.
    EXPECT_EQ(e->mdOnizleme->Metin(2, TVirmanSatirlariModeli::sBorc), u"980,00"_s);
    ASSERT_TRUE(e->btnKaydet->isEnabled());

    // Counted beforehand so that answering No can be shown to add no voucher.
    const int fisler = sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1'"_s);
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    e->btnKaydet->click();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1'"_s), fisler);

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"Onaylıyor"_s) ? dgEvet : dgTamam; };
    e->btnKaydet->click();
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[1].startsWith(u"Virman fişi 8 fiş numarası"_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='M1' AND FIS_NO=8"_s), 3);
    // Posting clears the preview and turns the button off, so a second click cannot post the same
    // voucher again.
    EXPECT_FALSE(e->btnKaydet->isEnabled());
    EXPECT_EQ(e->mdOnizleme->rowCount(), 0);
}

} // namespace
