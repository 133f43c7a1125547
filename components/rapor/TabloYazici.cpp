#include "components/rapor/TabloYazici.h"

#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/RaporIfadesi.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

constexpr double kMmNokta = 25.4 / 72.0;
// Below this size a list is no longer read on paper; a wider one gives up text columns instead.
constexpr double kEnKucukYazi = 5;

// The height of one line of the font, with a little room above and below, and never less than the font's own
// line with the marks of its capitals.
double satirYuksekligi(const TYaziTipi &y)
{
    return std::max(y.Boyut * kMmNokta * 1.25 + 1.2, HucreYuksekligi(y));
}

struct Satir
{
    QModelIndex indeks; // column 0 of the row
    int derinlik = 0;
};

std::vector<Satir> satirlar(const QAbstractItemModel &m)
{
    std::vector<Satir> l;
    std::vector<Satir> yigin;
    for (int r = m.rowCount() - 1; r >= 0; --r)
        yigin.push_back({m.index(r, 0), 0});
    while (!yigin.empty()) {
        const Satir s = yigin.back();
        yigin.pop_back();
        // A model without columns gives no valid index, and an invalid one would stand for the root again.
        if (!s.indeks.isValid())
            continue;
        l.push_back(s);
        for (int r = m.rowCount(s.indeks) - 1; r >= 0; --r)
            yigin.push_back({m.index(r, 0, s.indeks), s.derinlik + 1});
    }
    return l;
}

QString hucreMetni(const QAbstractItemModel &m, const QModelIndex &i)
{
    const QVariant d = m.data(i, Qt::DisplayRole);
    return d.typeId() == QMetaType::QString ? d.toString() : DegeriBicimle(d, {});
}

TYatayHizalama hizalama(const QAbstractItemModel &m, const QModelIndex &i)
{
    const QVariant a = m.data(i, Qt::TextAlignmentRole);
    if (a.isValid()) {
        const int h = a.toInt() & Qt::AlignHorizontal_Mask;
        if (h & Qt::AlignRight)
            return TYatayHizalama::Sag;
        if (h & Qt::AlignHCenter)
            return TYatayHizalama::Orta;
        return TYatayHizalama::Sol;
    }
    switch (m.data(i, Qt::EditRole).typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return TYatayHizalama::Sag;
    default:
        return TYatayHizalama::Sol;
    }
}

struct Sutun
{
    int kolon;
    double x;
    double genislik;
};

// The fonts of the rows and of the header, one scale for both.
struct Yazilar
{
    TYaziTipi satir, baslik;
};

Yazilar yazilar(const TTabloSecenekleri &s, double olcek)
{
    Yazilar y{s.YaziTipi, s.YaziTipi};
    y.satir.Boyut *= olcek;
    y.baslik.Boyut *= olcek;
    y.baslik.Kalin = true;
    return y;
}

// The width each printed column needs to show its header and every value whole.
std::vector<double> gerekenGenislikler(const QAbstractItemModel &m, const TTabloSecenekleri &s,
                                       const std::vector<Satir> &rows, const std::vector<int> &kolonlar,
                                       const Yazilar &y)
{
    std::vector<double> l;
    for (size_t k = 0; k < kolonlar.size(); ++k) {
        const int c = kolonlar[k];
        double w = HucreGenisligi(m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(), y.baslik);
        for (const Satir &r : rows) {
            const QModelIndex i = m.index(r.indeks.row(), c, r.indeks.parent());
            double g = HucreGenisligi(hucreMetni(m, i), y.satir);
            if (k == 0)
                g += r.derinlik * s.Girinti;
            w = std::max(w, g);
        }
        l.push_back(w);
    }
    return l;
}

// Shares the width out by the weights, no column below what it needs while the needs fit; columns that cannot
// be given their need (only text columns, when told) share what is left by their weights.
std::vector<double> paylastir(double genislik, const std::vector<double> &agirlik, const std::vector<double> &gereken)
{
    const size_t n = agirlik.size();
    std::vector<double> l(n, 0);
    std::vector<bool> sabit(n, false);
    for (;;) {
        double kalan = genislik, agirlikToplami = 0;
        for (size_t i = 0; i < n; ++i) {
            if (sabit[i])
                kalan -= gereken[i];
            else
                agirlikToplami += agirlik[i];
        }
        bool degisti = false;
        for (size_t i = 0; i < n; ++i) {
            if (sabit[i]) {
                l[i] = gereken[i];
                continue;
            }
            l[i] = agirlikToplami > 0 ? std::max(0.0, kalan) * agirlik[i] / agirlikToplami : 0;
            if (l[i] + 1e-9 < gereken[i]) {
                sabit[i] = true;
                degisti = true;
            }
        }
        if (!degisti)
            return l;
    }
}

