// The operating book's profit analysis and batch summary in the program as main() starts it: opened through their
// commands over the fixture year of I1 (and a second firm I2), prepared with Hazırla, printed with Yazdır under the
// firm and the period, the printed pages written as .xlsx. What the rows hold is tested on the engines
// (test_motor_analiz.cpp).
#include "components/rapor/RaporModeli.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Servisler.h"
#include "database/Firma.h"
#include "firms/aktarim/TabloAktarim.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarihAraligi.h"
#include "opbook/ekran/IslHesapOzetiTopluEkrani.h"
#include "opbook/ekran/IslKarZararAnalizi.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/opbook/IsletmeYili.h"

#include <QAction>
#include <QComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace isletme_yili;

// I2 keeps the book too: 3,000 of fees, 1,200 of rent; M9 keeps the ledger and is no operating-book firm.
const TFis kIkinciFirmaFisleri[] = {
    {eftGelir, QDate(2024, 3, 5), {{"2 01", 3000, 600, 0, 0, 0, "M-9"}}},
    {eftGider, QDate(2024, 4, 5), {{"1 01", 1200, 240, 0, 0, 0, "K-9"}}},
};

class IsletmeAnalizEkranlari : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"I1"_s, 2024, u"İşletme Ticaret"_s, dIsletme))
            return;
        IsletmeYiliniYaz([](const QString &sql) { calistir(sql); });
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                 "VALUES (2024, 'I2', 'Başka İşletme', 0, 1)"_s);
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) "
                 "VALUES (2024, 'M9', 'Bilanço Şirketi', 1, 0)"_s);
        for (const auto &[kod, grup] :
             {std::pair{"1", ihgGIDERGRUBU}, {"1 01", ihgGider}, {"2", ihgGELIRGRUBU}, {"2 01", ihgGelir}})
            calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                     "VALUES (2024, 'I2', '%1', 'HESAP %1', %2)"_s.arg(QString::fromLatin1(kod))
                         .arg(int(grup)));
        IsletmeFisleriniYaz(u"I2"_s, 2024, kIkinciFirmaFisleri);
    }

    void SetUp() override { FirmaylaBasla(u"I1"_s, 2024); }

    void TearDown() override
    {
        if (Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat)
            Rapor::OnizlemeServisleri().OnizlemeSekmesiniKapat();
        if (Rapor::TfrxcxReport *r = Rapor::AktifRaporAl())
            r->Clear();
        TFirmaEkraniTesti::TearDown();
    }

    // Yazdır on the screen: the printed texts; the pages written as .xlsx through the preview's export.
    static QStringList yazdirVeAktar(TVelnaForm *form, const QString &dosya)
    {
        form->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
        if (!rapor || rapor->Hazir().Sayfalar.empty()) {
            ADD_FAILURE() << "nothing printed " << mesajlar().toStdString();
            return {};
        }
        QStringList basilan;
        for (const auto &sayfa : rapor->Hazir().Sayfalar)
            for (const auto &n : sayfa.Nesneler)
                basilan << n.Metin;
        QString hata;
        EXPECT_TRUE(Rapor::DosyayaAktar(rapor->Hazir(), dosya, {}, false, &hata)) << hata.toStdString();
        // the workbook read back as the import reads one: every printed text stands in its cells
        QStringList hucreler;
        EXPECT_TRUE(TabloDosyasiOku(
            dosya,
            [&hucreler](int, QList<QVariant> &satir) {
                for (const QVariant &h : satir)
                    hucreler << h.toString();
                return true;
            },
            hata))
            << hata.toStdString();
        const QString tablo = hucreler.join(u' ');
        for (const QString &m : basilan) {
            if (!m.trimmed().isEmpty()) {
                EXPECT_TRUE(tablo.contains(m.trimmed())) << m.toStdString();
            }
        }
        return basilan;
    }
};

