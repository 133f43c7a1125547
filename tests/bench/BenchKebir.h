#pragma once

// The general ledger's raw statements, as the ledger benchmarks read them beside the book: the main accounts'
// names, the journal numbers of the year, the sums carried into the range and the lines of the range, with the
// parameters :FIRMA_KODU, :YIL, :BAS_TARIH and :BIT_TARIH.

#include "ledger/MuavinSatirlari.h"

#include <QDate>
#include <QStringList>

inline QStringList KebirSorgulari()
{
    using namespace Qt::StringLiterals;
    return {
        u"SELECT HESAP_KODU, HESAP_ADI FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL AND "
        u"CHAR_LENGTH(TRIM(HESAP_KODU))<=3"_s,
        u"SELECT TARIH, FIS_NO, MAX(YEVMIYE_NO) FROM PEL_MUH_FIS WHERE FIRMA_KODU=:FIRMA_KODU AND YIL=:YIL "
        u"GROUP BY TARIH, FIS_NO ORDER BY TARIH, FIS_NO"_s,
        u"SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, SUM(F.BORC), SUM(F.ALACAK) FROM PEL_MUH_FIS F "
        u"WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND F.TARIH<:BAS_TARIH GROUP BY 1"_s,
        u"SELECT SUBSTRING(F.HESAP_KODU FROM 1 FOR 3) AS KEBIR, F.TARIH, F.FIS_NO, "_s + SatirAciklamasiSql(true) +
            u", F.BORC, F.ALACAK FROM PEL_MUH_FIS F WHERE F.FIRMA_KODU=:FIRMA_KODU AND F.YIL=:YIL AND "
            u"F.TARIH>=:BAS_TARIH AND F.TARIH<=:BIT_TARIH ORDER BY 1, F.TARIH, F.FIS_NO, F.ID"_s,
    };
}

// The statement with firm 001, 2019 and the range written into its text, for the bare cursor.
inline QString KebirSorgusuDoldur(QString Sql, const QDate &Bas, const QDate &Bit)
{
    using namespace Qt::StringLiterals;
    return Sql.replace(u":FIRMA_KODU"_s, u"'001'"_s)
        .replace(u":YIL"_s, u"2019"_s)
        .replace(u":BAS_TARIH"_s, u"DATE '%1'"_s.arg(Bas.toString(Qt::ISODate)))
        .replace(u":BIT_TARIH"_s, u"DATE '%1'"_s.arg(Bit.toString(Qt::ISODate)));
}
