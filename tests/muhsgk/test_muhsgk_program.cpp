// The withholding and premium-service return in the program as main() starts it, over the authority's schema: it
// opens from its command, prepares its grids from the withholding records, the workplaces and a payroll of
// fixtures, computes the summary, refuses a save whose payments disagree with the tax base, and stores a
// declaration the schema accepts.
#include "authority/GibOturumu.h"
#include "beyanlar/muhsgk/BynMUHSGK.h"
#include "beyanlar/muhsgk/MuhsgkIzgara.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "common/xml/XmlBelge.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "declarations/Paket.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "shell/Merkez.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/muhsgk/IzgaraYazimi.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/ledger/PdfMetni.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/PaylasilanDosya.h"
#include "ui_BazBeyanname.h"
#include "ui_BynMUHSGK.h"
#include "ui_BynMUHSGKEkler.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString yetkili(const QString &ad)
{
    return PaylasilanDosya(u"authority/"_s + ad);
}

// Every leaf of an XML text as (path below the root, text), in document order.
QList<QPair<QString, QString>> yapraklar(const QString &xml)
{
    TXmlBelge belge;
    belge.LoadFromXML(xml);
    QList<QPair<QString, QString>> l;
    const std::function<void(const TXmlDugum &, const QString &)> gez = [&](const TXmlDugum &d, const QString &yol) {
        bool altVar = false;
        for (const TXmlDugum &c : d.ChildNodes()) {
            if (c.NodeName().startsWith(u'#'))
                continue;
            altVar = true;
            gez(c, yol.isEmpty() ? c.NodeName() : yol + u'/' + c.NodeName());
        }
        if (!altVar)
            l << QPair<QString, QString>{yol, d.Text()};
    };
    gez(belge.DocumentElement(), QString());
    return l;
}

Currency TL(qint64 lira, qint64 kurus = 0)
{
    return Currency::HamDegerden(lira * Currency::Olcek + kurus * 100);
}

class MuhsgkProgrami : public TGirisliProgramTesti
{
protected:
    static inline QTemporaryDir *klasor = nullptr;
    static inline QString eskiVeri;

