// Exports to files and the e-mail hand-over: every format writes its file and honours the page range, landscape
// pages stay landscape, JPEG pages are numbered files, texts come out in rows and columns by their positions.

#include "components/rapor/cikti/RaporCiktilari.h"

#include "framework/MesajKutusu.h"
#include "tests/support/DosyaBoyuSiniri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace CiktiTest {
QString ProgramCiktisi(const QString &Program, const QStringList &Argumanlar);
QString PdfMetni(const QString &Pdf, int Sayfa);
int PdfSayfaSayisi(const QString &Pdf);
QSizeF PdfSayfaBoyutu(const QString &Pdf, int Sayfa);
Rapor::THazirNesne MetinNesnesi(const QRectF &Alan, const QString &Metin, double Boyut);
Rapor::THazirRapor NumaraliRapor(int SayfaSayisi, const std::vector<int> &YatayOlanlar);
std::vector<int> PdfSayfaNumaralari(const QString &Pdf);
} // namespace CiktiTest

using namespace Rapor;

namespace {

QString Oku(const QString &dosya)
{
    QFile f(dosya);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Three pages, the second landscape; every page a small table of two columns under a title.
THazirRapor TabloluRapor()
{
    THazirRapor r = CiktiTest::NumaraliRapor(3, {2});
    r.Baslik = QStringLiteral("Mizan: 2019/12");
    for (size_t i = 0; i < r.Sayfalar.size(); ++i) {
        auto &n = r.Sayfalar[i].Nesneler;
        for (int satir = 0; satir < 2; ++satir) {
            const double ust = 40 + satir * 6;
            n.push_back(CiktiTest::MetinNesnesi(QRectF(20, ust, 40, 5),
                                                QStringLiteral("Hesap %1-%2").arg(i + 1).arg(satir + 1), 10));
            // The amount column is right-aligned and a little off on the second row: still one column, one row.
            THazirNesne tutar = CiktiTest::MetinNesnesi(QRectF(100 + satir * 0.8, ust + satir * 0.3, 30, 5),
                                                        QStringLiteral("%1,00").arg((i + 1) * 100 + satir), 10);
            tutar.Yatay = TYatayHizalama::Sag;
            n.push_back(tutar);
        }
    }
    return r;
}

class CiktiAktarim : public ::testing::Test
{
protected:
    QTemporaryDir fKlasor;
    QString Yol(const QString &ad) const { return fKlasor.filePath(ad); }
};

TEST_F(CiktiAktarim, HerBicimDosyasiniSayfaAraligiylaYazar)
{
    const THazirRapor rapor = TabloluRapor();
    for (const char *uzanti : {"pdf", "xlsx", "xls", "rtf", "html", "xml", "csv", "jpg"}) {
        const QString dosya = Yol(QStringLiteral("rapor.%1").arg(QLatin1String(uzanti)));
        QString hata;
        ASSERT_TRUE(DosyayaAktar(rapor, dosya, QStringLiteral("2-3"), false, &hata)) << uzanti << hata.toStdString();
        if (QLatin1String(uzanti) == QLatin1String("jpg"))
            continue;
        EXPECT_GT(QFileInfo(dosya).size(), 100) << uzanti;
    }

    // PDF: the two pages of the range, the landscape one landscape.
    const QString pdf = Yol(QStringLiteral("rapor.pdf"));
    EXPECT_EQ(CiktiTest::PdfSayfaNumaralari(pdf), (std::vector<int>{2, 3}));
    const QSizeF ilk = CiktiTest::PdfSayfaBoyutu(pdf, 1), ikinci = CiktiTest::PdfSayfaBoyutu(pdf, 2);
    EXPECT_GT(ilk.width(), ilk.height());
    EXPECT_LT(ikinci.width(), ikinci.height());
    EXPECT_TRUE(CiktiTest::PdfMetni(pdf, 1).contains(QStringLiteral("Sağ kenar")));
    EXPECT_TRUE(CiktiTest::PdfMetni(pdf, 2).contains(QStringLiteral("Hesap 3-2")));

    // XLSX (also under ".xls"): a zip with the texts in cells; nothing of page 1.
    for (const char *ad : {"rapor.xlsx", "rapor.xls"}) {
        const QString sayfa = CiktiTest::ProgramCiktisi(
            QStringLiteral("unzip"), {QStringLiteral("-p"), Yol(QLatin1String(ad)), QStringLiteral("xl/*.xml")});
        // Each text in the cell of its row and column, as in the CSV below.
        for (const char *hucre :
             {"A1>Sayfa 2", "A2>Hesap 2-1", "B2>200,00", "B3>201,00", "C4>Sağ kenar", "B7>301,00"}) {
            const QStringList p = QString::fromUtf8(hucre).split(QLatin1Char('>'));
            EXPECT_TRUE(sayfa.contains(QRegularExpression(
                QStringLiteral("<c r=\"%1\"[^>]*>(<is>)?<t>%2</t>").arg(p[0], QRegularExpression::escape(p[1])))))
                << ad << " " << hucre << " " << sayfa.left(600).toStdString();
        }
        EXPECT_FALSE(sayfa.contains(QStringLiteral("Hesap 1-1"))) << ad;
    }

    // RTF: a section per page, the landscape one marked, Turkish letters as Unicode escapes.
    const QString rtf = Oku(Yol(QStringLiteral("rapor.rtf")));
    EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1")));
    EXPECT_EQ(rtf.count(QStringLiteral("\\sectd")), 2);
    EXPECT_EQ(rtf.count(QStringLiteral("\\lndscpsxn")), 1);
    EXPECT_TRUE(rtf.contains(QStringLiteral("Sa\\u287?")));
    EXPECT_TRUE(rtf.contains(QStringLiteral("Hesap 3-2")));
    EXPECT_FALSE(rtf.contains(QStringLiteral("Hesap 1-1")));

    // HTML: a page block per page at its paper size.
    const QString html = Oku(Yol(QStringLiteral("rapor.html")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"sayfa\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("width:297.00mm;height:210.00mm")));
    EXPECT_TRUE(html.contains(QStringLiteral("Sağ kenar")));
    EXPECT_FALSE(html.contains(QStringLiteral("Hesap 1-1")));

    // XML: our own layout, read back.
    QFile xmlDosya(Yol(QStringLiteral("rapor.xml")));
    ASSERT_TRUE(xmlDosya.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&xmlDosya);
    QStringList sayfalar, metinler;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("Sayfa"))
            sayfalar << xml.attributes().value(QLatin1String("No")).toString() + QLatin1Char('/') +
                            xml.attributes().value(QLatin1String("Yatay")).toString();
        else if (xml.name() == QLatin1String("Metin"))
            metinler << xml.readElementText();
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(sayfalar, (QStringList{QStringLiteral("2/1"), QStringLiteral("3/0")}));
    EXPECT_TRUE(metinler.contains(QStringLiteral("Hesap 2-2")));
    EXPECT_EQ(metinler.size(), 6 + 5);

    // CSV: rows and columns by position, ";" between them.
    const QStringList satirlar =
        Oku(Yol(QStringLiteral("rapor.csv"))).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const QStringList beklenenSatirlar = {
        QStringLiteral("Sayfa 2;;"),         QStringLiteral("Hesap 2-1;200,00;"), QStringLiteral("Hesap 2-2;201,00;"),
        QStringLiteral(";;Sağ kenar"),       QStringLiteral("Sayfa 3;;"),         QStringLiteral("Hesap 3-1;300,00;"),
        QStringLiteral("Hesap 3-2;301,00;"),
    };
    EXPECT_EQ(satirlar, beklenenSatirlar);

    // JPEG: one numbered file per exported page, the landscape page wider than high, in the export's order.
    const QImage j1(Yol(QStringLiteral("rapor.1.jpg"))), j2(Yol(QStringLiteral("rapor.2.jpg")));
    ASSERT_FALSE(j1.isNull());
    ASSERT_FALSE(j2.isNull());
    EXPECT_GT(j1.width(), j1.height());
    EXPECT_LT(j2.width(), j2.height());
    EXPECT_NEAR(j2.width(), 210 / 25.4 * JpegCozunurlugu, 2);
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("rapor.3.jpg"))));
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("rapor.jpg"))));
}

