/*
 * Builds the save-dialog request for exports and keeps the folder of the last written export for
 * the rest of the run. request() reads that folder through startFolder(), and rememberWritten()
 * updates it only after a successful write. completedName() adds the selected filter's extension
 * to the name the dialog returns.
 */
#include "windows/common/export/ExportFileChoice.h"

#include "core/ModuleApplication.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Function-local static: empty until the first successful export, then shared by every caller.
QString& lastExportFolder()
{
    static QString folder;
    return folder;
}

} // namespace

SaveFileRequest ExportFileChoice::request(QWidget* parent)
{
    SaveFileRequest request;
    request.parent = parent;
    request.title = oApplication().DictionaryRead(QStringLiteral("frmselection.export.title"));
    request.filters = {QStringLiteral("XML (*.xml)"), QStringLiteral("CSV (*.csv)")};
    request.selectedFilter = CsvFilter;
    request.folder = startFolder();
    // The dialog would ask about the name typed, which the extension rule may change: the
    // export asks about the file it will write.
    request.confirmOverwrite = false;
    return request;
}

QString ExportFileChoice::startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The remembered folder is skipped when it was never set or is no longer a directory. For
    // example, a deleted last folder falls back to Documents, and a missing Documents folder falls
    // back to home.
    for (const QString& folder : {lastExportFolder(), documents}) {
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QDir::homePath();
}

void ExportFileChoice::rememberWritten(const QString& path)
{
    // Keeps only the folder: /home/u/out/a.csv stores /home/u/out.
    lastExportFolder() = QFileInfo(path).absolutePath();
}

QString ExportFileChoice::completedName(const QString& path, int filterIndex)
{
    QString extension;
    switch (filterIndex) {
    case XmlFilter: extension = QStringLiteral(".xml"); break;
    case CsvFilter: extension = QStringLiteral(".csv"); break;
    // An unknown filter index, such as 0, adds nothing.
    default: return path;
    }
    // The check ignores letter case: with CSV, "data.CSV" stays as it is, "data" becomes
    // "data.csv" and "data.xml" becomes "data.xml.csv".
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}
