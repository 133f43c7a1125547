#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

class QMimeData;
class TDib2;

// The picture formats the program reads beyond Qt's own: the device-independent bitmap, for files named *.dib
// ("Device Independent Bitmap") and for the clipboard's DIB, read and written through TDib2. The picture
// loaders of the controls go through here, so such a file or clipboard content is a TDib2 on its way in.

// The clipboard's DIB: the bitmap data without the file header. "image/bmp" carries the file form beside it for
// other programs.
inline constexpr const char *kDibPanoBicimi = "application/x-pelorin-dib";
inline constexpr const char *kBmpMimeTuru = "image/bmp";

struct TResimBicimi
{
    QString Uzanti;
    QString Aciklama;
};
// The registered formats.
const QList<TResimBicimi> &KayitliResimBicimleri();
// Whether the file's extension is a registered one (any letter case).
bool DibDosyasiMi(const QString &Dosya);
// The file-dialog filter of the registered formats: "Device Independent Bitmap (*.dib)".
QString ResimBicimiFiltresi();

// A picture from a file's bytes: a *.dib through TDib2, any other through Qt's readers. A null image when it
// cannot be read; Hata then says why in Turkish (with the reader's own text).
QImage ResimVerisiniOku(const QByteArray &Veri, const QString &DosyaAdi, QString *Hata = nullptr);
QImage ResimDosyasiniOku(const QString &Dosya, QString *Hata = nullptr);

// Puts the bitmap on mime data as our DIB, as "image/bmp" and as Qt's image; an empty bitmap puts nothing.
void DibPanoyaKoy(const TDib2 &Dib, QMimeData &Veri);
// Takes a bitmap from mime data: our DIB first, then "image/bmp", then any image (as 24 bits). False, the
// bitmap unchanged, when there is none or it cannot be read (Hata says why).
bool DibPanodanAl(const QMimeData &Veri, TDib2 &Dib, QString *Hata = nullptr);
