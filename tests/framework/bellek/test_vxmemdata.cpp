#include "framework/bellek/vxMemData.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A lookup that counts how often its grid was held and released.
class SayanBaglanti : public TvxMemDataBaglantisi
{
public:
    int kilit = 0;
    int acik = 0;
    void GridBildirimleriniKilitle() override { ++kilit; }
    void GridBildirimleriniAc() override { ++acik; }
};

// KOD, AD; the handler appends the three rows and counts its runs.
void Hazirla(TvxMemData &t, int &calisma)
{
    t.SetFieldDefs({{u"KOD"_s, ftInteger, 0}, {u"AD"_s, ftString, 30}, {u"IL"_s, ftString, 30}});
    t.OnDoldur = [&calisma](TvxMemData *m) {
        ++calisma;
        m->Open();
        m->AppendRecord({1, u"Ali Veli"_s, u"İstanbul"_s});
        m->AppendRecord({2, u"ışık ltd"_s, u"Iğdır"_s});
        m->AppendRecord({3, u"Şirin"_s, u"İzmir"_s});
    };
}

} // namespace

TEST(vxMemData, DoldurmaZamaniTureVeDurumaGore)
{
    struct Adim
    {
        bool temizle;
        int calisma; // runs so far after this call
        int kayit;
    };
    struct Durum
    {
        const char *ad;
        TMemDataDoldurmaTipi tip;
        bool baslangictaAcik;
        std::vector<Adim> adimlar;
    };
    const std::vector<Durum> durumlar = {
        {"bir kere, kapalı", mtdtBirKereDoldur, false, {{false, 1, 3}, {false, 1, 3}, {true, 2, 3}}},
        {"bir kere, açık ve boş", mtdtBirKereDoldur, true, {{false, 1, 3}, {false, 1, 3}}},
        // The every-time handler decides itself whether to clear; this one does not.
        {"her zaman", mtdtHerZamanDoldur, false, {{false, 1, 3}, {false, 2, 6}, {true, 3, 3}}},
    };
    for (const Durum &d : durumlar) {
        TvxMemData t;
        int calisma = 0;
        Hazirla(t, calisma);
        t.DoldurmaTipi = d.tip;
        if (d.baslangictaAcik)
            t.Open();
        for (const Adim &a : d.adimlar) {
            t.Doldur(a.temizle);
            EXPECT_EQ(calisma, a.calisma) << d.ad;
            EXPECT_EQ(t.RecordCount(), a.kayit) << d.ad;
            EXPECT_FALSE(t.Dolduruluyor());
        }
    }

    // Without a handler only the clearing happens.
    TvxMemData bos;
    bos.SetFieldDefs({{u"A"_s, ftInteger, 0}});
    bos.Open();
    bos.AppendRecord({1});
    bos.Doldur(false);
    EXPECT_EQ(bos.RecordCount(), 1);
    bos.Doldur(true);
    EXPECT_EQ(bos.RecordCount(), 0);
    EXPECT_TRUE(bos.Active());
}

TEST(vxMemData, DolumSirasindaBaglantilarBekletilirVeHataDurumuBozmaz)
{
    TvxMemData t;
    SayanBaglanti soran, diger1, diger2;
    t.FilterBagla(&soran);
    t.FilterBagla(&diger1);
    t.FilterBagla(&diger2);
    ASSERT_EQ(t.FilterLookupSayisi(), 3);
    EXPECT_EQ(t.FilterLookupProperties(1), &diger1);

    // A fill started from inside the handler of the same table is ignored.
    int calisma = 0;
    bool icerideDolduruluyor = false;
    t.SetFieldDefs({{u"A"_s, ftInteger, 0}});
    t.DoldurmaTipi = mtdtHerZamanDoldur;
    t.OnDoldur = [&](TvxMemData *m) {
        ++calisma;
        icerideDolduruluyor = m->Dolduruluyor();
        EXPECT_EQ(diger1.kilit, diger1.acik + 1);
        m->Doldur(false, nullptr);
    };
    t.Doldur(false, &soran);
    EXPECT_EQ(calisma, 1);
    EXPECT_TRUE(icerideDolduruluyor);
    EXPECT_EQ(soran.kilit, 0);
    EXPECT_EQ(diger1.kilit, 1);
    EXPECT_EQ(diger1.acik, 1);

    // A handler that throws: the exception reaches the caller, the grids are released and the table can be
    // filled again.
    t.OnDoldur = [&](TvxMemData *) {
        ++calisma;
        throw std::runtime_error("dosya okunamadı");
    };
    EXPECT_THROW(t.Doldur(false, &soran), std::runtime_error);
    EXPECT_FALSE(t.Dolduruluyor());
    EXPECT_EQ(diger2.kilit, 2);
    EXPECT_EQ(diger2.acik, 2);
    EXPECT_THROW(t.Doldur(false), std::runtime_error);
    EXPECT_EQ(calisma, 3);
    EXPECT_EQ(soran.kilit, soran.acik);

    t.FilterBaginiKopar(&diger1);
    EXPECT_EQ(t.FilterLookupSayisi(), 2);
}

TEST(vxMemData, DegerBulVeAnahtarBul)
{
    struct Durum
    {
        QStringList alanlar;
        QVariantList degerler;
        QVariant beklenen;
    };
    const std::vector<Durum> degerBul = {
        {{u"AD"_s}, {u"Şirin"_s}, 3},
        // Case-sensitive, whole values.
        {{u"AD"_s}, {u"şirin"_s}, QVariant()},
        {{u"AD"_s}, {u"Şir"_s}, QVariant()},
        {{u"AD"_s, u"IL"_s}, {u"Ali Veli"_s, u"İstanbul"_s}, 1},
        {{u"AD"_s, u"IL"_s}, {u"Ali Veli"_s, u"İzmir"_s}, QVariant()},
    };
    for (const Durum &d : degerBul) {
        TvxMemData t;
        int calisma = 0;
        Hazirla(t, calisma);
        // A closed, empty table is opened and filled before the search.
        EXPECT_EQ(t.DegerBul(d.alanlar, d.degerler, u"KOD"_s), d.beklenen)
            << d.degerler.first().toString().toStdString();
        EXPECT_EQ(calisma, 1);
        EXPECT_FALSE(t.ControlsDisabled());
    }

    const std::vector<Durum> anahtarBul = {
        // Turkish upper case on both sides: dotted i finds İ, dotless ı finds I.
        {{u"IL"_s}, {u"istan"_s}, 1},
        {{u"IL"_s}, {u"ığ"_s}, 2},
        {{u"IL"_s}, {u"ig"_s}, QVariant()},
        {{u"AD"_s}, {u"LTD"_s}, 2},
        {{u"AD"_s, u"IL"_s}, {u"i"_s, u"mir"_s}, 3},
        {{u"AD"_s, u"IL"_s}, {u"veli"_s, u"mir"_s}, QVariant()},
        // An empty value never matches; too few values find nothing.
        {{u"AD"_s}, {u""_s}, QVariant()},
        {{u"AD"_s, u"IL"_s}, {u"ali"_s}, QVariant()},
    };
    for (const Durum &d : anahtarBul) {
        TvxMemData t;
        int calisma = 0;
        Hazirla(t, calisma);
        QStringList degerler;
        for (const QVariant &v : d.degerler)
            degerler << v.toString();
        EXPECT_EQ(t.AnahtarBul(d.alanlar, degerler, u"KOD"_s), d.beklenen) << degerler.join(u'|').toStdString();
        EXPECT_FALSE(t.ControlsDisabled());
    }
}
