// The personnel card's two dialogs offscreen: "MESAJ" (which sections a correction carries into later periods)
// and "MESLEK KODLARI" (the occupation picker over a fixture list file).

#include "common/ProgramKlasorleri.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "payroll/ekran/BilgiKayitMesaj.h"
#include "payroll/ekran/MeslekKodu.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

void Escape(QWidget *w)
{
    // sendEvent runs the widget's handler before it returns, so the key works offscreen without
    // focus, and the event may live on the stack.
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

class KartDialoglari : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The answerers outlive a test, and their lambdas refer to its locals and to the fixture,
        // so both are taken out before another test opens a dialog.
        ModalYanitlayiciAta(nullptr);
        MesajYanitlayiciAta(nullptr);
    }
};

TEST_F(KartDialoglari, TheCorrectionDialogGivesTheTickedSectionsOnlyUnderItsSwitch)
{
    TBilgiKayitMesajFormu_Sanal *f = TBilgiKayitMesajFormu_Sanal::BilgiKayitMesajFormunuAl();
    // Both calls give the same form, so ticks from one call could show up in the next; the loop
    // below checks that they do not.
    EXPECT_EQ(f, TBilgiKayitMesajFormu_Sanal::BilgiKayitMesajFormunuAl());
    EXPECT_EQ(f->windowTitle(), u"MESAJ"_s);
    EXPECT_TRUE(f->findChild<QLabel *>(u"metin"_s)->text().startsWith(u"Geriye dönük düzeltme yapıyorsunuz."_s));
    struct Durum
    {
        const char *ad;
        std::function<void(TBilgiKayitMesajFormu_Sanal &)> yap;
        // 2 after Tamam, 16 after İptal or Escape, 0 when the form is hidden without a button.
        int sonuc;
        TKayitBolumleri bolumler;
    } durumlar[] = {
        {"select-all ticks nine, not Puantaj",
         [](auto &f) {
             // The section boxes are disabled until this switch is on, and click() does nothing on
             // a disabled button, so it comes first.
             f.Isaret5->click();
             f.Isaret1->click();
             f.mdTamam->click();
         },
         2,
         {kbGenel, kbGirisCikis, kbUcret, kbIndirimveKesintiler, kbKimlik, kbIkametgah, kbOncekiIsyeri,
          kbSGKGecensureler, kbDiger}},
        {"boxes ticked, then the switch turned off",
         [](auto &f) {
             f.Isaret5->click();
             f.Ucret->click();
             f.Puantaj->click();
             // The second click turns the switch off; ticks made before it no longer reach the
             // caller, although Tamam still gives 2.
             f.Isaret5->click();
             f.mdTamam->click();
         },
         2,
         {}},
        {"two sections",
         [](auto &f) {
             f.Isaret5->click();
             f.Ucret->click();
             f.Genel->click();
             f.mdTamam->click();
         },
         2,
         {kbUcret, kbGenel}},
        {"İptal", [](auto &f) { f.mdIptal->click(); }, 16, {}},
        {"Escape",
         [](auto &f) {
             f.Isaret5->click();
             f.Genel->click();
             Escape(&f);
         },
         16,
         {}},
        {"closed otherwise", [](auto &f) { f.hide(); }, 0, {}},
    };
    for (const Durum &d : durumlar) {
        bool bastaTemiz = true;
        // Runs in place of the user while the form is open. Its 0 is not the result: the Tamam
        // cases get 2 from the button.
        ModalYanitlayiciAta([&](QDialog &) {
            // whatever the call before left
            bastaTemiz = !f->Isaret5->isChecked() && !f->Genel->isChecked() && !f->Ucret->isEnabled();
            d.yap(*f);
            return 0;
        });
        // Starts with a section that no case returns, which shows whether the call adds to the set
        // or replaces it.
        TKayitBolumleri b{kbPuantaj};
        const int sonuc = SonrakiDonemlereDevirSor(b);
        EXPECT_EQ(sonuc, d.sonuc) << d.ad;
        EXPECT_TRUE(bastaTemiz) << d.ad;
        // the given set keeps what it held and gains the ticked sections
        TKayitBolumleri beklenen = d.bolumler;
        beklenen.Ekle(kbPuantaj);
        EXPECT_EQ(b, beklenen) << d.ad;
    }
}

