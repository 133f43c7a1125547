// What the printed social-security documents hand their designs, from payroll periods in memory and the firm's
// partners on a real embedded database: the premium document's pages, the missing-days and unpaid-leave lists with
// their padding, the labour-force counts, the workplace notification's blocks and the identity rows.

#include "common/Cevirmeler_Harf.h"
#include "database/FbVeritabani.h"
#include "payroll/SgkBelgeVerileri.h"
#include "records/kodlar/SgkKodlari.h"
#include "tests/payroll/BordroOrnekleri.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

// Reads a variable as text. Blank expectations can be written as QString() or as an empty literal,
// since the two compare equal in Qt. The values are bare here, without the quotes that the program
// tests see in the report.
QString metin(const TRaporDegiskenleri &d, const QString &ad)
{
    return DegiskenBul(d, ad).toString();
}

// A sole proprietor by default, as SIRKET is not among the values. Tests that need a company
// insert it themselves. The default month, March 2019, is the one that entry and exit dates are
// compared with.
TSgkFirmaBilgisi firma(int yil = 2019, int ay = 3)
{
    TSgkFirmaBilgisi f;
    f.Yil = yil;
    f.Ay = ay;
    f.ListeAdi = u"Deneme Ltd"_s;
    f.Adi = u"Ali"_s;
    f.Soyadi = u"Kaya"_s;
    return f;
}

// Adds an employee with 30 days and no leave, who therefore belongs in the premium document but
// not in the leave lists. Callers change what they need through the returned reference.
TPersonelBilgisi &kisi(TPersoneller &k, int id, const QString &sicil = QString())
{
    TPersonelBilgisi &p = k.Add();
    p.PersonelId = id;
    p.AdiSoyadi = u"Ad%1 Soyad%1"_s.arg(id);
    // The number is padded to three digits, S007 before S032, so that ordering by text agrees with
    // ordering by id.
    p.SicilNo = sicil.isEmpty() ? u"S%1"_s.arg(id, 3, 10, QChar(u'0')) : sicil;
    p.Bordro.GunSayisi = 30;
    return p;
}

// ---- Monthly premium and service document ----

TEST(SgkAylikHizmet, RowsFillTheFirstPageThenPagesOf25)
{
    // The first page holds 7 rows and a continuation page 25. With 8 people, 7 go on the first
    // page and 1 on the next, which is filled up with 24 blanks. With 32 people, 7 + 25 fits
    // exactly and no blank is added. Up to 7 people the continuation stays empty and its page is
    // to be removed.
    const struct
    {
        int Kisi, IlkDolu, IlkBos, DevamDolu, DevamBos;
        bool Kaldir;
    } durumlar[] = {{3, 3, 4, 0, 0, true}, {7, 7, 0, 0, 0, true}, {8, 7, 0, 1, 24, false}, {32, 7, 0, 25, 0, false}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Kisi);
        TAylikPrimBelgesi belge;
        // People are added from the highest id down, so the first row can be person 1 only if the
        // rows were sorted.
        for (int i = d.Kisi; i >= 1; --i)
            kisi(belge.Personeller, i);
        const TAylikHizmetBaskisi b = AylikHizmetBaskisi(belge, 0, TSSKBilgileri(), firma());
        // Counts the rows that are blank, or those that are not, depending on bos. The comparison
        // adds 1 or 0 per row.
        const auto say = [](const TBelgeTablosu &t, bool bos) {
            int n = 0;
            for (int r = 0; r < t.Sayi(); ++r)
                n += t.BosMu(r) == bos;
            return n;
        };
        EXPECT_EQ(say(b.IlkSayfa, false), d.IlkDolu);
        EXPECT_EQ(say(b.IlkSayfa, true), d.IlkBos);
        EXPECT_EQ(say(b.Devam, false), d.DevamDolu);
        EXPECT_EQ(say(b.Devam, true), d.DevamBos);
        EXPECT_EQ(b.DevamSayfasiniKaldir, d.Kaldir);
        // sorted by registry number: the first row is the person with the smallest one
        EXPECT_EQ(b.IlkSayfa.Deger(0, u"TCKimlik"_s).toString(), QString());
        // The field holds the first name alone, taken from the full name Ad1 Soyad1.
        EXPECT_EQ(b.IlkSayfa.Deger(0, u"Adi"_s).toString(), u"Ad1"_s);
        EXPECT_EQ(b.IlkSayfa.Deger(0, u"Sira_No"_s).toInt(), 1);
    }
}

