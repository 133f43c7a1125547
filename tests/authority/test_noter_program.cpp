// The identity query inside the program as main() starts it: the forms' tools facade reaches the notaries' union
// through the hook bound at start-up, with the office's sealed shared credentials.
#include "authority/ENoter.h"
#include "authority/NoterDefterTasdigi.h"
#include "authority/NoterlikTanimlari.h"
#include "common/Servisler.h"
#include "database/Firma.h"
#include "firms/FirmaBilgileri.h"
#include "firms/firma/Araclar.h"
#include "firms/firma/TCKimlikBilgisi.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/NoterStandi.h"
#include "tests/support/NoterTestSunucusu.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NoterProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Noter.Baslat());
        NoterStandiniBagla(Noter);
    }
    void TearDown() override
    {
        // Unbound first, while both the program and the server member still exist; the member
        // itself goes only with the fixture object, after TearDown.
        NoterStandiniBirak();
        TGirisliProgramTesti::TearDown();
    }
    TNoterTestSunucusu Noter;
};

TEST_F(NoterProgrami, TheFormsIdentityQueryFillsTheRecordFromTheRegister)
{
    TTCKimlikBilgisi b;
    // The length of the number picks the query: these ten digits are answered as a company, the
    // eleven digits further down as a person.
    KimlikNoSorgula(u"1234567890"_s, true, b);
    ASSERT_TRUE(b.Basarili) << mesajlar().toStdString();
    EXPECT_EQ(b.Unvani, u"ÖRNEK TİCARET LTD. ŞTİ."_s);
    EXPECT_EQ(b.AdiSoyadiUnvani, u"ÖRNEK TİCARET LTD. ŞTİ."_s);
    EXPECT_EQ(b.VergiDairesiAdi, u"KADIKÖY"_s);
    EXPECT_EQ(b.IsAdresi.Il, u"İSTANBUL"_s);
    EXPECT_EQ(b.IsAdresi.IlKodu, 34);
    EXPECT_EQ(b.IsAdresi.Ulke, 52);
    EXPECT_EQ(b.SirketTuru, stLTD);
    ASSERT_EQ(b.MeslekListesi.size(), 1);
    EXPECT_EQ(b.MeslekListesi[0].MeslekAdi, u"TOPTAN TİCARET"_s);
    // value(0) yields an empty request when none was recorded, so a missing call fails the
    // comparison instead of reading past the list. The XPath goes by local name and so does not
    // depend on the envelope's prefixes.
    EXPECT_EQ(ZarfXPath(Noter.Istekler(Noter.KimlikIsimAlani + u"DisKullaniciKimlikDogrula2"_s).value(0).Govde,
                        u"//*[local-name()='Sifre']"_s),
              QStringList{u"program-sifre"_s});

    // The same record is passed again on purpose: the person's answer has to replace the company
    // title left in it. The expected name joins the business name and the person's own name with "
    // - ".
    KimlikNoSorgula(u"12345678901"_s, true, b);
    EXPECT_EQ(b.AdiSoyadiUnvani, u"YILMAZ MÜHENDİSLİK - AYŞE YILMAZ"_s);
    EXPECT_EQ(Noter.Istekler(Noter.GibIsimAlani + u"GercekSahisMukellefMerkezBilgiSorgu"_s).size(), 1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(NoterProgrami, TheCertificationListIsEditedStoredAndSentFromItsCommand)
{
    // Two firms with one tax number give the grid two rows, NA before NB. The single arg() fills
    // both %1 places, so the list name becomes "Noter NA".
    for (const char *kod : {"NA", "NB"}) {
        calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '%1'"_s.arg(QLatin1String(kod)));
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, '%1', "
                 u"'Noter %1', 1)"_s.arg(QLatin1String(kod)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, SIRKET, VERGI_KIMLIK_NO) VALUES ('%1', 2025, 1, "
                 u"'1234567890')"_s.arg(QLatin1String(kod)));
    }
    // Without stored rows the grid starts blank, and the later count of 2 can come only from this
    // save.
    calistir(u"DELETE FROM PEL_ENOTER_TASDIK_LISTESI"_s);
    m().FirmaSec(u"NA"_s, 2025);
    QAction *a = aksiyon("actBuro_ElektronikDefterTasdigi");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    m().AksiyonTetiklendi(a);
    // The cast gives null both when no form opened and when a different one did; the assertion
    // then prints the program's messages, which usually tell why.
    auto *ekran = qobject_cast<TNoterDefterTasdigi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    auto *g = ekran->findChild<QTableWidget *>(u"grListe"_s);
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(0, TNoterDefterTasdigi::sUnvan)->text(), u"Noter NA"_s);
    EXPECT_EQ(g->item(1, TNoterDefterTasdigi::sSira)->text(), u"2."_s);
    // DefterSutunu takes the book and then the field within it. Here field 0 is the page count,
    // field 1 the first page number and field 2 the page side, for book 0 (YEVMIYE) and book 1
    // (KEBIR).
    g->item(0, TNoterDefterTasdigi::DefterSutunu(0, 0))->setText(u"100"_s);
    g->item(0, TNoterDefterTasdigi::DefterSutunu(0, 1))->setText(u"101"_s);
    g->item(1, TNoterDefterTasdigi::DefterSutunu(1, 2))->setText(u"bozuk"_s);

    // Saving writes a row for NB too, although it has no pages; only sending skips such a firm.
    // The unknown side text "bozuk" is stored as 0 and does not block the save.
    ekran->findChild<QPushButton *>(u"btnKayit"_s)->click();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ENOTER_TASDIK_LISTESI WHERE YIL = 2025"_s), 2)
        << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT YEVMIYE_BASLANGIC FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'NA'"_s), 101);
    EXPECT_EQ(sayi(u"SELECT KEBIR_SAYFATIPI FROM PEL_ENOTER_TASDIK_LISTESI WHERE FIRMA_KODU = 'NB'"_s), 0);

    // Only NA has pages, so one set goes out. Its last page is the first plus the count less one:
    // 101 + 100 - 1 = 200, hence "Yevmiye (101-200)".
    ekran->findChild<QPushButton *>(u"btnGonder"_s)->click();
    EXPECT_EQ(g->item(0, TNoterDefterTasdigi::sListeNo)->text(), u"9001"_s) << mesajlar().toStdString();
    EXPECT_TRUE(g->item(1, TNoterDefterTasdigi::sListeNo)->text().isEmpty()) << "no pages, not sent";
    EXPECT_FALSE(g->isColumnHidden(TNoterDefterTasdigi::sListeNo));
    EXPECT_EQ(ZarfXPath(Noter.Istekler(Noter.DefterIsimAlani + u"DefterTakimBildir"_s).value(0).Govde,
                        u"//*[local-name()='DefterMesruatAdi']"_s),
              QStringList{u"Yevmiye (101-200)"_s});
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // a refusal: its message, the list deleted
    Noter.TakimCevaplari.insert(Noter.TakimSayisi + 1, {502, u"Red"_s});
    // Replies are keyed by the running number of the set request. One set was sent before, so the
    // refusal sits under 2 and meets this second press. NA is sent again although its row already
    // shows a list number.
    ekran->findChild<QPushButton *>(u"btnGonder"_s)->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"502: Red"_s});
    EXPECT_EQ(Noter.Istekler(Noter.DefterIsimAlani + u"DefterListeSil"_s).size(), 1);
    // The cursor is put on the row that was refused, so the user sees which firm the message is
    // about.
    EXPECT_EQ(g->currentRow(), 0);
    ekran->close();
}

