// The papers of an employment's end and the other payroll papers in the program as main() starts it: each screen
// opened from its command, prepared for a firm's person over two years and printed to the preview, with every
// variable and data-set field its shipped design uses set. The figures themselves are tested on the engine
// (test_kidem_hesabi.cpp, test_kidem_veritabani.cpp).

#include "common/ParaBicimi.h"
#include "components/kontroller/CerceveliBaslik.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/RaporTasarimlari.h"
#include "database/Firma.h"
#include "components/ribbon/Backstage.h"
#include "framework/VelnaProje.h"
#include "payroll/BordroHesabi.h"
#include "payroll/ekran/AsgariGecimEkrani.h"
#include "payroll/ekran/HesapPusulasiEkrani.h"
#include "payroll/ekran/IbranameEkrani.h"
#include "payroll/ekran/KidemTazminatiEkrani.h"
#include "payroll/ekran/PersonelRaporlariEkrani.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the payroll screens inside the started program and checks what a user would see and print.
// The fixture writes one firm, PK1, with one person and six monthly periods, once for the suite.
// Each test opens its screen with ac(), triggers commands through their actions and reads the
// screen's widgets or the active report. The chosen person lives in the global Firma, which the
// tests also change directly, so a test depends on ac() to put it back to a known state.
const QString F = u"PK1"_s;

