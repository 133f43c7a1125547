// The control report and the duplicate-document report in the program as main() starts it: each opens from its
// command on the working firm, lists what its engine gives over the period, refuses a period that ends before it
// starts, and prints through the print preview, from which the list goes to an Excel workbook.
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/KontrolRaporuEkranlari.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/ledger/PdfMetni.h"

#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

// Drives the two report screens through the program's own commands, over one set of ledger rows
// written once for the suite. Each test opens a screen with komut, sets its period, triggers the
// prepare action and reads the result from the screen's model and result label. yazdir then prints
// that list and leaves the text of its PDF in pdfMetni for the test to search. Both tests depend
// on the same vouchers, so a row added for one report can change the counts expected of the other.
class KontrolRaporlariProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"M1"_s, 2024, u"Muhasebe Firması"_s, dMuhasebe))
            return;
        MuhasebeYiliniYaz([](const QString &sql) { calistir(sql); });
        // Vouchers 2 to 6 get document numbers that differ by voucher, A2 to A6, so none of them
        // can pair up as a repeated document. The update has to follow MuhasebeYiliniYaz, which
        // writes the year's ledger.
        calistir(u"UPDATE PEL_MUH_FIS SET BELGE_NO='A' || CAST(FIS_NO AS INTEGER) WHERE FIRMA_KODU='M1' AND "
                 "FIS_NO BETWEEN 2 AND 6"_s);
        // 8 and 9 repeat invoice F-100 of 1111111111, 10 carries the number for another counterparty and posts to
        // 999, which the chart lacks
        const struct
        {
            // Each row is one voucher line, and each voucher balances: 100 against 100 for 8 and
            // 9, 75 against 75 for 10. The tax number stands on the 320 01 line alone, so the
            // report has to take the counterparty from there.
            int fis;
            const char *tarih, *hesap, *borc, *alacak, *vergi;
        } satirlar[] = {
            {8, "2024-05-02", "770 01", "100", "0", ""}, {8, "2024-05-02", "320 01", "0", "100", "1111111111"},
            {9, "2024-05-20", "770 01", "100", "0", ""}, {9, "2024-05-20", "320 01", "0", "100", "1111111111"},
            {10, "2024-05-21", "999", "75", "0", ""},    {10, "2024-05-21", "320 01", "0", "75", "2222222222"},
        };
        // The first arg call fills both places of %1, giving voucher and journal number the same
        // value; the second fills %2 to %6 in one pass.
        for (const auto &s : satirlar)
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                     "FIS_TIPI, BELGE_NO, BELGE_TURU, VERGI_TC_NO) VALUES (2024, 'M1', %1, %1, '%2', '%3', %4, %5, "
                     "1, 'F-100', 1, '%6')"_s.arg(s.fis)
                         .arg(QString::fromLatin1(s.tarih), QString::fromLatin1(s.hesap), QString::fromLatin1(s.borc),
                              QString::fromLatin1(s.alacak), QString::fromLatin1(s.vergi)));
    }
    void SetUp() override { FirmaylaBasla(u"M1"_s, 2024); }

    // The list printed into the preview, read back from its PDF, and written from there to an Excel workbook.
    void yazdir(const QString &ad)
    {
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        // A failed ASSERT leaves this helper but not the calling test, which then goes on with
        // pdfMetni still empty.
        ASSERT_NE(rapor, nullptr) << mesajlar().toStdString();
        ASSERT_FALSE(rapor->Hazir().Sayfalar.empty());
        pdfMetni = RaporPdfMetni(rapor->Hazir(), klasor.filePath(ad + u".pdf"_s));
        QString hata;
        const QString xlsx = klasor.filePath(ad + u".xlsx"_s);
        EXPECT_TRUE(Rapor::XlsxYaz(rapor->Hazir(), {1}, xlsx, &hata)) << hata.toStdString();
        QFile f(xlsx);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // An xlsx workbook is a ZIP package, and those start with the bytes PK.
        EXPECT_EQ(f.read(2), QByteArray("PK"));
        m().UygulamaMenusu->Kapat();
    }

    // The fixture is built anew for each test, so the PDF and the workbook go to a directory of
    // that test's own.
    QTemporaryDir klasor;
    QString pdfMetni;
};

