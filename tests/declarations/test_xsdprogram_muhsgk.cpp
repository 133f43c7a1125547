// The base screen of the schema-driven declarations in the program as main() starts it, through two screens the
// navigator opens by their class names: one over the authority's withholding schema, one over a small schema with
// the nothing-to-declare element. The schema files lie in a data folder of the test's own, beside the shipped data.
#include "common/ProgramKlasorleri.h"
#include "common/xml/XmlBelge.h"
#include "database/Firma.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "declarations/xsdekran/YeniBazBeyanname.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/PaylasilanDosya.h"
#include "ui_YeniBazBeyanname.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The withholding return as its screen will derive: its code and kind, and one amount of its own on a page.
class TTestMuhsgk : public TYeniBazBeyanname
{
    Q_OBJECT
public:
    explicit TTestMuhsgk(QWidget *parent = nullptr) : TYeniBazBeyanname(parent) {}
    // Null until EkranaBagla builds the page; the page owns the editor, so the pointer is good
    // only while the screen lives.
    QLineEdit *matrah = nullptr;
    // Counts the OnHesapla signals of the screen's adaptor, raised by the connection made in
    // EkranaBagla.
    int Hesaplama = 0;

protected:
    TBeyanTuruTanimi Tanimlar() override
    {
        TBeyanTuruTanimi t;
        t.BeyanKodu = u"MUHSGK"_s;
        t.BeyanTuru = btMUHSGK;
        t.SonVerilisTarihi = {1, 26};
        t.DefaultBeyanTipi = u"aylik"_s;
        return t;
    }
    // Builds the screen's own page. The editor gets its object name here because that name is the
    // key the adaptor binds by; under another name ozel\matrah would not find this control.
    void EkranaBagla() override
    {
        DonemTipleri = {bdtAylik, bdt3Aylik, bdt15Gunluk};
        // The page starts without a parent; addTab below hands it to the tab control, so page and
        // editor are destroyed with the screen.
        auto *sayfa = new QWidget;
        matrah = new QLineEdit(sayfa);
        matrah->setObjectName(u"xml_beyanname_ozel_matrah"_s);
        ui->TabKontrol->addTab(sayfa, u"Ozel"_s);
        // With the screen as context object the connection ends when the screen is destroyed, so
        // the lambda cannot run on a dead counter.
        connect(BEYAN, &XsdAdaptor::TVelnaXmlAdaptor::OnHesapla, this, [this] { ++Hesaplama; });
    }
};

// A small declaration whose body may be left out for nothing to declare.
class TTestOrnek : public TYeniBazBeyanname
{
    Q_OBJECT
public:
    explicit TTestOrnek(QWidget *parent = nullptr) : TYeniBazBeyanname(parent) {}
    QLineEdit *vergiNo = nullptr, *vergi = nullptr, *kisa = nullptr;

protected:
    TBeyanTuruTanimi Tanimlar() override
    {
        TBeyanTuruTanimi t;
        t.BeyanKodu = u"ORNEK"_s;
        t.BeyanTuru = btDAMGA;
        // One month on, the 26th: period 4 falls due on 26 May and period 8 on 26 September. The
        // schema version chosen for a period depends on this date, which
        // ALaterVersionHidesTheControlsOfWhatItDropped relies on.
        t.SonVerilisTarihi = {1, 26};
        t.DefaultBeyanTipi = u"aylik"_s;
        return t;
    }
    // Puts three editors on one page, each named after the field it binds. The field ozel\kisa
    // exists in the first schema version but not in the second, so that editor is the one whose
    // visibility changes with the period.
    void EkranaBagla() override
    {
        DonemTipleri = {bdtAylik, bdt3Aylik, bdt15Gunluk};
        auto *sayfa = new QWidget;
        vergiNo = new QLineEdit(sayfa);
        vergiNo->setObjectName(u"xml_beyanname_genel_vergiNo"_s);
        vergi = new QLineEdit(sayfa);
        vergi->setObjectName(u"xml_beyanname_ozel_vergi"_s);
        kisa = new QLineEdit(sayfa);
        kisa->setObjectName(u"xml_beyanname_ozel_kisa"_s);
        ui->TabKontrol->addTab(sayfa, u"Ozel"_s);
    }
};

namespace {

// Path of one of the authority's files among the shared ones. Tests that depend on such a file
// start with PAYLASILAN_DOSYA_GEREKIR.
QString yetkili(const QString &ad)
{
    return PaylasilanDosya(u"authority/"_s + ad);
}

// The folder macro has to be a string literal, as it is joined to the subfolder's name at compile
// time.
QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI "/xsdadaptor/") + ad;
}

