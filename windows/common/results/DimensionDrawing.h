#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>

// A dimension drawing (a Windows metafile) turned into SVG by libwmf. Anything that cannot be
// read whole, or that would cost more than any real drawing does, gives an unreadable drawing,
// never a failure the caller has to catch; so does a picture that cannot be drawn within its
// bounds. Safe to use from any thread: the library's sessions take turns, each in the C
// locale. Whoever may stop waiting passes `cancelled`: once it is set, reading and drawing end
// at their next check, as if past their time.
class DimensionDrawing
{
public:
    static constexpr qint64 MaximumFileSize = 8 * 1024 * 1024;
    static constexpr int MaximumSide = 20000; // pixels
    static constexpr qint64 MaximumSvgSize = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds MaximumPlayTime{3000}; // scanning and playing together
    static constexpr std::chrono::milliseconds MaximumDrawTime{3000}; // one picture

    // Reads the file; unreadable when it is missing, empty, above 8 MiB, beyond the bounds of
    // MetafilePrescan, not a metafile libwmf can play within MaximumPlayTime, or when its SVG
    // is empty, invalid, larger than MaximumSvgSize or absurdly large a picture.
    static DimensionDrawing load(const QString& path, const std::atomic<bool>* cancelled = nullptr);
    // The same from the file's bytes; `playTime` bounds libwmf's work on them.
    static DimensionDrawing fromBytes(const QByteArray& bytes, std::chrono::milliseconds playTime = MaximumPlayTime,
                                      const std::atomic<bool>* cancelled = nullptr);

    bool isReadable() const { return !svg_.isEmpty(); }
    const QByteArray& svg() const { return svg_; }
    QSize naturalSize() const { return size_; } // pixels at 96 dpi
    // The whole drawing scaled into `size` pixels, on a transparent ground; null when
    // unreadable, and when it cannot be drawn within `drawTime` and DimensionPainting's bound
    // on each line's outline.
    QImage picture(QSize size, std::chrono::milliseconds drawTime = MaximumDrawTime,
                   const std::atomic<bool>* cancelled = nullptr) const;

private:
    QByteArray svg_;
    QSize size_;
};
