#include "components/rapor/ListeYerlesimi.h"

#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/frxcxReport.h"

#include <QAbstractItemModel>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace Rapor {

namespace {

enum TYerTuru { ytBaslik, ytHucre, ytToplam, ytYok };

// The place of a list design an object is: its kind and column.
TYerTuru yerTuru(const TTasarimNesnesi &n, int &no)
{
    static const QRegularExpression ifade(uR"re(^\[(?:B(\d+)|Liste\."S(\d+)"|T(\d+))\]$)re"_s);
    if (n.Tur != TNesneTuru::Metin)
        return ytYok;
    const QRegularExpressionMatch m = ifade.match(n.Metin);
    if (!m.hasMatch())
        return ytYok;
    for (int g = 1; g <= 3; ++g)
        if (m.capturedLength(g) > 0) {
            no = m.captured(g).toInt();
            return TYerTuru(g - 1);
        }
    return ytYok;
}

QString yerMetni(int tur, int no)
{
    switch (tur) {
    case ytBaslik:
        return u"[B%1]"_s.arg(no);
    case ytHucre:
        return u"[Liste.\"S%1\"]"_s.arg(no);
    default:
        return u"[T%1]"_s.arg(no);
    }
}

// Below this the print is no longer read comfortably: further columns go to continuation pages.
constexpr double kEnKucukPunto = 5.0;

} // namespace

int SutunYeriSayisi(const TRaporTasarimi &Tasarim)
{
    int sayi = 0;
    if (!Tasarim.Sayfalar.empty())
        for (const TBant &b : Tasarim.Sayfalar.front().Bantlar)
            for (const TTasarimNesnesi &n : b.Nesneler) {
                int no = 0;
                if (yerTuru(n, no) == ytHucre)
                    sayi = std::max(sayi, no + 1);
            }
    return sayi;
}

bool SutunYerleriniKur(TRaporTasarimi &Tasarim, const QList<TBaskiSutunu> &Sutunlar, int Tekrarlanan)
{
    if (Tasarim.Sayfalar.empty() || Sutunlar.isEmpty())
        return false;
    const TTasarimSayfasi sablon = Tasarim.Sayfalar.front();
    // The look of each kind of place and the span the places take.
    std::optional<TYaziTipi> yazilar[3];
    double sol = 0, sag = 0;
    bool yerVar = false;
    for (const TBant &b : sablon.Bantlar)
        for (const TTasarimNesnesi &n : b.Nesneler) {
            int no = 0;
            const TYerTuru t = yerTuru(n, no);
            if (t == ytYok)
                continue;
            sol = yerVar ? std::min(sol, n.Alan.left()) : n.Alan.left();
            sag = yerVar ? std::max(sag, n.Alan.right()) : n.Alan.right();
            yerVar = true;
            if (!yazilar[t] || no == 0)
                yazilar[t] = n.YaziTipi;
        }
    if (!yazilar[ytHucre] || sag <= sol)
        return false;
    for (auto &y : yazilar)
        if (!y)
            y = yazilar[ytHucre];
    const double genislik = sag - sol;
    const double punto = yazilar[ytHucre]->Boyut;
    const double enKucukOran = std::min(1.0, kEnKucukPunto / punto);

    const int n = int(Sutunlar.size());
    QList<QStringList> metinler;
    for (const TBaskiSutunu &s : Sutunlar) {
        QStringList m = s.Hucreler;
        m.removeDuplicates();
        metinler << m;
    }
    // The width each column needs at the design's font sizes times oran.
    auto ihtiyaclar = [&](double oran) {
        QList<double> w;
        auto yazi = [&](int t) {
            TYaziTipi y = *yazilar[t];
            y.Boyut *= oran;
            return y;
        };
        const TYaziTipi baslik = yazi(ytBaslik), hucre = yazi(ytHucre), toplam = yazi(ytToplam);
        for (int c = 0; c < n; ++c) {
            double g =
                std::max(HucreGenisligi(Sutunlar.at(c).Baslik, baslik), HucreGenisligi(Sutunlar.at(c).Toplam, toplam));
            for (const QString &m : metinler.at(c))
                g = std::max(g, HucreGenisligi(m, hucre));
            w << g;
        }
        return w;
    };
    auto toplami = [](const QList<int> &bolum, const QList<double> &w) {
        double t = 0;
        for (int c : bolum)
            t += w.at(c);
        return t;
    };

    // The sections printed one after the other, each as many columns as fit at the smallest font.
    const QList<double> enDar = ihtiyaclar(enKucukOran);
    const int tekrar = std::clamp(Tekrarlanan, 0, n);
    QList<QList<int>> bolumler;
    QList<int> bolum;
    int kendi = 0;
    for (int c = 0; c < n; ++c) {
        if (kendi > 0 && c >= tekrar && toplami(bolum, enDar) + enDar.at(c) > genislik) {
            bolumler << bolum;
            bolum.clear();
            for (int k = 0; k < tekrar; ++k)
                bolum << k;
            kendi = 0;
        }
        bolum << c;
        ++kendi;
    }
    bolumler << bolum;

    // One font for every section: the largest at which each fits, in half points.
    double oran = enKucukOran;
    QList<double> w = enDar;
    for (double p = punto; p > kEnKucukPunto; p -= 0.5) {
        const QList<double> aday = ihtiyaclar(p / punto);
        if (std::all_of(bolumler.cbegin(), bolumler.cend(),
                        [&](const QList<int> &b) { return toplami(b, aday) <= genislik; })) {
            oran = p / punto;
            w = aday;
            break;
        }
    }

    std::vector<TTasarimSayfasi> sayfalar;
    for (int i = 0; i < bolumler.size(); ++i) {
        const QList<int> &b = bolumler.at(i);
        // The room left over is shared out by need, so the columns fill the span as the design's do. A column
        // wider than the span on its own is the one that gives up room: the columns beside it stay whole.
        const double ihtiyac = toplami(b, w);
        QHash<int, double> genislikler;
        for (int c : b)
            genislikler.insert(c, ihtiyac > genislik ? w.at(c) : w.at(c) * genislik / ihtiyac);
        if (ihtiyac > genislik) {
            const int enGenis =
                *std::max_element(b.cbegin(), b.cend(), [&w](int x, int y) { return w.at(x) < w.at(y); });
            genislikler[enGenis] = std::max(0.0, w.at(enGenis) - (ihtiyac - genislik));
        }
        TTasarimSayfasi sayfa = sablon;
        if (i > 0)
            sayfa.Ad = sablon.Ad + u"_%1"_s.arg(i + 1);
        for (TBant &bant : sayfa.Bantlar) {
            std::optional<TTasarimNesnesi> ornekler[3];
            int ornekNo[3] = {0, 0, 0};
            std::vector<TTasarimNesnesi> kalan;
            for (const TTasarimNesnesi &nesne : bant.Nesneler) {
                int no = 0;
                const TYerTuru t = yerTuru(nesne, no);
                if (t == ytYok) {
                    kalan.push_back(nesne);
                    continue;
                }
                if (!ornekler[t] || no < ornekNo[t]) {
                    ornekler[t] = nesne;
                    ornekNo[t] = no;
                }
            }
            if (kalan.size() == bant.Nesneler.size())
                continue;
            bant.Nesneler = std::move(kalan);
            for (int t = 0; t < 3; ++t) {
                if (!ornekler[t])
                    continue;
                double x = sol;
                for (int c : b) {
                    TTasarimNesnesi yer = *ornekler[t];
                    yer.Ad.clear();
                    yer.Alan = QRectF(x, yer.Alan.top(), genislikler.value(c), yer.Alan.height());
                    yer.Metin = yerMetni(t, c);
                    yer.YaziTipi.Boyut *= oran;
                    x += yer.Alan.width();
                    bant.Nesneler.push_back(std::move(yer));
                }
            }
        }
        sayfalar.push_back(std::move(sayfa));
    }
    Tasarim.Sayfalar.erase(Tasarim.Sayfalar.begin());
    Tasarim.Sayfalar.insert(Tasarim.Sayfalar.begin(), sayfalar.begin(), sayfalar.end());
    return true;
}

