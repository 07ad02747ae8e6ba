#include "windows/common/export/ExportFileChoice.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/ExportToFile.h"
#include "windows/common/export/FileReplacement.h"
#include "windows/common/export/WriteFailureReason.h"

#include "core/ModuleApplication.h"
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSystemIdentity.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/support/TestEnvironment.h"
#include "tests/windows/common/export/ExportSample.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ExportTable sampleResults()
{
    const ExportSample sample;
    return ExportTable::results(sample.columns, sample.rows);
}

// The program's texts in English, as a window shows them.
class ExportToFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        oApplication().populateDictionary(QStringLiteral("en-EN"));
    }

    ShellCatalogue catalogue;
};

} // namespace

TEST_F(ExportToFile, TheDialogsQuestion)
{
    const SaveFileRequest request = ExportFileChoice::request(nullptr);
    EXPECT_EQ(request.title, "Export to...");
    EXPECT_EQ(request.filters, QStringList({"XML (*.xml)", "CSV (*.csv)"}));
    EXPECT_EQ(request.selectedFilter, 2);
    EXPECT_TRUE(request.fileName.isEmpty());
    EXPECT_FALSE(request.confirmOverwrite); // the export asks about the completed name itself
}

TEST(ExportFileChoice, TheFilterDecidesTheExtension)
{
    const struct { const char* name; int filter; const char* completed; } cases[] = {
        {"/d/list", 1, "/d/list.xml"},         {"/d/list", 2, "/d/list.csv"},
        {"/d/list.csv", 1, "/d/list.csv.xml"}, {"/d/list.xml", 2, "/d/list.xml.csv"},
        {"/d/X.CSV", 2, "/d/X.CSV"},           {"/d/x.Xml", 1, "/d/x.Xml"},
        {"/d/list", 0, "/d/list"},             {"/d/list", 3, "/d/list"},
        {"/d/Kälte.csv", 2, "/d/Kälte.csv"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileChoice::completedName(QString::fromUtf8(c.name), c.filter), QString::fromUtf8(c.completed))
            << c.name << " " << c.filter;
    EXPECT_TRUE(ExportFileChoice::writesXml(1));
    EXPECT_FALSE(ExportFileChoice::writesXml(2));
    EXPECT_FALSE(ExportFileChoice::writesXml(0));
}

TEST_F(ExportToFile, WritesTheChosenFormatUnderTheCompletedName)
{
    DecimalSeparator point{'.'};
    QTemporaryDir folder;
    {
        ScriptedFileChooser chooser(ChosenFile{folder.filePath("list.csv"), 1});
        ASSERT_TRUE(exportToChosenFile(sampleResults(), nullptr));
        EXPECT_EQ(chooser.requests.size(), 1);
    }
    EXPECT_TRUE(contents(folder.filePath("list.csv.xml")).startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_FALSE(QFile::exists(folder.filePath("list.csv")));

    ScriptedFileChooser chooser(ChosenFile{folder.filePath(QString::fromUtf8("Kälte.CSV")), 2});
    ASSERT_TRUE(exportToChosenFile(sampleResults(), nullptr));
    EXPECT_TRUE(contents(folder.filePath(QString::fromUtf8("Kälte.CSV"))).startsWith("Refrigerant;Serie;Model;Q0;"));
}

TEST_F(ExportToFile, ACancelWritesAndShowsNothing)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("old.csv"), "old");
    ScriptedFileChooser cancel(std::nullopt);
    EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
    EXPECT_EQ(contents(folder.filePath("old.csv")), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// The question names the file that will be written, and nothing else is touched.
TEST_F(ExportToFile, ACompletedNameThatExistsIsAskedAboutOnce)
{
    QTemporaryDir folder;
    const QString completed = folder.filePath("list.csv");
    writeFile(completed, "old");
    ScriptedFileChooser chooser(ChosenFile{folder.filePath("list"), 2});
    {
        MessageRecorder no(MessageAnswer::No);
        EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        ASSERT_EQ(no.requests.size(), 1);
        EXPECT_EQ(no.requests.at(0).buttons, MessageButtons::YesNo);
        EXPECT_TRUE(no.requests.at(0).text.contains(completed));
        EXPECT_EQ(contents(completed), "old");
    }
    MessageRecorder yes(MessageAnswer::Yes);
    EXPECT_TRUE(exportToChosenFile(sampleResults(), nullptr));
    EXPECT_EQ(yes.requests.size(), 1);
    EXPECT_TRUE(contents(completed).startsWith("Refrigerant;"));

    // A name chosen with its extension is asked about the same way.
    ScriptedFileChooser withExtension(ChosenFile{completed, 2});
    MessageRecorder again(MessageAnswer::Yes);
    EXPECT_TRUE(exportToChosenFile(sampleResults(), nullptr));
    ASSERT_EQ(again.requests.size(), 1);
    EXPECT_TRUE(again.requests.at(0).text.contains(completed));
}

TEST_F(ExportToFile, AnExistingFileOfTheTypedNameIsNeitherAskedAboutNorTouched)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("null"), "old");
    ScriptedFileChooser chooser(ChosenFile{folder.filePath("null"), 2});
    {
        MessageRecorder none;
        EXPECT_TRUE(exportToChosenFile(sampleResults(), nullptr));
        EXPECT_TRUE(none.requests.isEmpty());
    }
    EXPECT_EQ(contents(folder.filePath("null")), "old");
    EXPECT_TRUE(contents(folder.filePath("null.csv")).startsWith("Refrigerant;"));

    // Once "null.csv" exists too, the one question is about it.
    MessageRecorder no(MessageAnswer::No);
    EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
    ASSERT_EQ(no.requests.size(), 1);
    EXPECT_TRUE(no.requests.at(0).text.contains(folder.filePath("null.csv")));
    EXPECT_EQ(contents(folder.filePath("null")), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"null", "null.csv"}));
}

