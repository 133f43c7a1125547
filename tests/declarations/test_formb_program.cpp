// The Form Ba/Bs worksheet in the program as main() starts it: opened through its command over a ledger firm's
// February of purchases and sales, prepared, refused on a row under the limit, saved with both register rows, and
// its limit dialog. What the rows hold in every case is tested on the engine (test_vergi_formbhazirla.cpp).
#include "beyanlar/formb/FormBEkrani.h"
#include "common/Cevirmeler_Harf.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/ListeBaskisi.h"
#include "tests/support/ListeliVeriKlasoru.h"
#include "vat/ekran/FaturaKayitlariEkrani.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the Form Ba/Bs screen against a real database, through the same menu actions a user
// triggers. The suite seeds one firm once with three counterparties and four February 2024
// invoices, and those ledger rows are shared by the tests. Before a test runs, the firm is opened
// and the year's limit is put back to 5000, so a test may change the limit but has to clean up
// whatever else it saves. A test opens the screen with ac(), which selects February, and then
// prepares, edits, saves or prints. Results are read from the table models, the recorded messages,
// the database and the printed pages.
class FormBEkrani : public TFirmaEkraniTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"FB"_s, 2024, u"Form B Ticaret"_s, dMuhasebe))
            return;
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, IS_TELEFONU1) VALUES (2024, 'FB', 'Form B', 'Ticaret Ltd. Şti.', 1, 34250, "
                 "'1234567890', '02125551122')"_s);
        // The two-argument arg() fills %1 and %2 in one pass, and the second call then fills the
        // remaining %3. The name goes through fromUtf8 because it holds Turkish letters.
        const auto cari = [](const char *no, const char *unvan, int ulke) {
            calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, IS_ULKE_KODU) VALUES "
                     "(2024, 'FB', '%1', '%2', %3)"_s.arg(QString::fromLatin1(no), QString::fromUtf8(unvan))
                         .arg(ulke));
        };
        // The three counterparties cover three cases: a ten-digit tax number, a foreign firm whose
        // number is not numeric, and a domestic firm whose eight-digit number is too short to be
        // shown.
        cari("2234567890", "Alfa Gıda", 52);
        cari("DE-77", "Berlin GmbH", 4);
        cari("12345678", "Sekiz Haneli", 52);
        calistir(u"UPDATE PEL_CARILER SET EPOSTA = 'muhasebe@alfa.example' WHERE VERGI_TC_NO = '2234567890'"_s);
        // The counter rises with each ledger line, not with each invoice: four invoices of two
        // lines use the numbers 1 to 8, with FIS_NO and YEVMIYE_NO equal.
        int fis = 0;
        const auto fatura = [&fis](const char *tc, const char *gun, const char *no, double tutar, bool alis) {
            // The invoice number is stored nowhere but in this text, for example
            // "05.02.2024*A-1*Fatura", so the A-1 expected later in the movements and the letter
            // depends on this layout.
            const QString aciklama = u"%1.02.2024*%2*Fatura"_s.arg(QString::fromLatin1(gun), QString::fromLatin1(no));
            const auto satir = [&](const char *hesap, double borc, double alacak) {
                // The amounts use arg(double) with its default of six significant digits. 5000.99
                // just fits; a longer test amount such as 12345.67 would be stored rounded and
                // needs an explicit format.
                calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, "
                         "BORC, ALACAK, VERGI_TC_NO, FIS_TIPI, BELGE_TURU) VALUES (2024, 'FB', '2024-02-%1', %2, %2, "
                         "'%3', '%4', %5, %6, '%7', 0, 1)"_s.arg(QString::fromLatin1(gun))
                             .arg(++fis)
                             .arg(QString::fromLatin1(hesap), aciklama)
                             .arg(borc)
                             .arg(alacak)
                             .arg(QString::fromLatin1(tc)));
            };
            // Both lines carry the full amount, so the invoice balances. Purchase A-1 debits 153
            // and credits 320 with 5000.99; sale B-2 debits 120 and credits 600 with 7000.
            satir(alis ? "153" : "120", tutar, 0);
            satir(alis ? "320" : "600", 0, tutar);
        };
        // The expected totals in the tests come from these four calls: purchases of 5000 + 6000 +
        // 5500 = 16500 in whole lira, and sales of 7000. Changing an amount here changes those
        // figures and the rows that reach the limit.
        fatura("2234567890", "05", "A-1", 5000.99, true);
        fatura("DE-77", "06", "B-1", 6000, true);
        fatura("DE-77", "07", "B-2", 7000, false);
        fatura("12345678", "08", "C-1", 5500, true);
    }

    void SetUp() override
    {
        FirmaylaBasla(u"FB"_s, 2024);
        // A fatal assertion inside the call above leaves only that call, so it is checked here
        // before anything is written.
        if (HasFatalFailure())
            return;
        // Deleting first makes the insert independent of test order, since one test removes the
        // limit and another value is saved in its place.
        calistir(u"DELETE FROM PEL_BYN_GECICI_ORANLAR"_s);
        calistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, FORM_B_LIMITI) VALUES (2024, 5000)"_s);
    }

    TBeyanname_FormB *ac()
    {
        auto *e = komut<TMuhasebe_FormBABSBildirimi>("actMuhasebe_FormBABSBildirimi");
        // Returns null when the command did not open the screen, so callers assert on the result
        // before using it. The month index starts at zero, hence 1 for February.
        if (e)
            e->Aylar->setCurrentIndex(1); // Şubat
        return e;
    }
    // The cell must hold an item, because item() returns null for a cell that was never filled.
    static QString hucre(const QStandardItemModel *m, int r, int c) { return m->item(r, c)->text(); }
    // The row of the counterparty's name.
    static int satir(const QStandardItemModel *m, const QString &ad)
    {
        for (int r = 0; r < m->rowCount(); ++r)
            if (hucre(m, r, TBeyanname_FormB::sFirmaAdi) == ad)
                return r;
        // Callers that index with the result check it first, because item() gives null for row -1.
        return -1;
    }
};

