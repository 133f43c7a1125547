// The VAT return worksheet opened by its command in the program as main() starts it: a month's and a quarter's
// figures from the year model, the three difference warnings, the deduction boxes before and from 2019, the save
// refused before preparation, a typed VAT borne reaching the record and the register's XML, the user's document
// counts after a reload, a quarterly filer's record and register keys, and the export rows of the period's rates.
#include "components/kontroller/CerceveliBaslik.h"
#include "database/Firma.h"
#include "beyanlar/kdvbeyan/KDVBeyanname.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "components/izgara/SutunluIzgara.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeliVeriKlasoru.h"
#include "ui_KDVBeyanname.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the worksheet through the running program of a signed-in user. Firms and bookings are
// inserted once for the whole suite, while the saved returns are cleared before each test. A test
// may therefore save freely but has to put back whatever it changes in a firm's record.
class KDVBeyannameEkrani : public TGirisliProgramTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    // Creates a firm for one year: its row in the firm list, its record and the four accounts the
    // bookings use. ucAylik goes into KDV_BEYANNAMESI, where 0 makes a monthly and 1 a quarterly
    // filer. A firm used in several years needs one call for each.
    static void firma(const char *kod, int yil, int ucAylik)
    {
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (%1, "
                          "'%2', 'Kdv %2', 1)"_s.arg(yil)
                              .arg(QLatin1String(kod)));
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI, "
                          "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, SIRKET, KDV_BEYANNAMESI) VALUES (%1, '%2', 'Deneme "
                          "Ticaret', 'Ali', 'Veli', 'Kadıköy', 34250, '1234567890', 0, %3)"_s.arg(yil)
                              .arg(QLatin1String(kod))
                              .arg(ucAylik));
        // Each text holds ready-quoted SQL values: the account code before the first comma, then
        // the linked VAT account, the type code and the rate. Sales on 600 01 have no rate of
        // their own but are linked to 391 01, which carries 18; 601 01 has no VAT account, only
        // the type code 201.
        for (const char *h :
             {"'600 01', '391 01', '0', 0", "'601 01', '', '201', 0", "'391 01', '', '0', 18", "'191 01', '', '0', 18"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                              "KDV_HESAP_KODU, KDV_TUR_KODU, KDV, IND_KDV_TIPI) VALUES (%1, '%2', %3, 'Hesap', 1, %4, "
                              "0)"_s.arg(yil)
                                  .arg(QLatin1String(kod))
                                  .arg(QString::fromLatin1(h).section(u',', 0, 0))
                                  .arg(QString::fromLatin1(h).section(u',', 1)));
    }
    // Writes one line of a slip; calls with the same number make up one slip, and that number
    // serves as the journal number too. The amounts go into the SQL unquoted, so they need a
    // decimal point.
    static void satir(const char *kod, int yil, int fis, const char *tarih, const char *hesap, const char *borc,
                      const char *alacak)
    {
        ProgramdaCalistir(
            u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, "
            "ALACAK, FIS_TIPI, ACIKLAMA) VALUES (%1, '%2', %3, %3, '%4', '%5', %6, %7, 0, 'Satış')"_s.arg(yil)
                .arg(QLatin1String(kod))
                .arg(fis)
                .arg(QLatin1String(tarih), QLatin1String(hesap), QLatin1String(borc), QLatin1String(alacak)));
    }
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed sign-in the suite has no use for the data, so none is inserted.
        if (!GirisTamamlandi)
            return;
        // a monthly filer: each month's booked VAT a little off the computed one
        firma("KB1", 2019, 0);
        // January's sales of 2000 at 18 percent give 360,00 of VAT, but 360.02 is booked, a
        // difference of -0,02. February's 180.04 against 180,00 gives -0,04, and March's 899.99
        // against 900,00 gives 0,01. These fall on either side of the warning limits, so a changed
        // amount changes which warning is tested.
        satir("KB1", 2019, 901, "2019-01-15", "600 01", "0", "2000");
        satir("KB1", 2019, 901, "2019-01-15", "391 01", "0", "360.02");
        satir("KB1", 2019, 901, "2019-01-15", "191 01", "100", "0");
        satir("KB1", 2019, 902, "2019-02-15", "600 01", "0", "1000");
        satir("KB1", 2019, 902, "2019-02-15", "391 01", "0", "180.04");
        satir("KB1", 2019, 903, "2019-03-15", "600 01", "0", "5000");
        satir("KB1", 2019, 903, "2019-03-15", "391 01", "0", "899.99");
        satir("KB1", 2019, 904, "2019-03-20", "601 01", "0", "3000");
        // The same firm in two more years, for the deduction boxes before 2019 and the rates of
        // 2023.
        firma("KB1", 2018, 0);
        firma("KB1", 2023, 0);
        // a quarterly filer with sales in the second quarter
        firma("KB2", 2019, 1);
        // a person whose firm record holds everything a return asks, the preparer in its accountant section
        firma("KB3", 2019, 0);
        // The update names no year, which is enough because this firm has a single row. The
        // preparer's name is stored as one text of three words, and the return later has to split
        // it.
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET KIMLIK_TC_KIMLIK_NO = '12345678901', IS_TELEFONU1 = "
                          "'02165551122', SMMM_ADI_SOYADI = 'Zeynep Nur Kaya', SMMM_VERGI_KIMLIK_NO = '1112223334', "
                          "SMMM_TC_KIMLIK_NO = '22233344455', SMMM_EPOSTA = 'zeynep@defter.tr', SMMM_TELEFON = "
                          "'03124445566' WHERE FIRMA_KODU = 'KB3'"_s);
        // 720 is exactly 18 percent of 4000, so the quarter shows no difference.
        satir("KB2", 2019, 901, "2019-05-10", "600 01", "0", "4000");
        satir("KB2", 2019, 901, "2019-05-10", "391 01", "0", "720");
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // Only the worksheet's records and the register are emptied; the firms and bookings of the
        // suite stay.
        for (const char *t : {"PEL_BYN_KDV", "PEL_BYN_BEYANNAMELER"})
            ProgramdaCalistir(u"DELETE FROM %1"_s.arg(QString::fromLatin1(t)));
        m().FirmaSec(u"KB1"_s, 2019);
    }
    void TearDown() override
    {
        // Worksheets a test left open are deleted before the base class takes the program down;
        // other forms are left alone.
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TKDVBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    // Opens the worksheet through its menu action, so the program's own rules for enabling and
    // opening apply. The result is null if the action is missing or disabled, or if another kind
    // of form became active, which is why callers assert on it.
    TKDVBeyanname *ac()
    {
        QAction *a = aksiyon("actMuhasebe_KDVBeyannamesi");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TKDVBeyanname *>(GlobalVelnaProje->AktifForm.data());
    }
    // A box that does not exist gives a text of its own, so it is not mistaken for an empty one.
    static QString kutu(TKDVBeyanname *f, const char *k)
    {
        TCerceveBaslik *b = f->Kutu(QString::fromLatin1(k));
        return b ? b->Caption() : u"<yok>"_s;
    }
    // Preparation and saving are started through the form's operations, as the program does it, so
    // the checks belonging to them run too.
    static void hazirla(TKDVBeyanname *f) { f->VelnaForm1->Islemler()->Hazirla->Baslat(); }
    static void kaydet(TKDVBeyanname *f) { f->VelnaForm1->Islemler()->Kayit->Baslat(); }
    // A query without rows gives 0 as well, the same as a count of zero.
    static int sayi(const QString &sql) { return ProgramdanSatirlar(sql).value(0).value(0).toInt(); }
    // The box of table 1's row at a rate (the model keeps a row for each rate of the period).
    static QString oranKutusu(TKDVBeyanname *f, const char *sutun, int oran)
    {
        // Looks for the row whose rate box shows the wanted rate and reads the other column in
        // that row: if T1O2 shows 18, T1M is read from T1M2. This way no test depends on the order
        // of the rates.
        for (int r = 0; r < 4; ++r)
            if (kutu(f, QStringLiteral("T1O%1").arg(r).toLatin1().constData()) == QString::number(oran))
                return kutu(f, QStringLiteral("%1%2").arg(QLatin1String(sutun)).arg(r).toLatin1().constData());
        return u"<oran yok>"_s;
    }
    // The same search by rate, but it returns the box itself, since the warning flag and its
    // colour are not part of the text. It is null if no row has the rate.
    static TCerceveBaslik *farkKutusu(TKDVBeyanname *f, int oran)
    {
        for (int r = 0; r < 4; ++r)
            if (kutu(f, QStringLiteral("T1O%1").arg(r).toLatin1().constData()) == QString::number(oran))
                return f->Kutu(u"T1F%1"_s.arg(r));
        return nullptr;
    }
};

} // namespace

