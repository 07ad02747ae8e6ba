#include "windows/common/export/ExportFileChoice.h"

#include "core/ModuleApplication.h"

SaveFileRequest ExportFileChoice::request(QWidget* parent)
{
    SaveFileRequest request;
    request.parent = parent;
    request.title = oApplication().DictionaryRead(QStringLiteral("frmselection.export.title"));
    request.filters = {QStringLiteral("XML (*.xml)"), QStringLiteral("CSV (*.csv)")};
    request.selectedFilter = CsvFilter;
    // The dialog would ask about the name typed, which the extension rule may change: the
    // export asks about the file it will write.
    request.confirmOverwrite = false;
    return request;
}

QString ExportFileChoice::completedName(const QString& path, int filterIndex)
{
    QString extension;
    switch (filterIndex) {
    case XmlFilter: extension = QStringLiteral(".xml"); break;
    case CsvFilter: extension = QStringLiteral(".csv"); break;
    default: return path;
    }
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}
