/*
 * Reads a firm's payroll through the bound service functions: Oku fetches the selected periods
 * into the object, Donem searches that list, and Toplamlar asks the service anew without needing
 * Oku.
 */
#include "beyanlar/muhsgk/Bordro.h"

#include <stdexcept>

namespace {

const TBordroServisleri &servisler()
{
    const TBordroServisleri &s = BordroServisleri();
    if (!s.BordroDonemleri || !s.BordroToplamlari)
        throw std::logic_error("Bordro okunamıyor: bordro servisi bağlı değil.");
    return s;
}

} // namespace

void TPersonelBordro::Oku()
{
    fDonemler = servisler().BordroDonemleri(fSecim);
}

const TBordroDonemi *TPersonelBordro::Donem(const QDate &tarih) const
{
    // Periods are dated on the first, so 17 March finds 1 March.
    const QDate ilk(tarih.year(), tarih.month(), 1);
    for (const TBordroDonemi &d : fDonemler)
        if (d.Tarih == ilk)
            return &d;
    return nullptr;
}

TBordroToplamlari TPersonelBordro::Toplamlar(int ucretTuru, const QDate &bas, const QDate &bit) const
{
    return servisler().BordroToplamlari(fSecim, ucretTuru, bas, bit);
}
