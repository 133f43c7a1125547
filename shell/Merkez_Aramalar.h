#pragma once

#include <QString>

class QObject;
class TvxFilterHesapKodu;
class TvxFilterKimlikNo;

// What the main window does for the look-ups' buttons and their new-account and new-record openings; bound to the
// framework's hooks by MerkezinBaglamKancalariniBagla.
bool HesapKoduYeniHesapKancasi(TvxFilterHesapKodu *Sender, QString &Kod);
void HesapKoduDugmeKancasi(TvxFilterHesapKodu *Sender, int ButtonIndex, int);
void KimlikNoDugmeKancasi(TvxFilterKimlikNo *Sender, int ButtonIndex, int);
bool KimlikNoYeniKayitKancasi(QObject *, const QString &KimlikNo);
