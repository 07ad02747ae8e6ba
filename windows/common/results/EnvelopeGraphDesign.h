#pragma once

class QString;
class QWidget;
class ctlGraph;

// A selection window's envelope graph (the limits tab's and the report's) as the windows
// design it: a light grey grid every 5 degrees and no axis lines, since a line at 0 °C or
// 0 °F would read as an edge of the envelope.
ctlGraph* newEnvelopeGraph(const QString& name, QWidget* parent);
