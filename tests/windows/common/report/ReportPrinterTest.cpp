#include "windows/common/report/ReportPrinter.h"

#include "core/DialogRunner.h"
#include "core/ModuleApplication.h"
#include "tests/support/FailingDisks.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PdfPageImage.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "tests/support/ShellCatalogue.h"
#include "windows/common/report/ReportContent.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

ReportContent smallReport()
{
    ReportContent content;
    content.caption = QStringLiteral("HS-5363");
    content.versionText = QStringLiteral("Quendrix v. 1.0.12");
    return content;
}

// Answers the print dialog: a PDF file when a path is given, else a cancel.
class PrintDialogAnswer final : public DialogRunner
{
public:
    explicit PrintDialogAnswer(QString path) : path_(std::move(path)), previous_(installDialogRunner(this)) {}
    ~PrintDialogAnswer() override { installDialogRunner(previous_); }

    int run(QDialog& dialog) override
    {
        ++shown;
        auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
        if (!printDialog || path_.isEmpty())
            return QDialog::Rejected;
        printDialog->printer()->setOutputFormat(QPrinter::PdfFormat);
        printDialog->printer()->setOutputFileName(path_);
        return QDialog::Accepted;
    }

    int shown = 0;

private:
    QString path_;
    DialogRunner* previous_;
};

// Printing to a file, with the program's texts in English.
class ReportToFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(catalogue.connected());
        oApplication().populateDictionary(QStringLiteral("en-EN"));
    }

    static QString notPrinted(const QString& path, const QString& reason)
    {
        return "The report could not be printed on:\n" + path + "\n\n" + reason;
    }

    ShellCatalogue catalogue;
    MessageRecorder messages;
};

} // namespace

TEST(ReportPrinter, TheDefaultPrinterPrintsWithoutADialog)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    PdfPrinterSource printer(path);
    ASSERT_TRUE(printReport(smallReport(), nullptr));
    EXPECT_EQ(printer.asked, 1);
    EXPECT_TRUE(pdfText(path).contains("HS-5363"));
}

namespace {

constexpr int PageDotsPerInch = 72;

double millimetres(int dots)
{
    return dots * 25.4 / PageDotsPerInch;
}

// The smallest rectangle holding every pixel that is not white.
QRect inked(const QImage& page)
{
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// The report's rules reach equally far to either side; its title is the first ink from the top.
TEST(ReportPrinter, ThePrintedReportKeepsTenMillimetresAndIsCentred)
{
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::Letter}) {
        SCOPED_TRACE(QPageSize::name(paper).toStdString());
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("report.pdf"));
        PdfPrinterSource source(path);
        const std::unique_ptr<QPrinter> printer = source.defaultPrinter();
        printer->setPageSize(QPageSize(paper));
        ASSERT_TRUE(paintReportOn(*printer, smallReport()));
        const QImage page = pdfFirstPage(path, PageDotsPerInch);
        ASSERT_FALSE(page.isNull());
        const QRect ink = inked(page);
        const double left = millimetres(ink.left());
        const double right = millimetres(page.width() - 1 - ink.right());
        EXPECT_GE(left, 10);
        EXPECT_NEAR(left, right, 1);
        EXPECT_GE(millimetres(ink.top()), 10);
        EXPECT_LT(millimetres(ink.top()), 13);
        EXPECT_GE(millimetres(page.height() - 1 - ink.bottom()), 10);
    }
}

TEST(ReportPrinter, WithoutADefaultPrinterThePrintDialogAsks)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("chosen.pdf"));
    PdfPrinterSource none{QString()};
    {
        PrintDialogAnswer cancel{QString()};
        EXPECT_FALSE(printReport(smallReport(), nullptr));
        EXPECT_EQ(cancel.shown, 1);
        EXPECT_FALSE(QFile::exists(path));
    }
    PrintDialogAnswer pdf(path);
    EXPECT_TRUE(printReport(smallReport(), nullptr));
    EXPECT_EQ(pdf.shown, 1);
    EXPECT_TRUE(pdfText(path).contains("Quendrix v. 1.0.12"));
}

TEST(ReportPrinter, APrinterThatCannotPrintIsTold)
{
    MessageRecorder messages;
    PdfPrinterSource unwritable(QStringLiteral("/proc/quendrix-report.pdf"));
    EXPECT_FALSE(printReport(smallReport(), nullptr));
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_TRUE(messages.requests.at(0).text.contains("/proc/quendrix-report.pdf"));
    EXPECT_EQ(messages.requests.at(0).icon, MessageIcon::Exclamation);
}

