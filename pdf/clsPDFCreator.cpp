/*
 * Writes the frame of a PDF file and its pages. InitPDFFile writes the info, catalog and encoding
 * dictionaries as objects 1 to 3 and reserves 4 and 5. StartPage and EndPage write each page with
 * its content stream and length object. ClosePDFFile writes the resources as 5 and the page tree
 * as 4, then the cross-reference table and trailer. A call collects its bytes in Pending and hands
 * them to the file only at its end, so a refused call writes nothing. BeginObj records each
 * object's offset, counting the bytes still pending, and State tracks what is open.
 */
#include "pdf/clsPDFCreator.h"

#include "pdf/GeneratedPdfFile.h"
#include "pdf/PdfDocEncoding.h"
#include "pdf/PdfNumberFormat.h"
#include "pdf/PdfTokens.h"

#include <algorithm>
#include <cmath>

namespace {

// An xref entry holds the offset in exactly ten digits.
constexpr std::uint64_t LargestXrefOffset = 9999999999ULL;

// Pads with zeros to the ten digits of an xref entry, so 1234 gives "0000001234". BeginObj refuses
// offsets above LargestXrefOffset, so the text never exceeds ten characters.
std::string tenDigits(std::uint64_t offset)
{
    std::string text = pdf::IntegerText(static_cast<std::int64_t>(offset));
    return std::string(10 - text.size(), '0') + text;
}

} // namespace

clsPDFCreator::clsPDFCreator() : clsPDFCreator(pdf::CurrentLocalDateTime, pdf::RandomDigitSource())
{
}

clsPDFCreator::clsPDFCreator(pdf::ClockSource clock, pdf::DigitSource digits)
    : Clock(std::move(clock)), Digits(std::move(digits)), FontMetrics(pdf::InitFontMetrics())
{
    // ScaleMode 0 leaves values unconverted, and it is set before Margin(0) because Margin
    // converts through ToPoints. PaperSize 0 gives 595.2 by 842.
    Title("(senza titolo)");
    ScaleMode(0);
    PaperSize(0);
    Orientation(1);
    Margin(0);
}

clsPDFCreator::~clsPDFCreator() = default;

// ---- Settings -------------------------------------------------------------------------

void clsPDFCreator::Margin(float vData)
{
    CurrentCall = "Margin";
    const float points = ToPoints(vData);
    // Both the given value and the converted one are checked: 1e37 in mode 1 is finite, but times
    // 72 it exceeds the float range and becomes infinite.
    RequireFinite({vData, points});
    PageMargin = points;
}

void clsPDFCreator::PaperWidth(float vData)
{
    CurrentCall = "PaperWidth";
    const float points = ToPoints(vData);
    RequireFinite({vData, points});
    PageWidth = points;
}

void clsPDFCreator::PaperHeight(float vData)
{
    CurrentCall = "PaperHeight";
    const float points = ToPoints(vData);
    RequireFinite({vData, points});
    PageHeight = points;
}

std::int64_t clsPDFCreator::Pages() const
{
    return PageCount;
}

void clsPDFCreator::ScaleMode(int New_ScaleMode)
{
    ScaleModeCode = New_ScaleMode;
}

void clsPDFCreator::PaperSize(int New_PaperSize)
{
    PaperSizeCode = New_PaperSize;
    // Width and height in points for codes 0 to 3. Any other code is stored but leaves the page
    // size as it was.
    static constexpr float Sizes[4][2] = {{595.2f, 842}, {842, 1190.5f}, {612, 792}, {612, 864}};
    if (New_PaperSize >= 0 && New_PaperSize <= 3) {
        PageWidth = Sizes[New_PaperSize][0];
        PageHeight = Sizes[New_PaperSize][1];
    }
}

void clsPDFCreator::Orientation(int NewOrientation)
{
    OrientationCode = NewOrientation;
}

void clsPDFCreator::Title(const std::string& New_Title)
{
    // Stored already encoded and escaped for the parentheses of /Title. InitPDFFile writes it into
    // the info object, so a title set later only affects the next document.
    TitleText = pdf::EscapeLiteralString(pdf::EncodePdfDoc(New_Title));
}

// ---- Document and pages ---------------------------------------------------------------

