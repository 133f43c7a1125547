// The annual survey screen in the program as main() starts it: it opens from its command, "Hazırla" fills it from
// the working firm, a typed answer reaches the file, a bad amount stops "XML Oluştur" with its message, and without
// the schema the file is still offered, told as not validated.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "declarations/TuikXml.h"
#include "declarations/baglama/TuikEkrani.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The folder path comes in through the PELORIN_TEST_VERI macro when the test is built; semaKlasoru
// copies the schema from here into a temporary data folder, so the tests never change the
// original.
const QString kVeri = QStringLiteral(PELORIN_TEST_VERI) + u"/tuik"_s;

// The suite set-up writes one firm, TU1, for 2024, and the tests share its rows. Each test selects
// the firm first, opens the screen through ekran(), and then works on the real widgets. Dialogs
// are answered through program->ModalCevabi, and the messages shown gather in program->mesajlar,
// which a test clears when it checks a second build.
class TuikProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        // the program's name as main gives it, which the survey names as its source
        UygulamaKimliginiAta();
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed login the firm's rows are not written, so the set-up ends here.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'TU1', "
                 "'TU1 Dernek', 1)"_s);
        // The first test reads these values back from the screen: DERNEK as the legal form's free
        // text beside code 8, and activity 471101 cut to its first four digits, 4711.
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, HUKUKI_YAPISI, FAALIYET_KODU, "
                 "FAALIYET_ADI) VALUES (2024, 'TU1', 'TU1 Derneği', 'DERNEK', '471101', 'Market')"_s);
        // Each string is the end of a VALUES list: account code, name and type, with 0 for the
        // main accounts and 1 for the subaccounts that carry postings. The names hold Turkish
        // letters, hence fromUtf8; the posting strings below are plain ASCII.
        for (const char *h :
             {"'100', 'KASA', 0", "'100 01', 'KASA 01', 1", "'600', 'SATIŞLAR', 0", "'600 01', 'SATIŞLAR 01', 1"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'TU1', %1)"_s.arg(QString::fromUtf8(h)));
        // One balanced voucher: 1500 debit on 100 01 and 1500 credit on 600 01. The postings are
        // on subaccounts, but the trial balance is expected to show them under 100 and 600.
        for (const char *s : {"'100 01', 1500, 0", "'600 01', 0, 1500"})
            calistir(
                u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, HESAP_KODU, BORC, "
                "ALACAK) VALUES (2024, 'TU1', '2024-03-01', 1, 1, 1, %1)"_s.arg(QString::fromLatin1(s)));
        // The list row of the same voucher repeats the date and numbers of its two lines.
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TURU, "
                 "OZEL_FIS_KODU) VALUES (2024, 'TU1', '2024-03-01', 1, 1, 1, 0)"_s);
    }

    void TearDown() override
    {
        // The data folder setting outlives a test, while the test's QTemporaryDir is already
        // deleted when TearDown runs. Without this reset the next test would start with a path to
        // a folder that is gone.
        ProgramVeriKlasoruAta(QString());
        TGirisliProgramTesti::TearDown();
    }

    // A data folder whose XSD holds the test schema, or none.
    static void semaKlasoru(QTemporaryDir &klasor, bool semali)
    {
        if (semali) {
            // QFile::copy does not create folders, so XSD has to exist before the schema is copied
            // into it.
            QDir(klasor.path()).mkpath(u"XSD"_s);
            QFile::copy(kVeri + u"/tuik_evt_yshi.xsd"_s, klasor.path() + u"/XSD/tuik_evt_yshi.xsd"_s);
        }
        // The folder is set even when it holds no schema, so that the schema is looked for in an
        // empty place and not in the usual data folder. The caller must keep the QTemporaryDir
        // alive while the screen uses it.
        ProgramVeriKlasoruAta(klasor.path());
    }

    // The save dialog answered with the path; counts the times it was offered.
    void kayitYeri(const QString &yol, int &sunuldu)
    {
        // The path is copied into the handler but the counter is held by reference, so the
        // caller's int must live as long as a dialog can open. Any dialog that is not a file
        // dialog is rejected without being counted.
        program->ModalCevabi = [yol, &sunuldu](QDialog &d) {
            auto *p = qobject_cast<QFileDialog *>(&d);
            if (!p)
                return int(QDialog::Rejected);
            ++sunuldu;
            p->selectFile(yol);
            return int(QDialog::Accepted);
        };
    }

    // Finds the row by the number shown in column 0, not by its position: "3" in grGiderler is row
    // index 2. A failed ASSERT here leaves only this helper, so the calling test goes on with its
    // next line.
    static void cevapYaz(TBildirim_TUIK *e, const char *izgara, const char *no, int sutun, const QString &deger)
    {
        QTableWidget *g = e->Izgara(QString::fromLatin1(izgara));
        ASSERT_NE(g, nullptr);
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->item(r, 0)->text() == QString::fromLatin1(no)) {
                g->item(r, sutun)->setText(deger);
                return;
            }
        ADD_FAILURE() << izgara << " has no " << no;
    }

    // Opens the screen through the main window's own handler for the action. The result is null
    // when the action is absent or disabled, or when another kind of form became active, so each
    // caller checks it before use. The firm has to be selected beforehand.
    TBildirim_TUIK *ekran()
    {
        QAction *a = aksiyon("ActBeyanname_TUIK");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TBildirim_TUIK *>(GlobalVelnaProje->AktifForm.data());
    }
};