// The printed columns and their widths over the drawable width, and the scale of the fonts. Every column is as
// wide as its widest text; what the line has over is shared out in the view's proportions. A list too wide for
// the line is printed smaller; one too wide even so keeps its amounts whole and cuts its text columns.
std::vector<Sutun> sutunlar(const QAbstractItemModel &m, const TTabloSecenekleri &s, const std::vector<Satir> &rows,
                            double genislik, double &olcek)
{
    std::vector<int> kolonlar;
    std::vector<double> agirlik;
    const int n = m.columnCount();
    for (int c = 0; c < n; ++c) {
        double w = 0;
        if (!s.SutunGenislikleri.isEmpty()) {
            w = c < s.SutunGenislikleri.size() ? s.SutunGenislikleri.at(c) : 0;
            if (!std::isfinite(w))
                w = 0;
        } else {
            // The longest text of the header and of the first rows, in characters.
            qsizetype k = m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().size();
            const size_t ornek = std::min<size_t>(rows.size(), 500);
            for (size_t r = 0; r < ornek; ++r) {
                const QModelIndex i = m.index(rows[r].indeks.row(), c, rows[r].indeks.parent());
                k = std::max(k, hucreMetni(m, i).size());
            }
            w = double(std::clamp<qsizetype>(k, 3, 60));
        }
        if (w > 0) {
            kolonlar.push_back(c);
            agirlik.push_back(w);
        }
    }
    olcek = 1;
    std::vector<double> gereken = gerekenGenislikler(m, s, rows, kolonlar, yazilar(s, olcek));
    double toplam = std::accumulate(gereken.begin(), gereken.end(), 0.0);
    if (toplam > genislik && toplam > 0 && s.YaziTipi.Boyut > 0) {
        olcek = std::max(genislik / toplam, std::min(1.0, kEnKucukYazi / s.YaziTipi.Boyut));
        gereken = gerekenGenislikler(m, s, rows, kolonlar, yazilar(s, olcek));
        toplam = std::accumulate(gereken.begin(), gereken.end(), 0.0);
        // the measures do not scale quite linearly: a little smaller until it fits, down to the floor
        for (int deneme = 0; deneme < 4 && toplam > genislik + 1e-9 && s.YaziTipi.Boyut * olcek > kEnKucukYazi + 1e-9;
             ++deneme) {
            olcek = std::max(olcek * genislik / toplam * 0.99, std::min(1.0, kEnKucukYazi / s.YaziTipi.Boyut));
            gereken = gerekenGenislikler(m, s, rows, kolonlar, yazilar(s, olcek));
            toplam = std::accumulate(gereken.begin(), gereken.end(), 0.0);
        }
    }
    if (toplam > genislik + 1e-9) {
        // Still too wide: the text columns give up their need, the others keep it.
        for (size_t i = 0; i < kolonlar.size(); ++i)
            if (rows.empty() || hizalama(m, m.index(rows.front().indeks.row(), kolonlar[i],
                                                    rows.front().indeks.parent())) == TYatayHizalama::Sol)
                gereken[i] = 0;
    }
    const std::vector<double> genislikler = paylastir(genislik, agirlik, gereken);
    std::vector<Sutun> l;
    double x = 0;
    for (size_t i = 0; i < kolonlar.size(); ++i) {
        l.push_back({kolonlar[i], x, genislikler[i]});
        x += genislikler[i];
    }
    return l;
}

THazirNesne hucre(const QRectF &alan, const QString &metin, const TYaziTipi &y, TYatayHizalama h)
{
    THazirNesne n;
    n.Tur = TNesneTuru::Metin;
    n.Alan = alan;
    n.Metin = metin;
    n.YaziTipi = y;
    n.Yatay = h;
    n.Dikey = TDikeyHizalama::Orta;
    n.KelimeKaydir = false;
    n.Cerceve.Sol = n.Cerceve.Ust = n.Cerceve.Sag = n.Cerceve.Alt = true;
    n.Cerceve.Kalinlik = 0.1;
    n.Cerceve.Renk = QColor(0x80, 0x80, 0x80);
    return n;
}

double baslikYuksekligi(const TTabloSecenekleri &s)
{
    return s.Baslik.isEmpty() ? 0 : satirYuksekligi(s.BaslikYaziTipi) + 2;
}

