#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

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

// The program's own sources under the source tree kok, by their paths relative to it: every .cpp and .h but the
// tests', the build folders' and the hidden folders'. For the tests that read the code itself.
inline QStringList ProgramKaynaklari(const QDir &kok)
{
    QStringList yollar;
    QDirIterator it(kok.path(), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString yol = kok.relativeFilePath(it.next());
        if (!yol.startsWith(u"build") && !yol.startsWith(u"tests/") && !yol.startsWith(u'.'))
            yollar << yol;
    }
    return yollar;
}

// One source file's text by its path under kok; empty when it cannot be read.
inline QString KaynakMetni(const QDir &kok, const QString &yol)
{
    QFile f(kok.filePath(yol));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