TEST_F(ExportToFile, APlaceThatCannotBeWrittenIsTold)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const struct { QString path; QString reason; } cases[] = {
        {QStringLiteral("/proc/quendrix-list.csv"), QStringLiteral("The folder does not exist.")},
        {QStringLiteral("/no/such/folder/list.csv"), QStringLiteral("This folder does not exist:\n/no")},
        {pipe, QStringLiteral("It is not a regular file, so it is not replaced.")},
    };
    for (const auto& c : cases) {
        const bool existed = QFileInfo::exists(c.path);
        ScriptedFileChooser chooser(ChosenFile{c.path, 2});
        MessageRecorder messages;
        EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        ASSERT_EQ(messages.requests.size(), 1) << c.path.toStdString();
        EXPECT_EQ(messages.requests.at(0).text, "The export file could not be written:\n" + c.path + "\n\n" + c.reason);
        EXPECT_EQ(messages.requests.at(0).icon, MessageIcon::Exclamation);
        EXPECT_EQ(QFileInfo::exists(c.path), existed);
        EXPECT_FALSE(QFileInfo(c.path).isFile()) << c.path.toStdString();
    }
}

// Over an old file and under a new name: the old file keeps every byte and nothing else is
// left on the disk.
TEST_F(ExportToFile, AFullDiskKeepsTheOldFileAndIsTold)
{
    FullDisk disk;
    if (!disk.unavailable.isEmpty())
        GTEST_SKIP() << disk.unavailable.toStdString();
    const QString old = disk.filePath("old.csv");
    const QByteArray oldBytes(4096, 'o');
    writeFile(old, oldBytes);
    disk.fill();
    for (const QString& path : {old, disk.filePath("new.csv")}) {
        ScriptedFileChooser chooser(ChosenFile{path, 2});
        MessageRecorder yes(MessageAnswer::Yes);
        EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        ASSERT_EQ(yes.requests.size(), path == old ? 2 : 1) << "the question, then the failure";
        EXPECT_EQ(yes.requests.back().text,
                  "The export file could not be written:\n" + path + "\n\nThere is no space left on the disk.");
    }
    EXPECT_EQ(contents(old), oldBytes);
    EXPECT_EQ(disk.files(), QStringList({"old.csv"}));
}

