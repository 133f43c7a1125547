#pragma once
// The amount field of the declaration screens: the amount edit whose value the binding reads and writes as the
// exact amount typed ("deger"), never through a binary double. Blanks between digit groups are taken as the
// worksheets write them ("1 234,50"). As a count field it carries a whole number.

#include "common/Currency.h"
#include "framework/vxEditorler.h"

#include <QVariant>

class TBeyanTutarAlani : public TvxCurrencyEdit
{
    Q_OBJECT
    Q_PROPERTY(QVariant deger READ Deger WRITE setDeger USER true)
    Q_PROPERTY(bool tamsayi READ Tamsayi WRITE setTamsayi)
public:
    explicit TBeyanTutarAlani(QWidget *parent = nullptr);

    // Currency (qlonglong for a count field); invalid for an empty field or a text that is no amount.
    QVariant Deger() const;
    // Currency, whole numbers and the XML's decimal text ("1234.5"); anything else empties the field.
    void setDeger(const QVariant &deger);
    // The amount as typed, 0 for an empty field or a text that is no amount.
    Currency Tutar() const;

    bool Tamsayi() const { return fTamsayi; }
    void setTamsayi(bool t) { fTamsayi = t; }

    // The text without the blanks between digit groups.
    static QString BosluksuzMetin(const QString &metin);
    // A grid cell's amount: a Currency, an amount text as typed or a decimal; 0 for anything else.
    static Currency HucreTutari(const QVariant &deger);
    // A computed amount: a shown field takes the value, a hidden one is cleared.
    static void HesapYaz(TBeyanTutarAlani *alan, Currency deger);

protected:
    void focusOutEvent(QFocusEvent *olay) override;

private:
    bool fTamsayi = false;
};
