#pragma once

// The current accounts: their detail pop-up, pick list and the search in records.

// Registers the screens by name with the navigator.
void CariEkranlariniKaydet();
