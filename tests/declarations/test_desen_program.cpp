// The declaration screens laid out like their paper forms, in the program as main() starts it, each opened by its
// command: its kind, code and version, the period kinds offered, the save into the register and the reopening,
// the send through the tax office stand-in, and the body a stored declaration brought in kept on save.
#include "authority/GibOturumu.h"
#include "authority/ekran/GibBaglan.h"
#include "beyanlar/vergi/FormBBeyan.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/BeyanSurumGunu.h"
#include "declarations/XmlBelgesi.h"
#include "declarations/beyanname/BeyanDolgusu.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "declarations/desen/DesenBeyanname.h"
#include "declarations/desen/GGeciciEkrani.h"
#include "declarations/desen/KDV2Ekrani.h"
#include "declarations/desen/MuhtasarEkrani.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "records/referans/KodDosyasi.h"
#include "shell/Merkez.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "ui_BazBeyanname.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Opens the declaration screens in the running program, fills and saves them, reopens stored
// periods and sends them, then checks the database rows, the messages and the XML files that
// result. The fixture adds a firm and its accountant once for the suite, and gives each test its
// own data folder, a code list and an emptied register. Tests open a screen with komutlaAc, or by
// class, and choose a period with DonemSec before looking at the version or the body, because both
// depend on the period. Saving and sending then go through the screen's VelnaForm1, and satirlar
// reads the register back. Send tests call gibHazirla first, so that the server address, the
// credentials and the login dialog's answer are in place.
class DesenEkranlari : public TGirisliProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        // The rows below go into the program's own database, so they are added only when the base
        // class reports a completed login.
        if (!GirisTamamlandi)
            return;
        ProgramdaCalistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                          "(2019, 'DS1', 'Desen Ltd', 1)"_s);
        // MUHASEBECI_FIRMA_KODU points at MD1, the accountant's row inserted next. The number
        // 1234567890 is what the tests later look for inside vergiNo, so changing it here breaks
        // those checks.
        ProgramdaCalistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, "
            "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, IS_TELEFONU1) VALUES (2019, 'DS1', "
            "'Desen Ltd', 'Desen', 'Ltd', 34250, '1234567890', 'MD1', '02125551234')"_s);
        ProgramdaCalistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO) VALUES "
                          "(2019, 'MD1', 'Ali', 'Mali', '9876543210')"_s);
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET IS_TELEFONU1 = '02165554433' WHERE FIRMA_KODU = 'MD1'"_s);
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        // the program's code lists beside a valid-declarations list, without which no screen writes, that names
        // none of the screens' codes: each period's version stays the first
        const QString kaynak = KodDosyalariKlasoru();
        // The source folder was read before this call on purpose: from here on
        // KodDosyalariKlasoru() answers for the temporary folder, and asking later would make the
        // loop below copy the folder onto itself.
        ProgramVeriKlasoruAta(veri.path());
        // QFile::copy does not create directories, so the target folder has to exist first.
        QDir().mkpath(KodDosyalariKlasoru());
        for (const QString &d : QDir(kaynak).entryList(QDir::Files))
            QFile::copy(kaynak + d, KodDosyalariKlasoru() + d);
        // Written after the copying because opening with WriteOnly truncates: a list of the same
        // name brought along from the source folder is replaced by this one. Written earlier, it
        // would make QFile::copy refuse the file but leave the order of the two lists less
        // obvious.
        QFile l(KodDosyalariKlasoru() + u"gecerliBeyannameler.xml"_s);
        ASSERT_TRUE(l.open(QIODevice::WriteOnly));
        l.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n<beyanname><kod>DENEME</kod>"
                "<versiyon>1</versiyon><yayimTarihi>01.01.2010</yayimTarihi></beyanname>\n</beyannameler>\n");
        l.close();
        // Tests assert exact row counts, so the register starts empty whatever an earlier test
        // stored.
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        m().FirmaSec(u"DS1"_s, 2019);
    }
    void TearDown() override
    {
        // Screens are deleted before the data folder is changed and before the base class tears
        // down, so none of them outlives the state it was opened with.
        kapat();
        ProgramVeriKlasoruAta(QString());
        TGirisliProgramTesti::TearDown();
    }
    // A new directory for each test, since gtest builds a new fixture object each time. It is
    // removed with the fixture, which happens after TearDown has moved the program off it.
    QTemporaryDir veri;
    // Deletes the declaration screens and the two working screens directly, without closing them
    // first. Any pointer a test still holds to such a screen dangles afterwards, which is why the
    // tests fetch the screen again after calling this.
    static void kapat()
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(f) || qobject_cast<TBeyanname_Hazirla *>(f) ||
                qobject_cast<TBeyanname_Mukellef_Bildirimi *>(f))
                delete f;
    }
    // Returns null when the command is missing or disabled. Otherwise it returns whichever form is
    // active after the action, so callers cast it to the class they expect and assert the result.
    // The caller does not own the pointer.
    QWidget *komutlaAc(const QString &komut)
    {
        QAction *a = aksiyon(komut.toLatin1().constData());
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return GlobalVelnaProje->AktifForm.data();
    }
    // Column order matters to the callers: 0 is the kind, 1 the period kind, 2 the period, 3 the
    // XML. The ORDER BY makes row indexes predictable when a test stores more than one kind.
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(u"SELECT BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI, XML_DOSYA FROM PEL_BYN_BEYANNAMELER "
                                  "ORDER BY BEYAN_TIPI, DONEM_TIPI, BEYAN_DONEMI"_s);
    }
    // Logs in to the stand-in with its captcha answered.
    void gibHazirla(TGibTestSunucusu &gib)
    {
        // Points the program at the local server's address. MATCHING on the type and code keeps
        // one settings row however many tests call this.
        ProgramdaCalistir(
            u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
            "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), gib.Adres()));
        // The credentials go on the accountant's row, not on the taxpayer DS1. The user name is
        // stored as it is, while the two secrets pass through GizliMetinSifrele first.
        ProgramdaCalistir(u"UPDATE PEL_FIRMA_BILGILERI SET MALIYE_KULLANICI_ADI = '%1', MALIYE_PAROLA = '%2', "
                          "MALIYE_SIFRE = '%3' WHERE FIRMA_KODU = 'MD1'"_s.arg(
                              gib.KullaniciAdi, GizliMetinSifrele(gib.Parola), GizliMetinSifrele(gib.Sifre)));
        gib.YuklemeYaniti = TGibTestSunucusu::Json({{"paketOid", "PKT1"}});
        // Copied so that the handler below holds its own value: it stays installed in program
        // after this function returns and must not refer to gib. A code changed on the server
        // later would not reach it.
        const QString kod = gib.DogrulamaKodu;
        program->ModalCevabi = [kod](QDialog &d) {
            return GibGirisiniYanitla(d, kod);
        };
    }
    // A file that cannot be opened gives an empty string, which then fails the caller's contains
    // checks. Bytes are decoded as Latin-1, so only ASCII fragments can be compared reliably; a
    // Turkish letter in UTF-8 would come out as two characters.
    static QString dosyaMetni(const QString &yol)
    {
        QFile f(yol);
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
};

// What a declaration the authority's program wrote would hold besides: every value the version requires and the
// screen has no field for, filled within its facets.
void zorunlulariDoldur(TVelnaXML &b)
{
    // Up to four rounds, because setting one value can make others required, and those show up
    // only when the check runs again. Once nothing is reported, the remaining rounds do nothing
    // apart from the check.
    for (int tur = 0; tur < 4; ++tur) {
        const auto bulgular = b.DegerleriDenetle();
        for (const TAlanBulgusu &x : bulgular) {
            // the nothing-to-declare flag is the screen's
            if (x.Yol == u"beyanimYok"_s)
                continue;
            // The findings carry pointers to const elements, yet they point into the document
            // being filled, so the cast is what lets the value be set in place.
            auto *o = const_cast<TXmlOge *>(x.Oge);
            const TXmlOgeOzellikleri &oz = o->Ozellikler;
            switch (o->Cinsi()) {
            case TDegerCinsi::Tarih:
            case TDegerCinsi::GunXsd:
                o->SetDeger(QDate(2019, 3, 31));
                break;
            case TDegerCinsi::TarihSaat:
                o->SetDeger(QDateTime(QDate(2019, 3, 31), QTime(10, 0)));
                break;
            case TDegerCinsi::Metin: {
                // An exact length wins over a minimum, and the result is at least one character.
                // An exact length of 10 gives ten "1" characters; no exact length and a minimum of
                // 0 gives qMax(1, 0), a single "1". The maximum length is not consulted.
                const int n = !oz.TamUzunluk.isEmpty() ? oz.TamUzunluk.toInt()
                                                       : qMax(1, oz.MinUzunluk.isEmpty() ? 1 : oz.MinUzunluk.toInt());
                o->SetDeger(QString(n, u'1'));
                break;
            }
            default:
                // The smallest permitted value is used when the schema states one, otherwise 1.
                o->SetDeger(oz.MinDeger.isEmpty() ? QVariant(1) : QVariant(oz.MinDeger));
                break;
            }
        }
    }
    // Whatever the rounds could not satisfy is reported with its path and message. ADD_FAILURE
    // does not stop the test, so the save that follows still runs and its own message appears
    // beside these.
    for (const TAlanBulgusu &x : b.DegerleriDenetle())
        if (x.Yol != u"beyanimYok"_s)
            ADD_FAILURE() << x.Yol.toStdString() << " " << x.Mesaj.toStdString();
}

// One row of expectations for a screen. The command, class and code are read as Latin-1, but the
// title, form number and page caption as UTF-8, so Turkish letters belong only in the last three.
struct TEkranDurumu
{
    const char *Komut;
    const char *Sinif;
    const char *Kod;
    // Compared with BEYAN_TIPI in the stored row, so it ties the screen to the kind its saves are
    // keyed by.
    TBeyannameTuru Tur;
    const char *Baslik;
    const char *FormNo;
    // Caption of the tab at index 1, not 0. The "&" that marks the shortcut letter is part of the
    // tab text and has to be written here too.
    const char *IlkSayfa;
};

// A screen added here goes through the whole round of the first test, including both a monthly and
// a quarterly save, so it must offer both period kinds.
const TEkranDurumu kEkranlar[] = {
    {"ActBeyanname_DAMGA", "TBeyanname_DAMGA", "DAMGA", btDAMGA, "DAMGA VERGİSİ BEYANNAMESİ", "DAMGA",
     "&Vergi Bildirimi"},
    {"ActBeyanname_FORM_BA", "TBeyanname_FORM_BA", "FORMBA", btFORMBA, "FORM BA BİLDİRİMİ", "FORM BA", "&Form Ba"},
    {"ActBeyanname_FORM_BS", "TBeyanname_FORM_BS", "FORMBS", btFORMBS, "FORM BS BİLDİRİMİ", "FORM BS", "&Form Bs"},
    {"ActBeyanname_GELIR", "TBeyanname_GELIR", "GELIR", btGELIR, "GELİR VERGİSİ BEYANNAMESİ", "1001 A",
     "Kazanç Bildirim Detayı"},
    {"ActBeyanname_GMSI", "TBeyanname_GMSI", "GMSI", btGMSI, "GMSI Beyannamesi", "1001 B",
     "&Gayrimenkul Sermaye İradına İlişkin Bilgiler"},
    {"ActBeyanname_KGECICI", "TBeyanname_KGECICI", "KGECICI", btKGECICI, "GEÇİCİ VERGİ BEYANNAMESİ (KURUMLAR)", "1032",
     "&Matrah Bildirimi"},
    {"ActBeyanname_KURUMLAR", "TBeyanname_KURUMLAR", "KURUMLAR", btKURUMLAR, "KURUMLAR VERGİSİ BEYANNAMESİ", "1015 B",
     "&Vergi Bildirimi"},
    {"ActBeyanname_OTV1", "TBeyanname_OTV1", "OTV1", btOTV1, "ÖTV 1 BEYANNAME", "OTV 1", "&Matrah ve Vergi Bildirimi"},
    {"ActBeyanname_OTV2B", "TBeyanname_OTV2B", "OTV2B", btOTV2B, "ÖTV 2B BEYANNAME", "OTV 2B",
     "&Matrah ve Vergi Bildirimi"},
    {"ActBeyanname_OTV3A", "TBeyanname_OTV3A", "OTV3A", btOTV3A, "ÖTV 3A BEYANNAME", "OTV 3A",
     "&Matrah ve Vergi Bildirimi"},
    {"ActBeyanname_OTV3B", "TBeyanname_OTV3B", "OTV3B", btOTV3B, "ÖTV 3B BEYANNAME", "OTV 3B",
     "&Matrah ve Vergi Bildirimi"},
    {"ActBeyanname_OTV3C", "TBeyanname_OTV3C", "OTV3C", btOTV3C, "ÖTV 3C BEYANNAME", "OTV 3C",
     "&Matrah ve Vergi Bildirimi"},
    {"ActBeyanname_OTV4", "TBeyanname_OTV4", "OTV4", btOTV4, "ÖTV 4 BEYANNAME", "OTV 4", "&Matrah ve Vergi Bildirimi"},
};

} // namespace

