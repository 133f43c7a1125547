/*
 * Builds SOAP envelopes from typed records and reads them back by XPath, without sending anything.
 * Each test makes a TSoapServisi in the test namespace, fills TSoapKayit records by member name,
 * hands the request to Zarf and queries the bytes it returns. Headers are added to the service
 * with BaslikEkle before Zarf is called, while body members go into the request record. The last
 * test builds no envelope, since its errors are raised as soon as a record or request is made or a
 * member is set.
 */
#include "authority/NoterSoap.h"
#include "tests/support/NoterTestSunucusu.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kNs = u"http://dbbsmm.test/"_s;
// Binds just the prefix d; the s of the paths, the envelope's own namespace, is bound by ZarfXPath
// itself.
const QMap<QString, QString> kOnEk{{u"d"_s, kNs}};

// A missing element gives an empty list, an empty element a list with one empty string. The tests
// rely on this difference to tell an absent member from one sent without content.
QStringList xp(const QByteArray &zarf, const QString &yol)
{
    return ZarfXPath(zarf, yol, kOnEk);
}

TEST(NoterZarfi, UnsetOptionalMembersAreAbsentWhileNumbersEnumerationsAndKayitDurumuAlwaysGoOut)
{
    TSoapServisi s(nsKimlik, u"http://127.0.0.1:1/x"_s, kNs);
    TSoapKayit kimlik(u"DisKullaniciKimlik"_s);
    kimlik.Ata(u"KimlikNO"_s, u"12345678901"_s);
    TSoapKayit istek = s.Istek(u"DisKullaniciKimlikDogrula2"_s);
    istek.Ata(u"disKullaniciKimlik"_s, kimlik).Ata(u"istemciZamani"_s, TSoapKayit(u"Zaman"_s));
    const QByteArray z = s.Zarf(istek);
    const QString k = u"/s:Envelope/s:Body/d:DisKullaniciKimlikDogrula2/d:disKullaniciKimlik/"_s;
    EXPECT_EQ(xp(z, k + u"d:ID"_s), QStringList{u"0"_s});
    // KayitDurumu was not set, yet it is present with empty content, unlike the three members
    // checked below.
    EXPECT_EQ(xp(z, k + u"d:KayitDurumu"_s), QStringList{QString()});
    EXPECT_EQ(xp(z, k + u"d:KimlikNO"_s), QStringList{u"12345678901"_s});
    for (const QString &yok : {u"Sifre"_s, u"NoterlikKodu"_s, u"NoterlikKullaniciAdi"_s})
        EXPECT_TRUE(xp(z, k + u"d:"_s + yok).isEmpty()) << yok.toStdString();
    for (const QString &sayim : {u"ProgramAdi"_s, u"KimlikNOTipi"_s, u"DisKullaniciTipi"_s})
        EXPECT_EQ(xp(z, k + u"d:"_s + sayim), QStringList{u"Belirtilmemis"_s}) << sayim.toStdString();
    EXPECT_EQ(xp(z, u"/s:Envelope/s:Body/d:DisKullaniciKimlikDogrula2/d:islemTipi"_s), QStringList{u"Belirtilmemis"_s});
    // members come in the type's order, the base's first
    QStringList sira;
    for (const TSoapUye &u : SoapTipUyeleri(u"DisKullaniciKimlik"_s))
        sira << QString::fromLatin1(u.Ad);
    EXPECT_EQ(sira.mid(0, 3), (QStringList{u"ID"_s, u"KayitDurumu"_s, u"ProgramAdi"_s}));
    // The positions in the envelope must follow the type's order: the first child is ID with 0,
    // the third is ProgramAdi with its unset name.
    EXPECT_EQ(xp(z, k + u"*[1]"_s), QStringList{u"0"_s});
    EXPECT_EQ(xp(z, k + u"*[3]"_s), QStringList{u"Belirtilmemis"_s});
}

