#pragma once

// The ledger's document kinds screen, registered with the navigator by name.
void BelgeTuruEkranlariniKaydet();