void ListeBaskisiniKur(TfrxcxReport &Rapor, TModelVeriSeti &Veri, const QAbstractItemModel &Model,
                       const QList<int> &Sutunlar, const QHash<int, QString> &Toplamlar, int Tekrarlanan)
{
    const int yerler = SutunYeriSayisi(Rapor.Tasarim());
    // The design's places, then one field per further column.
    const int alanSayisi = std::max(yerler, int(Sutunlar.size()));
    // The previous print's rows go with their model.
    qDeleteAll(Veri.findChildren<QStandardItemModel *>(QString(), Qt::FindDirectChildrenOnly));
    auto *model = new QStandardItemModel(0, alanSayisi, &Veri);
    QStringList alanlar;
    QList<TBaskiSutunu> baskiSutunlari;
    for (int k = 0; k < alanSayisi; ++k) {
        alanlar << u"S%1"_s.arg(k);
        const int c = Sutunlar.value(k, -1);
        const QString baslik = c >= 0 ? Model.headerData(c, Qt::Horizontal).toString() : QString();
        Rapor.Degisken(u"B%1"_s.arg(k), baslik);
        Rapor.Degisken(u"T%1"_s.arg(k), Toplamlar.value(c));
        if (c >= 0)
            baskiSutunlari << TBaskiSutunu{baslik, {}, Toplamlar.value(c)};
    }
    for (int r = 0; r < Model.rowCount(); ++r) {
        QList<QStandardItem *> satir;
        for (int k = 0; k < alanSayisi; ++k) {
            const int c = Sutunlar.value(k, -1);
            satir << new QStandardItem(c >= 0 ? Model.index(r, c).data().toString() : QString());
            if (c >= 0)
                baskiSutunlari[k].Hucreler << satir.last()->text();
        }
        model->appendRow(satir);
    }
    // Up to the design's places it prints as drawn.
    if (baskiSutunlari.size() > yerler)
        SutunYerleriniKur(Rapor.Tasarim(), baskiSutunlari, Tekrarlanan);
    Veri.SetModel(model, alanlar);
    Rapor.DataSetBagla(&Veri, u"MasterData1"_s);
}

} // namespace Rapor