// The pages of the table in a drawable area of genislik x yukseklik, the title above the header of the first.
std::vector<std::vector<THazirNesne>> sayfalar(const QAbstractItemModel &m, const TTabloSecenekleri &s, double genislik,
                                               double yukseklik)
{
    std::vector<std::vector<THazirNesne>> sonuc;
    const double ilkUst = baslikYuksekligi(s);
    const std::vector<Satir> rows = satirlar(m);
    double olcek = 1;
    const std::vector<Sutun> cols = sutunlar(m, s, rows, genislik, olcek);
    const Yazilar yazi = yazilar(s, olcek);
    const double sh = satirYuksekligi(yazi.satir);
    const TYaziTipi &baslikYazisi = yazi.baslik;

    double y = 0;
    auto sayfaAc = [&](double ust) {
        sonuc.emplace_back();
        y = ust;
        for (const Sutun &c : cols) {
            THazirNesne h =
                hucre(QRectF(c.x, y, c.genislik, sh), m.headerData(c.kolon, Qt::Horizontal, Qt::DisplayRole).toString(),
                      baslikYazisi, TYatayHizalama::Orta);
            h.Zemin = QColor(0xE0, 0xE0, 0xE0);
            sonuc.back().push_back(std::move(h));
        }
        y += sh;
    };
    sayfaAc(ilkUst);
    if (ilkUst > 0) {
        THazirNesne t;
        t.Alan = QRectF(0, 0, genislik, ilkUst - 2);
        t.Metin = s.Baslik;
        t.YaziTipi = s.BaslikYaziTipi;
        t.Yatay = TYatayHizalama::Orta;
        t.Dikey = TDikeyHizalama::Orta;
        t.KelimeKaydir = false;
        sonuc.back().insert(sonuc.back().begin(), std::move(t));
    }
    bool satirVar = false;
    // Without a printed column the rows have nothing to show.
    const std::vector<Satir> hicbiri;
    for (const Satir &r : cols.empty() ? hicbiri : rows) {
        // A row that would not fit goes to the next page, unless the page holds nothing but the header.
        if (y + sh > yukseklik + 1e-6 && satirVar) {
            sayfaAc(0);
            satirVar = false;
        }
        satirVar = true;
        for (size_t k = 0; k < cols.size(); ++k) {
            const Sutun &c = cols[k];
            const QModelIndex i = m.index(r.indeks.row(), c.kolon, r.indeks.parent());
            const QRectF alan(c.x, y, c.genislik, sh);
            THazirNesne h = hucre(alan, hucreMetni(m, i), yazi.satir, hizalama(m, i));
            if (k == 0 && r.derinlik > 0) {
                // The tree's levels: the frame keeps the column, the text moves right inside it.
                const double g = std::min(c.genislik * 0.5, r.derinlik * s.Girinti);
                THazirNesne cerceve = hucre(alan, {}, yazi.satir, TYatayHizalama::Sol);
                sonuc.back().push_back(std::move(cerceve));
                h.Alan = alan.adjusted(g, 0, 0, 0);
                h.Cerceve = TCerceve();
            }
            sonuc.back().push_back(std::move(h));
        }
        y += sh;
    }
    return sonuc;
}

void kaydir(std::vector<THazirNesne> &l, double dx, double dy)
{
    for (THazirNesne &n : l)
        n.Alan.translate(dx, dy);
}

} // namespace

std::vector<std::vector<THazirNesne>>
TabloSayfalari(const QAbstractItemModel &Model, const TTabloSecenekleri &Secenekler, double Genislik, double Yukseklik)
{
    // The page numbers take the last line of the area.
    const double altlik = Secenekler.SayfaNumaralari ? satirYuksekligi(Secenekler.YaziTipi) + 1 : 0;
    std::vector<std::vector<THazirNesne>> l = sayfalar(Model, Secenekler, Genislik, Yukseklik - altlik);
    const int toplam = int(l.size());
    if (Secenekler.SayfaNumaralari)
        for (int i = 0; i < toplam; ++i) {
            THazirNesne n;
            n.Alan = QRectF(0, Yukseklik - altlik + 1, Genislik, altlik - 1);
            n.Metin = u"Sayfa %1 / %2"_s.arg(i + 1).arg(toplam);
            n.YaziTipi = Secenekler.YaziTipi;
            n.Yatay = TYatayHizalama::Orta;
            n.Dikey = TDikeyHizalama::Orta;
            n.KelimeKaydir = false;
            l[size_t(i)].push_back(std::move(n));
        }
    return l;
}

void TabloYazdir(const QAbstractItemModel &Model, const TTabloSecenekleri &Secenekler, THazirRapor &Hedef)
{
    const double kagitG = Secenekler.Yatay ? Secenekler.KagitYuksekligi : Secenekler.KagitGenisligi;
    const double kagitY = Secenekler.Yatay ? Secenekler.KagitGenisligi : Secenekler.KagitYuksekligi;
    std::vector<std::vector<THazirNesne>> l =
        TabloSayfalari(Model, Secenekler, kagitG - Secenekler.SolKenar - Secenekler.SagKenar,
                       kagitY - Secenekler.UstKenar - Secenekler.AltKenar);
    if (Hedef.Baslik.isEmpty())
        Hedef.Baslik = Secenekler.Baslik;
    for (std::vector<THazirNesne> &nesneler : l) {
        THazirSayfa p;
        p.Genislik = kagitG;
        p.Yukseklik = kagitY;
        p.Yatay = Secenekler.Yatay;
        p.Nesneler = std::move(nesneler);
        kaydir(p.Nesneler, Secenekler.SolKenar, Secenekler.UstKenar);
        Hedef.Sayfalar.push_back(std::move(p));
    }
}

} // namespace Rapor