TEST_F(KontrolRaporlariProgrami, TheControlReportCommandListsTheFindingsOfThePeriodAndPrintsThem)
{
    auto *e = komut<TMuhasebe_KontrolRaporu>("actMuhasebe_KontrolRaporu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"KONTROL RAPORU"_s);

    // The period ends before voucher 10 of 21 May, so its posting to 999 is not yet a finding.
    aralik(e->aDonem, QDate(2024, 1, 1), QDate(2024, 4, 30));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(e->mdBulgular->rowCount(), 0);
    EXPECT_EQ(e->lblSonuc->text(), u"Kayıtlarda sorun bulunamadı."_s);

    aralik(e->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // Over the whole year the one finding is the 999 line of voucher 10; the repeated F-100 does
    // not count as a finding in this report.
    ASSERT_EQ(e->mdBulgular->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(e->mdBulgular->Metin(0, TKontrolBulgulariModeli::sBulgu), u"Hesap planında olmayan hesap kodu"_s);
    EXPECT_EQ(e->mdBulgular->Metin(0, TKontrolBulgulariModeli::sHesapKodu), u"999"_s);
    EXPECT_EQ(e->mdBulgular->Metin(0, TKontrolBulgulariModeli::sBorc), u"75,00"_s);
    EXPECT_EQ(e->lblSonuc->text(), u"Kayıtlarda 1 sorun bulundu."_s);

    yazdir(u"kontrol"_s);
    EXPECT_TRUE(pdfMetni.contains(u"Hesap planında olmayan hesap kodu"_s)) << pdfMetni.toStdString();
    EXPECT_TRUE(pdfMetni.contains(u"01.01.2024 - 31.12.2024"_s)) << pdfMetni.toStdString();

    // Emptied first, so that the count of one below stands for the refused period alone.
    program->mesajlar.clear();
    aralik(e->aDonem, QDate(2024, 4, 1), QDate(2024, 3, 1));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar.size(), 1);
    // The finding listed earlier must be gone, so a refused period does not leave the old list on
    // the screen.
    EXPECT_EQ(e->mdBulgular->rowCount(), 0);
}

TEST_F(KontrolRaporlariProgrami, TheDuplicateReportCommandListsTheRepeatedInvoiceOfOneCounterparty)
{
    auto *e = komut<TMuhasebe_MukerrerEvrakRaporu>("actMuhasebe_MukerrerEvrakRaporu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"MÜKERRER EVRAK RAPORU"_s);
    aralik(e->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // Three vouchers carry F-100, but 10 belongs to another counterparty, so two rows remain: one
    // for each voucher, not one for each ledger line.
    ASSERT_EQ(e->mdEvraklar->rowCount(), 2);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(e->mdEvraklar->Metin(r, TMukerrerEvrakModeli::sKarsiTaraf), u"1111111111"_s);
        EXPECT_EQ(e->mdEvraklar->Metin(r, TMukerrerEvrakModeli::sBelgeTuru), u"Fatura"_s);
        EXPECT_EQ(e->mdEvraklar->Metin(r, TMukerrerEvrakModeli::sBelgeNo), u"F-100"_s);
        EXPECT_EQ(e->mdEvraklar->Metin(r, TMukerrerEvrakModeli::sTutar), u"100,00"_s);
    }
    EXPECT_EQ(e->mdEvraklar->Metin(0, TMukerrerEvrakModeli::sFisNo), u"8"_s);
    EXPECT_EQ(e->mdEvraklar->Metin(1, TMukerrerEvrakModeli::sFisNo), u"9"_s);
    // The label counts documents and vouchers separately: F-100 is one document, entered by
    // vouchers 8 and 9.
    EXPECT_EQ(e->lblSonuc->text(), u"1 evrak mükerrer kaydedilmiş (2 fiş)."_s);

    yazdir(u"mukerrer"_s);
    EXPECT_TRUE(pdfMetni.contains(u"F-100"_s)) << pdfMetni.toStdString();
    EXPECT_FALSE(pdfMetni.contains(u"2222222222"_s)) << pdfMetni.toStdString();

    // Starting on 10 May cuts off voucher 8 of 2 May. Voucher 9 is then alone in the period, and a
    // document counts as repeated only against others inside it.
    aralik(e->aDonem, QDate(2024, 5, 10), QDate(2024, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->mdEvraklar->rowCount(), 0);
    EXPECT_EQ(e->lblSonuc->text(), u"Mükerrer kaydedilmiş evrak bulunamadı."_s);
}

} // namespace
