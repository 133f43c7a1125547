/*
 * Classifies accounts as purchase or sales accounts and prepares texts such as account names,
 * document numbers and addresses. The classifiers without list parameters fetch two lists from the
 * current firm's record and pass them to the overloads that do the work: a built-in table is asked
 * first, then the exclusion list for accounts in the table or the inclusion list for the others.
 * The three address builders share adresParcalari and differ in letter case, separators and line
 * breaking.
 */
#include "records/kodlar/BilgilerHesap.h"

#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/HesapKodu.h"
#include "database/Firma.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Older field numbers of the two account lists in the firm record.
constexpr int kFormBDahilHesaplar = 220;
constexpr int kFormBHaricHesaplar = 221;

QString firmaMetni(int alanNo)
{
    return DegerdenMetin(Firma.FirmaBilgileri.at(alanNo));
}

// Only the first three characters count, so 153.01.001 is looked up in the tables as 153.
int anaHesap(const QString &hesapKodu)
{
    return MetniTamsayiyaCevir(hesapKodu.left(3));
}

// True at the first entry "<tur>:<code>" whose code matches.
bool listedeVar(const QString &liste, QChar tur, const QString &hesapKodu)
{
    for (const QString &giris : MetniAyir(MetniKirp(liste), u";"_s, true)) {
        const QStringList parcalar = MetniAyir(giris, u":"_s, false);
        // The type before the colon must equal tur exactly, so in "A:153.05;S:600.02" a purchase
        // query considers only 153.05. An entry without a code, such as "A:", is passed over and
        // cannot match an account.
        if (parcalar.size() >= 2 && parcalar.at(0) == QString(tur) && !parcalar.at(1).isEmpty() &&
            HesapAilesinde(hesapKodu, parcalar.at(1)))
            return true;
    }
    return false;
}

bool alisHesabi(int n)
{
    static constexpr int hesaplar[] = {150, 153, 154, 157, 170, 180, 250, 252, 253, 254, 255, 256,
                                       258, 262, 264, 265, 267, 280, 297, 301, 610, 611, 612, 653,
                                       656, 659, 689, 710, 720, 730, 740, 750, 760, 770, 780};
    // The table is searched from end to end, so its order does not matter; 790 to 797 are accepted
    // as a range, both ends included.
    return std::find(std::begin(hesaplar), std::end(hesaplar), n) != std::end(hesaplar) || (n >= 790 && n <= 797);
}

bool satisHesabi(int n, const QString &kimlikNo)
{
    static constexpr int hesaplar[] = {380, 480, 600, 601, 602, 643, 646, 649, 679};
    // These accounts count as sales only when an identity number is given. The first four are
    // purchase accounts too, so a caller must tell the two uses apart, as the journal totals do by
    // debit and credit.
    static constexpr int kimlikliHesaplar[] = {150, 153, 154, 157, 350};
    if (std::find(std::begin(hesaplar), std::end(hesaplar), n) != std::end(hesaplar))
        return true;
    return !MetniKirp(kimlikNo).isEmpty() &&
           std::find(std::begin(kimlikliHesaplar), std::end(kimlikliHesaplar), n) != std::end(kimlikliHesaplar);
}

// The cleaned pieces of an address. Yapi is either empty or ends with its own space, so the
// builders can append the next piece directly.
struct TAdresParcalari
{
    QString Mahalle, Cadde, Yapi, Ilce, Il;
};

TAdresParcalari adresParcalari(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                               const QString &daireNo, const QString &ilce, const QString &il, bool buyukHarf)
{
    // Trimming comes first so that a field of blanks counts as empty in the checks below; every
    // piece passes through here and gets the same letter case.
    const auto hazirla = [buyukHarf](const QString &m) {
        const QString k = MetniKirp(m);
        return buyukHarf ? TurkceBuyukHarfeCevir(k) : k;
    };
    TAdresParcalari p;
    p.Mahalle = MahalleAdiniDuzenle(hazirla(mahalle));
    p.Cadde = hazirla(caddeSokak);
    const QString kapi = hazirla(kapiNo);
    const QString daire = hazirla(daireNo);
    // Door 12 and flat 3 give "NO:12/3 ", door 12 alone gives "NO:12 ", and flat 3 alone gives
    // "NO:/3 ". With neither, Yapi stays empty and no "NO:" appears.
    if (!kapi.isEmpty() || !daire.isEmpty()) {
        p.Yapi = u"NO:"_s + kapi;
        if (!daire.isEmpty())
            p.Yapi += u'/' + daire;
        p.Yapi += u' ';
    }
    p.Ilce = hazirla(ilce);
    p.Il = hazirla(il);
    return p;
}

