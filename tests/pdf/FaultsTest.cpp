/*
 * Drives the PDF writer into faulty or badly ordered use and checks that each fault raises the
 * expected exception type without disturbing the output. Most tests build documents with a fixed
 * clock and a digit source that always returns 3, so names and bytes repeat exactly.
 * writeReference builds one fixed document and hands the writer to a callback at each state. A
 * test can then fire refused calls at every state and compare the bytes with an undisturbed build,
 * which shows that a refused call writes nothing. Other tests cover time zone offsets, generated
 * temporary names, very long documents, reuse of one writer, and file errors.
 */
#include "tests/pdf/PdfTestSupport.h"
#include "tests/pdf/ToolRunner.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <regex>
#include <sys/stat.h>

using ::testing::HasSubstr;

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnvironment
{
public:
    // The previous value is copied into a std::string before setenv runs, because the pointer
    // getenv returns may not survive the change. tzset makes the C library reread TZ at once, so
    // local time conversions see the new zone.
    ScopedEnvironment(const char* name, const std::string& value) : name_(name)
    {
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value.c_str(), 1);
        ::tzset();
    }
    // Restores the saved value, or removes the variable if it was unset before. tzset runs again
    // so later tests convert times in the original zone.
    ~ScopedEnvironment()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
        ::tzset();
    }

private:
    // Only the pointer is kept, so the caller's name string must outlive this object. The tests
    // pass string literals.
    const char* name_;
    // Empty when the variable did not exist, so the destructor unsets it instead of setting it to
    // an empty string.
    std::optional<std::string> old_;
};

// A document with a font, a form, text and a page; `interfere` is called at each state
// (0 before InitPDFFile, 1 document open, 2 form open, 3 page open, 4 after ClosePDFFile).
std::string writeReference(const std::string& path, const std::function<void(clsPDFCreator&, int)>& interfere)
{
    // With a fixed clock and a constant digit source, two builds with no interference produce
    // byte-identical files.
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    interfere(w, 0);
    w.InitPDFFile(path);
    interfere(w, 1);
    w.LoadFontStandard("F1", "Helvetica");
    w.StartObject("Frame", 7);
    interfere(w, 2);
    w.Rectangle(10, 10, 100, 100);
    w.EndObject();
    w.StartPage();
    interfere(w, 3);
    w.DrawText(72, 700, "Hello", "F1", 12);
    w.EndPage();
    // State 1 is reported a second time here. At this point the font, the form and one page exist,
    // and callers tell the two state-1 calls apart with Pages().
    interfere(w, 1);
    w.ClosePDFFile();
    interfere(w, 4);
    ExpectValidPdf(path);
    return ReadFileBytes(path);
}

} // namespace

// Checks that the CreationDate offset follows the TZ variable in effect when the document is
// opened.
TEST(PdfWriterFaults, CreationDateCarriesTheRealOffset)
{
    // POSIX TZ strings give hours west of UTC. So "XXX-5:30" is five and a half hours east and is
    // written +05'30', while "XXX+3" is three hours west and is written -03'00'.
    const std::pair<const char*, const char*> cases[] = {
        {"XXX-5:30", "+05'30'"}, {"XXX+3", "-03'00'"}, {"UTC0", "+00'00'"}, {"XXX-1", "+01'00'"}};
    for (const auto& [zone, offset] : cases) {
        // Declared inside the loop so that each case restores TZ before the next one sets it.
        ScopedEnvironment tz("TZ", zone);
        TestFolder folder;
        const std::string path = folder.Path("date.pdf");
        // The real local clock is used here, so the offset comes from the zone and not from
        // FixedTime.
        clsPDFCreator w(pdf::CurrentLocalDateTime, [] { return 0; });
        w.InitPDFFile(path);
        w.ClosePDFFile();
        ExpectValidPdf(path);
        // Fourteen date and time digits, then the captured sign, hours and minutes, then the
        // closing parenthesis and the writer's carriage return.
        static const std::regex date("/CreationDate \\(D:[0-9]{14}([-+][0-9]{2}'[0-9]{2}')\\)\r");
        std::smatch match;
        const std::string bytes = ReadFileBytes(path);
        ASSERT_TRUE(std::regex_search(bytes, match, date)) << zone;
        EXPECT_EQ(match[1], offset) << zone;
    }
}

