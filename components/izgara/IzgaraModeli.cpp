/*
 * Holds the grid's data and the operations on it: a list of column objects with a parallel list of
 * widths, and a list of rows that each carry a height, cell texts and optional per-cell formats.
 * Changes of size resize these structures together and then call SinirlariDuzelt, which pulls the
 * fixed counts, cursor, selection and scroll position back into range. Cell access is
 * bounds-checked, so an outside index reads as empty and writes nothing. Methods that change what
 * is shown end with Yenile, and BeginUpdate and EndUpdate bracket larger changes through
 * fTazeleme.
 */
#include "components/izgara/IzgaraModeli.h"

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Matris.h"

#include <QFontMetrics>
#include <QRegularExpression>

#include <algorithm>
#include <stdexcept>

TGridRect GridRect(int x, int y, int x1, int y1)
{
    return TGridRect{x, y, x1, y1};
}

QFont TIzgaraYaziTipi::VarsayilanFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(8);
    return f;
}

// Copies the whole column and then puts its own four line colours back, so these survive an
// assignment.
void TVelnaXGridSutun::Assign(const TVelnaXGridSutun &kaynak)
{
    const TRenk sol = CizgiRengiSol, sag = CizgiRengiSag, ust = CizgiRengiUst, alt = CizgiRengiAlt;
    *this = kaynak;
    CizgiRengiSol = sol;
    CizgiRengiSag = sag;
    CizgiRengiUst = ust;
    CizgiRengiAlt = alt;
}

namespace {

// Steps 1, 2 and 4 of the lenient readings: the kept characters and whether the value is negative.
QString SayiMetniniAyikla(const QString &metin, bool &negatif)
{
    const QString kaynak = metin.isEmpty() ? QStringLiteral("0") : metin;
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    // Counts towards a negative sign: a minus sets 2, while an opening bracket and a bracket at
    // the very end add 1 each. "(12)" reaches 2 and is negative; "(12" stays at 1 and is positive.
    // Letters and blanks are dropped without effect.
    int isaret = 0;
    QString kalan;
    for (qsizetype i = 0; i < kaynak.size(); ++i) {
        const QChar c = kaynak[i];
        if (c == QLatin1Char('-'))
            isaret = 2;
        else if (c == QLatin1Char('('))
            ++isaret;
        else if (c == QLatin1Char(')') && i == kaynak.size() - 1)
            ++isaret;
        else if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            kalan += c;
        else if (QStringLiteral(",./:;\\").contains(c))
            kalan += ayrac;
    }
    negatif = isaret == 2;
    return kalan.trimmed();
}

} // namespace

// Doesn't report bad input: a text that can't be read counts as 0. That lets sorting and
// SutunToplami run over columns with mixed content.
double MetniSayiyaOku(const QString &metin)
{
    bool negatif = false;
    QString kalan = SayiMetniniAyikla(metin, negatif);
    const QChar ayrac = BicimAyarlari().OndalikAyraci;
    // A lone comma or two separators side by side can't form a number and are replaced by 0 before
    // the strict reading.
    if (kalan.isEmpty() || kalan == QStringLiteral(",") || kalan.contains(QString(2, ayrac)))
        kalan = QStringLiteral("0");
    if (negatif)
        kalan.prepend(QLatin1Char('-'));
    double sonuc = 0;
    return KatiReelOku(kalan, sonuc) ? sonuc : 0.0;
}

// Drops stray characters like MetniSayiyaOku but throws std::invalid_argument when the rest is not
// a whole number in the qint32 range. "12 kg" gives 12, a text without digits or separators gives
// 0, and "3000000000" throws. Callers have to be ready to catch.
qint32 MetniTamsayiyaOku(const QString &metin)
{
    bool negatif = false;
    QString kalan = SayiMetniniAyikla(metin, negatif);
    if (kalan.isEmpty())
        kalan = QStringLiteral("0");
    if (negatif)
        kalan.prepend(QLatin1Char('-'));
    qint64 sonuc = 0;
    if (!KatiTamsayiOku(kalan, sonuc) || sonuc < INT32_MIN || sonuc > INT32_MAX)
        throw std::invalid_argument(QStringLiteral("'%1' geçerli bir tamsayı değil.").arg(kalan).toStdString());
    return qint32(sonuc);
}

TVelnaXGridModeli::TVelnaXGridModeli()
{
    // Columns are made before the rows because SatiriBoyutla takes the row length from ColCount.
    fSutunlar.reserve(5);
    for (int i = 0; i < 5; ++i) {
        fSutunlar.push_back(std::make_unique<TVelnaXGridSutun>());
        fGenislikler.push_back(fDefaultColWidth);
    }
    fSatirlar.resize(5);
    for (auto &s : fSatirlar)
        SatiriBoyutla(s);
    FixedFont.Font = TIzgaraYaziTipi::VarsayilanFont();
}

TVelnaXGridModeli::~TVelnaXGridModeli() = default;

// Changes just the row passed in. New format slots start as null pointers, so a cell costs no
// TAlan until one is asked for.
void TVelnaXGridModeli::SatiriBoyutla(TSatirVerisi &satir) const
{
    satir.Metin.resize(size_t(ColCount()));
    satir.Alan.resize(size_t(ColCount()));
}

