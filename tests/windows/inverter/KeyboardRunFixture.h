#pragma once

#include "tests/support/SelectionWindowDriving.h"
#include "tests/support/SelectionWindowsTest.h"

#include "engine/clsSelections.h"
#include "model/clsProjectConditions.h"
#include "shell/frmpG.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTreeWidget>

#include <functional>
#include <string>

// Both selection windows inside the real main window, worked by keys and clicks as the system
// delivers them: to the main window's handle, never to a widget directly.
class KeyboardRunFixture : public SelectionWindowsTest, protected SelectionWindowDriving
{
protected:
    struct Kind
    {
        qint32 kind;
        const char* series;
    };
    static constexpr Kind Kinds[] = {{SelectionWindow::Standard, "DNR-H"}, {SelectionWindow::Inverter, "PQM-GD"}};

    // A window with R134A and the kind's series, calculated once by F5 from "Evap. dew", then
    // clicked into that field again.
    SelectionWindowBase& calculatedWindow(const Kind& kind)
    {
        SelectionWindowBase& window = openSelectionWindow(kind.kind);
        choose(window, QStringLiteral("lstRefrigerants"), QStringLiteral("R134A"));
        choose(window, QStringLiteral("lstSeries"), QString::fromLatin1(kind.series));
        clickInto(window, "txtTED");
        press(Qt::Key_F5);
        QCoreApplication::processEvents();
        clickInto(window, "txtTED");
        return window;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(main->windowHandle(), key, modifiers);
    }

    static QLineEdit* textBox(SelectionWindowBase& window, const char* name)
    {
        return window.field(QString::fromLatin1(name))->textBox();
    }

    static void clickInto(SelectionWindowBase& window, const char* name)
    {
        QTest::mouseClick(textBox(window, name), Qt::LeftButton);
    }

    // What the user does while the next run goes: done once, when the run has calculated its
    // first compressor and yields to the program's events.
    void duringTheRun(std::function<void()> action)
    {
        frmpG& progress = main->progressWindow();
        pending_ = std::move(action);
        QObject::disconnect(hold_);
        hold_ = QObject::connect(progress.pg(), &QProgressBar::valueChanged, [this](int percent) {
            if (percent > 0 && pending_) {
                const std::function<void()> action = std::move(pending_);
                pending_ = nullptr;
                action();
            }
        });
    }

    void TearDown() override
    {
        QObject::disconnect(hold_);
        SelectionWindowsTest::TearDown();
    }

    void expectKeyboardOn(QWidget* widget, const std::string& context)
    {
        EXPECT_EQ(QApplication::activeWindow(), main.get()) << context;
        EXPECT_EQ(QApplication::focusWidget(), widget) << context;
    }

    static void closeWindow(SelectionWindowBase& window)
    {
        window.Quit();
        QCoreApplication::processEvents();
    }

private:
    std::function<void()> pending_;
    QMetaObject::Connection hold_;
};
