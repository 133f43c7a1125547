#include "office/vergi/ekran/VergiTakibiEkranlari.h"
#include "office/vergi/ekran/KarsitIncelemeEkrani.h"
#include "office/vergi/ekran/VergiGirisleriEkrani.h"
#include "office/vergi/ekran/VergiTakibiListesiEkrani.h"
#include "office/vergi/ekran/VergiTanimlariEkrani.h"

void VergiTakibiEkranlariniKaydet()
{
    VergiTanimlariEkranlariniKaydet();
    VergiGirisleriEkraniniKaydet();
    VergiTakibiListesiEkraniniKaydet();
    KarsitIncelemeEkraniniKaydet();
}
