#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// A test, or one row of a table, with the C library under a real locale in every category, as
// the program's process runs once Qt's application object has set it from the environment. The
// locale before comes back when the object goes. A locale the machine lacks fails the test,
// never skips it.
class CLibraryLocale
{
public:
    // name: as in LC_ALL, "tr_TR.UTF-8" or "C".
    explicit CLibraryLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr))
    {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (!active_)
            ADD_FAILURE() << missing(name);
    }
    ~CLibraryLocale() { std::setlocale(LC_ALL, previous_.c_str()); }
    CLibraryLocale(const CLibraryLocale&) = delete;
    CLibraryLocale& operator=(const CLibraryLocale&) = delete;

    // False when the locale is missing (the test has failed already): ASSERT_TRUE on it stops
    // a test that would otherwise go on under the previous locale.
    bool active() const { return active_; }

    static std::string missing(const char* name)
    {
        return std::string("the locale ") + name
               + " must be installed: Debian's package locales-all provides it (scripts/install-deps.sh)";
    }

private:
    std::string previous_;
    bool active_ = false;
};
