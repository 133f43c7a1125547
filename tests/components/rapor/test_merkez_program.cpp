// The report centre in the program as main() starts it: reached through its ribbon command, its archive commands
// with every typed or pasted name kept inside the archive, the nine data sets of a fixture and printing for the
// working firm and for several firms (pages one after the other, a cancel between firms, no row twice on a second
// run), only the printed firm's rows whatever the shared preview printed before, and the firm information for
// reports.
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "components/rapor/RaporTasarimDosyasi.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/merkez/RaporMerkezi.h"
#include "components/rapor/merkez/Servisler.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "database/Firma.h"
#include "framework/DegerYordamlari.h"
#include "framework/Islem.h"
#include "framework/Servisler.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "tests/support/GirisliProgram.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A design with one master band per data set, each printing the firm code and one value of its row.
Rapor::TRaporTasarimi dokuzluTasarim()
{
    const std::pair<const char *, const char *> alanlar[] = {
        {"Firma_Listesi", "Firma_Adi"},      {"Muh_Fis_Listesi", "Fis_Tipi"},
        {"Muh_Fis_Kayitlari", "Hesap_Kodu"}, {"Firma_Bilgileri", "MukellefKunye"},
        {"Muh_Hesap_Plani", "Hesap_Adi"},    {"DefterBilgileri", "DefterCinsi"},
        {"IslHesapOzeti", "Firma_Adi"},      {"Ortaklar", "Adi"},
        {"FirmaYetkili", "Adi_Soyadi_2"}};
    Rapor::TRaporTasarimi t = Rapor::TRaporTasarimi::Bos();
    int n = 0;
    for (const auto &[veriSeti, alan] : alanlar) {
        Rapor::TBant b;
        b.Tur = Rapor::TBantTuru::AnaVeri;
        b.Ad = u"MasterData%1"_s.arg(++n);
        b.VeriSeti = QString::fromLatin1(veriSeti);
        b.Yukseklik = 5;
        Rapor::TTasarimNesnesi o;
        o.Ad = u"Memo%1"_s.arg(n);
        o.Alan = QRectF(0, 0, 190, 5);
        o.Metin = u"%1|[%1.\"%2\"]"_s.arg(QString::fromLatin1(veriSeti), QString::fromLatin1(alan));
        b.Nesneler.push_back(o);
        t.Sayfalar.front().Bantlar.push_back(b);
    }
    return t;
}

// The printed lines of a data set ("Ortaklar|Ayşe") in page order.
QStringList basilanlar(const Rapor::THazirRapor &r, const QString &veriSeti = {})
{
    QStringList s;
    for (const Rapor::THazirSayfa &p : r.Sayfalar)
        for (const Rapor::THazirNesne &n : p.Nesneler)
            if (veriSeti.isEmpty() || n.Metin.startsWith(veriSeti + u'|'))
                s << n.Metin;
    return s;
}

class RaporMerkeziProgrami : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return;
        for (const char *f : {"('R1', 'Rüzgar Enerji A.Ş.', 1, 0, 1)", "('R2', 'Ali Veli', 0, 1, 0)",
                              "('SM', 'Mali Müşavir Ofisi', 0, 0, 0)"})
            calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
                     "MODUL_PERSONEL) VALUES (2024, %1"_s.arg(QString::fromUtf8(f).mid(1)));
        // R1's branches: the head office, one still open and one closed before the year.
        for (const char *s : {"('', NULL)", "('S2', '2099-01-01')", "('S3', '2023-06-30')"})
            calistir(u"INSERT INTO PEL_SUBELER (YIL, FIRMA_KODU, SUBE_KODU, SSK_ISI_TERK_TARIHI) VALUES (2024, 'R1', "
                     "%1"_s.arg(QString::fromLatin1(s).mid(1)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, SIRKET, VERGI_KIMLIK_NO, "
                 "KIMLIK_TC_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, TIC_SIC_NO, ISE_BASLAMA_TARIHI, MALIYE_PAROLA, "
                 "IS_MAHALLE, IS_IL) VALUES (2024, 'R1', 'RÜZGAR', 'Rüzgar Enerji', 'Anonim Şirketi', 1, "
                 "'1234567890', '', 'SM', 'TS-42', '2020-02-03', '%1', 'Çiçek Mah.', 'İzmir')"_s.arg(
                     GizliMetinSifrele(u"gib-parola"_s)));
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_KIMLIK_NO, "
                 "KIMLIK_TC_KIMLIK_NO) VALUES (2024, 'R2', 'Ali', 'Veli', 0, '9876543210', '12345')"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, "
                 "SMMM_MUHASEBECI_TURU, IS_KAPI_NO, IS_IL) VALUES (2024, 'SM', 'Deniz', 'Kaya', '5555555555', 2, "
                 "'7', 'Ankara')"_s);
        // R1: six partners, the first, third and later ones managers; R2 none.
        for (int i = 1; i <= 6; ++i)
            calistir(u"INSERT INTO PEL_ORTAKLAR (YIL, FIRMA_KODU, ADI, SOYADI, ORTAK_TURU_MUDUR, KIMLIK_TC_NO) "
                     "VALUES (2024, 'R1', 'Ortak%1', 'Soy', %2, '1111111111%1')"_s.arg(i)
                         .arg(i == 2 ? 0 : 1));
        for (const char *kod : {"100", "100 01", "100 01 001", "600"})
            calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'R1', "
                     "'%1', 'Hesap %1')"_s.arg(QString::fromLatin1(kod)));
        calistir(u"INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) VALUES (2024, 'R2', "
                 "'100', 'Kasa R2')"_s);
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, ACIKLAMA, FIS_TURU, FIS_TOPLAMI) "
                 "VALUES (2024, 'R1', '2024-03-05', 1, 'Tahsilat', 1, 500)"_s);
        calistir(u"INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, ACIKLAMA, FIS_TURU, FIS_TOPLAMI) "
                 "VALUES (2024, 'R1', '2024-03-06', 2, 'Garip', 9, 1)"_s);
        for (const auto &[hesap, borc, alacak] : {std::tuple{"600", "0", "500"}, std::tuple{"100 01", "500", "0"}})
            calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, ACIKLAMA, BORC, ALACAK, "
                     "FIS_TIPI) VALUES (2024, 'R1', '2024-03-05', 1, '%1', '05.03.2024 * A-7 * Tahsilat', %2, %3, "
                     "1)"_s.arg(QString::fromLatin1(hesap), QString::fromLatin1(borc), QString::fromLatin1(alacak)));
        calistir(u"INSERT INTO PEL_ONAYLI_DEFTERLER (YIL, FIRMA_KODU, CINSI, TASDIK_MAKAMI, TASDIK_TARIHI, "
                 "YEVMIYE_NO) VALUES (2024, 'R1', 'Yevmiye', 'Noter', '2023-12-20', '1234')"_s);
    }

    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(u"R1"_s, 2024);
        ASSERT_EQ(Firma.GercekKod, u"R1"_s);
        QAction *a = aksiyon("actModul_RaporMerkezi");
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        m().AksiyonTetiklendi(a);
        ekran = qobject_cast<TRaporMerkezi *>(GlobalVelnaProje->AktifForm.data());
        ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
        // The navigator keeps the screen between the tests: each starts on an empty archive and the working firm.
        QDir(TRaporMerkezi::ArsivKlasoru()).removeRecursively();
        QDir().mkpath(TRaporMerkezi::ArsivKlasoru());
        ekran->cxRadioButton1->setChecked(true);
        ekran->ModulSec->setCurrentIndex(0);
        ekran->KlasorSec(TRaporMerkezi::ArsivKlasoru());
    }

    // The design in the archive root, focused.
    void tasarimKoy(const QString &ad, const Rapor::TRaporTasarimi &t)
    {
        Rapor::TasarimKaydet(t, QDir(TRaporMerkezi::ArsivKlasoru()).filePath(ad + u".prx"_s));
        ekran->KlasorSec(TRaporMerkezi::ArsivKlasoru());
        ASSERT_TRUE(ekran->RaporSec(ad));
    }

    QPointer<TRaporMerkezi> ekran;
};

} // namespace

