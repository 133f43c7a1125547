#include "shell/GizliDepo.h"

#include "common/Sifreleme.h"

#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QSettings>
#include <QThread>

#include <exception>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcGizliDepo, "pelorin.shell")

const QString kServis = QStringLiteral("KORDIVAN Pelorin 4");
// The settings group that records which installation secrets the store keeps, so a start with none set never
// asks the store (which may want the user to unlock it).
const QString kDepodakiler = QStringLiteral("GizliDepoda/");

// The job is started by the caller. The insecure fallback would write the secret into a settings file.
template <typename TIs> TIs *yeniIs(const QString &anahtar)
{
    auto *is = new TIs(kServis);
    is->setInsecureFallback(false);
    is->setKey(anahtar);
    return is;
}

// Runs the job to its end in a local loop; true without an error.
bool bekle(QKeychain::Job &is)
{
    if (!QCoreApplication::instance() || QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    is.setAutoDelete(false);
    QEventLoop dongu;
    bool bitti = false;
    QObject::connect(&is, &QKeychain::Job::finished, &dongu, [&] {
        bitti = true;
        dongu.quit();
    });
    is.start();
    if (!bitti)
        dongu.exec(QEventLoop::ExcludeUserInputEvents);
    return is.error() == QKeychain::NoError;
}

QSettings kurulumAyarlari()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("KORDIVAN"), QStringLiteral("Ver.4"));
}

// What the store gave in this process: one round trip per secret and run.
QMutex &onbellekKilidi()
{
    static QMutex kilit;
    return kilit;
}
QHash<QString, QString> &onbellek()
{
    static QHash<QString, QString> degerler;
    return degerler;
}

} // namespace

void GizliDepodanOku(const QString &anahtar, QObject *baglam, std::function<void(const QString &deger)> bulundu)
{
    auto *is = yeniIs<QKeychain::ReadPasswordJob>(anahtar);
    // the context ends the connection when baglam goes first
    QObject::connect(is, &QKeychain::Job::finished, baglam, [bulundu = std::move(bulundu)](QKeychain::Job *j) {
        if (j->error() == QKeychain::NoError && bulundu)
            bulundu(static_cast<QKeychain::ReadPasswordJob *>(j)->textData());
    });
    is->start();
}

void GizliDepoyaYaz(const QString &anahtar, const QString &deger)
{
    auto *is = yeniIs<QKeychain::WritePasswordJob>(anahtar);
    is->setTextData(deger);
    is->start();
}

void GizliDepodanSil(const QString &anahtar)
{
    yeniIs<QKeychain::DeletePasswordJob>(anahtar)->start();
}

bool GizliDepodanOkuBekle(const QString &anahtar, QString &deger)
{
    std::unique_ptr<QKeychain::ReadPasswordJob> is(yeniIs<QKeychain::ReadPasswordJob>(anahtar));
    if (!bekle(*is))
        return false;
    deger = is->textData();
    return true;
}

bool GizliDepoyaYazBekle(const QString &anahtar, const QString &deger)
{
    std::unique_ptr<QKeychain::WritePasswordJob> is(yeniIs<QKeychain::WritePasswordJob>(anahtar));
    is->setTextData(deger);
    return bekle(*is);
}

QString KurulumSirriOku(const QString &anahtar)
{
    QSettings ayarlar = kurulumAyarlari();
    const QString saklanan = ayarlar.value(anahtar).toString();
    if (saklanan.isEmpty()) {
        if (!ayarlar.value(kDepodakiler + anahtar, false).toBool())
            return {};
        {
            QMutexLocker kilit(&onbellekKilidi());
            if (const auto o = onbellek().constFind(anahtar); o != onbellek().cend())
                return *o;
        }
        QString deger;
        if (!GizliDepodanOkuBekle(anahtar, deger)) {
            qCWarning(lcGizliDepo) << "The secret store did not give the installation secret" << anahtar;
            return {};
        }
        QMutexLocker kilit(&onbellekKilidi());
        onbellek().insert(anahtar, deger);
        return deger;
    }
    if (SifreliMetinMi(saklanan)) {
        QString deger;
        if (!GizliMetinCoz(saklanan, deger))
            qCWarning(lcGizliDepo) << "The sealed installation secret" << anahtar << "does not open with this key";
        return deger;
    }
    // A clear value never stays: into the store, or sealed where it stands.
    if (GizliDepoyaYazBekle(anahtar, saklanan)) {
        ayarlar.remove(anahtar);
        ayarlar.setValue(kDepodakiler + anahtar, true);
        QMutexLocker kilit(&onbellekKilidi());
        onbellek().insert(anahtar, saklanan);
    } else {
        try {
            ayarlar.setValue(anahtar, GizliMetinSifrele(saklanan));
            ayarlar.remove(kDepodakiler + anahtar);
        } catch (const std::exception &) {
            // The program still needs the value; it stays until a key can be made.
            qCWarning(lcGizliDepo) << "The installation secret" << anahtar << "could not be sealed: no key file";
            return saklanan;
        }
    }
    ayarlar.sync();
    if (ayarlar.status() != QSettings::NoError)
        qCWarning(lcGizliDepo) << "The settings file could not be written after moving" << anahtar;
    return saklanan;
}

QStringList MuhurluKurulumSirlari()
{
    QStringList degerler;
    const QSettings ayarlar = kurulumAyarlari();
    for (const QString &anahtar : ayarlar.allKeys())
        if (const QString deger = ayarlar.value(anahtar).toString(); SifreliMetinMi(deger))
            degerler << deger;
    return degerler;
}