// The slash is written only when a province is given; otherwise the district stands alone.
QString ilceIl(const TAdresParcalari &p)
{
    return p.Il.isEmpty() ? p.Ilce : p.Ilce + u'/' + p.Il;
}

} // namespace

// The answer depends on the firm loaded in the global Firma; use the overload with lists to ask
// for other lists.
bool AlisHesabiMi(const QString &hesapKodu)
{
    return AlisHesabiMi(hesapKodu, firmaMetni(kFormBDahilHesaplar), firmaMetni(kFormBHaricHesaplar));
}

bool AlisHesabiMi(const QString &hesapKodu, const QString &dahilHesaplar, const QString &haricHesaplar)
{
    // An account in the built-in table is a purchase account unless an "A" entry excludes it. The
    // inclusion list is not consulted for it, so an account named in both lists stays excluded.
    if (alisHesabi(anaHesap(hesapKodu)))
        return !listedeVar(haricHesaplar, u'A', hesapKodu);
    // An inclusion list without any colon is taken as one bare account code: "193" makes the 193
    // family purchase accounts. Such a code has no effect on SatisHesabiMi, which accepts only "S"
    // entries.
    if (!dahilHesaplar.contains(u':')) {
        const QString kod = MetniKirp(dahilHesaplar);
        return !kod.isEmpty() && HesapAilesinde(hesapKodu, kod);
    }
    return listedeVar(dahilHesaplar, u'A', hesapKodu);
}

bool SatisHesabiMi(const QString &hesapKodu, const QString &kimlikNo)
{
    return SatisHesabiMi(hesapKodu, kimlikNo, firmaMetni(kFormBDahilHesaplar), firmaMetni(kFormBHaricHesaplar));
}

bool SatisHesabiMi(const QString &hesapKodu, const QString &kimlikNo, const QString &dahilHesaplar,
                   const QString &haricHesaplar)
{
    // The identity number can bring an account into the table, and the exclusion still applies
    // afterwards: with "S:600.05" in haricHesaplar, that family is no sales account although 600
    // is in the table.
    if (satisHesabi(anaHesap(hesapKodu), kimlikNo))
        return !listedeVar(haricHesaplar, u'S', hesapKodu);
    return listedeVar(dahilHesaplar, u'S', hesapKodu);
}

bool IadeIskontoHesabiMi(const QString &hesapAdi)
{
    // Searched as substrings of the simplified name, so entries must be lower case and free of
    // Turkish letters or they can never match. The leading space or dot matters: a name that is
    // just "iade" does not match, while "satistan iade" does through " iade".
    static const QStringList metinler = {u"alis iade"_s,
                                         u"alistan iade"_s,
                                         u"alisindan iade"_s,
                                         u"alislardan iade"_s,
                                         u"alislarindan iade"_s,
                                         u"iade edilen"_s,
                                         u" iade edilen"_s,
                                         u".iade"_s,
                                         u". iade"_s,
                                         u" iade"_s,
                                         u"alis iskonto"_s,
                                         u"alistan iskonto"_s,
                                         u"alisindan iskonto"_s,
                                         u"alislardan iskonto"_s,
                                         u"alislarindan iskonto"_s,
                                         u"iskonto edilen"_s,
                                         u" iskonto edilen"_s,
                                         u".iskonto"_s,
                                         u". iskonto"_s,
                                         u" iskonto"_s};
    const QString sade = TurkceHarfleriSadelestir(hesapAdi);
    return std::any_of(metinler.begin(), metinler.end(), [&](const QString &m) { return sade.contains(m); });
}

// Lower-casing first means that only the six small Turkish letters need replacing. The result is
// therefore always for comparison rather than display: "ŞİŞLİ" becomes "sisli".
QString TurkceHarfleriSadelestir(const QString &metin)
{
    QString s = TurkceKucukHarfeCevir(metin);
    for (QChar &c : s) {
        switch (c.unicode()) {
        case u'ç':
            c = u'c';
            break;
        case u'ö':
            c = u'o';
            break;
        case u'ü':
            c = u'u';
            break;
        case u'ğ':
            c = u'g';
            break;
        case u'ı':
            c = u'i';
            break;
        case u'ş':
            c = u's';
            break;
        default:
            break;
        }
    }
    return s;
}

