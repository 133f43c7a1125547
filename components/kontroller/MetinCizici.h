#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>

class QFontMetrics;
class QPainter;

// The options of the text painter, laid out as the paper-like forms store them.
#pragma pack(push, 1)
struct TYaziAyari
{
    quint8 YatayHizalama;        // 0 left, 1 centre, 2 right
    quint8 DikeyHizalama;        // 0 top, 1 centre, 2 bottom
    quint16 Aci;                 // degrees, counter-clockwise
    quint8 SozcukKaydir;         // 1: wrap words that do not fit
    quint8 SabitKarakterAraligi; // 1: every character centred in a cell of KarakterAraligi
    float KarakterAraligi;       // extra space after each character, or the cell width
    float UcluGrupAraligi;       // extra gap after each group of three characters counted from the end
    float SatirAraligi;          // extra space between lines
    quint8 ZeminiBoya;           // 1: fill the rectangle with the brush first
    float SagBosluk;             // right margin of right alignment
};
#pragma pack(pop)
static_assert(sizeof(TYaziAyari) == 23);
static_assert(offsetof(TYaziAyari, SagBosluk) == 19);

void YaziAyariniSifirla(TYaziAyari &Ayar);

// Draws the text into the rectangle (rotated, spaced, grouped, wrapped, aligned) with the painter's font, pen and
// brush; the painter is left as it was. Boyut receives the text block's width and height before the rotation.
void MetniAlanaYaz(QPainter &Tuval, const QString &Metin, const QRect &Alan, QSize &Boyut, const TYaziAyari &Ayar);

// ---- The steps, for the callers that measure and for the tests ----

// (round(x·cos a + y·sin a), round(y·cos a − x·sin a)), a the angle in degrees.
QPoint NoktayiDondur(int Aci, double X, double Y);
// Width and height, swapped at exactly 90 and 270 degrees.
QSize DondurulmusBoyut(int Aci, int Genislik, int Yukseklik);
// Where the rotated block's origin goes so that the turned block keeps its alignment in the rectangle.
QPoint DondurmeKaymasiniBul(int Aci, int YatayHizalama, int DikeyHizalama, int Genislik, int Yukseklik);

// The text's lines at its line breaks, then wrapped to the width at blanks and , - . / ; when Kaydir holds.
QStringList MetinSatirlari(const QString &Metin, const QFontMetrics &Olcu, int Genislik, bool Kaydir);
// The stored width of one line: its spaced and grouped width rounded, plus one.
int SatirGenisligi(const QString &Satir, const QFontMetrics &Olcu, const TYaziAyari &Ayar);
// The block's size for these lines.
QSize MetinBlokBoyutu(const QStringList &Satirlar, const QFontMetrics &Olcu, const TYaziAyari &Ayar);
