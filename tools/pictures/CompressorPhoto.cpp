/*
 * Paints a raster picture of a compressor with QPainter in an oblique projection. The parts are
 * boxes, cylinders, flanges and ribs sized as fractions of the model's dimensions in mm, and Scene
 * maps them to pixels through one scale and an origin at the left end of the feet. photoOf fills
 * the background and sizes the scale from the series' largest model, so all models of a series
 * share it. It then centres this model horizontally and draws a shadow and either the
 * reciprocating or the screw layout. Later calls paint over earlier ones, so the call order
 * decides which part hides which.
 */
#include "tools/pictures/CompressorPhoto.h"

#include "tools/pictures/CompressorDimensions.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

const QColor metal(0x9a, 0xa0, 0xa6);
const QColor darkMetal(0x3c, 0x40, 0x43);

// Depth runs up and to the right: the machine is seen from the front right, a little above.
constexpr double depthX = 0.45, depthY = -0.30;

class Scene {
public:
    Scene(QImage& image, double scale, double left, double base) : m_painter(&image), m_scale(scale), m_left(left), m_base(base)
    {
        m_painter.setRenderHint(QPainter::Antialiasing);
        m_painter.setPen(Qt::NoPen);
    }

    // Scene coordinates: mm along the machine from its motor end, mm up from the feet.
    QPointF at(double x, double y, double depth = 0) const
    {
        // Depth moves a point right by 0.45 and up by 0.30 of its length. depthY is negative, so
        // subtracting it raises the point, and y is flipped because image rows grow downwards.
        // With scale 0.2 and left 20, (100, 0, 50) maps to x = 20 + (100 + 22.5) × 0.2 = 44.5 and
        // to y = base − 3.
        return {m_left + (x + depth * depthX) * m_scale, m_base - (y - depth * depthY) * m_scale};
    }

    void shadow(double length, double width)
    {
        // The shadow is centred under the middle of the machine at half its depth. Scaling the
        // painter squeezes the round gradient disc to an ellipse 0.22 as tall, and save/restore
        // keeps that scale away from the parts drawn later.
        const QPointF c = at(length / 2, 0, width / 2);
        QRadialGradient g(c, length * 0.62 * m_scale);
        g.setColorAt(0, QColor(0, 0, 0, 90));
        g.setColorAt(1, QColor(0, 0, 0, 0));
        m_painter.setBrush(g);
        m_painter.save();
        m_painter.translate(c);
        m_painter.scale(1, 0.22);
        m_painter.drawEllipse(QPointF(0, 0), length * 0.62 * m_scale, length * 0.62 * m_scale);
        m_painter.restore();
    }

    // A box: front face shaded top to bottom, a lighter top and a darker right side.
    void box(double x0, double x1, double y0, double y1, double depth, const QColor& colour, double z = 0)
    {
        // a, b and c are the front top-left, top-right and bottom-right corners, and a2, b2 and c2
        // are the same corners pushed back by depth. The top and right faces come first, and the
        // front face is painted last over their shared edges.
        const QPointF a = at(x0, y1, z), b = at(x1, y1, z), c = at(x1, y0, z);
        const QPointF a2 = at(x0, y1, z + depth), b2 = at(x1, y1, z + depth), c2 = at(x1, y0, z + depth);
        polygon({a, b, b2, a2}, colour.lighter(135));
        polygon({b, c, c2, b2}, colour.darker(150));
        QLinearGradient g(a, at(x0, y0, z));
        g.setColorAt(0, colour.lighter(112));
        g.setColorAt(1, colour.darker(125));
        m_painter.setBrush(g);
        m_painter.drawRect(QRectF(a, c));
    }