    // The shipped data seen through links, with the authority's schema and code list added.
    static void veriKlasoruKur()
    {
        klasor = new QTemporaryDir;
        eskiVeri = ProgramVeriKlasoru();
        const QDir gercek(eskiVeri);
        QDir yeni(klasor->path());
        for (const QString &ad : gercek.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (ad != u"ebyn"_s && ad != u"XSD"_s)
                QFile::link(gercek.filePath(ad), yeni.filePath(ad));
        yeni.mkdir(u"ebyn"_s);
        yeni.mkdir(u"XSD"_s);
        const QDir ebyn(gercek.filePath(u"ebyn"_s));
        for (const QString &ad : ebyn.entryList(QDir::Files))
            QFile::link(ebyn.filePath(ad), yeni.filePath(u"ebyn/"_s + ad));
        QFile::link(QStringLiteral(PELORIN_TEST_VERI "/gecerliBeyannameler.xml"),
                    yeni.filePath(u"ebyn/gecerliBeyannameler.xml"_s));
        QFile::link(yetkili(u"MUHSGK_21_Kodlar.xml"_s), yeni.filePath(u"ebyn/MUHSGK_21_Kodlar.xml"_s));
        QFile::link(yetkili(u"MUHSGK_21.xsd"_s), yeni.filePath(u"XSD/MUHSGK_21.xsd"_s));
        QFile::link(yetkili(u"EBYN.xsd"_s), yeni.filePath(u"XSD/EBYN.xsd"_s));
        ProgramVeriKlasoruAta(klasor->path());
    }

    static void SetUpTestSuite()
    {
        TGirisliProgramTesti::SetUpTestSuite();
        veriKlasoruKur();
        if (!GirisTamamlandi)
            return;
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES "
                 "(2019, 'MS1', 'Sema Ltd', 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, VERGI_DAIRESI_KODU, "
                 "VERGI_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, IS_TELEFONU1, MUHSGK_BASLANGIC_TARIHI, GIB_ISYERI_KODU, "
                 "ADRES_NO, KIRA_VAR, FAALIYET_KODU, SSK_SIC_UNITE_YENI, SSK_SIC_UNITE_ESKI, SSK_SIC_SIRANO, "
                 "SSK_SIC_IL, SSK_SIC_ARACI) VALUES (2019, 'MS1', 'Sema Ltd', 'Sema', 'Ltd', 34250, '1234567890', "
                 "'MV2', '02125551234', '2019-01-01', '0', '1234567890', 1, '471101', '1', '2', '1234567', '34', "
                 "'0')"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, "
                 "IS_TELEFONU1) VALUES (2019, 'MV2', 'Ali', 'Mali', '9876543210', '02165554433')"_s);
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, UNVANI, IS_TAM_ADRES, IS_ULKE_KODU) "
                 "VALUES (2019, 'MS1', '1111111111', 'ABC YAPI LTD ŞTİ', 'ATATÜRK CD. NO:1 ANKARA', 52)"_s);
        calistir(u"INSERT INTO PEL_CARILER (YIL, FIRMA_KODU, VERGI_TC_NO, ADI, SOYADI, IS_TAM_ADRES) VALUES "
                 "(2019, 'MS1', '22222222222', 'Ayşe', 'Kaya', 'GAZİ CD. NO:2 İZMİR')"_s);
        calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, STOPAJ_SAHIBI_KODU, "
                 "SUBE_KODU, BELGE_TURU, BELGE_NO) VALUES (2019, 'MS1', '2019-03-10', 1513, 1000, 200, '22222222222', "
                 "'MERKEZ', 1, 'SM-7')"_s);
        calistir(u"INSERT INTO PEL_MUHTASAR (YIL, FIRMA_KODU, TARIH, ALAN_NO, BRUT, STOPAJ, STOPAJ_SAHIBI_KODU, "
                 "SUBE_KODU, BELGE_TURU, BELGE_NO) VALUES (2019, 'MS1', '2019-03-20', 41, 2000, 400, '1111111111', "
                 "'MERKEZ', 0, '')"_s);
    }
    static void TearDownTestSuite()
    {
        ProgramVeriKlasoruAta(eskiVeri);
        delete klasor;
        klasor = nullptr;
        TGirisliProgramTesti::TearDownTestSuite();
    }
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21.xsd"_s);
        calistir(u"DELETE FROM PEL_BYN_BEYANNAMELER"_s);
        m().FirmaSec(u"MS1"_s, 2019);
        TBordroCalisani c;
        c.AdiSoyadi = u"Mehmet Ali Demir"_s;
        c.TCKimlikNo = u"10000000146"_s;
        c.SSKSicilNo = u"12345678901"_s;
        c.MuhtasarUcretTuru = 12;
        c.PersonelTuru = 1;
        c.IseGirisTarihi = QDate(2018, 5, 2);
        c.MeslekKodu = u"2411.01"_s;
        c.Pusula.ToplamUcret = TL(10000);
        c.Pusula.GelirVergisi = TL(1000);
        c.Pusula.GelirVergisiMatrahi = TL(8500);
        c.Pusula.DamgaVergisi = TL(75, 90);
        c.Pusula.PrimeEsasUcret = TL(10000);
        c.Pusula.GunSayisi = 30;
        c.Pusula.IsverenPrimi = TL(2050);
        c.Pusula.IsciPrimi = TL(1500);
        c.Pusula.HesaplananGelirVergisi = TL(1275);
        c.Pusula.AsgariUcretIstisnasiGelirVergisi = TL(275);
        c.Pusula.AsgariUcretIstisnasiDamgaVergisi = TL(10);
        bordro.Ekle(QDate(2019, 3, 1), c);
        program->mesajlar.clear();
    }
    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }

    // The screen from its command, with March prepared.
    static TByn_MUHSGK *hazirla()
    {
        QAction *komut = aksiyon("actBeyanname_MUHSGK");
        if (!komut || !komut->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(komut);
        auto *f = qobject_cast<TByn_MUHSGK *>(GlobalVelnaProje->AktifForm.data());
        if (!f)
            return nullptr;
        f->DonemSec(bdtAylik, 3);
        f->VelnaForm1->Hazirla();
        return f;
    }
    // The rows of a grid, the given members joined with "|"; with tutar the amounts without their grouping.
    static QStringList satirlar(QWidget *izgara, const QStringList &uyeler, bool tutar = false)
    {
        QStringList l;
        for (int r : MuhsgkKayitSatirlari(izgara)) {
            QStringList h;
            for (const QString &u : uyeler)
                h << (tutar ? MuhsgkHucre(izgara, MuhsgkKolon(izgara, u), r).remove(u' ').remove(u'.')
                            : MuhsgkHucre(izgara, MuhsgkKolon(izgara, u), r));
            l << h.join(u'|');
        }
        return l;
    }
    static int satirBul(QWidget *izgara, const QString &uye, const QString &deger)
    {
        for (int r : MuhsgkKayitSatirlari(izgara))
            if (MuhsgkHucre(izgara, MuhsgkKolon(izgara, uye), r) == deger)
                return r;
        return -1;
    }
    static QList<QVector<QVariant>> kayitlar()
    {
        return ProgramdanSatirlar(
            u"SELECT BEYAN_DONEMI, SEMA_DURUMU, XML_DOSYA, BEYAN_TIPI FROM PEL_BYN_BEYANNAMELER"_s);
    }

    BordroFiksturu bordro;
};

} // namespace

TEST_F(MuhsgkProgrami, PreparedComputedAndSavedAsTheSchemaAccepts)
{
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(f->VelnaForm1->FormBasligi(), u"MUHTASAR VE PRİM HİZMET BEYANNAMESİ"_s);
    ASSERT_TRUE(f->BEYAN->Aktif()) << mesajlar().toStdString();
    EXPECT_FALSE(f->ui->aBeyanEdilecekBilgimYoktur->isVisibleTo(f));

    EXPECT_EQ(satirlar(f->fMatrah, {u"turKodu"_s, u"gayrisafiTutar"_s, u"kesintiTutari"_s}, true),
              (QStringList{u"012|10000,00|1000,00"_s, u"041|2000,00|400,00"_s, u"022|1000,00|200,00"_s,
                           u"302|10000,00|75,90"_s}))
        << mesajlar().toStdString();
    // the company's suffix is its first name; the rent takes the head office's address number
    EXPECT_EQ(satirlar(f->fOdemeler, {u"soyadi"_s, u"adi"_s, u"vkno"_s, u"tcKimlikNo"_s, u"turKodu"_s,
                                      u"odemeTur"_s, u"odemeSeriSiraNo"_s, u"adresNo"_s}),
              (QStringList{u"ABC YAPI|LTD ŞTİ|1111111111||041|0||1234567890"_s, u"Kaya|Ayşe||22222222222|022|1|SM-7|"_s}));
    EXPECT_EQ(satirlar(f->fCalisanlar, {u"kanun"_s, u"ad"_s, u"soyad"_s, u"iseGirisGun"_s, u"gvMuafMi"_s}),
              (QStringList{u"05510|Mehmet Ali|Demir||2"_s}));
    EXPECT_EQ(satirlar(f->fIsyerleri, {u"isyeriTur"_s, u"isyeriKod"_s, u"ticaretSicilNo"_s, u"isyeriAdresNo"_s,
                                       u"isyeriMulkiyetDurum"_s}),
              (QStringList{u"1|0|9999999999999999|1234567890|0"_s}));

    // the footers leave out the stamp tax line 302
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_matrah), TL(13000));
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_tahakkukEden), TL(1600));
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_odenecek), TL(1600));
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_iadeEdilecek), Currency());
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_odenecekDamgaVergisi), TL(75, 90));
    // an offset above the accrued tax is refunded
    f->gui->xml_ozel_mahsuplar_tevkifatTutari->setText(u"2000"_s);
    f->BEYANHesapla();
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_ozel_mahsuplar_mahsupToplami), TL(2000));
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_odenecek), Currency());
    EXPECT_EQ(TBazBeyanname::EValue(f->gui->xml_beyanname_ozel_iadeEdilecek), TL(400));

    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = kayitlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    EXPECT_EQ(r[0][0].toInt(), 3);
    EXPECT_EQ(r[0][3].toInt(), int(btMUHSGK));
    const QString xml = r[0][2].toString();
    EXPECT_EQ(r[0][1].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<toplamGayrisafiTutar>13000</toplamGayrisafiTutar>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<toplamKesintiTutari>1600</toplamKesintiTutari>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<kanun>05510</kanun>"_s)) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<isyeriYeniSubeKod>01</isyeriYeniSubeKod>"_s)) << xml.toStdString();
}

