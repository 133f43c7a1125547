#pragma once

#include "declarations/beyanname/BeyanYazici.h"

#include <QString>

class QIODevice;
namespace kdvbeyan {
class TKDVBeyannamesi;
}

// The VAT return no. 1 (KDV1, version 30) of a firm's month or quarter, written by the text path from the VAT
// return data of the year: into the stream when given, else into "<work folder>XMLBeyan/". Every problem goes to
// the declaration error list; without a stream a failed check writes nothing and gives false, with a stream the
// document is written anyway. With sadeceKontrol the checks run and nothing is written.

inline constexpr int kKDV1Versiyonu = 30;

// Ay: the month (for a quarterly filer the quarter's last month).
bool KDV1XmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol);
bool KDV1XmlYaz(const QString &XmlBeyanKlasoru, kdvbeyan::TKDVBeyannamesi &Beyanname, const TXMLBeyannameDonemi &Donem,
                QIODevice *Stream, bool SadeceKontrol, const QString &FirmaKlasoru);
