#pragma once

// The cheques and notes of one firm year, the fixture of the cheque tracking's engine and screen tests: firm C1 in
// 2024 with two cheques received from a customer (one collected through the bank with a commission, one endorsed to
// a supplier), one received with its number and due date only in its text, a given cheque of the same number as a
// received one, a given cheque paid by the bank, a note receivable and a note payable; another firm's and another
// year's cheque beside them.

#include <QString>

#include <functional>

namespace cek_yili {

using namespace Qt::StringLiterals;

struct TCekFisSatiri
{
    int FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak;
    // the number and the due date in their own fields, or nothing (then the text may carry them)
    const char *No, *Vade, *Aciklama, *TCNo;
};

inline const TCekFisSatiri kFisler[] = {
    {1, "2024-01-10", "101 01", "1000", "0", "1001", "2024-03-31", "", ""},
    {1, "2024-01-10", "101 01", "500", "0", "1002", "2024-02-15", "", ""},
    {1, "2024-01-10", "120 01", "0", "1500", "", nullptr, "", "1111111111"},
    {2, "2024-02-15", "102 01", "495", "0", "", nullptr, "", ""},
    {2, "2024-02-15", "780 01", "5", "0", "", nullptr, "", ""},
    {2, "2024-02-15", "101 01", "0", "500", "1002", "2024-02-15", "", ""},
    {3, "2024-02-20", "320 01", "1000", "0", "", nullptr, "", ""},
    {3, "2024-02-20", "101 01", "0", "1000", "1001", "2024-03-31", "", ""},
    {4, "2024-03-01", "101 01", "750", "0", "", nullptr, "Çek no 1003 vade 15.01.25", ""},
    {4, "2024-03-01", "120 01", "0", "750", "", nullptr, "", "1111111111"},
    {5, "2024-03-05", "320 01", "2000", "0", "", nullptr, "", ""},
    {5, "2024-03-05", "103 01", "0", "2000", "1001", "2024-04-30", "", ""},
    {6, "2024-03-06", "320 01", "300", "0", "", nullptr, "", ""},
    {6, "2024-03-06", "103 01", "0", "300", "5002", "2024-03-31", "", ""},
    {7, "2024-03-31", "103 01", "300", "0", "5002", "2024-03-31", "", ""},
    {7, "2024-03-31", "102 01", "0", "300", "", nullptr, "", ""},
    {8, "2024-04-01", "121 01", "400", "0", "7001", "2024-06-30", "", ""},
    {8, "2024-04-01", "120 01", "0", "400", "", nullptr, "", "1111111111"},
    {9, "2024-04-02", "320 01", "600", "0", "", nullptr, "", ""},
    {9, "2024-04-02", "321 01", "0", "600", "8001", "2024-05-31", "", ""},
};

inline QString CekFisSatiriSql(const QString &firma, int yil, const TCekFisSatiri &s)
{
    const auto metin = [](const char *m) { return m && *m ? u"'%1'"_s.arg(QString::fromUtf8(m)) : u"NULL"_s; };
    return u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, BORC, ALACAK, "
           "KAMBIYO_NO, VADE_TARIHI, ACIKLAMA, VERGI_TC_NO, FIS_TIPI) VALUES (%1, '%2', %3, %3, '%4', '%5', %6, %7, "
           "%8, %9, %10, %11, 1)"_s.arg(yil)
               .arg(firma)
               .arg(s.FisNo)
               .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                    QString::fromLatin1(s.Alacak), metin(s.No), metin(s.Vade), metin(s.Aciklama), metin(s.TCNo));
}

// The chart, the customer and the voucher lines of C1 in 2024, through calistir.
inline void CekYiliniYaz(const std::function<void(const QString &)> &calistir)
{
    for (const char *kod : {"100 01", "101 01", "102 01", "103 01", "120 01", "121 01", "320 01", "321 01", "780 01"})
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                 "(2024, 'C1', '%1', 'HESAP %1', 1)"_s.arg(QString::fromLatin1(kod)));
    calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2024, 'C1', '1111111111', "
             "'Alıcı Ticaret A.Ş.')"_s);
    for (const TCekFisSatiri &s : kFisler)
        calistir(CekFisSatiriSql(u"C1"_s, 2024, s));
    calistir(CekFisSatiriSql(u"XX"_s, 2024, {1, "2024-01-10", "101 01", "900", "0", "1001", "2024-03-31", "", ""}));
    calistir(CekFisSatiriSql(u"C1"_s, 2023, {1, "2023-01-10", "101 01", "900", "0", "9001", "2023-03-31", "", ""}));
}

} // namespace cek_yili
