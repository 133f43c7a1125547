// The payroll's three screens in the program as main() starts it: each opens from its command; the payroll is
// prepared and printed into the preview through its design, its rates command opens the allowance rates; the posting
// with both boxes unticked changes nothing, and its account command opens the withholding records' dialog for the
// kind and the working branch.

#include "beyanlar/muhtasar/EntegreAyari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/Islem.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "payroll/ekran/BankaMaasListesi.h"
#include "payroll/ekran/BordroEntegrasyon.h"
#include "payroll/ekran/UcretBordrosu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The allowance rates pop-up under its registered name, where the program does not register it itself.
class TSGKVergiIndirimiOranlari_Sanal : public QDialog
{
    Q_OBJECT
public:
    explicit TSGKVergiIndirimiOranlari_Sanal(QWidget *sahip = nullptr) : QDialog(sahip)
    {
        setWindowTitle(u"VERGİ İNDİRİMİ ORANLARI"_s);
    }
};

class BordroProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        if (!FormSinifiBul(u"TSGKVergiIndirimiOranlari_Sanal"_s))
            FormSinifiKaydet(TSGKVergiIndirimiOranlari_Sanal::staticMetaObject,
                             [](QWidget *s) { return new TSGKVergiIndirimiOranlari_Sanal(s); });
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_PERSONEL) VALUES (2019, 'OP1', "
                 "'Örnek İnşaat', 1, 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, BURO_ENTEGRE_NO) VALUES (2019, 'OP1', 0)"_s);
        // March 2019 with fixture figures and one person paid 4000
        calistir(u"INSERT INTO PEL_PERSONEL_DONEMLER (DONEM) VALUES ('2019-03-01')"_s);
        calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, SSK_PRIMINE_ESAS_TABAN, SSK_PRIMINE_ESAS_TAVAN, "
                 "ASGARI_UC_16_BUYUK, ASGARI_UC_16_KUCUK, VERGI_TUTAR_1, VERGI_ORAN_1, VERGI_TUTAR_2, VERGI_ORAN_2, "
                 "VERGI_DAMGA_VERGISI, IS_KAZALARI_ISCI, HASTALIK_ISCI, HASTALIK_ISVEREN, MALULLUK_ISCI, "
                 "MALULLUK_ISVEREN, ISSIZLIK_ISCI, ISSIZLIK_ISVEREN, SGDP_EMEKLI_ISCI, SGDP_EMEKLI_ISVEREN) VALUES "
                 "('2019-03-01', 3000, 22500, 3000, 3000, 20000, 15, 0, 20, 1, 0, 5, 7, 9, 11, 1, 2, 7, 22)"_s);
        calistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, SSK_AYLIK_GUN_SAYISI, "
                 "MESAI_NORMAL_SAAT, MESAI_NORMAL_CARPAN, F_MESAI_NORMAL_CARPAN, F_MESAI_H_SONU_CARPAN, "
                 "F_MESAI_TATIL_CARPAN, ISKOLU_TEHLIKE_SINIFI, HAFTALIK_CALISMA_GUNU_SAY, IS_KAZALARI_PRIM_ORANI) "
                 "VALUES (2019, 'OP1', '2019-03-01', '', 30, 7.5, 1, 1.5, 1.5, 2, 2, 6, 2)"_s);
        calistir(u"DELETE FROM PEL_UCRET_TANIMLARI"_s);
        calistir(u"INSERT INTO PEL_UCRET_TANIMLARI (UCRET_ID, UCRET_ADI, SSK_MATRAHA_TABI_UC_TUM, KESINTI_TUM_UC_GV, "
                 "KESINTI_TUM_UC_DAMGA, SONRAKI_DONEME_DEVIR, ASIL_UCRET, ODEME_TURU) VALUES (1, 'Ücret 1', 1, 1, 1, "
                 "0, 1, 0)"_s);
        calistir(u"INSERT INTO PEL_PERSONEL_LISTESI (YIL, FIRMA_KODU, PERSONEL_ID, ADI_SOYADI, SSK_SICIL_NO, "
                 "CINSIYETI, SUBE_KODU) VALUES (2019, 'OP1', 1, 'Zeynep Ak', 'S1', 1, '')"_s);
        calistir(u"INSERT INTO PEL_PERSONEL (YIL, FIRMA_KODU, PERSONEL_ID, DONEM, SUBE_KODU, ISE_GIRIS_TARIHI, "
                 "PERSONEL_TURU, BILDIRIM_MAHIYETI, UCRET_TIPI_NET_BRUT, MUHTASAR_UCRET_TURU, KIMLIK_TC_KIM_NO) "
                 "VALUES (2019, 'OP1', 1, '2019-03-01', '', '2018-05-02', 1, 0, 0, 12, '10000000001')"_s);
        calistir(u"INSERT INTO PEL_PERSONEL_UCRETLERI (YIL, FIRMA_KODU, DONEM, PERSONEL_ID, UCRET_ID, UCRET_TIPI, "
                 "UCRET_SEKLI, UCRET_TUTARI, CALISTIGI_GUN_SAY) VALUES (2019, 'OP1', '2019-03-01', 1, 1, 0, 0, "
                 "4000, 0)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"OP1"_s, 2019);
        ASSERT_EQ(Firma.GercekKod, u"OP1"_s);
        Firma.Ay = 3;
        Firma.Donem1 = QDate(2019, 3, 1);
        Firma.Donem2 = QDate(2019, 3, 31);
        program->mesajlar.clear();
    }

    template <class T> static T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled()) {
            ADD_FAILURE() << komut << (a ? " disabled: " + a->toolTip().toStdString() : std::string(" missing"));
            return nullptr;
        }
        m().AksiyonTetiklendi(a);
        QWidget *f = GlobalVelnaProje->AktifForm.data();
        if (!qobject_cast<T *>(f))
            ADD_FAILURE() << komut << " visible " << a->isVisible() << " opened " << (f ? f->metaObject()->className() : "nothing") << " "
                          << mesajlar().toStdString();
        return qobject_cast<T *>(f);
    }
};

