/*
 * Paints a scrollable grid of cells, moves a cursor over it by keyboard and mouse, and edits the
 * cursor's cell in place through a TAkilliAlan laid over it; cell texts, spans, sizes and scroll
 * position come from the TVelnaXGridModeli side. Painting runs from paintEvent through Boya,
 * DrawCell and AlanDoldur to HucreBoya. Moving runs through HucreyeGit, where SelectCell leaves
 * the old cell before the cursor is written, and Gir then enters the new one. fCiziliyor holds
 * painting back, EditorGorunur says that editing is on even while the editor is briefly hidden,
 * and fEditorGecisi keeps a focus change during a move from reopening it.
 */
#include "components/izgara/Izgara.h"

#include "common/Matris.h"
#include "components/kontroller/Ayar.h"
#include "components/kontroller/MenuDugmesi.h"
#include "components/kontroller/ResimListesi.h"
#include "framework/KucukKontroller.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"

#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>

#include <cmath>
#include <stdexcept>

namespace {

// System colours (top byte 0xFF) from the palette.
QColor Renk(TRenk r)
{
    r = RenkRGB(r);
    // The lowest byte is red and the third one blue, so 0x0000FF gives QColor(255, 0, 0); reading
    // the value in Qt's own 0xRRGGBB order would swap the two.
    return QColor(int(r & 0xFF), int((r >> 8) & 0xFF), int((r >> 16) & 0xFF));
}

// Each of R, G and B moved by the same amount, clamped to 0..255.
TRenk TonKaydir(TRenk r, int miktar)
{
    r = RenkRGB(r);
    // The clamp keeps a channel from spilling into its neighbour when the three are joined again:
    // 200 moved by 128 gives 255, and 100 moved by -128 gives 0.
    auto kanal = [&](int kaydirma) { return TRenk(std::clamp(int((r >> kaydirma) & 0xFF) + miktar, 0, 255)); };
    return kanal(0) | kanal(8) << 8 | kanal(16) << 16;
}

QFont YaziFontu(const TIzgaraYaziTipi &y)
{
    return y.Font;
}

// The picture's size; an empty item is drawn from its file, so that file gives it.
QSize ResimBoyutu(const TXResim &oge)
{
    if (!oge.Resim().isNull())
        return oge.Resim().size();
    // QImageReader takes the size from the file without the picture being decoded here. A file it
    // cannot read gives an invalid size, which HucreBoya treats as no picture, just like the empty
    // result below.
    if (!oge.DosyaAdi.isEmpty() && QFileInfo(oge.DosyaAdi).isFile())
        return QImageReader(oge.DosyaAdi).size();
    return {};
}

int Hizalama(TYatayHiza h)
{
    // The numbers used by TYaziAyari::YatayHizalama: 0 left, 1 centre, 2 right. Anything but
    // centre and right counts as left.
    return h == taCenter ? 1 : (h == taRightJustify ? 2 : 0);
}

} // namespace

TVelnaXGrid::TVelnaXGrid(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background before a paint event, so Boya has to fill the whole
    // viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setIzgaraKodu(objectName());
    // A child of the viewport, not of the grid, so that the rectangles from CellRect can serve as
    // its geometry without conversion.
    fEditor = new TAkilliAlan(viewport());
    fEditor->hide();
    fEditor->Yildiz = true;
    fEditor->setBorderStyle(bsNone);
    fEditor->XGrid = this;
    fImlecZamanlayici = new QTimer(this);
    fImlecZamanlayici->setInterval(100);
    connect(fImlecZamanlayici, &QTimer::timeout, this, &TVelnaXGrid::ImlecAdimi);
    fKaydirmaZamanlayici = new QTimer(this);
    fKaydirmaZamanlayici->setInterval(75);
    connect(fKaydirmaZamanlayici, &QTimer::timeout, this, &TVelnaXGrid::KaydirmaAdimi);
    // The default text drawer. It returns the size the text needs, which HucreBoya uses for
    // automatic row heights, so a replacement has to return that size too.
    MetinCizici = [](QPainter &p, const QString &metin, const QRect &alan, const TYaziAyari &ayar) {
        QSize boyut;
        MetniAlanaYaz(p, metin, alan, boyut, ayar);
        return boyut;
    };
    KaydirmaCubuklariniAyarla();
}

TVelnaXGrid::~TVelnaXGrid()
{
    // The editor is a child widget and is destroyed later than this body, by the base classes.
    // Without the reset it would still point at a grid whose own part is already gone.
    fEditor->XGrid = nullptr;
}

// ---- Geometry ----

int TVelnaXGrid::SonGorunurSatir() const
{
    int y = 0;
    for (int r = 0; r < FixedRows(); ++r)
        y += RowHeights(r);
    int son = TopRow();
    for (int r = TopRow(); r < RowCount(); ++r) {
        y += RowHeights(r);
        // A row cut by the lower edge does not count. With a 20 pixel header, rows of 20 pixels,
        // TopRow 1 and a height of 70, the sums are 40, 60 and 80, so the answer is row 2. If not
        // even the top row fits, the top row is still returned.
        if (y > viewport()->height())
            break;
        son = r;
    }
    return son;
}

// The cell's rectangle in viewport coordinates. A cell right of or below the visible part still
// gets one, so callers that need a visible cell compare it with the viewport.
QRect TVelnaXGrid::CellRect(int sutun, int satir) const
{
    if (sutun < 0 || satir < 0 || sutun >= ColCount() || satir >= RowCount())
        return {};
    // Scrolled away between the fixed part and the first visible column or row: the cell has no
    // place on the screen, and the null rectangle says so.
    if ((sutun >= FixedCols() && sutun < LeftCol()) || (satir >= FixedRows() && satir < TopRow()))
        return {};
    int x = 0, y = 0;
    // A scrolling column starts after the fixed columns plus those from LeftCol on. With one fixed
    // column, LeftCol 3 and widths of 50, column 4 starts at 50 + 50 = 100. For a fixed column
    // just the fixed ones before it are added.
    for (int c = 0; c < std::min(sutun, FixedCols()); ++c)
        x += ColWidths(c);
    for (int c = LeftCol(); c < sutun; ++c)
        x += ColWidths(c);
    for (int r = 0; r < std::min(satir, FixedRows()); ++r)
        y += RowHeights(r);
    for (int r = TopRow(); r < satir; ++r)
        y += RowHeights(r);
    return QRect(x, y, ColWidths(sutun), RowHeights(satir));
}

// Walks the columns and rows in the order they are drawn. On false one of the two results may
// still be set, for instance the row when the point lies right of the last column, so both are to
// be used only after true.
bool TVelnaXGrid::MouseToCell(const QPoint &nokta, int &sutun, int &satir) const
{
    sutun = satir = -1;
    int x = 0;
    for (int c = 0; c < ColCount() && sutun < 0; ++c) {
        if (c >= FixedCols() && c < LeftCol())
            continue;
        // The right edge belongs to the next column, so each pixel has one owner and a column of
        // width 0 cannot be hit.
        if (nokta.x() >= x && nokta.x() < x + ColWidths(c))
            sutun = c;
        x += ColWidths(c);
    }
    int y = 0;
    for (int r = 0; r < RowCount() && satir < 0; ++r) {
        if (r >= FixedRows() && r < TopRow())
            continue;
        if (nokta.y() >= y && nokta.y() < y + RowHeights(r))
            satir = r;
        y += RowHeights(r);
        if (y > viewport()->height())
            break;
    }
    return sutun >= 0 && satir >= 0;
}

// The bars count in rows and columns, not pixels: value 0 stands for TopRow equal to FixedRows.
// With one fixed row and 100 rows the range is 0 to 98, so even the last row, 99, can be scrolled
// to the top.
void TVelnaXGrid::KaydirmaCubuklariniAyarla()
{
    verticalScrollBar()->setRange(0, std::max(0, RowCount() - 1 - FixedRows()));
    verticalScrollBar()->setPageStep(std::max(1, SonGorunurSatir() - TopRow()));
    horizontalScrollBar()->setRange(0, std::max(0, ColCount() - 1 - FixedCols()));
    // Without the blockers the first setValue would run scrollContentsBy, which reads both bars,
    // while the horizontal one still holds its old value, and so would overwrite LeftCol.
    QSignalBlocker b1(verticalScrollBar()), b2(horizontalScrollBar());
    verticalScrollBar()->setValue(TopRow() - FixedRows());
    horizontalScrollBar()->setValue(LeftCol() - FixedCols());
}

// Scrolls no further than needed. A cell above or left of the visible part becomes the first one
// shown; one below or to the right is brought in by single steps.
void TVelnaXGrid::GorunurYap(int sutun, int satir)
{
    if (satir >= FixedRows()) {
        if (satir < TopRow())
            TVelnaXGridModeli::setTopRow(satir);
        else
            while (satir > SonGorunurSatir() && TopRow() < satir)
                TVelnaXGridModeli::setTopRow(TopRow() + 1);
    }
    // The row comes first: CellRect is null for a row scrolled away, its right edge is then -1,
    // and the loop below would stop without moving the columns. The limit LeftCol() < sutun ends
    // the loop for a column wider than the viewport.
    if (sutun >= FixedCols()) {
        if (sutun < LeftCol())
            TVelnaXGridModeli::setLeftCol(sutun);
        else
            while (LeftCol() < sutun && CellRect(sutun, satir).right() >= viewport()->width())
                TVelnaXGridModeli::setLeftCol(LeftCol() + 1);
    }
}

