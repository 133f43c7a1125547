// The VAT return no. 1 and the authority's kit in the program as main() starts it: without the valid-declarations
// list the return tells the user to take the kit and stores nothing; the kit's command opens its screen, refuses a
// kit with a broken schema leaving the data folder as it was, takes one made from the authority's files, and the
// return then writes the version the list gives.
#include "authority/BeyanKitiIndirme.h"
#include "common/ProgramKlasorleri.h"
#include "declarations/BeyanKiti.h"
#include "declarations/ekran/BeyanKitiEkrani.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/declarations/DesenProgramTesti.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/KlasorDurumu.h"
#include "tests/support/PaylasilanDosya.h"
#include "ui_BazBeyanname.h"
#include "ui_BeyanKitiEkrani.h"
#include "ui_KDV1Ekrani.h"
#include "vat/ekran/KDV1Ekrani.h"

#include <QAction>
#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>
#include <QSslConfiguration>
#include <QTableWidget>

#include <gtest/gtest.h>
#include <zip.h>

using namespace Qt::StringLiterals;

namespace {

QByteArray oku(const QString &yol)
{
    return DosyaBaytlari(yol);
}

void yaz(const QString &yol, const QByteArray &veri)
{
    ASSERT_TRUE(DosyaYaz(yol, veri)) << yol.toStdString();
}

QMap<QString, QByteArray> durum(const QString &kok)
{
    return KlasorDurumu(kok);
}

class KDV1Kiti : public TDesenProgramTesti
{
protected:
    static void SetUpTestSuite()
    {
        TDesenProgramTesti::SetUpTestSuite();
        if (GirisTamamlandi)
            DesenFirmasiEkle(u"KT1"_s, u"Kitli"_s, u"MT1"_s);
    }
    void SetUp() override
    {
        TDesenProgramTesti::SetUp();
        DesenKlasorleriniHazirla(u"KDV1_1_xsd"_s, u"KT1"_s);
        TBazBeyanname::XsdKlasoruAta(QStringLiteral(KDV_TEST_VERI) + u"/KDV1_beyanli_xsd"_s);
        // the return's code lists, and no valid-declarations list at all
        QFile::copy(QStringLiteral(KDV_TEST_VERI) + u"/ebyn_kdv1/KDV1_27_Kodlar.xml"_s,
                    veri->filePath(u"ebyn/KDV1_27_Kodlar.xml"_s));
        for (const QString &d : QDir(veri->filePath(u"ebyn"_s)).entryList({u"gecerliBeyannameler*.xml"_s}))
            QFile::remove(veri->filePath(u"ebyn/"_s + d));
    }
    template <class F> F *komutlaAc(const char *komut)
    {
        QAction *a = program->Komut(QString::fromLatin1(komut));
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<F *>(GlobalVelnaProje->AktifForm.data());
    }
    TBeyanname_KDV1 *kdv1()
    {
        auto *f = komutlaAc<TBeyanname_KDV1>("actBeyanname_KDV1");
        if (f)
            f->DonemSec(bdtAylik, 3);
        return f;
    }
    static void doldur(TBeyanname_KDV1 *f)
    {
        hucre(f, "grTevkifatUygulanmayanlar", 0, "ORAN", u"18"_s);
        hucre(f, "grTevkifatUygulanmayanlar", 0, "MATRAH", QVariant::fromValue(Currency::Tamsayi(5000)));
    }
    static QList<QVector<QVariant>> satirlar()
    {
        return ProgramdanSatirlar(u"SELECT XML_DOSYA FROM PEL_BYN_BEYANNAMELER"_s);
    }
    // The authority's files laid out as its kit, with a valid-declarations list of the return.
    QString kitYaz(const QString &ad, const QByteArray &bozukSema = {})
    {
        const QString kok = veri->filePath(u"../"_s + QFileInfo(veri->path()).fileName() + u"-"_s + ad);
        for (const char *d : {"EBYN.xsd", "MUHSGK_21.xsd", "MUHSGK_21_Kodlar.xml"})
            yaz(kok + u"/eBeyanname/"_s + QLatin1StringView(d),
                oku(PaylasilanDosya(u"authority/"_s + QLatin1StringView(d))));
        if (!bozukSema.isEmpty())
            yaz(kok + u"/eBeyanname/KDV1_28.xsd"_s, bozukSema);
        yaz(kok + u"/eBeyanname/gecerliBeyannameler.xml"_s,
            "<?xml version=\"1.0\" encoding=\"iso-8859-9\"?>\r\n<beyannameler>\r\n<beyanname><kod>KDV1</kod>"
            "<versiyon>27</versiyon><yayimTarihi>01.01.2018</yayimTarihi></beyanname>\r\n</beyannameler>\r\n");
        kitler << kok;
        return kok;
    }
    void TearDown() override
    {
        for (const QString &k : kitler)
            QDir(k).removeRecursively();
        TDesenProgramTesti::TearDown();
    }
    QStringList kitler;
};

const QString kKomutAdi = QString::fromUtf16(kBeyanKitiKomutu);

} // namespace

