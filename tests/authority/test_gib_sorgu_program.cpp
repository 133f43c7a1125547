// The tax debt, POS turnover and contract screens inside the program as main() starts it: each command opens its
// screen, the debt query runs against the stand-in, a maintenance page is told as such and the session is logged
// out, and a firm made from a contract gets the default rows through the hook bound at start-up.
#include "authority/GibBorcSorgulama.h"
#include "authority/GibEkranYardimcilari.h"
#include "authority/GibFirmaSorgulama.h"
#include "authority/GibOturumu.h"
#include "authority/GibPosSorgulama.h"
#include "authority/ekran/GibBaglan.h"
#include "common/Sifreleme.h"
#include "components/rapor/frxcxReport.h"
#include "components/rapor/onizleme/BaskiOnIzleme.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "framework/bellek/BellekTablosu.h"
#include "framework/vxTarihAraligi.h"
#include "tests/support/GibGirisi.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeBaskisi.h"

#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

class GibSorguProgrami : public TGirisliProgramTesti
{
protected:
    void SetUp() override
    {
        TGirisliProgramTesti::SetUp();
        ASSERT_TRUE(Gib.Baslat());
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kGibSunucuAdresiAyari), Gib.Adres()));
        for (const char *kod : {"GS", "701"}) {
            calistir(u"DELETE FROM GNL_FIRMA_LISTESI WHERE FIRMA_KODU = '%1'"_s.arg(QLatin1StringView(kod)));
            calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = '%1'"_s.arg(QLatin1StringView(kod)));
            calistir(u"DELETE FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = '%1'"_s.arg(QLatin1StringView(kod)));
        }
        calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) VALUES (2019, 'GS', "
                 u"'Sorgu Firması', 1)"_s);
        calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, SIRKET, VERGI_KIMLIK_NO, "
                 u"MALIYE_KULLANICI_ADI, MALIYE_PAROLA, MALIYE_SIFRE) VALUES ('GS', 2019, 'Ayşe', 'Kaya', 1, "
                 u"'1234567890', '%1', '%2', '%3')"_s.arg(Gib.KullaniciAdi, GizliMetinSifrele(Gib.Parola),
                                                          GizliMetinSifrele(Gib.Sifre)));
        m().FirmaSec(u"GS"_s, 2019);
        program->ModalCevabi = [this](QDialog &d) {
            return GibGirisiniYanitla(d, Gib.DogrulamaKodu);
        };
        Gib.Komutlar.insert("borcIslemleri_borcGetir", [](const ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json({{"data", {{"kuyrukid", "KYR-9"}}}});
        });
        Gib.Komutlar.insert("borcIslemleri_getBorcFromKuyruk", [](const ordered_json &, const TTestIstegi &) {
            return TGibTestSunucusu::Json({{"data",
                                            {{"kuyruksonuc", "true"},
                                             {"borc", ordered_json::array({{{"anavergikodu", "0015"},
                                                                            {"vergidonem", "201901201901"},
                                                                            {"vdadi", "KADIKÖY"},
                                                                            {"kgz", "0"},
                                                                            {"vab", "100.5"},
                                                                            {"toplam", "100.5"},
                                                                            {"status", "0"}}})}}}});
        });
    }

    template <class T> T *ac(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    // Closed and gone, so that the next command makes a new screen with a session of the test's stand-in.
    static void kapat(QWidget *ekran)
    {
        ekran->close();
        delete ekran;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TGibTestSunucusu Gib;
};

} // namespace

TEST_F(GibSorguProgrami, EachCommandOpensItsScreen)
{
    auto *borc = ac<TGib_Borc_Sorgulama>("actGIB_VergiBorcuSorgula");
    ASSERT_NE(borc, nullptr) << mesajlar().toStdString();
    kapat(borc);
    auto *pos = ac<TGib_Pos_Sorgulama>("actGIB_PosSorgulama");
    ASSERT_NE(pos, nullptr) << mesajlar().toStdString();
    kapat(pos);
    auto *firma = ac<TGib_Firma_Sorgulama>("actGIB_FirmaBilgileriSorgulama");
    ASSERT_NE(firma, nullptr) << mesajlar().toStdString();
    kapat(firma);
}

TEST_F(GibSorguProgrami, TheDebtQueryRunsAndAMaintenancePageIsToldAndLoggedOut)
{
    auto *ekran = ac<TGib_Borc_Sorgulama>("actGIB_VergiBorcuSorgula");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->BeklemeSuresi = 0;
    ASSERT_EQ(ekran->fGib->fSunucu, Gib.Adres()) << GibSunucuAdresi().toStdString();
    ekran->VelnaForm1->Islemler()->Sorgula->Baslat();
    ASSERT_EQ(ekran->Borclar->RecordCount(), 1) << mesajlar().toStdString();
    EXPECT_EQ(ekran->GenelToplam, Currency::HamDegerden(1005000));
    EXPECT_EQ(Gib.CikisTokenlari.size(), 1);
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();

    Gib.Komutlar.insert("borcIslemleri_borcGetir", [](const ordered_json &, const TTestIstegi &) {
        return TTestYaniti::Metin(200, "<html><body>Sistem bakımda</body></html>", "text/html");
    });
    ekran->VelnaForm1->Islemler()->Sorgula->Baslat();
    EXPECT_EQ(program->mesajlar, QStringList{GibBeklenmeyenYanitMesaji});
    EXPECT_EQ(Gib.CikisTokenlari.size(), 2) << "the logout is sent after the page";
    EXPECT_EQ(ekran->Borclar->RecordCount(), 0);
    kapat(ekran);
}

