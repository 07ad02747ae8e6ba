/*
 * Parses the application version with QVersionNumber and prints only its first three segments, so
 * any fourth segment is dropped.
 */
#include "shell/VersionText.h"

#include <QCoreApplication>
#include <QVersionNumber>

QString programVersionText()
{
    const QVersionNumber version = QVersionNumber::fromString(QCoreApplication::applicationVersion());
    return QStringLiteral("%1.%2.%3").arg(version.majorVersion()).arg(version.minorVersion()).arg(version.microVersion());
}
