#pragma once

// What every screen of the office's own work does alike.

#include <exception>

// The engine's refusal shown as the program's error box.
void IslerHatasiniGoster(const std::exception &e);
