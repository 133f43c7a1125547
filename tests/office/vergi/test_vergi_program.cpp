// The tax-tracking screens through their commands in the real main window.
#include "tests/support/GirisliProgram.h"
