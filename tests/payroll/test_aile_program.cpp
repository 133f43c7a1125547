// The family members and the health certificate opened from their commands in the program as main() starts it,
// over a firm with two payroll years and family rows: the member list and its caption, the relation rule, the
// checks before saving, a save taking the counter's next identifier once, the delete in every year; the
// certificate's checks and what its print hands the report. The variables' rules are tested on the engine
// (test_aile_belge_degiskenleri.cpp).

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "payroll/ekran/AileBilgileri.h"
#include "payroll/ekran/SaglikBelgesi.h"
#include "payroll/ekran/Sozlesme.h"
#include "payroll/ekran/ViziteKagidi.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Fixture over one firm, AP1. The payroll rows are written once for the suite and stay, while the
// family rows are emptied before each test. A test may therefore add family members freely, but a
// change to the payroll rows would be seen by the tests after it.
class AileProgram : public TGirisliProgramTesti
{
protected:
    // The base class has to come first, because the inserts need the database it opens. If the
    // login did not complete, nothing is seeded.
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        // Both years are needed because the printed month tables look back over the new year: a
        // print in March 2019 also lists November and December 2018.
        for (int yil : {2018, 2019}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (%1, 'AP1', "
                     "'AP1 Ltd', 1)"_s.arg(yil));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, UNVANI) VALUES (%1, 'AP1', 'çınar', "
                     "'AP1 Ltd.')"_s.arg(yil));
            calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI) VALUES (%1, 'AP1', "
                     "5, 'Ayşe Arslan')"_s.arg(yil));
            for (int ay = 1; ay <= 12; ++ay) {
                // The month is padded to two digits and the SQL quotes are part of the string, so
                // 2019 and 3 give '2019-03-01' with its quotes, ready to stand in an INSERT.
                const QString d = u"'%1-%2-01'"_s.arg(yil).arg(ay, 2, 10, QChar(u'0'));
                // This table and the next one are written per month without a firm code, so each
                // month goes in once for both years, including those in which nobody works.
                calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (%1)"_s.arg(d));
                calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, "
                         "SSK_PRIMINE_ESAS_TAVAN, ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, VERGI_ORAN_1, "
                         "VERGI_TUTAR_2, VERGI_ORAN_2, VERGI_DAMGA_VERGISI, HASTALIK_ISCI, MALULLUK_ISCI, "
                         "ISSIZLIK_ISCI) VALUES (%1, 3000, 22500, 3000, 3000, 20000, 15, 0, 20, 1, 5, 9, 1)"_s.arg(d));
                // These values reappear in the contract test: 30 days a month, 7.5 hours a day and
                // 6 days a week are expected there as '30', '7,5' and '6'.
                calistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, "
                         "SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, HAFTALIK_CALISMA_GUNU_SAY) "
                         "VALUES (%1, 'AP1', %2, '', 30, 7.5, 1, 6)"_s.arg(yil)
                             .arg(d));
                // the person works to February 2019
                if (yil == 2019 && ay > 2)
                    continue;
                // Skipped for March to December 2019, whose period rows were already written
                // above. March can then be the working period while person 5 has no record in it,
                // which the certificate test relies on.
                calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, "
                         "ISE_GIRIS_TARIHI, PERSONEL_TURU, MUHTASAR_UCRET_TURU, KIMLIK_UYRUGU) VALUES "
                         "(%1, 'AP1', 5, %2, '', '2017-03-15', 1, 12, 'TC')"_s.arg(yil)
                             .arg(d));
                // The pay refers to UCRET_ID 1, defined at the end of this method. The amount of
                // 3000 is what the visit paper's wage column is checked against.
                calistir(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, "
                         "UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (%1, 'AP1', %2, 5, 1, 0, "
                         "0, 3000, 0)"_s.arg(yil)
                             .arg(d));
            }
        }
        // a contract of its own in February 2019 only
        calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI) VALUES (2019, 'AP1', 6, "
                 "'Sean O''Neil')"_s);
        // The contract runs from 15 March to 14 September, one day short of six months, and is
        // expected in print as "5 Ay, 29 Gün". Its 22.5 weekly hours differ on purpose from the
        // firm's 6 x 7.5 = 45, so a value taken from the wrong table shows up.
        calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                 "PERSONEL_TURU, MUHTASAR_UCRET_TURU, SOZLESME_TURU, SOZLESME_BASLANGIC_TARIHI, SOZLESME_BITIS_TARIHI, "
                 "SOZLESME_BELIRLENEN_UCRET, SOZLESME_UCRET_TIPI, SOZLESME_DENEME_SURESI, SOZLESME_HAFTA_CAL_SAAT) "
                 "VALUES (2019, 'AP1', 6, '2019-02-01', '', '2019-02-01', 1, 12, 1, '2019-03-15', '2019-09-14', 4500, "
                 "'Aylık Brüt', '1 (Bir) ay', 22.5)"_s);
        calistir(
            u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
            "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'AP1', '2019-02-01', 6, 1, 0, 0, 3000, 0)"_s);
        // Existing pay definitions are cleared first, so that identifier 1 is free and is the
        // single definition the pay rows can meet.
        calistir(u"DELETE FROM PEL_UCRET_TANIMLARI"_s);
        calistir(
            u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, "
            "KESINTI_TUM_UC_GV, KESINTI_TUM_UC_DAMGA, ASIL_UCRET, ODEME_TURU) VALUES (1, 'Ücret', 1, 1, 1, 1, 0)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // Row counts and the fixed identifiers used by the tests (70, 41, 21, 31) depend on an
        // empty table. The counter that hands out new identifiers is not reset here, so tests
        // compare with the counter and not with a fixed number.
        calistir(u"DELETE FROM PEL_PERSONEL_AILE_BIREY"_s);
        // Choosing the firm again also drops the person of the previous test. The application menu
        // may be open afterwards and is closed before the test gives its first command.
        m().FirmaSec(u"AP1"_s, 2019);
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }

    // Selects a person the way the forms see it: the shared Firma fields are filled first and the
    // change is announced last, because open forms refresh from those fields during the
    // announcement. A null exit date means the person has not left. The person need not exist in
    // the database.
    static void kisiSec(qint32 id, const QString &ad, const QDate &cikis = QDate())
    {
        Firma.PersonelID = id;
        Firma.PersonelAdi = ad;
        Firma.PersonelCinsiyeti = u'K';
        Firma.PersonelCikis = cikis;
        GlobalVelnaProje->PersonelDegisti();
    }

    // Writes a member of person 5 straight into the table, past the form and its counter. The name
    // is placed between SQL quotes as it is, so an apostrophe in it would have to arrive doubled.
    // An open form shows the row after the next kisiSec.
    static void uyeEkle(int yil, int birey, int yakinlik, const QString &adi, const QString &telefon = QString())
    {
        // The name and the telephone go in with one two-argument arg call, so a percent sign in
        // the name is not taken for the telephone's placeholder. A null telephone becomes an empty
        // string.
        calistir(u"INSERT INTO PEL_PERSONEL_AILE_BIREY (YIL, FIRMA_KODU, BIREY_ID, PERSONEL_ID, YAKINLIK_DERECESI, "
                 "ADI, SOYADI, CINSIYETI, TELEFON) VALUES (%1, 'AP1', %2, 5, %3, '%4', 'Arslan', 0, '%5')"_s.arg(yil)
                     .arg(birey)
                     .arg(yakinlik)
                     .arg(adi, telefon));
    }
};

