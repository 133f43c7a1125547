#pragma once

#include "common/Currency.h"
#include "database/Firma.h"
#include "ledger/ListeModeli.h"
#include "opbook/IsletmeHesapOzeti.h"

#include <QDate>
#include <QString>
#include <vector>

// The book summary of several firms at once: one row a firm, over the same year, period and kind.

struct TIslOzetFirmasi
{
    QString Kod;
    QString Ad;
};

// The firms of the year that keep an operating book and the user may see, by their list names. False with a
// Turkish message on a database fault.
bool IsletmeFirmalariniOku(qint32 Yil, std::vector<TIslOzetFirmasi> &Firmalar, QString *Hata = nullptr);

struct TIslTopluOzetSatiri
{
    QString FirmaKodu;
    QString FirmaAdi;
    TIsletmeOzetTutarlari Ozet{};
};

// The summary of every firm in the given order over [Bas, Bit] of the year (zero dates: the year's bounds), as the
// single firm's summary computes it. False with a Turkish message and no rows when no firm is given, the range is
// reversed or a firm's book cannot be read (the message names the firm).
bool IsletmeHesapOzetiToplu(const std::vector<TIslOzetFirmasi> &Firmalar, qint32 Yil, THesapOzetiTipi Tip,
                            const QDate &Bas, const QDate &Bit, std::vector<TIslTopluOzetSatiri> &Satirlar,
                            QString *Hata = nullptr);

class TIslTopluOzetModeli : public TDegerListesiModeli<TIslTopluOzetSatiri>
{
public:
    enum TSutun {
        sFirmaKodu,
        sFirmaAdi,
        sDonemBasi,
        sNetAlis,
        sGiderler,
        sAmortisman,
        sNetSatis,
        sGelirler,
        sDonemSonuStok,
        sKar,
        sZarar,
        sGVTevkifat,
        sSutunSayisi
    };

    // The summary value each amount column shows.
    static TIsletmeOzetAlani SutunAlani(int Sutun);

    explicit TIslTopluOzetModeli(QObject *sahip = nullptr);
};
