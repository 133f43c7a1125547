// The personnel card in the program as main() starts it: its command opens "PERSONEL KARTI"; a save without a name
// is refused and writes nothing; a person is saved, becomes the window's person and is loaded again when the
// person changes; its period and then the person are deleted after "SİL". The identity query copies a visible
// firm's newest row and asks the notaries' stand-in for a number kept only elsewhere.

#include "authority/ENoter.h"
#include "authority/NoterlikTanimlari.h"
#include "common/Servisler.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "payroll/ekran/PersonelKarti.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/NoterStandi.h"
#include "tests/support/NoterTestSunucusu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tests run in the logged-in program on one shared database. The firm KP1 is made once for the
// suite, so a test must remove the rows that would disturb the next one.
class KartProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a login there is nothing to prepare, and the inserts below are left out.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_PERSONEL) VALUES (2019, 'KP1', "
                 "'Kart Ltd', 1)"_s);
        // A single wage item remains, so the card's wage grid has a known row to find by its
        // number.
        calistir(u"DELETE FROM PEL_UCRET_TANIMLARI"_s);
        calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, ASIL_UCRET, SONRAKI_DONEME_DEVIR) VALUES (1, "
                 "'Asıl Ücret', 1, 1)"_s);
        // Both months are needed because a save in February also writes January. The month is
        // padded to two digits, giving '2019-01-01' and '2019-02-01'.
        for (int ay : {1, 2}) {
            const QString d = u"'2019-%1-01'"_s.arg(ay, 2, 10, QChar(u'0'));
            calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES (%1)"_s.arg(d));
            calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK) VALUES "
                     "(%1, 2558.40, 2558.40)"_s.arg(d));
            calistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SSK_AYLIK_GUN_SAYISI, "
                     "MESAI_NORMAL_SAAT) VALUES (2019, 'KP1', %1, 30, 7.5)"_s.arg(d));
        }
    }
    // Counts the rows of KP1 alone, so that rows of other firms in the shared database do not
    // matter.
    static int say(const char *tablo)
    {
        return sayi(u"SELECT COUNT(*) FROM %1 WHERE FIRMA_KODU='KP1'"_s.arg(QString::fromLatin1(tablo)));
    }
};

TEST_F(KartProgrami, OpensFromItsCommandSavesReloadsAndDeletes)
{
    // Firm, then period, then command: the card works on the firm and period chosen in the window,
    // and the command is expected to be enabled by then.
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod.trimmed(), u"KP1"_s) << mesajlar().toStdString();
    ASSERT_TRUE(m().CalismaDonemiSec(true, 2)) << mesajlar().toStdString();
    ASSERT_EQ(Firma.Donem1, QDate(2019, 2, 1));
    QAction *komut = aksiyon("actPersonel_PersonelBilgileri");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    // The command returns no form, so the card is taken from the active form; the cast gives null
    // if another form, or none, was opened.
    auto *kart = qobject_cast<TSGKPersonelBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(kart, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(kart->VelnaForm1->FormBasligi(), u"PERSONEL KARTI"_s);

    // every question answered Evet
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    // The surname and the start date are filled but not the name, so the refusal can only be about
    // the name.
    kart->Editor<QLineEdit>("aSoyadi")->setText(u"Veli"_s);
    kart->Editor<TvxDateEdit>("aGirisTarihi")->setDate(QDate(2019, 2, 4));
    kart->VelnaForm1->Kayit();
    EXPECT_TRUE(program->mesajlar.contains(u"Lütfen personelin adını yazın."_s)) << mesajlar().toStdString();
    EXPECT_EQ(say("PEL_PERSONEL_LISTESI"), 0);
    EXPECT_EQ(say("PEL_PERSONEL"), 0);

    kart->Editor<QLineEdit>("aAdi")->setText(u"Ali"_s);
    QTableWidget *g = kart->grUcretler;
    // Looked up by item number, not by position. A result below 0 would make item() return null on
    // the next lines.
    const int r = kart->UcretSatiriniBul(1);
    ASSERT_GE(r, 0);
    g->item(r, TSGKPersonelBilgileri::usBirim)->setText(u"3000"_s);
    // Cleared so that the messages printed on a failure belong to the second save.
    program->mesajlar.clear();
    kart->VelnaForm1->Kayit();
    ASSERT_EQ(say("PEL_PERSONEL_LISTESI"), 1) << mesajlar().toStdString();
    EXPECT_EQ(say("PEL_PERSONEL"), 2); // February and January
    // The number is given by the program, so it is read back from the list record and not assumed.
    const int id = sayi(u"SELECT PERSONEL_ID FROM PEL_PERSONEL_LISTESI WHERE FIRMA_KODU='KP1'"_s);
    // A successful save makes the new person the window's current one, which the label and the
    // other screens then follow.
    EXPECT_EQ(Firma.PersonelID, id);
    EXPECT_EQ(Firma.PersonelAdi, u"Ali Veli"_s);
    ASSERT_NE(m().lblPersonel, nullptr);
    // Upper case by Turkish rules: i becomes İ, not I.
    EXPECT_EQ(m().lblPersonel->text(), u"ALİ VELİ"_s);

    // the window's person changing loads the card again
    kart->KartiTemizle();
    // The card was emptied just before, so the name below can only have come from the database.
    GlobalVelnaProje->PersonelDegisti();
    EXPECT_EQ(kart->Editor<QLineEdit>("aAdi")->text(), u"Ali"_s);
    // The 3000 was typed as the unit price; after loading, the amount column shows it with Turkish
    // separators.
    EXPECT_EQ(g->item(kart->UcretSatiriniBul(1), TSGKPersonelBilgileri::usAsil)->text(), u"3.000,00"_s);

    program->mesajlar.clear();
    // Asks first and deletes after the answer, which the handler set above gives as dgEvet.
    kart->Islem_DonemSil->Baslat();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_PERSONEL WHERE FIRMA_KODU='KP1' AND DONEM='2019-02-01'"_s), 0);
    // value(0) gives an empty text when there was no message, so a missing question fails the
    // check without an index out of range.
    EXPECT_TRUE(program->mesajlar.value(0).contains(u"çalışılan dönem bilgilerin silinmesini"_s))
        << mesajlar().toStdString();
    // With the working period gone the window has no current person any more, although the list
    // record still exists.
    EXPECT_EQ(Firma.PersonelID, -1);
    EXPECT_EQ(m().lblPersonel->text(), u"Personel seçmek için tıklayın.."_s);

    // The person delete needs a current person. The period delete cleared it, so it is set again
    // and the card is loaded.
    Firma.PersonelID = id;
    GlobalVelnaProje->PersonelDegisti();
    program->mesajlar.clear();
    kart->Islem_PersonelSil->Baslat();
    EXPECT_TRUE(program->mesajlar.value(0).contains(u"tüm bilgilerin silinmesini"_s)) << mesajlar().toStdString();
    EXPECT_EQ(say("PEL_PERSONEL_LISTESI"), 0);
    EXPECT_EQ(say("PEL_PERSONEL"), 0);
    EXPECT_EQ(say("PEL_PERSONEL_UCRETLERI"), 0);
    kart->close();
    delete kart;
}

