/*
 * Turns two constant tables into requests and rows for the query pages. Before a query, the
 * parameter functions walk a definition's TGibParametre list and write each value into a
 * TGibSorgusu; after it, the fill functions follow the definition's member path to an array,
 * convert the objects through deger and append rows to an in-memory table. Collections and
 * accruals take two rounds: items first, then the lines of the list's current item, whose sums go
 * back onto it. That item must stay current between building the lines request and storing its
 * answer.
 */
#include "authority/GibSorguListeleri.h"

#include "authority/GibOturumu.h"
#include "authority/GibSorgusu.h"
#include "common/Cevirmeler_Tarih.h"
#include "common/ag/JsonOkuyucular.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// ---- The pages ----

std::span<const TGibListeTanimi> listeler()
{
    // The maps are plain locals built on every call, but only the first call copies them into the
    // static table below. They give the grid a text for a stored number: an isyerituru of 2 stays
    // 2 in the field and shows as "Şube".
    const QMap<int, QString> kFaalTerk = {{1, u"Faal"_s}, {2, u"Terk"_s}};
    const QMap<int, QString> kIsyeriTurleri = {{1, u"Merkez"_s}, {2, u"Şube"_s}, {3, u"Mükellefiyetsiz Şube"_s}};
    // Row order must follow TGibListeTuru, because GibListeTanimi uses the enum value as the
    // index: gltEkstre is 4 and has to find the fifth row. Alan is the table's field and Uye the
    // answer's member, and the two may differ: beyanoid is filled from beyoid and islenmeyenmiktar
    // from islenemeyenmiktar, so neither can be renamed just to match the other.
    static const TGibListeTanimi t[] = {
        {.Tur = gltOncekiAyVerilmeyenler,
         .Sinif = u"TGib_OncekiAyVerilmeyenBeyannameler"_s,
         .Baslik = u"Önceki Ay Verilmeyen Beyannameler"_s,
         .IslemMetni = u"Önceki Ay Verilmeyen Beyannameler"_s,
         .Komut = u"gibMesajIslemleri_oncekiAyVerilmeyenBeyListele"_s,
         .HataGoster = true,
         .Parametreler = {},
         .Dizi = {"data", "mesajlistesi"},
         .Oge = nullptr,
         .Sutunlar = {{u"adsoyadunvan"_s, ftString, 100, u"Firma Unvanı"_s, "adsoyadunvan"},
                      {u"vergituru"_s, ftString, 20, u"Vergi Türü"_s, "vergituru"},
                      {u"calistirmatarihi"_s, ftString, 20, u"Çalıştırma Tarihi"_s, "calistirmatarihi", gdMetin, 0,
                       true},
                      {u"vergidonem"_s, ftString, 20, u"Vergi Dönemi"_s, "vergidonem"},
                      {u"tcnvkn"_s, ftString, 20, u"TC Vergi No"_s, "tcknvkn"},
                      {u"vdkodu"_s, ftString, 20, u"Vergi Dairesi Kodu"_s, "vdkodu"}},
         .Siralama = {},
         .RaporDosyasi = u"Önceki Ay Verilmeyen Beyannameler.fr3"_s,
         .RaporAdi = u"Önceki Ay Verilmeyen Beyannameler"_s,
         .RaporBasligi = u"ÖNCEKİ AY VERİLMEYEN BEYANNAMELER"_s,
         .RaporDegiskenleri = grdGecenAy,
         .AdetMetni = u"# Adet"_s,
         .Donemler = gdsAylar,
         .DonemGosterilir = false,
         .VergiNoGosterilir = false,
         .YanitDonemi = false,
         .FirmadaBosalir = false,
         .DonemiIzler = false,
         .BeyannameAcilir = false,
         .BulunamadiMesaji = {}},
        {.Tur = gltSubeBilgileri,
         .Sinif = u"TGib_SubeBilgileriSorgulama"_s,
         .Baslik = u"Şube Bilgileri Sorgulama"_s,
         .IslemMetni = u"Şube Bilgileri Sorgulama"_s,
         .Komut = u"subeBilgiIslemleri_subeBilgiSorgula"_s,
         .HataGoster = true,
         .Parametreler = {{u"pagenum"_s, gpSabit, u"1"_s}, {u"sorguVD"_s, gpSabit}, {u"vergiNo"_s, gpVergiNo}},
         .Dizi = {"data", "SUBEARRAY"},
         .Oge = nullptr,
         .Sutunlar = {{u"birimfaal"_s, ftInteger, 0, u"FAAL / TERK"_s, "birimfaal", gdTamsayi, 0, false, kFaalTerk},
                      {u"isebaslamatar"_s, ftDate, 0, u"İŞE BAŞLAMA TARİHİ"_s, "isebaslamatar", gdYilAyGun},
                      {u"isibirakmatar"_s, ftDate, 0, u"İŞİ BIRAKMA TARİHİ"_s, "isibirakmatar", gdYilAyGun},
                      {u"isyeriadres"_s, ftString, 150, u"İŞYERİ ADRESİ"_s, "isyeriadres"},
                      {u"isyerituru"_s, ftInteger, 0, u"İŞYERİ TÜRÜ"_s, "isyerituru", gdTamsayi, 0, false,
                       kIsyeriTurleri},
                      {u"subeadi"_s, ftString, 40, u"ŞUBE ADI"_s, "subeadi"},
                      {u"vdkodu"_s, ftString, 20, u"VERGİ DAİRESİ KODU"_s, "vdkodu"},
                      {u"subeno"_s, ftInteger, 0, u"ŞUBE NO"_s, "subeno", gdTamsayi}},
         .Siralama = {},
         .RaporDosyasi = u"Şube Bilgileri Listesi.fr3"_s,
         .RaporAdi = u"Şube Bilgileri Listesi"_s,
         .RaporBasligi = u"ŞUBE BİLGİLERİ LİSTESİ"_s,
         .RaporDegiskenleri = grdYok,
         .AdetMetni = u"# Adet"_s,
         .Donemler = gdsAylar,
         .DonemGosterilir = false,
         .VergiNoGosterilir = true,
         .YanitDonemi = false,
         .FirmadaBosalir = true,
         .DonemiIzler = false,
         .BeyannameAcilir = false,
         .BulunamadiMesaji = {}},
        {.Tur = gltBeyannameler,
         .Sinif = u"TGib_MukellefBeyannamelerSorgusu"_s,
         .Baslik = u"Beyannameler Sorgusu"_s,
         .IslemMetni = u"Beyannameler"_s,
         .Komut = u"beyannameIslemleri_beyannameSorgulaSorgu"_s,
         .HataGoster = true,
         .Parametreler = {{u"basDonem"_s, gpBaslangicDonemi},
                          {u"bitDonem"_s, gpBitisDonemi},
                          {u"vkn"_s, gpTCKimlikNesnesi}},
         .Dizi = {"data", "beyanname", "beyanname"},
         .Oge = nullptr,
         .Sutunlar = {{u"beyanname_turu"_s, ftString, 50, u"BEYANNAME TÜRÜ"_s, "beyanname_turu"},
                      {u"donem"_s, ftString, 20, u"BEYAN DÖNEMİ"_s, "donem", gdBeyanDonemi, 20},
                      {u"aciklama"_s, ftString, 150, u"DÜZELTME GEREKÇESİ"_s, "aciklama"},
                      {u"beyanoid"_s, ftString, 30, u"BEYANNAME OİD"_s, "beyoid", gdMetin, 0, true}},
         .Siralama = u"beyanname_turu"_s,
         .RaporDosyasi = u"Beyannameler Listesi.fr3"_s,
         .RaporAdi = u"Beyannameler Listesi"_s,
         .RaporBasligi = u"BEYANNAMELER LİSTESİ"_s,
         .RaporDegiskenleri = grdDonemAyYil,
         .AdetMetni = u"# Adet"_s,
         .Donemler = gdsYillar,
         .DonemGosterilir = true,
         .VergiNoGosterilir = false,
         .YanitDonemi = false,
         .FirmadaBosalir = true,
         .DonemiIzler = true,
         .BeyannameAcilir = true,
         .BulunamadiMesaji = {}},
        {.Tur = gltGumrukCikis,
         .Sinif = u"TGib_GumrukCikisBeyannameSorgulama"_s,
         .Baslik = u"Gümrük Çıkış Beyannamesi Sorgulama"_s,
         .IslemMetni = u"Gümrük Çıkış Beyannamesi Sorgulama"_s,
         .Komut = u"gumrukIslemleri_gumrukSorgulaSorgu"_s,
         .HataGoster = true,
         .Parametreler = {{u"tarih"_s, gpSabit, u"true"_s},
                          {u"tescil"_s, gpSabit, u"false"_s},
                          {u"vkn"_s, gpVergiNo},
                          {u"basTarih"_s, gpBaslangicGunu},
                          {u"bitTarih"_s, gpBitisGunu},
                          {u"tescilNo"_s, gpSabit}},
         // the answer's data is the array itself
         .Dizi = {"data"},
         .Oge = nullptr,
         .Sutunlar = {{u"gumruk"_s, ftString, 50, u"GÜMRÜK"_s, "gumruk"},
                      {u"tescilNo"_s, ftString, 50, u"TESCİL NO"_s, "tescilNo", gdMetin, 40},
                      {u"kapanisTarihi"_s, ftDate, 0, u"KAPANIŞ TARİHİ"_s, "kapanisTarihi", gdKisaTarih}},
         .Siralama = {},
         .RaporDosyasi = u"Gümrük Çıkış Beyannameleri.fr3"_s,
         .RaporAdi = u"Gümrük Çıkış Beyannameleri"_s,
         .RaporBasligi = u"GÜMRÜK ÇIKIŞ BEYANNAMELERİ LİSTESİ"_s,
         .RaporDegiskenleri = grdDonemTarihleri,
         .AdetMetni = u"# Adet"_s,
         .Donemler = gdsAylar,
         .DonemGosterilir = true,
         .VergiNoGosterilir = false,
         .YanitDonemi = false,
         .FirmadaBosalir = false,
         .DonemiIzler = false,
         .BeyannameAcilir = false,
         .BulunamadiMesaji = {}},
        {.Tur = gltEkstre,
         .Sinif = u"TGib_EkstreDokumu"_s,
         .Baslik = u"Ekstre Dökümü"_s,
         .IslemMetni = u"Ekstre Dökümü"_s,
         .Komut = u"ekstreIslemleri_ekstreSonuc"_s,
         .HataGoster = true,
         .Parametreler = {{u"bagliVD"_s, gpVergiDairesi}, {u"vkn"_s, gpVergiNo}},
         .Dizi = {"data", "ekstreler"},
         .Oge = "ekstre",
         .Sutunlar = {{u"fisturu"_s, ftString, 10, u"FİŞ TÜRÜ"_s, "fisturu"},
                      {u"vergituru"_s, ftString, 20, u"VERGİ TÜRÜ"_s, "vergituru"},
                      {u"tarih"_s, ftDate, 0, u"TARİH"_s, "tarih", gdGunAyYil},
                      {u"fisnumarasi"_s, ftString, 50, u"FİŞ NUMARASI"_s, "fisnumarasi"},
                      {u"miktar"_s, ftString, 20, u"MİKTAR"_s, "miktar"},
                      {u"vergilendirmedonemi"_s, ftString, 30, u"VERGİLENDİRME DÖNEMİ"_s, "vergilendirmedonemi"},
                      {u"aciklama"_s, ftString, 100, u"AÇIKLAMA"_s, "aciklama"}},
         .Siralama = u"fisturu"_s,
         .RaporDosyasi = u"Gib Ekste Sorgu.fr3"_s,
         .RaporAdi = u"Gib Ekstre Sorgulama"_s,
         .RaporBasligi = u"GİB EKSTRE SORGULAMA"_s,
         .RaporDegiskenleri = grdYanitDonemi,
         .AdetMetni = u"# Adet"_s,
         .Donemler = gdsAylar,
         .DonemGosterilir = false,
         .VergiNoGosterilir = false,
         .YanitDonemi = true,
         .FirmadaBosalir = false,
         .DonemiIzler = false,
         .BeyannameAcilir = false,
         .BulunamadiMesaji = {}},
        {.Tur = gltIslenmeyenOdemeler,
         .Sinif = u"TGib_IslenmeyenOdemeler"_s,
         .Baslik = u"İşlenmeyen Ödemeler Sorgusu"_s,
         .IslemMetni = u"İşlenmeyen Ödemeler Sorgusu"_s,
         .Komut = u"emanetIslemleri_islenemeyenOdemeSonuc"_s,
         .HataGoster = true,
         .Parametreler = {{u"bagliVD"_s, gpVergiDairesi}, {u"vkn"_s, gpVergiNo}},
         .Dizi = {"data", "emanetler"},
         .Oge = "emanet",
         .Sutunlar = {{u"tarih"_s, ftDate, 0, u"TARİH"_s, "tarih", gdYilAyGun},
                      {u"girisbelgenumarasi"_s, ftString, 50, u"BELGE NUMARASI"_s, "girisbelgenumarasi"},
                      {.Alan = u"islenmeyenmiktar"_s,
                       .Tur = ftCurrency,
                       .Baslik = u"İŞLENEMEYEN MİKTAR"_s,
                       .Uye = "islenemeyenmiktar",
                       .Donusum = gdParaMetni,
                       .Toplam = true},
                      {u"girisbelgeturu"_s, ftInteger, 0, u"BELGE TÜRÜ"_s, "girisbelgeturu", gdTamsayi, 0, true},
                      {u"girismiktari"_s, ftCurrency, 0, u"GİRİŞ MİKTARI"_s, "girismiktari", gdParaMetni, 0, true},
                      {u"cikismiktari"_s, ftCurrency, 0, u"ÇIKIŞ MİKTARI"_s, "cikismiktari", gdParaMetni, 0, true},
                      {u"emanetdefteriano"_s, ftString, 50, u"EMANET DEFTER NO"_s, "emanetdefteriano", gdMetin, 0,
                       true}},
         .Siralama = {},
         .RaporDosyasi = u"İşlenmeyen Ödemeler.fr3"_s,
         .RaporAdi = u"İşletmeyen Ödemeler"_s,
         .RaporBasligi = u"İŞLENEMEYEN ÖDEMELER LİSTESİ"_s,
         .RaporDegiskenleri = grdYok,
         .AdetMetni = {},
         .Donemler = gdsAylar,
         .DonemGosterilir = false,
         .VergiNoGosterilir = false,
         .YanitDonemi = false,
         .FirmadaBosalir = true,
         .DonemiIzler = false,
         .BeyannameAcilir = false,
         .BulunamadiMesaji = u"Sorgulama Sonucu İşlenemeyen Ödeme Bulunamadı"_s},
    };
    return t;
}