TEST_F(MuhsgkProgrami, PaymentsThatDisagreeWithTheTaxBaseRefuseTheSave)
{
    const struct
    {
        const char *ad;
        const char *izgara;
        const char *tur;
        const char *uye;
        const char *deger;
        const char *mesaj;
    } durumlar[] = {
        {"a rent without its address number", "odeme", "041", "adresNo", "",
         "Ödeme tür kodu 41, 42 veya 43 ise Adres No. alanı doldurulmalıdır."},
        {"no document but a date", "odeme", "041", "odemeTarih", "20.03.2019",
         "Belge türü \"Yok\" olarak seçilmiş ise \"Belge Tarihi\" alanı boş olmalıdır."},
        {"no document but a number", "odeme", "041", "odemeSeriSiraNo", "A-1",
         "Belge türü \"Yok\" olarak seçilmiş ise \"Belge No\" alanı boş olmalıdır."},
        {"kind 22 a kuruş off its payments", "matrah", "022", "kesintiTutari", "200,01",
         "22 tür koduna ilişkin Kesilen Vergi tutarı değeri, Ödemeler tablosundaki toplam ile eşit değildir."},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.ad);
        TByn_MUHSGK *f = hazirla();
        ASSERT_NE(f, nullptr) << mesajlar().toStdString();
        QWidget *g = QLatin1String(d.izgara) == "odeme" ? f->fOdemeler : f->fMatrah;
        const int r = satirBul(g, u"turKodu"_s, QString::fromLatin1(d.tur));
        ASSERT_GE(r, 0);
        MuhsgkHucreYaz(g, MuhsgkKolon(g, QString::fromLatin1(d.uye)), r, QString::fromUtf8(d.deger));
        program->mesajlar.clear();
        f->VelnaForm1->Kayit();
        EXPECT_TRUE(mesajlar().contains(QString::fromUtf8(d.mesaj))) << mesajlar().toStdString();
        EXPECT_TRUE(kayitlar().isEmpty());
        delete f;
    }
    // a wage kind is never compared with the payments
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr);
    const int r = satirBul(f->fMatrah, u"turKodu"_s, u"012"_s);
    MuhsgkHucreYaz(f->fMatrah, MuhsgkKolon(f->fMatrah, u"kesintiTutari"_s), r, u"999,00"_s);
    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    EXPECT_EQ(kayitlar().size(), 1) << mesajlar().toStdString();
}

// A payment's gross amount typed key by key with its thousands separators, with blanks or without groups is
// written whole, not cut at the first separator.
TEST_F(MuhsgkProgrami, AGroupedGrossAmountTypedKeyByKeyIsWrittenWhole)
{
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const int r = satirBul(f->fOdemeler, u"turKodu"_s, u"022"_s);
    ASSERT_GE(r, 0);
    const int brut = MuhsgkKolon(f->fOdemeler, u"gayrisafiTutar"_s);
    const struct
    {
        const char *tuslar;
        const char *xml;
    } durumlar[] = {
        {"1.234,50", "1234.5"},
        {"1234,50", "1234.5"},
        {"1 234,50", "1234.5"},
        {"1.234.567,89", "1234567.89"},
    };
    for (const auto &d : durumlar) {
        SCOPED_TRACE(d.tuslar);
        IzgaraHucresineYaz(f->fOdemeler, brut, r, QString::fromLatin1(d.tuslar));
        const QString xml = f->XmlKodu();
        EXPECT_TRUE(xml.contains(u"<gayrisafiTutar>"_s + QLatin1String(d.xml) + u"</gayrisafiTutar>"_s))
            << xml.toStdString();
    }
    delete f;
}

