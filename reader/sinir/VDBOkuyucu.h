#pragma once

// The boundary of the table-file reader library: six C functions. Paths are UTF-8. A record's values come as
// an array of field count + 1 tagged values (element 0 empty, element i the field numbered i); the array and the
// texts in it belong to the library and are valid only during the callback. A read export answers null when the
// walk went through, else a Turkish message (valid until the next call on this thread); no exception crosses.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum VdbDegerTuru {
    vdbNull = 0,
    vdbInt32 = 1,
    vdbInt64 = 2,
    vdbDouble = 3,
    vdbCurrency = 4, // Tam: the amount x 10 000
    vdbBoolean = 5,  // Tam: 0 / 1
    vdbDateTime = 6, // Ondalik: days since 30.12.1899 and the fraction of the day
    vdbText = 7,     // Veri, Uzunluk: UTF-8 (converted from Windows-1254)
    vdbBytes = 8     // Veri, Uzunluk: the raw bytes
};

typedef struct VdbDeger
{
    int32_t Tur;
    int32_t Uzunluk;
    int64_t Tam;
    double Ondalik;
    const char *Veri;
} VdbDeger;

typedef void (*VdbOkuCagrisi)(int32_t kayitNo, const VdbDeger *degerler, int32_t alanSayisi, uint8_t *dur,
                              void *kullaniciVerisi);
typedef void (*VdbOkuFirmaIDliCagrisi)(int32_t kayitNo, const VdbDeger *degerler, int32_t alanSayisi, uint8_t *dur,
                                       void *kullaniciVerisi, int32_t ek1, int32_t ek2);
typedef void (*VdbOkuAltDegerliCagrisi)(int32_t kayitNo, const VdbDeger *degerler, const VdbDeger *sonrakiler,
                                        int32_t alanSayisi, uint8_t *dur, void *kullaniciVerisi);
typedef void (*VdbOkuAltDegerliFirmaIDliCagrisi)(int32_t kayitNo, const VdbDeger *degerler,
                                                 const VdbDeger *sonrakiler, int32_t alanSayisi, uint8_t *dur,
                                                 void *kullaniciVerisi, int32_t ek1, int32_t ek2);

typedef const char *(*VDBOkuFn)(const char *yol, VdbOkuCagrisi cagri, void *kullaniciVerisi);
typedef int32_t (*VDBKayitSayisiFn)(const char *yol);
typedef int32_t (*VDBTabloDosyasiMiFn)(const char *yol);

#if defined(__GNUC__)
#define VDB_DISA __attribute__((visibility("default")))
#else
#define VDB_DISA
#endif

VDB_DISA const char *VDBOku(const char *yol, VdbOkuCagrisi cagri, void *kullaniciVerisi);
VDB_DISA const char *VDBOkuFirmaIDli(const char *yol, VdbOkuFirmaIDliCagrisi cagri, void *kullaniciVerisi,
                                     int32_t ek1, int32_t ek2);
VDB_DISA const char *VDBOkuAltDegerli(const char *yol, VdbOkuAltDegerliCagrisi cagri, void *kullaniciVerisi);
VDB_DISA const char *VDBOkuAltDegerliFirmaIDli(const char *yol, VdbOkuAltDegerliFirmaIDliCagrisi cagri,
                                               void *kullaniciVerisi, int32_t ek1, int32_t ek2);
VDB_DISA int32_t VDBKayitSayisi(const char *yol);
// Whether the file the read exports would open under the path carries the signature of a table or an older
// record file: 1 it does, 0 it does not (empty, cut short, another kind of file: the read exports walk it as an
// empty table without a word), -1 no such file. Nothing is opened for writing nor converted.
VDB_DISA int32_t VDBTabloDosyasiMi(const char *yol);

#ifdef __cplusplus
}
#endif