TEST_F(AileProgram, FamilyMembersAreKeptPerPersonAndDeletedInEveryYear)
{
    // Person 9 has no row in the seeded tables, so the caption can come from the selected name
    // alone. The suffix follows the last letter: Veli ends in a vowel and takes 'NİN, Arslan below
    // ends in a consonant and takes 'IN. The capital of i is the dotted İ.
    kisiSec(9, u"Ali Veli"_s);
    auto *e = ac<TSgkPersonelAileBilgileri>("actPersonel_PersonelAileBilgileri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"PERSONEL AİLE BİLGİLERİ"_s);
    EXPECT_EQ(e->dxLayoutItem1->text(), u"ALİ VELİ'NİN YAKINLARI"_s);
    // a firm change leaves -1: no person
    kisiSec(-1, QString());
    EXPECT_EQ(e->dxLayoutItem1->text(), u"AİLE FERTLERİ"_s);
    // no person: saving is vetoed silently
    e->aAdi->setText(u"Can"_s);
    e->VelnaForm1->Kayit();
    EXPECT_TRUE(program->mesajlar.isEmpty());
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY"_s), 0);

    // Inserted before the person is selected, because the selection is what reloads the list.
    // Identifier 70 then stays as a bystander whose row must survive the later save and delete.
    uyeEkle(2019, 70, 7, u"Yedi"_s);
    kisiSec(5, u"Ayşe Arslan"_s);
    EXPECT_EQ(e->dxLayoutItem1->text(), u"AYŞE ARSLAN'IN YAKINLARI"_s);
    ASSERT_EQ(e->mdListe->rowCount(), 1);
    // a relation outside the four shows an empty cell
    EXPECT_EQ(e->mdListe->item(0, TSgkPersonelAileBilgileri::sYakinlik)->text(), QString());
    // Loading the list chooses no member: -1 means that the next save would create a new one.
    EXPECT_EQ(e->BireyID, -1);

    // the relation sets the sex of parents only
    e->aYakinligi->setCurrentIndex(1);
    EXPECT_EQ(e->aCinsiyeti->currentText(), u"Erkek"_s);
    e->aYakinligi->setCurrentIndex(2);
    EXPECT_EQ(e->aCinsiyeti->currentText(), u"Erkek"_s);

    // the checks, the relation first
    e->aYakinligi->setCurrentIndex(-1);
    e->aAdi->clear();
    e->VelnaForm1->Kayit();
    e->aYakinligi->setCurrentIndex(2);
    e->aSoyadi->setText(u"  "_s);
    e->VelnaForm1->Kayit();
    EXPECT_EQ(program->mesajlar, (QStringList{u"Lütfen aile bireyinin yakınlıkderecesini seçin."_s,
                                              u"Lütfen aile bireyinin ismini yazın."_s}));
    // Row 70 is left out because it was inserted directly. The count of zero shows that neither
    // refused save wrote anything.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY WHERE BIREY_ID<>70"_s), 0);

    // two saves of a new member write one member with the counter's next identifier
    e->aAdi->setText(u"Mehmet"_s);
    e->aSoyadi->setText(u"Arslan"_s);
    e->aTelefon->setText(u"05321234567"_s);
    e->VelnaForm1->Kayit();
    // The first save stores the new identifier in the form. The second save finds it there and
    // updates the row instead of taking another number.
    const int birey = e->BireyID;
    EXPECT_GT(birey, 0);
    // The counter row stands under year 0, apart from the payroll years, so a member can keep one
    // identifier across years. It holds the last number handed out, which equals the new member's.
    EXPECT_EQ(sayi(u"SELECT PERSONEL_A_BIREY_ID FROM GNL_NUMARALAR WHERE FIRMA_KODU='AP1' AND YIL=0"_s), birey);
    e->aAdi->setText(u"Mehmet Ali"_s);
    e->VelnaForm1->Kayit();
    EXPECT_EQ(e->BireyID, birey);
    const auto uye = satirlar(
        u"SELECT ADI, YAKINLIK_DERECESI, CAST(PERSONEL_ID AS INTEGER), YIL, TELEFON FROM PEL_PERSONEL_AILE_BIREY "
        "WHERE BIREY_ID=%1"_s.arg(birey));
    // One row after two saves. Its name is the second one typed, so the repeat was an update; the
    // name is trimmed so that padding from the column does not decide the comparison.
    ASSERT_EQ(uye.size(), 1);
    EXPECT_EQ(uye[0][0].toString().trimmed(), u"Mehmet Ali"_s);
    EXPECT_EQ(uye[0][1].toInt(), 2);
    EXPECT_EQ(uye[0][2].toInt(), 5);
    EXPECT_EQ(uye[0][3].toInt(), 2019);
    // Row 70 and the new member: the second save did not add a line to the list either.
    EXPECT_EQ(e->mdListe->rowCount(), 2);

    // shown again from the list after Yeni
    e->VelnaForm1->Yeni();
    EXPECT_EQ(e->BireyID, -1);
    e->BireyiGoster(birey);
    EXPECT_EQ(e->aAdi->text(), u"Mehmet Ali"_s);
    EXPECT_EQ(e->aYakinligi->currentText(), u"Eş"_s);

    // the member's row of the year before goes too; the question is asked with its name
    uyeEkle(2018, birey, 2, u"Mehmet"_s);
    program->mesajlar.clear();
    // Answers each question with yes. The question itself is still collected in mesajlar, where it
    // must be the single entry: a failed delete would add a second one.
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    e->VelnaForm1->Sil();
    EXPECT_EQ(program->mesajlar, QStringList{u"\"Mehmet Ali Arslan\" silinecektir emin misiniz ?"_s});
    // The condition has no year, so a row left in either 2018 or 2019 would be counted. The one
    // line still in the list is member 70.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY WHERE BIREY_ID=%1"_s.arg(birey)), 0);
    EXPECT_EQ(e->mdListe->rowCount(), 1);
    e->VelnaForm1->Kapat();
}

// A trigger makes the database refuse the delete. The form must then report the error and show the
// row that is still stored.
TEST_F(AileProgram, AFailingDeleteIsReportedAndTheListReloaded)
{
    uyeEkle(2019, 41, 3, u"Kalan"_s);
    kisiSec(5, u"Ayşe Arslan"_s);
    auto *e = ac<TSgkPersonelAileBilgileri>("actPersonel_PersonelAileBilgileri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->BireyiGoster(41);
    // The exception has to exist before the trigger that names it, and for the same reason the
    // clean-up drops the trigger first.
    calistir(u"CREATE EXCEPTION E_TEST_AILE 'silinemez'"_s);
    calistir(u"CREATE TRIGGER T_TEST_AILE FOR PEL_PERSONEL_AILE_BIREY BEFORE DELETE AS BEGIN EXCEPTION E_TEST_AILE; "
             "END"_s);
    // The guard also runs when an ASSERT leaves the test early. Without it the trigger would stay
    // and block the DELETE in the SetUp of the following tests.
    const auto kaldir = qScopeGuard([] {
        calistir(u"DROP TRIGGER T_TEST_AILE"_s);
        calistir(u"DROP EXCEPTION E_TEST_AILE"_s);
    });
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    e->VelnaForm1->Sil();
    // The question comes first and the error second. Just the beginning of the error is compared,
    // as the text after it is supplied by the failure.
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[1].startsWith(u"Aile bireyi silinemedi: "_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_AILE_BIREY WHERE BIREY_ID=41"_s), 1);
    EXPECT_EQ(e->mdListe->rowCount(), 1);
    e->VelnaForm1->Kapat();
}

TEST_F(AileProgram, TheHealthCertificatePrintsTheMemberAndThePremiumDays)
{
    uyeEkle(2019, 21, 3, u"Deniz"_s, u"02121234567"_s);
    // The working period is set to March, where person 5 has no record, and the exit date is 10
    // March. Together they lead to the print without personal data below.
    ASSERT_TRUE(m().CalismaDonemiSec(false, 3));
    Firma.Donem1 = QDate(2019, 3, 1);
    kisiSec(5, u"Ayşe Arslan"_s, QDate(2019, 3, 10));
    auto *e = ac<TSgkSaglikBelgesi>("actPersonel_SaglikBelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"SAĞLIK BELGESİ"_s);
    ASSERT_EQ(e->mdListe->rowCount(), 1);
    // Unlike the family form, this one shows the first member as soon as the list is loaded, so
    // the print below needs no selection.
    EXPECT_EQ(e->lySaglikBelgesi->title(), u"Deniz Arslan SAĞLIK BELGESİ"_s);
    // the document date starts at the exit date: not ended yet
    EXPECT_EQ(e->aBelgeTarihi->Date(), QDate(2019, 3, 10));
    EXPECT_EQ(e->aPrimOdemeHali->currentText(), u"Sona Ermedi"_s);
    // On the exit day, 10 March, the payment state is still "Sona Ermedi"; on 20 March it has
    // ended, with the exit date as its end. The rule is called explicitly after the date is set
    // from code.
    e->aBelgeTarihi->setDate(QDate(2019, 3, 20));
    e->PrimOdemeHaliniAyarla();
    EXPECT_EQ(e->aPrimOdemeHali->currentText(), u"Sona Erdi"_s);
    EXPECT_EQ(e->aSoneErdigiTarih->Date(), QDate(2019, 3, 10));

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    // the person left in March: the working period does not have it
    EXPECT_EQ(program->mesajlar, QStringList{u"Personel ait bilgi bulunamadı. Lütfen çalışma dönemi olarak "
                                             "personelin çıkış tarihini seçiniz."_s});
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    // Report variables hold quoted expressions, so an empty text reads as two apostrophes and not
    // as an empty string.
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_AdiSoyadi"_s), u"''"_s);
    // Six months after the exit on 10 March 2019. Counted from the document date of 20 March it
    // would have been 20 September.
    EXPECT_EQ(r->DegiskenDegeri(u"GecerlilikTarihi"_s), u"'10/09/2019'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"PrimOdemeHali"_s), u"'Sona Erdi'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_AdiSoyadi"_s), u"'Deniz Arslan'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_Yakinlik_Cocuk"_s), u"'X'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_EvTelefonu"_s), u"'02121234567'"_s);
    // January and February 2019, then December and November of the year before
    Rapor::TRaporVeriSeti *ds = r->DataSetBul(u"tbSaglik"_s);
    ASSERT_NE(ds, nullptr);
    // The table has twelve rows however many months are filled. With March as the working period
    // four carry data, oldest first, and the loop stops at the first row without a year.
    ASSERT_EQ(ds->RecordCount(), 12);
    QStringList aylar;
    for (ds->First(); !ds->Eof() && !ds->Deger(u"Yil"_s).isNull(); ds->Next())
        aylar << u"%1/%2"_s.arg(ds->Deger(u"Yil"_s).toInt()).arg(ds->Deger(u"Ay"_s).toInt());
    EXPECT_EQ(aylar, (QStringList{u"2018/11"_s, u"2018/12"_s, u"2019/1"_s, u"2019/2"_s}));

    // in February the person is there
    program->mesajlar.clear();
    // One month back the person has a record, so the same command now prints the personal data
    // without a message. The report is fetched again because r was taken before this print.
    Firma.Donem1 = QDate(2019, 2, 1);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"Personel_AdiSoyadi"_s), u"'Ayşe Arslan'"_s);
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"Personel_Uyrugu_TC"_s), u"'X'"_s);

    // no member chosen, then no person
    program->mesajlar.clear();
    // The rows are deleted first and the person is selected again to reload the list, which leaves
    // a person without a member. Identifier 0 afterwards stands for no person, and that message
    // asks for both.
    calistir(u"DELETE FROM PEL_PERSONEL_AILE_BIREY"_s);
    kisiSec(5, u"Ayşe Arslan"_s);
    e->Yazdir();
    kisiSec(0, QString());
    e->Yazdir();
    EXPECT_EQ(program->mesajlar, (QStringList{u"Sağlık Belgesi için lütfen Aile bireyi seçiniz."_s,
                                              u"Sağlık Belgesi için lütfen personel ve Aile bireyi seçiniz."_s}));
    e->VelnaForm1->Kapat();
}

TEST_F(AileProgram, TheVisitPapersOfTheEmployeeAndOfAMember)
{
    Firma.Donem1 = QDate(2019, 2, 1);
    kisiSec(0, QString());
    // no person: the employee's paper is not printed
    auto *e = ac<TSgkViziteKagidi>("actPersonel_PersonelIcinViziteKagidi");
    EXPECT_EQ(e, nullptr);
    kisiSec(5, u"Ayşe Arslan"_s, QDate(2019, 3, 10));
    e = ac<TSgkViziteKagidi>("actPersonel_PersonelIcinViziteKagidi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"VİZİTE KAĞIDI (Personel)"_s);
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    // A marker value in the live report. It is still there after the refused print, which shows
    // that the person is checked before any variable is written.
    Rapor::AktifRaporAl()->Degisken(u"BelgeTarihi"_s, u"önceki"_s);
    kisiSec(0, QString());
    e->Yazdir();
    EXPECT_EQ(program->mesajlar, QStringList{u"Vizite Kağıdı için lütfen personel seçiniz."_s});
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"BelgeTarihi"_s), u"'önceki'"_s);

    // every editor empty: today, now, and they stay
    program->mesajlar.clear();
    kisiSec(5, u"Ayşe Arslan"_s, QDate(2019, 3, 10));
    // The first print fills the empty editors with the current date and time. The second one below
    // must find them filled and keep them, so the hour is remembered for comparison; its five
    // characters are hours, colon and minutes.
    e->VelnaForm1->Yazdir();
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(e->aBelgeTarihi->Date(), QDate::currentDate());
    EXPECT_EQ(e->aAyrildigiTarih->Date(), QDate::currentDate());
    const QString saat = e->aAyrildigiSaat->text();
    EXPECT_EQ(saat.size(), 5);
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    EXPECT_EQ(r->DegiskenDegeri(u"AyrildigiSaat"_s), QString(u'\'' + saat + u'\''));
    // The document date is today, which lies after the exit on 10 March 2019, so the premiums
    // count as ended.
    EXPECT_EQ(r->DegiskenDegeri(u"PrimOdemeHali"_s), u"'Sona Erdi'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_AdiSoyadi"_s), u"'Ayşe Arslan'"_s);
    EXPECT_FALSE(r->Hazir().Bos());
    Rapor::TRaporVeriSeti *ds = r->DataSetBul(u"tbVizite"_s);
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->RecordCount(), 12);
    ds->First();
    // Person 5 has no record after February 2019, so a December row with a wage of 3000 can come
    // only from 2018.
    EXPECT_EQ(ds->Deger(u"Ay"_s).toInt(), 12);
    EXPECT_EQ(ds->Deger(u"Ucret"_s).value<Currency>().OndalikMetni(2), u"3000.00"_s);
    e->VelnaForm1->Yazdir();
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    EXPECT_EQ(e->aAyrildigiSaat->text(), saat);

    // the exit day itself has not ended the premiums; the day after has
    e->aBelgeTarihi->setDate(QDate(2019, 3, 10));
    e->PrimOdemeHaliniAyarla();
    EXPECT_EQ(e->aPrimOdemeHali->currentText(), u"Sona Ermedi"_s);
    e->aBelgeTarihi->setDate(QDate(2019, 3, 11));
    e->PrimOdemeHaliniAyarla();
    EXPECT_EQ(e->aPrimOdemeHali->currentText(), u"Sona Erdi"_s);
    EXPECT_EQ(e->aSoneErdigiTarih->Date(), QDate(2019, 3, 10));
    e->VelnaForm1->Kapat();

    // the spouse-or-child paper of a mother sets neither mark
    uyeEkle(2019, 31, 0, u"Fatma"_s);
    auto *es = ac<TSgkViziteKagidiEs>("actPersonel_EsCocukIcinViziteKagidi");
    ASSERT_NE(es, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(es->mdListe->rowCount(), 1);
    EXPECT_EQ(es->lyVizeteKagiti->title(), u"Fatma Arslan VİZİTE KAĞIDI (Eş-Çocuk)"_s);
    es->aBelgeTarihi->setDate(QDate(2019, 3, 15));
    es->VelnaForm1->Yazdir();
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    r = Rapor::AktifRaporAl();
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_AdiSoyadi"_s), u"'Fatma Arslan'"_s);
    // The two marks exist and are empty, while the mother's variable is not defined at all.
    // DegiskenVar is used for the latter because it tells an absent variable from an empty one.
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_Yakinlik_Es"_s), u"''"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Birey_Yakinlik_Cocuk"_s), u"''"_s);
    EXPECT_FALSE(r->DegiskenVar(u"Birey_Yakinlik_Anne"_s));
    ds = r->DataSetBul(u"tbVizite"_s);
    ASSERT_NE(ds, nullptr);
    ASSERT_EQ(ds->RecordCount(), 12);
    ds->First();
    EXPECT_EQ(ds->Deger(u"SiraNo"_s).toString(), u"1."_s);
    kisiSec(0, QString());
    program->mesajlar.clear();
    // Called on the form after the person has been dropped, so the check belongs to the print and
    // not just to opening the form.
    es->Yazdir();
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Eş ve Çocuk Vizite Kağıdı için lütfen personel ve Aile bireyi seçiniz."_s});
    es->VelnaForm1->Kapat();
}

