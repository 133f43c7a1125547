#pragma once

// What the document folder browser's search and its result rows are made of. No widgets.

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The search's file masks of a typed text: "*" + the trimmed text + "*" read as a comma-separated list (commas and
// blanks separate, double quotes group), so "fatura 2024" gives "*fatura" and "2024*". None for a blank text.
QStringList AramaMaskeleri(const QString &Metin);
// A found file's size: whole KB rounded down, no digits for 0, then " KB" (1023 -> " KB", 2048 -> "2 KB").
QString AramaBoyutuMetni(qint64 Bayt);
