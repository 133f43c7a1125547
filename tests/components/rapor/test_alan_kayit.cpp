// The field's stream record (round trip, layout, refusal of long or cut records), its fixed record, printing with
// margins and hidden fields, rescaling.

#include "components/rapor/alan/RaporAlani.h"
#include "components/rapor/alan/RaporTasarimYuzeyi.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace Rapor;

namespace {

// The byte tests below depend on these exact values: 34 is looked up as the top edge, 123456 as
// the link code, and the text lengths enter the expected record size. Changing a value or a text
// here means changing the offsets and sums that follow from it.
void Doldur(TRaporAlani &a)
{
    a.setGeometry(12, 34, 56, 78);
    a.setZoom_OI(90);
    a.setAlignment(taCenter);
    a.setTransparent(true);
    a.setDolguTipi(5);
    a.setAradanYazdir(aySagdan);
    a.setAradanYazdirIlk(2);
    a.setAradanYazdirUzunluk(3);
    a.setCerceve3D(c3Girinti);
    a.setCerceve3DMat(0x112233);
    a.setCerceve3DParlak(0x445566);
    a.setCerceveAlt(true);
    a.setCerceveSol(true);
    a.setCerceveTipi(ctUc);
    a.setZemin({0x00FF00, 1});
    a.setCizgi({0x808000, 4, 2, 3});
    a.setGolgeKalinligi(4);
    a.setGolgeUzakligi(2);
    a.setGolgeRengi(0x010203);
    a.setGrupNo(7);
    a.setKarakterAraligi(1.5f);
    a.setLayout(tlBottom);
    a.setMetinStili(msKabarik);
    a.setMetinYonu(90);
    a.setSatirArasi(3);
    a.setGizli(false);
    a.setWordwrap(true);
    a.setHerSayfadaYaz(true);
    a.setTip(9);
    a.setTabloNo(2);
    a.setSutunNo(-4);
    a.setToplamAl(true);
    a.setUcRakkamArasiBosluk(2.5f);
    a.setBaglantiKodu(123456);
    QFont f("DejaVu Sans");
    f.setPointSize(11);
    f.setBold(true);
    a.setYaziTipi(f);
    a.setYaziTipiRengi(0x808000);
    a.setYaziTipiKarakterSeti(162);
    a.setMetin("Şirket ÖZEL çağrı");
    a.setDuzen("#,##0.00");
    a.setLink("bağ");
}

// Goes through WritetoStream into memory, so two fields can be compared byte for byte by comparing
// their records.
QByteArray Kayit(const TRaporAlani &a)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    a.WritetoStream(b);
    return b.data();
}

} // namespace

TEST(RaporAlaniKayit, AkisKaydiGidisDonus)
{
    TRaporAlani a;
    Doldur(a);
    const QByteArray veri = Kayit(a);
    // The fixed part, the font name and its 12 bytes, four texts in Windows-1254.
    EXPECT_EQ(veri.size(), 114 + 2 + 11 + 12 + 2 + 17 + 2 + 8 + 2 + 0 + 2 + 3);
    // Numbers are little-endian at fixed offsets. The 34 at offset 8 is the top from setGeometry,
    // the colour at 49 and the byte at 53 are the two parts of Zemin, and BaglantiKodu fills the
    // last four bytes of the 114-byte fixed part.
    EXPECT_EQ(qFromLittleEndian<quint16>(veri.constData()), 100);
    EXPECT_EQ(qFromLittleEndian<qint32>(veri.constData() + 8), 34);
    EXPECT_EQ(quint8(veri[20]), 2);
    EXPECT_EQ(qFromLittleEndian<quint32>(veri.constData() + 49), 0x00FF00u);
    EXPECT_EQ(quint8(veri[53]), 1);
    EXPECT_EQ(qFromLittleEndian<qint16>(veri.constData() + 63), 3);
    EXPECT_EQ(qFromLittleEndian<qint32>(veri.constData() + 110), 123456);
    // After the fixed part, a text is a two-byte length followed by its bytes: 11 at offset 114,
    // then the font name from 116.
    EXPECT_EQ(qFromLittleEndian<quint16>(veri.constData() + 114), 11);
    EXPECT_EQ(veri.mid(116, 11), QByteArray("DejaVu Sans"));
    // Metin's length stands at 114 + 2 + 11 + 12 = 139, so its bytes start at 141, one byte for
    // each of the 17 characters. The literal is split after \xE7 because the following "a" is a
    // hex digit and would be taken into the escape.
    EXPECT_EQ(veri.mid(141, 17), QByteArray("\xDEirket \xD6ZEL \xE7"
                                            "a\xF0r\xFD"));

    QBuffer b;
    // The data must be set before the buffer is opened; QBuffer ignores setData while it is open.
    b.setData(veri);
    b.open(QIODevice::ReadOnly);
    TRaporAlani k;
    QString hata;
    ASSERT_TRUE(k.ReadFromStream(b, &hata)) << hata.toStdString();
    // Writing the loaded field again compares the whole record at once, including the stored
    // properties that have no check of their own below.
    EXPECT_EQ(Kayit(k), veri);
    EXPECT_EQ(k.Metin(), "Şirket ÖZEL çağrı");
    EXPECT_EQ(k.geometry(), QRect(12, 34, 56, 78));
    EXPECT_TRUE(k.YaziTipi().bold());
    EXPECT_EQ(k.Cizgi(), a.Cizgi());
    EXPECT_FLOAT_EQ(k.KarakterAraligi(), 1.5f);
}

