#include "common/ProgramKlasorleri.h"
#include "database/BosVeritabani.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/VeritabaniOlusturucu.h"
#include "shell/Data.h"
#include "tests/shell/ProgramSureci.h"
#include "tests/support/TestVeritabani.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

// What a database holds that its making decides: every table with its row count, the procedures, triggers and
// views, and the stored data version.
struct TIcerik
{
    QMap<QString, qint64> Satirlar;
    QStringList Nesneler;
    int Surum = -1;
    bool operator==(const TIcerik &) const = default;
};

QStringList adlar(TVeritabani &v, const QString &sql)
{
    QStringList a;
    TSorgu s(&v, v.DefaultTransaction());
    s.SetSQL(sql);
    for (s.ExecQuery(); !s.Eof(); s.Next())
        a << s.FieldByName("AD").toString().trimmed();
    a.sort();
    return a;
}

TIcerik icerik(const QString &yol)
{
    TIcerik i;
    TVeritabani v;
    v.DatabaseName = yol;
    v.Connect();
    for (const QString &t : v.TabloAdlari()) {
        TSorgu s(&v, v.DefaultTransaction());
        s.SetSQL("SELECT COUNT(*) AS N FROM \"" + t + "\"");
        s.ExecQuery();
        i.Satirlar[t] = s.FieldByName("N").toLongLong();
    }
    i.Nesneler =
        adlar(v, "SELECT RDB$PROCEDURE_NAME AS AD FROM RDB$PROCEDURES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0") +
        adlar(v, "SELECT RDB$TRIGGER_NAME AS AD FROM RDB$TRIGGERS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0") +
        adlar(v, "SELECT RDB$RELATION_NAME AS AD FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NOT NULL AND "
                 "COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    i.Surum = DBVersionOku(&v).Version;
    return i;
}

bool tabloYaratildi()
{
    for (const QString &k : SonOlusturmaKomutlari)
        if (k.trimmed().startsWith("CREATE TABLE", Qt::CaseInsensitive))
            return true;
    return false;
}

// A new folder opened by the program, the template given (empty: none); SonOlusturmaKomutlari tells what ran.
bool yeniKlasoruAc(const QString &klasor, const QString &sablon)
{
    TData data;
    data.BosVeritabani = sablon;
    SonOlusturmaKomutlari.clear();
    return data.VeriTabaninaBaglan(klasor);
}

// A new folder opened from the build's template, made once: what a whole first database holds. The one case
// that lets the schema make a file compares the two.
const TIcerik &sablondanYapilan()
{
    static const TIcerik i = [] {
        QTemporaryDir k;
        EXPECT_TRUE(yeniKlasoruAc(k.path(), BosVeritabaniSablonu()));
        EXPECT_FALSE(tabloYaratildi());
        return icerik(k.path() + "/DATA.FDB");
    }();
    return i;
}

// What the program warns while it lives.
QStringList &uyarilar()
{
    static QStringList u;
    return u;
}

void uyariKaydet(QtMsgType tip, const QMessageLogContext &, const QString &metin)
{
    if (tip == QtWarningMsg)
        uyarilar() << metin;
}

class UyariKaydedici
{
public:
    UyariKaydedici()
    {
        uyarilar().clear();
        fOnceki = qInstallMessageHandler(uyariKaydet);
    }
    ~UyariKaydedici() { qInstallMessageHandler(fOnceki); }

private:
    QtMessageHandler fOnceki;
};

// A copy of the build's template and its checksum in a folder of the test's own, writable.
QString sablonKopyasi(const QTemporaryDir &yer)
{
    const QString sablon = yer.path() + "/BosVeritabani.FDB";
    EXPECT_TRUE(QFile::copy(BosVeritabaniSablonu(), sablon));
    EXPECT_TRUE(QFile::copy(BosVeritabaniSablonu() + ".sha256", sablon + ".sha256"));
    QFile::setPermissions(sablon, QFile::ReadOwner | QFile::WriteOwner);
    return sablon;
}

void ozetiYenile(const QString &sablon)
{
    QFile f(sablon);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(&f);
    QFile o(sablon + ".sha256");
    ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
    o.write(h.result().toHex() + '\n');
}

} // namespace

// Looked at through a copy: an attachment would write to the template and spoil its checksum.
TEST(BosVeritabani, TheBuildMadeItFromTheProgramSchemaAtItsVersion)
{
    const QString sablon = BosVeritabaniSablonu();
    ASSERT_TRUE(QFileInfo::exists(sablon)) << sablon.toStdString();
    QTemporaryDir k;
    const QString kopya = k.path() + "/KOPYA.FDB";
    ASSERT_TRUE(QFile::copy(sablon, kopya));
    QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
    TVeritabani v;
    v.DatabaseName = kopya;
    v.Connect();
    EXPECT_EQ(DBVersionOku(&v).Version, ProgramVeriSurumu());
    TSorgu s(&v, v.DefaultTransaction());
    s.SetSQL("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(200)) AS IZ FROM RDB$DATABASE");
    s.ExecQuery();
    EXPECT_EQ(s.FieldByName("IZ").toString(), YapiIzi(ProgramVeriTasarimi(), ProgramVeriSurumu()));
}