// The suite shares one data folder and one set of firm records; each test starts with an empty
// declarations table and leaves no screen of these classes open. Tests that alter the folder must
// put it back.
class XsdEkrani : public TGirisliProgramTesti
{
protected:
    // A pointer, so that the folder is created and removed at the suite's set-up and tear-down
    // rather than with the program's static objects.
    static inline QTemporaryDir *klasor = nullptr;
    // The data folder in force before the suite; TearDownTestSuite gives it back to the program.
    static inline QString eskiVeri;

    // The shipped data seen through links, with the schema files and the valid-declarations list added.
    static void veriKlasoruKur()
    {
        klasor = new QTemporaryDir;
        // Read before the folder is switched at the end of this method; afterwards the call would
        // no longer give the shipped data.
        eskiVeri = ProgramVeriKlasoru();
        const QDir gercek(eskiVeri);
        QDir yeni(klasor->path());
        // Everything at the top level is linked as it is, except the two folders that get
        // additional files. Those are made as real folders below, because adding a file through a
        // linked folder would write into the shipped data.
        for (const QString &ad : gercek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (ad != u"ebyn"_s && ad != u"XSD"_s)
                QFile::link(gercek.filePath(ad), yeni.filePath(ad));
        yeni.mkdir(u"ebyn"_s);
        yeni.mkdir(u"XSD"_s);
        const QDir ebyn(gercek.filePath(u"ebyn"_s));
        // The shipped files of ebyn are linked one by one into the real folder, next to the test's
        // own additions.
        for (const QString &ad : ebyn.entryList(QDir::Files))
            QFile::link(ebyn.filePath(ad), yeni.filePath(u"ebyn/"_s + ad));
        QFile::link(veri(u"gecerliBeyannameler.xml"_s), yeni.filePath(u"ebyn/gecerliBeyannameler.xml"_s));
        QFile::link(yetkili(u"MUHSGK_21_Kodlar.xml"_s), yeni.filePath(u"ebyn/MUHSGK_21_Kodlar.xml"_s));
        QFile::link(yetkili(u"MUHSGK_21.xsd"_s), yeni.filePath(u"XSD/MUHSGK_21.xsd"_s));
        QFile::link(yetkili(u"EBYN.xsd"_s), yeni.filePath(u"XSD/EBYN.xsd"_s));
        // Linked under another name: the screen looks for a schema named after the declaration's
        // code and version, so ornek.xsd has to appear as ORNEK_1.xsd.
        QFile::link(veri(u"ornek.xsd"_s), yeni.filePath(u"XSD/ORNEK_1.xsd"_s));
        QFile::link(veri(u"ornek_2.xsd"_s), yeni.filePath(u"XSD/ORNEK_2.xsd"_s));
        QFile::link(veri(u"ornek_tipler.xsd"_s), yeni.filePath(u"XSD/ornek_tipler.xsd"_s));
        // Comes last, so the program is pointed at the folder only once it is filled.
        ProgramVeriKlasoruAta(klasor->path());
    }

    // The base class starts the program first. The screen classes are registered before any test
    // calls ac(), which opens them through their meta-objects, and the firm rows are written only
    // if the login went through.
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        FormSinifiKaydet(TTestMuhsgk::staticMetaObject, [](QWidget *s) { return YeniBeyanEkraniUret<TTestMuhsgk>(s); });
        FormSinifiKaydet(TTestOrnek::staticMetaObject, [](QWidget *s) { return YeniBeyanEkraniUret<TTestOrnek>(s); });
        veriKlasoruKur();
        // Without a completed login the database rows below are not written; the folder and the
        // class registrations are already in place by then.
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                          "(2019, 'XS1', 'Sema Ltd', 1)"_s);
        // The tax number 1234567890 is the one the tests expect in aMukellefVergiNo.
        // MUHASEBECI_FIRMA_KODU names MV2, whose own record is added next.
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, "
            "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, IS_TELEFONU1) VALUES (2019, 'XS1', "
            "'Sema Ltd', 'Sema', 'Ltd', 34250, '1234567890', 'MV2', '02125551234')"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, "
                          "IS_TELEFONU1) VALUES (2019, 'MV2', 'Ali', 'Mali', '9876543210', '02165554433')"_s);
    }
    // Undoes the set-up in reverse: the program gets its old data folder back before the temporary
    // one is deleted, so it is not left pointing at a removed path. Deleting the folder removes
    // the links, not the files they lead to.
    static void TearDownTestSuite()
    {
        ProgramVeriKlasoruAta(eskiVeri);
        delete klasor;
        klasor = nullptr;
        TGirisliProgramTesti::TearDownTestSuite();
    }
    // Empties the table before each test because satirlar() reads it without a filter, and the
    // tests count its rows. The firm and year chosen here match the records inserted for the
    // suite.
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        m().FirmaSec(u"XS1"_s, 2019);
    }
    void TearDown() override
    {
        // Screens left open are destroyed before the base tear-down, so the next test does not
        // meet one still holding a period and typed values.
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TYeniBazBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    // Opens the screen by its class and returns the project's active form as T. The result is null
    // when no form is active or the active one is of another class, so callers assert it before
    // use and print the messages shown.
    template <class T> T *ac()
    {
        GlobalVelnaProje->FormAc(&T::staticMetaObject, false);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }
    // Reads all stored declarations in a fixed order. The tests index the columns by position: 0
    // kind of period, 1 period, 2 slice, 3 the nothing-to-declare flag, 4 schema state, 5 the XML
    // text, 6 kind of declaration. Changing the SELECT list means changing those indexes.
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(u"SELECT DONEM_TIPI, BEYAN_DONEMI, DILIM, BEYAN_EDILECEK_BILGIM_YOK, SEMA_DURUMU, "
                                  "XML_DOSYA, BEYAN_TIPI FROM PEL_BYN_BEYANNAMELER ORDER BY DONEM_TIPI, BEYAN_DONEMI, "
                                  "DILIM"_s);
    }
};

} // namespace

