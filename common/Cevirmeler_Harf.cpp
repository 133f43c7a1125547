/*
 * Maps text one UTF-16 unit at a time through fixed tables and builds title case, Latin spellings,
 * sort keys and suffixes on top of that. Buyuk and Kucuk hold the two case mappings, and
 * HerKaraktere applies a mapping to a copy of the text, so its results keep their length. EkEkle
 * picks the suffix letters from a lowered copy of the word but takes the suffix's case from the
 * original. No state is kept between calls.
 */
#include "common/Cevirmeler_Harf.h"

namespace {

char16_t Buyuk(char16_t c)
{
    switch (c) {
    // Must be caught ahead of the default branch, which would turn i into a dotless I.
    case u'i':
        return u'İ';
    case u'ı':
        return u'I';
    case u'ç':
        return u'Ç';
    case u'ğ':
        return u'Ğ';
    case u'ö':
        return u'Ö';
    case u'ş':
        return u'Ş';
    case u'ü':
        return u'Ü';
    default:
        return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
    }
}

// Undoes Buyuk for the letters that one changes: i -> İ -> i and ı -> I -> ı, so the two letters
// stay apart on the way there and back.
char16_t Kucuk(char16_t c)
{
    switch (c) {
    case u'I':
        return u'ı';
    case u'İ':
        return u'i';
    case u'Ç':
        return u'ç';
    case u'Ğ':
        return u'ğ';
    case u'Ö':
        return u'ö';
    case u'Ş':
        return u'ş';
    case u'Ü':
        return u'ü';
    default:
        return (c >= u'A' && c <= u'Z') ? char16_t(c - u'A' + u'a') : c;
    }
}

template <typename Donustur> QString HerKaraktere(const QString &metin, Donustur donustur)
{
    QString sonuc(metin);
    for (QChar &c : sonuc)
        c = QChar(donustur(c.unicode()));
    return sonuc;
}

// Expects a lowered letter; a capital such as A gives false.
bool SesliMi(char16_t kucuk)
{
    switch (kucuk) {
    case u'a':
    case u'e':
    case u'ı':
    case u'i':
    case u'o':
    case u'ö':
    case u'u':
    case u'ü':
        return true;
    default:
        return false;
    }
}

// The suffix vowel in harmony with the word's last vowel; 0 when the word has none.
char16_t EkSeslisi(const QString &kucukKelime)
{
    // Searched from the end because the last vowel decides: "doktor" stops at its second o and
    // gives u.
    for (qsizetype i = kucukKelime.size() - 1; i >= 0; --i) {
        switch (kucukKelime.at(i).unicode()) {
        case u'a':
        case u'ı':
            return u'ı';
        case u'e':
        case u'i':
            return u'i';
        case u'o':
        case u'u':
            return u'u';
        case u'ö':
        case u'ü':
            return u'ü';
        default:
            break;
        }
    }
    return 0;
}

enum class Ek { Ilgi, Bildirme };

QString EkEkle(const QString &kelime, bool kesmeIsareti, Ek ek)
{
    if (kelime.isEmpty())
        return QString();
    // The vowel and consonant tests know small letters only. Lowering keeps the length, so the
    // last letter of kucuk is the lowered last letter of kelime.
    const QString kucuk = TurkceKucukHarfeCevir(kelime);
    const char16_t sesli = EkSeslisi(kucuk);
    // Leaves before an apostrophe is added, so "TBMM" does not come back as "TBMM'".
    if (sesli == 0)
        return kelime;
    const char16_t son = kucuk.back().unicode();

    QString ekMetni;
    if (ek == Ek::Ilgi) {
        // The linking n stands only between two vowels: "Ali" takes "nin", "Ahmet" takes "in".
        if (SesliMi(son))
            ekMetni += u'n';
        ekMetni += QChar(sesli);
        ekMetni += u'n';
    } else {
        const bool sert = son == u'k' || son == u'p' || son == u't' || son == u'ç';
        ekMetni += sert ? u't' : u'd';
        ekMetni += QChar(sesli);
        ekMetni += u'r';
    }
    // Raised with the Turkish mapping, so "ALİ" gets "NİN" and not "NIN". Only the last letter is
    // looked at, whatever the case of the others.
    if (BuyukHarfMi(kelime.back()))
        ekMetni = TurkceBuyukHarfeCevir(ekMetni);
    return kesmeIsareti ? kelime + u'\'' + ekMetni : kelime + ekMetni;
}

} // namespace

