// The inventory book in the program as main() starts it: opened from its command, prepared for the year's end or
// a chosen day, written to PDF and read back with pdftotext: every main account with its detail accounts that
// hold a balance, the debit and credit balances, the carried and the grand totals.
#include "components/rapor/RaporModeli.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/EnvanterDefteri.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString pdfMetni(const QString &pdf)
{
    QProcess p;
    p.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The book's lines that carry a code or a total, blanks squeezed.
QStringList govdeSatirlari(const QString &metin)
{
    QStringList l;
    for (const QString &s : metin.split(u'\n')) {
        const QString t = s.simplified();
        if (!t.isEmpty() && (t.at(0).isDigit() || t.contains(u"Yekün"_s) || t.startsWith(u"Genel Toplam"_s)))
            l << t;
    }
    return l;
}

struct TFisSatiri
{
    int FisNo;
    const char *Tarih, *Hesap, *Borc, *Alacak;
};

// Voucher 6 closes the income accounts into 690 (kind 4 under special code 8).
const TFisSatiri kFisler[] = {
    {1, "2024-01-02", "100 01", "5000", "0"}, {1, "2024-01-02", "500", "0", "5000"},
    {2, "2024-03-10", "120 01", "2000", "0"}, {2, "2024-03-10", "600 01", "0", "2000"},
    {3, "2024-06-15", "100 01", "2000", "0"}, {3, "2024-06-15", "120 01", "0", "2000"},
    {4, "2024-07-01", "120 02", "300", "0"},  {4, "2024-07-01", "600 01", "0", "300"},
    {5, "2024-08-01", "770 01", "400", "0"},  {5, "2024-08-01", "320 01", "0", "400"},
    {6, "2024-12-31", "600 01", "2300", "0"}, {6, "2024-12-31", "770 01", "0", "400"},
    {6, "2024-12-31", "690 01", "0", "1900"},
};

class EnvanterDefteri : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'EN1', "
                 "'Envanter Ticaret', 1)"_s);
        const struct
        {
            const char *kod, *ad;
            int muavin;
        } hesaplar[] = {{"100", "KASA", 0},           {"100 01", "MERKEZ KASA", 1}, {"120", "ALICILAR", 0},
                        {"120 01", "ALICI A", 1},     {"120 02", "ALICI B", 1},     {"320", "SATICILAR", 0},
                        {"320 01", "SATICI C", 1},    {"500", "SERMAYE", 1},        {"600", "YURT İÇİ SATIŞLAR", 0},
                        {"600 01", "SATIŞLAR", 1},    {"690", "DÖNEM KARI", 0},     {"690 01", "DÖNEM KARI", 1},
                        {"770", "GENEL GİDERLER", 0}, {"770 01", "KİRA", 1}};
        for (const auto &h : hesaplar)
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU) VALUES "
                     "(2024, 'EN1', '%1', '%2', %3)"_s.arg(QString::fromUtf8(h.kod), QString::fromUtf8(h.ad))
                         .arg(h.muavin));
        for (int f = 1; f <= 6; ++f)
            calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, TARIH, OZEL_FIS_KODU) VALUES (2024, "
                     "'EN1', %1, '2024-01-01', %2)"_s.arg(f)
                         .arg(f == 6 ? 8 : 0));
        for (const TFisSatiri &s : kFisler)
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK, FIS_TIPI) "
                     "VALUES (2024, 'EN1', %1, '%2', '%3', %4, %5, %6)"_s.arg(s.FisNo)
                         .arg(QString::fromLatin1(s.Tarih), QString::fromLatin1(s.Hesap), QString::fromLatin1(s.Borc),
                              QString::fromLatin1(s.Alacak))
                         .arg(s.FisNo == 6 ? 4 : 1));
        // another firm's posting on the same accounts stays out
        calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, TARIH, HESAP_KODU, BORC, ALACAK) VALUES (2024, "
                 "'EN2', 1, '2024-02-01', '100 01', 999, 0)"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"EN1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"EN1"_s);
        program->mesajlar.clear();
    }

    static TMuhasebe_EnvanterDefteri *ac()
    {
        QAction *a = aksiyon("ActMuhasebe_EnvanterDefteri");
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TMuhasebe_EnvanterDefteri *>(GlobalVelnaProje->AktifForm.data());
    }
};

