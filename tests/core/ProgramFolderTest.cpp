/*
 * Tests the program-folder override and a path lookup that ignores case and accepts backslashes.
 * The lookup returns the spelling that is on disk.
 */
#include "core/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, OverrideDropsTrailingSeparator)
{
    overrideProgramFolder("/some/folder/");
    EXPECT_EQ(programFolder(), "/some/folder");
    // Passing an empty string removes the override, and the real folder is then returned, which is
    // never empty.
    overrideProgramFolder(QString());
    EXPECT_FALSE(programFolder().isEmpty());
}

TEST(ProgramFolder, FindsPathsIgnoringCaseAndBackslashes)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Fluids");
    QFile file(dir.filePath("Fluids/R134a.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    const QString expected = dir.path() + "/Fluids/R134a.json";
    // Each path segment is matched without regard to case, backslashes count as separators, and
    // the result uses '/' with the names spelled as on disk. A missing file or an empty path gives
    // an empty text.
    EXPECT_EQ(findPathIgnoringCase(dir.path() + "/fluids/r134A.JSON"), expected);
    EXPECT_EQ(findPathIgnoringCase(dir.path() + "\\FLUIDS\\R134a.json"), expected);
    EXPECT_EQ(findPathIgnoringCase(expected), expected);
    EXPECT_TRUE(findPathIgnoringCase(dir.path() + "/Fluids/R22.json").isEmpty());
    EXPECT_TRUE(findPathIgnoringCase(QString()).isEmpty());

    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    // A relative path is resolved against the current folder but comes back still relative.
    EXPECT_EQ(findPathIgnoringCase("fluids\\r134a.json"), "Fluids/R134a.json");
    QDir::setCurrent(previous);
}

} // namespace