TEST_F(KartProgrami, TheIdentityQueryCopiesAVisibleFirmsRowAndAsksTheRegisterOtherwise)
{
    TNoterTestSunucusu noter;
    ASSERT_TRUE(noter.Baslat());
    NoterStandiniBagla(noter);
    // Runs on every way out, including a failed ASSERT. It is declared after the server and so is
    // destroyed first: the program is unbound before the server goes away.
    const auto temizle = qScopeGuard(NoterStandiniBirak);

    // a person of the visible firm, in two periods; the same number is kept in a firm the year's list lacks
    calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI, SOYADI, VERGI_DAIRESI_KODU) "
             "VALUES (2019, 'KP1', 77, 'Zeynep', 'Kaya', 6257)"_s);
    // d[6] is the last digit of the month: '1' for January gives one child, '2' for February gives
    // two. The count shows which period was copied.
    for (const char *d : {"2019-01-01", "2019-02-01"})
        calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, KIMLIK_TC_KIM_NO, COCUK_SAYISI, "
                 "U_IZIN_GREV, IKAMETGAH_IL) VALUES (2019, 'KP1', 77, '%1', '11111111110', %2, 3, 'İZMİR')"_s.arg(
                     QString::fromLatin1(d), d[6] == '1' ? u"1"_s : u"2"_s));
    // GIZLI has no entry in the firm list. The mother's name is there to show up in the card if
    // this row were ever used.
    calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, KIMLIK_TC_KIM_NO, KIMLIK_ANA_ADI) "
             "VALUES (2019, 'GIZLI', 5, '2019-02-01', '12345678901', 'Gizli')"_s);

    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_TRUE(m().CalismaDonemiSec(true, 2));
    m().AksiyonTetiklendi(aksiyon("actPersonel_PersonelBilgileri"));
    auto *kart = qobject_cast<TSGKPersonelBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(kart, nullptr) << mesajlar().toStdString();
    // Starts from an empty card, so each filled field below comes from the query.
    kart->YeniPersonelHazirla();
    auto *sorgula = kart->Editor<QPushButton>("aSorgula");
    auto *no = kart->Editor<QLineEdit>("aTcKimlikNo");

    no->clear();
    sorgula->click();
    // An empty number must stop before both the database and the register.
    EXPECT_TRUE(noter.Sunucu.Istekler.isEmpty());
    EXPECT_TRUE(kart->Editor<QLineEdit>("aAdi")->text().isEmpty());

    no->setText(u"11111111110"_s);
    sorgula->click();
    EXPECT_EQ(kart->Editor<QLineEdit>("aAdi")->text(), u"Zeynep"_s);
    // The stored 6257 is shown padded to six digits.
    EXPECT_EQ(kart->Editor<QLineEdit>("aVDKod")->text(), u"006257"_s);
    // Two children: February is the newer of the person's two rows.
    EXPECT_EQ(kart->Editor<QSpinBox>("aCocukSayisi")->value(), 2);
    EXPECT_EQ(kart->Editor<QLineEdit>("aIkametgahIl")->text(), u"İZMİR"_s);
    EXPECT_TRUE(kart->Editor<QLineEdit>("aGrevBuDonem")->text().isEmpty()); // missing days are not copied
    // The register is asked only when no visible firm has the number; here the database answered.
    EXPECT_TRUE(noter.Sunucu.Istekler.isEmpty());

    // Empties the card again, so no value copied from the first person can pass for an answer of
    // the register.
    kart->YeniPersonelHazirla();
    no->setText(u"12345678901"_s);
    sorgula->click();
    EXPECT_EQ(kart->Editor<QLineEdit>("aAdi")->text(), u"AYŞE"_s) << mesajlar().toStdString();
    EXPECT_EQ(kart->Editor<QLineEdit>("aSoyadi")->text(), u"YILMAZ"_s);
    EXPECT_EQ(kart->Editor<QLineEdit>("aKimlikBabaAdi")->text(), u"MEHMET"_s);
    EXPECT_EQ(kart->Editor<QLineEdit>("aVDKod")->text(), u"006280"_s);
    EXPECT_EQ(kart->Editor<QComboBox>("aVergiDairesi")->currentText(), u"ÇANKAYA"_s);
    EXPECT_EQ(kart->Editor<QLineEdit>("aIkametgahMahalle")->text(), u"BAHÇELİEVLER"_s);
    // the hidden firm's row gave nothing
    EXPECT_TRUE(kart->Editor<QLineEdit>("aKimlikAnaAdi")->text().isEmpty());
    kart->close();
    delete kart;
    // The suite shares its database, so the rows of both persons are removed before the next test.
    calistir(u"DELETE FROM PEL_PERSONEL WHERE PERSONEL_ID IN (5, 77)"_s);
    calistir(u"DELETE FROM PEL_PERSONEL_LISTESI WHERE PERSONEL_ID=77"_s);
}

} // namespace

