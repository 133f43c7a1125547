// The payroll's definition screens in the program as main() starts it: the four commands open their screens; the
// parameters refuse a save without a working period, load the year's built-in values and move between periods
// through the clipboard; the premium rates save the firm's row with recomputed totals; wage items are added,
// refused and seen by the program's reader; the bulk change asks with the count; the personnel list chooses and
// walks the working person; the allowance rates open by their registered name.

#include "common/ProgramKlasorleri.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/ekran/PersonelListesi.h"
#include "payroll/ekran/PersonelSecim.h"
#include "payroll/ekran/TanimEkranlari.h"
#include "payroll/ekran/VergiIndirimiOranlari.h"
#include "records/kayitlar/Ucret.h"
#include "shell/HizliErisim.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Runs the definition screens inside the program after login. The firm and its three persons are
// inserted once for the suite; each test then starts in March 2019 with an empty message list and
// screens opened anew. User answers come from two hooks: ModalCevabi acts inside a modal window
// and returns its result, MesajCevabi answers message boxes.
class TanimProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a completed login there is nothing to prepare, and the inserts below would hide
        // the real cause behind errors of their own.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (2019, 'PR1', "
                 "'Personel Ticaret', 1)"_s);
        // The periods January to March have to exist before SetUp can choose one; arg() pads the
        // month to two digits, giving '2019-01-01'.
        for (int ay = 1; ay <= 3; ++ay)
            calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-%1-01')"_s.arg(ay, 2, 10, QChar(u'0')));
        // Number, name and gender code; the walk through the persons shows code 1 as K and code 0
        // as E. The names are read as UTF-8 because of their Turkish letters. The leaving date in
        // the insert is the zero date, so all three count as working.
        const char *const kisiler[][3] = {{"1", "Ayşe Kaya", "1"}, {"2", "Bekir Şahin", "0"}, {"3", "Cemre Öz", "1"}};
        for (const auto &k : kisiler)
            calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, CINSIYETI, "
                     "ISE_GIRIS_TARIHI, ISTEN_CIKIS_TARIHI, SUBE_KODU) VALUES (2019, 'PR1', %1, '%2', %3, "
                     "'2018-01-01', '1899-12-30', '')"_s.arg(QString::fromLatin1(k[0]), QString::fromUtf8(k[1]),
                                                             QString::fromLatin1(k[2])));
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // A failed ASSERT in the base leaves that function alone, not this one, so the check is
        // needed before the main window is used.
        if (HasFatalFailure())
            return;
        // The firm is chosen before its period. Messages are cleared last, so anything reported
        // while choosing is not counted against the test.
        m().FirmaSec(u"PR1"_s, 2019);
        ASSERT_EQ(Firma.GercekKod, u"PR1"_s);
        ASSERT_TRUE(m().CalismaDonemiSec(true, 3));
        ASSERT_EQ(Firma.Donem1, QDate(2019, 3, 1));
        program->mesajlar.clear();
    }

    void TearDown() override
    {
        // Open definition screens are deleted while the program still stands, before the base is
        // torn down. A screen left open would carry its old values, and perhaps another period,
        // into the next test.
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TPelorinForm *>(f) && f->findChild<TVelnaForm *>(u"VelnaForm1"_s))
                delete f;
        TGirisliProgramTesti::TearDown();
    }

};

