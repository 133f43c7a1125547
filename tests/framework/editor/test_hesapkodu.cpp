/*
 * Checks two line editors that restrict their input: a code made of digits, capital letters,
 * blanks and "@", and a phone number whose value is bare digits while its text follows a pattern.
 * Typing and pasting have different rules for the code, so each has its own table. The phone tests
 * use a real active window, because the pattern appears on entering the field and the number is
 * judged on leaving it.
 */
#include "EditorTestYardimci.h"
#include "framework/MesajKutusu.h"
#include "framework/vxHesapKodu.h"

#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

TEST(HesapKodu, YazmaKurallari)
{
    struct TDurum
    {
        QString baslangic;
        int imlec;
        TvxKarakterTipi tip;
        QString yazilan, beklenen;
    };
    // A full stop or comma is typed as a blank, and other signs such as "-" and "_" are dropped.
    // In "120@ @1" the blank is refused after "@", and so is the second "@", which then follows
    // the first directly, leaving "120@1". With the caret at 3 in "120 01", the blank and "@"
    // would land right before a blank, so just the 5 goes in.
    const TDurum durumlar[] = {
        {{}, 0, ktBuyuk, QStringLiteral("120.01,001"), QStringLiteral("120 01 001")},
        {{}, 0, ktBuyuk, QStringLiteral(" 120"), QStringLiteral("120")},
        {{}, 0, ktBuyuk, QStringLiteral("120  01"), QStringLiteral("120 01")},
        {{}, 0, ktBuyuk, QStringLiteral("120@ @1"), QStringLiteral("120@1")},
        {{}, 0, ktBuyuk, QStringLiteral("120@@1"), QStringLiteral("120@1")},
        // "@" after a blank is allowed: only a blank or a second "@" may not follow.
        {{}, 0, ktBuyuk, QStringLiteral("120 @1"), QStringLiteral("120 @1")},
        {{}, 0, ktBuyuk, QStringLiteral("çiğ-ab_1"), QStringLiteral("ÇİĞAB1")},
        {{}, 0, ktBuyuk, QStringLiteral("ıi"), QStringLiteral("Iİ")},
        // Without the upper-case rule small letters are refused.
        {{}, 0, ktNormal, QStringLiteral("a1B"), QStringLiteral("1B")},
        // Before a blank or "@" at the caret.
        {QStringLiteral("120 01"), 3, ktBuyuk, QStringLiteral(" @5"), QStringLiteral("1205 01")},
        {QStringLiteral("120@01"), 3, ktBuyuk, QStringLiteral(" "), QStringLiteral("120@01")},
        {QStringLiteral("12001"), 3, ktBuyuk, QStringLiteral("."), QStringLiteral("120 01")},
        {QStringLiteral("120"), 0, ktBuyuk, QStringLiteral(" "), QStringLiteral("120")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.baslangic.toStdString() + " + " + d.yazilan.toStdString());
        TvxHesapKodu kod;
        kod.KarakterTipi = d.tip;
        // The text is set before the caret, because QLineEdit moves the caret to the end on
        // setText.
        kod.setText(d.baslangic);
        kod.setCursorPosition(d.imlec);
        Yaz(&kod, d.yazilan);
        EXPECT_EQ(kod.text(), d.beklenen);
    }
    // Capitals are the default here, so small letters are accepted and raised without any setting.
    EXPECT_EQ(TvxHesapKodu().KarakterTipi, ktBuyuk);
    // 0 stands for no limit, as the paste cases with enFazla 0 show.
    EXPECT_EQ(TvxHesapKoduProperties().MaxLength, 0);
}