TEST_F(KDVBeyannameEkrani, MonthsShowTheModelsFiguresWithTheirDifferenceWarnings)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->windowTitle(), u"KATMA DEĞER VERGİSİ BEYANNAMESİ"_s);
    EXPECT_FALSE(f->KDVHazirlandi);
    // the save before preparation is refused without a word
    kaydet(f);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_KDV"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 0);
    // header and period boxes without a model
    EXPECT_EQ(kutu(f, "VKN"), u"1234567890"_s);
    // the office's code keeps its leading zero, one digit a box
    QString vd;
    // The code is stored as the number 34250, five digits, so the first of the six boxes has to be
    // filled with a zero.
    for (const char *k : {"VD1", "VD2", "VD3", "VD4", "VD5", "VD6"})
        vd += kutu(f, k);
    EXPECT_EQ(vd, u"034250"_s);
    // The names are capitalised by Turkish rules: the dotless ı becomes I, and the i of the
    // surname below becomes İ.
    EXPECT_EQ(kutu(f, "VDADI"), u"KADIKÖY"_s);
    EXPECT_EQ(kutu(f, "SOYADI"), u"VELİ"_s);

    hazirla(f);
    ASSERT_TRUE(f->KDVHazirlandi) << mesajlar().toStdString();
    EXPECT_EQ(f->ui->donemtipi->currentIndex(), 0);
    EXPECT_EQ(f->ui->donem->count(), 12);
    const struct
    {
        // The difference is the computed VAT less the booked one. January lies within the
        // tolerance, so its flag is off, while its colour is still compared and stays red.
        int ay;
        const char *matrah, *kdv, *fark;
        bool ikaz;
        QColor renk;
    } aylar[] = {{0, "2000,00", "360,00", "-0,02", false, Qt::red},
                 {1, "1000,00", "180,00", "-0,04", true, Qt::blue},
                 {2, "5000,00", "900,00", "0,01", true, Qt::red}};
    for (const auto &a : aylar) {
        SCOPED_TRACE(a.ay);
        // Choosing a period fills the boxes anew. The months run from no warning to blue to red on
        // one form, so a flag or colour left over from the month before would fail the next row.
        f->ui->donem->setCurrentIndex(a.ay);
        EXPECT_EQ(kutu(f, "AYLIK"), u"X"_s);
        EXPECT_EQ(kutu(f, "UCAYLIK"), QString());
        // The month boxes are numbered from 1, the list from 0.
        EXPECT_EQ(kutu(f, QStringLiteral("AY%1").arg(a.ay + 1).toLatin1().constData()), u"X"_s);
        EXPECT_EQ(oranKutusu(f, "T1M", 18), QString::fromLatin1(a.matrah));
        EXPECT_EQ(oranKutusu(f, "T1K", 18), QString::fromLatin1(a.kdv));
        EXPECT_EQ(oranKutusu(f, "T1F", 18), QString::fromLatin1(a.fark));
        TCerceveBaslik *b = farkKutusu(f, 18);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Ikaz(), a.ikaz);
        EXPECT_EQ(b->IkazRengi, a.renk);
    }
    // January's deduction in the box of 2019 on; the partial exemption of March in table 7
    f->ui->donem->setCurrentIndex(0);
    EXPECT_EQ(kutu(f, "I108"), u"100,00"_s);
    f->ui->donem->setCurrentIndex(2);
    // The code comes from the type code of account 601 01 and the amount from its booking of 20
    // March.
    EXPECT_EQ(kutu(f, "T7KOD0"), u"201"_s);
    EXPECT_EQ(kutu(f, "T7TUT0"), u"3000,00"_s);
    // January's mark must be gone once March is chosen.
    EXPECT_TRUE(kutu(f, "AY1").isEmpty());

    // the period's rates give the export rows
    EXPECT_EQ(f->Tablo10Oranlari(), (QList<int>{1, 8, 18}));
}

