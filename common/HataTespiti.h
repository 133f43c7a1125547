#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>

class QObject;
class Currency;
class QDateTime;

// Developer traces. Every call goes to the logging category "pelorin.trace", which is off by default, so code
// written against TLog runs without any sink; turn it on with QT_LOGGING_RULES="pelorin.trace.debug=true"
// (hisNormal writes at info level, the two detailed levels at debug level, errors and warnings at warning level).
Q_DECLARE_LOGGING_CATEGORY(lcTrace)

enum THataIzlemeSeviyesi { hisNormal, hisDetayli, hisCokDetayli };

// Kind of a plain message.
enum class TLogMesajTipi { Bilgi, Not, Uyari, Hata, Hatirlatma };

class TLog
{
public:
    // A message alone, with a kind, or with a value of one of the kinds below.
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void Send(THataIzlemeSeviyesi seviye, TLogMesajTipi tip, const QString &mesaj);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QObject *nesne);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QStringList &liste);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, bool deger);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, double deger, int hassasiyet);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, qint64 deger);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, int deger, bool onaltilik = false);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const void *isaretci);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, QChar karakter);
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const QString &metin);
    // A literal is a text, not a pointer.
    void Send(THataIzlemeSeviyesi seviye, const QString &mesaj, const char *metin)
    {
        Send(seviye, mesaj, QString::fromUtf8(metin));
    }
    // The message with %1, %2 ... filled from the arguments.
    void Send(THataIzlemeSeviyesi seviye, const QString &bicim, const QVariantList &argumanlar);

    void SendMsg(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void SendFmtMsg(THataIzlemeSeviyesi seviye, const QString &bicim, const QVariantList &argumanlar);
    void SendNote(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void SendError(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void SendWarning(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void SendReminder(THataIzlemeSeviyesi seviye, const QString &mesaj);
    void SendAssigned(THataIzlemeSeviyesi seviye, const QString &mesaj, const void *isaretci);
    void SendCurrency(THataIzlemeSeviyesi seviye, const QString &mesaj, Currency deger);
    void SendDateTime(THataIzlemeSeviyesi seviye, const QString &mesaj, const QDateTime &deger);
    void SendException(THataIzlemeSeviyesi seviye, const std::exception &hata);
    void SendException(THataIzlemeSeviyesi seviye, const QString &mesaj, const std::exception &hata);
    void ExceptionHandler(const QObject *gonderen, const std::exception &hata);

    void EnterMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QObject *nesne = nullptr);
    void ExitMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QObject *nesne = nullptr);
    void ExitMethod(THataIzlemeSeviyesi seviye, const QString &yontem, const QVariant &sonuc);
    // Traces the message only when the expression is false; never aborts.
    void Assert(bool ifade, const QString &mesaj);

    void AddCheckPoint(THataIzlemeSeviyesi seviye);
    void ResetCheckPoint(THataIzlemeSeviyesi seviye);
    void AddSeperator(THataIzlemeSeviyesi seviye);
    void AddResetSeperator(THataIzlemeSeviyesi seviye);

    // Remote viewers are not supported; these accept their arguments and do nothing.
    void ConnectUsingCopyData(const QString &hedef = {});
    void ConnectUsingTcp(const QString &sunucu = {}, int port = 0);
    void UseCodeSiteManagerConnection();
    void CloseDispatcher();
    void Clear();

    // No dedicated trace viewer is ever installed.
    bool Installed() const { return false; }
    int CheckPointCounter() const { return 0; }
    // Whether the trace category writes anything; the logging rules decide, so setting it changes nothing.
    bool Enabled() const;
    void SetEnabled(bool) {}
};

// The one instance of the program.
TLog &HataTespitiLog();