TEST_F(MuhsgkProgrami, ATypedAmountAndTheIncentiveLawReachTheDocument)
{
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    const int r = satirBul(f->fOdemeler, u"turKodu"_s, u"022"_s);
    ASSERT_GE(r, 0);
    // typed key by key (either separator key types the decimal one), and a grouped text put into the cell
    const int brut = MuhsgkKolon(f->fOdemeler, u"gayrisafiTutar"_s);
    IzgaraHucresineYaz(f->fOdemeler, brut, r, u"1234,50"_s);
    EXPECT_TRUE(f->XmlKodu().contains(u"<gayrisafiTutar>1234.5</gayrisafiTutar>"_s)) << f->XmlKodu().toStdString();
    MuhsgkHucreYaz(f->fOdemeler, brut, r, u"1.234,75"_s);
    EXPECT_TRUE(f->XmlKodu().contains(u"<gayrisafiTutar>1234.75</gayrisafiTutar>"_s)) << f->XmlKodu().toStdString();

    const int k = MuhsgkKolon(f->fCalisanlar, u"kanun"_s);
    const int c = MuhsgkKayitSatirlari(f->fCalisanlar).value(0, -1);
    ASSERT_GE(c, 0);
    ASSERT_TRUE(f->gui->a5510Faydalan->isChecked());
    f->gui->a5510Faydalan->setChecked(false);
    EXPECT_EQ(MuhsgkHucre(f->fCalisanlar, k, c), u"00000"_s);
    f->gui->a5510Faydalan->setChecked(true);
    EXPECT_EQ(MuhsgkHucre(f->fCalisanlar, k, c), u"05510"_s);
    // stored without the incentive, the box is cleared when the declaration is opened again
    f->gui->a5510Faydalan->setChecked(false);
    f->VelnaForm1->Kayit();
    ASSERT_EQ(kayitlar().size(), 1) << mesajlar().toStdString();
    EXPECT_TRUE(kayitlar()[0][2].toString().contains(u"<kanun>00000</kanun>"_s));
    f->DonemSec(bdtAylik, 4);
    EXPECT_TRUE(f->gui->a5510Faydalan->isChecked());
    f->DonemSec(bdtAylik, 3);
    EXPECT_FALSE(f->gui->a5510Faydalan->isChecked());
    EXPECT_EQ(MuhsgkHucre(f->fCalisanlar, k, c), u"00000"_s);
}

// The program's own payroll is the payroll engine: a firm without payroll periods gives no wage lines and no
// employees, the withholding records alone.
TEST_F(MuhsgkProgrami, TheProgramsPayrollWithoutPeriodsGivesNoEmployees)
{
    bordro.OncekiniBagla();
    ASSERT_TRUE(BordroServisleri().BordroDonemleri && BordroServisleri().BordroToplamlari);
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(f->fMatrah, {u"turKodu"_s}), (QStringList{u"041"_s, u"022"_s})) << mesajlar().toStdString();
    EXPECT_TRUE(MuhsgkKayitSatirlari(f->fCalisanlar).isEmpty());
    EXPECT_TRUE(bordro.Secimler.isEmpty());
}

