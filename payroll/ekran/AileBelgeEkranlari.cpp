#include "payroll/ekran/AileBelgeEkranlari.h"

#include "payroll/ekran/AileBilgileri.h"
#include "payroll/ekran/SaglikBelgesi.h"
#include "payroll/ekran/Sozlesme.h"
#include "payroll/ekran/ViziteKagidi.h"

void AileBelgeEkranlariniKaydet()
{
    AileBilgileriEkraniniKaydet();
    SaglikBelgesiEkraniniKaydet();
    ViziteKagidiEkranlariniKaydet();
    SozlesmeEkraniniKaydet();
}