QString SonKelimeyiCikar(const QString &metin)
{
    QStringList kelimeler = KelimelereAyir(MetniKirp(metin));
    // With a single word, or none, nothing would remain, so the result is empty. "merkez sube
    // kasa" gives "merkez sube".
    if (kelimeler.size() < 2)
        return QString();
    kelimeler.removeLast();
    return MetniKirp(kelimeler.join(u' '));
}

QString SolaDoldur(const QString &metin, int genislik, QChar dolgu)
{
    // The missing count may be zero or negative, in which case nothing is added. "7" with width 3
    // and fill '0' lacks 2 characters and becomes "007".
    const qsizetype eksik = genislik - metin.size();
    const QString dolu = eksik > 0 ? QString(eksik, dolgu) + metin : metin;
    // The width is applied to the unpadded text as well, so a text longer than genislik does not
    // pass unchanged; qMax keeps a negative width from reaching SagdanAl.
    return SagdanAl(dolu, qMax(0, genislik));
}

TBelgeNoSeriSira BelgeNoSeriSiraAyir(const QString &belgeNo)
{
    TBelgeNoSeriSira s;
    // A number of exactly 16 characters is kept whole as Sira, with Seri left empty, even if it
    // begins with letters.
    if (belgeNo.size() == 16) {
        s.Sira = belgeNo;
        return s;
    }
    // The first digit 0-9 starts the sequence part and everything before it is the series: "AB
    // 12345" gives "AB" and "12345", and "A1B2" gives "A" and "1B2". A text without a digit leaves
    // both parts empty.
    for (qsizetype i = 0; i < belgeNo.size(); ++i) {
        if (belgeNo.at(i) >= u'0' && belgeNo.at(i) <= u'9') {
            s.Seri = MetniKirp(belgeNo.left(i));
            s.Sira = MetniKirp(belgeNo.mid(i));
            break;
        }
    }
    return s;
}

QString AdresMetniOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                          const QString &daireNo, const QString &ilce, const QString &il, const QString &postaKodu)
{
    Q_UNUSED(postaKodu);
    const TAdresParcalari p = adresParcalari(mahalle, caddeSokak, kapiNo, daireNo, ilce, il, false);
    // The separators do not depend on the pieces: if every piece is empty, the result is still six
    // spaces.
    return p.Mahalle + u' ' + p.Cadde + u' ' + p.Yapi + u"    "_s + ilceIl(p);
}

QString AdresMetniOlusturSatirli(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                                 const QString &daireNo, const QString &ilce, const QString &il,
                                 const QString &postaKodu)
{
    Q_UNUSED(postaKodu);
    const TAdresParcalari p = adresParcalari(mahalle, caddeSokak, kapiNo, daireNo, ilce, il, false);
    // Same layout as AdresMetniOlustur, except that a carriage return, with no line feed, divides
    // the street from the building number.
    return p.Mahalle + u' ' + p.Cadde + u'\r' + p.Yapi + u"    "_s + ilceIl(p);
}

void AcikAdresOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, const QString &daireNo,
                      const QString &ilce, const QString &il, const QString &postaKodu, int genislik,
                      std::array<QString, 5> &satirlar)
{
    Q_UNUSED(postaKodu);
    const TAdresParcalari p = adresParcalari(mahalle, caddeSokak, kapiNo, daireNo, ilce, il, true);
    // No separator stands before the district because Yapi brings its own trailing space; the text
    // is upper case, unlike in the other two builders.
    const QString metin = p.Mahalle + u' ' + p.Cadde + u' ' + p.Yapi + ilceIl(p);
    // Words are appended to the lines below, so the caller's earlier content must go first.
    satirlar.fill(QString());
    const QStringList kelimeler = BoslukVeNoktadanAyir(metin);
    size_t satir = 0;
    for (qsizetype i = 0; i < kelimeler.size(); ++i) {
        const QString kelime = i + 1 < kelimeler.size() ? kelimeler.at(i) + u' ' : kelimeler.at(i);
        // The space after a word counts towards the width, except after the last word. With
        // genislik 10, "ATA " and "CADDE " fill a line exactly, 4 + 6, and the next word moves
        // down. Words are never split, so one longer than genislik still exceeds it.
        if (satirlar[satir].size() + kelime.size() > genislik) {
            // Once the fifth line is full the remaining words are dropped; leaving the loop here
            // also keeps satir from indexing past the array.
            if (++satir >= satirlar.size())
                break;
        }
        satirlar[satir] += kelime;
    }
}
