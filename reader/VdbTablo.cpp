/*
 * Reads and writes tables made of a header and fixed-length records, with blob contents in a
 * separate heap file. VdbBaslikCoz turns the header into field and index definitions; Ac uses it,
 * loads the records into fKayitAlani and has ListeKur build fListe, the filtered and sorted file
 * positions that fKonum walks through. The current record sits in fTampon, where the field classes
 * decode and encode its bytes. Changes go through Duzenle or Ekle, field writes and then Kaydet or
 * Iptal; Kaydet and Sil must keep file, record area, fListe and fAnahtarlar in step.
 */
#include "reader/VdbTablo.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vdb {

const uint8_t Imza[ImzaBoyu] = {25,  0x05, 0x06, 'K', 'O', 'R', 'D', 'I', 'V', 'A', 'N', 0xAE, ' ',
                                'D', 'B',  ' ',  '/', ' ', 'P', '.', 'V', 'a', 'r', 'n', 'e',  'l'};

namespace {

// The text at offset 26 of a new table (43 characters).
constexpr char SabitMetin[] = "Pelorin tablo dosyasi, VDBOkuyucu yazicisi.";
static_assert(sizeof(SabitMetin) - 1 == 43);

// Puts a in place of the first "%s" and b in place of the second. Inserted text is not scanned
// again, so a table name that contains "%s" comes through unchanged.
std::string Bicim(const char *kalip, const std::string &a, const std::string &b = {})
{
    std::string s;
    for (const char *p = kalip; *p; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            s += a;
            ++p;
            if (p[1])
                for (const char *q = p + 1; *q; ++q)
                    if (q[0] == '%' && q[1] == 's') {
                        s.append(p + 1, q);
                        s += b;
                        // This lands on the "s" of the second mark; the outer loop's step then
                        // moves past it.
                        p = q + 1;
                        break;
                    }
            continue;
        }
        s.push_back(*p);
    }
    return s;
}

// Goes by way of UTF-8 because the code page helper takes that form. Stops at the first zero unit,
// and an odd last byte is ignored.
std::string Utf16dan1254(const uint8_t *p, size_t n)
{
    std::string u8;
    for (size_t i = 0; i + 1 < n; i += 2) {
        const uint32_t k = U16Al(p + i);
        if (k == 0)
            break;
        if (k < 0x80) {
            u8.push_back(char(k));
        } else if (k < 0x800) {
            u8.push_back(char(0xC0 | (k >> 6)));
            u8.push_back(char(0x80 | (k & 0x3F)));
        } else {
            u8.push_back(char(0xE0 | (k >> 12)));
            u8.push_back(char(0x80 | ((k >> 6) & 0x3F)));
            u8.push_back(char(0x80 | (k & 0x3F)));
        }
    }
    return Utf8den1254(u8);
}

std::string SifiraKadar(const uint8_t *p, size_t n)
{
    // A text that fills its field has no closing zero; then all n bytes are the text.
    const void *z = std::memchr(p, 0, n);
    return std::string(reinterpret_cast<const char *>(p), z ? size_t(static_cast<const uint8_t *>(z) - p) : n);
}

std::string IkiBasamak(int v)
{
    char t[16];
    std::snprintf(t, sizeof t, "%02d", v);
    return t;
}

std::string TarihMetni(double gun, bool saatli)
{
    int y, a, g;
    GunSayisindanTarih(gun, y, a, g);
    std::string s = IkiBasamak(g) + "." + IkiBasamak(a) + "." + std::to_string(y);
    if (saatli) {
        const double kesir = gun - std::floor(gun);
        // The remainder catches rounding up to a full day: 0.999999 of a day rounds to 86400
        // seconds and prints as 00:00:00 instead of 24:00:00. The date part is not moved on.
        const int sn = int(std::lround(kesir * 86400.0)) % 86400;
        s += " " + IkiBasamak(sn / 3600) + ":" + IkiBasamak(sn / 60 % 60) + ":" + IkiBasamak(sn % 60);
    }
    return s;
}

// Padded number text of the key: a leading "-" for negative values.
std::string Dolgulu(int64_t v, int basamak)
{
    // The magnitude is formed in unsigned arithmetic, so even the smallest int64 has one. The sign
    // goes before the zeros: -5 at six digits gives "-000005".
    const bool eksi = v < 0;
    const uint64_t m = eksi ? uint64_t(0) - uint64_t(v) : uint64_t(v);
    std::string s = std::to_string(m);
    if (int(s.size()) < basamak)
        s.insert(0, size_t(basamak) - s.size(), '0');
    return eksi ? "-" + s : s;
}

std::string DolguluKesirli(int64_t onBinde, int tamBasamak, int kesirBasamak)
{
    // The input counts ten-thousandths, and surplus decimals are cut off, not rounded: -12345 with
    // four whole digits and three decimals gives "-0001.234".
    const bool eksi = onBinde < 0;
    const uint64_t m = eksi ? uint64_t(0) - uint64_t(onBinde) : uint64_t(onBinde);
    std::string t = std::to_string(m / 10000), k = std::to_string(m % 10000);
    // The remainder needs its leading zeros back: 50 ten-thousandths are ".0050", not ".50".
    k.insert(0, 4 - k.size(), '0');
    k = k.substr(0, size_t(kesirBasamak));
    if (int(t.size()) < tamBasamak)
        t.insert(0, size_t(tamBasamak) - t.size(), '0');
    return (eksi ? "-" : "") + t + "." + k;
}

// A size-10 text that looks like a day-month-year date, rearranged to year, month, day for ordering.
std::string TarihSirasi(const std::string &m)
{
    // "31.12.2004" becomes "20041231", so plain text order is date order. Shorter dates give what
    // they have: "31.12" becomes "1231". Any other text is returned as it is.
    if (m.size() >= 3 && m[0] >= '0' && m[0] <= '9' && (m[2] == '.' || m[2] == '/')) {
        std::string s = m.size() >= 10 ? m.substr(6, 4) : std::string();
        if (m.size() >= 5)
            s += m.substr(3, 2);
        s += m.substr(0, 2);
        return s;
    }
    return m;
}

