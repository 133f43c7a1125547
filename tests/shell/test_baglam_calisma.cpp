#include "common/Cevirmeler_Tarih.h"
#include "components/ribbon/NavBar.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "database/Servisler.h"
#include "firms/FirmaListesi.h"
#include "firms/firma/BilgilerDosya.h"
#include "framework/AnaPencere.h"
#include "framework/MesajKutusu.h"
#include "framework/Servisler.h"
#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/vxEditorler.h"
#include "framework/vxHesapKoduArama.h"
#include "shell/AnaSayfa.h"
#include "shell/Data.h"
#include "shell/Kancalar.h"
#include "shell/MenuBasliklari.h"
#include "shell/Merkez.h"
#include "shell/Proje.h"
#include "shell/Yetkiler.h"
#include "tests/support/TestVeritabani.h"

#include <QAction>
#include <QLabel>
#include <QMap>
#include <QSet>
#include <QStackedWidget>
#include <QTableView>

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A screen of the tests with a controller that counts the context notices it gets.
class TBaglamEkrani : public QWidget
{
    Q_OBJECT
public:
    explicit TBaglamEkrani(QWidget *sahip = nullptr) : QWidget(sahip), vf(new TVelnaForm(this))
    {
        vf->Olaylar()->OnFirmaDegisti = [this] {
            ++firma;
            if (firmadaHata)
                throw std::runtime_error("ekran hatası");
        };
        vf->Olaylar()->OnYilDegisti = [this] { ++yil; };
        vf->Olaylar()->OnDonemDegisti = [this] { ++donem; };
    }
    TVelnaForm *vf;
    int firma = 0, yil = 0, donem = 0;
    bool firmadaHata = false;
};

// Screens opened through the navigator by name.
class TBaglamAcilanEkran : public TBaglamEkrani
{
    Q_OBJECT
public:
    using TBaglamEkrani::TBaglamEkrani;
};

class TBaglamBordroEkrani : public TBaglamEkrani
{
    Q_OBJECT
public:
    using TBaglamEkrani::TBaglamEkrani;
};

template <typename T> void kaydet()
{
    if (!FormSinifiBul(QString::fromLatin1(T::staticMetaObject.className())))
        FormSinifiKaydet(T::staticMetaObject, [](QWidget *sahip) -> QWidget * { return new T(sahip); });
}

// Counts the ribbon updates the navigator's ribbon is asked for.
class TSayacRibbon : public TRibbonArayuzu
{
public:
    int baslat = 0, bitir = 0;
    QStringList Sekmeler() const override { return {}; }
    QString AktifSekme() const override { return {}; }
    void SekmeSec(const QString &) override {}
    bool SekmeGorunur(const QString &) const override { return true; }
    void SekmeGorunurAta(const QString &, bool) override {}
    bool SekmeBaglamaAit(const QString &) const override { return false; }
    void GuncellemeBaslat() override { ++baslat; }
    void GuncellemeBitir() override { ++bitir; }
    TSekmeDegisiyorOlayi SekmeDegisiyor() const override { return fOlay; }
    void SekmeDegisiyorAta(TSekmeDegisiyorOlayi Olay) override { fOlay = std::move(Olay); }

private:
    TSekmeDegisiyorOlayi fOlay;
};

} // namespace