// Every screen from its command: the period kinds, the version of the period, a save keyed by its own kind, the
// reopening of the stored period and the send of what was stored.
TEST_F(DesenEkranlari, EveryScreenSavesReopensAndSendsWithItsOwnKind)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    gibHazirla(gib);
    QTemporaryDir calisma;
    // Sent files are looked for in the XMLBeyan folder under this directory, which all screens of
    // the loop share.
    BeyanCalismaKlasoruAta(calisma.path());
    for (const TEkranDurumu &d : kEkranlar) {
        SCOPED_TRACE(d.Komut);
        const QString kod = QString::fromLatin1(d.Kod);
        auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc(QString::fromLatin1(d.Komut)));
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()), QString::fromLatin1(d.Sinif));
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(d.Baslik));
        EXPECT_EQ(f->ui->cxLabel2->text(), QString::fromUtf8(d.FormNo));
        // Asserted, not just expected, because the next lines read the items at 0 and 1.
        ASSERT_EQ(f->ui->aDonemTipi->count(), 2);
        EXPECT_EQ(f->ui->aDonemTipi->itemData(0).toString(), u"aylik"_s);
        EXPECT_EQ(f->ui->aDonemTipi->itemData(1).toString(), u"3aylik"_s);
        ASSERT_GT(f->ui->TabKontrol->count(), 1);
        EXPECT_EQ(f->ui->TabKontrol->tabText(1), QString::fromUtf8(d.IlkSayfa));

        f->DonemSec(bdtAylik, 3);
        // Built after DonemSec, since the version belongs to the chosen period. For DAMGA at
        // version 1 this is "DAMGA_1", which must match the schema name, the stored XML and the
        // sent XML.
        const QString kodVer = kod + u"_"_s + QString::number(f->XMLVersiyon);
        EXPECT_EQ(f->Beyan()->XSDSemasi(), kodVer);
        zorunlulariDoldur(*f->Beyan());
        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        auto r = satirlar();
        // Exactly one row holds on each pass because the register is emptied at the end of the
        // loop body.
        ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
        EXPECT_EQ(r[0][0].toInt(), int(d.Tur));
        EXPECT_EQ(r[0][2].toInt(), 3);
        const QString xml = r[0][3].toString();
        EXPECT_TRUE(xml.contains(u"kodVer=\"%1\""_s.arg(kodVer))) << xml.toStdString();
        EXPECT_TRUE(xml.contains(u"<vergiNo>1234567890</vergiNo>"_s)) << xml.toStdString();

        // a quarter is a row of its own; the stored month comes back in a new screen
        f->DonemSec(bdt3Aylik, 4);
        zorunlulariDoldur(*f->Beyan());
        f->VelnaForm1->Kayit();
        // Month 3 and quarter 4 have to be kept side by side; a count of 1 would mean the quarter
        // replaced the month.
        EXPECT_EQ(satirlar().size(), 2);
        kapat();
        f = qobject_cast<TDesenBeyanname *>(komutlaAc(QString::fromLatin1(d.Komut)));
        ASSERT_NE(f, nullptr);
        // Emptied first so that the number found after DonemSec was put there by choosing the
        // period and is not left over from opening the screen.
        f->ui->aMukellefVergiNo->clear();
        f->DonemSec(bdtAylik, 3);
        EXPECT_EQ(f->ui->aMukellefVergiNo->text(), u"1234567890"_s);

        program->mesajlar.clear();
        // Fixes the send time at 5 April 2019, 14:03:07, so the send does not depend on the clock.
        // The setting is static and outlives the screen, hence the reset after the loop.
        TBazBeyanname::GonderimZamaniAta(QDateTime(QDate(2019, 4, 5), QTime(14, 3, 7)));
        f->VelnaForm1->InterneteGonder();
        ASSERT_FALSE(program->mesajlar.isEmpty());
        EXPECT_TRUE(program->mesajlar.last().contains(u"isimli paket"_s)) << mesajlar().toStdString();
        EXPECT_FALSE(program->mesajlar.last().contains(u"başarısız"_s)) << mesajlar().toStdString();
        const QStringList dosyalar = QDir(calisma.filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files);
        // Nothing in this test empties the folder between screens, so a count of one also shows
        // that the previous screen's file is gone.
        ASSERT_EQ(dosyalar.size(), 1);
        EXPECT_TRUE(dosyalar[0].contains(u"_"_s + kod + u"_"_s)) << dosyalar[0].toStdString();
        const QString gonderilen = dosyaMetni(calisma.filePath(u"XMLBeyan/"_s + dosyalar[0]));
        EXPECT_TRUE(gonderilen.contains(u"kodVer=\"%1\""_s.arg(kodVer))) << gonderilen.toStdString();
        EXPECT_TRUE(gonderilen.contains(u"<vergiNo>1234567890</vergiNo>"_s));
        kapat();
        // Leaves the next screen an empty register, which its own row counts rely on.
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
    }
    TBazBeyanname::GonderimZamaniAta(QDateTime());
    BeyanCalismaKlasoruAta(QString());
}

