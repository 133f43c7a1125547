#pragma once

// The main-window tests' notaries: the program's clients bound to the stand-in on 127.0.0.1 through the settings
// and shared credentials, as a start with them makes the clients.

#include "authority/NoterSoap.h"
#include "common/Servisler.h"
#include "common/Sifreleme.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/NoterTestSunucusu.h"

#include <QList>
#include <QPair>

// The stand-in's address and namespaces as settings, one shared credential, the clients made again and the
// internet taken as on; NoterStandiniBirak() undoes the clients and the internet hook.
inline void NoterStandiniBagla(const TNoterTestSunucusu &noter)
{
    const QList<QPair<const char *, QString>> ayarlar = {{kENoterSunucuAdresiAyari, noter.Adres()},
                                                         {kENoterKimlikIsimAlaniAyari, noter.KimlikIsimAlani},
                                                         {kENoterGibIsimAlaniAyari, noter.GibIsimAlani},
                                                         {kENoterDefterIsimAlaniAyari, noter.DefterIsimAlani}};
    for (const auto &[kod, deger] : ayarlar)
        ProgramdaCalistir(QStringLiteral("UPDATE OR INSERT INTO YON_AYARLAR (AYAR_TURU, AYAR_KODU, AYAR_DEGERI) "
                                         "VALUES (0, '%1', '%2') MATCHING (AYAR_TURU, AYAR_KODU)")
                              .arg(QString::fromLatin1(kod), deger));
    ProgramdaCalistir(QStringLiteral("DELETE FROM GNL_ORTAK_PAROLALAR"));
    ProgramdaCalistir(QStringLiteral("INSERT INTO GNL_ORTAK_PAROLALAR (ENOTER_KIMLIK, ENOTER_SIFRE) VALUES "
                                     "('12345678901', '%1')")
                          .arg(GizliMetinSifrele(QStringLiteral("program-sifre"))));
    NoterIstemcileriniKur();
    OrtakServisler().InternetBaglantisiKancasi = [] { return true; };
}

inline void NoterStandiniBirak()
{
    OrtakServisler().InternetBaglantisiKancasi = nullptr;
    NoterIstemcileri() = TNoterIstemcileri();
}
