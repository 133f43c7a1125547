// The account transfer and the account code move in the program as main() starts it: each of the four screens opens
// from its command on the current firm's year, asks before it changes anything, shows a refusal's reason and moves
// the postings (or renames the accounts) it was given. What the tools change is tested on their engine
// (test_motor_hesap_transferi.cpp).
#include "database/Firma.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/HesapTransferi.h"
#include "tests/ledger/FirmaEkraniTesti.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Seeds two firms once for the whole suite and drives the real screens against them: HT1 has
// ledger vouchers, HT2 operating book records. Each test works on one firm only, so the tests do
// not disturb each other's rows. Inside a test the steps build on one another: a later expectation
// starts from the rows that the earlier transfer left behind.
class HesapTransferiProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        // If the firm cannot be saved, the rest of the seeding is skipped, because each row below
        // refers to a firm and year that must exist first.
        if (!FirmayiKaydet(u"HT1"_s, 2024, u"Transfer Ticaret"_s, dMuhasebe))
            return;
        // The first element is spelled out as std::pair so that the list's type can be deduced;
        // the others convert to it. The number goes into HESAP_TURU: 100 and 600 get 0 and act as
        // main accounts, the codes below them get 1 and can take postings.
        for (const auto &[kod, muavin] : {std::pair{"100", 0}, {"100 01", 1}, {"100 02", 1}, {"600", 0}, {"600 01", 1}})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'HT1', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(muavin));
        // Two balanced vouchers, numbered 1 and 2, each with 500 debit on 100 01 and 500 credit on
        // 600 01. One is dated February and one June, so a range that starts in May separates
        // them.
        int no = 0;
        for (const char *tarih : {"2024-02-01", "2024-06-01"}) {
            ++no;
            calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, "
                     "FIS_TOPLAMI) VALUES (2024, 'HT1', '%1', %2, %2, 0, 500)"_s.arg(QString::fromLatin1(tarih))
                         .arg(no));
            for (const auto &[kod, borc, alacak] : {std::tuple{"100 01", 500, 0}, std::tuple{"600 01", 0, 500}})
                calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, "
                         "BORC, ALACAK) VALUES (2024, 'HT1', '%1', %2, %2, 0, '%3', %4, %5)"_s
                             .arg(QString::fromLatin1(tarih))
                             .arg(no)
                             .arg(QString::fromLatin1(kod))
                             .arg(borc)
                             .arg(alacak));
        }

        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'HT2', "
                 "'Transfer İşletme', 1)"_s);
        // HESAP_TURU is the group's position: 1 expense
        for (const char *kod : {"G1", "G2"})
            calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'HT2', '%1', 'Gider %1', 1)"_s.arg(QString::fromLatin1(kod)));
        // The amount is also used as the voucher number, since %2 appears twice in the statement:
        // record 100 in March, record 200 in September, both on G1.
        for (const auto &[tarih, tutar] : {std::pair{"2024-03-01", 100}, {"2024-09-01", 200}})
            calistir(u"INSERT INTO PEL_ISL_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, FIS_TURU, HESAP_KODU, TUTAR) VALUES "
                     "(2024, 'HT2', '%1', %2, 0, 'G1', %2)"_s.arg(QString::fromLatin1(tarih))
                         .arg(tutar));
    }

    // The screen's fields filled, the question answered, Uygula pressed; what the screen says afterwards.
    static QString uygula(THesapTransferiEkrani &e, const char *kaynak, const char *hedef, TMesajDugmesi cevap)
    {
        e.edKaynak->setText(QString::fromUtf8(kaynak));
        e.edHedef->setText(QString::fromUtf8(hedef));
        // Emptied first, so that the returned text holds only what this run said.
        program->mesajlar.clear();
        // Only the confirmation question gets the caller's answer; a refusal or any other message
        // is acknowledged with dgTamam.
        program->MesajCevabi = [cevap](const QString &metin) {
            return metin.contains(u"Onaylıyor musunuz"_s) ? cevap : dgTamam;
        };
        e.btnUygula->click();
        // Taken away again so that this answer does not apply to messages raised after the helper
        // returns.
        program->MesajCevabi = nullptr;
        return mesajlar();
    }

    static QStringList muhSatirlari()
    {
        // Only the debit lines are read, which gives one entry per voucher, such as "06-01 100
        // 02". TRIM drops padding that would break the comparison of codes.
        QStringList s;
        for (const auto &r : satirlar(u"SELECT TARIH, TRIM(HESAP_KODU) FROM PEL_MUH_FIS WHERE FIRMA_KODU='HT1' AND "
                                      "BORC > 0 ORDER BY TARIH"_s))
            s << r[0].toDate().toString(u"MM-dd"_s) + u" "_s + r[1].toString();
        return s;
    }
    static QStringList islSatirlari()
    {
        // No debit filter is needed here: a seeded record is a single line with one amount.
        QStringList s;
        for (const auto &r :
             satirlar(u"SELECT TARIH, TRIM(HESAP_KODU) FROM PEL_ISL_FIS WHERE FIRMA_KODU='HT2' ORDER BY TARIH"_s))
            s << r[0].toDate().toString(u"MM-dd"_s) + u" "_s + r[1].toString();
        return s;
    }
};

