// The monthly VAT closing opened from its command in the program as main() starts it: the confirmation, the
// voucher posted for the working firm, a firm without account definitions told by the posting service and keeping
// its earlier closing, the account definitions dialog, and the office accruals reading a month's payable VAT
// through the bound hook.
#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "records/kayitlar/VergiTakip.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "vat/ekran/FaturaKayitlariEkrani.h"
#include "vat/ekran/HesaplananKdvListesiEkrani.h"
#include "vat/ekran/IncelemeKdvListesiEkrani.h"
#include "vat/ekran/IndirilecekKdvListesiEkrani.h"
#include "vat/ekran/KdvKapanisiEkrani.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// KP1 and KP2 of 2019: April with 1,000 deductible and 600 calculated VAT, May with 900 calculated and 300
// deductible; KP1 has its account definitions, KP2 none.
void fixtureKur()
{
    for (const char *f : {"KP1", "KP2"}) {
        const QString firma = QString::fromLatin1(f);
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, "
                          "'%1', '%1 Ltd', 1)"_s.arg(firma));
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, DEVREDEN_KDV_HES_KODU, "
            "ODENECEK_KDV_HES_KODU, KDV_HESAP_KODU) VALUES (2019, '%1', '%1 Ltd.', '%2', '%3', '%4')"_s.arg(
                firma, firma == u"KP1"_s ? u"190 01"_s : QString(), firma == u"KP1"_s ? u"360 01"_s : QString(),
                firma == u"KP1"_s ? u"136 01"_s : QString()));
        for (const char *h : {"136", "136 01", "190", "190 01", "191", "191 01", "360", "360 01", "391", "391 01"})
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU, "
                              "KDV, KDV_TUR_KODU) VALUES (2019, '%1', '%2', 'Hesap %2', %3, 18, '0')"_s
                                  .arg(firma, QString::fromLatin1(h))
                                  .arg(QByteArray(h).contains(' ') ? 1 : 0));
        const struct
        {
            int No;
            const char *Tarih, *Kod;
            int Borc, Alacak;
        } satirlar[] = {{1001, "2019-04-10", "191 01", 1000, 0},
                        {1001, "2019-04-10", "391 01", 0, 600},
                        {1002, "2019-05-10", "391 01", 0, 900},
                        {1002, "2019-05-10", "191 01", 300, 0}};
        for (const auto &s : satirlar)
            ProgramdaCalistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, FIS_TIPI, "
                              "HESAP_KODU, BORC, ALACAK) VALUES (2019, '%1', '%2', %3, %3, 0, '%4', %5, %6)"_s
                                  .arg(firma, QString::fromLatin1(s.Tarih))
                                  .arg(s.No)
                                  .arg(QString::fromLatin1(s.Kod))
                                  .arg(s.Borc)
                                  .arg(s.Alacak));
    }
}

class KdvKapanisiProgram : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            fixtureKur();
    }

    // The screen its command opens; none while the command is missing or greyed out.
    template <typename T = TMuhasebe_KdvKapanisi> T *ac(const char *komut = "actMuhasebe_AylikKDVKapanisi")
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    static QStringList kapanis(const char *firma)
    {
        QStringList s;
        for (const QVector<QVariant> &r :
             satirlar(u"SELECT TRIM(F.HESAP_KODU), F.BORC, F.ALACAK FROM PEL_MUH_FIS F JOIN PEL_MUH_FIS_LISTESI L ON "
                      "L.FIRMA_KODU=F.FIRMA_KODU AND L.YIL=F.YIL AND L.FIS_NO=F.FIS_NO WHERE F.FIRMA_KODU='%1' AND "
                      "F.YIL=2019 AND L.OZEL_FIS_KODU=1 AND L.ENTEGRE_KODU=-2000000004 ORDER BY 1"_s.arg(
                          QString::fromLatin1(firma))))
            s << u"%1 %2 %3"_s.arg(r[0].toString())
                     .arg(r[1].value<Currency>().Ham() / Currency::Olcek)
                     .arg(r[2].value<Currency>().Ham() / Currency::Olcek);
        return s;
    }
};

} // namespace

