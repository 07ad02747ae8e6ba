// Text state and text drawing.
#include "pdf/clsPDFCreator.h"

#include "pdf/PdfTokens.h"
#include "pdf/WinAnsiEncoding.h"

#include <algorithm>
#include <cmath>

void clsPDFCreator::SetWordSpacing(float W)
{
    BeginCall("SetWordSpacing", Needs::OpenStream);
    // The spacing values are written and kept as given, without ToPoints, unlike positions.
    WriteLine(FormatNum(W, 3) + " Tw");
    WordSpacing = W;
    Commit();
}

void clsPDFCreator::SetCharSpacing(float W)
{
    BeginCall("SetCharSpacing", Needs::OpenStream);
    WriteLine(FormatNum(W, 3) + " Tc");
    CharSpacing = W;
    Commit();
}

void clsPDFCreator::SetTextHorizontalScaling(float W)
{
    BeginCall("SetTextHorizontalScaling", Needs::OpenStream);
    WriteLine(FormatNum(W, 3) + " Tz");
    HorizontalScaling = W;
    Commit();
}

void clsPDFCreator::SetTextRenderingMode(float W)
{
    BeginCall("SetTextRenderingMode", Needs::OpenStream);
    RequireFinite({W});
    // Modes outside 0 to 2 write nothing, but the call still commits.
    if (W >= 0 && W <= 2)
        WriteLine(FormatNum(W, 3) + " Tr");
    Commit();
}

float clsPDFCreator::DrawText(float x, float Y, const std::string& strTemp, const std::string& FontName,
                              float Fontsize, int Align, float Rotate)
{
    BeginCall("DrawText", Needs::OpenStream);
    RequireFinite({x, Y, Fontsize, Rotate});
    if (std::find(FontNames.begin(), FontNames.end(), FontName) == FontNames.end())
        Refuse<PdfArgumentError>("\"" + FontName + "\" is no font of this document");

    // Align 2 ends the text at x and Align 3 centres it. With a length of 40 and x at 100, they
    // give 60 and 80. Other values leave x unchanged, and the x used is returned.
    if (Align == 2)
        x = x - Length(strTemp, FontName, Fontsize);
    else if (Align == 3)
        x = x - Length(strTemp, FontName, Fontsize) / 2;

    const std::string position = FormatNum(ToPoints(x), 3) + " " + FormatNum(ToPoints(Y), 3);
    std::string placement;
    if (Rotate == 0) {
        placement = position + " Td";
    } else {
        const float k = 3.141592f / 180.0f;
        const float angle = k * Rotate;
        const auto si = static_cast<float>(std::sin(static_cast<double>(angle)));
        const auto co = static_cast<float>(std::cos(static_cast<double>(angle)));
        // The text matrix rotates by Rotate degrees about the text position.
        placement = FormatNum(co, 3) + " " + FormatNum(si, 3) + " " + FormatNum(-si, 3) + " " + FormatNum(co, 3)
                    + " " + position + " Tm";
    }

    WriteLine("BT");
    WriteLine("/" + FontName + " " + FormatNum(Fontsize, 3) + " Tf");
    WriteLine(placement);
    // The text is encoded to WinAnsi first, then escaped to sit inside a literal string.
    WriteLine("(" + pdf::EscapeLiteralString(pdf::EncodeWinAnsi(strTemp)) + ") Tj");
    WriteLine("ET");
    Commit();
    return x;
}
