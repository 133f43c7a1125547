#pragma once

// The tax entries of a firm (PEL_VERGI_KAYITLARI): per tax and period the main tax in line 00, the bound taxes in
// lines 01 to 07 and their sums in line 08, each line with accrual, late-payment interest, payment date, paid amount
// and balance. Their save, their delete with the voucher posted for them, their posting into the general ledger
// through the posting service, the payment list of a firm and the posting settings given to every ledger firm.
// No widgets; database errors reach the caller as TVeritabaniHatasi.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "office/vergi/VergiTanimlari.h"
#include "records/kodlar/KodluListeDosyalari.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace vergitakip {

// The special voucher code of the tax payments' vouchers: the next free code after the office's 30 to 34.
constexpr qint16 kVergiOdemesiOzelFisKodu = 35;

// Line 08 holds the sums of lines 00 to 07.
constexpr int kVergiSatirSayisi = 9;
constexpr int kToplamSatiri = 8;

// The status marks of an entry (DURUM), bit by bit.
enum TVergiDurumu : qint32 {
    vdTelefon = 1 << 0,
    vdSms = 1 << 1,
    vdFaks = 1 << 2,
    vdElden = 1 << 3,
    vdMusteriAdinaOdendi = 1 << 4,
    vdTahsilEdildi = 1 << 5,
};

struct TVergiSatiri
{
    // Line 00's code is the entry's VERGI_KODU.
    QString VergiKodu;
    QDate OdemeTarihi;
    Currency Tahakkuk, GecikmeZammi, Odenen, Bakiye;
};

struct TVergiKaydi
{
    qint32 ID = 0;
    QDate Donemi;
    QString VergiKodu;
    // BEYANNAME_ENT_KODU: the key of the entry within the firm; -1 while new.
    Currency EntegreKodu = Currency::Tamsayi(-1);
    std::array<TVergiSatiri, kVergiSatirSayisi> Satirlar;
    QString OdemeYeri;
    Currency EntegreNo;
    QString SubeKodu;
    qint32 Durum = 0;
    Currency AsgariGecimIndirimi;

    // Every balance = accrual + interest - paid; line 08 the sums of lines 00 to 07.
    void Hesapla();
    // Lines 00 to 07: paid = accrual + interest, balance 0; the lines 01 to 07 with a code and no payment date take
    // line 00's date.
    void TamamiOdendi();
};

// A new entry of a definition: line 00 the main tax, lines 01 to 07 the bound taxes that have a code, each with its
// fixed amount as accrual.
TVergiKaydi YeniVergiKaydi(const TVergiTanimi &Tanim);

// The context firm's entry of that key whose period lies in the year (-1: any year); none when missing.
std::optional<TVergiKaydi> VergiKaydiOku(const TCalismaBaglami &Baglam, Currency EntegreKodu, qint32 Yil = -1);
// The context firm's entries in period order.
QList<TVergiKaydi> VergiKayitlariOku(const TCalismaBaglami &Baglam);

struct TVergiKayitSonucu
{
    bool Kaydedildi = false;
    QString Mesaj, Baslik;
};

// Stores the entry for the context's firm, its lines and balances recomputed first: a new one (key -1) takes the
// firm's next reference number as its key, far below the 13-digit keys of the automatic accruals; an existing one
// replaces the row of its key. Refused without a period ("Lütfen \"DÖNEMİ\" bölümünü doldurunuz."). The key and
// ID are set afterwards.
TVergiKayitSonucu VergiKaydiKaydet(const TCalismaBaglami &Baglam, TVergiKaydi &Kayit);

// Stores the entry and posts its payments as one ledger voucher of special code 35, both in the posting
// transaction; a re-post replaces the voucher of the entry's ENTEGRE_NO. The voucher is dated the latest payment
// date of its lines and falls in that date's year. Per line with a code: the interest paid is its interest up to
// its paid amount; the line's account (ENTEGRE1..8) is debited with the rest of the paid amount up to the
// accrual, GECIKME_ZAMMI with the interest paid, ENTEGRE9 with what was paid above accrual and interest;
// ENTEGRE_KASA is credited with the total paid; the interest paid also debits KKE_GIDER and credits
// KKE_GIDER_ALACAK. The accounts come from the posting settings of the tax for the firm and that year. Refused
// with a message when nothing is paid, no payment date is given or an account the voucher needs is not set.
TVergiKayitSonucu VergiKaydiEntegreEt(const TCalismaBaglami &Baglam, TVergiKaydi &Kayit, bool HataUyarisi = true);

// Deletes the entry of the key and the voucher posted for it, in one transaction; false with the reason when the
// voucher could not be removed (the entry then stays).
bool VergiKaydiSil(const TCalismaBaglami &Baglam, Currency EntegreKodu, QString *Hata = nullptr);

// One row of the payment list.
struct TVergiOdemeSatiri
{
    QDate Donem;
    QString VergiKodu, VergiAdi;
    Currency Tahakkuk, GecikmeZammi, Odenen, Bakiye;
    QDate OdemeTarihi;
    qint32 Durum = 0;
    Currency EntegreKodu;
};

// The context firm's entries of a code (empty: every code) whose period is in the context's year, or with
// oncekiYillar not after it; amounts of 2004 and earlier in new lira. Names are the definitions'.
QList<TVergiOdemeSatiri> VergiOdemeListesi(const TCalismaBaglami &Baglam, const QString &VergiKodu, bool OncekiYillar);

// One row of an entry's details: line 00 and the lines 01 to 07 that have a code.
struct TTahakkukDetayi
{
    QString Kod, VergiAdi;
    TVergiSatiri Satir;
};
// The entry of the key (any year); the names of bound lines from the tax codes ("Tanımsız Vergi" when the code
// is not there), line 00 named anaVergiAdi. Empty when the entry is missing.
QList<TTahakkukDetayi> TahakkukDetaylari(const TCalismaBaglami &Baglam, Currency EntegreKodu,
                                         const QString &AnaVergiAdi, QDate *Donemi = nullptr);

// The posting settings of every code for each ledger firm of the context's year the user sees (firm list with the
// module "MUH"); firmaIlerleme is told each firm. The number of firms written.
int VergiEntegreKodlariniTumFirmalaraYaz(const TCalismaBaglami &Baglam,
                                         const QMap<QString, TVergiEntegreKodlari> &Kodlar,
                                         const std::function<void(int, int)> &Ilerleme = {});

} // namespace vergitakip
