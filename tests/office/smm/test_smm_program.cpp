// The accountant's receipt, report and contract screens in the program as main() starts it: each opens from its
// command of the main window; a prepare without a start date is refused with its message and writes nothing; the
// receipts of a month are prepared and posted there, and the contract typed in its pop-up is listed.

#include "beyanlar/muhtasar/MuhtasarOranlari.h"
#include "components/rapor/frxcxReport.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "office/smm/ekran/SMMEkranlari.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "tests/support/ListeBaskisi.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// M1 the accountant keeping the free-lance book; C1 his single-entry client with a contract of 12,000 a year.
class SMMProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_SERBEST_MESLEK) VALUES (2024, "
                 "'M1', 'Mali Müşavir', 1)"_s);
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'C1', "
                 "'Can Ltd', 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, BURO_ENTEGRE_NO, MUHASEBECI_GEL_HESAP_KODU) "
                 "VALUES (2024, 'M1', 'Mali Müşavir', 0, 'SM GELİR')"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, BURO_ENTEGRE_NO, "
                 "MUHASEBECI_FIRMA_KODU, SMMM_ADI_SOYADI, SMMM_TC_KIMLIK_NO, MUHASEBECI_GEL_HESAP_KODU, "
                 "VERGI_KIMLIK_NO, SIRKET, SMMM_SOZLESME_TARIHI, SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET) VALUES "
                 "(2024, 'C1', 'Can', 'Ltd', 0, 'M1', 'Mehmet Müşavir', '33333333333', 'SM GELİR', '1111111111', 1, "
                 "'2024-01-01', '2024-12-31', 12000)"_s);
        calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES "
                 "(2024, 'M1', 'SM GELİR', 'SERBEST MESLEK GELİRİ', %1, 18)"_s.arg(int(ihgGelir)));
        calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES "
                 "(2024, 'C1', 'MÜŞAVİRLİK', 'MÜŞAVİRLİK GİDERİ', %1, 18)"_s.arg(int(ihgGider)));
        for (const char *f : {"C1", "M1"})
            calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
                     "HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, ORAN_KDV) VALUES (2024, "
                     "'%1', 1513, 'MERKEZ', 'MÜŞAVİRLİK', '191.01', '320.01', '360.01', 20, 18)"_s.arg(
                         QString::fromLatin1(f)));
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"M1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"M1"_s);
        program->mesajlar.clear();
    }

};

