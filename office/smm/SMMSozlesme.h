#pragma once

// The service contracts of the accountant with his clients, kept in each client's firm record of the year: the
// list over all clients with yearly and monthly amounts, and one contract read, edited and saved.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

// Whole months from the start to the end date plus one (1 January to 31 December: 12); 0 when a date is missing.
int SozlesmeAyFarki(const QDate &baslangic, const QDate &bitis);
// The annual fee over the months (0 taken as 1), and back.
Currency SozlesmeAylikTutar(Currency yillik, int ay);
Currency SozlesmeYillikTutar(Currency aylik, int ay);

// The VAT and withholding rates of the list: the 1513 definition of the working firm and year (branch "MERKEZ"),
// 18 and 20 per cent only where it has none.
struct TSozlesmeOranlari
{
    double KDV = 18, Stopaj = 20;
    bool Tanimli = false;
};
TSozlesmeOranlari SozlesmeOranlari(const TCalismaBaglami &baglam);

struct TSozlesmeSatiri
{
    qint64 ID = 0;
    QString FirmaKodu, Unvani, SozlesmeNo;
    QDate Baslangic, Bitis;
    int Ay = 0;
    Currency YillikKdvHaric, YillikKdv, YillikStopaj, YillikTahsilEdilecek, YillikSozlesmeTutari;
    // Without a whole month (no dates, or the end a month before the start) the monthly columns stay empty.
    bool AylikVar = false;
    Currency AylikSozlesmeTutari, AylikKdvHaric, AylikKdv, AylikStopaj, AylikTahsilEdilecek;
};
// The contracts of every client of the working firm in the working year, by firm code.
QList<TSozlesmeSatiri> SozlesmeListesi(const TCalismaBaglami &baglam);

// One client's contract fields (TSMMMSozlesmeGiris).
struct TSozlesmeKaydi
{
    qint64 ID = 0;
    QString FirmaKodu, Adi, Soyadi, SozlesmeNo;
    QDate Baslangic, Bitis;
    Currency YillikUcret;
};
bool SozlesmeOku(const TCalismaBaglami &baglam, qint64 id, TSozlesmeKaydi &kayit);
// Writes the contract fields and the name of the firm record; empty when saved, else why not.
QString SozlesmeKaydet(const TCalismaBaglami &baglam, const TSozlesmeKaydi &kayit);
