/*
 * Writes accounts, vouchers and voucher lines through a caller's function that receives one SQL
 * statement at a time. CariYiliniYaz lays down the base year first, then adds its own rows, taking
 * the lines from kEkFisler. Lines and vouchers are matched by year and number, so that table and
 * the voucher list inside the function have to be changed together.
 */
#pragma once

// The current accounts on top of the ledger's firm year M1 2024: a customer's advance (a credit on 120 03), a
// supplier settled within the year (320 02), the balance-sheet closing on 31 December that brings every account
// to zero, and the year before (2023) for the comparison.

#include "ledger/MuhasebeHesapPlani.h"
#include "tests/ledger/MuhasebeYili.h"

#include <QString>

#include <functional>

namespace cari_yili {

using namespace Qt::StringLiterals;

// One voucher line. Dates and amounts are text and go into the SQL unchanged, so 629.75 arrives
// without binary rounding. The lines of a voucher must balance: number 11 has 200.00 + 150.25 +
// 629.75 = 980.00 in Borc and 680.00 + 300.00 = 980.00 in Alacak.
struct TSatir
{
    int Yil, FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak;
};

// Voucher 11 is the balance-sheet closing of 2024.
inline const TSatir kEkFisler[] = {
    {2024, 8, "2024-05-10", "100 01", "200.00", "0"},  {2024, 8, "2024-05-10", "120 03", "0", "200.00"},
    {2024, 9, "2024-06-01", "100 01", "50.00", "0"},   {2024, 9, "2024-06-01", "320 02", "0", "50.00"},
    {2024, 10, "2024-06-15", "320 02", "50.00", "0"},  {2024, 10, "2024-06-15", "100 01", "0", "50.00"},
    {2024, 11, "2024-12-31", "120 03", "200.00", "0"}, {2024, 11, "2024-12-31", "320 01", "150.25", "0"},
    {2024, 11, "2024-12-31", "100 01", "629.75", "0"}, {2024, 11, "2024-12-31", "120 01", "0", "680.00"},
    {2024, 11, "2024-12-31", "120 02", "0", "300.00"}, {2023, 1, "2023-03-01", "120 01", "1000.00", "0"},
    {2023, 1, "2023-03-01", "600 01", "0", "1000.00"}, {2023, 2, "2023-06-01", "100 01", "400.00", "0"},
    {2023, 2, "2023-06-01", "120 01", "0", "400.00"},
};

inline void CariYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    // Has to run as well, because the 2024 lines also use 100 01, 120 01, 120 02 and 320 01, which
    // hesaplar does not add.
    muhasebe_yili::MuhasebeYiliniYaz(calistir);
    const struct
    {
        int yil;
        const char *kod;
        // 1 for accounts that take lines, 0 for the headings 100, 120 and 600.
        int muavin;
    } hesaplar[] = {{2024, "120 03", 1}, {2024, "320 02", 1}, {2023, "100", 0}, {2023, "100 01", 1},
                    {2023, "120", 0},    {2023, "120 01", 1}, {2023, "600", 0}, {2023, "600 01", 1}};
    for (const auto &h : hesaplar)
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(%1, 'M1', '%2', 'HESAP %2', %3)"_s.arg(h.yil)
                     .arg(QString::fromLatin1(h.kod))
                     .arg(h.muavin));
    const struct
    {
        int yil, fis;
        const char *tarih;
        // tip is written to the lines, ozel to the voucher itself.
        int tip, ozel;
    } fisler[] = {{2024, 8, "2024-05-10", 1, 0},  {2024, 9, "2024-06-01", 1, 0},
                  {2024, 10, "2024-06-15", 1, 0}, {2024, 11, "2024-12-31", 4, kBilancoKapanisOzelKodu},
                  {2023, 1, "2023-03-01", 1, 0},  {2023, 2, "2023-06-01", 1, 0}};
    for (const auto &f : fisler)
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, OZEL_FIS_KODU) "
                 "VALUES (%1, 'M1', %2, %2, '%3', %4)"_s.arg(f.yil)
                     .arg(f.fis)
                     .arg(QString::fromLatin1(f.tarih))
                     .arg(f.ozel));
    for (const TSatir &s : kEkFisler) {
        // Lines carry the type of their voucher: those of number 11 find 4, the others 1.
        int tip = 1;
        for (const auto &f : fisler)
            if (f.yil == s.Yil && f.fis == s.FisNo)
                tip = f.tip;
        // The voucher number fills every %2, so voucher 8 gets FIS_NO 8, YEVMIYE_NO 8 and the text
        // 'FİŞ 8'.
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
                 "FIS_TIPI, BELGE_ACIKLAMA) VALUES (%1, 'M1', %2, %2, '%3', '%4', %5, %6, %7, 'FİŞ %2')"_s.arg(s.Yil)
                     .arg(s.FisNo)
                     .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                          QString::fromLatin1(s.Alacak))
                     .arg(tip));
    }
}

} // namespace cari_yili
