#pragma once

// Moving postings between accounts and renaming an account with its sub-accounts, in either book. Each run takes
// the firm/year backup first, changes everything in one transaction and writes one activity-log row; a refusal or a
// failure leaves the books as they were.

#include <QDate>
#include <QString>
#include <memory>
#include <span>

enum THesapDefteri { hdMuhasebe, hdIsletme };

struct THesapTransferiIstegi
{
    THesapDefteri Defter = hdMuhasebe;
    QString FirmaKodu;
    qint32 Yil = 0;
    QString KaynakHesap;
    QString HedefHesap;
    // The transfer's range; null dates mean the start and the end of the year. The code move takes the whole year.
    QDate Baslangic;
    QDate Bitis;
    // Where the backup is written; empty: a new file in the backup folder.
    QString YedekDosyasi;
};

struct THesapTransferiSonucu
{
    bool Tamam = false;
    QString Hata;
    // The posting lines changed.
    int SatirSayisi = 0;
    QString YedekDosyasi;
    explicit operator bool() const { return Tamam; }
};

// The posting lines of the source account dated in the range go to the target account, which must be a defined
// detail account (in the operating book an account of the same side, not a group account).
THesapTransferiSonucu HesapTransferiYap(const THesapTransferiIstegi &istek);

// The source account and every account under it take the target code in place of the source's: in the chart, in
// every posting of the year, as the cash account of voucher headers and in every stored copy of a ledger code the
// firm's year keeps elsewhere (HesapKoduAlanlari), in one transaction. The target code must be free, and in the
// ledger below a defined account that is not a main account.
THesapTransferiSonucu HesapKoduNakliYap(const THesapTransferiIstegi &istek);

// A column outside the chart and the postings that stores a ledger account code of a firm's year: settings, the
// modules' posting definitions, cards. The code move rewrites each, the moved account's code and the codes under
// it. A module that keeps an account code in a new column (or in a YON_AYARLAR row: the table, AYAR_DEGERI and the
// setting's key) adds it here; a test fails for a column named as an account code (HES_KOD / HESAP_KOD) that is
// neither here nor known to hold none.
struct THesapKoduAlani
{
    const char *Tablo;
    const char *Alan;
    // The key of a YON_AYARLAR row (AYAR_KODU); null for a column of its own.
    const char *AyarKodu = nullptr;
    // A table without a year column keeps one row for all the firm's years: the move rewrites the firm's rows.
    bool Yilli = true;
};
std::span<const THesapKoduAlani> HesapKoduAlanlari();
