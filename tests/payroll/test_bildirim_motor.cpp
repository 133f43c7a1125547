// The hire and termination notices and the e-notification list without widgets: the person and exit variables of
// the printed notices, the values the notice pages get, and the person read through the engine on a real embedded
// database (the working period, the month before an exit, a January exit, a month not carried over).

#include "common/BicimAyarlari.h"
#include "common/Cevirmeler_Harf.h"
#include "database/FbVeritabani.h"
#include "payroll/IseGirisCikisBildirimi.h"
#include "payroll/PersonelBordro.h"
#include "tests/payroll/BordroVeritabani.h"

#include <gtest/gtest.h>

using namespace Bordro;
using namespace Qt::StringLiterals;

namespace {

// Returns the value of the first variable with this name. A missing name gives an invalid
// QVariant, whose text is empty too, so a test that must tell "not set" from "set to empty" passes
// var.
QVariant degiskeni(const TRaporDegiskenleri &d, const QString &ad, bool *var = nullptr)
{
    for (const auto &[a, v] : d)
        if (a == ad) {
            if (var)
                *var = true;
            return v;
        }
    if (var)
        *var = false;
    return QVariant();
}

// The fields typed, as "id=value" in order.
QStringList alanlar(const TSayfaAlanlari &a)
{
    QStringList l;
    // The order is kept, so comparing the whole list also catches an extra, missing or misplaced
    // field.
    for (const auto &[id, deger] : a)
        l << id + u'=' + deger;
    return l;
}

// The same lookup for the fields of a notice page. The difference between absent and empty matters
// more here: an absent field leaves the page as it was, an empty one clears it.
QString alan(const TSayfaAlanlari &a, const QString &id, bool *var = nullptr)
{
    for (const auto &[i, d] : a)
        if (i == id) {
            if (var)
                *var = true;
            return d;
        }
    if (var)
        *var = false;
    return QString();
}

} // namespace

// One person record is reused throughout and a single property is changed in each pass, so a
// difference in the result comes from that property.
TEST(BildirimDegiskenleri, TheInsuranceCodeNationalityAndEducationRules)
{
    TPersonelBilgisi p;
    p.AdiSoyadi = u"Ali Rıza Kaya"_s;
    // Each kind of employee with the code it must give, for example 2 gives 8 and 19 gives 14. For
    // kinds 4 and 0 the variable must be absent, not merely empty.
    const struct
    {
        int Tur;
        const char *Kod; // null: not set
    } turler[] = {{1, "0"}, {2, "8"}, {7, "7"}, {19, "14"}, {25, "16"}, {28, "17"}, {4, nullptr}, {0, nullptr}};
    for (const auto &t : turler) {
        SCOPED_TRACE(t.Tur);
        p.PersonelTuru = quint8(t.Tur);
        bool var = false;
        const QVariant v = degiskeni(PersonelDegiskenleri(p, QString()), u"Personel_SigortalilikKodu"_s, &var);
        EXPECT_EQ(var, t.Kod != nullptr);
        if (t.Kod) {
            EXPECT_EQ(v.toString(), QString::fromLatin1(t.Kod));
        }
    }

    // The match is exact. "tc" in small letters and " TC" with a leading space are not taken as
    // Turkish and go unchanged into the other-nationality text.
    const struct
    {
        QString Uyruk, Tc, Diger;
    } uyruklar[] = {{u"T.C."_s, u"X"_s, u""_s},
                    {u"TÜRKİYE"_s, u"X"_s, u""_s},
                    {u"tc"_s, u""_s, u"tc"_s},
                    {u" TC"_s, u""_s, u" TC"_s},
                    {u"ALMAN"_s, u""_s, u"ALMAN"_s}};
    for (const auto &u : uyruklar) {
        SCOPED_TRACE(u.Uyruk.toStdString());
        p.Uyrugu = u.Uyruk;
        const TRaporDegiskenleri d = PersonelDegiskenleri(p, QString());
        EXPECT_EQ(degiskeni(d, u"Personel_Uyrugu_TC"_s).toString(), u.Tc);
        EXPECT_EQ(degiskeni(d, u"Personel_Uyrugu_Diger"_s).toString(), u.Diger);
    }

    // Pairs a typed education with the one box it ticks. "Yüksek Lisans" contains "Lisans" but
    // belongs to the OnLisans box, so the order of the comparisons matters. Empty and unknown
    // texts both end in Diger.
    const struct
    {
        QString Ogrenim, Degisken;
    } okullar[] = {
        {u"Ortaöğretim"_s, u"Personel_Okul_IlkOgretim"_s},
        {u"ilk okul"_s, u"Personel_Okul_IlkOgretim"_s},
        {u"Lise"_s, u"Personel_Okul_Lise"_s},
        {u"Yüksek Lisans"_s, u"Personel_Okul_OnLisans"_s},
        {u"ön lisans"_s, u"Personel_Okul_OnLisans"_s},
        {u"Lisans"_s, u"Personel_Okul_Lisans"_s},
        {u"Üniversite"_s, u"Personel_Okul_Lisans"_s},
        {u"okur yazar"_s, u"Personel_Okul_OkurYazar"_s},
        {u""_s, u"Personel_Okul_Diger"_s},
        {u"Doktora"_s, u"Personel_Okul_Diger"_s},
    };
    const QStringList hepsi = {u"Personel_Okul_IlkOgretim"_s, u"Personel_Okul_Lise"_s,      u"Personel_Okul_OnLisans"_s,
                               u"Personel_Okul_Lisans"_s,     u"Personel_Okul_OkurYazar"_s, u"Personel_Okul_Diger"_s};
    for (const auto &o : okullar) {
        SCOPED_TRACE(o.Ogrenim.toStdString());
        p.OgrenimDurumu = o.Ogrenim;
        const TRaporDegiskenleri d = PersonelDegiskenleri(p, QString());
        // one box ticked, the others empty
        for (const QString &ad : hepsi)
            EXPECT_EQ(degiskeni(d, ad).toString(), ad == o.Degisken ? u"X"_s : QString()) << ad.toStdString();
        // The free text is filled only with the Diger box, in Turkish capitals: "Doktora" gives
        // "DOKTORA". An empty education ticks Diger and leaves this text empty.
        EXPECT_EQ(degiskeni(d, u"Personel_OgrenimDurumuDiger"_s).toString(),
                  o.Degisken == u"Personel_Okul_Diger" ? TurkceBuyukHarfeCevir(o.Ogrenim) : QString());
    }
}

