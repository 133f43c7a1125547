// The design surface's file: a page with its fields saved and loaded again, the sample design kept beside the tests,
// and damaged or newer files refused with the design on the surface left as it was.

#include "components/rapor/alan/RaporAlani.h"
#include "components/rapor/alan/RaporTasarimYuzeyi.h"
#include "tests/support/TestKaynagi.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Rapor;

namespace {

const QString OrnekDosya = TestKaynakKlasoru(__FILE__) + "/veri/tasarim_ornek.rdz";

// An A4 landscape page at 150 % with a snapping grid: a turned caption of group 3 with a frame and a margin, and an
// amount printed as lira only.
void OrnekTasarim(TRaporTasarimYuzeyi &y)
{
    y.YatayYerlesim = true;
    y.IzgaraYatayAdim = 5;
    y.IzgaraDikeyAdim = 4;
    y.IzgaraYapistir = true;
    y.ZoomAyarla(150);
    TRaporAlani *baslik = y.AlanEkle(10, 20, 8, 40);
    baslik->setMetin("1. ORTAK");
    baslik->setMetinYonu(90);
    baslik->setGrupNo(3);
    baslik->setCerceveSol(true);
    baslik->setCerceveAlt(true);
    baslik->setCerceveTipi(ctIki);
    baslik->setYaziTipiRengi(clTeal);
    baslik->setBoslukSol(2.5f);
    TRaporAlani *tutar = y.AlanEkle(30.5f, 20, 35, 6);
    tutar->setMetin("1234,5");
    tutar->setDuzen("#,##0.X");
    tutar->setAlignment(taRightJustify);
    tutar->setSadeceYazici(true);
    tutar->setResimDosyasi("zemin.png");
}

QByteArray Baytlar(const TRaporTasarimYuzeyi &y)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    y.Yaz(b);
    return b.data();
}

} // namespace

TEST(RaporTasarimDosyasi, KaydedilipAcilir)
{
    QTemporaryDir klasor;
    const QString dosya = klasor.filePath("Kira.rdz");
    QDir(klasor.path()).mkpath("Resimler");
    QImage zemin(4, 4, QImage::Format_RGB32);
    zemin.fill(Qt::yellow);
    ASSERT_TRUE(zemin.save(klasor.filePath("Resimler/zemin.png")));

    TRaporTasarimYuzeyi eski;
    OrnekTasarim(eski);
    QString hata;
    ASSERT_TRUE(eski.Kaydet(dosya, &hata)) << hata.toStdString();
    EXPECT_EQ(eski.DizaynDosyasi, dosya);

    TRaporTasarimYuzeyi y;
    y.AlanEkle(1, 1, 1, 1); // replaced by what the file holds
    ASSERT_TRUE(y.Yukle(dosya, &hata)) << hata.toStdString();
    EXPECT_TRUE(y.YatayYerlesim);
    EXPECT_EQ(y.KagitTipi, 9);
    EXPECT_EQ(y.Zoom, 150);
    EXPECT_EQ(y.IzgaraYatayAdim, 5);
    EXPECT_EQ(y.IzgaraDikeyAdim, 4);
    EXPECT_TRUE(y.IzgaraYapistir);
    EXPECT_EQ(y.SayfaBoyutuMm(), QSizeF(297, 210));

    const QList<TRaporAlani *> alanlar = y.Alanlar();
    ASSERT_EQ(alanlar.size(), 2);
    const TRaporAlani &a = *alanlar[0], &b = *alanlar[1];
    EXPECT_EQ(a.objectName(), "RaporAlani1");
    EXPECT_EQ(b.objectName(), "RaporAlani2");
    // The fields belong to the surface they were loaded onto and lie where their millimetres put them at 150 %.
    EXPECT_EQ(a.DizaynAlani(), &y);
    EXPECT_EQ(b.DizaynAlani(), &y);
    EXPECT_FLOAT_EQ(a.Sol(), 10);
    EXPECT_FLOAT_EQ(b.Sol(), 30.5f);
    EXPECT_FLOAT_EQ(b.Genislik(), 35);
    EXPECT_EQ(a.Zoom(), 150);
    EXPECT_EQ(a.geometry(), eski.Alanlar()[0]->geometry());
    EXPECT_EQ(b.geometry(), eski.Alanlar()[1]->geometry());
    EXPECT_EQ(b.x(), qRound(30.5 * 1.5 * 96 / 25.4));
    EXPECT_EQ(a.Metin(), "1. ORTAK");
    EXPECT_EQ(a.MetinYonu(), 90);
    EXPECT_EQ(a.GrupNo(), 3);
    EXPECT_TRUE(a.CerceveSol() && a.CerceveAlt() && !a.CerceveUst());
    EXPECT_EQ(a.CerceveTipi(), ctIki);
    EXPECT_EQ(a.YaziTipiRengi(), clTeal);
    EXPECT_FLOAT_EQ(a.BoslukSol(), 2.5f);
    EXPECT_EQ(b.Duzen(), "#,##0.X");
    EXPECT_EQ(b.CizilecekMetin(), "1.234");
    EXPECT_EQ(b.Alignment(), taRightJustify);
    EXPECT_TRUE(b.SadeceYazici());
    EXPECT_FALSE(a.SadeceYazici());
    // The picture was found in the design's own picture folder.
    EXPECT_EQ(b.ResimDosyasi(), klasor.filePath("Resimler/zemin.png"));
    EXPECT_FALSE(b.Resim().isNull());
}

