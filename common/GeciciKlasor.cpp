#include "common/GeciciKlasor.h"

#include "common/Log.h"

#include <QDir>
#include <QRegularExpression>

#include <cerrno>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {
const QString kOnek = u"Pelorin-"_s;

bool surecYok(qint64 pid)
{
    // EPERM: it runs under another user.
    return pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}
} // namespace

QString GeciciKlasorSablonu()
{
    return QDir(QDir::tempPath()).filePath(kOnek + QString::number(::getpid()) + u"-XXXXXX"_s);
}

int GeciciArtiklariTemizle(const QString &klasor)
{
    static const QRegularExpression ad(u"^Pelorin-([0-9]{1,10})-[A-Za-z0-9]{6}$"_s);
    const QDir kok(klasor.isEmpty() ? QDir::tempPath() : klasor);
    int silinen = 0;
    for (const QString &isim : kok.entryList({kOnek + u"*"_s}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QRegularExpressionMatch m = ad.match(isim);
        if (!m.hasMatch())
            continue;
        const qint64 pid = m.captured(1).toLongLong();
        const QString yol = kok.filePath(isim);
        // lstat: a link of that name is never followed.
        struct stat durum = {};
        if (pid == ::getpid() || ::lstat(QFile::encodeName(yol).constData(), &durum) != 0 || !S_ISDIR(durum.st_mode) ||
            durum.st_uid != ::geteuid() || !surecYok(pid))
            continue;
        if (QDir(yol).removeRecursively())
            ++silinen;
        else
            qCWarning(lcCommon) << "leftover temporary folder not removed:" << yol;
    }
    return silinen;
}
