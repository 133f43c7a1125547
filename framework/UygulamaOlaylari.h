#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QKeyEvent;
class QWidget;

// Application-wide events: keyboard navigation of data-entry screens (Enter moves like Tab, Shift+Enter back,
// Up and Down between fields, Ctrl+Space presses the button of a button editor), exceptions that reach the event
// loop, and the dimming of the main window while a modal dialog is open.
//
// Conventions other widgets follow:
// - A vertical grid (rows are fields) is a QAbstractItemView with the dynamic property "dikeyIzgara" set to true;
//   Enter, Tab, Up and Down leave it at its first and last visible rows.
// - A button editor is a widget with an invokable method "DugmeyeBas(int)" (a slot or Q_INVOKABLE) that runs the
//   click handler of the button of that index; Ctrl+Space calls it with 0 on the focused widget or, when the
//   focused widget has none, on its parent (the editor's inner line edit has the focus).
// - A widget whose object name is "aHizliErisim" or ends with "_gy", and any widget of a screen of class
//   TVeriYonetici_Sanal, keeps Enter and the arrow keys for itself.

// Set by the main window when the preparation after login is complete.
extern bool OturumTamamlandi;
// Set by the hint balloons and the main window to keep the dimming off.
extern bool KarartmaKapali;

// Installs the event filter on the application (idempotent); the navigator calls it from its constructor.
void UygulamaOlaylariniKur();
// Removes the filter and the modal handling again (the navigator's destructor).
void UygulamaOlaylariniKaldir();
bool UygulamaOlaylariKurulu();

// A modal dialog begins or ends: ModalGoster and the message box call these around their modal run, and the main
// window's FrameworkServisleri().ModalKarartmaOlayi shows or hides the dimming overlay. Without
// the installed events, or while KarartmaKapali, nothing happens; the overlay is shown only over a showing
// main window after login.
void ModalBasladi();
void ModalBitti();

// An exception that reached the event loop: FrameworkServisleri().UygulamaHatasiOlayi (the shell's error dialog)
// when set, else (and when the hook itself fails)
// the message box "HATA !" with the exception's text and one OK button.
void UygulamaHatasi(const std::exception &hata);
// Runs ilet, and shows an exception escaping it through UygulamaHatasi (false then); the application's notify
// wraps every event delivery in it.
bool HatalariGostererekIlet(const std::function<bool()> &ilet);

// The application object of the program: every exception that escapes an event handler is shown once.
class TPelorinUygulama : public QApplication
{
    Q_OBJECT
public:
    TPelorinUygulama(int &argc, char **argv);
    bool notify(QObject *alici, QEvent *olay) override;
};

// The filter's steps, for an event delivered to the focused widget. Answers Handled: the key goes no further.
bool UygulamaMesaji(QObject *alici, QEvent *olay);
// C is the focused control the key was sent to.
void KlavyeTusunuIsle(QWidget *C, QKeyEvent *olay, bool &Handled, Qt::KeyboardModifiers shift);
// Whether Enter, Up and Down move between fields: F the active form, C the focused control.
bool TusIleGecisUygun(QWidget *F, QWidget *C, int tus);
// The vertical grid that is the control itself, its parent or its grandparent (through an item view's viewport).
QAbstractItemView *DikeyIzgarayiBul(QWidget *kontrol);
// Ctrl+Space: presses button 0 of the button editor that is the focused control or holds it.
void DugmeliEditDugmesineBas(QWidget *kontrol);

// Dialogs confirm from the keyboard as well: Enter on the last field (no field follows it in the tab order, only
// buttons), Ctrl+Enter anywhere, and the save key (F2) through the main window's key routing press the button that
// confirms the dialog. That button: a framework button of the save operation, else the one named "btnTamam" or
// "btnKaydet", else the accepting button of a button box, else the default button; only an enabled, shown button
// of that window. Null when it has none.
QAbstractButton *OnayDugmesi(QWidget *Pencere);
// Presses it; false when there is none.
bool DialoguOnayla(QWidget *Pencere);