TEST(BildirimSayfalari, TheHireFormAndTheIdentityQueryRule)
{
    TPersonelBilgisi p;
    p.IseGirisTarihi = QDate(2019, 3, 4);
    p.PersonelTuru = 2;
    p.CalBakMeslekKodu = u"7212.01"_s;
    p.PersonelStatusu = 2;
    p.CalBakGorevKodu = 4;
    // The full list in order: 4 March 2019 is split into 04, 03 and 2019, kind 2 gives code 8,
    // line of business 7 is padded to 07, duty 4 gives 06, and the occupation code is followed by
    // two spaces.
    EXPECT_EQ(alanlar(IseGirisFormAlanlari(p, 7)),
              (QStringList{u"tx_TekIsGirTarGG=04"_s, u"tx_TekIsGirTarAA=03"_s, u"tx_TekIsGirTarYY=2019"_s,
                           u"sigtur=8"_s, u"cmb_Ozurkod=E"_s, u"cmb_eskiHukumlu=H"_s, u"csgbiskolukod=07"_s,
                           u"cbMeslek=7212.01  "_s, u"cbgorev=06"_s}));
    // The duty codes follow a table and not the order of the numbers: 5 gives 02, while 4 gives
    // 06. Duties 2 and 0 produce no field, so the page keeps its own choice.
    const struct
    {
        int Gorev;
        const char *Deger; // null: untouched
    } gorevler[] = {{1, "01"}, {5, "02"}, {6, "03"}, {7, "04"}, {8, "05"}, {4, "06"}, {2, nullptr}, {0, nullptr}};
    for (const auto &g : gorevler) {
        p.CalBakGorevKodu = quint8(g.Gorev);
        bool var = false;
        const QString d = alan(IseGirisFormAlanlari(p, 7), u"cbgorev"_s, &var);
        EXPECT_EQ(var, g.Deger != nullptr) << g.Gorev;
        if (g.Deger) {
            EXPECT_EQ(d, QString::fromLatin1(g.Deger)) << g.Gorev;
        }
    }
    // Kind 4 has no insurance code, as in the variables' test above, so the field must not be
    // typed at all.
    p.PersonelTuru = 4;
    EXPECT_FALSE(alanlar(IseGirisFormAlanlari(p, 7)).join(u' ').contains(u"sigtur"_s));

    // This rule ignores dots, letter case and outer spaces, and accepts an empty nationality. It
    // is separate from TurkUyrugu: "TÜRK" is printed as Turkish but does not start the identity
    // query.
    for (const QString &u : {u""_s, u"T.C."_s, u" tc "_s, u"T.C"_s, u"TC."_s})
        EXPECT_TRUE(KimlikSorgusuYapilir(u)) << u.toStdString();
    for (const QString &u : {u"TÜRK"_s, u"TR"_s, u"ALMAN"_s})
        EXPECT_FALSE(KimlikSorgusuYapilir(u)) << u.toStdString();
    // printed as Turkish all the same
    EXPECT_TRUE(TurkUyrugu(u"TÜRK"_s));
}

