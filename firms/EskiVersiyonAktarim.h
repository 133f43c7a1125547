#pragma once

#include "database/EskiFis.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class TVeriTAsarimi;

// The import of the previous version's data: its table files under the working location's previous-version
// folder are read through the reader library (loaded by name, beside the program) and written by field number
// into the tables they resolve to.

struct TEskiAktarimSonucu
{
    bool Basarili = false;
    bool Durduruldu = false;
    int Dosyalar = 0;
    qint64 Kayitlar = 0;
    // Files no table answers to; they are not imported.
    QStringList Bilinmeyenler;
    // Vouchers the books refused, each with its file, record, number, date and why; they are not stored.
    QStringList ReddedilenFisler;
    QString Hata;
};

// The reader library beside the program (or in the installed library folder), or the one given to
// VdbKutuphaneYoluAta (tests run from another folder); empty restores the program's.
QString VdbKutuphaneYolu();
void VdbKutuphaneYoluAta(const QString &yol);

// The previous version's table files (".vvd", ".vdb") of the folder and of its <yıl>/ and <yıl>/<firma>/ folders, in
// that order; of two files with one name the ".vdb" (the reader would read it for the other too).
QStringList EskiVersiyonDosyalari(const QString &klasor3x);

// What must hold before anything is deleted: the folder has table files, the library loads with its exports,
// every file carries the signature of a table file of that version (one without would read as an empty table),
// and every file opens (its first record is read). False with the message naming the file otherwise.
bool EskiAktarimDenetle(const QString &klasor3x, const QString &kutuphane, QString &hata);

// A copy of the database file beside it ("DATA.FDB.<yyyyMMdd-hhmmss>.yedek"); its path, empty (hata says why)
// when it could not be written.
QString VeritabaniniYaninaKopyala(const QString &veritabani, QString &hata);

// Imports every file into the database of the schema (VarsayilanVeriTasarimi when null), refusing before the first
// write a folder with a file that is no table file of that version; each file under one
// savepoint, so that a file either lands whole or leaves nothing; the first failure stops the import with a
// message naming the file and the record. The voucher files of a folder are read after its other files (the
// chart and the firm's settings the books check against) and their vouchers posted through the books' posting
// service in batches; a voucher it refuses is listed in ReddedilenFisler and the import goes on. ilerleme(done, total)
// after each file; durdur() is asked after each.
TEskiAktarimSonucu EskiVersiyonVerileriniAktar(const QString &klasor3x, const QString &kutuphane,
                                               TVeriTAsarimi *tasarim = nullptr,
                                               const std::function<void(int, int)> &ilerleme = {},
                                               const std::function<bool()> &durdur = {});