std::string clsPDFCreator::InitPDFFile(const std::string& strFileName)
{
    CurrentCall = "InitPDFFile";
    // A document still open is left unfinished, as it stands.
    OutputFile.reset();
    // This also clears Failed and every resource list, so a failure in the previous document does
    // not block this one.
    ResetDocument();

    // The same time is passed to the generated file name and to /CreationDate.
    const pdf::LocalDateTime now = Clock();
    OutputFile = strFileName.empty() ? pdf::CreateGeneratedPdfFile(now, Digits)
                                     : PdfOutputFile::CreateOrTruncate(strFileName);
    OutputFileName = OutputFile->Path();
    // InitPDFFile runs no BeginCall, so it is accepted in any state.
    State = DocumentState::DocumentOpen;
    Pending.clear();

    WriteLine("%PDF-1.3");
    ObjectCount = 0;

    // With ObjectCount at 0 this becomes object 1, the one the trailer's /Info 1 0 R names. The
    // catalog becomes 2 (/Root 2 0 R) and the encoding 3.
    BeginObj(0);
    WriteLine("<<");
    WriteLine("/Title (" + TitleText + ")");
    WriteLine("/Author (Pavorin)");
    WriteLine("/Creator  (Applicazione di prova)");
    WriteLine("/Producer (Quendrix PDF writer)");
    WriteLine("/CreationDate (" + pdf::PdfDateText(now) + ")");
    WriteLine(">>");
    EndObj();

    BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /Catalog");
    WriteLine("/Pages 4 0 R");
    WriteLine("/PageLayout /OneColumn");
    WriteLine("/PageMode /UseNone");
    WriteLine("/Lang (it) ");
    WriteLine("/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>");
    WriteLine(">>");
    EndObj();

    // Fonts refer to this number in their /Encoding entries.
    EncodingObject = BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /Encoding");
    WriteLine("/BaseEncoding /WinAnsiEncoding");
    WriteLine(">>");
    EndObj();

    // 4 (page tree) and 5 (resources) are written by ClosePDFFile.
    ObjectCount = 5;
    // Slots 0 to 5 exist from here on. The entries for 4 and 5 stay 0 until ClosePDFFile writes
    // those objects, and the first page becomes object 6.
    XrefEntries.resize(static_cast<std::size_t>(ObjectCount) + 1, 0);
    Commit();
    return OutputFileName;
}

void clsPDFCreator::ClosePDFFile()
{
    // A page or form still open is refused, because its stream has no length object yet.
    BeginCall("ClosePDFFile", Needs::DocumentWithoutStream);

    // The boxes go only into the page tree, so the sizes in force at closing apply to every page.
    const std::string mediaBox = "/MediaBox [0 0 " + FormatNum(PageWidth, 3) + " " + FormatNum(PageHeight, 3) + "]";
    const std::string cropBox = "/CropBox [" + CropBoxNumbers() + "]";

    // Objects 5 and 4 come after all pages. Their file order does not matter because the xref
    // table gives each offset.
    ResourcesObject = BeginObj(5);
    WriteLine("<<");
    if (!FontResources.empty())
        WriteLine("/Font <<\r" + FontResources + ">>");
    WriteLine(std::string("/ProcSet [/PDF /Text") + (ImageResources.empty() ? "" : " /ImageB /ImageC /ImageI") + " ]");
    if (!ImageResources.empty() || !FormResources.empty())
        WriteLine("/XObject <<\r" + ImageResources + "\r" + FormResources + ">>");
    WriteLine(">>");
    EndObj();

    BeginObj(4);
    WriteLine("<<");
    WriteLine("/Type /Pages");
    WriteLine("/Count " + pdf::IntegerText(PageCount));
    WriteLine(mediaBox);
    WriteLine(cropBox);
    // Only code 2 rotates, and it rotates every page.
    if (OrientationCode == 2)
        WriteLine("/Rotate 90");
    WriteLine("/Kids [" + PageKids + " ]");
    WriteLine("/Resources " + pdf::IntegerText(ResourcesObject) + " 0 R");
    WriteLine(">>");
    EndObj();

    // The offset counts the pending bytes, so it points at "xref" once everything is written.
    const std::uint64_t xrefAt = CurrentPosition();
    WriteLine("xref");
    WriteLine("0 " + pdf::IntegerText(ObjectCount + 1));
    WriteRaw("0000000000 65535 f\r\n");
    // Each entry is exactly 20 bytes with its "\r\n", as the table format needs. There is one
    // entry per object from 1 to ObjectCount.
    for (std::int64_t number = 1; number <= ObjectCount; ++number)
        WriteRaw(tenDigits(XrefEntries[static_cast<std::size_t>(number)]) + " 00000 n\r\n");

    WriteLine("trailer");
    WriteLine("<<");
    WriteLine("/Size " + pdf::IntegerText(ObjectCount + 1));
    WriteLine("/Info 1 0 R");
    WriteLine("/Root 2 0 R");
    WriteLine(">>");
    WriteLine("startxref");
    WriteLine(pdf::IntegerText(static_cast<std::int64_t>(xrefAt)));
    WriteLine("%%EOF");

    // The state is reset and the file moved out before writing, so a throwing Write or Close still
    // leaves no open document.
    State = DocumentState::NoDocument;
    std::unique_ptr<PdfOutputFile> file = std::move(OutputFile);
    file->Write(Pending);
    Pending.clear();
    file->Close();
}

