/*
 * Turns cell texts into quantities and dates and back, with a blank standing for zero or no date
 * in both directions, and writes and reads a voucher's recovery file as JSON. Reading goes from
 * the cheap checks to the dear ones: containers counted on the raw bytes, then the parse, the text
 * lengths, and last the frame. The result is filled only when all have passed, so a refused file
 * leaves the caller's icerik as it was.
 */
#include "ledger/FisOrtak.h"

#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/DosyaYazici.h"
#include "database/Firma.h"

#include <QJsonDocument>

namespace FisOrtak {

namespace {
// Bounds of a recovery file, far above any voucher typed. A text is at most what a line editor takes.
constexpr qsizetype kEnFazlaKurtarmaSatiri = 100000;
// Compared with QString::size(), so it counts UTF-16 units: a character outside the basic plane
// takes two.
constexpr qsizetype kEnUzunKurtarmaMetni = 32767;

// The objects and arrays of a JSON text, counted on its bytes: the frame holds three and every line one more, so a
// file of a million lines is refused before a million values are made of it.
qsizetype kapSayisi(const QByteArray &veri)
{
    // Brackets inside a text do not count: {"a":"[x"} gives 1. Going by bytes works for UTF-8,
    // where no byte of a multi-byte character equals a quote, backslash or bracket. Malformed JSON
    // is not noticed here; the parser refuses it later.
    qsizetype n = 0;
    bool metinde = false;
    for (qsizetype i = 0; i < veri.size(); ++i) {
        const char c = veri.at(i);
        if (metinde) {
            // A backslash takes the next byte with it, so an escaped quote does not end the text.
            if (c == '\\')
                ++i;
            else if (c == '"')
                metinde = false;
        } else if (c == '"') {
            metinde = true;
        } else if (c == '{' || c == '[') {
            ++n;
        }
    }
    return n;
}

// Goes down through arrays and objects and checks object keys as well as values; numbers, booleans
// and null pass.
bool metinlerSinirda(const QJsonValue &v)
{
    if (v.isString())
        return v.toString().size() <= kEnUzunKurtarmaMetni;
    if (v.isArray()) {
        for (const QJsonValue &u : v.toArray())
            if (!metinlerSinirda(u))
                return false;
    } else if (v.isObject()) {
        const QJsonObject o = v.toObject();
        for (auto it = o.begin(); it != o.end(); ++it)
            if (it.key().size() > kEnUzunKurtarmaMetni || !metinlerSinirda(it.value()))
                return false;
    }
    return true;
}

QString binlikli(qsizetype n)
{
    return SayiyiBicimleYaz(QStringLiteral("#,##0"), double(n));
}

} // namespace

bool FirmaSecili()
{
    // A firm code of blanks alone counts as none.
    return !Firma.GercekKod.trimmed().isEmpty() && Firma.Yil > 0;
}

QString SayiYaz(double d)
{
    // The pattern keeps at most four decimals, so the text is for showing and typing and may not
    // give back the exact value.
    return d == 0 ? QString() : SayiyiBicimleYaz(QStringLiteral("0.####"), d);
}

QString TarihYaz(const QDate &d)
{
    return d.isValid() && !TarihBosMu(d) ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

bool TarihMetniOku(const QString &metin, QDate &sonuc)
{
    const QString t = metin.trimmed();
    // Success does not mean there is a date: a blank text returns true with an invalid sonuc, so
    // callers have to test its validity.
    sonuc = QDate();
    if (t.isEmpty())
        return true;
    for (const QString &bicim : {QStringLiteral("dd.MM.yyyy"), QStringLiteral("d.M.yyyy")}) {
        sonuc = QDate::fromString(t, bicim);
        if (sonuc.isValid())
            return true;
    }
    return false;
}

bool SayiMetniOku(const QString &metin, double &sonuc)
{
    const QString t = metin.trimmed();
    sonuc = 0;
    return t.isEmpty() || KatiReelOku(t, sonuc);
}

bool KurtarmaYaz(const QString &dosya, const QString &firma, int yil, const QJsonObject &baslik,
                 const QJsonArray &satirlar, QString *hata)
{
    const QJsonObject kok{{QStringLiteral("surum"), kKurtarmaSurumu},
                          {QStringLiteral("firma"), firma},
                          {QStringLiteral("yil"), yil},
                          {QStringLiteral("baslik"), baslik},
                          {QStringLiteral("satirlar"), satirlar}};
    return DosyayaYaz(dosya, QJsonDocument(kok).toJson(QJsonDocument::Compact), hata,
                      QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

bool KurtarmaOku(const QByteArray &veri, const QString &firma, int yil, TKurtarmaIcerigi &icerik, QString *neden)
{
    // The three are the root object, baslik and satirlar. With one container a line, 100,000 lines
    // pass and one more is refused.
    if (kapSayisi(veri) > kEnFazlaKurtarmaSatiri + 3) {
        if (neden)
            *neden = QStringLiteral("Bir fiş en fazla %1 satır olabilir.").arg(binlikli(kEnFazlaKurtarmaSatiri));
        return false;
    }
    QJsonParseError hata;
    const QJsonDocument belge = QJsonDocument::fromJson(veri, &hata);
    // Faults of form return false without touching *neden; only a bound passed gives a message, so
    // a caller that wants to show one has to preset its own.
    if (hata.error != QJsonParseError::NoError || !belge.isObject())
        return false;
    const QJsonObject kok = belge.object();
    if (!metinlerSinirda(kok)) {
        if (neden)
            *neden = QStringLiteral("Fişteki bir değer %1 karakterden uzun.").arg(binlikli(kEnUzunKurtarmaMetni));
        return false;
    }
    // A missing or non-numeric version reads as 0 and is refused below.
    const int surum = kok.value(u"surum").toInt();
    if ((surum != 1 && surum != kKurtarmaSurumu) || !kok.value(u"satirlar").isArray() ||
        !kok.value(u"baslik").isObject() || kok.value(u"firma").toString() != firma || kok.value(u"yil").toInt() != yil)
        return false;
    const QJsonObject b = kok.value(u"baslik").toObject();
    const QDate t = QDate::fromString(b.value(u"tarih").toString(), Qt::ISODate);
    bool tamam = false;
    // The number is held as text because a JSON number is a double, exact only up to 2^53. A fisNo
    // written as a JSON number gives an empty string here and is refused.
    const qint64 no = b.value(u"fisNo").toString().toLongLong(&tamam);
    if (!t.isValid() || !tamam)
        return false;
    icerik.Surum = surum;
    icerik.Baslik = b;
    icerik.Tarih = t;
    icerik.FisNo = no;
    icerik.Satirlar = kok.value(u"satirlar").toArray();
    return true;
}

} // namespace FisOrtak