// A device that takes part of the bytes and then refuses the rest: a file-size limit, under
// which the program lives on (the tests start as the program does).
TEST_F(ExportToFile, AWriteThatStopsHalfWayKeepsTheOldFileAndIsTold)
{
    QTemporaryDir folder;
    const QString old = folder.filePath("old.csv");
    writeFile(old, "old");
    for (const QString& path : {old, folder.filePath("new.csv")}) {
        ScriptedFileChooser chooser(ChosenFile{path, 2});
        MessageRecorder yes(MessageAnswer::Yes);
        {
            const FileSizeLimit limit(16);
            EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        }
        ASSERT_EQ(yes.requests.size(), path == old ? 2 : 1) << "the question, then the failure";
        EXPECT_EQ(yes.requests.back().text,
                  "The export file could not be written:\n" + path + "\n\nThe file is larger than the system allows.");
    }
    EXPECT_EQ(contents(old), "old");
    EXPECT_EQ(filesIn(folder.path()), QStringList({"old.csv"}));
}

// The temporary file beside the target has a short name of its own, whatever the target's length.
TEST_F(ExportToFile, ANameOfTheLongestLengthIsWritten)
{
    QTemporaryDir folder;
    for (const QString& name : {QString(251, 'n') + ".csv", QString(125, QChar(0xE4)) + "n.csv"}) {
        ASSERT_EQ(QFile::encodeName(name).size(), 255);
        const QString path = folder.filePath(name);
        EXPECT_EQ(saveWholeFile(path, "first"), std::nullopt);
        EXPECT_EQ(saveWholeFile(path, "second"), std::nullopt);
        EXPECT_EQ(contents(path), "second");
        EXPECT_EQ(filesIn(folder.path()), QStringList({name}));
        QFile::remove(path);
    }
}

