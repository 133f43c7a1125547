#include "database/Firma.h"
#include "framework/MesajKutusu.h"
#include "framework/UygulamaOlaylari.h"
#include "framework/Velna.h"
#include "components/pdf/PDFGoruntuleyici.h"
#include "components/pdf/PDFGoster.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSearchModel>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// A real PDF of that many pages.
QByteArray OrnekPdf(int sayfalar)
{
    QByteArray veri;
    QBuffer b(&veri);
    b.open(QIODevice::WriteOnly);
    QPdfWriter w(&b);
    w.setPageSize(QPageSize(QPageSize::A4));
    QPainter p(&w);
    for (int i = 0; i < sayfalar; ++i) {
        if (i)
            w.newPage();
        p.drawText(QPointF(100, 100), u"Sayfa %1"_s.arg(i + 1));
    }
    p.end();
    return veri;
}

// Answers the viewer's modal window with the test's steps, and its own dialogs (save, open, print) by the path the
// test gives; keeps the message boxes' texts.
struct TGoruntuleyiciYaniti
{
    std::function<void(TPDFGoruntuleyici &)> Adimlar;
    QString KayitYolu;
    QStringList Mesajlar;
    QString Baslik, DosyaAdi;
    int SayfaSayisi = -1;

    TGoruntuleyiciYaniti()
    {
        ModalYanitlayiciAta([this](QDialog &d) {
            if (auto *g = qobject_cast<TPDFGoruntuleyici *>(&d)) {
                Baslik = g->windowTitle();
                DosyaAdi = g->DosyaAdi();
                SayfaSayisi = g->Belge()->pageCount();
                if (Adimlar)
                    Adimlar(*g);
                return int(QDialog::Accepted);
            }
            if (auto *f = qobject_cast<QFileDialog *>(&d)) {
                if (KayitYolu.isEmpty())
                    return int(QDialog::Rejected);
                f->selectFile(KayitYolu);
                return int(QDialog::Accepted);
            }
            return int(QDialog::Rejected);
        });
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            return dgTamam;
        });
    }
    ~TGoruntuleyiciYaniti()
    {
        ModalYanitlayiciAta(nullptr);
        MesajYanitlayiciAta(nullptr);
    }
};

// Presses one of the viewer's commands.
void Bas(TPDFGoruntuleyici &g, const char *ad)
{
    auto *d = g.findChild<QToolButton *>(QString::fromLatin1(ad));
    ASSERT_NE(d, nullptr) << ad;
    d->click();
}

QByteArray DosyaIcerigi(const QString &yol)
{
    QFile f(yol);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(PDFGoruntuleyici, ShowsTheCallersStreamAndLeavesItRewound)
{
    const QByteArray pdf = OrnekPdf(3);
    QByteArray kopya = pdf;
    QBuffer akim(&kopya);
    akim.open(QIODevice::ReadOnly);
    akim.seek(17);
    TGoruntuleyiciYaniti y;
    int sonSayfa = -1;
    y.Adimlar = [&](TPDFGoruntuleyici &g) {
        EXPECT_EQ(g.Stream(), pdf);
        Bas(g, "btnSonSayfa");
        sonSayfa = g.GecerliSayfa();
    };
    PDFGoster(&akim, u"Beyanname_2024_01.pdf"_s);
    EXPECT_EQ(y.SayfaSayisi, 3);
    EXPECT_EQ(sonSayfa, 2);
    EXPECT_EQ(y.Baslik, u"Beyanname_2024_01.pdf - KORDIVAN® PDF Görüntüleyici"_s);
    EXPECT_EQ(akim.pos(), 0);
    EXPECT_EQ(kopya, pdf);
}

// Enter in the search box goes to the next result and keeps the box, though across the program Enter moves on.
TEST(PDFGoruntuleyici, EnterInTheSearchBoxGoesToTheResult)
{
    const bool kurulu = UygulamaOlaylariKurulu();
    UygulamaOlaylariniKur();
    TGoruntuleyiciYaniti y;
    int sayfa = -1;
    QString sonuc;
    QWidget *odak = nullptr, *kutu = nullptr;
    y.Adimlar = [&](TPDFGoruntuleyici &g) {
        g.show();
        QApplication::setActiveWindow(&g);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&g));
        Bas(g, "btnAra");
        auto *ara = g.findChild<QLineEdit *>(u"edAra_gy"_s);
        ASSERT_NE(ara, nullptr);
        kutu = ara;
        ara->setFocus();
        ara->insert(u"Sayfa 3"_s);
        // the document's search answers in the background
        auto *arama = g.findChild<QPdfSearchModel *>();
        ASSERT_NE(arama, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return arama->rowCount(QModelIndex()) > 0; }, 30000));
        QTest::keyClick(ara, Qt::Key_Return);
        sayfa = g.GecerliSayfa();
        if (auto *l = g.findChild<QLabel *>(u"lblAraSonucu"_s))
            sonuc = l->text();
        odak = QApplication::focusWidget();
    };
    const QByteArray pdf = OrnekPdf(3);
    PDFGoster(pdf, u"Ara.pdf"_s);
    if (!kurulu)
        UygulamaOlaylariniKaldir();
    EXPECT_EQ(sayfa, 2);
    EXPECT_EQ(sonuc, u"1 / 1"_s);
    EXPECT_EQ(odak, kutu);
}

