// The declaration base screen in the program as main() starts it, through a stamp-duty screen over it that the
// navigator opens by its class name: the register keeps one row a period, quarters and slices make their own
// rows, the nothing-to-declare question, the identity check, the schema check's outcome kept with the row, and
// the base screen itself refused with its reason.
#include "authority/GibOturumu.h"
#include "authority/ekran/GibBaglan.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "common/ag/HttpIstemcisi.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/OfisSorgulari.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/baglama/BeyanBaglayici.h"
#include "declarations/ekran/BazBeyanname.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "shell/Merkez.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "ui_BazBeyanname.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// A stamp-duty screen as the declaration screens will derive: its binding, code and kind, and the total bound.
class TTestDamga : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TTestDamga(QWidget *parent = nullptr) : TBazBeyanname(parent) {}
    QLineEdit *aToplamDamgaVergisi = nullptr;

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override
    {
        TBazBeyanname::Tanimlar(t);
        t.BeyanSinifi = u"DAMGA_1"_s;
        t.BeyanKodu = u"DAMGA"_s;
        t.BeyanTuru = btDAMGA;
        t.GenelTag = true;
        t.SonVerilisTarihi = {1, 26};
        t.DefaultBeyanTipi = u"aylik"_s;
    }
    void EkranaBagla() override
    {
        DonemTipleri = {bdtAylik, bdt3Aylik, bdt15Gunluk};
        aToplamDamgaVergisi = new QLineEdit(this);
        aToplamDamgaVergisi->setObjectName(u"aToplamDamgaVergisi"_s);
        Baglayici()->Bagla(u"ozel/toplamDamgaVergisi"_s, aToplamDamgaVergisi);
        // an amount typed and one computed from it, as the returns' screens have them
        aGirilen = new TvxCurrencyEdit(this);
        aHesaplanan = new TvxCurrencyEdit(this);
        aHesaplanan->setEnabled(false);
    }
    void BeyannameyiHesapla() override
    {
        ++Hesaplama;
        Beyanname_AlanHesapla(aHesaplanan, EValue(aGirilen) + EValue(aGirilen));
    }

public:
    TvxCurrencyEdit *aGirilen = nullptr, *aHesaplanan = nullptr;
    int Hesaplama = 0;
    void DonemDegisti() override
    {
        TBazBeyanname::DonemDegisti();
        Beyan()->beyanname()->Oge(u"kodVer"_s)->SetDeger(Beyan()->XSDSemasi());
    }
};

// A VAT-2 screen with nothing of its own: its version comes from the valid-declarations list by the due date.
class TTestKdv2 : public TBazBeyanname
{
    Q_OBJECT
public:
    explicit TTestKdv2(QWidget *parent = nullptr) : TBazBeyanname(parent) {}

protected:
    void Tanimlar(TBeyanTuruTanimi &t) override
    {
        TBazBeyanname::Tanimlar(t);
        t.BeyanSinifi = u"KDV2_1"_s;
        t.BeyanKodu = u"KDV2"_s;
        t.BeyanTuru = btKDV2;
        t.GenelTag = true;
        t.SonVerilisTarihi = {1, 26};
        t.DefaultBeyanTipi = u"aylik"_s;
    }
    void EkranaBagla() override { DonemTipleri = {bdtAylik}; }
};

