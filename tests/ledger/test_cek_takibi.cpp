// The cheque tracking screens in the program as main() starts it: opened through their ribbon commands over a firm
// year of cheques and notes, listed with Hazırla by their filters, the focused one's movements below, printed with
// Yazdır. What the rows hold is tested on the engine (test_motor_cek.cpp).
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/ribbon/Backstage.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "ledger/ekran/CekTakibi.h"
#include "shell/Merkez.h"
#include "tests/ledger/CekYili.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class CekTakibiEkrani : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"C1"_s, 2024, u"Çek Ticaret"_s, dMuhasebe))
            cek_yili::CekYiliniYaz([](const QString &sql) { calistir(sql); });
    }

    void SetUp() override { FirmaylaBasla(u"C1"_s, 2024); }

    static QStringList numaralar(const TCekTakipEkrani *e)
    {
        QStringList l;
        for (int r = 0; r < e->mdCekler->rowCount(); ++r)
            l << e->mdCekler->Metin(r, TCekTakipEkrani::sCekNo);
        return l;
    }
};

// The cheque command opens the cheques only, every due date at first; the filters and Hazırla list them, and the
// focused cheque's movements stand below.
TEST_F(CekTakibiEkrani, TheChequeCommandListsTheChequesByDueDate)
{
    auto *e = komut<TMuhasebe_CekTakibi>("actMuhasebe_CekTakibi");
    ASSERT_NE(e, nullptr) << "the command opens the cheque tracking";
    EXPECT_EQ(e->gvCekler->model(), e->mdCekler);
    EXPECT_EQ(e->gvHareketler->model(), e->mdHareketler);
    EXPECT_FALSE(e->cbEvrak->isVisibleTo(e));
    EXPECT_EQ(e->aVade->Donem(), tadTumKayitlar);
    EXPECT_EQ(e->mdCekler->headerData(TCekTakipEkrani::sCekNo, Qt::Horizontal).toString(), u"Çek No"_s);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(numaralar(e), (QStringList{u"1002"_s, u"1001"_s, u"5002"_s, u"1001"_s, u"1003"_s}))
        << mesajlar().toStdString();
    // the first one focused: its collection through the bank below
    ASSERT_EQ(e->mdHareketler->rowCount(), 2);
    EXPECT_EQ(e->mdHareketler->Metin(1, TCekHareketModeli::sHareket), u"A.Ç. Banka Tahsil"_s);
    e->gvCekler->setCurrentIndex(e->mdCekler->index(3, TCekTakipEkrani::sCekNo));
    ASSERT_EQ(e->mdHareketler->rowCount(), 1);
    EXPECT_EQ(e->mdHareketler->Metin(0, TCekHareketModeli::sHareket), u"Verilen Çek"_s);

    e->cbYon->setCurrentIndex(1);
    e->cbDurum->setCurrentIndex(1);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(numaralar(e), QStringList{u"1003"_s});
    EXPECT_EQ(e->mdCekler->Metin(0, TCekTakipEkrani::sDurum), u"Portföyde"_s);

    // a reversed due range is refused and the list stays
    program->mesajlar.clear();
    aralik(e->aVade, QDate(2024, 5, 1), QDate(2024, 4, 1));
    EXPECT_FALSE(e->Listele());
    EXPECT_TRUE(mesajlar().contains(u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(numaralar(e), QStringList{u"1003"_s});
}

// The cheque-and-note command lists the notes too, its kind filter narrows to either; Yazdır sends the listed rows
// to the print preview under the due range asked for.
TEST_F(CekTakibiEkrani, TheChequeAndNoteCommandListsTheNotesTooAndPrints)
{
    auto *e = komut<TMuhasebe_CekveSenetTakibi>("actMuhasebe_CekveSenetTakibi");
    ASSERT_NE(e, nullptr) << "the command opens the cheque and note tracking";
    EXPECT_TRUE(e->cbEvrak->isVisibleTo(e));
    EXPECT_EQ(e->mdCekler->headerData(TCekTakipEkrani::sCekNo, Qt::Horizontal).toString(), u"Çek/Senet No"_s);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(numaralar(e), (QStringList{u"1002"_s, u"1001"_s, u"5002"_s, u"1001"_s, u"8001"_s, u"7001"_s, u"1003"_s}))
        << mesajlar().toStdString();
    e->cbEvrak->setCurrentIndex(2);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(numaralar(e), (QStringList{u"8001"_s, u"7001"_s}));
    EXPECT_EQ(e->mdHareketler->Metin(0, TCekHareketModeli::sHareket), u"Verilen Senet"_s);

    e->cbEvrak->setCurrentIndex(0);
    aralik(e->aVade, QDate(2024, 3, 1), QDate(2024, 4, 30));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(numaralar(e), (QStringList{u"1001"_s, u"5002"_s, u"1001"_s}));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_NE(rapor, nullptr);
    EXPECT_EQ(rapor->DegiskenDegeri(u"RaporTarihi"_s).toString(), u"'Vade: 01.03.2024 - 30.04.2024'"_s);
    QTemporaryDir klasor;
    const QString metin = RaporPdfMetni(rapor->Hazir(), klasor.filePath(u"cekler.pdf"_s), u"-raw"_s).simplified();
    for (const QString &satir : {u"Çek ve Senet Takibi"_s, u"31.03.2024 Alınan Çek 1001 Ciro Edildi"_s,
                                 u"31.03.2024 Verilen Çek 5002 Ödendi"_s, u"30.04.2024 Verilen Çek 1001 Ödenecek"_s})
        EXPECT_TRUE(metin.contains(satir)) << satir.toStdString() << "\n" << metin.toStdString();
    if (m().UygulamaMenusuAcik())
        m().UygulamaMenusu->Kapat();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

} // namespace
