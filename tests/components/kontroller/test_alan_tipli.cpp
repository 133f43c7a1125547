/*
 * Checks a typed edit field on two levels: the number, date, time and alignment helpers as plain
 * functions, then a TEditN driven by real focus changes and key clicks. The fixture puts two edits
 * in one window, so that moving the focus to the second makes the first complete and format what
 * was typed. Clock and message box are replaced during those tests, which keeps "now" fixed and
 * turns a warning into text that can be compared. Unwanted characters are dropped while typing,
 * but completion and rounding happen on leaving, so a test must leave the field before it expects
 * the final text.
 */
#include "components/kontroller/TipliEdit.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Parts missing from a typed date come from this day: "5" becomes 5 December 2026.
const QDate Bugun(2026, 12, 19);
const QTime Simdi(14, 25, 36);

TEST(TipliEditYordamlari, TurkSayilari)
{
    struct Durum
    {
        QString girdi;
        int ondalik;
        QString beklenen;
    };
    // Dots and spaces in the input count as grouping and come back as dots. The halves here round
    // up: 1234,50 without decimals gives 1.235, and 999,995 carries into a new group. Empty text
    // stays empty instead of turning into zero, and asking for 12 decimals yields ten.
    const Durum durumlar[] = {
        {"123456,789", 2, "123.456,79"}, {"123.456,79", 2, "123.456,79"},
        {"1 234,50", 0, "1.235"},        {",5", 2, "0,50"},
        {"-1234,5", 1, "-1.234,5"},      {"", 2, ""},
        {"999,995", 2, "1.000,00"},      {"7", 12, "7,0000000000"},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(TurkCevir(d.girdi, d.ondalik), d.beklenen) << d.girdi.toStdString();
    EXPECT_DOUBLE_EQ(*TurkSayiOku("1 234,50"), 1234.5);
    EXPECT_FALSE(TurkSayiOku("-").has_value());
}

TEST(TipliEditYordamlari, TarihVeSaatTamamlama)
{
    // Digits are split by position into day, month and year, and a short last part is still
    // accepted. "053" is day 05 and month 3, "05036" ends in year 6 and gives 2026, and "0503025"
    // ends in 025 and gives 2025.
    const std::pair<QString, QDate> tarihler[] = {
        {"5", QDate(2026, 12, 5)},         {"0503", QDate(2026, 3, 5)},
        {"050324", QDate(2024, 3, 5)},     {"", Bugun},
        {"05036", QDate(2026, 3, 5)},      {"0503025", QDate(2025, 3, 5)},
        {"05.03.1999", QDate(1999, 3, 5)}, {"053", QDate(2026, 3, 5)},
    };
    for (const auto &[girdi, beklenen] : tarihler)
        EXPECT_EQ(TarihTamamla(girdi, Bugun), std::optional<QDate>(beklenen)) << girdi.toStdString();
    // The shape is right, but 31 February does not exist, so the result is empty rather than moved
    // into March.
    EXPECT_FALSE(TarihTamamla("310226", Bugun).has_value());
    EXPECT_FALSE(TarihTamamla("12345678901", Bugun).has_value());

    EXPECT_EQ(SaatTamamla("9", Simdi, false), QTime(9, 0));
    EXPECT_EQ(SaatTamamla("930", Simdi, false), QTime(9, 30));
    // Two digits are taken as the hour if they can be one, so "123" is 12:03 and not 1:23. In
    // "930" above, 93 is no hour, which leaves 9 and 30.
    EXPECT_EQ(SaatTamamla("123", Simdi, false), QTime(12, 3));
    EXPECT_EQ(SaatTamamla("093015", Simdi, true), QTime(9, 30, 15));
    EXPECT_EQ(SaatTamamla("09301", Simdi, true), QTime(9, 30, 1));
    EXPECT_EQ(SaatTamamla("", Simdi, true), Simdi);
    EXPECT_FALSE(SaatTamamla("2561", Simdi, false).has_value());
    // The same six digits are accepted above, where the last argument allows seconds.
    EXPECT_FALSE(SaatTamamla("093015", Simdi, false).has_value());
}

TEST(TipliEditYordamlari, HizalamaVeOndalikKesme)
{
    EXPECT_EQ(MetniHizala("ab", etAlignCenter, 6), "  ab  ");
    // An odd number of spaces does not always favour the same side. Five spaces split into 2 and
    // 3, three split into 2 and 1: the left share is half the gap, with 2.5 and 1.5 both rounding
    // to the even 2.
    EXPECT_EQ(MetniHizala("abc", etAlignCenter, 8), "  abc   ");
    EXPECT_EQ(MetniHizala("abc", etAlignCenter, 6), "  abc ");
    EXPECT_EQ(MetniHizala("ab", etAlignRight, 4), "  ab");
    EXPECT_EQ(MetniHizala("  ab", etAlignLeft, 5), "ab   ");
    EXPECT_EQ(MetniHizala("42", etAlignValue, 5), "00042");
    // Text longer than the width is returned whole, never cut.
    EXPECT_EQ(MetniHizala("toolong", etAlignRight, 3), "toolong");
    EXPECT_EQ(OndalikKes("3,14159", 2), "3,14");
    EXPECT_EQ(OndalikKes("3", 2), "3,00");
    EXPECT_EQ(OndalikKes("", 2), "0,00");
}

class TipliEditTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEditN::Simdi = [] { return QDateTime(Bugun, Simdi); };
        // Answers the message box at once, since a box waiting for a click would stall the test.
        // Each message is kept as "title: text" for later comparison.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.windowTitle() + ": " + f.Metin->text();
            return dgTamam;
        });
        form = std::make_unique<QWidget>();
        auto *yerlesim = new QVBoxLayout(form.get());
        // The form is the Qt parent of both edits and deletes them, so the raw pointers are valid
        // only as long as it lives.
        edit = new TEditN(form.get());
        sonraki = new TEditN(form.get());
        yerlesim->addWidget(edit);
        yerlesim->addWidget(sonraki);
        form->show();
        form->activateWindow();
        // Without an active window the edits would not get the keyboard focus that the tests rely
        // on. A failure here skips the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        edit->setFocus();
    }
    void TearDown() override
    {
        // The handler holds this and writes to mesajlar, so it must be gone before the fixture is.
        // The member mesajlar is destroyed before form, and a late message from the form would
        // otherwise reach a dead list.
        MesajYanitlayiciAta(nullptr);
        TEditN::Simdi = [] { return QDateTime::currentDateTime(); };
    }
    // Leaving means giving the focus to the neighbour, which triggers the completion, formatting
    // and range checks of edit.
    void Ayril() { sonraki->setFocus(); }
    void Gir() { edit->setFocus(); }
    void Yaz(const char *metin) { QTest::keyClicks(edit, metin); }

    std::unique_ptr<QWidget> form;
    TEditN *edit = nullptr, *sonraki = nullptr;
    QStringList mesajlar;
};

