#pragma once

#include <QString>

class TTransaction;

// Runs a unit of writes on a transaction under a savepoint: Bitir releases it, and a guard left without Bitir
// (an error, an early return) rolls the transaction back to it, so nothing of the unit stays.
class TvxKayitNoktasi
{
public:
    explicit TvxKayitNoktasi(TTransaction *transaction);
    ~TvxKayitNoktasi();
    TvxKayitNoktasi(const TvxKayitNoktasi &) = delete;
    TvxKayitNoktasi &operator=(const TvxKayitNoktasi &) = delete;

    void Bitir();
    void GeriAl();

private:
    TTransaction *fTransaction;
    QString fAd;
    bool fAcik = false;
};
