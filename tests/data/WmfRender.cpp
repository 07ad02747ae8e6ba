#include "tests/data/WmfRender.h"

#include <libwmf/api.h>
#include <libwmf/gd.h>

#include <QColor>

#include <cstdio>
#include <memory>
#include <vector>

QImage renderWmf(const QByteArray& bytes)
{
    wmfAPI_Options options{};
    options.function = wmf_gd_function;
    wmfAPI* api = nullptr;
    if (wmf_api_create(&api, WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return {};
    }
    const std::unique_ptr<wmfAPI, decltype(&wmf_api_destroy)> owner(api, wmf_api_destroy);
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    wmfD_Rect bbox{};
    unsigned int width = 0, height = 0;
    if (wmf_mem_open(api, data.data(), long(data.size())) != wmf_E_None || wmf_scan(api, 0, &bbox) != wmf_E_None ||
        wmf_display_size(api, &width, &height, 96, 96) != wmf_E_None || width == 0 || height == 0)
        return {};
    // libwmf frees its image itself only after writing it out, so it goes through a PNG file.
    const std::unique_ptr<FILE, decltype(&std::fclose)> png(std::tmpfile(), std::fclose);
    if (!png)
        return {};
    wmf_gd_t* device = WMF_GD_GetData(api);
    device->type = wmf_gd_png;
    device->flags |= WMF_GD_OUTPUT_FILE;
    device->file = png.get();
    device->width = width;
    device->height = height;
    device->bbox = bbox;
    if (wmf_play(api, 0, &bbox) != wmf_E_None || std::fflush(png.get()) != 0 || std::fseek(png.get(), 0, SEEK_END) != 0)
        return {};
    QByteArray encoded(qsizetype(std::ftell(png.get())), '\0');
    std::rewind(png.get());
    if (std::fread(encoded.data(), 1, size_t(encoded.size()), png.get()) != size_t(encoded.size()))
        return {};
    return QImage::fromData(encoded, "PNG");
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    return dark;
}