// The card's operations on the person start the other personnel screens through their commands.
TEST_F(KartProgrami, ItsOperationsOpenThePersonsOtherScreens)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_TRUE(m().CalismaDonemiSec(true, 2)) << mesajlar().toStdString();
    m().AksiyonTetiklendi(aksiyon("actPersonel_PersonelBilgileri"));
    // A QPointer becomes null if one of the operations deletes the card, which is what the check
    // at the end relies on.
    QPointer<TSGKPersonelBilgileri> kart = qobject_cast<TSGKPersonelBilgileri *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(kart, nullptr) << mesajlar().toStdString();

    // The object name of each operation with the class of the form it should open.
    const std::pair<const char *, const char *> islemler[] = {
        {"Islem_IseGiris", "TSgkIseGirisBildirimi"},     {"Islem_IstenAyrilma", "TSgkIstenCikisBildirimi"},
        {"Islem_AileBilgileri", "TSgkPersonelAileBilgileri"}, {"Islem_IsSozlesmesi", "TSgkSozlesme"},
        {"Islem_KidemIhbar", "TSgkKidemTazminati"},      {"Islem_HesapPusulasi", "TSgkHesapPusulasi"},
        {"Islem_Ibraname", "TSgkIbraname"},
    };
    for (const auto &[islemAdi, sinif] : islemler) {
        // The operations are found by object name, so renaming one in the card breaks this lookup.
        auto *islem = kart->findChild<TOzelIslem *>(QString::fromLatin1(islemAdi));
        ASSERT_NE(islem, nullptr) << islemAdi;
        islem->Baslat();
        QWidget *acilan = GlobalVelnaProje->AktifForm.data();
        ASSERT_NE(acilan, nullptr) << islemAdi << mesajlar().toStdString();
        // Compares the exact class name, so a form derived from the expected one would not pass.
        EXPECT_STREQ(acilan->metaObject()->className(), sinif) << islemAdi << mesajlar().toStdString();
        // When an operation opened nothing the card itself is still the active form. It must not
        // be deleted here, because the following operations are started from it.
        if (acilan != kart.data()) {
            acilan->close();
            delete acilan;
        }
    }
    if (kart) {
        kart->close();
        delete kart.data();
    }
}