TEST(SgkAylikHizmet, EntryAndExitDaysOnlyInTheWorkingMonth)
{
    TAylikPrimBelgesi belge;
    TPersonelBilgisi &eski = kisi(belge.Personeller, 1);
    // Entered in March of the year before. The month number matches the working month, so the
    // blank entry fields below prove that the year is compared as well.
    eski.IseGirisTarihi = QDate(2018, 3, 15);
    TPersonelBilgisi &cikan = kisi(belge.Personeller, 2);
    // Entry on the 4th and exit on the 20th both fall in March 2019, so day and month are filled
    // for each, together with the exit reason.
    cikan.IseGirisTarihi = QDate(2019, 3, 4);
    cikan.IstenCikisTarihi = QDate(2019, 3, 20);
    cikan.IstenCikisNedeni = 4;
    cikan.Bordro.SSKPrimMatrahi = 1234.5;
    const TAylikHizmetBaskisi b = AylikHizmetBaskisi(belge, 0, TSSKBilgileri(), firma());
    EXPECT_TRUE(b.IlkSayfa.Deger(0, u"GirisGun"_s).isNull());
    EXPECT_TRUE(b.IlkSayfa.Deger(0, u"GirisAy"_s).isNull());
    EXPECT_EQ(b.IlkSayfa.Deger(1, u"GirisGun"_s).toInt(), 4);
    EXPECT_EQ(b.IlkSayfa.Deger(1, u"CikisGun"_s).toInt(), 20);
    EXPECT_EQ(b.IlkSayfa.Deger(1, u"CikisAy"_s).toInt(), 3);
    EXPECT_EQ(b.IlkSayfa.Deger(1, u"IstenCikisNedeni"_s).toInt(), 4);
    // Compared as Currency, so the amount is checked as a decimal value and not as a rounded text.
    EXPECT_EQ(b.IlkSayfa.Deger(1, u"PrimTutari"_s).value<Currency>(), TL("1234.5"));
}

TEST(SgkAylikHizmet, KindNatureAndAccrualVariables)
{
    TAylikPrimBelgesi belge;
    belge.BelgeTuru = 1;
    belge.KanunNo = 5510;
    QString tur;
    // The name of the kind is looked up here too, so the expected line follows the code table. The
    // ASSERT guards against a lookup that finds nothing and would make the comparison meaningless.
    SgkBelgeTuruAdi(1, 1, tur);
    ASSERT_FALSE(tur.isEmpty());
    // The kind is written with two digits, its name is cut at 75 characters, and the law number
    // gets five digits: 5510 becomes 05510.
    EXPECT_EQ(AylikHizmetBelgeMetni(belge), u"01 - "_s + tur.left(75) + u"    /    Kanun No : 05510"_s);

    belge.Sigortali.SigortaliSayisi = 2;
    belge.Sigortali.PrimOdemeGunSayisi = 57;
    // Earnings, rate and premium, in that order: 20 percent of 5000 is 1000. The three come back
    // unchanged as the Kazanc, Oran and Prim variables below.
    belge.Tahakkuk.Malulluk = {5000, 20, 1000};
    belge.Tahakkuk.ToplamPrim = 1750.25;
    // The nature comes as a number, and 0, 2 and 5 each put the X in a different box. The other
    // two boxes must stay blank, so the marks cannot pile up.
    const struct
    {
        int Mahiyet;
        const char *Asil, *Ek, *Iptal;
    } durumlar[] = {{0, "X", "", ""}, {2, "", "X", ""}, {5, "", "", "X"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Mahiyet);
        const TAylikHizmetBaskisi b = AylikHizmetBaskisi(belge, d.Mahiyet, TSSKBilgileri(), firma());
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_MahiyetiAsil"_s), QString::fromLatin1(d.Asil));
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_MahiyetiEk"_s), QString::fromLatin1(d.Ek));
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_MahiyetiIptal"_s), QString::fromLatin1(d.Iptal));
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_Turu"_s), u"01"_s);
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_KanunTuru"_s), u"05510"_s);
        // The day total is taken from the document's own sum, 57, as this document has no employee
        // rows to add up.
        EXPECT_EQ(DegiskenBul(b.Degiskenler, u"ToplamSigortali_GunSayisi"_s).toInt(), 57);
        EXPECT_EQ(DegiskenBul(b.Degiskenler, u"Tahakkuk_Malulluk_Kazanc"_s).toDouble(), 5000);
        EXPECT_EQ(DegiskenBul(b.Degiskenler, u"Tahakkuk_Malulluk_Oran"_s).toDouble(), 20);
        EXPECT_EQ(DegiskenBul(b.Degiskenler, u"Tahakkuk_Malulluk_Prim"_s).toDouble(), 1000);
        EXPECT_EQ(DegiskenBul(b.Degiskenler, u"Tahakkuk_ToplamPrim"_s).toDouble(), 1750.25);
        EXPECT_EQ(metin(b.Degiskenler, u"Belge_DonemAy"_s), u"(3) MART"_s);
    }
}

