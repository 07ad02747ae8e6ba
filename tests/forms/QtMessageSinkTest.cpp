#include "forms/QtMessageSink.h"

#include "core/DialogRunner.h"
#include "tests/support/VirtualXServer.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Shows the message box as the program would, looks at it and answers it with OK.
class ShownMessageBox final : public DialogRunner
{
public:
    explicit ShownMessageBox(std::function<void(QMessageBox&)> look)
        : look_(std::move(look)), previous_(installDialogRunner(this))
    {
    }
    ~ShownMessageBox() override { installDialogRunner(previous_); }

    int run(QDialog& dialog) override
    {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        EXPECT_NE(box, nullptr);
        if (!box)
            return QDialog::Rejected;
        box->show();
        look_(*box);
        box->hide();
        return QMessageBox::Ok;
    }

private:
    std::function<void(QMessageBox&)> look_;
    DialogRunner* previous_;
};

} // namespace

// A path of names of the longest length has no space to wrap at: the box still fits the
// screen and shows every character of it.
TEST(QtMessageSink, ALongPathWrapsWithinTheScreen)
{
    const QString name(255, QLatin1Char('n'));
    MessageRequest request;
    request.text = "The export file could not be written:\n/tmp/" + name + '/' + name
                   + ".csv\n\nThe folder does not allow new files:\n/tmp/" + name;
    bool looked = false;
    ShownMessageBox look([&](QMessageBox& box) {
        looked = true;
        EXPECT_LE(box.frameGeometry().width(), box.screen()->availableGeometry().width());
        const auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        // With wrapping on, the narrowest the label can be: as wide as its longest unbroken word.
        EXPECT_LE(label->minimumSizeHint().width(), label->width());
        const QRect wrapped
            = QFontMetrics(label->font()).boundingRect(QRect(0, 0, label->width(), 1 << 20), Qt::TextWrapAnywhere, request.text);
        EXPECT_GE(label->height(), wrapped.height());
    });
    QtMessageSink sink;
    EXPECT_EQ(sink.show(request), MessageAnswer::Ok);
    EXPECT_TRUE(looked);
}

// The zero-width spaces that let a long name wrap are for the screen: what the user copies from
// the box pastes as written, so a path pasted elsewhere names the same file, also one with a
// zero-width space of its own. And the clipboard and the X11 selection belong to whoever set them
// last: while the box is up, another program's copy (xclip's) stays as it is, and that program's.
// Both need a platform whose clipboard has owners (the offscreen one tells none): a program of
// its own on an X server of the test's own.
TEST(QtMessageSink, OnX11OnlyTheBoxsOwnCopiesAreChanged)
{
    VirtualXServer server;
    if (!server.unavailable.isEmpty())
        GTEST_SKIP() << server.unavailable.toStdString();
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        << "xclip is missing (scripts/install-deps.sh installs it)";
    expectCleanRun(server, QStringLiteral(MESSAGE_BOX_COPIES), 60000);
}
