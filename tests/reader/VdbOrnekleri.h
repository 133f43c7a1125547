#pragma once

// Table files the reader's tests and the fuzzer's seeds are made of: one built by hand byte by byte, the others
// through the library's own writer.

#include "reader/VdbEski.h"
#include "reader/VdbTablo.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace vdb_ornek {

using namespace vdb;

// One int32 field "A" named plainly, no index: field list from 120, index count at 140, heap 142-149, records
// from 150 of length 8; the given values as records.
inline std::string ElYapimiTablo(const std::vector<int32_t> &degerler)
{
    std::string s(reinterpret_cast<const char *>(Imza), ImzaBoyu);
    s.append(61, '\0');           // 26: the text field, left empty
    I32Yaz(s, 5);                 // 87
    I32Yaz(s, 0);                 // 91
    I32Yaz(s, 0);                 // 95 open counter
    I32Yaz(s, 0);                 // 99
    I32Yaz(s, 0);                 // 103
    U8Yaz(s, lgTurkish);          // 107
    U16Yaz(s, 0);                 // 108
    U8Yaz(s, 0);                  // 110 no heap
    for (int i = 0; i < 3; ++i) { // 111, 114, 117: three empty header texts
        U16Yaz(s, 1);
        U8Yaz(s, 0);
    }
    U16Yaz(s, 1); // 120 field count
    U16Yaz(s, 4); // 122 data length
    U16Yaz(s, 2); // 124 name "A"
    s += "A";
    U8Yaz(s, 0);
    U8Yaz(s, 3);  // 128 integer
    I32Yaz(s, 0); // 129 size
    U8Yaz(s, 0);
    U8Yaz(s, 0);
    U8Yaz(s, 0);
    I32Yaz(s, 0); // 136 precision
    U16Yaz(s, 0); // 140 index count
    I64Yaz(s, 0); // 142 heap slot
    for (int32_t v : degerler) {
        I32Yaz(s, 0);
        I32Yaz(s, v);
    }
    return s;
}

inline void DosyaYaz(const std::string &yol, const std::string &baytlar)
{
    std::ofstream f(yol, std::ios::binary | std::ios::trunc);
    f.write(baytlar.data(), std::streamsize(baytlar.size()));
}

inline std::string DosyaOku(const std::string &yol)
{
    std::ifstream f(yol, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline TVdbAlanTanimi Alan(const std::string &ad, int tur, int32_t boyut = 0)
{
    TVdbAlanTanimi a;
    a.Ad = ad;
    a.Tur = tur;
    a.Boyut = boyut;
    return a;
}

// A table of a text code, an amount, a date, an auto-increment number and a memo, with the given rows (code,
// amount in ten-thousandths).
inline void KarisikTablo(const std::string &yol, const std::vector<std::pair<std::string, int64_t>> &satirlar)
{
    TVdbDataSet t;
    t.TabloAdiKoy(yol);
    t.AlanTanimlari = {Alan("KOD", ftString, 10), Alan("TUTAR", ftCurrency), Alan("TARIH", ftDate),
                       Alan("NO", ftAutoInc), Alan("ACIKLAMA", ftMemo, 0)};
    t.TabloOlustur();
    int gun = 0;
    for (const auto &[kod, tutar] : satirlar) {
        t.Ekle();
        t.Alan(1).DegerKoy(TDeger::Metin(kod));
        t.Alan(2).DegerKoy(TDeger::Para(tutar));
        t.Alan(3).DegerKoy(TDeger::TarihSaat(GunSayisi(2019, 3, 1 + gun++ % 28)));
        t.Alan(5).DegerKoy(TDeger::Metin("not " + kod));
        t.Kaydet();
    }
}

// An older record file: fields (name, type, declared length) and rows of values by field.
inline void EskiDosya(const std::string &yol, const std::vector<std::tuple<std::string, int, int>> &alanlar,
                      const std::vector<std::vector<TDeger>> &satirlar, int siraliAlan = 0)
{
    TDosya2Eski e;
    e.DosyaAdi = yol;
    e.YeniDosya();
    for (const auto &[ad, tur, uzunluk] : alanlar)
        e.AlanEkle(ad, tur, uzunluk);
    e.SiraliAlanlarKoy(siraliAlan);
    e.Yarat(1);
    for (const std::vector<TDeger> &satir : satirlar) {
        e.Ekle();
        for (size_t i = 0; i < satir.size(); ++i)
            e.VeriKoy({}, int(i + 1), satir[i]);
        e.Kaydet();
    }
    e.Kapat();
}

} // namespace vdb_ornek
