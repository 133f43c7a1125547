/*
 * Drives a smart field through key, mouse and focus events and checks the text, value, focus and
 * popups that follow. The fixture builds a fresh form for each test; a test then sets the field
 * type and its options, types with Yaz or Bas, and often leaves with Return through Ayril. Leaving
 * is the point where the field completes its text or refuses to let go, so many tests look at it
 * on both sides of that step. The popups are reached through free functions, not through the
 * field, and the clock hook Bugun is static, which is why the fixture has to restore it.
 */
#include "components/kontroller/Acilir.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/CizilenDugme.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A form with three smart fields in tab order; the middle one is under test.
class AkilliAlanTesti : public ::testing::Test
{
protected:
    // A failed ASSERT here skips the test body, so no test runs on a form that could not take the
    // focus; TearDown still runs.
    void SetUp() override
    {
        // A fixed today keeps whatever the field derives from the current date repeatable. The
        // hook is static and would outlive this test.
        TAkilliAlan::Bugun = [] { return QDate(2026, 5, 14); };
        form = std::make_unique<QWidget>();
        auto *yerlesim = new QVBoxLayout(form.get());
        // Qt's default tab order follows creation order, so this loop also decides which neighbour
        // Return, Up and Down reach.
        for (TAkilliAlan **a : {&onceki, &alan, &sonraki}) {
            *a = new TAkilliAlan(form.get());
            yerlesim->addWidget(*a);
        }
        form->show();
        form->activateWindow();
        // Activation is asynchronous on many platforms; until the window is active, setFocus does
        // not make hasFocus true.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        alan->setFocus();
        ASSERT_TRUE(alan->hasFocus());
    }
    // Only the static hook needs resetting; the form goes with the fixture object.
    void TearDown() override
    {
        TAkilliAlan::Bugun = [] { return QDate::currentDate(); };
    }

