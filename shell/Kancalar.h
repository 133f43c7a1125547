#pragma once

#include <QString>

class TMerkez;

// The hooks the lower libraries declare, bound to the program's own behaviour. A hook whose provider is a part
// of the program that does not exist yet tells the user so (BolumHazirDegil) instead of doing nothing silently.

// The text and notice of a part that is not built yet.
extern const QString BolumHazirDegilMesaji;
void BolumHazirDegil();

// The process-wide hooks; once, at start-up, before the main window is made.
void ProgramKancalariniBagla();
// The main window's hooks for the pickers and screens of the modules; once, after the window is made.
void MerkezKancalariniBagla(TMerkez *Merkez);
// The preview's: a print request opens the backstage print tab, the framework's print entry prepares its report
// there and "Yazdır" on that tab prints it. Part of MerkezKancalariniBagla; the preview itself is built on demand
// (BaskiOnIzlemeyiOlustur).
void OnizlemeKancalariniBagla(TMerkez &Pencere);
