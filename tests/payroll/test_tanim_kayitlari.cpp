// The payroll's definitions on a real embedded database: the period parameters and their built-in values from the
// dated file, the premium rates with a firm's workplace row, the wage items and the bulk change of base wages, the
// allowance rates, and the personnel list's tabs with the quick search by name.

#include "common/Currency.h"
#include "database/FbHata.h"
#include "database/FbVeritabani.h"
#include "payroll/BordroHesabi.h"
#include "payroll/BordroParametreleri.h"
#include "payroll/Tanimlar.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

Currency Tl(const char *m)
{
    return TL(m);
}

// Adds to the database fixture what the definition tests share: a working context, a counting
// query and the loaded dated file. The period is not part of the context, so each test passes it
// as an argument of its own.
class TanimKayitlari : public TBordroVeritabani
{
protected:
    // Builds a fresh context on the fixture's connection at each call. The year here and the
    // period passed beside it have to agree, which is why the work-accident test hands in
    // d.Donem.year().
    TCalismaBaglami Baglam(const QString &firma = u"B1"_s, int yil = 2019)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = yil;
        b.Veritabani = Baglanti();
        return b;
    }
    // toInt() turns a null value into 0, so an expected 0 cannot tell an empty column from a zero.
    // Where that difference matters, the tests call isNull() on Tek() itself.
    int Say(const QString &sql) { return Tek(sql).toInt(); }
    static const TBordroParametreleri &Dosya() { return TBordroParametreleri::Yuklu(); }
};

// ---- period parameters ----

TEST_F(TanimKayitlari, TheBuiltInParametersOfAYearAreTheDatedFilesRows)
{
    // 2019 as the year's publication gives it
    TSosyalGuvenlikBilgileri b;
    // Two marker amounts in fields for which 2019 has no value. They have to come back empty, so a
    // loader that filled just the fields it found, on top of an older struct, would fail below.
    b.OzelIndirim = Tl("5");
    b.Dilim[6] = Tl("7");
    ASSERT_TRUE(VarsayilanSosyalGuvenlikBilgileri(Dosya(), QDate(2019, 3, 1), b));
    // Five separate fields carry the same amount in 2019; comparing each one shows that none of
    // them was left out of the loading.
    for (Currency c : {b.TabanUcret, b.AsgariUcret, b.AsgariUcretKucuk, b.CirakAsgariUcret, b.CirakAsgariUcretKucuk})
        EXPECT_EQ(c, Tl("2558.40"));
    EXPECT_EQ(b.TavanUcret, Tl("19188.00"));
    // Comparing whole arrays checks the brackets in one step. The extra parentheses keep the
    // commas inside the braces from being read as further macro arguments.
    EXPECT_EQ((std::array{b.Dilim[0], b.Dilim[1], b.Dilim[2], b.Dilim[3]}),
              (std::array{Tl("18000"), Tl("40000"), Tl("148000"), Tl("99999999999")}));
    EXPECT_EQ((std::array{b.Oran[0], b.Oran[1], b.Oran[2], b.Oran[3]}), (std::array{15.f, 20.f, 27.f, 35.f}));
    // what the year has no value for is emptied
    EXPECT_EQ(b.OzelIndirim, Currency());
    EXPECT_EQ(b.Dilim[6], Currency());

    // every later year: the file's rows of that year, or a refusal naming the file
    for (int yil = 2017; yil <= 2026; ++yil) {
        // The loop holds no list of valid years: whether the file has YIL_ASGARI_UCRET for the
        // year decides which outcome is expected, so a year added to the file moves from the
        // refusal to the comparison by itself.
        const QDate d(yil, 1, 1);
        TSosyalGuvenlikBilgileri y;
        // A marker that shows whether a refused load touched the struct: after a refusal it must
        // still be 1, after a successful load it must be the file's ceiling.
        y.TavanUcret = Tl("1");
        QString hata;
        const std::optional<Reel> asgari = Dosya().YilIcindeDeger(u"YIL_ASGARI_UCRET"_s, d);
        ASSERT_EQ(VarsayilanSosyalGuvenlikBilgileri(Dosya(), d, y, &hata), asgari.has_value()) << yil;
        if (!asgari) {
            EXPECT_EQ(hata, u"BordroParametreleri.txt dosyasında %1 yılı için tanım bulunamadı; hazır tanımlar "
                            "yüklenmedi."_s.arg(yil));
            EXPECT_EQ(y.TavanUcret, Tl("1")) << "left as it was";
            continue;
        }
        // Reads one YIL_ key of the same date as a Currency. A key without a value counts as 0,
        // which matches the rule that the loader empties what the year does not define.
        const auto dosyada = [&](const char *a) {
            return ReeldenTutar(Dosya().YilIcindeDeger(u"YIL_"_s + QString::fromLatin1(a), d).value_or(0));
        };
        EXPECT_EQ(y.AsgariUcret, dosyada("ASGARI_UCRET")) << yil;
        EXPECT_EQ(y.TavanUcret, dosyada("SSK_TAVAN")) << yil;
        EXPECT_EQ(y.KidemTavani, dosyada("KIDEM_TAVANI")) << yil;
        EXPECT_EQ(y.CocukYardimi, dosyada("COCUK_YARDIMI")) << yil;
        EXPECT_EQ(y.Sakat2, dosyada("SAKATLIK_2")) << yil;
        // The struct counts brackets from 0 and the file's keys count from 1, so Dilim[2] belongs
        // to GV_DILIM_3_TUTAR.
        EXPECT_EQ(y.Dilim[2], dosyada("GV_DILIM_3_TUTAR")) << yil;
    }

    QString hata;
    TSosyalGuvenlikBilgileri eski;
    // Years before 2017 are refused with a message of their own, not with the one naming the file.
    EXPECT_FALSE(VarsayilanSosyalGuvenlikBilgileri(Dosya(), QDate(2016, 12, 1), eski, &hata));
    EXPECT_EQ(hata, u"2017 yılından öncesine ait kayıtlar sistemimizde bulunmadığından otomatik olarak "
                    "indirilememektedir."_s);
}

