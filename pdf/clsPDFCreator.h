#pragma once

#include "pdf/FontMetrics.h"
#include "pdf/PdfClock.h"
#include "pdf/PdfErrors.h"
#include "pdf/PdfOutputFile.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Writes a PDF 1.3 document line by line while the caller draws: pages, text and graphics
// operators, fonts, bitmap images and reusable form objects. Each object goes to the file
// as soon as it is made; only the cross-reference offsets, the page list, the resource
// lists and the registered forms stay in memory.
//
// Every call checks its order and its arguments before it writes: a call that throws has
// written nothing (an I/O failure excepted, after which the document is failed).
class clsPDFCreator
{
public:
    clsPDFCreator();
    // Tests give a fixed clock and digit source for the creation date and generated names.
    clsPDFCreator(pdf::ClockSource clock, pdf::DigitSource digits);
    // Closes an open file without finishing its document.
    ~clsPDFCreator();

    clsPDFCreator(const clsPDFCreator&) = delete;
    clsPDFCreator& operator=(const clsPDFCreator&) = delete;

    // Page and unit settings; lengths are converted with the ScaleMode in force when given.
    void Margin(float vData);
    void PaperWidth(float vData);
    void PaperHeight(float vData);
    std::int64_t Pages() const;
    void ScaleMode(int New_ScaleMode);
    void PaperSize(int New_PaperSize);
    void Orientation(int NewOrientation);
    void Title(const std::string& New_Title);

    // Document and pages. InitPDFFile returns the path written to: the one given, or a new
    // file in the temporary folder when it is empty.
    std::string InitPDFFile(const std::string& strFileName = "");
    void ClosePDFFile();
    std::int64_t StartPage();
    void EndPage();

    // Text. DrawText returns the x it drew at: the left edge of the text, shifted for
    // Align 2 (right) and 3 (centre).
    void SetWordSpacing(float W);
    void SetCharSpacing(float W);
    void SetTextHorizontalScaling(float W);
    void SetTextRenderingMode(float W);
    float DrawText(float x, float Y, const std::string& strTemp, const std::string& FontName,
                   float Fontsize, int Align = 1, float Rotate = 0);

    // Graphics. Rectangle returns the corner radius it used, Arc whether it drew a pie.
    void SetColorStroke(int rgb);
    void SetColorFill(int rgb);
    void SetDash(float dash_on, float dash_off = 0);
    void SetLineWidth(float W);
    void SetLineCap(int W);
    void SetLineJoin(int W);
    void SetMiterLimit(float W);
    void MoveTo(float x, float Y);
    void LineTo(float x, float Y, int Options = 1);
    float Rectangle(float x, float Y, float xdim, float ydim, int Options = 1, float Ray = 0);
    void Curve(float X1, float Y1, float X2, float Y2, float x3, float y3, int Options = 1);
    void DrawCircle(float x, float Y, float Ray, int Options = 1);
    bool Arc(float x, float Y, float Ray, float StartAngle = 0, float EndAngle = 360, float ratio = 1,
             bool Pie = false, float Rotate = 0, int Quality = 1, int Options = 1);

    // Bitmap images, loaded once and drawn any number of times. LoadImgFromBMPFile returns
    // false when there is no such file or it is no bitmap ("BM"); ColorSpace 0 writes colour,
    // any other value grey. DrawImg places the picture's top-left corner at (DestX, DestY).
    bool LoadImgFromBMPFile(const std::string& Name, const std::string& FileName, int ColorSpace = 0);
    void LoadImgFromBuffer(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf,
                           const std::string& ImgColor, int ColorSpace = 0);
    void DrawImg(const std::string& Name, float DestX, float DestY, float ImgWidth, float ImgHeight);

    // Fonts. LoadFontStandard only names a font; LoadFont describes Courier New, Times New
    // Roman or Arial (any other family name gives Courier New) with widths, in style Options
    // 1 regular, 2 bold, 3 italic or 4 bold italic.
    void LoadFontStandard(const std::string& Name, const std::string& BaseFont, int Options = 1);
    void LoadFont(const std::string& Name, const std::string& BaseFont, int Options = 1);

