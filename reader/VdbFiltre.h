#pragma once

// The filter text of a table: comparisons joined by AND and OR, combined strictly from left to right, and
// parenthesised groups.

#include "reader/VdbAraclar.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vdb {

struct TKarsilastirmaBilgisi
{
    int Islem = 0;   // 0 always, 1 =, 2 <>, 3 >, 4 <, 5 >=, 6 <=
    int Baglac = 0;  // link to the previous sibling: 0 AND, 1 OR
    int SolAlan = -1; // field number from 1, -1 for a literal
    int SagAlan = -1;
    TDeger SolDeger = TDeger::Metin({});
    TDeger SagDeger = TDeger::Metin({});
    std::string Metin;
    std::vector<TKarsilastirmaBilgisi> Altlar;
};

// Field number (from 1) of a name, 0 when none; null when there is no data set.
using TAlanAdiBulucu = std::function<int(const std::string &)>;
// The record's value of a field number, texts lower-cased by the caller when the filter is case-insensitive.
using TAlanDegeriAlici = std::function<TDeger(int)>;

TKarsilastirmaBilgisi FiltreCoz(const std::string &metin, const TAlanAdiBulucu &alanBul, bool buyukKucukDuyarsiz);
bool FiltreSagla(const TKarsilastirmaBilgisi &kok, const TAlanDegeriAlici &deger);

} // namespace vdb
