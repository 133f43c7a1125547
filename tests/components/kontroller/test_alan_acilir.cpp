#include "components/kontroller/Acilir.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/CizilenDugme.h"
#include "components/kontroller/Saydamlik.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace {

class AcilirTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<QWidget>();
        form->resize(400, 300);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    std::unique_ptr<QWidget> form;
};

TEST_F(AcilirTesti, AcilisSolmaAdimlari)
{
    EXPECT_EQ(TPopupForm::AcilisAdimlari(), QList<int>({10, 31, 66, 115, 178, 255}));
}

TEST_F(AcilirTesti, ListeAyiriciyiAtlarVeSecilmez)
{
    TPopupListe liste;
    int kapanis = 0;
    liste.setOgeler({"Bir", "--", "İki"});
    liste.Text = "";
    liste.OnClosed = [&] { ++kapanis; };
    liste.Popup(form.get(), 0, 0);
    EXPECT_EQ(liste.Liste->currentRow(), 0);
    QTest::keyClick(liste.Liste, Qt::Key_Down);
    EXPECT_EQ(liste.Liste->currentRow(), 2);
    // A click on the separator chooses nothing and leaves the picker open.
    const QRect ayirici = liste.Liste->visualItemRect(liste.Liste->item(1));
    QTest::mouseClick(liste.Liste->viewport(), Qt::LeftButton, Qt::NoModifier, ayirici.center());
    EXPECT_TRUE(liste.isVisible());
    EXPECT_FALSE(liste.Liste->item(1)->isSelected());
    QTest::keyClick(liste.Liste, Qt::Key_Return);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_TRUE(liste.Selected);
    EXPECT_EQ(liste.Text, "İki");
    EXPECT_EQ(liste.ItemIndex, 2);
    EXPECT_EQ(kapanis, 1);
    EXPECT_FALSE(liste.OnClosed);
}

TEST_F(AcilirTesti, ListeEscIleSecimsizKapanir)
{
    TPopupListe liste;
    liste.setOgeler({"Bir", "İki"});
    liste.Text = "iki";
    liste.Popup(form.get());
    EXPECT_EQ(liste.Liste->currentRow(), 1);
    QTest::keyClick(liste.Liste, Qt::Key_Escape);
    EXPECT_FALSE(liste.isVisible());
    EXPECT_FALSE(liste.Selected);
    EXPECT_EQ(liste.Text, TPopupListe::BosSecim());
}

TEST_F(AcilirTesti, UzunListeOnBesSatirGosterir)
{
    TPopupListe liste;
    QStringList ogeler;
    for (int i = 1; i <= 40; ++i)
        ogeler << QStringLiteral("Öğe %1").arg(i);
    liste.setOgeler(ogeler);
    liste.Popup(form.get());
    const int satir = liste.Liste->visualItemRect(liste.Liste->item(0)).height();
    EXPECT_EQ(liste.Liste->height(), 15 * satir);
    EXPECT_GT(liste.Liste->verticalScrollBar()->maximum(), 0);
    liste.close();
}

TEST_F(AcilirTesti, ListeAlanlaVeEnGenisOgeyleGenisler)
{
    TAkilliAlan alan(form.get());
    alan.resize(80, 21);
    alan.show();
    alan.setAlanTipi(atListe);
    const QString uzun(40, u'W');
    alan.Liste = {"a", uzun};
    alan.setFocus();
    alan.PopupAc();
    TPopupListe *liste = PopupListe();
    ASSERT_TRUE(liste->isVisible());
    const int genislik = QFontMetrics(liste->Liste->font()).horizontalAdvance(uzun);
    EXPECT_GE(liste->Liste->width(), genislik);
    liste->close();
    alan.Liste = {"a"};
    alan.PopupAc();
    EXPECT_GE(liste->width(), 80);
    liste->close();
}