TEST_F(KDVBeyannameEkrani, DeductionBoxesBeforeAndFrom2019AndTheExportRowsOfAugust2023)
{
    const struct
    {
        int yil;
        // True for a year with the one combined deduction box I102, false where I108, I109 and
        // I110 take its place.
        bool tek;
        const char *baslik;
    } yillar[] = {{2018, true, "Bu Döneme Ait İndirilecek KDV"}, {2019, false, "Yurtiçi Alımlara İlişkin KDV"}};
    for (const auto &y : yillar) {
        SCOPED_TRACE(y.yil);
        // The year is chosen before the form opens, and the form is deleted at the end of each
        // round, so each year's layout is built from the start.
        m().FirmaSec(u"KB1"_s, y.yil);
        TKDVBeyanname *f = ac();
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        // isHidden tells whether the box itself was hidden. isVisible would also depend on its
        // parents being shown.
        EXPECT_EQ(f->Kutu(u"I102"_s)->isHidden(), !y.tek);
        for (const char *k : {"I108", "I109", "I110"})
            EXPECT_EQ(f->Kutu(QString::fromLatin1(k))->isHidden(), y.tek) << k;
        const QLabel *l = f->Etiket(y.tek ? u"I102"_s : u"I108"_s);
        EXPECT_EQ(l->text(), QString::fromUtf8(y.baslik));
        delete f;
    }
    m().FirmaSec(u"KB1"_s, 2023);
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr);
    hazirla(f);
    // Index 7 is August, the month whose rates are expected to be 1, 10 and 20.
    f->ui->donem->setCurrentIndex(7);
    EXPECT_EQ(f->Tablo10Oranlari(), (QList<int>{1, 10, 20}));
    // The export rows are counted from 0, so label 2 belongs to the third rate.
    EXPECT_EQ(f->findChild<QLabel *>(u"lblT10O2"_s)->text(), u"20"_s);
    // the partial-withholding list offers the same rates (2019's screen offers 1, 8, 18)
    ASSERT_TRUE(f->KismiTevkifat->Duzenle(0, 9));
    EXPECT_EQ(f->KismiTevkifat->EditorListesi(), (QStringList{u"1"_s, u"10"_s, u"20"_s}));
}

