#pragma once

#include <QString>

#include <array>

// Which journal lines count for the Form Ba (purchases) and Form Bs (sales) notifications, the return and discount
// test of account names, and small text and address routines shared by the feature screens.

// ---- Purchase-side and sales-side accounts ----
//
// An account code matches a listed code when it is that account or one of its sub-accounts by the chart's rule
// (common/HesapKodu.h: "153 01", "153.01" and "153-01" are under "153", "1530" is not). The firm's two lists
// ("FormBDahilHesaplar" adds accounts, "FormBHaricHesaplar" removes built-in ones) hold entries "<kind>:<code>"
// separated by ";", kind "A" for purchases and "S" for sales; entries without a kind and a code are skipped. The
// one-argument forms read both lists from the current firm's record (FORM_B_DAHIL_HESAPLAR and FORM_B_HARIC_HESAPLAR).

// Built-in purchase accounts (150, 153, 154, 157, 170, 180, 250, 252-256, 258, 262, 264, 265, 267, 280, 297, 301,
// 610-612, 653, 656, 659, 689, 710, 720, ... 780 and 790-797) unless excluded by an "A" entry; any other only when
// included by an "A" entry, or, when the inclusion list holds no ":", by that one code.
bool AlisHesabiMi(const QString &hesapKodu);
bool AlisHesabiMi(const QString &hesapKodu, const QString &dahilHesaplar, const QString &haricHesaplar);
// Built-in sales accounts (380, 480, 600-602, 643, 646, 649, 679, and 150, 153, 154, 157 and 350 when the
// counterparty has an identity number) unless excluded by an "S" entry; any other only when included by one.
bool SatisHesabiMi(const QString &hesapKodu, const QString &kimlikNo);
bool SatisHesabiMi(const QString &hesapKodu, const QString &kimlikNo, const QString &dahilHesaplar,
                   const QString &haricHesaplar);
// True when the folded name (TurkceHarfleriSadelestir) names a purchase return or a discount: "alistan iade",
// "iskonto edilen", " iade", ".iskonto" and the like.
bool IadeIskontoHesabiMi(const QString &hesapAdi);

// ---- Text ----

// Turkish lower case with ç ö ü ğ ı ş written c o u g i s.
QString TurkceHarfleriSadelestir(const QString &metin);
// The words of the trimmed text (KelimelereAyir) but the last, joined by single blanks; empty for fewer than two.
QString SonKelimeyiCikar(const QString &metin);
// Filled on the left to the width, then the rightmost width characters: ("7", 3, '0') "007", ("12345", 3) "345".
QString SolaDoldur(const QString &metin, int genislik, QChar dolgu);

struct TBelgeNoSeriSira
{
    QString Seri;
    QString Sira;
    bool operator==(const TBelgeNoSeriSira &) const = default;
};

// A number of exactly 16 characters is all sequence; otherwise the series is the trimmed text before the first
// digit and the sequence the trimmed rest from it. Without digits both stay empty.
TBelgeNoSeriSira BelgeNoSeriSiraAyir(const QString &belgeNo);

// ---- Addresses ----
//
// Every part is trimmed and the quarter goes through MahalleAdiniDuzenle; the postal code is accepted and not
// written. The building part is "NO:", the building number, "/" and the flat number when there is one, and a
// blank; it is left out when both numbers are empty.

// "<quarter> <street> <building part>    <district>/<city>" ("/" and the city only with a city).
QString AdresMetniOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                          const QString &daireNo, const QString &ilce, const QString &il, const QString &postaKodu);
// The same on two lines: the street is followed by a carriage return (character 13 alone) instead of a blank.
QString AdresMetniOlusturSatirli(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo,
                                 const QString &daireNo, const QString &ilce, const QString &il,
                                 const QString &postaKodu);
// The address in Turkish capitals, without the four blanks, wrapped into five lines of at most genislik
// characters: words are cut at blanks and after dots, every word but the last keeps one blank, and a word that
// does not fit starts the next line (a word longer than the width still goes whole onto a line of its own).
// Words beyond the fifth line are dropped.
void AcikAdresOlustur(const QString &mahalle, const QString &caddeSokak, const QString &kapiNo, const QString &daireNo,
                      const QString &ilce, const QString &il, const QString &postaKodu, int genislik,
                      std::array<QString, 5> &satirlar);
