#include "tests/support/TestCalistir.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>

// The embedded browser's tests: Chromium's sandbox cannot start as root (CI), and the browser shares the
// application's OpenGL contexts, which must be asked for before the application object exists. Chromium judges the
// stand-ins' certificates itself: the run trusts the keys of the test CA and of the certificate it signed for
// 127.0.0.1 (base64 of the SHA-256 of each public key), nothing else.
int main(int argc, char **argv)
{
    QByteArray bayraklar = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (bayraklar.isEmpty())
        bayraklar = "--no-sandbox";
    if (!bayraklar.contains("--ignore-certificate-errors-spki-list"))
        bayraklar += " --ignore-certificate-errors-spki-list=B+7NKSc5kDlsfEW72bRpw3+7vHBDKQu0pnPv6Rbg4cw=,"
                     "dhYdh2gKYBWNu1qrWI8eZ6rStBhpLiuWHZWRHEyk90Q=";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", bayraklar);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return TestleriCalistir();
}
