#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

// One record of an older voucher file: its values by our column names, as the import would bind them.
struct TEskiFisKaydi
{
    // the file relative to the previous-version folder, and the record's number in it from 1
    QString Dosya;
    int KayitNo = 0;
    QHash<QString, QVariant> Alanlar;
};

// One voucher of the previous version's books, its header and lines gathered by voucher number (and, in the
// single-entry book, side). The books' posting service stores it (FirmaEkranlariServisleri's
// EskiFisleriKaydetKancasi); the import writes no voucher table itself.
struct TEskiFis
{
    bool Muhasebe = true;
    QString FirmaKodu;
    qint32 Yil = 0;
    // KayitNo 0: the file had no header of the voucher
    TEskiFisKaydi Baslik;
    QList<TEskiFisKaydi> Satirlar;
};
