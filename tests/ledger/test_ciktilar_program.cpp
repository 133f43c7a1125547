// The printouts of a firm's first day in the program as main() starts it: the lists printed through the print
// preview (trial balance, subsidiary ledger, balance sheet, income statement) read back from their PDF with every
// amount whole and the firm, the period and the day in the header; the books' columns kept apart; Esc in the
// preview; the preview's save dialog and the book screens' PDF file in the user's documents.
#include "common/Servisler.h"
#include "components/rapor/MetinOlcusu.h"
#include "components/rapor/cikti/RaporCiktilari.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "components/rapor/onizleme/Onizleme.h"
#include "components/ribbon/Backstage.h"
#include "database/Firma.h"
#include "framework/VelnaProje.h"
#include "framework/arayuz/GridAktarim.h"
#include "framework/vxTarih.h"
#include "ledger/ekran/Defterler.h"
#include "ledger/MaliTablolar.h"
#include "ledger/ekran/MaliTabloEkranlari.h"
#include "ledger/ekran/Mizan.h"
#include "ledger/ekran/Muavin.h"
#include "opbook/ekran/IsletmeDefteri.h"
#include "shell/Merkez.h"
#include "tests/ledger/FirmaEkraniTesti.h"
#include "tests/ledger/PdfMetni.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The report in the print preview, written to PDF and read back with its columns in place.
QString onizlemeMetni(const QString &yol)
{
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    if (!rapor || rapor->Hazir().Sayfalar.empty())
        return {};
    return RaporPdfMetni(rapor->Hazir(), yol);
}

// Every appearance of the amount in the text stands whole: no digit or thousands dot cut from its front, none
// glued to its end. At least one appearance.
void tutarlarTam(const QString &metin, const QString &tutar)
{
    const QRegularExpression tam(u"(?<![0-9.,])"_s + QRegularExpression::escape(tutar) + u"(?![0-9])"_s);
    EXPECT_TRUE(tam.match(metin).hasMatch()) << tutar.toStdString() << " whole in\n" << metin.toStdString();
    // the same digits without their first one: a column too narrow for them
    const QString kesik = tutar.mid(1);
    const QRegularExpression kesilmis(u"(?<![0-9.,])"_s + QRegularExpression::escape(kesik) + u"(?![0-9])"_s);
    EXPECT_FALSE(kesilmis.match(metin).hasMatch()) << kesik.toStdString() << " cut in\n" << metin.toStdString();
}

// The header every printed list carries: the firm, the period and the day of the print.
void basligiVar(const QString &metin, const QString &donem, const QDate &once)
{
    EXPECT_TRUE(metin.contains(u"ÖZTÜRK ÇIKTI TİCARET"_s)) << metin.toStdString();
    EXPECT_TRUE(metin.contains(u"Dönem : "_s + donem)) << metin.toStdString();
    // the day may turn while the test runs
    const bool gun = metin.contains(u"Tarih : "_s + once.toString(u"dd.MM.yyyy"_s)) ||
                     metin.contains(u"Tarih : "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s));
    EXPECT_TRUE(gun) << metin.toStdString();
}

// The home of the test's own while it lives: the tests remove and make the documents folder, never the user's.
struct TGeciciEv
{
    QTemporaryDir ev;
    QByteArray eski = qgetenv("HOME");
    TGeciciEv() { qputenv("HOME", QFile::encodeName(ev.path())); }
    ~TGeciciEv() { qputenv("HOME", eski); }
};

