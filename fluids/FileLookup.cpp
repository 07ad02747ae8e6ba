#include "fluids/FileLookup.h"

#include <algorithm>
#include <system_error>

namespace fluids {

namespace fs = std::filesystem;

namespace {

fs::path& configuredFolder()
{
    static fs::path folder;
    return folder;
}

// In ASCII alone: the C library's tolower follows the locale the process runs under, and under a
// Turkish one "I" is not the capital of "i".
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return asciiLower(x) == asciiLower(y); });
}

// Walks the relative path below base, matching each step ignoring case.
fs::path resolveIgnoringCase(const fs::path& base, const fs::path& relative)
{
    std::error_code ec;
    fs::path current = base;
    for (const fs::path& part : relative) {
        const std::string want = part.string();
        if (want.empty() || want == ".")
            continue;
        if (fs::exists(current / part, ec)) {
            current /= part;
            continue;
        }
        bool found = false;
        for (const fs::directory_entry& entry : fs::directory_iterator(current, ec)) {
            if (sameIgnoringCase(entry.path().filename().string(), want)) {
                current = entry.path();
                found = true;
                break;
            }
        }
        if (!found)
            return {};
    }
    return fs::is_regular_file(current, ec) ? current : fs::path();
}

} // namespace

void setProgramFolder(const fs::path& folder)
{
    configuredFolder() = folder;
}

fs::path programFolder()
{
    if (!configuredFolder().empty())
        return configuredFolder();
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path(ec) : exe.parent_path();
}

fs::path locateFile(const std::string& name)
{
    std::string unified = name;
    std::replace(unified.begin(), unified.end(), '\\', '/');
    const fs::path given(unified);
    if (unified.empty())
        return {};
    std::error_code ec;
    if (fs::is_regular_file(given, ec))
        return given;
    if (given.is_absolute())
        return resolveIgnoringCase(given.root_path(), given.relative_path());
    if (fs::path p = resolveIgnoringCase(fs::current_path(ec), given); !p.empty())
        return p;
    if (fs::path p = resolveIgnoringCase(programFolder(), given); !p.empty())
        return p;
    // a catalogue may name only the file; look for it directly in the program folder
    return resolveIgnoringCase(programFolder(), given.filename());
}

} // namespace fluids
