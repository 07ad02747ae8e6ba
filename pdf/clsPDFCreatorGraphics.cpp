// Graphics state, paths and shapes. Coordinates are single precision: every computed
// coordinate is rounded to float before it is converted and written.
#include "pdf/clsPDFCreator.h"

#include "pdf/PdfNumberFormat.h"

#include <cmath>

namespace {

// The rounding constant of the corner and circle curves.
constexpr double CurveConstant = 0.55;

// Adds in double and rounds once to float, so a circle's control point gets a single rounding
// step.
float roundedSum(float base, double offset)
{
    return static_cast<float>(static_cast<double>(base) + offset);
}

} // namespace

std::string clsPDFCreator::PointText(float x, float Y) const
{
    // Both values go through ToPoints and are written with 3 decimals, separated by one space.
    return FormatNum(ToPoints(x), 3) + " " + FormatNum(ToPoints(Y), 3);
}

std::string clsPDFCreator::ColourLine(int rgb, const char* greyOperator, const char* colourOperator) const
{
    // A value from -255 to 0 is a grey level: for example, -128 gives 128/255, which is about
    // 0.502, with the grey operator. 0 is black.
    if (rgb >= -255 && rgb <= 0)
        return FormatNum(static_cast<double>(-rgb) / 255.0, 3) + " " + greyOperator;
    // A positive value packs red in its low byte, green in the next and blue in the third. For
    // example, 65280 gives red 0, green 255 and blue 0. Bits above the third byte are dropped by %
    // 256.
    const int red = rgb % 256;
    const int green = (rgb / 256) % 256;
    const int blue = (rgb / 65536) % 256;
    // Below -255 the truncating division can give negative components. For example, -256 gives a
    // green of -1.
    if (red < 0 || green < 0 || blue < 0)
        Refuse<PdfOverflowError>("the colour " + pdf::IntegerText(rgb) + " has a negative component");
    return FormatNum(red / 255.0, 3) + " " + FormatNum(green / 255.0, 3) + " " + FormatNum(blue / 255.0, 3) + " "
           + colourOperator;
}

void clsPDFCreator::SetColorStroke(int rgb)
{
    BeginCall("SetColorStroke", Needs::OpenStream);
    WriteLine(ColourLine(rgb, "G", "RG"));
    Commit();
}

void clsPDFCreator::SetColorFill(int rgb)
{
    BeginCall("SetColorFill", Needs::OpenStream);
    WriteLine(ColourLine(rgb, "g", "rg"));
    Commit();
}

void clsPDFCreator::SetDash(float dash_on, float dash_off)
{
    BeginCall("SetDash", Needs::OpenStream);
    RequireFinite({dash_on, dash_off});
    // Zero on and zero off gives an empty dash array, which is a solid line.
    if (dash_on == 0 && dash_off == 0)
        WriteLine("[ ] 0 d");
    else
        WriteLine("[" + PointText(dash_on, dash_off) + "] 0 d");
    Commit();
}

void clsPDFCreator::SetLineWidth(float W)
{
    BeginCall("SetLineWidth", Needs::OpenStream);
    WriteLine(FormatNum(ToPoints(W), 3) + " w");
    Commit();
}

void clsPDFCreator::SetLineCap(int W)
{
    BeginCall("SetLineCap", Needs::OpenStream);
    // Values outside 0 to 2 write nothing, but the call still commits.
    if (W >= 0 && W <= 2)
        WriteLine(FormatNum(static_cast<float>(W), 3) + " J");
    Commit();
}

void clsPDFCreator::SetLineJoin(int W)
{
    BeginCall("SetLineJoin", Needs::OpenStream);
    if (W >= 0 && W <= 2)
        WriteLine(FormatNum(static_cast<float>(W), 3) + " j");
    Commit();
}