TEST_F(TanimKayitlari, SavingTheParametersCreatesThePeriodsRowOnceAndKeepsItsOtherColumns)
{
    const QDate mart(2019, 3, 1);
    const auto b = Baglam();
    // A period without a row reads as no value, not as a struct full of zeros.
    EXPECT_FALSE(SosyalGuvenlikBilgileriniOku(b, mart));
    TSosyalGuvenlikBilgileri p;
    ASSERT_TRUE(VarsayilanSosyalGuvenlikBilgileri(Dosya(), mart, p));
    p.BESKesintiOrani = 4;
    SosyalGuvenlikBilgileriniKaydet(b, mart, p);
    // Changes four columns directly between the two saves. HASTALIK_ISCI belongs to the premium
    // rates, which live in the same row; a second save that deleted and reinserted the row, or
    // wrote all its columns, would lose these values.
    Calistir("UPDATE PEL_PERSONEL_SGK_TANIM SET YEDEK=9, OZEL_INDIRIM_2=8, VERGI_TUTAR_9=7, HASTALIK_ISCI=5");
    p.TavanUcret = Tl("20000.55");
    SosyalGuvenlikBilgileriniKaydet(b, mart, p);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM"), 1);
    EXPECT_EQ(SosyalGuvenlikBilgileriniOku(b, mart), p);
    // 9 + 8 + 7 + 5 = 29. If one of the columns had become NULL, the SQL sum would be NULL and
    // read as 0, so the one number proves that all four survived.
    EXPECT_EQ(
        Tek("SELECT YEDEK + OZEL_INDIRIM_2 + VERGI_TUTAR_9 + HASTALIK_ISCI FROM PEL_PERSONEL_SGK_TANIM").toDouble(),
        29);

    // without a working period nothing is written
    try {
        // An invalid QDate stands for no working period. The try block is used because the message
        // text is checked as well as the exception's type.
        SosyalGuvenlikBilgileriniKaydet(b, QDate(), p);
        ADD_FAILURE() << "saved without a period";
    } catch (const TBordroHatasi &e) {
        EXPECT_EQ(e.Mesaj(), u"Geçersiz dönem."_s);
    }
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM"), 1);
}

// ---- premium rates ----

