#pragma once

#include <QString>
#include <QtGlobal>

// The one machine text of an exact decimal: what XML declarations, CSV and SQL texts, JSON, the e-ledger and the
// worksheet files hold. Digits, one separator before the decimals, a '-' in front, no grouping, never a double on
// the way. Currency::OndalikMetni and the declaration's exact decimal (TOndalikSayi) write through it; the screens'
// money text is ParaMetni.
struct TOndalikBicimi
{
    // Rounded half away from zero to so many decimals; a value with fewer is written exactly.
    int Basamak = 2;
    // The trailing zeros of the decimals are dropped down to so many (with none left, the separator too);
    // below 0: none dropped, exactly Basamak decimals ("1234.50").
    int EnAzBasamak = -1;
    // A Latin-1 character where bytes are written.
    QChar Ayrac = u'.';
    // The 0 before the separator of a value below 1 ("0.5"); without it ".5", and zero is the empty text.
    bool BasSifir = true;
};

// Room enough for any text of the writer below.
inline constexpr int kOndalikMetniEnCok = 128;

// The value negatif ? -mutlak / 10^olcek : mutlak / 10^olcek (olcek 0 to 38) written backwards so that it ends at
// son, the start returned; Basamak above 64 counts as 64. A value that rounds to 0 has no sign. For the writers
// that append to bytes of their own (the e-ledger).
char *OndalikRakamlariYaz(char *son, bool negatif, quint64 mutlak, int olcek, const TOndalikBicimi &bicim);
char *OndalikRakamlariYaz(char *son, bool negatif, unsigned __int128 mutlak, int olcek, const TOndalikBicimi &bicim);

// The same as text.
QString OndalikMetni(bool negatif, quint64 mutlak, int olcek, const TOndalikBicimi &bicim);
QString OndalikMetni(bool negatif, unsigned __int128 mutlak, int olcek, const TOndalikBicimi &bicim);
