#pragma once

#include <QString>

class TData;
class TmemData;
class TVeriTAsarimi;
class TMerkez;

// The hooks the lower libraries declare, bound to the program's own behaviour. A hook whose provider is a part
// of the program that does not exist yet tells the user so (BolumHazirDegil) instead of doing nothing silently.

// The text and notice of a part that is not built yet.
extern const QString BolumHazirDegilMesaji;
void BolumHazirDegil();

// The lower libraries' hooks the framework serves: the busy cursor, the database layer's messages and the
// controls of its record files, the grid export's notice; once, right after the framework's start-up.
void CerceveKancalariniBagla();
// The accountant's bulk receipts over the single receipt's arithmetic and save; part of ProgramKancalariniBagla.
void SMMServisleriniBagla();
// The process-wide hooks; once, at start-up, before the main window is made.
void ProgramKancalariniBagla();
// The main window's hooks for the pickers and screens of the modules; once, after the window is made.
void MerkezKancalariniBagla(TMerkez *Merkez);
// The preview's: a print request opens the backstage print tab, the framework's print entry prepares its report
// there and "Yazdır" on that tab prints it. Part of MerkezKancalariniBagla; the preview itself is built on demand
// (BaskiOnIzlemeyiOlustur).
void OnizlemeKancalariniBagla(TMerkez &Pencere);

// The main window's own bindings, each made by the window with itself at the point of its set-up that needs them:
// the operation feedback and the activity log as it is built, the dialog buttons' short cuts once its commands
// are bound, the firm information, the look-ups' openings, the command rights and the firm pickers' ways into the
// working context with its context. MerkezinIslemKancalariniCoz undoes the first as the window goes.
void MerkezinIslemKancalariniBagla(TMerkez &Merkez);
void MerkezinIslemKancalariniCoz();
void MerkezinKomutKancalariniBagla();
void MerkezinBaglamKancalariniBagla(TMerkez &Merkez);

// The standard resolvers of the older record files' names and field numbers under the data folder; without a
// schema component the default one is read at each call.
void TabloBilgisiKancalariniBagla(const QString &veriKlasoru, const TVeriTAsarimi *tasarim = nullptr);

// The reference module's tables, tax offices, identity list and tax tables for the database layer and the code
// files, its account and identity services for the framework's look-ups; while the module lives: they leave
// with the module that bound them, not with an older one.
void ReferansVerisiKancalariniBagla(TmemData &Modul);
// The framework's account and identity look-ups over the module's charts and identity list, or with null taken
// away; the module calls it as it comes and goes (ReferansServisleri().AramalariBaglaOlayi).
void ReferansAramalariniBagla(TmemData *Modul);

// The data module's error filter while the module lives; undone by the module that bound it.
void VeriModuluKancalariniBagla(TData &Data);
void VeriModuluKancalariniCoz(TData &Data);

// The error window's dialog for the application's exceptions and the errors of operations (the continuable
// dialog); the undoing gives both back to the framework's message box.
void HataPenceresiniBagla();
void HataPenceresiBaglantisiniKaldir();

// The command rights of the rights tree (the main window's set-up and the login's).
void KomutYetkisiKancasiniBagla();