// A file the user may write, in a folder where the user may not make a new file: the new file
// is made beside the old one, and the message names the folder that refuses it.
TEST_F(ExportToFile, AFolderThatRefusesNewFilesIsNamed)
{
    QTemporaryDir place;
    const QString folder = place.filePath("locked");
    const QString old = folder + "/list.csv";
    ASSERT_TRUE(QDir().mkdir(folder));
    writeFile(old, "old");
    ASSERT_EQ(chmod(QFile::encodeName(old).constData(), 0666), 0);
    ASSERT_EQ(chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const auto unlock = qScopeGuard([&] { chmod(QFile::encodeName(folder).constData(), 0755); });
    ASSERT_EQ(chmod(QFile::encodeName(place.path()).constData(), 0755), 0);
    // Root makes files in any folder: it acts as an ordinary user here.
    std::optional<FileSystemIdentity> ordinaryUser;
    if (::geteuid() == 0)
        ordinaryUser.emplace(65534, 65534);
    if (ordinaryUser && !ordinaryUser->unavailable.isEmpty())
        GTEST_SKIP() << ordinaryUser->unavailable.toStdString();
    const int probe = ::open(QFile::encodeName(folder + "/probe").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (probe >= 0) {
        ::close(probe);
        GTEST_SKIP() << "a folder without write permission takes new files here";
    }
    ScriptedFileChooser chooser(ChosenFile{old, 2});
    MessageRecorder yes(MessageAnswer::Yes);
    EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
    ASSERT_EQ(yes.requests.size(), 2) << "the question, then the failure";
    EXPECT_EQ(yes.requests.back().text,
              "The export file could not be written:\n" + old + "\n\nThe folder does not allow new files:\n" + folder);
    EXPECT_EQ(contents(old), "old");
    EXPECT_EQ(filesIn(folder), QStringList({"list.csv"}));
}

// Whatever a link names, it is followed, and stays a link.
TEST_F(ExportToFile, ALinkIsFollowedToTheFileItNames)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("sub"));
    writeFile(dir.filePath("kept.csv"), "old");
    const struct { const char* link; QString target; } links[] = {
        {"live.csv", "kept.csv"},
        {"dangling.csv", "missing.csv"},
        {"chain.csv", dir.filePath("sub/hop.csv")},
        {"sub/hop.csv", "../end.csv"},
        {"loop.csv", "round.csv"},
        {"round.csv", dir.filePath("loop.csv")},
        {"folder.csv", "sub"},
        {"nowhere.csv", "sub/nowhere/x.csv"},
    };
    for (const auto& l : links)
        ASSERT_EQ(symlink(QFile::encodeName(l.target).constData(), QFile::encodeName(dir.filePath(l.link)).constData()), 0);
    // The folder that is missing is named, not the link's own, which exists.
    const struct { const char* link; const char* written; QString reason; } cases[] = {
        {"live.csv", "kept.csv", QString()},
        {"dangling.csv", "missing.csv", QString()},
        {"chain.csv", "end.csv", QString()},
        {"loop.csv", nullptr, "The link leads round in a circle and names no file."},
        {"folder.csv", nullptr, "It is not a regular file, so it is not replaced."},
        {"nowhere.csv", nullptr, "This folder does not exist:\n" + dir.filePath("sub/nowhere")},
    };
    for (const auto& c : cases) {
        const QString link = dir.filePath(c.link);
        const QString before = QFileInfo(link).symLinkTarget();
        const std::optional<QString> failure = saveWholeFile(link, "new");
        if (c.written)
            EXPECT_EQ(contents(dir.filePath(c.written)), "new") << c.link;
        else
            EXPECT_EQ(failure, c.reason) << c.link;
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), before) << c.link;
    }
    EXPECT_EQ(dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"chain.csv", "dangling.csv", "end.csv", "folder.csv", "kept.csv", "live.csv", "loop.csv",
                           "missing.csv", "nowhere.csv", "round.csv", "sub"}));
    EXPECT_EQ(QDir(dir.filePath("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList({"hop.csv"}));
}

// Asked about a link, the user is asked about the file it leads to: the one that is replaced.
TEST_F(ExportToFile, TheQuestionNamesTheFileALinkLeadsTo)
{
    QTemporaryDir folder;
    const QDir dir(folder.path());
    ASSERT_TRUE(dir.mkdir("sub"));
    writeFile(dir.filePath("kept.csv"), "old");
    ASSERT_EQ(symlink("../kept.csv", QFile::encodeName(dir.filePath("sub/hop.csv")).constData()), 0);
    ASSERT_EQ(symlink("sub/hop.csv", QFile::encodeName(dir.filePath("link.csv")).constData()), 0);
    ScriptedFileChooser chooser(ChosenFile{dir.filePath("link.csv"), 2});
    MessageRecorder no(MessageAnswer::No);
    EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
    ASSERT_EQ(no.requests.size(), 1);
    EXPECT_EQ(no.requests.at(0).text, dir.filePath("kept.csv") + "\n\nThis file already exists. Do you want to replace it?");
    EXPECT_EQ(contents(dir.filePath("kept.csv")), "old");
}

namespace {

// How the chosen name reaches the link in the shared folder.
enum class Route {
    ChosenLink,       // the chosen name is the link
    SecondHop,        // the chosen name is the writer's own link, which leads to it
    FolderOnTheWay,   // the link leads to the file's folder
};

} // namespace

// A link in a shared folder (everyone may write it, and its sticky bit keeps each user to their
// own names, as /tmp) that belongs neither to the writer nor to the folder's owner may have been
// put there by another user to lead the export into a file of the writer's: it is not followed,
// at any hop, whatever the machine's fs.protected_symlinks says, and nothing is written anywhere.
// Any other link is followed as before.
TEST_F(ExportToFile, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    constexpr uid_t root = 0;
    constexpr uid_t writer = 12345;
    constexpr uid_t other = 23456;
    const struct {
        const char* what;
        mode_t sharedMode;
        uid_t sharedOwner;
        uid_t linkOwner;
        uid_t writer;
        Route route;
        bool existing;
        bool followed;
    } cases[] = {
        {"another user's link to a file", 01777, root, other, root, Route::ChosenLink, true, false},
        {"another user's link to a new file", 01777, root, other, root, Route::ChosenLink, false, false},
        {"another user's link at the second hop", 01777, root, other, root, Route::SecondHop, true, false},
        {"another user's link to a folder", 01777, root, other, root, Route::FolderOnTheWay, true, false},
        {"another user's link, written as the folder's owner", 01777, writer, other, writer, Route::ChosenLink, true, false},
        {"the writer's own link", 01777, root, root, root, Route::ChosenLink, true, true},
        {"the writer's own link, as the writer's file-system user", 01777, root, writer, writer, Route::ChosenLink, true, true},
        {"the folder owner's link", 01777, writer, writer, root, Route::SecondHop, true, true},
        {"a folder without the sticky bit", 00777, root, other, root, Route::ChosenLink, true, true},
        {"a sticky folder that not everyone may write", 01775, root, other, root, Route::FolderOnTheWay, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir place;
        const QDir dir(place.path());
        ASSERT_TRUE(dir.mkdir("shared") && dir.mkdir("own") && dir.mkdir("chain"));
        ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("own")).constData(), 0777), 0);
        const QString target = dir.filePath(c.existing ? "own/kept.csv" : "own/new.csv");
        if (c.existing) {
            writeFile(target, "old");
            ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0666), 0);
        }
        const bool linksFolder = c.route == Route::FolderOnTheWay;
        const QString link = dir.filePath(linksFolder ? "shared/folder" : "shared/list.csv");
        const QString linked = linksFolder ? dir.filePath("own") : target;
        ASSERT_EQ(symlink(QFile::encodeName(linked).constData(), QFile::encodeName(link).constData()), 0);
        QString chosen = linksFolder ? link + '/' + QFileInfo(target).fileName() : link;
        if (c.route == Route::SecondHop) {
            chosen = dir.filePath("chain/list.csv");
            ASSERT_EQ(symlink(QFile::encodeName(link).constData(), QFile::encodeName(chosen).constData()), 0);
        }
        if (lchown(QFile::encodeName(link).constData(), c.linkOwner, c.linkOwner) != 0
            || chown(QFile::encodeName(dir.filePath("shared")).constData(), c.sharedOwner, c.sharedOwner) != 0)
            GTEST_SKIP() << "a file cannot be given to another user here: " << qt_error_string(errno).toStdString();
        ASSERT_EQ(chmod(QFile::encodeName(dir.filePath("shared")).constData(), c.sharedMode), 0);

        ScriptedFileChooser chooser(ChosenFile{chosen, 2});
        MessageRecorder yes(MessageAnswer::Yes);
        bool written = false;
        {
            std::optional<FileSystemIdentity> identity;
            if (c.writer != root)
                identity.emplace(c.writer, c.writer);
            if (identity && !identity->unavailable.isEmpty())
                GTEST_SKIP() << identity->unavailable.toStdString();
            written = exportToChosenFile(sampleResults(), nullptr);
        }
        QStringList told;
        for (const MessageRequest& request : yes.requests)
            told.append(request.text);
        EXPECT_EQ(written, c.followed);
        if (c.followed) {
            EXPECT_TRUE(contents(target).startsWith("Refrigerant;"));
            // The question names the file replaced; a link to its folder leaves its name as chosen.
            const QString asked = linksFolder ? chosen : target;
            const QString question = asked + "\n\nThis file already exists. Do you want to replace it?";
            EXPECT_EQ(told, c.existing ? QStringList({question}) : QStringList());
        } else {
            EXPECT_EQ(told, QStringList({"The export file could not be written:\n" + chosen + "\n\nA link that another "
                                         "user has put in a shared folder is not followed:\n" + link}));
            EXPECT_EQ(QFileInfo::exists(target) ? contents(target) : QByteArray("nothing"), c.existing ? "old" : "nothing");
        }
        const auto entries = [&dir](const char* folder) {
            return QDir(dir.filePath(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        };
        EXPECT_EQ(entries("own"), c.existing || c.followed ? QStringList({QFileInfo(target).fileName()}) : QStringList());
        EXPECT_EQ(entries("shared"), QStringList({QFileInfo(link).fileName()}));
    }
}

