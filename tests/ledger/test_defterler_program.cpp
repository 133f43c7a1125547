// The journal and general-ledger book screens in the program as main() starts it: each opens from its command, its
// Hazırla shows the book of the range and its Yazdır writes the PDF file the path field names.
#include "common/Cevirmeler_Tarih.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/Defterler.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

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

class DefterProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2024, 'D1', "
                 "'Defter Ticaret', 1)"_s);
        for (const char *kod : {"100", "100 01", "600", "600 01"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'D1', "
                     "'%1', 'Hesap %1')"_s.arg(QString::fromLatin1(kod)));
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, FIS_TURU, "
                 "FIS_TOPLAMI) VALUES (2024, 'D1', '2024-03-05', 1, 1, 'Peşin satış', 0, 1250)"_s);
        for (const auto &[hesap, borc, alacak] : {std::tuple{"100 01", "1250", "0"}, std::tuple{"600 01", "0", "1250"}})
            calistir(
                u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, "
                "BORC, ALACAK, FIS_TIPI) VALUES (2024, 'D1', '2024-03-05', 1, 1, '%1', 'Peşin satış', %2, %3, 0)"_s.arg(
                    QString::fromLatin1(hesap), QString::fromLatin1(borc), QString::fromLatin1(alacak)));
        // February's vouchers, either side of the 15th
        for (const auto &[tarih, no, tutar] :
             {std::tuple{"2024-02-10", 2, "111"}, std::tuple{"2024-02-20", 3, "222"}}) {
            calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, ACIKLAMA, "
                     "FIS_TURU, FIS_TOPLAMI) VALUES (2024, 'D1', '%1', %2, %2, 'Şubat', 0, %3)"_s
                         .arg(QString::fromLatin1(tarih))
                         .arg(no)
                         .arg(QString::fromLatin1(tutar)));
            for (const auto &[hesap, borc] : {std::pair{"100 01", true}, std::pair{"600 01", false}})
                calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, "
                         "ACIKLAMA, BORC, ALACAK, FIS_TIPI) VALUES (2024, 'D1', '%1', %2, %2, '%3', 'Şubat', %4, %5, "
                         "0)"_s.arg(QString::fromLatin1(tarih))
                             .arg(no)
                             .arg(QString::fromLatin1(hesap), borc ? QString::fromLatin1(tutar) : u"0"_s,
                                  borc ? u"0"_s : QString::fromLatin1(tutar)));
        }
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"D1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"D1"_s);
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
};

} // namespace

TEST_F(DefterProgrami, EachBookOpensFromItsCommandShowsTheRangeAndWritesItsPdf)
{
    QTemporaryDir klasor;
    struct Durum
    {
        const char *komut;
        const char *baslik;
    };
    for (const Durum &d : {Durum{"actMuhasebe_YevmiyeDefteri", "YEVM"}, Durum{"actMuhasebe_KebirDefteri", "KEB"}}) {
        SCOPED_TRACE(d.komut);
        auto *ekran = ac<TMuhasebe_Defter>(d.komut);
        ASSERT_NE(ekran, nullptr);
        ekran->edBaslangic->setDate(QDate(2024, 3, 1));
        ekran->edBitis->setDate(QDate(2024, 3, 31));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        EXPECT_GT(ekran->Onizleme->SayfaSayisi(), 0);

        const QString pdf = klasor.filePath(QString::fromLatin1(d.komut) + u".pdf"_s);
        ekran->edDosya_NM->setText(pdf);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        ASSERT_TRUE(QFile::exists(pdf)) << mesajlar().toStdString();
        const QString metin = pdfMetni(pdf);
        EXPECT_TRUE(metin.toUpper().contains(QString::fromLatin1(d.baslik))) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"1.250,00"_s)) << metin.toStdString();
        program->mesajlar.clear();
    }
}

// With no book shown, Yazdır writes the book of the fields straight to the file, page by page, and the preview stays
// empty; the same book shown afterwards reads alike.
TEST_F(DefterProgrami, YazdirWithNoBookShownWritesTheBookOfTheFieldsStraightToTheFile)
{
    QTemporaryDir klasor;
    for (const char *komut : {"actMuhasebe_YevmiyeDefteri", "actMuhasebe_KebirDefteri"}) {
        SCOPED_TRACE(komut);
        auto *ekran = ac<TMuhasebe_Defter>(komut);
        ASSERT_NE(ekran, nullptr);
        ekran->edBaslangic->setDate(QDate(2024, 3, 1));
        ekran->edBitis->setDate(QDate(2024, 3, 31));
        const QString akan = klasor.filePath(QString::fromLatin1(komut) + u"_akan.pdf"_s);
        ekran->edDosya_NM->setText(akan);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        EXPECT_EQ(program->mesajlar, QStringList{u"%1 kaydedildi."_s.arg(akan)});
        EXPECT_EQ(ekran->Sayfalar(), nullptr);
        EXPECT_EQ(ekran->Onizleme->SayfaSayisi(), 0);
        const QString metin = pdfMetni(akan);
        EXPECT_TRUE(metin.contains(u"1.250,00"_s)) << metin.toStdString();

        program->mesajlar.clear();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        const QString gosterilen = klasor.filePath(QString::fromLatin1(komut) + u".pdf"_s);
        ekran->edDosya_NM->setText(gosterilen);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        EXPECT_EQ(pdfMetni(gosterilen), metin);
        program->mesajlar.clear();
    }
}

