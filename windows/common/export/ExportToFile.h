#pragma once

#include <QByteArray>
#include <QString>

class ExportTable;
class QWidget;

// Asks for the export file and writes the table there, as XML or CSV by the filter chosen.
// A cancel ends silently. When a file of the completed name (the one that will be written)
// exists, the user is asked once, about that name, before it is replaced. A file that cannot be written
// is told with its name and the system's reason; an old file of that name is replaced only
// by a complete new one. True when a file was written.
bool exportToChosenFile(const ExportTable& table, QWidget* parent);

// Replaces the file with the bytes, all or nothing; the system's reason when it fails,
// else an empty text. Only a regular file is replaced: a folder, device or pipe of that
// name is refused.
QString saveWholeFile(const QString& path, const QByteArray& bytes);