TEST_F(TanimKayitlari, TheEmployersWorkAccidentRate)
{
    // One case of the rate's choice. The two rates are texts because they go into the SQL as
    // number literals; "0" in FirmaOrani is a firm row that has no rate of its own.
    struct Durum
    {
        const char *Ad;
        QDate Donem;
        bool FirmaSatiri;
        const char *FirmaOrani, *DonemOrani;
        float Beklenen;
        bool Sabit;
    };
    // The order of choice, traced: without a firm row the rate is 2 even though the period says
    // 1.5; a firm rate of 3.25 wins over the period's; a firm rate of 0 falls back to 1.5. From 1
    // September 2013 the rate is 2 and marked as fixed, whatever either row says, while 1 August
    // 2013 still follows the rows.
    const Durum durumlar[] = {
        {"no firm row", QDate(2012, 5, 1), false, "0", "1.5", 2, false},
        {"the firm's own", QDate(2012, 5, 1), true, "3.25", "1.5", 3.25f, false},
        {"the period's as fallback", QDate(2013, 8, 1), true, "0", "1.5", 1.5f, false},
        {"fixed after August 2013", QDate(2013, 9, 1), true, "3.25", "1.5", 2, true},
        {"fixed without a firm row", QDate(2019, 3, 1), false, "0", "4", 2, true},
    };
    for (const Durum &d : durumlar) {
        // Both tables are emptied for each case, because a firm or period row left by the case
        // before would change which rate is chosen.
        Calistir("DELETE FROM PEL_PERSONEL_SGK_TANIM");
        Calistir("DELETE FROM PEL_PERSONEL_PRIM_TANIM");
        // The sickness shares are inserted without a total, yet the reading must give 5 + 7.5 =
        // 12.5, so the total comes from the parts and not from a stored column.
        Calistir(u"INSERT INTO PEL_PERSONEL_SGK_TANIM (DONEM, IS_KAZALARI_ISVEREN, HASTALIK_ISCI, HASTALIK_ISVEREN) "
                 "VALUES (%1, %2, 5, 7.5)"_s.arg(T(d.Donem), QString::fromLatin1(d.DonemOrani)));
        if (d.FirmaSatiri)
            Calistir(u"INSERT INTO PEL_PERSONEL_PRIM_TANIM (YIL, FIRMA_KODU, DONEM, SUBE_KODU, "
                     "IS_KAZALARI_PRIM_ORANI) VALUES (%1, 'B1', %2, 'MERKEZ', %3)"_s.arg(d.Donem.year())
                         .arg(T(d.Donem), QString::fromLatin1(d.FirmaOrani)));
        const TPrimOranlariOkumasi o =
            PrimOranlariniOku(Baglam(u"B1"_s, d.Donem.year()), d.Donem, u"MERKEZ"_s, Dosya());
        EXPECT_FLOAT_EQ(o.Oranlar.Kollar[skIsKazalari].Isveren, d.Beklenen) << d.Ad;
        EXPECT_EQ(o.IsKazasiIsverenSabit, d.Sabit) << d.Ad;
        EXPECT_FLOAT_EQ(o.Oranlar.Kollar[skHastalik].Toplam, 12.5f) << d.Ad;
    }
}

TEST_F(TanimKayitlari, RatesAreSharedWhileEachFirmAndBranchKeepsItsWorkplaceRow)
{
    const QDate mart(2019, 3, 1);
    TPrimOranTanimlari o;
    ASSERT_TRUE(VarsayilanPrimOranlari(Dosya(), mart, o));
    EXPECT_FLOAT_EQ(o.Kollar[skSGDP].Toplam, 30);
    EXPECT_FLOAT_EQ(o.Kollar[skMalulluk180].Isveren, 14);
    EXPECT_EQ(o.AylikGunSayisi, 30);
    EXPECT_FLOAT_EQ(o.GunlukCalismaSaati, 7.5f);
    o.TehlikeSinifi = 4;
    // totals typed or pasted wrong are recomputed when saved
    o.Kollar[skHastalik].Toplam = 99;
    PrimOranlariniKaydet(Baglam(u"B1"_s), mart, u"MERKEZ"_s, o);
    TPrimOranTanimlari s2 = o;
    s2.TehlikeSinifi = 9;
    s2.NormalGunler = 1.75f;
    s2.Kollar[skIssizlik].Isci = 1.5f;
    PrimOranlariniKaydet(Baglam(u"B1"_s), mart, u"S2"_s, s2);
    // This has to be the last save. It writes the unemployment share of o back over the 1.5 that
    // branch S2 saved, which is what the later check of 1 relies on.
    PrimOranlariniKaydet(Baglam(u"B2"_s), mart, u"MERKEZ"_s, o);

    // Three saves leave one period row, shared by both firms, and three workplace rows: B1 with
    // MERKEZ, B1 with S2, and B2 with MERKEZ.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_SGK_TANIM"), 1);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_PRIM_TANIM"), 3);
    // The typed total of 99 is gone and the stored one is the sum of the two shares, 12.5.
    EXPECT_DOUBLE_EQ(Tek("SELECT HASTALIK_TOPLAM FROM PEL_PERSONEL_SGK_TANIM").toDouble(), 12.5);
    // the period row's employer work-accident rate is only read
    EXPECT_TRUE(Tek("SELECT IS_KAZALARI_ISVEREN FROM PEL_PERSONEL_SGK_TANIM").isNull());
    const TPrimOranTanimlari merkez = PrimOranlariniOku(Baglam(u"B1"_s), mart, u"MERKEZ"_s, Dosya()).Oranlar;
    const TPrimOranTanimlari sube = PrimOranlariniOku(Baglam(u"B1"_s), mart, u"S2"_s, Dosya()).Oranlar;
    EXPECT_EQ(merkez.TehlikeSinifi, 4);
    EXPECT_EQ(sube.TehlikeSinifi, 9);
    EXPECT_FLOAT_EQ(sube.NormalGunler, 1.75f);
    // the branch rates are the period's: the last save wins for everyone
    EXPECT_FLOAT_EQ(merkez.Kollar[skIssizlik].Isci, 1);
    EXPECT_EQ(Tek("SELECT SUBE_KODU FROM PEL_PERSONEL_PRIM_TANIM WHERE FIRMA_KODU='B1' AND ISKOLU_TEHLIKE_SINIFI=9")
                  .toString(),
              u"S2"_s);

    // the head office's row kept without a branch, as a new period copies it, is the one shown and edited
    const QDate nisan(2019, 4, 1);
    // The new period starts with a single branchless row holding 26 days. MERKEZ must find it,
    // while S2, which has no row in April, must get 0 and not the head office's number.
    MesaiEkle(u"B1"_s, nisan, 26);
    EXPECT_EQ(PrimOranlariniOku(Baglam(u"B1"_s), nisan, u"MERKEZ"_s, Dosya()).Oranlar.AylikGunSayisi, 26);
    EXPECT_EQ(PrimOranlariniOku(Baglam(u"B1"_s), nisan, u"S2"_s, Dosya()).Oranlar.AylikGunSayisi, 0);
    PrimOranlariniKaydet(Baglam(u"B1"_s), nisan, u"MERKEZ"_s, o);
    // Still one row for April: saving as MERKEZ took over the branchless row. A second row beside
    // it would leave the head office with two sets of values.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_PRIM_TANIM WHERE DONEM='2019-04-01'"), 1);

    QString hata;
    EXPECT_FALSE(VarsayilanPrimOranlari(Dosya(), QDate(2016, 1, 1), o, &hata));
    EXPECT_TRUE(hata.startsWith(u"2017 yılından öncesine"_s));
    EXPECT_THROW(PrimOranlariniKaydet(Baglam(), QDate(), u"MERKEZ"_s, o), TBordroHatasi);
    // Three rows from March and one from April; the refused save without a period added none.
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_PRIM_TANIM"), 4);
}