// A list column with gdYok is a placeholder for a sum of the lines: Toplamlar names the line field
// to add up and the item field that receives it. The line field has to equal an Alan of
// DetaySutunlari exactly, letter case included, or nothing is added and the sum stays zero.
std::span<const TGibKalemTanimi> kalemler()
{
    // both item pages ask the same of the firm and the range
    const QList<TGibParametre> kKalemParametreleri = {
        {u"vkn"_s, gpTCKimlikVergiNo}, {u"vd"_s, gpVergiDairesi},      {u"vergiKodu"_s, gpSabit, u"hepsi"_s},
        {u"basAy"_s, gpBaslangicAyi},  {u"basYil"_s, gpBaslangicYili}, {u"bitAy"_s, gpBitisAyi},
        {u"bitYil"_s, gpBitisYili}};
    // Rows follow TGibKalemTuru, which indexes them. A gdKalemAlani column names a field of the
    // list table in Uye, not a member of the answer: a collection line takes its tahsilatOid from
    // the item's tahsilatoid. Accrual lines store TahakkukFisNo with its separators, as the list
    // does; only the request drops them, so the two tables still link.
    static const TGibKalemTanimi t[] = {
        {.Tur = gktTahsilat,
         .Sinif = u"TGib_TahsilatlarSorgusu"_s,
         .Baslik = u"Tahsilatlar Sorgusu"_s,
         .IslemMetni = u"Tahsilatlar"_s,
         .KalemKomutu = u"tahsilatIslemleri_thsSorgula"_s,
         .SatirKomutu = u"tahsilatIslemleri_thsSatirSorgula"_s,
         .KalemParametreleri = kKalemParametreleri,
         .SatirParametreleri = {{u"vdKodu"_s, gpVergiDairesi},
                                {u"tahsilatOid"_s, gpKalemAlani, u"tahsilatoid"_s},
                                {u"vkn"_s, gpTCKimlikVergiNo}},
         .KalemDizisi = {"data", "tahsilatlar"},
         .KalemZorunluUyesi = "odemetarihi",
         .SatirDizisi = {"data", "ths"},
         .SatirZorunluUyesi = "detayvergikodu",
         .ListeSutunlari =
             {{u"vergikodu"_s, ftString, 50, u"VERGİ TÜRÜ"_s, "vergikodu"},
              {u"vergidonem"_s, ftString, 30, u"VERGİ DÖNEMİ"_s, "vergidonem"},
              {u"odemetarihi"_s, ftDate, 0, u"ÖDEME TARİHİ"_s, "odemetarihi", gdKisaTarih},
              {u"tahsilatoid"_s, ftString, 30, u"TAHSİLAT OID"_s, "tahsilatoid", gdMetin, 0, true},
              {u"thkfisno"_s, ftString, 50, u"TAHAKKUK FİŞ NO"_s, "thkfisno", gdMetin, 0, true},
              {u"thsfisno"_s, ftString, 50, u"TAHSİLAT FİŞ NO"_s, "thsfisno"},
              {u"sorguZamani"_s, ftDateTime, 0, u"SORGU ZAMANI"_s, nullptr, gdSorguZamani, 0, true},
              {u"GecikmeZammi"_s, ftCurrency, 0, u"GECİKME ZAMMI"_s, nullptr, gdYok, 0, false, {}, true, true},
              {u"KesinlesenGZammi"_s, ftCurrency, 0, u"KESİNLEŞEN G.ZAMMI"_s, nullptr, gdYok, 0, false, {}, true, true},
              {u"ToplamOdenen"_s, ftCurrency, 0, u"TOPLAM ÖDENEN"_s, nullptr, gdYok, 0, false, {}, true, true}},
         .DetaySutunlari = {{u"tahsilatOid"_s, ftString, 50, {}, "tahsilatoid", gdKalemAlani},
                            {u"detayvergikodu"_s, ftString, 50, {}, "detayvergikodu"},
                            {u"taksitno"_s, ftInteger, 0, {}, "taksitno", gdTamsayi},
                            {u"thsgzammi"_s, ftCurrency, 0, {}, "thsgzammi", gdNoktaliPara},
                            {u"thskesinlesengz"_s, ftCurrency, 0, {}, "thskesinlesengz", gdNoktaliPara},
                            {u"thsodenen"_s, ftCurrency, 0, {}, "thsodenen", gdNoktaliPara}},
         .Toplamlar = {{u"thsgzammi"_s, u"GecikmeZammi"_s},
                       {u"thskesinlesengz"_s, u"KesinlesenGZammi"_s},
                       {u"thsodenen"_s, u"ToplamOdenen"_s}},
         .SifirToplamYazilir = true,
         .ListeSiralamasi = u"vergikodu;tahsilatoid"_s,
         .DetayAnahtarAlani = u"tahsilatOid"_s,
         .ListeVeriSetiAdi = u"TahsilatListe"_s,
         .DetayVeriSetiAdi = u"TahsilatDetay"_s,
         .RaporAdi = u"Tahsilatlar Listesi"_s,
         .DetayliRaporAdi = u"Tahsilatlar Listesi Detaylı"_s,
         .RaporBasligi = u"TAHSİLATLAR LİSTESİ"_s,
         .AdetMetni = {},
         .Donemler = gdsYillarUcAysiz},
        {.Tur = gktTahakkuk,
         .Sinif = u"TGib_TahakkuklarSorgusu"_s,
         .Baslik = u"GİB TAHAKKUKLAR"_s,
         .IslemMetni = u"Tahakkuklar"_s,
         .KalemKomutu = u"tahakkukIslemleri_thkSorgula"_s,
         .SatirKomutu = u"tahakkukIslemleri_thkSatirSorgula"_s,
         .KalemParametreleri = kKalemParametreleri,
         // the accrual's number goes without its separators
         .SatirParametreleri = {{u"vdKodu"_s, gpVergiDairesi},
                                {u"fisNo"_s, gpKalemAlani, u"TahakkukFisNo"_s, u"/-"_s},
                                {u"vkn"_s, gpTCKimlikVergiNo}},
         .KalemDizisi = {"data", "tahakkuklar"},
         .KalemZorunluUyesi = "vergikodu",
         .SatirDizisi = {"data", "thk"},
         .SatirZorunluUyesi = "detayvergikodu",
         .ListeSutunlari =
             {{u"VergiDonemi"_s, ftString, 30, u"VERGİ DÖNEMİ"_s, "vergidonem"},
              {u"VergiTuru"_s, ftString, 50, u"VERGİ TÜRÜ"_s, "vergikodu"},
              {u"kabultarihi"_s, ftDate, 0, u"KABUL TARİHİ"_s, "kabultarihi", gdKisaTarih},
              {u"TahakkukFisNo"_s, ftString, 50, u"TAHAKUK FİŞ NO"_s, "fisno"},
              {u"ToplamTutar"_s, ftCurrency, 0, u"TOPLAM TUTAR"_s, nullptr, gdYok, 0, false, {}, false, true},
              {u"SorguZamani"_s, ftDateTime, 0, u"SORGU ZAMANI"_s, nullptr, gdSorguZamani, 0, true}},
         .DetaySutunlari = {{u"detayvergikodu"_s, ftString, 50, {}, "detayvergikodu"},
                            {u"mahsup"_s, ftCurrency, 0, {}, "mahsup", gdNoktaliPara},
                            {u"matrah"_s, ftCurrency, 0, {}, "matrah", gdNoktaliPara},
                            {u"odenecek"_s, ftCurrency, 0, {}, "odenecek", gdNoktaliPara},
                            {u"oran"_s, ftCurrency, 0, {}, "oran", gdNoktaliPara},
                            {u"thkeden"_s, ftCurrency, 0, {}, "thkeden", gdNoktaliPara},
                            {u"vade"_s, ftDate, 0, {}, "vade", gdKisaTarih},
                            {u"TahakkukFisNo"_s, ftString, 50, {}, "TahakkukFisNo", gdKalemAlani}},
         .Toplamlar = {{u"odenecek"_s, u"ToplamTutar"_s}},
         .SifirToplamYazilir = false,
         .ListeSiralamasi = u"VergiTuru;TahakkukFisNo"_s,
         .DetayAnahtarAlani = u"TahakkukFisNo"_s,
         .ListeVeriSetiAdi = u"TahakkukListe"_s,
         .DetayVeriSetiAdi = u"TahakkukDetay"_s,
         .RaporAdi = u"Tahakkuklar Listesi"_s,
         .DetayliRaporAdi = u"Tahakkuklar Listesi Detaylı"_s,
         .RaporBasligi = u"TAHAKKUKLAR LİSTESİ"_s,
         .AdetMetni = u"# Adet Tahakkuk"_s,
         .Donemler = gdsYillar},
    };
    return t;
}