TEST(RaporTasarimDosyasi, OrnekDosyaninBaytlari)
{
    // The sample design kept beside the tests: what this program writes for it, and what it reads from it.
    TRaporTasarimYuzeyi y;
    OrnekTasarim(y);
    const QByteArray yazilan = Baytlar(y);
    QFile f(OrnekDosya);
    const QByteArray ornek = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    // What was written is left beside the temporary files, to be compared with the sample by eye.
    if (yazilan != ornek) {
        QFile g(QDir::temp().filePath("tasarim_ornek.gercek.rdz"));
        if (g.open(QIODevice::WriteOnly))
            g.write(yazilan);
    }
    ASSERT_EQ(yazilan, ornek) << OrnekDosya.toStdString();
    // The header: signature, version 2.3, A4 landscape.
    EXPECT_EQ(ornek.left(4), "RDZN");
    EXPECT_EQ(ornek.mid(4, 4), QByteArray("\x02\x00\x03\x00", 4));
    EXPECT_EQ(ornek.mid(8, 2), QByteArray("\x09\x01", 2));

    TRaporTasarimYuzeyi okunan;
    QString hata;
    ASSERT_TRUE(okunan.Yukle(OrnekDosya, &hata)) << hata.toStdString();
    ASSERT_EQ(okunan.Alanlar().size(), 2);
    EXPECT_EQ(okunan.Alanlar()[0]->Metin(), "1. ORTAK");
    EXPECT_EQ(okunan.Alanlar()[1]->CizilecekMetin(), "1.234");
    // Read and written again, it gives the same file.
    EXPECT_EQ(Baytlar(okunan), ornek);
}