// The program's own start (its application object, which the tests start with as well) keeps a
// file-size limit from ending the program: in a fresh copy of this test program, an export past
// the limit is told, and the copy lives on to end by itself. Whatever it made is gone by then.
TEST(ExportUnderAFileSizeLimit, IsToldAndTheProgramLivesOn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            QString told;
            {
                ShellCatalogue catalogue;
                oApplication().populateDictionary(QStringLiteral("en-EN"));
                QTemporaryDir folder;
                ScriptedFileChooser chooser(ChosenFile{folder.filePath("list.csv"), 2});
                MessageRecorder messages;
                const FileSizeLimit limit(16);
                exportToChosenFile(sampleResults(), nullptr);
                told = messages.requests.value(0).text;
            }
            std::fputs(qPrintable(told), stderr);
            TestEnvironment::endCopy(0);
        },
        ::testing::ExitedWithCode(0), "list.csv\n\nThe file is larger than the system allows[.]");
}

// Root keeps the owner and group of the file it replaces; an ordinary user keeps the group
// when a member of it, and otherwise the file is the user's own, without a failure.
TEST_F(ExportToFile, AReplacedFileKeepsItsOwnerAndGroupAsFarAsTheUserMay)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a file to another user";
    QTemporaryDir folder;
    ASSERT_EQ(chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    const QString path = folder.filePath("owned.csv");
    const struct { uid_t writer; gid_t writerGroup; gid_t oldGroup; uid_t owner; gid_t group; } cases[] = {
        {0, 0, 23456, 12345, 23456},         // root
        {34567, 23456, 23456, 34567, 23456}, // a member of the old file's group
        {34567, 45678, 23456, 34567, 45678}, // a user of another group
    };
    for (const auto& c : cases) {
        writeFile(path, "old");
        ASSERT_EQ(chmod(QFile::encodeName(path).constData(), 0666), 0);
        if (chown(QFile::encodeName(path).constData(), 12345, c.oldGroup) != 0)
            GTEST_SKIP() << "a file cannot be given to another user here: " << qt_error_string(errno).toStdString();
        std::optional<QString> failure = QStringLiteral("not written");
        {
            std::optional<FileSystemIdentity> writer;
            if (c.writer != 0)
                writer.emplace(c.writer, c.writerGroup);
            if (writer && !writer->unavailable.isEmpty())
                GTEST_SKIP() << writer->unavailable.toStdString();
            failure = saveWholeFile(path, "new");
        }
        EXPECT_EQ(failure, std::nullopt) << c.writer;
        struct stat status;
        ASSERT_EQ(stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_uid, c.owner) << c.writer;
        EXPECT_EQ(status.st_gid, c.group) << c.writer;
        EXPECT_EQ(status.st_mode & 07777, 0666u) << c.writer;
        EXPECT_EQ(contents(path), "new");
    }
}

