// The registers of certified documents and books inside the program as main() starts it: each list opens from its
// command, adds, edits and deletes through its pop-up with the firm's real code and the working year stamped, and
// the book list filters on the certification year only on its first tab.
#include "authority/OnayliKayitlar.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/GridBaglantisi.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/ListeBaskisi.h"

#include <QPushButton>
#include <QTabBar>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Drives both registers through their real commands. Pop-ups are modal, so a test stores its
// typing in Detay first and only then starts the add or edit that opens one.
class OnayliKayitlar : public TFirmaEkraniTesti
{
protected:
    // Runs once for all tests. The firm is saved for 2025 and then given a 2024 row too, because
    // the book tests work with the same firm in both years.
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"OK"_s, 2025, u"Onay Ticaret"_s, dMuhasebe))
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'OK', "
                 u"'Onay Ticaret', 1)"_s);
    }
    void SetUp() override
    {
        FirmaylaBasla(u"OK"_s, 2025);
        // A failed assertion inside FirmaylaBasla returns only from that function. Without this
        // check the setup would go on with a program that did not start.
        if (HasFatalFailure())
            return;
        // The firm is shared by the tests, so both registers are emptied before each one to keep
        // the row counts exact.
        calistir(u"DELETE FROM PEL_ONAYLI_BELGELER"_s);
        calistir(u"DELETE FROM PEL_ONAYLI_DEFTERLER"_s);
        // Stands in for the user whenever a modal dialog opens. If it is a register's detail form
        // and a step is set, the step fills it and presses its button. The dialog's own result is
        // returned, so an entry the form refuses comes back as not accepted.
        program->ModalCevabi = [this](QDialog &d) {
            if (auto *f = qobject_cast<TOnayliKayitDetayi *>(&d); f && Detay)
                Detay(*f);
            return d.result();
        };
    }
    static int satirSayisi(QTableView *g) { return GridModeli(g)->KayitSayisi(); }
    // Reads the edit value of the cell, not its display text, and trims the blanks around it.
    static QString hucre(QTableView *g, int satir, int sutun)
    {
        return g->model()->index(satir, sutun).data(Qt::EditRole).toString().trimmed();
    }
    // Stays set until replaced, so every later detail form runs the same step. Set it anew before
    // each add or edit.
    std::function<void(TOnayliKayitDetayi &)> Detay;
};

