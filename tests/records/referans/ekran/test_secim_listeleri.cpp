// The screens' side of the reference module: pick lists, the framework's account and identity look-ups bound to
// the module, and the task-tracking pickers; over a real embedded database of the program's schema, firm F1 of 2019.
#include "common/ProgramKlasorleri.h"
#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "framework/Servisler.h"
#include "framework/bellek/vxMemData.h"
#include "framework/vxEditorler.h"
#include "framework/vxHesapKoduArama.h"
#include "framework/vxLookup.h"
#include "records/referans/Servisler.h"
#include "records/referans/ekran/SecimListeleri.h"
#include "shell/Kancalar.h"
#include "records/referans/memData.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QList<bool> frameworkAramalariBagliMi()
{
    const TFrameworkServisleri &s = FrameworkServisleri();
    return {bool(s.MuhasebeHesapBilgisiOlayi),   bool(s.IsletmeHesapBilgisiOlayi), bool(s.MuhasebeHesapPlaniBaglaOlayi),
            bool(s.IsletmeHesapPlaniBaglaOlayi), bool(s.KimlikNoBilgisiOlayi),     bool(s.KimlikNoListesiBaglaOlayi)};
}

const QList<bool> kHicbiri(6, false);
const QList<bool> kHepsi(6, true);

class SecimListeleriTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ProgramVeriKlasoruAta(TestKaynakKlasoru(__FILE__) + u"/../veri"_s);
        FirmaSec(u"F1"_s, 2019, QDate(2019, 3, 1), QDate(2019, 3, 31));
        ReferansServisleri().AramalariBaglaOlayi = ReferansAramalariniBagla;
        m = std::make_unique<TmemData>();
    }
    void TearDown() override
    {
        m.reset();
        ReferansServisleri().AramalariBaglaOlayi = nullptr;
        ProgramVeriKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }
    std::unique_ptr<TmemData> m;
};

TEST_F(SecimListeleriTesti, PickListSetUps)
{
    TvxFilterLookup editor;
    VergiDairesiLookupHazirla(&editor);
    TvxFilterLookupProperties *p = editor.Properties();
    EXPECT_EQ(p->ListTablosu(), m->memVergiDaireleri);
    EXPECT_EQ(p->KeyFieldNames, u"vdkod"_s);
    EXPECT_EQ(p->DropDownWidth, 600);
    EXPECT_TRUE(p->DropDownSizeable);
    EXPECT_EQ(p->ListFieldNames(), u"vdad;vdkod;vdil"_s);
    ASSERT_EQ(p->FiltreAlanlari.Count(), 3);
    EXPECT_EQ(p->FiltreAlanlari.Items(0).AlanAdi, u"vdad"_s);
    EXPECT_EQ(p->FiltreAlanlari.Items(0).FiltreTipi, lftKelimelerinTamami);
    EXPECT_EQ(p->FiltreAlanlari.Items(1).FiltreTipi, lftBastan);
    EXPECT_EQ(p->FiltreAlanlari.Items(2).FiltreTipi, lftIcinde);
    // The editor form replaces its columns when run again.
    VergiDairesiLookupHazirla(&editor);
    EXPECT_EQ(p->ListColumns().size(), 3);

    // The grid-column form adds to what the column has, and leaves other properties alone.
    TvxFilterLookupProperties kolon;
    FaaliyetKoduKolonuHazirla(&kolon);
    FaaliyetKoduKolonuHazirla(&kolon);
    EXPECT_EQ(kolon.ListTablosu(), m->memFaaliyetKodlari);
    EXPECT_EQ(kolon.ListFieldNames(), u"kod;ad;kod;ad"_s);
    EXPECT_EQ(kolon.FiltreAlanlari.Count(), 4);
    EXPECT_FALSE(kolon.DropDownSizeable);
    TcxLookupComboBoxProperties baska;
    OdemeTuruKolonuHazirla(&baska);
    EXPECT_FALSE(baska.ListSourceVar());
    EXPECT_EQ(baska.KeyFieldNames, QString());

    // Picked through the data source the pick list names.
    TvxFilterLookup odeme;
    OdemeTuruLookupHazirla(&odeme);
    EXPECT_EQ(odeme.Properties()->ListTablosu(), m->memOdemeAnaKodlari);
}

