// Writes the empty database a first start copies: the program's own schema document at its data version.
#include "database/BosVeritabani.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "kullanım: %s <hedef.FDB>\n", argv[0]);
        return 2;
    }
    QFile f(QStringLiteral(":/veritasarimi/VeriTasarimi.xml"));
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "veri tasarımı okunamadı\n");
        return 1;
    }
    const QStringList tasarim = QString::fromUtf8(f.readAll()).split(u'\n');
    QStringList hatalar;
    if (!BosVeritabaniYaz(tasarim, PELORIN_DATA_VERSION, QString::fromLocal8Bit(argv[1]), &hatalar)) {
        std::fprintf(stderr, "%s\n", qPrintable(hatalar.join(u'\n')));
        return 1;
    }
    return 0;
}