TEST(NoterZarfi, HeadersCarryTheirWireNamesAndTimesAreLocalWithoutZone)
{
    TSoapServisi s(nsDefterBelge, u"http://127.0.0.1:1/x"_s, kNs);
    TSoapKayit bilgi(u"BilgiServisHeader"_s);
    // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through one would send a
    // number ending in 2.
    bilgi.Ata(u"IslemTipi"_s, u"DefterOnayi"_s).Ata(u"NPSBelgeNO"_s, qint64(9007199254740993LL));
    // An enumeration may be given by number or by name, but goes out by name: 4 here becomes
    // TNBOnline, and 2 in the ticket below becomes DefterOnayi.
    bilgi.Ata(u"Program"_s, 4);
    s.BaslikEkle(bilgi);
    TSoapKayit bilet(u"DisBilet"_s);
    // The 250 milliseconds are dropped and no offset is written, so the text ends with the
    // seconds.
    bilet.Ata(u"Islemtipi"_s, 2).Ata(u"VerilisTarihi"_s, QDateTime(QDate(2019, 4, 30), QTime(14, 5, 0, 250)));
    TSoapKayit baslik(u"DisBiletHeader"_s);
    baslik.Ata(u"DisBilet"_s, bilet);
    s.BaslikEkle(baslik);
    const QByteArray z = s.Zarf(s.Istek(u"DefterListeSil"_s));
    const QString h = u"/s:Envelope/s:Header/"_s;
    EXPECT_EQ(xp(z, h + u"d:BilgiServisHeader/d:Program"_s), QStringList{u"TNBOnline"_s});
    EXPECT_EQ(xp(z, h + u"d:BilgiServisHeader/d:NPSBelgeNO"_s), QStringList{u"9007199254740993"_s});
    EXPECT_TRUE(xp(z, h + u"d:BilgiServisHeader/d:Sifre"_s).isEmpty());
    EXPECT_EQ(xp(z, h + u"d:DisBiletHeader/d:DisBilet/d:Islemtipi"_s), QStringList{u"DefterOnayi"_s});
    EXPECT_EQ(xp(z, h + u"d:DisBiletHeader/d:DisBilet/d:VerilisTarihi"_s), QStringList{u"2019-04-30T14:05:00"_s});
    // IstemciZamani was not set on the header, but the element is still sent once.
    EXPECT_EQ(xp(z, h + u"d:DisBiletHeader/d:IstemciZamani"_s).size(), 1);
    EXPECT_EQ(xp(z, u"/s:Envelope/s:Body/d:DefterListeSil/d:defterListeNO"_s), QStringList{u"0"_s});
    EXPECT_EQ(s.SoapEylemi(u"DefterTakimBildir"_s), "\"http://dbbsmm.test/DefterTakimBildir\"");
}

TEST(NoterZarfi, ListsHoldOneChildPerItemNamedAfterItsType)
{
    TSoapServisi s(nsDefterBelge, u"http://127.0.0.1:1/x"_s, kNs);
    TSoapKayit takim(u"DefterTakimBilgi"_s);
    // Ekle appends to a list where Ata sets a member. Both items must come out in the order of
    // adding, 100 before 50.
    for (int sayfa : {100, 50}) {
        TSoapKayit d(u"DefterBilgi"_s);
        d.Ata(u"OnaySayfaSayisi"_s, sayfa).Ata(u"NeviTipi"_s, u"YevmiyeDefteri"_s).Ata(u"TekCift"_s, 1);
        takim.Ekle(u"Takim"_s, d);
    }
    TSoapKayit m(u"Mukellef"_s);
    // The ampersand and the angle brackets have to be escaped in the envelope, otherwise it would
    // not parse and the query below could not return the original text.
    m.Ata(u"Unvan"_s, u"A & B <Ltd>"_s);
    takim.Ata(u"Mukellef"_s, m);
    TSoapKayit istek = s.Istek(u"DefterTakimBildir"_s);
    istek.Ata(u"defterTakimBilgi"_s, takim);
    const QByteArray z = s.Zarf(istek);
    const QString t = u"/s:Envelope/s:Body/d:DefterTakimBildir/d:defterTakimBilgi/"_s;
    EXPECT_EQ(xp(z, t + u"d:Takim/d:DefterBilgi/d:OnaySayfaSayisi"_s), (QStringList{u"100"_s, u"50"_s}));
    EXPECT_EQ(xp(z, t + u"d:Takim/d:DefterBilgi/d:OnayTipi"_s), (QStringList{u"Belirtilmemis"_s, u"Belirtilmemis"_s}));
    EXPECT_EQ(xp(z, t + u"d:Mukellef/d:Unvan"_s), QStringList{u"A & B <Ltd>"_s});
    EXPECT_EQ(xp(z, t + u"d:Mukellef/d:SirketTipi"_s), QStringList{u"Belirtilmemis"_s});
    EXPECT_TRUE(xp(z, t + u"d:Mukellef/d:KimlikNO"_s).isEmpty());
}

TEST(NoterZarfi, RecordsRefuseMembersAndValuesTheirTypeDoesNotHave)
{
    TSoapKayit k(u"DisBilet"_s);
    EXPECT_THROW(k.Ata(u"Islemtipi"_s, u"Yok"_s), std::logic_error);
    // Member names are matched by case: this type has Islemtipi, while BilgiServisHeader above
    // takes IslemTipi.
    EXPECT_THROW(k.Ata(u"IslemTipi"_s, 2), std::logic_error);
    EXPECT_THROW(k.Ata(u"NPSBelgeNO"_s, u"abc"_s), std::logic_error);
    // 70000 is more than 16 bits can hold, so a number is checked against the member's range and
    // not cut.
    EXPECT_THROW(TSoapKayit(u"DefterBilgi"_s).Ata(u"Donem"_s, 70000), std::logic_error);
    // A nested record must be of the member's own type; a Zaman is refused where a Mukellef
    // belongs.
    EXPECT_THROW(TSoapKayit(u"DefterTakimBilgi"_s).Ata(u"Mukellef"_s, TSoapKayit(u"Zaman"_s)), std::logic_error);
    EXPECT_THROW(TSoapKayit(u"YokBoyleBirTip"_s), std::logic_error);
    TSoapServisi s(nsGibBilgi, QString(), kNs);
    EXPECT_THROW(s.Istek(u"DefterListeSil"_s), std::logic_error) << "an operation of another service";
}

} // namespace
