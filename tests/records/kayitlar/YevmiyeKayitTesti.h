#pragma once

#include "database/FbVeritabani.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "tests/support/TabloBilgisiKancalari.h"
#include "firms/firma/BilgilerDosya.h"
#include "tests/support/TestVeritabani.h"

#include <QString>

using namespace Qt::StringLiterals;

// The program's schema with the record-file resolvers over this test's folder as the data folder, and firm 001
// of 2021 as the current one.
class KayitOkumaTesti : public TamVeritabaniTesti
{
protected:
    void SetUp() override
    {
        TamVeritabaniTesti::SetUp();
        TabloBilgisiKancalariniKur(Klasor(), &Tasarim());
        VeriKlasoruAta(Klasor());
        FirmaSec(u"001"_s, 2021);
    }
    void TearDown() override
    {
        VeritabaniServisleri().TabloBilgisiBul = nullptr;
        VeritabaniServisleri().AlanIndeksiDoldur = nullptr;
        VeriKlasoruAta(QString());
        TamVeritabaniTesti::TearDown();
    }
    QString FirmaKlasoru() const { return Klasor() + u"/2021/001"_s; }

    void defter(const char *modul)
    {
        Calistir(
            u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %1) VALUES (2021, '001', 'Deneme', 1)"_s.arg(
                QString::fromLatin1(modul)));
    }
    void muhFis(const QString &tarih, int fisNo, const QString &hesap, const QString &aciklama, double borc,
                double alacak, const QString &tc = QString(), const QString &kambiyo = QString(),
                const QString &vade = u"1899-12-30"_s, int fisTipi = 0, int yil = 2021)
    {
        Calistir(u"INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, HESAP_KODU, ACIKLAMA, BORC, "
                 u"ALACAK, VERGI_TC_NO, KAMBIYO_NO, VADE_TARIHI, FIS_TIPI, MIKTAR, URUN_KODU) VALUES (%1, '001', "
                 u"'%2', %3, %3, '%4', '%5', %6, %7, '%8', '%9', '%10', %11, 2, 'U1')"_s.arg(yil)
                     .arg(tarih)
                     .arg(fisNo)
                     .arg(hesap, aciklama)
                     .arg(borc)
                     .arg(alacak)
                     .arg(tc, kambiyo, vade)
                     .arg(fisTipi));
    }
};
