#pragma once

// The subsidiary ledger and the trial balance.

// Registers the screens by name with the navigator.
void MuavinMizanEkranlariniKaydet();
