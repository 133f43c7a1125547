/*
 * Keeps firm and branch records in lists that own them: Add makes an empty record, stores it and
 * hands back a plain pointer for the caller to fill.
 */
#include "declarations/ebeyan/Araclar_FirmaListesi.h"

namespace firmalistesi {

TMukellefiyetDonemi MukellefiyetDonemiHesapla(int, int, const QDateTime &)
{
    return {};
}
bool TBazListeKaydi::MukellefiyetDonemiUygun(const TMukellefiyetDonemi &, const QDateTime &, bool) const
{
    return true;
}
TSubeListesiKaydi *TSubeListesi::Add()
{
    // The list keeps ownership through its unique_ptr, so callers must not delete the pointer; it
    // stays valid when fItems grows, since only the unique_ptr moves and not the record.
    fItems.push_back(std::make_unique<TSubeListesiKaydi>());
    return fItems.back().get();
}
TFirmaListesiAlanSecenekleri::TFirmaListesiAlanSecenekleri()
    : MaliTemelBilgiler(true), SGKTemelBilgiler(true), Moduller(true)
{
}
void TFirmaListesiAlanSecenekleri::TumAlanlariEkle()
{
}
TFirmaListesiSecenekleri::TFirmaListesiSecenekleri()
{
    Temizle();
}
void TFirmaListesiSecenekleri::Temizle()
{
}
void TFirmaListesiSecenekleri::BeyanKontrolAyiAta(qint16 Ay)
{
    fBeyanKontrolAyi = Ay;
}
TFirmaListesi::TFirmaListesi() = default;
TFirmaListesi::~TFirmaListesi() = default;
TFirmaListesiKaydi *TFirmaListesi::Add()
{
    fItems.push_back(std::make_unique<TFirmaListesiKaydi>());
    return fItems.back().get();
}
TFirmaListesiKaydi *TFirmaListesi::Bul(const QString &) const
{
    return nullptr;
}
void TFirmaListesi::Hazirla()
{
}
void TFirmaListesi::gecisYap(qint32, bool)
{
}

} // namespace firmalistesi
