#include "windows/common/results/DimensionDrawing.h"

#include "windows/common/results/DimensionPainting.h"
#include "windows/common/results/MetafilePrescan.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QPainter>
#include <QSvgRenderer>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <locale.h>
#include <cstring>

namespace {

// libwmf keeps font and colour state that is not known to be safe across concurrent
// sessions: one session plays at a time in the whole program.
QMutex& libraryTurn()
{
    static QMutex mutex;
    return mutex;
}

// libwmf writes the SVG's numbers with the printf family, which follows LC_NUMERIC: under a
// locale with a decimal comma it would write "12,5". While the guard lives, the calling
// thread alone uses the C locale; the locale it used before comes back at the end.
class CLocaleOnThisThread
{
public:
    CLocaleOnThisThread() : c_(newlocale(LC_ALL_MASK, "C", locale_t(nullptr)))
    {
        if (c_)
            previous_ = uselocale(c_);
    }
    ~CLocaleOnThisThread()
    {
        if (!c_)
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    CLocaleOnThisThread(const CLocaleOnThisThread&) = delete;
    CLocaleOnThisThread& operator=(const CLocaleOnThisThread&) = delete;

    bool ok() const { return c_ != locale_t(nullptr); }

private:
    locale_t c_;
    locale_t previous_ = locale_t(nullptr);
};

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

// What libwmf reads and writes in one session, and its bounds. The file is given a byte at a
// time, as the library asks for it both when it scans and when it plays; past the deadline,
// once cancelled, or once the SVG would pass MaximumSvgSize, every read is an end of file, which ends the
// scan or the play at its next record. The library takes an end of file between records for
// the end of the drawing, so whoever plays must ask `exceeded` to tell a refusal from a whole.
class BoundedSession
{
public:
    BoundedSession(const QByteArray& input, std::chrono::milliseconds playTime, const std::atomic<bool>* cancelled)
        : input_(input), deadline_(playTime), cancelled_(cancelled)
    {
        output_.context = this;
        output_.sputs = &BoundedSession::write;
        output_.reset = &BoundedSession::rewind;
    }
    BoundedSession(const BoundedSession&) = delete;
    BoundedSession& operator=(const BoundedSession&) = delete;

    wmf_error_t attachInput(wmfAPI* api) { return wmf_bbuf_input(api, &read, &seek, &tell, this); }
    wmfStream* output() { return &output_; }
    bool exceeded() const { return exceeded_; }
    const QByteArray& text() const { return text_; }

private:
    // The clock and the cancel are asked at the first read and once per this many reads after it.
    static constexpr quint64 ReadsPerClockReading = 4096;

    static int read(void* context)
    {
        auto* self = static_cast<BoundedSession*>(context);
        if (self->reads_++ % ReadsPerClockReading == 0
            && (self->deadline_.hasExpired() || (self->cancelled_ && self->cancelled_->load())))
            self->exceeded_ = true;
        if (self->exceeded_ || self->position_ >= self->input_.size())
            return EOF;
        return static_cast<unsigned char>(self->input_[self->position_++]);
    }
    // As a file: a position past the end is allowed and reads an end of file.
    static int seek(void* context, long position)
    {
        if (position < 0)
            return -1;
        static_cast<BoundedSession*>(context)->position_ = position;
        return 0;
    }
    static long tell(void* context)
    {
        return static_cast<long>(static_cast<const BoundedSession*>(context)->position_);
    }
    static int write(char* text, void* context)
    {
        auto* self = static_cast<BoundedSession*>(context);
        const qsizetype length = qsizetype(std::strlen(text));
        if (self->exceeded_ || self->text_.size() + length > DimensionDrawing::MaximumSvgSize) {
            self->exceeded_ = true;
            return EOF;
        }
        self->text_.append(text, length);
        return 0;
    }
    static int rewind(void* context)
    {
        static_cast<BoundedSession*>(context)->text_.clear();
        return 0;
    }

    const QByteArray& input_;
    qsizetype position_ = 0;
    quint64 reads_ = 0;
    QDeadlineTimer deadline_;
    const std::atomic<bool>* cancelled_;
    wmfStream output_{};
    QByteArray text_;
    bool exceeded_ = false;
};

// The SVG text of a metafile and its size at 96 dpi; empty on any library error, past the
// deadline, once cancelled or past the output bound.
QByteArray playToSvg(const QByteArray& bytes, std::chrono::milliseconds playTime, const std::atomic<bool>* cancelled,
                     QSize& size)
{
    const QMutexLocker turn(&libraryTurn());
    const CLocaleOnThisThread numbersInC;
    BoundedSession bounds(bytes, playTime, cancelled);
    WmfSession session;
    if (!numbersInC.ok() || !session.ok())
        return {};
    wmfAPI* api = session.api();
    if (bounds.attachInput(api) != wmf_E_None)
        return {};
    wmfD_Rect box;
    if (wmf_scan(api, 0, &box) != wmf_E_None || bounds.exceeded())
        return {};
    unsigned int width = 0;
    unsigned int height = 0;
    if (wmf_display_size(api, &width, &height, 96, 96) != wmf_E_None)
        return {};
    if (width == 0 || height == 0 || width > DimensionDrawing::MaximumSide || height > DimensionDrawing::MaximumSide)
        return {};
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = bounds.output();
    device->Description = nullptr;
    device->bbox = box;
    device->width = width;
    device->height = height;
    const wmf_error_t played = wmf_play(api, 0, &box);
    // The session must not reach the stream once it is gone.
    device->out = nullptr;
    if (played != wmf_E_None || bounds.exceeded())
        return {};
    size = QSize(static_cast<int>(width), static_cast<int>(height));
    return bounds.text();
}

} // namespace

DimensionDrawing DimensionDrawing::load(const QString& path, const std::atomic<bool>* cancelled)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumFileSize)
        return {};
    return fromBytes(file.read(MaximumFileSize + 1), MaximumPlayTime, cancelled);
}

DimensionDrawing DimensionDrawing::fromBytes(const QByteArray& bytes, std::chrono::milliseconds playTime,
                                             const std::atomic<bool>* cancelled)
{
    DimensionDrawing drawing;
    if (bytes.isEmpty() || bytes.size() > MaximumFileSize)
        return drawing;
    if (MetafilePrescan::check(bytes) != MetafilePrescan::Finding::Playable)
        return drawing;
    QSize size;
    const QByteArray svg = playToSvg(bytes, playTime, cancelled, size);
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

QImage DimensionDrawing::picture(QSize size, std::chrono::milliseconds drawTime, const std::atomic<bool>* cancelled) const
{
    if (!isReadable() || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    DimensionPainting painting(image, drawTime, cancelled);
    {
        QPainter painter(&painting);
        QSvgRenderer(svg_).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    }
    return painting.stopped() ? QImage() : image;
}