TEST_F(XsdEkrani, ThePeriodLoadsItsVersionsSchemaAndASaveKeepsOneRow)
{
    PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21.xsd"_s);
    TTestMuhsgk *f = ac<TTestMuhsgk>();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.MUHSGK_21"_s);
    EXPECT_TRUE(f->BEYAN->DosyaAdi.endsWith(u"/XSD/MUHSGK_21.xsd"_s)) << f->BEYAN->DosyaAdi.toStdString();
    ASSERT_TRUE(f->BEYAN->Aktif()) << mesajlar().toStdString();
    EXPECT_TRUE(f->docBEYAN()->Active()) << f->docBEYANDosyasi().toStdString();
    // the general page by path, the screen's own control by its name
    EXPECT_EQ(f->BEYAN->Alan(u"genel\\mukellef\\vergiNo"_s)->Control(), f->ui->aMukellefVergiNo);
    EXPECT_EQ(f->BEYAN->Alan(u"genel\\idari\\vdKodu"_s)->Control(), f->ui->aVdKodu);
    EXPECT_EQ(f->BEYAN->Alan(u"ozel\\matrah"_s)->Control(), f->matrah);
    EXPECT_EQ(f->ui->aMukellefVergiNo->text(), u"1234567890"_s);

    f->DonemSec(bdtAylik, 3);
    // Cleared so that the later check on the messages sees only those shown from the saves on.
    program->mesajlar.clear();
    f->matrah->setText(u"1000.50"_s);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    // The second save is for the same firm, year and period, so it must replace the first row:
    // still one row, holding 2000.25 instead of 1000.50.
    f->matrah->setText(u"2000.25"_s);
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    // The monthly kind, bdtAylik, is stored as 0.
    EXPECT_EQ(r[0][0].toInt(), 0);
    EXPECT_EQ(r[0][1].toInt(), 3);
    EXPECT_EQ(r[0][6].toInt(), int(btMUHSGK));
    const QString xml = r[0][5].toString();
    EXPECT_TRUE(xml.contains(u"kodVer=\"MUHSGK_21\""_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"xsi:noNamespaceSchemaLocation=\"MUHSGK_21.xsd\""_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<matrah>2000.25</matrah>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<vergiNo>1234567890</vergiNo>"_s)) << xml.toStdString();
    // the body this screen leaves unfilled fails the authority's schema: the row says so, and the user is told
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecersiz));
    EXPECT_TRUE(mesajlar().contains(u"şematron kontrolünden geçemedi"_s)) << mesajlar().toStdString();

    // another period starts empty; coming back reloads the stored one
    f->DonemSec(bdtAylik, 4);
    EXPECT_EQ(f->matrah->text(), QString());
    // Nothing was saved for period 4, so the 2000.25 seen on return can only have come from the
    // row of period 3.
    f->DonemSec(bdtAylik, 3);
    EXPECT_EQ(f->matrah->text(), u"2000.25"_s);
}

