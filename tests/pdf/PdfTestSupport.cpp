/*
 * Shared helpers for the PDF tests: a temporary folder per test, whole-file byte reads and writes,
 * a fixed clock, and a check that runs the structure checker and qpdf on a written file. PageLines
 * and ObjectLines turn the checker's parsed objects into lines for comparison. The PdfWriterTest
 * fixture ties these together in a fixed order: OpenPage starts a document, the test draws, and
 * Finish closes the document and validates it.
 */
#include "tests/pdf/PdfTestSupport.h"

#include "tests/pdf/ToolRunner.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>

TestFolder::TestFolder()
{
    // mkdtemp fills in the XXXXXX of the writable buffer in place, so afterwards the string holds
    // the name of the folder it created.
    std::string pattern = (std::filesystem::temp_directory_path() / "quendrix-pdf-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a test folder");
    root_ = pattern;
}

TestFolder::~TestFolder()
{
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string TestFolder::Path(const std::string& name) const
{
    return (root_ / name).string();
}

std::string ReadFileBytes(const std::string& path)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

pdf::LocalDateTime FixedTime()
{
    pdf::LocalDateTime time;
    time.year = 2026;
    time.month = 3;
    time.day = 9;
    time.hour = 14;
    time.minute = 5;
    time.second = 7;
    time.utcOffsetSeconds = 3600;
    return time;
}

// ADD_FAILURE does not stop the test, so every problem is listed and qpdf still runs. The parsed
// structure is returned even when it has problems.
PdfStructure ExpectValidPdf(const std::string& path)
{
    PdfStructure structure = CheckPdfStructure(ReadFileBytes(path));
    for (const std::string& problem : structure.problems)
        ADD_FAILURE() << path << ": " << problem;
    const ToolResult qpdf = RunTool({"qpdf", "--check", path});
    EXPECT_EQ(qpdf.exitCode, 0) << "qpdf --check " << path << "\n" << qpdf.out << qpdf.err;
    return structure;
}

std::vector<std::string> PageLines(const PdfStructure& structure, int page)
{
    static const std::regex contents("/Contents ([0-9]+) 0 R");
    int seen = 0;
    for (const auto& [number, object] : structure.objects) {
        // The CR after "Page" excludes "/Type /Pages". The map yields objects in ascending number
        // order, so page n is the nth page object by number.
        if (object.dictionary.find("/Type /Page\r") == std::string::npos)
            continue;
        if (++seen != page)
            continue;
        std::smatch match;
        // A page without /Contents, or one that points to an absent object, ends the search and
        // falls through to the failure below.
        if (!std::regex_search(object.dictionary, match, contents))
            break;
        const auto stream = structure.objects.find(std::stoll(match[1]));
        if (stream == structure.objects.end())
            break;
        return SplitLines(stream->second.stream);
    }
    ADD_FAILURE() << "no page " << page;
    return {};
}

std::vector<std::string> ObjectLines(const PdfStructure& structure, std::int64_t number)
{
    const auto found = structure.objects.find(number);
    if (found == structure.objects.end()) {
        ADD_FAILURE() << "no object " << number;
        return {};
    }
    return SplitLines(found->second.dictionary);
}

// folder is declared before path, so it is already built when path is taken from it.
PdfWriterTest::PdfWriterTest()
    : path(folder.Path("out.pdf")), writer([] { return FixedTime(); }, [] { return 3; })
{
}

PdfStructure PdfWriterTest::Finish()
{
    writer.ClosePDFFile();
    return ExpectValidPdf(path);
}

void PdfWriterTest::OpenPage()
{
    writer.InitPDFFile(path);
    writer.LoadFontStandard("F1", "Helvetica");
    writer.StartPage();
}

std::vector<std::string> PdfWriterTest::LinesOf(const std::function<void(clsPDFCreator&)>& draw)
{
    OpenPage();
    draw(writer);
    writer.EndPage();
    return PageLines(Finish(), 1);
}