namespace {

class DamgaEkrani : public TGirisliProgramTesti
{
protected:
    static inline QTemporaryDir *xsd = nullptr;
    // The program's data folder with a valid-declarations list of the test's own in its code folder.
    static inline QTemporaryDir *veri = nullptr;
    static inline QString eskiVeri;
    static QString listeDosyasi() { return veri->filePath(u"ebyn/gecerliBeyannameler.xml"_s); }
    static void listeYaz()
    {
        QFile f(listeDosyasi());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n"
                "<beyanname><kod>KDV2</kod><versiyon>8</versiyon><yayimTarihi>01.01.2019</yayimTarihi></beyanname>\n"
                "<beyanname><kod>KDV2</kod><versiyon>9</versiyon><yayimTarihi>01.06.2019</yayimTarihi></beyanname>\n"
                "</beyannameler>\n");
    }

    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        xsd = new QTemporaryDir;
        TBazBeyanname::XsdKlasoruAta(xsd->path());
        eskiVeri = ProgramVeriKlasoru();
        veri = new QTemporaryDir;
        const QDir kaynak(eskiVeri);
        for (const QFileInfo &g : kaynak.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (g.fileName() != u"ebyn"_s)
                QFile::link(g.absoluteFilePath(), veri->filePath(g.fileName()));
        QDir(veri->path()).mkdir(u"ebyn"_s);
        for (const QFileInfo &g : QDir(kaynak.filePath(u"ebyn"_s)).entryInfoList(QDir::Files))
            QFile::link(g.absoluteFilePath(), veri->filePath(u"ebyn/"_s + g.fileName()));
        listeYaz();
        ProgramVeriKlasoruAta(veri->path());
        FormSinifiKaydet(TTestDamga::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TTestDamga>(s); });
        FormSinifiKaydet(TTestKdv2::staticMetaObject, [](QWidget *s) { return BeyanEkraniUret<TTestKdv2>(s); });
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                          "(2019, 'DV1', 'Damga Ltd', 1)"_s);
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, "
            "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, IS_TELEFONU1) VALUES (2019, 'DV1', "
            "'Damga Ltd', 'Damga', 'Ltd', 34250, '1234567890', 'MV1', '02125551234')"_s);
        // the accountant, the declaration's preparer
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO) VALUES "
                          "(2019, 'MV1', 'Ali', 'Mali', '9876543210')"_s);
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET IS_TELEFONU1 = '02165554433' WHERE FIRMA_KODU = 'MV1'"_s);
        // a firm that names no accountant firm: its record's accountant section is the preparer
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                          "(2019, 'DV2', 'Pul Ltd', 1)"_s);
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI_KODU, "
            "VERGI_KIMLIK_NO, IS_TELEFONU1, SMMM_ADI_SOYADI, SMMM_VERGI_KIMLIK_NO, SMMM_TC_KIMLIK_NO, SMMM_EPOSTA, "
            "SMMM_TELEFON, SMMM_ODA_SIC_NO) VALUES (2019, 'DV2', 'Pul Ltd', 'Pul', 'Ltd', 34250, '1234567891', "
            "'02125551234', 'Zeynep Nur Kaya', '1112223334', '22233344455', 'zeynep@defter.tr', '03124445566', "
            "'ODA-77')"_s);
    }
    static void TearDownTestSuite()
    {
        TBazBeyanname::XsdKlasoruAta(QString());
        delete xsd;
        xsd = nullptr;
        ProgramVeriKlasoruAta(eskiVeri);
        delete veri;
        veri = nullptr;
        TGirisliProgramTesti::TearDownTestSuite();
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        for (const QString &f : QDir(xsd->path()).entryList(QDir::Files))
            QFile::remove(xsd->filePath(f));
        m().FirmaSec(u"DV1"_s, 2019);
    }
    void TearDown() override
    {
        // the navigator would take a screen still there for the next one of its class or a base of it
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    // The screen opened by the navigator from its class name.
    TTestDamga *ac()
    {
        GlobalVelnaProje->FormAc(&TTestDamga::staticMetaObject, false);
        return qobject_cast<TTestDamga *>(GlobalVelnaProje->AktifForm.data());
    }
    // The schema file of the version the screen writes now.
    void semaKoy(TTestDamga *f)
    {
        QFile::copy(QStringLiteral(PELORIN_TEST_VERI) + u"/metin_xsd/DAMGA_deneme.xsd"_s,
                    xsd->filePath(f->Beyan()->XSDSemasi() + u".xsd"_s));
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(u"SELECT DONEM_TIPI, BEYAN_DONEMI, DILIM, BEYAN_EDILECEK_BILGIM_YOK, SEMA_DURUMU, "
                                  "XML_DOSYA, BEYAN_TIPI FROM PEL_BYN_BEYANNAMELER ORDER BY DONEM_TIPI, BEYAN_DONEMI, "
                                  "DILIM"_s);
    }
};

