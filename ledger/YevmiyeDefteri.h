#pragma once

// The statutory books printed from the voucher lines: the journal book (one entry per voucher, in date and
// voucher order) and the general-ledger book (the postings of each main account). Both are laid out as prepared
// report pages; every page after the first opens with the totals carried from the pages before it, and every page
// but the last closes with them.

#include "common/Currency.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaHedefi.h"

#include <QDate>
#include <QString>

// What a printed book of a firm's year is asked for; the operating book's print takes it too.
struct TDefterSecenekleri
{
    QString FirmaKodu;
    qint32 Yil = 0;
    // invalid or the zero date (an emptied field): the year's first or last day
    QDate BaslangicTarihi, BitisTarihi;
    QString FirmaUnvani;
    // Lines of the body per page; 0: as many as the paper takes.
    int SayfaSatirSayisi = 0;
};

// Gives a missing or zero bound of the range the year's first or last day; false with the Turkish message for no
// firm or year and for a reversed range.
bool DefterAraligiHazirla(TDefterSecenekleri &Secenekler, QString *Hata);

// The first journal number the notary certified for the firm's book of the year; 0 when none is recorded.
qint32 TasdikliYevmiyeBaslangici(const QString &FirmaKodu, qint32 Yil);

// The journal book of the range. An entry shows, for each main account it touches on a side, the main account's
// line with its total in the debit or credit column and the sub-accounts' lines under it with their amounts in the
// detail column; the debit side first. Entries keep the journal number the numbering gave their lines; entries not yet
// numbered count on from the certified first number (or 1) plus the vouchers of the year before the range. Stored
// numbers that would not rise in date order, or that start below the certified first number, are set aside: every
// entry then counts from the first number, and a book whose stored numbers are out of order says so at its top.
// False with a Turkish message for a bad range; a range without postings gives a book with the message line.
bool YevmiyeDefteriHazirla(const TDefterSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata = nullptr);

// The general-ledger book, account after account on its pages: per main account the balance carried from before
// the range, then its postings with their journal numbers (an entry's lines of the account on one side make one
// posting, the journal's main-account line), and the account's totals.
bool KebirDefteriHazirla(const TDefterSecenekleri &Secenekler, Rapor::THazirRapor &Hedef, QString *Hata = nullptr);
// The general ledger's postings wait in memory up to this many bytes (4 MB), beyond it in a scratch file of the
// private temporary folder; a test makes it small so that a short book goes through the file.
void KebirBellekSiniriAta(qsizetype bayt);

// The same books handed to the target page by page as each is finished: a book of any length holds one page (the
// columns' widths come from grouped readings of the range, its lines are read once). A target that refuses a page
// ends the book there.
bool YevmiyeDefteriYaz(const TDefterSecenekleri &Secenekler, Rapor::TSayfaHedefi &Hedef, QString *Hata = nullptr);
bool KebirDefteriYaz(const TDefterSecenekleri &Secenekler, Rapor::TSayfaHedefi &Hedef, QString *Hata = nullptr);

// The subsidiary-ledger book of the options' firm and year over the accounts Kod1-Kod2 (as the subsidiary ledger
// takes them): per account what it carries from before the range, its postings with their journal numbers and the
// running balance, and the account's totals. Only the asked accounts are read: their carried sums and the columns'
// widths from grouped readings, then their lines once, in code order, laid on pages as they come.
bool MuavinDefteriHazirla(const TDefterSecenekleri &Secenekler, const QString &Kod1, const QString &Kod2,
                          Rapor::THazirRapor &Hedef, QString *Hata = nullptr);
bool MuavinDefteriYaz(const TDefterSecenekleri &Secenekler, const QString &Kod1, const QString &Kod2,
                      Rapor::TSayfaHedefi &Hedef, QString *Hata = nullptr);
