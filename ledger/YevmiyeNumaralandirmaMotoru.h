#pragma once

// Renumbering the entries of a firm's year: the journal numbers of the ledger and the sequence numbers of each side
// of the operating book are given again by date, then by voucher number, counting from a first number. A copy of
// the firm's year is taken first; the headers and lines change in one transaction through the posting service, and
// a run that would change the number of an entry of the locked period changes nothing.

#include "database/Firma.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

// One numbered series: the book, the operating book's side (0 expense, 1 income) and the number its first entry
// takes. An entry is a voucher's lines of one date and voucher number, as the books print it.
struct TNumaraSerisi
{
    TEntegrasyonDefterTipi Defter = edtMuhasebe;
    int FisTuru = 0;
    qint64 IlkNumara = 1;
};

struct TNumaralandirmaSonucu
{
    bool Tamam = false;
    QString Hata;
    // entries of the series, and those whose number changed
    int MaddeSayisi = 0, Degisen = 0;
    // the copy of the year taken before the change; empty when nothing changed
    QString YedekDosyasi;
    explicit operator bool() const { return Tamam; }
};

// The copy's name offered in the firm backups' folder, made unique by the moment it is taken.
QString NumaralandirmaYedegiAdi(const QString &FirmaKodu, qint32 Yil);

// Renumbers the series of the firm's year; an empty YedekDosyasi takes NumaralandirmaYedegiAdi. IslemTuru names the
// run in the activity log.
TNumaralandirmaSonucu FisSerileriniNumaralandir(const QString &FirmaKodu, qint32 Yil,
                                                const QList<TNumaraSerisi> &Seriler, const QString &IslemTuru,
                                                const QString &YedekDosyasi = {});

// The ledger's journal, from the certified book's first number (1 when none is recorded).
TNumaralandirmaSonucu YevmiyeMaddeleriniNumaralandir(const QString &FirmaKodu, qint32 Yil,
                                                     const QString &YedekDosyasi = {});
