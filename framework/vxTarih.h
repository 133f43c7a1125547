#pragma once

#include "framework/vxEditorler.h"

#include <QDateTime>

class QCalendarWidget;

// The framework's date and date-time editor: separator keys type the date (or time) separator, a typed text is
// completed from the working month and year, a day past the month's end is lowered to the last day, a two-digit
// year means 20xx, and the zero date is an empty editor.

enum TvxTarihTuru : quint8 { ckDate, ckDateTime };

struct TvxDateEditProperties
{
    static constexpr const char *EditorSinifi = "TvxDateEdit";
    // On: the edit format follows the program's short date format whenever a value is shown.
    bool SistemBiciminiKullan = true;
    TvxTarihTuru Kind = ckDate;
    // Formats in the program's notation: d m y for the date, h n s for the time, "/" and ":" the separators.
    // Filled from the short date format when empty.
    QString EditFormat;
    QString DisplayFormat;
    // Captions of further buttons after the calendar button (button 0); the editor's DugmeleriKur shows them.
    QStringList Buttons;
    TvxDugmeTiklandi OnButtonClick;
};

// ---- The formats ----

// The program's short date format with "/" written as the date separator ("dd.mm.yyyy").
QString KisaTarihBicimi();
// The first character of the short date format that is no d, m or y; the date separator when there is none.
QChar KisaTarihAyraci();
// EditFormat when set, else the short date format in lower case (date-time: followed by " hh:nn").
QString TarihBicimi(const TvxDateEditProperties &ozellikler);
QString TarihSaatBicimi(const TvxDateEditProperties &ozellikler);
// The date and time written by a format of the notation above.
QString TarihSaatiBicimle(const QDateTime &zaman, const QString &bicim);
// The numbers of the text read in the order of the format's parts; false unless they make a date (and a time:
// missing time parts are 0). Only digits, blanks and separators may stand in the text.
bool BicimliTarihOku(const QString &metin, const QString &bicim, QDateTime &sonuc);

// The typing shortcuts of a display text: the day, month and year (and time) parts read by their places in the
// format, a missing year and month taken from the working period (the clock without one) when the text is
// shorter than the short date format, 0-99 as 20xx, a day past the month's end lowered to it. The formatted date;
// empty when day, month or year is 0; the text as typed when the numbers make no date.
QString TarihMetniniTamamla(const QString &metin, TvxTarihTuru tur, const QString &tarihSaatBicimi);

class TvxDateEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxDateEdit(QWidget *parent = nullptr);
    ~TvxDateEdit() override;
    TvxDateEditProperties &Properties() { return fProperties; }
    const TvxDateEditProperties &Properties() const { return fProperties; }

    // Null for an empty editor; a QDate, or a QDateTime for the date-time kind.
    QVariant EditValue() const override;
    // Dates, date-times, day numbers and date texts; the zero date empties the editor. Raises
    // VariantDonusumHatasi for a value that is no date.
    void setEditValue(const QVariant &deger) override;

    // The zero date 30.12.1899 for an empty editor.
    QDate Date() const;
    // The zero date and an invalid date empty the editor.
    void setDate(const QDate &tarih);
    // The value with its time of day; the zero date at midnight for an empty editor.
    QDateTime DateTime() const;
    void setDateTime(const QDateTime &zaman);

    // The control's text with any other character than a digit, a blank or the time separator made the date
    // separator in the first nine places and the time separator after them.
    QString Text() const;
    // The same replacement, then the text read by the edit format; a text that is no date empties the editor.
    void setText(const QString &metin);

    // Completes and reads the typed text (as when leaving the editor); false while it makes no date. An unedited
    // editor is valid.
    bool DegeriDogrula();
    // The typed text made no date; operations of the screen are refused until it is corrected.
    bool Gecersiz() const { return fGecersiz; }

    // The calendar drop-down; an empty editor shows the current month with today selected.
    void TakvimiAc();
    QCalendarWidget *Takvim() const { return fTakvim; }
    // Call after changing Buttons.
    void DugmeleriKur();

public Q_SLOTS:
    void DugmeyeBas(int indeks);

Q_SIGNALS:
    // The value changed: by a write, a completed entry or a date chosen in the calendar.
    void DegerDegisti();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;

private:
    void BicimleriDoldur();
    void SistemBiciminiUygula();
    QString GecerliBicim() const;
    void DegerAta(const QDateTime &zaman);
    void Goster();
    void GecersizAta(bool gecersiz);
    void TakvimdenSec();

    TvxDateEditProperties fProperties;
    // Invalid for an empty editor.
    QDateTime fDeger;
    bool fGecersiz = false;
    QCalendarWidget *fTakvim = nullptr;
    QList<QPointer<QAction>> fDugmeler;
};