    // A cylinder along the machine, its axis at height axis and half the depth: a body shaded
    // round its axis and the visible right end face.
    void cylinder(double x0, double x1, double axis, double radius, double depth, const QColor& colour, bool endFace = true)
    {
        // The gradient runs from the top to the bottom of the body with a highlight 0.28 of the
        // way down, which makes the flat rectangle read as round. The ends are ellipses 0.55 as
        // wide as they are tall. The left end keeps the body's brush, so it merges with the
        // rectangle and bulges out on the left. The right end gets its own radial shading only
        // when endFace is set.
        const double z = depth / 2;
        const QPointF top0 = at(x0, axis + radius, z), bottom1 = at(x1, axis - radius, z);
        QLinearGradient g(top0, at(x0, axis - radius, z));
        g.setColorAt(0, colour.darker(110));
        g.setColorAt(0.28, colour.lighter(150));
        g.setColorAt(0.55, colour);
        g.setColorAt(1, colour.darker(190));
        m_painter.setBrush(g);
        m_painter.drawRect(QRectF(top0, bottom1));
        const double capWidth = radius * 0.55 * m_scale;
        const double capHeight = radius * m_scale;
        const QPointF leftCentre = at(x0, axis, z);
        m_painter.drawEllipse(leftCentre, capWidth, capHeight);
        if (!endFace)
            return;
        const QPointF rightCentre = at(x1, axis, z);
        QRadialGradient face(rightCentre + QPointF(-capWidth * 0.3, -capHeight * 0.3), capHeight * 1.2);
        face.setColorAt(0, colour.lighter(125));
        face.setColorAt(1, colour.darker(140));
        m_painter.setBrush(face);
        m_painter.drawEllipse(rightCentre, capWidth, capHeight);
    }

    // A flange ring round a cylinder or a pipe's end disc with its bolts.
    void flange(double x, double axis, double radius, double depth, int bolts)
    {
        const QPointF c = at(x, axis, depth / 2);
        const double w = radius * 0.55 * m_scale, h = radius * m_scale;
        m_painter.setBrush(metal.darker(115));
        m_painter.drawEllipse(c, w, h);
        m_painter.setBrush(metal.lighter(120));
        // The lighter inner disc is shifted left by 12% of the ring's width, so a darker rim stays
        // visible on the right as the ring's thickness.
        m_painter.drawEllipse(c - QPointF(w * 0.12, 0), w * 0.82, h * 0.82);
        m_painter.setBrush(darkMetal);
        for (int i = 0; i < bolts; ++i) {
            // The bolts are evenly spaced on an ellipse at 0.68 of the ring. Each is a fixed 1.4
            // px dot at any scale.
            const double a = 2 * 3.14159265358979 * i / bolts;
            m_painter.drawEllipse(c + QPointF(0.68 * w * std::cos(a), 0.68 * h * std::sin(a)), 1.4, 1.4);
        }
    }

    // A flat disc lying on a top surface: a pipe connection seen from above.
    void topFlange(double x, double y, double depth, double radius)
    {
        const QPointF c = at(x, y, depth);
        // Seen from above, the disc is 0.45 as tall as it is wide. The darker copy 1.5 px lower
        // shows as its edge, and the dark centre as the opening.
        const double w = radius * m_scale, h = radius * 0.45 * m_scale;
        m_painter.setBrush(metal.darker(130));
        m_painter.drawEllipse(c + QPointF(0, 1.5), w, h);
        m_painter.setBrush(metal.lighter(115));
        m_painter.drawEllipse(c, w, h);
        m_painter.setBrush(darkMetal);
        m_painter.drawEllipse(c, w * 0.45, h * 0.45);
    }

    // The ribs are vertical lines at count + 1 equal gaps between x0 and x1, never at the ends:
    // count 6 over 0 to 70 gives x = 10, 20, …, 60. The pen is reset afterwards because the filled
    // shapes are drawn without an outline.
    void ribs(double x0, double x1, double y0, double y1, int count, const QColor& colour, double z)
    {
        m_painter.setPen(QPen(colour, std::max(1.0, 9 * m_scale))); // ribs 9 mm wide
        for (int i = 1; i <= count; ++i) {
            const double x = x0 + (x1 - x0) * i / (count + 1);
            m_painter.drawLine(at(x, y0, z), at(x, y1, z));
        }
        m_painter.setPen(Qt::NoPen);
    }

private:
    void polygon(const std::vector<QPointF>& corners, const QColor& colour)
    {
        m_painter.setBrush(colour);
        m_painter.drawPolygon(corners.data(), int(corners.size()));
    }