bool DosyaVar(const std::string &ad)
{
    struct stat st;
    // A directory of that name does not count as the file.
    return ::stat(ad.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Kilitle(int fd, int64_t bas, int64_t boy, short tur)
{
    // Zeroing matters beyond tidiness: open-file-description locks require l_pid to be 0.
    struct flock fl = {};
    fl.l_type = tur;
    fl.l_whence = SEEK_SET;
    fl.l_start = bas;
    fl.l_len = boy;
    // OFD locks belong to the open file, so two data sets of one process also exclude each other; the wait is
    // the repeat-until-free of the format.
    while (::fcntl(fd, F_OFD_SETLKW, &fl) != 0) {
        // A signal ends the wait early, so the request is repeated; any other error means that no
        // lock is held.
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Repeats short reads until n bytes have arrived. Reaching the end of the file first gives false,
// with the target possibly filled in part. The position is passed explicitly, so the descriptor's
// own file offset is neither used nor moved.
bool TamOku(int fd, void *hedef, size_t n, int64_t konum)
{
    auto *p = static_cast<uint8_t *>(hedef);
    while (n > 0) {
        const ssize_t r = ::pread(fd, p, n, konum);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
        konum += r;
    }
    return true;
}

// A file mapped for reading, unmapped when it goes; an empty or unmappable file maps to nothing.
class TDosyaHaritasi
{
public:
    // A mapping of length zero is an error for mmap, so an empty file is sorted out first. After a
    // failure Veri() stays null and Boy() 0, which Ac uses to tell an unmappable file from an
    // empty one.
    TDosyaHaritasi(int fd, size_t boy)
    {
        if (boy == 0)
            return;
        void *p = ::mmap(nullptr, boy, PROT_READ, MAP_PRIVATE, fd, 0);
        if (p == MAP_FAILED)
            return;
        fVeri = static_cast<const uint8_t *>(p);
        fBoy = boy;
    }
    // A copy would unmap the same pages a second time.
    TDosyaHaritasi(const TDosyaHaritasi &) = delete;
    TDosyaHaritasi &operator=(const TDosyaHaritasi &) = delete;
    ~TDosyaHaritasi()
    {
        if (fVeri)
            ::munmap(const_cast<uint8_t *>(fVeri), fBoy);
    }
    const uint8_t *Veri() const { return fVeri; }
    size_t Boy() const { return fBoy; }

private:
    const uint8_t *fVeri = nullptr;
    size_t fBoy = 0;
};

// The writing counterpart of TamOku. On false, part of the bytes may already be in the file.
bool TamYaz(int fd, const void *kaynak, size_t n, int64_t konum)
{
    auto *p = static_cast<const uint8_t *>(kaynak);
    while (n > 0) {
        const ssize_t r = ::pwrite(fd, p, n, konum);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
        konum += r;
    }
    return true;
}

} // namespace

// Number of bytes a field takes in the record. -1 stands for a type code that is not handled and
// -2 for an impossible size; VdbBaslikCoz words its error by this difference.
int AlanVeriBoyu(int tur, int32_t boyut)
{
    // Computed in 64 bits because the size comes from the file: (b + 1) * 2 could overflow an
    // int32.
    const int64_t b = boyut;
    int64_t r;
    switch (tur) {
    case ftString:
        // One byte more than the declared size, for the closing zero.
        r = b + 1;
        break;
    case ftSmallint:
        // A declared size of 1 makes a one-byte number; any other size means two bytes.
        r = b == 1 ? 1 : 2;
        break;
    case ftInteger:
        r = 4;
        break;
    case ftWord:
        r = 2;
        break;
    case ftBoolean:
        r = 1;
        break;
    case ftFloat:
    case ftCurrency:
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftAutoInc:
    case ftLargeint:
    case ftTimeStamp:
        r = 8;
        break;
    case ftBytes:
    case ftVarBytes:
        r = b;
        break;
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
        // The 16 bytes are the heap reference that BlobOku and BlobYaz handle as four 32-bit
        // numbers.
        r = b + 16;
        break;
    case ftWideString:
        r = (b + 1) * 2;
        break;
    case ftGuid:
        r = 16;
        break;
    default:
        return -1;
    }
    // A string of size -5 would come to -4 bytes, so the lower bound is tested as well as the
    // upper one.
    if (r < 0 || r > int64_t(EnUzunKayit))
        return -2; // a size the format cannot hold
    return int(r);
}

// Returns false when the signature does not match; damage found after that point is thrown as
// TBozuk. When it throws, b may be filled in part, so Ac decodes into a local header and takes it
// over afterwards.
bool VdbBaslikCoz(const uint8_t *veri, size_t boy, TVdbBaslik &b)
{
    // The length is compared first, so an empty file with its null pointer is never read.
    if (boy < ImzaBoyu || std::memcmp(veri, Imza, ImzaBoyu) != 0)
        return false;
    TSinirliOkuyucu o(veri, boy);
    // The signature takes 26 bytes and the text block after it 61, as VdbBaslikYaz writes them,
    // which makes 87.
    o.Git(87, "başlık");
    b.OlusturanBir = o.I32("başlık");
    b.OlusturanIki = o.I32("başlık");
    b.AcilisSayaci = o.I32("açılış sayacı");
    b.BilgiBir = o.I32("bilgi bloğu");
    b.BilgiIki = o.I32("bilgi bloğu");
    b.Dil = o.U8("bilgi bloğu");
    o.Atla(2, "bilgi bloğu");
    b.YiginVar = o.U8("bilgi bloğu");
    b.BaslikMetni[0] = DegerCoz(o.SayiliMetin("başlık metni 1"));
    b.BaslikMetni[1] = o.SayiliMetin("başlık metni 2");
    b.BaslikMetni[2] = o.SayiliMetin("başlık metni 3");

    b.AlanlarBasi = o.Konum();
    const uint16_t alanSayisi = o.U16("alan sayısı");
    b.VeriBoyu = o.U16("veri uzunluğu");
    // every definition takes at least 14 bytes: a count the file cannot hold is refused before anything is made
    if (size_t(alanSayisi) * 14 > o.Kalan())
        throw TBozuk("alan sayısı");
    b.Alanlar.clear();
    b.Alanlar.reserve(alanSayisi);
    // Field offsets start at 4 because a record begins with a 32-bit flag word. An integer
    // followed by a string of size 10 gets offsets 4 and 8 and makes a record of 4 + 4 + 11 = 19
    // bytes.
    int konum = 4;
    for (int i = 0; i < alanSayisi; ++i) {
        const std::string yer = "alan " + std::to_string(i + 1) + " tanımı";
        TVdbAlanTanimi a;
        a.Ad = DegerCoz(o.SayiliMetin(yer.c_str()));
        a.Tur = o.U8(yer.c_str());
        a.Boyut = o.I32(yer.c_str());
        a.IcHesap = o.U8(yer.c_str());
        a.Zorunlu = o.U8(yer.c_str());
        a.Nitelikler = o.U8(yer.c_str());
        a.Duyarlik = o.I32(yer.c_str());
        a.VeriBoyu = AlanVeriBoyu(a.Tur, a.Boyut);
        if (a.VeriBoyu == -1)
            throw TBozuk("\"" + Win1254denUtf8(a.Ad) + "\" alanının tür kodu " + std::to_string(a.Tur) + " okunamıyor");
        if (a.VeriBoyu < 0)
            throw TBozuk("\"" + Win1254denUtf8(a.Ad) + "\" alanının boyu");
        a.Konum = konum;
        konum += a.VeriBoyu;
        // Tested after each field, so decoding stops at the first one that passes the limit.
        if (size_t(konum) > EnUzunKayit)
            throw TBozuk("kayıt uzunluğu");
        b.Alanlar.push_back(std::move(a));
    }
    // The stored length has to equal the sum of the fields. The field classes read at Konum
    // without a check of their own, relying on each field lying inside the record.
    if (konum - 4 != b.VeriBoyu)
        throw TBozuk("veri uzunluğu");
    // The flag word makes this at least 4, so the division for the record count has no zero
    // divisor.
    b.KayitBoyu = b.VeriBoyu + 4;

    const uint16_t indeksSayisi = o.U16("indeks sayısı");
    // Six texts of at least two bytes, a 32-bit number and an option byte make the 17 bytes an
    // index definition needs at the least.
    if (size_t(indeksSayisi) * 17 > o.Kalan())
        throw TBozuk("indeks tanımları");
    b.Indeksler.clear();
    for (int i = 0; i < indeksSayisi; ++i) {
        const std::string yer = "indeks " + std::to_string(i + 1) + " tanımı";
        TVdbIndeksTanimi x;
        x.Ad = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.BuyukKucukDuyarsizAlanlar = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.AzalanAlanlar = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.Ifade = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.Alanlar = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.Kaynak = DegerCoz(o.SayiliMetin(yer.c_str()));
        x.Gruplama = o.I32(yer.c_str());
        x.Secenekler = o.U8(yer.c_str());
        // With more than 50 indexes none is kept, but the definitions are still read, because the
        // auto-increment slots and the records lie behind them.
        if (indeksSayisi <= 50)
            b.Indeksler.push_back(std::move(x));
    }
    // The slot area has 8 bytes per field, whatever the field's type, so a slot is found from the
    // field number alone.
    b.YiginBasi = o.Konum();
    o.Atla(size_t(alanSayisi) * 8, "otomatik artırma yığını");
    b.IlkKayit = o.Konum();
    // Integer division leaves out an incomplete record at the end of the file.
    b.KayitAdedi = (boy - b.IlkKayit) / size_t(b.KayitBoyu);
    return true;
}

// Lays out the bytes in the order in which VdbBaslikCoz reads them; a change to one needs the same
// change in the other.
std::string VdbBaslikYaz(const TVdbBaslik &b)
{
    std::string s(reinterpret_cast<const char *>(Imza), ImzaBoyu);
    // One length byte and room for 60 characters, the unused ones zero.
    std::string metin(61, '\0');
    metin[0] = char(sizeof(SabitMetin) - 1);
    std::memcpy(metin.data() + 1, SabitMetin, sizeof(SabitMetin) - 1);
    s += metin;
    I32Yaz(s, b.OlusturanBir);
    I32Yaz(s, b.OlusturanIki);
    I32Yaz(s, 0);
    I32Yaz(s, b.BilgiBir);
    I32Yaz(s, 0);
    U8Yaz(s, b.Dil);
    // These are the two bytes the reader skips.
    U16Yaz(s, 0);
    bool yigin = false;
    // One blob field is enough to set the flag, by which Ac decides whether to open a heap file.
    for (const TVdbAlanTanimi &a : b.Alanlar)
        yigin = yigin || BlobTuruMu(a.Tur);
    U8Yaz(s, yigin ? 1 : 0);
    // new files keep their names and texts plain, which every reader accepts
    for (const std::string &m : b.BaslikMetni)
        SayiliMetinYaz(s, m);
    U16Yaz(s, uint16_t(b.Alanlar.size()));
    int toplam = 0;
    // A bytes field of size 0 is counted as size 1, exactly as it is written in the definitions
    // below; otherwise the reader would find the sum and the stored length different.
    for (const TVdbAlanTanimi &a : b.Alanlar)
        toplam += std::max(AlanVeriBoyu(a.Tur, a.Tur == ftBytes && a.Boyut == 0 ? 1 : a.Boyut), 0);
    U16Yaz(s, uint16_t(toplam));
    for (const TVdbAlanTanimi &a : b.Alanlar) {
        SayiliMetinYaz(s, a.Ad);
        U8Yaz(s, uint8_t(a.Tur));
        I32Yaz(s, a.Tur == ftBytes && a.Boyut == 0 ? 1 : a.Boyut);
        U8Yaz(s, a.IcHesap);
        U8Yaz(s, a.Zorunlu);
        U8Yaz(s, a.Nitelikler);
        I32Yaz(s, a.Duyarlik);
    }
    U16Yaz(s, uint16_t(b.Indeksler.size()));
    for (const TVdbIndeksTanimi &x : b.Indeksler) {
        for (const std::string *m :
             {&x.Ad, &x.BuyukKucukDuyarsizAlanlar, &x.AzalanAlanlar, &x.Ifade, &x.Alanlar, &x.Kaynak})
            SayiliMetinYaz(s, *m);
        I32Yaz(s, x.Gruplama);
        U8Yaz(s, x.Secenekler);
    }
    // With zeroed slots the first automatic number of a new table is 1, since Kaydet stores the
    // slot's value plus one.
    s.append(b.Alanlar.size() * 8, '\0');
    return s;
}

// The extension includes its dot. A dot before the last slash belongs to a directory:
// "/veri.d/tablo" has no extension.
std::string Uzanti(const std::string &ad)
{
    const size_t bolu = ad.find_last_of('/');
    const size_t nokta = ad.find_last_of('.');
    if (nokta == std::string::npos || (bolu != std::string::npos && nokta < bolu))
        return {};
    return ad.substr(nokta);
}

std::string UzantiDegistir(const std::string &ad, const std::string &uzanti)
{
    const std::string u = Uzanti(ad);
    // A name without an extension simply gets the new one appended.
    return ad.substr(0, ad.size() - u.size()) + uzanti;
}

std::string DosyaAdiKismi(const std::string &yol)
{
    const size_t bolu = yol.find_last_of('/');
    return bolu == std::string::npos ? yol : yol.substr(bolu + 1);
}

// "stok" gives stok.vdb, stok.vdm and stok.lck. A name with an extension of its own, such as
// "stok.tab", is kept for the data file, and the other two names replace that extension.
TVdbDosyaAdlari VdbDosyaAdlari(const std::string &tabloAdi)
{
    if (tabloAdi.empty())
        return {};
    TVdbDosyaAdlari d;
    d.Veri = Uzanti(tabloAdi).empty() ? tabloAdi + ".vdb" : tabloAdi;
    d.Yigin = UzantiDegistir(tabloAdi, ".vdm");
    d.Kilit = UzantiDegistir(tabloAdi, ".lck");
    return d;
}

// ---- fields ----

const TVdbAlanTanimi &TVdbField::Tanim() const
{
    // Field numbers count from 1, the definitions from 0.
    return fDs.AlanTanimlari[size_t(fNo - 1)];
}
const uint8_t *TVdbField::Veri() const
{
    // Null tells the Deger methods that there is no record to read; they answer with an empty
    // TDeger.
    return fDs.KayitVar() ? fDs.fTampon.data() + Tanim().Konum : nullptr;
}

// The gate for writes into the record buffer: it throws outside edit and insert state and for a
// field whose attribute bit 0x02 is set. The bytes reach the file when Kaydet runs.
uint8_t *TVdbField::YazVeri()
{
    if (fDs.fDurum != TVdbDataSet::dsDuzenleme && fDs.fDurum != TVdbDataSet::dsEkleme)
        throw THata("Dataset not in edit or insert mode");
    if (Tanim().Nitelikler & 0x02)
        throw THata("Field '" + Win1254denUtf8(Tanim().Ad) + "' cannot be modified");
    return fDs.fTampon.data() + Tanim().Konum;
}

void TVdbField::Temizle()
{
    uint8_t *p = YazVeri();
    // There is no separate null mark: the empty value is all zero bytes. For a blob field that is
    // a reference with length 0, which BlobOku reads as empty.
    std::memset(p, 0, size_t(Tanim().VeriBoyu));
}

void TVdbField::MetinKoy(const std::string &metin)
{
    // Empty text clears the field directly and so never meets the type's conversion.
    if (metin.empty()) {
        Temizle();
        return;
    }
    DegerKoy(TDeger::Metin(metin));
}

std::string TVdbField::Metin() const
{
    const TDeger d = Deger();
    if (d.BosMu())
        return {};
    const bool bicimli = !GorunumBicimi.empty();
    switch (d.Tur) {
    case TDegerTuru::Tam32:
    case TDegerTuru::Tam64:
    case TDegerTuru::Para:
        // Zero shows as empty text unless a display format is set; the format's content plays no
        // part here.
        return d.Tam == 0 && !bicimli ? std::string() : d.MetinOlarak();
    case TDegerTuru::Ondalik:
        return d.Ondalik == 0 && !bicimli ? std::string() : d.MetinOlarak();
    case TDegerTuru::TarihSaat: {
        if (d.Ondalik == 0)
            return {};
        const int tur = Tanim().Tur;
        if (tur == ftTime) {
            const std::string s = TarihMetni(d.Ondalik, true);
            // The time is the last eight characters, "hh:mm:ss", however long the year before it
            // is.
            return s.substr(s.size() - 8);
        }
        return TarihMetni(d.Ondalik, tur != ftDate);
    }
    default:
        return d.MetinOlarak();
    }
}

namespace {

class TVdbStringField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::Metin(SifiraKadar(p, size_t(Tanim().VeriBoyu))) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        uint8_t *p = YazVeri();
        // Cut to the declared size, one less than the bytes of the field, so the closing zero
        // remains.
        const std::string m = d.MetinOlarak().substr(0, size_t(std::max(Tanim().Boyut, 0)));
        // Clears the whole field first, or the tail of a longer old text would stay in the record.
        std::memset(p, 0, size_t(Tanim().VeriBoyu));
        std::memcpy(p, m.data(), m.size());
    }
};

class TVdbWideStringField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::Metin(Utf16dan1254(p, size_t(Tanim().VeriBoyu))) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        uint8_t *p = YazVeri();
        const size_t boy = size_t(Tanim().VeriBoyu);
        std::memset(p, 0, boy);
        // the code page's letters as their UTF-16 units (all of them lie in the basic plane), a zero left at the end
        const std::string u8 = Win1254denUtf8(d.MetinOlarak());
        size_t j = 0;
        // The condition keeps the last unit free: with size 3 the field has 8 bytes, j runs over
        // 0, 1 and 2, and the fourth unit remains zero.
        for (size_t i = 0; i < u8.size() && (j + 1) * 2 < boy; ++j) {
            uint32_t k = uint8_t(u8[i]);
            if (k < 0x80) {
                i += 1;
            } else if ((k & 0xE0) == 0xC0 && i + 1 < u8.size()) {
                // A two-byte sequence carries 5 + 6 bits, the three-byte one below 4 + 6 + 6 bits.
                k = ((k & 0x1F) << 6) | (uint8_t(u8[i + 1]) & 0x3F);
                i += 2;
            } else if (i + 2 < u8.size()) {
                k = ((k & 0x0F) << 12) | ((uint8_t(u8[i + 1]) & 0x3F) << 6) | (uint8_t(u8[i + 2]) & 0x3F);
                i += 3;
            } else {
                break;
            }
            U16Koy(p + 2 * j, uint16_t(k));
        }
    }
};

