#include "forms/QtMessageSink.h"

#include "core/DialogRunner.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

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
// the box is the message as written, so a path pasted elsewhere names the same file.
TEST(QtMessageSink, WhatIsCopiedFromTheBoxIsTheTextAsWritten)
{
    const QString path = "/tmp/" + QString(60, QLatin1Char('n')) + '/' + QString(60, QLatin1Char('m')) + ".csv";
    MessageRequest request;
    request.text = "The export file could not be written:\n" + path;
    const auto selectFrom = [](QLabel& label, const QString& start) {
        const qsizetype from = label.text().indexOf(start);
        label.setSelection(static_cast<int>(from), static_cast<int>(label.text().size() - from));
        label.setFocus();
        QTest::keyClick(&label, Qt::Key_C, Qt::ControlModifier);
    };
    const struct {
        const char* copy;
        std::function<void(QLabel&)> gesture;
        QString copied;
    } cases[] = {
        {"the path selected, then Ctrl+C", [&](QLabel& label) { selectFrom(label, QStringLiteral("/tmp/")); }, path},
        {"everything selected, then Ctrl+C", [&](QLabel& label) { selectFrom(label, QStringLiteral("The export")); },
         request.text},
        // As Qt's own copy of the whole box does where it offers one (on Windows).
        {"the text as the box shows it", [](QLabel& label) { QGuiApplication::clipboard()->setText(label.text()); },
         request.text},
    };
    for (const auto& c : cases) {
        QGuiApplication::clipboard()->clear();
        ShownMessageBox look([&](QMessageBox& box) {
            box.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
            auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            ASSERT_TRUE(label->text().contains(QChar(0x200B))) << "the long names wrap on the screen";
            c.gesture(*label);
        });
        QtMessageSink sink;
        sink.show(request);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.copied) << c.copy;
    }
}
