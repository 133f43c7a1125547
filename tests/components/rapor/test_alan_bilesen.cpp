// The field written as a binary form description holding only what differs from a new field.

#include "components/rapor/alan/BilesenYazici.h"
#include "components/rapor/alan/RaporAlani.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace Rapor;
using namespace Rapor::FormAkisi;

namespace {

QByteArray Yaz(const TRaporAlani &a)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    a.WriteStream(b);
    return b.data();
}

QByteArray Kisa(const char *s)
{
    return QByteArray(1, char(qstrlen(s))) + s;
}

QByteArray Bas(const char *ad)
{
    return QByteArray("TPF0") + Kisa("TRaporAlani") + Kisa(ad);
}

QByteArray Genis(const QString &s)
{
    QByteArray b(1, char(vaWString));
    const qint32 n = qint32(s.size());
    b.append(reinterpret_cast<const char *>(&n), 4);
    for (QChar c : s) {
        const quint16 u = c.unicode();
        b.append(reinterpret_cast<const char *>(&u), 2);
    }
    return b;
}

const QByteArray Son("\0\0", 2);

} // namespace

TEST(BilesenYazici, YeniAlanOzelliksizYazilir)
{
    TRaporAlani a;
    a.setObjectName("RaporAlani1");
    EXPECT_EQ(Yaz(a), Bas("RaporAlani1") + Son);
}

TEST(BilesenYazici, TekOzellikFarki)
{
    struct TDurum
    {
        const char *Ad;
        std::function<void(TRaporAlani &)> Degistir;
        QByteArray Beklenen;
    };
    const QList<TDurum> durumlar = {
        {"Metin", [](TRaporAlani &a) { a.setMetin("ADET"); }, Kisa("Metin") + Genis("ADET")},
        {"Metin Türkçe", [](TRaporAlani &a) { a.setMetin("İNDİRİMLER"); }, Kisa("Metin") + Genis("İNDİRİMLER")},
        {"MetinYonu", [](TRaporAlani &a) { a.setMetinYonu(90); }, Kisa("MetinYonu") + QByteArray("\x02\x5A", 2)},
        {"GrupNo 300", [](TRaporAlani &a) { a.setGrupNo(300); }, Kisa("GrupNo") + QByteArray("\x03\x2C\x01", 3)},
        {"Enabled", [](TRaporAlani &a) { a.setEnabled(false); }, Kisa("Enabled") + QByteArray(1, char(vaFalse))},
        {"Alignment", [](TRaporAlani &a) { a.setAlignment(taCenter); },
         Kisa("Alignment") + QByteArray(1, char(vaIdent)) + Kisa("taCenter")},
        {"CerceveSol", [](TRaporAlani &a) { a.setCerceveSol(true); }, Kisa("CerceveSol") + QByteArray(1, char(vaTrue))},
        {"GolgeRengi", [](TRaporAlani &a) { a.setGolgeRengi(clTeal); },
         Kisa("GolgeRengi") + QByteArray(1, char(vaIdent)) + Kisa("clTeal")},
        {"Cerceve3DMat sayı", [](TRaporAlani &a) { a.setCerceve3DMat(0x123456); },
         Kisa("Cerceve3DMat") + QByteArray("\x04\x56\x34\x12\x00", 5)},
        {"Zemin rengi",
         [](TRaporAlani &a) {
             a.setZemin({0x808000, 0});
         },
         Kisa("Zemin.Color") + QByteArray(1, char(vaIdent)) + Kisa("clTeal")},
        {"Cizgi genişliği",
         [](TRaporAlani &a) {
             a.setCizgi({clBlack, 4, 0, 2});
         },
         Kisa("Cizgi.Width") + QByteArray("\x02\x02", 2)},
        {"Sol", [](TRaporAlani &a) { a.setSol(10.58f); },
         Kisa("Sol") + QByteArray(1, char(vaExtended)) + Extended(double(10.58f))},
        {"HarfTipi", [](TRaporAlani &a) { a.setHarfTipi(htBuyukHarf); }, Kisa("HarfTipi") + QByteArray("\x02\x01", 2)},
    };
    for (const TDurum &d : durumlar) {
        TRaporAlani a;
        a.setObjectName("A");
        d.Degistir(a);
        EXPECT_EQ(Yaz(a), Bas("A") + d.Beklenen + Son) << d.Ad;
    }
}

TEST(BilesenYazici, YaziTipiRengiFarki)
{
    TRaporAlani a;
    a.setObjectName("Ortak1");
    a.setYaziTipiRengi(clTeal);
    const QByteArray beklenen = Bas("Ortak1") + Kisa("YaziTipi.Charset") + QByteArray(1, char(vaIdent)) +
                                Kisa("DEFAULT_CHARSET") + Kisa("YaziTipi.Color") + QByteArray(1, char(vaIdent)) +
                                Kisa("clTeal") + Kisa("YaziTipi.Height") + QByteArray("\x02\xF5", 2) +
                                Kisa("YaziTipi.Name") + Genis("Arial") + Kisa("YaziTipi.Style") +
                                QByteArray(1, char(vaSet)) + QByteArray(1, '\0') + Son;
    EXPECT_EQ(Yaz(a), beklenen);

    // Bold as well: the style set names its member.
    QFont f = a.YaziTipi();
    f.setBold(true);
    a.setYaziTipi(f);
    EXPECT_TRUE(Yaz(a).contains(QByteArray(1, char(vaSet)) + Kisa("fsBold") + QByteArray(1, '\0')));
}

TEST(BilesenYazici, HarfTipiListeninSonunda)
{
    TRaporAlani a;
    a.setObjectName("B");
    a.setHarfTipi(htBuyukHarf);
    a.setMetin("adet");
    EXPECT_EQ(Yaz(a), Bas("B") + Kisa("Metin") + Genis("ADET") + Kisa("HarfTipi") + QByteArray("\x02\x01", 2) + Son);
}

TEST(BilesenYazici, ExtendedSayilar)
{
    // 1.0: mantissa 0x8000000000000000, exponent 16383.
    EXPECT_EQ(Extended(1.0), QByteArray("\0\0\0\0\0\0\0\x80\xFF\x3F", 10));
    EXPECT_EQ(Extended(0.0), QByteArray(10, '\0'));
    EXPECT_EQ(Extended(-2.0), QByteArray("\0\0\0\0\0\0\0\x80\x00\xC0", 10));
    for (double v : {10.58, -0.001, 123456.789, 1e-300})
        EXPECT_DOUBLE_EQ(ExtendedOku(Extended(v)), v);
}

TEST(BilesenYazici, KapaliAkisHataVerir)
{
    TRaporAlani a;
    QBuffer b;
    EXPECT_THROW(a.WriteStream(b), std::runtime_error);
}