TEST(HesapKodu, YapistirmaTemizlerVePanoyuDegistirmez)
{
    struct TDurum
    {
        QString pano;
        int enFazla;
        QString beklenen;
    };
    // Pasting is looser than typing: two blanks become one, but three or four become two, and a
    // leading blank stays. Signs such as "/", "-" and ";" are dropped and letters are raised, so
    // "120/01-ş;ı" gives "12001ŞI". With a limit of 5, "120 01 001" is cut to "120 0".
    const TDurum durumlar[] = {
        {QStringLiteral("120..01"), 0, QStringLiteral("120 01")},
        // Three blanks become two in the first pass; the second finds no run of three.
        {QStringLiteral("120...01"), 0, QStringLiteral("120  01")},
        {QStringLiteral("120    01"), 0, QStringLiteral("120  01")},
        {QStringLiteral("120 01 abc"), 0, QStringLiteral("120 01 ABC")},
        {QStringLiteral(" 120"), 0, QStringLiteral(" 120")},
        {QStringLiteral("120/01-ş;ı"), 0, QStringLiteral("12001ŞI")},
        {QStringLiteral("120 01 001"), 5, QStringLiteral("120 0")},
    };
    QClipboard *pano = QApplication::clipboard();
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.pano.toStdString());
        EXPECT_EQ(HesapKoduYapistirmaMetni(d.pano, d.enFazla), d.beklenen);

        // Through the editor: by the paste key and by the paste command, the clipboard untouched both times.
        for (bool tusla : {true, false}) {
            TvxHesapKodu kod;
            kod.Properties().MaxLength = d.enFazla;
            // Filled again for each way of pasting, so a change made by one cannot carry over into
            // the other.
            pano->setText(d.pano);
            if (tusla)
                TusaBas(&kod, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            else
                kod.Yapistir();
            EXPECT_EQ(kod.text(), d.beklenen);
            EXPECT_EQ(pano->text(), d.pano);
        }
    }

    // The paste replaces the selection; a clipboard without text changes nothing.
    TvxHesapKodu kod;
    kod.setText(QStringLiteral("120 01 001"));
    // Position 4 with length 2 selects the middle "01", which "55" then replaces.
    kod.setSelection(4, 2);
    pano->setText(QStringLiteral("55"));
    kod.Yapistir();
    EXPECT_EQ(kod.text(), QStringLiteral("120 55 001"));
    // Not deleted here, because the clipboard takes ownership in setMimeData.
    auto *resim = new QMimeData;
    resim->setData(QStringLiteral("application/octet-stream"), QByteArray("\x01\x02"));
    pano->setMimeData(resim);
    kod.Yapistir();
    EXPECT_EQ(kod.text(), QStringLiteral("120 55 001"));
}

TEST(Telefon, RakamlarinaIndirgeme)
{
    struct TDurum
    {
        const char *ad;
        QVariant deger, beklenen;
    };
    // An international prefix with country code, or a single leading zero, is cut off, while a
    // seven-digit number stays whole. Integers pass through unchanged. Null stays null, but a text
    // without digits becomes an empty string, not null.
    const TDurum durumlar[] = {
        {"uluslararasi onek", QStringLiteral("0090 212 555 12 34"), QStringLiteral("2125551234")},
        {"sehirlerarasi sifir", QStringLiteral("02125551234"), QStringLiteral("2125551234")},
        {"bicimli", QStringLiteral("(212) 555-12-34"), QStringLiteral("2125551234")},
        {"yalniz rakam", QStringLiteral("5551234"), QStringLiteral("5551234")},
        {"tamsayi kalir", QVariant(qint64(2125551234)), QVariant(qint64(2125551234))},
        {"bos", QVariant(), QVariant()},
        {"rakamsiz", QStringLiteral("yok"), QStringLiteral("")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        const QVariant sonuc = TelefonRakamlari(d.deger);
        EXPECT_EQ(sonuc, d.beklenen);
        // Numeric variants of different types can compare equal, so this makes sure that the
        // qint64 is still one.
        EXPECT_EQ(sonuc.typeId(), d.beklenen.typeId());
    }
}

TEST(Telefon, GosterimVeDeger)
{
    QWidget form;
    auto *telefon = new TvxTelefon(&form);
    auto *diger = new QLineEdit(&form);
    diger->move(0, 40);
    form.show();
    form.activateWindow();
    // Focus moves between widgets only in an active window, so there is no point in going on
    // without one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Keeps the focus away from the phone editor, since the texts in the table are those of an
    // unfocused one.
    diger->setFocus();

    struct TDurum
    {
        QVariant deger, okunan;
        QString gorunen;
    };
    // The digits fill the pattern from the right, so a seven-digit number leaves the area code
    // blank: "(   ) 555 12 34". An integer is shown like a text but reads back as an integer. Null
    // shows nothing at all, not an empty pattern.
    const TDurum durumlar[] = {
        {QStringLiteral("+90 212 555 12 34"), QStringLiteral("2125551234"), QStringLiteral("(212) 555 12 34")},
        {QVariant(qint64(3125551234)), QVariant(qint64(3125551234)), QStringLiteral("(312) 555 12 34")},
        {QStringLiteral("5551234"), QStringLiteral("5551234"), QStringLiteral("(   ) 555 12 34")},
        {QVariant(), QVariant(), QString()},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.gorunen.toStdString());
        telefon->setEditValue(d.deger);
        EXPECT_EQ(telefon->EditValue(), d.okunan);
        EXPECT_EQ(telefon->text(), d.gorunen);
    }

    // Focused, the mask takes the typed digits; leaving keeps the digits alone as the value.
    telefon->setFocus();
    // The last row above left the value null, so entering shows the pattern with all ten places
    // open.
    EXPECT_EQ(telefon->text(), QStringLiteral("(___) ___ __ __"));
    struct TYazim
    {
        // False carries on from the result of the row before, so the order of the rows matters.
        bool bastan;
        // Counted in the shown text, brackets and blanks included: 6 is the first place after the
        // area code, 15 the end.
        int imlec;
        QString tuslar;
        int geriSil;
        QString gorunen, deger;
    };
    // Digits go into the place at the caret; other characters are refused; backspace empties a place.
    const TYazim yazimlar[] = {
        {true, 0, QStringLiteral("212a5551234"), 0, QStringLiteral("(212) 555 12 34"), QStringLiteral("2125551234")},
        {true, 6, QStringLiteral("5551234"), 0, QStringLiteral("(___) 555 12 34"), QStringLiteral("5551234")},
        {false, 15, QString(), 2, QStringLiteral("(___) 555 12 __"), QStringLiteral("55512")},
        {false, 13, QStringLiteral("9"), 0, QStringLiteral("(___) 555 12 9_"), QStringLiteral("555129")},
    };
    for (const TYazim &y : yazimlar) {
        SCOPED_TRACE(y.gorunen.toStdString());
        if (y.bastan)
            telefon->setEditValue(QVariant());
        telefon->setCursorPosition(y.imlec);
        Yaz(telefon, y.tuslar);
        // From position 15, two backspaces empty places 14 and 13, turning "12 34" into "12 __".
        // The next row then types 9 at 13 and gets "9_".
        for (int i = 0; i < y.geriSil; ++i)
            TusaBas(telefon, Qt::Key_Backspace);
        EXPECT_EQ(telefon->text(), y.gorunen);
        EXPECT_EQ(telefon->EditValue(), QVariant(y.deger));
    }
    telefon->setEditValue(QStringLiteral("2125551234"));
    diger->setFocus();
    EXPECT_EQ(telefon->text(), QStringLiteral("(212) 555 12 34"));

    telefon->Properties().AlwaysShowBlanksAndLiterals = true;
    telefon->setEditValue(QVariant());
    // Null and unfocused as in the earlier table, where the text was empty; with the option set,
    // the empty pattern is shown instead.
    EXPECT_EQ(telefon->displayText(), QStringLiteral("(___) ___ __ __"));
}

