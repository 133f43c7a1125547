#pragma once

// The ledger benchmarks' year: firm '001', 2019, a chart of 10 main, 100 group and 5,000 detail accounts and the
// given number of voucher lines spread over the detail accounts and the year, made once per run and copied for
// each repetition. The main accounts are numbered from the first one in steps of ten (an income-statement chart
// starting at 600 skips 690, the period result, and takes 691).

#include "database/FbVeritabani.h"
#include "database/SorguCalistir.h"
#include "database/VeritabaniOlusturucu.h"
#include "tests/bench/BenchFisOkuma.h"
#include "tests/bench/BenchVeritabani.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

// The file of the year; empty when it could not be made. The plans of the given statements (with ':FIRMA_KODU'
// and ':YIL' filled in) are printed once, after the file is made.
inline QString BenchHesapPlaniVeritabani(int ilkKebir, int satir, const QStringList &planSorgulari = {})
{
    static QTemporaryDir klasor;
    const QString y = klasor.path() + QStringLiteral("/HESAP_%1_%2.FDB").arg(ilkKebir).arg(satir);
    if (QFile::exists(y))
        return y;
    TBenchVeritabani o;
    if (!o.ac(QStringLiteral(PELORIN_BOS_VERITABANI)))
        return QString();
    TVeritabani &v = o.veritabani;
    // the main account of a group number x
    const auto kebir = [&](const QString &x) {
        return ilkKebir == 600 ? QStringLiteral("(600 + %1 * 10 + IIF(%1 = 9, 1, 0))").arg(x)
                               : QStringLiteral("(%1 + %2 * 10)").arg(ilkKebir).arg(x);
    };
    v.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN
WHILE (I < 10) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', %1, 'KEBİR ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 100) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', %2 || '.' || LPAD(CAST(:I AS VARCHAR(10)), 2, '0'), 'GRUP ' || :I, 0);
  I = I + 1;
END
I = 0;
WHILE (I < 5000) DO BEGIN
  INSERT INTO PEL_MUH_HESAP_PLANI (YIL, FIRMA_KODU, HESAP_KODU, HESAP_ADI, HESAP_TURU)
  VALUES (2019, '001', %3 || '.' || LPAD(CAST(MOD(:I, 100) AS VARCHAR(10)), 2, '0') || '.' ||
    LPAD(CAST(:I / 100 AS VARCHAR(10)), 3, '0'), 'MUAVİN ' || :I, 1);
  I = I + 1;
END
END)")
                   .arg(kebir(QStringLiteral(":I")), kebir(QStringLiteral("MOD(:I, 10)")),
                        kebir(QStringLiteral("MOD(MOD(:I, 100), 10)"))),
               v.DefaultUpdateTransaction());
    v.Calistir(QStringLiteral(R"(EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN
WHILE (I < %1) DO BEGIN
  H = MOD(I, 5000);
  INSERT INTO PEL_MUH_FIS (YIL, FIRMA_KODU, TARIH, FIS_NO, HESAP_KODU, BORC, ALACAK, FIS_TIPI)
  VALUES (2019, '001', DATEADD(MOD(:I, 365) DAY TO DATE '2019-01-01'), 1 + :I / 20,
    %2 || '.' || LPAD(CAST(MOD(:H, 100) AS VARCHAR(10)), 2, '0') || '.' || LPAD(CAST(:H / 100 AS VARCHAR(10)), 3, '0'),
    IIF(MOD(:I, 2) = 1, :I * 1.25, 0), IIF(MOD(:I, 2) = 0, :I * 1.25, 0), 0);
  I = I + 1;
END
END)")
                   .arg(satir)
                   .arg(kebir(QStringLiteral("MOD(MOD(:H, 100), 10)"))),
               v.DefaultUpdateTransaction());
    v.DefaultUpdateTransaction()->Commit();
    // as the program leaves a file after a bulk posting or an upgrade: the optimiser sees the rows
    IndeksIstatistikleriniYenile(v);
    for (const QString &sql : planSorgulari)
        std::printf("plan: %s\n",
                    qPrintable(SorguPlani(&v, v.DefaultTransaction(),
                                          QString(sql)
                                              .replace(QStringLiteral(":FIRMA_KODU"), QStringLiteral("'001'"))
                                              .replace(QStringLiteral(":YIL"), QStringLiteral("2019"))
                                              .replace(QStringLiteral(":BAS_TARIH"), QStringLiteral("'2019-01-01'"))
                                              .replace(QStringLiteral(":BIT_TARIH"), QStringLiteral("'2019-12-31'")))));
    v.Disconnect();
    return QFile::copy(v.DatabaseName, y) ? y : QString();
}

// One repetition of a grouped statement over the year's copy, read over the bare Firebird cursor: every value of
// every row decoded, the time and the row count reported. The statement's ':BAS_TARIH' and ':BIT_TARIH', when it
// has them, are the year's first and last day.
inline void BenchGrupSorgusu(benchmark::State &state, const QString &yol, const QString &sql)
{
    TBenchVeritabani o;
    if (yol.isEmpty() || !o.ac(yol)) {
        state.SkipWithError("the database could not be made");
        return;
    }
    QElapsedTimer saat;
    saat.start();
    const fisokuma::HamOkuma h = fisokuma::HamParametreliOku(o.veritabani, sql,
                                                             {{QStringLiteral("FIRMA_KODU"), QStringLiteral("001")},
                                                              {QStringLiteral("YIL"), 2019},
                                                              {QStringLiteral("BAS_TARIH"), QDate(2019, 1, 1)},
                                                              {QStringLiteral("BIT_TARIH"), QDate(2019, 12, 31)}});
    state.SetIterationTime(double(saat.nsecsElapsed()) / 1e9);
    benchmark::DoNotOptimize(h.toplam);
    state.counters["hesap"] = h.satir;
}