// ---- Missing-days notification and unpaid-leave chart ----

TEST(SgkEksikGun, ListedPersonsAndTheirDailyWage)
{
    // Five employees, of whom four belong in the list: one has unpaid leave days and three have a
    // missing-day reason. They differ in where the daily wage comes from.
    TOrnekBordro o(2019);
    TDonemBilgisi &d = o.Donem(QDate(2019, 3, 1));
    TPersonelBilgisi &izinli = o.Personel(d, 1, "3000");
    izinli.Bordro.UcretsizIzinGunSayisi = 3;
    // For this employee the printed wage is the daily wage already worked out, 100, and not the
    // unit price of a wage line.
    izinli.Ucret.GunlukUcret = 100;
    TPersonelBilgisi &nedenli = o.Personel(d, 2, "0");
    nedenli.Bordro.EksikGunNedeni = 1;
    // With wage type 1 the unit price of the line is printed, 95.5, although no daily wage is set
    // for this person here. The hourly example below, type 2, likewise shows its unit price of
    // 12.25.
    nedenli.Ucret.Items(0).UcretTipi = 1;
    nedenli.Ucret.Items(0).BirimUcret = 95.5;
    // Has neither leave days nor a reason, so this person is left out and Personel 4 moves up to
    // the third row.
    o.Personel(d, 3, "3000");
    TPersonelBilgisi &saatlik = o.Personel(d, 4, "0");
    saatlik.Bordro.EksikGunNedeni = 13;
    saatlik.Ucret.Items(0).UcretTipi = 2;
    saatlik.Ucret.Items(0).BirimUcret = 12.25;
    TPersonelBilgisi &asilsiz = o.Personel(d, 5, "0");
    asilsiz.Bordro.EksikGunNedeni = 13;
    // The wage line carries id 7, and the row is expected to show a wage of 0. The employee is
    // still listed, because the reason alone decides that.
    asilsiz.Ucret.Items(0).UcretId = 7;

    const TBelgeTablosu t = EksikGunSatirlari(&d);
    // Four people and 15 blanks, which fill one page of 19.
    ASSERT_EQ(t.Sayi(), 19);
    const struct
    {
        const char *Ad;
        int Gun, Neden;
        const char *Ucret;
    } beklenen[] = {{"Personel 1", 3, 0, "100"},
                    {"Personel 2", 0, 1, "95.5"},
                    {"Personel 4", 0, 13, "12.25"},
                    {"Personel 5", 0, 13, "0"}};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.Deger(r, u"Adi_Soyadi"_s).toString(), QString::fromLatin1(beklenen[r].Ad));
        EXPECT_EQ(t.Deger(r, u"Eksik_Gun"_s).toInt(), beklenen[r].Gun);
        EXPECT_EQ(t.Deger(r, u"Eksik_Gun_Nedeni"_s).toInt(), beklenen[r].Neden);
        EXPECT_EQ(t.Deger(r, u"Gunluk_Ucret"_s).value<Currency>(), TL(beklenen[r].Ucret));
    }
    // Row 4 is the fifth one, the first after the four listed people.
    EXPECT_TRUE(t.BosMu(4));
}

TEST(SgkEksikGun, PaddedToMultiplesOf19AndUnpaidLeaveToSix)
{
    // The two lists are padded by different rules. Missing days go up to whole pages of 19, so 20
    // people need 38 rows and nobody gives no rows. Unpaid leave has a minimum of six, and from
    // there on grows by one row per person: 7 people give 7 rows.
    const struct
    {
        int Kisi, EksikGun, Ucretsiz;
    } durumlar[] = {{0, 0, 6}, {2, 19, 6}, {7, 19, 7}, {19, 19, 19}, {20, 38, 20}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Kisi);
        TDonemBilgisi donem;
        for (int i = 1; i <= d.Kisi; ++i)
            kisi(donem.Personel, i).Bordro.UcretsizIzinGunSayisi = 2;
        // One more person without leave or reason must not be counted. In the case of 19 people,
        // counting this one would give 38 rows instead of 19.
        kisi(donem.Personel, 99);
        EXPECT_EQ(EksikGunSatirlari(&donem).Sayi(), d.EksikGun);
        EXPECT_EQ(UcretsizIzinSatirlari(&donem).Sayi(), d.Ucretsiz);
    }
    // A missing period behaves like one without employees: no rows in the first list, six blank
    // ones in the second.
    EXPECT_EQ(EksikGunSatirlari(nullptr).Sayi(), 0);
    EXPECT_EQ(UcretsizIzinSatirlari(nullptr).Sayi(), 6);
}

