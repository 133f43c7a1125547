#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// A file's bytes; empty when it cannot be read.
inline QByteArray DosyaBaytlari(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the file whole, its folders made first; false when it could not be written.
inline bool DosyaYaz(const QString &yol, const QByteArray &veri)
{
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size();
}

// Every file below the folder with its bytes, and every folder, hidden ones included: two snapshots are equal only
// when nothing in the folder changed.
inline QMap<QString, QByteArray> KlasorDurumu(const QString &kok)
{
    QMap<QString, QByteArray> d;
    QDirIterator it(kok, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString goreli = QDir(kok).relativeFilePath(it.filePath());
        d.insert(goreli, it.fileInfo().isDir() ? QByteArray("<klasör>") : DosyaBaytlari(it.filePath()));
    }
    return d;
}
