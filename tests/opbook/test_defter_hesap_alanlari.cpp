// The goods values of an operating-book account typed in its dialog (margin, opening stock, the stock counted at
// the year's end) and the expense kind, as the goods analysis and the book's summary read them; and the repair of
// the income lines' withholdings from the voucher list.
#include "database/Firma.h"
#include "firms/yedek/FirmaYedek.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/Entegrasyon.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/ekran/IslFisListesi.h"
#include "opbook/ekran/IslHesapPlani.h"
#include "opbook/ekran/IsletmeHesapDialog.h"
#include "opbook/ekran/IsletmeHesapOzetiEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

// Firm I6 in 2024: goods bought for 40.000 and sold for 50.000 at a margin of 25 %, a rent of 3.000 and a
// depreciation of 1.000; the opening stock of 10.000 and the count of 12.000 are typed in the dialog.
class IsletmeHesapAlanlari : public TFirmaEkraniTesti
{
protected:
    // Static because the suite's set-up and teardown are static; the tests of the suite share the
    // one object.
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        if (!FirmayiKaydet(u"I6"_s, 2024, u"Emtia Ticaret"_s, dIsletme))
            return;
        // Codes 1 and 153 are groups, the others accounts under them. Purchases go to 153 01 and
        // sales to 153 02, and the analysis is later asked for the group 153.
        const struct
        {
            const char *Kod;
            TIslHesapGrubu Grup;
        } hesaplar[] = {{"1", ihgGIDERGRUBU}, {"1 01", ihgGider},  {"1 02", ihgGider},
                        {"153", ihgMALGRUBU}, {"153 01", ihgAlis}, {"153 02", ihgSatis}};
        // The code fills both places of %1, so "1 01" also gives the name "HESAP 1 01"; the group
        // number goes to %2.
        for (const auto &h : hesaplar)
            calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'I6', '%1', 'HESAP %1', %2)"_s.arg(QString::fromLatin1(h.Kod))
                         .arg(int(h.Grup)));
        // The goods lines carry a quantity of 400 each, bought and sold, so the opening quantity
        // of 100 is also the computed closing one. The last voucher is dated 1 June, so a range
        // ending on 30 June holds the same movements as the full year.
        const TFis fisler[] = {
            {eftGider, QDate(2024, 3, 1), {{"153 01", 40000, 0, 0, 0, 400, "A-1"}}},
            {eftGider, QDate(2024, 4, 1), {{"1 01", 3000, 0, 0, 0, 0, "K-1"}}},
            {eftGelir, QDate(2024, 5, 1), {{"153 02", 50000, 0, 0, 0, 400, "S-1"}}},
            {eftGider, QDate(2024, 6, 1), {{"1 02", 1000, 0, 0, 0, 0, "D-1"}}},
        };
        IsletmeFisleriniYaz(u"I6"_s, 2024, fisler);
    }

    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
    }

    void SetUp() override { FirmaylaBasla(u"I6"_s, 2024); }

    // "HESAP DÜZELT" of the chart's edit on the code, filled by doldur and confirmed; what Onayla answered.
    bool duzelt(const QString &kod, const std::function<void(TIsletmeHesapDialog &)> &doldur)
    {
        // A missing screen answers false, as a refused dialog does, so a caller that expects
        // success fails with it.
        auto *p = komut<TIslHesapPlani>("actIsletme_HesapPlani");
        if (!p)
            return false;
        // Stays false when the dialog never opens, so true means that Onayla really ran and
        // accepted the values.
        bool onay = false;
        // Runs while the modal dialog is open. It is set before Duzenle, which would otherwise
        // open the dialog with nobody to fill it.
        program->ModalCevabi = [&](QDialog &d) {
            auto *h = qobject_cast<TIsletmeHesapDialog *>(&d);
            // Another kind of dialog is turned down and leaves onay false.
            if (!h)
                return int(QDialog::Rejected);
            doldur(*h);
            // Onayla is called directly to get its answer. A refused value then closes the dialog
            // as rejected and does not leave it waiting for input.
            onay = h->Onayla();
            return onay ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        p->Hazirla(kod);
        // Duzenle takes no code and works on the focused row, so the focus is checked first;
        // otherwise another account could be edited.
        EXPECT_EQ(p->OdaktakiHesapKodu(), kod);
        p->VelnaForm1->Duzenle();
        // The handler holds references to onay and doldur, which end with this call, so it must
        // not stay set.
        program->ModalCevabi = nullptr;
        return onay;
    }

    // Column 0 holds the label and column 1 the value; the row is the number of the field in its
    // enum.
    static QString hucre(QStandardItemModel *m, int satir) { return m->item(satir, 1)->text(); }
};

} // namespace

