/*
 * Trims the firm code and emits the change signal from one process-wide object.
 */
#include "ledger/FisBildirici.h"

TFisBildirici &TFisBildirici::Nesne()
{
    static TFisBildirici nesne;
    return nesne;
}

void TFisBildirici::Bildir(TEntegrasyonDefterTipi defter, const QString &firmaKodu, qint32 yil)
{
    Q_EMIT FisDegisti(defter, firmaKodu.trimmed(), yil);
}
