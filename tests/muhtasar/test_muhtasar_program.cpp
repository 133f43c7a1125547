// The withholding records list in the program as main() starts it: it opens from its command, a kind-22 record is
// entered in the dialog, computed from the gross, saved, posted and listed; a save without a date is refused with
// the missing field named and writes nothing; the rates and account dialogs store their halves of one row.

#include "beyanlar/muhtasar/DamgaVergisiTanimi.h"
#include "beyanlar/muhtasar/EntegreAyari.h"
#include "beyanlar/muhtasar/KiraTakibiEkrani.h"
#include "beyanlar/muhtasar/MuhtasarKaydiDialogu.h"
#include "beyanlar/muhtasar/MuhtasarKayitlari.h"
#include "beyanlar/muhtasar/MuhtasarOranlari.h"
#include "beyanlar/muhtasar/MuhtasarOzeti.h"
#include "beyanlar/muhtasar/SMMakbuzuDialogu.h"
#include "beyanlar/muhtasar/SerbestMeslekMakbuzu.h"
#include "beyanlar/muhtasar/TopluKiraEntegrasyonu.h"
#include "common/Servisler.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "records/kodlar/KodluListeDosyalari.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"
#include "tests/support/TestYakalayicilari.h"

#include <QAction>
#include <QColor>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {


// Runs against the started, logged-in program. The program and its database are shared by the
// whole suite, so rows written by one test are still there for the next; that is why several tests
// clear the tables at their start or end.
class MuhtasarProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        // the kinds offered come from the reference list file, a fixture here
        KaynaklarKlasoruAta(QStringLiteral(PELORIN_TEST_VERI "/Kaynaklar"));
        // Starts the program, so the resource folder has to be set before it; set later, the kinds
        // list could already have been read from somewhere else.
        TGirisliProgramTesti::SetUpTestSuite();
        // Without a finished login there is no working program to insert into, so the firm's
        // records are skipped.
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'MK1', "
                 "'Muhtasar Ticaret', 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'MK1', 0)"_s);
        for (const char *kod : {"770", "770.01", "191", "191.01", "320", "320.01", "360", "360.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'MK1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
        // Kind 22 with withholding 20 and VAT 18. The amounts expected in the first test, 200 and
        // 180 on a gross of 1000, come from this row.
        calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
                 "HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, ORAN_KDV) VALUES (2024, "
                 "'MK1', 22, 'MERKEZ', '770.01', '191.01', '320.01', '360.01', 20, 18)"_s);
    }

    // The program is taken down first and the folder is reset after it, so that the program does
    // not run on with the folder changed under it.
    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        KaynaklarKlasoruAta(QString());
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a program that did not start.
        if (HasFatalFailure())
            return;
        // Selected before each test, because a test may have left the program on another firm.
        m().FirmaSec(u"MK1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"MK1"_s);
        // Drops whatever was said while the firm was being selected, so the tests can expect an
        // empty list.
        program->mesajlar.clear();
    }

    // Opens the records list through its menu command, as a user would. Returns null when the
    // command is missing or disabled, or when the active form is of another type, so callers check
    // the result before using it.
    static TBeyanname_MuhtasarKayitlari *ac()
    {
        QAction *komut = aksiyon("actBuro_MuhtasarKayitlari");
        if (!komut || !komut->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(komut);
        return qobject_cast<TBeyanname_MuhtasarKayitlari *>(GlobalVelnaProje->AktifForm.data());
    }

    // Writes one general setting. The MATCHING clause makes it an update when the code is already
    // there, so a test can set the same setting several times without making a second row.
    static void ayarYaz(const char *kod, const QString &deger)
    {
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }

    // Typing into an amount field and leaving it, as the user does.
    static void yaz(QLineEdit *e, const QString &metin)
    {
        // QLineEdit sends neither textEdited nor editingFinished for a text set by code. Both are
        // emitted by hand, in the order of real typing, or the calculations tied to them would not
        // run.
        e->setText(metin);
        Q_EMIT e->textEdited(metin);
        Q_EMIT e->editingFinished();
    }
};