// Raises n to at least 1. Columns are dropped or added at the right end, and new ones copy the
// grid's present colour, font and line colour, so those must be set beforehand if they should
// apply.
void TVelnaXGridModeli::setColCount(int n)
{
    n = std::max(1, n);
    const int eski = ColCount();
    if (n == eski)
        return;
    while (int(fSutunlar.size()) > n)
        fSutunlar.pop_back();
    while (int(fSutunlar.size()) < n) {
        auto s = std::make_unique<TVelnaXGridSutun>();
        s->Renk = Color;
        s->YaziTipi = Font;
        s->CizgiRengiSol = s->CizgiRengiSag = s->CizgiRengiUst = s->CizgiRengiAlt = fIzgaraCizgiRengi;
        fSutunlar.push_back(std::move(s));
    }
    fGenislikler.resize(size_t(n), fDefaultColWidth);
    for (auto &s : fSatirlar) {
        s.Metin.resize(size_t(n));
        s.Alan.resize(size_t(n));
    }
    SinirlariDuzelt();
    Yenile();
}

void TVelnaXGridModeli::setRowCount(int n)
{
    SatirSayisiniAyarla(n, true);
}

// Rows are added or dropped at the bottom, and at least one remains. numarala is true just for
// calls through setRowCount; loading and copying pass false so that no numbers are written into
// the data.
void TVelnaXGridModeli::SatirSayisiniAyarla(int n, bool numarala)
{
    n = std::max(1, n);
    const int eski = RowCount();
    if (n == eski)
        return;
    const size_t eskiBoy = fSatirlar.size();
    fSatirlar.resize(size_t(n));
    for (size_t i = eskiBoy; i < fSatirlar.size(); ++i) {
        fSatirlar[i].Yukseklik = fDefaultRowHeight;
        SatiriBoyutla(fSatirlar[i]);
    }
    YapilariEsitle();
    // A row added under the last one while the cursor stands there carries the next number.
    if (numarala && fFixedRows > 0 && fFixedCols > 0 && n == eski + 1 && fRow == eski - 1 && Ozellik(xoSiraNo)) {
        // The row the cursor stands on is the first data row, so it is numbered along with the new
        // one. With one fixed row, going from 2 to 3 rows writes 1 in row 1 and 2 in row 2.
        if (fRow == fFixedRows) {
            setCells(0, fRow, QStringLiteral("1"));
            setCells(0, n - 1, QStringLiteral("2"));
        } else {
            // Continues from the number in the old last row, so 7 is followed by 8. If that text
            // can't be read, son stays 0 and the new row gets 1.
            qint32 son = 0;
            try {
                son = MetniTamsayiyaOku(Cells(0, eski - 1));
            } catch (const std::invalid_argument &) {
            }
            setCells(0, n - 1, TamsayiyiGrupluYaz(son + 1));
        }
    }
    SinirlariDuzelt();
    Yenile();
}

// Matches the number of row definitions to the number of rows by working at the end of the list.
// Code that inserts or removes rows in the middle must first do the same to fSatirTanimlari, or
// definitions would slide onto other rows.
void TVelnaXGridModeli::YapilariEsitle()
{
    if (!fGelismisSatirDenetimi)
        return;
    while (int(fSatirTanimlari.size()) > RowCount())
        fSatirTanimlari.pop_back();
    while (int(fSatirTanimlari.size()) < RowCount())
        fSatirTanimlari.push_back(std::make_unique<TVelnaXGridSatir>());
}

void TVelnaXGridModeli::SinirlariDuzelt()
{
    // The fixed counts are corrected first: they are the lower bounds of the clamps below, and
    // std::clamp requires the lower bound not to exceed the upper one. Afterwards at least one row
    // and one column are not fixed.
    if (fFixedRows >= RowCount())
        fFixedRows = RowCount() - 1;
    if (fFixedCols >= ColCount())
        fFixedCols = ColCount() - 1;
    const int col = std::clamp(fCol, fFixedCols, ColCount() - 1);
    const int row = std::clamp(fRow, fFixedRows, RowCount() - 1);
    // A selection reaching past the edge is collapsed to the cursor cell even when the cursor
    // itself didn't have to move.
    if (col != fCol || row != fRow || fSecim.Right >= ColCount() || fSecim.Bottom >= RowCount())
        KonumYaz(col, row);
    fTopRow = std::clamp(fTopRow, fFixedRows, RowCount() - 1);
    fLeftCol = std::clamp(fLeftCol, fFixedCols, ColCount() - 1);
}

void TVelnaXGridModeli::setFixedCols(int n)
{
    fFixedCols = std::clamp(n, 0, ColCount() - 1);
    SinirlariDuzelt();
    if (fCol < fFixedCols + 0 || fLeftCol < fFixedCols)
        KonumYaz(std::max(fCol, fFixedCols), fRow);
    Yenile();
}

void TVelnaXGridModeli::setFixedRows(int n)
{
    fFixedRows = std::clamp(n, 0, RowCount() - 1);
    SinirlariDuzelt();
    Yenile();
}

// Overwrites all present widths, including those set individually, and also serves as the width of
// columns added later.
void TVelnaXGridModeli::setDefaultColWidth(int n)
{
    fDefaultColWidth = n;
    std::fill(fGenislikler.begin(), fGenislikler.end(), n);
    Yenile();
}

