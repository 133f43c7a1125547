// The typed value of the declaration-form controls (the `deger` property): read from the control's own format
// exactly, written in it, and the same under every locale of the process.
#include "common/Currency.h"
#include "components/kontroller/AkilliAlan.h"
#include "components/kontroller/KutuluOptikGiris.h"
#include "components/kontroller/TipliEdit.h"
#include "framework/MesajKutusu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QSignalBlocker>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <memory>
#include <string>

namespace {

// The raw value counts ten-thousandths: 12345000 is 1234.50.
Currency Ham(qint64 ham)
{
    return Currency::HamDegerden(ham);
}

// Carries the amount as a Currency inside the QVariant, so no double is involved on the way to the
// control.
QVariant Tl(qint64 ham)
{
    return QVariant::fromValue(Ham(ham));
}

// The ends of the money range, 922337203685477.5807 and -922337203685477.5808. Neither survives a
// trip through a double, which makes them good probes for exactness.
const qint64 EnBuyuk = std::numeric_limits<qint64>::max();
const qint64 EnKucuk = std::numeric_limits<qint64>::min();

// Text for failure messages. An amount is printed raw, so two amounts that differ in the last
// place also look different.
std::string Yaz(const QVariant &v)
{
    // An invalid QVariant has no type name, and a std::string must not be built from a null
    // pointer.
    if (!v.isValid())
        return "(geçersiz)";
    if (v.typeId() == qMetaTypeId<Currency>())
        return "Currency ham " + std::to_string(v.value<Currency>().Ham());
    return std::string(v.typeName()) + " " + v.toString().toStdString();
}

// Same type and the same value; Currency on its raw fixed point.
bool Ayni(const QVariant &a, const QVariant &b)
{
    // Two invalid values count as equal, and an invalid one differs from every valid one, so "no
    // value" is not confused with zero or an empty string.
    if (a.isValid() != b.isValid())
        return false;
    if (!a.isValid())
        return true;
    // QVariant's own comparison converts between numeric types and would accept a double 42 for a
    // qlonglong 42; here the type is part of the expectation.
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == qMetaTypeId<Currency>())
        return a.value<Currency>().Ham() == b.value<Currency>().Ham();
    return a == b;
}

// The arguments are evaluated again when the check fails and the message is built, so they must be
// free of side effects.
#define ESIT_DEGER(okunan, beklenen) EXPECT_PRED2(Ayni, okunan, beklenen) << Yaz(okunan) << " / " << Yaz(beklenen)

// One locale setup. The C library and Qt are set separately because number conversion may go
// through either of them.
struct TYerelAyar
{
    const char *ad;
    // null: the C library's locale is left as it is, only Qt's default changes
    const char *cAdi;
    const char *qtAdi;
};

// The locales differ in their decimal sign: a dot for C and en_US, a comma for tr_TR and de_DE. A
// control that leaned on the process locale would pass some rows and fail others.
const TYerelAyar Yereller[] = {
    {"C", "C", "C"},
    {"en_US", "en_US.UTF-8", "en_US"},
    {"tr_TR", "tr_TR.UTF-8", "tr_TR"},
    // where the C library has no Turkish locale, Qt's own one still runs
    {"tr_TR_yalnizQt", nullptr, "tr_TR"},
    {"de_DE_yalnizQt", nullptr, "de_DE"},
};