TEST_F(CiktiAktarim, JpegOncekiSayfaDosyalariniSiler)
{
    const THazirRapor rapor = CiktiTest::NumaraliRapor(3, {});
    const QString dosya = Yol(QStringLiteral("Mizan.jpg"));
    ASSERT_TRUE(DosyayaAktar(rapor, dosya));
    EXPECT_EQ(JpegSayfaDosyalari(dosya).size(), 3);
    // A file of the user that only looks alike stays.
    QFile baska(Yol(QStringLiteral("Mizan.eski.jpg")));
    ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
    baska.close();

    ASSERT_TRUE(DosyayaAktar(rapor, dosya, QStringLiteral("3")));
    EXPECT_EQ(JpegSayfaDosyalari(dosya), QStringList{Yol(QStringLiteral("Mizan.1.jpg"))});
    EXPECT_TRUE(QFile::exists(Yol(QStringLiteral("Mizan.eski.jpg"))));
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("Mizan.2.jpg"))));
    QImageReader okuyucu(Yol(QStringLiteral("Mizan.1.jpg")));
    EXPECT_EQ(okuyucu.format(), QByteArray("jpeg"));
}

TEST_F(CiktiAktarim, YazilamayanAktarimHataVerirDosyaBirakmaz)
{
    const THazirRapor rapor = CiktiTest::NumaraliRapor(2, {});
    struct TDurum
    {
        QString Dosya;
        QString Sayfalar;
    };
    const std::vector<TDurum> durumlar = {
        {Yol(QStringLiteral("rapor.doc")), {}}, // no format for the extension
        {Yol(QStringLiteral("rapor")), {}},
        {Yol(QStringLiteral("rapor.pdf")), QStringLiteral("5")},
        {Yol(QStringLiteral("rapor.csv")), QStringLiteral("x")},
        {Yol(QStringLiteral("yok/klasor/rapor.csv")), {}}, // a folder that does not exist
        {Yol(QStringLiteral("yok/klasor/rapor.xlsx")), {}},
        {Yol(QStringLiteral("yok/klasor/rapor.pdf")), {}},
        {Yol(QStringLiteral("yok/klasor/rapor.jpg")), {}},
    };
    for (const TDurum &d : durumlar) {
        QString hata;
        EXPECT_FALSE(DosyayaAktar(rapor, d.Dosya, d.Sayfalar, false, &hata)) << d.Dosya.toStdString();
        EXPECT_FALSE(hata.isEmpty()) << d.Dosya.toStdString();
    }
    EXPECT_EQ(QDir(fKlasor.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    QString hata;
    EXPECT_FALSE(DosyayaAktar(THazirRapor{}, Yol(QStringLiteral("bos.pdf")), {}, false, &hata));
    EXPECT_FALSE(QFile::exists(Yol(QStringLiteral("bos.pdf"))));
}

// A file that cannot be written whole (the disk fills up half way) is a failure in every format, and the file an
// earlier export left under the name stays as it was.
TEST_F(CiktiAktarim, YarimKalanYazmaHataVerirEskiDosyaKalir)
{
    const THazirRapor rapor = TabloluRapor();
    for (const char *uzanti : {"pdf", "jpg", "csv", "html", "xml", "rtf", "xlsx"}) {
        SCOPED_TRACE(uzanti);
        const QString dosya = Yol(QStringLiteral("rapor.%1").arg(QLatin1String(uzanti)));
        const QString yazilan = QLatin1String(uzanti) == QLatin1String("jpg") ? JpegSayfaDosyasi(dosya, 1) : dosya;
        ASSERT_TRUE(DosyayaAktar(rapor, dosya));
        // The disk takes half of what the format writes.
        const rlim_t sinirBoyu = rlim_t(QFileInfo(yazilan).size() / 2);
        ASSERT_GT(sinirBoyu, rlim_t(0));
        QFile eski(yazilan);
        ASSERT_TRUE(eski.open(QIODevice::WriteOnly | QIODevice::Truncate));
        eski.write("önceki çıktı");
        eski.close();
        QString hata;
        bool tamam = true;
        {
            TDosyaBoyuSiniri sinir(sinirBoyu);
            tamam = DosyayaAktar(rapor, dosya, {}, false, &hata);
        }
        EXPECT_FALSE(tamam);
        EXPECT_TRUE(hata.contains(QStringLiteral("yazılamadı"))) << hata.toStdString();
        // The page files of an earlier JPEG export go before the new ones are written.
        if (yazilan == dosya)
            EXPECT_EQ(Oku(yazilan), QStringLiteral("önceki çıktı"));
        else
            EXPECT_FALSE(QFileInfo::exists(yazilan));
    }
    EXPECT_EQ(QDir(fKlasor.path()).entryList(QDir::Files),
              QStringList({"rapor.csv", "rapor.html", "rapor.pdf", "rapor.rtf", "rapor.xlsx", "rapor.xml"}));
}

TEST_F(CiktiAktarim, OzelKarakterlerHerBicimdeKacirilir)
{
    // Characters with a meaning in the formats, a control character from a database text and Turkish letters.
    THazirRapor rapor;
    rapor.Baslik = QStringLiteral("Özel <&> {}");
    rapor.Sayfalar.resize(1);
    const QString metin = QStringLiteral("A;\"B\" <b>&{x}\\y") + QChar(0x01) + QStringLiteral("ğ");
    rapor.Sayfalar[0].Nesneler.push_back(CiktiTest::MetinNesnesi(QRectF(10, 10, 100, 10), metin, 10));
    struct TDurum
    {
        const char *Uzanti;
        QString Beklenen;
    };
    const std::vector<TDurum> durumlar = {
        {"csv", QStringLiteral("\"A;\"\"B\"\" <b>&{x}\\y") + QChar(0x01) + QStringLiteral("ğ\"\r\n")},
        {"html", QStringLiteral("<span>A;&quot;B&quot; &lt;b&gt;&amp;{x}\\y")},
        {"rtf", QStringLiteral(" A;\"B\" <b>&\\{x\\}\\\\y\\u287?\\par}")},
        {"xml", QStringLiteral("&amp;{x}\\yğ</Metin>")},
    };
    for (const TDurum &d : durumlar) {
        const QString dosya = Yol(QStringLiteral("ozel.%1").arg(QLatin1String(d.Uzanti)));
        ASSERT_TRUE(DosyayaAktar(rapor, dosya)) << d.Uzanti;
        const QString icerik = Oku(dosya);
        EXPECT_TRUE(icerik.contains(d.Beklenen)) << d.Uzanti << "\n" << icerik.toStdString();
    }
    // The RTF groups stay balanced whatever the texts hold.
    const QString rtf = Oku(Yol(QStringLiteral("ozel.rtf")));
    int derinlik = 0;
    qsizetype kapandigiYer = -1;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == QLatin1Char('\\')) {
            ++i; // an escaped character or the first letter of a control word
            continue;
        }
        if (rtf[i] == QLatin1Char('{'))
            ++derinlik;
        else if (rtf[i] == QLatin1Char('}') && --derinlik == 0 && kapandigiYer < 0)
            kapandigiYer = i;
    }
    EXPECT_EQ(derinlik, 0);
    // The document's group closes at its last brace, not before.
    EXPECT_EQ(kapandigiYer, rtf.trimmed().size() - 1);
    // The XML reads back, the control character left out.
    QFile xmlDosya(Yol(QStringLiteral("ozel.xml")));
    ASSERT_TRUE(xmlDosya.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&xmlDosya);
    QString okunan;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("Metin"))
            okunan = xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(okunan, QStringLiteral("A;\"B\" <b>&{x}\\yğ"));
    // The XLSX cell holds the text.
    ASSERT_TRUE(DosyayaAktar(rapor, Yol(QStringLiteral("ozel.xlsx"))));
    EXPECT_TRUE(
        CiktiTest::ProgramCiktisi(QStringLiteral("unzip"),
                                  {QStringLiteral("-p"), Yol(QStringLiteral("ozel.xlsx")), QStringLiteral("xl/*.xml")})
            .contains(QStringLiteral("A;\"B\" &lt;b&gt;&amp;{x}\\y")));
}