class BaglamTesti : public TamVeritabaniTesti
{
protected:
    std::unique_ptr<TMerkez> merkez;
    QStringList mesajlar;
    int secimPenceresi = 0;
    // The firm picker's answer: a firm code to take, or empty to cancel.
    QString secilecekFirma;

    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        TabloBilgisiKancalariniBagla(Klasor(), &Tasarim());
        VeriKlasoruAta(Klasor());
        Firma.Temizle();
        Firma.Yil = 0;
        Firma.Ay = 0;
        Firma.GercekKod.clear();
        Firma.YazarKasaKodu.clear();
        Firma.PersonelID = -1;
        SonKapatilanEkranAdi.clear();
        OturumAcik = true;
        // the firm list shows the firms of the logged-in user's groups
        Calistir("INSERT INTO YON_KULLANICI_DETAYLARI (KULLANICI_KODU, KULLANICI_GRUP_ADI) VALUES ('ALI', 'G1')");
        AktifKullanici.KullaniciKodu = "ALI";
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            mesajlar << f.Metin->text();
            return dgTamam;
        });
        ModalYanitlayiciAta([this](QDialog &d) {
            ++secimPenceresi;
            auto *liste = qobject_cast<TFirmaListesi_Sanal *>(&d);
            if (!liste || secilecekFirma.isEmpty())
                return int(QDialog::Rejected);
            return liste->FirmayaGit(secilecekFirma) ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        kaydet<TBaglamAcilanEkran>();
        kaydet<TBaglamBordroEkrani>();
        merkez = std::make_unique<TMerkez>();
        for (QLabel **l : {&merkez->lblFirmaBilgisi, &merkez->lblDonemAy, &merkez->lblDonemYil, &merkez->lblPersonel})
            if (!*l)
                *l = new QLabel(merkez.get());
    }
    void TearDown() override
    {
        // A screen that left the work area stands alone until it is deleted: the next test must not find it.
        for (QWidget *form : UygulamaFormlari())
            if (!form->parentWidget())
                delete form;
        merkez.reset();
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        Yetki::GlobalYetkiler.reset();
        OturumAcik = false;
        GirisTamamlandi = false;
        AktifKullanici.Temizle();
        FirmaSecimSuruyor = false;
        Firma.Temizle();
        Firma.GercekKod.clear();
        Firma.Yil = 0;
        Firma.Ay = 0;
        VeritabaniServisleri().TabloBilgisiBul = nullptr;
        VeritabaniServisleri().AlanIndeksiDoldur = nullptr;
        VeriKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    // A firm-list row: flags muh, isl, smm, per, yk.
    void FirmaEkle(const QString &kod, int yil, const QString &ad, int muh, int isl = 0, int smm = 0, int per = 0,
                   int yk = 0)
    {
        Calistir(QString("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, MODUL_ISLETME, "
                         "MODUL_SERBEST_MESLEK, MODUL_PERSONEL, MODUL_YAZARKASA) VALUES (%1, '%2', '%3', %4, %5, %6, "
                         "%7, %8)")
                     .arg(yil)
                     .arg(kod, ad)
                     .arg(muh)
                     .arg(isl)
                     .arg(smm)
                     .arg(per)
                     .arg(yk));
    }
    bool gorunur(const char *ad) const
    {
        QAction *a = merkez->Aksiyon(QString::fromLatin1(ad));
        if (!a)
            a = merkez->Proje->MenuAksiyonu(QString::fromLatin1(ad));
        EXPECT_NE(a, nullptr) << ad;
        return a && a->isVisible();
    }
    TVelnaFormBaglantisi *baglantiEkle(const QString &formAdi, const QString &ozelKod, int modul = 0,
                                       const QString &aksiyon = QString())
    {
        TVelnaFormBaglantisi *b = merkez->Proje->Formlar().Add();
        b->FormAdi = formAdi;
        b->OzelKod1 = ozelKod;
        b->ModulID = modul;
        b->AksiyonAdi = aksiyon;
        b->FormBasligi = formAdi;
        return b;
    }
};

TEST_F(BaglamTesti, FirmSelectionFillsTheContextOrDeselectsOutsideItsYears)
{
    FirmaEkle("A1", 2024, "Alfa Beta Gama Delta", 1, 0, 0, 0);
    FirmaEkle("S1", 2024, "Serbest", 0, 0, 1, 0);
    struct Durum
    {
        const char *kod;
        int yil;
        const char *sube;
        bool secili;
        const char *kisaAd;
        bool muhasebe, isletme;
        const char *isletmeBasligi;
    };
    const Durum durumlar[] = {
        {"A1", 2024, "", true, "Alfa Beta Gama", true, false, "İŞLETME"},
        {"S1", 2024, "", true, "Serbest", false, true, "SERBEST MESLEK"},
        // a code without a list row is still selected, with every module flag false
        {"YOK", 2024, "", true, "", false, false, "İŞLETME"},
        {"A1", 1899, "", false, "", false, false, "İŞLETME"},
        {"A1", 2051, "", false, "", false, false, "İŞLETME"},
        {"", 2024, "", false, "", false, false, "İŞLETME"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(QString("%1 %2").arg(d.kod).arg(d.yil).toStdString());
        Firma.Ay = 3;
        merkez->FirmaSec(d.kod, d.yil, d.sube);
        EXPECT_FALSE(FirmaSecimSuruyor);
        if (d.secili) {
            EXPECT_EQ(Firma.GercekKod, d.kod);
            EXPECT_EQ(Firma.Yil, d.yil);
            EXPECT_EQ(Firma.Kod, QString("%1\\%2").arg(d.yil).arg(d.kod));
            EXPECT_EQ(Firma.SubeKodu, "MERKEZ");
            EXPECT_EQ(Firma.ListeAdi_Kisa, d.kisaAd);
            EXPECT_EQ(Firma.Donem1, QDate(d.yil, 3, 1));
            EXPECT_EQ(Firma.Donem2, QDate(d.yil, 3, 31));
            EXPECT_TRUE(gorunur("actModul_FirmaYonetimi"));
            EXPECT_TRUE(gorunur("actModul_CalismaDonemi"));
            // the rights show the permitted links' commands, but one the menu hides stays hidden
            EXPECT_FALSE(gorunur("actBuro_SMMMSozlesmesi"));
            EXPECT_TRUE(gorunur("actBuro_SMMMKesintiListesi") == (QString(d.kod) == "S1"));
        } else {
            EXPECT_EQ(Firma.Yil, QDate::currentDate().year());
            EXPECT_FALSE(gorunur("actModul_FirmaYonetimi"));
            EXPECT_FALSE(gorunur("actModul_CalismaDonemi"));
            EXPECT_EQ(merkez->lblFirmaBilgisi->text(), "Firma seçmek için tıklayın..");
        }
        EXPECT_EQ(Firma.PersonelID, -1);
        EXPECT_EQ(gorunur("actModul_Muhasebe"), d.muhasebe);
        EXPECT_EQ(gorunur("actModul_Isletme"), d.isletme);
        EXPECT_EQ(merkez->Aksiyon("actModul_Isletme")->text(), d.isletmeBasligi);
        EXPECT_EQ(AktifCalismaYili, Firma.Yil);
    }
}

TEST_F(BaglamTesti, ContextBarShowsFirmBranchAndMonth)
{
    FirmaEkle("A1", 2024, "Alfa Ticaret", 1);
    struct Durum
    {
        const char *sube;
        const char *subeAdi;
        int ay;
        const char *etiket;
        const char *ayEtiketi;
        const char *baslik;
    };
    const Durum durumlar[] = {
        {"", "", 0, "A1 - ALFA TİCARET", "OCAK", "Alfa Ticaret (2024 Ocak)"},
        {"MERKEZ", "Merkez Büro", 5, "A1 - ALFA TİCARET", "MAYIS", "Alfa Ticaret (2024 Mayıs)"},
        {"S1", "İzmir şubesi", 12, "A1 - ALFA TİCARET (İZMİR ŞUBESİ)", "ARALIK", "Alfa Ticaret (2024 Aralık)"},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.etiket);
        Firma.Ay = d.ay;
        merkez->FirmaSec("A1", 2024, d.sube);
        Firma.SubeTamAdi = d.subeAdi;
        merkez->FirmaAdiYaz();
        EXPECT_EQ(merkez->lblFirmaBilgisi->text(), d.etiket);
        EXPECT_EQ(merkez->lblDonemAy->text(), d.ayEtiketi);
        EXPECT_EQ(merkez->lblDonemYil->text(), "2024");
        EXPECT_EQ(merkez->windowTitle(), d.baslik);
        // the working month 0 becomes January
        EXPECT_GE(Firma.Ay, 1);
    }
    EXPECT_TRUE(merkez->FirmaIpucu1.startsWith("Adres bilgisi girilmemiş !"));

    // before any firm the month and year labels only say so
    AktifCalismaYili = 1989;
    merkez->lblDonemAyClick();
    merkez->lblDonemYilClick();
    EXPECT_EQ(mesajlar, QStringList({"Henüz firma seçilmemiş.", "Henüz firma seçilmemiş."}));
}

TEST_F(BaglamTesti, TheLastWorkedFirmAndScreenAreStoredAfterTheFirstChoice)
{
    FirmaEkle("A1", 2024, "Alfa", 1);
    Calistir("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU, ADI_SOYADI) VALUES ('ALI', 'Ali Kaya')");
    AktifKullanici.KullaniciID = Tek("SELECT ID FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ALI'").toInt();
    auto sonFirma = [this] {
        return Tek("SELECT SON_CALISILAN_FIRMA_KODU FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ALI'", true)
            .toString();
    };
    auto sonEkran = [this] {
        return Tek("SELECT SON_CALISILAN_EKRAN FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'ALI'", true).toString();
    };
    TVelnaFormBaglantisi *b = baglantiEkle("BaglamAcilanEkran", "");
    // the first choice after login stores nothing
    merkez->fIlkFirmaSecimi = true;
    merkez->FirmaSec("A1", 2024);
    ASSERT_TRUE(merkez->Proje->FormAc(QString(), b));
    EXPECT_EQ(sonFirma(), "");
    EXPECT_EQ(sonEkran(), "");
    merkez->fIlkFirmaSecimi = false;
    merkez->FirmaSec("A1", 2024);
    EXPECT_EQ(sonFirma(), "A1");
    ASSERT_TRUE(merkez->Proje->FormAc(QString(), b));
    EXPECT_EQ(sonEkran(), "BaglamAcilanEkran");
}

TEST_F(BaglamTesti, FirmYearAndPeriodChangesReachEveryOpenScreen)
{
    FirmaEkle("A1", 2023, "Alfa", 1);
    FirmaEkle("A1", 2024, "Alfa", 1);
    FirmaEkle("B1", 2024, "Beta", 1);
    TBaglamEkrani e1, e2;
    e1.show();
    e2.show();
    struct Adim
    {
        const char *kod;
        int yil;
        int firma, yil_; // notices expected by each screen, in total
    };
    const Adim adimlar[] = {
        {"A1", 2024, 1, 1},
        // the same year again: only the firm notice
        {"B1", 2024, 2, 1},
        // the same firm in another year: both
        {"B1", 2023, 3, 2},
        {"A1", 2023, 4, 2},
    };
    for (const Adim &a : adimlar) {
        SCOPED_TRACE(QString("%1 %2").arg(a.kod).arg(a.yil).toStdString());
        merkez->FirmaSec(a.kod, a.yil);
        for (TBaglamEkrani *e : {&e1, &e2}) {
            EXPECT_EQ(e->firma, a.firma);
            EXPECT_EQ(e->yil, a.yil_);
            EXPECT_EQ(e->donem, 0);
        }
    }

    // a month given: no picker, the whole month, one period notice
    ASSERT_TRUE(merkez->CalismaDonemiSec(false, 3));
    EXPECT_EQ(Firma.Ay, 3);
    EXPECT_EQ(Firma.Donem1, QDate(2023, 3, 1));
    EXPECT_EQ(Firma.Donem2, QDate(2023, 3, 31));
    EXPECT_EQ(AktifCalismaAyi, 3);
    EXPECT_EQ(merkez->lblDonemAy->text(), "MART");
    // a number that is no month, and the month picker left without a choice, change nothing
    EXPECT_FALSE(merkez->CalismaDonemiSec(false, 13));
    EXPECT_FALSE(merkez->CalismaDonemiSec(false, -1));
    merkez->Servisler.AySecimKancasi = [](int &ay) {
        ay = 0;
        return true;
    };
    // month 0 keeps the month but still announces the period
    EXPECT_TRUE(merkez->CalismaDonemiSec(false, -1));
    EXPECT_EQ(Firma.Ay, 3);
    for (TBaglamEkrani *e : {&e1, &e2}) {
        EXPECT_EQ(e->donem, 2);
    }
    EXPECT_EQ(secimPenceresi, 0);
}

TEST_F(BaglamTesti, AFailingSelectionStillClearsItsFlagAndEndsTheRibbonUpdate)
{
    FirmaEkle("A1", 2024, "Alfa", 1);
    TSayacRibbon ribbon;
    merkez->Proje->VelnaProje1->setRibbon(&ribbon);
    TBaglamEkrani e;
    e.show();
    e.firmadaHata = true;
    EXPECT_THROW(merkez->FirmaSec("A1", 2024), std::runtime_error);
    EXPECT_FALSE(FirmaSecimSuruyor);
    EXPECT_EQ(ribbon.baslat, 1);
    EXPECT_EQ(ribbon.bitir, 1);

    // the next selection works as usual and opens and ends an update of its own
    e.firmadaHata = false;
    merkez->FirmaSec("A1", 2024);
    EXPECT_FALSE(FirmaSecimSuruyor);
    EXPECT_EQ(ribbon.baslat, 2);
    EXPECT_EQ(ribbon.bitir, 2);
    EXPECT_EQ(e.firma, 2);
    merkez->Proje->VelnaProje1->setRibbon(nullptr);
}

TEST_F(BaglamTesti, ScreensNeedingAFirmAnEmployeeOrACashRegisterWaitForThem)
{
    // the employee and cash-register pickers are offered by firms with those modules
    FirmaEkle("A1", 2024, "Alfa", 1, 0, 0, 1, 1);
    FirmaEkle("B1", 2024, "Beta", 1);
    // without a firm the picker lists the current year
    FirmaEkle("A1", QDate::currentDate().year(), "Alfa", 1);
    int personelSecimi = 0, yazarKasaSecimi = 0;
    QObject::connect(merkez->Aksiyon("actModul_PersonelSec"), &QAction::triggered, [&] { ++personelSecimi; });
    QObject::connect(merkez->Aksiyon("actModul_YazarKasaSec"), &QAction::triggered, [&] { ++yazarKasaSecimi; });
    struct Durum
    {
        const char *ozelKod;
        const char *firma; // selected before, or empty
        int personelID;
        const char *yazarKasa;
        const char *secilecek; // the firm picker's answer
        bool acilir;
        int firmaSorusu, personelSorusu, yazarKasaSorusu;
    };
    const Durum durumlar[] = {
        {"", "", -1, "", "", true, 0, 0, 0},
        // letters are compared in upper case; the firm picker cancelled keeps the screen closed
        {"f", "", -1, "", "", false, 1, 0, 0},
        {"F", "", -1, "", "A1", true, 1, 0, 0},
        {"F", "A1", -1, "", "", true, 0, 0, 0},
        // the firm picker cancelled: the employee is not asked for
        {"FP", "", -1, "", "", false, 1, 0, 0},
        {"FP", "A1", -1, "", "", false, 0, 1, 0},
        {"FP", "A1", 7, "", "", true, 0, 0, 0},
        // a firm without payroll offers no employee picker: refused without asking
        {"FP", "B1", -1, "", "", false, 0, 0, 0},
        // a code of blanks is no cash register
        {"Y", "A1", -1, "   ", "", false, 0, 0, 1},
        {"Y", "A1", -1, "K1", "", true, 0, 0, 0},
    };
    GirisTamamlandi = true;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(QString("%1 / %2").arg(d.ozelKod, d.firma).toStdString());
        merkez->FirmaSec(d.firma, 2024);
        Firma.PersonelID = d.personelID;
        Firma.YazarKasaKodu = d.yazarKasa;
        secilecekFirma = d.secilecek;
        secimPenceresi = personelSecimi = yazarKasaSecimi = 0;
        TVelnaFormBaglantisi *b = baglantiEkle("BaglamAcilanEkran", d.ozelKod);
        merkez->Proje->VelnaProje1->AktifForm = nullptr;
        EXPECT_EQ(merkez->Proje->FormAc(QString(), b), d.acilir);
        EXPECT_EQ(merkez->Proje->AktifForm() != nullptr, d.acilir);
        EXPECT_EQ(secimPenceresi, d.firmaSorusu);
        EXPECT_EQ(personelSecimi, d.personelSorusu);
        EXPECT_EQ(yazarKasaSecimi, d.yazarKasaSorusu);
    }
    EXPECT_TRUE(mesajlar.isEmpty()) << mesajlar.join("|").toStdString();
}

