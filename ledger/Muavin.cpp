#include "ledger/Muavin.h"

void MuavinMizanEkranlariniKaydet()
{
}