    QPainter m_painter;
    double m_scale, m_left, m_base;
};

void background(QImage& image)
{
    QPainter p(&image);
    // The gradient spans photoHeight, so it runs over the whole image from light at the top to
    // darker at the bottom.
    QLinearGradient g(0, 0, 0, photoHeight);
    g.setColorAt(0, QColor(0xfb, 0xfb, 0xfc));
    g.setColorAt(0.7, QColor(0xe4, 0xe7, 0xeb));
    g.setColorAt(1, QColor(0xcf, 0xd3, 0xd8));
    p.fillRect(image.rect(), g);
}

void reciprocating(Scene& s, const CompressorDimensions& d, int heads, const QColor& colour)
{
    const double L = d.length, H = d.height, W = d.width;
    // The motor axis sits at 0.34 of the height with a radius of 0.28 of it. The ribs lie at depth
    // 0.5 W − 0.9 radius, just behind the housing's nearest surface, which is at 0.5 W − radius.
    const double motorAxis = 0.34 * H, motorRadius = 0.28 * H;
    s.box(0.10 * L, 0.25 * L, 0, 0.05 * H, W, darkMetal);
    s.box(0.72 * L, 0.88 * L, 0, 0.05 * H, W, darkMetal);
    s.flange(0.0, motorAxis, motorRadius * 0.55, W, 6);
    s.cylinder(0.02 * L, 0.46 * L, motorAxis, motorRadius, W, colour, false);
    s.ribs(0.06 * L, 0.42 * L, motorAxis - 0.7 * motorRadius, motorAxis + 0.7 * motorRadius, 6, colour.darker(125), 0.5 * W - 0.9 * motorRadius);
    // The crankcase box starts at 0.42 L, inside the motor housing's right end at 0.46 L, so the
    // two overlap without a gap.
    s.box(0.42 * L, 0.96 * L, 0.05 * H, 0.55 * H, 0.85 * W, colour, 0.08 * W);
    // The heads share half the length from 0.45 L, and each is one pitch less 5% at both ends as a
    // gap. For 2 heads and L = 700 the pitch is 175, and the heads run from 323.75 to 481.25 and
    // from 498.75 to 656.25.
    const double pitch = 0.50 * L / heads;
    for (int h = 0; h < heads; ++h) {
        const double x0 = 0.45 * L + h * pitch + 0.05 * pitch, x1 = 0.45 * L + (h + 1) * pitch - 0.05 * pitch;
        s.box(x0, x1, 0.55 * H, 0.82 * H, 0.6 * W, colour.lighter(110), 0.2 * W);
        s.ribs(x0, x1, 0.58 * H, 0.79 * H, 3, colour.darker(130), 0.2 * W);
    }
    s.box(0.14 * L, 0.30 * L, 0.58 * H, 0.76 * H, 0.4 * W, darkMetal, 0.3 * W);
    // last is the centre of the last head, 0.45 L plus heads − 0.5 pitches. The connection on it
    // is 0.13 pitch in radius.
    const double last = 0.45 * L + (heads - 0.5) * pitch;
    s.topFlange(last, 0.86 * H, 0.5 * W, 0.13 * pitch);
}

