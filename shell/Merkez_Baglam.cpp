#include "shell/Merkez.h"

void TMerkez::BaglamiHazirla() {}