// The text path's purchases notification stored in the register as the worksheet stores it is what the screen
// opens for the period.
// A period's version is the one its text path writes: the screen looks it up at the declaration's own due day, so a
// version published after the VAT return's day and before that one is the period's on both.
TEST_F(DesenEkranlari, APeriodsVersionIsTheTextPaths)
{
    const struct
    {
        const char *Komut, *Kod;
        TBeyannameDonemTipiSecenegi Tip;
        // Used as a month number when the lookup day is built: 12 gives 1 December 2019, and 4
        // with the quarterly kind gives 1 April 2019.
        int Donem;
        const char *Yayim; // the second version's publication
    } durumlar[] = {
        {"ActBeyanname_GELIR", "GELIR", bdtAylik, 12, "01.02.2020"},
        {"ActBeyanname_KURUMLAR", "KURUMLAR", bdtAylik, 12, "01.04.2020"},
        {"ActBeyanname_KGECICI", "KGECICI", bdt3Aylik, 4, "01.06.2019"},
    };
    const QString liste = KodDosyalariKlasoru() + u"gecerliBeyannameler.xml"_s;
    QDir().mkpath(KodDosyalariKlasoru());
    // Holds its own copy of the path and runs on any exit from the test, including a failed
    // ASSERT.
    const auto sil = qScopeGuard([liste] { QFile::remove(liste); });
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n";
    // Two entries for each code: version 1 from 2010, which covers the period without question,
    // and version 2 from the date under test.
    for (const auto &d : durumlar)
        xml += "<beyanname><kod>" + QByteArray(d.Kod) +
               "</kod><versiyon>1</versiyon><yayimTarihi>01.01.2010"
               "</yayimTarihi></beyanname>\n<beyanname><kod>" +
               QByteArray(d.Kod) + "</kod><versiyon>2</versiyon><yayimTarihi>" + QByteArray(d.Yayim) +
               "</yayimTarihi></beyanname>\n";
    QFile f(liste);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml + "</beyannameler>\n");
    // Closing flushes the list to disk; it has to happen before the first screen opens and looks
    // up its version.
    f.close();
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Komut);
        const QString kod = QString::fromLatin1(d.Kod);
        auto *ekran = qobject_cast<TDesenBeyanname *>(komutlaAc(QString::fromLatin1(d.Komut)));
        ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
        ekran->DonemSec(d.Tip, d.Donem);
        // Rebuilds what the text path does: the period's first day goes through BeyanSurumGunu,
        // which gives the day the version is looked up at for this code.
        const TBeyanDolgusu metinYolu(kod, BeyanSurumGunu(kod, QDate(2019, d.Donem, 1)));
        // Pins the number itself. Without it the comparison below would also pass if both sides
        // had wrongly stayed at version 1.
        EXPECT_EQ(metinYolu.Surum().Surum, 2);
        EXPECT_EQ(ekran->XMLVersiyon, metinYolu.Surum().Surum);
        kapat();
    }
}

