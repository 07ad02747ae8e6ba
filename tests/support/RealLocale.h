#pragma once

#include "core/UserLocale.h"
#include "tests/support/CLibraryLocale.h"

#include <QLocale>
#include <QString>

#include <gtest/gtest.h>

#include <clocale>
#include <string>

// A test, or one row of a table, under a real locale as a user's desktop sets it: the C
// library's (every category, as Qt's application object sets it from the environment) and the
// separators the program takes from the system's data for the user's locale. The locales before
// come back when the object goes; the user's separators then are the environment's again, so it
// does not nest in a separator pin. A locale the machine lacks fails the test, never skips it.
class RealLocale
{
public:
    // name: as in LC_ALL, "de_DE.UTF-8" or "C".
    explicit RealLocale(const char* name) : cLibrary_(name)
    {
        if (cLibrary_.active())
            overrideUserSeparators(numberSeparatorsOf(name));
    }
    ~RealLocale() { overrideUserSeparators(std::nullopt); }
    RealLocale(const RealLocale&) = delete;
    RealLocale& operator=(const RealLocale&) = delete;

    // False when the locale is missing (the test has failed already): ASSERT_TRUE on it stops
    // a test that would otherwise go on under the previous locale.
    bool active() const { return cLibrary_.active(); }

    // The process started as a user of that locale starts the program (LC_ALL=name, as ctest
    // registers a program under a locale): the C library and Qt's system locale both follow it.
    static ::testing::AssertionResult processStartedUnder(const char* name)
    {
        const char* numeric = std::setlocale(LC_NUMERIC, nullptr);
        if (std::string(numeric) != name)
            return ::testing::AssertionFailure()
                   << "the C library's numbers follow " << numeric << ", not " << name << ": start the test with LC_ALL="
                   << name << ", and " << CLibraryLocale::missing(name);
        if (QLocale::system().name() != qtName(name))
            return ::testing::AssertionFailure() << "the system locale is " << QLocale::system().name().toStdString()
                                                 << ", not " << name << " (start the test with LC_ALL=" << name << ")";
        return ::testing::AssertionSuccess();
    }

private:
    // "de_DE.UTF-8" names the QLocale "de_DE".
    static QString qtName(const char* name)
    {
        const QString full = QString::fromLatin1(name);
        const QString plain = full.left(full.indexOf(QLatin1Char('.')));
        return plain == QLatin1String("POSIX") ? QStringLiteral("C") : plain;
    }

    CLibraryLocale cLibrary_;
};
