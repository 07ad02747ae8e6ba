#pragma once

#include <QProcess>
#include <QString>

// An X server of the test's own (Xvfb), on a display number it picks itself; where none can be
// started, unavailable says why.
class VirtualXServer
{
public:
    VirtualXServer()
    {
        server_.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x480x24"});
        // The server writes its display's number and a line end once it takes clients.
        bool ready = server_.waitForStarted();
        while (ready && !server_.canReadLine())
            ready = server_.waitForReadyRead(10000);
        if (!ready)
            unavailable = QStringLiteral("no X server (Xvfb) starts here: ") + server_.errorString();
        else
            display = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
    }
    ~VirtualXServer()
    {
        server_.terminate();
        server_.waitForFinished();
    }
    VirtualXServer(const VirtualXServer&) = delete;
    VirtualXServer& operator=(const VirtualXServer&) = delete;

    QString display;
    QString unavailable;

private:
    QProcess server_;
};
