#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <gtest/gtest.h>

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

    // The environment of a program that is to show its windows on this server.
    QProcessEnvironment clientEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        return environment;
    }

    QString display;
    QString unavailable;

private:
    QProcess server_;
};

// Runs a test program of ours on the server: it tells its faults on standard error, and its exit
// code is their number.
inline void expectCleanRun(const VirtualXServer& server, const QString& program, int timeoutMilliseconds)
{
    QProcess run;
    run.setProcessEnvironment(server.clientEnvironment());
    run.start(program);
    ASSERT_TRUE(run.waitForFinished(timeoutMilliseconds)) << program.toStdString();
    EXPECT_EQ(run.exitStatus(), QProcess::NormalExit) << program.toStdString();
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
}
