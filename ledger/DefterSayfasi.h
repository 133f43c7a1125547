#pragma once

// The page frame the printed books share: A4 portrait, lines of 4.5 mm between 31 and 287 mm, a heading of the
// title, the firm, the period and the page number, and the column captions at 26 mm.

#include "components/rapor/RaporModeli.h"

#include <QString>
#include <QStringList>

#include <vector>

constexpr double kDefterSatirYuksekligi = 4.5;
constexpr double kDefterGovdeBasi = 31;
constexpr double kDefterGovdeSonu = 287;
constexpr double kDefterSutunBasligi = 26;

// One text of a book's line, on one line of the frame.
Rapor::THazirNesne DefterMetni(double Sol, double Ust, double Genislik, const QString &Metin,
                               Rapor::TYatayHizalama Hiza, bool Kalin, double Boyut = 8);

// A column of a book's line, in mm from the paper's left edge.
struct TDefterSutunu
{
    double Sol, Genislik;
    Rapor::TYatayHizalama Hiza;
};

// The columns of a book's line from 10 to 200 mm: each at least as wide as it is drawn (EnAz) and as its widest
// text of Metinler (its caption and values, measured in the bold line font), so that no text runs into the next
// column; the column Uzayan takes what is left of the line.
std::vector<TDefterSutunu> DefterSutunlari(const std::vector<TDefterSutunu> &EnAz,
                                           const std::vector<QStringList> &Metinler, int Uzayan);

// The lines of a page's body besides the two carried totals: the asked number (0: as many as fit).
int DefterGovdeSatirSayisi(int SayfaSatirSayisi);

// The heading every page of a book opens with: the title centred, the firm's name, the period (or day) line and
// the page number.
void DefterSayfaBasligi(Rapor::THazirSayfa &Sayfa, const QString &Baslik, const QString &FirmaUnvani,
                        const QString &DonemSatiri, int SayfaNo);
