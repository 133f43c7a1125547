#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

// The fastest of the repetitions, for ComputeStatistics.
inline double enAz(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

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