TEST_F(CiktiAktarim, PaylasilanResimPdfeBirKezYazilir)
{
    // A logo on each of 40 pages: the picture goes into the PDF once, not once a page.
    QImage gurultu(300, 300, QImage::Format_RGB32);
    quint32 tohum = 12345;
    for (int y = 0; y < gurultu.height(); ++y)
        for (int x = 0; x < gurultu.width(); ++x) {
            tohum = tohum * 1664525u + 1013904223u;
            gurultu.setPixel(x, y, tohum >> 8);
        }
    const auto logo = QSharedPointer<const QImage>::create(gurultu);
    THazirRapor rapor = CiktiTest::NumaraliRapor(40, {});
    for (THazirSayfa &s : rapor.Sayfalar) {
        THazirNesne n;
        n.Tur = TNesneTuru::Resim;
        n.Alan = QRectF(150, 10, 40, 40);
        n.Resim = logo;
        s.Nesneler.push_back(n);
    }
    ASSERT_TRUE(DosyayaAktar(rapor, Yol(QStringLiteral("logo40.pdf"))));
    rapor.Sayfalar.resize(1);
    ASSERT_TRUE(DosyayaAktar(rapor, Yol(QStringLiteral("logo1.pdf"))));
    const qint64 bir = QFileInfo(Yol(QStringLiteral("logo1.pdf"))).size();
    EXPECT_GT(bir, 100000); // the picture itself is in
    EXPECT_LT(QFileInfo(Yol(QStringLiteral("logo40.pdf"))).size(), bir + 40 * 5000);
}

