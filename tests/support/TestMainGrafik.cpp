#include "tests/support/TestCalistir.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// Engine tests that lay out text (books written as PDF) need the fonts of a QGuiApplication, and no widgets.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return TestleriCalistir();
}