// ---- Reading the answer ----

QString metin(const ordered_json &nesne, const char *ad)
{
    return JsonDegerMetni(JsonUye(&nesne, ad));
}

// The date when it is one; null (no date) otherwise.
QVariant doluTarih(const QDate &tarih)
{
    // A QVariant made from an invalid QDate would still be a valid variant of the date type; the
    // default one holds nothing at all.
    return TarihDoluMu(tarih) ? QVariant(tarih) : QVariant();
}

// The array at the end of the members' path; null when a member is missing or the last is no array.
const ordered_json *dizi(const ordered_json *yanit, const QList<const char *> &yol)
{
    // The walk starts at the whole answer: {"data", "ekstreler"} opens data and then ekstreler,
    // while the customs page's {"data"} ends at data itself.
    const ordered_json *d = yanit;
    for (const char *ad : yol)
        d = JsonUye(d, ad);
    // Iterating an nlohmann object would walk its member values, so anything but an array is
    // refused here.
    return d && d->is_array() ? d : nullptr;
}

// Takes the result of dizi as it comes: a null means islem is not called. An exception from islem
// ends the walk and reaches the caller, leaving the later elements unvisited.
void nesneleriGez(const ordered_json *d, const std::function<void(const ordered_json &)> &islem)
{
    if (!d)
        return;
    for (const ordered_json &o : *d)
        if (o.is_object())
            islem(o);
}

