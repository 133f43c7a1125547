#include "components/kontroller/MetinCizici.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

int AciDerece(int Aci)
{
    return ((Aci % 360) + 360) % 360;
}

// Round as the forms' own arithmetic does: a half goes to the even neighbour.
int Yuvarla(double Deger)
{
    return static_cast<int>(std::nearbyint(Deger));
}

bool KaydirmaYeri(QChar c)
{
    return c == u' ' || c == u',' || c == u'-' || c == u'.' || c == u'/' || c == u';';
}

// Lines at CR, LF or CR LF; a break at the very end opens no empty line, an empty text has none.
QStringList SatirlaraBol(const QString &Metin)
{
    QStringList satirlar;
    QString satir;
    for (qsizetype i = 0; i < Metin.size(); ++i) {
        const QChar c = Metin.at(i);
        if (c == u'\r' || c == u'\n') {
            satirlar << satir;
            satir.clear();
            if (c == u'\r' && i + 1 < Metin.size() && Metin.at(i + 1) == u'\n')
                ++i;
        } else {
            satir += c;
        }
    }
    if (!satir.isEmpty())
        satirlar << satir;
    return satirlar;
}

// Fonts of fixed bitmaps that cannot be turned.
bool DonmeyenYazi(const QString &Ad)
{
    static const char *const adlar[] = {"MS Sans Serif", "Small Fonts", "MS Serif", "Fixedsys",
                                        "Terminal",      "Script",      "Roman"};
    for (const char *ad : adlar)
        if (Ad.compare(QLatin1String(ad), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

int GrupSayisi(qsizetype n)
{
    return n > 1 ? int((n - 1) / 3) : 0;
}

} // namespace

void YaziAyariniSifirla(TYaziAyari &Ayar)
{
    std::memset(&Ayar, 0, sizeof Ayar);
}

QPoint NoktayiDondur(int Aci, double X, double Y)
{
    const double a = std::numbers::pi / 180.0 * Aci;
    const double c = std::cos(a), s = std::sin(a);
    return QPoint(Yuvarla(X * c + Y * s), Yuvarla(Y * c - X * s));
}

QSize DondurulmusBoyut(int Aci, int Genislik, int Yukseklik)
{
    if (Aci == 90 || Aci == 270)
        return QSize(Yukseklik, Genislik);
    return QSize(Genislik, Yukseklik);
}

QPoint DondurmeKaymasiniBul(int Aci, int YatayHizalama, int DikeyHizalama, int Genislik, int Yukseklik)
{
    const int a = AciDerece(Aci);
    const double r = std::numbers::pi / 180.0 * a;
    const float c = float(std::cos(r)), s = float(std::sin(r));
    const float w = float(Genislik), h = float(Yukseklik);
    float x = 0, y = 0;
    switch (YatayHizalama) {
    case 0:
        x = a <= 90 ? 0 : a <= 180 ? -(w * c) : a <= 270 ? -(w * c) - (h * s) : -(h * s);
        break;
    case 2:
        x = a <= 90 ? w - (w * c) - (h * s) : a <= 180 ? w - (h * s) : a <= 270 ? w : w - (w * c);
        break;
    default:
        x = float(Genislik / 2) - (c * w / 2) - (s * h / 2);
        break;
    }
    switch (DikeyHizalama) {
    case 0:
        y = a <= 90 ? (w * s) : a <= 180 ? (w * s) - (h * c) : a <= 270 ? -(h * c) : 0;
        break;
    case 2:
        y = a <= 90 ? h - (h * c) : a <= 180 ? h : a <= 270 ? h + (w * s) : h + (w * s) - (h * c);
        break;
    default:
        y = (s * w / 2) + float(Yukseklik / 2) - (c * h / 2);
        break;
    }
    return QPoint(int(std::trunc(x)), int(std::trunc(y)));
}

QStringList MetinSatirlari(const QString &Metin, const QFontMetrics &Olcu, int Genislik, bool Kaydir)
{
    QStringList satirlar = SatirlaraBol(Metin);
    if (!Kaydir)
        return satirlar;
    for (qsizetype i = 0; i < satirlar.size(); ++i) {
        const QString satir = satirlar.at(i);
        int toplam = 0;
        qsizetype kes = -1;
        for (qsizetype j = 0; j < satir.size(); ++j) {
            if (KaydirmaYeri(satir.at(j)))
                kes = j;
            toplam += Olcu.horizontalAdvance(satir.at(j));
            if (toplam <= Genislik || kes < 0)
                continue;
            // The break character goes; what follows it runs on in front of the next line.
            const QString kalan = satir.mid(kes + 1);
            satirlar[i] = satir.left(kes);
            if (!kalan.isEmpty()) {
                if (i == satirlar.size() - 1)
                    satirlar.append(kalan);
                else if (satirlar.at(i + 1).isEmpty())
                    satirlar.insert(i + 1, kalan); // an empty line parts paragraphs, so it stays
                else
                    satirlar[i + 1] = kalan + u' ' + satirlar.at(i + 1);
            }
            break;
        }
    }
    return satirlar;
}

int SatirGenisligi(const QString &Satir, const QFontMetrics &Olcu, const TYaziAyari &Ayar)
{
    const float karakter = Ayar.KarakterAraligi, grup = Ayar.UcluGrupAraligi;
    const qsizetype n = Satir.size();
    double genislik;
    if (Ayar.SabitKarakterAraligi == 1 && karakter != 0)
        genislik = double(n) * karakter + GrupSayisi(n) * double(grup);
    else
        genislik =
            Olcu.horizontalAdvance(Satir) + double(qMax<qsizetype>(0, n - 1)) * karakter + GrupSayisi(n) * double(grup);
    return Yuvarla(genislik) + 1;
}

QSize MetinBlokBoyutu(const QStringList &Satirlar, const QFontMetrics &Olcu, const TYaziAyari &Ayar)
{
    if (Satirlar.isEmpty())
        return QSize(0, 0); // also with line spacing: an empty text takes no room
    const float satirAraligi = Ayar.SatirAraligi;
    const int satirYuksekligi = Olcu.size(Qt::TextSingleLine, QStringLiteral("İ")).height();
    int genislik = 0;
    for (const QString &s : Satirlar)
        genislik = qMax(genislik, SatirGenisligi(s, Olcu, Ayar));
    const qsizetype n = Satirlar.size();
    return QSize(genislik, Yuvarla(double(n) * satirYuksekligi + double(n - 1) * satirAraligi));
}

void MetniAlanaYaz(QPainter &Tuval, const QString &Metin, const QRect &Alan, QSize &Boyut, const TYaziAyari &Ayar)
{
    const int aci = Ayar.Aci;
    const int yatay = Ayar.YatayHizalama, dikey = Ayar.DikeyHizalama;
    const bool sabit = Ayar.SabitKarakterAraligi == 1;
    const float karakter = Ayar.KarakterAraligi, grup = Ayar.UcluGrupAraligi, satirAraligi = Ayar.SatirAraligi;
    const float sagBosluk = Ayar.SagBosluk;

    Tuval.save();
    QFont yazi = Tuval.font();
    if (aci != 0 && DonmeyenYazi(yazi.family())) {
        yazi.setFamily(QStringLiteral("Arial"));
        Tuval.setFont(yazi);
    }
    const QFontMetrics olcu(Tuval.font(), Tuval.device());
    const int sigan = DondurulmusBoyut(aci, Alan.width(), Alan.height()).width();
    const QStringList satirlar = MetinSatirlari(Metin, olcu, sigan, Ayar.SozcukKaydir == 1);
    const QSize blok = MetinBlokBoyutu(satirlar, olcu, Ayar);
    Boyut = blok;
    const int w = blok.width(), h = blok.height();
    const int satirYuksekligi = olcu.size(Qt::TextSingleLine, QStringLiteral("İ")).height();

    const int W = Alan.width(), H = Alan.height();
    const int basX = yatay == 1 ? Yuvarla((W - w) / 2.0) : yatay == 2 ? Yuvarla(W - w - double(sagBosluk)) : 0;
    const int basY = dikey == 1 ? Yuvarla((H - h) / 2.0) : dikey == 2 ? H - h : 0;
    const QPoint kayma = DondurmeKaymasiniBul(aci, yatay, dikey, w, h);

    if (Ayar.ZeminiBoya == 1)
        Tuval.fillRect(Alan, QBrush(Tuval.brush().color(), Qt::SolidPattern));
    Tuval.setBrush(Qt::NoBrush);
    Tuval.setClipRect(Alan, Qt::IntersectClip);

    const QTransform taban = Tuval.transform();
    const int yukselti = olcu.ascent();
    auto yaz = [&](double x, double y, const QString &parca) {
        const QPoint d = NoktayiDondur(aci, x, y);
        const QPoint konum(Alan.left() + d.x() + basX + kayma.x(), Alan.top() + d.y() + basY + kayma.y());
        // The point is the top-left corner of the turned character cell.
        Tuval.setTransform(taban);
        Tuval.translate(konum);
        if (aci != 0)
            Tuval.rotate(-aci);
        Tuval.drawText(QPoint(0, yukselti), parca);
    };

    const bool tekParca = karakter == 0 && grup == 0 && satirAraligi == 0;
    double y = 0;
    for (const QString &satir : satirlar) {
        const int lw = SatirGenisligi(satir, olcu, Ayar);
        const int x0 = yatay == 1 ? Yuvarla((w - lw) / 2.0) : yatay == 2 ? w - lw : 0;
        if (tekParca) {
            yaz(x0, y, satir);
        } else {
            const qsizetype n = satir.size();
            double p = 0;
            for (qsizetype i = 0; i < n; ++i) {
                const QChar c = satir.at(i);
                const int cw = olcu.horizontalAdvance(c);
                if (sabit && karakter != 0) {
                    yaz(x0 + p + (karakter - cw) / 2.0, y, QString(c));
                    p += karakter;
                } else {
                    yaz(x0 + p, y, QString(c));
                    p += cw + karakter;
                }
                if ((n - (i + 1)) % 3 == 0)
                    p += grup;
            }
        }
        y += satirYuksekligi + double(satirAraligi);
    }
    Tuval.restore();
}