TEST_F(EnvanterDefteri, TheBookOfTheYearsEndAndOfAChosenDayIsWrittenToPdf)
{
    QTemporaryDir klasor;
    auto *ekran = ac();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->edTarih->Date(), QDate(2024, 12, 31));
    const struct
    {
        const char *ad;
        QDate tarih;
        QStringList satirlar;
    } durumlar[] = {
        // 120 01 is settled and the income accounts are closed into 690: they stay out
        {"the year's end",
         QDate(2024, 12, 31),
         {u"100 KASA 7.000,00"_s, u"100 01 MERKEZ KASA 7.000,00"_s, u"120 ALICILAR 300,00"_s,
          u"120 02 ALICI B 300,00"_s, u"320 SATICILAR 400,00"_s, u"320 01 SATICI C 400,00"_s, u"500 SERMAYE 5.000,00"_s,
          u"690 DÖNEM KARI 1.900,00"_s, u"690 01 DÖNEM KARI 1.900,00"_s, u"Genel Toplam 7.300,00 7.300,00"_s}},
        {"the end of March",
         QDate(2024, 3, 31),
         {u"100 KASA 5.000,00"_s, u"100 01 MERKEZ KASA 5.000,00"_s, u"120 ALICILAR 2.000,00"_s,
          u"120 01 ALICI A 2.000,00"_s, u"500 SERMAYE 5.000,00"_s, u"600 YURT İÇİ SATIŞLAR 2.000,00"_s,
          u"600 01 SATIŞLAR 2.000,00"_s, u"Genel Toplam 7.000,00 7.000,00"_s}},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ekran->edTarih->setDate(d.tarih);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        EXPECT_EQ(ekran->Onizleme->SayfaSayisi(), 1);
        const QString pdf = klasor.filePath(u"envanter_%1.pdf"_s.arg(d.tarih.month()));
        ekran->edDosya_NM->setText(pdf);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        ASSERT_TRUE(QFile::exists(pdf)) << mesajlar().toStdString();
        const QString metin = pdfMetni(pdf);
        EXPECT_TRUE(metin.contains(u"ENVANTER DEFTERİ"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Tarih: %1"_s.arg(d.tarih.toString(u"dd.MM.yyyy"_s)))) << metin.toStdString();
        EXPECT_EQ(govdeSatirlari(metin), d.satirlar) << metin.toStdString();
        program->mesajlar.clear();
    }
}

// Short pages carry the main accounts' totals from page to page; the detail accounts do not add to them twice.
TEST_F(EnvanterDefteri, ShortPagesCarryTheMainAccountsTotals)
{
    TEnvanterSecenekleri s;
    s.FirmaKodu = u"EN1"_s;
    s.Yil = 2024;
    s.SayfaSatirSayisi = 4;
    Rapor::THazirRapor rapor;
    QString hata;
    ASSERT_TRUE(EnvanterDefteriHazirla(s, rapor, &hata)) << hata.toStdString();
    ASSERT_EQ(rapor.Sayfalar.size(), 3u);
    QTemporaryDir klasor;
    const QString pdf = klasor.filePath(u"kisa.pdf"_s);
    ASSERT_TRUE(Rapor::PdfYaz(rapor, {1, 2, 3}, pdf, &hata)) << hata.toStdString();
    const QStringList satirlar = govdeSatirlari(pdfMetni(pdf));
    const QStringList beklenen = {u"100 KASA 7.000,00"_s,
                                  u"100 01 MERKEZ KASA 7.000,00"_s,
                                  u"120 ALICILAR 300,00"_s,
                                  u"120 02 ALICI B 300,00"_s,
                                  u"Nakli Yekün 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00"_s,
                                  u"320 SATICILAR 400,00"_s,
                                  u"320 01 SATICI C 400,00"_s,
                                  u"500 SERMAYE 5.000,00"_s,
                                  u"690 DÖNEM KARI 1.900,00"_s,
                                  u"Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"Önceki Sayfadan Nakli Yekün 7.300,00 7.300,00"_s,
                                  u"690 01 DÖNEM KARI 1.900,00"_s,
                                  u"Genel Toplam 7.300,00 7.300,00"_s};
    EXPECT_EQ(satirlar, beklenen);
}

TEST_F(EnvanterDefteri, ADayOutsideTheYearIsRefusedAndAnUnwritableFileSaysSo)
{
    auto *ekran = ac();
    ASSERT_NE(ekran, nullptr);
    ekran->edTarih->setDate(QDate(2023, 12, 31));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Envanter tarihi çalışma yılı (2024) içinde olmalıdır."_s});
    EXPECT_EQ(ekran->Defter(), nullptr);

    program->mesajlar.clear();
    ekran->edTarih->setDate(QDate(2024, 12, 31));
    ekran->edDosya_NM->setText(u"/yok/olan/klasor/envanter.pdf"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"yazılamadı"_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFile::exists(u"/yok/olan/klasor/envanter.pdf"_s));
}

} // namespace
