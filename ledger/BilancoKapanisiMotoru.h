#pragma once

// The year-end closing of a ledger firm and the opening of its next year.

#include "common/Currency.h"
#include "ledger/MuhasebeHesapPlani.h"

#include <QDate>
#include <QList>
#include <QString>

// The voucher numbers of the year whose debit and credit totals differ.
QList<qint64> DengesizFisNumaralari(const QString &FirmaKodu, qint32 Yil);

// The closing of the year on Tarih (31 December when null), after a copy of the firm's year into the backup
// folder (its path in YedekDosyasi when given): the income accounts closed into 690 as their closing does it, then
// the period result voucher (the tax typed in Vergi: 691 against 370; 690 and 691, with a tax accrued on it
// during the year, into 692; 692 into 590 for a profit or 591 for a loss), then the closing voucher of every
// balance-sheet account (classes 1 to 5) left with a balance. The three are written in one transaction; vouchers
// made by an earlier run are replaced. A year with unbalanced vouchers is refused, and so is an operating-book
// firm's year. False with the reason in Hata when nothing was written.
bool BilancoKapanisiYap(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, const Currency &Vergi, QString &Hata,
                        QString *YedekDosyasi = nullptr);

// Whether the firm has the year in its list.
bool FirmaYiliVar(const QString &FirmaKodu, qint32 Yil);

// Whether the year has an end the next year can open from: a ledger firm's balance-sheet closing voucher, an
// operating-book firm's stock counted at the year end.
bool YeniYilAcilisiYapilabilir(const QString &FirmaKodu, qint32 KapanisYili);

// The next year's opening on its 1 January, made from the closing of KapanisYili: a ledger firm's opening voucher
// is the balance-sheet closing voucher reversed, 590 carried into 570 and 591 into 580 (the first accounts
// under them that take postings in the new chart); an opening made earlier is replaced, after a copy of the new year.
// An operating-book firm's accounts take the stock counted at the year end as their opening stock. False with the
// reason in Hata.
bool YeniYilAcilisiniYap(const QString &FirmaKodu, qint32 KapanisYili, QString &Hata);

// The main accounts the closing (its period result voucher, for the tax typed) and the next year's opening (in that
// year's chart) post to and the chart lacks, all at once, so that a screen names them and offers to open them
// (AnaHesaplariAc) before it asks to go on. Each posts to the first account under the main account that takes
// postings: its first sub-account, or the main account itself when it has none.
QStringList BilancoKapanisiEksikHesaplari(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih,
                                          const Currency &Vergi);
QStringList YeniYilAcilisiEksikHesaplari(const QString &FirmaKodu, qint32 KapanisYili);
