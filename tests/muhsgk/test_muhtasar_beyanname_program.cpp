// The withholding return worksheet in the program as main() starts it: it opens from its command, refuses to
// prepare without a period, prepares a quarter's boxes, payments and workplaces from the withholding records and a
// payroll of fixtures, and saves the quarter's annex under its first month with the declaration registered, no
// declaration without a valid-declarations list; its header boxes, the workplace-code pick list, the subcontractor
// code and its print.
#include "beyanlar/muhsgk/MuhtasarBeyannamesiEkrani.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/BeyanTurleri.h"
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "declarations/BeyanKiti.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/support/GirisliProgram.h"
#include "ui_MuhtasarBeyanname.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Tests of the worksheet share one logged-in program, one temporary data folder and one firm, MB1
// of 2024, all built once for the suite. Withholding records stay in place from test to test,
// while saved annexes and declarations are wiped before each one. A test gets its form from ac(),
// prepares and saves through VelnaForm1, then reads the grids, the collected messages or the
// tables. Whatever a test changes in the firm record, the folder or the table definitions must be
// put back, since the next test sees it.
class MuhtasarBeyannameProgrami : public TGirisliProgramTesti
{
protected:
    // Owned by the suite: created in veriKlasoruKur() and deleted in TearDownTestSuite().
    // listeYolu() dereferences it, so it can be called only between the two.
    static inline QTemporaryDir *veri = nullptr;
    static inline QString eskiVeri;

