#pragma once

#include "common/Currency.h"
#include "ledger/ListeModeli.h"
#include "ledger/MuavinSatirlari.h"

#include <QDate>
#include <QString>
#include <vector>

// The operating book's subsidiary ledger: the lines of an account range over a date range, every account led by
// what it carried from before the start, and its list.

// One row: the account's amount carried from before the start date (Devir) or one of its lines, with the running
// total of the account's net amounts after it.
struct TIslMuavinSatiri : TMuavinSatiriTemeli
{
    int FisTuru = 0;
    QString EvrakNo;
    Currency Tutar, KDV, Stopaj;
    Currency Toplam() const { return Tutar + KDV - Stopaj; }
};

// The rows of the context's firm and year, as the ledger's subsidiary ledger filters them; the names come from the
// chart as stored now. False with a Turkish message in Hata.
bool IsletmeMuavinSatirlari(const TCalismaBaglami &Baglam, const QString &Kod1, const QString &Kod2, const QDate &Bas,
                            const QDate &Bit, std::vector<TIslMuavinSatiri> &Satirlar, QString *Hata = nullptr);

class TIslMuavinModeli : public TDegerListesiModeli<TIslMuavinSatiri>
{
public:
    enum TSutun {
        sHesapKodu,
        sHesapAdi,
        sTarih,
        sFisNo,
        sEvrakNo,
        sAciklama,
        sTutar,
        sKDV,
        sStopaj,
        sToplam,
        sBakiye,
        sSutunSayisi
    };

    explicit TIslMuavinModeli(QObject *sahip = nullptr);
};
