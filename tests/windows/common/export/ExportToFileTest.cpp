#include "windows/common/export/ExportFileChoice.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/ExportToFile.h"
#include "windows/common/export/WriteFailureReason.h"

#include "core/ModuleApplication.h"
#include "tests/controls/DecimalSeparator.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/support/ShellCatalogue.h"
#include "tests/windows/common/export/ExportSample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    EXPECT_TRUE(request.folder.isEmpty());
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
    EXPECT_TRUE(contents(folder.filePath(QString::fromUtf8("Kälte.CSV"))).startsWith("\"Refrigerant\";\"Serie\";\"Model\";\"Q0\";"));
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
    EXPECT_TRUE(contents(completed).startsWith("\"Refrigerant\";"));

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
    EXPECT_TRUE(contents(folder.filePath("null.csv")).startsWith("\"Refrigerant\";"));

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
        {QStringLiteral("/no/such/folder/list.csv"), QStringLiteral("The folder does not exist.")},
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

// A device that takes part of the bytes and then refuses the rest.
TEST_F(ExportToFile, AWriteThatStopsHalfWayKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString old = folder.filePath("old.xml");
    writeFile(old, "old");
    std::optional<QString> failure;
    {
        const FileSizeLimit limit(1000);
        failure = saveWholeFile(old, QByteArray(4000, 'n'));
    }
    EXPECT_EQ(failure, "The file is larger than the system allows.");
    EXPECT_EQ(contents(old), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"old.xml"}));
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
    const struct { const char* language; const char* title; const char* failure; const char* question; } cases[] = {
        {"it-IT", "Esporta in...", "Impossibile scrivere il file di esportazione:\n/no/folder/x.csv\n\nLa cartella non esiste.",
         "Il file esiste già. Sostituirlo?"},
        {"de-DE", "Exportieren nach...",
         "Die Exportdatei konnte nicht geschrieben werden:\n/no/folder/x.csv\n\nDer Ordner existiert nicht.",
         "Die Datei ist bereits vorhanden. Möchten Sie sie ersetzen?"},
    };
    QTemporaryDir folder;
    writeFile(folder.filePath("old.csv"), "old");
    for (const auto& c : cases) {
        oApplication().populateDictionary(QStringLiteral("en-EN"), QString::fromLatin1(c.language));
        EXPECT_EQ(ExportFileChoice::request(nullptr).title, QString::fromUtf8(c.title));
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
