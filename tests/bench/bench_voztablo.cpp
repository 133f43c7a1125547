// 100,000 rows written through the insert builder and read back through the table data set, beside the same work
// with raw prepared statements of the access layer. The builders should stay within 1.5 times the raw path.

#include "common/Currency.h"
#include "database/FbSorgu.h"
#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VOZInsert.h"
#include "database/VOZTablo.h"
#include "database/VeriTasarimi.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/bench/BenchAna.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kSatirSayisi = 100000;

const QStringList &sema()
{
    static const QStringList s = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<Database>
<Tables>
<PEL_B>
<Fields>
<Field><Name>ID</Name><Type>AutoInc</Type><Primary>true</Primary></Field>
<Field><Name>FIRMA_KODU</Name><Type>String</Type><Size>8</Size></Field>
<Field><Name>YIL</Name><Type>Integer</Type></Field>
<Field><Name>KOD</Name><Type>String</Type><Size>20</Size></Field>
<Field><Name>AD</Name><Type>String</Type><Size>40</Size></Field>
<Field><Name>TUTAR</Name><Type>Currency</Type></Field>
<Field><Name>TARIH</Name><Type>Date</Type></Field>
<Field><Name>ADET</Name><Type>LargeInt</Type></Field>
</Fields>
<Indexes>
<Index><Name>IND_PEL_B_YIL</Name><Fields>YIL</Fields></Index>
<Index><Name>IND_PEL_B_FIRMA_KODU</Name><Fields>FIRMA_KODU</Fields></Index>
</Indexes>
<ForeignKeys/>
<Triggers/>
</PEL_B>
</Tables>
<Views/>
<Procedures/>
</Database>)")
                                     .split(u'\n');
    return s;
}

// The empty database of the schema, made once.
QString sablon()
{
    static QTemporaryDir klasor;
    static const QString yol = [] {
        const QString y = klasor.path() + QStringLiteral("/BENCH.FDB");
        TVeriTAsarimi t;
        t.SetXML(sema());
        return CreateDataBase(t.Tablolar, y, false, 1, false, false, false, QStringLiteral("SYSDBA"), QString())
                   ? y
                   : QString();
    }();
    return yol;
}

// A fresh copy of the empty database with its connection and the default schema component on it.
struct Ortam
{
    QTemporaryDir klasor;
    TVeritabani veritabani;
    TVeriTAsarimi tasarim;

    bool ac()
    {
        const QString yol = klasor.path() + QStringLiteral("/DATA.FDB");
        if (sablon().isEmpty() || !QFile::copy(sablon(), yol))
            return false;
        QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
        veritabani.DatabaseName = yol;
        veritabani.Connect();
        tasarim.SetXML(sema());
        tasarim.DefaultDatabase = &veritabani;
        VarsayilanVeriTasarimi = &tasarim;
        return true;
    }
    ~Ortam() { VarsayilanVeriTasarimi = nullptr; }
};

QString kod(int i)
{
    return QStringLiteral("K%1").arg(i, 6, 10, QLatin1Char('0'));
}

// What both paths read of each row, so that every value is really fetched.
struct Toplam
{
    qint64 id = 0, adet = 0, tutar = 0, uzunluk = 0, gun = 0;
    void ekle(const QVariant &i, const QVariant &k, const QVariant &a, const QVariant &t, const QVariant &tarih,
              const QVariant &n)
    {
        id += i.toLongLong();
        uzunluk += k.toString().size() + a.toString().size();
        tutar += t.value<Currency>().Ham();
        gun += tarih.toDate().day();
        adet += n.toLongLong();
    }
};

