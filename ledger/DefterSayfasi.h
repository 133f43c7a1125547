#pragma once

// The page frame the printed books share: A4 portrait, lines of 4.5 mm between 31 and 287 mm, a heading of the
// title, the firm, the period and the page number, and the column captions at 26 mm.

#include "common/Currency.h"
#include "components/rapor/RaporModeli.h"
#include "components/rapor/SayfaHedefi.h"

#include <QString>
#include <QStringList>

#include <functional>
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
// The same from the width (DefterMetinGenisligi) of each column's widest text, for a book that measures its texts
// as they pass instead of keeping them.
std::vector<TDefterSutunu> DefterSutunlari(const std::vector<TDefterSutunu> &EnAz, const std::vector<double> &EnGenis,
                                           int Uzayan);
// The width a column needs for the text in the bold line font.
double DefterMetinGenisligi(const QString &Metin);

// The lines of a page's body besides the two carried totals: the asked number (0: as many as fit).
int DefterGovdeSatirSayisi(int SayfaSatirSayisi);

// The heading every page of a book opens with: the title centred, the firm's name, the period (or day) line and
// the page number.
void DefterSayfaBasligi(Rapor::THazirSayfa &Sayfa, const QString &Baslik, const QString &FirmaUnvani,
                        const QString &DonemSatiri, int SayfaNo);

// Lays a book's lines on pages as they come and hands a page on once it is full and another line follows, so that
// the book holds one page: the carried totals open every page after the first and close every page but the last;
// the last closes with the grand total.
class TDefterSayfalayici
{
public:
    // A new page's heading and captions, by its number.
    using TBaslik = std::function<void(Rapor::THazirSayfa &, int SayfaNo)>;
    // A line of the totals under the name at the top.
    using TToplam =
        std::function<void(Rapor::THazirSayfa &, double Ust, const QString &Ad, Currency Borc, Currency Alacak)>;

    TDefterSayfalayici(Rapor::TSayfaHedefi &Hedef, int SayfaSatirSayisi, TBaslik Baslik, TToplam Toplam);

    // The page and the top of the next line, the full page handed on first; nullptr once the target takes no more.
    Rapor::THazirSayfa *Satir(double &Ust);
    // A line's amounts counted into the totals the pages carry.
    void Topla(Currency Borc, Currency Alacak)
    {
        fBorc += Borc;
        fAlacak += Alacak;
    }
    // The last page closed with the grand total and handed on; false when the target refused a page.
    bool Bitir();

private:
    void sayfaAc();
    bool sayfaKapat(const QString &Ad);

    Rapor::TSayfaHedefi &fHedef;
    int fGovde;
    TBaslik fBaslik;
    TToplam fToplam;
    Rapor::THazirSayfa fSayfa;
    bool fAcik = false, fReddedildi = false;
    int fSayfaNo = 0, fSatir = 0;
    size_t fNesneSayisi = 0;
    double fUst = 0;
    Currency fBorc, fAlacak;
};