// Applies to existing rows as well, so individual heights have to be set after this call.
void TVelnaXGridModeli::setDefaultRowHeight(int n)
{
    fDefaultRowHeight = n;
    for (auto &s : fSatirlar)
        s.Yukseklik = n;
    Yenile();
}

int TVelnaXGridModeli::ColWidths(int sutun) const
{
    return sutun >= 0 && sutun < ColCount() ? fGenislikler[size_t(sutun)] : 0;
}

void TVelnaXGridModeli::setColWidths(int sutun, int genislik)
{
    if (sutun >= 0 && sutun < ColCount()) {
        fGenislikler[size_t(sutun)] = genislik;
        Yenile();
    }
}

int TVelnaXGridModeli::RowHeights(int satir) const
{
    return satir >= 0 && satir < RowCount() ? fSatirlar[size_t(satir)].Yukseklik : 0;
}

void TVelnaXGridModeli::setRowHeights(int satir, int yukseklik)
{
    if (satir >= 0 && satir < RowCount()) {
        fSatirlar[size_t(satir)].Yukseklik = yukseklik;
        Yenile();
    }
}

QString TVelnaXGridModeli::Cells(int sutun, int satir) const
{
    if (sutun < 0 || satir < 0 || sutun >= ColCount() || satir >= RowCount())
        return {};
    return fSatirlar[size_t(satir)].Metin[size_t(sutun)];
}

// Doesn't call Yenile, unlike the width and height setters; a caller that fills many cells does
// that once at the end.
void TVelnaXGridModeli::setCells(int sutun, int satir, const QString &metin)
{
    if (sutun < 0 || satir < 0 || sutun >= ColCount() || satir >= RowCount())
        return;
    fSatirlar[size_t(satir)].Metin[size_t(sutun)] = metin;
}

// Returns null for a position outside the grid, or for a cell without a format when yoksaYarat is
// false. The row owns the object, so the pointer ends with AlaniSil or removal of the row or
// column.
TAlan *TVelnaXGridModeli::Alan(int sutun, int satir, bool yoksaYarat)
{
    if (sutun < 0 || satir < 0 || sutun >= ColCount() || satir >= RowCount())
        return nullptr;
    auto &yer = fSatirlar[size_t(satir)].Alan[size_t(sutun)];
    if (!yer && yoksaYarat) {
        // The new format is a snapshot of the column's settings. Later changes to the column don't
        // reach cells that already have their own.
        const TVelnaXGridSutun &s = Sutun(sutun);
        yer = std::make_unique<TAlan>();
        yer->CerceveKalinligi = s.CizgiKalinligi;
        yer->CerceveRengiSol = s.CizgiRengiSol;
        yer->CerceveRengiSag = s.CizgiRengiSag;
        yer->CerceveRengiust = s.CizgiRengiUst;
        yer->CerceveRengiAlt = s.CizgiRengiAlt;
        yer->CerceveRengiIc = fIzgaraCizgiRengi;
        yer->Renk = s.Renk;
        yer->Font = s.YaziTipi;
        yer->HizaYatay = s.Hiza;
        yer->HizaDikey = DikeyHiza;
    }
    return yer.get();
}

// Never creates a format, so code that just reads must accept null, which means the cell has none
// of its own.
const TAlan *TVelnaXGridModeli::Alan(int sutun, int satir) const
{
    if (sutun < 0 || satir < 0 || sutun >= ColCount() || satir >= RowCount())
        return nullptr;
    return fSatirlar[size_t(satir)].Alan[size_t(sutun)].get();
}

void TVelnaXGridModeli::AlaniSil(int sutun, int satir)
{
    if (sutun >= 0 && satir >= 0 && sutun < ColCount() && satir < RowCount())
        fSatirlar[size_t(satir)].Alan[size_t(sutun)].reset();
}

TVelnaXGridSatir *TVelnaXGridModeli::SatirTanimi(int i)
{
    return i >= 0 && i < SatirTanimiSayisi() ? fSatirTanimlari[size_t(i)].get() : nullptr;
}

// Switching off discards the row definitions along with their tags and hidden flags; switching on
// creates fresh ones for the present rows.
void TVelnaXGridModeli::setGelismisSatirDenetimi(bool deger)
{
    fGelismisSatirDenetimi = deger;
    if (!deger)
        fSatirTanimlari.clear();
    YapilariEsitle();
}

void TVelnaXGridModeli::SutunGizle(int sutun)
{
    if (sutun < 0 || sutun >= ColCount())
        return;
    // The width has to be saved before it is set to 0, since SutunGoster restores it from
    // GercekGenislik.
    Sutun(sutun).GercekGenislik = ColWidths(sutun);
    setColWidths(sutun, 0);
    Sutun(sutun).Gizli = true;
}

void TVelnaXGridModeli::SutunGoster(int sutun)
{
    if (sutun < 0 || sutun >= ColCount())
        return;
    setColWidths(sutun, Sutun(sutun).GercekGenislik);
    Sutun(sutun).Gizli = false;
}

void TVelnaXGridModeli::SutunGoster_Tumu()
{
    for (int i = 0; i < ColCount(); ++i)
        if (BuSutunGizli(i))
            SutunGoster(i);
}

