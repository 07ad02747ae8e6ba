#pragma once

#include <functional>
#include <string>

namespace pdf {

// The local date and time with its offset from UTC (east positive).
struct LocalDateTime
{
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    long utcOffsetSeconds = 0;
};

// Where the writer gets the time and the random digit of a generated file name;
// tests put fixed ones in.
using ClockSource = std::function<LocalDateTime()>;
using DigitSource = std::function<int()>;

// Now, in the process's time zone (TZ honoured).
LocalDateTime CurrentLocalDateTime();
// Digits 0 to 9 from a generator seeded by the system's random device.
DigitSource RandomDigitSource();

// "D:yyyymmddhhmmss" followed by the offset "+HH'mm'" or "-HH'mm'".
std::string PdfDateText(const LocalDateTime& time);

} // namespace pdf
