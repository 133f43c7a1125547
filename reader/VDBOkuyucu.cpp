#include "reader/sinir/VDBOkuyucu.h"

#include "reader/VdbDosya.h"

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

using namespace vdb;

thread_local std::string tSonMesaj;

bool Var(const std::string &ad)
{
    struct stat st;
    return ::stat(ad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The values of one record in the boundary's form; the texts live in Metinler until the next fill.
struct TDegerDizisi
{
    std::vector<VdbDeger> Degerler;
    std::vector<std::string> Metinler;

    explicit TDegerDizisi(int alanSayisi) : Degerler(size_t(alanSayisi) + 1), Metinler(size_t(alanSayisi) + 1) {}

    void Bosalt()
    {
        for (VdbDeger &d : Degerler)
            d = VdbDeger{};
    }

    void Doldur(TDosya2 &d)
    {
        for (size_t i = 1; i < Degerler.size(); ++i) {
            TDeger v;
            d.VeriAl(int(i), v);
            VdbDeger &c = Degerler[i];
            c = VdbDeger{};
            switch (v.Tur) {
            case TDegerTuru::Bos: c.Tur = vdbNull; break;
            case TDegerTuru::Tam32: c.Tur = vdbInt32; c.Tam = v.Tam; break;
            case TDegerTuru::Tam64: c.Tur = vdbInt64; c.Tam = v.Tam; break;
            case TDegerTuru::Para: c.Tur = vdbCurrency; c.Tam = v.Tam; break;
            case TDegerTuru::Mantiksal: c.Tur = vdbBoolean; c.Tam = v.Tam; break;
            case TDegerTuru::Ondalik: c.Tur = vdbDouble; c.Ondalik = v.Ondalik; break;
            case TDegerTuru::TarihSaat: c.Tur = vdbDateTime; c.Ondalik = v.Ondalik; break;
            case TDegerTuru::Metin:
                c.Tur = vdbText;
                Metinler[i] = Win1254denUtf8(v.Veri);
                c.Veri = Metinler[i].c_str();
                c.Uzunluk = int32_t(Metinler[i].size());
                break;
            case TDegerTuru::Baytlar:
                c.Tur = vdbBytes;
                Metinler[i] = std::move(v.Veri);
                c.Veri = Metinler[i].data();
                c.Uzunluk = int32_t(Metinler[i].size());
                break;
            }
        }
    }
};

// The read walk of the four read exports; cagir(n, values, next values or null, field count, stop flag).
template <typename F> const char *Yuru(const char *yolC, bool cagriVar, bool sonrakili, F cagir)
{
    try {
        tSonMesaj.clear();
        if (!yolC)
            return nullptr;
        std::string yol = yolC;
        if (!Var(yol))
            yol = UzantiDegistir(yol, ".vdb");
        if (!Var(yol) || !cagriVar)
            return nullptr;
        TDosya2 d;
        d.SaltOkunur = true;
        d.Ac2(1, yol, 66);
        if (!d.AcmaHatasi.empty())
            throw THata(d.AcmaHatasi);
        const int alanSayisi = d.AlanSayisi();
        TDegerDizisi degerler(alanSayisi), sonrakiler(sonrakili ? alanSayisi : 0);
        const int sayi = d.KayitSayisi();
        for (int n = 1; n <= sayi; ++n) {
            d.KayitNoKoy(n);
            d.Oku();
            uint8_t dur = 0;
            degerler.Doldur(d);
            if (sonrakili) {
                if (d.KayitNo() + 1 > sayi) {
                    sonrakiler.Bosalt();
                } else {
                    d.KayitNoKoy(n + 1);
                    sonrakiler.Doldur(d);
                }
            }
            cagir(n, degerler.Degerler.data(), sonrakili ? sonrakiler.Degerler.data() : nullptr, alanSayisi, &dur);
            if (dur)
                break;
        }
        return nullptr;
    } catch (const std::exception &e) {
        tSonMesaj = e.what();
    } catch (...) {
        tSonMesaj = "Tablo okunamadı.";
    }
    return tSonMesaj.c_str();
}

} // namespace

extern "C" {

const char *VDBOku(const char *yol, VdbOkuCagrisi cagri, void *kullanici)
{
    return Yuru(yol, cagri != nullptr, false, [&](int n, const VdbDeger *v, const VdbDeger *, int a, uint8_t *dur) {
        cagri(n, v, a, dur, kullanici);
    });
}

const char *VDBOkuFirmaIDli(const char *yol, VdbOkuFirmaIDliCagrisi cagri, void *kullanici, int32_t ek1,
                            int32_t ek2)
{
    return Yuru(yol, cagri != nullptr, false, [&](int n, const VdbDeger *v, const VdbDeger *, int a, uint8_t *dur) {
        cagri(n, v, a, dur, kullanici, ek1, ek2);
    });
}

const char *VDBOkuAltDegerli(const char *yol, VdbOkuAltDegerliCagrisi cagri, void *kullanici)
{
    return Yuru(yol, cagri != nullptr, true, [&](int n, const VdbDeger *v, const VdbDeger *s, int a, uint8_t *dur) {
        cagri(n, v, s, a, dur, kullanici);
    });
}

const char *VDBOkuAltDegerliFirmaIDli(const char *yol, VdbOkuAltDegerliFirmaIDliCagrisi cagri, void *kullanici,
                                      int32_t ek1, int32_t ek2)
{
    return Yuru(yol, cagri != nullptr, true, [&](int n, const VdbDeger *v, const VdbDeger *s, int a, uint8_t *dur) {
        cagri(n, v, s, a, dur, kullanici, ek1, ek2);
    });
}

int32_t VDBKayitSayisi(const char *yol)
{
    try {
        if (!yol)
            return 0;
        TDosya2 d;
        d.SaltOkunur = true;
        d.Ac2(1, yol, 66);
        return d.KayitSayisi();
    } catch (...) {
        return 0;
    }
}

int32_t VDBTabloDosyasiMi(const char *yol)
{
    try {
        if (!yol)
            return -1;
        switch (TabloImzasi(yol)) {
        case TImza::Var: return 1;
        case TImza::Yok: return 0;
        case TImza::DosyaYok: return -1;
        }
    } catch (...) {
    }
    return -1;
}

} // extern "C"