// What a conversion may need besides the object it reads. It is filled by position, {SorguZamani}
// for items and {{}, &Liste} for lines, so the order of the two members matters. Kalem is borrowed
// and must outlive the reading.
struct TOkumaBaglami
{
    QDateTime SorguZamani = {};
    const TBellekTablosu *Kalem = nullptr;
};

// Converts one column of one object. Uye is null in the gdYok and gdSorguZamani columns, so those
// two cases must not look up a member. Exceptions from the conversions pass through, and the
// callers rely on that to drop the row as a whole.
QVariant deger(const TGibSutunTanimi &s, const ordered_json &o, const TOkumaBaglami &b)
{
    // Being a lambda, it reads the member only in the cases that call it. Kirp 0 keeps the full
    // text; the 40 of tescilNo keeps the first 40 characters.
    const auto kirpilmis = [&] {
        const QString m = metin(o, s.Uye);
        return s.Kirp > 0 ? m.left(s.Kirp) : m;
    };
    switch (s.Donusum) {
    case gdYok:
        return {};
    case gdMetin:
        return kirpilmis();
    case gdTamsayi:
        return int(JsonDegerTamsayi(JsonUye(&o, s.Uye)));
    case gdYilAyGun:
        return doluTarih(YilAyGunTarihOku(metin(o, s.Uye)));
    case gdGunAyYil:
        return doluTarih(GunAyYilTarihOku(metin(o, s.Uye)));
    case gdKisaTarih:
        // blank gives no date, anything else that is no date raises
        return doluTarih(MetniTariheCevir(metin(o, s.Uye).trimmed()));
    case gdParaMetni:
        return QVariant::fromValue(JsonParaCevir(metin(o, s.Uye)));
    case gdNoktaliPara:
        // The variant holds the Currency itself, so value<Currency>() gets the amount back
        // unchanged when the lines are summed.
        return QVariant::fromValue(JsonUyeParaDegeri(&o, s.Uye));
    case gdBeyanDonemi:
        // Cutting comes before formatting: a 12-character text fits whole within the column's
        // limit of 20 and then becomes a period.
        return BeyanDonemiMetni(kirpilmis());
    case gdSorguZamani:
        return b.SorguZamani;
    case gdKalemAlani:
        // Uye is a field name of the item table here, read from its current row; without an item
        // the field stays empty.
        return b.Kalem ? b.Kalem->FieldByName(QString::fromLatin1(s.Uye)) : QVariant();
    }
    return {};
}

