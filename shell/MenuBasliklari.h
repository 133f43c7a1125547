#pragma once

#include <QString>

// The written caption of a menu action; empty for a name the table does not hold.
QString MenuBasligi(const QString &AksiyonAdi);
