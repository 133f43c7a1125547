#pragma once

#include "framework/vxEditorler.h"

// The editor of a chart-of-accounts code and the telephone editor.

// ---- Account codes: capitals and digits, the levels separated by single blanks ----

// The typed character after the account-code key rules: the case rule first, "," and "." become a blank, only
// digits, capitals (the Turkish ones too), the blank and "@" pass, and a blank or "@" never starts the text nor
// stands beside another one. Null when the key is refused. metin is the editing text, konum the caret (0-based).
QChar HesapKoduTusu(const QString &metin, int konum, QChar tus, TvxKarakterTipi tip);
// Pasted text cleaned the same way: Turkish upper case, "," and "." as blanks, other characters dropped, runs of
// blanks shortened (two to one, then three to one), cut to enFazla characters when that is above 0.
QString HesapKoduYapistirmaMetni(const QString &metin, int enFazla);

struct TvxHesapKoduProperties
{
    static constexpr const char *EditorSinifi = "TvxHesapKodu";
    // 0: no limit. Bounds typed and pasted text.
    int MaxLength = 0;
};

class TvxHesapKodu : public TvxButtonEdit
{
    Q_OBJECT
public:
    explicit TvxHesapKodu(QWidget *parent = nullptr);
    TvxHesapKoduProperties &Properties() { return fProperties; }

    // Inserts the cleaned clipboard text in place of the selection; the clipboard itself is left as the user
    // copied it. Nothing happens when the clipboard holds no text.
    void Yapistir();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void contextMenuEvent(QContextMenuEvent *olay) override;
    void dropEvent(QDropEvent *olay) override;

private:
    void UzunlukSiniriniUygula();
    TvxHesapKoduProperties fProperties;
};

// ---- Telephone numbers ----

// The digits of the value's text, at most the last ten, as a string; the value itself when its text already
// consists of them (a null stays null, an integer stays an integer).
QVariant TelefonRakamlari(const QVariant &deger);
// The digits in the mask "(999) 000 00 00", placed from the right, so that seven digits fill the local number and
// the area code stays blank; empty for no digits.
QString TelefonMaskesiyleYaz(const QString &rakamlar);

struct TvxTelefonProperties
{
    static constexpr const char *EditorSinifi = "TvxTelefon";
    // Off: an unfocused editor shows the formatted number, or nothing, instead of the mask's blanks.
    bool AlwaysShowBlanksAndLiterals = false;
    // An optional area code in parentheses, then seven required digits grouped 3, 2 and 2; "_" marks an empty
    // place, the literals are not part of the value.
    static constexpr int MaxLength = 10;
    static constexpr const char *EditMask = "!\\(999\\) 000 00 00;0;_";
};

// A character-position mask over the ten digit places: digits are typed into the place at the caret, backspace
// and delete empty a place, and the value is the digits alone. While focused (or with AlwaysShowBlanksAndLiterals)
// the whole mask shows, "_" for an empty place.
class TvxTelefon : public QLineEdit, public TvxEditorTemeli
{
    Q_OBJECT
public:
    explicit TvxTelefon(QWidget *parent = nullptr);
    TvxTelefonProperties &Properties() { return fProperties; }
    // Call after changing AlwaysShowBlanksAndLiterals.
    void GorunumuGuncelle();

    // Null for no digits.
    QVariant EditValue() const override;
    // Normalised by TelefonRakamlari; the digits placed from the right.
    void setEditValue(const QVariant &deger) override;
    QString EditText() const { return text(); }
    void setEditText(const QString &metin);

    // No digits, or every required place filled.
    bool NumaraTamMi() const;
    // An incomplete number shows "Girilen telefon numarası geçersizdir. ..." and answers false.
    bool GorunenDegeriDogrula();

protected:
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;
    void keyPressEvent(QKeyEvent *olay) override;

private:
    void YerleriDoldur(const QVariant &deger);
    void MetniOku();
    void DegeriGuncelle();
    void YerleriBosalt(int bas, int son);

    TvxTelefonProperties fProperties;
    QVariant fDeger;
    // The ten digit places, a blank for an empty one.
    QString fYerler = QString(10, u' ');
};
