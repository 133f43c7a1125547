#include "common/ProgramKlasorleri.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
QString &ayarlanan()
{
    static QString k;
    return k;
}

QString &beyanCalismaKlasoru()
{
    static QString k;
    return k;
}
} // namespace

QString ProgramVeriKlasoru()
{
    if (!ayarlanan().isEmpty())
        return ayarlanan();
    const QDir program(QCoreApplication::applicationDirPath());
    const QString yanindaki = program.filePath(QStringLiteral("data"));
    if (QFileInfo(yanindaki).isDir())
        return yanindaki;
    // installed: bin/ and share/ under one prefix, wherever the prefix lies
    const QString kurulu = QDir::cleanPath(program.filePath(QStringLiteral(PELORIN_KURULU_VERI_KLASORU)));
    if (QFileInfo(QDir(kurulu).filePath(QStringLiteral("VeriTasarimi.xml"))).isFile())
        return kurulu;
    return QStringLiteral(PELORIN_KAYNAK_VERI_KLASORU);
}

QString ProgramKutuphanesi(const QString &dosyaAdi)
{
    const QDir program(QCoreApplication::applicationDirPath());
    if (QFileInfo::exists(program.filePath(dosyaAdi)))
        return program.filePath(dosyaAdi);
    const QString kurulu =
        QDir::cleanPath(program.filePath(QStringLiteral(PELORIN_KURULU_KUTUPHANE_KLASORU "/") + dosyaAdi));
    return QFileInfo::exists(kurulu) ? kurulu : program.filePath(dosyaAdi);
}

void ProgramVeriKlasoruAta(const QString &klasor)
{
    ayarlanan() = klasor;
}

QString XsdKlasoru()
{
    return QDir(ProgramVeriKlasoru()).filePath(QStringLiteral("XSD"));
}

QString BelgelerKlasoru()
{
    QString klasor = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (klasor.isEmpty())
        klasor = QDir::homePath();
    QDir().mkpath(klasor);
    return klasor;
}

QString BeyanCalismaKlasoru()
{
    if (!beyanCalismaKlasoru().isEmpty())
        return beyanCalismaKlasoru();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void BeyanCalismaKlasoruAta(const QString &Klasor)
{
    beyanCalismaKlasoru() = Klasor;
}
