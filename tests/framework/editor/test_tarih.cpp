/*
 * Checks how the date editor turns what a user types into a date. The first test calls the
 * completion function directly; the others drive a real window in which a date editor, a second
 * line edit and a screen controller work together. Typed text is completed when the focus leaves
 * the editor or when an operation of the controller starts, and a text that is no date blocks the
 * save operation. The working period, here March 2019, is shared global state that supplies a
 * missing month and year, so it has to be in force before any text is completed.
 */
#include "EditorTestYardimci.h"
#include "common/Cevirmeler_Tarih.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/vxTarih.h"

#include <QCalendarWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

TEST(TarihEditoru, EksikMetinCalismaDonemindenTamamlanir)
{
    // The object is not read again; building it puts March 2019 in force for the calls below. That
    // is how "5" gets its month and year and becomes 05.03.2019.
    TCalismaDonemi donem(2019, 3);
    struct TDurum
    {
        TvxTarihTuru tur;
        QString yazilan, beklenen;
    };
    // A day beyond the end of its month is pulled back to the last day, so 31.2 gives 28.02.2019,
    // while 29.2.2020 stays because 2020 is a leap year. In the short form "05.03.00" the year 0
    // counts as not given and becomes 2019. A day of 0 empties the text, but month 13 or hour 25
    // returns the input untouched, not even padded with zeros.
    const TDurum durumlar[] = {
        {ckDate, QStringLiteral("5"), QStringLiteral("05.03.2019")},
        {ckDate, QStringLiteral("5.4"), QStringLiteral("05.04.2019")},
        {ckDate, QStringLiteral("5.4.18"), QStringLiteral("05.04.2018")},
        {ckDate, QStringLiteral("5/4"), QStringLiteral("05.04.2019")},
        {ckDate, QStringLiteral("31.2"), QStringLiteral("28.02.2019")},
        {ckDate, QStringLiteral("31.4"), QStringLiteral("30.04.2019")},
        {ckDate, QStringLiteral("29.2.2020"), QStringLiteral("29.02.2020")},
        // Full length: nothing is completed, the year 0 is 2000.
        {ckDate, QStringLiteral("05.03.0000"), QStringLiteral("05.03.2000")},
        {ckDate, QStringLiteral("05.03.00"), QStringLiteral("05.03.2019")},
        // No date: the text stays for the editor's own validation.
        {ckDate, QStringLiteral("05.13.2019"), QStringLiteral("05.13.2019")},
        {ckDate, QStringLiteral(""), QStringLiteral("")},
        {ckDate, QStringLiteral("0.4"), QStringLiteral("")},
        {ckDateTime, QStringLiteral("5.3.2019 14:30"), QStringLiteral("05.03.2019 14:30")},
        {ckDateTime, QStringLiteral("5"), QStringLiteral("05.03.2019 00:00")},
        {ckDateTime, QStringLiteral("5.3.2019 25:00"), QStringLiteral("5.3.2019 25:00")},
    };
    // The same format goes in for both kinds. The ckDate rows still come back without a time, so
    // the kind decides whether hh:nn is used.
    const QString tarihSaat = QStringLiteral("dd.mm.yyyy hh:nn");
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        EXPECT_EQ(TarihMetniniTamamla(d.yazilan, d.tur, tarihSaat), d.beklenen);
    }

    // Without a working period the clock completes the text.
    TCalismaDonemi bos(0, 0);
    // Just the year and month of the clock matter here: "1" becomes the first day of the current
    // month.
    const QDate bugun = QDate::currentDate();
    EXPECT_EQ(TarihMetniniTamamla(QStringLiteral("1"), ckDate, tarihSaat),
              TarihiKisaMetneCevir(QDate(bugun.year(), bugun.month(), 1)));
}