TEST_F(BaglamTesti, IncomeAndCorporateTaxReturnsFollowTheFirmsCompanyFlag)
{
    FirmaEkle("A1", 2024, "Alfa", 1);
    merkez->FirmaSec("A1", 2024);
    struct Durum
    {
        QVariant sirket;
        const char *aksiyon;
        bool acilir;
    };
    const Durum durumlar[] = {
        {true, "actMuhasebe_YillikGelirVergisiBeyannamesi", false},
        {false, "actMuhasebe_YillikGelirVergisiBeyannamesi", true},
        {QVariant(), "actMuhasebe_YillikGelirVergisiBeyannamesi", true},
        {false, "actMuhasebe_KurumlarVergisiBeyannamesi", false},
        {true, "actMuhasebe_KurumlarVergisiBeyannamesi", true},
        {QVariant(), "actMuhasebe_KurumlarVergisiBeyannamesi", true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(QString("%1 %2").arg(d.aksiyon, d.sirket.toString()).toStdString());
        mesajlar.clear();
        Firma.FirmaBilgileri[104] = d.sirket;
        TVelnaFormBaglantisi *b = baglantiEkle("BaglamAcilanEkran", "", 0, d.aksiyon);
        EXPECT_EQ(merkez->Proje->FormAc(QString(), b), d.acilir);
        EXPECT_EQ(mesajlar.size(), d.acilir ? 0 : 1);
        if (!d.acilir) {
            EXPECT_TRUE(mesajlar.value(0).startsWith("Üzgünüm, Çalıştığınız firma"));
        }
    }
}

TEST_F(BaglamTesti, OperationButtonsFollowTheScreenAndTheUsersRights)
{
    Yetki::YetkileriOlustur();
    Yetki::YetkiKatalogunuOlustur(merkez->Proje->VelnaProje1, *Yetki::GlobalYetkiler);
    Yetki::TYetkiOgesi *genel = Yetki::YetkiOgesiBul("Program_Genel_Yetkisi");
    ASSERT_NE(genel, nullptr);
    TVelnaProje *p = merkez->Proje->VelnaProje1;
    auto aksiyon = [p](TKullanilanKomut k) { return p->IslemAksiyonlari.Aksiyon(k); };
    for (TKullanilanKomut k : {kkYeni, kkHazirla, kkKayit, kkSil, kkTumunuSil, kkYazdir, kkBul}) {
        ASSERT_NE(aksiyon(k), nullptr) << k;
    }

    struct Durum
    {
        const char *hak; // Erisim Yeni Duzenle Sil Yazdir
        bool yeni, hazirla, kayit, sil, yazdir;
        const char *hazirlaTusu, *yeniTusu;
    };
    const Durum durumlar[] = {
        {"11111", true, true, true, true, true, "F1", "Ctrl+F1"},
        // a forbidden delete is hidden, the rest stay
        {"11101", true, true, true, false, true, "F1", "Ctrl+F1"},
        // access only: prepare on F1, nothing else of the rights' commands
        {"10000", false, true, false, false, false, "F1", ""},
        {"10100", false, true, true, false, false, "F1", ""},
    };
    TBaglamAcilanEkran ekran;
    ekran.setObjectName("BaglamAcilanEkran");
    TIslemler *i = ekran.vf->Islemler();
    for (TIslem *islem : {i->Yeni, i->Hazirla, i->Kayit, i->Sil, i->Yazdir, i->Bul})
        islem->OnGerceklestir = [] {};
    p->AktifForm = &ekran;
    p->AktifVelnaForm = ekran.vf;
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.hak);
        genel->setDeger(QString::fromLatin1(d.hak));
        p->IslemDugmeleriniGuncelle();
        EXPECT_EQ(aksiyon(kkYeni)->isVisible(), d.yeni);
        EXPECT_EQ(aksiyon(kkHazirla)->isVisible(), d.hazirla);
        EXPECT_EQ(aksiyon(kkKayit)->isVisible(), d.kayit);
        EXPECT_EQ(aksiyon(kkSil)->isVisible(), d.sil);
        EXPECT_EQ(aksiyon(kkYazdir)->isVisible(), d.yazdir);
        // a command the screen does not offer stays hidden whatever the rights; one without a right shows
        EXPECT_FALSE(aksiyon(kkTumunuSil)->isVisible());
        EXPECT_TRUE(aksiyon(kkBul)->isVisible());
        EXPECT_EQ(aksiyon(kkHazirla)->shortcut().toString(), d.hazirlaTusu);
        EXPECT_EQ(aksiyon(kkYeni)->shortcut().toString(), d.yeniTusu);
    }
    p->AktifForm = nullptr;
    p->AktifVelnaForm = nullptr;
}