TEST(PdfWriterFaults, GeneratedNameIsNewAndReturned)
{
    TestFolder folder;
    // With TMPDIR set to the test folder, generated names land where the test can pre-create and
    // count files.
    ScopedEnvironment tmpdir("TMPDIR", folder.Root().string());
    const std::string taken = folder.Path("~572BB11.pdf");   // 9th, 14:05:07, digit 3
    WriteFileBytes(taken, "keep me");

    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    // Without a path, InitPDFFile picks a file name itself and returns it.
    const std::string first = w.InitPDFFile();
    EXPECT_EQ(first, folder.Path("~572BB12.pdf")) << "the next digit is tried";
    w.ClosePDFFile();
    // The pre-existing file with the first candidate name keeps its content, so the writer skipped
    // it and did not overwrite it.
    EXPECT_EQ(ReadFileBytes(taken), "keep me");
    ExpectValidPdf(first);
    struct stat status{};
    ASSERT_EQ(::stat(first.c_str(), &status), 0);
    // Only the owner may read and write the generated file.
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    // Every one-digit name taken: further random digits are appended.
    for (int digit = 0; digit <= 9; ++digit) {
        // Occupies the hex names of 91405070 to 91405079, one for each final digit. ~572BB11 above
        // is the one for 91405073.
        const std::uint64_t number = 91405070ULL + static_cast<std::uint64_t>(digit);
        char hex[32];
        std::snprintf(hex, sizeof hex, "~%llX.pdf", static_cast<unsigned long long>(number));
        WriteFileBytes(folder.Path(hex), "keep me");
    }
    const std::string second = w.InitPDFFile();
    w.ClosePDFFile();
    // The name still has the tilde, uppercase hex digits and .pdf shape, only longer.
    EXPECT_TRUE(std::regex_match(second, std::regex(".*/~[0-9A-F]+\\.pdf"))) << second;
    EXPECT_EQ(second, folder.Path("~367B4EAD.pdf"));   // 91405073 followed by 3
    ExpectValidPdf(second);
}

TEST(PdfWriterFaults, GeneratedNameFailsAfterBoundedTries)
{
    TestFolder folder;
    ScopedEnvironment tmpdir("TMPDIR", folder.Root().string());
    // With the digit source always giving 3: the ten one-digit names, then 914050733,
    // 9140507333 ... up to ten appended digits.
    std::vector<std::uint64_t> numbers;
    for (std::uint64_t digit = 0; digit <= 9; ++digit)
        numbers.push_back(91405070 + digit);
    for (std::uint64_t number = 91405073; numbers.size() < 20;)
        numbers.push_back(number = number * 10 + 3);
    for (const std::uint64_t number : numbers) {
        char name[40];
        std::snprintf(name, sizeof name, "~%llX.pdf", static_cast<unsigned long long>(number));
        WriteFileBytes(folder.Path(name), "taken");
    }
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    // Every candidate the writer will try is occupied, so it gives up with an I/O error.
    EXPECT_THROW(w.InitPDFFile(), PdfIoError);
    // Exactly the twenty pre-created files remain, so the failed attempt left no file of its own
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Root()), std::filesystem::directory_iterator()), 20);

    // Overrides TMPDIR with a folder that does not exist until the end of the test, nested inside
    // the earlier override.
    ScopedEnvironment missing("TMPDIR", folder.Path("missing"));
    EXPECT_THROW(w.InitPDFFile(), PdfIoError) << "no temporary folder";
}

TEST(PdfWriterFaults, ElevenThousandPagesPassEveryCheck)
{
    TestFolder folder;
    const std::string path = folder.Path("big.pdf");
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    w.InitPDFFile(path);
    for (int page = 1; page <= 11000; ++page) {
        w.StartPage();
        w.EndPage();
    }
    EXPECT_EQ(w.Pages(), 11000);
    w.ClosePDFFile();
    const PdfStructure structure = ExpectValidPdf(path);
    // Five objects whatever the page count, plus three per page: 5 + 3 × 11000 = 33005.
    EXPECT_EQ(structure.objectCount, 5 + 3 * 11000);
    const ToolResult info = RunTool({"pdfinfo", path});
    // Poppler's pdfinfo reads the same page count back from the page tree.
    EXPECT_THAT(info.out, HasSubstr("Pages:           11000"));
}

