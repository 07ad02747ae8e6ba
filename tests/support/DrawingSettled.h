#pragma once

#include "windows/common/results/DimensionView.h"

#include <QTest>

// Lets the event loop run until the pane has read and drawn what it was last asked for.
inline bool drawingSettled(const DimensionView& view)
{
    return QTest::qWaitFor([&view] { return !view.isLoading(); }, 60000);
}
