/*
 * Picks an unused file name in the temporary folder from a timestamp and random digits, creates
 * the file exclusively and returns the first one that CreateExclusive does not find taken.
 */
#include "pdf/GeneratedPdfFile.h"

#include "pdf/AsciiCase.h"
#include "pdf/PdfErrors.h"

#include <charconv>
#include <cstdint>
#include <filesystem>

namespace pdf {
namespace {

constexpr int AppendedDigitsAtMost = 10;

std::string hexadecimal(std::uint64_t number)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number, 16);
    // to_chars writes lowercase hex digits, so they are raised to uppercase here.
    return UpperCaseAscii(std::string(buffer, result.ptr));
}

std::string temporaryFolder()
{
    std::error_code error;
    const auto folder = std::filesystem::temp_directory_path(error);
    if (error)
        throw PdfIoError("cannot find the temporary folder: " + error.message());
    return folder.string();
}

int nextDigit(const DigitSource& digits)
{
    // Folds any int, negative ones included, into 0 to 9: -3 gives (-3 + 10) % 10 = 7.
    return ((digits() % 10) + 10) % 10;
}

} // namespace

std::unique_ptr<PdfOutputFile> CreateGeneratedPdfFile(const LocalDateTime& time, const DigitSource& digits)
{
    const std::filesystem::path folder = temporaryFolder();
    // Day 5 at 14:03:09 gives 5140309. The largest stamp is 31235959, so even with ten appended
    // digits the number keeps to 19 decimal digits, within uint64.
    const std::uint64_t stamp = static_cast<std::uint64_t>(time.day) * 1000000
                                + static_cast<std::uint64_t>(time.hour) * 10000
                                + static_cast<std::uint64_t>(time.minute) * 100
                                + static_cast<std::uint64_t>(time.second);

    auto tryNumber = [&folder](std::uint64_t number) {
        return PdfOutputFile::CreateExclusive((folder / ("~" + hexadecimal(number) + ".pdf")).string());
    };

    const int first = nextDigit(digits);
    for (int k = 0; k < 10; ++k) {
        // Tries the random digit first, then the following digits, wrapping past 9: a first digit
        // of 7 tries 7, 8, 9, 0 and on to 6.
        if (auto file = tryNumber(stamp * 10 + static_cast<std::uint64_t>((first + k) % 10)))
            return file;
    }
    std::uint64_t number = stamp * 10 + static_cast<std::uint64_t>(first);
    for (int k = 0; k < AppendedDigitsAtMost; ++k) {
        number = number * 10 + static_cast<std::uint64_t>(nextDigit(digits));
        if (auto file = tryNumber(number))
            return file;
    }
    throw PdfIoError("cannot create a new file in " + folder.string() + ": every name tried is taken");
}

} // namespace pdf
