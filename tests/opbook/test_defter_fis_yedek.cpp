// The voucher backup screens in the program as main() starts it: "Fişleri Yedekle" writes the ticked vouchers of
// the working firm's book to a file, "Fişleri Geri Yükle" reads it and writes them into another firm's year after
// its question.
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "ledger/FisYedekEkrani.h"
#include "ledger/IsletmeHesapPlani.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QStandardItemModel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

class FisYedekEkranlari : public TFirmaEkraniTesti
{
protected:
    static inline TOzelEv *ev = nullptr;

    static void SetUpTestSuite()
    {
        ev = new TOzelEv;
        if (!FirmayiKaydet(u"Y1"_s, 2024, u"Kaynak"_s, dIsletme))
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'Y2', "
                 "'Hedef', 1)"_s);
        for (const char *firma : {"Y1", "Y2"})
            for (const auto &[kod, grup] : {std::pair{"1", ihgGIDERGRUBU}, {"1 01", ihgGider}, {"2", ihgGELIRGRUBU},
                                            {"2 01", ihgGelir}})
                calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                         "VALUES (2024, '%1', '%2', 'HESAP', %3)"_s.arg(QString::fromLatin1(firma),
                                                                        QString::fromLatin1(kod))
                             .arg(int(grup)));
        const TFis fisler[] = {{eftGider, QDate(2024, 1, 10), {{"1 01", 500, 100, 0, 0, 0, "K-1"}}},
                               {eftGelir, QDate(2024, 2, 10), {{"2 01", 2000, 400, 0, 0, 0, "M-1"}}},
                               {eftGider, QDate(2024, 3, 10), {{"1 01", 700, 140, 0, 0, 0, "K-2"}}}};
        IsletmeFisleriniYaz(u"Y1"_s, 2024, fisler);
    }

    static void TearDownTestSuite()
    {
        TGirisliProgramTesti::TearDownTestSuite();
        delete ev;
    }

    void SetUp() override { FirmaylaBasla(u"Y1"_s, 2024); }
};

} // namespace

TEST_F(FisYedekEkranlari, TheTickedVouchersAreBackedUpAndRestoredIntoAnotherFirm)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath(u"Y1.FIY"_s);

    auto *y = komut<TFisleriYedekle>("actFisleriYedekle");
    ASSERT_NE(y, nullptr) << mesajlar().toStdString();
    y->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(y->mdFisler->rowCount(), 3) << mesajlar().toStdString();
    EXPECT_EQ(y->mdFisler->item(1, 4)->text(), u"2.400,00"_s);
    y->DosyaAta(dosya);
    y->SatirSec(1, false);
    y->actCalistir->trigger();
    EXPECT_TRUE(mesajlar().contains(u"2 fiş"_s)) << mesajlar().toStdString();

    // to firm Y2: asked first; a "no" writes nothing
    m().FirmaSec(u"Y2"_s, 2024);
    auto *g = komut<TFisleriGeriYukle>("actFisleriGeriYukle");
    ASSERT_NE(g, nullptr);
    g->DosyaAta(dosya);
    g->VelnaForm1->Islemler()->Hazirla->Baslat();
    ASSERT_EQ(g->mdFisler->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_TRUE(g->Bilgi().contains(u"Y1 firmasının 2024 yılına ait 2 fiş"_s)) << g->Bilgi().toStdString();
    const auto yazilan = [] {
        return satirlar(u"SELECT F.FIS_TURU, F.TUTAR, F.KDV FROM PEL_ISL_FIS F WHERE F.FIRMA_KODU='Y2' ORDER BY "
                        "F.TARIH"_s);
    };
    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgHayir : dgTamam; };
    g->actCalistir->trigger();
    EXPECT_TRUE(yazilan().isEmpty());

    program->MesajCevabi = [](const QString &m) { return m.contains(u"Onaylıyor musunuz"_s) ? dgEvet : dgTamam; };
    program->mesajlar.clear();
    g->actCalistir->trigger();
    EXPECT_TRUE(mesajlar().contains(u"2 fiş geri yüklendi."_s)) << mesajlar().toStdString();
    const auto s = yazilan();
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0][0].toInt(), 0);
    EXPECT_EQ(s[0][1].value<Currency>(), Currency::Tamsayi(500));
    EXPECT_EQ(s[1][1].value<Currency>(), Currency::Tamsayi(700));
    EXPECT_EQ(s[1][2].value<Currency>(), Currency::Tamsayi(140));
    m().FirmaSec(u"Y1"_s, 2024);
}