std::int64_t clsPDFCreator::StartPage()
{
    BeginCall("StartPage", Needs::DocumentWithoutStream);
    // The count rises first because DrawRegisteredForms picks forms by this page number.
    ++PageCount;

    // The first page is object 6, its contents 7 and its length 8. Length n+2 holds because
    // EndStream's BeginObj(0) takes the next number, and no other object can be begun while the
    // page is open.
    const std::int64_t page = BeginObj(0);
    WriteLine("<<");
    WriteLine("/Type /Page");
    WriteLine("/Parent 4 0 R");
    WriteLine("/Contents " + pdf::IntegerText(page + 1) + " 0 R");
    WriteLine(">>");
    EndObj();
    PageKids += pdf::IntegerText(page) + " 0 R ";

    BeginObj(page + 1);
    WriteLine("<< /Length " + pdf::IntegerText(page + 2) + " 0 R >>");
    WriteStreamKeyword();
    // Taken after "stream\r\n", so the length counts only content bytes.
    StreamStart = CurrentPosition();
    // Forms chosen for this page come first, beneath whatever the caller draws.
    DrawRegisteredForms();

    // A new content stream starts with default text state; Length reads these fields.
    CharSpacing = 0;
    WordSpacing = 0;
    HorizontalScaling = 100;
    State = DocumentState::PageOpen;
    Commit();
    return PageCount;
}

void clsPDFCreator::EndPage()
{
    BeginCall("EndPage", Needs::OpenPage);
    EndStream();
    State = DocumentState::DocumentOpen;
    Commit();
}

// ---- Call bookkeeping -----------------------------------------------------------------

void clsPDFCreator::BeginCall(const char* call, Needs needs)
{
    CurrentCall = call;
    // Drops bytes a previously refused call left behind.
    Pending.clear();

    // A failed document refuses every writing call; closing it releases the file.
    if (Failed && State != DocumentState::NoDocument) {
        // Closing a failed document frees the file and resets the state, but still throws to
        // report it unfinished.
        if (std::string_view(call) == "ClosePDFFile") {
            State = DocumentState::NoDocument;
            OutputFile.reset();
            Refuse<PdfIoError>("the document was not finished: writing " + OutputFileName + " failed earlier");
        }
        Refuse<PdfIoError>("writing " + OutputFileName + " failed earlier; the document cannot go on");
    }

    const char* expected = nullptr;
    switch (needs) {
    case Needs::DocumentWithoutStream:
        if (State != DocumentState::DocumentOpen)
            expected = "an open document with no page or form open";
        break;
    case Needs::OpenStream:
        if (State != DocumentState::PageOpen && State != DocumentState::FormOpen)
            expected = "an open page or form";
        break;
    case Needs::OpenPage:
        if (State != DocumentState::PageOpen)
            expected = "an open page";
        break;
    case Needs::OpenForm:
        if (State != DocumentState::FormOpen)
            expected = "an open form";
        break;
    }
    if (expected) {
        // Indexed by the DocumentState value, so the order must match the enum.
        static constexpr const char* StateTexts[] = {"no document is open", "the document is open",
                                                     "a page is open", "a form is open"};
        Refuse<PdfStateError>(std::string("needs ") + expected + ", but "
                              + StateTexts[static_cast<int>(State)]);
    }

}

void clsPDFCreator::Commit()
{
    try {
        OutputFile->Write(Pending);
    } catch (const PdfIoError&) {
        // From now on BeginCall refuses every call except the closing one.
        Failed = true;
        Pending.clear();
        throw;
    }
    Pending.clear();
}

void clsPDFCreator::RequireFinite(std::initializer_list<float> values) const
{
    for (const float value : values) {
        if (!std::isfinite(value))
            Refuse<PdfOverflowError>("a number is not finite");
    }
}

void clsPDFCreator::RequireNewName(const std::string& name, const char* what,
                                   const std::vector<std::string>& taken) const
{
    if (!pdf::IsValidPdfName(name))
        Refuse<PdfArgumentError>(std::string(what) + " name \"" + name
                                 + "\" is no PDF name (printable ASCII without blanks and ()<>[]{}/%#)");
    if (std::find(taken.begin(), taken.end(), name) != taken.end())
        Refuse<PdfArgumentError>(std::string(what) + " name \"" + name + "\" is already used in this document");
}