TEST_F(AileProgram, TheContractPrintsItsKindsTemplateAsTyped)
{
    Firma.Donem1 = QDate(2019, 2, 1);
    // The name on screen has one apostrophe. It is doubled in the seeding SQL and again in the
    // report value below, since both are quoted texts.
    kisiSec(6, u"Sean O'Neil"_s);
    auto *e = ac<TSgkSozlesme>("actPersonel_IsSozlesmesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"İŞ SÖZLEŞMESİ"_s);
    EXPECT_EQ(e->aAdiSoyadi->text(), u"Sean O'Neil"_s);
    // printing before Hazırla
    e->VelnaForm1->Yazdir();
    EXPECT_EQ(program->mesajlar, QStringList{u"Lütfen önce \"Hazırla\" düğmesine basarak sözleşme bilgilerini "
                                             "ekrana getiriniz."_s});
    // Hazirla reads the stored contract into the editors. Until it has run, printing stops with
    // the message above.
    e->VelnaForm1->Hazirla();
    EXPECT_EQ(e->aSozlesmeTuru->currentText(), u"Belirli Süreli"_s);
    EXPECT_EQ(e->aSozlesmeBaslgangicTarihi->Date(), QDate(2019, 3, 15));
    EXPECT_EQ(e->aDenemeSuresi->currentText(), u"1 (Bir) ay"_s);
    // The stored kind is 1, shown as "Belirli Süreli". Choosing index 3 by hand changes the
    // template file, but the printed values below still belong to the stored contract.
    e->aSozlesmeTuru->setCurrentIndex(3);
    EXPECT_EQ(e->Sablon(), u"Sgk_BelirliKismiSozlesme.fr3"_s);
    program->mesajlar.clear();
    e->VelnaForm1->Yazdir();
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    EXPECT_TRUE(r->FileName().contains(u"Sgk_BelirliKismiSozlesme"_s)) << r->FileName().toStdString();
    EXPECT_FALSE(r->Hazir().Bos());
    // the stored contract, not the kind on the screen, gives the values; the apostrophe is kept
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_AdiSoyadi"_s), u"'Sean O''Neil'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_SozlesmeSuresi"_s), u"'5 Ay, 29 Gün'"_s);
    // The text joins the stored "1 (Bir) ay" with the ending "dır". The wage of 4500 is printed
    // with a decimal comma and no thousands sign.
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_DenemeSuresi"_s), u"'1 (Bir) aydır'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_Ucret"_s), u"'4500,00'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_HaftaGunSayisi"_s), u"'6'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_GunlukCalismaSuresi"_s), u"'7,5'"_s);
    // The contract's own 22.5 hours are printed, not 6 x 7.5 = 45 worked out from the firm's days
    // and hours on the two lines above.
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_HaftalikCalismaSaati"_s), u"'22,5'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Sozlesme_AylikGunSayisi"_s), u"'30'"_s);

    // no period record in March: empty editors, then the missing-data message
    Firma.Donem1 = QDate(2019, 3, 1);
    e->VelnaForm1->Hazirla();
    EXPECT_EQ(e->aSozlesmeTuru->currentIndex(), -1);
    EXPECT_TRUE(e->aSozlesmeBelirlenenUcret->text().isEmpty());
    program->mesajlar.clear();
    e->VelnaForm1->Yazdir();
    EXPECT_EQ(program->mesajlar, QStringList{u"Sözleşme bilgilerinde eksiklik var. Lütfen personel kartından eksik "
                                             "bölümleri doldurunuz."_s});
    e->VelnaForm1->Kapat();
}

} // namespace
