// The bytes of a dimension drawing: refused, or played within its bounds into an SVG that
// draws, within its own bounds, into the picture the dimension pane asks for.

#include "FuzzApplication.h"
#include "FuzzSupport.h"

#include "windows/common/results/DimensionDrawing.h"
#include "windows/common/results/DimensionView.h"

#include <QImage>

namespace {

// The dimension pane of a selection window of 1200 x 800 pixels; the rasteriser's work grows with it.
constexpr QSize PaneSize(776, 355);

} // namespace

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
    const QSize picture = DimensionView::pictureSize(natural, PaneSize);
    const QImage drawn = drawing.picture(picture);
    fuzz::check(drawn.isNull() || drawn.size() == picture, "the picture is not of the size asked for");
    return 0;
}