// A form with the three controls and a field to leave them for, under the locale of the parameter.
class DegerTesti : public ::testing::TestWithParam<TYerelAyar>
{
protected:
    // The old locales are stored before anything can end SetUp early, because TearDown runs after
    // a skip as well and puts them back.
    void SetUp() override
    {
        // With a null name setlocale only queries. The returned buffer may be overwritten by the
        // next call, so it is copied into a std::string.
        eskiC = std::setlocale(LC_ALL, nullptr);
        eskiQt = QLocale();
        const TYerelAyar &y = GetParam();
        // setlocale returns null for a locale that is not installed and changes nothing; the skip
        // then avoids reporting a Turkish run that was really a run under the old locale.
        if (y.cAdi && !std::setlocale(LC_ALL, y.cAdi))
            GTEST_SKIP() << y.cAdi << " yerel ayarı bu makinede kurulu değil";
        QLocale::setDefault(QLocale(QString::fromLatin1(y.qtAdi)));
        // Both clocks stand still at the same day, so a date completed from today has a known
        // result.
        TAkilliAlan::Bugun = [] { return QDate(2026, 5, 14); };
        TEditN::Simdi = [] { return QDateTime(QDate(2026, 5, 14), QTime(14, 25, 36)); };
        // Answers message boxes in place of a user and records their text, so a test can require
        // that none appeared. The lambda holds this and must be taken out before the fixture is
        // gone.
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
        form = std::make_unique<QWidget>();
        auto *yerlesim = new QVBoxLayout(form.get());
        akilli = new TAkilliAlan(form.get());
        tipli = new TEditN(form.get());
        optik = new TOptikGiris(form.get());
        optik->setMinimumSize(300, 20);
        optik->SetKarakterSayisi(15);
        sonraki = new QLineEdit(form.get());
        // The casts give the braced list one element type; without them it cannot be deduced from
        // four different pointer types.
        for (QWidget *w : {static_cast<QWidget *>(akilli), static_cast<QWidget *>(tipli), static_cast<QWidget *>(optik),
                           static_cast<QWidget *>(sonraki)})
            yerlesim->addWidget(w);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override
    {
        // The form goes first, while the responder and the fixed clocks are still in place for
        // anything the controls do as they close.
        form.reset();
        MesajYanitlayiciAta(nullptr);
        TAkilliAlan::Bugun = [] { return QDate::currentDate(); };
        TEditN::Simdi = [] { return QDateTime::currentDateTime(); };
        QLocale::setDefault(eskiQt);
        std::setlocale(LC_ALL, eskiC.c_str());
    }
    // Leaves by moving the focus, not by a key, so it works alike for each control. The events are
    // processed before the caller reads the result.
    void Ayril()
    {
        sonraki->setFocus();
        QApplication::processEvents();
    }

    // A copy of the name, not the pointer that setlocale returned.
    std::string eskiC;
    QLocale eskiQt;
    // Parent and owner of the four controls below; the pointers end with form.reset().
    std::unique_ptr<QWidget> form;
    TAkilliAlan *akilli = nullptr;
    TEditN *tipli = nullptr;
    TOptikGiris *optik = nullptr;
    QLineEdit *sonraki = nullptr;
    // Texts of the messages raised during the test, in order.
    QStringList mesajlar;
};

// The name function makes each test name end in the locale, so ad may hold only characters that
// gtest accepts there. Instances are made when the tests start, so TEST_P bodies further down run
// under each locale too.
INSTANTIATE_TEST_SUITE_P(Yereller, DegerTesti, ::testing::ValuesIn(Yereller),
                         [](const ::testing::TestParamInfo<TYerelAyar> &i) { return std::string(i.param.ad); });

// Amounts typed key by key with their thousands separators, with blanks or without groups: every amount control
// keeps them whole (a "." is the decimal separator only where it cannot part the thousands).
struct TGrupluTutar
{
    const char *tuslar;
    qint64 ham;
};
// In "1.234,50" the comma marks the decimals and the dot only groups. In "1234.5" the dot is
// followed by one digit, cannot part thousands and becomes the decimal sign.
const TGrupluTutar GrupluTutarlar[] = {
    {"1.234,50", 12345000},        {"1234,50", 12345000}, {"1 234,50", 12345000},
    {"1.234.567,89", 12345678900}, {"1234.5", 12345000},
};

// ---- the smart field ----

struct TAkilliDurum
{
    // One round trip: girdi is what setDeger gets, gorunen the text it must show, and okunan what
    // Deger must return, which may have another type than the input.
    TAlanTipi tip;
    int ondalik;
    bool sifir;
    QVariant girdi;
    QString gorunen;
    QVariant okunan;
};

TEST_P(DegerTesti, AkilliAlanDegerYazilirVeOkunur)
{
    // Strings come in with a decimal dot and no groups, dates in ISO order. The type read back
    // depends on what can hold the value: a spin field gives an integer with 0 decimals, Currency
    // with 2, and a string with 6, since Currency has only four places. "1.005" must become 1,01;
    // the nearest double lies just below 1.005 and would round to 1,00.
    const TAkilliDurum durumlar[] = {
        {atPara, 2, false, Tl(12345000), "1 234,50", Tl(12345000)},
        {atPara, 2, false, "1234.50", "1 234,50", Tl(12345000)},
        {atPara, 2, false, "-0.5", "-0,50", Tl(-5000)},
        {atPara, 2, false, qlonglong(-1234), "-1 234,00", Tl(-12340000)},
        {atPara, 2, false, "1.005", "1,01", Tl(10100)},
        {atPara, 2, false, Tl(0), "", QVariant()},
        {atPara, 2, true, "0", "0,00", Tl(0)},
        {atPara, 2, false, QVariant(), "", QVariant()},
        {atPara, 2, false, "922337203685477.58", "922 337 203 685 477,58", Tl(9223372036854775800)},
        {atPara, 4, false, Tl(EnBuyuk), "922 337 203 685 477,5807", Tl(EnBuyuk)},
        {atPara, 4, false, Tl(EnKucuk), "-922 337 203 685 477,5808", Tl(EnKucuk)},
        {atPara, 0, false, "1234.5", "1 234,5", Tl(12345000)},
        {atSayi, 0, false, "-1234.5000", "-1 234,5", QString("-1234.5")},
        {atSayi, 0, false, "0.123456789012345678", "0,123456789012345678", QString("0.123456789012345678")},
        {atSpin, 0, false, qlonglong(42), "42", qlonglong(42)},
        {atSpin, 2, false, "12.5", "12,50", Tl(125000)},
        {atSpin, 6, false, "1.123456", "1,123456", QString("1.123456")},
        {atTarih, 0, false, QDate(2024, 1, 31), "31.01.2024", QDate(2024, 1, 31)},
        {atTarih, 0, false, "2024-02-29", "29.02.2024", QDate(2024, 2, 29)},
        {atTarih, 0, false, QDate(), "", QVariant()},
        {atMetin, 0, false, "Kadıköy V.D.", "Kadıköy V.D.", QString("Kadıköy V.D.")},
        {atRakkam, 0, false, "0042", "0042", QString("0042")},
        {atRenk, 0, false, qlonglong(255), "", qlonglong(255)},
        {atRenk, 0, false, "-1", "Otomatik", qlonglong(-1)},
    };
    for (const TAkilliDurum &d : durumlar) {
        SCOPED_TRACE(Yaz(d.girdi) + " tip " + std::to_string(d.tip) + " ondalık " + std::to_string(d.ondalik));
        // A new control for each row, so no type, precision or text carries over from the row
        // before.
        TAkilliAlan alan;
        alan.setAlanTipi(d.tip);
        alan.setOndalik(d.ondalik);
        // Decides whether zero is a value or nothing: with false a zero empties the field and
        // reads back as invalid, with true it shows 0,00.
        alan.Sifir = d.sifir;
        alan.setDeger(d.girdi);
        EXPECT_EQ(alan.text(), d.gorunen);
        ESIT_DEGER(alan.Deger(), d.okunan);
        // What it reads back it takes again unchanged.
        alan.setDeger(alan.Deger());
        EXPECT_EQ(alan.text(), d.gorunen);
        // Reads through the meta-object as data binding would, which must agree with the direct
        // call.
        ESIT_DEGER(alan.property("deger"), d.okunan);
    }
}

// Input that does not fit is ignored whole: text and value stay as they were, with no partial or
// rounded result.
TEST_P(DegerTesti, AkilliAlanAlamadiginiAlmaz)
{
    struct Durum
    {
        TAlanTipi tip;
        int ondalik;
        QVariant girdi;
    };
    // Grouped strings and exponents are refused because the format allows one reading only. A
    // double is refused even when it looks exact, and 922337203685477.5808 is one raw unit above
    // the maximum. 2.5 does not fit a spin field without decimals, and 2023 has no 29 February.
    const Durum durumlar[] = {
        {atPara, 2, "1,234.50"},    {atPara, 2, "1.234,50"},
        {atPara, 2, "abc"},         {atPara, 2, 1234.5},
        {atPara, 2, "1e3"},         {atPara, 2, "922337203685477.5808"},
        {atSpin, 0, "2.5"},         {atTarih, 0, "31.01.2024"},
        {atTarih, 0, "2023-02-29"}, {atTarih, 0, qlonglong(20240131)},
        {atRakkam, 0, "12a"},       {atRenk, 0, "kırmızı"},
        {atIsaret, 0, "evet"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(Yaz(d.girdi) + " tip " + std::to_string(d.tip));
        TAkilliAlan alan;
        alan.setAlanTipi(d.tip);
        alan.setOndalik(d.ondalik);
        // Something has to be there first, or a control that clears itself on bad input would
        // pass. The state is read back afterwards, so the check holds whatever a type makes of
        // "7".
        alan.setDeger(d.tip == atTarih ? QVariant(QDate(2020, 6, 1)) : QVariant("7"));
        const QString once = alan.text();
        const QVariant onceki = alan.Deger();
        alan.setDeger(d.girdi);
        EXPECT_EQ(alan.text(), once);
        ESIT_DEGER(alan.Deger(), onceki);
    }
}

// Reads the value while the text is still being edited as well as after leaving; both must give
// the same raw amount.
TEST_P(DegerTesti, AkilliAlanYazilanTutariTamOkur)
{
    akilli->setAlanTipi(atPara);
    akilli->setOndalik(2);
    akilli->setFocus();
    QTest::keyClicks(akilli, "1234,50");
    EXPECT_EQ(akilli->text(), "1 234,50");
    ESIT_DEGER(akilli->Deger(), Tl(12345000));
    QTest::keyClick(akilli, Qt::Key_Home);
    QTest::keyClicks(akilli, "(");
    // The value is negative as soon as the bracket is typed, without leaving the field.
    ESIT_DEGER(akilli->Deger(), Tl(-12345000));
    QTest::keyClicks(akilli, "(");

    // Nineteen digits survive leaving: the field formats on the digits, never through a double.
    akilli->selectAll();
    QTest::keyClicks(akilli, "922337203685477,58");
    Ayril();
    EXPECT_EQ(akilli->text(), "922 337 203 685 477,58");
    ESIT_DEGER(akilli->Deger(), Tl(9223372036854775800));

    // Past the money type the amount has no value; an unreadable text neither.
    akilli->setText("922 337 203 685 477,59");
    // The raw amount would be 9223372036854775900, above the limit of 9223372036854775807. The
    // result is invalid, not clipped to the maximum.
    ESIT_DEGER(akilli->Deger(), QVariant());
    akilli->setText("12a");
    ESIT_DEGER(akilli->Deger(), QVariant());
}

// Content that is not a plain number or text: a mark, a star in an amount field, and text changed
// by the letter rule or by the list.
TEST_P(DegerTesti, AkilliAlanIsaretYildizVeHarfKurali)
{
    TAkilliAlan isaret;
    isaret.setAlanTipi(atIsaret);
    // An unmarked field reads as invalid, not as false, though false is accepted as input and
    // clears the mark.
    ESIT_DEGER(isaret.Deger(), QVariant());
    isaret.setDeger("true");
    EXPECT_FALSE(isaret.text().isEmpty());
    ESIT_DEGER(isaret.Deger(), QVariant(true));
    isaret.setDeger(false);
    EXPECT_TRUE(isaret.text().isEmpty());

    TAkilliAlan yildizli;
    yildizli.setAlanTipi(atPara);
    yildizli.Yildiz = true;
    yildizli.setDeger("*");
    // The star comes back as a string from a field that otherwise gives Currency, so callers must
    // look at the type.
    ESIT_DEGER(yildizli.Deger(), QVariant(QString("*")));

    TAkilliAlan buyuk;
    buyuk.setKarakterTipi(ktBuyuk);
    buyuk.setDeger("izmir");
    ESIT_DEGER(buyuk.Deger(), QVariant(QString("İZMİR")));

    TAkilliAlan liste;
    liste.setAlanTipi(atListe);
    liste.Liste = {"Aylık", "Üç Aylık"};
    // Matching ignores case by Turkish rules, and the list's own spelling replaces the given one.
    liste.setDeger("ÜÇ AYLIK");
    EXPECT_EQ(liste.text(), "Üç Aylık");
    EXPECT_EQ(liste.ItemIndex(), 1);
}

// ---- the typed edit ----

struct TTipliDurum
{
    // Same layout as the smart field's rows, with the precision in place of the decimals and no
    // switch for zero.
    TEditTypes tip;
    int hassasiyet;
    QVariant girdi;
    QString gorunen;
    QVariant okunan;
};

TEST_P(DegerTesti, TipliEditDegerYazilirVeOkunur)
{
    // This control groups with dots and shows zero as 0,00 instead of emptying itself. 0.125
    // rounds up to 0,13. A float comes back as Currency at precision 2, but as a string at 0,
    // where all digits are kept, and at 6, where Currency would lose places. A time shows hours
    // and minutes, so 09:30:15 reads back as 09:30.
    const TTipliDurum durumlar[] = {
        {etTurkSayi, 2, Tl(12345000), "1.234,50", Tl(12345000)},
        {etTurkSayi, 2, "1234.50", "1.234,50", Tl(12345000)},
        {etTurkSayi, 2, "-0.5", "-0,50", Tl(-5000)},
        {etTurkSayi, 2, "0", "0,00", Tl(0)},
        {etTurkSayi, 2, "0.125", "0,13", Tl(1300)},
        {etTurkSayi, 2, QVariant(), "", QVariant()},
        {etTurkSayi, 4, Tl(EnBuyuk), "922.337.203.685.477,5807", Tl(EnBuyuk)},
        {etTurkSayi, 4, Tl(EnKucuk), "-922.337.203.685.477,5808", Tl(EnKucuk)},
        {etInteger, 0, qlonglong(-42), "-42", qlonglong(-42)},
        {etInteger, 0, "2147483647", "2147483647", qlonglong(2147483647)},
        {etFloat, 2, "3.14159", "3,14", Tl(31400)},
        {etFloat, 0, "-3.14159", "-3,14159", QString("-3.14159")},
        {etFloat, 6, "0.1234565", "0,123457", QString("0.123457")},
        {etDate, 0, QDate(2024, 3, 5), "05.03.2024", QDate(2024, 3, 5)},
        {etDate, 0, "2024-01-31", "31.01.2024", QDate(2024, 1, 31)},
        {etTime, 0, "09:30:15", "09:30", QTime(9, 30)},
        {etString, 0, "Beyanname", "Beyanname", QString("Beyanname")},
        {etString, 0, QVariant(), "", QVariant()},
    };
    for (const TTipliDurum &d : durumlar) {
        SCOPED_TRACE(Yaz(d.girdi) + " tip " + std::to_string(d.tip) + " hassasiyet " + std::to_string(d.hassasiyet));
        TEditN edit;
        // Type and precision are set before the value, because setDeger reads its input and
        // formats the text by them.
        edit.EditType = d.tip;
        edit.EditPrecision = d.hassasiyet;
        edit.setDeger(d.girdi);
        EXPECT_EQ(edit.text(), d.gorunen);
        ESIT_DEGER(edit.Deger(), d.okunan);
        edit.setDeger(edit.Deger());
        EXPECT_EQ(edit.text(), d.gorunen);
        ESIT_DEGER(edit.property("deger"), d.okunan);
    }
    // A valid value set from code must not bring up a message box.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" | ").toStdString();
}

TEST_P(DegerTesti, TipliEditAlamadiginiAlmaz)
{
    // The limits are tried just past the edge: 2147483648 is one above a 32-bit integer, and
    // 922337203685477.5808 one raw unit above Currency. Dates are taken in ISO order only, so
    // 05.03.2024 fails here though the control itself shows dates that way.
    const std::pair<TEditTypes, QVariant> durumlar[] = {
        {etTurkSayi, "1.234,50"},
        {etTurkSayi, 12.5},
        {etTurkSayi, "abc"},
        {etTurkSayi, "922337203685477.5808"},
        {etInteger, "2147483648"},
        {etInteger, "1.5"},
        {etFloat, "1,5"},
        {etDate, "2024-02-30"},
        {etDate, "05.03.2024"},
        {etTime, "25:00"},
        {etString, QDate(2024, 1, 1)},
    };
    for (const auto &[tip, girdi] : durumlar) {
        SCOPED_TRACE(Yaz(girdi) + " tip " + std::to_string(tip));
        TEditN edit;
        edit.EditType = tip;
        edit.EditPrecision = 2;
        // The date type gets a real date, since "7" is none and would leave the field without a
        // previous value to keep.
        edit.setDeger(tip == etDate ? QVariant(QDate(2020, 6, 1)) : QVariant("7"));
        const QString once = edit.text();
        edit.setDeger(girdi);
        EXPECT_EQ(edit.text(), once);
    }
    // Refusal is silent as well: bad input from code is not reported to the user.
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" | ").toStdString();
}

TEST_P(DegerTesti, TipliEditYazilaniHerYereldeAyniOkur)
{
    tipli->EditType = etTurkSayi;
    tipli->EditPrecision = 2;
    // Blanks are read as group signs too, although the control writes dots.
    tipli->setText("1 234,50");
    ESIT_DEGER(tipli->Deger(), Tl(12345000));
    tipli->setFocus();
    tipli->selectAll();
    QTest::keyClicks(tipli, "1234,5");
    // Read before leaving: the text is still ungrouped and lacks its second decimal, but the
    // amount is already right.
    ESIT_DEGER(tipli->Deger(), Tl(12345000));
    Ayril();
    EXPECT_EQ(tipli->text(), "1.234,50");
    ESIT_DEGER(tipli->Deger(), Tl(12345000));

    // Once entered, the edit limits typing to 19 characters; its own grouped text is never cut by that.
    tipli->setFocus();
    tipli->selectAll();
    QTest::keyClicks(tipli, "1234567890123,2");
    Ayril();
    // Fifteen typed characters grow to twenty when formatted, one more than the typing limit. If
    // the limit applied to the control's own text, the last digit would be lost.
    EXPECT_EQ(tipli->text(), "1.234.567.890.123,20");
    tipli->EditPrecision = 4;
    tipli->setDeger(Tl(EnBuyuk));
    EXPECT_EQ(tipli->text(), "922.337.203.685.477,5807");
    ESIT_DEGER(tipli->Deger(), Tl(EnBuyuk));

    tipli->EditType = etDate;
    tipli->setFocus();
    tipli->selectAll();
    // Day and month only; the year 2026 is filled in from the fixed Simdi on leaving.
    QTest::keyClicks(tipli, "0503");
    // An unfinished date is no date yet; leaving completes it.
    ESIT_DEGER(tipli->Deger(), QVariant());
    Ayril();
    ESIT_DEGER(tipli->Deger(), QVariant(QDate(2026, 3, 5)));
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" | ").toStdString();
}

