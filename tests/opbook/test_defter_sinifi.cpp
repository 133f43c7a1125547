// The check of the book class to be certified in the program as main() starts it: opened through its command,
// its thresholds typed into its table and stored, the firms of the year listed with their class.
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/IsletmeHesapPlani.h"
#include "opbook/DefterSinifi.h"
#include "opbook/ekran/DefterSinifiEkrani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QFile>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

class DefterSinifiEkrani : public TFirmaEkraniTesti
{
protected:
    // Spans the whole suite: made before the firm is stored and deleted after the base class has
    // torn the program down.
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        if (!FirmayiKaydet(u"H1"_s, 2024, u"Hizmet Ltd"_s, dIsletme))
            return;
        // At least one element has to name std::pair, because the type of the list is deduced from
        // it; the bare braces after it are then converted to the same pair type.
        for (const auto &[kod, grup] : {std::pair{"2", ihgGELIRGRUBU}, {"2 01", ihgGelir}})
            calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'H1', '%1', 'HESAP', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(int(grup)));
        const TFis fisler[] = {{eftGelir, QDate(2024, 5, 1), {{"2 01", 150000, 0, 0, 0, 0, "M"}}}};
        IsletmeFisleriniYaz(u"H1"_s, 2024, fisler);
    }

    // The thresholds file is removed first, while ev still exists, and the base teardown runs
    // before ev is deleted.
    static void TearDownTestSuite()
    {
        QFile::remove(KullaniciGecisHadleriDosyasi());
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
    }

    void SetUp() override { FirmaylaBasla(u"H1"_s, 2024); }

    // setItem() hands the new item to the table, which deletes the one it replaces, so a cell can
    // be typed into repeatedly.
    static void yaz(QTableWidget *g, int r, int c, const QString &metin)
    {
        g->setItem(r, c, new QTableWidgetItem(metin));
    }
};

} // namespace

TEST_F(DefterSinifiEkrani, TheTypedThresholdsAreKeptAndTheFirmsOfTheYearGetTheirClass)
{
    // The first stage needs a year without thresholds, so a file left from before must not be
    // found.
    QFile::remove(KullaniciGecisHadleriDosyasi());
    auto *e = komut<TBuro_DefterTasdik_GecisHadleri>("actBuro_DefterTasdik_GecisHadleri");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->spYil->value(), 2024);

    // no thresholds for the year yet: said so, nothing listed
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"2024 yılı için bilanço esasına geçiş hadleri tanımlanmamış."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(e->mdListe->rowCount(), 0);

    // Yeni opens a row for the year; an amount left empty is refused and nothing is written
    e->VelnaForm1->Islemler()->Yeni->Baslat();
    ASSERT_EQ(e->grHadler->rowCount(), 1);
    EXPECT_EQ(e->grHadler->item(0, TBuro_DefterTasdik_GecisHadleri::hYil)->text(), u"2024"_s);
    // The amounts are typed in three forms: with groups and decimals, with bare digits, and with
    // groups alone. "100.000" must be read as a hundred thousand, not as a hundred with three
    // decimals.
    yaz(e->grHadler, 0, TBuro_DefterTasdik_GecisHadleri::hAlis, u"190.000,00"_s);
    yaz(e->grHadler, 0, TBuro_DefterTasdik_GecisHadleri::hSatis, u"260000"_s);
    yaz(e->grHadler, 0, TBuro_DefterTasdik_GecisHadleri::hHasilat, u"100.000"_s);
    // Cleared so that the check below sees the messages of this save and not the one from the
    // preparing above.
    program->mesajlar.clear();
    e->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_TRUE(mesajlar().contains(u"haddi sıfırdan büyük bir tutar olmalıdır."_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFile::exists(KullaniciGecisHadleriDosyasi()));

    // With the fourth amount filled in, the same row passes; the three typed before the refusal
    // are still in the table and are not typed again.
    yaz(e->grHadler, 0, TBuro_DefterTasdik_GecisHadleri::hKarma, u"190000"_s);
    program->mesajlar.clear();
    e->VelnaForm1->Islemler()->Kayit->Baslat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    QList<TGecisHaddi> hadler;
    // Read back through the reader of the thresholds file, so the comparison covers what was
    // stored and not what the table shows.
    ASSERT_TRUE(GecisHadleriniOku(hadler, nullptr));
    ASSERT_EQ(hadler.size(), 1);
    EXPECT_EQ(hadler[0], (TGecisHaddi{2024, tl(190000), tl(260000), tl(100000), tl(190000)}));

    // the fees of 150.000 pass the income limit of 100.000
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    // The firm's single voucher is an income of 150.000 on "2 01", so its total exceeds the typed
    // limit of 100.000 and the class names the income as the reason.
    ASSERT_EQ(e->mdListe->rowCount(), 1) << mesajlar().toStdString();
    using S = TBuro_DefterTasdik_GecisHadleri;
    EXPECT_EQ(e->mdListe->item(0, S::sFirmaKodu)->text(), u"H1"_s);
    EXPECT_EQ(e->mdListe->item(0, S::sUnvan)->text(), u"Hizmet Ltd"_s);
    EXPECT_EQ(e->mdListe->item(0, S::sHasilat)->text(), u"150.000,00"_s);
    EXPECT_EQ(e->mdListe->item(0, S::sSinif)->text(), u"Bilanço Esası (İş Hasılatı)"_s);

    // the list goes to the print preview
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    EXPECT_TRUE(m().UygulamaMenusuAcik()) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The preview leaves the application menu open; it is closed here so that it does not stay
    // over the main window after the test.
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
}
