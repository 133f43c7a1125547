// Preparing a report of 50,000 rows (about a thousand pages) and writing it to PDF, beside a bare QPdfWriter loop
// drawing the same pages. The counters give the pages and the peak memory of the process (getrusage ru_maxrss)
// after the run: the prepared report keeps objects, never pictures of pages, so memory stays far below a picture per
// page (an A4 page at 150 dpi is 8.7 MB).

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Yazi.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "tests/bench/BenchAna.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/resource.h>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

double TepeBellekMb()
{
    rusage kullanim{};
    getrusage(RUSAGE_SELF, &kullanim);
    return double(kullanim.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void RaporHazirlaVePdfYaz(benchmark::State &durum)
{
    const int satirSayisi = int(durum.range(0));
    SetTasarimSemasi(QStringLiteral(PELORIN_RAPOR_SEMASI));
    TListeVeriSeti cari(QStringLiteral("Cari"),
                        {QStringLiteral("KOD"), QStringLiteral("ADI"), QStringLiteral("TUTAR")});
    for (int i = 1; i <= satirSayisi; ++i)
        cari.SatirEkle(
            {QStringLiteral("C-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Müşteri %1").arg(i), i * 10.25});
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("rapor.pdf"));
    const double oncekiTepe = TepeBellekMb();
    int sayfa = 0;
    double hazirlik = 0, yazma = 0, hazirlikSonrasiTepe = 0;
    for (auto _ : durum) {
        TfrxcxReport rapor;
        if (!rapor.LoadFromFile(QStringLiteral(PELORIN_TEST_VERI "/cikti_fixture.prx"))) {
            durum.SkipWithError("the design did not load");
            return;
        }
        rapor.Degisken(QStringLiteral("FirmaUnvani"), QStringLiteral("ÖRNEK TİCARET A.Ş."));
        rapor.Degisken(QStringLiteral("GenelToplam"), 10.25 * satirSayisi * (satirSayisi + 1) / 2);
        rapor.DataSetBagla(&cari, QStringLiteral("MasterData1"));
        const auto t0 = std::chrono::steady_clock::now();
        if (!rapor.PrepareReport()) {
            durum.SkipWithError("nothing prepared");
            return;
        }
        const auto t1 = std::chrono::steady_clock::now();
        hazirlikSonrasiTepe = TepeBellekMb();
        QString hata;
        if (!DosyayaAktar(rapor.Hazir(), pdf, {}, false, &hata)) {
            durum.SkipWithError(hata.toStdString().c_str());
            return;
        }
        const auto t2 = std::chrono::steady_clock::now();
        hazirlik += std::chrono::duration<double>(t1 - t0).count();
        yazma += std::chrono::duration<double>(t2 - t1).count();
        sayfa = int(rapor.Hazir().Sayfalar.size());
    }
    const double n = double(durum.iterations());
    durum.counters["sayfa"] = sayfa;
    durum.counters["hazirlik_s"] = hazirlik / n;
    durum.counters["pdf_s"] = yazma / n;
    durum.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
    // The peak after preparing and after writing: writing the PDF adds next to nothing.
    durum.counters["hazirlik_tepe_MB"] = hazirlikSonrasiTepe;
    durum.counters["tepe_bellek_MB"] = TepeBellekMb();
    durum.counters["artis_MB"] = TepeBellekMb() - oncekiTepe;
    SetTasarimSemasi({});
}

// The same pages drawn by a bare QPdfWriter loop: each page's header texts and lines, 49 rows of the four texts at
// the design's places (5 mm a row under the 20 mm header, the 8 mm footer with its page number), the summary on
// the last page. The rows' texts (the amount in words too) are made beforehand, not timed.
void QPdfWriterDongusu(benchmark::State &durum)
{
    const int satirSayisi = int(durum.range(0));
    BicimAyarlari() = TBicimAyarlari::Turkce();
    const QLocale tr(QLocale::Turkish, QLocale::Turkey);
    struct TSatir
    {
        QString Kod, Ad, Tutar, Yaziyla;
    };
    std::vector<TSatir> satirlar;
    satirlar.reserve(size_t(satirSayisi));
    for (int i = 1; i <= satirSayisi; ++i)
        satirlar.push_back({QStringLiteral("C-%1").arg(i, 5, 10, QLatin1Char('0')), QStringLiteral("Müşteri %1").arg(i),
                            tr.toString(i * 10.25, 'f', 2), TutariYaziyaCevir(u"TL"_s, u"KR"_s, i * 10.25)});
    constexpr int kSayfadaSatir = 49;
    const int sayfaSayisi = (satirSayisi + kSayfadaSatir - 1) / kSayfadaSatir;
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(QStringLiteral("yalin.pdf"));
    for (auto _ : durum) {
        QPdfWriter yazici(pdf);
        yazici.setPageSize(QPageSize(QPageSize::A4));
        yazici.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        yazici.setResolution(300);
        QPainter p(&yazici);
        const double mm = 300 / 25.4;
        const auto kutu = [mm](double x, double y, double g, double y2) {
            return QRectF((10 + x) * mm, (10 + y) * mm, g * mm, y2 * mm);
        };
        QFont kalin12(u"DejaVu Sans"_s, 12, QFont::Bold), duz12(u"DejaVu Sans"_s, 12),
            kalin9(u"DejaVu Sans"_s, 9, QFont::Bold), duz9(u"DejaVu Sans"_s, 9), duz8(u"DejaVu Sans"_s, 8);
        for (int sayfa = 0; sayfa < sayfaSayisi; ++sayfa) {
            if (sayfa > 0)
                yazici.newPage();
            p.setFont(kalin12);
            p.drawText(kutu(0, 0, 120, 7), Qt::AlignLeft | Qt::AlignVCenter, u"ÖRNEK TİCARET A.Ş."_s);
            p.setFont(duz12);
            p.drawText(kutu(120, 0, 70, 7), Qt::AlignRight | Qt::AlignVCenter, u"Cari Hesap Listesi"_s);
            p.drawLine(kutu(0, 8, 190, 0).topLeft(), kutu(0, 8, 190, 0).topRight());
            p.setFont(kalin9);
            p.drawText(kutu(0, 13, 25, 6), Qt::AlignLeft | Qt::AlignVCenter, u"Kod"_s);
            p.drawText(kutu(25, 13, 45, 6), Qt::AlignLeft | Qt::AlignVCenter, u"Adı"_s);
            p.drawText(kutu(70, 13, 30, 6), Qt::AlignRight | Qt::AlignVCenter, u"Tutar"_s);
            p.drawText(kutu(102, 13, 88, 6), Qt::AlignLeft | Qt::AlignVCenter, u"Yazıyla"_s);
            p.drawLine(kutu(0, 19, 190, 0).topLeft(), kutu(0, 19, 190, 0).topRight());
            const int ilk = sayfa * kSayfadaSatir, son = std::min(satirSayisi, ilk + kSayfadaSatir);
            for (int i = ilk; i < son; ++i) {
                const TSatir &s = satirlar[size_t(i)];
                const double y = 20 + (i - ilk) * 5;
                p.setFont(duz9);
                p.drawText(kutu(0, y, 25, 5), Qt::AlignLeft | Qt::AlignVCenter, s.Kod);
                p.drawText(kutu(25, y, 45, 5), Qt::AlignLeft | Qt::AlignVCenter, s.Ad);
                p.drawText(kutu(70, y, 30, 5), Qt::AlignRight | Qt::AlignVCenter, s.Tutar);
                p.setFont(duz8);
                p.drawText(kutu(102, y, 88, 5), Qt::AlignLeft | Qt::AlignVCenter, s.Yaziyla);
            }
            if (sayfa + 1 == sayfaSayisi) {
                p.setFont(kalin9);
                const double y = 20 + (son - ilk) * 5;
                p.drawText(kutu(0, y + 2, 100, 5), Qt::AlignRight | Qt::AlignVCenter, u"Genel Toplam"_s);
            }
            p.setFont(duz9);
            p.drawText(kutu(0, 271, 190, 5), Qt::AlignHCenter | Qt::AlignVCenter,
                       u"Sayfa %1 / %2"_s.arg(sayfa + 1).arg(sayfaSayisi));
        }
        p.end();
    }
    durum.counters["sayfa"] = sayfaSayisi;
    durum.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
}

// The smaller run first: ru_maxrss only grows, so the two figures show how memory follows the page count.
BENCHMARK(RaporHazirlaVePdfYaz)->Arg(5000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(QPdfWriterDongusu)->Arg(5000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
