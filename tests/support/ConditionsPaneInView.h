#pragma once

#include "controls/Container.h"
#include "windows/common/base/SelectionWindowBase.h"

#include <QRect>
#include <QScrollBar>

// The part of the conditions pane its caption bar and scroll bars leave uncovered, in the pane's
// own coordinates.
inline QRect visiblePart(const SelectionWindowBase& window)
{
    const Container& pane = *window.Frame1();
    QRect part = pane.rect();
    part.setTop(window.CoolFrame1()->geometry().bottom() + 1);
    if (window.frame1Scrollbar()->isVisible())
        part.setRight(window.frame1Scrollbar()->geometry().left() - 1);
    if (window.frame1SideScrollbar()->isVisible())
        part.setBottom(window.frame1SideScrollbar()->geometry().top() - 1);
    return part.intersected(pane.rect());
}

// The same part in the window's coordinates, where the drop-down list of its fields opens.
inline QRect visiblePartInWindow(const SelectionWindowBase& window)
{
    return visiblePart(window).translated(window.Frame1()->mapTo(&window, QPoint()));
}
