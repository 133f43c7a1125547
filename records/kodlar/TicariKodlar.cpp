/*
 * Serves short code lists from constant arrays and two longer ones from TKodTablosu files, and
 * lets a TKodluListe act as a code table itself. The array lookups share ara, and the entry adders
 * share ekle, which calls ara for the text. The list fillers add entries through those adders in a
 * fixed display order. The last functions search a list that the caller has already filled, so
 * they depend on what was put in it.
 */
#include "records/kodlar/TicariKodlar.h"

using namespace Qt::StringLiterals;

namespace {

struct TKodMetni
{
    int Kod;
    const char16_t *Metin;
};

constexpr TKodMetni kMusteriIslemTurleri[] = {
    {0, u"Nakit"}, {1, u"Fatura"}, {2, u"Çek"}, {3, u"Senet"}, {4, u"Dekont"}, {-1, u"Tüm İşlemler"},
};

constexpr TKodMetni kMusteriHesapTurleri[] = {
    {0, u"Muhasebe Ücreti"},  {1, u"Diğer Vergiler"},  {2, u"Diğer Sosyal Güvenlik"}, {3, u"Diğer Ücretler"},
    {4, u"K.D.V."},           {5, u"Stopaj"},          {6, u"Geçici Vergi"},          {7, u"Yıllık Gelir Vergisi"},
    {8, u"Kurumlar Vergisi"}, {9, u"S.S.K. Primleri"}, {10, u"Bağ-Kur Primleri"},     {-1, u"Tüm Hesaplar"},
};

constexpr TKodMetni kBeyannameSifatlari[] = {
    {0, u"kendisi"}, {1, u"mirasci"}, {2, u"temsilci"}, {3, u"sorumlu"}, {4, u"diger"},
};

// The sequence is the display order of the units, not that of their codes; BirimleriDoldur copies
// it as it stands.
constexpr TKodMetni kBirimler[] = {
    {5, u"gr"}, {1, u"kg"}, {2, u"adet"}, {6, u"ml"}, {3, u"lt"}, {7, u"cm"}, {8, u"m"},
};

constexpr qint32 kTurkiye = 52;

template <size_t N> void ara(const TKodMetni (&tablo)[N], int kod, QString &metin)
{
    for (const TKodMetni &k : tablo) {
        if (k.Kod == kod) {
            metin = QString::fromUtf16(k.Metin);
            return;
        }
    }
}

// The value -1 is a real code in these tables, the "all" entry, so "--" starts at -2. An unknown
// code from 0 up is still added, with an empty text.
template <size_t N> void ekle(const TKodMetni (&tablo)[N], int kod, TKodluListe &liste)
{
    QString metin;
    if (kod < -1)
        metin = u"--"_s;
    else
        ara(tablo, kod, metin);
    liste.Add(metin, kod);
}

} // namespace

void TicariIslemTuruAdi(quint8 kod, QString &metin)
{
    // The remainder drops the top bit of the byte, so 130 is looked up as 2 and both give the same
    // text.
    TKodTablosu::Al(u"TicariIslemTurleri.txt"_s).MetinAta(kod % 128, 0, metin);
}

void MusteriIslemTuruAdi(int kod, QString &metin)
{
    ara(kMusteriIslemTurleri, kod, metin);
}

void MusteriIslemTuruEkle(int kod, TKodluListe &liste)
{
    ekle(kMusteriIslemTurleri, kod, liste);
}

void MusteriIslemTurleriniDoldur(TKodluListe &liste, bool tumu)
{
    liste.Clear();
    if (tumu)
        MusteriIslemTuruEkle(-1, liste);
    for (int kod = 0; kod <= 4; ++kod)
        MusteriIslemTuruEkle(kod, liste);
}

void MusteriHesapTuruAdi(int kod, QString &metin)
{
    ara(kMusteriHesapTurleri, kod, metin);
}

void MusteriHesapTuruEkle(int kod, TKodluListe &liste)
{
    ekle(kMusteriHesapTurleri, kod, liste);
}

void MusteriHesapTurleriniDoldur(TKodluListe &liste, bool tumu)
{
    liste.Clear();
    if (tumu)
        MusteriHesapTuruEkle(-1, liste);
    // The order is spelled out because the kinds 1, 2 and 3 belong at the end of the list although
    // their codes are low.
    for (const int kod : {0, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3})
        MusteriHesapTuruEkle(kod, liste);
}

void BeyannameSifatiMetni(int kod, QString &metin)
{
    ara(kBeyannameSifatlari, kod, metin);
}

qsizetype ListeyeKodluEkle(TKodluListe &liste, quint16 kod, const QString &metin)
{
    // The code arrives as an unsigned 16-bit value: a caller's -1 is stored as 65535.
    // ListeKoduIndeksi still finds such an entry when asked for -1.
    return liste.Add(metin, kod);
}

void BirimleriDoldur(TKodluListe &liste)
{
    liste.Clear();
    for (const TKodMetni &b : kBirimler)
        liste.Add(QString::fromUtf16(b.Metin), b.Kod);
}

void UlkeListesiniDoldur(TKodluListe &liste)
{
    for (const TKodTablosu::Satir &s : TKodTablosu::Al(u"Ulkeler.txt"_s).Satirlar())
        liste.Add(s.Metinler.value(0), s.Kod.toInt());
}

qint32 ListeKodunuAl(const TKodluListe &liste, qsizetype indeks)
{
    return indeks < 0 || indeks >= liste.Count() ? -1 : liste.Kod(indeks);
}

qsizetype ListeKoduIndeksi(const TKodluListe &liste, qint32 kod)
{
    for (qsizetype i = 0; i < liste.Count(); ++i) {
        // Both sides are cut to 16 bits so that a signed code and its unsigned form meet: -1 and
        // 65535 are equal here.
        if (quint16(liste.Kod(i)) == quint16(kod))
            return i;
    }
    return -1;
}

void ListeKoduMetni(const TKodluListe &liste, qint32 kod, QString &metin)
{
    // Unlike the table lookups above, the text is emptied first, so an unknown code does not leave
    // the caller's old text standing.
    metin.clear();
    const qsizetype i = ListeKoduIndeksi(liste, kod);
    if (i >= 0)
        metin = liste.Metin(i);
}

void UlkeKoduMetni(const TKodluListe &liste, qint32 kod, QString &metin)
{
    metin.clear();
    // Only the searched code is replaced; an entry stored with code 0 is therefore not found by
    // this function.
    const qint32 aranan = kod == 0 ? kTurkiye : kod;
    for (const TKodluListe::Oge &o : liste.Ogeler()) {
        if (o.Kod == aranan) {
            metin = o.Metin;
            return;
        }
    }
}
