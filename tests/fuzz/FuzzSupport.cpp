/*
 * Shared helpers for the fuzz targets. failure reports a broken promise and aborts, so the run
 * stops on that input. A per-process scratch folder holds the files that targets write. Input
 * turns the fuzzer's bytes into bytes, words, doubles, ranged numbers and short texts, reading
 * forward from a position that never passes the end.
 */
#include "FuzzSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <unistd.h>

namespace fuzz {

void failure(const std::string& what)
{
    std::fprintf(stderr, "fuzz target: broken promise: %s\n", what.c_str());
    std::abort();
}

namespace {

// Made on first use, and removed with all it holds when the program ends: as a static object of
// its own, its removal runs while its name still exists.
class ScratchFolder
{
public:
    // The process id in the name keeps parallel fuzzing processes out of each other's folders.
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / ("quendrix-fuzz-" + std::to_string(getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder()
    {
        // Removal errors are swallowed, because this runs at exit, where a throw would terminate
        // the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace

const std::filesystem::path& scratchFolder()
{
    static const ScratchFolder folder;
    return folder.path();
}

void writeFile(const std::filesystem::path& path, const std::uint8_t* data, std::size_t size)
{
    // trunc makes sure that a shorter input leaves no tail of the previous one.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    check(bool(out.flush()), "cannot write " + path.string());
}

std::uint8_t Input::byte()
{
    return m_position < m_size ? m_data[m_position++] : 0;
}

std::uint32_t Input::word()
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = value << 8 | byte();
    return value;
}

double Input::anyNumber()
{
    unsigned char bytes[sizeof(double)] = {};
    for (unsigned char& b : bytes)
        b = byte();
    double value = 0;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

double Input::numberIn(double low, double high)
{
    const unsigned first = byte();
    // The high byte goes into its own variable first so that the two reads happen in a fixed
    // order. Example: bytes 0x80 0x00 give 32768, which maps the range 150..450 to about 300.002.
    const unsigned fraction = first << 8 | byte();
    return low + (high - low) * fraction / 65535.0;
}

std::string Input::text(std::size_t maxLength)
{
    // The first byte picks the length modulo maxLength+1, and the result is then clipped to the
    // bytes left. With maxLength 40, a byte of 90 asks for 8 bytes.
    const std::size_t length = std::min<std::size_t>(byte() % (maxLength + 1), m_size - std::min(m_position, m_size));
    std::string s(reinterpret_cast<const char*>(m_data + m_position), length);
    m_position += length;
    return s;
}

} // namespace fuzz
