#pragma once

#include "common/Currency.h"
#include "framework/TutarYazimi.h"
#include "framework/vxBaglanti.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRadioButton>
#include <QStringList>
#include <QTextEdit>

#include <functional>

class QAction;
class QKeyEvent;

// The thin editors of the framework: each is its Qt widget plus the binding, and the editors in which text is
// typed run the case rule on every typed character before the widget sees it. Pasted text is not converted.

// ---- The case rule on a key event ----

// The one character a key event types; null for keys that type nothing, control characters and shortcuts (Ctrl,
// Meta held), which go to the widget untouched.
QChar YazilanKarakter(const QKeyEvent *olay);
// A copy of the event typing tus instead.
QKeyEvent TusuDegistir(const QKeyEvent &olay, QChar tus);
// Hands the event, its typed character passed through the case rule, to ilet.
void KarakterTipiyleIlet(QKeyEvent *olay, const QString &metin, int konum, TvxKarakterTipi tip,
                         const std::function<void(QKeyEvent *)> &ilet);
// The selection start of a line edit, the cursor without a selection.
int SecimBaslangici(const QLineEdit *editor);
// A trailing button of a line edit showing its caption.
QAction *LineEditDugmesi(QLineEdit *editor, const QString &baslik, const std::function<void()> &basildi);

// ---- Property classes: settings that a grid column shares with the editor of its cells ----

struct TvxTextEditProperties
{
    static constexpr const char *EditorSinifi = "TvxTextEdit";
};

struct TvxComboBoxProperties
{
    static constexpr const char *EditorSinifi = "TvxComboBox";
    // Wins over the editor's own when not ktNormal.
    TvxKarakterTipi KarakterTipi = ktNormal;
};

using TvxDugmeTiklandi = std::function<void(QObject *gonderen, int dugme)>;

struct TvxCurrencyEditProperties
{
    static constexpr const char *EditorSinifi = "TvxCurrencyEdit";
    // The picture of the number formatter (common's SayiyiBicimleYaz) shown while the editor is not focused.
    QString DisplayFormat = QStringLiteral(",0.00");
    int DecimalPlaces = 2;
    // The captions of the trailing buttons; none by default.
    QStringList Buttons;
    TvxDugmeTiklandi OnButtonClick;
};

// ---- Text editors ----

class TvxTextEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxTextEdit(QWidget *parent = nullptr);
    TvxTextEditProperties &Properties() { return fProperties; }

    // Null for an empty text.
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    TvxTextEditProperties fProperties;
};

class TvxMemo : public QPlainTextEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxMemo(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

protected:
    void keyPressEvent(QKeyEvent *olay) override;
};

// A line edit with trailing buttons (one "..." button at creation). A press runs OnButtonClick and emits
// DugmeTiklandi with the button's index; Ctrl+Space presses button 0 through DugmeyeBas.
class TvxButtonEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxButtonEdit(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

    // Appends a button and answers its index.
    int DugmeEkle(const QString &baslik);
    void DugmeleriTemizle();
    int DugmeSayisi() const { return int(fDugmeler.size()); }
    QAction *Dugme(int indeks) const;

    TvxDugmeTiklandi OnButtonClick;

public Q_SLOTS:
    // Presses a button; an index without a button does nothing.
    void DugmeyeBas(int indeks);

Q_SIGNALS:
    void DugmeTiklandi(int indeks);

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    QList<QPointer<QAction>> fDugmeler;
};

// No case rule: a link is typed as it is.
class TvxHyperLinkEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxHyperLinkEdit(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
    // Opens the link with the desktop's handler; an empty text opens nothing.
    void Ac();

protected:
    // Read-only, a double click opens the link.
    void mouseDoubleClickEvent(QMouseEvent *olay) override;
};

// A line edit with a button that shows PopupControl below it.
class TvxPopupEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxPopupEdit(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

    // Not owned; shown as a pop-up window while open.
    QPointer<QWidget> PopupControl;
    void PopupAc();
    void PopupKapat();
    bool PopupAcik() const;

protected:
    void keyPressEvent(QKeyEvent *olay) override;
};

// ---- Lists ----

// Typed text goes through the case rule of the properties when that is not ktNormal, else the editor's own.
// The binding converts values by the schema's editor kind; the edit value itself is the text (editable) or the
// selected item's text, null when empty.
class TvxComboBox : public QComboBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxComboBox(QWidget *parent = nullptr);
    TvxComboBoxProperties &Properties() { return fProperties; }
    TvxKarakterTipi EtkinKarakterTipi() const;

    QVariant EditValue() const override;
    // Selects the first item of that text; an editable box takes any text, a fixed one clears the selection.
    void setEditValue(const QVariant &deger) override;

protected:
    void keyPressEvent(QKeyEvent *olay) override;

private:
    TvxComboBoxProperties fProperties;
};

// Items with check boxes; the edit value is the checked states as bits (item n = bit n), 0 for none. The text
// shows the checked items joined by ";".
class TvxCheckComboBox : public QComboBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxCheckComboBox(QWidget *parent = nullptr);
    void OgeEkle(const QString &metin, bool isaretli = false);
    bool Isaretli(int indeks) const;
    void IsaretAta(int indeks, bool isaretli);
    QString IsaretliMetin() const;

    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

