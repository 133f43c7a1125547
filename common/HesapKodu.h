#pragma once

#include <QString>
#include <QStringList>

// Account codes of a chart: a sub-account repeats its parent's code and goes on after one of the level separators
// ".", "-" or " "; one chart may mix them ("120.01 005"). Every match of an account and its sub-accounts goes
// through this rule, so that "191.01", "191-01" and "191 01" are all of 191 and "1910" is not.

// True for a level separator of account codes.
bool HesapKoduAyiraciMi(QChar c);

// True when the code is the family's own account or one of its sub-accounts at any depth (both trimmed): "191",
// "191.01", "191-01 5" and "191 01" are of "191", "1910" and "19" are not. An empty family holds no code.
bool HesapAilesinde(const QString &hesapKodu, const QString &aile);

// The families a code belongs to other than its own, nearest last: every prefix that ends right before a separator.
// "120.01 005" -> "120", "120.01"; "1910" -> none.
QStringList HesapKoduAileleri(const QString &hesapKodu);

// The SQL condition that the column holds an account of the family, with its values bound as <parametre>0 (the code
// itself) to <parametre>3 (the code and each separator), as HesapAilesiSqlDegerleri gives them: no code is pasted.
QString HesapAilesiSqlKosulu(const QString &alan, const QString &parametre);
QStringList HesapAilesiSqlDegerleri(const QString &aile);
