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
    const QString yanindaki = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    if (QFileInfo(yanindaki).isDir())
        return yanindaki;
    return QStringLiteral(PELORIN_KAYNAK_VERI_KLASORU);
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
