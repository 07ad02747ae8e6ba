#pragma once

#include "pdf/clsPDFCreator.h"
#include "tests/pdf/PdfStructureChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A fresh folder under the temporary folder, removed with everything in it.
class TestFolder
{
public:
    TestFolder();
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    std::string Path(const std::string& name) const;
    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);

// 9 March 2026, 14:05:07, one hour east of UTC.
pdf::LocalDateTime FixedTime();

// Runs the structure checker and `qpdf --check` (exit 0 only) on a file; failures are
// reported to the running test. Returns what the checker read.
PdfStructure ExpectValidPdf(const std::string& path);

// The lines of the content stream of page `page` (1-based, in page order).
std::vector<std::string> PageLines(const PdfStructure& structure, int page);
// The lines of an object's dictionary.
std::vector<std::string> ObjectLines(const PdfStructure& structure, std::int64_t number);

// A writer with a fixed clock and random digit 3, writing to out.pdf in its own folder.
class PdfWriterTest : public ::testing::Test
{
protected:
    PdfWriterTest();
    // Closes the document and checks the file.
    PdfStructure Finish();
    // Opens a document with one page and font F1 (Helvetica), ready to draw.
    void OpenPage();
    // The lines the body of `draw` adds to a fresh page.
    std::vector<std::string> LinesOf(const std::function<void(clsPDFCreator&)>& draw);

    TestFolder folder;
    std::string path;
    clsPDFCreator writer;
};