TEST_F(RaporMerkeziProgrami, OpensFromItsCommandOnAnArchiveOfItsOwn)
{
    EXPECT_EQ(ekran->VelnaForm1->FormBasligi(), u"Rapor Merkezi"_s);
    EXPECT_TRUE(QFileInfo(TRaporMerkezi::ArsivKlasoru()).isDir());
    EXPECT_EQ(ekran->grListe->rowCount(), 0);
    EXPECT_EQ(ekran->cxRadioButton1->text(), Firma.GercekKod + u" - "_s + Firma.ListeAdi);
    // The tree shows the archive alone, not the folders beside it.
    QDir().mkpath(QFileInfo(TRaporMerkezi::ArsivKlasoru()).absolutePath() + u"/Raporlar"_s);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ekran->KlasorSec(QFileInfo(TRaporMerkezi::ArsivKlasoru()).absolutePath() + u"/Raporlar"_s));
    EXPECT_EQ(ekran->SeciliKlasor(), QDir::cleanPath(TRaporMerkezi::ArsivKlasoru()));
    EXPECT_EQ(ekran->KlasorAgaci_GY->model()->rowCount(ekran->KlasorAgaci_GY->rootIndex()), 1);
    // "Bul" opens the report list's find panel.
    EXPECT_EQ(GridAramaPaneli(ekran->grListe, false), nullptr);
    ekran->VelnaForm1->Islemler()->Bul->Baslat();
    EXPECT_NE(GridAramaPaneli(ekran->grListe, false), nullptr);

    // Several firms: the list of the year shows, filtered by module.
    EXPECT_FALSE(ekran->lyFirmaListesi->isVisibleTo(ekran));
    ekran->cxRadioButton2->setChecked(true);
    EXPECT_TRUE(ekran->lyFirmaListesi->isVisibleTo(ekran));
    EXPECT_EQ(ekran->AcilirListe1->currentText(), u"2024"_s);
    EXPECT_EQ(ekran->FirmaSecimi->topLevelItemCount(), 3);
    ekran->ModulSec->setCurrentIndex(1);
    ASSERT_EQ(ekran->FirmaSecimi->topLevelItemCount(), 1);
    EXPECT_EQ(ekran->FirmaSecimi->topLevelItem(0)->text(0), u"R1"_s);
    ekran->ModulSec->setCurrentIndex(2);
    ASSERT_EQ(ekran->FirmaSecimi->topLevelItemCount(), 1);
    EXPECT_EQ(ekran->FirmaSecimi->topLevelItem(0)->text(0), u"R2"_s);
    // Payroll: the branches still open in the period follow their firm, in reverse record order.
    ekran->ModulSec->setCurrentIndex(4);
    QStringList liste;
    for (int i = 0; i < ekran->FirmaSecimi->topLevelItemCount(); ++i)
        liste << ekran->FirmaSecimi->topLevelItem(i)->text(0) + u':' + ekran->FirmaSecimi->topLevelItem(i)->text(1);
    EXPECT_EQ(liste, (QStringList{u"R1:Rüzgar Enerji A.Ş."_s, u"R1:    - S2"_s, u"R1:    - MERKEZ"_s}));

    // The screenshot of the documentation, when asked for.
    if (const QByteArray yol = qgetenv("RAPOR_MERKEZI_EKRANI"); !yol.isEmpty()) {
        ekran->ModulSec->setCurrentIndex(0);
        ekran->FirmaSecimi->topLevelItem(0)->setCheckState(0, Qt::Checked);
        tasarimKoy(u"Firma Künyesi"_s, dokuzluTasarim());
        QDir().mkpath(QDir(TRaporMerkezi::ArsivKlasoru()).filePath(u"Beyannameler"_s));
        ekran->resize(1100, 600);
        ekran->grab().save(QString::fromLocal8Bit(yol));
    }
}