class Ciktilar : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite()
    {
        if (!FirmayiKaydet(u"C1"_s, 2024, u"Öztürk Çıktı Ticaret"_s, dMuhasebe))
            return;
        for (const auto &[kod, ad] :
             {std::pair{"100", "KASA"}, std::pair{"100 01", "Öztürk Kasası"}, std::pair{"120", "ALICILAR"},
              std::pair{"120 01", "Çağlayan Özel Eğitim"}, std::pair{"500", "SERMAYE"},
              std::pair{"600", "YURT İÇİ SATIŞLAR"}, std::pair{"600 01", "Satışlar"}})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'C1', "
                     "'%1', '%2')"_s.arg(QString::fromLatin1(kod), QString::fromUtf8(ad)));
        const struct
        {
            int fis;
            const char *tarih, *hesap, *borc, *alacak;
        } satirlar[] = {{1, "2024-01-02", "100 01", "55000", "0"},
                        {1, "2024-01-02", "500", "0", "55000"},
                        {2, "2024-03-15", "120 01", "55000", "0"},
                        {2, "2024-03-15", "600 01", "0", "55000"}};
        for (int f = 1; f <= 2; ++f)
            calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, FIS_TOPLAMI) "
                     "VALUES (2024, 'C1', %1, %1, '%2', 55000)"_s.arg(f)
                         .arg(f == 1 ? u"2024-01-02"_s : u"2024-03-15"_s));
        for (const auto &s : satirlar)
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, FIS_NO, YEVMIYE_NO, TARIH, HESAP_KODU, ACIKLAMA, "
                     "BORC, ALACAK, FIS_TIPI) VALUES (2024, 'C1', %1, %1, '%2', '%3', 'Açılış ve satış', %4, %5, "
                     "1)"_s.arg(s.fis)
                         .arg(QString::fromLatin1(s.tarih), QString::fromLatin1(s.hesap), QString::fromLatin1(s.borc),
                              QString::fromLatin1(s.alacak)));
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME) VALUES "
                 "(2024, 'I1', 'İşletme Çıktı', 0, 1)"_s);
    }

    void SetUp() override
    {
        FirmaylaBasla(u"C1"_s, 2024);
        if (HasFatalFailure())
            return;
        m().ESCDavranisSekli = escOncekiEkranaDon;
    }

    void TearDown() override
    {
        if (m().UygulamaMenusuAcik())
            m().UygulamaMenusu->Kapat();
        OrtakServisler().DosyaAcmaKancasi = {};
        program->ModalCevabi = {};
        TFirmaEkraniTesti::TearDown();
    }

    // The window as wide as an office screen: a list's name column stretches over most of it, and the amount
    // columns keep the width they open with.
    static void genisGoster()
    {
        m().resize(2560, 1000);
        m().show();
        QApplication::processEvents();
    }

    // The trial balance of the year at the detail level, listed and printed into the preview.
    TMuhasebe_Mizan *mizaniYazdir()
    {
        auto *mizan = komut<TMuhasebe_Mizan>("actMuhasebe_Mizan");
        if (!mizan)
            return nullptr;
        aralik(mizan->aDonem, QDate(2024, 1, 1), QDate(2024, 12, 31));
        mizan->cbSeviye->setCurrentIndex(msMuavin);
        m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
        genisGoster();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        return mizan;
    }
};

} // namespace