// ---- wage items ----

TEST_F(TanimKayitlari, WageItemsAreNumberedFromTheHighestAndTheFirstSixStay)
{
    const auto b = Baglam();
    Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
    TUcretKaydi k;
    k.UcretAdi = u"Asıl Ücret"_s;
    // On an empty table numbering starts at 1. The same k is saved again and again below and gets
    // a new number each time, so a record read from the table updates its item while k keeps
    // adding new ones.
    EXPECT_EQ(UcretKaydiniKaydet(b, k), 1);
    for (int beklenen = 2; beklenen <= 8; ++beklenen) {
        k.UcretAdi = u"Kalem %1"_s.arg(beklenen);
        EXPECT_EQ(UcretKaydiniKaydet(b, k), beklenen);
    }
    // Removing the two highest numbers makes 7 free again: the next number is the highest present
    // plus one, not a counter that remembers deleted items.
    UcretKaydiniSil(b, 7);
    UcretKaydiniSil(b, 8);
    k.UcretAdi = u"Yol"_s;
    EXPECT_EQ(UcretKaydiniKaydet(b, k), 7) << "after the highest left";
    // Moving item 7 to 20 opens a gap from 7 to 19. The next item becomes 21, so gaps below the
    // highest number are not filled.
    Calistir("UPDATE PEL_UCRET_TANIMLARI SET UCRET_ID=20 WHERE UCRET_ID=7");
    EXPECT_EQ(UcretKaydiniKaydet(b, k), 21);

    // The two ends of the protected range 1 to 6; items 7 and 8 were deleted above without an
    // error.
    for (qint32 id : {1, 6}) {
        try {
            UcretKaydiniSil(b, id);
            ADD_FAILURE() << id;
        } catch (const TBordroHatasi &e) {
            EXPECT_EQ(e.Mesaj(), u"Bu ücret tanımını silemezsiniz ?"_s);
        }
    }
    EXPECT_TRUE(UcretKaydiniOku(b, 6));

    // item 1 stays the base wage; an exemption kind out of range reads as monthly
    TUcretKaydi bir = *UcretKaydiniOku(b, 1);
    // Tries to take the base-wage mark from item 1. The save accepts the other changes and keeps
    // the mark, so it is set back in the expected record before the two are compared as a whole.
    bir.AsilUcret = false;
    bir.SSKTamami = bir.Kidem = true;
    bir.VergiMuafiyetTutari = Tl("12.34");
    EXPECT_EQ(UcretKaydiniKaydet(b, bir), 1);
    bir.AsilUcret = true;
    EXPECT_EQ(UcretKaydiniOku(b, 1), bir);
    // Writes a kind that the program does not know straight into the table; the reader has to map
    // it to 0 and not pass 5 on.
    Calistir("UPDATE PEL_UCRET_TANIMLARI SET PRIM_MUHAFIYET_TURU=5 WHERE UCRET_ID=2");
    EXPECT_EQ(UcretKaydiniOku(b, 2)->PrimMuafiyetTuru, 0);

    // an empty name is refused; an item deleted meanwhile is not written again
    TUcretKaydi bos;
    // A name of blanks alone counts as empty.
    bos.UcretAdi = u"  "_s;
    EXPECT_THROW(UcretKaydiniKaydet(b, bos), TBordroHatasi);
    // The copy is taken while item 21 exists and saved after its deletion. A return of 0 says that
    // nothing was written; inserting it again would bring back an item that another user had
    // removed.
    TUcretKaydi gitti = *UcretKaydiniOku(b, 21);
    UcretKaydiniSil(b, 21);
    EXPECT_EQ(UcretKaydiniKaydet(b, gitti), 0);
    EXPECT_FALSE(UcretKaydiniOku(b, 21));

    QStringList adlar;
    for (const TUcretKaydi &u : UcretKayitlariniOku(b))
        adlar << u.UcretAdi;
    EXPECT_EQ(adlar.first(), u"Asıl Ücret"_s);
    // Items 1 to 6 and number 20 are left: 7 and 8 were deleted, their successor was renumbered to
    // 20, and 21 was deleted again.
    EXPECT_EQ(adlar.size(), 7);
}