using TSatir = QList<QPair<QString, QVariant>>;

// Every value of the row is read before anything is written: one that cannot be read adds no row.
TSatir satirOku(const QList<TGibSutunTanimi> &sutunlar, const ordered_json &o, const TOkumaBaglami &b)
{
    TSatir satir;
    // gdYok columns are left out instead of being written as empty, so a new row gets nothing for
    // them until the sums arrive.
    for (const TGibSutunTanimi &s : sutunlar)
        if (s.Donusum != gdYok)
            satir.append({s.Alan, deger(s, o, b)});
    return satir;
}

// Appends one row from the values by field name; the table cuts texts to the fields' sizes.
void satirEkle(TBellekTablosu &t, const TSatir &degerler)
{
    // The values were converted beforehand, so an unreadable text in the answer has already raised
    // before Append opens a row.
    t.Append();
    for (const auto &[ad, d] : degerler)
        t.SetFieldValue(ad, d);
    t.Post();
}

// The objects of the array whose required member has a text, read into rows.
QList<TSatir> satirlariOku(const ordered_json *yanit, const QList<const char *> &yol, const char *oge,
                           const char *zorunlu, const QList<TGibSutunTanimi> &sutunlar, const TOkumaBaglami &b)
{
    // Rows gather in a local list first: when a value raises, the list is dropped and no table has
    // been touched. GibListesiniDoldur, in contrast, writes row by row.
    QList<TSatir> satirlar;
    nesneleriGez(dizi(yanit, yol), [&](const ordered_json &e) {
        const ordered_json *o = oge ? JsonUye(&e, oge) : &e;
        if (!o || !o->is_object())
            return;
        // A null zorunlu switches this test off. It comes before satirOku so that the other values
        // of a skipped object are not converted and cannot raise.
        if (zorunlu && metin(*o, zorunlu).isEmpty())
            return;
        satirlar.append(satirOku(sutunlar, *o, b));
    });
    return satirlar;
}