TEST_F(DamgaEkrani, SavesKeepOneRowAPeriodAndReopenIt)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    semaKoy(f);
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER."_s + f->Beyan()->XSDSemasi());
    EXPECT_EQ(f->ui->aMukellefVergiNo->text(), u"1234567890"_s);
    f->DonemSec(bdtAylik, 3);
    f->aToplamDamgaVergisi->setText(u"12.50"_s);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    f->aToplamDamgaVergisi->setText(u"13.75"_s);
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), 0);
    EXPECT_EQ(r[0][1].toInt(), 3);
    EXPECT_TRUE(r[0][2].isNull());
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString();
    EXPECT_EQ(r[0][6].toInt(), int(btDAMGA));
    const QString xml = r[0][5].toString();
    EXPECT_TRUE(xml.contains(u"<toplamDamgaVergisi>13.75</toplamDamgaVergisi>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"xsi:noNamespaceSchemaLocation=\"%1.xsd\""_s.arg(f->Beyan()->XSDSemasi())));
    EXPECT_TRUE(xml.contains(u"<vergiNo>1234567890</vergiNo>"_s));

    // another period starts empty; coming back reloads the stored one
    f->DonemSec(bdtAylik, 4);
    EXPECT_EQ(f->aToplamDamgaVergisi->text(), u""_s);
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(f->aToplamDamgaVergisi->text(), u"13.75"_s);

    // quarters by their first month, slices as rows of their own
    for (int ceyrek : {1, 4, 7, 10}) {
        f->DonemSec(bdt3Aylik, ceyrek);
        f->aToplamDamgaVergisi->setText(u"1"_s);
        f->VelnaForm1->Kayit();
    }
    for (int dilim : {1, 2}) {
        f->DonemSec(bdt15Gunluk, 5, dilim);
        f->aToplamDamgaVergisi->setText(u"2"_s);
        f->VelnaForm1->Kayit();
    }
    // the slice stays in its hidden box when the kind goes back to monthly, and counts no more
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(f->ui->aDilimTipi->currentData().toInt(), 2);
    EXPECT_EQ(f->Anahtar().Dilim, 0);
    EXPECT_EQ(f->aToplamDamgaVergisi->text(), u"13.75"_s);
    r = satirlar();
    QStringList anahtarlar;
    for (const auto &s : r)
        anahtarlar << u"%1/%2/%3"_s.arg(s[0].toInt()).arg(s[1].toInt()).arg(s[2].isNull() ? u"-"_s : s[2].toString());
    EXPECT_EQ(anahtarlar,
              (QStringList{u"0/3/-"_s, u"1/1/-"_s, u"1/4/-"_s, u"1/7/-"_s, u"1/10/-"_s, u"4/5/1"_s, u"4/5/2"_s}))
        << mesajlar().toStdString();

    // the summary a worksheet reads finds the screen's quarter by the quarter's last month
    ProgramdaCalistir(u"UPDATE PEL_BYN_BEYANNAMELER SET ODENECEK = 44 WHERE DONEM_TIPI = 1 AND BEYAN_DONEMI = 4"_s);
    TBeyannameOzeti o;
    BeyannameOzetiOku(u"DV1"_s, 2019, btDAMGA, bdt3Aylik, 6, 0, o);
    EXPECT_EQ(o.Odenecek, Currency::Tamsayi(44));
}