// small integer (one byte when its size is 1), integer and word
class TVdbSmallIntField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        if (!p)
            return {};
        // The one-byte form is unsigned, 0 to 255; the two-byte form is signed.
        return TDeger::Tam32(Tanim().VeriBoyu == 1 ? p[0] : I16Al(p));
    }
    void DegerKoy(const TDeger &d) override
    {
        uint8_t *p = YazVeri();
        const int64_t v = d.TamOlarak();
        if (Tanim().VeriBoyu == 1)
            p[0] = uint8_t(v);
        else
            U16Koy(p, uint16_t(int16_t(v)));
    }
};

class TVdbIntegerField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::Tam32(I32Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override { I32Koy(YazVeri(), int32_t(d.TamOlarak())); }
};

class TVdbWordField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        // Unsigned, so a stored 0xFFFF reads as 65535 and not as -1.
        return p ? TDeger::Tam32(U16Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override { U16Koy(YazVeri(), uint16_t(d.TamOlarak())); }
};

class TVdbFloatField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::OndalikSayi(F64Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        double v = 0;
        d.OndalikOlarak(v);
        F64Koy(YazVeri(), v);
    }
};

class TVdbCurrencyField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        // The stored integer counts ten-thousandths: 12.5 is held as 125000.
        return p ? TDeger::Para(I64Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        int64_t v = 0;
        // An empty value is written as 0. Text that is no amount throws before the buffer is
        // touched, so the old value stays.
        if (!d.BosMu() && !d.OnBindeOlarak(v))
            throw THata("'" + Win1254denUtf8(d.MetinOlarak()) + "' is not a valid floating point value for field '" +
                        Win1254denUtf8(Tanim().Ad) + "'");
        I64Koy(YazVeri(), v);
    }
};

// date, time and date-time: a double of days since 30.12.1899
class TVdbDateTimeField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::TarihSaat(F64Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        double v = 0;
        d.OndalikOlarak(v);
        F64Koy(YazVeri(), v);
    }
};
class TVdbDateField : public TVdbDateTimeField
{
    using TVdbDateTimeField::TVdbDateTimeField;
};
class TVdbTimeField : public TVdbDateTimeField
{
    using TVdbDateTimeField::TVdbDateTimeField;
};

// the framework's time-stamp record: int32 milliseconds of the day, int32 days from 1.1.0001 (day 1)
class TVdbTimeStampField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        if (!p)
            return {};
        const int32_t ms = I32Al(p), gun = I32Al(p + 4);
        // An all-zero field means no date. Without this case it would come out as day -693594.
        if (gun == 0 && ms == 0)
            return TDeger::TarihSaat(0);
        // 693594 is the day number of 30.12.1899, day 0 of the other date fields. Day 693595 with
        // 43200000 ms gives 1.5, noon on 31.12.1899.
        return TDeger::TarihSaat(double(gun) - 693594.0 + double(ms) / 86400000.0);
    }
    void DegerKoy(const TDeger &d) override
    {
        double v = 0;
        d.OndalikOlarak(v);
        uint8_t *p = YazVeri();
        // Rounding down keeps the part of the day at or above zero for dates before day 0 too, so
        // the milliseconds are not negative.
        const double gun = std::floor(v);
        I32Koy(p, int32_t(std::lround((v - gun) * 86400000.0)));
        I32Koy(p + 4, int32_t(gun + 693594.0));
    }
};

