#pragma once

#include "framework/PelorinForm.h"

#include <array>

class TVelnaForm;
class TvxCurrencyEdit;

// The current register's month-end counters of the working year.
class TYazKumulatifToplamlar : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TYazKumulatifToplamlar(QWidget *parent = nullptr);

    TVelnaForm *VelnaForm1 = nullptr;
    // January first.
    std::array<TvxCurrencyEdit *, 12> Brut{}, KDV{};

    // The stored counters, zeros without a row; without a register all zeros and a shown screen closes.
    void Yukle();
    // The counters written (after the register pick list when none is current); the open slip screen compares anew.
    bool Kaydet();
};
