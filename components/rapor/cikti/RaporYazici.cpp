/*
 * Turns a page choice into a list of page numbers and paints those pages through a QPrinter, one
 * paper layout per page. YaziciyaGonder finds the printer and passes it to Yazdir, which asks
 * SecilenSayfalar for the pages, lays them out in print order with copies and blank backs, and
 * draws them with SayfaCiz. Page numbers are 1-based throughout and become indexes just before a
 * page is fetched. Failures travel back as false with an optional message, so a caller may pass a
 * null Hata.
 */
#include "components/rapor/cikti/RaporYazici.h"

#include "components/rapor/cikti/RaporCizici.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

#include <algorithm>
#include <climits>
#include <set>

namespace Rapor {

namespace {

void HataYaz(QString *Hata, const QString &Metin)
{
    if (Hata)
        *Hata = Metin;
}

// A page number of the list; more digits than a page count can have read as "past the end".
int SayfaNumarasi(const QString &Rakamlar)
{
    // Nine digits fit an int (999999999), while ten may overflow, and toInt would then give 0 and
    // the text would be refused as page 0.
    if (Rakamlar.size() > 9)
        return INT_MAX;
    return Rakamlar.toInt();
}

} // namespace

QString SayfaNumaralariMetni(TSayfaAraligi Aralik, const QString &GecerliSayfa, const QString &AralikMetni)
{
    switch (Aralik) {
    case TSayfaAraligi::Tum:
        return {};
    case TSayfaAraligi::Gecerli:
        return GecerliSayfa.trimmed();
    case TSayfaAraligi::Aralik:
        return AralikMetni;
    }
    return {};
}

bool SayfaListesiniCoz(const QString &Metin, int SayfaSayisi, std::vector<int> &Sayfalar, QString *Hata)
{
    // Cleared before the first check and filled only on success, so a failed call leaves the list
    // empty.
    Sayfalar.clear();
    if (SayfaSayisi <= 0) {
        HataYaz(Hata, QStringLiteral("Raporda sayfa yok."));
        return false;
    }
    // Only a wholly blank text means every page. A lone "," gets past this test, its blank parts
    // are skipped below, and it ends in the "no page remains" message.
    if (Metin.trimmed().isEmpty()) {
        for (int i = 1; i <= SayfaSayisi; ++i)
            Sayfalar.push_back(i);
        return true;
    }
    // Group 1 is the start, group 2 the hyphen, group 3 the optional end. "7" has no group 2 and
    // stays a single page, "7-" has no group 3 and runs to the last page, and "-5" does not match
    // because a start is required.
    static const QRegularExpression parcaDeseni(QStringLiteral("^\\s*(\\d+)\\s*(?:(-)\\s*(\\d*)\\s*)?$"));
    std::set<int> secilen;
    const QStringList parcalar = Metin.split(QLatin1Char(','));
    for (const QString &parca : parcalar) {
        if (parca.trimmed().isEmpty())
            continue;
        const QRegularExpressionMatch eslesme = parcaDeseni.match(parca);
        if (!eslesme.hasMatch()) {
            HataYaz(Hata, QStringLiteral("Sayfa aralığı anlaşılamadı: \"%1\". Örnek, 1,3,5-12").arg(parca.trimmed()));
            return false;
        }
        const int bas = SayfaNumarasi(eslesme.captured(1));
        int son = bas;
        if (eslesme.capturedLength(2) > 0)
            son = eslesme.capturedLength(3) > 0 ? SayfaNumarasi(eslesme.captured(3)) : SayfaSayisi;
        if (bas < 1 || son < 1) {
            HataYaz(Hata, QStringLiteral("Sayfa numaraları 1'den başlar: \"%1\".").arg(parca.trimmed()));
            return false;
        }
        if (son < bas) {
            HataYaz(Hata, QStringLiteral("Sayfa aralığının sonu başından küçük: \"%1\".").arg(parca.trimmed()));
            return false;
        }
        // The bound keeps a huge end from being counted through: in a report of 12 pages
        // "5-99999999999" adds 5 to 12, and a start past the end adds nothing.
        for (int s = bas; s <= std::min(son, SayfaSayisi); ++s)
            secilen.insert(s);
    }
    if (secilen.empty()) {
        HataYaz(Hata, QStringLiteral("Seçilen sayfalar raporda yok; raporda %1 sayfa var.").arg(SayfaSayisi));
        return false;
    }
    // The set has already sorted the numbers and dropped repeats, so "5,1-3,2" gives 1, 2, 3, 5.
    Sayfalar.assign(secilen.begin(), secilen.end());
    return true;
}

bool SecilenSayfalar(const TYazdirmaSecenekleri &Secenekler, int SayfaSayisi, std::vector<int> &Sayfalar, QString *Hata)
{
    if (!SayfaListesiniCoz(Secenekler.Sayfalar, SayfaSayisi, Sayfalar, Hata))
        return false;
    if (Secenekler.SayfaTipi != TSayfaTipi::Tumu) {
        // The remainder is taken from the report's page number, not from the position in the list:
        // "2,3,5" with Tekler leaves 3 and 5.
        const int kalan = Secenekler.SayfaTipi == TSayfaTipi::Tekler ? 1 : 0;
        std::erase_if(Sayfalar, [kalan](int s) { return s % 2 != kalan; });
        if (Sayfalar.empty()) {
            HataYaz(Hata, Secenekler.SayfaTipi == TSayfaTipi::Tekler
                              ? QStringLiteral("Seçilen sayfalar arasında tek numaralı sayfa yok.")
                              : QStringLiteral("Seçilen sayfalar arasında çift numaralı sayfa yok."));
            return false;
        }
    }
    return true;
}

QPageLayout SayfaDuzeni(const THazirSayfa &Sayfa)
{
    // The prepared size is the paper as printed; the longer side across makes it landscape.
    const double kisa = std::min(Sayfa.Genislik, Sayfa.Yukseklik), uzun = std::max(Sayfa.Genislik, Sayfa.Yukseklik);
    const bool yatay = Sayfa.Genislik > Sayfa.Yukseklik || (Sayfa.Genislik == Sayfa.Yukseklik && Sayfa.Yatay);
    // QPageSize is given upright and the orientation turns it, so a 297 x 210 page becomes size
    // 210 x 297 in landscape. Passing the sides as they come would turn a wide page twice.
    return QPageLayout(QPageSize(QSizeF(kisa, uzun), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch),
                       yatay ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

void SayfaDuzeniniAyarla(QPrinter &Yazici, const THazirSayfa &Sayfa)
{
    // With full page on, the painter's origin is the corner of the paper and not of the printable
    // area, which is where SayfaCiz expects the page to start.
    Yazici.setFullPage(true);
    Yazici.setPageLayout(SayfaDuzeni(Sayfa));
}

bool Yazdir(QPrinter &Yazici, const THazirRapor &Rapor, const TYazdirmaSecenekleri &Secenekler, QString *Hata)
{
    // The selection comes first, so a bad page list fails before a printer setting is changed or a
    // job is begun.
    std::vector<int> sayfalar;
    if (!SecilenSayfalar(Secenekler, int(Rapor.Sayfalar.size()), sayfalar, Hata))
        return false;

    // Zero or a negative count prints one copy.
    const int kopya = std::clamp(Secenekler.Kopya, 1, 32767);
    switch (Secenekler.Duplex) {
    case TDuplex::Tek:
        Yazici.setDuplex(QPrinter::DuplexNone);
        break;
    case TDuplex::UzunKenar:
        Yazici.setDuplex(QPrinter::DuplexLongSide);
        break;
    case TDuplex::KisaKenar:
        Yazici.setDuplex(QPrinter::DuplexShortSide);
        break;
    }
    if (!Rapor.Baslik.isEmpty())
        Yazici.setDocName(Rapor.Baslik);

    // The order of the pages on paper; -1 is a blank back side.
    std::vector<int> sira;
    if (kopya == 1 || Yazici.supportsMultipleCopies()) {
        Yazici.setCopyCount(kopya);
        Yazici.setCollateCopies(Secenekler.Harmanla);
        sira = sayfalar;
    } else {
        Yazici.setCopyCount(1);
        // A PDF file keeps no duplex setting of its own but may be printed two-sided later, as asked.
        const bool ciftYuz = Yazici.duplex() != QPrinter::DuplexNone ||
                             (Yazici.outputFormat() == QPrinter::PdfFormat && Secenekler.Duplex != TDuplex::Tek);
        // An odd number of pages leaves the last back side free. Pages 1, 2, 3 in two collated
        // copies become 1, 2, 3, -1, 1, 2, 3; without the -1 the second copy would begin on the
        // back of the first one's page 3.
        const bool arkaBos = ciftYuz && sayfalar.size() % 2 == 1;
        if (Secenekler.Harmanla) {
            for (int k = 0; k < kopya; ++k) {
                // Every copy starts on a sheet of its own.
                if (k > 0 && arkaBos)
                    sira.push_back(-1);
                sira.insert(sira.end(), sayfalar.begin(), sayfalar.end());
            }
        } else {
            // Uncollated, pages 1 and 3 in two copies become 1, 1, 3, 3, with no blank sides
            // added.
            for (int s : sayfalar)
                sira.insert(sira.end(), size_t(kopya), s);
        }
    }

    const auto sayfasi = [&](size_t i) -> const THazirSayfa & {
        // A blank back side takes the paper of the page before it.
        size_t j = i;
        // This stops in time because a -1 is added only after a whole copy, so the first entry is
        // always a real page.
        while (sira[j] < 0)
            --j;
        return Rapor.Sayfalar[size_t(sira[j] - 1)];
    };

    // The layout has to be set before begin, which opens the first page with it. For the same
    // reason newPage is called only from the second entry on, each time after the next layout is
    // set.
    SayfaDuzeniniAyarla(Yazici, sayfasi(0));
    QPainter boyaci;
    if (!boyaci.begin(&Yazici)) {
        const QString ad = Yazici.outputFileName().isEmpty() ? Yazici.printerName() : Yazici.outputFileName();
        HataYaz(Hata, QStringLiteral("\"%1\" yazıcısına yazdırılamadı.").arg(ad));
        return false;
    }
    for (size_t i = 0; i < sira.size(); ++i) {
        const THazirSayfa &sayfa = sayfasi(i);
        if (i > 0) {
            SayfaDuzeniniAyarla(Yazici, sayfa);
            if (!Yazici.newPage()) {
                boyaci.end();
                // The number counts printed sides, including repeats and blanks, so it can differ
                // from the report's page number.
                HataYaz(Hata, QStringLiteral("Yazdırma %1. sayfada kesildi.").arg(i + 1));
                return false;
            }
        }
        // A blank side has had its newPage and is simply left undrawn. Resolution is in dots per
        // inch, so 25.4 turns it into pixels per millimetre: 600 dpi gives about 23.6.
        if (sira[i] > 0)
            SayfaCiz(boyaci, sayfa, Yazici.resolution() / 25.4);
    }
    if (!boyaci.end()) {
        HataYaz(Hata, QStringLiteral("Yazdırma tamamlanamadı."));
        return false;
    }
    return true;
}

bool YaziciyaGonder(const THazirRapor &Rapor, const TYazdirmaSecenekleri &Secenekler, QString *Hata)
{
    const QPrinterInfo bilgi =
        Secenekler.Yazici.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(Secenekler.Yazici);
    if (bilgi.isNull()) {
        HataYaz(Hata, Secenekler.Yazici.isEmpty()
                          ? QStringLiteral("Tanımlı bir yazıcı bulunamadı.")
                          : QStringLiteral("\"%1\" adlı yazıcı bulunamadı.").arg(Secenekler.Yazici));
        return false;
    }
    QPrinter yazici(bilgi, QPrinter::HighResolution);
    return Yazdir(yazici, Rapor, Secenekler, Hata);
}

QStringList YaziciAdlari()
{
    return QPrinterInfo::availablePrinterNames();
}

QString VarsayilanYazici()
{
    return QPrinterInfo::defaultPrinterName();
}

} // namespace Rapor
