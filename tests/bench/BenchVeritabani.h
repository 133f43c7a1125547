#pragma once

// A benchmark's database: a copy of a given file (the build's empty database by default) in a folder of its own,
// attached, with the program's schema as the process-wide one while it lives.

#include "database/FbVeritabani.h"
#include "database/Firma.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "tests/bench/BenchAna.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <vector>

struct TBenchVeritabani
{
    QTemporaryDir klasor;
    TVeritabani veritabani;
    TVeriTAsarimi tasarim;

    bool ac(const QString &kaynak = QStringLiteral(PELORIN_BOS_VERITABANI))
    {
        const QString yol = klasor.path() + QStringLiteral("/DATA.FDB");
        if (!QFile::copy(kaynak, yol))
            return false;
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
        veritabani.DatabaseName = yol;
        veritabani.Connect();
        tasarim.SetXML(ProgramSemasi());
        tasarim.DefaultDatabase = &veritabani;
        VarsayilanVeriTasarimi = &tasarim;
        return true;
    }
    // A copy of kaynak with the firm's year as the current one.
    bool yilaGir(const QString &kaynak, const QString &firma, int yil)
    {
        if (kaynak.isEmpty() || !ac(kaynak))
            return false;
        Firma.Temizle();
        Firma.GercekKod = firma;
        Firma.Yil = yil;
        return true;
    }
    // Firm F1's year 2020 as the current firm, with these accounts in its ledger chart.
    void MuhasebeFirmasiHazirla(std::initializer_list<const char *> hesaplar)
    {
        Firma.Temizle();
        Firma.GercekKod = QStringLiteral("F1");
        Firma.Yil = 2020;
        for (const char *kod : hesaplar)
            veritabani.Calistir(
                QStringLiteral("INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI) "
                               "VALUES (2020, 'F1', '%1', 'Hesap %1')")
                    .arg(QString::fromLatin1(kod)),
                veritabani.DefaultUpdateTransaction());
        veritabani.DefaultUpdateTransaction()->Commit();
    }
    ~TBenchVeritabani()
    {
        VarsayilanVeriTasarimi = nullptr;
        veritabani.Disconnect();
    }
};

// A database of the program made once per process under its file name, filled by doldur through the default update
// transaction (committed here when doldur leaves it open), and copied for each run: its path, or empty when it
// could not be made. A file of that name made before is taken as it is.
inline QString BirKezYapilanVeritabani(const QString &dosyaAdi, const std::function<void(TVeritabani &)> &doldur)
{
    static QTemporaryDir klasor;
    const QString y = klasor.path() + u'/' + dosyaAdi;
    if (QFile::exists(y))
        return y;
    TBenchVeritabani o;
    if (!o.ac())
        return QString();
    TVeritabani &v = o.veritabani;
    doldur(v);
    if (v.DefaultUpdateTransaction()->Active())
        v.DefaultUpdateTransaction()->Commit();
    v.Disconnect();
    return QFile::copy(v.DatabaseName, y) ? y : QString();
}
