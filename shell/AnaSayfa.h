#pragma once

#include "framework/PelorinForm.h"

class TVelnaForm;

// The home screen "AnaSayfa": the work area's screen after login. Empty for now; the modules' tiles come later.
class TAnaSayfa : public TPelorinForm
{
    Q_OBJECT
public:
    explicit TAnaSayfa(QWidget *parent = nullptr);
    TVelnaForm *VelnaForm1 = nullptr;
};

// Registers the home screen with the screen registry (the shell calls it at start-up).
void AnaSayfaSinifiniKaydet();
