#pragma once

#include "windows/common/results/SupportRow.h"

#include <QString>
#include <QStringList>

#include <vector>

class clsCompressor;
class clsOutputs;
class clsSelections;

// What a selection window's results list shows, worked out without widgets: the columns
// from the list's column definitions, and one group row per group followed by its
// compressor rows, each with its status icon and formatted cells, in the window's unit
// system. The window's filler only copies this into its list.
struct ResultsColumn
{
    QString key;
    QString text;
    QString tag; // the column's description, the header's tooltip
    int width = 0; // twips
    bool rightAligned = false;
};

struct ResultsRow
{
    QString key;  // "@" + group text for a group row, else the compressor key
    QString text;
    QStringList identity; // refrigerant, series and model; none for a group row
    QString icon; // an ImageList16 key
    int indent = 0;
    QStringList cells; // one per result column (the name column has none)
};

struct ResultsList
{
    std::vector<ResultsColumn> columns; // the name column first
    std::vector<ResultsRow> rows;
    QStringList faultyDefinitions; // column definitions left out as faults of the stored list
};

struct ResultsListInput
{
    QString columnDefinitions;            // lvCps' Tag: key|name|description|unit|visibility;...
    std::vector<SupportRow> supportRows;  // in the engine's order
    int groupBy = 0;                      // 0 by refrigerant, 1 by series and model
    int measureUnit = 0;                  // 0 SI, 1 English
    int economizerMode = 0;               // cmbEco's key as a number
    QString nameColumnText;               // "variables.compressor.name" translated
    QString degreeSign;                   // "general.variable03" translated
    QString redCellText = QStringLiteral("  "); // the cells of a row in error
};

class ResultsListBuilder
{
public:
    // Rebuilds `resultColumns` from the definitions. In English units each compressor that
    // gets values is given its "ikw/ton" (the only change made to a compressor).
    static ResultsList build(const ResultsListInput& input, clsSelections* selection, clsOutputs& resultColumns);

    // "ledgreen", "ledorange" (attention), "ledred" (error, or an economizer that did not finish).
    static QString statusIcon(const clsCompressor& compressor);

    // Whether a column of that visibility code shows.
    static bool isShown(int visibility, int measureUnit, int economizerMode);

    // The cell text of one result column of a compressor row that is not red.
    static QString cellText(const QString& key, clsCompressor& compressor, int measureUnit);
};
