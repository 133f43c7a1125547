// The documents by kind, the stock movements and the inventory report in the program as main() starts it: each
// opens from its command on the working firm's year, lists what its engine gives over the period of its editor,
// refuses bad filters with a message and prints through the print preview, whose report also saves as .xlsx. The
// product lists are offered only to a firm that keeps quantities.
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/BelgeListesiEkranlari.h"
#include "opbook/ekran/IslFaturaListesiEkrani.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/MuhasebeYili.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/ledger/StokYili.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tests work on three firms of 2024: M1 keeps a ledger with quantities, M2 a ledger without
// them, and I1 an operating book. Each test begins on M1, and those that need another firm switch
// to it in the running program. Expected figures come from the rows written below and from the two
// shared fixtures, so a change to StokYili.h or MuhasebeYili.h can change row counts and totals
// here.
class BelgeListeleriProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"M1"_s, 2024, u"Miktarlı Firma"_s, dMuhasebe))
            return;
        // This row makes M1 a firm that keeps quantities. M2 is given no such row, which is why
        // the product lists are hidden for it in the last test.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, MIKTARLI) VALUES (2024, 'M1', 1)"_s);
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'M2', "
                 "'Miktarsız Firma', 1)"_s);
        muhasebe_yili::MuhasebeYiliniYaz([](const QString &sql) { calistir(sql); });
        stok_yili::StokYiliniYaz([](const QString &sql) { calistir(sql); });
        // a purchase invoice of May from a counterparty of the partner file
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2024, 'M1', '1111111111', "
                 "'Beta Ltd')"_s);
        // Each text fills three columns at once: account, debit and credit. The lines share
        // voucher 20 and balance, 1000 + 180 against 1180. The invoice number F-100 is stored only
        // inside the description, between the asterisks.
        for (const char *satir : {"'153 01', 1000, 0", "'191 01', 180, 0", "'320 01', 0, 1180"})
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                     "ACIKLAMA, VERGI_TC_NO, FIS_TIPI) VALUES (2024, 'M1', 20, 20, '2024-05-05', %1, "
                     "'05.05.2024*F-100*Mal alışı', '1111111111', 1)"_s.arg(QString::fromLatin1(satir)));
        // an operating-book firm with a sale to the same counterparty
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'I1', "
                 "'İşletme Firması', 1)"_s);
        // Partners are kept per firm and year, so the same tax number needs a row of its own under
        // I1.
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2024, 'I1', '1111111111', "
                 "'Beta Ltd')"_s);
        // The amount and its VAT are separate columns, 400 and 80, and the invoice list is
        // expected to add them to 480,00.
        calistir(
            u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, EVRAK_NO, TUTAR, KDV, "
            "VERGI_TC_NO) VALUES (2024, 'I1', '2024-05-06', 1, 1, '2 01', 'S-5', 400, 80, '1111111111')"_s);
    }
    void SetUp() override { FirmaylaBasla(u"M1"_s, 2024); }

    // Prints the screen's list through the print preview; the report's text read back from its PDF, and the same
    // report saved as .xlsx with its texts read back from the workbook.
    static void yazdir(QString &pdf, QString &xlsx)
    {
        // The texts come back through parameters because ASSERT needs a function that returns
        // void. A failed ASSERT leaves only this function and the calling test goes on, so on a
        // first call its text checks then fail on empty strings.
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        ASSERT_NE(rapor, nullptr);
        ASSERT_FALSE(rapor->Hazir().Sayfalar.empty());
        // The directory goes when the function returns, so both files are read into strings before
        // that.
        QTemporaryDir klasor;
        // Drawing order with white space collapsed keeps a text findable when it is broken over
        // lines. If the PDF cannot be written, the string holds the writer's message, which the
        // failing checks then print.
        pdf = RaporPdfMetni(rapor->Hazir(), klasor.filePath(u"liste.pdf"_s), u"-raw"_s).simplified();
        std::vector<int> sayfalar;
        // Page numbers passed to the writer start from 1, not 0.
        for (int i = 1; i <= int(rapor->Hazir().Sayfalar.size()); ++i)
            sayfalar.push_back(i);
        QString hata;
        const QString dosya = klasor.filePath(u"liste.xlsx"_s);
        ASSERT_TRUE(Rapor::XlsxYaz(rapor->Hazir(), sayfalar, dosya, &hata)) << hata.toStdString();
        QProcess p;
        // An .xlsx file is a zip archive, and its texts may lie in the shared strings or in the
        // sheets, so both are printed. QProcess starts no shell, so the asterisk reaches unzip,
        // which expands it itself.
        p.start(u"unzip"_s, {u"-p"_s, dosya, u"xl/sharedStrings.xml"_s, u"xl/worksheets/*.xml"_s});
        ASSERT_TRUE(p.waitForFinished(60000));
        xlsx = QString::fromUtf8(p.readAllStandardOutput());
        // Closes the application menu if printing left it open, so that the next command in the
        // test starts from the screen again.
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }
};