TEST_F(DamgaEkrani, NothingToDeclareAsksFirst)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    semaKoy(f);
    f->DonemSec(bdtAylik, 6);
    f->aToplamDamgaVergisi->setText(u"5"_s);
    f->ui->aBeyanEdilecekBilgimYoktur->setChecked(true);
    program->MesajCevabi = [](const QString &) { return dgHayir; };
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    // the question and nothing after it
    EXPECT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"Beyan edilecek bilgim bulunmamaktadır işaretini"_s)) << mesajlar().toStdString();

    program->MesajCevabi = [](const QString &) { return dgEvet; };
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(r[0][3].toBool());
    const QString xml = r[0][5].toString();
    EXPECT_TRUE(xml.contains(u"<beyanimYok"_s)) << xml.toStdString();
    EXPECT_FALSE(xml.contains(u"<ozel"_s)) << xml.toStdString();
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString();

    f->DonemSec(bdtAylik, 7);
    EXPECT_FALSE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());
    f->DonemSec(bdtAylik, 6);
    EXPECT_TRUE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());
}

TEST_F(DamgaEkrani, RefusedAndUncheckedSaves)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 8);
    f->aToplamDamgaVergisi->setText(u"5"_s);

    // no taxpayer number: refused with its message, nothing stored
    f->ui->aMukellefVergiNo->clear();
    f->ui->aMukellefTCKimlikNo->clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    EXPECT_TRUE(mesajlar().contains(u"Vergi Sorumlusunun Bölümünde yer alan Vergi Kimlik Numarası veya TC Kimlik "
                                    "Numarası Girilmesi Zorunludur."_s))
        << mesajlar().toStdString();
    f->ui->aMukellefVergiNo->setText(u"1234567890"_s);

    // no schema file: saved, marked not validated, the message names the file
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Dogrulanmadi));
    EXPECT_TRUE(mesajlar().contains(f->Beyan()->XSDSemasi() + u".xsd"_s)) << mesajlar().toStdString();

    // a value the schema refuses: the message, the row kept, marked failed
    semaKoy(f);
    program->mesajlar.clear();
    f->aToplamDamgaVergisi->setText(u"5000"_s);
    f->VelnaForm1->Kayit();
    r = satirlar();
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecersiz));
    EXPECT_TRUE(r[0][5].toString().contains(u"5000"_s));
    EXPECT_TRUE(mesajlar().contains(u"Oluşturulan XML dosyası şematron kontrolünden geçemedi. Detaylar aşağıdadır."_s))
        << mesajlar().toStdString();
}

TEST_F(DamgaEkrani, ThePreparerOfTheFirmRecordsAccountantSectionFillsItsSectionAndIsSaved)
{
    m().FirmaSec(u"DV2"_s, 2019);
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 8);
    const struct
    {
        QLineEdit *alan;
        const char *deger;
    } alanlar[] = {{f->ui->aGonderenVergiNo, "1112223334"}, {f->ui->aGonderenTcKimlikNo, "22233344455"},
                   {f->ui->aGonderenAdi, "ZEYNEP NUR"},     {f->ui->aGonderenSoyadi, "KAYA"},
                   {f->ui->aGonderenTicSicilNo, "ODA-77"},  {f->ui->aGonderenEPosta, "zeynep@defter.tr"},
                   {f->ui->aGonderenAlanKodu, "312"},       {f->ui->aGonderenTelNo, "4445566"}};
    for (const auto &a : alanlar)
        EXPECT_EQ(a.alan->text(), QString::fromUtf8(a.deger)) << a.alan->objectName().toStdString();
    f->aToplamDamgaVergisi->setText(u"5"_s);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_FALSE(mesajlar().contains(u"Düzenleyen"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(r[0][5].toString().contains(u"<vergiNo>1112223334</vergiNo>"_s)) << r[0][5].toString().toStdString();
}

// Three sections of the general page have fields of the same caption: a required one left empty is named with its
// section.
TEST_F(DamgaEkrani, ARequiredFieldLeftEmptyIsNamedWithItsSection)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 8);
    f->aToplamDamgaVergisi->setText(u"5"_s);
    const struct
    {
        QLineEdit *alan;
        const char *mesaj;
    } durumlar[] = {
        {f->ui->aMukellefSoyadi, "\"Vergi Sorumlusunun / Soyadı (Unvanı)\" alanının doldurulması zorunludur."},
        {f->ui->aDuzenleyenSoyadi,
         "\"Beyannamenin Hangi Sıfatla Verildiği / Soyadı (Unvanın Devamı)\" alanının doldurulması zorunludur."},
        {f->ui->aGonderenSoyadi,
         "\"Beyannameyi Düzenleyen / Soyadı (Unvanın Devamı)\" alanının doldurulması zorunludur."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.mesaj);
        const QString eski = d.alan->text();
        ASSERT_FALSE(eski.isEmpty());
        d.alan->clear();
        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        EXPECT_TRUE(satirlar().isEmpty());
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.mesaj))) << mesajlar().toStdString();
        d.alan->setText(eski);
    }
}

