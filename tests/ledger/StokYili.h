#pragma once

// The products of firm M1 in 2024 over the ledger fixture's year, the fixture of the stock movements' and the
// inventory report's engine and screen tests: three defined products (two with an opening), lines in and out on
// them, a line on a code the product list lacks, and another firm's line on the same product that must stay out.

#include <QString>

#include <functional>

namespace stok_yili {

using namespace Qt::StringLiterals;

// A quantity-bearing voucher line: quantities in and out, debit and credit, as SQL reads them.
struct TUrunluSatir
{
    int FisNo;
    const char *Tarih, *Urun, *MiktarBorc, *MiktarAlacak, *Borc, *Alacak;
};

inline const TUrunluSatir kSatirlar[] = {
    {8, "2024-01-15", "U1", "20", "0", "220.00", "0"},  {9, "2024-02-20", "U1", "0", "5", "0", "52.50"},
    {10, "2024-03-10", "U2", "4.5", "0", "45.25", "0"}, {11, "2024-03-15", "U1", "2", "0", "24.00", "0"},
    {12, "2024-04-01", "U9", "1", "0", "9.99", "0"},
};

inline void StokYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    const struct
    {
        const char *kod, *ad, *miktar, *tutar;
    } urunler[] = {{"U1", "VİDA", "10", "100.00"}, {"U2", "SOMUN", "0", "0"}, {"U3", "PUL", "5", "20.00"}};
    for (const auto &u : urunler)
        calistir(u"INSERT INTO PEL_URUN_TANIMLARI (YIL, FIRMA_KODU, URUN_KODU, URUN_ADI, DONEM_BASI_MIKTAR, "
                 "DONEM_BASI_TUTAR) VALUES (2024, 'M1', '%1', '%2', %3, %4)"_s.arg(QString::fromUtf8(u.kod),
                                                                                  QString::fromUtf8(u.ad),
                                                                                  QString::fromLatin1(u.miktar),
                                                                                  QString::fromLatin1(u.tutar)));
    for (const TUrunluSatir &s : kSatirlar)
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, URUN_KODU, "
                 "MIKTAR_BORC, MIKTAR_ALACAK, BORC, ALACAK, FIS_TIPI, BELGE_ACIKLAMA) VALUES (2024, 'M1', %1, %1, "
                 "'%2', '153 01', '%3', %4, %5, %6, %7, 1, 'STOK %1')"_s.arg(s.FisNo)
                     .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Urun), QString::fromLatin1(s.MiktarBorc),
                          QString::fromLatin1(s.MiktarAlacak), QString::fromLatin1(s.Borc),
                          QString::fromLatin1(s.Alacak)));
    calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, URUN_KODU, MIKTAR_BORC, BORC) "
             "VALUES (2024, 'XX', 1, '2024-02-01', '153 01', 'U1', 999, 999)"_s);
}

} // namespace stok_yili