namespace {

// One row for every annex list, in its columns' order, as a user fills them.
struct TEkSatiri
{
    const char *Izgara;
    QStringList Degerler;
};

const QList<TEkSatiri> &ekSatirlari()
{
    static const QList<TEkSatiri> l = {
        {"xml_yeraltiVeYerustuMadenIsletmeleriBildirimi_yeraltiYerustuIsletmeBilgileri_yeraltiYerustuIsletmeBilgisi",
         {"101", "00400", "Kömür", "12", "1234567", "123456789", "01.01.2019", "31.12.2025", "Maden Yolu No:1"}},
        {"xml_gvk4691KapsamindakiBildirim_isyeriBilgileri4691_isyeriBilgisi",
         {"00400", "034250", "5", "01", "02", "1234567", "034", "000", "Teknokent No:2", "P-1", "190"}},
        {"xml_gvk4691KapsamindakiBildirim_calisanBilgileri4691_calisanBilgisi",
         {"1", "190", "Ali Veli", "10000000146", "01.02.2019", "10000", "8500", "8000", "1200", "1200", "300", "900",
          "900"}},
        {"xml_argeGelirVergisiStopajiTesvik_bildirimKapIsyeriBilgileri_bildirimKapIsyeriBilgisi",
         {"00400", "034250", "3", "1234567", "Ar-Ge Merkezi"}},
        {"xml_argeGelirVergisiStopajiTesvik_argeTerkinEdilecekTutarlar_argeTerkinEdilecekTutar",
         {"1", "Ayşe Kara", "10000000146", "01.02.2019", "9000", "8000", "7000", "1000", "1000", "200", "800", "95",
          "760,50"}},
        {"xml_kulturYatirimlariVeGirisimleri_mukellefBilgileri_mukellefBilgisi",
         {"1", "05.01.2019", "123", "Sanat Sk. No:3", "1234567", "00400", "2125551234", "4", "300"}},
        {"xml_kulturYatirimlariVeGirisimleri_kulturYatirimlari_kulturYatirimi",
         {"Can Er", "10000000146", "12345678901", "6000", "5000", "750", "700"}},
        {"xml_kulturYatirimlariVeGirisimleri_kulturGirisimleri_kulturGirisimi",
         {"Nur Ak", "10000000146", "12345678901", "4000", "3400", "510", "500"}},
        {"xml_tevkifatTutarlariBildirimi_tevIsyerleri_tevIsyeri",
         {"10001", "R-12", "034250", "1234567", "Serbest Bölge No:4"}},
        {"xml_tevkifatTutarlariBildirimi_tevTutarlar_tevTutar", {"10001", "0", "2", "4000", "3400", "510"}},
        {"xml_tevkifatTutarlariBildirimiIade_tevIsyerleriIade_tevIsyeriIade",
         {"10002", "034250", "1234567", "Serbest Bölge No:5"}},
        {"xml_tevkifatTutarlariBildirimiIade_tevTutarlarIade_tevTutarIade",
         {"0", "1", "3000", "2550", "382,50", "100"}},
        {"xml_gvkGecici72KapsamindakiBildirim_sporcuBildirimleri_sporcuBildirimi",
         {"10000000146", "Efe Koşar", "1", "2", "20000", "15", "3000", "250", "500"}},
        {"xml_yurtDisiIsletmeIndirimBildirimi_indirimKapsamindaHasilatBilgileri_hasilatBilgisi",
         {"1", "3", "1000", "9000", "10000", "90"}},
        {"xml_yurtDisiIsletmeIndirimBildirimi_hizmetErbabiUcretiIndirimHesabiBildirimleri_ucretIndirimBildirimi",
         {"1", "2019", "3", "10000000146", "Deniz Su", "10000", "8500", "1275", "1000", "800"}},
        {"xml_gvk6550KapsamindakiBildirim_isyeriBilgileri6550_isyeriBilgisi",
         {"Merkez Ofis", "PRJ-1", "01.01.2019", "31.12.2019", "1234567", "Proje Cd. No:6"}},
        {"xml_gvk6550KapsamindakiBildirim_calisanBilgileri6550_calisanBilgisi",
         {"1", "PRJ-1", "10000000146", "01.01.2019", "10000", "4000", "6000"}},
        {"xml_gvk17KapsamindakiUcretBildirimi_gvk17KapsamindakiUcretBilgileri_gvk17KapsamindakiUcretBilgisi",
         {"Ece Gün", "10000000146", "15.03.2019", "120000", "5000", "4000", "3000", "450"}},
        {"xml_k4490GemiCalisanBildirimi_k4490GemiCalisanBilgileri_k4490GemiCalisanBilgisi",
         {"1234567", "Kaptan Deniz", "10000000146", "01.01.2019", "15000", "2250"}},
    };
    return l;
}

// The annexes' own fields that are entered, not summed.
const QList<QPair<const char *, const char *>> kEkAlanlari = {
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topMahsupKY", "100"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topMahsupKalanKY", "650"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topTerkinEdilecekKY", "650"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topMahsupKG", "10"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topMahsupKalanKG", "500"},
    {"xml_ekler_kulturYatirimlariVeGirisimleri_topTerkinEdilecekKG", "490"},
    {"xml_ekler_tevkifatTutarlariBildirimi_tevkifatFaaliyetKonusu", "Yazılım üretimi"},
    {"xml_ekler_tevkifatTutarlariBildirimiIade_tevkifatFaaliyetKonusuIade", "Yazılım üretimi"},
};

const char *const kEkler[] = {"yeraltiVeYerustuMadenIsletmeleriBildirimi",
                              "gvk4691KapsamindakiBildirim",
                              "argeGelirVergisiStopajiTesvik",
                              "kulturYatirimlariVeGirisimleri",
                              "tevkifatTutarlariBildirimi",
                              "tevkifatTutarlariBildirimiIade",
                              "gvkGecici72KapsamindakiBildirim",
                              "yurtDisiIsletmeIndirimBildirimi",
                              "gvk6550KapsamindakiBildirim",
                              "gvk17KapsamindakiUcretBildirimi",
                              "k4490GemiCalisanBildirimi"};

void ekSatiriniYaz(TByn_MUHSGK *f, const TEkSatiri &e)
{
    QWidget *g = f->EkIzgarasi(QString::fromLatin1(e.Izgara));
    ASSERT_NE(g, nullptr) << e.Izgara;
    QList<QVariantList> satir{{}};
    for (const QString &d : e.Degerler)
        satir[0] << d;
    MuhsgkIzgarayiDoldur(g, satir);
}

// The annexes written in the text, by their element under "ekler".
QStringList yazilanEkler(const QString &xml)
{
    QStringList l;
    for (const auto &y : yapraklar(xml)) {
        const QStringList p = y.first.split(u'/');
        if (p.size() > 2 && p[0] == u"ozel"_s && p[1] == u"ekler"_s && !l.contains(p[2]))
            l << p[2];
    }
    return l;
}

} // namespace

