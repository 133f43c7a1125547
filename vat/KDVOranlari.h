#pragma once

#include <QDate>
#include <QList>

// The VAT rates by the dates they were in force, from the shipped table kodlar/KDVOranDonemleri.txt: the rates a
// period accepts are those of every dated row that overlaps it, so a month across a change accepts both sets.

// The rates (percent, ascending, each once) in force on some day from bas to bit; empty for a range no row covers.
QList<int> YururluktekiKDVOranlari(const QDate &bas, const QDate &bit);
// The reduced rates of the range: every rate in force but the general (highest) rate of its row.
QList<int> IndirimliKDVOranlari(const QDate &bas, const QDate &bit);
