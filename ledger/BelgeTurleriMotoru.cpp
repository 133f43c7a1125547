#include "ledger/BelgeTurleriMotoru.h"

#include <array>

namespace {

// The standard kinds by their number; a row's BELGE_TURU is one of them.
const std::array<const char16_t *, kStandartBelgeTuruSayisi> kStandartlar = {
    u"Fatura",
    u"Çek",
    u"Senet",
    u"Makbuz",
    u"Gider Pusulası",
    u"Serbest Meslek Makbuzu",
    u"Müstahsil Makbuzu",
    u"Y.Kasa Fişi",
    u"Z.Raporu",
    u"Navlun",
    u"Verilen Sipariş",
    u"Alınan Sipariş",
    u"Sigorta Poliçesi",
    u"Bilet",
    u"Dekont",
    u"Ücret Bordrosu",
    u"Kira Kontratı",
    u"Tahakkuk",
    u"Gümrük Beyannamesi",
    u"Perakende Satış Fişi",
    u"Diğer",
    u"E-Fatura",
    u"E-Arşiv Fatura",
    u"E-Bilet",
    u"İrsaliyeli Fatura",
    u"Özel Fatura",
    u"Dip Koçanlı Yolcu Taşıma Bileti",
    u"Kıymetli Maden Satım Belgesi",
    u"Döviz ve Maden Satım Belgesi",
    u"Döviz ve Kıymetli Maden Satım Belgesi",
    u"Noter Makbuzu",
    u"Döner Sermaye Alındı Belgesi",
    u"Dip Koçanlı Olmayan Yolcu Taşıma Biletleri",
    u"Tahsilat Alındı Belgesi"};

} // namespace

QString StandartBelgeTuruAdi(int Kod)
{
    return Kod >= 1 && Kod <= kStandartBelgeTuruSayisi ? QString::fromUtf16(kStandartlar[size_t(Kod - 1)]) : QString();
}
