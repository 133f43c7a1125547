/*
 * Checks the application-wide event handling: moving between fields by keyboard, confirming
 * dialogs, the Ctrl+Space button press, the display of escaped exceptions and the dimming around
 * modal windows. The fixture installs the event filter before each test, and the keyboard tests
 * send real key events to a shown, active window and then look at where the focus went. Responders
 * stand in for the user wherever a box or dialog would block. Filter, responders, hooks and login
 * flags are global, so a test that changes one the fixture does not restore has to restore it
 * itself.
 */
#include "framework/UygulamaOlaylari.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

// A button editor: an inner line edit has the focus, the editor runs its button's click handler.
class TTestDugmeliEdit : public QWidget
{
    Q_OBJECT
public:
    explicit TTestDugmeliEdit(QWidget *parent = nullptr) : QWidget(parent), Ic(new QLineEdit(this))
    {
        auto *l = new QVBoxLayout(this);
        l->addWidget(Ic);
        // Focus given to the editor lands on the inner edit, so the focused widget is the child,
        // and the filter has to climb to the parent to find the button handler.
        setFocusProxy(Ic);
    }
    QLineEdit *Ic;
    // Records the index of each press in order, so a test can tell both how often and with which
    // button the handler ran.
    QList<int> Basilanlar;

public Q_SLOTS:
    // This class is local to the test, so the filter can reach the handler only through Qt's
    // meta-object. Name, slot status and the int parameter are therefore part of the contract.
    void DugmeyeBas(int indeks) { Basilanlar << indeks; }
};

// The database console: its SQL editor keeps its keys.
class TVeriYonetici_Sanal : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

namespace {

class UygulamaOlaylari : public ::testing::Test
{
protected:
    // Installing again over an existing filter is harmless, so tests may follow each other without
    // an uninstall in between.
    void SetUp() override { UygulamaOlaylariniKur(); }
    // Restores the message responder, the dimming hook and the two flags even when a test stops at
    // a failed ASSERT. The modal responder and the error hook are not covered here; the tests
    // using them clear them.
    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        FrameworkServisleri().ModalKarartmaOlayi = VarsayilanModalKarartma;
        OturumTamamlandi = false;
        KarartmaKapali = false;
    }
};

// The data-entry window of the keyboard tests, in focus-chain order.
struct TGirisFormu
{
    QWidget form;
    QLineEdit *bir, *iki, *gy, *hizli;
    QTextEdit *memo;
    QComboBox *liste;
    QCheckBox *onay;
    QTableView *dikey, *izgara;
    // Views do not take ownership of their model, so the models are members and live as long as
    // the window.
    QStandardItemModel model{4, 1}, izgaraModeli{3, 2};
    TTestDugmeliEdit *dugmeli;
    QPushButton *dugme;
    // Nothing but the class name marks this widget as the console: it gets no object name and no
    // property.
    TVeriYonetici_Sanal *konsol;
    QPlainTextEdit *sql;
    QLineEdit *son;

    TGirisFormu()
    {
        auto *l = new QVBoxLayout(&form);
        bir = new QLineEdit;
        iki = new QLineEdit;
        memo = new QTextEdit;
        liste = new QComboBox;
        liste->addItems({"a", "b", "c"});
        onay = new QCheckBox;
        gy = new QLineEdit;
        // The suffix counts without regard to case: "_GY" here and "_gY" in TusIleGecisKarari both
        // keep the keys in the control.
        gy->setObjectName(QStringLiteral("Aciklama_GY"));
        hizli = new QLineEdit;
        hizli->setObjectName(QStringLiteral("aHizliErisim"));
        dikey = new QTableView;
        dikey->setModel(&model);
        // This dynamic property is what makes a table a vertical grid; izgara is the same widget
        // type without it and keeps its Enter.
        dikey->setProperty("dikeyIzgara", true);
        // The last row is hidden: row 2 is the last visible one.
        dikey->setRowHidden(3, true);
        izgara = new QTableView;
        izgara->setModel(&izgaraModeli);
        dugmeli = new TTestDugmeliEdit;
        dugme = new QPushButton(QStringLiteral("Tamam"));
        konsol = new TVeriYonetici_Sanal;
        auto *kl = new QVBoxLayout(konsol);
        sql = new QPlainTextEdit;
        kl->addWidget(sql);
        son = new QLineEdit;
        // The widgets are created without a parent and join the window as they are added, so this
        // list fixes the focus chain. Reordering it changes the expected target in nearly each row
        // of the tables below.
        for (QWidget *w : std::initializer_list<QWidget *>{bir, iki, memo, liste, onay, gy, hizli, dikey, izgara,
                                                           dugmeli, dugme, konsol, son})
            l->addWidget(w);
        form.show();
        form.activateWindow();
        // Key tests need an active window, because QApplication::focusWidget() is null without
        // one. The explicit call helps on platforms where no window manager grants the activation.
        QApplication::setActiveWindow(&form);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
};

void Odakla(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    // ASSERT leaves only this helper, not the calling test, although the test is still marked as
    // failed. Pass the widget that really takes the focus: for the button editor that is Ic, since
    // its focus proxy would make the comparison fail.
    ASSERT_EQ(QApplication::focusWidget(), w);
}

} // namespace

