#pragma once

// The older record file (".vvd", "Dosya 2.0"): a fixed header, a fixed table of field descriptions and
// fixed-length records, with its network marker (".Net"); reading, writing and the conversion into a table file.

#include "reader/VdbAraclar.h"

#include <string>
#include <vector>

namespace vdb {

struct TVvdAlan
{
    std::string Ad;
    int Tur = 13;
    int32_t Konum = 0;
    int32_t Genislik = 0;
};

struct TVvdBaslik
{
    std::string Imza;
    int32_t KayitBoyu = 0;
    int32_t SiraliAlan = 0;
    int32_t VeriBasi = 9029;
    std::vector<TVvdAlan> Alanlar;
    size_t KayitAdedi = 0; // whole records only
};

inline constexpr int VvdEnCokAlan = 240;
inline constexpr size_t VvdAlanTablosu = 129;
inline constexpr int32_t VvdVeriBasi = 9029;

// Parses the header and field table over the file's bytes; throws TBozuk naming the place. False when the
// signature does not begin with "VELNA Dosya".
bool VvdBaslikCoz(const uint8_t *veri, size_t boy, TVvdBaslik &baslik);

// Value of a field in a record's bytes (record length bytes): types 0, 1, 10 text, 2 date-time, 3 and 12 the
// amount, 4, 5, 9 integer, 6 double, 7 Boolean, 8 the byte; 11 (memo reference) none.
TDeger VvdAlanDegeri(const TVvdAlan &alan, const uint8_t *kayit, size_t kayitBoyu);

class TDosya2Eski
{
public:
    TDosya2Eski() = default;
    ~TDosya2Eski();
    TDosya2Eski(const TDosya2Eski &) = delete;
    TDosya2Eski &operator=(const TDosya2Eski &) = delete;

    int TerminalNo = 1;
    std::string DosyaAdi;
    int Hata = 0;
    int DosyaModu = 66;
    bool UsteEkle = false;
    bool Temizle = true;
    bool NesneKontrolu = false; // binding to form controls does nothing here
    // Read only: nothing is written, no network marker made (another terminal's marker is still waited on).
    bool SaltOkunur = false;
    // How long another terminal's marker is waited on, in milliseconds.
    int AgBeklemeSuresiMs = 30000;
    std::vector<int> SilList;

    void Ac2(int terminal, const std::string &ad, int mod);
    void Ac(int terminal);
    void Kapat();
    bool Aktif() const { return fFd >= 0; }
    int KayitSayisi() const;
    int KayitNo() const { return fKayitNo; }
    void KayitNoKoy(int n);
    void Oku();
    TDeger VeriAl(const std::string &ad, int no) const;
    void VeriKoy(const std::string &ad, int no, const TDeger &deger);
    void Yeni();
    int Ekle();
    void Kaydet();
    void Sil();
    void HizliSil();
    void Bosalt();
    void Kes(int64_t konum);
    // deletes the records listed in SilList in one pass, the kept ones moving up in order
    void TopluSil();
    // reserves adet blank records where the sort value belongs (at the end in an unsorted file); the first's number
    int TopluEkle(const TDeger &siraDegeri, int adet);
    int KayitBul(const std::vector<int> &alanlar, const std::vector<TDeger> &degerler);

    void YeniDosya();
    void AlanEkle(const std::string &ad, int tur, int uzunluk);
    void Yarat(int numara);

    const TVvdBaslik &Baslik() const { return fBaslik; }
    int SiraliAlanlar() const { return fBaslik.SiraliAlan; }
    void SiraliAlanlarKoy(int n) { fBaslik.SiraliAlan = n; }
    int AlanSayisi() const { return int(fBaslik.Alanlar.size()); }
    // Turkish sort key of a text: Ç Ğ İ Ö Ş Ü ç ğ ö ş ü -> base letter + FF, ı -> i + FE.
    static std::string TurkceSiraAnahtari(const std::string &metin);

private:
    std::string AgAdi() const;
    void AgBekle();
    void AgBirak();
    void KayitOku(int n, std::vector<uint8_t> &tampon) const;
    TDeger SiraDegeri(const uint8_t *kayit) const;
    void BosKayitAc(int konum, int adet);
    int64_t Boy() const;

    int fFd = -1;
    bool fAgYazildi = false;
    TVvdBaslik fBaslik;
    std::vector<uint8_t> fTampon;
    // read only: the block of records read last, from file offset fOnOkumaYeri
    mutable std::vector<uint8_t> fOnOkuma;
    mutable int64_t fOnOkumaYeri = 0;
    int fKayitNo = 1;
    bool fYeniKayit = false;
};

// Converts an older record file into a table file; the source is only read.
void VvdDonustur(const std::string &vvd, const std::string &vdb, int terminal, int agBeklemeSuresiMs = 30000);
// The table field name of an older field name: blanks to "_", Turkish letters to their ASCII base.
std::string VvdAlanAdiDonustur(const std::string &ad);

} // namespace vdb