TEST_F(RaporMerkeziProgrami, ReportAndFolderCommandsKeepEveryNameInsideTheArchive)
{
    const QString kok = QDir::cleanPath(TRaporMerkezi::ArsivKlasoru());
    // The text after the last dot is the replaced extension.
    ASSERT_TRUE(ekran->RaporEkle(u"  Rapor 2019.1 "_s));
    EXPECT_TRUE(QFile::exists(kok + u"/Rapor 2019.prx"_s));
    EXPECT_EQ(Rapor::TasarimOku(kok + u"/Rapor 2019.prx"_s).Sayfalar.front().Ad, u"Sayfa1"_s);

    struct Durum
    {
        QString ad;
        QString mesaj; // empty: any refusal of the path check
    };
    const Durum reddedilenler[] = {
        {u"   "_s, u"Rapor adı boş olamaz."_s},
        {u"Rapor 2019"_s, u"Üzgünüm, Aynı rapor adı daha önceden kullanılmış. Farklı bir isim deneyin."_s},
        {u"../Dışarı"_s, {}},
        {u"a\\b"_s, {}},
        {u"/tmp/mutlak"_s, {}},
    };
    for (const Durum &d : reddedilenler) {
        program->mesajlar.clear();
        EXPECT_FALSE(ekran->RaporEkle(d.ad)) << d.ad.toStdString();
        ASSERT_EQ(program->mesajlar.size(), 1) << d.ad.toStdString();
        if (!d.mesaj.isEmpty()) {
            EXPECT_EQ(program->mesajlar.first(), d.mesaj);
        }
    }
    EXPECT_FALSE(QFile::exists(QFileInfo(kok).absolutePath() + u"/Dışarı.prx"_s));

    // Renaming to its own name, or out of the archive, is refused; the file stays.
    ASSERT_TRUE(ekran->RaporSec(u"Rapor 2019"_s));
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->RaporAdiDegistir(u"Rapor 2019"_s));
    EXPECT_EQ(mesajlar(), u"Aynı isimde farklı bir rapor mevcut. Lütfen farklı bir isim deneyiniz."_s);
    EXPECT_FALSE(ekran->RaporAdiDegistir(u"../../kacak"_s));
    EXPECT_TRUE(QFile::exists(kok + u"/Rapor 2019.prx"_s));
    ASSERT_TRUE(ekran->RaporAdiDegistir(u"Bilanço"_s));
    EXPECT_TRUE(QFile::exists(kok + u"/Bilanço.prx"_s));

    // Copy and paste: a copy beside the original, then a second paste fails.
    ASSERT_TRUE(ekran->RaporSec(u"Bilanço"_s));
    ekran->RaporKopyala();
    EXPECT_EQ(QApplication::clipboard()->text(), u"RaporArsivi_RaporTasarimi\r\n"_s + kok + u"/Bilanço.prx\r\n"_s);
    ASSERT_TRUE(ekran->RaporYapistir());
    EXPECT_TRUE(QFile::exists(kok + u"/Bilanço_Kopya.prx"_s));
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->RaporYapistir());
    EXPECT_EQ(mesajlar(), u"Hedef klasörde aynı isme sahip başka bir dosya mevcut."_s);

    // A pasted source outside the archive, or no design file, is never copied in.
    QTemporaryDir dis;
    QFile disDosya(dis.filePath(u"Gizli.prx"_s));
    ASSERT_TRUE(disDosya.open(QIODevice::WriteOnly));
    disDosya.write("x");
    disDosya.close();
    for (const QString &kaynak : {disDosya.fileName(), kok + u"/../Gizli.prx"_s, kok + u"/Bilanço.prx.bak"_s}) {
        QApplication::clipboard()->setText(u"RaporArsivi_RaporTasarimi\r\n"_s + kaynak + u"\r\n"_s);
        program->mesajlar.clear();
        EXPECT_FALSE(ekran->RaporYapistir()) << kaynak.toStdString();
        EXPECT_EQ(mesajlar(), u"Kaynak dosya konumunda bulunamadı."_s);
    }
    EXPECT_FALSE(QFile::exists(kok + u"/Gizli.prx"_s));
    QApplication::clipboard()->setText(u"başka bir metin"_s);
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->RaporYapistir());
    EXPECT_EQ(mesajlar(), u"Yapıştırılacak dosya bulunamadı. Lütfen öncelikle kopyalama işlemi yapınız."_s);

    // Folders: the root lists every report with its folder in upper case; a sub-folder hides the column.
    ASSERT_TRUE(ekran->KlasorEkle(u"aylık"_s));
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->KlasorEkle(u"aylık"_s));
    EXPECT_EQ(mesajlar(), u"Üzgünüm, Aynı klasör adı daha önceden kullanılmış. Farklı bir isim deneyin."_s);
    EXPECT_FALSE(ekran->KlasorEkle(u"../disari"_s));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(kok).absolutePath() + u"/disari"_s));
    ASSERT_TRUE(ekran->KlasorSec(kok + u"/aylık"_s));
    ASSERT_TRUE(ekran->RaporEkle(u"Mizan"_s));
    ASSERT_TRUE(ekran->KlasorSec(kok));
    EXPECT_EQ(ekran->grListe->rowCount(), 3);
    EXPECT_FALSE(ekran->grListe->isColumnHidden(TRaporMerkezi::sKlasor));
    ASSERT_TRUE(ekran->RaporSec(u"Mizan"_s));
    EXPECT_EQ(ekran->grListe->item(ekran->grListe->currentRow(), TRaporMerkezi::sKlasor)->text(), u"AYLIK"_s);
    ASSERT_TRUE(ekran->KlasorSec(kok + u"/aylık"_s));
    EXPECT_TRUE(ekran->grListe->isColumnHidden(TRaporMerkezi::sKlasor));

    // A folder with reports is not deleted; emptied, it is after the question.
    program->mesajlar.clear();
    EXPECT_FALSE(ekran->KlasorSil());
    EXPECT_EQ(mesajlar(), u"Rapor içeren klasörü silemezsiniz. Öncelikle içerdiği raporları siliniz."_s);
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ASSERT_TRUE(ekran->RaporSec(u"Mizan"_s));
    ASSERT_TRUE(ekran->RaporSil());
    ASSERT_TRUE(ekran->KlasorSil());
    EXPECT_FALSE(QFileInfo::exists(kok + u"/aylık"_s));

    // The buttons ask the name with the one-line dialog; cancel does nothing.
    program->ModalCevabi = [](QDialog &d) {
        auto *soru = qobject_cast<QInputDialog *>(&d);
        if (!soru || soru->windowTitle() != u"Rapor Ekle"_s)
            return int(QDialog::Rejected);
        EXPECT_EQ(soru->textValue(), u"Yeni Rapor"_s);
        return int(QDialog::Accepted);
    };
    ekran->btnRaporEkle->click();
    EXPECT_TRUE(QFile::exists(kok + u"/Yeni Rapor.prx"_s));
}