// Enter, Shift+Enter, Up and Down between fields, and the controls that keep their keys.
TEST_F(UygulamaOlaylari, KlavyeIleGecis)
{
    TGirisFormu f;
    struct TDurum
    {
        const char *ad;
        QWidget *baslangic;
        int tus;
        Qt::KeyboardModifiers degistirici;
        QWidget *sonra;
    };
    // The chain decides the targets: Enter on bir goes to iki, Up on the closed list goes back to
    // the memo. Rows whose target equals their start are the controls that keep the key. In the
    // button editor the start is the inner edit, and Enter leaves the whole editor for dugme
    // instead of stopping at its parent.
    const TDurum durumlar[] = {
        {"Enter ileri", f.bir, Qt::Key_Return, Qt::NoModifier, f.iki},
        {"tus takimi Enter", f.bir, Qt::Key_Enter, Qt::KeypadModifier, f.iki},
        {"Shift+Enter geri", f.iki, Qt::Key_Return, Qt::ShiftModifier, f.bir},
        {"Asagi ileri", f.bir, Qt::Key_Down, Qt::NoModifier, f.iki},
        {"Yukari geri", f.iki, Qt::Key_Up, Qt::NoModifier, f.bir},
        {"memo Enter ileri", f.memo, Qt::Key_Return, Qt::NoModifier, f.liste},
        {"kapali liste asagi", f.liste, Qt::Key_Down, Qt::NoModifier, f.onay},
        {"kapali liste yukari", f.liste, Qt::Key_Up, Qt::NoModifier, f.memo},
        {"onay kutusu Enter", f.onay, Qt::Key_Return, Qt::NoModifier, f.gy},
        {"_gy sonlu ad", f.gy, Qt::Key_Return, Qt::NoModifier, f.gy},
        {"hizli erisim", f.hizli, Qt::Key_Return, Qt::NoModifier, f.hizli},
        {"izgara Enter", f.izgara, Qt::Key_Return, Qt::NoModifier, f.izgara},
        {"dugme Enter", f.dugme, Qt::Key_Return, Qt::NoModifier, f.dugme},
        {"konsolun SQL editoru", f.sql, Qt::Key_Return, Qt::NoModifier, f.sql},
        {"dugmeli editorun ici", f.dugmeli->Ic, Qt::Key_Return, Qt::NoModifier, f.dugme},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        // Index 1 of three has a neighbour on both sides, so an Up or Down that reached the closed
        // list would show as 0 or 2.
        f.liste->setCurrentIndex(1);
        f.memo->clear();
        f.sql->clear();
        Odakla(d.baslangic);
        // Made anew in each round, so the count covers one key press.
        QSignalSpy enter(f.bir, &QLineEdit::returnPressed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(d.tus), d.degistirici);
        EXPECT_EQ(QApplication::focusWidget(), d.sonra)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "yok");
        // A moved Enter is taken from the edit; the memo and the SQL editor still get theirs.
        EXPECT_EQ(enter.count(), 0);
        EXPECT_EQ(f.liste->currentIndex(), 1);
        if (d.baslangic == f.memo) {
            // The memo is the special case: it receives its line break and the focus still moves
            // on to the list.
            EXPECT_EQ(f.memo->toPlainText(), QStringLiteral("\n"));
        }
        if (d.baslangic == f.sql) {
            EXPECT_EQ(f.sql->toPlainText(), QStringLiteral("\n"));
        }
    }

    // A line edit that keeps its Enter still reports it.
    Odakla(f.gy);
    QSignalSpy gyEnter(f.gy, &QLineEdit::returnPressed);
    QTest::keyClick(f.gy, Qt::Key_Return);
    // The zero counts in the loop come from bir; this shows that an edit excluded from moving gets
    // its Enter untouched.
    EXPECT_EQ(gyEnter.count(), 1);
}

