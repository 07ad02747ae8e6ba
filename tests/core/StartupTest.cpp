/*
 * Drives start-up through Main and runProgram with a window recorder and a message recorder.
 * Covered are the single-instance lock, the catalogue connection, loading the two polynomials, the
 * messages shown and the exit status. Each test uses its own lock file in a temporary folder. The
 * fixture releases the database and blanks both polynomials afterwards, so no loaded state carries
 * over.
 */
#include "core/ModuleApplication.h"
#include "core/WorkgroupFile.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/TestCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Records which windows start-up asks for, instead of showing any.
class RecordingWindows final : public StartupWindows
{
public:
    void showSplash() override { splashShown = true; }
    void showMainWindow() override
    {
        mainShown = true;
        // The event loop of a started program ends at once.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        // Captures AbortSelection at the moment the main window appears. It starts true, so a
        // false value shows that start-up cleared it before that point.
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
    // The lock lives in the test's temporary folder, so tests never collide with a copy of the
    // program already running.
    QString lockPath() const { return lockDir.filePath("quendrix.lock"); }

    QTemporaryDir lockDir;
    MessageRecorder messages;
    RecordingWindows windows;
};

TEST_F(StartupTest, ConnectsLoadsTheR407CPolynomialsAndShowsTheMainWindow)
{
    TestProgramFolder folder("tiny");
    // Setting the flag first lets the later false prove that start-up reset it.
    setAbortSelection(true);
    EXPECT_EQ(Main(windows, lockPath()), StartOutcome::Started);
    EXPECT_TRUE(windows.splashShown);
    EXPECT_TRUE(windows.mainShown);
    EXPECT_FALSE(windows.abortAtMain);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_EQ(oPolynomialTEM().Name(), "Polynomial TEM");
    // These coefficients come from the polynomial rows of the "tiny" fixture.
    EXPECT_DOUBLE_EQ(oPolynomialTEM().c(1), 1.5);
    EXPECT_DOUBLE_EQ(oPolynomialTEM().c(10), 0.001);
    EXPECT_EQ(oPolynomialTCM().Name(), "Polynomial TCM");
    EXPECT_DOUBLE_EQ(oPolynomialTCM().c(3), 0.5);
    EXPECT_TRUE(oDatabase().DataSource()->isOpen());
}

TEST_F(StartupTest, AccountFromTheSettingsReachesTheCatalogueUnchanged)
{
    TestProgramFolder folder("tiny");
    // An empty return means the workgroup file was created. The ';' in the password tests that the
    // account reaches the catalogue unchanged.
    ASSERT_EQ(WorkgroupFile::create(folder.file("db"), "engineer", "pa;ss", 1000), QString());
    QSettings settings;
    settings.setValue("Database/User", "engineer");
    settings.setValue("Database/Password", "pa;ss");
    const StartOutcome outcome = Main(windows, lockPath());
    // The account is removed right after Main and before any check, so it cannot stay in the
    // user's settings for later tests.
    settings.remove("Database");
    EXPECT_EQ(outcome, StartOutcome::Started);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(windows.mainShown);
}

TEST_F(StartupTest, SecondInstanceIsRefused)
{
    TestProgramFolder folder("tiny");
    QLockFile first(lockPath());
    ASSERT_TRUE(first.tryLock(0));

    EXPECT_EQ(Main(windows, lockPath()), StartOutcome::AlreadyRunning);
    // The splash is shown before the lock is tried, but the main window never appears.
    EXPECT_TRUE(windows.splashShown);
    EXPECT_FALSE(windows.mainShown);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests[0].text, "Another copy of Quendrix is already running.");
    EXPECT_EQ(messages.requests[0].icon, MessageIcon::Information);
    EXPECT_EQ(messages.requests[0].buttons, MessageButtons::Ok);
    EXPECT_EQ(oDatabase().DataSource(), nullptr); // the database is never touched
    // Refusing the second copy leaves the first holder's lock in place.
    EXPECT_TRUE(first.isLocked());
}

TEST_F(StartupTest, MissingPolynomialRowsLeaveBlankPolynomials)
{
    // The "bare" fixture has no polynomial rows, so both polynomials stay blank and unusable,
    // without a message.
    TestProgramFolder folder("bare");
    EXPECT_EQ(Main(windows, lockPath()), StartOutcome::Started);
    EXPECT_TRUE(windows.mainShown);
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(oPolynomialTEM().Name().isEmpty());
    EXPECT_FALSE(oPolynomialTEM().isOK());
    EXPECT_FALSE(oPolynomialTCM().isOK());
}

