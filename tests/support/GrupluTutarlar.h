#pragma once

// The amounts every amount editor must take typed key by key, grouped by points, by blanks or not at all, with the
// money type's raw value each must keep.

#include <QtGlobal>

struct TYazilanTutar
{
    const char *tuslar;
    qint64 ham;
};

inline constexpr TYazilanTutar kGrupluTutarlar[] = {
    {"1.234,50", 12345000},
    {"1234,50", 12345000},
    {"1 234,50", 12345000},
    {"1.234.567,89", 12345678900},
};
