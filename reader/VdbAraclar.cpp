#include "reader/VdbAraclar.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace vdb {

namespace {

// Windows-1254 0x80..0xFF; 0 where the code page has no character.
constexpr uint16_t YuksekYari[128] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,
    0,      0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0,      0,      0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5,
    0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x011E, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF, 0x00E0, 0x00E1,
    0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131,
    0x015F, 0x00FF};

constexpr uint8_t C_ = 0xC7, G_ = 0xD0, I_ = 0xDD, O_ = 0xD6, S_ = 0xDE, U_ = 0xDC;
constexpr uint8_t c_ = 0xE7, g_ = 0xF0, i_ = 0xFD, o_ = 0xF6, s_ = 0xFE, u_ = 0xFC;

bool TurkceHarfMi(uint8_t b)
{
    for (uint8_t h : {C_, G_, I_, O_, S_, U_, c_, g_, i_, o_, s_, u_})
        if (b == h)
            return true;
    return false;
}

struct TAgirliklar
{
    std::array<uint16_t, 256> Duyarli{};
    std::array<uint16_t, 256> Duyarsiz{};
    TAgirliklar()
    {
        // Upper and lower case in the Turkish alphabet; ı before i.
        const std::vector<uint8_t> buyuk = {'A', 'B', 'C', C_, 'D', 'E', 'F', 'G', G_, 'H', 'I', I_, 'J', 'K', 'L',
                                            'M', 'N', 'O', O_, 'P', 'Q', 'R', 'S', S_, 'T', 'U', U_, 'V', 'W', 'X',
                                            'Y', 'Z'};
        const std::vector<uint8_t> kucuk = {'a', 'b', 'c', c_, 'd', 'e', 'f', 'g', g_, 'h', i_, 'i', 'j', 'k', 'l',
                                            'm', 'n', 'o', o_, 'p', 'q', 'r', 's', s_, 't', 'u', u_, 'v', 'w', 'x',
                                            'y', 'z'};
        uint16_t w = 0;
        for (int b = 0; b <= 0x40; ++b)
            Duyarli[size_t(b)] = w++;
        for (uint8_t b : buyuk)
            Duyarli[b] = w++;
        for (int b = 0x5B; b <= 0x60; ++b)
            Duyarli[size_t(b)] = w++;
        for (uint8_t b : kucuk)
            Duyarli[b] = w++;
        for (int b = 0x7B; b <= 0xFF; ++b)
            if (!TurkceHarfMi(uint8_t(b)))
                Duyarli[size_t(b)] = w++;

        w = 0;
        for (int b = 0; b <= 0x40; ++b)
            Duyarsiz[size_t(b)] = w++;
        for (int b = 0x5B; b <= 0x60; ++b)
            Duyarsiz[size_t(b)] = w++;
        for (size_t k = 0; k < buyuk.size(); ++k) {
            // I, İ, ı and i share one weight.
            if (buyuk[k] == I_) {
                Duyarsiz[I_] = Duyarsiz['I'];
                Duyarsiz['i'] = Duyarsiz['I'];
                continue;
            }
            Duyarsiz[buyuk[k]] = w;
            Duyarsiz[kucuk[k]] = w;
            ++w;
        }
        for (int b = 0x7B; b <= 0xFF; ++b)
            if (!TurkceHarfMi(uint8_t(b)))
                Duyarsiz[size_t(b)] = w++;
    }
};

const TAgirliklar &Agirliklar()
{
    static const TAgirliklar a;
    return a;
}

int Karsilastir(std::string_view a, std::string_view b, const std::array<uint16_t, 256> &w)
{
    if (a.empty() || b.empty())
        return a.empty() ? (b.empty() ? 0 : -1) : 1;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const uint16_t x = w[uint8_t(a[i])], y = w[uint8_t(b[i])];
        if (x != y)
            return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SayiOku(std::string_view m, double &sonuc)
{
    const std::string t = Kirp(m);
    if (t.empty())
        return false;
    const char *bas = t.data(), *son = t.data() + t.size();
    if (*bas == '+')
        ++bas;
    auto [p, ec] = std::from_chars(bas, son, sonuc);
    return ec == std::errc() && p == son;
}

} // namespace

void TSinirliOkuyucu::Git(size_t konum, const char *yer)
{
    if (konum > fBoy)
        throw TBozuk(yer);
    fKonum = konum;
}

void TSinirliOkuyucu::Atla(size_t n, const char *yer)
{
    if (n > Kalan())
        throw TBozuk(yer);
    fKonum += n;
}