TEST_F(BordroProgrami, ThePayrollIsPreparedPrintedAndItsRatesOpen)
{
    auto *e = ac<TSgkBordro>("actPersonel_UcretBordrosu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(e->VelnaForm1->FormBasligi(), u"ÜCRET BORDROSU"_s);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    ASSERT_EQ(e->mdListe->rowCount(), 1) << mesajlar().toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->FileName().endsWith(u"Bordro.prx"_s)) << r->FileName().toStdString();
    EXPECT_EQ(r->DegiskenDegeri(u"DonemAy"_s).toString(), u"'(3) MART'"_s);
    EXPECT_EQ(r->DegiskenDegeri(u"MahiyetAsil"_s).toString(), u"'X'"_s);
    const QString metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    EXPECT_TRUE(metin.contains(u"Zeynep Ak"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"ÖRNEK İNŞAAT"_s)) << metin.toStdString();

    QString baslik;
    program->ModalCevabi = [&baslik](QDialog &d) {
        baslik = d.windowTitle();
        return int(QDialog::Rejected);
    };
    e->VelnaForm1->Islemler()->Oranlar->Baslat();
    EXPECT_EQ(baslik, u"VERGİ İNDİRİMİ ORANLARI"_s);
    e->close();
}

TEST_F(BordroProgrami, ThePostingWithNeitherBoxChangesNothingAndItsAccountsOpen)
{
    auto *e = ac<TSgkEntegrasyon>("actPersonel_BordroEntegrasyonu");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->aTumFirmalar->setChecked(true);
    EXPECT_FALSE(e->aCalisilanFirma->isChecked());
    e->aTumFirmalar->setChecked(false);
    e->VelnaForm1->Islemler()->Entegre->Baslat();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='OP1'"_s), 0);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    QString baslik, sube;
    int tur = 0;
    program->ModalCevabi = [&](QDialog &d) {
        if (auto *a = qobject_cast<TEntegreAyari_Sanal *>(&d)) {
            baslik = a->windowTitle();
            sube = a->Form_SubeKodu;
            tur = a->Form_AlanNo;
        }
        return int(QDialog::Rejected);
    };
    QAction *a = e->findChild<QAction *>(u"actEntegreTanimlari_DigerUcretli"_s);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), u"12 - Entegre Tanımları"_s);
    a->trigger();
    EXPECT_EQ(tur, 12);
    EXPECT_EQ(sube, u"MERKEZ"_s);
    EXPECT_EQ(baslik, u"DİĞER ÜCRETLİLER İÇİN ENTEGRASYON KODLARI"_s);

    // the working firm ticked and confirmed: its rows are written
    e->aCalisilanFirma->setChecked(true);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    e->VelnaForm1->Islemler()->Entegre->Baslat();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_MUHTASAR WHERE FIRMA_KODU='OP1' AND ENTEGRE_2=374"_s), 1)
        << mesajlar().toStdString();
    e->close();
}

TEST_F(BordroProgrami, TheBankListOpens)
{
    auto *e = ac<TSgkBankaMaasListesi>("actPersonel_BankaMaasListesi");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    e->VelnaForm1->Islemler()->Hazirla->Baslat();
    EXPECT_EQ(e->mdListe->rowCount(), 1);
    e->VelnaForm1->Islemler()->Yazdir->Baslat();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr);
    const QString metin = PdfSayfaMetinleri(r->Hazir()).join(u' ');
    EXPECT_TRUE(metin.contains(u"10000000001"_s)) << metin.toStdString() << mesajlar().toStdString();
    EXPECT_TRUE(metin.contains(u"BANKA MAAŞ LİSTESİ"_s)) << metin.toStdString();
    e->close();
}

} // namespace

#include "test_bordroekran_program.moc"
