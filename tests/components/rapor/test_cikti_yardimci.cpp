// Helpers of the output tests: reading PDF files back through poppler's tools, building prepared pages.

#include "components/rapor/RaporModeli.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace CiktiTest {

QString ProgramCiktisi(const QString &Program, const QStringList &Argumanlar)
{
    QProcess surec;
    surec.start(Program, Argumanlar);
    if (!surec.waitForFinished(60000) || surec.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(Program, QString::fromUtf8(surec.readAllStandardError()));
    return QString::fromUtf8(surec.readAllStandardOutput());
}

QString PdfMetni(const QString &Pdf, int Sayfa)
{
    return ProgramCiktisi(QStringLiteral("pdftotext"),
                          {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(Sayfa),
                           QStringLiteral("-l"), QString::number(Sayfa), Pdf, QStringLiteral("-")});
}

int PdfSayfaSayisi(const QString &Pdf)
{
    const QString bilgi = ProgramCiktisi(QStringLiteral("pdfinfo"), {Pdf});
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(bilgi);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Width and height in points as a viewer shows the page (the page's rotation applied).
QSizeF PdfSayfaBoyutu(const QString &Pdf, int Sayfa)
{
    const QString bilgi =
        ProgramCiktisi(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QString::number(Sayfa), QStringLiteral("-l"),
                                                   QString::number(Sayfa), Pdf});
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page\\s+%1 size:\\s+([\\d.]+) x ([\\d.]+) pts").arg(Sayfa)).match(bilgi);
    const QRegularExpressionMatch r =
        QRegularExpression(QStringLiteral("Page\\s+%1 rot:\\s+(\\d+)").arg(Sayfa)).match(bilgi);
    if (!m.hasMatch())
        return {};
    QSizeF boyut(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (r.hasMatch() && (r.captured(1).toInt() % 180) == 90)
        boyut.transpose();
    return boyut;
}

Rapor::THazirNesne MetinNesnesi(const QRectF &Alan, const QString &Metin, double Boyut)
{
    Rapor::THazirNesne n;
    n.Tur = Rapor::TNesneTuru::Metin;
    n.Alan = Alan;
    n.Metin = Metin;
    n.YaziTipi.Boyut = Boyut;
    return n;
}

// A page with one line "Sayfa <n>" at the top and, on landscape pages, a text near the right edge.
Rapor::THazirSayfa NumaraliSayfa(int No, bool Yatay)
{
    Rapor::THazirSayfa s;
    s.Yatay = Yatay;
    if (Yatay) {
        s.Genislik = 297;
        s.Yukseklik = 210;
    }
    s.Nesneler.push_back(MetinNesnesi(QRectF(20, 20, 80, 8), QStringLiteral("Sayfa %1").arg(No), 12));
    if (Yatay)
        s.Nesneler.push_back(MetinNesnesi(QRectF(230, 150, 60, 8), QStringLiteral("Sağ kenar"), 12));
    return s;
}

Rapor::THazirRapor NumaraliRapor(int SayfaSayisi, const std::vector<int> &YatayOlanlar)
{
    Rapor::THazirRapor r;
    r.Baslik = QStringLiteral("Deneme Raporu");
    for (int i = 1; i <= SayfaSayisi; ++i)
        r.Sayfalar.push_back(
            NumaraliSayfa(i, std::find(YatayOlanlar.begin(), YatayOlanlar.end(), i) != YatayOlanlar.end()));
    return r;
}

// The page numbers "Sayfa <n>" found in each page of a PDF, in page order.
std::vector<int> PdfSayfaNumaralari(const QString &Pdf)
{
    std::vector<int> sonuc;
    const int adet = PdfSayfaSayisi(Pdf);
    static const QRegularExpression desen(QStringLiteral("Sayfa (\\d+)"));
    for (int i = 1; i <= adet; ++i) {
        const QRegularExpressionMatch m = desen.match(PdfMetni(Pdf, i));
        sonuc.push_back(m.hasMatch() ? m.captured(1).toInt() : 0);
    }
    return sonuc;
}

} // namespace CiktiTest