TEST_F(BaglamTesti, FirmPickerSelectsAndStepsThroughTheFirms)
{
    FirmaEkle("A1", 2024, "Alfa", 1);
    FirmaEkle("B1", 2024, "Beta", 1);
    FirmaEkle("C1", 2024, "Cedit", 1);
    Firma.Yil = 2024;
    QString kod;
    int yil = 0;
    secilecekFirma.clear();
    EXPECT_FALSE(merkez->FirmaListesiGoster(kod, yil));
    secilecekFirma = "B1";
    ASSERT_TRUE(merkez->FirmaListesiGoster(kod, yil));
    EXPECT_EQ(kod, "B1");
    EXPECT_EQ(yil, 2024);

    // the firm-list command shows the same picker and selects the firm taken, in the year of its row
    secilecekFirma = "C1";
    GirisTamamlandi = true;
    merkez->Aksiyon("actModul_FirmaListesi")->trigger();
    GirisTamamlandi = false;
    EXPECT_EQ(Firma.GercekKod, "C1");
    EXPECT_EQ(Firma.Kod, "2024\\C1");

    merkez->FirmaSec("A1", 2024);
    const char *const sira[] = {"B1", "C1", "C1"};
    for (const char *beklenen : sira) {
        merkez->SonrakiFirmayaGec();
        EXPECT_EQ(Firma.GercekKod, beklenen);
        EXPECT_EQ(Firma.Yil, 2024);
    }
    merkez->OncekiFirmayaGec();
    EXPECT_EQ(Firma.GercekKod, "B1");
    // without a firm nothing moves
    merkez->FirmaSec("", -1);
    merkez->OncekiFirmayaGec();
    EXPECT_TRUE(Firma.GercekKod.isEmpty());
}

