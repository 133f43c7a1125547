#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// The exit code by which CTest lists a test as skipped (SKIP_RETURN_CODE of every test, pelorin_testi_kaydet).
constexpr int kTestAtlandiKodu = 77;

// RUN_ALL_TESTS for the mains, with the exit code CTest reads: kTestAtlandiKodu when every case that ran was
// skipped, rather than a pass; a binary where some passed and some skipped passes, so a case that may skip is
// registered on its own. A filter that selects nothing fails: a case registered on its own was renamed.
inline int TestleriCalistir()
{
    const int sonuc = RUN_ALL_TESTS();
    if (sonuc != 0)
        return sonuc;
    const ::testing::UnitTest &u = *::testing::UnitTest::GetInstance();
    const std::string filtre = GTEST_FLAG_GET(filter);
    if (u.test_to_run_count() == 0 && filtre != "*" && !filtre.empty() && filtre.front() != '-') {
        std::fprintf(stderr, "no test case matches the filter %s\n", filtre.c_str());
        return 1;
    }
    if (u.skipped_test_count() > 0 && u.successful_test_count() == 0)
        return kTestAtlandiKodu;
    return 0;
}
