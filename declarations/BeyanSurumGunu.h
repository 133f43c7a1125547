#pragma once
// The day a declaration's version is chosen at, one rule for each declaration code: the screens over the binding
// engine and the text-path writers look a period's version up at the same day, so one period gets one version.

#include <QDate>
#include <QString>

// A due-day rule: the day of the month that lies KacAySonra months after the period's first month.
struct TBeyanSonVerilisTarihiTanimi
{
    qint16 KacAySonra = 0;
    qint16 AyinKacinda = 0;
};

// The rule of a declaration code: the VAT returns and the withholding return the 23rd of the month after the
// period's first month, the provisional tax the 14th of the quarter's last month, the annual income tax 31 March
// and the corporate tax 30 April after the year (keyed by its December), Form Ba/Bs the last day of the month
// after the period; any other code the VAT return's rule.
TBeyanSonVerilisTarihiTanimi BeyanSonVerilisKurali(const QString &beyanKodu);
// The due day of a period starting at donemBasi by the rule; a day past the month's end is its last day.
QDate BeyanSonVerilmeGunu(const TBeyanSonVerilisTarihiTanimi &kural, const QDate &donemBasi);
// The day the version of the code's declaration for the period starting at donemBasi is chosen at.
QDate BeyanSurumGunu(const QString &beyanKodu, const QDate &donemBasi);