class TopluUcret : public TanimKayitlari
{
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the statements below already use its database.
        TanimKayitlari::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
        UcretTanimiEkle(3);
        UcretTanimiEkle(9);
        // Item 9 becomes a second base wage beside item 1, while item 3 stays an ordinary item.
        // The bulk change therefore has to go by this mark and not by the number 1.
        Calistir("UPDATE PEL_UCRET_TANIMLARI SET ASIL_UCRET=1 WHERE UCRET_ID=9");
        // persons 1 and 2 at the head office, 3 in branch S2, 4 of another firm; February before the working
        // period
        for (int ay : {2, 3, 4, 12}) {
            // Each month gets five lines at 2558.40: the base wages of persons 1, 3 and 4, item 3
            // of person 1 and item 9 of person 2. Person 2's own base wage is 2600. With January
            // 2020 that makes 4 x 5 + 1 = 21 lines at 2558.40.
            const QDate d(2019, ay, 1);
            Calisan(u"B1"_s, d, 1, u"Ali"_s, "2558.40");
            Calisan(u"B1"_s, d, 2, u"Veli"_s, "2600");
            Calisan(u"B1"_s, d, 3, u"Can"_s, "2558.40", Satir(u"S2"_s));
            Calisan(u"B2"_s, d, 4, u"Ece"_s, "2558.40");
            UcretEkle(u"B1"_s, d, 1, 3, "2558.40");
            UcretEkle(u"B1"_s, d, 2, 9, "2558.40");
        }
        // Later than the working period but in another year, so a change limited by its starting
        // date alone would wrongly reach it.
        Calisan(u"B1"_s, QDate(2020, 1, 1), 1, u"Ali"_s, "2558.40");
    }
    // Counts over all firms, branches and periods, so a change that spills over shows up in the
    // number.
    int Tutarli(const char *tutar)
    {
        return Say(
            u"SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_TUTARI=%1"_s.arg(QString::fromLatin1(tutar)));
    }
};

TEST_F(TopluUcret, OnlyTheBranchsBaseWageLinesOfTheRestOfTheYearMove)
{
    const QDate mart(2019, 3, 1);
    TTopluUcretDegisikligi d;
    d.Kosul1 = ukEsit;
    d.Tutar1 = Tl("2558.40");
    d.YeniTutar = Tl("3000.00");
    // March, April and December: person 1's base wage and person 2's other base-wage item
    EXPECT_EQ(TopluUcretSatirSayisi(Baglam(), mart, u"MERKEZ"_s, d), 6);
    EXPECT_EQ(TopluUcretDegistir(Baglam(), mart, u"MERKEZ"_s, d), 6);
    EXPECT_EQ(Tutarli("3000"), 6);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_UCRETLERI WHERE UCRET_TUTARI=3000 AND (DONEM<'2019-03-01' OR "
                  "FIRMA_KODU<>'B1' OR PERSONEL_ID=3 OR UCRET_ID=3 OR YIL<>2019)"),
              0);
    // the other branch's, the other firm's, the other item's, February's and the next year's stay
    EXPECT_EQ(Tutarli("2558.40"), 4 + 4 + 4 + 1 + 1 + 1);
    // The changed lines no longer meet the condition, so the same request finds nothing more. Of
    // the 21 lines at 2558.40, 15 are left.
    EXPECT_EQ(TopluUcretSatirSayisi(Baglam(), mart, u"MERKEZ"_s, d), 0);
    // the branch's own
    EXPECT_EQ(TopluUcretDegistir(Baglam(), mart, u"S2"_s, d), 3);
}

