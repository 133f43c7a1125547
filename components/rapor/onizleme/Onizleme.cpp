#include "components/rapor/onizleme/Onizleme.h"

#include "common/Cevirmeler_Harf.h"
#include "components/rapor/cikti/RaporCizici.h"

#include <QAbstractListModel>
#include <QCache>
#include <QHBoxLayout>
#include <QImage>
#include <QListView>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSplitter>

#include <algorithm>
#include <cmath>

namespace Rapor {

namespace {
constexpr int kKenar = 10;          // pixels around the page
constexpr double kEnAzZoom = 0.25;  // the zoom buttons never go below
constexpr int kKucukGenislik = 110; // thumbnail width, pixels
} // namespace

// The scrolled page.
class TSayfaAlani : public QAbstractScrollArea
{
public:
    explicit TSayfaAlani(TOnizleme *onizleme) : QAbstractScrollArea(onizleme), fOnizleme(onizleme)
    {
        viewport()->setBackgroundRole(QPalette::Dark);
        viewport()->setAutoFillBackground(true);
        // A wheel step (three lines) scrolls about 100 pixels.
        verticalScrollBar()->setSingleStep(33);
        horizontalScrollBar()->setSingleStep(20);
    }

    std::shared_ptr<const THazirSayfa> sayfa() const
    {
        const TSayfaKaynagi *k = fOnizleme->fKaynak;
        const int n = fOnizleme->fSayfa;
        return k ? k->Sayfa(n - 1) : nullptr;
    }

    // The page's size in mm; A4 when there is no page.
    QSizeF sayfaMm() const
    {
        if (const auto s = sayfa())
            return {s->Genislik, s->Yukseklik};
        return {210, 297};
    }

    double etkinZoom() const
    {
        const double temel = fOnizleme->TemelPikselMm();
        const QSizeF mm = sayfaMm();
        const double gen = std::max(1, viewport()->width() - 2 * kKenar);
        const double yuk = std::max(1, viewport()->height() - 2 * kKenar);
        switch (fOnizleme->fKip) {
        case TYakinlastirmaKipi::SayfaGenisligi:
            return std::max(0.05, gen / (mm.width() * temel));
        case TYakinlastirmaKipi::TumSayfa:
            return std::max(0.05, std::min(gen / (mm.width() * temel), yuk / (mm.height() * temel)));
        case TYakinlastirmaKipi::Varsayilan:
            break;
        }
        return fOnizleme->fZoom;
    }

    QSize sayfaPiksel() const
    {
        const double pxmm = etkinZoom() * fOnizleme->TemelPikselMm();
        const QSizeF mm = sayfaMm();
        return {int(std::lround(mm.width() * pxmm)), int(std::lround(mm.height() * pxmm))};
    }

    void kaydirmaAyarla()
    {
        const QSize p = sayfaPiksel();
        const QSize v = viewport()->size();
        horizontalScrollBar()->setPageStep(v.width());
        verticalScrollBar()->setPageStep(v.height());
        horizontalScrollBar()->setRange(0, std::max(0, p.width() + 2 * kKenar - v.width()));
        verticalScrollBar()->setRange(0, std::max(0, p.height() + 2 * kKenar - v.height()));
    }

    QPoint sayfaKonumu() const
    {
        const QSize p = sayfaPiksel();
        const QSize v = viewport()->size();
        const int x =
            p.width() + 2 * kKenar <= v.width() ? (v.width() - p.width()) / 2 : kKenar - horizontalScrollBar()->value();
        const int y = p.height() + 2 * kKenar <= v.height() ? (v.height() - p.height()) / 2
                                                            : kKenar - verticalScrollBar()->value();
        return {x, y};
    }