    // Reusable form objects.
    void StartObject(const std::string& Name, int Options = 0);
    void EndObject();
    void DrawObject(const std::string& Name);

    // Width of a text in the current ScaleMode unit, in a font loaded with LoadFont (0 for
    // any other), with the character and word spacing and horizontal scaling in force.
    float Length(const std::string& Text, const std::string& FontName, float Fontsize) const;

    // Reads a bitmap file into a pixel buffer and palette; writes nothing into the document.
    bool LeggeBMP(const std::string& FileName, std::vector<std::uint8_t>& ImgBuf, std::string& ImgColor) const;

private:
    enum class DocumentState { NoDocument, DocumentOpen, PageOpen, FormOpen };
    // What a call needs: an open document with no open stream (to make an object), an open
    // page or form (to draw), the page, or the form.
    enum class Needs { DocumentWithoutStream, OpenStream, OpenPage, OpenForm };

    struct RegisteredForm
    {
        std::string Name;
        std::string Tokens;
    };

    // Call bookkeeping: checks the order and starts collecting the call's lines; Commit
    // writes them to the file.
    void BeginCall(const char* call, Needs needs);
    void Commit();
    template <typename Error>
    [[noreturn]] void Refuse(const std::string& cause) const
    {
        throw Error(std::string(CurrentCall) + ": " + cause);
    }
    void RequireFinite(std::initializer_list<float> values) const;
    void RequireNewName(const std::string& name, const char* what, const std::vector<std::string>& taken) const;
    void ResetDocument();
    // Forms and images share the /XObject names.
    std::vector<std::string> XObjectNames() const;
    void RequireSoundImageBuffer(const std::vector<std::uint8_t>& ImgBuf, const std::string& ImgColor) const;
    void WriteImage(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf, const std::string& ImgColor,
                    int ColorSpace);

    void WriteLine(std::string_view text);
    void WriteRaw(std::string_view bytes);
    void WriteStreamKeyword();
    std::uint64_t CurrentPosition() const;
    std::int64_t BeginObj(std::int64_t number);
    void EndObj();
    void EndStream();
    float ToPoints(float value) const;
    float FromPoints(float value) const;
    std::string FormatNum(float value, int decimals) const;
    std::string FormatNum(double value, int decimals) const;
    std::string CropBoxNumbers() const;

    std::string PointText(float x, float Y) const;
    std::string ColourLine(int rgb, const char* greyOperator, const char* colourOperator) const;
    void WriteMoveTo(float x, float Y);
    void WriteLineTo(float x, float Y);
    void WriteCurve(float X1, float Y1, float X2, float Y2, float x3, float y3);
    void PaintPath(int Options);
    void DrawRegisteredForms();

    pdf::ClockSource Clock;
    pdf::DigitSource Digits;

    std::unique_ptr<PdfOutputFile> OutputFile;
    std::string TitleText;
    int PaperSizeCode = 0;
    float PageWidth = 0;
    float PageHeight = 0;
    int ScaleModeCode = 0;
    int OrientationCode = 1;
    std::int64_t PageCount = 0;
    float PageMargin = 0;
    std::string OutputFileName;
    std::string PageKids;
    std::string FontResources;
    // "<" name ">" family (two hexadecimal digits) style (one digit) ";" per LoadFont.
    std::string FontIndex;
    std::string ImageResources;
    std::string FormResources;
    std::int64_t ResourcesObject = 5;
    std::int64_t EncodingObject = 3;
    std::int64_t ObjectCount = 0;
    std::uint64_t StreamStart = 0;
    float CharSpacing = 0;
    float WordSpacing = 0;
    float HorizontalScaling = 100;
    // Byte offset of each object, indexed by object number (0 unused).
    std::vector<std::uint64_t> XrefEntries;
    std::vector<RegisteredForm> FormTable;
    const pdf::FontMetricTable& FontMetrics;
    std::vector<std::string> FontNames;
    std::vector<std::string> ImageNames;

    DocumentState State = DocumentState::NoDocument;
    bool Failed = false;
    std::string OpenFormName;
    const char* CurrentCall = "";
    // The lines of the call in progress, written out by Commit.
    std::string Pending;
};
