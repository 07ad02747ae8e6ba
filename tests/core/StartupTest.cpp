#include "core/ModuleApplication.h"
#include "core/WorkgroupFile.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class RecordingWindows final : public StartupWindows
{
public:
    void showSplash() override { splashShown = true; }
    void showMainWindow() override
    {
        mainShown = true;
        abortAtMain = AbortSelection();
    }
    bool splashShown = false;
    bool mainShown = false;
    bool abortAtMain = true;
};

class StartupTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        releaseDatabase();
        oPolynomialTEM() = clsPolynomial();
        oPolynomialTCM() = clsPolynomial();
    }
    QString lockPath() const { return lockDir.filePath("quendrix.lock"); }

    QTemporaryDir lockDir;
    MessageRecorder messages;
    RecordingWindows windows;
};

TEST_F(StartupTest, ConnectsLoadsTheR407CPolynomialsAndShowsTheMainWindow)
{
    TestProgramFolder folder("tiny");
    setAbortSelection(true);
    EXPECT_TRUE(Main(windows, lockPath()));
    EXPECT_TRUE(windows.splashShown);
    EXPECT_TRUE(windows.mainShown);
    EXPECT_FALSE(windows.abortAtMain);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_EQ(oPolynomialTEM().Name(), "Polynomial TEM");
    EXPECT_DOUBLE_EQ(oPolynomialTEM().c(1), 1.5);
    EXPECT_DOUBLE_EQ(oPolynomialTEM().c(10), 0.001);
    EXPECT_EQ(oPolynomialTCM().Name(), "Polynomial TCM");
    EXPECT_DOUBLE_EQ(oPolynomialTCM().c(3), 0.5);
    EXPECT_TRUE(oDatabase().DataSource()->isOpen());
}

TEST_F(StartupTest, AccountFromTheSettingsReachesTheCatalogueUnchanged)
{
    TestProgramFolder folder("tiny");
    ASSERT_EQ(WorkgroupFile::create(folder.file("db"), "engineer", "pa;ss", 1000), QString());
    QSettings settings;
    settings.setValue("Database/User", "engineer");
    settings.setValue("Database/Password", "pa;ss");
    const bool started = Main(windows, lockPath());
    settings.remove("Database");
    EXPECT_TRUE(started);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(windows.mainShown);
}

TEST_F(StartupTest, SecondInstanceIsRefused)
{
    TestProgramFolder folder("tiny");
    QLockFile first(lockPath());
    ASSERT_TRUE(first.tryLock(0));

    EXPECT_FALSE(Main(windows, lockPath()));
    EXPECT_TRUE(windows.splashShown);
    EXPECT_FALSE(windows.mainShown);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, "Another copy of Quendrix is already running.");
    EXPECT_EQ(messages.requests[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.requests[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(oDatabase().DataSource(), nullptr); // the database is never touched
    EXPECT_TRUE(first.isLocked());
}

TEST_F(StartupTest, MissingCatalogueShowsTheErrorAndNoMainWindow)
{
    TestProgramFolder folder{QString()};
    EXPECT_FALSE(Main(windows, lockPath()));
    EXPECT_FALSE(windows.mainShown);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, "Could not find file '" + folder.path() + "/db.mdb'.");
    EXPECT_TRUE(messages.requests[0].title.isEmpty());
    // The lock is given back, so the user can start again once the catalogue is there.
    QLockFile again(lockPath());
    EXPECT_TRUE(again.tryLock(0));
}

TEST_F(StartupTest, MissingPolynomialRowsLeaveBlankPolynomials)
{
    TestProgramFolder folder("bare");
    EXPECT_TRUE(Main(windows, lockPath()));
    EXPECT_TRUE(windows.mainShown);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(oPolynomialTEM().Name().isEmpty());
    EXPECT_FALSE(oPolynomialTEM().isOK());
    EXPECT_FALSE(oPolynomialTCM().isOK());
}

TEST_F(StartupTest, DamagedPolynomialTableIsReportedAndStartUpGoesOn)
{
    TestProgramFolder folder("damaged");
    EXPECT_TRUE(Main(windows, lockPath()));
    EXPECT_TRUE(windows.mainShown);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_TRUE(messages.requests[0].text.contains("tPolynomials"));
    EXPECT_FALSE(oPolynomialTEM().isOK());
}

TEST(Globals, StartValuesAndAutoCreation)
{
    EXPECT_FALSE(isAlphaVersion());
    EXPECT_EQ(MenuChoice(), 0);
    clsDatabase* first = &oDatabase();
    first->setConnectionString("x");
    releaseDatabase();
    EXPECT_TRUE(oDatabase().ConnectionString().isEmpty()); // a fresh, blank object
    releaseDatabase();
}

} // namespace