TEST_F(MuhtasarProgrami, KayitEklenirHesaplanirEntegreEdilirVeListelenir)
{
    auto *e = ac();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"MUHTASAR KAYITLARI"_s);
    EXPECT_EQ(e->Sube(), u"MERKEZ"_s);
    // the fixture's kinds and the fixed ones the list file leaves out
    QStringList alanlar;
    // Collected in the order of the box, so the comparison also fixes the sorting of the kinds.
    for (int i = 0; i < e->aMuhtasarAlani->count(); ++i)
        alanlar << e->aMuhtasarAlani->itemText(i);
    EXPECT_EQ(alanlar, QStringList({u"011"_s, u"012"_s, u"022"_s, u"135"_s, u"290"_s, u"292"_s, u"293"_s}));
    // The index is looked up by text, so the test does not depend on the position of the kind in
    // the list.
    e->aMuhtasarAlani->setCurrentIndex(e->aMuhtasarAlani->findText(u"022"_s));
    EXPECT_EQ(e->aMuhtasarAlaniAciklama->text(), u"Serbest Meslek Ödemeleri"_s);
    EXPECT_EQ(e->AlanNo(), 22);
    EXPECT_EQ(e->mdListe->rowCount(), 0);

    // Filled inside the dialog and compared after it has closed, when its fields can no longer be
    // asked.
    QStringList gorulen;
    // Stands in for the user while the dialog is open: the program calls it with the dialog, and
    // the value returned becomes the dialog's answer. A dialog of another type is rejected, so an
    // unexpected one cannot hang the run.
    program->ModalCevabi = [&gorulen](QDialog &d) {
        auto *k = qobject_cast<Tmuhtasaralani_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        gorulen << k->windowTitle();
        // the address-number query opens the page of its setting in the desktop's browser, none set the same
        // default as the in-program browser's query link; a setting of no web address is told
        QStringList acilan;
        // The hook belongs to services shared by the whole program, so the old one is kept and put
        // back before the dialog is left.
        const auto eskiKanca = OrtakServisler().DosyaAcmaKancasi;
        OrtakServisler().DosyaAcmaKancasi = [&acilan](const QString &adres) {
            // Reports the address as opened, so the desktop's browser is not started by the test.
            acilan << adres;
            return true;
        };
        QAction *sorgu = k->aAdresNo->findChild<QAction *>(u"actAdresNoSorgula"_s);
        // Remembers how many messages there were, so that the one provoked below can be counted
        // and then cut off again.
        const qsizetype once = program->mesajlar.size();
        // An address of another scheme than the web's: the query answers with a message and the
        // hook stays uncalled.
        ayarYaz("ayrAdresNoSorguAdresi", u"ftp://adres.example"_s);
        sorgu->trigger();
        EXPECT_TRUE(acilan.isEmpty());
        EXPECT_EQ(program->mesajlar.size(), once + 1);
        ayarYaz("ayrAdresNoSorguAdresi", QString());
        sorgu->trigger();
        ayarYaz("ayrAdresNoSorguAdresi", u"https://adres.example/sorgu"_s);
        sorgu->trigger();
        OrtakServisler().DosyaAcmaKancasi = eskiKanca;
        // Three queries and two addresses: the refused one never reached the hook.
        EXPECT_EQ(acilan, (QStringList{u"https://adres.nvi.gov.tr"_s, u"https://adres.example/sorgu"_s}));
        // Removes the message made on purpose, so that the check after the dialog can still ask
        // for an empty list.
        program->mesajlar.resize(once);
        EXPECT_EQ(k->aBelgeTuru->currentIndex(), 1); // self-employment receipt
        k->aTarih->setDate(QDate(2024, 3, 15));
        k->aBelgeNo->setText(u"SM-7"_s);
        k->aTCVergiNo->setText(u"12345678901"_s);
        // Typed with its signals, unlike the date and the texts above, because the withholding,
        // VAT and net are worked out from this edit.
        yaz(k->aBrut, u"1.000,00"_s);
        // From 1000 the rates 20 and 18 make 200 and 180. The VAT is no part of the deductions, so
        // their sum is 200 and the net 800.
        gorulen << k->aGelirVergisi->text() << k->KDVTutar->text() << k->aKesintiToplami->text() << k->aNet->text();
        // the net typed back gives the gross
        yaz(k->aNet, u"800"_s);
        // 800 / (1 - 0,20) is 1000 again, so the row is saved with the same amounts as before.
        gorulen << k->aBrut->text();
        // Saving and posting both happen on this click, before the dialog returns its result.
        k->btnTamam->click();
        return k->result();
    };
    // Returns after the dialog has been answered, so everything below sees the finished save.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_EQ(gorulen, QStringList({u"YENİ ALAN GİRİŞİ - 22"_s, u"200,00"_s, u"180,00"_s, u"200,00"_s, u"800,00"_s,
                                    u"1.000,00"_s}));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    const auto kayit = satirlar(u"SELECT BRUT, STOPAJ, KDV, NET, BELGE_NO, ENTEGRE_KODU FROM PEL_MUHTASAR WHERE "
                                "FIRMA_KODU='MK1' AND YIL=2024"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][0].value<Currency>(), Currency::Tamsayi(1000));
    EXPECT_EQ(kayit[0][3].value<Currency>(), Currency::Tamsayi(800));
    EXPECT_EQ(kayit[0][4].toString(), u"SM-7"_s);
    // The integration number is held in a Currency. Dividing the raw value by the scale gives the
    // whole number for the query.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1' AND ENTEGRE_KODU=%1"_s.arg(
                  kayit[0][5].value<Currency>().Ham() / Currency::Olcek)),
              1);
    // The list has been refreshed by the save; the test does not ask for it again.
    ASSERT_EQ(e->mdListe->rowCount(), 1);
    EXPECT_EQ(e->mdListe->item(0, TBeyanname_MuhtasarKayitlari::sTarih)->text(), u"15.03.2024"_s);
    EXPECT_EQ(e->mdListe->item(0, TBeyanname_MuhtasarKayitlari::sNet)->text(), u"800,00"_s);
    // The visible columns follow the kind: a self-employment payment has VAT but no number of
    // workers.
    EXPECT_FALSE(e->grListe->isColumnHidden(TBeyanname_MuhtasarKayitlari::sKDV));
    EXPECT_TRUE(e->grListe->isColumnHidden(TBeyanname_MuhtasarKayitlari::sIsci));

    // "Farklı Kayıt" of the edited row: the shown values as a new row with a voucher of its own
    program->ModalCevabi = [](QDialog &d) {
        // From here on the dialog is the one opened by the edit command, filled with the stored
        // row.
        auto *k = qobject_cast<Tmuhtasaralani_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        EXPECT_EQ(k->windowTitle(), u"ALAN DÜZELT - 22"_s);
        EXPECT_EQ(k->aBrut->text(), u"1.000,00"_s);
        // A new document number, so that the two rows can be told apart below.
        k->aBelgeNo->setText(u"SM-8"_s);
        k->btnFarkliKayit->click();
        return k->result();
    };
    // The edit command works on the current row of the grid, so one has to be set first.
    e->grListe->setCurrentIndex(e->mdListe->index(0, 0));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Duzenle"));
    ASSERT_EQ(e->mdListe->rowCount(), 2) << mesajlar().toStdString();
    // The copy must get an integration number of its own. With a shared one both rows would point
    // to the same voucher, and deleting either would take it from the other.
    EXPECT_EQ(sayi(u"SELECT COUNT(DISTINCT ENTEGRE_KODU) FROM PEL_MUHTASAR WHERE FIRMA_KODU='MK1' AND BELGE_NO IN "
                   "('SM-7', 'SM-8')"_s),
              2);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1'"_s), 2);

    // deleting a row takes its voucher along
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"emin misiniz"_s) ? dgEvet : dgTamam; };
    // After the refresh the current row has to be chosen again. The yes given above goes only to
    // the question that asks for a confirmation; other boxes get a plain OK.
    e->grListe->setCurrentIndex(e->mdListe->index(0, 0));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(e->mdListe->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='MK1'"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1'"_s), 1);
    // The rows and vouchers left over are removed, because the next tests count the rows of this
    // firm.
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
    calistir(u"DELETE FROM PEL_MUH_FIS"_s);
    calistir(u"DELETE FROM PEL_MUH_FIS_LISTESI"_s);
}

