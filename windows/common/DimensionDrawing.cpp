#include "windows/common/DimensionDrawing.h"

#include <QFile>
#include <QSvgRenderer>

#include <libwmf/api.h>
#include <libwmf/svg.h>

#include <cstring>
#include <vector>

namespace {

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

// The SVG text of a metafile and its size at 96 dpi; empty on any library error.
QByteArray playToSvg(const QByteArray& bytes, QSize& size)
{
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
    wmf_svg_t* device = WMF_SVG_GetData(api);
    device->out = wmf_stream_create(api, nullptr);
    if (!device->out)
        return {};
    device->Description = nullptr;
    device->bbox = box;
    device->width = width;
    device->height = height;
    const wmf_error_t played = wmf_play(api, 0, &box);
    char* memory = nullptr;
    unsigned long length = 0;
    wmf_stream_destroy(api, device->out, &memory, &length);
    device->out = nullptr;
    if (played != wmf_E_None || !memory || length == 0)
        return {};
    // The stream's memory belongs to the session: copy it before the session ends.
    QByteArray svg(memory, static_cast<qsizetype>(length));
    size = QSize(static_cast<int>(width), static_cast<int>(height));
    return svg;
}

} // namespace

DimensionDrawing DimensionDrawing::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaximumFileSize)
        return {};
    return fromBytes(file.read(MaximumFileSize + 1));
}

DimensionDrawing DimensionDrawing::fromBytes(const QByteArray& bytes)
{
    DimensionDrawing drawing;
    if (bytes.isEmpty() || bytes.size() > MaximumFileSize)
        return drawing;
    QSize size;
    const QByteArray svg = playToSvg(bytes, size);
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
