#include "firms/aktarim/TabloOkuyucular.h"

#include <QDate>
#include <QFile>

#include <freexl.h>

bool XlsOku(const QString &yol, const TSatirAlici &al, QString &hata)
{
    const void *xls = nullptr;
    const QByteArray ad = QFile::encodeName(yol);
    const int sonuc = freexl_open(ad.constData(), &xls);
    // The handle is closed however the reading ends.
    struct TKapat
    {
        const void *&h;
        ~TKapat()
        {
            if (h)
                freexl_close(h);
        }
    } kapat{xls};
    if (sonuc != FREEXL_OK) {
        hata = QStringLiteral("\"%1\" dosyası bir Excel 97-2003 çalışma kitabı olarak okunamadı (hata %2).")
                   .arg(yol)
                   .arg(sonuc);
        return false;
    }
    unsigned int satirSayisi = 0;
    unsigned short sutunSayisi = 0;
    if (freexl_select_active_worksheet(xls, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls, &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        hata = QStringLiteral("\"%1\" dosyasında okunacak bir sayfa yok.").arg(yol);
        return false;
    }
    // The bounds of an xlsx hold here too; rows without cells are left out.
    TTabloSiniri sinir(yol);
    QList<QVariant> satir;
    for (unsigned int r = 0; r < satirSayisi; ++r) {
        satir.resize(0);
        for (unsigned short c = 0; c < sutunSayisi; ++c) {
            FreeXL_CellValue hucre;
            if (freexl_get_cell_value(xls, r, c, &hucre) != FREEXL_OK) {
                satir << QVariant();
                continue;
            }
            switch (hucre.type) {
            case FREEXL_CELL_INT:
                satir << QVariant(double(hucre.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                satir << QVariant(hucre.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                satir << QVariant(QString::fromUtf8(hucre.value.text_value));
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
                satir << QVariant(QDate::fromString(QString::fromLatin1(hucre.value.text_value).left(10),
                                                    QStringLiteral("yyyy-MM-dd")));
                break;
            case FREEXL_CELL_TIME:
                satir << QVariant(QString::fromLatin1(hucre.value.text_value));
                break;
            default:
                satir << QVariant();
                break;
            }
            const bool metin = satir.last().typeId() == QMetaType::QString;
            if (!sinir.Hucre(qint64(r) + 1, qint64(c) + 1, metin ? satir.last().toString().size() : 0, hata))
                return false;
            if (metin && satir.last().toString().isEmpty())
                satir.last() = QVariant();
        }
        while (!satir.isEmpty() && !satir.last().isValid())
            satir.removeLast();
        if (satir.isEmpty())
            continue;
        if (!sinir.Satir(qint64(r) + 1, satir.size(), hata))
            return false;
        if (!al(int(r), satir))
            return false;
    }
    return true;
}
