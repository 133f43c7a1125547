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
    void RenkUygula(TRenk zemin, TRenk yazi);
    // The character to insert, or a null character when it is refused.
    QChar Suz(QChar c);

    TBagliDeger fBagli;
    int fEskiGenislik = -1;
    bool fIcYazim = false;
    bool fOdakli = false;
};
