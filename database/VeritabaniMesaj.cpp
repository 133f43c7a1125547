#include "database/VeritabaniMesaj.h"

#include "database/Log.h"

#include <QCoreApplication>
#include <QThread>

namespace {
TVtMesajKancasi &kanca()
{
    static TVtMesajKancasi k;
    return k;
}
} // namespace

void VeritabaniMesajKancasiAta(TVtMesajKancasi k)
{
    kanca() = std::move(k);
}

bool VeritabaniMesajKancasiBagliMi()
{
    return bool(kanca());
}

int VeritabaniMesajiGoster(const QString &metin, const QString &baslik, TVtMesajTuru tur, const QStringList &ayrinti)
{
    if (kanca()) {
        const TVtMesaj mesaj{metin, baslik, tur, ayrinti};
        // A message met on a worker (the schema's creation runs on one) is shown by the user-interface thread,
        // which processes events while it waits for that worker.
        QCoreApplication *uygulama = QCoreApplication::instance();
        if (uygulama && QThread::currentThread() != uygulama->thread()) {
            int cevap = 0;
            QMetaObject::invokeMethod(
                uygulama, [&] { cevap = kanca()(mesaj); }, Qt::BlockingQueuedConnection);
            return cevap;
        }
        return kanca()(mesaj);
    }
    qCWarning(lcDatabase).noquote() << baslik << metin << ayrinti.join(' ');
    return 0;
}