TEST_F(DesenEkranlari, TheTextPathsNotificationIsShownOnTheScreen)
{
    // The purchase inserted next is 7500.75 against this limit of 5000, so it lies above it.
    ProgramdaCalistir(u"INSERT INTO PEL_BYN_GECICI_ORANLAR (YIL, FORM_B_LIMITI) VALUES (2019, 5000)"_s);
    ProgramdaCalistir(u"INSERT INTO PEL_BYN_FORMB (YIL, FIRMA_KODU, DONEM, BEYAN_KODU, ALAN_KODU, FIRMA_ADI, "
                      "ULKE_KODU, TC_KIMLIK_VERGI, BELGE_ADEDI, TUTAR) VALUES (2019, 'DS1', 3, 0, 0, 'Ak Gıda', 52, "
                      "'1234567891', 4, 7500.75)"_s);
    // SetUp empties only the declarations register, so these two tables are cleared here, also
    // when an assertion ends the test early.
    const auto temizle = qScopeGuard([] {
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_FORMB"_s);
        ProgramdaCalistir(u"DELETE FROM PEL_BYN_GECICI_ORANLAR"_s);
    });
    QBuffer b;
    // Opened for both directions because one call writes the XML into the buffer and the next one
    // takes it from there.
    b.open(QIODevice::ReadWrite);
    const bool yazildi = FormBaXmlOlustur(u"DS1"_s, 3, 2019, &b);
    ASSERT_TRUE(yazildi) << BeyannameHataListesi().join(u'\n').toStdString();
    // The key has to name the same kind, monthly form and month 3 that the screen selects below;
    // under a different key the screen would not find the row.
    ASSERT_TRUE(BeyannameKaydiYaz(&b, u"DS1"_s, 2019, BeyannameAnahtari(btFORMBA, 0, 3, TDonemBicimi::Ay), false,
                                  YazimSonucu(yazildi), QString())
                    .Yazildi);
    auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc(u"ActBeyanname_FORM_BA"_s));
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 3);
    EXPECT_FALSE(f->ui->aBeyanEdilecekBilgimYoktur->isChecked());
    const TXmlOgeler *l = f->Beyan()->beyanname()->Liste(u"ozel/alisBildirimi"_s);
    // Guards the GetItem(0) calls below, which need an entry to exist.
    ASSERT_EQ(l->Count(), 1) << mesajlar().toStdString();
    EXPECT_EQ(l->GetItem(0)->Oge(u"unvan"_s)->Deger().toString(), u"Ak Gıda"_s);
    EXPECT_EQ(l->GetItem(0)->Oge(u"vkno"_s)->Deger().toString(), u"1234567891"_s);
    // The amount 7500.75 is declared in whole units with the fraction dropped: 7500, not the
    // rounded 7501.
    EXPECT_EQ(l->GetItem(0)->Oge(u"malHizmetBedeli"_s)->DegerSakla().toString(), u"7500"_s);
    EXPECT_EQ(f->ui->aMukellefVergiNo->text(), u"1234567890"_s);
}

