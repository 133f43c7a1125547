#pragma once
// A firm's 2024 over a real database for the tax declaration writers: the firm list row with its book, the firm
// record that passes the identity checks, its accountant, worksheet rows by column name, and a program folder of
// the test's own for the XMLBeyan files, whose valid-declarations list names no declaration.

#include "common/ProgramKlasorleri.h"
#include "declarations/beyanname/BeyanYazici.h"
#include "records/referans/memData.h"
#include "tests/firms/firma/FirmaTesti.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <tuple>

enum class TDefter { Bilanco, Isletme, SMeslek };

class VergiYili : public FirmaTesti
{
protected:
    QTemporaryDir fProgram;
    QString fEskiProgram;
    std::unique_ptr<TmemData> fReferans;

    void SetUp() override
    {
        FirmaTesti::SetUp();
        fEskiProgram = ProgramVeriKlasoru();
        ProgramVeriKlasoruAta(fProgram.path());
        BeyanCalismaKlasoruAta(fProgram.path());
        BeyannameHataListesi().clear();
        // a list that names no declaration: the writers take the newest version of the binding data
        surumListesi({});
        using namespace Qt::StringLiterals;
        Calistir(u"INSERT INTO PEL_FIRMA_BILGILERI (YIL, FIRMA_KODU, ADI, SOYADI, VERGI_KIMLIK_NO, IS_TELEFONU1, "
                 "E_POSTA) VALUES (2024, 'M1', 'Veli', 'Mali', '9876543210', '02164443322', 'veli@mali.tr')"_s);
    }
    void TearDown() override
    {
        fReferans.reset();
        ProgramVeriKlasoruAta(fEskiProgram);
        BeyanCalismaKlasoruAta(QString());
        BeyannameHataListesi().clear();
        FirmaTesti::TearDown();
    }

    // The program folder's valid-declarations list with these rows (code, version, publication date dd.mm.yyyy),
    // and the reference module that reads it.
    void surumListesi(const QList<std::tuple<const char *, int, const char *>> &satirlar)
    {
        QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<beyannameler>\n";
        for (const auto &[kod, surum, tarih] : satirlar)
            xml += "  <beyanname><kod>" + QByteArray(kod) + "</kod><versiyon>" + QByteArray::number(surum) +
                   "</versiyon><yayimTarihi>" + QByteArray(tarih) + "</yayimTarihi></beyanname>\n";
        xml += "</beyannameler>\n";
        QDir().mkpath(fProgram.filePath(QStringLiteral("ebyn")));
        QFile f(fProgram.filePath(QStringLiteral("ebyn/gecerliBeyannameler.xml")));
        if (f.open(QIODevice::WriteOnly))
            f.write(xml);
        f.close();
        fReferans = std::make_unique<TmemData>();
    }

    // The firm of 2024: a company with a tax number, or a person with an identity number too.
    void firma(const QString &kod, bool sirket, TDefter defter, const QVariantMap &ek = {}, int yil = 2024)
    {
        using namespace Qt::StringLiterals;
        const char *modul = defter == TDefter::Bilanco   ? "MODUL_MUHASEBE"
                            : defter == TDefter::Isletme ? "MODUL_ISLETME"
                                                         : "MODUL_SERBEST_MESLEK";
        Calistir(u"INSERT INTO GNL_FIRMA_LISTESI (YIL, FIRMA_KODU, LISTE_ADI, %1) VALUES (%3, '%2', '%2', 1)"_s
                     .arg(QString::fromLatin1(modul), kod)
                     .arg(yil));
        QVariantMap s{{u"ADI"_s, sirket ? u"Kaya Yapı"_s : u"Ayşe"_s},
                      {u"SOYADI"_s, sirket ? u"Ltd. Şti."_s : u"Yılmaz"_s},
                      {u"SIRKET"_s, sirket},
                      {u"VERGI_DAIRESI_KODU"_s, 34250},
                      {u"VERGI_KIMLIK_NO"_s, u"1234567890"_s},
                      {u"IS_TELEFONU1"_s, u"02125551122"_s},
                      {u"MUHASEBECI_FIRMA_KODU"_s, u"M1"_s},
                      {u"FAALIYET_KODU"_s, u"479100"_s}};
        if (!sirket)
            s.insert(u"KIMLIK_TC_KIMLIK_NO"_s, u"12345678901"_s);
        for (auto i = ek.begin(); i != ek.end(); ++i)
            s.insert(i.key(), i.value());
        satirEkle(u"PEL_FIRMA_BILGILERI"_s, kod, s, yil);
    }

    // A row of the firm's year; texts, numbers and booleans as SQL literals, a null value as NULL.
    void satirEkle(const QString &tablo, const QString &kod, const QVariantMap &degerler, int yil = 2024)
    {
        using namespace Qt::StringLiterals;
        QStringList adlar{u"YIL"_s}, metinler{QString::number(yil)};
        if (!kod.isEmpty()) {
            adlar << u"FIRMA_KODU"_s;
            metinler << u"'"_s + kod + u"'"_s;
        }
        for (auto i = degerler.begin(); i != degerler.end(); ++i) {
            adlar << i.key();
            const QVariant &v = i.value();
            if (v.isNull())
                metinler << u"NULL"_s;
            else if (v.typeId() == QMetaType::Bool)
                metinler << (v.toBool() ? u"1"_s : u"0"_s);
            else if (v.typeId() == QMetaType::QString)
                metinler << u"'"_s + v.toString().replace(u"'"_s, u"''"_s) + u"'"_s;
            else
                metinler << v.toString();
        }
        Calistir(u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(tablo, adlar.join(u", "_s), metinler.join(u", "_s)));
    }

    QString xmlBeyan() const { return XmlBeyanKlasoru(fProgram.path()); }
};