// The version is the list's last one published before the period's due date; without a list the screen says so
// once and writes version 1.
TEST_F(DamgaEkrani, TheVersionComesFromTheValidDeclarationsList)
{
    GlobalVelnaProje->FormAc(&TTestKdv2::staticMetaObject, false);
    auto *f = qobject_cast<TTestKdv2 *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    // due 26 April, before the 9th was published; June's return is due 26 July
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.KDV2_8"_s);
    f->DonemSec(bdtAylik, 6);
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.KDV2_9"_s);
    EXPECT_EQ(f->Beyan()->XSDSemasi(), u"KDV2_9"_s);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    delete f;

    ASSERT_TRUE(QFile::remove(listeDosyasi()));
    TTestDamga *d = ac();
    ASSERT_NE(d, nullptr) << mesajlar().toStdString();
    d->DonemSec(bdtAylik, 4);
    d->DonemSec(bdtAylik, 5);
    EXPECT_EQ(d->ui->aVersiyonNo->text(), u"VER.DAMGA_1"_s);
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"gecerliBeyannameler*.xml"_s)) << mesajlar().toStdString();
    delete d;
    // another screen of the same run is not told again
    GlobalVelnaProje->FormAc(&TTestKdv2::staticMetaObject, false);
    f = qobject_cast<TTestKdv2 *>(GlobalVelnaProje->AktifForm.data());
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 6);
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.KDV2_1"_s);
    EXPECT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    listeYaz();
}

TEST_F(DamgaEkrani, TheBaseScreenItselfIsRefused)
{
    GlobalVelnaProje->FormAc(&TBazBeyanname::staticMetaObject, false);
    QWidget *acik = GlobalVelnaProje->AktifForm.data();
    EXPECT_TRUE(!acik || QString::fromLatin1(acik->metaObject()->className()) != u"TBazBeyanname"_s);
    EXPECT_TRUE(mesajlar().contains(u"BazBeyanname: BeyanSinifi atanmamış. (Tanimlar fonksiyonu hatası)"_s))
        << mesajlar().toStdString();
}

// The enabled amount edits recompute the declaration as they change, once however often they are hooked; the computed
// edit takes its value while shown and is cleared while hidden; an amount is read exactly as typed.
TEST_F(DamgaEkrani, AmountEditsRecomputeTheDeclaration)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->HesaplamaAlanlariniBagla();
    f->HesaplamaAlanlariniBagla();
    f->Hesaplama = 0;
    f->aGirilen->setText(u"1.234.567,89"_s);
    EXPECT_EQ(f->Hesaplama, 1);
    EXPECT_EQ(TBazBeyanname::EValue(f->aGirilen), Currency::HamDegerden(12345678900));
    EXPECT_EQ(TBazBeyanname::EValue(f->aHesaplanan), Currency::HamDegerden(24691357800))
        << f->aHesaplanan->text().toStdString();
    // the computed edit writes no loop back
    f->aHesaplanan->setText(u"5"_s);
    EXPECT_EQ(f->Hesaplama, 1);
    f->aHesaplanan->hide();
    f->aGirilen->setText(u"10"_s);
    EXPECT_EQ(f->Hesaplama, 2);
    EXPECT_TRUE(f->aHesaplanan->text().isEmpty());
    f->aGirilen->setText(u"on lira"_s);
    EXPECT_EQ(TBazBeyanname::EValue(f->aGirilen), Currency());
}

