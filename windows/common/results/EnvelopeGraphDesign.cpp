/*
 * Creates a named ctlGraph styled for the envelope: axis lines hidden, and a grid shown every 5 in
 * light grey.
 */
#include "windows/common/results/EnvelopeGraphDesign.h"

#include "controls/ctlGraph.h"

ctlGraph* newEnvelopeGraph(const QString& name, QWidget* parent)
{
    auto* graph = new ctlGraph(name, parent);
    graph->setAxisVisible(false);
    graph->setAxisColor(0x8080FF);
    graph->setGridGap(5);
    graph->setGridVisible(true);
    graph->setGridColor(0xE0E0E0);
    return graph;
}
