#pragma once

// What the table data set needs besides the file layout: values, the bounded reader of a file's bytes, the
// Turkish lower-case map and collations, counted texts, the splitter, the table languages and the value
// scrambler. Texts inside the library are 8-bit Windows-1254; they become UTF-8 only at the boundary.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vdb {

// A failure the library reports: the Turkish message as it reaches the caller (UTF-8).
class THata : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A file that is no table at all (its signature differs): the record object leaves it closed without a word.
class TImzaHatasi : public THata
{
public:
    using THata::THata;
};

// A damaged file: where the parser stopped; the opener turns it into "\"<dosya>\" tablosu bozuk: <yer>.".
class TBozuk : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// A value of a field as the boundary hands it on.
enum class TDegerTuru : uint8_t { Bos, Tam32, Tam64, Ondalik, Para, Mantiksal, TarihSaat, Metin, Baytlar };

struct TDeger
{
    TDegerTuru Tur = TDegerTuru::Bos;
    int64_t Tam = 0;     // Tam32, Tam64, Mantiksal (0/1), Para (amount x 10 000)
    double Ondalik = 0;  // Ondalik, TarihSaat (days since 30.12.1899)
    std::string Veri;    // Metin (Windows-1254), Baytlar

    static TDeger Bos() { return {}; }
    static TDeger Tam32(int32_t v) { TDeger d; d.Tur = TDegerTuru::Tam32; d.Tam = v; return d; }
    static TDeger Tam64(int64_t v) { TDeger d; d.Tur = TDegerTuru::Tam64; d.Tam = v; return d; }
    static TDeger Para(int64_t onBinde) { TDeger d; d.Tur = TDegerTuru::Para; d.Tam = onBinde; return d; }
    static TDeger Mantiksal(bool v) { TDeger d; d.Tur = TDegerTuru::Mantiksal; d.Tam = v ? 1 : 0; return d; }
    static TDeger OndalikSayi(double v) { TDeger d; d.Tur = TDegerTuru::Ondalik; d.Ondalik = v; return d; }
    static TDeger TarihSaat(double v) { TDeger d; d.Tur = TDegerTuru::TarihSaat; d.Ondalik = v; return d; }
    static TDeger Metin(std::string v) { TDeger d; d.Tur = TDegerTuru::Metin; d.Veri = std::move(v); return d; }
    static TDeger Baytlar(std::string v) { TDeger d; d.Tur = TDegerTuru::Baytlar; d.Veri = std::move(v); return d; }

    bool BosMu() const { return Tur == TDegerTuru::Bos; }
    bool SayisalMi() const { return Tur != TDegerTuru::Bos && Tur != TDegerTuru::Metin && Tur != TDegerTuru::Baytlar; }
    // The value as text (numbers in the C form, amounts with their four decimals trimmed).
    std::string MetinOlarak() const;
    // The value as an exact number of ten-thousandths; false when it is no number.
    bool OnBindeOlarak(int64_t &sonuc) const;
    bool OndalikOlarak(double &sonuc) const;
    int64_t TamOlarak() const;
};

// Variant comparison as the filter uses it: numbers as numbers (a text that reads as a number too), texts by the
// case-sensitive Turkish collation. False when the two cannot be compared (a null on one side).
bool DegerKarsilastir(const TDeger &a, const TDeger &b, int &sonuc);

// Reads a file's bytes within their bounds; every read names what it reads, and a read past the end throws
// TBozuk with that name.
class TSinirliOkuyucu
{
public:
    TSinirliOkuyucu(const uint8_t *veri, size_t boy) : fVeri(veri), fBoy(boy) {}
    size_t Konum() const { return fKonum; }
    size_t Boy() const { return fBoy; }
    size_t Kalan() const { return fBoy - fKonum; }
    void Git(size_t konum, const char *yer);
    void Atla(size_t n, const char *yer);
    uint8_t U8(const char *yer);
    uint16_t U16(const char *yer);
    int32_t I32(const char *yer);
    uint32_t U32(const char *yer) { return uint32_t(I32(yer)); }
    int64_t I64(const char *yer);
    const uint8_t *Baytlar(size_t n, const char *yer);
    // Counted text: uint16 n (at most 32 768), n bytes; the text up to the first zero byte.
    std::string SayiliMetin(const char *yer);

private:
    const uint8_t *fVeri;
    size_t fBoy;
    size_t fKonum = 0;
};

inline constexpr size_t EnUzunSayiliMetin = 32768;
inline constexpr size_t EnUzunKayit = 32768;

void SayiliMetinYaz(std::string &cikti, std::string_view metin);
void U8Yaz(std::string &c, uint8_t v);
void U16Yaz(std::string &c, uint16_t v);
void I32Yaz(std::string &c, int32_t v);
void I64Yaz(std::string &c, int64_t v);
int16_t I16Al(const uint8_t *p);
uint16_t U16Al(const uint8_t *p);
int32_t I32Al(const uint8_t *p);
uint32_t U32Al(const uint8_t *p);
int64_t I64Al(const uint8_t *p);
double F64Al(const uint8_t *p);
void I32Koy(uint8_t *p, int32_t v);
void I64Koy(uint8_t *p, int64_t v);
void F64Koy(uint8_t *p, double v);
void U16Koy(uint8_t *p, uint16_t v);

// Windows-1254 <-> UTF-8; a character the code page lacks becomes "?".
std::string Win1254denUtf8(std::string_view metin);
std::string Utf8den1254(std::string_view metin);

// Turkish lower-case map of Windows-1254 (I -> ı, İ -> i).
uint8_t TurkceKucukHarf(uint8_t c);
std::string TurkceKucuk(std::string_view metin);

// Collations, results -1 / 0 / 1: the case-sensitive one orders texts and keys, the case-insensitive one compares
// names. Empty texts come first; equal over the shorter length, the shorter comes first.
int MetinKarsilastir(std::string_view a, std::string_view b);
int AdKarsilastir(std::string_view a, std::string_view b);
// Day-month-year texts (05.03.2004): year, month and day in turn; texts of 9 characters or fewer are equal.
int TarihMetniKarsilastir(std::string_view a, std::string_view b);
// Case-sensitive weight of a byte (for tests and the key sort).
uint16_t HarfAgirligi(uint8_t c);

// Splits at every separator character, each part trimmed; empty parts dropped with bosAtla; with no part left,
// a non-empty text is the one trimmed part.
std::vector<std::string> Bol(std::string_view metin, std::string_view ayiricilar, bool bosAtla);
std::string Kirp(std::string_view metin);

// Table languages in their stored order, and the Windows locale identifier of each.
struct TDil
{
    const char *Ad;
    uint16_t AnaDil;
    uint16_t AltDil;
};
const std::vector<TDil> &Diller();
inline constexpr int lgTableDefault = 0;
inline constexpr int lgTurkish = 112;
uint32_t DilYerelKimligi(int dil);

// The value scrambler's framing: "$C%", a version byte (version + 1), the scrambled text. Texts of version byte
// 2 come back; those of version byte 1 (the previous version's own scrambling) cannot be restored and are kept
// as stored; any other text is unchanged.
std::string DegerKaristir(int surum, std::string_view metin);
std::string DegerCoz(std::string_view metin);

// Days since 30.12.1899 of a date, and back.
double GunSayisi(int yil, int ay, int gun);
void GunSayisindanTarih(double gunler, int &yil, int &ay, int &gun);

} // namespace vdb
