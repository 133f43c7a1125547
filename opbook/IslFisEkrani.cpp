#include "opbook/IslFisEkrani.h"

void IsletmeFisEkranlariniKaydet()
{
}
