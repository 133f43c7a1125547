#pragma once

#include <QString>

// The texts of the tax administration's four-digit tax-kind codes. The key is the code padded on the left with
// zeros to four digits (a longer code keeps its last four); the result is the key's text, or the key itself when
// the table has none: "1" gives "YILLIK GELİR VERGİSİ", "13" gives "0013".
QString VergiTuruAdi(const QString &kod);
