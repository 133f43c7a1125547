// The inventory book's screen in the program as main() starts it: opened from its command on the year's end, its
// Hazırla shows the book of the day in the field, its Yazdır writes the PDF file the path field names. What the
// book holds is tested on its engine (test_motor_envanter.cpp).
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "components/rapor/SayfaDeposu.h"
#include "ledger/ekran/EnvanterDefteri.h"
#include "tests/ledger/EnvanterYili.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace envanter_yili;

namespace {

class EnvanterDefteri : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (FirmayiKaydet(u"EN1"_s, 2024, u"Envanter Ticaret"_s, dMuhasebe))
            EnvanterYiliniYaz([](const QString &sql) { calistir(sql); });
    }

    void SetUp() override { FirmaylaBasla(u"EN1"_s, 2024); }

    static TMuhasebe_EnvanterDefteri *ac() { return komut<TMuhasebe_EnvanterDefteri>("ActMuhasebe_EnvanterDefteri"); }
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
        const QString metin = PdfMetni(pdf);
        EXPECT_TRUE(metin.contains(u"ENVANTER DEFTERİ"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"Tarih: %1"_s.arg(d.tarih.toString(u"dd.MM.yyyy"_s)))) << metin.toStdString();
        EXPECT_EQ(GovdeSatirlari(metin).value(GovdeSatirlari(metin).size() - 1), QString::fromUtf8(d.toplam))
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
    EXPECT_EQ(ekran->Sayfalar(), nullptr);

    // an emptied field is the year's end
    program->mesajlar.clear();
    ekran->edTarih->setDate(QDate());
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_NE(ekran->Sayfalar(), nullptr);
    const auto ilk = ekran->Sayfalar()->Sayfa(0);
    ASSERT_NE(ilk, nullptr);
    const auto &nesneler = ilk->Nesneler;
    EXPECT_TRUE(
        std::any_of(nesneler.begin(), nesneler.end(), [](const auto &n) { return n.Metin == u"Tarih: 31.12.2024"_s; }));

    program->mesajlar.clear();
    ekran->edTarih->setDate(QDate(2024, 12, 31));
    ekran->edDosya_NM->setText(u"/yok/olan/klasor/envanter.pdf"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"yazılamadı"_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFile::exists(u"/yok/olan/klasor/envanter.pdf"_s));
}

} // namespace
