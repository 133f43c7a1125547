#include "EBeyanTesti.h"

#include "authority/GibOturumu.h"
#include "beyanlar/ebeyan/BeyanListesi.h"
#include "tests/support/GibTestSunucusu.h"

#include <string>

using nlohmann::ordered_json;

namespace {

// The tax office's records written from a search of the local stand-in, over an open session.
class GibGuncellemeTesti : public EBeyanTesti
{
protected:
    void SetUp() override
    {
        EBeyanTesti::SetUp();
        ASSERT_TRUE(Gib.Baslat());
        Yaz(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, :K, :D) "
            "MATCHING (AYAR_TURU, AYAR_KODU)"_s,
            {{u"K"_s, QString::fromLatin1(kGibSunucuAdresiAyari)}, {u"D"_s, Gib.Adres()}});
        FirmaSec(u"MUH"_s, 2024);
        Firma.Muhasebeci.FirmaKodu = u"MUH"_s;
        Gib.Komutlar.insert("beyannameService_beyannameAra", [this](const ordered_json &, const TTestIstegi &) {
            ordered_json liste = ordered_json::array();
            for (const ordered_json &o : Sonuclar)
                liste.push_back(o);
            return TGibTestSunucusu::Json({{"data", {{"rowcount", Sonuclar.size()}, {"data", liste}}}});
        });
    }

    // A session the stand-in knows, as a login would leave it.
    void oturumAc(TGib &gib)
    {
        Gib.Tokenlar << u"TKN-T"_s;
        gib.fToken = u"TKN-T"_s;
        gib.fBaglandi = true;
    }

    static ordered_json sonuc(const std::string &oid, const std::string &unvan, const std::string &durum,
                              const std::string &kod = "KDV1")
    {
        return ordered_json{{"tckn", "1111111111"}, {"beyannameKodu", kod},    {"beyannameOid", oid},
                            {"tahakkukOid", ""},    {"beyannameTuru", "KDV1"}, {"donem", "202404202404"},
                            {"durum", durum},       {"ihbarnamekesildi", "0"}, {"mesajvar", "1"},
                            {"onaylanabilir", "1"}, {"unvan", unvan},          {"vergiDairesi", "034123"},
                            {"subeno", "0"}};
    }

    TGibTestSunucusu Gib;
    QList<ordered_json> Sonuclar;
};

// Every text fits its column, a row the database refuses is reported and skipped, and the run goes on; a later
// search of the same filing period rewrites the rows it returns again.
TEST_F(GibGuncellemeTesti, LongTitleCutAndRefusedRowSkipped)
{
    const std::string uzun(70, 'A');
    Sonuclar = {sonuc("OID1", uzun, "1"), sonuc("OID2", "KISA", "99999"), sonuc("OID3", "SON", "2")};
    TGib gib;
    oturumAc(gib);
    int adimlar = 0;
    TGib *sonra = nullptr;
    const TGibGuncellemeSonucu s = GibBeyanlariniGuncelle(
        &gib, QDate(2024, 5, 1), QDate(2024, 5, 31), u" "_s, [&] { ++adimlar; }, [&](TGib *g) { sonra = g; });
    EXPECT_TRUE(s.Baglandi);
    EXPECT_EQ(s.Bulunan, 3);
    EXPECT_EQ(s.Eklenen, 2);
    EXPECT_EQ(s.Guncellenen, 0);
    ASSERT_EQ(s.Atlananlar.size(), 1);
    EXPECT_TRUE(s.Atlananlar[0].startsWith(u"1111111111 KDV1 04/2024-04/2024 kaydedilemedi: "_s))
        << s.Atlananlar[0].toStdString();
    EXPECT_EQ(adimlar, 3);
    EXPECT_EQ(sonra, &gib);
    EXPECT_TRUE(gib.fBaglandi) << "a session handed in stays open";

    const auto satirlar = Satirlar(u"SELECT BEYAN_OID, UNVAN, DURUM, DONEM, YUKLEME_TARIHI, MUH_FIRMA_KODU, "
                                   "MESAJ_VAR, VERGI_DAIRESI_KODU FROM PEL_BYN_GIB_EBEYAN ORDER BY ID"_s);
    ASSERT_EQ(satirlar.size(), 2);
    EXPECT_EQ(satirlar[0][0].toString(), u"OID1"_s);
    EXPECT_EQ(satirlar[0][1].toString(), QString(65, u'A'));
    EXPECT_EQ(satirlar[0][2].toInt(), 1);
    EXPECT_EQ(satirlar[0][3].toString(), u"04/2024-04/2024"_s);
    EXPECT_EQ(satirlar[0][4].toDate(), QDate(2024, 5, 1));
    EXPECT_EQ(satirlar[0][5].toString(), u"MUH"_s);
    EXPECT_EQ(satirlar[0][6].toInt(), 1);
    EXPECT_EQ(satirlar[0][7].toString(), u"034123"_s);
    EXPECT_EQ(satirlar[1][0].toString(), u"OID3"_s);

    // approved since: the stored row is rewritten, nothing doubled
    Sonuclar = {sonuc("OID1", "YENİ ÜNVAN", "2")};
    const TGibGuncellemeSonucu t = GibBeyanlariniGuncelle(&gib, QDate(2024, 5, 1), QDate(2024, 5, 31), {});
    EXPECT_EQ(t.Guncellenen, 1);
    EXPECT_EQ(t.Eklenen, 0);
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_BYN_GIB_EBEYAN"_s).toInt(), 2);
    EXPECT_EQ(Tek(u"SELECT DURUM || ' ' || UNVAN FROM PEL_BYN_GIB_EBEYAN WHERE BEYAN_OID = 'OID1'"_s).toString(),
              u"2 YENİ ÜNVAN"_s);
}

// The search asks for the code chosen and, for a firm that is not the accountant, its own identity number.
TEST_F(GibGuncellemeTesti, SearchOfTheCurrentFirm)
{
    Sonuclar = {};
    TGib gib;
    oturumAc(gib);
    Firma.GercekKod = u"F1"_s;
    Firma.Genel.TCKimlikVergiNo = u"1111111111"_s;
    const TGibGuncellemeSonucu s = GibBeyanlariniGuncelle(&gib, QDate(2024, 5, 1), QDate(2024, 5, 31), u" MUH "_s);
    EXPECT_TRUE(s.Baglandi);
    EXPECT_EQ(s.Bulunan, 0);
    ordered_json jp;
    for (const auto &[k, j] : Gib.Gonderilenler)
        if (k == "beyannameService_beyannameAra")
            jp = j;
    ASSERT_TRUE(jp.is_object());
    EXPECT_EQ(jp.value("vergiNo", std::string()), "1111111111");
    EXPECT_EQ(jp.value("beyannameTanim", std::string()), "MUH");
    EXPECT_EQ(Tek(u"SELECT COUNT(*) FROM PEL_BYN_GIB_EBEYAN"_s).toInt(), 0);
}

} // namespace