TEST_F(KDV1Kiti, WithoutTheValidListTheReturnNamesTheKitsCommandAndStoresNothing)
{
    program->mesajlar.clear();
    TBeyanname_KDV1 *f = kdv1();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"\"%1\" komutuyla"_s.arg(kKomutAdi))) << mesajlar().toStdString();
    EXPECT_FALSE(mesajlar().contains(u"1. versiyona göre"_s)) << mesajlar().toStdString();
    doldur(f);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_TRUE(satirlar().isEmpty());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"KDV 1 beyannamesi kaydedilmez ve gönderilmez"_s))
        << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(kKomutAdi)) << mesajlar().toStdString();

    // nor is it sent: no file written for a packet
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    const auto geriAl = qScopeGuard([] { BeyanCalismaKlasoruAta(QString()); });
    program->mesajlar.clear();
    f->VelnaForm1->InterneteGonder();
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"kaydedilmez ve gönderilmez"_s)) << mesajlar().toStdString();
    EXPECT_TRUE(QDir(calisma.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST_F(KDV1Kiti, TheKitsCommandTakesTheAuthoritysKitAndTheReturnWritesTheListedVersion)
{
    for (const char *d : {"EBYN.xsd", "MUHSGK_21.xsd", "MUHSGK_21_Kodlar.xml"})
        PAYLASILAN_DOSYA_GEREKIR(u"authority/"_s + QLatin1StringView(d));
    QAction *a = program->Komut(u"actBeyanname_DosyalariGuncelle"_s);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(), kKomutAdi);
    EXPECT_EQ(a->property(AksiyonKategorisi).toString(), u"Beyannameler"_s);
    auto *k = komutlaAc<TBeyanname_DosyalariGuncelle>("actBeyanname_DosyalariGuncelle");
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(k->windowTitle(), u"BEYANNAME DOSYALARINI GÜNCELLE"_s);
    EXPECT_EQ(k->VelnaForm1->FormBasligi(), u"BEYANNAME DOSYALARINI GÜNCELLE"_s);

    // a broken schema: refused naming it, the data folder as it was, the return still refusing
    const QMap<QString, QByteArray> once = durum(veri->path());
    k->KitAta(kitYaz(u"bozuk"_s, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element "
                                 "name=\"beyanname\" type=\"yok_type\"/></xs:schema>"));
    program->mesajlar.clear();
    EXPECT_FALSE(k->Guncelle());
    ASSERT_EQ(program->mesajlar.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(program->mesajlar[0].contains(u"\"eBeyanname/KDV1_28.xsd\" şeması derlenemedi"_s))
        << mesajlar().toStdString();
    EXPECT_EQ(durum(veri->path()), once);

    // the authority's kit
    k->KitAta(kitYaz(u"iyi"_s));
    program->mesajlar.clear();
    ASSERT_TRUE(k->Guncelle()) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"4 dosya veri klasörüne alındı."_s)) << mesajlar().toStdString();
    QStringList satirlarda;
    for (int r = 0; r < k->ui->grDosyalar->rowCount(); ++r)
        satirlarda << k->ui->grDosyalar->item(r, 1)->text() + u' ' + k->ui->grDosyalar->item(r, 3)->text();
    EXPECT_EQ(satirlarda, (QStringList{u"EBYN.xsd -"_s, u"MUHSGK_21.xsd 21"_s, u"MUHSGK_21_Kodlar.xml 21"_s,
                                       u"gecerliBeyannameler.xml 1 kayıt, son yayım 01.01.2018"_s}));
    EXPECT_EQ(oku(veri->filePath(u"XSD/MUHSGK_21.xsd"_s)), oku(PaylasilanDosya(u"authority/MUHSGK_21.xsd"_s)));
    // the code lists the folder held stay beside the kit's
    EXPECT_TRUE(QFileInfo::exists(veri->filePath(u"ebyn/KDV1_27_Kodlar.xml"_s)));

    program->mesajlar.clear();
    TBeyanname_KDV1 *f = kdv1();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->XMLVersiyon, 27);
    EXPECT_EQ(f->ui->aVersiyonNo->text(), u"VER.KDV1_27"_s);
    EXPECT_FALSE(mesajlar().contains(kKomutAdi)) << mesajlar().toStdString();
    doldur(f);
    f->VelnaForm1->Kayit();
    const auto r = satirlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(r[0][0].toString().contains(u"kodVer=\"KDV1_27\""_s)) << r[0][0].toString().toStdString();
}

