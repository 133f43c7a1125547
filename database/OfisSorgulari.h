#pragma once

#include "common/Currency.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>

struct TFirmaTahakkukSablonSatiri
{
    qint32 Ref_No = 0;
    QString OdemeAdi;
    qint32 BaglantiKodu = 0;
    QString EntegreKodu;
    std::array<Currency, 12> SabitDeger{}; // January to December
    bool GelirTurudur = false;
    qint16 Vade_Gunu = 1;
};

struct TFirmaTahakkukSablonu
{
    qint32 SatirSayisi = 0;
    QList<TFirmaTahakkukSablonSatiri> Satir;
};

struct TBeyannameOzeti
{
    quint8 BeyanTipi = 0;
    quint8 DonemTipi = 0;
    qint32 BeyanDonemi = 0;
    qint32 Dilim = 0;
    bool BeyanEdilecekBilgimYok = false;
    Currency ThkTutar, Odenecek, Damga, BeyanDamga, OncekiDonemDevir, KumulatifMatrah, SonrakiDonemeDevir;
};

struct TMuhtasarTanimHesapKodlari
{
    QString Brut, KDV, Net, Stopaj, Fon, DV, SGK_Isveren, SGK_Primi, SGK_Agi, SGK_IssizlikIsveren, BES_Kesintisi;
};
struct TMuhtasarTanimOranlar
{
    double Stopaj = 0, Fon = 0, KDV = 0, DV = 0, Hizmet_Stopaj = 0, Hizmet_Fon = 0;
};
struct TMuhtasarTanimlari
{
    TMuhtasarTanimHesapKodlari HesapKodlari;
    TMuhtasarTanimOranlar Oranlar;
};

struct TSablonKaydi
{
    qint32 ID = 0;
    QString KODU;
    qint32 ISLEM_TURU = 0;
    QString SABLON_ADI;
    qint32 DOSYA_TURU = 0;
    QString DOSYA_KONUM;
    qint32 BASLANGIC_SATIR_NO = 0;
    QString OTURUM_ADRES, OTURUM_KULLANICI, OTURUM_PAROLA;
    QChar ONDALIK_AYRAC;
    std::array<QString, 99> SutunDegerleri; // E01D .. E99D
};

// The payment code refNo and its sub-codes, each with the firm's own definition of the year where it sets a value
// and the general definition (empty firm code) otherwise.
void OfisOdemeKodlariSorgusu(qint32 refNo, const QString &firmaKodu, qint32 yil, TFirmaTahakkukSablonu &sablon);
// Recomputes one office accrual by the database's procedure and commits the shared update transaction with
// retention.
void TahakkukGuncelle(qint32 thkRefNo);
// The stored declaration's summary, looked up by the register key of the period (a quarter by any of its months);
// a slice of 0 matches any slice (the first row found is used).
void BeyannameOzetiOku(const QString &firmaKodu, qint32 yil, quint8 beyanTipi, quint8 donemTipi, qint32 beyanDonemi,
                       qint32 dilim, TBeyannameOzeti &ozet);
// The withholding-return definitions of a return field and branch (an empty branch code matches only rows stored
// with an empty one). -1: the current year; an empty firm code: the current firm. Account codes are cut at 25.
void MuhtasarTanimlariOku(qint32 alanNo, const QString &subeKodu, qint32 yil, const QString &firmaKodu,
                          TMuhtasarTanimlari &tanimlar);
// The transfer template of the transaction kind whose code (aramaTuru 0), ID (1) or name (2) equals the key; true
// when found. Another search kind raises the database error of an empty statement.
bool AktarimSablonuOku(const QVariant &anahtar, quint8 aramaTuru, TSablonKaydi &sablon, quint8 islemTuru);
