#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class ExportTable;
class QWidget;

// Asks for the export file and writes the table there, as XML or CSV by the filter chosen.
// A cancel ends silently. When a file of the completed name (the one that will be written)
// exists, the user is asked once, about that name (for a link, the file it leads to), before
// it is replaced. A file that cannot be written
// is told with its name and the reason in plain words; an old file of that name is replaced only
// by a complete new one. The texts are the dictionary's. True when a file was written; the next
// export's dialog then opens in its folder.
bool exportToChosenFile(const ExportTable& table, QWidget* parent);

// Replaces the file with the bytes, all or nothing (FileReplacement): nothing when written,
// else why not in plain words.
std::optional<QString> saveWholeFile(const QString& path, const QByteArray& bytes);
