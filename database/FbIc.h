#pragma once

// Inside of the access layer: the master interface and the status conversion. Not for other folders.

#include "database/FbHata.h"

#include <firebird/Interface.h>

namespace fbic {

Firebird::IMaster *master();
Firebird::IUtil *util();
Firebird::IProvider *provider();

// One more statement sent (the process-wide count of TVeritabani::Sayaclar).
void komutSay();

// Turns a status vector into our typed error.
TVeritabaniHatasi hata(const Firebird::IStatus *durum);

// Runs f with a throwing status wrapper; a Firebird error leaves as TVeritabaniHatasi.
template <typename F> auto cagir(F &&f)
{
    Firebird::IStatus *st = master()->getStatus();
    Firebird::ThrowStatusWrapper durum(st);
    try {
        if constexpr (std::is_void_v<decltype(f(&durum))>) {
            f(&durum);
            st->dispose();
        } else {
            auto r = f(&durum);
            st->dispose();
            return r;
        }
    } catch (const Firebird::FbException &e) {
        TVeritabaniHatasi h = hata(e.getStatus());
        st->dispose();
        throw h;
    } catch (...) {
        st->dispose();
        throw;
    }
}

} // namespace fbic