// A new folder gets the template: no creation DDL runs, the file takes its name whole and holds the rows of a
// fresh file at the program's version.
TEST(BosVeritabani, ANewFolderCopiesTheTemplateAndOpensItAtTheNextStart)
{
    QTemporaryDir k;
    ASSERT_TRUE(yeniKlasoruAc(k.path(), BosVeritabaniSablonu()));
    EXPECT_FALSE(tabloYaratildi()) << SonOlusturmaKomutlari.join('\n').left(2000).toStdString();
    EXPECT_FALSE(QFileInfo::exists(k.path() + "/DATA.FDB.olusturuluyor"));
    const TIcerik kopya = icerik(k.path() + "/DATA.FDB");
    EXPECT_EQ(kopya.Surum, ProgramVeriSurumu());
    EXPECT_GT(kopya.Satirlar.size(), 10);
    EXPECT_TRUE(kopya == sablondanYapilan());
    // The next start opens it as it is.
    SonOlusturmaKomutlari.clear();
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(k.path()));
    EXPECT_EQ(data.OncekiVeriSurumu(), ProgramVeriSurumu());
}

// A template that is damaged or not of this schema and version is refused with the reason: the copy is removed
// and the template itself is left where it was.
TEST(BosVeritabani, ATemplateThatIsNotThisOneIsRefusedWithItsReason)
{
    struct TDurum
    {
        const char *ad;
        std::function<void(const QString &sablon)> boz;
        QString neden; // the reason's beginning; %1 the template's path
    };
    const auto baglan = [](const QString &y, const std::function<void(TVeritabani &)> &is) {
        TVeritabani v;
        v.DatabaseName = y;
        v.Connect();
        is(v);
        v.DefaultUpdateTransaction()->Commit();
    };
    const int surum = ProgramVeriSurumu();
    const QList<TDurum> durumlar = {
        {"truncated", [](const QString &y) { ASSERT_TRUE(QFile::resize(y, QFileInfo(y).size() / 2)); },
         u"Şablon bozuk: özeti tutmuyor."_s},
        {"one byte changed",
         [](const QString &y) {
             QFile f(y);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.seek(f.size() / 3));
             char c = 0;
             ASSERT_TRUE(f.getChar(&c));
             ASSERT_TRUE(f.seek(f.size() / 3));
             ASSERT_TRUE(f.putChar(char(c ^ 0x5a)));
         },
         u"Şablon bozuk: özeti tutmuyor."_s},
        {"checksum missing", [](const QString &y) { ASSERT_TRUE(QFile::remove(y + ".sha256")); },
         u"Şablon ya da özeti okunamadı: %1"_s},
        {"checksum empty",
         [](const QString &y) {
             QFile o(y + ".sha256");
             ASSERT_TRUE(o.open(QIODevice::WriteOnly | QIODevice::Truncate));
         },
         u"Şablon ya da özeti okunamadı: %1"_s},
        {"not a database",
         [](const QString &y) {
             QFile f(y);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(QByteArray(8192, 'x'));
             f.close();
             ozetiYenile(y);
         },
         u"Şablon açılamadı: "_s},
        {"older version",
         [&](const QString &y) {
             baglan(y, [&](TVeritabani &v) { DBVersionYaz(&v, surum - 1, 0); });
             ozetiYenile(y);
         },
         u"Şablonun veri sürümü %1, programınki %2."_s.arg(surum - 1).arg(surum)},
        {"newer version",
         [&](const QString &y) {
             baglan(y, [&](TVeritabani &v) { DBVersionYaz(&v, surum + 1, 0); });
             ozetiYenile(y);
         },
         u"Şablonun veri sürümü %1, programınki %2."_s.arg(surum + 1).arg(surum)},
        {"upgrade left running",
         [&](const QString &y) {
             baglan(y, [](TVeritabani &v) { DBVersionDurumYaz(&v, 1); });
             ozetiYenile(y);
         },
         u"Şablonda yarım kalmış bir güncelleme işareti var."_s},
        {"other schema",
         [&](const QString &y) {
             baglan(y, [](TVeritabani &v) {
                 v.Calistir("COMMENT ON DATABASE IS 'PELORIN-BOS-VERITABANI 223 0'", v.DefaultUpdateTransaction());
             });
             ozetiYenile(y);
         },
         u"Şablon başka bir veri tasarımından yapılmış."_s},
    };
    for (const TDurum &d : durumlar) {
        SCOPED_TRACE(d.ad);
        QTemporaryDir yer;
        const QString sablon = sablonKopyasi(yer);
        d.boz(sablon);
        if (::testing::Test::HasFatalFailure())
            return;
        const QString hedef = yer.path() + "/DATA.FDB.olusturuluyor";
        QString neden;
        EXPECT_FALSE(BosVeritabaniKopyala(sablon, hedef, ProgramVeriTasarimi(), surum, "SYSDBA",
                                          VeritabaniYoneticiSifresi(), &neden));
        const QString beklenen = d.neden.contains("%1") ? d.neden.arg(sablon) : d.neden;
        EXPECT_TRUE(neden.startsWith(beklenen)) << neden.toStdString();
        EXPECT_FALSE(QFileInfo::exists(hedef));
        EXPECT_TRUE(QFileInfo::exists(sablon));
    }
    // The template as the build made it passes the same proof.
    QTemporaryDir yer;
    QString neden;
    EXPECT_TRUE(BosVeritabaniKopyala(BosVeritabaniSablonu(), yer.path() + "/DATA.FDB", ProgramVeriTasarimi(), surum,
                                     "SYSDBA", VeritabaniYoneticiSifresi(), &neden))
        << neden.toStdString();
}

