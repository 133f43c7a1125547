// The worksheet print engine over the shipped designs: line numbers split from their captions, the head boxes and
// the lines laid out and read back from the PDF, long forms running over pages, a missing design refused.
#include "beyanlar/calisma/CalismaBaskisi.h"
#include "tests/ledger/PdfMetni.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const char *const kTasarimlar[] = {"KDV Beyannamesi.prx", "Gecici Vergi Beyannamesi.prx",
                                   "Gelir Vergisi Beyannamesi.prx", "Kurumlar Vergisi Beyannamesi.prx",
                                   "Muhtasar Beyanname.prx", "Muhtasar ve Prim Hizmet Beyannamesi.prx"};

// every head variable the designs read, so that none prints a fault
TCalismaBaskisi baski(const char *tasarim)
{
    TCalismaBaskisi b;
    b.Tasarim = QString::fromUtf8(tasarim);
    for (const char *ad : {"Yili",         "Donemi",           "VergiDairesiKodu",
                           "VergiDairesi", "VergiDairesiIl",   "VergiKimlikNo",
                           "TCKimlikNo",   "SoyadiUnvani",     "Adi",
                           "EPosta",       "Telefon",          "Sifati",
                           "SifatVergiNo", "SifatAdi",         "DuzenleyenAdi",
                           "DuzenleyenNo", "DuzenleyenEPosta", "Tarih",
                           "MukellefTuru", "FaaliyetKodu",     "FaaliyetYili",
                           "TicSicNo",     "HukukiYapi",       "ImzaAdi"})
        b.Degisken(QString::fromLatin1(ad), QString());
    return b;
}

} // namespace

TEST(CalismaBaskisi, TheLineNumberIsSplitFromTheCaptionOnlyWhenItIsOne)
{
    const struct
    {
        const char *baslik, *no, *aciklama;
    } durumlar[] = {
        {"17 Ticari Kazançlar", "17", "Ticari Kazançlar"},
        {"112 Toplam", "112", "Toplam"},
        {"5510 sayılı Kanun m.88 kapsamındaki giderler", "", "5510 sayılı Kanun m.88 kapsamındaki giderler"},
        {"TOPLAM", "", "TOPLAM"},
        {"17Z", "", "17Z"},
    };
    for (const auto &d : durumlar) {
        const auto [no, aciklama] = SatirNumarasiniAyir(QString::fromUtf8(d.baslik));
        EXPECT_EQ(no, QString::fromLatin1(d.no)) << d.baslik;
        EXPECT_EQ(aciklama, QString::fromUtf8(d.aciklama)) << d.baslik;
    }
}

// Each design prints the head boxes, a table's head in its columns and a numbered line with its amounts on one
// line of the paper; a form longer than a page goes on over pages with the page count in every foot.
TEST(CalismaBaskisi, EveryDesignPrintsTheHeadTheTablesAndTheNumberedLines)
{
    QTemporaryDir klasor;
    for (const char *tasarim : kTasarimlar) {
        TCalismaBaskisi b = baski(tasarim);
        b.Degisken(u"VergiKimlikNo"_s, u"1234567890"_s);
        // the title or the name, as the form has it
        b.Degisken(u"SoyadiUnvani"_s, u"ÖRNEK TİCARET A.Ş."_s);
        b.Degisken(u"Adi"_s, u"ÖRNEK TİCARET A.Ş."_s);
        b.Tablo(u"TABLO-5 SONUÇ HESAPLARI"_s, {u"MATRAH"_s, u"KDV"_s});
        b.Satir(u"39"_s, u"Ödenmesi Gereken KDV (31-37-38)"_s, {u"12.500,00"_s, u"2.250,00"_s});
        for (int n = 0; n < 120; ++n)
            b.NumaraliSatir(u"%1 Satır"_s.arg(100 + n), {u"%1,00"_s.arg(n)});
        Rapor::THazirRapor rapor;
        QString hata;
        ASSERT_TRUE(CalismaBaskisiHazirla(b, rapor, &hata)) << tasarim << ": " << hata.toStdString();
        ASSERT_GE(rapor.Sayfalar.size(), 2u) << tasarim;
        const QString metin = RaporPdfMetni(rapor, klasor.filePath(u"calisma.pdf"_s));
        const QStringList sayfalar = metin.split(u'\f', Qt::SkipEmptyParts);
        ASSERT_EQ(sayfalar.size(), int(rapor.Sayfalar.size())) << tasarim << metin.toStdString();
        EXPECT_FALSE(metin.contains(u"Hata:"_s)) << tasarim << metin.toStdString();
        EXPECT_TRUE(sayfalar[0].contains(u"1234567890"_s)) << tasarim;
        EXPECT_TRUE(sayfalar[0].contains(u"ÖRNEK TİCARET A.Ş."_s)) << tasarim;
        EXPECT_TRUE(sayfalar[0].contains(QRegularExpression(u"TABLO-5 SONUÇ HESAPLARI\\s+MATRAH\\s+KDV"_s)))
            << tasarim << sayfalar[0].toStdString();
        EXPECT_TRUE(sayfalar[0].contains(
            QRegularExpression(u"39\\s+Ödenmesi Gereken KDV \\(31-37-38\\)\\s+12\\.500,00\\s+2\\.250,00"_s)))
            << tasarim << sayfalar[0].toStdString();
        EXPECT_TRUE(metin.contains(QRegularExpression(u"219\\s+Satır\\s+119,00"_s))) << tasarim;
        for (int s = 0; s < sayfalar.size(); ++s)
            EXPECT_TRUE(sayfalar[s].contains(u"Sayfa %1 / %2"_s.arg(s + 1).arg(sayfalar.size())))
                << tasarim << " " << s;
    }
}

TEST(CalismaBaskisi, AMissingDesignIsRefusedWithItsPath)
{
    TCalismaBaskisi b;
    b.Tasarim = u"Olmayan Beyanname.prx"_s;
    Rapor::THazirRapor rapor;
    QString hata;
    EXPECT_FALSE(CalismaBaskisiHazirla(b, rapor, &hata));
    EXPECT_TRUE(hata.contains(u"Olmayan Beyanname.prx"_s)) << hata.toStdString();
    EXPECT_TRUE(rapor.Bos());
}
