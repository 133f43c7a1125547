// The withholding return worksheet in the program as main() starts it: it opens from its command, refuses to
// prepare without a period, prepares a quarter's boxes, payments and workplaces from the withholding records and a
// payroll of fixtures, and saves the quarter's annex under its first month with the declaration registered.
#include "database/BeyanTurleri.h"
#include "database/Firma.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/muhsgk/MuhtasarBeyannamesiEkrani.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/support/GirisliProgram.h"
#include "ui_MuhtasarBeyanname.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class MuhtasarBeyannameProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2024, 'MB1', 'Beyan Ticaret', 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, IS_TELEFONU1, MUHTASAR_BEYANNAME, GIB_ISYERI_KODU, SSK_ISYERI_SIC_NO, ADRES_NO, "
                 "KIRA_VAR, SSK_SIC_IL, SSK_SIC_ILCE, SSK_SIC_ARACI) VALUES (2024, 'MB1', 'Beyan Ticaret', 'Beyan', "
                 "'Ticaret', 34250, '1234567890', '02125551234', 0, '0001', '4.1234.01', '1111111111', 0, '034', "
                 "'12', '')"_s);
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI, IS_TAM_ADRES) VALUES "
                 "(2024, 'MB1', '22222222222', 'Ayşe', 'Kaya', 'GAZİ CD. NO:2 İZMİR')"_s);
        for (const char *r : {"'2024-01-31', 12, 3000, 300, '', 'MERKEZ', 2", "'2024-02-15', 22, 1000, 200, "
                                                                              "'22222222222', 'MERKEZ', 0",
                              "'2024-04-01', 22, 5000, 1000, '22222222222', 'MERKEZ', 0"})
            calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, STOPAJ_SAHIBI_KODU, "
                     "SUBE_KODU, CALISAN_ISCI_SAYISI) VALUES (2024, 'MB1', %1)"_s.arg(QString::fromLatin1(r)));
        calistir(u"UPDATE PEL_MUHTASAR SET GV_MATRAHI=BRUT WHERE ALAN_NO=12"_s);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        calistir(u"DELETE FROM PEL_MUHTASAR_EK_ISYERI"_s);
        calistir(u"DELETE FROM PEL_MUHTASAR_EK_CALISAN"_s);
        m().FirmaSec(u"MB1"_s, 2024);
        for (int ay : {1, 2}) {
            TBordroCalisani c;
            c.Kadin = ay == 2;
            c.Pusula.ToplamUcret = Currency::Tamsayi(1500);
            c.Pusula.GelirVergisi = Currency::Tamsayi(150);
            c.Pusula.IsverenPrimi = Currency::Tamsayi(300);
            bordro.Ekle(QDate(2024, ay, 1), c);
        }
        program->mesajlar.clear();
    }
    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TMuhtasarBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    static TMuhtasarBeyanname *ac()
    {
        QAction *komut = aksiyon("actBuro_MuhtasarBeyanname");
        if (!komut || !komut->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(komut);
        return qobject_cast<TMuhtasarBeyanname *>(GlobalVelnaProje->AktifForm.data());
    }
    static QString hucre(QStandardItemModel *m, int r, int c)
    {
        const QStandardItem *i = m->item(r, c);
        return i ? i->text().remove(u' ').remove(u'.') : QString();
    }

    BordroFiksturu bordro;
};

} // namespace