TEST_F(AcilirTesti, TakvimBugundenAcilirEscTarihiSiler)
{
    const auto saat = TAkilliAlan::Bugun;
    TAkilliAlan::Bugun = [] { return QDate(2024, 2, 29); };
    TPopupTakvim takvim;
    takvim.Tarih = QDate();
    takvim.Popup(form.get());
    TAkilliAlan::Bugun = saat;
    EXPECT_EQ(takvim.Takvim->selectedDate(), QDate(2024, 2, 29));
    QTest::keyClick(&takvim, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(takvim.isVisible());
    EXPECT_FALSE(takvim.Selected);
    takvim.Tarih = QDate(2024, 2, 29);
    takvim.Popup(form.get());
    EXPECT_EQ(takvim.Takvim->monthShown(), 2);
    QTest::keyClick(&takvim, Qt::Key_Escape);
    EXPECT_FALSE(takvim.Tarih.isValid());
}

TEST_F(AcilirTesti, RenkSecicisiEscIleOtomatik)
{
    TPopupRenk renk;
    renk.Renk = 0x0000FF;
    renk.Popup(form.get());
    EXPECT_EQ(renk.Tablo->Renk(), 0x0000FF);
    QTest::keyClick(renk.Tablo, Qt::Key_Escape);
    EXPECT_FALSE(renk.isVisible());
    EXPECT_FALSE(renk.Selected);
    EXPECT_EQ(renk.Renk, -1);
    // The automatic row and the cells under a point.
    EXPECT_EQ(renk.Tablo->NoktadakiRenk({60, 4}), -1);
    EXPECT_EQ(renk.Tablo->NoktadakiRenk({3, TPopupRenkTablosu::OtomatikYukseklik + 1}), 0x000000);
    EXPECT_FALSE(renk.Tablo->NoktadakiRenk({500, 4}).has_value());
}

TEST_F(AcilirTesti, RenkAlaniCercevesiRengiCizer)
{
    TAkilliAlan alan(form.get());
    alan.setAlanTipi(atRenk);
    alan.resize(100, 21);
    alan.setRenk(0xFF0000);
    alan.show();
    const QImage resim = alan.grab().toImage();
    // The inner rectangles from (2, 2) and (3, 3) in the chosen colour (blue, $00BBGGRR).
    EXPECT_EQ(resim.pixelColor(2, 10), QColor(0, 0, 255));
    EXPECT_EQ(resim.pixelColor(50, 3), QColor(0, 0, 255));
    EXPECT_EQ(resim.pixelColor(97, 10), QColor(0, 0, 255));
}

// A colour picker that keeps the alphas of its fades.
class TSayanRenkSecici : public TPopupRenk
{
public:
    QList<int> adimlar;

protected:
    void SolmaAdimi(int Alfa) override
    {
        adimlar << Alfa;
        TPopupRenk::SolmaAdimi(Alfa);
    }
};

TEST_F(AcilirTesti, SolmaSaydamlikAdimlariylaVeKapanistaKatmanKalkar)
{
    const bool eskiGenel = QApplication::isEffectEnabled(Qt::UI_General);
    const bool eski = QApplication::isEffectEnabled(Qt::UI_AnimateCombo);
    for (bool animasyon : {true, false}) {
        // the combo animation counts only with the general effects on
        QApplication::setEffectEnabled(Qt::UI_General, animasyon);
        QApplication::setEffectEnabled(Qt::UI_AnimateCombo, animasyon);
        TSayanRenkSecici secici;
        EXPECT_EQ(secici.Animasyon(), animasyon);
        secici.Popup(form.get());
        ASSERT_TRUE(secici.isVisible());
        // Made translucent at 0 before it shows, then the six steps up to opaque.
        EXPECT_EQ(secici.adimlar, animasyon ? QList<int>({0, 10, 31, 66, 115, 178, 255}) : QList<int>());
        EXPECT_EQ(PencereKatmanli(&secici), animasyon);
        EXPECT_DOUBLE_EQ(secici.windowOpacity(), 1.0);
        secici.adimlar.clear();
        QTest::keyClick(secici.Tablo, Qt::Key_Escape);
        EXPECT_FALSE(secici.isVisible());
        EXPECT_EQ(secici.adimlar, animasyon ? QList<int>({224, 140, 0}) : QList<int>());
        // Closed, the layering is switched off and the window opaque again for the next opening.
        EXPECT_FALSE(PencereKatmanli(&secici));
        EXPECT_DOUBLE_EQ(secici.windowOpacity(), 1.0);
    }
    QApplication::setEffectEnabled(Qt::UI_General, eskiGenel);
    QApplication::setEffectEnabled(Qt::UI_AnimateCombo, eski);
    EXPECT_EQ(TPopupForm::KapanisAdimlari(), QList<int>({224, 140, 0}));
}

TEST_F(AcilirTesti, RenkSecicisiRenkTablosuUzerinde)
{
    TPopupRenk secici;
    TPopupRenkTablosu *t = secici.Tablo;
    // The colour table control with the office palette under the automatic row, 120 by 96 pixels.
    EXPECT_EQ(t->RenkTablosuTipi(), rttOffice);
    EXPECT_TRUE(t->OtomatikRenkSecenegi());
    EXPECT_EQ(t->size(), QSize(120, 96));
    EXPECT_EQ(t->Cells(7, 3), QString::number(0x969696));
    secici.Renk = 0x969696;
    secici.Popup(form.get());
    ASSERT_TRUE(secici.isVisible());
    EXPECT_EQ(t->currentRow(), 3);
    EXPECT_EQ(t->currentColumn(), 7);
    // The cell under the moving pointer is selected; over the automatic row the whole row is.
    QTest::mouseMove(t->viewport(), QPoint(15 + 7, 16 + 8));
    EXPECT_EQ(t->currentRow(), 1);
    EXPECT_EQ(t->currentColumn(), 1);
    QTest::mouseMove(t->viewport(), QPoint(100, 5));
    EXPECT_EQ(t->currentIndex(), t->model()->index(0, 0));
    QTest::keyClick(t, Qt::Key_Return);
    EXPECT_FALSE(secici.isVisible());
    EXPECT_TRUE(secici.Selected);
    EXPECT_EQ(secici.Renk, -1);
    // Another palette the caller asks for.
    secici.RenkTablosuTipi = rtt16;
    secici.Renk = 0x00FFFF;
    secici.Popup(form.get());
    EXPECT_EQ(t->RenkTablosuTipi(), rtt16);
    EXPECT_EQ(t->currentRow(), 2);
    EXPECT_EQ(t->currentColumn(), 3);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5 * 15 + 3, 16 + 3));
    EXPECT_EQ(secici.Renk, 0x800080);
}

