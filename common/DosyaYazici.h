#pragma once

#include <QByteArrayView>
#include <QFileDevice>
#include <QString>

#include <memory>

class QSaveFile;

// A whole file written beside its place and put there only when every step worked: the open, each write in full,
// the flush to the disk and the rename. On any failure the old file stays as it was, no temporary file is left and
// Hata() names the file and the cause ("\"<file>\" dosyası yazılamadı: <cause>"). The device is unbuffered: a
// buffered write only counts bytes into memory, and a full disk then cuts the file while the commit still succeeds.
// With izinler the file gets exactly those rights, set before the first byte; without, a new file gets the usual
// ones and a replaced file keeps its own.
class TDosyaYazici
{
public:
    explicit TDosyaYazici(const QString &dosyaAdi, QFileDevice::Permissions izinler = {});
    // Without Bitir nothing is put in place.
    ~TDosyaYazici();
    TDosyaYazici(const TDosyaYazici &) = delete;
    TDosyaYazici &operator=(const TDosyaYazici &) = delete;

    // False once any step has failed; later pieces are not written.
    bool Yaz(QByteArrayView parca);
    // Flushes and puts the file in place; false when this or any earlier step failed.
    bool Bitir();
    bool Basarili() const { return fHata.isEmpty(); }
    const QString &Hata() const { return fHata; }

private:
    bool basarisiz(const QString &neden);

    QString fDosyaAdi;
    std::unique_ptr<QSaveFile> fDosya;
    QString fHata;
};

// The whole file in one step; on failure false, the old file untouched and the message in *hata.
bool DosyayaYaz(const QString &dosyaAdi, QByteArrayView veri, QString *hata = nullptr,
                QFileDevice::Permissions izinler = {});
