#include "ledger/EnvanterDefteri.h"

void EnvanterDefteriEkraniniKaydet() {}
