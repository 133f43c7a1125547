#pragma once

// The checks before the personnel card is saved, in their order: the working context, entry and exit, the
// document kind, the names, the allowance option, the main wage against the period's minimum wage. Each failed
// check is one message with the page and editor to show; questions let the user go on.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

namespace Bordro {

// The period's stored minimum wages, day count and daily hours the wage is compared with.
struct TAsgariUcretler
{
    Currency Asgari, AsgariKucuk, Cirak, CirakKucuk;
    int AylikGun = 30;
    double GunlukSaat = 7.5;
};
// From the period's parameters and the firm's (branch's, else the firm's) day count; zeros where missing.
TAsgariUcretler AsgariUcretleriOku(TCalismaBaglami baglam, const QDate &donem, const QString &subeKodu);

struct TDenetimUcreti
{
    int UcretId = 0;
    bool Asil = false; // the definition is marked as main wage
    QString TipMetni;
    Currency Birim;
};

struct TKartDenetimGirdisi
{
    int Yil = 0;
    QString FirmaKodu;
    QDate Donem1;
    int PersonelID = -1;
    // Invalid: no date (an empty or malformed editor).
    QDate Giris, Cikis;
    // Codes of the chosen entries; -1 for none.
    int CikisNedeni = -1, CbCikisNedeni = -1, PersonelTuru = -1;
    QString Adi, Soyadi;
    bool AsgariGecim = true;
    QDate DogumTarihi;
    QList<TDenetimUcreti> Ucretler;
    TAsgariUcretler Asgari;
    QDateTime Simdi;
};

struct TDenetimMesaji
{
    enum TTur { Hata, Soru } Tur = Hata;
    QString Baslik, Metin;
    // The page caption and editor name to show.
    QString Sayfa, Odak;
    // A question whose default button is Evet; only Hayır then vetoes.
    bool VarsayilanEvet = false;
    // The picture of the framework's message box (TMesajResmi).
    int Resim = 0;
};

enum class TYanit { Evet, Hayir, Diger };

struct TDenetimSonucu
{
    bool Izin = false;
    bool Kucuk16 = false;
    Currency AsilUcret;
    // The error that vetoed, or the question that was refused.
    TDenetimMesaji Engel;
};

// Runs the checks; sor answers each question (it is told every question, and its answer decides).
TDenetimSonucu KartiDenetle(const TKartDenetimGirdisi &g, const std::function<TYanit(const TDenetimMesaji &)> &sor);

// The limit the main wage is compared with, by its kind (daily "G"/"Ç", hourly "S", otherwise monthly).
Currency AsgariSinir(const TAsgariUcretler &a, bool cirak, bool kucuk16, const QString &tipMetni, int yil);
// Under 16 in the working month: fewer than 17 years by the engine's count from the birth date to the month's
// last day.
bool Kucuk16Mi(const QDate &dogum, const QDate &donem1);

} // namespace Bordro