TEST_F(BaglamTesti, APayrollScreenClosesForAFirmWithoutPayrollAndIsRemembered)
{
    FirmaEkle("P1", 2024, "Bordrolu", 1, 0, 0, 1);
    FirmaEkle("M1", 2024, "Bordrosuz", 1, 0, 0, 0);
    Calistir("INSERT INTO PEL_PERSONEL_DONEMLER (DONEM, ACIKLAMA) VALUES ('2024-03-01', 'Mart')");
    AnaSayfaSinifiniKaydet();
    Firma.Ay = 3;
    merkez->FirmaSec("P1", 2024);
    TVelnaFormBaglantisi *b = baglantiEkle("BaglamBordroEkrani", "F", 49);
    ASSERT_TRUE(merkez->Proje->FormAc(QString(), b));
    ASSERT_EQ(merkez->Proje->AktifModul()->ModulID, 49);

    merkez->FirmaSec("M1", 2024);
    EXPECT_EQ(SonKapatilanEkranAdi, "BaglamBordroEkrani");
    ASSERT_NE(merkez->Proje->AktifForm(), nullptr);
    EXPECT_EQ(merkez->Proje->AktifForm()->objectName(), "AnaSayfa");

    // back to a payroll firm while the home screen shows: the closed screen opens again
    merkez->FirmaSec("P1", 2024);
    ASSERT_NE(merkez->Proje->AktifForm(), nullptr);
    EXPECT_EQ(merkez->Proje->AktifForm()->objectName(), "BaglamBordroEkrani");

    // a month without a payroll period asks for one; none chosen refuses the payroll screen
    SonKapatilanEkranAdi.clear();
    Firma.Ay = 4;
    merkez->FirmaSec("P1", 2024);
    EXPECT_FALSE(merkez->Proje->FormAc(QString(), b));
    merkez->Servisler.PersonelDonemiSecimKancasi = [](QDate &d1, QDate &d2) {
        d1 = QDate(2024, 3, 1);
        d2 = QDate(2024, 3, 31);
        return true;
    };
    EXPECT_TRUE(merkez->Proje->FormAc(QString(), b));
    EXPECT_EQ(Firma.Ay, 3);
}