TEST_F(BelgeListeleriProgrami, TheDocumentListListsTheKindsDocumentsAndPrintsThem)
{
    auto *e = komut<TMuhasebe_BelgeListesi>("actMuhasebe_BelgeListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Belge Listesi"_s);
    aralik(e->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // three kinds, each with one document and its total, and the grand total
    ASSERT_EQ(e->mdBelgeler->rowCount(), 7);

    e->edBelgeTuru->setText(u"1"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // With one kind chosen the rows are its document, its total and the grand total, so row 2 is
    // the grand total. It equals voucher 20, the only invoice.
    ASSERT_EQ(e->mdBelgeler->rowCount(), 3);
    EXPECT_EQ(e->mdBelgeler->Metin(0, TBelgeListesiModeli::sBelgeAdi), u"Fatura"_s);
    EXPECT_EQ(e->mdBelgeler->Metin(2, TBelgeListesiModeli::sBorc), u"1.180,00"_s);

    QString pdf, xlsx;
    yazdir(pdf, xlsx);
    for (const QString &metin : {u"Belge Listesi"_s, u"MİKTARLI FİRMA"_s, u"Fatura"_s, u"1.180,00"_s}) {
        EXPECT_TRUE(pdf.contains(metin)) << metin.toStdString() << "\n" << pdf.toStdString();
    }
    for (const QString &metin : {u"Fatura"_s, u"1.180,00"_s, u"GENEL TOPLAM"_s}) {
        EXPECT_TRUE(xlsx.contains(metin)) << metin.toStdString() << "\n" << xlsx.left(3000).toStdString();
    }

    // a kind that is no number is refused and the list stays as it was
    for (const QString &kod : {u"abc"_s, u"-3"_s, u"0"_s}) {
        // Cleared in every round, so the single message counted below belongs to this code. Zero
        // and negative numbers are refused like letters.
        program->mesajlar.clear();
        e->edBelgeTuru->setText(kod);
        // Called directly instead of through the command, since the command gives no result to
        // check.
        EXPECT_FALSE(e->Listele());
        ASSERT_EQ(program->mesajlar.size(), 1) << kod.toStdString();
        EXPECT_EQ(program->mesajlar[0], u"Belge türü kodu geçerli değil: "_s + kod);
        EXPECT_EQ(e->mdBelgeler->rowCount(), 3);
    }
}

TEST_F(BelgeListeleriProgrami, TheStockMovementsAndTheInventoryListTheProductsOfThePeriod)
{
    auto *h = komut<TMuhasebe_StokHareketleri>("actMuhasebe_StokHareketleri");
    ASSERT_NE(h, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(h->VelnaForm1->FormBasligi(), u"Stok Hareketleri"_s);
    // The period starts after the January purchase of U1, so that purchase has to reach the list
    // through the carried balance and not as a movement of the period.
    aralik(h->aDonem, QDate(2024, 2, 1), QDate(2024, 3, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(h->mdHareketler->rowCount(), 5);
    // U1 opens with 10 pieces for 100.00. January adds 20 for 220.00, February takes out 5 for
    // 52.50 and March adds 2 for 24.00, leaving 27 pieces for 291.50. The line of firm XX falls in
    // the same period and would add 999 if the firm were not filtered.
    EXPECT_EQ(h->mdHareketler->Metin(2, TStokHareketleriModeli::sKalanMiktar), u"27"_s);
    EXPECT_EQ(h->mdHareketler->Metin(2, TStokHareketleriModeli::sKalanTutar), u"291,50"_s);
    QString pdf, xlsx;
    yazdir(pdf, xlsx);
    for (const QString &metin : {u"Stok Hareketleri"_s, u"VİDA"_s, u"291,50"_s}) {
        EXPECT_TRUE(pdf.contains(metin)) << metin.toStdString() << "\n" << pdf.toStdString();
    }
    // The comma shows that the amount is written to the workbook as the report's formatted text; a
    // numeric cell would hold 291.5.
    EXPECT_TRUE(xlsx.contains(u"291,50"_s)) << xlsx.left(3000).toStdString();

    h->edUrunKodu1->setText(u"U3"_s);
    h->edUrunKodu2->setText(u"U1"_s);
    // A range whose start lies after its end is refused before the list is rebuilt, so the five
    // rows stay.
    EXPECT_FALSE(h->Listele());
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(program->mesajlar[0], u"Başlangıç ürün kodu bitiş ürün kodundan büyük olamaz."_s);
    EXPECT_EQ(h->mdHareketler->rowCount(), 5);
    // The refusal must be gone before the next screen, whose check is that it gives no message at
    // all.
    program->mesajlar.clear();

    auto *e = komut<TMuhasebe_EnvanterRaporu>("actMuhasebe_EnvanterRaporu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Envanter Raporu"_s);
    aralik(e->aDonem, QDate(2024, 2, 1), QDate(2024, 3, 31));
    e->edUrunKodu1->setText(u"U1"_s);
    e->edUrunKodu2->setText(u"U2"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // U1, U2 and the total. The code range leaves out U3, whose opening of 20.00 would otherwise
    // raise the total.
    ASSERT_EQ(e->mdEnvanter->rowCount(), 3);
    // The 291.50 of U1 plus the 45.25 of U2, bought in March with no opening.
    EXPECT_EQ(e->mdEnvanter->Metin(2, TEnvanterRaporuModeli::sKalanTutar), u"336,75"_s);
    yazdir(pdf, xlsx);
    for (const QString &metin : {u"Envanter Raporu"_s, u"SOMUN"_s, u"336,75"_s}) {
        EXPECT_TRUE(pdf.contains(metin)) << metin.toStdString() << "\n" << pdf.toStdString();
    }
    EXPECT_TRUE(xlsx.contains(u"336,75"_s)) << xlsx.left(3000).toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(BelgeListeleriProgrami, TheInvoiceListGivesTheInvoicesOfEachCounterparty)
{
    auto *e = komut<TMuhasebe_FirmaBazindaFaturaListesi>("actMuhasebe_FirmaBazindaFaturaListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Firma Bazında Fatura Listesi"_s);
    aralik(e->aDonem, QDate(2024, 5, 1), QDate(2024, 5, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // the invoice, its counterparty's total and the grand total
    ASSERT_EQ(e->mdFaturalar->rowCount(), 3);
    // The voucher lines hold only the tax number; the name is looked up in the firm's partner
    // rows.
    EXPECT_EQ(e->mdFaturalar->Metin(0, TFaturaListesiModeli::sUnvan), u"Beta Ltd"_s);
    EXPECT_EQ(e->mdFaturalar->Metin(0, TFaturaListesiModeli::sIslem), u"Alış"_s);
    EXPECT_EQ(e->mdFaturalar->Metin(2, TFaturaListesiModeli::sToplam), u"1.180,00"_s);
    QString pdf, xlsx;
    yazdir(pdf, xlsx);
    // F-100 in the printout shows that the number was taken out of the voucher's description.
    for (const QString &metin : {u"Firma Bazında Fatura Listesi"_s, u"Beta Ltd"_s, u"F-100"_s, u"1.180,00"_s}) {
        EXPECT_TRUE(pdf.contains(metin)) << metin.toStdString() << "\n" << pdf.toStdString();
    }
    EXPECT_TRUE(xlsx.contains(u"Beta Ltd"_s)) << xlsx.left(3000).toStdString();

    e->edVergiNo1->setText(u"3"_s);
    e->edVergiNo2->setText(u"2"_s);
    // Tax numbers follow the same rule as product codes: a start above the end gives one message
    // and leaves the list alone.
    EXPECT_FALSE(e->Listele());
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(program->mesajlar[0], u"Başlangıç vergi numarası bitiş vergi numarasından büyük olamaz."_s);
    EXPECT_EQ(e->mdFaturalar->rowCount(), 3);
}

TEST_F(BelgeListeleriProgrami, TheOperatingBooksInvoiceListGivesItsDocumentsOfEachCounterparty)
{
    m().FirmaSec(u"I1"_s, 2024);
    // Stops the test if the switch did not take effect, since the list would otherwise be read
    // from M1's books.
    ASSERT_EQ(Firma.GercekKod, u"I1"_s);
    auto *e = komut<TIsletme_FirmaBazindaFaturaListesi>("actIsletme_FirmaBazindaFaturaListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Firma Bazında Fatura Listesi"_s);
    aralik(e->aDonem, QDate(2024, 5, 1), QDate(2024, 5, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdFaturalar->rowCount(), 3);
    EXPECT_EQ(e->mdFaturalar->Metin(0, TFaturaListesiModeli::sUnvan), u"Beta Ltd"_s);
    EXPECT_EQ(e->mdFaturalar->Metin(0, TFaturaListesiModeli::sIslem), u"Satış"_s);
    // Row 2 is again the grand total, here 400 plus 80 VAT.
    EXPECT_EQ(e->mdFaturalar->Metin(2, TFaturaListesiModeli::sToplam), u"480,00"_s);
    QString pdf, xlsx;
    yazdir(pdf, xlsx);
    for (const QString &metin : {u"Beta Ltd"_s, u"S-5"_s, u"480,00"_s}) {
        EXPECT_TRUE(pdf.contains(metin)) << metin.toStdString() << "\n" << pdf.toStdString();
    }
    EXPECT_TRUE(xlsx.contains(u"480,00"_s)) << xlsx.left(3000).toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// A firm that keeps no quantities is not offered the product lists; the document list stays.
TEST_F(BelgeListeleriProgrami, TheProductListsFollowTheFirmsQuantityKeeping)
{
    for (const char *ad : {"actMuhasebe_StokHareketleri", "actMuhasebe_EnvanterRaporu"}) {
        // M1 is the working firm at this point, so the commands are seen shown first and the later
        // check proves a change.
        EXPECT_TRUE(program->Komut(QString::fromLatin1(ad))->isVisible()) << ad;
    }
    m().FirmaSec(u"M2"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"M2"_s);
    for (const char *ad : {"actMuhasebe_StokHareketleri", "actMuhasebe_EnvanterRaporu"}) {
        // The commands are hidden, not just disabled, as soon as the firm changes; no restart is
        // needed.
        EXPECT_FALSE(program->Komut(QString::fromLatin1(ad))->isVisible()) << ad;
    }
    EXPECT_TRUE(program->Komut(u"actMuhasebe_BelgeListesi"_s)->isVisible());
}

} // namespace
