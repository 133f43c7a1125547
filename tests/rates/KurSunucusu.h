#pragma once

#include "database/FbVeritabani.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestSunucu.h"
#include "tests/support/TestVeritabani.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

// The published daily rate file of 01.03.2024 (a Friday) with the 18 currencies of the rate screen; the rates are
// made up.
inline QByteArray KurDosyasi()
{
    QFile f(TestKaynakKlasoru(__FILE__) + QStringLiteral("/kurlar_01032024.xml"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString GunMetni(const QDate &gun)
{
    return gun.toString(u"ddMMyyyy");
}

// A local stand-in for the central bank's web host: the file of each day as the test sets it, Varsayilan for the
// other days. Requests are logged by day ("ddMMyyyy").
class TKurSunucusu
{
public:
    TKurSunucusu()
    {
        Varsayilan = TTestYaniti::Metin(404, "Not Found");
        fBasladi = Sunucu.Baslat();
        Sunucu.Ekle("GET", "/kurlar/*", [this](const TTestIstegi &istek) {
            const QString dosya = QString::fromLatin1(istek.Yol.mid(istek.Yol.lastIndexOf('/') + 1));
            const QString gun = dosya.chopped(4);
            Istenenler.append(gun);
            // The folder must be the file's year and month.
            const bool klasorDogru =
                istek.Yol == "/kurlar/" + gun.mid(4, 4).toLatin1() + gun.mid(2, 2).toLatin1() + "/" + dosya.toLatin1();
            if (!klasorDogru || !dosya.endsWith(u".xml"))
                return TTestYaniti::Metin(400, "bad path");
            return Gunler.value(gun, Varsayilan);
        });
    }
    bool Basladi() const { return fBasladi; }
    QString Adres() const { return Sunucu.Adres(); }
    void Gun(const QDate &gun, const TTestYaniti &yanit) { Gunler.insert(GunMetni(gun), yanit); }
    void DosyaGunu(const QDate &gun) { Gun(gun, TTestYaniti::Metin(200, KurDosyasi(), "text/xml")); }

    TTestSunucu Sunucu;
    QMap<QString, TTestYaniti> Gunler;
    TTestYaniti Varsayilan;
    QStringList Istenenler;

private:
    bool fBasladi = false;
};

// A whole-schema database whose general settings point the rate downloads at a local server, with short
// time-outs so that a stalled answer ends quickly.
class KurVeritabaniTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        ASSERT_TRUE(Kurlar.Basladi());
        AyarYaz(QStringLiteral("ayrTCMBKurAdresi"), Kurlar.Adres());
        AyarYaz(QStringLiteral("ayrHttpBaglantiZamanAsimi"), QStringLiteral("2000"));
        AyarYaz(QStringLiteral("ayrHttpOkumaZamanAsimi"), QStringLiteral("400"));
    }
    void AyarYaz(const QString &kod, const QString &deger)
    {
        Calistir(QStringLiteral("INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) VALUES (0, '%1', '%2')")
                     .arg(kod, deger));
    }
    int KurSayisi(const QString &kosul = QString())
    {
        return Tek(QStringLiteral("SELECT COUNT(*) FROM KURLAR") +
                   (kosul.isEmpty() ? QString() : QStringLiteral(" WHERE ") + kosul))
            .toInt();
    }

    TKurSunucusu Kurlar;
};