TEST_F(TopluUcret, TheConditionsBoundTheAmounts)
{
    struct Durum
    {
        TUcretKosulu K1;
        const char *T1;
        TUcretKosulu K2;
        const char *T2;
        int Sayi;
    };
    // From March on the head office has nine base-wage lines, six at 2558.40 and three at 2600.
    // The limits themselves are included: from 2558.40 gives 9, from 2558.41 gives 3. The second
    // condition also works alone, and both must hold together, so 2600 and 2558.40 at once gives
    // 0.
    const Durum durumlar[] = {
        {ukBuyukEsit, "2558.40", ukYok, "0", 9}, {ukBuyukEsit, "2558.41", ukYok, "0", 3},
        {ukKucukEsit, "2599.99", ukYok, "0", 6}, {ukBuyukEsit, "2500", ukKucukEsit, "2600", 9},
        {ukYok, "0", ukEsit, "2600", 3},         {ukEsit, "2600", ukEsit, "2558.40", 0},
    };
    for (const Durum &c : durumlar) {
        // In this initialiser both conditions come before both amounts, unlike the table above,
        // where each condition stands beside its amount.
        TTopluUcretDegisikligi d{c.K1, c.K2, Tl(c.T1), Tl(c.T2), Tl("1")};
        EXPECT_EQ(TopluUcretSatirSayisi(Baglam(), QDate(2019, 3, 1), u"MERKEZ"_s, d), c.Sayi) << c.T1 << c.T2;
    }
    // Without a condition the change would set every base wage of the branch to one amount, so it
    // is refused both by the check made beforehand and by the change itself.
    TTopluUcretDegisikligi kosulsuz{ukYok, ukYok, {}, {}, Tl("3000")};
    EXPECT_FALSE(TopluUcretEngeli(QDate(2019, 3, 1), kosulsuz).isEmpty());
    EXPECT_THROW(TopluUcretDegistir(Baglam(), QDate(2019, 3, 1), u"MERKEZ"_s, kosulsuz), TBordroHatasi);
    TTopluUcretDegisikligi d{ukEsit, ukYok, Tl("2600"), {}, Tl("3000")};
    EXPECT_EQ(TopluUcretEngeli(QDate(), d), u"Geçersiz dönem."_s);
    EXPECT_EQ(Tutarli("3000"), 0);
}

TEST_F(TopluUcret, AFailingLineChangesNothing)
{
    // Makes the change fail for December alone, while March and April could be written. That is
    // what tells a rolled-back change from one that stops halfway.
    Calistir("ALTER TABLE PEL_PERSONEL_UCRETLERI ADD CONSTRAINT CK_TEST_TOPLU CHECK (UCRET_TUTARI <> 3000 OR "
             "DONEM <> '2019-12-01')");
    TTopluUcretDegisikligi d{ukEsit, ukYok, Tl("2558.40"), {}, Tl("3000")};
    EXPECT_THROW(TopluUcretDegistir(Baglam(), QDate(2019, 3, 1), u"MERKEZ"_s, d), TVeritabaniHatasi);
    EXPECT_EQ(Tutarli("3000"), 0);
    // All six lines still match the old amount, so the lines of the earlier months were restored
    // along with the failing one.
    EXPECT_EQ(TopluUcretSatirSayisi(Baglam(), QDate(2019, 3, 1), u"MERKEZ"_s, d), 6);
}

// ---- allowance rates ----

