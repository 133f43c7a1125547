#pragma once

// The tax-tracking list over every client firm of the working year: per firm and tax definition the open balance of
// the tax in its list month, the accounting fee and the totals; and the automatic accruals that fill the entries of
// the working month from each firm's stored returns. No widgets; database errors reach the caller.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "office/vergi/VergiTanimlari.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

namespace vergitakip {

// The column of a definition: "SUTUN_" and the code in Latin upper case, any other character "_".
QString VergiTakibiSutunAdi(const QString &Kod);

// The first day of the month a definition's list shows in the working month: the month minus the list period,
// into the year before when it falls below 1. A period of none (-1) counts as 0.
QDate ListeAyiBasi(qint32 Yil, int Ay, int ListeDonemi);

// The key of an automatic accrual: "54550", the link, the year, the month in two digits and "0" read as a number,
// plus the link: 13 digits ending in the link.
Currency OtomatikTahakkukAnahtari(int Baglanti, qint32 Yil, int Ay);
// The period of the automatic accrual of a link in the working month: the month's last day for the annual
// returns, the month before's for VAT and withholding, two months before for the provisional taxes.
QDate OtomatikTahakkukDonemi(int Baglanti, qint32 Yil, int Ay);

// A firm of the list, as the firm list and its record of the year give it.
struct TTakipFirmasi
{
    QString FirmaKodu, ListeAdi;
    bool Muhasebe = false, Isletme = false, SMeslek = false, SabitKiymet = false, Personel = false;
    QString Adi, Soyadi, CepTelefonu, VergiDairesi, VergiNo;
    bool Sirket = false, KdvUcAylik = false, MuhtasarUcAylik = false;
    double Yuvarlama = 1;
    // Any of the three books.
    bool Defterli() const { return Muhasebe || Isletme || SMeslek; }
};

// Whether the automatic accrual of a link is left out for the firm in the working month.
bool OtomatikTahakkukAtlanir(int Baglanti, int Ay, const TTakipFirmasi &Firma);

// The head firms of the context's year the context's user sees, in list-name order, with their records.
QList<TTakipFirmasi> TakipFirmalari(const TCalismaBaglami &Baglam);

// Told the firm and its position (from 1) and the count; returns false to stop.
using TTakipIlerlemesi = std::function<bool(const QString &listeAdi, int konum, int toplam)>;

// Creates or refreshes, for every firm, the entries of the working month that its returns give (links 1 to 6):
// one entry per key, its payments kept on a refresh. The data folder is where the firms' record files are found.
// The number of entries written.
int BeyannameleriEntegreEt(const TCalismaBaglami &Baglam, int Ay, const QString &VeriKlasoru,
                           const TTakipIlerlemesi &Ilerleme = {});

struct TVergiTakipSatiri
{
    QString FirmaKodu, FirmaAdi, CepTelefonu, VergiDairesi, VergiNo;
    // Keyed by definition code; a definition without an entry in its list month has no value.
    QHash<QString, Currency> Vergiler;
    Currency VergiToplami, MuhasebeUcreti, Toplam;
};

struct TVergiTakipListesi
{
    QList<TVergiTanimi> Tanimlar;
    QList<TVergiTakipSatiri> Satirlar;
    // The definitions some row holds a value of: the columns that stay shown.
    QList<QString> DoluSutunlar() const;
};

// The list of the working month: every firm of the year keeping a book, fixed assets or payroll, one value per
// definition (the sum of BAKIYE_08 of its entries dated in the definition's list month), the fee (the firm's fee
// movements of the year in the local currency up to the month's end) and the totals. Four statements over all firms:
// the firms' records of the year, the firms, the entries of the months the definitions look at, the fees; the
// entries of a local database on a second attachment of their own, read while the rest is.
TVergiTakipListesi VergiTakibiListesiHazirla(const TCalismaBaglami &Baglam, int Ay,
                                             const TTakipIlerlemesi &Ilerleme = {});

} // namespace vergitakip
