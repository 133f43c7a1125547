#include "database/FbHata.h"

#include <ibase.h>
#include <iberror.h>

std::function<void(TVeritabaniHatasi &hata)> VeritabaniHataFiltresi;

TVeritabaniHatasi::TVeritabaniHatasi(const QString &mesaj, int sqlCode, QList<qint64> gdsKodlari)
    : std::runtime_error(mesaj.toStdString()), fMesaj(mesaj), fSqlCode(sqlCode), fGdsKodlari(std::move(gdsKodlari))
{
}

bool TVeritabaniHatasi::KilitCakismasi() const
{
    return GdsIcerir(isc_lock_conflict) || GdsIcerir(isc_update_conflict) || GdsIcerir(isc_deadlock) ||
           GdsIcerir(isc_concurrent_transaction);
}

bool TVeritabaniHatasi::BaglantiKoptu() const
{
    // "Unable to complete network request" also opens the report of a connection that could not be made
    if (GdsIcerir(isc_net_connect_err) || GdsIcerir(isc_net_connect_listen_err))
        return false;
    for (const qint64 kod : {isc_network_error, isc_net_read_err, isc_net_write_err, isc_lost_db_connection,
                             isc_conn_lost, isc_att_shutdown})
        if (GdsIcerir(kod))
            return true;
    return false;
}

bool SessizIptalMi(const std::exception &hata)
{
    const auto *h = dynamic_cast<const TVeritabaniHatasi *>(&hata);
    return h && h->Sessiz();
}