TEST(PDFGoruntuleyici, FileNameTakesThePdfExtension)
{
    const struct
    {
        QString ad, dosya;
    } durumlar[] = {
        {u"beyan"_s, u"beyan.pdf"_s},
        {u"beyan.pdf"_s, u"beyan.pdf"_s},
        {u"beyan.PDF"_s, u"beyan.pdf"_s},
        {u"Tahakkuk 01.2024.xml"_s, u"Tahakkuk 01.2024.pdf"_s},
        {u"klasör.a/beyan"_s, u"klasör.a/beyan.pdf"_s},
    };
    for (const auto &d : durumlar)
        EXPECT_EQ(PDFDosyaAdi(d.ad), d.dosya) << d.ad.toStdString();

    // The title shows the name unchanged; saving offers it with ".pdf".
    TGoruntuleyiciYaniti y;
    PDFGoster(OrnekPdf(1), u"beyan"_s);
    EXPECT_EQ(y.Baslik, u"beyan - KORDIVAN® PDF Görüntüleyici"_s);
    EXPECT_EQ(y.DosyaAdi, u"beyan.pdf"_s);
}

TEST(PDFGoruntuleyici, SaveWritesTheHandedBytesUnchanged)
{
    QTemporaryDir klasor;
    const QByteArray pdf = OrnekPdf(2);
    TGoruntuleyiciYaniti y;
    y.KayitYolu = klasor.filePath(u"kayit.pdf"_s);
    y.Adimlar = [](TPDFGoruntuleyici &g) { Bas(g, "btnKaydet"); };
    PDFGoster(pdf, u"beyan.pdf"_s);
    EXPECT_EQ(DosyaIcerigi(y.KayitYolu), pdf);
    EXPECT_TRUE(y.Mesajlar.isEmpty()) << y.Mesajlar.join(u" | "_s).toStdString();

    // A name without extension is saved with ".pdf"; the viewer's own open command changes the view only.
    QFile baska(klasor.filePath(u"baska.pdf"_s));
    ASSERT_TRUE(baska.open(QIODevice::WriteOnly));
    baska.write(OrnekPdf(5));
    baska.close();
    y.Adimlar = [&](TPDFGoruntuleyici &g) {
        y.KayitYolu = baska.fileName();
        Bas(g, "btnAc");
        EXPECT_EQ(g.Belge()->pageCount(), 5);
        y.KayitYolu = klasor.filePath(u"ikinci"_s);
        Bas(g, "btnKaydet");
    };
    PDFGoster(pdf, u"beyan.pdf"_s);
    EXPECT_EQ(DosyaIcerigi(klasor.filePath(u"ikinci.pdf"_s)), pdf);
}

TEST(PDFGoruntuleyici, SaveIntoAMissingFolderSaysSoAndStaysOpen)
{
    QTemporaryDir klasor;
    const QString eski = klasor.filePath(u"eski.pdf"_s);
    QFile f(eski);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("eski");
    f.close();
    TGoruntuleyiciYaniti y;
    bool acik = false;
    y.Adimlar = [&](TPDFGoruntuleyici &g) {
        y.KayitYolu = klasor.filePath(u"yok/kayit.pdf"_s);
        Bas(g, "btnKaydet");
        acik = g.isVisible();
    };
    PDFGoster(OrnekPdf(1), u"beyan.pdf"_s);
    EXPECT_EQ(y.Mesajlar, QStringList{u"Dosya kayıt edilemedi."_s});
    EXPECT_TRUE(acik);
    EXPECT_FALSE(QFile::exists(klasor.filePath(u"yok/kayit.pdf"_s)));
    EXPECT_EQ(DosyaIcerigi(eski), "eski");
}