TEST_F(KDVBeyannameEkrani, SavesTheTypedFiguresIntoTheRecordAndTheRegisterAndKeepsTheCounts)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    hazirla(f);
    // The period is chosen before anything is typed, because choosing one fills the boxes and
    // would overwrite the entries.
    f->ui->donem->setCurrentIndex(2);
    f->Tablo7Kdv[0]->setText(u"1.234,50"_s);
    QTableWidget *bb = f->ui->grBelgeBilgileri;
    // Column 2 takes the user's own counts. Rows 0 and 12 are the first and the thirteenth
    // document kind, which land in the two count columns queried below.
    bb->item(0, 2)->setText(u"3"_s);
    bb->item(12, 2)->setText(u"7"_s);
    kaydet(f);
    ASSERT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_KDV"_s), 1) << mesajlar().toStdString();
    const auto r = ProgramdanSatirlar(u"SELECT DONEM, TABLO7KDV1, BELGE_ADEDI_FATURA, BELGE_ADEDI_DSALINDI FROM "
                                      "PEL_BYN_KDV"_s);
    // List index 2 is stored as period 3, so the record's key counts months from 1.
    EXPECT_EQ(r.value(0).value(0).toInt(), 3);
    // The 5000 raw units are the 50 kuruş of the typed amount.
    EXPECT_EQ(r.value(0).value(1).value<Currency>(), Currency::Tamsayi(1234) + Currency::HamDegerden(5000));
    EXPECT_EQ(r.value(0).value(2).toInt(), 3);
    EXPECT_EQ(r.value(0).value(3).toInt(), 7);
    const auto k = ProgramdanSatirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA FROM "
                                      "PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(k.size(), 1) << mesajlar().toStdString();
    // Declaration kind 0, period type 0 for a month and the month's own number, 3, make up the
    // register key.
    EXPECT_EQ(k[0][0].toInt(), 0);
    EXPECT_EQ(k[0][1].toInt(), 0);
    EXPECT_EQ(k[0][2].toInt(), 3);
    // the writer's number form: no trailing zero of the kuruş
    EXPECT_TRUE(k[0][3].toByteArray().contains("<yuklenilenKDV>1234.5</yuklenilenKDV>"));

    // prepared again after the save: the period stays, the typed figures and counts come back from the record
    EXPECT_EQ(f->ui->donem->currentIndex(), 2);
    // The amount was typed as 1.234,50 and comes back without the dot, so the box was written
    // again from the record and not merely left as it was.
    EXPECT_EQ(f->Tablo7Kdv[0]->text(), u"1234,50"_s);
    EXPECT_EQ(bb->item(0, 2)->text(), u"3"_s);
    EXPECT_EQ(bb->item(12, 2)->text(), u"7"_s);
    // Column 3 is the count to be declared; the user's 7 takes precedence there.
    EXPECT_EQ(bb->item(12, 3)->text(), u"7"_s);
    // The second round uses a new form, so the counts can come only from the database.
    delete f;
    f = ac();
    hazirla(f);
    f->ui->donem->setCurrentIndex(2);
    // Points bb at the new form's table. The table it named before was deleted with the old form,
    // so the lines below depend on this assignment.
    EXPECT_EQ(bb = f->ui->grBelgeBilgileri, f->ui->grBelgeBilgileri);
    EXPECT_EQ(bb->item(12, 2)->text(), u"7"_s);
    // a second save updates the same record
    kaydet(f);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_KDV"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 1);
}

