#pragma once
// The shipped data seen through links in a folder of the test's own, its declarations folder ("ebyn") holding a
// valid-declarations list of the rows given (code, version, publication date "dd.mm.yyyy"); without rows the list
// names no declaration and the writers take the newest version of the binding data. The program's data folder
// while the object lives: without any list a declaration is not written.

#include "common/ProgramKlasorleri.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <tuple>

class TListeliVeriKlasoru
{
public:
    explicit TListeliVeriKlasoru(const QList<std::tuple<const char *, int, const char *>> &satirlar = {})
    {
        fEski = ProgramVeriKlasoru();
        const QDir gercek(fEski);
        const QDir yeni(fKlasor.path());
        for (const QString &ad : gercek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (ad != QStringLiteral("ebyn"))
                QFile::link(gercek.filePath(ad), yeni.filePath(ad));
        yeni.mkpath(QStringLiteral("ebyn"));
        const QDir ebyn(gercek.filePath(QStringLiteral("ebyn")));
        for (const QString &ad : ebyn.entryList(QDir::Files))
            if (!ad.startsWith(QStringLiteral("gecerliBeyannameler")))
                QFile::link(ebyn.filePath(ad), yeni.filePath(QStringLiteral("ebyn/") + ad));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n";
        for (const auto &[kod, surum, tarih] : satirlar)
            xml += "  <beyanname><kod>" + QByteArray(kod) + "</kod><versiyon>" + QByteArray::number(surum) +
                   "</versiyon><yayimTarihi>" + QByteArray(tarih) + "</yayimTarihi></beyanname>\n";
        xml += "</beyannameler>\n";
        QFile f(ListeYolu());
        if (f.open(QIODevice::WriteOnly))
            f.write(xml);
        f.close();
        ProgramVeriKlasoruAta(fKlasor.path());
    }
    ~TListeliVeriKlasoru() { ProgramVeriKlasoruAta(fEski); }
    TListeliVeriKlasoru(const TListeliVeriKlasoru &) = delete;
    TListeliVeriKlasoru &operator=(const TListeliVeriKlasoru &) = delete;

    QString Yol() const { return fKlasor.path(); }
    QString ListeYolu() const { return QDir(fKlasor.path()).filePath(QStringLiteral("ebyn/gecerliBeyannameler.xml")); }

private:
    QTemporaryDir fKlasor;
    QString fEski;
};
