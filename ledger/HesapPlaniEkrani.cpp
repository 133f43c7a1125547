#include "ledger/HesapPlaniEkrani.h"

void HesapPlaniEkranlariniKaydet()
{
}
