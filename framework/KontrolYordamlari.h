#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

class QFormLayout;
class QObject;
class QWidget;

// Procedures shared by the framework and the screens: Turkish casing of texts, showing, enabling and captioning a
// control through the layout row that holds it, the form of an object, and the letter-case rule of text editors.

// The letter-case rule of a text editor: unchanged, upper, lower, capital after a separator, capital only first.
enum TvxKarakterTipi : quint8 { ktNormal, ktBuyuk, ktKucuk, ktIlkHarfBuyuk, ktSadeceIlkHarfBuyuk };

// The Turkish mappings of common/Cevirmeler_Harf (i -> İ, ı -> I and back; other characters as they are).
QString TurkceBuyukHarfMetin(const QString &metin);
QString TurkceKucukHarfMetin(const QString &metin);

// The layout row of a control: screens place their editors in QFormLayouts, where visibility, enabled state and
// caption belong to the row (label and field) rather than to the control. A control sits in a layout when a
// QFormLayout within its parent's layout holds it as a field or label.
struct TLayoutOgesi
{
    QFormLayout *Layout = nullptr;
    int Satir = -1;

    bool Bulundu() const { return Layout != nullptr && Satir >= 0; }
    // The row's label text; empty without a label.
    QString Baslik() const;
    // Writes the label, creating one when the row has none.
    void BaslikAta(const QString &baslik) const;
    bool Gorunur() const;
    void GorunurAta(bool gorunur) const;
    bool Aktif() const;
    void AktifAta(bool aktif) const;
};

// Not found for null and for a control outside any layout.
TLayoutOgesi LayoutOgesiniBul(QWidget *kontrol);

// In a layout the row's state, otherwise the control's own.
void KontrolGorunurlukAta(QWidget *kontrol, bool gorunur);
bool KontrolGorunurMu(QWidget *kontrol);
void KontrolAktiflikAta(QWidget *kontrol, bool aktif);
bool KontrolAktifMi(QWidget *kontrol);
// In a layout: the row's label without its first " :", then its first ":", trimmed; otherwise metin.
QString KontrolBasliginiAl(QWidget *kontrol, const QString &metin);
// Only a control in a layout gets a caption.
void KontrolBasligiAta(QWidget *kontrol, const QString &metin);

// The first object up the parent chain, starting with the object itself, that is a form: a widget of the
// application's form list or a window. Null when there is none.
QWidget *SahipFormuBul(QObject *nesne);

// Runs before a typed key reaches a text editor: metin is the editing text, konum the selection start (0-based).
void KarakterTipiniUygula(const QString &metin, QChar &tus, int konum, TvxKarakterTipi tip);