// The framework's look-ups reach the module while it lives, through the service the module calls; a module made
// without that service leaves the framework alone.
TEST_F(SecimListeleriTesti, LookupsFollowTheModule)
{
    for (const QString &kod : {u"100"_s, u"100 01"_s, u"100 01 001"_s})
        Calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2019, 'F1', '%1', "
                 u"'Hesap %1')"_s.arg(kod));
    Calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI) VALUES (2019, 'F1', '2222222222', "
             u"'Alfa AŞ')"_s);
    ASSERT_EQ(frameworkAramalariBagliMi(), kHepsi);

    VxHesapPlaniHesapBilgisi b;
    FrameworkServisleri().MuhasebeHesapBilgisiOlayi(u"100 01"_s, u"F1"_s, 2019, b);
    EXPECT_TRUE(b.Bulundu);
    EXPECT_EQ(b.HesapTuru, vxhptuGrup);
    VxKimlikNoBilgisi k;
    FrameworkServisleri().KimlikNoBilgisiOlayi(u"2222222222"_s, k);
    EXPECT_TRUE(k.Bulundu);
    EXPECT_EQ(k.Unvani, u"Alfa AŞ"_s);

    TvxFilterHesapKoduProperties p;
    p.setDefterTuru(fhdfMuhasebe);
    EXPECT_EQ(p.ListTablosu(), m->memMuhasebeHesapPlani);
    EXPECT_EQ(p.KeyFieldNames, u"HesapKodu"_s);
    EXPECT_EQ(p.ListFieldNames(), u"HesapKodu;HesapAdi"_s);
    EXPECT_EQ(p.DropDownWidth, 700);
    ASSERT_EQ(p.FiltreAlanlari.Count(), 2);
    EXPECT_EQ(p.FiltreAlanlari.Items(0).FiltreTipi, lftBastan);
    // Filter fields already there are kept.
    p.setDefterTuru(fhdfIsletme);
    EXPECT_EQ(p.ListTablosu(), m->memIsletmeHesapPlani);
    EXPECT_EQ(p.FiltreAlanlari.Count(), 2);
    TvxFilterKimlikNoProperties kimlik;
    FrameworkServisleri().KimlikNoListesiBaglaOlayi(&kimlik);
    EXPECT_EQ(kimlik.ListTablosu(), m->memTCVergi);
    EXPECT_EQ(kimlik.ListFieldNames(), u"KimlikNo;Unvani"_s);

    // A second module takes the look-ups over; the first one going leaves them with it.
    auto ikinci = std::make_unique<TmemData>();
    m.reset();
    EXPECT_EQ(frameworkAramalariBagliMi(), kHepsi);
    p.setDefterTuru(fhdfMuhasebe);
    EXPECT_EQ(p.ListTablosu(), ikinci->memMuhasebeHesapPlani);
    ikinci.reset();
    EXPECT_EQ(frameworkAramalariBagliMi(), kHicbiri);

    ReferansServisleri().AramalariBaglaOlayi = nullptr;
    m = std::make_unique<TmemData>();
    EXPECT_EQ(frameworkAramalariBagliMi(), kHicbiri);
}

TEST_F(SecimListeleriTesti, TaskPickers)
{
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (10, 'B', 3, 0)"_s);
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (11, 'A', 4, 0)"_s);
    Calistir(u"INSERT INTO PEL_OFS_GOREV_TURLERI (ID, GOREV_TURU, SIMGE_NO, SIRA) VALUES (12, 'C', 5, 1)"_s);
    // An empty first item, then the rows with their icons, the old items gone.
    TvxImageComboBox liste;
    liste.OgeEkle(99, u"eski"_s);
    GorevTurleriniDoldur(*m, &liste);
    ASSERT_EQ(liste.count(), 4);
    EXPECT_TRUE(liste.OgeDegeri(0).isNull());
    EXPECT_EQ(liste.itemText(1), u"A"_s);
    EXPECT_EQ(liste.OgeDegeri(3).toInt(), 12);
    EXPECT_EQ(m->VarsayilanGorevTuru, 10);
    GorevDurumlariniDoldur(*m, &liste);
    EXPECT_EQ(liste.count(), 1);

    ReferansServisleri().GorevDurumuSimgeSayisi = [] { return 3; };
    GorevDurumSimgeleriniDoldur(&liste);
    ReferansServisleri().GorevDurumuSimgeSayisi = nullptr;
    ASSERT_EQ(liste.count(), 3);
    EXPECT_EQ(liste.OgeDegeri(2).toInt(), 2);
}

} // namespace