    // Scrolls so that the rectangle (mm on the page) is in view.
    void gorunurYap(const QRectF &alanMm)
    {
        const double pxmm = etkinZoom() * fOnizleme->TemelPikselMm();
        const int ust = int(alanMm.top() * pxmm) + kKenar;
        const int alt = int(alanMm.bottom() * pxmm) + kKenar;
        QScrollBar *d = verticalScrollBar();
        if (ust < d->value() || alt > d->value() + viewport()->height())
            d->setValue(std::max(0, ust - viewport()->height() / 3));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(viewport());
        const auto s = sayfa();
        if (!s)
            return;
        const QSize boyut = sayfaPiksel();
        const QPoint konum = sayfaKonumu();
        p.fillRect(QRect(konum + QPoint(3, 3), boyut), QColor(0, 0, 0, 90));
        p.fillRect(QRect(konum, boyut), Qt::white);
        p.save();
        p.translate(konum);
        p.setClipRect(QRect(QPoint(0, 0), boyut));
        const double pxmm = etkinZoom() * fOnizleme->TemelPikselMm();
        SayfaCiz(p, *s, pxmm);
        const int bulunan = fOnizleme->fBulunanNesne;
        if (fOnizleme->fBulunanSayfa == fOnizleme->fSayfa && bulunan >= 0 && bulunan < int(s->Nesneler.size())) {
            const QRectF a = s->Nesneler[size_t(bulunan)].Alan;
            const QRectF r(a.left() * pxmm, a.top() * pxmm, a.width() * pxmm, a.height() * pxmm);
            p.fillRect(r, QColor(255, 220, 0, 110));
            p.setPen(QPen(QColor(230, 120, 0), 1.5));
            p.drawRect(r);
        }
        p.restore();
    }

    void resizeEvent(QResizeEvent *e) override
    {
        QAbstractScrollArea::resizeEvent(e);
        kaydirmaAyarla();
        if (fOnizleme->fKip != TYakinlastirmaKipi::Varsayilan)
            Q_EMIT fOnizleme->ZoomDegisti(etkinZoom());
    }

    void scrollContentsBy(int, int) override { viewport()->update(); }

private:
    TOnizleme *fOnizleme;
};

// Thumbnails drawn on demand, a few hundred kept.
class TKucukResimModeli : public QAbstractListModel
{
public:
    explicit TKucukResimModeli(TOnizleme *onizleme) : QAbstractListModel(onizleme), fOnizleme(onizleme) {}

    int rowCount(const QModelIndex &ust = {}) const override { return ust.isValid() ? 0 : fOnizleme->SayfaSayisi(); }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= rowCount())
            return {};
        if (role == Qt::DisplayRole)
            return QString::number(index.row() + 1);
        if (role == Qt::DecorationRole) {
            if (QImage *resim = fOnbellek.object(index.row()))
                return *resim;
            const auto sayfa = fOnizleme->Kaynak()->Sayfa(index.row());
            if (!sayfa)
                return {};
            const THazirSayfa &s = *sayfa;
            const double pxmm = kKucukGenislik / std::max(1.0, s.Genislik);
            QImage resim(kKucukGenislik, int(std::lround(s.Yukseklik * pxmm)), QImage::Format_RGB32);
            resim.fill(Qt::white);
            {
                QPainter p(&resim);
                p.setRenderHint(QPainter::Antialiasing);
                SayfaCiz(p, s, pxmm);
                p.setPen(Qt::gray);
                p.drawRect(resim.rect().adjusted(0, 0, -1, -1));
            }
            fOnbellek.insert(index.row(), new QImage(resim));
            return resim;
        }
        return {};
    }

    void sifirla()
    {
        beginResetModel();
        fOnbellek.clear();
        endResetModel();
    }

private:
    TOnizleme *fOnizleme;
    mutable QCache<int, QImage> fOnbellek{300};
};

