/*
 * Defines the columns of the chart list, read straight from the account records, and passes them
 * to the shared chart model. Their order must follow TSutun, whose numbers the screen uses to
 * address columns. The total is worked out for each row as net plus VAT less withholding, so 1000,
 * 200 and 100 show 1100.
 */
#include "opbook/IslHesapPlaniModeli.h"

#include "common/Cevirmeler_Sayi.h"
#include "opbook/IsletmeHesaplari.h"

namespace {

std::vector<TListeSutunu<TIsletmeHesapKodu>> sutunlar()
{
    using H = TIsletmeHesapKodu;
    using C = TListeSutunu<H>;
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &H::fHesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &H::fHesapAdi),
        C::Uyesi(QStringLiteral("Hesap Grubu"), TSutunTuru::Metin,
                 [](const H &h) { return IslHesapGrubuAdi(int(h.fHesapGrubu)); }),
        C::Uyesi(QStringLiteral("KDV Oranı"), TSutunTuru::Sayi, &H::fKDVOrani,
                 [](const H &h) {
                     // A zero rate becomes an empty text, so accounts without VAT show a blank
                     // cell.
                     return h.fKDVOrani == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.##"), h.fKDVOrani);
                 }),
        C::Uyesi(QStringLiteral("Net Tutar"), TSutunTuru::Para, &H::fTutar),
        C::Uyesi(QStringLiteral("KDV"), TSutunTuru::Para, &H::fKDV),
        C::Uyesi(QStringLiteral("Stopaj"), TSutunTuru::Para, &H::fStopaj),
        C::Uyesi(QStringLiteral("Toplam"), TSutunTuru::Para, [](const H &h) { return h.fTutar + h.fKDV - h.fStopaj; }),
    };
}

} // namespace

TIslHesapPlaniModeli::TIslHesapPlaniModeli(QObject *sahip) : THesapPlaniModeli<TIsletmeHesapKodu>(sutunlar(), sahip)
{
}
