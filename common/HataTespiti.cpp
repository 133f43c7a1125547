/*
 * Formats trace messages and writes them to one logging category. The overloads turn their value
 * into text of the form "message = value" and hand it to one writer, which picks info or debug
 * level from the given detail level. Errors, warnings and failed assertions go around that writer
 * and are logged at warning level. The text is built before the category is consulted, so callers
 * with costly arguments can ask Enabled() first.
 */
#include "common/HataTespiti.h"

#include "common/Currency.h"

#include <QDateTime>
#include <QObject>

// Off unless the logging rules turn it on: warnings and below are suppressed by default.
Q_LOGGING_CATEGORY(lcTrace, "pelorin.trace", QtCriticalMsg)

namespace {

// hisNormal goes out at info level and the other levels at debug level, so the rules can show the
// first without the rest. noquote() keeps Qt from putting quotes around the text and escaping it.
void Yaz(THataIzlemeSeviyesi seviye, const QString &metin)
{
    if (seviye == hisNormal)
        qCInfo(lcTrace).noquote() << metin;
    else
        qCDebug(lcTrace).noquote() << metin;
}

// Gives the class name from the meta-object, then a blank and the object name if one is set:
// "QTimer yenile", or just "QTimer". Null gives "nil", so callers may pass it unchecked.
QString NesneAdi(const QObject *nesne)
{
    if (!nesne)
        return QStringLiteral("nil");
    const QString ad = nesne->objectName();
    return QString::fromLatin1(nesne->metaObject()->className()) + (ad.isEmpty() ? QString() : QLatin1Char(' ') + ad);
}

// Each arg() call replaces the lowest-numbered marker still in the text, so the values go in by
// list order: "%1/%2" with 3 and 7 becomes "3/7".
QString Doldur(const QString &bicim, const QVariantList &argumanlar)
{
    QString sonuc = bicim;
    for (const QVariant &a : argumanlar)
        sonuc = sonuc.arg(a.toString());
    return sonuc;
}

QString Isaretci(const void *p)
{
    return QStringLiteral("0x") + QString::number(quintptr(p), 16);
}

} // namespace

// True when info or debug output is on. A category that lets only warnings through counts as
// disabled here, although SendError and SendWarning still write to it.
bool TLog::Enabled() const
{
    return lcTrace().isInfoEnabled() || lcTrace().isDebugEnabled();
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj)
{
    Yaz(seviye, mesaj);
}

// Hands each kind to the method that adds its prefix; Bilgi goes out without one. For Hata and
// Uyari the level is passed on but has no effect, since those two log at warning level.
void TLog::Send(THataIzlemeSeviyesi seviye, TLogMesajTipi tip, const QString &mesaj)
{
    switch (tip) {
    case TLogMesajTipi::Hata:
        SendError(seviye, mesaj);
        break;
    case TLogMesajTipi::Uyari:
        SendWarning(seviye, mesaj);
        break;
    case TLogMesajTipi::Not:
        SendNote(seviye, mesaj);
        break;
    case TLogMesajTipi::Hatirlatma:
        SendReminder(seviye, mesaj);
        break;
    case TLogMesajTipi::Bilgi:
        Yaz(seviye, mesaj);
        break;
    }
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QObject *nesne)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + NesneAdi(nesne));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QStringList &liste)
{
    Yaz(seviye, mesaj + QStringLiteral(" = [") + liste.join(QStringLiteral(", ")) + QLatin1Char(']'));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, bool deger)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + (deger ? QStringLiteral("True") : QStringLiteral("False")));
}

// hassasiyet counts significant digits, not decimals, because of the 'g' format: 1234.5 with 3
// gives "1.23e+03".
void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, double deger, int hassasiyet)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + QString::number(deger, 'g', hassasiyet));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, qint64 deger)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + QString::number(deger));
}

// The cast to unsigned makes a negative number print as its two's complement bits: -1 gives
// "$FFFFFFFF" in hexadecimal and "-1" in decimal.
void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, int deger, bool onaltilik)
{
    Yaz(seviye,
        mesaj + QStringLiteral(" = ") +
            (onaltilik ? QStringLiteral("$") + QString::number(uint(deger), 16).toUpper() : QString::number(deger)));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const void *isaretci)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + Isaretci(isaretci));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, QChar karakter)
{
    Yaz(seviye, mesaj + QStringLiteral(" = '") + karakter + QLatin1Char('\''));
}

void TLog::Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QString &metin)
{
    Yaz(seviye, mesaj + QStringLiteral(" = '") + metin + QLatin1Char('\''));
}

// The list holds values for the markers and is not printed itself; the QStringList overload is the
// one that prints its elements.
void TLog::Send(THataIzlemeSeviyesi seviye, const QString &bicim, const QVariantList &argumanlar)
{
    Yaz(seviye, Doldur(bicim, argumanlar));
}

void TLog::SendMsg(THataIzlemeSeviyesi seviye, const QString &mesaj)
{
    Yaz(seviye, mesaj);
}