TOnizleme::TOnizleme(QWidget *parent) : QWidget(parent)
{
    auto *duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    fBolucu = new QSplitter(Qt::Horizontal, this);
    fKucukResimler = new QListView(fBolucu);
    fKucukResimler->setObjectName(QStringLiteral("KucukResimler"));
    fKucukResimModeli = new TKucukResimModeli(this);
    fKucukResimler->setModel(fKucukResimModeli);
    fKucukResimler->setUniformItemSizes(true);
    fKucukResimler->setIconSize(QSize(kKucukGenislik, int(kKucukGenislik * 1.5)));
    fKucukResimler->setViewMode(QListView::ListMode);
    fKucukResimler->setFlow(QListView::TopToBottom);
    fKucukResimler->setMaximumWidth(kKucukGenislik + 60);
    fKucukResimler->hide();
    connect(fKucukResimler, &QListView::clicked, this, [this](const QModelIndex &i) { SayfayaGit(i.row() + 1); });
    fAlan = new TSayfaAlani(this);
    fAlan->setObjectName(QStringLiteral("fPreview"));
    fBolucu->addWidget(fKucukResimler);
    fBolucu->addWidget(fAlan);
    fBolucu->setStretchFactor(1, 1);
    duzen->addWidget(fBolucu);
    setFocusProxy(fAlan);
}

TOnizleme::~TOnizleme() = default;

void TOnizleme::RaporAta(const THazirRapor *Rapor)
{
    fRaporSayfalari = Rapor ? std::make_unique<TRaporSayfalari>(*Rapor) : nullptr;
    kaynagiAta(Rapor, fRaporSayfalari.get());
}

void TOnizleme::KaynakAta(const TSayfaKaynagi *Kaynak)
{
    fRaporSayfalari.reset();
    kaynagiAta(nullptr, Kaynak);
}

void TOnizleme::kaynagiAta(const THazirRapor *Rapor, const TSayfaKaynagi *Kaynak)
{
    fRapor = Rapor;
    fKaynak = Kaynak;
    fSayfa = 0;
    Yenile();
    sayfaAyarla(SayfaSayisi() > 0 ? 1 : 0, true);
}

void TOnizleme::Yenile()
{
    fBulunanSayfa = 0;
    fBulunanNesne = -1;
    fKucukResimModeli->sifirla();
    const int n = SayfaSayisi();
    if (fSayfa > n || (fSayfa == 0 && n > 0))
        fSayfa = n > 0 ? 1 : 0;
    fAlan->kaydirmaAyarla();
    fAlan->viewport()->update();
}

void TOnizleme::Temizle()
{
    RaporAta(nullptr);
}

int TOnizleme::SayfaSayisi() const
{
    return fKaynak ? fKaynak->SayfaSayisi() : 0;
}

void TOnizleme::sayfaAyarla(int sayfa, bool sinyal)
{
    const bool degisti = sayfa != fSayfa;
    fSayfa = sayfa;
    fAlan->kaydirmaAyarla();
    fAlan->verticalScrollBar()->setValue(0);
    fAlan->viewport()->update();
    if (fSayfa > 0 && fKucukResimler->isVisible())
        fKucukResimler->setCurrentIndex(fKucukResimModeli->index(fSayfa - 1));
    if (sinyal && (degisti || fSayfa > 0))
        Q_EMIT SayfaDegisti(fSayfa);
}

bool TOnizleme::SayfayaGit(int Sayfa)
{
    const int n = SayfaSayisi();
    if (n == 0)
        return false;
    Sayfa = std::clamp(Sayfa, 1, n);
    if (Sayfa != fSayfa)
        sayfaAyarla(Sayfa, true);
    return true;
}

void TOnizleme::IlkSayfa()
{
    SayfayaGit(1);
}

void TOnizleme::OncekiSayfa()
{
    SayfayaGit(fSayfa - 1);
}

void TOnizleme::SonrakiSayfa()
{
    SayfayaGit(fSayfa + 1);
}

void TOnizleme::SonSayfa()
{
    SayfayaGit(SayfaSayisi());
}

