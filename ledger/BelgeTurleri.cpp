#include "ledger/BelgeTurleri.h"

void BelgeTuruEkranlariniKaydet() {}
