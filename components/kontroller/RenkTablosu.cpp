/*
 * Shows a palette as a table whose cells hold their colour as decimal text, and that text is the
 * working data: the delegate paints from it, SetRenk searches it and AktifRenk converts it back.
 * Kur rebuilds rows, texts and sizes whenever the kind or the automatic row changes, then fixes
 * the widget to the exact size of its cells. A click or Enter stores the current cell's colour and
 * then calls the callback. The extra palette is computed from base colours; the other palettes are
 * fixed lists.
 */
#include "components/kontroller/RenkTablosu.h"

#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Sayi.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <cmath>

namespace {

// The extra palette: one base colour per column, and whether the column is a soft one.
constexpr struct
{
    TRenk taban;
    bool yumusak;
} kEkstraSutunlar[13] = {
    {0x808080, false}, {0x0000FF, false}, {0x0060C0, true}, {0x00FFFF, false}, {0x00FF00, false},
    {0x408000, false}, {0xFFFF00, false}, {0xCC9900, true}, {0xFF8000, true},  {0xFF0000, false},
    {0xC08080, true},  {0xFF00FF, false}, {0x8000FF, true},
};

// nearbyint rounds halves to even in the default rounding mode: 6.5 gives 6 and 7.5 gives 8. The
// shade steps and the quantising below depend on this.
int Yuvarla(double d)
{
    return int(std::nearbyint(d));
}

TRenk Nicemle(TRenk renk)
{
    int r, g, b;
    RenkBilesenlerineAyir(renk, r, g, b);
    auto bayt = [](int v) {
        // 100 / 8 is 12.5, which rounds to 12 and gives 96. From 252 up the result would be 256,
        // which does not fit a byte and would carry into the next channel, so it becomes 255; 248
        // stays.
        const int q = Yuvarla(v / 8.0) * 8;
        return q >= 249 ? 255 : q;
    };
    return TRenk(bayt(r)) | (TRenk(bayt(g)) << 8) | (TRenk(bayt(b)) << 16);
}

QColor Renge(qint32 deger)
{
    // The lowest byte is red, so the channels are taken out one by one instead of passing the
    // number to QColor as an RGB value.
    const TRenk r = TRenk(deger);
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// Paints the swatches and takes the selection from the table's current index, not from the
// option's state flags. The table is also its parent, so the pointer stays valid for the
// delegate's life.
class TRenkHucresi : public QStyledItemDelegate
{
public:
    explicit TRenkHucresi(TRenkTablosu *tablo) : QStyledItemDelegate(tablo), fTablo(tablo) {}

    void paint(QPainter *p, const QStyleOptionViewItem &secenek, const QModelIndex &index) const override
    {
        const int satir = index.row(), sutun = index.column();
        const bool otomatik = fTablo->OtomatikRenkSecenegi();
        const QModelIndex aktif = fTablo->currentIndex();
        // The view uses one painter for many cells, so pen, brush and font must be restored on
        // both ways out.
        p->save();
        if (otomatik && satir == 0) {
            // The whole top row is one button.
            const QRect r(0, secenek.rect.top(), fTablo->width(), fTablo->rowHeight(0));
            p->fillRect(r, Qt::white);
            QFont yazi = fTablo->font();
            yazi.setPointSize(8);
            p->setFont(yazi);
            p->setPen(Qt::black);
            p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Otomatik Renk"));
            if (aktif.isValid() && aktif.row() == 0) {
                p->setBrush(Qt::NoBrush);
                // An outline drawn with a one-pixel pen covers one pixel more than the rectangle's
                // width and height, hence the -1 here and in the outlines below.
                p->drawRect(r.adjusted(0, 0, -1, -1));
            }
            p->restore();
            return;
        }
        const bool secili = aktif.isValid() && aktif.row() == satir && aktif.column() == sutun;
        const bool ekstra = fTablo->RenkTablosuTipi() == rttExtra;
        // Row number within the palette, so the white outlines stay on the same shades with or
        // without the automatic row. Palette row 6 holds the base colours.
        const int paletSatiri = satir - (otomatik ? 1 : 0);
        const QRect hucre = secenek.rect;
        if (ekstra && satir == 3)
            p->fillRect(QRect(hucre.left(), hucre.bottom(), hucre.width(), 1), Qt::white);
        p->fillRect(hucre.adjusted(1, 1, -1, -1), Renge(MetniTamsayiyaCevir(index.data().toString())));
        p->setBrush(Qt::NoBrush);
        const QColor gumus(0xC0, 0xC0, 0xC0);
        const bool beyaz = ekstra && (paletSatiri == 2 || paletSatiri == 6 || paletSatiri == 9);
        p->setPen(secili ? QColor(Qt::black) : beyaz ? QColor(Qt::white) : gumus);
        p->drawRect(hucre.adjusted(0, 0, -1, -1));
        // The current cell has a second, silver outline inside the black one, so it also stands
        // out on dark colours.
        if (secili) {
            p->setPen(gumus);
            p->drawRect(hucre.adjusted(1, 1, -2, -2));
        }
        p->restore();
    }

private:
    TRenkTablosu *fTablo;
};

} // namespace

QSize RenkHucresiBoyutu(TRenkTablosuTipi Tip)
{
    switch (Tip) {
    case rttOffice:
        return QSize(15, 16);
    case rttExtra:
        return QSize(13, 13);
    default:
        return QSize(15, 15);
    }
}

QList<TRenk> RenkTonlari(TRenk Taban, bool Yumusak, int Satir)
{
    // k is the index of the base colour, with k darker shades before it and k lighter ones after
    // it. For 13 rows k is 6 and the list has exactly 13 entries.
    const int k = Yuvarla(Satir / 2.0);
    int r, g, b;
    RenkBilesenlerineAyir(Taban, r, g, b);
    const int enAz = qMin(r, qMin(g, b));
    int enCok = qMax(r, qMax(g, b));
    int tavan = 255;
    if (Yumusak) {
        enCok = Yuvarla(enCok * 75 / 100.0);
        tavan = 192;
    }
    const bool gri = Taban == 0x808080;
    // Grey divides by k and so runs from black to white: for k = 6 the lightest shift is 6 * 127 /
    // 6 = 127, taking 128 to 255. Other colours divide by more and stop short of the ends: red
    // gets 255 / 7, about 36.4 a step, and a largest shift of 219. As grey divides by k, Satir
    // must be at least 2.
    const double acik = gri ? double(tavan - enAz) / k : double(tavan - enAz) / (k + 1);
    const double koyu = gri ? double(enCok) / k : enCok / (k + 2.05);
    QList<TRenk> tonlar(2 * k + 1, 0);
    for (int m = 0; m <= k; ++m)
        tonlar[k + m] = Nicemle(RenkTonunuDegistir(Taban, Yuvarla(m * acik), false, 0));
    for (int n = 0; n <= k; ++n)
        tonlar[k - n] = Nicemle(RenkTonunuDegistir(Taban, -Yuvarla(n * koyu), false, 0));
    // An even Satir yields one shade too many: 12 rows also give k = 6 and 13 shades, and the
    // lightest is cut off.
    tonlar.resize(qMax(0, Satir));
    return tonlar;
}

QList<QList<TRenk>> RenkPaleti(TRenkTablosuTipi Tip)
{
    switch (Tip) {
    case rtt16:
        return {{0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0x808080},
                {0xC0C0C0, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF}};
    case rtt48:
        return {{0x8080FF, 0x80FFFF, 0x80FF80, 0x80FF00, 0xFFFF80, 0xFF8000, 0xC080FF, 0xFF80FF},
                {0x0000FF, 0x00FFFF, 0x00FF80, 0x40FF00, 0xFFFF00, 0xC08000, 0xC08080, 0xFF00FF},
                {0x404080, 0x4080FF, 0x00FF00, 0x808000, 0x804000, 0xFF8080, 0x400080, 0x8000FF},
                {0x000080, 0x0080FF, 0x008000, 0x408000, 0xFF0000, 0xA00000, 0x800080, 0xFF0080},
                {0x000040, 0x004080, 0x004000, 0x404000, 0x800000, 0x400000, 0x400040, 0x800040},
                {0x000000, 0x008080, 0x408080, 0x004040, 0x808080, 0x808040, 0xC0C0C0, 0xFFFFFF}};
    case rttOffice:
        return {{0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333},
                {0x000080, 0x0066FF, 0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080},
                {0x0000FF, 0x0099FF, 0x00CC99, 0x669933, 0xCCCC33, 0xFF6633, 0x800080, 0x969696},
                {0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00, 0x663399, 0xC0C0C0},
                {0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF}};
    case rttExtra: {
        QList<QList<TRenk>> satirlar(13, QList<TRenk>(13, 0));
        for (int c = 0; c < 13; ++c) {
            // The shades come back as a column, darkest first, while the palette is stored by
            // rows, so they are written across the rows. Both the row count and the table of base
            // colours must stay at 13.
            const QList<TRenk> tonlar = RenkTonlari(kEkstraSutunlar[c].taban, kEkstraSutunlar[c].yumusak, 13);
            for (int r = 0; r < 13; ++r)
                satirlar[r][c] = tonlar[r];
        }
        return satirlar;
    }
    }
    // A value outside the enumeration gives an empty palette, for which Kur builds no columns.
    return {};
}

TRenkTablosu::TRenkTablosu(QWidget *parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // The header's own minimum section size could be larger than a swatch and would then widen the
    // cells. It is lowered before Kur sets the sizes.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab moves the focus on to the next widget instead of walking through the cells.
    setTabKeyNavigation(false);
    setItemDelegate(new TRenkHucresi(this));
    Kur();
}

QString TRenkTablosu::Cells(int Sutun, int Satir) const
{
    // Cells and SetCells take the column first, while QTableWidget takes the row first.
    const QTableWidgetItem *oge = item(Satir, Sutun);
    return oge ? oge->text() : QString();
}

void TRenkTablosu::SetCells(int Sutun, int Satir, const QString &Metin)
{
    // Positions outside the table are ignored without notice. A missing item is created on demand
    // and then belongs to the table.
    if (Satir < 0 || Satir >= rowCount() || Sutun < 0 || Sutun >= columnCount())
        return;
    QTableWidgetItem *oge = item(Satir, Sutun);
    if (!oge)
        setItem(Satir, Sutun, oge = new QTableWidgetItem);
    oge->setText(Metin);
}

void TRenkTablosu::Kur()
{
    const QList<QList<TRenk>> palet = RenkPaleti(fRenkTablosuTipi);
    const QSize hucre = RenkHucresiBoyutu(fRenkTablosuTipi);
    const int ek = fOtomatikRenkSecenegi ? 1 : 0;
    const int sutunlar = palet.isEmpty() ? 0 : int(palet.first().size());
    // Spans are kept apart from the items, so the one over an earlier automatic row must be
    // removed before the new layout. fRenk survives the rebuild, but its cell is not selected
    // again.
    clearSpans();
    clear();
    setColumnCount(sutunlar);
    setRowCount(int(palet.size()) + ek);
    horizontalHeader()->setDefaultSectionSize(hucre.width());
    verticalHeader()->setDefaultSectionSize(hucre.height());
    for (int c = 0; c < sutunlar; ++c)
        setColumnWidth(c, hucre.width());
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, hucre.height());
    if (ek) {
        setRowHeight(0, 16);
        // Each cell under the span gets -1, not just the first: SetRenk turns empty cells into
        // "0", and a search for black would then stop in this row.
        for (int c = 0; c < sutunlar; ++c)
            SetCells(c, 0, QStringLiteral("-1"));
        if (sutunlar > 1)
            setSpan(0, 0, 1, sutunlar);
    }
    for (int r = 0; r < palet.size(); ++r)
        for (int c = 0; c < sutunlar; ++c)
            SetCells(c, r + ek, QString::number(palet[r][c]));
    BoyutaUy();
    viewport()->update();
}