// The return with payments, workers and every annex filled in the program validates against the authority's schema,
// and every coded value it writes is one of the authority's code list; the annexes' totals are their lists' sums.
TEST_F(MuhsgkProgrami, EveryAnnexFilledIsValidAndItsCodesAreTheAuthoritys)
{
    PAYLASILAN_DOSYA_GEREKIR(u"authority/MUHSGK_21_Kodlar.xml"_s);
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    // the annexes are pages under "Ekler", the workplaces first
    EXPECT_EQ(f->ui->TabKontrol->tabText(f->ui->TabKontrol->count() - 1), u"Ekler"_s);
    EXPECT_EQ(f->ekler->EkSayfalar->count(), 12);
    EXPECT_EQ(f->ekler->EkSayfalar->tabText(0), u"İşyeri Bilgileri"_s);
    // this version lists the workers by month and pay class: its boxes of the older versions are hidden
    EXPECT_FALSE(f->gui->yer_calisanBilgileri->isHidden());
    for (TAkilliAlan *k :
         {f->gui->xml_ozel_calisanIsciler_asgariUcretli, f->gui->xml_ozel_calisanIsciler_toplamUcAylikAy3}) {
        EXPECT_TRUE(k->isHidden()) << k->objectName().toStdString();
    }
    EXPECT_TRUE(f->gui->etiket14->isHidden());
    // the month's one worker, other wage: code 001 with its payslip's lines
    EXPECT_EQ(satirlar(f->fCalisanBilgileri,
                       {u"calisanBilgisi"_s, u"toplamCalisan"_s, u"gelirVergisiMatrahi"_s, u"gelirVergisiKesintisi"_s,
                        u"auIstisnaDV"_s, u"damgaVergisiKesintisi"_s},
                       true),
              (QStringList{u"001|1|8500,00|1000,00|10,00|75,90"_s}));

    for (const TEkSatiri &e : ekSatirlari())
        ekSatiriniYaz(f, e);
    for (const auto &a : kEkAlanlari) {
        auto *alan = f->findChild<TAkilliAlan *>(QLatin1String(a.first));
        ASSERT_NE(alan, nullptr) << a.first;
        alan->setText(QString::fromUtf8(a.second));
    }
    f->BEYANHesapla();
    const struct
    {
        const char *alan;
        Currency toplam;
    } toplamlar[] = {
        {"xml_ekler_argeGelirVergisiStopajiTesvik_topTerkinEdilecek", TL(760, 50)},
        {"xml_ekler_kulturYatirimlariVeGirisimleri_terkinEdilecekToplamKT", TL(300)},
        {"xml_ekler_kulturYatirimlariVeGirisimleri_topHgvKY", TL(750)},
        {"xml_ekler_kulturYatirimlariVeGirisimleri_topBrutUcretKG", TL(4000)},
        {"xml_ekler_tevkifatTutarlariBildirimi_topTutarHGV", TL(510)},
        {"xml_ekler_tevkifatTutarlariBildirimiIade_topTutarGVTIade", TL(382, 50)},
    };
    for (const auto &t : toplamlar) {
        auto *alan = f->findChild<TAkilliAlan *>(QLatin1String(t.alan));
        ASSERT_NE(alan, nullptr) << t.alan;
        EXPECT_EQ(TBazBeyanname::EValue(alan), t.toplam) << t.alan;
    }

    // the correction's box is written only when checked
    EXPECT_FALSE(f->XmlKodu().contains(u"sgkOncekiniKapsar"_s));
    f->gui->aOncekiniKapsar->setChecked(true);

    program->mesajlar.clear();
    f->VelnaForm1->Kayit();
    const auto r = kayitlar();
    ASSERT_EQ(r.size(), 1) << mesajlar().toStdString();
    const QString xml = r[0][2].toString();
    EXPECT_EQ(r[0][1].toInt(), int(TSemaKontrolDurumu::Gecerli)) << mesajlar().toStdString() << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<sgkOncekiniKapsar>1</sgkOncekiniKapsar>"_s)) << xml.toStdString();
    // opened again, the box shows what was stored
    f->DonemSec(bdtAylik, 4);
    EXPECT_FALSE(f->gui->aOncekiniKapsar->isChecked());
    f->DonemSec(bdtAylik, 3);
    EXPECT_TRUE(f->gui->aOncekiniKapsar->isChecked());
    QStringList beklenen{u"isyeriCalisanSGKBilgileri"_s};
    for (const char *e : kEkler)
        beklenen << QString::fromLatin1(e);
    QStringList yazilan = yazilanEkler(xml);
    yazilan.sort();
    beklenen.sort();
    EXPECT_EQ(yazilan, beklenen) << xml.toStdString();
    EXPECT_TRUE(xml.contains(u"<toplamIsciSayisi>4</toplamIsciSayisi>"_s)) << xml.toStdString();
    // the unit codes of the workplaces keep their leading zeros, the employees' and the annex's alike
    EXPECT_EQ(xml.count(u"<isyeriEskiSubeKod>02</isyeriEskiSubeKod>"_s), 2) << xml.toStdString();

    // the coded elements (path ends) and their code lists
    TXmlBelge kodlar;
    kodlar.LoadFromFile(yetkili(u"MUHSGK_21_Kodlar.xml"_s));
    QMap<QString, QStringList> listeler;
    for (const auto &y : yapraklar(kodlar.SaveToXML()))
        listeler[y.first] << y.second.trimmed();
    const struct
    {
        const char *oge;
        const char *liste;
    } kodluOgeler[] = {
        {"matrahBildirimi/turKodu", "odemeturkodlari/odemeturkodu/turkodu"},
        {"odemeBildirimi/turKodu", "odemeturkodlari/odemeturkodu/turkodu"},
        {"odemeBildirimi/odemeTur", "odemeBelgeTurKodlari/odemeBelgeTurKodu/kod"},
        {"calisanIsciler/calisanBilgileri/calisanBilgisi", "calisanBilgiTur/data/kod"},
        {"sgkCalisanBilgisi/belgeMahiyet", "mahiyeti/data/kod"},
        {"sgkCalisanBilgisi/belgeTuru", "belgeTuru/data/kod"},
        {"sgkCalisanBilgisi/kanun", "kanunTuru/data/kod"},
        {"sgkCalisanBilgisi/isyeriYeniSubeKod", "uniteKodu/data/kod"},
        {"sgkCalisanBilgisi/isyeriIlKod", "ilKodu/data/kod"},
        {"sgkCalisanBilgisi/rapCalisti", "istirahatliCalisildiMi/data/kod"},
        {"sgkCalisanBilgisi/tahakkukNeden", "tahakkukNedeni/data/kod"},
        {"sgkCalisanBilgisi/gvMuafMi", "gvIstisnaMi/data/kod"},
        {"calisanlarinIsyeriBilgisi/isyeriTur", "isyeriSubeTurleri/data/kod"},
        {"calisanlarinIsyeriBilgisi/ticaretSicilMudurluk", "ticaretSicilMudurlukleri/data/kod"},
        {"calisanlarinIsyeriBilgisi/isyeriMulkiyetDurum", "mulkiyetTurleri/data/kod"},
        {"yeraltiYerustuIsletmeBilgisi/calismaYeri", "madenCalismaYerleri/data/kod"},
        {"isyeriBilgileri4691/isyeriBilgisi/isYeriBolge", "teknolojiBolgeleri/data/kod"},
        {"calisanBilgileri4691/calisanBilgisi/isciTuru", "isciTurleri/data/kod"},
        {"argeTerkinEdilecekTutar/isciTuru", "argeIsciTurleri/data/kod"},
        {"argeTerkinEdilecekTutar/terkinOrani", "terkinOranlari/data/kod"},
        {"mukellefBilgisi/belgeTuru", "kulturTesvikineKonuBelgeTuru/tebligTip/kod"},
        {"tevIsyeri/serbestBolge", "serbestBolgeler/serbestBolge/kod"},
        {"tevIsyeriIade/serbestBolge", "serbestBolgeler/serbestBolge/kod"},
        {"tevTutar/vergilendirmeDonemi", "aitOlduguDonemTip/data/kod"},
        {"tevTutarIade/vergilendirmeDonemi", "aitOlduguDonemTip/data/kod"},
        {"sporcuBildirimi/sporDal", "sporDallari/data/kod"},
        {"sporcuBildirimi/amatorPro", "amatorProfesyonel/data/kod"},
        {"sporcuBildirimi/tevkifatOran", "tevkifatOranlari/tevkifatOrani/oran"},
        {"hasilatBilgisi/faaliyetKonu", "faaliyetKonulari/data/kod"},
        {"ucretIndirimBildirimi/faaliyetKonu", "faaliyetKonulari/data/kod"},
        {"calisanBilgileri6550/calisanBilgisi/isciTuru", "isciTurleri2/data/kod"},
    };
    const auto degerler = yapraklar(xml);
    for (const auto &k : kodluOgeler) {
        SCOPED_TRACE(k.oge);
        const QStringList liste = listeler.value(QString::fromLatin1(k.liste));
        ASSERT_FALSE(liste.isEmpty()) << k.liste;
        int bulunan = 0;
        for (const auto &d : degerler)
            if ((u'/' + d.first).endsWith(u'/' + QLatin1String(k.oge))) {
                ++bulunan;
                EXPECT_TRUE(liste.contains(d.second)) << d.first.toStdString() << " = " << d.second.toStdString();
            }
        EXPECT_GT(bulunan, 0) << xml.toStdString();
    }
}