TEST(PdfWriterFaults, CallsOutOfOrderThrowAndWriteNothing)
{
    TestFolder folder;
    // The no-op callback yields the bytes of an undisturbed build.
    const std::string reference = writeReference(folder.Path("reference.pdf"), [](clsPDFCreator&, int) {});

    // Each entry pairs a name, used as the key in the table below, with a call that needs the
    // right state.
    const std::vector<std::pair<const char*, std::function<void(clsPDFCreator&)>>> calls = {
        {"StartPage", [](clsPDFCreator& w) { w.StartPage(); }},
        {"EndPage", [](clsPDFCreator& w) { w.EndPage(); }},
        {"ClosePDFFile", [](clsPDFCreator& w) { w.ClosePDFFile(); }},
        {"StartObject", [](clsPDFCreator& w) { w.StartObject("Other"); }},
        {"EndObject", [](clsPDFCreator& w) { w.EndObject(); }},
        {"LoadFontStandard", [](clsPDFCreator& w) { w.LoadFontStandard("F9", "Courier"); }},
        {"DrawObject", [](clsPDFCreator& w) { w.DrawObject("Frame"); }},
        {"DrawText", [](clsPDFCreator& w) { w.DrawText(1, 1, "x", "F1", 10); }},
        {"SetCharSpacing", [](clsPDFCreator& w) { w.SetCharSpacing(1); }},
        {"MoveTo", [](clsPDFCreator& w) { w.MoveTo(1, 1); }},
        {"SetColorFill", [](clsPDFCreator& w) { w.SetColorFill(255); }},
        {"Arc", [](clsPDFCreator& w) { w.Arc(1, 1, 1); }},
    };
    // Which calls each state refuses.
    const std::map<int, std::vector<const char*>> refused = {
        {0, {"StartPage", "EndPage", "ClosePDFFile", "StartObject", "EndObject", "LoadFontStandard", "DrawObject",
             "DrawText", "SetCharSpacing", "MoveTo", "SetColorFill", "Arc"}},
        {1, {"EndPage", "EndObject", "DrawObject", "DrawText", "SetCharSpacing", "MoveTo", "SetColorFill", "Arc"}},
        {2, {"StartPage", "EndPage", "ClosePDFFile", "StartObject", "LoadFontStandard"}},
        {3, {"StartPage", "ClosePDFFile", "StartObject", "EndObject", "LoadFontStandard"}},
        {4, {"StartPage", "EndPage", "ClosePDFFile", "StartObject", "EndObject", "LoadFontStandard", "DrawObject",
             "DrawText", "MoveTo"}},
    };
    // At each state, every call listed for it must throw PdfStateError. Calls not listed are left
    // out because they are valid there and would change the bytes.
    const std::string interfered = writeReference(folder.Path("interfered.pdf"), [&](clsPDFCreator& w, int state) {
        for (const char* name : refused.at(state)) {
            // Lookup is by exact name, so a misspelt entry in the table stops the callback through
            // ASSERT_NE instead of silently skipping a check.
            const auto call = std::find_if(calls.begin(), calls.end(), [name](const auto& c) { return std::string(c.first) == name; });
            ASSERT_NE(call, calls.end()) << name;
            EXPECT_THROW(call->second(w), PdfStateError) << name << " in state " << state;
        }
    });
    // Byte equality with the reference shows that none of the refused calls left anything in the
    // file.
    EXPECT_EQ(interfered, reference);
}