void TLog::SendFmtMsg(THataIzlemeSeviyesi seviye, const QString &bicim, const QVariantList &argumanlar)
{
    Yaz(seviye, Doldur(bicim, argumanlar));
}

void TLog::SendNote(THataIzlemeSeviyesi seviye, const QString &mesaj)
{
    Yaz(seviye, QStringLiteral("Not: ") + mesaj);
}

// The level is left unnamed because it is not used: an error is not hidden by being sent as
// hisCokDetayli. The stream puts the blank between the prefix and the message, so the prefix has
// none of its own.
void TLog::SendError(THataIzlemeSeviyesi, const QString &mesaj)
{
    qCWarning(lcTrace).noquote() << QStringLiteral("Hata:") << mesaj;
}

void TLog::SendWarning(THataIzlemeSeviyesi, const QString &mesaj)
{
    qCWarning(lcTrace).noquote() << QStringLiteral("Uyarı:") << mesaj;
}

void TLog::SendReminder(THataIzlemeSeviyesi seviye, const QString &mesaj)
{
    Yaz(seviye, QStringLiteral("Hatırlatma: ") + mesaj);
}

// Only tests the pointer against null and does not follow it, so one to a destroyed object still
// reads as assigned.
void TLog::SendAssigned(THataIzlemeSeviyesi seviye, const QString &mesaj, const void *isaretci)
{
    Yaz(seviye, mesaj + (isaretci ? QStringLiteral(" atanmış") : QStringLiteral(" atanmamış")));
}

void TLog::SendCurrency(THataIzlemeSeviyesi seviye, const QString &mesaj, Currency deger)
{
    // all four decimals; no format settings involved in a trace
    Yaz(seviye, mesaj + QStringLiteral(" = ") + deger.OndalikMetni(4));
}

// An invalid date-time formats as an empty string, leaving nothing after the equals sign.
void TLog::SendDateTime(THataIzlemeSeviyesi seviye, const QString &mesaj, const QDateTime &deger)
{
    Yaz(seviye, mesaj + QStringLiteral(" = ") + deger.toString(Qt::ISODateWithMs));
}

// what() is read as UTF-8; text in another 8-bit encoding would show replacement characters.
void TLog::SendException(THataIzlemeSeviyesi seviye, const std::exception &hata)
{
    SendError(seviye, QString::fromUtf8(hata.what()));
}

void TLog::SendException(THataIzlemeSeviyesi seviye, const QString &mesaj, const std::exception &hata)
{
    SendError(seviye, mesaj + QStringLiteral(": ") + QString::fromUtf8(hata.what()));
}

// Has no level parameter; a null sender is written as "nil".
void TLog::ExceptionHandler(const QObject *gonderen, const std::exception &hata)
{
    SendError(hisNormal, NesneAdi(gonderen) + QStringLiteral(": ") + QString::fromUtf8(hata.what()));
}

// The object is tested here so that a method without one gets no parentheses, instead of the "nil"
// that NesneAdi would give.
void TLog::EnterMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QObject *nesne)
{
    Yaz(seviye, QStringLiteral("> ") + yontem + (nesne ? QStringLiteral(" (") + NesneAdi(nesne) + u')' : QString()));
}

void TLog::ExitMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QObject *nesne)
{
    Yaz(seviye, QStringLiteral("< ") + yontem + (nesne ? QStringLiteral(" (") + NesneAdi(nesne) + u')' : QString()));
}

// A result whose type QVariant cannot turn into a string is traced as empty text.
void TLog::ExitMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QVariant &sonuc)
{
    Yaz(seviye, QStringLiteral("< ") + yontem + QStringLiteral(" = ") + sonuc.toString());
}

// The condition and the message are both evaluated by the caller before this test, whatever the
// logging rules say.
void TLog::Assert(bool ifade, const QString &mesaj)
{
    if (!ifade)
        qCWarning(lcTrace).noquote() << QStringLiteral("Doğrulama başarısız:") << mesaj;
}

// Writes a fixed line and counts nothing, in keeping with CheckPointCounter(), which returns 0.
void TLog::AddCheckPoint(THataIzlemeSeviyesi seviye)
{
    Yaz(seviye, QStringLiteral("Kontrol noktası"));
}

void TLog::ResetCheckPoint(THataIzlemeSeviyesi seviye)
{
    Yaz(seviye, QStringLiteral("Kontrol noktası sıfırlandı"));
}

void TLog::AddSeperator(THataIzlemeSeviyesi seviye)
{
    Yaz(seviye, QString(40, u'-'));
}

void TLog::AddResetSeperator(THataIzlemeSeviyesi seviye)
{
    Yaz(seviye, QString(40, u'='));
}

void TLog::ConnectUsingCopyData(const QString &)
{
}
void TLog::ConnectUsingTcp(const QString &, int)
{
}
void TLog::UseCodeSiteManagerConnection()
{
}
void TLog::CloseDispatcher()
{
}
void TLog::Clear()
{
}

// Built at the first call, so it can be used while other static objects are still being
// constructed. TLog has no data members, hence no state to guard between threads here.
TLog &HataTespitiLog()
{
    static TLog log;
    return log;
}
