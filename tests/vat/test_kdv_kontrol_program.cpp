// The VAT control report opened from its command in the program as main() starts it, over March of a firm with
// sales, VAT and commercial stock: its five pages filled by Hazırla, the options excluding one another, the print
// and the step from a trial-balance row to its subsidiary ledger. What the rows hold is tested on the engine
// (test_motor_kdv_kontrol.cpp).
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/Muavin.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "vat/ekran/KdvKontrolRaporuEkrani.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// SetUpTestSuite inserts the firm KK1 and its March vouchers one time for the whole suite, and
// ac() opens the report on them at the start of each test. The rows are shared between the tests,
// so a changed voucher moves the expected figures of the first test, and a test that altered the
// rows would change what the other one sees.
class KdvKontrolProgram : public TGirisliProgramTesti
{
protected:
    // The base class goes first because it sets GirisTamamlandi and the program that the inserts
    // run in.
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed login nothing is inserted, so the tests cannot count on KK1 being
        // there.
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, "
                          "'KK1', 'KK1 Ltd', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, 'KK1', "
                          "'KK1 Ltd.')"_s);
        // A code with a blank is a sub-account and gets HESAP_TURU 1, its parent gets 0: "191 01"
        // is stored with 1, "191" with 0. The vouchers below post to sub-accounts only.
        for (const char *h : {"153", "153 01", "191", "191 01", "320", "320 01", "391", "391 01", "600", "600 01"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                              "VALUES (2024, 'KK1', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(h))
                                  .arg(QByteArray(h).contains(' ') ? 1 : 0));
        // The amounts are chosen for the expectations below: 2000 of purchases on 153 01, sales of
        // 600 + 400 = 1000 on 600 01, and sales documents A1 and A4, which leave A2 and A3 missing
        // between them.
        const struct
        {
            int No;
            const char *Tarih, *Kod, *Borc, *Alacak, *BelgeNo;
        } satirlar[] = {{1, "2024-03-02", "153 01", "2000", "0", "T1"},  {1, "2024-03-02", "191 01", "400", "0", "T1"},
                        {1, "2024-03-02", "320 01", "0", "2400", "T1"},  {2, "2024-03-05", "600 01", "0", "600", "A1"},
                        {2, "2024-03-05", "391 01", "0", "120", "A1"},   {3, "2024-03-09", "600 01", "0", "400", "A4"},
                        {3, "2024-03-09", "391 01", "0", "80", "A4"}};
        // The order of the arg calls matters, since each call fills the lowest marker still open.
        // %2 stands twice in the text, so one call writes s.No as both FIS_NO and YEVMIYE_NO; the
        // last call then fills %3 to %6 together.
        for (const auto &s : satirlar)
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, "
                              "HESAP_KODU, BORC, ALACAK, BELGE_NO, BELGE_TURU_EDEFTER) VALUES (2024, 'KK1', '%1', %2, "
                              "%2, 1, '%3', %4, %5, '%6', 1)"_s.arg(QString::fromLatin1(s.Tarih))
                                  .arg(s.No)
                                  .arg(QString::fromLatin1(s.Kod), QString::fromLatin1(s.Borc),
                                       QString::fromLatin1(s.Alacak), QString::fromLatin1(s.BelgeNo)));
    }

    // Returns the opened report, or null when the action is missing or disabled or when another
    // kind of form became active. Callers must assert on the result before using it.
    TMuhasebe_KDVKontrol *ac()
    {
        // Firm and period are chosen before the action is looked up, because the enabled check and
        // the form's opening dates are to reflect them.
        m().FirmaSec(u"KK1"_s, 2024);
        m().CalismaDonemiSec(false, 3);
        QAction *a = aksiyon("Action1");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        // qobject_cast gives null both for no active form and for a form of another class, so one
        // null check in the test covers both.
        return qobject_cast<TMuhasebe_KDVKontrol *>(GlobalVelnaProje->AktifForm.data());
    }
};

