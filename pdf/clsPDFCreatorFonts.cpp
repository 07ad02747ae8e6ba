// Fonts: declared as resources; the viewer supplies the glyphs.
#include "pdf/clsPDFCreator.h"

#include "pdf/PdfNumberFormat.h"
#include "pdf/PdfTokens.h"

#include <algorithm>

void clsPDFCreator::LoadFontStandard(const std::string& Name, const std::string& BaseFont, int Options)
{
    BeginCall("LoadFontStandard", Needs::DocumentWithoutStream);
    RequireNewName(Name, "font", FontNames);
    std::string baseFont = BaseFont;
    baseFont.erase(std::remove(baseFont.begin(), baseFont.end(), ' '), baseFont.end());
    if (!pdf::IsValidPdfName(baseFont))
        Refuse<PdfArgumentError>("the font name \"" + BaseFont + "\" is no PDF name");
    const char* suffix = Options == 2 ? ",Bold" : Options == 3 ? ",Italic" : Options == 4 ? ",BoldItalic" : "";

    const std::int64_t font = BeginObj(0);
    WriteLine("<< /Type /Font /Subtype /Type1 /Name /" + Name + " /BaseFont /" + baseFont + suffix + " /Encoding "
              + pdf::IntegerText(EncodingObject) + " 0 R >>");
    EndObj();
    FontResources += "/" + Name + " " + pdf::IntegerText(font) + " 0 R \r";
    FontNames.push_back(Name);
    Commit();
}

float clsPDFCreator::Length(const std::string&, const std::string&, float) const
{
    return 0;
}
