/*
 * Reads a delimited text file into rows of values. The whole file is loaded and decoded, its
 * separator is chosen by counting, and one pass over the characters then splits it while tracking
 * quotes. An empty field becomes a null value and other fields stay text; rows may differ in
 * length, as nothing pads them.
 */
#include "firms/TabloOkuyucular.h"

#include <QFile>
#include <QStringDecoder>

namespace {

// The separator of the file, looked for outside quotes in the whole file: a title line above the table holds none.
QChar ayiraciBul(const QString &metin)
{
    int sekme = 0, noktaliVirgul = 0;
    bool tirnak = false;
    for (const QChar c : metin) {
        if (c == u'"')
            tirnak = !tirnak;
        else if (!tirnak && c == u'\t')
            ++sekme;
        else if (!tirnak && c == u';')
            ++noktaliVirgul;
    }
    // A comma is the decimal mark of Turkish numbers: it separates only when nothing else does.
    if (sekme > 0)
        return u'\t';
    if (noktaliVirgul > 0)
        return u';';
    return u',';
}

QString metneCevir(const QByteArray &ham)
{
    QByteArray govde = ham;
    if (govde.startsWith("\xEF\xBB\xBF"))
        govde.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString metin = utf8.decode(govde);
    if (!utf8.hasError())
        return metin;
    // Not UTF-8: the Turkish Windows code page that older spreadsheet programs save text in.
    QStringDecoder turkce("windows-1254");
    // Latin-1 is the last resort where Qt has no converter for that code page; it decodes any
    // bytes but shows ğ, ş and ı as other letters.
    if (turkce.isValid())
        return turkce.decode(govde);
    return QString::fromLatin1(govde);
}

} // namespace

bool CsvOku(const QString &yol, TTabloVerisi &veri, QString &hata)
{
    veri.clear();
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        hata = QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(yol, dosya.errorString());
        return false;
    }
    const QString metin = metneCevir(dosya.readAll());
    const QChar ayirac = ayiraciBul(metin);
    QList<QVariant> satir;
    QString alan;
    // alanVar records that a field has begun even without text, so a last line holding just ""
    // still gives a row.
    bool tirnak = false, alanVar = false;
    const auto alaniBitir = [&] {
        satir << (alan.isEmpty() ? QVariant() : QVariant(alan));
        alan.clear();
        alanVar = false;
    };
    // The line a;b; gives three fields, the last one null; a blank line is kept as an empty row.
    const auto satiriBitir = [&] {
        if (alanVar || !satir.isEmpty())
            alaniBitir();
        veri << satir;
        satir.clear();
    };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        // Inside quotes separators and line breaks are plain text, and a doubled quote stands for
        // one.
        if (tirnak) {
            if (c == u'"') {
                if (i + 1 < metin.size() && metin.at(i + 1) == u'"') {
                    alan += u'"';
                    ++i;
                } else {
                    tirnak = false;
                }
            } else {
                alan += c;
            }
            continue;
        }
        if (c == u'"') {
            tirnak = true;
            alanVar = true;
        } else if (c == ayirac) {
            alaniBitir();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < metin.size() && metin.at(i + 1) == u'\n')
                ++i;
            satiriBitir();
        } else {
            alan += c;
            alanVar = true;
        }
    }
    // A last line without a line break still counts, while a closing line break adds no extra row.
    if (alanVar || !satir.isEmpty())
        satiriBitir();
    return true;
}
