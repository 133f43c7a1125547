/*
 * Looks a tax kind up by its padded text, not by number; a row without texts counts as missing.
 */
#include "records/kodlar/VergiTurleri.h"

#include "common/Cevirmeler_Metin.h"
#include "records/kodlar/KodTablosu.h"

using namespace Qt::StringLiterals;

QString VergiTuruAdi(const QString &kod)
{
    const QString anahtar = SagdanAl(u"0000"_s + kod, 4);
    const TKodTablosu::Satir *s = TKodTablosu::Al(u"VergiTurleri.txt"_s).Bul(anahtar);
    return s && !s->Metinler.isEmpty() ? s->Metinler.first() : anahtar;
}
