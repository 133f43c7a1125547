#pragma once

#include <QString>

// The Turkish caption of a database table, for screens that list tables or tell which one they work on; the table
// name itself (in Turkish upper case) when it has none.
QString TabloAciklamasi(const QString &TabloAdi);