// The dialog opens in the user's documents folder, or home without one, and then where the
// last export of the session wrote its file, as long as that folder exists.
TEST_F(ExportToFile, TheDialogOpensWhereTheLastExportWrote)
{
    QTemporaryDir home;
    const auto restoreHome = qScopeGuard([previous = qgetenv("HOME")] { qputenv("HOME", previous); });
    qputenv("HOME", QFile::encodeName(home.path()));
    EXPECT_EQ(ExportFileChoice::request(nullptr).folder, home.path());
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    const QString documents = home.filePath("Documents");
    {
        QTemporaryDir exports;
        ScriptedFileChooser chooser(ChosenFile{exports.filePath("list"), 2});
        MessageRecorder yes(MessageAnswer::Yes);
        ASSERT_TRUE(exportToChosenFile(sampleResults(), nullptr));
        ASSERT_TRUE(exportToChosenFile(sampleResults(), nullptr));
        ScriptedFileChooser failing(ChosenFile{QStringLiteral("/no/such/folder/list.csv"), 2});
        EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        EXPECT_EQ(ExportFileChoice::request(nullptr).folder, exports.path()) << "a failed export leaves it";
        ASSERT_EQ(chooser.requests.size(), 2);
        EXPECT_EQ(chooser.requests.at(0).folder, documents);
        EXPECT_EQ(chooser.requests.at(1).folder, exports.path());
    }
    EXPECT_EQ(ExportFileChoice::request(nullptr).folder, documents) << "the last export's folder is gone";
}
TEST_F(ExportToFile, AReplacedFileKeepsItsPermissionsAndItsLink)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("kept.csv");
    const QString link = folder.filePath("link.csv");
    writeFile(file, "old");
    ASSERT_EQ(chmod(QFile::encodeName(file).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(file, link));
    EXPECT_EQ(saveWholeFile(link, "new"), std::nullopt);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(contents(file), "new");
    struct stat status;
    ASSERT_EQ(stat(QFile::encodeName(file).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(filesIn(folder.path()), QStringList({"kept.csv", "link.csv"}));
}

TEST_F(ExportToFile, SystemErrorsInPlainWords)
{
    const struct { int error; const char* reason; } cases[] = {
        {ENOSPC, "There is no space left on the disk."},
        {EDQUOT, "Your disk quota is used up."},
        {EACCES, "You have no permission to write there."},
        {EROFS, "The disk is read-only."},
        {EIO, "The disk reported an error while writing."},
        {ENAMETOOLONG, "The name is too long."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WriteFailureReason::ofSystemError(c.error), QString::fromUtf8(c.reason)) << c.error;
    // An uncommon error keeps the system's own words, in the language of the user's locale.
    EXPECT_EQ(WriteFailureReason::ofSystemError(ENODEV), qt_error_string(ENODEV) + QLatin1Char('.'));
}

TEST_F(ExportToFile, TheTextsFollowTheLanguage)
{
    const struct {
        const char* language;
        const char* title;
        const char* failure;
        const char* question;
        const char* folder;
        const char* loop;
        const char* sharedLink;
        const char* changed;
    } cases[] = {
        {"it-IT", "Esporta in...", "Impossibile scrivere il file di esportazione:\n/no/folder/x.csv\n\nQuesta cartella non esiste:\n/no",
         "Il file esiste già. Sostituirlo?", "La cartella non consente di creare nuovi file:\n/d",
         "Il collegamento gira in tondo e non indica alcun file.",
         "Un collegamento che un altro utente ha messo in una cartella condivisa non viene seguito:\n/tmp/x.csv",
         "Un altro programma ha modificato il file mentre veniva scritto."},
        {"de-DE", "Exportieren nach...",
         "Die Exportdatei konnte nicht geschrieben werden:\n/no/folder/x.csv\n\nDieser Ordner existiert nicht:\n/no",
         "Die Datei ist bereits vorhanden. Möchten Sie sie ersetzen?", "Der Ordner erlaubt keine neuen Dateien:\n/d",
         "Die Verknüpfung führt im Kreis und verweist auf keine Datei.",
         "Eine Verknüpfung, die ein anderer Benutzer in einen gemeinsam genutzten Ordner gelegt hat, wird nicht "
         "verfolgt:\n/tmp/x.csv",
         "Ein anderes Programm hat die Datei geändert, während sie geschrieben wurde."},
    };
    QTemporaryDir folder;
    writeFile(folder.filePath("old.csv"), "old");
    for (const auto& c : cases) {
        oApplication().populateDictionary(QStringLiteral("en-EN"), QString::fromLatin1(c.language));
        EXPECT_EQ(ExportFileChoice::request(nullptr).title, QString::fromUtf8(c.title));
        EXPECT_EQ(WriteFailureReason::folderRefusesNewFiles(QStringLiteral("/d")), QString::fromUtf8(c.folder));
        EXPECT_EQ(WriteFailureReason::ofSystemError(ELOOP), QString::fromUtf8(c.loop));
        EXPECT_EQ(WriteFailureReason::linkInSharedFolder(QStringLiteral("/tmp/x.csv")), QString::fromUtf8(c.sharedLink));
        EXPECT_EQ(WriteFailureReason::changedDuringWrite(), QString::fromUtf8(c.changed));
        {
            ScriptedFileChooser chooser(ChosenFile{QStringLiteral("/no/folder/x.csv"), 2});
            MessageRecorder messages;
            exportToChosenFile(sampleResults(), nullptr);
            ASSERT_EQ(messages.requests.size(), 1);
            EXPECT_EQ(messages.requests.at(0).text, QString::fromUtf8(c.failure));
        }
        ScriptedFileChooser chooser(ChosenFile{folder.filePath("old.csv"), 2});
        MessageRecorder no(MessageAnswer::No);
        exportToChosenFile(sampleResults(), nullptr);
        ASSERT_EQ(no.requests.size(), 1);
        EXPECT_EQ(no.requests.at(0).text, folder.filePath("old.csv") + "\n\n" + QString::fromUtf8(c.question));
    }
}

TEST_F(ExportToFile, OnlyARegularFileIsReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("list.csv");
    writeFile(path, "old");
    EXPECT_EQ(saveWholeFile(path, "new"), std::nullopt);
    EXPECT_EQ(contents(path), "new");
    // A folder or a device of that name is not turned into a file: nothing changes.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.csv"));
    for (const QString& other : {folder.filePath("dir.csv"), QStringLiteral("/dev/null")}) {
        const QFileInfo before(other);
        EXPECT_EQ(saveWholeFile(other, "new"), "It is not a regular file, so it is not replaced.") << other.toStdString();
        const QFileInfo after(other);
        EXPECT_TRUE(after.exists());
        EXPECT_FALSE(after.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
}

// As for the system, a name that ends in "/" names a folder: never the file before the slash,
// nor a new one.
TEST_F(ExportToFile, ANameEndingInASlashNamesAFolder)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("old.csv"), "old");
    ASSERT_TRUE(QFile::link(folder.filePath("old.csv"), folder.filePath("link.csv")));
    ASSERT_TRUE(QFile::link(folder.filePath("new.csv") + '/', folder.filePath("slashed.csv")));
    for (const char* name : {"old.csv/", "new.csv/", "link.csv/", "slashed.csv"}) {
        EXPECT_EQ(saveWholeFile(folder.filePath(name), "new"), "The name is that of a folder, not of a file.") << name;
        EXPECT_EQ(contents(folder.filePath("old.csv")), "old");
        EXPECT_EQ(filesIn(folder.path()), QStringList({"link.csv", "old.csv", "slashed.csv"}));
    }
}

// A refusal holds whatever texts the catalogue has: without the words for it, a name that ends in
// a folder is still refused before anything is made in that folder.
TEST_F(ExportToFile, ARefusalHoldsWithoutItsText)
{
    oApplication().populateDictionary(QStringLiteral("xx-XX"));
    const auto texts = qScopeGuard([] { oApplication().populateDictionary(QStringLiteral("en-EN")); });
    ASSERT_TRUE(WriteFailureReason::notARegularFile().isEmpty());
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
    const QString sub = folder.filePath("sub");
    struct stat before;
    ASSERT_EQ(stat(QFile::encodeName(sub).constData(), &before), 0);
    for (const QString& name : {sub + "/.", sub + "/..", sub + "/"})
        EXPECT_EQ(saveWholeFile(name, "new"), QString()) << name.toStdString();
    struct stat after;
    ASSERT_EQ(stat(QFile::encodeName(sub).constData(), &after), 0);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// The new file's name in a folder where others may remove and make files can be swapped while
// it is written: what it names then is not the program's file, and is neither renamed over the
// old file nor removed.
TEST_F(ExportToFile, ANewFileWhoseNameWasSwappedReplacesNothing)
{
    QTemporaryDir folder;
    const QString old = folder.filePath("old.csv");
    const QString elsewhere = folder.filePath("own.txt");
    writeFile(old, "old");
    writeFile(elsewhere, "the user's own file");
    FileReplacement file(old);
    file.write("new");
    const QStringList made = QDir(folder.path()).entryList({".quendrix-*"}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(made.size(), 1);
    const QString swapped = folder.filePath(made.front());
    ASSERT_TRUE(QFile::remove(swapped));
    ASSERT_TRUE(QFile::link(elsewhere, swapped));
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(file.failure(), "Another program changed the file while it was being written.");
    EXPECT_EQ(contents(old), "old");
    EXPECT_EQ(contents(elsewhere), "the user's own file");
    EXPECT_EQ(QFileInfo(swapped).symLinkTarget(), elsewhere);
}
