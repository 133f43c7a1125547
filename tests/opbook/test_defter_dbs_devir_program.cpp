// The fixed-asset carry-over in the program: the command opens the screen, a send before Hazırla is refused,
// Hazırla lists the held assets, İnternete Gönder sends them to the stand-in and shows the service's error, and a
// firm change empties the list.
#include "authority/DefterBeyan.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "opbook/ekran/DefterBeyanDevirFisiEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/support/DbsTestSunucusu.h"

#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

class DbsDevirEkrani : public TFirmaEkraniTesti
{
protected:
    // The rows are shared by both tests and not restored between them, so a test that changed an
    // asset would affect the one that runs after it.
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"D7"_s, 2024, u"Devir Ticaret"_s, dIsletme))
            return;
        // D8 gets just a firm list row and no assets here; the firm-change test needs it as a
        // second firm to switch to.
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'D8', "
                 "'Başka Firma', 1)"_s);
        // The values follow the column order of the INSERT below. A1 and A2 differ in
        // KIST_DONEM_UYGULAMASI (0 and 1), which the list shows as Normal and Kıst. SATIS_TURU is
        // 0 for A1, NULL for A2 and 1 for A3, so both unsold forms are covered and A3 must drop
        // out.
        const char *varliklar[] = {
            "'A1', 'Bilgisayar', '2022-05-17', 0, 2, 'C62', 1000, 'FTR 12', 0",
            "'A2', 'Masa', '2023-02-01', 1, 1, 'C62', 500, 'B 0', NULL",
            "'A3', 'Satılan araç', '2020-01-01', 0, 1, 'C62', 10, '', 1",
        };
        for (const char *v : varliklar)
            calistir(
                u"INSERT INTO PEL_SABIT_KIYMET (FIRMA_KODU, DEMIRBAS_KODU, DEMIRBAS_ADI_CINSI, ALIS_TARIHI, "
                "KIST_DONEM_UYGULAMASI, MIKTAR, BIRIM, ALIS_TUTARI_NET, BELGE_NO, SATIS_TURU) VALUES ('D7', %1)"_s.arg(
                    QString::fromUtf8(v)));
    }
    void SetUp() override
    {
        FirmaylaBasla(u"D7"_s, 2024);
        // A fatal assertion inside a called function returns from that function alone, so the
        // failure has to be checked here before going on.
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Dbs.Baslat());
        ASSERT_TRUE(fGunluk.isValid());
        DBSGunlukKlasoruAta(fGunluk.path());
        calistir(Dbs.AdresAyariSql());
    }
    void TearDown() override
    {
        // The folder setting is cleared while fGunluk still exists; the temporary directory is
        // deleted with the fixture object, and the setting would otherwise keep pointing at a
        // removed path.
        DBSGunlukKlasoruAta(QString());
        TFirmaEkraniTesti::TearDown();
    }

    static void gonder() { m().AksiyonTetiklendi(aksiyon("actIslemler_InterneteGonder")); }
    static void hazirla() { m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla")); }

    // Finds the column by its exact header text, so the tests don't depend on column order. A
    // missing header is recorded as a failure, because the empty text returned could otherwise
    // pass for an empty cell.
    static QString hucre(QTableView *grid, int satir, const QString &baslik)
    {
        for (int i = 0; i < grid->model()->columnCount(); ++i)
            if (grid->model()->headerData(i, Qt::Horizontal).toString() == baslik)
                return grid->model()->index(satir, i).data().toString();
        ADD_FAILURE() << "no column " << baslik.toStdString();
        return QString();
    }

    TDbsTestSunucusu Dbs;
    QTemporaryDir fGunluk;
};

const QString kHazirlaUyarisi = u"Lütfen internete gönderme işleminden önce \"Hazırla\" komutunu kullanınız."_s;

} // namespace

