#pragma once

// The collection the income, corporate and provisional tax models keep their lists in.

#include "common/Currency.h"

#include <memory>
#include <vector>

// Typed items: Add appends a new one, Remove takes one out and frees it.
template <class T> class TVergiKoleksiyonu
{
public:
    int Count() const { return int(fOgeler.size()); }
    T *Items(int Index) const { return fOgeler.at(size_t(Index)).get(); }
    T *Add()
    {
        fOgeler.push_back(std::make_unique<T>());
        return fOgeler.back().get();
    }
    void Remove(int Index) { fOgeler.erase(fOgeler.begin() + Index); }
    void Clear() { fOgeler.clear(); }
    // The sum of one amount over the items.
    Currency Topla(Currency T::*Alan) const
    {
        Currency t;
        for (const auto &o : fOgeler)
            t += (*o).*Alan;
        return t;
    }

private:
    std::vector<std::unique_ptr<T>> fOgeler;
};
