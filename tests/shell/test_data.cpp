#include "common/ParolaOzeti.h"
#include "database/FbHata.h"
#include "database/FbSorgu.h"
#include "database/FirebirdVDB.h"
#include "database/Servisler.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "firms/firma/BilgilerDosya.h"
#include "shell/Data.h"
#include "tests/shell/ProgramSureci.h"
#include "tests/support/TestVeritabani.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList tablolar(TVeritabani &v)
{
    return v.TabloAdlari();
}

} // namespace

class DataTesti : public ::testing::Test
{
protected:
    QTemporaryDir klasor;
    QString yol() const { return klasor.path() + "/DATA.FDB"; }
};

TEST_F(DataTesti, ANewFolderGetsTheProgramSchemaAndReopensWithoutMigrations)
{
    QList<int> gocler;
    {
        TData data;
        EXPECT_EQ(VarsayilanVeriTasarimi, &data.Tasarim);
        ASSERT_GT(data.Tasarim.YuklenmisTablolar().Count(), 0) << "the carried schema did not load";
        data.VeriSurumuAdimlariniCalistir = [&](int p) { gocler << p; };
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        EXPECT_TRUE(data.dbData.Connected());
        EXPECT_EQ(data.OncekiVeriSurumu(), -1);
        EXPECT_EQ(data.YeniVeriSurumu(), ProgramVeriSurumu());
        EXPECT_EQ(VeriTabaniKlasoru, klasor.path() + "/");
        // the firms' older record files resolve under the open database's folder
        EXPECT_TRUE(VeritabaniServisleri().TabloBilgisiBul);
        EXPECT_TRUE(VeritabaniServisleri().AlanIndeksiDoldur);
        EXPECT_EQ(QDir(VeriKlasoru()).absolutePath(), QDir(klasor.path()).absolutePath());
        const QStringList t = tablolar(data.dbData);
        for (const char *ad : {"DBVERSION", "YON_AYARLAR", "YON_KAYIT_GUNLUGU", "GNL_FIRMA_DOSYALARI"})
            EXPECT_TRUE(t.contains(ad)) << ad;

        // the runners reach the database through the default schema component
        TSorguCalistir r("YON_AYARLAR", dtQuery);
        r.Insert(QStringList{"AYAR_TURU", "AYAR_KODU", "AYAR_DEGERI"});
        r.ParametreEkle("AYAR_TURU", ptSmallint, 0);
        r.ParametreEkle("AYAR_KODU", ptString, "ayrDeneme");
        r.ParametreEkle("AYAR_DEGERI", ptString, QStringLiteral("Çağrı"));
        r.Execute();
        r.CommitRetaining();
    }
    EXPECT_EQ(gocler, QList<int>{-1});
    EXPECT_EQ(VarsayilanVeriTasarimi, nullptr);

    TData data;
    data.VeriSurumuAdimlariniCalistir = [&](int p) { gocler << p; };
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_EQ(data.OncekiVeriSurumu(), ProgramVeriSurumu());
    EXPECT_EQ(gocler, QList<int>{-1}); // same version: no migrations
    // nor the schema: it is built when something first looks into it
    EXPECT_FALSE(data.Tasarim.TablolarYuklendi());
    ASSERT_NE(data.Tasarim.TabloBul("YON_AYARLAR"), nullptr);
    EXPECT_TRUE(data.Tasarim.TablolarYuklendi());
    TSorgu s(&data.dbData, data.taReadOnly());
    s.SetSQL("SELECT AYAR_DEGERI FROM YON_AYARLAR WHERE AYAR_KODU = 'ayrDeneme'");
    s.ExecQuery();
    EXPECT_EQ(s.Value(0).toString(), QStringLiteral("Çağrı"));
}

