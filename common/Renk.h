#pragma once

#include <QtGlobal>

// A colour as the editors and drawing code store it: red in bits 0-7, green 8-15, blue 16-23 ($00BBGGRR).
using TRenk = quint32;