TEST(SgkUcretsizIzin, RowsTakeTheRecordsWidths)
{
    TDonemBilgisi donem;
    TPersonelBilgisi &uzun = kisi(donem.Personel, 1);
    // The name has 31 characters. The ASSERT below keeps the example at 30 or more, so that
    // shortening it by accident does not empty the test. The row must return it whole.
    uzun.AdiSoyadi = u"Abdurrahman Şerafettin Çağlayan"_s;
    uzun.Bordro.UcretsizIzinGunSayisi = 4;
    uzun.Puantaj.UcretsizIzinNedeni = u"Yol izni"_s;
    uzun.Gorevi = u"Usta"_s;
    // Has reason 21 but no leave days. The person is listed all the same, with 0 days, and the row
    // does not count as blank.
    kisi(donem.Personel, 2).Bordro.EksikGunNedeni = 21;
    const TBelgeTablosu t = UcretsizIzinSatirlari(&donem);
    ASSERT_GE(uzun.AdiSoyadi.size(), 30);
    EXPECT_EQ(t.Deger(0, u"Adi_Soyadi"_s).toString(), uzun.AdiSoyadi);
    EXPECT_EQ(t.Deger(0, u"Gun_Sayisi"_s).toInt(), 4);
    EXPECT_EQ(t.Deger(0, u"Izin_Nedeni"_s).toString(), u"Yol izni"_s);
    EXPECT_EQ(t.Deger(0, u"Gorevi"_s).toString(), u"Usta"_s);
    EXPECT_EQ(t.Deger(1, u"Gun_Sayisi"_s).toInt(), 0);
    EXPECT_FALSE(t.BosMu(1));
    // Two people are listed, so the padding starts at the third row.
    EXPECT_TRUE(t.BosMu(2));
}

// ---- Labour-force chart ----

TEST(SgkIsgucu, CountsPrintWithoutZeros)
{
    // A few counts are set and the rest stay zero. Totals are not given, so they have to be worked
    // out by the function.
    TIsgucuBilgisi g;
    g.BelirsizSureli.Aysonu_Erkek = 2;
    g.Ozurlu.Giris_Kadin = 1;
    g.YerAlti.Aysonu_Erkek = 3;
    g.KismiZamanliSaatToplamlari.Normal = 12.5;
    const TRaporDegiskenleri d = IsgucuSayiDegiskenleri(&g);
    // The number of variables does not depend on the counts: a zero still gets its variable, with
    // blank text, so the design finds a value for it.
    EXPECT_EQ(d.size(), 72 + 3 + 4);
    EXPECT_EQ(metin(d, u"Belirsiz_Aysonu_Erkek"_s), u"2"_s);
    EXPECT_EQ(metin(d, u"Belirsiz_Aysonu_Kadin"_s), QString());
    // Two men and no women give a total of 2, while the zero for the women prints as blank.
    EXPECT_EQ(metin(d, u"Belirsiz_Aysonu_Toplam"_s), u"2"_s);
    EXPECT_EQ(metin(d, u"Ozurlu_Giris_Toplam"_s), u"1"_s);
    EXPECT_EQ(metin(d, u"TerorMagduru_OncekiDonem_Toplam"_s), QString());
    // The names are tested as the function returns them: Asonu in this one, Aysonu in the total
    // below. A change of spelling would break the link with a design that uses them.
    EXPECT_EQ(metin(d, u"Yeralti_Asonu_Erkek"_s), u"3"_s);
    EXPECT_EQ(metin(d, u"Yeralti_Aysonu_Toplam"_s), u"3"_s);
    // Hours are written with a decimal comma.
    EXPECT_EQ(metin(d, u"KismiSaat_Normal"_s), u"12,5"_s);
    // Without counts the variables must still come back, blank throughout, so the chart can be
    // printed empty.
    for (const auto &[ad, deger] : IsgucuSayiDegiskenleri(nullptr))
        EXPECT_EQ(deger.toString(), QString()) << ad.toStdString();
}

