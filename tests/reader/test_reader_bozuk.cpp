// Damaged and hostile files: each gives its message and nothing is read past the file's end. The inputs of
// tests/reader/veri and the fuzzers' saved corpus (former findings among them) are walked too.

#include "tests/reader/VdbOrnekleri.h"

#include "reader/sinir/VDBOkuyucu.h"
#include "reader/VdbDosya.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace vdb;
using namespace vdb_ornek;

namespace {

class BozukDosya : public ::testing::Test
{
protected:
    void SetUp() override
    {
        klasor = fs::temp_directory_path() / ("vdbbozuk-" + std::to_string(::getpid()) + "-"
                                               + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(klasor);
        fs::create_directories(klasor);
    }
    void TearDown() override { fs::remove_all(klasor); }
    std::string Yol(const std::string &ad) const { return (klasor / ad).string(); }

    // the message of a walk over the file (empty when it went through) and the number of records seen
    static std::pair<std::string, int> Yuru(const std::string &yol)
    {
        int sayi = 0;
        const char *m = VDBOku(
            yol.c_str(), [](int32_t, const VdbDeger *, int32_t, uint8_t *, void *k) { ++*static_cast<int *>(k); },
            &sayi);
        return {m ? m : "", sayi};
    }
    fs::path klasor;
};

TEST_F(BozukDosya, EveryCutOfTheMinimalFile)
{
    const std::string tam = ElYapimiTablo({1, 2});
    for (size_t boy = 0; boy <= tam.size(); ++boy) {
        DosyaYaz(Yol("C.vdb"), tam.substr(0, boy));
        const auto [m, sayi] = Yuru(Yol("C.vdb"));
        // the walk says nothing of a file without its signature; the signature's own export does
        EXPECT_EQ(VDBTabloDosyasiMi(Yol("C.vdb").c_str()), boy < ImzaBoyu ? 0 : 1) << boy;
        if (boy < ImzaBoyu) {
            EXPECT_EQ(m, "") << boy << ": no table, no word";
        } else if (boy < 150) {
            EXPECT_EQ(m.rfind("\"C.vdb\" tablosu bozuk: ", 0), 0u) << boy << ": " << m;
            EXPECT_EQ(m.back(), '.');
        } else {
            EXPECT_EQ(m, "") << boy;
            EXPECT_EQ(sayi, int(boy - 150) / 8) << boy << ": no partial last record";
        }
    }
    EXPECT_EQ(VDBTabloDosyasiMi(Yol("Yok.vdb").c_str()), -1);
}

TEST_F(BozukDosya, DamagedLayoutsNameTheirPlace)
{
    struct TDurum
    {
        const char *Ad;
        size_t Konum;
        std::string Baytlar;
        const char *Mesaj;
    };
    auto u16 = [](uint16_t v) { return std::string{char(v & 0xFF), char(v >> 8)}; };
    const TDurum durumlar[] = {
        {"counted text past the end", 114, u16(200), "\"B.vdb\" tablosu bozuk: başlık metni 2."},
        {"counted text over the limit", 114, u16(40000), "\"B.vdb\" tablosu bozuk: başlık metni 2."},
        {"data length not the sum of sizes", 122, u16(5), "\"B.vdb\" tablosu bozuk: veri uzunluğu."},
        {"field count the file cannot hold", 120, u16(5000), "\"B.vdb\" tablosu bozuk: alan sayısı."},
        {"60 indexes cut short", 140, u16(60), "\"B.vdb\" tablosu bozuk: indeks tanımları."},
        {"BCD field", 128, std::string(1, char(8)), "\"B.vdb\" tablosu bozuk: \"A\" alanının tür kodu 8 okunamıyor."},
        {"code without a size", 128, std::string(1, char(37)),
         "\"B.vdb\" tablosu bozuk: \"A\" alanının tür kodu 37 okunamıyor."},
        {"size past the record limit", 128, std::string(1, char(1)) + "\xFF\xFF\x00\x00",
         "\"B.vdb\" tablosu bozuk: \"A\" alanının boyu."},
        {"negative size", 128, std::string(1, char(12)) + "\xFE\xFF\xFF\xFF",
         "\"B.vdb\" tablosu bozuk: \"A\" alanının boyu."},
    };
    for (const TDurum &d : durumlar) {
        std::string b = ElYapimiTablo({1});
        b.replace(d.Konum, d.Baytlar.size(), d.Baytlar);
        DosyaYaz(Yol("B.vdb"), b);
        EXPECT_EQ(Yuru(Yol("B.vdb")).first, d.Mesaj) << d.Ad;
        EXPECT_EQ(VDBKayitSayisi(Yol("B.vdb").c_str()), 0) << d.Ad;
    }
}

TEST_F(BozukDosya, BlobPastTheHeap)
{
    KarisikTablo(Yol("H"), {{"a", 1}});
    std::string b = DosyaOku(Yol("H.vdb"));
    TVdbBaslik bas;
    ASSERT_TRUE(VdbBaslikCoz(reinterpret_cast<const uint8_t *>(b.data()), b.size(), bas));
    uint8_t *d = reinterpret_cast<uint8_t *>(b.data()) + bas.IlkKayit + size_t(bas.Alanlar[4].Konum);
    I32Koy(d, 1000);
    DosyaYaz(Yol("H.vdb"), b);
    EXPECT_EQ(Yuru(Yol("H.vdb")).first, "\"H.vdb\" tablosu bozuk: \"ACIKLAMA\" alanının yığın adresi.");
    fs::remove(Yol("H.vdm"));
    EXPECT_EQ(Yuru(Yol("H.vdb")).first, "\"H.vdb\" tablosu bozuk: \"ACIKLAMA\" alanının yığın adresi.");
    EXPECT_FALSE(fs::exists(Yol("H.vdm"))) << "reading makes no heap file";
}

TEST_F(BozukDosya, OlderRecordFileLayouts)
{
    EskiDosya(Yol("O.vvd"), {{"Ad", 0, 10}, {"Tutar", 3, 0}}, {{TDeger::Metin("x"), TDeger::Para(1)}});
    const std::string iyi = DosyaOku(Yol("O.vvd"));
    struct { const char *Ad; size_t Konum; int32_t Deger; const char *Mesaj; } durumlar[] = {
        {"300 fields", 129, 300, "\"O.vvd\" tablosu bozuk: alan sayısı."},
        {"negative record length", 44, -5, "\"O.vvd\" tablosu bozuk: kayıt uzunluğu."},
        {"record length over the limit", 44, 40000, "\"O.vvd\" tablosu bozuk: kayıt uzunluğu."},
        {"data offset past the end", 60, 1 << 30, "\"O.vvd\" tablosu bozuk: veri başı."},
        {"offset past the record", 129 + 6916 + 4, 1000, "\"O.vvd\" tablosu bozuk: \"Tutar\" alanının yeri."},
        {"width under its type", 129 + 7940 + 4, 2, "\"O.vvd\" tablosu bozuk: \"Tutar\" alanının yeri."},
    };
    for (const auto &d : durumlar) {
        std::string b = iyi;
        I32Koy(reinterpret_cast<uint8_t *>(b.data()) + d.Konum, d.Deger);
        DosyaYaz(Yol("O.vvd"), b);
        EXPECT_EQ(Yuru(Yol("O.vvd")).first, d.Mesaj) << d.Ad;
        EXPECT_FALSE(fs::exists(Yol("O.vdb"))) << d.Ad;
    }
    // a text whose length byte claims more than its slot holds is cut at the slot
    std::string b = iyi;
    b[9029 + 0] = char(250);
    DosyaYaz(Yol("O.vvd"), b);
    EXPECT_EQ(Yuru(Yol("O.vvd")), (std::pair<std::string, int>{"", 1}));
    // every cut of the file: a message or whole records only
    for (size_t boy = 0; boy < iyi.size(); boy += 97) {
        DosyaYaz(Yol("O.vvd"), iyi.substr(0, boy));
        const auto [m, sayi] = Yuru(Yol("O.vvd"));
        EXPECT_TRUE(m.empty() || m.rfind("\"O.vvd\" tablosu bozuk: ", 0) == 0) << boy << ": " << m;
        EXPECT_EQ(sayi, 0) << boy;
        EXPECT_EQ(VDBTabloDosyasiMi(Yol("O.vvd").c_str()), boy < 17 ? 0 : 1) << boy;
    }
}

TEST_F(BozukDosya, StoredInputsWalkWithoutHarm)
{
    std::vector<fs::path> girdiler;
    for (const char *k : {VDB_BOZUK_VERI, VDB_FUZZ_KORPUS "/korpus-vdb", VDB_FUZZ_KORPUS "/korpus-vvd"})
        if (fs::exists(k))
            for (const auto &g : fs::directory_iterator(k))
                girdiler.push_back(g.path());
    for (const fs::path &g : girdiler) {
        const std::string ad = g.filename().string();
        const std::string uzanti = ad.find(".vvd") != std::string::npos ? ".vvd" : ".vdb";
        fs::copy_file(g, Yol("G" + uzanti), fs::copy_options::overwrite_existing);
        const auto [m, sayi] = Yuru(Yol("G" + uzanti));
        EXPECT_TRUE(m.empty() || m.find("tablosu bozuk") != std::string::npos) << ad << ": " << m;
        fs::remove(Yol("G" + uzanti));
    }
}

} // namespace
