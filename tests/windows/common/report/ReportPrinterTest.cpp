#include "windows/common/report/ReportPrinter.h"

#include "core/DialogRunner.h"
#include "tests/support/MessageRecorder.h"
#include "tests/support/PdfPrinterSource.h"
#include "tests/support/PdfText.h"
#include "windows/common/report/ReportContent.h"

#include <QFile>
#include <QPrintDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