TEST_F(StartupTest, FailingPolynomialQueryIsReportedAndStartUpGoesOn)
{
    TestProgramFolder folder("tiny");
    {
        // A polynomial table that lost the column the query asks for.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "damage");
        db.setDatabaseName(folder.file("db.mdb"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("ALTER TABLE tPolynomials RENAME COLUMN fType TO fKind");
        db.close();
    }
    QSqlDatabase::removeDatabase("damage");
    EXPECT_EQ(Main(windows, lockPath()), StartOutcome::Started);
    EXPECT_TRUE(windows.mainShown);
    ASSERT_EQ(messages.requests.size(), 1);
    // The single message names the column the query needs, and start-up still reaches the main
    // window.
    EXPECT_TRUE(messages.requests[0].text.contains("fType"));
    EXPECT_FALSE(oPolynomialTEM().isOK());
}

// The program from start to end: its exit status, the one message the user sees, and
// the catalogue released with no connection left for the exit handlers.
TEST_F(StartupTest, ExitStatusAndMessageOfEveryWayOut)
{
    // An empty fixture name gives a folder without catalogue files. damage, when set, spoils the
    // folder before the run, and reason only has to appear somewhere in the message.
    const struct {
        const char* name;
        const char* fixture;
        std::function<void(const TestProgramFolder&)> damage;
        int status;
        const char* file; // the file the message names; empty: no message
        const char* reason;
    } cases[] = {
        {"a usable catalogue", "bare", {}, 0, "", ""},
        {"db.mdb missing", "", {}, 1, "db.mdb", "The file does not exist."},
        {"db.mdb holds text", "tiny",
         [](const TestProgramFolder& f) {
             QFile::remove(f.file("db.mdb"));
             QFile text(f.file("db.mdb"));
             ASSERT_TRUE(text.open(QIODevice::WriteOnly));
             text.write(QByteArray(4096, 'x'));
         },
         1, "db.mdb", "It is not a catalogue database.\nfile is not a database\nUnable to execute statement"},
        {"db.mdb is a folder", "tiny",
         [](const TestProgramFolder& f) {
             QFile::remove(f.file("db.mdb"));
             ASSERT_TRUE(QDir(f.path()).mkdir("db.mdb"));
         },
         1, "db.mdb", "\n"},
        {"workgroup file missing", "tiny", [](const TestProgramFolder& f) { QFile::remove(f.file("db")); }, 1, "db",
         "is missing."},
        {"db.mdb empty", "tiny",
         [](const TestProgramFolder& f) {
             QFile::remove(f.file("db.mdb"));
             QFile empty(f.file("db.mdb"));
             ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
         },
         1, "db.mdb", "It lacks the tables tCompressors, tPolynomials, tMotors, tLimits, tRefrigeranti, tFluidi, tDictionary, "
                      "thelp, tLanguages, tParametersHead, tParametersRows."},
        {"tables missing", "damaged", {}, 1, "db.mdb", "It lacks the tables tCompressors, tPolynomials,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestProgramFolder folder{QString::fromLatin1(c.fixture)};
        if (c.damage)
            c.damage(folder);
        // A fresh recorder and window set for each case, so nothing counted carries over between
        // cases.
        MessageRecorder recorded;
        RecordingWindows run;
        EXPECT_EQ(runProgram(run, lockPath()), c.status);
        // The main window appears only when the exit status is 0.
        EXPECT_EQ(run.mainShown, c.status == 0);
        if (QString::fromLatin1(c.file).isEmpty()) {
            EXPECT_TRUE(recorded.requests.isEmpty());
        } else {
            ASSERT_EQ(recorded.requests.size(), 1);
            const MessageRequest& shown = recorded.requests[0];
            EXPECT_EQ(shown.icon, MessageIcon::Critical);
            // Every failure message opens with the same heading, then the full path of the file,
            // then a blank line.
            EXPECT_TRUE(shown.text.startsWith("Quendrix cannot open its catalogue:\n" + folder.file(c.file) + "\n\n")) << shown.text.toStdString();
            EXPECT_TRUE(shown.text.contains(c.reason)) << shown.text.toStdString();
        }
        // runProgram must close every Qt SQL connection, even after a failure.
        EXPECT_TRUE(QSqlDatabase::connectionNames().isEmpty()) << QSqlDatabase::connectionNames().join(", ").toStdString();
        if (c.status != 0) {
            // The lock is given back, so the user can start again once the catalogue is mended.
            QLockFile again(lockPath());
            EXPECT_TRUE(again.tryLock(0));
        }
    }
}

TEST_F(StartupTest, RefusedSecondCopyEndsWithStatusZero)
{
    TestProgramFolder folder("tiny");
    QLockFile first(lockPath());
    ASSERT_TRUE(first.tryLock(0));
    // A refused second copy is not an error: the status is 0, there is one message, and no main
    // window.
    EXPECT_EQ(runProgram(windows, lockPath()), 0);
    EXPECT_EQ(messages.requests.size(), 1);
    EXPECT_FALSE(windows.mainShown);
}

TEST(Globals, StartValuesAndAutoCreation)
{
    // Checks the start values of the global state.
    EXPECT_FALSE(isAlphaVersion());
    EXPECT_EQ(MenuChoice(), 0);
    clsDatabase* first = &oDatabase();
    first->setConnectionString("x");
    // Releasing drops the object, so the next oDatabase() creates a blank one without the
    // connection string. The second release leaves no object behind for later tests.
    releaseDatabase();
    EXPECT_TRUE(oDatabase().ConnectionString().isEmpty()); // a fresh, blank object
    releaseDatabase();
}

} // namespace
