/*
 * Answers the declaration list's questions with empty values: BeyanListesiHazirla clears the
 * caller's list, the texts come back empty, the count is 0 and the other results are
 * value-initialised.
 */
#include "declarations/ebeyan/BeyanListesi.h"

QString BeyanDurumuMetni(qint32)
{
    return {};
}
void BeyanListesiHazirla(TBeyanListesi &Liste, const TBeyanListesiKriterleri &, const TBeyanIlerlemesi &,
                         TDonenDonemListesi *)
{
    // Whatever the caller's list held is gone after the call, so entries to be kept must be copied
    // first.
    Liste.clear();
}
TGibGuncellemeSonucu GibBeyanlariniGuncelle(TGib *, const QDate &, const QDate &, const QString &,
                                            const TBeyanIlerlemesi &, const std::function<void(TGib *)> &)
{
    return {};
}
QString TAdetler::HazirlanacakMetni() const
{
    return {};
}
QString TAdetler::GonderilecekMetni() const
{
    return {};
}
QString TAdetler::OnayBekleyenMetni() const
{
    return {};
}
QString TAdetler::OnayliMetni() const
{
    return {};
}
QString TAdetler::HataliMetni() const
{
    return {};
}
QString TAdetler::ToplamMetni() const
{
    return {};
}
qint32 DurumAdedi(const TBeyanListesi &, qint32, bool)
{
    return 0;
}
TAdetler AdetleriHesapla(const TBeyanListesi &)
{
    return {};
}
