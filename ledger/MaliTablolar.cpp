#include "ledger/MaliTablolar.h"

void MaliTabloEkranlariniKaydet()
{
}
