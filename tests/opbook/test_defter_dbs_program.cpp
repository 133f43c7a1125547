// The ledger-declaration service's reference lists in the program: the command opens the screen, "DBS (Gib)
// Üzerinden Güncelle" fills the table from the stand-in, a kind is listed with its columns, and the list prints.
#include "authority/DefterBeyan.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "opbook/ekran/DefterBeyanSistemVarliklari.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/DbsTestSunucusu.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

class DbsVarlikEkrani : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite() { FirmayiKaydet(u"D1"_s, 2024, u"Defter Beyan Ticaret"_s, dIsletme); }
    void SetUp() override
    {
        FirmaylaBasla(u"D1"_s, 2024);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Dbs.Baslat());
        calistir(Dbs.AdresAyariSql());
    }
    TDbsTestSunucusu Dbs;
};

ordered_json liste(const ordered_json &ogeler)
{
    return ordered_json{{"status", 200}, {"errorCode", ""}, {"resultContainer", ogeler}};
}

// Returns the index of the column whose header matches the text exactly, or -1 when none does.
int sutun(QTableView *grid, const QString &baslik)
{
    for (int i = 0; i < grid->model()->columnCount(); ++i)
        if (grid->model()->headerData(i, Qt::Horizontal).toString() == baslik)
            return i;
    return -1;
}

} // namespace

TEST_F(DbsVarlikEkrani, UpdateFromTheServiceThenListAKindAndPrint)
{
    auto *e = komut<TDefterBeyan_SistemVarliklari_Guncelle>("actIsletme_DefterBeyanSistemVarliklariniGuncelle");
    ASSERT_NE(e, nullptr) << "the command opens the screen";
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"SİSTEM VARLIKLARINI GÜNCELLE"_s);
    EXPECT_EQ(e->aVarlikTuru->itemText(0), u"Tümü"_s);
    EXPECT_FALSE(e->grListe->isColumnHidden(sutun(e->grListe, u"Sistem Varlığı"_s)));

    // Two kinds are supplied, ozel_kod with two codes and birim with one, so the update must
    // report and store 2 + 1 = 3.
    Dbs.Varliklar[u"ozel_kod"_s] = TDbsTestSunucusu::Json(liste(ordered_json::array(
        {ordered_json{{"kod", "OK1"}, {"ad", "Birinci özel"}}, ordered_json{{"kod", "OK2"}, {"ad", "İkinci"}}})));
    Dbs.Varliklar[u"birim"_s] =
        TDbsTestSunucusu::Json(liste(ordered_json::array({ordered_json{{"kod", "C62"}, {"ad", "Adet"}}})));
    e->actDBS_Guncelle->trigger();
    EXPECT_TRUE(mesajlar().contains(u"3 sistem varlığı güncellendi."_s)) << mesajlar().toStdString();
    // The count has no filter on kind, so it also shows that no other rows stand beside the three.
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_DBS_KODLAR"_s), 3);
    EXPECT_FALSE(Dbs.Istekler("api/sistemvarliklari/search/ozel_kod").isEmpty());

    // The kind is picked by its displayed name, not by the key ozel_kod used in the request. The
    // columns are checked before Hazırla runs, so the choice alone must change them.
    e->aVarlikTuru->setCurrentIndex(e->aVarlikTuru->findText(u"Özel Kod"_s));
    EXPECT_TRUE(e->grListe->isColumnHidden(sutun(e->grListe, u"Sistem Varlığı"_s)));
    EXPECT_TRUE(e->grListe->isColumnHidden(sutun(e->grListe, u"Oran"_s)));
    EXPECT_FALSE(e->grListe->isColumnHidden(sutun(e->grListe, u"Kod"_s)));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->grListe->model()->rowCount(), 2);
    const int kod = sutun(e->grListe, u"Kod"_s);
    EXPECT_EQ(e->grListe->model()->index(0, kod).data().toString(), u"OK1"_s);
    EXPECT_EQ(e->grListe->model()->index(1, sutun(e->grListe, u"Açıklama"_s)).data().toString(), u"İkinci"_s);

    // Index 0 is Tümü, as checked at the start. Listing again must bring the codes of both kinds,
    // 2 + 1 = 3 rows, and show the Oran column that was hidden for Özel Kod.
    e->aVarlikTuru->setCurrentIndex(0);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->grListe->model()->rowCount(), 3);
    EXPECT_FALSE(e->grListe->isColumnHidden(sutun(e->grListe, u"Oran"_s)));

    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    // The pointer is tested before the pages are read, and a fatal assertion is used because the
    // loop below dereferences the report.
    ASSERT_TRUE(rapor && !rapor->Hazir().Sayfalar.empty()) << mesajlar().toStdString();
    // Collects the text of the objects on all pages. C62 belongs to birim, so finding it shows
    // that the print follows the full list and not the earlier Özel Kod choice.
    QStringList basilan;
    for (const auto &sayfa : rapor->Hazir().Sayfalar)
        for (const auto &n : sayfa.Nesneler)
            basilan << n.Metin;
    EXPECT_TRUE(basilan.join(u' ').contains(u"C62"_s)) << basilan.join(u" | "_s).toStdString();
    e->close();
}