namespace {

// A screen with a controller, a date editor and another editor to move the focus to.
class TarihEkrani : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *yerlesim = new QVBoxLayout(&form);
        tarih = new TvxDateEdit(&form);
        diger = new QLineEdit(&form);
        yerlesim->addWidget(tarih);
        yerlesim->addWidget(diger);
        kontrol = new TVelnaForm(&form);
        kontrol->FormOlustur();
        // Stores the editor's value at the moment the perform step runs, so the tests see what a
        // save would have taken. An operation that is refused adds nothing.
        kontrol->Islemler()->Kayit->OnGerceklestir = [this] { kayitlar << tarih->EditValue(); };
        form.show();
        form.activateWindow();
        // Focus changes reach the editors only in an active window, and the completion depends on
        // them. A failed assertion here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        tarih->setFocus();
    }

    // Declared before the form, so the working period is in force before the widgets are built and
    // outlives them.
    TCalismaDonemi donem{2019, 3};
    // Parent of the widgets below and their owner: they go with it, and the raw pointers must not
    // be deleted.
    QWidget form;
    TvxDateEdit *tarih = nullptr;
    QLineEdit *diger = nullptr;
    TVelnaForm *kontrol = nullptr;
    QList<QVariant> kayitlar;
};

} // namespace

TEST_F(TarihEkrani, YazilanTarihAyrilirkenTamamlanir)
{
    struct TDurum
    {
        QString tuslar, yazilan;
        QDate tarih;
    };
    // Each of / - * + and _ is turned into a point while typing. The missing parts are filled in
    // later, on leaving, so "5*4+18" first reads 5.4.18 and then becomes 05.04.2018.
    const TDurum durumlar[] = {
        {QStringLiteral("5"), QStringLiteral("5"), QDate(2019, 3, 5)},
        {QStringLiteral("5/4"), QStringLiteral("5.4"), QDate(2019, 4, 5)},
        {QStringLiteral("5-4"), QStringLiteral("5.4"), QDate(2019, 4, 5)},
        {QStringLiteral("5*4+18"), QStringLiteral("5.4.18"), QDate(2018, 4, 5)},
        {QStringLiteral("31_2"), QStringLiteral("31.2"), QDate(2019, 2, 28)},
        {QString(), QString(), QDate()},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.tuslar.toStdString());
        // The row before ended with the focus in the other editor; without this step there would
        // be no leaving to complete the text.
        tarih->setFocus();
        tarih->clear();
        Yaz(tarih, d.tuslar);
        // The qualified call reads the raw characters of the line edit, before any completion.
        EXPECT_EQ(tarih->QLineEdit::text(), d.yazilan);
        diger->setFocus();
        EXPECT_FALSE(tarih->Gecersiz());
        EXPECT_EQ(tarih->EditValue(), d.tarih.isValid() ? QVariant(d.tarih) : QVariant());
        EXPECT_EQ(tarih->QLineEdit::text(), d.tarih.isValid() ? d.tarih.toString(QStringLiteral("dd.MM.yyyy")) : "");
    }

    // From the tenth character on a separator key types the time separator.
    tarih->Properties().Kind = ckDateTime;
    tarih->Properties().EditFormat.clear();
    tarih->Properties().DisplayFormat.clear();
    tarih->setFocus();
    tarih->clear();
    // The comma is the fourteenth character, past the ten of the date, so it becomes a colon and
    // not a point.
    Yaz(tarih, QStringLiteral("05.04.2019 14,30"));
    EXPECT_EQ(tarih->QLineEdit::text(), QStringLiteral("05.04.2019 14:30"));
    diger->setFocus();
    EXPECT_EQ(tarih->EditValue(), QVariant(QDateTime(QDate(2019, 4, 5), QTime(14, 30))));
    EXPECT_EQ(tarih->QLineEdit::text(), QStringLiteral("05.04.2019 14:30"));
}

TEST_F(TarihEkrani, GecersizTarihEkranIslemleriniDurdurur)
{
    Yaz(tarih, QStringLiteral("05.13.2019"));
    // The focus is still in the date editor. The operation validates it first and ends with an
    // error before its perform handler runs.
    kontrol->Kayit();
    EXPECT_TRUE(kontrol->Islemler()->Kayit->Hata);
    EXPECT_TRUE(tarih->Gecersiz());
    EXPECT_EQ(tarih->QLineEdit::text(), QStringLiteral("05.13.2019"));

    // Moving on does not lift it: every operation of the screen waits for the correction.
    diger->setFocus();
    kontrol->Kayit();
    EXPECT_TRUE(tarih->Gecersiz());
    // Covers both attempts, the one with the focus in the editor and the one after leaving it.
    EXPECT_TRUE(kayitlar.isEmpty());

    tarih->setFocus();
    // Typing replaces a selection; without it the new keys would be added to the wrong text.
    tarih->selectAll();
    Yaz(tarih, QStringLiteral("5.12"));
    kontrol->Kayit();
    EXPECT_FALSE(tarih->Gecersiz());
    EXPECT_EQ(kayitlar, QList<QVariant>{QDate(2019, 12, 5)});

    // Typed and not yet left: the operation takes the completed date.
    tarih->selectAll();
    Yaz(tarih, QStringLiteral("7"));
    kontrol->Kayit();
    EXPECT_EQ(kayitlar.last(), QVariant(QDate(2019, 3, 7)));
    EXPECT_FALSE(kontrol->Islemler()->Kayit->Hata);
}