// The schema file is taken away at two moments with different outcomes. With the tree already
// built the save goes through, marked unvalidated; when the period is chosen without the file
// there is no tree, and the save must leave the stored row untouched.
TEST_F(XsdEkrani, AMissingSchemaRefusesTheSaveAndLeavesTheRow)
{
    PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21.xsd"_s);
    TTestMuhsgk *f = ac<TTestMuhsgk>();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 5);
    f->matrah->setText(u"7"_s);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    // gone after the tree was built: the row is stored, marked as not validated, and the user told
    const QString sema = QDir(klasor->path()).filePath(u"XSD/MUHSGK_21.xsd"_s);
    // Removes the link in the test's folder; the shared file it leads to stays.
    ASSERT_TRUE(QFile::remove(sema));
    program->mesajlar.clear();
    f->matrah->setText(u"8"_s);
    f->VelnaForm1->Kayit();
    auto once = satirlar();
    ASSERT_EQ(once.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(once[0][4].toInt(), int(TSemaKontrolDurumu::Dogrulanmadi));
    EXPECT_TRUE(once[0][5].toString().contains(u"<matrah>8</matrah>"_s));
    EXPECT_TRUE(mesajlar().contains(u"şema dosyası bulunamadı; beyanname doğrulanmadan kaydedildi."_s))
        << mesajlar().toStdString();
    // gone when the period is chosen: no tree, and the save is refused rather than storing an empty root
    program->mesajlar.clear();
    // Choosing the same period again makes the screen look for its schema anew, which is what
    // finds the file gone.
    f->DonemSec(bdtAylik, 5);
    EXPECT_FALSE(f->BEYAN->Aktif());
    EXPECT_TRUE(mesajlar().contains(u"MUHSGK_21.xsd\" isimli dosya mevcut değil."_s)) << mesajlar().toStdString();
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(mesajlar().contains(u"Şema dosyası bulunamadığından beyanname kaydedilmedi."_s))
        << mesajlar().toStdString();
    auto sonra = satirlar();
    ASSERT_EQ(sonra.size(), 1);
    // The row must still hold the text with matrah 8 from the save before, and the same state.
    EXPECT_EQ(sonra[0][5].toString().toUtf8(), once[0][5].toString().toUtf8());
    EXPECT_EQ(sonra[0][4], once[0][4]);
    // The folder serves the whole suite, so the link is put back for the tests that run after this
    // one.
    ASSERT_TRUE(QFile::link(yetkili(u"MUHSGK_21.xsd"_s), sema));
}

TEST_F(XsdEkrani, NothingToDeclareWritesTheFlagWithoutTheBody)
{
    TTestOrnek *f = ac<TTestOrnek>();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.ORNEK_1"_s);
    f->DonemSec(bdtAylik, 6);
    f->vergiNo->setText(u"1234567890"_s);
    f->vergi->setText(u"15"_s);
    f->ui->aBeyanEdilecekBilgimYoktur->setChecked(true);
    // Message boxes from here on are answered yes, so the save can run through any question it
    // asks.
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    f->VelnaForm1->Kayit();
    auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(r[0][3].toBool());
    const QString xml = r[0][5].toString();
    EXPECT_TRUE(xml.contains(u"<beyanimYok"_s)) << xml.toStdString();
    // The tax of 15 was typed before the box was ticked, yet the flag keeps the whole body out of
    // the text.
    EXPECT_FALSE(xml.contains(u"<ozel"_s)) << xml.toStdString();
    EXPECT_EQ(r[0][4].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString();

    // Period 7 has no row, so the tick must not carry over to it; going back to 6 must read it
    // from the stored declaration.
    f->DonemSec(bdtAylik, 7);
    EXPECT_FALSE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());
    f->DonemSec(bdtAylik, 6);
    EXPECT_TRUE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());

    // unticked, the body comes back and the flag goes
    f->ui->aBeyanEdilecekBilgimYoktur->setChecked(false);
    f->vergi->setText(u"15"_s);
    f->VelnaForm1->Kayit();
    const QString ikinci = satirlar()[0][5].toString();
    EXPECT_FALSE(ikinci.contains(u"<beyanimYok"_s)) << ikinci.toStdString();
    EXPECT_TRUE(ikinci.contains(u"<vergi>15</vergi>"_s)) << ikinci.toStdString();
    // Leaving the period and returning forces a load from the row; without it the check would only
    // read the box as it was set above.
    f->DonemSec(bdtAylik, 7);
    f->DonemSec(bdtAylik, 6);
    EXPECT_FALSE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());
}

