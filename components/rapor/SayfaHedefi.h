#pragma once

// Where a report's pages go as they are finished: collected into a prepared report (what the preview shows and
// pages through), or handed straight on (a long book written to its file), so that the maker holds one page.

#include "components/rapor/RaporModeli.h"

#include <QString>

#include <utility>

namespace Rapor {

class TSayfaHedefi
{
public:
    virtual ~TSayfaHedefi() = default;
    // Before the first page: the report's title.
    virtual void Baslat(const QString &Baslik) = 0;
    // False once no more pages are taken (a file that cannot be written): the maker stops there, the target tells
    // why.
    virtual bool SayfaEkle(THazirSayfa &&Sayfa) = 0;
};

// The pages kept in the report, which starts empty under the title.
class TRaporaTopla final : public TSayfaHedefi
{
public:
    explicit TRaporaTopla(THazirRapor &Rapor) : fRapor(Rapor) {}
    void Baslat(const QString &Baslik) override
    {
        fRapor.Temizle();
        fRapor.Baslik = Baslik;
    }
    bool SayfaEkle(THazirSayfa &&Sayfa) override
    {
        fRapor.Sayfalar.push_back(std::move(Sayfa));
        return true;
    }

private:
    THazirRapor &fRapor;
};

} // namespace Rapor
