// The fixed-asset commands in the program as main() starts it: each opens its screen, the group command its list,
// a card added from the asset list is posted, and one without its account is refused with nothing written.
#include "assets/ekran/SabitKiymetEkranlari.h"
#include "assets/ekran/SabitKiymetGrupDialoglari.h"
#include "assets/ekran/SabitKiymetKartiDialogu.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxTarih.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "ui_SabitKiymetGrupDialoglari.h"
#include "ui_SabitKiymetKartiDialogu.h"
#include "ui_SabitKiymetlerEkrani.h"

#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

void fixtureKur()
{
    ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                      "MODUL_SABIT_KIYMET) VALUES (2024, 'SK1', 'SK1 Ltd', 1, 1)"_s);
    ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, BURO_ENTEGRE_NO) VALUES (2024, "
                      "'SK1', 'SK1 Ltd.', 0)"_s);
    for (const char *h : {"253", "253 01", "191", "191 01", "100", "100 01"})
        ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) "
                          "VALUES (2024, 'SK1', '%1', 'Hesap %1', %2)"_s.arg(QString::fromLatin1(h))
                              .arg(QByteArray(h).contains(' ') ? 1 : 0));
}

class DemirbasProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            fixtureKur();
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        m().FirmaSec(u"SK1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"SK1"_s);
    }
    template <typename T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    // The card as the user fills it: a 2024 purchase of 1,000.00 + 180.00 paid from the till.
    static void kartiDoldur(TSabYeniSabitKiymet_Sanal &k, const QString &hesap)
    {
        k.ui->edKod->setText(u"DEM-0001"_s);
        k.ui->edHesapKodu->setText(hesap);
        k.ui->edAdi->setText(u"Yazıcı"_s);
        k.ui->edAlisTarihi->setDate(QDate(2024, 4, 2));
        k.ui->edAlisTutari->setTutar(Currency::Tamsayi(1000));
        k.ui->edAlisKDV->setTutar(Currency::Tamsayi(180));
        k.ui->edIndKDV->setText(u"191 01"_s);
        k.ui->edOdemeHesap1->setText(u"100 01"_s);
        k.ui->edOdemeTutar1->setTutar(Currency::Tamsayi(1180));
        k.ui->edAtikKodu->setText(u"1"_s);
        k.ui->edFaydaliOmur->setValue(5);
        k.ui->edOran->setValue(20);
        k.ui->edBAmortisman->setText(u"257 01"_s);
        k.ui->edAmortismanGideri->setText(u"770 01"_s);
    }
};

} // namespace

