#pragma once
// The program test of a declaration screen on the binding engine: a firm of 2019 with its accountant, the
// program's data folder holding the shipped code lists and the tests' own, the schema folder the save checks with.

#include "common/ProgramKlasorleri.h"
#include "database/GridSatirlari.h"
#include "declarations/ekran/BazBeyanname.h"
#include "framework/Velna.h"
#include "tests/support/GirisliProgram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QVariant>

#include <memory>

class TDesenProgramTesti : public TGirisliProgramTesti
{
protected:
    // The firm "<ad> Ltd" coded kod, kept by the accountant coded muhasebeci.
    static void DesenFirmasiEkle(const QString &kod, const QString &ad, const QString &muhasebeci)
    {
        ProgramdaCalistir(QStringLiteral("INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, MODUL_MUHASEBE) "
                                         "VALUES (2019, '%1', '%2 Ltd', 1)")
                              .arg(kod, ad));
        ProgramdaCalistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, UNVANI, ADI, SOYADI, "
                                         "VERGI_DAIRESI_KODU, VERGI_KIMLIK_NO, MUHASEBECI_FIRMA_KODU, IS_TELEFONU1) "
                                         "VALUES (2019, '%1', '%2 Ltd', '%2', 'Ltd', 34250, '1234567890', '%3', "
                                         "'02125551234')")
                              .arg(kod, ad, muhasebeci));
        ProgramdaCalistir(QStringLiteral("INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, "
                                         "VERGI_KIMLIK_NO, IS_TELEFONU1) VALUES (2019, '%1', 'Ali', 'Mali', "
                                         "'9876543210', '02165554433')")
                              .arg(muhasebeci));
    }
    // The data folder with the shipped code lists and the tests' own beside them, the schemas of xsdKlasoru, an
    // empty register and the firm chosen.
    void DesenKlasorleriniHazirla(const QString &xsdKlasoru, const QString &firma)
    {
        veri = std::make_unique<QTemporaryDir>();
        const QString ebyn = veri->filePath(QStringLiteral("ebyn"));
        QDir().mkpath(ebyn);
        for (const QString &kaynak : {ProgramVeriKlasoru() + QStringLiteral("/ebyn"),
                                      QStringLiteral(PELORIN_TEST_VERI) + QStringLiteral("/ebyn_desen/ebyn")})
            for (const QString &d : QDir(kaynak).entryList(QDir::Files))
                QFile::copy(kaynak + u'/' + d, ebyn + u'/' + d);
        ProgramVeriKlasoruAta(veri->path());
        TBazBeyanname::XsdKlasoruAta(QStringLiteral(PELORIN_TEST_VERI) + u'/' + xsdKlasoru);
        ProgramdaCalistir(QStringLiteral("DELETE FROM PEL_BYN_BEYANNAMELER"));
        m().FirmaSec(firma, 2019);
    }
    void TearDown() override
    {
        for (QWidget *f : UygulamaFormlari())
            if (qobject_cast<TBazBeyanname *>(f))
                delete f;
        TBazBeyanname::XsdKlasoruAta(QString());
        ProgramVeriKlasoruAta(QString());
        veri.reset();
        TGirisliProgramTesti::TearDown();
    }
    std::unique_ptr<QTemporaryDir> veri;

    // A cell of a screen's grid by its member's column, as typing it would; the grid gets the records it lacks.
    template <class F> static void hucre(F *f, const char *gorunum, int kayit, const char *uye, const QVariant &deger)
    {
        TGridGorunumu *m = f->Model(QString::fromLatin1(gorunum));
        ASSERT_NE(m, nullptr) << gorunum;
        while (m->KayitSayisi() <= kayit)
            m->KayitEkle();
        const int s = f->Sutun(QString::fromLatin1(gorunum), QString::fromLatin1(uye));
        ASSERT_GE(s, 0) << uye;
        ASSERT_TRUE(m->setData(m->index(kayit, s), deger)) << gorunum << " " << uye;
    }
    template <class F> static QVariant deger(F *f, const char *gorunum, int kayit, const char *uye)
    {
        return f->Model(QString::fromLatin1(gorunum))
            ->Deger(kayit, f->Sutun(QString::fromLatin1(gorunum), QString::fromLatin1(uye)));
    }
};