// A column counts as hidden by its flag or by a width of 0 or less. BuSatirGizli differs: for rows
// the flag alone decides.
bool TVelnaXGridModeli::BuSutunGizli(int sutun) const
{
    if (sutun < 0 || sutun >= ColCount())
        return false;
    return Sutun(sutun).Gizli || ColWidths(sutun) <= 0;
}

int TVelnaXGridModeli::GizliSutunSayisi() const
{
    int n = 0;
    for (int i = 0; i < ColCount(); ++i)
        n += BuSutunGizli(i);
    return n;
}

// Needs row definitions to store the old height, so nothing happens while fGelismisSatirDenetimi
// is off. The saved height is narrowed to qint16.
void TVelnaXGridModeli::SatirGizle(int satir)
{
    TVelnaXGridSatir *t = fGelismisSatirDenetimi ? SatirTanimi(satir) : nullptr;
    if (!t)
        return;
    t->GercekGenislik = qint16(RowHeights(satir));
    setRowHeights(satir, 0);
    t->fGizli = true;
}

void TVelnaXGridModeli::SatirGoster(int satir)
{
    TVelnaXGridSatir *t = fGelismisSatirDenetimi ? SatirTanimi(satir) : nullptr;
    if (!t)
        return;
    setRowHeights(satir, t->GercekGenislik);
    t->fGizli = false;
}

void TVelnaXGridModeli::SatirGoster_Tumu()
{
    for (int i = 0; i < RowCount(); ++i)
        if (BuSatirGizli(i))
            SatirGoster(i);
}

bool TVelnaXGridModeli::BuSatirGizli(int satir) const
{
    if (!fGelismisSatirDenetimi || satir < 0 || satir >= SatirTanimiSayisi())
        return false;
    return fSatirTanimlari[size_t(satir)]->fGizli;
}

// The top left cell becomes the head, and the other cells store its position and take its colour
// and border. A block with Left 3, Right 1, Top 2, Bottom 4 gets its head at column 1, row 2, with
// GrupSag = 2 and GrupAlt = 2. The extents count the cells beyond the head, which also points to
// itself.
void TVelnaXGridModeli::Grupla(const TGridRect &blok)
{
    const int sol = std::min(blok.Left, blok.Right), sag = std::max(blok.Left, blok.Right);
    const int ust = std::min(blok.Top, blok.Bottom), alt = std::max(blok.Top, blok.Bottom);
    TAlan *baskan = Alan(sol, ust, true);
    if (!baskan)
        return;
    baskan->GrupBaskaniSatir = ust;
    baskan->GrupBaskaniSutun = sol;
    baskan->GrupSag = quint16(sag - sol);
    baskan->GrupAlt = quint16(alt - ust);
    for (int r = ust; r <= alt; ++r)
        for (int c = sol; c <= sag; ++c) {
            if (c == sol && r == ust)
                continue;
            if (TAlan *a = Alan(c, r, true)) {
                a->Cerceve = baskan->Cerceve;
                a->Renk = baskan->Renk;
                a->GrupBaskaniSatir = ust;
                a->GrupBaskaniSutun = sol;
            }
        }
    Yenile();
}

// Works from any cell of a group by going to the stored head first. A cell outside a group is
// treated as its own head.
void TVelnaXGridModeli::GrubuCoz(int sutun, int satir)
{
    const TAlan *a = Alan(sutun, satir);
    if (!a)
        return;
    const int bs = a->Grupta() ? a->GrupBaskaniSutun : sutun;
    const int br = a->Grupta() ? a->GrupBaskaniSatir : satir;
    TAlan *baskan = Alan(bs, br, false);
    // The extents are copied to locals because the loop resets the head on its first step and
    // would otherwise lose its own limits.
    const int sag = baskan ? baskan->GrupSag : 0, alt = baskan ? baskan->GrupAlt : 0;
    for (int r = br; r <= br + alt; ++r)
        for (int c = bs; c <= bs + sag; ++c)
            if (TAlan *g = Alan(c, r, false)) {
                g->GrupBaskaniSatir = g->GrupBaskaniSutun = -1;
                g->GrupSag = g->GrupAlt = 0;
            }
    Yenile();
}

// Moves the cursor and shrinks the selection to that one cell. It checks no bounds and doesn't
// redraw, so callers bring the position into range first.
void TVelnaXGridModeli::KonumYaz(int sutun, int satir)
{
    fCol = sutun;
    fRow = satir;
    fSecim = TGridRect{sutun, satir, sutun, satir};
}

void TVelnaXGridModeli::setSelection(const TGridRect &secim)
{
    // The stored rectangle is put in ascending order, but the cursor goes to the Left and Top as
    // given. With Left 4 and Right 2 the selection spans 2 to 4 and the cursor is in column 4.
    // Secilmis relies on the ascending order.
    fSecim = TGridRect{std::min(secim.Left, secim.Right), std::min(secim.Top, secim.Bottom),
                       std::max(secim.Left, secim.Right), std::max(secim.Top, secim.Bottom)};
    fCol = std::clamp(secim.Left, 0, ColCount() - 1);
    fRow = std::clamp(secim.Top, 0, RowCount() - 1);
    Yenile();
}

