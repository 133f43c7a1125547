#pragma once
// The corporate-tax worksheet as stored: one PEL_BYN_KURUMLAR row per firm and year, its boxes keyed by line
// number (KazancHesabi.h) and bound to older field numbers; the year's rate row of PEL_BYN_KURUMLAR_ORANLAR; and
// what the worksheet shows from the firm: the address-change test, the branch counts and the active partners.

#include "beyanlar/kurumlar/KazancHesabi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <array>

// One stored box: its key, its older field number (0: stored by column name), its column for the three
// tax-deduction boxes and the two descriptions that have no number.
struct TKurumlarAlani
{
    QString Anahtar;
    int AlanNo = 0;
    const char *Sutun = nullptr;
    bool Metin = false;
    bool Isaret = false;
};
const QList<TKurumlarAlani> &KurumlarAlanlari();

struct TKurumlarKaydi
{
    TKurumlarKutulari Tutarlar;
    // "A47" and "A66" the descriptions of lines 47 and 66, "A167" and "A182" those of the two "Diğer" lines
    // and "T<field>" the texts of tables 2 and 10
    QMap<QString, QString> Metinler;
    // "M175" ... "M179" the five markers of the additional information
    QMap<QString, bool> Isaretler;
};

TKurumlarKaydi KurumlarKaydiniOku(const QString &firma, int yil);
// Updates the row (added when missing) in one transaction; a failure rolls back and reaches the caller.
void KurumlarKaydiniYaz(const QString &firma, int yil, const TKurumlarKaydi &k);

struct TKurumlarOranlari
{
    bool Var = false;
    Currency Oran;
    Currency Damga[4];
};
TKurumlarOranlari KurumlarOranlariniOku(int yil);
void KurumlarOranlariniYaz(int yil, const TKurumlarOranlari &o);

// The firm's rounding step of the year (firm field KDV_YUVARLA); 1 when it has none.
qint64 KurumlarYuvarlamaAdimi(const QString &firma, int yil);
// Whether the business address (quarter, street, door, flat, district, province, postal code, country) differs
// from the previous year's firm record.
bool KurumlarAdresiDegisti(const QString &firma, int yil);
// Workplaces of the year by kind 0-5 ("Şube" ... "Sair") and their total; kind 6 is never counted, a branch
// opened after the year or closed before it neither.
std::array<int, 7> KurumlarSubeSayilari(const QString &firma, int yil);

struct TKurumlarOrtagi
{
    QString Adi, Soyadi, VergiNo, Adres;
    Currency Hisse;
    bool Mudur = false, YonetimKurulu = false, Ortak = false, KanuniTemsilci = false;
};
// The partners active at the year's end in record order, at most ten: one whose partnership ended before
// 31 December is left out.
QList<TKurumlarOrtagi> KurumlarOrtaklari(const QString &firma, int yil);