// A first start refreshes the index statistics once its rows are in; a later one leaves them as they are.
// The program's schema is read and built only when first needed, once; a source that is no schema leaves the model
// empty, which the creation refuses with its own message instead of making a database without tables.
TEST(VeriTasarimiKaynagi, TheSourceIsReadOnceWhenFirstNeededAndABadOneLeavesAnEmptyModel)
{
    int okuma = 0;
    TVeriTAsarimi t;
    t.XMLKaynagiAta([&] {
        ++okuma;
        return ProgramVeriTasarimi();
    });
    EXPECT_EQ(okuma, 0);
    EXPECT_FALSE(t.TablolarYuklendi());
    EXPECT_NE(t.AlanBul("YON_AYARLAR", "AYAR_KODU"), nullptr);
    EXPECT_TRUE(t.AlaniIcerenTabloListesi({"AYAR_KODU"}).contains("YON_AYARLAR"));
    EXPECT_FALSE(t.XML().isEmpty());
    EXPECT_GT(t.YuklenmisTablolar().Count(), 100);
    EXPECT_EQ(okuma, 1);

    TVeriTAsarimi bozuk;
    bozuk.XMLKaynagiAta([] { return QStringList{"<VeriTasarimi><Tablolar>"}; });
    EXPECT_EQ(bozuk.TabloBul("YON_AYARLAR"), nullptr);
    EXPECT_TRUE(bozuk.TablolarYuklendi());
    QTemporaryDir k;
    EXPECT_FALSE(CreateDataBase(bozuk.YuklenmisTablolar(), k.path() + "/DATA.FDB", true, ProgramVeriSurumu(), false,
                                false, false, "SYSDBA", QString()));
    EXPECT_TRUE(bozuk.Tablolar.VeritabaniBaglantiHatalari.join(' ').contains("Veri tasarımında tablo yok"));
    EXPECT_FALSE(QFileInfo::exists(k.path() + "/DATA.FDB"));
}

TEST_F(DataTesti, AFirstStartRefreshesTheIndexStatisticsOfItsRows)
{
    const auto istatistik = [](TData &d) {
        TSorgu s(&d.dbData, d.taReadOnly());
        s.SetSQL("SELECT RDB$STATISTICS FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_KULLANICILAR_KOD'");
        s.ExecQuery();
        return s.Eof() ? -1.0 : s.Value(0).toDouble();
    };
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        // the administrator alone: one distinct key
        EXPECT_DOUBLE_EQ(istatistik(data), 1.0);
        TSorgu s(&data.dbData, data.taUpdate());
        s.SetSQL("INSERT INTO YON_KULLANICILAR (KULLANICI_KODU) VALUES ('ikinci')");
        s.ExecQuery();
        data.taUpdate()->CommitRetaining();
    }
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_DOUBLE_EQ(istatistik(data), 1.0) << "an opening of the same data version changes nothing";
}

TEST_F(DataTesti, DeletingFirstRecreatesTheFileAndRunsTheImportHook)
{
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    }
    TData data;
    bool aktarildi = false;
    QList<int> gocler;
    data.AktarimKancasi = [&] { aktarildi = true; };
    data.VeriSurumuAdimlariniCalistir = [&](int p) { gocler << p; };
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path(), true));
    EXPECT_TRUE(aktarildi);
    EXPECT_EQ(data.OncekiVeriSurumu(), 0);
    EXPECT_EQ(gocler, QList<int>{0});
}

TEST_F(DataTesti, UnusableFoldersAndFilesFailWithTheMessageAndKeepTheFile)
{
    MesajKaydedici kayit;
    {
        TData data;
        EXPECT_FALSE(data.VeriTabaninaBaglan(klasor.path() + "/yok/alt"));
        EXPECT_FALSE(data.dbData.Connected());
        EXPECT_FALSE(QFileInfo::exists(klasor.path() + "/yok"));
    }
    ASSERT_EQ(kayit.Mesajlar.size(), 1);
    EXPECT_EQ(kayit.Mesajlar[0].Baslik, "HATA");
    EXPECT_TRUE(kayit.Mesajlar[0].Metin.startsWith("Veritabanı bağlantısı/güncellemesi yapılırken aşağıdaki hatalar "
                                                   "oluştu. Bu nedenle uygulama başlatılamıyor."));

    {
        QFile f(yol());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, '\x5a'));
    }
    TData data;
    EXPECT_FALSE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_EQ(QFileInfo(yol()).size(), 8192); // a damaged file is never replaced
    EXPECT_EQ(kayit.Mesajlar.size(), 2);
}

TEST_F(DataTesti, AnEmptyFileIsCreatedAnew)
{
    QFile(yol()).open(QIODevice::WriteOnly);
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    EXPECT_GT(QFileInfo(yol()).size(), 0);
}

