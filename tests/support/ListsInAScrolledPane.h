#pragma once

#include "controls/AdvanceText.h"
#include "controls/ctlCombo.h"
#include "core/Twips.h"
#include "tests/support/ConditionsPaneInView.h"
#include "windows/common/base/SelectionWindowBase.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// A selection window made short and narrow, so that its conditions pane scrolls both ways, and
// the lists of its fields opened there as a user opens them: with a click on the field's button.
class ListsInAScrolledPane
{
protected:
    // Both of the pane's scroll bars show, and the window is the active one.
    static void makeShortAndNarrow(SelectionWindowBase& window)
    {
        window.resize(330, 300);
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.frame1SideScrollbar()->isVisible());
        ASSERT_TRUE(window.frame1Scrollbar()->isVisible());
    }

    // Every list a user can open, its field's row the first and the last one in view, the pane
    // scrolled sideways to its end and so far that the field's button just shows at the right:
    // the whole list lies in the part of the pane in view, right under or over its field and
    // across its text box. The keyboard is in another field, so that the press on the button
    // gives it to the list's field: the release still lands on the button under the pointer.
    static void expectEveryListInView(SelectionWindowBase& window, const std::string& context)
    {
        const struct
        {
            const char* name;
            bool toTheEnd; // else the button just in view
            bool firstRow; // else the last row in view
        } positions[] = {
            {"the pane's end across, the first row", true, true},
            {"the pane's end across, the last row", true, false},
            {"its button at the right, the first row", false, true},
            {"its button at the right, the last row", false, false},
        };
        for (const auto& position : positions) {
            for (AdvanceText* field : listFields(window)) {
                const std::string where = context + ", " + field->Name().toStdString() + ", " + position.name;
                window.field(QStringLiteral("txtTED"))->textBox()->setFocus(Qt::OtherFocusReason);
                QScrollBar& across = *window.frame1SideScrollbar();
                if (position.toTheEnd)
                    across.setValue(across.maximum());
                else
                    scrollButtonToTheRight(window, *field);
                scrollRowTo(window, *field, position.firstRow);
                const QRect inView = visiblePartInWindow(window);
                ASSERT_TRUE(inView.contains(rectInWindow(window, *field->buttonPart()))) << where << ": no button to click";
                clickAsThePointerDoes(*field->buttonPart());
                const ctlCombo& dropDown = *window.dropDown();
                ASSERT_TRUE(dropDown.isVisibleTo(&window)) << where;
                const QRect list = rectInWindow(window, dropDown);
                EXPECT_TRUE(inView.contains(list)) << where << ": the list " << text(list) << " in view " << text(inView);
                // Within a pixel: the pane, the field and the list each round their twips to pixels.
                const QRect row = rectInWindow(window, *field);
                const QRect box = rectInWindow(window, *field->textBox());
                EXPECT_TRUE(std::abs(list.top() - (row.bottom() + 1)) <= 1 || std::abs(list.bottom() + 1 - row.top()) <= 1)
                    << where << ": the list " << text(list) << " apart from its field " << text(row);
                EXPECT_TRUE(list.left() <= box.right() && list.right() >= box.left())
                    << where << ": the list " << text(list) << " beside its text box " << text(box);
                QTest::keyClick(dropDown.list(), Qt::Key_Escape);
            }
        }
    }

    // The pane scrolled while the field's list is open, with another entry highlighted but not
    // chosen: the list closes, the field keeps its key and has the keyboard back, and the pane
    // stays where the user scrolled it, also where that leaves the field out of view.
    static void expectAScrollClosesTheList(SelectionWindowBase& window, const QString& name)
    {
        const struct
        {
            const char* name;
            std::function<void(SelectionWindowBase&)> scroll;
        } scrolls[] = {
            {"a wheel notch on the scroll bar", [](SelectionWindowBase& w) { wheelNotchUp(*w.frame1Scrollbar()); }},
            {"a click on the scroll bar's upper arrow",
             [](SelectionWindowBase& w) { clickFirstArrow(*w.frame1Scrollbar()); }},
            {"a click on the side bar's left arrow",
             [](SelectionWindowBase& w) { clickFirstArrow(*w.frame1SideScrollbar()); }},
            {"a click on the scroll bar's trough", [](SelectionWindowBase& w) { clickPage(*w.frame1Scrollbar()); }},
        };
        AdvanceText& field = *window.field(name);
        for (const auto& scroll : scrolls) {
            QTest::mouseClick(field.textBox(), Qt::LeftButton);
            QScrollBar& across = *window.frame1SideScrollbar();
            across.setValue(across.maximum());
            scrollRowTo(window, field, true);
            const QString key = field.Key();
            QTest::mouseClick(field.buttonPart(), Qt::LeftButton);
            ctlCombo& dropDown = *window.dropDown();
            ASSERT_TRUE(dropDown.isVisible()) << scroll.name;
            QListWidget& list = *dropDown.list();
            QTest::keyClick(&list, list.currentRow() == 0 ? Qt::Key_Down : Qt::Key_Up);
            QScrollBar& down = *window.frame1Scrollbar();
            QSignalSpy downMoves(&down, &QScrollBar::valueChanged);
            QSignalSpy acrossMoves(&across, &QScrollBar::valueChanged);
            scroll.scroll(window);
            ASSERT_FALSE(downMoves.isEmpty() && acrossMoves.isEmpty()) << scroll.name << ": the pane did not scroll";
            EXPECT_FALSE(dropDown.isVisible()) << scroll.name << ": the list stays where its field was";
            EXPECT_EQ(field.Key(), key) << scroll.name;
            EXPECT_EQ(QApplication::focusWidget(), field.textBox()) << scroll.name;
            for (const QSignalSpy* moves : {&downMoves, &acrossMoves}) {
                EXPECT_LE(moves->size(), 1) << scroll.name << ": the pane went back after the user's scroll";
            }
        }
    }

