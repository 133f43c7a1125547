#pragma once

#include <QtGlobal>

class QWidget;

// The program's dialog keys as the drawn controls take them, for callers that do not include the controls' headers
// (the smart field's character kinds share their names with the framework's).

// The key command (a TTus number) presses the first visible menu button of that command under the window,
// enabled or not; false when none took it.
bool MenuDugmesiTusKomutu(QWidget *Pencere, quint8 Tus);
