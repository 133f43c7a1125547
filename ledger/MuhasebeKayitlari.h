#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>

#include <vector>

// The ledger's records: every voucher line of the current firm and year over a date range, optionally of one
// account with its sub-accounts, in journal order, with the name of its account; a read-only list from which a
// voucher is opened.

struct TMuhasebeKaydi
{
    qint32 FisID = 0;
    Currency FisNo;
    qint32 YevmiyeNo = 0;
    QDate Tarih;
    QString HesapKodu;
    QString HesapAdi;
    QString Aciklama;
    QString BelgeNo;
    Currency Borc, Alacak;
};

// The lines of the current firm and year; the dates bound when set (DonemSiniriVar), the account code (trimmed)
// takes its sub-accounts, empty: every account. False with the message when the period is refused or the database
// fails.
bool MuhasebeKayitlariniOku(const QDate &Bas, const QDate &Bit, const QString &HesapKodu,
                            std::vector<TMuhasebeKaydi> &Kayitlar, QString *Hata);

class TMuhasebeKayitlariModeli : public TDegerListesiModeli<TMuhasebeKaydi>
{
public:
    enum TSutun { sFisNo, sYevmiyeNo, sTarih, sHesapKodu, sHesapAdi, sAciklama, sBelgeNo, sBorc, sAlacak };

    explicit TMuhasebeKayitlariModeli(QObject *sahip = nullptr);

    Currency BorcToplami() const;
    Currency AlacakToplami() const;
};