// Each list prints its five-digit amounts whole (the view gives the amount columns a sliver of the page), under the
// firm's name, the period and the day it was printed.
TEST_F(Ciktilar, EveryPrintedListShowsItsAmountsWholeUnderTheFirmPeriodAndDate)
{
    QTemporaryDir klasor;
    const QDate bugun = QDate::currentDate();

    ASSERT_NE(mizaniYazdir(), nullptr);
    {
        SCOPED_TRACE("Mizan");
        const QString metin = onizlemeMetni(klasor.filePath(u"mizan.pdf"_s));
        ASSERT_FALSE(metin.isEmpty()) << mesajlar().toStdString();
        tutarlarTam(metin, u"55.000,00"_s);
        tutarlarTam(metin, u"110.000,00"_s);
        basligiVar(metin, u"01.01.2024 - 31.12.2024"_s, bugun);
    }
    // the user leaves the print preview for the next screen
    m().UygulamaMenusu->Kapat();

    auto *muavin = komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
    ASSERT_NE(muavin, nullptr);
    aralik(muavin->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 6, 30));
    muavin->aHesapKodu1->setText(u"100"_s);
    muavin->aHesapKodu2->setText(u"600 01"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    genisGoster();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    {
        SCOPED_TRACE("Muavin");
        const QString metin = onizlemeMetni(klasor.filePath(u"muavin.pdf"_s));
        ASSERT_FALSE(metin.isEmpty()) << mesajlar().toStdString();
        tutarlarTam(metin, u"55.000,00"_s);
        EXPECT_TRUE(metin.contains(u"02.01.2024"_s)) << metin.toStdString();
        basligiVar(metin, u"01.01.2024 - 30.06.2024"_s, bugun);
    }
    m().UygulamaMenusu->Kapat();

    for (const char *tablo : {"actMuhasebe_Bilanco", "actMuhasebe_GelirTablosu"}) {
        SCOPED_TRACE(tablo);
        auto *ekran = komut<TMaliTabloEkrani>(tablo);
        ASSERT_NE(ekran, nullptr);
        ASSERT_TRUE(ekran->TabloHazirla());
        genisGoster();
        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        const QString metin = onizlemeMetni(klasor.filePath(QString::fromLatin1(tablo) + u".pdf"_s));
        ASSERT_FALSE(metin.isEmpty()) << mesajlar().toStdString();
        tutarlarTam(metin, u"55.000,00"_s);
        basligiVar(metin, u"01.01.2024 - 31.12.2024"_s, bugun);
        m().UygulamaMenusu->Kapat();
    }
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
}

// The journal and the general ledger: every text fits its column, so that the general ledger's date no longer
// runs into the entry number ("02.01.20241"), and the title keeps the dot of its İ.
TEST_F(Ciktilar, TheBooksKeepEveryTextInsideItsColumn)
{
    QTemporaryDir klasor;
    for (const char *komutAdi : {"actMuhasebe_YevmiyeDefteri", "actMuhasebe_KebirDefteri"}) {
        SCOPED_TRACE(komutAdi);
        auto *ekran = komut<TMuhasebe_Defter>(komutAdi);
        ASSERT_NE(ekran, nullptr);
        ekran->edBaslangic->setDate(QDate(2024, 1, 1));
        ekran->edBitis->setDate(QDate(2024, 12, 31));
        ASSERT_TRUE(ekran->DefterHazirla()) << mesajlar().toStdString();
        // the two books keep their pages in a file: read back, they are the pages shown
        ASSERT_EQ(ekran->Defter(), nullptr);
        const Rapor::TSayfaKaynagi *sayfalar = ekran->Sayfalar();
        ASSERT_NE(sayfalar, nullptr);
        ASSERT_GT(sayfalar->SayfaSayisi(), 0);
        Rapor::THazirRapor okunan;
        for (int i = 0; i < sayfalar->SayfaSayisi(); ++i) {
            const auto sayfa = sayfalar->Sayfa(i);
            ASSERT_NE(sayfa, nullptr);
            okunan.Sayfalar.push_back(*sayfa);
        }
        const Rapor::THazirRapor *defter = &okunan;
        for (const Rapor::THazirSayfa &s : defter->Sayfalar)
            for (const Rapor::THazirNesne &n : s.Nesneler) {
                if (n.Tur != Rapor::TNesneTuru::Metin || n.Metin.isEmpty())
                    continue;
                EXPECT_LE(Rapor::MetinGenisligi(n.Metin, n.YaziTipi) + 2 * Rapor::MetinBoslukX, n.Alan.width() + 1e-6)
                    << n.Metin.toStdString();
                EXPECT_LE(Rapor::SatirYuksekligi(n.YaziTipi) + Rapor::BuyukHarfIsaretPayi(n.YaziTipi),
                          n.Alan.height() + 1e-6)
                    << n.Metin.toStdString();
            }
        const QString metin = RaporPdfMetni(*defter, klasor.filePath(QString::fromLatin1(komutAdi) + u".pdf"_s));
        EXPECT_FALSE(QRegularExpression(u"\\d{2}\\.\\d{2}\\.\\d{4}\\d"_s).match(metin).hasMatch())
            << metin.toStdString();
        tutarlarTam(metin, u"55.000,00"_s);
    }
}

