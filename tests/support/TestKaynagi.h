#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The folder of a test's source file, for the data files kept beside it. A compiler cache with a base folder hands
// __FILE__ over relative to the folder the compiler ran in, the build folder: that one is found above the running
// test program (the folder holding CMakeCache.txt). Usable before a QCoreApplication exists.
inline QString TestKaynakKlasoru(const char *dosya)
{
    const QString yol = QString::fromUtf8(dosya);
    if (QDir::isAbsolutePath(yol))
        return QFileInfo(yol).absolutePath();
    QDir klasor = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absoluteDir();
    do {
        if (klasor.exists(QStringLiteral("CMakeCache.txt")))
            return QFileInfo(klasor.filePath(yol)).absolutePath();
    } while (klasor.cdUp());
    return QFileInfo(yol).absolutePath();
}
