/*
 * Builds the month picker without showing it, checks its texts and twelve rows, then sets the
 * search box and reads the current row and the selected month after each text.
 */
#include "common/Cevirmeler_Tarih.h"
#include "framework/VelnaForm.h"
#include "shell/Form_DonemSecimi.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The month picker: the twelve months by number and name; typing moves to a month and never filters the list.
TEST(AySecici, TypingMovesToTheMonthWithoutFiltering)
{
    TDonem_Secimi_Sanal secim;
    EXPECT_EQ(secim.windowTitle(), u"DÖNEM"_s);
    EXPECT_EQ(secim.lblAciklama->text(), u"Çalışılacak Dönemi Seçiniz"_s);
    EXPECT_EQ(secim.AramaTipi(), sfatBul);
    QAbstractItemModel *model = secim.grListe->model();
    ASSERT_EQ(model->rowCount(), 12);
    EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), u"No"_s);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), u"Dönem"_s);
    // Months count from 1 and model rows from 0, hence the ay - 1.
    for (int ay = 1; ay <= 12; ++ay) {
        EXPECT_EQ(model->index(ay - 1, 0).data().toInt(), ay);
        EXPECT_EQ(model->index(ay - 1, 1).data().toString(), AyAdi(ay));
    }
    // The search covers both columns and ignores case: "11" finds a number, "ara" finds Aralık.
    // "Ma" stops at Mart, the first match, and "May" moves on to Mayıs.
    const std::pair<const char *, int> durumlar[] = {{"Ma", 3}, {"May", 5}, {"11", 11}, {"ara", 12}, {"Ş", 2}};
    for (const auto &[yazilan, ay] : durumlar) {
        secim.aAra_GY->setText(QString::fromUtf8(yazilan));
        EXPECT_EQ(secim.grListe->currentIndex().row(), ay - 1) << yazilan;
        for (int r = 0; r < 12; ++r)
            EXPECT_FALSE(secim.grListe->isRowHidden(r)) << yazilan;
        EXPECT_EQ(secim.Secilen(u"Ay"_s).toInt(), ay) << yazilan;
    }
}
