// The operating book's goods analysis and summary screens of an old-lira year: their amounts are whole lira, the
// quantities keep their decimals.
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/ekran/IsletmeHesapOzetiEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

// Firm I4 in 2004: 2,5 units bought for 1.000, 1,5 sold for 1.001 at a margin of 25 %, so the cost of the goods
// sold is 800,8 and shows as 801.
class IsletmeOzetiEskiLira : public TFirmaEkraniTesti
{
protected:
    // The firm is stored once for the suite. If storing it fails, the function returns early and
    // neither the chart nor the vouchers are written for it.
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"I4"_s, 2004, u"Eski Lira Ticaret"_s, dIsletme))
            return;
        const struct
        {
            const char *Kod;
            TIslHesapGrubu Grup;
            int KarHaddi;
        } hesaplar[] = {{"153", ihgMALGRUBU, 25}, {"153 01", ihgAlis, 0}, {"153 02", ihgSatis, 25}};
        // The first arg() fills both places marked %1, so the account's name carries its code.
        // "153" is the group that the analysis is asked for; the purchase and sales accounts lie
        // under it, and the margin of 25 stands on the group and on the sales account.
        for (const auto &h : hesaplar)
            calistir(
                u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                "ORTALAMA_KAR_HADDI) VALUES (2004, 'I4', '%1', 'HESAP %1', %2, %3)"_s.arg(QString::fromLatin1(h.Kod))
                    .arg(int(h.Grup))
                    .arg(h.KarHaddi));
        // The two vouchers lie in February and March, inside the range of 1 January to 30 November
        // that both tests ask for.
        const TFis fisler[] = {{eftGider, QDate(2004, 2, 10), {{"153 01", 1000, 0, 0, 0, 2.5, "E-1"}}},
                               {eftGelir, QDate(2004, 3, 10), {{"153 02", 1001, 0, 0, 0, 1.5, "E-2"}}}};
        IsletmeFisleriniYaz(u"I4"_s, 2004, fisler);
    }

    void SetUp() override { FirmaylaBasla(u"I4"_s, 2004); }
};

} // namespace

TEST_F(IsletmeOzetiEskiLira, TheGoodsAnalysisShowsWholeLiraAndItsQuantities)
{
    auto *e = komut<TIsletme_HesapAnalizi>("actIsletme_HesapAnalizi");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2004, 1, 1), QDate(2004, 11, 30));
    e->edHesapKodu->setText(u"153"_s);
    ASSERT_TRUE(e->AnalizHazirla()) << mesajlar().toStdString();
    // Cost is 1.001 / 1,25 = 800,8, gross profit 1.001 - 800,8 = 200,2 and closing stock 1.000 -
    // 800,8 = 199,2, shown as 801, 200 and 199. The closing quantity is 2,5 - 1,5 = 1. With a
    // profit, the loss cell stays empty instead of showing a zero.
    const std::pair<TMalAnalizAlani, const char *> hucreler[] = {
        {maAlisTutari, "1.000"},  {maAlisMiktari, "2,50"},       {maSatisTutari, "1.001"},
        {maSatisMiktari, "1,50"}, {maSatilanMalMaliyeti, "801"}, {maBrutKar, "200"},
        {maBrutZarar, ""},        {maDonemSonuMiktari, "1,00"},  {maDonemSonuMevcudu, "199"},
    };
    for (const auto &[alan, metin] : hucreler) {
        EXPECT_EQ(e->mdListe->item(alan, 1)->text(), QString::fromLatin1(metin))
            << MalAnalizAlanAdi(alan).toStdString();
    }
}

TEST_F(IsletmeOzetiEskiLira, TheSummaryShowsWholeLira)
{
    auto *e = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2004, 1, 1), QDate(2004, 11, 30));
    // Preparing runs through the form's action here, while the analysis test calls its method and
    // checks the result; a failure would show up as a message, so the message list has to be
    // empty.
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The summary has one row for each field of its enum, which lets the enum values below serve
    // as row numbers.
    ASSERT_EQ(e->mdListe->rowCount(), int(ioAlanSayisi));
    EXPECT_EQ(e->mdListe->item(ioMalAlis, 1)->text(), u"1.000"_s);
    EXPECT_EQ(e->mdListe->item(ioDonemSonuStok, 1)->text(), u"199"_s);
    EXPECT_EQ(e->mdListe->item(ioSatilanMalMaliyeti, 1)->text(), u"801"_s);
    EXPECT_EQ(e->mdListe->item(ioKar, 1)->text(), u"200"_s);
    EXPECT_EQ(e->mdListe->item(ioZarar, 1)->text(), QString());
}
