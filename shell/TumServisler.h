#pragma once

// Every struct of services the program fills at start-up, lowest library first, and the main window's own. The
// wiring test walks each member of each of them, so a struct of a new library is named here and nowhere else.

#include "assets/ekran/YazarKasaServisleri.h"
#include "authority/Servisler.h"
#include "common/Servisler.h"
#include "common/ag/Servisler.h"
#include "components/rapor/merkez/Servisler.h"
#include "components/rapor/onizleme/Servisler.h"
#include "database/Servisler.h"
#include "beyanlar/gelir/Servisler.h"
#include "beyanlar/muhsgk/Bordro.h"
#include "firms/Servisler.h"
#include "firms/firma/Servisler.h"
#include "framework/Servisler.h"
#include "framework/arayuz/Servisler.h"
#include "ledger/Servisler.h"
#include "office/ucret/Servisler.h"
#include "office/smm/Servisler.h"
#include "office/isler/ekran/Servisler.h"
#include "opbook/Servisler.h"
#include "rates/Servisler.h"
#include "records/kayitlar/Servisler.h"
#include "records/kodlar/Servisler.h"
#include "records/referans/Servisler.h"
#include "shell/Merkez.h"
#include "shell/Servisler.h"
#include "shell/konsol/Servisler.h"
#include "office/belge/ekran/Servisler.h"
#include "payroll/ekran/PersonelKartiServisleri.h"

#include <tuple>

inline auto ProgramServisleri(TMerkez &Merkez)
{
    return std::tie(OrtakServisler(), AgServisleri(), VeritabaniServisleri(), BilesenServisleri(),
                    FrameworkServisleri(), KodlarServisleri(), ReferansServisleri(), KayitlarServisleri(),
                    FirmaServisleri(), DovizServisleri(), Rapor::OnizlemeServisleri(), RaporMerkeziServisleri(),
                    FirmaEkranlariServisleri(), MuhasebeServisleri(), IsletmeServisleri(), KonsolServisleri(),
                    KabukServisleri(), BordroServisleri(), GibServisleri(), GelirBeyanServisleri(),
                    BelgeServisleri(), OfisUcretServisleri(), YazarKasaServisleri(), OfisIsleriServisleri(),
                    PersonelKartiServisleri(), SMMServisleri(), Merkez.Servisler);
}
