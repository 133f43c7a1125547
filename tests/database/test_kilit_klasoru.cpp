// Run with the engine's lock folder where no folder can be made (below a device file, which not even root can
// write into): every attachment fails, and the user is told in Turkish which folder is at fault.

#include "database/FbHata.h"
#include "database/FbVeritabani.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(MotorKilitKlasoru, AFolderTheEngineCannotMakeIsNamedInTurkish)
{
    const QString kilit = qEnvironmentVariable("FIREBIRD_LOCK");
    if (!kilit.startsWith(QStringLiteral("/dev/null/")))
        GTEST_SKIP() << "needs FIREBIRD_LOCK below /dev/null, as its test entry sets";
    EXPECT_EQ(MotorKilitKlasoru(), QStringLiteral("/dev/null/firebird"));
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString dosya = klasor.filePath(QStringLiteral("DATA.FDB"));
    for (const bool olustur : {true, false}) {
        SCOPED_TRACE(olustur ? "a new database" : "an attachment");
        try {
            if (olustur) {
                TVeritabani::VeritabaniOlustur(dosya, QStringLiteral("SYSDBA"), QString(), 4096,
                                               QStringLiteral("WIN1254"), 3);
            } else {
                TVeritabani vt;
                vt.DatabaseName = dosya;
                vt.KullaniciAdi = QStringLiteral("SYSDBA");
                vt.Connect();
            }
            ADD_FAILURE() << "the engine worked without its lock folder";
        } catch (const TVeritabaniHatasi &e) {
            const QString acik = e.KullaniciMesaji();
            EXPECT_TRUE(acik.startsWith(QStringLiteral("Veritabanı motoru kilit dosyalarının klasörüne "
                                                       "(/dev/null/firebird) yazamıyor")))
                << acik.toStdString() << "\n"
                << e.Mesaj().toStdString();
            EXPECT_TRUE(e.AciklamaliMesaj(QStringLiteral("Veritabanı açılamadı.")).contains(acik));
        }
    }
}
