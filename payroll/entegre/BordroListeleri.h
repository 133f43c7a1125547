#pragma once

// The rows of the payroll screen "ÜCRET BORDROSU" and of the bank salary list, read from the payroll engine for
// the working month: no widgets, nothing stored.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace Bordro {

class TBordroParametreleri;

struct TUcretBordrosuKriterleri
{
    // 0 "Asıl", 1 to 3 the additional natures.
    int Mahiyet = 0;
    // 0 name, 1 registry number (the item reads "T.C.Kimlik No."), 2 hire date, 3 wage.
    int Siralama = 0;
    QString PersonelBas, PersonelBit;
    // "TC Kimlik No. / ID": above 10 characters an identity number, digits a personnel ID, else nobody in
    // particular.
    QString TCKimlikID;
    bool AgiDestegiYok = false;
    bool TumSubeler = false;
    // The working branch, read when TumSubeler is not set.
    QString SubeKodu;
    // The working month's first day.
    QDate Donem;
};

// One row of the payroll screen: a person and its payslip.
struct TUcretBordrosuSatiri
{
    double PersonelID = 0;
    QString SubeKodu, AdiSoyadi, SicilNo, TCKimlikNo, MeslekKodu;
    int GunFiiliCalisma = 0, GunHaftaSonu = 0, GunGenelTatil = 0;
    QDate GirisTarihi, CikisTarihi;
    // Only when they fall in the working month.
    QDate DonemIciGiris, DonemIciCikis;
    int Gun = 0;
    Currency AsilUcret, FazlaMesai, DigerUcretler, DigerUcretlerToplami, ToplamUcret, SgkMatrahi, SgkIsci,
        IssizlikIsci, SgkIsveren, IssizlikIsveren, OzelIndirim, KumulatifGVMatrahi, GVMatrahi, GelirVergisi,
        DamgaVergisi, DigerKesintiler, KesintilerToplami, NetAgiHaric, IlaveAgiyeEsasNet, IlaveAgiyeEsasKumulatif,
        Agi, BesKesintisi, NetUcret;
};

struct TUcretBordrosuListesi
{
    // False when the engine found no such period (its read failed, or the month is not among its periods).
    bool DonemVar = false;
    bool DonemIciGirisVar = false, DonemIciCikisVar = false;
    QList<TUcretBordrosuSatiri> Satirlar;
};

// The persons of the month with pay or missing days, in the order asked; an empty Donem gives an empty list with
// DonemVar false. Database faults reach the caller; the engine's messages go to bildir.
TUcretBordrosuListesi UcretBordrosuHazirla(TCalismaBaglami baglam, const TUcretBordrosuKriterleri &k,
                                           const std::function<void(const QString &, const QString &)> &bildir = {},
                                           const TBordroParametreleri *parametreler = nullptr);

// "(3) MART": the month of the payroll's print.
QString BordroDonemAyMetni(int ay);

// One row of the bank salary list.
struct TBankaMaasSatiri
{
    QString AdiSoyadi, IBAN, TCKimlikNo, Adi, Soyadi, IlkSoyadi;
    Currency Maasi;
};

// Every person of nature 0 of every branch in the month, whatever the pay; okundu false when the engine's read
// failed (the caller then keeps its rows).
QList<TBankaMaasSatiri> BankaMaasListesiHazirla(TCalismaBaglami baglam, const QDate &donem, bool *okundu = nullptr,
                                                const std::function<void(const QString &, const QString &)> &bildir = {},
                                                const TBordroParametreleri *parametreler = nullptr);

} // namespace Bordro
