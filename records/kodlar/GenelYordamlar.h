#pragma once

#include "common/Currency.h"
#include "records/kodlar/KodTablosu.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class TKullaniciBilgisi;
struct TSonCalisilanBilgisi;

// Free functions many screens share: the one-line address of the firm forms, firm lookups, the user record of the
// login and the user's last-worked context, the integration key of posted records, and small code tables with the
// items of their pick lists.

// ---- Addresses and firms ----

// "Yeni MH. Atatürk Cd. No:12/3 06000 Çankaya/Ankara": the quarter without its own quarter word, a quarter suffix
// matching the street's style (" MH." beside "Cd"/"Sk", " M." beside "C"/"S", else " MAH."), the street with dots
// after its abbreviations, the numbers, the postal code and district/province. The country is not written.
void AdresKisaltmalariniDuzenle(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                                QString &tamAdres, const QString &postaKodu, const QString &ulke, const QString &il,
                                const QString &ilce, const QString &daireNo);
// LISTE_ADI of the firm's firm-list row of the year; empty when there is none.
QString FirmaListeAdi(const QString &firmaKodu, qint32 yil);
// The code of the first firm of the year (-1: the working year) whose identity number equals the number's first
// 11 characters or whose tax number equals its first 10; the number itself when none does, or when it is blank.
QString FirmaKoduBul(const QString &kimlikVeyaVergiNo, qint32 yil);

// ---- Users ----

// The user row of the login, with the user's groups; see YoneticiKullanicisiEkle.
bool KullaniciyiOku(TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan, const QString &kullaniciKodu,
                    bool varsayilanlariOlustur, const QString &yoneticiParolaOzeti = QString());
// Takes the current firm's year, month and firm code into the record and stores the record in the user's row.
void SonCalisilanBilgileriKaydet(const TKullaniciBilgisi &kullanici, TSonCalisilanBilgisi &sonCalisilan);

// ---- Posting keys ----

// MD5 (32 lower-case hexadecimal digits) of the Windows-1254 bytes of: the number as "0000000000", the date as
// ddmmyyyy, the trimmed description right-aligned in 20 characters (longer ones keep their last 20) and the
// trimmed account code without a final "X" and then a final "-". Posting stores it to recognise a source record
// posted again.
QString EntegreKoduOlustur(double numara, const QString &aciklama, const QString &hesapKodu, const QDate &tarih);

// ---- Code tables ----

// 0 "Mahsup", 1 "Tahsil", 2 "Tediye", 3 "Açılış", 4 "Kapanış", any other "Tanımsız".
QString MuhasebeFisTuruAdi(int tur);
// 0 "Gider", 1 "Gelir", any other "Tanımsız".
QString IsletmeFisTuruAdi(int tur);
// The payment kinds of the accounts, comma-separated in list order: 100 "NAKİT", 101 and 103 "ÇEK", 102 "BANKA",
// 108, 127, 300 and 309 "KREDİ", 121 and 321 "SENET" (the number before the first blank or dot); others nothing.
QString OdemeSekilleriniBul(const QStringList &hesapKodlari);
// 0 "TL", 1 "USD" ... 19 "PKR"; any number outside 1-19 "TL".
QString DovizKoduAdi(int numara);
// The number of a currency code, compared exactly; 0 for an unknown code.
int DovizNumarasiBul(const QString &kod);
// The currency pick list: "Tanımsız" (value -1, no image) first when asked, then one item per number 0-19 with
// the number as image and description the code; the value is the number, or with kodDegerli the code.
TResimliKomboOgeleri DovizOgeleri(bool tanimsizEkle, bool kodDegerli);
// Twelve months (values 1-12, "OCAK" ... "ARALIK") or four quarters (values 1, 4, 7, 10, "OCAK-MART" ...).
TResimliKomboOgeleri DonemOgeleri(bool ucAylik);
// First and last day of the chosen period of the working year: kind 0 monthly (period index 0-11 the month),
// kind 1 quarterly (period index 0-3). Anything else gives two empty dates.
void DonemTarihleriAl(int donemTuruIndeksi, int donemIndeksi, QDate &baslangic, QDate &bitis);

// The stamp taxes of the declarations of one year, one amount per declaration-kind code.
struct TBeyannameDamgaVergileri
{
    static const std::array<QString, 19> &Kodlar();
    std::array<Currency, 19> Tutarlar{};
    // The amount of a code of Kodlar(); 0 for any other.
    Currency Tutar(const QString &kod) const;
};

// One row of the reference module's stamp-tax table.
struct TDamgaVergisiSatiri
{
    int Yil = 0;
    QString Kod;
    Currency Degeri;
};
// The rows come from the reference module's stamp-tax table (KodlarServisleri().DamgaVergisiKancasi).
// Every row of the year with one of the codes sets that amount; missing codes stay 0.
TBeyannameDamgaVergileri BeyannameDamgaVergileriAl(int yil);

// The amount, or 1 for 0.
Currency SifirsaBirTutar(Currency tutar);

// ---- Small text and file routines ----

// Seven blanks for every blank of the text, put before it.
QString GirintiEkle(const QString &metin);
// The first two parts of the text split at ":" (trimmed, empty parts dropped); missing parts are empty.
void IkiNoktaIleAyir(const QString &metin, QString &birinci, QString &ikinci);
// Deletes every file of the folder whose name matches the mask (letter case ignored); folders stay.
void KlasordekiDosyalariSil(const QString &klasor, const QString &maske);
// The voucher-recovery folder of the current database, firm and year under the user's data folder, created when
// missing; ends with "/".
QString FisKurtarmaKlasoru();
// Every character a blank, a digit, "@", a capital A-Z or one of Ç Ö Ü Ğ İ Ş; true for the empty text.
bool GecerliKarakterlerMi(const QString &metin);
