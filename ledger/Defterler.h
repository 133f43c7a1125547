#pragma once

// The journal entries and the statutory books printed from them; ledger document kinds.

// Registers the screens by name with the navigator.
void DefterEkranlariniKaydet();