bool TVelnaXGridModeli::Secilmis(int sutun, int satir) const
{
    return sutun >= fSecim.Left && sutun <= fSecim.Right && satir >= fSecim.Top && satir <= fSecim.Bottom;
}

bool TVelnaXGridModeli::SatirSecilmis(int satir) const
{
    return satir >= fSecim.Top && satir <= fSecim.Bottom;
}

void TVelnaXGridModeli::setTopRow(int satir)
{
    fTopRow = std::clamp(satir, fFixedRows, RowCount() - 1);
    Yenile();
}

void TVelnaXGridModeli::setLeftCol(int sutun)
{
    fLeftCol = std::clamp(sutun, fFixedCols, ColCount() - 1);
    Yenile();
}

void TVelnaXGridModeli::setXGridOzellikleri(TVelnaXGridOzellikleri deger)
{
    fOzellikler = deger;
    Yenile();
}

void TVelnaXGridModeli::DegisiklikBildir()
{
    // -1, -1 in place of a cell position: the notice concerns no single cell. The callback is
    // optional and runs before the automatic save.
    if (OnDegisti)
        OnDegisti(this, -1, -1);
    OtomatikKayitYaz();
}

void TVelnaXGridModeli::SatirEkle(int satir, int adet)
{
    adet = std::max(1, adet);
    // Here satir may equal RowCount, which appends the rows after the last one.
    satir = std::clamp(satir, 0, RowCount());
    const bool editor = EditorGosteriliyor();
    if (editor)
        EditorGeciciGizle();
    const int ustSatir = fTopRow;
    int mevcut = fRow;
    fCiziliyor = true;
    // The rows are built aside and moved in, because they hold unique_ptr members and can't be
    // copied.
    std::vector<TSatirVerisi> yeni(static_cast<size_t>(adet));
    for (auto &s : yeni) {
        s.Yukseklik = fDefaultRowHeight;
        SatiriBoyutla(s);
    }
    fSatirlar.insert(fSatirlar.begin() + satir, std::make_move_iterator(yeni.begin()),
                     std::make_move_iterator(yeni.end()));
    if (fGelismisSatirDenetimi)
        for (int i = 0; i < adet; ++i)
            fSatirTanimlari.insert(fSatirTanimlari.begin() + std::min(satir, SatirTanimiSayisi()),
                                   std::make_unique<TVelnaXGridSatir>());
    YapilariEsitle();
    // The cursor keeps its row number, not its record. With the cursor on row 5, inserting one row
    // at 3 leaves it on 5 while the former row 5 is now 6.
    mevcut = std::clamp(mevcut, fFixedRows, RowCount() - 1);
    if (ustSatir >= fFixedRows)
        fTopRow = std::clamp(ustSatir, fFixedRows, RowCount() - 1);
    KonumYaz(fCol, mevcut);
    satirlarDegisti(editor);
}

// After rows were added or taken out: drawing again, the numbering, one change notice, the editor back in place.
void TVelnaXGridModeli::satirlarDegisti(bool editorVardi)
{
    fCiziliyor = false;
    if (Ozellik(xoSiraNo))
        SiraNumaralariniYaz();
    // Inside an update block the redraw is left to EndUpdate, but the change notice below still
    // goes out.
    if (!fTazeleme)
        Yenile();
    DegisiklikBildir();
    if (editorVardi)
        EditorGeriGoster();
}

void TVelnaXGridModeli::SatirSil(int satir, int adet)
{
    adet = std::max(1, adet);
    if (satir < 0 || satir >= RowCount())
        return;
    const bool editor = EditorGosteriliyor();
    if (editor)
        EditorGeciciGizle();
    const int ustSatir = fTopRow;
    fCiziliyor = true;
    // Cuts the count at the last row: with 5 rows, satir 3 and adet 10, rows 3 and 4 go. A start
    // outside the grid is refused earlier instead of being clamped, unlike in SatirEkle.
    const int son = std::min(RowCount(), satir + adet);
    fSatirlar.erase(fSatirlar.begin() + satir, fSatirlar.begin() + son);
    if (fGelismisSatirDenetimi && satir < SatirTanimiSayisi())
        fSatirTanimlari.erase(fSatirTanimlari.begin() + satir,
                              fSatirTanimlari.begin() + std::min(son, SatirTanimiSayisi()));
    // The grid keeps one empty data row.
    if (RowCount() <= fFixedRows) {
        TSatirVerisi bos;
        bos.Yukseklik = fDefaultRowHeight;
        SatiriBoyutla(bos);
        fSatirlar.push_back(std::move(bos));
    }
    YapilariEsitle();
    const int mevcut = std::clamp(fRow, fFixedRows, RowCount() - 1);
    fTopRow = std::clamp(ustSatir, fFixedRows, RowCount() - 1);
    KonumYaz(std::min(fCol, ColCount() - 1), mevcut);
    satirlarDegisti(editor);
}

// Empties texts but leaves the fixed columns, formats and hidden rows alone. SatirTemizleEx goes
// further: it shows hidden rows again and deletes the cell formats.
void TVelnaXGridModeli::SatirTemizle(int satir, int adet)
{
    for (int r = satir; r < satir + std::max(1, adet) && r < RowCount(); ++r) {
        if (r < 0)
            continue;
        for (int c = fFixedCols; c < ColCount(); ++c)
            setCells(c, r, QString());
    }
    Yenile();
}