TEST_F(TipliEditTesti, TurkSayiYazilirVeBicimlenir)
{
    edit->EditType = etTurkSayi;
    edit->EditPrecision = 2;
    Ayril();
    Gir();
    Yaz("123456,789");
    // A second decimal comma is refused, while the value keeps all three decimals until the field
    // is left.
    Yaz(",");
    EXPECT_EQ(edit->text(), "123456,789");
    EXPECT_DOUBLE_EQ(edit->ValueTurkSayi, 123456.789);
    Ayril();
    EXPECT_EQ(edit->text(), "123.456,79");
    Gir();
    EXPECT_EQ(edit->text(), "123.456,79");
    EXPECT_EQ(edit->selectedText(), "123.456,79");
    // Entering has selected the whole text, yet the comma is still refused and does not replace
    // the selection.
    Yaz(",");
    EXPECT_EQ(edit->text(), "123.456,79");
    edit->setText("123456789012345");
    // Puts the caret at the end with nothing selected, so that the sixteenth digit is refused for
    // length. With everything selected, the same key replaces the text.
    edit->end(false);
    Yaz("6");
    EXPECT_EQ(edit->text().size(), 15);
    edit->selectAll();
    Yaz("6");
    EXPECT_EQ(edit->text(), "6");
}

TEST_F(TipliEditTesti, TamSayiIsaretiVeSinir)
{
    edit->EditType = etInteger;
    Yaz("12");
    // A minus typed behind the digits toggles the sign in front, so a second one removes it again.
    Yaz("-");
    EXPECT_EQ(edit->text(), "-12");
    EXPECT_EQ(edit->ValueInteger, -12);
    Yaz("-");
    EXPECT_EQ(edit->text(), "12");
    Yaz("#a ");
    EXPECT_EQ(edit->text(), "12");
    edit->clear();
    // One above the largest 32-bit integer. Comparing the whole list also proves that the warning
    // comes only once.
    Yaz("2147483648");
    EXPECT_EQ(mesajlar, QStringList{"UYARI: Değer Tam sayı (-2147483647..2147483647) değil"});
    EXPECT_EQ(edit->ValueInteger, 0);
}

