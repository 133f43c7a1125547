#include "database/KayitNoktasi.h"

#include "database/FbVeritabani.h"

#include <exception>
#include <utility>

TvxKayitNoktasi::TvxKayitNoktasi(TTransaction *transaction) : fTransaction(transaction)
{
    static int sayac = 0;
    if (!fTransaction || !fTransaction->Veritabani())
        return;
    fAd = QStringLiteral("VX_KAYIT_%1").arg(++sayac);
    fTransaction->Veritabani()->Calistir(QStringLiteral("SAVEPOINT ") + fAd, fTransaction);
    fAcik = true;
}

TvxKayitNoktasi::~TvxKayitNoktasi()
{
    GeriAl();
}

void TvxKayitNoktasi::Bitir()
{
    if (!std::exchange(fAcik, false))
        return;
    fTransaction->Veritabani()->Calistir(QStringLiteral("RELEASE SAVEPOINT ") + fAd, fTransaction);
}

void TvxKayitNoktasi::GeriAl()
{
    if (!std::exchange(fAcik, false))
        return;
    try {
        TVeritabani *d = fTransaction->Veritabani();
        d->Calistir(QStringLiteral("ROLLBACK TO SAVEPOINT ") + fAd, fTransaction);
        d->Calistir(QStringLiteral("RELEASE SAVEPOINT ") + fAd, fTransaction);
    } catch (const std::exception &) {
        // a transaction that the error took with it holds nothing of the unit either
    }
}