// The program given a template it refuses warns with the reason and lets the schema make the file, which then
// holds what a copy of the template holds: the structure, the rows of a fresh file and the version. This is the
// one case that runs the whole creation from the schema document.
TEST(BosVeritabani, ARefusedTemplateLeavesTheFileToTheSchemaWhichMakesTheSame)
{
    QTemporaryDir yer;
    const QString sablon = sablonKopyasi(yer);
    ASSERT_TRUE(QFile::resize(sablon, QFileInfo(sablon).size() / 2));
    QTemporaryDir k;
    {
        UyariKaydedici kayit;
        ASSERT_TRUE(yeniKlasoruAc(k.path(), sablon));
        EXPECT_TRUE(uyarilar().contains(u"Boş veritabanı kullanılmadı: Şablon bozuk: özeti tutmuyor."_s))
            << uyarilar().join('\n').toStdString();
    }
    EXPECT_TRUE(tabloYaratildi());
    EXPECT_FALSE(QFileInfo::exists(k.path() + "/DATA.FDB.olusturuluyor"));
    EXPECT_TRUE(YalnizSahibininMi(k.path() + "/DATA.FDB"));
    EXPECT_TRUE(icerik(k.path() + "/DATA.FDB") == sablondanYapilan());
}

// The temporary name is taken by something that is not ours (a folder): the copy and the creation fail, no
// DATA.FDB is left and what was there stays.
TEST(BosVeritabani, AFailedCopyLeavesNoDatabase)
{
    QTemporaryDir k;
    ASSERT_TRUE(QDir(k.path()).mkpath("DATA.FDB.olusturuluyor"));
    QFile icindeki(k.path() + "/DATA.FDB.olusturuluyor/dokunma");
    ASSERT_TRUE(icindeki.open(QIODevice::WriteOnly));
    icindeki.close();
    MesajKaydedici kayit;
    EXPECT_FALSE(yeniKlasoruAc(k.path(), BosVeritabaniSablonu()));
    EXPECT_FALSE(QFileInfo::exists(k.path() + "/DATA.FDB"));
    EXPECT_TRUE(QFileInfo::exists(icindeki.fileName()));
    EXPECT_FALSE(kayit.Mesajlar.isEmpty());

    // The copy alone: a target that exists is never written over or removed.
    QString neden;
    EXPECT_FALSE(BosVeritabaniKopyala(BosVeritabaniSablonu(), k.path() + "/DATA.FDB.olusturuluyor",
                                      ProgramVeriTasarimi(), ProgramVeriSurumu(), "SYSDBA", QString(), &neden));
    EXPECT_FALSE(neden.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(icindeki.fileName()));
}

