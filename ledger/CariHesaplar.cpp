/*
 * Takes no arguments, returns nothing and runs no statements.
 */
#include "ledger/CariHesaplar.h"

void CariEkranlariniKaydet()
{
}