// A dialog is confirmed by Enter on its last field (what follows it are buttons only) and by Ctrl+Enter from any
// field, through its accepting button; a field followed by another field, Shift+Enter, and a dialog without a
// confirming button keep moving.
TEST_F(UygulamaOlaylari, DialogSonAlandaVeCtrlEnterIleOnaylanir)
{
    QDialog d;
    auto *l = new QVBoxLayout(&d);
    auto *ad = new QLineEdit;
    auto *klasor = new QLineEdit;
    // A push button inside a QDialog is auto-default, so an Enter that slipped through to the
    // dialog could click it. The spy below is there to notice that.
    auto *gozat = new QPushButton(QStringLiteral("..."));
    auto *onay = new QCheckBox;
    auto *kutu = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    for (QWidget *w : std::initializer_list<QWidget *>{ad, klasor, gozat, onay, kutu})
        l->addWidget(w);
    QObject::connect(kutu, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(kutu, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    QSignalSpy gozatildi(gozat, &QPushButton::clicked);
    struct TDurum
    {
        const char *ad;
        QWidget *baslangic;
        Qt::KeyboardModifiers degistirici;
        bool onaylandi;
        QWidget *sonra;
    };
    // klasor is followed by a button but then by the check box, so it is not the last field and
    // Enter moves to gozat. After onay come just the buttons of the box, so Enter confirms.
    // Shift+Enter on the same field goes back to gozat instead. A null target means the dialog has
    // closed and the focus is not checked.
    const TDurum durumlar[] = {
        {"ilk alanda Enter", ad, Qt::NoModifier, false, klasor},
        {"ardindan dugme ve alan gelen alan", klasor, Qt::NoModifier, false, gozat},
        {"son alanda Enter", onay, Qt::NoModifier, true, nullptr},
        {"son alanda Shift+Enter", onay, Qt::ShiftModifier, false, gozat},
        {"Ctrl+Enter", ad, Qt::ControlModifier, true, nullptr},
    };
    for (const TDurum &t : durumlar) {
        SCOPED_TRACE(t.ad);
        // show() does not reset the result, so without this an Accepted from an earlier row would
        // carry over into the next one.
        d.setResult(0);
        d.show();
        d.activateWindow();
        QApplication::setActiveWindow(&d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        Odakla(t.baslangic);
        QTest::keyClick(t.baslangic, Qt::Key_Return, t.degistirici);
        EXPECT_EQ(d.result() == QDialog::Accepted, t.onaylandi);
        EXPECT_EQ(d.isVisible(), !t.onaylandi);
        if (t.sonra) {
            EXPECT_EQ(QApplication::focusWidget(), t.sonra);
        }
    }
    EXPECT_EQ(gozatildi.count(), 0);
    // The last row has closed the dialog, so the button must be found although nothing is on the
    // screen.
    EXPECT_EQ(OnayDugmesi(&d), kutu->button(QDialogButtonBox::Ok));

    // Without a button that confirms, the last field's Enter goes round to the first as before.
    kutu->hide();
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    // A button box that is hidden itself does not count, even though its Ok button still exists
    // and is connected.
    EXPECT_EQ(OnayDugmesi(&d), nullptr);
    Odakla(onay);
    QTest::keyClick(onay, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), ad);
}

// Enter, Tab, Up and Down leave a vertical grid only at its first and last visible rows.
TEST_F(UygulamaOlaylari, DikeyIzgara)
{
    TGirisFormu f;
    struct TDurum
    {
        const char *ad;
        int satir;
        int tus;
        Qt::KeyboardModifiers degistirici;
        QWidget *sonra;
    };
    // The model has rows 0 to 3 with row 3 hidden, so the edges are 0 and 2. Enter on row 2 leaves
    // for izgara, on row 1 it stays. Leaving backwards from row 0 ends on hizli, the field before
    // the grid. Shift+Tab reaches a widget as Key_Backtab, which is why that row uses this key
    // together with the Shift modifier.
    const TDurum durumlar[] = {
        {"son gorunur satirda Enter", 2, Qt::Key_Return, Qt::NoModifier, f.izgara},
        {"arada Enter kalir", 1, Qt::Key_Return, Qt::NoModifier, f.dikey},
        {"ilk satirda Shift+Tab geri", 0, Qt::Key_Backtab, Qt::ShiftModifier, f.hizli},
        {"ilk satirda Shift+Enter geri", 0, Qt::Key_Return, Qt::ShiftModifier, f.hizli},
        {"son satirda Tab", 2, Qt::Key_Tab, Qt::NoModifier, f.izgara},
        {"ilk satirda Yukari geri", 0, Qt::Key_Up, Qt::NoModifier, f.hizli},
        {"arada Yukari kalir", 1, Qt::Key_Up, Qt::NoModifier, f.dikey},
        {"son satirda Asagi ileri", 2, Qt::Key_Down, Qt::NoModifier, f.izgara},
        {"ilk satirda Asagi kalir", 0, Qt::Key_Down, Qt::NoModifier, f.dikey},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        Odakla(f.dikey);
        // Set after focusing, and again for each row, because a key kept by the grid may have
        // moved the current cell.
        f.dikey->setCurrentIndex(f.model.index(d.satir, 0));
        QTest::keyClick(f.dikey, Qt::Key(d.tus), d.degistirici);
        EXPECT_EQ(QApplication::focusWidget(), d.sonra);
        // The grid's own step for keys it keeps.
        if (d.sonra == f.dikey) {
            EXPECT_NE(f.dikey->currentIndex().row(), -1);
        }
    }
    // Key events can arrive at the view or at its viewport, so both must lead to the same grid; an
    // unmarked table and null give null.
    EXPECT_EQ(DikeyIzgarayiBul(f.dikey), f.dikey);
    EXPECT_EQ(DikeyIzgarayiBul(f.dikey->viewport()), f.dikey);
    EXPECT_EQ(DikeyIzgarayiBul(f.izgara), nullptr);
    EXPECT_EQ(DikeyIzgarayiBul(nullptr), nullptr);
}

// Asks the decision function directly, without focus or key events, so each condition stands
// alone. A vertical grid is refused here because leaving it depends on the current row, which is
// checked separately in DikeyIzgara.
TEST_F(UygulamaOlaylari, TusIleGecisKarari)
{
    TGirisFormu f;
    // An edit without a parent is its own window, so one row can pass it for both arguments.
    QLineEdit serbest;
    struct TDurum
    {
        const char *ad;
        QWidget *F;
        QWidget *C;
        int tus;
        bool uygun;
    };
    // The key matters as well as the control: a check box lets Enter move on but refuses Up and
    // Down. The memo is accepted although it also consumes the Enter. The row starting with
    // "adsiz" holds a null placeholder that the loop replaces.
    const TDurum durumlar[] = {
        {"duz editor", &f.form, f.bir, Qt::Key_Return, true},
        {"form yok", nullptr, f.bir, Qt::Key_Return, false},
        {"kontrol yok", &f.form, nullptr, Qt::Key_Return, false},
        {"onay kutusunda Enter", &f.form, f.onay, Qt::Key_Return, true},
        {"onay kutusunda Asagi", &f.form, f.onay, Qt::Key_Down, false},
        {"onay kutusunda Yukari", &f.form, f.onay, Qt::Key_Up, false},
        {"dugme", &f.form, f.dugme, Qt::Key_Return, false},
        {"dikey izgara", &f.form, f.dikey, Qt::Key_Return, false},
        {"izgara", &f.form, f.izgara, Qt::Key_Return, false},
        {"izgara goruntu alani", &f.form, f.izgara->viewport(), Qt::Key_Return, false},
        {"konsol", &f.form, f.sql, Qt::Key_Return, false},
        {"_gy", &f.form, f.gy, Qt::Key_Return, false},
        {"adsiz ic editor, ebeveyn adi _gy", &f.form, nullptr, Qt::Key_Return, false},
        {"aHizliErisim", &f.form, f.hizli, Qt::Key_Return, false},
        {"memo", &f.form, f.memo, Qt::Key_Return, true},
        {"pencere disi editor", &serbest, &serbest, Qt::Key_Return, true},
    };
    // An unnamed inner editor takes its parent's name.
    QWidget gyEbeveyn(&f.form);
    // Lives on the stack with the window as parent. It is declared after the window and so
    // destroyed first, taking itself off the parent's child list before the parent deletes its
    // children.
    gyEbeveyn.setObjectName(QStringLiteral("TutarGY_gY"));
    QLineEdit adsiz(&gyEbeveyn);
    for (const TDurum &d : durumlar) {
        // The label's prefix selects the row, so renaming that label would turn the case into a
        // plain null check.
        QWidget *C = QByteArray(d.ad).startsWith("adsiz") ? &adsiz : d.C;
        EXPECT_EQ(TusIleGecisUygun(d.F, C, d.tus), d.uygun) << d.ad;
    }
}

// Ctrl+Space presses button 0 of the focused button editor; in the SQL editor it does nothing special.
TEST_F(UygulamaOlaylari, CtrlBosluk)
{
    TGirisFormu f;
    Odakla(f.dugmeli->Ic);
    QTest::keyClick(f.dugmeli->Ic, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(f.dugmeli->Basilanlar, QList<int>({0}));
    // The press must consume the key; otherwise a space would also be typed into the inner edit.
    EXPECT_TRUE(f.dugmeli->Ic->text().isEmpty());

    Odakla(f.sql);
    QTest::keyClick(f.sql, Qt::Key_Space, Qt::ControlModifier);
    // Still the single press from the first part: the console's editor must not trigger a button
    // elsewhere in the window.
    EXPECT_EQ(f.dugmeli->Basilanlar.size(), 1);

    // A plain edit: nothing to press, the key is still taken.
    Odakla(f.bir);
    QTest::keyClick(f.bir, Qt::Key_Space, Qt::ControlModifier);
    EXPECT_TRUE(f.bir->text().isEmpty());
    EXPECT_EQ(f.dugmeli->Basilanlar.size(), 1);
}

// Without the installed filter the keys are the widgets' own; installing twice filters once.
TEST_F(UygulamaOlaylari, KurulumVeKaldirma)
{
    TGirisFormu f;
    UygulamaOlaylariniKaldir();
    EXPECT_FALSE(UygulamaOlaylariKurulu());
    Odakla(f.bir);
    QTest::keyClick(f.bir, Qt::Key_Return);
    // Proves that the movement seen in the other tests comes from the filter and not from Qt's own
    // handling of Enter in a line edit.
    EXPECT_EQ(QApplication::focusWidget(), f.bir);

    UygulamaOlaylariniKur();
    UygulamaOlaylariniKur();
    EXPECT_TRUE(UygulamaOlaylariKurulu());
    QTest::keyClick(f.bir, Qt::Key_Return);
    // One Enter must move one step. Handled twice, it would pass iki and end on the memo.
    EXPECT_EQ(QApplication::focusWidget(), f.iki);
}

// An exception escaping an event handler is shown once, as "HATA !" with one OK button.
TEST_F(UygulamaOlaylari, UygulamaHatasi)
{
    struct TKutu
    {
        QString metin, baslik;
        TMesajResmi resim;
        TMesajDugmeleri dugmeler;
    };
    QList<TKutu> kutular;
    // Captures kutular by reference and stays set until TearDown, so no box may be asked after the
    // test body ends.
    MesajYanitlayiciAta([&](TMesajFormu_Sanal &form) {
        kutular << TKutu{form.Metin->text(), form.windowTitle(), form.mfResimler, form.mfDugmeler};
        form.Tamam->click();
        return form.mfBasilanDugme;
    });

    // Without an exception the callable's own result is passed through and no box appears; after
    // an exception the result is false.
    EXPECT_TRUE(HatalariGostererekIlet([] { return true; }));
    EXPECT_TRUE(kutular.isEmpty());

    EXPECT_FALSE(HatalariGostererekIlet([]() -> bool { throw std::runtime_error("Kayıt bulunamadı"); }));
    // ASSERT rather than EXPECT, because the next lines index into the list.
    ASSERT_EQ(kutular.size(), 1);
    EXPECT_EQ(kutular[0].metin, QStringLiteral("Kayıt bulunamadı"));
    EXPECT_EQ(kutular[0].baslik, QStringLiteral("HATA !"));
    EXPECT_EQ(kutular[0].resim, mrHata);
    EXPECT_EQ(kutular[0].dugmeler, Dugmeler({dgTamam}));

    // Raised inside a nested delivery: the innermost catch shows it, the outer one sees nothing.
    EXPECT_TRUE(HatalariGostererekIlet([] { return !HatalariGostererekIlet([]() -> bool { throw 42; }); }));
    // The inner call catches the 42, shows the box and returns false; the negation makes that
    // true, which the outer call passes on. One more box and not two shows that the error was
    // reported once.
    EXPECT_EQ(kutular.size(), 2);
    // An int carries no message, so the box has to supply a text of its own.
    EXPECT_FALSE(kutular[1].metin.isEmpty());

    // The shell's dialog takes over; a dialog that fails itself still leaves the plain box.
    QStringList gosterilen;
    FrameworkServisleri().UygulamaHatasiOlayi = [&](const std::exception &h) {
        gosterilen << QString::fromUtf8(h.what());
        // On the second call the hook itself throws, which stands for an error dialog that cannot
        // be opened.
        if (gosterilen.size() == 2)
            throw std::runtime_error("pencere açılamadı");
    };
    EXPECT_FALSE(HatalariGostererekIlet([]() -> bool { throw std::runtime_error("birinci"); }));
    EXPECT_EQ(gosterilen, QStringList({"birinci"}));
    // Unchanged at 2: when the hook succeeds it replaces the box instead of adding to it.
    EXPECT_EQ(kutular.size(), 2);
    EXPECT_FALSE(HatalariGostererekIlet([]() -> bool { throw std::runtime_error("ikinci"); }));
    EXPECT_EQ(gosterilen, QStringList({"birinci", "ikinci"}));
    ASSERT_EQ(kutular.size(), 3);
    // The fallback box shows the original error, not the one thrown by the hook.
    EXPECT_EQ(kutular[2].metin, QStringLiteral("ikinci"));
    // The hook refers to a local list, so it must go before that list does.
    FrameworkServisleri().UygulamaHatasiOlayi = nullptr;
}

// The dimming runs around modal dialogs and message boxes only over a showing main window after login.
TEST_F(UygulamaOlaylari, ModalKarartma)
{
    // The dimming looks for the main window among the application's widgets, and this one is
    // marked as such by its object name.
    QWidget ana;
    ana.setObjectName(QStringLiteral("AnaForm"));
    // std::vector: Qt 6.4 compares two empty QLists by handing memcmp a null pointer.
    std::vector<bool> cagrilar;
    FrameworkServisleri().ModalKarartmaOlayi = [&](bool goster) { cagrilar.push_back(goster); };
    // Both responders answer at once, so neither call enters a blocking loop and the recorded
    // calls are the dimming alone.
    MesajYanitlayiciAta([](TMesajFormu_Sanal &) { return dgTamam; });
    ModalYanitlayiciAta([](QDialog &) { return 1; });

    struct TDurum
    {
        const char *ad;
        bool kurulu, oturum, karartmaKapali, anaGorunur;
        std::vector<bool> beklenen;
    };
    // The expected lists are the hook's arguments in order, true for showing and false for taking
    // away. Before login or with a hidden main window the opening call is left out but the closing
    // one still comes, so a hook must accept false without a preceding true. With dimming switched
    // off or the events not installed there is no call at all.
    const TDurum durumlar[] = {
        {"hepsi tamam", true, true, false, true, {true, false}},
        {"oturum tamamlanmadi", true, false, false, true, {false}},
        {"ana form gorunmuyor", true, true, false, false, {false}},
        {"karartma kapali", true, true, true, true, {}},
        {"olaylar kurulmadi", false, true, false, true, {}},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        if (d.kurulu)
            UygulamaOlaylariniKur();
        else
            UygulamaOlaylariniKaldir();
        OturumTamamlandi = d.oturum;
        KarartmaKapali = d.karartmaKapali;
        ana.setVisible(d.anaGorunur);

        cagrilar.clear();
        MesajKutusuGoster(QStringLiteral("m"), QStringLiteral("b"), mrTamam1, 2);
        EXPECT_EQ(cagrilar, d.beklenen);
        // Cleared again so that the dialog is measured on its own; box and dialog must produce the
        // same sequence.
        cagrilar.clear();
        QDialog dialog;
        EXPECT_EQ(ModalGoster(&dialog), 1);
        EXPECT_EQ(cagrilar, d.beklenen);
    }
    // The fixture does not reset this responder, and left in place it would answer dialogs of
    // later tests.
    ModalYanitlayiciAta(nullptr);
}

#include "UygulamaOlaylariTest.moc"
