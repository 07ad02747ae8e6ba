// The bytes of a .bmp file: read, or refused with PdfFormatError; what is read goes into a
// PDF that the structure checker accepts.

#include "FuzzSupport.h"

#include "pdf/BitmapFile.h"
#include "pdf/PdfErrors.h"
#include "pdf/clsPDFCreator.h"
#include "tests/pdf/PdfStructureChecker.h"

#include <fstream>
#include <iterator>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The reader takes a path, so the input goes to a file in the scratch folder first.
    const auto file = fuzz::scratchFolder() / "picture.bmp";
    fuzz::writeFile(file, data, size);
    std::vector<std::uint8_t> pixels;
    std::string palette;
    try {
        if (!pdf::ReadBitmapFile(file.string(), pixels, palette))
            return 0;
    } catch (const PdfFormatError&) {
        // A false return or a PdfFormatError counts as an accepted refusal; any other exception
        // escapes and ends the run.
        return 0;
    }
    const auto pdfFile = fuzz::scratchFolder() / "picture.pdf";
    {
        clsPDFCreator writer;
        writer.InitPDFFile(pdfFile.string());
        // The read pixels and palette become image I1, which is drawn on one page at 10,10 with a
        // size of 100 by 100.
        writer.LoadImgFromBuffer("I1", pixels, palette);
        writer.StartPage();
        writer.DrawImg("I1", 10, 10, 100, 100);
        writer.EndPage();
        writer.ClosePDFFile();
    }
    std::ifstream in(pdfFile, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const PdfStructure structure = CheckPdfStructure(bytes);
    // Only the first problem is named, and the guard avoids calling front() on an empty list.
    fuzz::check(structure.problems.empty(), "the picture's PDF: " + (structure.problems.empty() ? std::string() : structure.problems.front()));
    return 0;
}