TEST_F(TanimProgrami, TheFourCommandsOpenTheirScreens)
{
    // Each command with the title that its screen has to show; the title proves that the right
    // screen opened and not just any form.
    const std::pair<const char *, QString> komutlar[] = {
        {"actPersonel_SosyalGuvenlikBilgileri", u"SOSYAL GÜVENLİK BİLGİLERİ"_s},
        {"actPersonel_TehlikeSinifPirimOranlari", u"İŞYERİ TEHLİKE SINIFI VE S.G.K. PRİM ORANLARI"_s},
        {"actPersonel_UcretVeKesintiTanimlari", u"ÜCRET VE KESİNTİ TANIMLARI"_s},
        {"actPersonel_TopluUcretDegisikligi", u"TOPLU ÜCRET DEĞİŞİKLİĞİ"_s},
    };
    for (const auto &[komut, baslik] : komutlar) {
        auto *ekran = ac<TPelorinForm>(komut);
        ASSERT_NE(ekran, nullptr) << komut << " " << mesajlar().toStdString();
        EXPECT_EQ(ekran->findChild<TVelnaForm *>(u"VelnaForm1"_s)->FormBasligi(), baslik);
        // A command that opens its screen must also be absent from the program's list of commands
        // that are not ready.
        EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(QString::fromLatin1(komut)));
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(TanimProgrami, TheParametersScreen)
{
    auto *e = ac<TSgkSosyalGuvenlikBilgileri>("actPersonel_SosyalGuvenlikBilgileri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    const QString sayiSql = u"SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM"_s;
    // The number of rows before the test acts; the refused steps are measured against it, whatever
    // the table held already.
    const int once = sayi(sayiSql);

    // no working period: nothing written
    const QDate d1 = Firma.Donem1;
    // The period is emptied directly in the shared Firma, not through the period choice, so the
    // open screen is not reloaded. The old value is kept in d1 and put back before the loading
    // that has to succeed.
    Firma.Donem1 = QDate();
    e->VelnaForm1->Kayit();
    EXPECT_EQ(program->mesajlar, QStringList{u"Geçersiz dönem."_s});
    EXPECT_EQ(sayi(sayiSql), once);
    // a year the dated file lacks is refused naming the file
    program->mesajlar.clear();
    Firma.Donem1 = QDate(2031, 1, 1);
    e->Islem_VarsayilanlariYukle->Baslat();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar[0].contains(u"BordroParametreleri.txt"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"2031 yılı için tanım bulunamadı"_s));
    EXPECT_EQ(sayi(sayiSql), once);
    Firma.Donem1 = d1;

    // 2019's built-ins, saved
    program->mesajlar.clear();
    e->Islem_VarsayilanlariYukle->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // Read straight after the command, without a Kayit in between: loading the built-in values
    // also stores them. value(0) gives an empty row when nothing was stored, so the test fails on
    // the comparison and does not crash.
    EXPECT_EQ(satirlar(u"SELECT SSK_PRIMINE_ESAS_TABAN, ASGARI_CIRAK_UC_16_KUCUK, SSK_PRIMINE_ESAS_TAVAN FROM "
                       "PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-03-01'"_s)
                  .value(0),
              (QVector<QVariant>{QVariant::fromValue(Currency::Ondalikli(2558.40)),
                                 QVariant::fromValue(Currency::Ondalikli(2558.40)),
                                 QVariant::fromValue(Currency::Ondalikli(19188))}));

    // 31 lines carry the values into February; 30 or 32 lines, or another header, change nothing
    const QStringList pano = e->PanoSatirlari();
    ASSERT_EQ(pano.size(), 31);
    e->PopupKopyalaClick();
    // The open screen follows the change of period. February has no row, so its editors empty, and
    // whatever appears in them later can only have come from the paste.
    ASSERT_TRUE(m().CalismaDonemiSec(true, 2));
    EXPECT_TRUE(e->aTabanUcret->text().isEmpty()) << "February has no row yet";
    // The first two texts have a wrong number of lines, 30 and 32. The third has the right 31 but
    // another header, so the count alone cannot be what refuses it.
    for (const QStringList &bozuk :
         {pano.mid(0, 30), pano + QStringList{u"1"_s}, QStringList{u"Başka"_s} + pano.mid(1)}) {
        QGuiApplication::clipboard()->setText(bozuk.join(u'\n'));
        // Opening the menu decides whether the paste entry is enabled. The handler is then called
        // all the same, to show that it checks the text itself and does not lean on the disabled
        // entry.
        e->PopupMenu1Popup();
        EXPECT_FALSE(e->PopupYapistir->isEnabled());
        e->PopupYapistirClick();
        EXPECT_TRUE(e->aTabanUcret->text().isEmpty());
    }
    // The loop has overwritten the clipboard, so the good lines have to be put back before the
    // paste that succeeds.
    QGuiApplication::clipboard()->setText(pano.join(u'\n'));
    e->PopupMenu1Popup();
    EXPECT_TRUE(e->PopupYapistir->isEnabled());
    e->PopupYapistirClick();
    // The paste fills the editors; it takes this save to write February's row.
    e->VelnaForm1->Kayit();
    // Compares the two periods with each other rather than with fixed numbers, using columns from
    // several parts of the screen: the base, a bracket amount, a bracket rate, the stamp tax and
    // the pension rate.
    EXPECT_EQ(satirlar(u"SELECT SSK_PRIMINE_ESAS_TABAN, VERGI_TUTAR_3, VERGI_ORAN_4, VERGI_DAMGA_VERGISI, "
                       "BES_KESINTI_ORANI FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-02-01'"_s),
              satirlar(u"SELECT SSK_PRIMINE_ESAS_TABAN, VERGI_TUTAR_3, VERGI_ORAN_4, VERGI_DAMGA_VERGISI, "
                       "BES_KESINTI_ORANI FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-03-01'"_s));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(TanimProgrami, ThePremiumRatesScreen)
{
    auto *e = ac<TSgkPrimOranlariFrm>("actPersonel_TehlikeSinifPirimOranlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // a firm without a row: 2, fixed after August 2013
    EXPECT_EQ(e->aIsKazalariIsveren->Tutar(), Currency::Tamsayi(2));
    EXPECT_FALSE(e->aIsKazalariIsveren->isEnabled());
    // from 2009 the maternity, apprentice and underground rows are hidden
    EXPECT_TRUE(e->Kollar[Bordro::skCirak][0]->isHidden());

    // Within a branch the second index is 0 for the employee's share, 1 for the employer's and 2
    // for the total. Typing 5 and 7.5 updates the total to 12.5 at once, before anything is saved.
    e->Kollar[Bordro::skHastalik][0]->setTutar(Currency::Tamsayi(5));
    e->Kollar[Bordro::skHastalik][1]->setTutar(Currency::Ondalikli(7.5));
    EXPECT_EQ(e->Kollar[Bordro::skHastalik][2]->Tutar(), Currency::Ondalikli(12.5));
    e->aTehlike->setValue(3);
    QStringList pano = e->PanoSatirlari();
    ASSERT_EQ(pano.size(), 39);
    // fewer lines, or another header, are not pasted
    EXPECT_FALSE(e->PanodanAl(pano.mid(0, 38).join(u'\n')));
    EXPECT_FALSE(e->PanodanAl((QStringList{u"Prim Oranları"_s} + pano.mid(1)).join(u'\n')));
    // a pasted total is not what is saved
    pano[9] = u"99"_s;
    e->PanodanAl(pano.join(u'\n'));
    e->VelnaForm1->Kayit();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_DOUBLE_EQ(satirlar(u"SELECT HASTALIK_TOPLAM FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-03-01'"_s)
                         .value(0)
                         .value(0)
                         .toDouble(),
                     12.5);
    // The save creates the firm's row under the branch code MERKEZ, with the class typed before
    // the copy and brought back by the paste.
    EXPECT_EQ(satirlar(u"SELECT SUBE_KODU, ISKOLU_TEHLIKE_SINIFI FROM PEL_PERSONEL_PRIM_TANIM WHERE FIRMA_KODU='PR1' "
                       "AND DONEM='2019-03-01'"_s),
              (QList<QVector<QVariant>>{{u"MERKEZ"_s, 3}}));
}

TEST_F(TanimProgrami, WageItemsAreAddedAndRefused)
{
    // Makes sure that item 6 exists, whether the default items have it or not; Firebird updates
    // the row that matches UCRET_ID or inserts a new one.
    calistir(u"UPDATE OR INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI) VALUES (6, 'Çocuk Yardımı') MATCHING "
             "(UCRET_ID)"_s);
    auto *e = ac<TSGKUcretVeKesintiler>("actPersonel_UcretVeKesintiTanimlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    const int ilk = e->mdListe->rowCount();
    ASSERT_GT(ilk, 0) << "the default items";
    // The new item has to get the highest number plus one, so the number is read before adding and
    // also serves to find the item again afterwards.
    const int enBuyuk = sayi(u"SELECT MAX(UCRET_ID) FROM PEL_UCRET_TANIMLARI"_s);

    QStringList basliklar;
    // Plays the user in the pop-up. The first OK comes with an empty name and must leave the
    // window open with a message; the second, with a name, saves. Any other modal window is
    // rejected, so an unexpected one cannot block the test.
    program->ModalCevabi = [&basliklar](QDialog &d) {
        auto *u = qobject_cast<TUcretGeliri_Sanal *>(&d);
        if (!u)
            return int(QDialog::Rejected);
        basliklar << u->windowTitle();
        // without a name the pop-up stays
        u->mdTamamBasildi();
        u->aUcretGeliriAdi->setText(u"Yol Yardımı"_s);
        u->aSonrakiDonemeDevredilsin->setChecked(true);
        u->mdTamamBasildi();
        return int(QDialog::Accepted);
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Ekle"));
    EXPECT_EQ(basliklar, QStringList{u"YENİ ÜCRET GELİRİ"_s});
    EXPECT_EQ(program->mesajlar, QStringList{u"Ücret gelirinin adını yazmadan kayıt edemezsiniz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), ilk + 1);
    // Reads the items through the reader that the rest of the program uses, to show that what the
    // screen writes is understood there, the carry-over mark included.
    const auto okunan = UcretListesiniOku();
    const TUcretBilgisi_Hafiza *yeni = okunan->Find(enBuyuk + 1);
    ASSERT_NE(yeni, nullptr);
    EXPECT_EQ(yeni->UcretAdi, u"Yol Yardımı"_s);
    EXPECT_TRUE(yeni->SonrakiDonemeDevir);

    // item 6 is refused before any question
    program->mesajlar.clear();
    // The row is found by the number in its cell, since its position depends on the items present.
    // Making it current is what SeciliUcretID() and the deletion go by.
    for (int i = 0; i < e->mdListe->rowCount(); ++i)
        if (e->mdListe->item(i, TSGKUcretVeKesintiler::sUcretID)->text() == u"6"_s)
            e->grListe->setCurrentIndex(e->mdListe->index(i, 0));
    ASSERT_EQ(e->SeciliUcretID(), 6);
    e->VelnaForm1->Sil();
    // The refusal is the one message. A question asked first would appear in the list too, and
    // would let the user confirm something that cannot be done.
    EXPECT_EQ(program->mesajlar, QStringList{u"Bu ücret tanımını silemezsiniz ?"_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_UCRET_TANIMLARI WHERE UCRET_ID=6"_s), 1);

    // the new one goes after the question
    program->mesajlar.clear();
    // From here on every question is answered with yes; the test of the message list below still
    // checks that exactly one was asked.
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    for (int i = 0; i < e->mdListe->rowCount(); ++i)
        if (e->mdListe->item(i, TSGKUcretVeKesintiler::sUcretID)->text().toInt() == enBuyuk + 1)
            e->grListe->setCurrentIndex(e->mdListe->index(i, 0));
    e->VelnaForm1->Sil();
    EXPECT_EQ(program->mesajlar, QStringList{u"Seçtiğiniz Ücret Geliri silinecektir, emin misiniz ?"_s});
    // The row count is back where it began, so the added item is gone from the screen as well as
    // from the table.
    EXPECT_EQ(e->mdListe->rowCount(), ilk);
}

TEST_F(TanimProgrami, TheBulkChangeAsksWithTheCount)
{
    // The same base wage in February and in March, with March as the working period: one line has
    // to change and the earlier one has to stay.
    for (int ay : {2, 3}) {
        const QString d = u"'2019-%1-01'"_s.arg(ay, 2, 10, QChar(u'0'));
        calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU) VALUES (2019, 'PR1', 1, "
                 "%1, '')"_s.arg(d));
        calistir(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TUTARI) "
                 "VALUES (2019, 'PR1', %1, 1, 1, 2558.40)"_s.arg(d));
    }
    auto *e = ac<TSgkTopluUcretDegisikligi>("actPersonel_TopluUcretDegisikligi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The screen starts with "=" as its first condition. The second amount is disabled while it
    // has no condition to belong to.
    EXPECT_EQ(e->kosul1->currentText(), u"="_s);
    EXPECT_FALSE(e->ucret2->isEnabled());
    e->ucret1->setTutar(Currency::Ondalikli(2558.40));
    e->yeniucret->setTutar(Currency::Tamsayi(3000));
    // Says no to the confirmation and OK to any other message, so this save runs up to the
    // question and no further.
    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor"_s) ? dgHayir : dgTamam; };
    e->VelnaForm1->Kayit();
    ASSERT_EQ(program->mesajlar.size(), 1);
    // The count is 1 because February lies before the working period. The amount is written the
    // Turkish way, with a point for thousands and a comma for decimals.
    EXPECT_TRUE(program->mesajlar[0].contains(u" 1 asıl ücret satırı 3.000,00 tutarı ile"_s))
        << mesajlar().toStdString();
    // Counted over the whole table: after the answer no, not a single line may carry the new
    // amount.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_TUTARI=3000"_s), 0);
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    e->VelnaForm1->Kayit();
    EXPECT_EQ(e->SonDegisen, 1);
    // The question comes before the result, so the result has to be the last message.
    EXPECT_EQ(program->mesajlar.last(), u"1 asıl ücret satırı değiştirildi."_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_TUTARI=3000 AND DONEM='2019-03-01'"_s), 1);
    // One changed line in total and one in March together prove that February kept its amount.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_TUTARI=3000"_s), 1);
}

TEST_F(TanimProgrami, ThePersonnelListChoosesAndWalksTheWorkingPerson)
{
    QAction *sec = aksiyon("actModul_PersonelSec");
    ASSERT_NE(sec, nullptr);
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actModul_PersonelSec"_s));
    QStringList gorulen;
    // Notes what the list shows, then takes the row at index 1. The rows are sorted by name, so
    // that is person 2. The & in the tab's text is its keyboard accelerator.
    program->ModalCevabi = [&gorulen](QDialog &d) {
        auto *l = qobject_cast<TPersonelListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        gorulen << l->windowTitle() << QString::number(l->mdListe->rowCount()) << l->sekmeler->tabText(1);
        l->grListe->setCurrentIndex(l->mdListe->index(1, 0));
        l->mdTamamBasildi();
        return int(QDialog::Accepted);
    };
    m().AksiyonTetiklendi(sec);
    EXPECT_EQ(gorulen, (QStringList{u"PERSONEL LİSTESİ"_s, u"3"_s, u"Dönem İçinde &Girenler (3/2019)"_s}));
    EXPECT_EQ(Firma.PersonelID, 2);
    // The label shows the name in capitals by Turkish rules, where i becomes a dotted İ.
    EXPECT_EQ(m().lblPersonel->text(), u"BEKİR ŞAHİN"_s);

    // Starts from person 2 and walks over both ends of the list: next gives 3, next wraps round to
    // 1, previous wraps back to 3, previous gives 2. The gender is checked as well, because it has
    // to change together with the person.
    const struct
    {
        const char *Komut;
        int Id;
        QChar Cinsiyet;
    } adimlar[] = {{"actSonrakiPersoneleGec", 3, u'K'},
                   {"actSonrakiPersoneleGec", 1, u'K'},
                   {"actOncekiPersoneleGec", 3, u'K'},
                   {"actOncekiPersoneleGec", 2, u'E'}};
    for (const auto &a : adimlar) {
        QAction *komut = aksiyon(a.Komut);
        ASSERT_NE(komut, nullptr);
        EXPECT_TRUE(komut->isEnabled()) << a.Komut;
        m().AksiyonTetiklendi(komut);
        EXPECT_EQ(Firma.PersonelID, a.Id) << a.Komut;
        EXPECT_EQ(Firma.PersonelCinsiyeti, a.Cinsiyet) << a.Komut;
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

TEST_F(TanimProgrami, TheAllowanceRatesOpenByTheirRegisteredName)
{
    // The form is looked up by its class name as text and created from the meta object found, so
    // the test fails if the name is not registered.
    const QMetaObject *sinif = FormSinifiBul(u"TSGKVergiIndirimiOranlari_Sanal"_s);
    ASSERT_NE(sinif, nullptr);
    auto *f = qobject_cast<TSGKVergiIndirimiOranlari_Sanal *>(FormSinifiOlustur(*sinif, &m()));
    ASSERT_NE(f, nullptr);
    // The first opening finds a year without rates, so the editors start at zero and can be
    // edited. OK saves 50 and 10 and lets Execute() return true.
    program->ModalCevabi = [](QDialog &d) {
        auto *o = qobject_cast<TSGKVergiIndirimiOranlari_Sanal *>(&d);
        if (!o)
            return int(QDialog::Rejected);
        EXPECT_EQ(o->aOranKendisi->Tutar(), Currency()) << "a year without a row";
        EXPECT_FALSE(o->SaltOkunur());
        o->aOranKendisi->setTutar(Currency::Tamsayi(50));
        o->aOranEs->setTutar(Currency::Tamsayi(10));
        o->mdTamamBasildi();
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(f->Execute());
    EXPECT_EQ(satirlar(u"SELECT ASGARI_GECIM_KENDI_ORAN, ASGARI_GECIM_ES_ORAN FROM PEL_PERSONEL_AGI_ORANLARI WHERE "
                       "YIL=2019"_s),
              (QList<QVector<QVariant>>{{50.0, 10.0}}));
    // Escape: nothing saved, false
    program->ModalCevabi = [](QDialog &d) {
        auto *o = qobject_cast<TSGKVergiIndirimiOranlari_Sanal *>(&d);
        o->aOranKendisi->setTutar(Currency::Tamsayi(1));
        // sendEvent() delivers the key before it returns, so an event on the stack is enough.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(o, &esc);
        return int(QDialog::Rejected);
    };
    EXPECT_FALSE(f->Execute());
    EXPECT_EQ(sayi(u"SELECT CAST(ASGARI_GECIM_KENDI_ORAN AS INTEGER) FROM PEL_PERSONEL_AGI_ORANLARI"_s), 50);

    // a dated file that ends the allowance shows the rates read-only; one without allowance rules refuses them
    QFile gercek(Bordro::TBordroParametreleri::VarsayilanDosya());
    ASSERT_TRUE(gercek.open(QIODevice::ReadOnly));
    const QByteArray icerik = gercek.readAll();
    const QString eskiKlasor = ProgramVeriKlasoru();
    // Runs f with a temporary data folder that holds the given text as the dated file. The file is
    // closed before f reads it, and the old folder is set again before the temporary one is
    // deleted on return. The ASSERT leaves just this lambda, at a point where the folder has not
    // been switched yet. The parameter f hides the form f, which the callers' own lambdas use.
    const auto klasorle = [&](const QByteArray &metin, const std::function<void()> &f) {
        QTemporaryDir k;
        QDir(k.path()).mkpath(u"kodlar"_s);
        QFile d(k.filePath(u"kodlar/BordroParametreleri.txt"_s));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(metin);
        d.close();
        ProgramVeriKlasoruAta(k.path());
        f();
        ProgramVeriKlasoruAta(eskiKlasor);
    };
    // The line break in front separates the added rule from the file's last line, should that one
    // not end with a break. The rule starts on the first day of the working period, so the
    // allowance has already ended for it.
    klasorle(icerik + "\nAGI_KALDIRILDI\t2019-03-01\t1\t\n", [&] {
        program->ModalCevabi = [](QDialog &d) {
            auto *o = qobject_cast<TSGKVergiIndirimiOranlari_Sanal *>(&d);
            if (!o)
                return int(QDialog::Rejected);
            EXPECT_TRUE(o->SaltOkunur());
            // The stored 50 and not the 1 typed before Escape: the same form object reads the
            // rates anew each time it opens.
            EXPECT_EQ(o->aOranKendisi->Tutar(), Currency::Tamsayi(50));
            EXPECT_TRUE(o->aOranKendisi->isReadOnly());
            EXPECT_FALSE(o->mdTamam->isEnabled());
            EXPECT_FALSE(o->lblNot->isHidden());
            // Sets a value and presses OK from code, past the read-only editor and the disabled
            // button. The 50 checked at the end shows that the save itself also refuses.
            o->aOranKendisi->setTutar(Currency::Tamsayi(1));
            o->mdTamamBasildi();
            return int(QDialog::Rejected);
        };
        EXPECT_FALSE(f->Execute());
    });
    // A file with no allowance key at all. The form must not appear; the user gets a message and
    // Execute() returns false.
    klasorle("OCAK_ASGARI_UCRET_GV\t2017-01-01\t1000.00\t\n", [&] {
        program->ModalCevabi = [](QDialog &) {
            ADD_FAILURE() << "shown without allowance rules";
            return int(QDialog::Rejected);
        };
        EXPECT_FALSE(f->Execute());
    });
    // The messages have been collected since SetUp, so a count of 1 also says that saving, Escape
    // and the read-only opening reported nothing.
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.value(0).contains(u"asgari geçim indirimi kuralı bulunmadığından"_s))
        << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT CAST(ASGARI_GECIM_KENDI_ORAN AS INTEGER) FROM PEL_PERSONEL_AGI_ORANLARI"_s), 50);
    delete f;
}

// Item 1 opens as the base wage that cannot be changed into another kind; a new item opens as another wage, and
// Enter on a row opens what a double-click opens.
TEST_F(TanimProgrami, TheWageItemPopUpShowsTheItemsKind)
{
    auto *e = ac<TSGKUcretVeKesintiler>("actPersonel_UcretVeKesintiTanimlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    struct Gorulen
    {
        QString Baslik, Ad, Tur;
        bool TurAcik;
    };
    QList<Gorulen> gorulen;
    // Records how each pop-up opened and closes it with Escape, so no item is written while the
    // two openings are compared.
    program->ModalCevabi = [&gorulen](QDialog &d) {
        auto *u = qobject_cast<TUcretGeliri_Sanal *>(&d);
        if (!u)
            return int(QDialog::Rejected);
        gorulen << Gorulen{u->windowTitle(), u->aUcretGeliriAdi->text(), u->aUcretTuru->currentText(),
                           u->aUcretTuru->isEnabled()};
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(u, &esc);
        return int(QDialog::Rejected);
    };
    for (int i = 0; i < e->mdListe->rowCount(); ++i)
        if (e->mdListe->item(i, TSGKUcretVeKesintiler::sUcretID)->text() == u"1"_s)
            e->grListe->setCurrentIndex(e->mdListe->index(i, 0));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // Enter goes to the grid and opens its current row, item 1; UcretAc(-1) after it opens a new
    // item. The checks on gorulen rely on this order.
    QCoreApplication::sendEvent(e->grListe, &enter);
    e->UcretAc(-1);
    ASSERT_EQ(gorulen.size(), 2);
    EXPECT_EQ(gorulen[0].Baslik, u"ÜCRET GELİRİ"_s);
    EXPECT_EQ(gorulen[0].Ad, e->mdListe->item(e->grListe->currentIndex().row(), 0)->text());
    EXPECT_EQ(gorulen[0].Tur, u"Asıl Ücret"_s);
    EXPECT_FALSE(gorulen[0].TurAcik);
    EXPECT_EQ(gorulen[1].Baslik, u"YENİ ÜCRET GELİRİ"_s);
    EXPECT_TRUE(gorulen[1].Ad.isEmpty());
    EXPECT_EQ(gorulen[1].Tur, u"Diğer Ücret"_s);
    EXPECT_TRUE(gorulen[1].TurAcik);
    // The pop-up is a shared instance, so its result must be 0 after Escape; a leftover from an
    // earlier OK would read as a confirmed change.
    EXPECT_EQ(TUcretGeliri_Sanal::Ornek()->Tag, 0);
}

// Escape closes the list with nothing chosen; the print of tab 1 names the tab without its accelerator.
TEST_F(TanimProgrami, ThePersonnelListsCancelAndTabPrint)
{
    TPersonelListesi_Sanal *l = TPersonelListesi_Sanal::Ornek();
    program->ModalCevabi = [](QDialog &d) {
        auto *l = qobject_cast<TPersonelListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        // A row is made current before Escape, so the empty result comes from the cancelling and
        // not from a lack of selection.
        l->grListe->setCurrentIndex(l->mdListe->index(0, 0));
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(l, &esc);
        return int(QDialog::Rejected);
    };
    EXPECT_EQ(l->Execute(), 0);
    EXPECT_EQ(l->PersonelID, -1);

    // Moves person 3's entry into March so that the tab of those entering has one row; the other
    // two entered in 2018.
    calistir(u"UPDATE PEL_PERSONEL_LISTESI SET ISE_GIRIS_TARIHI='2019-03-10' WHERE FIRMA_KODU='PR1' AND "
             "PERSONEL_ID=3"_s);
    program->ModalCevabi = [](QDialog &d) {
        auto *l = qobject_cast<TPersonelListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        l->sekmeler->setCurrentIndex(1);
        EXPECT_EQ(l->mdListe->rowCount(), 1);
        l->mdYazdirBasildi();
        return int(QDialog::Accepted);
    };
    // The tab has one row and the handler accepts without choosing, so the returned number is that
    // of the person on this row.
    EXPECT_EQ(l->Execute(), 3);
    // The persons are inserted once for the whole suite, so the date is put back, and before the
    // next ASSERT, which could leave the test early.
    calistir(u"UPDATE PEL_PERSONEL_LISTESI SET ISE_GIRIS_TARIHI='2018-01-01' WHERE FIRMA_KODU='PR1' AND "
             "PERSONEL_ID=3"_s);
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    const QString metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    // The tab's own text has an & before Girenler; the printed title must not show it.
    EXPECT_TRUE(metin.contains(u"Dönem İçinde Girenler (3/2019)"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"Cemre Öz"_s)) << metin.toStdString();
    EXPECT_FALSE(metin.contains(u"Bekir Şahin"_s)) << metin.toStdString();
    // The list is a shared instance and would open on tab 1 next time, while the later print test
    // expects the working persons of tab 0.
    l->sekmeler->setCurrentIndex(0);
}

// The name typed into the main window's search finds the person in every firm of the year; the chosen row's firm
// becomes the working firm and the person the working person.
TEST_F(TanimProgrami, TheQuickPickerTakesThePersonOfAnotherFirm)
{
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (2019, 'PR2', "
             "'İkinci Ticaret', 1)"_s);
    // The same name as the firm PR1's person 2, with a later entry date, so this person has to be
    // the second row of the picker.
    calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, CINSIYETI, "
             "ISE_GIRIS_TARIHI, SUBE_KODU) VALUES (2019, 'PR2', 5, 'Bekir Şahin', 0, '2019-02-01', '')"_s);
    THizliErisim *h = HizliErisim(m());
    ASSERT_NE(h, nullptr);
    // Refills the search list after the inserts, then looks for an entry that is both of the
    // person kind and has exactly this name.
    h->Doldur();
    QStandardItemModel *liste = h->Model();
    int satir = -1;
    for (int i = 0; i < liste->rowCount(); ++i)
        if (liste->index(i, hsTip).data().toInt() == hePersonel && liste->index(i, hsKod).data() == u"Bekir Şahin"_s)
            satir = i;
    ASSERT_GE(satir, 0) << "the person's name is offered";
    h->Ac();
    // The typed text narrows the filter model that the list view shows. The index has to be taken
    // from that model, since one from the full list would not belong to the view.
    h->AramaKutusu()->setText(u"Bekir Şahin"_s);
    QAbstractItemModel *s = h->Suzgec();
    for (int i = 0; i < s->rowCount(); ++i)
        if (s->index(i, hsTip).data().toInt() == hePersonel)
            h->Liste()->setCurrentIndex(s->index(i, hsAd));
    QStringList firmalar;
    program->ModalCevabi = [&firmalar](QDialog &d) {
        auto *secim = qobject_cast<TPersonel_HizliSecim *>(&d);
        if (!secim)
            return int(QDialog::Rejected);
        EXPECT_EQ(secim->windowTitle(), u"PERSONEL HIZLI SEÇ"_s);
        QAbstractItemModel *m = secim->grListe->model();
        for (int i = 0; i < m->rowCount(); ++i)
            firmalar << m->index(i, TPersonel_HizliSecim::sFirmaKodu).data().toString();
        // the one of the other firm, entered later
        secim->grListe->setCurrentIndex(m->index(1, TPersonel_HizliSecim::sAdiSoyadi));
        // Kayit() takes the current row and sets Tag to 1 when it succeeds; the handler turns that
        // into the window's result, as a choice without a row must not count as accepted.
        secim->VelnaForm1->Kayit();
        return secim->Tag == 1 ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    h->SeciliyiAc();
    EXPECT_EQ(firmalar, (QStringList{u"PR1"_s, u"PR2"_s}));
    // Choosing the person changes the working firm first and the person with it, for person 5
    // exists in PR2 and not in PR1.
    EXPECT_EQ(Firma.GercekKod, u"PR2"_s);
    EXPECT_EQ(Firma.PersonelID, 5);
    EXPECT_EQ(m().lblPersonel->text(), u"BEKİR ŞAHİN"_s);
}

// Both lists print through their designs, by their rows' fields.
TEST_F(TanimProgrami, TheListsPrintTheirRows)
{
    auto *e = ac<TSGKUcretVeKesintiler>("actPersonel_UcretVeKesintiTanimlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // Starts the print through the screen's own command; the finished report is then fetched as
    // the active one and its pages are read as text.
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
    QString metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    // The title, the firm's name in Turkish capitals, the first row's item and the page count,
    // which together cover the heading, the rows and the foot of the design.
    for (const QString &beklenen : {u"ÜCRET VE KESİNTİ LİSTESİ"_s, u"PERSONEL TİCARET"_s,
                                    e->mdListe->item(0, TSGKUcretVeKesintiler::sUcretAdi)->text(), u"Sayfa 1 / 1"_s})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << " in " << metin.toStdString();
    EXPECT_FALSE(metin.contains(u"[Hata:"_s)) << metin.toStdString();

    program->ModalCevabi = [](QDialog &d) {
        auto *l = qobject_cast<TPersonelListesi_Sanal *>(&d);
        if (!l)
            return int(QDialog::Rejected);
        l->mdYazdirBasildi();
        return int(QDialog::Accepted);
    };
    EXPECT_EQ(TPersonelListesi_Sanal::Ornek()->Execute(), 3);
    r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    // Besides the name, this checks how the fields are written out: the gender as a word and not
    // as its code, the entry date as day/month/year, and the tab and branch in the heading.
    for (const QString &beklenen : {u"PERSONEL LİSTESİ"_s, u"Çalışan Personeller"_s, u"Şube : MERKEZ"_s,
                                    u"Bekir Şahin"_s, u"Kadın"_s, u"01/01/2018"_s})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << " in " << metin.toStdString();
    EXPECT_FALSE(metin.contains(u"[Hata:"_s)) << metin.toStdString();
}

} // namespace