// "İnternetten Al" takes the kit from the address in its box, over https only: without one it says where to give it
// and changes nothing; from a stand-in whose certificate the test trusts, the kit goes in, its address is kept for the
// next time, and the return then writes the version its list gives.
TEST_F(KDV1Kiti, TheKitsScreenTakesTheKitFromItsHttpsAddress)
{
    const QSslConfiguration eski = QSslConfiguration::defaultConfiguration();
    const auto geri = qScopeGuard([&] {
        QSslConfiguration::setDefaultConfiguration(eski);
        BeyanKitiAdresiAta(QString());
    });
    QSslConfiguration c = eski;
    c.addCaCertificate(TGibTestSunucusu::TestKokSertifikasi());
    QSslConfiguration::setDefaultConfiguration(c);
    TTestSunucu sunucu;
    ASSERT_TRUE(sunucu.TlsIleBaslat(TGibTestSunucusu::TestSunucuSertifikasi(), TGibTestSunucusu::TestSunucuAnahtari()));
    const QByteArray sema = "<?xml version=\"1.0\"?>\n<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                            "<xs:element name=\"beyanname\" type=\"xs:string\"/></xs:schema>\n";
    const QByteArray liste = "<?xml version=\"1.0\"?>\n<beyannameler><beyanname><kod>KDV1</kod><versiyon>27"
                             "</versiyon><yayimTarihi>01.01.2018</yayimTarihi></beyanname></beyannameler>\n";
    const QString zip = veri->filePath(u"../"_s + QFileInfo(veri->path()).fileName() + u"-indirilen.zip"_s);
    {
        int hata = 0;
        zip_t *z = zip_open(QFile::encodeName(zip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &hata);
        ASSERT_NE(z, nullptr);
        zip_file_add(z, "eBeyanname/KDV1_27.xsd", zip_source_buffer(z, sema.constData(), zip_uint64_t(sema.size()), 0),
                     ZIP_FL_ENC_UTF_8);
        zip_file_add(z, "eBeyanname/gecerliBeyannameler.xml",
                     zip_source_buffer(z, liste.constData(), zip_uint64_t(liste.size()), 0), ZIP_FL_ENC_UTF_8);
        ASSERT_EQ(zip_close(z), 0);
    }
    sunucu.Ekle("GET", "/kit.zip", TTestYaniti::Metin(200, oku(zip), "application/zip"));

    auto *k = komutlaAc<TBeyanname_DosyalariGuncelle>("actBeyanname_DosyalariGuncelle");
    ASSERT_NE(k, nullptr) << mesajlar().toStdString();
    const QMap<QString, QByteArray> once = durum(veri->path());
    program->mesajlar.clear();
    k->ui->edAdres_NM->clear();
    EXPECT_FALSE(k->InternettenAl());
    EXPECT_TRUE(mesajlar().contains(u"\"Adres\" kutusuna yazınız"_s)) << mesajlar().toStdString();
    EXPECT_EQ(durum(veri->path()), once);

    // a long address, as the authority's are, is kept whole
    const QString adres = sunucu.Adres(u"/kit.zip"_s) + u"?surum=eBeyanname_Uygulama_Hazirlama_Kilavuzu_133"_s;
    k->ui->edAdres_NM->setText(adres);
    program->mesajlar.clear();
    ASSERT_TRUE(k->InternettenAl()) << mesajlar().toStdString();
    EXPECT_TRUE(mesajlar().contains(u"2 dosya veri klasörüne alındı."_s)) << mesajlar().toStdString();
    EXPECT_EQ(oku(veri->filePath(u"XSD/KDV1_27.xsd"_s)), sema);
    ASSERT_EQ(sunucu.Istekler.size(), 1);
    EXPECT_EQ(BeyanKitiAdresi(), adres);

    program->mesajlar.clear();
    TBeyanname_KDV1 *f = kdv1();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->XMLVersiyon, 27);
}
