// The printed social-security documents in the program as main() starts it, over March 2019 of a company with
// three employees, two managers and a partner: each command opens its screen and prints into the preview with its
// variables and data sets filled; the premium document of a month without documents prints nothing; the identity
// document's refusals; the labour-force survey's boxes. What the rows hold is tested on the data
// (test_sgkbelge_verileri.cpp).

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "payroll/Tanimlar.h"
#include "payroll/ekran/PersonelListesi.h"
#include "payroll/ekran/SgkBelgeEkranlari.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives the signed-in program with one company, SG1, whose rows the suite inserts once through
// SQL. SetUp then selects the company, March 2019 and employee 1 before a test runs. A test
// typically opens a screen with ac, prints with yazdir, and inspects the active report with deger
// (variables), satir (data set sizes) and basildi (text on prepared pages). The working company,
// period and employee sit in the global Firma, which tests change freely because SetUp selects
// them again.
class SgkBelgeProgrami : public TGirisliProgramTesti
{
protected:
    // The base suite starts the program and signs in. Without a completed sign-in the inserts are
    // skipped. Later rows lean on earlier ones by company, year and period, so a new period needs
    // its parameter rows as well as its employees.
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        // The list name, SG1 Ltd, differs on purpose from the name in the company record below,
        // SİGORTA LTD, so a test can tell which of the two a document printed.
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                          "MODUL_PERSONEL) VALUES (2019, 'SG1', 'SG1 Ltd', 1, 1)"_s);
        // SIRKET is 1, which makes this a company and not a sole proprietor. ADI and SOYADI come
        // out joined as SİGORTA LTD in the premium document.
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_DAIRESI, "
                          "VERGI_KIMLIK_NO, SMMM_ADI_SOYADI, SSK_SIC_SIRANO, SSK_SIC_IL) VALUES (2019, 'SG1', "
                          "'SİGORTA', 'LTD', 1, 'Kadıköy', '1234567890', 'Mali Müşavir', '1234567', '034')"_s);
        // The two numbers are the partner flag and the manager flag, so Birinci and Ikinci are
        // managers and Ortak is a partner. mid(1) drops the opening parenthesis of the literal,
        // and its closing one ends the VALUES list.
        for (const char *o : {"('Birinci', 0, 1)", "('Ortak', 1, 0)", "('Ikinci', 0, 1)"})
            ProgramdaCalistir(u"INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, ORTAK_TURU_ORTAK, ORTAK_TURU_MUDUR) "
                              "VALUES (2019, 'SG1', %1"_s.arg(QString::fromLatin1(o).mid(1)));
        // March holds the three employees, December and January serve the carry, and April gets
        // parameters but no employees, which is the month without documents.
        for (const char *d : {"2018-12-01", "2019-01-01", "2019-03-01", "2019-04-01"}) {
            const QString t = QString::fromLatin1(d);
            // The year comes from the period's own date, so the parameters of 2018-12-01 are
            // stored under 2018 while the other three go under 2019.
            const QString yil = t.left(4);
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('%1')"_s.arg(t));
            // fixture figures, not official ones
            ProgramdaCalistir(
                u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                "ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_TUTAR_2, VERGI_ORAN_2, "
                "VERGI_DAMGA_VERGISI, IS_KAZALARI_ISCI, HASTALIK_ISCI, HASTALIK_ISVEREN, MALULLUK_ISCI, "
                "MALULLUK_ISVEREN, ISSIZLIK_ISCI, ISSIZLIK_ISVEREN, SGDP_EMEKLI_ISCI, SGDP_EMEKLI_ISVEREN) VALUES "
                "('%1', 3000, 22500, 3000, 3000, 20000, 15, 0, 20, 1, 0, 5, 7, 9, 11, 1, 2, 7, 22)"_s.arg(t));
            // The marker %2 stands before %1 in the text, so the arguments are still period first,
            // then year. This row carries the monthly day count of 30 that May 2017 goes without.
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, "
                              "SSK_AYLIK_GUN_SAYISI, MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, F_MESAI_NORMAL_CARPAN, "
                              "F_MESAI_H_SONU_CARPAN, F_MESAI_TATIL_CARPAN, ISKOLU_TEHLIKE_SINIFI, "
                              "HAFTALIK_CALISMA_GUNU_SAY, IS_KAZALARI_PRIM_ORANI) VALUES (%2, 'SG1', '%1', '', 30, "
                              "7.5, 1, 1.5, 1.5, 2, 2, 6, 2)"_s.arg(t, yil));
        }
        // May 2017 has an employee but no day count: the engine refuses the year
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                          "MODUL_PERSONEL) VALUES (2017, 'SG1', 'SG1 Ltd', 1, 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SIRKET) VALUES (2017, 'SG1', "
                          "'SİGORTA', 1)"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                          "CINSIYETI, SUBE_KODU) VALUES (2017, 'SG1', 1, 'Ayşe Demir', 'S1', 0, '')"_s);
        // This period gets no row in the two parameter tables filled by the loop above. Adding one
        // would take away the reason for the refusal that TheEnginesRefusalIsShown waits for.
        ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2017-05-01')"_s);
        ProgramdaCalistir(
            u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
            "PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, MUHTASAR_UCRET_TURU) VALUES (2017, "
            "'SG1', 1, '2017-05-01', '', '2016-05-02', 1, 0, 0, 12)"_s);
        // the first employee also in December of the year before and in January, for January's carry
        ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                          "CINSIYETI, SUBE_KODU) VALUES (2018, 'SG1', 1, 'Ayşe Demir', 'S1', 0, '')"_s);
        // The employee list is kept by year, hence the 2018 row above. The 2019 list row that
        // January needs comes from the loop over the three employees below.
        for (const char *d : {"2018-12-01", "2019-01-01"}) {
            const QString t = QString::fromLatin1(d);
            ProgramdaCalistir(
                u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, "
                "ISE_GIRIS_TARIHI, PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, "
                "MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO) VALUES (%1, 'SG1', 1, '%2', '', '2018-05-02', 1, 0, "
                "0, 12, '10000000001')"_s.arg(t.left(4), t));
            // Both months pay the same 4000 as March, under wage definition 1, which is inserted
            // further down if the database has none.
            ProgramdaCalistir(
                u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, "
                "UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (%1, 'SG1', '%2', 1, 1, "
                "0, 0, 4000, 0)"_s.arg(t.left(4), t));
        }
        // The definition is added only when it is absent, so a database that already holds wage 1
        // does not receive it twice.
        if (sayi(u"SELECT COUNT(*) FROM PEL_UCRET_TANIMLARI WHERE UCRET_ID=1"_s) == 0)
            ProgramdaCalistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, "
                              "KESINTI_TUM_UC_GV, KESINTI_TUM_UC_DAMGA, SONRAKI_DONEME_DEVIR, ASIL_UCRET, ODEME_TURU) "
                              "VALUES (1, 'Asıl Ücret', 1, 1, 1, 0, 1, 0)"_s);
        // Cikis is SQL text, either an unquoted NULL or a date with its own quotes, and goes into
        // the statement as it stands. Ek lists further columns as name=value, with a leading
        // comma.
        const struct
        {
            int Id;
            const char *Ad, *Ucret, *Cikis, *Ek;
        } kisiler[] = {{1, "Ayşe Demir", "4000", "NULL", ""},
                       {2, "Veli Can", "3000", "'2019-03-20'", ", ISTEN_CIKIS_SEBEBI=4"},
                       {3, "Deniz Kaya", "3500", "NULL", ", UCRETSIZ_IZIN_GUN_SAYISI=5, EKSIK_GUN_SEBEBI=21"}};
        for (const auto &k : kisiler) {
            // The first arg fills both %1 markers, giving the registry numbers S1, S2 and S3. The
            // names need fromUtf8 for their Turkish letters.
            ProgramdaCalistir(
                u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, "
                "SSK_SICIL_NO, CINSIYETI, SUBE_KODU) VALUES (2019, 'SG1', %1, '%2', 'S%1', 0, '')"_s.arg(k.Id)
                    .arg(QString::fromUtf8(k.Ad)));
            QString alanlar = u"YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, "
                              "PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, MUHTASAR_UCRET_TURU, "
                              "KIMLIK_TC_KIM_NO"_s;
            // The identity number ends in the employee's id, so employee 1 gets the same number
            // here as in the December and January rows.
            QString degerler =
                u"2019, 'SG1', %1, '2019-03-01', '', '2018-05-02', %2, 1, 0, 0, 12, '1000000000%1'"_s.arg(k.Id).arg(
                    QString::fromLatin1(k.Cikis));
            // Turns the extra columns into two parallel lists. For Deniz Kaya the text splits at
            // its commas, the empty part before the first one is skipped, and the names
            // UCRETSIZ_IZIN_GUN_SAYISI and EKSIK_GUN_SEBEBI go to alanlar while 5 and 21 go to
            // degerler.
            for (const QString &e : QString::fromLatin1(k.Ek).split(u',', Qt::SkipEmptyParts)) {
                alanlar += u", "_s + e.section(u'=', 0, 0).trimmed();
                degerler += u", "_s + e.section(u'=', 1).trimmed();
            }
            // Columns and values must have grown in the same order, since the statement matches
            // them by position.
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL (%1) VALUES (%2)"_s.arg(alanlar, degerler));
            ProgramdaCalistir(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, "
                              "UCRET_TIPI, UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'SG1', "
                              "'2019-03-01', %1, 1, 0, 0, %2, 0)"_s.arg(k.Id)
                                  .arg(QString::fromLatin1(k.Ucret)));
        }
    }

    // The base SetUp comes first because m() is used right after it. The company is chosen before
    // the month, the order that the refusal test also follows when it moves to 2017.
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        m().FirmaSec(u"SG1"_s, 2019);
        m().CalismaDonemiSec(false, 3);
        Firma.PersonelID = 1;
    }

    // The screen of a command, opened from it in the main window.
    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        // A missing command and a disabled one both end in a null pointer, so the caller's
        // ASSERT_NE also checks that the command is available in the current period.
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        // The cast yields null when the active form is of another class, so a command that opens
        // the wrong screen fails in the same assertion.
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    // The preview's report after a print; the preview closed again.
    static Rapor::TfrxcxReport *yazdir()
    {
        // The report is fetched after the command has run. It is whatever report is active then,
        // so a test that expects no print has to clear the old variables itself.
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        // The print may leave the application menu open over the main window. Closing it lets the
        // next command of the same test start from the window again, and the report stays
        // readable.
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
        return r;
    }

    // Text variables are held as quoted expressions. A kind of 01 therefore reads '01' here, and a
    // blank one reads '' with both quotes, not an empty string.
    static QString deger(Rapor::TfrxcxReport *r, const QString &ad) { return r->DegiskenDegeri(ad).toString(); }
    // Whether a prepared page shows the text.
    static bool basildi(Rapor::TfrxcxReport *r, const QString &metin)
    {
        // The text must lie within one printed object. A name that the design spreads over two
        // fields is not found as a whole, so such tests look for one part of it.
        for (const Rapor::THazirSayfa &s : r->Hazir().Sayfalar)
            for (const Rapor::THazirNesne &n : s.Nesneler)
                if (n.Metin.contains(metin))
                    return true;
        return false;
    }
    // Gives -1 for a data set the report does not know, which keeps it apart from a known data set
    // with no rows.
    static int satir(Rapor::TfrxcxReport *r, const QString &veriSeti)
    {
        Rapor::TRaporVeriSeti *v = r->DataSetBul(veriSeti);
        return v ? v->RecordCount() : -1;
    }
};