TEST(RaporTasarimDosyasi, BozukDosyaTasarimiBozmaz)
{
    QFile f(OrnekDosya);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray ornek = f.readAll();
    QByteArray yeni = ornek;
    yeni[6] = 9; // version 2.9
    struct TDurum
    {
        const char *Ad;
        QByteArray Veri;
        const char *Mesajda;
    } durumlar[] = {
        {"boş", QByteArray(), "rapor tasarımı değil"},
        {"başka dosya", QByteArray("TPF0\x0BTRaporAlani"), "rapor tasarımı değil"},
        {"başlıkta kesik", ornek.left(20), "eksik ya da bozuk"},
        {"alan adında kesik", ornek.left(40), "eksik ya da bozuk"},
        {"alan kaydında kesik", ornek.left(ornek.size() - 3), "1. alan"},
        {"sonunda fazlası", ornek + "x", "eksik ya da bozuk"},
        {"yeni sürüm", yeni, "daha yeni bir sürümüyle"},
    };
    // Cut inside the second field's record: the message names that field.
    durumlar[4].Mesajda = "2. alan";
    QTemporaryDir klasor;
    for (const TDurum &d : durumlar) {
        const QString dosya = klasor.filePath("bozuk.rdz");
        QFile g(dosya);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly | QIODevice::Truncate));
        g.write(d.Veri);
        g.close();
        TRaporTasarimYuzeyi y;
        TRaporAlani *var = y.AlanEkle(5, 5, 20, 5);
        var->setMetin("ELDEKİ");
        y.DizaynDosyasi = "eldeki.rdz";
        QString hata;
        EXPECT_FALSE(y.Yukle(dosya, &hata)) << d.Ad;
        EXPECT_TRUE(hata.startsWith("Rapor tasarımı okunamadı: ")) << d.Ad << ": " << hata.toStdString();
        EXPECT_TRUE(hata.contains(QString::fromUtf8(d.Mesajda))) << d.Ad << ": " << hata.toStdString();
        ASSERT_EQ(y.Alanlar().size(), 1) << d.Ad;
        EXPECT_EQ(y.Alanlar()[0]->Metin(), "ELDEKİ") << d.Ad;
        EXPECT_EQ(y.DizaynDosyasi, "eldeki.rdz") << d.Ad;
        EXPECT_EQ(y.Zoom, 100) << d.Ad;
    }

    // A file that is not there, and a folder that cannot take the file.
    TRaporTasarimYuzeyi y;
    QString hata;
    EXPECT_FALSE(y.Yukle(klasor.filePath("yok.rdz"), &hata));
    EXPECT_TRUE(hata.startsWith("Rapor tasarımı açılamadı: ")) << hata.toStdString();
    EXPECT_FALSE(y.Kaydet(klasor.filePath("yok/klasor/a.rdz"), &hata));
    EXPECT_TRUE(hata.startsWith("Rapor tasarımı kaydedilemedi: ")) << hata.toStdString();
    EXPECT_TRUE(y.DizaynDosyasi.isEmpty());
}

TEST(RaporTasarimDosyasi, SayfaVeZoom)
{
    TRaporTasarimYuzeyi y;
    EXPECT_EQ(y.SayfaBoyutuMm(), QSizeF(210, 297));
    EXPECT_EQ(y.SayfaRect(), QRect(0, 0, qRound(210 * 96 / 25.4), qRound(297 * 96 / 25.4)));
    y.KagitTipi = 69;
    y.OzelGenislikMm = 100;
    y.OzelUzunlukMm = 50;
    EXPECT_EQ(y.SayfaBoyutuMm(), QSizeF(100, 50));
    // The page and the fields follow the zoom and the scroll positions.
    TRaporAlani *a = y.AlanEkle(10, 10, 20, 5);
    y.ZoomAyarla(200);
    EXPECT_EQ(a->Zoom(), 200);
    EXPECT_EQ(a->x(), qRound(20 * 96 / 25.4));
    EXPECT_EQ(y.SayfaRect().width(), qRound(200 * 96 / 25.4));
    y.YatayKaydirma = 30;
    EXPECT_EQ(y.SayfaRect().left(), -30);
    // A field moved to another surface takes that surface's version and leaves the old selection.
    TRaporTasarimYuzeyi diger;
    y.Secilenler << a;
    a->setParent(&diger);
    EXPECT_EQ(a->DizaynAlani(), &diger);
    EXPECT_TRUE(y.Secilenler.isEmpty());
    a->setParent(nullptr);
    EXPECT_EQ(a->DizaynAlani(), nullptr);
    EXPECT_EQ(a->DizaynVersiyonu(), -1);
    delete a;
}

TEST(RaporTasarimDosyasi, SayfaVeIzgaraCizilir)
{
    // A4 upright at 100 %: the page in white up to its width, the surface grey beyond, the grid's points on the page.
    TRaporTasarimYuzeyi y;
    y.resize(820, 200);
    QImage r(y.size(), QImage::Format_RGB32);
    r.fill(Qt::magenta);
    y.render(&r);
    const int sag = y.SayfaRect().right();
    EXPECT_EQ(r.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(r.pixel(sag, 3), qRgb(255, 255, 255));
    EXPECT_EQ(r.pixel(sag + 1, 3), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(r.pixel(8, 16), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(r.pixel(9, 16), qRgb(255, 255, 255));
    // Without the grid, the page is plain.
    y.IzgaraGoster = false;
    y.render(&r);
    EXPECT_EQ(r.pixel(8, 16), qRgb(255, 255, 255));
}
