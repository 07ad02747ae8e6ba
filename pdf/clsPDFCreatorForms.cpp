// Reusable form objects: drawn once, shown by name on chosen pages.
#include "pdf/clsPDFCreator.h"

#include "pdf/PdfNumberFormat.h"

#include <algorithm>

namespace {

// Page options become tokens in this order; StartPage reads them back.
std::string pageTokens(int options)
{
    // Bit 1 gives "\f", 2 "\e", 4 "\o" and 8 "\F"; all of 1, 2 and 4 together also add "\a".
    std::string tokens;
    if ((options & 7) == 7)
        tokens += "\\a";
    if (options & 2)
        tokens += "\\e";
    if (options & 1)
        tokens += "\\f";
    if (options & 4)
        tokens += "\\o";
    if (options & 8)
        tokens += "\\F";
    return tokens;
}

bool drawnOnPage(const std::string& tokens, std::int64_t page)
{
    auto has = [&tokens](const char* token) { return tokens.find(token) != std::string::npos; };
    // "\F" only holds "\a" and "\o" off page 1. With options 12 the tokens are "\o\F": page 3 is
    // drawn, but pages 1 and 2 are not.
    const bool firstExcluded = has("\\F") && page == 1;
    const bool even = page % 2 == 0;
    if (has("\\a") && !firstExcluded)
        return true;
    if (has("\\e") && even)
        return true;
    if (has("\\o") && !even && !firstExcluded)
        return true;
    return has("\\f") && page == 1;
}

} // namespace

void clsPDFCreator::StartObject(const std::string& Name, int Options)
{
    BeginCall("StartObject", Needs::DocumentWithoutStream);
    // Forms and images share one name list because both live under /XObject.
    RequireNewName(Name, "form", XObjectNames());
    // The bounding box is the crop box in force when the form starts.
    const std::string boundingBox = "/BBox [" + CropBoxNumbers() + "]";

    const std::int64_t form = BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /XObject");
    WriteLine("/Subtype /Form");
    WriteLine("/FormType 1");
    WriteLine("/Name /" + Name);
    WriteLine(boundingBox);
    WriteLine("/Matrix [1 0 0 1 0 0]");
    // EndStream writes the length as the next object, form+1, because nothing else can be begun
    // while the form is open.
    WriteLine("/Length " + pdf::IntegerText(form + 1) + " 0 R >>");
    WriteStreamKeyword();
    StreamStart = CurrentPosition();

    FormResources += "/" + Name + " " + pdf::IntegerText(form) + " 0 R \r";
    FormTable.push_back({Name, pageTokens(Options)});
    OpenFormName = Name;
    State = DocumentState::FormOpen;
    Commit();
}

void clsPDFCreator::EndObject()
{
    BeginCall("EndObject", Needs::OpenForm);
    EndStream();
    OpenFormName.clear();
    State = DocumentState::DocumentOpen;
    Commit();
}

void clsPDFCreator::DrawObject(const std::string& Name)
{
    BeginCall("DrawObject", Needs::OpenStream);
    const bool registered = std::any_of(FormTable.begin(), FormTable.end(),
                                        [&Name](const RegisteredForm& form) { return form.Name == Name; });
    // A form can only draw forms registered before it started, since StartObject needs no open
    // form.
    if (!registered)
        Refuse<PdfArgumentError>("\"" + Name + "\" is no form of this document");
    if (Name == OpenFormName)
        Refuse<PdfArgumentError>("the form \"" + Name + "\" cannot draw itself");
    WriteLine("/" + Name + " Do");
    Commit();
}

std::vector<std::string> clsPDFCreator::XObjectNames() const
{
    std::vector<std::string> names = ImageNames;
    for (const RegisteredForm& form : FormTable)
        names.push_back(form.Name);
    return names;
}

void clsPDFCreator::DrawRegisteredForms()
{
    for (const RegisteredForm& form : FormTable) {
        // PageCount is the number of the page just started.
        if (drawnOnPage(form.Tokens, PageCount))
            WriteLine("/" + form.Name + " Do");
    }
}