    // The shipped data seen through links, its declarations folder holding a valid-declarations list.
    static void veriKlasoruKur()
    {
        veri = new QTemporaryDir;
        // The path has to be read before ProgramVeriKlasoruAta() replaces it, both as the source
        // of the links and for putting it back at the end.
        eskiVeri = ProgramVeriKlasoru();
        const QDir gercek(eskiVeri);
        QDir yeni(veri->path());
        // The ebyn folder is skipped here because it has to be a real directory. Were it a link
        // like the rest, adding or removing the list would change the shipped folder itself.
        for (const QString &ad : gercek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (ad != u"ebyn"_s)
                QFile::link(gercek.filePath(ad), yeni.filePath(ad));
        yeni.mkdir(u"ebyn"_s);
        const QDir ebyn(gercek.filePath(u"ebyn"_s));
        for (const QString &ad : ebyn.entryList(QDir::Files))
            QFile::link(ebyn.filePath(ad), yeni.filePath(u"ebyn/"_s + ad));
        QFile::link(QStringLiteral(PELORIN_TEST_VERI "/gecerliBeyannameler.xml"), listeYolu());
        // Switched last, when every link is already in place.
        ProgramVeriKlasoruAta(veri->path());
    }
    static QString listeYolu() { return QDir(veri->path()).filePath(u"ebyn/gecerliBeyannameler.xml"_s); }

    // The old path is restored before the temporary folder goes, so the program is never left
    // pointing at a deleted directory.
    static void TearDownTestSuite()
    {
        ProgramVeriKlasoruAta(eskiVeri);
        delete veri;
        veri = nullptr;
        TGirisliProgramTesti::TearDownTestSuite();
    }
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // Runs before the login check, so that TearDownTestSuite() has a saved path to restore
        // even when the login failed.
        veriKlasoruKur();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2024, 'MB1', 'Beyan Ticaret', 1)"_s);
        // Several values here come back in another form in the checks: phone 02125551234 as "212
        // 5551234", registry number 4.1234.01 as "4123401", and the empty SSK_SIC_ARACI as "000"
        // after preparing.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, IS_TELEFONU1, MUHTASAR_BEYANNAME, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, ADRES_NO, "
                 "KIRA_VAR, SSK_SIC_IL, SSK_SIC_ILCE, SSK_SIC_ARACI) VALUES (2024, 'MB1', 'Beyan Ticaret', 'Beyan', "
                 "'Ticaret', 34250, '1234567890', '02125551234', 0, '0001', '4.1234.01', '1111111111', 0, '034', "
                 "'12', '')"_s);
        // The tax number matches STOPAJ_SAHIBI_KODU of the box 22 records below; the print is
        // expected to show this address beside it in the payment list.
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI, IS_TAM_ADRES) VALUES "
                 "(2024, 'MB1', '22222222222', 'Ayşe', 'Kaya', 'GAZİ CD. NO:2 İZMİR')"_s);
        // Two records fall in the first quarter: 3000 + 1000 = 4000 gross and 300 + 200 = 500 tax.
        // The April one must stay out; counted by mistake, it would raise the totals to 9000 and
        // 1500.
        for (const char *r : {"'2024-01-31', 12, 3000, 300, '', 'MERKEZ', 2", "'2024-02-15', 22, 1000, 200, "
                                                                              "'22222222222', 'MERKEZ', 0",
                              "'2024-04-01', 22, 5000, 1000, '22222222222', 'MERKEZ', 0"})
            calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, STOPAJ_SAHIBI_KODU, "
                     "SUBE_KODU, CALISAN_ISCI_SAYISI) VALUES (2024, 'MB1', %1)"_s.arg(QString::fromLatin1(r)));
        calistir(u"UPDATE PEL_MUHTASAR SET GV_MATRAHI=BRUT WHERE ALAN_NO=12"_s);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // A fatal failure in the base SetUp() returns only from that function, so it has to be
        // checked here before the database is used.
        if (HasFatalFailure())
            return;
        // Choosing a period loads its saved annex, so rows left by an earlier test would fill the
        // grids before anything is prepared.
        calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        calistir(u"DELETE FROM PEL_MUHTASAR_EK_ISYERI"_s);
        calistir(u"DELETE FROM PEL_MUHTASAR_EK_CALISAN"_s);
        // Selecting the firm again for each test also resets the copy in memory, where preparing
        // writes the "000" subcontractor code.
        m().FirmaSec(u"MB1"_s, 2024);
        // One employee in January and one in February, the second a woman. March has no payroll,
        // which is why the employee grid is expected to hold two rows and not three.
        for (int ay : {1, 2}) {
            TBordroCalisani c;
            c.Kadin = ay == 2;
            c.Pusula.ToplamUcret = Currency::Tamsayi(1500);
            c.Pusula.GelirVergisi = Currency::Tamsayi(150);
            c.Pusula.IsverenPrimi = Currency::Tamsayi(300);
            bordro.Ekle(QDate(2024, ay, 1), c);
        }
        // Cleared last, so that messages raised by the setup can't satisfy or spoil a check in the
        // test.
        program->mesajlar.clear();
    }
    void TearDown() override
    {
        // Worksheets still open are deleted before the base teardown, including those of a test
        // that stopped at a failed ASSERT.
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TMuhtasarBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    // Opens the worksheet by triggering its command through the main window. The result is null
    // when the command is missing or disabled, or when the active form is of another type, so
    // callers assert on it first.
    static TMuhtasarBeyanname *ac()
    {
        QAction *komut = aksiyon("actBuro_MuhtasarBeyanname");
        if (!komut || !komut->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(komut);
        return qobject_cast<TMuhtasarBeyanname *>(GlobalVelnaProje->AktifForm.data());
    }
    // Drops spaces and dots so that digit grouping doesn't matter: "4.000,00" and "4 000,00" both
    // read "4000,00". The decimal comma stays. A missing cell reads as empty text, the same as a
    // blank one.
    static QString hucre(QStandardItemModel *m, int r, int c)
    {
        const QStandardItem *i = m->item(r, c);
        return i ? i->text().remove(u' ').remove(u'.') : QString();
    }

    BordroFiksturu bordro;
};

} // namespace

