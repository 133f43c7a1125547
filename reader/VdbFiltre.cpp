/*
 * Turns a filter text into a tree of comparisons and tests records against that tree. Cozumle cuts
 * the text at parentheses and joining words outside quotes, descends into groups and passes the
 * remaining pieces to Karsilastirma, which finds the operator and settles both sides as a field
 * number or a literal. FiltreCoz does this work once; FiltreSagla then walks the finished tree and
 * asks the callback for field values, so no text is parsed again per record.
 */
#include "reader/VdbFiltre.h"

namespace vdb {

namespace {

// The end of the text counts as a boundary too, so a joining word may be the last thing in it.
bool Sinir(const std::string &m, size_t i) { return i >= m.size() || m[i] == ' ' || m[i] == '(' || m[i] == ')'; }

// Length of the joining word (AND / OR) at i, 0 when none; it stands between blanks or parentheses.
size_t BaglacUzunlugu(const std::string &m, size_t i, int &baglac)
{
    // Without this test the "AND" inside a word such as "LAND" would split the text.
    if (i > 0 && !(m[i - 1] == ' ' || m[i - 1] == ')'))
        return 0;
    auto esit = [&](const char *k, size_t n) {
        if (i + n > m.size())
            return false;
        // Clearing bit 0x20 upper-cases an ASCII letter, so "and" and "And" match as well.
        for (size_t j = 0; j < n; ++j)
            if ((m[i + j] & ~0x20) != k[j])
                return false;
        return Sinir(m, i + n);
    };
    if (esit("OR", 2)) {
        baglac = 1;
        return 2;
    }
    if (esit("AND", 3)) {
        baglac = 0;
        return 3;
    }
    return 0;
}

void Cozumle(TKarsilastirmaBilgisi &dugum, int derinlik, const TAlanAdiBulucu &alanBul, bool duyarsiz);

void Karsilastirma(TKarsilastirmaBilgisi &d, const TAlanAdiBulucu &alanBul, bool duyarsiz)
{
    const std::string &m = d.Metin;
    struct TIslec { const char *Metin; int Kod; };
    // Two-character operators are tried first so that ">=" is not read as ">".
    static const TIslec islecler[] = {{"<>", 2}, {"!=", 2}, {"=!", 2}, {"==", 1}, {">=", 5}, {"<=", 6},
                                      {"=", 1},  {">", 3},  {"<", 4}};
    char tirnak = 0;
    for (size_t i = 0; i + 1 < m.size(); ++i) {
        if (tirnak) {
            if (m[i] == tirnak)
                tirnak = 0;
            continue;
        }
        if (m[i] == '\'' || m[i] == '"') {
            tirnak = m[i];
            continue;
        }
        for (const TIslec &is : islecler) {
            const size_t n = std::char_traits<char>::length(is.Metin);
            if (m.compare(i, n, is.Metin) != 0 || i + n > m.size())
                continue;
            d.Islem = is.Kod;
            // The field lookup sees the text with its quotes still on, so 'AD' in quotes stays a
            // literal even when a field AD exists. A name the lookup does not know also ends as a
            // text literal.
            auto islenen = [&](std::string t, int &alan, TDeger &deger) {
                t = Kirp(t);
                const int no = alanBul ? alanBul(t) : 0;
                if (no > 0) {
                    alan = no;
                    return;
                }
                if (duyarsiz)
                    t = TurkceKucuk(t);
                if (t.size() >= 2 && (t.front() == '\'' || t.front() == '"') && t.back() == t.front())
                    t = t.substr(1, t.size() - 2);
                deger = TDeger::Metin(t);
            };
            islenen(m.substr(0, i), d.SolAlan, d.SolDeger);
            islenen(m.substr(i + n), d.SagAlan, d.SagDeger);
            return;
        }
    }
}

void Cozumle(TKarsilastirmaBilgisi &dugum, int derinlik, const TAlanAdiBulucu &alanBul, bool duyarsiz)
{
    const std::string m = dugum.Metin;
    std::vector<TKarsilastirmaBilgisi> altlar;
    int baglac = 0;
    size_t parcaBasi = 0;
    bool grup = false;
    auto parcaEkle = [&](const std::string &t, bool grupMu) {
        TKarsilastirmaBilgisi alt;
        alt.Metin = Kirp(t);
        // Blank pieces arise between a joining word and a parenthesis, as in "A=1 AND (B=2)", and
        // make no node.
        if (alt.Metin.empty())
            return;
        alt.Baglac = baglac;
        // The depth limit bounds the recursion; a group nested deeper is read as one plain
        // comparison.
        if (grupMu && derinlik < 64)
            Cozumle(alt, derinlik + 1, alanBul, duyarsiz);
        else
            Karsilastirma(alt, alanBul, duyarsiz);
        altlar.push_back(std::move(alt));
    };
    char tirnak = 0;
    for (size_t i = 0; i < m.size(); ++i) {
        const char c = m[i];
        if (tirnak) {
            if (c == tirnak)
                tirnak = 0;
            continue;
        }
        if (c == '\'' || c == '"') {
            tirnak = c;
            continue;
        }
        if (c == '(') {
            // the group up to its matching parenthesis
            int sayac = 1;
            size_t j = i + 1;
            char t2 = 0;
            for (; j < m.size() && sayac > 0; ++j) {
                if (t2) {
                    if (m[j] == t2)
                        t2 = 0;
                } else if (m[j] == '\'' || m[j] == '"') {
                    t2 = m[j];
                } else if (m[j] == '(') {
                    ++sayac;
                } else if (m[j] == ')') {
                    --sayac;
                }
            }
            // A group that is never closed runs to the end of the text.
            const size_t son = sayac == 0 ? j - 1 : m.size();
            parcaEkle(m.substr(parcaBasi, i - parcaBasi), false);
            parcaEkle(m.substr(i + 1, son - i - 1), true);
            grup = true;
            i = son;
            parcaBasi = std::min(son + 1, m.size());
            continue;
        }
        int yeni = 0;
        if (const size_t n = BaglacUzunlugu(m, i, yeni)) {
            // The piece before the word still belongs to the previous link, so it is added before
            // baglac changes: "A=1 OR B=2" gives A=1 with 0 and B=2 with 1.
            parcaEkle(m.substr(parcaBasi, i - parcaBasi), false);
            baglac = yeni;
            grup = true;
            i += n - 1;
            parcaBasi = i + 1;
        }
    }
    // Nothing was split off, so this node is itself the comparison and keeps no children.
    if (!grup) {
        Karsilastirma(dugum, alanBul, duyarsiz);
        return;
    }
    parcaEkle(m.substr(parcaBasi), false);
    dugum.Altlar = std::move(altlar);
}

bool Degerlendir(const TKarsilastirmaBilgisi &d, const TAlanDegeriAlici &deger)
{
    if (!d.Altlar.empty()) {
        // There is no precedence: "A OR B AND C" is taken as (A OR B) AND C. The link of the first
        // child is not looked at.
        bool sonuc = Degerlendir(d.Altlar.front(), deger);
        for (size_t i = 1; i < d.Altlar.size(); ++i) {
            const bool b = Degerlendir(d.Altlar[i], deger);
            sonuc = d.Altlar[i].Baglac == 1 ? (sonuc || b) : (sonuc && b);
        }
        return sonuc;
    }
    // A piece in which no operator was found accepts the record.
    if (d.Islem == 0)
        return true;
    const TDeger sol = d.SolAlan > 0 ? deger(d.SolAlan) : d.SolDeger;
    const TDeger sag = d.SagAlan > 0 ? deger(d.SagAlan) : d.SagDeger;
    int r = 0;
    // Values that cannot be compared with each other satisfy "<>" and no other operator.
    if (!DegerKarsilastir(sol, sag, r))
        return d.Islem == 2;
    switch (d.Islem) {
    case 1: return r == 0;
    case 2: return r != 0;
    case 3: return r > 0;
    case 4: return r < 0;
    case 5: return r >= 0;
    case 6: return r <= 0;
    }
    return true;
}

} // namespace

TKarsilastirmaBilgisi FiltreCoz(const std::string &metin, const TAlanAdiBulucu &alanBul, bool buyukKucukDuyarsiz)
{
    TKarsilastirmaBilgisi kok;
    kok.Metin = metin;
    Cozumle(kok, 0, alanBul, buyukKucukDuyarsiz);
    return kok;
}

bool FiltreSagla(const TKarsilastirmaBilgisi &kok, const TAlanDegeriAlici &deger) { return Degerlendir(kok, deger); }

} // namespace vdb
