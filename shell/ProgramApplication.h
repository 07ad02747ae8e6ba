#pragma once

#include <QApplication>

// The program's application object, the first thing the program makes. From its start, a
// write past a file-size limit fails and is told like any failed write, instead of ending the
// program. Its delivery of events is the last resort for a fault that no command caught: the
// fault is told and the event loop goes on, with everything the user has open.
class ProgramApplication final : public QApplication
{
    Q_OBJECT

public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
