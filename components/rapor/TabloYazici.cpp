#include "components/rapor/TabloYazici.h"

#include "components/rapor/RaporIfadesi.h"

#include <QAbstractItemModel>

#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

constexpr double kMmNokta = 25.4 / 72.0;

// The height of one line of the font, with a little room above and below.
double satirYuksekligi(const TYaziTipi &y)
{
    return y.Boyut * kMmNokta * 1.25 + 1.2;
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

// The printed columns and their widths over the drawable width.
std::vector<Sutun> sutunlar(const QAbstractItemModel &m, const TTabloSecenekleri &s, const std::vector<Satir> &rows,
                            double genislik)
{
    std::vector<Sutun> l;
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
            l.push_back({c, 0, 0});
            agirlik.push_back(w);
        }
    }
    const double toplam = std::accumulate(agirlik.begin(), agirlik.end(), 0.0);
    double x = 0;
    for (size_t i = 0; i < l.size(); ++i) {
        l[i].x = x;
        l[i].genislik = toplam > 0 ? genislik * agirlik[i] / toplam : 0;
        x += l[i].genislik;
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
    const std::vector<Sutun> cols = sutunlar(m, s, rows, genislik);
    const double sh = satirYuksekligi(s.YaziTipi);
    TYaziTipi baslikYazisi = s.YaziTipi;
    baslikYazisi.Kalin = true;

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
            THazirNesne h = hucre(alan, hucreMetni(m, i), s.YaziTipi, hizalama(m, i));
            if (k == 0 && r.derinlik > 0) {
                // The tree's levels: the frame keeps the column, the text moves right inside it.
                const double g = std::min(c.genislik * 0.5, r.derinlik * s.Girinti);
                THazirNesne cerceve = hucre(alan, {}, s.YaziTipi, TYatayHizalama::Sol);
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
