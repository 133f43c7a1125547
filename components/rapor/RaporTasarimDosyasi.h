#pragma once

// The design file: XML checked against PelorinRapor.xsd before it is read. Reading is all or nothing: a damaged
// or invalid file raises TRaporTasarimHatasi with a Turkish message and yields no design. Pictures are stored
// inline as base64 PNG.

#include "components/rapor/RaporModeli.h"

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace Rapor {

// The extension of design files; names given with the older ".fr3" map to it.
inline constexpr auto RaporTasarimUzantisi = ".prx";

class TRaporTasarimHatasi : public std::runtime_error
{
public:
    explicit TRaporTasarimHatasi(const QString &metin) : std::runtime_error(metin.toStdString()), fMetin(metin) {}
    const QString &Metin() const { return fMetin; }

private:
    QString fMetin;
};

// "Mizan.fr3" -> "Mizan.prx"; a name without extension gets ".prx"; other names stay.
QString TasarimDosyaAdi(const QString &ad);

// The schema: PelorinRapor.xsd in the program's data/Raporlar folder (SetTasarimSemasi overrides, for tests).
QString TasarimSemasi();
void SetTasarimSemasi(const QString &XsdDosyasi);

TRaporTasarimi TasarimOku(const QString &DosyaAdi);
TRaporTasarimi TasarimCoz(const QByteArray &Veri);
// The XML text (UTF-8); every value of the design survives a round trip.
QByteArray TasarimYaz(const TRaporTasarimi &Tasarim);
// Written to a temporary file first and renamed, so a failed save leaves the old file. Raises on failure.
void TasarimKaydet(const TRaporTasarimi &Tasarim, const QString &DosyaAdi);

} // namespace Rapor