// The firm record's accountant section is the return's preparer: the worksheet shows it, its save asks for nothing
// more and the register's return carries it.
TEST_F(KDVBeyannameEkrani, ThePreparerOfTheFirmRecordsAccountantSectionIsShownAndSaved)
{
    m().FirmaSec(u"KB3"_s, 2019);
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    hazirla(f);
    ASSERT_TRUE(f->KDVHazirlandi) << mesajlar().toStdString();
    const struct
    {
        // Box names and the values expected in them. The preparer's name is shown whole and in
        // capitals.
        const char *kutu, *deger;
    } kutular[] = {{"MUHVKN", "1112223334"},
                   {"MUHTCK", "22233344455"},
                   {"MUHEPOSTA", "zeynep@defter.tr"},
                   {"MUHADI", "ZEYNEP NUR KAYA"}};
    for (const auto &k : kutular)
        EXPECT_EQ(kutu(f, k.kutu), QString::fromUtf8(k.deger)) << k.kutu;
    f->ui->donem->setCurrentIndex(0);
    // Drops the messages of opening and preparing, so the checks below see only what the save
    // says.
    program->mesajlar.clear();
    kaydet(f);
    // A save that missed the preparer would say so with this word, or with the word for "missing"
    // searched for below.
    EXPECT_FALSE(mesajlar().contains(u"düzenleyen"_s, Qt::CaseInsensitive)) << mesajlar().toStdString();
    EXPECT_FALSE(mesajlar().contains(u"eksik"_s, Qt::CaseInsensitive)) << mesajlar().toStdString();
    const auto k = ProgramdanSatirlar(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(k.size(), 1) << mesajlar().toStdString();
    const QString xml = k[0][0].toString();
    // Only the text between the duzenleyen tags is searched, so the taxpayer's own name and
    // numbers cannot satisfy the check; without that element the text is empty and every part
    // fails. The last word of the stored name is expected as the surname, the words before it as
    // the first name.
    for (const QString &parca : {u"<vergiNo>1112223334</vergiNo>"_s, u"<soyadi>KAYA</soyadi>"_s,
                                 u"<adi>ZEYNEP NUR</adi>"_s, u"<tcKimlikNo>22233344455</tcKimlikNo>"_s})
        EXPECT_TRUE(xml.section(u"<duzenleyen>"_s, 1).section(u"</duzenleyen>"_s, 0, 0).contains(parca))
            << parca.toStdString() << "\n"
            << xml.toStdString();
}

TEST_F(KDVBeyannameEkrani, AQuarterlyFilersSecondQuarterSavesKeyTwoAndRegistersAsAQuarter)
{
    m().FirmaSec(u"KB2"_s, 2019);
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    // The period type follows the firm's record as soon as the form opens, before any preparation.
    EXPECT_EQ(f->ui->donemtipi->currentIndex(), 1);
    hazirla(f);
    // Asserted because the next line picks an entry from this list.
    ASSERT_EQ(f->ui->donem->count(), 4);
    f->ui->donem->setCurrentIndex(1);
    EXPECT_EQ(kutu(f, "UCAYLIK"), u"X"_s);
    // The second quarter marks April, May and June. July is read along with them to show that the
    // marks end there.
    EXPECT_EQ(kutu(f, "AY4") + kutu(f, "AY5") + kutu(f, "AY6") + kutu(f, "AY7"), u"XXX"_s);
    EXPECT_EQ(oranKutusu(f, "T1M", 18), u"4000,00"_s);
    EXPECT_EQ(oranKutusu(f, "T1K", 18), u"720,00"_s);
    kaydet(f);
    // The record is keyed by the number of the quarter, 2, unlike the register row checked below.
    EXPECT_EQ(sayi(u"SELECT DONEM FROM PEL_BYN_KDV"_s), 2) << mesajlar().toStdString();
    const auto k = ProgramdanSatirlar(u"SELECT DONEM_TIPI, BEYAN_DONEMI FROM PEL_BYN_BEYANNAMELER"_s);
    ASSERT_EQ(k.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(k[0][0].toInt(), 1);
    // a quarter's register key is its first month
    EXPECT_EQ(k[0][1].toInt(), 4);
}

TEST_F(KDVBeyannameEkrani, AFailedRecordWriteLeavesTheRecordAndWritesNoRegisterRow)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr);
    hazirla(f);
    f->ui->donem->setCurrentIndex(0);
    // The table was emptied in SetUp, so the save has to insert, and a trigger on inserts is
    // enough to make it fail.
    ProgramdaCalistir(u"CREATE EXCEPTION KDV_EKRAN_HATA 'yazilamadi'"_s);
    ProgramdaCalistir(u"CREATE TRIGGER KDV_EKRAN_TETIK FOR PEL_BYN_KDV BEFORE INSERT AS BEGIN EXCEPTION "
                      "KDV_EKRAN_HATA; END"_s);
    kaydet(f);
    // Removed directly after the save, because the later tests use the same database. The trigger
    // goes first, since it depends on the exception.
    ProgramdaCalistir(u"DROP TRIGGER KDV_EKRAN_TETIK"_s);
    ProgramdaCalistir(u"DROP EXCEPTION KDV_EKRAN_HATA"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_KDV"_s), 0);
    // The failure of the record must also keep the register from getting a row, otherwise a return
    // would be registered without the figures behind it.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_BYN_BEYANNAMELER"_s), 0);
    EXPECT_TRUE(mesajlar().contains(u"Kayıt Yapılamadı :PEL_BYN_KDV"_s)) << mesajlar().toStdString();
}

TEST_F(KDVBeyannameEkrani, TheCarryOverAndSlipAccountDialogsWriteTheFirmAndTheModelUsesThem)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr);
    {
        // Each block ends the life of its dialog, so the next one has to read its values from the
        // firm's record.
        TOYilKDV_Sanal d(f);
        EXPECT_EQ(d.windowTitle(), u"ÖNCEKİ YILDAN DEVREDEN K.D.V."_s);
        d.alan002->setText(u"abc"_s);
        // An unreadable amount is refused with a message and the dialog reports failure. The same
        // dialog then accepts the corrected text, so a refusal does not spoil it.
        EXPECT_FALSE(d.Kaydet());
        EXPECT_TRUE(mesajlar().contains(u"Geçerli bir tutar giriniz."_s));
        d.alan002->setText(u"1.500,25"_s);
        EXPECT_TRUE(d.Kaydet());
    }
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT ONCEKI_YILDAN_DEV_KDV FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='KB1' AND "
                                 "YIL=2019"_s)
                  .value(0)
                  .value(0)
                  .value<Currency>(),
              Currency::Tamsayi(1500) + Currency::HamDegerden(2500));
    {
        TOYilKDV_Sanal d(f);
        // The dialog shows the stored amount with its thousands dot, while the worksheet's box
        // I101 further down shows the same amount without one.
        EXPECT_EQ(d.alan002->text(), u"1.500,25"_s);
    }
    {
        TKDVHesapKodlari_Sanal d(f);
        d.Kredili1->setText(u" 108 01 "_s);
        // The second account may stay empty; the dialog saves with one code alone.
        d.Kredili2->setText(QString());
        EXPECT_TRUE(d.Kaydet());
    }
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT KDV_BEY_KREDILI_HES_KOD1 FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU='KB1' "
                                 "AND YIL=2019"_s)
                  .value(0)
                  .value(0)
                  .toString()
                  .trimmed(),
              u"108 01"_s);
    // January's carried-over VAT is the previous year's
    hazirla(f);
    f->ui->donem->setCurrentIndex(0);
    EXPECT_EQ(kutu(f, "I101"), u"1500,25"_s);
    // Puts the firm's record back, since it was inserted once for the suite and a carry-over left
    // here would change January for the other tests.
    ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET ONCEKI_YILDAN_DEV_KDV=0, KDV_BEY_KREDILI_HES_KOD1='' WHERE "
                      "FIRMA_KODU='KB1'"_s);
}