TEST(PdfWriterFaults, BadArgumentsThrowAndWriteNothing)
{
    TestFolder folder;
    const std::string reference = writeReference(folder.Path("reference.pdf"), [](clsPDFCreator&, int) {});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    using Calls = std::vector<std::function<void(clsPDFCreator&)>>;
    // Page settings given before any document is open. Each value is non-finite, or too large once
    // converted to points.
    const Calls settings = {
        [=](clsPDFCreator& w) { w.Margin(nan); },
        [=](clsPDFCreator& w) { w.PaperWidth(inf); },
        [=](clsPDFCreator& w) { w.PaperHeight(-inf); },
        [=](clsPDFCreator& w) { w.ScaleMode(1); w.PaperWidth(1e38f); },   // overflows in points
    };
    // Arguments that would put a NaN, an infinity or an overflowing number into a content stream.
    const Calls overflowInStream = {
        [=](clsPDFCreator& w) { w.SetWordSpacing(nan); },
        [=](clsPDFCreator& w) { w.SetCharSpacing(inf); },
        [=](clsPDFCreator& w) { w.SetTextHorizontalScaling(nan); },
        [=](clsPDFCreator& w) { w.SetTextRenderingMode(nan); },
        [=](clsPDFCreator& w) { w.DrawText(nan, 1, "x", "F1", 10); },
        [=](clsPDFCreator& w) { w.DrawText(1, 1, "x", "F1", inf); },
        [=](clsPDFCreator& w) { w.DrawText(1, 1, "x", "F1", 10, 1, nan); },
        [=](clsPDFCreator& w) { w.SetDash(nan); },
        [=](clsPDFCreator& w) { w.SetLineWidth(inf); },
        [=](clsPDFCreator& w) { w.SetMiterLimit(nan); },
        [=](clsPDFCreator& w) { w.MoveTo(1, nan); },
        [=](clsPDFCreator& w) { w.LineTo(inf, 1); },
        [=](clsPDFCreator& w) { w.Curve(1, 2, 3, 4, 5, nan); },
        [=](clsPDFCreator& w) { w.Rectangle(1, 1, nan, 1, 1, 5); },
        [=](clsPDFCreator& w) { w.Rectangle(3e38f, 1, 3e38f, 10, 1, 2); },   // x + xdim overflows
        [=](clsPDFCreator& w) { w.DrawCircle(1, 1, inf); },
        [=](clsPDFCreator& w) { w.DrawCircle(3e38f, 1, 3e38f); },
        [=](clsPDFCreator& w) { w.Arc(1, 1, 1, nan); },
        [=](clsPDFCreator& w) { w.Arc(3e38f, 1, 3e38f, 0, 360, 10); },
        [=](clsPDFCreator& w) { w.SetColorFill(-256); },
    };
    // Finite values that are refused for what they mean, raising PdfArgumentError instead of an
    // overflow error.
    const Calls refusedInStream = {
        [](clsPDFCreator& w) { w.Arc(1, 1, 1, 0, 360, 1, false, 0, 0); },
        [](clsPDFCreator& w) { w.Arc(1, 1, 1, 16777216.f, 16777300.f); },   // a + 1 == a
        [](clsPDFCreator& w) { w.DrawText(1, 1, "x", "F2", 10); },          // no such font
        [](clsPDFCreator& w) { w.DrawText(1, 1, "x", "f1", 10); },          // names are exact
        [](clsPDFCreator& w) { w.DrawObject("Nothing"); },
    };
    // Name checks at registration. The "taken" cases need Frame and F1 to exist already, so these
    // run only in the second state-1 call.
    const Calls refusedInDocument = {
        [](clsPDFCreator& w) { w.StartObject("Frame"); },                   // taken
        [](clsPDFCreator& w) { w.StartObject("Two words"); },
        [](clsPDFCreator& w) { w.StartObject(""); },
        [](clsPDFCreator& w) { w.StartObject("a/b"); },
        [](clsPDFCreator& w) { w.LoadFontStandard("F1", "Courier"); },      // taken
        [](clsPDFCreator& w) { w.LoadFontStandard("F(2)", "Courier"); },
        [](clsPDFCreator& w) { w.LoadFontStandard("F2", "  "); },
        [](clsPDFCreator& w) { w.LoadFontStandard("F2", "Cour/ier"); },
    };
    const std::string interfered = writeReference(folder.Path("interfered.pdf"), [&](clsPDFCreator& w, int state) {
        if (state == 0) {
            for (const auto& call : settings)
                EXPECT_THROW(call(w), PdfOverflowError);
            // In the fourth setting, ScaleMode(1) succeeded before PaperWidth threw. Mode 0 is
            // restored so the rest of the build uses the same units as the reference.
            w.ScaleMode(0);
        }
        // Stream calls are tried both inside the form (state 2) and inside the page (state 3).
        if (state == 2 || state == 3) {
            for (const auto& call : overflowInStream)
                EXPECT_THROW(call(w), PdfOverflowError);
            for (const auto& call : refusedInStream)
                EXPECT_THROW(call(w), PdfArgumentError);
        }
        if (state == 2) {
            // Frame is the form being written in state 2, so drawing it would make the form draw
            // itself.
            EXPECT_THROW(w.DrawObject("Frame"), PdfArgumentError) << "a form drawing itself";
        }
        // Pages() is 0 at the first state-1 call and 1 at the second, so this block runs once,
        // after the font and form are registered.
        if (state == 1 && w.Pages() == 1) {
            for (const auto& call : refusedInDocument)
                EXPECT_THROW(call(w), PdfArgumentError);
        }
    });
    EXPECT_EQ(interfered, reference);
}

