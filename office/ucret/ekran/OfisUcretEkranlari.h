#pragma once

// The office fee screens, a file pair each in this folder: the payment codes (OdemeTurleri.h), the accrual dialog
// (TahakkukDetay.h), the client transaction dialog (MusteriIslemi.h), the accrual records (TahakkukKayitlari.h),
// the bulk accrual (TopluTahakkuk.h) and the transactions list (IslemlerListesi.h). The work is the engine's
// (office/ucret/OfisUcret.h).

// Registers the screens by their class names.
void OfisUcretEkranlariniKaydet();
