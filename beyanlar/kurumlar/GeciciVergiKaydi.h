#pragma once
// The provisional-tax worksheet as stored: four rows per firm and year in PEL_BYN_GECICI (row n by ID holds
// quarter n), the boxes by older field number, the invoices of a quarter in PEL_BYN_GECICI_FATURALAR and the
// year's rates in PEL_BYN_GECICI_ORANLAR. Saving is one transaction over the row and the invoices; a failure rolls
// all of it back and reaches the caller.

#include "beyanlar/kurumlar/KazancHesabi.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The text fields of the quarter row: activity codes (1)-(4) and the two "Diğer" descriptions.
inline constexpr int kGeciciMetinAlanlari[] = {79, 81, 83, 85, 88, 90};
bool GeciciMetinAlani(int alanNo);

struct TGeciciFatura
{
    int FaturaTipi = 0;  // 0 "Kağıt Fatura", 1 "E-Fatura", 2 "E-Arşiv"
    int MerkezSube = 0;  // 0 "MERKEZ", 1 "ŞUBE"
    QString MatbaaNo;    // printer's tax or identity number, 11 characters at most
    QDate Tarih;
    QString BelgeNo;
    QString AliciNo;     // 11 characters at most
    Currency Tutar;
    bool Bos() const;
};

struct TGeciciKaydi
{
    TGeciciKutulari Tutarlar;
    QMap<int, QString> Metinler;
    QList<TGeciciFatura> Faturalar;
    bool KayitYapildi = false;
};

// The stored quarter (1-4); the four rows are added first when missing. Database errors reach the caller.
TGeciciKaydi GeciciKaydiniOku(const QString &firma, int yil, int ceyrek);
// The quarters before ceyrek, oldest first.
QList<TGeciciOncekiCeyrek> GeciciOncekiCeyrekler(const QString &firma, int yil, int ceyrek);
// Writes every box into the quarter's row with KAYIT_YAPILDI set and replaces the quarter's invoices (empty grid
// rows skipped), in one transaction.
void GeciciKaydiniYaz(const QString &firma, int yil, int ceyrek, const TGeciciKaydi &k);

// The expense lines of the operating book dated bas..bit whose account falls under one of the codes, summed.
Currency GeciciIsletmeGiderleri(const QString &firma, int yil, const QDate &bas, const QDate &bit,
                                const QStringList &kodlar);

// The year's rate row: the corporate and income rates of the four quarters, the stamp-duty amounts.
struct TGeciciOranlari
{
    bool Var = false;
    Currency Kurumlar[4], Gelir[4];
    Currency DamgaBeyanname, DamgaGelirTablosu, DamgaIsletmeOzeti, DamgaSMeslekOzeti;
};
TGeciciOranlari GeciciOranlariniOku(int yil);
void GeciciOranlariniYaz(int yil, const TGeciciOranlari &o);
// The quarter's rate for a corporation or another taxpayer; 0 without a row.
Currency GeciciOrani(const TGeciciOranlari &o, int ceyrek, bool kurum);

// The fourteen account codes of the firm's year (firm fields 132-145): five disallowed-expense accounts, five
// past-year-loss accounts, two exemption and two withholding accounts.
struct TGeciciHesapKodlari
{
    QString Kkeg[5], GecmisZarar[5], ZararOlsaDahi[2], Tevkifat[2];
};
TGeciciHesapKodlari GeciciHesapKodlariniOku(const QString &firma, int yil);
void GeciciHesapKodlariniYaz(const QString &firma, int yil, const TGeciciHesapKodlari &h);
