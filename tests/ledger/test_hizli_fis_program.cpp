// Quick-voucher templates in the program as main() starts it: defined on their screen behind the command, a bad
// formula refused with its place, and applied on the voucher screen, whose save posts the template's lines.
#include "database/Firma.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/FisOrtak.h"
#include "ledger/ekran/FisEkrani.h"
#include "ledger/ekran/HizliFisEkrani.h"
#include "records/kodlar/GenelYordamlar.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the template screen and the voucher screen in one logged-in program that stays up for the
// whole suite. The firm and its chart are seeded once, while templates, vouchers and open forms
// are cleared before each test. Dialogs are answered through program->ModalCevabi, which has to be
// set before the command or click that opens the dialog; what the program said is then read from
// program->mesajlar.
class HizliFis : public TGirisliProgramTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        // Created before the base class sets up the program and deleted only after its teardown,
        // so it exists for as long as the program does.
        ev = new TOzelEv;
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed login nothing is seeded.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'HF1', "
                 "'Hızlı Ticaret', 1)"_s);
        // The account name is derived from the code, so the voucher grid can later be checked for
        // texts such as "HESAP 153.01".
        for (const char *kod : {"153", "153.01", "191", "191.01", "320", "320.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'HF1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
    }

    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
        ev = nullptr;
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        // The program outlives a single test, so forms left open by the previous one are deleted
        // before their tables are emptied. Otherwise a test could meet a screen that still shows
        // the other's rows.
        for (QWidget *form : UygulamaFormlari())
            if (qobject_cast<TMuhasebe_Fis *>(form) || qobject_cast<TMuhasebe_HizliFisTanimlari *>(form))
                delete form;
        // The deletes have no firm condition, which is what allows the tests to count and read
        // rows of these tables without one.
        for (const char *tablo : {"PEL_MUH_FIS_TANIM", "PEL_MUH_FIS_TANIM_ALANLAR", "PEL_MUH_FIS_TANIM_YEVMIYE",
                                  "PEL_MUH_FIS", "PEL_MUH_FIS_LISTESI"})
            calistir(u"DELETE FROM "_s + QString::fromLatin1(tablo));
        m().FirmaSec(u"HF1"_s, 2024);
        // The tests read and write under this firm, so a selection that did not take effect has to
        // stop the test here.
        ASSERT_EQ(Firma.GercekKod, u"HF1"_s);
        m().CalismaDonemiSec(false, 3);
        QDir(FisKurtarmaKlasoru()).removeRecursively();
        // Cleared last, so that messages raised by the preparation do not show up in tests that
        // expect an empty or an exact list.
        program->mesajlar.clear();
    }

    void komut(const char *ad)
    {
        QAction *a = aksiyon(ad);
        ASSERT_NE(a, nullptr) << ad;
        // The action is handed straight to the main form, which bypasses QAction's own check for a
        // disabled action. The state is therefore tested here, as a user could not trigger a
        // disabled command.
        ASSERT_TRUE(a->isEnabled()) << ad;
        m().AksiyonTetiklendi(a);
    }

    // A cell typed as the user types it, through the grid's model.
    static void yaz(QTableWidget *g, int satir, int sutun, const QString &metin)
    {
        // Writing to a row that does not exist would just return false from setData, and the test
        // would go on with text missing.
        ASSERT_LT(satir, g->rowCount()) << "the grid offers no empty row to type into";
        // The model creates the item if the cell has none yet, and the change is signalled to the
        // grid, which g->item() alone could not offer for an untouched cell.
        g->model()->setData(g->model()->index(satir, sutun), metin);
    }
    static void satirYaz(QTableWidget *g, int satir, const QStringList &metinler)
    {
        // Fills from column 0 onwards; an empty string skips over a column, and columns beyond the
        // list are left untouched. Rows must be written from top to bottom, because a new last row
        // appears only after the one above it holds something.
        for (int c = 0; c < metinler.size(); ++c)
            yaz(g, satir, c, metinler.at(c));
    }

    // The template of an invoice: the net typed, the rate by default 20, VAT and gross computed.
    static void kdvliFaturaYaz(THizliFisTanimi &d)
    {
        d.edKod->setText(u"ALIS20"_s);
        d.edAdi->setText(u"KDV'li alış"_s);
        // The columns are name, description, formula and default value. NET and ORAN have no
        // formula and are typed; KDV and BRUT are computed, BRUT from the KDV above it. For a net
        // of 1000 this gives 1000 * 20 / 100 = 200 and 1000 + 200 = 1200.
        satirYaz(d.grAlanlar, 0, {u"NET"_s, u"Matrah"_s});
        satirYaz(d.grAlanlar, 1, {u"ORAN"_s, u"KDV oranı"_s, QString(), u"20"_s});
        satirYaz(d.grAlanlar, 2, {u"KDV"_s, QString(), u"NET * ORAN / 100"_s});
        satirYaz(d.grAlanlar, 3, {u"BRUT"_s, QString(), u"NET + KDV"_s});
        // The columns are account, debit and credit. Net and VAT are debited and the gross is
        // credited, so the voucher balances for whatever net is typed: 1000 + 200 against 1200.
        satirYaz(d.grSatirlar, 0, {u"153.01"_s, u"NET"_s});
        satirYaz(d.grSatirlar, 1, {u"191.01"_s, u"KDV"_s});
        satirYaz(d.grSatirlar, 2, {u"320.01"_s, QString(), u"BRUT"_s});
    }

    static void tanimCevabi(std::function<void(THizliFisTanimi &)> doldur)
    {
        // The filling function is captured by value, because the dialog opens only after this
        // helper has returned. The answer stays in place until another one is set.
        program->ModalCevabi = [doldur](QDialog &d) {
            auto *t = qobject_cast<THizliFisTanimi *>(&d);
            // A dialog of another type is dismissed, so an unexpected one cannot block the test.
            if (!t)
                return int(QDialog::Rejected);
            doldur(*t);
            t->btnTamam->click();
            // The dialog's own result is passed on, so a template refused on OK does not count as
            // accepted.
            return t->result();
        };
    }

    static int sablonSayisi() { return sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM"_s); }

    static QString gridHucresi(TMuhasebe_Fis *e, int satir, int sutun)
    {
        return e->grFis->model()->index(satir, sutun).data().toString();
    }
};