TEST_F(BaglamTesti, EmployeeAndCashRegisterServices)
{
    FirmaEkle("A1", 2024, "Alfa", 1, 0, 0, 1);
    merkez->FirmaSec("A1", 2024);
    Calistir("INSERT INTO PEL_PERSONEL_LISTESI (FIRMA_KODU, YIL, PERSONEL_ID, ADI_SOYADI) VALUES ('A1', 2024, 5, "
             "'ayşe yılmaz')");
    Calistir("INSERT INTO PEL_YAZARKASA_TANIMLARI (FIRMA_KODU, YIL, YAZAR_KASA_KODU, ACIKLAMA) VALUES ('A1', 2024, "
             "'K1', 'Ön kasa')");
    TBaglamEkrani e;
    e.show();
    int personel = 0;
    e.vf->Olaylar()->OnPersonelDegisti = [&] { ++personel; };

    merkez->PersoneliAyarla(99);
    EXPECT_EQ(Firma.PersonelID, -1);
    EXPECT_EQ(personel, 0);
    merkez->PersoneliAyarla(5);
    EXPECT_EQ(Firma.PersonelID, 5);
    EXPECT_EQ(merkez->lblPersonel->text(), "AYŞE YILMAZ");
    EXPECT_EQ(personel, 1);
    merkez->PersonelSecildi(-2);
    EXPECT_EQ(Firma.PersonelID, -1);
    EXPECT_EQ(merkez->lblPersonel->text(), "Personel seçmek için tıklayın..");
    EXPECT_EQ(personel, 2);

    merkez->YazarKasaSec("K1");
    EXPECT_EQ(merkez->YazarKasaAciklamasi("K1"), "Ön kasa");
    EXPECT_EQ(merkez->YazarKasaAciklamasi("YOK"), "");
    EXPECT_TRUE(merkez->YazarKasaKontrol());
}

TEST_F(BaglamTesti, MenuActionsComeInTwelveCategories)
{
    TProje *p = merkez->Proje;
    struct Kategori
    {
        const char *ad;
        int sayi;
    };
    const Kategori kategoriler[] = {{"Ana Sayfa", 9}, {"Beyannameler", 23}, {"Büro", 32},      {"Genel", 4},
                                    {"GİB", 18},      {"Mali Analiz", 4},   {"Muhasebe", 55},  {"Ofis Yönetimi", 24},
                                    {"Personel", 27}, {"Sabit Kıymet", 7},  {"Yazar Kasa", 4}, {"İşletme", 21}};
    QStringList adlar;
    ASSERT_EQ(TProje::AksiyonKategorileri().size(), 12);
    for (const Kategori &k : kategoriler) {
        EXPECT_TRUE(TProje::AksiyonKategorileri().contains(QString::fromUtf8(k.ad))) << k.ad;
        const QList<QAction *> aksiyonlar = p->KategoriAksiyonlari(QString::fromUtf8(k.ad));
        EXPECT_EQ(aksiyonlar.size(), k.sayi) << k.ad;
        // a menu never shows the same caption twice
        QMap<QString, QString> basliktan;
        for (QAction *a : aksiyonlar) {
            adlar << a->objectName();
            const QString onceki = basliktan.value(a->text());
            EXPECT_TRUE(onceki.isEmpty()) << k.ad << ": " << a->text().toStdString() << " in " << onceki.toStdString()
                                          << " and " << a->objectName().toStdString();
            basliktan.insert(a->text(), a->objectName());
        }
    }
    EXPECT_EQ(adlar.size(), 228);
    EXPECT_EQ(QSet<QString>(adlar.begin(), adlar.end()).size(), 228);

    // every caption is written out in Turkish, none made from the action's name
    for (const QString &ad : adlar) {
        EXPECT_FALSE(MenuBasligi(ad).isEmpty()) << ad.toStdString();
    }
    const std::pair<const char *, const char *> basliklar[] = {
        {"actAnaSayfa_Yazicilar", "Yazıcılar"},
        {"actAnaSayfa_Internet", "İnternet"},
        {"actMuhasebe_FirmaBazindaFaturaListesi", "Firma Bazında Fatura Listesi"},
        {"actIsTakibi_Tanimlar", "İş Takibi Tanımları"},
        {"actGenel_Doviz_Kurlari", "Döviz Kurları"},
    };
    for (const auto &[ad, baslik] : basliklar) {
        EXPECT_EQ(p->MenuAksiyonu(QString::fromLatin1(ad))->text(), QString::fromUtf8(baslik)) << ad;
    }

    // the links: the screens that exist today by their registered names; the own-handler actions have none
    struct Baglanti
    {
        const char *aksiyon;
        const char *form; // empty: no link
    };
    const Baglanti baglantilar[] = {
        {"actGenel_Doviz_Kurlari", "DovizKurlari"},
        {"actAnaSayfa_AnaSayfa", "AnaSayfa"},
        {"actAnaSayfa_KullaniciveYetkiYonetimi", "KullaniciveYetkiler"},
        {"actMuhasebe_HesapPlani", "Muhasebe_HesapPlani"},
        {"actBuro_CariHesaplar", ""},
        {"actAnaSayfa_UzaktanYardim", ""},
        {"actAnaSayfa_Ayarlar", ""},
    };
    for (const Baglanti &b : baglantilar) {
        QAction *a = p->MenuAksiyonu(b.aksiyon);
        ASSERT_NE(a, nullptr) << b.aksiyon;
        TVelnaFormBaglantisi *l = p->Formlar().Bul(a);
        EXPECT_EQ(l ? l->FormAdi : QString(), b.form) << b.aksiyon;
    }
    EXPECT_NE(p->Formlar().Bul(QString("VeriYonetici_Sanal")), nullptr);
    EXPECT_FALSE(p->MenuAksiyonu("actAnaSayfa_UzaktanYardim")->isVisible());
    // a link whose screen no module registered yet opens nothing
    EXPECT_FALSE(p->AksiyonCalistir(p->MenuAksiyonu("actMuhasebe_Mizan")));
    EXPECT_FALSE(p->AksiyonCalistir(p->MenuAksiyonu("actBuro_CariHesaplar")));
    EXPECT_EQ(p->Version().Data, ProgramVeriSurumu());
}

