#pragma once

#include <QChar>
#include <QString>

// The one set of number, date and money format settings of the program. Every number and date text that our
// conversions read or write follows these, never the C or the system locale, so results do not depend on the
// machine. Defaults are Turkish; the shell may change them once at start-up, before any other thread runs.
class TBicimAyarlari
{
public:
    QChar OndalikAyraci = QLatin1Char(',');
    QChar BinlikAyraci = QLatin1Char('.');
    QChar TarihAyraci = QLatin1Char('.');
    QChar SaatAyraci = QLatin1Char(':');
    // Letters d, m, y with the separator written in, as in "dd.mm.yyyy"; a "/" stands for TarihAyraci.
    QString KisaTarihBicimi = QStringLiteral("dd.mm.yyyy");
    QString UzunTarihBicimi = QStringLiteral("dd mmmm yyyy dddd");
    QString ParaSimgesi = QStringLiteral("TL");
    // Place of the money symbol: 0 "$n", 1 "n$", 2 "$ n", 3 "n $".
    int ParaSimgesiKonumu = 3;
    // Negative money: 5 "-n$", 8 "-n $" and so on, numbered like the positive ones of the wider table.
    int NegatifParaKonumu = 8;
    int ParaOndalikBasamagi = 2;

    // The Turkish defaults above.
    static TBicimAyarlari Turkce();
};

// The process-wide settings. Mutable: the shell sets it at start-up; tests may change and restore it.
TBicimAyarlari &BicimAyarlari();
