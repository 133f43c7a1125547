// The bank statement import in the program as main() starts it: the screen opens from its command, lists the bank
// templates, and the main window's import command posts a statement as one voucher after asking; a statement with a
// bad row is refused with the row named and posts nothing.
#include "ledger/ekran/BankaAktarimi.h"
#include "tests/ledger/FirmaEkraniTesti.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The suite's rows are written once, while the screen is opened anew in each test. Vouchers posted
// by one test can therefore still be there for the next, so the second test compares against a
// count it takes at its start, and the first one expects to find the firm without vouchers.
class BankaAktarimProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"BA"_s, 2024, u"Banka Ltd"_s, dMuhasebe))
            return;
        // Each main account has one sub-account. The posting rules need the sub-accounts, and 770
        // having 770.01 below it is what makes the second test's rule on 770 refusable.
        for (const char *kod : {"102", "102.01", "120", "120.01", "770", "770.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'BA', "
                     "'%1', 'Hesap %1')"_s.arg(QString::fromLatin1(kod)));
        // The search words are stored in capitals while the statements write "Havale Alfa" and
        // "masrafı", so a match also shows that letter case is ignored. "Kira ödemesi" contains
        // neither word, which the second test relies on.
        for (const auto &[aranan, hesap] : {std::pair{"HAVALE", "120.01"}, std::pair{"MASRAF", "770.01"}})
            calistir(u"INSERT INTO GNL_AKTARIM_TANIMLARI (YIL, FIRMA_KODU, ARANAN_ACIKLAMA, HESAP_KODU) VALUES (2024, "
                     "'BA', '%1', '%2')"_s.arg(QString::fromLatin1(aranan), QString::fromLatin1(hesap)));
        // The four column letters follow the header that ekstre() writes: date, description, money
        // in, money out. Reading starts at row 2 because that header takes row 1.
        calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
                 "ONDALIK_AYRAK, E01D, E02D, E03D, E04D) VALUES ('ZB', %1, 'Ziraat Ekstresi', 2, 2, ',', 'A', 'B', "
                 "'C', 'D')"_s.arg(kBankaEkstresiIslemTuru));
        // a template of another kind is not offered
        calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
                 "ONDALIK_AYRAK, E01D, E02D) VALUES ('CARI', 1, 'Cariler', 2, 2, ',', 'A', 'B')"_s);
    }

    void SetUp() override { FirmaylaBasla(u"BA"_s, 2024); }

    // Belongs to the test object, so each test gets its own directory, removed with its files when
    // the test ends.
    QTemporaryDir dosyalar;

    // Writes a statement under the header row and gives its path. The file is closed, and so
    // flushed, when f goes out of scope, before the caller hands the path to the screen.
    QString ekstre(const char *ad, const QByteArray &satirlar)
    {
        const QString yol = dosyalar.filePath(QString::fromLatin1(ad));
        QFile f(yol);
        // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
        // void.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Tarih;Açıklama;Giren;Çıkan\n" + satirlar);
        return yol;
    }

    // Counts vouchers, not their lines: the list table has one row for a voucher that has several
    // rows in PEL_MUH_FIS.
    static int fisSayisi() { return sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='BA'"_s); }
};

