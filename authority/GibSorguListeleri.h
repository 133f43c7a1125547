#pragma once

// The single questions of the internet tax office about the current firm and its collections and accruals, as a
// description table, one row per page: its command and parameters, its columns (field, caption, where the answer
// gives the value), its captions and print. No widgets; the one list page and the one item page of
// GibTekSorgular.h read these rows and run them through a session.

#include "common/Currency.h"
#include "framework/bellek/BellekTablosu.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <span>

class TGibSorgusu;

// What the questions send of the current firm.
struct TGibFirmaBilgisi
{
    QString FirmaKodu;
    int Yil = 0;
    QString VergiNo;
    QString TCKimlikVergiNo;
    int VergiDairesiKodu = 0;
    bool Sirket = false;
};
// The working firm (TFirma) as the questions need it.
TGibFirmaBilgisi CalisilanGibFirmasi();

// One grid column over a field of an in-memory table.
struct TGibSutunu
{
    enum TTip : quint8 { Metin, Tarih, TarihSaat, Tamsayi, Para };
    QString Alan = {};
    QString Baslik = {};
    TTip Tip = Metin;
    bool Gizli = false;
    // Texts of the values of an integer column (1 "Faal", 2 "Terk").
    QMap<int, QString> Degerler = {};
    // Zero amounts shown empty.
    bool SifirBos = false;
    // Summed in the footer.
    bool Toplam = false;
};

// How a field's value is read from an object of the answer.
enum TGibDonusum : quint8 {
    // nothing is read: the field stays empty (or is written otherwise, as the totals of the lines)
    gdYok,
    // the member's text, cut to Kirp characters when Kirp is set
    gdMetin,
    // a number, or a text read leniently; 0 when missing
    gdTamsayi,
    // "yyyymmdd" (YilAyGunTarihOku), "dd.mm.yy" (GunAyYilTarihOku): no date when blank or no date
    gdYilAyGun,
    gdGunAyYil,
    // a short date: blank is no date, anything else that is no date raises TarihDonusumHatasi
    gdKisaTarih,
    // an amount in the service's text (JsonParaCevir)
    gdParaMetni,
    // an amount with "." for decimals (JsonUyeParaDegeri): raises VariantDonusumHatasi for one that is none
    gdNoktaliPara,
    // a 12-character period as "mm/yyyy - mm/yyyy" (BeyanDonemiMetni) of the first Kirp characters
    gdBeyanDonemi,
    // the time of the query
    gdSorguZamani,
    // the value of the list's current item under the field Uye (the lines' link to their item)
    gdKalemAlani,
};

// One column of a page: the field of its in-memory list, the grid column over it and where the answer gives it.
// The grid shows the field by its kind: texts, dates, date and time, integers, amounts.
struct TGibSutunTanimi
{
    QString Alan;
    TFieldType Tur = ftString;
    int Boy = 0;
    QString Baslik = {};
    const char *Uye = nullptr;
    TGibDonusum Donusum = gdMetin;
    int Kirp = 0;
    bool Gizli = false;
    QMap<int, QString> Degerler = {};
    bool SifirBos = false;
    bool Toplam = false;
};
// The in-memory list's fields and the grid's columns of a page's columns, in their order.
TAlanTanimlari GibAlanlari(const QList<TGibSutunTanimi> &Sutunlar);
QList<TGibSutunu> GibSutunlari(const QList<TGibSutunTanimi> &Sutunlar);

// Where a parameter's value comes from.
enum TGibParametreKaynagi : quint8 {
    gpSabit,
    gpVergiNo,
    gpTCKimlikVergiNo,
    // the tax office's code in six digits
    gpVergiDairesi,
    // the range's start or end as "yyyyMMdd"
    gpBaslangicGunu,
    gpBitisGunu,
    // the range's start or end as the object {"ay": "mm", "yil": "yyyy"}
    gpBaslangicDonemi,
    gpBitisDonemi,
    // the range's start or end month ("mm") or year ("yyyy")
    gpBaslangicAyi,
    gpBaslangicYili,
    gpBitisAyi,
    gpBitisYili,
    // the object {"vkn": the identity or tax number}
    gpTCKimlikNesnesi,
    // the list's current item under the field Deger
    gpKalemAlani,
};

struct TGibParametre
{
    QString Ad;
    TGibParametreKaynagi Kaynak = gpSabit;
    // The text of gpSabit, the field of gpKalemAlani.
    QString Deger = {};
    // Characters taken out of the value.
    QString Silinen = {};
};

// The choices of a page's date range.
enum TGibDonemSecenekleri : quint8 {
    // the months and the working period, the working period chosen
    gdsAylar,
    // the working year, the months, the quarters, the working period and the previous year, the working year chosen
    gdsYillar,
    // the same without the quarters
    gdsYillarUcAysiz,
};

// The report variables a list page's print fills beside its title.
enum TGibRaporDegiskenleri : quint8 {
    grdYok,
    // "Donemi": the previous month's name and year
    grdGecenAy,
    // "BasAy", "BitAy", "BasYil", "BitYil" of the range
    grdDonemAyYil,
    // "BaslangicTarihi", "BitisTarihi" of the range
    grdDonemTarihleri,
    // "SorguBaslangic", "SorguBitis": the period the answer reported
    grdYanitDonemi,
};

// The list pages with one command and one list.
enum TGibListeTuru : quint8 {
    gltOncekiAyVerilmeyenler,
    gltSubeBilgileri,
    gltBeyannameler,
    gltGumrukCikis,
    gltEkstre,
    gltIslenmeyenOdemeler,
};