TEST_F(FormBEkrani, TheCommandPreparesBothNotifications)
{
    TBeyanname_FormB *e = ac();
    ASSERT_NE(e, nullptr) << "the command opens the Form Ba/Bs worksheet";
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"FORM Ba/Bs"_s);
    ASSERT_EQ(e->Sayfalar->count(), 4);
    EXPECT_EQ(e->Sayfalar->tabText(0), u"Form B&A"_s);
    EXPECT_EQ(e->Sayfalar->tabText(2), u"&MUTABAKAT"_s);
    EXPECT_EQ(e->Sayfalar->tabText(3), u"Problemli Kayıtlar"_s);
    EXPECT_EQ(e->Aylar->count(), 12);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(mesajlar().isEmpty()) << mesajlar().toStdString();
    const QStandardItemModel *ba = e->mdAlislar;
    ASSERT_EQ(ba->rowCount(), 3);
    const int alfa = satir(ba, u"Alfa Gıda"_s), berlin = satir(ba, u"Berlin GmbH"_s),
              sekiz = satir(ba, u"Sekiz Haneli"_s);
    // These have to be fatal: a missing row is -1, and the reads below would dereference a null
    // item.
    ASSERT_GE(alfa, 0);
    ASSERT_GE(berlin, 0);
    ASSERT_GE(sekiz, 0);
    // 5,000.99 as whole lira; its total alone equals the limit
    EXPECT_EQ(hucre(ba, alfa, TBeyanname_FormB::sTutar), u"5.000"_s);
    EXPECT_EQ(hucre(ba, alfa, TBeyanname_FormB::sUlke), u"TÜRKİYE"_s);
    // The foreign firm's own number DE-77 is replaced by a fixed one that depends on the side:
    // eleven ones among the purchases, eleven twos among the sales.
    EXPECT_EQ(hucre(ba, berlin, TBeyanname_FormB::sVergiNo), u"11111111111"_s);
    EXPECT_EQ(hucre(ba, berlin, TBeyanname_FormB::sUlke), u"ALMANYA"_s);
    // The eight-digit number is left blank, yet the row stays in the list and its 5500 counts in
    // the total.
    EXPECT_EQ(hucre(ba, sekiz, TBeyanname_FormB::sVergiNo), QString());
    EXPECT_EQ(e->edAlisToplami->text(), u"16500"_s);
    ASSERT_EQ(e->mdSatislar->rowCount(), 1);
    EXPECT_EQ(hucre(e->mdSatislar, 0, TBeyanname_FormB::sVergiNo), u"22222222222"_s);
    EXPECT_EQ(e->edSatisToplami->text(), u"7000"_s);
    // the reconciliation tab lists the counterparties of both
    e->Sayfalar->setCurrentWidget(e->tsMutabakat);
    // Berlin GmbH appears once for its purchases and once for its sales, so three purchase rows
    // and one sale row give four.
    ASSERT_EQ(e->mdMutabakat->rowCount(), 4);
    int r = 0;
    // Column 1 holds the name. Without a match r ends at rowCount, which the assertion after the
    // loop catches.
    while (r < e->mdMutabakat->rowCount() && e->mdMutabakat->item(r, 1)->text() != u"Alfa Gıda"_s)
        ++r;
    ASSERT_LT(r, e->mdMutabakat->rowCount());
    // The firm is made current before the movements are requested, since they are shown for the
    // focused row.
    e->gvMutabakatFirmalari->setCurrentIndex(e->mdMutabakat->index(r, 1));
    e->MutabakatHareketleriniGoster();
    EXPECT_EQ(e->lbHareketler->text(), u"ALFA GIDA"_s);
    ASSERT_EQ(e->mdHareketler->rowCount(), 1);
    EXPECT_EQ(e->mdHareketler->item(0, 0)->text(), u"BA"_s);
    EXPECT_EQ(e->mdHareketler->item(0, 4)->text(), u"A-1"_s);

    // the prints' period and the shown tab's report name
    EXPECT_EQ(e->DonemMetni(), u"ŞUBAT 2024"_s);
    // The variables are fetched again on each call, so the lookup follows the tab and the firm
    // selected at that moment. "(yok)" tells a missing variable from an empty one.
    const auto degisken = [e](const QString &ad) {
        for (const auto &[a, d] : e->RaporDegiskenleri())
            if (a == ad)
                return d.toString();
        return u"(yok)"_s;
    };
    EXPECT_EQ(degisken(u"MutabakatYapilanFirmaAdi"_s), u"ALFA GIDA"_s);
    EXPECT_EQ(degisken(u"FirmaVergiNo"_s), u"1234567890"_s);
    e->Sayfalar->setCurrentWidget(e->tsSatislar);
    EXPECT_EQ(degisken(u"RaporAdi"_s), u"ŞUBAT 2024 FORM BS"_s);

    // the invoice list of a purchase row
    e->Sayfalar->setCurrentWidget(e->tsAlislar);
    // The action works on the current row, so Alfa is focused first; the list it opens must then
    // be filtered by Alfa's tax number.
    e->gvAlislar->setCurrentIndex(ba->index(alfa, TBeyanname_FormB::sFirmaAdi));
    ASSERT_EQ(e->gvAlislar->actions().size(), 1);
    EXPECT_EQ(e->gvAlislar->actions().first()->text(), u"Faturaları Göster"_s);
    e->gvAlislar->actions().first()->trigger();
    auto *f = qobject_cast<TFaturaKayitlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->VergiNo->text(), u"2234567890"_s);
}

