#include "ledger/Defterler.h"

void DefterEkranlariniKaydet()
{
}
