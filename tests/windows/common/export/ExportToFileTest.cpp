#include "windows/common/export/ExportFileChoice.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/ExportToFile.h"

#include "tests/controls/DecimalSeparator.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/ScriptedFileChooser.h"
#include "tests/windows/common/export/ExportSample.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

ExportTable sampleResults()
{
    const ExportSample sample;
    return ExportTable::results(sample.columns, sample.rows);
}

} // namespace

TEST(ExportFileChoice, TheQuestionAsked)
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

TEST(ExportToFile, WritesTheChosenFormatUnderTheCompletedName)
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

TEST(ExportToFile, ACancelWritesAndShowsNothing)
{
    QTemporaryDir folder;
    writeFile(folder.filePath("old.csv"), "old");
    ScriptedFileChooser cancel(std::nullopt);
    EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
    EXPECT_EQ(contents(folder.filePath("old.csv")), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

// The question names the file that will be written, and nothing else is touched.
TEST(ExportToFile, ACompletedNameThatExistsIsAskedAboutOnce)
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

TEST(ExportToFile, AnExistingFileOfTheTypedNameIsNeitherAskedAboutNorTouched)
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

TEST(ExportToFile, APlaceThatCannotBeWrittenIsTold)
{
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.csv");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    for (const QString& path : {QStringLiteral("/proc/quendrix-list.csv"), QStringLiteral("/no/such/folder/list.csv"), pipe}) {
        const bool existed = QFileInfo::exists(path);
        ScriptedFileChooser chooser(ChosenFile{path, 2});
        MessageRecorder messages;
        EXPECT_FALSE(exportToChosenFile(sampleResults(), nullptr));
        ASSERT_EQ(messages.requests.size(), 1) << path.toStdString();
        EXPECT_TRUE(messages.requests.at(0).text.contains(path));
        EXPECT_GT(messages.requests.at(0).text.size(), path.size() + 40); // the reason follows
        EXPECT_EQ(QFileInfo::exists(path), existed);
        EXPECT_FALSE(QFileInfo(path).isFile()) << path.toStdString();
    }
}

TEST(ExportToFile, OnlyARegularFileIsReplaced)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("list.csv");
    writeFile(path, "old");
    EXPECT_TRUE(saveWholeFile(path, "new").isEmpty());
    EXPECT_EQ(contents(path), "new");
    // A folder or a device of that name is not turned into a file: nothing changes.
    ASSERT_TRUE(QDir(folder.path()).mkdir("dir.csv"));
    for (const QString& other : {folder.filePath("dir.csv"), QStringLiteral("/dev/null")}) {
        const QFileInfo before(other);
        EXPECT_FALSE(saveWholeFile(other, "new").isEmpty()) << other.toStdString();
        const QFileInfo after(other);
        EXPECT_TRUE(after.exists());
        EXPECT_FALSE(after.isFile());
        EXPECT_EQ(after.isDir(), before.isDir());
    }
}