void BM_VOZInsertVeVOZTablo(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        qint64 sonAnahtar = 0;
        {
            VOZInsert ins(QStringLiteral("PEL_B"), QStringLiteral("001"), 2019);
            for (int i = 1; i <= kSatirSayisi; ++i) {
                if (!ins.Insert()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                ins.FieldByName(QStringLiteral("KOD")).SetValue(kod(i));
                ins.FieldByName(QStringLiteral("AD")).SetValue(QStringLiteral("Satır adı"));
                ins.FieldByName(QStringLiteral("TUTAR")).SetValue(QVariant::fromValue(Currency::HamDegerden(i * 125)));
                ins.FieldByName(QStringLiteral("TARIH")).SetValue(QDate(2019, 1 + i % 12, 1 + i % 28));
                ins.FieldByName(QStringLiteral("ADET")).SetValue(qint64(i) << 32);
                if (!ins.Execute()) {
                    state.SkipWithError(ins.HataMesaji.toUtf8().constData());
                    return;
                }
                sonAnahtar = ins.FieldByName(QStringLiteral("ID"), true).toLongLong();
            }
            ins.CommitRetaining();
        }
        const double yazma = saat.restart();
        Toplam toplam;
        {
            VOZTablo tablo;
            tablo.HataMesajiVerme = true;
            if (!tablo.Open(QStringLiteral("PEL_B"), {}, {}, QStringLiteral("001"), 2019)) {
                state.SkipWithError(tablo.HataMesaji.toUtf8().constData());
                return;
            }
            tablo.FetchAll();
            const int id = tablo.FieldIndex(QStringLiteral("ID")), k = tablo.FieldIndex(QStringLiteral("KOD")),
                      a = tablo.FieldIndex(QStringLiteral("AD")), t = tablo.FieldIndex(QStringLiteral("TUTAR")),
                      d = tablo.FieldIndex(QStringLiteral("TARIH")), n = tablo.FieldIndex(QStringLiteral("ADET"));
            for (tablo.First(); !tablo.Eof(); tablo.Next())
                toplam.ekle(tablo.Value(id), tablo.Value(k), tablo.Value(a), tablo.Value(t), tablo.Value(d),
                            tablo.Value(n));
            if (tablo.KayitSayisi() != kSatirSayisi)
                state.SkipWithError("not every row came back");
        }
        const double okuma = saat.elapsed();
        benchmark::DoNotOptimize(toplam);
        benchmark::DoNotOptimize(sonAnahtar);
        state.counters["yazma_ms"] = yazma;
        state.counters["okuma_ms"] = okuma;
    }
}

void BM_HamTSorgu(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Ortam o;
        if (!o.ac()) {
            state.SkipWithError("the database could not be made");
            break;
        }
        state.ResumeTiming();
        QElapsedTimer saat;
        saat.start();
        TVeritabani &v = o.veritabani;
        qint64 sonAnahtar = 0;
        {
            TSorgu s(&v, v.DefaultUpdateTransaction());
            s.SetSQL(QStringLiteral("INSERT INTO PEL_B (ID, FIRMA_KODU, YIL, KOD, AD, TUTAR, TARIH, ADET) VALUES "
                                    "(:ID, :FIRMA_KODU, :YIL, :KOD, :AD, :TUTAR, :TARIH, :ADET) RETURNING ID"));
            s.Prepare();
            for (int i = 1; i <= kSatirSayisi; ++i) {
                s.ParamByName(QStringLiteral("ID")).Clear();
                s.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(QStringLiteral("001"));
                s.ParamByName(QStringLiteral("YIL")).SetValue(2019);
                s.ParamByName(QStringLiteral("KOD")).SetValue(kod(i));
                s.ParamByName(QStringLiteral("AD")).SetValue(QStringLiteral("Satır adı"));
                s.ParamByName(QStringLiteral("TUTAR")).SetValue(QVariant::fromValue(Currency::HamDegerden(i * 125)));
                s.ParamByName(QStringLiteral("TARIH")).SetValue(QDate(2019, 1 + i % 12, 1 + i % 28));
                s.ParamByName(QStringLiteral("ADET")).SetValue(qint64(i) << 32);
                s.ExecQuery();
                sonAnahtar = s.FieldByName(QStringLiteral("ID")).toLongLong();
            }
            v.DefaultUpdateTransaction()->CommitRetaining();
        }
        const double yazma = saat.restart();
        Toplam toplam;
        {
            TSorgu s(&v, v.DefaultTransaction());
            s.SetSQL(QStringLiteral("SELECT * FROM PEL_B WHERE YIL=:YIL AND FIRMA_KODU=:FIRMA_KODU"));
            s.ParamByName(QStringLiteral("YIL")).SetValue(2019);
            s.ParamByName(QStringLiteral("FIRMA_KODU")).SetValue(QStringLiteral("001"));
            s.ExecQuery();
            const int id = s.FieldIndex(QStringLiteral("ID")), k = s.FieldIndex(QStringLiteral("KOD")),
                      a = s.FieldIndex(QStringLiteral("AD")), t = s.FieldIndex(QStringLiteral("TUTAR")),
                      d = s.FieldIndex(QStringLiteral("TARIH")), n = s.FieldIndex(QStringLiteral("ADET"));
            int satir = 0;
            for (; !s.Eof(); s.Next(), ++satir)
                toplam.ekle(s.Value(id), s.Value(k), s.Value(a), s.Value(t), s.Value(d), s.Value(n));
            if (satir != kSatirSayisi)
                state.SkipWithError("not every row came back");
        }
        const double okuma = saat.elapsed();
        benchmark::DoNotOptimize(toplam);
        benchmark::DoNotOptimize(sonAnahtar);
        state.counters["yazma_ms"] = yazma;
        state.counters["okuma_ms"] = okuma;
    }
}

BENCHMARK(BM_HamTSorgu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_VOZInsertVeVOZTablo)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication uygulama(argc, argv);
    return BenchmarklariCalistir(argc, argv);
}