TEST_F(NoterProgrami, NotaryOfficesAreSavedFromTheirCommandAndABlankNameIsRefused)
{
    // An empty table makes the first saved office number 1, which the checks below rely on.
    calistir(u"DELETE FROM GNL_NOTERLER"_s);
    QAction *a = aksiyon("actBuro_CalisilanNoterler");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    m().AksiyonTetiklendi(a);
    auto *ekran = qobject_cast<TNoterlikTanimlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    auto *ad = ekran->findChild<QLineEdit *>(u"aNoterlikAdi"_s);
    auto *adSoyad = ekran->findChild<QLineEdit *>(u"aAdiSoyadi"_s);
    auto *kayit = ekran->findChild<QPushButton *>(u"btnKayit"_s);
    // A name of blanks only has to count as empty, while the other field is filled so that the
    // message can concern only the name.
    ad->setText(u"   "_s);
    adSoyad->setText(u"Ali Veli"_s);
    kayit->click();
    EXPECT_EQ(program->mesajlar, QStringList{u"\"Noterlik Adı\" alanını boş bıraktınız. Lütfen bu bölümü doldurun."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_NOTERLER"_s), 0);

    // The refusal's message would otherwise stay in the list and fail the isEmpty() check after
    // the good save.
    program->mesajlar.clear();
    ad->setText(u"Kadıköy Noterliği"_s);
    kayit->click();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM GNL_NOTERLER WHERE KAYIT_NO = 1"_s), 1);
    // The label shows the number formatted with two decimals and a decimal comma, while the table
    // holds a plain 1.
    EXPECT_EQ(ekran->findChild<QLabel *>(u"aKayitNo"_s)->text(), u"1,00"_s);
    auto *g = ekran->findChild<QTableWidget *>(u"grNoterler"_s);
    ASSERT_EQ(g->rowCount(), 1);
    EXPECT_EQ(g->item(0, 0)->text(), u"Kadıköy Noterliği"_s);
    ekran->close();
}

TEST_F(NoterProgrami, TheFirmFormsIdentityQueryFillsItsEditorsAndAnEmptyNumberAsksNothing)
{
    calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'NQ'"_s);
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2025, 'NQ', "
             u"'Sorgu Firması', 1)"_s);
    m().FirmaSec(u"NQ"_s, 2025);
    // Messages from choosing the firm are dropped, so the later checks see only what the form and
    // its query report.
    program->mesajlar.clear();
    QAction *a = aksiyon("actBuro_FirmaBilgileri");
    ASSERT_NE(a, nullptr);
    m().AksiyonTetiklendi(a);
    auto *ekran = qobject_cast<TBuro_FirmaBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    // Editors are looked up by column name. The cast yields null for a field whose editor is not a
    // line edit, so use this only for plain text fields.
    const auto editor = [ekran](const char *alan) {
        return qobject_cast<QLineEdit *>(ekran->Editor(QString::fromLatin1(alan)));
    };
    QAction *sorgula = ekran->findChild<QAction *>(u"actKimlikNoSorgula"_s);
    ASSERT_NE(sorgula, nullptr);

    // The count is taken before the trigger and compared after it, so the check holds whatever was
    // asked earlier.
    const qsizetype once = Noter.Istekler(Noter.GibIsimAlani + u"TuzelSahisMukellefMerkezBilgiSorgu"_s).size();
    // Blanks in one number and nothing in the other both count as no number. The old title is
    // typed in to show that the form is left untouched as well.
    editor("VERGI_KIMLIK_NO")->setText(u"  "_s);
    editor("KIMLIK_TC_KIMLIK_NO")->setText(QString());
    editor("UNVANI")->setText(u"Eski Unvan"_s);
    sorgula->trigger();
    EXPECT_EQ(Noter.Istekler(Noter.GibIsimAlani + u"TuzelSahisMukellefMerkezBilgiSorgu"_s).size(), once);
    EXPECT_EQ(editor("UNVANI")->text(), u"Eski Unvan"_s);

    // With a tax number present the company query runs and its answer overwrites the old title.
    editor("VERGI_KIMLIK_NO")->setText(u"1234567890"_s);
    sorgula->trigger();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(editor("UNVANI")->text(), u"ÖRNEK TİCARET LTD. ŞTİ."_s);
    EXPECT_EQ(editor("VERGI_DAIRESI")->text(), u"KADIKÖY"_s);
    EXPECT_EQ(editor("IS_IL")->text(), u"İSTANBUL"_s);
    EXPECT_EQ(editor("IS_DAIRE_NO")->text(), u"3"_s);

    // without a tax number the identity number is asked, through the person query
    editor("VERGI_KIMLIK_NO")->clear();
    editor("KIMLIK_TC_KIMLIK_NO")->setText(u"12345678901"_s);
    // The company answer left 3 here. Typing 7 tells a kept entry apart from that leftover.
    editor("IS_DAIRE_NO")->setText(u"7"_s);
    sorgula->trigger();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(editor("ADI")->text(), u"AYŞE"_s);
    EXPECT_EQ(editor("IS_IL")->text(), u"ANKARA"_s);
    EXPECT_EQ(editor("IS_DAIRE_NO")->text(), u"7"_s) << "an answer without a flat number keeps the typed one";
    ekran->close();
}

} // namespace
