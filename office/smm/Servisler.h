#pragma once

#include "common/Currency.h"
#include "database/CalismaBaglami.h"
#include "database/OfisSorgulari.h" // TMuhtasarTanimOranlar

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>

// The amounts of one self-employment receipt.
struct TSMMTutar
{
    Currency Brut, Stopaj, Fon, Kesinti, KDV, Net, Toplam;
};

// One receipt as the single receipt's save takes it; the integration numbers 0 for a new one.
struct TSMMKayit
{
    QDate Tarih;
    QString BelgeNo;
    TSMMTutar Tutar;
    Currency Kredi, EntegreNo, Entegre2;
};
struct TSMMKayitSonucu
{
    bool Kaydedildi = false, MusteriFisi = false, MuhasebeciFisi = false;
    QStringList Uyarilar;
    QString Hata;
};

// The single receipt's arithmetic and its save with both vouchers live with the withholding records, a library
// with screens: the shell binds them here at start-up (shell/Kancalar.cpp), so the bulk receipts use them row by
// row without writing them again. Unbound, a call throws std::bad_function_call.
struct TSMMServisleri
{
    // From the gross at the kind's rates by the year's money rule.
    std::function<TSMMTutar(Currency brut, int yil, const TMuhtasarTanimOranlar &oranlar)> BruttenHesapla;
    // The months of the client's contract that fall in the year.
    std::function<int(const QDate &baslangic, const QDate &bitis, int yil)> SozlesmeAySayisi;
    // The 1513 record of the client firm and its two vouchers; nothing shown, warnings given back.
    std::function<TSMMKayitSonucu(const TCalismaBaglami &baglam, const QString &musteriKodu, TSMMKayit &kayit)>
        MakbuzKaydet;
    // The next number of the accountant's receipt series across his clients of the year; empty for his first.
    std::function<QString(const QString &muhasebeciFirmaKodu, int yil)> MakbuzNoOner;
};

inline TSMMServisleri &SMMServisleri()
{
    static TSMMServisleri servisler;
    return servisler;
}