TEST_F(MuhtasarProgrami, TarihsizKayitEksikAlaniAdlandirirHicbirSeyYazmaz)
{
    auto *e = ac();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // Typed as 22 and not chosen as 022, which takes the way of a user who enters the code by
    // hand.
    e->aMuhtasarAlani->setEditText(u"22"_s);
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<Tmuhtasaralani_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        // The gross is filled and the date left empty, so the date is the one field the refusal
        // has to name.
        yaz(k->aBrut, u"1000"_s);
        k->btnTamam->click();
        return k->result();
    };
    // the box's title too
    QStringList basliklar;
    // The usual responder keeps the text of a box but not its title, so it is replaced for this
    // one call. The new one refers to a local list and has to be gone before the test ends.
    MesajYanitlayiciAta([&basliklar](TMesajFormu_Sanal &f) {
        program->mesajlar << f.Metin->text();
        basliklar << f.windowTitle();
        return dgTamam;
    });
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    // Puts back a responder that records the text and asks MesajCevabi when one is set, answering
    // OK otherwise.
    MesajYanitlayiciAta([](TMesajFormu_Sanal &f) {
        program->mesajlar << f.Metin->text();
        return program->MesajCevabi ? program->MesajCevabi(f.Metin->text()) : dgTamam;
    });
    // Exactly one box appeared, so the refusal did not lead to further messages.
    EXPECT_EQ(basliklar, QStringList{u"KAYIT YAPILMADI !"_s});
    EXPECT_EQ(program->mesajlar,
              QStringList{u"\"TARİH\"\n\nYukarıdaki alan boş bırakılmış.\nLütfen eksik bölümleri tamamlayın."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='MK1'"_s), 0);

    // without a kind nothing opens
    program->mesajlar.clear();
    // The answering callback is still in place. If a dialog did open, its refused save would add a
    // message of its own and the comparison below would fail.
    e->aMuhtasarAlani->setEditText(QString());
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Yeni bir giriş yapmak için önce Beyanname Alan Kodunu seçmelisiniz."_s});
}

TEST_F(MuhtasarProgrami, OranVeHesapDialoglariAyniSatiriYazar)
{
    auto *e = ac();
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->aMuhtasarAlani->setEditText(u"135"_s);
    // One callback serves both commands and tells the dialogs apart by their type.
    program->ModalCevabi = [](QDialog &d) {
        if (auto *o = qobject_cast<TMuhtasarOranlari_Sanal *>(&d)) {
            EXPECT_EQ(o->windowTitle(), u"ORANLAR (135)"_s);
            EXPECT_EQ(o->lbOran1->text(), u"Gelir Stopaj (Mal) :"_s);
            // This kind has two withholding rates, for goods and for services, so the second field
            // is offered.
            EXPECT_TRUE(o->AkilliAlan1->isVisibleTo(o));
            EXPECT_FALSE(o->oran4->isVisibleTo(o)); // stamp tax for wages and 290 only
            // Kind 135 has no definitions row at this point, so the field starts out empty.
            EXPECT_TRUE(o->oran1->text().isEmpty());
            o->oran1->setText(u"2"_s);
            // The decimal comma is read as such: 5,5 is found in the database as 5.5.
            o->AkilliAlan1->setText(u"5,5"_s);
            o->btnTamam->click();
            return o->result();
        }
        if (auto *h = qobject_cast<TEntegreAyari_Sanal *>(&d)) {
            EXPECT_EQ(h->windowTitle(), u"ENTEGRE AYARLARI (135)"_s);
            // The branch comes from the list behind the dialog, so the accounts go to the same
            // place as the rates.
            EXPECT_EQ(h->Form_SubeKodu, u"MERKEZ"_s);
            h->aBrutUcret->setText(u"770.01"_s);
            h->aGelirStopaji->setText(u"360.01"_s);
            h->btnTamam->click();
            return h->result();
        }
        return int(QDialog::Rejected);
    };
    // The rates are stored first and the accounts second. The second save must find the row of the
    // first and fill in its own columns without clearing the rates.
    m().AksiyonTetiklendi(aksiyon("actIslemler_OranTanimlari"));
    m().AksiyonTetiklendi(aksiyon("actIslemler_EntegreTanimlari"));

    // the codes a ledger firm posts for each kind
    const struct
    {
        int alan;
        const char *baslik;
        // Listed in the order in which the loop below goes through the fields, as the two lists
        // are compared whole.
        QStringList gorunen;
    } durumlar[] = {
        {12, "DİĞER ÜCRETLİLER İÇİN ENTEGRASYON KODLARI",
         {u"aBrutUcret"_s, u"aSSKIsveren"_s, u"aAsgariGecIndirimi"_s, u"aNETUcret"_s, u"aGelirStopaji"_s,
          u"aDamgaVergisi"_s, u"aSSKPrimi"_s, u"aIssizlikIsveren"_s, u"aBESKesintisi"_s}},
        {14, "HUZUR HAKKI İÇİN ENTEGRASYON KODLARI",
         {u"aBrutUcret"_s, u"aAsgariGecIndirimi"_s, u"aNETUcret"_s, u"aGelirStopaji"_s, u"aDamgaVergisi"_s}},
        {13, "KIDEM TAZMİNATI İÇİN ENTEGRASYON KODLARI",
         {u"aBrutUcret"_s, u"aNETUcret"_s, u"aGelirStopaji"_s, u"aDamgaVergisi"_s}},
        {22, "ENTEGRE AYARLARI (22)", {u"aBrutUcret"_s, u"aKDV"_s, u"aNETUcret"_s, u"aGelirStopaji"_s}},
        {1514, "KİRA ENTEGRE KODLARI", {u"aBrutUcret"_s, u"aNETUcret"_s, u"aGelirStopaji"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.alan);
        // Refers to the case of this round and is replaced in the next one. It rejects the dialog,
        // so looking at a kind stores nothing.
        program->ModalCevabi = [&d](QDialog &dl) {
            auto *h = qobject_cast<TEntegreAyari_Sanal *>(&dl);
            if (!h)
                return int(QDialog::Rejected);
            EXPECT_EQ(h->windowTitle(), QString::fromUtf8(d.baslik));
            QStringList gorunen;
            for (QLineEdit *a : {h->aBrutUcret, h->aKDV, h->aSSKIsveren, h->aAsgariGecIndirimi, h->aNETUcret,
                                 h->aGelirStopaji, h->aFonPayi, h->aDamgaVergisi, h->aSSKPrimi, h->aIssizlikIsveren,
                                 h->aBESKesintisi})
                if (a->isVisibleTo(h))
                    gorunen << a->objectName();
            EXPECT_EQ(gorunen, d.gorunen);
            return int(QDialog::Rejected);
        };
        // Run directly and not through the command, so that kinds which are not chosen in the list
        // can be opened too.
        EntegreAyari_Sanal()->Execute(d.alan, QString(), 0, QString());
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const auto satir = satirlar(u"SELECT ORAN_STOPAJ, ORAN_STOPAJ_HIZMET, TRIM(HESAP_KODU_BRUT), "
                                "TRIM(HESAP_KODU_GELIR_STOPAJ) FROM PEL_MUHTASAR_TANIMLARI WHERE FIRMA_KODU='MK1' AND "
                                "ALAN_NO=135"_s);
    // A single row proves that the two dialogs met on it; had each inserted its own, there would
    // be two.
    ASSERT_EQ(satir.size(), 1);
    EXPECT_EQ(satir[0][0].toDouble(), 2);
    EXPECT_EQ(satir[0][1].toDouble(), 5.5);
    EXPECT_EQ(satir[0][2].toString(), u"770.01"_s);
    EXPECT_EQ(satir[0][3].toString(), u"360.01"_s);

    // the rates for every firm: written only after a yes, to each firm of the year
    const int firmaSayisi = sayi(u"SELECT COUNT(DISTINCT FIRMA_KODU) FROM GNL_FIRMA_LISTESI WHERE YIL=2024"_s);
    // The no comes first. After a yes the rate of 7 would already be in place, and a no that wrote
    // it could not be noticed.
    for (const TMesajDugmesi cevap : {dgHayir, dgEvet}) {
        program->mesajlar.clear();
        program->MesajCevabi = [cevap](const QString &) { return cevap; };
        program->ModalCevabi = [](QDialog &d) {
            auto *o = qobject_cast<TMuhtasarOranlari_Sanal *>(&d);
            if (!o)
                return int(QDialog::Rejected);
            o->oran1->setText(u"7"_s);
            o->btnTumFirmalar->click();
            return o->result();
        };
        m().AksiyonTetiklendi(aksiyon("actIslemler_OranTanimlari"));
        // The question states the number of firms, so the user sees the reach of the change before
        // agreeing.
        EXPECT_EQ(program->mesajlar,
                  QStringList{u"%1 firmanın oranları değiştirilecektir. Onaylıyor musunuz ?"_s.arg(firmaSayisi)});
        // After the no the count must be 0, so the rate typed in the dialog was not stored for the
        // open firm either. After the yes it must equal the number of firms of the year.
        EXPECT_EQ(sayi(u"SELECT COUNT(DISTINCT FIRMA_KODU) FROM PEL_MUHTASAR_TANIMLARI WHERE ALAN_NO=135 AND "
                       "ORAN_STOPAJ=7"_s),
                  cevap == dgEvet ? firmaSayisi : 0);
    }
    // Takes the answer back, so that later boxes are answered with OK and not with the last yes.
    program->MesajCevabi = nullptr;
}

TEST_F(MuhtasarProgrami, DamgaVergisiTutarlariOnIkiAyOlarakKaydedilir)
{
    QAction *komut = aksiyon("actBuro_DamgaVergisiTanimlari");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TBeyanname_DamgaVergisiTanimi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"MUHTASAR BEY. DAMGA VER.TANIMLARI"_s);
    // Twelve rows stand ready even without stored amounts. The row index is the month less one, so
    // row 2 is March and is stored as period 3.
    ASSERT_EQ(e->mdListe->rowCount(), 12);
    EXPECT_EQ(e->mdListe->item(2, TBeyanname_DamgaVergisiTanimi::sAy)->text(), u"Mart"_s);
    // Written into the model directly, which has the same effect as editing the cell in the grid.
    e->mdListe->item(2, TBeyanname_DamgaVergisiTanimi::sTutar)->setText(u"120,55"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The months left empty are stored too, so one save makes a full year of rows.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024"_s), 12);
    // Raw value of 120,55 at four decimals. The value calls give a default when the row is
    // missing, so an absent row fails the comparison and does not break off the run.
    EXPECT_EQ(satirlar(u"SELECT DAMGA_VERGISI FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024 AND DONEM=3"_s)
                  .value(0)
                  .value(0)
                  .value<Currency>(),
              Currency::HamDegerden(1205500));

    // a text that is no amount is refused and the stored months stay
    e->mdListe->item(4, TBeyanname_DamgaVergisiTanimi::sTutar)->setText(u"on lira"_s);
    // Row 4 is May. The text is checked before anything is written, so one bad month holds back
    // the save of all twelve.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Mayıs ayının tutarı geçersiz : on lira"_s});
    // March is still the one month with an amount, so the refused save neither cleared nor changed
    // it.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR_DV_TANIM WHERE YIL=2024 AND DAMGA_VERGISI<>0"_s), 1);
}

TEST_F(MuhtasarProgrami, OzetAlanlaraVeAylaraGoreToplanir)
{
    // The sums below take in the firm's rows of the period, so rows of other tests would change
    // them.
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
    // Date, kind, gross, withholding, net and workers. Kind 11 has two rows in January to be added
    // up; the February row of kind 22 has to stay out of the result.
    for (const char *satir : {"'2024-01-10', 11, 1000, 0, 900, 3", "'2024-01-20', 11, 500, 0, 450, 2",
                              "'2024-01-15', 22, 1000, 200, 800, 0", "'2024-02-15', 22, 3000, 600, 2400, 0"})
        calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, NET, CALISAN_ISCI_SAYISI) "
                 "VALUES (2024, 'MK1', %1)"_s.arg(QString::fromLatin1(satir)));
    QAction *komut = aksiyon("actBuro_MuhtasarBeyannameOzeti");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TBeyanname_MuhtasarOzeti *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"MUHTASAR BEYANNAME ÖZETİ (İCMAL)"_s);
    e->aDonemTuru->setCurrentIndex(0);
    // January is found by the number stored with the entry, not by its place in the box.
    e->aDonem->setCurrentIndex(e->aDonem->findData(1));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    QStringList l;
    for (int r = 0; r < e->mdListe->rowCount(); ++r) {
        QStringList hucreler;
        for (int c : {TBeyanname_MuhtasarOzeti::sDonem, TBeyanname_MuhtasarOzeti::sBrut,
                      TBeyanname_MuhtasarOzeti::sStopaj, TBeyanname_MuhtasarOzeti::sNet,
                      TBeyanname_MuhtasarOzeti::sIsci, TBeyanname_MuhtasarOzeti::sAdet}) {
            const QStandardItem *h = e->mdListe->item(r, c);
            // A cell that was never set has no item in the model, so it is read as an empty text.
            hucreler << (h ? h->text() : QString());
        }
        l << hucreler.join(u'|');
    }
    // Each kind makes a title, a line per month and a subtotal, and one total closes the list.
    // Kind 11 adds 1000 + 500 gross, 900 + 450 net and 3 + 2 workers. The total has 2500, 200 and
    // 2150 over 3 records, and leaves the workers empty. A sum of zero is shown as an empty cell.
    EXPECT_EQ(l, QStringList({u"ASGARİ ÜCRETLİLER (11)|||||"_s, u"01 - Ocak|1.500,00||1.350,00|5|2"_s,
                              u"|1.500,00||1.350,00|5|2"_s, u"SERBEST MESLEK ÖDEMELERİ (22)|||||"_s,
                              u"01 - Ocak|1.000,00|200,00|800,00||1"_s, u"|1.000,00|200,00|800,00||1"_s,
                              u"TOPLAM|2.500,00|200,00|2.150,00||3"_s}))
        << mesajlar().toStdString();
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
}