TEST_F(MuhtasarBeyannameProgrami, AQuarterIsPreparedAndSavedUnderItsFirstMonth)
{
    TMuhtasarBeyanname *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"MUHTASAR BEYANNAME"_s);
    // a quarterly filer: the kind is fixed, and nothing is chosen yet
    EXPECT_EQ(f->ui->donemtipi->currentText(), u"Üç Aylık"_s);
    EXPECT_FALSE(f->ui->donemtipi->isEnabled());
    EXPECT_EQ(f->ui->donem->count(), 4);
    f->VelnaForm1->Hazirla();
    EXPECT_TRUE(mesajlar().contains(u"Muhtasar beyanname için dönem seçmelisiniz."_s)) << mesajlar().toStdString();
    EXPECT_EQ(f->mdMatrah->rowCount(), 0);

    program->mesajlar.clear();
    f->ui->donem->setCurrentIndex(0);
    // with no saved annex the workplace grids stay empty until prepared again
    EXPECT_EQ(f->mdIsyeri->rowCount(), 0);
    f->VelnaForm1->Hazirla();
    EXPECT_EQ(f->ui->aYili->text(), u"2024"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 0, 1), u"012"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 0, 3), u"300,00"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 9, 2), u"4000,00"_s);
    EXPECT_EQ(hucre(f->mdMatrah, 9, 3), u"500,00"_s);
    EXPECT_EQ(f->mdMahsup->rowCount(), 5);
    EXPECT_EQ(hucre(f->mdMahsup, 1, 2), u"500,00"_s);
    EXPECT_EQ(hucre(f->mdIcmal, 1, 2), u"500,00"_s);
    EXPECT_EQ(hucre(f->mdIcmal, 3, 2), u"500,00"_s);
    ASSERT_EQ(f->mdOdemeListesi->rowCount(), 1);
    EXPECT_EQ(hucre(f->mdOdemeListesi, 0, 2), u"022"_s);
    EXPECT_EQ(hucre(f->mdOdemeListesi, 0, 4), u"200,00"_s);
    ASSERT_EQ(f->mdIsyeri->rowCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(f->mdIsyeri->item(0, 1)->text(), u"0001"_s);
    EXPECT_EQ(f->mdIsyeri->item(0, 12)->text(), u"000"_s);
    ASSERT_EQ(f->mdCalisanlar->rowCount(), 2);
    EXPECT_EQ(f->mdCalisanlar->item(1, 0)->text(), u"2.Ay"_s);
    EXPECT_EQ(f->mdCalisanlar->item(1, 2)->text(), u"4123401"_s);

    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT DISTINCT DONEM FROM PEL_MUHTASAR_EK_ISYERI"_s),
              (QList<QVector<QVariant>>{{1}}));
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_MUHTASAR_EK_CALISAN WHERE DONEM=1"_s)[0][0].toInt(), 2);
    QVariantMap satir;
    ASSERT_TRUE(BeyannameSatiriOku(u"MB1"_s, 2024,
                                   BeyannameAnahtari(btMUH, bdt3Aylik, 3, TDonemBicimi::CeyrekSonAyi), satir))
        << mesajlar().toStdString();
    EXPECT_TRUE(satir.value(u"XML_DOSYA"_s).toString().contains(u"<beyanname"_s));

    // an employee row the table refuses after the workplaces were written: nothing of the month changes
    const QString ad = ProgramdanSatirlar(u"SELECT ISYERI_ADI FROM PEL_MUHTASAR_EK_ISYERI"_s)[0][0].toString();
    calistir(u"ALTER TABLE PEL_MUHTASAR_EK_CALISAN ADD CONSTRAINT CK_TEST_PATLA CHECK (ASGARI_KADIN < 99)"_s);
    f->mdIsyeri->item(0, 2)->setText(u"YENİ AD"_s);
    f->mdCalisanlar->item(1, 3)->setText(u"99"_s);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    calistir(u"ALTER TABLE PEL_MUHTASAR_EK_CALISAN DROP CONSTRAINT CK_TEST_PATLA"_s);
    EXPECT_TRUE(mesajlar().contains(u"Muhtasar beyanname ekleri kaydedilemedi; kayıtlı bilgiler değiştirilmedi."_s))
        << mesajlar().toStdString();
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT ISYERI_ADI FROM PEL_MUHTASAR_EK_ISYERI"_s),
              (QList<QVector<QVariant>>{{ad}}));
    EXPECT_EQ(ProgramdanSatirlar(u"SELECT COUNT(*) FROM PEL_MUHTASAR_EK_CALISAN WHERE DONEM=1"_s)[0][0].toInt(), 2);

    // chosen again, the period shows its saved annex
    f->ui->donem->setCurrentIndex(1);
    EXPECT_EQ(f->mdIsyeri->rowCount(), 0);
    f->ui->donem->setCurrentIndex(0);
    EXPECT_EQ(f->mdIsyeri->rowCount(), 1);
    EXPECT_EQ(f->mdCalisanlar->rowCount(), 2);
}
