#pragma once

// What the withholding returns read of a firm's payroll: its periods by date with their employees and payslips,
// and the totals of a wage kind over a span. The payroll module provides it; the shell binds it at start-up
// (shell/Kancalar.cpp). Until the payroll exists the program binds a payroll without periods.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>

// The amounts of one employee's payslip in one payroll period.
struct TBordroPusulasi
{
    Currency ToplamUcret;
    Currency GelirVergisiMatrahi;
    Currency GelirVergisi;
    Currency DamgaVergisi;
    Currency IsciPrimi;
    Currency IsverenPrimi;
    Currency PrimeEsasUcret;
    Currency PrimeEsasIkramiye;
    Currency AsgariGecimIndirimi;
    // the income tax computed before the minimum-wage exemption, and the exemptions of income and stamp tax
    Currency HesaplananGelirVergisi;
    Currency AsgariUcretIstisnasiGelirVergisi;
    Currency AsgariUcretIstisnasiDamgaVergisi;
    int GunSayisi = 0;
    int EksikGunSayisi = 0;
    // 0: none
    int EksikGunNedeni = 0;
};

struct TBordroCalisani
{
    // the program's branch code; empty is the head office
    QString SubeKodu;
    QString AdiSoyadi;
    QString SSKSicilNo;
    QString TCKimlikNo;
    bool Kadin = false;
    // 2: disabled
    int PersonelDurumu = 0;
    bool AsgariUcretli = false;
    // the withholding wage kind of the employee's wage (11 .. 19)
    int MuhtasarUcretTuru = 12;
    // 0 basic, 1-3 additional, 4-6 cancelling
    int BildirimMahiyeti = 0;
    int PersonelTuru = 0;
    int KanunNo = 0;
    QDate IseGirisTarihi;
    QDate IstenCikisTarihi;
    // 0: none
    int IstenCikisNedeni = 0;
    QString MeslekKodu;
    int EngellilikOrani = 0;
    TBordroPusulasi Pusula;
};

// One payroll period: its date is the first day of its month.
struct TBordroDonemi
{
    QDate Tarih;
    QList<TBordroCalisani> Calisanlar;
};

struct TBordroToplamlari
{
    Currency Brut;
    Currency GelirVergisi;
    Currency DamgaVergisi;
    Currency AsgariGecimIndirimi;
};

// Which payroll is read: a firm's year, one branch or all, the document nature (-1 all) and, when valid, the last
// period read.
struct TBordroSecimi
{
    QString FirmaKodu;
    qint32 Yil = 0;
    QString SubeKodu;
    bool TumSubeler = false;
    int BelgeMahiyeti = -1;
    QDate BitisDonemi;
};

struct TBordroServisleri
{
    // The periods of the selected payroll, in date order.
    std::function<QList<TBordroDonemi>(const TBordroSecimi &secim)> BordroDonemleri;
    // The totals of a withholding wage kind (-1 every kind) of the periods dated bas to bit.
    std::function<TBordroToplamlari(const TBordroSecimi &secim, int ucretTuru, const QDate &bas, const QDate &bit)>
        BordroToplamlari;
};

inline TBordroServisleri &BordroServisleri()
{
    static TBordroServisleri servisler;
    return servisler;
}

// One read of a payroll through the bound service.
class TPersonelBordro
{
public:
    explicit TPersonelBordro(TBordroSecimi secim) : fSecim(std::move(secim)) {}

    void Oku();
    const QList<TBordroDonemi> &Donemler() const { return fDonemler; }
    // The period dated on the first day of the month of tarih; null when there is none.
    const TBordroDonemi *Donem(const QDate &tarih) const;
    TBordroToplamlari Toplamlar(int ucretTuru, const QDate &bas, const QDate &bit) const;

private:
    TBordroSecimi fSecim;
    QList<TBordroDonemi> fDonemler;
};
