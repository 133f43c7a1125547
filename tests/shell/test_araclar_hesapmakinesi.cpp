#include "common/BicimAyarlari.h"
#include "framework/Velna.h"
#include "shell/HesapMakinesi.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A key sequence as typed on the keyboard; the memory keys and "00", which have no character, in brackets.
void bas(THesapMakinesiMotoru &m, const QString &tuslar)
{
    static const std::pair<const char *, int> ozel[] = {
        {"[M+]", htHafizayaEkle}, {"[M-]", htHafizadanCikar}, {"[MR]", htHafizaCagir},
        {"[MC]", htHafizayiSil},  {"[00]", htCiftSifir},
    };
    for (qsizetype i = 0; i < tuslar.size();) {
        bool bulundu = false;
        for (const auto &[ad, tag] : ozel)
            if (tuslar.mid(i).startsWith(QLatin1String(ad))) {
                m.TusaBas(tag);
                i += qsizetype(strlen(ad));
                bulundu = true;
                break;
            }
        if (bulundu)
            continue;
        const int tag = THesapMakinesiMotoru::KarakterTusu(tuslar.at(i));
        ASSERT_GE(tag, 0) << "no key for " << tuslar.mid(i, 1).toStdString();
        m.TusaBas(tag);
        ++i;
    }
}

} // namespace

// Key sequences and what the main label, the memory label and the result say afterwards.
TEST(HesapMakinesi, KeySequencesGiveTheirDisplayAndResult)
{
    struct Durum
    {
        const char *Tuslar;
        const char *Ekran;
        double Sonuc;
        const char *Hafiza;
    };
    const Durum durumlar[] = {
        {"", "0,", 0, ""},
        {"2+3=", "5,", 5, ""},
        // after "=" the next operand is discarded: the sum goes on from 5
        {"2+3=7+1=", "6,", 6, ""},
        // the pending addition first, then the hundredth of it
        {"200+10%", "2,1", 2.1, ""},
        {"2*3+4=", "10,", 10, ""},
        {"5-8=", "-3,", -3, ""},
        {"1234567", "1.234.567,", 1234567, ""},
        {"1234,5+0=", "1.234,5", 1234.5, ""},
        // zeros in front of nothing stay one zero; the decimal key starts "0,"
        {"0", "0,", 0, ""},
        {"[00]0", "0,", 0, ""},
        {",5", "0,5", 0.5, ""},
        {"0,05", "0,05", 0.05, ""},
        {"1,,5", "1,5", 1.5, ""},
        {"12\b", "1,", 1, ""},
        // a separator left last goes with the digit
        {"1,5\b", "1,", 1, ""},
        {"5D", "-5,", -5, ""},
        {"5DD", "5,", 5, ""},
        {"9v", "3,", 3, ""},
        // a result is not typed further: a digit starts a new entry
        {"9v5", "5,", 5, ""},
        {"200+10%5", "5,", 5, ""},
        {"81k", "9,", 9, ""},
        {"5[M+]3[M+][MR]", "8,", 8, "8,"},
        {"10[M+]4[M-][MR]", "6,", 6, "6,"},
        {"5[M+][MC]", "5,", 5, ""},
        // the memory key finishes the pending operation first
        {"2+3[M+][MR]", "5,", 5, "5,"},
        {"7+2A", "0,", 0, ""},
        {"7+2C3=", "10,", 10, ""},
    };
    for (const Durum &d : durumlar) {
        THesapMakinesiMotoru m;
        bas(m, QString::fromUtf8(d.Tuslar));
        EXPECT_EQ(m.Ekran(), QString::fromUtf8(d.Ekran)) << d.Tuslar;
        EXPECT_DOUBLE_EQ(m.Sonuc(), d.Sonuc) << d.Tuslar;
        EXPECT_EQ(m.HafizaEkrani(), QString::fromUtf8(d.Hafiza)) << d.Tuslar;
        EXPECT_FALSE(m.hata) << d.Tuslar;
        // The tape's last line is the display.
        ASSERT_FALSE(m.Gecmis.isEmpty()) << d.Tuslar;
        EXPECT_EQ(m.Gecmis.last(), m.Ekran()) << d.Tuslar;
    }
}

