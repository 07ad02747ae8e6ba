#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

// A dimension drawing (a Windows metafile) turned into SVG by libwmf, ready for a
// QSvgRenderer. Anything that cannot be read whole gives an unreadable drawing, never a
// failure the caller has to catch.
class DimensionDrawing
{
public:
    static constexpr qint64 MaximumFileSize = 8 * 1024 * 1024;
    static constexpr int MaximumSide = 20000; // pixels

    // Reads the file; unreadable when it is missing, empty, above 8 MiB, not a metafile
    // libwmf can play, or when its SVG is empty, invalid or absurdly large.
    static DimensionDrawing load(const QString& path);
    // The same from the file's bytes.
    static DimensionDrawing fromBytes(const QByteArray& bytes);

    bool isReadable() const { return !svg_.isEmpty(); }
    const QByteArray& svg() const { return svg_; }
    QSize naturalSize() const { return size_; } // pixels at 96 dpi

private:
    QByteArray svg_;
    QSize size_;
};