TEST_F(DataTesti, VeritabaniOlusturMakesAnEmptyDatabaseOfTheCurrentStructure)
{
    TData data;
    TVeritabani yedek;
    yedek.DatabaseName = klasor.path() + "/YEDEK.FDB";
    ASSERT_TRUE(data.VeritabaniOlustur(&yedek));
    yedek.Connect();
    EXPECT_TRUE(tablolar(yedek).contains("YON_KAYIT_GUNLUGU"));
}

namespace {

// Waits for the started program to make DATA.FDB in its default data folder under the home folder ev.
::testing::AssertionResult veritabaniniYapti(QProcess &p, const QString &ev)
{
    const QString veritabani = ev + "/.local/share/KORDIVAN/Pelorin/Veri/DATA.FDB";
    QElapsedTimer saat;
    saat.start();
    while (!QFileInfo::exists(veritabani) && saat.elapsed() < 30000 && p.state() == QProcess::Running)
        QThread::msleep(50);
    if (QFileInfo::exists(veritabani))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << p.readAllStandardError().toStdString();
}

} // namespace

// The program starts on a default data folder of its own, creates DATA.FDB there, and a TERM signal closes it
// the ordinary way (the database client library would otherwise swallow the signal).
TEST(Program, StartsOnItsDefaultDataFolderAndClosesOnTerm)
{
    QTemporaryDir ev;
    QProcess p;
    ProgramiBaslat(p, ev.path());
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(veritabaniniYapti(p, ev.path()));
    // TERM while it is still setting the database up, and once it is running: it closes either way.
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not close on TERM";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);

    p.start(PELORIN_PROGRAM, {});
    ASSERT_TRUE(p.waitForStarted(10000));
    QThread::msleep(1500);
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(15000)) << "the program did not close on TERM";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
}

// A run of the program killed while it checked a backup leaves its copy in the temporary folder: the next start
// removes it, and leaves the folder of a run that is still going.
TEST(Program, AtStartRemovesTheTemporaryFoldersItsKilledRunsLeft)
{
    QTemporaryDir ev, gecici;
    const pid_t bitmis = ::fork();
    if (bitmis == 0)
        ::_exit(0);
    ::waitpid(bitmis, nullptr, 0);
    const QString birakilan = gecici.filePath(QStringLiteral("Pelorin-%1-aB3xYz").arg(bitmis));
    const QString suren = gecici.filePath(QStringLiteral("Pelorin-%1-aB3xYz").arg(::getpid()));
    for (const QString &k : {birakilan, suren}) {
        ASSERT_TRUE(QDir().mkpath(k));
        QFile f(k + "/YEDEK.FDB");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QProcess p;
    QProcessEnvironment ortam;
    ortam.insert("TMPDIR", gecici.path());
    ProgramiBaslat(p, ev.path(), PELORIN_PROGRAM, {}, ortam);
    ASSERT_TRUE(p.waitForStarted(10000));
    // the database is made after the start-up's set-up
    ASSERT_TRUE(veritabaniniYapti(p, ev.path()));
    p.terminate();
    ASSERT_TRUE(p.waitForFinished(15000));
    EXPECT_FALSE(QFileInfo::exists(birakilan));
    EXPECT_TRUE(QFileInfo::exists(suren + "/YEDEK.FDB"));
}

namespace {

int kayitliSurum(const QString &yol)
{
    TVeritabani v;
    v.DatabaseName = yol;
    v.Connect();
    return DBVersionOku(&v).Version;
}

void surumuYaz(const QString &yol, int surum)
{
    TVeritabani v;
    v.DatabaseName = yol;
    v.Connect();
    DBVersionYaz(&v, surum, 0);
}

} // namespace

// The data version is recorded only once every migration went through: a step that fails leaves the old version,
// so the next start runs the steps again.
TEST_F(DataTesti, AFailedMigrationLeavesTheVersionForTheNextStart)
{
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    }
    ASSERT_EQ(kayitliSurum(yol()), ProgramVeriSurumu());
    // A version below the program's, above any step of the table that could touch the data.
    const int eski = ProgramVeriSurumu() > 1 ? ProgramVeriSurumu() - 1 : 0;
    surumuYaz(yol(), eski);

    QList<int> gorulen;
    {
        TData data;
        data.VeriSurumuAdimlariniCalistir = [&](int p) {
            gorulen << p;
            throw TVeritabaniHatasi("adım başarısız");
        };
        EXPECT_THROW(data.VeriTabaninaBaglan(klasor.path()), TVeritabaniHatasi);
    }
    EXPECT_EQ(kayitliSurum(yol()), eski);
    {
        TData data;
        data.VeriSurumuAdimlariniCalistir = [&](int p) { gorulen << p; };
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
    }
    EXPECT_EQ(gorulen, (QList<int>{eski, eski}));
    EXPECT_EQ(kayitliSurum(yol()), ProgramVeriSurumu());

    // Without the upgrade flag nothing runs and the version stays; a later normal open catches up.
    surumuYaz(yol(), eski);
    {
        TData data;
        data.VeriSurumuAdimlariniCalistir = [&](int p) { gorulen << p; };
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path(), false, true));
    }
    EXPECT_EQ(gorulen.size(), 2);
    EXPECT_EQ(kayitliSurum(yol()), eski);
}