TEST(Telefon, EksikNumaraUyarilir)
{
    QStringList mesajlar;
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        // Title, text, picture and buttons are joined into one string, so a single comparison
        // covers the whole message.
        mesajlar << f.windowTitle() + u'|' + f.Metin->text() + u'|' + QString::number(f.mfResimler) + u'|' +
                        QString::number(f.mfDugmeler);
        return dgTamam;
    });
    QWidget form;
    auto *telefon = new TvxTelefon(&form);
    auto *diger = new QLineEdit(&form);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    struct TDurum
    {
        QString yazilan;
        bool uyari;
    };
    // Six digits are warned about and ten are not. An empty field counts as complete too, so a
    // user may pass through it without a message.
    const TDurum durumlar[] = {
        {QStringLiteral("212555"), true},
        {QStringLiteral("2125551234"), false},
        {QString(), false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.yazilan.toStdString());
        mesajlar.clear();
        // Emptied before the focus comes in, so that each round types into an open pattern.
        telefon->setEditValue(QVariant());
        telefon->setFocus();
        telefon->setCursorPosition(0);
        Yaz(telefon, d.yazilan);
        EXPECT_EQ(telefon->NumaraTamMi(), !d.uyari);
        diger->setFocus();
        // Runs events still waiting in the queue, so a message raised through it is counted in
        // this round and not in the next.
        QCoreApplication::processEvents();
        const QStringList beklenen =
            d.uyari ? QStringList{QStringLiteral("DİKKAT !|Girilen telefon numarası geçersizdir. Lütfen numarayı "
                                                 "eksiksiz girmeye çalışın.|%1|%2")
                                      .arg(int(mrDikkat1))
                                      .arg(Dugmeler({dgTamam}))}
                    : QStringList{};
        EXPECT_EQ(mesajlar, beklenen);
    }
    // The responder refers to the local mesajlar, so it must not stay installed after the test.
    MesajYanitlayiciAta(nullptr);
}
