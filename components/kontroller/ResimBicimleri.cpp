/*
 * Reads pictures from files or memory and moves bitmaps to and from clipboard data. The file
 * name's suffix picks the reader: registered suffixes go through TDib2, the rest through Qt's
 * image reader. Both bitmap paths, file and clipboard, share one helper that turns the exceptions
 * of TDib2 into a reason text. Failures come back as a null image or false, with a message for the
 * user if the caller passed a string for it.
 */
#include "components/kontroller/ResimBicimleri.h"

#include "components/kontroller/DIB.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

using namespace Qt::StringLiterals;

const QList<TResimBicimi> &KayitliResimBicimleri()
{
    // Suffix test and dialog filter both follow this list. An entry added here is also read
    // through TDib2, so it must be a format TDib2 can load.
    static const QList<TResimBicimi> bicimler = {{u"dib"_s, u"Device Independent Bitmap"_s}};
    return bicimler;
}

bool DibDosyasiMi(const QString &Dosya)
{
    // Only the part after the last dot counts: "logo.DIB" matches, "logo.dib.png" does not.
    const QString uzanti = QFileInfo(Dosya).suffix();
    for (const TResimBicimi &b : KayitliResimBicimleri())
        if (uzanti.compare(b.Uzanti, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString ResimBicimiFiltresi()
{
    QStringList filtreler;
    for (const TResimBicimi &b : KayitliResimBicimleri())
        filtreler << u"%1 (*.%2)"_s.arg(b.Aciklama, b.Uzanti);
    // Qt's file dialogs separate filters with two semicolons; the single entry gives "Device
    // Independent Bitmap (*.dib)".
    return filtreler.join(u";;"_s);
}

namespace {

// The bitmap data, with or without the file header; false with the reader's text when it cannot be read.
bool dibOku(const QByteArray &veri, bool dosyaBasligiyla, TDib2 &dib, QString &neden)
{
    // Loaded into a local bitmap first, so the caller's bitmap keeps its content when reading
    // fails.
    TDib2 yeni;
    try {
        if (dosyaBasligiyla) {
            // QBuffer needs a byte array it may modify, hence the copy of the const data.
            QByteArray kopya = veri;
            QBuffer akis(&kopya);
            akis.open(QIODevice::ReadOnly);
            yeni.LoadFromStream(akis);
        } else {
            yeni.LoadFromClipboardFormat(veri);
        }
    } catch (const EDibHatasi &e) {
        neden = e.Metin();
        return false;
    }
    if (yeni.Empty()) {
        neden = u"boş resim"_s;
        return false;
    }
    dib.Assign(yeni);
    return true;
}

void hataYaz(QString *Hata, const QString &metin)
{
    if (Hata)
        *Hata = metin;
}

} // namespace

QImage ResimVerisiniOku(const QByteArray &Veri, const QString &DosyaAdi, QString *Hata)
{
    const QString ad = QFileInfo(DosyaAdi).fileName();
    // On success the error string is left as it was, so callers should test the returned image and
    // not the text.
    if (Veri.isEmpty()) {
        hataYaz(Hata, u"\"%1\" dosyası boş; resim okunamadı."_s.arg(ad));
        return {};
    }
    if (DibDosyasiMi(DosyaAdi)) {
        TDib2 dib;
        QString neden;
        if (!dibOku(Veri, true, dib, neden)) {
            hataYaz(Hata, u"\"%1\" dosyası bir DIB resmi olarak okunamadı (%2)."_s.arg(ad, neden.trimmed()));
            return {};
        }
        return dib.Resim();
    }
    QByteArray kopya = Veri;
    QBuffer akis(&kopya);
    akis.open(QIODevice::ReadOnly);
    // No format is named, so the reader recognises it from the data; a wrong suffix among ordinary
    // picture files does no harm.
    QImageReader okuyucu(&akis);
    const QImage resim = okuyucu.read();
    if (resim.isNull())
        hataYaz(Hata, u"\"%1\" dosyası bir resim olarak okunamadı (%2)."_s.arg(ad, okuyucu.errorString()));
    return resim;
}

QImage ResimDosyasiniOku(const QString &Dosya, QString *Hata)
{
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly)) {
        hataYaz(Hata, u"\"%1\" dosyası açılamadı (%2)."_s.arg(Dosya, f.errorString()));
        return {};
    }
    return ResimVerisiniOku(f.readAll(), Dosya, Hata);
}

void DibPanoyaKoy(const TDib2 &Dib, QMimeData &Veri)
{
    if (Dib.Empty())
        return;
    // The same picture is offered in three forms, so that receivers can take the one they know:
    // bitmap data without a file header, a complete bitmap file, and a Qt image. An empty bitmap
    // leaves the data untouched.
    Veri.setData(QString::fromLatin1(kDibPanoBicimi), Dib.SaveToClipboardFormat());
    QByteArray dosya;
    QBuffer akis(&dosya);
    akis.open(QIODevice::WriteOnly);
    Dib.SaveToStream(akis);
    Veri.setData(QString::fromLatin1(kBmpMimeTuru), dosya);
    Veri.setImageData(Dib.Resim());
}

bool DibPanodanAl(const QMimeData &Veri, TDib2 &Dib, QString *Hata)
{
    QString neden;
    // The first form present decides. If it cannot be read, the later ones are not tried and the
    // call fails with its reason, leaving Dib unchanged.
    if (Veri.hasFormat(QString::fromLatin1(kDibPanoBicimi))) {
        if (dibOku(Veri.data(QString::fromLatin1(kDibPanoBicimi)), false, Dib, neden))
            return true;
    } else if (Veri.hasFormat(QString::fromLatin1(kBmpMimeTuru))) {
        if (dibOku(Veri.data(QString::fromLatin1(kBmpMimeTuru)), true, Dib, neden))
            return true;
    } else if (Veri.hasImage()) {
        const QImage resim = qvariant_cast<QImage>(Veri.imageData());
        if (!resim.isNull()) {
            Dib.Assign(resim);
            return true;
        }
        neden = u"okunamayan resim"_s;
    } else {
        hataYaz(Hata, u"Panoda bir resim yok."_s);
        return false;
    }
    hataYaz(Hata, u"Panodaki resim okunamadı (%1)."_s.arg(neden.trimmed()));
    return false;
}