// What a stored declaration holds in its body stays through the screen's save and send, though no control shows it.
TEST_F(DesenEkranlari, TheBodyOfAStoredDeclarationIsKept)
{
    auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc(u"ActBeyanname_DAMGA"_s));
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 5);
    TXmlOge *kok = f->Beyan()->beyanname();
    // Adds an entry to a repeating part of the body directly in the document, bypassing the
    // screen's controls.
    TXmlOge *kagit = kok->Liste(u"ozel/duzenlenenKagitlar"_s)->Add();
    kagit->Oge(u"siraNo"_s)->SetDeger(1);
    kagit->Oge(u"no"_s)->SetDeger(u"A-17"_s);
    kagit->Oge(u"turu"_s)->SetDeger(u"Sözleşme"_s);
    // Set as "48.30" but expected as 48.3 in the stored XML below: the value is written as a
    // number, without its trailing zero.
    kagit->Oge(u"damgaVergisi"_s)->SetDeger(u"48.30"_s);
    kok->Oge(u"ozel/toplamDamgaVergisi"_s)->SetDeger(u"48.30"_s);
    zorunlulariDoldur(*f->Beyan());
    f->VelnaForm1->Kayit();
    ASSERT_EQ(satirlar().size(), 1) << mesajlar().toStdString();
    // The screen is destroyed so that the second save can draw only on what was read back from the
    // register, not on the document filled above.
    kapat();

    f = qobject_cast<TDesenBeyanname *>(komutlaAc(u"ActBeyanname_DAMGA"_s));
    ASSERT_NE(f, nullptr);
    f->DonemSec(bdtAylik, 5);
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    // Saving the same period again must overwrite its row, not add a second one.
    ASSERT_EQ(r.size(), 1);
    const QString xml = r[0][3].toString();
    // With a paper listed in the body, the nothing-to-declare flag must not appear after the
    // second save.
    EXPECT_FALSE(xml.contains(u"beyanimYok"_s));
    for (const QString &parca : {u"<no>A-17</no>"_s, u"<damgaVergisi>48.3</damgaVergisi>"_s,
                                 u"<toplamDamgaVergisi>48.3</toplamDamgaVergisi>"_s})
        EXPECT_TRUE(xml.contains(parca)) << parca.toStdString() << "\n" << xml.toStdString();
}

