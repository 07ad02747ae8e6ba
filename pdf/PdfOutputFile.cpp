/*
 * Wraps a POSIX descriptor in a write buffer. Write appends and counts bytes, Flush drains the
 * buffer through write calls once it reaches 64 KiB or on Close, and Fail turns errno into
 * PdfIoError. A descriptor_ of -1 marks a closed file: Write then throws, and Close and the
 * destructor do nothing.
 */
#include "pdf/PdfOutputFile.h"

#include "pdf/PdfErrors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::size_t BufferSize = 64 * 1024;

std::string systemText(int error)
{
    return std::strerror(error);
}

} // namespace

std::unique_ptr<PdfOutputFile> PdfOutputFile::CreateOrTruncate(const std::string& path)
{
    // Mode 0666 is further reduced by the process umask.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0)
        throw PdfIoError("cannot create " + path + ": " + systemText(errno));
    return std::unique_ptr<PdfOutputFile>(new PdfOutputFile(path, descriptor));
}

std::unique_ptr<PdfOutputFile> PdfOutputFile::CreateExclusive(const std::string& path)
{
    const int descriptor =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        // Only an existing name yields nullptr; every other failure throws.
        if (errno == EEXIST)
            return nullptr;
        throw PdfIoError("cannot create " + path + ": " + systemText(errno));
    }
    return std::unique_ptr<PdfOutputFile>(new PdfOutputFile(path, descriptor));
}

PdfOutputFile::PdfOutputFile(std::string path, int descriptor)
    : path_(std::move(path)), descriptor_(descriptor)
{
    buffer_.reserve(BufferSize);
}

PdfOutputFile::~PdfOutputFile()
{
    if (descriptor_ < 0)
        return;
    try {
        Flush();
    } catch (const PdfIoError&) {
        // The document is being abandoned; nobody is left to tell.
    }
    ::close(descriptor_);
}

void PdfOutputFile::Write(std::string_view bytes)
{
    if (descriptor_ < 0)
        throw PdfIoError("cannot write " + path_ + ": the file is closed");
    buffer_.append(bytes);
    // Bytes are counted when accepted, before any flush, so Position gives the file offset even
    // while bytes wait in the buffer.
    position_ += bytes.size();
    if (buffer_.size() >= BufferSize)
        Flush();
}

void PdfOutputFile::Close()
{
    if (descriptor_ < 0)
        return;
    try {
        Flush();
    } catch (const PdfIoError&) {
        ::close(descriptor_);
        descriptor_ = -1;
        throw;
    }
    const int descriptor = descriptor_;
    // The file is marked closed before close runs, so a failing close is not retried by the
    // destructor.
    descriptor_ = -1;
    if (::close(descriptor) != 0)
        Fail("close", errno);
}

void PdfOutputFile::Flush()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        // write may take fewer bytes than asked, and the loop then continues from done.
        const ssize_t written = ::write(descriptor_, buffer_.data() + done, buffer_.size() - done);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            // Keeps only the bytes not yet written, so a later flush never sends any byte twice.
            buffer_.erase(0, done);
            Fail("write", error);
        }
        done += static_cast<std::size_t>(written);
    }
    buffer_.clear();
}

void PdfOutputFile::Fail(const char* action, int error) const
{
    throw PdfIoError(std::string("cannot ") + action + " " + path_ + ": " + systemText(error));
}