// A session the service refuses changes nothing and shows the service's message.
TEST_F(DbsVarlikEkrani, RefusedSessionLeavesTheTableAndShowsTheMessage)
{
    auto *e = komut<TDefterBeyan_SistemVarliklari_Guncelle>("actIsletme_DefterBeyanSistemVarliklariniGuncelle");
    ASSERT_NE(e, nullptr);
    // The count is taken beforehand and compared, not fixed at a number, because the rows present
    // depend on which tests ran earlier.
    const int once = sayi(u"SELECT COUNT(*) FROM PEL_ISL_DBS_KODLAR"_s);
    Dbs.SmmmHataKodu = u"10200105"_s;
    e->actDBS_Guncelle->trigger();
    // The exact match means that the session error is the sole message, with no report of updated
    // codes beside it.
    EXPECT_EQ(program->mesajlar, QStringList{u"SMMM Oturumu: Hata 10200105"_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_DBS_KODLAR"_s), once);
    e->close();
}

// The list prints through its design from the listed codes: more than one page, each with the firm, the working
// year and its number.
TEST_F(DbsVarlikEkrani, TheListPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    // Clears codes left by earlier tests, so that the row count checked below is exactly the 70
    // inserted here.
    calistir(u"DELETE FROM PEL_ISL_DBS_KODLAR"_s);
    // The number is padded to three digits and replaces both %1 markers: n = 7 gives K007 and
    // Birim 007. The padding keeps text order equal to number order, with K070 last.
    for (int n = 1; n <= 70; ++n)
        calistir(u"INSERT INTO PEL_ISL_DBS_KODLAR (FIRMA_KODU, VARLIK_TURU, VARLIK_TURU_ACIKLAMA, KOD, ACIKLAMA) "
                 u"VALUES ('', 'birim', 'Birim', 'K%1', 'Birim %1')"_s.arg(n, 3, 10, QChar(u'0')));
    auto *e = komut<TDefterBeyan_SistemVarliklari_Guncelle>("actIsletme_DefterBeyanSistemVarliklariniGuncelle");
    ASSERT_NE(e, nullptr);
    // Tümü is chosen explicitly because the printed heading is expected to name it.
    e->aVarlikTuru->setCurrentIndex(0);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->grListe->model()->rowCount(), 70);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"DBS_Sistem_Var.prx"_s)) << r->FileName().toStdString();
    EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
    // The firm was saved as Defter Beyan Ticaret and is expected in Turkish capitals, where i
    // becomes İ. Working year 2024 appears as its first and last day. K070 and Birim 070 come from
    // the last inserted row, so a print cut short would be noticed.
    HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), u"DEFTER BEYAN TİCARET"_s, u"01.01.2024 - 31.12.2024"_s,
                                    {u"K070"_s, u"Birim 070"_s, u"Varlık Türü : Tümü"_s});
    e->close();
}
