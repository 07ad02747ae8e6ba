/*
 * Checks that chooseSaveFile asks through a QFileDialog in save mode built from a SaveFileRequest
 * when no other chooser is installed, and that installFileChooser swaps choosers. FileDialogAnswer
 * becomes the dialog runner and clears the chooser for its lifetime, then restores both, so a
 * lambda answers each dialog instead of a user. The request's filter indexes count from 1 in both
 * directions.
 */
#include "core/DialogRunner.h"
#include "core/FileChooser.h"

#include <QFileDialog>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the program's chooser through a dialog runner that looks at the file dialog and
// answers it.
class FileDialogAnswer final : public DialogRunner
{
public:
    // Each install call returns what it replaces; those are kept for the destructor. Clearing the
    // chooser makes chooseSaveFile reach the program's own dialog.
    explicit FileDialogAnswer(std::function<int(QFileDialog&)> answer)
        : answer_(std::move(answer)), previousRunner_(installDialogRunner(this)), previousChooser_(installFileChooser(nullptr))
    {
    }
    ~FileDialogAnswer() override
    {
        // Restored in the reverse order of installation.
        installFileChooser(previousChooser_);
        installDialogRunner(previousRunner_);
    }

    int run(QDialog& dialog) override
    {
        auto* fileDialog = qobject_cast<QFileDialog*>(&dialog);
        EXPECT_NE(fileDialog, nullptr);
        // Any other kind of dialog fails the expectation and is rejected without reaching the
        // answer.
        return fileDialog ? answer_(*fileDialog) : QDialog::Rejected;
    }

private:
    std::function<int(QFileDialog&)> answer_;
    DialogRunner* previousRunner_;
    FileChooser* previousChooser_;
};

SaveFileRequest exportRequest()
{
    SaveFileRequest request;
    request.title = QStringLiteral("Export to...");
    request.filters = {QStringLiteral("XML (*.xml)"), QStringLiteral("CSV (*.csv)")};
    // Counts from 1: 2 names "CSV (*.csv)", which the dialog must then show as selected.
    request.selectedFilter = 2;
    return request;
}

} // namespace

TEST(FileChooser, TheProgramsChooserAsksThroughASaveDialog)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list"));
    FileDialogAnswer answer([&](QFileDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Export to...");
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog.nameFilters(), QStringList({"XML (*.xml)", "CSV (*.csv)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), "CSV (*.csv)");
        EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_TRUE(dialog.defaultSuffix().isEmpty());
        dialog.selectNameFilter(QStringLiteral("XML (*.xml)"));
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept(); // the file dialog's own accept, through QDialog
        return dialog.result();
    });
    const std::optional<ChosenFile> chosen = chooseSaveFile(exportRequest());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->path, path);
    // XML is the first filter, so picking it comes back as 1.
    EXPECT_EQ(chosen->filterIndex, 1);
}

TEST(FileChooser, ACancelChoosesNothing)
{
    FileDialogAnswer answer([](QFileDialog& dialog) {
        dialog.reject();
        return dialog.result();
    });
    EXPECT_FALSE(chooseSaveFile(exportRequest()));
}

TEST(FileChooser, InstallingHandsBackTheChooserBefore)
{
    struct Fixed final : FileChooser
    {
        std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest&) override { return ChosenFile{"a.csv", 2}; }
    } fixed;
    FileChooser* before = installFileChooser(&fixed);
    EXPECT_EQ(chooseSaveFile(exportRequest())->path, "a.csv");
    // Putting the earlier chooser back returns the fixed one, so every install hands back its
    // predecessor.
    EXPECT_EQ(installFileChooser(before), &fixed);
}