TEST(PDFGoruntuleyici, MailBodyNumbersTheAttachments)
{
    const QString metin = PDFEPostaMetni(u"ÖRNEK LTD."_s, {u"beyan.pdf"_s});
    EXPECT_EQ(metin, u"Sayın ÖRNEK LTD.,\r\n"
                     "Aşağıda listelenen belgeler e-posta ekinde yer almakta olup, ilginize sunulmuştur.\r\n"
                     "\r\n"
                     "Saygılar...\r\n"
                     "\r\n"
                     "Ekler:\r\n"
                     "1 beyan.pdf\r\n"
                     "\r\n\r\n\r\n\r\n\r\n"
                     "NOT : Bu e-posta KORDIVAN® Pelorin 4 tarafından otomatik olarak oluşturulmuştur."_s);
}

// The desktop's mail program stood in for by a script on the PATH that writes down its arguments.
TEST(PDFGoruntuleyici, MailHandsAPrivateCopyToTheFirmsAddress)
{
    QTemporaryDir klasor;
    const QString kayit = klasor.filePath(u"argumanlar.txt"_s);
    const QString betik = klasor.filePath(u"xdg-email"_s);
    {
        QFile f(betik);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n--\\n' \"$a\"; done > ") +
                QFile::encodeName(kayit) + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const QByteArray eskiYol = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(klasor.path()) + ":" + eskiYol);
    const QString eskiAd = Firma.ListeAdi, eskiPosta = Firma.Iletisim.IsIletisim.ePosta;
    Firma.ListeAdi = u"ÖRNEK LTD."_s;
    Firma.Iletisim.IsIletisim.ePosta = u"muhasebe@ornek.com.tr"_s;

    const QByteArray pdf = OrnekPdf(1);
    TGoruntuleyiciYaniti y;
    y.Adimlar = [](TPDFGoruntuleyici &g) { Bas(g, "btnEPosta"); };
    PDFGoster(pdf, u"Tahakkuk"_s);
    QStringList argumanlar = QString::fromUtf8(DosyaIcerigi(kayit)).split(u"\n--\n"_s);
    argumanlar.removeLast();
    // A name holding a folder part gives no attachment and sends nothing.
    QFile::remove(kayit);
    PDFGoster(pdf, u"../Tahakkuk"_s);
    const bool ikinciGonderildi = QFile::exists(kayit);

    qputenv("PATH", eskiYol);
    Firma.ListeAdi = eskiAd;
    Firma.Iletisim.IsIletisim.ePosta = eskiPosta;

    ASSERT_EQ(argumanlar.size(), 8) << argumanlar.join(u" | "_s).toStdString();
    EXPECT_EQ(argumanlar.mid(0, 4), (QStringList{u"--utf8"_s, u"--subject"_s, QString(), u"--body"_s}));
    EXPECT_EQ(argumanlar.at(4), PDFEPostaMetni(u"ÖRNEK LTD."_s, {u"Tahakkuk.pdf"_s}));
    EXPECT_EQ(argumanlar.at(5), u"--attach"_s);
    const QFileInfo ek(argumanlar.at(6));
    EXPECT_EQ(ek.fileName(), u"Tahakkuk.pdf"_s);
    EXPECT_EQ(DosyaIcerigi(ek.filePath()), pdf);
    // The copy lies in a folder only its owner may enter, never under a guessable name in the shared folder.
    EXPECT_NE(QDir(ek.path()), QDir(QDir::tempPath()));
    EXPECT_EQ(QFileInfo(ek.path()).permissions() & (QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup), 0);
    EXPECT_EQ(argumanlar.at(7), u"muhasebe@ornek.com.tr"_s);
    QDir(ek.path()).removeRecursively();

    EXPECT_FALSE(ikinciGonderildi);
    EXPECT_EQ(y.Mesajlar.size(), 1);
}

TEST(PDFGoruntuleyici, PrintsEveryPageOntoThePrinter)
{
    QTemporaryDir klasor;
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setOutputFormat(QPrinter::PdfFormat);
    yazici.setOutputFileName(klasor.filePath(u"baski.pdf"_s));
    ASSERT_TRUE(PDFYazdir(OrnekPdf(3), yazici));
    QPdfDocument baski;
    ASSERT_EQ(baski.load(klasor.filePath(u"baski.pdf"_s)), QPdfDocument::Error::None);
    EXPECT_EQ(baski.pageCount(), 3);
    EXPECT_FALSE(PDFYazdir(QByteArray("PDF değil"), yazici));
}