TEST_F(FormBEkrani, TheReconciliationLettersPrintForTheFocusedFirmOrForAll)
{
    TBeyanname_FormB *e = ac();
    ASSERT_NE(e, nullptr);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    e->Sayfalar->setCurrentWidget(e->tsMutabakat);
    int r = 0;
    while (r < e->mdMutabakat->rowCount() && e->mdMutabakat->item(r, 1)->text() != u"Alfa Gıda"_s)
        ++r;
    ASSERT_LT(r, e->mdMutabakat->rowCount());
    e->gvMutabakatFirmalari->setCurrentIndex(e->mdMutabakat->index(r, 1));

    QTemporaryDir klasor;
    // Yazdır with the question answered, the letters read back from the PDF page by page
    const auto yazdir = [&](TMesajDugmesi cevap, const QString &dosya) {
        // The answer is captured by value and applies to whatever question comes up during the
        // print. It is reset right afterwards so that it cannot answer a later message.
        program->MesajCevabi = [cevap](const QString &) { return cevap; };
        program->mesajlar.clear();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        program->MesajCevabi = nullptr;
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        // A missing or empty report gives an empty text and so an empty list, which makes the size
        // assertions fail instead of the lambda dereferencing null.
        const QString metin = rapor && !rapor->Hazir().Sayfalar.empty()
                                  ? RaporPdfMetni(rapor->Hazir(), klasor.filePath(dosya))
                                  : QString();
        m().UygulamaMenusu->Kapat();
        // Pages are separated by form feeds. Skipping empty parts keeps a trailing separator from
        // counting as a page.
        return metin.split(u'\f', Qt::SkipEmptyParts);
    };

    // dgEvet prints the focused firm only, so Alfa has to be current before this call; dgTumu
    // below prints all of them.
    const QStringList tek = yazdir(dgEvet, u"alfa.pdf"_s);
    ASSERT_EQ(tek.size(), 1) << mesajlar().toStdString();
    for (const char *parca : {"Alfa Gıda", "2234567890", "ŞUBAT 2024", "FORM B TİCARET", "5.000", "A-1", "05.02.2024",
                              "MUTABAKAT MEKTUBU", "CEVAP"})
        EXPECT_TRUE(tek[0].contains(QString::fromUtf8(parca))) << parca << "\n" << tek[0].toStdString();
    EXPECT_FALSE(tek[0].contains(u"Berlin"_s));
    // the letter goes by mail to the counterparty first
    const std::vector<Rapor::TEPostaAlicisi> alicilar = Rapor::BaskiOnIzleme()->PostaAlicilari();
    ASSERT_FALSE(alicilar.empty());
    EXPECT_EQ(alicilar.front().Adres, u"muhasebe@alfa.example"_s);

    // one letter a counterparty: the foreign one's purchases and sales on one letter
    const QStringList hepsi = yazdir(dgTumu, u"hepsi.pdf"_s);
    // Berlin fills two rows of the tab but gets one letter with both 6.000 and 7.000, so four rows
    // make three pages.
    const struct
    {
        const char *ad;
        std::vector<const char *> tutarlar;
    } beklenen[] = {{"Alfa Gıda", {"5.000"}}, {"Berlin GmbH", {"6.000", "7.000"}}, {"Sekiz Haneli", {"5.500"}}};
    ASSERT_EQ(hepsi.size(), qsizetype(std::size(beklenen))) << mesajlar().toStdString();
    for (const auto &b : beklenen) {
        SCOPED_TRACE(b.ad);
        // the counterparty is on one page alone, with its figures and the period
        QStringList sayfalar;
        for (const QString &p : hepsi)
            if (p.contains(QString::fromUtf8(b.ad)))
                sayfalar << p;
        ASSERT_EQ(sayfalar.size(), 1);
        EXPECT_TRUE(sayfalar[0].contains(u"ŞUBAT 2024"_s)) << sayfalar[0].toStdString();
        for (const char *t : b.tutarlar)
            EXPECT_TRUE(sayfalar[0].contains(QString::fromLatin1(t))) << t << "\n" << sayfalar[0].toStdString();
    }

    // cancelled: no letter
    program->MesajCevabi = [](const QString &) { return dgIptal; };
    // Called directly rather than through the action, because the return value is what shows that
    // nothing was printed.
    EXPECT_FALSE(e->MutabakatYazdir());
    program->MesajCevabi = nullptr;
}

