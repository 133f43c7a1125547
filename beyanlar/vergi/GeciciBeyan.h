#pragma once

// The quarterly provisional-tax declaration of a firm (corporate for a company, income for a person) from the
// provisional-tax worksheet, the year's stamp constants and the quarter's invoices, and the KGECICI or GGECICI
// binding's document of the version the valid-declarations list gives for the quarter's due date, with the check
// record the batch of due declarations shows.

#include "common/Currency.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "beyanlar/vergi/VergiDegerleri.h"
#include "beyanlar/vergi/VergiKoleksiyonu.h"
#include "firms/firma/FirmaBilgileri.h"

#include <QDate>
#include <QList>
#include <QString>

class QIODevice;

namespace GeciciBeyan {

template <class T> using TBaseCollection = TVergiKoleksiyonu<T>;

struct TGeciciVergi_Indirim
{
    QString Turu, Aciklama;
    Currency IndirimTutari;
};
class TGeciciVergi_Indirimler : public TBaseCollection<TGeciciVergi_Indirim>
{
public:
    Currency Toplam() const;
};

struct TGeciciVergi_Istisna
{
    QString Turu;
    Currency Kar, Zarar;
};
class TGeciciVergi_Istisnalar : public TBaseCollection<TGeciciVergi_Istisna>
{
public:
    Currency Toplam_Kar() const;
    Currency Toplam_Zarar() const;
};

struct TGeciciVergi_ZararOlsaDahiIndirilecek
{
    QString Turu, Aciklama;
    Currency Tutari;
};
class TGeciciVergi_ZararOlsaDahiIndirilecekler : public TBaseCollection<TGeciciVergi_ZararOlsaDahiIndirilecek>
{
public:
    Currency Toplam() const;
};

struct TGeciciVergi_FaturaBilgisi
{
    int Isyeri = 1;
    int FaturaTuru = 0;
    QString MatbaaNoterVergiNo;
    QDate FaturaTarihi;
    QString FaturaNo, AliciVergiNo;
    Currency Tutar;
};
using TGeciciVergi_FaturaBilgileri = TBaseCollection<TGeciciVergi_FaturaBilgisi>;

struct TGeciciVergi_MatrahBildirimi
{
    Currency TicariKazancKar, TicariKazancZarar, SerbestMeslekKazancKar, SerbestMeslekKazancZarar;
    Currency KanunenKabuledilmeyenGiderler, ZararOlsaDahiIndirilecekIstisnalar, YatirimIndirimi;
    Currency ToplamKar, ToplamZarar, KalanTicariKazanc, Kar, Zarar, MahsupEdilecekGecmisYilZararlari;
    Currency IndirimeEsasTutar, DonemZarari, IsletmedenCekilenEnflasyonDuzeltmeFarklari, GeciciVergiMatrahi;
    Currency GenelOranaTabiMatrah;
    TGeciciVergi_Indirimler Indirimler;
    Currency IndirimToplami;
};

struct TFaaliyetKodunaGoreBrutSatis
{
    QString FaaliyetKodu;
    Currency BrutSatis;
};

struct TGeciciVergi_VergiBildirimi
{
    Currency GeciciVergiMatrahi, HesaplananGeciciVergi, Kanun4325IndirilecekGV, IndirimSonrasiGV;
    Currency OncekiDonemHesaplananGeciciVergi, OdenmesiGerekenGeciciVergi, MahsupedilecekTevkifatTutari;
    Currency MahsupEdilecekGeciciVergiTevkifatTutariToplami, OdenecekGeciciVergi, SonrakiDonemeDevredenTevkifatTutari;
    Currency DamgaVergisi;
    QList<TFaaliyetKodunaGoreBrutSatis> FaaliyetKodunaGoreBrutSatislar;
};

struct TKanunenKabulEdilmeyenGiderler : TKKEGKalemleri
{
    Currency KKEGToplam, Diger, Diger2, DigerToplam, Genel_Toplam;
    QString DigerAciklama, Diger2Aciklama;
};

class TGeciciVergiBeyannamesi
{
public:
    // The quarter of the month (1-3 first ... 10-12 fourth, any other month the first) of the firm's year.
    TGeciciVergiBeyannamesi(const QString &FirmaKodu, int Yil, int Ay, bool BilancoyaTabi, bool Sirket);

    FirmaSubeBilgileri::TBeyannameDonemi DonemTuru = FirmaSubeBilgileri::bdUcAylik;
    TGeciciVergi_MatrahBildirimi MatrahBildirimi;
    TGeciciVergi_VergiBildirimi VergiBildirimi;
    // 1 double-entry ledger (balance-sheet basis), else 2.
    int KazancTespitYontemi = 2;
    int BilancoTipi = 703;
    TGeciciVergi_FaturaBilgileri FaturaBilgileri;
    TGeciciVergi_Istisnalar Istisnalar;
    TGeciciVergi_ZararOlsaDahiIndirilecekler ZararOlsaDahiIndirilecekler;
    // The quarter's worksheet row is missing or was not saved.
    bool BeyannameHesaplanmamis = false;
    bool SMeslek = false;
    TKanunenKabulEdilmeyenGiderler KanunenKabulEdilmeyenGiderler;

    static int Ceyrek(int Ay);
};

// The check data of one declaration for the batch of due declarations.
struct TKontrolBilgisi_GeciciVergi
{
    bool FaturaBilgisi = false;
    QString DEFTER_TIPI;
    Currency OdenecekVergi, DamgaVergisi, DONEM_BASI_MAL, DONEM_ICI_MAL, ALIS_IADELERI, NET_ALISLAR, GIDERLER;
    Currency DONEM_ICI_GELIRLER, DONEM_ICI_SATISLAR, SATIS_IADELERI, NET_SATISLAR, DONEM_SONU_STOK;
    Currency SATILAN_MAL_MALIYETI, KAR, ZARAR, BRUT_SATIS_KARI, KAR_CIRO_ORANI, GIDER_CIRO_ORANI;
};

// The declaration of the quarter ending in Ay (3, 6, 9 or 12) into the stream, or without one into the XMLBeyan
// folder; SadeceKontrol builds it only. True when built. Without a stream any fault stops it with false and its
// message in the error list; with a stream the draft is written all the same and YazimSonucu tells it apart. A
// version the binding data lacks writes nothing, stream or not: false, with the message naming it.
bool GeciciXmlOlustur(const QString &FirmaKodu, int Yil, int Ay, bool SadeceKontrol,
                      TKontrolBilgisi_GeciciVergi &Kontrol, QIODevice *Stream);
bool GeciciXmlYaz(const QString &Klasor, const TGeciciVergiBeyannamesi &Beyan, const TXMLBeyannameDonemi &Donem,
                  const QString &FirmaYolu, bool SadeceKontrol, bool BilancoyaTabi, bool Sirket, int Yil, int Ay,
                  TKontrolBilgisi_GeciciVergi &Kontrol, const QString &FirmaKodu, QIODevice *Stream);

} // namespace GeciciBeyan