TEST_F(BankaAktarimProgrami, TheCommandsScreenPostsAStatementOfThreeRowsAsOneVoucher)
{
    auto *ekran = komut<TMuhasebe_ExcelBankaAktar>("actMuhasebe_ExcelBankaAktar");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    // One entry although two templates are stored: the one of the other kind is left out.
    ASSERT_EQ(ekran->findChild<QComboBox *>(u"cbSablon"_s)->count(), 1);
    EXPECT_EQ(ekran->findChild<QComboBox *>(u"cbSablon"_s)->itemText(0), u"ZB - Ziraat Ekstresi"_s);

    // Two rows bring money in and the last takes money out, so its amount stands in the fourth
    // field and the third is empty. The dot groups thousands and the comma marks decimals.
    ekran->findChild<QLineEdit *>(u"edDosya"_s)
        ->setText(ekstre("ekstre.csv", "04.03.2024;Havale Alfa;1.000,00;\n"
                                       "11.03.2024;Havale Beta;250,50;\n"
                                       "29.03.2024;Hesap işletim masrafı;;7,25\n"));
    ekran->findChild<QLineEdit *>(u"edBankaHesabi"_s)->setText(u"102.01"_s);
    QString soru;
    // Only the first message is kept, because the result message that follows would otherwise
    // overwrite the question. Every message is answered with yes.
    program->MesajCevabi = [&soru](const QString &m) {
        if (soru.isEmpty())
            soru = m;
        return dgEvet;
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    EXPECT_EQ(soru, u"Banka ekstresi muhasebe fişine aktarılacak. Devam edilsin mi?"_s);
    ASSERT_EQ(fisSayisi(), 1) << mesajlar().toStdString();
    const auto fis = satirlar(u"SELECT FIS_NO, FIS_TOPLAMI FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='BA'"_s);
    EXPECT_EQ(ekran->findChild<QPlainTextEdit *>(u"mmSonuc"_s)->toPlainText(),
              u"3 satır %1 numaralı fişe aktarıldı."_s.arg(fis[0][0].value<Currency>().Ham() / Currency::Olcek));
    // The total is one side of the voucher, not the bank's net change: 1000.00 and 250.50 debited
    // to the bank plus 7.25 debited to the expense account make 1257.75.
    EXPECT_EQ(fis[0][1].value<Currency>(), Currency::Ondalikli(1257.75));
    // Each statement row keeps its own line on the bank account; they are not summed into one.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='BA' AND HESAP_KODU='102.01'"_s), 3);

    // said no to, nothing more is posted
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    EXPECT_EQ(fisSayisi(), 1);

    // a template made meanwhile is listed once the screen is prepared again, the one chosen kept
    calistir(u"INSERT INTO GNL_AKTARIM_SABLONLARI (KODU, ISLEM_TURU, SABLON_ADI, DOSYA_TURU, BASLANGIC_SATIR_NO, "
             "E01D, E02D, E05D) VALUES ('AB', %1, 'Akbank', 0, 2, 'A', 'B', 'C')"_s.arg(kBankaEkstresiIslemTuru));
    // AB sorts before ZB, so the chosen template moves from index 0 to 1. Keeping the index
    // instead of the template would silently switch the choice to AB.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    auto *sablonlar = ekran->findChild<QComboBox *>(u"cbSablon"_s);
    ASSERT_EQ(sablonlar->count(), 2);
    EXPECT_EQ(sablonlar->itemText(0), u"AB - Akbank"_s);
    EXPECT_EQ(sablonlar->currentText(), u"ZB - Ziraat Ekstresi"_s);
}

TEST_F(BankaAktarimProgrami, AStatementWithABadRowIsRefusedWithTheRowNamed)
{
    auto *ekran = komut<TMuhasebe_ExcelBankaAktar>("actMuhasebe_ExcelBankaAktar");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    const int once = fisSayisi();
    ekran->findChild<QLineEdit *>(u"edDosya"_s)
        ->setText(ekstre("bozuk.csv", "04.03.2024;Havale Alfa;1.000,00;\n"
                                      "11.03.2024;Kira ödemesi;;900,00\n"
                                      "29.03.2024;Hesap işletim masrafı;;7,25\n"));
    ekran->findChild<QLineEdit *>(u"edBankaHesabi"_s)->setText(u"102.01"_s);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    // The row number is that of the file with its header: row 1 is the header, row 2 the transfer,
    // row 3 the rent.
    const QString hata = u"3. satır: \"Kira ödemesi\" açıklamasına uyan bir aktarım tanımı yok."_s;
    // Entry 0 is the confirmation question, so the refusal is entry 1. value() gives an empty
    // string when there is no such entry, which fails the check instead of crashing.
    EXPECT_EQ(program->mesajlar.value(1), hata) << mesajlar().toStdString();
    EXPECT_EQ(ekran->findChild<QPlainTextEdit *>(u"mmSonuc"_s)->toPlainText(), hata);
    // The rows before and after the bad one match a rule, yet they are not posted either.
    EXPECT_EQ(fisSayisi(), once);

    // the rule typed into the grid and saved, the same file posts; a rule being typed is saved first
    auto *kurallar = ekran->findChild<QTableWidget *>(u"grKurallar"_s);
    ASSERT_NE(kurallar, nullptr);
    ASSERT_EQ(kurallar->rowCount(), 2);
    ekran->findChild<QPushButton *>(u"btnKuralEkle"_s)->click();
    ASSERT_EQ(kurallar->rowCount(), 3);
    // Column 0 is the searched word, column 2 the description for the voucher line and column 3
    // the account. The dotted İ has to match the small i of "Kira", so case is compared the
    // Turkish way.
    kurallar->item(2, 0)->setText(u"KİRA"_s);
    kurallar->item(2, 2)->setText(u"MART KİRASI"_s);
    kurallar->item(2, 3)->setText(u"770"_s);
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    // The list was cleared just before, so a single entry proves that the unsaved rules stop the
    // import before the question is asked.
    EXPECT_EQ(program->mesajlar, QStringList{u"Aktarım tanımlarındaki değişiklikleri önce kaydedin."_s});
    ekran->findChild<QPushButton *>(u"btnKurallariKaydet"_s)->click();
    // The messages were not cleared after the refused import, so its warning is entry 0 and this
    // one entry 1. The rule in grid row 2 is named as the third.
    EXPECT_EQ(program->mesajlar.value(1),
              u"3. tanım: 770 hesabının alt hesapları var; alt hesabı olan hesaba kayıt yapılamaz."_s);
    kurallar->item(2, 3)->setText(u"770.01"_s);
    ekran->findChild<QPushButton *>(u"btnKurallariKaydet"_s)->click();
    EXPECT_EQ(ekran->findChild<QPlainTextEdit *>(u"mmSonuc"_s)->toPlainText(), u"3 aktarım tanımı kaydedildi."_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    ASSERT_EQ(fisSayisi(), once + 1) << mesajlar().toStdString();
    // The line carries the rule's description, not the statement's "Kira ödemesi", and the 900,00
    // paid out is a debit on the expense account.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS WHERE FIRMA_KODU='BA' AND HESAP_KODU='770.01' AND "
                   "ACIKLAMA='MART KİRASI' AND BORC=900"_s),
              1);

    // no file chosen: said before anything is asked
    program->mesajlar.clear();
    ekran->findChild<QLineEdit *>(u"edDosya"_s)->clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_IceAktar"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Aktarılacak dosyayı seçin."_s});
}

} // namespace
