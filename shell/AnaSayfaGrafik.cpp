/*
 * Draws a widget with a title above a bar or pie chart. setNoktalar stores the points and asks for
 * a repaint; paintEvent then has Yerlesim work out the geometry and paints the parts it returns.
 * For data with a value above zero, Yerlesim gives one part per point in the points' order, and
 * paintEvent relies on this when it takes the value of part i from point i. Other data gives a
 * single placeholder part, which paintEvent has to catch before its loop.
 */
#include "shell/AnaSayfaGrafik.h"

#include "common/Cevirmeler_Sayi.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

const QString TAnaSayfaGrafik::BosMetin = QStringLiteral("Gösterilecek kayıt bulunamadı.");

namespace {

const QColor kRenkler[] = {QColor(0x4e, 0x79, 0xa7), QColor(0xf2, 0x8e, 0x2b), QColor(0xe1, 0x57, 0x59),
                           QColor(0x76, 0xb7, 0xb2), QColor(0x59, 0xa1, 0x4f), QColor(0xed, 0xc9, 0x48),
                           QColor(0xb0, 0x7a, 0xa1), QColor(0xff, 0x9d, 0xa7), QColor(0x9c, 0x75, 0x5f),
                           QColor(0xba, 0xb0, 0xac)};

// Rounds to a whole number, halves away from zero, before the digits are grouped: 2.5 is shown as
// 3.
QString degerMetni(double deger)
{
    return TamsayiyiGrupluYaz(qint32(std::llround(deger)));
}

} // namespace

TAnaSayfaGrafik::TAnaSayfaGrafik(TGrafikTuru Tur, const QString &Baslik, QWidget *ebeveyn)
    : QWidget(ebeveyn), fTur(Tur), fBaslik(Baslik)
{
    setMinimumSize(240, 180);
}

void TAnaSayfaGrafik::setNoktalar(const QList<TGrafikNoktasi> &Noktalar)
{
    fNoktalar = Noktalar;
    update();
}

QList<TGrafikParcasi> TAnaSayfaGrafik::Yerlesim(const QRect &Alan) const
{
    QList<TGrafikParcasi> parcalar;
    double toplam = 0, enBuyuk = 0;
    for (const TGrafikNoktasi &n : fNoktalar) {
        // Negative values count as nothing: 5, -3 and 5 make a total of 10.
        toplam += qMax(0.0, n.Deger);
        enBuyuk = qMax(enBuyuk, n.Deger);
    }
    // A total above zero implies that enBuyuk is above zero too, so neither of the divisions
    // further down has a zero divisor.
    if (fNoktalar.isEmpty() || toplam <= 0) {
        parcalar.append({Alan, 0, 0, BosMetin, QColor()});
        return parcalar;
    }
    const int n = int(fNoktalar.size());
    if (fTur == gtCubuk) {
        // One column per point, the captions in a strip below, the value above each bar.
        const int altBosluk = 34, ustBosluk = 18;
        const int genislik = Alan.width() / n;
        const int yukseklik = qMax(1, Alan.height() - altBosluk - ustBosluk);
        for (int i = 0; i < n; ++i) {
            const TGrafikNoktasi &p = fNoktalar.at(i);
            // The largest value gets the full height. In an area 200 high yukseklik is 148, so a
            // value of 50 beside a maximum of 200 gives a bar of 37.
            const int h = int(std::lround(yukseklik * qMax(0.0, p.Deger) / enBuyuk));
            // A sixth of the column stays free before the bar, which takes two thirds: a column of
            // 60 has its bar 10 in and 40 wide.
            const int x = Alan.left() + i * genislik + genislik / 6;
            const QRect cubuk(x, Alan.top() + ustBosluk + (yukseklik - h), qMax(1, genislik * 2 / 3), h);
            parcalar.append({cubuk, 0, 0, p.Baslik, kRenkler[i % std::size(kRenkler)]});
        }
        return parcalar;
    }
    // The pie fills the left square; the legend stands to its right.
    const int cap = qMax(10, qMin(Alan.height(), Alan.width() / 2) - 8);
    const QRect daire(Alan.left() + 4, Alan.top() + (Alan.height() - cap) / 2, cap, cap);
    // QPainter counts angles from three o'clock, counterclockwise for positive spans, so the first
    // slice starts at twelve o'clock.
    int aci = 90 * 16;
    // Seven equal points show the need for this: each of the first six rounds to 823, together
    // 4938, and the last takes the remaining 822 of 5760.
    int kalan = 360 * 16;
    for (int i = 0; i < n; ++i) {
        const TGrafikNoktasi &p = fNoktalar.at(i);
        // The last slice takes what rounding left over, so the slices close the circle.
        const int genislik = i == n - 1 ? kalan : int(std::lround(360.0 * 16 * qMax(0.0, p.Deger) / toplam));
        parcalar.append({daire, aci, genislik, p.Baslik, kRenkler[i % std::size(kRenkler)]});
        aci += genislik;
        kalan -= genislik;
    }
    return parcalar;
}

void TAnaSayfaGrafik::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().color(QPalette::Base));
    QFont kalin = font();
    kalin.setBold(true);
    p.setFont(kalin);
    // Measured while the bold font is set, because the title is drawn in it.
    const int baslikYuksekligi = p.fontMetrics().height() + 6;
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(0, 0, width(), baslikYuksekligi), Qt::AlignCenter, fBaslik);
    p.setFont(font());
    const QRect alan = rect().adjusted(8, baslikYuksekligi, -8, -6);
    const QList<TGrafikParcasi> parcalar = Yerlesim(alan);
    // A chart of one point also has one part, so the count alone does not decide; real parts carry
    // a valid colour.
    if (parcalar.size() == 1 && parcalar.first().Metin == BosMetin && !parcalar.first().Renk.isValid()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(alan, Qt::AlignCenter | Qt::TextWordWrap, BosMetin);
        return;
    }
    const QFontMetrics olcu = p.fontMetrics();
    for (int i = 0; i < parcalar.size(); ++i) {
        const TGrafikParcasi &c = parcalar.at(i);
        const QString deger = degerMetni(fNoktalar.at(i).Deger);
        if (fTur == gtCubuk) {
            p.fillRect(c.Alan, c.Renk);
            p.setPen(palette().color(QPalette::Text));
            p.drawText(QRect(c.Alan.left() - 10, c.Alan.top() - 18, c.Alan.width() + 20, 16), Qt::AlignCenter, deger);
            // Must stay the same division as in Yerlesim, otherwise the captions drift away from
            // their bars.
            const int genislik = alan.width() / int(parcalar.size());
            const QRect yazi(alan.left() + i * genislik, alan.bottom() - 32, genislik, 32);
            // At most two lines of caption under a bar.
            p.drawText(yazi, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                       olcu.elidedText(c.Metin, Qt::ElideRight, genislik * 2 - olcu.averageCharWidth() * 4));
        } else {
            p.setBrush(c.Renk);
            p.setPen(QPen(palette().color(QPalette::Base), 1));
            p.drawPie(c.Alan, c.BaslangicAcisi, c.AciGenisligi);
            // The legend: colour, caption and value; the value captions are black on any theme.
            const int x = c.Alan.right() + 14;
            const int y = alan.top() + 4 + i * (olcu.height() + 4);
            p.fillRect(QRect(x, y + 2, 12, olcu.height() - 4), c.Renk);
            p.setPen(Qt::black);
            p.drawText(QPoint(x + 18, y + olcu.ascent()), c.Metin + QStringLiteral(": ") + deger);
        }
    }
}
