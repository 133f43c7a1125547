#pragma once

// The withholding declaration (MUH_35) written as text: the period's summary and payment list gathered from the
// firm's withholding records, the social-security annexes of the worksheet, and the XML document.

#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "records/kayitlar/MuhtasarVerisi.h"

#include <QDate>
#include <QList>
#include <QString>

class QIODevice;

namespace MuhtasarBeyan {

// One payee and payment kind of the period.
struct TMuhtasarOdemeSatiri
{
    QString TurKodu; // three digits: "011", "021", "041"
    QString StopajSahibiKodu;
    Currency Brut, Stopaj, Fon;
    QString SubeKodu;
    // name and address, tax office and number, each two lines joined by a carriage return
    QString AdiAdresi, VergiDairesiNo;
    QString AdiSoyadi, VergiNo, Adres;
    QString BelgeTuru; // "Yok", "S.Makbuzu", "M.Makbuzu", "G.Makbuzu", "Fatura", "Diğer"
    QDate BelgeTarihi;
    QString BelgeNo, KDVTevkifati, AdresNo;
};

// The payment list of the firm's withholding records dated bas..bit, by kind: kinds up to 213 (1513 counted as 22,
// 1514 as 41); interest and repo kinds merged per payee and branch; rows without a payee dropped except rent and
// self-employment; payee details from the firm's current accounts, rent rows without one from the landlord of the
// firm record (head office) or of the branch, self-employment rows without a payee from the firm's accountant.
// Database errors reach the caller.
QList<TMuhtasarOdemeSatiri> MuhtasarOdemeListesi(const QString &FirmaKodu, int Yil, const QDate &bas,
                                                 const QDate &bit);

// The code of a document kind word: "Yok" 0, "S.Makbuzu" 1, "M.Makbuzu" 2, "G.Makbuzu" 3, "Fatura" 4, "Diğer" 5,
// any other word 0.
QString BelgeTuruKodu(const QString &BelgeTuru);

// The declaration of the month (a quarterly filer: of the quarter ending in it) into the stream, or without one into
// the XMLBeyan folder; SadeceKontrol builds it only. Without a stream the first failed check ends it with false
// and its message in the error list; with a stream every message is collected and the draft is written all the
// same (YazimSonucu tells the two apart).
bool MuhtasarXmlOlustur(const QString &FirmaKodu, int Ay, int Yil, QIODevice *Stream, bool SadeceKontrol = false);
bool MuhtasarXmlYaz(const QString &Klasor, const TMuhtasarVerisi &Ozet, const QList<TMuhtasarOdemeSatiri> &Odemeler,
                    QIODevice *Stream, bool UcAylik, bool SadeceKontrol, const QString &FirmaKodu, int Yil,
                    const TXMLBeyannameDonemi &Donem);

} // namespace MuhtasarBeyan
