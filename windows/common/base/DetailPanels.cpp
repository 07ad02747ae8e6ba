/*
 * Computes pane rectangles in twips from measured sizes alone, without touching any widget.
 * layOutDetailPanels places the panels of the detail tabs, and layOutPolynomialPane places the
 * polynomial pane's button, table and note.
 */
#include "windows/common/base/DetailPanels.h"

#include <algorithm>

DetailPanelPlacement layOutDetailPanels(const DetailPanelSizes& s)
{
    const FrameClient& c = s.client;
    DetailPanelPlacement p;
    p.messages = {c.left, c.top, c.width, c.height};
    // Example: a client height of 3000 and labels 600 high give a top of 2430; the graph then ends
    // 30 above that, at a height of 2400 when the client top is 0.
    p.graphLabels = {c.left - 8, c.height - s.graphLabelsHeight + 30, c.width + 15, s.graphLabelsHeight};
    p.graph = {c.left, c.top, c.width, p.graphLabels.top - 30};
    p.scrollBar = {s.outerWidth - s.scrollBarWidth, c.top, s.scrollBarWidth, c.height};
    p.sheet = {c.left, c.top, c.width - s.scrollBarWidth, c.height + 5000};
    p.dimension = {c.left, c.top, c.width, c.height};
    p.polynomials = {c.left, c.top, c.width, c.height};
    p.messagesColumnWidth = c.width - 15;
    return p;
}

PolynomialPanePlacement layOutPolynomialPane(const PolynomialPaneSizes& s)
{
    const FrameClient& c = s.client;
    PolynomialPanePlacement p;
    p.buttonTop = c.height - s.buttonHeight - 60;
    p.buttonLeft = c.width - s.buttonWidth - 60;
    const double guideY = p.buttonTop - 60;
    p.table = {c.left, c.top, c.width, guideY - 60};
    const double noteLeft = c.left + 30;
    // Clamped to 0 when the button leaves no room; without a height callback the note gets zero
    // height.
    const double noteWidth = std::max(0.0, std::min(s.noteLineWidth, p.buttonLeft - 60 - noteLeft));
    const double noteHeight = s.noteHeightForWidth ? s.noteHeightForWidth(noteWidth) : 0;
    p.note = {noteLeft, c.height - noteHeight - 100, noteWidth, noteHeight};
    return p;
}