const uint8_t *TSinirliOkuyucu::Baytlar(size_t n, const char *yer)
{
    if (n > Kalan())
        throw TBozuk(yer);
    const uint8_t *p = fVeri + fKonum;
    fKonum += n;
    return p;
}

uint8_t TSinirliOkuyucu::U8(const char *yer) { return *Baytlar(1, yer); }
uint16_t TSinirliOkuyucu::U16(const char *yer) { return U16Al(Baytlar(2, yer)); }
int32_t TSinirliOkuyucu::I32(const char *yer) { return I32Al(Baytlar(4, yer)); }
int64_t TSinirliOkuyucu::I64(const char *yer) { return I64Al(Baytlar(8, yer)); }

std::string TSinirliOkuyucu::SayiliMetin(const char *yer)
{
    const uint16_t n = U16(yer);
    if (n > EnUzunSayiliMetin)
        throw TBozuk(yer);
    const uint8_t *p = Baytlar(n, yer);
    const void *sifir = std::memchr(p, 0, n);
    const size_t boy = sifir ? size_t(static_cast<const uint8_t *>(sifir) - p) : n;
    return std::string(reinterpret_cast<const char *>(p), boy);
}

void U8Yaz(std::string &c, uint8_t v) { c.push_back(char(v)); }
void U16Yaz(std::string &c, uint16_t v)
{
    c.push_back(char(v & 0xFF));
    c.push_back(char(v >> 8));
}
void I32Yaz(std::string &c, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        c.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
}
void I64Yaz(std::string &c, int64_t v)
{
    for (int i = 0; i < 8; ++i)
        c.push_back(char((uint64_t(v) >> (8 * i)) & 0xFF));
}

void SayiliMetinYaz(std::string &cikti, std::string_view metin)
{
    const std::string_view m = metin.substr(0, EnUzunSayiliMetin - 1);
    U16Yaz(cikti, uint16_t(m.size() + 1));
    cikti.append(m);
    cikti.push_back('\0');
}