TEST_F(KdvKontrolProgram, HazirlaFillsThePagesOfTheWorkingPeriod)
{
    auto *e = ac();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"KDV KONTROL RAPORU"_s);
    EXPECT_EQ(e->Sayfalar->currentIndex(), 0);
    // the firm's setting gives the profit percentage (its default 20)
    EXPECT_EQ(e->aKarYuzdesi->text(), u"20,00"_s);
    // setText alone does not emit editingFinished, which Qt sends when the user leaves the field
    // or presses Return, so the signal is emitted by hand.
    e->aKarYuzdesi->setText(u"25"_s);
    Q_EMIT e->aKarYuzdesi->editingFinished();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    QStringList mizan;
    for (int r = 0; r < e->mdMizan->rowCount(); ++r)
        mizan << e->mdMizan->Metin(r, 0).trimmed();
    // Accounts 153 and 320 also have March postings but are not expected here; the page is to hold
    // the VAT and sales accounts with their parents. The order matters too, since row 3, 391 01,
    // is picked by its index further down.
    EXPECT_EQ(mizan, (QStringList{u"191 Hesap 191"_s, u"191 01 Hesap 191 01"_s, u"391 Hesap 391"_s,
                                  u"391 01 Hesap 391 01"_s, u"600 Hesap 600"_s, u"600 01 Hesap 600 01"_s}));
    EXPECT_GE(e->md191->rowCount(), 1);
    EXPECT_GE(e->md391->rowCount(), 2);
    bool dSatiri = false;
    // The row is found by its label, which contains the percentage typed above. A report still
    // computed with the default 20 would have no such label.
    for (int r = 0; r < e->mdGelir->rowCount(); ++r)
        if (e->mdGelir->Metin(r, 0) == u"D. SATIŞLARIN MALİYETİ (-) Hesaplanmis %25,00"_s) {
            dSatiri = true;
            // With a profit of 25 % on cost, sales of 1000 give a cost of 1000 / 1,25 = 800. The
            // 1.200,00 in column 3 equals the 2000 of purchases less these 800.
            EXPECT_EQ(e->mdGelir->Metin(r, 1), u"800,00"_s);
            EXPECT_EQ(e->mdGelir->Metin(r, 3), u"1.200,00"_s);
        }
    // The expectations inside the loop run only if the row is found, so without this check a
    // missing row would pass unnoticed.
    EXPECT_TRUE(dSatiri);
    // One row for each missing number, A 2 and A 3. The message about the series stands in column
    // 0 of the first row, the numbers in column 1.
    ASSERT_EQ(e->mdEksik->rowCount(), 2);
    EXPECT_EQ(e->mdEksik->Metin(0, 0), u"A1 - A4   Serisinde 2 Adet eksik fatura tespit edildi!!!"_s);
    EXPECT_EQ(e->mdEksik->Metin(1, 1), u"A 3"_s);
    EXPECT_EQ(e->lblEksikSayisi->text(), u"2 Adet"_s);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_NE(rapor, nullptr);
    // The single quotes are part of the variable's value, so they belong in the expected text.
    EXPECT_EQ(rapor->DegiskenDegeri(u"RaporAdi"_s).toString(), u"'KDV KONTROL RAPORU'"_s);
    EXPECT_EQ(rapor->DegiskenDegeri(u"StokSifirla"_s).toString(), u"'Hayır'"_s);
    // Printing may leave the application menu open; it is closed before the test goes on with the
    // form.
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();

    EXPECT_EQ(e->aDonem->Baslangic().date(), QDate(2024, 3, 1));
    EXPECT_EQ(e->aDonem->Bitis().date(), QDate(2024, 3, 31));
    // a double click on 391 01 opens its subsidiary ledger over the same period
    e->gvMizan->setCurrentIndex(e->mdMizan->index(3, 0));
    // The step is called directly, without a mouse event. It works on the current row of gvMizan
    // and makes the ledger the active form, which is why AktifForm is read again afterwards.
    ASSERT_TRUE(e->MuavineGec()) << mesajlar().toStdString();
    auto *muavin = qobject_cast<TMuhasebe_Muavin *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(muavin, nullptr);
    EXPECT_EQ(muavin->aHesapKodu1->text(), u"391 01"_s);
    EXPECT_EQ(muavin->aTarihAraligi->Baslangic().date(), QDate(2024, 3, 1));
    EXPECT_EQ(muavin->aTarihAraligi->Bitis().date(), QDate(2024, 3, 31));
}

// The options exclude one another and each change empties the computed pages; without a focused row the step to
// the subsidiary ledger does nothing.
TEST_F(KdvKontrolProgram, TheOptionsExcludeOneAnother)
{
    auto *e = ac();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The pages are filled first, as the zero row counts below would prove nothing on a report
    // that was never computed.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_GT(e->mdGelir->rowCount(), 0);
    // Ticking the box has to clear the percentage and the pages in one go, with no further call
    // from the test.
    e->aStoklariSifirla->setChecked(true);
    EXPECT_EQ(e->aKarYuzdesi->text(), QString());
    EXPECT_EQ(e->mdGelir->rowCount(), 0);
    EXPECT_EQ(e->mdMizan->rowCount(), 0);
    // The dot is the thousands separator, so this is one thousand five hundred. Finishing the edit
    // must untick the box set above.
    e->aDonemSonuStok->setText(u"1.500"_s);
    Q_EMIT e->aDonemSonuStok->editingFinished();
    EXPECT_FALSE(e->aStoklariSifirla->isChecked());
    e->aKarYuzdesi->setText(u"10"_s);
    Q_EMIT e->aKarYuzdesi->editingFinished();
    EXPECT_EQ(e->aDonemSonuStok->text(), QString());
    // After three changes only the last option may remain: 10 percent, no reset of the stocks and
    // an empty closing stock, which reads as a zero Currency.
    const auto s = e->Secenekler();
    EXPECT_EQ(s.KarYuzdesi, Currency::Tamsayi(10));
    EXPECT_FALSE(s.StoklariSifirla);
    EXPECT_EQ(s.DonemSonuStok, Currency());
    // An invalid index takes the current row away from the view, so MuavineGec has no account to
    // open and returns false.
    e->gvMizan->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(e->MuavineGec());
}

} // namespace