// Besides its text the control keeps typed members such as ValueTurkSayi and ValueInteger, and
// these must follow setDeger too.
TEST_P(DegerTesti, TipliEditDegerleriSinyallerKapaliykenDeIzler)
{
    TEditN edit;
    edit.EditType = etTurkSayi;
    edit.EditPrecision = 2;
    {
        // With signals blocked no slot hears textChanged, so the members have to be updated by
        // setDeger directly. Loading a form with blocked signals would otherwise leave old numbers
        // behind.
        const QSignalBlocker kilit(&edit);
        edit.setProperty("deger", "1234.56");
    }
    EXPECT_EQ(edit.text(), "1.234,56");
    EXPECT_DOUBLE_EQ(edit.ValueTurkSayi, 1234.56);

    edit.EditType = etInteger;
    edit.EditAlign = etAlignValue;
    // The zeros go between sign and digits and the sign counts towards the five characters: -42
    // becomes -0042.
    edit.EditLengthAlign = 5;
    edit.setDeger(qlonglong(-42));
    EXPECT_EQ(edit.text(), "-0042");
    EXPECT_EQ(edit.ValueInteger, -42);
    ESIT_DEGER(edit.Deger(), QVariant(qlonglong(-42)));

    edit.EditType = etString;
    edit.EditAlign = etAlignCenter;
    edit.EditLengthAlign = 8;
    edit.setDeger("ab");
    // The six spare places are split into three on each side, and Deger returns the text without
    // this padding.
    EXPECT_EQ(edit.text(), "   ab   ");
    ESIT_DEGER(edit.Deger(), QVariant(QString("ab")));
}

