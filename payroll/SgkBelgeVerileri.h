#pragma once

// What the printed social-security documents hand their report designs, from a computed payroll period, the
// workplace record and the firm's stored values: the report variables in the order they are set and the rows of
// their data sets. Nothing here reads the current firm or shows anything; the screens load the firm and pass it in.

#include "firms/firma/FirmaYukle.h"
#include "payroll/BordroModeli.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

struct TCalismaBaglami;

namespace Bordro {

using TRaporDegiskenleri = QList<QPair<QString, QVariant>>;

// The value of a variable by name (the last one set wins); null when none was set.
QVariant DegiskenBul(const TRaporDegiskenleri &d, const QString &ad);

// The rows of a data set: field names and one value list per row in that order; an empty row is all nulls.
struct TBelgeTablosu
{
    QStringList Alanlar;
    QList<QVariantList> Satirlar;

    int Sayi() const { return int(Satirlar.size()); }
    void BosSatirEkle() { Satirlar << QVariantList(Alanlar.size()); }
    // Appends empty rows until the count is a multiple of kat (an empty table stays empty).
    void KatinaTamamla(int kat);
    QVariant Deger(int satir, const QString &alan) const;
    bool BosMu(int satir) const;
};

// The firm's stored values the documents print, by column name of PEL_FIRMA_BILGILERI, and the working month.
struct TSgkFirmaBilgisi
{
    QHash<QString, QVariant> Degerler;
    QString ListeAdi, Adi, Soyadi, SubeKodu;
    int Yil = 0, Ay = 0;
    // 1 ledger, 2 operating book, 0 none.
    int DefterTuru = 0;

    // The stored value as text; a date as "dd/mm/yyyy", empty for the empty date.
    QString Metin(const QString &alan) const;
    bool Sirket() const;
    // A company's tax number; otherwise the identity number, trimmed, or the tax number when that is empty.
    QString KimlikNo() const;
};

// The column numbers of PEL_FIRMA_BILGILERI's by-number array for the names the documents read.
const QList<QPair<QString, int>> &SgkFirmaAlanNumaralari();

// A nationality that counts as Turkish: one of the listed forms, letter for letter; empty counts when bosTurk.
bool TurkUyrukluMu(const QString &uyruk, bool bosTurk);

// The month as "(3) MART" (parantezli) or "3 MART"; the name part is empty outside 1 to 12.
QString DonemAyMetni(int ay, bool parantezli);

// ---- Monthly premium and service document ----

// "01 - <the kind's first 75 characters>    /    Kanun No : 05510".
QString AylikHizmetBelgeMetni(const TAylikPrimBelgesi &belge);

struct TAylikHizmetBaskisi
{
    TBelgeTablosu IlkSayfa, Devam;
    // Seven or fewer insured: the continuation page goes.
    bool DevamSayfasiniKaldir = false;
    TRaporDegiskenleri Degiskenler;
};

// The workplace variables of the document (in their order), then its rows: the document's persons sorted by
// registry number, seven on the first page and the rest on pages of 25, and the document variables. mahiyet is
// the nature index 0 ("Asıl") to 6 ("3. İptal").
TAylikHizmetBaskisi AylikHizmetBaskisi(TAylikPrimBelgesi &belge, int mahiyet, const TSSKBilgileri &ssk,
                                       const TSgkFirmaBilgisi &firma);
// The fields of both data sets.
QStringList AylikHizmetAlanlari();

// ---- Missing-days notification ----

// The daily wage of a person: at the first base-wage line (identifier 1 or flagged), the wage list's daily pay
// for a monthly amount, else the line's own rate; 0 without one.
Currency GunlukUcret(const TPersonelBilgisi &p);
// The persons with unpaid days or a missing-day reason, padded to a multiple of 19 rows.
TBelgeTablosu EksikGunSatirlari(const TDonemBilgisi *donem);
TRaporDegiskenleri EksikGunDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma);

// ---- Labour-force chart ----

// Table C: the 72 counts, the underground month end and the part-time hours, through ReeliSifirsizYaz; every one
// empty without a period.
TRaporDegiskenleri IsgucuSayiDegiskenleri(const TIsgucuBilgisi *isgucu);
// Table W with "Merkez" and "Sube" (tumSubeler: both).
TRaporDegiskenleri IsgucuIsyeriDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma, bool tumSubeler);

// ---- Workplace notification ----

// A record of PEL_ORTAKLAR by its old field numbers, in record order.
using TOrtakKaydi = QHash<int, QVariant>;
QList<TOrtakKaydi> OrtaklariOku(const TCalismaBaglami &baglam);

// The choices typed on the screen: list positions (-1: none) and texts.
struct TIsyeriBildirgesiSecimleri
{
    int Sekil = -1, TescilNedeni = -1, Nitelik = -1, Mahiyet = 2, Sektor = -1, Cinsiyeti = -1, MuhCinsiyet = -1;
    int IsciSayisi = 0;
    QString IhaleAdi, IhaleAdresi, GazTarihi, GazNo, GazSayfa, MuhUyruk, MuhBaba, MuhAnne, MuhDogumYeri, MuhDogumTarihi,
        MuhGorevTarihi, MuhIkametgah, MuhUnvan;
};
// The 17 sectors of the list "Faaliyette Bulunulan Sektör", in order.
QStringList IsyeriSektorleri();
TRaporDegiskenleri IsyeriBildirgesiDegiskenleri(const TIsyeriBildirgesiSecimleri &s, const TSSKBilgileri &ssk,
                                                const TSgkFirmaBilgisi &firma, const QList<TOrtakKaydi> &ortaklar);

// ---- Identity notification ----

struct TKimlikDuzenleyen
{
    // 0 "İşyeri Sahibi" ... 5 "Yurt Sorumlu İşleticisi"; -1 none.
    int Pozisyon = 0;
    QString SoyadiAdi, BabaAdi, DogumYeri, DogumTarihi, Uyrugu, Adresi, TelefonNo;
};
// The compiler prefilled from the firm's owner record.
TKimlikDuzenleyen KimlikDuzenleyeni(const TSgkFirmaBilgisi &firma);
// The education field that gets "X" ("Personel_Okul_..."); "Personel_Okul_Diger" for anything unknown.
QString OgrenimAlani(const QString &ogrenimDurumu);
QStringList KimlikAlanlari();
// One row of "Personel"; nothing for a person without an identifier.
void KimlikSatiriEkle(TBelgeTablosu &t, const TPersonelBilgisi &p, const TSSKBilgileri &ssk,
                      const TSgkFirmaBilgisi &firma, const TKimlikDuzenleyen &d);

// ---- Unpaid-leave chart ----

// The persons with unpaid days or a missing-day reason; at least six rows.
TBelgeTablosu UcretsizIzinSatirlari(const TDonemBilgisi *donem);
TRaporDegiskenleri UcretsizIzinDegiskenleri(const TSSKBilgileri &ssk, const TSgkFirmaBilgisi &firma);

} // namespace Bordro