void TVelnaXGridModeli::SatirTemizleEx(int satir, int adet)
{
    if (satir < 0)
        return;
    for (int r = satir; r < satir + std::max(1, adet) && r < RowCount(); ++r) {
        if (BuSatirGizli(r))
            SatirGoster(r);
        for (int c = fFixedCols; c < ColCount(); ++c) {
            setCells(c, r, QString());
            AlaniSil(c, r);
        }
    }
    Yenile();
}

// Exchanges the texts alone, so formats and heights stay in place. SatirlariDegistir, used for
// sorting, moves the formats too.
void TVelnaXGridModeli::SatirYerDegistir(int satir1, int satir2)
{
    if (satir1 < 0 || satir2 < 0 || satir1 >= RowCount() || satir2 >= RowCount())
        return;
    std::swap(fSatirlar[size_t(satir1)].Metin, fSatirlar[size_t(satir2)].Metin);
    Yenile();
}

// Blanks don't count as content. A row number outside the grid also gives true, because Cells
// returns an empty text for it.
bool TVelnaXGridModeli::SatirBos(int baslangicSutunu, int satirNo) const
{
    QString birlesik;
    for (int c = std::max(0, baslangicSutunu); c < ColCount(); ++c)
        birlesik += Cells(c, satirNo).trimmed();
    return birlesik.isEmpty();
}

void TVelnaXGridModeli::Temizle()
{
    // The fixed counts go to 0 first, because SatirTemizleEx starts at the first column that isn't
    // fixed and would otherwise skip cells. The result is a single empty cell; grid colours, fonts
    // and options stay as they are.
    fFixedRows = 0;
    fFixedCols = 0;
    SatirTemizleEx(0, RowCount());
    SutunGoster_Tumu();
    SatirGoster_Tumu();
    SatirSayisiniAyarla(1, false);
    setColCount(1);
    setCells(0, 0, QString());
    AlaniSil(0, 0);
    KonumYaz(0, 0);
    fSonSelCol = fFixedCols;
    fSonSelRow = fFixedRows;
}

// Empties the rows below the fixed ones, including their fixed columns, and keeps the heading
// rows. With one fixed row, two rows remain.
void TVelnaXGridModeli::Temizle_Ic()
{
    const int sabitSutun = fFixedCols;
    fFixedCols = 0;
    for (int r = fFixedRows; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c) {
            setCells(c, r, QString());
            AlaniSil(c, r);
        }
    SatirSayisiniAyarla(fFixedRows + 1, false);
    fFixedCols = std::min(sabitSutun, ColCount() - 1);
    SinirlariDuzelt();
    Yenile();
}

// Numbers columns from 1 with letters: 1 is A, 26 is Z. For column 27, ilk is 1 and harf is 0,
// which gives AA. Two letters last up to column 702, ZZ. Column 0 is left for the row numbers.
void TVelnaXGridModeli::BaslikHarfleriYaz()
{
    for (int c = 1; c < ColCount(); ++c) {
        const int ilk = (c - 1) / 26;
        const int harf = (c - 1) % 26;
        QString metin;
        if (ilk > 0)
            metin += QChar(u'A' + ilk - 1);
        metin += QChar(u'A' + harf);
        setCells(c, 0, metin);
    }
}

void TVelnaXGridModeli::SatirNumaralariniYaz()
{
    for (int r = fFixedRows; r < RowCount(); ++r)
        setCells(0, r, QString::number(r - fFixedRows + 1));
}

void TVelnaXGridModeli::SiraNumaralariniYaz()
{
    // Without a fixed column, the numbers would overwrite data in column 0. SatirNumaralariniYaz
    // has no such guard and writes plain digits.
    if (fFixedCols < 1)
        return;
    for (int r = fFixedRows; r < RowCount(); ++r)
        setCells(0, r, TamsayiyiGrupluYaz(r - fFixedRows + 1));
}

// Hidden columns are skipped, since setting a width would make them visible. Otherwise the widest
// text line decides, with at least minimum and 6 more added: a text width of 40 with a minimum of
// 50 gives 56.
void TVelnaXGridModeli::OtomatikSutunGenisligi(int sutun, int minimum)
{
    if (sutun < 0 || sutun >= ColCount() || BuSutunGizli(sutun))
        return;
    minimum = std::max(6, minimum);
    int enGenis = 6;
    for (int r = 0; r < RowCount(); ++r) {
        const QString metin = Cells(sutun, r);
        if (metin.isEmpty())
            continue;
        const TAlan *a = Alan(sutun, r);
        // Picks the font by precedence: the cell's own, then the heading font for fixed rows, then
        // the column's.
        const QFont &f = a ? a->Font.Font : (r < fFixedRows ? FixedFont.Font : Sutun(sutun).YaziTipi.Font);
        const QFontMetrics olcu(f);
        // The CRLF alternative comes first so that the pair counts as one break. Each line is
        // measured alone because a cell is as wide as its longest line.
        for (const QString &satir : metin.split(QRegularExpression(QStringLiteral("\\r\\n|\\n|\\r"))))
            enGenis = std::max(enGenis, olcu.horizontalAdvance(satir));
    }
    setColWidths(sutun, std::max(enGenis, minimum) + 6);
}

