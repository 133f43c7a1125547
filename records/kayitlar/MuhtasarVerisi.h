#pragma once

#include "common/Currency.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <array>

// The withholding return data of a month or quarter, gathered from the firm's withholding records. One declared
// record that the declaration writer, the tax tracking and the office accruals read.
struct TMuhtasarVerisi
{
    // The payment kinds ("011") of the first 11 summary rows; slot 12 stays empty.
    std::array<QString, 12> OdemeTurleri;
    // Gross and tax of those rows; slot 12: the total of the rows whose kind is not 301, 302 or 303.
    std::array<Currency, 12> Matrahlar{};
    std::array<Currency, 12> Vergiler{};
    // Employees per month of the period (entry 0 = first month): kind 11, kind 12, every kind up to 19, and the
    // sum of the first two.
    std::array<int, 12> AsgariUcretliler{};
    std::array<int, 12> DigerUcretliler{};
    std::array<int, 12> TumUcretliler{};
    std::array<int, 12> UcretliToplami{};
    // Single amounts 1..23 (Tutar(n)).
    std::array<Currency, 23> Tutarlar{};

    Currency Tutar(int n) const { return Tutarlar[size_t(n - 1)]; }
    Currency &Tutar(int n) { return Tutarlar[size_t(n - 1)]; }
};

// Gathers the records of "Muhtasar.Vvd" of the firm folder dated from bas to bit. The branch code is accepted
// for the callers and not used. With eskiTL, a period ending December 2004 is converted to new lira.
void MuhtasarBilgileriniHazirla(const QString &firmaKlasoru, const QDate &bas, const QDate &bit,
                                const QString &subeKodu, bool eskiTL, TMuhtasarVerisi &sonuc);
// The period of a month, or with ucAylik a quarter (1..4; the fourth of 2003 begins on 1 November); any other
// quarter gives an invalid (empty) period.
void MuhtasarDonemi(int ayVeyaDonem, qint32 yil, bool ucAylik, QDate &bas, QDate &bit);
void MuhtasarDonemiHazirlaIzgarasiz(const QString &firmaKlasoru, int ayVeyaDonem, qint32 yil, bool ucAylik,
                                    const QString &subeKodu, bool eskiTL, TMuhtasarVerisi &sonuc);
// The text of a payment kind; cleared first, so a kind without a text gives the empty text.
void MuhtasarOdemeTuruAdi(int tur, QString &metin);
// The number of lines of the trimmed text.
int SatirSayisi(const QString &metin);
