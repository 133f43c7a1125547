#include "database/VeritabaniMesaj.h"

#include "database/Log.h"
#include "database/Servisler.h"

#include <QCoreApplication>
#include <QThread>

int VeritabaniMesajiGoster(const QString &metin, const QString &baslik, TVtMesajTuru tur, const QStringList &ayrinti)
{
    const auto &kanca = VeritabaniServisleri().VeritabaniMesajKancasi;
    if (kanca) {
        const TVtMesaj mesaj{metin, baslik, tur, ayrinti};
        // A message met on a worker (the schema's creation runs on one) is shown by the user-interface thread,
        // which processes events while it waits for that worker.
        QCoreApplication *uygulama = QCoreApplication::instance();
        if (uygulama && QThread::currentThread() != uygulama->thread()) {
            int cevap = 0;
            QMetaObject::invokeMethod(
                uygulama, [&] { cevap = kanca(mesaj); }, Qt::BlockingQueuedConnection);
            return cevap;
        }
        return kanca(mesaj);
    }
    qCWarning(lcDatabase).noquote() << baslik << metin << ayrinti.join(' ');
    return 0;
}
