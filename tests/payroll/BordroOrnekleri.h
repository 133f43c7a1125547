#pragma once

// A small payroll in memory for the engine's tests: the wage definitions, a period filled from the year's rows of
// the shipped dated file (or a fixture), persons with their base wage, and the messages the computation reports.

#include "payroll/BordroHesabi.h"
#include "payroll/BordroModeli.h"
#include "payroll/BordroParametreleri.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

inline Currency TL(const char *metin)
{
    return Bordro::ReeldenTutar(Bordro::Reel(QByteArray(metin).toDouble()));
}

// An amount to the kuruş, as a text: "358.18".
inline QString Kurus(Bordro::Reel x)
{
    return Bordro::ReeldenTutar(x).OndalikMetni(2);
}

// A dated file of the lines given, in a folder of its own.
class TParametreDosyasi
{
public:
    explicit TParametreDosyasi(const QStringList &satirlar, const QString &ad = QStringLiteral("Parametreler.txt"))
    {
        fYol = QDir(fKlasor.path()).filePath(ad);
        QFile f(fYol);
        if (f.open(QIODevice::WriteOnly))
            f.write(satirlar.join(u'\n').toUtf8());
    }
    QString Yol() const { return fYol; }

private:
    QTemporaryDir fKlasor;
    QString fYol;
};

class TOrnekBordro
{
public:
    explicit TOrnekBordro(int yil, const Bordro::TBordroParametreleri &p = Bordro::TBordroParametreleri::Yuklu())
        : fParametreler(p)
    {
        Ortam.Baglam.FirmaKodu = QStringLiteral("B1");
        Ortam.Baglam.Yil = yil;
        Ortam.Yil = yil;
        Ortam.UcretTanimlari = &Tanimlar;
        Ortam.Parametreler = &fParametreler;
        Ortam.Bildir = [this](const QString &baslik, const QString &mesaj) {
            Mesajlar << baslik + QStringLiteral(": ") + mesaj;
        };
        Bordro::TUcretTanimi &asil = Tanimlar.Add();
        asil.UcretId = 1;
        asil.UcretAdi = QStringLiteral("Asıl Ücret");
        asil.TamUcret_Prim = asil.TamUcret_GV = asil.TamUcret_DV = true;
        for (qint32 id : {3, 4, 5}) {
            Bordro::TUcretTanimi &m = Tanimlar.Add();
            m.UcretId = id;
            m.TamUcret_Prim = m.TamUcret_GV = m.TamUcret_DV = true;
        }
    }

    // The period of that month, its parameters from the year's rows.
    Bordro::TDonemBilgisi &Donem(const QDate &ilkGun)
    {
        Bordro::TDonemBilgisi &d = Donemler.Add();
        d.Donem = ilkGun;
        d.DonemSonu = QDate(ilkGun.year(), ilkGun.month(), ilkGun.daysInMonth());
        EXPECT_TRUE(Bordro::YilinVarsayilanTanimlari(fParametreler, ilkGun, Ortam.Baglam.Yil, d.Tanimlar))
            << "no rows for " << ilkGun.year();
        return d;
    }

    // A person of insurance kind tur with a monthly base wage of brut for the whole month.
    static Bordro::TPersonelBilgisi &Personel(Bordro::TDonemBilgisi &d, const Bordro::TUcretTanimlari &tanimlar,
                                              Bordro::Reel id, const char *brut, int tur = 1)
    {
        Bordro::TPersonelBilgisi &p = d.Personel.Add();
        p.PersonelId = id;
        p.AdiSoyadi = QStringLiteral("Personel %1").arg(double(id));
        p.PersonelTuru = quint8(tur);
        p.Bordro.GunSayisi = 30;
        Bordro::TUcretBilgisi &l = p.Ucret.Add();
        l.UcretId = 1;
        l.ToplamUcret = Bordro::TutardanReel(TL(brut));
        l.BirimUcret = l.ToplamUcret;
        l.TanimBagla(tanimlar.FindID(1));
        return p;
    }
    Bordro::TPersonelBilgisi &Personel(Bordro::TDonemBilgisi &d, Bordro::Reel id, const char *brut, int tur = 1)
    {
        return Personel(d, Tanimlar, id, brut, tur);
    }

    Bordro::TUcretTanimlari Tanimlar;
    Bordro::TDonemler Donemler;
    Bordro::THesapOrtami Ortam;
    QStringList Mesajlar;

private:
    Bordro::TBordroParametreleri fParametreler;
};
