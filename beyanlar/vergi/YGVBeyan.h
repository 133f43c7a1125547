#pragma once

// The annual income-tax declaration of a firm's year from the income-tax worksheet's tables and the firm record,
// and the GELIR binding's document of the version the valid-declarations list gives for the year's due date, with
// the statement annexes of the ledger or the operating book's summary.

#include "common/Cevirmeler_Adres.h"
#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/vergi/VergiKoleksiyonu.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QList>
#include <QString>

class QIODevice;

namespace YGVBeyan {

template <class T> using TBaseCollection = TVergiKoleksiyonu<T>;

struct TYGV_YMM
{
    QString AdiSoyadi, VergiNo, TCKimlikNo, MuhurNo, EPosta;
    TTelefonNo TelefonNo;
};

struct TYGV_VergiBildirimi
{
    Currency yalnizZiraiKazanc, matrah, hesaplanan, VergiIndirimi, yabanciUlkedeOdenen, kesintiYoluylaOdenen;
    Currency geciciVergi, mahsupToplami, odenmesiGereken, IndirimSonrasiKalan, iadesiGerekenGelirGecici;
    Currency iadesiGerekenGelir, iadesiGerekenGecici, KalanVergiIndirimi, damgaVergisi;
};

struct TYGV_Performans
{
    Currency finansmanGideri, amortismanGideri, yatirimIndirimi, aktifToplami, odenmisSermaye, maddiDuranVarlik;
    Currency maliDuranVarlik, ihsmGayrisafiHasilat, ihsmIndirilecekGider, ihsmFinansmanGideri, ihsmAmortismanGideri;
    QString isletmeHesabi;
};

struct TYGV_BagliOlduguKurum
{
    QString KurumAdi, KurumNo;
};
struct TYGV_TicariKazanc
{
    QString Unvani, FaaliyetKonusu, VerilenEk;
    Currency PayOrani, Kar, Zarar, KesilenGelirVergisi;
};
struct TYGV_DigerIstisnaIndirimi
{
    QString Turu;
    Currency Tutari;
};
struct TYGV_SMeslekKazanci
{
    QString AdiSoyadiUnvani, FaaliyetKonusu;
    Currency GayriSafiIrat, IndirilecekGiderler, PayOrani, Kar, Zarar, KesilenGelirVergisi;
};
struct TYGV_UcretGeliri
{
    QString IsvereninUnvani;
    int EldeEdildigiSure = 0;
    Currency GayriSafiIrat, Indirimler, Matrah, KesilenGelirVergisi;
};
struct TYGV_GayrimenkulSermayeIradi
{
    QString Turu, Adresi, IlIlce;
    Currency VergiDegeri;
    int EldeEdildigiSure = 0;
    Currency PayOrani, GayriSafiIrat, KesilenGelirVergisi;
};
struct TYGV_MenkulSermayeIradi
{
    QString Turu;
    Currency GayriSafiIrat, IndirilecekGider, SafiIrat, fKesilenGelirVergisi;
};
struct TYGV_DigerKazanc
{
    QString Unvani;
    Currency GayriSafiKazanc, Indirimler, SafiKazanc, KesilenGelirVergisi;
};
struct TYGV_Kesinti
{
    QString AdiSoyadi, VergiNo, KesintiTuru, Donemi_Baslangic, Donemi_Bitis;
    Currency OdemeTutari, VergiTutari;
};
struct TYGV_KazanctanIndirim
{
    QString Kod;
    Currency Tutar;
};
struct TYGV_BeyanEdilecekGelirdenIndirim
{
    QString Turu;
    Currency IndirimTutari;
};

using TYGV_BagliOlduguKurumlar = TBaseCollection<TYGV_BagliOlduguKurum>;
using TYGV_TicariKazanclar = TBaseCollection<TYGV_TicariKazanc>;
using TYGV_DigerIstisnaIndirimleri = TBaseCollection<TYGV_DigerIstisnaIndirimi>;
using TYGV_SMeslekKazanclari = TBaseCollection<TYGV_SMeslekKazanci>;
using TYGV_UcretGelirleri = TBaseCollection<TYGV_UcretGeliri>;
using TYGV_MenkulSermayeIratlari = TBaseCollection<TYGV_MenkulSermayeIradi>;
using TYGV_DigerKazanclar = TBaseCollection<TYGV_DigerKazanc>;
using TYGV_KazanctanIndirimler = TBaseCollection<TYGV_KazanctanIndirim>;
using TYGV_BeyanEdilecekGelirdenIndirimler = TBaseCollection<TYGV_BeyanEdilecekGelirdenIndirim>;

class TYGV_GayrimenkulSermayeIratlari : public TBaseCollection<TYGV_GayrimenkulSermayeIradi>
{
public:
    QString SafiIratTespitSekli;
    Currency gayrisafiIratKGVToplamGSI, gayrisafiIratKGVToplamKGV, ToplamIsyeri, ToplamMesken, ToplamDiger, ToplamHak;
    Currency vergidenIstisnaEdilentutar, Kalan, MeskenGiderler, MeskenDisiGiderler, Giderler, SafiIrat;
    Currency gecmisYilTahsilatGSI, gecmisYilTahsilatKGV;
};

class TYGV_KesintiListesi : public TBaseCollection<TYGV_Kesinti>
{
public:
    Currency ToplamVergi;
};

struct TYGV_GelirBildirimi
{
    Currency ticariKazancKar, ticariKazancZarar, ziraiKazancKar, ziraiKazancZarar, serbestMeslekKazancKar;
    Currency serbestMeslekKazancZarar, ucret, gmsiKar, gmsiZarar, msiKar, msiZarar, digerKazanc, toplamKar;
    Currency toplamZarar, Kar, Zarar, mahsupIndirimGecmisZararToplam;
    TYGV_BeyanEdilecekGelirdenIndirimler BeyanEdilecekGelirlerdenIndirimler;
};

class TYGVBeyannamesi
{
public:
    // The declaration of the firm's year; BilancoyaTabi: the firm keeps the double-entry ledger. Database errors
    // reach the caller.
    TYGVBeyannamesi(const QString &FirmaKodu, int Yil, bool BilancoyaTabi);