TEST_F(FormBEkrani, ARowUnderTheLimitRefusesTheSaveAndASaveStoresBoth)
{
    TBeyanname_FormB *e = ac();
    ASSERT_NE(e, nullptr);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    const int alfa = satir(e->mdAlislar, u"Alfa Gıda"_s);
    ASSERT_GE(alfa, 0);

    // 4.999 is one lira under the limit of 5000 set in SetUp.
    e->mdAlislar->item(alfa, TBeyanname_FormB::sTutar)->setText(u"4.999"_s);
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_TRUE(mesajlar().contains(u"Form B limitini aşmayan değer tespit edildi."_s)) << mesajlar().toStdString();
    // The refusal also takes the user to the offending row, on the purchases tab.
    EXPECT_EQ(e->Sayfalar->currentWidget(), e->tsAlislar);
    EXPECT_EQ(e->gvAlislar->currentIndex().row(), alfa);
    // Both tables must be untouched: one failing row stops the whole save, including the valid
    // purchases and the sale.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_FORMB"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 0);

    // Exactly 5.000 is accepted, so the limit itself counts as reached.
    e->mdAlislar->item(alfa, TBeyanname_FormB::sTutar)->setText(u"5.000"_s);
    e->mdAlislar->item(alfa, TBeyanname_FormB::sIlgiliKisi)->setText(u"Ayşe Hanım"_s);
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    // the header and three purchases, the header and one sale
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_FORMB WHERE DONEM = 2"_s), 6) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_FORMB WHERE MUTABAKAT_YAPILAN_KISI = 'Ayşe Hanım'"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER WHERE BEYAN_TIPI IN (5, 6) AND BEYAN_DONEMI = 2"_s),
              2);

    // loaded back from the saved rows
    e->Aylar->setCurrentIndex(2);
    EXPECT_EQ(e->mdAlislar->rowCount(), 0);
    e->Aylar->setCurrentIndex(1);
    ASSERT_EQ(e->mdAlislar->rowCount(), 3);
    EXPECT_EQ(e->edAlisToplami->text(), u"16500"_s);
    EXPECT_EQ(hucre(e->mdAlislar, satir(e->mdAlislar, u"Alfa Gıda"_s), TBeyanname_FormB::sIlgiliKisi),
              u"Ayşe Hanım"_s);

    // a save the register refuses on its last row leaves the rows and both register rows as they were
    const auto kayitlar = [] {
        return satirlar(u"SELECT DONEM, BEYAN_KODU, ALAN_KODU, FIRMA_ADI, TUTAR FROM PEL_BYN_FORMB ORDER BY ID"_s);
    };
    const auto beyanlar = [] {
        return satirlar(u"SELECT BEYAN_TIPI, XML_DOSYA FROM PEL_BYN_BEYANNAMELER ORDER BY BEYAN_TIPI"_s);
    };
    const auto onceKayit = kayitlar();
    const auto onceBeyan = beyanlar();
    // The exception must exist before the trigger that names it, and for the same reason the
    // trigger is dropped first at the end.
    calistir(u"CREATE EXCEPTION E_FORMB_DENEME 'kayit reddedildi'"_s);
    // Only type 6 is refused, so the form rows and the type 5 register row can already have been
    // written when the error comes. The comparison below then shows whether the save is undone as
    // a whole.
    calistir(u"CREATE TRIGGER T_FORMB_DENEME FOR PEL_BYN_BEYANNAMELER BEFORE UPDATE OR INSERT AS BEGIN "
             "IF (NEW.BEYAN_TIPI = 6) THEN EXCEPTION E_FORMB_DENEME; END"_s);
    // The amount is changed so that a partly kept save would show as a difference in TUTAR or in
    // the stored XML.
    e->mdAlislar->item(satir(e->mdAlislar, u"Alfa Gıda"_s), TBeyanname_FormB::sTutar)->setText(u"9.000"_s);
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_TRUE(mesajlar().contains(u"Form Ba/Bs kaydedilemedi"_s)) << mesajlar().toStdString();
    EXPECT_EQ(kayitlar(), onceKayit);
    EXPECT_EQ(beyanlar(), onceBeyan);
    calistir(u"DROP TRIGGER T_FORMB_DENEME"_s);
    calistir(u"DROP EXCEPTION E_FORMB_DENEME"_s);
    // The database outlives this test and SetUp does not clear these tables, so saved rows would
    // otherwise be loaded by the next test that opens February.
    calistir(u"DELETE FROM PEL_BYN_FORMB"_s);
    calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
}