TEST(RaporAlaniKayit, UzunVeEksikKayitReddedilir)
{
    TRaporAlani a;
    Doldur(a);
    const QByteArray veri = Kayit(a);
    // The text of Metin starts after the font: put a length of 1,024 there.
    const int metinYeri = 114 + 2 + 11 + 12;
    struct TDurum
    {
        const char *Ad;
        QByteArray Veri;
        const char *Hata;
    };
    QByteArray uzun = veri;
    // Only the two length bytes are overwritten. The 2,000 bytes appended next are enough for a
    // text of 1,024, so the refusal can only come from the length limit and not from missing data.
    qToLittleEndian(quint16(1024), uzun.data() + metinYeri);
    uzun.append(QByteArray(2000, 'x'));
    QByteArray enUzun = veri;
    // Nothing is appended here, so the record is also too short for this length. The expected
    // message is still the one for a long text, which means the limit is checked before the bytes
    // are read.
    qToLittleEndian(quint16(65535), enUzun.data() + metinYeri);
    // The cuts fall at different depths: 60 bytes end inside the 114-byte fixed part, while
    // metinYeri + 5 leaves the length of Metin and only 3 of its 17 bytes.
    const QList<TDurum> durumlar = {
        {"1024 bayt", uzun, "çok uzun"},          {"65535 bayt", enUzun, "çok uzun"},
        {"yarıda kesik", veri.left(60), "eksik"}, {"metinde kesik", veri.left(metinYeri + 5), "eksik"},
        {"boş", QByteArray(), "eksik"},
    };
    for (const TDurum &d : durumlar) {
        TRaporAlani k;
        // Known values set before the read show whether a refused record left anything behind.
        // ReadFromStream must not assign to the field until the whole record has proved good.
        k.setMetin("eski");
        k.setGeometry(1, 2, 3, 4);
        QBuffer b;
        b.setData(d.Veri);
        b.open(QIODevice::ReadOnly);
        QString hata;
        EXPECT_FALSE(k.ReadFromStream(b, &hata)) << d.Ad;
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Hata))) << d.Ad << ": " << hata.toStdString();
        // Nothing of the field was touched.
        EXPECT_EQ(k.Metin(), "eski") << d.Ad;
        EXPECT_EQ(k.geometry(), QRect(1, 2, 3, 4)) << d.Ad;
    }

    // 1,023 bytes is the longest text a record holds; a longer one is cut on writing.
    TRaporAlani enFazla;
    enFazla.setMetin(QString(1500, 'a'));
    QBuffer b;
    b.setData(Kayit(enFazla));
    b.open(QIODevice::ReadOnly);
    TRaporAlani k;
    // The error text is optional. Acceptance of 1,023 here and refusal of 1,024 above fix the
    // limit from both sides.
    ASSERT_TRUE(k.ReadFromStream(b));
    EXPECT_EQ(k.Metin().size(), 1023);
}

