#include "ledger/HesapPlaniModeli.h"

namespace {

std::vector<TListeSutunu<TMuhasebeHesapKodu>> sutunlar()
{
    using H = TMuhasebeHesapKodu;
    const auto para = [](Currency (*deger)(const H &)) {
        return [deger](const H &h) { return QVariant::fromValue(deger(h)); };
    };
    return {
        {QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, [](const H &h) { return QVariant(h.fHesapKodu); }, {}},
        {QStringLiteral("Hesap Adı"), TSutunTuru::Metin, [](const H &h) { return QVariant(h.fHesapAdi); }, {}},
        {QStringLiteral("Türü"), TSutunTuru::Metin, [](const H &h) { return QVariant(MuhasebeHesapTuruAdi(h)); }, {}},
        {QStringLiteral("Borç"), TSutunTuru::Para, para([](const H &h) { return h.fBorc; }), {}},
        {QStringLiteral("Alacak"), TSutunTuru::Para, para([](const H &h) { return h.fAlacak; }), {}},
        {QStringLiteral("Borç Bakiye"), TSutunTuru::Para, para([](const H &h) { return h.BorcBakiye(); }), {}},
        {QStringLiteral("Alacak Bakiye"), TSutunTuru::Para, para([](const H &h) { return h.AlacakBakiye(); }), {}},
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
    : TDegerListesiModeli<TMuhasebeHesapKodu>(sutunlar(), sahip)
{
}

void TMuhasebeHesapPlaniModeli::HesaplariAta(const TMuhasebeHesapPlani &Plan, int Yil)
{
    std::vector<TMuhasebeHesapKodu> hesaplar;
    hesaplar.reserve(size_t(Plan.Count()));
    for (int i = 0; i < Plan.Count(); ++i)
        hesaplar.push_back(*Plan.GetItem(i));
    SatirlariAta(std::move(hesaplar), Yil);
}
