#pragma once

// A data folder whose valid-declarations list holds the rows given (code, version, publication date as
// "dd.mm.yyyy"), with the reference module over it for as long as the object lives; the text-path writers choose
// their version from it.
#include "common/ProgramKlasorleri.h"
#include "records/referans/memData.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

#include <memory>
#include <tuple>

class TGecerliSurumler
{
public:
    explicit TGecerliSurumler(const QList<std::tuple<const char *, int, const char *>> &satirlar)
    {
        fEski = ProgramVeriKlasoru();
        QDir().mkpath(fKlasor.filePath(QStringLiteral("ebyn")));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n";
        for (const auto &[kod, surum, tarih] : satirlar)
            xml += "  <beyanname><kod>" + QByteArray(kod) + "</kod><versiyon>" + QByteArray::number(surum) +
                   "</versiyon><yayimTarihi>" + QByteArray(tarih) + "</yayimTarihi></beyanname>\n";
        xml += "</beyannameler>\n";
        QFile f(fKlasor.filePath(QStringLiteral("ebyn/gecerliBeyannameler.xml")));
        if (f.open(QIODevice::WriteOnly))
            f.write(xml);
        f.close();
        ProgramVeriKlasoruAta(fKlasor.path());
        fModul = std::make_unique<TmemData>();
    }
    ~TGecerliSurumler()
    {
        fModul.reset();
        ProgramVeriKlasoruAta(fEski);
    }
    TGecerliSurumler(const TGecerliSurumler &) = delete;
    TGecerliSurumler &operator=(const TGecerliSurumler &) = delete;

private:
    QTemporaryDir fKlasor;
    QString fEski;
    std::unique_ptr<TmemData> fModul;
};
