// The fee current account's screens in the program as main() starts it: each opens from its command of the main
// window; a movement is typed in its dialog and listed with the running balance, the monthly fee typed with its
// thousands dot is stored exactly, the bulk fee refuses a date of another year and writes the fee once, and the
// balance list shows it.

#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "office/ucret/ekran/MusteriCariEkranlari.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MusteriCariProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *f : {"C1", "C2"}) {
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_MUSTERI_HESABI) "
                     "VALUES (2024, '%1', '%1 Ltd', 1, 1)"_s.arg(QString::fromLatin1(f)));
            calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI) VALUES (2024, '%1', '%1 Ltd')"_s.arg(
                QString::fromLatin1(f)));
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"C1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"C1"_s);
        program->mesajlar.clear();
    }

};

TEST_F(MusteriCariProgrami, EkranlarKomutlarindanAcilirVeCalisir)
{
    auto *ucret = ac<TMusUcretTanimi>("actMuhUcret_UcretTanimi");
    ASSERT_NE(ucret, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ucret->VelnaForm1->FormBasligi(), u"MÜKELLEF AYLIK ÜCRET TANIMI"_s);
    ucret->risklimiti->setText(u"1.250,00"_s);
    ucret->NotSayfasi1->setPlainText(u"Aylık defter ücreti"_s);
    ASSERT_TRUE(ucret->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(u"SELECT CAST(MUSTERI_AYLIK_UCRET * 100 AS INTEGER) FROM PEL_FIRMA_BILGILERI WHERE "
                       "FIRMA_KODU='C1'"_s)
                  .value(0)
                  .value(0)
                  .toInt(),
              125000);

    auto *toplu = ac<TMusTopluUcretlendirme>("actMuhUcret_TopluUcretTahakkuku");
    ASSERT_NE(toplu, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(toplu->VelnaForm1->FormBasligi(), u"TOPLU ÜCRETLENDİRME"_s);
    toplu->Tarih1->setDate(QDate(2023, 3, 31));
    EXPECT_FALSE(toplu->Kaydet());
    EXPECT_EQ(program->mesajlar, QStringList{u"Çalışılan yıl dışında tahakkuk işlemi yapılamaz."_s});
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHASEBE_UCRET_ISLEM"_s), 0);
    program->mesajlar.clear();
    toplu->Tarih1->setDate(QDate(2024, 3, 31));
    toplu->EditN2->setText(u"MART 2024 ÜCRETİ"_s);
    ASSERT_TRUE(toplu->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(toplu->Yazilan, 1);
    ASSERT_TRUE(toplu->Kaydet());
    EXPECT_EQ(toplu->Yazilan, 0);

    auto *cari = ac<TMusCariHesapIslemleri>("actMuhUcret_CariHesapIslemleri");
    ASSERT_NE(cari, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(cari->VelnaForm1->FormBasligi(), u"CARİ HESAP İŞLEMLERİ"_s);
    ASSERT_EQ(cari->tvListe->rowCount(), 1);
    EXPECT_EQ(cari->tvListe->item(0, TMusCariHesapIslemleri::sIslem)->text(), u"Fatura"_s);
    // "Şubat" of 2024 ends on the 29th
    cari->Aylar->setCurrentIndex(4);
    cari->DonemSecildi(4);
    EXPECT_EQ(cari->Tarih2->Date(), QDate(2024, 2, 29));
    cari->Aylar->setCurrentIndex(0);
    cari->DonemSecildi(0);

    // a collection typed in the dialog from a "USD" filter starts in USD; back to TL it is listed with its balance
    cari->aParaBirimi->setCurrentIndex(2);
    program->ModalCevabi = [](QDialog &d) {
        auto *k = qobject_cast<TMusHareketGirisi_Sanal *>(&d);
        if (!k)
            return int(QDialog::Rejected);
        EXPECT_EQ(k->aParaBirimi->currentText(), u"USD"_s);
        EXPECT_FALSE(k->cbTahsilEdildi->isVisibleTo(k));
        k->aParaBirimi->setCurrentIndex(0);
        k->aTarih->setDate(QDate(2024, 4, 5));
        k->aAlacak->setText(u"1.000,00"_s);
        k->findChild<QPushButton *>(u"btnTamam"_s)->click();
        return k->result();
    };
    cari->Ekle();
    program->ModalCevabi = nullptr;
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    cari->aParaBirimi->setCurrentIndex(1);
    cari->Liste();
    ASSERT_EQ(cari->tvListe->rowCount(), 2);
    EXPECT_EQ(cari->tvListe->item(1, TMusCariHesapIslemleri::sBakiye)->text(), u"250,00"_s);
    // sorted by "Borç", the running balance follows the new order
    cari->Sirala(TMusCariHesapIslemleri::sBorc, Qt::AscendingOrder);
    EXPECT_EQ(cari->tvListe->item(0, TMusCariHesapIslemleri::sBakiye)->text(), u"-1.000,00"_s);
    EXPECT_EQ(cari->tvListe->item(1, TMusCariHesapIslemleri::sBakiye)->text(), u"250,00"_s);

    auto *bakiye = ac<TMusBakiyeListesi>("actMuhUcret_BakiyeListesi");
    ASSERT_NE(bakiye, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(bakiye->VelnaForm1->FormBasligi(), u"BAKİYE LİSTESİ"_s);
    bakiye->Liste();
    ASSERT_EQ(bakiye->tvListe->rowCount(), 2);
    EXPECT_EQ(bakiye->tvListe->item(0, TMusBakiyeListesi::sBakiye)->text(), u"250,00"_s);
    // C2 has no movements: only under "Bakiyesiz Müşteriler"
    bakiye->AcilirListe2->setCurrentIndex(3);
    bakiye->Liste();
    ASSERT_EQ(bakiye->tvListe->rowCount(), 1);
    EXPECT_EQ(bakiye->tvListe->item(0, TMusBakiyeListesi::sKod)->text(), u"C2"_s);

    auto *tahsilat = ac<TMusTahsilatListesi>("actMuhUcret_TahsilatListesi");
    ASSERT_NE(tahsilat, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(tahsilat->VelnaForm1->FormBasligi(), u"TAHSİLAT LİSTESİ"_s);
    tahsilat->Liste();
    ASSERT_EQ(tahsilat->tvListe->rowCount(), 2);
    EXPECT_EQ(tahsilat->tvListe->item(0, 2)->text(), u"250,00"_s);
}

} // namespace
