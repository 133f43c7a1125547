// The office fee screens in the program as main() starts it: each opens from its command of the main window; an
// accrual is entered in its dialog and posted, a collection without a collection account is refused with its
// message and writes nothing, and with one it is saved with its voucher and listed.

#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "office/ucret/OfisUcret.h"
#include "office/ucret/ekran/IslemlerListesi.h"
#include "office/ucret/ekran/MusteriIslemi.h"
#include "office/ucret/ekran/OdemeTurleri.h"
#include "office/ucret/ekran/TahakkukDetay.h"
#include "office/ucret/ekran/TahakkukKayitlari.h"
#include "office/ucret/ekran/TopluTahakkuk.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The office M1 keeps the ledger and is its own accountant; L1 is its client.
class OfisUcretProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *f : {"M1", "L1"}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                     "MODUL_SERBEST_MESLEK, MODUL_VERGITAKIBI) VALUES (2024, '%1', '%1 Ltd', 1, 1, 1)"_s.arg(
                         QString::fromLatin1(f)));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, MUHASEBECI_FIRMA_KODU, "
                     "BURO_ENTEGRE_NO) VALUES (2024, '%1', '%1 Ltd', 'M1', 0)"_s.arg(QString::fromLatin1(f)));
        }
        for (const char *kod : {"100", "100.01", "600", "600.01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'M1', "
                     "'%1', 'HESAP %1')"_s.arg(QString::fromLatin1(kod)));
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


    static void tetikle(QWidget *ekran, const char *ad)
    {
        QAction *a = ekran->findChild<QAction *>(QString::fromLatin1(ad));
        ASSERT_NE(a, nullptr) << ad;
        a->trigger();
    }
};