TEST_F(GibSorguProgrami, AFirmMadeFromAContractGetsItsDocumentKinds)
{
    Gib.Komutlar.insert("EBynYetkiIslemleri_sozlesmeListele", [](const ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json(
            {{"data",
              {{"toplamsozlesmesayisi", "1"},
               {"sozlesme",
                ordered_json::array({{{"oid", "O7"}, {"adisoyadunvan", "Yedi Ltd."}, {"mukvkn", "7777777777"}}})}}}});
    });
    Gib.Komutlar.insert("EBynYetkiIslemleri_sozlesmeBilgileri", [](const ordered_json &, const TTestIstegi &) {
        return TGibTestSunucusu::Json({{"data", {{"mukadsoyadunvan", "Yedi Ltd."}}}});
    });
    auto *ekran = ac<TGib_Firma_Sorgulama>("actGIB_FirmaBilgileriSorgulama");
    ASSERT_NE(ekran, nullptr) << mesajlar().toStdString();
    ekran->VelnaForm1->Islemler()->Sorgula->Baslat();
    ASSERT_EQ(ekran->Sozlesmeler->RecordCount(), 1) << mesajlar().toStdString();
    ekran->Sozlesmeler->SetRecNo(1);
    ekran->Sozlesmeler->Edit();
    ekran->Sozlesmeler->SetValue(TGib_Firma_Sorgulama::sFirmaKodu, u"701"_s);
    ekran->Sozlesmeler->Post();
    program->MesajCevabi = [](const QString &) { return dgEvet; };
    ekran->TumunuIsaretle();
    ekran->actFirmalariOlustur->trigger();
    EXPECT_TRUE(ekran->OlusturmaHatalari.isEmpty()) << ekran->OlusturmaHatalari.join(u" | "_s).toStdString();
    EXPECT_EQ(sayi(u"SELECT COUNT(*) FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = '701' AND YIL = 2019"_s), 1);
    EXPECT_GT(sayi(u"SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = '701' AND YIL = 2019"_s), 20);
    kapat(ekran);
}

// The debts, the POS month and the contracts print through their designs from the screens' in-memory tables:
// rows for more than one page, each page with the firm, the period and its number.
TEST_F(GibSorguProgrami, EachListPrintsThroughItsDesignWithTheFirmThePeriodAndThePageOnEveryPage)
{
    const QString yil = u"01.01.2019 - 31.12.2019"_s;
    const struct Durum
    {
        const char *komut;
        const char *tasarim;
        std::function<TBellekTablosu *(QWidget *)> liste;
        QString donem;
    } durumlar[] = {
        {"actGIB_VergiBorcuSorgula", "Vergi Borcu Listesi.prx",
         [](QWidget *e) { return qobject_cast<TGib_Borc_Sorgulama *>(e)->Borclar; }, yil},
        // the month listed is the range's last
        {"actGIB_PosSorgulama",
         "Pos Sorgulaması.prx",
         [](QWidget *e) { return qobject_cast<TGib_Pos_Sorgulama *>(e)->vbGibPos; },
         {}},
        {"actGIB_FirmaBilgileriSorgulama", "Vergi Dairesi Sözleşme Listesi.prx",
         [](QWidget *e) { return qobject_cast<TGib_Firma_Sorgulama *>(e)->Sozlesmeler; }, yil},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.tasarim);
        auto *e = ac<QWidget>(d.komut);
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        TBellekTablosu *liste = d.liste(e);
        ASSERT_NE(liste, nullptr);
        liste->KayitlariSil();
        const QString son = ListeyiDoldur(*liste, 70);
        QStringList metinler{son};
        if (liste->FieldIndex(u"DURUM"_s) >= 0) {
            // the tax type and the status print as the grid shows them
            liste->ReadOnly = false;
            QVariantList v;
            for (int i = 0; i < liste->FieldCount(); ++i)
                v << QVariant();
            v[liste->FieldIndex(u"VERGI_TURU"_s)] = u"0015"_s;
            v[liste->FieldIndex(u"DURUM"_s)] = u"1"_s;
            liste->AppendRecord(v);
            metinler << u"0015 - "_s << u"Takipli"_s;
        }
        QString donem = d.donem;
        if (auto *p = qobject_cast<TGib_Pos_Sorgulama *>(e)) {
            const QDate b = p->aDonem->Bitis().date();
            donem = GibRaporDonemi(QDate(b.year(), b.month(), 1), QDate(b.year(), b.month(), b.daysInMonth()));
        }
        e->findChild<TVelnaForm *>(u"VelnaForm1"_s)->Islemler()->Yazdir->Baslat();
        Rapor::TfrxcxReport *r = Rapor::AktifRaporAl();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->FileName().endsWith(QString::fromUtf8(d.tasarim))) << r->FileName().toStdString();
        EXPECT_EQ(r->ComponentPrinter(), nullptr) << "the design lays out the rows, not the grid's drawing";
        HerSayfaFirmaDonemVeNumaraTasir(r->Hazir(), u"SORGU FİRMASI"_s, donem, metinler);
        kapat(e);
    }
}