TEST_F(IsletmeHesapAlanlari, TheTypedGoodsValuesGiveTheHandComputedCostAndProfit)
{
    // the group carries the stock and the margin the analysis reads, the sales account the margin of the summary
    ASSERT_TRUE(duzelt(u"153"_s, [](TIsletmeHesapDialog &h) {
        // A goods group opens the stock box and locks the expense kind; the expense account 1 02
        // below does the reverse.
        EXPECT_TRUE(h.grpStok->isEnabled());
        EXPECT_FALSE(h.cbGiderTuru->isEnabled());
        h.edKarHaddi->setText(u"25"_s);
        // Amounts are taken with or without thousands separators: "10.000,00" here, "12000" for
        // the count. Both come back ungrouped with two decimals when the dialog is opened again.
        h.edDonemBasiMevcudu->setText(u"10.000,00"_s);
        h.edDonemBasiMiktari->setText(u"100"_s);
        h.edDonemSonuMevcudu->setText(u"12000"_s);
        h.edDonemSonuMiktari->setText(u"120,5"_s);
    })) << mesajlar().toStdString();
    ASSERT_TRUE(duzelt(u"153 02"_s, [](TIsletmeHesapDialog &h) { h.edKarHaddi->setText(u"25"_s); }));
    ASSERT_TRUE(duzelt(u"1 02"_s, [](TIsletmeHesapDialog &h) {
        EXPECT_TRUE(h.cbGiderTuru->isEnabled());
        EXPECT_FALSE(h.grpStok->isEnabled());
        // Index 1 is stored as GIDER_TURU 1, and it makes the summary show the 1.000 as
        // depreciation and not among the expenses.
        h.cbGiderTuru->setCurrentIndex(1);
    }));
    const auto kayit = satirlar(u"SELECT ORTALAMA_KAR_HADDI, DONEM_BASI_MEVCUDU, DONEM_BASI_MIKTARI, "
                                "DONEM_SONU_MEVCUDU, DONEM_SONU_MIKTARI FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='I6' "
                                "AND HESAP_KODU='153'"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].toDouble(), 25.0);
    EXPECT_EQ(kayit[0][1].value<Currency>(), Currency::Tamsayi(10000));
    EXPECT_EQ(kayit[0][2].value<Currency>(), Currency::Tamsayi(100));
    EXPECT_EQ(kayit[0][3].value<Currency>(), Currency::Tamsayi(12000));
    // Currency keeps four decimals as a whole number, so 120,5 is 1205000 in raw form.
    EXPECT_EQ(kayit[0][4].value<Currency>(), Currency::HamDegerden(1205000));
    EXPECT_EQ(sayi(u"SELECT GIDER_TURU FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='I6' AND HESAP_KODU='1 02'"_s), 1);

    // the dialog shows again what was stored
    EXPECT_TRUE(duzelt(u"153"_s, [](TIsletmeHesapDialog &h) {
        EXPECT_EQ(h.edKarHaddi->text(), u"25"_s);
        EXPECT_EQ(h.edDonemBasiMevcudu->text(), u"10000,00"_s);
        EXPECT_EQ(h.edDonemBasiMiktari->text(), u"100"_s);
        EXPECT_EQ(h.edDonemSonuMevcudu->text(), u"12000,00"_s);
        EXPECT_EQ(h.edDonemSonuMiktari->text(), u"120,5"_s);
    }));

    // The goods analysis of 153: the cost is the sales by the margin (50.000 / 1,25); the closing stock the count
    // at the year's end, the computed one before it.
    auto *a = komut<TIsletme_HesapAnalizi>("actIsletme_HesapAnalizi");
    ASSERT_NE(a, nullptr);
    a->edHesapKodu->setText(u"153"_s);
    // The gross profit is 50.000 - 40.000 in both periods, since here the margin alone sets the
    // cost. Only the closing stock differs: by June it is computed as 10.000 + 40.000 - 40.000
    // with a quantity of 100 + 400 - 400, by December it is the typed count.
    const struct
    {
        QDate Bitis;
        const char *Maliyet, *BrutKar, *SonMevcut, *SonMiktar;
    } analizler[] = {{QDate(2024, 12, 31), "40.000,00", "10.000,00", "12.000,00", "120,50"},
                     {QDate(2024, 6, 30), "40.000,00", "10.000,00", "10.000,00", "100,00"}};
    for (const auto &d : analizler) {
        aralik(a->aTarihAraligi, QDate(2024, 1, 1), d.Bitis);
        ASSERT_TRUE(a->AnalizHazirla()) << mesajlar().toStdString();
        // Profit and loss exclude each other: with a profit the loss cell is empty, not zero.
        const std::pair<TMalAnalizAlani, const char *> hucreler[] = {{maDonemBasiMevcudu, "10.000,00"},
                                                                     {maDonemBasiMiktari, "100,00"},
                                                                     {maNetAlisTutari, "40.000,00"},
                                                                     {maNetSatisTutari, "50.000,00"},
                                                                     {maSatilanMalMaliyeti, d.Maliyet},
                                                                     {maBrutKar, d.BrutKar},
                                                                     {maBrutZarar, ""},
                                                                     {maDonemSonuMevcudu, d.SonMevcut},
                                                                     {maDonemSonuMiktari, d.SonMiktar}};
        for (const auto &[alan, metin] : hucreler) {
            EXPECT_EQ(hucre(a->mdListe, alan), QString::fromLatin1(metin))
                << MalAnalizAlanAdi(alan).toStdString() << " " << d.Bitis.toString().toStdString();
        }
    }

    // The summary: to the year's end the count closes the stock (cost 10.000 + 40.000 - 12.000 = 38.000, profit
    // 62.000 - 54.000); to June the margin estimates it (10.000 + 40.000 - 40.000), the profit is 60.000 - 54.000.
    // The depreciation stands apart from the expenses.
    auto *o = komut<TIsletme_IsletmeHesapOzeti>("actIsletme_IsletmeHesapOzeti");
    ASSERT_NE(o, nullptr);
    // The income subtotal is the sales plus the closing stock, 50.000 + 12.000 or 50.000 + 10.000.
    // Unlike in the analysis, the count therefore changes the profit.
    const struct
    {
        QDate Bitis;
        const char *Stok, *Maliyet, *GelirAra, *Kar;
    } ozetler[] = {{QDate(2024, 12, 31), "12.000,00", "38.000,00", "62.000,00", "8.000,00"},
                   {QDate(2024, 6, 30), "10.000,00", "40.000,00", "60.000,00", "6.000,00"}};
    for (const auto &d : ozetler) {
        aralik(o->aTarihAraligi, QDate(2024, 1, 1), d.Bitis);
        ASSERT_TRUE(o->OzetHazirla()) << mesajlar().toStdString();
        // The expense side is the same in both periods: 10.000 + 40.000 + 3.000 + 1.000 gives
        // 54.000. The cells that take their value from the table above depend on the closing
        // stock.
        const std::pair<TIsletmeOzetAlani, const char *> hucreler[] = {{ioDonemBasi, "10.000,00"},
                                                                       {ioMalAlis, "40.000,00"},
                                                                       {ioGiderler, "3.000,00"},
                                                                       {ioAmortisman, "1.000,00"},
                                                                       {ioGiderAraToplam, "54.000,00"},
                                                                       {ioMalSatis, "50.000,00"},
                                                                       {ioDonemSonuStok, d.Stok},
                                                                       {ioSatilanMalMaliyeti, d.Maliyet},
                                                                       {ioGelirAraToplam, d.GelirAra},
                                                                       {ioKar, d.Kar},
                                                                       {ioZarar, ""}};
        for (const auto &[alan, metin] : hucreler) {
            EXPECT_EQ(hucre(o->mdListe, alan), QString::fromLatin1(metin))
                << IsletmeOzetAlanAdi(alan).toStdString() << " " << d.Bitis.toString().toStdString();
        }
    }
}

