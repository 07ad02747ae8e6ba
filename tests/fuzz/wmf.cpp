// The bytes of a dimension drawing: refused, or played within its bounds into an SVG that
// draws.

#include "FuzzApplication.h"
#include "FuzzSupport.h"

#include "windows/common/results/DimensionDrawing.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::ensureApplication();
    const DimensionDrawing drawing =
        DimensionDrawing::fromBytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!drawing.isReadable())
        return 0;
    const QSize natural = drawing.naturalSize();
    fuzz::check(!natural.isEmpty() && natural.width() <= DimensionDrawing::MaximumSide
                    && natural.height() <= DimensionDrawing::MaximumSide,
                "the drawing's size is out of bounds");
    fuzz::check(drawing.svg().size() <= DimensionDrawing::MaximumSvgSize, "the SVG is larger than its bound");
    const QImage picture = drawing.picture(natural.scaled(64, 64, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    fuzz::check(!picture.isNull(), "a readable drawing gives no picture");
    return 0;
}