// The ledger's transfer on its range: No leaves the lines, a main account as target is refused with the reason,
// Yes moves the June line only. The code move then renames the target account in the chart and its lines.
TEST_F(HesapTransferiProgrami, TheLedgerScreensMoveAndRenameFromTheirCommands)
{
    FirmaylaBasla(u"HT1"_s, 2024);
    // A fatal assertion inside a helper leaves only that helper, so the test has to ask for the
    // failure and stop by itself.
    if (HasFatalFailure())
        return;
    auto *t = komut<TMuhasebe_HesapTransferi>("actMuhasebe_HesapTransferi");
    ASSERT_NE(t, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(t->VelnaForm1->FormBasligi(), u"Hesap Transferi"_s);
    EXPECT_FALSE(t->aBaslangic->isHidden());
    // Untouched, the range covers the firm's whole year. Moving only its start to 1 May keeps the
    // June voucher inside and puts the February one outside.
    EXPECT_EQ(t->aBaslangic->Date(), QDate(2024, 1, 1));
    EXPECT_EQ(t->aBitis->Date(), QDate(2024, 12, 31));
    t->aBaslangic->setDate(QDate(2024, 5, 1));

    // Equality with the question alone also shows that nothing more is said after a No.
    EXPECT_EQ(uygula(*t, "100 01", "100 02", dgHayir),
              u"100 01 hesabının kayıtları 100 02 hesabına aktarılacak. Onaylıyor musunuz ?"_s);
    EXPECT_EQ(muhSatirlari(), (QStringList{u"02-01 100 01"_s, u"06-01 100 01"_s}));
    // Only the end is compared, as the returned text can hold the question in front of the
    // refusal.
    EXPECT_TRUE(uygula(*t, "100 01", "100", dgEvet)
                    .endsWith(u"100 hesabı bir ana hesaptır; kayıtlar yalnızca muavin hesaplara aktarılabilir."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(muhSatirlari(), (QStringList{u"02-01 100 01"_s, u"06-01 100 01"_s}));

    uygula(*t, "100 01", "100 02", dgEvet);
    EXPECT_EQ(muhSatirlari(), (QStringList{u"02-01 100 01"_s, u"06-01 100 02"_s}));
    // One of the two lines on 100 01 lies within the range, hence the count of 1.
    EXPECT_EQ(t->lblSonuc->text(), u"İşlem tamamlandı: 1 kayıt değiştirildi."_s);

    auto *n = komut<TMuhasebe_HesapKoduNakli>("actMuhasebe_HesapKoduNakli");
    ASSERT_NE(n, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(n->VelnaForm1->FormBasligi(), u"Hesap Kodu Nakli"_s);
    // The code move has no date range; it renames the account itself, so the fields that the
    // transfer shows are hidden.
    EXPECT_TRUE(n->aBaslangic->isHidden());
    // 100 02 carries the June line only because of the transfer above. Success adds no message, so
    // the question is again the whole text.
    EXPECT_EQ(uygula(*n, "100 02", "100 05", dgEvet),
              u"100 02 hesabı ve alt hesapları 100 05 koduna nakledilecek. Onaylıyor musunuz ?"_s);
    EXPECT_EQ(muhSatirlari(), (QStringList{u"02-01 100 01"_s, u"06-01 100 05"_s}));
    // A rename, not a copy: the old code is gone from the chart and the new one is there exactly
    // once.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='HT1' AND HESAP_KODU='100 02'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU='HT1' AND HESAP_KODU='100 05'"_s), 1);
}

// The operating book's screens over its own chart.
TEST_F(HesapTransferiProgrami, TheOperatingBookScreensMoveAndRenameFromTheirCommands)
{
    FirmaylaBasla(u"HT2"_s, 2024);
    if (HasFatalFailure())
        return;
    auto *t = komut<TIsletme_HesapTransferi>("actIsletme_HesapTransferi");
    ASSERT_NE(t, nullptr) << mesajlar().toStdString();
    // Here the end of the range is narrowed instead of the start: the March record falls inside,
    // the September one stays on G1.
    t->aBitis->setDate(QDate(2024, 6, 30));
    uygula(*t, "G1", "G2", dgEvet);
    EXPECT_EQ(islSatirlari(), (QStringList{u"03-01 G2"_s, u"09-01 G1"_s})) << mesajlar().toStdString();

    auto *n = komut<TIsletme_HesapKoduNakli>("actIsletme_HesapKoduNakli");
    ASSERT_NE(n, nullptr) << mesajlar().toStdString();
    // G2 was a valid target for the transfer, but the code move refuses it because that code is
    // already taken in the chart.
    EXPECT_TRUE(uygula(*n, "G1", "G2", dgEvet).endsWith(u"G2 hesap kodu hesap planında zaten var."_s))
        << mesajlar().toStdString();
    // G9 is free, so the rename goes through and takes along the September record, the only one
    // still on G1.
    uygula(*n, "G1", "G9", dgEvet);
    EXPECT_EQ(islSatirlari(), (QStringList{u"03-01 G2"_s, u"09-01 G9"_s})) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_HESAP_PLANI WHERE FIRMA_KODU='HT2' AND HESAP_KODU='G9'"_s), 1);
}

} // namespace
