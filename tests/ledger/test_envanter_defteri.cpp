// The inventory book's screen in the program as main() starts it: opened from its command on the year's end, its
// Hazırla shows the book of the day in the field, its Yazdır writes the PDF file the path field names. What the
// book holds is tested on its engine (test_motor_envanter.cpp).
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

TEST_F(EnvanterDefteri, TheCommandOpensTheBookOnTheYearsEndAndYazdirWritesTheDayInTheField)
{
    QTemporaryDir klasor;
    auto *ekran = ac();
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(ekran->edTarih->Date(), QDate(2024, 12, 31));
    EXPECT_TRUE(ekran->edDosya_NM->text().endsWith(u"Envanter_EN1_2024.pdf"_s))
        << ekran->edDosya_NM->text().toStdString();
    const struct
    {
        const char *ad;
        QDate tarih;
        const char *toplam;
    } durumlar[] = {
        {"the year's end", QDate(2024, 12, 31), "Genel Toplam 7.300,00 7.300,00"},
        {"the end of March", QDate(2024, 3, 31), "Genel Toplam 7.000,00 7.000,00"},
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
        EXPECT_EQ(program->mesajlar, QStringList{u"%1 kaydedildi."_s.arg(pdf)});
        const QString metin = pdfMetni(pdf);
        EXPECT_TRUE(metin.contains(u"ENVANTER DEFTERİ"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Tarih: %1"_s.arg(d.tarih.toString(u"dd.MM.yyyy"_s)))) << metin.toStdString();
        EXPECT_EQ(govdeSatirlari(metin).value(govdeSatirlari(metin).size() - 1), QString::fromUtf8(d.toplam))
            << metin.toStdString();
        program->mesajlar.clear();
    }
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