QChar TurkceBuyukHarf(QChar c)
{
    return QChar(Buyuk(c.unicode()));
}

QChar BuyukHarfTR(QChar c)
{
    return TurkceBuyukHarf(c);
}

QChar TurkceKucukHarf(QChar c)
{
    return QChar(Kucuk(c.unicode()));
}

QChar KucukHarfTR(QChar c)
{
    return TurkceKucukHarf(c);
}

QString TurkceBuyukHarfeCevir(const QString &metin)
{
    return HerKaraktere(metin, Buyuk);
}

QString BuyukHarfeCevirTR(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QString TurkceUpperCase(const QString &metin)
{
    return TurkceBuyukHarfeCevir(metin);
}

QString TurkceKucukHarfeCevir(const QString &metin)
{
    // One unit in, one unit out: a position found in the lowered text is valid in the original.
    // Full Unicode lower-casing does not keep this, as it turns İ into two units.
    return HerKaraktere(metin, Kucuk);
}

QString KucukHarfeCevirTR(const QString &metin)
{
    return TurkceKucukHarfeCevir(metin);
}

QString TurkceLowerCase(const QString &metin)
{
    return TurkceKucukHarfeCevir(metin);
}

QString TurkceBasHarfleriBuyut(const QString &metin)
{
    QString sonuc(metin);
    char16_t onceki = 0;
    for (qsizetype i = 0; i < sonuc.size(); ++i) {
        const char16_t c = sonuc.at(i).unicode();
        // onceki is the neighbour as it stood in the source. "ÇANKAYA/ANKARA" gives
        // "Çankaya/Ankara", while a digit starts no word: "2KAT" gives "2kat".
        bool kelimeBasi = i == 0 || onceki <= u' ';
        switch (onceki) {
        case u')':
        case u',':
        case u'.':
        case u'/':
        case u':':
        case u';':
        case u']':
        case u'}':
            kelimeBasi = true;
            break;
        default:
            break;
        }
        sonuc[i] = QChar(kelimeBasi ? Buyuk(c) : Kucuk(c));
        onceki = c;
    }
    return sonuc;
}

QString BasHarfleriBuyutTR(const QString &metin)
{
    return TurkceBasHarfleriBuyut(metin);
}

QString TurkceHarfleriBuyukLatineCevir(const QString &metin)
{
    return HerKaraktere(metin, [](char16_t c) -> char16_t {
        switch (c) {
        case u'Ç':
        case u'ç':
            return u'C';
        case u'Ğ':
        case u'ğ':
            return u'G';
        case u'İ':
        case u'ı':
            return u'I';
        case u'Ö':
        case u'ö':
            return u'O';
        case u'Ş':
        case u'ş':
            return u'S';
        case u'Ü':
        case u'ü':
            return u'U';
        default:
            return (c >= u'a' && c <= u'z') ? char16_t(c - u'a' + u'A') : c;
        }
    });
}

QString TurkceHarfleriLatineCevir(const QString &metin)
{
    return HerKaraktere(metin, [](char16_t c) -> char16_t {
        switch (c) {
        case u'Ç':
            return u'C';
        case u'ç':
            return u'c';
        case u'Ğ':
            return u'G';
        case u'ğ':
            return u'g';
        case u'İ':
            return u'I';
        case u'ı':
            return u'i';
        case u'Ö':
            return u'O';
        case u'ö':
            return u'o';
        case u'Ş':
            return u'S';
        case u'ş':
            return u's';
        case u'Ü':
            return u'U';
        case u'ü':
            return u'u';
        default:
            return c;
        }
    });
}

QString KodaUygunMetin(const QString &metin)
{
    // Capitals have to come first, because the filter would turn small letters into "_". Each
    // rejected unit gets its own mark, so "a - b" gives "A___B". Different texts can meet in one
    // code: "a b" and "a-b" both give "A_B".
    return HerKaraktere(TurkceHarfleriBuyukLatineCevir(metin), [](char16_t c) -> char16_t {
        return ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z')) ? c : u'_';
    });
}

QString TurkceSiralamaAnahtari(const QString &metin)
{
    // Capitals (and dotless ı) take the lower marker, small letters (and dotted İ) the higher one.
    struct Anahtar
    {
        // harf is the letter looked for; taban and then isaret are written in its place.
        char16_t harf, taban, isaret;
    };
    // The markers lie above the plain letters, so "Ça" comes after "Cz": both keys begin with C,
    // then U+00FE is compared with z (U+007A).
    static constexpr Anahtar kAnahtarlar[] = {
        {u'Ç', u'C', u'\u00FE'}, {u'ç', u'c', u'\u00FF'}, {u'Ğ', u'G', u'\u00FE'}, {u'ğ', u'g', u'\u00FF'},
        {u'ı', u'i', u'\u00FE'}, {u'İ', u'I', u'\u00FF'}, {u'Ö', u'O', u'\u00FE'}, {u'ö', u'o', u'\u00FF'},
        {u'Ş', u'S', u'\u00FE'}, {u'ş', u's', u'\u00FF'}, {u'Ü', u'U', u'\u00FE'}, {u'ü', u'u', u'\u00FF'},
    };
    QString sonuc;
    // Room for one marker per four characters; with more Turkish letters the string simply grows.
    sonuc.reserve(metin.size() + metin.size() / 4);
    for (const QChar c : metin) {
        // The Turkish letters all lie between Ç (U+00C7) and ş (U+015F).
        if (c.unicode() < u'Ç' || c.unicode() > u'ş') {
            sonuc += c;
            continue;
        }
        const Anahtar *bulunan = nullptr;
        for (const Anahtar &a : kAnahtarlar) {
            if (a.harf == c.unicode()) {
                bulunan = &a;
                break;
            }
        }
        // Letters inside the range but not in the table, such as é, are copied without a marker.
        if (bulunan == nullptr) {
            sonuc += c;
        } else {
            sonuc += QChar(bulunan->taban);
            sonuc += QChar(bulunan->isaret);
        }
    }
    // The key can be longer than the text, so it serves for comparing, not for display or for
    // positions.
    return sonuc;
}

bool BuyukHarfMi(QChar c)
{
    const char16_t k = c.unicode();
    // Together with the cases below this is exactly the set Kucuk changes, so the two lists must
    // be kept in step. Other capitals, such as É, give false.
    if (k >= u'A' && k <= u'Z')
        return true;
    switch (k) {
    case u'Ç':
    case u'Ö':
    case u'Ü':
    case u'Ğ':
    case u'İ':
    case u'Ş':
        return true;
    default:
        return false;
    }
}

QString IlgiEkiEkle(const QString &kelime, bool kesmeIsareti)
{
    // Without the apostrophe the suffix is joined directly: "okul" gives "okulun".
    return EkEkle(kelime, kesmeIsareti, Ek::Ilgi);
}

QString BildirmeEkiEkle(const QString &kelime, bool kesmeIsareti)
{
    // "kitap" ends in p and has a as its last vowel, so it gives "kitaptır" without the
    // apostrophe.
    return EkEkle(kelime, kesmeIsareti, Ek::Bildirme);
}
