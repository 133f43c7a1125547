#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

class TVeritabani;

// The general-ledger voucher as the voucher screen edits it: the header row of PEL_MUH_FIS_LISTESI and its lines
// in PEL_MUH_FIS (joined by year, firm and voucher number), read, checked, split by the firm's split mode and
// written in one transaction.

struct TMuhFisSatiri
{
    QString HesapKodu;
    QString Aciklama;
    QString BelgeNo;
    QDate BelgeTarihi;
    QString VergiNo;
    Currency Borc, Alacak;
    double Miktar = 0;
    double DovizMiktar = 0;
    QString DovizKodu;
    QString UrunKodu;
    QString GcbTescilNo;
    QString GgbTescilNo;

    // A grid row the user left empty: no account and no amount.
    bool Bos() const;
};

struct TMuhFis
{
    // 0 and 0 for a voucher not stored yet.
    qint32 ID = 0;
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    // 0 Mahsup, 1 Tahsil, 2 Tediye, 3 Açılış, 4 Kapanış.
    int FisTuru = 0;
    QString Aciklama;
    // The document kind code of PEL_MUH_BELGE_TURLERI and its name; 0 for none.
    int BelgeTipi = 0;
    QString BelgeTipiAciklama;
    QList<TMuhFisSatiri> Satirlar;

    Currency BorcToplami() const;
    Currency AlacakToplami() const;
};

// The voucher of that record id (or, for an id of 0, of that number) of the firm and year with its lines in
// their entry order; false when there is none. Database errors reach the caller.
bool MuhasebeFisiniOku(TMuhFis &fis, qint32 id, Currency fisNo, const QString &firmaKodu, qint32 yil);

// The highest voucher total the logged-in user may post; empty for no limit. The program binds it to the
// user's rights; unbound, there is no limit.
extern std::function<std::optional<double>()> MuhasebeFisTutarYetkisi;

// The periods of the split modes (0 off, 1 ten-day, 2 weekly, 3 daily, 4 per document): the key of the period a
// line belongs to. A line without a document date belongs to the voucher's date; no period crosses a month.
QString FisBolmeDonemi(const TMuhFis &fis, const TMuhFisSatiri &satir, int bolmeAyari);
// The voucher cut into one voucher per period, in date order, empty rows left out. The first part keeps the
// voucher's record id and numbers; every part is dated by its earliest line (the voucher's own date when that
// falls into it). Mode 0 gives the voucher itself.
QList<TMuhFis> MuhasebeFisiniBol(const TMuhFis &fis, int bolmeAyari);

// What refuses the parts before anything is written, one error list as the posting service writes it ("-> Fiş
// Toplamı Hatalı" ...): dates, lines, accounts (known, detail), negative amounts, the balance of every part and
// the user's highest voucher amount. The period lock is asked separately (it tells the user itself).
QStringList MuhasebeFisiHatalari(const QList<TMuhFis> &parcalar, const QString &firmaKodu, qint32 yil);

// Writes the parts in one transaction: a part with a record id keeps its numbers and loses its old lines, a new
// part takes the next voucher and journal numbers inside the same transaction (tried again while another
// workstation holds the counter). The parts carry their ids and numbers afterwards. On any fault nothing is
// written, the parts keep what they had and the fault is raised. ilerleme gets the lines written so far.
void MuhasebeFisleriniYaz(QList<TMuhFis> &parcalar, const QString &firmaKodu, qint32 yil,
                          const std::function<void(int yazilan, int toplam)> &ilerleme = {});

// Removes the voucher of that record id with its lines in one transaction; false when there was none.
bool MuhasebeFisiniSil(qint32 id, const QString &firmaKodu, qint32 yil);
