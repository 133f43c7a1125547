#pragma once

// The cost-of-goods-sold voucher of the uniform chart: for every detail account of 153 the opening stock (its
// debit on the opening voucher), the year's purchases (its other debits) less what left it otherwise (its other
// credits), less the counted closing stock, goes to the first detail account of 621. The figures are read first,
// the closing stock is typed against them and the voucher is made from what was confirmed.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class TMuhasebe_SatilanMalinMaliyeti;

struct TSMMStokHesabi
{
    QString HesapKodu;
    QString HesapAdi;
    Currency DonemBasi;
    Currency Alislar;
    // credits of the year other than this voucher's own: purchase returns and goods taken out by hand
    Currency Cikislar;
    Currency DonemSonu;
    Currency Maliyet() const { return DonemBasi + Alislar - Cikislar - DonemSonu; }
};

struct TSatilanMalinMaliyeti
{
    QString MaliyetHesabi;
    QString MaliyetHesapAdi;
    QList<TSMMStokHesabi> Hesaplar;
    Currency Toplam() const;
};

// Reads the figures of the firm's year up to Tarih (empty: 31 December), leaving out the closing vouchers and the
// cost-of-goods-sold voucher made earlier. The closing stocks come back 0. False with Hata when nothing can be read.
bool SatilanMalinMaliyetiHazirla(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, TSatilanMalinMaliyeti &S,
                                 QString &Hata);
// Takes the firm's year backup, then posts the voucher dated Tarih in one transaction; made again it replaces the
// earlier one. Refused (nothing written) when a closing stock is above what the account held or nothing is left
// to post.
bool SatilanMalinMaliyetiFisiKaydet(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih,
                                    const TSatilanMalinMaliyeti &S, QString &Hata);

// False with the period lock's message when Tarih is on or before the firm's lock date: a year-end tool asks it
// before it takes the backup (the posting service would refuse the voucher all the same).
bool YilSonuKilidiDenetle(const QString &FirmaKodu, qint32 Yil, const QDate &Tarih, QString &Hata);
// The copy of the firm's year a year-end tool takes before it writes vouchers, in the backup folder under a name
// of its own that no earlier copy holds. False with Hata when it could not be written.
bool YilSonuYedeginiAl(const QString &FirmaKodu, qint32 Yil, QString &Hata, QString *Dosya = nullptr);
// The integration number of the voucher a year-end tool made earlier under its special code (and, when given, on
// that date): posting under it replaces that voucher. 0 when there is none.
Currency YilSonuFisiEntegreNo(const QString &FirmaKodu, qint32 Yil, qint16 OzelFisKodu, const QDate &Tarih = {});
// One activity log row for a voucher a year-end tool made.
void YilSonuGunlugunuYaz(const QString &FirmaKodu, qint32 Yil, const QString &Islem, const QDate &Tarih,
                         Currency Tutar);
