#include "records/kayitlar/Urunler.h"

#include "common/Cevirmeler_Sayi.h"
#include "records/kodlar/TicariKodlar.h"
#include "database/FirebirdVDB.h"

using namespace Qt::StringLiterals;

void TUrunListesi::Hazirla(const QString &FirmaKlasoru)
{
    Clear();
    TKodluListe birimler;
    BirimleriDoldur(birimler);
    QString klasor = FirmaKlasoru;
    if (!klasor.endsWith(u'/') && !klasor.endsWith(u'\\'))
        klasor += u'/';
    TFirebirdVDB f;
    f.Ac2(0, klasor + u"MuhUrun.Vvd"_s);
    for (f.First(); !f.Eof(); f.Next()) {
        TUrunBilgisi *u = Add();
        u->UrunKodu = DegerdenMetin(f.VeriAl({}, 1));
        u->UrunAdi = DegerdenMetin(f.VeriAl({}, 2));
        ListeKoduMetni(birimler, VariantTamsayiyaCevir(f.VeriAl({}, 3)), u->MalBrimi);
    }
    f.Kapat();
}

TUrunBilgisi *TUrunListesi::Bul(const QString &UrunKodu) const
{
    for (const auto &u : *this)
        if (u->UrunKodu == UrunKodu)
            return u.get();
    return nullptr;
}
