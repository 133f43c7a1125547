#include "records/kayitlar/TicariFirmalar.h"

#include "common/Cevirmeler_Sayi.h"
#include "database/FirebirdVDB.h"

using namespace Qt::StringLiterals;

namespace {
// The home country of the country list.
constexpr qint32 kEvUlkeKodu = 52;
} // namespace

void TTicaretYapilanFirmalar::Hazirla(const QString &FirmaKlasoru)
{
    Clear();
    QString klasor = FirmaKlasoru;
    if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    for (const QString &dosya : {u"Saticilar.Vvd"_s, u"Alicilar.Vvd"_s}) {
        TFirebirdVDB f;
        f.Ac2(0, klasor + dosya);
        for (f.First(); !f.Eof(); f.Next()) {
            TTicaretYapilanFirmaBilgisi *o = Add();
            o->FirmaAdi = DegerdenMetin(f.VeriAl({}, 1));
            // Reading never writes: the missing country is filled in memory only.
            const qint32 ulke = VariantTamsayiyaCevir(f.VeriAl({}, 10));
            o->UlkeKodu = ulke == 0 ? kEvUlkeKodu : ulke;
            o->TCKimlikNo = DegerdenMetin(f.VeriAl({}, 2));
            o->VergiDairesi = DegerdenMetin(f.VeriAl({}, 3));
            o->MalHizmet = DegerdenMetin(f.VeriAl({}, 13));
        }
        f.Kapat();
    }
}

TTicaretYapilanFirmaBilgisi *TTicaretYapilanFirmalar::Bul(const QString &TCKimlikNo) const
{
    for (const auto &o : *this)
        if (o->TCKimlikNo == TCKimlikNo)
            return o.get();
    return nullptr;
}
