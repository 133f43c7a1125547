#pragma once

// The conversion unit: numbers, amounts in words, dates, Turkish letters, text, addresses and file helpers.
#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Adres.h"
#include "common/Cevirmeler_Dosya.h"
#include "common/Cevirmeler_Harf.h"
#include "common/Cevirmeler_Metin.h"
#include "common/Cevirmeler_Sayi.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/Cevirmeler_Yazi.h"
