#pragma once

// The fixed-asset groups of a firm and year (PEL_SABIT_KIYMET_GRUPLARI): a tree of codes of at most six parts,
// a child saved only under an existing parent, only codes without children given to an asset.

#include "database/CalismaBaglami.h"

#include <QList>
#include <QString>
#include <QStringList>

struct TSabitKiymetGrubu
{
    QString Kod, Ad;
};

// The groups of the firm and year in code order.
QList<TSabitKiymetGrubu> SabitKiymetGruplari(const TCalismaBaglami &Baglam);
// The code in its parts joined by single blanks ("253.01" -> "253 01"), the parent ("253 01 002" -> "253 01";
// empty for one part) and the list's text (indented by seven blanks per blank, then the name).
QString GrupKoduDuzenle(const QString &kod);
QString GrupUstKodu(const QString &kod);
QString GrupGirintiliMetni(const TSabitKiymetGrubu &g);

// The refusals of a save, in order; the group is saved when there is none. A new group: at most six parts, not
// already there, its parent there; an existing one changes its name only. grup.Kod becomes the stored code.
QStringList SabitKiymetGrubuKaydet(const TCalismaBaglami &Baglam, TSabitKiymetGrubu &grup, bool yeni);
bool SabitKiymetGrubuOku(const TCalismaBaglami &Baglam, const QString &kod, TSabitKiymetGrubu &grup);
// Whether the code may be given to an asset: no code of the firm (any year) begins with it and a blank.
bool GrupSecilebilirMi(const TCalismaBaglami &Baglam, const QString &kod);
// Why the group may not be deleted (a child code, an asset using it); empty when it may.
QString GrupSilmeEngeli(const TCalismaBaglami &Baglam, const QString &kod);
// Deletes the firm's rows of the code (all years) after GrupSilmeEngeli; the refusal's or the error's text, empty
// when deleted.
QString SabitKiymetGrubuSil(const TCalismaBaglami &Baglam, const QString &kod);