TEST_F(HizliFis, TheCommandDefinesTemplatesARefusedFormulaNamingItsPlace)
{
    // The screen is taken from AktifForm right after the command, so it must be the form that the
    // command brought to the front.
    komut("actMuhasebe_HizliFisTanimlari");
    auto *e = qobject_cast<TMuhasebe_HizliFisTanimlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"HIZLI FİŞ TANIMLARI"_s);
    EXPECT_EQ(e->mdSablonlar->rowCount(), 0);

    // typed into, each grid grows a row below the last one that holds something
    tanimCevabi([](THizliFisTanimi &d) {
        // For a new template the code can be typed, and each grid starts with a single empty row.
        // Four fields then make five rows, and three postings make four.
        EXPECT_FALSE(d.edKod->isReadOnly());
        EXPECT_EQ(d.grAlanlar->rowCount(), 1);
        kdvliFaturaYaz(d);
        EXPECT_EQ(d.grAlanlar->rowCount(), 5);
        EXPECT_EQ(d.grSatirlar->rowCount(), 4);
    });
    komut("actIslemler_Yeni");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdSablonlar->rowCount(), 1);
    EXPECT_EQ(e->OdaktakiKod(), u"ALIS20"_s);
    EXPECT_EQ(e->mdSablonlar->item(0, TMuhasebe_HizliFisTanimlari::sAdi)->text(), u"KDV'li alış"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM_ALANLAR WHERE FIRMA_KODU='HF1' AND YIL=2024 AND "
                   "SABLON_KODU='ALIS20'"_s),
              4);
    // Index 2 is the third posting in the order of storing. Its empty debit is expected back as a
    // bare QVariant, while the credit keeps the formula's text and not an amount.
    EXPECT_EQ(satirlar(u"SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS_TANIM_YEVMIYE ORDER BY ID"_s)[2],
              (QVector<QVariant>{u"320.01"_s, QVariant(), u"BRUT"_s}));

    // refused with the reason and its place; the dialog stays open and nothing is stored
    const struct
    {
        // Applied to a complete and valid template, so that each case has exactly one reason to be
        // refused. The last case changes nothing: there the code ALIS20, stored above, is the
        // reason.
        std::function<void(THizliFisTanimi &)> Boz;
        // Positions count from 1. "NET * (ORAN / 100" has 17 characters, so the missing bracket is
        // reported at 18, just past the end. In "NET + MATRAH" the unknown name starts at 7;
        // Matrah is only the description of NET, and formulas refer to field names. The posting's
        // row index 2 is reported as row 3.
        const char *Mesaj;
    } redler[] = {
        {[](THizliFisTanimi &d) { yaz(d.grAlanlar, 2, THizliFisTanimi::asFormul, u"NET * (ORAN / 100"_s); },
         "KDV alanının formülü hatalı: 18. karakterde hata: ')' bekleniyor."},
        {[](THizliFisTanimi &d) { yaz(d.grSatirlar, 2, THizliFisTanimi::ssAlacak, u"NET + MATRAH"_s); },
         "3. satırın alacak formülü hatalı: 7. karakterde hata: \"MATRAH\" adlı alan tanımlı değil."},
        {[](THizliFisTanimi &d) { d.edKod->clear(); }, "Şablon kodu boş olamaz."},
        {[](THizliFisTanimi &) {}, "ALIS20 kodlu hızlı fiş şablonu zaten tanımlı."},
    };
    for (const auto &r : redler) {
        SCOPED_TRACE(r.Mesaj);
        program->mesajlar.clear();
        // Starts as false so that the check below also fails if the dialog never opened.
        bool acikKaldi = false;
        program->ModalCevabi = [&r, &acikKaldi](QDialog &d) {
            auto *t = qobject_cast<THizliFisTanimi *>(&d);
            if (!t)
                return int(QDialog::Rejected);
            kdvliFaturaYaz(*t);
            r.Boz(*t);
            t->btnTamam->click();
            // A result other than Accepted after the click on OK means the input was refused. The
            // Rejected returned next then closes the dialog for the program.
            acikKaldi = t->result() != QDialog::Accepted;
            return int(QDialog::Rejected);
        };
        komut("actIslemler_Yeni");
        EXPECT_TRUE(acikKaldi);
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(r.Mesaj)});
    }
    // The stored template is unchanged by the four attempts: there is still one, and its KDV
    // formula is the one without the open bracket.
    EXPECT_EQ(sablonSayisi(), 1);
    EXPECT_EQ(satirlar(u"SELECT FORMUL FROM PEL_MUH_FIS_TANIM_ALANLAR WHERE ALAN_ADI='KDV'"_s)[0][0].toString(),
              u"NET * ORAN / 100"_s);

    // a change keeps the code; a row emptied is left out
    program->mesajlar.clear();
    tanimCevabi([](THizliFisTanimi &d) {
        // When editing, the code is locked, as it is the key by which the template is found again.
        EXPECT_TRUE(d.edKod->isReadOnly());
        EXPECT_EQ(d.edKod->text(), u"ALIS20"_s);
        // Stops the filling before item() is dereferenced below, which would be null for a missing
        // row.
        ASSERT_EQ(d.grAlanlar->rowCount(), 5);
        EXPECT_EQ(d.grAlanlar->item(2, THizliFisTanimi::asFormul)->text(), u"NET * ORAN / 100"_s);
        d.edAdi->setText(u"Alış faturası"_s);
        yaz(d.grAlanlar, 1, THizliFisTanimi::asVarsayilan, u"10"_s);
        // Every cell of the 191.01 posting is emptied, which is how a row is removed. The first
        // posting then debits BRUT, so the two that remain still balance.
        for (int c = 0; c < THizliFisTanimi::ssSutunSayisi; ++c)
            yaz(d.grSatirlar, 1, c, QString());
        yaz(d.grSatirlar, 0, THizliFisTanimi::ssBorc, u"BRUT"_s);
    });
    komut("actIslemler_Duzenle");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // Read back from storage and not from the screen, so this shows what was saved.
    const auto sablon = HizliFisSablonuOku(u"ALIS20"_s);
    ASSERT_TRUE(sablon);
    EXPECT_EQ(sablon->Adi, u"Alış faturası"_s);
    EXPECT_EQ(sablon->Alanlar[1].VarsayilanDeger, u"10"_s);
    // Three postings have become two, and 320.01 has moved up from index 2 to index 1.
    ASSERT_EQ(sablon->Satirlar.size(), 2);
    EXPECT_EQ(sablon->Satirlar[0].Borc, u"BRUT"_s);
    EXPECT_EQ(sablon->Satirlar[1].HesapKodu, u"320.01"_s);
    EXPECT_EQ(e->mdSablonlar->item(0, TMuhasebe_HizliFisTanimlari::sAdi)->text(), u"Alış faturası"_s);

    // deleted once confirmed
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"Onaylıyor"_s) ? dgEvet : dgTamam; };
    // The row is made current again before the command, which needs a template to work on.
    e->grSablonlar->setCurrentIndex(e->mdSablonlar->index(0, 0));
    komut("actIslemler_Sil");
    EXPECT_EQ(program->mesajlar, QStringList{u"ALIS20 kodlu hızlı fiş şablonu silinecek. Onaylıyor musunuz ?"_s});
    EXPECT_EQ(sablonSayisi(), 0);
    // The postings go together with their template, so no lines are left without a head.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_TANIM_YEVMIYE"_s), 0);
    EXPECT_EQ(e->mdSablonlar->rowCount(), 0);
}

