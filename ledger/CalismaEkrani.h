#pragma once

#include "framework/PelorinForm.h"
#include "framework/VelnaForm.h"

#include <QString>

// The ledger's work-area screens: the form's registered name and its controller as a work screen with its title
// and the activity log's record kind.
inline TVelnaForm *CalismaEkraniKur(TPelorinForm *form, const QString &ad, const QString &baslik,
                                    const QString &gunlukCinsi = QString())
{
    form->setObjectName(ad);
    auto *kontrol = new TVelnaForm(form);
    kontrol->setObjectName(QStringLiteral("VelnaForm1"));
    kontrol->setFormBasligi(baslik);
    kontrol->setFormTipi(tftCalismaEkrani);
    kontrol->setKayitGunluguIslemCinsi(gunlukCinsi.isEmpty() ? baslik : gunlukCinsi);
    return kontrol;
}
