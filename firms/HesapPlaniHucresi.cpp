#include "firms/HesapPlaniHucresi.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "firms/firma/Araclar.h"
#include "framework/Velna.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr TRenk kMavi = 0xFF0000;
constexpr TRenk kYesil = 0x00FF00;
constexpr TRenk kSari = 0x00FFFF;
constexpr TRenk kKirmizi = 0x0000FF;
constexpr int kGirinti = 32;
constexpr int kAdAraligi = 16;
constexpr int kAcilma = 48;

QColor renge(TRenk r)
{
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

QPalette::ColorGroup renkGrubu(const QStyleOptionViewItem &s)
{
    if (!(s.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return s.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

// The part of a rectangle of the given width from x that lies left of the cell's right edge.
QRect kesilmisAlan(const QRect &hucre, int x, int genislik)
{
    const int sag = std::min(x + genislik, hucre.right() + 1);
    return QRect(x, hucre.top(), std::max(0, sag - x), hucre.height());
}

} // namespace

THesapPlaniHucresi HesapPlaniHucresiHazirla(const QStyleOptionViewItem &hucre, int bayrakKolonu, int adKolonu,
                                            int kodKolonu, const QString &aramaMetni)
{
    THesapPlaniHucresi c;
    const QModelIndex &i = hucre.index;
    c.Kod = DegerdenMetin(i.siblingAtColumn(kodKolonu).data(Qt::EditRole));
    c.Ad = DegerdenMetin(i.siblingAtColumn(adKolonu).data(Qt::EditRole));
    c.Bayraklar = VariantTamsayiyaCevir(i.siblingAtColumn(bayrakKolonu).data(Qt::EditRole));
    c.Seviye = HesapKoduSeviyesi(c.Kod);
    c.Hucre = hucre.rect;

    const bool secili = hucre.state & QStyle::State_Selected;
    const QPalette::ColorGroup grup = renkGrubu(hucre);
    c.Zemin = secili                                         ? hucre.palette.color(grup, QPalette::Highlight)
              : hucre.backgroundBrush.style() != Qt::NoBrush ? hucre.backgroundBrush.color()
                                                             : hucre.palette.color(grup, QPalette::Base);
    const TRenk yazi = QRenginden(hucre.palette.color(grup, secili ? QPalette::HighlightedText : QPalette::Text));
    const TRenk acik = RenkTonunuDegistir(yazi, kAcilma, false, 0);

    c.KodYazisi = hucre.font;
    c.AdYazisi = hucre.font;
    c.KodYazisi.setBold(true);
    if (c.Seviye <= 1) {
        c.AdYazisi.setBold(true);
        c.KodRengi = renge(RenklerinOrtalamasi({acik, acik, yazi, yazi, kMavi, kYesil}));
        c.AdRengi = renge(RenklerinOrtalamasi({acik, acik, acik, acik, acik, yazi, yazi, yazi, yazi, kMavi, kYesil}));
    } else {
        c.AdYazisi.setBold(false);
        c.KodRengi = c.AdRengi = renge(c.Bayraklar & 0x8 ? RenklerinOrtalamasi({acik, acik, kSari, kKirmizi}) : acik);
    }

    // An empty code (level 0) starts at the edge like a first-level one rather than left of the cell.
    const int girinti = std::max(0, c.Seviye - 1) * kGirinti;
    const int kodGenisligi = QFontMetrics(c.KodYazisi).horizontalAdvance(c.Kod);
    const int x = hucre.rect.left() + girinti;
    c.KodAlani = kesilmisAlan(hucre.rect, x, kodGenisligi);
    c.AdAlani =
        kesilmisAlan(hucre.rect, x + kodGenisligi + kAdAraligi, QFontMetrics(c.AdYazisi).horizontalAdvance(c.Ad));

    if (secili && !aramaMetni.isEmpty() &&
        TurkceKucukHarfeCevir(aramaMetni) == TurkceKucukHarfeCevir(c.Kod.left(aramaMetni.size()))) {
        c.AramaMetni = aramaMetni;
        c.AramaAlani = kesilmisAlan(hucre.rect, x, QFontMetrics(c.KodYazisi).horizontalAdvance(aramaMetni));
        const QPalette sistem = QApplication::palette();
        c.AramaZemini = sistem.color(QPalette::Highlight);
        c.AramaRengi = sistem.color(QPalette::HighlightedText);
    }
    return c;
}

void HesapPlaniHucreCiz(const QAbstractItemView *gorunum, QPainter *tuval, const QStyleOptionViewItem &hucre,
                        int bayrakKolonu, int adKolonu, int kodKolonu, bool &tamam)
{
    const QString arama = gorunum ? gorunum->property(ArtimliAramaMetniOzelligi).toString() : QString();
    const THesapPlaniHucresi c = HesapPlaniHucresiHazirla(hucre, bayrakKolonu, adKolonu, kodKolonu, arama);
    tuval->save();
    tuval->setClipRect(c.Hucre);
    tuval->fillRect(c.Hucre, c.Zemin);
    tuval->setFont(c.KodYazisi);
    tuval->setPen(c.KodRengi);
    tuval->drawText(c.KodAlani, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.Kod);
    if (!c.AramaMetni.isEmpty()) {
        tuval->fillRect(c.AramaAlani, c.AramaZemini);
        tuval->setPen(c.AramaRengi);
        tuval->drawText(c.AramaAlani, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.AramaMetni);
    }
    tuval->setFont(c.AdYazisi);
    tuval->setPen(c.AdRengi);
    tuval->drawText(c.AdAlani, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, c.Ad);
    tuval->restore();
    tamam = true;
}

THesapPlaniHucreTemsilcisi::THesapPlaniHucreTemsilcisi(int bayrakKolonu, int adKolonu, int kodKolonu, QObject *sahip)
    : QStyledItemDelegate(sahip), fBayrakKolonu(bayrakKolonu), fAdKolonu(adKolonu), fKodKolonu(kodKolonu)
{
}

void THesapPlaniHucreTemsilcisi::paint(QPainter *tuval, const QStyleOptionViewItem &secenek,
                                       const QModelIndex &indeks) const
{
    QStyleOptionViewItem s = secenek;
    initStyleOption(&s, indeks);
    bool tamam = false;
    HesapPlaniHucreCiz(qobject_cast<const QAbstractItemView *>(secenek.widget), tuval, s, fBayrakKolonu, fAdKolonu,
                       fKodKolonu, tamam);
    if (!tamam)
        QStyledItemDelegate::paint(tuval, secenek, indeks);
}

THesapPlaniHucresi THesapPlaniHucreTemsilcisi::Hucre(const QStyleOptionViewItem &secenek,
                                                     const QModelIndex &indeks) const
{
    QStyleOptionViewItem s = secenek;
    initStyleOption(&s, indeks);
    const auto *gorunum = qobject_cast<const QAbstractItemView *>(secenek.widget);
    return HesapPlaniHucresiHazirla(s, fBayrakKolonu, fAdKolonu, fKodKolonu,
                                    gorunum ? gorunum->property(ArtimliAramaMetniOzelligi).toString() : QString());
}