// Pads with leading zeros: 1234 becomes "001234" and 0 becomes "000000". A number of more than six
// digits is not shortened.
QString vdKodu(const TGibFirmaBilgisi &f)
{
    return u"%1"_s.arg(f.VergiDairesiKodu, 6, 10, QChar(u'0'));
}

// March gives "03"; an invalid date gives "00", since QDate::month() is 0 then.
QString ay(const QDate &t)
{
    return u"%1"_s.arg(t.month(), 2, 10, QChar(u'0'));
}

QString yil(const QDate &t)
{
    return u"%1"_s.arg(t.year(), 4, 10, QChar(u'0'));
}

// Both parts are texts, which keeps the leading zero: 15 March 2024 gives
// {"ay":"03","yil":"2024"}. The day is not sent, and ordered_json keeps ay ahead of yil.
ordered_json donemNesnesi(const QDate &t)
{
    ordered_json j = ordered_json::object();
    j["ay"] = ay(t).toStdString();
    j["yil"] = yil(t).toStdString();
    return j;
}

// A field type without a case of its own, ftString among them, is shown as text. Another date or
// amount type used in the tables needs a case here, or the grid gets it as text.
TGibSutunu::TTip sutunTipi(TFieldType t)
{
    switch (t) {
    case ftDate:
        return TGibSutunu::Tarih;
    case ftDateTime:
        return TGibSutunu::TarihSaat;
    case ftInteger:
        return TGibSutunu::Tamsayi;
    case ftCurrency:
        return TGibSutunu::Para;
    default:
        return TGibSutunu::Metin;
    }
}

} // namespace

// Copies the values out of the global Firma, so a copy already taken does not follow a later
// change of the working firm; call it again after one.
TGibFirmaBilgisi CalisilanGibFirmasi()
{
    TGibFirmaBilgisi f;
    f.FirmaKodu = Firma.GercekKod;
    f.Yil = Firma.Yil;
    f.VergiNo = Firma.Genel.VergiNo;
    f.TCKimlikVergiNo = Firma.Genel.TCKimlikVergiNo;
    f.VergiDairesiKodu = Firma.Genel.VergiDairesiKodu;
    f.Sirket = Firma.Genel.Sirket;
    return f;
}

// Works on the same column list as GibSutunlari, so fields and grid columns agree in name and
// order. Gizli is ignored here: a hidden column such as tahsilatoid still has its field, which the
// lines request reads.
TAlanTanimlari GibAlanlari(const QList<TGibSutunTanimi> &Sutunlar)
{
    TAlanTanimlari a;
    for (const TGibSutunTanimi &s : Sutunlar)
        a.append({s.Alan, s.Tur, s.Boy});
    return a;
}