// ---- the boxed optical field ----

struct TOptikDurum
{
    // As in the tables above, except that metin is compared with the stored text, not with the
    // characters drawn in the boxes.
    int ondalik;
    bool sifir;
    QVariant girdi;
    QString metin;
    QVariant okunan;
};

TEST_P(DegerTesti, OptikGirisDegerYazilirVeOkunur)
{
    // The stored text has no groups and drops trailing zeros, so 1234.50 is kept as "1234,5". With
    // 0 decimals the field holds plain text: letters are raised by Turkish rules, and a number
    // comes back as a string.
    const TOptikDurum durumlar[] = {
        {2, false, Tl(12345000), "1234,5", Tl(12345000)},
        {2, false, "1234.50", "1234,5", Tl(12345000)},
        {2, false, "-0.5", "-0,5", Tl(-5000)},
        {2, false, "1.005", "1,01", Tl(10100)},
        {2, false, "0", "", QVariant()},
        {2, true, Tl(0), "0", Tl(0)},
        {2, false, QVariant(), "", QVariant()},
        {4, false, Tl(EnBuyuk), "922337203685477,5807", Tl(EnBuyuk)},
        {4, false, Tl(EnKucuk), "-922337203685477,5808", Tl(EnKucuk)},
        {0, false, "izmir", "İZMİR", QString("İZMİR")},
        {0, false, qlonglong(1234567890), "1234567890", QString("1234567890")},
    };
    for (const TOptikDurum &d : durumlar) {
        SCOPED_TRACE(Yaz(d.girdi) + " ondalık " + std::to_string(d.ondalik));
        TOptikGiris alan;
        alan.SetOndalik(d.ondalik);
        alan.SetSifirGoster(d.sifir);
        alan.setDeger(d.girdi);
        EXPECT_EQ(alan.Metin(), d.metin);
        ESIT_DEGER(alan.Deger(), d.okunan);
        alan.setDeger(alan.Deger());
        EXPECT_EQ(alan.Metin(), d.metin);
        ESIT_DEGER(alan.property("deger"), d.okunan);
    }
    // The boxes show what the value says.
    TOptikGiris alan;
    alan.SetKarakterSayisi(6);
    alan.SetOndalik(2);
    alan.SetYanastir(ynSag);
    alan.setDeger("-1234.5");
    // Eight characters for 6 + 2 boxes: one blank for right alignment, the sign, 1234, then the
    // decimals filled up to 50. The comma takes no box.
    EXPECT_EQ(OptikKarakterler(alan.Metin(), 6, 2, false, ynSag), " -123450");

    for (const QVariant &kotu : {QVariant("1,5"), QVariant(1.5), QVariant("abc"), QVariant("922337203685477.5808")}) {
        SCOPED_TRACE(Yaz(kotu));
        // The same control is used for each bad value, so every refusal must leave -1234,5
        // untouched for the next round.
        alan.setDeger(kotu);
        EXPECT_EQ(alan.Metin(), "-1234,5");
    }
}

