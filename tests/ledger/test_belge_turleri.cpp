// The ledger's document kinds in the program as main() starts it: the list opens from its command, kinds are
// added, changed and deleted through the dialog, bad input and a kind in use are refused with the reason, and the
// shared in-memory list that pickers read follows every change.
#include "database/Firma.h"
#include "database/ReferansSorgulari.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/ekran/BelgeTurleri.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Works on firm BT1, whose kinds are seeded once for the suite. The single test is one long
// sequence in which each step builds on the last: the kind added as 100 is the one then changed
// and finally deleted, so steps cannot be reordered on their own.
class BelgeTurleri : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        // A static SetUpTestSuite hides that of the base class and the test framework calls only
        // this one, so the base's start and login have to be run from here.
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'BT1', "
                 "'Belge Ticaret', 1)"_s);
        calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU, "
                 "KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU) VALUES (2024, 'BT1', 1, 'Fatura', 1, 1, "
                 "'1', '1')"_s);
        // Has no DBS codes and a VAT kind of 0, and the list is expected to show all three as
        // blanks.
        calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU, "
                 "KDV_BELGE_TURU) VALUES (2024, 'BT1', 15, 'Dekont', 15, 0)"_s);
        // the same code of another year is another kind
        calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI, BELGE_TURU) VALUES "
                 "(2023, 'BT1', 15, 'Eski Dekont', 15)"_s);
        // The one voucher line that carries kind 15; it is what blocks that kind's deletion at the
        // end of the test.
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK, BELGE_TURU) "
                 "VALUES (2024, 'BT1', 1, '2024-02-01', '102 01', 100, 0, 15)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // A fatal failure in the base SetUp returns only from there, so it is checked before the
        // program is used.
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"BT1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"BT1"_s);
        // Drops what starting and choosing the firm may have reported, so the checks see only the
        // test's own messages.
        program->mesajlar.clear();
    }

    static void dialoguDoldur(std::function<void(TBelgeTuruDialog &)> doldur)
    {
        // Stands in for the user when a modal dialog opens, and stays in place until it is
        // replaced. The filling function is therefore captured by value, as it outlives this call.
        // A dialog of another type is rejected.
        program->ModalCevabi = [doldur](QDialog &d) {
            auto *b = qobject_cast<TBelgeTuruDialog *>(&d);
            if (!b)
                return int(QDialog::Rejected);
            doldur(*b);
            // Pressing the real button runs the dialog's own checks. When they refuse the input
            // the dialog is not accepted, and its result tells the program so.
            b->btnTamam->click();
            return b->result();
        };
    }
    static QStringList satir(const TMuhasebe_BelgeTurleri &e, int r)
    {
        // The row has to exist: item() gives null outside the table, so a -1 from satirNo must not
        // be passed on.
        QStringList l;
        for (int c = 0; c < TMuhasebe_BelgeTurleri::sSutunSayisi; ++c)
            l << e.mdBelgeTurleri->item(r, c)->text();
        return l;
    }
    static int satirNo(const TMuhasebe_BelgeTurleri &e, const QString &kod)
    {
        // Rows are found by code because their places change as kinds are added and deleted. The
        // -1 for a missing code also serves as the check that a kind is gone.
        for (int r = 0; r < e.mdBelgeTurleri->rowCount(); ++r)
            if (e.mdBelgeTurleri->item(r, TMuhasebe_BelgeTurleri::sKod)->text() == kod)
                return r;
        return -1;
    }
    static int kayitSayisi()
    {
        return sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU='BT1' AND YIL=2024"_s);
    }
};

