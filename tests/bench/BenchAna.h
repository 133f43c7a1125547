#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// The fastest of the repetitions, for ComputeStatistics.
inline double enAz(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

// A case timed by itself (manual time), run once in each of three repetitions, reported with the fastest.
#define PELORIN_UC_KEZ_BENCHMARKI(ad)                                                                                  \
    BENCHMARK(ad)                                                                                                      \
        ->Unit(benchmark::kMillisecond)                                                                                \
        ->Iterations(1)                                                                                                \
        ->Repetitions(3)                                                                                               \
        ->UseManualTime()                                                                                              \
        ->ComputeStatistics("min", enAz)

// The end of a benchmark program's main, once its application object exists: "--satir=N" (the rows its cases
// make) is taken out of the arguments into *satir, the rest goes to Google Benchmark.
inline int BenchmarklariCalistir(int argc, char **argv, int *satir = nullptr)
{
    for (int i = 1; satir && i < argc; ++i) {
        if (std::strncmp(argv[i], "--satir=", 8) != 0)
            continue;
        *satir = std::atoi(argv[i] + 8);
        for (int k = i; k + 1 < argc; ++k)
            argv[k] = argv[k + 1];
        --argc;
        --i;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A figure of /proc/self/status in KiB ("VmHWM" the peak resident set, "VmRSS" the present one).
inline double durumKiB(const char *ad)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &satir : f.readAll().split('\n'))
        if (satir.startsWith(ad))
            return satir.mid(int(std::strlen(ad)) + 1).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// The peak resident set starts again from what the process holds now, the heap's free pages given back first.
inline double tepeyiSifirla()
{
    malloc_trim(0);
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    return durumKiB("VmRSS:");
}
