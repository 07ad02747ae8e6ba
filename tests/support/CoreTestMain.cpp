#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// The model's and the engine's tests run without widgets, as a tool or a service would.
int main(int argc, char** argv)
{
    prepareTestPaths();
    QCoreApplication app(argc, argv);
    const TestEnvironment environment;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