// A file that cannot be opened gives empty bytes, so a missing file shows up as failed content
// checks.
QByteArray oku(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(TuikProgrami, TheCommandOpensTheSurveyPreparedFromTheFirm)
{
    m().FirmaSec(u"TU1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"TU1"_s);
    TBildirim_TUIK *e = ekran();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    auto *sayfalar = e->findChild<QTabWidget *>(u"Sayfalar"_s);
    ASSERT_NE(sayfalar, nullptr);
    // These checks run before "Hazırla": the pages and the 18 expense rows are there on opening,
    // while the investment grid starts without rows.
    EXPECT_EQ(sayfalar->count(), 13);
    EXPECT_EQ(sayfalar->currentWidget()->objectName(), u"tab01"_s);
    EXPECT_EQ(sayfalar->tabText(3), u"Giderler"_s);
    EXPECT_EQ(e->Izgara(u"grGiderler"_s)->rowCount(), 18);
    EXPECT_EQ(e->Izgara(u"grYatirimlar"_s)->rowCount(), 0);
    // the captions carry the working year
    EXPECT_TRUE(e->findChild<QWidget *>(u"grpBolum4"_s)->property("title").toString().contains(u"2024"_s));

    // From here on the values come from the firm's records.
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_EQ(e->findChild<QSpinBox *>(u"aReferans_yil"_s)->value(), 2024);
    EXPECT_EQ(e->findChild<QComboBox *>(u"aHukuki_durum"_s)->currentData().toString(), u"8"_s);
    EXPECT_EQ(e->findChild<QLineEdit *>(u"aHukuki_durum_diger"_s)->text(), u"DERNEK"_s);
    EXPECT_EQ(e->findChild<QLineEdit *>(u"aNace2_kod"_s)->text(), u"4711"_s);
    // The answers are copied after the preparation, so later changes on the screen would not show
    // in c.
    const TTuikCevaplari c = e->Cevaplar();
    const TTuikIzgarasi &f = c.Izgaralar[u"grFaaliyetler"_s];
    EXPECT_EQ(f.Hucre(5, u"grFaaliyetlerIsaret"_s), u"true"_s) << "the retail row";
    const TTuikIzgarasi &mizan = c.Izgaralar[u"grMizan"_s];
    // Four accounts are in the chart but only the two main ones enter. The check is fatal because
    // rows 0 and 1 are read next.
    ASSERT_EQ(mizan.Kayitlar.size(), 2);
    EXPECT_EQ(mizan.Hucre(0, u"grMizanHesapKodu"_s), u"100"_s);
    EXPECT_EQ(mizan.Hucre(0, u"grMizanBorcToplami"_s), u"1500"_s);
    // Account 600 has 1500 credit and no debit, so its credit balance is 1500.
    EXPECT_EQ(mizan.Hucre(1, u"grMizanAlacakKalani"_s), u"1500"_s);
    EXPECT_EQ(e->findChild<QLabel *>(u"lblMizanToplami"_s)->text(),
              u"TOPLAM    BORÇ TOPLAMI: 1.500,00    ALACAK TOPLAMI: 1.500,00    BORÇ KALANI: 1.500,00    "
              "ALACAK KALANI: 1.500,00"_s);
}

TEST_F(TuikProgrami, ABadAmountStopsTheBuildAndAGoodOneReachesTheValidatedFile)
{
    m().FirmaSec(u"TU1"_s, 2024);
    TBildirim_TUIK *e = ekran();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    QTemporaryDir veri, hedef;
    // The data folder is changed after the screen has opened but before the build, which is when
    // the schema is needed.
    semaKlasoru(veri, true);
    int sunuldu = 0;
    const QString yol = hedef.filePath(u"anket.xml"_s);
    kayitYeri(yol, sunuldu);

    cevapYaz(e, "grGiderler", "3", 3, u"12,5"_s);
    e->actXMLOlustur->trigger();
    // The number of messages is checked fatally because the next lines read the first one, which
    // must name both the page and the text as typed.
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.at(0).contains(u"\"Giderler\""_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.at(0).contains(u"\"12,5\""_s));
    // The amounts are checked before the save dialog, so a refused build neither asks for a path
    // nor writes a file.
    EXPECT_EQ(sunuldu, 0);
    EXPECT_FALSE(QFile::exists(yol));
    // the answer stays as typed
    EXPECT_EQ(e->Cevaplar().Izgaralar[u"grGiderler"_s].Hucre(2, u"grGiderlerTutar"_s), u"12,5"_s);

    // Messages gather until cleared; the refusal above would otherwise make the isEmpty check
    // below fail.
    program->mesajlar.clear();
    cevapYaz(e, "grGiderler", "3", 3, u"1250"_s);
    e->actXMLOlustur->trigger();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The counter was not reset, so 1 means that only the second build reached the dialog.
    EXPECT_EQ(sunuldu, 1);
    const QString xml = QString::fromUtf8(oku(yol));
    EXPECT_TRUE(xml.contains(u"<gider_elektrik>1250</gider_elektrik>"_s)) << xml.toStdString();
    // The mark held as "true" in the answers is written as 1 in the file.
    EXPECT_TRUE(xml.contains(u"<faal_perakende>1</faal_perakende>"_s));
    EXPECT_TRUE(xml.contains(u"<kaynak_muhasebe_yazilimi>KORDIVAN® Pelorin 4</kaynak_muhasebe_yazilimi>"_s));
    EXPECT_TRUE(xml.contains(u"\t\t<hesapkodu>100</hesapkodu>"_s));
}

// "Hazırla" is not run here: the file is built from the screen as it opened.
TEST_F(TuikProgrami, WithoutTheSchemaTheFileIsOfferedAndToldNotValidated)
{
    m().FirmaSec(u"TU1"_s, 2024);
    TBildirim_TUIK *e = ekran();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    QTemporaryDir veri, hedef;
    semaKlasoru(veri, false);
    int sunuldu = 0;
    const QString yol = hedef.filePath(u"anket.xml"_s);
    kayitYeri(yol, sunuldu);
    e->actXMLOlustur->trigger();
    EXPECT_EQ(sunuldu, 1);
    EXPECT_TRUE(QFile::exists(yol));
    ASSERT_EQ(program->mesajlar.size(), 2) << mesajlar().toStdString();
    // TuikSemaDosyasi() is asked while the temporary folder is still set, so it gives the path the
    // build looked for. The message shows it with the platform's separators.
    EXPECT_TRUE(program->mesajlar.at(0).contains(QDir::toNativeSeparators(TuikSemaDosyasi())));
    EXPECT_TRUE(program->mesajlar.at(1).contains(u"doğrulanmadı"_s));
}

// The investment and local-unit grids take rows of the user's, one item each in the file; a marked activity row is
// tinted halfway to a light blue and unmarking it takes the tint away.
TEST_F(TuikProgrami, TheListGridsTakeRowsAndAMarkedActivityIsTinted)
{
    m().FirmaSec(u"TU1"_s, 2024);
    TBildirim_TUIK *e = ekran();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    QTableWidget *y = e->Izgara(u"grYatirimlar"_s);
    auto *ekle = e->findChild<QPushButton *>(u"btnYatirimlarEkle"_s);
    auto *sil = e->findChild<QPushButton *>(u"btnYatirimlarSil"_s);
    ASSERT_TRUE(ekle && sil);
    ekle->click();
    ekle->click();
    ASSERT_EQ(y->rowCount(), 2);
    y->item(0, 0)->setText(u"7"_s);
    // 3000000000 is above 2147483647, the largest signed 32-bit integer, so the amount must be
    // carried in a wider type to reach the file whole.
    y->item(0, 2)->setText(u"3000000000"_s);
    y->item(1, 0)->setText(u"8"_s);
    // The delete button works on the current row. Row 1 is chosen, so the record with code 7 must
    // be the one left for the file.
    y->setCurrentCell(1, 0);
    sil->click();
    ASSERT_EQ(y->rowCount(), 1);
    e->findChild<QPushButton *>(u"btnYerelBirimlerEkle"_s)->click();
    e->findChild<QPushButton *>(u"btnYerelBirimlerEkle"_s)->click();
    QTableWidget *yb = e->Izgara(u"grYerelBirimler"_s);
    ASSERT_EQ(yb->rowCount(), 2);
    yb->item(0, 5)->setText(u"4711"_s);
    yb->item(0, 6)->setText(u"4"_s);
    yb->item(1, 6)->setText(u"3"_s);
    // One share is typed with a comma and the other with a point; both are read as decimals, 60.5
    // + 39.5 = 100. The staff cells give 4 + 3 = 7, and the single filled NACE cell counts as 1.
    yb->item(0, 8)->setText(u"60,5"_s);
    yb->item(1, 8)->setText(u"39.5"_s);
    EXPECT_EQ(e->findChild<QLabel *>(u"lblYerelBirimlerToplami"_s)->text(),
              u"TOPLAM    NACE kodu: 1    Çalışan: 7,00    Ödeme payı (%): 0,00    Ciro payı (%): 100,00    "
              "Yatırım payı (%): 0,00"_s);
    yb->setCurrentCell(1, 0);
    e->findChild<QPushButton *>(u"btnYerelBirimlerSil"_s)->click();
    EXPECT_EQ(yb->rowCount(), 1);

    QTemporaryDir veri, hedef;
    semaKlasoru(veri, true);
    int sunuldu = 0;
    const QString yol = hedef.filePath(u"anket.xml"_s);
    kayitYeri(yol, sunuldu);
    e->actXMLOlustur->trigger();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const QString xml = QString::fromUtf8(oku(yol));
    EXPECT_EQ(xml.count(u"<yatirim>"_s), 1) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<yatirim_kod>7</yatirim_kod>"_s));
    EXPECT_TRUE(xml.contains(u"<satin_alis_deger>3000000000</satin_alis_deger>"_s));
    EXPECT_EQ(xml.count(u"<yerel_birim>"_s), 1);

    QTableWidget *f = e->Izgara(u"grFaaliyetler"_s);
    // The base colour is taken from the grid's palette, so the expected tint follows the theme in
    // use.
    const QColor zemin = f->palette().base().color();
    f->item(0, 2)->setCheckState(Qt::Checked);
    const QColor renk = f->item(0, 4)->background().color();
    // Each channel is the mean of the base and 128, 128, 255, with the added 1 rounding halves up.
    // On a white base red is (255 + 128 + 1) / 2 = 192 and blue stays 255. The mark is in column 2
    // but the colour is read from column 4, so the tint must reach beyond the marked cell.
    EXPECT_EQ(renk, QColor((zemin.red() + 128 + 1) / 2, (zemin.green() + 128 + 1) / 2, (zemin.blue() + 255 + 1) / 2))
        << renk.name().toStdString();
    f->item(0, 2)->setCheckState(Qt::Unchecked);
    // The brush must be removed, not painted over with the base colour.
    EXPECT_EQ(f->item(0, 4)->background().style(), Qt::NoBrush);
}