// Walks one quarter through its whole life on the same form: refused without a period, prepared,
// saved, saved again with a forced failure, then reloaded. Each stage relies on what the one
// before left in the grids and tables.
TEST_F(MuhtasarBeyannameProgrami, AQuarterIsPreparedAndSavedUnderItsFirstMonth)
{
    TMuhtasarBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"MUHTASAR BEYANNAME"_s);
    // a quarterly filer: the kind is fixed, and nothing is chosen yet
    EXPECT_EQ(f->ui->donemtipi->currentText(), u"Üç Aylık"_s);
    EXPECT_FALSE(f->ui->donemtipi->isEnabled());
    EXPECT_EQ(f->ui->donem->count(), 4);
    f->VelnaForm1->Hazirla();
    EXPECT_TRUE(mesajlar().contains(u"Muhtasar beyanname için dönem seçmelisiniz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(f->mdMatrah->rowCount(), 0);

    program->mesajlar.clear();
    f->ui->donem->setCurrentIndex(0);
    // with no saved annex the workplace grids stay empty until prepared again
    EXPECT_EQ(f->mdIsyeri->rowCount(), 0);
    f->VelnaForm1->Hazirla();
    EXPECT_EQ(f->ui->aYili->text(), u"2024"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 0, 1), u"012"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 0, 3), u"300,00"_s);
    // The total row: 3000 of box 12 and 1000 of box 22 make 4000, with tax 300 + 200 = 500. That
    // 500 then passes unchanged through the next two grids, as the fixtures hold nothing to
    // deduct.
    EXPECT_EQ(hucre(f->mdMatrah, 9, 2), u"4000,00"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 9, 3), u"500,00"_s);
    EXPECT_EQ(f->mdMahsup->rowCount(), 5);
    EXPECT_EQ(hucre(f->mdMahsup, 1, 2), u"500,00"_s);
    EXPECT_EQ(hucre(f->mdIcmal, 1, 2), u"500,00"_s);
    EXPECT_EQ(hucre(f->mdIcmal, 3, 2), u"500,00"_s);
    // Only the box 22 record names an owner, so the payment list has one line although two records
    // are in the quarter.
    ASSERT_EQ(f->mdOdemeListesi->rowCount(), 1);
    EXPECT_EQ(hucre(f->mdOdemeListesi, 0, 2), u"022"_s);
    EXPECT_EQ(hucre(f->mdOdemeListesi, 0, 4), u"200,00"_s);
    // Asserted rather than expected, because item() returns null past the last row and the lines
    // below dereference it.
    ASSERT_EQ(f->mdIsyeri->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(f->mdIsyeri->item(0, 1)->text(), u"0001"_s);
    EXPECT_EQ(f->mdIsyeri->item(0, 12)->text(), u"000"_s);
    ASSERT_EQ(f->mdCalisanlar->rowCount(), 2);
    EXPECT_EQ(f->mdCalisanlar->item(1, 0)->text(), u"2.Ay"_s);
    EXPECT_EQ(f->mdCalisanlar->item(1, 2)->text(), u"4123401"_s);

    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    // The annex is stored under month 1, the first of the quarter, while the declaration below is
    // looked up with month 3, its last.
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT DISTINCT DONEM FROM PEL_MUHTASAR_EK_ISYERI"_s),
              (QList<QVector<QVariant>>{{1}}));
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_MUHTASAR_EK_CALISAN WHERE DONEM=1"_s)[0][0].toInt(), 2);
    QVariantMap satir;
    ASSERT_TRUE(BeyannameSatiriOku(u"MB1"_s, 2024,
                                   BeyannameAnahtari(btMUH, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi), satir))
        << mesajlar().toStdString();
    EXPECT_TRUE(satir.value(u"XML_DOSYA"_s).toString().contains(u"<beyanname"_s));

    // an employee row the table refuses after the workplaces were written: nothing of the month changes
    const QString ad = ProgramdanSatirlar(u"SELECT ISYERI_ADI FROM PEL_MUHTASAR_EK_ISYERI"_s)[0][0].toString();
    // Saved rows satisfy the constraint, so adding it succeeds; the 99 typed into the second
    // employee row is what breaks the next save.
    calistir(u"ALTER TABLE PEL_MUHTASAR_EK_CALISAN ADD CONSTRAINT CK_TEST_PATLA CHECK (ASGARI_KADIN < 99)"_s);
    f->mdIsyeri->item(0, 2)->setText(u"YENİ AD"_s);
    f->mdCalisanlar->item(1, 3)->setText(u"99"_s);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    // Dropped as soon as the save has run, because the table serves the other tests too.
    calistir(u"ALTER TABLE PEL_MUHTASAR_EK_CALISAN DROP CONSTRAINT CK_TEST_PATLA"_s);
    EXPECT_TRUE(mesajlar().contains(u"Muhtasar beyanname ekleri kaydedilemedi; kayıtlı bilgiler değiştirilmedi."_s))
        << mesajlar().toStdString();
    // The workplace still has its old name, although "YENİ AD" was in the grid when the save ran:
    // workplaces and employees are stored together or not at all.
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT ISYERI_ADI FROM PEL_MUHTASAR_EK_ISYERI"_s),
              (QList<QVector<QVariant>>{{ad}}));
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_MUHTASAR_EK_CALISAN WHERE DONEM=1"_s)[0][0].toInt(), 2);

    // chosen again, the period shows its saved annex
    f->ui->donem->setCurrentIndex(1);
    // Moving to the second quarter empties the grid and also makes the return a real change;
    // setting a combo box to the index it already has emits no signal and would load nothing.
    EXPECT_EQ(f->mdIsyeri->rowCount(), 0);
    f->ui->donem->setCurrentIndex(0);
    EXPECT_EQ(f->mdIsyeri->rowCount(), 1);
    EXPECT_EQ(f->mdCalisanlar->rowCount(), 2);
}

