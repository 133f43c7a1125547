#pragma once

// A bank statement from a spreadsheet or text file into one ledger voucher of the bank account: the transfer
// template (GNL_AKTARIM_SABLONLARI of the bank kind) names the file columns of the date, the text and the amount
// (money in and out in two columns, or one signed column), and the firm's matching rules (GNL_AKTARIM_TANIMLARI)
// give each row its counter account by its text.

#include "common/Currency.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

struct TSablonKaydi;

// ISLEM_TURU of the bank statement templates.
constexpr int kBankaEkstresiIslemTuru = 6;

// A bank statement template as the screen offers it.
struct TBankaSablonu
{
    int ID = 0;
    QString Kod;
    QString Ad;
};

// The bank statement templates, by their code.
QList<TBankaSablonu> BankaSablonlariniOku();

// A matching rule: a row whose text holds Aranan and not Haric (when given) posts to HesapKodu, with Aciklama as
// its description when that is given.
struct TBankaKurali
{
    qint32 ID = 0;
    QString Aranan, Haric, Aciklama, HesapKodu;
};

// The rules of the firm's year in the order of their IDs.
QList<TBankaKurali> BankaKurallariniOku(const QString &firmaKodu, int yil);
// Replaces the rules of the firm's year by these, in their order, after checking every one (a text searched for,
// an account of the chart without sub-accounts, the lengths the table keeps); false with "2. tanım: ..." for every
// bad one, and nothing changed. Written under one savepoint of the shared update transaction, committed.
bool BankaKurallariniKaydet(const QString &firmaKodu, int yil, const QList<TBankaKurali> &kurallar,
                            QStringList &hatalar);
// The rule of a text: of those that match (case does not count), the one with the longest Aranan, the first of
// equals; null when none matches.
const TBankaKurali *BankaKuraliBul(const QList<TBankaKurali> &kurallar, const QString &metin);

// A row of the statement as it is posted: money in is the bank's debit, money out its credit.
struct TBankaHareketi
{
    int Satir = 0; // from 1, as the spreadsheet numbers it
    QDate Tarih;
    QString Aciklama;
    Currency Giren, Cikan;
    QString KarsiHesap;
    // The bank account already holds a line of this date, amount and text: a statement imported before.
    bool OncedenAktarilmis = false;
};

struct TBankaAktarimSonucu
{
    bool Basarili = false;
    QList<TBankaHareketi> Hareketler;
    // "3. satır, C sütunu: ..." for every bad row, or the reason nothing was posted.
    QStringList Hatalar;
    Currency FisNo;
    QString YedekDosyasi;
    // The rows left out as imported before.
    QList<int> Atlananlar;
    QString Mesaj() const;
};

// Reads the file and checks every row (a date inside the year and after the firm's lock date, a text, one amount,
// a rule whose account is a detail account of the chart), writing nothing; Basarili when every row is good and
// there is at least one. The voucher is dated by its last row, each line keeping its row's date as its document
// date.
TBankaAktarimSonucu BankaEkstresiniOku(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu,
                                       int yil, const QString &bankaHesabi);
// The same check, then the voucher's own check; only when both pass a copy of the firm's year is written to
// yedekDosyasi (empty: a dated name in the backup folder) and the rows are posted as one voucher in one
// transaction. A row imported before is left out unless its number is in yineAktarilacaklar, so that the same
// statement taken twice is not posted twice. Any fault leaves the books as they were.
TBankaAktarimSonucu BankaEkstresiniAktar(const TSablonKaydi &sablon, const QString &yol, const QString &firmaKodu,
                                         int yil, const QString &bankaHesabi, const QString &yedekDosyasi = QString(),
                                         const QSet<int> &yineAktarilacaklar = {});
// "3. satır (05.03.2024, 1.000,00 giren, EFT ...)" for a row, as the question and the message name it.
QString BankaHareketiMetni(const TBankaHareketi &h);