// A division by zero says so and locks every key but "AC" and "C"; a square root of a negative number too.
TEST(HesapMakinesi, DivisionByZeroLocksTheKeysUntilCleared)
{
    for (const char *temizle : {"A", "C"}) {
        THesapMakinesiMotoru m;
        bas(m, u"5/0="_s);
        EXPECT_TRUE(m.hata);
        EXPECT_EQ(m.Ekran(), u"Hata"_s);
        EXPECT_EQ(m.HataMetni, u"Sıfıra bölünemez."_s);
        EXPECT_DOUBLE_EQ(m.Sonuc(), 0);
        bas(m, u"7+8=[M+]D"_s);
        EXPECT_EQ(m.Ekran(), u"Hata"_s);
        EXPECT_EQ(m.HafizaEkrani(), QString());
        bas(m, QString::fromLatin1(temizle));
        EXPECT_FALSE(m.hata) << temizle;
        EXPECT_TRUE(m.HataMetni.isEmpty());
        EXPECT_EQ(m.Ekran(), u"0,"_s);
        bas(m, u"3"_s);
        EXPECT_EQ(m.Ekran(), u"3,"_s) << temizle;
    }
    THesapMakinesiMotoru kok;
    bas(kok, u"9Dv"_s);
    EXPECT_TRUE(kok.hata);
    EXPECT_EQ(kok.HataMetni, u"Negatif sayının karekökü alınamaz."_s);
}

// "C" writes "0 C" on the tape, "AC" empties it; an operator closes its line.
TEST(HesapMakinesi, TheTapeKeepsTheOperands)
{
    THesapMakinesiMotoru m;
    bas(m, u"12+3C4="_s);
    EXPECT_EQ(m.Gecmis, (QStringList{u"12, +"_s, u"0 C"_s, u"4, ="_s, u"16,"_s}));
    bas(m, u"A"_s);
    EXPECT_EQ(m.Gecmis, QStringList{u"0,"_s});
}

// A money field's text with its operator: the operator is pending, "=" finishes it; a text that is no number
// fails at its first operation with a message, not a crash.
TEST(HesapMakinesi, StartingFromAMoneyFieldsText)
{
    struct Durum
    {
        const char *Deger;
        const char *Tuslar;
        double Sonuc;
        bool Hata;
    };
    const Durum durumlar[] = {
        {"1250+", "250=", 1500, false},
        {"1.250,00+", "250=", 1500, false},
        {"1.250.000,50-", "0,5=", 1250000, false},
        {"100*", "3=", 300, false},
        {"90/", "4=", 22.5, false},
        {"75", "+5=", 80, false},
        {" 40 +", "2=", 42, false},
        {"abc+", "1=", 0, true},
    };
    for (const Durum &d : durumlar) {
        THesapMakinesiMotoru m;
        bas(m, u"9+"_s);
        m.Baslat(QString::fromUtf8(d.Deger));
        EXPECT_FALSE(m.EsittirBasildi);
        bas(m, QString::fromUtf8(d.Tuslar));
        EXPECT_TRUE(m.EsittirBasildi) << d.Deger;
        EXPECT_EQ(m.hata, d.Hata) << d.Deger;
        EXPECT_DOUBLE_EQ(m.Sonuc(), d.Sonuc) << d.Deger;
        EXPECT_EQ(m.HataMetni, d.Hata ? u"Geçersiz sayı."_s : QString()) << d.Deger;
    }
}

// The keyboard presses the keys of the table.
TEST(HesapMakinesi, TypedCharactersPressTheirKeys)
{
    const std::pair<char, int> durumlar[] = {
        {'0', 0},           {'7', 7},      {',', htOndalik}, {'.', htOndalik}, {'\r', htEsittir}, {'=', htEsittir},
        {'+', htArti},      {'-', htEksi}, {'*', htCarpi},   {'/', htBolu},    {'v', htKarekok},  {'K', htKarekok},
        {'a', htTumunuSil}, {'C', htSil},  {'d', htIsaret},  {'%', htYuzde},   {'\b', htGeriSil}, {'x', -1},
    };
    for (const auto &[karakter, tag] : durumlar)
        EXPECT_EQ(THesapMakinesiMotoru::KarakterTusu(QChar::fromLatin1(karakter)), tag) << int(karakter);
}