// A value the dialog cannot take is refused with its message, the field focused and nothing stored.
TEST_F(IsletmeHesapAlanlari, ABadGoodsValueIsRefusedAndNothingIsStored)
{
    // The stored 500 is the mark that each refused edit must leave in place.
    calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
             "DONEM_BASI_MEVCUDU) VALUES (2024, 'I6', '154', 'MAMUL', 4, 500)"_s);
    // The row was written past the program, so its chart is read again before the dialog looks for
    // 154.
    m().IsletmeHesapPlaniniYenile();
    // The cases cover negative numbers, a word, misplaced separators and a fifth decimal, one more
    // than Currency can hold. Alan is the object name of the field.
    const struct
    {
        const char *Alan, *Metin, *Mesaj;
    } durumlar[] = {
        {"edKarHaddi", "-5", "Ortalama kâr haddi sıfır ya da pozitif bir sayı olmalıdır."},
        {"edKarHaddi", "yirmi", "Ortalama kâr haddi sıfır ya da pozitif bir sayı olmalıdır."},
        {"edDonemBasiMevcudu", "-1", "Dönem başı mevcudu sıfır ya da pozitif bir tutar olmalıdır."},
        {"edDonemBasiMevcudu", "1.2.3", "Dönem başı mevcudu sıfır ya da pozitif bir tutar olmalıdır."},
        {"edDonemSonuMevcudu", "12,34567", "Dönem sonu sayım mevcudu sıfır ya da pozitif bir tutar olmalıdır."},
        {"edDonemSonuMiktari", "-3", "Dönem sonu sayım miktarı sıfır ya da pozitif bir tutar olmalıdır."},
    };
    for (const auto &d : durumlar) {
        // Emptied for each case, since several cases share a message and an earlier one would
        // satisfy the check.
        program->mesajlar.clear();
        EXPECT_FALSE(
            duzelt(u"154"_s,
                   [&](TIsletmeHesapDialog &h) {
                       // A valid new amount goes in first, so a dialog that stored its good fields
                       // before it met the bad one would leave 999 in place of 500. Where the
                       // opening stock is itself the bad field, the next line overwrites it.
                       h.edDonemBasiMevcudu->setText(u"999"_s);
                       h.findChild<QLineEdit *>(QString::fromLatin1(d.Alan))->setText(QString::fromUtf8(d.Metin));
                   }))
            << d.Alan << " " << d.Metin;
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.Mesaj))) << mesajlar().toStdString();
        // Read from the table and not from the dialog, which shows what was really stored.
        EXPECT_EQ(satirlar(u"SELECT DONEM_BASI_MEVCUDU FROM PEL_ISL_HESAP_PLANI WHERE HESAP_KODU='154'"_s)[0][0]
                      .value<Currency>(),
                  Currency::Tamsayi(500))
            << d.Alan;
    }
}

