#include "ledger/FisEkrani.h"

void FisEkranlariniKaydet()
{
}
