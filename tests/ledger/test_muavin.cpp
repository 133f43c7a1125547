// The subsidiary ledger and the trial balance in the program as main() starts it: opened through their ribbon
// commands over a small firm year of opening, sales, collection, expense, payment and closing vouchers, their
// operations, the way from one to the other, the print and the chart screen beside them. What their rows hold is
// tested on their engines (test_motor_mizan_muavin.cpp).
#include "common/ParaBicimi.h"
#include "common/Sifreleme.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "database/FbSorgu.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/HesapPlaniEkrani.h"
#include "ledger/ListeModeli.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/ekran/Muavin.h"
#include "ledger/MuhasebeHesapPlani.h"
#include "shell/Data.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/MuhasebeYili.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace muhasebe_yili;

namespace {

// The report shown in the print preview, written to PDF and read back as text in drawing order, blanks squeezed:
// a cell that wraps in its narrow column still reads in one piece.
QString onizlemedekiRaporMetni(const QString &yol)
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor || rapor->Hazir().Sayfalar.empty())
        return {};
    std::vector<int> sayfalar;
    for (int i = 1; i <= int(rapor->Hazir().Sayfalar.size()); ++i)
        sayfalar.push_back(i);
    QString hata;
    if (!Rapor::PdfYaz(rapor->Hazir(), sayfalar, yol, &hata))
        return hata;
    QProcess p;
    p.start(u"pdftotext"_s, {u"-raw"_s, yol, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// The rows appear in the text in their order.
void siraylaGecer(const QString &metin, const QStringList &satirlar)
{
    qsizetype konum = 0;
    for (const QString &s : satirlar) {
        const qsizetype i = metin.indexOf(s, konum);
        EXPECT_GE(i, 0) << s.toStdString() << "\n" << metin.toStdString();
        if (i >= 0)
            konum = i + s.size();
    }
}

class MuavinMizan : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"M1"_s, 2024, u"Muavin Ticaret"_s, dMuhasebe))
            MuhasebeYiliniYaz([](const QString &sql) { calistir(sql); });
    }

    void SetUp() override
    {
        FirmaylaBasla(u"M1"_s, 2024);
        m().MizandanMuavineGecildi = false;
    }
};

