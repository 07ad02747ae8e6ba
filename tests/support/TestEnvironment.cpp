#include "tests/support/TestEnvironment.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

void prepareTestPaths()
{
    QStandardPaths::setTestModeEnabled(true);
}

TestEnvironment::TestEnvironment()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsFolder_.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Holmvak"));
    QCoreApplication::setApplicationName(QStringLiteral("Quendrix"));
    installMessageSink(&unexpectedMessage_);
}

TestEnvironment::~TestEnvironment()
{
    installMessageSink(nullptr);
}

MessageAnswer TestEnvironment::UnexpectedMessage::show(const MessageRequest& request)
{
    ADD_FAILURE() << "unexpected message box: " << request.text.toStdString();
    return MessageAnswer::Cancel;
}
