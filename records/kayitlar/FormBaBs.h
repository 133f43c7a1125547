#pragma once

#include "common/Cevirmeler_Tarih.h"
#include "common/Currency.h"
#include "records/kayitlar/YevmiyeKoleksiyon.h"

#include <QDate>
#include <QString>
#include <functional>
#include <memory>

// The purchases (Form Ba) and sales (Form Bs) of a ledger firm by counterpart and document, from its voucher
// lines. No amount threshold is applied here: the notification screens decide which counterparts they report.

enum TFormBIslemTuru : quint8 { tfbibBelirsiz, tfbibAlis, tfbibSatis };
enum TFaturaOdemeTuru : quint8 { tfoNakit, tfoCek, tfoSenet, tfoBanka, tfoAcik, tfoOrtak, tfoTahakkuk, tfoKredili };
// A set of TFaturaOdemeTuru, bit n for member n.
using TFaturaOdemeSekli = quint8;
enum TFaturaKDVTuru : quint8 { tktIndirilecek, tktHesaplanan };

constexpr TFaturaOdemeSekli OdemeBiti(TFaturaOdemeTuru t)
{
    return TFaturaOdemeSekli(1u << t);
}

// The names of the members in bit order joined by ",": "Nakit,Açık".
QString FaturaOdemeSekliMetni(TFaturaOdemeSekli sekil);
// A document number ending in "X" (either case) marks a document kept out of the notification.
bool XIleBitiyorMu(const QString &metin);
// Without a trailing "-X", failing that without a trailing "X" (either case).
QString XEkiniKaldir(const QString &metin);

// One document (invoice) of a counterpart.
class TFormBEvrakBilgisi
{
public:
    void Assign(const TFormBEvrakBilgisi &kaynak) { *this = kaynak; }
    Currency Toplam() const { return Tutar + KDV; }

    QString EvrakNo;
    Currency Tutar, KDV;
    bool Nakit = false;
    QDate FisTarihi = SifirTarih();
    QDate EvrakTarihi = SifirTarih();
    TFormBIslemTuru IslemTuru = tfbibBelirsiz;
    Currency Miktar;
    TFaturaOdemeSekli OdemeSekli = 0;
    TFaturaKDVTuru KDVTuru = tktIndirilecek;
    QString Aciklama;
    qint32 FisNo = 0, YevNo = 0;
    Currency TutarAlis, TutarSatis;
    qint32 EvrakID = 0, BelgeTuru = 0;
    QString TCVergiNo, UrunKodu;
};

class TFormBEvrakListesi : public TSahipliKoleksiyon<TFormBEvrakBilgisi>
{
public:
    // The document with that number and exactly that date, else a new one; number and date are set either way.
    TFormBEvrakBilgisi *Ekle(const QString &EvrakNo, const QDate &EvrakTarihi);
    // Purchase (sales) documents; with SadeceKDVli those with VAT only.
    int AlisAdet(bool SadeceKDVli) const;
    int SatisAdet(bool SadeceKDVli) const;
    Currency AlisTutar() const;
    Currency AlisKDV() const;
    Currency AlisToplam() const;
    Currency SatisTutar() const;
    Currency SatisKDV() const;
    Currency SatisToplam() const;

private:
    int adet(TFormBIslemTuru tur, bool sadeceKDVli) const;
    Currency toplam(TFormBIslemTuru tur, Currency (*deger)(const TFormBEvrakBilgisi &)) const;
};

// One counterpart with its documents.
class TFormBBilgisi
{
public:
    TFormBBilgisi();
    void Assign(const TFormBBilgisi &kaynak);

    QString AdiSoyadi;
    quint16 UlkeKodu = 52; // the home country
    QString UlkeAdi;
    QString VergiNo, VergiDairesi;
    bool KamuKurumu = false; // a public body
    QString MalHizmetNiteligi, MalBirimi, Telefon, Faks;

    TFormBEvrakListesi &EvrakListesi() { return *fEvrakListesi; }
    const TFormBEvrakListesi &EvrakListesi() const { return *fEvrakListesi; }
    // Copies the given documents into the owned list.
    void SetEvrakListesi(const TFormBEvrakListesi &liste) { fEvrakListesi->Assign(liste); }

private:
    std::unique_ptr<TFormBEvrakListesi> fEvrakListesi;
};

// Never called by Hazirla; kept for the screens that pass one.
using TProgressEvent = std::function<void(int konum)>;

class TFormBListesi : public TSahipliKoleksiyon<TFormBBilgisi>
{
public:
    double ToplamAlislar = 0;
    double ToplamSatislar = 0;
    bool DetayliBilgi = true;
    // Documents whose counterpart has no tax number or is not in the partner file.
    TFormBEvrakListesi &TCVergiOlmayanKayitlar() { return fTCVergiOlmayanKayitlar; }
    const TFormBEvrakListesi &TCVergiOlmayanKayitlar() const { return fTCVergiOlmayanKayitlar; }
    void SetTCVergiOlmayanKayitlar(const TFormBEvrakListesi &liste) { fTCVergiOlmayanKayitlar.Assign(liste); }

    // The index of the first counterpart with that tax number (name); -1 when none.
    int Find(const QString &VergiNo) const;
    int FirmaAdiBul(const QString &FirmaAdi) const;

    // Gathers the documents of the firm's voucher lines dated baTarih..BiTarih (empty: the working year's first
    // and last day) of the counterparts numbered BaFirma..BiFirma (a blank bound is open; BiFirma also admits
    // longer numbers that begin with it, up to 11 characters). Opening and closing vouchers are left out. Adds to
    // the counterparts and totals of an earlier call; database errors leave as exceptions.
    bool Hazirla(qint32 Yil, const QString &FirmaKodu, const QString &FirmaKlasoru, const TProgressEvent &ProgressEvent,
                 QDate baTarih, QDate BiTarih, const QString &BaFirma, const QString &BiFirma);

private:
    TFormBEvrakListesi fTCVergiOlmayanKayitlar;
};
