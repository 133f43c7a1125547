#pragma once

// The annual corporate-tax declaration of a firm's year from the corporate-tax worksheet, its partners and its
// workplaces, and its XML text (the KURUMLAR binding's version of the year) with the statements of the ledger and
// their footnotes.

#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "beyanlar/vergi/VergiKoleksiyonu.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QString>
#include <QStringList>

class QIODevice;
class TDipNotlar;

namespace KVBeyan {

template <class T> using TBaseCollection = TVergiKoleksiyonu<T>;

struct TKV_Kisi
{
    QString VergiNo, Soyadi, Adi, TCKimlikno, TicaretSicilNo, EPosta, Telefon_AlanKodu, Telefon_No;
    // The block is written when the tax number or the name is there.
    bool Var() const;
};
using TKV_YMM = TKV_Kisi;
using TKV_DarMukellefTemsilcisi = TKV_Kisi;

struct TKV_KurumaBagliIsyeri
{
    quint16 IsyeriTuru = 0, IsyeriSayisi = 0;
};
struct TKV_GecmisYilZarari
{
    quint16 Yil = 0, Tip = 0;
    Currency Zarar;
};
struct TKV_Kodlu
{
    quint16 Turu = 0;
    QString Aciklama;
    Currency Tutari;
};
struct TKV_Ortak
{
    quint8 GenelMudur = 0, YonetimKuruluUyesi = 0, Ortak = 0, KanuniTemsilci = 0;
    QString VergiKimlikNo, Soyadi_Unvani, Adi, Adresi, TCKimlikNo, IrtibatTelNo;
    // A share in percent, exact to four decimals.
    Currency HisseOrani;
};

using TKV_KurumaBagliIsyerleri = TBaseCollection<TKV_KurumaBagliIsyeri>;
using TKV_GecmisYilZararlari = TBaseCollection<TKV_GecmisYilZarari>;
using TKV_Ilaveler = TBaseCollection<TKV_Kodlu>;
using TKV_ZararOlsaDahiIndirilecekler = TBaseCollection<TKV_Kodlu>;
using TKV_KazancVarsaIndirilecekler = TBaseCollection<TKV_Kodlu>;
using TKV_MahsupEdilecekVergiler = TBaseCollection<TKV_Kodlu>;
using TKV_Ortaklar = TBaseCollection<TKV_Ortak>;

struct TKV_KazancVeIlaveler
{
    quint16 KazancinTespitYontemi = 1, BilancoTipi = 703;
    Currency TicariBilancoKari, TicariBilancoZarari, KarveIlavelerToplami, CariYilZararToplami, Zarar, Kar;
    Currency DigerGecmisYilZararlari, IstisnadanKaynaklananGYZ, MahsupEdilecekToplamGYZ, IndirimeEsasTutar;
};

struct TKV_VergiBildirimi
{
    Currency DonemSafiKazanc, DevredenCariZarar, SafiKazancTurkiyeDisi, IsletmedenCekilenEnflasyonDuzFarklari;
    Currency IsletmedenCekilenEnfDuzFarkHesKV, KVK32AKapsamindaIndirimliKVMatrah, KVK32AKapsamindaIndirimliKVOrani;
    Currency KVK32AKapsamindaIndirimliHesKV, KVK4ve5KapsamindaIndirimliKVMatrah, KVK4ve5KapsamindaIndirimliKVOrani;
    Currency KVK4ve5KapsamindaIndirimliHesKV, GenelOranaTabiMatrah, HesaplananGenelOranaTabiKV, Matrah, HesaplananKV;
    Currency MahsupEdilecekVergiToplami, OdenmesiGerekenKV, IadeKVveyaGecici, IadeKV, IadeGecici, DamgaVergisi;
    Currency HesaplananVergiIndirimi, VergiIndirimiMahsubuSonrasiOdenecekKV, KalanVergiIndirimi;
};

struct TKV_MaliBilgiler
{
    Currency AktifToplami, OdenmisSermaye, MaddiDuranVarliklar, MaliDuranVarliklar, Stoklar, KisaVadeliAlacaklar;
    Currency KisaVadeliBorclar, UzunVadeliAlacaklar, UzunVadeliBorclar, NetSatislar, SatislarinMaliyeti;
    Currency FaaliyetGiderleri, FinansmanGiderleri, AmortismanGiderleri, DigerFaaliyetGiderveZararlari;
    Currency GelYilaDevArgeIndirimi, GelYilDevArgeIndirimi5746;
};

struct TKanunenKabulEdilmeyenGiderler : TKKEGKalemleri
{
    Currency Diger, Diger2, Toplam, DigerlerDahilToplam;
    QString Diger_Aciklama, Diger2_Aciklama;
};

struct TEkBilgiler
{
    Currency GelecekYil_ARGE_Indirimi_KVK10, GelecekYil_ARGE_Indirimi_5746, GelecekYil_ARGE_Toplam;
    Currency GelecekYil_Istisna_Mulga19, GelecekYil_Istisna_GVK61, GelecekYil_Istisna_TOPLAM;
    bool KismiBolunme = false, TamBolunme = false, DevirYapildi = false, HisseDegisimi = false;
    bool IhracattaGoturuGider = false;
};

class TKVBeyannamesi
{
public:
    // The declaration of the firm's year. Database errors reach the caller.
    TKVBeyannamesi(const QString &FirmaKodu, int Yil);

    FirmaSubeBilgileri::TBeyannameDonemi DonemTuru = FirmaSubeBilgileri::bdYillik;
    TKV_YMM YMM;
    TKV_DarMukellefTemsilcisi DarMukellefTemsilcisi;
    TKV_KurumaBagliIsyerleri KurumaBagliIsyerleri;
    TKV_GecmisYilZararlari GecmisYilZararlari;
    TKV_KazancVeIlaveler KazancVeIlaveler;
    TKV_Ilaveler Ilaveler;
    TKV_ZararOlsaDahiIndirilecekler ZararOlsaDahiIndirilecekler;
    TKV_KazancVarsaIndirilecekler KazancVarsaIndirilecekler;
    TKV_VergiBildirimi VergiBildirimi;
    TKV_MahsupEdilecekVergiler MahsupedilecekVergiler;
    TKV_MaliBilgiler MaliBilgiler;
    TKV_Ortaklar Ortaklar;
    TKanunenKabulEdilmeyenGiderler KanunenKabulEdilmeyenGiderler;
    TEkBilgiler EkBilgiler;
};

// "1019" for "1018" and the other way round; any other code as it is.
QString BilancoBeyanKoduCevir(const QString &Kod);

// The footnote rows' texts: the fixed text alone when given, else one row per note with a value whose code lies
// from EnKucukKod to EnBuyukKod (a row of blanks only left out).
QStringList DipnotSatirlari(const TDipNotlar &Dipnotlar, const QString &SabitMetin, int EnKucukKod, int EnBuyukKod);

// The declaration of the firm's year into the stream, or without one into the XMLBeyan folder; SadeceKontrol
// builds it only. True when built. It fills a document of the KURUMLAR binding in the version the
// valid-declarations list gives the day after the year (declarations/beyanname/BeyanDolgusu.h); where the binding
// data has none, nothing is written and the message naming the version is in the error list. Without a stream an
// identity fault stops it with false and its messages in the error list; with a stream the draft is written all
// the same and YazimSonucu tells it apart.
bool KurumlarXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream);
bool KurumlarXmlYaz(const QString &Klasor, const TKVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                    const QString &FirmaYolu, bool SadeceKontrol, int Yil, const QString &FirmaKodu, QIODevice *Stream);

} // namespace KVBeyan
