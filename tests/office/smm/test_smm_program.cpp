// The accountant's receipt, report and contract screens in the program as main() starts it: each opens from its
// command of the main window; a prepare without a start date is refused with its message and writes nothing; the
// receipts of a month are prepared and posted there, and the contract typed in its pop-up is listed. The contract
// document opens from its hidden command and from the contract list; the reports and lists print through their
// designs; the receipts' find panel narrows what is marked and printed; the first number is proposed.

#include "beyanlar/muhtasar/MuhtasarOranlari.h"
#include "components/rapor/frxcxReport.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/DegerYordamlari.h"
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
#include <QPlainTextEdit>
#include <QPointer>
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

    // C1's contract as the suite starts it, whatever the pop-up's test typed.
    static void sozlesmeyiSifirla()
    {
        calistir(u"UPDATE PEL_FIRMA_BILGILERI SET SMMM_SOZLESME_TARIHI='2024-01-01', "
                 "SMMM_SOZLESME_BIT_TARIHI='2024-12-31', SMMM_YILLIK_UCRET=12000 WHERE FIRMA_KODU='C1'"_s);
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

// The page texts of the report just printed through the design named, with no field the design lacks.
QStringList basilanSayfalar(const QString &tasarim)
{
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    if (!r)
        return {};
    EXPECT_TRUE(r->FileName().endsWith(tasarim)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    for (const QString &s : sayfalar)
        EXPECT_FALSE(s.contains(u"[Hata:"_s)) << s.toStdString();
    return sayfalar;
}

void hepsiniIcerir(const QString &metin, const QStringList &parcalar)
{
    for (const QString &p : parcalar)
        EXPECT_TRUE(metin.contains(p)) << p.toStdString() << "\n" << metin.toStdString();
}

TEST_F(SMMProgrami, SozlesmeBelgesiVeListeBaskilari)
{
    sozlesmeyiSifirla();
    // the hidden command: linked to the document, which opens on the current firm
    QAction *komut = aksiyon("actBuro_SMMMSozlesmesi");
    ASSERT_NE(komut, nullptr);
    EXPECT_FALSE(komut->isVisible());
    EXPECT_FALSE(m().HazirOlmayanKomutlar().contains(u"actBuro_SMMMSozlesmesi"_s));
    GlobalVelnaProje->FormAc(komut, false);
    auto *belge = qobject_cast<TFirma_SmmmSozlesmesi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(belge, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(belge->VelnaForm1->FormBasligi(), u"SMMM SÖZLEŞMESİ"_s);
    EXPECT_EQ(belge->FirmaKodu(), u"M1"_s);

    // the contract list opens it for the focused client, through its own command
    auto *liste = ac<TSMMMSozlesmeListesi>("actBuro_SMMMSozlesmeListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    ASSERT_EQ(liste->tvListe->rowCount(), 1);
    liste->tvListe->setCurrentCell(0, 0);
    ASSERT_NE(liste->SozlesmeBelgesi, nullptr);
    ASSERT_NE(liste->SozlesmeBelgesi->Aksiyon, nullptr);
    liste->SozlesmeBelgesi->Aksiyon->trigger();
    QPointer<TFirma_SmmmSozlesmesi> musteri = qobject_cast<TFirma_SmmmSozlesmesi *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(musteri, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(musteri->FirmaKodu(), u"C1"_s);
    EXPECT_EQ(musteri->edIsKonusu[0]->text(), u"İlgili firmanın kayıtlarını tutmak"_s);
    musteri->edIsKonusu[3]->setText(u"Bordro işleri"_s);
    musteri->cbUcreteKDV->setCurrentIndex(1);
    musteri->edOzelHukumler->setPlainText(u"Ücret her ayın beşinde ödenir."_s);
    ASSERT_TRUE(musteri->SozlesmeyiYazdir()) << mesajlar().toStdString();
    QStringList sayfalar = basilanSayfalar(u"Bur_SM_Sozlesmesi.prx"_s);
    ASSERT_EQ(sayfalar.size(), 1);
    hepsiniIcerir(sayfalar[0], {u"SERBEST MESLEK HİZMET SÖZLEŞMESİ"_s, u"CAN LTD"_s, u"MALİ MÜŞAVİR"_s,
                                u"01.01.2024"_s, u"31.12.2024"_s, u"aylık ücret 1.000,00"_s,
                                u"kayıtlarını tutmak"_s, u"Bordro işleri"_s,
                                u"ücrete K.D.V. dahil değildir"_s, u"Ücret her ayın beşinde ödenir."_s});

    // a firm change starts the document anew, for the new firm (taken as once shown: the test's window shows none)
    m().FirmaSec(u"C1"_s, 2024);
    ASSERT_FALSE(musteri.isNull());
    musteri->FirmaDegisti();
    EXPECT_EQ(musteri->FirmaKodu(), u"C1"_s);
    EXPECT_TRUE(musteri->edOzelHukumler->toPlainText().isEmpty());
    EXPECT_TRUE(musteri->edIsKonusu[3]->text().isEmpty());
    EXPECT_EQ(musteri->cbUcreteKDV->currentIndex(), 0);
    m().FirmaSec(u"M1"_s, 2024);

    liste = ac<TSMMMSozlesmeListesi>("actBuro_SMMMSozlesmeListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    liste->Liste();
    liste->VelnaForm1->Islemler()->Yazdir->Baslat();
    sayfalar = basilanSayfalar(u"SMMM Sözleşme Listesi.prx"_s);
    ASSERT_EQ(sayfalar.size(), 1);
    hepsiniIcerir(sayfalar[0], {u"SMMM SÖZLEŞME LİSTESİ"_s, u"Dönem : 2024"_s, u"C1"_s, u"Can Ltd"_s,
                                u"TOPLAM : 1 kayıt"_s, u"Sayfa 1 / 1"_s});

    auto *genel = ac<TSMMGenelRapor>("actBuro_SerbestMeslekRaporu");
    ASSERT_NE(genel, nullptr) << mesajlar().toStdString();
    genel->Tarih1->setDate(QDate(2024, 1, 1));
    genel->Tarih2->setDate(QDate(2024, 12, 31));
    ASSERT_TRUE(genel->Liste()) << mesajlar().toStdString();
    genel->VelnaForm1->Islemler()->Yazdir->Baslat();
    sayfalar = basilanSayfalar(u"Serbest Meslek Genel Raporu.prx"_s);
    ASSERT_EQ(sayfalar.size(), 1);
    hepsiniIcerir(sayfalar[0], {u"SERBEST MESLEK ÜCRETLERİ GENEL RAPOR"_s, u"Dönem : 01.01.2024 - 31.12.2024"_s,
                                u"Can Ltd"_s, u"12.000,00"_s, u"ARALIK"_s, u"TOPLAM : 1 kayıt"_s});
}

// The receipts of a client the find panel leaves shown are the ones marked and printed; the withholding list of
// the posted receipts prints; a new screen and a firm change propose the number after the accountant's last one.
TEST_F(SMMProgrami, MakbuzBulPaneliNumaraOnerisiVeKesintiListesi)
{
    sozlesmeyiSifirla();
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_ISLETME) VALUES (2024, 'D2', "
             "'Dal Esnaf', 1)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, BURO_ENTEGRE_NO, MUHASEBECI_FIRMA_KODU, "
             "SMMM_ADI_SOYADI, SMMM_TC_KIMLIK_NO, MUHASEBECI_GEL_HESAP_KODU, VERGI_KIMLIK_NO, SIRKET, SMMM_SOZLESME_TARIHI, "
             "SMMM_SOZLESME_BIT_TARIHI, SMMM_YILLIK_UCRET) VALUES (2024, 'D2', 'Dal', 'Esnaf', 0, 'M1', "
             "'Mehmet Müşavir', '33333333333', 'SM GELİR', '5555555555', 1, '2024-01-01', '2024-12-31', 6000)"_s);
    calistir(u"INSERT INTO PEL_ISL_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, KDV) VALUES "
             "(2024, 'D2', 'MÜŞAVİRLİK', 'MÜŞAVİRLİK GİDERİ', %1, 18)"_s.arg(int(ihgGider)));
    calistir(u"INSERT INTO PEL_MUHTASAR_TANIMLARI (YIL, FIRMA_KODU, ALAN_NO, SUBE_KODU, HESAP_KODU_BRUT, "
             "HESAP_KODU_KDV, HESAP_KODU_NET, HESAP_KODU_GELIR_STOPAJ, ORAN_STOPAJ, ORAN_KDV) VALUES (2024, 'D2', "
             "1513, 'MERKEZ', 'MÜŞAVİRLİK', '191.01', '320.01', '360.01', 20, 18)"_s);

    auto *toplu = ac<TTopluSMMMMakbuzu>("actBuro_TopluSMMMMakbuzu");
    ASSERT_NE(toplu, nullptr) << mesajlar().toStdString();
    toplu->edBaslangicTarihi->setDate(QDate(2024, 4, 1));
    toplu->cbGoruntulemeTipi->setCurrentIndex(0);
    toplu->cbSozlesme->setCurrentIndex(0);
    toplu->edMakbuzNo->setText(u"A 0041"_s);
    ASSERT_TRUE(toplu->MakbuzlariHazirla()) << mesajlar().toStdString();
    ASSERT_EQ(toplu->tvMakbuzlar->rowCount(), 2);
    ASSERT_EQ(toplu->Satirlar()[0].FirmaKodu, u"C1"_s);

    // "Bul" opens the grid's find panel; a client's name leaves his row
    toplu->VelnaForm1->Islemler()->Bul->Baslat();
    TAramaPaneli *panel = GridAramaPaneli(toplu->tvMakbuzlar, false);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisibleTo(toplu->tvMakbuzlar));
    panel->setFiltreMetni(u"Dal"_s);
    const auto gorunenler = [toplu] {
        QStringList l;
        for (int r = 0; r < toplu->tvMakbuzlar->rowCount(); ++r)
            if (!toplu->tvMakbuzlar->isRowHidden(r))
                l << toplu->Satirlar()[r].FirmaKodu;
        return l;
    };
    EXPECT_EQ(gorunenler(), QStringList{u"D2"_s});
    // a later date for C1 renumbers and sorts D2 first: the filter follows the rows at once
    toplu->tvMakbuzlar->item(0, TTopluSMMMMakbuzu::sTarih)->setText(u"05.04.2024"_s);
    ASSERT_EQ(toplu->Satirlar()[0].FirmaKodu, u"D2"_s);
    EXPECT_EQ(gorunenler(), QStringList{u"D2"_s});
    panel->setFiltreMetni(QString());
    ASSERT_TRUE(toplu->MakbuzlariEntegreEt()) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(toplu->edMakbuzNo->text(), u"A 0043"_s);

    // the posted rows filtered again
    panel->setFiltreMetni(u"Dal"_s);
    ASSERT_EQ(gorunenler(), QStringList{u"D2"_s});
    const int dal = toplu->Satirlar()[0].FirmaKodu == u"D2"_s ? 0 : 1, can = 1 - dal;
    // every mark taken off and set again: the hidden row keeps its own
    toplu->Isaretle(2);
    EXPECT_FALSE(toplu->Satirlar()[dal].Yazdir);
    EXPECT_TRUE(toplu->Satirlar()[can].Yazdir);
    toplu->Isaretle(1);
    // the shown receipt alone prints
    ASSERT_TRUE(toplu->MakbuzlariYazdir()) << mesajlar().toStdString();
    QStringList sayfalar = basilanSayfalar(u"Serbest Meslek Makbuzu.prx"_s);
    ASSERT_EQ(sayfalar.size(), 1);
    hepsiniIcerir(sayfalar[0], {u"Dal Esnaf"_s, u"500,00"_s});
    EXPECT_FALSE(sayfalar[0].contains(u"Can Ltd"_s)) << sayfalar[0].toStdString();
    // the filter emptied, both
    panel->setFiltreMetni(QString());
    ASSERT_TRUE(toplu->MakbuzlariYazdir()) << mesajlar().toStdString();
    sayfalar = basilanSayfalar(u"Serbest Meslek Makbuzu.prx"_s);
    ASSERT_FALSE(sayfalar.isEmpty());
    hepsiniIcerir(sayfalar.join(u' '), {u"Dal Esnaf"_s, u"Can Ltd"_s});

    // a new screen proposes the number after the last receipt of the accountant's clients, a firm change again
    {
        TTopluSMMMMakbuzu yeni;
        yeni.VelnaForm1->FormOlustur();
        EXPECT_EQ(yeni.edMakbuzNo->text(), u"A 0043"_s);
    }
    toplu->edMakbuzNo->setText(u"X"_s);
    m().FirmaSec(u"C1"_s, 2024);
    m().FirmaSec(u"M1"_s, 2024);
    // the firm change as the screen takes it once shown (the test's window shows none)
    toplu->FirmaDegisti();
    EXPECT_EQ(toplu->edMakbuzNo->text(), u"A 0043"_s);

    // the withholding list of the posted receipts prints with its totals
    auto *kesinti = ac<TSMMKesintiListesi>("actBuro_SMMMKesintiListesi");
    ASSERT_NE(kesinti, nullptr) << mesajlar().toStdString();
    kesinti->Tarih1->setDate(QDate(2024, 4, 1));
    kesinti->Tarih2->setDate(QDate(2024, 4, 30));
    ASSERT_TRUE(kesinti->Liste()) << mesajlar().toStdString();
    ASSERT_EQ(kesinti->tvListe->rowCount(), 2);
    kesinti->VelnaForm1->Islemler()->Bul->Baslat();
    EXPECT_NE(GridAramaPaneli(kesinti->tvListe, false), nullptr);
    kesinti->VelnaForm1->Islemler()->Yazdir->Baslat();
    sayfalar = basilanSayfalar(u"SMMM Kesinti Listesi.prx"_s);
    ASSERT_EQ(sayfalar.size(), 1);
    // 1,000 and 500 gross: 200 and 100 withheld, 300 in all
    hepsiniIcerir(sayfalar[0], {u"KESİNTİ YOLUYLA ÖDENEN VERGİLERE İLİŞKİN LİSTE"_s,
                                u"Dönem : 01.04.2024 - 30.04.2024"_s, u"5555555555"_s, u"1.500,00"_s, u"300,00"_s,
                                u"TOPLAM : 2 kayıt"_s});
}

} // namespace
