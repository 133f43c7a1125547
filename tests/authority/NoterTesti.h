#pragma once

// A whole database whose settings point the notaries' union clients at a local stand-in, the advisor's shared
// credentials stored sealed with a key file of the test's own, and every message box answered and recorded.

#include "authority/ENoter.h"
#include "authority/NoterSoap.h"
#include "common/Servisler.h"
#include "common/Sifreleme.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "framework/MesajKutusu.h"
#include "tests/support/NoterTestSunucusu.h"
#include "tests/support/TestVeritabani.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

class NoterTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(fAnahtar.isValid());
        SifrelemeAnahtarDosyasiAta(fAnahtar.filePath(u"Pelorin.anahtar"_s));
        ASSERT_TRUE(BaslatSunucu());
        AyarlariYaz();
        OrtakParolaYaz(u"12345678901"_s, u"np&<gizli>"_s, u"Ayşe"_s, u"Kaya"_s);
        OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &f) {
            Mesajlar << f.Metin->text();
            Basliklar << f.windowTitle();
            return dgTamam;
        });
    }

    void TearDown() override
    {
        MesajYanitlayiciAta(nullptr);
        OrtakServisler().InternetBaglantisiKancasi = nullptr;
        NoterIstemcileri() = TNoterIstemcileri();
        OrtakParametreler() = TOrtakParametreler();
        SifrelemeAnahtarDosyasiAta(QString());
        TamVeritabaniTesti::TearDown();
    }

    virtual bool BaslatSunucu() { return Noter.Baslat(); }

    void AyarYaz(const char *kod, const QString &deger)
    {
        Calistir(u"UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2') "
                 "MATCHING (AYAR_TURU, AYAR_KODU)"_s.arg(QString::fromLatin1(kod), deger));
    }

    void AyarlariYaz()
    {
        AyarYaz(kENoterSunucuAdresiAyari, Noter.Adres());
        AyarYaz(kENoterKimlikIsimAlaniAyari, Noter.KimlikIsimAlani);
        AyarYaz(kENoterGibIsimAlaniAyari, Noter.GibIsimAlani);
        AyarYaz(kENoterDefterIsimAlaniAyari, Noter.DefterIsimAlani);
        NoterIstemcileriniKur();
    }

    // The one row of the shared credentials, the password sealed.
    void OrtakParolaYaz(const QString &kimlik, const QString &sifre, const QString &adi, const QString &soyadi)
    {
        Calistir(u"DELETE FROM GNL_ORTAK_PAROLALAR"_s);
        Calistir(u"INSERT INTO GNL_ORTAK_PAROLALAR (ENOTER_KIMLIK, ENOTER_SIFRE, ENOTER_KULLANICI_ADI, "
                 "ENOTER_KULLANICI_SOYADI) VALUES ('%1', '%2', '%3', '%4')"_s.arg(
                     kimlik, sifre.isEmpty() ? QString() : GizliMetinSifrele(sifre), adi, soyadi));
        OrtakParametreleriOku();
    }

    QMap<QString, QString> onEkler() const
    {
        return {{u"k"_s, Noter.KimlikIsimAlani}, {u"g"_s, Noter.GibIsimAlani}, {u"d"_s, Noter.DefterIsimAlani}};
    }
    // The texts of the XPath in the last request of the operation.
    QStringList sonIstek(const QString &isimAlani, const QString &islem, const QString &xpath) const
    {
        const QList<TTestIstegi> l = Noter.Istekler(isimAlani + islem);
        return l.isEmpty() ? QStringList{u"<istek yok>"_s} : ZarfXPath(l.last().Govde, xpath, onEkler());
    }

    TNoterTestSunucusu Noter;
    QStringList Mesajlar, Basliklar;

private:
    QTemporaryDir fAnahtar;
};
