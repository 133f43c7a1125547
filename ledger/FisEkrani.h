#pragma once

// The general-ledger voucher list and voucher screen.

// Registers the screens by name with the navigator.
void FisEkranlariniKaydet();