uint16_t U16Al(const uint8_t *p) { return uint16_t(p[0] | (p[1] << 8)); }
int16_t I16Al(const uint8_t *p) { return int16_t(U16Al(p)); }
uint32_t U32Al(const uint8_t *p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
int32_t I32Al(const uint8_t *p) { return int32_t(U32Al(p)); }
int64_t I64Al(const uint8_t *p) { return int64_t(uint64_t(U32Al(p)) | (uint64_t(U32Al(p + 4)) << 32)); }
double F64Al(const uint8_t *p)
{
    double d;
    std::memcpy(&d, p, 8);
    return d;
}
void U16Koy(uint8_t *p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void I32Koy(uint8_t *p, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t((uint32_t(v) >> (8 * i)) & 0xFF);
}
void I64Koy(uint8_t *p, int64_t v)
{
    for (int i = 0; i < 8; ++i)
        p[i] = uint8_t((uint64_t(v) >> (8 * i)) & 0xFF);
}
void F64Koy(uint8_t *p, double v) { std::memcpy(p, &v, 8); }

std::string Win1254denUtf8(std::string_view metin)
{
    std::string s;
    s.reserve(metin.size() + metin.size() / 4);
    for (char ch : metin) {
        const uint8_t b = uint8_t(ch);
        uint32_t kod = b < 0x80 ? b : YuksekYari[b - 0x80];
        if (kod == 0 && b != 0)
            kod = '?';
        if (kod < 0x80) {
            s.push_back(char(kod));
        } else if (kod < 0x800) {
            s.push_back(char(0xC0 | (kod >> 6)));
            s.push_back(char(0x80 | (kod & 0x3F)));
        } else {
            s.push_back(char(0xE0 | (kod >> 12)));
            s.push_back(char(0x80 | ((kod >> 6) & 0x3F)));
            s.push_back(char(0x80 | (kod & 0x3F)));
        }
    }
    return s;
}

std::string Utf8den1254(std::string_view metin)
{
    std::string s;
    s.reserve(metin.size());
    for (size_t i = 0; i < metin.size();) {
        const uint8_t b = uint8_t(metin[i]);
        uint32_t kod;
        size_t n;
        if (b < 0x80) {
            kod = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0 && i + 1 < metin.size()) {
            kod = ((b & 0x1Fu) << 6) | (uint8_t(metin[i + 1]) & 0x3Fu);
            n = 2;
        } else if ((b & 0xF0) == 0xE0 && i + 2 < metin.size()) {
            kod = ((b & 0x0Fu) << 12) | ((uint8_t(metin[i + 1]) & 0x3Fu) << 6) | (uint8_t(metin[i + 2]) & 0x3Fu);
            n = 3;
        } else {
            kod = '?';
            n = (b & 0xF8) == 0xF0 ? 4 : 1;
        }
        i += n;
        if (kod < 0x80) {
            s.push_back(char(kod));
            continue;
        }
        char bulunan = '?';
        for (int k = 0; k < 128; ++k)
            if (YuksekYari[k] == kod) {
                bulunan = char(0x80 + k);
                break;
            }
        s.push_back(bulunan);
    }
    return s;
}

uint8_t TurkceKucukHarf(uint8_t c)
{
    if (c == 'I')
        return i_;
    if (c >= 'A' && c <= 'Z')
        return uint8_t(c + 32);
    switch (c) {
    case C_: return c_;
    case G_: return g_;
    case O_: return o_;
    case S_: return s_;
    case U_: return u_;
    case I_: return 'i';
    default: return c;
    }
}

std::string TurkceKucuk(std::string_view metin)
{
    std::string s(metin);
    for (char &ch : s)
        ch = char(TurkceKucukHarf(uint8_t(ch)));
    return s;
}

int MetinKarsilastir(std::string_view a, std::string_view b) { return Karsilastir(a, b, Agirliklar().Duyarli); }
int AdKarsilastir(std::string_view a, std::string_view b) { return Karsilastir(a, b, Agirliklar().Duyarsiz); }
uint16_t HarfAgirligi(uint8_t c) { return Agirliklar().Duyarli[c]; }

int TarihMetniKarsilastir(std::string_view a, std::string_view b)
{
    if (a.empty() || b.empty())
        return a.empty() ? (b.empty() ? 0 : -1) : 1;
    if (a.size() <= 9 || b.size() <= 9)
        return 0;
    for (auto [bas, boy] : {std::pair<size_t, size_t>{6, 4}, {3, 2}, {0, 2}}) {
        const int r = MetinKarsilastir(a.substr(bas, boy), b.substr(bas, boy));
        if (r != 0)
            return r;
    }
    return 0;
}

std::string Kirp(std::string_view metin)
{
    size_t b = 0, e = metin.size();
    while (b < e && uint8_t(metin[b]) <= ' ')
        ++b;
    while (e > b && uint8_t(metin[e - 1]) <= ' ')
        --e;
    return std::string(metin.substr(b, e - b));
}

std::vector<std::string> Bol(std::string_view metin, std::string_view ayiricilar, bool bosAtla)
{
    std::vector<std::string> parcalar;
    size_t bas = 0;
    for (size_t i = 0; i <= metin.size(); ++i) {
        if (i == metin.size() || ayiricilar.find(metin[i]) != std::string_view::npos) {
            std::string p = Kirp(metin.substr(bas, i - bas));
            if (!(bosAtla && p.empty()))
                parcalar.push_back(std::move(p));
            bas = i + 1;
        }
    }
    if (parcalar.empty() && !metin.empty())
        parcalar.push_back(Kirp(metin));
    return parcalar;
}

const std::vector<TDil> &Diller()
{
    // primary language and sublanguage identifiers of Windows (winnt.h)
    static const std::vector<TDil> diller = {
        {"lgTableDefault", 0, 0}, {"lgUserDefault", 0, 1}, {"lgSystemDefault", 0, 2},
        {"lgAfrikaans", 0x36, 1}, {"lgAlbanian", 0x1C, 1}, {"lgArabic", 0x01, 0},
        {"lgArabic_SaudiArabia", 0x01, 1}, {"lgArabic_Iraq", 0x01, 2}, {"lgArabic_Egypt", 0x01, 3},
        {"lgArabic_Libya", 0x01, 4}, {"lgArabic_Algeria", 0x01, 5}, {"lgArabic_Morocco", 0x01, 6},
        {"lgArabic_Tunisia", 0x01, 7}, {"lgArabic_Oman", 0x01, 8}, {"lgArabic_Yemen", 0x01, 9},
        {"lgArabic_Syria", 0x01, 10}, {"lgArabic_Jordan", 0x01, 11}, {"lgArabic_Lebanon", 0x01, 12},
        {"lgArabic_Kuwait", 0x01, 13}, {"lgArabic_UAE", 0x01, 14}, {"lgArabic_Bahrain", 0x01, 15},
        {"lgArabic_Qatar", 0x01, 16}, {"lgBasque", 0x2D, 1}, {"lgBelarusian", 0x23, 1},
        {"lgBulgarian", 0x02, 1}, {"lgCatalan", 0x03, 1}, {"lgChinese", 0x04, 0},
        {"lgChinese_Taiwan", 0x04, 1}, {"lgChinese_PRChina", 0x04, 2}, {"lgChinese_HongKong", 0x04, 3},
        {"lgChinese_Singapore", 0x04, 4}, {"lgCroatian", 0x1A, 1}, {"lgCzech", 0x05, 1}, {"lgDanish", 0x06, 1},
        {"lgDutch", 0x13, 1}, {"lgDutch_Belgian", 0x13, 2}, {"lgEnglish", 0x09, 0}, {"lgEnglish_USA", 0x09, 1},
        {"lgEnglish_UK", 0x09, 2}, {"lgEnglish_Australian", 0x09, 3}, {"lgEnglish_Canadian", 0x09, 4},
        {"lgEnglish_NewZealand", 0x09, 5}, {"lgEnglish_Ireland", 0x09, 6}, {"lgEnglish_SouthAfrica", 0x09, 7},
        {"lgEnglish_Jamaica", 0x09, 8}, {"lgEnglish_Caribbean", 0x09, 9}, {"lgEnglish_Belize", 0x09, 10},
        {"lgEnglish_Trinidad", 0x09, 11}, {"lgEstonian", 0x25, 1}, {"lgFaeroese", 0x38, 1},
        {"lgFarsi", 0x29, 1}, {"lgFinnish", 0x0B, 1}, {"lgFrench", 0x0C, 1}, {"lgFrench_Belgian", 0x0C, 2},
        {"lgFrench_Canadian", 0x0C, 3}, {"lgFrench_Swiss", 0x0C, 4}, {"lgFrench_Luxembourg", 0x0C, 5},
        {"lgGerman", 0x07, 1}, {"lgGerman_Swiss", 0x07, 2}, {"lgGerman_Austrian", 0x07, 3},
        {"lgGerman_Luxembourg", 0x07, 4}, {"lgGerman_Liechtenstein", 0x07, 5}, {"lgGreek", 0x08, 1},
        {"lgHebrew", 0x0D, 1}, {"lgHungarian", 0x0E, 1}, {"lgIcelandic", 0x0F, 1}, {"lgIndonesian", 0x21, 1},
        {"lgItalian", 0x10, 1}, {"lgItalian_Swiss", 0x10, 2}, {"lgJapanese", 0x11, 1}, {"lgKorean", 0x12, 1},
        {"lgKorean_ExtendedWansung", 0x12, 1}, {"lgKorean_Johab", 0x12, 2}, {"lgLatvian", 0x26, 1},
        {"lgLithuanian", 0x27, 1}, {"lgNorwegian", 0x14, 0}, {"lgNorwegian_Bokmal", 0x14, 1},
        {"lgNorwegian_Nynorsk", 0x14, 2}, {"lgPolish", 0x15, 1}, {"lgPortuguese", 0x16, 2},
        {"lgPortuguese_Brazilian", 0x16, 1}, {"lgRomanian", 0x18, 1}, {"lgRussian", 0x19, 1},
        {"lgSerbian", 0x1A, 0}, {"lgSerbian_Latin", 0x1A, 2}, {"lgSerbian_Cyrillic", 0x1A, 3},
        {"lgSlovak", 0x1B, 1}, {"lgSlovenian", 0x24, 1}, {"lgSpanish", 0x0A, 0},
        {"lgSpanish_Castilian", 0x0A, 1}, {"lgSpanish_Mexican", 0x0A, 2}, {"lgSpanish_Modern", 0x0A, 3},
        {"lgSpanish_Guatemala", 0x0A, 4}, {"lgSpanish_CostaRica", 0x0A, 5}, {"lgSpanish_Panama", 0x0A, 6},
        {"lgSpanish_DominicanRepublic", 0x0A, 7}, {"lgSpanish_Venezuela", 0x0A, 8},
        {"lgSpanish_Colombia", 0x0A, 9}, {"lgSpanish_Peru", 0x0A, 10}, {"lgSpanish_Argentina", 0x0A, 11},
        {"lgSpanish_Ecuador", 0x0A, 12}, {"lgSpanish_Chile", 0x0A, 13}, {"lgSpanish_Uruguay", 0x0A, 14},
        {"lgSpanish_Paraguay", 0x0A, 15}, {"lgSpanish_Bolivia", 0x0A, 16}, {"lgSpanish_ElSalvador", 0x0A, 17},
        {"lgSpanish_Honduras", 0x0A, 18}, {"lgSpanish_Nicaragua", 0x0A, 19},
        {"lgSpanish_PuertoRico", 0x0A, 20}, {"lgSwedish", 0x1D, 1}, {"lgSwedish_Finland", 0x1D, 2},
        {"lgThai", 0x1E, 1}, {"lgTurkish", 0x1F, 0}, {"lgUkrainian", 0x22, 1}, {"lgVietnamese", 0x2A, 1},
    };
    return diller;
}

uint32_t DilYerelKimligi(int dil)
{
    if (dil == 0)
        return 0;
    if (dil == 1 || dil < 0 || size_t(dil) >= Diller().size())
        return 0x400;
    if (dil == 2)
        return 0x800;
    const TDil &d = Diller()[size_t(dil)];
    return uint32_t(d.AltDil) << 10 | d.AnaDil;
}

namespace {
// Our own scrambling: each byte added to a running key; its inverse subtracts. It only keeps names from being
// read at a glance, as the marker promises.
constexpr uint8_t KaristirmaAnahtari = 0x5A;
} // namespace

std::string DegerKaristir(int surum, std::string_view metin)
{
    std::string s = "$C%";
    s.push_back(char(surum == 0 ? 1 : 2));
    uint8_t k = KaristirmaAnahtari;
    for (char ch : metin) {
        const uint8_t b = uint8_t(uint8_t(ch) + k);
        s.push_back(char(b));
        k = uint8_t(k * 5 + 1);
    }
    return s;
}

std::string DegerCoz(std::string_view metin)
{
    if (metin.size() < 4 || metin.substr(0, 3) != "$C%" || metin[3] != 2)
        return std::string(metin);
    std::string s;
    uint8_t k = KaristirmaAnahtari;
    for (char ch : metin.substr(4)) {
        s.push_back(char(uint8_t(uint8_t(ch) - k)));
        k = uint8_t(k * 5 + 1);
    }
    return s;
}

double GunSayisi(int yil, int ay, int gun)
{
    // days from civil (proleptic Gregorian), 30.12.1899 = 0
    auto gunler = [](int y, unsigned m, unsigned d) {
        y -= m <= 2;
        const int era = (y >= 0 ? y : y - 399) / 400;
        const unsigned yoe = unsigned(y - era * 400);
        const unsigned doy = (153 * (m + (m > 2 ? unsigned(-3) : 9)) + 2) / 5 + d - 1;
        const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
        return era * 146097 + int(doe) - 719468;
    };
    return double(gunler(yil, unsigned(ay), unsigned(gun)) - gunler(1899, 12, 30));
}

void GunSayisindanTarih(double gunlerD, int &yil, int &ay, int &gun)
{
    if (!std::isfinite(gunlerD) || std::fabs(gunlerD) > 3.0e6) {
        yil = ay = gun = 0;
        return;
    }
    const int z = int(std::floor(gunlerD)) - 25569 + 719468; // 25569: 1.1.1970
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int y = int(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    gun = int(doy - (153 * mp + 2) / 5 + 1);
    ay = int(mp < 10 ? mp + 3 : mp - 9);
    yil = y + (ay <= 2);
}

std::string TDeger::MetinOlarak() const
{
    switch (Tur) {
    case TDegerTuru::Bos: return {};
    case TDegerTuru::Tam32:
    case TDegerTuru::Tam64:
    case TDegerTuru::Mantiksal: return std::to_string(Tam);
    case TDegerTuru::Para: {
        const bool eksi = Tam < 0;
        const uint64_t m = eksi ? uint64_t(0) - uint64_t(Tam) : uint64_t(Tam);
        std::string s = std::to_string(m / 10000);
        std::string kesir = std::to_string(m % 10000);
        kesir.insert(0, 4 - kesir.size(), '0');
        while (!kesir.empty() && kesir.back() == '0')
            kesir.pop_back();
        if (!kesir.empty())
            s += "." + kesir;
        return eksi ? "-" + s : s;
    }
    case TDegerTuru::Ondalik:
    case TDegerTuru::TarihSaat: {
        char tampon[64];
        auto [p, ec] = std::to_chars(tampon, tampon + sizeof tampon, Ondalik);
        return ec == std::errc() ? std::string(tampon, p) : std::string();
    }
    case TDegerTuru::Metin:
    case TDegerTuru::Baytlar: return Veri;
    }
    return {};
}

bool TDeger::OndalikOlarak(double &sonuc) const
{
    switch (Tur) {
    case TDegerTuru::Bos: return false;
    case TDegerTuru::Tam32:
    case TDegerTuru::Tam64:
    case TDegerTuru::Mantiksal: sonuc = double(Tam); return true;
    case TDegerTuru::Para: sonuc = double(Tam) / 10000.0; return true;
    case TDegerTuru::Ondalik:
    case TDegerTuru::TarihSaat: sonuc = Ondalik; return true;
    case TDegerTuru::Metin:
    case TDegerTuru::Baytlar: return SayiOku(Veri, sonuc);
    }
    return false;
}

bool TDeger::OnBindeOlarak(int64_t &sonuc) const
{
    switch (Tur) {
    case TDegerTuru::Para: sonuc = Tam; return true;
    case TDegerTuru::Tam32:
    case TDegerTuru::Tam64:
    case TDegerTuru::Mantiksal:
        if (Tam > INT64_MAX / 10000 || Tam < INT64_MIN / 10000)
            return false;
        sonuc = Tam * 10000;
        return true;
    case TDegerTuru::Metin: {
        // exact decimal text: [-]digits[.digits up to 4]
        const std::string t = Kirp(Veri);
        size_t i = 0;
        bool eksi = false;
        if (i < t.size() && (t[i] == '-' || t[i] == '+'))
            eksi = t[i++] == '-';
        int64_t tam = 0;
        int basamak = 0, kesirBasamak = -1;
        for (; i < t.size(); ++i) {
            if (t[i] == '.' || t[i] == ',') {
                if (kesirBasamak >= 0)
                    return false;
                kesirBasamak = 0;
                continue;
            }
            if (t[i] < '0' || t[i] > '9')
                return false;
            if (kesirBasamak >= 4)
                continue; // beyond the fourth decimal: cut
            if (tam > (INT64_MAX - 9) / 10)
                return false;
            tam = tam * 10 + (t[i] - '0');
            ++basamak;
            if (kesirBasamak >= 0)
                ++kesirBasamak;
        }
        if (basamak == 0)
            return false;
        for (int k = std::max(kesirBasamak, 0); k < 4; ++k) {
            if (tam > INT64_MAX / 10)
                return false;
            tam *= 10;
        }
        sonuc = eksi ? -tam : tam;
        return true;
    }
    default: {
        double d;
        if (!OndalikOlarak(d) || !std::isfinite(d) || std::fabs(d) > 9.2e14)
            return false;
        sonuc = int64_t(std::llround(d * 10000.0));
        return true;
    }
    }
}

int64_t TDeger::TamOlarak() const
{
    if (Tur == TDegerTuru::Tam32 || Tur == TDegerTuru::Tam64 || Tur == TDegerTuru::Mantiksal)
        return Tam;
    int64_t onBinde = 0;
    if (!OnBindeOlarak(onBinde))
        return 0;
    // half away from zero, through the quotient and remainder: neither adding the half nor negating may overflow
    // at the ends of the range (an amount of INT64_MIN ten-thousandths)
    int64_t tam = onBinde / 10000;
    const int64_t kalan = onBinde % 10000;
    if (kalan >= 5000)
        ++tam;
    else if (kalan <= -5000)
        --tam;
    return tam;
}

bool DegerKarsilastir(const TDeger &a, const TDeger &b, int &sonuc)
{
    if (a.BosMu() || b.BosMu())
        return false;
    const bool metinA = !a.SayisalMi(), metinB = !b.SayisalMi();
    if (!metinA || !metinB) {
        int64_t x, y;
        if (a.OnBindeOlarak(x) && b.OnBindeOlarak(y) && a.Tur != TDegerTuru::Ondalik && b.Tur != TDegerTuru::Ondalik
            && a.Tur != TDegerTuru::TarihSaat && b.Tur != TDegerTuru::TarihSaat) {
            sonuc = x < y ? -1 : (x > y ? 1 : 0);
            return true;
        }
        double p, q;
        if (a.OndalikOlarak(p) && b.OndalikOlarak(q)) {
            sonuc = p < q ? -1 : (p > q ? 1 : 0);
            return true;
        }
        if (metinA == metinB)
            return false;
    }
    sonuc = MetinKarsilastir(a.MetinOlarak(), b.MetinOlarak());
    return true;
}

} // namespace vdb