TEST_F(MuhtasarProgrami, KiraKontratiAylikKayitlaraDonusurVeEntegreEdilir)
{
    // The landlord is written before the screen is opened, because the screen is expected to show
    // his name as soon as it opens.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KIRA_MAL_SAH_ADI_SOYADI='Ayşe Kaya', KIRA_MAL_SAH_VERGI_NO='22222222222' "
             "WHERE FIRMA_KODU='MK1'"_s);
    // The rate of 20 for the amounts and the accounts for the voucher both come from this row.
    calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
             "HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ) VALUES (2024, 'MK1', 1514, 'MERKEZ', '770.01', "
             "'320.01', '360.01', 20)"_s);
    QAction *komut = aksiyon("actBuro_KiraTakibi");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TKiraTakibi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"KİRA TAKİBİ"_s);
    EXPECT_EQ(e->Sube(), u"MERKEZ"_s);
    EXPECT_EQ(e->aMalSahibiAdi->text(), u"Ayşe Kaya"_s);

    e->aBaslangicTarihi->setDate(QDate(2024, 1, 31));
    // The end date is worked out when the duration is left: 31 January plus 4 months is 31 May.
    yaz(e->aSure, u"4"_s);
    EXPECT_EQ(e->aBitisTarihi->Date(), QDate(2024, 5, 31));
    yaz(e->aBrutKira, u"1.000,00"_s);
    EXPECT_EQ(e->aNetKira->text(), u"800,00"_s);
    // Each amount drives the other. The net of 1600 sets the gross to 1600 / 0,80 = 2000, and that
    // is the amount the months are made with, not the 1000 typed before.
    yaz(e->aNetKira, u"1.600,00"_s);
    EXPECT_EQ(e->aBrutKira->text(), u"2.000,00"_s);

    // a no writes nothing; a yes makes the four months
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    // The saving asks first, and a no has to leave the table without a single rent row.
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='MK1' AND ALAN_NO=1514"_s), 0);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Kaydet"));
    ASSERT_EQ(e->mdListe->rowCount(), 4) << mesajlar().toStdString();
    QStringList tarihler;
    // The days are taken from the start date each time, so March returns to the 31st after the
    // shorter February.
    for (int r = 0; r < 4; ++r)
        tarihler << e->mdListe->item(r, TKiraTakibi::sTarih)->text();
    EXPECT_EQ(tarihler, QStringList({u"31.01.2024"_s, u"29.02.2024"_s, u"31.03.2024"_s, u"30.04.2024"_s}));
    // A fifth of the gross of 2000, which confirms that the amount derived from the net was used.
    EXPECT_EQ(e->mdListe->item(1, TKiraTakibi::sStopaj)->text(), u"400,00"_s);

    // the chosen month posted: its voucher and the mark
    e->grListe->setCurrentIndex(e->mdListe->index(1, TKiraTakibi::sTarih));
    program->mesajlar.clear();
    // The yes set for the save is still in force and answers the question asked here.
    EXPECT_TRUE(e->SecilenKaydiEntegreEt()) << mesajlar().toStdString();
    EXPECT_EQ(program->mesajlar, QStringList{u"Seçtiğiniz kaydın Muhasebe Defterlerine entegre edilmesini istiyor "
                                             "musunuz ?"_s});
    // The mark is updated in the open list, without the screen being opened again.
    EXPECT_EQ(e->mdListe->item(1, TKiraTakibi::sEntegre)->text(), u"✓"_s);
    // The voucher's text is made from the row's month and the place, so it names February and the
    // head office.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1' AND ACIKLAMA='Şubat Ayı Merkez "
                   "Kirası'"_s),
              1);

    // deleting it takes the voucher along
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    // The command works on the row still chosen, the posted February, and leaves the three others.
    EXPECT_EQ(e->mdListe->rowCount(), 3);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1'"_s), 0);
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
}

