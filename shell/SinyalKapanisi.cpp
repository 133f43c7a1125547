#include "shell/SinyalKapanisi.h"

#include <atomic>
#include <csignal>
#include <pthread.h>
#include <thread>

namespace {
std::atomic_bool istendi = false;
}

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
            if (istendi.exchange(true)) {
                std::signal(sinyal, SIG_DFL);
                pthread_sigmask(SIG_UNBLOCK, &kume, nullptr);
                raise(sinyal);
            }
            kapat();
        }
    }).detach();
}