TEST_F(SMMProgrami, EkranlarKomutlarindanAcilirMakbuzlarHazirlanipEntegreEdilir)
{
    auto *toplu = ac<TTopluSMMMMakbuzu>("actBuro_TopluSMMMMakbuzu");
    ASSERT_NE(toplu, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(toplu->VelnaForm1->FormBasligi(), u"TOPLU SERBEST MESLEK MAKBUZU"_s);

    // no start date: refused with its message, nothing written
    toplu->edBaslangicTarihi->setEditValue(QVariant());
    toplu->edMakbuzNo->setText(u"SM001"_s);
    toplu->cbSozlesme->setCurrentIndex(0);
    EXPECT_FALSE(toplu->MakbuzlariHazirla());
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi boş olamaz"_s});
    EXPECT_EQ(toplu->tvMakbuzlar->rowCount(), 0);
    program->mesajlar.clear();

    toplu->edBaslangicTarihi->setDate(QDate(2024, 3, 1));
    ASSERT_TRUE(toplu->MakbuzlariHazirla()) << mesajlar().toStdString();
    ASSERT_EQ(toplu->tvMakbuzlar->rowCount(), 1);
    EXPECT_EQ(toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sBelgeNo)->text(), u"SM001"_s);
    EXPECT_EQ(toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sTahsil)->text(), u"980,00"_s);
    // the amount to collect typed: the gross follows
    toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sTahsil)->setText(u"490,00"_s);
    EXPECT_EQ(toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sBrut)->text(), u"500,00"_s);
    EXPECT_TRUE(toplu->Degisti());
    // nothing posted yet: nothing to print
    EXPECT_FALSE(toplu->MakbuzlariYazdir());
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Makbuzlar henüz kayıt edilmediği için yazdırma işlemi yapamazsınız"_s});
    program->mesajlar.clear();
    toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sYazdir)->setCheckState(Qt::Checked);

    ASSERT_TRUE(toplu->MakbuzlariEntegreEt()) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(toplu->edMakbuzNo->text(), u"SM002"_s);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='C1' AND ALAN_NO=1513 AND BRUT=500"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU='M1' AND FIS_TURU=1 AND STOPAJ=100"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_ISL_FIS WHERE FIRMA_KODU='C1' AND FIS_TURU=0"_s), 1);
    // the posted receipt prints through its design
    ASSERT_TRUE(toplu->MakbuzlariYazdir()) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Serbest Meslek Makbuzu.prx"_s)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"SERBEST MESLEK MAKBUZU"_s, u"Can Ltd"_s, u"No : SM001"_s, u"500,00"_s, u"490,00"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();
    // every mark taken off: nothing to print; the record-order numbering asks first, Hayır keeps the numbers
    toplu->Isaretle(2);
    EXPECT_FALSE(toplu->MakbuzlariYazdir());
    toplu->Isaretle(1);
    EXPECT_TRUE(toplu->Satirlar()[0].Yazdir);
    program->mesajlar.clear();
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    EXPECT_FALSE(toplu->KayitSirasinaGoreNumarala());
    program->MesajCevabi = nullptr;
    EXPECT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(toplu->Satirlar()[0].BelgeNo, u"SM001"_s);

    // "Oranlar" opens the accountant's 1513 rates of branch "MERKEZ"
    bool oranlar = false;
    program->ModalCevabi = [&oranlar](QDialog &d) {
        if (auto *o = qobject_cast<TMuhtasarOranlari_Sanal *>(&d)) {
            oranlar = o->Tag == 1513 && o->SubeKodu == u"MERKEZ"_s;
        }
        return int(QDialog::Rejected);
    };
    toplu->VelnaForm1->Islemler()->Oranlar->Baslat();
    program->ModalCevabi = nullptr;
    EXPECT_TRUE(oranlar) << mesajlar().toStdString();

    auto *genel = ac<TSMMGenelRapor>("actBuro_SerbestMeslekRaporu");
    ASSERT_NE(genel, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(genel->VelnaForm1->FormBasligi(), u"SERBEST MESLEK ÜCRETLERİ GENEL RAPOR"_s);
    genel->Tarih1->setDate(QDate(2024, 1, 1));
    genel->Tarih2->setDate(QDate(2024, 12, 31));
    ASSERT_TRUE(genel->Liste()) << mesajlar().toStdString();
    ASSERT_EQ(genel->tvListe->rowCount(), 1);
    EXPECT_EQ(genel->tvListe->item(0, 4)->text(), u"11.500,00"_s);

    auto *kesinti = ac<TSMMKesintiListesi>("actBuro_SMMMKesintiListesi");
    ASSERT_NE(kesinti, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(kesinti->VelnaForm1->FormBasligi(), u"KES. YOLUYLA ÖDENEN VER. İLİŞKİN LİSTE"_s);
    kesinti->Tarih1->setDate(QDate(2024, 1, 1));
    kesinti->Tarih2->setDate(QDate(2024, 12, 31));
    ASSERT_TRUE(kesinti->Liste()) << mesajlar().toStdString();
    ASSERT_EQ(kesinti->tvListe->rowCount(), 1);
    EXPECT_EQ(kesinti->tvListe->item(0, 9)->text(), u"100,00"_s);
    ASSERT_NE(kesinti->KayitlariOnar, nullptr);

    auto *sozlesme = ac<TSMMMSozlesmeListesi>("actBuro_SMMMSozlesmeListesi");
    ASSERT_NE(sozlesme, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(sozlesme->VelnaForm1->FormBasligi(), u"SMMM SÖZLEŞME LİSTESİ"_s);
    ASSERT_EQ(sozlesme->tvListe->rowCount(), 1);
    EXPECT_EQ(sozlesme->tvListe->item(0, 5)->text(), u"12"_s);
    // in the pop-up a new start moves the end to 31 December; 500 a month over the months sets the annual fee
    sozlesme->tvListe->setCurrentCell(0, 0);
    program->ModalCevabi = [](QDialog &d) {
        auto *g = qobject_cast<TSMMMSozlesmeGiris *>(&d);
        if (!g)
            return int(QDialog::Rejected);
        EXPECT_EQ(g->edAySayisi->text(), u"12"_s);
        EXPECT_EQ(g->edAylikTutar->text(), u"1.000,00"_s);
        g->edBaslangic->setDate(QDate(2024, 7, 1));
        g->BaslangicDegisti();
        EXPECT_EQ(g->edBitis->Date(), QDate(2024, 12, 31));
        EXPECT_EQ(g->edAySayisi->text(), u"6"_s);
        g->edAylikTutar->setText(u"500,00"_s);
        g->AylikDegisti();
        EXPECT_EQ(g->edYillikUcret->text(), u"3.000,00"_s);
        g->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        return g->result();
    };
    EXPECT_TRUE(sozlesme->Duzenle()) << mesajlar().toStdString();
    program->ModalCevabi = nullptr;
    EXPECT_EQ(sozlesme->tvListe->item(0, 6)->text(), u"3.000,00"_s);
    EXPECT_EQ(sozlesme->tvListe->item(0, 11)->text(), u"590,00"_s);
}

} // namespace
