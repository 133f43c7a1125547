#include "ledger/KiraEntegrasyonu.h"

#include <gtest/gtest.h>
