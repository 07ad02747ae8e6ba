/*
 * Parses a finished PDF strictly against the layout the writer produces and records each deviation
 * as a problem text, returning early where the rest could not be located. CheckPdfStructure reads
 * from the end first: the startxref offset, the xref table with one 20-byte entry per object, and
 * the fixed trailer. It then walks the objects from byte 9 up to the xref, storing each object's
 * offset, dictionary text and stream in a PdfStructure. Lines end with CR alone, except for the CR
 * LF after stream and endobj. SplitLines splits text at CR the same way for tests.
 */
#include "tests/pdf/PdfStructureChecker.h"

#include <cctype>
#include <regex>

namespace {

bool allDigits(std::string_view text)
{
    // Empty text counts as not a number, so a missing offset or length is reported instead of
    // parsed.
    if (text.empty())
        return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

bool startsWith(const std::string& bytes, std::size_t at, std::string_view prefix)
{
    // Checking at first keeps compare from throwing when at lies past the end. A prefix that runs
    // past the end simply does not match.
    return at <= bytes.size() && bytes.compare(at, prefix.size(), prefix) == 0;
}

// The line starting at `at`, without its CR; `next` is set past the CR.
bool readLine(const std::string& bytes, std::size_t at, std::string& line, std::size_t& next)
{
    // Returns false when no CR follows, leaving line and next unchanged. Callers treat that as an
    // unended structure.
    const std::size_t end = bytes.find('\r', at);
    if (end == std::string::npos)
        return false;
    line = bytes.substr(at, end - at);
    next = end + 1;
    return true;
}

// Literal strings must close on their line and hold no unescaped parenthesis.
void checkLiteralStrings(std::string_view text, const std::string& where, std::vector<std::string>& problems)
{
    // Outside a string, a lone ) is reported. Inside one, a backslash skips the next character so
    // escaped parentheses pass. A line break closes the string with a problem, so the rest of the
    // text is still checked.
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            if (c == '(')
                inString = true;
            else if (c == ')')
                problems.push_back(where + ": unmatched \")\"");
            continue;
        }
        if (c == '\\') {
            ++i;
        } else if (c == '(') {
            problems.push_back(where + ": unescaped \"(\" inside a literal string");
        } else if (c == ')') {
            inString = false;
        } else if (c == '\r' || c == '\n') {
            problems.push_back(where + ": literal string not closed on its line");
            inString = false;
        }
    }
    if (inString)
        problems.push_back(where + ": literal string not closed");
}

} // namespace

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // A final CR adds no empty line and empty text gives no lines. Text after the last CR becomes
    // the last line.
    while (start < text.size()) {
        const std::size_t end = text.find('\r', start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

PdfStructure CheckPdfStructure(const std::string& bytes)
{
    PdfStructure result;
    auto& problems = result.problems;
    auto problem = [&problems](const std::string& text) { problems.push_back(text); };

    if (bytes.compare(0, 9, "%PDF-1.3\r") != 0)
        problem("the file does not start with the 9-byte header");

    // Trailer end: "startxref" CR X CR "%%EOF" CR.
    const std::size_t startxrefAt = bytes.rfind("\rstartxref\r");
    if (startxrefAt == std::string::npos) {
        problem("no startxref");
        return result;
    }
    std::string xText;
    std::size_t afterX = 0;
    // If no CR follows, xText stays empty and fails the digits check.
    readLine(bytes, startxrefAt + 11, xText, afterX);
    // Nothing may follow %%EOF and its CR.
    if (!allDigits(xText) || bytes.compare(afterX, std::string::npos, "%%EOF\r") != 0) {
        problem("the file does not end with startxref, its offset and %%EOF");
        return result;
    }
    const std::size_t xrefAt = std::stoull(xText);
    if (!startsWith(bytes, xrefAt, "xref\r")) {
        problem("startxref " + xText + " is not on \"xref\"");
        return result;
    }

    // Cross-reference table.
    std::string line;
    std::size_t at = 0;
    readLine(bytes, xrefAt + 5, line, at);
    // Only a single subsection starting at object 0 is accepted.
    if (line.size() < 3 || line.compare(0, 2, "0 ") != 0 || !allDigits(line.substr(2))) {
        problem("xref header is not \"0 N\": " + line);
        return result;
    }
    const std::int64_t entryCount = std::stoll(line.substr(2));
    // Entry 0 is the head of the free list, so /Size N means objects 1 to N - 1.
    result.objectCount = entryCount - 1;
    std::vector<std::uint64_t> offsets(static_cast<std::size_t>(entryCount), 0);
    static const std::regex freeEntry("0000000000 65535 f\r\n");
    static const std::regex usedEntry("[0-9]{10} 00000 n\r\n");
    for (std::int64_t i = 0; i < entryCount; ++i) {
        const std::string entry = bytes.substr(at, 20);
        // Each entry is exactly 20 bytes ending in CR LF. Entry 0 must be the free entry and every
        // other one an in-use entry of generation 0.
        if (!std::regex_match(entry, i == 0 ? freeEntry : usedEntry)) {
            problem("xref entry " + std::to_string(i) + " is not a 20-byte entry");
            return result;
        }
        offsets[static_cast<std::size_t>(i)] = std::stoull(entry.substr(0, 10));
        at += 20;
    }
    const std::string expectedTrailer = "trailer\r<<\r/Size " + std::to_string(entryCount)
                                        + "\r/Info 1 0 R\r/Root 2 0 R\r>>\rstartxref\r";
    // The trailer must follow the last entry directly and end at the startxref found above, so no
    // bytes may sit between them.
    if (bytes.compare(at, expectedTrailer.size(), expectedTrailer) != 0 || at + expectedTrailer.size() != startxrefAt + 11)
        problem("the trailer is not as expected (/Size " + std::to_string(entryCount) + ")");

    // Resolves an indirect /Length. The referenced object must lie within the table and hold only
    // a number on its own line, followed by endobj CR LF. Its offset comes from the xref table, so
    // it may come before or after the stream that uses it.
    auto lengthOfObject = [&](std::int64_t number, std::uint64_t& length) {
        if (number < 1 || number >= entryCount)
            return false;
        const std::size_t objectAt = offsets[static_cast<std::size_t>(number)];
        const std::string header = std::to_string(number) + " 0 obj\r";
        std::string value;
        std::size_t next = 0;
        if (!startsWith(bytes, objectAt, header) || !readLine(bytes, objectAt + header.size(), value, next)
            || !allDigits(value) || !startsWith(bytes, next, "endobj\r\n"))
            return false;
        length = std::stoull(value);
        return true;
    };

    // Walk the objects in file order.
    static const std::regex objectLine("([1-9][0-9]*) 0 obj");
    static const std::regex lengthEntry("/Length ([0-9]+)( 0 R)?");
    // 9 is the header's length, so objects must start right after it and run up to the xref
    // without gaps.
    std::size_t position = 9;
    while (position < xrefAt) {
        std::smatch match;
        std::size_t next = 0;
        if (!readLine(bytes, position, line, next) || !std::regex_match(line, match, objectLine)) {
            problem("no object header at offset " + std::to_string(position));
            return result;
        }
        const std::int64_t number = std::stoll(match[1]);
        const std::string where = "object " + match[1].str();
        if (result.objects.count(number))
            problem(where + " is written twice");
        PdfObjectView& object = result.objects[number];
        object.offset = position;
        position = next;

        bool ended = false;
        while (!ended) {
            if (!readLine(bytes, position, line, next)) {
                problem(where + " is not ended");
                return result;
            }
            if (line.find('\n') != std::string::npos)
                problem(where + ": a line feed where lines end with CR alone");
            // stream and endobj are the only lines followed by LF. Every other line is added to
            // the dictionary text with its CR.
            if (line == "endobj" || line == "stream") {
                if (!startsWith(bytes, next, "\n")) {
                    problem(where + ": \"" + line + "\" is not ended by CR LF");
                    return result;
                }
                position = next + 1;
                if (line == "endobj") {
                    ended = true;
                    break;
                }
                object.hasStream = true;
                std::smatch lengthMatch;
                // The first /Length in the dictionary text read so far decides the stream length.
                // With a trailing 0 R, the number names an object to read.
                if (!std::regex_search(object.dictionary, lengthMatch, lengthEntry)) {
                    problem(where + ": stream without /Length");
                    return result;
                }
                std::uint64_t length = std::stoull(lengthMatch[1]);
                object.indirectLength = lengthMatch[2].matched;
                if (object.indirectLength && !lengthOfObject(std::stoll(lengthMatch[1]), length)) {
                    problem(where + ": its length object " + lengthMatch[1].str() + " cannot be read");
                    return result;
                }
                object.stream = bytes.substr(position, length);
                position += length;
                // A direct-length stream is followed by a CR before endstream that the length does
                // not count. An indirect-length stream must end with its own CR, checked below,
                // and endstream follows at once.
                const std::string close = object.indirectLength ? "endstream\rendobj\r\n" : "\rendstream\rendobj\r\n";
                if (!startsWith(bytes, position, close)) {
                    problem(where + ": /Length " + std::to_string(length) + " does not end on \"endstream\"");
                    return result;
                }
                if (object.indirectLength && length > 0 && object.stream.back() != '\r')
                    problem(where + ": the stream's last line does not end with CR");
                // Only indirect-length streams are scanned for literal strings. Bytes in
                // direct-length streams are not checked.
                if (object.indirectLength)
                    checkLiteralStrings(object.stream, where + " stream", problems);
                position += close.size();
                ended = true;
                break;
            }
            object.dictionary += line + "\r";
            position = next;
        }
        checkLiteralStrings(object.dictionary, where, problems);
    }
    // Any bytes between the last object and the xref are reported.
    if (position != xrefAt)
        problem("the last object does not end where xref starts");

    // Every numbered object must be present, and its xref offset must point at its obj line.
    // Because the map is ordered, comparing the highest key catches numbers beyond /Size.
    for (std::int64_t number = 1; number < entryCount; ++number) {
        const auto found = result.objects.find(number);
        if (found == result.objects.end())
            problem("object " + std::to_string(number) + " is missing");
        else if (found->second.offset != offsets[static_cast<std::size_t>(number)])
            problem("xref offset of object " + std::to_string(number) + " is not on its \"obj\" line");
    }
    if (!result.objects.empty() && result.objects.rbegin()->first >= entryCount)
        problem("an object number is beyond /Size");
    return result;
}
