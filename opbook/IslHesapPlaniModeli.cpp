#include "opbook/IslHesapPlaniModeli.h"

#include "common/Cevirmeler_Sayi.h"
#include "opbook/IsletmeHesapDialog.h"

namespace {

std::vector<TListeSutunu<TIsletmeHesapKodu>> sutunlar()
{
    using H = TIsletmeHesapKodu;
    const auto para = [](Currency (*deger)(const H &)) {
        return [deger](const H &h) { return QVariant::fromValue(deger(h)); };
    };
    return {
        {QStringLiteral("Hesap Kodu"), TSutunTuru::Metin, [](const H &h) { return QVariant(h.fHesapKodu); }, {}},
        {QStringLiteral("Hesap Adı"), TSutunTuru::Metin, [](const H &h) { return QVariant(h.fHesapAdi); }, {}},
        {QStringLiteral("Hesap Grubu"),
         TSutunTuru::Metin,
         [](const H &h) { return QVariant(IslHesapGrubuAdi(int(h.fHesapGrubu))); },
         {}},
        {QStringLiteral("KDV Oranı"), TSutunTuru::Sayi, [](const H &h) { return QVariant(h.fKDVOrani); },
         [](const H &h) {
             return h.fKDVOrani == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.##"), h.fKDVOrani);
         }},
        {QStringLiteral("Net Tutar"), TSutunTuru::Para, para([](const H &h) { return h.fTutar; }), {}},
        {QStringLiteral("KDV"), TSutunTuru::Para, para([](const H &h) { return h.fKDV; }), {}},
        {QStringLiteral("Stopaj"), TSutunTuru::Para, para([](const H &h) { return h.fStopaj; }), {}},
        {QStringLiteral("Toplam"),
         TSutunTuru::Para,
         para([](const H &h) { return h.fTutar + h.fKDV - h.fStopaj; }),
         {}},
    };
}

} // namespace

TIslHesapPlaniModeli::TIslHesapPlaniModeli(QObject *sahip) : TDegerListesiModeli<TIsletmeHesapKodu>(sutunlar(), sahip)
{
}

void TIslHesapPlaniModeli::HesaplariAta(const TIsletmeHesapPlani &Plan, int Yil)
{
    std::vector<TIsletmeHesapKodu> hesaplar;
    hesaplar.reserve(size_t(Plan.Count()));
    for (int i = 0; i < Plan.Count(); ++i)
        hesaplar.push_back(*Plan.GetItem(i));
    SatirlariAta(std::move(hesaplar), Yil);
}
