#pragma once

#include <functional>

// SIGINT and SIGTERM close the program the ordinary way. The database client library would take both signals
// for itself and shut its attachments down under the program's feet, so they are blocked in every thread
// before any thread starts and read by one waiting thread instead. A second signal while closing ends the
// process at once.
//
// Call first thing in main, before the application object and the database exist.
void SinyalleriYakala(std::function<void()> kapat);
bool KapanisIstendi();
