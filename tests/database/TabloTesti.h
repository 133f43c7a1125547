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
#include "tests/support/TestVeritabani.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

class TabloTesti : public VeritabaniTesti
{
protected:
    static QString VeriDosyasi(const QString &ad)
    {
        return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/data/") + ad;
    }

    // The two documents as one: the extra file's tables go in unless the main file has a table of that name.
    static QStringList SemaSatirlari()
    {
        auto oku = [](const QString &ad) {
            QFile f(VeriDosyasi(ad));
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QString ana = oku(QStringLiteral("tablo_semasi.xml"));
        const QString ek = oku(QStringLiteral("tablo_semasi_ek.xml"));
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
    }

    static QString SablonYolu()
    {
        static QTemporaryDir klasor;
        static QString yol;
        if (yol.isEmpty()) {
            const QString y = klasor.path() + QStringLiteral("/TABLO.FDB");
            QFile::copy(BosVeritabaniSablonu(), y);
            QFile::setPermissions(y, QFile::ReadOwner | QFile::WriteOwner);
            TVeriTAsarimi t;
            t.SetXML(SemaSatirlari());
            const bool tamam =
                CreateDataBase(t.Tablolar, y, false, 1, false, false, false, QStringLiteral("SYSDBA"), QString());
            EXPECT_TRUE(tamam && t.Tablolar.VeritabaniBaglantiHatalari.isEmpty())
                << t.Tablolar.VeritabaniBaglantiHatalari.join('\n').toStdString();
            yol = y;
        }
        return yol;
    }

    void SetUp() override
    {
        VeritabaniTesti::SetUp();
        QFile::remove(VeritabaniYolu());
        ASSERT_TRUE(QFile::copy(SablonYolu(), VeritabaniYolu()));
        QFile::setPermissions(VeritabaniYolu(), QFile::ReadOwner | QFile::WriteOwner);
        tasarim.SetXML(SemaSatirlari());
        tasarim.DefaultDatabase = Baglanti();
        VarsayilanVeriTasarimi = &tasarim;
        AktifKullanici.Temizle();
        SQLThreadSayaci = 0;
    }

    void TearDown() override
    {
        VarsayilanVeriTasarimi = nullptr;
        AktifKullanici.Temizle();
        SQLThreadSayaci = 0;
        VeritabaniTesti::TearDown();
    }

    // Runs a statement on the update transaction and commits it.
    void Calistir(const QString &sql)
    {
        Baglanti()->Calistir(sql, Baglanti()->DefaultUpdateTransaction());
        Baglanti()->DefaultUpdateTransaction()->CommitRetaining();
    }

    // One value read on a connection of its own (sees committed data only).
    QVariant Oku(const QString &sql)
    {
        auto v = YeniBaglanti();
        TSorgu s(v.get(), v->DefaultTransaction());
        s.SetSQL(sql);
        s.ExecQuery();
        return s.Eof() ? QVariant() : s.Value(0);
    }

    TVeriTAsarimi tasarim;
};
