#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

// Save-file questions go through the file chooser: the program's own (registered at start-up by
// the widget library) shows a file dialog through the dialog runner; tests install one that
// answers at once.

struct SaveFileRequest
{
    QWidget* parent = nullptr;
    QString title;
    QStringList filters;    // "XML (*.xml)", ...
    int selectedFilter = 1; // 1-based
    QString fileName;       // offered name; empty offers none
    QString folder;         // empty: the chooser's own choice
    bool confirmOverwrite = true;
};

struct ChosenFile
{
    QString path;        // full path
    int filterIndex = 0; // 1-based position of the filter left selected
};

class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // nullopt when the user cancels.
    virtual std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request) = 0;
};

FileChooser& fileChooser();
// nullptr restores the program's own; the chooser installed before is handed back.
FileChooser* installFileChooser(FileChooser* chooser);

std::optional<ChosenFile> chooseSaveFile(const SaveFileRequest& request);
