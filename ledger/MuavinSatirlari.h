#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"

#include <QDate>
#include <QString>
#include <vector>

// The ledger's subsidiary ledger: the postings of an account range over a date range, every account led by its
// balance before the start date, and its list. The range's query parts serve the operating book's ledger too.

class TSorguCalistir;

// The account range of a subsidiary-ledger query over voucher lines aliased F (the end code takes its
// sub-accounts), and its parameters with the current firm and year.
void MuavinHesapAraligiEkle(TSorguCalistir &r, const QString &kod1, const QString &kod2);
void MuavinParametreleriAta(TSorguCalistir &r, const QString &kod1, const QString &kod2);

// The checks of both books' subsidiary ledgers: a firm chosen, the first code not after the last one (unless the
// last one is its parent), the start not after the end. False with the Turkish message in Hata.
bool MuavinAraligiDenetle(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit, QString *Hata);

// The name a subsidiary ledger gives a code its chart lacks.
QString GecersizHesapAdi(const QString &Kod);

// One row of the subsidiary ledger: the carried balance of an account (Devir) or one of its postings, with the
// running balance of that account after it.
struct TMuavinSatiri
{
    bool Devir = false;
    int ID = 0;
    QString HesapKodu;
    QString HesapAdi;
    QDate Tarih;
    Currency FisNo;
    int YevmiyeNo = 0;
    QString Aciklama;
    QString BelgeTuru;
    QString BelgeNo;
    double Miktar = 0;
    Currency Borc;
    Currency Alacak;
    // The signed running balance (debit positive); the list shows its absolute value and the side.
    Currency Bakiye;
    QString BakiyeTipi() const;
};

// The rows of the current firm and year over the codes (both trimmed; empty: no bound) and the dates (invalid or
// the zero date: no bound), in code order and in every account by date, journal and voucher number. The names
// come from the chart as stored now; a code the chart lacks keeps its rows under a name that says so. False with
// a Turkish message on bad filters or a database fault.
bool MuhasebeMuavinSatirlari(const QString &Kod1, const QString &Kod2, const QDate &Bas, const QDate &Bit,
                             std::vector<TMuavinSatiri> &Satirlar, QString *Hata = nullptr);

class TMuavinModeli : public TDegerListesiModeli<TMuavinSatiri>
{
public:
    enum TSutun {
        sHesapKodu,
        sHesapAdi,
        sTarih,
        sFisNo,
        sYevmiyeNo,
        sAciklama,
        sBelgeTuru,
        sBelgeNo,
        sMiktar,
        sBorc,
        sAlacak,
        sBakiye,
        sBakiyeTipi,
        sSutunSayisi
    };

    explicit TMuavinModeli(QObject *sahip = nullptr);
};
