#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "office/ucret/OfisUcret.h" // TOfisSonuc

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fee current account of a client firm (PEL_MUHASEBE_UCRET_ISLEM): dated debits and credits of the working year,
// listed with a running balance, the office's balance and collection lists over every client-account firm, the
// monthly fee of a client and the bulk fee that turns those fees into movements. Nothing here posts vouchers.

// The description that marks the row brought forward from the previous year, and its OTM_DONEM.
inline const QString kOncekiYildanDevir = QStringLiteral("ÖNCEKİ YILDAN DEVİR");
inline constexpr int kDevirOtomatikDonem = -1000;
// The movement number of the opening-balance row a listing puts on top.
inline constexpr qint64 kDevirSatiriNo = -2;

// The 25 currency names of DOVIZ_CINSI, from 0 "TL" to 24 "Euro".
const QStringList &DovizCinsiAdlari();
// "YTL" in 2005 to 2008, "TL" otherwise.
QString YerelParaBirimiAdi(int yil);
// The name a movement's currency code shows: the local currency for 0 (and unknown codes).
QString HareketParaBirimi(int dovizCinsi, int yil);

struct TCariHareket
{
    qint64 KayitNo = 0; // 0: a new movement
    QDate Tarih;
    int IslemTipi = 0;
    QString BelgeNo, Aciklama;
    QDate Vade;
    Currency Borc, Alacak, Bakiye;
    int DovizCinsi = 0;
    bool Odendi = false;
    int OtmDonem = 0;
    int HesapTuru = 0;
    bool OncekiDonemKaydi() const { return OtmDonem == kDevirOtomatikDonem; }
};
// The movements of the context's firm and year in date order.
QList<TCariHareket> CariHareketler(const TCalismaBaglami &baglam);
std::optional<TCariHareket> CariHareketOku(const TCalismaBaglami &baglam, qint64 kayitNo);
// The first failing check's message, empty when the movement may be saved.
QString CariHareketDenetle(const TCalismaBaglami &baglam, const TCariHareket &h);
// Writes the movement (a new one takes the firm's highest KAYIT_NO + 1 in the same transaction); BAKIYE is
// BORC - ALACAK except on the brought-forward row, whose balance stays as loaded.
TOfisSonuc CariHareketKaydet(const TCalismaBaglami &baglam, TCariHareket &h);
// Removes the movement; a number below 1 (the opening-balance row) removes nothing.
TOfisSonuc CariHareketSil(const TCalismaBaglami &baglam, qint64 kayitNo);

struct TCariFiltre
{
    QDate Bas, Son;     // empty: 1 January, 31 December of the working year
    int ParaIndeksi = 0; // 0 every currency; k >= 1 the code k - 1
    int IslemTipi = -1;
    int HesapTuru = -1;
};
struct TCariListeSatiri
{
    QDate Tarih, Vade;
    QString IslemAdi, BelgeNo, Aciklama, ParaBirimi;
    Currency Borc, Alacak, Bakiye;
    bool TahsilEdildi = false;
    qint64 KayitNo = 0;
    int OtmDonem = 0;
};
struct TCariListe
{
    QList<TCariListeSatiri> Satirlar;
    // The shown rows' sums (BAKIYE as stored, not the running one).
    Currency ToplamBorc, ToplamAlacak, ToplamBakiye;
    QDate Bas, Son;
};
// Rows of the period under the filters; earlier rows make one "DEVİR :" row on top when their debits and credits
// add up to something, the brought-forward row goes above it; the running balance is computed.
TCariListe CariHesapListesi(const TCalismaBaglami &baglam, TCariFiltre filtre);
// The running balance in the rows' order: each row's debit - credit plus the previous row's balance.
void BakiyeleriYurut(QList<TCariListeSatiri> &satirlar);

// ---- The office's lists over the client-account firms ----

// 0 "Tam Liste", 1 "Borç Bakiyeli Müşteriler", 2 "Alacak Bakiyeli Müşteriler", 3 "Bakiyesiz Müşteriler".
const QStringList &BakiyeListeTurleri();
struct TBakiyeSecenekleri
{
    QDate Bas, Son; // empty: the working year's bounds
    int HesapTuru = -1;
    int DovizCinsi = 0;
    int ListeTuru = 0;
    bool OncekiYildanDevir = true;
};
struct TBakiyeSatiri
{
    QString FirmaKodu, FirmaAdi, ParaBirimi;
    Currency Devir, Borc, Alacak, Bakiye;
};
// One row per client-account firm of the working year (by list name), kept or dropped by the list kind.
QList<TBakiyeSatiri> MusteriBakiyeListesi(const TCalismaBaglami &baglam, TBakiyeSecenekleri secenekler);
// The collection list: every movement of the currency counts by its date, the brought-forward row too; no account
// filter. Bakiye only (Devir, Borc and Alacak are folded into it).
QList<TBakiyeSatiri> MusteriTahsilatListesi(const TCalismaBaglami &baglam, QDate bas, QDate son, int dovizCinsi,
                                            int listeTuru);

// ---- Monthly fee and the bulk fee ----

struct TAylikUcret
{
    Currency Tutar;
    QString Aciklama;
};
TAylikUcret AylikUcretOku(const TCalismaBaglami &baglam);
// Refused when the firm has no details row of the year.
TOfisSonuc AylikUcretKaydet(const TCalismaBaglami &baglam, const TAylikUcret &ucret);

// The start checks of the bulk fee: empty when it may run.
QString TopluUcretDenetle(const TCalismaBaglami &baglam, const QDate &tarih);
// For each client-account firm with a monthly fee one "Fatura" / "Muhasebe Ücreti" movement in the local currency,
// dated and described as given; a firm that already has such a movement in that month gets none, so a second run
// adds nothing. All in one transaction; yazilan takes the number written.
TOfisSonuc TopluUcretlendir(const TCalismaBaglami &baglam, const QDate &tarih, const QString &aciklama,
                            int *yazilan = nullptr);
