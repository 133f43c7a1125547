#pragma once

// The chart-of-accounts screen, the ledger account dialogs and the product dialog.

// Registers the screens by name with the navigator.
void HesapPlaniEkranlariniKaydet();
