/*
 * Turns the results list into data for export and the clipboard. listedColumns and listedRows read
 * lvCps exactly as it is shown, and compressorLookup gives a function from a row key to the
 * compressor in the current Selection. The export and copy commands pass these three to the export
 * and clipboard builders. Copy runs only when copiesAnyRow allows it.
 */
#include "windows/common/base/SelectionWindowBase.h"

#include "engine/clsSelections.h"
#include "windows/common/export/Clipboard.h"
#include "windows/common/export/ExportToFile.h"
#include "windows/common/export/ResultsClipboardText.h"
#include "windows/common/results/ResultsListBuilder.h"
#include "windows/common/results/ResultsListRoles.h"

#include <QTreeWidget>

void SelectionWindowBase::ExportCPS()
{
    exportToChosenFile(ExportTable::results(listedColumns(), listedRows()), this);
}

void SelectionWindowBase::ExportPolynomials()
{
    exportToChosenFile(ExportTable::polynomials(listedRows(), compressorLookup()), this);
}

void SelectionWindowBase::CopyToClipBoard()
{
    // Without a calculated row among the selection the command is off, whoever calls it.
    if (!copiesAnyRow())
        return;
    copyTextToClipboard(ResultsClipboardText::build(listedColumns(), listedRows(), compressorLookup()));
}

bool SelectionWindowBase::copiesAnyRow() const
{
    return resultsShown() && ResultsClipboardText::copiesAnyRow(listedRows(), compressorLookup());
}

// Column 0 is skipped. Every other column gives its Key role, read from the header item, and its
// header text.
std::vector<ListedColumn> SelectionWindowBase::listedColumns() const
{
    std::vector<ListedColumn> columns;
    const QTreeWidgetItem* header = lvCps_->headerItem();
    for (int column = 1; column < lvCps_->columnCount(); ++column)
        columns.push_back({header->data(column, ResultsListRole::Key).toString(), header->text(column)});
    return columns;
}

std::vector<ListedRow> SelectionWindowBase::listedRows() const
{
    std::vector<ListedRow> rows;
    // The lookup is built once and used for every row.
    const CompressorLookup compressor = compressorLookup();
    for (int i = 0; i < lvCps_->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvCps_->topLevelItem(i);
        ListedRow row;
        row.key = item->data(0, ResultsListRole::Key).toString();
        row.identity = item->data(0, ResultsListRole::Tag).toStringList();
        // The list shows each compressor row with the icon of its status.
        if (const clsCompressor* found = compressor(row.key))
            row.icon = ResultsListBuilder::statusIcon(*found);
        for (int column = 1; column < lvCps_->columnCount(); ++column)
            row.cells.append(item->text(column));
        // Selection is recorded per row, so the builders can tell selected rows from the rest.
        row.selected = item->isSelected();
        rows.push_back(row);
    }
    return rows;
}

// Captures the raw pointer Selection holds at this call, so the lookup keeps reading that
// selection. A null Selection gives a lookup that always returns null.
CompressorLookup SelectionWindowBase::compressorLookup() const
{
    const clsSelections* selection = Selection.get();
    return [selection](const QString& key) -> const clsCompressor* { return selection ? selection->Item(key) : nullptr; };
}