// The subsidiary ledger's "Gönder" writes the book of its filters to a PDF page by page, or the list to a
// spreadsheet; a file that cannot be written is told.
TEST_F(Ciktilar, SubsidiaryLedgerSendsItsBookAsPdf)
{
    QTemporaryDir klasor;
    auto *muavin = komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter");
    ASSERT_NE(muavin, nullptr);
    aralik(muavin->aTarihAraligi, QDate(2024, 1, 1), QDate(2024, 6, 30));
    muavin->aHesapKodu1->setText(u"100"_s);
    muavin->aHesapKodu2->setText(u"600 01"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Hazirla"));
    QString dosya;
    GridAktarimDosyaSeciciAta([&dosya] { return dosya; });
    for (const char *ad : {"muavin.pdf", "muavin.xlsx"}) {
        SCOPED_TRACE(ad);
        dosya = klasor.filePath(QString::fromLatin1(ad));
        m().AksiyonTetiklendi(aksiyon("actIslemler_Gonder"));
        ASSERT_TRUE(QFile::exists(dosya)) << mesajlar().toStdString();
    }
    const QString metin = PdfMetni(klasor.filePath(u"muavin.pdf"_s));
    EXPECT_TRUE(metin.contains(u"MUAVİN DEFTER"_s)) << metin.toStdString();
    tutarlarTam(metin, u"55.000,00"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    dosya = u"/yok/olan/klasor/muavin.pdf"_s;
    m().AksiyonTetiklendi(aksiyon("actIslemler_Gonder"));
    GridAktarimDosyaSeciciAta(nullptr);
    EXPECT_TRUE(mesajlar().contains(u"Dosya yazılamadı."_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFile::exists(dosya));
}

// Esc in the print preview closes the preview and leaves the screen that printed in front.
TEST_F(Ciktilar, EscInThePrintPreviewClosesOnlyThePreview)
{
    ASSERT_NE(komut<TMuhasebe_Muavin>("actMuhasebe_MuavinDefter"), nullptr);
    TMuhasebe_Mizan *mizan = mizaniYazdir();
    ASSERT_NE(mizan, nullptr);
    ASSERT_TRUE(m().UygulamaMenusuAcik());
    Rapor::TBaskiOnIzleme *onizleme = Rapor::BaskiOnIzleme();
    ASSERT_NE(onizleme, nullptr);
    m().show();
    QApplication::setActiveWindow(&m());
    onizleme->fPreview->setFocus();
    QWidget *odak = QApplication::focusWidget();
    ASSERT_NE(odak, nullptr);
    QTest::keyClick(odak, Qt::Key_Escape);
    EXPECT_FALSE(m().UygulamaMenusuAcik());
    EXPECT_EQ(GlobalVelnaProje->AktifForm.data(), mizan);
    // the next Esc, on the screen, goes back as before
    QApplication::setActiveWindow(&m());
    mizan->gvMizan->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_NE(GlobalVelnaProje->AktifForm.data(), mizan);
}

// The preview's "Kaydet" opens in the user's documents (made when missing), and the name keeps the extension as
// typed even while typed words start with a capital.
TEST_F(Ciktilar, ThePreviewSavesInTheDocumentsUnderTheTypedName)
{
    const TGeciciEv ev;
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(belgeler.startsWith(ev.ev.path())) << belgeler.toStdString();
    ASSERT_FALSE(QFileInfo::exists(belgeler));
    ASSERT_NE(mizaniYazdir(), nullptr);
    Rapor::TBaskiOnIzleme *onizleme = Rapor::BaskiOnIzleme();
    ASSERT_NE(onizleme, nullptr);

    const auto eskiHarfTipi = qScopeGuard([&m = m(), eski = m().KlavyeHarfTipi] { m.KlavyeHarfTipi = eski; });
    m().KlavyeHarfTipi = 1;
    QStringList acilanlar;
    OrtakServisler().DosyaAcmaKancasi = [&](const QString &ad) {
        acilanlar << ad;
        return true;
    };
    QString baslangicKlasoru, yazilan;
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<QFileDialog *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        baslangicKlasoru = f->directory().absolutePath();
        f->show();
        QApplication::setActiveWindow(f);
        auto *ad = f->findChild<QLineEdit *>(u"fileNameEdit"_s);
        if (!ad)
            return int(QDialog::Rejected);
        ad->setFocus();
        ad->clear();
        QTest::keyClicks(ad, u"Mizan.pdf"_s);
        yazilan = ad->text();
        // the dialog's own accept: it takes the typed name as the chosen file
        static_cast<QDialog *>(f)->accept();
        return f->result();
    };
    onizleme->aExport->setCurrentIndex(0);
    onizleme->aDosyaKaydet->click();
    EXPECT_EQ(baslangicKlasoru, QDir(belgeler).absolutePath());
    EXPECT_EQ(yazilan, u"Mizan.pdf"_s);
    const QString dosya = QDir(belgeler).filePath(u"Mizan.pdf"_s);
    EXPECT_TRUE(QFileInfo(dosya).isFile()) << QDir(belgeler).entryList().join(u", "_s).toStdString();
    EXPECT_EQ(acilanlar, QStringList{dosya});
    // the user is told where the file went
    EXPECT_EQ(program->mesajlar, QStringList{u"%1 kaydedildi."_s.arg(dosya)}) << mesajlar().toStdString();

    // a file that cannot be written is told with its cause, and nothing is said saved
    program->mesajlar.clear();
    program->ModalCevabi = [&](QDialog &d) {
        auto *f = qobject_cast<QFileDialog *>(&d);
        if (!f)
            return int(QDialog::Rejected);
        f->selectFile(u"/yok/olan/klasor/Mizan.pdf"_s);
        static_cast<QDialog *>(f)->accept();
        return f->result();
    };
    onizleme->aDosyaKaydet->click();
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_FALSE(program->mesajlar.first().contains(u"kaydedildi"_s)) << mesajlar().toStdString();
}

// The operating book's PDF goes to the user's documents even when the account has none yet, and a place that
// cannot be written is named with its cause.
TEST_F(Ciktilar, TheOperatingBookWritesIntoTheDocumentsAndNamesTheCauseOfAFailure)
{
    const TGeciciEv ev;
    m().FirmaSec(u"I1"_s, 2024);
    ASSERT_EQ(Firma.GercekKod, u"I1"_s);
    const QString belgeler = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(belgeler.startsWith(ev.ev.path())) << belgeler.toStdString();
    auto *ekran = komut<TIsletme_IsletmeDefteri>("actIsletme_IsletmeDefteri");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    const QString dosya = ekran->edDosya_NM->text();
    EXPECT_EQ(QFileInfo(dosya).absolutePath(), QDir(belgeler).absolutePath());
    // the folder is gone by the time the user saves
    QDir(belgeler).removeRecursively();
    program->mesajlar.clear();
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    EXPECT_TRUE(QFileInfo(dosya).isFile()) << mesajlar().toStdString();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_EQ(program->mesajlar.first(), u"%1 kaydedildi."_s.arg(dosya));

    program->mesajlar.clear();
    ekran->edDosya_NM->setText(u"/yok/olan/klasor/isletme.pdf"_s);
    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar.first().contains(u"\"/yok/olan/klasor\" klasörü yok."_s)) << mesajlar().toStdString();
    EXPECT_FALSE(QFileInfo::exists(u"/yok/olan/klasor"_s));
}
