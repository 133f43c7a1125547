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

// What the return's head, table 1, table 9 and line 125 show of the firm record of the year; nothing of it is
// stored with the worksheet.
struct TKurumlarKimligi
{
    // head: 1 the tax office, 2 its province and district, its code, 3 "X" in "Tam" or "Dar" (neither for another
    // kind), 4 the period, 5 the tax number, 6 the trade-registry number without blanks
    QString VergiDairesi, VergiDairesiIlIlce, VergiDairesiKodu, Tam, Dar, VergiNo, TicaretSicilNo;
    // the year, or from the work's start when it began in the year and to its end when it ended in it
    QDate Baslangic, Bitis;
    // table 1: 1 the title's two lines (the first name and the surname of the record), 2 the legal form, 3 the
    // activity code, 7 the e-mail, 8 telephone, fax and mobile as area code and number
    QString Unvan1, Unvan2, HukukiYapi, FaaliyetKodu, EPosta;
    QString TelefonAlan, Telefon, FaksAlan, Faks, CepAlan, Cep;
    // table 9, the accountant who signs: 113 tax number, 114 identity number, 115 stamp number, 116 telephone
    // (area code and number), 117 name, 118 e-mail
    QString SmmmVergiNo, SmmmTCKimlikNo, SmmmKaseNo, SmmmTelefonAlan, SmmmTelefon, SmmmAdi, SmmmEPosta;
    // line 125: "X" in "Mükellef" (capacity 0) or "Kanuni Temsilci" (capacity 2)
    QString Mukellef, KanuniTemsilci;
};
// Empty texts and null dates for a firm without a record of the year. Database errors reach the caller.
TKurumlarKimligi KurumlarKimligi(const QString &firma, int yil);

struct TKurumlarOrtagi
{
    QString Adi, Soyadi, VergiNo, Adres;
    Currency Hisse;
    bool Mudur = false, YonetimKurulu = false, Ortak = false, KanuniTemsilci = false;
};
// The partners active at the year's end in record order, at most ten: one whose partnership ended before
// 31 December is left out.
QList<TKurumlarOrtagi> KurumlarOrtaklari(const QString &firma, int yil);