// The distances Qt passes are pixels and are ignored; the position is read from the bars, which
// hold row and column counts. An open editor is moved along with its cell.
void TVelnaXGrid::scrollContentsBy(int, int)
{
    TVelnaXGridModeli::setTopRow(FixedRows() + verticalScrollBar()->value());
    TVelnaXGridModeli::setLeftCol(FixedCols() + horizontalScrollBar()->value());
    if (fEditor->isVisible())
        EditorPozisyon(Col(), Row(), false);
}

void TVelnaXGrid::resizeEvent(QResizeEvent *olay)
{
    QAbstractScrollArea::resizeEvent(olay);
    KaydirmaCubuklariniAyarla();
    TakvimDugmeleriniYerlestir();
}

void TVelnaXGrid::OtomatikKayitHatasi(const QString &mesaj)
{
    MesajKutusuGoster(mesaj, QStringLiteral("HATA !"), mrHata, Dugmeler({dgTamam}));
}

void TVelnaXGrid::Yenile()
{
    if (Tazeleme() || fCiziliyor)
        return;
    KaydirmaCubuklariniAyarla();
    viewport()->update();
}

// ---- Settings ----

void TVelnaXGrid::setSecimRengi(TRenk renk)
{
    // fSecimRengiBaslangic is the resting colour from which ImlecAdimi computes each blink step,
    // fSecimRengi the one shown at the moment. Both are set here, so a blink in progress continues
    // from the new colour.
    fSecimRengi = fSecimRengiBaslangic = renk;
    // A negative value means that no second blink colour was chosen. The one derived here, such as
    // 0xC08060 for 0x804020, is then kept, so later calls do not derive it again.
    if (SecimRengiAktif < 0)
        SecimRengiAktif = TonKaydir(renk, 64);
    viewport()->update();
}

void TVelnaXGrid::setSecimiGizle(bool deger)
{
    // fSecimiGizle is the lasting setting, fSecimGizle the present state: gaining focus or a mouse
    // press clears the state, and losing focus sets it again when the setting is on.
    fSecimiGizle = fSecimGizle = deger;
    viewport()->update();
}

void TVelnaXGrid::setXGridOzellikleri(TVelnaXGridOzellikleri deger)
{
    TVelnaXGridModeli::setXGridOzellikleri(deger);
}

void TVelnaXGrid::setResimListesi(TResimListesi *liste)
{
    fResimListesi = liste;
    viewport()->update();
}

// Takes colours and fonts from the settings object. With null the grid's own colours stay as they
// are, but the columns and the editor are still updated below.
void TVelnaXGrid::setAyar(TAyar *ayar)
{
    fAyar = ayar;
    if (ayar) {
        // The selection stays invisible until the grid gets the focus or a mouse press.
        fSecimGizle = true;
        Color = ayar->Nesne_ZeminRengi;
        if (ayar->Nesne_Font)
            Font.Font = *ayar->Nesne_Font;
        setSecimRengi(ayar->Nesne_AktifZeminRengi);
        SecimMetinRengi = ayar->Nesne_AktifFont;
        if (const auto *bilesen = qobject_cast<const TAyarBileseni *>(ayar)) {
            FixedColor = bilesen->Liste_BaslikRengi;
            const TYaziTipi &baslik = bilesen->YaziTipi(ayListe_BaslikFontu);
            FixedFont.Font = baslik.Font();
            FixedFont.Renk = baslik.Renk;
        }
    }
    // Columns hold their own colour and font, which HucreBoya uses for cells without a TAlan, so
    // the grid's values must be copied into them. Colours set for single columns before this call
    // are replaced; cells with their own TAlan keep theirs.
    for (int i = 0; i < ColCount(); ++i) {
        Sutun(i).Renk = Color;
        Sutun(i).YaziTipi = Font;
    }
    fEditor->setAyar(ayar);
    viewport()->update();
}

// ---- Drawing ----

void TVelnaXGrid::paintEvent(QPaintEvent *)
{
    // fTazelenenSatir is 0 or more just during the repaint made by Tazele_Satir. Otherwise the
    // whole visible grid is drawn, and Boya leaves the viewport untouched while fCiziliyor is set.
    QPainter p(viewport());
    // Other regions waiting for paint may come along; only a held-back grid draws the row alone.
    if (fTazelenenSatir >= 0 && fCiziliyor)
        SatiriBoya(p, fTazelenenSatir);
    else
        Boya(p);
}

void TVelnaXGrid::Boya(QPainter &p)
{
    if (fCiziliyor)
        return;
    p.fillRect(QRect(QPoint(0, 0), viewport()->size()), Renk(Color));
    const int w = viewport()->width(), h = viewport()->height();
    int y = 0;
    // The loop ends at the first row that starts below the viewport, so a row cut by the lower
    // edge is still drawn.
    for (int r = 0; r < RowCount() && y < h; ++r) {
        if (r >= FixedRows() && r < TopRow())
            continue;
        int x = 0;
        for (int c = 0; c < ColCount() && x < w; ++c) {
            if (c >= FixedCols() && c < LeftCol())
                continue;
            const QRect rect(x, y, ColWidths(c), RowHeights(r));
            // Moved on before the size test, so that a skipped cell does not shift the cells after
            // it.
            x += ColWidths(c);
            if (rect.width() <= 0 || rect.height() <= 0)
                continue;
            int durum = 0;
            if (c < FixedCols() || r < FixedRows())
                durum |= gdFixed;
            else if (Secilmis(c, r))
                durum |= gdSelected;
            DrawCell(p, c, r, rect, durum);
        }
        y += RowHeights(r);
    }
    // Drawn last, because the cells would otherwise paint over the frame's lines.
    if (Ozellik(xoSecimCercevesi) && !fEditor->isVisible())
        SecimCercevesiCiz(p);
}

void TVelnaXGrid::DrawCell(QPainter &p, int sutun, int satir, QRect rect, int durum)
{
    // With an own drawing handler and DefaultCellDraw off, a data cell is left wholly to the
    // handler, grid lines included. Cells of the header rows go on through the normal drawing, and
    // the handler is called for them at the end, on top of it.
    if (OnDrawCell && !DefaultCellDraw && satir >= FixedRows()) {
        OnDrawCell(this, p, sutun, satir, rect, durum);
        return;
    }
    // Without a fixed look, header cells are drawn like data cells: grid lines instead of raised
    // edges, and the column's colours.
    if (FixedYok)
        durum &= ~gdFixed;
    if (BuSutunGizli(sutun) || BuSatirGizli(satir) || Tazeleme() || fCiziliyor)
        return;
    if (sutun == Col() && satir == Row() && !notSelectControl)
        durum = gdSelected;
    notSelectControl = false;
    const int lw = IzgaraCizgiKalinligi();
    const int sag = rect.x() + rect.width(), alt = rect.y() + rect.height();
    if (lw > 0 && !(durum & gdFixed)) {
        p.setPen(QPen(Renk(IzgaraCizgiRengi()), 1));
        // The lines run inside the cell along its bottom and right edges, so neighbours do not
        // draw a shared edge twice. A cell at x 0 with width 50 has its vertical line at x 49.
        p.drawLine(rect.x(), alt - 1, sag - 1, alt - 1);
        p.drawLine(sag - 1, alt - 1, sag - 1, rect.y());
    }
    if (durum & gdFixed) {
        // Light edges above and on the left, dark ones below and on the right make the fixed cell
        // look raised.
        p.setPen(QPen(Renk(TonKaydir(FixedColor, 128)), 1));
        p.drawLine(rect.x(), rect.y(), sag - 1, rect.y());
        p.drawLine(rect.x(), alt - 1, rect.x(), rect.y() + 1);
        p.setPen(QPen(Renk(TonKaydir(FixedColor, -128)), 1));
        p.drawLine(rect.x() + 1, alt - 1, sag - 1, alt - 1);
        p.drawLine(sag - 1, alt - 1, sag - 1, rect.y());
    }
    if (fEditor->isVisible() && sutun == Col() && satir == Row()) {
        // The editor covers the cell, so the frame around it is all that is drawn. CerceveCiz
        // shrinks the rectangle it is given, hence the copy.
        QRect r = rect;
        CerceveCiz(p, sutun, satir, r, durum);
        return;
    }
    AlanDoldur(p, durum, sutun, satir, rect);
    if (OnDrawCell && !DefaultCellDraw)
        OnDrawCell(this, p, sutun, satir, rect, durum);
}

