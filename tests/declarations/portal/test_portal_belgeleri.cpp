// The portal assistant's form encoding, period names, filing months and archive paths.
#include "beyanlar/portal/EBeyanBelgeleri.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(PortalFormKodlamasi, WindowsTurkishBytes)
{
    const struct
    {
        QString metin;
        QByteArray kodlu;
    } durumlar[] = {
        {u"a b&ç"_s, "a+b%26%e7"},
        {u"ğşıİĞŞüÜöÖçÇ"_s, "%f0%fe%fd%dd%d0%de%fc%dc%f6%d6%e7%c7"},
        {u"Az09!$'()*-.@_"_s, "Az09!$'()*-.@_"},
        {u"=+/%€"_s, "%3d%2b%2f%25%80"},
    };
    for (const auto &d : durumlar) {
        bool tamam = false;
        EXPECT_EQ(UrlKodla(d.metin, &tamam), d.kodlu) << d.metin.toStdString();
        EXPECT_TRUE(tamam);
    }
    // letters the code page lacks, the Latin-1 ones it replaced among them
    for (const QString &yok : {u"ā"_s, u"ð"_s, u"ý"_s, u"日"_s, u"\U0001F600"_s}) {
        bool tamam = true;
        UrlKodla(u"x"_s + yok, &tamam);
        EXPECT_FALSE(tamam) << yok.toStdString();
    }
}

TEST(PortalDonemleri, FileNamesAndFilingMonths)
{
    EXPECT_EQ(DosyaDonemMetni(u"01/2019-03/2019"_s, true), u"2019.01-2019.03"_s);
    EXPECT_EQ(DosyaDonemMetni(u"01/2019-03/2019"_s, false), u"01.2019-03.2019"_s);
    EXPECT_EQ(DosyaDonemMetni(u"a\"b*c:d<e>f?g\\h|i"_s, false), u"a.b.c.d.e.f.g.h.i"_s);
    const struct
    {
        const char *donem, *kod, *ay;
    } aylar[] = {
        {"01/2019-03/2019", "KDV1", "2019.02"},     {"01/2019-03/2019", "MUH", "2019.04"},
        {"01/2019-12/2019", "GELIR", "2020.03"},    {"01/2019-12/2019", "KURUMLAR", "2020.04"},
        {"12/2019-12/2019", "kdv2", "2020.01"},     {"01/2019-03/2019", "KGECICI", "2019.05"},
        {"05/2019-05/2019", "OTV1", "2019.05"},     {"01/2019-03/2019", "DAMGA", "2019.01-2019.03"},
        {"12/2019-12/2019", "KURUMLAR", "2021.03"},
    };
    for (const auto &a : aylar)
        EXPECT_EQ(VerilisAyi(DosyaDonemMetni(QString::fromLatin1(a.donem), true), QString::fromLatin1(a.kod)),
                  QString::fromLatin1(a.ay))
            << a.donem << " " << a.kod;
}

namespace {

QJsonObject satir(const char *sinif, const QStringList &metinler, const QString &baglantilar)
{
    QJsonArray h;
    for (const QString &m : metinler)
        h.append(QJsonObject{{u"metin"_s, m}, {u"html"_s, m}, {u"title"_s, QString()}});
    h.append(QJsonObject{{u"metin"_s, QString()}, {u"html"_s, baglantilar}, {u"title"_s, QString()}});
    return {{u"sinif"_s, QString::fromLatin1(sinif)}, {u"title"_s, u" satır "_s}, {u"hucreler"_s, h}};
}

} // namespace

TEST(PortalSatirlari, LayoutsLinksAndArchivePaths)
{
    const QString kok = QDir::cleanPath(QDir::tempPath()) + u"/E-ARŞİV/"_s;
    // layout A: a leading cell, a spare cell before the state
    const TEbeyanBelgesi a = SatirOku(satir("BLAG",
                                            {u""_s, u"KDV1"_s, u"11111111111"_s, u"Ayşe Kaya"_s, u"Kadıköy"_s,
                                             u"01/2019-03/2019"_s, u""_s, u"ONAYLANDI"_s},
                                            u"<a href=\"javascript:beyannameGoruntule('B1',true)\">B</a> "
                                            u"<a href=\"javascript:tahakkukGoruntule('B1','T1', false)\">T</a>"_s),
                                      true, [](const QString &k) { return k == u"11111111111"_s ? u"F7"_s : k; });
    EXPECT_EQ(a.fTitle, u"satır"_s);
    EXPECT_EQ(a.fBeyanTuru, u"KDV1"_s);
    EXPECT_EQ(a.fFirmaKodu, u"F7"_s);
    EXPECT_EQ(a.fDurum, u"Onaylı"_s);
    EXPECT_TRUE(a.fBeyanname && a.fBeyanArsiv && a.fTahakkuk && !a.fTahakkukArsiv);
    EXPECT_EQ(a.fBeyanID, u"B1"_s);
    EXPECT_EQ(a.fTahakkukID, u"T1"_s);
    EXPECT_EQ(a.fBeyannameDosyaAdi, u"KDV1_2019.01-2019.03_Byn_F7.pdf"_s);
    EXPECT_EQ(ArsivKlasoruYolu(a, true, true, kok), kok + u"F7/Onaylı/2019.02/"_s);

    // layout B, an accrual only, a title that climbs out of the folder
    const TEbeyanBelgesi b =
        SatirOku(satir("strkg", {u"MUH"_s, u"222"_s, u"../x"_s, u"VD"_s, u"04/2019-04/2019"_s, u".."_s},
                       u"tahakkukGoruntule('', 'T2', TRUE)"_s),
                 false, {});
    EXPECT_FALSE(b.fBeyanname);
    EXPECT_TRUE(b.fTahakkuk && b.fTahakkukArsiv);
    EXPECT_EQ(b.fTahakkukID, u"T2"_s);
    EXPECT_EQ(b.fTahakkukDosyaAdi, u".._x_222_MUH_04.2019-04.2019_Thk.pdf"_s);
    // the state ".." is no folder
    EXPECT_TRUE(ArsivKlasoruYolu(b, false, false, kok).isEmpty());
    TEbeyanBelgesi c = b;
    c.fDurum = u"Onaylandı"_s;
    const QString klasor = ArsivKlasoruYolu(c, false, false, kok);
    EXPECT_EQ(klasor, kok + u"MUH/04.2019-04.2019/Tahakkuk/Onaylandı/"_s);
    const QString yol = ArsivDosyaYolu(kok, klasor, c.fTahakkukDosyaAdi);
    EXPECT_TRUE(yol.startsWith(kok)) << yol.toStdString();
    EXPECT_EQ(QDir::cleanPath(yol), yol);
    // separators inside a component stay inside it
    EXPECT_EQ(GuvenliDosyaParcasi(u"a/b\\c"_s), u"a_b_c"_s);
    EXPECT_TRUE(GuvenliDosyaParcasi(u" . "_s).isEmpty());
    EXPECT_TRUE(ArsivDosyaYolu(kok, kok, u".."_s).isEmpty());
}
