#pragma once

#include "database/Kriterler.h"

#include <QDate>
#include <QString>
#include <QStringList>

// Options of a row copy (bits, combined with |).
enum TKayitAktarimSecenegi : int {
    kasHedefBossa = 1 << 0,       // copy only when the target selection is empty
    kasVarolaniAtla = 1 << 1,     // skip a source row whose key value the target already holds
    kasVarolaniGuncelle = 1 << 2, // overwrite the target row with the same key value instead of appending
};
using TKayitAktarimSecenekleri = int;

struct TKayitAktarimSonucu
{
    bool Tamamlandi = false;   // the copy ran and was committed (also when it copied nothing)
    bool KayitYazildi = false; // at least one row was written
};

// Copies the rows matching the criteria from one firm, year or period of a table to another (an empty table name
// is the other one). ID, YIL, FIRMA_KODU and haricAlanlar are never copied; the target's year, firm code and
// period (when given) are written instead. anahtarAlan names the field the skip and overwrite options match on
// (exact comparison). kaynakSQL, when not empty, is the whole source statement. The copy runs on a transaction of
// its own and is committed whole: when a row cannot be written, nothing of it stays and the error reaches the
// caller.
TKayitAktarimSonucu TabloKayitlariniAktar(const QString &kaynakTablo, const QString &hedefTablo,
                                          const QString &kaynakFirmaKodu, const QString &hedefFirmaKodu,
                                          qint32 kaynakYil, qint32 hedefYil, const TKriterArray &kriterler,
                                          const QStringList &haricAlanlar, TKayitAktarimSecenekleri secenekler,
                                          const QString &anahtarAlan = QString(), QDate kaynakDonem = QDate(),
                                          QDate hedefDonem = QDate(), const QStringList &kaynakSQL = {});

// The personnel tables keyed by a period date rather than by the year.
extern const QStringList DonemliPersonelTablolari;

// Deletes one working year: the rows of that year of every table of the default schema with a YIL column, for
// all firms, and the period-dated personnel rows of the year. Everything goes in one transaction: when a table's
// deletion fails, nothing is deleted, the answer is false and basarisizTablolar lists the tables that failed.
// A year of 1899 or less deletes nothing and answers true.
bool PersonelDonemVerileriniSil(qint32 yil, QStringList *basarisizTablolar = nullptr);
