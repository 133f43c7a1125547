#pragma once

#include "declarations/beyanname/BeyanYazici.h"

#include <QString>

class QIODevice;
namespace kdvbeyan {
class TKDVBeyannamesi;
}

// The VAT return no. 1 (KDV1) of a firm's month or quarter, filled from the VAT return data of the year into a
// binding document of the version the binding data gives for the period: into the stream when given, else into
// "<work folder>XMLBeyan/". Every problem goes to the declaration error list; without a stream a failed check
// writes nothing and gives false, with a stream the document is written anyway. A period whose version the binding
// data lacks writes nothing, with or without a stream. With sadeceKontrol the checks run and nothing is written.

// Ay: the month (for a quarterly filer the quarter's last month).
bool KDV1XmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol);
bool KDV1XmlYaz(const QString &XmlBeyanKlasoru, kdvbeyan::TKDVBeyannamesi &Beyanname, const TXMLBeyannameDonemi &Donem,
                QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKlasoru);