TEST_P(DegerTesti, OptikGirisYazilanTutariTamOkur)
{
    optik->SetOndalik(2);
    // The editor exists only while the field is being edited; the click opens it, and the check
    // for null guards the calls that follow.
    QTest::mouseClick(optik, Qt::LeftButton);
    ASSERT_NE(optik->Editor(), nullptr);
    QTest::keyClicks(optik->Editor(), "1 234,50");
    // While the editor is open Deger reads its text, so a form saved in mid-entry still gets the
    // amount.
    ESIT_DEGER(optik->Deger(), Tl(12345000));
    QTest::keyClick(optik->Editor(), Qt::Key_Return);
    // Return takes the typed text into the stored form, without the blank and the trailing zero.
    EXPECT_EQ(optik->Metin(), "1234,5");
    ESIT_DEGER(optik->Deger(), Tl(12345000));

    // Leaving keeps every digit of a large amount: no double on the way.
    QTest::mouseClick(optik, Qt::LeftButton);
    // Editor() is called afresh after each click, because an earlier pointer need not be valid
    // once editing has ended.
    optik->Editor()->selectAll();
    QTest::keyClicks(optik->Editor(), "922337203685477,58");
    QTest::keyClick(optik->Editor(), Qt::Key_Return);
    EXPECT_EQ(optik->Metin(), "922337203685477,58");
    ESIT_DEGER(optik->Deger(), Tl(9223372036854775800));
}