TEST_F(MuhtasarProgrami, TopluKiraSorunsuzYerleriEntegreEderHatalariKirmiziGosterir)
{
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
    // The contract is written straight into the record and no monthly rows are made from it; the
    // test adds the rows it needs itself.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KIRA_VAR=1, KIRA_BASLANGIC_TARIHI='2024-01-01', "
             "KIRA_BITIS_TARIHI='2024-12-31', KIRA_BRUT=1000, KIRA_MAL_SAH_ADI_SOYADI='Ayşe Kaya', "
             "KIRA_MAL_SAH_VERGI_NO='22222222222' WHERE FIRMA_KODU='MK1'"_s);
    // Both firms get the same full contract here. The statements that follow take the landlord's
    // number from TK3 and give a rent row to TK2 but not to TK3.
    for (const char *f : {"TK2", "TK3"}) {
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, '%1', "
                 "'Toplu %1', 1)"_s.arg(QString::fromLatin1(f)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO, KIRA_VAR, KIRA_BASLANGIC_TARIHI, "
                 "KIRA_BITIS_TARIHI, KIRA_BRUT, KIRA_MAL_SAH_ADI_SOYADI, KIRA_MAL_SAH_VERGI_NO) VALUES (2024, '%1', 0, "
                 "1, '2024-01-01', '2024-12-31', 1000, 'Ali Veli', '11111111111')"_s.arg(QString::fromLatin1(f)));
    }
    // TK3 has no landlord: a problem row
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KIRA_MAL_SAH_VERGI_NO=NULL WHERE FIRMA_KODU='TK3'"_s);
    // January's rent rows; TK2 has no rent accounts
    calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, BRUT, STOPAJ, NET, ENTEGRE_KODU, "
             "SUBE_KODU, OZEL_KESINTI_1) VALUES (2024, 'MK1', '2024-01-01', 1514, 'KONTRAT', 1000, 200, 800, "
             "20240000009001, 'MERKEZ', 0)"_s);
    // The row itself is complete, so TK2 is offered for posting; its missing accounts come to
    // light only when it is tried.
    calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BELGE_NO, BRUT, STOPAJ, NET, ENTEGRE_KODU, "
             "SUBE_KODU, OZEL_KESINTI_1) VALUES (2024, 'TK2', '2024-01-01', 1514, 'KONTRAT', 1000, 200, 800, "
             "20240000009002, 'MERKEZ', 0)"_s);

    QAction *komut = aksiyon("actBuro_TopluKiraEntegrasyonu");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TTopluKiraEntegrasyonu *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"TOPLU KİRA ENTEGRASYONU"_s);
    // The range holds just January, the month of both rent rows.
    e->aDonem1->setDate(QDate(2024, 1, 1));
    e->aDonem2->setDate(QDate(2024, 1, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    // Finds a row by its firm, since the order follows the list names and firms of other tests may
    // be listed as well. Returns -1 when the firm is missing.
    const auto satirNo = [e](const QString &firma) {
        for (int r = 0; r < e->mdListe->rowCount(); ++r)
            if (e->mdListe->item(r, TTopluKiraEntegrasyonu::sFirmaKodu)->text() == firma)
                return r;
        return -1;
    };
    const int mk1 = satirNo(u"MK1"_s), tk2 = satirNo(u"TK2"_s), tk3 = satirNo(u"TK3"_s);
    // Has to stop the test when a firm is missing, because these numbers are used as row indexes
    // from here on.
    ASSERT_TRUE(mk1 >= 0 && tk2 >= 0 && tk3 >= 0) << e->mdListe->rowCount();
    // TK3 has a gross in its contract but no rent row in January and no landlord's number, and the
    // list reports an amount and a landlord missing.
    EXPECT_EQ(e->mdListe->item(tk3, TTopluKiraEntegrasyonu::sDurumu)->text(),
              u"Kira Tutarı Girilmemiş, Mal Sahibi Bilgisi Eksik"_s);

    // Starts from a known state: the list may come with ticks, so they are all removed before the
    // commands are tried.
    e->TumIsaretleriKaldir();
    EXPECT_FALSE(e->Secili(mk1));
    e->TumunuIsaretle();
    EXPECT_TRUE(e->Secili(mk1));
    EXPECT_TRUE(e->Secili(tk2));
    EXPECT_FALSE(e->Secili(tk3)); // a problem row is never ticked
    e->SecimiTersineCevir();
    EXPECT_FALSE(e->Secili(mk1));
    // Turning the selection round must not tick a problem row, although it was not ticked before.
    EXPECT_FALSE(e->Secili(tk3));
    // Turned round a second time, so that MK1 and TK2 are ticked again for the posting.
    e->SecimiTersineCevir();

    m().AksiyonTetiklendi(aksiyon("actIslemler_Entegre"));
    // MK1 is posted although TK2 fails in the same run, so one place's errors do not hold back the
    // others.
    EXPECT_EQ(e->mdListe->item(mk1, TTopluKiraEntegrasyonu::sEntegre)->text(), u"Entegre Edildi"_s)
        << e->mdListe->item(mk1, TTopluKiraEntegrasyonu::sDurumu)->text().toStdString();
    EXPECT_EQ(e->mdListe->item(tk2, TTopluKiraEntegrasyonu::sEntegre)->text(), u"Entegre Edilmedi"_s);
    EXPECT_TRUE(e->mdListe->item(tk2, TTopluKiraEntegrasyonu::sDurumu)->text().contains(u"Kira Entegrasyon Tanımları "
                                                                                       "Eksik"_s));
    // The reason is shown in red in the row itself, so the user finds the failed places without a
    // separate report.
    EXPECT_EQ(e->mdListe->item(tk2, TTopluKiraEntegrasyonu::sDurumu)->foreground().color(), QColor(Qt::red));
    // The voucher carries the integration number of the rent row, which ties the two together.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1' AND ENTEGRE_KODU=20240000009001"_s),
              1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='TK2'"_s), 0);
    calistir(u"DELETE FROM PEL_MUHTASAR"_s);
    // The firms stay in the shared database. With the rent mark off they no longer turn up in the
    // bulk list.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET KIRA_VAR=0 WHERE FIRMA_KODU IN ('MK1', 'TK2', 'TK3')"_s);
}

TEST_F(MuhtasarProgrami, SerbestMeslekMakbuzuIkiFisleKaydedilir)
{
    // The vouchers are counted per firm further down, so both kinds of ledger tables are emptied
    // along with the records.
    for (const char *tablo : {"PEL_MUHTASAR", "PEL_MUH_FIS", "PEL_MUH_FIS_LISTESI", "PEL_ISL_FIS", "PEL_ISL_FIS_LISTESI"})
        calistir(u"DELETE FROM %1"_s.arg(QString::fromLatin1(tablo)));
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_SERBEST_MESLEK) VALUES (2024, 'MM1', "
             "'Mali Müşavir', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2024, 'MM1', 0)"_s);
    // The income account is needed in the accountant's own chart; the name has to be the same as
    // in the client's record below.
    calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES (2024, "
             "'MM1', 'SM GELİR', 'SERBEST MESLEK GELİRİ', %1, 20)"_s.arg(int(ihgGelir)));
    // The contract starts in April, so 2024 has 9 months of it and the yearly fee of 9000 gives
    // 1000 a month. The dialog shows both figures.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU='MM1', SMMM_ADI_SOYADI='Mehmet Müşavir', "
             "SMMM_TC_KIMLIK_NO='33333333333', MUHASEBECI_GEL_HESAP_KODU='SM GELİR', SMMM_SOZLESME_TARIHI='2024-04-01', "
             "SMMM_YILLIK_UCRET=9000 WHERE FIRMA_KODU='MK1'"_s);
    // The receipt uses kind 1513 with VAT at 20, apart from the row of kind 22 and its 18.
    calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
             "HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, ORAN_KDV) VALUES (2024, 'MK1', "
             "1513, 'MERKEZ', '770.01', '191.01', '320.01', '360.01', 20, 20)"_s);
    QAction *komut = aksiyon("actBuro_SerbestMeslekMkzDuzenle");
    ASSERT_NE(komut, nullptr);
    ASSERT_TRUE(komut->isEnabled());
    m().AksiyonTetiklendi(komut);
    auto *e = qobject_cast<TFirma_SerbestMeslekMakbuzu *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->Sube(), u"MERKEZ"_s);
    QStringList gorulen;
    program->ModalCevabi = [&gorulen](QDialog &d) {
        auto *k = qobject_cast<TSMMakbuzu_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        // Read before anything is typed, so these are the values the dialog worked out from the
        // contract by itself.
        gorulen << k->lbYillikUcret->text() << k->aAylikUcret->text();
        k->aTarih->setDate(QDate(2024, 4, 5));
        k->aBelgeNo->setText(u"SM001"_s);
        yaz(k->aBrut, u"1000"_s);
        // Withholding and VAT are 200 each; the net of 800 plus the VAT makes 1000 to be paid.
        gorulen << k->aStopaj->text() << k->aNet->text() << k->aKDV->text() << k->aToplam->text();
        k->btnTamam->click();
        return k->result();
    };
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yeni"));
    EXPECT_EQ(gorulen, QStringList({u"Yıllık Ücret (9 ay) :"_s, u"1.000,00"_s, u"200,00"_s, u"800,00"_s, u"200,00"_s,
                                    u"1.000,00"_s}));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(e->mdListe->rowCount(), 1);
    EXPECT_EQ(e->mdListe->item(0, TFirma_SerbestMeslekMakbuzu::sOdeme)->text(), u"1.000,00"_s);
    // One save, two ledgers: the client's voucher lies in the double-entry table, the accountant's
    // in the single-entry table under his own firm.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1'"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='MM1'"_s), 1);

    // deleting it removes both vouchers
    program->MesajCevabi = [](const QString &metin) { return metin.contains(u"emin misiniz"_s) ? dgEvet : dgTamam; };
    e->grListe->setCurrentIndex(e->mdListe->index(0, TFirma_SerbestMeslekMakbuzu::sTarih));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Sil"));
    EXPECT_EQ(e->mdListe->rowCount(), 0) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='MK1'"_s), 0);
    // The delete is given in the client's firm but has to reach the voucher in the accountant's as
    // well.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS_LISTESI WHERE FIRMA_KODU='MM1'"_s), 0);
    // Cuts the link to the accountant, so that later receipts of this firm would not write into
    // MM1.
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MUHASEBECI_FIRMA_KODU=NULL WHERE FIRMA_KODU='MK1'"_s);
}

