#include "windows/common/DimensionDrawing.h"

#include "windows/common/MetafilePrescan.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstring>
#include <vector>

namespace {

// libwmf keeps font and colour state that is not known to be safe across concurrent
// sessions: one session plays at a time in the whole program.
QMutex& libraryTurn()
{
    static QMutex mutex;
    return mutex;
}

// One libwmf session; destroyed on every path, which also frees what the library allocated.
class WmfSession
{
public:
    WmfSession()
    {
        wmfAPI_Options options;
        std::memset(&options, 0, sizeof options);
        options.function = wmf_svg_function;
        const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
        if (wmf_api_create(&api_, flags, &options) != wmf_E_None)
            failed_ = true;
    }
    ~WmfSession()
    {
        if (api_)
            wmf_api_destroy(api_);
    }
    WmfSession(const WmfSession&) = delete;
    WmfSession& operator=(const WmfSession&) = delete;

    wmfAPI* api() const { return api_; }
    bool ok() const { return !failed_ && api_ && api_->err == wmf_E_None; }

private:
    wmfAPI* api_ = nullptr;
    bool failed_ = false;
};

// Where the SVG device writes: kept in memory up to MaximumSvgSize, and the deadline of the
// play. Past either, the player is told to stop at its next record.
class BoundedOutput
{
public:
    explicit BoundedOutput(std::chrono::milliseconds playTime) : deadline_(playTime)
    {
        stream_.context = this;
        stream_.sputs = &BoundedOutput::write;
        stream_.reset = &BoundedOutput::reset;
    }
    BoundedOutput(const BoundedOutput&) = delete;
    BoundedOutput& operator=(const BoundedOutput&) = delete;

    wmfStream* stream() { return &stream_; }
    bool overflowed() const { return overflowed_; }
    const QByteArray& text() const { return text_; }

    // libwmf's progress call after each record played: non-zero ends the play.
    static int stopWanted(void* context, float)
    {
        const auto* self = static_cast<const BoundedOutput*>(context);
        return self->overflowed_ || self->deadline_.hasExpired() ? 1 : 0;
    }

private:
    static int write(char* text, void* context)
    {
        auto* self = static_cast<BoundedOutput*>(context);
        const qsizetype length = qsizetype(std::strlen(text));
        if (self->overflowed_ || self->text_.size() + length > DimensionDrawing::MaximumSvgSize) {
            self->overflowed_ = true;
            return EOF;
        }
        self->text_.append(text, length);
        return 0;
    }
    static int reset(void* context)
    {
        auto* self = static_cast<BoundedOutput*>(context);
        self->text_.clear();
        self->overflowed_ = false;
        return 0;
    }

    wmfStream stream_{};
    QByteArray text_;
    bool overflowed_ = false;
    QDeadlineTimer deadline_;
};

// The SVG text of a metafile and its size at 96 dpi; empty on any library error, past the
// deadline or past the output bound.
QByteArray playToSvg(const QByteArray& bytes, std::chrono::milliseconds playTime, QSize& size)
{
    const QMutexLocker turn(&libraryTurn());
    BoundedOutput output(playTime);
    WmfSession session;
    if (!session.ok())
        return {};
    wmfAPI* api = session.api();
    std::vector<unsigned char> input(bytes.begin(), bytes.end());
    if (wmf_mem_open(api, input.data(), static_cast<long>(input.size())) != wmf_E_None)
        return {};
    wmfD_Rect box;
    if (wmf_scan(api, 0, &box) != wmf_E_None)
        return {};
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(api, &width, &height, 96, 96) != wmf_E_None)
        return {};
    if (width == 0 || height == 0 || width > DimensionDrawing::MaximumSide || height > DimensionDrawing::MaximumSide)
        return {};
    wmf_status_function(api, &output, &BoundedOutput::stopWanted);
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = output.stream();
    device->Description = nullptr;
    device->bbox = box;
    device->width = width;
    device->height = height;
    const wmf_error_t played = wmf_play(api, 0, &box);
    // The session must not reach the stream once it is gone.
    device->out = nullptr;
    if (played != wmf_E_None || output.overflowed())
        return {};
    size = QSize(static_cast<int>(width), static_cast<int>(height));
    return output.text();
}

} // namespace

DimensionDrawing DimensionDrawing::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumFileSize)
        return {};
    return fromBytes(file.read(MaximumFileSize + 1));
}

DimensionDrawing DimensionDrawing::fromBytes(const QByteArray& bytes, std::chrono::milliseconds playTime)
{
    DimensionDrawing drawing;
    if (bytes.isEmpty() || bytes.size() > MaximumFileSize)
        return drawing;
    if (MetafilePrescan::check(bytes) != MetafilePrescan::Finding::Playable)
        return drawing;
    QSize size;
    const QByteArray svg = playToSvg(bytes, playTime, size);
    if (svg.isEmpty())
        return drawing;
    QSvgRenderer renderer(svg);
    const QSize rendered = renderer.defaultSize();
    if (!renderer.isValid() || rendered.isEmpty() || rendered.width() > MaximumSide || rendered.height() > MaximumSide)
        return drawing;
    drawing.svg_ = svg;
    drawing.size_ = size;
    return drawing;
}

QImage DimensionDrawing::picture(QSize size) const
{
    if (!isReadable() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(svg_).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
