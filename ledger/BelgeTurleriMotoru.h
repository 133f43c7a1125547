#pragma once

#include <QList>
#include <QMap>
#include <QString>

// The ledger's document kinds of a firm and year (PEL_MUH_BELGE_TURLERI) that voucher lines name by their code.

// The standard kinds a row stands for are numbered from 1.
constexpr int kStandartBelgeTuruSayisi = 34;
// The standard kind a new row stands for until another is chosen.
constexpr int kDigerBelgeTuru = 21;

// The name of a standard kind (1 to 34) that a row stands for; empty for any other number.
QString StandartBelgeTuruAdi(int Kod);

// One kind; the two DBS kinds are stored as null when empty.
struct TBelgeTuru
{
    int Kod = 0;
    QString Ad;
    int Tur = kDigerBelgeTuru;
    int KdvBelgeTuru = 0;
    QString DbsGiderBelgeTuru;
    QString DbsGelirBelgeTuru;
};

// The field a refused save is about.
enum TBelgeTuruAlani { btaYok, btaKod, btaAd };

// The firm and year's kinds by code. Database errors reach the caller; nothing without a database.
QList<TBelgeTuru> BelgeTurleriniOku(const QString &FirmaKodu, qint32 Yil);
// The kind of the code; false when there is none (or no database).
bool BelgeTuruOku(const QString &FirmaKodu, qint32 Yil, int Kod, TBelgeTuru &Tur);
// The code a kind of the user's own is offered: the next after the largest, never below 100.
int YeniBelgeTuruKodu(const QString &FirmaKodu, qint32 Yil);
// Adds (Yeni) or updates the kind in one transaction, refusing a code taken (adding) or gone (updating) and a name
// another kind of the year has (case does not count: the name finds the kind of an imported document). False with
// the message in Hata and the field it is about in Alan; nothing changed.
bool BelgeTuruKaydet(const QString &FirmaKodu, qint32 Yil, const TBelgeTuru &Tur, bool Yeni, QString &Hata,
                     TBelgeTuruAlani &Alan);
// Deletes the kind unless voucher lines of either book of the firm and year carry it. False with the message in
// Hata (empty without a database); nothing changed.
bool BelgeTurunuSil(const QString &FirmaKodu, qint32 Yil, int Kod, QString &Hata);

// The kinds a voucher line of the firm and year can take, names by code: the firm's own over the shared ones (no
// firm) of the same code.
QMap<int, QString> FisBelgeTurleri(const QString &FirmaKodu, qint32 Yil);