TEST(SgkIsgucu, HeadOfficeAndBranchMarks)
{
    // An empty branch code and the word merkez both mean the head office. Another code marks the
    // branch alone, unless the chart is for the whole firm: then both boxes are marked, even with
    // S1 selected.
    const struct
    {
        const char *Sube;
        bool Tum;
        const char *Merkez, *SubeIsareti;
    } durumlar[] = {{"S1", true, "X", "X"}, {"merkez", false, "X", ""}, {"", false, "X", ""}, {"S1", false, "", "X"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Sube);
        TSgkFirmaBilgisi f = firma(2019, 3);
        f.SubeKodu = QString::fromLatin1(d.Sube);
        // The address is put in small letters, but the dotted capital İ stays as it is. Ordinary
        // lower-casing would change that letter too, so the expected text below looks uneven on
        // purpose.
        f.Degerler.insert(u"E_POSTA"_s, u"Bilgi@FİRMA.COM"_s);
        const TRaporDegiskenleri v = IsgucuIsyeriDegiskenleri(TSSKBilgileri(), f, d.Tum);
        EXPECT_EQ(metin(v, u"Merkez"_s), QString::fromLatin1(d.Merkez));
        EXPECT_EQ(metin(v, u"Sube"_s), QString::fromLatin1(d.SubeIsareti));
        EXPECT_EQ(metin(v, u"Donem_Ay"_s), u"MART (3)"_s);
        EXPECT_EQ(metin(v, u"EPosta"_s), u"bilgi@fİrma.com"_s);
    }
}

// ---- Identity notification ----

TEST(SgkKimlik, EducationRulesInTheirOrder)
{
    // The order of the rules matters because the words overlap. Both yüksek lisans and Ön Lisans
    // contain lisans, yet belong in the OnLisans field, so the longer forms must be tried before
    // plain Lisans. Text that fits no rule, such as Doktora or an empty one, goes to Diger.
    const std::pair<const char *, const char *> durumlar[] = {{"ilköğretim", "Personel_Okul_IlkOgretim"},
                                                              {"İlkokul", "Personel_Okul_IlkOgretim"},
                                                              {"orta okul", "Personel_Okul_IlkOgretim"},
                                                              {"Lise", "Personel_Okul_Lise"},
                                                              {"yüksek lisans", "Personel_Okul_OnLisans"},
                                                              {"Ön Lisans", "Personel_Okul_OnLisans"},
                                                              {"Lisans", "Personel_Okul_Lisans"},
                                                              {"Üniversite", "Personel_Okul_Lisans"},
                                                              {"okur yazar", "Personel_Okul_OkurYazar"},
                                                              {"Okuryazar değil", "Personel_Okul_OkurYazar"},
                                                              {"", "Personel_Okul_Diger"},
                                                              {"Doktora", "Personel_Okul_Diger"}};
    for (const auto &[okul, alan] : durumlar)
        EXPECT_EQ(OgrenimAlani(QString::fromUtf8(okul)), QString::fromLatin1(alan)) << okul;
}

TEST(SgkKimlik, RowOfAnEmployee)
{
    TDonemBilgisi donem;
    // The first employee is registered this month, has not left and carries earnings, so the
    // fields for the last period are expected blank while the earnings are still given.
    TPersonelBilgisi &p = kisi(donem.Personel, 4);
    p.PersonelTuru = 3;
    p.MedeniHali = u"B"_s;
    p.Uyrugu = u"T.C."_s;
    p.OgrenimDurumu = u"doktora"_s;
    p.IlkGiris = true;
    p.Cinsiyeti = 1;
    p.Bordro.SSKPrimMatrahi = 3000;
    TPersonelBilgisi &yabanci = kisi(donem.Personel, 5);
    yabanci.PersonelTuru = 2;
    // The nationality is compared as written. T.C. ticks the Turkish box, whereas tc in small
    // letters is printed as text under Diger.
    yabanci.Uyrugu = u"tc"_s;
    // The table below expects the text Bekar for D as well as for B, but the box for Bekar ticked
    // for B alone.
    yabanci.MedeniHali = u"D"_s;
    // The exit date fills the period fields: 2019 for the year and 03, with two digits, for the
    // month.
    yabanci.IstenCikisTarihi = QDate(2019, 3, 20);
    // A person with id -1 gets no row, so three calls leave two rows. Callers may pass the whole
    // list without sorting such entries out first.
    TPersonelBilgisi &kimliksiz = kisi(donem.Personel, -1);
    kimliksiz.AdiSoyadi = u"Yok"_s;

    TBelgeTablosu t;
    TKimlikDuzenleyen d;
    // Position 2 is expected to tick the tenant box in both rows, as the compiler's data is
    // repeated in each employee's row.
    d.Pozisyon = 2;
    d.SoyadiAdi = u"Kaya, Ali"_s;
    for (int i = 0; i < donem.Personel.Count(); ++i)
        KimlikSatiriEkle(t, donem.Personel.Items(i), TSSKBilgileri(), firma(), d);
    ASSERT_EQ(t.Sayi(), 2);
    EXPECT_EQ(t.Alanlar.size(), 90);
    // The columns are the field, then its value for the first and for the second employee. Where
    // the two differ, the same rule is seen from both sides, such as first entry against repeated
    // entry.
    const struct
    {
        const char *Alan;
        const char *Birinci, *Ikinci;
    } beklenen[] = {{"Personel_SigortalilikKodu", "", "8"},
                    {"Personel_BelgeTuru", "3", "2"},
                    {"Personel_MedeniHal", "Bekar", "Bekar"},
                    {"Personel_MedeniHal_Bekar", "X", ""},
                    {"Personel_MedeniHal_Evli", "", ""},
                    {"Personel_Uyrugu_TC", "X", ""},
                    {"Personel_Uyrugu_Diger", "", "tc"},
                    {"Personel_Okul_Diger", "X", "X"},
                    {"Personel_OgrenimDurumuDiger", "DOKTORA", ""},
                    {"Personel_IseGiris_Ilk", "X", ""},
                    {"Personel_IseGiris_Tekrar", "", "X"},
                    {"Personel_Cinsiyet_Kadin", "X", ""},
                    {"Personel_DonemYil", "", "2019"},
                    {"Personel_DonemAy", "", "03"},
                    {"Duzenleyen_Durum_IsyeriKiraci", "X", "X"},
                    {"Duzenleyen_Durum_IsyeriSahibi", "", ""},
                    {"duzenleyen_SoyadiAdi", "Kaya, Ali", "Kaya, Ali"}};
    for (const auto &b : beklenen) {
        EXPECT_EQ(t.Deger(0, QString::fromLatin1(b.Alan)).toString(), QString::fromLatin1(b.Birinci)) << b.Alan;
        EXPECT_EQ(t.Deger(1, QString::fromLatin1(b.Alan)).toString(), QString::fromLatin1(b.Ikinci)) << b.Alan;
    }
    // Checked apart from the table because it is an amount and not a text.
    EXPECT_EQ(t.Deger(0, u"Personel_DonemPrimeEsasKazanc"_s).value<Currency>(), TL("3000"));
}