TEST_F(OfisUcretProgrami, HerKomutEkraniniAcar)
{
    auto *kodlar = ac<TOfis_OdemeTurleri_Listesi>("actOfisYonetimi_OdemeTurleri");
    ASSERT_NE(kodlar, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(kodlar->VelnaForm1->FormBasligi(), u"ÖDEME TÜRLERİ"_s);
    EXPECT_EQ(satirlar(u"SELECT ODEME_ADI FROM PEL_OFS_ODEME_KODLARI WHERE REF_NO=1"_s).value(0).value(0).toString(),
              u"Muhasebe Ücreti"_s);
    auto *kayitlar = ac<TOfis_Tahakkuk_Kayitlari>("actOfisYonetimi_TahakkukKayitlari");
    ASSERT_NE(kayitlar, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(kayitlar->VelnaForm1->FormBasligi(), u"TAHAKKUK KAYITLARI"_s);
    auto *toplu = ac<TOfis_TopluTahakuk>("actOfisYonetimi_TopluTahakkuk");
    ASSERT_NE(toplu, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(toplu->VelnaForm1->FormBasligi(), u"OFİS TOPLU TAHAKKUK"_s);
    EXPECT_EQ(toplu->aYil->currentText(), u"2024"_s);
    auto *liste = ac<TOfis_IslemlerListesi>("actOfisYonetimi_IslemlerListesi");
    ASSERT_NE(liste, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(liste->VelnaForm1->FormBasligi(), u"OFİS İŞLEMLER LİSTESİ"_s);
}

TEST_F(OfisUcretProgrami, KodTahakkukVeTahsilat)
{
    // a main code and its sub-code typed on the codes screen
    auto *kodlar = ac<TOfis_OdemeTurleri_Listesi>("actOfisYonetimi_OdemeTurleri");
    ASSERT_NE(kodlar, nullptr) << mesajlar().toStdString();
    kodlar->aOdemeAdi->setText(u"Danışmanlık Ücreti"_s);
    kodlar->aGelirTuru->setChecked(true);
    ASSERT_TRUE(kodlar->Kaydet()) << mesajlar().toStdString();
    // the program's defaults came with the upgrade; a new code does not reuse their REF_NO values
    EXPECT_EQ(sayi(u"SELECT REF_NO FROM PEL_OFS_ODEME_KODLARI WHERE ODEME_ADI='Danışmanlık Ücreti'"_s),
              sayi(u"SELECT MAX(REF_NO) FROM PEL_OFS_ODEME_KODLARI WHERE ODEME_ADI<>'Danışmanlık Ücreti'"_s) + 1);
    const QList<QTreeWidgetItem *> bulunan = kodlar->trKodlar->findItems(u"Danışmanlık Ücreti"_s, Qt::MatchExactly);
    ASSERT_EQ(bulunan.size(), 1);
    kodlar->trKodlar->setCurrentItem(bulunan.first());
    tetikle(kodlar, "actYeniAltOdemeTanimi");
    kodlar->aOdemeAdi->setText(u"Aylık Ücret"_s);
    kodlar->grGenel->item(TOfis_OdemeTurleri_Listesi::tsEntegreKodu, 0)->setText(u"600.01"_s);
    // January typed fills the months
    kodlar->grGenel->item(TOfis_OdemeTurleri_Listesi::tsOcak, 0)->setText(u"1.000,00"_s);
    EXPECT_EQ(kodlar->grGenel->item(TOfis_OdemeTurleri_Listesi::tsOcak + 5, 0)->text(), u"1.000,00"_s);
    ASSERT_TRUE(kodlar->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_ODEME_KODLARI WHERE UST_REF_NO>0 AND GELIR_TURUDUR=1"_s), 1);
    // "Yeni Alt Ödeme Tanımı" on the sub-code makes a sibling under the same main code
    const qint32 ana = kodlar->UstRefNo;
    QTreeWidgetItem *alt = kodlar->trKodlar->findItems(u"Aylık Ücret"_s, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    ASSERT_NE(alt, nullptr);
    kodlar->trKodlar->setCurrentItem(alt);
    tetikle(kodlar, "actYeniAltOdemeTanimi");
    EXPECT_EQ(kodlar->UstRefNo, ana);
    EXPECT_EQ(kodlar->lbBaslik->text(), u"Danışmanlık Ücreti (Yeni Alt Ödeme Tanımı)"_s);
    // a main code with sub-codes is not deleted
    kodlar->trKodlar->setCurrentItem(alt->parent());
    program->mesajlar.clear();
    EXPECT_FALSE(kodlar->KodSil());
    EXPECT_EQ(program->mesajlar,
              QStringList{u"Danışmanlık Ücreti ödeme türünün alt detayı vardır. Öncelikle detayları siliniz."_s});
    program->mesajlar.clear();

    auto *e = ac<TOfis_Tahakkuk_Kayitlari>("actOfisYonetimi_TahakkukKayitlari");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->aMukellef->setCurrentIndex(e->aMukellef->findData(u"L1"_s));
    ASSERT_EQ(e->Musteri(), u"L1"_s);

    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TOfis_Tahakkuk_Detay *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->aOdemeKodu->setCurrentIndex(k->aOdemeKodu->findText(u"Danışmanlık Ücreti"_s));
        k->aTarih->setDate(QDate(2024, 3, 1));
        EXPECT_EQ(k->grSatirlar->rowCount(), 1);
        k->grSatirlar->item(0, TOfis_Tahakkuk_Detay::sTutar)->setText(u"1.500,00"_s);
        k->btnTamam->click();
        return k->result();
    };
    tetikle(e, "actTahakkukEkle");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_TAHAKKUK WHERE FIRMA_KODU='L1'"_s), 2);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND OZEL_FIS_KODU=34"_s), 1);
    ASSERT_EQ(e->grTahakkuklar->rowCount(), 1);

    // a collection without its account is refused and writes nothing
    int denemeler = 0;
    program->ModalCevabi = [&denemeler](QDialog &d) {
        auto *k = qobject_cast<TOfis_Musteri_Islemi_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        EXPECT_EQ(k->windowTitle(), u"MÜŞTERİDEN TAHSİLAT"_s);
        k->grSatirlar->item(0, 7)->setText(u"1.500,00"_s);
        k->aTarih->setDate(QDate(2024, 3, 20));
        k->aHesapKodu->clear();
        k->btnTamam->click();
        if (++denemeler == 1) {
            EXPECT_EQ(k->result(), int(QDialog::Rejected));
            return int(QDialog::Rejected);
        }
        return k->result();
    };
    tetikle(e, "actMusteriTahsilati");
    EXPECT_EQ(program->mesajlar, QStringList{u"Tahsilat hesabı boş olamaz."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER"_s), 0);

    program->mesajlar.clear();
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TOfis_Musteri_Islemi_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->grSatirlar->item(0, 7)->setText(u"1.500,00"_s);
        k->aHesapKodu->setText(u"100.01"_s);
        k->aTarih->setDate(QDate(2024, 3, 20));
        k->btnTamam->click();
        return k->result();
    };
    tetikle(e, "actMusteriTahsilati");
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE BASLIK=1"_s), 1);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND OZEL_FIS_KODU=31"_s), 1);
    EXPECT_EQ(sayi(u"SELECT CAST(TAHSIL_EDILECEK AS INTEGER) FROM PEL_OFS_TAHAKKUK WHERE FIRMA_KODU='L1' AND DETAY "
                   "IS NULL"_s),
              0);
    program->ModalCevabi = nullptr;
    // the focused accrual shows the collection against it
    e->aListelemeTuru->setCurrentIndex(0);
    e->TahakkukListesiniYenile();
    ASSERT_EQ(e->grTahakkuklar->rowCount(), 1);
    e->grTahakkuklar->setCurrentCell(0, 0);
    ASSERT_EQ(e->grDetay->rowCount(), 1);
    EXPECT_EQ(e->grDetay->item(0, 1)->text(), u"Tahsilat"_s);

    // the receipt of the collection prints through its design and saves nothing
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TOfis_Musteri_Islemi_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->btnYazdir->click();
        return k->result();
    };
    e->IslemAc(0, true);
    program->ModalCevabi = nullptr;
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Ofis Makbuz Tahsilat.prx"_s)) << r->FileName().toStdString();
    const QStringList sayfalar = PdfSayfaMetinleri(r->Hazir());
    ASSERT_EQ(sayfalar.size(), 1);
    for (const QString &metin : {u"TAHSİLAT MAKBUZU"_s, u"Müşteri : L1 Ltd"_s, u"Tahsilat Hesabı : 100.01"_s,
                                 u"Danışmanlık Ücreti"_s, u"1.500,00"_s})
        EXPECT_TRUE(sayfalar[0].contains(metin)) << metin.toStdString() << "\n" << sayfalar[0].toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER WHERE BASLIK=1"_s), 1);

    // the transactions list shows it once
    auto *liste = ac<TOfis_IslemlerListesi>("actOfisYonetimi_IslemlerListesi");
    ASSERT_NE(liste, nullptr);
    liste->aMukellef->setCurrentIndex(liste->aMukellef->findData(u"L1"_s));
    liste->aTarih1->setDate(QDate(2024, 1, 1));
    liste->aTarih2->setDate(QDate(2024, 12, 31));
    liste->ListeyiHazirla();
    ASSERT_EQ(liste->grListe->rowCount(), 1);
    EXPECT_EQ(liste->grListe->item(0, TOfis_IslemlerListesi::sIslemTuru)->text(), u"Tahsilat"_s);

    // deleted from the list's dialog after its question: the rows, the voucher and the balance go back
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TOfis_Musteri_Islemi_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        k->btnSil->click();
        return k->result();
    };
    program->mesajlar.clear();
    liste->IslemAc(0);
    program->ModalCevabi = nullptr;
    program->MesajCevabi = nullptr;
    EXPECT_EQ(program->mesajlar, QStringList{u"Ekrandaki kayıt silinecektir. Onaylıyor musunuz?"_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_OFS_ISLEMLER"_s), 0);
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUH_FIS_LISTESI WHERE FIRMA_KODU='M1' AND OZEL_FIS_KODU=31"_s), 0);
    EXPECT_EQ(sayi(u"SELECT CAST(TAHSIL_EDILECEK AS INTEGER) FROM PEL_OFS_TAHAKKUK WHERE FIRMA_KODU='L1' AND DETAY "
                   "IS NULL"_s),
              1500);
    EXPECT_EQ(liste->grListe->rowCount(), 0);
}

} // namespace