class TVdbLargeIntField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        return p ? TDeger::Tam64(I64Al(p)) : TDeger();
    }
    void DegerKoy(const TDeger &d) override { I64Koy(YazVeri(), d.TamOlarak()); }
};

// A number assigned during insert lasts in KopyaModu; otherwise Kaydet replaces it with the next
// one from the field's slot.
class TVdbAutoIncField : public TVdbLargeIntField
{
public:
    using TVdbLargeIntField::TVdbLargeIntField;
    void DegerKoy(const TDeger &d) override
    {
        // outside insert and copy mode an auto-increment value is not written
        if (!fDs.KopyaModu && fDs.Durum() != TVdbDataSet::dsEkleme)
            return;
        TVdbLargeIntField::DegerKoy(d);
    }
};

class TVdbBytesField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        const uint8_t *p = Veri();
        // The value has the full field width, zero bytes included.
        return p ? TDeger::Baytlar(std::string(reinterpret_cast<const char *>(p), size_t(Tanim().VeriBoyu))) : TDeger();
    }
    void DegerKoy(const TDeger &d) override
    {
        uint8_t *p = YazVeri();
        std::memset(p, 0, size_t(Tanim().VeriBoyu));
        const std::string m = d.MetinOlarak();
        // Longer input is cut, shorter input keeps the zeros set just above.
        std::memcpy(p, m.data(), std::min(m.size(), size_t(Tanim().VeriBoyu)));
    }
};

// The record holds a reference, the content is in the heap file. An assignment writes the content
// to the heap at once, while the changed reference waits in the record buffer for Kaydet.
class TVdbBlobField : public TVdbField
{
public:
    using TVdbField::TVdbField;
    TDeger Deger() const override
    {
        if (!fDs.KayitVar())
            return {};
        return TDeger::Baytlar(fDs.BlobOku(fNo));
    }
    void DegerKoy(const TDeger &d) override { fDs.BlobYaz(fNo, d.MetinOlarak()); }
};
class TVdbMemoField : public TVdbBlobField
{
public:
    using TVdbBlobField::TVdbBlobField;
    TDeger Deger() const override
    {
        if (!fDs.KayitVar())
            return {};
        // The same bytes as a blob, but marked as text, which lets FiltreKabul lower-case them for
        // a case-insensitive filter.
        return TDeger::Metin(fDs.BlobOku(fNo));
    }
};
class TVdbGraphicField : public TVdbBlobField
{
    using TVdbBlobField::TVdbBlobField;
};

} // namespace

TVdbBooleanField::TVdbBooleanField(TVdbDataSet &ds, int no) : TVdbField(ds, no)
{
}

TDeger TVdbBooleanField::Deger() const
{
    const uint8_t *p = Veri();
    // Any byte other than 0 counts as true, although writing stores 0 or 1.
    return p ? TDeger::Mantiksal(p[0] != 0) : TDeger();
}

std::string TVdbBooleanField::Metin() const
{
    const uint8_t *p = Veri();
    return p ? (p[0] ? fDogru : fYanlis) : std::string();
}

void TVdbBooleanField::DegerKoy(const TDeger &d)
{
    // Text is matched against the display words; other types go by their integer value.
    if (d.Tur == TDegerTuru::Metin) {
        MetinKoy(d.Veri);
        return;
    }
    YazVeri()[0] = d.TamOlarak() != 0 ? 1 : 0;
}

// "Evet;Hayır" shows true as "Evet" and false as "Hayır". Without a semicolon the whole text
// stands for true and false is shown as empty text.
void TVdbBooleanField::GorunumDegerleriKoy(const std::string &degerler)
{
    if (degerler.empty()) {
        fDogru = "True";
        fYanlis = "False";
        return;
    }
    const size_t ayrac = degerler.find(';');
    fDogru = degerler.substr(0, ayrac);
    fYanlis = ayrac == std::string::npos ? std::string() : degerler.substr(ayrac + 1, 255);
}

void TVdbBooleanField::MetinKoy(const std::string &metin)
{
    // The beginning of a display word is enough, in any case: with "Evet;Hayır", "ev" is true and
    // "h" is false.
    auto basi = [&](const std::string &kimin) {
        return !metin.empty() && metin.size() <= kimin.size() &&
               AdKarsilastir(TurkceKucuk(kimin.substr(0, metin.size())), TurkceKucuk(metin)) == 0;
    };
    uint8_t *p = YazVeri();
    if (metin.empty()) {
        // Empty input means whichever value is displayed as empty text. When neither is, the field
        // is cleared, which is false.
        if (fYanlis.empty())
            p[0] = 0;
        else if (fDogru.empty())
            p[0] = 1;
        else
            Temizle();
    } else if (basi(fYanlis)) {
        p[0] = 0;
    } else if (basi(fDogru)) {
        p[0] = 1;
    } else {
        throw THata("'" + Win1254denUtf8(metin) + "' is not a valid boolean value for field '" +
                    Win1254denUtf8(Tanim().Ad) + "'");
    }
}

// Chooses the class that decodes a field's bytes. The definition must already be in
// ds.AlanTanimlari, since the type is looked up there.
std::unique_ptr<TVdbField> VdbAlanSinifi(TVdbDataSet &ds, int no)
{
    switch (ds.AlanTanimlari[size_t(no - 1)].Tur) {
    case ftString:
        return std::make_unique<TVdbStringField>(ds, no);
    case ftWideString:
        return std::make_unique<TVdbWideStringField>(ds, no);
    case ftSmallint:
        return std::make_unique<TVdbSmallIntField>(ds, no);
    case ftInteger:
        return std::make_unique<TVdbIntegerField>(ds, no);
    case ftWord:
        return std::make_unique<TVdbWordField>(ds, no);
    case ftBoolean:
        return std::make_unique<TVdbBooleanField>(ds, no);
    case ftFloat:
        return std::make_unique<TVdbFloatField>(ds, no);
    case ftCurrency:
        return std::make_unique<TVdbCurrencyField>(ds, no);
    case ftDate:
        return std::make_unique<TVdbDateField>(ds, no);
    case ftTime:
        return std::make_unique<TVdbTimeField>(ds, no);
    case ftDateTime:
        return std::make_unique<TVdbDateTimeField>(ds, no);
    case ftTimeStamp:
        return std::make_unique<TVdbTimeStampField>(ds, no);
    case ftLargeint:
        return std::make_unique<TVdbLargeIntField>(ds, no);
    case ftAutoInc:
        return std::make_unique<TVdbAutoIncField>(ds, no);
    case ftMemo:
    case ftFmtMemo:
        return std::make_unique<TVdbMemoField>(ds, no);
    case ftGraphic:
        return std::make_unique<TVdbGraphicField>(ds, no);
    case 15:
    case 19:
    case 20:
    case 21:
        return std::make_unique<TVdbBlobField>(ds, no);
    default:
        // ftBytes, ftVarBytes and ftGuid have no class of their own and are handled as raw bytes.
        return std::make_unique<TVdbBytesField>(ds, no);
    }
}

// ---- data set ----

TVdbDataSet::TVdbDataSet() = default;
TVdbDataSet::~TVdbDataSet()
{
    // Kapat may have waiting records to write, and an exception leaving a destructor would end the
    // program. An edit not yet saved with Kaydet is dropped.
    try {
        Kapat();
    } catch (...) {
    }
}

void TVdbDataSet::TabloAdiKoy(const std::string &ad)
{
    fTabloAdi = ad;
    fDosyalar = VdbDosyaAdlari(ad);
}

// Throws in all cases, so callers need no return after it.
void TVdbDataSet::Bozuk(const std::string &yer) const
{
    throw THata("\"" + DosyaAdiKismi(fDosyalar.Veri) + "\" tablosu bozuk: " + yer + ".");
}

int64_t TVdbDataSet::DosyaBoyu(int fd) const
{
    struct stat st;
    // A closed descriptor counts as an empty file, so callers can compare sizes without a test of
    // their own.
    return fd >= 0 && ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : 0;
}

