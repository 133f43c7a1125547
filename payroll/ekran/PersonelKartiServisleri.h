#pragma once

#include <functional>

// What the personnel card needs of the main window: making the saved person (or none) the window's own.
struct TPersonelKartiServisleri
{
    // The person becomes the window's person: its name in the window's person label, every open screen told;
    // below 1: no person.
    std::function<void(int PersonelID)> PersonelAyarlaKancasi;
};
TPersonelKartiServisleri &PersonelKartiServisleri();
