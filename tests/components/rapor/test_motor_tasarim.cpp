// The design file: a full round trip, refusal of damaged and invalid files, and the bridge's loading.

#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Rapor;
using namespace Qt::StringLiterals;

namespace {

QSharedPointer<const QImage> ornekResim()
{
    QImage r(8, 4, QImage::Format_ARGB32);
    r.fill(QColor(10, 20, 30, 200));
    r.setPixelColor(1, 1, Qt::red);
    return QSharedPointer<const QImage>::create(r);
}

TRaporTasarimi doluTasarim()
{
    TRaporTasarimi t;
    t.Baslik = u"Mizan & <Özet> \"1\""_s;
    TTasarimSayfasi s;
    s.Ad = u"Sayfa1"_s;
    s.Genislik = 210;
    s.Yukseklik = 297;
    s.Yatay = true;
    s.SolKenar = 12.5;
    s.UstKenar = 7.25;
    s.SagKenar = 0.1;
    s.AltKenar = 15;
    TBant b;
    b.Tur = TBantTuru::SayfaBasligi;
    b.Ad = u"PageHeader1"_s;
    b.Yukseklik = 18.3;
    TTasarimNesnesi m;
    m.Ad = u"Memo1"_s;
    m.Alan = QRectF(1.1, 2.2, 100.5, 6.75);
    m.Metin = u"İlk satır [FirmaUnvani]\n  ikinci 'satır' & <son>\t"_s;
    m.YaziTipi.Ad = u"Liberation Serif"_s;
    m.YaziTipi.Boyut = 11.5;
    m.YaziTipi.Kalin = true;
    m.YaziTipi.Italik = true;
    m.YaziTipi.AltiCizili = true;
    m.YaziTipi.Renk = QColor(1, 2, 3);
    m.Yatay = TYatayHizalama::IkiYana;
    m.Dikey = TDikeyHizalama::Alt;
    m.Cerceve.Sol = m.Cerceve.Alt = true;
    m.Cerceve.Kalinlik = 0.35;
    m.Cerceve.Renk = QColor(0x11, 0x22, 0x33, 0x44);
    m.Zemin = QColor(250, 240, 230);
    m.GorunumBicimi = u"%2.2n"_s;
    m.KelimeKaydir = false;
    m.Gorunur = false;
    b.Nesneler.push_back(m);
    TTasarimNesnesi bosluklu;
    bosluklu.Metin = u"   "_s;
    bosluklu.Alan = QRectF(0, 0, 1, 1);
    b.Nesneler.push_back(bosluklu);
    s.Bantlar.push_back(b);

    TBant ana;
    ana.Tur = TBantTuru::AnaVeri;
    ana.Ad = u"MasterData1"_s;
    ana.VeriSeti = u"Fiş Satırları"_s;
    ana.Yukseklik = 5;
    TTasarimNesnesi resim;
    resim.Tur = TNesneTuru::Resim;
    resim.Ad = u"Logo"_s;
    resim.Alan = QRectF(0, 0, 30, 15);
    resim.Resim = ornekResim();
    resim.Orantili = false;
    ana.Nesneler.push_back(resim);
    TTasarimNesnesi logo2 = resim;
    logo2.Ad = u"Logo2"_s;
    ana.Nesneler.push_back(logo2);
    TTasarimNesnesi cizgi;
    cizgi.Tur = TNesneTuru::Cizgi;
    cizgi.Alan = QRectF(-2, 4.9, 190, 0);
    ana.Nesneler.push_back(cizgi);
    TTasarimNesnesi kutu;
    kutu.Tur = TNesneTuru::Dikdortgen;
    kutu.Alan = QRectF(3, 3, 4, 4);
    ana.Nesneler.push_back(kutu);
    s.Bantlar.push_back(ana);
    for (TBantTuru tur : {TBantTuru::RaporBasligi, TBantTuru::SayfaAltligi, TBantTuru::RaporAltligi}) {
        TBant x;
        x.Tur = tur;
        x.Yukseklik = 3;
        s.Bantlar.push_back(x);
    }
    t.Sayfalar.push_back(s);
    t.Sayfalar.emplace_back();
    return t;
}

void nesneEsit(const TTasarimNesnesi &a, const TTasarimNesnesi &b)
{
    EXPECT_EQ(a.Tur, b.Tur);
    EXPECT_EQ(a.Ad, b.Ad);
    EXPECT_EQ(a.Alan, b.Alan);
    EXPECT_EQ(a.Metin, b.Metin);
    EXPECT_EQ(a.YaziTipi.Ad, b.YaziTipi.Ad);
    EXPECT_EQ(a.YaziTipi.Boyut, b.YaziTipi.Boyut);
    EXPECT_EQ(a.YaziTipi.Kalin, b.YaziTipi.Kalin);
    EXPECT_EQ(a.YaziTipi.Italik, b.YaziTipi.Italik);
    EXPECT_EQ(a.YaziTipi.AltiCizili, b.YaziTipi.AltiCizili);
    EXPECT_EQ(a.YaziTipi.Renk, b.YaziTipi.Renk);
    EXPECT_EQ(a.Yatay, b.Yatay);
    EXPECT_EQ(a.Dikey, b.Dikey);
    EXPECT_EQ(a.Cerceve.Sol, b.Cerceve.Sol);
    EXPECT_EQ(a.Cerceve.Ust, b.Cerceve.Ust);
    EXPECT_EQ(a.Cerceve.Sag, b.Cerceve.Sag);
    EXPECT_EQ(a.Cerceve.Alt, b.Cerceve.Alt);
    EXPECT_EQ(a.Cerceve.Kalinlik, b.Cerceve.Kalinlik);
    EXPECT_EQ(a.Cerceve.Renk, b.Cerceve.Renk);
    EXPECT_EQ(a.Zemin.isValid(), b.Zemin.isValid());
    if (a.Zemin.isValid()) {
        EXPECT_EQ(a.Zemin, b.Zemin);
    }
    EXPECT_EQ(a.GorunumBicimi, b.GorunumBicimi);
    EXPECT_EQ(a.KelimeKaydir, b.KelimeKaydir);
    EXPECT_EQ(a.Gorunur, b.Gorunur);
    EXPECT_EQ(a.Orantili, b.Orantili);
    ASSERT_EQ(bool(a.Resim), bool(b.Resim));
    if (a.Resim) {
        EXPECT_EQ(a.Resim->convertToFormat(QImage::Format_ARGB32), b.Resim->convertToFormat(QImage::Format_ARGB32));
    }
}

void tasarimEsit(const TRaporTasarimi &a, const TRaporTasarimi &b)
{
    EXPECT_EQ(a.Baslik, b.Baslik);
    ASSERT_EQ(a.Sayfalar.size(), b.Sayfalar.size());
    for (size_t i = 0; i < a.Sayfalar.size(); ++i) {
        const TTasarimSayfasi &x = a.Sayfalar[i], &y = b.Sayfalar[i];
        EXPECT_EQ(x.Ad, y.Ad);
        EXPECT_EQ(x.Genislik, y.Genislik);
        EXPECT_EQ(x.Yukseklik, y.Yukseklik);
        EXPECT_EQ(x.Yatay, y.Yatay);
        EXPECT_EQ(x.SolKenar, y.SolKenar);
        EXPECT_EQ(x.UstKenar, y.UstKenar);
        EXPECT_EQ(x.SagKenar, y.SagKenar);
        EXPECT_EQ(x.AltKenar, y.AltKenar);
        ASSERT_EQ(x.Bantlar.size(), y.Bantlar.size());
        for (size_t j = 0; j < x.Bantlar.size(); ++j) {
            const TBant &p = x.Bantlar[j], &q = y.Bantlar[j];
            EXPECT_EQ(p.Tur, q.Tur);
            EXPECT_EQ(p.Ad, q.Ad);
            EXPECT_EQ(p.Yukseklik, q.Yukseklik);
            EXPECT_EQ(p.VeriSeti, q.VeriSeti);
            ASSERT_EQ(p.Nesneler.size(), q.Nesneler.size());
            for (size_t k = 0; k < p.Nesneler.size(); ++k)
                nesneEsit(p.Nesneler[k], q.Nesneler[k]);
        }
    }
}

QString sema()
{
    return QDir(QStringLiteral(PELORIN_TEST_VERI)).filePath(u"../../../../data/Raporlar/PelorinRapor.xsd"_s);
}

class MotorTasarim : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetTasarimSemasi(sema());
        ASSERT_TRUE(QFile::exists(TasarimSemasi()));
        ASSERT_TRUE(dizin.isValid());
    }
    void TearDown() override { SetTasarimSemasi({}); }
    QTemporaryDir dizin;
};

} // namespace

