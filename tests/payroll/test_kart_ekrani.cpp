// "PERSONEL KARTI" offscreen on a real embedded database: the cleared card, a new person saved through the card's
// save with its questions and reloaded (allowance box, missing days and their reason, the wage grid), the
// correction dialog of an earlier period (Tamam carries, Escape stops), none in the latest period, a save without a
// name, and the two deletes.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"
#include "payroll/ekran/BilgiKayitMesaj.h"
#include "payroll/ekran/PersonelKarti.h"
#include "tests/payroll/BordroVeritabani.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using S = TSGKPersonelBilgileri;

namespace {

class KartEkrani : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        // The grid tests count on exactly four wage items, so whatever is defined before is
        // removed first.
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        for (int id : {1, 2, 3, 7})
            UcretTanimiEkle(id, id == 7);
        // January to March exist, so March is the latest period and February an earlier one with
        // something after it.
        for (int ay = 1; ay <= 3; ++ay) {
            DonemEkle(QDate(2019, ay, 1));
            ParametreEkle(QDate(2019, ay, 1));
            MesaiEkle(u"F1"_s, QDate(2019, ay, 1));
        }
        Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2019, 'F1', 'F1')");
        // FirmaSec selects March as the working period, and PersonelID -1 below leaves no person
        // chosen. Both come before the card is constructed, because it shows its cleared state
        // right from the start.
        FirmaSec(u"F1"_s, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
        Firma.PersonelID = -1;
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.windowTitle() + u": "_s + f.Metin->text();
            // A visible Evet button marks a question, which gets Cevap; a plain message gets
            // Tamam.
            return f.Evet && f.Evet->isVisible() ? Cevap : dgTamam;
        });
        ModalYanitlayiciAta([this](QDialog &d) {
            // Counts the modal dialogs opened, but acts on the correction dialog alone, whose
            // buttons are pressed by DevirYaniti.
            ++Dialoglar;
            if (auto *m = qobject_cast<TBilgiKayitMesajFormu_Sanal *>(&d))
                DevirYaniti(*m);
            return 0;
        });
        Kart = std::make_unique<TSGKPersonelBilgileri>();
    }
    void TearDown() override
    {
        // The card goes while the database is still open and the answerers are still in place.
        // Their lambdas capture this fixture, so they are dropped before it ends.
        Kart.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        TBordroVeritabani::TearDown();
    }
    template <class T> T *E(const char *ad) { return Kart->Editor<T>(ad); }
    void Tarih(const char *ad, const QDate &d) { E<TvxDateEdit>(ad)->setDate(d); }
    // Rows are not in ID order, so cells are reached through the wage item's ID.
    int Satir(int id) { return Kart->UcretSatiriniBul(id); }
    // Changing the item's text sends the table's change signal just as typing does, which sets off
    // the recomputation the tests look at. The ID must be in the grid.
    void Hucre(int id, int sutun, const QString &metin) { Kart->grUcretler->item(Satir(id), sutun)->setText(metin); }
    QString Gorunen(int id, int sutun) { return Kart->grUcretler->item(Satir(id), sutun)->text(); }
    // A new person hired in the working month, paid daily.
    void Doldur()
    {
        E<QLineEdit>("aAdi")->setText(u"Ali"_s);
        E<QLineEdit>("aSoyadi")->setText(u"Veli"_s);
        E<QLineEdit>("aTcKimlikNo")->setText(u"12345678901"_s);
        Tarih("aGirisTarihi", QDate(2019, 3, 4));
        Tarih("aDogumTarihi", QDate(1990, 5, 5));
        // The type comes before the unit wage: under a monthly type, entering the unit wage would
        // empty the days. As set here the row gives 30 x 100,00 = 3.000,00.
        Hucre(1, S::usTip, u"Günlük"_s);
        Hucre(1, S::usGun, u"30"_s);
        Hucre(1, S::usBirim, u"100,00"_s);
    }
    bool Kaydet()
    {
        TIslem *k = Kart->VelnaForm1->Islemler()->Kayit;
        k->Baslat();
        // Needs a finished and error-free save and at least one person in the list. The count does
        // not tell a second save from the first, so for that one the two flags decide.
        return k->Tamamlandi && !k->Hata && Say("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI") > 0;
    }
    // Reads a query's single value as a number, so it serves for counts and for plain columns
    // alike.
    int Say(const char *sql) { return Tek(QString::fromLatin1(sql)).toInt(); }

    std::unique_ptr<TSGKPersonelBilgileri> Kart;
    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgEvet;
    int Dialoglar = 0;
    // By default Tamam with the switch off, which carries no section into later periods.
    std::function<void(TBilgiKayitMesajFormu_Sanal &)> DevirYaniti = [](auto &f) { f.mdTamam->click(); };
};

