// Fonts: declared as resources, never embedded; the viewer supplies the glyphs.
#include "pdf/clsPDFCreator.h"

#include "pdf/AsciiCase.h"
#include "pdf/PdfNumberFormat.h"
#include "pdf/PdfTokens.h"
#include "pdf/WinAnsiEncoding.h"

#include <algorithm>

namespace {

std::string withoutBlanks(std::string text)
{
    // Spaces are removed so that "Times New Roman" can match "TIMESNEWROMAN".
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// 1 Courier New, 2 Times New Roman, 3 Arial; any other name falls back to Courier New.
int familyOf(const std::string& baseFont)
{
    // Upper-cased so letter case does not matter: "arial" gives 3.
    const std::string name = pdf::UpperCaseAscii(withoutBlanks(baseFont));
    if (name == "TIMESNEWROMAN")
        return 2;
    if (name == "ARIAL")
        return 3;
    return 1;
}

} // namespace

void clsPDFCreator::LoadFontStandard(const std::string& Name, const std::string& BaseFont, int Options)
{
    BeginCall("LoadFontStandard", Needs::DocumentWithoutStream);
    // Both font calls check against the same FontNames list.
    RequireNewName(Name, "font", FontNames);
    // "Times New Roman" becomes /TimesNewRoman before the name check.
    const std::string baseFont = withoutBlanks(BaseFont);
    if (!pdf::IsValidPdfName(baseFont))
        Refuse<PdfArgumentError>("the font name \"" + BaseFont + "\" is no PDF name");
    // Options other than 2 to 4 add no suffix. Arial with 2 gives /Arial,Bold.
    const char* suffix = Options == 2 ? ",Bold" : Options == 3 ? ",Italic" : Options == 4 ? ",BoldItalic" : "";

    // A single object with no widths. FontIndex is not updated, so Length returns 0 for this font.
    const std::int64_t font = BeginObj(0);
    WriteLine("<< /Type /Font /Subtype /Type1 /Name /" + Name + " /BaseFont /" + baseFont + suffix + " /Encoding "
              + pdf::IntegerText(EncodingObject) + " 0 R >>");
    EndObj();
    FontResources += "/" + Name + " " + pdf::IntegerText(font) + " 0 R \r";
    FontNames.push_back(Name);
    Commit();
}

void clsPDFCreator::LoadFont(const std::string& Name, const std::string& BaseFont, int Options)
{
    BeginCall("LoadFont", Needs::DocumentWithoutStream);
    // Checked first because the style selects a row of the metric table.
    if (Options < 1 || Options > 4)
        Refuse<PdfArgumentError>("the style " + pdf::IntegerText(Options) + " is not 1 to 4");
    RequireNewName(Name, "font", FontNames);
    const int family = familyOf(BaseFont);
    // The row is 4*(family-1)+Options-1, so Arial bold is row 9.
    const pdf::FontMetric& R = FontMetrics[static_cast<std::size_t>(4 * (family - 1) + Options - 1)];

    const std::int64_t font = BeginObj(0);
    WriteLine("<< /Type /Font ");
    WriteLine("/Subtype /" + R.Subtype);
    WriteLine("/Name /" + Name);
    WriteLine("/BaseFont /" + R.BaseFontName);
    WriteLine("/FirstChar " + pdf::IntegerText(R.FirstChar));
    WriteLine("/LastChar " + pdf::IntegerText(R.LastChar));
    // The descriptor is the next object this call begins, so its number is font+1.
    WriteLine("/FontDescriptor " + pdf::IntegerText(font + 1) + " 0 R");
    WriteLine("/Encoding " + pdf::IntegerText(EncodingObject) + " 0 R");
    WriteLine("/Widths [");
    std::string widths;
    for (int code = R.FirstChar; code <= R.LastChar; ++code) {
        widths += FormatNum(static_cast<float>(R.Widths[static_cast<std::size_t>(code)]), 3) + " ";
        // Widths go 16 to a line: with FirstChar 32, the first line ends after code 47.
        if ((code - R.FirstChar + 1) % 16 == 0 || code == R.LastChar) {
            WriteLine(widths);
            widths.clear();
        }
    }
    WriteLine("] >>");
    EndObj();
    FontResources += "/" + Name + " " + pdf::IntegerText(font) + " 0 R \r";
    // The family as two hexadecimal digits: "01" to "03".
    FontIndex += "<" + Name + ">0" + pdf::IntegerText(family) + pdf::IntegerText(Options) + ";";

    BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /FontDescriptor");
    WriteLine("/FontName /" + R.BaseFontName);
    WriteLine("/Flags " + pdf::IntegerText(R.Flags));
    WriteLine("/FontBBox " + R.FontBBox);
    WriteLine("/MissingWidth " + pdf::IntegerText(R.MissingWidth));
    WriteLine("/StemV " + pdf::IntegerText(R.StemV));
    WriteLine("/StemH " + pdf::IntegerText(R.StemH));
    WriteLine("/ItalicAngle " + pdf::IntegerText(R.ItalicAngle));
    WriteLine("/CapHeight " + pdf::IntegerText(R.CapHeight));
    WriteLine("/XHeight " + pdf::IntegerText(R.XHeight));
    WriteLine("/Ascent " + pdf::IntegerText(R.Ascent));
    WriteLine("/Descent " + pdf::IntegerText(R.Descent));
    WriteLine("/Leading " + pdf::IntegerText(R.Leading));
    WriteLine("/MaxWidth " + pdf::IntegerText(R.MaxWidth));
    WriteLine("/AvgWidth " + pdf::IntegerText(R.AvgWidth));
    WriteLine(">>");
    EndObj();
    FontNames.push_back(Name);
    Commit();
}

float clsPDFCreator::Length(const std::string& Text, const std::string& FontName, float Fontsize) const
{
    // The first font loaded under the name, letter case aside.
    const std::string index = pdf::LowerCaseAscii(FontIndex);
    const std::string key = "<" + pdf::LowerCaseAscii(FontName) + ">";
    // The angle brackets keep "F1" from matching "<F10>". Lower-casing ASCII keeps each length, so
    // the offset found here also fits FontIndex.
    const auto found = index.find(key);
    if (found == std::string::npos)
        return 0;
    const std::size_t at = found + key.size();
    // Two hexadecimal digits of family follow the name, then one digit of style.
    const int family = std::stoi(FontIndex.substr(at, 2), nullptr, 16);
    const int style = FontIndex[at + 2] - '0';
    const pdf::FontMetric& R = FontMetrics[static_cast<std::size_t>(4 * (family - 1) + style - 1)];

    // Measured on the bytes the text is written as: "?" for what the code page cannot hold.
    const std::string bytes = pdf::EncodeWinAnsi(Text);
    float sum = 0;
    float spaces = 0;
    for (const char c : bytes) {
        const auto code = static_cast<unsigned char>(c);
        sum = sum + static_cast<float>(R.WidthOf(code));
        if (code == 32)
            spaces = spaces + 1;
    }
    const double characters = static_cast<double>(bytes.size());
    // A sum of 5000 at size 12 gives 60 points. Word spacing is added per blank and character
    // spacing per byte, then the total is scaled by HorizontalScaling/100.
    const auto length = static_cast<float>(
        (static_cast<double>(sum) * Fontsize / 1000 + static_cast<double>(spaces) * WordSpacing + characters * CharSpacing)
        * HorizontalScaling / 100);
    return FromPoints(length);
}
