#pragma once

// One firm year of the ledger, the fixture of the trial balance's and the subsidiary ledger's engine and screen
// tests: firm M1 in 2024 with opening, sales, collection, expense, payment and closing vouchers, a sale and a
// collection under document kinds of their own with quantities.

#include "common/ParaBicimi.h"

#include <QString>

#include <functional>

#include <gtest/gtest.h>

namespace muhasebe_yili {

using namespace Qt::StringLiterals;

// "1234.56": the fixture's amounts, read exactly.
inline Currency tl(const char *metin)
{
    Currency c;
    EXPECT_TRUE(ParaMetniOku(QString::fromLatin1(metin).replace(u'.', u','), c)) << metin;
    return c;
}

// A voucher line of a ledger fixture: amounts as "1234.56".
struct TFisSatiri
{
    int FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak;
};

// Voucher 1 opens the year (kind 3), voucher 7 closes the income accounts (kind 4 under special code 8).
inline const TFisSatiri kFisler[] = {
    {1, "2024-01-01", "100 01", "1000.00", "0"},     {1, "2024-01-01", "500", "0", "1000.00"},
    {2, "2024-02-10", "120 01", "1180.00", "0"},     {2, "2024-02-10", "600 01 001", "0", "1180.00"},
    {3, "2024-03-05", "100 01", "500.00", "0"},      {3, "2024-03-05", "120 01", "0", "500.00"},
    {4, "2024-03-20", "770 01", "250.50", "0"},      {4, "2024-03-20", "320 01", "0", "250.50"},
    {5, "2024-03-25", "320 01", "100.25", "0"},      {5, "2024-03-25", "100 01", "0", "100.25"},
    {6, "2024-04-02", "120 02", "300.00", "0"},      {6, "2024-04-02", "600 01 002", "0", "300.00"},
    {7, "2024-12-31", "600 01 001", "1180.00", "0"}, {7, "2024-12-31", "600 01 002", "300.00", "0"},
    {7, "2024-12-31", "770 01", "0", "250.50"},      {7, "2024-12-31", "500", "0", "1229.50"},
};

// The chart, the vouchers and the document kinds of M1 in 2024, through calistir.
inline void MuhasebeYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    // 770 is left out of the stored chart: the trial balance still shows it as a main account
    const struct
    {
        const char *kod;
        int muavin;
    } hesaplar[] = {{"100", 0},        {"100 01", 1},     {"120", 0},   {"120 01", 1}, {"120 02", 1},
                    {"320", 0},        {"320 01", 1},     {"500", 1},   {"600", 0},    {"600 01", 0},
                    {"600 01 001", 1}, {"600 01 002", 1}, {"770 01", 1}};
    for (const auto &h : hesaplar)
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'M1', '%1', 'HESAP %1', %2)"_s.arg(QString::fromLatin1(h.kod))
                     .arg(h.muavin));
    for (int f = 1; f <= 7; ++f)
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, OZEL_FIS_KODU) "
                 "VALUES (2024, 'M1', %1, %1, '%2', %3)"_s.arg(f)
                     .arg(f == 7 ? u"2024-12-31"_s : u"2024-01-01"_s)
                     .arg(f == 7 ? 8 : 0));
    for (const TFisSatiri &s : kFisler)
        calistir(
            u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
            "FIS_TIPI, BELGE_ACIKLAMA) VALUES (2024, 'M1', %1, %1, '%2', '%3', %4, %5, %6, 'FİŞ %1')"_s.arg(s.FisNo)
                .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                     QString::fromLatin1(s.Alacak))
                .arg(s.FisNo == 1   ? 3
                     : s.FisNo == 7 ? 4
                                    : 1));
    // the sale is an invoice with a quantity on its debit line, the collection a bank slip; another firm names code
    // 1 otherwise
    for (const char *tur : {"'M1', 1, 'Fatura'", "'M1', 15, 'Dekont'", "'XX', 1, 'Çek'"})
        calistir(u"INSERT INTO PEL_MUH_BELGE_TURLERI (YIL, FIRMA_KODU, BELGE_KODU, BELGE_ADI) VALUES (2024, %1)"_s.arg(
            QString::fromUtf8(tur)));
    calistir(u"UPDATE PEL_MUH_FIS SET BELGE_TURU=1 WHERE FIRMA_KODU='M1' AND FIS_NO=2"_s);
    calistir(u"UPDATE PEL_MUH_FIS SET MIKTAR=2.5 WHERE FIRMA_KODU='M1' AND FIS_NO=2 AND HESAP_KODU='120 01'"_s);
    calistir(u"UPDATE PEL_MUH_FIS SET BELGE_TURU=15, MIKTAR=12 WHERE FIRMA_KODU='M1' AND FIS_NO=3"_s);
    calistir(u"UPDATE PEL_MUH_FIS SET BELGE_TURU=99 WHERE FIRMA_KODU='M1' AND FIS_NO=6"_s);
}

} // namespace muhasebe_yili
