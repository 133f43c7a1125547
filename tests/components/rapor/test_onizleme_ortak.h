#pragma once

// Shared set-up of the preview tests: design folders in a temporary directory, a recorded message box, a clean
// firm and user, and a data set of names for the list design.

#include "components/rapor/RaporVeriSeti.h"
#include "components/rapor/onizleme/RaporTasarimlari.h"
#include "database/Firma.h"
#include "database/KullaniciBilgisi.h"
#include "framework/MesajKutusu.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace onizleme_test {

inline QString veri(const QString &ad)
{
    return QStringLiteral(PELORIN_TEST_VERI) + u'/' + ad;
}

// Standard designs in <tmp>/standart, the user's data folder <tmp>/kullanici; messages recorded and answered.
class OnizlemeOrtami
{
public:
    OnizlemeOrtami()
    {
        Standart = Klasor.filePath(QStringLiteral("standart"));
        Kullanici = Klasor.filePath(QStringLiteral("kullanici"));
        QDir().mkpath(Standart);
        QDir().mkpath(Kullanici);
        Rapor::StandartTasarimKlasoruAta(Standart);
        Rapor::KullaniciVeriKlasoruAta(Kullanici);
        MesajYanitlayiciAta([this](TMesajFormu_Sanal &form) {
            Mesajlar << form.Metin->text();
            return Cevap;
        });
        Firma.Temizle();
        AktifKullanici.Temizle();
    }
    ~OnizlemeOrtami()
    {
        MesajYanitlayiciAta(nullptr);
        Rapor::StandartTasarimKlasoruAta({});
        Rapor::KullaniciVeriKlasoruAta({});
        Firma.Temizle();
        AktifKullanici.Temizle();
    }

    // Copies a fixture to a path under the standard or the user's designs folder.
    void StandartaKopyala(const QString &fixture, const QString &ad) const { kopyala(fixture, Standart + u'/' + ad); }
    void KullaniciyaKopyala(const QString &fixture, const QString &ad) const
    {
        kopyala(fixture, Rapor::KullaniciTasarimKlasoru() + u'/' + ad);
    }

    QTemporaryDir Klasor;
    QString Standart, Kullanici;
    QStringList Mesajlar;
    TMesajDugmesi Cevap = dgEvet;

private:
    static void kopyala(const QString &fixture, const QString &hedef)
    {
        QDir().mkpath(QFileInfo(hedef).absolutePath());
        QFile::remove(hedef);
        ASSERT_TRUE(QFile::copy(veri(fixture), hedef)) << hedef.toStdString();
    }
};

// The rows of the list design's data set "Kisiler".
inline void KisileriDoldur(Rapor::TListeVeriSeti &kisiler, int adet)
{
    kisiler.Temizle();
    for (int i = 1; i <= adet; ++i)
        kisiler.SatirEkle({QStringLiteral("Kişi %1").arg(i)});
}

// Every text of a prepared page, in object order.
inline QStringList SayfaMetinleri(const Rapor::THazirSayfa &sayfa)
{
    QStringList l;
    for (const Rapor::THazirNesne &n : sayfa.Nesneler)
        if (n.Tur == Rapor::TNesneTuru::Metin)
            l << n.Metin;
    return l;
}

} // namespace onizleme_test
