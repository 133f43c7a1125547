#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace Bordro {

class TBordroParametreleri;

// One person of the allowance payroll: rate, base and monthly amount of the first month with an allowance, and
// each month's allowance (null for a month the person is not in).
struct TAgiKaydi
{
    int SiraNo = 0;
    double PersonelID = 0;
    QString AdiSoyadi;
    double IndirimOrani = 0;
    Currency IndirimeEsasTutar, IndirimTutari;
    std::array<std::optional<Currency>, 12> Aylar;
};

// The minimum-living-allowance payroll of a working year: every person of the branch with an allowance in at
// least one month, in the order of the personnel list, and the year's parameters as printed.
struct TAsgariGecimBordrosu
{
    QList<TAgiKaydi> Kayitlar;
    // From January's period; empty when the year has no January period.
    QString YillikAsgariUcret, BirinciDilimOrani, OranKendisi, OranEsi, OranIlkIkiCocuk, OranDigerCocuklar;

    // Throws TBordroHatasi naming the dated file when it gives no allowance rules for the year: the year's
    // payroll is not prepared then. donem1: the working month's first day; nothing read when empty.
    static TAsgariGecimBordrosu Hazirla(const TCalismaBaglami &baglam, const QString &subeKodu, const QDate &donem1,
                                        const TBordroParametreleri *parametreler = nullptr);
    // Whether the dated file gives allowance rules for the year.
    static bool YilindaAgiVar(const TBordroParametreleri &p, int yil);
};

// The month fields of the data set "tbAsgariGecimIndirimi", January first.
inline constexpr const char *AgiAyAlanlari[12] = {"Ocak",   "Subat",  "Mart",    "Nisan", "Mayis", "Haziran",
                                                  "Temmuz", "Agustos", "Eylul", "Ekim",  "Kasim", "Aralik"};

} // namespace Bordro