double TOnizleme::TemelPikselMm() const
{
    const int dpi = logicalDpiX() > 0 ? logicalDpiX() : 96;
    return dpi / 25.4;
}

double TOnizleme::Zoom() const
{
    return fAlan->etkinZoom();
}

double TOnizleme::PikselMm() const
{
    return Zoom() * TemelPikselMm();
}

QAbstractScrollArea *TOnizleme::SayfaAlani() const
{
    return fAlan;
}

void TOnizleme::SetZoom(double Zoom)
{
    fKip = TYakinlastirmaKipi::Varsayilan;
    fZoom = std::max(kEnAzZoom, Zoom);
    fAlan->kaydirmaAyarla();
    fAlan->viewport()->update();
    Q_EMIT ZoomDegisti(fZoom);
}

void TOnizleme::SetKip(TYakinlastirmaKipi Kip)
{
    fKip = Kip;
    fAlan->kaydirmaAyarla();
    fAlan->viewport()->update();
    Q_EMIT ZoomDegisti(Zoom());
}

void TOnizleme::Yakinlastir()
{
    // From a fitting mode the steps go on from the zoom it showed, rounded to a quarter.
    const double simdi = fKip == TYakinlastirmaKipi::Varsayilan ? fZoom : std::round(Zoom() * 4) / 4;
    SetZoom(simdi + 0.25);
}

void TOnizleme::Uzaklastir()
{
    const double simdi = fKip == TYakinlastirmaKipi::Varsayilan ? fZoom : std::round(Zoom() * 4) / 4;
    SetZoom(simdi - 0.25);
}

bool TOnizleme::aramaYap(int basSayfa, int basNesne)
{
    const int n = SayfaSayisi();
    if (n == 0 || fAranan.isEmpty())
        return false;
    const QString aranan = TurkceKucukHarfeCevir(fAranan);
    // Every page once, starting at basSayfa from object basNesne, and the part of the start page before it.
    for (int adim = 0; adim <= n; ++adim) {
        const int sayfa = (basSayfa - 1 + adim) % n + 1;
        const auto sayfaNesneleri = fKaynak->Sayfa(sayfa - 1);
        if (!sayfaNesneleri)
            continue;
        const auto &nesneler = sayfaNesneleri->Nesneler;
        const int ilk = adim == 0 ? basNesne : 0;
        const int son = adim == n ? std::min(basNesne, int(nesneler.size())) : int(nesneler.size());
        for (int i = ilk; i < son; ++i) {
            const THazirNesne &o = nesneler[size_t(i)];
            if (o.Tur != TNesneTuru::Metin || o.Metin.isEmpty())
                continue;
            if (TurkceKucukHarfeCevir(o.Metin).contains(aranan)) {
                fBulunanSayfa = sayfa;
                fBulunanNesne = i;
                if (sayfa != fSayfa)
                    sayfaAyarla(sayfa, true);
                fAlan->gorunurYap(o.Alan);
                fAlan->viewport()->update();
                return true;
            }
        }
    }
    return false;
}

bool TOnizleme::Bul(const QString &Metin)
{
    fAranan = Metin;
    fBulunanSayfa = 0;
    fBulunanNesne = -1;
    const bool bulundu = aramaYap(1, 0);
    fAlan->viewport()->update();
    return bulundu;
}

bool TOnizleme::SonrakiniBul()
{
    if (fBulunanSayfa == 0)
        return aramaYap(std::max(1, fSayfa), 0);
    return aramaYap(fBulunanSayfa, fBulunanNesne + 1);
}

void TOnizleme::KucukResimleriGoster(bool Goster)
{
    fKucukResimler->setVisible(Goster);
    if (Goster && fSayfa > 0)
        fKucukResimler->setCurrentIndex(fKucukResimModeli->index(fSayfa - 1));
}

bool TOnizleme::KucukResimlerGorunur() const
{
    return !fKucukResimler->isHidden();
}

} // namespace Rapor