namespace {

const QString F = u"N1"_s;

// Fixture for reading through the engine. The base class prepares the database, then pay
// definition 1 is made the only one, so that the wage rows of the tests have a known meaning.
class BildirimOkuma : public TBordroVeritabani
{
protected:
    void SetUp() override
    {
        TBordroVeritabani::SetUp();
        Calistir("DELETE FROM PEL_UCRET_TANIMLARI");
        UcretTanimiEkle(1);
    }
    // Builds the input of a read. The date is the working period for a hire notice and the exit
    // date for a termination. The year stays 2019 unless given, so a month in 2018 has to be found
    // by the reader itself.
    TBildirimOkumasi okuma(const QDate &tarih, int id = 1, int yil = 2019)
    {
        TBildirimOkumasi o;
        o.Baglam.FirmaKodu = F;
        o.Baglam.Yil = yil;
        o.Baglam.Veritabani = Baglanti();
        o.PersonelID = id;
        o.SubeKodu = u"MERKEZ"_s;
        o.Tarih = tarih;
        return o;
    }
};

} // namespace

TEST_F(BildirimOkuma, TheHireNoticeReadsThePersonOfTheWorkingPeriod)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    // The hire date of 4 March lies inside the period, so it cannot be confused with the period's
    // first day when it is read back.
    Calisan(F, mart, 1, u"Ayşe Demir"_s, "3000", Satir(QString(), 0, QDate(2019, 3, 4)));
    TPersonelBilgisi per;
    QString mesaj;
    IseGirisPersoneliOku(okuma(mart), per, mesaj);
    EXPECT_EQ(per.PersonelId, 1);
    EXPECT_EQ(per.AdiSoyadi, u"Ayşe Demir"_s);
    EXPECT_EQ(per.IseGirisTarihi, QDate(2019, 3, 4));
    EXPECT_TRUE(mesaj.isEmpty());

    // a person of another period: the message; a period the engine does not have: none
    IseGirisPersoneliOku(okuma(mart, 2), per, mesaj);
    EXPECT_EQ(per.PersonelId, -1);
    EXPECT_EQ(mesaj, u"Perosonel çalıştığınız dönemde bulunamadı."_s);
    IseGirisPersoneliOku(okuma(QDate(2019, 4, 1)), per, mesaj);
    EXPECT_EQ(per.PersonelId, -1);
    EXPECT_TRUE(mesaj.isEmpty());
}