TEST(RaporAlaniKayit, SabitKayit)
{
    TRaporAlani a;
    Doldur(a);
    // Doldur leaves these two properties alone, so they are set here before the conversion.
    a.setHarfTipi(htBuyukHarf);
    a.setSifirGoster(true);
    const TRaporDegiskeni d = TRaporAlani::DegiskeneCevir(a);
    ASSERT_EQ(d.size(), 1244u);
    const char *p = d.data();
    EXPECT_EQ(qFromLittleEndian<qint32>(p + 4), 34);
    EXPECT_EQ(quint8(p[17]), 5);
    EXPECT_EQ(qFromLittleEndian<qint16>(p + 20), 2);
    EXPECT_EQ(quint8(p[40]), quint8(ctUc));
    // Texts sit at fixed places in this record and have a one-byte length in front, unlike the
    // two-byte length of the stream: 8 at offset 52, then the format from 53. The 17 at 141 and
    // the 11 at 604 are lengths of the same kind.
    EXPECT_EQ(quint8(p[52]), 8);
    EXPECT_EQ(QByteArray(p + 53, 8), QByteArray("#,##0.00"));
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 128), 0x010203u);
    EXPECT_EQ(quint8(p[141]), 17);
    EXPECT_EQ(qFromLittleEndian<qint16>(p + 398), 90);
    EXPECT_EQ(quint8(p[604]), 11);
    EXPECT_EQ(QByteArray(p + 605, 11), QByteArray("DejaVu Sans"));
    EXPECT_EQ(qFromLittleEndian<qint16>(p + 756), 11);
    EXPECT_EQ(quint8(p[759]), 162);
    EXPECT_EQ(quint8(p[762]), 1);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 764), 0x808000u);
    EXPECT_EQ(qFromLittleEndian<quint32>(p + 768), 0x00FF00u);
    EXPECT_EQ(qFromLittleEndian<qint32>(p + 780), 123456);
    EXPECT_EQ(quint8(p[785]), 3);
    EXPECT_EQ(quint8(p[1041]), 1);
    EXPECT_EQ(qFromLittleEndian<qint16>(p + 1046), -4);
    EXPECT_EQ(quint8(p[1050]), 1);
    // The rest of the record up to its 1,244 bytes must be zero; the loop stops at the first byte
    // that is not and gives its offset.
    for (int i = 1051; i < 1244; ++i)
        ASSERT_EQ(p[i], 0) << i;

    // A text longer than its capacity is cut.
    TRaporAlani uzun;
    uzun.setMetin(QString(400, 'b'));
    // 255 is the most a one-byte length can hold. Without the cut, 400 would wrap round to 144.
    EXPECT_EQ(quint8(TRaporAlani::DegiskeneCevir(uzun)[141]), 255);
}

TEST(RaporAlaniKayit, GizliAlanYazdirilmaz)
{
    // Case 0 hides the field by its property and case 1 by a command in its text. Case 2 does
    // neither and must print, which shows that the magenta of the other two comes from hiding and
    // not from a failed print.
    for (int durum = 0; durum < 3; ++durum) {
        QWidget ekran;
        // The parent is declared before the field so that the field is destroyed first and leaves
        // it. In the other order the parent would delete an object that lives on the stack.
        TRaporAlani a(&ekran);
        a.setGeometry(0, 0, 20, 20);
        a.setZemin({0x00FF00, 0});
        TRaporTasarimYuzeyi yuzey;
        if (durum == 0)
            a.setGizli(true);
        else if (durum == 1)
            a.setMetin("Komut:Gizle");
        QImage yazici(50, 50, QImage::Format_RGB32);
        yazici.fill(Qt::magenta);
        QPainter p(&yazici);
        a.Yazdir(false, &p);
        EXPECT_EQ(yazici.pixelColor(5, 5), durum == 2 ? QColor(Qt::green) : QColor(Qt::magenta)) << durum;
    }
}

TEST(RaporAlaniKayit, BoslukSolIleYazdirma)
{
    // On a surface of version 2.3 the margin moves the print and the millimetres come back afterwards.
    TRaporTasarimYuzeyi yuzey;
    TRaporAlani a(&yuzey);
    a.setSol(10);
    a.setUst(0);
    a.setGenislik(5);
    a.setYukseklik(5);
    a.setBoslukSol(5);
    a.setZemin({0x00FF00, 0});
    QImage yazici(200, 100, QImage::Format_RGB32);
    yazici.fill(Qt::magenta);
    {
        // The inner block ends the painter before the image's pixels are read.
        QPainter p(&yazici);
        a.Yazdir(false, &p);
    }
    // 15 mm at 96 dpi: 57 pixels.
    EXPECT_EQ(yazici.pixelColor(58, 5), QColor(Qt::green));
    // Without the margin the field would start at 10 mm, pixel 38, and cover this point.
    EXPECT_EQ(yazici.pixelColor(40, 5), QColor(Qt::magenta));
    EXPECT_FLOAT_EQ(a.Sol(), 10);
    // The pixel position is back as well: 10 * 96 / 25.4 = 37.8, rounded to 38.
    EXPECT_EQ(a.x(), 38);

    // On a screen only the stored millimetres change while printing.
    QWidget ekran;
    TRaporAlani b(&ekran);
    // The same place and size as above in pixels: 10 mm gives 38 and 5 mm gives 19.
    b.setGeometry(38, 0, 19, 19);
    b.setSol(10);
    b.setBoslukSol(5);
    b.setZemin({0x00FF00, 0});
    yazici.fill(Qt::magenta);
    {
        QPainter p(&yazici);
        b.Yazdir(false, &p);
    }
    // The field prints from its pixel geometry, which starts at 38, so the margin does not move it
    // here as it did on the surface.
    EXPECT_EQ(yazici.pixelColor(40, 5), QColor(Qt::green));
    EXPECT_FLOAT_EQ(b.Sol(), 10);
}