TEST_F(DbsDevirEkrani, PrepareThenSendAndShowTheServiceError)
{
    auto *e = komut<TDBS_SabitKiymet_DevirFisi>("actIsletme_DefterBeyan_SabitKiymet_DevirFisi");
    ASSERT_NE(e, nullptr) << "the command opens the screen";
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"SABİT KIYMET DEVİR FİŞİ"_s);

    gonder();
    // The messages were not cleared after the screen opened, so the exact match also shows that
    // opening it added none.
    EXPECT_EQ(program->mesajlar, QStringList{kHazirlaUyarisi});
    EXPECT_EQ(MesajFormu()->windowTitle(), u"DİKKAT !"_s);
    EXPECT_TRUE(Dbs.Sunucu.Istekler.isEmpty()) << "nothing reaches the service";

    hazirla();
    ASSERT_EQ(e->grListe->model()->rowCount(), 2) << "the sold asset is not listed";
    EXPECT_EQ(hucre(e->grListe, 0, u"KOD"_s), u"A1"_s);
    EXPECT_EQ(hucre(e->grListe, 0, u"AMORTİSMAN YÖNTEMİ"_s), u"Normal"_s);
    EXPECT_EQ(hucre(e->grListe, 1, u"AMORTİSMAN YÖNTEMİ"_s), u"Kıst"_s);
    EXPECT_EQ(hucre(e->grListe, 0, u"DÖNEM"_s), u"3 AYLIK"_s);

    program->mesajlar.clear();
    Dbs.DevirFisleri = ordered_json::array({ordered_json{{"id", "DBS-1"}, {"kod", "A1"}}});
    gonder();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    const QList<TTestIstegi> g = Dbs.Istekler("api/sabitkiymet/devirfisiupdate");
    ASSERT_EQ(g.size(), 1);
    // With exceptions turned off, a malformed body parses to a discarded value, which fails the
    // is_object assertion instead of throwing out of the test.
    const ordered_json j = ordered_json::parse(g.first().Govde.toStdString(), nullptr, false);
    ASSERT_TRUE(j.is_object() && j.contains("kayitlar"));
    ASSERT_EQ(j.at("kayitlar").size(), 2u);
    // The records go in list order. A1, matched by its code, carries the service's id and is
    // marked as updated; A2 has no id. A2's document number 'B 0' goes out with an empty
    // belgeSiraNo.
    EXPECT_EQ(j.at("kayitlar")[0].at("id"), "DBS-1");
    EXPECT_EQ(j.at("kayitlar")[0].at("updated"), true);
    EXPECT_FALSE(j.at("kayitlar")[1].contains("id"));
    EXPECT_EQ(j.at("kayitlar")[1].at("belgeSiraNo"), "");
    EXPECT_EQ(hucre(e->grListe, 0, u"DBS ID"_s), u"DBS-1"_s);
    EXPECT_TRUE(QFile::exists(fGunluk.filePath(u"defterbeyan.log"_s)));

    // The error is set after a successful send, so the list is already prepared and the refusal
    // comes from the service. The messages are still empty from the check above, so this one must
    // stand alone.
    Dbs.DevirGuncellemeHataKodu = u"40100001"_s;
    gonder();
    EXPECT_EQ(program->mesajlar, QStringList{u"Hata 40100001"_s});
    EXPECT_EQ(MesajFormu()->windowTitle(), u"GELİR İDARESİ HATA MESAJI"_s);
    e->close();
}

// Another firm's list is never sent: the change empties the list and asks for Hazırla again.
TEST_F(DbsDevirEkrani, FirmChangeEmptiesTheList)
{
    auto *e = komut<TDBS_SabitKiymet_DevirFisi>("actIsletme_DefterBeyan_SabitKiymet_DevirFisi");
    ASSERT_NE(e, nullptr);
    hazirla();
    ASSERT_EQ(e->grListe->model()->rowCount(), 2);
    m().FirmaSec(u"D8"_s, 2024);
    // Confirms that the switch really happened before the empty list is taken as its effect.
    ASSERT_EQ(Firma.GercekKod, u"D8"_s);
    EXPECT_EQ(e->grListe->model()->rowCount(), 0);
    program->mesajlar.clear();
    gonder();
    EXPECT_EQ(program->mesajlar, QStringList{kHazirlaUyarisi});
    // hazirla() ran earlier in this test, so an empty request log shows that neither preparing the
    // list nor the refused send contacts the service.
    EXPECT_TRUE(Dbs.Sunucu.Istekler.isEmpty());
    e->close();
}