TEST_F(KartEkrani, AClearedCardShowsItsDefaults)
{
    EXPECT_EQ(Kart->windowTitle(), u"PERSONEL KARTI"_s);
    // An entry dated today would already raise the backdating question; tomorrow does not.
    EXPECT_EQ(E<TvxDateEdit>("aGirisTarihi")->EditValue().toDate(), QDate::currentDate().addDays(1));
    EXPECT_TRUE(E<TvxDateEdit>("aCikisTarihi")->EditValue().isNull());
    EXPECT_TRUE(E<QComboBox>("aPersonelTuru")->currentText().startsWith(u"01"_s));
    EXPECT_TRUE(E<QComboBox>("aBolgeCalismaGorevKodu")->currentText().startsWith(u"04"_s));
    EXPECT_EQ(E<QLineEdit>("aKimlikDini")->text(), u"İslam"_s);
    EXPECT_EQ(E<QLineEdit>("aKimlikUyrugu")->text(), u"T.C."_s);
    EXPECT_EQ(E<QComboBox>("aNetBrut")->currentText(), u"Brüt"_s);
    EXPECT_EQ(E<QComboBox>("aSozlesmeTuru")->currentText(), u"Belirsiz Süreli"_s);
    EXPECT_EQ(E<QComboBox>("aCinsiyeti")->currentText(), u"Erkek"_s);
    EXPECT_EQ(E<QComboBox>("aSozlesmeUcretTipi")->currentText(), u"Aylık Brüt"_s);
    EXPECT_TRUE(E<QComboBox>("aCikisNedeni")->currentText().startsWith(u"00"_s));
    // the grid: the main wage first, then the overtime items, then the rest by name
    ASSERT_EQ(Kart->grUcretler->rowCount(), 4);
    QList<int> sira;
    for (int r = 0; r < 4; ++r)
        sira << Kart->grUcretler->item(r, S::usId)->text().toInt();
    EXPECT_EQ(sira, (QList<int>{1, 3, 2, 7}));
    // The unit wage of overtime item 3 is locked, while that of item 7 can be typed.
    EXPECT_FALSE(Kart->grUcretler->item(Satir(3), S::usBirim)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(Kart->grUcretler->item(Satir(7), S::usBirim)->flags() & Qt::ItemIsEditable);
}

TEST_F(KartEkrani, ANewPersonIsSavedAndLoadedBack)
{
    Doldur();
    EXPECT_EQ(Gorunen(1, S::usAsil), u"3.000,00"_s);
    Hucre(3, S::usGun, u"10"_s);
    Hucre(2, S::usTip, u"Toplam"_s);
    Hucre(2, S::usBirim, u"50"_s);
    E<QCheckBox>("aAsgariGecimIndirimi")->setChecked(false);
    // Days of one kind set reason 08; once days of a second kind join them below, the reason
    // becomes 12.
    E<QLineEdit>("aGrevBuDonem")->setText(u"3"_s);
    EXPECT_TRUE(E<QComboBox>("aEksikGunCalismaNedeni")->currentText().startsWith(u"08"_s));
    E<QLineEdit>("aIstirahatBuDonem")->setText(u"2"_s);
    EXPECT_TRUE(E<QComboBox>("aEksikGunCalismaNedeni")->currentText().startsWith(u"12"_s));
    // The total adds this period's 3 and the later 4.
    E<QLineEdit>("aGrevSonrakiDonem")->setText(u"4"_s);
    EXPECT_EQ(E<QLineEdit>("aGrevToplam")->text(), u"7"_s);
    const QString neden = QString(600, u'n');
    E<QPlainTextEdit>("aUcretsizIzinKullanimNedeni")->setPlainText(neden);

    ASSERT_TRUE(Kaydet()) << Mesajlar.join(u" | "_s).toStdString();
    // the entry lies before now; the allowance box is unticked: both asked, answered Evet
    ASSERT_EQ(Mesajlar.size(), 2) << Mesajlar.join(u" | "_s).toStdString();
    EXPECT_TRUE(Mesajlar[0].contains(u"geriye dönük"_s));
    EXPECT_TRUE(Mesajlar[1].contains(u"Asgari geçim indirimi"_s));
    EXPECT_EQ(Dialoglar, 0); // the latest period asks nothing about later ones
    // A successful save puts the new person's ID and name into the shared Firma, which the later
    // Liste relies on.
    EXPECT_EQ(Firma.PersonelID, 1);
    EXPECT_EQ(Firma.PersonelAdi, u"Ali Veli"_s);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE PERSONEL_ID=1"), 2); // March and January
    // The column holds the opposite of the box: it was unticked and true is stored. Loading turns
    // it round again, as the unticked box below shows.
    EXPECT_EQ(Tek("SELECT ASGARI_GECIM_INDIRIMI FROM PEL_PERSONEL WHERE DONEM='2019-03-01'").toBool(), true);
    EXPECT_EQ(Tek("SELECT EKSIK_GUN_SEBEBI FROM PEL_PERSONEL WHERE DONEM='2019-03-01'").toInt(), 12);
    EXPECT_EQ(Say("SELECT UCRET_TIPI FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_ID=2"), 3);
    EXPECT_EQ(Say("SELECT CALISTIGI_GUN_SAY FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_ID=3"), 10);
    // Item 7 was left empty, and an empty row is not written.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_ID=7"), 0);

    Kart->Liste();
    EXPECT_EQ(E<QLineEdit>("aAdi")->text(), u"Ali"_s);
    EXPECT_FALSE(E<QCheckBox>("aAsgariGecimIndirimi")->isChecked());
    EXPECT_EQ(E<QLineEdit>("aGrevBuDonem")->text(), u"3"_s);
    EXPECT_EQ(E<QLineEdit>("aLokavtBuDonem")->text(), QString()); // zeros load empty
    EXPECT_EQ(E<QLineEdit>("aGrevToplam")->text(), u"7"_s);
    EXPECT_TRUE(E<QComboBox>("aEksikGunCalismaNedeni")->currentText().startsWith(u"12"_s));
    EXPECT_EQ(E<QPlainTextEdit>("aUcretsizIzinKullanimNedeni")->toPlainText(), neden);
    EXPECT_EQ(Gorunen(1, S::usTip), u"Günlük"_s);
    EXPECT_EQ(Gorunen(1, S::usAsil), u"3.000,00"_s);
    EXPECT_EQ(Gorunen(2, S::usTip), u"Toplam"_s);
    EXPECT_EQ(Gorunen(3, S::usGun), u"10"_s);
    EXPECT_EQ(Gorunen(7, S::usTip), QString());

    // a daily line of half a day shows one unit wage
    Calistir("UPDATE PEL_PERSONEL_UCRETLERI SET CALISTIGI_GUN_SAY=0.5 WHERE UCRET_ID=1");
    // The SQL went past the card, so it must reload. Half a day would give 0,5 x 100 = 50,00, but
    // the row shows the full unit wage of 100,00.
    Kart->Liste();
    EXPECT_EQ(Gorunen(1, S::usGun), u"0,5"_s);
    EXPECT_EQ(Gorunen(1, S::usAsil), u"100,00"_s);
}

TEST_F(KartEkrani, TheWageGridRecomputesOnlyOnDaysOrUnitWage)
{
    Doldur();
    EXPECT_EQ(Gorunen(1, S::usAsil), u"3.000,00"_s);
    EXPECT_EQ(Gorunen(1, S::usBirim), u"100,00 ₺"_s);
    // the type alone changes nothing; the next unit wage empties the days of a monthly row
    Hucre(1, S::usTip, u"Aylık"_s);
    EXPECT_EQ(Gorunen(1, S::usAsil), u"3.000,00"_s);
    // The amount is now the unit wage itself, 100,00, no longer 30 times it.
    Hucre(1, S::usBirim, u"100"_s);
    EXPECT_EQ(Gorunen(1, S::usGun), QString());
    EXPECT_EQ(Gorunen(1, S::usAsil), u"100,00"_s);
    // hours typed into an overtime row take its type
    Hucre(3, S::usGun, u"7,5"_s);
    EXPECT_EQ(Gorunen(3, S::usTip), u"Saatlik"_s);
    EXPECT_EQ(Gorunen(3, S::usGun), u"7,5"_s);

    // a line whose item is no longer defined is not shown
    KisiEkle(u"F1"_s, 2019, 4, u"Eski Kişi"_s);
    DonemSatiriEkle(u"F1"_s, QDate(2019, 3, 1), 4);
    // Item 99 has no definition, so its 500 finds no row; item 7 is loaded for the same person.
    UcretEkle(u"F1"_s, QDate(2019, 3, 1), 4, 99, "500");
    UcretEkle(u"F1"_s, QDate(2019, 3, 1), 4, 7, "40");
    Firma.PersonelID = 4;
    Kart->Liste();
    EXPECT_EQ(Kart->grUcretler->rowCount(), 4);
    EXPECT_EQ(Gorunen(7, S::usAsil), u"40,00"_s);
    // Person 4 has no line for item 1, so the 100,00 typed before is gone after Liste.
    EXPECT_EQ(Gorunen(1, S::usAsil), QString());
}

// The row of a coded list whose text starts with the code (leading zeros as the list writes them).
int KodSirasi(const QComboBox *c, int kod)
{
    // Compares numbers, not text, so 0 finds the entry written 00000; gives -1 when no entry has
    // the code.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemText(i).section(u' ', 0, 0).toInt() == kod)
            return i;
    return -1;
}

TEST_F(KartEkrani, ALawNumberOutsideTheListIsKeptAsTypedUpToFiveDigits)
{
    Doldur();
    auto *kanun = E<QComboBox>("aKanunNo");
    // Drops the selected entry first, so that the number exists in the edit text alone.
    kanun->setCurrentIndex(-1);
    kanun->setEditText(u"123456"_s);
    // Six digits are one too many; the save stops before a row is written.
    EXPECT_FALSE(Kaydet());
    EXPECT_EQ(Mesajlar.last(), u"KAYIT YAPILMADI !: Kanun numarası en çok beş haneli bir sayı olmalıdır."_s);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL"), 0);

    kanun->setEditText(u"12345"_s);
    ASSERT_TRUE(Kaydet()) << Mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(Say("SELECT KANUN_NO FROM PEL_PERSONEL WHERE DONEM='2019-03-01'"), 12345);
    Kart->Liste();
    EXPECT_EQ(kanun->currentText(), u"12345"_s);
    EXPECT_EQ(kanun->currentIndex(), -1);

    // the list's own "00000" entry comes back as that entry, not as an empty box
    kanun->setCurrentIndex(KodSirasi(kanun, 0));
    ASSERT_GE(kanun->currentIndex(), 0);
    // The whole entry text is kept, since 0 in the day fields loads as empty and here must bring
    // the entry back.
    const QString sifir = kanun->currentText();
    ASSERT_TRUE(Kaydet()) << Mesajlar.join(u" | "_s).toStdString();
    EXPECT_EQ(Say("SELECT KANUN_NO FROM PEL_PERSONEL WHERE DONEM='2019-03-01'"), 0);
    Kart->Liste();
    EXPECT_EQ(kanun->currentText(), sifir);
}

TEST_F(KartEkrani, AnEarlierPeriodAsksWhatGoesIntoTheLaterOnes)
{
    Doldur();
    // Gives person 1 a March record, the later period that February can carry into.
    ASSERT_TRUE(Kaydet());
    FirmaSec(u"F1"_s, 2019, QDate(2019, 2, 1), QDate(2019, 2, 28));
    Firma.PersonelID = 1;
    Kart->Liste();
    // February has no record of this person yet, so the card is filled again.
    Doldur();
    E<QLineEdit>("aMeslegiGorevi")->setText(u"Muhasebeci"_s);
    Mesajlar.clear();

    // Escape: nothing saved
    DevirYaniti = [](TBilgiKayitMesajFormu_Sanal &f) {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &e);
    };
    Kart->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_EQ(Dialoglar, 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-02-01'"), 0);

    // the general section carried: February written, March's occupation too
    DevirYaniti = [](TBilgiKayitMesajFormu_Sanal &f) {
        f.Isaret5->click();
        f.Genel->click();
        f.mdTamam->click();
    };
    Kart->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_EQ(Dialoglar, 2);
    EXPECT_EQ(Tek("SELECT GOREVI FROM PEL_PERSONEL WHERE DONEM='2019-02-01'").toString(), u"Muhasebeci"_s);
    // March was saved without this occupation, so finding it there proves the carrying.
    EXPECT_EQ(Tek("SELECT GOREVI FROM PEL_PERSONEL WHERE DONEM='2019-03-01'").toString(), u"Muhasebeci"_s);
}

TEST_F(KartEkrani, ASaveWithoutANameWritesNothingAndTheDeletesAskFirst)
{
    Doldur();
    E<QLineEdit>("aAdi")->setText(u"  "_s);
    Kart->VelnaForm1->Islemler()->Kayit->Baslat();
    ASSERT_FALSE(Mesajlar.isEmpty());
    EXPECT_EQ(Mesajlar.last(), u"KAYIT YAPILMADI !: Lütfen personelin adını yazın."_s);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL"), 0);

    E<QLineEdit>("aAdi")->setText(u"Ali"_s);
    ASSERT_TRUE(Kaydet());
    Mesajlar.clear();
    // Hayır keeps everything
    Cevap = dgHayir;
    Kart->Islem_DonemSil->Baslat();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-03-01'"), 1);
    Cevap = dgEvet;
    Kart->Islem_DonemSil->Baslat();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL WHERE DONEM='2019-03-01'"), 0);
    // Deleting the shown period leaves no person chosen, so the ID has to be set again before the
    // card can load.
    EXPECT_EQ(Firma.PersonelID, -1);
    ASSERT_GE(Mesajlar.size(), 2);
    EXPECT_EQ(Mesajlar[0], u"SİL: Ekrandaki personele ait çalışılan dönem bilgilerin silinmesini istiyor musunuz ?"_s);

    Firma.PersonelID = 1;
    Kart->Liste();
    // Removes the list entry and the period records together.
    Kart->Islem_PersonelSil->Baslat();
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_LISTESI"), 0);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL"), 0);
    // no list record: refused
    Firma.PersonelID = 1;
    Mesajlar.clear();
    // The ID is set but its list entry is gone, so the delete reports that instead of ending
    // silently.
    Kart->Islem_PersonelSil->Baslat();
    EXPECT_TRUE(Mesajlar.contains(u"SİLİNEMEDİ: Personele ait kayıt bulunamadı."_s))
        << Mesajlar.join(u" | "_s).toStdString();
}

} // namespace