// Each help video of the rent, receipts and bulk-rent screens opens the address of its own setting; without one
// it says so and opens nothing.
TEST_F(MuhtasarProgrami, YardimVideolariKendiAyarlarininAdresiniAcar)
{
    // Kept as a list of their own, so that all four settings can be emptied before each case and
    // again at the end.
    const char *const ayarlar[] = {kKiraTakibiYardimVideosuAyari, kSMMakbuzuYardimVideosuAyari,
                                   kSMMakbuzuTasarimYardimVideosuAyari, kTopluKiraYardimVideosuAyari};
    // The receipts screen appears twice, since it has one video for its use and another for the
    // design, each with its own action and setting.
    const struct {
        const char *komut, *aksiyon;
        QString baslik;
        const char *ayar;
    } durumlar[] = {
        {"actBuro_KiraTakibi", "actYardimVideosu", u"Yardım Videosu"_s, kKiraTakibiYardimVideosuAyari},
        {"actBuro_SerbestMeslekMkzDuzenle", "actYardimVideosu", u"Yardım Videosu"_s, kSMMakbuzuYardimVideosuAyari},
        {"actBuro_SerbestMeslekMkzDuzenle", "actYardimVideosuTasarim", u"Yardım Videosu (Tasarım)"_s,
         kSMMakbuzuTasarimYardimVideosuAyari},
        {"actBuro_TopluKiraEntegrasyonu", "actYardimVideosu", u"Yardım Videosu"_s, kTopluKiraYardimVideosuAyari},
    };
    TAdresYakalayici yakalayici;
    // QDesktopServices now hands https addresses to the ac method of this object and not to the
    // desktop, so the opened ones can be looked at and no browser starts.
    QDesktopServices::setUrlHandler(u"https"_s, &yakalayici, "ac");
    // Makes the address different in each case, so one left over from an earlier case could not
    // pass for the right one.
    int no = 0;
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.komut + std::string(" ") + d.aksiyon);
        for (const char *ayar : ayarlar)
            ayarYaz(ayar, QString());
        yakalayici.Adresler.clear();
        QAction *komut = aksiyon(d.komut);
        ASSERT_NE(komut, nullptr);
        m().AksiyonTetiklendi(komut);
        QWidget *e = GlobalVelnaProje->AktifForm.data();
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        // The action is looked for inside the opened form, because the screens share the object
        // name actYardimVideosu.
        QAction *a = e->findChild<QAction *>(QString::fromLatin1(d.aksiyon));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), d.baslik);
        // The category decides under which heading the action is shown, so it is checked along
        // with the title.
        EXPECT_EQ(a->property(AksiyonKategorisi).toString(), u"Diğer İşlemler"_s);

        program->mesajlar.clear();
        // Triggered while all four settings are empty, so this is the case of the missing address.
        a->trigger();
        EXPECT_EQ(program->mesajlar, QStringList{u"Yardım videosunun internet adresi tanımlı değildir. Adresi genel "
                                                 u"ayarlardan tanımlayınız."_s});
        EXPECT_TRUE(yakalayici.Adresler.isEmpty());

        // only this command's own setting holds an address: another's would still be told as missing
        const QString adres = u"https://video.example/%1"_s.arg(++no);
        ayarYaz(d.ayar, adres);
        program->mesajlar.clear();
        // The same action a second time, without opening the screen again, so the setting has to
        // be read at the moment of the click.
        a->trigger();
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        // Comparing the whole list shows that the address was opened once, and no other with it.
        EXPECT_EQ(yakalayici.Adresler, QList<QUrl>{QUrl(adres)});
        // Closed before the next case, so that a screen left open is not taken for the one the
        // next command opens.
        e->close();
    }
    // The handler is withdrawn while the object it points to still exists.
    QDesktopServices::unsetUrlHandler(u"https"_s);
    for (const char *ayar : ayarlar)
        ayarYaz(ayar, QString());
}

} // namespace