// The command opens the analysis on the working year; Hazırla lists the months and their total, the commercial
// kind counts the rejected expense; Yazdır prints the list under the firm and the period and the pages export to
// .xlsx; a reversed period is refused and the rows stay.
TEST_F(IsletmeAnalizEkranlari, TheProfitAnalysisListsTheMonthsPrintsAndExports)
{
    auto *e = komut<TIsletme_KarZararAnalizi>("actIsletme_KarZararAnalizi");
    ASSERT_NE(e, nullptr) << "the command opens the profit analysis";
    EXPECT_EQ(e->grListe->model(), e->mdListe);
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Kâr Zarar Analizi"_s);
    EXPECT_EQ(e->aTarihAraligi->Donem(), tadCalisilanYil);

    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 13) << mesajlar().toStdString();
    EXPECT_EQ(e->mdListe->Metin(1, TIsletme_KarZararAnalizi::sDonem), u"ŞUBAT"_s);
    EXPECT_EQ(e->mdListe->Metin(1, TIsletme_KarZararAnalizi::sKarZarar), u"2.250,00"_s);
    EXPECT_EQ(e->mdListe->Metin(12, TIsletme_KarZararAnalizi::sDonem), u"TOPLAM"_s);
    EXPECT_EQ(e->mdListe->Metin(12, TIsletme_KarZararAnalizi::sKarZarar), u"1.435,00"_s);
    e->cbTip->setCurrentIndex(int(hotTicari));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_KarZararAnalizi::sGiderler), u"550,00"_s);
    EXPECT_EQ(e->mdListe->Metin(12, TIsletme_KarZararAnalizi::sKarZarar), u"1.385,00"_s);

    aralik(e->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 3, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 4);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    QTemporaryDir klasor;
    const QStringList basilan = yazdirVeAktar(e->VelnaForm1, klasor.filePath(u"karzarar.xlsx"_s));
    const QString metin = basilan.join(u" | "_s);
    for (const QString &beklenen : {u"Kâr Zarar Analizi"_s, u"İŞLETME TİCARET"_s, u"01.01.2024 - 31.03.2024"_s,
                                    u"MART"_s, u"TOPLAM"_s, u"1.580,00"_s})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();

    program->mesajlar.clear();
    aralik(e->aTarihAraligi, QDate(2024, 5, 1), QDate(2024, 4, 1));
    EXPECT_FALSE(e->Liste());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), 4);
}

// The command lists the operating-book firms of the year unchecked; Hazırla without a check is refused, with two
// checked it gives a row each in the list's order; Yazdır prints them and the pages export to .xlsx.
TEST_F(IsletmeAnalizEkranlari, TheBatchSummaryListsTheCheckedFirmsPrintsAndExports)
{
    auto *e = komut<TIsletme_HesapOzetiToplu>("actIsletme_HesapOzetiToplu");
    ASSERT_NE(e, nullptr) << "the command opens the batch summary";
    EXPECT_EQ(e->grListe->model(), e->mdListe);
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"Toplu Hesap Özeti"_s);
    QStringList firmalar;
    for (int i = 0; i < e->lvFirmalar->topLevelItemCount(); ++i) {
        firmalar << e->lvFirmalar->topLevelItem(i)->text(0);
        EXPECT_EQ(e->lvFirmalar->topLevelItem(i)->checkState(0), Qt::Unchecked);
    }
    // by list name; the ledger firm is not among them
    EXPECT_EQ(firmalar, (QStringList{u"I2"_s, u"I1"_s}));

    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Hesap özeti alınacak firmaları işaretleyiniz."_s});
    EXPECT_EQ(e->mdListe->rowCount(), 0);
    program->mesajlar.clear();

    e->TumunuSec(true);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 2) << mesajlar().toStdString();
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_HesapOzetiToplu::sFirmaAdi), u"Başka İşletme"_s);
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_HesapOzetiToplu::sKar), u"1.800,00"_s);
    EXPECT_EQ(e->mdListe->Metin(1, TIsletme_HesapOzetiToplu::sKar), u"1.435,00"_s);
    EXPECT_EQ(e->mdListe->Metin(1, TIsletme_HesapOzetiToplu::sDonemSonuStok), u"800,00"_s);

    // one firm unchecked: its row goes
    e->lvFirmalar->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    ASSERT_EQ(e->mdListe->rowCount(), 1);
    EXPECT_EQ(e->mdListe->Metin(0, TIsletme_HesapOzetiToplu::sFirmaKodu), u"I1"_s);
    e->lvFirmalar->topLevelItem(0)->setCheckState(0, Qt::Checked);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    QTemporaryDir klasor;
    const QStringList basilan = yazdirVeAktar(e->VelnaForm1, klasor.filePath(u"toplu.xlsx"_s));
    const QString metin = basilan.join(u" | "_s);
    for (const QString &beklenen : {u"Toplu Hesap Özeti"_s, u"01.01.2024 - 31.12.2024"_s, u"Başka İşletme"_s,
                                    u"İşletme Ticaret"_s, u"1.800,00"_s, u"1.435,00"_s})
        EXPECT_TRUE(metin.contains(beklenen)) << beklenen.toStdString() << "\n" << metin.toStdString();
}

} // namespace
