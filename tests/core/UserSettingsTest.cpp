#include "core/ModuleApplication.h"
#include "tests/support/FilePermissionsApplied.h"
#include "tests/support/MessageRecorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// The settings live in QStandardPaths' test location (set by the test main), never in
// the user's own file. Each test starts without a stored language.
class UserSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        removeStore();
    }
    void TearDown() override
    {
        releaseApplication();
        removeStore();
    }
    static QString storePath() { return QSettings(QStringLiteral("Holmvak"), QStringLiteral("Quendrix")).fileName(); }
    static void removeStore()
    {
        QFile::remove(storePath());
        QDir().rmdir(storePath());
    }
    static QString storedLanguage()
    {
        return QSettings(QStringLiteral("Holmvak"), QStringLiteral("Quendrix")).value("Parameters/Language").toString();
    }
    static void writeStore(const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(storePath()).path());
        QFile file(storePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    MessageRecorder messages;
};

TEST_F(UserSettingsTest, WithoutAStoredValueTheLanguageIsEnglish)
{
    EXPECT_EQ(oApplication().User().language(), "en-EN");
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(UserSettingsTest, ASavedLanguageIsStoredAndReadBack)
{
    for (const char* language : {"cn-CN", "de-DE", ""}) {
        clsUser other; // not the application's own record: the reload updates it
        other.setLanguage(language);
        EXPECT_TRUE(oApplication().SaveUserInformation(other));
        EXPECT_EQ(storedLanguage(), QString(language));
        EXPECT_EQ(oApplication().User().language(), QString(language));

        releaseApplication(); // a new application object reads the store again
        EXPECT_EQ(oApplication().User().language(), QString(language)) << "an empty value stays empty";
    }
    EXPECT_TRUE(messages.requests.isEmpty());
}

TEST_F(UserSettingsTest, TheApplicationsOwnUserCanBeChangedAndSaved)
{
    oApplication().User().setLanguage("it-IT");
    oApplication().SaveUserInformation(oApplication().User());
    EXPECT_EQ(storedLanguage(), "it-IT");
    EXPECT_EQ(oApplication().User().language(), "it-IT");
}

TEST_F(UserSettingsTest, AStoreThatCannotBeReadIsReportedAndGivesAnEmptyLanguage)
{
    const struct {
        const char* what;
        QByteArray content;
        QString message;
    } cases[] = {
        {"damaged", "[Parameters\nLanguage=de-DE\n", "2 - The settings store is damaged and cannot be read."},
        {"a folder", QByteArray(), "1 - The settings store could not be read or written."},
    };
    for (const auto& c : cases) {
        removeStore();
        if (c.content.isEmpty())
            QDir().mkpath(storePath());
        else
            writeStore(c.content);
        messages.requests.clear();
        releaseApplication();
        EXPECT_EQ(oApplication().User().language(), "") << c.what;
        ASSERT_EQ(messages.requests.size(), 1) << c.what;
        EXPECT_EQ(messages.requests.front().text, c.message) << c.what;
        EXPECT_EQ(messages.requests.front().buttons, MessageButtons::Ok) << c.what;
    }
}

// The user may read the store but not write it: the file itself is read-only, or its folder
// takes no new file (Qt writes the store as a new file beside the old one). The choice is
// refused with one message, and the application keeps the language the store still holds, now
// and at the next start.
TEST_F(UserSettingsTest, AStoreThatTakesNoWriteRefusesAChoiceOnceAndKeepsItsLanguage)
{
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions folderOpen = readOnly | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const struct { const char* what; QFile::Permissions file; QFile::Permissions folder; } cases[] = {
        {"a read-only file", readOnly, folderOpen | QFile::WriteOwner},
        {"a folder that takes no new file", readOnly | QFile::WriteOwner, folderOpen},
    };
    for (const auto& c : cases) {
        writeStore("[Parameters]\nLanguage=it-IT\n");
        const QString folder = QFileInfo(storePath()).path();
        ASSERT_TRUE(QFile::setPermissions(storePath(), c.file)) << c.what;
        ASSERT_TRUE(QFile::setPermissions(folder, c.folder)) << c.what;
        {
            FilePermissionsApplied asAUser;
            ASSERT_TRUE(asAUser.applied()) << c.what;
            EXPECT_EQ(oApplication().User().language(), "it-IT") << c.what;

            clsUser german;
            german.setLanguage("de-DE");
            EXPECT_FALSE(oApplication().SaveUserInformation(german)) << c.what;
            ASSERT_EQ(messages.requests.size(), 1) << c.what;
            EXPECT_EQ(messages.requests.front().text, "1 - The settings store could not be read or written.") << c.what;
            EXPECT_EQ(oApplication().User().language(), "it-IT") << c.what;
            EXPECT_EQ(storedLanguage(), "it-IT") << c.what << ": no other reader in this process sees the refused choice";

            releaseApplication();
            EXPECT_EQ(oApplication().User().language(), "it-IT") << c.what;
            EXPECT_EQ(messages.requests.size(), 1) << c.what;
        }
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList({"Quendrix.conf"})) << c.what;
        ASSERT_TRUE(QFile::setPermissions(folder, folderOpen | QFile::WriteOwner)) << c.what;
        ASSERT_TRUE(QFile::setPermissions(storePath(), readOnly | QFile::WriteOwner)) << c.what;
        releaseApplication();
        removeStore();
        messages.requests.clear();
    }
}

// A folder has taken the store's place since the start, so that it can be neither read nor
// written: the refused write is told once, and the language stays the one read at the start,
// which the windows show.
TEST_F(UserSettingsTest, AStoreThatCannotBeWrittenIsReportedOnce)
{
    oApplication();
    QDir().mkpath(storePath());
    clsUser german;
    german.setLanguage("de-DE");
    EXPECT_FALSE(oApplication().SaveUserInformation(german));
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.at(0).text, "1 - The settings store could not be read or written.");
    EXPECT_EQ(oApplication().User().language(), "en-EN");
}

} // namespace
