// The withholding and premium-service return in the program as main() starts it, over the authority's schema: it
// opens from its command, prepares its grids from the withholding records, the workplaces and a payroll of
// fixtures, computes the summary, refuses a save whose payments disagree with the tax base, and stores a
// declaration the schema accepts.
#include "common/ProgramKlasorleri.h"
#include "database/Firma.h"
#include "beyanlar/muhsgk/BynMUHSGK.h"
#include "beyanlar/muhsgk/MuhsgkIzgara.h"
#include "declarations/xsd/VelnaXMLAdaptor.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/muhsgk/BordroFiksturu.h"
#include "tests/muhsgk/IzgaraYazimi.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/PaylasilanDosya.h"
#include "ui_BynMUHSGK.h"
#include "ui_BazBeyanname.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QString yetkili(const QString &ad)
{
    return PaylasilanDosya(u"authority/"_s + ad);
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

// Until the payroll is part of the program, the program's own payroll has no periods: no wage lines and no
// employees, the withholding records alone.
TEST_F(MuhsgkProgrami, TheProgramsPayrollHasNoPeriodsYet)
{
    bordro.OncekiniBagla();
    ASSERT_TRUE(BordroServisleri().BordroDonemleri && BordroServisleri().BordroToplamlari);
    TByn_MUHSGK *f = hazirla();
    ASSERT_NE(f, nullptr) << mesajlar().toStdString();
    EXPECT_EQ(satirlar(f->fMatrah, {u"turKodu"_s}), (QStringList{u"041"_s, u"022"_s})) << mesajlar().toStdString();
    EXPECT_TRUE(MuhsgkKayitSatirlari(f->fCalisanlar).isEmpty());
    EXPECT_TRUE(bordro.Secimler.isEmpty());
}
