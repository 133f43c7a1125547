// The internet tax office screen and the ledger-declaration portal page inside the program as main() starts it,
// opened by their commands on an operating-book firm, against local stand-ins: the login with the firm's sealed
// credentials, the portal's login page of the host setting, and the print preview of either page.
#include "authority/DefterBeyan.h"
#include "authority/ekran/GibBaglan.h"
#include "authority/ekran/GibInternetVergiDairesi.h"
#include "authority/GibOturumu.h"
#include "authority/sayfa/TarayiciSayfasi.h"
#include "common/Sifreleme.h"
#include "framework/Islem.h"
#include "framework/VelnaForm.h"
#include "opbook/ekran/DefterBeyanOnline.h"
#include "tests/authority/ivd/IvdTesti.h"
#include "tests/ledger/FirmaEkraniTesti.h"

#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class IvdProgrami : public TFirmaEkraniTesti
{
protected:
    static void SetUpTestSuite() { FirmayiKaydet(u"IV"_s, 2019, u"Ayşe Kaya"_s, dIsletme); }

    void SetUp() override
    {
        ASSERT_TRUE(Gib.Baslat());
        IvdSayfalariniEkle(Gib);
        Portal.Ekle("GET", "/auth/login",
                    TTestYaniti::Metin(200,
                                       "<html><head><meta charset='utf-8'><title>Defter Beyan</title></head>"
                                       "<body><h1>DBS GİRİŞ</h1></body></html>",
                                       "text/html; charset=utf-8"));
        ASSERT_TRUE(Portal.Baslat());
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        ayar(kGibSunucuAdresiAyari, Gib.Adres());
        ayar(kDbsPortalAdresiAyari, Portal.Adres() + u"/"_s);
        calistir(u"DELETE FROM PEL_FIRMA_BILGILERI WHERE FIRMA_KODU = 'IV'"_s);
        calistir(
            u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, MALIYE_KULLANICI_ADI, MALIYE_PAROLA, "
            "MALIYE_SIFRE, VERGI_KIMLIK_NO) VALUES ('IV', 2019, 'Ayşe', 'Kaya', '%1', '%2', '%3', '1234567890')"_s.arg(
                Gib.KullaniciAdi, GizliMetinSifrele(Gib.Parola), GizliMetinSifrele(Gib.Sifre)));
        FirmaylaBasla(u"IV"_s, 2019);
    }

    static void ayar(const char *kod, const QString &deger)
    {
        calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }

    // Answers the captcha dialog with the stand-in's code and counts the print previews with their pages.
    void yanitla()
    {
        program->ModalCevabi = [this](QDialog &d) {
            if (auto *p = qobject_cast<TGib_Baglan *>(&d)) {
                p->aKepceKodu->setText(Gib.DogrulamaKodu);
                if (p->isVisible())
                    p->btnIptal->click();
                return p->result();
            }
            if (auto *o = qobject_cast<QPrintPreviewDialog *>(&d)) {
                auto *w = o->findChild<QPrintPreviewWidget *>();
                OnizlemeSayfalari << (w ? w->pageCount() : -1);
            }
            return int(QDialog::Rejected);
        };
    }

    TGibTestSunucusu Gib;
    TTestSunucu Portal;
    QList<int> OnizlemeSayfalari;
};

} // namespace

TEST_F(IvdProgrami, TheTaxOfficeCommandOpensItsScreenAndLogsInWithTheFirmsCredentials)
{
    yanitla();
    QAction *a = aksiyon("actGIB_InternetVDYeni");
    ASSERT_NE(a, nullptr);
    auto *e = komut<TGib_Internet_Vergi_Dairesi>("actGIB_InternetVDYeni");
    ASSERT_NE(e, nullptr) << mesajlar().toStdString();
    YuklemeyiBekle(*e->Sayfa());
    EXPECT_EQ(e->Sayfa()->Adres(), QUrl(Gib.Adres() + u"/"_s));

    m().AksiyonTetiklendi(aksiyon("actIslemler_OturumAc"));
    YuklemeyiBekle(*e->Sayfa());
    EXPECT_TRUE(program->mesajlar.isEmpty()) << mesajlar().toStdString();
    ASSERT_EQ(Gib.Tokenlar, QStringList{u"TKN-1"_s});
    EXPECT_EQ(IstenenYollar(Gib.Sunucu, "/intvrg_side/main.jsp"),
              QList<QByteArray>{"/intvrg_side/main.jsp?token=TKN-1"});
    EXPECT_TRUE(e->Sayfa()->Metin().contains(u"ANA SAYFA"_s));

    m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
    ASSERT_EQ(OnizlemeSayfalari.size(), 1) << "Yazdır shows the page's print preview";
    EXPECT_GE(OnizlemeSayfalari.first(), 1);

    e->close();
    delete e;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Gib.CikisTokenlari, QStringList{u"TKN-1"_s});
}

TEST_F(IvdProgrami, ThePortalCommandOpensTheLoginPageOfItsHostSetting)
{
    yanitla();
    TTestSunucu servis;
    servis.Ekle("GET", "/auth/login",
                TTestYaniti::Metin(200, "<html><head><meta charset='utf-8'></head><body>SERVİS GİRİŞ</body></html>",
                                   "text/html; charset=utf-8"));
    ASSERT_TRUE(servis.Baslat());
    ayar(kDbsSunucuAdresiAyari, servis.Adres(u"/"_s));
    struct Durum
    {
        const char *ad;
        QString portalAyari;
        QUrl adres;
        QString metin;
    };
    const Durum durumlar[] = {
        {"the portal's own setting", Portal.Adres() + u"/"_s, QUrl(Portal.Adres(u"/auth/login"_s)), u"DBS GİRİŞ"_s},
        {"unset: the service's host", QString(), QUrl(servis.Adres(u"/auth/login"_s)), u"SERVİS GİRİŞ"_s},
    };
    for (const Durum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        ayar(kDbsPortalAdresiAyari, d.portalAyari);
        OnizlemeSayfalari.clear();
        QAction *a = aksiyon("actIsletme_DefterBeyan_Online");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible()) << "an operating-book firm keeps the ledger-declaration commands";
        auto *e = komut<TDefterBeyan_Online>("actIsletme_DefterBeyan_Online");
        ASSERT_NE(e, nullptr) << mesajlar().toStdString();
        EXPECT_EQ(e->windowTitle(), u"DEFTER BEYAN SİSTEMİ İNTERNET SİTESİ"_s);
        YuklemeyiBekle(*e->Sayfa());
        EXPECT_EQ(e->Sayfa()->Adres(), d.adres);
        EXPECT_TRUE(e->Sayfa()->Metin().contains(d.metin)) << e->Sayfa()->Metin().toStdString();

        m().AksiyonTetiklendi(aksiyon("actIslemler_Yazdir"));
        EXPECT_EQ(OnizlemeSayfalari.size(), 1) << "Yazdır shows the page's print preview";
        EXPECT_GE(OnizlemeSayfalari.value(0), 1);
        e->close();
        delete e;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