TEST_F(DemirbasProgram, EachCommandOpensItsScreen)
{
    auto *liste = ac<TSabSabitKiymetler>("actSabitKiymet_SabitKiymetleriDuzenle");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    // the sale columns show while sold or scrapped assets are asked for
    EXPECT_TRUE(liste->ui->grListe->isColumnHidden(10));
    liste->ui->chSatilan->setChecked(true);
    EXPECT_FALSE(liste->ui->grListe->isColumnHidden(10));
    EXPECT_FALSE(liste->ui->grListe->isColumnHidden(11));
    liste->ui->chSatilan->setChecked(false);
    EXPECT_TRUE(liste->ui->grListe->isColumnHidden(11));
    EXPECT_NE(ac<TSabSabitKiymetKodDegistir>("actSabitKiymet_KodDegisikligi"), nullptr);
    EXPECT_NE(ac<TSabDonemAmortismanlariniAyir>("actSabitKiymet_DonemAmortismanlariHesapla"), nullptr);
    EXPECT_NE(ac<TSabDefterlereEntegre>("actSabitKiymet_DefterEntegrasyonu"), nullptr);
    auto *defter = ac<TSabAmortismanDefteri>("actSabitKiymet_AmortismanDefteri");
    ASSERT_NE(defter, nullptr);
    // the book's print names its year and options
    defter->Hazirla();
    defter->Yazdir();
    ASSERT_NE(Rapor::AktifRaporAl(), nullptr);
    QStringList metinler;
    for (const Rapor::THazirSayfa &p : Rapor::AktifRaporAl()->Hazir().Sayfalar)
        for (const Rapor::THazirNesne &n : p.Nesneler)
            metinler << n.Metin;
    EXPECT_TRUE(metinler.join(u'\n').contains(u"Dönem : 2024"_s)) << metinler.join(u'\n').toStdString();
    EXPECT_NE(ac<TSabDonemselAmortismanlar>("actSabitKiymet_DonemselAmortismanRaporu"), nullptr);

    // the group command shows the group list
    bool gosterildi = false;
    program->ModalCevabi = [&](QDialog &d) {
        gosterildi = qobject_cast<TSabSabitKiymetGuruplari_Sanal *>(&d) != nullptr;
        return int(QDialog::Rejected);
    };
    QAction *a = aksiyon("actSabitKiymet_SabitKiymetGrublari");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    m().AksiyonTetiklendi(a);
    EXPECT_TRUE(gosterildi);

    // choosing in the list: only a code without children
    calistir(u"INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI) "
             "VALUES (2024, 'SK1', '253', 'Tesisler')"_s);
    calistir(u"INSERT INTO PEL_SABIT_KIYMET_GRUPLARI (YIL, FIRMA_KODU, SABIT_KIYMET_GRUP_KODU, SABIT_KIYMET_GRUP_ADI) "
             "VALUES (2024, 'SK1', '253 01', 'Makineler')"_s);
    QString secilen;
    program->ModalCevabi = [&](QDialog &d) {
        auto *g = qobject_cast<TSabSabitKiymetGuruplari_Sanal *>(&d);
        if (!g)
            return int(QDialog::Rejected);
        EXPECT_EQ(g->ui->grGruplar->rowCount(), 2);
        g->ui->grGruplar->setCurrentCell(0, 0);
        EXPECT_FALSE(g->Sec());
        g->ui->grGruplar->setCurrentCell(1, 0);
        EXPECT_TRUE(g->Sec());
        secilen = g->GurupKodu;
        return int(QDialog::Accepted);
    };
    program->mesajlar.clear();
    EXPECT_TRUE(SabitKiymetGuruplariFormu()->Execute(true, QString()));
    EXPECT_EQ(secilen, u"253 01"_s);
    EXPECT_EQ(mesajlar(), u"Sadece muavin hesap seviyesinde bir kod seçebilirsiniz"_s);
    program->ModalCevabi = nullptr;
}

TEST_F(DemirbasProgram, ACardIsAddedAndPostedFromTheList)
{
    auto *liste = ac<TSabSabitKiymetler>("actSabitKiymet_SabitKiymetleriDuzenle");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();

    // without "Hesap Kodu": told, nothing written
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TSabYeniSabitKiymet_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        kartiDoldur(*k, QString());
        return k->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    liste->Ekle();
    EXPECT_TRUE(program->mesajlar.contains(u"Lütfen \"Hesap Kodu\" bölümünü doldurunuz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU='SK1'"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='SK1'"_s), 0);

    // the chart lacks 257 01 and 770 01 for the depreciation, which the purchase does not use
    program->mesajlar.clear();
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TSabYeniSabitKiymet_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        kartiDoldur(*k, u"253 01"_s);
        return k->Tamam() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    liste->Ekle();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_SABIT_KIYMET WHERE FIRMA_KODU='SK1' AND DEMIRBAS_KODU='DEM-0001'"_s), 1)
        << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='SK1' AND OZEL_FIS_KODU=17 AND "
                   "SABIT_KIYMET_KODU='DEM-0001'"_s),
              1);
    EXPECT_EQ(liste->mdListe->rowCount(), 1);
    program->ModalCevabi = nullptr;

    // the list prints its rows through its design
    liste->Yazdir();
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    ASSERT_NE(rapor, nullptr);
    QStringList metinler;
    for (const Rapor::THazirSayfa &p : rapor->Hazir().Sayfalar)
        for (const Rapor::THazirNesne &n : p.Nesneler)
            metinler << n.Metin;
    const QString hepsi = metinler.join(u'\n');
    EXPECT_TRUE(hepsi.contains(u"SABİT KIYMETLER LİSTESİ"_s)) << hepsi.toStdString();
    EXPECT_TRUE(hepsi.contains(u"DEM-0001"_s)) << hepsi.toStdString();
    EXPECT_TRUE(hepsi.contains(u"Yazıcı"_s));
}
