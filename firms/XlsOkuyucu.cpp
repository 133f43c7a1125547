/*
 * Opens an .xls workbook, selects its first sheet and copies every cell within the sheet's
 * dimensions into typed values, keeping each row under its own index from 0.
 */
#include "firms/TabloOkuyucular.h"

#include <QDate>
#include <QFile>

#include <freexl.h>

bool XlsOku(const QString &yol, TTabloVerisi &veri, QString &hata)
{
    veri.clear();
    const void *xls = nullptr;
    const QByteArray ad = QFile::encodeName(yol);
    // The result is tested only after the closing guard below exists, so the early returns release
    // the handle too; the guard skips a handle that is still null.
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
    // The size and cell calls work on the active sheet, so the selection has to succeed first; ||
    // stops at the first failure.
    if (freexl_select_active_worksheet(xls, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls, &satirSayisi, &sutunSayisi) != FREEXL_OK) {
        hata = QStringLiteral("\"%1\" dosyasında okunacak bir sayfa yok.").arg(yol);
        return false;
    }
    for (unsigned int r = 0; r < satirSayisi; ++r) {
        QList<QVariant> satir;
        for (unsigned short c = 0; c < sutunSayisi; ++c) {
            FreeXL_CellValue hucre;
            if (freexl_get_cell_value(xls, r, c, &hucre) != FREEXL_OK) {
                // An unreadable cell still takes its place, otherwise the later cells of the row
                // would move one column to the left.
                satir << QVariant();
                continue;
            }
            switch (hucre.type) {
            case FREEXL_CELL_INT:
                // Widened to double so that whole and fractional numbers reach the import as one
                // type.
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
                // The library hands dates over as text; the first 10 characters drop the time, so
                // "2024-03-05 14:30:00" becomes 5 March 2024.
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
        }
        // Only the empty cells at the end go: with five columns and the last two empty the list
        // has three entries, while gaps in the middle stay. A blank row becomes an empty list.
        while (!satir.isEmpty() && !satir.last().isValid())
            satir.removeLast();
        veri.insert(int(r), satir);
    }
    return true;
}
