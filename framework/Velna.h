#pragma once

#include "common/Renk.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

class QColor;

class QDialog;
class QMetaObject;
class QWidget;
class TVelnaProje;

// The framework's plain procedures: busy stack, screen classes and the form list, focus and clearing of controls,
// colour arithmetic and the two short date conversions. User-interface thread only.

// ---- Busy stack: the program's one busy stack (common/Bilgiler), with the hourglass cursor ----

// Push; with koru set the nested pushes keep this text.
void KumSaatiAc(const QString &metin = QString(), bool koru = false);
// Pop; unmatched pops are harmless.
void KumSaatiKapat();
// Pushed when made, popped on every way out.
class TKumSaatiKorumasi
{
public:
    explicit TKumSaatiKorumasi(const QString &metin = QString()) { KumSaatiAc(metin); }
    ~TKumSaatiKorumasi() { KumSaatiKapat(); }
    TKumSaatiKorumasi(const TKumSaatiKorumasi &) = delete;
    TKumSaatiKorumasi &operator=(const TKumSaatiKorumasi &) = delete;
};

// ---- Start-up ----

// Once at program start, after the QApplication exists and before any screen: the editors' registry, the money
// formats and the drop-down forms.
void CerceveBaslat();
// The busy stack's cursor as the application's override cursor. The stack calls it once when it leaves depth 0
// and once when it comes back, so the override-cursor stack stays balanced; the program gives it to
// OrtakServisler().BeklemeImleciKancasi.
void BeklemeImleciniUygula(int imlec);

// ---- Framework globals ----

// The first navigator created; cleared when it is destroyed.
extern TVelnaProje *GlobalVelnaProje;
// The working year and month, copied by the main window from the current firm; the date editors read them.
extern qint16 AktifCalismaYili;
extern qint16 AktifCalismaAyi;
// Parent of new base forms: the main window's work area; null until the main window sets it.
extern QWidget *TemelFormCalismaAlani;

// ---- Screen classes and the application's form list ----

// A screen class registers a factory under its class name (the QMetaObject's class name, "TVeriYonetici_Sanal"),
// so that the navigator can create it by name. The factory gets the owner (null: the application).
using TFormFabrikasi = std::function<QWidget *(QWidget *sahip)>;
void FormSinifiKaydet(const QMetaObject &sinif, TFormFabrikasi fabrika);
// By class name, compared after Turkish case folding; null when none is registered.
const QMetaObject *FormSinifiBul(const QString &sinifAdi);
// Creates a form of a registered class and adds it to the form list; null when the class is not registered.
QWidget *FormSinifiOlustur(const QMetaObject &sinif, QWidget *sahip = nullptr);

// The forms of the application in creation order (the stand-in for the form list of the platform): every form
// made through FormSinifiOlustur, every form holding a controller and every base form is added; a destroyed form
// leaves the list by itself. Adding twice is harmless.
void FormListesineEkle(QWidget *form);
QList<QWidget *> UygulamaFormlari();
// Some open form of the list is of that class or of a descendant.
bool FormAcikMi(const QMetaObject &sinif);
// Shows the dialog modally and answers its result; the modal begin and end of the application events run
// around it.
int ModalGoster(QDialog *form);
// Tests: while a responder is set, ModalGoster shows the dialog without a modal loop and answers what the
// responder answers.
using TModalYanitlayici = std::function<int(QDialog &form)>;
void ModalYanitlayiciAta(TModalYanitlayici yanitlayici);

// ---- Controls ----

// Focuses the control when it can be reached: every parent visible and enabled, every tab page on the way the
// current one. Never changes visibility or pages. Answers the reachability; false for null.
bool KontroleOdaklan(QWidget *kontrol);
// Reveals the control: makes the layout rows and tab pages that hold it visible and current. Focuses nothing.
void KontroluGoster(QWidget *kontrol);
// Clears every editor the form holds (text to empty, check boxes off, numbers 0, lists to no item); embedded
// forms and the inner parts of editors are not visited. Text and rich-text editors are cleared, line edits
// emptied, check and radio buttons unchecked, spin boxes set to 0, combo boxes to no item. Any other widget with
// a user property is an editor: the first writable of its properties "editValue" (to null), "text" (empty),
// "checked" (false), "value" (0), "currentIndex" and "itemIndex" (-1), matched without regard to case, is reset.
void FormAlanlariniTemizle(QWidget *form);
// The control's value as text: a check box "0" or "1", a combo box its text, a text editor its plain text, any
// other editor (a widget with a user property; "editValue" first) its value by DegerdenMetin, else its "text"
// property or its window title; empty for null.
QString KontrolDegeriMetni(QWidget *kontrol);
// Stops the mouse wheel from changing the value of a spin or combo editor; anything else is ignored.
void FareTekerleginiKapat(QWidget *editor);

// ---- Dates in the program's short date format ----

// Empty for the empty date (invalid or 30.12.1899).
QString TarihiMetneYaz(const QDate &tarih);
// The empty date (invalid QDate) when the text is no valid date or names the zero date.
QDate TarihOku(const QString &metin);

// ---- Colours (common/Renk.h); a value with the top byte 0xFF is a system colour ----

// The RGB value; a system colour (index in the low byte, numbered as the platform's system colours: 5 window,
// 8 window text, 13 highlight, 15 button face ...) is taken from the application's palette, an unknown index
// gives black.
TRenk RenkRGB(TRenk renk);
// The value of a Qt colour (its alpha dropped).
TRenk QRenginden(const QColor &c);

// Channels are red (bits 0-7), green and blue; results have the top byte 0, system colours are resolved first,
// every channel is rounded (a half to the even neighbour) and kept within 0..255.

// Adds fark to every channel; with tersine, when that changes nothing (all clipped), subtracts it instead.
TRenk RenkTonuDegistir(TRenk renk, int fark, bool tersine);
// Black for an empty list.
TRenk RenklerinOrtalamasi(const QList<TRenk> &renkler);
TRenk IkiRenginOrtasi(TRenk a, TRenk b);
// Per channel (a * oranA % + b * oranB %) / 2.
TRenk IkiRengiOranlaKaristir(TRenk a, TRenk b, qint16 oranA, qint16 oranB);
// oran % of the way from a to b: 0 gives a, 100 gives b.
TRenk RenkKaristir(TRenk a, TRenk b, float oran);
