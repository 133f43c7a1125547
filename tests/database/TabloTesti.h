#pragma once

// A database with the small schema of the table data set tests (data/tablo_semasi.xml, with the tables of
// data/tablo_semasi_ek.xml that it does not hold itself), made once per test binary and copied for each test.
// The schema component is the default one while a test runs and its database is the test's connection.

#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/KullaniciBilgisi.h"
#include "database/SorguCalistir.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/support/TestKaynagi.h"
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class TabloTesti : public SemaliVeritabaniTesti
{
protected:
    static QString VeriDosyasi(const QString &ad)
    {
        return TestKaynakKlasoru(__FILE__) + QStringLiteral("/data/") + ad;
    }

    // The two documents as one: the extra file's tables go in unless the main file has a table of that name.
    QStringList SemaSatirlari() const override
    {
        static const QStringList satirlar = [] {
            QString ana = SemaDosyasi(VeriDosyasi(QStringLiteral("tablo_semasi.xml"))).join('\n');
            const QString ek = SemaDosyasi(VeriDosyasi(QStringLiteral("tablo_semasi_ek.xml"))).join('\n');
            const qsizetype b = ek.indexOf(QStringLiteral("<Tables>")), s = ek.indexOf(QStringLiteral("</Tables>"));
            if (b >= 0 && s > b) {
                static const QRegularExpression tablo(QStringLiteral("<([A-Z0-9_]+)>\\s*<Fields>.*?</\\1>"),
                                                      QRegularExpression::DotMatchesEverythingOption);
                QString eklenen;
                for (const QRegularExpressionMatch &m : tablo.globalMatch(ek.mid(b, s - b)))
                    if (!ana.contains('<' + m.captured(1) + QStringLiteral(">\n<Fields>")))
                        eklenen += m.captured(0) + '\n';
                ana.insert(ana.indexOf(QStringLiteral("</Tables>")), eklenen);
            }
            return ana.split('\n');
        }();
        return satirlar;
    }

    // One value read on a connection of its own (sees committed data only).
    QVariant Oku(const QString &sql) { return Tek(sql, true); }
};