// Arrow keys move the window in steps, never off the left, top or right, at most 154 pixels below the bottom.
TEST(HesapMakinesi, MovementKeysKeepTheWindowOnTheScreen)
{
    const QRect ekran(0, 0, 1280, 800);
    struct Durum
    {
        int Tus;
        Qt::KeyboardModifiers Ek;
        QPoint Baslangic;
        QPoint Sonuc;
    };
    const Durum durumlar[] = {
        {Qt::Key_Up, Qt::NoModifier, {100, 100}, {100, 79}},
        {Qt::Key_Up, Qt::ControlModifier, {100, 100}, {100, 99}},
        {Qt::Key_Up, Qt::NoModifier, {100, 10}, {100, 0}},
        {Qt::Key_Left, Qt::NoModifier, {100, 100}, {80, 100}},
        {Qt::Key_Left, Qt::NoModifier, {5, 100}, {0, 100}},
        {Qt::Key_Right, Qt::NoModifier, {100, 100}, {120, 100}},
        {Qt::Key_Right, Qt::NoModifier, {870, 100}, {880, 100}},
        {Qt::Key_Down, Qt::NoModifier, {100, 100}, {100, 121}},
        {Qt::Key_Down, Qt::NoModifier, {100, 640}, {100, 654}},
        {Qt::Key_Home, Qt::NoModifier, {100, 300}, {100, 0}},
        {Qt::Key_Home, Qt::ControlModifier, {100, 300}, {0, 0}},
        {Qt::Key_End, Qt::NoModifier, {100, 300}, {100, 654}},
        {Qt::Key_End, Qt::ControlModifier, {100, 300}, {880, 654}},
        {Qt::Key_A, Qt::NoModifier, {100, 300}, {100, 300}},
    };
    for (const Durum &d : durumlar)
        EXPECT_EQ(THesapMak_Sanal::TasimaKonumu(d.Tus, d.Ek, QRect(d.Baslangic, QSize(400, 300)), ekran), d.Sonuc)
            << d.Tus << " " << d.Baslangic.x() << "," << d.Baslangic.y();
}

// The window: keys by click, close-on-"=" answers the result; a zero on closing leaves the clipboard alone,
// another value goes there.
TEST(HesapMakinesi, TheWindowAnswersItsResultAndFillsTheClipboard)
{
    THesapMak_Sanal hesap;
    EXPECT_EQ(hesap.windowTitle(), u"HESAP MAKİNESİ"_s);
    QApplication::clipboard()->setText(u"önceki"_s);
    ModalYanitlayiciAta([&](QDialog &d) {
        EXPECT_EQ(&d, &hesap);
        EXPECT_EQ(hesap.lblEkran->text(), u"1.250,"_s);
        for (int tag : {2, 5, 0})
            hesap.Tus(tag)->click();
        EXPECT_EQ(hesap.mGecmis->toPlainText().split(u'\n').last(), u"250,"_s);
        hesap.Tus(htEsittir)->click();
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(hesap.Execute(u"1250+"_s, true));
    EXPECT_DOUBLE_EQ(hesap.Sonuc(), 1500);
    // the entry started again at 0: the left operand is what the calculator holds
    EXPECT_EQ(QApplication::clipboard()->text(), u"1500"_s);

    // Closed another way in close-on-"=" mode: no result.
    QApplication::clipboard()->setText(u"önceki"_s);
    ModalYanitlayiciAta([&](QDialog &) {
        hesap.Tus(htTumunuSil)->click();
        QTest::keyClick(&hesap, Qt::Key_Escape);
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(hesap.Execute(u"40*"_s, true));
    EXPECT_EQ(QApplication::clipboard()->text(), u"önceki"_s);

    // Not closing on "=": always an answer; typed keys count.
    ModalYanitlayiciAta([&](QDialog &) {
        QTest::keyClicks(&hesap, u"6*7="_s);
        EXPECT_TRUE(hesap.isVisible());
        EXPECT_EQ(hesap.lblEkran->text(), u"42,"_s);
        hesap.reject();
        return int(QDialog::Rejected);
    });
    EXPECT_TRUE(hesap.Execute(QString(), false));
    EXPECT_EQ(QApplication::clipboard()->text(), u"42"_s);
    ModalYanitlayiciAta(nullptr);
}