TEST_F(XsdEkrani, ALaterVersionHidesTheControlsOfWhatItDropped)
{
    TTestOrnek *f = ac<TTestOrnek>();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    struct Satir
    {
        int ay;
        // The version label as shown, with its VER. prefix; the schema's file name is derived from
        // it below.
        const char16_t *surum;
        bool kisaGorunur;
    } const donemler[] = {
        // due on the 26th of the next month: from May on, after the second version was published
        {3, u"VER.ORNEK_1", true},
        {8, u"VER.ORNEK_2", false},
        {4, u"VER.ORNEK_1", true},
    };
    // The periods go forward to the second version and back again, so the test also covers a
    // hidden control being shown once its field returns.
    for (const Satir &s : donemler) {
        f->DonemSec(bdtAylik, s.ay);
        EXPECT_EQ(f->ui->aVersiyonNo->text(), QString::fromUtf16(s.surum)) << s.ay;
        // mid(4) cuts off the prefix VER., so VER.ORNEK_2 must match a path ending in ORNEK_2.xsd.
        EXPECT_TRUE(f->BEYAN->DosyaAdi.endsWith(QString::fromUtf16(s.surum).mid(4) + u".xsd"_s)) << s.ay;
        // isHidden tells whether the control itself was hidden; isVisible would also be false
        // merely because its tab page is not the current one.
        EXPECT_EQ(!f->kisa->isHidden(), s.kisaGorunur) << s.ay;
        EXPECT_EQ(f->BEYAN->Alan(u"ozel\\kisa"_s) != nullptr, s.kisaGorunur) << s.ay;
    }
}

TEST_F(XsdEkrani, PeriodDatesSendAndPrint)
{
    TTestOrnek *f = ac<TTestOrnek>();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    struct Satir
    {
        TBeyannameDonemTipiSecenegi tip;
        // The number is a month: under the quarterly kind it is the quarter's first, so 4 runs
        // from 1 April to 30 June and 10 from 1 October to 31 December. A fifteen-day period
        // chosen without a slice has no dates, and both are null.
        int donem;
        QDate bas, bit;
    } const donemler[] = {
        {bdt3Aylik, 4, QDate(2019, 4, 1), QDate(2019, 6, 30)},
        {bdt3Aylik, 10, QDate(2019, 10, 1), QDate(2019, 12, 31)},
        {bdtAylik, 2, QDate(2019, 2, 1), QDate(2019, 2, 28)},
        {bdt15Gunluk, 5, QDate(), QDate()},
    };
    for (const Satir &s : donemler) {
        f->DonemSec(s.tip, s.donem);
        const auto t = f->BeyanTarihi();
        EXPECT_EQ(t.Baslangic, s.bas) << s.donem;
        EXPECT_EQ(t.Bitis, s.bit) << s.donem;
    }
    // a slice counts only under the fifteen-day kind, though it stays in its box
    f->DonemSec(bdt15Gunluk, 5, 2);
    EXPECT_EQ(f->Anahtar().Dilim, 2);
    EXPECT_FALSE(f->ui->aDilimTipi->isHidden());
    f->DonemSec(bdtAylik, 3);
    // The box still holds 2 while the key gives 0, so code that needs the slice must take it from
    // Anahtar(), not from the box.
    EXPECT_EQ(f->ui->aDilimTipi->currentData().toInt(), 2);
    EXPECT_EQ(f->Anahtar().Dilim, 0);
    EXPECT_TRUE(f->ui->aDilimTipi->isHidden());

    program->mesajlar.clear();
    // Sending only shows its notice; it must not save on the way, hence the empty table.
    f->VelnaForm1->InterneteGonder();
    EXPECT_EQ(mesajlar(), u"Bu bölüm hazırlık aşamasındadır."_s);
    EXPECT_TRUE(satirlar().isEmpty());

    // the print prepares the tree and shows nothing; the delete clears the screen, not the register
    f->DonemSec(bdtAylik, 3);
    f->vergi->setText(u"9"_s);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    // Kept to compare after the delete: the stored text must be the same, character for character.
    const QString kayitli = satirlar()[0][5].toString();
    program->mesajlar.clear();
    f->VelnaForm1->Yazdir();
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    EXPECT_EQ(f->vergi->text(), u"9"_s);
    // Agrees to whatever Sil asks before it clears the screen.
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    f->VelnaForm1->Sil();
    EXPECT_EQ(f->vergi->text(), QString());
    EXPECT_EQ(f->ui->aMukellefVergiNo->text(), u"1234567890"_s) << "the identity is filled again";
    ASSERT_EQ(satirlar().size(), 1);
    EXPECT_EQ(satirlar()[0][5].toString(), kayitli);
}

#include "test_xsdprogram_muhsgk.moc"