// The program killed at points of its first start, from before anything is made to after DATA.FDB took its
// name: whatever the kill hit, the next start opens a whole database. Where each kill lands is left to chance;
// the assertion holds for all.
TEST(Program, AFirstStartKilledAnywhereIsMadeAgainAtTheNextStart)
{
    const qint64 sablonBoyu = QFileInfo(BosVeritabaniSablonu()).size();
    struct TNokta
    {
        const char *ad;
        std::function<bool(const QString &klasor)> geldi;
    };
    const QList<TNokta> noktalar = {
        {"started", [](const QString &) { return true; }},
        {"data folder made", [](const QString &k) { return QFileInfo(k).isDir(); }},
        {"temporary file made", [](const QString &k) { return QFileInfo::exists(k + "/DATA.FDB.olusturuluyor"); }},
        {"temporary file whole",
         [&](const QString &k) { return QFileInfo(k + "/DATA.FDB.olusturuluyor").size() >= sablonBoyu; }},
        {"named", [](const QString &k) { return QFileInfo::exists(k + "/DATA.FDB"); }},
    };
    for (const TNokta &n : noktalar) {
        SCOPED_TRACE(n.ad);
        QTemporaryDir ev;
        const QString klasor = ev.path() + "/.local/share/KORDIVAN/Pelorin/Veri";
        QProcess p;
        ProgramiBaslat(p, ev.path());
        ASSERT_TRUE(p.waitForStarted(10000));
        QElapsedTimer saat;
        saat.start();
        while (!n.geldi(klasor) && saat.elapsed() < 20000 && p.state() == QProcess::Running)
            QThread::usleep(200);
        p.kill();
        ASSERT_TRUE(p.waitForFinished(10000));

        // Whatever is under the real name is whole.
        if (QFileInfo::exists(klasor + "/DATA.FDB")) {
            EXPECT_EQ(icerik(klasor + "/DATA.FDB").Surum, ProgramVeriSurumu());
        }
        QDir().mkpath(klasor);
        TData data;
        ASSERT_TRUE(data.VeriTabaninaBaglan(klasor));
        data.dbData.Disconnect();
        EXPECT_TRUE(icerik(klasor + "/DATA.FDB") == sablondanYapilan());
        EXPECT_FALSE(QFileInfo::exists(klasor + "/DATA.FDB.olusturuluyor"));
    }
}

// The full-schema fixture is the build's empty database, not a run of the creation DDL of its own.
class TamVeritabaniSablonu : public TamVeritabaniTesti
{
};

TEST_F(TamVeritabaniSablonu, IsACopyOfTheBuildsEmptyDatabase)
{
    TSorgu s(Baglanti(), Baglanti()->DefaultTransaction());
    s.SetSQL("SELECT CAST(RDB$DESCRIPTION AS VARCHAR(200)) AS IZ FROM RDB$DATABASE");
    s.ExecQuery();
    EXPECT_EQ(s.FieldByName("IZ").toString(), YapiIzi(ProgramSemasi(), PELORIN_DATA_VERSION));
    EXPECT_EQ(DBVersionOku(Baglanti()).Version, PELORIN_DATA_VERSION);
}

// Without a usable template the schema makes the first database on a worker while the window keeps processing
// its events: closing the window then ends the program at once, leaves no database and no half-made file, and the
// next start makes it.
TEST(Program, ClosingTheWindowWhileTheSchemaMakesTheFirstDatabaseEndsItAtOnce)
{
    QTemporaryDir ev;
    // The program's data folder as installed, with a template whose checksum is missing.
    const QString programVerisi = ev.path() + "/program/data";
    ASSERT_TRUE(QDir().mkpath(programVerisi));
    for (const QFileInfo &f : QDir(ProgramVeriKlasoru()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!f.fileName().startsWith("BosVeritabani")) {
            ASSERT_TRUE(QFile::link(f.absoluteFilePath(), programVerisi + "/" + f.fileName()));
        }
    }
    QFile sablon(programVerisi + "/BosVeritabani.FDB");
    ASSERT_TRUE(sablon.open(QIODevice::WriteOnly));
    sablon.write(QByteArray(4096, 'x'));
    sablon.close();

    const QString klasor = ev.path() + "/.local/share/KORDIVAN/Pelorin/Veri";
    const QString gecici = klasor + "/DATA.FDB.olusturuluyor";
    QProcess p;
    ProgramiBaslat(p, ev.path(), PELORIN_KAPATILAN_PROGRAM, {programVerisi});
    ASSERT_TRUE(p.waitForStarted(10000));
    QElapsedTimer saat;
    saat.start();
    while (!QFileInfo::exists(gecici) && saat.elapsed() < 60000 && p.state() == QProcess::Running)
        QThread::usleep(200);
    ASSERT_TRUE(QFileInfo::exists(gecici)) << p.readAllStandardError().toStdString();
    p.write("\n");
    ASSERT_TRUE(p.waitForFinished(30000)) << "the program did not end on the close of its window";
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(klasor + "/DATA.FDB"));
    EXPECT_FALSE(QFileInfo::exists(gecici));

    // What the next start finds lets it make the file (here from the template: the creation from the schema has
    // its own case).
    TData data;
    ASSERT_TRUE(data.VeriTabaninaBaglan(klasor));
    data.dbData.Disconnect();
    EXPECT_TRUE(icerik(klasor + "/DATA.FDB") == sablondanYapilan());
    EXPECT_FALSE(QFileInfo::exists(gecici));
}
