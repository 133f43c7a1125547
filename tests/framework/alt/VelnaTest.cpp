/*
 * Tests the general helpers for screens: the busy-cursor stack, the registry of form classes and
 * open forms, modal display, focusing and revealing controls, clearing a form, reading a control's
 * value, switching off the wheel, and date and colour conversion. The tests build small widget
 * trees or tables of input and expected result and call the helpers directly. The cursor hook, the
 * modal responder and the form registry are shared by the whole process. Focus and visibility
 * tests need a shown form, while clearing and reading values also work on widgets that were never
 * shown.
 */
#include "framework/Velna.h"
#include "common/Bilgiler.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Servisler.h"
#include "database/Servisler.h"
#include "database/VeritabaniMesaj.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// A screen class and a descendant, for the class registry and the form list.
class TVelnaTestEkrani : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Registered in the test while its base is not, so lookups by name and checks for an open base
// class can be told apart.
class TVelnaTestAltEkrani : public TVelnaTestEkrani
{
    Q_OBJECT
public:
    using TVelnaTestEkrani::TVelnaTestEkrani;
};

// An editor of the framework kind: a user property and, besides "text", an item index that must stay.
class TOzellikliEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex)
public:
    using QWidget::QWidget;
    QString text() const { return fText; }
    void setText(const QString &t) { fText = t; }
    int currentIndex() const { return fIndex; }
    void setCurrentIndex(int i) { fIndex = i; }

private:
    // Starts filled, and the index below starts at 3, so that clearing shows which of the two was
    // touched: the text must become empty and the 3 must stay.
    QString fText = QStringLiteral("dolu");
    int fIndex = 3;
};

// Only an item index: that one is reset.
class TSiraliEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int ItemIndex READ itemIndex WRITE setItemIndex USER true)
    Q_PROPERTY(int CURRENTINDEX READ itemIndex WRITE setItemIndex)
public:
    using QWidget::QWidget;
    int itemIndex() const { return fIndex; }
    void setItemIndex(int i) { fIndex = i; }

private:
    // Both properties write this one field. It starts at 2 so that the reset to -1 is visible; the
    // spellings ItemIndex and CURRENTINDEX differ from Qt's usual currentIndex in name or case.
    int fIndex = 2;
};

// ---- Busy stack and cursor ----

