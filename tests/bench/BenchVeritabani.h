#pragma once

// A benchmark's database: a copy of a given file (the build's empty database by default) in a folder of its own,
// attached, with the program's schema as the process-wide one while it lives.

#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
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
    ~TBenchVeritabani()
    {
        VarsayilanVeriTasarimi = nullptr;
        veritabani.Disconnect();
    }
};

// The fastest of the repetitions, for ComputeStatistics.
inline double enAz(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
