/*
 * Drives the value editors through synthetic key events and assigned values, then compares the
 * text or value read back. The character rule tests loop over one shared table of editors, so a
 * class listed there goes through all their cases; the other tests build their editors by hand.
 * Keys are sent straight to the widget, so nothing here has to be shown or hold the focus. The
 * amount test also installs a message responder, which has to be taken out again before its locals
 * go away.
 */
#include "EditorTestYardimci.h"
#include "common/Cevirmeler_Sayi.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/vxEditorler.h"
#include "tests/support/GrupluTutarlar.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The editors in which text is typed, each with a way to read its text.
struct TYaziEditoru
{
    const char *ad;
    // Gives back a new widget without a parent, so the caller owns it; the loops below put it in a
    // unique_ptr.
    std::function<QWidget *()> olustur;
    // Casts without a check, so it may be handed only a widget that olustur of the same row made.
    std::function<QString(QWidget *)> metin;
};

// Each reader casts to the Qt base class that holds the text: QLineEdit, QPlainTextEdit or
// QComboBox. A new row needs the cast that fits its class, and both loops over the table then pick
// it up.
const TYaziEditoru YaziEditorleri[] = {
    {"TvxTextEdit", [] { return new TvxTextEdit; }, [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }},
    {"TvxMemo", [] { return new TvxMemo; }, [](QWidget *w) { return static_cast<QPlainTextEdit *>(w)->toPlainText(); }},
    {"TvxButtonEdit", [] { return new TvxButtonEdit; }, [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }},
    {"TvxPopupEdit", [] { return new TvxPopupEdit; }, [](QWidget *w) { return static_cast<QLineEdit *>(w)->text(); }},
    {"TvxComboBox",
     [] {
         auto *c = new TvxComboBox;
         // A QComboBox that is not editable uses typed characters to search its items, so there
         // would be no typed text to compare.
         c->setEditable(true);
         return c;
     },
     [](QWidget *w) { return static_cast<QComboBox *>(w)->currentText(); }},
};

} // namespace

TEST(Editorler, YazilanKarakterKuralaGoreDegisir)
{
    struct TDurum
    {
        TvxKarakterTipi tip;
        QString yazilan, beklenen;
    };
    // ktIlkHarfBuyuk begins a new word after a blank and after a full stop too, so "ılıca.iş"
    // becomes "Ilıca.İş". ktSadeceIlkHarfBuyuk raises the first letter of the whole text alone:
    // "ılgaz dağı" gives "Ilgaz dağı".
    const TDurum durumlar[] = {
        {ktNormal, QStringLiteral("iı Az"), QStringLiteral("iı Az")},
        // Turkish upper case: the dotted i gives İ, the dotless ı the plain I.
        {ktBuyuk, QStringLiteral("iıçşğüö az1"), QStringLiteral("İIÇŞĞÜÖ AZ1")},
        {ktKucuk, QStringLiteral("İIÇ ABC"), QStringLiteral("iıç abc")},
        {ktIlkHarfBuyuk, QStringLiteral("istanbul ılıca.iş"), QStringLiteral("İstanbul Ilıca.İş")},
        {ktSadeceIlkHarfBuyuk, QStringLiteral("ılgaz dağı"), QStringLiteral("Ilgaz dağı")},
    };
    for (const TYaziEditoru &e : YaziEditorleri) {
        for (const TDurum &d : durumlar) {
            SCOPED_TRACE(std::string(e.ad) + " / " + d.yazilan.toStdString());
            // A fresh editor for each case, because the first-letter rules depend on what already
            // stands before the caret.
            std::unique_ptr<QWidget> editor(e.olustur());
            // vxEditoru leads from the plain QWidget to the part that carries KarakterTipi, so the
            // loop needs no concrete class. The result is used directly, which makes it a
            // precondition of the table that its widgets are known there.
            vxEditoru(editor.get())->KarakterTipi = d.tip;
            Yaz(editor.get(), d.yazilan);
            EXPECT_EQ(e.metin(editor.get()), d.beklenen);
        }
    }
}

