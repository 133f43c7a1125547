#include "tests/support/TestCalistir.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The embedded browser's tests: Chromium's sandbox cannot start as root (CI), and the browser shares the
// application's OpenGL contexts, which must be asked for before the application object exists.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return TestleriCalistir();
}
