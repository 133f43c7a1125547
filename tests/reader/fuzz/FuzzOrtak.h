#pragma once

// What both fuzz targets share: a private scratch folder and a callback that touches every value it is given.

#include "reader/sinir/VDBOkuyucu.h"

#include <cstdio>
#include <string>

#include <unistd.h>

namespace vdb_fuzz {

inline const std::string &Klasor()
{
    static const std::string k = [] {
        char kalip[] = "/tmp/vdbfuzz-XXXXXX";
        const char *p = ::mkdtemp(kalip);
        return std::string(p ? p : "/tmp");
    }();
    return k;
}

inline void Yaz(const std::string &yol, const uint8_t *veri, size_t boy)
{
    if (FILE *f = std::fopen(yol.c_str(), "wb")) {
        if (boy)
            std::fwrite(veri, 1, boy, f);
        std::fclose(f);
    }
}

inline uint64_t toplam = 0; // keeps the reads from being optimised away

inline void Dokun(const VdbDeger *v, int32_t n)
{
    for (int i = 0; i <= n; ++i) {
        toplam += uint64_t(v[i].Tur) + uint64_t(v[i].Tam);
        for (int32_t k = 0; k < v[i].Uzunluk; ++k)
            toplam += uint8_t(v[i].Veri[k]);
    }
}

inline void Cagri(int32_t, const VdbDeger *v, int32_t n, uint8_t *, void *) { Dokun(v, n); }
inline void SonrakiCagri(int32_t, const VdbDeger *v, const VdbDeger *s, int32_t n, uint8_t *, void *)
{
    Dokun(v, n);
    Dokun(s, n);
}

} // namespace vdb_fuzz