// A combo box has two rules, its own and the one in Properties. The one in Properties wins unless
// it is ktNormal: own ktBuyuk with ktIlkHarfBuyuk gives "Ilık İçecek", while with ktNormal the own
// rule stays in force and gives "ILIK İÇECEK".
TEST(Editorler, KomboKutusundaOzelliklerinKarakterTipiOnceGelir)
{
    struct TDurum
    {
        TvxKarakterTipi kendi, ozellik;
        QString beklenen;
    };
    const TDurum durumlar[] = {
        {ktBuyuk, ktIlkHarfBuyuk, QStringLiteral("Ilık İçecek")},
        {ktBuyuk, ktNormal, QStringLiteral("ILIK İÇECEK")},
        {ktNormal, ktBuyuk, QStringLiteral("ILIK İÇECEK")},
        {ktKucuk, ktNormal, QStringLiteral("ılık içecek")},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.beklenen.toStdString());
        TvxComboBox kutu;
        kutu.setEditable(true);
        kutu.KarakterTipi = d.kendi;
        kutu.Properties().KarakterTipi = d.ozellik;
        Yaz(&kutu, QStringLiteral("ılık içecek"));
        EXPECT_EQ(kutu.currentText(), d.beklenen);
    }
    // ktNormal as the default means that untouched properties leave the combo box's own rule in
    // charge.
    EXPECT_EQ(TvxComboBoxProperties().KarakterTipi, ktNormal);
}

