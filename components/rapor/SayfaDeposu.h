#pragma once

// Where the preview reads a prepared report's pages from: the report held in memory, or the pages of a long book
// kept in a file of the program's private temporary folder and read back one at a time as they are shown, so that
// a book of a million lines is previewed without holding its pages.

#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaHedefi.h"

#include <QString>

#include <memory>
#include <vector>

namespace Rapor {

class TSayfaKaynagi
{
public:
    virtual ~TSayfaKaynagi() = default;
    virtual int SayfaSayisi() const = 0;
    // The page Sira (0-based); nullptr outside the pages or when it cannot be read back.
    virtual std::shared_ptr<const THazirSayfa> Sayfa(int Sira) const = 0;
};

// The pages of a prepared report, which must outlive this.
class TRaporSayfalari final : public TSayfaKaynagi
{
public:
    explicit TRaporSayfalari(const THazirRapor &Rapor) : fRapor(Rapor) {}
    int SayfaSayisi() const override { return int(fRapor.Sayfalar.size()); }
    std::shared_ptr<const THazirSayfa> Sayfa(int Sira) const override;

private:
    const THazirRapor &fRapor;
};

// Pages written to the file as the maker finishes them; a picture shown on many pages is kept once, in memory.
class TSayfaDeposu final : public TSayfaHedefi, public TSayfaKaynagi
{
public:
    TSayfaDeposu();
    ~TSayfaDeposu() override;
    TSayfaDeposu(const TSayfaDeposu &) = delete;
    TSayfaDeposu &operator=(const TSayfaDeposu &) = delete;

    void Baslat(const QString &Baslik) override;
    // False, with Hata() telling why, once the file cannot be written (no temporary folder, a full disk).
    bool SayfaEkle(THazirSayfa &&Sayfa) override;
    int SayfaSayisi() const override;
    std::shared_ptr<const THazirSayfa> Sayfa(int Sira) const override;

    QString Baslik() const;
    QString Hata() const;

private:
    struct TIc;
    std::unique_ptr<TIc> d;
};

} // namespace Rapor
