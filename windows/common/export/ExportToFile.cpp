#include "windows/common/export/ExportToFile.h"

#include "core/MessageSink.h"
#include "windows/common/export/CsvExportWriter.h"
#include "windows/common/export/ExportFileChoice.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/RowsetXmlWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool exportToChosenFile(const ExportTable& table, QWidget* parent)
{
    const std::optional<ChosenFile> chosen = chooseSaveFile(ExportFileChoice::request(parent));
    if (!chosen)
        return false;
    const QString path = ExportFileChoice::completedName(chosen->path, chosen->filterIndex);
    // Only a regular file is replaced (saveWholeFile): anything else is refused without a question.
    if (QFileInfo(path).isFile()) {
        const QString question = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                     .arg(QDir::toNativeSeparators(path));
        if (MsgBox(question, MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
            return false;
    }
    const QByteArray bytes = ExportFileChoice::writesXml(chosen->filterIndex) ? RowsetXmlWriter::write(table)
                                                                              : CsvExportWriter::write(table);
    const QString failure = saveWholeFile(path, bytes);
    if (failure.isEmpty())
        return true;
    MsgBox(QStringLiteral("The export file could not be written:\n%1\n\n%2").arg(QDir::toNativeSeparators(path), failure),
           MessageIcon::Exclamation);
    return false;
}

QString saveWholeFile(const QString& path, const QByteArray& bytes)
{
    // The new file is renamed over the old one, which would turn a device or a pipe into a
    // plain file.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile())
        return QStringLiteral("It is not a regular file, so it is not replaced.");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return QString();
}
