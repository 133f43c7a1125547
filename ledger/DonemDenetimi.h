#pragma once

#include <QDate>
#include <QString>

// The period of a list of the current firm and year, as its screen's period editor gives it.

// A bound the list applies: a valid date after the zero date (an emptied editor gives the zero date).
bool DonemSiniriVar(const QDate &Tarih);

// What every list of the current firm and year checks before it reads: a firm is chosen and the start is not after
// the end. False with the Turkish message in Hata.
bool DonemDenetle(const QDate &Bas, const QDate &Bit, QString *Hata);
// The same for the firm and year an engine is given.
bool DonemDenetle(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit, QString *Hata);

// Sets the message and answers false: the refusals of the lists' preparations.
bool ListeHatasi(QString *Hata, const QString &Metin);