TEST_F(ReportToFile, AWholeDocumentReplacesTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    writeFile(path, "old report");
    PdfPrinterSource printer(path);
    EXPECT_TRUE(printReport(smallReport(), nullptr));
    EXPECT_TRUE(messages.requests.isEmpty());
    EXPECT_TRUE(pdfText(path).contains("HS-5363"));
    EXPECT_EQ(filesIn(folder.path()), QStringList({"report.pdf"}));
}

// Qt's PDF engine reports no write error of its own: over an old file and under a new name,
// the old file keeps every byte and no empty or partial document is left.
TEST_F(ReportToFile, AFullDiskKeepsTheOldFileAndIsTold)
{
    FullDisk disk;
    if (!disk.unavailable.isEmpty())
        GTEST_SKIP() << disk.unavailable.toStdString();
    const QString old = disk.filePath(QStringLiteral("report.pdf"));
    writeFile(old, "old report");
    disk.fill();
    for (const QString& path : {old, disk.filePath(QStringLiteral("new.pdf"))}) {
        MessageRecorder told;
        PdfPrinterSource printer(path);
        EXPECT_FALSE(printReport(smallReport(), nullptr));
        ASSERT_EQ(told.requests.size(), 1);
        EXPECT_EQ(told.requests.at(0).text, notPrinted(path, "There is no space left on the disk."));
        EXPECT_EQ(told.requests.at(0).icon, MessageIcon::Exclamation);
    }
    EXPECT_EQ(contents(old), "old report");
    EXPECT_EQ(disk.files(), QStringList({"report.pdf"}));
}

// A device that stops taking bytes half way, the disk not full: a file-size limit, which the
// engine's short document shows.
TEST_F(ReportToFile, ADocumentCutShortKeepsTheOldFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    writeFile(path, "old report");
    PdfPrinterSource printer(path);
    bool printed = true;
    {
        const FileSizeLimit limit(2000);
        printed = paintReportOn(*printer.defaultPrinter(), smallReport());
    }
    EXPECT_FALSE(printed);
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.at(0).text, notPrinted(path, "The file is larger than the system allows."));
    EXPECT_EQ(contents(path), "old report");
    EXPECT_EQ(filesIn(folder.path()), QStringList({"report.pdf"}));
}

TEST_F(ReportToFile, ALinkToADeviceIsNotReplaced)
{
    QTemporaryDir folder;
    const QString link = folder.filePath(QStringLiteral("full.pdf"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), link));
    PdfPrinterSource printer(link);
    EXPECT_FALSE(printReport(smallReport(), nullptr));
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.at(0).text, notPrinted(link, "It is not a regular file, so it is not replaced."));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), "/dev/full");
    EXPECT_EQ(filesIn(folder.path()), QStringList({"full.pdf"}));
}

namespace {

// A printer to a PDF file during whose printing something else happens to the disk: the engine
// asks for its paint engine when it begins, after the file it writes has been made and before
// the engine opens it.
class PrinterWithInterruption final : public QPrinter
{
public:
    PrinterWithInterruption(const QString& path, std::function<void()> meanwhile)
        : QPrinter(QPrinter::HighResolution), meanwhile_(std::move(meanwhile))
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
    }

    QPaintEngine* paintEngine() const override
    {
        if (meanwhile_)
            std::exchange(meanwhile_, nullptr)();
        return QPrinter::paintEngine();
    }

private:
    mutable std::function<void()> meanwhile_;
};

// The temporary file the printing makes beside its target.
QString temporaryFileIn(const QString& folder)
{
    const QStringList made = QDir(folder).entryList({QStringLiteral(".quendrix-*")}, QDir::Files | QDir::Hidden | QDir::System);
    return made.size() == 1 ? QDir(folder).filePath(made.front()) : QString();
}

} // namespace

