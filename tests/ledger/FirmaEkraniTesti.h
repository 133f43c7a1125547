#pragma once

// The screen tests of one firm's year in the program as main() starts it: each test starts on the suite's firm and
// year, opens its screens through their commands and sets their periods as the user does.

#include "database/Firma.h"
#include "framework/Velna.h"
#include "framework/VelnaProje.h"
#include "framework/vxTarihAraligi.h"
#include "tests/support/GirisliProgram.h"

#include <QAction>
#include <QDate>
#include <QString>

#include <gtest/gtest.h>

class TFirmaEkraniTesti : public TGirisliProgramTesti
{
protected:
    // The book a firm of the firm list keeps.
    enum TDefter { dMuhasebe, dIsletme };

    // The suite's SetUpTestSuite: the base's, then the firm's year in the firm list, keeping the book. False when
    // the program did not start (its tests then fail in their SetUp).
    static bool FirmayiKaydet(const QString &Kod, int Yil, const QString &Ad, TDefter Defter)
    {
        TGirisliProgramTesti::SetUpTestSuite();
        if (!GirisTamamlandi)
            return false;
        calistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE, "
                                "MODUL_ISLETME) VALUES (%1, '%2', '%3', %4, %5)")
                     .arg(Yil)
                     .arg(Kod, Ad)
                     .arg(int(Defter == dMuhasebe))
                     .arg(int(Defter == dIsletme)));
        return true;
    }

    // The suite's SetUp: the base's, then the firm's year chosen on the main window and the messages cleared. A
    // fatal failure stops the test.
    void FirmaylaBasla(const QString &Kod, int Yil)
    {
        TGirisliProgramTesti::SetUp();
        if (HasFatalFailure())
            return;
        m().FirmaSec(Kod, Yil);
        ASSERT_EQ(Firma.GercekKod, Kod);
        program->mesajlar.clear();
    }

    // The screen of the class T the command opens; null when the command is missing or disabled.
    template <class T> static T *komut(const char *ad)
    {
        QAction *a = program->Komut(QString::fromLatin1(ad));
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<T *>(GlobalVelnaProje->AktifForm.data());
    }

    // The period editor on a range of the user's choice.
    static void aralik(TvxTarihAraligi *a, const QDate &bas, const QDate &bit)
    {
        a->setDonem(tadOzelTarih);
        a->setBaslangic(bas.startOfDay());
        a->setBitis(bit.startOfDay());
    }
};
