// Filling and painting a 10,000 x 20 editable grid, beside a plain QTableView over a QStandardItemModel holding the
// same texts. Goal: the grid within twice the table view's time.

#include "components/izgara/Izgara.h"
#include "tests/bench/BenchAna.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QStandardItemModel>
#include <QTableView>

namespace {

constexpr int Satir = 10000, Sutun = 20;

// Column comes first and both numbers count from 1: column 3 of row 2 gives 2 * 7 + 3 = 17, so
// "17,3". The table view cases pass c + 1 and r + 1 to get the same texts from their zero-based
// indexes.
QString Metin(int c, int r)
{
    return QStringLiteral("%1,%2").arg(r * 7 + c).arg(c);
}

void Izgara_DoldurVeCiz(benchmark::State &durum)
{
    for (auto _ : durum) {
        TVelnaXGrid g;
        g.resize(1200, 800);
        g.BeginUpdate();
        // The extra column and row make room for index 0, which the loops below leave unfilled, so
        // 10,000 x 20 cells still get a text.
        g.setColCount(Sutun + 1);
        g.setRowCount(Satir + 1);
        for (int r = 1; r <= Satir; ++r)
            for (int c = 1; c <= Sutun; ++c)
                g.setCells(c, r, Metin(c, r));
        g.EndUpdate();
        QImage resim(g.viewport()->size(), QImage::Format_RGB32);
        QPainter p(&resim);
        g.Boya(p);
        // Uses the painted pixels, so that the compiler can't drop the work as having no effect.
        benchmark::DoNotOptimize(resim.bits());
    }
}
BENCHMARK(Izgara_DoldurVeCiz)->Unit(benchmark::kMillisecond);

void TableView_DoldurVeCiz(benchmark::State &durum)
{
    for (auto _ : durum) {
        // Built inside the loop, so making and freeing the model and its 200,000 items is timed,
        // as the grid's own construction is. The model owns the items given to setItem.
        QStandardItemModel model(Satir, Sutun);
        for (int r = 0; r < Satir; ++r)
            for (int c = 0; c < Sutun; ++c)
                model.setItem(r, c, new QStandardItem(Metin(c + 1, r + 1)));
        // Declared after the model so that it is destroyed before it.
        QTableView v;
        v.verticalHeader()->setDefaultSectionSize(24);
        v.horizontalHeader()->setDefaultSectionSize(64);
        v.setModel(&model);
        v.resize(1200, 800);
        QImage resim(v.size(), QImage::Format_RGB32);
        v.render(&resim);
        benchmark::DoNotOptimize(resim.bits());
    }
}
BENCHMARK(TableView_DoldurVeCiz)->Unit(benchmark::kMillisecond);

// Painting alone, the grid scrolled to its middle.
void Izgara_Ciz(benchmark::State &durum)
{
    TVelnaXGrid g;
    g.resize(1200, 800);
    g.setColCount(Sutun + 1);
    g.setRowCount(Satir + 1);
    for (int r = 1; r <= Satir; ++r)
        for (int c = 1; c <= Sutun; ++c)
            g.setCells(c, r, Metin(c, r));
    g.setTopRow(Satir / 2);
    QImage resim(g.viewport()->size(), QImage::Format_RGB32);
    for (auto _ : durum) {
        // A painter for each pass: its destructor ends the painting before the next one opens on
        // the same image.
        QPainter p(&resim);
        g.Boya(p);
    }
}
BENCHMARK(Izgara_Ciz)->Unit(benchmark::kMillisecond);

void TableView_Ciz(benchmark::State &durum)
{
    QStandardItemModel model(Satir, Sutun);
    for (int r = 0; r < Satir; ++r)
        for (int c = 0; c < Sutun; ++c)
            model.setItem(r, c, new QStandardItem(Metin(c + 1, r + 1)));
    QTableView v;
    v.verticalHeader()->setDefaultSectionSize(24);
    v.setModel(&model);
    v.resize(1200, 800);
    // Done before the loop, so the scroll to row 5,000 isn't timed.
    v.scrollTo(model.index(Satir / 2, 0), QAbstractItemView::PositionAtTop);
    QImage resim(v.size(), QImage::Format_RGB32);
    for (auto _ : durum)
        v.render(&resim);
}
BENCHMARK(TableView_Ciz)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must come before the QApplication, which picks its platform plugin when constructed; it also
    // replaces a value set in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
