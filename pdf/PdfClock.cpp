/*
 * Reads the local clock, makes random digits and writes a date in PDF date syntax.
 */
#include "pdf/PdfClock.h"

#include "pdf/PdfNumberFormat.h"

#include <ctime>
#include <memory>
#include <random>

namespace pdf {
namespace {

std::string twoDigits(long value)
{
    return (value < 10 ? "0" : "") + IntegerText(value);
}

} // namespace

LocalDateTime CurrentLocalDateTime()
{
    // localtime_r need not read TZ itself, hence the tzset call before it.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::tzset();
    ::localtime_r(&now, &local);
    LocalDateTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    // tm_gmtoff counts seconds east of UTC, the same sign that LocalDateTime uses.
    time.utcOffsetSeconds = local.tm_gmtoff;
    return time;
}

DigitSource RandomDigitSource()
{
    // The generator is shared, so every copy of the returned function draws from one sequence
    // instead of repeating the same digits.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    return [generator] { return std::uniform_int_distribution<int>(0, 9)(*generator); };
}

std::string PdfDateText(const LocalDateTime& time)
{
    // The offset is reduced to whole minutes: -18000 seconds gives 300 minutes and the text
    // -05'00'.
    const long offsetMinutes = (time.utcOffsetSeconds < 0 ? -time.utcOffsetSeconds : time.utcOffsetSeconds) / 60;
    std::string year = IntegerText(time.year);
    while (year.size() < 4)
        year.insert(year.begin(), '0');
    return "D:" + year + twoDigits(time.month) + twoDigits(time.day) + twoDigits(time.hour)
           + twoDigits(time.minute) + twoDigits(time.second) + (time.utcOffsetSeconds < 0 ? "-" : "+")
           + twoDigits(offsetMinutes / 60) + "'" + twoDigits(offsetMinutes % 60) + "'";
}

} // namespace pdf
