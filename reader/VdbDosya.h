#pragma once

// The record object over a table: record numbers from 1, values by field number, an older record file converted
// on opening. No binding to form controls here (NesneKontrolu stays off).

#include "reader/VdbTablo.h"

#include <string>

namespace vdb {

class TDosya2Idi : public TVdbDataSet
{
public:
    TDosya2Idi();
    ~TDosya2Idi();

    bool NesneKontrolu = false;
    int TerminalNo = 1;
    int DosyaModu = 0;
    bool TurkceSirala = false;
    int Hata = 0;
    // Reading only: nothing of the source changes; an older file without its table file is converted in a
    // private temporary folder that goes when the object does.
    bool SaltOkunur = false;
    int AgBeklemeSuresiMs = 30000;
    // The failure that left the table closed (empty when it opened or when the file is no table at all).
    std::string AcmaHatasi;

    void Ac2(int terminal, const std::string &ad, int mod);
    void Ac(int terminal);
    void Kapat() { TVdbDataSet::Kapat(); }
    bool Aktif() const { return Acik(); }
    int KayitSayisi() const { return Acik() ? TVdbDataSet::KayitSayisi() : 0; }
    void Oku();
    // false (the variable untouched) for a number above the field count; Null for 0 or below
    bool VeriAl(int no, TDeger &deger);
    void VeriKoy(int no, const TDeger &deger);
    int Ekle();
    int Kaydet();
    void Yarat(int arguman);
    int SiraliAlanlar() const;
    void SiraliAlanlarKoy(int n);

private:
    std::string fGeciciKlasor;
};

// Whether the file the read exports would open under the path carries its signature, without opening or
// converting it. One that does not (empty, cut short, another kind of file) stays closed on opening and reads as an
// empty table without a message; a caller that must not take it for one asks this first.
enum class TImza { Var, Yok, DosyaYok };
TImza TabloImzasi(const std::string &yol);

class TDosya2 : public TDosya2Idi
{
};

} // namespace vdb
