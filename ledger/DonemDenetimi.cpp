/*
 * Refuses a list's period when no firm is chosen or its bounds are reversed; the short form takes
 * firm and year from the global Firma.
 */
#include "ledger/DonemDenetimi.h"

#include "common/Cevirmeler_Tarih.h"
#include "database/Firma.h"

bool DonemSiniriVar(const QDate &Tarih)
{
    return Tarih.isValid() && Tarih > SifirTarih();
}

bool ListeHatasi(QString *Hata, const QString &Metin)
{
    if (Hata)
        *Hata = Metin;
    return false;
}

bool DonemDenetle(const QDate &Bas, const QDate &Bit, QString *Hata)
{
    return DonemDenetle(Firma.GercekKod, Firma.Yil, Bas, Bit, Hata);
}

bool DonemDenetle(const QString &FirmaKodu, qint32 Yil, const QDate &Bas, const QDate &Bit, QString *Hata)
{
    if (FirmaKodu.trimmed().isEmpty() || Yil < 1900)
        return ListeHatasi(Hata, QStringLiteral("Henüz firma seçilmemiş."));
    // The bounds are compared only when both apply: an emptied end leaves the period open, and
    // equal days pass.
    if (DonemSiniriVar(Bas) && DonemSiniriVar(Bit) && Bas > Bit)
        return ListeHatasi(Hata, QStringLiteral("Başlangıç tarihi bitiş tarihinden sonra olamaz."));
    return true;
}
