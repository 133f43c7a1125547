// Creating the full database from the schema, beside isql running the same DDL as one script: the creation
// routine reads the catalogue before each step, and should stay within 1.5 times the plain script. A first start
// on a new data folder (until the login could go on) copies the build's empty database instead, and should take
// at most a tenth of the script.

#include "database/FbVeritabani.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "shell/Data.h"
#include "tests/bench/BenchAna.h"
#include "tests/support/TestVeritabani.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

const QString kIsql = u"/usr/bin/isql-fb"_s;

bool olustur(const QString &yol)
{
    TVeriTAsarimi t;
    t.SetXML(ProgramSemasi());
    return CreateDataBase(t.Tablolar, yol, false, PELORIN_DATA_VERSION, false, false, false, u"SYSDBA"_s, QString());
}

void BM_CreateDataBase(benchmark::State &state)
{
    TVeriTAsarimi t;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir klasor;
        t.SetXML(ProgramSemasi());
        TVeritabani::SayaclariSifirla();
        state.ResumeTiming();
        if (!CreateDataBase(t.Tablolar, klasor.path() + u"/DATA.FDB"_s, false, PELORIN_DATA_VERSION, false, false,
                            false, u"SYSDBA"_s, QString())) {
            state.SkipWithError(t.Tablolar.VeritabaniBaglantiHatalari.join(u'\n').toUtf8().constData());
            break;
        }
    }
    // what the last run cost the server
    state.counters["commit"] = double(TVeritabani::Sayaclar().Commit);
    state.counters["komut"] = double(TVeritabani::Sayaclar().Komut);
}
BENCHMARK(BM_CreateDataBase)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_IlkAcilis(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir klasor;
        SonOlusturmaKomutlari.clear();
        state.ResumeTiming();
        TData data;
        if (!data.VeriTabaninaBaglan(klasor.path())) {
            state.SkipWithError("the first start did not open the database");
            break;
        }
        state.PauseTiming();
        const bool sablondan = !SonOlusturmaKomutlari.join(u'\n').contains(u"CREATE TABLE"_s);
        data.dbData.Disconnect();
        state.ResumeTiming();
        if (!sablondan) {
            state.SkipWithError("the first start did not use the empty database of the build");
            break;
        }
    }
}
BENCHMARK(BM_IlkAcilis)->Unit(benchmark::kMillisecond)->Iterations(5);

// What isql extracts of a database: its whole DDL.
QByteArray ddlOf(const QString &yol)
{
    QProcess p;
    p.start(kIsql, {u"-x"_s, yol, u"-user"_s, u"SYSDBA"_s});
    p.waitForFinished(120000);
    return p.exitCode() == 0 ? p.readAllStandardOutput() : QByteArray();
}

// The DDL of a created database, made into a script that creates the file itself.
QByteArray betik(const QString &hedef)
{
    static const QByteArray ddl = [] {
        QTemporaryDir klasor;
        const QString yol = klasor.path() + u"/KAYNAK.FDB"_s;
        return olustur(yol) ? ddlOf(yol) : QByteArray();
    }();
    if (ddl.isEmpty())
        return {};
    return "CREATE DATABASE '" + hedef.toUtf8() + "' USER 'SYSDBA' PAGE_SIZE 4096 DEFAULT CHARACTER SET WIN1254;\n" +
           ddl + "\nCOMMIT;\n";
}

void BM_IsqlBetigi(benchmark::State &state)
{
    if (!QFile::exists(kIsql)) {
        state.SkipWithError("isql-fb is not installed");
        return;
    }
    bool ilkKontrol = true;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir klasor;
        const QString betikYolu = klasor.path() + u"/sema.sql"_s;
        QFile f(betikYolu);
        const QByteArray b = betik(klasor.path() + u"/DATA.FDB"_s);
        if (b.isEmpty() || !f.open(QIODevice::WriteOnly) || f.write(b) != b.size()) {
            state.SkipWithError("the DDL script could not be made");
            break;
        }
        f.close();
        state.ResumeTiming();
        QProcess p;
        p.start(kIsql, {u"-q"_s, u"-b"_s, u"-i"_s, betikYolu});
        p.waitForFinished(120000);
        if (p.exitCode() != 0) {
            state.SkipWithError(p.readAllStandardError().left(500).constData());
            break;
        }
        // the script really made the same structure (checked once, untimed)
        state.PauseTiming();
        const bool ayni =
            !ilkKontrol || ddlOf(klasor.path() + u"/DATA.FDB"_s).count("CREATE TABLE") == b.count("CREATE TABLE");
        ilkKontrol = false;
        state.ResumeTiming();
        if (!ayni) {
            state.SkipWithError("the script made another structure");
            break;
        }
    }
}
BENCHMARK(BM_IsqlBetigi)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
