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

    // "Export to..." (a dictionary text), XML then CSV with CSV preselected, no offered name, in
    // startFolder(); the dialog asks nothing about an existing file, since the name it returns may
    // yet be completed.
    static SaveFileRequest request(QWidget* parent);
    // Where the dialog opens: the folder of the file the last export of this session wrote, as
    // long as it exists, else the user's documents folder, else the home folder. Both selection
    // windows share it.
    static QString startFolder();
    static void rememberWritten(const QString& path);

    // The XML filter writes XML; any other filter index writes CSV.
    static bool writesXml(int filterIndex) { return filterIndex == XmlFilter; }
    static QString completedName(const QString& path, int filterIndex);
};
