/*
 * Supplies the operating book's invoices to the shared invoice list screen. The base class asks
 * for rows through satirlariOku, which passes the dates and tax numbers on to the book's reader;
 * each invoice goes back through the callback, and an error through Hata with a false result.
 */
#include "opbook/ekran/IslFaturaListesiEkrani.h"

#include "framework/Velna.h"

TIsletme_FirmaBazindaFaturaListesi::TIsletme_FirmaBazindaFaturaListesi(QWidget *parent)
    : TFaturaListesiEkrani(QStringLiteral("Isletme_FirmaBazindaFaturaListesi"), parent)
{
}

bool TIsletme_FirmaBazindaFaturaListesi::satirlariOku(const QDate &Bas, const QDate &Bit, const QString &VergiNo1,
                                                      const QString &VergiNo2,
                                                      const std::function<void(TFaturaSatiri &&)> &Satir, QString &Hata)
{
    return IsletmeFaturalariniOku(Bas, Bit, VergiNo1, VergiNo2, Satir, &Hata);
}

void IsletmeFaturaListesiEkraniniKaydet()
{
    FormSinifiKaydet(TIsletme_FirmaBazindaFaturaListesi::staticMetaObject,
                     [](QWidget *sahip) { return new TIsletme_FirmaBazindaFaturaListesi(sahip); });
}
