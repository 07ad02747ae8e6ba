/*
 * Writes the dimension drawing of a series or a model as a Windows metafile. The drawing has a
 * front view and a side view, built from rectangles given as fractions of the machine's length,
 * width and height, with the A, B and C dimensions. dimensionSheet computes one scale that fits
 * the shown model into both view rooms and the view height, and sets up one View per room to turn
 * fractions into sheet units. Sheet owns the WmfWriter and the pens, brushes and font made in its
 * constructor. Later calls cover earlier shapes, and finish deletes the objects before the bytes
 * are returned.
 */
#include "tools/pictures/DimensionSheet.h"

#include "tools/pictures/CompressorDimensions.h"
#include "tools/pictures/WmfWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The sheet: 6 x 4.2 inches in thousandths of an inch.
constexpr int unitsPerInch = 1000;
constexpr int sheetWidth = 6000, sheetHeight = 4200;
constexpr int baseLine = 3200;                      // the feet of both views
constexpr int frontLeft = 1100, frontRight = 3800;   // room of the front view
constexpr int sideLeft = 4300, sideRight = 5700;    // room of the side view
constexpr int viewHeight = 2300;
constexpr int textHeight = 170, titleHeight = 260;
// Colours are in the metafile's 0x00bbggrr order, the order colorRefOf produces.
constexpr std::uint32_t black = 0x000000, white = 0xFFFFFF, grey = 0x808080, dimensionBlue = 0x804000;