TEST_F(BaglamTesti, NewAccountHookOpensTheDialogOfTheFieldsBook)
{
    // an operating-book firm: with no working book kind the firm's book decides
    FirmaEkle("A1", 2024, "Alfa", 0, 1);
    merkez->FirmaSec("A1", 2024);
    QStringList cagrilar;
    bool onay = false;
    merkez->Servisler.MuhasebeYeniHesapAcKancasi = [&](QString &kod, const QString &) {
        cagrilar << "muh:" + kod;
        return onay;
    };
    merkez->Servisler.IsletmeYeniHesapAcKancasi = [&](QString &kod) {
        cagrilar << "isl:" + kod;
        if (onay)
            kod = "770.02";
        return onay;
    };
    struct Durum
    {
        TFilterHesapKoduDefterTuru tur;
        quint8 calisilan;
        const char *yazilan;
        bool onay;
        const char *cagri;
        bool sonuc;
        const char *kod;
    };
    const Durum durumlar[] = {
        // cancelled: the typed code stays and the hook reports false
        {fhdfMuhasebe, 2, "770.01", false, "muh:770.01", false, "770.01"},
        {fhdfMuhasebe, 2, "770.01", true, "muh:770.01", true, "770.01"},
        // the operating book's dialog may give back another code, which replaces the typed one
        {fhdfIsletme, 1, "770.01", true, "isl:770.01", true, "770.02"},
        {fhdfOtomatik, 1, "770.01", true, "muh:770.01", true, "770.01"},
        {fhdfOtomatik, 2, "770.01", true, "isl:770.01", true, "770.02"},
        {fhdfOtomatik, 0, "770.01", true, "isl:770.01", true, "770.02"},
        {fhdfOzel, 1, "770.01", true, "", false, "770.01"},
        {fhdfOtomatik, 3, "770.01", true, "", false, "770.01"},
        {fhdfMuhasebe, 1, "  ", true, "", false, "  "},
    };
    ASSERT_TRUE(bool(FrameworkServisleri().YeniHesapAcOlayi));
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(int(d.tur)).arg(d.calisilan).arg(d.onay).toStdString());
        TvxFilterHesapKodu alan;
        alan.Properties()->setDefterTuru(d.tur);
        CalisilanDefterTuru = d.calisilan;
        onay = d.onay;
        cagrilar.clear();
        QString kod = d.yazilan;
        EXPECT_EQ(FrameworkServisleri().YeniHesapAcOlayi(&alan, kod), d.sonuc);
        EXPECT_EQ(cagrilar.join(","), d.cagri);
        EXPECT_EQ(kod, d.kod);
    }
    CalisilanDefterTuru = 0;
}

TEST_F(BaglamTesti, ModuleCommandsFollowTheFirmsModulesAndTheUsersModuleRights)
{
    FirmaEkle("A1", 2024, "Alfa", 1, 1);
    Yetki::YetkileriOlustur();
    Yetki::YetkiKatalogunuOlustur(merkez->Proje->VelnaProje1, *Yetki::GlobalYetkiler);
    Yetki::TYetkiOgesi *muh = Yetki::YetkiOgesiBul("Muh");
    ASSERT_NE(muh, nullptr);
    struct Durum
    {
        const char *muhHakki;
        bool muhasebe, isletme, defterBeyan;
    };
    const Durum durumlar[] = {
        {"11111", true, true, true},
        // without the ledger module's right its command goes, the others stay
        {"00000", false, true, true},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.muhHakki);
        // as a saved rights group holds it: the module and each of its screens (a screen still open would give
        // the module its access back)
        muh->setDeger(QString::fromLatin1(d.muhHakki));
        for (int i = 0; i < muh->AltOgeler().Count(); ++i)
            if (Yetki::TYetkiOgesi *ekran = muh->AltOgeler().Items(i); ekran->YetkiTipi() == Yetki::yetEkranYetkisi)
                ekran->setDeger(QString::fromLatin1(d.muhHakki));
        merkez->FirmaSec("A1", 2024);
        EXPECT_EQ(gorunur("actModul_Muhasebe"), d.muhasebe);
        EXPECT_EQ(gorunur("actModul_Isletme"), d.isletme);
        EXPECT_EQ(gorunur("actModul_DefterBeyan"), d.defterBeyan);
        EXPECT_EQ(gorunur("actIsletme_DefterBeyan"), d.defterBeyan);
    }

    // the withholding return until the combined return's first year, the combined one from that year on
    struct Beyan
    {
        QDate baslangic;
        bool muhtasar, muhsgk;
    };
    const Beyan beyanlar[] = {
        {QDate(), true, false},          {SifirTarih(), true, false},      {QDate(2020, 1, 1), false, true},
        {QDate(2024, 3, 1), true, true}, {QDate(2025, 1, 1), true, false},
    };
    for (const Beyan &b : beyanlar) {
        SCOPED_TRACE(b.baslangic.toString().toStdString());
        Firma.Mukellefiyetler.MUHSGKBaslangicTarihi = QDateTime(b.baslangic, QTime());
        merkez->FirmayaBagliKomutlariAyarla();
        EXPECT_EQ(gorunur("ActBeyanname_MUHTASAR"), b.muhtasar);
        EXPECT_EQ(gorunur("actBeyanname_MUHSGK"), b.muhsgk);
    }
}