TEST_F(BelgeTurleri, TheCommandListsTheKindsThatAreAddedChangedAndDeleted)
{
    QAction *komut = aksiyon("actMuhasebe_BelgeTurleri");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TMuhasebe_BelgeTurleri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"BELGE TÜRLERİ"_s);
    // Two rows, since the kind of 2023 does not belong to the working year.
    ASSERT_EQ(e->mdBelgeTurleri->rowCount(), 2);
    EXPECT_EQ(satir(*e, 0), QStringList({u"1"_s, u"Fatura"_s, u"Fatura"_s, u"1"_s, u"1"_s, u"1"_s}));
    EXPECT_EQ(satir(*e, 1), QStringList({u"15"_s, u"Dekont"_s, u"Dekont"_s, u""_s, u""_s, u""_s}));

    // a new kind gets the next code above the standard ones
    dialoguDoldur([](TBelgeTuruDialog &d) {
        EXPECT_FALSE(d.edBelgeKodu->isReadOnly());
        EXPECT_EQ(d.edBelgeKodu->text(), u"100"_s);
        d.edBelgeAdi->setText(u"Kargo Fişi"_s);
        // Chosen by its stored value and not by its place in the box; 21 is shown as "Diğer" in
        // the list.
        d.cbBelgeTuru->setCurrentIndex(d.cbBelgeTuru->findData(21));
        d.edDbsGiderBelgeTuru->setText(u"8"_s);
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    auto kayit = satirlar(u"SELECT BELGE_ADI, BELGE_TURU, KDV_BELGE_TURU, DBS_GIDER_BELGE_TURU, DBS_GELIR_BELGE_TURU "
                          "FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU='BT1' AND YIL=2024 AND BELGE_KODU=100"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].toString(), u"Kargo Fişi"_s);
    EXPECT_EQ(kayit[0][1].toInt(), 21);
    EXPECT_EQ(kayit[0][2].toInt(), 0);
    EXPECT_EQ(kayit[0][3].toString().trimmed(), u"8"_s);
    // The income code was left empty in the dialog and is stored as NULL, not as an empty text.
    // The untouched VAT kind is stored as 0.
    EXPECT_TRUE(kayit[0][4].isNull());
    // The new kind has the focus after saving, and the edit command below depends on that, as it
    // opens the focused kind.
    EXPECT_EQ(e->OdaktakiBelgeKodu(), 100);
    EXPECT_EQ(satir(*e, satirNo(*e, u"100"_s)),
              QStringList({u"100"_s, u"Kargo Fişi"_s, u"Diğer"_s, u""_s, u"8"_s, u""_s}));
    // the pickers' list knows the new kind at once
    EXPECT_EQ(BelgeTuruKodu(u"kargo fişi"_s), 100);

    // a change keeps the code and rewrites the rest
    dialoguDoldur([](TBelgeTuruDialog &d) {
        EXPECT_TRUE(d.edBelgeKodu->isReadOnly());
        EXPECT_EQ(d.edBelgeAdi->text(), u"Kargo Fişi"_s);
        EXPECT_EQ(d.cbBelgeTuru->currentData().toInt(), 21);
        d.edBelgeAdi->setText(u"Kargo Makbuzu"_s);
        d.cbBelgeTuru->setCurrentIndex(d.cbBelgeTuru->findData(4));
        d.edKdvBelgeTuru->setValue(13);
        d.edDbsGiderBelgeTuru->clear();
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Duzenle"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(satir(*e, satirNo(*e, u"100"_s)),
              QStringList({u"100"_s, u"Kargo Makbuzu"_s, u"Makbuz"_s, u"13"_s, u""_s, u""_s}));
    TEDefterBelgeTuru bilgi;
    // Reads the kind from the shared list, which must hold the new name and not the one it was
    // added with.
    BelgeTuruBilgisi(100, false, bilgi);
    EXPECT_EQ(bilgi.BelgeAdi, u"Kargo Makbuzu"_s);
    EXPECT_EQ(kayitSayisi(), 3);

    // bad input is refused with the reason and nothing stored changes
    const struct
    {
        // Each case is meant to break one rule. The cases about names use 101, a free code, so
        // that the code check passes first; the taken code 1 comes with an unused name. "fatura"
        // clashes with "Fatura" because names are compared without regard to case.
        const char *kod, *ad, *mesaj;
    } redler[] = {
        {"", "Adsız", "Belge türü kodu 1 ile 32767 arasında bir sayı olmalıdır : "},
        {"on", "Yazıyla", "Belge türü kodu 1 ile 32767 arasında bir sayı olmalıdır : on"},
        {"0", "Sıfır", "Belge türü kodu 1 ile 32767 arasında bir sayı olmalıdır : 0"},
        {"101", "", "Belge adı boş olamaz."},
        {"1", "Başka Fatura", "1 kodlu belge türü zaten tanımlı."},
        {"101", "fatura", "\"fatura\" adlı başka bir belge türü zaten tanımlı."},
    };
    for (const auto &r : redler) {
        SCOPED_TRACE(r.mesaj);
        program->mesajlar.clear();
        // Capturing the case by reference is enough here, because the dialog is run within the
        // same round of the loop.
        dialoguDoldur([&r](TBelgeTuruDialog &d) {
            d.edBelgeKodu->setText(QString::fromUtf8(r.kod));
            d.edBelgeAdi->setText(QString::fromUtf8(r.ad));
        });
        // Code 0 opens the dialog for a new kind, which is why the existing code 1 counts as a
        // duplicate and not as a change.
        EXPECT_FALSE(BelgeTuruDialogu()->Execute(0));
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(r.mesaj)});
    }
    EXPECT_EQ(kayitSayisi(), 3);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU='BT1' AND BELGE_ADI='Fatura'"_s), 1);

    // a kind that voucher lines carry stays, and the screen says why
    program->mesajlar.clear();
    // Only the deletion question contains this word and gets a yes; a plain notice gets OK.
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"Onaylıyor"_s) ? dgEvet : dgTamam; };
    e->grBelgeTurleri->setCurrentIndex(e->mdBelgeTurleri->index(satirNo(*e, u"15"_s), 0));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    // Looks for the message anywhere in the list, as the deletion question may be recorded there
    // too. The 1 is the voucher line seeded for this kind.
    EXPECT_TRUE(program->mesajlar.contains(u"15 kodlu belge türü 1 fiş satırında kullanıldığından silinemez. Önce bu "
                                           "satırların belge türünü değiştiriniz."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(kayitSayisi(), 3);
    EXPECT_NE(satirNo(*e, u"15"_s), -1);

    // an unused one goes, from the table and from the pickers' list; another year's kind stays
    program->mesajlar.clear();
    // The row is looked up again by its code, so the selection does not rest on where the refused
    // deletion left the focus.
    e->grBelgeTurleri->setCurrentIndex(e->mdBelgeTurleri->index(satirNo(*e, u"100"_s), 0));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(kayitSayisi(), 2) << mesajlar().toStdString();
    EXPECT_EQ(satirNo(*e, u"100"_s), -1);
    // A name that is not in the list gives 0.
    EXPECT_EQ(BelgeTuruKodu(u"Kargo Makbuzu"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU='BT1' AND YIL=2023"_s), 1);
    // Removes the handler so that its answers do not carry over to whatever runs next.
    program->MesajCevabi = nullptr;
}

} // namespace
