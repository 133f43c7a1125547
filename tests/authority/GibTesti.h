#pragma once

// A whole database whose settings point the tax office client at a local stand-in, a key file of the test's own for
// the sealed passwords, and answers for the message box and the login dialog. By default the dialog is answered by
// typing the stand-in's code; a test may set Pencere to drive it itself.

#include "authority/GibOturumu.h"
#include "authority/Servisler.h"
#include "authority/ekran/GibBaglan.h"
#include "common/ProgramKlasorleri.h"
#include "common/Sifreleme.h"
#include "common/ag/Servisler.h"
#include "database/FbVeritabani.h"
#include "framework/MesajKutusu.h"
#include "framework/Velna.h"
#include "tests/support/GibTestSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Every message box text, detail and exception text of the run, for the check that no secret reaches them.
inline QStringList &GibTestMetinleri()
{
    static QStringList metinler;
    return metinler;
}

// A firm short of one of its tax-office data (user code, password, second password, tax number), with the message
// every tax-office screen refuses it by before any request ("Ayşe Kaya" is the fixture firm's name).
struct TEksikGibBilgisi
{
    QString kullanici, parola, sifre, vkn;
    QString mesaj;
};

inline QList<TEksikGibBilgisi> EksikGibBilgileri()
{
    const QString sonu = u" Lütfen Tanımlama Yapınız."_s;
    return {
        {{}, u"p"_s, u"s"_s, u"1"_s, u"Ayşe Kaya Firmasının Vergi Dairesi ŞİRFE Bilgileri Tanımlı Değildir."_s + sonu},
        {u"k"_s, {}, u"s"_s, u"1"_s, u"Ayşe Kaya Firmasının Vergi Dairesi ŞİFRE Bilgileri Tanımlı Değildir."_s + sonu},
        {u"k"_s, u"p"_s, {}, u"1"_s, u"Ayşe Kaya Firmasının Vergi Dairesi ŞİRFE Bilgileri Tanımlı Değildir."_s + sonu},
        {u"k"_s,
         u"p"_s,
         u"s"_s,
         {},
         u"Ayşe Kaya Firmasının Vergi Dairesi Vergi TC No Bilgisi Tanımlı Değildir."_s + sonu},
    };
}

class GibTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fAnahtar.isValid() && fKlasor.isValid());
        SifrelemeAnahtarDosyasiAta(fAnahtar.filePath(u"Pelorin.anahtar"_s));
        BeyanCalismaKlasoruAta(fKlasor.path());
        ASSERT_TRUE(BaslatSunucu());
        AyarYaz(QString::fromLatin1(kGibSunucuAdresiAyari), Gib.Adres());
        GibServisleri().GirisPenceresi = GibGirisiniGoster;
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            Basliklar << f.windowTitle();
            Ayrintilar << f.MesajKutusu->toPlainText();
            GibTestMetinleri() << f.Metin->text() << f.MesajKutusu->toPlainText();
            return dgTamam;
        });
        ModalYanitlayiciAta([this](QDialog &d) -> int {
            auto *p = qobject_cast<TGib_Baglan *>(&d);
            if (!p)
                return QDialog::Rejected;
            ++PencereSayisi;
            PencereFirmalari << (p->lblFirma->isVisibleTo(p) ? p->lblFirma->text() : QString());
            if (Pencere)
                return Pencere(*p);
            return KodYaz(*p, Gib.DogrulamaKodu);
        });
    }

    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        ModalYanitlayiciAta(nullptr);
        AgServisleri().HttpAyarOku = nullptr;
        GibServisleri().GirisPenceresi = nullptr;
        BeyanCalismaKlasoruAta(QString());
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    virtual bool BaslatSunucu() { return Gib.Baslat(); }

    // Types the code; a dialog still open afterwards is cancelled.
    static int KodYaz(TGib_Baglan &p, const QString &kod)
    {
        p.aKepceKodu->setText(kod);
        if (p.isVisible())
            p.btnIptal->click();
        return p.result();
    }

    void AyarYaz(const QString &kod, const QString &deger)
    {
        Calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(kod, deger));
    }

    // A firm row of 2019 with sealed passwords.
    void FirmaEkle(const QString &kod, const QString &adi, const QString &soyadi, const QString &kullanici,
                   const QString &parola, const QString &sifre, const QString &muhasebeci = QString())
    {
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (FIRMA_KODU, YIL, ADI, SOYADI, MALIYE_KULLANICI_ADI, "
                 "MALIYE_PAROLA, MALIYE_SIFRE, MUHASEBECI_FIRMA_KODU) VALUES ('%1', 2019, '%2', '%3', '%4', '%5', "
                 "'%6', '%7')"_s.arg(kod, adi, soyadi, kullanici, GizliMetinSifrele(parola), GizliMetinSifrele(sifre),
                                     muhasebeci));
    }

    // Logs the session in with the stand-in's credentials.
    bool GirisYap(TGib &gib)
    {
        return gib.Baglan(Gib.KullaniciAdi, Gib.Parola, Gib.Sifre, u"DENEME FİRMA"_s, u"Test"_s);
    }

    TGibTestSunucusu Gib;
    QStringList Mesajlar, Basliklar, Ayrintilar;
    QStringList PencereFirmalari;
    int PencereSayisi = 0;
    std::function<int(TGib_Baglan &)> Pencere;

private:
    QTemporaryDir fAnahtar, fKlasor;
};