// The records list and the return summary print through their designs from their lists' rows: more than one page,
// each with the firm, the period and its number; every column of the list has its field.
TEST_F(MuhtasarProgrami, ListelerTasarimlariylaHerSayfadaFirmaDonemVeSayfaNoIleBasilir)
{
    TBeyanname_MuhtasarKayitlari *k = ac();
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    // The kind chosen here is what the printed heading has to name.
    k->aMuhtasarAlani->setCurrentIndex(k->aMuhtasarAlani->findText(u"022"_s));
    m().AksiyonTetiklendi(aksiyon("actBuro_MuhtasarBeyannameOzeti"));
    auto *o = qobject_cast<TBeyanname_MuhtasarOzeti *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(o, nullptr) << mesajlar().toStdString();
    // Monthly and January, which gives the report the period from the first to the last day of
    // that month; the records list prints the whole year.
    o->aDonemTuru->setCurrentIndex(0);
    o->aDonem->setCurrentIndex(o->aDonem->findData(1));
    const struct
    {
        QWidget *ekran;
        TVelnaForm *form;
        QStandardItemModel *model;
        // The number of fields the report offers, to be compared with the columns of the list.
        int alanlar;
        const char *tasarim;
        QString donem;
        // Printed besides the last row's text.
        QStringList metinler;
    } durumlar[] = {
        {k,
         k->VelnaForm1,
         k->mdListe,
         int(MuhtasarKayitlariRaporAlanlari().size()),
         "Muhtasar Kayıtları.prx",
         u"01.01.2024 - 31.12.2024"_s,
         {u"Ödeme Türü : Serbest Meslek Ödemeleri"_s}},
        {o,
         o->VelnaForm1,
         o->mdListe,
         int(MuhtasarOzetiRaporAlanlari().size()),
         "Muhtasar Beyanname Özeti.prx",
         u"01.01.2024 - 31.01.2024"_s,
         {}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tasarim);
        // A column added to the list without a field of its own in the report fails here, before
        // anything is printed.
        ASSERT_EQ(d.model->columnCount(), d.alanlar) << "every column has its field";
        // Only the rows are removed; the columns and their headings stay for the filling.
        d.model->removeRows(0, d.model->rowCount());
        // Seventy rows are meant to run over more than one page. The text of the last one is kept,
        // since finding it in the print shows that the rows were printed to the end.
        const QString son = ModeliDoldur(*d.model, 70);
        // Starts the print action of the form itself, so the way from the screen to its design is
        // tested too.
        d.form->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        // Just the end of the path is compared, because the folder depends on where the program
        // runs.
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
        // The firm is stored as Muhtasar Ticaret but printed in capitals, so that is the form
        // looked for on each page.
        HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), u"MUHTASAR TİCARET"_s, d.donem, QStringList{son} + d.metinler);
        if (d.ekran == k) {
            // The records list alone hands this variable to its design. The value includes its own
            // single quotes, which have to be part of the comparison.
            EXPECT_EQ(r->DegiskenDegeri(u"Alan"_s).toString(), u"'Serbest Meslek Ödemeleri'"_s);
        }
    }
    // Both screens were open together during the test and are closed here, so neither is left
    // behind for another test.
    o->close();
    k->close();
}
