/*
 * A test fixture that hands its base class the lines of one schema file to build the database
 * from.
 */
#pragma once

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
#include <QTemporaryDir>
#include <memory>

// A fresh database of the small schema tests/database/data/tablo_semasi_ek.xml for each test.
class YardimciSemaTesti : public SemaliVeritabaniTesti
{
protected:
    QStringList SemaSatirlari() const override
    {
        // Read once per test binary and then reused; __FILE__ is this header's path, so the data
        // folder is found beside it, whichever test includes it.
        static const QStringList satirlar =
            SemaDosyasi(TestKaynakKlasoru(__FILE__) + QStringLiteral("/data/tablo_semasi_ek.xml"));
        return satirlar;
    }
};
