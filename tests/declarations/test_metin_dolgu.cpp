// The text-path writers' shared filler of a binding document: the version the valid-declarations list gives for
// the period (the newest of the binding data where the list names none, a message for one the data lacks and for no
// list at all), the common block
// filled exactly as the text path's header, the amounts as the text path wrote them, and the engine's bytes.
#include "BildirimTestleri.h"
#include "MetinTesti.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/BildirimBirimi.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "firms/firma/FirmaBilgileri.h"
#include "records/referans/KodDosyasi.h"
#include "records/referans/memData.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace bildirimtesti;

namespace {

int enYeni(const QString &onEk)
{
    return TBildirimKatalogu::Genel().Yukle(onEk + u"_1"_s)->SurumSayisi();
}

// A data folder whose valid-declarations list holds the rows, with the reference module over it.
class SurumListesi
{
public:
    explicit SurumListesi(const QList<std::tuple<const char *, int, const char *>> &satirlar)
    {
        fEski = ProgramVeriKlasoru();
        QDir().mkpath(fKlasor.filePath(u"ebyn"_s));
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n";
        for (const auto &[kod, surum, tarih] : satirlar)
            xml += "  <beyanname><kod>" + QByteArray(kod) + "</kod><versiyon>" + QByteArray::number(surum) +
                   "</versiyon><yayimTarihi>" + QByteArray(tarih) + "</yayimTarihi></beyanname>\n";
        xml += "</beyannameler>\n";
        QFile f(fKlasor.filePath(u"ebyn/gecerliBeyannameler.xml"_s));
        if (f.open(QIODevice::WriteOnly))
            f.write(xml);
        f.close();
        ProgramVeriKlasoruAta(fKlasor.path());
        fModul = std::make_unique<TmemData>();
    }
    ~SurumListesi()
    {
        fModul.reset();
        ProgramVeriKlasoruAta(fEski);
    }

private:
    QTemporaryDir fKlasor;
    QString fEski;
    std::unique_ptr<TmemData> fModul;
};

// One day for each declaration and period, at which both its screen and its text path choose the version: the
// due day counted from the period's first month, the annual returns from the year's December.
TEST(BeyanDolgusu, OneVersionDayForEachPeriod)
{
    struct Durum
    {
        const char *Kod;
        QDate DonemBasi;
        QDate Gun;
    };
    const Durum durumlar[] = {
        {"KDV1", QDate(2024, 1, 1), QDate(2024, 2, 23)},
        // a quarter by its first month
        {"KDV1", QDate(2024, 10, 1), QDate(2024, 11, 23)},
        {"KDV1", QDate(2024, 12, 1), QDate(2025, 1, 23)},
        {"MUH", QDate(2024, 12, 1), QDate(2025, 1, 23)},
        {"KDV2", QDate(2024, 3, 1), QDate(2024, 4, 23)},
        // the provisional tax in the quarter's last month
        {"GGECICI", QDate(2019, 1, 1), QDate(2019, 3, 14)},
        {"GGECICI", QDate(2019, 4, 1), QDate(2019, 6, 14)},
        {"KGECICI", QDate(2024, 10, 1), QDate(2024, 12, 14)},
        {"GELIR", QDate(2023, 12, 1), QDate(2024, 3, 31)},
        {"KURUMLAR", QDate(2023, 12, 1), QDate(2024, 4, 30)},
        // the month's last day, whatever its length
        {"FORMBA", QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {"FORMBS", QDate(2023, 1, 1), QDate(2023, 2, 28)},
        {"FORMBS", QDate(2024, 3, 1), QDate(2024, 4, 30)},
        {"FORMBA", QDate(2007, 12, 1), QDate(2008, 1, 31)},
        // a code without a rule of its own takes the VAT return's
        {"OTV1", QDate(2024, 5, 1), QDate(2024, 6, 23)},
        {"KDV1", QDate(), QDate()},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.Kod) + ' ' + d.DonemBasi.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(BeyanSurumGunu(QString::fromLatin1(d.Kod), d.DonemBasi), d.Gun);
    }
}

// Near a publication the day decides: a version published before the period's day is the period's, one published
// on it is not yet.
TEST(BeyanDolgusu, APublicationNearTheVersionDay)
{
    SurumListesi liste({{"KDV1", 25, "01.01.2020"},
                        {"KDV1", 26, "22.02.2024"},
                        {"KDV1", 27, "23.03.2024"},
                        {"GGECICI", 12, "01.01.2020"},
                        {"GGECICI", 13, "13.06.2024"},
                        {"GELIR", 10, "01.01.2020"},
                        {"GELIR", 11, "30.03.2025"},
                        {"KURUMLAR", 15, "01.01.2020"},
                        {"KURUMLAR", 16, "30.04.2025"},
                        {"FORMBA", 4, "01.01.2020"},
                        {"FORMBA", 5, "28.02.2025"}});
    struct Durum
    {
        const char *Kod;
        QDate DonemBasi;
        int Surum;
    };
    const Durum durumlar[] = {
        {"KDV1", QDate(2024, 1, 1), 26}, // day 23.02, published the 22nd
        {"KDV1", QDate(2024, 2, 1), 26}, // day 23.03, the next published that day
        {"KDV1", QDate(2024, 3, 1), 27},
        {"GGECICI", QDate(2024, 1, 1), 12},
        {"GGECICI", QDate(2024, 4, 1), 13}, // day 14.06
        {"GELIR", QDate(2024, 12, 1), 11},  // day 31.03.2025
        {"GELIR", QDate(2023, 12, 1), 10},
        {"KURUMLAR", QDate(2024, 12, 1), 15}, // day 30.04.2025, published that day
        {"KURUMLAR", QDate(2025, 12, 1), 16},
        {"FORMBA", QDate(2025, 1, 1), 4}, // day 28.02.2025, published that day
        {"FORMBA", QDate(2025, 2, 1), 5},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(std::string(d.Kod) + ' ' + d.DonemBasi.toString(Qt::ISODate).toStdString());
        const QString kod = QString::fromLatin1(d.Kod);
        EXPECT_EQ(BeyannameVersiyonuBul(kod, BeyanSurumGunu(kod, d.DonemBasi)), d.Surum);
    }
}

TEST(BeyanDolgusu, TheVersionOfThePeriod)
{
    const int kurumlar = enYeni(u"KURUMLAR"_s);
    {
        // no list at all: no version, and the message tells of the kit
        SurumListesi bos({});
        const QString ebyn = KodDosyalariKlasoru();
        QFile::remove(QDir(ebyn).filePath(u"gecerliBeyannameler.xml"_s));
        const TBeyanSurumu s = BeyanSurumuSec(u"KURUMLAR"_s, QDate(2025, 1, 1));
        EXPECT_FALSE(s.Gecerli());
        EXPECT_EQ(s.Hata, SurumListesiYokMesaji(u"KURUMLAR"_s));
        EXPECT_FALSE(TBeyanDolgusu(u"KURUMLAR"_s, QDate(2025, 1, 1)).Hazir());
    }
    {
        // a list that names no declaration: the newest of the binding data
        SurumListesi bos({});
        EXPECT_EQ(BeyanSurumuSec(u"KURUMLAR"_s, QDate(2025, 1, 1)).Surum, kurumlar);
        EXPECT_TRUE(BeyanSurumuSec(u"KURUMLAR"_s, QDate(2025, 1, 1)).Gecerli());
    }

    SurumListesi liste({{"KURUMLAR", 18, "01.02.2023"},
                        {"KURUMLAR", 19, "01.02.2024"},
                        {"KURUMLAR", kurumlar + 1, "01.02.2026"},
                        {"KGECICI", 5, "01.01.2000"}});
    struct Durum
    {
        QString OnEk;
        QDate Tarih;
        int Surum;
        QString Hata;
    };
    const QString yok = u"KURUMLAR_%1 sürümü programda tanımlı değil."_s.arg(kurumlar + 1);
    const Durum durumlar[] = {
        // the version published last before the date
        {u"KURUMLAR"_s, QDate(2024, 1, 1), 18, {}},
        {u"KURUMLAR"_s, QDate(2024, 2, 1), 18, {}},
        {u"KURUMLAR"_s, QDate(2024, 2, 2), 19, {}},
        {u"KURUMLAR"_s, QDate(2026, 2, 2), kurumlar + 1, yok},
        {u"KGECICI"_s, QDate(2024, 1, 1), 5, {}},
        // before the first row and for a code the list does not name: the newest of the data
        {u"KURUMLAR"_s, QDate(2020, 1, 1), kurumlar, {}},
        {u"GELIR"_s, QDate(2024, 1, 1), enYeni(u"GELIR"_s), {}},
        // no binding of the prefix
        {u"YOKTUR"_s, QDate(2024, 1, 1), 0, u"YOKTUR sürümü programda tanımlı değil."_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE((d.OnEk + u" "_s + d.Tarih.toString(Qt::ISODate)).toStdString());
        const TBeyanSurumu s = BeyanSurumuSec(d.OnEk, d.Tarih);
        EXPECT_EQ(s.Surum, d.Surum);
        EXPECT_EQ(s.Hata, d.Hata);
        const TBeyanDolgusu dolgu(d.OnEk, d.Tarih);
        EXPECT_EQ(dolgu.Hazir(), d.Hata.isEmpty());
        if (dolgu.Hazir()) {
            EXPECT_EQ(dolgu.Belge().XSDSemasi(), s.KodVer());
        }
    }
}

class DolguTesti : public MetinTesti
{
protected:
    // a list that names no declaration: the filler takes the newest version of the binding data
    SurumListesi fListe{{}};
};

// The root's start tag and the block "genel" of a text, each level's tabs as three spaces.
QString baslik(const QString &metin)
{
    const qsizetype bas = metin.indexOf(u"<beyanname"_s);
    const qsizetype son = metin.indexOf(u"</genel>\r\n"_s);
    if (bas < 0 || son < 0)
        return metin;
    QStringList satirlar = metin.mid(bas, son + 10 - bas).split(u"\r\n"_s);
    for (QString &s : satirlar) {
        qsizetype n = 0;
        while (n < s.size() && s.at(n) == u'\t')
            ++n;
        s = QString(n * 3, u' ') + s.mid(n);
    }
    return satirlar.join(u"\r\n"_s);
}

// The header of the filled document as the text path wrote it (but the indent, three spaces a level): persons and
// companies, the capacities, the sender, the period kinds.
TEST_F(DolguTesti, TheCommonBlockIsTheTextPathsHeader)
{
    TFirmaBilgileri kisi = temizFirma();
    TFirmaBilgileri temsilcili = temizFirma();
    temsilcili.Genel.Sirket = true;
    temsilcili.Genel.TCKimlikNo.clear();
    temsilcili.Genel.Adi = u"çağlar inşaat"_s;
    temsilcili.Genel.Soyadi = u"ticaret ltd. şti. & ortakları"_s;
    temsilcili.BeyannameSifati = {2,     u"Mehmet Can Öztürk"_s,         {}, u"5555555555"_s,
                                  u""_s, {u""_s, u"312"_s, u"1112233"_s}};
    // a company declaring itself keeps its identity number out of the signer's block; no accountant, no sender
    TFirmaBilgileri kendisi = temsilcili;
    kendisi.BeyannameSifati = {};
    kendisi.Genel.TCKimlikNo = u"11111111111"_s;
    kendisi.Muhasebeci = {};
    struct Durum
    {
        TFirmaBilgileri *Firma;
        QString Tip;
        bool Gonderen;
        QString Altin;
    };
    const Durum durumlar[] = {
        {&kisi, u"aylik"_s, false, u"altin/dolgu_baslik_kisi_aylik.xml"_s},
        {&temsilcili, u"3aylik"_s, true, u"altin/dolgu_baslik_temsilcili_3aylik.xml"_s},
        {&kendisi, u"yillik"_s, true, u"altin/dolgu_baslik_kendisi_yillik.xml"_s},
        {&kisi, u"gecici"_s, true, u"altin/dolgu_baslik_kisi_gecici.xml"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.Tip.toStdString());
        const TXMLBeyannameDonemi donem = BeyannameDonemiHazirla(5, 2019, d.Tip == u"3aylik"_s, d.Tip == u"yillik"_s);
        TBeyanDolgusu dolgu(u"KURUMLAR"_s, QDate(2020, 1, 1));
        ASSERT_TRUE(dolgu.Hazir()) << dolgu.Hata().toStdString();
        dolgu.BaslikDoldur(*d.Firma, d.Tip, donem, d.Gonderen);
        const QString yazilan = baslik(Iso88599Metni(dolgu.Baytlar()));
        EXPECT_TRUE(yazilan.contains(u"<genel>"_s));
        altinlaKarsilastir(yazilan.toUtf8(), d.Altin);
    }
    EXPECT_TRUE(BeyannameHataListesi().isEmpty()) << BeyannameHataListesi().join(u"|"_s).toStdString();
}

// Amounts as the text path wrote them, exactly from Currency; texts as given, blanks left out; the engine's
// bytes with a character reference the error list names; the stream rewound; the file named by the version.
TEST_F(DolguTesti, ValuesBytesStreamAndFile)
{
    TBeyanDolgusu dolgu(u"KURUMLAR"_s, QDate(2020, 1, 1));
    ASSERT_TRUE(dolgu.Hazir());
    TXmlOge *vb = dolgu.Kok()->Oge(u"ozel/vergiBildirimi"_s);
    struct Durum
    {
        const char *Yol;
        Currency Tutar;
        bool SifirYaz;
        const char *Yazilan; // null: not written
    };
    const Durum durumlar[] = {
        // optional amounts the type would leave out or write without their leading zero
        {"devredenCariZarar", Currency(), false, nullptr},
        {"safiKazancTurkiyeDisi", Currency::HamDegerden(49), false, nullptr},
        {"genelOranaTabiMatrah", Currency(), true, "0"},
        {"enflasyonDuzeltmeFark", Currency::Tamsayi(-5), false, "-5"},
        {"mahsupVergiToplam", Currency::HamDegerden(5000), false, "0.5"},
        // rounded half away from zero to the type's two digits, on the exact value
        {"matrah", Currency::HamDegerden(12345050), false, "1234.51"},
        {"hesaplananKV", Currency::HamDegerden(-12345050), false, "-1234.51"},
        {"donemSafiKazanc", Currency::Tamsayi(1000), true, "1000"},
    };
    for (const Durum &d : durumlar)
        TutarAta(vb, QString::fromLatin1(d.Yol), d.Tutar, d.SifirYaz);
    SayiAta(dolgu.Kok(), u"ozel/kazancinTespitYontemi"_s, 1);
    MetinAta(dolgu.Kok(), u"genel/idari/donem/tip"_s, u"  "_s);
    MetinAta(dolgu.Kok(), u"genel/mukellef/soyadi"_s, u"Ş€ \"<&"_s);
    MetinAta(dolgu.Kok(), u"genel/mukellef/eposta"_s, u"1\r\n2"_s);
    QBuffer akis;
    ASSERT_TRUE(akis.open(QIODevice::ReadWrite));
    akis.write("onceki");
    ASSERT_TRUE(dolgu.Yaz(&akis));
    EXPECT_EQ(akis.pos(), 0);
    const QByteArray baytlar = akis.data().mid(6);
    const QString metin = Iso88599Metni(baytlar);
    for (const Durum &d : durumlar) {
        const QString tag = QString::fromLatin1(d.Yol);
        const QString oge = u"<%1>%2</%1>"_s.arg(tag, QString::fromLatin1(d.Yazilan));
        EXPECT_EQ(metin.contains(u"<"_s + tag + u">"_s), d.Yazilan != nullptr) << d.Yol;
        if (d.Yazilan) {
            EXPECT_TRUE(metin.contains(oge)) << d.Yol << "\n" << metin.toStdString();
        }
    }
    // the root's own attribute, then the schema attributes as the text path names them
    EXPECT_TRUE(
        metin.contains(u"<beyanname kodVer=\"%1\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                       "xsi:noNamespaceSchemaLocation=\"%1.xsd\">\r\n   <genel>\r\n"_s.arg(dolgu.Surum().KodVer())))
        << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"<kazancinTespitYontemi>1</kazancinTespitYontemi>"_s));
    // a blank text is not set: the required element stays empty
    EXPECT_TRUE(metin.contains(u"<tip/>"_s));
    // the engine's escapes, the reference for the euro; a value's carriage return as a reference before the file's
    // line end, so that it reads back
    EXPECT_TRUE(baytlar.contains("<soyadi>\xDE&#8364; \"&lt;&amp;</soyadi>")) << metin.toStdString();
    EXPECT_TRUE(baytlar.contains("<eposta>1&#13;\r\n2</eposta>")) << metin.toStdString();
    EXPECT_EQ(BeyannameHataListesi(), QStringList{u"\"€\" karakteri ISO-8859-9 kod sayfasında yazılamıyor."_s});
    // read back, the values are the ones set
    auto okunan = TVelnaXML::Olustur(u"KURUMLAR_1"_s);
    okunan->SetXSDSemasi(dolgu.Surum().KodVer());
    ASSERT_TRUE(okunan->AcKod(Iso88599Metni(baytlar)));
    EXPECT_EQ(okunan->beyanname()->Oge(u"genel/mukellef/eposta"_s)->Deger(), QVariant(u"1\r\n2"_s));
    EXPECT_EQ(okunan->beyanname()->Oge(u"ozel/vergiBildirimi/matrah"_s)->Deger().value<Currency>(),
              Currency::HamDegerden(12345100));

    QTemporaryDir klasor;
    TFirmaBilgileri f = temizFirma();
    const QString ad = dolgu.DosyaAdi(klasor.path() + u"/"_s, f, u"01012019-31122019"_s);
    EXPECT_EQ(QFileInfo(ad).fileName(), u"034250_12345678901_%1_01012019-31122019.xml"_s.arg(dolgu.Surum().KodVer()));
    ASSERT_TRUE(dolgu.Kaydet(ad));
    QFile dosya(ad);
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    EXPECT_EQ(dosya.readAll(), baytlar);
    BeyannameHataListesi().clear();
    EXPECT_FALSE(dolgu.Kaydet(klasor.path() + u"/yok/yok.xml"_s));
    ASSERT_EQ(BeyannameHataListesi().size(), 2);
    EXPECT_TRUE(BeyannameHataListesi().last().contains(u"yok.xml\" dosyası yazılamadı"_s));
}

} // namespace