std::uint32_t colorRefOf(const std::string& hex)
{
    // The first character, such as #, is dropped and the rest is read as hex; a text that is not
    // hex makes stoul throw. The red and blue bytes are then swapped: #336699 gives 0x996633.
    const unsigned long rgb = std::stoul(hex.substr(1), nullptr, 16);
    return std::uint32_t((rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16);
}

// A light tint of the series colour for the bodies: a quarter colour, three quarters white.
std::uint32_t tintOf(std::uint32_t colorRef)
{
    std::uint32_t tint = 0;
    for (int shift : {0, 8, 16}) {
        const std::uint32_t c = colorRef >> shift & 0xFF;
        // Each channel moves three quarters of the way to 255: 0x33 (51) gives (51 + 765) / 4 =
        // 204.
        tint |= (c + 3 * 255) / 4 << shift;
    }
    return tint;
}

// The width of a dimension text at the sheet's text height, from Arial's advance widths (digits
// 0.556 em, capitals about 0.667, blank 0.278, hyphen 0.333), plus the quarter by which the
// program's metafile renderer draws it wider.
int shownTextWidth(const std::string& text)
{
    double em = 0;
    for (char c : text)
        em += c >= '0' && c <= '9' ? 0.556 : c == ' ' ? 0.278 : c == '-' ? 0.333 : 0.667;
    // "A 512" is 0.667 + 0.278 + 3 × 0.556 = 2.613 em. Times 1.25 and 170, that gives 555 units.
    return int(std::lround(1.25 * em * textHeight));
}

// Fractions of a view's width and height, measured from its left end and from the feet up.
struct Part {
    double x0, x1, y0, y1;
    bool body; // filled with the series tint, else white
};

struct View {
    int left, base;
    // scaleX and scaleY are the view's drawn width and height, so fraction 1 reaches the far end.
    // y counts up from base because sheet y grows downwards. With left 1100 and scaleX 2700,
    // x(0.5) is 2450.
    double scaleX, scaleY; // units per unit fraction
    int x(double f) const { return left + int(std::lround(f * scaleX)); }
    int y(double f) const { return base - int(std::lround(f * scaleY)); }
};

std::vector<Part> frontParts(const SeriesDescription& s, int heads)
{
    if (s.kind == CompressorKind::Reciprocating) {
        // These fractions follow the photo's layout: feet, motor housing, crankcase, a box over
        // the motor and a small piece left of the motor end. That piece starts at −0.03, so the
        // drawing reaches slightly past fraction 0.
        std::vector<Part> parts{{0.10, 0.25, 0, 0.05, false}, {0.72, 0.88, 0, 0.05, false},
                                {0.00, 0.46, 0.05, 0.62, true}, {0.42, 0.96, 0.05, 0.55, true},
                                {0.12, 0.30, 0.62, 0.78, false}, {-0.03, 0.00, 0.26, 0.42, false}};
        // Each head keeps a 4% gap at both ends of its pitch. cylinderHeadsOf returns at least 1
        // for this kind, so the pitch is finite.
        const double pitch = 0.50 / heads;
        for (int h = 0; h < heads; ++h)
            parts.push_back({0.45 + h * pitch + 0.04 * pitch, 0.45 + (h + 1) * pitch - 0.04 * pitch, 0.55, 0.82, true});
        // last is the left end of the last head's slot. The connection is centred half a pitch
        // further on, as a 0.40–0.60 neck from 0.82 to 0.86 and a 0.25–0.75 flange that reaches
        // the full height, 1.0.
        const double last = 0.45 + (heads - 1) * pitch;
        parts.push_back({last + 0.25 * pitch, last + 0.75 * pitch, 0.86, 1.0, false});
        parts.push_back({last + 0.40 * pitch, last + 0.60 * pitch, 0.82, 0.86, false});
        return parts;
    }
    const bool drive = s.inverter;
    // top matches the photo: 0.56 with a drive box, 0.80 without one. Narrow strips at 0.40–0.42
    // and 0.91–0.93 stand for the flanges between the motor, the body and the end cap. The box on
    // top, listed last, spans from top to 1.0.
    const double top = drive ? 0.56 : 0.80;
    std::vector<Part> parts{{0.12, 0.24, 0, 0.06, false}, {0.74, 0.86, 0, 0.06, false},
                            {0.00, 0.41, 0.06, top, true}, {0.41, 0.92, 0.10, top - 0.06, true},
                            {0.40, 0.42, 0.06, top + 0.02, false}, {0.91, 0.93, 0.08, top - 0.04, false},
                            {0.93, 1.00, 0.14, top - 0.12, false}, {0.46, 0.56, top - 0.06, top + 0.10, false}};
    if (drive)
        parts.push_back({0.03, 0.39, top, 1.0, false});
    else
        parts.push_back({0.10, 0.30, top, 1.0, false});
    return parts;
}

std::vector<Part> sideParts(const SeriesDescription& s)
{
    if (s.kind == CompressorKind::Reciprocating)
        return {{0.00, 1.00, 0, 0.05, false}, {0.12, 0.88, 0.05, 0.55, true}, {0.16, 0.84, 0.55, 0.82, true},
                {0.30, 0.70, 0.62, 0.78, false}, {0.40, 0.60, 0.86, 1.0, false}, {0.46, 0.54, 0.82, 0.86, false}};
    const double top = s.inverter ? 0.56 : 0.80;
    return {{0.00, 1.00, 0, 0.06, false}, {0.08, 0.92, 0.06, top, true}, {0.36, 0.64, top - 0.06, top + 0.10, false},
            {s.inverter ? 0.05 : 0.25, s.inverter ? 0.95 : 0.75, top, 1.0, false}};
}

class Sheet {
public:
    // The window covers the whole sheet, so all coordinates are sheet units from the top-left
    // corner. Anisotropic mapping lets the player stretch x and y separately to its target. The
    // transparent background mode draws the text without a filled box behind it. A negative font
    // height asks GDI for that character height, not cell height.
    Sheet(const SeriesDescription& s) : m_wmf(0, 0, sheetWidth, sheetHeight, unitsPerInch)
    {
        m_wmf.setMapMode(WmfWriter::anisotropic);
        m_wmf.setWindowOrg(0, 0);
        m_wmf.setWindowExt(sheetWidth, sheetHeight);
        m_wmf.setBkMode(WmfWriter::transparent);
        m_outline = m_wmf.createPen(WmfWriter::solidPen, 14, black);
        m_thin = m_wmf.createPen(WmfWriter::solidPen, 6, grey);
        m_dimension = m_wmf.createPen(WmfWriter::solidPen, 6, dimensionBlue);
        m_bodyBrush = m_wmf.createBrush(WmfWriter::solidBrush, tintOf(colorRefOf(s.pictures.colour)));
        m_whiteBrush = m_wmf.createBrush(WmfWriter::solidBrush, white);
        m_arrowBrush = m_wmf.createBrush(WmfWriter::solidBrush, dimensionBlue);
        m_font = m_wmf.createFont(-textHeight, 400, "Arial");
    }

    void title(const std::string& text)
    {
        // The bold font exists only for the title. m_font is selected back before the bold one is
        // deleted, because a selected object should not be deleted. The rule under the title runs
        // at y 820 from 300 to 300 units short of the right edge.
        const int bold = m_wmf.createFont(-titleHeight, 700, "Arial");
        m_wmf.selectObject(bold);
        m_wmf.setTextColor(black);
        m_wmf.setTextAlign(WmfWriter::alignCentre | WmfWriter::alignBaseline);
        m_wmf.textOut(sheetWidth / 2, 700, text);
        m_wmf.selectObject(m_font);
        m_wmf.deleteObject(bold);
        m_wmf.selectObject(m_outline);
        m_wmf.moveTo(300, 820);
        m_wmf.lineTo(sheetWidth - 300, 820);
    }

    // Every part gets the 14-unit black outline, and the brush chooses between tint and white.
    // Sheet y grows downwards, so a part's top edge is v.y(p.y1).
    void parts(const View& v, const std::vector<Part>& parts)
    {
        m_wmf.selectObject(m_outline);
        for (const Part& p : parts) {
            m_wmf.selectObject(p.body ? m_bodyBrush : m_whiteBrush);
            m_wmf.rectangle(v.x(p.x0), v.y(p.y1), v.x(p.x1), v.y(p.y0));
        }
    }

    // The rounded motor end of the front view, drawn before the housing covers its right half.
    void motorEnd(const View& v, double y0, double y1)
    {
        m_wmf.selectObject(m_outline);
        m_wmf.selectObject(m_bodyBrush);
        // The ellipse spans from −0.05 to 0.05 of the length, centred on the left end of the view,
        // so a bulge 0.05 wide stays visible.
        m_wmf.ellipse(v.x(-0.05), v.y(y1), v.x(0.05), v.y(y0));
    }

    // The cooling ribs of the motor housing.
    void ribs(const View& v, double y0, double y1)
    {
        m_wmf.selectObject(m_thin);
        // There are five fixed positions from 0.10 to 0.34 of the length, inset 0.03 from the
        // housing's top and bottom, drawn with the thin grey pen.
        for (double x : {0.10, 0.16, 0.22, 0.28, 0.34})
            m_wmf.polyline({{v.x(x), v.y(y0 + 0.03)}, {v.x(x), v.y(y1 - 0.03)}});
    }

    // The motor housing as seen from its end: a circle with the bolt circle of its cover.
    void motorCircle(const View& v, double y0, double y1)
    {
        // The radius comes from scaleY alone, because x fractions in the side view scale with the
        // width and would not give a round circle. For a reciprocating machine, y0 = 0.08 and y1 =
        // 0.59 give r = 0.255 of the drawn height. The cover circle is 3/4 of that radius, and the
        // 8 bolts lie at 45° steps on 0.87 of it, each 36 units wide.
        const double r = (y1 - y0) / 2;
        const int cx = v.x(0.5), cy = v.y(y0 + r);
        const int radius = int(std::lround(r * v.scaleY));
        m_wmf.selectObject(m_outline);
        m_wmf.selectObject(m_bodyBrush);
        m_wmf.ellipse(cx - radius, cy - radius, cx + radius, cy + radius);
        m_wmf.selectObject(m_thin);
        const int inner = radius * 3 / 4;
        m_wmf.ellipse(cx - inner, cy - inner, cx + inner, cy + inner);
        for (int bolt = 0; bolt < 8; ++bolt) {
            const double a = bolt * 3.14159265358979 / 4;
            const int bx = cx + int(std::lround(0.87 * radius * std::cos(a)));
            const int by = cy + int(std::lround(0.87 * radius * std::sin(a)));
            m_wmf.ellipse(bx - 18, by - 18, bx + 18, by + 18);
        }
    }

    // A dimension: extension lines from the outline, the line with arrow heads, the text (above
    // a horizontal line, or under it where it is wider than the room between the extension
    // lines; over the top end of a vertical one; y0 is the upper end).
    void horizontal(int x0, int x1, int from, int at, const std::string& text)
    {
        m_wmf.selectObject(m_dimension);
        m_wmf.moveTo(x0, from + 40);
        m_wmf.lineTo(x0, at + 60);
        m_wmf.moveTo(x1, from + 40);
        m_wmf.lineTo(x1, at + 60);
        m_wmf.moveTo(x0, at);
        m_wmf.lineTo(x1, at);
        arrow(x0, at, 1, 0);
        arrow(x1, at, -1, 0);
        m_wmf.setTextColor(dimensionBlue);
        m_wmf.setTextAlign(WmfWriter::alignCentre | WmfWriter::alignBaseline);
        // The text goes above the line when its shown width plus 60 on each side fits between the
        // extension lines; otherwise it goes under the line, one text height lower. "A 512" (555
        // units) needs 675. The extension lines start 40 beyond the outline and end 60 past the
        // dimension line.
        const bool fits = shownTextWidth(text) + 2 * 60 <= x1 - x0;
        m_wmf.textOut((x0 + x1) / 2, fits ? at - 50 : at + 80 + textHeight, text);
    }

    void vertical(int y0, int y1, int from, int at, const std::string& text)
    {
        m_wmf.selectObject(m_dimension);
        // The extension lines go left from the outline, and the text is centred on the line, 80
        // units above its upper end.
        m_wmf.moveTo(from - 40, y0);
        m_wmf.lineTo(at - 60, y0);
        m_wmf.moveTo(from - 40, y1);
        m_wmf.lineTo(at - 60, y1);
        m_wmf.moveTo(at, y0);
        m_wmf.lineTo(at, y1);
        arrow(at, y0, 0, 1);
        arrow(at, y1, 0, -1);
        m_wmf.setTextColor(dimensionBlue);
        m_wmf.setTextAlign(WmfWriter::alignCentre | WmfWriter::alignBaseline);
        m_wmf.textOut(at, y0 - 80, text);
    }

    std::vector<std::uint8_t> finish()
    {
        // The title's bold font is already deleted, so these seven are all the objects that
        // remain.
        for (int object : {m_outline, m_thin, m_dimension, m_bodyBrush, m_whiteBrush, m_arrowBrush, m_font})
            m_wmf.deleteObject(object);
        return m_wmf.finish();
    }

private:
    // A filled arrow head with its tip at (x, y), pointing against (dx, dy).
    void arrow(int x, int y, int dx, int dy)
    {
        // The head is 110 units long and 70 wide, with its base at (x + dx × 110, y + dy × 110).
        // With dx = 1 at the left end of a horizontal line, the tip is at x and the head extends
        // rightwards along the line.
        constexpr int length = 110, half = 35;
        m_wmf.selectObject(m_arrowBrush);
        m_wmf.polygon({{x, y},
                       {x + dx * length - dy * half, y + dy * length - dx * half},
                       {x + dx * length + dy * half, y + dy * length + dx * half}});
    }

    WmfWriter m_wmf;
    int m_outline, m_thin, m_dimension, m_bodyBrush, m_whiteBrush, m_arrowBrush, m_font;
};

// "A 512", or "A 512-640" over a series whose models differ.
std::string dimensionText(char letter, int low, int high)
{
    std::string text = std::string(1, letter) + " " + std::to_string(low);
    if (high != low)
        text += "-" + std::to_string(high);
    return text;
}

} // namespace

