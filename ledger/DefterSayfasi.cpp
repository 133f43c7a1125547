/*
 * Places the texts of the printed books on the page and breaks the lines into pages.
 * DefterSutunlari settles the columns from the widest texts, DefterMetni turns one text into a
 * page object, and TDefterSayfalayici gives each line its page and height. For each line the
 * paginator expects Satir first, then Topla with its amounts, and one Bitir at the end; the
 * running totals it keeps depend on that order.
 */
#include "ledger/DefterSayfasi.h"

#include "components/rapor/MetinOlcusu.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <vector>

using namespace Rapor;

namespace {

// A cell's height in the books' font of the size: a book asks it for every text of every line, measured once per
// size and weight (and per whether fonts are there to measure).
double hucreYuksekligi(const TYaziTipi &Yazi)
{
    // Only size and weight are compared, which is enough because DefterMetni changes nothing else
    // in the font; another varying property would have to join the key.
    struct TOlcu
    {
        double Boyut;
        bool Kalin, YaziVar;
        double Yukseklik;
    };
    thread_local std::vector<TOlcu> bilinenler;
    const bool yaziVar = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    for (const TOlcu &o : bilinenler)
        if (o.Boyut == Yazi.Boyut && o.Kalin == Yazi.Kalin && o.YaziVar == yaziVar)
            return o.Yukseklik;
    const double yukseklik = HucreYuksekligi(Yazi);
    // Keeps the linear search short: with 17 heights held, the next new one empties the list
    // first.
    if (bilinenler.size() > 16)
        bilinenler.clear();
    bilinenler.push_back({Yazi.Boyut, Yazi.Kalin, yaziVar, yukseklik});
    return yukseklik;
}

} // namespace

THazirNesne DefterMetni(double Sol, double Ust, double Genislik, const QString &Metin, TYatayHizalama Hiza, bool Kalin,
                        double Boyut)
{
    // a book lays out millions of these: each starts as a copy of the one bare text, not built up field by field
    static const THazirNesne bos = [] {
        THazirNesne n;
        n.Tur = TNesneTuru::Metin;
        n.KelimeKaydir = false;
        return n;
    }();
    THazirNesne n = bos;
    n.Metin = Metin;
    n.Yatay = Hiza;
    n.YaziTipi.Boyut = Boyut;
    n.YaziTipi.Kalin = Kalin;
    // A line of a larger font (the title) is as high as the font needs, the capitals' marks included.
    n.Alan = QRectF(Sol, Ust, Genislik, std::max(kDefterSatirYuksekligi, hucreYuksekligi(n.YaziTipi)));
    return n;
}

// The two lines added and taken off are the carried totals. int(256 / 4.5) = 56 lines fit, so 0
// gives 54, 40 gives min(42, 56) - 2 = 40, and 100 is cut to 54.
int DefterGovdeSatirSayisi(int SayfaSatirSayisi)
{
    const int sigan = int((kDefterGovdeSonu - kDefterGovdeBasi) / kDefterSatirYuksekligi);
    return std::max(1, (SayfaSatirSayisi > 0 ? std::min(SayfaSatirSayisi + 2, sigan) : sigan) - 2);
}

void DefterSayfaBasligi(THazirSayfa &Sayfa, const QString &Baslik, const QString &FirmaUnvani,
                        const QString &DonemSatiri, int SayfaNo)
{
    Sayfa.Nesneler.push_back(DefterMetni(10, 10, 190, Baslik, TYatayHizalama::Orta, true, 12));
    Sayfa.Nesneler.push_back(DefterMetni(10, 17, 140, FirmaUnvani, TYatayHizalama::Sol, false));
    Sayfa.Nesneler.push_back(DefterMetni(10, 21, 140, DonemSatiri, TYatayHizalama::Sol, false));
    Sayfa.Nesneler.push_back(
        DefterMetni(150, 17, 50, QStringLiteral("Sayfa No: %1").arg(SayfaNo), TYatayHizalama::Sag, false));
}

namespace {

// Must agree with the default size in DefterMetni, or the columns are measured for another font
// than the one drawn.
TYaziTipi satirYazisi()
{
    TYaziTipi yazi;
    yazi.Boyut = 8;
    yazi.Kalin = true;
    return yazi;
}

} // namespace

