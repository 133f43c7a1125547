#include "opbook/IslMuavin.h"

void IsletmeDefterEkranlariniKaydet()
{
}
