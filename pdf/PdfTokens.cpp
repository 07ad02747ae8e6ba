/*
 * Checks text for use as a PDF name and escapes bytes for literal strings, one byte at a time.
 */
#include "pdf/PdfTokens.h"

namespace pdf {

bool IsValidPdfName(std::string_view name)
{
    if (name.empty())
        return false;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        // Rejects space, control bytes and every byte above 0x7E, including all non-ASCII bytes.
        if (byte < 0x21 || byte > 0x7E)
            return false;
        if (std::string_view("()<>[]{}/%#").find(c) != std::string_view::npos)
            return false;
    }
    return true;
}

std::string EscapeLiteralString(std::string_view bytes)
{
    std::string escaped;
    escaped.reserve(bytes.size());
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // A backslash and both parentheses are escaped, whether the parentheses are balanced or
        // not.
        if (c == '\\' || c == '(' || c == ')') {
            escaped += '\\';
            escaped += c;
        } else if (c == '\r') {
            // a reader takes a raw CR inside a string as LF: only the escape keeps it
            escaped += "\\r";
        } else if (c == '\n') {
            escaped += "\\n";
        } else if (byte < 0x20) {
            const char octal[] = {'\\', char('0' + (byte >> 6)), char('0' + ((byte >> 3) & 7)), char('0' + (byte & 7))};
            escaped.append(octal, sizeof octal);
        } else {
            escaped += c;
        }
    }
    return escaped;
}

} // namespace pdf