void TVelnaXGridModeli::OtomatikSutunGenislikleri(int minimum)
{
    for (int c = 0; c < ColCount(); ++c)
        OtomatikSutunGenisligi(c, minimum);
}

void TVelnaXGridModeli::SutunSil(int sutunNo)
{
    if (sutunNo < 0 || sutunNo >= ColCount() || ColCount() <= 1)
        return;
    // Texts, formats, column objects and widths share one index, so the same position has to leave
    // all four lists. The last remaining column is never removed.
    for (auto &s : fSatirlar) {
        s.Metin.erase(s.Metin.begin() + sutunNo);
        s.Alan.erase(s.Alan.begin() + sutunNo);
    }
    fSutunlar.erase(fSutunlar.begin() + sutunNo);
    fGenislikler.erase(fGenislikler.begin() + sutunNo);
    SinirlariDuzelt();
    Yenile();
}

// Copies sizes and texts, not formats or widths. kaynak must be another object, because this grid
// is emptied before the source is read.
void TVelnaXGridModeli::Al(const TVelnaXGridModeli &kaynak)
{
    BeginUpdate();
    Temizle();
    setColCount(kaynak.ColCount());
    SatirSayisiniAyarla(kaynak.RowCount(), false);
    for (int r = 0; r < kaynak.RowCount(); ++r)
        for (int c = 0; c < kaynak.ColCount(); ++c)
            setCells(c, r, kaynak.Cells(c, r));
    EndUpdate();
}

void TVelnaXGridModeli::Al(const TMatris &kaynak)
{
    BeginUpdate();
    Temizle();
    // A matrix without rows or columns still leaves one empty cell, since both size setters raise
    // their value to 1.
    setColCount(kaynak.Sutun());
    SatirSayisiniAyarla(kaynak.Satir(), false);
    for (int c = 0; c < kaynak.Sutun(); ++c)
        for (int r = 0; r < kaynak.Satir(); ++r)
            setCells(c, r, kaynak.GetCells(c, r).toString());
    EndUpdate();
}

void TVelnaXGridModeli::Bosalt()
{
    fFixedRows = 0;
    fFixedCols = 0;
    for (auto &s : fSatirlar)
        for (auto &a : s.Alan)
            a.reset();
    SatirSayisiniAyarla(1, false);
    setColCount(1);
    setCells(0, 0, QString());
    KonumYaz(0, 0);
}

// Takes over sizes, columns, heights, position and options, but no cell texts or cell formats.
void TVelnaXGridModeli::YapilandirmayiAl(const TVelnaXGridModeli &k)
{
    if (&k == this)
        return;
    // The previous state is saved and put back, so a call from inside an update block doesn't end
    // that block.
    const bool tazeleme = fTazeleme;
    fTazeleme = true;
    fGelismisSatirDenetimi = k.fGelismisSatirDenetimi;
    if (!fGelismisSatirDenetimi)
        fSatirTanimlari.clear();
    // Set before setColCount because added columns copy these values. For the line colours this is
    // the sole source here, as Assign leaves them alone.
    fIzgaraCizgiRengi = k.fIzgaraCizgiRengi;
    Color = k.Color;
    Font = k.Font;
    setColCount(k.ColCount());
    SatirSayisiniAyarla(k.RowCount(), false);
    for (int i = 0; i < ColCount(); ++i)
        Sutun(i).Assign(k.Sutun(i));
    YapilariEsitle();
    for (int i = 0; i < SatirTanimiSayisi() && i < k.SatirTanimiSayisi(); ++i) {
        fSatirTanimlari[size_t(i)]->GercekGenislik = k.fSatirTanimlari[size_t(i)]->GercekGenislik;
        fSatirTanimlari[size_t(i)]->fGizli = k.fSatirTanimlari[size_t(i)]->fGizli;
    }
    // The fields are written directly because the setters have side effects: setDefaultRowHeight,
    // for one, resets all heights. Sizes already match the source, and SinirlariDuzelt at the end
    // checks the ranges.
    fFixedRows = k.fFixedRows;
    fFixedCols = k.fFixedCols;
    fDefaultColWidth = k.fDefaultColWidth;
    fDefaultRowHeight = k.fDefaultRowHeight;
    fGenislikler = k.fGenislikler;
    for (int r = 0; r < RowCount(); ++r)
        fSatirlar[size_t(r)].Yukseklik = k.fSatirlar[size_t(r)].Yukseklik;
    fCol = k.fCol;
    fRow = k.fRow;
    fSecim = k.fSecim;
    fTopRow = k.fTopRow;
    fLeftCol = k.fLeftCol;
    FixedColor = k.FixedColor;
    FixedFont = k.FixedFont;
    DikeyHiza = k.DikeyHiza;
    fOzellikler = k.fOzellikler;
    IzgaraTipi = k.IzgaraTipi;
    fSiralanacakSutun = k.fSiralanacakSutun;
    FixedYok = k.FixedYok;
    fSonSelCol = k.fSonSelCol;
    fSonSelRow = k.fSonSelRow;
    fIzgaraKodu = k.fIzgaraKodu;
    fTazeleme = tazeleme;
    SinirlariDuzelt();
    Yenile();
}