Q_SIGNALS:
    void IsaretlerDegisti();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void paintEvent(QPaintEvent *olay) override;
};

// Items with a value, a description and an image index; the edit value is the selected item's value, null
// without a selection. Writing selects the first item whose value equals the given one (as values, or else as
// texts), and clears the selection when none does.
class TvxImageComboBox : public QComboBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxImageComboBox(QWidget *parent = nullptr);
    void OgeEkle(const QVariant &deger, const QString &aciklama, int resimIndeksi = -1);
    QVariant OgeDegeri(int indeks) const;
    int DegerIndeksi(const QVariant &deger) const;

    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

Q_SIGNALS:
    // The edit value changed, by the user or by a write.
    void DegerDegisti();

private:
    QVariant fSonDeger;
};

class TvxCheckListBox : public QListWidget, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxCheckListBox(QWidget *parent = nullptr);
    void OgeEkle(const QString &metin, bool isaretli = false);
    bool EditAilesinden() const override { return false; }
    QVariant EditValue() const override { return QVariant(); }
    void setEditValue(const QVariant &) override {}
};

// A group of radio buttons; the edit value is the checked item's value, or its index when the item has none;
// null with nothing checked.
class TvxRadioGroup : public QGroupBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxRadioGroup(QWidget *parent = nullptr);
    int OgeEkle(const QString &baslik, const QVariant &deger = QVariant());
    int ItemIndex() const;
    void setItemIndex(int indeks);

    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;

Q_SIGNALS:
    void DegerDegisti();

private:
    QButtonGroup fGrup;
    QList<QVariant> fDegerler;
};

// ---- Check and radio buttons ----

// The binding writes ValueChecked for the Boolean True and ValueUnchecked for anything else.
class TvxCheckBox : public QCheckBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxCheckBox(QWidget *parent = nullptr);
    QVariant ValueChecked = true;
    QVariant ValueUnchecked = false;

    QVariant EditValue() const override;
    // Ticked only for a value equal to ValueChecked.
    void setEditValue(const QVariant &deger) override;
};

class TvxRadioButton : public QRadioButton, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxRadioButton(QWidget *parent = nullptr);
    bool EditAilesinden() const override { return false; }
    QVariant EditValue() const override { return QVariant(); }
    void setEditValue(const QVariant &) override {}
};

// ---- Numbers ----

// An amount: typed as every amount field takes it (digits, a leading "-", the decimal separator, the thousands
// separator or blanks between groups), shown exactly in the shape of DisplayFormat (grouped when it holds ",",
// its decimals) while not focused. The edit value is a Currency rounded half away from zero to DecimalPlaces,
// null when empty; an amount beyond the money type is refused with a message and the field keeps its value.
class TvxCurrencyEdit : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxCurrencyEdit(QWidget *parent = nullptr);
    TvxCurrencyEditProperties &Properties() { return fProperties; }
    // Call after changing Buttons.
    void DugmeleriKur();

    QVariant EditValue() const override;
    // Numbers, Currency and number texts; raises VariantDonusumHatasi for a text that is no number or an amount
    // beyond the money type.
    void setEditValue(const QVariant &deger) override;
    // The amount; 0 when empty.
    Currency Tutar() const;
    void setTutar(Currency deger);
    // A float's view for the calculator: the amount read as a double, a result taken to four decimals.
    double Value() const;
    void setValue(double deger);

public Q_SLOTS:
    void DugmeyeBas(int indeks);

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;

private:
    void Goster();
    // False when the text holds an amount beyond the money type (the value stays).
    bool MetniOku();
    void Ata(Currency deger);
    // A float by the one decimal rule, to DecimalPlaces; throws std::overflow_error beyond the money type.
    Currency ReeldenTutar(double deger) const;

    TvxCurrencyEditProperties fProperties;
    QVariant fDeger;
    // the amount the editing began with
    QVariant fOnceki;
    QList<QPointer<QAction>> fDugmeler;
};

// Decimals 0 (the default) make it an integer editor: the edit value is an int, else a double.
class TvxSpinEdit : public QDoubleSpinBox, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxSpinEdit(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    // Null gives 0; raises VariantDonusumHatasi for a text that is no number.
    void setEditValue(const QVariant &deger) override;
};

// ---- Display ----

class TvxLabel : public QLabel, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxLabel(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
};

class TvxProgressBar : public QProgressBar, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxProgressBar(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
};

// The edit value is the document as HTML, null when it is empty; a written text that is not rich text is taken
// as plain text.
class TvxRichEdit : public QTextEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxRichEdit(QWidget *parent = nullptr);
    QStringList Lines() const;
    void setLines(const QStringList &satirlar);

    QVariant EditValue() const override;
    void setEditValue(const QVariant &deger) override;
};

// A picture; the edit value is the picture file's bytes as loaded (PNG when set as a picture), null without one.
class TvxImage : public QLabel, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxImage(QWidget *parent = nullptr);
    QVariant EditValue() const override;
    // Bytes that hold no picture raise std::invalid_argument.
    void setEditValue(const QVariant &deger) override;
    void ResimAta(const QPixmap &resim);

private:
    QByteArray fVeri;
};