TEST_F(TipliEditTesti, OndalikliSayiAyrilirken)
{
    edit->EditType = etFloat;
    edit->EditPrecision = 2;
    // The explicit pair in the first element fixes the type that the bare braces after it convert
    // to. The empty text comes last, which is why the value is 0 after the loop.
    for (const auto &[yazilan, kalan] : {std::pair{"3,14159", "3,14"}, {"3", "3,00"}, {"", "0,00"}}) {
        Gir();
        edit->clear();
        Yaz(yazilan);
        Ayril();
        EXPECT_EQ(edit->text(), kalan) << yazilan;
    }
    EXPECT_DOUBLE_EQ(edit->ValueFloat, 0);
}

TEST_F(TipliEditTesti, TarihVeSaatAyrilirkenTamamlanir)
{
    edit->EditType = etDate;
    for (const auto &[yazilan, kalan] :
         {std::pair{"5", "05.12.2026"}, {"0503", "05.03.2026"}, {"050324", "05.03.2024"}}) {
        Gir();
        edit->clear();
        Yaz(yazilan);
        Ayril();
        EXPECT_EQ(edit->text(), kalan) << yazilan;
    }
    EXPECT_EQ(edit->ValueDate, QDate(2024, 3, 5));
    Gir();
    edit->clear();
    Yaz("310226");
    Ayril();
    EXPECT_EQ(mesajlar, QStringList{"HATA: Geçersiz Tarih"});
    // A bad date falls back to today as the value but leaves the typed text in place, unlike a bad
    // time, whose text is replaced by the current one.
    EXPECT_EQ(edit->ValueDate, Bugun);
    EXPECT_EQ(edit->text(), "310226");

    // Drops the date error, so that the comparison below sees time messages only.
    mesajlar.clear();
    edit->EditType = etTime;
    for (const auto &[yazilan, kalan] : {std::pair{"9", "09:00"}, {"930", "09:30"}}) {
        Gir();
        edit->clear();
        Yaz(yazilan);
        Ayril();
        EXPECT_EQ(edit->text(), kalan) << yazilan;
    }
    Gir();
    edit->clear();
    Yaz("2561");
    Ayril();
    EXPECT_EQ(mesajlar, QStringList{"HATA: Geçersiz zaman"});
    EXPECT_EQ(edit->text(), "14:25");
    edit->TimeSeconds = true;
    Gir();
    edit->clear();
    Yaz("10301");
    Ayril();
    EXPECT_EQ(edit->text(), "10:30:01");
    // With seconds on, a lone "0" is cleared at once: "09301" is typed as "9301", no time.
    Gir();
    edit->clear();
    Yaz("09301");
    EXPECT_EQ(edit->text(), "9301");
}

TEST_F(TipliEditTesti, MetinHizalamaVeRenkler)
{
    edit->EditAlign = etAlignCenter;
    edit->EditLengthAlign = 6;
    Yaz("ab");
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
    Ayril();
    EXPECT_EQ(edit->text(), "  ab  ");
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(192, 192, 192));
}

TEST_F(TipliEditTesti, SifirSilinirVeAyarlarKullanilmaz)
{
    edit->EditType = etTurkSayi;
    edit->TimeSeconds = true;
    Yaz("0");
    EXPECT_EQ(edit->text(), "");
    TAyar ayar;
    ayar.Nesne_ZeminRengi = 0x00FF00;
    // While this is true, setAyar leaves the colour alone; once it is false, the same call takes
    // the colour over.
    edit->AyarKullanma = true;
    edit->setAyar(&ayar);
    EXPECT_EQ(edit->ColorOnNotFocus, TRenk(0xC0C0C0));
    edit->AyarKullanma = false;
    edit->setAyar(&ayar);
    EXPECT_EQ(edit->ColorOnNotFocus, TRenk(0x00FF00));
}

TEST_F(TipliEditTesti, KullanmaSuzmeyiKapatir)
{
    edit->EditType = etInteger;
    edit->Kullanma = true;
    Yaz("1a2");
    // The change handling still keeps only what a whole number holds.
    EXPECT_EQ(edit->text(), "12");
}

TEST_F(TipliEditTesti, BagliDegiskeneYazilir)
{
    double tutar = 1500.25;
    edit->EditType = etTurkSayi;
    edit->EditPrecision = 2;
    // Binding shows the variable's value at once, without grouping. The variable itself changes
    // once an edit has been made, as 99,5 does below.
    edit->SetPtrToData(&tutar);
    EXPECT_EQ(edit->text(), "1500,25");
    Gir();
    // The edit has held the focus since SetUp, so Gir() causes no new entry here and the old text
    // has to be selected by hand.
    edit->selectAll();
    Yaz("99,5");
    Ayril();
    EXPECT_EQ(edit->text(), "99,50");
    EXPECT_DOUBLE_EQ(tutar, 99.5);
}

} // namespace
