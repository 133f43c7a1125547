#pragma once

#include "declarations/BeyanKiti.h"

#include <QString>
#include <QUrl>

class THttpIstemcisi;

// The authority's e-declaration kit fetched from its address and taken into the data
// folder as a kit the user picked would be (BeyanKitiniAl): every check of the kit holds, and a kit that fails one,
// or does not come whole, changes nothing. The address must be https: a kit decides how declarations are written
// and checked, so it is never taken from a connection anyone on the way could change.

// The address the kit was last taken from, kept in the user's settings file (an address of any length); empty
// before the first (there is no built-in one: the authority moves its kit).
QString BeyanKitiAdresi();
void BeyanKitiAdresiAta(const QString &adres);

// Downloads the zip at the address with the client (its body bounded by the kit's total size) into a temporary
// file and takes it. Alindi false with the Turkish reason when the address is empty or not https, the download
// fails or the kit is refused; the data folder is then as it was.
TKitSonucu BeyanKitiniIndir(const QUrl &adres, const QString &veriKlasoru, THttpIstemcisi &istemci,
                            const TKitSinirlari &sinirlar = {});
