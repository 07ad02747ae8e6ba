#include "windows/common/export/ExportToFile.h"

#include "core/MessageSink.h"
#include "core/ModuleApplication.h"
#include "windows/common/export/CsvExportWriter.h"
#include "windows/common/export/ExportFileChoice.h"
#include "windows/common/export/ExportTable.h"
#include "windows/common/export/FileReplacement.h"
#include "windows/common/export/RowsetXmlWriter.h"
#include "windows/common/export/WriteFailureReason.h"
#include "windows/common/export/WriteTarget.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Asked once before a file is replaced, about the file that is: for a link, the file it leads
// to. Only a regular file is replaced (saveWholeFile): anything else, and a name under which
// nothing may be written, is told without a question.
bool replacementAgreed(const QString& path)
{
    const WriteTarget target(path);
    if (target.refused() || !target.existing() || !S_ISREG(target.existing()->st_mode))
        return true;
    const QString replaced = QFileInfo(path).isSymLink() ? target.path() : path;
    const QString question = QDir::toNativeSeparators(replaced) + QStringLiteral("\n\n")
                             + oApplication().DictionaryRead(QStringLiteral("frmselection.export.replace"));
    return MsgBox(question, MessageIcon::Question, MessageButtons::YesNo) == MessageAnswer::Yes;
}

} // namespace

bool exportToChosenFile(const ExportTable& table, QWidget* parent)
{
    const std::optional<ChosenFile> chosen = chooseSaveFile(ExportFileChoice::request(parent));
    if (!chosen)
        return false;
    const QString path = ExportFileChoice::completedName(chosen->path, chosen->filterIndex);
    if (!replacementAgreed(path))
        return false;
    const QByteArray bytes = ExportFileChoice::writesXml(chosen->filterIndex) ? RowsetXmlWriter::write(table)
                                                                              : CsvExportWriter::write(table);
    const std::optional<QString> failure = saveWholeFile(path, bytes);
    if (!failure) {
        ExportFileChoice::rememberWritten(path);
        return true;
    }
    MsgBox(WriteFailureReason::message(QStringLiteral("frmselection.export.failed"), path, *failure), MessageIcon::Exclamation);
    return false;
}

std::optional<QString> saveWholeFile(const QString& path, const QByteArray& bytes)
{
    FileReplacement file(path);
    file.write(bytes);
    if (file.commit())
        return std::nullopt;
    return file.failure();
}