void TVelnaXGrid::AlanDoldur(QPainter &p, int durum, int sutun, int satir, QRect rect)
{
    if (fCiziliyor)
        return;
    if (FixedYok)
        durum &= ~gdFixed;
    const int lw = IzgaraCizgiKalinligi();
    if (durum & gdFixed) {
        // Leaves the raised edges uncovered. With line width 1 the right and bottom pixel is taken
        // off further down through lw; with width 0 it has to go here. Both ways end one pixel in
        // on every side.
        rect.adjust(1, 1, lw == 0 ? -1 : 0, lw == 0 ? -1 : 0);
    }
    const TAlan *a = Alan(sutun, satir);
    if (!a || !a->Grupta()) {
        rect.adjust(0, 0, -lw, -lw);
        if (a) {
            // A cell outside a group may still span rows below and columns to the right; its
            // drawing then covers them too.
            for (int i = 1; i <= a->GrupAlt; ++i)
                rect.setHeight(rect.height() + RowHeights(satir + i));
            for (int i = 1; i <= a->GrupSag; ++i)
                rect.setWidth(rect.width() + ColWidths(sutun + i));
        }
        HucreBoya(p, sutun, satir, rect, durum);
        return;
    }
    // Every cell of a merged group shows its slice of the anchor's drawing.
    const int bs = a->GrupBaskaniSutun, br = a->GrupBaskaniSatir;
    // Without an anchor the group is taken to be the single anchor cell.
    const TAlan *baskan = Alan(bs, br);
    const int gSag = baskan ? baskan->GrupSag : 0, gAlt = baskan ? baskan->GrupAlt : 0;
    // The size of the whole group and this cell's offset in it. For columns of 40, 60 and 50
    // pixels the middle one gets genislik 150 and dx 40.
    int genislik = 0, yukseklik = 0, dx = 0, dy = 0;
    for (int c = bs; c <= bs + gSag && c < ColCount(); ++c) {
        genislik += ColWidths(c);
        if (c < sutun)
            dx += ColWidths(c);
    }
    for (int r = br; r <= br + gAlt && r < RowCount(); ++r) {
        yukseklik += RowHeights(r);
        if (r < satir)
            dy += RowHeights(r);
    }
    if (genislik <= 0 || yukseklik <= 0)
        return;
    // The anchor is drawn at full group size into an image and just this cell's part is copied, so
    // a text centred over the group joins up across its cells. It also works when the anchor
    // itself is scrolled away.
    QImage grup(genislik, yukseklik, QImage::Format_RGB32);
    {
        QPainter gp(&grup);
        // The last lw pixels to the right and at the bottom of the image remain unfilled. The part
        // copied for the group's last cell ends before them, so they do not reach the screen.
        HucreBoya(gp, bs, br, QRect(0, 0, genislik - lw, yukseklik - lw), durum);
    }
    p.drawImage(rect.topLeft(), grup, QRect(dx, dy, rect.width() - lw, rect.height() - lw));
}

// Draws the cell's frame, or the column's when the cell has none of its own, and shrinks rect to
// what is left inside. The caller has to fill and write within the changed rectangle.
void TVelnaXGrid::CerceveCiz(QPainter &p, int sutun, int satir, QRect &rect, int durum)
{
    // Frames and grid lines exclude each other, and cells with the fixed look have their raised
    // edges instead.
    if (Ozellik(xoIzgaraCizgisi) || ((durum & gdFixed) && !FixedYok))
        return;
    const TAlan *a = Alan(sutun, satir);
    const TVelnaXGridSutun &s = Sutun(sutun);
    const TCerceve kenar = a ? a->Cerceve : s.Cerceve;
    const int kalinlik = a ? a->CerceveKalinligi : s.CizgiKalinligi;
    if (!(kenar & TumKenarlar) || kalinlik < 1)
        return;
    const TRenk zemin = a ? a->Renk : s.Renk;
    const TRenk sol = a ? a->CerceveRengiSol : s.CizgiRengiSol, sag = a ? a->CerceveRengiSag : s.CizgiRengiSag;
    const TRenk ust = a ? a->CerceveRengiust : s.CizgiRengiUst, alt = a ? a->CerceveRengiAlt : s.CizgiRengiAlt;
    const int lw = IzgaraCizgiKalinligi();
    const int x0 = rect.x(), y0 = rect.y(), x1 = rect.x() + rect.width(), y1 = rect.y() + rect.height();
    // One line per pixel of thickness, from the outside in. A side that is not part of the frame
    // is drawn in the background colour, which wipes a line left there earlier. The right side
    // comes last and so decides the colour of its corners.
    for (int i = 0; i < kalinlik; ++i) {
        p.setPen(Renk((kenar & CerceveBiti(xcUst)) ? ust : zemin));
        p.drawLine(x0, y0 + i, x1 - 1, y0 + i);
        p.setPen(Renk((kenar & CerceveBiti(xcSol)) ? sol : zemin));
        p.drawLine(x0 + i, y0, x0 + i, y1 - 1);
        p.setPen(Renk((kenar & CerceveBiti(xcAlt)) ? alt : zemin));
        // The bottom line keeps clear of the grid line's width: for a cell at y 0 with height 20
        // and lw 1 the first one lies at y 18.
        p.drawLine(x0, y1 - i - lw - 1, x1 - 1, y1 - i - lw - 1);
        p.setPen(Renk((kenar & CerceveBiti(xcSag)) ? sag : zemin));
        p.drawLine(x1 - i - 1, y0, x1 - i - 1, y1 - 1);
    }
    const int pay = kalinlik + lw;
    rect.adjust((kenar & CerceveBiti(xcSol)) ? pay : 0, (kenar & CerceveBiti(xcUst)) ? pay : 0,
                (kenar & CerceveBiti(xcSag)) ? -pay : 0, (kenar & CerceveBiti(xcAlt)) ? -pay : 0);
}

void TVelnaXGrid::HucreBoya(QPainter &p, int sutun, int satir, QRect rect, int durum)
{
    if (fCiziliyor)
        return;
    if (FixedYok)
        durum &= ~gdFixed;
    // First of all, because it reduces rect to the inside of the frame, and the filling, picture
    // and text below depend on that.
    CerceveCiz(p, sutun, satir, rect, durum);
    const TAlan *a = Alan(sutun, satir);
    const TVelnaXGridSutun &s = Sutun(sutun);
    QSize resimBoyu;
    // With no list or an index outside it, resimBoyu stays invalid, and isEmpty() then skips the
    // picture part.
    if (a && a->ResimIndex != -1 && fResimListesi && a->ResimIndex >= 0 &&
        a->ResimIndex < fResimListesi->Resimler().Count())
        resimBoyu = ResimBoyutu(*fResimListesi->Resimler().Items(a->ResimIndex));
    TRenk zemin = 0xFFFFFF;
    TIzgaraYaziTipi yazi;
    if (durum & gdFixed) {
        zemin = a ? a->Renk : FixedColor;
        yazi = a ? a->Font : FixedFont;
    } else {
        zemin = a ? a->Renk : s.Renk;
        yazi = a ? a->Font : s.YaziTipi;
    }
    // The handler may change font and background. It is asked before the selection colours are
    // applied, so a selected cell's shade can build on its answer.
    if (OnAlanRengi)
        OnAlanRengi(this, sutun, satir, yazi, zemin);
    const bool tepeSol = sutun == Selection().Left && satir == Selection().Top;
    // With the selection frame switched on, the frame marks the selection: no cell is coloured
    // when whole rows are selected, and otherwise the top left cell keeps its normal colour.
    if ((durum & gdSelected) && !fSecimGizle && (!Ozellik(xoSecimCercevesi) || (!Ozellik(xoSatirSec) && !tepeSol))) {
        // A coloured cell stays recognisable when selected, because it is darkened by 32 per
        // channel: 0xFFFFE0 becomes 0xDFDFC0. White takes the selection colour, as does any cell
        // in the standard and calendar kinds.
        zemin = zemin == 0xFFFFFF ? fSecimRengi : TonKaydir(zemin, -32);
        if (IzgaraTipi == itStandard || IzgaraTipi == itTakvim)
            zemin = fSecimRengi;
        if (!OnAlanRengi)
            yazi = a ? a->Font : s.YaziTipi;
        yazi.Renk = IzgaraTipi == itXCell ? TonKaydir(yazi.Renk, -32) : SecimMetinRengi;
    }
    p.fillRect(rect, Renk(zemin));
    if (!resimBoyu.isEmpty()) {
        int rw = resimBoyu.width(), rh = resimBoyu.height();
        const bool sigar = rw <= rect.width() && rh <= rect.height();
        // A picture too large for the cell is fitted to the width first, then to the height if it
        // is still too tall, keeping its proportions. A 200 by 100 picture in a 50 by 20 cell goes
        // to 50 by 25 and then to 40 by 20.
        if (!sigar) {
            const double oran = double(rh) / std::max(1, rw);
            rw = rect.width();
            rh = int(std::lround(rw * oran));
            if (rh > rect.height()) {
                rh = rect.height();
                rw = oran > 0 ? int(std::lround(rh / oran)) : 0;
            }
        }
        int x = rect.x(), y = rect.y();
        // The place of the picture is a matter of the column, even for a cell that has its own
        // TAlan.
        if (s.ResimHizaDikey == tlCenter)
            y = rect.y() + (rect.height() - rh) / 2;
        else if (s.ResimHizaDikey == tlBottom)
            y = rect.y() + rect.height() - rh;
        if (s.ResimHizaYatay == taCenter)
            x = rect.x() + (rect.width() - rw) / 2;
        else if (s.ResimHizaYatay == taRightJustify)
            x = rect.x() + rect.width() - rw;
        if (sigar) {
            fResimListesi->Ciz(p, x, y, a->ResimIndex);
        } else if (rw > 0 && rh > 0) {
            // The list draws it (transparency, file) at its own size; the copy is stretched into the cell.
            QImage ara(resimBoyu, QImage::Format_ARGB32_Premultiplied);
            // A new QImage holds arbitrary pixels; without this they would show through the
            // picture's transparent parts.
            ara.fill(Qt::transparent);
            {
                QPainter ap(&ara);
                fResimListesi->Ciz(ap, 0, 0, a->ResimIndex);
            }
            p.drawImage(QRect(std::max(x, rect.x()), std::max(y, rect.y()), rw, rh), ara);
        }
    }
    TYaziAyari ayar;
    YaziAyariniSifirla(ayar);
    if (a) {
        ayar.YatayHizalama = quint8(Hizalama(a->HizaYatay));
        ayar.DikeyHizalama = quint8(a->HizaDikey);
        // Brings any angle into 0 to 359, since the unsigned field cannot hold a negative one: -90
        // becomes 270 and 450 becomes 90.
        ayar.Aci = quint16(((a->Aci % 360) + 360) % 360);
        ayar.SozcukKaydir = a->KelimeBol ? 1 : 0;
        ayar.KarakterAraligi = a->KarakterAraligi;
    } else {
        ayar.YatayHizalama = quint8(Hizalama(s.Hiza));
        ayar.DikeyHizalama = quint8(DikeyHiza);
    }
    // Overrides the alignment chosen above, also for a header cell with its own TAlan.
    if (BasliklariOrtala && satir < FixedRows() && (durum & gdFixed)) {
        ayar.YatayHizalama = 1;
        ayar.DikeyHizalama = 1;
    }
    p.setFont(YaziFontu(yazi));
    p.setPen(Renk(yazi.Renk));
    const QString metin = Cells(sutun, satir);
    // One pixel is kept free on each side of the text. An empty text needs no room and does not
    // reach the drawer.
    const QSize gereken = metin.isEmpty() ? QSize() : MetinCizici(p, metin, rect.adjusted(1, 1, -1, -1), ayar);
    // Cells arrive row by row, so the tallest text of a row is known once a cell of another row is
    // drawn; the finished row is then raised. With height 20 and texts needing 18, 34 and 20, the
    // row becomes 34. Rows grow here but do not shrink.
    if (Ozellik(xoOtomatikSatirYuksekligi)) {
        if (satir != SonDrawRow) {
            if (SonDrawRow >= 0 && SonDrawRow < RowCount() && RowHeights(SonDrawRow) < SonDrawYukseklik)
                TVelnaXGridModeli::setRowHeights(SonDrawRow, SonDrawYukseklik);
            SonDrawRow = satir;
            SonDrawYukseklik = RowHeights(satir);
        }
        if (gereken.height() > SonDrawYukseklik)
            SonDrawYukseklik = gereken.height();
    }
}