// ---- the contract the declarations bind to ----

TEST(KontrolDegeri, KullaniciOzelligiDegerdir)
{
    TAkilliAlan akilli;
    TEditN tipli;
    TOptikGiris optik;
    // The line edits tell of a change by textChanged, which moc cannot name as the property's signal.
    const std::pair<QObject *, const char *> kontroller[] = {{&akilli, nullptr}, {&tipli, nullptr}, {&optik, "OnExit"}};
    for (const auto &[kontrol, sinyal] : kontroller) {
        SCOPED_TRACE(kontrol->metaObject()->className());
        // Qt's delegates and data mappers use the property marked USER. QLineEdit already marks
        // text that way, so the derived controls have to put deger in its place.
        const QMetaProperty p = kontrol->metaObject()->userProperty();
        ASSERT_TRUE(p.isValid());
        EXPECT_STREQ(p.name(), "deger");
        // The declared type is QVariant itself, so one property can carry an amount, a date, a
        // string or no value.
        EXPECT_EQ(p.metaType(), QMetaType::fromType<QVariant>());
        EXPECT_TRUE(p.isWritable());
        // Code that waits for the notify signal works only with the optical field; for the two
        // line edits it has to connect to textChanged.
        EXPECT_EQ(p.hasNotifySignal(), sinyal != nullptr);
        if (sinyal) {
            EXPECT_EQ(p.notifySignal().name(), QByteArray(sinyal));
        }
    }
}

} // namespace