// A save with neither identity number is refused and stores nothing; a return saved for a period leaves the VAT
// return of that period as it was.
TEST_F(DesenEkranlari, RefusedSavesAndOtherKindsRowsUntouched)
{
    const TBeyannameAnahtari kdv = BeyannameAnahtari(btKDV1, 0, 3, TDonemBicimi::Ay);
    const QString kdvXml = u"<beyanname kodVer=\"KDV1_27\"/>"_s;
    // Written straight into the register for the same month 3 that the income return uses, so the
    // two rows differ by kind. The minimal XML makes any rewriting of it easy to notice.
    BeyannameSatiriYaz(u"DS1"_s, 2019, kdv, false, kdvXml, TSemaKontrolDurumu::Gecerli);
    auto *f = qobject_cast<TDesenBeyanname *>(komutlaAc(u"ActBeyanname_GELIR"_s));
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    f->DonemSec(bdtAylik, 3);
    // Both identity fields are cleared because either number alone satisfies the rule named in the
    // message.
    f->ui->aMukellefVergiNo->clear();
    f->ui->aMukellefTCKimlikNo->clear();
    f->VelnaForm1->Kayit();
    // The one row is the VAT return stored above; the refused save added nothing.
    EXPECT_EQ(satirlar().size(), 1);
    EXPECT_TRUE(mesajlar().contains(u"Vergi Sorumlusunun Bölümünde yer alan Vergi Kimlik Numarası veya TC Kimlik "
                                    "Numarası Girilmesi Zorunludur."_s))
        << mesajlar().toStdString();

    f->ui->aMukellefVergiNo->setText(u"1234567890"_s);
    zorunlulariDoldur(*f->Beyan());
    f->VelnaForm1->Kayit();
    // The repeated save checks that the existing row is updated: the count below must be 2, the
    // VAT row and one income row.
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 2) << mesajlar().toStdString();
    // satirlar sorts by kind, so this index relies on btKDV1 having a lower number than btGELIR.
    EXPECT_EQ(r[0][0].toInt(), int(btKDV1));
    EXPECT_EQ(r[0][3].toString(), kdvXml);
    EXPECT_EQ(r[1][0].toInt(), int(btGELIR));
    EXPECT_EQ(r[1][2].toInt(), 3);
}

