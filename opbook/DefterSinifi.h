#pragma once

#include "common/Currency.h"

#include <QList>
#include <QString>

// The check of the book class a firm keeping the operating book has to have certified: the year's net goods
// purchases, net goods sales and gross business income against the thresholds of that year. A firm above any of
// them moves to the balance-sheet basis.
//
// The thresholds are a table by year: the one the program ships (data/kodlar/DefterSinifiHadleri.txt) and the
// user's own file of the same name in the user's settings folder, whose years replace or extend the shipped ones.
// A line: year (the first the communiqué applies them to), purchases, sales, business income, and the mixed limit
// (business income five times plus sales), separated by tabs, then optionally the figures' source (the
// communiqué's number and its gazette's date and number), which the shipped lines always give; lines beginning
// with '#' are notes.

struct TGecisHaddi
{
    int Yil = 0;
    Currency Alis;
    Currency Satis;
    Currency Hasilat;
    Currency Karma;
    bool operator==(const TGecisHaddi &) const = default;
};

QString ProgramGecisHadleriDosyasi();
QString KullaniciGecisHadleriDosyasi();

// The lines of one file; a missing file is an empty table. False with the file and line in Hata for a line that is
// not a year and four amounts.
bool GecisHadleriDosyasiniOku(const QString &dosya, QList<TGecisHaddi> &hadler, QString *hata);
// The shipped table with the user's years over it, by year.
bool GecisHadleriniOku(QList<TGecisHaddi> &hadler, QString *hata);
// Writes the user's file: the years that are not the shipped ones as they stand, through a temporary file.
bool GecisHadleriniKaydet(const QList<TGecisHaddi> &hadler, QString *hata);
// The thresholds of the year; null when the table has none.
const TGecisHaddi *YilinGecisHaddi(const QList<TGecisHaddi> &hadler, int yil);

// Which thresholds a firm's year passes.
enum TGecisNedeni { gnAlis = 1, gnSatis = 2, gnHasilat = 4, gnKarma = 8 };

struct TDefterSinifiSatiri
{
    QString FirmaKodu;
    QString Unvan;
    Currency Alis;    // net goods purchases
    Currency Satis;   // net goods sales
    Currency Hasilat; // the other income of the book
    int Asilan = 0;   // TGecisNedeni bits
    bool BilancoEsasi() const { return Asilan != 0; }
};

// Sets Asilan from the figures: purchases above the purchase limit or sales above the sales limit, business income
// above its limit, and for a firm with both sales and business income, five times the income plus the sales above
// the mixed limit. A figure equal to its limit does not pass it.
void GecisHadleriniUygula(const TGecisHaddi &haddi, TDefterSinifiSatiri &satir);

// Text of the passed limits ("Alış, Hasılat"); "İşletme Esası" when none.
QString DefterSinifiMetni(const TDefterSinifiSatiri &satir);

// Every firm of the year that keeps the operating book, in code order, with its year's figures and the limits
// passed. False with a message when the year has no thresholds or the books cannot be read.
bool DefterSinifiKontrolu(int yil, const TGecisHaddi &haddi, QList<TDefterSinifiSatiri> &satirlar, QString *hata);
