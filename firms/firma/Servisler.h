#pragma once

#include "common/Currency.h"

#include <QList>
#include <QtGlobal>

#include <functional>

class QDate;
class QIcon;
class QString;
struct TBeyanTahakkukTutarlari;
struct TBordroPrimToplamlari;
struct TTCKimlikBilgisi;

// What the firm library needs of the modules above it: the tools facade's entries whose work lives there
// (Araclar.h), the currency pictures and the warnings of the record-file copy (BilgilerDosya.h); the shell fills
// it once at start-up (shell/Kancalar.cpp). An unbound calculation raises std::logic_error: a missing calculation
// must not pass for a result of zero.
struct TFirmaServisleri
{
    // The identity or tax-number query through the notaries' union services.
    std::function<void(const QString &kimlikNo, bool mesajGoster, TTCKimlikBilgisi &bilgi)> ENoterKimlikSorgusu;
    // The declarations a client firm owes in an accrual month, with their payable amounts.
    std::function<TBeyanTahakkukTutarlari(const QString &firmaKodu, qint32 yil, qint32 ay)> BeyanTahakkuklariniHesapla;
    // The social-security premium totals of the payroll month before an accrual month.
    std::function<TBordroPrimToplamlari(const QString &firmaKodu, qint32 yil, qint32 ay)> BordroToplamlariniHesapla;
    // One monthly rent row posted into the book the firm keeps, under the row's integration number (the ledger's
    // rent posting); hata receives the error report.
    std::function<bool(const QString &firmaKodu, const QString &subeKodu, const QString &subeAdi, QString &hata,
                       bool hataGoster, bool muhasebeDefteri, const QString &vergiDairesi, const QString &adiSoyadi,
                       const QString &vergiNo, Currency stopaj, Currency net, Currency brut, Currency entegreNo,
                       const QDate &tarih)>
        KiraFisiniKaydetKancasi;
    // The pictures of the shared currency image list, by currency number; empty, or short of a number: the items
    // carry their image index and draw no picture.
    std::function<QList<QIcon>()> DovizResimleri;
    // A warning the user acknowledges (the message box's "DİKKAT !" kind); empty: the text is only logged.
    std::function<void(const QString &metin, const QString &baslik)> UyariKancasi;
};

inline TFirmaServisleri &FirmaServisleri()
{
    static TFirmaServisleri servisler;
    return servisler;
}
