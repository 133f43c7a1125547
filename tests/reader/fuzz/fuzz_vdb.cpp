// Table files: the layout parser over the bytes, then the read walk of the exports and the key-mode order over
// the same bytes as a file (with a small heap file beside it).

#include "tests/reader/fuzz/FuzzOrtak.h"

#include "reader/VdbTablo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    using namespace vdb;
    TVdbBaslik b;
    try {
        VdbBaslikCoz(veri, boy, b);
    } catch (const std::exception &) {
    }
    static const std::string yol = vdb_fuzz::Klasor() + "/T.vdb";
    static const bool yigin = [] {
        uint8_t y[64];
        for (int i = 0; i < 64; ++i)
            y[i] = uint8_t(i * 7);
        vdb_fuzz::Yaz(vdb_fuzz::Klasor() + "/T.vdm", y, sizeof y);
        return true;
    }();
    (void)yigin;
    vdb_fuzz::Yaz(yol, veri, boy);
    VDBOkuAltDegerli(yol.c_str(), &vdb_fuzz::SonrakiCagri, nullptr);
    try {
        TVdbDataSet t;
        t.ReadOnly = true;
        t.UseDataMemory = (boy & 1) != 0;
        t.TabloAdiKoy(yol);
        std::string sira;
        for (const TVdbAlanTanimi &a : b.Alanlar)
            sira += a.Ad + ";";
        t.IndexFieldNames = sira;
        t.Filtered = true;
        t.Filter = b.Alanlar.empty() ? std::string() : b.Alanlar.front().Ad + " > 0 OR (" + b.Alanlar.back().Ad + " = 'a')";
        t.Ac();
        for (t.Ilk(); t.KayitNo() > 0; t.Sonraki())
            for (int i = 1; i <= t.AlanSayisi(); ++i)
                vdb_fuzz::toplam += t.Alan(i).Metin().size();
    } catch (const std::exception &) {
    }
    return 0;
}