// A database of an older data version reaches the current one through the program's own steps, and the first
// start leaves the default records: the standard document kinds and the administrator, whose password is the
// installation's setting.
TEST_F(DataTesti, TheProgramsStepsBringAnOlderDatabaseUpToDate)
{
    QTemporaryDir ayarKlasoru;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ayarKlasoru.path());
    {
        QSettings ayarlar(QSettings::IniFormat, QSettings::UserScope, "KORDIVAN", "Ver.4");
        ayarlar.setValue("Veritabani/VarsayilanYoneticiParolasi", "kurulum-parolasi");
    }
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        TSorgu s(&data.dbData, data.taReadOnly());
        s.SetSQL("SELECT PAROLA FROM YON_KULLANICILAR WHERE KULLANICI_KODU = 'yönetici'");
        s.ExecQuery();
        ASSERT_FALSE(s.Eof()) << "no administrator";
        EXPECT_TRUE(ParolaDogrula("kurulum-parolasi", s.Value(0).toString())) << s.Value(0).toString().toStdString();
        s.Close();
        data.dbData.Calistir("INSERT INTO GNL_FIRMA_LISTESI (FIRMA_KODU, YIL) VALUES ('F1', 2024)", data.taUpdate());
        data.dbData.Calistir("INSERT INTO PEL_ISL_HESAP_PLANI (KDV_TUR_KODU, KDV_TEVKIFAT_ORANI) VALUES ('102', "
                             "'5/10')",
                             data.taUpdate());
        data.taUpdate()->Commit();
    }
    // The program's data version is the lowest there is above 0; a stored 0 is the older database.
    surumuYaz(yol(), 0);
    {
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor.path()));
        EXPECT_EQ(data.OncekiVeriSurumu(), 0);
        TSorgu s(&data.dbData, data.taReadOnly());
        s.SetSQL("SELECT KDV_TEVKIFAT_ORANI, (SELECT COUNT(*) FROM PEL_MUH_BELGE_TURLERI WHERE FIRMA_KODU = 'F1' "
                 "AND YIL = 2024) FROM PEL_ISL_HESAP_PLANI");
        s.ExecQuery();
        EXPECT_EQ(s.Value(0).toString(), "");
        EXPECT_EQ(s.Value(1).toInt(), 34);
    }
    EXPECT_EQ(kayitliSurum(yol()), ProgramVeriSurumu());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString());
}

TEST(TabloAciklamasi, CaptionsOrTheTurkishUpperCaseName)
{
    const QList<QPair<QString, QString>> durumlar{
        {"GNL_NUMARALAR", "Sayaçlar Değerleri"},         {"DIGER_DBGUNCEL", "Sayaçlar"},
        {"PEL_BYN_GIB_EBEYAN", "Gib E-Beyan Kayıtları"}, {"DBVERSION", "DBVERSION"},
        {"gnl_firma_listesi", "GNL_FİRMA_LİSTESİ"},      {"", ""},
    };
    for (const auto &[ad, beklenen] : durumlar)
        EXPECT_EQ(TData::TabloAciklamasi(ad), beklenen) << ad.toStdString();
}