// Print shows the XML the copy command puts on the clipboard; a page follows its controls' visibility and gives the
// focus back to the page before it.
TEST_F(DamgaEkrani, PrintCopyAndPages)
{
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 9);
    f->aToplamDamgaVergisi->setText(u"7"_s);
    f->VelnaForm1->Yazdir();
    ASSERT_EQ(program->mesajlar.size(), 1);
    EXPECT_TRUE(program->mesajlar[0].contains(u"<toplamDamgaVergisi>7</toplamDamgaVergisi>"_s))
        << mesajlar().toStdString();
    QAction *kopyala = f->findChild<QAction *>(u"mnuXMLKodunuKopyala"_s);
    ASSERT_NE(kopyala, nullptr);
    kopyala->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), program->mesajlar[0]);
    EXPECT_TRUE(satirlar().isEmpty()); // neither saves

    auto *sayfa = new QWidget;
    auto *alan = new QLineEdit(sayfa);
    f->ui->TabKontrol->addTab(sayfa, u"Ek"_s);
    f->ui->TabKontrol->setCurrentWidget(sayfa);
    f->SekmeGorunurlugunuAyarla(sayfa, {alan});
    EXPECT_TRUE(f->ui->TabKontrol->isTabVisible(1));
    EXPECT_EQ(f->ui->TabKontrol->currentIndex(), 0);
    alan->hide();
    f->SekmeGorunurlugunuAyarla(sayfa, {alan});
    EXPECT_FALSE(f->ui->TabKontrol->isTabVisible(1));
}

