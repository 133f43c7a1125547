#pragma once
// The code lists a declaration screen reads from its code file ("<code>_<version>_Kodlar.xml" in the code folder).

#include "framework/bellek/BellekTablosu.h"
#include "records/referans/KodDosyasi.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

// Whether the declaration's code file of the version is there. A missing one is named once a screen (the names
// told so far in bildirilenler) and its lookups stay empty.
bool BeyanKodDosyasiVar(const QString &beyanKodu, int versiyon, QSet<QString> &bildirilenler);

// The rows of one node under "kodlar", each a map of the fields by their names; okuyucu reads a row other than
// field by field.
QList<QVariantMap> BeyanKodListesiOku(const QString &beyanKodu, int versiyon, const QString &dugum,
                                      const TAlanTanimlari &alanlar, const TKodSatirOkuyucu &okuyucu = {});
