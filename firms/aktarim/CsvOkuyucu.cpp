#include "common/Cevirmeler_Dosya.h"
#include "firms/aktarim/TabloOkuyucular.h"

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
    if (turkce.isValid())
        return turkce.decode(govde);
    return QString::fromLatin1(govde);
}

} // namespace

bool CsvOku(const QString &yol, const TSatirAlici &al, QString &hata)
{
    QFile dosya(yol);
    if (!dosya.open(QIODevice::ReadOnly)) {
        hata = QStringLiteral("\"%1\" dosyası açılamadı: %2").arg(yol, dosya.errorString());
        return false;
    }
    QByteArray ham;
    if (!SinirliOku(dosya, yol, ham, hata))
        return false;
    const QString metin = metneCevir(ham);
    ham.clear();
    const QChar ayirac = ayiraciBul(metin);
    TTabloSiniri sinir(yol);
    QList<QVariant> satir;
    QString alan;
    bool tirnak = false, alanVar = false;
    // the row being read and the line of the file, both from 1, and the line an open quote began on
    qint64 satirNo = 1, dosyaSatiri = 1, tirnakSatiri = 0;
    const auto alaniBitir = [&] {
        if (!sinir.Hucre(satirNo, satir.size() + 1, alan.size(), hata))
            return false;
        satir << (alan.isEmpty() ? QVariant() : QVariant(alan));
        alan.clear();
        alanVar = false;
        return true;
    };
    const auto satiriBitir = [&] {
        if ((alanVar || !satir.isEmpty()) && !alaniBitir())
            return false;
        if (!sinir.Satir(satirNo, satir.size(), hata))
            return false;
        if (!al(int(satirNo - 1), satir))
            return false;
        satir.resize(0);
        ++satirNo;
        return true;
    };
    // a field is refused as soon as it is too long, not once the rest of the file is in it
    const auto uzun = [&] {
        return alan.size() > TTabloSiniri::EnCokMetin && !sinir.Hucre(satirNo, satir.size() + 1, alan.size(), hata);
    };
    const auto reddet = [] { return false; };
    for (qsizetype i = 0; i < metin.size(); ++i) {
        const QChar c = metin.at(i);
        if (c == u'\r' || (c == u'\n' && (i == 0 || metin.at(i - 1) != u'\r')))
            ++dosyaSatiri;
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
            if (uzun())
                return reddet();
            continue;
        }
        if (c == u'"') {
            tirnak = true;
            alanVar = true;
            tirnakSatiri = dosyaSatiri;
        } else if (c == ayirac) {
            if (!alaniBitir())
                return reddet();
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < metin.size() && metin.at(i + 1) == u'\n')
                ++i;
            if (!satiriBitir())
                return reddet();
        } else {
            alan += c;
            alanVar = true;
            if (uzun())
                return reddet();
        }
    }
    if (tirnak) {
        hata = sinir.Hata(QStringLiteral("%1. satırda açılan tırnak kapanmıyor.").arg(tirnakSatiri));
        return reddet();
    }
    if ((alanVar || !satir.isEmpty()) && !satiriBitir())
        return reddet();
    return true;
}
