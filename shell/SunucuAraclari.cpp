#include "shell/SunucuAraclari.h"

void SunucuAraclariniKaydet() {}
