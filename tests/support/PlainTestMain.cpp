#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // The libraries without Qt run in the program's process, whose C library follows the user's
    // locale once Qt's application object has set it from the environment: so do their tests.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