TEST_F(RaporMerkeziProgrami, PrintsTheNineDataSetsOfTheWorkingFirmAndASecondRunDoublesNothing)
{
    ASSERT_NO_FATAL_FAILURE(tasarimKoy(u"Dokuzlu"_s, dokuzluTasarim()));
    ASSERT_TRUE(ekran->RaporYazdir()) << mesajlar().toStdString();
    const QStringList ilk = basilanlar(Rapor::AktifRaporAl()->Hazir());
    const auto say = [&ilk](const QString &veriSeti) {
        return int(
            std::count_if(ilk.begin(), ilk.end(), [&](const QString &s) { return s.startsWith(veriSeti + u'|'); }));
    };
    EXPECT_EQ(say(u"Firma_Listesi"_s), 3);
    EXPECT_EQ(say(u"Muh_Fis_Listesi"_s), 2);
    EXPECT_EQ(say(u"Muh_Fis_Kayitlari"_s), 2);
    EXPECT_EQ(say(u"Firma_Bilgileri"_s), 1);
    EXPECT_EQ(say(u"Muh_Hesap_Plani"_s), 4);
    EXPECT_EQ(say(u"DefterBilgileri"_s), 1);
    EXPECT_EQ(say(u"IslHesapOzeti"_s), 1);
    EXPECT_EQ(say(u"Ortaklar"_s), 6);
    EXPECT_EQ(say(u"FirmaYetkili"_s), 1);
    EXPECT_TRUE(ilk.contains(u"Firma_Bilgileri|Dairenizin 1234567890 Vergi Kimlik Numaralı Kurumlar Vergisi "
                             "Mükellefiyiz."_s))
        << ilk.join(u'\n').toStdString();
    EXPECT_TRUE(ilk.contains(u"Muh_Fis_Listesi|Tahsil"_s));
    // A kind beyond the table's is an undefined one.
    EXPECT_TRUE(ilk.contains(u"Muh_Fis_Listesi|Tanımsız"_s));
    // Debit lines before credit lines within a voucher.
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir(), u"Muh_Fis_Kayitlari"_s),
              (QStringList{u"Muh_Fis_Kayitlari|100 01"_s, u"Muh_Fis_Kayitlari|600"_s}));
    EXPECT_TRUE(ilk.contains(u"FirmaYetkili|Ortak3 Soy"_s));

    // The same print again: the same lines, none twice. A listing again (as the folder watcher's, whenever it
    // comes) keeps the report in focus.
    ekran->RaporlariListele();
    ASSERT_EQ(ekran->OdaktakiRapor(), QDir(TRaporMerkezi::ArsivKlasoru()).filePath(u"Dokuzlu.prx"_s));
    ASSERT_TRUE(ekran->RaporYazdir());
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir()), ilk);
    // Through the screen's print operation too.
    ekran->VelnaForm1->Islemler()->Yazdir->Baslat();
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir()), ilk);
}

TEST_F(RaporMerkeziProgrami, SeveralFirmsChainTheirPagesAndACancelStopsBeforeTheNextFirm)
{
    ASSERT_NO_FATAL_FAILURE(tasarimKoy(u"Plan"_s, dokuzluTasarim()));
    ekran->cxRadioButton2->setChecked(true);
    ASSERT_EQ(ekran->FirmaSecimi->topLevelItemCount(), 3);
    ekran->TumunuIsaretle(true);
    // The list comes by name: R2 (Ali Veli), the accountant's own firm, R1 (Rüzgar); the accountant left out.
    ASSERT_EQ(ekran->FirmaSecimi->topLevelItem(1)->text(0), u"SM"_s);
    ekran->FirmaSecimi->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(ekran->RaporYazdir());
    const Rapor::THazirRapor &hazir = Rapor::AktifRaporAl()->Hazir();
    // R2's chart, then R1's: each firm sees only its own rows.
    EXPECT_EQ(
        basilanlar(hazir, u"Muh_Hesap_Plani"_s),
        (QStringList{u"Muh_Hesap_Plani|Kasa R2"_s, u"Muh_Hesap_Plani|Hesap 100"_s, u"Muh_Hesap_Plani|Hesap 100 01"_s,
                     u"Muh_Hesap_Plani|Hesap 100 01 001"_s, u"Muh_Hesap_Plani|Hesap 600"_s}));
    EXPECT_EQ(basilanlar(hazir, u"Firma_Bilgileri"_s).size(), 2);
    EXPECT_EQ(basilanlar(hazir, u"Ortaklar"_s).size(), 6);
    // No partners: no manager row for R2.
    EXPECT_EQ(basilanlar(hazir, u"FirmaYetkili"_s).size(), 1);
    const int sayfalar = int(hazir.Sayfalar.size());
    ASSERT_TRUE(ekran->RaporYazdir());
    EXPECT_EQ(int(Rapor::AktifRaporAl()->Hazir().Sayfalar.size()), sayfalar);

    // A cancel while the first firm is read: its pages are shown, the second firm is not prepared.
    const auto onceki = FrameworkServisleri().IslemIlerlemeOlayi;
    FrameworkServisleri().IslemIlerlemeOlayi = [&onceki](TIslem *islem, const QString &metin, double konum) {
        if (onceki)
            onceki(islem, metin, konum);
        if (metin.startsWith(u"R2 - "_s))
            islem->Iptal();
    };
    ekran->VelnaForm1->Islemler()->Yazdir->Baslat();
    FrameworkServisleri().IslemIlerlemeOlayi = onceki;
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir(), u"Muh_Hesap_Plani"_s),
              QStringList{u"Muh_Hesap_Plani|Kasa R2"_s});
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir(), u"Firma_Bilgileri"_s).size(), 1);

    // No firm checked: no page.
    ekran->TumunuIsaretle(false);
    EXPECT_FALSE(ekran->RaporYazdir());
    EXPECT_TRUE(Rapor::AktifRaporAl()->Hazir().Bos());
}

