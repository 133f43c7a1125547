/*
 * Gathers the global firm, user and default schema model into one value; without a model the
 * database pointer stays null and Tam() of the result is false.
 */
#include "database/CalismaBaglami.h"

#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"

TCalismaBaglami GecerliCalismaBaglami()
{
    TCalismaBaglami b;
    b.FirmaKodu = Firma.GercekKod.trimmed();
    b.Yil = Firma.Yil;
    b.KullaniciKodu = AktifKullanici.KullaniciKodu;
    b.KullaniciID = AktifKullanici.KullaniciID;
    b.VeriTasarimi = VarsayilanVeriTasarimi;
    b.Veritabani = VarsayilanVeriTasarimi ? VarsayilanVeriTasarimi->DefaultDatabase : nullptr;
    return b;
}
