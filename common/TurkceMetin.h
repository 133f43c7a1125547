#pragma once

#include "common/Cevirmeler_Harf.h"