void TVelnaXGrid::SecimCercevesiCiz(QPainter &p)
{
    const TGridRect s = Selection();
    const int ilkSutun = LeftCol(), ilkSatir = TopRow(), sonSatir = SonGorunurSatir();
    p.setPen(Renk(SecimCerceveRengi));
    // Limited to the visible rows, and the frame is closed at their edge: a selection of rows 2 to
    // 9 with TopRow 5 gets its upper line on row 5.
    for (int r = std::max(s.Top, ilkSatir); r <= std::min(s.Bottom, sonSatir); ++r)
        for (int c = std::max(s.Left, ilkSutun); c <= s.Right; ++c) {
            const QRect h = CellRect(c, r);
            if (h.isEmpty())
                continue;
            const int x1 = h.x() + h.width() - 1, y1 = h.y() + h.height() - 1;
            if (r == s.Top || r == ilkSatir)
                p.drawLine(h.x(), h.y(), x1, h.y());
            if (r == s.Bottom || r == sonSatir)
                p.drawLine(h.x(), y1, x1, y1);
            if (c == s.Left || c == ilkSutun)
                p.drawLine(h.x(), h.y(), h.x(), y1);
            if (c == s.Right)
                p.drawLine(x1, h.y(), x1, y1);
        }
}

// One step of the blinking selection, every 100 ms while the timer runs. The counter climbs from 0
// to 13 and falls back to 0, so a full cycle takes 26 steps, about 2.6 seconds.
void TVelnaXGrid::ImlecAdimi()
{
    if (fEditor->isVisible())
        return;
    if (!fSecimRengiYonu) {
        if (++fSecimRengiDegeri > 12)
            fSecimRengiYonu = true;
    } else if (--fSecimRengiDegeri < 1) {
        fSecimRengiYonu = false;
    }
    // With no second colour both ends are equal and the colour stands still.
    const TRenk son = SecimRengiAktif < 0 ? fSecimRengiBaslangic : TRenk(SecimRengiAktif);
    auto kanal = [&](int k) {
        // The counter's share of the way between both colours: from 0 to 64, step 5 gives 5 * 64 /
        // 13, rounded to 25, and step 13 reaches 64 exactly.
        const int a = int((fSecimRengiBaslangic >> k) & 0xFF), b = int((son >> k) & 0xFF);
        return TRenk(std::clamp(int(std::lround(a + fSecimRengiDegeri * (b - a) / 13.0)), 0, 255));
    };
    fSecimRengi = kanal(0) | kanal(8) << 8 | kanal(16) << 16;
    viewport()->update();
}

void TVelnaXGrid::SatiriBoya(QPainter &p, int satirNo)
{
    if (satirNo < 0 || satirNo >= RowCount())
        return;
    // DrawCell, AlanDoldur and HucreBoya return at once while fCiziliyor is set, so the hold is
    // lifted for this one row. The rollback restores it on every way out, an exception included.
    const QScopedValueRollback ciziliyor(fCiziliyor, false);
    for (int c = 0; c < ColCount(); ++c) {
        // The cursor's cell is left as it is; Tazele_Satir keeps it out of the repainted region as
        // well.
        if (c == Col() && satirNo == Row())
            continue;
        const QRect rect = CellRect(c, satirNo);
        if (rect.isNull() || rect.x() >= viewport()->width() || rect.width() <= 1 || rect.height() <= 1)
            continue;
        int durum = 0;
        if (c < FixedCols() || satirNo < FixedRows())
            durum = gdFixed;
        else if (Secilmis(c, satirNo))
            durum = gdSelected;
        DrawCell(p, c, satirNo, rect, durum);
    }
}

void TVelnaXGrid::Tazele_Satir(int satirNo)
{
    if (satirNo < 0 || satirNo >= RowCount())
        return;
    // Columns scrolled away have a null rectangle and add nothing to the region.
    QRegion bolge;
    for (int c = 0; c < ColCount(); ++c)
        if (c != Col() || satirNo != Row())
            bolge += CellRect(c, satirNo);
    if (bolge.isEmpty())
        return;
    // Painted now, so the row shows its texts even while the drawing of the grid is held back.
    const QScopedValueRollback satir(fTazelenenSatir, satirNo);
    // repaint() calls paintEvent before it returns, while fTazelenenSatir is still set. With
    // update() the paint would come after the rollback and the row would no longer be known.
    viewport()->repaint(bolge);
}

// Finds the column whose right edge lies within 2 pixels of the point, in the fixed rows only;
// otherwise -1. With widths 50 and 60 the edges are at 50 and 110, so x 108 gives column 1.
// Columns of width 0 are passed over, so a shared edge belongs to the one that can be seen.
int TVelnaXGrid::SutunKenari(const QPoint &nokta) const
{
    int sabitYukseklik = 0;
    for (int r = 0; r < FixedRows(); ++r)
        sabitYukseklik += RowHeights(r);
    if (nokta.y() < 0 || nokta.y() >= sabitYukseklik)
        return -1;
    int x = 0;
    for (int c = 0; c < ColCount(); ++c) {
        if ((c >= FixedCols() && c < LeftCol()) || ColWidths(c) <= 0)
            continue;
        x += ColWidths(c);
        if (std::abs(nokta.x() - x) <= 2)
            return c;
        if (x > nokta.x() + 2)
            break;
    }
    return -1;
}

// ---- Editing ----

bool TVelnaXGrid::EditorGosteriliyor() const
{
    return fEditor && fEditor->isVisible();
}

void TVelnaXGrid::EditorGeciciGizle()
{
    // EditorGorunur is left as it is, so the editing goes on. The typed text is not written to the
    // cell here, and EditorGeriGoster opens the editor again on whatever cell the cursor stands on
    // by then.
    fGeciciGizli = true;
    fEditor->hide();
}

void TVelnaXGrid::EditorGeriGoster()
{
    fGeciciGizli = false;
    EditorGoster(QStringLiteral("SatirIslemi"), Col(), Row());
}

QString TVelnaXGrid::AktifHucreMetni() const
{
    return Cells(Col(), Row());
}

void TVelnaXGrid::AktifHucreyeYaz(const QString &metin)
{
    // Without an edit in progress the cell is left unchanged.
    if (fEditor->isVisible() || EditorGorunur)
        setCells(Col(), Row(), metin);
    viewport()->update();
}