TEST(CiktiMetinTablosu, SatirVeSutunlarKonumdanKurulur)
{
    THazirRapor r;
    r.Sayfalar.resize(2);
    const auto ekle = [&r](int sayfa, double sol, double ust, const char *metin) {
        r.Sayfalar[size_t(sayfa)].Nesneler.push_back(
            CiktiTest::MetinNesnesi(QRectF(sol, ust, 20, 5), QString::fromUtf8(metin), 10));
    };
    ekle(0, 10, 10, "Kod");
    ekle(0, 50, 10.4, "Ad"); // same row within a millimetre
    ekle(0, 10, 20, "100");
    ekle(0, 51.5, 20, "Kasa"); // same column within two millimetres
    ekle(0, 50, 20, "TL");     // the same cell: joined
    ekle(1, 90, 5, "Yalnız sayfa 2");
    ekle(1, 10, 15, "  "); // blank texts take no cell
    THazirNesne cizgi;
    cizgi.Tur = TNesneTuru::Cizgi;
    cizgi.Alan = QRectF(0, 30, 100, 0);
    r.Sayfalar[0].Nesneler.push_back(cizgi);

    const TMetinTablosu t = MetinTablosu(r, {1, 2});
    ASSERT_EQ(t.SutunSayisi, 3);
    EXPECT_EQ(t.SutunBaslari, (std::vector<double>{10, 50, 90}));
    const std::vector<std::vector<QString>> beklenen = {
        {QStringLiteral("Kod"), QStringLiteral("Ad"), {}},
        {QStringLiteral("100"), QStringLiteral("TL Kasa"), {}},
        {{}, {}, QStringLiteral("Yalnız sayfa 2")},
    };
    EXPECT_EQ(t.Satirlar, beklenen);
    EXPECT_EQ(MetinTablosu(r, {2}).SutunSayisi, 1);
}