// What another user or program does to a shared folder while the report is printed into it does
// not lead the document anywhere else: it goes into the file the program made, which replaces the
// old report only while it is still there under its own name, and a file elsewhere keeps its bytes.
TEST_F(ReportToFile, AFolderChangedDuringThePrintingLeadsTheDocumentNowhereElse)
{
    QTemporaryDir place;
    const QString elsewhere = place.filePath(QStringLiteral("own.txt"));
    const QString shared = place.filePath(QStringLiteral("shared"));
    const QString moved = place.filePath(QStringLiteral("moved"));
    const struct {
        const char* name;
        std::function<void()> meanwhile;
        // Where the report is found afterwards, and what the user is told.
        QString report;
        QString reason;
    } cases[] = {
        {"the temporary name swapped for a link to a file elsewhere",
         [&] {
             const QString made = temporaryFileIn(shared);
             ASSERT_TRUE(QFile::remove(made));
             ASSERT_TRUE(QFile::link(elsewhere, made));
         },
         shared + "/report.pdf", "Another program changed the file while it was being written."},
        {"the folder renamed",
         [&] { ASSERT_TRUE(QDir().rename(shared, moved)); },
         moved + "/report.pdf", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(QDir(place.path()).mkdir(QStringLiteral("shared")));
        writeFile(shared + "/report.pdf", "old report");
        writeFile(elsewhere, "the user's own file");
        MessageRecorder told;
        PrinterWithInterruption printer(shared + "/report.pdf", c.meanwhile);
        EXPECT_EQ(paintReportOn(printer, smallReport()), c.reason.isEmpty());
        EXPECT_EQ(contents(elsewhere), "the user's own file");
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(told.requests.isEmpty());
            EXPECT_TRUE(pdfText(c.report).contains("HS-5363"));
            EXPECT_EQ(filesIn(moved), QStringList({"report.pdf"}));
        } else {
            ASSERT_EQ(told.requests.size(), 1);
            EXPECT_EQ(told.requests.at(0).text, notPrinted(shared + "/report.pdf", c.reason));
            EXPECT_EQ(contents(c.report), "old report");
            // What now has the temporary name is not the program's own: it stays.
            EXPECT_EQ(QFileInfo(temporaryFileIn(shared)).symLinkTarget(), elsewhere);
        }
        for (const QString& folder : {shared, moved})
            QDir(folder).removeRecursively();
    }
}

// The document is written through the file the program made, whose name may be longer than the
// system takes in one path.
TEST_F(ReportToFile, AFileBeyondTheLongestPathIsPrinted)
{
    QTemporaryDir place;
    QString path = place.path();
    const QString folder(250, 'f');
    // Only a remover that walks folder by folder reaches that deep.
    const auto removeAll = qScopeGuard([&] { QProcess::execute(QStringLiteral("rm"), {QStringLiteral("-rf"), place.filePath(folder)}); });
    int at = ::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    while (QFile::encodeName(path).size() <= PATH_MAX) {
        ASSERT_EQ(::mkdirat(at, QFile::encodeName(folder).constData(), 0700), 0);
        const int inner = ::openat(at, QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        ASSERT_GE(at = inner, 0);
        path += '/' + folder;
    }
    const auto closeFolder = qScopeGuard([at] { ::close(at); });
    PdfPrinterSource printer(path + "/report.pdf");
    EXPECT_TRUE(printReport(smallReport(), nullptr));
    EXPECT_TRUE(messages.requests.isEmpty());
    QFile report;
    const int written = ::openat(at, "report.pdf", O_RDONLY | O_CLOEXEC);
    ASSERT_TRUE(report.open(written, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    const QByteArray bytes = report.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF"));
}

// As an export: another user's link in a shared folder is not followed, and the file it leads to
// stays as it was.
TEST_F(ReportToFile, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a link to another user";
    QTemporaryDir folder;
    const QString shared = folder.filePath(QStringLiteral("shared"));
    const QString kept = folder.filePath(QStringLiteral("report.pdf"));
    const QString link = shared + QStringLiteral("/report.pdf");
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("shared")));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 01777), 0);
    writeFile(kept, "old report");
    ASSERT_TRUE(QFile::link(kept, link));
    if (lchown(QFile::encodeName(link).constData(), 23456, 23456) != 0)
        GTEST_SKIP() << "a link cannot be given to another user here: " << qt_error_string(errno).toStdString();
    PdfPrinterSource printer(link);
    EXPECT_FALSE(printReport(smallReport(), nullptr));
    ASSERT_EQ(messages.requests.size(), 1);
    EXPECT_EQ(messages.requests.at(0).text,
              notPrinted(link, "A link that another user has put in a shared folder is not followed:\n" + link));
    EXPECT_EQ(contents(kept), "old report");
    EXPECT_EQ(filesIn(folder.path()), QStringList({"report.pdf"}));
    EXPECT_EQ(filesIn(shared), QStringList({"report.pdf"}));
}