TEST_F(KdvKapanisiProgram, TheWorkingFirmsClosingIsPostedAfterTheConfirmation)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP1"_s);
    Firma.Ay = 4;
    auto *ekran = ac();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->BasliklariYaz();
    EXPECT_EQ(ekran->lgSecenekler->title(), u"NİSAN 2019 Dönemi K.D.V. Tahakkuk Kayıtlarını Oluştur"_s);
    EXPECT_TRUE(ekran->rbCalisilanFirma->text().startsWith(u"Çalışılan Firma (KP1-"_s));
    // the heading follows the working month as it changes on the open screen
    m().CalismaDonemiSec(false, 6);
    EXPECT_EQ(ekran->lgSecenekler->title(), u"HAZİRAN 2019 Dönemi K.D.V. Tahakkuk Kayıtlarını Oluştur"_s);
    m().CalismaDonemiSec(false, 4);
    ASSERT_EQ(Firma.Ay, 4);
    EXPECT_EQ(ekran->lgSecenekler->title(), u"NİSAN 2019 Dönemi K.D.V. Tahakkuk Kayıtlarını Oluştur"_s);

    program->MesajCevabi = [](const QString &) { return dgHayir; };
    EXPECT_FALSE(ekran->Kaydet());
    EXPECT_EQ(mesajlar(), u"Çalıştığınız firmanın 4.Ay KDV Kapanış tahakkuku yapılacaktır. Onaylıyor musunuz ?"_s);
    EXPECT_EQ(kapanis("KP1"), QStringList());

    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->Kaydet()) << mesajlar().toStdString();
    EXPECT_EQ(kapanis("KP1"), (QStringList{u"190 01 400 0"_s, u"191 01 0 1000"_s, u"391 01 600 0"_s}));

    // the definitions dialog shows the working firm's codes
    ekran->EntegreAyarlari();
    EXPECT_EQ(ekran->Tanimlar()->devkdv->text(), u"190 01"_s);
    EXPECT_EQ(ekran->Tanimlar()->iadekdv->text(), u"136 01"_s);
    ekran->Tanimlar()->reject();

    // the office accruals read May's payable VAT: 900 - 300 - April's 400 carried over
    const std::optional<Currency> odenecek = KDVOdenecekOku(2019, u"KP1"_s, QString(), true, false, 5);
    ASSERT_TRUE(odenecek.has_value());
    EXPECT_EQ(*odenecek, Currency::Tamsayi(200));
    EXPECT_FALSE(KDVOdenecekOku(2019, u"KP1"_s, QString(), true, false, 13).has_value());
}

TEST_F(KdvKapanisiProgram, AFirmWithoutDefinitionsIsRefusedAndKeepsItsEarlierClosing)
{
    m().FirmaSec(u"KP2"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP2"_s);
    Firma.Ay = 4;
    auto *ekran = ac();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    program->MesajCevabi = [](const QString &) { return dgEvet; };

    // with definitions typed and stored in the dialog the closing posts
    ekran->EntegreAyarlari();
    ekran->Tanimlar()->devkdv->setText(u"190 01"_s);
    ekran->Tanimlar()->odkdv->setText(u"360 01"_s);
    ekran->Tanimlar()->mdTamam->click();
    ASSERT_TRUE(ekran->Kaydet()) << mesajlar().toStdString();
    const QStringList once = kapanis("KP2");
    ASSERT_EQ(once.size(), 3);

    // without them the posting service refuses and the earlier closing stays
    ekran->EntegreAyarlari();
    ekran->Tanimlar()->devkdv->clear();
    ekran->Tanimlar()->mdTamam->click();
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->Kaydet());
    EXPECT_TRUE(mesajlar().endsWith(u"Fiş kaydedilemedi."_s)) << mesajlar().toStdString();
    EXPECT_TRUE(ekran->SonHatalar().contains(u"-> Hesap Kodu Hatası"_s))
        << ekran->SonHatalar().join(u'\n').toStdString();
    EXPECT_EQ(kapanis("KP2"), once);
}

