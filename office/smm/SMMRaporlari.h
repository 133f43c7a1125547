#pragma once

// The accountant's fee reports over the receipts booked as income with withholding in his single-entry book: the
// general report per client with its contract, the list of taxes withheld by the payers, and the repair that copies
// withheld amounts from the 1513 records into book lines that lack them.

#include "database/CalismaBaglami.h"
#include "database/SerbestMeslekListesi.h"

#include <QDate>
#include <QList>
#include <QString>

// "SERBEST MESLEK ÜCRETLERİ GENEL RAPOR": every payer of the range and every contracted client without a receipt.
QList<TSMMKesintisi> SMMGenelRaporu(const TCalismaBaglami &baglam, const QDate &bas, const QDate &son);

struct TKesintiListesi
{
    QString Hata; // not empty: refused, no rows
    QList<TSMMKesintisi> Satirlar;
};
// "KES. YOLUYLA ÖDENEN VER. İLİŞKİN LİSTE": the payers whose fees or withholding of the range are not 0; refused
// for a firm that names no accountant and does not keep the free-lance module.
TKesintiListesi SMMKesintiListesi(const TCalismaBaglami &baglam, const QDate &bas, const QDate &son);

// "Kayıtları Onar": the working firm's income lines of the year with an integration number and no withholding take
// the withholding of the 1513 record of one of its clients whose accountant voucher number is theirs, 0 where none
// matches, through the posting service in one transaction. The lines changed, -1 with hata.
int KesintiKayitlariniOnar(const TCalismaBaglami &baglam, QString *hata = nullptr);

// "Donem" of the reports: "<start> - <end>" in the program's date format.
QString RaporDonemi(const QDate &bas, const QDate &son);