void clsPDFCreator::SetMiterLimit(float W)
{
    BeginCall("SetMiterLimit", Needs::OpenStream);
    RequireFinite({W});
    // The limit is a ratio, so it is written without ToPoints. Values below 1 write nothing.
    if (W >= 1)
        WriteLine(FormatNum(W, 3) + " M");
    Commit();
}

void clsPDFCreator::MoveTo(float x, float Y)
{
    BeginCall("MoveTo", Needs::OpenStream);
    WriteMoveTo(x, Y);
    Commit();
}

void clsPDFCreator::LineTo(float x, float Y, int Options)
{
    BeginCall("LineTo", Needs::OpenStream);
    WriteLineTo(x, Y);
    // With Options 0 the path stays open for further segments.
    PaintPath(Options);
    Commit();
}

void clsPDFCreator::Curve(float X1, float Y1, float X2, float Y2, float x3, float y3, int Options)
{
    BeginCall("Curve", Needs::OpenStream);
    WriteCurve(X1, Y1, X2, Y2, x3, y3);
    PaintPath(Options);
    Commit();
}

float clsPDFCreator::Rectangle(float x, float Y, float xdim, float ydim, int Options, float Ray)
{
    BeginCall("Rectangle", Needs::OpenStream);
    RequireFinite({x, Y, xdim, ydim, Ray});
    // Ends any pending path unpainted before the rectangle starts.
    WriteLine("n");
    if (Ray <= 0) {
        WriteLine(PointText(x, Y) + " " + PointText(xdim, ydim) + " re");
        PaintPath(Options);
        Commit();
        // With no rounding the radius comes back as given, including a negative value.
        return Ray;
    }

    const float halfWidth = xdim / 2;
    // The radius is clamped to half of each side. For example, 10 by 4 with Ray 5 becomes Ray 2
    // and k 1.1. The clamped radius is returned.
    if (halfWidth < Ray)
        Ray = halfWidth;
    const float halfHeight = ydim / 2;
    if (halfHeight < Ray)
        Ray = halfHeight;
    const auto k = static_cast<float>(static_cast<double>(Ray) * CurveConstant);

    const float right = x + xdim;
    const float top = Y + ydim;
    // Starts on the edge at Y, Ray in from x, and alternates a straight edge with a corner curve
    // whose control points sit k from the corner's ends.
    WriteMoveTo(x + Ray, Y);
    WriteLineTo(x + xdim - Ray, Y);
    WriteCurve(x + xdim - Ray + k, Y, right, Y + Ray - k, right, Y + Ray);
    WriteLineTo(right, Y + ydim - Ray);
    WriteCurve(right, Y + ydim - Ray + k, x + xdim - Ray + k, top, x + xdim - Ray, top);
    WriteLineTo(x + Ray, top);
    WriteCurve(x + Ray - k, top, x, Y + ydim - Ray + k, x, Y + ydim - Ray);
    WriteLineTo(x, Y + Ray);
    WriteCurve(x, Y + Ray - k, x + Ray - k, Y, x + Ray, Y);
    PaintPath(Options);
    Commit();
    return Ray;
}

void clsPDFCreator::DrawCircle(float x, float Y, float Ray, int Options)
{
    BeginCall("DrawCircle", Needs::OpenStream);
    RequireFinite({x, Y, Ray});
    const double c = CurveConstant * static_cast<double>(Ray);
    // Four quarter curves run from (x, Y-Ray) through (x+Ray, Y), (x, Y+Ray) and (x-Ray, Y) back
    // to the start. With Ray 10, c is 5.5.
    WriteMoveTo(x, Y - Ray);
    WriteCurve(roundedSum(x, c), Y - Ray, x + Ray, roundedSum(Y, -c), x + Ray, Y);
    WriteCurve(x + Ray, roundedSum(Y, c), roundedSum(x, c), Y + Ray, x, Y + Ray);
    WriteCurve(roundedSum(x, -c), Y + Ray, x - Ray, roundedSum(Y, c), x - Ray, Y);
    WriteCurve(x - Ray, roundedSum(Y, -c), roundedSum(x, -c), Y - Ray, x, Y - Ray);
    PaintPath(Options);
    Commit();
}