    FirmaSubeBilgileri::TBeyannameDonemi DonemTuru = FirmaSubeBilgileri::bdYillik;
    TYGV_YMM YMM;
    TYGV_BagliOlduguKurumlar SosyalGuvenlikKurumlari;
    TYGV_BagliOlduguKurumlar MeslekiTesekkuller;
    TYGV_TicariKazanclar TicariKazanclar;
    TYGV_DigerIstisnaIndirimleri DigerIstisnaIndirimleri;
    TYGV_SMeslekKazanclari SMeslekKazanclari;
    TYGV_UcretGelirleri UcretGelirleri;
    TYGV_GayrimenkulSermayeIratlari GayrimenkulSermayeIratlari;
    TYGV_MenkulSermayeIratlari MenkulSermayeIratlari;
    TYGV_DigerKazanclar DigerKazanclar;
    TYGV_KesintiListesi KesintiListesi;
    TYGV_KazanctanIndirimler KazanctanIndirimler;
    TYGV_KazanctanIndirimler GecmisYilZararlari;
    Currency MahsupEdGecmisYilZararToplam;
    TYGV_GelirBildirimi GelirBildirimi;
    TYGV_VergiBildirimi VergiBildirimi;
    TYGV_Performans Performans;
};

// The declaration of the firm's year into the stream, or without one into the XMLBeyan folder; SadeceKontrol
// builds it only. True when built. Without a stream an identity fault stops it with false and its messages in the
// error list; with a stream the draft is written all the same and YazimSonucu tells it apart. A version the binding
// data lacks writes nothing, stream or not: false, with the message naming it.
bool GelirXmlOlustur(const QString &FirmaKodu, int Yil, bool SadeceKontrol, QIODevice *Stream);
bool GelirXmlYaz(const QString &Klasor, const TYGVBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                 QIODevice *Stream, const QString &FirmaKodu, int Yil, bool BilancoyaTabi, bool SadeceKontrol,
                 const QString &FirmaYolu);

} // namespace YGVBeyan