// Boxes 1 to 7 follow the firm record, a company's title in box 6 and a person's surname there.
// Without the valid-declarations list the save keeps the annex but registers no declaration, and tells the user to
// take the kit.
TEST_F(MuhtasarBeyannameProgrami, WithoutTheListNoDeclarationIsRegistered)
{
    // Removes the link in the temporary folder, not the file it points to. Asserted, since with
    // the list still there the test would prove nothing.
    ASSERT_TRUE(QFile::remove(listeYolu()));
    // Puts the list back on every way out, a failed ASSERT included, as the other tests share the
    // folder.
    const auto geriKoy = qScopeGuard(
        [] { QFile::link(QStringLiteral(PELORIN_TEST_VERI "/gecerliBeyannameler.xml"), listeYolu()); });
    TMuhtasarBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->ui->donem->setCurrentIndex(0);
    f->VelnaForm1->Hazirla();
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(mesajlar().contains(QString::fromUtf16(kBeyanKitiKomutu))) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"gecerliBeyannameler*.xml"_s)) << mesajlar().toStdString();
    // SetUp() emptied both tables, so the zero here and the rows below can only come from this
    // save.
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s)[0][0].toInt(), 0);
    EXPECT_GT(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_MUHTASAR_EK_ISYERI"_s)[0][0].toInt(), 0);
}

TEST_F(MuhtasarBeyannameProgrami, TheHeaderBoxesFollowTheFirmRecord)
{
    // The same firm gives opposite results: with SIRKET 0 box 6 holds TİCARET and box 7 BEYAN,
    // with SIRKET 1 they change places.
    const struct
    {
        int sirket;
        const char *kutu6, *kutu7;
    } durumlar[] = {{0, "TİCARET", "BEYAN"}, {1, "BEYAN", "TİCARET"}};
    // Values are entered in mixed case and expected in Turkish capitals, where i becomes İ and ı
    // becomes I: "bilgi" gives BİLGİ, "Kadıköy" gives KADIKÖY.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET VERGI_DAIRESI='Kadıköy', VD_IL_ILCE='İstanbul / Kadıköy', "
             "KIMLIK_TC_KIMLIK_NO='12345678901', E_POSTA='bilgi@beyan.tr', BEYANNAME_SIFATI=2, "
             "BYN_YETKILI_ADI_SOYADI='Ali İnce' "
             "WHERE FIRMA_KODU='MB1'"_s);
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.sirket);
        calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET=%1 WHERE FIRMA_KODU='MB1'"_s.arg(d.sirket));
        // The update reaches only the database; the firm is selected again so that the form opened
        // next sees the new SIRKET.
        m().FirmaSec(u"MB1"_s, 2024);
        TMuhtasarBeyanname *f = ac();
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        const auto kutu = [f](const char *k) { return f->BaslikKutusu(QString::fromLatin1(k))->text(); };
        EXPECT_EQ(kutu("1"), u"KADIKÖY"_s);
        EXPECT_EQ(kutu("2"), u"İSTANBUL / KADIKÖY"_s);
        EXPECT_EQ(kutu("3"), u"1234567890"_s);
        EXPECT_EQ(kutu("4"), u"12345678901"_s);
        EXPECT_EQ(kutu("5"), u"BİLGİ@BEYAN.TR"_s);
        EXPECT_EQ(kutu("6"), QString::fromUtf8(d.kutu6));
        EXPECT_EQ(kutu("7"), QString::fromUtf8(d.kutu7));
        EXPECT_EQ(kutu("VDKODU"), u"34250"_s);
        EXPECT_EQ(kutu("TEL"), u"212 5551234"_s);
        // the legal representative signs
        EXPECT_EQ(kutu("IMZA"), u"ALİ İNCE"_s);
        // clearing the screen keeps them
        f->EkranTemizle();
        EXPECT_EQ(kutu("3"), u"1234567890"_s);
        delete f;
    }
    // Other tests use the same firm record. The print test, for one, expects TİCARET in box 6,
    // which needs SIRKET back at 0.
    calistir(
        u"UPDATE PEL_FIRMA_BILGILERI SET SIRKET=0, VERGI_DAIRESI=NULL, VD_IL_ILCE=NULL, "
        "KIMLIK_TC_KIMLIK_NO=NULL, E_POSTA=NULL, BEYANNAME_SIFATI=NULL, BYN_YETKILI_ADI_SOYADI=NULL WHERE FIRMA_KODU='MB1'"_s);
}

