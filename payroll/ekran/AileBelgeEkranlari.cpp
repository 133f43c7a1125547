#include "payroll/ekran/AileBelgeEkranlari.h"

#include "payroll/ekran/AileBilgileri.h"
#include "payroll/ekran/SaglikBelgesi.h"

void AileBelgeEkranlariniKaydet()
{
    AileBilgileriEkraniniKaydet();
    SaglikBelgesiEkraniniKaydet();
}