TEST_F(MotorTasarim, EveryValueSurvivesARoundTripThroughTheFile)
{
    const TRaporTasarimi t = doluTasarim();
    const QString yol = dizin.filePath(u"Mizan.prx"_s);
    TasarimKaydet(t, yol);
    const TRaporTasarimi okunan = TasarimOku(yol);
    tasarimEsit(t, okunan);
    // The same picture in two objects is held once after loading.
    const TBant &ana = okunan.Sayfalar[0].Bantlar[1];
    EXPECT_EQ(ana.Nesneler[0].Resim.data(), ana.Nesneler[1].Resim.data());
    // Writing what was read gives the same bytes.
    EXPECT_EQ(TasarimYaz(okunan), TasarimYaz(t));
}

TEST_F(MotorTasarim, DamagedOrInvalidFilesAreRefusedWithAReason)
{
    const QByteArray iyi = TasarimYaz(doluTasarim());
    struct Durum
    {
        const char *ad;
        QByteArray veri;
        const char *beklenen; // part of the message
    };
    auto degistir = [&](const char *eski, const char *yeni) {
        QByteArray v = iyi;
        const qsizetype i = v.indexOf(eski);
        EXPECT_GE(i, 0) << eski;
        return v.replace(i, qsizetype(strlen(eski)), yeni);
    };
    const std::vector<Durum> durumlar = {
        {"empty file", QByteArray(), "boş"},
        {"blanks only", QByteArray("  \n "), "boş"},
        {"cut in the middle", iyi.left(iyi.size() / 2), "XML bozuk"},
        {"not XML", QByteArray("PK\x03\x04 binary"), "XML bozuk"},
        {"another root", QByteArray("<Rapor/>"), "tasarım biçimine uymuyor"},
        {"missing version", degistir("surum=\"1\"", ""), "tasarım biçimine uymuyor"},
        {"unknown band kind", degistir("tur=\"AnaVeri\"", "tur=\"Grup\""), "tasarım biçimine uymuyor"},
        {"unknown object kind", degistir("tur=\"Cizgi\"", "tur=\"Betik\""), "tasarım biçimine uymuyor"},
        {"negative band height", degistir("yukseklik=\"18.3\"", "yukseklik=\"-1\""), "tasarım biçimine uymuyor"},
        {"size is no number", degistir("genislik=\"210\"", "genislik=\"A4\""), "tasarım biçimine uymuyor"},
        {"zero paper", degistir("genislik=\"210\"", "genislik=\"0\""), "tasarım biçimine uymuyor"},
        {"bad colour", degistir("renk=\"#010203\"", "renk=\"kırmızı\""), "tasarım biçimine uymuyor"},
        {"unknown element", degistir("<Cerceve ", "<Betik/><Cerceve "), "tasarım biçimine uymuyor"},
        {"margins wider than the paper", degistir("solKenar=\"12.5\"", "solKenar=\"300\""), "kenar boşlukları"},
        {"picture that is no picture", degistir("<Resim>", "<Resim>AAAA"), "resmi okunamadı"},
        {"external entity",
         QByteArray("<?xml version=\"1.0\"?><!DOCTYPE PelorinRapor [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                    "<PelorinRapor surum=\"1\" baslik=\"&x;\"/>"),
         "okunamadı"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        try {
            TasarimCoz(d.veri);
            ADD_FAILURE() << "accepted";
        } catch (const TRaporTasarimHatasi &h) {
            EXPECT_TRUE(h.Metin().startsWith(u"Rapor tasarımı okunamadı: "_s)) << h.Metin().toStdString();
            EXPECT_TRUE(h.Metin().contains(QString::fromUtf8(d.beklenen))) << h.Metin().toStdString();
        }
    }
}

TEST_F(MotorTasarim, TheReasonNamesTheLineOfTheFile)
{
    const QByteArray v = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<PelorinRapor surum=\"1\">\n"
                         "  <Sayfa genislik=\"210\" yukseklik=\"297\">\n"
                         "\n"
                         "    <Bant tur=\"Grup\" yukseklik=\"5\"/>\n"
                         "  </Sayfa>\n"
                         "</PelorinRapor>\n";
    try {
        TasarimCoz(v);
        ADD_FAILURE() << "accepted";
    } catch (const TRaporTasarimHatasi &h) {
        EXPECT_TRUE(h.Metin().contains(u"(satır 5, "_s)) << h.Metin().toStdString();
        EXPECT_TRUE(h.Metin().contains(u"'Grup'"_s)) << h.Metin().toStdString();
    }
}

TEST_F(MotorTasarim, AFailedLoadLeavesTheReportsDesignAsItWas)
{
    TfrxcxReport rapor;
    const QString iyi = dizin.filePath(u"Iyi.prx"_s);
    TasarimKaydet(doluTasarim(), iyi);
    ASSERT_TRUE(rapor.LoadFromFile(iyi));
    rapor.Degisken(u"A"_s, 1);

    const QString bozuk = dizin.filePath(u"Bozuk.prx"_s);
    QFile f(bozuk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(TasarimYaz(doluTasarim()).left(300));
    f.close();
    try {
        rapor.LoadFromFile(bozuk);
        ADD_FAILURE() << "accepted";
    } catch (const TRaporTasarimHatasi &h) {
        EXPECT_TRUE(h.Metin().startsWith(u"\"Bozuk.prx\" rapor tasarımı okunamadı"_s)) << h.Metin().toStdString();
    }
    EXPECT_EQ(rapor.FileName(), iyi);
    EXPECT_EQ(rapor.Tasarim().Sayfalar.size(), 2u);
    EXPECT_TRUE(rapor.DegiskenVar(u"A"_s));

    // A file that does not exist is no error and changes nothing either.
    EXPECT_FALSE(rapor.LoadFromFile(dizin.filePath(u"Yok.prx"_s)));
    EXPECT_EQ(rapor.FileName(), iyi);
}

TEST_F(MotorTasarim, LoadingRemovesTheVariablesAndOlderNamesFindTheFile)
{
    TasarimKaydet(doluTasarim(), dizin.filePath(u"Vergi Borcu Listesi.prx"_s));
    TfrxcxReport rapor;
    rapor.Degisken(u"RaporAdi"_s, u"x"_s);
    ASSERT_TRUE(rapor.LoadFromFile(dizin.filePath(u"Vergi Borcu Listesi.fr3"_s)));
    EXPECT_TRUE(rapor.Degiskenler().empty());
    EXPECT_EQ(rapor.Tasarim().Baslik, doluTasarim().Baslik);

    const std::vector<std::pair<QString, QString>> adlar = {
        {u"Mizan.fr3"_s, u"Mizan.prx"_s}, {u"Alt/Mizan-Yatay.FR3"_s, u"Alt/Mizan-Yatay.prx"_s},
        {u"Mizan"_s, u"Mizan.prx"_s},     {u"Mizan.prx"_s, u"Mizan.prx"_s},
        {u"Mizan.txt"_s, u"Mizan.txt"_s}, {QString(), QString()},
    };
    for (const auto &[ad, beklenen] : adlar)
        EXPECT_EQ(TasarimDosyaAdi(ad), beklenen) << ad.toStdString();
}

TEST_F(MotorTasarim, TheReportInMemoryGoesToABlobAndBack)
{
    TfrxcxReport rapor;
    rapor.TasarimAta(TRaporTasarimi::Bos());
    const QByteArray blob = rapor.SaveToBlob();
    TfrxcxReport ikinci;
    ikinci.LoadFromBlob(blob, u"Bos.prx"_s);
    ASSERT_EQ(ikinci.Tasarim().Sayfalar.size(), 1u);
    EXPECT_EQ(ikinci.Tasarim().Sayfalar[0].Ad, u"Sayfa1"_s);
    EXPECT_TRUE(ikinci.Tasarim().Sayfalar[0].Bantlar.empty());
    EXPECT_EQ(ikinci.FileName(), u"Bos.prx"_s);

    // A save into a folder that does not exist raises and writes nothing.
    EXPECT_THROW(rapor.SaveToFile(dizin.filePath(u"yok/klasor/Bos.prx"_s)), TRaporTasarimHatasi);
}

TEST_F(MotorTasarim, AMissingSchemaRefusesEveryFile)
{
    SetTasarimSemasi(dizin.filePath(u"yok.xsd"_s));
    EXPECT_THROW(TasarimCoz(TasarimYaz(TRaporTasarimi::Bos())), TRaporTasarimHatasi);
}