private:
    static std::vector<AdvanceText*> listFields(const SelectionWindowBase& window)
    {
        std::vector<AdvanceText*> fields;
        for (AdvanceText* field : window.inputFields())
            if (field->Locked() && field->ButtonVisible() && field->Enabled() && field->isVisibleTo(&window))
                fields.push_back(field);
        return fields;
    }

    // The pane scrolled sideways so that the field's button ends at the right of the part in view.
    static void scrollButtonToTheRight(SelectionWindowBase& window, const AdvanceText& field)
    {
        const QRect button(field.buttonPart()->mapTo(window.Frame1(), QPoint()), field.buttonPart()->size());
        QScrollBar& across = *window.frame1SideScrollbar();
        across.setValue(across.value() + static_cast<int>(pixelsToTwips(button.right() - visiblePart(window).right())));
    }

    // The pane scrolled down or up so that the field's row is the first or the last one in view,
    // as far as the bar goes.
    static void scrollRowTo(SelectionWindowBase& window, const AdvanceText& field, bool first)
    {
        const QRect inView = visiblePart(window);
        const QRect row(field.mapTo(window.Frame1(), QPoint()), field.size());
        const int pixels = first ? row.top() - inView.top() : row.bottom() - inView.bottom();
        QScrollBar& down = *window.frame1Scrollbar();
        down.setValue(down.value() + static_cast<int>(pixelsToTwips(pixels)));
    }

    static QRect rectInWindow(const SelectionWindowBase& window, const QWidget& widget)
    {
        return {widget.mapTo(&window, QPoint()), widget.size()};
    }

    static std::string text(const QRect& rect)
    {
        std::ostringstream out;
        out << "(" << rect.left() << ", " << rect.top() << ", " << rect.width() << " x " << rect.height() << ")";
        return out.str();
    }

    static void wheelNotchUp(QScrollBar& bar)
    {
        const QPoint middle = bar.rect().center();
        QWheelEvent wheel(middle, bar.mapToGlobal(middle), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&bar, &wheel);
    }

    // A click as a user's pointer makes it, through the window: the press may move the keyboard
    // and with it the pane, and the release then goes to the pressed widget where the pointer
    // still is, not where the widget has gone.
    static void clickAsThePointerDoes(QWidget& widget)
    {
        QWindow& handle = *widget.window()->windowHandle();
        const QPoint at = handle.mapFromGlobal(widget.mapToGlobal(widget.rect().center()));
        QTest::mousePress(&handle, Qt::LeftButton, {}, at);
        QTest::mouseRelease(&handle, Qt::LeftButton, {}, at);
    }

    // A page down, or up where the bar is at its end: a click on its trough beside the arrow.
    static void clickPage(QScrollBar& bar)
    {
        const int y = bar.value() < bar.maximum() ? bar.height() - bar.width() - 2 : bar.width() + 2;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, y));
    }

    // The arrow at the bar's upper (or left) end.
    static void clickFirstArrow(QScrollBar& bar)
    {
        const int inset = (bar.orientation() == Qt::Vertical ? bar.width() : bar.height()) / 2;
        QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.orientation() == Qt::Vertical ? QPoint(bar.width() / 2, inset)
                                                                                       : QPoint(inset, bar.height() / 2));
    }
};
