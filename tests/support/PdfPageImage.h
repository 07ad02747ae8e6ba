#pragma once

#include <QImage>
#include <QProcess>
#include <QString>

// The first page of a PDF file as pdftoppm draws it (poppler-utils); a null image when it cannot.
inline QImage pdfFirstPage(const QString& path, int dotsPerInch)
{
    QProcess tool;
    tool.start(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                                            QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-png"), path});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QImage();
    return QImage::fromData(tool.readAllStandardOutput(), "PNG");
}