// The head office without a subcontractor code is "000" in the grid and in the firm held in memory; the employee
// grid's workplace codes are those of the workplace grid and follow its edits; the print carries boxes 1 to 7 and
// the tables with their box numbers.
TEST_F(MuhtasarBeyannameProgrami, TheSubcontractorCodeThePickListAndThePrint)
{
    TMuhtasarBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(Firma.SGK.SSK.Sicil_Araci, QString());
    EXPECT_TRUE(f->IsyeriKodlari().isEmpty());
    f->ui->donem->setCurrentIndex(0);
    f->VelnaForm1->Hazirla();
    ASSERT_EQ(f->mdIsyeri->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(f->mdIsyeri->item(0, 12)->text(), u"000"_s);
    // Preparing writes the code into the global Firma as well as the grid, so it outlives the
    // form.
    EXPECT_EQ(Firma.SGK.SSK.Sicil_Araci, u"000"_s);

    EXPECT_EQ(f->IsyeriKodlari(), QStringList{u"0001"_s});
    QStyleOptionViewItem secenek;
    // Hides the fixture's hucre() helper for the rest of this test.
    const QModelIndex hucre = f->mdCalisanlar->index(0, 1);
    // The pick list is taken straight from the column's delegate, without starting an edit in the
    // grid. createEditor() leaves ownership to the caller; destroying the widget also detaches it
    // from its parent grid.
    std::unique_ptr<QWidget> editor(
        f->ui->grCalisanlar->itemDelegateForColumn(1)->createEditor(f->ui->grCalisanlar, secenek, hucre));
    auto *liste = qobject_cast<QComboBox *>(editor.get());
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->count(), 1);
    EXPECT_EQ(liste->itemText(0), u"0001"_s);
    // A typed code reaches the list at once, with no saving or preparing in between.
    f->mdIsyeri->item(0, 1)->setText(u"0002"_s);
    EXPECT_EQ(f->IsyeriKodlari(), QStringList{u"0002"_s});

    f->VelnaForm1->Hazirla();
    program->mesajlar.clear();
    EXPECT_TRUE(f->VelnaForm1->Islemler()->Yazdir->Gorunur());
    f->VelnaForm1->Yazdir();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(r->FileName().endsWith(u"Muhtasar Beyanname.prx"_s)) << r->FileName().toStdString();
    QTemporaryDir klasor;
    const QString metin = RaporPdfMetni(r->Hazir(), klasor.filePath(u"muhtasar.pdf"_s));
    EXPECT_FALSE(metin.contains(u"Hata:"_s)) << metin.toStdString();
    // Patterns allow for text taken out of a PDF: \s+ accepts any run of blanks or line breaks,
    // and [. ]? lets 3000,00 match with a dot, a space or nothing as the thousands separator.
    for (const char *s : {"Dönem\\s+ÜÇ AYLIK: OCAK - MART", "3 Vergi Kimlik No\\s+1234567890", "6 Soyadı \\(Unvanı\\)\\s+TİCARET", "7 Adı\\s+BEYAN",
                          "8\\s+012\\s+3[. ]?000,00\\s+300,00", "17\\s+TOPLAM\\s+4[. ]?000,00\\s+500,00",
                          "19\\s+Terkin Sonrası Kalan Gelir Vergisi Tutarı \\(17b-18\\)\\s+500,00",
                          "4\\s+Ödenecek\\s+\\(2-3\\)\\s+500,00",
                          "GAZİ CD\\. NO:2 İZMİR - 22222222222\\s+022\\s+1[. ]?000,00\\s+200,00"})
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(s)))) << s << "\n" << metin.toStdString();
}