TEST(SgkKimlik, TheCompilerFromTheOwnerRecord)
{
    TSgkFirmaBilgisi f = firma();
    // These values stand in for the owner's record. For a sole proprietor the compiler is the
    // owner, written with the surname first and with the father's name and birth date.
    f.Degerler.insert(u"KIMLIK_BABA_ADI"_s, u"Veli"_s);
    f.Degerler.insert(u"KIMLIK_DOGUM_TARIHI"_s, QDate(1970, 5, 6));
    EXPECT_EQ(KimlikDuzenleyeni(f).SoyadiAdi, u"Kaya, Ali"_s);
    EXPECT_EQ(KimlikDuzenleyeni(f).BabaAdi, u"Veli"_s);
    EXPECT_FALSE(KimlikDuzenleyeni(f).DogumTarihi.isEmpty());
    // As a company the same firm is named by its list name, Deneme Ltd, and the position goes to
    // 0. The owner's name is no longer used.
    f.Degerler.insert(u"SIRKET"_s, true);
    EXPECT_EQ(KimlikDuzenleyeni(f).SoyadiAdi, u"Deneme Ltd"_s);
    EXPECT_EQ(KimlikDuzenleyeni(f).Pozisyon, 0);
}

// ---- Workplace notification: the partners on the real schema ----

class SgkIsyeriBildirgesi : public TBordroVeritabani
{
protected:
    // Stores a partner for 2019. The blanks around the name and in the address are deliberate, to
    // see what is trimmed. The surname and identity number are built from the name, so Mudur1
    // gives SoyMudur1 and TCMudur1, and an expected value shows which partner it came from.
    void Ortak(const QString &firma, const QString &adi, bool ortak, bool mudur, const QString &uyruk = u"TC"_s)
    {
        Calistir(u"INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, ORTAK_TURU_ORTAK, ORTAK_TURU_MUDUR, "
                 "KIMLIK_UYRUGU, HISSE_ORANI, KIMLIK_TC_NO, IKAMETGAH_ADRESI1, IKAMETGAH_ADRESI2) VALUES (2019, '%1', "
                 "' %2 ', 'Soy%2', %3, %4, '%5', 12.5, 'TC%2', ' Cad. ', 'No 1 ')"_s.arg(firma, adi)
                     .arg(ortak ? 1 : 0)
                     .arg(mudur ? 1 : 0)
                     .arg(uyruk));
    }
    // Reads through the same function as the program does, from the test database, for one firm
    // and the year under which Ortak stores its rows.
    QList<TOrtakKaydi> Ortaklar(const QString &firma)
    {
        TCalismaBaglami b;
        b.FirmaKodu = firma;
        b.Yil = 2019;
        b.Veritabani = Baglanti();
        return OrtaklariOku(b);
    }
};