TEST_F(TarihEkrani, SifirTarihBosEditordur)
{
    QList<QDate> degisimler;
    QObject::connect(tarih, &TvxDateEdit::DegerDegisti, [&] { degisimler << tarih->Date(); });
    EXPECT_EQ(tarih->Date(), SifirTarih());
    EXPECT_TRUE(tarih->EditValue().isNull());
    tarih->setDate(QDate(2019, 4, 5));
    EXPECT_EQ(tarih->EditValue(), QVariant(QDate(2019, 4, 5)));
    tarih->setDate(SifirTarih());
    EXPECT_TRUE(tarih->EditValue().isNull());
    EXPECT_EQ(tarih->QLineEdit::text(), QString());
    tarih->setEditValue(QDate(2020, 2, 29));
    tarih->setEditValue(QVariant());
    // Four real changes give four signals, and each reads the new value. Emptying through either
    // setter is reported as the zero date.
    EXPECT_EQ(degisimler, (QList<QDate>{QDate(2019, 4, 5), SifirTarih(), QDate(2020, 2, 29), SifirTarih()}));

    // Text: any separator reads as the date separator; a text that is no date empties the editor.
    struct TDurum
    {
        QString metin;
        QDate tarih;
    };
    // Unlike typed text, a text set by code is not pulled back to the end of the month: 31.02.2019
    // empties the editor.
    const TDurum durumlar[] = {
        {QStringLiteral("05/04/2019"), QDate(2019, 4, 5)},
        {QStringLiteral("05-04-2019"), QDate(2019, 4, 5)},
        {QStringLiteral("31.02.2019"), SifirTarih()},
        {QStringLiteral("bugün"), SifirTarih()},
        {QString(), SifirTarih()},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.metin.toStdString());
        // Starts from a real date, so that a zero date afterwards can come only from the text.
        tarih->setDate(QDate(2001, 1, 1));
        tarih->setText(d.metin);
        EXPECT_EQ(tarih->Date(), d.tarih);
    }
    // Goes past the editor's own setter; Text() still returns the date with points.
    tarih->QLineEdit::setText(QStringLiteral("05/04-2019"));
    EXPECT_EQ(tarih->Text(), QStringLiteral("05.04.2019"));
}

TEST_F(TarihEkrani, TakvimBosEditordeBuguneAcilir)
{
    const QDate bugun = QDate::currentDate();
    tarih->TakvimiAc();
    EXPECT_TRUE(tarih->Takvim()->isVisible());
    EXPECT_EQ(tarih->Takvim()->selectedDate(), bugun);
    EXPECT_EQ(tarih->Takvim()->monthShown(), bugun.month());
    EXPECT_EQ(tarih->Takvim()->yearShown(), bugun.year());
    tarih->Takvim()->hide();

    tarih->setDate(QDate(2018, 7, 14));
    tarih->TakvimiAc();
    EXPECT_EQ(tarih->Takvim()->selectedDate(), QDate(2018, 7, 14));
    tarih->Takvim()->setSelectedDate(QDate(2018, 7, 20));
    // Selecting a date in code does not emit clicked, so the test sends the signal a mouse click
    // would. The editor takes the date from it and closes the calendar.
    Q_EMIT tarih->Takvim()->clicked(QDate(2018, 7, 20));
    EXPECT_FALSE(tarih->Takvim()->isVisible());
    EXPECT_EQ(tarih->Date(), QDate(2018, 7, 20));
}