bool clsPDFCreator::Arc(float x, float Y, float Ray, float StartAngle, float EndAngle, float ratio, bool Pie,
                        float Rotate, int Quality, int Options)
{
    BeginCall("Arc", Needs::OpenStream);
    RequireFinite({x, Y, Ray, StartAngle, EndAngle, ratio, Rotate});
    // Quality is the step in degrees. Its sign picks the direction: a positive step runs while the
    // angle is at most the end, a negative one while it is at least the end.
    if (Quality == 0)
        Refuse<PdfArgumentError>("a Quality of 0 degrees never reaches the end angle");

    const auto step = static_cast<float>(Quality);
    const float end = EndAngle;
    auto inRange = [step, end](float a) { return step >= 0 ? a <= end : a >= end; };
    // The counter is a float: far from zero a step can vanish in rounding.
    for (float a = StartAngle; inRange(a); a += step) {
        // This dry run walks the same float sequence as the drawing loop, so a stalled step is
        // refused before anything is written. For example, at 1e8 a step of 1 rounds back to 1e8.
        if (a + step == a)
            Refuse<PdfArgumentError>("the angle stops advancing at " + FormatNum(a, 3)
                                     + " before the end angle; the step is too small for these angles");
    }

    WriteLine("n");
    WriteMoveTo(x, Y);
    // A fill always closes the arc to the centre, and the forced Pie is what the call returns.
    if (Options & 4)
        Pie = true;

    const float k = 3.141592f / 180.0f;
    // The negated angle makes vx and vy a rotation of the ellipse point by Rotate degrees. ratio
    // scales the Y semi-axis: Ray 10 with ratio 0.5 gives semi-axes 10 and 5.
    const float turn = -k * Rotate;
    const auto sr = static_cast<float>(std::sin(static_cast<double>(turn)));
    const auto cr = static_cast<float>(std::cos(static_cast<double>(turn)));
    const float yRay = ratio * Ray;
    // Start 0, end 90 and step 30 give points at 0, 30, 60 and 90. A step of 40 stops at 80. If
    // the start is already past the end, no points are written.
    for (float a = StartAngle; inRange(a); a += step) {
        const float t = k * a;
        const auto px = static_cast<float>(static_cast<double>(Ray) * std::cos(static_cast<double>(t)));
        const auto py = static_cast<float>(static_cast<double>(yRay) * std::sin(static_cast<double>(t)));
        const float vx = cr * px + sr * py;
        const float vy = -px * sr + cr * py;
        // Without a pie, a new move to the first point replaces the centre as the start of the
        // drawn path.
        if (!Pie && a == StartAngle)
            WriteMoveTo(x + vx, Y + vy);
        WriteLineTo(x + vx, Y + vy);
    }
    if (Pie)
        WriteLineTo(x, Y);
    PaintPath(Options);
    Commit();
    return Pie;
}

void clsPDFCreator::WriteMoveTo(float x, float Y)
{
    WriteLine(PointText(x, Y) + " m");
}

void clsPDFCreator::WriteLineTo(float x, float Y)
{
    WriteLine(PointText(x, Y) + " l");
}

void clsPDFCreator::WriteCurve(float X1, float Y1, float X2, float Y2, float x3, float y3)
{
    WriteLine(PointText(X1, Y1) + " " + PointText(X2, Y2) + " " + PointText(x3, y3) + " c");
}

void clsPDFCreator::PaintPath(int Options)
{
    // The fill bit wins: close and stroke bits are ignored with it. Otherwise 3 closes (h) and
    // then strokes (S).
    if (Options & 4) {
        WriteLine("f");
        return;
    }
    if (Options & 2)
        WriteLine("h");
    if (Options & 1)
        WriteLine("S");
}