TEST_F(TanimKayitlari, EachYearKeepsItsAllowanceRates)
{
    EXPECT_FALSE(AgiOranlariniOku(Baglam(), 2019));
    const TAgiOranlari a{50, 10, 7.5f, 5, 10};
    AgiOranlariniKaydet(Baglam(), 2019, a);
    // A column outside the struct, set while 2019 has the table's sole row. The second save of
    // 2019 must update that row and keep 1000.
    Calistir("UPDATE PEL_PERSONEL_AGI_ORANLARI SET VERGI_IND_DILIM_1_TUTAR=1000");
    TAgiOranlari b = a;
    // A rate of zero is a real value: it must replace the stored one and read back as zero.
    b.Es = 0;
    AgiOranlariniKaydet(Baglam(), 2019, b);
    AgiOranlariniKaydet(Baglam(), 2018, a);
    EXPECT_EQ(AgiOranlariniOku(Baglam(), 2019), b);
    EXPECT_EQ(AgiOranlariniOku(Baglam(), 2018), a);
    EXPECT_EQ(Say("SELECT COUNT(*) FROM PEL_PERSONEL_AGI_ORANLARI WHERE YIL=2019"), 1);
    EXPECT_EQ(Say("SELECT CAST(VERGI_IND_DILIM_1_TUTAR AS INTEGER) FROM PEL_PERSONEL_AGI_ORANLARI WHERE YIL=2019"),
              1000);
}

TEST(AgiKurali, TheDatedFileSaysWhetherTheRatesAreOffered)
{
    // The fields are separated by tabs: key, first day of validity, value and an empty last field.
    // The value "-" ends the net wage on the same day on which the averaging rule begins, so the
    // allowance goes on without a break.
    const TParametreDosyasi dosya({u"AGI_ASGARI_NET_AYLIK\t2017-01-01\t1404.06\t"_s,
                                   u"AGI_ASGARI_NET_AYLIK\t2018-09-01\t-\t"_s,
                                   u"AGI_ORTALAMA_KURALI\t2018-09-01\t1\t"_s, u"AGI_KALDIRILDI\t2022-01-01\t1\t"_s});
    const TBordroParametreleri p = TBordroParametreleri::Oku(dosya.Yol());
    // The first day of a rule already counts: 1 January 2017 is valid and 1 January 2022 has
    // ended. October 2018 is valid through the averaging rule alone. An invalid date is treated
    // like a time before any rule.
    const std::pair<QDate, TAgiKurali> durumlar[] = {
        {QDate(2016, 12, 1), TAgiKurali::Yok},     {QDate(2017, 1, 1), TAgiKurali::Gecerli},
        {QDate(2018, 10, 1), TAgiKurali::Gecerli}, {QDate(2021, 12, 1), TAgiKurali::Gecerli},
        {QDate(2022, 1, 1), TAgiKurali::Bitti},    {QDate(), TAgiKurali::Yok},
    };
    for (const auto &[donem, beklenen] : durumlar)
        EXPECT_EQ(AgiKuralDurumu(p, donem), beklenen) << donem.toString().toStdString();
    // the shipped file's years
    EXPECT_EQ(AgiKuralDurumu(TBordroParametreleri::Yuklu(), QDate(2019, 3, 1)), TAgiKurali::Gecerli);
}

// ---- personnel list ----

class PersonelListesi : public TanimKayitlari
{
protected:
    // The dates are ready SQL literals, with their quotes or as NULL, so that a test can tell an
    // empty leaving date from the zero date. An empty branch puts the person at the head office.
    void Kisi(int id, const QString &ad, const QString &giris, const QString &cikis, const QString &sube = {},
              const QString &firma = u"B1"_s, int yil = 2019)
    {
        KisiEkle(firma, yil, id, ad, sube);
        Calistir(u"UPDATE PEL_PERSONEL_LISTESI SET ISE_GIRIS_TARIHI=%1, ISTEN_CIKIS_TARIHI=%2 WHERE FIRMA_KODU='%3' "
                 "AND YIL=%4 AND PERSONEL_ID=%5"_s.arg(giris, cikis, firma)
                     .arg(yil)
                     .arg(id));
    }
    // Reads one tab for March 2019 and keeps the reader's order, so comparing the lists checks the
    // sorting by name too.
    QStringList Adlar(TPersonelSekmesi s, const QString &sube = u"MERKEZ"_s)
    {
        QStringList l;
        for (const TPersonelListeSatiri &r :
             PersonelListesiniOku(Baglam(), sube, s, QDate(2019, 3, 1), QDate(2019, 3, 31)))
            l << r.AdiSoyadi;
        return l;
    }
};