// The returns whose pages are bound send what the screen holds under their own code and version.
TEST_F(DesenEkranlari, TheBoundReturnsSendUnderTheirCodeAndVersion)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    gibHazirla(gib);
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    const struct
    {
        const QMetaObject *Sinif;
        const char *Kod;
        TBeyannameDonemTipiSecenegi Tip;
    } durumlar[] = {{&TBeyanname_GGECICI::staticMetaObject, "GGECICI", bdt3Aylik},
                    {&TBeyanname_KDV2::staticMetaObject, "KDV2", bdtAylik},
                    {&TBeyanname_MUHTASAR::staticMetaObject, "MUH", bdtAylik}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Kod);
        // Opened by class instead of through a command, so komutlaAc and its enabled check are not
        // involved.
        GlobalVelnaProje->FormAc(d.Sinif, false);
        auto *f = qobject_cast<TBazBeyanname *>(GlobalVelnaProje->AktifForm.data());
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        EXPECT_STREQ(f->metaObject()->className(), d.Sinif->className());
        f->DonemSec(d.Tip, 1);
        // no code lists in this data folder: the file is named, the lookups stay empty
        EXPECT_TRUE(mesajlar().contains(
            u"%1_%2_Kodlar.xml kod dosyası bulunamadı"_s.arg(QLatin1String(d.Kod)).arg(f->XMLVersiyon)))
            << mesajlar().toStdString();
        // Clears the missing code list message just checked, so that last() below can only come
        // from the send.
        program->mesajlar.clear();
        // Sends without a save and without zorunlulariDoldur, so the file shows what the screen
        // itself holds after choosing the period.
        f->VelnaForm1->InterneteGonder();
        ASSERT_FALSE(program->mesajlar.isEmpty());
        EXPECT_FALSE(program->mesajlar.last().contains(u"başarısız"_s)) << mesajlar().toStdString();
        const QStringList dosyalar = QDir(calisma.filePath(u"XMLBeyan"_s)).entryList({u"*.xml"_s}, QDir::Files);
        ASSERT_EQ(dosyalar.size(), 1);
        const QString gonderilen = dosyaMetni(calisma.filePath(u"XMLBeyan/"_s + dosyalar[0]));
        EXPECT_TRUE(gonderilen.contains(u"kodVer=\"%1_%2\""_s.arg(QLatin1String(d.Kod)).arg(f->XMLVersiyon)))
            << gonderilen.toStdString();
        // The test enters no number, so this one comes from the record of the selected firm DS1.
        EXPECT_TRUE(gonderilen.contains(u"<vergiNo>1234567890</vergiNo>"_s));
        kapat();
    }
    // Resets the program-wide folder setting while calisma still exists; the directory is deleted
    // when the test function ends.
    BeyanCalismaKlasoruAta(QString());
}

// The two working screens open from their commands with their titles.
TEST_F(DesenEkranlari, TheEmptyWorkingScreensOpen)
{
    const struct
    {
        const char *Komut;
        const char *Baslik;
    } durumlar[] = {{"ActBeyanname_Hazirla", "BEYANNAME HAZIRLA"},
                    {"ActBeyanname_Mukellef_Bildirimi", "MÜKELLEF BİLDİRİMİ"}};
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.Komut);
        QWidget *f = komutlaAc(QString::fromLatin1(d.Komut));
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(f->windowTitle(), QString::fromUtf8(d.Baslik));
        // The title is kept in two places, the window and the TVelnaForm component inside it, and
        // both are checked. The screens are left open here and deleted by kapat in TearDown.
        auto *k = f->findChild<TVelnaForm *>();
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->FormBasligi(), QString::fromUtf8(d.Baslik));
    }
}