double DefterMetinGenisligi(const QString &Metin)
{
    static const TYaziTipi yazi = satirYazisi();
    return HucreGenisligi(Metin, yazi);
}

std::vector<TDefterSutunu> DefterSutunlari(const std::vector<TDefterSutunu> &EnAz,
                                           const std::vector<QStringList> &Metinler, int Uzayan)
{
    std::vector<double> enGenis(EnAz.size(), 0);
    for (size_t k = 0; k < enGenis.size() && k < Metinler.size(); ++k) {
        if (int(k) == Uzayan)
            continue;
        for (const QString &m : Metinler[k])
            enGenis[k] = std::max(enGenis[k], DefterMetinGenisligi(m));
    }
    return DefterSutunlari(EnAz, enGenis, Uzayan);
}

std::vector<TDefterSutunu> DefterSutunlari(const std::vector<TDefterSutunu> &EnAz, const std::vector<double> &EnGenis,
                                           int Uzayan)
{
    std::vector<TDefterSutunu> l = EnAz;
    for (size_t k = 0; k < l.size() && k < EnGenis.size(); ++k)
        if (int(k) != Uzayan)
            l[k].Genislik = std::max(l[k].Genislik, EnGenis[k]);
    double diger = 0;
    for (size_t k = 0; k < l.size(); ++k)
        if (int(k) != Uzayan)
            diger += l[k].Genislik;
    // Other columns totalling 120 mm leave this one 70; it never gets less than 20. An Uzayan
    // outside the columns, such as -1, stretches none.
    if (Uzayan >= 0 && size_t(Uzayan) < l.size())
        l[size_t(Uzayan)].Genislik = std::max(20.0, 190 - diger);
    // The Sol values of EnAz are ignored: positions are summed anew, since the widths may have
    // changed.
    double x = 10;
    for (TDefterSutunu &c : l) {
        c.Sol = x;
        x += c.Genislik;
    }
    return l;
}

TDefterSayfalayici::TDefterSayfalayici(TSayfaHedefi &Hedef, int SayfaSatirSayisi, TBaslik Baslik, TToplam Toplam)
    : fHedef(Hedef), fGovde(DefterGovdeSatirSayisi(SayfaSatirSayisi)), fBaslik(std::move(Baslik)),
      fToplam(std::move(Toplam))
{
}

void TDefterSayfalayici::sayfaAc()
{
    fSayfa = THazirSayfa();
    // a page holds about as many objects as the one before
    fSayfa.Nesneler.reserve(fNesneSayisi);
    fAcik = true;
    fSatir = 0;
    fBaslik(fSayfa, ++fSayfaNo);
    fUst = kDefterGovdeBasi;
    // The totals still stand as the previous page closed them, because the new line's amounts come
    // in only after Satir has returned.
    if (fSayfaNo > 1) {
        fToplam(fSayfa, fUst, QStringLiteral("Önceki Sayfadan Nakli Yekün"), fBorc, fAlacak);
        fUst += kDefterSatirYuksekligi;
    }
}

bool TDefterSayfalayici::sayfaKapat(const QString &Ad)
{
    fToplam(fSayfa, fUst, Ad, fBorc, fAlacak);
    // Counted before the page is moved to the target, while its objects are still here.
    fNesneSayisi = fSayfa.Nesneler.size();
    fAcik = false;
    if (!fHedef.SayfaEkle(std::move(fSayfa)))
        fReddedildi = true;
    return !fReddedildi;
}

// With 40 lines a page, the 41st call closes page 1, opens page 2 and answers 35.5 mm, below the
// carried total at 31. Calling Topla before Satir would count that line into page 1's closing
// total. The pointer is good for this line only: the next call may hand the page on.
THazirSayfa *TDefterSayfalayici::Satir(double &Ust)
{
    if (fReddedildi)
        return nullptr;
    if (fAcik && fSatir == fGovde && !sayfaKapat(QStringLiteral("Nakli Yekün")))
        return nullptr;
    if (!fAcik)
        sayfaAc();
    Ust = fUst;
    fUst += kDefterSatirYuksekligi;
    ++fSatir;
    return &fSayfa;
}

bool TDefterSayfalayici::Bitir()
{
    if (fReddedildi)
        return false;
    // A book without lines still gets one page, with its heading and the grand total.
    if (!fAcik)
        sayfaAc();
    return sayfaKapat(QStringLiteral("Genel Toplam"));
}
