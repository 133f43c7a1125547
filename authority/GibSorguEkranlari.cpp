/*
 * One call here runs the three separate registration functions of the tax-office query screens.
 */
#include "authority/GibSorguEkranlari.h"

#include "authority/GibBorcSorgulama.h"
#include "authority/GibFirmaSorgulama.h"
#include "authority/GibPosSorgulama.h"

void GibSorguEkranlariniKaydet()
{
    GibBorcSorgulamaSinifiniKaydet();
    GibPosSorgulamaSinifiniKaydet();
    GibFirmaSorgulamaSinifiniKaydet();
}
