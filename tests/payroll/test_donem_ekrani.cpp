// The period list "DÖNEM" and the new-period dialog on a real embedded database: the year's rows with their texts,
// a row chosen by its number, a period added from the dialog with the month after the latest, an existing one
// refused, a delete asked first, and closing refused while an add runs.

#include "database/FbVeritabani.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "payroll/ekran/DonemSecimi.h"
#include "tests/payroll/BordroVeritabani.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class DonemEkrani : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        for (const QDate &d : {QDate(2019, 1, 1), QDate(2019, 3, 1), QDate(2020, 1, 1)}) {
            DonemEkle(d);
            ParametreEkle(d);
        }
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            return Cevap;
        });
        TCalismaBaglami b;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        Liste = std::make_unique<TSgkDonemSec_Sanal>(b);
        Liste->ListeyiDoldur();
    }
    void TearDown() override
    {
        Liste.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        TBordroVeritabani::TearDown();
    }
    QStringList Satir(int i) const
    {
        QStringList l;
        for (int k = 0; k < Liste->grListe->columnCount(); ++k)
            l << Liste->grListe->item(i, k)->text();
        return l;
    }
    void Enter(QWidget *w)
    {
        QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }

    std::unique_ptr<TSgkDonemSec_Sanal> Liste;
    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgTamam;
};

TEST_F(DonemEkrani, TheYearsPeriodsAndAChoiceByNumber)
{
    EXPECT_EQ(Liste->windowTitle(), u"DÖNEM"_s);
    ASSERT_EQ(Liste->grListe->rowCount(), 2);
    EXPECT_EQ(Satir(0), (QStringList{u"1"_s, u"01 OCAK  -  31 OCAK"_s, u"01.01.2019"_s, u"31.01.2019"_s}));
    EXPECT_EQ(Satir(1).at(1), u"01 MART  -  31 MART"_s);

    // a number beyond the list does nothing; 2 confirms March
    Liste->aSecim->setValue(5);
    Enter(Liste->aSecim);
    EXPECT_FALSE(Liste->Donem1.isValid());
    Liste->aSecim->setValue(2);
    Enter(Liste->aSecim);
    EXPECT_EQ(Liste->Donem1, QDate(2019, 3, 1));
    EXPECT_EQ(Liste->Donem2, QDate(2019, 3, 31));
    EXPECT_EQ(Liste->result(), int(QDialog::Accepted));
}

TEST_F(DonemEkrani, AddingOffersTheNextMonthAndRefusesToCloseMeanwhile)
{
    Liste->show();
    int onerilen = -1;
    bool kapandi = true;
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *yeni = qobject_cast<TYeniDonem_Sanal *>(&d);
        if (!yeni)
            return int(QDialog::Rejected);
        EXPECT_EQ(yeni->windowTitle(), u"YENİ DÖNEM"_s);
        onerilen = yeni->DonemListesi->currentIndex();
        kapandi = Liste->close();
        yeni->mdTamamBasildi();
        return yeni->result();
    });
    Liste->mdEkle->click();
    // April after March
    EXPECT_EQ(onerilen, 3);
    EXPECT_FALSE(kapandi);
    EXPECT_TRUE(Liste->isVisible());
    EXPECT_EQ(Mesajlar, QStringList{u"Bu işlem yapılırken beklemeniz gerekmektedir. Programı sonlandırırsanız tüm "
                                    "personel verileriniz bozulacaktır."_s});
    ASSERT_EQ(Liste->grListe->rowCount(), 3);
    EXPECT_EQ(Satir(2).at(2), u"01.04.2019"_s);
    EXPECT_FALSE(Liste->IslemYapiliyor());
    EXPECT_FALSE(Liste->ProgressBar1->isVisible());

    // March again is refused
    Mesajlar.clear();
    ModalYanitlayiciAta([&](QDialog &d) {
        auto *yeni = qobject_cast<TYeniDonem_Sanal *>(&d);
        yeni->DonemListesi->setCurrentIndex(2);
        yeni->mdTamamBasildi();
        return yeni->result();
    });
    Liste->mdEkle->click();
    EXPECT_EQ(Mesajlar, QStringList{u"Bu dönem daha önceden oluşturulmuş."_s});
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-03-01'").toInt(), 1);

    // cancelled, nothing is added
    ModalYanitlayiciAta([](QDialog &d) {
        qobject_cast<TYeniDonem_Sanal *>(&d)->mdIptalBasildi();
        return d.result();
    });
    Liste->mdEkle->click();
    EXPECT_EQ(Liste->grListe->rowCount(), 3);
    Liste->close();
}

TEST_F(DonemEkrani, DeletingAsksFirst)
{
    Liste->grListe->setCurrentCell(1, 0);
    Cevap = dgHayir;
    Liste->mdSil->click();
    ASSERT_EQ(Mesajlar.size(), 1);
    EXPECT_TRUE(Mesajlar[0].startsWith(u"\"01.03.2019\" dönemine ait, tüm firmaların personel bilgileri silinecektir."_s))
        << Mesajlar[0].toStdString();
    EXPECT_EQ(Liste->grListe->rowCount(), 2);
    Cevap = dgEvet;
    Liste->mdSil->click();
    EXPECT_EQ(Liste->grListe->rowCount(), 1);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_DONEMLER WHERE DONEM='2019-03-01'").toInt(), 0);
    EXPECT_EQ(Tek("SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM WHERE DONEM='2019-03-01'").toInt(), 0);
}

} // namespace
