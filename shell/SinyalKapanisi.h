#pragma once

#include <QString>
#include <functional>

// SIGINT and SIGTERM run the given close (the program's: the ordinary close before login, the end without questions
// after it). The database client library would take both signals
// for itself and shut its attachments down under the program's feet, so they are blocked in every thread
// before any thread starts and read by one waiting thread instead. A second signal while closing ends the
// process at once.
//
// Call first thing in main, before the application object and the database exist.
void SinyalleriYakala(std::function<void()> kapat);
bool KapanisIstendi();

// While it lives, a new database is being made under the temporary name: the creation cannot be cut short, so a
// signal (or a close of the window, IlkKurulumdaKapat) then removes that file and ends the process at once (the next
// start makes the file again). YerineKoy gives the file its real name, never while a signal is removing it.
class TIlkKurulum
{
public:
    explicit TIlkKurulum(const QString &gecici);
    ~TIlkKurulum();
    TIlkKurulum(const TIlkKurulum &) = delete;
    TIlkKurulum &operator=(const TIlkKurulum &) = delete;
    bool YerineKoy(const QString &gercek);

private:
    QString fGecici;
};

// The window was closed: while a new database is being made, its temporary file is removed and the process ends at
// once (exit code 0); otherwise nothing happens here.
void IlkKurulumdaKapat();
