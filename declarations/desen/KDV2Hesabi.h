#pragma once
// The VAT withholding return's line computations, totals and save checks on amounts alone, and the withholding
// codes of the firm's 360 accounts its preparation starts from. No widgets here.

#include "common/Currency.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "Matrah" × "Oran" / 100, four decimals, then the year's money decimals.
Currency KDV2TamTevkifatVergisi(Currency matrah, qint64 oran, int yil);
// "Matrah" × "Oran" / 100 / "Bölen" × "Carpan", four decimals; a divisor of 0 counts 1.
Currency KDV2KismiTevkifatVergisi(Currency matrah, qint64 oran, Currency carpan, Currency bolen);

// A withholding fraction "n/d": its two parts, 1 where a part is missing or no number. Gecerli only for whole
// numbers with 0 < n <= d.
struct TKDV2TevkifatOrani
{
    Currency Carpan = Currency::Tamsayi(1);
    Currency Bolen = Currency::Tamsayi(1);
    bool Gecerli = false;
};
TKDV2TevkifatOrani KDV2TevkifatOraniOku(const QString &metin);
// The fractions an operation type allows, from its code list's comma-separated text.
QStringList KDV2TevkifatOranlari(const QString &kodOrani);

struct TKDV2Kesinti
{
    QString Soyadi, Adi, TcKimlikNo, VergiNo, OdemeTuru;
    Currency Matrah, Tutar;
};
struct TKDV2Islem
{
    QString IslemTuru, Oran, TevkifatOrani;
    Currency Matrah, Vergi;
};

struct TKDV2Toplamlari
{
    Currency YurtDisiMatrah, YurtDisiVergi, Teblig117Matrah, Teblig117Vergi, KesintiMatrah, KesintiVergi, TamMatrah,
        TamVergi, KismiMatrah, KismiVergi, ToplamMatrah, Hesaplanan, OdenmesiGereken;
};
TKDV2Toplamlari KDV2Hesapla(const QList<TKDV2Kesinti> &kesintiler, const QList<TKDV2Islem> &tam,
                            const QList<TKDV2Islem> &kismi, Currency fazlaVeYersiz);

// The first refusal: its number (0 for the checks without one), the message, the grid or page to go to
// ("grKesintiler", "grTevkifatUygulanmayan", "grTevkifatUygulananlar", "TabKesintiler"), the row and the
// column's member, -1 and empty for none.
struct TKDV2Retti
{
    int No = 0;
    QString Mesaj;
    QString Odak;
    int Satir = -1;
    QString Uye;
};
std::optional<TKDV2Retti> KDV2KayitKontrolu(const QList<TKDV2Kesinti> &kesintiler, const QList<TKDV2Islem> &tam,
                                            const QList<TKDV2Islem> &kismi, const TKDV2Toplamlari &t);

// The withholding codes of the firm's year's accounts under 360 that have one, in account order, one a row.
QStringList KDV2TevkifatKodlari(const QString &firmaKodu, int yil);