// The rule applies to typed characters, not to pasted ones: under ktBuyuk the typed "a" turns into
// "A" and the pasted text keeps its small letters, giving "Aılık içecek".
TEST(Editorler, YapistirilanMetinVeKisayollarKuraldanGecmez)
{
    const QString pano = QStringLiteral("ılık içecek");
    // Set once for all editors, so an editor that altered the clipboard would also break the rows
    // after it.
    QApplication::clipboard()->setText(pano);
    for (const TYaziEditoru &e : YaziEditorleri) {
        SCOPED_TRACE(e.ad);
        std::unique_ptr<QWidget> editor(e.olustur());
        vxEditoru(editor.get())->KarakterTipi = ktBuyuk;
        Yaz(editor.get(), QStringLiteral("a"));
        // Ctrl+V brings the control character 0x16 as its text, so an editor cannot tell typing
        // from a shortcut just by the event having text.
        TusaBas(editor.get(), Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        EXPECT_EQ(e.metin(editor.get()), QStringLiteral("A") + pano);
        // Select all, then type over the selection: the shortcut reached the widget untouched.
        TusaBas(editor.get(), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        Yaz(editor.get(), QStringLiteral("i"));
        EXPECT_EQ(e.metin(editor.get()), QStringLiteral("İ"));
    }
}

TEST(Editorler, DuzenlemeDegerleri)
{
    // Text editors: null for the empty text, values written as their text.
    TvxTextEdit metin;
    EXPECT_TRUE(metin.EditValue().isNull());
    metin.setEditValue(42);
    EXPECT_EQ(metin.EditValue(), QVariant(QStringLiteral("42")));
    metin.setEditValue(QVariant());
    EXPECT_TRUE(metin.EditValue().isNull());

    // Check box: only a value equal to ValueChecked ticks it.
    TvxCheckBox isaret;
    struct TIsaretDurumu
    {
        QVariant isaretli, isaretsiz, yazilan;
        bool tikli;
    };
    // The type counts as well as the value: the number 1 does not tick a box whose ValueChecked is
    // true. A value that matches neither side, such as "X" or null, is not kept; the box then
    // reads back as ValueUnchecked.
    const TIsaretDurumu isaretDurumlari[] = {
        {true, false, true, true},
        {true, false, 1, false},
        {true, false, QVariant(), false},
        {QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("E"), true},
        {QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("X"), false},
    };
    for (const TIsaretDurumu &d : isaretDurumlari) {
        SCOPED_TRACE(d.yazilan.toString().toStdString());
        isaret.ValueChecked = d.isaretli;
        isaret.ValueUnchecked = d.isaretsiz;
        // Starts from the opposite state, so the check below holds only if setEditValue itself
        // moves the tick.
        isaret.setChecked(!d.tikli);
        isaret.setEditValue(d.yazilan);
        EXPECT_EQ(isaret.isChecked(), d.tikli);
        EXPECT_EQ(isaret.EditValue(), d.tikli ? d.isaretli : d.isaretsiz);
    }

    // Image combo: by value, else by the value's text; nothing selected for an unknown value.
    TvxImageComboBox resimli;
    resimli.OgeEkle(1, QStringLiteral("Bir"));
    resimli.OgeEkle(QStringLiteral("B"), QStringLiteral("İki"));
    int degisim = 0;
    // Connected after the items are added, so the count covers just the writes below.
    QObject::connect(&resimli, &TvxImageComboBox::DegerDegisti, [&] { ++degisim; });
    struct TResimliDurumu
    {
        QVariant yazilan;
        int indeks;
        QVariant okunan;
    };
    // The value read back is the item's own, not the one written: the text "1" finds the first
    // item and reads back as the number 1. The unknown 9 gives index -1 and null.
    const TResimliDurumu resimliDurumlari[] = {
        {QStringLiteral("B"), 1, QStringLiteral("B")},
        {QStringLiteral("1"), 0, 1},
        {9, -1, QVariant()},
        {1, 0, 1},
    };
    for (const TResimliDurumu &d : resimliDurumlari) {
        resimli.setEditValue(d.yazilan);
        EXPECT_EQ(resimli.currentIndex(), d.indeks);
        EXPECT_EQ(resimli.EditValue(), d.okunan);
    }
    // The rows move the index to 1, 0, -1 and 0, a real change each time, hence four signals.
    EXPECT_EQ(degisim, 4);

    // Amount: rounded to its decimals, shown formatted while unfocused; a text that is no number raises.
    TvxCurrencyEdit tutar;
    tutar.setEditValue(1234.567);
    // Raw money units are ten-thousandths: 1234.567 is rounded to 1234.57, which is 12345700.
    EXPECT_EQ(tutar.EditValue(), QVariant::fromValue(Currency::HamDegerden(12345700)));
    EXPECT_EQ(tutar.text(), QStringLiteral("1.234,57"));
    tutar.setEditValue(QStringLiteral("-12,5"));
    EXPECT_EQ(tutar.Value(), -12.5);
    EXPECT_THROW(tutar.setEditValue(QStringLiteral("on iki")), VariantDonusumHatasi);
    tutar.setEditValue(QVariant());
    EXPECT_TRUE(tutar.EditValue().isNull());
    EXPECT_EQ(tutar.text(), QString());
    tutar.clear();
    // Traced key by key: "a" is dropped, the full stop becomes the decimal comma, and the comma
    // after the 5 is dropped because there is one already. That leaves 12,57.
    Yaz(&tutar, QStringLiteral("1a2.5,7"));
    // Letters refused, either separator key types one decimal separator.
    EXPECT_EQ(tutar.text(), QStringLiteral("12,57"));
    EXPECT_EQ(tutar.EditValue(), QVariant::fromValue(Currency::HamDegerden(125700)));

    // Spin: an integer with no decimals.
    TvxSpinEdit sayac;
    sayac.setEditValue(QStringLiteral("17"));
    EXPECT_EQ(sayac.EditValue(), QVariant(17));
    // Numeric variants of different types can compare equal, so the type needs a check of its own.
    EXPECT_EQ(sayac.EditValue().typeId(), QMetaType::Int);
    sayac.setDecimals(2);
    sayac.setEditValue(2.25);
    EXPECT_EQ(sayac.EditValue(), QVariant(2.25));

    // Radio group: the item's value, or its index when it has none.
    TvxRadioGroup grup;
    grup.OgeEkle(QStringLiteral("Alış"), QStringLiteral("A"));
    grup.OgeEkle(QStringLiteral("Satış"));
    EXPECT_TRUE(grup.EditValue().isNull());
    // The second item was added without a value, so its index 1 stands for it both when writing
    // and when reading.
    grup.setEditValue(1);
    EXPECT_EQ(grup.ItemIndex(), 1);
    EXPECT_EQ(grup.EditValue(), QVariant(1));
    grup.setEditValue(QStringLiteral("A"));
    EXPECT_EQ(grup.EditValue(), QVariant(QStringLiteral("A")));
    // A value that no item has clears the selection instead of leaving "A" chosen.
    grup.setEditValue(QStringLiteral("Z"));
    EXPECT_EQ(grup.ItemIndex(), -1);

    // Check combo: the checked items as bits.
    TvxCheckComboBox coklu;
    for (const char *ad : {"Ocak", "Şubat", "Mart"})
        coklu.OgeEkle(QString::fromUtf8(ad));
    // 5 is binary 101, so items 0 and 2 are checked. Unchecking item 0 takes away 1 and leaves 4.
    coklu.setEditValue(5);
    EXPECT_EQ(coklu.IsaretliMetin(), QStringLiteral("Ocak;Mart"));
    coklu.IsaretAta(0, false);
    EXPECT_EQ(coklu.EditValue(), QVariant(qint64(4)));

    // Outside the edit family.
    TvxRadioButton radyo;
    TvxCheckListBox liste;
    EXPECT_FALSE(radyo.EditAilesinden());
    EXPECT_FALSE(liste.EditAilesinden());
    EXPECT_TRUE(metin.EditAilesinden());
}

TEST(Editorler, ResimVeZenginMetinDegerleri)
{
    TvxImage resim;
    EXPECT_TRUE(resim.EditValue().isNull());
    QPixmap kare(4, 4);
    kare.fill(Qt::red);
    resim.ResimAta(kare);
    const QByteArray veri = resim.EditValue().toByteArray();
    // Stops the test here, since the comparisons below would prove nothing with empty bytes.
    ASSERT_FALSE(veri.isEmpty());
    TvxImage ikinci;
    ikinci.setEditValue(veri);
    EXPECT_EQ(ikinci.pixmap().size(), QSize(4, 4));
    EXPECT_THROW(ikinci.setEditValue(QByteArray("resim değil")), std::invalid_argument);
    // The refused bytes must not cost the editor its present picture: the value is still the one
    // set before the exception.
    EXPECT_EQ(ikinci.EditValue().toByteArray(), veri);

    TvxRichEdit zengin;
    EXPECT_TRUE(zengin.EditValue().isNull());
    zengin.setEditValue(QStringLiteral("satır 1\nsatır 2"));
    EXPECT_EQ(zengin.Lines(), (QStringList{QStringLiteral("satır 1"), QStringLiteral("satır 2")}));
    TvxRichEdit kopya;
    kopya.setEditValue(zengin.EditValue());
    // Compared as plain text, so the check does not depend on how the value marks the text up.
    EXPECT_EQ(kopya.toPlainText(), zengin.toPlainText());
}

TEST(Editorler, DugmeliEditDugmeleri)
{
    TvxButtonEdit editor;
    EXPECT_EQ(editor.DugmeSayisi(), 1);
    const int ikinci = editor.DugmeEkle(QStringLiteral("+"));
    QList<int> basilan;
    editor.OnButtonClick = [&](QObject *gonderen, int d) {
        EXPECT_EQ(gonderen, &editor);
        basilan << d;
    };
    QList<int> sinyal;
    QObject::connect(&editor, &TvxButtonEdit::DugmeTiklandi, [&](int d) { sinyal << d; });
    editor.Dugme(ikinci)->trigger();
    // The keyboard convention of the framework presses button 0.
    DugmeliEditDugmesineBas(&editor);
    // There is no button 7, so neither the callback nor the signal may fire; both lists stay at 1
    // and 0.
    editor.DugmeyeBas(7);
    EXPECT_EQ(basilan, (QList<int>{1, 0}));
    EXPECT_EQ(sinyal, basilan);

    TvxCurrencyEdit tutar;
    tutar.Properties().Buttons = QStringList{QStringLiteral("Hesapla")};
    int tutarDugmesi = -1;
    tutar.Properties().OnButtonClick = [&](QObject *, int d) { tutarDugmesi = d; };
    // Builds the buttons from Properties, so it comes after the list and the handler are in place.
    tutar.DugmeleriKur();
    DugmeliEditDugmesineBas(&tutar);
    EXPECT_EQ(tutarDugmesi, 0);
}

// The amount editor keeps a typed amount exactly, grouped or not, and refuses one beyond the money type with a
// message, keeping its value.
TEST(Editorler, TutarEditoruGrupluTutariTamTutar)
{
    std::vector<TYazilanTutar> durumlar(std::begin(kGrupluTutarlar), std::end(kGrupluTutarlar));
    // The largest two-decimal amount that fits: 9223372036854775800 ten-thousandths, seven below
    // the signed 64-bit limit. It has to stay the last row, because the text checked after the
    // loop is this one.
    durumlar.push_back({"922.337.203.685.477,58", 9223372036854775800});
    QStringList mesajlar;
    // Answers each message with dgTamam and records its text. The lambda holds mesajlar by
    // reference, so the responder is reset at the end of the test.
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &f) {
        mesajlar << f.Metin->text();
        return dgTamam;
    });
    TvxCurrencyEdit tutar;
    for (const TYazilanTutar &d : durumlar) {
        SCOPED_TRACE(d.tuslar);
        tutar.clear();
        QTest::keyClicks(&tutar, d.tuslar);
        EXPECT_EQ(tutar.EditValue(), QVariant::fromValue(Currency::HamDegerden(d.ham)));
        EXPECT_EQ(tutar.Tutar(), Currency::HamDegerden(d.ham));
        // The editor is not shown, so losing the focus is imitated by an event. Leaving formats
        // the text, and the amount is checked again to prove that this rounds nothing.
        QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&tutar, &cikis);
        EXPECT_EQ(tutar.Tutar(), Currency::HamDegerden(d.ham));
    }
    EXPECT_EQ(tutar.text(), QStringLiteral("922.337.203.685.477,58"));
    EXPECT_TRUE(mesajlar.isEmpty());

    tutar.setTutar(Currency::Tamsayi(5));
    tutar.clear();
    // In ten-thousandths this is 9223372036854775808, one more than a signed 64-bit number holds.
    // On leaving, the editor reports it and goes back to 5, the amount set before clear() emptied
    // the text.
    QTest::keyClicks(&tutar, "922337203685477,5808");
    QFocusEvent cikis(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&tutar, &cikis);
    EXPECT_EQ(tutar.Tutar(), Currency::Tamsayi(5));
    EXPECT_EQ(tutar.text(), QStringLiteral("5,00"));
    EXPECT_EQ(mesajlar, QStringList{QStringLiteral("Tutar çok büyük: 922337203685477,5808")});
    // Set from code, an amount out of range raises. This one would be exactly the lowest signed
    // 64-bit number and is refused all the same.
    EXPECT_THROW(tutar.setEditValue(QStringLiteral("-922.337.203.685.477,5808")), VariantDonusumHatasi);
    EXPECT_EQ(tutar.Tutar(), Currency::Tamsayi(5));
    MesajYanitlayiciAta(nullptr);
}
