#include "components/rapor/merkez/RaporMerkezi.h"

void RaporMerkeziniKaydet() {}