TEST_F(FormBEkrani, WithoutTheYearsLimitPreparingStopsAndTheDialogSetsIt)
{
    // Removes the row SetUp has just written, so the year has no limit at all rather than a limit
    // of zero.
    calistir(u"DELETE FROM PEL_BYN_GECICI_ORANLAR"_s);
    TBeyanname_FormB *e = ac();
    ASSERT_NE(e, nullptr);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(mesajlar().contains(u"\"FORM Ba-Bs Limiti\""_s)) << mesajlar().toStdString();
    EXPECT_EQ(e->mdAlislar->rowCount(), 0);

    TFormBLimit_Sanal *d = FormBLimitFormu();
    d->Yukle();
    EXPECT_EQ(d->windowTitle(), u"FORM Ba-Bs Limiti"_s);
    // A year without a limit shows an empty field, not 0.
    EXPECT_TRUE(d->aLimit->text().isEmpty());
    // Turkish number format: the dot groups thousands and the comma starts the decimals, so this
    // is read as 6000.
    d->aLimit->setText(u"6.000,00"_s);
    // Covers the parsing of the account list: blanks around an entry are dropped, the one inside
    // "153 01" is kept, and 770, which has no letter, is written back as A:770.
    TFormBLimit_Sanal::HesapListesiniYukle(d->mdDahil, u" A:153 01 ; S:649;770"_s);
    ASSERT_EQ(d->mdDahil->rowCount(), 3);
    EXPECT_EQ(TFormBLimit_Sanal::HesapListesiMetni(d->mdDahil), u"A:153 01;S:649;A:770"_s);
    // One save writes to two tables: the limit to the year's rates and the account list to the
    // firm's record.
    ASSERT_TRUE(d->Kaydet());
    EXPECT_EQ(sayi(u"SELECT CAST(FORM_B_LIMITI AS INTEGER) FROM PEL_BYN_GECICI_ORANLAR WHERE YIL = 2024"_s), 6000);
    EXPECT_EQ(satirlar(u"SELECT FORM_B_DAHIL_HESAPLAR FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'FB'"_s)
                  .value(0)
                  .value(0)
                  .toString(),
              u"A:153 01;S:649;A:770"_s);
    // The account list is emptied again because it stays in the firm's record, which SetUp does
    // not reset, and it must not influence the preparation below.
    TFormBLimit_Sanal::HesapListesiniYukle(d->mdDahil, QString());
    ASSERT_TRUE(d->Kaydet());

    // with the limit set, preparing lists the counterparties reaching it
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // With 6000 as the limit, Alfa's 5000 and Sekiz Haneli's 5500 drop out, and Berlin stays
    // because its 6000 equals the limit.
    EXPECT_EQ(e->mdAlislar->rowCount(), 1) << mesajlar().toStdString();
}

} // namespace