TEST_F(OnayliKayitlar, DocumentsAreAddedEditedAndDeletedWithTheFirmAndYearStamped)
{
    auto *e = komut<TOnayli_Belge_Listesi>("actBuro_OnaylBelgeListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"ONAYLI BELGELER"_s);
    // Documents have no year tabs; the book list shows them.
    EXPECT_TRUE(e->Sekmeler->isHidden());
    ASSERT_EQ(satirSayisi(e->grListe), 0);

    // a row without its kind is refused and nothing is stored
    Detay = [](TOnayliKayitDetayi &f) {
        // Only the printer is filled in, so the missing kind is the sole reason for the refusal.
        f.aTasdikMakami->setText(u"Kadıköy Matbaası"_s);
        f.btnTamam->click();
    };
    e->VelnaForm1->Islemler()->Ekle->Baslat();
    EXPECT_EQ(program->mesajlar, QStringList{u"Lütfen \"Belge Cinsi\" alanını doldurunuz."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ONAYLI_BELGELER"_s), 0);

    program->mesajlar.clear();
    Detay = [](TOnayliKayitDetayi &f) {
        // The cast is unchecked. It holds because this step runs only for the document list's
        // pop-up; the book list opens a different class.
        auto &b = static_cast<TOnayli_Belgeler_Detay_Sanal &>(f);
        b.aCinsi->setEditText(u"Fatura"_s);
        b.aTasdikMakami->setText(u"Kadıköy Matbaası"_s);
        b.aTasdikTarihi->setDate(QDate(2025, 3, 14));
        b.aSeri->setText(u"A"_s);
        b.aIlkNo->setValue(1);
        b.aSonNo->setValue(50);
        b.aMiktari->setValue(1);
        b.btnTamam->click();
    };
    e->VelnaForm1->Islemler()->Ekle->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The columns are read by position below: 1 is the year, 2 the firm, 3 the kind, 5 and 6 the
    // number range, 7 the date. Year and firm were never typed, so they must come from the
    // program.
    const auto kayit = satirlar(u"SELECT ID, YIL, FIRMA_KODU, CINSI, SERI, ILK_NO, SON_NO, TASDIK_TARIHI FROM "
                                u"PEL_ONAYLI_BELGELER"_s);
    ASSERT_EQ(kayit.size(), 1);
    EXPECT_EQ(kayit[0][1].toInt(), 2025);
    EXPECT_EQ(kayit[0][2].toString().trimmed(), u"OK"_s);
    EXPECT_EQ(kayit[0][3].toString().trimmed(), u"Fatura"_s);
    EXPECT_EQ(kayit[0][5].toInt(), 1);
    EXPECT_EQ(kayit[0][6].toInt(), 50);
    EXPECT_EQ(kayit[0][7].toDate(), QDate(2025, 3, 14));
    ASSERT_EQ(satirSayisi(e->grListe), 1);
    EXPECT_EQ(hucre(e->grListe, 0, TOnayliKayitListesi::sCinsi), u"Fatura"_s);

    // an edit keeps the row's ID and logs a change
    GridKaydaOdaklan(e->grListe, 0);
    QString gorulen;
    // The series is noted before it is changed, which shows that the pop-up opened with the stored
    // row and not blank.
    Detay = [&gorulen](TOnayliKayitDetayi &f) {
        auto &b = static_cast<TOnayli_Belgeler_Detay_Sanal &>(f);
        gorulen = b.aSeri->text();
        b.aSeri->setText(u"B"_s);
        b.btnTamam->click();
    };
    e->VelnaForm1->Islemler()->Duzenle->Baslat();
    EXPECT_EQ(gorulen, u"A"_s);
    // Comparing with the ID read after the add shows that the row was updated in place, not
    // deleted and inserted again.
    EXPECT_EQ(satirlar(u"SELECT ID, SERI FROM PEL_ONAYLI_BELGELER"_s),
              (QList<QVector<QVariant>>{{kayit[0][0], u"B"_s}}));
    // The highest ID is the latest log entry, so this looks at the edit and not at the add before
    // it.
    EXPECT_EQ(sayi(u"SELECT FIRST 1 OPERASYON FROM YON_KAYIT_GUNLUGU WHERE ISLEM_TURU = 'Onaylı Belgeler Detay' "
                   u"ORDER BY ID DESC"_s),
              int(kgiDegisiklik));

    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_TRUE(rapor && !rapor->Hazir().Sayfalar.empty()) << mesajlar().toStdString();
    // Texts of all pages are gathered, so the checks do not depend on where the layout puts them.
    // The heading must be a text of its own, while the printer's name may be part of a longer one.
    QStringList basilan;
    for (const auto &sayfa : rapor->Hazir().Sayfalar)
        for (const auto &n : sayfa.Nesneler)
            basilan << n.Metin;
    EXPECT_TRUE(basilan.contains(u"ONAYLI BELGELER LİSTESİ"_s)) << basilan.join(u" | "_s).toStdString();
    EXPECT_TRUE(basilan.join(u" "_s).contains(u"Kadıköy Matbaası"_s)) << basilan.join(u" | "_s).toStdString();

    // a delete logs the kind, the printer and the date of the row
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    GridKaydaOdaklan(e->grListe, 0);
    // Deleting asks first; the answer set above says yes.
    e->VelnaForm1->Islemler()->Sil->Baslat();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ONAYLI_BELGELER"_s), 0) << mesajlar().toStdString();
    EXPECT_EQ(satirSayisi(e->grListe), 0);
    const auto silme = satirlar(u"SELECT FIRST 1 ISLEM_KOD, ACIKLAMA, ISLEM_TARIHI FROM YON_KAYIT_GUNLUGU WHERE "
                                u"ISLEM_TURU = 'Onaylı Belgeler Liste' ORDER BY ID DESC"_s);
    ASSERT_EQ(silme.size(), 1);
    EXPECT_EQ(silme[0][0].toString().trimmed(), u"Fatura"_s);
    EXPECT_EQ(silme[0][1].toString().trimmed(), u"Kadıköy Matbaası"_s);
    // The log entry carries the document's certification date, not the day of the deletion.
    EXPECT_EQ(silme[0][2].toDate(), QDate(2025, 3, 14));
    e->close();
}

TEST_F(OnayliKayitlar, TheBookListFiltersOnTheCertificationYearOnlyOnItsFirstTab)
{
    // certified for 2025, entered while working in 2024
    calistir(u"INSERT INTO PEL_ONAYLI_DEFTERLER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, DONEMI) VALUES (2024, 'OK', "
             u"'Yevmiye Defteri', 'Kadıköy 3. Noterliği', 2025)"_s);
    // This row of another firm must not show up in any case below, not even on the tab for all
    // years.
    calistir(u"INSERT INTO PEL_ONAYLI_DEFTERLER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, DONEMI) VALUES (2024, 'XX', "
             u"'Envanter Defteri', 'Başka Noter', 2025)"_s);
    // Working year, tab and expected rows. The first tab compares DONEMI with the working year, so
    // the book entered in 2024 for 2025 shows in 2025 and not in 2024. The second tab shows it in
    // both.
    const struct
    {
        int Yil, Sekme, Satir;
    } durumlar[] = {{2025, 0, 1}, {2025, 1, 1}, {2024, 0, 0}, {2024, 1, 1}};
    for (const auto &d : durumlar) {
        // Year and tab are packed into one number for the failure text: 2025 with tab 1 reads
        // 20251.
        SCOPED_TRACE(d.Yil * 10 + d.Sekme);
        m().FirmaSec(u"OK"_s, d.Yil);
        auto *e = komut<TOnayli_Defter_Listesi>("actBuro_OnayliDefterListesi");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_FALSE(e->Sekmeler->isHidden());
        EXPECT_EQ(e->Sekmeler->tabText(0), u"Çalışılan Yıl"_s);
        e->Sekmeler->setCurrentIndex(d.Sekme);
        // Loads the rows again, so the count belongs to the tab just chosen.
        e->VelnaForm1->Hazirla();
        EXPECT_EQ(satirSayisi(e->grListe), d.Satir);
        if (d.Satir) {
            EXPECT_EQ(hucre(e->grListe, 0, TOnayliKayitListesi::sCinsi), u"Yevmiye Defteri"_s);
        }
        e->close();
    }

    // a new book gets the firm's real code and the working year
    m().FirmaSec(u"OK"_s, 2024);
    auto *e = komut<TOnayli_Defter_Listesi>("actBuro_OnayliDefterListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    // The new book is for 2026 while the working year is 2024, so the first tab would hide it.
    e->Sekmeler->setCurrentIndex(1);
    Detay = [](TOnayliKayitDetayi &f) { f.btnTamam->click(); };
    e->VelnaForm1->Islemler()->Ekle->Baslat();
    EXPECT_EQ(program->mesajlar, QStringList{u"Lütfen \"Cinsi\" alanını doldurunuz."_s});
    program->mesajlar.clear();
    Detay = [](TOnayliKayitDetayi &f) {
        auto &b = static_cast<TOnayli_Defterler_Detay_Sanal &>(f);
        b.aCinsi->setEditText(u"Defter-i Kebir"_s);
        // Only the kind and the certification year are typed; firm and working year are left to
        // the program.
        b.aDonemi->setValue(2026);
        b.btnTamam->click();
    };
    e->VelnaForm1->Islemler()->Ekle->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // YIL is the working year 2024 and DONEMI the typed 2026: the two are kept apart.
    EXPECT_EQ(satirlar(u"SELECT YIL, FIRMA_KODU, DONEMI FROM PEL_ONAYLI_DEFTERLER WHERE CINSI = 'Defter-i Kebir'"_s),
              (QList<QVector<QVariant>>{{2024, u"OK"_s, 2026}}));
    // The earlier book and the new one make 2; the other firm's row stays out.
    EXPECT_EQ(satirSayisi(e->grListe), 2);
    e->close();
}

} // namespace

// Both registers print through their designs from the list's rows: more than one page, each with the firm, the
// period (the working year, or every year on the books' second tab) and its number.
TEST_F(OnayliKayitlar, EachRegisterPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    // Seventy rows are enough to run past one page. The first arg() fills every %1 and the next
    // one %2, so row 70 is "Matbaa 70" with the numbers 70 to 120.
    for (int n = 1; n <= 70; ++n) {
        calistir(u"INSERT INTO PEL_ONAYLI_BELGELER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, TASDIK_TARIHI, SERI, "
                 u"ILK_NO, SON_NO) VALUES (2025, 'OK', 'Fatura', 'Matbaa %1', '2025-03-14', 'A', %1, %2)"_s.arg(n)
                     .arg(n + 50));
        calistir(u"INSERT INTO PEL_ONAYLI_DEFTERLER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, DONEMI) VALUES (2025, "
                 u"'OK', 'Yevmiye Defteri', 'Noter %1', 2025)"_s.arg(n));
    }
    const struct
    {
        const char *komut, *tasarim;
        int sekme;
        QString donem;
        // Texts to be found in the print. Those of row 70 show that it reached the paper and was
        // not cut off with the first page.
        QStringList satirlar;
    } durumlar[] = {
        {"actBuro_OnaylBelgeListesi",
         "Onaylı Belgeler Listesi.prx",
         0,
         u"01.01.2025 - 31.12.2025"_s,
         {u"Matbaa 70"_s, u"14.03.2025"_s, u"120"_s}},
        {"actBuro_OnayliDefterListesi",
         "Onaylı Defterler Listesi.prx",
         0,
         u"01.01.2025 - 31.12.2025"_s,
         {u"Noter 70"_s, u"Yevmiye Defteri"_s}},
        {"actBuro_OnayliDefterListesi", "Onaylı Defterler Listesi.prx", 1, u"Tüm Yıllar"_s, {u"Noter 70"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.sekme);
        SCOPED_TRACE(d.tasarim);
        // Opened as the common base type, since the cases mix the document list and the book list.
        auto *e = komut<TOnayliKayitListesi>(d.komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        e->Sekmeler->setCurrentIndex(d.sekme);
        e->VelnaForm1->Hazirla();
        // All rows have the year 2025 in both registers, so every case lists the same 70, with the
        // year filter or without it.
        ASSERT_EQ(satirSayisi(e->grListe), 70);
        e->VelnaForm1->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
        // The firm is stored as "Onay Ticaret" but expected in Turkish capitals, with a dotted İ.
        HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), u"ONAY TİCARET"_s, d.donem, d.satirlar);
        // Closed before the next case, which opens its own list; two of the three cases use the
        // same command.
        e->close();
    }
}