TEST_F(HizliFis, TheVoucherScreenAddsTheLinesOfATemplateForTheTypedNet)
{
    komut("actMuhasebe_FisGirisEkrani");
    auto *e = qobject_cast<TMuhasebe_Fis *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();

    // without a template the screen says where to define one
    e->btnHizliFis->click();
    // The table was emptied in SetUp, so this click has to come before a template is stored below.
    EXPECT_EQ(program->mesajlar, QStringList{u"Bu firma ve yıl için tanımlı hızlı fiş şablonu yok. Şablonları "
                                             "\"Hızlı Fiş Tanımları\" ekranında tanımlayabilirsiniz."_s});

    THizliFisSablonu s;
    s.Kod = u"ALIS20"_s;
    s.Adi = u"KDV'li alış"_s;
    // The same fields as in the other test, given in the order name, description, formula, default
    // value.
    s.Alanlar = {{u"NET"_s, u"Matrah"_s, {}, {}},
                 {u"ORAN"_s, u"KDV oranı"_s, {}, u"20"_s},
                 {u"KDV"_s, {}, u"NET * ORAN / 100"_s, {}},
                 {u"BRUT"_s, {}, u"NET + KDV"_s, {}}};
    s.Satirlar = {{u"153.01"_s, u"NET"_s, {}}, {u"191.01"_s, u"KDV"_s, {}}, {u"320.01"_s, {}, u"BRUT"_s}};
    QString hata;
    // Stored directly, without the definition screen, so that this test depends only on the
    // voucher screen.
    ASSERT_TRUE(HizliFisSablonuKaydet(s, hata)) << hata.toStdString();

    // Only prepares the answer; the dialog opens with the click on btnHizliFis that follows. The
    // list for the asked fields is kept as a pointer, so it must live until that click is done.
    const auto uygula = [](const QString &net, QStringList *sorulanlar = nullptr) {
        program->mesajlar.clear();
        program->ModalCevabi = [net, sorulanlar](QDialog &d) {
            auto *u = qobject_cast<THizliFisUygula *>(&d);
            if (!u)
                return int(QDialog::Rejected);
            if (sorulanlar)
                for (int r = 0; r < u->grDegerler->rowCount(); ++r)
                    *sorulanlar << u"%1|%2|%3"_s.arg(u->grDegerler->item(r, THizliFisUygula::dsAd)->text(),
                                                     u->grDegerler->item(r, THizliFisUygula::dsAciklama)->text(),
                                                     u->grDegerler->item(r, THizliFisUygula::dsVarsayilan)->text());
            // Row 0 is NET, the first field without a formula. The rate's value is left empty on
            // purpose.
            u->grDegerler->model()->setData(u->grDegerler->model()->index(0, THizliFisUygula::dsDeger), net);
            u->btnTamam->click();
            return u->result();
        };
    };

    // a value that is no amount is refused and the voucher stays as it was
    uygula(u"bin"_s);
    e->btnHizliFis->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"NET alanının değeri okunamadı : bin"_s});
    // The one row is the empty row for typing; no line was added before the refusal.
    EXPECT_EQ(e->Satirlar->rowCount(), 1);

    // only the typed fields are asked; the rate left empty takes its 20
    QStringList sorulanlar;
    uygula(u"1.000"_s, &sorulanlar);
    e->edTarih->setDate(QDate(2024, 3, 12));
    e->btnHizliFis->click();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // NET has no default, so its entry ends with the separator. KDV and BRUT are missing because
    // they have formulas.
    EXPECT_EQ(sorulanlar, (QStringList{u"NET|Matrah|"_s, u"ORAN|KDV oranı|20"_s}));
    // "1.000" was read as one thousand, the dot separating thousands. The side without an amount
    // is shown empty, not as 0,00.
    const QStringList beklenen[] = {{u"153.01"_s, u"HESAP 153.01"_s, u"1.000,00"_s, QString()},
                                    {u"191.01"_s, u"HESAP 191.01"_s, u"200,00"_s, QString()},
                                    {u"320.01"_s, u"HESAP 320.01"_s, QString(), u"1.200,00"_s}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ((QStringList{gridHucresi(e, r, fsHesapKodu), gridHucresi(e, r, fsHesapAdi), gridHucresi(e, r, fsBorc),
                               gridHucresi(e, r, fsAlacak)}),
                  beklenen[r])
            << r;
    }
    // Three lines from the template and the empty row below them.
    EXPECT_EQ(e->Satirlar->rowCount(), 4);
    EXPECT_EQ(e->lblBorcToplami->text(), u"1.200,00"_s);
    EXPECT_EQ(e->lblAlacakToplami->text(), u"1.200,00"_s);
    EXPECT_EQ(e->lblFark->text(), u"0,00"_s);
    // Lines filled in by a template count as a change to the form, just like typed ones.
    EXPECT_TRUE(e->VelnaForm1->Degistirildi());

    komut("actIslemler_Kaydet");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto kayit = satirlar(u"SELECT HESAP_KODU, BORC, ALACAK FROM PEL_MUH_FIS WHERE FIRMA_KODU='HF1' AND "
                                "YIL=2024 ORDER BY ID"_s);
    ASSERT_EQ(kayit.size(), 3);
    const struct
    {
        // An amount shown as an empty cell in the grid is stored as 0, so both sides are compared
        // as numbers here.
        const char *Hesap;
        int Borc, Alacak;
    } kayitlar[] = {{"153.01", 1000, 0}, {"191.01", 200, 0}, {"320.01", 0, 1200}};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(kayit[r][0].toString(), QString::fromLatin1(kayitlar[r].Hesap));
        EXPECT_EQ(kayit[r][1].value<Currency>(), Currency::Tamsayi(kayitlar[r].Borc));
        EXPECT_EQ(kayit[r][2].value<Currency>(), Currency::Tamsayi(kayitlar[r].Alacak));
    }

    // applied again, the lines go below the voucher's own
    uygula(u"50"_s);
    e->btnHizliFis->click();
    // Rows 0 to 2 hold the first application, so the new lines take rows 3 to 5. A net of 50 gives
    // 10 VAT and 60 gross, which raises the debit total from 1.200 to 1.260.
    EXPECT_EQ(gridHucresi(e, 3, fsHesapKodu), u"153.01"_s);
    EXPECT_EQ(gridHucresi(e, 5, fsAlacak), u"60,00"_s);
    EXPECT_EQ(e->lblBorcToplami->text(), u"1.260,00"_s);
}

} // namespace