// Each amount is checked before and after leaving, since typing and the formatting on exit read
// the grouping separately.
TEST_P(DegerTesti, AkilliAlanGrupluYazilanTutariTamOkur)
{
    akilli->setAlanTipi(atPara);
    akilli->setOndalik(2);
    for (const TGrupluTutar &d : GrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        akilli->setFocus();
        // The field still holds the formatted amount of the row before; selecting it lets the
        // first key replace it.
        akilli->selectAll();
        QTest::keyClicks(akilli, d.tuslar);
        ESIT_DEGER(akilli->Deger(), Tl(d.ham));
        Ayril();
        ESIT_DEGER(akilli->Deger(), Tl(d.ham));
    }
    // pasted as it stands
    akilli->setFocus();
    akilli->selectAll();
    // insert brings the text in as one piece, not key by key, so the dots must be recognised as
    // groups without the help of key handling.
    akilli->insert(QStringLiteral("1.234.567,89"));
    ESIT_DEGER(akilli->Deger(), Tl(12345678900));
}

TEST_P(DegerTesti, TipliEditGrupluYazilanTutariTamOkur)
{
    // Both number types must read the groups alike; at precision 2 both give Currency.
    for (const TEditTypes tur : {etTurkSayi, etFloat}) {
        tipli->EditType = tur;
        tipli->EditPrecision = 2;
        for (const TGrupluTutar &d : GrupluTutarlar) {
            SCOPED_TRACE(std::string(d.tuslar) + (tur == etFloat ? " (etFloat)" : " (etTurkSayi)"));
            tipli->setFocus();
            tipli->selectAll();
            QTest::keyClicks(tipli, d.tuslar);
            ESIT_DEGER(tipli->Deger(), Tl(d.ham));
            Ayril();
            ESIT_DEGER(tipli->Deger(), Tl(d.ham));
        }
    }
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join(" | ").toStdString();
}

TEST_P(DegerTesti, OptikGirisGrupluYazilanTutariTamOkur)
{
    optik->SetOndalik(2);
    for (const TGrupluTutar &d : GrupluTutarlar) {
        SCOPED_TRACE(d.tuslar);
        // Return ended the editing in the row before, so each row needs a click to open the editor
        // again.
        QTest::mouseClick(optik, Qt::LeftButton);
        ASSERT_NE(optik->Editor(), nullptr);
        // The editor opens with the stored amount in it, which the typed one has to replace.
        optik->Editor()->selectAll();
        QTest::keyClicks(optik->Editor(), d.tuslar);
        ESIT_DEGER(optik->Deger(), Tl(d.ham));
        QTest::keyClick(optik->Editor(), Qt::Key_Return);
        ESIT_DEGER(optik->Deger(), Tl(d.ham));
    }
}
