/*
 * Checks the structure checker itself: the writer's own small document must pass untouched, and
 * each of eight single byte edits to that document must produce at least one problem. The edits
 * are plain string replacements on the file's bytes, so each relies on the exact text the writer
 * produces, such as CR line ends, CRLF after endobj, the stream length line and 20-byte xref
 * entries.
 */
#include "tests/pdf/PdfTestSupport.h"

#include <gmock/gmock.h>

namespace {

// A small valid document: a page with a line and a title that can be patched in place.
std::string sampleDocument(const std::string& path)
{
    // The clock and the random digit are fixed as in PdfWriterTest, and the same calls are made
    // every time, so the strings the fault edits look for come out the same on every run.
    clsPDFCreator writer([] { return FixedTime(); }, [] { return 3; });
    writer.Title("xay");
    writer.InitPDFFile(path);
    writer.StartPage();
    for (int i = 0; i < 4; ++i)
        writer.MoveTo(1, 2);   // a stream of 4 x 6 bytes: length 24
    writer.EndPage();
    writer.ClosePDFFile();
    return ReadFileBytes(path);
}

// An ASSERT failure here only returns from this helper; the ASSERT_NE in the loop below is what
// stops the test when a search string was not found and the bytes came back unchanged.
void replaceOnce(std::string& bytes, const std::string& from, const std::string& to)
{
    const auto at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
}

} // namespace

TEST(PdfStructureChecker, AcceptsTheWritersOwnFile)
{
    TestFolder folder;
    const PdfStructure structure = CheckPdfStructure(sampleDocument(folder.Path("a.pdf")));
    EXPECT_THAT(structure.problems, testing::IsEmpty());
    // Eight objects, matching the /Size 9 that the size fault edits: the xref also counts entry 0.
    EXPECT_EQ(structure.objectCount, 8);
}

TEST(PdfStructureChecker, RejectsFaultsThatViewersForgive)
{
    TestFolder folder;
    const std::string good = sampleDocument(folder.Path("a.pdf"));
    // The first in-use xref entry: a ten-digit offset, a five-digit generation and " n", 20 bytes
    // with its CRLF.
    const std::string firstEntry = "0000000009 00000 n\r\n";
    const std::vector<std::pair<const char*, std::function<void(std::string&)>>> faults = {
        {"offset one byte early", [&](std::string& b) { replaceOnce(b, firstEntry, "0000000008 00000 n\r\n"); }},
        {"19-byte entries",
         [&](std::string& b) {
             // The search starts at the xref keyword, so only entries are touched. Erasing at + 3
             // drops the LF of each " n\r\n" and leaves 19-byte entries. If "xref\r" is absent, a
             // find from npos finds nothing and the bytes stay as they were.
             std::string::size_type at = b.find("xref\r");
             while ((at = b.find(" n\r\n", at)) != std::string::npos)
                 b.erase(at + 3, 1);
         }},
        {"balanced unescaped parentheses", [&](std::string& b) { replaceOnce(b, "/Title (xay)", "/Title ((a))"); }},
        {"length off by one", [&](std::string& b) { replaceOnce(b, "\r24\rendobj", "\r25\rendobj"); }},
        {"LF line end", [&](std::string& b) { replaceOnce(b, "/Type /Catalog\r", "/Type /Catalog\n"); }},
        {"size too large", [&](std::string& b) { replaceOnce(b, "/Size 9\r", "/Size 10\r"); }},
        {"endobj without LF", [&](std::string& b) { replaceOnce(b, ">>\rendobj\r\n2 0 obj", ">>\rendobj\r 2 0 obj"); }},
        {"object missing", [&](std::string& b) { replaceOnce(b, "3 0 obj\r", "9 0 obj\r"); }},
    };
    // Each fault starts from a fresh copy of the good bytes, so one edit never masks or helps
    // another.
    for (const auto& [name, inject] : faults) {
        std::string bytes = good;
        inject(bytes);
        ASSERT_NE(bytes, good) << name;
        EXPECT_THAT(CheckPdfStructure(bytes).problems, testing::Not(testing::IsEmpty())) << name;
    }
}