// The database rows are shared by the tests of the suite and are not restored between them, while
// the chosen person is reset on each ac() call. A test that changes stored rows would therefore
// change what the later ones read.
class KidemProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // When the login did not complete, no rows are written; the statements below belong to a
        // program that has been signed in.
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (2019, "
                          "'PK1', 'PK1 Ltd', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2019, 'PK1', "
                          "'PK1 Ltd.')"_s);
        // Leaves exactly two wage items, so the row counts expected later do not depend on
        // definitions already in the table. Item 1 is marked as the base wage; both count for
        // severance, yet only item 7 becomes a row of the severance grid.
        ProgramdaCalistir(u"DELETE FROM PEL_UCRET_TANIMLARI"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, "
                          "KESINTI_TUM_UC_GV, KESINTI_TUM_UC_DAMGA, ASIL_UCRET, KIDEM_TAZMINATI) VALUES (1, 'Asıl Ücret', "
                          "1, 1, 1, 1, 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, "
                          "KESINTI_TUM_UC_GV, KESINTI_TUM_UC_DAMGA, KIDEM_TAZMINATI) VALUES (7, 'Yol', 1, 1, 1, 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_AGI_ORANLARI (YIL, ASGARI_GECIM_KENDI_ORAN, ASGARI_GECIM_ES_ORAN, "
                          "ASGARI_GECIM_ILK_2_COCUK, ASGARI_GECIM_DIGER_COCUK) VALUES (2019, 50, 10, 7.5, 5)"_s);
        // The person list is kept by year, and the employment is read across the new year, so the
        // same person needs a row in 2018 and in 2019.
        for (int yil : {2018, 2019})
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, "
                              "SSK_SICIL_NO) VALUES (%1, 'PK1', 1, 'Ali Kaya', 'S1')"_s.arg(yil));
        // Six periods, October 2018 to March 2019, all dated the first of the month. March is the
        // working month that ac() selects; the row counts in the severance test follow from this
        // range.
        for (QDate d(2018, 10, 1); d <= QDate(2019, 3, 1); d = d.addMonths(1)) {
            // In a Qt date format two single quotes give one literal quote, so t already reads
            // '2018-10-01' with its quotes. That is why the statements below put its placeholder
            // in without quotes of their own.
            const QString t = d.toString(u"''yyyy-MM-dd''"_s);
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (%1)"_s.arg(t));
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, "
                              "SSK_PRIMINE_ESAS_TAVAN, ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, "
                              "VERGI_ORAN_1, VERGI_TUTAR_2, VERGI_ORAN_2, VERGI_DAMGA_VERGISI, HASTALIK_ISCI, "
                              "HASTALIK_ISVEREN, MALULLUK_ISCI, MALULLUK_ISVEREN, ISSIZLIK_ISCI, ISSIZLIK_ISVEREN, "
                              "KIDEM_TAZ_TAVANI) VALUES (%1, 2000, 22500, 2000, 2000, 20000, 15, 0, 20, 0.759, 5, 7, "
                              "9, 11, 1, 2, 6000)"_s.arg(t));
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, "
                              "SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, HAFTALIK_CALISMA_GUNU_SAY, "
                              "IS_KAZALARI_PRIM_ORANI) VALUES (%1, 'PK1', %2, '', 30, 7.5, 1, 6, 2)"_s.arg(d.year())
                                  .arg(t));
            // The hire and exit dates are repeated in each month's row and match the ones ac()
            // puts in Firma. BILDIRIM_MAHIYETI is 0, which keeps the person out of the "1. Ek"
            // list in the wage statement test.
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, "
                              "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, PERSONEL_TURU, BILDIRIM_MAHIYETI, "
                              "MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO, GOREVI, OGRENIM_DURUMU, KIMLIK_UYRUGU) VALUES (%1, "
                              "'PK1', 1, %2, '', '2018-01-02', '2019-03-31', 1, 0, 12, '10000000146', 'Usta', "
                              "'lise', 'Türk')"_s.arg(d.year())
                                  .arg(t));
            // Item 1 is paid 3000 and item 7 is paid 365 in each period. The two items give two
            // rows a month, twelve in all.
            for (const auto &[id, tutar] : {std::pair{1, 3000}, std::pair{7, 365}})
                ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, "
                                  "UCRET_ID, UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (%1, "
                                  "'PK1', %2, 1, %3, 0, 0, %4, 0)"_s.arg(d.year())
                                      .arg(t)
                                      .arg(id)
                                      .arg(tutar));
        }
    }

    // The screen of the command, in March 2019 of the firm; the person chosen when kisi.
    template <class T> T *ac(const char *komut, bool kisi = true)
    {
        m().FirmaSec(F, 2019);
        m().CalismaDonemiSec(false, 3);
        // Written after the firm and the period are chosen, so whatever those calls leave in
        // Firma, the command below finds the test's person. Without a person the number is -1 and
        // both dates are null.
        Firma.PersonelID = kisi ? 1 : -1;
        Firma.PersonelAdi = kisi ? u"Ali Kaya"_s : QString();
        Firma.PersonelGiris = kisi ? QDate(2018, 1, 2) : QDate();
        Firma.PersonelCikis = kisi ? QDate(2019, 3, 31) : QDate();
        // An empty record drops the details an earlier test may have read, so the screen starts
        // from a person whose card is not yet known.
        Firma.PersonelBilgileri = TFBPersonel();
        QAction *a = aksiyon(komut);
        // A missing or disabled command gives null, as does a different kind of form in front
        // after the command. Callers must assert the result before using it.
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    // Prints through the toolbar and checks that the design's variables and fields are all given.
    static Rapor::TfrxcxReport *yazdirVeDenetle(const QString &tasarim)
    {
        yazdir();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        if (!r)
            return nullptr;
        QFile f(QDir(Rapor::StandartTasarimKlasoru()).filePath(tasarim + u".prx"_s));
        // An EXPECT, because the ASSERT macros need a function that returns void. If the file
        // cannot be opened the text stays empty, and the count at the end fails as well.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        const QString metin = QString::fromUtf8(f.readAll());
        // Matches a bare name in brackets, such as [Calisma_Gun_Sayisi]. A longer expression in
        // brackets fits neither pattern and is not checked.
        static const QRegularExpression degisken(u"\\[([A-Za-z_][A-Za-z0-9_]*)\\]"_s);
        // Matches a data-set field, [tbKidem."X"] in the designer. The design file is XML, so its
        // quotes appear as entities; the first capture is the data set and the second the field.
        static const QRegularExpression alan(u"\\[([A-Za-z_][A-Za-z0-9_]*)\\.&quot;([^&]+)&quot;\\]"_s);
        int degiskenler = 0, alanlar = 0;
        for (auto it = degisken.globalMatch(metin); it.hasNext();) {
            const QString ad = it.next().captured(1);
            // These names are filled in by the report engine itself while it lays out pages, so
            // the screen does not have to give them.
            if (ad == u"Page"_s || ad == u"TotalPages"_s || ad == u"Date"_s)
                continue;
            ++degiskenler;
            EXPECT_TRUE(r->DegiskenVar(ad)) << tasarim.toStdString() << ": " << ad.toStdString();
        }
        for (auto it = alan.globalMatch(metin); it.hasNext();) {
            const auto e = it.next();
            ++alanlar;
            Rapor::TRaporVeriSeti *d = r->DataSetBul(e.captured(1));
            EXPECT_TRUE(d && d->AlanVar(e.captured(2)))
                << tasarim.toStdString() << ": " << e.captured(1).toStdString() << "." << e.captured(2).toStdString();
        }
        // Keeps the check from passing on nothing: a design in which neither pattern finds a match
        // would otherwise meet every expectation above.
        EXPECT_GT(degiskenler + alanlar, 0) << tasarim.toStdString();
        return r;
    }

    // The preview of a print stands in front of the screen: closed first, so the screen's command reaches it.
    static void yazdir()
    {
        kapat();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    }

    // Does nothing when the application menu is not open, so it can be called before a print as
    // well as after one.
    static void kapat()
    {
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
    }
};