TEST_F(BildirimOkuma, AJanuaryExitTakesTheMonthBeforeFromTheYearBefore)
{
    const QDate aralik(2018, 12, 1), ocak(2019, 1, 1);
    TamDonem(F, aralik);
    TamDonem(F, ocak);
    // December is paid 4000 and January 3000, so the two months can be told apart in the sums. The
    // last comparison of the test would fail if the rows were swapped.
    Calisan(F, aralik, 1, u"Ali Kaya"_s, "4000", Satir(QString(), 0, QDate(2018, 5, 2)));
    Calisan(F, ocak, 1, u"Ali Kaya"_s, "3000",
            Satir(QString(), 0, QDate(2018, 5, 2), QDate(2019, 1, 15), 0, u"ISTEN_CIKIS_SEBEBI=4"_s));
    TPersonelBilgisi per, od;
    // The read is asked for 2019 with an exit on 15 January, so the month before is December of
    // another payroll year. It must still be found, and both records must be filled.
    const TIstenCikisOkumasi s = IstenCikisPersoneliOku(okuma(QDate(2019, 1, 15)), per, od);
    EXPECT_FALSE(s.Devredilmemis);
    ASSERT_EQ(per.PersonelId, 1);
    ASSERT_EQ(od.PersonelId, 1);
    EXPECT_EQ(od.Donem, aralik);
    const TRaporDegiskenleri d = IstenCikisDegiskenleri(per, od);
    EXPECT_EQ(degiskeni(d, u"Personel_OncekiDonemYil"_s).toString(), u"2018"_s);
    EXPECT_EQ(degiskeni(d, u"Personel_OncekiDonemAy"_s).toString(), u"12"_s);
    EXPECT_EQ(degiskeni(d, u"Personel_DonemAy"_s).toString(), u"01"_s);
    EXPECT_EQ(degiskeni(d, u"Personel_IstenCikisNedeni"_s).toInt(), 4);
    // The total is the sum of the premium bases of both months, each taken from the record that
    // was read and not from the wages typed above.
    EXPECT_DOUBLE_EQ(degiskeni(d, u"Personel_OncekiDonemPrimeEsasKazanc"_s).toDouble(),
                     double(od.Bordro.SSKPrimMatrahi));
    EXPECT_DOUBLE_EQ(degiskeni(d, u"Personel_ToplamPrimeEsasKazanc"_s).toDouble(),
                     double(per.Bordro.SSKPrimMatrahi + od.Bordro.SSKPrimMatrahi));
    EXPECT_GT(od.Bordro.SSKPrimMatrahi, per.Bordro.SSKPrimMatrahi);
}

TEST_F(BildirimOkuma, AnExitMonthNotCarriedOverUsesTheMonthBeforeForBothRows)
{
    const QDate mart(2019, 3, 1);
    TamDonem(F, mart);
    // The exit on 10 April is stored in the March row, and no April period exists. This is the
    // state of a month that has not been carried over.
    Calisan(F, mart, 1, u"Ali Kaya"_s, "3000", Satir(QString(), 0, QDate(2018, 5, 2), QDate(2019, 4, 10)));
    TPersonelBilgisi per, od;
    const TIstenCikisOkumasi s = IstenCikisPersoneliOku(okuma(QDate(2019, 4, 10)), per, od);
    // The flag tells the caller about it, while both records are still filled, each from March.
    EXPECT_TRUE(s.Devredilmemis);
    ASSERT_EQ(per.PersonelId, 1);
    ASSERT_EQ(od.PersonelId, 1);
    EXPECT_EQ(per.Donem, mart);
    EXPECT_EQ(od.Donem, mart);
    const TSayfaAlanlari a = IstenCikisFormAlanlari(per, od, 3);
    // Both rows of the page get March's earnings and days. The exit date in the second row still
    // comes from the real exit, so it reads 10 and 04 although the record belongs to March.
    EXPECT_EQ(alan(a, u"heu1"_s), alan(a, u"heu2"_s));
    EXPECT_EQ(alan(a, u"gun1"_s), alan(a, u"gun2"_s));
    EXPECT_EQ(alan(a, u"belgetur1"_s), u"1"_s);
    EXPECT_EQ(alan(a, u"istencikgun2"_s), u"10"_s);
    EXPECT_EQ(alan(a, u"istencikay2"_s), u"04"_s);
    // Starts as true so that only the lookup can turn it to false.
    bool var = true;
    // the exit is not in March: the month before's exit day stays as the page had it
    alan(a, u"istencikgun1"_s, &var);
    EXPECT_FALSE(var);
    EXPECT_TRUE(
        kDevredilmemisMesaji.startsWith(u"Personelin çıkış yaptığı döneme ait bordro henüz devir edilmemiş."_s));
}

