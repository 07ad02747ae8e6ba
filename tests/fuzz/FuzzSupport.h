#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// What every fuzz target shares, in replay and in fuzz mode alike.
namespace fuzz {

// A broken promise ends the run at once, with a text naming it: the replay and the fuzzer
// both report the input that did it.
[[noreturn]] void failure(const std::string& what);
inline void check(bool ok, const std::string& what)
{
    if (!ok)
        failure(what);
}

// A folder of this process's own for the files a target writes (removed at exit).
const std::filesystem::path& scratchFolder();
void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size);

// The input read as a sequence of small values; past its end every value is zero or empty,
// so any input is a valid script.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool empty() const { return m_position >= m_size; }
    std::uint8_t byte();
    // Four bytes, the first the highest.
    std::uint32_t word();
    // Any double, NaN and infinities included.
    double anyNumber();
    // A number in [low, high], from two bytes.
    double numberIn(double low, double high);
    // Up to maxLength bytes, as text.
    std::string text(std::size_t maxLength);

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

} // namespace fuzz
