#include "ledger/KiraEntegrasyonu.h"