void screw(Scene& s, const CompressorDimensions& d, bool inverter, const QColor& colour)
{
    const double L = d.length, H = d.height, W = d.width;
    // An inverter series lowers the top of the motor to 0.56 H, which leaves room for the drive
    // box above it. The motor spans from 0.06 H to that top, and its axis lies midway between
    // them.
    const double top = inverter ? 0.56 * H : 0.80 * H;
    const double motorAxis = (0.06 * H + top) / 2, motorRadius = (top - 0.06 * H) / 2;
    const double bodyRadius = motorRadius * 0.82;
    s.box(0.12 * L, 0.24 * L, 0, 0.06 * H, W, darkMetal);
    s.box(0.74 * L, 0.86 * L, 0, 0.06 * H, W, darkMetal);
    // The motor cylinder is drawn first and the body, with 0.82 of its radius, next. The flanges
    // drawn after them cover the joints at 0.41 L and 0.92 L. The end cap from 0.92 L to L is the
    // only part with its end face drawn.
    s.cylinder(0.0, 0.41 * L, motorAxis, motorRadius, W, colour, false);
    s.ribs(0.04 * L, 0.38 * L, motorAxis - 0.7 * motorRadius, motorAxis + 0.7 * motorRadius, 7, colour.darker(125), 0.5 * W - 0.9 * motorRadius);
    s.cylinder(0.41 * L, 0.92 * L, motorAxis, bodyRadius, W, colour, false);
    s.flange(0.41 * L, motorAxis, motorRadius * 1.04, W, 10);
    s.cylinder(0.92 * L, 1.0 * L, motorAxis, bodyRadius * 0.8, W, metal);
    s.flange(0.92 * L, motorAxis, bodyRadius * 1.02, W, 10);
    s.box(0.47 * L, 0.55 * L, top - 0.04 * H, top + 0.08 * H, 0.3 * W, metal, 0.35 * W);
    s.topFlange(0.51 * L, top + 0.08 * H, 0.5 * W, 0.07 * L);
    if (inverter) {
        // The drive box reaches the full height H and carries 9 ribs. Without an inverter, a dark
        // box stands over the motor instead.
        s.box(0.03 * L, 0.39 * L, top, H, 0.7 * W, colour.darker(160), 0.15 * W);
        s.ribs(0.05 * L, 0.37 * L, top + 0.06 * H, H - 0.06 * H, 9, colour.darker(220), 0.15 * W);
    } else {
        s.box(0.10 * L, 0.30 * L, top - 0.02 * H, H, 0.45 * W, darkMetal, 0.28 * W);
    }
}

QImage photoOf(const SeriesDescription& series, const ModelDescription& model, const QColor& colour)
{
    QImage image(photoWidth, photoHeight, QImage::Format_RGB32);
    background(image);
    const CompressorDimensions d = dimensionsOf(series, model);
    const CompressorDimensions largest = dimensionsOf(series, largestModel(series));
    // The scale fits the largest model of the series, including its oblique depth, into about 250
    // × 165 px, so every model of a series is drawn at the same pixels per mm and smaller ones
    // stand smaller. For a largest model with L 1000, W 400 and H 600: 250 / 1180 ≈ 0.212 and 165
    // / 720 ≈ 0.229, so the scale is 0.212.
    const double fit = std::min(250.0 / (largest.length + largest.width * depthX),
                                165.0 / (largest.height - largest.width * depthY));
    // This model's projected length is centred horizontally, and its feet stand 28 px above the
    // bottom edge of the image.
    const double left = (photoWidth - (d.length + d.width * depthX) * fit) / 2;
    Scene scene(image, fit, left, photoHeight - 28);
    scene.shadow(d.length, d.width);
    if (series.kind == CompressorKind::Reciprocating)
        reciprocating(scene, d, cylinderHeadsOf(series, model), colour);
    else
        screw(scene, d, series.inverter, colour);
    return image;
}

} // namespace

QImage compressorPhoto(const SeriesDescription& series, const ModelDescription& model)
{
    // The series colour is a text that QColor parses by name; a text it cannot parse gives an
    // invalid colour.
    return photoOf(series, model, QColor(QString::fromStdString(series.pictures.colour)));
}

QImage defaultPhoto()
{
    // The series has one model with displacement 50 and 4 cylinders, and its kind is left at its
    // default. Being the only model, it is also the largest, so it fills the frame.
    SeriesDescription generic;
    generic.id = "Holmvak";
    ModelDescription model;
    model.displacement = 50;
    model.sheet.cylinders = 4;
    generic.models.push_back(model);
    return photoOf(generic, model, QColor(0x8c, 0x92, 0x99));
}
