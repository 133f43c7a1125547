#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "office/ucret/OfisUcret.h" // TOdemeKodu

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// The office's read-only lists over the accrual head rows of every client: what each client owes in a month with
// its notification text (shown and printed, never sent), the deposits held for tax accruals, the tax accruals paid
// on the client's behalf and the fee receivables.

// "Ocak" to "Aralık"; empty outside 1..12.
QString OfisAyAdi(int ay);
// The main payment codes (UST_REF_NO = 0) by REF_NO; with sadeceGelir only the income ones.
QList<TOdemeKodu> AnaOdemeKodlari(const TCalismaBaglami &baglam, bool sadeceGelir);

// ---- What each client owes in a month ----

struct TBildirimSatiri
{
    QString FirmaKodu, Unvan, CepTelefonu, EPosta;
    // One per column of TBildirimListesi::OdemeAdlari.
    QList<Currency> Odemeler;
    Currency VadesiGecmis, Toplam;
    QString Metin;
};
struct TBildirimListesi
{
    // The main payment codes' names, in REF_NO order: the amount columns before "VADESİ GEÇMİŞ" and "TOPLAM".
    QStringList OdemeAdlari;
    QList<qint32> OdemeRefNolari;
    QList<TBildirimSatiri> Satirlar;
    // The footer sums: the payment codes, then "VADESİ GEÇMİŞ", then "TOPLAM".
    QList<Currency> Toplamlar;
};
// Every accrual head row with something to collect, by client: a fee counts whole in its own column, a tax accrual
// of the month in its column and of any other month under "VADESİ GEÇMİŞ". With yuvarla each sum is raised to the
// whole lira after every addition. The month and year are the period's; the client details are those of its year.
TBildirimListesi OdemeBildirimListesi(const TCalismaBaglami &baglam, int yil, int ay, bool yuvarla);
// The whole-lira ceiling.
Currency TamLirayaYukari(Currency tutar);

// ---- Deposits, paid on behalf, fee receivables ----

enum class TOfisListeTuru { Emanetler, AdinaYatanlar, MuhasebeAlacaklari };

struct TOfisListeSatiri
{
    qint32 RefNo = 0, AnaRefNo = 0;
    QString FirmaKodu, FirmaAdi, OdemeAdi, Donem, TahakkukNo;
    bool Gelir = false;
    QDate Tarih, Vade;
    Currency TahakkukTutari, TahsilEdilen, OdenenKendi, Odenen, TahsilEdilecek, Emanet, AdinaYatan;
};
// The rows the list keeps, oldest first; anaRefNo 0 takes every main code. DONEM is "yyyy-m" of the due date.
QList<TOfisListeSatiri> OfisListesi(const TCalismaBaglami &baglam, TOfisListeTuru tur, qint32 anaRefNo = 0);
// The receivables summed per client, by firm code ("GENEL").
QList<TOfisListeSatiri> MuhasebeAlacaklariOzeti(const TCalismaBaglami &baglam, qint32 anaRefNo = 0);

// "Ödeme İşlemi" on a deposit row: the refusal's message, or empty with the transaction's accrual to pay.
struct TOdemeIslemiKarari
{
    QString Hata;
    qint32 TahakkukYili = 0, TahakkukRefNo = 0;
    QString FirmaKodu;
};
TOdemeIslemiKarari OdemeIslemiDenetle(const TOfisListeSatiri *satir);