// An annex page nobody filled is left out of the text, and one emptied again is dropped; a filled one alone stands
// beside the workplaces.
TEST_F(MuhsgkProgrami, AnAnnexLeftEmptyIsNotWritten)
{
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(yazilanEkler(f->XmlKodu()), QStringList{u"isyeriCalisanSGKBilgileri"_s}) << f->XmlKodu().toStdString();
    for (const TEkSatiri &e : ekSatirlari()) {
        SCOPED_TRACE(e.Izgara);
        ekSatiriniYaz(f, e);
        f->BEYANHesapla();
        const QString xml = f->XmlKodu();
        const QStringList yazilan = yazilanEkler(xml);
        EXPECT_EQ(yazilan.size(), 2) << xml.toStdString();
        f->BEYAN->HesaplamaDegisti(nullptr);
        MuhsgkIzgarayiDoldur(f->EkIzgarasi(QString::fromLatin1(e.Izgara)), {});
        f->BEYANHesapla();
        EXPECT_EQ(yazilanEkler(f->XmlKodu()), QStringList{u"isyeriCalisanSGKBilgileri"_s})
            << f->XmlKodu().toStdString();
    }
    // the entered fields of an annex alone write it
    for (const auto &a : kEkAlanlari) {
        SCOPED_TRACE(a.first);
        auto *alan = f->findChild<TAkilliAlan *>(QLatin1String(a.first));
        ASSERT_NE(alan, nullptr);
        alan->setText(QString::fromUtf8(a.second));
        EXPECT_EQ(yazilanEkler(f->XmlKodu()).size(), 2);
        alan->clear();
        EXPECT_EQ(yazilanEkler(f->XmlKodu()), QStringList{u"isyeriCalisanSGKBilgileri"_s});
    }
}

