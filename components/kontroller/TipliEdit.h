#pragma once

#include "common/Renk.h"
#include "components/kontroller/TipliEditYordamlari.h"

#include <QDateTime>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <variant>

class TAyar;

enum TEditTypes : quint8 { etString, etInteger, etFloat, etDate, etTime, etTurkSayi };
enum TInsertKeyStates : quint8 { iksInsert, iksOverWrite };

// A single-line edit with a value type: it lets only text of its type be typed, keeps the value in the Value
// fields, completes dates and times and formats amounts on leaving, and changes colours with the focus.
class TEditN : public QLineEdit
{
    Q_OBJECT
    // The typed value the declarations read and write instead of the text. No NOTIFY: moc takes no inherited
    // signal with parameters, and textChanged is the one that tells of a change.
    Q_PROPERTY(QVariant deger READ Deger WRITE setDeger USER true)
public:
    explicit TEditN(QWidget *parent = nullptr);

    TEditTypes EditType = etString;
    int EditPrecision = 0;
    TEditAlign EditAlign = etAlignNone;
    int EditLengthAlign = 0;
    QChar EditKeyByTab = QChar(u'\t');
    TRenk ColorOnFocus = 0xFFFFFF;
    TRenk ColorOnNotFocus = 0xC0C0C0;
    TRenk FontColorOnFocus = 0x0000FF;
    TRenk FontColorOnNotFocus = 0;
    TRenk FontColorOnOverWrite = 0xFF0000;
    bool FirstCharUpper = false;
    QString FirstCharUpList = QStringLiteral(" (");
    bool TimeSeconds = false;
    int WidthOnFocus = 0;
    bool AyarKullanma = false;
    bool Kullanma = false;
    // Typed letters and the text in Turkish capitals.
    bool BuyukHarf = false;
    int Tag1 = 0, Tag2 = 0;

    int ValueInteger = 0;
    double ValueFloat = 0;
    double ValueTurkSayi = 0;
    QDate ValueDate;
    QTime ValueTime;

    TInsertKeyStates InsertKeyState() const { return iksInsert; }
    // The settings component last taken; null keeps the present colours, AyarKullanma refuses any.
    TAyar *Ayar() const;
    void setAyar(TAyar *ayar);

    void SetInteger(int deger);
    void SetFloat(double deger);
    void SetTurkSayi(double deger);
    QString TurkCevir(const QString &metin) const { return ::TurkCevir(metin, EditPrecision); }

    // A screen variable of the edit's type, written on every leaving and read on every entry.
    using TBagliDeger = std::variant<std::monostate, QString *, int *, double *, QDate *, QTime *>;
    void SetPtrToData(TBagliDeger deger);
    void Update();

    // The value by the type, read from the text exactly and the same under every locale: etTurkSayi a Currency
    // (more than four decimals rounded half away from zero), etInteger a qlonglong, etFloat a Currency when
    // EditPrecision is 1 to 4 and its exact decimal text ("-3.14159") otherwise, etDate a QDate, etTime a QTime,
    // etString the text without the padding of its alignment. Invalid for an empty edit and for a text that is
    // not of the type (an unfinished date, a whole number outside the edit's range, an amount beyond the money
    // type).
    QVariant Deger() const;
    // Takes those types, an integer for the number types and the canonical texts ("1234.50", "-0.5",
    // "2024-01-31", "09:30:15"), and shows the value as leaving the edit would; the Value fields follow. An
    // invalid value empties it. A value the type cannot hold (a double, an unreadable text, a fraction for a whole
    // number) leaves the edit as it was and is logged; no message box.
    void setDeger(const QVariant &deger);

    std::function<void(TEditN *)> OnEnter, OnExit, OnChange;

    // Now for the date and time rules; tests set a fixed moment.
    static QDateTime (*Simdi)();

protected:
    void keyPressEvent(QKeyEvent *olay) override;
    void focusInEvent(QFocusEvent *olay) override;
    void focusOutEvent(QFocusEvent *olay) override;

private:
    QPointer<TAyar> fAyar;
    void Degisti();
    bool DegerYaz(const QVariant &deger);
    // The edit's own texts are never cut by the typing limit.
    void TamMetinYaz(const QString &metin);
    void RenkUygula(TRenk zemin, TRenk yazi);
    // The character to insert, or a null character when it is refused.
    QChar Suz(QChar c);

    TBagliDeger fBagli;
    int fEskiGenislik = -1;
    bool fIcYazim = false;
    bool fOdakli = false;
};
