// A script of writer calls with fuzzed arguments: every call writes or throws PdfError, and a
// document that closes passes the structure checker.

#include "FuzzSupport.h"

#include "pdf/PdfErrors.h"
#include "pdf/clsPDFCreator.h"
#include "tests/pdf/PdfStructureChecker.h"

#include <fstream>
#include <iterator>

namespace {

// Reads back the whole file that InitPDFFile wrote, and aborts on the first problem the structure
// checker finds.
void checkClosedDocument(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const PdfStructure structure = CheckPdfStructure(bytes);
    fuzz::check(structure.problems.empty(), "a closed document: " + (structure.problems.empty() ? std::string() : structure.problems.front()));
}

// Mostly ordinary numbers, now and then any float at all.
float number(fuzz::Input& in)
{
    const std::uint8_t kind = in.byte();
    // Byte values 0 to 199, about 78 percent, give a number in -100..1000; the rest give any
    // double narrowed to float.
    if (kind < 200)
        return float(in.numberIn(-100, 1000));
    return float(in.anyNumber());
}

int small(fuzz::Input& in)
{
    // The byte modulo 8, minus 1, gives -1 to 6.
    return int(in.byte() % 8) - 1;
}

// Short names, common font names, an empty name and a name with a space, each picked by one byte.
const char* const fontNames[] = {"F1", "F2", "Courier New", "Arial", "Times New Roman", "", "F 1", "Helvetica"};

std::string name(fuzz::Input& in)
{
    return fontNames[in.byte() % std::size(fontNames)];
}

// One call, chosen by the script's next byte; the path is where InitPDFFile writes.
void call(clsPDFCreator& w, fuzz::Input& in, const std::string& path)
{
    // Modulo 32 picks cases 0 to 31, so default handles only 31, a Length call.
    switch (in.byte() % 32) {
    case 0: w.InitPDFFile(path); break;
    case 1:
        // checkClosedDocument runs only when ClosePDFFile returns; a PdfError thrown by the close
        // skips the check.
        w.ClosePDFFile();
        checkClosedDocument(path);
        break;
    case 2: w.StartPage(); break;
    case 3: w.EndPage(); break;
    case 4: w.Margin(number(in)); break;
    case 5: w.PaperWidth(number(in)); break;
    case 6: w.PaperHeight(number(in)); break;
    case 7: w.ScaleMode(small(in)); break;
    case 8: w.PaperSize(small(in)); break;
    case 9: w.Orientation(small(in)); break;
    case 10: w.Title(in.text(40)); break;
    case 11: w.SetWordSpacing(number(in)); break;
    case 12: w.SetCharSpacing(number(in)); break;
    case 13: w.SetTextHorizontalScaling(number(in)); break;
    case 14: w.SetTextRenderingMode(number(in)); break;
    case 15: {
        // Arguments are read into locals first because the order in which a call's arguments are
        // evaluated is unspecified. Only the last read stays inside the call, which fixes which
        // bytes feed each parameter.
        const float x = number(in), y = number(in);
        const std::string text = in.text(40), font = name(in);
        const float size = number(in);
        const int align = small(in);
        w.DrawText(x, y, text, font, size, align, number(in));
        break;
    }
    // The whole word passes here, high bits included, so the int can be negative; case 17 keeps
    // only the low 24 bits.
    case 16: w.SetColorStroke(int(in.word())); break;
    case 17: w.SetColorFill(int(in.word() & 0xFFFFFF)); break;
    case 18: {
        const float on = number(in);
        w.SetDash(on, number(in));
        break;
    }
    case 19: w.SetLineWidth(number(in)); break;
    case 20: w.SetLineCap(small(in)); break;
    case 21: w.SetLineJoin(small(in)); break;
    case 22: w.SetMiterLimit(number(in)); break;
    case 23: {
        const float x = number(in);
        w.MoveTo(x, number(in));
        break;
    }
    case 24: {
        const float x = number(in), y = number(in);
        w.LineTo(x, y, small(in));
        break;
    }
    case 25: {
        const float x = number(in), y = number(in), width = number(in), height = number(in);
        const int options = small(in);
        w.Rectangle(x, y, width, height, options, number(in));
        break;
    }
    case 26: {
        const float x1 = number(in), y1 = number(in), x2 = number(in), y2 = number(in), x3 = number(in), y3 = number(in);
        w.Curve(x1, y1, x2, y2, x3, y3, small(in));
        break;
    }
    case 27: {
        const float x = number(in), y = number(in), ray = number(in);
        w.DrawCircle(x, y, ray, small(in));
        break;
    }
    case 28: {
        const float x = number(in), y = number(in), ray = number(in), start = number(in), end = number(in), ratio = number(in);
        const bool pie = in.byte() & 1;
        const float rotate = number(in);
        const int quality = small(in);
        w.Arc(x, y, ray, start, end, ratio, pie, rotate, quality, small(in));
        break;
    }
    case 29: {
        const std::string font = name(in), base = name(in);
        (in.byte() & 1) ? w.LoadFont(font, base, small(in)) : w.LoadFontStandard(font, base, small(in));
        break;
    }
    case 30: {
        // Object names come from the same table as font names, so an object and a font can share a
        // name.
        const std::string object = name(in);
        switch (in.byte() % 3) {
        case 0: w.StartObject(object, small(in)); break;
        case 1: w.EndObject(); break;
        default: w.DrawObject(object); break;
        }
        break;
    }
    default: {
        const std::string text = in.text(40), font = name(in);
        w.Length(text, font, number(in));
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::string path = (fuzz::scratchFolder() / "calls.pdf").string();
    // One writer serves the whole script, so each call sees the state that earlier calls left,
    // such as an open document or page.
    clsPDFCreator writer;
    // The loop makes at most 400 calls per input and stops when the bytes run out, rather than
    // reading zeros that would keep choosing case 0.
    for (int calls = 0; !in.empty() && calls < 400; ++calls) {
        // Only PdfError is caught; any other exception escapes and ends the run.
        try {
            call(writer, in, path);
        } catch (const PdfError&) {
        }
    }
    return 0;
}