TEST(CiktiAdlari, DosyaAdiFiltreVeUzantilar)
{
    EXPECT_EQ(DosyaAdiBicimi(QStringLiteral("Mizan: 2019/12")), QStringLiteral("Mizan__2019_12"));
    EXPECT_EQ(DosyaAdiBicimi(QStringLiteral("a\"b*c/d:e<f>g?h\\i|j k%l.ş")),
              QStringLiteral("a_b_c_d_e_f_g_h_i_j_k%l.ş"));

    struct TDurum
    {
        TCiktiBicimi Bicim;
        int Filtre;
        const char *Uzanti;
        const char *Ad; // the format list's and the save dialog's plain Turkish name
    };
    const std::vector<TDurum> durumlar = {
        {TCiktiBicimi::PDF, 1, ".pdf", "PDF Dosyası"},
        {TCiktiBicimi::Excel, 2, ".xlsx", "Excel Dosyası (XLSX)"},
        {TCiktiBicimi::Word, 5, ".rtf", "Word Dosyası (RTF)"},
        {TCiktiBicimi::HTML, 6, ".html", "Web Sayfası (HTML)"},
        {TCiktiBicimi::XML, 3, ".xml", "XML Dosyası"},
        {TCiktiBicimi::CSV, 4, ".csv", "Virgülle Ayrılmış Metin (CSV)"},
        {TCiktiBicimi::JPEG, 7, ".jpg", "Resim Dosyası (JPEG)"},
    };
    const QStringList filtreler = KayitFiltresi().split(QStringLiteral(";;"));
    ASSERT_EQ(filtreler.size(), 7);
    for (const TDurum &d : durumlar) {
        EXPECT_EQ(BicimAciklamasi(d.Bicim), QString::fromUtf8(d.Ad));
        EXPECT_EQ(filtreler[d.Filtre - 1], QString::fromUtf8(d.Ad) + QStringLiteral(" (*") + QLatin1String(d.Uzanti) + u')');
        EXPECT_EQ(FiltreSirasi(d.Bicim), d.Filtre);
        EXPECT_EQ(BicimUzantisi(d.Bicim), QLatin1String(d.Uzanti));
        EXPECT_TRUE(filtreler[d.Filtre - 1].contains(QLatin1Char('*') + QLatin1String(d.Uzanti)));
        TCiktiBicimi geri;
        ASSERT_TRUE(UzantidanBicim(QStringLiteral("/a/b.C/Rapor") + QString::fromLatin1(d.Uzanti).toUpper(), geri));
        EXPECT_EQ(geri, d.Bicim);
    }
    TCiktiBicimi b;
    EXPECT_FALSE(UzantidanBicim(QStringLiteral("rapor.doc"), b));
    EXPECT_FALSE(UzantidanBicim(QStringLiteral("pdf"), b));

    // A name typed without extension gets the chosen filter's; one that has it keeps its own.
    EXPECT_EQ(FiltreUzantisiEkle(QStringLiteral("/tmp/Mizan"), 5), QStringLiteral("/tmp/Mizan.rtf"));
    EXPECT_EQ(FiltreUzantisiEkle(QStringLiteral("/tmp/Mizan.RTF"), 5), QStringLiteral("/tmp/Mizan.RTF"));
    EXPECT_EQ(FiltreUzantisiEkle(QStringLiteral("/tmp/Mizan.pdf"), 5), QStringLiteral("/tmp/Mizan.pdf.rtf"));
    EXPECT_EQ(FiltreUzantisiEkle(QStringLiteral("/tmp/Mizan"), 0), QStringLiteral("/tmp/Mizan"));

    EXPECT_EQ(JpegSayfaDosyasi(QStringLiteral("/a.b/rapor.jpg"), 12), QStringLiteral("/a.b/rapor.12.jpg"));
    EXPECT_EQ(JpegSayfaDosyasi(QStringLiteral("rapor"), 1), QStringLiteral("rapor.1.jpg"));
}