TEST(RaporAlaniKayit, YaziciCozunurlugundeCizim)
{
    // A 300 dpi printer: the field's screen pixels become printer pixels.
    QWidget ekran;
    TRaporAlani a(&ekran);
    a.setGeometry(96, 0, 96, 48);
    a.setZemin({0x00FF00, 0});
    QImage yazici(700, 300, QImage::Format_RGB32);
    // 11,811 dots per metre * 0.0254 is 300 dpi. From 96 dpi the factor is 3.125, so the field's
    // 96 to 192 across becomes 300 to 600 and its height of 48 becomes 150.
    yazici.setDotsPerMeterX(11811);
    yazici.setDotsPerMeterY(11811);
    yazici.fill(Qt::magenta);
    {
        QPainter p(&yazici);
        a.Yazdir(false, &p);
    }
    // The points lie just outside and just inside the scaled edges at 300 and 600, leaving a few
    // pixels for rounding.
    EXPECT_EQ(yazici.pixelColor(298, 10), QColor(Qt::magenta));
    EXPECT_EQ(yazici.pixelColor(302, 10), QColor(Qt::green));
    EXPECT_EQ(yazici.pixelColor(595, 140), QColor(Qt::green));
    EXPECT_EQ(yazici.pixelColor(605, 10), QColor(Qt::magenta));
}

TEST(RaporAlaniKayit, OnIzlemeAkisinaYazar)
{
    TRaporTasarimYuzeyi yuzey;
    QBuffer akis;
    akis.open(QIODevice::WriteOnly);
    yuzey.OnIzlemeAkisi = &akis;
    TRaporAlani a(&yuzey);
    a.setMetin("önizleme");
    // No painter is passed: with true the field writes its record to the surface's OnIzlemeAkisi.
    // Afterwards OnIzlemeMi stays true, while Yaziyor is already false again.
    a.Yazdir(true);
    EXPECT_TRUE(a.OnIzlemeMi());
    EXPECT_FALSE(a.Yaziyor());
    EXPECT_TRUE(akis.data().contains(QByteArray("\xF6nizleme")));
    // A surface that prints no fields.
    yuzey.AlanlarYazdirilmasin = true;
    const auto boy = akis.data().size();
    a.Yazdir(true);
    // An unchanged stream size shows that the second call wrote nothing.
    EXPECT_EQ(akis.data().size(), boy);
}

TEST(RaporAlaniKayit, YenidenOlceklendirme)
{
    TRaporAlani a;
    a.setGeometry(10, 20, 30, 40);
    a.setSatirArasi(3);
    a.setGolgeKalinligi(5);
    a.setKarakterAraligi(2);
    QFont f = a.YaziTipi();
    f.setPointSize(10);
    a.setYaziTipi(f);
    // The arguments are the horizontal and vertical percentages, then the shifts, which are added
    // after scaling: left 10 * 1.5 + 4 = 19, top 20 * 0.5 - 2 = 8.
    a.YenidenOlceklendir(150, 50, 4, -2);
    EXPECT_EQ(a.geometry(), QRect(19, 8, 45, 20));
    // Line spacing and shadow thickness follow the vertical percentage and round halves up: 1.5 to
    // 2 and 2.5 to 3. Character spacing and font size follow the horizontal one: 2 to 3 and 10 to
    // 15.
    EXPECT_EQ(a.SatirArasi(), 2);
    EXPECT_EQ(a.GolgeKalinligi(), 3);
    EXPECT_FLOAT_EQ(a.KarakterAraligi(), 3);
    EXPECT_EQ(a.YaziTipi().pointSize(), 15);
    EXPECT_EQ(a.GolgeUzakligi(), 0);
}