class MeslekSecimi : public KartDialoglari
{
protected:
    void SetUp() override
    {
        // Points the program's data folder at a temporary one, so the picker reads the list a test
        // writes there.
        ProgramVeriKlasoruAta(fKlasor.path());
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &m) {
            Mesajlar << m.Metin->text();
            return dgTamam;
        });
    }
    void TearDown() override
    {
        // Reset while fKlasor still exists, since members are destroyed after TearDown. The base
        // TearDown must be called by hand to drop the answerers.
        ProgramVeriKlasoruAta(QString());
        KartDialoglari::TearDown();
    }
    void Dosya(const QByteArray &icerik)
    {
        QDir(fKlasor.path()).mkpath(u"Kaynaklar"_s);
        QFile f(fKlasor.path() + u"/Kaynaklar/cbMeslek.txt"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    QStringList Gorunen(QTableWidget *g)
    {
        QStringList l;
        // The filter hides rows instead of removing them, so the row numbers used by the test stay
        // valid; hidden rows are skipped here.
        for (int r = 0; r < g->rowCount(); ++r)
            if (!g->isRowHidden(r))
                l << g->item(r, 0)->text() + u' ' + g->item(r, 1)->text();
        return l;
    }
    QTemporaryDir fKlasor;
    QStringList Mesajlar;
};

TEST_F(MeslekSecimi, TheListFindsByCodeAndNameFiltersAndReturnsTheChoice)
{
    // UTF-8 bytes with CRLF line ends. The literals are split after \x9f and \xbc because a
    // following a or d would be read as a further hex digit. Of the six lines, the one without a
    // tab and the one without a code give no row, which leaves four in file order.
    Dosya("  9111.01\ttemizlik\xc3\xa7i\r\nSEKMES\xc4\xb0Z SATIR\r\n2411.02\tmali m\xc3\xbc\xc5\x9f"
          "avir\r\n1120.05\tgenel m\xc3\xbc"
          "d\xc3\xbcr\r\n\tads\xc4\xb1z\r\n2412.01\tmali analist\r\n");
    TSgkMeslekKoduSec_Sanal *f = TSgkMeslekKoduSec_Sanal::MeslekKoduSecFormunuAl();
    EXPECT_EQ(f->windowTitle(), u"MESLEK KODLARI"_s);
    QStringList adimlar;
    ModalYanitlayiciAta([&](QDialog &) {
        EXPECT_EQ(Gorunen(f->gvListe), (QStringList{u"9111.01 TEMİZLİKÇİ"_s, u"2411.02 MALİ MÜŞAVİR"_s,
                                                    u"1120.05 GENEL MÜDÜR"_s, u"2412.01 MALİ ANALİST"_s}));
        // Selects the first row whose code begins with 24: 2411.02 at index 1, not 2412.01 at
        // index 3.
        f->kod->setText(u"24"_s);
        f->kodChange();
        adimlar << QString::number(f->gvListe->currentRow());
        f->kod->setText(u"99"_s);
        f->kodChange();
        adimlar << QString::number(f->gvListe->currentRow());
        // Matches inside the name and regardless of case: GENEL MÜDÜR is row 2.
        f->ad->setText(u"müdür"_s);
        f->adChange();
        adimlar << QString::number(f->gvListe->currentRow());
        f->ad->setText(u"MALİ"_s);
        f->mdBulBasildi();
        adimlar << Gorunen(f->gvListe).join(u'|');
        f->ad->clear();
        f->mdBulBasildi();
        adimlar << QString::number(Gorunen(f->gvListe).size());
        f->gvListe->setCurrentCell(2, 0);
        f->mdTamam->click();
        return 0;
    });
    ASSERT_TRUE(f->Execute());
    EXPECT_EQ(adimlar, (QStringList{u"1"_s, u"1"_s, u"2"_s, u"2411.02 MALİ MÜŞAVİR|2412.01 MALİ ANALİST"_s, u"4"_s}));
    EXPECT_EQ(f->MeslekKodu, u"1120.05"_s);
    EXPECT_EQ(f->MeslekAdi, u"GENEL MÜDÜR"_s);
    EXPECT_TRUE(Mesajlar.isEmpty());

    // Escape answers false and empties the result; the search editors start empty
    ModalYanitlayiciAta([&](QDialog &) {
        EXPECT_TRUE(f->ad->text().isEmpty());
        // A row is selected, so the empty result comes from Escape and not from a missing choice.
        f->gvListe->setCurrentCell(0, 0);
        Escape(f);
        return 0;
    });
    EXPECT_FALSE(f->Execute());
    EXPECT_TRUE(f->MeslekKodu.isEmpty());
}

TEST_F(MeslekSecimi, AMissingListIsToldByName)
{
    TSgkMeslekKoduSec_Sanal *f = TSgkMeslekKoduSec_Sanal::MeslekKoduSecFormunuAl();
    ModalYanitlayiciAta([&](QDialog &) {
        EXPECT_EQ(f->gvListe->rowCount(), 0);
        f->mdTamam->click(); // no row: nothing happens
        return 0;
    });
    EXPECT_FALSE(f->Execute());
    ASSERT_EQ(Mesajlar.size(), 1);
    EXPECT_TRUE(Mesajlar[0].startsWith(u"Meslek kodları listesi bulunamadı:"_s));
    EXPECT_TRUE(Mesajlar[0].contains(u"cbMeslek.txt"_s));
}

TEST(MeslekSatiri, SplitAtTheFirstTab)
{
    // A line counts when both sides of its first tab hold text. Later tabs stay in the name, which
    // is upper-cased the Turkish way: iki becomes İKİ.
    struct Durum
    {
        QString satir;
        bool var;
        QString kod, ad;
    } durumlar[] = {
        {u"  9111.01\ttemizlikçi"_s, true, u"9111.01"_s, u"TEMİZLİKÇİ"_s},
        {u"1234 blank only"_s, false, {}, {}},
        {u"\tadsız"_s, false, {}, {}},
        {u"7\t"_s, false, {}, {}},
        {u"7\tiki\tsekme"_s, true, u"7"_s, u"İKİ\tSEKME"_s},
    };
    for (const Durum &d : durumlar) {
        QString k, a;
        EXPECT_EQ(MeslekSatiriniAyristir(d.satir, k, a), d.var) << d.satir.toStdString();
        if (d.var) {
            EXPECT_EQ(k, d.kod);
            EXPECT_EQ(a, d.ad);
        }
    }
}

} // namespace