TEST_F(KdvKapanisiProgram, TheCalculatedVatListOpensFromItsCommandAndListsTheYearsSales)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP1"_s);
    auto *ekran = ac<THesaplananKDVListesi>("actMuhasebe_HesapLananKDVListesi");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->Hazirla();
    // the closing's debit on 391 is no sale
    ASSERT_EQ(ekran->mdListe->rowCount(), 2);
    EXPECT_EQ(ekran->mdListe->item(0, 6)->text(), u"3333333333"_s);
    EXPECT_EQ(ekran->mdListe->item(0, 10)->text(), u"600,00"_s);
    EXPECT_EQ(ekran->mdListe->item(1, 10)->text(), u"900,00"_s);
}

// The invoice list is opened by the Form Ba/Bs worksheet for one counterparty and month; a blank number opens
// nothing.
TEST_F(KdvKapanisiProgram, TheInvoiceListOpensForACounterpartyAndMonth)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP1"_s);
    QWidget *onceki = GlobalVelnaProje->AktifForm;
    TFaturaKayitlari::Ac(u"  "_s, 4, true);
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), onceki);
    TFaturaKayitlari::Ac(u"1234567890"_s, 4, true);
    auto *ekran = qobject_cast<TFaturaKayitlari *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->VergiNo->text(), u"1234567890"_s);
    EXPECT_EQ(ekran->aIslem->currentText(), u"SATIŞ"_s);
    EXPECT_EQ(ekran->aBitis->Date(), QDate(2019, 4, 30));
    EXPECT_EQ(ekran->mdListe->rowCount(), 0);
    EXPECT_TRUE(ekran->lblToplam->text().startsWith(u"0 Adet fatura"_s));
}

TEST_F(KdvKapanisiProgram, TheInspectionListOpensFromItsCommand)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP1"_s);
    auto *ekran = ac<TIncelemeKDVListesi>("actMuhasebe_IndirilecekKDVIncListesi");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->aRaporTuru->currentIndex(), 2);
    // KP1's April and May purchases carry VAT on 191 01 under the entries' empty description
    ekran->aRaporTuru->setCurrentIndex(0);
    ekran->Hazirla();
    ASSERT_EQ(ekran->mdListe->rowCount(), 1);
    EXPECT_EQ(ekran->mdListe->item(0, 7)->text(), u"1.300,00"_s);
}

TEST_F(KdvKapanisiProgram, TheDeductibleListIsCorrectedAndExportedFromItsCommand)
{
    m().FirmaSec(u"KP1"_s, 2019);
    ASSERT_EQ(Firma.GercekKod, u"KP1"_s);
    auto *ekran = ac<TIndirilecekKDVListesi>("actMuhasebe_IndirilecekKDVListesi");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    QString acilan;
    ekran->DosyaAc = [&acilan](const QString &dosya) { acilan = dosya; };
    ekran->Hazirla();
    // April's 1,000 and May's 300 on 191 01, no seller on the entries
    ASSERT_EQ(ekran->mdListe->rowCount(), 2);
    EXPECT_EQ(ekran->mdListe->item(0, 6)->text(), u"3333333333"_s);
    EXPECT_EQ(ekran->mdListe->item(0, 10)->text(), u"1.000,00"_s);
    EXPECT_TRUE(ekran->grListe->isColumnHidden(11));

    ASSERT_TRUE(ekran->VDFormatindaGonder()) << mesajlar().toStdString();
    EXPECT_TRUE(acilan.endsWith(u".xlsx"_s));
    EXPECT_TRUE(QFile::exists(acilan));
    QFile::remove(acilan);

    // a seller number corrected to nine characters stops the export at its cell
    acilan.clear();
    ekran->mdListe->item(1, 6)->setText(u"123456789"_s);
    EXPECT_FALSE(ekran->VDFormatindaGonder());
    EXPECT_EQ(mesajlar(), u"Vergi veya TC kimlik numarası geçersiz lütfen gerekli düzeltmeyi yapınız."_s);
    EXPECT_EQ(ekran->grListe->currentIndex().row(), 1);
    EXPECT_TRUE(acilan.isEmpty());
}
