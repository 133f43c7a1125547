#include "shell/SinyalKapanisi.h"

#include <QFile>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace {
std::atomic_bool istendi = false;

std::mutex kurulumKilidi;
QByteArray kurulumDosyasi; // guarded by kurulumKilidi; empty when no creation runs

// Marks the close as asked for (true when it already was); ends the process at once when a new database is being
// made, with its temporary file removed. Under the lock, so a creation that starts now sees the mark.
bool kapanisiIsaretle(int sinyal)
{
    std::lock_guard kilit(kurulumKilidi);
    const bool onceki = istendi.exchange(true);
    if (!kurulumDosyasi.isEmpty()) {
        ::unlink(kurulumDosyasi.constData());
        std::_Exit(128 + sinyal);
    }
    return onceki;
}
} // namespace

bool KapanisIstendi()
{
    return istendi;
}

void SinyalleriYakala(std::function<void()> kapat)
{
    sigset_t kume;
    sigemptyset(&kume);
    sigaddset(&kume, SIGINT);
    sigaddset(&kume, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &kume, nullptr);
    std::thread([kume, kapat = std::move(kapat)] {
        for (;;) {
            int sinyal = 0;
            if (sigwait(&kume, &sinyal) != 0)
                continue;
            if (kapanisiIsaretle(sinyal)) {
                std::signal(sinyal, SIG_DFL);
                pthread_sigmask(SIG_UNBLOCK, &kume, nullptr);
                raise(sinyal);
            }
            kapat();
        }
    }).detach();
}

void IlkKurulumdaKapat()
{
    std::lock_guard kilit(kurulumKilidi);
    if (kurulumDosyasi.isEmpty())
        return;
    ::unlink(kurulumDosyasi.constData());
    std::_Exit(0);
}

TIlkKurulum::TIlkKurulum(const QString &gecici) : fGecici(gecici)
{
    std::lock_guard kilit(kurulumKilidi);
    // A close asked for before the creation began: nothing is made.
    if (istendi)
        std::_Exit(128 + SIGTERM);
    kurulumDosyasi = QFile::encodeName(gecici);
}

TIlkKurulum::~TIlkKurulum()
{
    std::lock_guard kilit(kurulumKilidi);
    kurulumDosyasi.clear();
}

bool TIlkKurulum::YerineKoy(const QString &gercek)
{
    std::lock_guard kilit(kurulumKilidi);
    kurulumDosyasi.clear();
    return QFile::rename(fGecici, gercek);
}
