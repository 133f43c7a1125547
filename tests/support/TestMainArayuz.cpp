#include "tests/support/TestCalistir.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// Widget tests run headless (CTest sets QT_QPA_PLATFORM=offscreen). The standard folders point at Qt's test
// locations, so a test that reaches the default data folder or the settings never touches the user's own.
int main(int argc, char **argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return TestleriCalistir();
}
