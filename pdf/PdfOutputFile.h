#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// The document's output file: a buffered binary writer on a file descriptor that counts
// the bytes it has accepted, so object offsets and stream lengths come from the counter.
// Every write, flush and close is checked; a failure throws PdfIoError naming the path.
class PdfOutputFile
{
public:
    // Creates the file, or empties it when it exists (the caller chose the path).
    static std::unique_ptr<PdfOutputFile> CreateOrTruncate(const std::string& path);
    // Creates a new file with mode 0600, never opening an existing one nor following a
    // link; nullptr when the name is taken.
    static std::unique_ptr<PdfOutputFile> CreateExclusive(const std::string& path);

    PdfOutputFile(const PdfOutputFile&) = delete;
    PdfOutputFile& operator=(const PdfOutputFile&) = delete;
    // Writes out what is buffered as far as it can and closes; errors are not reported
    // (an abandoned document).
    ~PdfOutputFile();

    void Write(std::string_view bytes);
    // Bytes accepted so far: the offset of the next byte in the file.
    std::uint64_t Position() const { return position_; }
    const std::string& Path() const { return path_; }
    // Writes out the buffer and closes the descriptor.
    void Close();

private:
    PdfOutputFile(std::string path, int descriptor);
    void Flush();
    [[noreturn]] void Fail(const char* action, int error) const;

    std::string path_;
    int descriptor_;
    std::string buffer_;
    std::uint64_t position_ = 0;
};
