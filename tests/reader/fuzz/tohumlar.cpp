// Writes the fuzzers' seeds through the library's own writer: tohumlar <table folder> <older-file folder>.

#include "tests/reader/VdbOrnekleri.h"

#include <cstdio>
#include <filesystem>

// Fills two seed folders, one for table files and one for older record files. Tables written by
// the library are made in a scratch folder first and only their .vdb files are copied out, while
// the hand-made table and the older file go straight to their folder. The damaged seeds come last,
// because they are patched copies of the hand-made table and of the older file written before
// them.
int main(int argc, char **argv)
{
    using namespace vdb;
    using namespace vdb_ornek;
    if (argc < 3)
        return 2;
    namespace fs = std::filesystem;
    const std::string vdbK = argv[1], vvdK = argv[2];
    fs::create_directories(vdbK);
    fs::create_directories(vvdK);
    // The process number keeps two runs at the same time from sharing one scratch folder.
    const fs::path is = fs::temp_directory_path() / ("vdbtohum-" + std::to_string(::getpid()));
    fs::create_directories(is);
    const std::string t = (is / "T").string();

    DosyaYaz(vdbK + "/el.vdb", ElYapimiTablo({1, -2, 3}));
    // Amounts are in ten-thousandths: 1500000 is 150 and -1 is the smallest step below zero.
    KarisikTablo(t, {{"A", 1500000}, {"B", -1}, {"31.12.2003", 7}});
    fs::copy_file(t + ".vdb", vdbK + "/karisik.vdb", fs::copy_options::overwrite_existing);
    {
        TVdbDataSet d;
        d.TabloAdiKoy(t + "2");
        d.AlanTanimlari = {Alan("TARIH", ftString, 10), Alan("S", ftSmallint, 1), Alan("W", ftWord),
                           Alan("F", ftFloat), Alan("G", ftGuid), Alan("Z", ftTimeStamp), Alan("U", ftWideString, 4),
                           Alan("L", ftLargeint), Alan("E", ftBoolean), Alan("B", ftBytes, 3)};
        TVdbIndeksTanimi x;
        x.Ad = "Sirali_Alanlar";
        x.Alanlar = "TARIH";
        x.Secenekler = 1;
        d.IndeksTanimlari = {x};
        d.TabloOlustur();
        // The indexed dates are given out of order, and two of them are not in the dotted form, so
        // the sort also meets texts it can't take as day, month and year.
        for (const char *tarih : {"05.03.2004", "31.12.2003", "01/04/2004", "x"}) {
            d.Ekle();
            d.Alan(1).DegerKoy(TDeger::Metin(tarih));
            d.Alan(2).DegerKoy(TDeger::Tam32(200));
            d.Alan(4).DegerKoy(TDeger::OndalikSayi(-1.5));
            d.Kaydet();
        }
        // Closed before the copy, so that the copied file is the finished one.
        d.Kapat();
        fs::copy_file(t + "2.vdb", vdbK + "/tipler.vdb", fs::copy_options::overwrite_existing);
    }
    EskiDosya(vvdK + "/eski.vvd",
              {{"Ad", 0, 30}, {"Tutar", 3, 0}, {"Tutar", 4, 0}, {"Tarih", 1, 10}, {"Sayac", 12, 0}, {"E", 7, 0},
               {"B", 8, 0}, {"D", 2, 0}, {"F", 6, 0}, {"Uzun", 10, 0}},
              {{TDeger::Metin("x"), TDeger::Para(10000), TDeger::Tam32(1), TDeger::Metin("01.02.2003")},
               {TDeger::Metin("y"), TDeger::Para(-1), TDeger::Tam32(2), TDeger::Metin("31.01.2003")}},
              4);
    // the damaged layouts the tests name, so that the fuzzer starts from each of them too
    {
        const std::string el = ElYapimiTablo({1});
        // The replacement has the length of what it overwrites, so the offsets behind it stay as
        // ElYapimiTablo lists them.
        auto degisik = [&](const char *ad, size_t konum, const std::string &baytlar) {
            std::string b = el;
            b.replace(konum, baytlar.size(), baytlar);
            DosyaYaz(vdbK + "/" + ad, b);
        };
        // The second header text now claims 200 bytes in a file of 158. The length 2 is passed
        // because the string holds a zero byte.
        degisik("metin-tasiyor.vdb", 114, std::string("\xC8\x00", 2));
        // The data length says 5 while the only field, an int32, takes 4.
        degisik("veri-uzunlugu.vdb", 122, std::string("\x05\x00", 2));
        // Sixty indexes are announced with only 16 bytes left after the count.
        degisik("indeksler-kisa.vdb", 140, std::string("\x3C\x00", 2));
        degisik("bcd.vdb", 128, std::string(1, char(8)));
        degisik("kod-37.vdb", 128, std::string(1, char(37)));
        // The size field starts at 129, so 131 bytes end in the middle of it.
        DosyaYaz(vdbK + "/kesik.vdb", el.substr(0, 131));
        std::string eski = DosyaOku(vvdK + "/eski.vvd");
        I32Koy(reinterpret_cast<uint8_t *>(eski.data()) + 129, 300);
        DosyaYaz(vvdK + "/alan-300.vvd", eski);
    }
    fs::remove_all(is);
    // The older format keeps a .Net marker beside an open file; it is no seed. Removing a name
    // that isn't there is no error.
    for (const char *ad : {"eski.Net"})
        fs::remove(vvdK + "/" + ad);
    return 0;
}