// The values go in by position, in the member order of TGibSutunu. SifirBos and Toplam are
// neighbouring bools, so swapping them would still compile.
QList<TGibSutunu> GibSutunlari(const QList<TGibSutunTanimi> &Sutunlar)
{
    QList<TGibSutunu> l;
    for (const TGibSutunTanimi &s : Sutunlar)
        l.append({s.Alan, s.Baslik, sutunTipi(s.Tur), s.Gizli, s.Degerler, s.SifirBos, s.Toplam});
    return l;
}

std::span<const TGibListeTanimi> GibListeTanimlari()
{
    return listeler();
}

// Indexes without a range check, so Tur must be one of the enum's values. The reference points
// into the static table and may be kept.
const TGibListeTanimi &GibListeTanimi(TGibListeTuru Tur)
{
    return listeler()[Tur];
}

// The identifier is made anew on every call, so build the path for each request instead of storing
// it. Komut goes in without percent-encoding; the commands in the tables consist of letters and
// underscores.
QString GibKomutYolu(const QString &Komut)
{
    return u"/intvrg_server/dispatch?cmd="_s + Komut + u"&callid="_s + TGib::IDOlustur(13);
}

// Firma is the argument here and hides the global of the same name, so the values come from the
// caller's copy. Text sources set d and break to the shared end of the loop; object sources write
// to Sorgu themselves and continue past it, so Silinen has no effect on them.
void GibParametreleri(const QList<TGibParametre> &Parametreler, const TGibFirmaBilgisi &Firma, const QDate &Baslangic,
                      const QDate &Bitis, TGibSorgusu &Sorgu, const TBellekTablosu *Kalem)
{
    for (const TGibParametre &p : Parametreler) {
        QString d;
        switch (p.Kaynak) {
        case gpSabit:
            // May be empty: sorguVD and tescilNo have no Deger and are still sent, as empty texts.
            d = p.Deger;
            break;
        case gpVergiNo:
            d = Firma.VergiNo;
            break;
        case gpTCKimlikVergiNo:
            d = Firma.TCKimlikVergiNo;
            break;
        case gpVergiDairesi:
            d = vdKodu(Firma);
            break;
        case gpBaslangicGunu:
            d = Baslangic.toString(u"yyyyMMdd"_s);
            break;
        case gpBitisGunu:
            d = Bitis.toString(u"yyyyMMdd"_s);
            break;
        case gpBaslangicAyi:
            d = ay(Baslangic);
            break;
        case gpBaslangicYili:
            d = yil(Baslangic);
            break;
        case gpBitisAyi:
            d = ay(Bitis);
            break;
        case gpBitisYili:
            d = yil(Bitis);
            break;
        case gpKalemAlani:
            d = Kalem ? Kalem->FieldByName(p.Deger).toString() : QString();
            break;
        case gpBaslangicDonemi:
            Sorgu.NesneParametresi(p.Ad, donemNesnesi(Baslangic));
            continue;
        case gpBitisDonemi:
            Sorgu.NesneParametresi(p.Ad, donemNesnesi(Bitis));
            continue;
        case gpTCKimlikNesnesi: {
            ordered_json vkn = ordered_json::object();
            vkn["vkn"] = Firma.TCKimlikVergiNo.toStdString();
            Sorgu.NesneParametresi(p.Ad, vkn);
            continue;
        }
        }
        // Each character of Silinen goes wherever it occurs: with "/-" the text "2024/05-17" is
        // sent as "20240517".
        for (QChar c : p.Silinen)
            d.remove(c);
        Sorgu.Parametre(p.Ad, d);
    }
}

void GibListeParametreleri(TGibListeTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu)
{
    GibParametreleri(GibListeTanimi(Tur).Parametreler, Firma, Baslangic, Bitis, Sorgu);
}

// Each row is written as soon as it is read. When a later object raises, the rows before it stay
// in Liste and no count is returned, so a caller that wants all or nothing has to empty the list
// itself. Rows from an earlier query also stay, since this only appends.
int GibListesiniDoldur(TGibListeTuru Tur, const ordered_json *Yanit, TBellekTablosu &Liste, TGibEkstreDonemi *Donem)
{
    const TGibListeTanimi &d = GibListeTanimi(Tur);
    const ordered_json *veri = JsonUye(Yanit, "data");
    // Only the gltEkstre definition sets YanitDonemi. The dates are looked up by name, so data has
    // to be an object.
    if (d.YanitDonemi && Donem && veri && veri->is_object()) {
        // A missing member leaves the caller's date as it was, while one that is present but
        // unreadable replaces it with no date.
        if (JsonUye(veri, "bastarih"))
            Donem->Baslangic = YilAyGunTarihOku(metin(*veri, "bastarih"));
        if (JsonUye(veri, "bittarih"))
            Donem->Bitis = YilAyGunTarihOku(metin(*veri, "bittarih"));
    }
    int eklenen = 0;
    nesneleriGez(dizi(Yanit, d.Dizi), [&](const ordered_json &e) {
        const ordered_json *o = d.Oge ? JsonUye(&e, d.Oge) : &e;
        if (!o || !o->is_object())
            return;
        // The empty context is enough: no list page has a column for the query time or a current
        // item.
        satirEkle(Liste, satirOku(d.Sutunlar, *o, {}));
        ++eklenen;
    });
    return eklenen;
}

