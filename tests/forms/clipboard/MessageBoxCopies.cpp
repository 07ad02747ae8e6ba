#include "core/DialogRunner.h"
#include "forms/BreakableText.h"
#include "forms/QtMessageSink.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <functional>

// Shows the program's message box on the X server it is given and copies while the box is up:
// from another program (xclip) to the clipboard and to the X11 selection, and from the box
// itself. Every fault is told on stderr; the exit code is their number.
namespace {

int faults = 0;

void fault(const QString& what)
{
    ++faults;
    std::fprintf(stderr, "%s\n", qUtf8Printable(what));
}

const char* xclipName(QClipboard::Mode mode)
{
    return mode == QClipboard::Clipboard ? "clipboard" : "primary";
}

// What another program pasting from the clipboard or the selection gets.
QString pasted(QClipboard::Mode mode)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", xclipName(mode)});
    // This program answers the request from its event loop.
    if (!QTest::qWaitFor([&] { return xclip.state() == QProcess::NotRunning; }, 10000))
        fault(QStringLiteral("xclip -o did not end"));
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

void anotherProgramsCopyIsLeftAlone(QClipboard::Mode mode)
{
    const QString theirs = QStringLiteral("P\u200BQ");
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-quiet", "-i", "-selection", xclipName(mode)});
    xclip.write(theirs.toUtf8());
    xclip.closeWriteChannel();
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString where = QString::fromLatin1(xclipName(mode)) + QStringLiteral(": ");
    if (!QTest::qWaitFor([&] { return clipboard->text(mode) == theirs; }, 10000))
        fault(where + QStringLiteral("the other program's copy never arrived"));
    QTest::qWait(300);
    if (xclip.state() != QProcess::Running)
        fault(where + QStringLiteral("the other program lost what it copied"));
    if (pasted(mode) != theirs)
        fault(where + QStringLiteral("the other program's copy was changed to \"") + pasted(mode) + '"');
    xclip.terminate();
    xclip.waitForFinished();
}

void theBoxsOwnCopiesAreAsWritten(QMessageBox& box, const BreakableText& text)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const auto copyFrom = [label](const QString& start) {
        const qsizetype from = label->text().indexOf(start);
        label->setSelection(static_cast<int>(from), static_cast<int>(label->text().size() - from));
        label->setFocus();
        QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
    };
    const QString written = text.written();
    const struct {
        const char* copy;
        std::function<void()> gesture;
        QString pasted;
    } cases[] = {
        {"the path selected, then Ctrl+C", [&] { copyFrom(QStringLiteral("/tmp/")); }, written.mid(written.indexOf("/tmp/"))},
        {"everything selected, then Ctrl+C", [&] { copyFrom(QStringLiteral("The export")); }, written},
        // As Qt's own copy of the whole box does where it offers one (on Windows).
        {"the text as the box shows it", [&] { QGuiApplication::clipboard()->setText(label->text()); }, written},
    };
    for (const auto& c : cases) {
        c.gesture();
        if (pasted(QClipboard::Clipboard) != c.pasted)
            fault(QString::fromLatin1(c.copy) + QStringLiteral(": pastes as \"") + pasted(QClipboard::Clipboard) + '"');
    }

    // A double click on the long name selects a part of it, which X11 offers as its selection.
    const QPoint name = label->rect().center() + QPoint(0, label->height() / 4);
    QTest::mouseDClick(label, Qt::LeftButton, Qt::NoModifier, name);
    if (!label->hasSelectedText())
        fault(QStringLiteral("a double click selected nothing"));
    const QString selected = text.writtenPart(label->selectionStart(), label->selectedText().size());
    if (pasted(QClipboard::Selection) != selected)
        fault(QStringLiteral("the mouse's selection pastes as \"") + pasted(QClipboard::Selection) + "\", not \"" + selected + '"');
}

class CopyingWhileShown final : public DialogRunner
{
public:
    explicit CopyingWhileShown(const BreakableText& text) : text_(text) {}
    int run(QDialog& dialog) override
    {
        auto& box = static_cast<QMessageBox&>(dialog);
        box.show();
        if (!QTest::qWaitForWindowExposed(&box))
            fault(QStringLiteral("the box never showed"));
        for (QClipboard::Mode mode : {QClipboard::Clipboard, QClipboard::Selection})
            anotherProgramsCopyIsLeftAlone(mode);
        theBoxsOwnCopiesAreAsWritten(box, text_);
        box.hide();
        return QMessageBox::Ok;
    }

private:
    const BreakableText& text_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // A file name with a zero-width space of its own, long enough to be broken for the screen.
    MessageRequest request;
    request.text = QStringLiteral("The export file could not be written:\n/tmp/") + QString(30, QLatin1Char('n'))
                   + QStringLiteral("\u200B") + QString(30, QLatin1Char('m')) + QStringLiteral(".csv");
    const BreakableText text(request.text);
    CopyingWhileShown runner(text);
    installDialogRunner(&runner);
    QtMessageSink().show(request);
    installDialogRunner(nullptr);
    return faults;
}
