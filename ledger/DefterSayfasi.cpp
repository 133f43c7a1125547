#include "ledger/DefterSayfasi.h"

#include <algorithm>

using namespace Rapor;

THazirNesne DefterMetni(double Sol, double Ust, double Genislik, const QString &Metin, TYatayHizalama Hiza, bool Kalin,
                        double Boyut)
{
    THazirNesne n;
    n.Tur = TNesneTuru::Metin;
    n.Alan = QRectF(Sol, Ust, Genislik, kDefterSatirYuksekligi);
    n.Metin = Metin;
    n.Yatay = Hiza;
    n.KelimeKaydir = false;
    n.YaziTipi.Boyut = Boyut;
    n.YaziTipi.Kalin = Kalin;
    return n;
}

int DefterGovdeSatirSayisi(int SayfaSatirSayisi)
{
    const int sigan = int((kDefterGovdeSonu - kDefterGovdeBasi) / kDefterSatirYuksekligi);
    return std::max(1, (SayfaSatirSayisi > 0 ? std::min(SayfaSatirSayisi + 2, sigan) : sigan) - 2);
}

void DefterSayfaBasligi(THazirSayfa &Sayfa, const QString &Baslik, const QString &FirmaUnvani,
                        const QString &DonemSatiri, int SayfaNo)
{
    Sayfa.Nesneler.push_back(DefterMetni(10, 10, 190, Baslik, TYatayHizalama::Orta, true, 12));
    Sayfa.Nesneler.push_back(DefterMetni(10, 17, 140, FirmaUnvani, TYatayHizalama::Sol, false));
    Sayfa.Nesneler.push_back(DefterMetni(10, 21, 140, DonemSatiri, TYatayHizalama::Sol, false));
    Sayfa.Nesneler.push_back(
        DefterMetni(150, 17, 50, QStringLiteral("Sayfa No: %1").arg(SayfaNo), TYatayHizalama::Sag, false));
}