TEST_F(BildirimOkuma, APersonHiredInTheExitMonthHasNoRowBefore)
{
    const QDate subat(2019, 2, 1), mart(2019, 3, 1);
    TamDonem(F, subat);
    TamDonem(F, mart);
    // Another person fills February, so the period exists and the missing row is due to person 1
    // not being in it.
    Calisan(F, subat, 2, u"Başka Kişi"_s, "3000");
    Calisan(F, mart, 1, u"Ali Kaya"_s, "3000", Satir(QString(), 0, QDate(2019, 3, 5), QDate(2019, 3, 20)));
    TPersonelBilgisi per, od;
    IstenCikisPersoneliOku(okuma(QDate(2019, 3, 20)), per, od);
    ASSERT_EQ(per.PersonelId, 1);
    EXPECT_EQ(od.PersonelId, -1);
    const TRaporDegiskenleri d = IstenCikisDegiskenleri(per, od);
    for (const QString &ad :
         {u"Personel_OncekiDonemYil"_s, u"Personel_OncekiDonemAy"_s, u"Personel_OncekiDonemPrimeEsasKazanc"_s,
          u"Personel_OncekiDonemGunSayisi"_s, u"Personel_OncekiDonemEksikGunNedeni"_s}) {
        // The type is checked as well, because an absent variable would also give an empty text.
        // The report needs these names defined, each holding an empty string and not a zero.
        const QVariant v = degiskeni(d, ad);
        EXPECT_EQ(v.typeId(), QMetaType::QString) << ad.toStdString();
        EXPECT_TRUE(v.toString().isEmpty()) << ad.toStdString();
    }
    // With no month before, the total is the exit month alone.
    EXPECT_DOUBLE_EQ(degiskeni(d, u"Personel_ToplamPrimeEsasKazanc"_s).toDouble(),
                     degiskeni(d, u"Personel_DonemPrimeEsasKazanc"_s).toDouble());

    const TSayfaAlanlari a = IstenCikisFormAlanlari(per, od, 3);
    // The page follows the other rule: fields of the first row are not typed at all, where the
    // report variables were set to empty. The second row still gets the hire date, 5 March, as 05
    // and 03.
    for (const QString &id : {u"belgetur1"_s, u"gun1"_s, u"heu1"_s, u"isegirisgun1"_s, u"eksikgunnedeni"_s}) {
        bool var = true;
        alan(a, id, &var);
        EXPECT_FALSE(var) << id.toStdString();
    }
    EXPECT_EQ(alan(a, u"isegirisgun2"_s), u"05"_s);
    EXPECT_EQ(alan(a, u"isegirisay2"_s), u"03"_s);
}

TEST_F(BildirimOkuma, TheExitFormsMissingDaysAndDecimalSeparator)
{
    // The records are built by hand and nothing is read. An identifier of -1 in the second one is
    // what marks the month before as absent.
    TPersonelBilgisi per, od;
    per.PersonelId = 1;
    od.PersonelId = -1;
    per.Donem = QDate(2019, 3, 1);
    per.IstenCikisTarihi = QDate(2019, 3, 20);
    per.IstenCikisNedeni = 4;
    per.CalBakMeslekKodu = u"9329.05"_s;
    per.Bordro.SSKPrimMatrahi = 1234.5L;
    per.Bordro.EksikGunNedeni = 0;
    TSayfaAlanlari a = IstenCikisFormAlanlari(per, od, 12);
    // The exit reason is typed without padding, 4 as "4", unlike the missing-day reason further
    // down, where 1 becomes "01".
    EXPECT_EQ(alan(a, u"txtnedenKodu"_s), u"4"_s);
    EXPECT_EQ(alan(a, u"csgbiskolukod"_s), u"12"_s);
    EXPECT_EQ(alan(a, u"cbMeslek"_s), u"9329.05  "_s);
    bool var = false;
    EXPECT_EQ(alan(a, u"eksikgunnedeni2"_s, &var), QString());
    EXPECT_TRUE(var) << "reason 0 empties the reason";
    alan(a, u"eksikgunsayisi2"_s, &var);
    EXPECT_FALSE(var) << "and leaves the count as the page had it";

    // The format settings are shared by the whole process, so they are copied here and put back
    // after the loop. Otherwise later tests would run with the last separator tried.
    const TBicimAyarlari eski = BicimAyarlari();
    for (const QChar ayrac : {u',', u'.'}) {
        BicimAyarlari().OndalikAyraci = ayrac;
        // The thousands sign is set to the other character, and 1234.5 must still come out without
        // it: "1234,50" and then "1234.50".
        BicimAyarlari().BinlikAyraci = ayrac == u',' ? u'.' : u',';
        EXPECT_EQ(alan(IstenCikisFormAlanlari(per, od, 12), u"heu2"_s), u"1234"_s + ayrac + u"50"_s);
    }
    BicimAyarlari() = eski;

    // With a reason given, the count is typed too. Under reason 0 above it was left out.
    per.Bordro.EksikGunNedeni = 1;
    per.Bordro.EksikGunSayisi = 3;
    a = IstenCikisFormAlanlari(per, od, 12);
    EXPECT_EQ(alan(a, u"eksikgunnedeni2"_s), u"01"_s);
    EXPECT_EQ(alan(a, u"eksikgunsayisi2"_s), u"3"_s);

    per.TCKimlikNo = u"12345678901"_s;
    // The query before the form needs the identity number and the exit date split into day, month
    // and year, and nothing more.
    EXPECT_EQ(alanlar(IstenCikisSorguAlanlari(per)),
              (QStringList{u"tckno=12345678901"_s, u"tx_TekIsCikTarGG=20"_s, u"tx_TekIsCikTarAA=03"_s,
                           u"tx_TekIsCikTarYY=2019"_s}));
}

