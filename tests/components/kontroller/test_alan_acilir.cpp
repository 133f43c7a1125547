#include "components/kontroller/Acilir.h"
#include "components/kontroller/AkilliAlan.h"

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
    EXPECT_EQ(renk.Tablo->Renk, 0x0000FF);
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