// The send of the screen's declaration through the tax office stand-in, at a fixed moment: the outcome of each
// answer, the packet removed afterwards, the declaration file left in XMLBeyan.
TEST_F(DamgaEkrani, SendsThePacketAndReportsTheOutcome)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    TBazBeyanname::GonderimZamaniAta(QDateTime(QDate(2019, 4, 5), QTime(14, 3, 7)));
    ProgramdaCalistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                      "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), gib.Adres()));
    // a packet goes up under the accountant's office credentials
    ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET MALIYE_KULLANICI_ADI = '%1', MALIYE_PAROLA = '%2', "
                      "MALIYE_SIFRE = '%3' WHERE FIRMA_KODU = 'MV1'"_s.arg(
                          gib.KullaniciAdi, GizliMetinSifrele(gib.Parola), GizliMetinSifrele(gib.Sifre)));
    QStringList ayrintilar;
    MesajYanitlayiciAta([&ayrintilar](TMesajFormu_Sanal &f) {
        program->mesajlar << f.Metin->text();
        ayrintilar << f.MesajKutusu->toPlainText();
        return dgTamam;
    });
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 3);
    f->aToplamDamgaVergisi->setText(u"3"_s);

    const QString ad = TBazBeyanname::PaketAdi(u"DAMGA"_s, f->XMLVersiyon, QDate(2019, 3, 31),
                                               AktifKullanici.KullaniciKodu, TBazBeyanname::GonderimZamani());
    const nlohmann::ordered_json oid = {{"paketOid", "PKT1"}};
    struct Durum
    {
        const char *Ad;
        TTestYaniti Yukleme;
        bool KontrolCoker;
        QString KodCevabi;
        QString Mesaj;
        QString Ayrinti;
    };
    const QList<Durum> durumlar = {
        {"checked",
         TGibTestSunucusu::Json(oid),
         false,
         gib.DogrulamaKodu,
         ad + u" isimli paket başarıyla gönderilmiştir."_s,
         {}},
        {"check fails", TGibTestSunucusu::Json(oid), true, gib.DogrulamaKodu,
         ad + u" isimli paketin gönderim işlemi aşağıdaki şekilde sonuçlanmıştır."_s, u"Paket Durumu : 1"_s},
        {"no packet id",
         TGibTestSunucusu::Json({{"durum", "ok"}}),
         false,
         gib.DogrulamaKodu,
         u"Paket gönderimi başarısız !"_s,
         {}},
        {"login refused", TGibTestSunucusu::Json(oid), false, u"XXXX"_s, u"Paket gönderimi başarısız !"_s, {}},
    };
    const auto kontrol = gib.Komutlar.value("taslakBeyannameService_kontrolPaket");
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Ad);
        program->mesajlar.clear();
        ayrintilar.clear();
        gib.YuklemeYaniti = d.Yukleme;
        gib.Komutlar.insert("taslakBeyannameService_kontrolPaket",
                            d.KontrolCoker
                                ? TGibTestSunucusu::TKomut([](const nlohmann::ordered_json &, const TTestIstegi &) {
                                      return TTestYaniti::Metin(500, "hata");
                                  })
                                : kontrol);
        const QString kod = d.KodCevabi;
        program->ModalCevabi = [kod](QDialog &d) { return GibGirisiniYanitla(d, kod); };
        f->VelnaForm1->InterneteGonder();
        ASSERT_FALSE(program->mesajlar.isEmpty());
        EXPECT_EQ(program->mesajlar.last(), d.Mesaj)
            << mesajlar().toStdString() << " istek: " << gib.Sunucu.Istekler.size() << " giris: " << gib.GirisSayisi;
        if (!d.Ayrinti.isEmpty()) {
            EXPECT_TRUE(ayrintilar.last().contains(d.Ayrinti)) << ayrintilar.last().toStdString();
        }
        EXPECT_TRUE(QDir(calisma.filePath(u"PAKETLER"_s)).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(QDir(calisma.filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files).size(), 1);
    }
    EXPECT_TRUE(satirlar().isEmpty()); // the send stores nothing
    // every send that logged in logged out again
    EXPECT_EQ(gib.CikisTokenlari.size(), 3);
    TBazBeyanname::GonderimZamaniAta(QDateTime());
    BeyanCalismaKlasoruAta(QString());
    MesajYanitlayiciAta([](TMesajFormu_Sanal &f) {
        program->mesajlar << f.Metin->text();
        return program->MesajCevabi ? program->MesajCevabi(f.Metin->text()) : dgTamam;
    });
}