// A ledger firm and a single-entry one, each printing after the other and after a list another screen printed in
// the same preview: every run shows the printed firm's rows or says it has none, never an earlier print.
TEST_F(RaporMerkeziProgrami, PrintsOnlyThePrintedFirmsRowsWhateverThePreviewHeldBefore)
{
    // R3 keeps the operating book: no chart, no vouchers.
    calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
             "MODUL_PERSONEL) VALUES (2024, 'R3', 'Ayşe Demir', 0, 1, 0)"_s);
    calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, SIRKET, VERGI_KIMLIK_NO) VALUES "
             "(2024, 'R3', 'Ayşe', 'Demir', 0, '1112223334')"_s);
    const auto geri = qScopeGuard([this] {
        calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'R3'"_s);
        calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = 'R3'"_s);
        m().FirmaSec(u"R1"_s, 2024);
        // the screen outlives the test: its firm list without R3 again
        if (ekran)
            ekran->FirmaListesiniDoldur();
    });
    const QString kok = TRaporMerkezi::ArsivKlasoru();
    ASSERT_TRUE(QFile::copy(QDir(ProgramVeriKlasoru()).filePath(u"Rapor Arsivi/Hesap Planı.prx"_s),
                            QDir(kok).filePath(u"Hesap Planı.prx"_s)));
    Rapor::TRaporTasarimi fisler = dokuzluTasarim();
    std::erase_if(fisler.Sayfalar.front().Bantlar,
                  [](const Rapor::TBant &b) { return b.VeriSeti != u"Muh_Fis_Kayitlari"_s; });
    Rapor::TasarimKaydet(fisler, QDir(kok).filePath(u"Fiş Kayıtları.prx"_s));
    ekran->KlasorSec(kok);
    Rapor::TBaskiOnIzleme *onizleme = Rapor::BaskiOnIzleme();
    ASSERT_NE(onizleme, nullptr);

    // The ledger firm's income statement, printed from its list by another screen.
    QTableWidget gelirTablosu(2, 2);
    gelirTablosu.setObjectName(u"GelirTablosu"_s);
    const char *const satirlar[2][2] = {{"600 YURTİÇİ SATIŞLAR", "500,00"}, {"DÖNEM NET KARI R1", "500,00"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 2; ++c)
            gelirTablosu.setItem(r, c, new QTableWidgetItem(QString::fromUtf8(satirlar[r][c])));
    const auto gelirTablosuBas = [&] {
        ASSERT_TRUE(Rapor::RaporuYazdir({}, Rapor::rptProgram, u"Gelir Tablosu.fr3"_s, u"Gelir Tablosu"_s,
                                        &gelirTablosu));
        ASSERT_TRUE(basilanlar(Rapor::AktifRaporAl()->Hazir()).contains(u"DÖNEM NET KARI R1"_s));
    };
    // The body of the page: the chart's account codes, the voucher lines.
    const auto govde = [](const Rapor::THazirRapor &r) {
        static const QRegularExpression hesapKodu(u"^\\d{3}( \\d+)*$"_s);
        QStringList s;
        for (const QString &m : basilanlar(r))
            if (hesapKodu.match(m).hasMatch() || m.startsWith(u"Muh_Fis_Kayitlari|"_s))
                s << m;
        return s;
    };
    const QStringList planR1{u"100"_s, u"100 01"_s, u"100 01 001"_s, u"600"_s};
    const QStringList fislerR1{u"Muh_Fis_Kayitlari|100 01"_s, u"Muh_Fis_Kayitlari|600"_s};
    const QString yok = u"Seçilen firmanın bu raporda gösterilecek bilgisi yok."_s;

    struct Durum
    {
        const char *ad;
        bool listeOnce; // the income statement printed just before
        QString firma, rapor;
        QStringList govde; // none: the firm has nothing for the design
    };
    const Durum sira[] = {
        {"ledger chart after the list", true, u"R1"_s, u"Hesap Planı"_s, planR1},
        {"single-entry chart after the list", true, u"R3"_s, u"Hesap Planı"_s, {}},
        {"ledger vouchers after the single-entry firm", false, u"R1"_s, u"Fiş Kayıtları"_s, fislerR1},
        {"single-entry chart after the ledger vouchers", false, u"R3"_s, u"Hesap Planı"_s, {}},
        {"single-entry vouchers after the list", true, u"R3"_s, u"Fiş Kayıtları"_s, {}},
        {"ledger chart after the single-entry firm", false, u"R1"_s, u"Hesap Planı"_s, planR1},
    };
    for (const Durum &d : sira) {
        SCOPED_TRACE(d.ad);
        if (d.listeOnce) {
            ASSERT_NO_FATAL_FAILURE(gelirTablosuBas());
        }
        m().FirmaSec(d.firma, 2024);
        ASSERT_TRUE(ekran->RaporSec(d.rapor));
        program->mesajlar.clear();
        const bool basildi = ekran->RaporYazdir();
        const Rapor::THazirRapor &hazir = Rapor::AktifRaporAl()->Hazir();
        const QString hepsi = basilanlar(hazir).join(u'\n');
        EXPECT_EQ(basildi, !d.govde.isEmpty()) << hepsi.toStdString();
        EXPECT_EQ(govde(hazir), d.govde) << hepsi.toStdString();
        EXPECT_FALSE(hepsi.contains(u"NET KARI"_s)) << hepsi.toStdString();
        EXPECT_EQ(hazir.Bos(), d.govde.isEmpty()) << hepsi.toStdString();
        EXPECT_EQ(mesajlar(), d.govde.isEmpty() ? yok : QString());
        EXPECT_EQ(onizleme->fPreview->SayfaSayisi(), int(hazir.Sayfalar.size()));
        // The preview's own commands prepare the centre's report again, never the earlier screen's.
        EXPECT_EQ(onizleme->aTasarim->count(), 0);
        onizleme->SayfaYapisiUygula(Rapor::TTasarimSayfasi{});
        EXPECT_EQ(govde(Rapor::AktifRaporAl()->Hazir()), d.govde);
        EXPECT_FALSE(basilanlar(Rapor::AktifRaporAl()->Hazir()).join(u'\n').contains(u"NET KARI"_s));
    }

    // Several firms: the single-entry one adds no page; alone it is said to have nothing.
    ASSERT_NO_FATAL_FAILURE(gelirTablosuBas());
    m().FirmaSec(u"R1"_s, 2024);
    ekran->cxRadioButton2->setChecked(true);
    ekran->FirmaListesiniDoldur();
    ASSERT_TRUE(ekran->RaporSec(u"Hesap Planı"_s));
    const auto isaretle = [this](const QStringList &kodlar) {
        for (int i = 0; i < ekran->FirmaSecimi->topLevelItemCount(); ++i) {
            QTreeWidgetItem *o = ekran->FirmaSecimi->topLevelItem(i);
            o->setCheckState(0, kodlar.contains(o->text(0)) ? Qt::Checked : Qt::Unchecked);
        }
    };
    isaretle({u"R3"_s, u"R1"_s});
    program->mesajlar.clear();
    ASSERT_TRUE(ekran->RaporYazdir());
    EXPECT_EQ(govde(Rapor::AktifRaporAl()->Hazir()), planR1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    // The accountant's own firm keeps no chart either.
    const std::pair<QStringList, QString> bosFirmalar[] = {
        {{u"R3"_s}, yok}, {{u"R3"_s, u"SM"_s}, u"Seçilen firmaların bu raporda gösterilecek bilgisi yok."_s}};
    for (const auto &[kodlar, mesaj] : bosFirmalar) {
        ASSERT_NO_FATAL_FAILURE(gelirTablosuBas());
        isaretle(kodlar);
        program->mesajlar.clear();
        EXPECT_FALSE(ekran->RaporYazdir());
        EXPECT_TRUE(Rapor::AktifRaporAl()->Hazir().Bos());
        EXPECT_EQ(mesajlar(), mesaj);
        EXPECT_EQ(onizleme->fPreview->SayfaSayisi(), 0);
    }
    ekran->cxRadioButton1->setChecked(true);
}

// Whether a firm has anything for a design: the rows of its master bands' data sets, else of those its texts name.
TEST_F(RaporMerkeziProgrami, AFirmHasRowsForADesignWhenItsBodyHas)
{
    const auto tasarim = [](const QString &bantVeriSeti, const QString &metin) {
        Rapor::TRaporTasarimi t = Rapor::TRaporTasarimi::Bos();
        Rapor::TBant b;
        b.Tur = bantVeriSeti.isEmpty() ? Rapor::TBantTuru::RaporBasligi : Rapor::TBantTuru::AnaVeri;
        b.Ad = u"MasterData1"_s;
        b.VeriSeti = bantVeriSeti;
        Rapor::TTasarimNesnesi o;
        o.Metin = metin;
        b.Nesneler.push_back(o);
        t.Sayfalar.front().Bantlar.push_back(b);
        return t;
    };
    struct Durum
    {
        const char *firma, *bant, *metin;
        bool var;
    };
    // SM keeps firm information but no chart; R2 a chart of one account.
    const Durum durumlar[] = {
        {"R2", "Muh_Hesap_Plani", "[Muh_Hesap_Plani.\"Hesap_Adi\"]", true},
        {"SM", "Muh_Hesap_Plani", "[Muh_Hesap_Plani.\"Hesap_Adi\"]", false},
        {"SM", "muh_hesap_plani", "", false},
        // the firm's title beside a chart it does not keep is not a report of it
        {"SM", "Muh_Hesap_Plani", "[Firma_Bilgileri.\"Tam_Adi\"]", false},
        {"SM", "Firma_Listesi", "[Muh_Hesap_Plani.\"Hesap_Adi\"]", true},
        {"SM", "", "[Firma_Bilgileri.\"Tam_Adi\"]", true},
        {"SM", "", "[Muh_Hesap_Plani.\"Hesap_Adi\"]", false},
        {"SM", "", "Yalnız başlık [FirmaUnvani]", true},
        {"", "Muh_Hesap_Plani", "", false},
    };
    for (const Durum &d : durumlar) {
        const QString bant = QString::fromLatin1(d.bant), metin = QString::fromUtf8(d.metin);
        EXPECT_EQ(ekran->Veriler.FirmaVerileriniHazirla(tasarim(bant, metin), QString::fromLatin1(d.firma), 2024,
                                                        QDate(2024, 12, 31)),
                  d.var)
            << d.firma << " " << d.bant << " " << d.metin;
    }
}

TEST_F(RaporMerkeziProgrami, ItsReportFunctionsAnswerTheDesignsExpressions)
{
    // One line per account: indented by its levels, with its name looked up by code.
    auto tasarim = [](const QString &veriSeti, const QString &metin) {
        Rapor::TRaporTasarimi t = Rapor::TRaporTasarimi::Bos();
        Rapor::TBant b;
        // Without a data set the text is the report's title, printed once.
        b.Tur = veriSeti.isEmpty() ? Rapor::TBantTuru::RaporBasligi : Rapor::TBantTuru::AnaVeri;
        b.Ad = u"MasterData1"_s;
        b.VeriSeti = veriSeti;
        b.Yukseklik = 5;
        Rapor::TTasarimNesnesi o;
        o.Ad = u"Memo1"_s;
        o.Alan = QRectF(0, 0, 190, 5);
        o.Metin = metin;
        b.Nesneler.push_back(o);
        t.Sayfalar.front().Bantlar.push_back(b);
        return t;
    };
    ASSERT_NO_FATAL_FAILURE(
        tasarimKoy(u"Girintili Plan"_s,
                   tasarim(u"Muh_Hesap_Plani"_s, u"Islev|[HesapKoduGirintisi(Muh_Hesap_Plani.\"Hesap_Kodu\", '..')]"
                                                 "[Muh_Hesap_Plani.\"Hesap_Kodu\"]=[muhhesapadibul(' 100 01 ')]"_s)));
    ASSERT_TRUE(ekran->RaporYazdir()) << mesajlar().toStdString();
    EXPECT_EQ(basilanlar(Rapor::AktifRaporAl()->Hazir(), u"Islev"_s),
              (QStringList{u"Islev|100=Hesap 100 01"_s, u"Islev|..100 01=Hesap 100 01"_s,
                           u"Islev|....100 01 001=Hesap 100 01"_s, u"Islev|600=Hesap 100 01"_s}));

    // A design without the chart: the name is not found. A wrong count of values is the expression's fault.
    ASSERT_NO_FATAL_FAILURE(tasarimKoy(
        u"Plansiz"_s, tasarim(u"Firma_Listesi"_s, u"Bos|[MuhHesapAdiBul('100')]|[HesapKoduGirintisi('100 01')]"_s)));
    ASSERT_TRUE(ekran->RaporYazdir());
    const QStringList bos = basilanlar(Rapor::AktifRaporAl()->Hazir(), u"Bos"_s);
    ASSERT_EQ(bos.size(), 3);
    EXPECT_TRUE(bos.at(0).startsWith(u"Bos||"_s)) << bos.at(0).toStdString();
    EXPECT_TRUE(bos.at(0).contains(u"HesapKoduGirintisi işlevine yanlış sayıda değer verildi"_s))
        << bos.at(0).toStdString();

    // Another screen's print on the same report object does not know the centre's functions.
    Rapor::TfrxcxReport *rapor = Rapor::AktifRaporAl();
    rapor->Clear();
    rapor->TasarimAta(tasarim(QString(), u"Baska|[MuhHesapAdiBul('100')]"_s));
    ASSERT_TRUE(rapor->PrepareReport());
    const QStringList baska = basilanlar(rapor->Hazir(), u"Baska"_s);
    ASSERT_FALSE(baska.isEmpty());
    EXPECT_TRUE(baska.at(0).contains(u"Bilinmeyen işlev"_s)) << baska.at(0).toStdString();
}

TEST_F(RaporMerkeziProgrami, FirmInformationForReports)
{
    TRaporMerkeziVerileri &v = ekran->Veriler;
    TBellekTablosu &f = *v.Tablo(u"Firma_Bilgileri"_s);
    const auto alan = [&f](const char *ad) { return f.FieldByName(QString::fromLatin1(ad)); };
    v.Bosalt();
    v.FirmaBilgileriniDoldur(u"R1"_s, 2024);
    ASSERT_EQ(f.RecordCount(), 1);
    f.First();
    EXPECT_EQ(f.FieldCount(), 224);
    EXPECT_EQ(alan("Kod").toString(), u"R1"_s);
    EXPECT_EQ(alan("Tam_Adi").toString(), u"Rüzgar Enerji Anonim Şirketi"_s);
    EXPECT_EQ(alan("FirmaKisaAdi").toString(), u"Rüzgar Enerji Anonim"_s);
    EXPECT_EQ(alan("Vergi_TC_No").toString(), u"1234567890"_s);
    EXPECT_EQ(alan("SIRKET_TicaretSicil").toString(), u"TS-42"_s);
    EXPECT_EQ(alan("SIRKETTicSicNo").toString(), alan("SIRKET_TicaretSicil").toString());
    EXPECT_EQ(alan("IseBaslamaTarihi").toString(), u"03.02.2020"_s);
    EXPECT_TRUE(alan("IsiTerkTarihi").toString().isEmpty());
    EXPECT_TRUE(alan("IsyeriTamAdresi").toString().contains(u"Çiçek Mah."_s));
    // The accountant's fields from the accountant's own record of the year.
    EXPECT_EQ(alan("SMMMFirmaKodu").toString(), u"SM"_s);
    EXPECT_EQ(alan("SMMMAdiSoyadi").toString(), u"Deniz Kaya"_s);
    EXPECT_EQ(alan("SMMMUnvani").toString(), u"SMMM"_s);
    EXPECT_EQ(alan("SMMMVergiKimlikNo").toString(), u"5555555555"_s);
    EXPECT_TRUE(alan("SMMMAdres2").toString().contains(u"Ankara"_s));
    // The administrator may see the authority password: opened for the printout.
    EXPECT_EQ(alan("Maliye_Parola").toString(), u"gib-parola"_s);

    // An individual with a five-character identity number: the tax number; no accountant.
    v.Bosalt();
    v.FirmaBilgileriniDoldur(u"R2"_s, 2024);
    f.First();
    EXPECT_EQ(alan("MukellefKunye").toString(), u"Dairenizin 12345 T.C. Kimlik Numaralı Gelir Vergisi Mükellefiyim."_s);
    EXPECT_EQ(alan("Vergi_TC_No").toString(), u"9876543210"_s);
    EXPECT_TRUE(alan("SMMMAdiSoyadi").isNull());

    // Six managers fill the four groups with the first four; the second partner is none.
    v.OrtaklariDoldur(u"R1"_s, 2024);
    TBellekTablosu &y = *v.Tablo(u"FirmaYetkili"_s);
    ASSERT_EQ(y.RecordCount(), 1);
    y.First();
    EXPECT_EQ(y.FieldByName(u"Adi_Soyadi"_s).toString(), u"Ortak1 Soy"_s);
    EXPECT_EQ(y.FieldByName(u"Adi_Soyadi_2"_s).toString(), u"Ortak3 Soy"_s);
    EXPECT_EQ(y.FieldByName(u"Adi_Soyadi_4"_s).toString(), u"Ortak5 Soy"_s);
    EXPECT_EQ(y.FieldByName(u"VergiTcNo"_s).toString(), u"11111111111"_s);
    v.OrtaklariDoldur(u"R2"_s, 2024);
    EXPECT_EQ(v.Tablo(u"Ortaklar"_s)->RecordCount(), 0);
    EXPECT_EQ(y.RecordCount(), 0);

    // The rights: granted is true or a text starting with 1; without them the passwords stay empty.
    const auto onceki = RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi;
    const std::pair<QVariant, bool> haklar[] = {
        {QVariant(true), true},   {QVariant(u"1"_s), true},  {QVariant(u"10"_s), true},    {QVariant(u"true"_s), true},
        {QVariant(false), false}, {QVariant(u"0"_s), false}, {QVariant(u"evet"_s), false}, {QVariant(), false}};
    for (const auto &[deger, var] : haklar) {
        RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi = [d = deger](const QString &) { return d; };
        EXPECT_EQ(RaporYetkisiVar(u"Parola_Gib"_s), var) << deger.toString().toStdString();
    }
    RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi = [](const QString &) { return QVariant(u"0"_s); };
    v.Bosalt();
    v.FirmaBilgileriniDoldur(u"R1"_s, 2024);
    RaporMerkeziServisleri().RaporMerkeziYetkiDegeriKancasi = onceki;
    f.First();
    EXPECT_TRUE(alan("Maliye_Parola").toString().isEmpty());

    // The chart: levels and group accounts; the report functions over it.
    v.Bosalt();
    v.HesapPlaniniDoldur(u"R1"_s, 2024);
    TBellekTablosu &h = *v.Tablo(u"Muh_Hesap_Plani"_s);
    ASSERT_EQ(h.RecordCount(), 4);
    const auto tur = [&h](int i) { return h.Kayit(i).at(h.FieldIndex(u"Hesap_Turu"_s)); };
    EXPECT_EQ(tur(0).toInt(), 1);
    EXPECT_EQ(tur(1).toInt(), 2);
    EXPECT_TRUE(tur(2).isNull());
    EXPECT_EQ(h.Kayit(2).at(h.FieldIndex(u"Seviye"_s)).toInt(), 3);
    EXPECT_EQ(ekran->MuhHesapAdiBul(u" 100 01 "_s), u"Hesap 100 01"_s);
    EXPECT_TRUE(ekran->MuhHesapAdiBul(u"999"_s).isEmpty());
    EXPECT_EQ(TRaporMerkeziVerileri::HesapKoduGirintisi(u"100 01 001"_s, u"--"_s), u"----"_s);
}

// A new user's archive is not empty: the first report centre finds the ready design the program ships, opens it
// and prints the working firm's chart with it. An archive the user already has stays as it is.
TEST_F(RaporMerkeziProgrami, ANewArchiveStartsWithTheReadyDesign)
{
    QDir(TRaporMerkezi::ArsivKlasoru()).removeRecursively();
    {
        TRaporMerkezi yeni;
        yeni.KlasorSec(TRaporMerkezi::ArsivKlasoru());
        ASSERT_TRUE(yeni.RaporSec(u"Hesap Planı"_s)) << yeni.grListe->rowCount();
        const QString dosya = yeni.OdaktakiRapor();
        EXPECT_TRUE(QFileInfo(dosya).isWritable());
        EXPECT_NO_THROW(Rapor::TasarimOku(dosya));
        ASSERT_TRUE(yeni.RaporYazdir()) << mesajlar().toStdString();
        const QStringList satirlar = basilanlar(Rapor::AktifRaporAl()->Hazir());
        for (const QString &s : {u"HESAP PLANI"_s, u"100 01 001"_s, u"        Hesap 100 01 001"_s})
            EXPECT_TRUE(satirlar.contains(s)) << s.toStdString() << "\n" << satirlar.join(u'\n').toStdString();
        EXPECT_FALSE(satirlar.join(u'\n').contains(u"Kasa R2"_s));
    }
    // the user's own archive, emptied, is not filled again
    QFile::remove(QDir(TRaporMerkezi::ArsivKlasoru()).filePath(u"Hesap Planı.prx"_s));
    TRaporMerkezi ikinci;
    ikinci.KlasorSec(TRaporMerkezi::ArsivKlasoru());
    EXPECT_EQ(ikinci.grListe->rowCount(), 0);
}

// The archive is shown as "Rapor Arşivi"; a user's archive under the older name without Turkish letters moves to it
// with its designs and is not filled with the shipped ones.
TEST_F(RaporMerkeziProgrami, AnArchiveUnderTheOldNameMovesToTheTurkishName)
{
    const QString kok = QDir::cleanPath(TRaporMerkezi::ArsivKlasoru());
    EXPECT_EQ(QFileInfo(kok).fileName(), u"Rapor Arşivi"_s);
    QDir(kok).removeRecursively();
    const QString eski = QFileInfo(kok).absolutePath() + u"/Rapor Arsivi"_s;
    ASSERT_TRUE(QDir().mkpath(eski + u"/Bordro"_s));
    {
        QFile f(eski + u"/Bordro/Benim.prx"_s);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    TRaporMerkezi ekran;
    EXPECT_FALSE(QFileInfo::exists(eski));
    EXPECT_TRUE(QFileInfo::exists(kok + u"/Bordro/Benim.prx"_s));
    EXPECT_FALSE(QFileInfo::exists(kok + u"/Hesap Planı.prx"_s));
}