// Preparing with person number -1 must stop at the message and leave the day count and the gross
// blank, not show zeros.
TEST_F(KidemProgram, SeveranceWithoutAPersonComputesNothing)
{
    auto *e = ac<TSgkKidemTazminati>("actPersonel_KidemIhbarTazminati", false);
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"KIDEM TAZMİNATI"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(mesajlar().contains(u"Hesaplama yapmadan önce personel seçiniz."_s)) << mesajlar().toStdString();
    EXPECT_TRUE(e->aGunsayisi->text().isEmpty());
    EXPECT_TRUE(e->aBrut->text().isEmpty());
    kapat();
}

// The steps share one open screen and build on each other: prepared figures, typed dates, the four
// papers, then a person still employed. The dates must be valid and back at the prepared ones
// before the first print.
TEST_F(KidemProgram, SeveranceIsPreparedAndEachOfItsPapersPrints)
{
    auto *e = ac<TSgkKidemTazminati>("actPersonel_KidemIhbarTazminati");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // Years count 365 days and months 30, with the last day included: 1 x 365 + 2 x 30 + 29 + 1 =
    // 455. The words beside it leave out that last day: 454 is 1 year, 2 months and 29 days.
    EXPECT_EQ(e->aGunsayisi->text(), u"455"_s) << mesajlar().toStdString();
    EXPECT_EQ(e->aCalismaSuresi->text(), u"1 Yıl,2 Ay,29 Gun"_s);
    // six months of item 7 (October to March), never the base wage
    EXPECT_EQ(e->mdUcretler->rowCount(), 6);
    EXPECT_FALSE(e->aCikisIkaz->isVisible());
    // a date typed half-way leaves the results as they are
    e->aCikisTarihi->setText(u"31/12/20"_s);
    EXPECT_EQ(e->aGunsayisi->text(), u"455"_s);
    // a typed year of 361 days warns for severance; 365 days do not
    e->aGirisTarihi->setText(u"01/01/2020"_s);
    // The exit text was left half typed, so the new hire date takes effect with this line. From
    // 01/01 to 31/12 of one year is 11 x 30 + 30 + 1 = 361 days, four short of the 365 that end
    // the warning.
    e->aCikisTarihi->setText(u"31/12/2020"_s);
    EXPECT_EQ(e->aGunsayisi->text(), u"361"_s);
    EXPECT_EQ(e->aIhbar_BildirimHaftasi->text(), u"4"_s);
    EXPECT_TRUE(e->aIkaz->Ikaz());
    // Asks whether the label would show if the screen itself were shown, so the answer does not
    // depend on the state of the window around it.
    EXPECT_TRUE(e->aIkaz->isVisibleTo(e));
    e->aGirisTarihi->setText(u"02/01/2020"_s);
    e->aCikisTarihi->setText(u"01/01/2021"_s);
    // One year more and one day less: 365 - 1 + 1 = 365, the first count without the severance
    // warning.
    EXPECT_EQ(e->aGunsayisi->text(), u"365"_s);
    EXPECT_FALSE(e->aIkaz->Ikaz());
    // Puts the person's own dates back; the printed day count is expected to be 455 again.
    e->aGirisTarihi->setText(u"02/01/2018"_s);
    e->aCikisTarihi->setText(u"31/03/2019"_s);

    Rapor::TfrxcxReport *r = yazdirVeDenetle(u"Sgk_Kidem"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DegiskenDegeri(u"Calisma_Gun_Sayisi"_s).toString(), u"'455'"_s);
    EXPECT_TRUE(r->DegiskenDegeri(u"Kidem_Net_Yaziyla"_s).toString().contains(u" TL, "_s));
    ASSERT_NE(r->DataSetBul(u"tbKidem"_s), nullptr);
    // The monthly wage comes first, followed by the six grid rows of item 7.
    EXPECT_EQ(r->DataSetBul(u"tbKidem"_s)->RecordCount(), 7);
    // the other three papers from their commands of the print category
    for (auto [komut, tasarim] : {std::pair{"actIhbar_Yazdir", u"Sgk_Ihbar"_s},
                                  std::pair{"ActIFesih_Bildirim_Tebligati", u"İhbar Tebligatı"_s},
                                  std::pair{"actIstifa_Dilekcesi", u"İstifa Dilekçesi"_s}}) {
        kapat();
        QAction *a = e->findChild<QAction *>(QString::fromLatin1(komut));
        ASSERT_NE(a, nullptr) << komut;
        // Removes the variables of the paper before, so finding one after the trigger shows that
        // this command has set it. The report is fetched again afterwards instead of being kept in
        // a pointer across the trigger.
        Rapor::AktifRaporAl()->DegiskenleriSil();
        a->trigger();
        ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
        EXPECT_TRUE(Rapor::AktifRaporAl()->DegiskenVar(u"Ihbar_Bildirim_Haftasi"_s)) << komut;
        QFile f(QDir(Rapor::StandartTasarimKlasoru()).filePath(tasarim + u".prx"_s));
        EXPECT_TRUE(f.exists()) << tasarim.toStdString();
    }
    kapat();

    // a person who has not left: counted to today, with the blinking warning
    Firma.PersonelCikis = QDate();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(e->aCikisIkaz->Ikaz());
    EXPECT_EQ(e->aCikisTarihi->text(), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
}

// Covers a full preparation first, then three that are refused: an exit outside the year, no
// person, and no exit date. The refused cases change Firma directly and prepare again on the same
// screen.
TEST_F(KidemProgram, ReleaseDeedTakesTheSeveranceRows)
{
    auto *e = ac<TSgkIbraname>("actPersonel_Ibraname");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_TRUE(e->Ibraname.PerBulundu()) << mesajlar().toStdString();
    // Row 7 holds the severance and row 6 the notice pay, both taken from the severance
    // calculation. Filled cells show that the screen ran that calculation as part of its own
    // preparation.
    EXPECT_FALSE(e->mdOdemeler->item(7, TSgkIbraname::IlkTutarSutunu)->text().isEmpty());
    EXPECT_FALSE(e->mdOdemeler->item(6, TSgkIbraname::IlkTutarSutunu)->text().isEmpty());
    // a typed amount joins its column's sum
    const QString onceki = e->lblToplamlar->text();
    // Editing the cell must reach the engine's row as well as the grid: the first amount column is
    // Hucre[0], and row 1 prints as Odeme_FazlaMesai_Brut.
    e->mdOdemeler->item(1, TSgkIbraname::IlkTutarSutunu)->setText(u"100,00"_s);
    // An empty amount is an unset optional, so this has to stop the test before the next line
    // dereferences it.
    ASSERT_TRUE(e->Ibraname.Satirlar[1].Hucre[0]);
    EXPECT_EQ(ParaMetni(Bordro::ReeldenTutar(*e->Ibraname.Satirlar[1].Hucre[0])), u"100,00"_s);
    EXPECT_NE(e->lblToplamlar->text(), onceki);
    Rapor::TfrxcxReport *r = yazdirVeDenetle(u"Sgk_Ibraname"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->DegiskenDegeri(u"Odeme_FazlaMesai_Brut"_s).toDouble(), 100.0);
    // The card's text picks the box to tick: 'lise' marks the high school box and 'Türk' the
    // citizenship box below.
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_Okul_Lise"_s).toString(), u"'X'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_Uyrugu_TC"_s).toString(), u"'X'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_SigortalilikKodu"_s).toString(), u"'0'"_s);
    kapat();

    // an exit outside the working year: no period holds the person
    e = ac<TSgkIbraname>("actPersonel_Ibraname");
    ASSERT_NE(e, nullptr);
    Firma.PersonelCikis = QDate(2020, 5, 10);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(mesajlar().contains(u"Personel ilgili dönemde bulunamadı. Çıkış Tarihindeki Dönemi Seçiniz."_s))
        << mesajlar().toStdString();
    EXPECT_FALSE(e->Ibraname.PerBulundu());

    // no person: the picker is asked (not ready here), and nothing is prepared
    Firma.PersonelID = -1;
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_FALSE(e->Ibraname.PerBulundu());
    EXPECT_TRUE(e->mdOdemeler->item(0, TSgkIbraname::IlkTutarSutunu)->text().isEmpty());
    // The person is restored so that the next preparation gets past the check for a person and
    // reaches the one for the exit date.
    Firma.PersonelID = 1;

    // no exit date on the card
    Firma.PersonelCikis = QDate();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(mesajlar().contains(u"Önce, personel bilgileri bölümünden çıkış işlemini yapmanız gerekmektedir."_s))
        << mesajlar().toStdString();
    kapat();
}

// The list holds the persons of the working month, and the ticks decide which of them go to the
// printed data set.
TEST_F(KidemProgram, WageStatementListsTicksAndPrints)
{
    auto *e = ac<TSgkHesapPusulasi>("actPersonel_HesapPusulasi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(e->lblToplamlar->text().startsWith(u"1 Adet"_s)) << e->lblToplamlar->text().toStdString();
    // an exit in the working month shows its column
    EXPECT_FALSE(e->grListe->isColumnHidden(TSgkHesapPusulasi::sCikis));
    EXPECT_TRUE(e->grListe->isColumnHidden(TSgkHesapPusulasi::sGiris));
    Rapor::TfrxcxReport *r = yazdirVeDenetle(u"SSK_HesapPusulası"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(e->dHesapPusulasi->RecordCount(), 1);
    // no tick: an empty data set
    e->TumIsaretleriKaldir();
    // Printed without the design check, since here only the number of records matters. The list
    // keeps its row; the data set is filled again from the ticks.
    yazdir();
    EXPECT_EQ(e->dHesapPusulasi->RecordCount(), 0);
    kapat();

    // "1. Ek" lists the persons of the first additional notification only: none here
    e->sMahiyeti->setCurrentIndex(1);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->BelgeMahiyeti, 1);
    EXPECT_EQ(e->mdListe->rowCount(), 0);
    e->sMahiyeti->setCurrentIndex(0);
}

TEST_F(KidemProgram, AllowancePayrollOfTheYear)
{
    auto *e = ac<TSgkAsgariGecimIndirimi>("actPersonel_AsgariGecimIndirimBordrosu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_TRUE(e->Hazir) << mesajlar().toStdString();
    EXPECT_EQ(e->mdListe->rowCount(), 1);
    EXPECT_TRUE(e->lblToplamlar->text().contains(u"Yıllık: "_s));
    // The person has periods in January to March 2019, so the yearly total must be above zero; a
    // total of 0,00 would mean the allowance was not computed.
    EXPECT_FALSE(e->lblToplamlar->text().contains(u"Yıllık: 0,00"_s)) << e->lblToplamlar->text().toStdString();
    Rapor::TfrxcxReport *r = yazdirVeDenetle(u"AsgariGecimBrd"_s);
    ASSERT_NE(r, nullptr);
    // The 50 is the person's own rate from the 2019 row of allowance rates written by the fixture.
    EXPECT_EQ(r->DegiskenDegeri(u"OranKendisi"_s).toString(), u"'50'"_s);
    kapat();
}

// The selected row decides which design is printed. The reading counter shows when the person's
// card is fetched from the database and when the known details are used again.
TEST_F(KidemProgram, PersonnelFormsReadThePersonOnce)
{
    auto *e = ac<TPersonelRaporlari>("actPersonel_Raporlar");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->grListe->setCurrentIndex(e->mdListe->index(1, 0));
    Rapor::TfrxcxReport *r = yazdirVeDenetle(u"Personel Ücretsiz İzin Talep Formu"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(e->RaporAdi, u"Personel Ücretsiz İzin Talep Formu"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_TCKimlikNo"_s).toString(), u"'10000000146'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"Personel_Gorevi"_s).toString(), u"'Usta'"_s);
    // the identity number is known now: a second print does not read again; a change of person does
    const int okuma = e->OkumaSayisi;
    yazdir();
    EXPECT_EQ(e->OkumaSayisi, okuma);
    // Raises the screen's person-changed event directly. The same person is still chosen, so the
    // extra reading comes from the event and not from a different number.
    e->VelnaForm1->Olaylar()->OnPersonelDegisti();
    EXPECT_EQ(e->OkumaSayisi, okuma + 1);
    e->grListe->setCurrentIndex(e->mdListe->index(0, 0));
    yazdirVeDenetle(u"Personel İş Başvuru Formu"_s);
    EXPECT_EQ(e->RaporAdi, u"Personel İş Başvuru Formu"_s);
    kapat();
}

} // namespace
