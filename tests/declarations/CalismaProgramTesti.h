#pragma once
// The program test of a tax worksheet opened by its command: a firm of 2024 in the firm list, its accounts and
// vouchers in the ledger, the worksheet's tables emptied before each test, the boxes typed into, and the screens
// closed after each test.

#include "framework/Velna.h"
#include "framework/VelnaForm.h"
#include "framework/VelnaProje.h"
#include "shell/Merkez.h"
#include "tests/support/GirisliProgram.h"
#include "tests/support/ListeliVeriKlasoru.h"

#include <QByteArray>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>

template <class TEkran> class TCalismaProgramTesti : public TGirisliProgramTesti
{
protected:
    // the declarations are written with a valid-declarations list in the data folder
    TListeliVeriKlasoru fVeri;

    static void FirmaListesineEkle(const char *kod, const char *ad)
    {
        ProgramdaCalistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                                         "VALUES (2024, '%1', '%2', 1)")
                              .arg(QString::fromLatin1(kod), QString::fromUtf8(ad)));
    }
    // The accounts of the codes, a code with a blank a detail account.
    static void HesaplarEkle(const char *firma, std::initializer_list<const char *> kodlar)
    {
        for (const char *h : kodlar)
            ProgramdaCalistir(QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, "
                                             "HESAP_ADI, HESAP_TURU) VALUES (2024, '%1', '%2', 'Hesap %2', %3)")
                                  .arg(QString::fromLatin1(firma), QString::fromLatin1(h))
                                  .arg(QByteArray(h).contains(' ') ? 1 : 0));
    }
    // A voucher of two lines, the amount debited to one account and credited to the other.
    static void FisEkle(const char *firma, const char *tarih, int fis, const char *borc, const char *alacak, int tutar)
    {
        for (const auto &[kod, b, a] : {std::tuple{borc, tutar, 0}, std::tuple{alacak, 0, tutar}})
            ProgramdaCalistir(QStringLiteral("INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, YEVMIYE_NO, "
                                             "FIS_TIPI, HESAP_KODU, BORC, ALACAK) VALUES (2024, '%1', '%2', %3, %3, "
                                             "0, '%4', %5, %6)")
                                  .arg(QString::fromLatin1(firma), QString::fromLatin1(tarih))
                                  .arg(fis)
                                  .arg(QString::fromLatin1(kod))
                                  .arg(b)
                                  .arg(a));
        ProgramdaCalistir(QStringLiteral("INSERT INTO PEL_MUH_FIS_LISTESI (YIL, FIRMA_KODU, TARIH, FIS_NO, "
                                         "YEVMIYE_NO, FIS_TURU, OZEL_FIS_KODU) VALUES (2024, '%1', '%2', %3, %3, 0, "
                                         "0)")
                              .arg(QString::fromLatin1(firma), QString::fromLatin1(tarih))
                              .arg(fis));
    }
    static void TablolariBosalt(std::initializer_list<const char *> tablolar)
    {
        for (const char *t : tablolar)
            ProgramdaCalistir(QStringLiteral("DELETE FROM %1").arg(QString::fromLatin1(t)));
    }

    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TEkran *>(f))
                delete f;
        TGirisliProgramTesti::TearDown();
    }
    // The worksheet opened by its command; none while the command is not ready.
    static TEkran *KomutlaAc(const char *komut)
    {
        QAction *a = aksiyon(komut);
        if (!a || !a->isEnabled())
            return nullptr;
        m().AksiyonTetiklendi(a);
        return qobject_cast<TEkran *>(GlobalVelnaProje->AktifForm.data());
    }
    // Types into a box and leaves it.
    template <class K> static void yaz(TEkran *f, K kutu, const QString &metin)
    {
        QLineEdit *e = f->Kutu(kutuAdi(kutu));
        ASSERT_NE(e, nullptr) << kutu;
        e->setText(metin);
        Q_EMIT e->editingFinished();
    }

private:
    static QString kutuAdi(const char *k) { return QString::fromLatin1(k); }
    static int kutuAdi(int k) { return k; }
};