TEST_F(SgkBelgeProgrami, ThePremiumDocumentPrintsTheMonthsDocument)
{
    auto *e = ac<TSgkAylikPrimHizmetBelgesi>("actPersonel_AylikPirimVeHizmetBelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"AYLIK PRİM VE HİZMET BELGESİ"_s);
    // The three employees share one document kind, so the list offers a single document.
    ASSERT_EQ(e->sBelgeTuru->count(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(e->sBelgeTuru->itemText(0).startsWith(u"01 - "_s));
    Rapor::TfrxcxReport *r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(deger(r, u"Belge_Turu"_s), u"'01'"_s);
    EXPECT_EQ(deger(r, u"Belge_MahiyetiAsil"_s), u"'X'"_s);
    EXPECT_EQ(deger(r, u"Belge_MahiyetiIptal"_s), u"''"_s);
    EXPECT_EQ(deger(r, u"FirmaAdi"_s), u"'SİGORTA LTD'"_s);
    EXPECT_EQ(deger(r, u"VergiDairesi"_s), u"'Kadıköy'"_s);
    // Three insured and four blank rows fill the first page's seven. The continuation set below is
    // present but empty, hence 0 and not -1.
    EXPECT_EQ(satir(r, u"tbAylikHizmet"_s), 7);
    EXPECT_EQ(satir(r, u"tbAylikHizmetDevam"_s), 0);
    // three insured: the continuation page went before the pages were prepared
    EXPECT_EQ(r->Tasarim().Sayfalar.size(), 2u);
    EXPECT_TRUE(basildi(r, u"Ayşe"_s));
    EXPECT_TRUE(basildi(r, u"SİGORTA LTD"_s));
}

TEST_F(SgkBelgeProgrami, AMonthWithoutPremiumDocumentsPrintsNothing)
{
    // April 2019 has its parameters but nobody employed, so the engine can run and there is still
    // no document to offer.
    m().CalismaDonemiSec(false, 4);
    auto *e = ac<TSgkAylikPrimHizmetBelgesi>("actPersonel_AylikPirimVeHizmetBelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // period changes do not read again: the print does
    Rapor::TfrxcxReport *onceki = Rapor::AktifRaporAl();
    // The active report may be left from an earlier print. Without clearing its variables, a
    // Belge_Turu from March would make the check below fail although nothing was printed now.
    if (onceki)
        onceki->DegiskenleriSil();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    // An empty month is not an error: the print ends quietly, without a message.
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    EXPECT_TRUE(!r || !r->DegiskenVar(u"Belge_Turu"_s));
    EXPECT_EQ(e->sBelgeTuru->count(), 0);

    // no working period: the list empty and disabled
    m().CalismaDonemiSec(false, 3);
    // Back in March the same screen fills its list again. This gives the enabled state that the
    // next step has to take away.
    ASSERT_TRUE(e->BelgeleriHazirla());
    EXPECT_TRUE(e->sBelgeTuru->isEnabled());
    const QDate donem = Firma.Donem1;
    // A null date stands for no working period. It is written straight into the global, so the old
    // value is kept and put back at the end. The checks between are EXPECTs, which do not leave
    // the test before that.
    Firma.Donem1 = QDate();
    EXPECT_FALSE(e->BelgeleriHazirla());
    EXPECT_EQ(e->sBelgeTuru->count(), 0);
    EXPECT_FALSE(e->sBelgeTuru->isEnabled());
    Firma.Donem1 = donem;
}

TEST_F(SgkBelgeProgrami, TheListsAndTheChartsPrint)
{
    auto *eksik = ac<TSGKEksikGun>("actPersonel_EksikGunBildirimi");
    ASSERT_NE(eksik, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // One listed employee is padded with blank rows to 19. Deniz Kaya in the first row also shows
    // that neither Ayşe Demir nor Veli Can was listed before her.
    ASSERT_EQ(eksik->dsEksikGun->rowCount(), 19);
    EXPECT_EQ(eksik->dsEksikGun->item(0, 1)->text(), u"Deniz Kaya"_s);
    // The row shows the wording of the reason, while the fixture stores the code 21.
    EXPECT_EQ(eksik->dsEksikGun->item(0, 6)->text(), u"Diğer Ücretsiz İzin"_s);
    Rapor::TfrxcxReport *r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(satir(r, u"tbEksikGun"_s), 19);
    // The month is written differently from one document to another: 3 MART here, MART (3) in the
    // labour-force chart and (3) MART in the premium document.
    EXPECT_EQ(deger(r, u"DonemAy"_s), u"'3 MART'"_s);
    EXPECT_TRUE(basildi(r, u"Deniz Kaya"_s));

    auto *izin = ac<TSgkUcretsizIzinCizelgesi>("actPersonel_UcretsizIzinCizelgesi");
    ASSERT_NE(izin, nullptr) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // One person on unpaid leave and five blanks make the six rows. The blanks are numbered as
    // well, so the last one shows 6.
    EXPECT_EQ(izin->dsUcretsizIzin->rowCount(), 6);
    EXPECT_EQ(izin->dsUcretsizIzin->item(5, 0)->text(), u"6."_s);
    // The five days of Deniz Kaya are the whole total, as the blank rows add nothing.
    EXPECT_EQ(izin->ToplamGun(), 5);
    EXPECT_EQ(izin->lblToplam->text(), u"Toplam : 5"_s);
    r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(satir(r, u"tbUcretsizIzin"_s), 6);
    EXPECT_TRUE(basildi(r, u"Deniz Kaya"_s));
    // a period change empties the list
    izin->VelnaForm1->DonemDegisti();
    // Padding goes too: the list is truly empty until it is prepared again.
    EXPECT_EQ(izin->dsUcretsizIzin->rowCount(), 0);

    auto *isyeri = ac<TSgkIsyeriBildirgesi>("actPersonel_IsyeriBildirgesi");
    ASSERT_NE(isyeri, nullptr) << mesajlar().toStdString();
    // The opening choices: the nature box stands on its third entry, while the sector has no
    // choice at all.
    EXPECT_EQ(isyeri->Mahiyet->currentIndex(), 2);
    EXPECT_EQ(isyeri->Sektor->currentIndex(), -1);
    r = yazdir();
    ASSERT_NE(r, nullptr);
    // Two managers and a partner count as three, and they go into the Tuzel field because the firm
    // is a company.
    EXPECT_EQ(deger(r, u"Ortak_Sayisi_Tuzel"_s), u"'3'"_s);
    // Managers and partners are numbered separately. Ikinci is the second manager, and Ortak is
    // the first partner although it was inserted between the two managers.
    EXPECT_EQ(deger(r, u"Yonetici_2_Adi"_s), u"'Ikinci'"_s);
    EXPECT_EQ(deger(r, u"Ortak_1_Adi"_s), u"'Ortak'"_s);
    EXPECT_EQ(deger(r, u"DefterTuru_Bilanco"_s), u"'X'"_s);
    EXPECT_TRUE(basildi(r, u"Mesleki Teşekkül"_s));
    // every expression of the design was evaluated, the names with a blank too
    EXPECT_FALSE(basildi(r, u"["_s));
    EXPECT_TRUE(basildi(r, u"Ikinci"_s));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(SgkBelgeProgrami, TheLabourForceChartCountsTheMonth)
{
    auto *e = ac<TSgkIskurIsgucu>("actPersonel_AylikIsGucuCizelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // the first showing starts unticked, the design's tick notwithstanding
    EXPECT_FALSE(e->Isaret1->isChecked());
    // Of the three forecast boxes at most one is ticked: ticking Artacak clears Azalacak.
    // Unticking Artacak then brings neither of the others back, so the question may also stay
    // unanswered.
    e->aAnket_dAzalacak->setChecked(true);
    e->aAnket_dArtacak->setChecked(true);
    EXPECT_FALSE(e->aAnket_dAzalacak->isChecked());
    e->aAnket_dArtacak->setChecked(false);
    EXPECT_FALSE(e->aAnket_dAzalacak->isChecked() || e->aAnket_dDegismeyecek->isChecked());
    // The yes and no boxes exclude each other too, and both directions are tried because each
    // needs its own reaction.
    e->aAnket_bEvet->setChecked(true);
    EXPECT_FALSE(e->aAnket_bHayir->isChecked());
    e->aAnket_bHayir->setChecked(true);
    EXPECT_FALSE(e->aAnket_bEvet->isChecked());
    e->aYeraltiKadin->setValue(2);
    e->aYeraltiErkek->setValue(3);
    // The total follows from the two boxes, 2 + 3 = 5, without being typed.
    EXPECT_EQ(e->aYeraltiToplam->value(), 5);
    e->aAnket_a1->setText(u"Kaynakçı"_s);

    // With this box ticked both Merkez and Sube are marked. In JanuaryCarriesTheYearBefore it
    // stays unticked, and Sube comes out blank.
    e->Isaret1->setChecked(true);
    Rapor::TfrxcxReport *r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(deger(r, u"Merkez"_s), u"'X'"_s);
    EXPECT_EQ(deger(r, u"Sube"_s), u"'X'"_s);
    EXPECT_EQ(deger(r, u"Anket_a1"_s), u"'Kaynakçı'"_s);
    EXPECT_EQ(deger(r, u"Anket_bHayir"_s), u"'X'"_s);
    EXPECT_TRUE(basildi(r, u"Kaynakçı"_s));
    // three at month end, one left in the month; the underground box typed is not printed
    EXPECT_EQ(deger(r, u"Yeralti_Asonu_Erkek"_s), u"''"_s);
    EXPECT_FALSE(deger(r, u"Belirsiz_Cikis_Toplam"_s).isEmpty());

    // The period change is signalled directly, with March still selected, so what is tested is the
    // clearing itself: boxes and typed answers go back to their blank state.
    e->VelnaForm1->DonemDegisti();
    EXPECT_FALSE(e->aAnket_bHayir->isChecked() || e->aAnket_bEvet->isChecked() || e->Isaret1->isChecked());
    EXPECT_TRUE(e->aAnket_a1->text().isEmpty());
}

// The engine's refusal reaches the user through the screen, and the list stays empty.
TEST_F(SgkBelgeProgrami, TheEnginesRefusalIsShown)
{
    // Replaces the choice made by SetUp. May 2017 is the period that has an employee but no
    // parameter rows.
    m().FirmaSec(u"SG1"_s, 2017);
    m().CalismaDonemiSec(false, 5);
    auto *e = ac<TSgkUcretsizIzinCizelgesi>("actPersonel_UcretsizIzinCizelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // Drops whatever opening the screen may have reported, so the messages checked below belong to
    // the prepare command.
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_FALSE(program->mesajlar.isEmpty());
    // The message must name the refused period as year and month, 2017/05. Its other words are
    // left open.
    EXPECT_TRUE(program->mesajlar.join(u' ').contains(u"2017/05"_s)) << mesajlar().toStdString();
    EXPECT_EQ(e->ToplamGun(), 0);
}

// January counts the previous period's employees from December of the year before.
TEST_F(SgkBelgeProgrami, JanuaryCarriesTheYearBefore)
{
    m().CalismaDonemiSec(false, 1);
    auto *e = ac<TSgkIskurIsgucu>("actPersonel_AylikIsGucuCizelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(deger(r, u"Merkez"_s), u"'X'"_s);
    EXPECT_EQ(deger(r, u"Sube"_s), u"''"_s);
    // The one employee of December 2018, whose sex is stored as 0, is counted under Erkek. The
    // same person is still there at the end of January, so both counts are 1.
    EXPECT_EQ(deger(r, u"Belirsiz_OncekiDonem_Erkek"_s), u"'1'"_s);
    EXPECT_EQ(deger(r, u"Belirsiz_Aysonu_Toplam"_s), u"'1'"_s);
    EXPECT_EQ(deger(r, u"Donem_Ay"_s), u"'OCAK (1)'"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(SgkBelgeProgrami, TheIdentityDocumentOfOneOrEveryEmployee)
{
    auto *e = ac<TSgkKimlikBildirmeBelgesi>("actPersonel_KimlikBildirmeBelgesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // a company's compiler is its list name
    EXPECT_EQ(e->aDuzenleyenSoyadiAdi->text(), u"SG1 Ltd"_s);
    Rapor::TfrxcxReport *r = yazdir();
    ASSERT_NE(r, nullptr);
    // With the box for all employees unticked, the document covers the selected employee alone,
    // whom SetUp set to 1.
    EXPECT_EQ(satir(r, u"Personel"_s), 1);
    e->aTumPersoneller->setChecked(true);
    r = yazdir();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(satir(r, u"Personel"_s), 3);
    EXPECT_TRUE(basildi(r, u"Veli Can"_s));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // nobody selected: the print operation itself opens the main window's picker, and prints the one chosen
    Firma.PersonelID = -1;
    e->aTumPersoneller->setChecked(false);
    int secimler = 0;
    // Answers the dialogs that the print opens. Something other than the employee picker is
    // rejected and not counted, so secimler counts the openings of the picker.
    program->ModalCevabi = [&secimler](QDialog &d) {
        auto *l = qobject_cast<TPersonelListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        ++secimler;
        // the fixture's list rows carry no entry dates: the whole list
        l->sekmeler->setCurrentIndex(Bordro::psTumu);
        // The tab has to be switched first, because the row is taken from the list as that tab
        // shows it.
        l->grListe->setCurrentIndex(l->mdListe->index(0, 0));
        l->mdTamamBasildi();
        return int(QDialog::Accepted);
    };
    r = yazdir();
    // The answer holds a reference to the local counter, so it must be removed before the test
    // ends. It also leaves no picker answer for the direct calls below.
    program->ModalCevabi = nullptr;
    ASSERT_NE(r, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(secimler, 1);
    // Which employee stands first in the list is left open; it matters that a real one replaced
    // the -1.
    EXPECT_GE(Firma.PersonelID, 1);
    EXPECT_EQ(satir(r, u"Personel"_s), 1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    // nobody selected and the picker not there: the message, no print
    Firma.PersonelID = -1;
    // Calling the preparation directly passes by the print operation, which is the one that opens
    // the picker. The screen is then left with its message and a false result.
    EXPECT_FALSE(e->KimlikTablosunuHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Önce Personel Seçiniz."_s});
    // The comparisons are with the whole message list, so the first message must go before the
    // second case.
    program->mesajlar.clear();
    e->aTumPersoneller->setChecked(false);
    // Number 99 is a selection, but nobody in March has it, so the refusal is worded differently
    // from that of no selection.
    Firma.PersonelID = 99;
    EXPECT_FALSE(e->KimlikTablosunuHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Seçilen personel çalışan dönemde bulunamadı"_s});
}

} // namespace