void TVelnaXGrid::EditorMetni(const QString &metin)
{
    fEditor->setText(metin);
}

void TVelnaXGrid::EditorDugmesineBas()
{
    if (OnEditorDugmesiBasildi)
        OnEditorDugmesiBasildi(this, Col(), Row());
}

void TVelnaXGrid::IzgaraAyalrariniYap()
{
    if (OnIzgaraAyarlari)
        OnIzgaraAyarlari(this);
}

// Returns the editor to a plain text field. The same editor serves one cell after another, so
// without this the settings OnEditorSec made for the last cell would carry over to the next.
void TVelnaXGrid::EditorSifirla()
{
    fEditor->setAlanTipi(atMetin);
    fEditor->setMaxLength(32767);
    fEditor->setEnabled(true);
    fEditor->setReadOnly(false);
    fEditor->AutoSelect = false;
    fEditor->setDugmeGenisligi(0);
    fEditor->DugmeResmi = dr_Yok;
    fEditor->OtomatikTamamlama = false;
    fEditor->setKarakterTipi(ktNormal);
    fEditor->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fEditor->Spin.Min = fEditor->Spin.Max = 0;
    fEditor->setOndalik(0);
}

void TVelnaXGrid::EditorPozisyon(int sutun, int satir, bool zeminDoldur)
{
    if (!fEditor)
        return;
    // Short dates typed in the cell are completed from the working year and month.
    if (const auto *bilesen = qobject_cast<const TAyarBileseni *>(fAyar.data())) {
        fEditor->YuzYil = bilesen->CalisilanYil;
        fEditor->CalisilanAy = bilesen->CalisilanAy;
    } else {
        fEditor->CalisilanAy = 0;
    }
    // Writes the cursor directly, not through HucreyeGit, so SelectCell and its leaving steps are
    // not run here.
    if (sutun != Col() || satir != Row())
        KonumYaz(sutun, satir);
    QRect r = CellRect(sutun, satir);
    // A cell that is scrolled away or starts right of the viewport leaves the editor where it is.
    if (r.isNull() || r.x() < 0 || r.x() > viewport()->width())
        return;
    const TVelnaXGridSutun &s = Sutun(sutun);
    const TAlan *a = Alan(sutun, satir);
    int pay = 0, eksik = 0;
    // The inset that leaves the cell's lines or frame visible around the editor. A 100 by 20 cell
    // with grid lines of width 1 gets an editor of 97 by 17.
    if (Ozellik(xoIzgaraCizgisi)) {
        pay = IzgaraCizgiKalinligi();
        eksik = 1;
    } else if (s.Cerceve & TumKenarlar)
        pay = s.CizgiKalinligi;
    else if (a)
        pay = a->CerceveKalinligi;
    // In a merged group the editor covers the whole group, provided that both its first and last
    // cell have a place on the screen; otherwise it keeps to the single cell.
    if (a && a->Grupta()) {
        const TAlan *baskan = Alan(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        const QRect bas = CellRect(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        const QRect son = CellRect(a->GrupBaskaniSutun + (baskan ? baskan->GrupSag : 0),
                                   a->GrupBaskaniSatir + (baskan ? baskan->GrupAlt : 0));
        if (!bas.isNull() && !son.isNull())
            r = bas.united(son);
    }
    if (zeminDoldur) {
        notSelectControl = true;
        viewport()->update(r);
    }
    fEditor->setGeometry(r.x() + pay, r.y() + pay, r.width() - 2 * pay - eksik, r.height() - 2 * pay - eksik);
}

// Prepares the editor for a cell and shows it with the cell's text. The first argument, a caller's
// label such as "Gir", is not used. Row selection and editing exclude each other.
void TVelnaXGrid::EditorGoster(const QString &, int sutun, int satir)
{
    if (!Ozellik(xoDuzenlenebilir) || Ozellik(xoSatirSec))
        return;
    if (OnEditorSec) {
        EditorSifirla();
        TAkilliAlan *editor = fEditor;
        // The handler may adjust the editor, put another one in its place, or set the pointer to
        // null to refuse editing this cell.
        OnEditorSec(this, sutun, satir, editor);
        if (!editor)
            return;
        // The old editor is hidden and cut off from the grid before the new one takes its place,
        // so that just one of them refers to this grid.
        if (editor != fEditor) {
            fEditor->hide();
            fEditor->XGrid = nullptr;
            fEditor = editor;
            fEditor->setParent(viewport());
            fEditor->XGrid = this;
        }
    }
    EditorPozisyon(sutun, satir, true);
    fEditor->setAyar(fAyar);
    fEditor->setBorderStyle(bsNone);
    const TVelnaXGridSutun &s = Sutun(sutun);
    const TAlan *a = Alan(sutun, satir);
    fEditor->ZeminAktif = fEditor->ZeminInAktif = Color;
    TIzgaraYaziTipi yazi = s.YaziTipi;
    fEditor->setFont(yazi.Font);
    // From a cell's own TAlan only the text colour is taken; the font is the column's, unless
    // OnAlanRengi changes it below.
    fEditor->MetinAktif = a ? a->Font.Renk : yazi.Renk;
    const TYatayHiza hiza = a ? a->HizaYatay : s.Hiza;
    fEditor->setAlignment((hiza == taCenter         ? Qt::AlignHCenter
                           : hiza == taRightJustify ? Qt::AlignRight
                                                    : Qt::AlignLeft) |
                          Qt::AlignVCenter);
    if (OnAlanRengi) {
        // The handler needs a background to write to, but its answer is dropped: the editor keeps
        // the grid's colour.
        TRenk firca = Color;
        OnAlanRengi(this, sutun, satir, yazi, firca);
        fEditor->setFont(yazi.Font);
        fEditor->MetinAktif = yazi.Renk;
    }
    fEditor->setText(Cells(sutun, satir));
    fEditor->setEnabled(true);
    fEditor->show();
    if (!fEditor->hasFocus() && isVisible() && isEnabled())
        fEditor->setFocus(Qt::OtherFocusReason);
    EditorGorunur = true;
}

void TVelnaXGrid::EditorGizle()
{
    // Cleared before setFocus below, since focusInEvent would otherwise show the editor again. The
    // text is stored before hiding; Escape comes through here too, so it keeps what was typed.
    EditorGorunur = false;
    if (fEditor) {
        if (fEditor->isVisible())
            setCells(Col(), Row(), fEditor->text());
        fEditor->hide();
    }
    if (isVisible() && isEnabled() && window()->isVisible())
        setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void TVelnaXGrid::DuzenlemeyeBasla()
{
    if (!Ozellik(xoDuzenlenebilir) || EditorGorunur)
        return;
    if (!fEditor)
        throw std::runtime_error("Editor oluşturulmamış.");
    // Has to be set before Gir, which opens the editor only when editing is on.
    EditorGorunur = true;
    Gir(Col(), Row());
    if (OnEditorAktif)
        OnEditorAktif(this, Col(), Row());
}

// Records the cell's text on entry for two separate comparisons: fCellGirisMetni is checked by Cik
// for OnDegisti, fKontrolMetini by SelectCell for OnIcerikDegisti and the automatic saving. Then
// it opens the editor if editing is on.
void TVelnaXGrid::Gir(int sutun, int satir)
{
    fAktifCellCol = sutun;
    fAktifCellRow = satir;
    fCellGirisMetni = Cells(sutun, satir);
    // The first cell, entered without a move, is watched too, so its typed text reaches the journal.
    if (fAktifAlanCol != sutun || fAktifAlanRow != satir) {
        fAktifAlanCol = sutun;
        fAktifAlanRow = satir;
        fKontrolMetini = Cells(sutun, satir);
    }
    if (OnAlanaGirdi)
        OnAlanaGirdi(this, sutun, satir);
    if (EditorGorunur)
        EditorGoster(QStringLiteral("Gir"), sutun, satir);
}

// Leaves a cell without ending the editing: the editor is hidden, but EditorGorunur stays set, so
// the next Gir opens it on the new cell.
void TVelnaXGrid::Cik(int sutun, int satir)
{
    // The typed text must be in the cell before the comparison below, or the change would go
    // unnoticed.
    if (EditorGorunur && fEditor->isVisible())
        setCells(sutun, satir, fEditor->text());
    if (sutun == fAktifCellCol && satir == fAktifCellRow && Cells(sutun, satir) != fCellGirisMetni) {
        // Updated before the handler runs, so leaving the cell again without another change does
        // not report it twice.
        fCellGirisMetni = Cells(sutun, satir);
        if (OnDegisti)
            OnDegisti(this, sutun, satir);
    }
    if (OnAlandanCikti)
        OnAlandanCikti(this, sutun, satir);
    if (EditorGorunur)
        fEditor->hide();
}

bool TVelnaXGrid::Kullanilir(int sutun, int satir, bool dikey) const
{
    // A hidden row matters only for vertical moves; a move along a row stays in the row it is
    // already in.
    if (BuSutunGizli(sutun) || (dikey && BuSatirGizli(satir)))
        return false;
    const TAlan *a = Alan(sutun, satir);
    return !a || a->Kullan;
}

// Decides whether the cursor may go to a cell and does the work of leaving the old one; the caller
// writes the new position afterwards. Both arguments are references: handlers and the skipping of
// hidden columns or rows may change them, so the caller must use the values it gets back.
bool TVelnaXGrid::SelectCell(int &sutun, int &satir)
{
    bool degisebilir = true;
    if (OnAlanDegisti) {
        // Rows or columns may have been removed since the last move, so the remembered cell is
        // brought back into the grid before the handler sees it.
        int sc = std::clamp(fSonSelCol, FixedCols(), ColCount() - 1);
        int sr = std::clamp(fSonSelRow, FixedRows(), RowCount() - 1);
        const int eskiSutun = sutun, eskiSatir = satir;
        OnAlanDegisti(this, sc, sr, sutun, satir, degisebilir);
        // A "*" stands for "same as above" and is replaced by the text of the row above. It starts
        // at row 2, so rows 0 and 1 are not filled this way.
        if (YildizKopya && satir >= 2 && Cells(sutun, satir) == QStringLiteral("*")) {
            setCells(sutun, satir, Cells(sutun, satir - 1));
            if (sutun == Col() && satir == Row())
                fEditor->setText(Cells(sutun, satir));
        }
        (void)eskiSutun;
        (void)eskiSatir;
    }
    sutun = std::clamp(sutun, 0, ColCount() - 1);
    satir = std::clamp(satir, 0, RowCount() - 1);
    // A calendar cell carries its date as ten characters, day, month and year with one separator
    // each: "05.03.2024" gives year 2024, month 3, day 5. Text that forms no valid date leaves
    // Takvim.Tarih alone.
    if (IzgaraTipi == itTakvim)
        if (const TAlan *gun = Alan(sutun, satir); gun && gun->Formul.size() == 10) {
            const QDate tarih(gun->Formul.mid(6, 4).toInt(), gun->Formul.mid(3, 2).toInt(),
                              gun->Formul.left(2).toInt());
            if (tarih.isValid())
                Takvim.Tarih = tarih;
        }
    // The handler's refusal does not count for a hidden column, because the cursor will not stop
    // there but is moved on further down.
    if (!degisebilir && !BuSutunGizli(sutun))
        return false;
    if (!Tazeleme()) {
        const TAlan *a = Alan(sutun, satir);
        if (a && !a->Kullan)
            return false;
    }
    // Asked again for the cell it last accepted, the answer is no, wherever the cursor stands now.
    if (sutun == fSonSelCol && satir == fSonSelRow)
        return false;
    if (!Ozellik(xoSatirSec) && BuSutunGizli(sutun)) {
        // Goes on to the next visible column, to the left after the Left key, otherwise to the
        // right. With columns 3 and 4 hidden, a step right from 2 ends on 5. If none is found the
        // cursor stays.
        int c = sutun;
        const int adim = fSonYon == 1 ? -1 : 1;
        while (c >= FixedCols() && c < ColCount() && BuSutunGizli(c))
            c += adim;
        if (c < FixedCols() || c >= ColCount())
            return false;
        sutun = c;
    }
    if (GelismisSatirDenetimi() && Ozellik(xoSatirSec) && BuSatirGizli(satir)) {
        int r = satir;
        // Left and Up search upwards for a visible row, everything else downwards.
        const int adim = (fSonYon == 1 || fSonYon == 2) ? -1 : 1;
        while (r >= FixedRows() && r < RowCount() && BuSatirGizli(r))
            r += adim;
        if (r < FixedRows() || r >= RowCount())
            return false;
        satir = r;
    }
    fSonSelCol = sutun;
    fSonSelRow = satir;
    // The cursor still stands on the old cell here, because HucreyeGit writes the new position
    // after this method returns. Cik therefore takes the editor's text for the right cell.
    const int birakilanSutun = Col(), birakilanSatir = Row();
    Cik(birakilanSutun, birakilanSatir);
    fAktifCellCol = sutun;
    fAktifCellRow = satir;
    fCellGirisMetni = Cells(sutun, satir);
    // The direction holds for one move; a later mouse click must not inherit it.
    fSonYon = 0;
    if (OnSecildi)
        OnSecildi(this, birakilanSutun, birakilanSatir, fEditor);
    bool cevap = true;
    if (OnSelectCell)
        OnSelectCell(this, sutun, satir, cevap);
    // Comes after Cik, which has stored the editor's text by now. The watched cell is the one last
    // entered, and fixed cells are not watched. Its old text must be used before the lines below
    // replace it.
    if (Cells(fAktifAlanCol, fAktifAlanRow) != fKontrolMetini && fAktifAlanCol >= FixedCols() &&
        fAktifAlanRow >= FixedRows()) {
        if (OnIcerikDegisti)
            OnIcerikDegisti(this, fAktifAlanCol, fAktifAlanRow, fKontrolMetini, Cells(fAktifAlanCol, fAktifAlanRow));
        if (OtomatikKayitAcik() && OtomatikKayitHucreYaz(fAktifAlanCol, fAktifAlanRow))
            OtomatikKayit_KontrolDosyasiKayit(false);
    }
    fAktifAlanCol = sutun;
    fAktifAlanRow = satir;
    fKontrolMetini = Cells(sutun, satir);
    return cevap;
}

bool TVelnaXGrid::HucreyeGit(int sutun, int satir)
{
    // The editor hidden on the way must not come back on the cell being left when the grid takes the focus.
    const QScopedValueRollback gecis(fEditorGecisi, true);
    // SelectCell may have changed sutun and satir to a visible cell, and the position is written
    // with those values.
    if (!SelectCell(sutun, satir))
        return false;
    KonumYaz(sutun, satir);
    GorunurYap(sutun, satir);
    Yenile();
    return true;
}

// Finds the next usable cell in the given direction, moves there and enters it. If there is none,
// the cursor and the editor are left alone.
void TVelnaXGrid::Hareket(THareketTipi tip)
{
    const QScopedValueRollback gecis(fEditorGecisi, true);
    int hs = Col(), hr = Row();
    bool bulundu = false;
    auto sag = [&](int satir, int bas) {
        for (int c = bas; c < ColCount(); ++c)
            if (Kullanilir(c, satir, false)) {
                hs = c;
                hr = satir;
                return true;
            }
        return false;
    };
    auto asagi = [&]() {
        for (int r = Row() + 1; r < RowCount(); ++r)
            if (Kullanilir(Col(), r, true)) {
                hr = r;
                return true;
            }
        // RowCount() as the target row means a row that does not exist yet; it is added further
        // down, just before the move.
        if (OtomatikSatirEkle) {
            hr = RowCount();
            return true;
        }
        return false;
    };
    switch (tip) {
    case htSola:
        for (int c = Col() - 1; c >= FixedCols() && !bulundu; --c)
            if (Kullanilir(c, Row(), false)) {
                hs = c;
                bulundu = true;
            }
        break;
    case htSaga:
        bulundu = sag(Row(), Col() + 1);
        break;
    case htUste:
        for (int r = Row() - 1; r >= FixedRows() && !bulundu; --r)
            if (Kullanilir(Col(), r, true)) {
                hr = r;
                bulundu = true;
            }
        break;
    case htAlta:
        bulundu = asagi();
        break;
    case htSonrakine:
        bulundu = sag(Row(), Col() + 1);
        if (!bulundu && asagi()) {
            const int satir = hr;
            // The first usable cell of the row below: after the last column of row 3 the cursor
            // goes to the start of row 4. For a row still to be added there is nothing to test, so
            // the first data column is taken.
            hs = FixedCols();
            bulundu = true;
            if (satir < RowCount())
                for (int c = FixedCols(); c < ColCount(); ++c)
                    if (Kullanilir(c, satir, false)) {
                        hs = c;
                        break;
                    }
        }
        break;
    }
    if (!bulundu)
        return;
    if (hr >= RowCount())
        setRowCount(hr + 1);
    // If SelectCell refuses, the cell is not entered, and with it OnAlanaGirdi and the editor are
    // left out.
    if (HucreyeGit(hs, hr))
        Gir(Col(), Row());
}

// Keys typed in the editor that concern the grid. True means the key is used up; false leaves it
// to the editor, such as the plain left and right arrows inside the text.
bool TVelnaXGrid::EditorKeyDown(QKeyEvent *olay)
{
    const int tus = olay->key();
    const bool alt = olay->modifiers() & Qt::AltModifier;
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    if (alt && (tus == Qt::Key_Left || tus == Qt::Key_Right)) {
        Hareket(tus == Qt::Key_Left ? htSola : htSaga);
        return true;
    }
    if (ctrl && tus == Qt::Key_End) {
        EditorGizle();
        return true;
    }
    if (ctrl && tus == Qt::Key_Home) {
        EditorGizle();
        HucreyeGit(Col(), FixedRows());
        if (!Kullanilir(Col(), Row(), true))
            Hareket(htUste);
        return true;
    }
    switch (tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // EditorGorunur stays true, so Hareket opens the editor on the next cell. Hiding it may
        // hand the focus to the grid in between, and the flag keeps focusInEvent from bringing it
        // back on the old cell.
        const QScopedValueRollback gecis(fEditorGecisi, true);
        setCells(Col(), Row(), fEditor->text());
        fEditor->hide();
        Hareket(htSonrakine);
        Tazele_Satir(Row());
        return true;
    }
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Unlike Return these keys end the editing: EditorGizle stores the text and clears
        // EditorGorunur, so the cell reached is entered without an editor.
        EditorGizle();
        Hareket(tus == Qt::Key_PageUp || tus == Qt::Key_Up ? htUste : htAlta);
        return true;
    case Qt::Key_Escape:
        EditorGizle();
        return true;
    default:
        return false;
    }
}

void TVelnaXGrid::keyPressEvent(QKeyEvent *olay)
{
    const int tus = olay->key();
    const bool alt = olay->modifiers() & Qt::AltModifier;
    const bool ctrl = olay->modifiers() & Qt::ControlModifier;
    const TGridRect s = Selection();
    if (alt && tus == Qt::Key_Insert && Ozellik(xoSatirEkle)) {
        // As many rows as are selected: a selection of rows 3 to 5 inserts three at row 3.
        SatirEkle(s.Top, s.Bottom - s.Top + 1);
        return;
    }
    if (alt && tus == Qt::Key_Delete && Ozellik(xoSatirSil)) {
        SatirSil(s.Top, s.Bottom - s.Top + 1);
        return;
    }
    if (tus == Qt::Key_Insert && ctrl) {
        Kopyala();
        return;
    }
    if (tus == Qt::Key_Insert && (olay->modifiers() & Qt::ShiftModifier)) {
        Yapistir();
        return;
    }
    // Remembered for SelectCell, which uses it to choose the side on which to skip hidden columns
    // and rows.
    switch (tus) {
    case Qt::Key_Left:
        fSonYon = 1;
        break;
    case Qt::Key_Up:
        fSonYon = 2;
        break;
    case Qt::Key_Right:
        fSonYon = 3;
        break;
    case Qt::Key_Down:
        fSonYon = 4;
        break;
    case Qt::Key_Home:
        fSonYon = 5;
        break;
    case Qt::Key_End:
        fSonYon = 6;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        fSonYon = 7;
        break;
    default:
        break;
    }
    const bool ok = tus == Qt::Key_Left || tus == Qt::Key_Right || tus == Qt::Key_Up || tus == Qt::Key_Down;
    // Tried before the other arrow handling, which would step into the inside of the merged group.
    if ((tus == Qt::Key_Down || tus == Qt::Key_Right) && GrubuAtla(tus == Qt::Key_Down))
        return;
    if (IzgaraTipi == itTakvim && (tus == Qt::Key_PageUp || tus == Qt::Key_PageDown)) {
        AyDegistir(tus == Qt::Key_PageUp ? -1 : 1);
        return;
    }
    if (ok && Ozellik(xoKursorOtomatikAtlama)) {
        Hareket(tus == Qt::Key_Left ? htSola : tus == Qt::Key_Right ? htSaga : tus == Qt::Key_Up ? htUste : htAlta);
        return;
    }
    if ((tus == Qt::Key_Return || tus == Qt::Key_Enter) && IzgaraTipi != itTakvim) {
        DuzenlemeyeBasla();
        return;
    }
    if (tus == Qt::Key_End) {
        const int satir = ctrl ? RowCount() - 1 : Row();
        // The last visible column, in the current row or with Ctrl in the last one.
        for (int c = ColCount() - 1; c >= FixedCols(); --c)
            if (!BuSutunGizli(c)) {
                HucreyeGit(c, satir);
                break;
            }
        return;
    }
    if (tus == Qt::Key_Home) {
        HucreyeGit(FixedCols(), ctrl ? FixedRows() : Row());
        return;
    }
    if (ok) {
        // The comparisons count as 1 or 0, so Right adds one and Left takes one away. A step out
        // of the data area is dropped.
        const int c = Col() + (tus == Qt::Key_Right) - (tus == Qt::Key_Left);
        const int r = Row() + (tus == Qt::Key_Down) - (tus == Qt::Key_Up);
        if (c >= FixedCols() && c < ColCount() && r >= FixedRows() && r < RowCount())
            HucreyeGit(c, r);
        return;
    }
    if (tus == Qt::Key_PageDown || tus == Qt::Key_PageUp) {
        // One row less than is fully visible, so that one stays in view: rows 5 to 14 give a step
        // of 9. A very low viewport still moves by one.
        const int adim = std::max(1, SonGorunurSatir() - TopRow());
        HucreyeGit(Col(), std::clamp(Row() + (tus == Qt::Key_PageDown ? adim : -adim), FixedRows(), RowCount() - 1));
        return;
    }
    const QString metin = olay->text();
    if (!metin.isEmpty() && metin[0].isPrint() && !ctrl && !alt) {
        if (!Ozellik(xoDuzenlenebilir))
            return;
        DuzenlemeyeBasla();
        if (fEditor->isVisible()) {
            fEditor->setText(QString());
            // The key that started the editing is sent on to the editor, so the first character
            // typed is not lost; it replaces the old text, which was cleared just before.
            QKeyEvent kopya(QEvent::KeyPress, tus, olay->modifiers(), metin);
            QApplication::sendEvent(fEditor, &kopya);
        }
        return;
    }
    QAbstractScrollArea::keyPressEvent(olay);
}

// Takes the cursor past a merged group when going down or right. False means there is no group, or
// none that extends in this direction, and the key is handled as usual. True uses up the key even
// if no usable cell follows.
bool TVelnaXGrid::GrubuAtla(bool asagi)
{
    const TAlan *a = Alan(Col(), Row());
    if (!a)
        return false;
    // Any cell of a group stands for the whole group: the span is the anchor's.
    int bs = Col(), br = Row();
    const TAlan *baskan = a;
    if (a->Grupta()) {
        bs = a->GrupBaskaniSutun;
        br = a->GrupBaskaniSatir;
        baskan = Alan(bs, br);
    }
    const int kapsam = baskan ? (asagi ? baskan->GrupAlt : baskan->GrupSag) : 0;
    if (kapsam == 0)
        return false;
    const TGridRect s = Selection();
    // Jumps when the cursor is on the anchor's row or column, or the selection is one cell deep in
    // that direction. A group from row 3 with GrupAlt 2 covers rows 3 to 5, so the search starts
    // at row 6. Otherwise Tikla below just selects the group again.
    if (asagi ? (s.Top == s.Bottom || Row() == br) : (s.Left == s.Right || Col() == bs)) {
        if (asagi) {
            for (int r = br + kapsam + 1; r < RowCount(); ++r)
                if (Kullanilir(Col(), r, true)) {
                    if (HucreyeGit(Col(), r))
                        Gir(Col(), Row());
                    break;
                }
        } else {
            for (int c = bs + kapsam + 1; c < ColCount(); ++c)
                if (Kullanilir(c, Row(), false)) {
                    if (HucreyeGit(c, Row()))
                        Gir(Col(), Row());
                    break;
                }
        }
    }
    Tikla();
    return true;
}

void TVelnaXGrid::Tikla()
{
    const TAlan *a = Alan(Col(), Row());
    if (a && a->Grupta()) {
        const TAlan *baskan = Alan(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        const int sag = a->GrupBaskaniSutun + (baskan ? baskan->GrupSag : 0);
        const int alt = a->GrupBaskaniSatir + (baskan ? baskan->GrupAlt : 0);
        // A click on any cell of a group counts for the whole: the cursor goes to the anchor and
        // the selection covers the group, or all data columns when whole rows are selected.
        KonumYaz(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
        TVelnaXGridModeli::setSelection(GridRect(Ozellik(xoSatirSec) ? FixedCols() : a->GrupBaskaniSutun,
                                                 a->GrupBaskaniSatir, Ozellik(xoSatirSec) ? ColCount() - 1 : sag, alt));
        GorunurYap(a->GrupBaskaniSutun, a->GrupBaskaniSatir);
    }
    viewport()->update();
}

void TVelnaXGrid::mousePressEvent(QMouseEvent *olay)
{
    fSecimGizle = false;
    int c = -1, r = -1;
    if (!MouseToCell(olay->position().toPoint(), c, r))
        return;
    const bool ayni = c == Col() && r == Row();
    // A press on another cell ends the editing and stores the text while the cursor is still on
    // the old cell.
    if (!ayni && EditorGorunur)
        EditorGizle();
    // A press on the cell that already has the cursor starts editing it.
    if (ayni && Ozellik(xoDuzenlenebilir) && !EditorGorunur) {
        DuzenlemeyeBasla();
        return;
    }
    if (c >= FixedCols() && r >= FixedRows()) {
        // A right press inside the selection leaves it as it is, so a selection of several cells
        // survives.
        if (olay->button() == Qt::RightButton && Secilmis(c, r))
            return;
        if (HucreyeGit(c, r) && Ozellik(xoSatirSec) && olay->button() == Qt::RightButton)
            TVelnaXGridModeli::setSelection(GridRect(FixedCols(), r, ColCount() - 1, r));
        Tikla();
    } else if (c == 0 && r >= FixedRows() && Ozellik(xoSatirSec) && FixedCols() > 0 &&
               olay->button() == Qt::LeftButton && SutunKenari(olay->position().toPoint()) < 0) {
        HucreyeGit(FixedCols(), r);
        TVelnaXGridModeli::setSelection(GridRect(FixedCols(), r, ColCount() - 1, r));
        // Starts a row selection by dragging: _IlkSatir is the row it began on, and a value of 0
        // or more means that a drag is going on. mouseReleaseEvent sets it back to -1.
        _IlkSatir = r;
        MouseY = olay->position().toPoint().y();
    }
    setFocus(Qt::MouseFocusReason);
}

void TVelnaXGrid::mouseMoveEvent(QMouseEvent *olay)
{
    fMouse = olay->position().toPoint();
    if (_IlkSatir < 0 || !(olay->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(olay);
        return;
    }
    const int y = fMouse.y();
    // Back inside the viewport the automatic scrolling ends.
    if (y >= 0 && y < viewport()->height()) {
        fKaydirmaZamanlayici->stop();
        fKaydirmaYonu = 0;
    } else if (y < 0 && y < MouseY) {
        // Outside the viewport and moving further away: one step at once, then one every 75 ms
        // from the timer, which also works while the mouse is held still. Direction 1 is up, 2 is
        // down.
        fKaydirmaYonu = 1;
        KaydirmaAdimi();
        fKaydirmaZamanlayici->start();
    } else if (y >= viewport()->height() && y > MouseY) {
        fKaydirmaYonu = 2;
        KaydirmaAdimi();
        fKaydirmaZamanlayici->start();
    }
    MouseY = y;
    // The rows from the drag's first one to the one under the mouse, never above the first data row.
    int hedef = TopRow();
    if (y >= viewport()->height())
        hedef = SonGorunurSatir();
    else if (y >= 0) {
        int c = -1, r = -1;
        // Column position 0 is used, so the mouse may stand anywhere across the width. Over the
        // header the first visible data row is meant, below the last row the last visible one.
        if (MouseToCell(QPoint(0, y), c, r))
            hedef = r < FixedRows() ? TopRow() : r;
        else
            hedef = SonGorunurSatir();
    }
    TVelnaXGridModeli::setSelection(GridRect(FixedCols(), _IlkSatir, ColCount() - 1, hedef));
    QAbstractScrollArea::mouseMoveEvent(olay);
}

void TVelnaXGrid::mouseReleaseEvent(QMouseEvent *olay)
{
    _IlkSatir = -1;
    fKaydirmaZamanlayici->stop();
    fKaydirmaYonu = 0;
    QAbstractScrollArea::mouseReleaseEvent(olay);
}

bool TVelnaXGrid::KaydirmaZamanlayicisiCalisiyor() const
{
    return fKaydirmaZamanlayici->isActive();
}

void TVelnaXGrid::KaydirmaAdimi()
{
    // A timer tick without a drag has nothing to extend.
    if (_IlkSatir < 0)
        return;
    // Scrolls one row and stretches the selection to the row that came into view, until the first
    // data row or the last row is reached.
    if (fKaydirmaYonu == 1 && TopRow() > FixedRows()) {
        TVelnaXGridModeli::setTopRow(TopRow() - 1);
        TVelnaXGridModeli::setSelection(GridRect(FixedCols(), _IlkSatir, ColCount() - 1, TopRow()));
    } else if (fKaydirmaYonu == 2 && SonGorunurSatir() < RowCount() - 1) {
        TVelnaXGridModeli::setTopRow(TopRow() + 1);
        TVelnaXGridModeli::setSelection(GridRect(FixedCols(), _IlkSatir, ColCount() - 1, SonGorunurSatir()));
    }
}

void TVelnaXGrid::mouseDoubleClickEvent(QMouseEvent *olay)
{
    int c = -1, r = -1;
    if (!MouseToCell(olay->position().toPoint(), c, r))
        return;
    const TAlan *a = Alan(c, r);
    if (a && !a->Kullan)
        return;
    const int kenar = SutunKenari(olay->position().toPoint());
    // A double click on a column's edge in the header fits the column's width and then reports the
    // change.
    if (kenar >= 0) {
        OtomatikSutunGenisligi(kenar, 6);
        if (OnSutunBoyutlandirildi)
            OnSutunBoyutlandirildi(this);
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(olay);
}

void TVelnaXGrid::focusInEvent(QFocusEvent *olay)
{
    // The grid gets the focus back while editing is on, so it is passed to the editor. During a
    // move between cells this must not happen, since the editor would appear on the cell being
    // left.
    if (EditorGorunur && !fEditorGecisi && !fEditor->hasFocus()) {
        EditorPozisyon(Col(), Row(), false);
        fEditor->show();
        fEditor->setFocus(Qt::OtherFocusReason);
    }
    if (AktifImlec)
        fImlecZamanlayici->start();
    fSecimGizle = false;
    QAbstractScrollArea::focusInEvent(olay);
}

void TVelnaXGrid::focusOutEvent(QFocusEvent *olay)
{
    if (fSecimiGizle)
        fSecimGizle = true;
    fImlecZamanlayici->stop();
    // The blink may stop halfway; the resting colour is restored so the selection does not keep an
    // in-between shade.
    fSecimRengi = fSecimRengiBaslangic;
    QAbstractScrollArea::focusOutEvent(olay);
}

// ---- Copy in ----

void TVelnaXGrid::Assign(const TMatris &kaynak)
{
    TVelnaXGridModeli::Al(kaynak);
}

void TVelnaXGrid::Assign(const TVelnaXGridModeli &kaynak)
{
    // A grid is itself a TVelnaXGridModeli and would be accepted by the parameter's type, so it
    // has to be turned away at run time.
    if (dynamic_cast<const TVelnaXGrid *>(&kaynak))
        throw std::invalid_argument(
            "Bir ızgara başka bir ızgaraya atanamaz; ızgaradan ızgaraya kopyalama Al ile yapılır.");
    TVelnaXGridModeli::Al(kaynak);
}

void TVelnaXGrid::Aktar(const TVelnaXGrid &kaynak)
{
    if (&kaynak == this)
        return;
    // Hidden while parent, settings and place change; the last lines take over the source's
    // visibility. The parent comes before the geometry, because the position is relative to it.
    hide();
    setParent(kaynak.parentWidget());
    YapilandirmayiAl(kaynak);
    setFrameStyle(kaynak.frameStyle());
    setEnabled(kaynak.isEnabled());
    setHorizontalScrollBarPolicy(kaynak.horizontalScrollBarPolicy());
    setVerticalScrollBarPolicy(kaynak.verticalScrollBarPolicy());
    setFocusPolicy(kaynak.focusPolicy());
    setContextMenuPolicy(kaynak.contextMenuPolicy());
    setToolTip(kaynak.toolTip());
    setGeometry(kaynak.geometry());
    // The grid's own state; a bulk change or update running in the other grid stays its own.
    fSecimiGizle = kaynak.fSecimiGizle;
    fSecimGizle = kaynak.fSecimGizle;
    fSecimRengi = kaynak.fSecimRengi;
    fSecimRengiBaslangic = kaynak.fSecimRengiBaslangic;
    fSecimRengiDegeri = kaynak.fSecimRengiDegeri;
    fSecimRengiYonu = kaynak.fSecimRengiYonu;
    SecimRengiAktif = kaynak.SecimRengiAktif;
    SecimMetinRengi = kaynak.SecimMetinRengi;
    SecimCerceveRengi = kaynak.SecimCerceveRengi;
    AktifImlec = kaynak.AktifImlec;
    fSonYon = kaynak.fSonYon;
    // Set directly and not through setAyar, which would overwrite the columns' colours and fonts
    // and hide the selection.
    fAyar = kaynak.fAyar;
    fEditor->setAyar(fAyar);
    EditorGorunur = kaynak.EditorGorunur;
    fTakvimGoster = kaynak.fTakvimGoster;
    Takvim = kaynak.Takvim;
    fResimListesi = kaynak.fResimListesi;
    _IlkSatir = kaynak._IlkSatir;
    MouseY = kaynak.MouseY;
    fMouse = kaynak.fMouse;
    fKesim = kaynak.fKesim;
    fKesildi = kaynak.fKesildi;
    DefaultCellDraw = kaynak.DefaultCellDraw;
    OnDrawCell = kaynak.OnDrawCell;
    OnSelectCell = kaynak.OnSelectCell;
    OnAlanaGirdi = kaynak.OnAlanaGirdi;
    OnAlandanCikti = kaynak.OnAlandanCikti;
    OnEditorSec = kaynak.OnEditorSec;
    OnSecildi = kaynak.OnSecildi;
    OnSutunBoyutlandirildi = kaynak.OnSutunBoyutlandirildi;
    KaydirmaCubuklariniAyarla();
    setVisible(kaynak.isVisible());
    viewport()->update();
}

void TVelnaXGrid::HafizadanAt()
{
    if (EditorGorunur || fEditor->isVisible()) {
        // Not through EditorGizle: the text is not stored and the focus not moved, since the
        // contents are about to go.
        EditorGorunur = false;
        fEditor->hide();
    }
    Bosalt();
    // The grid is destroyed once control is back in the event loop, so a handler of this grid that
    // calls this method can still finish.
    deleteLater();
}
