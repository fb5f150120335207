// One QApplication for the whole test program. Listing the tests (what CMake does at build time)
// needs no window system, so no application is made for it.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    // A configuration folder of the tests' own, emptied of what an earlier run may have left, so
    // that the user's real settings are never read or written and a file written now shows.
    std::filesystem::remove(std::filesystem::path(TESSARO_TEST_CONFIG_HOME) / "QtProject.conf");
    ::setenv("XDG_CONFIG_HOME", TESSARO_TEST_CONFIG_HOME, 1);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
