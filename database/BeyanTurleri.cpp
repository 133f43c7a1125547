#include "database/BeyanTurleri.h"

#include "common/Cevirmeler_Harf.h"

#include <iterator>

namespace {

struct TDonemTipiSatiri
{
    const char *Deger;
    const char *Baslik;
};
const TDonemTipiSatiri kDonemTipleri[BeyannameDonemTipiSayisi] = {
    {"aylik", "Aylık"},        {"3aylik", "Üç Aylık"}, {"6aylik", "Altı Aylık"},     {"yillik", "Yıllık"},
    {"15gunluk", "15 Günlük"}, {"ozel", "Özel Dönem"}, {"serbest", "Serbest Dönem"},
};

const TBeyanTuruSatiri kBeyanTurleri[] = {
    {btKDV1, "KDV1", 0, bmKDV},          {btKDV2, "KDV2", -1, bmKDV2},        {btMUH, "MUH", 1, bmMuhtasar},
    {btGGECICI, "GGECICI", 2, bmGecici}, {btKGECICI, "KGECICI", 2, bmGecici}, {btFORMBA, "FORMBA", 5, bmFormBa},
    {btFORMBS, "FORMBS", 6, bmFormBs},   {btGELIR, "GELIR", 3, bmYGV},        {btKURUMLAR, "KURUMLAR", 4, bmYKV},
    {btGMSI, "GMSI", -1, bmGMSI},        {btOTV1, "OTV1", -1, bmOTV1},        {btOTV2B, "OTV2B", -1, bmOTV2B},
    {btOTV3A, "OTV3A", -1, bmOTV3A},     {btOTV3B, "OTV3B", -1, bmOTV3B},     {btOTV3C, "OTV3C", -1, bmOTV3C},
    {btOTV4, "OTV4", -1, bmOTV4},        {btOTV6, "OTV6", -1, bmOTV6},        {btMUHSGK, "MUHSGK", -1, bmMUHSGK},
    {btDAMGA, "DAMGA", -1, -1},
};
static_assert(std::size(kBeyanTurleri) == btDAMGA + 1);

} // namespace

QString DonemTipiDegerMetni(TBeyannameDonemTipiSecenegi tip)
{
    return QString::fromUtf8(kDonemTipleri[int(tip)].Deger);
}

QString DonemTipiBasligi(TBeyannameDonemTipiSecenegi tip)
{
    return QString::fromUtf8(kDonemTipleri[int(tip)].Baslik);
}

int DonemTipiKodu(const QString &metin)
{
    const QString k = TurkceKucukHarfeCevir(metin);
    for (int kod : {bdt3Aylik, bdt6Aylik, bdtYillik, bdtOzel, bdtSerbest, bdt15Gunluk})
        if (k == QLatin1String(kDonemTipleri[kod].Deger))
            return kod;
    return bdtAylik;
}

const TBeyanTuruSatiri *BeyanTuruSatiri(int tur)
{
    if (tur < 0 || tur > btDAMGA)
        return nullptr;
    return &kBeyanTurleri[tur];
}

bool BeyanTuruKoddan(const QString &kod, TBeyannameTuru &tur)
{
    for (const auto &s : kBeyanTurleri)
        if (kod == QLatin1String(s.Kod)) {
            tur = s.Tur;
            return true;
        }
    return false;
}

QList<TBeyannameTuru> YaziciTurununBeyanTurleri(int yaziciTuru)
{
    QList<TBeyannameTuru> r;
    if (yaziciTuru < 0)
        return r;
    for (const auto &s : kBeyanTurleri)
        if (s.YaziciTuru == yaziciTuru)
            r << s.Tur;
    return r;
}

bool MukellefiyetBitindenBeyanTuru(int bit, TBeyannameTuru &tur)
{
    if (bit < 0)
        return false;
    for (const auto &s : kBeyanTurleri)
        if (s.MukellefiyetBiti == bit) {
            tur = s.Tur;
            return true;
        }
    return false;
}

TBeyannameAnahtari BeyannameAnahtari(TBeyannameTuru tur, int donemTipi, int donem, TDonemBicimi bicim, int dilim)
{
    TBeyannameAnahtari a;
    a.BeyanTipi = int(tur);
    a.DonemTipi = donemTipi;
    if (donemTipi == bdt15Gunluk && (dilim == 1 || dilim == 2))
        a.Dilim = dilim;
    int ay = 0;
    switch (bicim) {
    case TDonemBicimi::Ay:
        ay = (donem >= 1 && donem <= 12) ? donem : 0;
        break;
    case TDonemBicimi::CeyrekSonAyi:
        ay = (donemTipi == bdt3Aylik && donem >= 3 && donem <= 12 && donem % 3 == 0) ? donem : 0;
        break;
    case TDonemBicimi::CeyrekNo:
        ay = (donemTipi == bdt3Aylik && donem >= 1 && donem <= 4) ? donem * 3 : 0;
        break;
    }
    if (ay > 0 && donemTipi == bdt3Aylik)
        ay = (ay - 1) / 3 * 3 + 1;
    a.BeyanDonemi = ay;
    return a;
}