// "Kayıtları Onar" of the voucher list: after its question and a backup of the year, the income line posted
// without its withholding takes the withholding record's; refused, it changes nothing.
TEST_F(IsletmeHesapAlanlari, TheVoucherListRepairsTheWithholdingsAfterItsQuestionAndABackup)
{
    // An income line with a withholding of 0. Its ENTEGRE_KODU 901 is what ties it to the record
    // below.
    calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR, ENTEGRE_KODU, STOPAJ) "
             "VALUES (2024, 'I6', 901, 1, '153 02', 1000, 901, 0)"_s);
    // ENTEGRE_2 carries the same 901, so the repair should bring this record's 200 to the line.
    calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, ALAN_NO, ENTEGRE_2, STOPAJ) VALUES (2024, 'I6', 1513, 901, "
             "200)"_s);
    auto *l = komut<TIslFisListesi>("actIsletme_FisListesi");
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->actions().contains(l->actKayitlariOnar));
    const auto stopaj = [] {
        return satirlar(u"SELECT STOPAJ FROM PEL_ISL_FIS WHERE FIRMA_KODU='I6' AND FIS_NO=901"_s)[0][0]
            .value<Currency>();
    };
    // Counts only the files named for this firm, year and repair. The folder may already hold
    // some, so the test compares with the earlier count and expects no fixed number.
    const auto yedekSayisi = [] {
        return QDir(FirmaYedekKlasoru()).entryList({u"I6_2024_STOPAJ_*.FYD"_s}, QDir::Files).size();
    };
    const int onceki = yedekSayisi();

    // With a "no" the withholding must still be zero, which is what a default Currency is.
    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgHayir : dgTamam; };
    l->actKayitlariOnar->trigger();
    EXPECT_EQ(stopaj(), Currency());

    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgEvet : dgTamam; };
    l->actKayitlariOnar->trigger();
    EXPECT_EQ(stopaj(), Currency::Tamsayi(200));
    // One record, although the fixture's sale on 153 02 has no withholding either: no withholding
    // record points to that one, so it is left alone.
    EXPECT_TRUE(mesajlar().contains(u"1 kayıt onarıldı."_s)) << mesajlar().toStdString();
    EXPECT_GT(yedekSayisi(), onceki);
    // The extra 1.000 on 153 02 would raise the sales of 50.000 that the first test of the suite
    // counts on, so the line is taken out again.
    calistir(u"DELETE FROM PEL_ISL_FIS WHERE FIRMA_KODU='I6' AND FIS_NO=901"_s);
}
