#include "office/belge/BelgeArama.h"

using namespace Qt::StringLiterals;

QStringList AramaMaskeleri(const QString &Metin)
{
    const QString metin = Metin.trimmed();
    if (metin.isEmpty())
        return {};
    const QString tum = u"*"_s + metin + u"*"_s;
    QStringList sonuc;
    QString parca;
    bool tirnak = false, dolu = false;
    const auto bitir = [&] {
        if (dolu && !parca.isEmpty())
            sonuc << parca;
        parca.clear();
        dolu = false;
    };
    for (const QChar c : tum) {
        if (c == u'"') {
            tirnak = !tirnak;
            dolu = true;
        } else if (!tirnak && (c == u',' || c.isSpace())) {
            bitir();
        } else {
            parca += c;
            dolu = true;
        }
    }
    bitir();
    return sonuc;
}

QString AramaBoyutuMetni(qint64 Bayt)
{
    const qint64 kb = Bayt > 0 ? Bayt / 1024 : 0;
    return (kb > 0 ? QString::number(kb) : QString()) + u" KB"_s;
}