// An upload whose transport fails (an error status, an answer cut off or never given, the time-out, kept short by
// the read time-out setting) is told as a failed send with its reason, and cleaned up like any other: no packet
// left, one logout, the register as it was.
TEST_F(DamgaEkrani, AFailedUploadIsToldAndCleanedUp)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    const auto ayar = [](const char *kod, const QString &deger) {
        ProgramdaCalistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', "
                          "'%2') MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    };
    ayar(kGibSunucuAdresiAyari, gib.Adres());
    ayar(kHttpOkumaZamanAsimiAyari, u"1000"_s);
    ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET MALIYE_KULLANICI_ADI = '%1', MALIYE_PAROLA = '%2', "
                      "MALIYE_SIFRE = '%3' WHERE FIRMA_KODU = 'MV1'"_s.arg(
                          gib.KullaniciAdi, GizliMetinSifrele(gib.Parola), GizliMetinSifrele(gib.Sifre)));
    QStringList ayrintilar;
    const auto ayrintiKorumasi = program->AyrintilariTopla(ayrintilar);
    const auto geriAl = qScopeGuard([] {
        ProgramdaCalistir(
            u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = '%1'"_s.arg(QString::fromLatin1(kHttpOkumaZamanAsimiAyari)));
        BeyanCalismaKlasoruAta(QString());
    });
    program->ModalCevabi = [kod = gib.DogrulamaKodu](QDialog &d) { return GibGirisiniYanitla(d, kod); };
    TTestDamga *f = ac();
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 3);
    f->aToplamDamgaVergisi->setText(u"3"_s);
    f->VelnaForm1->Kayit();
    const auto kayitli = satirlar();
    ASSERT_EQ(kayitli.size(), 1) << mesajlar().toStdString();
    // the screen then differs from the stored row: the send must not store it
    f->aToplamDamgaVergisi->setText(u"4"_s);

    for (const auto &[ad, yukleme, neden] : TGibTestSunucusu::BasarisizYuklemeler()) {
        SCOPED_TRACE(ad);
        program->mesajlar.clear();
        ayrintilar.clear();
        gib.YuklemeYaniti = yukleme;
        const qsizetype cikislar = gib.CikisTokenlari.size();
        EXPECT_NO_THROW(f->VelnaForm1->InterneteGonder());
        ASSERT_EQ(program->mesajlar, QStringList{u"Paket gönderimi başarısız !"_s}) << mesajlar().toStdString();
        EXPECT_TRUE(ayrintilar.last().startsWith(neden)) << ayrintilar.last().toStdString();
        EXPECT_FALSE(ayrintilar.last().contains(gib.Tokenlar.last())) << ayrintilar.last().toStdString();
        EXPECT_TRUE(QDir(calisma.filePath(u"PAKETLER"_s)).entryList(QDir::Files | QDir::Hidden).isEmpty());
        ASSERT_EQ(gib.CikisTokenlari.size(), cikislar + 1);
        EXPECT_EQ(gib.CikisTokenlari.last(), gib.Tokenlar.last());
        EXPECT_EQ(satirlar(), kayitli);
    }
}

TEST(BazBeyanname, ThePacketName)
{
    const QDateTime an(QDate(2019, 4, 5), QTime(14, 3, 7));
    struct Durum
    {
        QString Kullanici, Beklenen;
    };
    const QList<Durum> durumlar = {
        {u"ÜYE7"_s, u"KDV2_9_201903_UYE7_20190405_140307.zip"_s},
        {u"a/b:c"_s, u"KDV2_9_201903_abc_20190405_140307.zip"_s},
        {u"ŞİRKETKULLANICISI1"_s, u"KDV2_9_201903_SIRKETKULLANICI_20190405_140307.zip"_s},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(TBazBeyanname::PaketAdi(u"KDV2"_s, 9, QDate(2019, 3, 31), d.Kullanici, an), d.Beklenen);
    }
}

TEST(BazBeyanname, TheDueDate)
{
    struct Durum
    {
        int Gun, Ay;
        QDate Baslangic, Beklenen;
    };
    const QList<Durum> durumlar = {
        {23, 1, QDate(2019, 3, 1), QDate(2019, 4, 23)},
        {31, 1, QDate(2019, 1, 1), QDate(2019, 2, 28)}, // past the month's end: its last day
        {31, 1, QDate(2020, 1, 1), QDate(2020, 2, 29)},
        {26, 0, QDate(2019, 5, 15), QDate(2019, 5, 26)},
        {26, 1, QDate(2019, 12, 15), QDate(2020, 1, 26)},
    };
    for (const auto &d : durumlar) {
        EXPECT_EQ(TBazBeyanname::BeyanSonVerilmeTarihi(d.Gun, d.Ay, d.Baslangic), d.Beklenen)
            << d.Baslangic.toString().toStdString();
    }
}

} // namespace

#include "test_ekran_damga_program.moc"
