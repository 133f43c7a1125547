#pragma once

#include <QStringList>

// The one error list of the text-path declaration writers: every writer entry clears it first, each check adds one
// line per problem. One writer call runs at a time.
QStringList &BeyannameHataListesi();