// The return goes to the tax office stand-in as it stands on the screen: its packet carries the declaration file
// under the tax office's name, the upload is checked and the answer told; the packet is removed and the file kept.
TEST_F(MuhsgkProgrami, SentToTheTaxOfficeAndTheAnswerTold)
{
    TGibTestSunucusu gib;
    ASSERT_TRUE(gib.Baslat());
    QTemporaryDir calisma;
    BeyanCalismaKlasoruAta(calisma.path());
    TBazBeyanname::GonderimZamaniAta(QDateTime(QDate(2019, 4, 5), QTime(14, 3, 7)));
    const auto geriAl = qScopeGuard([] {
        BeyanCalismaKlasoruAta(QString());
        TBazBeyanname::GonderimZamaniAta(QDateTime());
        calistir(u"DELETE FROM YON_AYARLAR WHERE AYAR_KODU = '%1'"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari)));
    });
    calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
             "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), gib.Adres()));
    calistir(u"UPDATE PEL_FIRMA_BILGILERI SET MALIYE_KULLANICI_ADI = '%1', MALIYE_PAROLA = '%2', MALIYE_SIFRE = '%3' "
             "WHERE FIRMA_KODU IN ('MS1', 'MV2')"_s.arg(gib.KullaniciAdi, GizliMetinSifrele(gib.Parola),
                                                        GizliMetinSifrele(gib.Sifre)));
    gib.YuklemeYaniti = TGibTestSunucusu::Json({{"paketOid", "PKT1"}});
    program->ModalCevabi = [kod = gib.DogrulamaKodu](QDialog &d) { return GibGirisiniYanitla(d, kod); };

    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    ekSatiriniYaz(f, ekSatirlari().last());
    f->BEYANHesapla();
    const QString ad = TBazBeyanname::PaketAdi(u"MUHSGK"_s, f->XMLVersiyon, QDate(2019, 3, 31),
                                               AktifKullanici.KullaniciKodu, TBazBeyanname::GonderimZamani());
    program->mesajlar.clear();
    f->VelnaForm1->InterneteGonder();
    ASSERT_FALSE(program->mesajlar.isEmpty());
    EXPECT_EQ(program->mesajlar.last(), ad + u" isimli paket başarıyla gönderilmiştir."_s) << mesajlar().toStdString();
    EXPECT_EQ(f->XMLVersiyon, 21);

    // the declaration file the packet carries, named for the tax office, the firm and the period
    const QString dosya =
        TBeyanPaketi::BeyanDosyaAdi(34250, u"1234567890"_s, u"MUHSGK"_s, 21, QDate(2019, 3, 1), QDate(2019, 3, 31));
    QFile xmlDosyasi(QDir(calisma.filePath(u"XMLBeyan"_s)).filePath(dosya));
    ASSERT_TRUE(xmlDosyasi.open(QIODevice::ReadOnly))
        << dosya.toStdString() << " " << QDir(calisma.filePath(u"XMLBeyan"_s)).entryList().join(u' ').toStdString();
    const QByteArray gonderilen = xmlDosyasi.readAll();
    EXPECT_TRUE(gonderilen.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-9\"?>")) << gonderilen.left(60).data();
    EXPECT_TRUE(gonderilen.contains("kodVer=\"MUHSGK_21\"")) << gonderilen.data();
    EXPECT_TRUE(gonderilen.contains("<k4490GemiCalisanBildirimi>")) << gonderilen.data();
    EXPECT_FALSE(gonderilen.contains("<gvk17KapsamindakiUcretBildirimi>"));
    EXPECT_TRUE(QDir(calisma.filePath(u"PAKETLER"_s)).entryList(QDir::Files).isEmpty());
    // one upload of a zip holding that file, checked afterwards, and one logout
    int yuklemeler = 0;
    for (const TTestIstegi &i : gib.Sunucu.Istekler)
        if (i.Govde.contains(dosya.toLatin1()) && i.Govde.contains("PK\x03\x04"))
            ++yuklemeler;
    EXPECT_EQ(yuklemeler, 1);
    bool kontrol = false;
    for (const auto &g : gib.Gonderilenler)
        kontrol = kontrol || g.first == "taslakBeyannameService_kontrolPaket";
    EXPECT_TRUE(kontrol);
    EXPECT_EQ(gib.CikisTokenlari, gib.Tokenlar);
    // the send stores nothing
    EXPECT_TRUE(kayitlar().isEmpty());

    // a failed upload is told as such
    gib.YuklemeYaniti = TTestYaniti::Metin(500, "hata");
    program->mesajlar.clear();
    f->VelnaForm1->InterneteGonder();
    EXPECT_EQ(program->mesajlar.value(0), u"Paket gönderimi başarısız !"_s) << mesajlar().toStdString();
    EXPECT_TRUE(QDir(calisma.filePath(u"PAKETLER"_s)).entryList(QDir::Files).isEmpty());

}

// "Yazdır" prints the return as its paper form through its design, not the file's text: the head, the tax base
// table with the accrual, the payments, the employee's line and the annex filled with its total, read back from the
// PDF; the firm, the period and the page on every page.
TEST_F(MuhsgkProgrami, PrintedAsItsPaperForm)
{
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    ekSatiriniYaz(f, ekSatirlari().last());
    f->BEYANHesapla();
    program->mesajlar.clear();
    f->VelnaForm1->Yazdir();
    for (const QString &m : std::as_const(program->mesajlar))
        EXPECT_FALSE(m.contains(u"<beyanname"_s)) << m.toStdString();
    Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
    ASSERT_NE(r, nullptr) << mesajlar().toStdString();
    EXPECT_TRUE(r->FileName().endsWith(u"Muhtasar ve Prim Hizmet Beyannamesi.prx"_s)) << r->FileName().toStdString();
    ASSERT_FALSE(r->Hazir().Bos()) << mesajlar().toStdString();
    QTemporaryDir pdf;
    const QString metin = RaporPdfMetni(r->Hazir(), pdf.filePath(u"muhsgk.pdf"_s));
    EXPECT_FALSE(metin.contains(u"Hata:"_s)) << metin.toStdString();
    const char *const beklenen[] = {
        "MUHTASAR VE PRİM HİZMET BEYANNAMESİ",
        // the tax base by payment kind, the stamp tax line among them
        "MATRAH VE VERGİ BİLDİRİMİ",
        "1\\s+012\\s+10[ .]?000,00\\s+1[ .]?000,00",
        "041\\s+2[ .]?000,00\\s+400,00",
        "022\\s+1[ .]?000,00\\s+200,00",
        "302\\s+10[ .]?000,00\\s+75,90",
        "Tahakkuk Eden Vergi\\s+1[ .]?600,00",
        "Ödenecek Damga Vergisi\\s+75,90",
        // the payments other than wages with their payees and documents
        "ÖDEMELER",
        "ABC YAPI",
        "SM-7",
        // the employee's line under its law
        "SGK ÇALIŞAN BİLGİLERİ",
        "05510",
        "10000000146",
        "Mehmet Ali",
        // the workplace and the annex filled, with its total
        "İŞYERİ BİLGİLERİ",
        "Kaptan Deniz",
        "15[ .]?000",
    };
    for (const char *b : beklenen)
        EXPECT_TRUE(metin.contains(QRegularExpression(QString::fromUtf8(b)))) << b << "\n" << metin.toStdString();
    const QStringList sayfalar = metin.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(sayfalar.size(), int(r->Hazir().Sayfalar.size())) << metin.toStdString();
    for (int i = 0; i < sayfalar.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(sayfalar[i].contains(u"1234567890"_s)) << sayfalar[i].toStdString();
        EXPECT_TRUE(sayfalar[i].contains(u"2019"_s)) << sayfalar[i].toStdString();
        EXPECT_TRUE(sayfalar[i].contains(u"Sayfa %1 / %2"_s.arg(i + 1).arg(sayfalar.size()))) << sayfalar[i].toStdString();
    }
}