TEST_F(PersonelListesi, EachTabShowsItsPersonsOfTheBranch)
{
    // The dates sit on the edges of March. Leaving on the 1st still counts as working and as
    // leaving in the month, leaving on 28 February counts as neither; entering on the 31st counts,
    // entering on 1 April does not. The date 1899-12-30 means not left, just as NULL does.
    Kisi(1, u"Ayten Ayrıldı Birinde"_s, u"'2018-01-01'"_s, u"'2019-03-01'"_s);
    Kisi(2, u"Bora Bir Gün Önce"_s, u"'2018-01-01'"_s, u"'2019-02-28'"_s);
    Kisi(3, u"Cem Çıkışsız"_s, u"'2018-01-01'"_s, u"'1899-12-30'"_s);
    Kisi(4, u"Deniz Boş Çıkış"_s, u"'2019-03-31'"_s, u"NULL"_s);
    Kisi(5, u"Ece Nisanda"_s, u"'2019-04-01'"_s, u"NULL"_s);
    Kisi(6, u"Fuat Mart İçinde"_s, u"'2019-03-05'"_s, u"'2019-03-20'"_s);
    Kisi(7, u"Gül Şubede"_s, u"'2018-01-01'"_s, u"NULL"_s, u"S2"_s);
    Kisi(8, u"Hale Başka Firma"_s, u"'2018-01-01'"_s, u"NULL"_s, {}, u"B2"_s);
    Kisi(9, u"İpek Geçen Yıl"_s, u"'2018-01-01'"_s, u"NULL"_s, {}, u"B1"_s, 2018);

    EXPECT_EQ(Adlar(psCalisanlar), (QStringList{u"Ayten Ayrıldı Birinde"_s, u"Cem Çıkışsız"_s, u"Deniz Boş Çıkış"_s,
                                                u"Fuat Mart İçinde"_s}));
    EXPECT_EQ(Adlar(psGirenler), (QStringList{u"Deniz Boş Çıkış"_s, u"Fuat Mart İçinde"_s}));
    EXPECT_EQ(Adlar(psCikanlar), (QStringList{u"Ayten Ayrıldı Birinde"_s, u"Fuat Mart İçinde"_s}));
    EXPECT_EQ(Adlar(psTumCikanlar),
              (QStringList{u"Ayten Ayrıldı Birinde"_s, u"Bora Bir Gün Önce"_s, u"Fuat Mart İçinde"_s}));
    // Persons 1 to 6, including the one who enters in April; the other branch, the other firm and
    // the other year are left out.
    EXPECT_EQ(Adlar(psTumu).size(), 6);
    EXPECT_EQ(Adlar(psTumu, u"S2"_s), QStringList{u"Gül Şubede"_s});

    const QList<TPersonelListeSatiri> l =
        PersonelListesiniOku(Baglam(), u"MERKEZ"_s, psTumu, QDate(2019, 3, 1), QDate(2019, 3, 31));
    EXPECT_EQ(l[2].PersonelId, 3);
    EXPECT_EQ(l[2].SicilNo, u"S3"_s);
    EXPECT_FALSE(l[2].CikisTarihi.isValid()) << "the zero date is empty";
    EXPECT_EQ(l[0].CikisTarihi, QDate(2019, 3, 1));
}

TEST_F(PersonelListesi, TheQuickSearchFindsTheExactNameInEveryFirmOfTheYear)
{
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2019, 'B1', 'Birinci Ltd')");
    // The firm is listed in two years. A firm name looked up by code alone would return its person
    // twice, which the size of 2 rules out.
    Calistir("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI) VALUES (2018, 'B1', 'Birinci Ltd')");
    Kisi(1, u"Ali Yılmaz"_s, u"'2018-01-01'"_s, u"NULL"_s);
    Kisi(4, u"Ali Yılmaz"_s, u"'2017-06-01'"_s, u"NULL"_s, u"S2"_s, u"B2"_s);
    // A name that begins with the searched one; a search by prefix would bring in this person as
    // well.
    Kisi(2, u"Ali Yılmazer"_s, u"'2018-01-01'"_s, u"NULL"_s);
    Kisi(1, u"Ali Yılmaz"_s, u"'2018-01-01'"_s, u"NULL"_s, {}, u"B1"_s, 2018);

    const QList<THizliSecimSatiri> l = PersonelAdiylaAra(Baglam(), u"Ali Yılmaz"_s);
    ASSERT_EQ(l.size(), 2);
    // The person who entered first comes first: 2017-06-01 in B2 before 2018-01-01 in B1, although
    // B1 is the lower firm code.
    EXPECT_EQ(l[0].FirmaKodu, u"B2"_s);
    EXPECT_EQ(l[0].SubeKodu, u"S2"_s);
    EXPECT_EQ(l[0].PersonelId, 4);
    EXPECT_EQ(l[1].FirmaKodu, u"B1"_s);
    EXPECT_EQ(l[1].FirmaAdi, u"Birinci Ltd"_s);
    EXPECT_EQ(l[1].Yil, 2019);
    EXPECT_TRUE(PersonelAdiylaAra(Baglam(), u"Ali"_s).isEmpty());
}

} // namespace