TEST_F(DefterProgrami, AReversedRangeIsRefusedAndAnUnwritableFileSaysSo)
{
    auto *ekran = ac<TMuhasebe_Defter>("actMuhasebe_YevmiyeDefteri");
    ASSERT_NE(ekran, nullptr);
    ekran->edBaslangic->setDate(QDate(2024, 4, 1));
    ekran->edBitis->setDate(QDate(2024, 3, 1));
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    EXPECT_EQ(program->mesajlar, QStringList{u"Başlangıç tarihi bitiş tarihinden sonra olamaz."_s});
    EXPECT_EQ(ekran->Sayfalar(), nullptr);

    program->mesajlar.clear();
    ekran->edBaslangic->setDate(QDate(2024, 3, 1));
    ekran->edBitis->setDate(QDate(2024, 3, 31));
    ekran->edDosya_NM->setText(u"/yok/olan/klasor/defter.pdf"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"yazılamadı"_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFile::exists(u"/yok/olan/klasor/defter.pdf"_s));
}

// A book screen takes the working period as its range, the whole year while none is chosen (the main window holds
// the zero date until the first month is chosen), and names its file after the firm and the first month.
TEST_F(DefterProgrami, TheBookScreensTakeTheWorkingPeriodOrTheYear)
{
    const struct
    {
        const char *komut, *dosya;
    } ekranlar[] = {{"actMuhasebe_YevmiyeDefteri", "Yevmiye_D1_%1.pdf"},
                    {"actMuhasebe_KebirDefteri", "Kebir_D1_%1.pdf"}};
    const struct
    {
        const char *ad;
        int ay;
        QDate bas, bit;
    } donemler[] = {{"no working period", 0, QDate(2024, 1, 1), QDate(2024, 12, 31)},
                    {"March", 3, QDate(2024, 3, 1), QDate(2024, 3, 31)}};
    for (const auto &d : donemler) {
        if (d.ay > 0) {
            ASSERT_TRUE(m().CalismaDonemiSec(false, d.ay));
        } else {
            Firma.Donem1 = Firma.Donem2 = SifirTarih();
        }
        for (const auto &e : ekranlar) {
            SCOPED_TRACE(std::string(d.ad) + " " + e.komut);
            auto *ekran = ac<TMuhasebe_Defter>(e.komut);
            ASSERT_NE(ekran, nullptr);
            // what the screen hears of a firm change
            ekran->FirmaDegisti();
            EXPECT_EQ(ekran->edBaslangic->Date(), d.bas);
            EXPECT_EQ(ekran->edBitis->Date(), d.bit);
            EXPECT_TRUE(
                ekran->edDosya_NM->text().endsWith(QString::fromLatin1(e.dosya).arg(d.bas.toString(u"yyyy_MM"_s))))
                << ekran->edDosya_NM->text().toStdString();
        }
    }
}

// A start date typed over the field's selected text, the book prepared with the field still in focus: the book reads
// from that date: February's voucher before it has no line of its own.
TEST_F(DefterProgrami, AStartDateTypedOverTheSelectedTextIsTheBooks)
{
    QTemporaryDir klasor;
    for (const char *komut : {"actMuhasebe_YevmiyeDefteri", "actMuhasebe_KebirDefteri"}) {
        SCOPED_TRACE(komut);
        auto *ekran = ac<TMuhasebe_Defter>(komut);
        ASSERT_NE(ekran, nullptr);
        ekran->edBaslangic->setDate(QDate(2024, 1, 1));
        ekran->edBitis->setDate(QDate(2024, 3, 31));
        m().show();
        QApplication::setActiveWindow(&m());
        ekran->edBaslangic->setFocus();
        ekran->edBaslangic->selectAll();
        QTest::keyClicks(ekran->edBaslangic, u"15.02.%1"_s.arg(Firma.Yil));
        ASSERT_EQ(QApplication::focusWidget(), ekran->edBaslangic);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
        EXPECT_EQ(ekran->edBaslangic->Date(), QDate(2024, 2, 15));

        const QString pdf = klasor.filePath(QString::fromLatin1(komut) + u".pdf"_s);
        ekran->edDosya_NM->setText(pdf);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        ASSERT_TRUE(QFile::exists(pdf)) << mesajlar().toStdString();
        const QString metin = pdfMetni(pdf);
        EXPECT_TRUE(metin.contains(u"20.02.2024"_s)) << metin.toStdString();
        EXPECT_TRUE(metin.contains(u"05.03.2024"_s)) << metin.toStdString();
        EXPECT_FALSE(metin.contains(u"10.02.2024"_s)) << metin.toStdString();
        program->mesajlar.clear();
    }
}
