#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

// Compares an export with its expected bytes kept beside the tests; a mismatch leaves the
// actual bytes in the temporary folder for a look.
inline void expectGolden(const QByteArray& actual, const QString& name)
{
    QFile file(qEnvironmentVariable("QUENDRIX_SOURCE_DIR") + QStringLiteral("/tests/windows/common/export/golden/") + name);
    const QByteArray expected = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (actual == expected)
        return;
    const QString actualPath = QDir::temp().filePath(QStringLiteral("actual-") + name);
    QFile out(actualPath);
    if (out.open(QIODevice::WriteOnly))
        out.write(actual);
    ADD_FAILURE() << name.toStdString() << " differs from its golden file; the actual bytes are in "
                  << actualPath.toStdString();
}