    // Letters one by one; Turkish letters are sent as key events carrying their text.
    void Yaz(const QString &metin)
    {
        // The keys are sent to alan itself, whichever widget has the focus.
        for (QChar c : metin) {
            // The char overload of keyClick is meant for ASCII, so 'İ' (U+0130), for example,
            // takes the other branch.
            if (c.unicode() < 128) {
                QTest::keyClick(alan, char(c.unicode()));
            } else {
                // Only a press is sent, because the press carries the text to insert. sendEvent
                // delivers at once, so an event on the stack is enough.
                QKeyEvent basma(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(alan, &basma);
            }
        }
    }
    void Bas(Qt::Key tus, Qt::KeyboardModifiers d = Qt::NoModifier) { QTest::keyClick(alan, tus, d); }
    // Enter, then the text the field was left with.
    QString Ayril()
    {
        // Events are processed before the text is read, so work queued by leaving is already done.
        Bas(Qt::Key_Return);
        QApplication::processEvents();
        return alan->Text();
    }

    // Owns the three fields as their parent; the raw pointers below are valid only as long as it
    // lives.
    std::unique_ptr<QWidget> form;
    TAkilliAlan *onceki = nullptr, *alan = nullptr, *sonraki = nullptr;
};

// Leaving pads or rounds to the two decimals and groups thousands with blanks. It also moves the
// focus to the next field, so each round has to take it back first.
TEST_F(AkilliAlanTesti, TutarAyrilirkenOndaliklariniAlir)
{
    alan->setAlanTipi(atPara);
    alan->setOndalik(2);
    struct Durum
    {
        QString yazilan, kalan;
    };
    // Rounding carries over (1,999 gives 2,00), zero leaves the field empty, and a typed dot
    // counts as the decimal comma.
    const Durum durumlar[] = {{"1234,5", "1 234,50"}, {"1,999", "2,00"}, {"0", ""}, {"1234.5", "1 234,50"}};
    for (const Durum &d : durumlar) {
        alan->setFocus();
        alan->setText(QString());
        Yaz(d.yazilan);
        EXPECT_EQ(Ayril(), d.kalan) << d.yazilan.toStdString();
        EXPECT_TRUE(sonraki->hasFocus());
    }
    alan->setFocus();
    alan->setText(QString());
    Yaz("1234,5");
    Bas(Qt::Key_Home);
    // One bracket at the front is enough: the field ends up with the amount in a pair of brackets,
    // which Extended reads as -1234.5.
    Yaz("(");
    EXPECT_EQ(Ayril(), "(1 234,50)");
    EXPECT_DOUBLE_EQ(alan->Extended(), -1234.5);
    // Positive values set from code must drop the bracket form left by the typed negative amount.
    alan->setExtended(99.5);
    alan->setExtended(1234.5);
    EXPECT_EQ(alan->Text(), "1 234,50");
}

// Seven digits become nine characters with the blanks. The cursor has to follow to the end, or the
// next digit would land inside the number.
TEST_F(AkilliAlanTesti, TutarYazilirkenGruplanir)
{
    alan->setAlanTipi(atPara);
    Yaz("1234567");
    EXPECT_EQ(alan->text(), "1 234 567");
    EXPECT_EQ(alan->cursorPosition(), alan->text().size());
}

// Unlike atPara, atSayi does not group while typing, but blanks that are already in the text stay.
TEST_F(AkilliAlanTesti, IsaretVeParantezTuslari)
{
    alan->setAlanTipi(atSayi);
    Yaz("1234");
    EXPECT_EQ(alan->text(), "1234");
    alan->setText("1 234");
    // After setText the cursor stands at the end, yet the sign goes to the front: the key changes
    // the whole number, and a second press takes the sign off again.
    Yaz("-");
    EXPECT_EQ(alan->text(), "-1 234");
    Yaz("-");
    EXPECT_EQ(alan->text(), "1 234");
    Yaz("(");
    EXPECT_EQ(alan->text(), "(1 234)");
    Yaz(")");
    EXPECT_EQ(alan->text(), "1 234");
}

// One decimal separator is allowed, so a further comma or dot is dropped, as are letters and
// blanks; the text stays 12,5.
TEST_F(AkilliAlanTesti, IkinciAyracVeHarfReddedilir)
{
    alan->setAlanTipi(atSayi);
    Yaz("12,5");
    Yaz(",");
    Yaz(".");
    Yaz("a ");
    EXPECT_EQ(alan->text(), "12,5");
}

TEST_F(AkilliAlanTesti, OkunamayanSayiAlaniBirakmaz)
{
    alan->setAlanTipi(atPara);
    alan->setOndalik(2);
    // setText does not filter as the keyboard does, which is how an unreadable number gets into
    // the field.
    alan->setText("12a4");
    EXPECT_EQ(alan->text(), "12a4");
    Bas(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(alan->hasFocus());
    EXPECT_TRUE(alan->HataVar());
    // The error shows in the Base colour while the refused text stays for the user to mend.
    EXPECT_EQ(alan->palette().color(QPalette::Base), QColor(0xFF, 0xC8, 0xC8));
    EXPECT_EQ(alan->text(), "12a4");
    // Leaving by Tab is refused as well; mending the number lets the field go.
    Bas(Qt::Key_Tab);
    EXPECT_TRUE(alan->hasFocus());
    alan->selectAll();
    // Typing over the selection clears the error at once, before the field is left.
    Yaz("124");
    EXPECT_FALSE(alan->HataVar());
    EXPECT_EQ(Ayril(), "124,00");
    EXPECT_TRUE(sonraki->hasFocus());
}

// A typed dot turns into a blank and repeated blanks collapse into one: "120 01" followed by two
// blanks and x gives "120 01 x".
TEST_F(AkilliAlanTesti, HesapKodu)
{
    alan->setAlanTipi(atHesapKodu);
    Yaz("120.01");
    EXPECT_EQ(alan->text(), "120 01");
    Yaz("  x");
    EXPECT_EQ(alan->text(), "120 01 x");
    alan->setText(QString());
    alan->Yildiz = true;
    // With Yildiz on, a star stands for the whole content, so the 1 after it is refused.
    Yaz("*1");
    EXPECT_EQ(alan->text(), "*");
}

// The dot appears by itself between day and month. On a date that does not exist the field keeps
// the focus and selects the part to correct.
TEST_F(AkilliAlanTesti, TarihAyiraciKendiGelirYanlisParcaSecilir)
{
    alan->setAlanTipi(atTarih);
    Yaz("0102");
    EXPECT_EQ(alan->text(), "01.02");
    struct Durum
    {
        QString yazilan, secili;
    };
    // 31 February and 29 February of a common year blame the day; month 13 blames the month.
    for (const Durum &d : {Durum{"31022024", "31"}, Durum{"29022023", "29"}, Durum{"01132024", "13"}}) {
        // The refused text is still in the field, so it must be selected for the next date to
        // replace it.
        alan->selectAll();
        Yaz(d.yazilan);
        Bas(Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_TRUE(alan->hasFocus()) << d.yazilan.toStdString();
        EXPECT_EQ(alan->selectedText(), d.secili) << d.yazilan.toStdString();
    }
    alan->selectAll();
    Yaz("29022024");
    EXPECT_EQ(Ayril(), "29.02.2024");
    EXPECT_TRUE(sonraki->hasFocus());
    EXPECT_EQ(alan->Date(), QDate(2024, 2, 29));
    // A lone day takes the working month and year.
    alan->TarihDonemi = TTarihDonemi{3, 2026, 2000};
    alan->setFocus();
    alan->selectAll();
    // The fixed today lies in May, so March in the result can only come from TarihDonemi.
    Yaz("5");
    EXPECT_EQ(Ayril(), "05.03.2026");
}

// A letter jumps to the next entry that starts with it, in either case, and wraps round: Bursa,
// Bolu, then Bursa again.
TEST_F(AkilliAlanTesti, ListeHarfleVeOklarla)
{
    alan->setAlanTipi(atListe);
    alan->Liste = {"Ankara", "Bursa", "Bolu"};
    int secimler = 0;
    alan->OnSecimDegisti = [&](TAkilliAlan *) { ++secimler; };
    for (const char *beklenen : {"Bursa", "Bolu", "Bursa"}) {
        Yaz("b");
        EXPECT_EQ(alan->text(), beklenen);
    }
    Bas(Qt::Key_Right);
    EXPECT_EQ(alan->text(), "Bolu");
    // At the last entry Right stays put instead of wrapping as the letter search does.
    Bas(Qt::Key_Right);
    EXPECT_EQ(alan->text(), "Bolu");
    EXPECT_EQ(alan->ItemIndex(), 2);
    // Three letter jumps and one arrow step make four; the step refused at the end is not
    // reported.
    EXPECT_EQ(secimler, 4);
    Yaz("x");
    EXPECT_EQ(alan->text(), "Bolu");
}

// The limits 1 and 12 hold for steps and for typed text, but at different moments.
TEST_F(AkilliAlanTesti, SpinSinirlari)
{
    alan->setAlanTipi(atSpin);
    alan->Spin = {1, 12, 1.0};
    alan->setText("12");
    Bas(Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(alan->text(), "12");
    Bas(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(alan->text(), "11");
    alan->selectAll();
    // Typing may pass the limit; 13 is refused only on leaving, with the text selected for
    // retyping.
    Yaz("13");
    Bas(Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_TRUE(alan->hasFocus());
    EXPECT_EQ(alan->selectedText(), "13");
}

TEST_F(AkilliAlanTesti, IsaretAlani)
{
    alan->setAlanTipi(atIsaret);
    // Space switches between X and empty; other characters are ignored.
    Bas(Qt::Key_Space);
    EXPECT_EQ(alan->text(), "X");
    Yaz("a");
    EXPECT_EQ(alan->text(), "X");
    Bas(Qt::Key_Space);
    EXPECT_EQ(alan->text(), "");
}

TEST_F(AkilliAlanTesti, UzerineYazmaVeSaltOkunur)
{
    alan->setText("12345");
    alan->setCursorPosition(0);
    // Insert switches to overwriting, so 9 replaces the 1 at the cursor instead of pushing it
    // right.
    Bas(Qt::Key_Insert);
    EXPECT_FALSE(alan->Insert());
    Yaz("9");
    EXPECT_EQ(alan->text(), "92345");
    alan->setReadOnly(true);
    Yaz("7");
    EXPECT_EQ(alan->text(), "92345");
}

// Return and Down go forward, Up goes back; with GecisTuslari off, Down no longer leaves the
// field.
TEST_F(AkilliAlanTesti, EnterAsagiYukariAlanlarArasindaGezer)
{
    Bas(Qt::Key_Return);
    EXPECT_TRUE(sonraki->hasFocus());
    QTest::keyClick(sonraki, Qt::Key_Up);
    EXPECT_TRUE(alan->hasFocus());
    Bas(Qt::Key_Up);
    EXPECT_TRUE(onceki->hasFocus());
    QTest::keyClick(onceki, Qt::Key_Down);
    EXPECT_TRUE(alan->hasFocus());
    alan->GecisTuslari = false;
    Bas(Qt::Key_Down);
    EXPECT_TRUE(alan->hasFocus());
}

// The rule follows Turkish casing: i becomes dotted İ, and the rest of each word is lowered.
TEST_F(AkilliAlanTesti, HarfKuraliYazarken)
{
    alan->setKarakterTipi(ktSadeceIlkHarfBuyuk);
    Yaz("İSTANBUL ili");
    EXPECT_EQ(alan->text(), "İstanbul İli");
    alan->setText("izmir");
    // Changing the rule rewrites the text that is already there.
    alan->setKarakterTipi(ktBuyuk);
    EXPECT_EQ(alan->text(), "İZMİR");
}

TEST_F(AkilliAlanTesti, DugmelerinYeri)
{
    alan->setAlanTipi(atListe);
    alan->resize(100, 21);
    alan->setDugmeGenisligi(16);
    ASSERT_NE(alan->MenuDugme(), nullptr);
    // With a border, x is 100 - 16 - 3 = 81 and the height 21 - 3 = 18; without one, x is 100 - 16
    // - 1 = 83 and the height 21 - 2 = 19.
    EXPECT_EQ(alan->MenuDugme()->geometry(), QRect(81, 0, 16, 18));
    EXPECT_FALSE(alan->SpinDugme()->isVisible());
    alan->setBorderStyle(bsNone);
    EXPECT_EQ(alan->MenuDugme()->geometry(), QRect(83, 1, 16, 19));
    alan->setBorderStyle(bsSingle);
    alan->setAlanTipi(atSpin);
    EXPECT_EQ(alan->MenuDugme()->geometry(), QRect(81, 0, 16, 9));
    // The spin halves share a pixel row: the upper covers rows 0 to 8, the lower starts at row 8.
    EXPECT_EQ(alan->SpinDugme()->geometry(), QRect(81, 8, 16, 9));
    EXPECT_TRUE(alan->SpinDugme()->isVisible());
    // The text keeps clear of the buttons by their width plus one pixel. Width 0 removes the
    // button, so MenuDugme must be checked for null.
    EXPECT_EQ(alan->textMargins().right(), 17);
    alan->setDugmeGenisligi(0);
    EXPECT_EQ(alan->MenuDugme(), nullptr);
    EXPECT_EQ(alan->textMargins().right(), 0);
}

// In a spin field MenuDugme is the upper button and steps up, SpinDugme steps down: 4, 6, 4, 2.
TEST_F(AkilliAlanTesti, SpinDugmeleriAdimAtar)
{
    alan->setAlanTipi(atSpin);
    alan->Spin = {0, 10, 2.0};
    alan->setDugmeGenisligi(16);
    alan->setText("4");
    QTest::mouseClick(alan->MenuDugme(), Qt::LeftButton);
    EXPECT_EQ(alan->text(), "6");
    QTest::mouseClick(alan->SpinDugme(), Qt::LeftButton);
    QTest::mouseClick(alan->SpinDugme(), Qt::LeftButton);
    EXPECT_EQ(alan->text(), "2");
}

TEST_F(AkilliAlanTesti, RenkAlaniSeciciden)
{
    alan->setAlanTipi(atRenk);
    EXPECT_EQ(alan->RenkTablosuTipi, rtt48);
    alan->RenkTablosuTipi = rttOffice;
    // -1 is the automatic colour: it has a caption and a white ground, where a real colour fills
    // the field and leaves the text empty.
    alan->setRenk(-1);
    EXPECT_EQ(alan->text(), "Otomatik");
    EXPECT_EQ(alan->palette().color(QPalette::Base), QColor(Qt::white));
    int secimler = 0;
    alan->OnSecimDegisti = [&](TAkilliAlan *) { ++secimler; };
    Bas(Qt::Key_Down, Qt::AltModifier);
    TPopupRenk *secici = PopupRenk();
    ASSERT_TRUE(secici->isVisible());
    // Escape must leave both the colour and the selection count alone.
    QTest::keyClick(secici, Qt::Key_Escape);
    EXPECT_FALSE(secici->isVisible());
    EXPECT_EQ(alan->Renk(), -1);
    EXPECT_EQ(secimler, 0);
    Bas(Qt::Key_Space);
    ASSERT_TRUE(secici->isVisible());
    // The red cell: the third row of the palette, first column.
    const QPoint kirmizi(2, TPopupRenkTablosu::OtomatikYukseklik + 2 * TPopupRenkTablosu::HucreYuksekligi + 5);
    // A scroll area receives its mouse events on the viewport, so the click has to go there.
    QTest::mouseClick(secici->Tablo->viewport(), Qt::LeftButton, Qt::NoModifier, kirmizi);
    EXPECT_EQ(secici->Tablo->RenkTablosuTipi(), rttOffice);
    EXPECT_FALSE(secici->isVisible());
    // Red sits in the lowest byte of the colour number, the reverse of the order in a QRgb.
    EXPECT_EQ(alan->Renk(), 0x0000FF);
    EXPECT_EQ(alan->text(), "");
    EXPECT_EQ(alan->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(secimler, 1);
}

// "--" is a separator row: Up from row 2 skips row 1 and lands on 0. The start row is found
// although "iki" differs from "İki" in case.
TEST_F(AkilliAlanTesti, ListeSecicisindenSecim)
{
    alan->setAlanTipi(atListe);
    alan->Liste = {"Bir", "--", "İki"};
    alan->setText("iki");
    Bas(Qt::Key_Down, Qt::AltModifier);
    TPopupListe *secici = PopupListe();
    ASSERT_TRUE(secici->isVisible());
    EXPECT_EQ(secici->Liste->currentRow(), 2);
    QTest::keyClick(secici->Liste, Qt::Key_Up);
    EXPECT_EQ(secici->Liste->currentRow(), 0);
    QTest::keyClick(secici->Liste, Qt::Key_Return);
    EXPECT_FALSE(secici->isVisible());
    EXPECT_EQ(alan->text(), "Bir");
    EXPECT_EQ(alan->ItemIndex(), 0);
    // Alt+Up closes without a choice.
    Bas(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(secici->isVisible());
    QTest::keyClick(secici->Liste, Qt::Key_Up, Qt::AltModifier);
    EXPECT_FALSE(secici->isVisible());
    EXPECT_FALSE(secici->Selected);
    EXPECT_EQ(alan->text(), "Bir");
}

TEST_F(AkilliAlanTesti, TakvimSecicisi)
{
    alan->setAlanTipi(atTarih);
    alan->setText("05.03.2026");
    Bas(Qt::Key_Down, Qt::AltModifier);
    TPopupTakvim *secici = PopupTakvim();
    ASSERT_TRUE(secici->isVisible());
    EXPECT_EQ(secici->Takvim->selectedDate(), QDate(2026, 3, 5));
    // A QCalendarWidget passes its focus to an inner view, so the key goes to that child when
    // there is one.
    QTest::keyClick(secici->Takvim->focusWidget() ? secici->Takvim->focusWidget() : secici->Takvim, Qt::Key_Right);
    QTest::keyClick(secici->Takvim->focusWidget() ? secici->Takvim->focusWidget() : secici->Takvim, Qt::Key_Return);
    EXPECT_FALSE(secici->isVisible());
    EXPECT_EQ(alan->text(), "06.03.2026");
    Bas(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(secici->isVisible());
    QTest::keyClick(secici, Qt::Key_Escape);
    EXPECT_FALSE(secici->Selected);
    EXPECT_EQ(alan->text(), "06.03.2026");
}

TEST_F(AkilliAlanTesti, BosAlaninKisayolMenusu)
{
    // The caller owns the returned menu.
    std::unique_ptr<QMenu> menu(alan->KisayolMenusuHazirla());
    QStringList adlar, kapali;
    for (QAction *a : menu->actions()) {
        if (a->isSeparator())
            continue;
        adlar << a->text();
        if (!a->isEnabled())
            kapali << a->text();
    }
    EXPECT_EQ(adlar, QStringList({"Geri Al", "Kes", "Kopyala", "Yapıştır", "Tümünü Seç"}));
    // With no text there is nothing to cut, copy or select. Paste is left unchecked, as it depends
    // on the clipboard.
    EXPECT_TRUE(kapali.contains("Kes"));
    EXPECT_TRUE(kapali.contains("Kopyala"));
    EXPECT_TRUE(kapali.contains("Tümünü Seç"));
}

} // namespace

#include "framework/KucukKontroller.h"

namespace {

// The colour numbers keep red in the low byte, so 0xCCFFFF is shown as (FF, FF, CC). Losing the
// focus restores the passive ground.
TEST_F(AkilliAlanTesti, AyarRenkleriOdaklaDegisir)
{
    TAyar ayar;
    ayar.Nesne_ZeminRengi = 0xEEEEEE;
    ayar.Nesne_AktifZeminRengi = 0xCCFFFF;
    ayar.Nesne_AktifFont = 0x0000FF;
    sonraki->setAyar(&ayar);
    EXPECT_EQ(sonraki->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xEE));
    sonraki->setFocus();
    EXPECT_EQ(sonraki->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xCC));
    EXPECT_EQ(sonraki->palette().color(QPalette::Text), QColor(0xFF, 0, 0));
    alan->setFocus();
    EXPECT_EQ(sonraki->palette().color(QPalette::Base), QColor(0xEE, 0xEE, 0xEE));
}

// The first click only brings the focus; the list opens on a click in a field that already has it.
TEST_F(AkilliAlanTesti, ListeAlaninaIlkTiklamaYalnizcaOdaklar)
{
    sonraki->setAlanTipi(atListe);
    sonraki->Liste = {"Ankara", "Bursa"};
    QTest::mouseClick(sonraki, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(sonraki->hasFocus());
    EXPECT_FALSE(PopupListe()->isVisible());
    QTest::mouseClick(sonraki, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(PopupListe()->isVisible());
    QTest::keyClick(PopupListe()->Liste, Qt::Key_Escape);
    EXPECT_FALSE(PopupListe()->isVisible());
    // A right double click in a list field does nothing.
    QTest::mouseDClick(sonraki, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(PopupListe()->isVisible());
}

} // namespace

namespace {

// A mouse click elsewhere cannot be swallowed like a Return key, so the field has to take the
// focus back. OnExit counts only the departure that succeeds.
TEST_F(AkilliAlanTesti, YanlisTarihOdagiGeriAlir)
{
    alan->setAlanTipi(atTarih);
    int cikislar = 0;
    alan->OnExit = [&](TAkilliAlan *) { ++cikislar; };
    Yaz("31022024");
    sonraki->setFocus(Qt::MouseFocusReason);
    // The events are processed first, so a queued return of the focus has happened before the
    // check.
    QApplication::processEvents();
    EXPECT_TRUE(alan->hasFocus());
    EXPECT_EQ(alan->selectedText(), "31");
    EXPECT_EQ(cikislar, 0);
    alan->selectAll();
    Yaz("28022024");
    sonraki->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    EXPECT_TRUE(sonraki->hasFocus());
    EXPECT_EQ(alan->text(), "28.02.2024");
    EXPECT_EQ(cikislar, 1);
}

} // namespace

namespace {

// The proposal takes the spelling of the list entry and selects the part not yet typed, so the
// next key overwrites it.
TEST_F(AkilliAlanTesti, OtomatikTamamlamaListeden)
{
    alan->Liste = {"Ankara", "İzmir", "İstanbul"};
    alan->OtomatikTamamlama = true;
    Yaz("an");
    EXPECT_EQ(alan->text(), "Ankara");
    EXPECT_EQ(alan->selectedText(), "kara");
    alan->clear();
    Yaz("isx");
    // "is" completes to İstanbul, the typed x replaces the proposed rest and matches nothing.
    EXPECT_EQ(alan->text(), "İsx");
}

} // namespace
