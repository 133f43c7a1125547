#pragma once

// One firm year of the ledger for the inventory book, the fixture of its engine and screen tests: firm EN1 in 2024
// with a closing voucher into 690, and another firm's posting on the same accounts that must stay out.

#include "tests/ledger/MuhasebeYili.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace envanter_yili {

using namespace Qt::StringLiterals;

using muhasebe_yili::TFisSatiri;

// Voucher 6 closes the income accounts into 690 (kind 4 under special code 8).
inline const TFisSatiri kFisler[] = {
    {1, "2024-01-02", "100 01", "5000", "0"}, {1, "2024-01-02", "500", "0", "5000"},
    {2, "2024-03-10", "120 01", "2000", "0"}, {2, "2024-03-10", "600 01", "0", "2000"},
    {3, "2024-06-15", "100 01", "2000", "0"}, {3, "2024-06-15", "120 01", "0", "2000"},
    {4, "2024-07-01", "120 02", "300", "0"},  {4, "2024-07-01", "600 01", "0", "300"},
    {5, "2024-08-01", "770 01", "400", "0"},  {5, "2024-08-01", "320 01", "0", "400"},
    {6, "2024-12-31", "600 01", "2300", "0"}, {6, "2024-12-31", "770 01", "0", "400"},
    {6, "2024-12-31", "690 01", "0", "1900"},
};

// The chart and the vouchers of EN1 in 2024, through calistir.
inline void EnvanterYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    const struct
    {
        const char *kod, *ad;
        int muavin;
    } hesaplar[] = {{"100", "KASA", 0},           {"100 01", "MERKEZ KASA", 1}, {"120", "ALICILAR", 0},
                    {"120 01", "ALICI A", 1},     {"120 02", "ALICI B", 1},     {"320", "SATICILAR", 0},
                    {"320 01", "SATICI C", 1},    {"500", "SERMAYE", 1},        {"600", "YURT İÇİ SATIŞLAR", 0},
                    {"600 01", "SATIŞLAR", 1},    {"690", "DÖNEM KARI", 0},     {"690 01", "DÖNEM KARI", 1},
                    {"770", "GENEL GİDERLER", 0}, {"770 01", "KİRA", 1}};
    for (const auto &h : hesaplar)
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'EN1', '%1', '%2', %3)"_s.arg(QString::fromUtf8(h.kod), QString::fromUtf8(h.ad))
                     .arg(h.muavin));
    for (int f = 1; f <= 6; ++f)
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, TARIH, OZEL_FIS_KODU) VALUES (2024, "
                 "'EN1', %1, '2024-01-01', %2)"_s.arg(f)
                     .arg(f == 6 ? 8 : 0));
    for (const TFisSatiri &s : kFisler)
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI) "
                 "VALUES (2024, 'EN1', %1, '%2', '%3', %4, %5, %6)"_s.arg(s.FisNo)
                     .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                          QString::fromLatin1(s.Alacak))
                     .arg(s.FisNo == 6 ? 4 : 1));
    // another firm's posting on the same accounts stays out
    calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
             "'EN2', 1, '2024-02-01', '100 01', 999, 0)"_s);
}

// The book's lines that carry a code or a total, blanks squeezed.
inline QStringList GovdeSatirlari(const QString &metin)
{
    QStringList l;
    for (const QString &s : metin.split(u'\n')) {
        const QString t = s.simplified();
        if (!t.isEmpty() && (t.at(0).isDigit() || t.contains(u"Yekün"_s) || t.startsWith(u"Genel Toplam"_s)))
            l << t;
    }
    return l;
}

} // namespace envanter_yili