void clsPDFCreator::ResetDocument()
{
    State = DocumentState::NoDocument;
    Failed = false;
    ObjectCount = 0;
    XrefEntries.assign(1, 0);
    PageCount = 0;
    PageKids.clear();
    FontResources.clear();
    FontIndex.clear();
    ImageResources.clear();
    FormResources.clear();
    FormTable.clear();
    FontNames.clear();
    ImageNames.clear();
    OpenFormName.clear();
    CharSpacing = 0;
    WordSpacing = 0;
    HorizontalScaling = 100;
    StreamStart = 0;
    Pending.clear();
}

// ---- Private writing operations ---------------------------------------------------------

void clsPDFCreator::WriteLine(std::string_view text)
{
    Pending.append(text);
    // Lines end in a bare "\r"; only the keywords written through WriteRaw use "\r\n".
    Pending += '\r';
}

void clsPDFCreator::WriteRaw(std::string_view bytes)
{
    Pending.append(bytes);
}

void clsPDFCreator::WriteStreamKeyword()
{
    WriteRaw("stream\r\n");
}

std::uint64_t clsPDFCreator::CurrentPosition() const
{
    // The offset the next byte will have once Pending is written; it needs an open file.
    return OutputFile->Position() + Pending.size();
}

std::int64_t clsPDFCreator::BeginObj(std::int64_t number)
{
    // Checked before any number is taken, so every recorded offset fits in ten digits.
    const std::uint64_t offset = CurrentPosition();
    if (offset > LargestXrefOffset) {
        // The call may already have taken object numbers; the document cannot be finished.
        Failed = true;
        Refuse<PdfOverflowError>("the file has grown beyond the 10-digit offsets of the cross-reference table");
    }
    // 0 means the next free number. A lower explicit number fills a reserved slot, as 4 and 5 do.
    if (number == 0)
        number = ObjectCount + 1;
    if (number > ObjectCount) {
        ObjectCount = number;
        XrefEntries.resize(static_cast<std::size_t>(ObjectCount) + 1, 0);
    }
    XrefEntries[static_cast<std::size_t>(number)] = offset;
    WriteLine(pdf::IntegerText(number) + " 0 obj");
    return number;
}

void clsPDFCreator::EndObj()
{
    WriteRaw("endobj\r\n");
}

// Ends the open page or form stream and writes its length object.
void clsPDFCreator::EndStream()
{
    // If StreamStart is 1000 and the position is 1250, the length object holds 250. Its number is
    // the next one, which is what the page or form announced.
    const std::uint64_t length = CurrentPosition() - StreamStart;
    WriteLine("endstream");
    EndObj();
    BeginObj(0);
    WriteLine(pdf::IntegerText(static_cast<std::int64_t>(length)));
    EndObj();
}

float clsPDFCreator::ToPoints(float value) const
{
    // Codes 1 to 3 multiply by 72, 72/25.4 and 72/2.54, so 10 in mode 2 gives about 28.35. The
    // arithmetic is done in double, and unknown codes give 0.
    switch (ScaleModeCode) {
    case 0: return value;
    case 1: return static_cast<float>(static_cast<double>(value) * 72.0);
    case 2: return static_cast<float>(static_cast<double>(value) * 72.0 / 25.4);
    case 3: return static_cast<float>(static_cast<double>(value) * 72.0 / 2.54);
    default: return 0;
    }
}

// The inverse of ToPoints, with 0 for unknown codes.
float clsPDFCreator::FromPoints(float value) const
{
    switch (ScaleModeCode) {
    case 0: return value;
    case 1: return static_cast<float>(static_cast<double>(value) / 72.0);
    case 2: return static_cast<float>(static_cast<double>(value) / 72.0 * 25.4);
    case 3: return static_cast<float>(static_cast<double>(value) / 72.0 * 2.54);
    default: return 0;
    }
}

std::string clsPDFCreator::FormatNum(float value, int decimals) const
{
    if (!std::isfinite(value))
        Refuse<PdfOverflowError>("a number is not finite");
    return pdf::FormatNumber(value, decimals);
}

std::string clsPDFCreator::FormatNum(double value, int decimals) const
{
    if (!std::isfinite(value))
        Refuse<PdfOverflowError>("a number is not finite");
    return pdf::FormatNumber(value, decimals);
}

// The page's crop area, which is also a form's bounding box.
std::string clsPDFCreator::CropBoxNumbers() const
{
    // A margin of 20 on a 595.2 by 842 page gives 20, 20, 575.2 and 822.
    return FormatNum(PageMargin, 3) + " " + FormatNum(PageMargin, 3) + " " + FormatNum(PageWidth - PageMargin, 3)
           + " " + FormatNum(PageHeight - PageMargin, 3);
}
