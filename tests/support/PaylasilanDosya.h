#pragma once

#include <QString>
#include <gtest/gtest.h>
#include <string>

// Files that some tests read from the folder beside the project, outside the repository (the authority's published
// schemas): ../shared of the source tree, or the folder PELORIN_PAYLASILAN names.

// The path of a file of that folder from its path inside it ("authority/MUHSGK_21.xsd").
QString PaylasilanDosya(const QString &goreli);
// Empty when that file is there; otherwise what is missing, for the test's output.
std::string PaylasilanDosyaEksigi(const QString &goreli);
// A CI run (the variable CI set) has the folder on purpose: a missing file there is a fault, not a reason to skip.
bool CIAltinda();

// Ends a case, or its SetUp, whose file of that folder is missing: a failure under CI, a skip elsewhere. Register
// the case on its own (pelorin_durumlari_ayir in tests/CMakeLists.txt), so that CTest lists the skip.
#define PAYLASILAN_DOSYA_GEREKIR(goreli)                                                                               \
    do {                                                                                                               \
        if (const std::string eksik_ = PaylasilanDosyaEksigi(goreli); !eksik_.empty()) {                               \
            if (CIAltinda())                                                                                           \
                GTEST_FAIL() << eksik_ << " (CI is set: the folder must be there)";                                    \
            else                                                                                                       \
                GTEST_SKIP() << eksik_;                                                                                \
        }                                                                                                              \
    } while (false)