TEST(PdfWriterFaults, SecondDocumentStartsClean)
{
    TestFolder folder;
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    w.InitPDFFile(folder.Path("first.pdf"));
    w.LoadFontStandard("F1", "Helvetica");
    w.LoadFont("F3", "Arial");
    w.StartObject("Frame", 7);
    w.EndObject();
    w.StartPage();
    w.SetCharSpacing(2);
    w.EndPage();
    w.ClosePDFFile();

    const std::string second = folder.Path("second.pdf");
    w.InitPDFFile(second);
    // Opening a second document resets the page count.
    EXPECT_EQ(w.Pages(), 0);
    // F3 belonged to the first document, so measuring with it gives the 0 returned for an unknown
    // font.
    EXPECT_EQ(w.Length("A", "F3", 10), 0.f) << "no font of the first document is measured";
    // The first document's form no longer exists, and drawing it outside a page is a state error.
    EXPECT_THROW(w.DrawObject("Frame"), PdfStateError);
    EXPECT_EQ(w.StartPage(), 1);
    // F1 was loaded only in the first document, so the name is unknown here.
    EXPECT_THROW(w.DrawText(1, 1, "x", "F1", 10), PdfArgumentError);
    w.EndPage();
    w.ClosePDFFile();
    const PdfStructure structure = ExpectValidPdf(second);
    // A one-page document with no fonts or forms has eight objects, and object 6 is its page.
    EXPECT_EQ(structure.objectCount, 8);
    EXPECT_EQ(ObjectLines(structure, 6)[1], "/Type /Page");
    EXPECT_TRUE(PageLines(structure, 1).empty());
    const std::string bytes = ReadFileBytes(second);
    // Neither a font nor a form resource from the first document leaks into the second.
    EXPECT_EQ(bytes.find("/Font"), std::string::npos);
    EXPECT_EQ(bytes.find("/XObject"), std::string::npos);
}

TEST(PdfWriterFaults, NewDocumentLeavesAnOpenOneUnfinished)
{
    TestFolder folder;
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    w.InitPDFFile(folder.Path("first.pdf"));
    w.StartPage();
    w.MoveTo(1, 1);
    // Opening a new document abandons the open one without finishing it.
    w.InitPDFFile(folder.Path("second.pdf"));
    w.ClosePDFFile();
    const std::string first = ReadFileBytes(folder.Path("first.pdf"));
    EXPECT_EQ(first.substr(0, 9), "%PDF-1.3\r");
    // The first file stops right after the last operator written to its page stream, with no
    // trailer.
    EXPECT_THAT(first, testing::EndsWith("1 1 m\r"));
    ExpectValidPdf(folder.Path("second.pdf"));
}

TEST(PdfWriterFaults, FileErrorsAreReported)
{
    TestFolder folder;
    clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
    try {
        // The parent folder does not exist, so opening fails and the message names the path.
        w.InitPDFFile(folder.Path("missing/out.pdf"));
        ADD_FAILURE() << "a missing folder was accepted";
    } catch (const PdfIoError& error) {
        EXPECT_THAT(error.what(), HasSubstr("missing/out.pdf"));
        // the system's text, in the user's language
        EXPECT_THAT(error.what(), HasSubstr(std::strerror(ENOENT)));
    }
    // A failed open leaves no open document behind.
    EXPECT_THROW(w.StartPage(), PdfStateError);

    // A full disk shows at the latest when the document is closed; the document is then failed.
    w.InitPDFFile("/dev/full");
    bool reported = false;
    try {
        // Opening /dev/full succeeds, but its writes fail for lack of space. Buffered output shows
        // the failure only when a flush happens, so many pages are written.
        for (int page = 0; page < 2000; ++page) {
            w.StartPage();
            w.EndPage();
        }
    } catch (const PdfIoError& error) {
        reported = true;
        EXPECT_THAT(error.what(), HasSubstr("/dev/full"));
        // Once failed, the document reports the I/O error to every later call instead of writing.
        EXPECT_THROW(w.MoveTo(1, 1), PdfIoError);
        EXPECT_THROW(w.StartPage(), PdfIoError);
    }
    EXPECT_TRUE(reported) << "2000 pages fill more than the writer's buffer";
    // The first close reports the failure. After that no document is open, so a second close is a
    // state error.
    EXPECT_THROW(w.ClosePDFFile(), PdfIoError);
    EXPECT_THROW(w.ClosePDFFile(), PdfStateError);

    // Even an empty document fails at close, when its buffered bytes reach the device.
    w.InitPDFFile("/dev/full");
    EXPECT_THROW(w.ClosePDFFile(), PdfIoError);
}

TEST(PdfWriterFaults, DestroyingAnOpenWriterKeepsWhatWasWritten)
{
    TestFolder folder;
    const std::string path = folder.Path("open.pdf");
    {
        // Destroyed at the end of this block while the form is still open.
        clsPDFCreator w([] { return FixedTime(); }, [] { return 3; });
        w.InitPDFFile(path);
        w.StartObject("Frame");
        w.MoveTo(5, 5);
    }
    const std::string bytes = ReadFileBytes(path);
    EXPECT_EQ(bytes.substr(0, 9), "%PDF-1.3\r");
    // The file ends inside the form's stream, right after the moveto line: destruction neither
    // completes nor deletes it.
    EXPECT_THAT(bytes, testing::EndsWith("stream\r\n5 5 m\r"));
}
