#pragma once

// Self-employment receipts of the accountant's fee: a withholding record of kind 1513 of the client firm, posted as
// the fee expense in the client's books and as fee income in the single-entry book of the accountant's own firm.

#include "common/Currency.h"
#include "database/OfisSorgulari.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct TSMMakbuzTutari
{
    Currency Brut, Stopaj, Fon, Kesinti, KDV, Net, Toplam;
};
// From the gross at the kind's rates (the fund share only up to 2003), each by the year's money rule.
TSMMakbuzTutari SMMakbuzHesapla(Currency brut, int yil, const TMuhtasarTanimOranlar &oranlar);
// The gross of a typed net, and everything from it.
TSMMakbuzTutari SMMakbuzNettenHesapla(Currency net, int yil, const TMuhtasarTanimOranlar &oranlar);
// The typed withholding, fund share (0 from 2004) and VAT kept; deductions, net and payment follow.
TSMMakbuzTutari SMMakbuzElleHesapla(Currency brut, Currency stopaj, Currency fon, Currency kdv, int yil);
// The months of the accounting contract that fall in the year (an empty end is the year's last day).
int SozlesmeAySayisi(const QDate &baslangic, const QDate &bitis, int yil);

// The accountant named in a client's firm record.
struct TMuhasebeci
{
    QString FirmaKodu, AdiSoyadi, VergiNo, GelirHesapKodu;
    qint32 GelirBelgeTuru = 0;
};
TMuhasebeci MuhasebeciBilgisi(const QString &firmaKodu, qint32 yil);
// The next receipt number of the accountant's series across all his client firms of the year: the number of the
// last receipt written, raised by one; empty for his first.
QString SMMakbuzNoOner(const QString &muhasebeciFirmaKodu, qint32 yil);

// The accounting contract of the client's firm record.
struct TSMMSozlesme
{
    QDate Baslangic, Bitis;
    QString No;
    Currency YillikUcret;
};
TSMMSozlesme SMMSozlesmeOku(const QString &firmaKodu, qint32 yil);

struct TSMMakbuzu
{
    QDate Tarih;
    QString BelgeNo, SubeKodu;
    TSMMakbuzTutari Tutar;
    Currency Kredi;
    Currency EntegreNo, Entegre2; // 0 for a new receipt
};

struct TSMMakbuzSonucu
{
    bool Kaydedildi = false;
    bool MusteriFisi = false, MuhasebeciFisi = false;
    // What was skipped and why (shown to the user as they happen).
    QStringList Uyarilar;
    QString Hata;
};

// Writes the receipt in one transaction (a new one draws both integration numbers), then posts the client's
// voucher and, when the accountant's firm exists in the year and the user may see it, his income voucher.
// Refused, writing nothing, for an empty date or a date in the locked period. A refused voucher keeps the row.
TSMMakbuzSonucu SMMakbuzuKaydet(const QString &firmaKodu, qint32 yil, TSMMakbuzu &makbuz, bool hataUyarisi = true);
// Deletes the receipt, its client voucher and the accountant's income voucher; refused in the locked period.
bool SMMakbuzuSil(const QString &firmaKodu, qint32 yil, Currency entegreNo, QString *hata = nullptr);