void TRenkTablosu::BoyutaUy()
{
    int w = 0, h = 0;
    for (int c = 0; c < columnCount(); ++c)
        w += columnWidth(c);
    for (int r = 0; r < rowCount(); ++r)
        h += rowHeight(r);
    // With no frame, headers or scroll bars the cells fill the widget exactly: rtt16 is 8 * 15 =
    // 120 wide and 2 * 15 = 30 high, or 46 high with the automatic row.
    setFixedSize(w, h);
}

void TRenkTablosu::resizeEvent(QResizeEvent *olay)
{
    QTableWidget::resizeEvent(olay);
    // Setting the size again from inside a resize ends by itself, because an unchanged size sends
    // no further resize event.
    BoyutaUy();
}

void TRenkTablosu::SetRenkTablosuTipi(TRenkTablosuTipi Deger)
{
    // Rebuilds even when the kind is unchanged, which discards texts put in through SetCells.
    fRenkTablosuTipi = Deger;
    Kur();
}

void TRenkTablosu::SetOtomatikRenkSecenegi(bool Deger)
{
    if (Deger == fOtomatikRenkSecenegi)
        return;
    fOtomatikRenkSecenegi = Deger;
    Kur();
}

void TRenkTablosu::SetRenk(qint32 Deger)
{
    // Stored before the search, so Renk() returns the value even when no cell shows it. The
    // callback is not called for a colour set from code.
    fRenk = Deger;
    if (fOtomatikRenkSecenegi && Deger == -1) {
        setCurrentCell(0, 0);
        viewport()->update();
        return;
    }
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            if (Cells(c, r).isEmpty())
                SetCells(c, r, QStringLiteral("0"));
            if (MetniTamsayiyaCevir(Cells(c, r)) == Deger) {
                setCurrentCell(r, c);
                viewport()->update();
                return;
            }
        }
}

qint32 TRenkTablosu::AktifRenk() const
{
    const QModelIndex aktif = currentIndex();
    // Without a current cell the result is 0, the same as for black; on the automatic row it is
    // -1.
    if (!aktif.isValid())
        return 0;
    return MetniTamsayiyaCevir(Cells(aktif.column(), aktif.row()));
}

void TRenkTablosu::Sec()
{
    // Stored before the callback runs, so a handler can already read the choice from Renk().
    fRenk = AktifRenk();
    if (OnRenkSecildi)
        OnRenkSecildi(this);
}

void TRenkTablosu::mouseReleaseEvent(QMouseEvent *olay)
{
    // The press has already moved the current cell. The base class is called after the callback,
    // so a handler must not delete the table directly.
    Sec();
    QTableWidget::mouseReleaseEvent(olay);
}

void TRenkTablosu::keyPressEvent(QKeyEvent *olay)
{
    if (olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter) {
        Sec();
        // The key stops here and does not travel on to the parent, where it could trigger a
        // dialog's default button.
        return;
    }
    QTableWidget::keyPressEvent(olay);
}