// The purchases, the sales and the problems print through their designs from their models' rows: more than one
// page, each with the firm, the month and its number.
TEST_F(FormBEkrani, EachListPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    TBeyanname_FormB *e = ac();
    ASSERT_NE(e, nullptr);
    // Pairs each tab with the model it prints, the design file expected for it and the number of
    // report fields. Preparing is not needed, as the models are filled by hand.
    const struct
    {
        QWidget *sekme;
        QStandardItemModel *model;
        const char *tasarim;
        int alanlar;
    } durumlar[] = {
        {e->tsAlislar, e->mdAlislar, "Form Ba Listesi.prx", int(FormBBildirimRaporAlanlari().size())},
        {e->tsSatislar, e->mdSatislar, "Form Bs Listesi.prx", int(FormBBildirimRaporAlanlari().size())},
        {e->tsProblemler, e->mdProblemler, "Form BaBs Problemler.prx", int(FormBProblemRaporAlanlari().size())},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tasarim);
        // Columns and report fields have to match in number; a column added to a model without its
        // field stops the test here.
        ASSERT_EQ(d.model->columnCount(), d.alanlar) << "every column has its field";
        // Removing the rows keeps the columns, which the filling below relies on.
        d.model->removeRows(0, d.model->rowCount());
        // Seventy rows push the list past one page; the returned text is passed to the page check
        // at the end of the loop.
        const QString son = ModeliDoldur(*d.model, 70);
        // The shown tab decides which design is printed, so it is selected before the print action
        // starts.
        e->Sayfalar->setCurrentWidget(d.sekme);
        e->VelnaForm1->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
        // The firm's name is expected in Turkish capitals, where i becomes İ, so a plain
        // upper-casing would not match.
        HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), TurkceBuyukHarfeCevir(Firma.Isim), u"ŞUBAT 2024"_s, {son});
    }
}