std::vector<std::uint8_t> dimensionSheet(const SeriesDescription& s, const ModelDescription* model)
{
    // With a model, the sheet shows that model and its own sizes. With null, it shows the
    // representative model, which throws for a series without models, and each of A, B and C
    // widens to its own lowest and highest value over all models, not those of a single model.
    const ModelDescription& shown = model ? *model : representativeModel(s);
    const CompressorDimensions d = dimensionsOf(s, shown);
    CompressorDimensions low = d, high = d;
    if (!model)
        for (const ModelDescription& m : s.models) {
            const CompressorDimensions md = dimensionsOf(s, m);
            low = {std::min(low.length, md.length), std::min(low.height, md.height), std::min(low.width, md.width)};
            high = {std::max(high.length, md.length), std::max(high.height, md.height), std::max(high.width, md.width)};
        }

    // One scale for both views keeps them in proportion. It is the smallest of front room /
    // length, side room / width and view height / height, taken from the shown model. For L 1200,
    // W 500 and H 700: 2700 / 1200 = 2.25, 1400 / 500 = 2.8 and 2300 / 700 ≈ 3.29, so the scale is
    // 2.25. That draws the front 2700 wide, the side 1125 wide and both 1575 high.
    const double scale = std::min({double(frontRight - frontLeft) / d.length, double(sideRight - sideLeft) / d.width,
                                   double(viewHeight) / d.height});
    const int frontWidth = int(std::lround(d.length * scale)), sideWidth = int(std::lround(d.width * scale));
    const int drawnHeight = int(std::lround(d.height * scale));
    // Each view is centred in its room, and both stand on baseLine. In the example the side view
    // starts at 4300 + (1400 − 1125) / 2 = 4437.
    const View front{frontLeft + (frontRight - frontLeft - frontWidth) / 2, baseLine, double(frontWidth), double(drawnHeight)};
    const View side{sideLeft + (sideRight - sideLeft - sideWidth) / 2, baseLine, double(sideWidth), double(drawnHeight)};

    Sheet sheet(s);
    sheet.title(model ? s.id + " " + model->id : s.id);
    // The motor fractions match the housing in frontParts: 0.05–0.62 for a reciprocating machine,
    // 0.06 to top for a screw. The motor end comes before the parts so the housing hides its right
    // half, and the ribs after them so they lie on the housing. The motor circle comes after the
    // side parts so it covers the side body.
    const double motorTop = s.kind == CompressorKind::Reciprocating ? 0.62 : s.inverter ? 0.56 : 0.80;
    const double motorBottom = s.kind == CompressorKind::Reciprocating ? 0.05 : 0.06;
    sheet.motorEnd(front, motorBottom, motorTop);
    sheet.parts(front, frontParts(s, cylinderHeadsOf(s, shown)));
    sheet.ribs(front, motorBottom, motorTop);
    sheet.parts(side, sideParts(s));
    sheet.motorCircle(side, motorBottom + 0.03, motorTop - 0.03);

    const int top = baseLine - drawnHeight;
    sheet.horizontal(front.x(0), front.x(1), baseLine, baseLine + 320, dimensionText('A', low.length, high.length));
    sheet.vertical(top, baseLine, front.x(-0.05), front.x(-0.05) - 260, dimensionText('B', low.height, high.height));
    sheet.horizontal(side.x(0), side.x(1), baseLine, baseLine + 320, dimensionText('C', low.width, high.width));
    return sheet.finish();
}