// Hazırla of each screen lists what its engine gives into its grid.
TEST_F(MuavinMizan, HazirlaListsTheRowsIntoTheGrid)
{
    auto *e = komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
    ASSERT_NE(e, nullptr) << "the command opens the subsidiary ledger";
    EXPECT_EQ(e->grListe->model(), e->mdListe);
    aralik(e->aTarihAraligi, QDate(2024, 3, 1), QDate(2024, 3, 31));
    e->aHesapKodu1->setText(u"100 01"_s);
    e->aHesapKodu2->setText(u"100 01"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 3) << mesajlar().toStdString();
    const QModelIndex bakiye = e->mdListe->index(2, TMuhasebe_Muavin::sBakiye);
    EXPECT_EQ(bakiye.data().toString(), u"1.399,75"_s);
    EXPECT_EQ(bakiye.data(TListeModeli::DegerRolu).value<Currency>(), tl("1399.75"));
    EXPECT_EQ(e->mdListe->index(0, TMuhasebe_Muavin::sBelgeNo).data().toString(), u"DEVİR"_s);

    auto *mizan = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(mizan, nullptr) << "the command opens the trial balance";
    EXPECT_EQ(mizan->gvMizan->model(), mizan->mdMizan);
    aralik(mizan->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    mizan->cbSeviye->setCurrentIndex(msKebir);
    mizan->chkKapanisHaric->setChecked(true);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    const int son = mizan->mdMizan->ToplamSatiri();
    ASSERT_EQ(son, 6) << mesajlar().toStdString();
    EXPECT_EQ(mizan->mdMizan->Metin(son, TMuhasebe_Mizan::sAd), u"TOPLAM"_s);
    EXPECT_EQ(mizan->mdMizan->Metin(son, TMuhasebe_Mizan::sBorc), u"3.330,75"_s);
    EXPECT_EQ(mizan->mdMizan->Metin(son, TMuhasebe_Mizan::sAlacak), u"3.330,75"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// Bad filters are refused with a message, and the rows already listed stay.
TEST_F(MuavinMizan, BadFiltersAreRefusedAndTheListStays)
{
    auto *e = komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
    ASSERT_NE(e, nullptr);
    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 12, 31));
    e->aHesapKodu1->setText(u"100 01"_s);
    e->aHesapKodu2->setText(u"100 01"_s);
    ASSERT_TRUE(e->Liste());
    const int satir = e->mdListe->rowCount();
    ASSERT_EQ(satir, 3);
    const struct
    {
        QDate bas, bit;
        const char *kod1, *kod2, *mesaj;
    } durumlar[] = {
        {QDate(2024, 5, 1), QDate(2024, 4, 1), "100", "100", "Başlangıç tarihi bitiş tarihinden sonra olamaz."},
        {QDate(2024, 1, 1), QDate(2024, 12, 31), "600", "100",
         "Başlangıç hesap kodu bitiş hesap kodundan büyük olamaz."},
    };
    for (const auto &d : durumlar) {
        program->mesajlar.clear();
        aralik(e->aTarihAraligi, d.bas, d.bit);
        e->aHesapKodu1->setText(QString::fromUtf8(d.kod1));
        e->aHesapKodu2->setText(QString::fromUtf8(d.kod2));
        EXPECT_FALSE(e->Liste());
        EXPECT_EQ(program->mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
        EXPECT_EQ(e->mdListe->rowCount(), satir);
    }
}

// A double click on an account opens its subsidiary ledger over the trial balance's period, and the main window
// knows where the user came from.
TEST_F(MuavinMizan, TheTrialBalanceOpensTheSubsidiaryLedgerOfTheFocusedAccount)
{
    auto *e = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(e, nullptr);
    aralik(e->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
    e->cbSeviye->setCurrentIndex(msMuavin);
    e->chkKapanisHaric->setChecked(false);
    ASSERT_TRUE(e->Listele());
    int satir = -1;
    for (int r = 0; r < int(e->mdMizan->Mizan().Satirlar.size()); ++r)
        if (e->mdMizan->Mizan().Satirlar[size_t(r)].HesapKodu == u"100 01"_s)
            satir = r;
    ASSERT_GE(satir, 0);
    const QModelIndex i = e->mdMizan->index(satir, TMuhasebe_Mizan::sKod);
    e->gvMizan->setCurrentIndex(i);
    Q_EMIT e->gvMizan->doubleClicked(i);

    EXPECT_TRUE(m().MizandanMuavineGecildi);
    auto *muavin = qobject_cast<TMuhasebe_Muavin *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(muavin, nullptr);
    EXPECT_EQ(muavin->aHesapKodu1->text(), u"100 01"_s);
    EXPECT_EQ(muavin->aHesapKodu2->text(), u"100 01"_s);
    EXPECT_EQ(muavin->aTarihAraligi->Baslangic().date(), QDate(2024, 3, 1));
    EXPECT_EQ(muavin->aTarihAraligi->Bitis().date(), QDate(2024, 3, 31));
    ASSERT_EQ(muavin->mdListe->Satirlar().size(), size_t(3));
    EXPECT_TRUE(muavin->mdListe->Satirlar().front().Devir);
    EXPECT_EQ(muavin->mdListe->Satirlar().back().Bakiye, tl("1399.75"));

    // the total row has no account: a double click there stays
    program->mesajlar.clear();
    const QModelIndex toplam = e->mdMizan->index(e->mdMizan->ToplamSatiri(), TMuhasebe_Mizan::sKod);
    e->gvMizan->setCurrentIndex(toplam);
    EXPECT_EQ(e->OdaktakiHesapKodu(), QString());
    EXPECT_FALSE(e->MuavineGec());
}

// Yazdır sends the listed rows to the print preview: the printed subsidiary ledger holds the carried balance and
// the running balance, the printed trial balance every main account's totals and the grand total.
TEST_F(MuavinMizan, BothPrintTheirRowsThroughThePrintPreview)
{
    QTemporaryDir klasor;
    auto *muavin = komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
    ASSERT_NE(muavin, nullptr);
    aralik(muavin->aTarihAraligi, QDate(2024, 3, 1), QDate(2024, 3, 31));
    muavin->aHesapKodu1->setText(u"100 01"_s);
    muavin->aHesapKodu2->setText(u"100 01"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(muavin->mdListe->rowCount(), 3);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    EXPECT_EQ(Rapor::AktifRaporAl()->DegiskenDegeri(u"RaporTarihi"_s).toString(), u"'01.03.2024 - 31.03.2024'"_s);
    const QString muavinMetni = onizlemedekiRaporMetni(klasor.filePath(u"muavin.pdf"_s));
    ASSERT_FALSE(muavinMetni.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    siraylaGecer(muavinMetni,
                 {u"Muavin Defter"_s, u"100 01 HESAP 100 01 01.03.2024 NAKLİ YEKÜN DEVİR 1.000,00 1.000,00 B"_s,
                  u"100 01 HESAP 100 01 05.03.2024 3 3 FİŞ 3 Dekont 12 500,00 1.500,00 B"_s,
                  u"100 01 HESAP 100 01 25.03.2024 5 5 FİŞ 5 100,25 1.399,75 B"_s});
    // the user leaves the print preview for the next screen
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();

    auto *mizan = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(mizan, nullptr);
    aralik(mizan->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
    mizan->cbSeviye->setCurrentIndex(msKebir);
    mizan->chkKapanisHaric->setChecked(false);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(mizan->mdMizan->Mizan().Satirlar.size(), size_t(6));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    const QString mizanMetni = onizlemedekiRaporMetni(klasor.filePath(u"mizan.pdf"_s));
    ASSERT_FALSE(mizanMetni.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
    siraylaGecer(mizanMetni,
                 {u"Mizan"_s, u"100 HESAP 100 1.500,00 100,25 1.399,75"_s, u"120 HESAP 120 1.480,00 500,00 980,00"_s,
                  u"320 HESAP 320 100,25 250,50 150,25"_s, u"500 HESAP 500 2.229,50 2.229,50"_s,
                  u"600 HESAP 600 1.480,00 1.480,00"_s, u"TOPLAM 4.810,75 4.810,75 2.379,75 2.379,75"_s});
    EXPECT_TRUE(program->mesajlar.isEmpty()) << program->mesajlar.join(u" | "_s).toStdString();
}

// The period chosen on the trial balance outlives its screen for the rest of the run: a screen made anew, as after
// the main window is built again, starts on the month or the range of the user's own that was chosen last; a
// range of another working year is not taken over.
TEST_F(MuavinMizan, ATrialBalanceMadeAnewStartsOnThePeriodChosenLast)
{
    const auto yenidenAc = [](TMuhasebe_Mizan *eski) -> TMuhasebe_Mizan * {
        // another screen in front, then the old one gone as the main window's children go
        komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
        QPointer<TMuhasebe_Mizan> izle(eski);
        delete eski;
        EXPECT_TRUE(izle.isNull());
        auto *yeni = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
        EXPECT_NE(yeni, nullptr);
        return yeni;
    };
    auto *e = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(e, nullptr);
    // "Mart" chosen in the combo as the user does
    QComboBox *tip = e->aDonem->TarihTipi();
    tip->setCurrentIndex(tip->findText(u"Mart"_s));
    ASSERT_EQ(e->aDonem->TarihAraligi().Donemi, 3);
    e = yenidenAc(e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->aDonem->TarihAraligi().Donemi, 3);
    EXPECT_EQ(e->aDonem->Baslangic().date(), QDate(2024, 3, 1));
    EXPECT_EQ(e->aDonem->Bitis().date(), QDate(2024, 3, 31));

    // a range typed into the date editors, listed and then left
    e->aDonem->TarihTipi()->setCurrentIndex(e->aDonem->TarihTipi()->findText(u"Özel Tarih Aralığı"_s));
    e->aDonem->Editor().Baslangic->setDate(QDate(2024, 2, 3));
    e->aDonem->Editor().Bitis->setDate(QDate(2024, 5, 6));
    ASSERT_TRUE(e->Listele()) << mesajlar().toStdString();
    e = yenidenAc(e);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->aDonem->TarihAraligi().Donemi, 24);
    EXPECT_EQ(e->aDonem->Baslangic().date(), QDate(2024, 2, 3));
    EXPECT_EQ(e->aDonem->Bitis().date(), QDate(2024, 5, 6));

    // the same range in another working year would list nothing: the screen starts on that year instead
    Firma.Yil = 2025;
    e = yenidenAc(e);
    Firma.Yil = 2024;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->aDonem->TarihAraligi().Donemi, 23);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The trial balance of a period prepares a chart of its own: the open chart screen keeps the balances it listed
// and the shared chart the whole year it was prepared with, even when another user posts meanwhile; the chart
// screen's own Hazırla then shows the new posting.
TEST_F(MuavinMizan, TheTrialBalanceOfAPeriodLeavesTheChartScreenAndTheSharedChartAsTheyWere)
{
    auto *plan = komut<TMuhasebe_HesapPlani>("actMuhasebe_HesapPlani");
    ASSERT_NE(plan, nullptr);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    const auto ekrandakiler = [plan] {
        QStringList l;
        for (int r = 0; r < plan->mdHesaplar->rowCount(); ++r) {
            QStringList hucreler;
            for (int c = 0; c < TMuhasebe_HesapPlani::sSutunSayisi; ++c)
                hucreler << plan->mdHesaplar->Metin(r, c);
            l << hucreler.join(u'|');
        }
        return l;
    };
    const auto paylasilan = [] {
        QStringList l;
        const TMuhasebeHesapPlani &p = MuhasebeHesapPlani();
        for (int i = 0; i < p.Count(); ++i)
            l << u"%1 %2 %3"_s.arg(p.GetItem(i)->fHesapKodu, ParaMetni(p.GetItem(i)->fBorc),
                                   ParaMetni(p.GetItem(i)->fAlacak));
        return l;
    };
    const QStringList ekranOnce = ekrandakiler(), paylasilanOnce = paylasilan();
    ASSERT_TRUE(ekranOnce.contains(u"600|HESAP 600|Ana Hesap|1.480,00|1.480,00||"_s))
        << ekranOnce.join(u"\n"_s).toStdString();
    ASSERT_TRUE(paylasilanOnce.contains(u"600 1.480,00 1.480,00"_s)) << paylasilanOnce.join(u" | "_s).toStdString();

    // another user posts a sale in March meanwhile
    struct TGeriAl
    {
        ~TGeriAl() { ProgramdaCalistir(u"DELETE FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'M1' AND FIS_NO = 99"_s); }
    } geriAl;
    calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES "
             "(2024, 'M1', 99, 99, '2024-03-15', '600 01 001', 0, 75)"_s);
    auto *mizan = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
    ASSERT_NE(mizan, nullptr);
    aralik(mizan->aDonem, QDate(2024, 3, 1), QDate(2024, 3, 31));
    mizan->cbSeviye->setCurrentIndex(msKebir);
    mizan->chkKapanisHaric->setChecked(false);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    const int toplam = mizan->mdMizan->ToplamSatiri();
    ASSERT_GE(toplam, 0) << mesajlar().toStdString();
    EXPECT_EQ(mizan->mdMizan->Metin(toplam, TMuhasebe_Mizan::sBorc), u"850,75"_s);
    EXPECT_EQ(mizan->mdMizan->Metin(toplam, TMuhasebe_Mizan::sAlacak), u"925,75"_s);

    ASSERT_EQ(komut<TMuhasebe_HesapPlani>("actMuhasebe_HesapPlani"), plan);
    EXPECT_EQ(ekrandakiler(), ekranOnce);
    EXPECT_EQ(paylasilan(), paylasilanOnce);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(ekrandakiler().contains(u"600|HESAP 600|Ana Hesap|1.480,00|1.555,00||75,00"_s))
        << ekrandakiler().join(u"\n"_s).toStdString();
    EXPECT_TRUE(paylasilan().contains(u"600 1.480,00 1.555,00"_s));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

} // namespace