// E-mail: the attachment in the temporary folder and the hand-over to xdg-email.
class CiktiEPosta : public ::testing::Test
{
protected:
    QTemporaryDir fKlasor;
    QByteArray fEskiYol = qgetenv("PATH");
    QString fMesaj;

    void SetUp() override
    {
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            fMesaj = form.Metin->text();
            return dgTamam;
        });
    }
    void TearDown() override
    {
        MesajYanitlayiciAta({});
        qputenv("PATH", fEskiYol);
    }

    // A stand-in for the desktop's xdg-email that writes its arguments, one a line, into a file.
    QString SahteXdgEmail(int cikisKodu)
    {
        const QString betik = fKlasor.filePath(QStringLiteral("bin/xdg-email"));
        QDir().mkpath(QFileInfo(betik).path());
        QFile f(betik);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\nexit %2\n")
                    .arg(fKlasor.filePath(QStringLiteral("argumanlar.txt")))
                    .arg(cikisKodu)
                    .toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("PATH", QFile::encodeName(QFileInfo(betik).path()) + ":/usr/bin:/bin");
        return fKlasor.filePath(QStringLiteral("argumanlar.txt"));
    }
};

TEST_F(CiktiEPosta, EkDosyalariGeciciKlasordeHazirlanir)
{
    const THazirRapor rapor = CiktiTest::NumaraliRapor(3, {});
    QString hata;
    const QStringList pdf = EkDosyalariniHazirla(rapor, TCiktiBicimi::PDF, QStringLiteral("Mizan: 2019/12"), {}, &hata);
    ASSERT_EQ(pdf, QStringList{QDir::temp().filePath(QStringLiteral("Mizan__2019_12.pdf"))}) << hata.toStdString();
    EXPECT_EQ(CiktiTest::PdfSayfaSayisi(pdf.front()), 3);

    const QStringList jpeg = EkDosyalariniHazirla(rapor, TCiktiBicimi::JPEG, QStringLiteral("Mizan: 2019/12"), {});
    ASSERT_EQ(jpeg.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(jpeg[i], QDir::temp().filePath(QStringLiteral("Mizan__2019_12.%1.jpg").arg(i + 1)));
    // Only the range: one file.
    EXPECT_EQ(
        EkDosyalariniHazirla(rapor, TCiktiBicimi::JPEG, QStringLiteral("Mizan: 2019/12"), QStringLiteral("2")).size(),
        1);
    for (const QString &f : pdf + jpeg)
        QFile::remove(f);

    EXPECT_TRUE(
        EkDosyalariniHazirla(rapor, TCiktiBicimi::PDF, QStringLiteral("Mizan"), QStringLiteral("7"), &hata).isEmpty());
    EXPECT_FALSE(hata.isEmpty());
}

TEST_F(CiktiEPosta, KonuVeMetin)
{
    EXPECT_EQ(EPostaKonusu(QStringLiteral("ACME A.Ş."), QStringLiteral("Mizan")), QStringLiteral("ACME A.Ş. Mizan"));
    EXPECT_EQ(EPostaMetni(QStringLiteral("Mizan")),
              QStringLiteral("Sayın yetkili,\r\n\r\n\"Mizan\" dokümanı ekte ilginize sunulmuştur.\r\n\r\nSaygılar..") +
                  QStringLiteral("\r\n\r\n\r\nNOT : Bu e-posta KORDIVAN® Muhasebe Programı tarafından otomatik "
                                 "olarak oluşturulmuştur."));
}

TEST_F(CiktiEPosta, XdgEmailArgumanListesiyleCalisir)
{
    const QString kayit = SahteXdgEmail(0);
    const QString ek = fKlasor.filePath(QStringLiteral("Mizan.pdf"));
    ASSERT_TRUE(DosyayaAktar(CiktiTest::NumaraliRapor(1, {}), ek));
    const std::vector<TEPostaAlicisi> alicilar = {
        {true, QStringLiteral("Ali"), QStringLiteral("ali@ornek.com.tr")},
        {false, QStringLiteral("Veli"), QStringLiteral("veli@ornek.com.tr")},
        {true, QStringLiteral("Boş"), QStringLiteral("  ")},
        {true, QStringLiteral("Ayşe"), QStringLiteral(" ayse.yilmaz@ornek.com ")},
    };
    // A subject with quotes and a semicolon reaches the program as one argument, untouched.
    const QString konu = QStringLiteral("ACME \"A.Ş.\"; Mizan $(id)");
    ASSERT_TRUE(EPostaGonder({ek, fKlasor.filePath(QStringLiteral("olmayan.pdf"))}, alicilar, konu,
                             QStringLiteral("Satır 1\r\nSatır 2")));
    const QStringList argumanlar = Oku(kayit).split(QLatin1Char('\n'));
    EXPECT_EQ(argumanlar.mid(0, 4),
              (QStringList{QStringLiteral("--utf8"), QStringLiteral("--subject"), konu, QStringLiteral("--body")}));
    const QStringList son = argumanlar.mid(argumanlar.indexOf(QStringLiteral("--attach")));
    EXPECT_EQ(son, (QStringList{QStringLiteral("--attach"), ek, QStringLiteral("ali@ornek.com.tr"),
                                QStringLiteral("ayse.yilmaz@ornek.com"), QString()}));
    EXPECT_TRUE(fMesaj.isEmpty());

    // No checked recipient: the mail program opens with an empty "to".
    ASSERT_TRUE(EPostaGonder({ek}, {{false, {}, QStringLiteral("ali@ornek.com.tr")}}, konu, {}));
    EXPECT_EQ(Oku(kayit).split(QLatin1Char('\n')).mid(5), (QStringList{QStringLiteral("--attach"), ek, QString()}));
}

TEST_F(CiktiEPosta, GonderilemeyenPostaUyariVerir)
{
    struct TDurum
    {
        int CikisKodu; // -1: no xdg-email on the path
        QString Adres;
        const char *MesajParcasi;
    };
    const std::vector<TDurum> durumlar = {
        {-1, QStringLiteral("ali@ornek.com"), "xdg-email"},
        {3, QStringLiteral("ali@ornek.com"), "E-Posta gönderilemedi. Kullandığınız mail programını kapatıp tekrar"},
        // Addresses that the mail program would read as options or as more than an address.
        {0, QStringLiteral("--attach=/etc/passwd"), "geçerli bir e-posta adresi değil"},
        {0, QStringLiteral("ali@ornek.com?attach=/etc/passwd"), "geçerli bir e-posta adresi değil"},
        {0, QStringLiteral("ali@ornek.com bcc@kotu.com"), "geçerli bir e-posta adresi değil"},
        {0, QStringLiteral("Ali <ali@ornek.com>"), "geçerli bir e-posta adresi değil"},
    };
    for (const TDurum &d : durumlar) {
        QString kayit;
        if (d.CikisKodu >= 0) {
            kayit = SahteXdgEmail(d.CikisKodu);
            QFile::remove(kayit);
        } else {
            qputenv("PATH", QFile::encodeName(fKlasor.filePath(QStringLiteral("bos"))));
        }
        fMesaj.clear();
        QString hata;
        EXPECT_FALSE(EPostaGonder({}, {{true, {}, d.Adres}}, QStringLiteral("Konu"), QStringLiteral("Metin"), &hata))
            << d.Adres.toStdString();
        EXPECT_TRUE(fMesaj.contains(QString::fromUtf8(d.MesajParcasi))) << fMesaj.toStdString();
        EXPECT_EQ(hata, fMesaj);
        if (QString::fromUtf8(d.MesajParcasi).contains(QStringLiteral("adresi"))) {
            EXPECT_FALSE(QFile::exists(kayit)) << "the program must not start for " << d.Adres.toStdString();
        }
    }
}

} // namespace