TEST(Velna, KumSaatiYiginiVeImlec)
{
    CerceveBaslat();
    OrtakServisler().BeklemeImleciKancasi = BeklemeImleciniUygula;
    // The stack is global, so the counts below hold only if earlier tests left it empty.
    ASSERT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    KumSaatiAc(QStringLiteral("A"), true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // The second argument is left out, and the entry then keeps no text: "B" is dropped, while
    // "A", opened with true, is stored. Entries are numbered from 1, with the oldest first.
    KumSaatiAc(QStringLiteral("B"));
    EXPECT_EQ(BeklemeMesajiDerinligi(), 2);
    EXPECT_EQ(BeklemeMesajiGirdisi(1).Aciklama, QStringLiteral("A"));
    EXPECT_TRUE(BeklemeMesajiGirdisi(2).Aciklama.isEmpty());

    KumSaatiKapat();
    // The cursor belongs to the whole stack: closing the inner entry leaves it, closing the last
    // one removes it.
    EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    KumSaatiKapat();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // One close too many is ignored, so the depth stays at 0 instead of going negative and
    // spoiling the next opening.
    KumSaatiKapat();
    EXPECT_EQ(BeklemeMesajiDerinligi(), 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A second start-up leaves the one cursor hook, not a second cursor.
    CerceveBaslat();
    KumSaatiAc();
    KumSaatiKapat();
    // Qt keeps override cursors on a stack of its own. Had the second start-up hooked the cursor
    // twice, a single close would leave one behind here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The hook is process-wide; set back to null so that later tests do not change the cursor.
    OrtakServisler().BeklemeImleciKancasi = nullptr;
}

// ---- Class registry and form list ----

TEST(Velna, FormSiniflariVeFormListesi)
{
    int olusturulan = 0;
    // The factory receives the intended owner and passes it on as parent; the counter shows how
    // often it was really called.
    FormSinifiKaydet(TVelnaTestAltEkrani::staticMetaObject, [&](QWidget *sahip) -> QWidget * {
        ++olusturulan;
        return new TVelnaTestAltEkrani(sahip);
    });

    struct TArama
    {
        const char *ad;
        bool bulunur;
    };
    // Turkish folding keeps dotted and dotless i apart.
    const TArama aramalar[] = {{"TVelnaTestAltEkrani", true}, {"tvelnatestaltekrani", true},
                               {"TVELNATESTALTEKRANİ", true}, {"TVELNATESTALTEKRANI", false},
                               {"TVelnaTestEkrani", false},   {"", false}};
    // The class name ends in a dotted i. Lowered by Turkish rules, "İ" gives "i" and matches,
    // whereas "I" gives the dotless "ı" and does not. The base class was not registered and an
    // empty name matches nothing.
    for (const TArama &a : aramalar) {
        EXPECT_EQ(FormSinifiBul(QString::fromUtf8(a.ad)) == &TVelnaTestAltEkrani::staticMetaObject, a.bulunur) << a.ad;
    }

    // Creating an unregistered class gives null, even though a descendant of it is registered.
    EXPECT_EQ(FormSinifiOlustur(TVelnaTestEkrani::staticMetaObject), nullptr);
    EXPECT_FALSE(FormAcikMi(TVelnaTestEkrani::staticMetaObject));

    // Held in a QPointer, which turns null on deletion, so the checks after the delete do not use
    // a dangling address.
    QPointer<QWidget> form = FormSinifiOlustur(TVelnaTestAltEkrani::staticMetaObject);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(olusturulan, 1);
    EXPECT_TRUE(UygulamaFormlari().contains(form.data()));
    // Creation has already put the form on the list, so adding it again must not produce a second
    // entry.
    FormListesineEkle(form);
    EXPECT_EQ(UygulamaFormlari().count(form.data()), 1);
    // A descendant counts for its base class.
    EXPECT_TRUE(FormAcikMi(TVelnaTestEkrani::staticMetaObject));
    EXPECT_TRUE(FormAcikMi(TVelnaTestAltEkrani::staticMetaObject));
    EXPECT_FALSE(FormAcikMi(QDialog::staticMetaObject));

    delete form.data();
    // A deleted form has to leave the list altogether, not remain as a null entry that callers
    // would trip over.
    EXPECT_FALSE(UygulamaFormlari().contains(nullptr));
    EXPECT_FALSE(FormAcikMi(TVelnaTestEkrani::staticMetaObject));
}

TEST(Velna, ModalGosterYanitlayiciyla)
{
    QDialog dialog;
    bool gorunurdu = false;
    // Replaces the modal loop: the dialog is already shown when the callback runs, done(7) hides
    // it and stores the result, and that value comes back from ModalGoster.
    ModalYanitlayiciAta([&](QDialog &d) {
        gorunurdu = d.isVisible();
        d.done(7);
        return d.result();
    });
    EXPECT_EQ(ModalGoster(&dialog), 7);
    EXPECT_TRUE(gorunurdu);
    EXPECT_FALSE(dialog.isVisible());
    ModalYanitlayiciAta(nullptr);
    // Null is answered with Rejected, so a caller sees the same as for a cancelled dialog.
    EXPECT_EQ(ModalGoster(nullptr), QDialog::Rejected);
}

// ---- Focusing and revealing ----

namespace {

// Gathers the ways in which a control can be out of reach: on another tab page, in a hidden form
// row, disabled, inside a hidden box, or with a policy that takes no focus. The first page stays
// current because later pages do not take over on being added.
struct TOdakFormu
{
    QWidget form;
    QTabWidget *sekmeler;
    QLineEdit *ilkSayfada, *ikinciSayfada, *gizliSatirda, *pasif, *gizliKutuda, *odaksiz;
    QLabel *etiket;
    QGroupBox *kutu;

    TOdakFormu()
    {
        auto *ana = new QVBoxLayout(&form);
        sekmeler = new QTabWidget;
        ana->addWidget(sekmeler);
        auto *s1 = new QWidget;
        auto *s1d = new QFormLayout(s1);
        ilkSayfada = new QLineEdit;
        gizliSatirda = new QLineEdit;
        pasif = new QLineEdit;
        pasif->setEnabled(false);
        odaksiz = new QLineEdit;
        odaksiz->setFocusPolicy(Qt::NoFocus);
        s1d->addRow(QStringLiteral("Bir :"), ilkSayfada);
        s1d->addRow(QStringLiteral("Gizli :"), gizliSatirda);
        s1d->addRow(QStringLiteral("Pasif :"), pasif);
        s1d->addRow(QStringLiteral("Odaksız :"), odaksiz);
        // Hides the whole of row 1, label and field together, which is why the reveal test checks
        // the label too.
        s1d->setRowVisible(1, false);
        auto *s2 = new QWidget;
        auto *s2d = new QVBoxLayout(s2);
        ikinciSayfada = new QLineEdit;
        s2d->addWidget(ikinciSayfada);
        sekmeler->addTab(s1, QStringLiteral("1"));
        sekmeler->addTab(s2, QStringLiteral("2"));
        kutu = new QGroupBox;
        auto *kd = new QVBoxLayout(kutu);
        gizliKutuda = new QLineEdit;
        kd->addWidget(gizliKutuda);
        ana->addWidget(kutu);
        // The edit inside is not hidden itself; it is out of reach through its parent alone.
        kutu->hide();
        etiket = new QLabel;
        ana->addWidget(etiket);
        form.show();
    }
};

} // namespace

TEST(Velna, KontroleOdaklanVeKontroluGoster)
{
    TOdakFormu f;
    struct TDurum
    {
        const char *ad;
        QWidget *kontrol;
        bool ulasilir;
    };
    // Focusing reports whether the control could be reached and changes nothing else. The page
    // widget and the label are refused as well, so false also covers controls that exist and are
    // visible but take no focus.
    const TDurum durumlar[] = {
        {"etkin sayfada", f.ilkSayfada, true},
        {"etkin olmayan sayfada", f.ikinciSayfada, false},
        {"gizli satirda", f.gizliSatirda, false},
        {"pasif", f.pasif, false},
        {"gizli kutuda", f.gizliKutuda, false},
        {"odak almaz", f.odaksiz, false},
        {"etiket", f.etiket, false},
        {"etkin olmayan sayfa", f.sekmeler->widget(1), false},
        {"yok", nullptr, false},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Takes the focus away from the control of the previous row, so that the check below
        // cannot succeed on a leftover.
        f.form.setFocus();
        EXPECT_EQ(KontroleOdaklan(d.kontrol), d.ulasilir);
        // The form's own focusWidget() is used, which does not depend on the window being active.
        // The second condition keeps the null row from counting as reached when both sides are
        // null.
        EXPECT_EQ(f.form.focusWidget() == d.kontrol && d.kontrol, d.ulasilir);
        // Neither pages nor visibility change.
        EXPECT_EQ(f.sekmeler->currentIndex(), 0);
        EXPECT_FALSE(f.gizliSatirda->isVisibleTo(&f.form));
    }

    f.form.setFocus();
    KontroluGoster(f.ikinciSayfada);
    EXPECT_EQ(f.sekmeler->currentIndex(), 1);
    // Revealing switches the page but does not focus; callers who want both have to call
    // KontroluGoster first and KontroleOdaklan after it.
    EXPECT_NE(f.form.focusWidget(), f.ikinciSayfada);
    EXPECT_TRUE(KontroleOdaklan(f.ikinciSayfada));

    // Revealing a hidden row on the other page switches back and shows the whole row.
    KontroluGoster(f.gizliSatirda);
    EXPECT_EQ(f.sekmeler->currentIndex(), 0);
    EXPECT_TRUE(f.gizliSatirda->isVisible());
    auto *satirlar = qobject_cast<QFormLayout *>(f.sekmeler->widget(0)->layout());
    EXPECT_TRUE(satirlar->itemAt(1, QFormLayout::LabelRole)->widget()->isVisible());
    EXPECT_TRUE(KontroleOdaklan(f.gizliSatirda));
    // Null is accepted and does nothing.
    KontroluGoster(nullptr);
}

// ---- Clearing a form ----

TEST(Velna, FormAlanlariniTemizle)
{
    QWidget form;
    auto *ana = new QVBoxLayout(&form);
    auto *satir = new QLineEdit(QStringLiteral("metin"));
    auto *memo = new QTextEdit(QStringLiteral("memo"));
    auto *duz = new QPlainTextEdit(QStringLiteral("düz"));
    auto *onay = new QCheckBox;
    onay->setChecked(true);
    auto *radyo1 = new QRadioButton;
    auto *radyo2 = new QRadioButton;
    // Qt refuses to uncheck the checked button of an exclusive set, so clearing has to lift the
    // exclusivity for a moment. The table below therefore checks that the buttons are off and also
    // that the exclusivity is back.
    radyo1->setChecked(true);
    auto *gruptaRadyo1 = new QRadioButton;
    auto *gruptaRadyo2 = new QRadioButton;
    // Declared after the form and so destroyed before it, while the buttons it refers to still
    // exist. It covers the explicit group, next to radyo1 and radyo2, which exclude each other
    // through their common parent.
    QButtonGroup grup;
    grup.addButton(gruptaRadyo1);
    grup.addButton(gruptaRadyo2);
    gruptaRadyo2->setChecked(true);
    auto *tamsayi = new QSpinBox;
    // The range reaches below zero on purpose: clearing must give 0, not the minimum of -5.
    tamsayi->setRange(-5, 50);
    tamsayi->setValue(9);
    auto *ondalik = new QDoubleSpinBox;
    ondalik->setValue(2.5);
    auto *liste = new QComboBox;
    liste->addItems({"a", "b"});
    liste->setCurrentIndex(1);
    auto *yazilir = new QComboBox;
    yazilir->setEditable(true);
    yazilir->addItems({"x", "y"});
    yazilir->setCurrentIndex(1);
    auto *ozellikli = new TOzellikliEditor;
    auto *sirali = new TSiraliEditor;
    auto *etiket = new QLabel(QStringLiteral("etiket"));
    auto *dugme = new QPushButton(QStringLiteral("düğme"));
    // A checked push button counts as a command, not as input, so its state must survive the
    // clearing.
    dugme->setCheckable(true);
    dugme->setChecked(true);
    auto *kutu = new QGroupBox;
    // Sits one level deeper, inside a group box, to show that clearing goes down into containers.
    auto *kutuda = new QLineEdit(QStringLiteral("kutuda"), kutu);
    auto *gomulu = new QWidget;
    auto *gomuludeki = new QLineEdit(QStringLiteral("gömülü"), gomulu);
    // Being on the form list makes this child a form of its own, and the clearing stops at its
    // border: its edit keeps the text.
    FormListesineEkle(gomulu);
    for (QWidget *w :
         std::initializer_list<QWidget *>{satir, memo, duz, onay, radyo1, radyo2, gruptaRadyo1, gruptaRadyo2, tamsayi,
                                          ondalik, liste, yazilir, ozellikli, sirali, etiket, dugme, kutu, gomulu})
        ana->addWidget(w);

    FormAlanlariniTemizle(&form);

    struct TBeklenen
    {
        const char *ad;
        // Read through a function returning QVariant, so that texts, numbers and flags fit in one
        // table and are fetched when the row is checked.
        std::function<QVariant()> deger;
        QVariant beklenen;
    };
    // Lists go to -1, meaning no selection, rather than to their first item; the editable one must
    // lose its typed text too. For ozellikli the text is cleared and index 3 stays, whereas
    // sirali, which has nothing but an index, drops to -1.
    const TBeklenen beklenenler[] = {
        {"satir", [&] { return QVariant(satir->text()); }, QString()},
        {"memo", [&] { return QVariant(memo->toPlainText()); }, QString()},
        {"duz", [&] { return QVariant(duz->toPlainText()); }, QString()},
        {"onay", [&] { return QVariant(onay->isChecked()); }, false},
        {"radyo1", [&] { return QVariant(radyo1->isChecked()); }, false},
        {"radyo otomatik tekli kalir", [&] { return QVariant(radyo1->autoExclusive()); }, true},
        {"grupta radyo", [&] { return QVariant(gruptaRadyo2->isChecked()); }, false},
        {"grup tekli kalir", [&] { return QVariant(grup.exclusive()); }, true},
        {"tamsayi", [&] { return QVariant(tamsayi->value()); }, 0},
        {"ondalik", [&] { return QVariant(ondalik->value()); }, 0.0},
        {"liste", [&] { return QVariant(liste->currentIndex()); }, -1},
        {"yazilir liste", [&] { return QVariant(yazilir->currentIndex()); }, -1},
        {"yazilir listenin metni", [&] { return QVariant(yazilir->currentText()); }, QString()},
        {"ozellikli metin", [&] { return QVariant(ozellikli->text()); }, QString()},
        {"ozellikli sira kalir", [&] { return QVariant(ozellikli->currentIndex()); }, 3},
        {"sirali", [&] { return QVariant(sirali->itemIndex()); }, -1},
        {"etiket kalir", [&] { return QVariant(etiket->text()); }, QStringLiteral("etiket")},
        {"dugme kalir", [&] { return QVariant(dugme->isChecked()); }, true},
        {"kutudaki", [&] { return QVariant(kutuda->text()); }, QString()},
        {"gomulu formdaki kalir", [&] { return QVariant(gomuludeki->text()); }, QStringLiteral("gömülü")},
    };
    for (const TBeklenen &b : beklenenler) {
        EXPECT_EQ(b.deger(), b.beklenen) << b.ad;
    }

    // The radio buttons still work as a group afterwards.
    gruptaRadyo1->setChecked(true);
    // Checking the second button has to switch off the first, which shows that the group works and
    // does not merely report itself as exclusive.
    gruptaRadyo2->setChecked(true);
    EXPECT_FALSE(gruptaRadyo1->isChecked());
    FormAlanlariniTemizle(nullptr);
}

// One text form for any control: check boxes give "1" or "0", lists their current item, and a
// plain widget its window title.
TEST(Velna, KontrolDegeriMetni)
{
    QCheckBox acik;
    acik.setChecked(true);
    QCheckBox kapali;
    QComboBox liste;
    liste.addItems({"bir", "iki"});
    liste.setCurrentIndex(1);
    QTextEdit memo;
    memo.setPlainText(QStringLiteral("satır 1\nsatır 2"));
    QSpinBox tamsayi;
    tamsayi.setValue(5);
    QDoubleSpinBox ondalik;
    // A double spin box shows two decimals by default, yet "1,5" is expected, so the text is made
    // from the value and not taken from the display.
    ondalik.setValue(1.5);
    QDateEdit tarih(QDate(2021, 3, 5));
    QLineEdit satir(QStringLiteral("yazı"));
    QLabel etiket(QStringLiteral("etiket"));
    QPushButton dugme(QStringLiteral("düğme"));
    QWidget pencere;
    pencere.setWindowTitle(QStringLiteral("başlık"));
    struct TDurum
    {
        QWidget *kontrol;
        QString beklenen;
    };
    // Dates are padded to two digits for day and month, so 5 March 2021 becomes "05.03.2021". Line
    // breaks in a memo are kept, and null gives an empty text.
    const TDurum durumlar[] = {
        {&acik, "1"},        {&kapali, "0"},    {&liste, "iki"},        {&memo, "satır 1\nsatır 2"},
        {&tamsayi, "5"},     {&ondalik, "1,5"}, {&tarih, "05.03.2021"}, {&satir, "yazı"},
        {&etiket, "etiket"}, {&dugme, "düğme"}, {&pencere, "başlık"},   {nullptr, ""},
    };
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(KontrolDegeriMetni(d.kontrol), d.beklenen)
            << (d.kontrol ? d.kontrol->metaObject()->className() : "null");
    }
}

TEST(Velna, FareTekerleginiKapat)
{
    QWidget form;
    auto *ana = new QVBoxLayout(&form);
    // Index 0 keeps its wheel and serves as the control case; index 1 has it switched off.
    QSpinBox *sayilar[2];
    QComboBox *listeler[2];
    for (int i = 0; i < 2; ++i) {
        sayilar[i] = new QSpinBox;
        listeler[i] = new QComboBox;
        listeler[i]->addItems({"a", "b", "c"});
        ana->addWidget(sayilar[i]);
        ana->addWidget(listeler[i]);
    }
    auto *satir = new QLineEdit;
    ana->addWidget(satir);
    form.show();
    // Index 1 is switched off (twice: harmless); a line edit and null are ignored.
    for (QWidget *w :
         {static_cast<QWidget *>(sayilar[1]), static_cast<QWidget *>(sayilar[1]), static_cast<QWidget *>(listeler[1]),
          static_cast<QWidget *>(satir), static_cast<QWidget *>(nullptr)})
        FareTekerleginiKapat(w);

    // Sends the event straight to the widget, without waiting for the event loop, so the value can
    // be read right after the call. A delta of 120 is one notch of an ordinary wheel.
    const auto teker = [](QWidget *w, int delta) {
        const QPointF orta = QPointF(w->rect().center());
        QWheelEvent olay(orta, w->mapToGlobal(orta), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &olay);
    };
    // The directions are chosen so that one notch can have an effect from the start value: up
    // takes the number from 0 to 1, down takes the list from item 0 to item 1. The opposite notch
    // on the list would change nothing and prove nothing.
    for (int i = 0; i < 2; ++i) {
        teker(sayilar[i], 120);
        teker(listeler[i], -120);
    }
    // Where the wheel was left on it changes the value, so the test event is a real one.
    EXPECT_EQ(sayilar[0]->value(), 1);
    EXPECT_EQ(listeler[0]->currentIndex(), 1);
    EXPECT_EQ(sayilar[1]->value(), 0);
    EXPECT_EQ(listeler[1]->currentIndex(), 0);
}

// ---- Dates ----

TEST(Velna, Tarihler)
{
    struct TYazim
    {
        QDate tarih;
        QString metin;
    };
    // Both an invalid date and the zero date are written as an empty text. 31.12.1899 is still an
    // ordinary date and must be written out.
    const TYazim yazimlar[] = {
        {QDate(), ""}, {SifirTarih(), ""}, {QDate(2021, 3, 5), "05.03.2021"}, {QDate(1899, 12, 31), "31.12.1899"}};
    for (const TYazim &y : yazimlar) {
        EXPECT_EQ(TarihiMetneYaz(y.tarih), y.metin) << y.tarih.toString(Qt::ISODate).toStdString();
    }

    struct TOkuma
    {
        QString metin;
        QDate tarih;
    };
    // Impossible days are rejected, not rolled over: 31.02.2021 does not become a day in March,
    // and 29.02 is valid in 2020 but not in 2021. Day and month may lack their leading zero.
    // "30.12.1899" reads as no date although it is a real calendar day, and blanks count as empty.
    const TOkuma okumalar[] = {
        {"05.03.2021", QDate(2021, 3, 5)},
        {"29.02.2020", QDate(2020, 2, 29)},
        {"31.02.2021", QDate()},
        {"29.02.2021", QDate()},
        {"abc", QDate()},
        {"", QDate()},
        {"   ", QDate()},
        {"30.12.1899", QDate()},
        {"5.3.2021", QDate(2021, 3, 5)},
    };
    for (const TOkuma &o : okumalar) {
        EXPECT_EQ(TarihOku(o.metin), o.tarih) << o.metin.toStdString();
    }
}

// ---- Colours ----

TEST(Velna, RenkHesaplari)
{
    // Packs a palette colour in the order TRenk uses, with red in the lowest byte, then green,
    // then blue. The expected system colours are taken from the running palette, so the test does
    // not depend on the desktop theme.
    const auto palet = [](QPalette::ColorGroup g, QPalette::ColorRole r) {
        const QColor c = QApplication::palette().color(g, r);
        return TRenk(c.red()) | TRenk(c.green()) << 8 | TRenk(c.blue()) << 16;
    };
    // Tone changes work on each byte and clip at 0 and 255. With the last argument true a colour
    // that clips entirely is shifted the other way: white plus 40 gives 255 - 40 = 215, or 0xD7,
    // and black minus 40 gives 0x28. If just some channels clip there is no reversal: 0x10F020
    // plus 40 becomes 0x38FF48, with only the middle byte held at FF.
    struct TDurum
    {
        const char *ad;
        TRenk sonuc;
        TRenk beklenen;
    };
    // Averages round halves to the even neighbour: 255 and 0 give 127.5 and so 128, or 0x80, while
    // 1 and 0 give 0.5 and so 0. In the three-colour row the high bytes 10, 20 and 30 average to
    // 20, or 0x14, and the low bytes 50, 50 and 51 to 50, or 0x32. An empty list gives 0 instead
    // of dividing by zero, and so does an unknown system colour.
    const TDurum durumlar[] = {
        {"beyaz +40 tersine", RenkTonuDegistir(0xFFFFFF, 40, true), 0xD7D7D7},
        {"beyaz +40", RenkTonuDegistir(0xFFFFFF, 40, false), 0xFFFFFF},
        {"siyah -40 tersine", RenkTonuDegistir(0x000000, -40, true), 0x282828},
        {"kismen kirpilir, tersine degil", RenkTonuDegistir(0x10F020, 40, true), 0x38FF48},
        {"ust bayt atilir", RenkTonuDegistir(0x1F102030, 16, false), 0x203040},
        {"sistem rengi: pencere", RenkRGB(0xFF000005), palet(QPalette::Active, QPalette::Base)},
        {"sistem rengi: secim", RenkRGB(0xFF00000D), palet(QPalette::Active, QPalette::Highlight)},
        {"bilinmeyen sistem rengi", RenkRGB(0xFF0000FE), 0},
        {"sistem renginin tonu", RenkTonuDegistir(0xFF000005, 0, false), palet(QPalette::Active, QPalette::Base)},
        {"ortalama yarim cift komsuya", RenklerinOrtalamasi({0x0000FF, 0x000000}), 0x000080},
        {"ortalama 0,5 sifira", RenklerinOrtalamasi({0x000001, 0x000000}), 0x000000},
        {"ortalama uc renk", RenklerinOrtalamasi({0x0A1E32, 0x141E32, 0x1E1E33}), 0x141E32},
        {"bos ortalama", RenklerinOrtalamasi({}), 0},
        {"iki rengin ortasi", IkiRenginOrtasi(0x00FF00, 0x0000FF), 0x008080},
        {"oranla karistir", IkiRengiOranlaKaristir(0xFFFFFF, 0x000000, 100, 100), 0x808080},
        {"oranla karistir sinirlanir", IkiRengiOranlaKaristir(0xFFFFFF, 0xFFFFFF, 300, 300), 0xFFFFFF},
        {"eksi oran sifirda kalir", IkiRengiOranlaKaristir(0xFFFFFF, 0x000000, -100, 0), 0x000000},
        {"karistir 0", RenkKaristir(0x123456, 0xABCDEF, 0), 0x123456},
        {"karistir 100", RenkKaristir(0x123456, 0xABCDEF, 100), 0xABCDEF},
        {"karistir 25", RenkKaristir(0x000000, 0x0000C8, 25), 0x000032},
        {"karistir 150 sinirlanir", RenkKaristir(0x000000, 0x0000C8, 150), 0x0000FF},
    };
    // For the percentage rows, 25 percent of 0xC8 is 50, or 0x32. At 150 percent the same channel
    // would be 300 and is held at 255, so the limit applies to the resulting channel and not to
    // the percentage; limiting the latter to 100 would give 0xC8. Negative weights end at 0 in the
    // same way.
    for (const TDurum &d : durumlar) {
        // Streams the result in hexadecimal as well, since the bytes of a colour are hard to see
        // in the decimal numbers of the failure message.
        EXPECT_EQ(d.sonuc, d.beklenen) << d.ad << std::hex << " " << d.sonuc;
    }
}

#include "VelnaTest.moc"