QString BeyanDonemiMetni(const QString &Donem)
{
    // Only the length is tested, not whether the characters are digits.
    if (Donem.size() != 12)
        return Donem;
    // For "202401202403", characters 4-5 are "01", 0-3 "2024", 10-11 "03" and 6-9 "2024", which
    // gives "01/2024 - 03/2024".
    return Donem.mid(4, 2) + u'/' + Donem.left(4) + u" - "_s + Donem.mid(10, 2) + u'/' + Donem.mid(6, 4);
}

QString OncekiYilGeciciVergiKomutu(bool Sirket)
{
    // The two names differ in a single letter before "Gecici", K for a company and G otherwise,
    // which is easy to misread.
    return Sirket ? u"gibMesajIslemleri_oncekiYilKGeciciTahsilatListele"_s
                  : u"gibMesajIslemleri_oncekiYilGGeciciTahsilatListele"_s;
}

QString GeciciVergiOdenmediMetni(int BuYil, const QString &ServisMesaji)
{
    QString m = u"%1"_s.arg(BuYil - 1, 4, 10, QChar(u'0')) + u" yılında geçici vergi ödenmemiştir."_s;
    if (!ServisMesaji.trimmed().isEmpty())
        m += u' ' + ServisMesaji.trimmed();
    return m;
}

// ---- Collections and accruals ----

std::span<const TGibKalemTanimi> GibKalemTanimlari()
{
    return kalemler();
}

const TGibKalemTanimi &GibKalemTanimi(TGibKalemTuru Tur)
{
    return kalemler()[Tur];
}

void GibKalemParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const QDate &Baslangic, const QDate &Bitis,
                           TGibSorgusu &Sorgu)
{
    GibParametreleri(GibKalemTanimi(Tur).KalemParametreleri, Firma, Baslangic, Bitis, Sorgu);
}

int GibKalemleriniDoldur(TGibKalemTuru Tur, const ordered_json *Yanit, const QDateTime &SorguZamani,
                         TBellekTablosu &Liste)
{
    const TGibKalemTanimi &d = GibKalemTanimi(Tur);
    int eklenen = 0;
    nesneleriGez(dizi(Yanit, d.KalemDizisi), [&](const ordered_json &o) {
        // For collections the required member is the payment date itself, so a blank one skips the
        // item before gdKisaTarih sees it; a filled text that is no date still raises in satirOku.
        if (metin(o, d.KalemZorunluUyesi).isEmpty())
            return;
        // All items of one answer share the caller's SorguZamani. The sum fields stay unset until
        // GibSatirlariniDoldur has handled the item.
        satirEkle(Liste, satirOku(d.ListeSutunlari, o, {SorguZamani}));
        ++eklenen;
    });
    return eklenen;
}

void GibSatirParametreleri(TGibKalemTuru Tur, const TGibFirmaBilgisi &Firma, const TBellekTablosu &Liste,
                           TGibSorgusu &Sorgu)
{
    // Null dates will do because no line parameter takes its value from the range; a month source
    // added there would send "00". The item's key is read from the row Liste stands on now.
    GibParametreleri(GibKalemTanimi(Tur).SatirParametreleri, Firma, QDate(), QDate(), Sorgu, &Liste);
}

// Works on the current row of Liste throughout, which must still be the one GibSatirParametreleri
// read. Detay is only appended to, so asking again for an item needs its old lines removed first,
// or they stand there twice; the totals are overwritten, not added to.
void GibSatirlariniDoldur(TGibKalemTuru Tur, const ordered_json *Yanit, TBellekTablosu &Liste, TBellekTablosu &Detay)
{
    const TGibKalemTanimi &d = GibKalemTanimi(Tur);
    // Every line is read first: a money text that is no amount leaves the item untouched.
    const QList<TSatir> satirlar =
        satirlariOku(Yanit, d.SatirDizisi, nullptr, d.SatirZorunluUyesi, d.DetaySutunlari, {{}, &Liste});
    // Runs parallel to d.Toplamlar, one sum per pair, each starting at zero. Collection lines with
    // 100.00 and 50.25 in thsodenen make 150.25 for ToplamOdenen. In the loop below, deger is the
    // line's value and hides the function of that name.
    QList<Currency> toplamlar(d.Toplamlar.size());
    for (const TSatir &s : satirlar)
        for (const auto &[ad, deger] : s)
            for (int i = 0; i < d.Toplamlar.size(); ++i)
                if (d.Toplamlar.at(i).first == ad)
                    toplamlar[i] += deger.value<Currency>();
    for (const TSatir &s : satirlar)
        satirEkle(Detay, s);
    // One non-zero sum is enough to write all of them. Accrual lines of 100 and -100 add up to
    // zero, so ToplamTutar stays as it was; for collections the flag lets zeros through even
    // without lines.
    const bool yazilir = d.SifirToplamYazilir ||
                         std::any_of(toplamlar.cbegin(), toplamlar.cend(), [](Currency c) { return c != Currency(); });
    if (!yazilir)
        return;
    // Opens the existing item for change, where satirEkle would add a new row; Post closes it
    // after the last sum.
    Liste.Edit();
    for (int i = 0; i < d.Toplamlar.size(); ++i)
        Liste.SetFieldValue(d.Toplamlar.at(i).second, QVariant::fromValue(toplamlar.at(i)));
    Liste.Post();
}
