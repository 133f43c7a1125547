// Older record files: the header and field-table parser over the bytes and the walk over every record's values;
// for one input in sixteen also the export's walk, which converts the file into a table in a private folder and
// reads that (the conversion writes files, so doing it for every input would make the run too long for CI).

#include "tests/reader/fuzz/FuzzOrtak.h"

#include "reader/VdbEski.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *veri, size_t boy)
{
    using namespace vdb;
    TVvdBaslik b;
    try {
        if (VvdBaslikCoz(veri, boy, b)) {
            for (size_t r = 0; r < b.KayitAdedi; ++r) {
                const uint8_t *kayit = veri + size_t(b.VeriBasi) + r * size_t(b.KayitBoyu);
                for (const TVvdAlan &a : b.Alanlar)
                    vdb_fuzz::toplam += VvdAlanDegeri(a, kayit, size_t(b.KayitBoyu)).MetinOlarak().size();
            }
        }
    } catch (const std::exception &) {
    }
    uint32_t h = 2166136261u;
    for (size_t i = 0; i < boy; ++i)
        h = (h ^ veri[i]) * 16777619u;
    if (h % 16 == 0) {
        static const std::string yol = vdb_fuzz::Klasor() + "/E.vvd";
        vdb_fuzz::Yaz(yol, veri, boy);
        VDBOku(yol.c_str(), &vdb_fuzz::Cagri, nullptr);
    }
    return 0;
}
