#include "ledger/HesapPlaniModeli.h"

namespace {

std::vector<TListeSutunu<TMuhasebeHesapKodu>> sutunlar()
{
    using H = TMuhasebeHesapKodu;
    using C = TListeSutunu<H>;
    return {
        C::Uyesi(QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, &H::fHesapKodu),
        C::Uyesi(QStringLiteral("Hesap Adı"), TSutunTuru::Metin, &H::fHesapAdi),
        C::Uyesi(QStringLiteral("Türü"), TSutunTuru::Metin, &MuhasebeHesapTuruAdi),
        C::Uyesi(QStringLiteral("Borç"), TSutunTuru::Para, &H::fBorc),
        C::Uyesi(QStringLiteral("Alacak"), TSutunTuru::Para, &H::fAlacak),
        C::Uyesi(QStringLiteral("Borç Bakiye"), TSutunTuru::Para, &H::BorcBakiye),
        C::Uyesi(QStringLiteral("Alacak Bakiye"), TSutunTuru::Para, &H::AlacakBakiye),
    };
}

} // namespace

QString MuhasebeHesapTuruAdi(const TMuhasebeHesapKodu &Hesap)
{
    if (Hesap.Muavin())
        return QStringLiteral("Muavin");
    if (Hesap.fHesapTuru & HesapTuru(hptKebir))
        return QStringLiteral("Ana Hesap");
    return QStringLiteral("Grup");
}

TMuhasebeHesapPlaniModeli::TMuhasebeHesapPlaniModeli(QObject *sahip)
    : THesapPlaniModeli<TMuhasebeHesapKodu>(sutunlar(), sahip)
{
}