struct TGibListeTanimi
{
    TGibListeTuru Tur;
    // The page's class.
    QString Sinif;
    QString Baslik;
    QString IslemMetni;
    // The dispatcher command; the address is "/intvrg_server/dispatch?cmd=" + Komut + "&callid=" + an identifier.
    QString Komut;
    // Whether an error answer is shown to the user.
    bool HataGoster;
    QList<TGibParametre> Parametreler;
    // The members from the answer down to its array; an object of the array is first opened at Oge when set.
    QList<const char *> Dizi;
    const char *Oge;
    QList<TGibSutunTanimi> Sutunlar;
    // The list's sort ("A;B"); the grouped pages keep their groups together.
    QString Siralama;
    QString RaporDosyasi;
    QString RaporAdi;
    QString RaporBasligi;
    TGibRaporDegiskenleri RaporDegiskenleri;
    // The footer's count ("#" the number of rows); empty: none.
    QString AdetMetni;
    TGibDonemSecenekleri Donemler;
    // The range is shown, the firm's tax number is shown, the period the answer reports ("bastarih", "bittarih" of
    // its data) is shown.
    bool DonemGosterilir;
    bool VergiNoGosterilir;
    bool YanitDonemi;
    // A firm change empties the list; a year or period change moves the range with the working period.
    bool FirmadaBosalir;
    bool DonemiIzler;
    // A double click opens the filed declaration of the row ("beyanoid").
    bool BeyannameAcilir;
    // Said after a query whose answer was read and held no row; empty: nothing.
    QString BulunamadiMesaji;
};
std::span<const TGibListeTanimi> GibListeTanimlari();
const TGibListeTanimi &GibListeTanimi(TGibListeTuru Tur);

// "/intvrg_server/dispatch?cmd=<Komut>&callid=" + a new identifier of 13 characters.
QString GibKomutYolu(const QString &Komut);

// The parameters in their order from the firm, the range and, for the lines, the list's current item.
void GibParametreleri(const QList<TGibParametre> &Parametreler, const TGibFirmaBilgisi &Firma, const QDate &Baslangic,
                      const QDate &Bitis, TGibSorgusu &Sorgu, const TBellekTablosu *Kalem = nullptr);
void GibListeParametreleri(TGibListeTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu);

// The period the statement's answer reports.
struct TGibEkstreDonemi
{
    QDate Baslangic;
    QDate Bitis;
};

// Appends one row per object of the answer's array (non-objects skipped, a missing or mistyped array adds none);
// texts cut to the fields' sizes. The number of rows added. A value that cannot be read (a short date that is no
// date) raises before its row is added; the period the answer reports goes into Donem when given.
int GibListesiniDoldur(TGibListeTuru Tur, const nlohmann::ordered_json *Yanit, TBellekTablosu &Liste,
                       TGibEkstreDonemi *Donem = nullptr);

// A 12-character period (start year, start month, end year, end month) as "mm/yyyy - mm/yyyy"; any other text
// unchanged.
QString BeyanDonemiMetni(const QString &Donem);

// The previous-year provisional tax: the command of companies or of persons.
QString OncekiYilGeciciVergiKomutu(bool Sirket);
// "<previous calendar year> yılında geçici vergi ödenmemiştir.", the service's own message after it when it gave one.
QString GeciciVergiOdenmediMetni(int BuYil, const QString &ServisMesaji);

// ---- Collections and accruals: items, then the lines of every item ----

enum TGibKalemTuru : quint8 { gktTahsilat, gktTahakkuk };

struct TGibKalemTanimi
{
    TGibKalemTuru Tur;
    QString Sinif;
    QString Baslik;
    QString IslemMetni;
    QString KalemKomutu;
    QString SatirKomutu;
    QList<TGibParametre> KalemParametreleri;
    QList<TGibParametre> SatirParametreleri;
    // The members from the answer down to the items' and the lines' arrays; an object without a text under the
    // required member is skipped.
    QList<const char *> KalemDizisi;
    const char *KalemZorunluUyesi;
    QList<const char *> SatirDizisi;
    const char *SatirZorunluUyesi;
    QList<TGibSutunTanimi> ListeSutunlari;
    QList<TGibSutunTanimi> DetaySutunlari;
    // The lines' sums written onto their item: the line's field and the item's; also zero sums when set.
    QList<QPair<QString, QString>> Toplamlar;
    bool SifirToplamYazilir;
    QString ListeSiralamasi;
    // The linking field of the lines.
    QString DetayAnahtarAlani;
    QString ListeVeriSetiAdi;
    QString DetayVeriSetiAdi;
    QString RaporAdi;
    QString DetayliRaporAdi;
    QString RaporBasligi;
    QString AdetMetni;
    TGibDonemSecenekleri Donemler;
};
std::span<const TGibKalemTanimi> GibKalemTanimlari();
const TGibKalemTanimi &GibKalemTanimi(TGibKalemTuru Tur);

void GibKalemParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu);
// The items of the answer with a text under the required member ("odemetarihi" of collections, "vergikodu" of
// accruals). Dates that are no short date raise TarihDonusumHatasi.
int GibKalemleriniDoldur(TGibKalemTuru Tur, const nlohmann::ordered_json *Yanit, const QDateTime &SorguZamani,
                         TBellekTablosu &Liste);
// The lines command's parameters for the list's current item; an accrual number without "/" and "-".
void GibSatirParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const TBellekTablosu &Liste,
                           TGibSorgusu &Sorgu);
// The lines of the current item into Detay and its totals onto the item (exact, fixed point): collections always
// set their three totals (zero without lines), accruals their total only when it is not zero. Money texts that
// are no amount raise VariantDonusumHatasi before anything of the item is written.
void GibSatirlariniDoldur(TGibKalemTuru Tur, const nlohmann::ordered_json *Yanit, TBellekTablosu &Liste,
                          TBellekTablosu &Detay);
