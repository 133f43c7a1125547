#pragma once

// The facts of a counter-examination record gathered from the context firm's data of its year: the certified
// books, the partners, the invoices issued to the contracted taxpayer, the VAT return's months, the purchases with
// deductible VAT by supplier and month, and the employees (not gathered: one empty row). Stores nothing; no
// widgets. Database errors reach the caller.

#include "common/Currency.h"
#include "database/CalismaBaglami.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vergitakip {

struct TKarsitDefter
{
    QString DefterCinsi, OnayMakami;
    QDate OnayTarihi;
    QString OnayNumarasi;
};

struct TKarsitOrtak
{
    QString Unvan;
    double HisseOrani = 0;
    QString TCVergiKimlikNo;
    bool Ortak = false, Mudur = false, YonKurUyesi = false, KanuniTemsilci = false;
};

struct TKarsitSatis
{
    QDate Tarih;
    QString FaturaNo;
    Currency Matrah, KDV, Toplam;
    QString MalHizmetCinsi;
    QDate YevmiyeTarihi;
    qint32 YevmiyeNo = 0;
    QString OdemeSekli;
};

struct TKarsitKDVBeyan
{
    QString Donem;
    Currency TeslimveHizmetTutari, IstisnaTutari, KDVMatrahi, HesaplananKDV, IlaveEdilecekKDV, ToplamHesaplananKDV,
        OncekiDonemDevredenKDV, BuDonemIndKDV, MalIadeleriDuzeltmeKDV, ToplamIndKDV, OdenmesiGerekenKDV,
        IadeEdilebilirKDV, SonrakiDonemeDevredenKDV;
    // Empty: no accrual is known.
    QDate TahakukTarihi;
    QString TahakukNo;
};

struct TKarsitAlis
{
    QString Donem, Unvani, TCVergiNo;
    Currency Matrah;
    qint32 FaturaAdet = 0;
};

struct TKarsitCalisan
{
    QString Donem;
    qint32 CalisanSayisi = 0;
    QString VergiDairesi;
    QDate TahakukTarihi;
    QString TahakukNo;
};

// The six tables, by the names the report's data sets carry: "Defter", "Ortaklar", "Satışlar", "KDVBeyan",
// "Alışlar", "Çalışan". Every table but the VAT rows ends with at least one row; an empty row stands for none.
struct TKarsitIncelemeVerisi
{
    QList<TKarsitDefter> Defter;
    QList<TKarsitOrtak> Ortaklar;
    QList<TKarsitSatis> Satislar;
    QList<TKarsitKDVBeyan> KDVBeyan;
    QList<TKarsitAlis> Alislar;
    QList<TKarsitCalisan> Calisan;
};

// The month of a purchase group: the Turkish month name, a slash and the year ("Nisan/2024").
QString KarsitDonemMetni(const QDate &Tarih);
// Adds a purchase to the group of its number and month: the amount summed, the count raised, the name the last
// one's.
void AlisEkle(QList<TKarsitAlis> &Alislar, const QString &Unvan, const QString &TCVergiNo, Currency Tutar,
              const QDate &BelgeTarihi);

// Gathers the tables over the date range for the contracted taxpayer's number (blank: every counterparty, then the
// one with the blank number). The invoices only for a firm keeping the general ledger; one VAT row per month of
// the range in the working year, named by its month, with the total services of the month.
TKarsitIncelemeVerisi KarsitIncelemeHazirla(const TCalismaBaglami &Baglam, const QDate &Bas, const QDate &Bit,
                                            const QString &SozlesmeliVergiNo);

} // namespace vergitakip
