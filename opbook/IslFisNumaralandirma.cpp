/*
 * Describes expenses (type 0) and income (type 1) as two separate series of the operating book and
 * hands both to the shared numbering routine in one call.
 */
#include "opbook/IslFisNumaralandirma.h"

TNumaralandirmaSonucu IsletmeFisleriniNumaralandir(const QString &FirmaKodu, qint32 Yil, const QString &YedekDosyasi)
{
    TNumaraSerisi gider, gelir;
    gider.Defter = gelir.Defter = edtIsletme;
    gider.FisTuru = 0;
    gelir.FisTuru = 1;
    return FisSerileriniNumaralandir(FirmaKodu, Yil, {gider, gelir}, QStringLiteral("Fişleri Yeniden Numaralandır"),
                                     YedekDosyasi);
}