TEST_F(SgkIsyeriBildirgesi, ACompanysManagersAndPartner)
{
    Ortak(u"S1"_s, u"Mudur1"_s, false, true);
    Ortak(u"S1"_s, u"Ortak1"_s, true, false, u"tc"_s);
    // Both partner and manager, so this person has to appear twice: as the second manager and as
    // the second partner.
    Ortak(u"S1"_s, u"Mudur2"_s, true, true);
    // Belongs to another firm and must not be read, which the size of 3 below confirms.
    Ortak(u"S2"_s, u"Baska"_s, true, true);
    const QList<TOrtakKaydi> ortaklar = Ortaklar(u"S1"_s);
    ASSERT_EQ(ortaklar.size(), 3);
    TSgkFirmaBilgisi f = firma();
    f.Degerler.insert(u"SIRKET"_s, true);
    f.DefterTuru = 1;
    TIsyeriBildirgesiSecimleri s;
    s.Cinsiyeti = 0;
    const TRaporDegiskenleri d = IsyeriBildirgesiDegiskenleri(s, TSSKBilgileri(), f, ortaklar);
    // For a company the first manager fills the representative's block, and the employer's own
    // fields stay blank, sex included. In the address the leading blank goes and the trailing one
    // stays. Mudur2 shows up as Yonetici_2 and as Ortak_2, but is counted once in the total of 3.
    const std::pair<const char *, const char *> beklenen[] = {{"Ortak_Sayisi_Tuzel", "3"},
                                                              {"Ortak_Sayisi_Adi", ""},
                                                              {"Isveren_Vekili_Adi_Soyadi", "Mudur1 SoyMudur1"},
                                                              {"Isveren_Vekili_TC_Kimlik", "TCMudur1"},
                                                              {"Isveren_Vekili_Yerlesim_Adresi", "Cad. No 1 "},
                                                              {"Isveren_Vekili_Cinsiyeti_Erkek", ""},
                                                              {"Isveren_Adi_Soyadi", ""},
                                                              {"Isveren_Cinsiyeti_Erkek", ""},
                                                              {"Yonetici_1_Adi", "Mudur1"},
                                                              {"Yonetici_1_Unvani", "Müdür"},
                                                              {"Yonetici_1_Uyrugu_TC", "X"},
                                                              {"Yonetici_1_Hisse_Orani", "12,5"},
                                                              {"Yonetici_2_Adi", "Mudur2"},
                                                              {"Yonetici_2_Unvani", "Müdür"},
                                                              {"Ortak_1_Adi", "Ortak1"},
                                                              {"Ortak_1_Unvani", "Ortak"},
                                                              {"Ortak_1_Uyrugu_TC", ""},
                                                              {"Ortak_1_Uyrugu_Diger", "tc"},
                                                              {"Ortak_2_Adi", "Mudur2"},
                                                              {"Sektor_Grubu_Ozel_Tuzel", "X"},
                                                              {"DefterTuru_Bilanco", "X"},
                                                              {"Faaliyet_Mahiyeti_Diger", "X"},
                                                              {"Verilme_Sekli_Isveren", ""}};
    for (const auto &[ad, deger] : beklenen)
        EXPECT_EQ(metin(d, QString::fromLatin1(ad)), QString::fromUtf8(deger)) << ad;
}

TEST_F(SgkIsyeriBildirgesi, ASoleProprietorsEmployerBlock)
{
    TSgkFirmaBilgisi f = firma();
    f.Degerler.insert(u"KIMLIK_ADI"_s, u" Ali "_s);
    f.Degerler.insert(u"KIMLIK_SOYADI"_s, u"Kaya"_s);
    // The blanks must be removed before the comparison: TÜRK then counts as Turkish and ticks the
    // TC box.
    f.Degerler.insert(u"KIMLIK_UYRUGU"_s, u" TÜRK "_s);
    TIsyeriBildirgesiSecimleri s;
    s.Cinsiyeti = 1;
    // No partners are recorded, so the employer is taken from the owner's identity values. The
    // number of partners prints as 0 here, unlike the labour-force counts, where a zero is left
    // blank.
    TRaporDegiskenleri d = IsyeriBildirgesiDegiskenleri(s, TSSKBilgileri(), f, {});
    EXPECT_EQ(metin(d, u"Isveren_Adi_Soyadi"_s), u"Ali Kaya"_s);
    EXPECT_EQ(metin(d, u"Isveren_Uyrugu_TC"_s), u"X"_s);
    EXPECT_EQ(metin(d, u"Isveren_Cinsiyeti_Kadin"_s), u"X"_s);
    EXPECT_EQ(metin(d, u"Isveren_Cinsiyeti_Erkek"_s), QString());
    EXPECT_EQ(metin(d, u"Ortak_Sayisi_Adi"_s), u"0"_s);
    EXPECT_EQ(metin(d, u"Yonetici_1_Adi"_s), QString());

    Ortak(u"S3"_s, u"Yonetici"_s, false, true, u"tc"_s);
    // Once a manager is recorded, name and nationality come from that record and no longer from
    // the owner's values. The sex still comes from the choice on the screen, so Kadin stays
    // marked.
    d = IsyeriBildirgesiDegiskenleri(s, TSSKBilgileri(), f, Ortaklar(u"S3"_s));
    EXPECT_EQ(metin(d, u"Isveren_Adi_Soyadi"_s), u"Yonetici SoyYonetici"_s);
    EXPECT_EQ(metin(d, u"Isveren_Uyrugu_TC"_s), QString());
    EXPECT_EQ(metin(d, u"Isveren_Uyrugu_Diger"_s), u"tc"_s);
    EXPECT_EQ(metin(d, u"Isveren_Cinsiyeti_Kadin"_s), u"X"_s);
    EXPECT_EQ(metin(d, u"Ortak_Sayisi_Adi"_s), u"1"_s);
    // The representative's block is left to companies; here the manager has already taken the
    // employer's place.
    EXPECT_EQ(metin(d, u"Isveren_Vekili_Adi_Soyadi"_s), QString());
}

