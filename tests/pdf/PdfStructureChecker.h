#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// A strict reading of the files the writer makes, stricter than qpdf and poppler: exact
// byte offsets, entry sizes, line ends, stream lengths and literal strings.
struct PdfObjectView
{
    std::uint64_t offset = 0;
    std::string dictionary;   // the lines between "n 0 obj" and "stream"/"endobj", CR-separated
    bool hasStream = false;
    bool indirectLength = false;
    std::string stream;       // the stream data, exactly /Length bytes
};

struct PdfStructure
{
    std::vector<std::string> problems;
    std::map<std::int64_t, PdfObjectView> objects;
    std::int64_t objectCount = 0;   // N, from the xref header "0 N+1"
};

PdfStructure CheckPdfStructure(const std::string& bytes);

// The lines of a text whose lines end with CR (the writer's line end).
std::vector<std::string> SplitLines(std::string_view text);