TEST_F(BildirimOkuma, TheEnotificationListShowsEveryInsuredOfTheMonth)
{
    const QDate nisan(2019, 4, 1), mayis(2019, 5, 1);
    TamDonem(F, nisan);
    TamDonem(F, mayis);
    Calisan(F, mayis, 1, u"Ali Rıza Kaya"_s, "3000", Satir(QString(), 0, QDate(2019, 5, 3)));
    // Hired on 10 April but recorded in May, so this person is listed for May without counting as
    // a new hire of that month.
    Calisan(F, mayis, 2, u"Veli Can"_s, "3000", Satir(QString(), 0, QDate(2019, 4, 10)));
    // Dots, a space and a dash in the number, to show that the list keeps the digits alone:
    // 12345678.
    Calistir("UPDATE PEL_PERSONEL_LISTESI SET SSK_SICIL_NO = '12.345 67-8' WHERE PERSONEL_ID = 1");
    // The firm, year and branch are set on the object as well as in its context, and before Oku.
    // The period d found below points into b, so b has to stay alive while d is used.
    TPersonelBordro b(okuma(mayis).Baglam);
    b.FirmaKodu = F;
    b.Yil = 2019;
    b.SubeKodu = u"MERKEZ"_s;
    ASSERT_TRUE(b.Oku());
    const TDonemBilgisi *d = b.Donem.FindID(mayis);
    ASSERT_NE(d, nullptr);
    const QList<TEBildirgeSatiri> l = EBildirgeSatirlari(*d);
    ASSERT_EQ(l.size(), 2);
    // Finds a line by name, so the test does not depend on the order of the list. A missing name
    // is recorded as a failure and an empty line is returned, which lets the remaining checks run.
    const auto satir = [&l](const QString &ad) {
        for (const TEBildirgeSatiri &s : l)
            if (s.AdiSoyadi == ad)
                return s;
        ADD_FAILURE() << ad.toStdString();
        return TEBildirgeSatiri();
    };
    const TEBildirgeSatiri ali = satir(u"Ali Rıza Kaya"_s);
    // Day and month without a separator: 3 May gives 0305.
    EXPECT_EQ(ali.Giris, u"0305"_s);
    EXPECT_EQ(ali.SicilNo, u"12345678"_s);
    // The full name is split before its last word, so a double first name stays together.
    EXPECT_EQ(ali.Adi, u"Ali Rıza"_s);
    EXPECT_EQ(ali.Soyadi, u"Kaya"_s);
    EXPECT_EQ(ali.BelgeTuru, u"01"_s);
    EXPECT_EQ(ali.KanunNo.size(), 5);
    EXPECT_EQ(ali.TCKimlik, u"10000000001"_s);
    // 3000 over 30 days is 100 a day. From 3 to 31 May there are 29 days, which gives 2900.
    EXPECT_EQ(ali.PEK, Currency::Ondalikli(2900)) << "29 days from 3 May";
    EXPECT_TRUE(satir(u"Veli Can"_s).Giris.isEmpty()) << "hired in April";
}
