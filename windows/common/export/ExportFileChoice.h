#pragma once

#include "core/FileChooser.h"

#include <QString>

// How an export's file is asked for and named. The filter the user leaves selected alone
// decides the format and the extension: a name that does not end in the filter's
// extension (in any letter case) gets it appended; another index leaves the name as it is.
class ExportFileChoice
{
public:
    static constexpr int XmlFilter = 1;
    static constexpr int CsvFilter = 2;

    // "Export to..." (a dictionary text), XML then CSV with CSV preselected, no offered name or folder; the dialog
    // asks nothing about an existing file, since the name it returns may yet be completed.
    static SaveFileRequest request(QWidget* parent);

    // The XML filter writes XML; any other filter index writes CSV.
    static bool writesXml(int filterIndex) { return filterIndex == XmlFilter; }
    static QString completedName(const QString& path, int filterIndex);
};