// Compares whole cells without regard to case, using Turkish upper-casing. The start row is
// included, so a search for the next hit has to begin one row after the last; -1 means nothing was
// found.
int TVelnaXGridModeli::Bul(int sutunNo, int baslangic, const QString &aranan) const
{
    if (sutunNo < 0 || sutunNo >= ColCount())
        return -1;
    const QString hedef = TurkceBuyukHarfeCevir(aranan);
    for (int r = std::max(0, baslangic); r < RowCount(); ++r)
        if (TurkceBuyukHarfeCevir(Cells(sutunNo, r)) == hedef)
            return r;
    return -1;
}

int TVelnaXGridModeli::BulveUzerineGit(int sutunNo, int baslangic, const QString &aranan)
{
    const int r = Bul(sutunNo, baslangic, aranan);
    if (r >= 0) {
        KonumYaz(fCol, r);
        Yenile();
    }
    return r;
}

// Negative when satir1 belongs first. sutun is used unchecked to fetch the column, so it must be
// valid; Sirala checks it beforehand.
int TVelnaXGridModeli::Karsilastir(int sutun, int satir1, int satir2) const
{
    const QString a = Cells(sutun, satir1), b = Cells(sutun, satir2);
    int sonuc = 0;
    switch (Sutun(sutun).SiralamaTipi) {
    case stMetin:
        sonuc = QString::localeAwareCompare(a, b);
        break;
    case stTarih:
        // Both dates are turned into year, month, day order, so that comparing them as text
        // follows the calendar.
        sonuc = QString::localeAwareCompare(TarihMetniniYilAyGunYap(a), TarihMetniniYilAyGunYap(b));
        break;
    case stSayi: {
        const double x = MetniSayiyaOku(a), y = MetniSayiyaOku(b);
        sonuc = x < y ? -1 : (x > y ? 1 : 0);
        break;
    }
    }
    // Equal values are ordered by row number, so the result is 0 just for a row compared with
    // itself. An empty cell in a number column ties with 0 here.
    if (sonuc == 0)
        return satir1 - satir2;
    // Empty cells go last whatever the comparison said. Against 5 an empty cell reads as 0 and
    // would come first, but this returns 1.
    if (a.isEmpty())
        return 1;
    if (b.isEmpty())
        return -1;
    return sonuc;
}

void TVelnaXGridModeli::SatirlariDegistir(int satir1, int satir2)
{
    auto &a = fSatirlar[size_t(satir1)];
    auto &b = fSatirlar[size_t(satir2)];
    std::swap(a.Metin, b.Metin);
    std::swap(a.Alan, b.Alan);
}

// Sorts the data rows in place with quicksort, leaving the fixed rows alone. A custom karsilastir
// has to return 0 for a row compared with itself, since that stops the scans at the pivot, and a
// custom degistir must cope with two equal row numbers.
void TVelnaXGridModeli::Sirala(int sutun, TCompareProc karsilastir, TSwapProc degistir)
{
    if (sutun < 0 || sutun >= ColCount() || RowCount() - fFixedRows < 2)
        return;
    if (!karsilastir)
        karsilastir = [](TVelnaXGridModeli &g, int s, int a, int b) { return g.Karsilastir(s, a, b); };
    if (!degistir)
        degistir = [](TVelnaXGridModeli &g, int, int a, int b) { g.SatirlariDegistir(a, b); };
    std::function<void(int, int)> sirala = [&](int sol, int sag) {
        int i = sol, j = sag, p = (sol + sag) / 2;
        do {
            while (karsilastir(*this, sutun, i, p) < 0)
                ++i;
            while (karsilastir(*this, sutun, j, p) > 0)
                --j;
            if (i <= j) {
                degistir(*this, sutun, i, j);
                // The comparison takes row numbers, so the pivot is a position and not a value.
                // When a swap moves that row, p has to follow: with i = 2, j = 5 and p = 2 the
                // pivot is at 5 afterwards.
                if (p == i)
                    p = j;
                else if (p == j)
                    p = i;
                ++i;
                --j;
            }
        } while (i <= j);
        if (sol < j)
            sirala(sol, j);
        if (i < sag)
            sirala(i, sag);
    };
    sirala(fFixedRows, RowCount() - 1);
    Yenile();
}

void TVelnaXGridModeli::SiralaAZ(int sutun)
{
    Sirala(sutun < 0 ? fSiralanacakSutun : sutun);
}

// Adds the data rows below the fixed ones. Unreadable cells count as 0, and a column outside the
// grid gives 0.
double TVelnaXGridModeli::SutunToplami(int sutun) const
{
    double toplam = 0;
    for (int r = fFixedRows; r < RowCount(); ++r)
        toplam += MetniSayiyaOku(Cells(sutun, r));
    return toplam;
}

// fTazeleme is a flag and not a counter, so blocks don't nest: the first EndUpdate ends them all.
void TVelnaXGridModeli::BeginUpdate()
{
    if (EditorGosteriliyor())
        EditorGeciciGizle();
    fTazeleme = true;
}

void TVelnaXGridModeli::EndUpdate()
{
    // Without an open update block the call does nothing, so an extra EndUpdate causes no redraw.
    if (!fTazeleme)
        return;
    fTazeleme = false;
    Yenile();
}
