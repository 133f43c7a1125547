#pragma once

#include "database/Firma.h" // TFBModuller, Firma

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TSorguCalistir;

// The module code a firm-list selector binds (27 ISL, 43 MUH, 48 YAZ, 49 PER, 50 SAB, 51 OFS, 52 BEY); empty for
// any other selector, which lists every firm.
QString FirmaListesiModulKodu(quint8 modul);

// The firms of a year the user may see (user group empty or equal to the user's group; hidden and closed firms for
// the administrator only), filtered by module; with
// the payroll module (49) each firm is followed by its branches that were registered by the period's last day and
// had not left before its first day. yil -1: the current year; an empty user: the logged-in one; empty dates: the
// working month. The caller owns the runner; its data set is open on the list.
std::unique_ptr<TSorguCalistir> FirmaListesiSorgusu(qint32 yil, quint8 modul, const QString &kullaniciKodu = QString(),
                                                    QDate donemBaslangic = QDate(), QDate donemBitis = QDate());

// The condition that the GNL_FIRMA_LISTESI row under the alias is a firm the user sees, as FirmaListesiSorgusu
// applies it, for a statement of the caller's own over the head firms: the user is bound as :KULKODU.
QString FirmaGorunurKosulu(const QString &alias, const QString &kullaniciKodu);

// Single facts of a firm's record; false when the record is missing. Empty firm: the current one; -1: current year.
bool FirmaMiktarliMi(const QString &firmaKodu = QString(), qint32 yil = -1);
// Whether the firm's list row of the year is marked closed: nobody works in it.
bool FirmaKapandiMi(const QString &firmaKodu = QString(), qint32 yil = -1);
bool FirmaEDefterTabiMi(const QString &firmaKodu = QString(), qint32 yil = -1);
// 2 operating-account book, else 1 general ledger, else 0 (also without a row). A year below 1: the current one.
quint8 FirmaDefterTuru(qint32 yil, const QString &firmaKodu);
// Firma and RaporMerkezi always; the rest from the firm-list row of the firm and year.
void FirmaModulleriniOku(const QString &firmaKodu, qint32 yil, TFBModuller &moduller);
// The distinct non-empty accountant firm codes named in the firm records of the year.
void MuhasebeciFirmaKodlari(qint32 yil, QStringList &liste);

class VOZTablo;
struct TTabloKriteri;
// Opens a table data set of the shared queries quietly and raises the database error, so that a failed open is
// never read as "no row".
void SorguTablosuAc(VOZTablo &tablo, const QString &tabloAdi, const QStringList &alanlar,
                    const QList<TTabloKriteri> &kriterler, const QString &firmaKodu, qint32 yil);
