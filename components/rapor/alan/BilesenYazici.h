#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

namespace Rapor {

// The binary form-description format of the layouts ("TPF0" streams): value markers and the writer of names and
// values in that format.
namespace FormAkisi {

enum TDegerTipi : quint8 {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19
};

// The ten bytes of an 80-bit extended float, little-endian.
QByteArray Extended(double deger);
double ExtendedOku(const QByteArray &onBayt);

// The name of a colour the layouts know by name ("clTeal", "clWindowText"); empty for any other value.
QString RenkAdi(quint32 renk);
// The name of a character set ("DEFAULT_CHARSET", "TURKISH_CHARSET"); empty for any other value.
QString KarakterSetiAdi(quint8 deger);

class TFormYazici
{
public:
    explicit TFormYazici(QIODevice &akis) : fAkis(akis) {}
    void KisaMetin(const QString &metin);
    void Ad(const QString &yol) { KisaMetin(yol); }
    void Tamsayi(qint64 deger);
    // An identifier; True, False, nil and Null have markers of their own.
    void Tanimlayici(const QString &ad);
    void Reel(double deger);
    void GenisMetin(const QString &metin);
    void Kume(const QStringList &uyeler);
    void Bayt(quint8 b) { fTampon.append(char(b)); }
    // Writes what is buffered; raises when the stream refuses it.
    void Bosalt();

private:
    QIODevice &fAkis;
    QByteArray fTampon;
};

} // namespace FormAkisi

} // namespace Rapor