TEST_F(BaglamTesti, TrialBalanceRepairRenumbersTheChartAndItsVoucherLines)
{
    FirmaEkle("A1", 2024, "Alfa", 1);
    FirmaEkle("B1", 2024, "Beta", 1);
    for (const char *kod : {"100", "120.01", "600"})
        for (const char *firma : {"A1", "B1"})
            Calistir(QString("INSERT INTO PEL_MUH_HESAP_PLANI (FIRMA_KODU, YIL, HESAP_KODU, HESAP_ERISIM_NO) VALUES "
                             "('%1', 2024, '%2', 99)")
                         .arg(firma, kod));
    // lines with blanks after the code, a wrong number, and a code the chart lacks
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, HESAP_KODU, HESAP_ERISIM_NO) VALUES "
             "('A1', 2024, '2024-03-05', '120.01  ', 0)");
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, HESAP_KODU, HESAP_ERISIM_NO) VALUES "
             "('A1', 2024, '2024-11-20', '600', 7)");
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, HESAP_KODU, HESAP_ERISIM_NO) VALUES "
             "('A1', 2024, '2024-11-21', '999 ', 5)");
    Calistir("INSERT INTO PEL_MUH_FIS (FIRMA_KODU, YIL, TARIH, HESAP_KODU, HESAP_ERISIM_NO) VALUES "
             "('B1', 2024, '2024-03-05', '600', 42)");
    merkez->FirmaSec("A1", 2024);
    merkez->MuhasebeMizanDuzelt();

    QMap<QString, int> numara;
    for (const QVector<QVariant> &r : Satirlar("SELECT HESAP_KODU, HESAP_ERISIM_NO FROM PEL_MUH_HESAP_PLANI WHERE "
                                               "FIRMA_KODU = 'A1'",
                                               true))
        numara[r.at(0).toString().trimmed()] = r.at(1).toInt();
    QList<int> yerler = numara.values();
    std::sort(yerler.begin(), yerler.end());
    EXPECT_EQ(yerler, QList<int>({1, 2, 3}));
    const auto satirlar = Satirlar("SELECT HESAP_KODU, HESAP_ERISIM_NO FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'A1' "
                                   "ORDER BY TARIH",
                                   true);
    ASSERT_EQ(satirlar.size(), 3);
    EXPECT_EQ(satirlar.at(0).at(0).toString(), "120.01");
    EXPECT_EQ(satirlar.at(0).at(1).toInt(), numara["120.01"]);
    EXPECT_EQ(satirlar.at(1).at(1).toInt(), numara["600"]);
    // a code the chart lacks keeps its number and loses its blanks
    EXPECT_EQ(satirlar.at(2).at(0).toString(), "999");
    EXPECT_EQ(satirlar.at(2).at(1).toInt(), 5);
    // another firm's records are not touched
    EXPECT_EQ(Tek("SELECT HESAP_ERISIM_NO FROM PEL_MUH_FIS WHERE FIRMA_KODU = 'B1'", true).toInt(), 42);
    EXPECT_EQ(Tek("SELECT MIN(HESAP_ERISIM_NO) FROM PEL_MUH_HESAP_PLANI WHERE FIRMA_KODU = 'B1'", true).toInt(), 99);
}

TEST_F(BaglamTesti, MoneyFieldTakesTheCalculatorsConfirmedResultOnly)
{
    QWidget ekran;
    TvxCurrencyEdit alan(&ekran);
    alan.setValue(10);
    QString baslangic;
    bool onay = false;
    merkez->Servisler.HesapMakinesiSonucKancasi = [&](const QString &metin, double &sonuc) {
        baslangic = metin;
        sonuc = 12.5;
        return onay;
    };
    // the filter hands the field and its text with the operator typed
    ASSERT_TRUE(bool(merkez->Servisler.ParaAlaniHesapMakinesiKancasi));
    merkez->Servisler.ParaAlaniHesapMakinesiKancasi(&alan, "10*");
    EXPECT_EQ(baslangic, "10*");
    EXPECT_DOUBLE_EQ(alan.Value(), 10);
    EXPECT_FALSE(alan.isModified());
    onay = true;
    merkez->Servisler.ParaAlaniHesapMakinesiKancasi(&alan, "10*");
    EXPECT_DOUBLE_EQ(alan.Value(), 12.5);
    EXPECT_TRUE(alan.isModified());
    // a calculator already showing is left alone
    merkez->Servisler.HesapMakinesiAcikKancasi = [] { return true; };
    alan.setValue(3);
    merkez->Servisler.ParaAlaniHesapMakinesiKancasi(&alan, "3+");
    EXPECT_DOUBLE_EQ(alan.Value(), 3);
}

TEST_F(BaglamTesti, TheNavigationBarFollowsTheScreenNameAndItsOperations)
{
    ASSERT_NE(merkez->dxNavBar1, nullptr);
    QWidget *bar = merkez->dxNavBar1;
    struct Durum
    {
        const char *ekran;
        bool etkin;
    };
    // the "Menu_" test is case-sensitive
    const Durum durumlar[] = {{"BaglamAcilanEkran", true}, {"Menu_Ana", false}, {"menu_ana", true},
                              {"Ajanda", false},           {"Internet", false}, {"EBeyanname", false}};
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ekran);
        bar->setEnabled(false);
        bool onay = true;
        merkez->VelnaProje1FormAc(d.ekran, nullptr, onay);
        EXPECT_TRUE(onay);
        EXPECT_EQ(bar->isEnabled(), d.etkin);
    }
    // a screen offering no operations disables the bar and hides the side pages
    merkez->VelnaProje1IslemDugmeleri(0);
    EXPECT_FALSE(bar->isEnabled());
    if (merkez->pageSolKenar) {
        EXPECT_TRUE(merkez->pageSolKenar->isHidden());
    }
    merkez->VelnaProje1IslemDugmeleri(quint64(1) << kkHazirla);
    EXPECT_TRUE(bar->isEnabled());
}

#include "test_baglam_calisma.moc"