TEST_F(AcilirTesti, YanDugmeCizilenDugmeAlaninRenkleriyle)
{
    TAkilliAlan alan(form.get());
    alan.resize(100, 21);
    alan.ZeminInAktif = 0x00FFFF;
    alan.setDugmeGenisligi(16);
    alan.show();
    const struct
    {
        TAlanTipi tip;
        TDugmeResmi resim;
    } durumlar[] = {{atListe, dr_ListeAsagiOk}, {atListeMetin, dr_ListeAsagiOk}, {atMetinSecim, dr_Secim},
                    {atTarih, dr_Tarih},        {atSpin, dr_Spin_Yukari},        {atRenk, dr_Renk}};
    for (const auto &d : durumlar) {
        alan.setAlanTipi(d.tip);
        TXPControlButton *dugme = alan.MenuDugme();
        ASSERT_NE(dugme, nullptr);
        EXPECT_EQ(dugme->OtomatikDugmeResmi(), d.resim) << int(d.tip);
        EXPECT_TRUE(dugme->Caption().isEmpty());
    }
    EXPECT_EQ(alan.SpinDugme()->OtomatikDugmeResmi(), dr_Spin_Asagi);
    // Yellow background: the outer line 64 darker, the first and last button colours 48 lighter and darker.
    TXPControlButtonColors &renk = alan.MenuDugme()->CustomColors();
    EXPECT_EQ(renk.OutRect(), QColor(191, 191, 0));
    EXPECT_EQ(renk.BtnFirst(), QColor(255, 255, 48));
    EXPECT_EQ(renk.BtnLast(), QColor(207, 207, 0));
    // A disabled field disables its buttons.
    alan.setEnabled(false);
    EXPECT_FALSE(alan.MenuDugme()->isEnabled());
    EXPECT_EQ(alan.MenuDugme()->CizimDurumu(), 3);
}

} // namespace

#include "components/kontroller/OrnekPanel_C1.h"

namespace {

TEST(AlanOrnekPaneli, ResmiAlinir)
{
    std::unique_ptr<QWidget> panel(AlanOrnekPaneli());
    panel->show();
    const QImage resim = panel->grab().toImage();
    EXPECT_FALSE(resim.isNull());
    EXPECT_GT(resim.width(), 200);
    EXPECT_GT(resim.height(), 200);
}

} // namespace