TEST_F(KDVBeyannameEkrani, AFirmChangePreparesAShowingWorksheetUnderTheAutomaticPreparationSetting)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr);
    hazirla(f);
    ASSERT_TRUE(f->KDVHazirlandi);
    // The setting is global to the program, so its old value is kept and put back after the loop.
    const bool eski = OtomatikHazirlaAcik;
    for (bool otomatik : {false, true}) {
        SCOPED_TRACE(otomatik);
        OtomatikHazirlaAcik = otomatik;
        // Moving to another firm discards the prepared state. It returns by itself only if the
        // setting is on and the form is showing. The period type follows the new firm in both
        // cases, here to a quarterly filer.
        m().FirmaSec(u"KB2"_s, 2019);
        EXPECT_EQ(f->KDVHazirlandi, otomatik && f->isVisible());
        EXPECT_EQ(f->ui->donemtipi->currentIndex(), 1);
        // Goes back to the monthly firm, so the next round is again a real change of firm.
        m().FirmaSec(u"KB1"_s, 2019);
    }
    // The loop uses EXPECT only; an ASSERT there would return before this line and leave the
    // setting changed.
    OtomatikHazirlaAcik = eski;
    EXPECT_TRUE(f->isVisible());
}

// The partial-withholding list is an editable grid: each column's editor takes its kind and width, and a text
// that is not of the kind is refused with its message, the cell keeping what it held.
TEST_F(KDVBeyannameEkrani, ThePartialWithholdingListsEditorsTakeTheColumnsKindAndWidth)
{
    TKDVBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    TSutunluIzgara *l = f->KismiTevkifat;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Izgara()->objectName(), u"grKismiTevListe"_s);
    const struct
    {
        int sutun;
        TSutunTuru tur;
        // 32767 is the line edit's default limit, so it marks the columns without a width of their
        // own. The text columns allow 11 and 10 characters and the date 10.
        int uzunluk;
    } editorler[] = {{1, TSutunTuru::Metin, 11}, {2, TSutunTuru::Metin, 10}, {4, TSutunTuru::Tarih, 10}, {7, TSutunTuru::Sayi, 32767},
                     {8, TSutunTuru::Tutar, 32767}, {9, TSutunTuru::Liste, 32767}, {12, TSutunTuru::Tutar, 32767}};
    for (const auto &e : editorler) {
        ASSERT_TRUE(l->Duzenle(0, e.sutun)) << e.sutun;
        EXPECT_EQ(l->EditorTuru(), e.tur) << e.sutun;
        EXPECT_EQ(l->Editor()->maxLength(), e.uzunluk) << e.sutun;
    }
    // The editor still open from the loop is that of column 12, an amount, opened directly after
    // the list column 9, whose choices must not carry over to it.
    EXPECT_TRUE(l->EditorListesi().isEmpty()) << "a list's choices stay with its column";
    ASSERT_TRUE(l->Duzenle(0, 9));
    // The choices are the rates of the chosen year, 2019.
    EXPECT_EQ(l->EditorListesi(), (QStringList{u"1"_s, u"8"_s, u"18"_s}));
    const struct
    {
        // The rows build on each other, so their order matters: "bin" and the impossible date
        // leave behind what the row before had written. A rate outside the list is dropped without
        // a message, and a twelfth digit is cut off by the column's width.
        int sutun;
        const char *yazilan, *mesaj, *kalan;
    } durumlar[] = {{8, "1000", "", "1.000,00"},
                    {8, "bin", "'bin' geçerli bir tutar değil.", "1.000,00"},
                    {4, "05.03.2024", "", "05.03.2024"},
                    {4, "32.03.2024", "'32.03.2024' geçerli bir tarih değil.", "05.03.2024"},
                    {9, "18", "", "18"},
                    {9, "20", "", "18"},
                    {1, "123456789012", "", "12345678901"}};
    for (const auto &d : durumlar) {
        // Cleared for every row, so that an empty expectation really means that this entry raised
        // no message.
        program->mesajlar.clear();
        l->Yaz(0, d.sutun, QString::fromUtf8(d.yazilan));
        EXPECT_EQ(mesajlar(), QString::fromUtf8(d.mesaj)) << d.yazilan;
        EXPECT_EQ(l->Hucre(0, d.sutun), QString::fromUtf8(d.kalan)) << d.yazilan;
    }
    // an edit still open when the list is read goes through the same checks
    ASSERT_TRUE(l->Duzenle(0, 8));
    // Typed straight into the open editor, not through Yaz, so the check happens only when the
    // edit is ended.
    l->Editor()->setText(u"bin"_s);
    program->mesajlar.clear();
    l->DuzenlemeyiBitir();
    // The editor closes even though its text was refused, and the cell keeps the amount it had.
    EXPECT_FALSE(l->Duzenleniyor());
    EXPECT_EQ(mesajlar(), u"'bin' geçerli bir tutar değil."_s);
    EXPECT_EQ(l->Hucre(0, 8), u"1.000,00"_s);
    ASSERT_TRUE(l->Duzenle(0, 8));
    l->Editor()->setText(u"2500"_s);
    // A valid text left in the editor is stored on closing and takes the column's form, 2500
    // becoming 2.500,00.
    l->DuzenlemeyiBitir();
    EXPECT_EQ(l->Hucre(0, 8), u"2.500,00"_s);
}