// Opens the table, counts the opening in the header, loads the records and builds the list. An
// open table is closed first, which also writes its waiting records.
void TVdbDataSet::Ac()
{
    if (Acik())
        Kapat();
    fKonum = -1;
    const std::string ad = DosyaAdiKismi(fDosyalar.Veri);
    fVeriFd = ::open(fDosyalar.Veri.c_str(), (ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
    if (fVeriFd < 0)
        Hata(Bicim("%s tarafından \"%s\" isimli tablo açılamadı.", Ad, ad));
    // From here on a failure closes what was opened and passes the error on, so the data set is
    // never left half open.
    try {
        const int64_t boy = DosyaBoyu(fVeriFd);
        TVdbBaslik b;
        bool imza = false;
        {
            // The head is read through a map, which costs only the pages it touches; the records are then read
            // once, into the place they stay, so that a table costs its size and no more.
            TDosyaHaritasi harita(fVeriFd, size_t(boy));
            // An empty file is not an open error; it goes on and is refused for its missing
            // signature.
            if (boy > 0 && !harita.Veri())
                Hata(Bicim("%s tarafından \"%s\" isimli tablo açılamadı.", Ad, ad));
            try {
                imza = VdbBaslikCoz(harita.Veri(), harita.Boy(), b);
            } catch (const TBozuk &e) {
                // The decoder knows just the place of the damage; this adds the table's name to
                // the message.
                Bozuk(e.what());
            }
        }
        if (!imza)
            throw TImzaHatasi("\"" + ad + "\" geçerli bir veri tablosu değil.");
        if (!ReadOnly) {
            // The counter starts again at 0 before it would leave the int32 range, and also when
            // the file holds a negative number.
            int32_t sayac = b.AcilisSayaci >= 0x7FFFFFFE || b.AcilisSayaci < 0 ? 0 : b.AcilisSayaci + 1;
            uint8_t t[4];
            I32Koy(t, sayac);
            KilitliYaz(t, 4, int64_t(SayacKonumu), false);
            b.AcilisSayaci = sayac;
        }
        fBaslik = std::move(b);
        // The definitions must be in place before the field objects are made, because
        // VdbAlanSinifi and the fields read them from here and not from fBaslik.
        AlanTanimlari = fBaslik.Alanlar;
        IndeksTanimlari = fBaslik.Indeksler;
        // The language stored in the table applies unless CodePage overrides it.
        fYerel = DilYerelKimligi(CodePage != lgTableDefault ? CodePage : fBaslik.Dil);
        fAlanlar.clear();
        for (int i = 1; i <= AlanSayisi(); ++i)
            fAlanlar.push_back(VdbAlanSinifi(*this, i));
        const size_t kayitlar = fBaslik.KayitAdedi * size_t(fBaslik.KayitBoyu);
        fKayitAlani.assign(kayitlar, 0);
        // The size was taken when the file was opened; if the file has become shorter since, the
        // read fails and so does the opening.
        if (kayitlar > 0 && !TamOku(fVeriFd, fKayitAlani.data(), kayitlar, int64_t(fBaslik.IlkKayit)))
            Hata(Bicim("%s tarafından \"%s\" isimli tablo açılamadı.", Ad, ad));
        fTampon.assign(size_t(fBaslik.KayitBoyu), 0);
        if (fBaslik.YiginVar) {
            // A missing heap file is created when the table is writable. Read only, the table
            // opens without one, and BlobOku complains when a record really refers to content.
            if (!DosyaVar(fDosyalar.Yigin) && !ReadOnly) {
                const int fd = ::open(fDosyalar.Yigin.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
                if (fd >= 0)
                    ::close(fd);
            }
            if (DosyaVar(fDosyalar.Yigin))
                fYiginFd = ::open(fDosyalar.Yigin.c_str(), (ReadOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC);
            if (fYiginFd < 0 && !ReadOnly)
                Hata(Bicim("%s tarafından \"%s\" isimli tabloya ait yığın dosyası açılamadı.", Ad, ad));
        }
        fDurum = dsGezinme;
        ListeKur();
    } catch (...) {
        Kapat();
        throw;
    }
}

// Can be called on a closed data set too. Ac, TabloOlustur and the destructor rely on that.
void TVdbDataSet::Kapat()
{
    // Comes before the close, while the descriptor for the waiting records is still valid.
    BekleyenleriYaz();
    if (fVeriFd >= 0)
        ::close(fVeriFd);
    if (fYiginFd >= 0)
        ::close(fYiginFd);
    // Resetting both keeps a second call from closing a number the system may have given to
    // another file.
    fVeriFd = fYiginFd = -1;
    fDurum = dsKapali;
    fListe.clear();
    fAnahtarlar.clear();
    fKayitAlani.clear();
    fBekleyen.clear();
    fAlanlar.clear();
    fKonum = -1;
    fBaslik.KayitBoyu = 0;
}

const uint8_t *TVdbDataSet::DosyaKaydi(int32_t konum) const
{
    // The caller vouches for the position. Multiplying as size_t keeps large tables from
    // overflowing 32 bits.
    return fKayitAlani.data() + size_t(konum) * size_t(fBaslik.KayitBoyu);
}

// Takes in records appended by others by measuring the file again. The current position is lost,
// because ListeKur resets it.
void TVdbDataSet::Yenile()
{
    if (!Acik())
        return;
    // The area is rebuilt from the file, so records still waiting in memory have to be written
    // first or they would vanish from it.
    BekleyenleriYaz();
    const int64_t boy = DosyaBoyu(fVeriFd);
    const size_t adet =
        boy > int64_t(fBaslik.IlkKayit) ? (size_t(boy) - fBaslik.IlkKayit) / size_t(fBaslik.KayitBoyu) : 0;
    fKayitAlani.assign(adet * size_t(fBaslik.KayitBoyu), 0);
    if (!fKayitAlani.empty() && !TamOku(fVeriFd, fKayitAlani.data(), fKayitAlani.size(), int64_t(fBaslik.IlkKayit)))
        fKayitAlani.clear();
    fBaslik.KayitAdedi = fKayitAlani.size() / size_t(fBaslik.KayitBoyu);
    ListeKur();
}

// Returns the number from 1 of the first field of that name, and 0 when there is none.
int TVdbDataSet::AlanNoBul(const std::string &ad) const
{
    for (size_t i = 0; i < AlanTanimlari.size(); ++i)
        if (AdKarsilastir(AlanTanimlari[i].Ad, ad) == 0)
            return int(i + 1);
    return 0;
}

TDeger TVdbDataSet::KayitAlanDegeri(const uint8_t *kayit, int alanNo)
{
    // the field classes read the current buffer: lend them this record for the moment
    std::vector<uint8_t> sakla(kayit, kayit + fBaslik.KayitBoyu);
    sakla.swap(fTampon);
    // The earlier flag is kept and put back instead of simply cleared, so a nested call does not
    // end the outer loan.
    const bool odunc = fOdunc;
    fOdunc = true;
    TDeger d;
    try {
        d = fAlanlar[size_t(alanNo - 1)]->Deger();
    } catch (...) {
        fOdunc = odunc;
        fTampon.swap(sakla);
        throw;
    }
    fOdunc = odunc;
    fTampon.swap(sakla);
    return d;
}

bool TVdbDataSet::FiltreKabul(const uint8_t *kayit)
{
    return FiltreSagla(fFiltre, [&](int no) {
        TDeger d = KayitAlanDegeri(kayit, no);
        // FiltreCoz lower-cased the literals, so the record's texts have to be lower-cased to
        // match.
        if (FiltreBuyukKucukDuyarsiz && d.Tur == TDegerTuru::Metin)
            d.Veri = TurkceKucuk(d.Veri);
        return d;
    });
}

// Builds one text from the sort fields of a record, arranged so that comparing texts orders the
// records. Numbers are padded to a fixed width and dates are written with the year first.
std::string TVdbDataSet::AnahtarBicimle(const uint8_t *kayit) const
{
    std::string k;
    const bool cok = fSiraAlanlari.size() > 1;
    for (int no : fSiraAlanlari) {
        const TVdbAlanTanimi &a = AlanTanimlari[size_t(no - 1)];
        const uint8_t *p = kayit + a.Konum;
        std::string parca;
        bool kopya = false;
        switch (a.Tur) {
        case ftString: {
            const std::string m = SifiraKadar(p, size_t(a.VeriBoyu));
            // Strings of size 10 may hold a date and go through TarihSirasi; others are cut to the
            // declared size.
            parca = a.Boyut == 10 ? TarihSirasi(m) : m.substr(0, size_t(std::max(a.Boyut, 0)));
            kopya = true;
            break;
        }
        case ftSmallint:
            parca = a.VeriBoyu == 1 ? std::to_string(p[0]) : Dolgulu(I16Al(p), 6);
            break;
        case ftInteger:
            parca = Dolgulu(I32Al(p), 11);
            break;
        case ftWord:
            parca = Dolgulu(U16Al(p), 5);
            break;
        case ftBoolean:
            parca = std::to_string(p[0]);
            break;
        case ftFloat: {
            const double d = F64Al(p);
            // Times 10000, the limit 9.2e14 is 9.2e18, just inside int64. Larger values,
            // infinities and NaN add nothing to the key.
            parca = std::isfinite(d) && std::fabs(d) < 9.2e14 ? DolguluKesirli(std::llround(d * 10000), 17, 3) : "";
            break;
        }
        case ftCurrency:
            parca = DolguluKesirli(I64Al(p), 16, 4);
            break;
        case ftDate:
        case ftTime:
        case ftDateTime: {
            const double d = F64Al(p);
            int y, m, g;
            GunSayisindanTarih(d, y, m, g);
            // The part of the day is taken as 0 for a value that is no finite number, so that
            // lround is not given one.
            const double kesir = std::isfinite(d) ? d - std::floor(d) : 0;
            const int sn = int(std::lround(kesir * 86400.0)) % 86400;
            const std::string tarih = Dolgulu(y, 4) + IkiBasamak(m) + IkiBasamak(g);
            const std::string saat = IkiBasamak(sn / 3600) + IkiBasamak(sn / 60 % 60) + IkiBasamak(sn % 60);
            parca = a.Tur == ftDate ? tarih : a.Tur == ftTime ? saat : tarih + saat;
            break;
        }
        case ftBytes:
        case ftVarBytes:
        case ftMemo:
        case ftFmtMemo:
        case ftWideString:
            parca = SifiraKadar(p, size_t(a.VeriBoyu));
            kopya = true;
            break;
        case ftAutoInc:
        case ftLargeint:
            parca = Dolgulu(I64Al(p), 16);
            break;
        default:
            break;
        }
        // With several fields a short text is filled with blanks so the next field begins at the
        // same column: "AB" in a size-5 field becomes "AB   ". A single text field needs no
        // filling.
        if (cok && kopya) {
            const size_t hedef = size_t(a.Tur == ftString ? a.Boyut : a.VeriBoyu - 1);
            if (parca.size() < hedef)
                parca.append(hedef - parca.size(), ' ');
        }
        k += parca;
    }
    // A record without flag bit 8 gets a closing "1". The field-by-field comparison in ListeKur
    // tests the same bit last.
    if (!(I32Al(kayit) & 8))
        k += '1';
    return k;
}

namespace {
std::string AnahtarSirasi(const std::string &k)
{
    // Exactly ten characters with slashes in the third and sixth place are taken as a date:
    // "31/12/2004" becomes "20041231".
    if (k.size() == 10 && k[2] == '/' && k[5] == '/')
        return k.substr(6, 4) + k.substr(3, 2) + k.substr(0, 2);
    return k;
}
} // namespace

// Rebuilds the list of visible records: it parses the filter, settles the sort fields, gathers the
// positions of accepted records and sorts them. No record is current afterwards.
void TVdbDataSet::ListeKur()
{
    fListe.clear();
    fAnahtarlar.clear();
    fKonum = -1;
    if (Filtered) {
        fFiltre = FiltreCoz(
            Filter, [this](const std::string &ad) { return AlanNoBul(ad); }, FiltreBuyukKucukDuyarsiz);
    }
    fSiraAlanlari.clear();
    // This exact text switches sorting off and leaves the records in file order.
    if (IndexFieldNames != "Don't Use Primary Index") {
        std::string m = IndexFieldNames;
        std::replace(m.begin(), m.end(), ';', ',');
        for (const std::string &ad : Bol(TurkceKucuk(m), ", ", true))
            if (const int no = AlanNoBul(ad))
                fSiraAlanlari.push_back(no);
        if (Kirp(IndexFieldNames).empty()) {
            for (const TVdbIndeksTanimi &x : IndeksTanimlari) {
                // Without a given order, the first index with option bit 1 or the name
                // "Sirali_Alanlar" supplies the sort fields.
                if (!(x.Secenekler & 1) && x.Ad != "Sirali_Alanlar")
                    continue;
                for (const std::string &ad : Bol(x.Alanlar, ", ", true))
                    for (size_t i = 0; i < AlanTanimlari.size(); ++i)
                        if (AlanTanimlari[i].Ad == ad)
                            fSiraAlanlari.push_back(int(i + 1));
                break;
            }
        }
    }
    // The record length is 0 after Kapat; the lower bound of 1 avoids a division by zero.
    const size_t adet = fKayitAlani.size() / size_t(std::max(fBaslik.KayitBoyu, 1));
    fListe.reserve(adet);
    // Key mode keeps one key text per list entry in fAnahtarlar, at the same index as in fListe.
    // Other methods that insert or erase entries must treat both alike.
    const bool anahtarli = !UseDataMemory && !fSiraAlanlari.empty();
    if (anahtarli)
        fAnahtarlar.reserve(adet);
    for (size_t r = 0; r < adet; ++r) {
        const uint8_t *k = DosyaKaydi(int32_t(r));
        // Bit 2 is the deletion mark set by Sil; such a record keeps its place in the file but
        // never enters the list.
        if (I32Al(k) & 2)
            continue;
        if (Filtered && !FiltreKabul(k))
            continue;
        fListe.push_back(int32_t(r));
        if (anahtarli)
            fAnahtarlar.push_back(AnahtarSirasi(AnahtarBicimle(k)));
    }
    if (fListe.empty() || fSiraAlanlari.empty())
        return;
    if (anahtarli) {
        // Indexes are sorted instead of the lists themselves, so that one order can be applied to
        // positions and keys together.
        std::vector<int32_t> sira(fListe.size());
        for (size_t i = 0; i < sira.size(); ++i)
            sira[i] = int32_t(i);
        std::sort(sira.begin(), sira.end(), [this](int32_t a, int32_t b) {
            const int r = MetinKarsilastir(fAnahtarlar[size_t(a)], fAnahtarlar[size_t(b)]);
            // Equal keys fall back to file position, since std::sort gives no fixed order to equal
            // elements.
            return r != 0 ? r < 0 : fListe[size_t(a)] < fListe[size_t(b)];
        });
        std::vector<int32_t> liste(fListe.size());
        std::vector<std::string> anahtarlar(fListe.size());
        for (size_t i = 0; i < sira.size(); ++i) {
            liste[i] = fListe[size_t(sira[i])];
            // Each index occurs once in sira, so no key is moved from twice.
            anahtarlar[i] = std::move(fAnahtarlar[size_t(sira[i])]);
        }
        fListe = std::move(liste);
        fAnahtarlar = std::move(anahtarlar);
        // key mode holds no copy of the records
        return;
    }
    // Compares the bytes of two records field by field, without building keys; the first field
    // that differs decides.
    auto alanKarsilastir = [this](const uint8_t *x, const uint8_t *y) {
        for (int no : fSiraAlanlari) {
            const TVdbAlanTanimi &a = AlanTanimlari[size_t(no - 1)];
            const uint8_t *p = x + a.Konum, *q = y + a.Konum;
            int r = 0;
            // Comparing instead of subtracting cannot overflow, whatever the two numbers are.
            auto kars = [&r](auto u, auto v) { r = u < v ? -1 : (v < u ? 1 : 0); };
            switch (a.Tur) {
            case ftString: {
                std::string u = SifiraKadar(p, size_t(a.VeriBoyu)), v = SifiraKadar(q, size_t(a.VeriBoyu));
                if (a.Boyut == 10) {
                    u = TarihSirasi(u);
                    v = TarihSirasi(v);
                }
                r = MetinKarsilastir(u, v);
                break;
            }
            case ftSmallint:
                if (a.VeriBoyu == 1)
                    kars(p[0], q[0]);
                else
                    kars(I16Al(p), I16Al(q));
                break;
            case ftInteger:
                kars(I32Al(p), I32Al(q));
                break;
            case ftWord:
                kars(U16Al(p), U16Al(q));
                break;
            case ftBoolean:
                kars(p[0], q[0]);
                break;
            case ftFloat:
            case ftDate:
            case ftTime:
            case ftDateTime: {
                // a NaN would break the order: it sorts as below every number
                const double u = F64Al(p), v = F64Al(q);
                const bool nu = std::isnan(u), nv = std::isnan(v);
                if (nu || nv)
                    r = nu == nv ? 0 : (nu ? -1 : 1);
                else
                    kars(u, v);
                break;
            }
            case ftCurrency:
            case ftAutoInc:
            case ftLargeint:
                kars(I64Al(p), I64Al(q));
                break;
            // Types without a rule count as equal and leave the decision to the next field.
            default:
                break;
            }
            if (r != 0)
                return r;
        }
        // Among records equal in all sort fields, those with flag bit 8 come first.
        const bool mx = I32Al(x) & 8, my = I32Al(y) & 8;
        return mx == my ? 0 : (mx ? -1 : 1);
    };
    std::sort(fListe.begin(), fListe.end(), [&](int32_t a, int32_t b) {
        const int r = alanKarsilastir(DosyaKaydi(a), DosyaKaydi(b));
        return r != 0 ? r < 0 : a < b;
    });
}

// Loads the record at fKonum into the buffer. With fKonum before the first or behind the last
// record it does nothing, and the buffer keeps its old bytes.
void TVdbDataSet::KayitGetir()
{
    if (fKonum < 0 || fKonum >= KayitSayisi())
        return;
    const int32_t konum = fListe[size_t(fKonum)];
    // The copy in memory is used when it reaches that far; otherwise the record is read from the
    // file.
    if (UseDataMemory || fKayitAlani.size() >= (size_t(konum) + 1) * size_t(fBaslik.KayitBoyu)) {
        const uint8_t *k = DosyaKaydi(konum);
        std::memcpy(fTampon.data(), k, fTampon.size());
    } else {
        TamOku(fVeriFd, fTampon.data(), fTampon.size(), int64_t(fBaslik.IlkKayit) + int64_t(konum) * fBaslik.KayitBoyu);
    }
}

void TVdbDataSet::KayitNoKoy(int n)
{
    if (!Acik())
        return;
    // Saving comes before the range test, because a new record changes the number of entries in
    // the list.
    if (fDurum == dsDuzenleme || fDurum == dsEkleme)
        Kaydet();
    if (n < 0 || n > KayitSayisi() || n == KayitNo())
        return;
    fKonum = n - 1;
    KayitGetir();
}

void TVdbDataSet::Ilk()
{
    // Stepping forward from before the first record loads it, or ends in the no-record state when
    // the list is empty.
    fKonum = -1;
    Sonraki();
}

void TVdbDataSet::Son()
{
    // This stands behind the last record, not on it; Onceki then moves to the last one and loads
    // it.
    fKonum = KayitSayisi();
}

void TVdbDataSet::SonaEkle()
{
    if (fDurum == dsDuzenleme || fDurum == dsEkleme)
        Kaydet();
    // Standing behind the end when Ekle remembers the position makes Kaydet put the new record at
    // the end of the list.
    Son();
    Ekle();
}

bool TVdbDataSet::Sonraki()
{
    if (fKonum >= KayitSayisi() - 1) {
        // Further calls stay at this place, and the buffer still holds the record loaded last.
        fKonum = KayitSayisi();
        return false;
    }
    ++fKonum;
    KayitGetir();
    return true;
}

bool TVdbDataSet::Onceki()
{
    if (fKonum <= 0) {
        // Before the first record, so a following Sonraki loads the first one.
        fKonum = -1;
        return false;
    }
    --fKonum;
    KayitGetir();
    return true;
}

// The record's place in the file, counted from 0 and deleted records included, unlike the record
// number, which follows the list.
int32_t TVdbDataSet::DosyaKonumu() const
{
    return KayitNo() > 0 ? fListe[size_t(fKonum)] : -1;
}

// Searches the visible records from the first one on, comparing values as text. A hit becomes the
// current record; without one the earlier position is restored. An unknown field name gives false
// before anything moves.
bool TVdbDataSet::Bul(const std::string &alanlar, const std::vector<TDeger> &degerler, bool duyarsiz, bool kismi)
{
    const std::vector<std::string> adlar = Bol(alanlar, ";,", true);
    std::vector<int> nolar;
    std::vector<std::string> metinler;
    for (size_t i = 0; i < adlar.size(); ++i) {
        int no = 0;
        const std::string aranan = TurkceKucuk(adlar[i]);
        for (size_t k = 0; k < AlanTanimlari.size(); ++k)
            if (TurkceKucuk(AlanTanimlari[k].Ad) == aranan)
                no = int(k + 1);
        if (no == 0)
            return false;
        nolar.push_back(no);
        // A field without a matching value is compared with empty text.
        std::string m = i < degerler.size() ? degerler[i].MetinOlarak() : std::string();
        if (duyarsiz)
            m = TurkceKucuk(m);
        metinler.push_back(std::move(m));
    }
    const int onceki = KayitNo();
    for (int n = 1; n <= KayitSayisi(); ++n) {
        fKonum = n - 1;
        KayitGetir();
        bool uyar = true;
        for (size_t i = 0; i < nolar.size() && uyar; ++i) {
            std::string m = Alan(nolar[i]).Deger().MetinOlarak();
            if (duyarsiz)
                m = TurkceKucuk(m);
            if (kismi)
                m = m.substr(0, metinler[i].size());
            uyar = m == metinler[i];
        }
        if (uyar)
            return true;
    }
    // If no record was current this gives -1, and KayitGetir leaves the buffer alone.
    fKonum = onceki - 1;
    KayitGetir();
    return false;
}

// ---- writing ----

bool TVdbDataSet::KilitliYaz(const void *veri, size_t n, int64_t konum, bool sona)
{
    // A read-only data set reports failure here, before any lock is asked for.
    if (ReadOnly || fVeriFd < 0)
        return false;
    for (;;) {
        // When appending, the given position is ignored and the end of the file is used.
        const int64_t yer = sona ? DosyaBoyu(fVeriFd) : konum;
        if (!Kilitle(fVeriFd, yer, int64_t(n), F_WRLCK))
            return false;
        // The end was measured before the lock was granted. If the file grew from 1000 to 1050
        // meanwhile, the lock covers the wrong bytes, so it is released and the attempt repeated
        // at 1050.
        if (sona && DosyaBoyu(fVeriFd) != yer) {
            // another writer appended in the meantime
            Kilitle(fVeriFd, yer, int64_t(n), F_UNLCK);
            continue;
        }
        const bool tamam = TamYaz(fVeriFd, veri, n, yer);
        Kilitle(fVeriFd, yer, int64_t(n), F_UNLCK);
        return tamam;
    }
}

// Makes a new table from AlanTanimlari and IndeksTanimlari and opens it. An existing table of that
// name is replaced and its heap file removed.
void TVdbDataSet::TabloOlustur(int32_t a, int32_t b)
{
    if (fTabloAdi.empty())
        Hata(Ad + " için tablo adı tanımlanmamış");
    // Closing first finishes with the old file before it is emptied. Kapat leaves the public
    // definitions alone, and the new header is built from them.
    Kapat();
    const std::string ad = DosyaAdiKismi(fDosyalar.Veri);
    ::unlink(fDosyalar.Yigin.c_str());
    TVdbBaslik x;
    x.OlusturanBir = a;
    x.OlusturanIki = b;
    x.BilgiBir = OlusturmaArgumani;
    x.Dil = uint8_t(CodePage);
    x.Alanlar = AlanTanimlari;
    x.Indeksler = IndeksTanimlari;
    const std::string baytlar = VdbBaslikYaz(x);
    const int fd = ::open(fDosyalar.Veri.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    const bool tamam = fd >= 0 && TamYaz(fd, baytlar.data(), baytlar.size(), 0);
    if (fd >= 0)
        ::close(fd);
    if (!tamam)
        Hata(Bicim("%s tarafından \"%s\" isimli tablo oluşturulamadı.", Ad, ad));
    // Opening reads the new header back and creates the heap file when there are blob fields.
    Ac();
}

uint8_t *TVdbDataSet::KayitBaytlariYaz()
{
    if (fDurum != dsDuzenleme && fDurum != dsEkleme)
        Hata("Dataset not in edit or insert mode");
    return fTampon.data();
}

// Starts a new record in the buffer alone; it joins the file and the list in Kaydet.
void TVdbDataSet::Ekle()
{
    if (!Acik())
        Hata("\"" + DosyaAdiKismi(fDosyalar.Veri) + "\" tablosu kapalı.");
    if (fDurum == dsDuzenleme || fDurum == dsEkleme)
        Kaydet();
    // Marks where Kaydet will put the record in the list, and where Iptal returns to.
    fHatirlanan = KayitNo();
    fDurum = dsEkleme;
    // Zero bytes clear the flag word and make all fields empty; otherwise the new record would
    // start as a copy of the last one.
    std::fill(fTampon.begin(), fTampon.end(), 0);
}

void TVdbDataSet::Duzenle()
{
    // A second call does nothing, so changes made so far are kept.
    if (fDurum == dsDuzenleme || fDurum == dsEkleme)
        return;
    if (KayitNo() == 0)
        Hata("\"" + DosyaAdiKismi(fDosyalar.Veri) + "\" tablosunda geçersiz kayıt numarası.");
    fHatirlanan = KayitNo();
    fDurum = dsDuzenleme;
}

void TVdbDataSet::Iptal()
{
    if (fDurum != dsDuzenleme && fDurum != dsEkleme)
        return;
    fDurum = dsGezinme;
    // Editing changes nothing but the buffer of the record, so loading the remembered record again
    // undoes it. Coming from no record, fKonum becomes -1 and nothing is loaded.
    fKonum = fHatirlanan - 1;
    KayitGetir();
}

int64_t TVdbDataSet::OtomatikDilimi(int alanNo)
{
    uint8_t t[8];
    // Field 3 has its slot 16 bytes after the start of the area. The slot holds the number given
    // out last, and a failed read counts as 0.
    const int64_t yer = int64_t(fBaslik.YiginBasi) + 8 * int64_t(alanNo - 1);
    return TamOku(fVeriFd, t, 8, yer) ? I64Al(t) : 0;
}

// Appends the records gathered under TopluEkleme to the file in one write. With nothing waiting it
// succeeds at once.
bool TVdbDataSet::BekleyenleriYaz()
{
    if (fBekleyen.empty())
        return true;
    const bool tamam = fVeriFd >= 0 && TamYaz(fVeriFd, fBekleyen.data(), fBekleyen.size(), DosyaBoyu(fVeriFd));
    fBekleyen.clear();
    return tamam;
}

// In edit state the record is rewritten at its place; in insert state it receives its automatic
// numbers, is appended and enters the list; in any other state nothing happens.
void TVdbDataSet::Kaydet()
{
    const std::string ad = DosyaAdiKismi(fDosyalar.Veri);
    // a record rewritten in place must be in the file first
    if (fDurum == dsDuzenleme && !BekleyenleriYaz())
        Hata("\"" + ad + "\" tablosuna yazılamadı.");
    if (fDurum == dsDuzenleme) {
        if (KayitNo() == 0)
            Hata("\"" + ad + "\" tablosunda geçersiz kayıt numarası.");
        const int32_t konum = fListe[size_t(fKonum)];
        if (!KilitliYaz(fTampon.data(), fTampon.size(), int64_t(fBaslik.IlkKayit) + int64_t(konum) * fBaslik.KayitBoyu,
                        false))
            Hata("\"" + ad + "\" tablosuna yazılamadı.");
        // The copy in memory follows the file, since KayitGetir prefers it.
        if (fKayitAlani.size() >= (size_t(konum) + 1) * fTampon.size())
            std::memcpy(fKayitAlani.data() + size_t(konum) * fTampon.size(), fTampon.data(), fTampon.size());
        if (!UseDataMemory && !fSiraAlanlari.empty())
            fAnahtarlar[size_t(fKonum)] = AnahtarSirasi(AnahtarBicimle(fTampon.data()));
        fDurum = dsGezinme;
        return;
    }
    if (fDurum != dsEkleme)
        return;
    // auto-increment: each slot is read and written back under one lock, so two writers never share a value
    for (int no = 1; no <= AlanSayisi(); ++no) {
        const TVdbAlanTanimi &a = AlanTanimlari[size_t(no - 1)];
        if (a.Tur != ftAutoInc)
            continue;
        const int64_t yer = int64_t(fBaslik.YiginBasi) + 8 * int64_t(no - 1);
        if (ReadOnly || !Kilitle(fVeriFd, yer, 8, F_WRLCK))
            Hata("\"" + ad + "\" tablosunda Otomatik Arttırma yığını oluşturulmamış.");
        uint8_t t[8];
        const int64_t dilim = TamOku(fVeriFd, t, 8, yer) ? I64Al(t) : 0;
        uint8_t *alan = fTampon.data() + a.Konum;
        if (KopyaModu) {
            // In copy mode the record keeps its own number and the slot is raised when it lags
            // behind: slot 7 and record 12 leave 12 in the slot, so the next automatic number is
            // 13.
            if (dilim < I64Al(alan)) {
                std::memcpy(t, alan, 8);
                TamYaz(fVeriFd, t, 8, yer);
            }
        } else {
            // A slot of 7 becomes 8, and 8 is the number of the new record.
            I64Koy(t, dilim + 1);
            TamYaz(fVeriFd, t, 8, yer);
            I64Koy(alan, int64_t(int32_t(dilim + 1)));
        }
        Kilitle(fVeriFd, yer, 8, F_UNLCK);
    }
    const size_t boy = size_t(fBaslik.KayitBoyu);
    int32_t konum = 0;
    if (TopluEkleme) {
        if (ReadOnly || fVeriFd < 0) {
            fDurum = dsGezinme;
            return;
        }
        // the record area holds every record of the file and those waiting: the new one comes after them
        konum = int32_t(fKayitAlani.size() / boy);
        fBekleyen.insert(fBekleyen.end(), fTampon.begin(), fTampon.end());
        // Waiting records are written once they reach 1 MiB, which saves a lock and a write per
        // record.
        if (fBekleyen.size() >= (size_t(1) << 20) && !BekleyenleriYaz())
            Hata("\"" + ad + "\" tablosuna yazılamadı.");
    } else {
        // If the append fails, the data set returns to browsing and the list stays as it was.
        if (!KilitliYaz(fTampon.data(), fTampon.size(), 0, true)) {
            fDurum = dsGezinme;
            return;
        }
        // The position follows from the file size after the write: with the first record at 400, a
        // length of 100 and a size of 1000 it is 600 / 100 - 1 = 5.
        konum = int32_t((size_t(DosyaBoyu(fVeriFd)) - fBaslik.IlkKayit) / boy - 1);
    }
    // Others may have appended records that are not loaded here. Their places are filled with
    // zeros and stay out of fListe, so they are not shown until Yenile reads them.
    if (fKayitAlani.size() < (size_t(konum) + 1) * boy)
        fKayitAlani.resize((size_t(konum) + 1) * boy, 0);
    std::memcpy(fKayitAlani.data() + size_t(konum) * boy, fTampon.data(), boy);
    const bool anahtarli = !UseDataMemory && !fSiraAlanlari.empty();
    // The new record goes before the remembered one: from record 3 it becomes number 3 and the old
    // one number 4. Without a valid remembered number it goes to the end.
    const int yeni = fHatirlanan <= 0 || fHatirlanan > KayitSayisi() ? KayitSayisi() : fHatirlanan - 1;
    fListe.insert(fListe.begin() + yeni, konum);
    if (anahtarli)
        fAnahtarlar.insert(fAnahtarlar.begin() + yeni, AnahtarSirasi(AnahtarBicimle(fTampon.data())));
    fDurum = dsGezinme;
    fKonum = yeni;
    // A record the filter rejects is taken out of the list again, but it stays in the file.
    if (Filtered && !FiltreKabul(fTampon.data())) {
        fListe.erase(fListe.begin() + yeni);
        if (anahtarli)
            fAnahtarlar.erase(fAnahtarlar.begin() + yeni);
        // With an empty list this becomes -1, meaning no record.
        fKonum = std::min(fKonum, KayitSayisi() - 1);
        KayitGetir();
    }
}

// Marks the current record as deleted and takes it off the list. The file does not shrink and
// other records keep their positions. Changes not yet saved are dropped.
void TVdbDataSet::Sil()
{
    if (fDurum == dsDuzenleme || fDurum == dsEkleme)
        Iptal();
    if (KayitNo() == 0)
        return;
    // The record may still be waiting in memory; its flag word must be in the file before it can
    // be read and changed there.
    if (!BekleyenleriYaz())
        Hata("\"" + DosyaAdiKismi(fDosyalar.Veri) + "\" tablosuna yazılamadı.");
    const int32_t konum = fListe[size_t(fKonum)];
    const int64_t yer = int64_t(fBaslik.IlkKayit) + int64_t(konum) * fBaslik.KayitBoyu;
    uint8_t bas[4];
    if (!TamOku(fVeriFd, bas, 4, yer))
        Bozuk("kayıt " + std::to_string(konum + 1));
    // The flag word is read fresh from the file and just bit 2 is added, so its other bits are
    // preserved.
    I32Koy(bas, I32Al(bas) | 2);
    if (!KilitliYaz(bas, 4, yer, false))
        Hata("\"" + DosyaAdiKismi(fDosyalar.Veri) + "\" tablosuna yazılamadı.");
    if (fKayitAlani.size() >= (size_t(konum) + 1) * size_t(fBaslik.KayitBoyu))
        std::memcpy(fKayitAlani.data() + size_t(konum) * size_t(fBaslik.KayitBoyu), bas, 4);
    fListe.erase(fListe.begin() + fKonum);
    // The keys are empty when key mode is off, and then there is nothing to keep in step.
    if (!fAnahtarlar.empty())
        fAnahtarlar.erase(fAnahtarlar.begin() + fKonum);
    // The following record moves into the freed place; after deleting the last one, the new last
    // record becomes current.
    if (fKonum >= KayitSayisi())
        fKonum = KayitSayisi() - 1;
    KayitGetir();
}

// ---- blobs ----

std::string TVdbDataSet::BlobOku(int alanNo)
{
    const TVdbAlanTanimi &a = AlanTanimlari[size_t(alanNo - 1)];
    const uint8_t *d = fTampon.data() + a.Konum;
    // The reference begins with the offset in the heap and the length at first writing; the
    // current length and the reserved space follow.
    const uint32_t ofs = U32Al(d), cur = U32Al(d + 8);
    // Tested before the heap is touched, so an empty value can be read without a heap file.
    if (cur == 0)
        return {};
    const std::string yer = "\"" + Win1254denUtf8(a.Ad) + "\" alanının yığın adresi";
    const int64_t yiginBoyu = DosyaBoyu(fYiginFd);
    // Added in 64 bits, since offset and length could wrap around in 32. The test also comes
    // before the allocation, so a damaged length cannot ask for gigabytes.
    if (fYiginFd < 0 || uint64_t(ofs) + cur > uint64_t(yiginBoyu))
        Bozuk(yer);
    std::string s(cur, '\0');
    if (!TamOku(fYiginFd, s.data(), cur, ofs))
        Bozuk(yer);
    return s;
}

void TVdbDataSet::BlobYaz(int alanNo, const std::string &baytlar)
{
    const TVdbAlanTanimi &a = AlanTanimlari[size_t(alanNo - 1)];
    // Throws outside edit and insert state, before anything is written to the heap.
    uint8_t *d = KayitBaytlariYaz() + a.Konum;
    if (fYiginFd < 0)
        Hata(Bicim("%s tarafından \"%s\" isimli tabloya ait yığın dosyası açılamadı.", Ad,
                   DosyaAdiKismi(fDosyalar.Veri)));
    const int64_t duyurulan = int64_t(baytlar.size());
    uint32_t ofs = U32Al(d), ilk = U32Al(d + 4), cur = U32Al(d + 8), kap = U32Al(d + 12);
    if (duyurulan == 0) {
        // an empty value keeps its space: only the current length changes
        cur = 0;
    } else {
        // Content that fits the reserved space is overwritten in place: with 100 reserved, 80
        // bytes stay there and the reserve remains 100, while 150 bytes go to the end of the heap.
        // The old space is not used again.
        const bool yeniYer = (cur == 0 && duyurulan <= 0) || int64_t(kap) < duyurulan;
        int64_t bas = yeniYer ? DosyaBoyu(fYiginFd) : int64_t(ofs);
        // The reference stores offsets in 32 bits, which limits the size of the heap file.
        if (bas + duyurulan > int64_t(UINT32_MAX))
            Hata("\"" + DosyaAdiKismi(fDosyalar.Yigin) + "\" yığın dosyası dolu.");
        // The content is written before the reference changes, so after a failed write the record
        // still has its old reference.
        if (!TamYaz(fYiginFd, baytlar.data(), baytlar.size(), bas))
            Hata("\"" + DosyaAdiKismi(fDosyalar.Yigin) + "\" yığın dosyasına yazılamadı.");
        cur = uint32_t(duyurulan);
        if (yeniYer) {
            ofs = uint32_t(bas);
            // The first length is set when content gets a new place and not when it is overwritten
            // there.
            ilk = cur;
        }
        kap = std::max(kap, cur);
    }
    I32Koy(d, int32_t(ofs));
    I32Koy(d + 4, int32_t(ilk));
    I32Koy(d + 8, int32_t(cur));
    I32Koy(d + 12, int32_t(kap));
}

} // namespace vdb
