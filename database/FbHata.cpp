#include "database/FbHata.h"

#include <ibase.h>
#include <iberror.h>

TVeritabaniHatasi::TVeritabaniHatasi(const QString &mesaj, int sqlCode, QList<qint64> gdsKodlari)
    : std::runtime_error(mesaj.toStdString()), fMesaj(mesaj), fSqlCode(sqlCode), fGdsKodlari(std::move(gdsKodlari))
{
}

bool TVeritabaniHatasi::KilitCakismasi() const
{
    return GdsIcerir(isc_lock_conflict) || GdsIcerir(isc_update_conflict) || GdsIcerir(isc_deadlock) ||
           GdsIcerir(isc_concurrent_transaction);
}
