// The reader library over real files: the hand-made table, the utilities, the data set's order, the writer,
// older record files and their conversion, the exports loaded from the built library, and damaged files.

#include "tests/reader/VdbOrnekleri.h"

#include "reader/VdbDosya.h"
#include "reader/sinir/VDBOkuyucu.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;
using namespace vdb;
using namespace vdb_ornek;

namespace {

// Literals here are UTF-8 while the library's texts are Windows-1254 bytes, so Turkish letters
// must pass through this before they are given to it or compared with what it returns.
std::string W(const char *utf8)
{
    return Utf8den1254(utf8);
}

// Gives each test an empty folder of its own and the exports of the built shared library, found by
// name as a caller outside would find them. The data set and record classes are used directly, so
// a test can write a file with them and read it back through the exports.
class Okuyucu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        klasor = fs::temp_directory_path() / ("vdbtest-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so a folder left by a broken run is cleared
        // before use.
        fs::remove_all(klasor);
        fs::create_directories(klasor);
        // RTLD_NOW makes an unresolved function fail here and not in the middle of a test;
        // RTLD_LOCAL keeps the library's symbols out of the lookup of libraries loaded later.
        kutuphane = ::dlopen(VDB_KUTUPHANE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(kutuphane, nullptr) << ::dlerror();
        oku = reinterpret_cast<VDBOkuFn>(::dlsym(kutuphane, "VDBOku"));
        sayi = reinterpret_cast<VDBKayitSayisiFn>(::dlsym(kutuphane, "VDBKayitSayisi"));
        // The pointer type is taken from the header's declaration, so a changed signature shows up
        // when the tests are compiled. decltype does not evaluate its operand, so nothing is
        // linked by this.
        altDegerli = reinterpret_cast<decltype(&VDBOkuAltDegerli)>(::dlsym(kutuphane, "VDBOkuAltDegerli"));
        firmaIDli = reinterpret_cast<decltype(&VDBOkuFirmaIDli)>(::dlsym(kutuphane, "VDBOkuFirmaIDli"));
        ASSERT_TRUE(oku && sayi && altDegerli && firmaIDli);
    }
    void TearDown() override
    {
        // TearDown runs even when an assertion ended SetUp early, so the handle may still be null.
        if (kutuphane)
            ::dlclose(kutuphane);
        fs::remove_all(klasor);
    }
    std::string Yol(const std::string &ad) const { return (klasor / ad).string(); }

    // every record's values as texts, by the export
    struct TOkunan
    {
        std::vector<std::vector<std::string>> Kayitlar;
        int Dur = 0; // stop after this many records, 0 never
    };
    // Brings a value to one text form so that whole records can be compared as lists. Whole
    // numbers, amounts and booleans share the default branch and show the stored integer: an
    // amount of 2 reads "20000", true reads "1". Doubles get the six decimals of std::to_string.
    static std::string Metin(const VdbDeger &d)
    {
        switch (d.Tur) {
        case vdbNull:
            return "<null>";
        case vdbText:
        case vdbBytes:
            // The length decides where the value ends, since bytes may contain zeros.
            return std::string(d.Veri, size_t(d.Uzunluk));
        case vdbDouble:
        case vdbDateTime:
            return std::to_string(d.Ondalik);
        default:
            return std::to_string(d.Tam);
        }
    }
    // The callback given to VDBOku: the last argument is the TOkunan to fill. The array has n + 1
    // entries, with entry 0 expected to be null and the fields at 1 to n, so the collected list is
    // shifted by one: field 1 lands at index 0.
    static void Topla(int32_t, const VdbDeger *v, int32_t n, uint8_t *dur, void *k)
    {
        auto *o = static_cast<TOkunan *>(k);
        std::vector<std::string> kayit;
        EXPECT_EQ(v[0].Tur, vdbNull);
        for (int i = 1; i <= n; ++i)
            kayit.push_back(Metin(v[i]));
        o->Kayitlar.push_back(kayit);
        // Setting the flag asks the walk to end after this record; with Dur 1 the first call is
        // also the last.
        if (o->Dur && int(o->Kayitlar.size()) >= o->Dur)
            *dur = 1;
    }
    // Runs the export over one file and returns the collected records with its message. A null
    // message, meaning no error, becomes an empty text, so tests compare with "".
    std::pair<TOkunan, std::string> HepsiniOku(const std::string &yol, int dur = 0)
    {
        TOkunan o;
        o.Dur = dur;
        const char *m = oku(yol.c_str(), &Topla, &o);
        return {o, m ? m : ""};
    }

    fs::path klasor;
    void *kutuphane = nullptr;
    VDBOkuFn oku = nullptr;
    VDBKayitSayisiFn sayi = nullptr;
    decltype(&VDBOkuAltDegerli) altDegerli = nullptr;
    decltype(&VDBOkuFirmaIDli) firmaIDli = nullptr;
};

TEST_F(Okuyucu, HandMadeMinimalFileReadsBackAndTheWriterMakesTheSameBytesButTheText)
{
    const std::string el = ElYapimiTablo({7, -3});
    // 150 bytes of header and 8 for each of the two records: a four-byte start and the int32
    // value.
    ASSERT_EQ(el.size(), 150u + 16u);
    DosyaYaz(Yol("EL.vdb"), el);
    auto [o, m] = HepsiniOku(Yol("EL.vdb"));
    EXPECT_EQ(m, "");
    EXPECT_EQ(o.Kayitlar, (std::vector<std::vector<std::string>>{{"7"}, {"-3"}}));
    EXPECT_EQ(sayi(Yol("EL.vdb").c_str()), 2);
    // This covers the open counter at 95 too: reading through the export must not raise it.
    EXPECT_EQ(DosyaOku(Yol("EL.vdb")), el) << "reading leaves the source as it was";

    TVdbDataSet t;
    t.TabloAdiKoy(Yol("YAZ"));
    t.AlanTanimlari = {Alan("A", ftInteger)};
    t.TabloOlustur();
    for (int32_t v : {7, -3}) {
        t.Ekle();
        t.Alan(1).DegerKoy(TDeger::Tam32(v));
        t.Kaydet();
    }
    t.Kapat();
    std::string yazilan = DosyaOku(Yol("YAZ.vdb"));
    ASSERT_EQ(yazilan.size(), el.size());
    EXPECT_EQ(yazilan[95], 1) << "the writer's own open raised the counter";
    // Put back to the hand-made file's 0, so that the comparison from 87 on can take in everything
    // else.
    yazilan[95] = 0;
    // Bytes 26 to 86 are the text field, which the hand-made table leaves empty; they are the only
    // ones left out. The second comparison runs to the end of the file and so covers the field
    // list, the heap slot and the records.
    EXPECT_EQ(yazilan.substr(0, 26), el.substr(0, 26));
    EXPECT_EQ(yazilan.substr(87), el.substr(87));
}

// Opening and closing without ReadOnly is enough to raise the counter at offset 95; no record is
// written here. 41 becomes 42, but 0x7FFFFFFE goes to 0 and not to the largest int32.
TEST_F(Okuyucu, OpenCounterRisesAndWrapsOnlyWhenWriting)
{
    struct
    {
        int32_t Once, Sonra;
    } durumlar[] = {{0, 1}, {41, 42}, {0x7FFFFFFE, 0}};
    for (auto d : durumlar) {
        std::string el = ElYapimiTablo({1});
        I32Koy(reinterpret_cast<uint8_t *>(el.data()) + 95, d.Once);
        DosyaYaz(Yol("S.vdb"), el);
        TVdbDataSet t;
        t.TabloAdiKoy(Yol("S.vdb"));
        t.Ac();
        t.Kapat();
        EXPECT_EQ(I32Al(reinterpret_cast<const uint8_t *>(DosyaOku(Yol("S.vdb")).data()) + 95), d.Sonra);
    }
}

// A name without an extension gets .vdb, one that has an extension keeps it, and the heap file
// takes .vdm in either case. The last row has its dot in the folder name, which must not count as
// an extension.
TEST_F(Okuyucu, FileNamesOfATable)
{
    struct
    {
        const char *Ad, *Veri, *Yigin;
    } durumlar[] = {
        {"/a/X", "/a/X.vdb", "/a/X.vdm"}, {"/a/X.dat", "/a/X.dat", "/a/X.vdm"}, {"/a.b/X", "/a.b/X.vdb", "/a.b/X.vdm"}};
    for (auto d : durumlar) {
        EXPECT_EQ(VdbDosyaAdlari(d.Ad).Veri, d.Veri);
        EXPECT_EQ(VdbDosyaAdlari(d.Ad).Yigin, d.Yigin);
    }
}

TEST_F(Okuyucu, CodePageCollationLowerCaseAndSplitter)
{
    EXPECT_EQ(Win1254denUtf8("\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xE7"), "ĞİŞğışÇç");
    EXPECT_EQ(Utf8den1254("ĞİŞğışÇç"), "\xD0\xDD\xDE\xF0\xFD\xFE\xC7\xE7");
    EXPECT_EQ(TurkceKucuk(W("İSTANBUL")), "istanbul");
    EXPECT_EQ(TurkceKucuk("ISPARTA"), W("ısparta"));

    // Each pair is compared twice. Duyarli is the result of MetinKarsilastir, which tells case
    // apart, and Ad that of AdKarsilastir, which doesn't: "a" against "A" gives 1 and 0. The two
    // also disagree on ı and i: "ıslak" comes before "iğne" in the first and after it in the
    // second, so one can't stand in for the other.
    struct
    {
        std::string A, B;
        int Duyarli, Ad;
    } kars[] = {{"Cz", W("Çay"), -1, -1},
                {W("Çay"), "D", -1, -1},
                {W("ıslak"), W("iğne"), -1, 1},
                {"a", "A", 1, 0},
                {"", "A", -1, -1},
                {"ab", "a", 1, 1},
                {"TUTAR", "tutar", -1, 0},
                {W("IŞIK"), W("ışık"), -1, 0},
                {W("İ"), "i", -1, 0}};
    for (const auto &k : kars) {
        EXPECT_EQ(MetinKarsilastir(k.A, k.B), k.Duyarli) << k.A << " / " << k.B;
        EXPECT_EQ(AdKarsilastir(k.A, k.B), k.Ad) << k.A << " / " << k.B;
    }
    // Dates compare by year, month and day. As plain texts both results would be the other way
    // round, since "31" is above "05" and "01" below it.
    EXPECT_EQ(TarihMetniKarsilastir("31.12.2003", "05.03.2004"), -1);
    EXPECT_EQ(TarihMetniKarsilastir("01.04.2004", "05.03.2004"), 1);

    // The last argument drops empty pieces: "a;;b" gives two pieces with it and three without.
    EXPECT_EQ(Bol("a;;b", ";", true).size(), 2u);
    EXPECT_EQ(Bol("a;;b", ";", false).size(), 3u);
    EXPECT_EQ(Bol("  x  ", ";", true), std::vector<std::string>{"x"});
    EXPECT_EQ(Diller().size(), 115u);
    // The language code is the index into the list, so the order of the entries must not change.
    EXPECT_EQ(std::string(Diller()[lgTurkish].Ad), "lgTurkish");
    EXPECT_EQ(DilYerelKimligi(lgTurkish), 0x1Fu);
    EXPECT_EQ(DilYerelKimligi(6), 0x401u) << "Arabic, Saudi Arabia";
    EXPECT_EQ(DilYerelKimligi(0), 0u);
    // A code past the end of the list gets 0x400 and is not looked up, while code 0 gives 0.
    EXPECT_EQ(DilYerelKimligi(500), 0x400u);
    // DegerCoz undoes DegerKaristir, and a text that was never scrambled must come through
    // unchanged, so stored values of either kind can go through the same call.
    EXPECT_EQ(DegerCoz(DegerKaristir(1, "Musteri")), "Musteri");
    EXPECT_EQ(DegerCoz("Musteri"), "Musteri");
    const std::string eski = std::string("$C%\x01") + "\x12\x34";
    EXPECT_EQ(DegerCoz(eski), eski) << "the previous version's scrambling is kept as stored";
}

// FiltreCoz turns the text into a tree, using the first callback to get field numbers from names;
// FiltreSagla then walks that tree for one record and asks the second callback for values by those
// numbers. No file is needed, since the rows below play the record.
TEST_F(Okuyucu, FilterExpressions)
{
    const std::map<std::string, int> alanlar = {{"TUTAR", 1}, {"KOD", 2}, {"A", 3}, {"B", 4}, {"C", 5}};
    // Field numbers start at 1, which leaves 0 free to mean that there is no such field.
    auto bul = [&](const std::string &ad) {
        auto it = alanlar.find(ad);
        return it == alanlar.end() ? 0 : it->second;
    };
    struct
    {
        const char *Filtre;
        int64_t Tutar;
        const char *Kod;
        // A, B and C are the boolean fields of the record, and Gecer tells whether the record is
        // expected to pass.
        bool A, B, C, Gecer;
    } durumlar[] = {
        {"TUTAR > 100 AND (KOD = 'A' OR KOD = 'B')", 150, "B", 0, 0, 0, true},
        {"TUTAR > 100 AND (KOD = 'A' OR KOD = 'B')", 150, "C", 0, 0, 0, false},
        {"TUTAR > 100 AND (KOD = 'A' OR KOD = 'B')", 100, "A", 0, 0, 0, false},
        // no precedence: A OR B AND C is (A OR B) AND C
        {"A = 1 OR B = 1 AND C = 1", 0, "", 1, 0, 0, false},
        {"A = 1 OR B = 1 AND C = 1", 0, "", 1, 0, 1, true},
        {"KOD == 'X'", 0, "X", 0, 0, 0, true},
        {"KOD <> 'X'", 0, "X", 0, 0, 0, false},
        {"TUTAR >= 100", 100, "", 0, 0, 0, true},
        {"TUTAR <= 99.5", 100, "", 0, 0, 0, false},
        {"no operator here", 0, "", 0, 0, 0, true},
        {"kod = 'x' or TUTAR < 0", -1, "Y", 0, 0, 0, true},
    };
    for (const auto &d : durumlar) {
        const TKarsilastirmaBilgisi kok = FiltreCoz(d.Filtre, bul, false);
        const bool sonuc = FiltreSagla(kok, [&](int no) {
            switch (no) {
            case 1:
                // Para takes ten-thousandths, so a Tutar of 150 becomes 1500000 and the filter's
                // 100 is compared with 150.
                return TDeger::Para(d.Tutar * 10000);
            case 2:
                return TDeger::Metin(d.Kod);
            case 3:
                return TDeger::Mantiksal(d.A);
            case 4:
                return TDeger::Mantiksal(d.B);
            default:
                return TDeger::Mantiksal(d.C);
            }
        });
        EXPECT_EQ(sonuc, d.Gecer) << d.Filtre << " / " << d.Tutar << " " << d.Kod;
    }
}

// A wide text keeps the Turkish letters it was given: written and read back through the file.
TEST_F(Okuyucu, AWideTextKeepsItsTurkishLetters)
{
    // The writer gets Windows-1254 bytes although the field is a wide one; the reader hands back
    // the same code page, which is why the check below converts to UTF-8 first.
    const std::string metin = Utf8den1254("Şişli Ğüçö İı");
    {
        TVdbDataSet t;
        t.TabloAdiKoy(Yol("GENIS"));
        t.AlanTanimlari = {Alan("AD", ftWideString, 20)};
        t.TabloOlustur();
        t.Ekle();
        t.Alan(1).DegerKoy(TDeger::Metin(metin));
        t.Kaydet();
        t.Kapat();
    }
    TVdbDataSet o;
    o.ReadOnly = true;
    o.TabloAdiKoy(Yol("GENIS"));
    o.Ac();
    o.Ilk();
    EXPECT_EQ(Win1254denUtf8(o.Alan(1).Deger().Veri), "Şişli Ğüçö İı");
}

// A table of text dates, marks and a deleted record, in both order modes.
TEST_F(Okuyucu, IndexOrderInBothModes)
{
    TVdbDataSet t;
    t.TabloAdiKoy(Yol("SIRA"));
    t.AlanTanimlari = {Alan("TARIH", ftString, 10), Alan("SAYI", ftInteger)};
    TVdbIndeksTanimi x;
    x.Ad = "Sirali_Alanlar";
    x.Alanlar = "TARIH";
    x.Secenekler = 1;
    t.IndeksTanimlari = {x};
    t.TabloOlustur();
    // Records 2 and 4 share a date, to show how equal keys are placed, and 5 shares its date with
    // 3 but is deleted before the reading.
    struct
    {
        const char *Tarih;
        int Sayi;
        bool Isaret, Silinecek;
    } satirlar[] = {{"01.04.2004", 1, false, false},
                    {"05.03.2004", 2, false, false},
                    {"31.12.2003", 3, false, false},
                    {"05.03.2004", 4, true, false},
                    {"31.12.2003", 5, false, true}};
    for (const auto &s : satirlar) {
        t.Ekle();
        t.Alan(1).DegerKoy(TDeger::Metin(s.Tarih));
        t.Alan(2).DegerKoy(TDeger::Tam32(s.Sayi));
        // The mark goes into the four bytes at the start of the record, ahead of the field data.
        // It has to be set between Ekle and Kaydet, while the record is still being built.
        if (s.Isaret)
            I32Koy(t.KayitBaytlariYaz(), 8);
        t.Kaydet();
    }
    t.Ilk();
    // Sil removes the current record, so the search comes first to make the one with SAYI 5
    // current. ASSERT stops the test if it isn't found, before another record is deleted.
    ASSERT_TRUE(t.Bul("SAYI", {TDeger::Tam32(5)}, false, false));
    t.Sil();
    t.Kapat();
    // The same order must come out whether or not the data set keeps the data in memory.
    for (bool bellek : {true, false}) {
        TVdbDataSet o;
        o.UseDataMemory = bellek;
        o.ReadOnly = true;
        o.TabloAdiKoy(Yol("SIRA"));
        o.Ac();
        std::vector<int> sira;
        for (o.Ilk(); o.KayitNo() > 0; o.Sonraki())
            sira.push_back(int(o.Alan(2).Deger().Tam));
        // By date 31.12.2003 is first and 01.04.2004 last. Of the two records of 05.03.2004 the
        // marked 4 comes before 2, although it was written later.
        EXPECT_EQ(sira, (std::vector<int>{3, 4, 2, 1})) << (bellek ? "memory" : "key") << " mode";
    }
    TVdbDataSet o;
    o.ReadOnly = true;
    // This name is taken as a request for no index at all, so the records come as they lie in the
    // file.
    o.IndexFieldNames = "Don't Use Primary Index";
    o.TabloAdiKoy(Yol("SIRA"));
    o.Ac();
    EXPECT_EQ(o.KayitSayisi(), 4);
    o.Ilk();
    EXPECT_EQ(o.Alan(2).Deger().Tam, 1) << "file order";
    // The last argument allows a match on the beginning of the text: "05.03" finds "05.03.2004"
    // with it and nothing without it. In file order the first such record is 2.
    EXPECT_TRUE(o.Bul("TARIH", {TDeger::Metin("05.03")}, false, true));
    EXPECT_EQ(o.Alan(2).Deger().Tam, 2);
    EXPECT_FALSE(o.Bul("TARIH", {TDeger::Metin("05.03")}, false, false));
    o.KayitNoKoy(3);
    o.KayitNoKoy(o.KayitSayisi() + 1);
    EXPECT_EQ(o.KayitNo(), 3) << "a number past the count does nothing";
}

TEST_F(Okuyucu, FilteredDataSetKeepsOnlyAcceptedRecords)
{
    // The second B has an amount of 50 and fails the first half of the filter; C has 200 and fails
    // only the second half.
    KarisikTablo(Yol("F"), {{"A", 1500000}, {"B", 1500000}, {"B", 500000}, {"C", 2000000}});
    TVdbDataSet t;
    t.ReadOnly = true;
    t.Filtered = true;
    t.Filter = "TUTAR > 100 AND (KOD = 'A' OR KOD = 'B')";
    t.TabloAdiKoy(Yol("F"));
    t.Ac();
    std::vector<std::string> kodlar;
    for (t.Ilk(); t.KayitNo() > 0; t.Sonraki())
        kodlar.push_back(t.Alan(1).Deger().Veri);
    EXPECT_EQ(kodlar, (std::vector<std::string>{"A", "B"}));
}

TEST_F(Okuyucu, WriterAutoIncrementBlobsEditAndDelete)
{
    TVdbDataSet t;
    t.TabloAdiKoy(Yol("Y"));
    t.AlanTanimlari = {Alan("NO", ftAutoInc), Alan("NOT", ftMemo, 0)};
    t.TabloOlustur();
    // The file must be closed before its bytes are changed behind the data set's back.
    t.Kapat();
    // the slot holds 41
    std::string b = DosyaOku(Yol("Y.vdb"));
    TVdbBaslik bas;
    ASSERT_TRUE(VdbBaslikCoz(reinterpret_cast<const uint8_t *>(b.data()), b.size(), bas));
    // The counter of the auto-increment field is an int64 at the place the header gives as
    // YiginBasi. With 41 there, the next two records must get 42 and 43.
    I64Koy(reinterpret_cast<uint8_t *>(b.data()) + bas.YiginBasi, 41);
    DosyaYaz(Yol("Y.vdb"), b);

    t.Ac();
    for (int i = 0; i < 2; ++i) {
        t.Ekle();
        t.Kaydet();
    }
    // a new record goes before the one that was current
    t.KayitNoKoy(1);
    EXPECT_EQ(t.Alan(1).Deger().Tam, 43);
    t.KayitNoKoy(2);
    EXPECT_EQ(t.Alan(1).Deger().Tam, 42);
    // The slot holds the last number given out, not the next one.
    EXPECT_EQ(t.OtomatikDilimi(1), 43);

    // a blob of 10, then 6 in place, then 20 in a new run
    auto tanim = [&]() {
        const uint8_t *d = t.KayitBaytlari() + t.AlanTanimlari[1].Konum;
        return std::vector<uint32_t>{U32Al(d), U32Al(d + 4), U32Al(d + 8), U32Al(d + 12)};
    };
    t.KayitNoKoy(1);
    t.Duzenle();
    t.Alan(2).DegerKoy(TDeger::Metin("0123456789"));
    t.Kaydet();
    EXPECT_EQ(tanim(), (std::vector<uint32_t>{0, 10, 10, 10}));
    t.Duzenle();
    t.Alan(2).DegerKoy(TDeger::Metin("abcdef"));
    t.Kaydet();
    // Six bytes fit into the run of 10, so start and room stay and only the length falls.
    EXPECT_EQ(tanim(), (std::vector<uint32_t>{0, 10, 6, 10}));
    t.Duzenle();
    t.Alan(2).DegerKoy(TDeger::Metin(std::string(20, 'z')));
    t.Kaydet();
    // Twenty bytes don't fit into 10, so a new run starts at 10, behind the old one.
    EXPECT_EQ(tanim(), (std::vector<uint32_t>{10, 20, 20, 20}));
    // 10 + 20: the first run is left behind in the heap file and not given back.
    EXPECT_EQ(fs::file_size(Yol("Y.vdm")), 30u);
    t.Duzenle();
    t.Alan(2).DegerKoy(TDeger::Metin(""));
    t.Kaydet();
    EXPECT_EQ(tanim(), (std::vector<uint32_t>{10, 20, 0, 20})) << "an empty text sets only the current length";
    t.Duzenle();
    // Three bytes go into the run of 20, which the empty text had kept.
    t.Alan(2).DegerKoy(TDeger::Metin("son"));
    t.Kaydet();

    const auto boy = fs::file_size(Yol("Y.vdb"));
    t.KayitNoKoy(2);
    t.Sil();
    t.Kapat();
    EXPECT_EQ(fs::file_size(Yol("Y.vdb")), boy) << "deleting keeps the file size";
    // The file is opened again through the export: the deleted 42 is passed over, and the memo
    // ends at its current length, with nothing left of the longer text that was there.
    auto [o, m] = HepsiniOku(Yol("Y.vdb"));
    EXPECT_EQ(m, "");
    EXPECT_EQ(o.Kayitlar, (std::vector<std::vector<std::string>>{{"43", "son"}}));
}

// With KopyaModu set, the given numbers 5, 3 and 9 are stored as they are and not replaced by 1, 2
// and 3. The slot ends at 9, the largest, so numbers given out later don't meet copied ones.
TEST_F(Okuyucu, CopyModeKeepsTheValuesAndTheSlotFollowsTheLargest)
{
    TVdbDataSet t;
    t.TabloAdiKoy(Yol("K"));
    t.AlanTanimlari = {Alan("NO", ftAutoInc)};
    t.KopyaModu = true;
    t.TabloOlustur();
    for (int v : {5, 3, 9}) {
        t.Ekle();
        t.Alan(1).DegerKoy(TDeger::Tam64(v));
        t.Kaydet();
    }
    EXPECT_EQ(t.OtomatikDilimi(1), 9);
    t.KayitNoKoy(2);
    EXPECT_EQ(t.Alan(1).Deger().Tam, 3);
}

TEST_F(Okuyucu, ExportsWalkStopAndNextValues)
{
    KarisikTablo(Yol("U.vdb"), {{"v1", 10000}, {"v2", 20000}, {"v3", 30000}});
    struct TSonraki
    {
        std::vector<std::tuple<int, std::string, std::string>> Cagrilar;
    } s;
    const char *m = altDegerli(
        Yol("U.vdb").c_str(),
        [](int32_t n, const VdbDeger *v, const VdbDeger *sonraki, int32_t, uint8_t *, void *k) {
            static_cast<TSonraki *>(k)->Cagrilar.emplace_back(n, Metin(v[1]), Metin(sonraki[1]));
        },
        &s);
    EXPECT_EQ(m, nullptr);
    using T = std::tuple<int, std::string, std::string>;
    // Each call also gets the values of the following record. At the last record there is none,
    // and its values arrive as null.
    EXPECT_EQ(s.Cagrilar, (std::vector<T>{T{1, "v1", "v2"}, T{2, "v2", "v3"}, T{3, "v3", "<null>"}}));

    EXPECT_EQ(HepsiniOku(Yol("U.vdb"), 1).first.Kayitlar.size(), 1u) << "a stop on record 1 means one call";
    auto [o, hata] = HepsiniOku(Yol("U.vdb"));
    ASSERT_EQ(o.Kayitlar.size(), 3u);
    EXPECT_EQ(o.Kayitlar[1][0], "v2");
    EXPECT_EQ(o.Kayitlar[1][1], "20000") << "currency as ten-thousandths";
    EXPECT_EQ(o.Kayitlar[1][3], "2") << "auto-increment number";
    EXPECT_EQ(o.Kayitlar[1][4], "not v2") << "memo text";

    // The two numbers given to the export must reach the callback unchanged, a negative one
    // included. One record is enough, so the callback stops at once.
    std::pair<int32_t, int32_t> ekler;
    firmaIDli(
        Yol("U").c_str(),
        [](int32_t, const VdbDeger *, int32_t, uint8_t *dur, void *k, int32_t a, int32_t b) {
            *static_cast<std::pair<int32_t, int32_t> *>(k) = {a, b};
            *dur = 1;
        },
        &ekler, 17, -4);
    EXPECT_EQ(ekler, (std::pair<int32_t, int32_t>{17, -4})) << "bare name X reads X.vdb";

    // names the walk falls back from
    EXPECT_EQ(HepsiniOku(Yol("U.dat")).first.Kayitlar.size(), 3u);
    EXPECT_EQ(sayi(Yol("U.dat").c_str()), 0) << "the count takes the name as it is";
    EXPECT_EQ(HepsiniOku(Yol("U.vvd")).first.Kayitlar.size(), 3u);
    // A missing file is no error for the caller: the message stays empty.
    EXPECT_EQ(HepsiniOku(Yol("YOK.vdb")).second, "");
    // Without a callback the export returns with no message.
    EXPECT_EQ(oku(Yol("U.vdb").c_str(), nullptr, nullptr), nullptr);

    // an older name whose file is no older record file: the table file beside it is read
    DosyaYaz(Yol("U.vvd"), std::string(100, 'z'));
    EXPECT_EQ(HepsiniOku(Yol("U.vvd")).first.Kayitlar.size(), 3u);
    EXPECT_EQ(DosyaOku(Yol("U.vvd")), std::string(100, 'z'));

    // no live records: no call
    TVdbDataSet t;
    t.TabloAdiKoy(Yol("BOS"));
    t.AlanTanimlari = {Alan("A", ftInteger)};
    t.TabloOlustur();
    t.Kapat();
    EXPECT_TRUE(HepsiniOku(Yol("BOS.vdb")).first.Kayitlar.empty());
    // not a table: no call, no message, count 0
    DosyaYaz(Yol("DEGIL.vdb"), std::string(200, 'x'));
    auto [d, dm] = HepsiniOku(Yol("DEGIL.vdb"));
    EXPECT_TRUE(d.Kayitlar.empty());
    EXPECT_EQ(dm, "");
    EXPECT_EQ(sayi(Yol("DEGIL.vdb").c_str()), 0);
}

TEST_F(Okuyucu, FieldTextsAndSettingFromText)
{
    TVdbDataSet t;
    t.TabloAdiKoy(Yol("A"));
    t.AlanTanimlari = {Alan("SAYI", ftInteger),     Alan("TUTAR", ftCurrency), Alan("EVET", ftBoolean),
                       Alan("BAYT", ftSmallint, 1), Alan("TARIH", ftDate),     Alan("KISA", ftSmallint)};
    t.TabloOlustur();
    // SAYI and TARIH are not set, so the new record keeps zero in them; the checks for empty texts
    // rest on that.
    t.Ekle();
    t.Alan(2).DegerKoy(TDeger::Para(1234500));
    t.Alan(3).DegerKoy(TDeger::Tam32(2));
    // 200 needs all eight bits: read as a signed byte it would come back as -56.
    t.Alan(4).DegerKoy(TDeger::Tam32(200));
    t.Alan(6).DegerKoy(TDeger::Tam32(-7));
    t.Kaydet();
    t.KayitNoKoy(1);
    EXPECT_EQ(t.Alan(1).Metin(), "") << "zero shows empty";
    t.Alan(1).GorunumBicimi = "0";
    EXPECT_EQ(t.Alan(1).Metin(), "0") << "unless a display format is set";
    EXPECT_EQ(t.Alan(2).Deger().TamOlarak(), 123);
    EXPECT_EQ(t.Alan(2).Metin(), "123.45");
    EXPECT_EQ(t.Alan(4).Deger().Tam, 200) << "a size-1 small integer is an unsigned byte";
    EXPECT_EQ(t.Alan(6).Deger().Tam, -7);
    EXPECT_EQ(t.Alan(5).Metin(), "") << "a zero date shows empty";

    // The cast is not checked at run time; it holds because field 3 was defined as ftBoolean.
    auto &evet = static_cast<TVdbBooleanField &>(t.Alan(3));
    // The text for true stands before the semicolon and the one for false after it.
    evet.GorunumDegerleriKoy(W("Evet;Hayır"));
    EXPECT_EQ(evet.Metin(), "Evet") << "any non-zero byte is true";
    // The start of a display text is enough and case doesn't matter: "ha" and "HAYIR" both give 0.
    // Bayt -1 means the stored byte is not looked at.
    struct
    {
        const char *Metin;
        int Bayt;
        bool Hata;
    } durumlar[] = {{"ha", 0, false}, {"HAYIR", 0, false}, {"e", 1, false}, {"x", -1, true}, {"", -1, false}};
    for (const auto &d : durumlar) {
        // Each round starts from the byte 2, which no text produces, so a 0 or 1 found afterwards
        // was put there by MetinKoy.
        t.Duzenle();
        t.Alan(3).DegerKoy(TDeger::Tam32(2));
        try {
            evet.MetinKoy(W(d.Metin));
            EXPECT_FALSE(d.Hata) << d.Metin;
            if (d.Bayt >= 0) {
                EXPECT_EQ(t.KayitBaytlari()[t.AlanTanimlari[2].Konum], d.Bayt) << d.Metin;
            }
        } catch (const THata &h) {
            EXPECT_TRUE(d.Hata) << d.Metin;
            EXPECT_STREQ(h.what(), "'x' is not a valid boolean value for field 'EVET'");
        }
        // Drops the change, also after an exception, so that the next round can start a new edit.
        t.Iptal();
    }
    t.Duzenle();
    EXPECT_THROW(t.Alan(2).MetinKoy("on iki"), THata);
    // A comma is taken as the decimal sign: 12.5 is stored as 125000.
    t.Alan(2).MetinKoy("12,5");
    EXPECT_EQ(t.Alan(2).Deger().Tam, 125000);
    t.Iptal();
    EXPECT_THROW(t.Alan(2).MetinKoy("1"), THata) << "not in edit or insert mode";
}

// Amounts count ten-thousandths, so 14999 is 1.4999 and gives 1, while 15000 is 1.5 and gives 2.
// The largest int64 is 922337203685477.5807 and rounds up to ...478; adding 5000 to it before
// dividing would overflow, which is why both ends are in the list. The last row is a plain whole
// number and is not divided.
TEST(Deger, WholeNumberOfAnAmountRoundsHalfAwayFromZeroUpToTheEndsOfTheRange)
{
    const struct
    {
        TDeger Deger;
        int64_t Tam;
    } durumlar[] = {
        {TDeger::Para(14999), 1},
        {TDeger::Para(15000), 2},
        {TDeger::Para(-14999), -1},
        {TDeger::Para(-15000), -2},
        {TDeger::Para(0), 0},
        // an older file's counter of the smallest and largest amount
        {TDeger::Para(INT64_MIN), -922337203685478},
        {TDeger::Para(INT64_MAX), 922337203685478},
        {TDeger::Tam64(INT64_MIN), INT64_MIN},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(d.Deger.TamOlarak(), d.Tam) << d.Deger.MetinOlarak();
}

TEST_F(Okuyucu, RecordObjectValuesByFieldNumber)
{
    KarisikTablo(Yol("R"), {{"a", 1}});
    TDosya2 d;
    d.SaltOkunur = true;
    d.Ac2(1, Yol("R"), 66);
    ASSERT_TRUE(d.Aktif());
    d.KayitNoKoy(1);
    // A text no field holds, so a change by the refused read would show. The table has five
    // fields, which makes 6 the first number above the count.
    TDeger v = TDeger::Metin("dokunulmadi");
    EXPECT_FALSE(d.VeriAl(6, v));
    EXPECT_EQ(v.Veri, "dokunulmadi") << "a number above the field count leaves the variable as it was";
    // Number 0 is accepted and empties the variable, so the "a" read next can't be a leftover.
    EXPECT_TRUE(d.VeriAl(0, v));
    EXPECT_TRUE(v.BosMu());
    EXPECT_TRUE(d.VeriAl(1, v));
    EXPECT_EQ(v.Veri, "a");
}

TEST_F(Okuyucu, OlderRecordFileConversion)
{
    const std::string kaynak = Yol("03.vvd");
    // The rows are given with the later date first, and the sort field is 4, the date. The
    // counter, field 5, is given as amounts: 50000 and 60000 stand for 5 and 6.
    EskiDosya(kaynak,
              {{W("Müşteri Adı"), 0, 30},
               {"Tutar", 3, 0},
               {"Tutar", 4, 0},
               {"Tarih", 1, 10},
               {"Sayac", 12, 0},
               {"Evet", 7, 0},
               {"Bayt", 8, 0}},
              {{TDeger::Metin(W("Ayşe")), TDeger::Para(1234500), TDeger::Tam32(7), TDeger::Metin("01.02.2003"),
                TDeger::Para(50000), TDeger::Mantiksal(true), TDeger::Tam32(200)},
               {TDeger::Metin("Veli"), TDeger::Para(-10000), TDeger::Tam32(-1), TDeger::Metin("31.01.2003"),
                TDeger::Para(60000), TDeger::Mantiksal(false), TDeger::Tam32(1)}},
              4);
    const std::string once = DosyaOku(kaynak);
    // Counted before the temporary folder is made inside this one; that folder is removed again
    // before the second count, so both see the same set.
    const auto klasorOnce = std::distance(fs::directory_iterator(klasor), fs::directory_iterator());

    // the conversion's private folder goes under TMPDIR: this test's own, to see it removed
    const fs::path gecici = klasor / "gecici";
    fs::create_directories(gecici);
    // A copy is kept, because changing the environment may invalidate the pointer getenv gave.
    const std::string eskiTmp = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "";
    ::setenv("TMPDIR", gecici.c_str(), 1);
    auto [o, m] = HepsiniOku(kaynak);
    if (eskiTmp.empty())
        ::unsetenv("TMPDIR");
    else
        ::setenv("TMPDIR", eskiTmp.c_str(), 1);
    EXPECT_TRUE(fs::is_empty(gecici)) << "the private folder is removed after the call";
    fs::remove(gecici);
    EXPECT_EQ(m, "");
    ASSERT_EQ(o.Kayitlar.size(), 2u);
    // ordered by the sort field, a date text
    EXPECT_EQ(o.Kayitlar[0], (std::vector<std::string>{"Veli", "-10000", "-1", "31.01.2003", "6", "0", "1"}));
    EXPECT_EQ(o.Kayitlar[1], (std::vector<std::string>{"Ayşe", "1234500", "7", "01.02.2003", "5", "1", "200"}));
    EXPECT_EQ(DosyaOku(kaynak), once) << "the source stays byte-equal";
    EXPECT_EQ(std::distance(fs::directory_iterator(klasor), fs::directory_iterator()), klasorOnce)
        << "nothing made beside the source";

    // the conversion's table, made where it may be written
    VvdDonustur(kaynak, Yol("03.vdb"), 1, 0);
    TVdbDataSet t;
    t.ReadOnly = true;
    t.TabloAdiKoy(Yol("03.vdb"));
    t.Ac();
    std::vector<std::string> adlar;
    for (const TVdbAlanTanimi &a : t.AlanTanimlari)
        adlar.push_back(a.Ad);
    // Turkish letters become plain ones and the blank an underscore. The second "Tutar" gets a 2,
    // since field names in the table must be told apart.
    EXPECT_EQ(adlar, (std::vector<std::string>{"Musteri_Adi", "Tutar", "Tutar2", "Tarih", "Sayac", "Evet", "Bayt"}));
    EXPECT_EQ(t.AlanTanimlari[0].Boyut, 30) << "width 31 gives size 30";
    EXPECT_EQ(t.AlanTanimlari[4].Tur, ftAutoInc);
    // The slot takes the largest counter among the records, 6, although that record comes from the
    // second row.
    EXPECT_EQ(t.OtomatikDilimi(5), 6);
    ASSERT_EQ(t.IndeksTanimlari.size(), 1u);
    // The sort field of the older file lives on as the table's only index.
    EXPECT_EQ(t.IndeksTanimlari[0].Alanlar, "Tarih");
    EXPECT_EQ(VvdAlanAdiDonustur(W("Çağrı Öğüş")), "Cagri_Ogus");
}

// More records than the reader takes from the older file in one read and than the conversion keeps before it
// writes: every record comes back once, in order, through the export and in the table made beside the file.
TEST_F(Okuyucu, OlderRecordFileOfManyRecordsConvertsWhole)
{
    constexpr int kAdet = 30000;
    // Each row carries its own number in all three fields, so a lost, repeated or shifted record
    // can't look like another one.
    std::vector<std::vector<TDeger>> satirlar;
    for (int i = 0; i < kAdet; ++i)
        satirlar.push_back(
            {TDeger::Metin("K" + std::to_string(i)), TDeger::Para(int64_t(i) * 10000), TDeger::Tam32(i)});
    const std::string kaynak = Yol("B.vvd");
    EskiDosya(kaynak, {{"Kod", 0, 31}, {"Tutar", 3, 0}, {"No", 4, 0}}, satirlar);
    const auto beklenen = [](int i) {
        return std::vector<std::string>{"K" + std::to_string(i), std::to_string(int64_t(i) * 10000),
                                        std::to_string(i)};
    };
    auto [o, m] = HepsiniOku(kaynak);
    EXPECT_EQ(m, "");
    ASSERT_EQ(o.Kayitlar.size(), size_t(kAdet));
    // Counts the records that differ but reports only the first. The increment stands behind &&,
    // so it runs only for a record that differs, and thousands of failures don't flood the output.
    int farkli = 0;
    for (int i = 0; i < kAdet; ++i)
        if (o.Kayitlar[size_t(i)] != beklenen(i) && farkli++ == 0)
            ADD_FAILURE() << "record " << i + 1 << " reads " << o.Kayitlar[size_t(i)][0];
    EXPECT_EQ(farkli, 0);

    VvdDonustur(kaynak, Yol("B.vdb"), 1, 0);
    TVdbDataSet t;
    t.ReadOnly = true;
    t.TabloAdiKoy(Yol("B.vdb"));
    t.Ac();
    ASSERT_EQ(t.KayitSayisi(), kAdet);
    // The first, middle and last record are enough here, as the walk above compared each one.
    // Record numbers start at 1 and the rows at 0, hence n - 1.
    for (const int n : {1, kAdet / 2, kAdet}) {
        t.KayitNoKoy(n);
        EXPECT_EQ(t.Alan(1).Deger().Veri, "K" + std::to_string(n - 1));
        EXPECT_EQ(t.Alan(3).Deger().Tam, n - 1);
    }
}

TEST_F(Okuyucu, OlderRecordFileSortedInsertMarkerAndFind)
{
    const std::string ad = Yol("S.vvd");
    EskiDosya(ad, {{"Tarih", 1, 10}, {"Ad", 0, 10}},
              {{TDeger::Metin("01.02.2003"), TDeger::Metin("b")},
               {TDeger::Metin("31.01.2003"), TDeger::Metin("a")},
               {TDeger::Metin("x"), TDeger::Metin("bos")}},
              1);
    TDosya2Eski e;
    // No waiting for a file held elsewhere, so the refusal further down comes without delay.
    e.AgBeklemeSuresiMs = 0;
    // The first argument is the terminal number; the message expected below names it as the
    // holder.
    e.Ac2(2, ad, 66);
    ASSERT_EQ(e.KayitSayisi(), 3);
    std::vector<std::string> sira;
    for (int n = 1; n <= 3; ++n) {
        e.KayitNoKoy(n);
        e.Oku();
        sira.push_back(e.VeriAl({}, 2).Veri);
    }
    // The record with "x" was written last and comes first. The other two are in date order, with
    // 31.01 before 01.02.
    EXPECT_EQ(sira, (std::vector<std::string>{"bos", "a", "b"})) << "a date of another length sorts as empty";
    // The search gives the record's number in sorted order, and 0 when nothing matches.
    EXPECT_EQ(e.KayitBul({2}, {TDeger::Metin("b")}), 3);
    EXPECT_EQ(e.KayitBul({2}, {TDeger::Metin("yok")}), 0);
    EXPECT_TRUE(fs::exists(Yol("S.Net")));

    // another terminal holds it: after the wait, its message
    TDosya2Eski diger;
    diger.AgBeklemeSuresiMs = 0;
    try {
        diger.Ac2(3, ad, 66);
        ADD_FAILURE() << "opened a file another terminal holds";
    } catch (const THata &h) {
        EXPECT_STREQ(h.what(), "Dosya 2 numaralı bilgisayar tarafından kullanılıyor.");
    }
    // its own terminal number does not block
    TDosya2Eski ayni;
    ayni.AgBeklemeSuresiMs = 0;
    // Opened while e still holds the file. What lets it in is the number 2, the same as the
    // holder's, where terminal 3 was refused.
    ayni.SaltOkunur = true;
    EXPECT_NO_THROW(ayni.Ac2(2, ad, 66));
    ayni.Kapat();
    // Record 1 is "bos", so "a" and "b" move up to 1 and 2.
    e.KayitNoKoy(1);
    e.Sil();
    EXPECT_EQ(e.KayitSayisi(), 2);
    // two blanks reserved where 15.01.2003 belongs: before "a" (31.01.2003)
    EXPECT_EQ(e.TopluEkle(TDeger::Metin("15.01.2003"), 2), 1);
    EXPECT_EQ(e.KayitSayisi(), 4);
    e.KayitNoKoy(3);
    e.Oku();
    EXPECT_EQ(e.VeriAl({}, 2).Veri, "a");
    // Both numbers are those before the deletion: the blanks at 1 and 2 go together and "a" is
    // back at 1. The list is used up by the call, so a second one wouldn't delete other records.
    e.SilList = {1, 2};
    e.TopluSil();
    EXPECT_EQ(e.KayitSayisi(), 2);
    e.KayitNoKoy(1);
    e.Oku();
    EXPECT_EQ(e.VeriAl({}, 2).Veri, "a");
    EXPECT_TRUE(e.SilList.empty());
    e.Bosalt();
    EXPECT_EQ(e.KayitSayisi(), 0);
    e.Kapat();
    EXPECT_FALSE(fs::exists(Yol("S.Net"))) << "closing releases the marker";
}

} // namespace