TEST_F(SgkIsyeriBildirgesi, SectorGroupByPositionAndBookKind)
{
    // The positions are looked up by name, so the cases below survive a new order of the sectors.
    // The number of sectors is pinned at 17 all the same.
    const int kit = int(IsyeriSektorleri().indexOf(u"Kamu - KİT"_s));
    const int sirketSektoru = int(IsyeriSektorleri().indexOf(u"Özel - Şirket"_s));
    ASSERT_EQ(IsyeriSektorleri().size(), 17);
    // Book kinds 0, 1 and 2 mark TabiDegil, Bilanco and Diger. The group depends on more: the
    // public enterprise is Kamu_Tuzel, while the private company sector with books 2 gives
    // Gercek_Kisi for a person and Adi_Ortaklik for a company. Without a sector, a company with
    // books 1 is Ozel_Tuzel. The last case fits no group.
    const struct
    {
        int Sektor, Defter;
        bool Sirket;
        const char *Grup, *Defteri;
    } durumlar[] = {{kit, 0, false, "Sektor_Grubu_Kamu_Tuzel", "DefterTuru_TabiDegil"},
                    {sirketSektoru, 2, false, "Sektor_Grubu_Gercek_Kisi", "DefterTuru_Diger"},
                    {sirketSektoru, 2, true, "Sektor_Grubu_Adi_Ortaklik", "DefterTuru_Diger"},
                    {-1, 1, true, "Sektor_Grubu_Ozel_Tuzel", "DefterTuru_Bilanco"},
                    {sirketSektoru, 0, false, nullptr, "DefterTuru_TabiDegil"}};
    for (const auto &c : durumlar) {
        // The second and third cases differ in Sirket alone and therefore share a trace number.
        SCOPED_TRACE(c.Sektor * 10 + c.Defter);
        TSgkFirmaBilgisi f = firma();
        f.DefterTuru = c.Defter;
        f.Degerler.insert(u"SIRKET"_s, c.Sirket);
        TIsyeriBildirgesiSecimleri s;
        s.Sektor = c.Sektor;
        const TRaporDegiskenleri d = IsyeriBildirgesiDegiskenleri(s, TSSKBilgileri(), f, {});
        // Collects the marked names of both families, so one X too many fails just as a missing
        // one does.
        QStringList isaretli;
        for (const auto &[ad, deger] : d)
            if ((ad.startsWith(u"Sektor_Grubu"_s) || ad.startsWith(u"DefterTuru"_s)) && deger.toString() == u"X"_s)
                isaretli << ad;
        QStringList beklenen;
        // A null group means that no group box may be marked; the book kind is still expected.
        if (c.Grup)
            beklenen << QString::fromLatin1(c.Grup);
        beklenen << QString::fromLatin1(c.Defteri);
        // Both lists are sorted because the order in which the variables are produced is of no
        // interest here.
        std::sort(isaretli.begin(), isaretli.end());
        std::sort(beklenen.begin(), beklenen.end());
        EXPECT_EQ(isaretli, beklenen);
        // The public enterprise also ticks the box of its own sector, which lies outside the two
        // families collected above.
        if (c.Sektor == kit) {
            EXPECT_EQ(metin(d, u"Sektor_Kamu_KIT"_s), u"X"_s);
        }
    }
}

} // namespace
